// The sequence itself: creating and destroying it, the settings of its look, its common panel,
// its regenerate callback and the queries.
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "secuencia.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/utunicode.h>

using namespace pnsecpan;

// The associated data list is the one member that needs an object from the start; the rest take
// their initial values from the declaration.
pnsecpan_t::pnsecpan_t() : datos_asociados(ebadtaso_crea()) {}

// In this order: title, logo, background, stages, type name, pending separator, receptors,
// associated data, the two callbacks, then the common panel's datum.
pnsecpan_t::~pnsecpan_t()
{
    // The order is spelled out because the implicit one, the reverse of the declarations, would
    // destroy datos_asociados before definicion_paneles. A joined stage borrows a definition kept
    // in that list, so the stages have to go first.
    titulo.reset();
    panel_logo.reset();
    imagen_fondo.reset();
    definicion_paneles.clear();
    tipo_item.reset();
    texto_linea_separacion_horizontal_superior_opc_siguiente_etapa.reset();
    receptores.clear();
    datos_asociados.reset();
    callback_regenera_secuencia_paneles.reset();
    callback_panel_comun.reset();
    // Runs last, once the callback that might use the datum is gone. Without a destroy function
    // the datum remains the host's.
    if (func_destruye_dato_panel_comun != nullptr)
        func_destruye_dato_panel_comun(&dato_panel_comun);
}

namespace {

// Reads the host's variable each time it is launched, so a later change of the variable changes
// the answer. A null address is reported and counts as visible.
VOBOOL i_responde_visible(const vemospy_bloque_t *bloque)
{
    auto *visible = static_cast<const VOBOOL *>(vemospy_lee_puntero(bloque, 0));
    VO_ASSERT_NO_NULL(visible);
    return visible != nullptr ? *visible : CIERTO;
}

}  // namespace

extern "C" {

struct pnsecpan_t *pnsecpan_crea_vacio(void)
{
    // The item kind stays i_SIN_ITEM, so this sequence edits no item.
    return new pnsecpan_t;
}

struct pnsecpan_t *pnsecpan_nousar_crea_con_dato_pp(void **item_pp, pnsecpan_FPtr_copia_item func_copia_item,
                                                  pnsecpan_FPtr_destruye_item func_destruye_item,
                                                  const char *tipo_item)
{
    auto *secuencia_paneles = new pnsecpan_t;
    secuencia_paneles->tipo_copia_item = i_COPIA_ITEM;
    // The address of the host's pointer is kept, not the item, and nothing is copied at this
    // point. That pointer must therefore outlive the sequence's use of it. Just the type name is
    // stored as an own copy.
    secuencia_paneles->item_pp = item_pp;
    secuencia_paneles->func_copia_item = func_copia_item;
    secuencia_paneles->func_destruye_item = func_destruye_item;
    secuencia_paneles->tipo_item = i_texto8_t(tipo_item);
    return secuencia_paneles;
}

void pnsecpan_destruye(struct pnsecpan_t **secuencia_paneles)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr)
        return;
    VO_ASSERT_NO_NULL(*secuencia_paneles);
    // The caller's pointer is cleared after the delete, so it does not dangle. A pointer that is
    // already null is reported, and deleting it has no effect.
    delete *secuencia_paneles;
    *secuencia_paneles = nullptr;
}

void pnsecpan_set_titulo_secuencia_paneles_u(struct pnsecpan_t *secuencia_paneles, const WCHAR *titulo)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr)
        return;
    // The title is meant to be set once. A null text is accepted and leaves the sequence without
    // title.
    VO_ASSERT(secuencia_paneles->titulo == NULL);
    secuencia_paneles->titulo = i_textou_t(titulo);
}

void pnsecpan_set_titulo_secuencia_paneles(struct pnsecpan_t *secuencia_paneles, const char *titulo)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo);
    pnsecpan_set_titulo_secuencia_paneles_u(secuencia_paneles, titulo_u);
    // The wide version keeps its own copy, so the converted text is temporary and is released
    // here, also when the sequence was null.
    widestr_destruye_opcional(&titulo_u);
}

void pnsecpan_set_panel_logo_secuencia_paneles(struct pnsecpan_t *secuencia_paneles, struct Panel_t *panel)
{
    // The panel is taken over before the sequence is checked. If the sequence is null, the early
    // return destroys the panel instead of leaking it.
    i_panel_t logo(panel);
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr)
        return;
    VO_ASSERT(secuencia_paneles->panel_logo == NULL);
    secuencia_paneles->panel_logo = std::move(logo);
}

void pnsecpan_set_imagen_fondo_secuencia_paneles(struct pnsecpan_t *secuencia_paneles, struct Imagen_t *imagen)
{
    i_imagen_t fondo(imagen);
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // A second picture is allowed, unlike a second logo: the move destroys the previous one. With
    // a null sequence the picture dies on return.
    if (secuencia_paneles != nullptr)
        secuencia_paneles->imagen_fondo = std::move(fondo);
}

void pnsecpan_set_atributo_tamanyo_dialogo(struct pnsecpan_t *secuencia_paneles, ULONG tamanyo)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // Stored without a range check. The wizard's placeholder treats 1 as almost maximised and any
    // other value as maximised.
    if (secuencia_paneles != nullptr)
        secuencia_paneles->tamanyo_dialogo = tamanyo;
}

void pnsecpan_set_atributo_ancho_maximo_texto_guion(struct pnsecpan_t *secuencia_paneles, ULONG ancho)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // Replaces the initial width of 40.
    if (secuencia_paneles != nullptr)
        secuencia_paneles->ancho_maximo_texto_guion = ancho;
}

