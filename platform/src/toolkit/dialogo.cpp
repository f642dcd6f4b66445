// Dialogs: creation, settings and queries.
#define VO_ORIGEN "toolkit"

#include "acciones.h"
#include "comprobaciones.h"
#include "datos.h"
#include "dialogo_interno.h"
#include "eventos.h"
#include "modal.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

namespace {

// Number of dialogs made so far. It only grows, so the first dialog gets serie 1 and a number is
// not reused after its dialog is destroyed.
unsigned long long g_series = 0;

}  // namespace

// A null id is stored as an empty string, since a std::string cannot be built from a null pointer.
// Registering here means every way of creating a dialog makes it known to esta_vivo.
Dialogo_t::Dialogo_t(tk::Clase c, const char *i, Dialogo_t *p, std::u16string t)
    : Componente_t(tk::Tipo::Dialogo, i), clase(c), serie(++g_series), id(i != nullptr ? i : ""),
      titulo(std::move(t)), padre_dlg(p)
{
    tk::registra(this);
}

// The dialog owns its icon and frees it here. Leaving the registry pairs with the constructor's
// registra; without it the address would still be taken for a living dialog.
Dialogo_t::~Dialogo_t()
{
    imagen_destruye(&icono);
    tk::olvida(this);
}

// Answers the first child that is a panel, or null when there is none. dialogo_setPanel depends on
// this to find the panel it replaces.
Panel_t *Dialogo_t::panel() const
{
    for (Componente_t *h : hijos)
        if (h->tipo == tk::Tipo::Panel)
            return static_cast<Panel_t *>(h);
    return nullptr;
}

namespace tk {

// These names appear in the text that describe produces, so renaming one alters that output. There
// is no default label, which lets compilers warn about a class left out; "?" covers values outside
// the enumeration.
const char *nombre_clase(Clase clase)
{
    switch (clase) {
    case Clase::OkCancelar: return "aceptar_cancelar";
    case Clase::SinBotonesAspaAcepta: return "sin_botones_aspa_acepta";
    case Clase::SinBotonesAspaCancela: return "sin_botones_aspa_cancela";
    case Clase::TresBotones: return "tres_botones";
    case Clase::LineaMensaje: return "aceptar_con_linea_mensaje";
    case Clase::Opciones: return "opciones";
    case Clase::Programa: return "programa";
    case Clase::Asistente: return "asistente";
    case Clase::Modeless: return "modeless";
    case Clase::Pregunta: return "pregunta";
    case Clase::Aviso: return "aviso";
    case Clase::Ficticio: return "ficticio";
    case Clase::MenuContextual: return "menu_contextual";
    }
    return "?";
}

// The button has the dialog as parent but goes into botones, not among the children, so code that
// walks the tree through hijos does not meet it. The order of the calls is kept, and some callers
// count on the first one being OK. numero carries the answer of a Respuesta button.
Componente_t *anade_boton(Dialogo_t *dialogo, const char *nombre, std::u16string texto, Rol rol, ULONG numero)
{
    auto *b = new Boton(nombre, std::move(texto), rol, numero);
    b->padre = dialogo;
    dialogo->botones.push_back(b);
    return b;
}

Dialogo_t *crea_dialogo(Clase clase, const char *id, Dialogo_t *padre, const WCHAR *titulo, Panel_t *panel,
                        VOBOOL redimensionable)
{
    VO_ASSERT_NO_NULL(id);
    VO_ASSERT_NO_NULL(titulo);
    auto *d = new Dialogo_t(clase, id, padre, de_wide(titulo));
    d->redimensionable = redimensionable != FALSO;
    // From here the panel belongs to the dialog; a null one leaves the dialog without a panel,
    // which can be given later with dialogo_setPanel.
    if (panel != nullptr)
        engancha(d, panel);
    return d;
}

Dialogo_t *crea_aceptar_cancelar(Clase clase, const char *id, Dialogo_t *padre, const WCHAR *titulo, Panel_t *panel,
                                 VOBOOL redimensionable)
{
    Dialogo_t *d = crea_dialogo(clase, id, padre, titulo, panel, redimensionable);
    anade_boton(d, "aceptar", u"Aceptar", Rol::Aceptar);
    anade_boton(d, "cancelar", u"Cancelar", Rol::Cancelar);
    return d;
}

}  // namespace tk

