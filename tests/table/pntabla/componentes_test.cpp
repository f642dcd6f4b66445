// The component each kind of cell is built as: names, wrappers and alignment calls, the
// ready-made buttons' tooltips, the component that takes the focus, and the receptors that
// follow editability and the editing switch.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Componentes = PanelTabla;

// The lines describe prints for the component at `en` ("en=(1,3)") and everything inside it,
// without their indentation.
std::vector<std::string> subarbol(const std::string &descripcion, const std::string &en)
{
    // Works in two phases over one pass: lines are skipped until the one for `en` is found, then
    // collected while they are indented deeper than it. With no match the result is empty, which
    // fails the comparison for that column.
    std::vector<std::string> r;
    // The value npos means that the component has not been found yet; afterwards this holds its
    // indentation.
    size_t sangria = std::string::npos;
    size_t inicio = 0;
    while (inicio < descripcion.size()) {
        size_t fin = descripcion.find('\n', inicio);
        std::string linea = descripcion.substr(inicio, fin - inicio);
        // A last line without a line break leaves `fin` at npos. The substr above then takes the
        // rest of the text, and this sets `inicio` to the end so that the loop stops.
        inicio = fin == std::string::npos ? descripcion.size() : fin + 1;
        size_t propia = linea.find_first_not_of(' ');
        if (sangria == std::string::npos) {
            // The mark counts when a space follows it or when it ends the line, since describe
            // puts further attributes after it for some components and none for others.
            if (linea.find(" " + en + " ") == std::string::npos && linea.find(" " + en) + en.size() + 1 != linea.size())
                continue;
            // The matching line falls through to the push below, so it becomes the first line of
            // the result, with indentation 0.
            sangria = propia;
        } else if (propia <= sangria) {
            // A line at the same depth or less belongs to a sibling or to an outer component, so
            // the subtree is complete.
            break;
        }
        // Indentation is made relative to the component and rounded down to an even number: with
        // the component at 6, a line at 8 gets 2 spaces and one at 9 also gets 2. The expected
        // lines can thus be written without regard to how deep the table sits in the dialog.
        r.push_back(std::string((propia - sangria) / 2 * 2, ' ') + linea.substr(propia));
    }
    return r;
}

// One expected subtree: the table column and the lines that subarbol must return for it, the
// cell's own panel first.
struct Caso {
    ULONG columna;
    std::vector<std::string> lineas;
};

// Creates a new box on each call and ignores its parameters. The box is bound to no variable, so
// nothing is selected and describe prints "(none)" for it, unlike the bound box of column 10.
void *caja_sin_dato(const vemospy_bloque_t *)
{
    CajaSel_t *caja = cajasel_crea("caja_cb");
    cajasel_anade_u(caja, u"x");
    return caja;
}

