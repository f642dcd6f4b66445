// Filling a sequence: data and item stages, the separator and tree level that the next stage
// takes, and the settings of the last stage appended.
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "secuencia.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/utunicode.h>

using namespace pnsecpan;

namespace {

// The pending separator moves into the stage, which goes at the end at the current level.
void i_append_definicion_panel(pnsecpan_t *secuencia_paneles, i_etapa_t definicion_panel)
{
    pnsecpan_t *s = secuencia_paneles;
    // The level is fixed at this moment: later changes of indentation leave stages already added
    // as they are.
    definicion_panel->nivel_indentacion_arbol = s->nivel_indentacion_arbol_actual;
    definicion_panel->texto_linea_separacion_horizontal_superior =
        std::move(s->texto_linea_separacion_horizontal_superior_opc_siguiente_etapa);
    // The moved text is explicitly emptied, and the line flag is lowered below, so that one
    // separator serves one stage and is not repeated over the next.
    s->texto_linea_separacion_horizontal_superior_opc_siguiente_etapa.reset();
    definicion_panel->con_linea_separacion_horizontal_superior = s->con_linea_separacion_horizontal_superior_siguiente_etapa;
    s->con_linea_separacion_horizontal_superior_siguiente_etapa = FALSO;
    // A stage appended while a launch runs (by the regenerate callback) edits its copy too.
    definicion_panel->puntero_a_copia_del_item_para_edicion_pp = s->copia_del_item_para_edicion_pp;
    // The list owns the stage through a pointer, so growing the list does not move the stage
    // itself.
    s->definicion_paneles.push_back(std::move(definicion_panel));
}

// Sequence, name and title present: else reported, and the caller drops the stage with what
// it took.
bool i_se_puede_anadir_etapa(const pnsecpan_t *secuencia_paneles, const char *nombre, const WCHAR *titulo)
{
    // The sequence is checked first: when it is missing, that is the one thing reported.
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr)
        return false;
    VO_ASSERT_NO_NULL(nombre);
    VO_ASSERT_NO_NULL(titulo);
    return nombre != nullptr && titulo != nullptr;
}

// Runs before the arguments are validated, so it may be given a null name or title;
// i_se_puede_anadir_etapa then decides whether the stage is kept.
i_etapa_t i_crea_etapa(const char *nombre, const WCHAR *titulo, const WCHAR *tooltip, ULONG alineacion)
{
    auto definicion_panel = std::make_unique<i_definicion_panel_t>();
    definicion_panel->nombre = i_texto8_t(nombre);
    definicion_panel->titulo = i_textou_t(titulo);
    definicion_panel->tooltip = i_textou_t(tooltip);
    definicion_panel->alineacion = alineacion;
    return definicion_panel;
}

// The stage appended last, or null (reported) when there is none.
i_definicion_panel_t *i_ultima_etapa(pnsecpan_t *secuencia_paneles)
{
    // Shared by the setters that apply to the latest stage. They have to be called after appending
    // the stage they mean and before the next one.
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr)
        return nullptr;
    size_t num_etapas = secuencia_paneles->definicion_paneles.size();
    VO_ASSERT(num_etapas > 0);
    // Calling back() on an empty vector is undefined, so the size decides first.
    return num_etapas > 0 ? secuencia_paneles->definicion_paneles.back().get() : nullptr;
}

// Nothing is added to the list yet: text and flag wait for the next stage. A second call before
// that stage replaces both, so a line followed by a plain title leaves the title without a line.
void i_pon_separador(pnsecpan_t *secuencia_paneles, const WCHAR *titulo, VOBOOL con_linea)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr)
        return;
    secuencia_paneles->texto_linea_separacion_horizontal_superior_opc_siguiente_etapa = i_textou_t(titulo);
    secuencia_paneles->con_linea_separacion_horizontal_superior_siguiente_etapa = con_linea;
}

// The 8-bit twins: wide copies of an optional text, freed on return.
class i_texto_ancho_t {
public:
    // The wide text is allocated here and released by the destructor, so it is valid while the
    // object lives.
    explicit i_texto_ancho_t(const char *texto) : texto_(utunicode_ANSI_a_UNICODE(texto)) {}
    ~i_texto_ancho_t() { widestr_destruye_opcional(&texto_); }
    // Copying is forbidden because two objects would free the same text.
    i_texto_ancho_t(const i_texto_ancho_t &) = delete;
    i_texto_ancho_t &operator=(const i_texto_ancho_t &) = delete;
    // Lets the object be passed directly where a wide text is expected, without giving up
    // ownership.
    operator const WCHAR *() const { return texto_; }

private:
    WCHAR *texto_;
};

}  // namespace

