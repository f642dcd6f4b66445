// Copying the host's values back into the cells' components, which compares before it sets,
// and the exports that change a built cell's grey state and tooltip.
#include "interno.h"

#include <plataforma/cadenas.h>

#include <cmath>

using namespace pntabla;

namespace {

// Shows a new text when it differs from the one shown; answers whether it did.
VOBOOL pon_texto_si_cambia(struct Componente_t *comp, const WCHAR *texto)
{
    // A null text is swapped for a literal for the comparison alone; the setter below gets the
    // caller's pointer as it came, null included.
    if (widestr_cadenas_iguales(texto != nullptr ? texto : u"", comp_getTexto_u(comp)) == CIERTO)
        return FALSO;
    comp_setTextoYRedimensiona_u(comp, texto);
    return CIERTO;
}

// The 8-bit twin of the function above, used by refresca_texto8 for a cell that shows a label
// instead of an edit.
VOBOOL pon_texto8_si_cambia(struct Componente_t *comp, const char *texto)
{
    if (cad_cadenas_iguales(texto != nullptr ? texto : "", comp_getTexto(comp)) == CIERTO)
        return FALSO;
    comp_setTextoYRedimensiona(comp, texto);
    return CIERTO;
}

// Hands `imagen` to the icon when it differs from the one shown; else destroys it.
VOBOOL pon_imagen_si_cambia(struct pnfondo_datos_imagen_t *datos, struct Imagen_t *imagen)
{
    const struct Imagen_t *actual = pnfondo_get_imagen_datos_imagen(datos);
    // A null on either side counts as a difference, so a null image goes to the icon and the
    // answer is CIERTO. The caller must not touch its image after this call: by then it has been
    // destroyed or handed over.
    if (imagen != nullptr && actual != nullptr && imagen_sonIguales(imagen, actual) == CIERTO) {
        imagen_destruye(&imagen);
        return FALSO;
    }
    pnfondo_cambia_datos_imagen(datos, imagen);
    return CIERTO;
}

// An 8-bit text kind (3 and 4): the edit's text, or the label's.
VOBOOL refresca_texto8(i_dato_t *dato, const char *texto)
{
    // `editable` decides which component is looked at. An editable cell whose edit is not there
    // yet answers FALSO and does not fall back to the label.
    if (dato->editable == CIERTO) {
        if (dato->edittext == nullptr)
            return FALSO;
        // The comparison reads the text from the edit itself, so what the user has typed since the
        // last refresh counts as a difference and is replaced by the host's value.
        const char *actual = edittext_getTextoActualEdicion(edittext_getComp(dato->edittext));
        if (cad_cadenas_iguales(texto != nullptr ? texto : "", actual) == CIERTO)
            return FALSO;
        edittext_setTextoConAviso(dato->edittext, texto, FALSO);
        return CIERTO;
    }
    return dato->sttext_etiqueta != nullptr ? pon_texto8_si_cambia(dato->sttext_etiqueta, texto) : FALSO;
}

// The same steps as refresca_texto8 for the wide text kinds, both the bound one and the one that a
// callback supplies.
VOBOOL refresca_texto(i_dato_t *dato, const WCHAR *texto)
{
    if (dato->editable == CIERTO) {
        if (dato->edittext == nullptr)
            return FALSO;
        const WCHAR *actual = edittext_getTextoActualEdicion_u(edittext_getComp(dato->edittext));
        if (widestr_cadenas_iguales(texto != nullptr ? texto : u"", actual) == CIERTO)
            return FALSO;
        edittext_setTextoConAviso_u(dato->edittext, texto, FALSO);
        return CIERTO;
    }
    return dato->sttext_etiqueta != nullptr ? pon_texto_si_cambia(dato->sttext_etiqueta, texto) : FALSO;
}

// A kind-8 cell: the edit in use is set to the host's value when it differs by more than 1e-15.
VOBOOL refresca_double(i_dato_t *dato)
{
    // The pointer is followed unchecked here; i_refresca_comp_desde_dato tests it for null before
    // calling.
    double valor = *dato->entidad.dato_double;
    double actual = 0.0;
    // Units come first, then `udc`, then the plain number edit. The writing chain further down
    // tests in the same order, and both must stay alike, or the value would be read from one edit
    // and set in another that was not checked for null.
    if (dato->unidades != nullptr) {
        if (dato->editud == nullptr)
            return FALSO;
        actual = editud_get_numero(dato->editud);
    } else if (dato->udc != nullptr) {
        if (dato->editud2 == nullptr)
            return FALSO;
        actual = editud2_get_numero(dato->editud2);
    } else {
        if (dato->editdoub == nullptr)
            return FALSO;
        actual = editdoub_getNumero(dato->editdoub);
    }
    // The tolerance is absolute, not relative. 0.1 + 0.2 against 0.3 differs by about 5.6e-17 and
    // leaves the edit alone, while from 8 upwards neighbouring doubles lie about 1.8e-15 apart, so
    // there the smallest difference is set. A NaN on either side fails this test and is set at
    // each refresh.
    if (std::fabs(valor - actual) <= 1e-15)
        return FALSO;
    if (dato->unidades != nullptr)
        editud_set_valor(dato->editud, valor);
    else if (dato->udc != nullptr)
        editud2_set_valor(dato->editud2, valor);
    else
        editdoub_setNumero(dato->editdoub, valor);
    return CIERTO;
}

// A combo box bound to a value: the option of the host's value; a box without one is rebuilt.
VOBOOL refresca_cajasel(i_dato_t *dato)
{
    if (dato->cajasel == nullptr || dato->panel_dinamico_cajasel == nullptr)
        return FALSO;
    bool con_valor = dato->cajasel_dato_ushort != nullptr || dato->cajasel_dato_ulong != nullptr ||
                     dato->cajasel_dato_vobool != nullptr;
    if (con_valor) {
        // The first pointer present wins: ushort, then ulong, then vobool. The cast passes on just
        // the low 16 bits of the VOBOOL, so a signed value would not be sign-extended when it
        // widens to ULONG.
        ULONG valor = dato->cajasel_dato_ushort != nullptr  ? *dato->cajasel_dato_ushort
                      : dato->cajasel_dato_ulong != nullptr ? *dato->cajasel_dato_ulong
                                                            : static_cast<uint16_t>(*dato->cajasel_dato_vobool);
        if (cajasel_getValorSeleccionado(dato->cajasel) == valor)
            return FALSO;
        cajasel_setValorSeleccionado(dato->cajasel, valor);
        return CIERTO;
    }
    if (dato->cajasel_dato_cadena != nullptr) {
        // Two levels can be null: the binding, tested above, and the host's string, replaced here.
        // Unlike the labels, the box is given the replacement and not the null.
        const WCHAR *texto = *dato->cajasel_dato_cadena != nullptr ? *dato->cajasel_dato_cadena : u"";
        if (widestr_cadenas_iguales(cajasel_getCadenaSeleccionada(dato->cajasel), texto) == CIERTO)
            return FALSO;
        cajasel_setTexto(dato->cajasel, texto);
        return CIERTO;
    }
    VO_ASSERT(dato->entidad.callback_crea_cajasel_sin_dato != NULL);
    if (dato->entidad.callback_crea_cajasel_sin_dato == nullptr)
        return FALSO;
    // Replaced inside the box's own event, maybe: the toolkit frees the old box once that event
    // is over.
    comp_aceptaDatosComponenteSinValidar(panel_getComp(dato->panel_dinamico_cajasel));
    // The host builds a whole new box, since there is no bound value to compare with. This path
    // therefore answers CIERTO whenever the callback delivers a box, even if its options are the
    // same as before.
    auto *nueva =
        static_cast<struct CajaSel_t *>(callback_nousar_lanza_puntero(dato->entidad.callback_crea_cajasel_sin_dato));
    // Without a new box the old one stays in its panel and `cajasel` keeps pointing to it.
    if (nueva == nullptr)
        return FALSO;
    dato->cajasel = nueva;
    // The new box comes from the host's callback, so the cell's editable state has to be applied
    // to it again.
    comp_setActivo(cajasel_getComp(nueva), dato->editable);
    panel_cambia_panel_dinamico(dato->panel_dinamico_cajasel, pnpanel_encapsula_comp_alineado(cajasel_getComp(nueva), 19));
    return CIERTO;
}

// The text and the icon are refreshed independently, and a part is skipped unless both its
// callback and its component exist. The answer is CIERTO when at least one of them changed.
VOBOOL refresca_boton(i_boton_t *boton)
{
    VO_ASSERT_NO_NULL(boton);
    if (boton == nullptr)
        return FALSO;
    VOBOOL cambiado = FALSO;
    if (boton->callback_texto != nullptr && boton->sttext_texto_boton != nullptr) {
        // The callback's text belongs to this function and is released below whether it was shown
        // or not. The image further down is not released here, because pon_imagen_si_cambia takes
        // it over.
        WCHAR *texto = static_cast<WCHAR *>(callback_nousar_lanza_puntero(boton->callback_texto));
        cambiado = pon_texto_si_cambia(boton->sttext_texto_boton, texto);
        widestr_destruye_opcional(&texto);
    }
    if (boton->callback_imagen != nullptr && boton->datos_imagen_boton != nullptr) {
        auto *imagen = static_cast<struct Imagen_t *>(callback_nousar_lanza_puntero(boton->callback_imagen));
        // Tested instead of assigned, so that an unchanged image does not wipe out the CIERTO left
        // by a changed text.
        if (pon_imagen_si_cambia(boton->datos_imagen_boton, imagen) == CIERTO)
            cambiado = CIERTO;
    }
    return cambiado;
}

// The cell that starts at (fila, columna), with its data; none (reported) otherwise.
i_celda_t *celda_para_cambiar(struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    if (!i_hay_tabla(pntabla))
        return nullptr;
    VO_ASSERT_NO_NULL(pntabla->seleccion);
    i_celda_t *celda = i_busca_celda(pntabla->celdas, fila, columna);
    VO_ASSERT_NO_NULL(celda);
    return celda;
}

}  // namespace