namespace {

// A macro so that __LINE__ is the line of the function using it, not of a shared helper. It yields
// the dialog, or null when there was none, and callers test that before going on.
#define PRESENTE(dialogo) tk::presente((dialogo), "(dialogo) != NULL", __LINE__)

const WCHAR *texto_boton(const struct dlginfobu_t *boton)
{
    // A button made without text gets an empty one, since a std::u16string cannot be built from
    // null.
    const WCHAR *texto = dlginfobu_texto(boton);
    return texto != nullptr ? texto : u"";
}

}  // namespace

extern "C" {

// Aceptar is added first and unconditionally; dlgokcan_crea_con_titulo_boton_aceptar_u relies on
// that position to rename it.
struct Dialogo_t *dlgokcan_crea_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                  struct Panel_t *panel, VOBOOL con_cancelar, VOBOOL redimensionable)
{
    Dialogo_t *d = tk::crea_dialogo(tk::Clase::OkCancelar, id, padre, titulo, panel, redimensionable);
    tk::anade_boton(d, "aceptar", u"Aceptar", tk::Rol::Aceptar);
    if (con_cancelar != FALSO)
        tk::anade_boton(d, "cancelar", u"Cancelar", tk::Rol::Cancelar);
    return d;
}

struct Dialogo_t *dlgokcan_crea_con_titulo_boton_aceptar_u(const char *id, struct Dialogo_t *padre,
                                                           const WCHAR *titulo, const WCHAR *titulo_boton_aceptar,
                                                           struct Panel_t *panel, VOBOOL con_cancelar,
                                                           VOBOOL redimensionable)
{
    Dialogo_t *d = dlgokcan_crea_u(id, padre, titulo, panel, con_cancelar, redimensionable);
    VO_ASSERT_NO_NULL(titulo_boton_aceptar);
    // front() is the Aceptar button because dlgokcan_crea_u adds it before Cancelar. A null title
    // is reported and leaves the usual text.
    if (titulo_boton_aceptar != nullptr)
        d->botones.front()->texto = titulo_boton_aceptar;
    return d;
}

struct Dialogo_t *dlgokcan_creaSinBotonesAspaAcepta_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                                      struct Panel_t *panel, VOBOOL redimensionable)
{
    Dialogo_t *d = tk::crea_dialogo(tk::Clase::SinBotonesAspaAcepta, id, padre, titulo, panel, redimensionable);
    // dialogo_procesaCierre reads this flag: with it, closing the window accepts the data; without
    // it, closing cancels.
    d->aspa_acepta = true;
    return d;
}

struct Dialogo_t *dlgokcan_creaSinBotonesAspaCancela_u(const char *id, struct Dialogo_t *padre,
                                                       const WCHAR *titulo, struct Panel_t *panel,
                                                       VOBOOL redimensionable)
{
    return tk::crea_dialogo(tk::Clase::SinBotonesAspaCancela, id, padre, titulo, panel, redimensionable);
}

struct Dialogo_t *dlgokcan_crea3BotonesConAyuda_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                                  struct Panel_t *panel, const struct dlginfobu_t *boton1,
                                                  const struct dlginfobu_t *boton2,
                                                  const struct dlginfobu_t *boton3,
                                                  const struct dlginfobu_t *boton_ayuda,
                                                  const struct dlginfobu_t *boton_cancelar,
                                                  ULONG boton_por_defecto)
{
    VO_ASSERT_NO_NULL(boton1);
    VO_ASSERT(boton_por_defecto <= 3);
    Dialogo_t *d = tk::crea_dialogo(tk::Clase::TresBotones, id, padre, titulo, panel, FALSO);
    const struct dlginfobu_t *respuestas[3] = {boton1, boton2, boton3};
    const char *nombres[3] = {"boton1", "boton2", "boton3"};
    // Each answer number comes from the argument's position, not from how many buttons exist. With
    // boton2 null, the dialog has two answers, numbered 1 and 3.
    for (ULONG i = 0; i < 3; ++i)
        if (respuestas[i] != nullptr)
            tk::anade_boton(d, nombres[i], texto_boton(respuestas[i]), tk::Rol::Respuesta, i + 1);
    if (boton_ayuda != nullptr)
        tk::anade_boton(d, "ayuda", texto_boton(boton_ayuda), tk::Rol::Ayuda);
    if (boton_cancelar != nullptr)
        tk::anade_boton(d, "cancelar", texto_boton(boton_cancelar), tk::Rol::Cancelar);
    // Zero means no choice was made and falls to the first button: 0 becomes 1, while 2 stays 2.
    d->boton_defecto = boton_por_defecto == 0 ? 1 : boton_por_defecto;
    return d;
}