// One row with a cell of each kind, column by column, is compared with the literal tree in
// `casos`. A change to a name, a wrapper, an alignment or a background therefore shows up as a
// difference in the column concerned.
TEST_F(Componentes, EachKindIsBuiltWithItsNamesWrappersAndAlignments)
{
    char *texto8 = cad_copia_cadena("ocho");
    WCHAR *texto16 = widestr_copia(u"ancho");
    ULONG numero = 7;
    double real = 2.5;
    VOBOOL marca = CIERTO;
    // The bound box must open on the entry whose value is 2, "dos", and not on its first one.
    uint16_t opcion = 2;
    CajaSel_t *caja = cajasel_crea_con_dato_ushort("caja", &opcion);
    cajasel_anade_con_valor_u(caja, u"uno", 1);
    cajasel_anade_con_valor_u(caja, u"dos", 2);
    pntabla_append_dato_vacio(t, 0, 0);
    pntabla_append_dato_imagen_u(t, 0, 1, pnpanel_crea_icono_color_rgb(16, 16, 0xFF0000, 16, 16, FALSO), u"img", 0);
    pntabla_append_dato_etiqueta_u(t, 0, 2, u"etiqueta", u"consejo", 1, CIERTO);
    // Columns 3 and 4 differ in editability as well as in string type: the editable text becomes
    // an edit, the other a plain text component. A number that is not editable, column 5, keeps
    // its edit, but disabled.
    pntabla_append_dato_texto(t, 0, 3, &texto8, 10, CIERTO);
    pntabla_append_dato_texto_u(t, 0, 4, &texto16, 10, FALSO);
    pntabla_append_dato_ulong(t, 0, 5, &numero, 0, 10, 4, FALSO);
    pntabla_append_dato_double(t, 0, 6, &real, 0.0, 10.0, 0.1, 145, 6, CIERTO);
    // Columns 7 and 8 share one variable in two looks: 0 gives a check with its text, 4 an icon.
    pntabla_append_dato_vobool_u(t, 0, 7, &marca, u"Sí", nullptr, CIERTO, 0);
    pntabla_append_dato_vobool_u(t, 0, 8, &marca, nullptr, nullptr, CIERTO, 4);
    pntabla_append_dato_cumple_u(t, 0, 9, 1, u"cumple");
    pntabla_append_dato_cajasel_ushort_en_bloque(t, 0, 10, 0, 10, &opcion, caja, CIERTO);
    Callback *crea = callback_nousar_crea(caja_sin_dato, vemospy_parametro(0));
    pntabla_append_dato_cajasel_callback_en_bloque(t, 0, 11, 0, 11, &crea, CIERTO);
    // The component is created here and handed over; the cell wraps it in a "capsula" and it keeps
    // its own name, "del_host".
    pntabla_append_dato_comp(t, 0, 12, boton_crea("del_host", "Host", nullptr), CIERTO);
    // Without a text the button is the cell's panel itself, carrying the image and the given name.
    // With a text, in column 14, the panel becomes a horizontal box holding an icon and a text
    // component.
    pntabla_append_dato_boton_u(t, 0, 13, "general", u"sin texto", pntabla_icono_boton_listado(), 0, nullptr);
    pntabla_append_dato_boton_texto_tregen_en_bloque_u(t, 0, 14, 0, 14, "con_texto", u"Abrir", u"abre",
                                                       pntabla_icono_boton_listado(), 0, nullptr);
    pntabla_append_dato_boton_editar(t, 0, 15, 0, nullptr);
    pntabla_append_dato_boton_borrar(t, 0, 16, 0, nullptr);
    pntabla_append_dato_boton_copiar(t, 0, 17, 0, nullptr);
    pntabla_append_dato_boton_exportar(t, 0, 18, 0, nullptr);
    // Each entry is tied to its cell by the column in its first line, "en=(1,c)", where 1 is table
    // row 0. When a cell is added to the row above, its entry goes here too, since the loop only
    // looks at the columns listed.
    const Caso casos[] = {
        {0, {"panel \"capsula\" caja_vertical en=(1,0) sin_margenes alinea=2,7 fondo=0xffffff",
             "  texto \"texto\" texto=\" \""}},
        {1, {"panel \"img\" caja_vertical en=(1,1) sin_margenes imagen=16x16 fondo=0xffffff"}},
        {2, {"panel \"capsula\" caja_vertical en=(1,2) sin_margenes alinea=4,1 fondo=0xffffff",
             "  texto \"negrita\" texto=\"etiqueta\" justificacion=derecha negrita"}},
        {3, {"panel \"capsula\" caja_vertical en=(1,3) sin_margenes alinea=4,7 fondo=0xffffff",
             "  edit \"text\" = \"ocho\""}},
        {4, {"panel \"capsula\" caja_vertical en=(1,4) sin_margenes alinea=4,7 fondo=0xffffff",
             "  texto \"texto\" texto=\"ancho\""}},
        {5, {"panel \"capsula\" caja_vertical en=(1,5) sin_margenes alinea=4,5 fondo=0xffffff",
             "  edit_ulong \"ulon\" = 7 desactivado"}},
        {6, {"panel \"capsula\" caja_vertical en=(1,6) sin_margenes alinea=4,5 fondo=0xffffff",
             "  edit_double \"doub\" = 2.5"}},
        {7, {"panel \"capsula\" caja_vertical en=(1,7) sin_margenes alinea=4,0 fondo=0xffffff",
             "  check \"chk\" texto=\"Sí\" = [x]"}},
        {8, {"panel \"capsula\" caja_vertical en=(1,8) sin_margenes alinea=0p fondo=0xffffff",
             "  texto \"icono\" imagen=16x16"}},
        {9, {"panel \"cumple\" caja_vertical en=(1,9) sin_margenes imagen=16x16 fondo=0xffffff"}},
        {10, {"panel \"capsula\" caja_vertical en=(1,10) sin_margenes alinea=4,7 fondo=0xffffff",
              "  panel \"cajasel\" dinamico", "    panel \"capsula\" caja_vertical alinea=19",
              "      combo \"caja\" = \"dos\""}},
        {11, {"panel \"capsula\" caja_vertical en=(1,11) sin_margenes alinea=4,7 fondo=0xffffff",
              "  panel \"cajasel\" dinamico", "    panel \"capsula\" caja_vertical alinea=19",
              "      combo \"caja_cb\" = (none)"}},
        {12, {"panel \"capsula\" caja_vertical en=(1,12) sin_margenes alinea=0p fondo=0xffffff",
              "  boton \"del_host\" texto=\"Host\""}},
        {13, {"panel \"general\" caja_vertical en=(1,13) sin_margenes imagen=16x16 fondo=0xffffff"}},
        {14, {"panel \"con_texto\" caja_horizontal en=(1,14) sin_margenes alinea=4p,5p fondo=0xffffff",
              "  texto \"icono\" imagen=16x16", "  texto \"texto\" texto=\"Abrir\" justificacion=centro"}},
        {15, {"panel \"edit\" caja_vertical en=(1,15) sin_margenes imagen=16x16 fondo=0xffffff"}},
        {16, {"panel \"borr\" caja_vertical en=(1,16) sin_margenes imagen=16x16 fondo=0xffffff"}},
        {17, {"panel \"copiar\" caja_vertical en=(1,17) sin_margenes imagen=16x16 fondo=0xffffff"}},
        {18, {"panel \"export\" caja_vertical en=(1,18) sin_margenes imagen=16x16 fondo=0xffffff"}},
    };
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // The tree is described once, before any lookup, and each column is cut out of that same
        // text.
        std::string descripcion = d.describe();
        for (const Caso &caso : casos)
            EXPECT_EQ(subarbol(descripcion, "en=(1," + std::to_string(caso.columna) + ")"), caso.lineas)
                << "column " << caso.columna;
        // The ready-made buttons show the shared texts; a general button its own tooltip.
        EXPECT_EQ(orv2_testing::utf8(detalle(d.componente("@1,15")).tooltip), "Editar");
        EXPECT_EQ(orv2_testing::utf8(detalle(d.componente("@1,16")).tooltip), "Borrar");
        EXPECT_EQ(orv2_testing::utf8(detalle(d.componente("@1,13")).tooltip), "sin texto");
        EXPECT_EQ(detalle(d.componente("@1,7/chk")).cursor, 10u) << "an editable check takes the hand cursor";
        d.acepta();
    }));
    // The cells were given the addresses of these pointers, so the strings are released only after
    // the dialog has run, each with the function for its own type.
    vemostr_destruye(&texto8);
    widestr_destruye(&texto16);
}

}  // namespace

