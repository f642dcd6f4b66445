// The document viewer: a holder of the document shared by the viewer and the panels made from
// it, and the component that shows the document in a panel.
#define VO_ORIGEN "docuobj"

#include "documento.h"
#include "visor_interno.h"

#include "../toolkit/eventos.h"
#include "../toolkit/textos.h"

#include <plataforma/asercion.h>

#include <algorithm>

namespace docu {

// Declared ahead because Soporte and the component refer to each other.
struct ComponenteDocumento;

// The document that a viewer and its panels show. It dies with the last of them; a borrowed
// one (a dialog's help) is never destroyed here.
struct Soporte {
    Documento_t *documento = nullptr;
    bool propio = true;
    // Plain pointers, not shared ones: each component already holds a share of the Soporte, and a
    // share back would keep both alive for ever. The component adds and removes itself.
    std::vector<ComponenteDocumento *> vistas;  // the components showing it

    // Runs when the last share goes, hence with no component left in `vistas`.
    ~Soporte()
    {
        if (propio)
            docuobj_destruye(&documento);
    }
    // Defined further down, where ComponenteDocumento is complete.
    void carga(Documento_t *nuevo);
};

// The "documento" component of a viewer's panel: it prints the document object by object and
// holds a clickable "enlace" for each linked text.
struct ComponenteDocumento : Componente_t {
    // The Soporte must already have its document, as the links are gathered from it here.
    explicit ComponenteDocumento(std::shared_ptr<Soporte> s)
        : Componente_t(tk::Tipo::Documento, "documento"), soporte(std::move(s))
    {
        redimensionable = true;  // a document scrolls
        soporte->vistas.push_back(this);
        actualiza_enlaces();
    }
    ~ComponenteDocumento() override
    {
        // The body runs before the members are destroyed, so this component's own share still
        // keeps the Soporte alive. Without the removal, a later carga would call a freed
        // component.
        auto &v = soporte->vistas;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }

    std::shared_ptr<Soporte> soporte;
    ULONG ancho = 0;
    ULONG alto = 0;
    bool con_navegacion = false;
    VOBOOL opcion_a = FALSO;
    uint16_t opcion_c = 0;
    const char *variante = nullptr;  // the viewer's panel asked for, when it is not the plain one

    // Writes only what differs from a plain panel, each part led by a space: 300 by 200 with
    // options 1 and 2 gives " 300x200 navegacion=(1,2)".
    std::string atributos_descritos() const override
    {
        std::string r;
        if (variante != nullptr)
            r += std::string(" variante=") + variante;
        if (ancho != 0 || alto != 0)
            r += " " + std::to_string(ancho) + "x" + std::to_string(alto);
        if (con_navegacion)
            r += " navegacion=(" + std::to_string(opcion_a) + "," + std::to_string(opcion_c) + ")";
        return r;
    }

    std::string describe_contenido(int nivel) const override
    {
        std::string salida;
        // Read through the Soporte each time, so after a load it describes the new document.
        docuobj_detalle::describe(*soporte->documento, nivel, salida);
        return salida;
    }

