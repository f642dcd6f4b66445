// Edit lines: a label and a component, lined up in columns.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>

// Lines reach their label through the toolkit's model.
#include "../toolkit/modelo.h"
#include "../toolkit/textos.h"

#include <initializer_list>

// Labels to the left, in a column as wide as the widest; `alineacion` 1: the lines take the full
// width as well.
struct pnpanel_alineacion_t {
    // The value 1 reads as "completa" in lineas(); any other value, this default included, reads
    // as "izquierda".
    ULONG alineacion = 0;
};

namespace {

// A panel of edit lines remembers the alignment it got, which describe prints.
struct PanelEdits : Panel_t {
    // Only the pointer to the alignment text is kept, so callers pass string literals.
    PanelEdits(const char *nombre, Disposicion_t *disposicion, const char *alineacion)
        : Panel_t(nombre, disposicion), alineacion(alineacion)
    {
    }
    const char *alineacion;  // static: "izquierda" (the usual one, not printed), "completa" or "ninguna"
    std::string atributos_descritos() const override
    {
        // Building a std::string makes the comparison look at the characters, not at two
        // addresses. "completa" prints as " edits=completa", with a leading space to part it from
        // what comes before.
        return std::string(alineacion) == "izquierda" ? std::string() : std::string(" edits=") + alineacion;
    }
};

// A line is a horizontal box "linea": the label "etiqueta" and the component.
Panel_t *linea(const WCHAR *etiqueta, Componente_t *comp)
{
    // The line takes its component's name; "linea" is used only when there is no component.
    Panel_t *panel = panel_creaConDisposicion(comp != nullptr ? comp->nombre.c_str() : "linea", dispcaja_creaCajaHorizontal());
    // The label has to go in first: pnpanel_ed_set_en_negrita_titulo looks for it at the front of
    // the line's children.
    panel_anade(panel, tk::texto_con_nombre("etiqueta", etiqueta));
    panel_anade(panel, comp);
    return panel;
}

// Takes over `alineacion`, which may be null, and stacks the lines in one column. Null lines are
// allowed and leave no child.
Panel_t *lineas(const char *nombre, pnpanel_alineacion_t *alineacion, std::initializer_list<Panel_t *> paneles)
{
    // A null descriptor gives "ninguna". The result points to a literal, so it stays valid after
    // the descriptor is deleted below.
    const char *como = alineacion == nullptr ? "ninguna" : alineacion->alineacion == 1 ? "completa" : "izquierda";
    // The row count includes null lines: {linea1, nullptr} makes a grid of 2 by 1 with a single
    // child.
    Panel_t *panel = new PanelEdits(nombre, dispcaja_creaGrid(static_cast<ULONG>(paneles.size()), 1), como);
    for (Panel_t *p : paneles)
        if (p != nullptr)
            panel_anadePanel(panel, p);
    // The descriptor serves one panel only, so a caller must not pass it again afterwards.
    delete alineacion;
    return panel;
}

}  // namespace

