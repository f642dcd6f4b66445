// The C-source viewer and editor through its exports: the file reader, the Save of the editor
// panel, the reader panels through the handle, the dialog, the process-wide word sets, and bad
// input.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <orvanes2/editatxt.h>
#include <plataforma/cadenas.h>
#include <plataforma/fichconf.h>
#include <plataforma/memoria.h>
#include <plataforma/msglog.h>
#include <plataforma/salida.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using orv2_testing::Dialogo;
using orv2_testing::toma;

// Gives each test an empty handle and the means to write files, show a panel and control the word
// sets. A test may put a host text in the variable kept here, and TearDown releases it.
class Editatxt : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override
    {
        EntornoLimpio::SetUp();
        editatxt = editatxt_crea_vacio();
    }
    void TearDown() override
    {
        editatxt_destruye(&editatxt);
        if (texto != nullptr)
            vemostr_destruye(&texto);
        // Lifts the memory limit that the file reading test sets, so that it does not reach into
        // the base class's TearDown or a later test.
        vemospy_pruebas_set_limite_intento(0);
        EntornoLimpio::TearDown();
    }
    std::string ruta(const std::string &nombre) const { return (carpeta_temporal() / nombre).string(); }
    // Writes in binary so that CR LF and NUL reach the disk exactly as given. The stream closes at
    // the end of its statement, so the path returned names a finished file; an existing one is
    // replaced.
    std::string escribe(const std::string &nombre, const std::string &bytes) const
    {
        std::ofstream(ruta(nombre), std::ios::binary) << bytes;
        return ruta(nombre);
    }
    // Reads in binary as well; text mode could hide on some platforms the very CR characters that
    // the tests look for.
    static std::string lee(const std::string &r)
    {
        std::ifstream f(r, std::ios::binary);
        std::ostringstream os;
        os << f.rdbuf();
        return os.str();
    }
    // Registers the script before launching, because the launch runs the dialog to its end. The
    // result tells whether the dialog was accepted; the dialog takes the panel, so callers do not
    // destroy it.
    bool muestra(Panel_t *panel, std::function<void(Dialogo &)> guion)
    {
        usuario.espera("editor", std::move(guion));
        bool aceptado = dlgokcan_lanza_u("editor", nullptr, u"Editor", panel, CIERTO, CIERTO) == CIERTO;
        EXPECT_TRUE(usuario.comprueba_fin());
        return aceptado;
    }
    // The sets built afresh from a user type file holding `tipos` (none: no file).
    void sets_de(const char *tipos)
    {
        // The handlers come first because they destroy the existing sets; the next reader then
        // builds new ones from the path set below.
        salida_ejecuta_manejadores();
        std::string r = tipos != nullptr ? escribe("usertype.dat", tipos) : ruta("usertype.dat");
        fichconf_set_ruta_fichero_tipos_usuario(r.c_str());
    }
    // The highlighting of `t` in a bare C reader.
    static std::string resaltado_c(const char *t)
    {
        EditSint_t *es = nullptr;
        // The editor pointer comes back through the argument and belongs to the component, so
        // destroying the component is enough.
        Componente_t *comp = editatxt_comp_mostrar_texto_c(&es);
        editsint_setTexto(es, t);
        std::string r = orv2_testing::resaltado(comp);
        comp_destruye(&comp);
        return r;
    }

    editatxt_t *editatxt = nullptr;
    char *texto = nullptr;  // the host's
};

// Stores the pointers received, not the text they point to, so a test can check that the host gets
// back its own path pointer.
std::vector<const void *> guardados;
void anota_guardado(const vemospy_bloque_t *bloque)
{
    guardados.push_back(vemospy_lee_puntero(bloque, 0));
}

