// The panel sequence's records and the internal operations that the wizard panel and the
// launchers build on.
#pragma once

#include <orvanes2/pnsecpan.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct pnsecpan_t;

// The module's own names: the library's modules share one program, and each keeps its i_
// names in its own namespace.
namespace pnsecpan {

// What the item of a sequence is (`tipo_copia_item`).
constexpr ULONG i_SIN_ITEM = 0;
constexpr ULONG i_COPIA_ITEM = 1;

// Presentation kinds (`tipo_presentacion`), written by the consumer of the sequence.
constexpr ULONG i_ASISTENTE_CON_COLOR = 0;
constexpr ULONG i_ASISTENTE_SIN_COLOR = 1;
constexpr ULONG i_PANEL_PARA_ASISTENTE = 2;
constexpr ULONG i_ASISTENTE_SIN_CLICK_ETAPAS = 3;
constexpr ULONG i_SIMPLE = 4;
constexpr ULONG i_DIALOGO_POR_ETAPA = 5;

// What a stage shows as its title around the panel (`muestra_titulo_etapa_en_panel`).
constexpr ULONG i_TITULO_ETAPA_COMO_SECUENCIA = 0;
constexpr ULONG i_TITULO_ETAPA_NUNCA = 1;
constexpr ULONG i_TITULO_ETAPA_SIEMPRE = 2;

struct i_borra_callback {
    void operator()(Callback *callback) const { callback_nousar_destruye(&callback); }
};
struct i_borra_imagen {
    void operator()(struct Imagen_t *imagen) const { imagen_destruye(&imagen); }
};
struct i_borra_panel {
    void operator()(struct Panel_t *panel) const { pnpanel_destruye_panel(&panel); }
};
struct i_borra_lista_datos {
    void operator()(struct ebadtaso_t *lista) const { ebadtaso_destruye(&lista); }
};
using i_callback_t = std::unique_ptr<Callback, i_borra_callback>;
using i_imagen_t = std::unique_ptr<struct Imagen_t, i_borra_imagen>;
using i_panel_t = std::unique_ptr<struct Panel_t, i_borra_panel>;
using i_lista_datos_t = std::unique_ptr<struct ebadtaso_t, i_borra_lista_datos>;

// Takes over the object held at `p` (a null address holds nothing) and clears it.
template <typename T>
T *i_toma(T **p)
{
    if (p == nullptr)
        return nullptr;
    T *objeto = *p;
    *p = nullptr;
    return objeto;
}
inline i_callback_t i_toma_callback(Callback **callback)
{
    return i_callback_t(i_toma(callback));
}

// An own copy of a text, or none; reads as the platform's null-or-text pointer.
template <typename C>
class i_texto_t {
public:
    i_texto_t() = default;
    explicit i_texto_t(const C *texto)
    {
        if (texto != nullptr)
            texto_.emplace(texto);
    }
    operator const C *() const { return texto_ ? texto_->c_str() : nullptr; }
    void reset() { texto_.reset(); }

private:
    std::optional<std::basic_string<C>> texto_;
};
using i_texto8_t = i_texto_t<char>;
using i_textou_t = i_texto_t<WCHAR>;

struct i_definicion_panel_t;

// The constructor of a stage made by joining sequences: the second sequence's stage, built as
// that sequence would have built it (with the host's item itself when it edited one).
struct i_etapa_unida_t {
    i_definicion_panel_t *definicion_panel_anadir = nullptr;  // borrowed: associated data of the sequence
    ULONG tipo_copia_item = i_SIN_ITEM;                       // of the second sequence
    void **item_pp_anadir = nullptr;                          // borrowed: the second sequence's item_pp
};

// A stage: how it builds its panel and whether it is visible now.
struct i_definicion_panel_t {
    i_texto8_t nombre;   // own copy: identifier of its layer, button, option, dialog
    i_textou_t titulo;   // own copy, required
    i_textou_t tooltip;  // own copy or none
    i_imagen_t icono;    // taken over, or null
    uint16_t nivel_indentacion_arbol = 0;
    i_textou_t texto_linea_separacion_horizontal_superior;  // own copy or none
    VOBOOL con_linea_separacion_horizontal_superior = FALSO;
    ULONG muestra_titulo_etapa_en_panel = i_TITULO_ETAPA_COMO_SECUENCIA;
    VOBOOL con_actualizar_boton_siguiente_al_mostrar = FALSO;

