// The export assistant page: its regions, the output-file field and its folder, wrapping and
// margins.
#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/pnexport.h>
#include <orvanes2_testing/textos.h>
#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/dirsprog.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using orv2_testing::Dialogo;

namespace {

// Shows the export page in an OK and Cancel dialog and checks its layout and what it writes to the
// host's file name. Each test builds the page and passes it to muestra, which registers a script,
// launches the dialog and returns when it is closed. The page gets the address of the fixture's
// fichero, so accepting replaces that text and cancelling leaves it. The fixture owns fichero and
// lineas across the pages of one test and releases them in TearDown. Layout is compared through
// the text of describe or through the details of single components.
WCHAR *nueva(const std::string &utf8)
{
    // The converted string is a temporary that dies at the end of this statement, so the result
    // has to be a copy of its own. The fixture's fichero takes ownership of it.
    return widestr_nousar_copia(orv2_testing::u16(utf8).c_str(), "prueba", __LINE__);
}

// A data panel with an edit, or with a static text only; optionally resizable (it scrolls).
Panel_t *panel_datos(bool con_edit, bool redimensionable = false)
{
    // The edit keeps the address of this pointer after the function has returned, so an automatic
    // variable would leave it dangling.
    static WCHAR *separador = nullptr;  // never written: no test accepts it with a text
    Panel_t *panel = redimensionable
                         ? panel_creaConDisposicionConScrollVertical("datos", dispcaja_creaCajaVertical(), FALSO)
                         : panel_crea("datos");
    // The two contents matter to the page: a data panel with an edit is set under a line, and one
    // with a static text alone is placed bare.
    if (con_edit)
        panel_anade(panel, edittext_getComp(nousar_edittext_creaConDato_u("separador", &separador, 5)));
    else
        panel_anade(panel, sttext_creaSimple_u(u"Sin nada que editar"));
    return panel;
}

// Holds the values that the pages point to, so that they outlive each dialog and can be read after
// it closes.
class PaginaExportacion : public orv2_pruebas::PndlgtipPrueba {
protected:
    void SetUp() override
    {
        PndlgtipPrueba::SetUp();
        // The base is set up first. This folder is the one that the expected texts below name when
        // neither the host nor the file name gives another.
        dirsprog_set_directorio_para_ficheros_de_exportacion(u"C:\\exportaciones\\");
    }

    void TearDown() override
    {
        // std::exchange leaves the member null as it hands the old pointer over, so no released
        // pointer stays in the fixture. The same form is used wherever a loop needs a fresh name.
        orv2_testing::toma(std::exchange(fichero, nullptr));
        // This also runs for tests that had no lines, with lineas still null.
        arr_DestruyeCADENA_u(&lineas);
        PndlgtipPrueba::TearDown();
    }