// Closes an open dialog with the given answer without running the may-finish checks. An answer of
// 0 also skips writing the data back, so the host's variables keep their values.
void dlgokcan_finalizar(struct Dialogo_t *dialogo, ULONG respuesta)
{
    if (PRESENTE(dialogo) == nullptr)
        return;
    // The registry is asked first because estado may only be read from a dialog that is still
    // alive.
    bool abierto = tk::esta_vivo(dialogo) && dialogo->estado == tk::Estado::Abierto;
    VO_ASSERT(abierto);
    if (!abierto)
        return;
    tk::Despacho despacho(dialogo);
    if (respuesta != 0)
        tk::acepta_datos(dialogo);
    // The receptors run by acepta_datos can close the dialog themselves, so the state is read
    // again to avoid closing it twice.
    if (dialogo->estado == tk::Estado::Abierto)
        tk::cierra(dialogo, respuesta);
}

// Leaves the caller's pointer null, so a repeated call with the same variable returns at the first
// test.
void dialogo_destruye(struct Dialogo_t **dialogo)
{
    if (dialogo == nullptr || *dialogo == nullptr)
        return;
    // A handler or a script may have destroyed it during its run already: the registry of the
    // dialogs alive is asked by address, without reading the dialog.
    if (tk::esta_vivo(*dialogo))
        tk::destruye(*dialogo);
    *dialogo = nullptr;
}

void dialogo_setEscapeCancela(struct Dialogo_t *dialogo, VOBOOL escape_cancela)
{
    if (PRESENTE(dialogo) != nullptr)
        dialogo->escape_cancela = escape_cancela != FALSO;
}

void dialogo_setRedimensionable(struct Dialogo_t *dialogo, VOBOOL redimensionable)
{
    if (PRESENTE(dialogo) != nullptr)
        dialogo->redimensionable = redimensionable != FALSO;
}

void dialogo_setTitulo_u(struct Dialogo_t *dialogo, const WCHAR *titulo)
{
    if (PRESENTE(dialogo) != nullptr)
        dialogo->titulo = tk::de_wide(titulo);
}

// Takes the image over in every case: with no dialog to hold it, it is destroyed here, and
// otherwise it replaces the former icon, which is freed.
void dialogo_setIcono(struct Dialogo_t *dialogo, struct Imagen_t *imagen)
{
    if (PRESENTE(dialogo) == nullptr) {
        imagen_destruye(&imagen);
        return;
    }
    imagen_destruye(&dialogo->icono);
    dialogo->icono = imagen;
}

void dialogo_setBarraTituloFina(struct Dialogo_t *dialogo)
{
    if (PRESENTE(dialogo) != nullptr)
        dialogo->barra_fina = true;
}

// As with the icon, a panel handed to a null dialog is destroyed, because the caller has already
// given it up.
void dialogo_setPanel(struct Dialogo_t *dialogo, struct Panel_t *panel)
{
    if (PRESENTE(dialogo) == nullptr) {
        panel_destruye(&panel);
        return;
    }
    if (panel == nullptr || panel->padre != nullptr) {
        // The condition is already known to be false here; it is repeated so that the report
        // carries its text. The dialog keeps the panel it had.
        VO_ASSERT(panel != NULL && panel->padre == NULL);
        return;
    }
    // The old panel goes before the new one is attached, because panel() answers the first it
    // finds and would otherwise still pick the old one.
    if (Panel_t *viejo = dialogo->panel())
        tk::destruye(viejo);
    tk::engancha(dialogo, panel);
    // A dialog that is already open has to show the newly attached components now.
    if (dialogo->estado == tk::Estado::Abierto)
        tk::muestra_nuevos(panel);
}

void dialogo_anadeReceptorVentana(struct Dialogo_t *dialogo, struct ReceptorVentana_t *receptor)
{
    // Owned from the first line, so the receptor is freed on leaving when there is no dialog to
    // add it to.
    std::unique_ptr<ReceptorVentana_t> propio(receptor);
    VO_ASSERT_NO_NULL(receptor);
    if (PRESENTE(dialogo) != nullptr && receptor != nullptr)
        dialogo->rcp_ventana.push_back(std::move(propio));
}

