// The base panel library's find dialogs and file choosers, and the configuration folders.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/fichconf.h>
#include <plataforma/pnpanel.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#define VO_ORIGEN "prueba"

using orv2_testing::Dialogo;
using orv2_testing::toma;
using orv2_testing::u16;
using orv2_testing::utf8;

namespace {

using BuscarYFicheros = orv2_testing::EntornoLimpio;

// What the steps were given; each answers `respuesta`.
std::vector<std::string> g_pasos;
// What busca and reemplaza answer; reemplaza_todo has an answer of its own.
VOBOOL g_respuesta = CIERTO;

// Gives a blank and two digits, whole word first and case second: " 10" is whole word on and case
// off.
std::string flags(VOBOOL palabra, VOBOOL mayusculas)
{
    return " " + std::to_string(palabra) + std::to_string(mayusculas);
}

// Logs the call instead of searching, so the test sees the exact bytes and flags the dialog handed
// over.
VOBOOL busca(RTFText_t *, const char *buscado, VOBOOL palabra, VOBOOL mayusculas)
{
    g_pasos.push_back("busca " + std::string(buscado) + flags(palabra, mayusculas));
    return g_respuesta;
}

VOBOOL reemplaza(RTFText_t *, const char *buscado, const char *reemplazo, VOBOOL palabra, VOBOOL mayusculas)
{
    g_pasos.push_back("reemplaza " + std::string(buscado) + ">" + reemplazo + flags(palabra, mayusculas));
    return g_respuesta;
}

VOBOOL reemplaza_todo(RTFText_t *, const char *buscado, const char *reemplazo, VOBOOL palabra, VOBOOL mayusculas)
{
    // Answers FALSO whatever g_respuesta holds, so the dialog's result text has to change from
    // found to not found.
    g_pasos.push_back("todo " + std::string(buscado) + ">" + reemplazo + flags(palabra, mayusculas));
    return FALSO;
}

TEST_F(BuscarYFicheros, EachPressHandsTheStepTheTextsInWindows1252AndShowsItsAnswer)
{
    g_pasos.clear();
    RTF_t *valor = nullptr;
    Componente_t *comp = rtftext_crea_editable("rtf", 10, 60, 2, &valor);
    WCHAR *texto = widestr_copia(u"año");
    // The script is set up before the dialog is launched, because the launch further down is what
    // plays it.
    usuario.espera("pnlfind_reemplazar", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Reemplazar");
        // The box starts with the caller's wide text turned into single bytes, so ñ takes one byte
        // and not the two of UTF-8.
        EXPECT_EQ(std::string(comp_getTexto(d.componente("buscar"))), orv2_testing::cp1252("año"));
        // Pressing the toggle before the search gives the flags 10 in the first step. The case
        // toggle is pressed after it, so both replacements carry 11.
        d.pulsa("palabra");
        d.pulsa("siguiente");
        EXPECT_EQ(std::string(comp_getTexto(d.componente("resultado"))), "encontrado");
        d.escribe("reemplazo", "ñu");
        d.pulsa("mayusculas");
        d.pulsa("reemplazar");
        d.pulsa("reemplazar_todo");
        EXPECT_EQ(std::string(comp_getTexto(d.componente("resultado"))), "no encontrado");
        d.escribe("buscar", "");
        d.pulsa("siguiente");  // nothing to search: no step
        // This text is typed but not searched, which shows that the caller gets the last content
        // of the box and not the last text looked for.
        d.escribe("buscar", "gato");
        d.pulsa("cerrar");
        EXPECT_FALSE(d.abierto());
    });
    // The text goes by address because the dialog puts a new one in its place, which the test then
    // has to free.
    pnlfind_dialogo_reemplazar(rtftext_getRTFText(comp), busca, reemplaza, reemplaza_todo, nullptr, &texto);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Three steps for four presses: the one with an empty search box leaves no entry.
    EXPECT_EQ(g_pasos, (std::vector<std::string>{"busca " + orv2_testing::cp1252("año") + " 10",
                                                 "reemplaza " + orv2_testing::cp1252("año>ñu") + " 11",
                                                 "todo " + orv2_testing::cp1252("año>ñu") + " 11"}));
    EXPECT_EQ(toma(texto), u"gato");