extern "C" {

// The caller owns the descriptor until it hands it to one of the pnpanel_crea_en_vertical_edits
// functions, where lineas() deletes it.
struct pnpanel_alineacion_t *pnpanel_ed_ali_izquierda(void)
{
    return new pnpanel_alineacion_t;
}

struct pnpanel_alineacion_t *pnpanel_ed_ali_izquierda_completo(void)
{
    auto *alineacion = new pnpanel_alineacion_t;
    alineacion->alineacion = 1;  // full width
    return alineacion;
}

// Wraps a single line that is already built. If the line is null and the assertion returns, the
// result is an empty panel, not null.
struct Panel_t *pnpanel_panel_edit_ali_izquierda(struct Panel_t *linea_)
{
    VO_ASSERT_NO_NULL(linea_);
    Panel_t *panel = new PanelEdits("ali_izquierda", dispcaja_creaCajaVertical(), "izquierda");
    if (linea_ != nullptr)
        panel_anadePanel(panel, linea_);
    return panel;
}

struct Panel_t *pnpanel_ed_texto_simple_u(const WCHAR *etiqueta, const WCHAR *texto)
{
    // A null text shows as an empty one, so the line keeps its two components.
    Componente_t *valor = sttext_crea_u(texto != nullptr ? texto : u"", 0);
    return linea(etiqueta, valor);
}

// Edits the host's string through `dato`. The edit is also handed out through `edit` when the
// caller asks for it, but it is the same one that goes into the line.
struct Panel_t *pnpanel_ed_texto_u(const char *nombre, const WCHAR *etiqueta, WCHAR **dato, ULONG num_caracteres,
                                   struct EditText_t **edit)
{
    EditText_t *e = nousar_edittext_creaConDato_u(nombre, dato, 65535);
    // `num_caracteres` only sets the minimum width, converted to pixels; it is not given to the
    // edit as a limit on the text.
    comp_setDimMinimaExigida(edittext_getComp(e), pnpaleta_ancho_font_px(num_caracteres), 0);
    if (edit != nullptr)
        *edit = e;
    return linea(etiqueta, edittext_getComp(e));
}

struct Panel_t *nousar_pnlEdit_TextoConAyuda(const char *nombre, const char *etiqueta, ULONG reservado, char **dato,
                                             ULONG ancho, char **ayuda, VOBOOL opcion)
{
    (void)reservado;
    (void)opcion;
    // There is no help text to return, so the output is cleared and the caller never reads a stale
    // pointer.
    if (ayuda != nullptr)
        *ayuda = nullptr;
    EditText_t *e = nousar_edittext_creaConDato(nombre, dato, 65535);
    comp_setDimMinimaExigida(edittext_getComp(e), pnpaleta_ancho_font_px(ancho), 0);
    // The converted label is a temporary that lives until the end of this statement, long enough
    // for the call to linea().
    return linea(tk::de_8bit(etiqueta).c_str(), edittext_getComp(e));
}

// Works as the function above does, with the label and the data in UTF-16, so the label needs no
// conversion.
struct Panel_t *nousar_pnlEdit_TextoConAyuda_u(const char *nombre, const WCHAR *etiqueta, ULONG reservado,
                                               WCHAR **dato, ULONG ancho, WCHAR **ayuda, VOBOOL opcion)
{
    (void)reservado;
    (void)opcion;
    if (ayuda != nullptr)
        *ayuda = nullptr;
    EditText_t *e = nousar_edittext_creaConDato_u(nombre, dato, 65535);
    comp_setDimMinimaExigida(edittext_getComp(e), pnpaleta_ancho_font_px(ancho), 0);
    return linea(etiqueta, edittext_getComp(e));
}

struct Panel_t *nousar_pnlEdit_NumeroDouble(const char *nombre, const char *etiqueta, double *dato, double minimo,
                                            double maximo, ULONG unidades, double precision,
                                            struct EditDouble_t **edit, ULONG reservado1, ULONG reservado2,
                                            ULONG reservado3)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    // The order changes here: `precision` goes before `unidades`. Both are numbers that convert
    // silently, so swapping them would still compile.
    EditDouble_t *e = editdoub_nousar_crea_u(nombre, dato, minimo, maximo, precision, unidades, nullptr, 65535);
    if (edit != nullptr)
        *edit = e;
    return linea(tk::de_8bit(etiqueta).c_str(), editdoub_getComp(e));
}

void pnpanel_ed_set_en_negrita_titulo(struct Panel_t *linea_)
{
    VO_ASSERT_NO_NULL(linea_);
    if (linea_ == nullptr)
        return;
    // The label is the line's first component.
    bool es_linea = !linea_->hijos.empty() && linea_->hijos.front()->tipo == tk::Tipo::Texto;
    // A panel that is empty or does not start with a static text is no edit line and is left as it
    // was.
    VO_ASSERT(es_linea);
    if (es_linea)
        linea_->hijos.front()->negrita = true;
}

// The number in the name is one more than the lines taken: this one takes a single line, and the
// next one takes two.
struct Panel_t *pnpanel_crea_en_vertical_edits_2(const char *nombre, struct pnpanel_alineacion_t *alineacion,
                                                struct Panel_t *linea1)
{
    return lineas(nombre, alineacion, {linea1});
}

struct Panel_t *pnpanel_crea_en_vertical_edits_3(const char *nombre, struct pnpanel_alineacion_t *alineacion,
                                                struct Panel_t *linea1, struct Panel_t *linea2)
{
    return lineas(nombre, alineacion, {linea1, linea2});
}

}  // extern "C"
