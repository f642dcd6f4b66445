// The wizard form of a tabulated list: the list and its line editor in the wizard look, the bar
// of Exit or Finish with Previous and Next, and the wrapper of a panel for a wizard page.
//
// listabul_crea_lista_tabulada_para_asistente*()
//  | i_crea_lista_tabulada_asistente()      "listabul_asistente"
//  |  | i_crea_panel_edicion_linea()        no receptors of its own (edicion.cpp)
//  |  | i_crea_panel_dividido()             "pnlstab", divider mode 0 (edicion.cpp)
//  |  | i_crea_panel_asistente()            "okcan": a line, then "asist"
//  |  |  | i_crea_boton_asistente()         "salir" or "terminar", or none
//  |  |  | i_crea_anterior_siguiente()      "Ant", "Sig"; event 20 of the split refreshes them
#define VO_ORIGEN ORV2_ORIGEN("listabul")

#include "listabul_interno.h"

#include <orvanes2/listabul.h>

#include <orv2_mensajes/listabul.h>
#include <orv2_mensajes/msgcomp.h>

#include <plataforma/imagen.h>

namespace listabul {

namespace {

// Passed around as a plain ULONG, so a value outside these three can reach the switch. The default
// branches report it instead of drawing a button.
enum i_tipo_boton_t : ULONG { SIN_BOTON = 0, BOTON_SALIR = 1, BOTON_TERMINAR = 2 };

// Shared by the wizard without a background image and by the capsule, both through
// pnpaleta_color_rgbc_tema_fondo, so a change here alters the two together.
constexpr ULONG COLOR_ASISTENTE = 0xADD7DE;
// Goes through pnpaleta_color_rgbc_tema_borde in the two entry points that accept a format. The
// plain entry point passes 0xFFFFFFFF in its place.
constexpr ULONG COLOR_FORMATO = 0xF0F0C0;

// The part that the blocks of both kinds of receptor have in common, read back as typed pointers.
struct i_anterior_siguiente_t {
    struct ListaTabulada_t *listab;
    struct Componente_t *anterior;
    struct Componente_t *siguiente;
};

// The offsets 0, 8 and 16 follow the three leading 8-byte values given to vemospy_parametro in
// i_crea_anterior_siguiente. Reordering or resizing them there means changing this too.
i_anterior_siguiente_t i_lee_anterior_siguiente(const vemospy_bloque_t *bloque)
{
    return {static_cast<struct ListaTabulada_t *>(vemospy_lee_puntero(bloque, 0)),
            static_cast<struct Componente_t *>(vemospy_lee_puntero(bloque, 8)),
            static_cast<struct Componente_t *>(vemospy_lee_puntero(bloque, 16))};
}

// No selection counts as line 0.
void i_refresca_anterior_siguiente(const i_anterior_siguiente_t &b)
{
    ULONG linea = listab_dameLineaSeleccionada(b.listab);
    if (linea == VO_ULONG_NINGUNO)
        linea = 0;
    comp_setActivo(b.anterior, linea > 0 ? CIERTO : FALSO);
    comp_setActivo(b.siguiente, linea + 1 < listab_dameNumeroDeLineas(b.listab) ? CIERTO : FALSO);
}

// Event 20 of the split: from the user's selection in the list or from an edit in the line's
// panel. Selecting the line already selected rebuilds nothing, so the edit that raised it lives.
void i_rcp_cambio_datos(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    const i_anterior_siguiente_t b = i_lee_anterior_siguiente(bloque);
    const ULONG linea = listab_dameLineaSeleccionada(b.listab);
    // Without a selection there is no line to go to, but the buttons are still refreshed below.
    if (linea != VO_ULONG_NINGUNO)
        listab_irALaLinea(b.listab, linea);
    i_refresca_anterior_siguiente(b);
}

// Serves both buttons, with the direction coming from the block. The selection is read at the
// click, not remembered from the last refresh, so moves made elsewhere are taken into account.
void i_rcp_mueve(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    const i_anterior_siguiente_t b = i_lee_anterior_siguiente(bloque);
    // The flag comes after the three pointers, at 3 * 8 = 24, and was stored with size 2.
    const VOBOOL hacia_atras = vemospy_lee_vobool(bloque, 24);
    const ULONG seleccionada = listab_dameLineaSeleccionada(b.listab);
    if (seleccionada == VO_ULONG_NINGUNO)
        return;
    // A selection moved by code can leave a button enabled at an end: report, do not move.
    if (hacia_atras == CIERTO) {
        const ULONG linea = seleccionada;
        if (linea > 0)
            listab_irALaLinea(b.listab, linea - 1);
        else
            VO_ASSERT(linea > 0);
    } else {
        const ULONG linea = seleccionada + 1;
        // Counted at the click, so lines added or removed since the last refresh matter. With 3
        // lines, selection 1 moves to 2, while selection 2 gives 3 < 3 and is reported.
        const ULONG numero_lineas = listab_dameNumeroDeLineas(b.listab);
        if (linea < numero_lineas)
            listab_irALaLinea(b.listab, linea);
        else
            VO_ASSERT(linea < numero_lineas);
    }
    // Reached after a report too, so a button that was wrongly enabled at an end gets disabled by
    // that same click.
    i_refresca_anterior_siguiente(b);
}

void i_rcp_finaliza(struct EventoAccion_t *evento, const vemospy_bloque_t *datosQQ)
{
    // i_crea_boton_salir_terminar registers this receptor with no data. Anyone who adds a block
    // there must read it here and drop this check.
    VO_ASSERT(datosQQ==NULL);
    struct Dialogo_t *dialogo = dialogo_getDialogoAccion(evento);
    // The closing is processed only when dialogo_finalizar answers nonzero. With 0 this receptor
    // does nothing more to the dialog.
    if (dialogo_finalizar(dialogo, 1, 0) != 0)
        dialogo_procesaCierre(dialogo);
}

// Any type other than BOTON_SALIR yields the "terminar" button, so the caller has to filter the
// type first, as i_crea_boton_asistente does.
struct Panel_t *i_crea_boton_salir_terminar(ULONG tipo_boton)
{
    // The same name goes to the panel and to the button inside it.
    const char *nombre = tipo_boton == BOTON_SALIR ? "salir" : "terminar";
    const WCHAR *texto = i_texto_comun(tipo_boton == BOTON_SALIR ? msgcomp_salir : msgcomp_terminar);
    struct Panel_t *panel = panel_crea(nombre);
    struct Componente_t *boton = boton_crea_u(nombre, texto, nullptr);
    comp_anadeReceptorAccion(boton, rcpaccion_creaConDato(i_rcp_finaliza, nullptr));
    panel_anade(panel, boton);
    return panel;
}

// A null result is normal for SIN_BOTON, so the caller must look at the type before placing the
// panel.
struct Panel_t *i_crea_boton_asistente(ULONG tipo_boton)
{
    switch (tipo_boton) {
    case SIN_BOTON:
        return nullptr;
    case BOTON_SALIR:
    case BOTON_TERMINAR:
        return i_crea_boton_salir_terminar(tipo_boton);
    default:
        VO_DEFAULT_ERROR();
        error_interno("", VO_ORIGEN, __LINE__, 0);
        return nullptr;
    }
}

// The receptor blocks carry the addresses of the list and the buttons, so these must stay alive
// for as long as the receptors can fire.
struct Panel_t *i_crea_anterior_siguiente(struct ListaTabulada_t *listab, struct Panel_t *panel_dividido)
{
    struct Panel_t *panel = panel_creaConDisposicion("anterior_siguiente", dispcaja_creaGrid(1, 2));
    struct Componente_t *anterior = boton_crea_u("Ant", i_texto(msglistabul_anterior), nullptr);
    struct Componente_t *siguiente = boton_crea_u("Sig", i_texto(msglistabul_siguiente), nullptr);
    // Both buttons exist before either receptor is added, since each block names the two: a move
    // by one button can change the state of the other. The arguments are a count, then pairs of
    // size and value.
    comp_anadeReceptorAccion(anterior, rcpaccion_creaConDato(i_rcp_mueve, vemospy_parametro(4, 8, listab, 8, anterior, 8,
                                                                                        siguiente, 2, CIERTO)));
    comp_anadeReceptorAccion(siguiente, rcpaccion_creaConDato(i_rcp_mueve, vemospy_parametro(4, 8, listab, 8, anterior,
                                                                                         8, siguiente, 2, FALSO)));
    comp_anadeReceptorComp(panel_getComp(panel_dividido),
                           rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, i_rcp_cambio_datos,
                                               vemospy_parametro(3, 8, listab, 8, anterior, 8, siguiente)));
    // No event has arrived yet, so the first state of the buttons is worked out here.
    i_refresca_anterior_siguiente({listab, anterior, siguiente});
    panel_anadeEnGrid(panel, 0, 0, anterior);
    panel_anadeEnGrid(panel, 0, 1, siguiente);
    return panel;
}

struct Panel_t *i_crea_panel_asistente(struct ListaTabulada_t *listab, struct Panel_t *panel_dividido,
                                       ULONG tipo_boton)
{
    struct Panel_t *asist = panel_creaConDisposicion("asist", dispborde_creaDisposicionEnBordes());
    struct Panel_t *salir_terminar = i_crea_boton_asistente(tipo_boton);
    struct Panel_t *anterior_siguiente = i_crea_anterior_siguiente(listab, panel_dividido);
    // For SIN_BOTON salir_terminar is null and must not reach the layout; the west side stays
    // empty. Previous and Next go to the east in every case.
    if (tipo_boton == BOTON_SALIR || tipo_boton == BOTON_TERMINAR)
        panel_setEnBorde(asist, salir_terminar, DISPBORDE_OESTE);
    else if (tipo_boton != SIN_BOTON)
        VO_DEFAULT_ERROR();
    panel_setEnBorde(asist, anterior_siguiente, DISPBORDE_ESTE);
    struct Panel_t *okcan = panel_creaConDisposicion("okcan", dispcaja_creaCajaVertical());
    panel_anade(okcan, sttext_lineaHorizontal(0));
    panel_anadePanel(okcan, asist);
    panel_setSeparacionColumna(okcan, 0, 1, 1);
    return okcan;
}

// Configures the list itself as well as building the panels around it, so the list passed in keeps
// the wizard's look. Returns null when there is no list.
struct Panel_t *i_crea_lista_tabulada_asistente(struct ListaTabulada_t *listab, const struct Imagen_t *imagen_fondo,
                                                double proporcion_panel_lista, ULONG tipo_boton, ULONG color,
                                                const struct listab_formato_asistente_t *formato)
{
    if (!I_PRESENTE(listab))
        return nullptr;
    // No go-to-parent button, menu buttons, interior area or handed-out callbacks. As no accept
    // callback is asked for, the editor updates the list by itself whenever the line's panel is
    // accepted.
    struct Panel_t *editor = i_crea_panel_edicion_linea(listab, nullptr, nullptr, nullptr, FALSO, nullptr, nullptr);
    struct Panel_t *panel_lista = panel_creaConDisposicion("pnlstab", dispborde_creaDisposicionEnBordes());
    struct Componente_t *comp = listab_getComponente(listab);
    panel_anadeEnBorde(panel_lista, comp, DISPBORDE_CENTRO);
    ULONG color_fondo = 0;
    // The list never receives the image, only a colour: the themed one without an image, or the
    // one the image reports, so that it matches the editor. The list loses its border only in the
    // case without an image.
    if (imagen_fondo == nullptr) {
        color_fondo = pnpaleta_color_rgbc_tema_fondo(COLOR_ASISTENTE);
        comp_setBorde(comp, 0);
    } else {
        // The editor's panel gets a copy, so the const image stays with the caller.
        areaimg_pon_imagen_de_fondo_a_panel(editor, imagen_copia(imagen_fondo));
        color_fondo = imagen_dame_color_fondo_rgb(imagen_fondo);
    }
    // The list and the panel holding it take the same colour, so no differently coloured edge
    // shows around the list.
    listab_establece_color_fondo_rgb(listab, color_fondo);
    comp_setColorFondo(panel_getComp(panel_lista), color_fondo);
    listab_tipoDeFocoAMostrar(listab, 1);
    listab_cambiaModoMultilinea(listab, FALSO);
    listab_establece_formato_asistente(listab, color, formato);
    // A proportion of 0.3 gives the list 0.3 of the width and the editor the other 0.7. Values
    // outside 0.05 to 0.95 are reported there.
    struct Panel_t *dividido = i_crea_panel_dividido(CIERTO, proporcion_panel_lista, panel_lista, editor, CIERTO, CIERTO);
    struct Panel_t *panel = panel_creaConDisposicion("listabul_asistente", dispborde_creaDisposicionEnBordes());
    // The bar's event-20 receptor goes on the split, which must exist first.
    panel_setEnBorde(panel, dividido, DISPBORDE_CENTRO);
    panel_setEnBorde(panel, i_crea_panel_asistente(listab, dividido, tipo_boton), DISPBORDE_SUR);
    return panel;
}

}  // namespace

}  // namespace listabul