void pnsecpan_set_atributo_mostrar_guion_asistente_arriba(struct pnsecpan_t *secuencia_paneles)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // The flag starts as FALSO and this call can just turn it on; there is no argument to turn it
    // off again.
    if (secuencia_paneles != nullptr)
        secuencia_paneles->mostrar_guion_asistente_arriba = CIERTO;
}

void pnsecpan_set_atributo_mostrar_guion_asistente_aunque_solo_haya_uno(struct pnsecpan_t *secuencia_paneles)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles != nullptr)
        secuencia_paneles->mostrar_guion_asistente_aunque_solo_haya_uno = CIERTO;
}

void pnsecpan_set_atributo_mostrar_titulos_etapa_en_paneles(struct pnsecpan_t *secuencia_paneles)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // Affects the stages left at i_TITULO_ETAPA_COMO_SECUENCIA; those with their own "never" or
    // "always" ignore it.
    if (secuencia_paneles != nullptr)
        secuencia_paneles->mostrar_titulos_etapa_en_paneles = CIERTO;
}

void pnsecpan_set_es_necesario_regenerar_panel_comun(struct pnsecpan_t *secuencia_paneles, VOBOOL es_necesario)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // The flag starts as CIERTO, so the call is needed to pass FALSO.
    if (secuencia_paneles != nullptr)
        secuencia_paneles->es_necesario_regenerar_panel_comun = es_necesario;
}

void pnsecpan_nousar_anade_panel_comun_datos_u(struct pnsecpan_t *secuencia_paneles,
                                              pnsecpan_FPtr_panel_1dato func_panel, void *dato,
                                              pnsecpan_FPtr_destruye_item func_destruye_dato, Callback **callback)
{
    // Taken over first, which clears the host's pointer, so the callback is released on every
    // path, including the one with a null sequence.
    i_callback_t callback_panel = i_toma_callback(callback);
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr) {
        // The datum was handed over to die with the sequence: it dies now.
        if (func_destruye_dato != nullptr)
            func_destruye_dato(&dato);
        return;
    }
    pnsecpan_t *s = secuencia_paneles;
    // All four fields must be empty: an earlier call that left just a datum or a destroy function
    // also counts as a previous common panel.
    bool sin_panel_comun_anterior = s->func_panel_comun == nullptr && s->callback_panel_comun == nullptr &&
                                    s->func_destruye_dato_panel_comun == nullptr && s->dato_panel_comun == nullptr;
    VO_ASSERT(sin_panel_comun_anterior);
    // The old datum is destroyed with its own function before both are overwritten; afterwards its
    // address would be lost. The old callback is released by the move below.
    if (s->func_destruye_dato_panel_comun != nullptr)
        s->func_destruye_dato_panel_comun(&s->dato_panel_comun);
    s->func_panel_comun = func_panel;
    s->dato_panel_comun = dato;
    s->func_destruye_dato_panel_comun = func_destruye_dato;
    s->callback_panel_comun = std::move(callback_panel);
}

void pnsecpan_set_callback_regenera_secuencia_paneles(struct pnsecpan_t *secuencia_paneles, Callback **callback)
{
    // As with the other callbacks, ownership passes before the check, so a null sequence still
    // releases it.
    i_callback_t regenera = i_toma_callback(callback);
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr)
        return;
    VO_ASSERT(secuencia_paneles->callback_regenera_secuencia_paneles == NULL);
    secuencia_paneles->callback_regenera_secuencia_paneles = std::move(regenera);
}

VOBOOL pnsecpan_se_ha_regenerado_alguna_vez_secuencia_paneles(const struct pnsecpan_t *secuencia_paneles)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    return secuencia_paneles != nullptr ? secuencia_paneles->se_ha_regenerado_alguna_vez : FALSO;
}

struct Dialogo_t *pnsecpan_get_dlg_padre(const struct pnsecpan_t *secuencia_paneles)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // The dialog is borrowed: the caller must not destroy it. It is null until a launcher has
    // recorded one.
    return secuencia_paneles != nullptr ? secuencia_paneles->dlg_padre : nullptr;
}

Callback *pnsecpan_crea_callback_vobool_visible_p(VOBOOL *visible)
{
    VO_ASSERT_NO_NULL(visible);
    // Packs the address, not the value, as one 8-byte parameter at offset 0, where
    // i_responde_visible reads it. The variable must live as long as the callback can be launched.
    return callback_nousar_crea(i_responde_visible, vemospy_parametro(1, 8, visible));
}

}  // extern "C"

namespace pnsecpan {

bool i_tiene_panel_comun(const pnsecpan_t *secuencia_paneles)
{
    return secuencia_paneles->func_panel_comun != nullptr || secuencia_paneles->callback_panel_comun != nullptr;
}

struct Panel_t *i_crea_panel_comun(const pnsecpan_t *secuencia_paneles)
{
    // The function has priority and receives the stored datum. If a callback was given as well, it
    // is not launched; it serves when there is no function, and it is launched without the datum.
    if (secuencia_paneles->func_panel_comun != nullptr)
        return secuencia_paneles->func_panel_comun(secuencia_paneles->dato_panel_comun);
    if (secuencia_paneles->callback_panel_comun != nullptr)
        return static_cast<struct Panel_t *>(callback_nousar_lanza_puntero(secuencia_paneles->callback_panel_comun.get()));
    return nullptr;
}

}  // namespace pnsecpan