    void actualiza_enlaces();
};

// Replaces the document for every panel of the viewer at once. The old one is destroyed only if
// owned, while the new one is owned in any case.
void Soporte::carga(Documento_t *nuevo)
{
    if (propio)
        docuobj_destruye(&documento);
    documento = nuevo;
    propio = true;
    // The links were built from the old document, so each view must gather them again.
    for (ComponenteDocumento *v : vistas)
        if (!v->muerto)  // destroyed, and freed once its dispatch ends
            v->actualiza_enlaces();
}

namespace {

// A linked text: clicking it opens its file with the associated program.
struct Enlace : Componente_t {
    // Text and path are copied, so a link does not depend on the node it came from, which a load
    // may destroy.
    Enlace(const std::u16string &t, const std::u16string &r) : Componente_t(tk::Tipo::Enlace, "enlace"), ruta(r)
    {
        texto = t;
    }
    std::u16string ruta;
};

void abre_enlace(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    (void)bloque;
    Componente_t *comp = evtaccion_getComponente(evento);
    // The type check is what makes the cast to Enlace below valid.
    if (comp == nullptr || comp->tipo != tk::Tipo::Enlace)
        return;
    dialogo_abre_documento_con_programa_asociado_u(dialogo_getDialogoAccion(evento),
                                                   static_cast<Enlace *>(comp)->ruta.c_str());
}

// Depth first: the node, then its table's cells in the order they were placed, then its children.
// The pointers gathered are borrowed and hold only while the document is unchanged.
void busca_enlaces(const Documento_t &nodo, std::vector<const Documento_t *> &enlaces)
{
    if (nodo.con_enlace)
        enlaces.push_back(&nodo);
    if (nodo.tabla)
        for (const TablaDocumento_t::Celda &c : nodo.tabla->celdas)
            busca_enlaces(*c.contenido, enlaces);
    for (const auto &h : nodo.objetos)
        busca_enlaces(*h, enlaces);
}

}  // namespace

void ComponenteDocumento::actualiza_enlaces()
{
    // Removes the earlier links first, or they would pile up with each load. The loop ends because
    // tk::destruye takes the child out of `hijos`.
    while (!hijos.empty())
        tk::destruye(hijos.front());
    std::vector<const Documento_t *> enlaces;
    busca_enlaces(*soporte->documento, enlaces);
    for (const Documento_t *n : enlaces) {
        auto *e = new Enlace(docuobj_detalle::texto_plano(*n), n->enlace);
        comp_anadeReceptorAccion(e, rcpaccion_creaConDato(abre_enlace, nullptr));
        tk::engancha(this, e);
    }
    // Matters for a load while the dialog is on screen, when the new links have yet to be shown.
    // During construction the component is not in a panel yet.
    if (tk::en_dialogo_abierto(this))
        tk::muestra_nuevos(this);
}

namespace {

// The defaults describe the plain panel: no buttons, no size, no variant.
struct Opciones {
    ULONG ancho = 0;
    ULONG alto = 0;
    bool con_navegacion = false;
    bool con_exportar = false;
    VOBOOL opcion_a = FALSO;
    uint16_t opcion_c = 0;
    const char *variante = nullptr;
};

Componente_t *boton(const char *nombre, const char16_t *texto)
{
    return boton_crea_u(nombre, texto, nullptr);
}

// A panel "visor_documento": the bar of buttons at the north, the document in the centre.
Panel_t *panel(std::shared_ptr<Soporte> soporte, const Opciones &o)
{
    Panel_t *p = panel_creaConDisposicion("visor_documento", dispborde_creaDisposicionEnBordes());
    // The export button lives in this bar, so con_exportar has no effect without con_navegacion.
    if (o.con_navegacion) {
        Panel_t *barra = panel_creaConDisposicion("navegacion", dispcaja_creaCajaHorizontal());
        panel_anade(barra, boton("pagina_anterior", u"<"));
        panel_anade(barra, boton("pagina_siguiente", u">"));
        if (o.con_exportar)
            panel_anade(barra, boton("exportar", u"Exportar"));
        panel_setEnBorde(p, barra, DISPBORDE_NORTE);
    }
    // The new component takes this share of the Soporte and registers itself as one of its views.
    auto *doc = new ComponenteDocumento(std::move(soporte));
    doc->ancho = o.ancho;
    doc->alto = o.alto;
    doc->con_navegacion = o.con_navegacion;
    doc->opcion_a = o.opcion_a;
    doc->opcion_c = o.opcion_c;
    doc->variante = o.variante;
    panel_anadeEnBorde(p, doc, DISPBORDE_CENTRO);
    return p;
}

}  // namespace

Panel_t *panel_documento_prestado(Documento_t *documento)
{
    auto soporte = std::make_shared<Soporte>();
    soporte->documento = documento;
    // Set before the panel is made; left true, the document would be destroyed along with the
    // panel.
    soporte->propio = false;
    return panel(std::move(soporte), Opciones{});
}

}  // namespace docu

// The viewer is just one share of the Soporte. Destroying it while a panel remains leaves the
// document alive until that panel goes.
struct pnlVDocu_t {
    std::shared_ptr<docu::Soporte> soporte;
};

namespace {

// Counts viewers, not panels: a panel that outlives its viewer is not included.
ULONG g_visores_vivos = 0;

// Takes the document from the caller, clearing its pointer, and puts an empty one in place of
// null. The components read the document without checking it, so they rely on this.
Documento_t *toma(struct Documento_t **documento)
{
    Documento_t *d = nullptr;
    if (documento != nullptr) {
        d = *documento;
        *documento = nullptr;
    }
    return d != nullptr ? d : docuobj_creaDocumento("");
}

bool hay_visor(const pnlVDocu_t *visor, int linea)
{
    if (visor == nullptr)
        error_interno("(visor) != NULL", VO_ORIGEN, linea, 0);
    return visor != nullptr;
}

// Passes the line of the calling function, so that the report points there.
#define HAY_VISOR(visor) hay_visor((visor), __LINE__)

}  // namespace