TEST_F(Componentes, TheReadyMadeButtonsTooltipsFollowTheLanguage)
{
    // The language is set before the buttons are appended, so it is in force whether the texts are
    // looked up then or at the build. The test above gets "Editar" and "Borrar" from the same
    // calls.
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    pntabla_append_dato_boton_editar(t, 0, 0, 0, nullptr);
    pntabla_append_dato_boton_borrar(t, 0, 1, 0, nullptr);
    pntabla_append_dato_boton_copiar(t, 0, 2, 0, nullptr);
    pntabla_append_dato_boton_exportar(t, 0, 3, 0, nullptr);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        std::vector<std::string> tooltips;
        // The paths follow the order of the appends, so the list below checks that each button has
        // its own text and not merely that all four texts occur.
        for (const char *ruta : {"@1,0", "@1,1", "@1,2", "@1,3"})
            tooltips.push_back(orv2_testing::utf8(detalle(d.componente(ruta)).tooltip));
        EXPECT_EQ(tooltips, (std::vector<std::string>{"Edit", "Delete", "Copy", "Export"}));
        d.acepta();
    }));
}

// A tooltip changed before the build waits for it; after it, it shows at once on the component
// that takes the focus (an empty cell has none).
TEST_F(Componentes, TheTooltipExportReachesTheFocusableComponent)
{
    ULONG numero = 1;
    WCHAR *texto16 = widestr_copia(u"t");
    pntabla_append_dato_etiqueta_u(t, 0, 0, u"e", nullptr, 0, FALSO);
    pntabla_append_dato_texto_u(t, 0, 1, &texto16, 10, FALSO);
    pntabla_append_dato_vacio(t, 0, 2);
    pntabla_append_dato_ulong(t, 0, 3, &numero, 0, 10, 4, CIERTO);
    // At this point the label has been appended without a tooltip and nothing is built yet.
    pntabla_cambia_tooltip(t, 0, 0, vostring_crea(u"antes"));
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(orv2_testing::utf8(detalle(d.componente("@1,0/texto")).tooltip), "antes") << "built with it";
        // From here on the component exists, and its name depends on the kind: "texto" for the
        // text that is not editable, "ulon" for the number's edit.
        pntabla_cambia_tooltip(t, 0, 1, vostring_crea(u"etiqueta"));
        EXPECT_EQ(orv2_testing::utf8(detalle(d.componente("@1,1/texto")).tooltip), "etiqueta");
        pntabla_cambia_tooltip(t, 0, 3, vostring_crea(u"numero"));
        EXPECT_EQ(orv2_testing::utf8(detalle(d.componente("@1,3/ulon")).tooltip), "numero");
        // The empty cell exists and is passed over in silence, while (3, 3) has no cell and is
        // reported. The list below has a single entry, so it proves both.
        pntabla_cambia_tooltip(t, 0, 2, vostring_crea(u"nada"));
        pntabla_cambia_tooltip(t, 3, 3, vostring_crea(u"nada"));
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"(celda) != NULL"});
        d.acepta();
    }));
    widestr_destruye(&texto16);
}

// A binding that is missing leaves the empty cell, reported, and nothing to refresh.
TEST_F(Componentes, AMissingBindingIsReportedAndShowsTheEmptyCell)
{
    // Two kinds of missing binding: no variable for the number, and no component for the host's
    // own cell. Both appends go ahead, and the two reports come in column order.
    pntabla_append_dato_ulong(t, 0, 0, nullptr, 0, 10, 4, CIERTO);
    pntabla_append_dato_comp(t, 0, 1, nullptr, CIERTO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(dato->entidad.dato_ulong) != NULL",
                                                             "(dato->comp) != NULL"}));
        // A single space is what a cell appended as empty shows too, so the number's cell has
        // fallen back to that form and has no "ulon" edit.
        EXPECT_EQ(texto(d.componente("@1,0/texto")), " ");
        // A refresh would normally read the bound variable again; with none bound, it has to pass
        // over these cells.
        pntabla_regenera_panel(t, i_TREGEN_CELDAS);
        d.acepta();
    }));
}