namespace pntabla {

// Brings one cell's component up to date according to its kind. CIERTO means that the shown value
// changed: actualiza_celdas then refreshes the cell's text layer and adds its columns to those
// whose totals are worked out again. A kind whose component is not built yet answers FALSO.
VOBOOL i_refresca_comp_desde_dato(i_dato_t *dato, struct Imagen_t *const *imagenes)
{
    VO_ASSERT_NO_NULL(dato);
    if (dato == nullptr)
        return FALSO;
    switch (dato->tipo_dato) {
    case i_VACIO:
    case i_PANEL:
    case i_BOTON_EDITAR:
    case i_BOTON_BORRAR:
    case i_BOTON_COPIAR:
    case i_BOTON_EXPORTAR:
        return FALSO;
    case i_IMAGEN:
        // Both are tested before the callback runs, so no image is made that would have no icon to
        // go to.
        if (dato->callback_imagen == nullptr || dato->panel_imagen == nullptr)
            return FALSO;
        return pon_imagen_si_cambia(dato->panel_imagen,
                                    static_cast<struct Imagen_t *>(callback_nousar_lanza_puntero(dato->callback_imagen)));
    case i_ETIQUETA:
        return dato->sttext_etiqueta != nullptr ? pon_texto_si_cambia(dato->sttext_etiqueta, dato->texto_etiqueta)
                                                : FALSO;
    case i_TEXTO:
        return dato->entidad.dato_texto != nullptr ? refresca_texto8(dato, *dato->entidad.dato_texto) : FALSO;
    case i_TEXTO_CALLBACK:
        // With neither component built, the stored text is kept and the host is not asked for a
        // new one.
        if (dato->edittext == nullptr && dato->sttext_etiqueta == nullptr)
            return FALSO;
        // The cell owns the text that the callback returned last time. It is released before the
        // pointer is overwritten, and the new one is kept in its place until the next refresh.
        vemostr_destruye(&dato->entidad.dato_texto_callback);
        dato->entidad.dato_texto_callback = static_cast<char *>(callback_nousar_lanza_puntero(dato->callback_get_texto));
        return refresca_texto8(dato, dato->entidad.dato_texto_callback);
    case i_TEXTO_U:
        return dato->entidad.dato_texto_u != nullptr ? refresca_texto(dato, *dato->entidad.dato_texto_u) : FALSO;
    case i_TEXTO_U_CALLBACK:
        if (dato->edittext == nullptr && dato->sttext_etiqueta == nullptr)
            return FALSO;
        widestr_destruye_opcional(&dato->entidad.dato_texto_u_callback);
        dato->entidad.dato_texto_u_callback =
            static_cast<WCHAR *>(callback_nousar_lanza_puntero(dato->callback_get_texto_u));
        return refresca_texto(dato, dato->entidad.dato_texto_u_callback);
    case i_ULONG:
        if (dato->entidad.dato_ulong == nullptr || dato->editulon == nullptr ||
            *dato->entidad.dato_ulong == editulon_getNumero(dato->editulon))
            return FALSO;
        editulon_setNumero(dato->editulon, *dato->entidad.dato_ulong);
        return CIERTO;
    case i_DOUBLE:
        return dato->entidad.dato_double != nullptr ? refresca_double(dato) : FALSO;
    case i_VOBOOL: {
        if (dato->entidad_vobool.comp == nullptr)
            return FALSO;
        // The value is worked out anew and compared with the one remembered in `valor_actual`, not
        // with the component.
        VOBOOL valor = i_valor_actual_vobool(&dato->entidad_vobool);
        if (valor == dato->entidad_vobool.valor_actual)
            return FALSO;
        i_pon_valor_vobool_comp(&dato->entidad_vobool, valor, imagenes);
        return CIERTO;
    }
    case i_CUMPLE: {
        if (dato->panel_imagen == nullptr)
            return FALSO;
        // The call receives the old state and the address of the tooltip text, and answers the new
        // state. The tooltip is set before the states are compared, so it reaches the icon even if
        // the state stays the same; a new tooltip alone still answers FALSO.
        ULONG estado = i_asigna_texto_tooltip(dato->estado, dato->callback_cumple, &dato->texto_tooltip);
        struct Componente_t *comp = pnfondo_get_comp_datos_imagen(dato->panel_imagen);
        if (dato->texto_tooltip != nullptr)
            comp_setToolTip_u(comp, dato->texto_tooltip);
        if (estado == dato->estado)
            return FALSO;
        // Remembered so that the next refresh compares with the state now shown; without it the
        // icon would be changed again each time.
        dato->estado = estado;
        pnfondo_cambia_datos_imagen(dato->panel_imagen, i_imagen_cumple(estado, imagenes));
        return CIERTO;
    }
    case i_CAJASEL:
        return refresca_cajasel(dato);
    case i_BOTON:
        return refresca_boton(dato->entidad.dato_boton);
    }
    // Each case above returns, so this is reached just by a kind outside the list.
    VO_DEFAULT_ERROR();
    return FALSO;
}

}  // namespace pntabla