extern "C" {

void pnlvdocu_muestraDocumento(struct Dialogo_t *padre, const WCHAR *titulo, struct Documento_t *documento,
                               ULONG reservado)
{
    (void)reservado;
    // The panel only borrows the document, so the caller must keep it alive for as long as the
    // dialog lasts.
    dlgokcan_lanza_u("pnlvdocu", padre, titulo, docu::panel_documento_prestado(documento), FALSO, CIERTO);
}

struct pnlVDocu_t *pnlvdocu_crea(struct Documento_t **documento)
{
    auto *v = new pnlVDocu_t{std::make_shared<docu::Soporte>()};
    v->soporte->documento = toma(documento);
    ++g_visores_vivos;
    return v;
}

// Clearing the pointer makes a second call do nothing, which also keeps the count right.
void pnlvdocu_destruye(struct pnlVDocu_t **visor)
{
    if (visor == nullptr || *visor == nullptr)
        return;
    delete *visor;
    *visor = nullptr;
    --g_visores_vivos;
}

void pnlvdocu_carga_documento(struct pnlVDocu_t *visor, struct Documento_t **documento)
{
    if (!HAY_VISOR(visor)) {
        // The document is handed over even when there is no viewer, so it is destroyed here
        // instead of being left to a caller who no longer expects to own it.
        if (documento != nullptr)
            docuobj_destruye(documento);
        return;
    }
    // A null document loads an empty one, which clears the panels.
    visor->soporte->carga(toma(documento));
}

struct Panel_t *pnlvdocu_crea_panel_documento(struct pnlVDocu_t *visor, ULONG ancho, ULONG alto, VOBOOL con_botones)
{
    if (!HAY_VISOR(visor))
        return nullptr;
    docu::Opciones o;
    o.ancho = ancho;
    o.alto = alto;
    // One flag turns on both the page buttons and the export button; only CIERTO itself counts as
    // yes.
    o.con_navegacion = o.con_exportar = con_botones == CIERTO;
    return docu::panel(visor->soporte, o);
}

struct Panel_t *pnlvdocu_crea_panel_documento_sin_botones(struct pnlVDocu_t *visor)
{
    return HAY_VISOR(visor) ? docu::panel(visor->soporte, docu::Opciones{}) : nullptr;
}

struct Panel_t *pnlvdocu_crea_panel_documento_unicode_con_botones_navegacion(struct pnlVDocu_t *visor, ULONG ancho,
                                                                            ULONG alto, VOBOOL opcion_a,
                                                                            VOBOOL con_exportar, uint16_t opcion_c)
{
    if (!HAY_VISOR(visor))
        return nullptr;
    docu::Opciones o;
    o.ancho = ancho;
    o.alto = alto;
    // Here the page buttons are always present and the flag decides only on the export button.
    o.con_navegacion = true;
    o.con_exportar = con_exportar == CIERTO;
    o.opcion_a = opcion_a;
    o.opcion_c = opcion_c;
    return docu::panel(visor->soporte, o);
}

struct Panel_t *pnlvdocu_crea_panel_documento_sin_toolbar(struct pnlVDocu_t *visor)
{
    if (!HAY_VISOR(visor))
        return nullptr;
    docu::Opciones o;
    // Affects only how the component describes itself; the panel is built like the plain one.
    o.variante = "sin_toolbar";
    return docu::panel(visor->soporte, o);
}

struct Panel_t *pnlvdocu_crea_panel_documento_sin_botones_en_varios_ficheros(struct pnlVDocu_t *visor)
{
    if (!HAY_VISOR(visor))
        return nullptr;
    docu::Opciones o;
    o.variante = "varios_ficheros";
    return docu::panel(visor->soporte, o);
}

struct Panel_t *pnlvdocu_crea_panel_documento_sin_botones_con_tamanyo(struct pnlVDocu_t *visor, ULONG ancho,
                                                                     ULONG alto, VOBOOL reservado)
{
    (void)reservado;
    if (!HAY_VISOR(visor))
        return nullptr;
    docu::Opciones o;
    // With the size alone set there is no bar of buttons; the size is recorded in the component.
    o.ancho = ancho;
    o.alto = alto;
    return docu::panel(visor->soporte, o);
}

ULONG pnlvdocu_num_vivos(void)
{
    return g_visores_vivos;
}

}  // extern "C"
