// Paging: pages of at most a number of lines that never cut a block, their texts in the page
// changer, shown from two pages, and the change of page, which builds the page of the focus.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/mensajes.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Paginado = PanelTabla;

// The vector gets its full size before any address is taken, since growing it later would move the
// values away from the cells. Each value equals its row number, so the text of a cell tells which
// row it shows.
void filas(struct pntabla_t *t, std::vector<ULONG> &valores, ULONG num)
{
    valores.assign(num, 0);
    for (ULONG f = 0; f < num; ++f) {
        valores[f] = f;
        pntabla_append_dato_ulong(t, f, 0, &valores[f], 0, 1000, 5, CIERTO);
    }
}

// The changer's line includes the text of the current page, so one comparison checks both that
// there is a single changer and which page it is on.
std::vector<std::string> paginas(Dialogo &d)
{
    return PanelTabla::lineas(d.describe(), "combo \"paginas\"");
}

TEST_F(Paginado, ThirtyRowsAtTwentyFiveMakeTwoPagesAndTheChangerShows)
{
    std::vector<ULONG> valores;
    filas(t, valores, 30);
    pntabla_set_atributo_mostrar_por_paginas(t, 25);
    // The row numbers take grid column 0, so the values are looked up in column 1.
    pntabla_set_atributo_con_columna_posicion(t, CIERTO);
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(paginas(d), std::vector<std::string>{"combo \"paginas\" = \"Page 1\""});
        EXPECT_EQ(comp_esVisible(d.componente("mncamgru")), CIERTO);
        EXPECT_EQ(texto(d.componente("@25,1/ulon")), "24") << "the page's last row";
        EXPECT_EQ(d.busca("@26,1"), nullptr);
        // Taken before the change to show the old page's delayed end: the count first rises
        // because both pages are alive, and the mouse event afterwards lets the old one close. It
        // then falls below this number, as the second page has 5 rows against 25.
        ULONG vivos = toolkit_num_componentes_vivos();
        d.selecciona("paginas", 1);
        EXPECT_EQ(paginas(d), std::vector<std::string>{"combo \"paginas\" = \"Page 2\""});
        EXPECT_EQ(texto(d.componente("@1,1/ulon")), "25") << "the second page starts at row 25";
        EXPECT_EQ(texto(d.componente("@5,1/ulon")), "29");
        EXPECT_EQ(d.busca("@6,1"), nullptr);
        EXPECT_EQ(texto(d.componente("@1,0/texto")), "26.") << "row numbers go on across pages";
        EXPECT_GT(toolkit_num_componentes_vivos(), vivos) << "the old page awaits its close";
        d.raton("@1,1", RATON_MOVIDO);
        EXPECT_LT(toolkit_num_componentes_vivos(), vivos);
        d.acepta();
    }));
}

TEST_F(Paginado, ATableOfOnePageHidesTheChangerAndPagesInSpanish)
{
    std::vector<ULONG> valores;
    filas(t, valores, 10);
    pntabla_set_atributo_mostrar_por_paginas(t, 25);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(paginas(d), std::vector<std::string>{"combo \"paginas\" = \"Página 1\""});
        // The changer is still built for a single page and only hidden, so it can be found and
        // asked.
        EXPECT_EQ(comp_esVisible(d.componente("mncamgru")), FALSO);
        d.acepta();
    }));
}

// A block is never cut by a page's end; the rows a page covers end at its lowest last row.
TEST_F(Paginado, BlocksStretchTheirPage)
{
    for (bool con_celda_al_lado : {false, true}) {
        SCOPED_TRACE(con_celda_al_lado ? "with a cell beside the block" : "the block alone");
        struct pntabla_t *tabla = con_celda_al_lado ? pntabla_crea_vacio() : t;
        // All 40 values are made at once, so the addresses given to the cells stay good; the
        // vector is declared inside the loop and outlives the dialog of its pass.
        std::vector<ULONG> valores(40, 1);
        for (ULONG f = 0; f < 23; ++f)
            pntabla_append_dato_ulong(tabla, f, 0, &valores[f], 0, 1000, 5, CIERTO);
        // The block covers rows 23 to 27, while a page of 25 lines would end at row 24. The page
        // stretches to row 27 and the next starts at 28. In the grid, one row lower because of row
        // 0, the block runs from 24 to 28.
        pntabla_append_dato_ulong_en_bloque(tabla, 23, 0, 27, 0, &valores[23], 0, 1000, 5, CIERTO);
        // The neighbour ends at row 23 while the block beside it goes on to 27, so the page's end
        // has to come from the cell that reaches lowest and not from the last one appended.
        if (con_celda_al_lado)
            pntabla_append_dato_ulong(tabla, 23, 1, &valores[24], 0, 1000, 5, CIERTO);
        for (ULONG f = 28; f < 32; ++f)
            pntabla_append_dato_ulong(tabla, f, 0, &valores[f], 0, 1000, 5, CIERTO);
        pntabla_set_atributo_mostrar_por_paginas(tabla, 25);
        usuario.espera("tabla", [&](Dialogo &d) {
            EXPECT_NE(d.busca("@24,0"), nullptr) << "the block at row 23 of page 0";
            EXPECT_EQ(lineas(d.describe(), "-(28,0)").size(), 1u) << "spans to row 27";
            d.selecciona("paginas", 1);
            EXPECT_EQ(texto(d.componente("@1,0/ulon")), "1") << "page 1 starts at row 28";
            d.acepta();
        });
        pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0);
        EXPECT_TRUE(usuario.comprueba_fin());
        // The first pass gave the fixture's table to a panel, so a new empty one takes its place.
        if (!con_celda_al_lado)
            t = pntabla_crea_vacio();
    }
}

TEST_F(Paginado, LinesPerPageOutOfRangeAreReportedAndTakenAsTheNearest)
{
    std::vector<ULONG> valores;
    filas(t, valores, 3);
    // Zero is below the accepted range of 1 to 100, so it is reported and 1 is used. Three rows
    // then make three pages, and the next page shows row 1, whose value is 1.
    pntabla_set_atributo_mostrar_por_paginas(t, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(paginas(d), std::vector<std::string>{"combo \"paginas\" = \"Página 1\""});
        d.pulsa("pagina_siguiente");
        EXPECT_EQ(texto(d.componente("@1,0/ulon")), "1") << "one line a page";
        d.acepta();
    }));
    EXPECT_EQ(toma_informes(),
              std::vector<std::string>{
                  "paginado->atributo_num_lineas_por_pagina > 0 && paginado->atributo_num_lineas_por_pagina <= 100"});
}

}  // namespace