    // Shows `pagina` in a dialog that the script acts on.
    void muestra(Panel_t *pagina, std::function<void(Dialogo &)> guion)
    {
        // The script has to be registered before the launch, because the launch runs the dialog to
        // its end.
        usuario.espera("exportar", std::move(guion));
        // The CIERTO gives the dialog the cancelar button that the descriptions list.
        dlgokcan_lanza_u("exportar", nullptr, u"Exportar", pagina, CIERTO, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }

    // Reads the toolkit's details of the component at that path inside the dialog, for values such
    // as margins and maximum widths that describe does not print.
    static tkusuario_detalle_t detalle(Dialogo &d, const char *ruta)
    {
        tkusuario_detalle_t r;
        tkusuario_detalle(d.componente(ruta), &r);
        return r;
    }

    // Replaces the fixture's lines and returns them without giving up ownership. The pointer is
    // good until the next call or TearDown, so a page built with it has to be finished by then, as
    // it is when muestra returns.
    ArrCadenaU *lineas_info(std::vector<std::u16string> textos)
    {
        arr_DestruyeCADENA_u(&lineas);
        lineas = arr_CreaCADENA_u(0);
        for (const std::u16string &t : textos)
            arr_AppendCADENA_u(lineas, t.c_str());
        return lineas;
    }

    WCHAR *fichero = nullptr;  // the host's output file name; owned
    // Null until lineas_info is first called; owned by the fixture.
    ArrCadenaU *lineas = nullptr;
};

TEST_F(PaginaExportacion, WithNothingGivenThePageIsAnEmptyFramedPanel)
{
    // The extension alone brings no destination region: with a null address for the file name, the
    // page panel stays empty.
    muestra(pnexport_panel_asistente_exportacion("exportar", nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                                                 u"csv", nullptr),
            [](Dialogo &d) {
                EXPECT_EQ(d.describe(),
                          "dialogo \"exportar\" \"Exportar\" aceptar_cancelar\n"
                          "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                          "  panel \"capsula\" caja_vertical alinea=0p\n"
                          "    panel \"exportar\" bordes marco=24\n");
            });
    // With an image the page moves into the centre of an outer panel and the image goes to its
    // west side. The 60 and 80 given here come back as imagen=60x80.
    Imagen_t *imagen = imagen_creaPredefinida(1, 60, 80);
    muestra(pnexport_panel_asistente_exportacion("exportar", imagen, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                                                 u"csv", nullptr),
            [](Dialogo &d) {
                EXPECT_EQ(d.describe(),
                          "dialogo \"exportar\" \"Exportar\" aceptar_cancelar\n"
                          "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                          "  panel \"imagen_y_datos\" bordes\n"
                          "    panel \"imagen\" caja_vertical en=oeste alinea=0\n"
                          "      texto \"icono\" imagen=60x80\n"
                          "    panel \"capsula\" caja_vertical en=centro alinea=0p\n"
                          "      panel \"exportar\" bordes marco=24\n");
            });
}

TEST_F(PaginaExportacion, TheWholePageWritesTheChosenFileInTheExportFolder)
{
    // The name has neither folder nor extension. The edit shows it as it is, while the folder
    // stands in a text of its own.
    fichero = nueva("out");
    Panel_t *pagina = pnexport_panel_asistente_exportacion("exportar", nullptr, u"T",
                                                           lineas_info({u"Primera", u"Segunda"}), 300,
                                                           panel_datos(true), nullptr, &fichero, u"csv", nullptr);
    muestra(pagina, [](Dialogo &d) {
        // The whole tree is compared, so a change of nesting, order or alignment anywhere on the
        // page shows here. Backslashes are doubled twice, once by describe and once by the C++
        // literal, so four in the source stand for one in the folder.
        EXPECT_EQ(d.describe(),
                  "dialogo \"exportar\" \"Exportar\" aceptar_cancelar\n"
                  "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                  "  panel \"capsula\" caja_vertical alinea=0p\n"
                  "    panel \"exportar\" bordes marco=24\n"
                  "      panel \"tit_y_desc\" caja_vertical en=norte alinea=7\n"
                  "        panel \"capsula\" caja_vertical alinea=0p\n"
                  "          texto \"negrita\" texto=\"T\" negrita\n"
                  "        panel \"info\" caja_vertical alinea=2p,0\n"
                  "          panel \"informacion\" caja_vertical\n"
                  "            texto \"texto\" texto=\"Primera\"\n"
                  "          panel \"informacion\" caja_vertical\n"
                  "            texto \"texto\" texto=\"Segunda\"\n"
                  "      panel \"con_linea_arriba\" caja_vertical en=centro\n"
                  "        panel \"linea_horizontal\" caja_vertical\n"
                  "        panel \"datos\" caja_vertical\n"
                  "          edit \"separador\" = \"\"\n"
                  "      panel \"con_linea_arriba\" caja_vertical en=sur\n"
                  "        panel \"linea_horizontal\" caja_vertical\n"
                  "        panel \"destino\" caja_vertical alinea=7\n"
                  "          panel \"con_titulo\" bordes\n"
                  "            texto \"titulo\" en=norte texto=\"Nombre del fichero\"\n"
                  "            panel \"exportar\" caja_vertical en=centro alinea=7\n"
                  "              texto \"filtro\" texto=\"*.csv\"\n"
                  "              texto \"carpeta\" texto=\"C:\\\\exportaciones\\\\\"\n"
                  "              edit \"fichero\" = \"out\"\n"
                  "              combo \"ultimos\" = (none)\n");
        EXPECT_EQ(detalle(d, "info").margen[2], 24u) << "below the title";
        // The width of 300 given to the page reaches the title.
        EXPECT_EQ(detalle(d, "tit_y_desc/capsula/negrita").ancho_maximo, 300u);
        // The typed name has no folder, so accepting puts the export folder before it: x.csv
        // becomes C:\exportaciones\x.csv. The old text of fichero is replaced, and the fixture
        // still owns the new one.
        d.escribe("fichero", "x.csv");
        d.acepta();
    });
    EXPECT_EQ(orv2_testing::utf8(fichero), "C:\\exportaciones\\x.csv");

    // Drive C is not mapped, so the name is no valid path yet: the field offers it among the
    // names accepted before in the fields of that name.
    muestra(pnexport_panel_asistente_exportacion("exportar", nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                                 &fichero, u"csv", nullptr),
            [](Dialogo &d) {
                // The earlier name is offered in the list but not selected when the page opens.
                EXPECT_NE(d.describe().find("combo \"ultimos\" = (none)"), std::string::npos);
                // Another text is typed first, so the path read back afterwards can have come from
                // the selection alone.
                d.escribe("fichero", "otro");
                d.selecciona("ultimos", 0);
                EXPECT_EQ(orv2_testing::utf8(edittext_getTextoActualEdicion_u(d.busca("fichero"))),
                          "C:\\exportaciones\\x.csv");
                // Cancelling drops the selection as well as the typed text, and the host's name
                // keeps the value of the first dialog.
                d.cancela();
            });
    EXPECT_EQ(orv2_testing::utf8(fichero), "C:\\exportaciones\\x.csv");
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(PaginaExportacion, TheFieldStartsInTheHostsFolderTheNamesOwnOrTheExportFolder)
{
    // The final separator is part of the text that the page shows for a folder, and it lets the
    // expected paths be made by simple joining.
    std::string carpeta = carpeta_temporal().string() + "/";
    struct Caso {
        const char *nombre;
        std::string fichero;  // "(null)": no name yet
        const char16_t *por_defecto;
        const char16_t *extension;
        // Either fichero_salida, the plain field, or exportar, the field with the list of earlier
        // names.
        const char *panel;  // the field's panel
        std::string carpeta;
        const char *filtro;
        std::string aceptado;  // after "z.txt" is typed
    };
    // The rows go by where the folder comes from. With C:\obras\datos.csv and no folder from the
    // host, the page shows C:\obras\, and typing z.txt gives C:\obras\z.txt. The extension sets
    // the filter but is not forced on the name, since z.txt is accepted under *.csv. In the last
    // row the host's folder lacks a final separator and the result still has exactly one.
    const Caso casos[] = {
        {"a valid path: the plain field in its folder", carpeta + "datos.csv", nullptr, u"csv", "fichero_salida",
         carpeta, "*.csv", carpeta + "z.txt"},
        {"a name in a folder that does not exist", "C:\\obras\\datos.csv", nullptr, u"csv", "exportar",
         "C:\\obras\\", "*.csv", "C:\\obras\\z.txt"},
        {"no name yet: the export folder", "(null)", nullptr, nullptr, "exportar", "C:\\exportaciones\\", "*.*",
         "C:\\exportaciones\\z.txt"},
        {"the host's folder first", carpeta + "datos.csv", u"D:\\salidas", u"txt", "fichero_salida", "D:\\salidas",
         "*.txt", "D:\\salidas\\z.txt"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The new name is made before the old one is released, and a null pointer stands for the
        // row without a name.
        orv2_testing::toma(std::exchange(fichero, c.fichero == "(null)" ? nullptr : nueva(c.fichero)));
        // The empty text merely fills the string when the row has no folder; the call below then
        // passes null instead of it.
        std::u16string por_defecto = c.por_defecto != nullptr ? c.por_defecto : u"";
        muestra(pnexport_panel_asistente_exportacion("exportar", nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                                     &fichero, c.extension,
                                                     c.por_defecto != nullptr ? por_defecto.c_str() : nullptr),
                [&](Dialogo &d) {
                    std::string campo = "con_titulo/" + std::string(c.panel);
                    EXPECT_NE(d.busca(campo), nullptr) << d.describe();
                    // The list of earlier names belongs to the exportar field, so its presence
                    // tells the two fields apart.
                    EXPECT_EQ(d.busca("ultimos") != nullptr, std::string(c.panel) == "exportar");
                    EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(d.componente(campo + "/carpeta"))), c.carpeta);
                    EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(d.componente(campo + "/filtro"))), c.filtro);
                    d.escribe("fichero", "z.txt");
                    d.acepta();
                });
        EXPECT_EQ(orv2_testing::utf8(fichero), c.aceptado);
    }
}

