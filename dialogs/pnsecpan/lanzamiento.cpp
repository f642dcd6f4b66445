// The launch of a sequence as a wizard with a script of stages, or as its layers in one plain
// accept dialog, and the exported wizard launchers.
//
//  pnsecpan_lanza_como_asistente_u() ...   the kind and the wizard's options of each launcher
//  | i_lanza_secuencia_paneles()           consumes the sequence
//  |  | i_crea_copia_item_para_edicion()  the stages edit a copy of the host's item
//  |  | i_crea_panel_en_capas()           the layers, the first regeneration
//  |  | pndlgtip_lanza_asistente_completo_u()       kinds 0 to 3 with a script
//  |  | i_lanza_dialogo_simple()          the others: the layers in an accept dialog
//  |  | i_finaliza_edicion_item()         the copy in place of the item, or destroyed
//  |  | pnsecpan_destruye()
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "asistente.h"
#include "lanzadores.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/utunicode.h>

namespace pnsecpan {

namespace {

// The wizard's options of a launcher.
struct i_opciones_lanzamiento_t {
    VOBOOL aspecto_ficha = FALSO;
    // Reaches both the layered panel, where the script jump reads it, and the wizard, so both
    // follow the same policy when going back.
    VOBOOL comprueba_al_volver = FALSO;
    VOBOOL flag_asistente = FALSO;  // the wizard's option 1
    // Passed on to the wizard as it is; the plain dialog does not receive it.
    VOBOOL opcion3 = FALSO;
    VOBOOL escape_cancela = CIERTO;
    // The address is kept in the accept receptor, so the variable must live until the launcher
    // returns. Null means start at stage 0 and report nothing.
    ULONG *ind_etapa = nullptr;     // in: the initial stage; out: the stage accepted
    VOBOOL *es_ultima = nullptr;    // out: no visible stage after it
};

// Event 0 of the layered panel, when the dialog accepts: (control, ind_etapa, es_ultima).
void i_al_aceptar(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    // The offsets 0, 8 and 16 match the three 8-byte pointers packed in i_lanza_secuencia_paneles.
    auto *control = static_cast<pnsecpan_control_t *>(vemospy_lee_puntero(bloque, 0));
    auto *ind_etapa = static_cast<ULONG *>(vemospy_lee_puntero(bloque, 8));
    auto *es_ultima = static_cast<VOBOOL *>(vemospy_lee_puntero(bloque, 16));
    VO_ASSERT_NO_NULL(control);
    // With no active layer there is no stage to report, so both outputs keep the values the caller
    // gave them.
    if (control == nullptr || control->ind_capa_activa == VO_ULONG_NINGUNO)
        return;
    // Each output is optional on its own. The stage is reported from here because the launcher's
    // return value only says whether the dialog was accepted.
    if (ind_etapa != nullptr)
        *ind_etapa = control->ind_capa_activa;
    if (es_ultima != nullptr) {
        VO_ASSERT_NO_NULL(control->secuencia_paneles);
        // The last stage is judged by visibility, not by position. Of four stages, accepting at 1
        // gives CIERTO if 2 and 3 are hidden, and FALSO as soon as one of them is visible.
        if (control->secuencia_paneles != nullptr)
            *es_ultima = i_hay_etapa_visible_despues(control->secuencia_paneles, control->ind_capa_activa) ? FALSO : CIERTO;
    }
}

// Shows the layers without wizard buttons, logo or activation callback; the options of the wizard
// do not reach this dialog.
VOBOOL i_lanza_dialogo_simple(const char *nombre, struct Dialogo_t *dialogo_padre, const WCHAR *titulo,
                              const i_panel_en_capas_t &capas, struct Documento_t **ayuda)
{
    ULONG tipo = capas.redimensionable != FALSO ? TIPO_DLG_ACEPTAR_CANCELAR_REDIM : TIPO_DLG_ACEPTAR_CANCELAR;
    struct Panel_t *panel = capas.panel_capas;
    // The common panel shares a row with the layers when there is one. Otherwise the layers are
    // the dialog's whole content.
    if (capas.panel_dinamico_comun != nullptr)
        panel = pnpanel_crea_en_proporcion_horizontal("sin_guion_comun", capas.panel_capas, capas.panel_dinamico_comun,
                                                      0.3, 3);
    return pndlgtip_lanza_dialogo_aceptado_con_ayuda_u(nombre, dialogo_padre, titulo, panel, ayuda, tipo);
}

VOBOOL i_lanza_asistente(const char *nombre, struct Dialogo_t *dialogo_padre, const WCHAR *titulo,
                         pnsecpan_t *secuencia_paneles, const i_panel_en_capas_t &capas,
                         const i_opciones_lanzamiento_t &opciones, struct Documento_t **ayuda)
{
    // The logo is released from the sequence, not lent, so destroying the sequence after the
    // dialog does not touch it. Without a logo an empty panel takes its place, whereas the common
    // panel is passed as it comes, null included.
    struct Panel_t *panel_logo =
        secuencia_paneles->panel_logo != nullptr ? secuencia_paneles->panel_logo.release() : panel_crea_vacio();
    return pndlgtip_lanza_asistente_completo_u(nombre, dialogo_padre, titulo, capas.panel_capas, panel_logo,
                                               capas.panel_dinamico_comun, opciones.flag_asistente,
                                               opciones.comprueba_al_volver, opciones.opcion3, capas.callback_activa,
                                               ayuda, capas.redimensionable, opciones.escape_cancela);
}

// The common path of the exported launchers. It consumes the sequence and the help on each way
// out: a null sequence leaves only the help to destroy, one without stages is undone by hand, and
// the rest goes through a dialog and i_termina_lanzamiento.
VOBOOL i_lanza_secuencia_paneles(const char *nombre, const WCHAR *titulo, pnsecpan_t **secuencia_paneles,
                                 ULONG tipo_presentacion, const i_opciones_lanzamiento_t &opciones,
                                 struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre)
{
    pnsecpan_t *s = i_toma_secuencia(secuencia_paneles, ayuda);
    if (s == nullptr)
        return FALSO;
    // The kind must be in place before the layers are created, because the script's icons and its
    // jump rule read it from the sequence.
    s->tipo_presentacion = tipo_presentacion;
    s->dlg_padre = dialogo_padre;
    // A title set on the sequence wins over the launcher's. It may belong to the sequence, so it
    // can only be used until i_termina_lanzamiento destroys that.
    const WCHAR *titulo_dialogo = s->titulo != nullptr ? static_cast<const WCHAR *>(s->titulo) : titulo;
    // The layers receive the address of this variable, not just its value, so it has to stay in
    // this frame while the dialog runs.
    void *copia_del_item_para_edicion = nullptr;
    i_crea_copia_item_para_edicion(s, &copia_del_item_para_edicion);

    i_opciones_panel_en_capas_t opciones_capas;
    // The caller's variable is read once here as the starting stage; the accept receptor writes it
    // later.
    opciones_capas.ind_etapa_inicial = opciones.ind_etapa != nullptr ? *opciones.ind_etapa : 0;
    opciones_capas.aspecto_ficha = opciones.aspecto_ficha;
    // A single stage that never changes is not drawn as a card.
    if (s->callback_regenera_secuencia_paneles == nullptr && i_num_etapas(s) == 1)
        opciones_capas.aspecto_ficha = FALSO;
    opciones_capas.comprueba_al_volver = opciones.comprueba_al_volver;
    opciones_capas.con_panel_comun = true;
    i_panel_en_capas_t capas = i_crea_panel_en_capas(s, &copia_del_item_para_edicion, opciones_capas);

    // The check comes after creating the layers because their first regeneration may change the
    // number of stages. No dialog has taken the panels yet, so they are destroyed here together
    // with the help, and the edit ends as not accepted.
    if (i_sin_etapas(s)) {
        panel_destruye(&capas.panel_capas);
        panel_destruye(&capas.panel_dinamico_comun);
        i_destruye_ayuda(ayuda);
        return i_termina_lanzamiento(secuencia_paneles, &copia_del_item_para_edicion, FALSO);
    }
    // The receptor has to be attached before the dialog runs, since the launch calls below return
    // only when it has ended. Both output pointers may be null, which i_al_aceptar allows for.
    comp_anadeReceptorComp(panel_getComp(capas.panel_capas),
                           rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_al_aceptar,
                                               vemospy_parametro(3, 8, capas.control, 8, opciones.ind_etapa, 8,
                                                                 opciones.es_ultima)));
    VOBOOL aceptado;
    switch (s->tipo_presentacion) {
    case i_ASISTENTE_CON_COLOR:
    case i_ASISTENTE_SIN_COLOR:
    case i_PANEL_PARA_ASISTENTE:
    case i_ASISTENTE_SIN_CLICK_ETAPAS:
        // A wizard kind whose sequence shows no script falls back to the plain dialog, losing the
        // logo and the wizard's options but keeping the layers and the common panel.
        aceptado = i_con_guion(s) ? i_lanza_asistente(nombre, dialogo_padre, titulo_dialogo, s, capas, opciones, ayuda)
                                  : i_lanza_dialogo_simple(nombre, dialogo_padre, titulo_dialogo, capas, ayuda);
        break;
    case i_SIMPLE:
    case i_DIALOGO_POR_ETAPA:
        aceptado = i_lanza_dialogo_simple(nombre, dialogo_padre, titulo_dialogo, capas, ayuda);
        break;
    default:
        VO_DEFAULT_ERROR();
        // An unknown kind is reported and still shown in the plain dialog, so the panels and the
        // help are handed over as in the other cases.
        aceptado = i_lanza_dialogo_simple(nombre, dialogo_padre, titulo_dialogo, capas, ayuda);
        break;
    }
    // A regeneration during the run may have left no stage to accept.
    if (i_sin_etapas(s))
        aceptado = FALSO;
    // The dialog's answer decides the fate of the edited copy: it replaces the host's item on
    // CIERTO and is destroyed on FALSO.
    return i_termina_lanzamiento(secuencia_paneles, &copia_del_item_para_edicion, aceptado);
}

// Gathers the options shared by the launchers with a full set of wizard flags. The stage pointers
// stay null, so these wizards start at stage 0 and report no final stage.
i_opciones_lanzamiento_t i_opciones_asistente(uint16_t aspecto_ficha, uint16_t comprueba_al_volver,
                                              uint16_t flag_asistente, VOBOOL escape_cancela)
{
    i_opciones_lanzamiento_t opciones;
    // The flags arrive as 16-bit integers, and any non-zero value counts as true: 2 becomes CIERTO
    // just as 1 does, so later comparisons with CIERTO hold.
    opciones.aspecto_ficha = aspecto_ficha != 0 ? CIERTO : FALSO;
    opciones.comprueba_al_volver = comprueba_al_volver != 0 ? CIERTO : FALSO;
    opciones.flag_asistente = flag_asistente != 0 ? CIERTO : FALSO;
    opciones.opcion3 = CIERTO;
    opciones.escape_cancela = escape_cancela;
    return opciones;
}

// The 8-bit title as a wide copy for the length of a call.
class i_titulo_ancho_t {
public:
    // The converted string belongs to this object. The launchers create it as a temporary in the
    // argument list, and such a temporary lives until the full expression ends, so the title
    // remains valid for the whole run of the dialog.
    explicit i_titulo_ancho_t(const char *titulo) : titulo_(utunicode_ANSI_a_UNICODE(titulo)) {}
    ~i_titulo_ancho_t() { widestr_destruye_opcional(&titulo_); }
    // Copying is forbidden because two objects would hold the same string and both destructors
    // would free it.
    i_titulo_ancho_t(const i_titulo_ancho_t &) = delete;
    i_titulo_ancho_t &operator=(const i_titulo_ancho_t &) = delete;
    // The implicit conversion lets the object stand directly where a wide title is expected. The
    // pointer must not be kept beyond the object's life.
    operator const WCHAR *() const { return titulo_; }

private:
    WCHAR *titulo_;
};

}  // namespace

