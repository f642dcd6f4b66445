// The multi-table panel: what it takes over, how it merges the tables' attributes and lays
// them out, and the keyboard moving between the tables.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/memoria.h>
#include <plataforma/toolkit/paleta.h>

#include <gtest/gtest.h>

#include <memory>

using namespace orv2_pruebas;

namespace {

// Up and Down step by a row and PgUp and PgDn by more; at the edge of a table each of them has to
// cross into its neighbour.
constexpr ULONG RE_PAG = 33, AV_PAG = 34, ARRIBA = 38, ABAJO = 40;

// Tables of `filas` x 2 edited u32 values; the values outlive every dialog of the test.
class PanelMultitabla : public orv2_testing::EntornoLimpio {
protected:
    // Cell i goes to row i / 2 and column i % 2: with 2 rows, i = 0 to 3 fills (0,0), (0,1),
    // (1,0), (1,1). The values restart at 0 in each table, so two tables made with the same
    // arguments read the same.
    struct pntabla_t *tabla(ULONG filas, ULONG minimo = 0, ULONG expansion = 0, ULONG pegado = 0)
    {
        struct pntabla_t *t = pntabla_crea_vacio();
        pntabla_append_cabecera_u(t, u"A", nullptr, nullptr, 0, 4, 0, nullptr);
        pntabla_append_cabecera_u(t, u"B", nullptr, nullptr, 0, 4, 0, nullptr);
        for (ULONG i = 0; i < 2 * filas; ++i) {
            // Each value has its own allocation, so the address handed to the cell stays good when
            // the vector grows and moves its elements.
            valores_.push_back(std::make_unique<ULONG>(i));
            pntabla_append_dato_ulong(t, i / 2, i % 2, valores_.back().get(), 0, 100, 4, CIERTO);
        }
        pntabla_set_atributo_num_minimo_filas_tabla(t, minimo, CIERTO);
        pntabla_set_atributo_tipo_expansion(t, expansion);
        pntabla_set_atributo_pegado(t, pegado);
        return t;
    }
    // The holder and its tables are taken over by the multi-table panel, which receives the
    // address of the holder's pointer and leaves it null.
    ArrPuntero *array(std::initializer_list<struct pntabla_t *> tablas)
    {
        ArrPuntero *a = arr_CreaPunteroConTipo(0, struct pntabla_t);
        for (struct pntabla_t *t : tablas)
            arr_AppendPunteroConTipo(a, t, struct pntabla_t);
        return a;
    }
    bool muestra(struct Panel_t *panel, const std::function<void(Dialogo &)> &guion)
    {
        usuario.espera("multi", guion);
        bool aceptado = pndlgtip_lanza_dialogo_aceptado_u("multi", nullptr, u"Multi", panel, 0) == CIERTO;
        EXPECT_TRUE(usuario.comprueba_fin());
        return aceptado;
    }
    // Returns the first panel line indented by two spaces, which is the dialog's content. The
    // match starts at the line break, so 3 is added to step over the break and the two spaces; the
    // text then runs to the next break.
    static std::string raiz(Dialogo &d)
    {
        std::string texto = d.describe();
        size_t inicio = texto.find("\n  panel ") + 3;
        return texto.substr(inicio, texto.find('\n', inicio) - inicio);
    }
    // Written from the current theme so that no colour is fixed in the tests. The 8 characters of
    // "fondo=0x", 6 digits and the terminator take 15 of the 16 bytes.
    static std::string fondo_tema()
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, "fondo=0x%06x", static_cast<unsigned>(pnpaleta_color_rgbe_tema_fondo_panel()));
        return buf;
    }
    // Keeps the values of all tables until the fixture dies. Releasing one earlier would leave a
    // live cell with a dangling address.
    std::vector<std::unique_ptr<ULONG>> valores_;
};

