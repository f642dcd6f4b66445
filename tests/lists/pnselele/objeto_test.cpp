// Objects and their rows: identifiers from texts, the 8-bit forms, the search advice, the
// empty-choice text, and the row record as the list reads it (titles, sizes, icon and type
// columns, the image copies).
#include "pnselele_prueba.h"

namespace pruebas_pnselele {
namespace {

using SeleleObjeto = PnseleleTest;

// Two ways to number elements: by position when only texts are given, and by a parallel id array,
// where the shorter of the two arrays sets how many elements there are.
TEST_F(SeleleObjeto, TextsBecomeElementsNumberedFromZeroAndIdsStopAtTheShorter)
{
    ArrULong *elegidos = ids({});
    // "A" appears twice and is accepted, because this builder does not forbid repeated texts. The
    // two rows are told apart by id alone.
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_elementos(objeto({u"A", u"B", u"A"}), 0, 0, elegidos), [](Dialogo &d) {
        orv2_testing::Lista l = d.lista("sel_dat_fil");
        EXPECT_EQ(textos_lista(l, 1), (std::vector<std::string>{"A", "B", "A"}));
        for (ULONG i = 0; i < 3; ++i)
            l.pulsa_celda(i, 0);
        d.acepta();
    }));
    EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{0, 1, 2}));

    // Two ids for three texts give 7 for "x" and 9 for "y". "z" has no id and is dropped, with a
    // report.
    pnselele_t *p = pnselele_crea_con_ids_cadenas_u(nullptr, u"Name", ids({7, 9}), textos({u"x", u"y", u"z"}));
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"arr_NumElemsULong(ids) >= arr_NumElemsCADENA_u(textos)"});
    // Id 9 is ticked from the start and the script adds row 0, which is id 7. The result is 7, 9:
    // row order, not the order in which they were chosen.
    ArrULong *de_ids = ids({9});
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_elementos(p, 0, 0, de_ids), [](Dialogo &d) {
        EXPECT_EQ(d.lista("sel_dat_fil").num_lineas(), 2u);
        d.lista("sel_dat_fil").pulsa_celda(0, 0);
        d.acepta();
    }));
    EXPECT_EQ(valores(de_ids), (std::vector<ULONG>{7, 9}));
    sin_restos();
}

TEST_F(SeleleObjeto, The8BitFormsConvertTheirTexts)
{
    ArrCadena *ansi = arr_CreaCADENA(0);
    arr_AppendCADENA(ansi, orv2_testing::cp1252("Muro de hormigón").c_str());
    pnselele_t *p = pnselele_crea_con_cadenas(orv2_testing::cp1252("Elegido ñ").c_str(), "Nombre", ansi);
    // Destroyed before the object is used, so the rows checked below prove that the object keeps
    // its own converted texts and not pointers into this array.
    arr_DestruyeCADENA(&ansi);
    pnselele_append_elemento(p, 5, orv2_testing::cp1252("Forjado ü").c_str());
    // The type comes before the text in the arguments: "Sótano" lands in the type column and
    // "Losa" in the text column. Both are checked below, so swapping them would show.
    pnselele_append_elemento_con_icono_y_tipo(p, 6, icono(), orv2_testing::cp1252("Sótano").c_str(), "Losa");
    pnselele_t *vacio = pnselele_crea_vacio(nullptr, orv2_testing::cp1252("Título").c_str());
    // An id without a text makes no element, and null texts are not reported here. The panel built
    // from this object has no rows.
    pnselele_t *con_ids = pnselele_crea_con_ids_cadenas("a", "b", ids({3}), nullptr);
    // One element with an icon and a type is enough to add both columns for the whole list, which
    // moves the text from column 1 to column 3. This builder also lets the dialog close with
    // nothing chosen.
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_elementos_puede_quedar_vacio(p, 0, 0, ids({})), [](Dialogo &d) {
        orv2_testing::Lista l = d.lista("sel_dat_fil");
        EXPECT_EQ(utf8(l.columna(0).titulo), "Elegido ñ");
        EXPECT_EQ(utf8(l.columna(3).titulo), "Nombre");
        EXPECT_EQ(textos_lista(l, 3), (std::vector<std::string>{"Muro de hormigón", "Forjado ü", "Losa"}));
        EXPECT_EQ(l.celda(2, 2).texto, "Sótano");
        d.acepta();
    }));
    // Never given to a builder: nothing frees them but a panel; these two go to panels too.
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_elementos_puede_quedar_vacio(vacio, 0, 0, ids({})), [](Dialogo &d) {
        EXPECT_EQ(utf8(d.lista("sel_dat_fil").columna(1).titulo), "Título");
        EXPECT_EQ(d.lista("sel_dat_fil").num_lineas(), 0u);
        d.acepta();
    }));
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_elementos_puede_quedar_vacio(con_ids, 0, 0, ids({})), [](Dialogo &d) {
        EXPECT_EQ(d.lista("sel_dat_fil").num_lineas(), 0u);
        d.acepta();
    }));
    sin_restos();
}

