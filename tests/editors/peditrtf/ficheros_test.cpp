// Opening and saving .rtf files in the configuration folder "rtf", and the print preview.
#include "peditrtf_prueba.h"

#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>
#include <plataforma/fichconf.h>
#include <plataforma/msglog.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace orv2_pruebas {
namespace {

using orv2_testing::Dialogo;
namespace fs = std::filesystem;

// Saves, opens and previews through the toolkit's dialogs, then compares the editor with the files
// on disk or with the document shown. The fixture's elige queues a chooser's script, so it has to
// be called before the click that opens that chooser. The preview test hands the panel callbacks
// that read the editor's text from their parameter block, and watches the count of live documents
// to see who destroys what they return.
class EditorFicheros : public Editor {
protected:
    fs::path carpeta_rtf() const { return carpeta_temporal() / "configuracion" / "rtf"; }
    // The editor with the open, save, edit and print groups.
    Panel_t *editor() { return peditrtf_panel_editor_ex(&valor, 10, 1, 1, 1, 0, 1, 1, 1); }
    // Through the chooser `id`: `nombre` typed and accepted, or cancelled when empty.
    void elige(const char *id, const std::string &nombre)
    {
        // nombre is captured by copy because the script runs later, when a click opens the chooser
        // and elige has already returned.
        usuario.espera(id, [this, nombre](Dialogo &s) {
            EXPECT_EQ(std::string(comp_getTexto(s.componente("filtro"))), "*.rtf");
            EXPECT_EQ(std::string(comp_getTexto(s.componente("carpeta"))), carpeta_rtf().string());
            if (nombre.empty())
                return s.cancela();
            s.escribe("fichero", nombre);
            s.acepta();
        });
    }
    static std::string lee_fichero(const fs::path &ruta)
    {
        // Binary, so the bytes compare as written; a file that cannot be opened reads as an empty
        // string.
        std::ifstream f(ruta, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

TEST_F(EditorFicheros, SavedTextOpensAgainWithItsLooks)
{
    pon_valor("{\\rtf1\\qc uno {\\b dos}}");
    muestra(editor(), [this](Dialogo &d) {
        const std::string antes = contenido(d);
        elige("pnselfic_salida", "informe.rtf");
        d.pulsa("guardar");
        // The saved file is read with the library before the editor's own open is tried, so a
        // mistake made alike in saving and opening would still show. The RTF_t read is the test's
        // to destroy.
        RTF_t *guardado = rtf_lee_fichero_rtf(orv2_testing::u16((carpeta_rtf() / "informe.rtf").string()).c_str());
        EXPECT_EQ(orv2_testing::contenido_rtf(guardado), antes);
        rtf_destruye(&guardado);
        // 0-7 is the whole of "uno dos", so nothing of the saved text is left in the editor before
        // opening.
        d.selecciona_texto("rtf/rtf", 0, 7);
        d.teclea("rtf/rtf", "otro");
        elige("pnselfic_entrada", "informe.rtf");
        d.pulsa("abrir");
        EXPECT_EQ(contenido(d), antes);
        EXPECT_EQ(estado(d), "0-0 uno dos");
        EXPECT_FALSE(activo(d, "undo")) << "a text opened starts a new history";
    });
}

TEST_F(EditorFicheros, CancelledChoosersAndFilesItCannotReadOrWriteChangeNothing)
{
    pon_valor("{\\rtf1 texto}");
    fs::create_directories(carpeta_rtf());
    { std::ofstream(carpeta_rtf() / "roto.rtf") << "{\\rtf1 sin cerrar"; }
    // 250 characters fit the usual 255-byte limit of a file name but leave only 5 for whatever a
    // temporary's name adds.
    std::string largo(250, 'x');
    { std::ofstream(carpeta_rtf() / largo) << "viejo"; }
    muestra(editor(), [&](Dialogo &d) {
        elige("pnselfic_entrada", "");
        d.pulsa("abrir");
        elige("pnselfic_salida", "");
        d.pulsa("guardar");
        elige("pnselfic_entrada", "roto.rtf");
        d.pulsa("abrir");
        EXPECT_EQ(msg_num_avisos(), 1u) << "the toolkit's warning is the only message";
        // The temporary beside a name this long cannot be made: the old file stays whole.
        elige("pnselfic_salida", largo);
        d.pulsa("guardar");
        EXPECT_EQ(msg_num_avisos(), 2u);
        EXPECT_EQ(estado(d), "0-0 texto");
    });
    EXPECT_EQ(lee_fichero(carpeta_rtf() / largo), "viejo");
    // The two files are roto.rtf and the long name: neither the cancelled save nor the failed one
    // leaves another behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_rtf()), fs::directory_iterator()), 2);
}

TEST_F(EditorFicheros, WithoutTheFolderTheChooserStartsInNone)
{
    // elige is of no use here, as it expects the chooser to start in carpeta_rtf().
    fichconf_set_raiz_u(nullptr);
    muestra(editor(), [this](Dialogo &d) {
        usuario.espera("pnselfic_entrada", [](Dialogo &s) {
            EXPECT_EQ(std::string(comp_getTexto(s.componente("carpeta"))), "");
            s.cancela();
        });
        d.pulsa("abrir");
    });
}

Documento_t *documento_del_host(const vemospy_bloque_t *bloque)
{
    // Parameter 0 is the editor's RTFText_t, from which just the selection is taken. The selection
    // string is freed here; the document is handed to the caller, and the preview has to destroy
    // it.
    auto *rtftext = static_cast<RTFText_t *>(vemospy_lee_puntero(bloque, 0));
    Documento_t *d = docuobj_creaDocumento("del host");
    char *seleccion = rtftext_getSeleccion(rtftext);
    docuobj_anadeObjetoTexto(d, seleccion, nullptr);
    vemostr_destruye(&seleccion);
    return d;
}

void *imprime_documento(const vemospy_bloque_t *bloque)
{
    return documento_del_host(bloque);
}

void *imprime_nada(const vemospy_bloque_t *)
{
    // Null makes the preview fall back to the text's own document, as if there were no callback.
    return nullptr;
}

VOBOOL imprime_otra_clase(const vemospy_bloque_t *)
{
    // Answers a VOBOOL where the other callbacks answer a pointer; the preview must not take it
    // for a document, but report it and show the text itself.
    return CIERTO;
}

TEST_F(EditorFicheros, ThePreviewShowsTheHostsDocumentOrTheTextItself)
{
    pon_valor("{\\rtf1 uno\\par dos}");
    // The fallback prints the whole text, both paragraphs, even though 1-3 is selected.
    const std::vector<std::string> PROPIO = {"documento \"Impresi\xC3\xB3n de texto\"\n", "texto_rtf \"uno\\ndos\"\n"};
    struct Caso {
        const char *nombre;
        Callback *funcion;
        std::vector<std::string> documento;  // describe's lines of the document shown
        std::vector<std::string> informes;
    };
    const Caso casos[] = {
        {"none", nullptr, PROPIO, {}},
        {"the host's", callback_nousar_crea(imprime_documento, vemospy_parametro(1, 8, 0)),
         {"documento \"del host\"\n", "texto \"no\"\n"}, {}},
        {"answering none", callback_nousar_crea(imprime_nada, vemospy_parametro(1, 8, 0)), PROPIO, {}},
        {"of another kind", callback_nousar_crea(imprime_otra_clase, vemospy_parametro(1, 8, 0)), PROPIO,
         {"a report of the callback library"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ULONG documentos = docuobj_num_vivos();
        // A non-const copy, since the destroy below takes the pointer's address. The callback
        // stays the test's and has to outlive the dialog.
        Callback *funcion = c.funcion;
        muestra(peditrtf_panel_editor_para_txtformat(&valor, 5, funcion, CIERTO, nullptr, nullptr), [&](Dialogo &d) {
            // In "uno\ndos" the range 1-3 is "no", which is what the host's document must hold.
            d.selecciona_texto("rtf/rtf", 1, 3);
            usuario.espera("pnlvdocu", [&c](Dialogo &v) {
                EXPECT_EQ(v.titulo(), "Impresión de texto");
                std::string todo = v.describe();
                for (const std::string &linea : c.documento)
                    EXPECT_NE(todo.find(linea), std::string::npos) << todo;
            });
            d.pulsa("print");
        });
        EXPECT_EQ(docuobj_num_vivos(), documentos) << "the previewed document is destroyed after";
        // Only the number of reports is compared; the text in the table just tells the reader
        // which one to expect.
        EXPECT_EQ(toma_informes().size(), c.informes.size());
        callback_nousar_destruye(&funcion);
    }
}

}  // namespace
}  // namespace orv2_pruebas
