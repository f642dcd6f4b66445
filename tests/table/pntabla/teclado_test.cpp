// The keyboard in a table: Tab along the editable cells, the arrows in their column (Left and
// Right only when asked), pages, Enter (the double-click action, else a Tab) and Escape, each
// consumed or left to the dialog as it should be.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

// The values are the Windows virtual-key codes, the form in which tecla_foco is given its keys.
constexpr ULONG TAB = 9, INTRO = 13, ESC = 27, RE_PAG = 33, AV_PAG = 34, IZQUIERDA = 37, ARRIBA = 38, DERECHA = 39,
                ABAJO = 40;

// A table of editable texts in layers, `filas` x 3, each row's third cell a label.
class Teclado : public PanelTabla {
protected:
    // Cell i goes to row i / 3, column i % 3, so i = 5 is row 1, column 2. Every cell is bound to
    // the address of its own element, so the vector takes its full size before the first append:
    // growing it later could move the elements and leave the cells with dangling addresses.
    void llena(ULONG filas)
    {
        textos_.assign(3 * filas, nullptr);
        pntabla_set_atributo_edicion_en_dcapa(t, CIERTO);
        for (ULONG i = 0; i < 3 * filas; ++i)
            pntabla_append_dato_texto_u(t, i / 3, i % 3, &textos_[i], 10, CIERTO);
    }
    // The base goes first, while the texts bound to the cells still exist; only then are the
    // strings left in the slots freed. A slot never written is still null, which the optional
    // destroy is given as it is.
    void TearDown() override
    {
        PanelTabla::TearDown();
        for (WCHAR *&texto : textos_)
            widestr_destruye_opcional(&texto);
    }
    // Both indexes start as ORV2_INDICE_NINGUNO, so if the call writes nothing the pair matches no
    // real cell and the comparison fails instead of passing by chance as (0, 0).
    std::pair<ULONG, ULONG> foco() const
    {
        ULONG fila = ORV2_INDICE_NINGUNO, columna = ORV2_INDICE_NINGUNO;
        pntabla_get_posicion_celda_seleccionada(t, &fila, &columna, nullptr, nullptr);
        return {fila, columna};
    }

private:
    std::vector<WCHAR *> textos_;
};

using P = std::pair<ULONG, ULONG>;

// Two numberings are in use: the "@row,column" paths count grid rows, where the first data row is
// 1, while foco() counts data rows from 0. So "@2,0" and P(1, 0) are the same cell.
TEST_F(Teclado, TabAndTheArrowsMoveAlongTheCells)
{
    llena(3);
    // False is expected because the script ends with Escape and never accepts.
    EXPECT_FALSE(muestra([&](Dialogo &d) {
        d.clic("@1,0");
        // Three Tabs from (0, 0) pass (0, 1) and (0, 2) and go over the row's end to (1, 0).
        for (int i = 0; i < 3; ++i)
            d.tecla_foco(TAB);
        EXPECT_EQ(foco(), P(1, 0));
        // Layer 1 is the one with the edit and layer 0 the one shown at rest; the Escape step
        // below checks the way back.
        EXPECT_EQ(dispcapa_getCapa(panel_getPanel(d.componente("@2,0"))), 1u) << "the key opens the edit";
        EXPECT_EQ(d.foco(), d.componente("@2,0/text_u"));
        d.tecla_foco(TAB, TECLA_MOD_SHIFT);
        EXPECT_EQ(foco(), P(0, 2));
        // This is the last cell of the 3 x 3 table, so the next Tab has nowhere to go but round to
        // the start.
        d.clic("@3,2");
        d.tecla_foco(TAB);
        EXPECT_EQ(foco(), P(0, 0)) << "Tab on the last wraps";
        d.tecla_foco(TAB, TECLA_MOD_SHIFT);
        EXPECT_EQ(foco(), P(0, 0)) << "Shift+Tab on the first stays";
        d.tecla_foco(ABAJO);
        d.tecla_foco(ABAJO);
        EXPECT_EQ(foco(), P(2, 0));
        d.tecla_foco(ABAJO);
        EXPECT_EQ(foco(), P(2, 0)) << "at the bottom";
        d.tecla_foco(ARRIBA);
        EXPECT_EQ(foco(), P(1, 0));
        d.tecla_foco(DERECHA);
        EXPECT_EQ(foco(), P(1, 0)) << "Left and Right are the edit's unless asked";
        // The panel is fetched before Escape, since that key also closes the dialog and the layer
        // still has to be read afterwards.
        Panel_t *celda = panel_getPanel(d.componente("@2,0"));
        d.tecla_foco(ESC);
        EXPECT_EQ(dispcapa_getCapa(celda), 0u) << "Escape leaves the edit";
        EXPECT_FALSE(d.abierto()) << "and the dialog still cancels";
    }));
}