TEST_F(SeleleObjeto, SearchAdviceAndTheEmptyChoiceText)
{
    pnselele_t *p = pnselele_crea_vacio_u(nullptr, nullptr);
    // Ten elements are the largest list for which no search button is advised; the eleventh, added
    // below, turns the answer to CIERTO.
    for (ULONG i = 0; i < 10; ++i)
        pnselele_append_elemento_u(p, i, u"e");
    EXPECT_EQ(pnselele_seria_aconsejable_poner_boton_buscar(p), FALSO);
    pnselele_append_elemento_u(p, 10, u"e");
    EXPECT_EQ(pnselele_seria_aconsejable_poner_boton_buscar(p), CIERTO);
    // A null id array is reported, yet the panel opens and can be accepted; it simply has nowhere
    // to store a choice.
    EXPECT_EQ(muestra(pnselele_panel_seleccion_elementos_puede_quedar_vacio(p, 0, 0, nullptr),
                      [](Dialogo &d) { d.acepta(); }),
              true);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(ids_seleccionados) != NULL"});

    // Null and empty names give the same plain sentence, so no empty brackets are shown. A real
    // name is added in brackets.
    EXPECT_EQ(orv2_testing::toma(pnselele_texto_debe_seleccionar_algun_elemento(nullptr)), u"You must select an element");
    EXPECT_EQ(orv2_testing::toma(pnselele_texto_debe_seleccionar_algun_elemento(u"")), u"You must select an element");
    EXPECT_EQ(orv2_testing::toma(pnselele_texto_debe_seleccionar_algun_elemento(u"Walls")),
              u"You must select an element (Walls)");
    sin_restos();
}

// Icons: each row with one gets its own copy in the column's images, the others 65535; the
// type column shows only when some element has a type.
TEST_F(SeleleObjeto, IconAndTypeColumnsOnlyWhenSomeRowHasThem)
{
    pnselele_t *p = pnselele_crea_vacio_u(nullptr, u"Name");
    pnselele_append_elemento_con_icono_y_tipo_u(p, 1, icono(), u"Wall", u"A");
    pnselele_append_elemento_u(p, 2, u"B");
    pnselele_append_elemento_con_icono_y_tipo_u(p, 3, icono(), nullptr, u"C");
    // Counted after the object has its two icons and before the panel is built, so the difference
    // of 2 seen inside the dialog is exactly the column's own copies.
    size_t antes = imagen_num_vivas();
    usuario.espera("seleccion", [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("sel_dat_fil");
        EXPECT_EQ(imagen_num_vivas(), antes + 2);  // the column's copies
        // An assertion and not an expectation, because the lines below index columns up to 3 and
        // would read past the end of a shorter list.
        ASSERT_EQ(l.info().num_columnas, 4u);
        EXPECT_EQ(utf8(l.columna(0).titulo), "Selected");
        // The offsets are places in the row record and do not follow column order: this first
        // column reads at 46. From 20 to 22 there are two bytes for the icon index and from 22 to
        // 30 eight for the type, so a change in the record's layout must be repeated here.
        EXPECT_EQ(l.columna(0).desplazamiento, 46u);
        EXPECT_EQ(l.columna(1).clase, TKUSUARIO_COLUMNA_ICONO);
        EXPECT_EQ(l.columna(1).desplazamiento, 20u);
        EXPECT_EQ(l.columna(1).num_imagenes, 2u);
        EXPECT_EQ(utf8(l.columna(2).titulo), "Type");
        EXPECT_EQ(l.columna(2).desplazamiento, 22u);
        EXPECT_EQ(l.columna(3).desplazamiento, 30u);
        EXPECT_EQ(l.columna(3).organizada, CIERTO);
        std::vector<ULONG> indices;
        for (ULONG i = 0; i < 3; ++i)
            indices.push_back(l.celda(i, 1).indice_icono);
        // The index counts images and not rows: the third row holds the second image, so it gets
        // 1. The row without an icon takes no place in the count.
        EXPECT_EQ(indices, (std::vector<ULONG>{0, 65535, 1}));
        EXPECT_EQ(l.celda(0, 1).imagenes, "buscar");
        // An element added without a type and one added with a null type both read as empty text.
        EXPECT_EQ(textos_lista(l, 2), (std::vector<std::string>{"Wall", "", ""}));
        EXPECT_EQ(l.info().ordenable, FALSO);
        d.acepta();
    });
    ArrULong *elegidos = ids({});
    // Nothing is ticked when the script accepts, so the list refuses with this warning. The box
    // must be queued before the dialog is launched.
    usuario.espera_caja("aviso", "You must select an element");
    dlgokcan_lanzaDialogoAceptado_u("seleccion", nullptr, u"Selection", pnselele_panel_seleccion_elementos(p, 0, 0, elegidos),
                                    FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());

    // With no icon and no type in the object only two columns remain, the tick and the text.
    pnselele_t *sin = objeto({u"A"});
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_elementos_puede_quedar_vacio(sin, 0, 0, ids({})), [](Dialogo &d) {
        EXPECT_EQ(d.lista("sel_dat_fil").info().num_columnas, 2u);
        d.acepta();
    }));
    sin_restos();
}

