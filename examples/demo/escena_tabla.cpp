// The table scene: the host's budget lines as a table of typed cells edited in a dialog: a name,
// a quantity, a price with its total, whether the line is included and its kind chosen from a
// combo box. The built-in script types a name and a price, ticks a check, picks a kind, prints
// the dialog (the totals row shows the new sum) and accepts; the host prints its variables.
#define VO_ORIGEN "demo"

#include "escenas.h"

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pntabla.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>

#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>

#include <cstdio>

namespace {

struct Linea {
    WCHAR *nombre;  // owned: freed with widestr_destruye
    ULONG cantidad;
    double precio;
    VOBOOL incluida;
    uint16_t tipo;
};

constexpr ULONG num_lineas = 3;

void imprime(const char *cuando, const Linea (&lineas)[num_lineas])
{
    std::printf("%s:\n", cuando);
    for (const Linea &l : lineas)
        std::printf("  \"%s\" x%u at %.2f, included %d, kind %u\n", orv2_testing::utf8(l.nombre).c_str(),
                    static_cast<unsigned>(l.cantidad), l.precio, static_cast<int>(l.incluida),
                    static_cast<unsigned>(l.tipo));
}

// Prints each change of a cell, as a host would react to it.
ULONG al_cambiar(const vemospy_bloque_t *bloque)
{
    const auto *linea = static_cast<const Linea *>(vemospy_lee_puntero(bloque, 8));
    std::printf("changed: \"%s\" at %.2f\n", orv2_testing::utf8(linea->nombre).c_str(), linea->precio);
    return i_TREGEN_NINGUNA;
}

struct pntabla_t *tabla_presupuesto(Linea (&lineas)[num_lineas])
{
    struct pntabla_t *t = pntabla_crea_vacio();
    pntabla_append_cabecera_u(t, u"Nombre", nullptr, nullptr, 0, 16, 1, nullptr);
    pntabla_append_cabecera_u(t, u"Cantidad", nullptr, nullptr, 2, 6, 0, nullptr);
    pntabla_append_cabecera_con_total_final_u(t, u"Precio", nullptr, 2, 8, CIERTO, nullptr);
    pntabla_append_cabecera_u(t, u"Incluida", nullptr, nullptr, 2, 4, 0, nullptr);
    pntabla_append_cabecera_u(t, u"Tipo", nullptr, nullptr, 2, 8, 0, nullptr);
    for (ULONG f = 0; f < num_lineas; ++f) {
        Linea &l = lineas[f];
        pntabla_append_dato_texto_u(t, f, 0, &l.nombre, 30, CIERTO);
        pntabla_append_dato_ulong(t, f, 1, &l.cantidad, 0, 1000, 5, CIERTO);
        pntabla_append_dato_double(t, f, 2, &l.precio, 0.0, 100000.0, 0.01, ORV2_SIN_CONVERSION_UNIDADES, 10, CIERTO);
        Callback *cambio = callback_nousar_crea(al_cambiar, vemospy_parametro(2, 8, nullptr, 8, &l));
        pntabla_modificador_set_callback_cambiado_dato(t, &cambio);
        pntabla_append_dato_vobool_u(t, f, 3, &l.incluida, nullptr, nullptr, CIERTO, 0);
        CajaSel_t *tipos = cajasel_crea_con_dato_ushort("tipo", &l.tipo);
        cajasel_anade_con_valor_u(tipos, u"Material", 1);
        cajasel_anade_con_valor_u(tipos, u"Mano de obra", 2);
        cajasel_anade_con_valor_u(tipos, u"Maquinaria", 3);
        pntabla_append_dato_cajasel_ushort_en_bloque(t, f, 4, f, 4, &l.tipo, tipos, CIERTO);
    }
    return t;
}

}  // namespace

bool escena_tabla()
{
    Linea lineas[num_lineas] = {{widestr_copia(u"Hormigón"), 10, 1.5, CIERTO, 1},
                                {widestr_copia(u"Encofrado"), 4, 2.5, CIERTO, 2},
                                {widestr_copia(u"Grúa"), 1, 12.0, FALSO, 3}};
    imprime("\nbudget before", lineas);
    orv2_testing::UsuarioGuion usuario;
    usuario.espera("demo_tabla", [](orv2_testing::Dialogo &dialogo) {
        std::printf("the script types a name and a price, ticks a check and picks a kind\n");
        dialogo.escribe("@1,0/text_u", "Hormigón armado");
        dialogo.escribe("@2,2/doub", "3.75");
        dialogo.pulsa("@3,3/chk");
        dialogo.selecciona("@3,4/tipo", 0);
        std::printf("\n%s\n", dialogo.describe().c_str());
        dialogo.acepta();
    });
    struct pntabla_t *t = tabla_presupuesto(lineas);
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("demo_tabla", nullptr, u"Presupuesto", pntabla_panel(&t),
                                                        TIPO_DLG_ACEPTAR_CANCELAR);
    bool cumplido = usuario.comprueba_fin();
    std::printf("accepted: %d\n", static_cast<int>(aceptado));
    imprime("budget after", lineas);
    for (Linea &l : lineas)
        widestr_destruye(&l.nombre);
    return aceptado == CIERTO && cumplido;
}