extern "C" {

// Common entry for stages that work on the host's own data. The panel and the visibility can each
// be given as a function of one to four data or as a callback; they are stored here, and
// i_crea_panel_de_definicion and i_es_visible_panel use them later.
void pnsecpan_nousar_anade_panel_datos_u(
    struct pnsecpan_t *secuencia_paneles, const char *nombre, const WCHAR *titulo, const WCHAR *tooltip,
    struct Imagen_t *icono, int16_t solo_si_hay_panel, pnsecpan_FPtr_panel_1dato func_panel_1dato,
    pnsecpan_FPtr_panel_2dato func_panel_2dato, pnsecpan_FPtr_panel_3dato func_panel_3dato,
    pnsecpan_FPtr_panel_4dato func_panel_4dato, void *dato1, void *dato2, void *dato3, void *dato4,
    Callback **callback_panel, pnsecpan_FPtr_es_visible_1dato func_es_visible_panel_1dato,
    pnsecpan_FPtr_es_visible_2dato func_es_visible_panel_2dato,
    pnsecpan_FPtr_es_visible_3dato func_es_visible_panel_3dato,
    pnsecpan_FPtr_es_visible_4dato func_es_visible_panel_4dato, Callback **callback_es_visible_panel,
    ULONG alineacion)
{
    // The stage is built before validation so that it owns the icon and both callbacks from the
    // start. If it is refused, they are released with it and the caller has nothing to clean up.
    i_etapa_t definicion_panel = i_crea_etapa(nombre, titulo, tooltip, alineacion);
    definicion_panel->icono.reset(icono);
    definicion_panel->callback_panel = i_toma_callback(callback_panel);
    definicion_panel->callback_es_visible_panel = i_toma_callback(callback_es_visible_panel);
    // Must come before the sequence is used, since it is also the null check.
    if (!i_se_puede_anadir_etapa(secuencia_paneles, nombre, titulo))
        return;

    // A plain pointer for filling in the fields; the owner is still definicion_panel, which is
    // moved into the list at the end.
    i_definicion_panel_t *d = definicion_panel.get();
    d->func_panel_1dato = func_panel_1dato;
    d->func_panel_2dato = func_panel_2dato;
    d->func_panel_3dato = func_panel_3dato;
    d->func_panel_4dato = func_panel_4dato;
    // The data are kept as bare pointers, so what they point to has to stay valid while the stage
    // can still be built or asked whether it is visible.
    d->dato1 = dato1;
    d->dato2 = dato2;
    d->dato3 = dato3;
    d->dato4 = dato4;
    d->func_es_visible_panel_1dato = func_es_visible_panel_1dato;
    d->func_es_visible_panel_2dato = func_es_visible_panel_2dato;
    d->func_es_visible_panel_3dato = func_es_visible_panel_3dato;
    d->func_es_visible_panel_4dato = func_es_visible_panel_4dato;

    // The trial takes place just for the value 1; with any other value the stage is added without
    // running its constructor.
    if (solo_si_hay_panel == 1) {
        // The constructor runs once now and may leave the stage out by answering null.
        struct Panel_t *panel = i_crea_panel_de_definicion(d, nullptr, i_DIALOGO_POR_ETAPA);
        // Leaving here drops the stage with its icon and callbacks. A pending separator is not
        // consumed, so it passes to the next stage that is really added.
        if (pnpanel_hay_panel(&panel) == FALSO)
            return;
        // The trial panel served just to answer the question. The stage builds a new one when it
        // is shown, so the constructor has to bear being run more than once.
        pnpanel_destruye_panel(&panel);
    }
    i_append_definicion_panel(secuencia_paneles, std::move(definicion_panel));
}

void pnsecpan_nousar_anade_panel_datos(
    struct pnsecpan_t *secuencia_paneles, const char *nombre, const char *titulo, const char *tooltip,
    struct Imagen_t *icono, int16_t solo_si_hay_panel, pnsecpan_FPtr_panel_1dato func_panel_1dato,
    pnsecpan_FPtr_panel_2dato func_panel_2dato, pnsecpan_FPtr_panel_3dato func_panel_3dato,
    pnsecpan_FPtr_panel_4dato func_panel_4dato, void *dato1, void *dato2, void *dato3, void *dato4,
    Callback **callback_panel, pnsecpan_FPtr_es_visible_1dato func_es_visible_panel_1dato,
    pnsecpan_FPtr_es_visible_2dato func_es_visible_panel_2dato,
    pnsecpan_FPtr_es_visible_3dato func_es_visible_panel_3dato,
    pnsecpan_FPtr_es_visible_4dato func_es_visible_panel_4dato, Callback **callback_es_visible_panel,
    ULONG alineacion)
{
    // Both wide texts last until the end of this function, and so through the call below. The name
    // is passed on in 8 bits, as the wide variant expects it.
    i_texto_ancho_t titulo_u(titulo), tooltip_u(tooltip);
    pnsecpan_nousar_anade_panel_datos_u(secuencia_paneles, nombre, titulo_u, tooltip_u, icono, solo_si_hay_panel,
                                        func_panel_1dato, func_panel_2dato, func_panel_3dato, func_panel_4dato,
                                        dato1, dato2, dato3, dato4, callback_panel, func_es_visible_panel_1dato,
                                        func_es_visible_panel_2dato, func_es_visible_panel_3dato,
                                        func_es_visible_panel_4dato, callback_es_visible_panel, alineacion);
}

// Adds a stage that edits the sequence's item. Its constructors work on the launch's copy, which
// they reach through the pointer given to the stage, so no item is passed here.
void pnsecpan_nousar_anade_panel_item_u(
    struct pnsecpan_t *secuencia_paneles, const char *nombre, const WCHAR *titulo, const WCHAR *tooltip,
    struct Imagen_t *icono, pnsecpan_FPtr_panel_item func_panel_item,
    pnsecpan_FPtr_panel_item_1dato func_panel_item_1dato, pnsecpan_FPtr_panel_item_2dato func_panel_item_2dato,
    Callback **callback_panel_item, Callback **callback_panel_item_pp, Callback **callback_es_visible_item,
    void *dato1, void *dato2, ULONG alineacion, const char *tipo_item)
{
    // Icon and callbacks are taken over before the checks, as in the data variant, so a refused
    // stage frees them.
    i_etapa_t definicion_panel = i_crea_etapa(nombre, titulo, tooltip, alineacion);
    definicion_panel->icono.reset(icono);
    definicion_panel->callback_panel_item = i_toma_callback(callback_panel_item);
    definicion_panel->callback_panel_item_pp = i_toma_callback(callback_panel_item_pp);
    definicion_panel->callback_es_visible_item = i_toma_callback(callback_es_visible_item);
    if (!i_se_puede_anadir_etapa(secuencia_paneles, nombre, titulo))
        return;
    // Both assertions read the sequence, so they follow the null check. The sequence must have
    // been created with an item, and of the same type name: the constructors receive an untyped
    // pointer and could not notice a mismatch.
    VO_ASSERT(secuencia_paneles->tipo_copia_item != i_SIN_ITEM);
    VO_ASSERT(cad_cadenas_iguales(secuencia_paneles->tipo_item, tipo_item) == CIERTO);

    // Unlike data stages there is no trial run: the item's copy may not exist until the launch.
    i_definicion_panel_t *d = definicion_panel.get();
    d->func_panel_item = func_panel_item;
    d->func_panel_item_1dato = func_panel_item_1dato;
    d->func_panel_item_2dato = func_panel_item_2dato;
    d->dato1 = dato1;
    d->dato2 = dato2;
    i_append_definicion_panel(secuencia_paneles, std::move(definicion_panel));
}

void pnsecpan_nousar_anade_panel_item(
    struct pnsecpan_t *secuencia_paneles, const char *nombre, const char *titulo, const char *tooltip,
    struct Imagen_t *icono, pnsecpan_FPtr_panel_item func_panel_item,
    pnsecpan_FPtr_panel_item_1dato func_panel_item_1dato, pnsecpan_FPtr_panel_item_2dato func_panel_item_2dato,
    Callback **callback_panel_item, Callback **callback_panel_item_pp, Callback **callback_es_visible_item,
    void *dato1, void *dato2, ULONG alineacion, const char *tipo_item)
{
    // Converts title and tooltip for the duration of the call; the item type and the name stay in
    // 8 bits.
    i_texto_ancho_t titulo_u(titulo), tooltip_u(tooltip);
    pnsecpan_nousar_anade_panel_item_u(secuencia_paneles, nombre, titulo_u, tooltip_u, icono, func_panel_item,
                                       func_panel_item_1dato, func_panel_item_2dato, callback_panel_item,
                                       callback_panel_item_pp, callback_es_visible_item, dato1, dato2, alineacion,
                                       tipo_item);
}

void pnsecpan_append_linea_separacion_horizontal(struct pnsecpan_t *secuencia_paneles)
{
    // No text, just the line. It also discards a title left pending by an earlier call.
    i_pon_separador(secuencia_paneles, nullptr, CIERTO);
}

void pnsecpan_append_titulo_separacion_horizontal_u(struct pnsecpan_t *secuencia_paneles, const WCHAR *titulo)
{
    // Text without a line. It clears a line asked for earlier and not yet used by a stage.
    i_pon_separador(secuencia_paneles, titulo, FALSO);
}

void pnsecpan_append_titulo_separacion_horizontal(struct pnsecpan_t *secuencia_paneles, const char *titulo)
{
    // The wide text lives until the return, after the wide variant has stored it as pending.
    i_texto_ancho_t titulo_u(titulo);
    pnsecpan_append_titulo_separacion_horizontal_u(secuencia_paneles, titulo_u);
}

void pnsecpan_append_titulo_con_linea_separacion_horizontal_u(struct pnsecpan_t *secuencia_paneles,
                                                             const WCHAR *titulo)
{
    // Asks for text and line in a single call, since two separate calls would leave the effect of
    // the last one.
    i_pon_separador(secuencia_paneles, titulo, CIERTO);
}

void pnsecpan_append_titulo_con_linea_separacion_horizontal(struct pnsecpan_t *secuencia_paneles,
                                                           const char *titulo)
{
    i_texto_ancho_t titulo_u(titulo);
    pnsecpan_append_titulo_con_linea_separacion_horizontal_u(secuencia_paneles, titulo_u);
}

// Opens a tree level for the stages appended from now on. Begin, A, begin, B, end, C gives A level
// 1, B level 2 and C level 1.
void pnsecpan_inicio_indentacion_arbol(struct pnsecpan_t *secuencia_paneles)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles != nullptr)
        ++secuencia_paneles->nivel_indentacion_arbol_actual;
}