TEST_F(SeleleObjeto, TitlesAndSizes)
{
    // One row of the table: the title given to the object, the builder and sizes to use, and the
    // title and list size that must come out.
    struct Caso {
        const char16_t *titulo;
        bool importacion;  // the import panel's fallback title
        uint16_t ancho, alto;
        bool tamanyo_fijo;
        const char *esperado;
        ULONG ancho_lista, alto_lista;
    };
    // Null and empty titles fall back to the builder's own word, "Import" or "Selected". A width
    // of 0 or 65535 gives 450 and a height of 0 gives 225, each on its own: 65535 by 100 becomes
    // 450 by 100. The last row's 10 by 10 is never passed on, as its builder takes no sizes.
    const Caso casos[] = {
        {nullptr, false, 0, 0, false, "Selected", 450, 225},
        {u"", false, 65535, 100, false, "Selected", 450, 100},
        {u"Mine", false, 300, 200, false, "Mine", 300, 200},
        {nullptr, true, 0, 0, true, "Import", 450, 225},
        {u"", true, 0, 0, true, "Import", 450, 225},
        {u"Mine", true, 0, 0, true, "Mine", 450, 225},
        {nullptr, false, 10, 10, true, "Selected", 450, 225},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.esperado + std::to_string(c.ancho));
        pnselele_t *p = objeto({u"A"}, c.titulo);
        // Row 0 is chosen beforehand, so the acceptance below passes in all three builders without
        // a click.
        ArrULong *elegidos = ids({0});
        // The import flag is tested first, since those rows also have the fixed-size flag set and
        // would otherwise go to the wrong builder.
        Panel_t *panel = c.importacion ? pnselele_panel_para_obra_sin_ref_repetidas_con_columnas(
                                             p, textos({u"R"}), nullptr, booleanos({FALSO}), elegidos, nullptr, nullptr)
                         : c.tamanyo_fijo ? pnselele_panel_seleccion_elementos_sin_referencias_repetidas(p, elegidos)
                                          : pnselele_panel_seleccion_elementos(p, c.ancho, c.alto, elegidos);
        EXPECT_TRUE(muestra(panel, [&](Dialogo &d) {
            orv2_testing::Lista l = d.lista("sel_dat_fil");
            EXPECT_EQ(utf8(l.columna(0).titulo), c.esperado);
            EXPECT_EQ(l.info().ancho, c.ancho_lista);
            EXPECT_EQ(l.info().alto, c.alto_lista);
            d.acepta();
        }));
    }
    sin_restos();
}

}  // namespace
}  // namespace pruebas_pnselele