pnsecpan_t *i_toma_secuencia(pnsecpan_t **secuencia_paneles, struct Documento_t **ayuda)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // The inner pointer is only looked at when the outer one exists. The assertions report, while
    // the test below does the actual handling.
    if (secuencia_paneles != nullptr)
        VO_ASSERT_NO_NULL(*secuencia_paneles);
    if (secuencia_paneles == nullptr || *secuencia_paneles == nullptr) {
        // The caller has given the help away whatever happens, so it is released even though no
        // dialog will be shown.
        i_destruye_ayuda(ayuda);
        return nullptr;
    }
    // The host's pointer is left set for now; i_termina_lanzamiento needs the same address to
    // finish the edit and clear it.
    return *secuencia_paneles;
}

void i_destruye_ayuda(struct Documento_t **ayuda)
{
    // Accepts both a missing address and an address holding null, so callers need not check
    // whether the launch had any help.
    if (ayuda != nullptr && *ayuda != nullptr)
        docuobj_destruye(ayuda);
}

bool i_sin_etapas(const pnsecpan_t *secuencia_paneles)
{
    ULONG num_etapas = i_num_etapas(secuencia_paneles);
    // The assertion reports the empty sequence and the result lets the caller leave in order, so
    // each call on an empty sequence produces a report.
    VO_ASSERT(num_etapas > 0);
    return num_etapas == 0;
}

