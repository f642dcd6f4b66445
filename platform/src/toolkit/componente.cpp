// The operations every component has: state, look, texts, attached data, receptors, checks.
#define VO_ORIGEN "toolkit"

#include "comprobaciones.h"
#include "datos.h"
#include "dialogo_interno.h"
#include "eventos.h"
#include "modelo.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

#include <iterator>
#include <type_traits>

namespace {

// Changes and reads the state of components, hands them receptors and data to own, and starts
// their events, focus and acceptance. Operations usually check the component first and leave with
// a neutral answer when it is null. Objects given over for keeping are destroyed on that path too,
// so the caller must not free them after a failed call. Calls for focus, acceptance and clicks
// keep a tk::Despacho in scope while receptors or checks run.
template <typename R>
void anade_receptor(Componente_t *comp, R *receptor, std::vector<std::unique_ptr<R>> Componente_t::*lista,
                    int linea)
{
    // Ownership is taken before the checks, so either early return frees the receptor.
    std::unique_ptr<R> propio(receptor);
    if (receptor == nullptr)
        error_interno("(receptor) != NULL", VO_ORIGEN, linea, 0);
    // The component is tested first so that a call with both pointers null reports both.
    if (!tk::presente(comp, "(comp) != NULL", linea) || receptor == nullptr)
        return;
    (comp->*lista).push_back(std::move(propio));
}

}  // namespace

// A macro so that __LINE__ names the operation that was called, not the shared helper.
#define PRESENTE(comp) tk::presente((comp), "(comp) != NULL", __LINE__)

namespace tk {

namespace {

// The focus of each dialog (null: components outside any dialog).
std::unordered_map<const Dialogo_t *, Componente_t *> &focos()
{
    static std::unordered_map<const Dialogo_t *, Componente_t *> mapa;
    return mapa;
}

}  // namespace

// The stored entry is only a candidate: it may be dead or have moved since. A component focused
// outside any dialog and then placed in one is still stored under null, but its dialog no longer
// matches, so the answer is null.
Componente_t *foco_de(const Dialogo_t *dialogo)
{
    auto it = focos().find(dialogo);
    Componente_t *c = it != focos().end() ? it->second : nullptr;
    return c != nullptr && !c->muerto && dialogo_de(c) == dialogo ? c : nullptr;
}

// One entry for each dialog: the new focus replaces the old one without any event.
void pon_foco(Componente_t *comp)
{
    focos()[dialogo_de(comp)] = comp;
}

// Must run before the memory of `comp` is released, since foco_de reads through the stored
// pointer. `comp` may be a focused component or a dialog used as key. The whole map is walked
// because one component can remain under several dialogs after being moved.
void olvida_foco(const Componente_t *comp)
{
    auto &mapa = focos();
    for (auto it = mapa.begin(); it != mapa.end();)
        it = it->second == comp || it->first == comp ? mapa.erase(it) : std::next(it);
}

bool es_parada_tab(const Componente_t *comp)
{
    // A choice made through comp_setTabStop wins for any type, so even a static text can become a
    // stop. Without it only the types listed below use their own `parada_tab`.
    if (comp->parada_tab_fijada)
        return comp->parada_tab;
    switch (comp->tipo) {
    case Tipo::EditTexto:
    case Tipo::EditULong:
    case Tipo::EditDouble:
    case Tipo::Check:
    case Tipo::CajaSel:
    case Tipo::Boton:
    case Tipo::Lista:
    case Tipo::RichText:
    case Tipo::TextoRico:
    case Tipo::EditorSintaxis:
        return comp->parada_tab;
    default:
        return false;
    }
}

}  // namespace tk

namespace {

// A component's text, 8-bit or wide. A rich text's text is its runs' (rtftext_setTexto): set
// alone it would lose them.
template <typename Car>
void pon_texto(Componente_t *comp, const Car *texto)
{
    if (!PRESENTE(comp))
        return;
    bool es_rtf = tk::es_texto_rico(comp->tipo);
    VO_ASSERT(!es_rtf);
    if (es_rtf)
        return;
    // Counted even when the new text equals the old one.
    ++comp->valores_por_codigo;
    // Decided at compile time, because each conversion takes only its own character type.
    if constexpr (std::is_same_v<Car, char>)
        comp->texto = tk::de_8bit(texto);
    else
        comp->texto = tk::de_wide(texto);
}

}  // namespace