TEST_F(Teclado, LeftAndRightMoveInTheRowWhenAsked)
{
    llena(2);
    // Without this attribute the same Right key leaves the focus where it is, as the previous test
    // checks.
    pntabla_set_atributo_permitir_usar_teclas_izquierda_derecha(t);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // The walk starts at (1, 0), so two Rights reach (1, 2), the row's last cell, and one Left
        // returns to (1, 1).
        d.clic("@2,0");
        d.tecla_foco(DERECHA);
        d.tecla_foco(DERECHA);
        EXPECT_EQ(foco(), P(1, 2));
        d.tecla_foco(IZQUIERDA);
        EXPECT_EQ(foco(), P(1, 1));
        d.acepta();
    }));
}

// Each case pages down from row 0 and then back up, which must end on row 0 whatever the step was.
// Twelve rows leave room for a step of ten to land on row 10, short of the last row, 11, so a jump
// to the end would not pass for it. With pages of 5 lines the move goes to row 4, the last of the
// first page.
TEST_F(Teclado, PagesMoveByTheLinesPerPageOrTheLeastRows)
{
    struct Caso {
        const char *nombre;
        std::function<void(struct pntabla_t *)> prepara;
        ULONG esperada;
    };
    const Caso casos[] = {
        {"least rows 0: no move", [](struct pntabla_t *) {}, 0},
        {"least rows 1: ten rows", [](struct pntabla_t *tabla) { pntabla_set_atributo_num_minimo_filas_tabla(tabla, 1, FALSO); },
         10},
        {"pages of 5 lines", [](struct pntabla_t *tabla) { pntabla_set_atributo_mostrar_por_paginas(tabla, 5); }, 4},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        struct pntabla_t *tabla = pntabla_crea_vacio();
        // The cells are bound to these elements, so the vector is sized at once and outlives the
        // dialog.
        std::vector<ULONG> valores(12, 1);
        for (ULONG f = 0; f < 12; ++f)
            pntabla_append_dato_ulong(tabla, f, 0, &valores[f], 0, 100, 4, CIERTO);
        caso.prepara(tabla);
        // The script is registered before the launch because the dialog runs inside that call,
        // which returns once it has closed.
        usuario.espera("tabla", [&](Dialogo &d) {
            d.clic("@1,0/ulon");
            d.tecla_foco(AV_PAG);
            EXPECT_EQ(pntabla_get_fila_seleccionada(tabla), caso.esperada);
            d.tecla_foco(RE_PAG);
            EXPECT_EQ(pntabla_get_fila_seleccionada(tabla), 0u);
            d.acepta();
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

// Enter on a row with a double-click callback runs it and the dialog still gets the key; without
// one it moves on as Tab does.
TEST_F(Teclado, EnterRunsTheDoubleClickActionOrActsAsTab)
{
    llena(2);
    Callback *doble = callback_void(accion("doble"));
    // The first callback is left null, so the double-click action is the one thing that can write
    // to the log.
    pntabla_set_callback_seleccion_fila(t, nullptr, &doble, ORV2_INDICE_NINGUNO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.clic("@1,1");
        d.tecla_foco(INTRO);
        // Comparing the whole log also proves that the action ran once, not twice.
        EXPECT_EQ(registro, std::vector<std::string>{"doble"});
        EXPECT_FALSE(d.abierto()) << "accepted by the same Enter";
    }));
    // The second table has no callback. Its two cells in one row let the move show as a change of
    // column with the row still 0.
    struct pntabla_t *otra = pntabla_crea_vacio();
    WCHAR *a = nullptr, *b = nullptr;
    pntabla_append_dato_texto_u(otra, 0, 0, &a, 10, CIERTO);
    pntabla_append_dato_texto_u(otra, 0, 1, &b, 10, CIERTO);
    usuario.espera("tabla", [&](Dialogo &d) {
        d.clic("@1,0/text_u");
        d.tecla_foco(INTRO);
        EXPECT_TRUE(d.abierto()) << "consumed";
        EXPECT_EQ(pntabla_get_fila_seleccionada(otra), 0u);
        EXPECT_EQ(d.foco(), d.componente("@1,1/text_u")) << "moved on as Tab";
        // Here the script has to accept explicitly, since the table kept the Enter for itself.
        d.acepta();
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&otra), 0), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    widestr_destruye_opcional(&a);
    widestr_destruye_opcional(&b);
}

// Tab while the focus cell's combo list is open closes it and moves on; the arrows stay the
// combo's.
TEST_F(Teclado, TabClosesAnOpenComboListAndMovesOn)
{
    uint16_t tipo = 1;
    ULONG numero = 2;
    CajaSel_t *caja = cajasel_crea_con_dato_ushort("tipo", &tipo);
    cajasel_anade_con_valor_u(caja, u"uno", 1);
    cajasel_anade_con_valor_u(caja, u"dos", 2);
    // The block runs from (0, 0) to (0, 0), a single cell holding the combo.
    pntabla_append_dato_cajasel_ushort_en_bloque(t, 0, 0, 0, 0, &tipo, caja, CIERTO);
    pntabla_append_dato_ulong(t, 0, 1, &numero, 0, 10, 3, CIERTO);
    // This cell gives Down somewhere to go: if the table took the arrow from the open list, the
    // focus would land on (1, 0) and the check would fail.
    pntabla_append_dato_ulong(t, 1, 0, &numero, 0, 10, 3, CIERTO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.despliega("@1,0/tipo");
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 0u) << "the focus arrived on the combo's cell";
        d.tecla_foco(ABAJO);
        EXPECT_EQ(foco(), P(0, 0)) << "the open list keeps the arrows";
        EXPECT_EQ(cajasel_estaDesplegado(caja), CIERTO);
        d.tecla_foco(TAB);
        EXPECT_EQ(cajasel_estaDesplegado(caja), FALSO);
        EXPECT_EQ(foco(), P(0, 1));
        d.acepta();
    }));
}

