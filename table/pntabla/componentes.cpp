// The component of each kind of cell: what is built for it, which of its components takes the
// focus, and the cell's panel for the grid.
#include "interno.h"

#include <orv2_mensajes/msgcomp.h>

#include <plataforma/cadenas.h>
#include <plataforma/mensajes.h>
#include <plataforma/unicode.h>
#include <plataforma/vemoud.h>
#include <plataforma/voudc.h>

using namespace pntabla;

namespace {

// The shared look of the four ready-made buttons.
struct BotonFijo {
    const char *nombre;
    // Index into the table's own array of images, not an image.
    ULONG imagen;
    // Kept as a function, not as text, so the message is resolved when the button is built.
    mensajes_FPtr_original tooltip;
};
BotonFijo boton_fijo(i_tipo_dato_t tipo)
{
    switch (tipo) {
    case i_BOTON_BORRAR:
        return {"borr", i_IMAGEN_BOTON_BORRAR, msgcomp_borrar};
    case i_BOTON_COPIAR:
        return {"copiar", i_IMAGEN_BOTON_COPIAR, msgcomp_copiar};
    case i_BOTON_EXPORTAR:
        return {"export", i_IMAGEN_BOTON_EXPORTAR, msgcomp_exportar};
    // Stands for i_BOTON_EDITAR: crea_boton deals with i_BOTON before it asks, so no other kind
    // arrives here.
    default:
        return {"edit", i_IMAGEN_BOTON_EDITAR, msgcomp_editar};
    }
}

// What the builders need for one cell, gathered once by i_crea_comp_celda and passed down. It
// lives only for that call. Being const protects its own members, not the datum they point to,
// where the builders store the components they make.
struct Contexto {
    struct pntabla_t *pntabla;
    i_celda_t *celda;
    i_dato_t *dato;
    // A reference to the caller's column, so a Contexto must not be kept beyond the build.
    const i_datos_columna_t &columna;
    ULONG color_fondo_rgb;
    VOBOOL con_entrada;
    ULONG pegado;
};

// The wrapper of a kind's component, with its own alignment.
struct Panel_t *encapsula_dato(const Contexto &k, struct Componente_t *comp)
{
    return i_encapsula_alineado(comp, k.dato->alineacion, k.pegado, FALSO, FALSO);
}

// The name the numeric edits give their value in messages.
const WCHAR *nombre_valor(const Contexto &k)
{
    // The column title comes first, then the tooltip, then an empty text, so the result is never
    // null.
    if (widestr_hay_texto(k.columna.titulo) == CIERTO)
        return k.columna.titulo;
    return k.dato->texto_tooltip != nullptr ? k.dato->texto_tooltip : u"";
}

void aplica_pegado_edit_numerico(struct Componente_t *comp, ULONG pegado)
{
    // Only 3 changes the edit; lower values keep its usual alignment and higher ones are reported.
    if (pegado == 3)
        edittext_setAlinearIzquierdaEditNumerico(comp);
    else if (pegado > 3)
        VO_DEFAULT_ERROR();
}

// A label (kind 2, and the read-only text kinds).
struct Componente_t *etiqueta(const Contexto &k, const WCHAR *texto, ULONG alineacion, VOBOOL negrita)
{
    struct Componente_t *comp =
        i_crea_comp_texto(texto, k.dato->texto_tooltip, alineacion, negrita, k.columna.longitud_maxima, FALSO);
    // Makes a label reachable with the tab key, so the focus can stop on read-only cells too.
    comp_setTabStop(comp, CIERTO);
    // Kept so that i_comp_dato can later give the focus to this label.
    k.dato->sttext_etiqueta = comp;
    return comp;
}

// An indented label with its icon, "ind_ico_txt".
struct Panel_t *sangria_e_icono(const Contexto &k, struct Panel_t *capsula)
{
    // Parts are added in display order: indent, icon, label. The first two are left out when the
    // datum has none.
    struct Panel_t *panel = panel_creaConDisposicion("ind_ico_txt", dispcaja_creaCajaHorizontal());
    if (k.dato->sangria > 0) {
        struct Panel_t *sangria = panel_crea_vacio();
        // The indent is 16 wide per level, so level 3 gives 48. The width is held in 16 bits,
        // which limits the level to 4095.
        comp_setDimMinimaExigida(panel_getComp(sangria), static_cast<uint16_t>(k.dato->sangria * 16), 16);
        panel_anadePanel(panel, sangria);
    }
    if (k.dato->icono != nullptr) {
        // The panel is given a copy, so the datum keeps its own icon for the next build. The
        // cell's background goes with it so that the icon matches its surroundings.
        struct Panel_t *icono = pnfondo_panel_icono_cambiable_simple("ico", imagen_copia(k.dato->icono),
                                                                     k.color_fondo_rgb, nullptr);
        struct Panel_t *pegado = pnpanel_encapsula_pegado(panel_getComp(icono));
        panel_setMargen(pegado, 1, 3);
        panel_anadePanel(panel, pegado);
    }
    panel_anadePanel(panel, capsula);
    panel_alinearPegado(panel, 0);
    panel_alinearPegado(panel, 6);
    return panel;
}

// A binding that is missing is reported; the cell is then the empty cell.
#define VINCULO(puntero) error_interno_comprueba((puntero) != nullptr, "(" #puntero ") != NULL", VO_ORIGEN, __LINE__)

struct Panel_t *texto_editable(const Contexto &k, struct EditText_t *edit, bool con_acepta)
{
    struct Componente_t *comp = edittext_getComp(edit);
    // Recorded for i_comp_dato, which returns this edit while the datum is editable.
    k.dato->edittext = edit;
    // The callback kinds edit a text held in the datum, so accepting has to hand it on; the others
    // edit the host's variable directly and need no such step.
    if (con_acepta)
        i_anade_receptor_acepta_texto_callback(comp, k.dato);
    i_anade_receptor_cambio_edit(k.pntabla, comp, k.celda);
    return encapsula_dato(k, comp);
}

struct Panel_t *crea_texto(const Contexto &k)
{
    i_dato_t *dato = k.dato;
    switch (dato->tipo_dato) {
    case i_TEXTO: {
        char **texto = dato->entidad.dato_texto;
        // The member is written out in full, although `texto` holds the same pointer, because the
        // macro puts the expression's own text in the report.
        if (!VINCULO(dato->entidad.dato_texto))
            return nullptr;
        if (dato->editable == CIERTO)
            return texto_editable(k, nousar_edittext_creaConDato("text", texto, dato->longitud_maxima), false);
        // The binding has been checked, but the host's string may itself be null and is then shown
        // as empty.
        WCHAR *ancho = unicode_convierte_ANSI_a_UNICODE(*texto != nullptr ? *texto : "");
        struct Componente_t *comp = etiqueta(k, ancho, 0, FALSO);
        // The converted text is temporary and can go only once the label has been built from it.
        widestr_destruye(&ancho);
        return encapsula_dato(k, comp);
    }
    case i_TEXTO_CALLBACK:
        if (!VINCULO(dato->entidad.dato_texto_callback))
            return nullptr;
        if (dato->editable == CIERTO)
            return texto_editable(
                k, nousar_edittext_creaConDato("text", &dato->entidad.dato_texto_callback, dato->longitud_maxima), true);
        {
            WCHAR *ancho = unicode_convierte_ANSI_a_UNICODE(dato->entidad.dato_texto_callback);
            // The callback kinds use the datum's label alignment and bold; the kinds bound to a
            // variable use fixed values instead.
            struct Componente_t *comp = etiqueta(k, ancho, dato->alineacion_etiqueta, dato->negrita);
            widestr_destruye(&ancho);
            return encapsula_dato(k, comp);
        }
    case i_TEXTO_U: {
        WCHAR **texto = dato->entidad.dato_texto_u;
        if (!VINCULO(dato->entidad.dato_texto_u))
            return nullptr;
        if (dato->editable == CIERTO)
            return texto_editable(k, nousar_edittext_creaConDato_u("text_u", texto, dato->longitud_maxima), false);
        // Already wide, so there is no conversion and nothing to free.
        return encapsula_dato(k, etiqueta(k, *texto != nullptr ? *texto : u"", 0, FALSO));
    }
    // Stands for i_TEXTO_U_CALLBACK, the one text kind left: crea_comp_dato sends only the four
    // text kinds here.
    default:
        if (!VINCULO(dato->entidad.dato_texto_u_callback))
            return nullptr;
        if (dato->editable == CIERTO)
            return texto_editable(
                k, nousar_edittext_creaConDato_u("text_u", &dato->entidad.dato_texto_u_callback, dato->longitud_maxima),
                true);
        return encapsula_dato(k, etiqueta(k, dato->entidad.dato_texto_u_callback, dato->alineacion_etiqueta,
                                          dato->negrita));
    }
}

struct Panel_t *crea_numero(const Contexto &k, struct Componente_t *comp)
{
    aplica_pegado_edit_numerico(comp, k.pegado);
    // A read-only number stays an edit, only inactive, whereas read-only text becomes a label.
    comp_setActivo(comp, k.dato->editable);
    i_anade_receptor_cambio_edit(k.pntabla, comp, k.celda);
    return encapsula_dato(k, comp);
}

struct Panel_t *crea_double(const Contexto &k)
{
    i_dato_t *dato = k.dato;
    if (!VINCULO(dato->entidad.dato_double))
        return nullptr;
    struct Componente_t *comp = nullptr;
    // Units win over `udc`, and the plain edit comes last. i_comp_dato tests in the same order, so
    // a change here must be repeated there or it will look in the wrong field.
    if (dato->unidades != nullptr) {
        comp = vemoud_edit_unidades_u(dato->unidades, "doub", u"", 0, dato->longitud_maxima, dato->entidad.dato_double,
                                      &dato->editud);
    } else if (dato->udc != nullptr) {
        comp = voudcpn_edit_unidades(dato->udc, "doub_udc", u"", 0, dato->longitud_maxima, dato->entidad.dato_double,
                                     &dato->editud2);
    } else {
        // Only the plain edit is given the minimum, maximum, precision and conversion; the two
        // edits with units receive none of them.
        dato->editdoub = editdoub_nousar_crea_u("doub", dato->entidad.dato_double, dato->valor_minimo_double,
                                                dato->valor_maximo_double, dato->precision_double, dato->conversion,
                                                nombre_valor(k), dato->longitud_maxima);
        comp = editdoub_getComp(dato->editdoub);
    }
    return crea_numero(k, comp);
}

// A combo box: rebuilt by its builder callback when it has one, else the host's (placed in the
// first grid that shows it only: that grid destroys it).
struct Panel_t *crea_cajasel(const Contexto &k)
{
    i_dato_t *dato = k.dato;
    // With a builder the combo box is asked for again on each build, so the earlier placement does
    // not matter; only a box without a builder is held back by comp_en_grid.
    if (dato->callback_crea_cajasel != nullptr)
        dato->cajasel = static_cast<struct CajaSel_t *>(
            callback_nousar_lanza_puntero_dato(dato->callback_crea_cajasel, dato->cajasel_dato_ushort));
    else if (dato->entidad.callback_crea_cajasel_sin_dato != nullptr)
        dato->cajasel = static_cast<struct CajaSel_t *>(
            callback_nousar_lanza_puntero(dato->entidad.callback_crea_cajasel_sin_dato));
    else if (dato->comp_en_grid == CIERTO)
        return nullptr;
    // Catches both a builder that gave nothing and a host that never supplied a box.
    if (!VINCULO(dato->cajasel))
        return nullptr;
    dato->comp_en_grid = CIERTO;
    struct Componente_t *comp = cajasel_getComp(dato->cajasel);
    comp_setActivo(comp, dato->editable);
    cajasel_set_con_mismo_comportamiento_que_en_las_listas(dato->cajasel);
    // The box goes inside a dynamic panel, whose content can be exchanged while the cell keeps the
    // same outer component.
    dato->panel_dinamico_cajasel = panel_crea_dinamico("cajasel");
    panel_cambia_panel_dinamico(dato->panel_dinamico_cajasel, pnpanel_encapsula_comp_alineado(comp, 19));
    struct Componente_t *dinamico = panel_getComp(dato->panel_dinamico_cajasel);
    // Listens on the dynamic panel and not on the box, so the receiver does not hang from one
    // particular content.
    i_anade_receptor_cambio_edit(k.pntabla, dinamico, k.celda);
    return encapsula_dato(k, dinamico);
}

// The host's component, placed in the first grid that shows it only.
struct Panel_t *crea_panel(const Contexto &k)
{
    i_dato_t *dato = k.dato;
    // The order matters: a component already placed gives an empty cell silently, and only a
    // missing one is reported.
    if (dato->comp_en_grid == CIERTO || !VINCULO(dato->comp))
        return nullptr;
    dato->comp_en_grid = CIERTO;
    struct Panel_t *panel = nullptr;
    // Without an alignment of its own the component is glued to the cell, with a margin of 1, in
    // place of the usual wrapper.
    if (dato->con_alineacion == CIERTO) {
        panel = encapsula_dato(k, dato->comp);
    } else {
        panel = pnpanel_encapsula_pegado(dato->comp);
        panel_setMargen(panel, 1, 1);
    }
    i_anade_receptor_cambio_edit(k.pntabla, dato->comp, k.celda);
    return panel;
}

// A label that launches the only edit button of its row.
void anade_click_editar_fila(const Contexto &k, struct Componente_t *comp)
{
    i_callbacks_boton_t c = i_callbacks_boton_editar_fila(k.pntabla, k.celda);
    // With neither callback there is nothing to launch, so the label stays plain.
    if (c.vobool == nullptr && c.regen == nullptr)
        return;
    // Only the cursor depends on editing being enabled at build time; the click receiver is added
    // in both cases.
    if (k.pntabla->con_edicion_habilitada == CIERTO)
        comp_setCursor(comp, 10);
    i_anade_receptor_click_celda(comp, k.pntabla, k.celda, c.vobool, c.regen, FALSO);
}

// The button's component takes the clicks, which run the changed-data chain.
struct Panel_t *con_click(const Contexto &k, struct Panel_t *panel)
{
    i_callbacks_boton_t c = i_callbacks_boton_celda(k.celda);
    // Needs dato->comp_boton already filled. The callers ensure it by building the button in the
    // argument of this call, which is evaluated before the body runs.
    i_anade_receptor_click_celda(k.dato->comp_boton, k.pntabla, k.celda, c.vobool, c.regen, CIERTO);
    return panel;
}

struct Panel_t *crea_boton(const Contexto &k)
{
    i_dato_t *dato = k.dato;
    // A button that belongs to a principal cell is glued instead of standing alone.
    VOBOOL pegado = k.celda->celda_principal_asociada != nullptr ? CIERTO : FALSO;
    if (dato->tipo_dato == i_BOTON) {
        i_boton_t *boton = dato->entidad.dato_boton;
        if (!VINCULO(dato->entidad.dato_boton))
            return nullptr;
        // Filled by position, so this list and the one for the ready-made buttons must both follow
        // the field order of i_boton_celda_t.
        i_boton_celda_t datos{boton->nombre,        boton->texto,     boton->callback_texto,   boton->imagen,
                              boton->callback_imagen, boton->tooltip, dato->modo_imagen_boton, k.con_entrada,
                              pegado};
        // The button's text component and image data are stored back in the host's button, and its
        // component in the datum, for use after the build.
        return con_click(k, i_crea_comp_boton_celda(k.pntabla, datos, &boton->sttext_texto_boton,
                                                    &boton->datos_imagen_boton, &dato->comp_boton));
    }
    BotonFijo fijo = boton_fijo(dato->tipo_dato);
    i_boton_celda_t datos{fijo.nombre,
                          nullptr,
                          nullptr,
                          k.pntabla->imagenes[fijo.imagen],
                          nullptr,
                          nousar_original_u(fijo.tooltip),
                          dato->modo_imagen_boton,
                          k.con_entrada,
                          pegado};
    // No host button stands behind these kinds, so there is nowhere to store the text and image
    // parts; only the component is kept.
    return con_click(k, i_crea_comp_boton_celda(k.pntabla, datos, nullptr, nullptr, &dato->comp_boton));
}

// The kind's component, or none when a binding it needs is missing.
struct Panel_t *crea_comp_dato(const Contexto &k)
{
    i_dato_t *dato = k.dato;
    switch (dato->tipo_dato) {
    // Null is not an error here: i_crea_comp_celda turns it into the empty cell.
    case i_VACIO:
        return nullptr;
    case i_IMAGEN: {
        struct Imagen_t *imagen = dato->imagen;
        VOBOOL propia = FALSO;
        // A fixed image wins and the callback is not run. What the callback returns is flagged as
        // the panel's own, unlike the datum's image.
        if (imagen == nullptr && dato->callback_imagen != nullptr) {
            imagen = static_cast<struct Imagen_t *>(callback_nousar_lanza_puntero(dato->callback_imagen));
            propia = CIERTO;
        }
        if (imagen == nullptr)
            return nullptr;
        struct Panel_t *panel = i_crea_panel_imagen("img", imagen, propia, dato->texto_tooltip, FALSO, dato->modo_imagen,
                                                    k.pegado, k.con_entrada, &dato->panel_imagen);
        // An image tied to a principal cell gets one more wrapper to keep it glued.
        return k.celda->celda_principal_asociada != nullptr ? pnpanel_encapsula_panel_pegado(panel) : panel;
    }
    case i_ETIQUETA: {
        struct Componente_t *comp = etiqueta(k, dato->texto_etiqueta, dato->alineacion_etiqueta, dato->negrita);
        // Both the table and the column must allow it; either alone leaves the label without a
        // click.
        if (k.pntabla->atributo_editar_al_pulsar_sobre_un_campo_etiqueta == CIERTO &&
            k.columna.permite_editar_al_pulsar_etiqueta == CIERTO)
            anade_click_editar_fila(k, comp);
        // Labels are wrapped with alineacion_etiqueta, not with the `alineacion` that the default
        // alignments set.
        struct Panel_t *capsula = i_encapsula_alineado(comp, dato->alineacion_etiqueta, k.pegado, FALSO, CIERTO);
        return dato->sangria > 0 || dato->icono != nullptr ? sangria_e_icono(k, capsula) : capsula;
    }
    case i_TEXTO:
    case i_TEXTO_CALLBACK:
    case i_TEXTO_U:
    case i_TEXTO_U_CALLBACK:
        return crea_texto(k);
    case i_ULONG: {
        if (!VINCULO(dato->entidad.dato_ulong))
            return nullptr;
        dato->editulon = nousar_editulon_crea_u("ulon", dato->entidad.dato_ulong, dato->minimo_ulong,
                                                dato->maximo_ulong, CIERTO, ORV2_SIN_CONVERSION_UNIDADES,
                                                nombre_valor(k), dato->longitud_maxima);
        return crea_numero(k, editulon_getComp(dato->editulon));
    }
    case i_DOUBLE:
        return crea_double(k);
    case i_VOBOOL: {
        struct Panel_t *panel = i_crea_comp_vobool(k.pntabla, k.celda, &dato->entidad_vobool, dato->texto_tooltip,
                                                   dato->alineacion, dato->editable);
        // Follows the build because it needs the component that i_crea_comp_vobool leaves in the
        // entity.
        i_anade_receptor_cambio_edit(k.pntabla, dato->entidad_vobool.comp, k.celda);
        return panel;
    }
    case i_CUMPLE:
        // Uses the ownership flag and a fixed mode, where an ordinary image cell takes both from
        // its datum.
        return i_crea_panel_imagen("cumple", i_imagen_cumple(dato->estado, k.pntabla->imagenes), CIERTO,
                                   dato->texto_tooltip, FALSO, 1, k.pegado, k.con_entrada, &dato->panel_imagen);
    case i_CAJASEL:
        return crea_cajasel(k);
    case i_PANEL:
        return crea_panel(k);
    case i_BOTON:
    case i_BOTON_EDITAR:
    case i_BOTON_BORRAR:
    case i_BOTON_COPIAR:
    case i_BOTON_EXPORTAR:
        return crea_boton(k);
    }
    // The switch has no default, so a value outside the listed kinds ends here, is reported and
    // gives an empty cell.
    VO_DEFAULT_ERROR();
    return nullptr;
}

}  // namespace