extern "C" {

void comp_setActivo(struct Componente_t *comp, VOBOOL activo)
{
    if (PRESENTE(comp))
        comp->activo = activo != FALSO;
}

VOBOOL comp_estaActivo(const struct Componente_t *comp)
{
    return PRESENTE(comp) && comp->activo ? CIERTO : FALSO;
}

VOBOOL comp_esVisible(const struct Componente_t *comp)
{
    return PRESENTE(comp) && tk::visible_efectivo(comp) ? CIERTO : FALSO;
}

void comp_puedeTenerFoco(struct Componente_t *comp, VOBOOL puede)
{
    if (PRESENTE(comp))
        comp->puede_foco = puede != FALSO;
}

void comp_setFoco(struct Componente_t *comp)
{
    if (!PRESENTE(comp))
        return;
    // Recorded before the event, so a receptor that asks for the focus already finds this
    // component.
    tk::pon_foco(comp);
    tk::Despacho despacho(comp);
    tk::lanza_comp(comp, COMP_EVENTO_FOCO);
}

void comp_setTabStop(struct Componente_t *comp, VOBOOL parada)
{
    if (!PRESENTE(comp))
        return;
    comp->parada_tab = parada != FALSO;
    // Also set for FALSO: from here on the type's default no longer matters.
    comp->parada_tab_fijada = true;
}

struct Componente_t *comp_siguienteParadaTabHijos(struct Componente_t *comp)
{
    if (!PRESENTE(comp))
        return nullptr;
    // Takes the first stop in tree order, leaving out `comp` itself; the current focus plays no
    // part.
    for (Componente_t *c : tk::arbol(comp, false))
        if (c != comp && tk::es_parada_tab(c))
            return c;
    return nullptr;
}

void comp_setColorFondo(struct Componente_t *comp, ULONG rgb)
{
    if (!PRESENTE(comp))
        return;
    comp->color_fondo = rgb;
    // A colour cancels transparency, whereas making the background transparent keeps the stored
    // colour.
    comp->fondo_transparente = false;
}

void comp_setColorFondoTransparente(struct Componente_t *comp)
{
    if (PRESENTE(comp))
        comp->fondo_transparente = true;
}

void comp_setBorde(struct Componente_t *comp, VOBOOL con_borde)
{
    if (PRESENTE(comp))
        comp->con_borde = con_borde != FALSO;
}

void comp_setTipoBorde(struct Componente_t *comp, ULONG tipo_borde)
{
    if (PRESENTE(comp))
        comp->tipo_borde = tipo_borde;
}

void comp_setCursor(struct Componente_t *comp, ULONG cursor)
{
    if (PRESENTE(comp))
        comp->cursor = cursor;
}

void comp_setCursorRecursivamente(struct Componente_t *comp, ULONG cursor)
{
    if (!PRESENTE(comp))
        return;
    for (Componente_t *c : tk::arbol(comp, false))
        c->cursor = cursor;
}

ULONG comp_getCursor(const struct Componente_t *comp)
{
    return PRESENTE(comp) ? comp->cursor : 0;
}

void comp_setDimMinimaExigida(struct Componente_t *comp, ULONG ancho, ULONG alto)
{
    if (!PRESENTE(comp))
        return;
    comp->ancho_minimo = ancho;
    comp->alto_minimo = alto;
}

void comp_setIcono(struct Componente_t *comp, struct Imagen_t *imagen)
{
    if (!PRESENTE(comp)) {
        // The image was handed over, so it is destroyed even though there is no component to hold
        // it.
        imagen_destruye(&imagen);
        return;
    }
    ++comp->valores_por_codigo;
    // A borrowed image belongs to someone else and is only dropped. An owned one dies here, so
    // `imagen` must not be the image the component already owns.
    if (!comp->imagen_prestada)
        imagen_destruye(&comp->imagen);
    // The new image is owned; a flag left over from a borrowed one would keep the next replacement
    // from destroying it.
    comp->imagen_prestada = false;
    comp->imagen = imagen;
}

const struct Imagen_t *comp_getIcono(const struct Componente_t *comp)
{
    return PRESENTE(comp) ? comp->imagen : nullptr;
}

void comp_destruye(struct Componente_t **comp)
{
    if (comp == nullptr || *comp == nullptr)
        return;
    // A component with a parent stays alive and only the caller's pointer is cleared. One without
    // a parent is destroyed.
    if ((*comp)->padre == nullptr)
        tk::destruye(*comp);
    *comp = nullptr;
}

void comp_set_estilo_adicional(struct Componente_t *comp, ULONG estilo)
{
    if (PRESENTE(comp))
        comp->estilo_adicional = estilo;
}

// Answers the dialog's position, not the component's place inside it, so all components of one
// dialog get the same numbers. Without a dialog, or when it has no position set, both are 0.
// Either output pointer may be null.
void comp_getCoordenadasAbsolutas(const struct Componente_t *comp, int32_t *x, int32_t *y)
{
    const Dialogo_t *dialogo = PRESENTE(comp) ? tk::dialogo_de(comp) : nullptr;
    bool con_posicion = dialogo != nullptr && dialogo->con_posicion;
    if (x != nullptr)
        *x = con_posicion ? static_cast<int32_t>(dialogo->x) : 0;
    if (y != nullptr)
        *y = con_posicion ? static_cast<int32_t>(dialogo->y) : 0;
}

void comp_dibuja(struct Componente_t *comp)
{
    if (!PRESENTE(comp))
        return;
    tk::cuenta_refresco(comp->tipo);
    tk::lanza_comp(comp, COMP_EVENTO_REDIBUJO);
}

void comp_setToolTip(struct Componente_t *comp, const char *texto)
{
    if (PRESENTE(comp))
        comp->tooltip = tk::de_8bit(texto);
}

void comp_setToolTip_u(struct Componente_t *comp, const WCHAR *texto)
{
    if (PRESENTE(comp))
        comp->tooltip = tk::de_wide(texto);
}

void comp_setAyuda_u(struct Componente_t *comp, const WCHAR *texto)
{
    if (PRESENTE(comp))
        comp->ayuda = tk::de_wide(texto);
}

void comp_setTexto(struct Componente_t *comp, const char *texto)
{
    pon_texto(comp, texto);
}

void comp_setTexto_u(struct Componente_t *comp, const WCHAR *texto)
{
    pon_texto(comp, texto);
}

void comp_setTextoYRedimensiona(struct Componente_t *comp, const char *texto)
{
    comp_setTexto(comp, texto);
}

void comp_setTextoYRedimensiona_u(struct Componente_t *comp, const WCHAR *texto)
{
    comp_setTexto_u(comp, texto);
}

const char *comp_getTexto(struct Componente_t *comp)
{
    if (!PRESENTE(comp))
        return "";
    // The 8-bit copy lives in the component, and the next call on it overwrites the earlier
    // answer.
    comp->texto8 = tk::a_8bit(comp->texto);
    return comp->texto8.c_str();
}

const WCHAR *comp_getTexto_u(const struct Componente_t *comp)
{
    // Points straight into the component's text, so it must be read before the text changes.
    return PRESENTE(comp) ? comp->texto.c_str() : u"";
}

void comp_setMarcado(struct Componente_t *comp, VOBOOL marcado)
{
    if (!PRESENTE(comp))
        return;
    ++comp->valores_por_codigo;
    comp->marcado = marcado != FALSO;
}

VOBOOL comp_estaMarcado(const struct Componente_t *comp)
{
    return PRESENTE(comp) && comp->marcado ? CIERTO : FALSO;
}

void comp_destruyeDato(struct Componente_t *comp, const char *tipo, void *dato, vo_destructor_t destruye)
{
    VO_ASSERT_NO_NULL(destruye);
    if (!PRESENTE(comp)) {
        // Taken over all the same: it dies now rather than leak.
        if (destruye != nullptr)
            destruye(&dato);
        return;
    }
    comp->datos.push_back({tipo != nullptr ? tipo : "", dato, destruye});
}

void comp_setFuncionSePuedeFinalizar(struct Componente_t *comp, comp_FPtr_se_puede_finalizar funcion,
                                     vemospy_bloque_t *bloque)
{
    VO_ASSERT_NO_NULL(funcion);
    if (!PRESENTE(comp) || funcion == nullptr) {
        // The block is owned from the moment of the call, so a refused registration destroys it.
        vemospy_destruye_bloque(&bloque);
        return;
    }
    // Functions add up: a second call does not replace the first.
    comp->finalizar.push_back({funcion, bloque});
}

// Only asks whether the data would be accepted; tk::acepta_datos is not run.
VOBOOL comp_seAceptaDatosComponenteParaCerrar(struct Componente_t *comp)
{
    if (!PRESENTE(comp))
        return FALSO;
    tk::Despacho despacho(comp);
    return tk::se_puede_finalizar(comp) ? CIERTO : FALSO;
}

VOBOOL comp_seAceptaDatosComponente(struct Componente_t *comp)
{
    if (!PRESENTE(comp))
        return FALSO;
    tk::Despacho despacho(comp);
    // Checked before anything is accepted, so a refusal returns without running tk::acepta_datos.
    if (!tk::se_puede_finalizar(comp))
        return FALSO;
    tk::acepta_datos(comp);
    return CIERTO;
}

void comp_aceptaDatosComponenteSinValidar(struct Componente_t *comp)
{
    if (!PRESENTE(comp))
        return;
    tk::Despacho despacho(comp);
    tk::acepta_datos(comp);
}

void componen_procesa_cambio_datos(struct Componente_t *comp)
{
    if (PRESENTE(comp))
        tk::lanza_comp(comp, COMP_EVENTO_CAMBIO_DATOS);
}

VOBOOL componen_tiene_componente_edicion_visible_en_pantalla(struct Panel_t *panel)
{
    if (!PRESENTE(panel))
        return FALSO;
    for (Componente_t *c : tk::arbol(panel, false)) {
        // Check boxes and lists do not count as editing here; editable combo boxes do, as they
        // share the CajaSel type.
        bool edicion = c->tipo == tk::Tipo::EditTexto || c->tipo == tk::Tipo::EditULong ||
                       c->tipo == tk::Tipo::EditDouble || c->tipo == tk::Tipo::CajaSel;
        if (edicion && tk::visible_efectivo(c))
            return CIERTO;
    }
    return FALSO;
}

void componen_no_provoca_cambio_de_datos(struct Componente_t *comp)
{
    if (PRESENTE(comp))
        comp->provoca_cambio_datos = false;
}

void comp_anadeReceptorComp(struct Componente_t *comp, struct ReceptorComp_t *receptor)
{
    // Each of the five adders passes its own __LINE__, so a report tells which kind of receptor
    // was being added.
    anade_receptor(comp, receptor, &Componente_t::rcp_comp, __LINE__);
}

void comp_anadeReceptorAccion(struct Componente_t *comp, struct ReceptorAccion_t *receptor)
{
    anade_receptor(comp, receptor, &Componente_t::rcp_accion, __LINE__);
}

void comp_anadeReceptorSeleccion(struct Componente_t *comp, struct ReceptorSeleccion_t *receptor)
{
    anade_receptor(comp, receptor, &Componente_t::rcp_seleccion, __LINE__);
}

void comp_anadeReceptorTecla(struct Componente_t *comp, struct ReceptorTecla_t *receptor)
{
    anade_receptor(comp, receptor, &Componente_t::rcp_tecla, __LINE__);
}

void comp_anadeReceptorRaton(struct Componente_t *comp, struct ReceptorRaton_t *receptor)
{
    anade_receptor(comp, receptor, &Componente_t::rcp_raton, __LINE__);
}

void comp_provocaClickSimulado(struct Componente_t *comp)
{
    if (!PRESENTE(comp))
        return;
    ++comp->clicks_simulados;
    // Must outlive the receptors, because `comp` is still read after they have run.
    tk::Despacho despacho(comp);
    tk::lanza_accion(comp, nullptr);
    // A click on an assistant's layers makes it look again at where it can go.
    Dialogo_t *dialogo = tk::dialogo_de(comp);
    // A receptor may have destroyed the component, hence the test of `muerto` before the buttons
    // are updated.
    if (!comp->muerto && dialogo != nullptr && dialogo->clase == tk::Clase::Asistente && dialogo->capas == comp)
        tk::actualiza_botones(dialogo);
}

}  // extern "C"