    // Constructor slots, in the order tried; functions are the host's.
    pnsecpan_FPtr_panel_item func_panel_item = nullptr;
    pnsecpan_FPtr_panel_item_1dato func_panel_item_1dato = nullptr;
    pnsecpan_FPtr_panel_item_2dato func_panel_item_2dato = nullptr;
    i_callback_t callback_panel_item;     // owned; launched with the item
    i_callback_t callback_panel_item_pp;  // owned; launched with the address of the item copy
    i_callback_t callback_es_visible_item;  // owned
    pnsecpan_FPtr_panel_1dato func_panel_1dato = nullptr;
    pnsecpan_FPtr_panel_2dato func_panel_2dato = nullptr;
    pnsecpan_FPtr_panel_3dato func_panel_3dato = nullptr;
    pnsecpan_FPtr_panel_4dato func_panel_4dato = nullptr;
    void *dato1 = nullptr;  // borrowed data words
    void *dato2 = nullptr;
    void *dato3 = nullptr;
    void *dato4 = nullptr;
    i_callback_t callback_panel;  // owned
    std::optional<i_etapa_unida_t> etapa_unida;  // in place of callback_panel in a joined stage

    pnsecpan_FPtr_es_visible_1dato func_es_visible_panel_1dato = nullptr;
    pnsecpan_FPtr_es_visible_2dato func_es_visible_panel_2dato = nullptr;
    pnsecpan_FPtr_es_visible_3dato func_es_visible_panel_3dato = nullptr;
    pnsecpan_FPtr_es_visible_4dato func_es_visible_panel_4dato = nullptr;
    i_callback_t callback_es_visible_panel;       // owned
    i_callback_t callback_documento_ayuda_panel;  // owned; answers a new document, or null
    ULONG alineacion = 0;                         // stored as given (0 to 6 meaningful)
    // While a launch runs: the address of its copy of the item; null outside a launch.
    void **puntero_a_copia_del_item_para_edicion_pp = nullptr;  // borrowed
};
using i_etapa_t = std::unique_ptr<i_definicion_panel_t>;

// A receptor pair: one of the two callbacks, owned.
struct i_datos_receptor_t {
    i_callback_t callback_se_puede_finalizar;  // answers VOBOOL
    i_callback_t callback_aceptado;
};

}  // namespace pnsecpan

// The sequence.
struct pnsecpan_t {
    using i_textou_t = pnsecpan::i_textou_t;
    using i_texto8_t = pnsecpan::i_texto8_t;
    using i_panel_t = pnsecpan::i_panel_t;
    using i_imagen_t = pnsecpan::i_imagen_t;
    using i_callback_t = pnsecpan::i_callback_t;
    using i_lista_datos_t = pnsecpan::i_lista_datos_t;

    pnsecpan_t();
    ~pnsecpan_t();
    pnsecpan_t(const pnsecpan_t &) = delete;
    pnsecpan_t &operator=(const pnsecpan_t &) = delete;

    i_textou_t titulo;         // own copy or none: the dialog's title instead of the launcher's
    i_panel_t panel_logo;      // taken over, or null; a launcher takes it out for the full wizard
    std::vector<pnsecpan::i_etapa_t> definicion_paneles;  // the stages in order (stable addresses)
    i_imagen_t imagen_fondo;   // owned, or null
    ULONG tamanyo_dialogo = 0;
    ULONG tipo_presentacion = pnsecpan::i_ASISTENTE_CON_COLOR;  // written by the consumer
    VOBOOL mostrar_guion_asistente_arriba = FALSO;
    VOBOOL mostrar_guion_asistente_aunque_solo_haya_uno = FALSO;
    VOBOOL mostrar_titulos_etapa_en_paneles = FALSO;
    i_textou_t texto_linea_separacion_horizontal_superior_opc_siguiente_etapa;  // pending, own copy
    VOBOOL con_linea_separacion_horizontal_superior_siguiente_etapa = FALSO;    // pending