VOBOOL i_termina_lanzamiento(pnsecpan_t **secuencia_paneles, void **copia_del_item_para_edicion_pp, VOBOOL aceptado)
{
    // The edit must be finished first, as it still needs the sequence that the next line destroys.
    // The answer is passed through unchanged so that launchers can return this call directly.
    i_finaliza_edicion_item(*secuencia_paneles, copia_del_item_para_edicion_pp, aceptado);
    pnsecpan_destruye(secuencia_paneles);
    return aceptado;
}

}  // namespace pnsecpan

using namespace pnsecpan;

extern "C" {

// The coloured wizard, in which Escape cancels. Clicks on its script follow the reviewed order.
VOBOOL pnsecpan_lanza_como_asistente_u(const char *nombre, const WCHAR *titulo, struct pnsecpan_t **secuencia_paneles,
                                      uint16_t aspecto_ficha, uint16_t comprueba_al_volver, uint16_t flag_asistente,
                                      struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre)
{
    return i_lanza_secuencia_paneles(nombre, titulo, secuencia_paneles, i_ASISTENTE_CON_COLOR,
                                     i_opciones_asistente(aspecto_ficha, comprueba_al_volver, flag_asistente, CIERTO),
                                     ayuda, dialogo_padre);
}

// Only converts the title; everything else, including ownership of the sequence and the help, is
// as in the wide version.
VOBOOL pnsecpan_lanza_como_asistente(const char *nombre, const char *titulo, struct pnsecpan_t **secuencia_paneles,
                                    uint16_t aspecto_ficha, uint16_t comprueba_al_volver, uint16_t flag_asistente,
                                    struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre)
{
    return pnsecpan_lanza_como_asistente_u(nombre, i_titulo_ancho_t(titulo), secuencia_paneles, aspecto_ficha,
                                           comprueba_al_volver, flag_asistente, ayuda, dialogo_padre);
}

// Differs from the coloured launcher only in the kind stored in the sequence. The jump rule and
// the choice of icons treat both kinds alike.
VOBOOL pnsecpan_lanza_como_asistente_sin_color_u(const char *nombre, const WCHAR *titulo,
                                                struct pnsecpan_t **secuencia_paneles, uint16_t aspecto_ficha,
                                                uint16_t comprueba_al_volver, uint16_t flag_asistente,
                                                struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre)
{
    return i_lanza_secuencia_paneles(nombre, titulo, secuencia_paneles, i_ASISTENTE_SIN_COLOR,
                                     i_opciones_asistente(aspecto_ficha, comprueba_al_volver, flag_asistente, CIERTO),
                                     ayuda, dialogo_padre);
}

// With this kind the jump rule refuses every stage, so the script is for reading only and the user
// moves with the wizard's own buttons.
VOBOOL pnsecpan_lanza_como_asistente_sin_click_etapas_u(const char *nombre, const WCHAR *titulo,
                                                       struct pnsecpan_t **secuencia_paneles, uint16_t aspecto_ficha,
                                                       uint16_t comprueba_al_volver, uint16_t flag_asistente,
                                                       struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre)
{
    return i_lanza_secuencia_paneles(nombre, titulo, secuencia_paneles, i_ASISTENTE_SIN_CLICK_ETAPAS,
                                     i_opciones_asistente(aspecto_ficha, comprueba_al_volver, flag_asistente, CIERTO),
                                     ayuda, dialogo_padre);
}

// Uses the same kind as the launcher without colour; the one difference is that the wizard is told
// not to cancel on Escape.
VOBOOL pnsecpan_lanza_como_asistente_escape_no_cancela_sin_color_u(const char *nombre, const WCHAR *titulo,
                                                                  struct pnsecpan_t **secuencia_paneles,
                                                                  uint16_t aspecto_ficha, uint16_t comprueba_al_volver,
                                                                  uint16_t flag_asistente, struct Documento_t **ayuda,
                                                                  struct Dialogo_t *dialogo_padre)
{
    return i_lanza_secuencia_paneles(nombre, titulo, secuencia_paneles, i_ASISTENTE_SIN_COLOR,
                                     i_opciones_asistente(aspecto_ficha, comprueba_al_volver, flag_asistente, FALSO),
                                     ayuda, dialogo_padre);
}

// A coloured wizard with fixed options: no card look, option 1 off, and data checked when going
// back too, so invalid data holds the user on the stage in both directions.
VOBOOL pnsecpan_lanza_como_secuencia_de_paneles_u(const char *nombre, const WCHAR *titulo,
                                                 struct pnsecpan_t **secuencia_paneles, struct Documento_t **ayuda,
                                                 struct Dialogo_t *dialogo_padre)
{
    i_opciones_lanzamiento_t opciones;
    opciones.comprueba_al_volver = CIERTO;
    opciones.opcion3 = CIERTO;
    opciones.escape_cancela = CIERTO;
    return i_lanza_secuencia_paneles(nombre, titulo, secuencia_paneles, i_ASISTENTE_CON_COLOR, opciones, ayuda,
                                     dialogo_padre);
}

VOBOOL pnsecpan_lanza_como_secuencia_de_paneles(const char *nombre, const char *titulo,
                                               struct pnsecpan_t **secuencia_paneles, struct Documento_t **ayuda,
                                               struct Dialogo_t *dialogo_padre)
{
    return pnsecpan_lanza_como_secuencia_de_paneles_u(nombre, i_titulo_ancho_t(titulo), secuencia_paneles, ayuda,
                                                      dialogo_padre);
}

// The caller must set `*ind_etapa` before the call when it passes the pointer. With 2 there, the
// wizard is asked to start at stage 2; if the user accepts at stage 3, the variable ends as 3 and
// `*es_ultima` tells whether a visible stage followed.
VOBOOL pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento_u(
    const char *nombre, const WCHAR *titulo, struct pnsecpan_t **secuencia_paneles, struct Documento_t **ayuda,
    ULONG *ind_etapa, VOBOOL *es_ultima, struct Dialogo_t *dialogo_padre)
{
    i_opciones_lanzamiento_t opciones;
    opciones.comprueba_al_volver = CIERTO;
    // Together with Escape not cancelling, this is what sets this launcher's wizard apart from the
    // plain sequence of panels, besides the stage pointers.
    opciones.opcion3 = FALSO;
    opciones.escape_cancela = FALSO;
    opciones.ind_etapa = ind_etapa;
    opciones.es_ultima = es_ultima;
    return i_lanza_secuencia_paneles(nombre, titulo, secuencia_paneles, i_ASISTENTE_CON_COLOR, opciones, ayuda,
                                     dialogo_padre);
}

VOBOOL pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento(
    const char *nombre, const char *titulo, struct pnsecpan_t **secuencia_paneles, struct Documento_t **ayuda,
    ULONG *ind_etapa, VOBOOL *es_ultima, struct Dialogo_t *dialogo_padre)
{
    return pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento_u(
        nombre, i_titulo_ancho_t(titulo), secuencia_paneles, ayuda, ind_etapa, es_ultima, dialogo_padre);
}

// This kind goes to the plain dialog whether or not the sequence has a script. Of the options set
// here, only `comprueba_al_volver` has an effect, through the layered panel; the other two are
// read just by the wizard.
VOBOOL pnsecpan_lanza_simple_u(const char *nombre, const WCHAR *titulo, struct pnsecpan_t **secuencia_paneles,
                              struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre)
{
    i_opciones_lanzamiento_t opciones;
    opciones.comprueba_al_volver = CIERTO;
    opciones.opcion3 = FALSO;
    opciones.escape_cancela = CIERTO;
    return i_lanza_secuencia_paneles(nombre, titulo, secuencia_paneles, i_SIMPLE, opciones, ayuda, dialogo_padre);
}

VOBOOL pnsecpan_lanza_simple(const char *nombre, const char *titulo, struct pnsecpan_t **secuencia_paneles,
                            struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre)
{
    return pnsecpan_lanza_simple_u(nombre, i_titulo_ancho_t(titulo), secuencia_paneles, ayuda, dialogo_padre);
}

}  // extern "C"
