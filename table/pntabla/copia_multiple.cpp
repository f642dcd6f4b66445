// The multiple-selection copy: the value of a changed cell goes, component to component, to the
// marked cells of its kind over the same columns; kind-13 buttons copy their host data through
// the undo/redo library.
#include "interno.h"

#include <plataforma/ebaundo.h>

#include <string>

using namespace pntabla;

namespace {

bool pon_double(i_dato_t *dato, double valor)
{
    if (dato->unidades != nullptr && dato->editud != nullptr)
        editud_set_valor(dato->editud, valor);
    else if (dato->unidades == nullptr && dato->udc != nullptr && dato->editud2 != nullptr)
        editud2_set_valor(dato->editud2, valor);
    else if (dato->unidades == nullptr && dato->udc == nullptr && dato->editdoub != nullptr)
        editdoub_setNumero(dato->editdoub, valor);
    else
        return false;
    return true;
}

// The host data of two kind-13 buttons, when both describe them: the target's places take the
// source's values when they are compatible and not known to be equal already.
bool copia_datos_boton(const i_boton_t *origen, const i_boton_t *destino)
{
    if (origen == nullptr || destino == nullptr || origen->callback_dato_boton == nullptr ||
        destino->callback_dato_boton == nullptr)
        return false;
    auto *descriptor_origen =
        static_cast<struct ebaundo_descriptor_t *>(callback_nousar_lanza_puntero(origen->callback_dato_boton));
    auto *descriptor_destino =
        static_cast<struct ebaundo_descriptor_t *>(callback_nousar_lanza_puntero(destino->callback_dato_boton));
    bool escrito = false;
    if (descriptor_origen != nullptr && descriptor_destino != nullptr) {
        struct ebaundo_datos_t *d_destino = ebaundo_crea_datos_sin_copia(descriptor_destino);
        struct ebaundo_datos_t *d_origen = ebaundo_crea_datos_con_copia(descriptor_origen);
        if (ebaundo_son_tipos_datos_compatibles(d_destino, d_origen) == CIERTO &&
            (ebaundo_son_datos_comparables(d_destino) != CIERTO || ebaundo_son_datos_comparables(d_origen) != CIERTO ||
             ebaundo_son_datos_comparables_iguales(d_destino, d_origen) != CIERTO)) {
            ebaundo_asigna_datos_en_2_a_punteros_en_1(d_destino, d_origen);
            escrito = true;
        }
        ebaundo_destruye_datos(&d_destino);
        ebaundo_destruye_datos(&d_origen);
    }
    ebaundo_descriptor_destruye(&descriptor_origen);
    ebaundo_descriptor_destruye(&descriptor_destino);
    return escrito;
}

// Copies the source's value into the target's component; answers whether it wrote it.
bool copia_valor(const struct pntabla_t *pntabla, i_dato_t *origen, i_dato_t *destino)
{
    switch (origen->tipo_dato) {
    case i_TEXTO:
    case i_TEXTO_CALLBACK: {
        if (origen->edittext == nullptr || destino->edittext == nullptr)
            return false;
        const std::string texto = edittext_getTextoActualEdicion(edittext_getComp(origen->edittext));
        edittext_setTextoConAviso(destino->edittext, texto.c_str(), FALSO);
        return true;
    }
    case i_TEXTO_U:
    case i_TEXTO_U_CALLBACK: {
        if (origen->edittext == nullptr || destino->edittext == nullptr)
            return false;
        const std::u16string texto = edittext_getTextoActualEdicion_u(edittext_getComp(origen->edittext));
        edittext_setTextoConAviso_u(destino->edittext, texto.c_str(), FALSO);
        return true;
    }
    case i_ULONG:
        if (origen->editulon == nullptr || destino->editulon == nullptr)
            return false;
        editulon_setNumero(destino->editulon, editulon_getNumero(origen->editulon));
        return true;
    case i_DOUBLE:
        return pon_double(destino, i_numero_edit_double(origen));
    case i_VOBOOL:
        i_pon_valor_vobool_comp(&destino->entidad_vobool, origen->entidad_vobool.valor_actual, pntabla->imagenes);
        return true;
    case i_CAJASEL:
        // A box built by a callback without datum holds no value of its own to copy.
        if (origen->entidad.callback_crea_cajasel_sin_dato != nullptr || origen->cajasel == nullptr ||
            destino->cajasel == nullptr)
            return false;
        cajasel_setValorSeleccionado(destino->cajasel, cajasel_getValorSeleccionado(origen->cajasel));
        return true;
    case i_BOTON:
        return copia_datos_boton(origen->entidad.dato_boton, destino->entidad.dato_boton);
    default:
        return false;
    }
}

}  // namespace

namespace pntabla {

void i_copia_seleccion_multiple(struct pntabla_t *pntabla, i_celda_t *celda, std::vector<i_celda_t *> &cambiadas)
{
    const i_seleccion_t *s = pntabla->seleccion;
    const i_posicion_t &p = *celda->posicion;
    // A copy: the host's callbacks of kind-13 buttons run inside.
    std::vector<i_celda_t *> marcadas;
    for (ULONG i = 0; i < apunorde_num_elems(s->celdas_marcadas); ++i)
        marcadas.push_back(static_cast<i_celda_t *>(apunorde_nousar_get(s->celdas_marcadas, i)));
    for (i_celda_t *c : marcadas) {
        if (c == celda || c->marcada != CIERTO || c->dato == nullptr || c->dato->editable != CIERTO ||
            c->dato->tipo_dato != celda->dato->tipo_dato || c->posicion->ind_colu_ini != p.ind_colu_ini ||
            c->posicion->ind_colu_fin != p.ind_colu_fin)
            continue;
        if (copia_valor(pntabla, celda->dato, c->dato))
            cambiadas.push_back(c);
        i_actualiza_texto_dcapa(c);
    }
}

}  // namespace pntabla