// Bytes go in and text comes out: "a\r\nb\n" is read as "a\nb\n". A missing file and a folder both
// give the same notice as text, without a warning.
TEST_F(Editatxt, AFileIsReadWholeInTextModeOrShownAsNotFound)
{
    struct Caso {
        const char *nombre;
        std::string ruta;
        const char *texto;
        size_t avisos;
    } casos[] = {
        {"CR LF", escribe("a.c", "a\r\nb\n"), "a\nb\n", 0},
        {"empty", escribe("vacio.c", ""), "", 0},
        {"a NUL ends it", escribe("nul.c", std::string("ab\0cd", 5)), "ab", 0},
        {"missing", ruta("falta.c"), "<Fichero no encontrado>", 0},
        {"a folder", carpeta_temporal().string(), "<Fichero no encontrado>", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(toma(editatxt_lee_fichero_texto(c.ruta.c_str())), c.texto);
        EXPECT_EQ(msg_num_avisos(), c.avisos);
    }
    // Larger than the memory it may take: refused as unreadable, with one warning.
    vemospy_pruebas_set_limite_intento(16);
    EXPECT_EQ(toma(editatxt_lee_fichero_texto(escribe("grande.c", std::string(40, 'x')).c_str())),
              "<Fichero no encontrado>");
    EXPECT_EQ(msg_num_avisos(), 1u);
}

// Saves twice from one dialog, then once into a folder that does not exist. The host is told only
// of the saves that wrote something.
TEST_F(Editatxt, SaveWritesTheEditorsTextWithoutCRAndTellsTheHost)
{
    std::string r = escribe("hola.c", "viejo");
    // Holds a CR LF pair and a lone CR. Saving drops both CRs, so "char\rb;" becomes "charb;" on
    // one line, not two lines.
    texto = cad_copia_cadena("int a;\r\nchar\rb;\n");
    Callback *callback = callback_nousar_crea(anota_guardado, vemospy_parametro(1, 8, nullptr));
    guardados.clear();
    muestra(editatxt_panel_editar_fichero_c(editatxt, r.c_str(), &texto, CIERTO, nullptr, callback), [&](Dialogo &d) {
        EXPECT_EQ(editatxt_dame_editSint(editatxt), editsint_getEditSint(d.componente("edit/editor")));
        EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(d.componente("tit"))), r);
        EXPECT_NE(d.busca("pos_cursor"), nullptr);
        d.pulsa("Guardar");
        EXPECT_EQ(lee(r), "int a;\ncharb;\n");
        // Puts an empty selection at the start, so that the typed characters go in front of the
        // text and replace nothing.
        d.selecciona_texto("edit/editor", 0, 0);
        d.teclea("edit/editor", "// ");
        d.pulsa("Guardar");
        EXPECT_EQ(lee(r), "// int a;\ncharb;\n") << "what the editor shows, not the host's variable";
        // The host's variable keeps its CRs and lacks the typed text: the editor works on its own
        // content and does not write back.
        EXPECT_STREQ(texto, "int a;\r\nchar\rb;\n");
        d.cancela();
    });
    // Two saves, two calls, both with the very pointer given to the panel. The host's path string
    // must therefore outlive the panel.
    EXPECT_EQ(guardados, (std::vector<const void *>{r.c_str(), r.c_str()}));
    // Into a missing folder: nothing saved, so the host hears nothing; the warning says why.
    std::string falta = ruta("falta/hola.c");
    guardados.clear();
    muestra(editatxt_panel_editar_fichero_c(editatxt, falta.c_str(), &texto, CIERTO, nullptr, callback),
            [](Dialogo &d) {
                d.pulsa("Guardar");
                d.cancela();
            });
    EXPECT_TRUE(guardados.empty());
    EXPECT_EQ(msg_num_avisos(), 1u);
    // The panels do not own the callback: the same one served two of them and is destroyed here by
    // the host.
    callback_nousar_destruye(&callback);
}

// The handle refers to the editor of the latest panel made from it, while the Save button must
// stay tied to the editor beside it.
TEST_F(Editatxt, SaveWritesItsOwnPanelsEditorWhateverTheHandleHoldsNow)
{
    std::string r = escribe("uno.c", "");
    texto = cad_copia_cadena("uno");
    muestra(editatxt_panel_editar_fichero_c(editatxt, r.c_str(), &texto, CIERTO, nullptr, nullptr), [&](Dialogo &d) {
        // Making this panel moves the handle on to a new reader, so the text "otro" set next goes
        // there and not into the editor on screen.
        Panel_t *otro = editatxt_panel_mostrar_texto_c(editatxt, nullptr);
        editatxt_cambia_texto(editatxt, "otro");
        d.pulsa("Guardar");
        panel_destruye(&otro);
        // The handle goes while the dialog is still open. The second Save has to work without it,
        // so the button cannot depend on the handle's memory.
        editatxt_destruye(&editatxt);
        d.pulsa("Guardar");
        d.cancela();
    });
    EXPECT_EQ(lee(r), "uno");
}

