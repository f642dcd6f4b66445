// The syntax editor and reader: binding, read-only refusals, text in and out, cursor lines and
// columns, the change callback, the find, key and print hooks, and the highlighting.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <functional>

using orv2_testing::Dialogo;
using orv2_testing::toma;

namespace {

// Holds the text an editor is bound to, and builds editors and readers with the optional arguments
// left null; the tests that need those arguments create the component themselves.
class EditorSintaxis : public orv2_testing::EntornoLimpio {
protected:
    // Frees a text left by the test before the base fixture finishes, so it does not remain
    // allocated at that point.
    void TearDown() override
    {
        if (texto != nullptr)
            vemostr_destruye(&texto);
        EntornoLimpio::TearDown();
    }
    // Shows `comp` alone in the dialog "editor"; answers whether it was accepted.
    bool muestra(Componente_t *comp, std::function<void(Dialogo &)> guion)
    {
        // The border layout and the centre position are what make the component's description
        // contain "en=centro".
        Panel_t *panel = panel_creaConDisposicion("panel", dispborde_creaDisposicionEnBordes());
        panel_anadeEnBorde(panel, comp, DISPBORDE_CENTRO);
        // Registered before the launch, which blocks until the script has closed the dialog.
        usuario.espera("editor", std::move(guion));
        bool aceptado = dlgokcan_lanza_u("editor", nullptr, u"Editor", panel, CIERTO, CIERTO) == CIERTO;
        EXPECT_TRUE(usuario.comprueba_fin());
        return aceptado;
    }
    // Takes the text by value, as a reader has nothing to write back. With no comment marker and
    // no word sets, nothing is highlighted.
    Componente_t *lector(const char *t, EditSint_t **e = nullptr)
    {
        return editsint_crea_solo_lectura("lector", t, 24, 70, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, e);
    }
    // Takes the address of the text pointer, because acceptance replaces the string it points to.
    Componente_t *editor(char **t, EditSint_t **e = nullptr)
    {
        return editsint_crea("editor", t, 24, 70, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, e);
    }

    char *texto = nullptr;  // the host's
};

// A find or print function that records its calls.
struct Llamada {
    // Set by the find function; the print function leaves it null and fills the next two fields
    // instead.
    Dialogo_t *padre;
    const void *reservado;
    const WCHAR *titulo;
    RTFText_t *rtftext;
};
// Global because the hooks are plain functions with no parameter for test data; a test clears it
// before it counts calls.
std::vector<Llamada> llamadas;
void busca(Dialogo_t *padre, RTFText_t *rtftext)
{
    llamadas.push_back({padre, nullptr, nullptr, rtftext});
}
void imprime(void *reservado, const WCHAR *titulo, RTFText_t *rtftext)
{
    llamadas.push_back({nullptr, reservado, titulo, rtftext});
}

int avisos_cambio = 0;
void cuenta_cambio(const vemospy_bloque_t *bloque)
{
    // The callback is created with a null pointer in this slot, so finding a value here shows that
    // the editor filled it in before notifying.
    EXPECT_NE(vemospy_lee_puntero(bloque, 0), nullptr);
    ++avisos_cambio;
}

// Runs the same typing twice, once accepted and once cancelled, and then covers a null address and
// a null text.
TEST_F(EditorSintaxis, TheHostsTextIsWrittenOnlyOnAcceptance)
{
    for (bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar ? "accepted" : "cancelled");
        // A fresh allocated copy for each round, since the accepted round replaces it and the end
        // of the loop frees it.
        texto = cad_copia_cadena("viejo");
        EXPECT_EQ(muestra(editor(&texto), [&](Dialogo &d) {
                      EXPECT_EQ(d.describe().substr(d.describe().find("    editor_sintaxis")),
                                "    editor_sintaxis \"editor\" en=centro 24x70 texto=\"viejo\" seleccion=0-0\n");
                      // Position 5 is the end of "viejo", so the typing is appended and nothing is
                      // overwritten.
                      d.selecciona_texto("editor", 5, 5);
                      d.teclea("editor", "\r\nnuevo");
                      aceptar ? d.acepta() : d.cancela();
                  }),
                  aceptar);
        // The memory service reports the old text if it is not freed, or freed twice.
        EXPECT_STREQ(texto, aceptar ? "viejo\r\nnuevo" : "viejo");
        // Leaves the pointer null, which the null text case below relies on and which keeps
        // TearDown from freeing it again.
        vemostr_destruye(&texto);
    }
    // A null address: unbound and empty; a null text: empty, and written on acceptance.
    muestra(editor(nullptr), [](Dialogo &d) {
        d.teclea("editor", "x");
        d.acepta();
    });
    muestra(editor(&texto), [](Dialogo &d) {
        EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(d.componente("editor"))), "");
        d.teclea("editor", "\xC3\xB1");  // ñ, one byte of Windows-1252
        d.acepta();
    });
    // The two UTF-8 bytes typed are stored as the single byte 0xF1, so the host receives
    // Windows-1252.
    EXPECT_STREQ(texto, "\xF1");
}

