// The filters scene: the host's building elements narrowed by a text filter on the name and a
// range filter on the thickness, edited in the list filters' panel with the switch that turns
// filtering on. The built-in script ticks the text filter, types "muro", ticks the lower bound,
// types 0.2, prints the dialog and accepts; the host prints the elements that pass.
#define VO_ORIGEN "demo"

#include "escenas.h"

#include <orvanes2/filtrolis.h>
#include <orvanes2/pndlgtip.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>

#include <plataforma/cadenas.h>

#include <cstdio>

namespace {

struct Elemento {
    const char16_t *nombre;
    double espesor;  // m
};

constexpr Elemento elementos[] = {
    {u"Muro de carga", 0.30}, {u"Muro de fachada", 0.15}, {u"Forjado", 0.25},
    {u"Tabique", 0.10},       {u"Muro de sótano", 0.40},
};

}  // namespace

bool escena_filtros()
{
    VOBOOL con_filtrado = FALSO;
    filtro_texto_t *nombre = filtrolis_crea_filtro_texto_vacio();
    filtro_rango_t *espesor = filtrolis_crea_filtro_rango_vacio();
    struct filtrolis_t *lista = filtrolis_crea_vacio();
    filtrolis_set_con_filtrado(lista, &con_filtrado);
    filtrolis_append_filtro_texto(lista, u"Nombre", nombre);
    filtrolis_append_filtro_rango_convers(lista, u"Espesor", espesor, 0.0, 10.0, ORV2_SIN_CONVERSION_UNIDADES, 0.001,
                                          u"m");

    std::printf("\nfilters: five building elements, a text filter on the name and a range on the thickness\n");
    orv2_testing::UsuarioGuion usuario;
    usuario.espera("demo_filtros", [](orv2_testing::Dialogo &dialogo) {
        std::printf("the script switches filtering on, ticks the name filter, types \"muro\", ticks the lower "
                    "bound and types 0.2\n");
        dialogo.pulsa("grupo/chk");
        dialogo.pulsa("@1,1/con_texto/con_texto");
        dialogo.escribe("@1,1/con_texto/texto/texto/texto", "muro");
        dialogo.pulsa("@2,1/chk_y_db/chk_y_db");
        dialogo.escribe("@2,1/db", "0.2");
        std::printf("\n%s\n", dialogo.describe().c_str());
        dialogo.acepta();
    });
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("demo_filtros", nullptr, u"Filtrar elementos",
                                                        filtrolis_panel(lista), TIPO_DLG_ACEPTAR_CANCELAR);
    bool cumplido = usuario.comprueba_fin();
    std::printf("accepted: %d, filtering %d\n", static_cast<int>(aceptado), static_cast<int>(con_filtrado));
    std::printf("elements that pass:\n");
    for (const Elemento &e : elementos)
        if (con_filtrado != CIERTO ||
            (filtrlis_cumple_filtro_texto(nombre, e.nombre) == CIERTO &&
             filtrlis_cumple_filtro_rango(espesor, e.espesor) == CIERTO))
            std::printf("  %s, %.2f m\n", orv2_testing::utf8(e.nombre).c_str(), e.espesor);
    WCHAR *listado = filtrlis_texto_filtro_rango_listado(espesor);
    std::printf("thickness filter: %s\n", orv2_testing::utf8(listado).c_str());
    widestr_destruye(&listado);
    filtrolis_destruye_filtro_texto(&nombre);
    filtrolis_destruye_filtro_rango(&espesor);
    return aceptado == CIERTO && cumplido;
}