TEST_F(PanelMultitabla, NoTableGivesAnEmptyPanelOneTableItsOwnPanel)
{
    ArrPuntero *vacio = array({});
    muestra(pntabla_panel_multitabla(&vacio), [](Dialogo &d) {
        EXPECT_EQ(raiz(d), "panel \"vacio\" caja_vertical " + fondo_tema());
        d.acepta();
    });
    EXPECT_EQ(vacio, nullptr);

    std::string sola;
    struct pntabla_t *t = tabla(2);
    struct Panel_t *propio = pntabla_panel(&t);
    // The multi-table panel has the theme's background, so the lone panel is given the same;
    // without it the two descriptions could not be equal.
    comp_setColorFondo(panel_getComp(propio), pnpaleta_color_rgbe_tema_fondo_panel());
    muestra(propio, [&](Dialogo &d) {
        sola = d.describe();
        d.acepta();
    });
    // A second table with the same arguments, because the first now belongs to its own panel.
    // Whole descriptions are compared, so one more wrapper around the single table would fail the
    // test.
    ArrPuntero *una = array({tabla(2)});
    muestra(pntabla_panel_multitabla(&una), [&](Dialogo &d) {
        EXPECT_EQ(d.describe(), sola);
        d.acepta();
    });
    EXPECT_EQ(una, nullptr);
}

TEST_F(PanelMultitabla, TheMergedAttributesAndTheLayout)
{
    struct Caso {
        const char *nombre;
        // The cases fit the largest of these ruling the scroll area: 3, 10, 2 gives 10 rows x 20
        // pixels = 200.
        ULONG minimos[3];
        // The highest value wins, read as signed: 0xFFFFFFFF counts as -1, so in -1, 1, 0 the 1
        // prevails.
        ULONG expansiones[3];
        // Taken from the last table whose value is not zero, so 2, 0, 0 gives 2 and 0, 3, 1 gives
        // 1. Both make lines of 18 pixels, and 8 rows x 18 = 144 where lines of 20 would give 160.
        ULONG pegados[3];
        // Without expansion, the rows of the three tables together decide whether there is a
        // scroll panel: 3 x 4 = 12 is over the least of 10 and scrolls, 3 x 3 = 9 is not and does
        // not.
        ULONG filas;  // of each table
        const char *raiz;        // the result's own line, without its background
        bool ultima_en_centro;   // the last table in the centre of a border layout
        ULONG alto_scroll;       // 0: no scroll panel
    } casos[] = {
        {"expansion 2 in the middle", {3, 10, 2}, {0, 2, 0}, {0, 0, 0}, 1, "panel \"bordes\" bordes", true, 200},
        {"no expansion, more rows than the least", {3, 10, 2}, {0, 0, 0}, {0, 0, 0}, 4, "panel \"bordes\" bordes",
         false, 200},
        {"no expansion, one row each", {3, 10, 2}, {0, 0, 0}, {0, 0, 0}, 1,
         "panel \"tit_y_tabla\" caja_vertical alinea=7p,2p", false, 0},
        {"no expansion, the rows of all within the least", {3, 10, 2}, {0, 0, 0}, {0, 0, 0}, 3,
         "panel \"tit_y_tabla\" caja_vertical alinea=7p,2p", false, 0},
        {"the expansion as a signed value", {0, 0, 6}, {0xFFFFFFFF, 1, 0}, {0, 0, 0}, 1,
         "panel \"tit_y_tabla\" bordes", true, 0},
        {"the last non-zero pegado, 2", {0, 8, 0}, {0, 0, 0}, {2, 0, 0}, 4, "panel \"bordes\" bordes", false, 144},
        {"the last non-zero pegado, 1", {0, 8, 0}, {0, 0, 0}, {0, 3, 1}, 4, "panel \"bordes\" bordes", false, 144},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        struct pntabla_t *t[3];
        for (int i = 0; i < 3; ++i)
            t[i] = tabla(c.filas, c.minimos[i], c.expansiones[i], c.pegados[i]);
        ArrPuntero *tablas = array({t[0], t[1], t[2]});
        muestra(pntabla_panel_multitabla(&tablas), [&](Dialogo &d) {
            EXPECT_EQ(raiz(d), std::string(c.raiz) + " " + fondo_tema());
            std::string texto = d.describe();
            // Searched in the whole description and not just in the root line: when there is a
            // scroll panel the root is "bordes" and this panel lies deeper.
            EXPECT_EQ(texto.find("panel \"tit_y_tabla\" bordes") != std::string::npos, c.ultima_en_centro);
            // Picks out a single case, the one with one row each and no expansion. Row 0 of each
            // grid is the header and row 1 the data, so a filler would be at "@2,0". Every table
            // adds two components named "tabla", which puts the three grids at #1, #3 and #5.
            if (c.filas == 1 && c.minimos[2] == 2 && c.expansiones[1] == 0) {
                // The least rows of every table but the last become 1: no filler row under them.
                EXPECT_EQ(d.busca("tabla#1/@2,0"), nullptr);
                EXPECT_EQ(d.busca("tabla#3/@2,0"), nullptr);
                EXPECT_NE(d.busca("tabla#5/@2,0"), nullptr) << "the last keeps its own";
            }
            Componente_t *scroll = d.busca("scroll_pntabla");
            EXPECT_EQ(scroll != nullptr, c.alto_scroll != 0);
            if (scroll != nullptr) {
                EXPECT_EQ(PanelTabla::detalle(scroll).alto_visible, c.alto_scroll);
            }
            d.acepta();
        });
        EXPECT_EQ(tablas, nullptr);
    }
}