TEST_F(Editatxt, TheReaderFormsShowWhatTheHandleGivesThem)
{
    texto = cad_copia_cadena("int a;");
    // The literal is split after \xE1 because the following "c" is a hexadecimal digit and would
    // be read as part of the escape. The path is given in code page 1252 and its title is compared
    // as UTF-8.
    muestra(editatxt_panel_editar_fichero_c(editatxt, "C:\\obra\\f\xE1" "cil.c", &texto, FALSO, nullptr, nullptr),
            [this](Dialogo &d) {
                EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(d.componente("tit"))), "C:\\obra\\fácil.c");
                EXPECT_EQ(orv2_testing::resaltado(d.componente("edit/lector")), "palabra:int");
                // The read-only form also leaves its editor in the handle, under the name "lector"
                // instead of "editor".
                EXPECT_EQ(editatxt_dame_editSint(editatxt), editsint_getEditSint(d.componente("edit/lector")));
                d.cancela();
            });
    // Both reader functions get the same text, "struct s;". The C one marks "struct" as a keyword
    // and the plain one marks nothing.
    struct Caso {
        const char *nombre;
        Panel_t *(*crea)(editatxt_t *, ArrPuntero *);
        const char *resaltado;
    } casos[] = {{"C", editatxt_panel_mostrar_texto_c, "palabra:struct"},
                 {"plain", editatxt_panel_mostrar_texto_normal, ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        muestra(c.crea(editatxt, nullptr), [&](Dialogo &d) {
            // Title and text are set through the handle once the panel is on screen, so the handle
            // must reach the live components.
            editatxt_cambia_titulo(editatxt, u"Título");
            editatxt_cambia_texto(editatxt, "struct s;");
            EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(d.componente("tit"))), "Título");
            EXPECT_EQ(orv2_testing::resaltado(d.componente("edit/lector")), c.resaltado);
            EXPECT_NE(d.busca("pos_cursor"), nullptr);
            d.cancela();
        });
    }
    // The bare component needs no handle; the editor comes back through the argument, and the two
    // must refer to each other.
    EditSint_t *es = nullptr;
    Componente_t *comp = editatxt_comp_mostrar_texto_c(&es);
    EXPECT_EQ(editsint_getComp(es), comp);
    EXPECT_EQ(tkusuario_num_hijos(comp), 0u) << "no toolbar";
    comp_destruye(&comp);
}

// Shows the same file as editable and as read-only. In the editable round the script types a word
// and accepts, and the file must still be byte for byte the same.
TEST_F(Editatxt, TheDialogShowsTheFileAndNeverWritesIt)
{
    std::string r = escribe("hola.c", "int x;\r\n");
    std::u16string ru = orv2_testing::u16(r);
    for (VOBOOL editable : {CIERTO, FALSO}) {
        SCOPED_TRACE(editable);
        usuario.espera("editatxt", [editable](Dialogo &d) {
            EXPECT_TRUE(d.redimensionable());
            EXPECT_EQ(d.titulo(), "hola");
            EXPECT_EQ(d.busca("Guardar"), nullptr);
            EXPECT_EQ(d.busca("pos_cursor") != nullptr, editable == CIERTO);
            const char *componente = editable == CIERTO ? "edit/editor" : "edit/lector";
            // The screen shows a plain line end, while the check after the dialog finds the CR LF
            // still on disk.
            EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(d.componente(componente))), "int x;\n");
            if (editable == CIERTO)
                d.teclea(componente, "cambio");
            d.acepta();
        });
        editatxt_mostrar_fichero_c(nullptr, u"hola", ru.c_str(), editable);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(lee(r), "int x;\r\n");
    }
}