TEST_F(PaginaExportacion, CancellingLeavesTheHostsName)
{
    // The name is given without a folder, so an unchanged text also shows that building the page
    // did not complete it with the export folder.
    fichero = nueva("out.csv");
    muestra(pnexport_panel_asistente_exportacion("exportar", nullptr, nullptr, nullptr, 0, nullptr, nullptr, &fichero,
                                                 u"csv", nullptr),
            [](Dialogo &d) {
                d.escribe("fichero", "otro.csv");
                d.cancela();
            });
    EXPECT_EQ(orv2_testing::utf8(fichero), "out.csv");
}

TEST_F(PaginaExportacion, TheRegionsByWhatIsGiven)
{
    struct Caso {
        const char *nombre;
        const char16_t *titulo;
        bool con_lineas;
        int datos;  // 0 none, 1 with an edit, 2 without, 3 resizable with an edit
        bool con_extra;
        bool con_fichero;
        // Tells whether the data panel's parent is the panel that draws the line or the page
        // itself.
        bool datos_bajo_linea;
        // Whether the page is placed inside an outer capsula panel; a resizable data panel
        // prevents it.
        bool envuelta;
        ULONG margen_info;  // VO_ULONG_NINGUNO without lines
        const char *destino_en;  // "" without one; "linea" under a line
        bool destino_bajo_linea;
    };
    // Each row leaves out or changes some regions. In the last one there is a title, no data and
    // no lines, and an extra panel without a file name: the extra alone is enough for a
    // destination, which takes the centre and has no line above it. With a data panel present, the
    // destination goes to the south instead.
    const Caso casos[] = {
        {"an empty title still gives the lines their margin", u"", true, 1, false, true, true, true, 24, "sur",
         true},
        {"no title pointer nor lines: the data panel itself", nullptr, false, 1, false, true, false, true,
         VO_ULONG_NINGUNO, "sur", true},
        {"a data panel without an edit stays bare", u"T", false, 2, false, true, false, true, VO_ULONG_NINGUNO,
         "sur", true},
        {"a resizable data panel: the page is not wrapped", u"T", true, 3, false, false, true, false, 24, "", false},
        {"no data: the destination in the centre", nullptr, true, 0, true, true, false, true, 0, "centro", true},
        {"no data nor lines: no line above the destination", u"T", false, 0, true, false, false, true,
         VO_ULONG_NINGUNO, "centro", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears the name that the row before may have left, so each row starts without one.
        orv2_testing::toma(std::exchange(fichero, nullptr));
        // Kinds 1 and 3 carry an edit and kind 2 does not; kind 3 also scrolls.
        Panel_t *datos = c.datos == 0 ? nullptr : panel_datos(c.datos != 2, c.datos == 3);
        muestra(pnexport_panel_asistente_exportacion("exportar", nullptr, c.titulo,
                                                     c.con_lineas ? lineas_info({u"Una"}) : nullptr, 0, datos,
                                                     c.con_extra ? panel_crea("extra") : nullptr,
                                                     c.con_fichero ? &fichero : nullptr, u"csv", nullptr),
                [&](Dialogo &d) {
                    std::string descrito = d.describe();
                    // An empty title creates no title text, just as a null one does.
                    EXPECT_EQ(d.busca("negrita") != nullptr, c.titulo != nullptr && *c.titulo != u'\0');
                    if (c.datos != 0) {
                        Componente_t *padre = tkusuario_padre(d.componente("datos"));
                        tkusuario_detalle_t p;
                        tkusuario_detalle(padre, &p);
                        EXPECT_STREQ(p.nombre, c.datos_bajo_linea ? "con_linea_arriba" : "exportar") << descrito;
                    }
                    // Both lines are searched for together because the title has a capsula panel
                    // of its own. That one is followed by the title text, so it cannot be taken
                    // for the wrapping of the page.
                    EXPECT_EQ(descrito.find("  panel \"capsula\" caja_vertical alinea=0p\n    panel \"exportar\"") !=
                                  std::string::npos,
                              c.envuelta)
                        << descrito;
                    if (c.margen_info != VO_ULONG_NINGUNO) {
                        EXPECT_EQ(detalle(d, "info").margen[2], c.margen_info);
                    }
                    if (*c.destino_en != '\0') {
                        Componente_t *destino = d.componente("destino");
                        tkusuario_detalle_t p;
                        tkusuario_detalle(tkusuario_padre(destino), &p);
                        EXPECT_STREQ(p.nombre, c.destino_bajo_linea ? "con_linea_arriba" : "exportar");
                        // When there is a line, the panel that draws it is what the page places,
                        // and the destination sits inside. The border therefore has to be read one
                        // level up in that case.
                        Componente_t *en_pagina = c.destino_bajo_linea ? tkusuario_padre(destino) : destino;
                        tkusuario_detalle(en_pagina, &p);
                        // A destino_en other than "sur" counts as the centre; the empty one has
                        // been sorted out above.
                        EXPECT_EQ(p.borde, std::string(c.destino_en) == "sur" ? DISPBORDE_SUR : DISPBORDE_CENTRO);
                    } else {
                        EXPECT_EQ(d.busca("destino"), nullptr);
                    }
                    // The margin separates the field from the extra panel above it, so it is
                    // checked in the row that has both. It is 12, half of the 24 used elsewhere on
                    // the page.
                    if (c.con_extra && c.con_fichero) {
                        EXPECT_EQ(detalle(d, "destino/con_titulo").margen[2], 12u) << "half of m below the extra";
                    }
                });
    }
}

TEST_F(PaginaExportacion, TheTitleWrapsOnlyAtARealWidth)
{
    // Zero and VO_ULONG_NINGUNO both stand for no width, and 300 is a real one.
    for (ULONG ancho : {0u, VO_ULONG_NINGUNO, 300u}) {
        SCOPED_TRACE(ancho);
        muestra(pnexport_panel_asistente_exportacion("exportar", nullptr, u"Título", lineas_info({u"Una", u"Dos"}),
                                                     ancho, nullptr, nullptr, nullptr, u"csv", nullptr),
                [&](Dialogo &d) {
                    // The 300 comes back unchanged, while 0 and VO_ULONG_NINGUNO both read as
                    // VO_ULONG_NINGUNO, so a width of zero does not squeeze the title to nothing.
                    EXPECT_EQ(detalle(d, "negrita").ancho_maximo, ancho == 300 ? 300u : VO_ULONG_NINGUNO);
                    // The lines take the width as it is given.
                    EXPECT_EQ(detalle(d, "info/informacion/texto").ancho_maximo,
                              ancho == 0 ? VO_ULONG_NINGUNO : ancho);
                    // The margin below the title does not depend on the width.
                    EXPECT_EQ(detalle(d, "info").margen[2], 24u);
                });
    }
}

}  // namespace