TEST_F(PanelMultitabla, EveryTableHasOneOwnerAndDiesOnce)
{
    // A table already shown alone, one already in another multi-table, a table given twice and
    // a null entry: each reported and left out, never destroyed by this panel.
    struct pntabla_t *sola = tabla(1);
    struct pntabla_t *ajena = tabla(1);
    struct pntabla_t *doble = tabla(1);
    usuario.espera("otra", [&](Dialogo &d) {
        ArrPuntero *primera = array({ajena, tabla(1)});
        // The call gets the address of a copy, so sola still names the table below whatever
        // happens to the argument.
        struct pntabla_t *vista = sola;
        struct Panel_t *panel_sola = pntabla_panel(&vista);
        struct Panel_t *panel_ajena = pntabla_panel_multitabla(&primera);
        // Only the first doble can be accepted. Accepting it gives it an owner, and that is what
        // makes the second one be refused.
        ArrPuntero *tablas = array({sola, ajena, doble, doble, nullptr});
        muestra(pntabla_panel_multitabla(&tablas), [&](Dialogo &m) {
            std::string texto = m.describe();
            size_t celdas = 0;
            // Each search starts one character after the last match, so every edit is counted
            // once. One accepted table of 1 row and 2 columns gives 2.
            for (size_t p = texto.find("edit_ulong"); p != std::string::npos; p = texto.find("edit_ulong", p + 1))
                ++celdas;
            EXPECT_EQ(celdas, 2u) << "the one table accepted: " << texto;
            m.acepta();
        });
        // The reports follow the order of the array: sola already has a panel, ajena already has a
        // multi-table, the second doble has just got one, and the last entry is null.
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{"pntabla->panel_dinamico_tabla == NULL",
                                                             "pntabla->multitabla == NULL",
                                                             "pntabla->multitabla == NULL", "(pntabla) != NULL"}));
        // These two panels were never shown in a dialog, so they are destroyed by hand. This comes
        // after the multi-table dialog has closed: had that dialog destroyed their tables, they
        // would die twice here.
        panel_destruye(&panel_sola);
        panel_destruye(&panel_ajena);
        d.acepta();
    });
    EXPECT_TRUE(pndlgtip_lanza_dialogo_aceptado_u("otra", nullptr, u"Otra", panel_crea_vacio(), 0) == CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());

    // Every entry refused: an empty panel, the holder gone.
    size_t bloques = vemospy_num_bloques_vivos();
    struct pntabla_t *vista = tabla(1);
    struct Panel_t *panel_vista = pntabla_panel(&vista);
    ArrPuntero *rechazadas = array({vista, nullptr});
    muestra(pntabla_panel_multitabla(&rechazadas), [](Dialogo &d) {
        EXPECT_EQ(raiz(d), "panel \"vacio\" caja_vertical " + fondo_tema());
        d.acepta();
    });
    // Drops the reports of the two refused entries, so that the last check finds only those of the
    // null calls.
    toma_informes();
    panel_destruye(&panel_vista);
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques);
    ArrPuntero *nulo = nullptr;
    muestra(pntabla_panel_multitabla(nullptr), [](Dialogo &d) { d.acepta(); });
    // A null address and the address of a null pointer are told apart by their reports, and both
    // still give a panel that can be shown.
    muestra(pntabla_panel_multitabla(&nulo), [](Dialogo &d) { d.acepta(); });
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(pntablas) != NULL", "(*pntablas) != NULL"}));
}