    // The find dialog has no replacement; a null text starts empty and gets none back.
    g_pasos.clear();
    usuario.espera("pnlfind_buscar", [](Dialogo &d) {
        EXPECT_EQ(d.busca("reemplazo"), nullptr);
        EXPECT_EQ(d.busca("reemplazar"), nullptr);
        d.escribe("buscar", "x");
        d.pulsa("siguiente");
    });
    pnlfind_dialogo_buscar(rtftext_getRTFText(comp), busca, nullptr, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Both flags are 0, so the toggles pressed in the replace dialog do not carry over to this
    // one.
    EXPECT_EQ(g_pasos, std::vector<std::string>{"busca x 00"});

    // No script is set up for these two calls: each ends in a report before a dialog opens, the
    // first for the null rich text and the second for a null step among the three.
    pnlfind_dialogo_buscar(nullptr, busca, nullptr, nullptr);
    pnlfind_dialogo_reemplazar(rtftext_getRTFText(comp), busca, nullptr, reemplaza_todo, nullptr, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(rtftext) != NULL", "(pasos) != NULL"}));
    comp_destruye(&comp);
}

TEST_F(BuscarYFicheros, AChooserStartsInItsFolderAndClosesOnlyOnANameItCanUse)
{
    namespace fs = std::filesystem;
    // The cases rely on this tree: sub exists and holds hay.rtf, while falta and no_hay.rtf do not
    // exist.
    fs::create_directories(carpeta_temporal() / "sub");
    { std::ofstream(carpeta_temporal() / "sub" / "hay.rtf") << "x"; }
    const std::string carpeta = carpeta_temporal().string();
    struct Caso {
        const char *nombre;
        bool salida;
        std::string inicio;         // the variable's path
        std::string carpeta;        // shown, and the name typed at first
        std::string fichero;
        std::vector<std::string> tecleos;  // each typed and accepted in turn
        std::string elegido;        // "" : cancelled after them
    };
    // To read, no_hay.rtf is refused because it does not exist and sub because it is a folder;
    // sub\hay.rtf is taken and returned with a forward slash. To write, the file may be new but
    // its folder must exist, so falta/nuevo.rtf is refused and nuevo.rtf is taken. The absolute
    // name comes back with its .. resolved.
    const Caso casos[] = {
        {"a file to read from the folder", false, carpeta, carpeta, "",
         {"no_hay.rtf", "sub", "sub\\hay.rtf"}, carpeta + "/sub/hay.rtf"},
        {"from a file's path, its folder and name", false, carpeta + "/sub/hay.rtf", carpeta + "/sub", "hay.rtf",
         {"hay.rtf"}, carpeta + "/sub/hay.rtf"},
        {"an absolute name", false, "", "", "", {carpeta + "/sub/../sub/hay.rtf"}, carpeta + "/sub/hay.rtf"},
        {"a file to write", true, carpeta + "/sub", carpeta + "/sub", "",
         {"falta/nuevo.rtf", "..", "", "nuevo.rtf"}, carpeta + "/sub/nuevo.rtf"},
        {"a missing folder starts nowhere; cancelled", true, carpeta + "/falta/x.rtf", "", "x.rtf", {}, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // An empty start is passed as a null path, which the choosers accept as having no starting
        // folder.
        WCHAR *ruta = c.inicio.empty() ? nullptr : widestr_copia(u16(c.inicio).c_str());
        usuario.espera(c.salida ? "pnselfic_salida" : "pnselfic_entrada", [&c](Dialogo &d) {
            EXPECT_EQ(std::string(comp_getTexto(d.componente("filtro"))), "*.rtf");
            EXPECT_EQ(std::string(comp_getTexto(d.componente("carpeta"))), c.carpeta);
            EXPECT_EQ(std::string(comp_getTexto(d.componente("fichero"))), c.fichero);
            // Accepting a name that can't be used leaves the dialog open, so the next one can be
            // typed in the same run.
            for (const std::string &t : c.tecleos) {
                d.escribe("fichero", t);
                d.acepta();
            }
            // The case without a chosen file ends its script with the dialog still open, and the
            // chooser then answers as cancelled.
            EXPECT_EQ(d.abierto(), c.elegido.empty());
        });
        VOBOOL elegido = c.salida ? pnselfic_lanza_seleccion_fichero_salida_u(u"*.rtf", 0, &ruta, nullptr)
                                  : pnselfic_lanza_seleccion_fichero_entrada_u(u"*.rtf", 0, &ruta, nullptr);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(elegido, c.elegido.empty() ? FALSO : CIERTO);
        // Cancelling leaves the caller's path as it was, even one in a missing folder; a choice
        // replaces it.
        EXPECT_EQ(ruta != nullptr ? utf8(ruta) : "", c.elegido.empty() ? c.inicio : c.elegido);
        widestr_destruye_opcional(&ruta);
    }
}

TEST_F(BuscarYFicheros, AConfigurationFolderIsAPlainNameUnderTheRoot)
{
    // The call makes the folder as well as naming it, and the caller owns the path returned.
    WCHAR *ruta = fichconf_dame_ruta_completa_con_unidad_escribible(u"rtf");
    EXPECT_EQ(utf8(ruta), carpeta_temporal().string() + "/configuracion/rtf");
    EXPECT_TRUE(std::filesystem::is_directory(carpeta_temporal() / "configuracion" / "rtf"));
    widestr_destruye(&ruta);
    // An empty name, a dot name or one with either kind of slash is not a single folder under the
    // root, so no path is given.
    for (const WCHAR *tipo : {u"", u".", u"..", u"a/b", u"a\\b"})
        EXPECT_EQ(fichconf_dame_ruta_completa_con_unidad_escribible(tipo), nullptr) << utf8(tipo);
    // With no root set there is nothing to build the path on, so even a name accepted above gives
    // null.
    fichconf_set_raiz_u(nullptr);
    EXPECT_EQ(fichconf_dame_ruta_completa_con_unidad_escribible(u"rtf"), nullptr);
    // A root where no folder can be made.
    { std::ofstream(carpeta_temporal() / "fichero") << "x"; }
    // The root is now an ordinary file, so making a folder under it fails, and that failure also
    // comes back as null.
    fichconf_set_raiz_u(u16((carpeta_temporal() / "fichero").string()).c_str());
    EXPECT_EQ(fichconf_dame_ruta_completa_con_unidad_escribible(u"rtf"), nullptr);
}

}  // namespace
