// The syntax editor and reader: their creation and binding, the text in and out, the edits they
// forward to the rich text, the cursor's line and column, and the find, replace, key and print
// hooks that call the caller's functions.
#define VO_ORIGEN "toolkit"

#include "editor_sintaxis.h"

#include "eventos.h"
#include "textos.h"

#include <plataforma/asercion.h>

namespace {

// Code F with Control alone: the editor's find key.
constexpr ULONG TECLA_F = 0x46;

// Reports a null editor with the caller's line and answers the pointer without its const, so the
// same check serves functions that take a const editor and those that do not.
EditSint_t *presente(const EditSint_t *editsint, int linea)
{
    if (editsint == nullptr)
        error_interno("(editsint) != NULL", VO_ORIGEN, linea, 0);
    return const_cast<EditSint_t *>(editsint);
}

// A macro, so that the line reported is that of the function using it.
#define PRESENTE(e) (presente((e), __LINE__) != nullptr)

// What code does to the text: the callback is told when something changed.
void tras_cambio(EditSint_t *editsint, bool cambiado)
{
    if (cambiado)
        editsint->notifica();
}

// Shared by the editor and the reader, which differ here only in solo_lectura. The returned
// component and the one stored in salida are the same object, and salida may be null when the
// caller does not need the typed pointer.
Componente_t *crea(const char *nombre, bool solo_lectura, const char *texto, ULONG filas, ULONG columnas,
                   const char *comentario, const void *comentario_2, const void *personal_1, const void *personal_2,
                   const acadorde_t *palabras_clave, const acadorde_t *tipos_usuario, struct EditSint_t **salida)
{
    auto *e = new EditSint_t(nombre, solo_lectura, filas, columnas);
    e->reglas.marcador = tk::de_8bit(comentario);
    e->reglas.palabras = palabras_clave;
    e->reglas.tipos = tipos_usuario;
    e->comentario_2 = comentario_2;
    e->personal[0] = personal_1;
    e->personal[1] = personal_2;
    // Loading the first text through pon_texto leaves out the explicit notification that
    // editsint_setTexto adds.
    e->pon_texto(texto);
    if (salida != nullptr)
        *salida = e;
    return e;
}

}  // namespace

EditSint_t::EditSint_t(const char *n, bool lectura, ULONG f, ULONG c)
    : RTFText_t(tk::Tipo::EditorSintaxis, n, true), solo_lectura(lectura)
{
    filas = f;
    columnas = c;
    // Plain text: what was copied from a rich text loses its looks here.
    pegar_con_formato = false;
}

void EditSint_t::pon_texto(const char *texto8)
{
    // One run holding the line breaks: the core splits it into its paragraphs.
    RTF_t valor;
    std::u16string texto16 = tk::de_8bit(texto8);
    // An empty text adds no run, so the value keeps its first paragraph without content. Every
    // character gets the default look, since this is plain text.
    if (!texto16.empty())
        valor.parrafos[0].tramos.push_back(tk::Tramo{std::move(texto16), tk::Aspecto{}});
    modelo.carga(valor);
}

// Called by acepta_datos when the tree is accepted. An editor without a bound variable has nothing
// to write.
void EditSint_t::escribe_vinculo()
{
    if (vinculo8 == nullptr)
        return;
    // The variable owns its text, so the former one is released before the pointer is replaced;
    // otherwise each acceptance would leak one.
    tk::libera_texto_host(vinculo8);
    *vinculo8 = tk::nuevo_texto_host(texto);
}

// The text is printed here because describe leaves it out for the edit kinds. An editor of 20 rows
// and 80 columns begins with " 20x80".
std::string EditSint_t::atributos_descritos() const
{
    std::string r = " " + std::to_string(filas) + "x" + std::to_string(columnas);
    if (solo_lectura)
        r += " solo_lectura";
    r += " texto=" + tk::entre_comillas(texto);
    r += " seleccion=" + std::to_string(modelo.inicio()) + "-" + std::to_string(modelo.fin());
    return r;
}

// Empty on purpose: the whole text is already among the attributes, and content lines would repeat
// it.
std::string EditSint_t::describe_contenido(int) const
{
    return {};
}