TEST_F(PanelMultitabla, TheKeysMoveIntoTheNeighbouringTable)
{
    // The variables go on naming the tables after the panel has taken them, and are used to ask
    // for the selected row while the dialog is open.
    struct pntabla_t *t1 = tabla(2);
    struct pntabla_t *t2 = tabla(2);
    struct pntabla_t *t3 = tabla(2);
    ArrPuntero *tablas = array({t1, t2, t3});
    muestra(pntabla_panel_multitabla(&tablas), [&](Dialogo &d) {
        // Row 0 of the grid is the header, so "@2,0" is data row 1, the last one: the next Down
        // has nowhere to go inside table 1.
        d.clic("tabla#1/@2,0/ulon");
        EXPECT_EQ(pntabla_get_fila_seleccionada(t1), 1u);
        d.tecla_foco(ABAJO);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t2), 0u) << "the first cell of column 0 of table 2";
        EXPECT_EQ(pntabla_existe_fila_seleccionada(t1, nullptr), FALSO) << "table 1 dropped its focus";
        // The focus is on the first row of table 2, so PgUp has no row above it and goes back a
        // table. Going back lands on the last row and going forward on the first, so the movement
        // reads as one long column.
        d.tecla_foco(RE_PAG);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t1), 1u) << "back to the last cell of that column";
        EXPECT_EQ(pntabla_existe_fila_seleccionada(t2, nullptr), FALSO);
        d.tecla_foco(AV_PAG);
        EXPECT_EQ(pntabla_existe_fila_seleccionada(t2, nullptr), CIERTO) << "PgDn from table 1 lands in table 2";
        // Two PgDn in a row go from table 1 to 2 and from 2 to 3, which shows that the middle
        // table passes the focus on in both directions.
        d.tecla_foco(AV_PAG);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t3), 0u);
        d.tecla_foco(ARRIBA);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t2), 1u) << "Up at the top: the last cell of table 2";
        d.acepta();
    });
}

TEST_F(PanelMultitabla, ANeighbourWithoutCellsTakesNoFocus)
{
    struct pntabla_t *t1 = tabla(2);
    // This table has no headers and no data, so the neighbour exists but has no cell to receive
    // the focus. Both keys then have to leave the selection of table 1 as it was, and not drop it
    // first.
    struct pntabla_t *vacia = pntabla_crea_vacio();
    ArrPuntero *tablas = array({t1, vacia});
    muestra(pntabla_panel_multitabla(&tablas), [&](Dialogo &d) {
        d.clic("tabla#1/@2,0/ulon");
        d.tecla_foco(ABAJO);
        d.tecla_foco(AV_PAG);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t1), 1u) << "nothing moves";
        EXPECT_EQ(pntabla_existe_fila_seleccionada(vacia, nullptr), FALSO);
        d.acepta();
    });
}

}  // namespace