namespace pntabla {

// Gives a panel for any cell that has a table: a missing datum, a missing binding or a component
// already placed elsewhere all end in the empty cell. Null comes back only when the cell or the
// table is null.
struct Panel_t *i_crea_comp_celda(i_celda_t *celda, ULONG color_fondo_rgb, struct pntabla_t *pntabla,
                                  const i_datos_columna_t &columna, VOBOOL con_entrada)
{
    VO_ASSERT_NO_NULL(celda);
    VO_ASSERT_NO_NULL(pntabla);
    if (celda == nullptr || pntabla == nullptr)
        return nullptr;
    VO_ASSERT_NO_NULL(celda->dato);
    if (celda->dato == nullptr)
        return i_crea_comp_celda_vacia(pntabla->atributo_pegado);
    Contexto k{pntabla, celda, celda->dato, columna, color_fondo_rgb, con_entrada, pntabla->atributo_pegado};
    struct Panel_t *panel = crea_comp_dato(k);
    if (panel == nullptr)
        return i_crea_comp_celda_vacia(pntabla->atributo_pegado);
    WCHAR *texto = nullptr;
    // The text is asked for only when the layer attribute is on. If there is none for this cell,
    // the component's panel is used as it is.
    if (pntabla->atributo_edicion_en_dcapa != CIERTO || i_texto_dcapa_celda(celda, &texto) != CIERTO)
        return panel;
    struct Panel_t *celda_dcapa = i_crea_panel_dcapa(panel, texto, celda->dato, columna.longitud_maxima,
                                                     pntabla->con_edicion_habilitada, &celda->comp_texto_dcapa);
    // Released after the layered panel is built from it; on the early return above no text was
    // obtained.
    widestr_destruye(&texto);
    return celda_dcapa;
}

// Finds the component that stands for a datum by reading the field its builder filled. The
// branches must mirror those of the build. Before the first build these fields hold no component,
// so callers must expect null.
struct Componente_t *i_comp_dato(const i_dato_t *dato, VOBOOL para_tab)
{
    VO_ASSERT_NO_NULL(dato);
    if (dato == nullptr)
        return nullptr;
    switch (dato->tipo_dato) {
    case i_VACIO:
        return nullptr;
    case i_IMAGEN:
    case i_CUMPLE:
        return dato->panel_imagen != nullptr ? pnfondo_get_comp_datos_imagen(dato->panel_imagen) : nullptr;
    case i_ETIQUETA:
        return dato->sttext_etiqueta;
    case i_TEXTO:
    case i_TEXTO_CALLBACK:
    case i_TEXTO_U:
    case i_TEXTO_U_CALLBACK:
        // The same flag chose between edit and label in crea_texto, so it has to be unchanged
        // since the build for the right field to be read.
        if (dato->editable == CIERTO)
            return dato->edittext != nullptr ? edittext_getComp(dato->edittext) : nullptr;
        return dato->sttext_etiqueta;
    case i_ULONG:
        return dato->editulon != nullptr ? editulon_getComp(dato->editulon) : nullptr;
    case i_DOUBLE:
        if (dato->unidades != nullptr)
            return dato->editud != nullptr ? editud_getComp(dato->editud) : nullptr;
        if (dato->udc != nullptr)
            return dato->editud2 != nullptr ? editud2_getComp(dato->editud2) : nullptr;
        return dato->editdoub != nullptr ? editdoub_getComp(dato->editdoub) : nullptr;
    case i_VOBOOL:
        return dato->entidad_vobool.comp;
    case i_CAJASEL:
        // Returns the box itself and not its dynamic panel, but only once that panel exists, which
        // shows that the cell has been built.
        return dato->cajasel != nullptr && dato->panel_dinamico_cajasel != nullptr ? cajasel_getComp(dato->cajasel)
                                                                                    : nullptr;
    case i_PANEL: {
        // The host's component exists before the grid does, so having a pointer is not enough: it
        // must also have been placed.
        if (dato->comp == nullptr || dato->comp_en_grid != CIERTO)
            return nullptr;
        // For tab movement the focus goes to the next tab stop inside the panel; if there is none,
        // or for other uses, the panel's own component is returned.
        struct Componente_t *parada = para_tab == CIERTO ? comp_siguienteParadaTabHijos(dato->comp) : nullptr;
        return parada != nullptr ? parada : dato->comp;
    }
    case i_BOTON:
    case i_BOTON_EDITAR:
    case i_BOTON_BORRAR:
    case i_BOTON_COPIAR:
    case i_BOTON_EXPORTAR:
        return dato->comp_boton;
    }
    VO_DEFAULT_ERROR();
    return nullptr;
}

}  // namespace pntabla