// Mixes permitted and refused operations on one text and then checks that it is still "uno dos".
TEST_F(EditorSintaxis, AReaderSelectsCopiesAndFindsButNeverChanges)
{
    EditSint_t *e = nullptr;
    muestra(lector("uno dos", &e), [&](Dialogo &d) {
        Componente_t *comp = d.componente("lector");
        EXPECT_NE(d.describe().find("editor_sintaxis \"lector\" en=centro 24x70 solo_lectura texto=\"uno dos\""),
                  std::string::npos);
        EXPECT_EQ(tkusuario_teclea(comp, u"x"), TKUSUARIO_SOLO_LECTURA);
        d.selecciona_texto("lector", 0, 3);
        editsint_copiar(e);
        // With "uno" selected, cutting must not remove it; pasting over "dos" below must not
        // replace it either.
        editsint_cortar(e);
        d.selecciona_texto("lector", 4, 7);
        editsint_pegar(e);
        llamadas.clear();
        // On a reader the replace request is dropped before its function is called, so the record
        // stays empty.
        editsint_reemplazarTexto(e, busca);
        EXPECT_TRUE(llamadas.empty());
        editsint_buscarTexto(e, busca);
        ASSERT_EQ(llamadas.size(), 1u);
        EXPECT_EQ(llamadas[0].padre, d.dialogo());
        EXPECT_EQ(rtftext_getComp(llamadas[0].rtftext), comp) << "the editor is its own rich text";
        EXPECT_EQ(toma(editsint_getTexto(e)), "uno dos");
        // Both start as CIERTO, so a FALSO result must have been written by the call and is not
        // just the initial value.
        VOBOOL deshacer = CIERTO, rehacer = CIERTO;
        editsint_obtieneDeshacerRehacer(e, &deshacer, &rehacer);
        EXPECT_EQ(deshacer, FALSO);
        // The copy reached the clipboard: an editor pastes it.
        EditSint_t *otro = nullptr;
        Componente_t *c2 = editor(nullptr, &otro);
        editsint_pegar(otro);
        EXPECT_EQ(toma(editsint_getTexto(otro)), "uno");
        // The second editor was never added to a panel, so no dialog destroys it.
        comp_destruye(&c2);
        d.cancela();
    });
}

// The first part checks that line ends and bytes are not normalised, the second that replacing the
// text leaves nothing to undo.
TEST_F(EditorSintaxis, TextRoundTripsByteForByteAndSetTextClearsTheHistory)
{
    EditSint_t *e = nullptr;
    texto = cad_copia_cadena("");
    Componente_t *comp = editor(&texto, &e);
    // Includes a lone CR, a CR at the very end, bytes above 0x7F, among them 0x81, which
    // Windows-1252 leaves undefined, and the empty text.
    for (const char *t : {"a\r\nb", "a\rb", "fin\r", "\x80\x81\xFF\n\n", ""}) {
        SCOPED_TRACE(t);
        editsint_setTexto(e, t);
        EXPECT_EQ(toma(editsint_getTexto(e)), t);
    }
    editsint_setTexto(e, "ab");
    // Inserts through the rich text interface, which counts as an edit; without it there would be
    // no history for the next setTexto to clear.
    rtftext_insertarTextoEnPosicionCursor(rtftext_getRTFText(comp), "x");
    VOBOOL deshacer = FALSO, rehacer = FALSO;
    editsint_obtieneDeshacerRehacer(e, &deshacer, &rehacer);
    EXPECT_EQ(deshacer, CIERTO);
    editsint_setTexto(e, "cd");
    editsint_obtieneDeshacerRehacer(e, &deshacer, &rehacer);
    EXPECT_EQ(deshacer, FALSO);
    // Start from 9 so that the zero must come from the call; the sum is zero when both ends are.
    ULONG inicio = 9, fin = 9;
    rtftext_getPosicionSeleccion(rtftext_getRTFText(comp), &inicio, &fin);
    EXPECT_EQ(inicio + fin, 0u) << "the cursor at 0";
    comp_destruye(&comp);
}

TEST_F(EditorSintaxis, TheCursorIsTheSelectionEndInLinesAndColumnsCountingCR)
{
    EditSint_t *e = nullptr;
    Componente_t *comp = lector("ab\r\ncde\n\nxyz", &e);
    struct Caso {
        ULONG inicio, fin, linea, columna;
    } casos[] = {{0, 0, 0, 0}, {0, 2, 0, 2}, {0, 3, 0, 3}, {1, 4, 1, 0}, {6, 7, 1, 3}, {8, 8, 2, 0}, {12, 12, 3, 3},
                 {0, 99, 3, 3}};
    for (const Caso &c : casos) {
        rtftext_setSeleccion(rtftext_getRTFText(comp), c.inicio, c.fin);
        // Impossible values for this text, so an output that was not written makes the comparison
        // fail.
        ULONG linea = 99, columna = 99;
        editsint_dame_posicion_cursor(e, &linea, &columna);
        EXPECT_EQ(linea, c.linea) << c.inicio << "-" << c.fin;
        EXPECT_EQ(columna, c.columna) << c.inicio << "-" << c.fin;
    }
    comp_destruye(&comp);
}