using namespace listabul;

extern "C" {

// With no image the themed background applies, and the format is null.
struct Panel_t *listabul_crea_lista_tabulada_para_asistente(struct ListaTabulada_t *listab,
                                                            double proporcion_panel_lista)
{
    return i_crea_lista_tabulada_asistente(listab, nullptr, proporcion_panel_lista, BOTON_SALIR, 0xFFFFFFFF, nullptr);
}

// The image and the format are const and optional here: a null image falls back to the themed
// background.
struct Panel_t *listabul_crea_lista_tabulada_para_asistente_con_boton_terminar(
    struct ListaTabulada_t *listab, const struct Imagen_t *imagen_fondo,
    const struct listab_formato_asistente_t *formato, double proporcion_panel_lista)
{
    return i_crea_lista_tabulada_asistente(listab, imagen_fondo, proporcion_panel_lista, BOTON_TERMINAR,
                                           pnpaleta_color_rgbc_tema_borde(COLOR_FORMATO), formato);
}

// Same look as the form with the finish button, but the bar holds just Previous and Next.
struct Panel_t *listabul_crea_lista_tabulada_para_asistente_sin_boton_terminar(
    struct ListaTabulada_t *listab, const struct Imagen_t *imagen_fondo,
    const struct listab_formato_asistente_t *formato, double proporcion_panel_lista)
{
    return i_crea_lista_tabulada_asistente(listab, imagen_fondo, proporcion_panel_lista, SIN_BOTON,
                                           pnpaleta_color_rgbc_tema_borde(COLOR_FORMATO), formato);
}

// Colours and borders the given panel itself, then puts it in a new outer one. The caller must go
// on with the returned capsule, not with the panel. Null in gives null out.
struct Panel_t *listabul_encapsula_para_asistente(struct Panel_t *panel)
{
    if (!I_PRESENTE(panel))
        return nullptr;
    const ULONG tamano = pnpaleta_tamano(0);
    struct Panel_t *capsula = panel_crea("capsula");
    // Both panels get the margin: the capsule's keeps the bordered panel away from the page edge,
    // the inner one keeps the contents away from the border.
    panel_setMargen(capsula, tamano, tamano);
    panel_setMargen(panel, tamano, tamano);
    panel_setMargenVertical(panel, tamano, tamano);
    struct Componente_t *comp = panel_getComp(panel);
    // Only the inner panel is coloured; the capsule's own background is left as created.
    comp_setColorFondo(comp, pnpaleta_color_rgbc_tema_fondo(COLOR_ASISTENTE));
    comp_setTipoBorde(comp, 4);
    panel_anadePanel(capsula, panel);
    return capsula;
}

}  // extern "C"