// The steps depend on their order, because the sets live for the whole process: each change of the
// type file takes effect after the exit handlers have run.
TEST_F(Editatxt, TheWordSetsAreBuiltOnceAndRebuiltOnlyAfterTheExitHandlers)
{
    // With no user type file just the built-in words are left, so "MiTipo" must not be highlighted
    // below.
    sets_de(nullptr);
    for (const char *palabra :
         {"static", "const", "void", "signed", "unsigned", "char", "short", "int", "long", "enum", "struct", "union",
          "if", "else", "for", "while", "do", "switch", "case", "return", "break", "continue", "include", "typedef",
          "ifdef", "undefine", "define", "pragma"})
        EXPECT_EQ(resaltado_c(palabra), std::string("palabra:") + palabra);
    // These words stay plain. "undef" is among them although "undefine" is highlighted, so the
    // list must not be taken for the full C keyword set.
    for (const char *no : {"float", "double", "default", "goto", "undef", "MiTipo"})
        EXPECT_EQ(resaltado_c(no), "") << no;
    // One name ends in CR LF and the other in LF; both must be recognised, which shows that the CR
    // does not stay in the name.
    sets_de("MiTipo\r\nOtro\n");
    EXPECT_EQ(resaltado_c("MiTipo Otro Tercero // x"), "tipo:MiTipo tipo:Otro comentario:\"// x\"");
    // A changed file is not seen while the sets exist...
    escribe("usertype.dat", "Tercero\n");
    // The file now holds "Tercero" alone, yet "MiTipo" is still the type that gets marked: a new
    // reader uses the existing sets and does not read the file again.
    EXPECT_EQ(resaltado_c("MiTipo Tercero"), "tipo:MiTipo");
    // ...and is after the handlers destroyed them.
    salida_ejecuta_manejadores();
    EXPECT_EQ(resaltado_c("MiTipo Tercero"), "tipo:Tercero");
    fichconf_set_ruta_fichero_tipos_usuario("");
    salida_ejecuta_manejadores();
    EXPECT_EQ(resaltado_c("Tercero int"), "palabra:int");
}

// Each row makes one faulty call and lists the reports expected. Functions that return a pointer
// must answer null; those without a result return true here, so for them the reports are the real
// check.
TEST_F(Editatxt, BadInputIsReportedWithANeutralAnswer)
{
    texto = cad_copia_cadena("x");
    struct Caso {
        const char *nombre;
        std::function<bool()> llamada;  // true when the answer is the neutral one
        std::vector<std::string> informes;
    };
    const Caso casos[] = {
        {"dame_editSint", [] { return editatxt_dame_editSint(nullptr) == nullptr; }, {"(editatxt) != NULL"}},
        {"cambia_texto, no handle", [] { editatxt_cambia_texto(nullptr, "x"); return true; }, {"(editatxt) != NULL"}},
        {"cambia_texto, no text", [this] { editatxt_cambia_texto(editatxt, nullptr); return true; },
         {"(texto) != NULL"}},
        {"cambia_titulo, no title", [this] { editatxt_cambia_titulo(editatxt, nullptr); return true; },
         {"(titulo) != NULL"}},
        {"cambia_titulo, no title field", [this] { editatxt_cambia_titulo(editatxt, u"t"); return true; }, {"*"}},
        {"lee_fichero_texto", [] { return editatxt_lee_fichero_texto(nullptr) == nullptr; }, {"(path) != NULL"}},
        {"mostrar_fichero_c", [] { editatxt_mostrar_fichero_c(nullptr, u"t", nullptr, CIERTO); return true; },
         {"(path) != NULL"}},
        {"panel_editar, no handle",
         [this] { return editatxt_panel_editar_fichero_c(nullptr, "a.c", &texto, CIERTO, nullptr, nullptr) == nullptr; },
         {"(editatxt) != NULL"}},
        {"panel_editar, no path",
         [this] { return editatxt_panel_editar_fichero_c(editatxt, nullptr, &texto, FALSO, nullptr, nullptr) == nullptr; },
         {"(path) != NULL"}},
        {"panel_editar, no text",
         [this] { return editatxt_panel_editar_fichero_c(editatxt, "a.c", nullptr, CIERTO, nullptr, nullptr) == nullptr; },
         {"(texto) != NULL"}},
        {"mostrar_texto_c", [] { return editatxt_panel_mostrar_texto_c(nullptr, nullptr) == nullptr; },
         {"(editatxt) != NULL"}},
        {"mostrar_texto_normal", [] { return editatxt_panel_mostrar_texto_normal(nullptr, nullptr) == nullptr; },
         {"(editatxt) != NULL"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_TRUE(c.llamada());
        // Taken after each call, so that one row's reports do not show up in the next.
        std::vector<std::string> informes = toma_informes();
        // The row marked "*" sets a title on a handle that has no panel yet. The report comes from
        // the toolkit, so its number is checked and not its wording.
        if (c.informes == std::vector<std::string>{"*"})
            EXPECT_EQ(informes.size(), 1u) << "the toolkit's null-component report";
        else
            EXPECT_EQ(informes, c.informes);
    }
    // Destruction is tried with a null address and then with the address of a null handle; neither
    // may crash.
    editatxt_destruye(nullptr);
    editatxt_t *nulo = nullptr;
    editatxt_destruye(&nulo);
}

}  // namespace