// Notices are counted as a running total, so an extra one at any step also breaks the checks after
// it.
TEST_F(EditorSintaxis, TheCallbackHearsEachChangeOnceAndTheHooksCallTheirFunctions)
{
    EditSint_t *e = nullptr;
    Callback *cb = callback_nousar_crea(cuenta_cambio, vemospy_parametro(1, 8, nullptr));
    avisos_cambio = 0;
    llamadas.clear();
    muestra(editor(nullptr, &e), [&](Dialogo &d) {
        editsint_defineCallbackNotificaCambioSeleccion(e, cb);
        // Three characters typed in one go give one notice, not three.
        d.teclea("editor", "abc");
        EXPECT_EQ(avisos_cambio, 1);
        d.selecciona_texto("editor", 0, 1);
        EXPECT_EQ(avisos_cambio, 2);
        // Replacing the text from code notifies as well, as typing and selecting do.
        editsint_setTexto(e, "otro");
        EXPECT_EQ(avisos_cambio, 3);
        // Control+F asks the find function once and is consumed; other keys are left alone.
        comp_anadeReceptorTecla(d.componente("editor"),
                                rcptecla_creaConDato(0, [](EventoTecla_t *evento, const vemospy_bloque_t *bloque) {
                                    editsint_pulsadaTecla(static_cast<EditSint_t *>(vemospy_lee_puntero(bloque, 0)),
                                                          evento, busca);
                                }, 0, vemospy_parametro(1, 8, e)));
        d.tecla("editor", 0x46, TECLA_MOD_CONTROL);
        // Neither F without Control nor Control with the next key may reach the find function, so
        // the record still holds one call afterwards.
        d.tecla("editor", 0x46);
        d.tecla("editor", 0x47, TECLA_MOD_CONTROL);
        ASSERT_EQ(llamadas.size(), 1u);
        EXPECT_EQ(llamadas[0].padre, d.dialogo());
        // The addresses are compared as plain pointers because the editor is passed to the hook
        // under the rich text type.
        EXPECT_EQ(static_cast<void *>(llamadas[0].rtftext), static_cast<void *>(e));
        editsint_imprimirTexto(e, u"T\xEDtulo", imprime);
        ASSERT_EQ(llamadas.size(), 2u);
        EXPECT_EQ(llamadas[1].reservado, nullptr);
        EXPECT_EQ(orv2_testing::utf8(llamadas[1].titulo), "Título");
        EXPECT_EQ(static_cast<void *>(llamadas[1].rtftext), static_cast<void *>(e));
        d.cancela();
    });
    // The callback stays with the caller: it is destroyed here, after the dialog and its editor
    // have gone.
    callback_nousar_destruye(&cb);
}

// Each expected string lists the marked pieces from left to right; text outside the sets and
// comments is left out of it.
TEST_F(EditorSintaxis, WordsTypesAndCommentsAreClassifiedInTextOrder)
{
    acadorde_t *palabras = acadorde_crea(CIERTO);
    acadorde_t *tipos = acadorde_crea(CIERTO);
    for (const char *p : {"int", "include", "return"})
        acadorde_inserta(palabras, p);
    for (const char *t : {"MiTipo", "x1"})
        acadorde_inserta(tipos, t);
    struct Caso {
        // A comment hides the words in it and stops at the line end, so the "int" on the next line
        // counts again. Matching is by whole word and case: "1x", "_x1" and "Int" do not match.
        // With a null marker, "//" is ordinary text.
        const char *texto;
        const char *marcador;
        const char *resaltado;
    } casos[] = {
        {"int MiTipo; // c", "//", "palabra:int tipo:MiTipo comentario:\"// c\""},
        {"#include <a.h>\nreturn", "//", "palabra:include palabra:return"},
        {"int x; // return MiTipo\nint", "//", "palabra:int comentario:\"// return MiTipo\" palabra:int"},
        {"x1 1x _x1 Int", "//", "tipo:x1"},
        {"a # b # c", "#", "comentario:\"# b # c\""},
        {"int // no marker", nullptr, "palabra:int"},
        {"\xF1int int\xF1", "//", "palabra:int palabra:int"},  // a letter outside ASCII ends a word
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // All the cases share the same two sets; each component is destroyed before the next one,
        // and the sets are released after the last.
        Componente_t *comp = editsint_crea_solo_lectura("lector", c.texto, 24, 70, c.marcador, nullptr, nullptr,
                                                        nullptr, palabras, tipos, nullptr);
        EXPECT_EQ(orv2_testing::resaltado(comp), c.resaltado);
        comp_destruye(&comp);
    }
    // No sets: nothing is a word.
    Componente_t *comp = lector("int MiTipo");
    EXPECT_EQ(orv2_testing::resaltado(comp), "");
    comp_destruye(&comp);
    acadorde_destruye(&palabras);
    acadorde_destruye(&tipos);
}

}  // namespace
