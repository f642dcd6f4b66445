// Formatted-text panels, and the panel of numbered incidents.
//
// pntexto_panel_texto_formateado*()     i_crea_documento_paneles(): the panels' font of size 8
//  | listexto_append_texto*()           the text of a kind, aligned
//  | i_panel_titulo_y_mensajes()        i_crea_rtftext_documento(): the document's RTF for the
//                                       screen of a dialog never shown, as a read-only rich text
// pntexto_panel_incidencias_numeradas_u()  icon "imagen" | "titulo_y_incidencias": title over
//                                          i_panel_grid_incidencias(), scrolling
#define VO_ORIGEN ORV2_ORIGEN("pntexto")

#include <orvanes2/pntexto.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>
#include <plataforma/imagen.h>
#include <plataforma/listdocu.h>
#include <plataforma/toolkit.h>

namespace {

// The caller owns the new document. It appends its text and then hands the document by address to
// i_crea_rtftext_documento(), which destroys it.
struct Documento_t *i_crea_documento_paneles()
{
    struct Documento_t *documento = docuobj_creaDocumento("");
    struct TipoLetra_t *letra = tipoletr_crea_paneles(8, 0);
    docuobj_anadeObjetoTipoLetra(documento, &letra);
    return documento;
}

// The document (destroyed here) as RTF for the screen, shown `ancho` characters wide.
struct RTFText_t *i_crea_rtftext_documento(struct Documento_t **documento, ULONG ancho)
{
    // The RTF generator takes a dialog as an argument, so a fictitious one is made for that call
    // and destroyed once the lines and the RTF exist.
    struct Dialogo_t *ficticio = dialogo_creaDialogoFicticioPrincipal();
    ArrCadena *lineas = docurtf_genera_rtf_para_pantalla(ficticio, *documento, 0);
    struct RTF_t *rtf = rtf_crea_de_documento(lineas);
    arr_DestruyeCADENA(&lineas);
    dialogo_destruye(&ficticio);
    // The document dies through the caller's own pointer, so nobody may append to it or read it
    // after this call.
    docuobj_destruye(documento);
    return rtftext_creaStaticMultilinea("cadenas", ancho, &rtf);
}

struct Panel_t *i_panel_titulo_y_mensajes(struct Documento_t **documento, ULONG ancho)
{
    struct Panel_t *panel = panel_crea("titulo_y_mensajes");
    panel_anade(panel, rtftext_getComp(i_crea_rtftext_documento(documento, ancho)));
    return panel;
}

// Shared path of the three wide-text entries, which differ in the kind, alignment and width they
// pass. The narrow-text entry repeats these steps because it appends with another function.
struct Panel_t *i_panel_texto(const WCHAR *texto, ULONG tipo, ULONG alineacion, ULONG ancho)
{
    struct Documento_t *documento = i_crea_documento_paneles();
    listexto_append_texto_unicode(texto, tipo, 0, alineacion, 0, documento);
    return i_panel_titulo_y_mensajes(&documento, ancho);
}

// Becomes the first child of the horizontal box built by pntexto_panel_incidencias_numeradas_u(),
// ahead of the incidents.
struct Panel_t *i_panel_imagen()
{
    struct Panel_t *panel = panel_crea("imagen");
    panel_anade(panel, sttext_creaIcono(imagen_creaPredefinida(1, 32, 32)));
    panel_setMargen(panel, 0, 5);
    panel_setMarco(panel, 3);
    panel_alinear(panel, 2);
    return panel;
}

// Row i: "i+1. line", numbered from 1.
struct Panel_t *i_panel_grid_incidencias(const ArrCadenaU *lineas)
{
    // A null array counts as no lines: the loop does not run and an empty grid is returned.
    ULONG num = lineas != nullptr ? arr_NumElemsCADENA_u(lineas) : 0;
    // The grid is sized before it is filled, so the loop must add exactly one component per line.
    struct Panel_t *grid = panel_creaConDisposicion("grid_incidencias", dispcaja_creaGrid(num, 1));
    for (ULONG i = 0; i < num; ++i) {
        // With i = 0 and the line "abc" the row reads "1. abc". The string is freed in the same
        // pass, once the component has been made from it.
        WCHAR *fila = copiaforu_formatea(u"%lu. %s", i + 1, arr_GetCADENA_u(lineas, i));
        panel_anade(grid, sttext_creaSimple_u(fila));
        widestr_destruye(&fila);
    }
    panel_setMargen(grid, 2, 5);
    return grid;
}

}  // namespace

extern "C" {

// Narrow-text entry with kind 2, alignment 0 and a width of 70 characters, none of them left to
// the caller.
struct Panel_t *pntexto_panel_texto_formateado(const char *texto)
{
    struct Documento_t *documento = i_crea_documento_paneles();
    listexto_append_texto(texto, 2, 0, 0, 0, documento);
    return i_panel_titulo_y_mensajes(&documento, 70);
}

// Same kind and alignment as the narrow-text entry, but the caller chooses the width.
struct Panel_t *pntexto_panel_texto_formateado_u(const WCHAR *texto, ULONG ancho)
{
    return i_panel_texto(texto, 2, 0, ancho);
}

// Differs from pntexto_panel_texto_formateado_u() in passing kind 3 instead of 2.
struct Panel_t *pntexto_panel_texto_mediano_formateado_u(const WCHAR *texto, ULONG ancho)
{
    return i_panel_texto(texto, 3, 0, ancho);
}

// `tamano` goes in as the text kind, the argument the other entries fix at 2 or 3. The document's
// font is still created with size 8.
struct Panel_t *pntexto_panel_texto_formateado_con_tamano_y_alineacion_u(const WCHAR *texto, ULONG tamano,
                                                                        ULONG alineacion, ULONG ancho)
{
    return i_panel_texto(texto, tamano, alineacion, ancho);
}

struct Panel_t *pntexto_panel_incidencias_numeradas_u(const WCHAR *titulo, const ArrCadenaU *lineas)
{
    VO_ASSERT_NO_NULL(titulo);
    VO_ASSERT_NO_NULL(lineas);
    // A null title is reported and then shown as an empty one, so the panel is built either way.
    struct Componente_t *texto_titulo = sttext_creaSimple_u(titulo != nullptr ? titulo : u"");
    sttext_establaceAnchoMaximo(sttext_getStText(texto_titulo), 70);
    comp_setBorde(texto_titulo, 0);
    // Title and grid both go inside the scrolling panel while the icon goes in the outer one, so
    // the icon stays put when the incidents scroll.
    struct Panel_t *incidencias =
        panel_creaConDisposicionConScrollVertical("titulo_y_incidencias", dispcaja_creaCajaVertical(), 0);
    panel_anade(incidencias, texto_titulo);
    panel_anadePanel(incidencias, i_panel_grid_incidencias(lineas));
    panel_alinear(incidencias, 0);
    struct Panel_t *panel = panel_creaConDisposicion("Panel Incidencias", dispcaja_creaCajaHorizontal());
    panel_anadePanel(panel, i_panel_imagen());
    panel_anadePanel(panel, incidencias);
    return panel;
}

}  // extern "C"