// The title is 8-bit here, unlike the other creators. The dialog starts without panel or buttons,
// and the modeless flag is what dialogo_abrir asserts.
struct Dialogo_t *dialogo_creaModeless(const char *id, struct Dialogo_t *padre, const char *titulo)
{
    VO_ASSERT_NO_NULL(id);
    VO_ASSERT_NO_NULL(titulo);
    auto *d = new Dialogo_t(tk::Clase::Modeless, id, padre, tk::de_8bit(titulo));
    d->modeless = true;
    return d;
}

struct Dialogo_t *dialogo_creaModelessEx(const char *id, struct Dialogo_t *padre, const char *titulo, ULONG x,
                                         ULONG y, VOBOOL con_posicion)
{
    Dialogo_t *d = dialogo_creaModeless(id, padre, titulo);
    // x and y are stored even when con_posicion is false, but describe and the geometry code read
    // them only when it is set.
    d->con_posicion = con_posicion != FALSO;
    d->x = x;
    d->y = y;
    return d;
}

void dialogo_abrir(struct Dialogo_t *dialogo)
{
    if (PRESENTE(dialogo) == nullptr)
        return;
    VO_ASSERT(dialogo->modeless);
    tk::abre(dialogo);
}

// Three ways out: refusing cancels, accepting goes through the checks in acepta, and accepting
// with sin_comprobar writes the data unvalidated and closes with 1. The first two report whether
// the dialog really closed.
VOBOOL dialogo_finalizar(struct Dialogo_t *dialogo, VOBOOL aceptar, VOBOOL sin_comprobar)
{
    if (PRESENTE(dialogo) == nullptr || dialogo->estado != tk::Estado::Abierto)
        return FALSO;
    if (aceptar == FALSO)
        return tk::cancela(dialogo) ? CIERTO : FALSO;
    if (sin_comprobar == FALSO)
        return tk::acepta(dialogo) ? CIERTO : FALSO;
    tk::Despacho despacho(dialogo);
    comp_aceptaDatosComponenteSinValidar(dialogo);
    // A receptor may have closed it while the data was written. The answer is CIERTO either way,
    // since the data was accepted.
    if (dialogo->estado == tk::Estado::Abierto)
        tk::cierra(dialogo, 1);
    return CIERTO;
}

// Handles a request to close the window. The window receptors are asked first, and only if none
// takes charge does the dialog accept or cancel.
void dialogo_procesaCierre(struct Dialogo_t *dialogo)
{
    if (PRESENTE(dialogo) == nullptr || !tk::esta_vivo(dialogo) || dialogo->estado != tk::Estado::Abierto)
        return;
    tk::Despacho despacho(dialogo);
    // A true result means a receptor dealt with the event, so the dialog is left in the state the
    // receptor gave it.
    if (tk::lanza_ventana(dialogo, VENT_EVENTO_CIERRE))
        return;
    if (dialogo->aspa_acepta)
        tk::acepta(dialogo, 1);
    else
        tk::cancela(dialogo);
}

VOBOOL dialogo_esModeless(const struct Dialogo_t *dialogo)
{
    return dialogo != nullptr && dialogo->modeless ? CIERTO : FALSO;
}

VOBOOL dialogo_estaVivo(const struct Dialogo_t *dialogo)
{
    return dialogo != nullptr && tk::esta_vivo(dialogo) ? CIERTO : FALSO;
}

// Climbs the chain of parent dialogs; one without a parent is its own root.
struct Dialogo_t *dialogo_getDialogoRaiz(struct Dialogo_t *dialogo)
{
    if (PRESENTE(dialogo) == nullptr)
        return nullptr;
    Dialogo_t *d = dialogo;
    while (d->padre_dlg != nullptr)
        d = d->padre_dlg;
    return d;
}

struct Componente_t *dialogo_getComponente(struct Dialogo_t *dialogo)
{
    return PRESENTE(dialogo);
}

struct Dialogo_t *dialogo_getDialogoPadre(struct Componente_t *comp)
{
    VO_ASSERT_NO_NULL(comp);
    return comp != nullptr ? tk::dialogo_de(comp) : nullptr;
}

}  // extern "C"