    ULONG tipo_copia_item = pnsecpan::i_SIN_ITEM;
    i_texto8_t tipo_item;  // own copy or none
    pnsecpan_FPtr_copia_item func_copia_item = nullptr;
    void **item_pp = nullptr;  // borrowed: the host's item pointer
    pnsecpan_FPtr_destruye_item func_destruye_item = nullptr;

    std::vector<pnsecpan::i_datos_receptor_t> receptores;  // in the order appended
    i_lista_datos_t datos_asociados;             // owned; destroyed last-in first-out
    i_callback_t callback_regenera_secuencia_paneles;  // owned, or null
    VOBOOL se_ha_regenerado_alguna_vez = FALSO;
    VOBOOL se_esta_regenerando_secuencia_paneles = FALSO;  // guard of the wizard's activation
    ULONG ancho_maximo_texto_guion = 40;
    uint16_t nivel_indentacion_arbol_actual = 0;
    VOBOOL es_necesario_regenerar_panel_comun = CIERTO;
    pnsecpan_FPtr_panel_1dato func_panel_comun = nullptr;
    void *dato_panel_comun = nullptr;  // destroyed with func_destruye_dato_panel_comun when it is set
    pnsecpan_FPtr_destruye_item func_destruye_dato_panel_comun = nullptr;
    i_callback_t callback_panel_comun;  // owned; used when func_panel_comun is null
    struct Dialogo_t *dlg_padre = nullptr;  // borrowed: recorded by the running launcher

    // While a launch runs: the address of its copy of the item; null outside a launch.
    void **copia_del_item_para_edicion_pp = nullptr;  // borrowed
};

namespace pnsecpan {

// ---- Stages ----

// The palette look in which panels of a kind are built, pushed for the guard's life: kind 0
// takes the theme's colours (look 1), the others look 0. An impossible kind is reported and
// taken as 0.
class i_aspecto_paleta_t {
public:
    explicit i_aspecto_paleta_t(ULONG tipo_presentacion);
    ~i_aspecto_paleta_t();
    i_aspecto_paleta_t(const i_aspecto_paleta_t &) = delete;
    i_aspecto_paleta_t &operator=(const i_aspecto_paleta_t &) = delete;
};

// A new panel for the stage (or null), built in the palette look of `tipo_presentacion`; the
// item is the one held at `copia_del_item_para_edicion_pp`.
struct Panel_t *i_crea_panel_de_definicion(const i_definicion_panel_t *definicion_panel,
                                           void **copia_del_item_para_edicion_pp, ULONG tipo_presentacion);
VOBOOL i_es_visible_panel(const i_definicion_panel_t *definicion_panel);
// Whether any stage has a visibility function or callback.
bool i_tiene_funciones_visibilidad(const pnsecpan_t *secuencia_paneles);

// ---- The common panel ----

bool i_tiene_panel_comun(const pnsecpan_t *secuencia_paneles);
// A new common panel from its maker, or null.
struct Panel_t *i_crea_panel_comun(const pnsecpan_t *secuencia_paneles);

// ---- The item edited on a copy ----

// Makes the launch's copy in `*copia_del_item_para_edicion_pp` and points every stage at it.
void i_crea_copia_item_para_edicion(pnsecpan_t *secuencia_paneles, void **copia_del_item_para_edicion_pp);
// Puts the copy in place of the host's item (accepted) or destroys it, then, when accepted,
// runs the accepted receptors.
void i_finaliza_edicion_item(pnsecpan_t *secuencia_paneles, void **copia_del_item_para_edicion_pp,
                             VOBOOL aceptado);

// ---- Receptors ----

// FALSO at the first can-finish callback that answers FALSO.
VOBOOL i_se_pueden_finalizar_receptores(pnsecpan_t *secuencia_paneles);
void i_ejecuta_receptores_aceptado(pnsecpan_t *secuencia_paneles);
// The may-finish check of a wizard panel: the receptors, with `dlg_padre` set to the dialog
// that shows `panel` while they run.
VOBOOL i_se_puede_finalizar_secuencia(struct Panel_t *panel, pnsecpan_t *secuencia_paneles);

// ---- Regeneration ----

// Rebuilds the stage list through the host's callback; `*regenerado` (may be null) says
// whether there was one.
void i_regenera_secuencia_paneles(pnsecpan_t *secuencia_paneles, VOBOOL *regenerado);

}  // namespace pnsecpan