// Closes the level opened by the latest pnsecpan_inicio_indentacion_arbol. An unmatched call is
// reported and leaves the level at 0.
void pnsecpan_fin_indentacion_arbol(struct pnsecpan_t *secuencia_paneles)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr)
        return;
    VO_ASSERT(secuencia_paneles->nivel_indentacion_arbol_actual > 0);
    // Below 0 the level would wrap round to 65535.
    if (secuencia_paneles->nivel_indentacion_arbol_actual > 0)
        --secuencia_paneles->nivel_indentacion_arbol_actual;
}

void pnsecpan_set_callback_documento_ayuda_etapa(struct pnsecpan_t *secuencia_paneles, Callback **callback)
{
    // Taken over first, so that the callback is released on return if there is no stage to receive
    // it.
    i_callback_t ayuda = i_toma_callback(callback);
    i_definicion_panel_t *definicion_panel = i_ultima_etapa(secuencia_paneles);
    if (definicion_panel == nullptr)
        return;
    // A stage is expected to get its help once. The assignment below replaces any callback it
    // already had.
    VO_ASSERT(definicion_panel->callback_documento_ayuda_panel == NULL);
    definicion_panel->callback_documento_ayuda_panel = std::move(ayuda);
}

void pnsecpan_set_muestra_titulo_etapa_en_panel(struct pnsecpan_t *secuencia_paneles, VOBOOL muestra)
{
    // Turns the yes or no into one of two explicit modes, always or never. A stage for which this
    // is not called keeps the mode it was created with.
    if (i_definicion_panel_t *definicion_panel = i_ultima_etapa(secuencia_paneles))
        definicion_panel->muestra_titulo_etapa_en_panel = muestra != 0 ? i_TITULO_ETAPA_SIEMPRE : i_TITULO_ETAPA_NUNCA;
}

// Switches the setting on for the stage appended last. It takes no value, so this call cannot
// switch it off again, and with no stage it changes nothing.
void pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(struct pnsecpan_t *secuencia_paneles)
{
    if (i_definicion_panel_t *definicion_panel = i_ultima_etapa(secuencia_paneles))
        definicion_panel->con_actualizar_boton_siguiente_al_mostrar = CIERTO;
}

}  // extern "C"
