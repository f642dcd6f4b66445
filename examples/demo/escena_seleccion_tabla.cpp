// The table selection scene: the host's price list as a table with multiple selection. The built-in
// script clicks a line, marks two lines with Control-clicks, types a price once (the marked
// line takes it too), walks down with the arrow key and accepts; the host prints the focus line
// it was told about and its prices.
#define VO_ORIGEN "demo"

#include "escenas.h"

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pntabla.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>

#include <plataforma/callback.h>
#include <plataforma/toolkit.h>

#include <cstdio>

namespace {

// The table edits precio in place through its address, while nombre points to a literal and is
// never freed.
struct Precio {
    const char16_t *nombre;
    double precio;
};

constexpr ULONG num_precios = 3;
constexpr ULONG TECLA_ABAJO = 40;

// Taking the array by reference keeps its length in the type, so the loop needs no count and an
// array of another size does not compile.
void imprime(const char *cuando, const Precio (&precios)[num_precios])
{
    std::printf("%s:\n", cuando);
    for (const Precio &p : precios)
        std::printf("  \"%s\" at %.2f\n", orv2_testing::utf8(p.nombre).c_str(), p.precio);
}

// The host hears every move of the focus.
void al_pulsar(const vemospy_bloque_t *bloque)
{
    // Offset 8 must match the block built in tabla_precios: a null pointer fills the first eight
    // bytes and the table follows.
    std::printf("focus on line %u\n",
                static_cast<unsigned>(pntabla_get_fila_seleccionada(
                    static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 8)))));
}

// The price cells keep pointers into precios, so the array must stay alive and in place until the
// dialog has closed.
struct pntabla_t *tabla_precios(Precio (&precios)[num_precios])
{
    struct pntabla_t *t = pntabla_crea_vacio();
    pntabla_append_cabecera_u(t, u"Concepto", nullptr, nullptr, 0, 16, 1, nullptr);
    pntabla_append_cabecera_u(t, u"Precio", nullptr, nullptr, 2, 8, 0, nullptr);
    for (ULONG f = 0; f < num_precios; ++f) {
        pntabla_append_dato_etiqueta_u(t, f, 0, precios[f].nombre, nullptr, 0, FALSO);
        pntabla_append_dato_double(t, f, 1, &precios[f].precio, 0.0, 100000.0, 0.01, ORV2_SIN_CONVERSION_UNIDADES, 10,
                                   CIERTO);
    }
    pntabla_set_atributo_seleccion_multiple(t);
    // Two values of eight bytes each, null and then t, which puts the table at offset 8, where
    // al_pulsar reads it.
    Callback *click = callback_nousar_crea(al_pulsar, vemospy_parametro(2, 8, nullptr, 8, t));
    pntabla_set_callback_seleccion_fila(t, &click, nullptr, ORV2_INDICE_NINGUNO);
    return t;
}

}  // namespace

bool escena_seleccion_tabla()
{
    Precio precios[num_precios] = {{u"Acero", 1.20}, {u"Ladrillo", 0.45}, {u"Yeso", 0.30}};
    imprime("\nprices before", precios);
    // The table is made before the script because the lambda copies its pointer. That copy serves
    // the queries made while the dialog is open, whatever pntabla_panel does with t through its
    // address.
    struct pntabla_t *t = tabla_precios(precios);
    orv2_testing::UsuarioGuion usuario;
    usuario.espera("demo_seleccion", [t](orv2_testing::Dialogo &dialogo) {
        std::printf("the script clicks the first line, Control-clicks the third and the first to mark them\n");
        dialogo.clic("@1,0");
        dialogo.clic("@3,0", 0, 0, 1, TECLA_MOD_CONTROL);
        dialogo.clic("@1,0", 0, 0, 1, TECLA_MOD_CONTROL);
        std::printf("marked: first %d, second %d, third %d\n",
                    static_cast<int>(pntabla_es_celda_con_seleccion_multiple(t, 0, 1)),
                    static_cast<int>(pntabla_es_celda_con_seleccion_multiple(t, 1, 1)),
                    static_cast<int>(pntabla_es_celda_con_seleccion_multiple(t, 2, 1)));
        std::printf("it types 2.50 as the first price, then presses Down twice\n");
        dialogo.escribe("@1,1/doub", "2.50");
        dialogo.tecla_foco(TECLA_ABAJO);
        dialogo.tecla_foco(TECLA_ABAJO);
        std::printf("\n%s\n", dialogo.describe().c_str());
        dialogo.acepta();
    });
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("demo_seleccion", nullptr, u"Precios", pntabla_panel(&t),
                                                        TIPO_DLG_ACEPTAR_CANCELAR);
    bool cumplido = usuario.comprueba_fin();
    std::printf("accepted: %d\n", static_cast<int>(aceptado));
    imprime("prices after", precios);
    return aceptado == CIERTO && cumplido && precios[2].precio == 2.50 && precios[1].precio == 0.45;
}