extern "C" {

// texto is the address of the host's variable: its value is the starting text, and accepting the
// dialog replaces it. A null address gives an empty editor that writes nothing back.
struct Componente_t *editsint_crea(const char *nombre, char **texto, ULONG filas, ULONG columnas,
                                   const char *comentario, const void *comentario_2, const void *personal_1,
                                   const void *personal_2, const acadorde_t *palabras_clave,
                                   const acadorde_t *tipos_usuario, struct EditSint_t **editsint)
{
    Componente_t *comp = crea(nombre, false, texto != nullptr ? *texto : nullptr, filas, columnas, comentario,
                              comentario_2, personal_1, personal_2, palabras_clave, tipos_usuario, editsint);
    // The cast holds because crea makes nothing but EditSint_t objects.
    static_cast<EditSint_t *>(comp)->vinculo8 = texto;
    return comp;
}

// Takes the text itself and not the address of a variable, and does not bind one.
struct Componente_t *editsint_crea_solo_lectura(const char *nombre, const char *texto, ULONG filas, ULONG columnas,
                                                const char *comentario, const void *comentario_2,
                                                const void *personal_1, const void *personal_2,
                                                const acadorde_t *palabras_clave, const acadorde_t *tipos_usuario,
                                                struct EditSint_t **editsint)
{
    return crea(nombre, true, texto, filas, columnas, comentario, comentario_2, personal_1, personal_2, palabras_clave,
                tipos_usuario, editsint);
}

struct Componente_t *editsint_getComp(struct EditSint_t *editsint)
{
    return PRESENTE(editsint) ? editsint : nullptr;
}

struct EditSint_t *editsint_getEditSint(struct Componente_t *comp)
{
    VO_ASSERT_NO_NULL(comp);
    EditSint_t *e = tk::editor_sintaxis(comp);
    // A null component has been reported above, so the second check is only for a component that
    // is not a syntax editor; the answer is then null.
    if (comp != nullptr)
        VO_ASSERT(e != nullptr);
    return e;
}

void editsint_setTexto(struct EditSint_t *editsint, const char *texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (!PRESENTE(editsint) || texto == nullptr)
        return;
    editsint->pon_texto(texto);
    // The new text is not compared with the old one, so setting the same text notifies as well.
    tras_cambio(editsint, true);
}

// Each call answers a newly made text of the host's kind, separate from the editor's own.
char *editsint_getTexto(const struct EditSint_t *editsint)
{
    return PRESENTE(editsint) ? tk::nuevo_texto_host(editsint->texto) : nullptr;
}

void editsint_deshacer(struct EditSint_t *editsint)
{
    if (PRESENTE(editsint))
        rtftext_deshacer(editsint);
}

void editsint_rehacer(struct EditSint_t *editsint)
{
    if (PRESENTE(editsint))
        rtftext_rehacer(editsint);
}

// Cutting changes the text, so a reader ignores it without a report. Pasting follows the same
// rule, while copying works in both.
void editsint_cortar(struct EditSint_t *editsint)
{
    if (PRESENTE(editsint) && !editsint->solo_lectura)
        rtftext_cortar(editsint);
}

void editsint_copiar(struct EditSint_t *editsint)
{
    if (PRESENTE(editsint))
        rtftext_copiar(editsint);
}

void editsint_pegar(struct EditSint_t *editsint)
{
    if (PRESENTE(editsint) && !editsint->solo_lectura)
        rtftext_pegar(editsint);
}

void editsint_obtieneDeshacerRehacer(const struct EditSint_t *editsint, VOBOOL *deshacer, VOBOOL *rehacer)
{
    if (PRESENTE(editsint)) {
        rtftext_obtieneDeshacerRehacer(editsint, deshacer, rehacer);
        return;
    }
    // With no editor both answers are still set, so the caller does not read uninitialised flags.
    // Either pointer may be null.
    if (deshacer != nullptr)
        *deshacer = FALSO;
    if (rehacer != nullptr)
        *rehacer = FALSO;
}

// The cursor is taken to be at the end of the selection. Without an editor both values are 0, and
// either output may be null.
void editsint_dame_posicion_cursor(const struct EditSint_t *editsint, ULONG *linea, ULONG *columna)
{
    ULONG l = 0;
    ULONG c = 0;
    if (PRESENTE(editsint))
        editsint->modelo.linea_y_columna(editsint->modelo.fin(), l, c);
    if (linea != nullptr)
        *linea = l;
    if (columna != nullptr)
        *columna = c;
}

void editsint_defineCallbackNotificaCambioSeleccion(struct EditSint_t *editsint, Callback *callback)
{
    // The rich text launches it with itself, which is the editor: one object, one address.
    if (PRESENTE(editsint))
        editsint->callback_cambio = callback;
}

// The search dialog belongs to the caller: its function receives the dialog that contains the
// editor and the editor itself.
void editsint_buscarTexto(struct EditSint_t *editsint, editsint_FPtr_dialogo funcion)
{
    VO_ASSERT_NO_NULL(funcion);
    if (PRESENTE(editsint) && funcion != nullptr)
        funcion(tk::dialogo_de(editsint), editsint);
}

// Unlike searching, replacing alters the text, so in a reader the function is not called.
void editsint_reemplazarTexto(struct EditSint_t *editsint, editsint_FPtr_dialogo funcion)
{
    VO_ASSERT_NO_NULL(funcion);
    if (PRESENTE(editsint) && funcion != nullptr && !editsint->solo_lectura)
        funcion(tk::dialogo_de(editsint), editsint);
}

void editsint_pulsadaTecla(struct EditSint_t *editsint, struct EventoTecla_t *evento, editsint_FPtr_dialogo buscar)
{
    VO_ASSERT_NO_NULL(evento);
    if (!PRESENTE(editsint) || evento == nullptr)
        return;
    // The modifiers must equal Control exactly: Control+F matches, but Control+Shift+F does not
    // and is left for others to handle.
    if (evttecla_getCode(evento) != TECLA_F || evttecla_getModificadores(evento) != TECLA_MOD_CONTROL)
        return;
    // Consumed before the search starts, so the key is already marked as handled while the
    // caller's function runs. It is consumed even when buscar is null, which editsint_buscarTexto
    // then reports.
    evttecla_consume(evento);
    editsint_buscarTexto(editsint, buscar);
}

void editsint_imprimirTexto(struct EditSint_t *editsint, const WCHAR *titulo, editsint_FPtr_imprime funcion)
{
    VO_ASSERT_NO_NULL(funcion);
    // The first argument is always null here, unlike in the find and replace hooks, so the
    // function must not count on receiving a dialog. The title is passed on unchecked and may be
    // null.
    if (PRESENTE(editsint) && funcion != nullptr)
        funcion(nullptr, titulo, editsint);
}

}  // extern "C"