// A host panel whose first Tab stop inside uses the arrow keys itself (a combo box) keeps the
// keyboard focus out of the table's hands; one whose first stop is an edit gets it.
TEST_F(Teclado, AHostPanelWhoseFirstStopUsesTheArrowsKeepsTheFocusItsOwn)
{
    // Both rounds use the same table, an edit at (0, 0) and the host at (0, 1), and differ in what
    // the host holds.
    for (bool con_combo : {false, true}) {
        SCOPED_TRACE(con_combo ? "combo box inside" : "edit inside");
        struct pntabla_t *tabla = pntabla_crea_vacio();
        WCHAR *texto = nullptr;
        // It is bound in the edit round alone and stays null in the other, yet is released in
        // both.
        WCHAR *interior = nullptr;
        uint16_t tipo = 1;
        pntabla_append_dato_texto_u(tabla, 0, 0, &texto, 10, CIERTO);
        struct Panel_t *host = panel_creaConDisposicion("host", dispcaja_creaCajaVertical());
        if (con_combo) {
            CajaSel_t *caja = cajasel_crea_con_dato_ushort("tipo", &tipo);
            cajasel_anade_con_valor_u(caja, u"uno", 1);
            panel_anade(host, cajasel_getComp(caja));
        } else {
            panel_anade(host, edittext_getComp(nousar_edittext_creaConDato_u("interior", &interior, 10)));
        }
        pntabla_append_dato_panel(tabla, 0, 1, host, CIERTO);
        usuario.espera("tabla", [&](Dialogo &d) {
            d.clic("@1,0/text_u");
            d.tecla_foco(TAB);
            ULONG columna = ORV2_INDICE_NINGUNO;
            pntabla_get_posicion_celda_seleccionada(tabla, nullptr, &columna, nullptr, nullptr);
            // The table's own selection moves to the host in both rounds; what differs is where
            // the keyboard focus ends, so the two are checked apart.
            EXPECT_EQ(columna, 1u);
            if (con_combo)
                EXPECT_EQ(d.foco(), d.componente("@1,0/text_u")) << "the table moved no keyboard focus";
            else
                EXPECT_EQ(d.foco(), d.componente("@1,1/interior")) << "the edit inside";
            d.acepta();
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
        widestr_destruye_opcional(&texto);
        widestr_destruye_opcional(&interior);
    }
}

}  // namespace