extern "C" {

void pntabla_cambia_con_texto_dcapa_en_gris(struct pntabla_t *pntabla, ULONG fila, ULONG columna, VOBOOL en_gris)
{
    i_celda_t *celda = celda_para_cambiar(pntabla, fila, columna);
    if (celda == nullptr)
        return;
    // Before the grid is built the value waits for it.
    celda->con_texto_dcapa_en_gris = en_gris;
    if (celda->comp != nullptr)
        i_actualiza_activo_texto_dcapa(celda);
}

void pntabla_cambia_tooltip(struct pntabla_t *pntabla, ULONG fila, ULONG columna, vostring texto)
{
    i_celda_t *celda = celda_para_cambiar(pntabla, fila, columna);
    if (celda == nullptr)
        return;
    VO_ASSERT_NO_NULL(celda->dato);
    if (celda->dato == nullptr)
        return;
    // The old text is released first, then the new one is stored in the cell's data before looking
    // for a component, so a cell that is not built yet still keeps its tooltip.
    widestr_destruye_opcional(&celda->dato->texto_tooltip);
    celda->dato->texto_tooltip = vostring_a_WCHAR(&texto);
    if (celda->comp == nullptr)
        return;
    if (struct Componente_t *comp = i_comp_dato(celda->dato, FALSO))
        comp_setToolTip_u(comp, celda->dato->texto_tooltip);
}

}  // extern "C"
