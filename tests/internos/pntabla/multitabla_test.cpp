// Two tables of one multi-table, held as the multi-table panel holds them: the keys hand the focus
// over at the ends, and a click in one table drops the other's focus first.
#define VO_ORIGEN "pruebas"

#include "tabla_prueba.h"

#include "interno.h"

#include <orvanes2/pntabla.h>

#include <orvanes2_testing/usuario_guion.h>

#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

#include <array>

using namespace orv2_pruebas;

namespace {

using Multitabla = TablaPrueba;

constexpr ULONG ABAJO = 40;
constexpr ULONG RE_PAG = 33;
constexpr ULONG ARRIBA = 38;

// Shared by the click callbacks of both tables, which are plain functions; the test clears it
// before the step whose order it checks.
std::vector<std::string> registro;

void anota(const vemospy_bloque_t *bloque)
{
    // Offset 8 is the second of the two 8-byte parameters packed in tabla, after a null one, so
    // this reads nombre.
    registro.emplace_back(static_cast<const char *>(vemospy_lee_puntero(bloque, 8)));
}

// A table of two rows of editable u32 cells in one column whose click callback notes `nombre`.
struct pntabla_t *tabla(ULONG *valores, const char *nombre)
{
    struct pntabla_t *p = pntabla_crea_vacio();
    for (ULONG f = 0; f < 2; ++f)
        pntabla_append_dato_ulong(p, f, 0, &valores[f], 0, 100, 4, CIERTO);
    // nombre is passed as a bare pointer, so the text has to stay valid while clicks can arrive;
    // the callers use literals.
    Callback *click = callback_nousar_crea(anota, vemospy_parametro(2, 8, nullptr, 8, nombre));
    pntabla_set_callback_seleccion_fila(p, &click, nullptr, ORV2_INDICE_NINGUNO);
    return p;
}

// Each table's top panel inside a panel of its own name, both in one panel that owns the holder.
struct Panel_t *panel_multitabla(const std::array<struct pntabla_t *, 2> &tablas)
{
    i_multitabla_t *m = i_crea_multitabla();
    struct Panel_t *caja = panel_creaConDisposicion("multi", dispcaja_creaCajaVertical());
    for (size_t i = 0; i < tablas.size(); ++i) {
        // The link runs both ways: the table knows its holder, and the holder lists the tables in
        // the order in which the keys move from one to the next.
        tablas[i]->multitabla = m;
        arr_AppendPunteroConTipo(m->pntablas, tablas[i], struct pntabla_t);
        struct Panel_t *marco = panel_creaConDisposicion(i == 0 ? "t1" : "t2", dispcaja_creaCajaVertical());
        panel_anadePanel(marco, i_panel_pntabla(tablas[i]));
        panel_anadePanel(caja, marco);
    }
    // Ties the holder to the panel: when the panel is destroyed, i_destruye_multitabla destroys
    // the holder and its tables, so the tests do not destroy them.
    comp_destruyeDato(panel_getComp(caja), "struct i_multitabla_t *", m, i_destruye_multitabla);
    return caja;
}

ULONG fondo(const orv2_testing::Dialogo &d, const std::string &ruta)
{
    tkusuario_detalle_t detalle{};
    EXPECT_EQ(tkusuario_detalle(d.componente(ruta), &detalle), CIERTO);
    return detalle.color_fondo;
}

TEST_F(Multitabla, TheKeysHandTheFocusOverAndAClickDropsTheOtherTablesFocusFirst)
{
    registro.clear();
    ULONG v1[2] = {1, 2};
    ULONG v2[2] = {3, 4};
    std::array<struct pntabla_t *, 2> tablas{tabla(v1, "click 1"), tabla(v2, "click 2")};
    struct pntabla_t *t1 = tablas[0];
    struct pntabla_t *t2 = tablas[1];
    usuario.espera("multi", [&](orv2_testing::Dialogo &d) {
        // The plain colour is read before anything is selected. In these paths the first data row
        // is 1, so table row 1 is @2,0.
        const ULONG plano = fondo(d, "t1/@1,0");
        pntabla_set_celda_seleccionada(t1, 1, 0);
        EXPECT_NE(fondo(d, "t1/@2,0"), plano) << "the focus row coloured";
        registro.clear();
        d.tecla("t1/@2,0/ulon", ABAJO);
        EXPECT_EQ(t1->seleccion->hay_foco, FALSO) << "the first table dropped its focus";
        EXPECT_EQ(pntabla_get_fila_seleccionada(t2), 0u) << "the first cell of the column of the second";
        EXPECT_EQ(d.foco(), d.componente("t2/@1,0/ulon"));
        EXPECT_EQ(fondo(d, "t1/@2,0"), plano);
        // Sent to whatever holds the focus, here the first cell of the second table; from that row
        // the key goes back to the first table.
        d.tecla_foco(RE_PAG);
        EXPECT_EQ(t2->seleccion->hay_foco, FALSO);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t1), 1u) << "back to the last cell of the column";
        EXPECT_EQ(d.foco(), d.componente("t1/@2,0/ulon"));
        registro.clear();
        d.clic("t2/@2,0");
        // Order matters: dropping the first table's focus runs its click callback before the
        // second table notes its own click.
        EXPECT_EQ(registro, (std::vector<std::string>{"click 1", "click 2"}));
        EXPECT_EQ(t1->seleccion->hay_foco, FALSO);
        EXPECT_EQ(fondo(d, "t1/@2,0"), plano) << "the first table's colours gone";
        EXPECT_EQ(pntabla_get_fila_seleccionada(t2), 1u);
        d.acepta();
    });
    // The script above runs while this dialog is open, and its d.acepta() is what makes the call
    // return CIERTO.
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("multi", nullptr, u"Multi", panel_multitabla(tablas), FALSO), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// Down from the last row hands over only to a table with cells.
TEST_F(Multitabla, NothingMovesIntoATableWithoutCells)
{
    ULONG v1[2] = {1, 2};
    std::array<struct pntabla_t *, 2> tablas{tabla(v1, "click 1"), pntabla_crea_vacio()};
    struct pntabla_t *t1 = tablas[0];
    usuario.espera("multi", [&](orv2_testing::Dialogo &d) {
        pntabla_set_celda_seleccionada(t1, 1, 0);
        d.tecla("t1/@2,0/ulon", ABAJO);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t1), 1u) << "the focus stays";
        EXPECT_EQ(tablas[1]->seleccion->hay_foco, FALSO);
        // Proves that the key presses do arrive, so the focus stayed on the last row because there
        // was no cell to go to.
        d.tecla("t1/@2,0/ulon", ARRIBA);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t1), 0u) << "the keys reach the table";
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("multi", nullptr, u"Multi", panel_multitabla(tablas), FALSO), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

}  // namespace
