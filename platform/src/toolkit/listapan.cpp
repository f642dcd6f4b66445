// The line editor: a dynamic panel "listapan" showing the edit panel of a tabulated list's
// selected line, built again after each run of the list's selection receptors, with its accept
// and restore buttons in the caller's area and a callback that accepts like the button.
//
// listapan_nousar_crea_para_componente_con_1_extra()
//  | EditorLinea::reconstruye()          now, and from the list's last selection receptor
//  |  | constructor(list, datum)         the caller's builder
//  |  | panel_cambia_..._posponiendo...  the old content closed once nothing runs in it
//  | "acepta_linea"                      acepta_contenido(), then the refresh receptor
//  | "restaura_linea"                    reconstruye()
#define VO_ORIGEN "toolkit"

#include "listab_interna.h"

#include "eventos.h"
#include "listab_llamadas.h"

#include <plataforma/asercion.h>

#include <algorithm>
#include <unordered_map>

namespace tk {

namespace {

// Keeps a panel filled with content built for a list's selected line, and ties it to the list, two
// buttons and a callback by number instead of by pointer. Each editor enters this map under its
// number when made and leaves it when destroyed, so a receptor that outlives its editor looks it
// up and finds nothing. A selection or a restore builds the content again, while accepting passes
// the content's data on and, from the button, then runs the refresh receptor.
std::unordered_map<unsigned long long, EditorLinea *> &editores()
{
    static std::unordered_map<unsigned long long, EditorLinea *> mapa;
    return mapa;
}

// Numbers start at 1 and are not reused, so an old receptor cannot reach a newer editor by
// mistake.
unsigned long long siguiente_serie()
{
    static unsigned long long serie = 0;
    return ++serie;
}

}  // namespace

EditorLinea *editor_vivo(unsigned long long serie)
{
    // A destroyed editor can stay in the map until it is freed; `muerto` hides it from callers in
    // the meantime.
    auto it = editores().find(serie);
    return it != editores().end() && !it->second->muerto ? it->second : nullptr;
}

EditorLinea::EditorLinea(ListaTabulada_t *l, listapan_fn_panel_t c, void *d, struct ReceptorAccion_t *r,
                         Panel_t *i, bool b)
    : Panel_t("listapan", new Disposicion_t{TipoDisposicion::Dinamica}),
      serie(siguiente_serie()),
      lista(l),
      constructor(c),
      dato(d),
      refresco(r),
      interior(i),
      barra_fuera(b)
{
    // Entered both here and in the list: the map serves the receptors, the list's vector serves
    // the acceptance check and the list's destructor. Without a list only the map knows the
    // editor.
    editores()[serie] = this;
    if (lista != nullptr)
        lista->editores.push_back(serie);
}

EditorLinea::~EditorLinea()
{
    editores().erase(serie);
    // `lista` is null here when the list died first, because its destructor clears it.
    if (lista != nullptr)
        std::erase(lista->editores, serie);
}

void EditorLinea::reconstruye()
{
    if (lista == nullptr || muerto || constructor == nullptr)
        return;
    ++lista->registro.reconstrucciones;
    Panel_t *nuevo = llama(constructor, lista, dato);
    if (muerto) {
        // The new panel was not placed anywhere, so it is destroyed here.
        panel_destruye(&nuevo);
        return;
    }
    // A builder may return null for a line with nothing to edit; an empty panel then replaces the
    // old content, which would otherwise stay on show for the wrong line.
    if (nuevo == nullptr)
        nuevo = panel_crea_vacio();
    // The rebuild can be started from inside the old content, for instance by a component of it
    // that changes the list, so that content must outlast the call.
    panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(this, nuevo);
}

bool EditorLinea::acepta_contenido()
{
    // Nothing has been built when the list or the builder is missing, and an editor without
    // content does not hold up acceptance.
    if (hijos.empty())
        return true;
    return comp_seAceptaDatosComponente(hijos.front()) == CIERTO;
}

namespace {

EditorLinea *editor_del_bloque(const vemospy_bloque_t *bloque)
{
    return editor_vivo(vemospy_lee_u64(bloque, 0));
}

void rcp_seleccion(struct EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    if (EditorLinea *editor = editor_del_bloque(bloque))
        editor->reconstruye();
}

void rcp_acepta(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    EditorLinea *editor = editor_del_bloque(bloque);
    if (editor == nullptr)
        return;
    Despacho despacho(editor);
    // Refused data leave the content as it is and skip the refresh; so does an editor destroyed
    // while accepting.
    if (!editor->acepta_contenido() || editor->muerto)
        return;
    if (ReceptorAccion_t *r = editor->refresco.get(); r != nullptr && r->manejador != nullptr)
        r->manejador(evento, r->bloque.bloque);
}

// Building anew discards what was typed and not accepted, since the old content is closed without
// being accepted.
void rcp_restaura(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    if (EditorLinea *editor = editor_del_bloque(bloque))
        editor->reconstruye();
}

// The handed-out callback: the accept button's work without the refresh.
void callback_acepta(const vemospy_bloque_t *bloque)
{
    EditorLinea *editor = editor_del_bloque(bloque);
    // A missing editor is reported here, whereas the receptors pass over it silently.
    VO_ASSERT(editor != NULL);
    if (editor == nullptr)
        return;
    Despacho despacho(editor);
    editor->acepta_contenido();
}

Componente_t *boton(const char *nombre, const WCHAR *tooltip, rcpaccion_FPtr manejador, unsigned long long serie)
{
    Componente_t *b = boton_crea_u(nombre, u"", rcpaccion_creaConDato(manejador, vemospy_parametro(1, 8, serie)));
    comp_setToolTip_u(b, tooltip);
    return b;
}

}  // namespace

}  // namespace tk

extern "C" struct Panel_t *listapan_nousar_crea_para_componente_con_1_extra(
    struct Componente_t *comp_lista, listapan_fn_panel_t constructor, ULONG reservado, void *dato,
    struct ReceptorAccion_t *refresco, VOBOOL con_botones, VOBOOL barra_fuera, struct Panel_t *interior,
    const WCHAR *tooltip_acepta, const WCHAR *tooltip_restaura, Callback **callback)
{
    (void)reservado;
    ListaTabulada_t *lista = tk::como_listab(comp_lista);
    VO_ASSERT(lista != NULL);
    VO_ASSERT(constructor.funcion != NULL);
    VO_ASSERT_NO_NULL(callback);
    // The editor takes `refresco` over even when no buttons are made. With a null list it is still
    // created, but stays without content.
    auto *editor = new tk::EditorLinea(lista, constructor, dato, refresco, interior, barra_fuera != FALSO);
    if (lista != nullptr)
        comp_anadeReceptorSeleccion(lista, rcpitsel_creaConDato(0, tk::rcp_seleccion,
                                                                vemospy_parametro(1, 8, editor->serie)));
    // The buttons go into the caller's panel, not into the editor, so they survive each rebuild;
    // without that panel none are made.
    if (con_botones != FALSO && interior != nullptr) {
        panel_anade(interior, tk::boton("acepta_linea", tooltip_acepta, tk::rcp_acepta, editor->serie));
        panel_anade(interior, tk::boton("restaura_linea", tooltip_restaura, tk::rcp_restaura, editor->serie));
    }
    if (callback != nullptr)
        *callback = callback_nousar_crea(tk::callback_acepta, vemospy_parametro(1, 8, editor->serie));
    // The first content is built before returning, so the caller gets a filled panel without
    // waiting for a selection.
    editor->reconstruye();
    return editor;
}
