// Saved views: which rows were expanded and which row to select, kept across a rebuild of the
// rows by path ids; the pending view while the host appends the rows again; the restore; and
// the whole regeneration through the host's callback.
//
// pnlista_regenera_pnlista()                        refused while a view is pending
//  | pnlista_vacia_filas_lista_guardando_estado_anterior()
//  |  | i_guarda_estado() > i_guarda_filas_expandidas()   path ids built level by level
//  |  | the visible rows emptied in place, then the rows destroyed
//  | callback_regenera_pnlista                     the host appends the rows, and may call
//  |                                               pnlista_set_expandido_fila (the saved
//  |                                               expansion) and pnlista_set_fila_seleccionada
//  | pnlista_regenera_filas_lista_reponiendo_estado_anterior()
//  |  | i_crea_filas_lista(estado)                 the row by path id found on the way
//  |  | index, adjust, the new rows handed over, the old array freed, the view destroyed, select
//  | pnlista_reorganiza_columnas_lista()
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>

#include <string>

namespace pnlista {

namespace {

const char16_t SEPARADOR_RUTA[] = u"///";

// The path id of a row: its ancestors' identifiers and its own.
std::u16string i_id_ruta_fila(const pnlista_fila_t *pnfila, ULONG ind_columna_id)
{
    std::u16string ruta;
    ULONG recursividad = 0;
    for (const pnlista_fila_t *f = pnfila; f != nullptr; f = f->padre) {
        if (!i_RECURSIVIDAD_ADMITIDA(recursividad))
            break;
        ++recursividad;
        std::u16string id = i_id_fila(f, ind_columna_id);
        ruta = f == pnfila ? id : id + SEPARADOR_RUTA + ruta;
    }
    return ruta;
}

void i_guarda_filas_expandidas(ULONG profundidad, const ArrPuntero *filas, ULONG ind_columna_id,
                               const std::u16string *ruta_padre, acadordeu_t *conjunto)
{
    ULONG recursividad = profundidad + 1;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad))
        return;
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        const pnlista_fila_t *pnfila = i_fila(filas, i);
        if (!i_PRESENTE(pnfila) || pnfila->hijas == nullptr || pnfila->expandido != CIERTO)
            continue;
        std::u16string ruta = i_concatena_id_ruta(ruta_padre, i_id_fila(pnfila, ind_columna_id));
        if (acadordeu_existe(conjunto, ruta.c_str()) == FALSO)
            acadordeu_inserta(conjunto, ruta.c_str());
        i_guarda_filas_expandidas(recursividad, pnfila->hijas, ind_columna_id, &ruta, conjunto);
    }
}

pnlista_estado_t *i_crea_estado(ULONG ind_columna_id, VOBOOL con_filas_expandidas, acadordeu_t *filas_expandidas,
                                ULONG modo_seleccion, ULONG ind_fila_seleccionada, WCHAR *id_fila_seleccionada)
{
    pnlista_estado_t *estado = vemospy_nuevo<pnlista_estado_t>(VO_ORIGEN, __LINE__);
    estado->ind_columna_id = ind_columna_id;
    estado->con_filas_expandidas = con_filas_expandidas;
    estado->filas_expandidas = filas_expandidas;
    estado->permitir_set_fila_seleccionada = CIERTO;
    estado->modo_seleccion = modo_seleccion;
    estado->ind_fila_seleccionada = ind_fila_seleccionada;
    estado->id_fila_seleccionada = id_fila_seleccionada;
    return estado;
}

pnlista_estado_t *i_guarda_estado(pnlista_t *pnlista, bool con_expandidas, ULONG ind_columna_id, ULONG por_id)
{
    VOBOOL con_filas_expandidas = FALSO;
    acadordeu_t *conjunto = nullptr;
    WCHAR *id = nullptr;
    if (con_expandidas) {
        if (i_num_filas(pnlista->filas) > 0) {
            con_filas_expandidas = CIERTO;
            conjunto = acadordeu_crea(CIERTO);
            i_guarda_filas_expandidas(0, pnlista->filas, ind_columna_id, nullptr, conjunto);
        }
        if (pnlista->filas_visibles != nullptr) {
            if (pnlista->id_unico_seleccionar != nullptr) {
                // Taken over by this view.
                id = pnlista->id_unico_seleccionar;
                pnlista->id_unico_seleccionar = nullptr;
            } else if (const pnlista_fila_t *seleccionada = pnlista_get_fila_seleccionada(pnlista)) {
                id = widestr_copia(i_id_ruta_fila(seleccionada, ind_columna_id).c_str());
            }
        }
    }
    return i_crea_estado(ind_columna_id, con_filas_expandidas, conjunto, por_id, pnlista->ind_fila_seleccionada, id);
}

// The index for the new rows: none becomes the first, past the end the last; no rows, none.
void i_ajusta_ind_seleccion(const ArrPuntero *filas_visibles, ULONG *ind_fila_lista_seleccionada)
{
    if (!i_PRESENTE(ind_fila_lista_seleccionada))
        return;
    ULONG n = i_num_filas(filas_visibles);
    ULONG &ind = *ind_fila_lista_seleccionada;
    if (n == 0)
        ind = VO_ULONG_NINGUNO;
    else if (ind == VO_ULONG_NINGUNO)
        ind = 0;
    else if (ind >= n)
        ind = n - 1;
}

std::u16string id_numerico(ULONG id)
{
    // The form both sides give a number: its digits, then "l".
    std::string texto = std::to_string(id) + "l";
    return std::u16string(texto.begin(), texto.end());
}

bool sin_estado_pendiente(const pnlista_t *pnlista, int linea)
{
    return error_interno_comprueba(pnlista->estado_nueva_construccion == nullptr,
                                   "pnlista->estado_nueva_construccion == NULL", VO_ORIGEN, linea);
}

}  // namespace

const WCHAR *i_id_fila(const pnlista_fila_t *pnfila, ULONG ind_columna_id)
{
    if (!i_PRESENTE(pnfila))
        return u"";
    if (widestr_hay_texto(pnfila->id_unico_para_guardar_reponer_estado))
        return pnfila->id_unico_para_guardar_reponer_estado;
    if (ind_columna_id != VO_ULONG_NINGUNO) {
        const pnlista_celda_t *celda = i_celda(pnfila, ind_columna_id);
        if (celda != nullptr && widestr_hay_texto(celda->texto))
            return celda->texto;
    }
    return u"";
}

std::u16string i_concatena_id_ruta(const std::u16string *ruta_padre, const WCHAR *id)
{
    if (ruta_padre == nullptr)
        return id;
    return *ruta_padre + SEPARADOR_RUTA + id;
}

void i_destruye_estado(pnlista_estado_t **estado)
{
    if (*estado == nullptr)
        return;
    acadordeu_destruye(&(*estado)->filas_expandidas);
    widestr_destruye(&(*estado)->id_fila_seleccionada);
    vemospy_libera(estado);
}

}  // namespace pnlista

using namespace pnlista;

extern "C" {

pnlista_estado_t *pnlista_guarda_estado(pnlista_t *pnlista, ULONG ind_columna_id, VOBOOL por_indice)
{
    if (pnlista == nullptr)
        return nullptr;
    return i_guarda_estado(pnlista, true, ind_columna_id, por_indice == CIERTO ? 0 : 1);
}

void pnlista_destruye_estado(pnlista_estado_t **estado)
{
    if (i_PRESENTE(estado) && i_PRESENTE(*estado))
        i_destruye_estado(estado);
}

void pnlista_set_estado_nueva_construccion(pnlista_t *pnlista, pnlista_estado_t *estado)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(estado))
        return;
    // Only one view is pending: the earlier one would be lost.
    if (!sin_estado_pendiente(pnlista, __LINE__))
        i_destruye_estado(&pnlista->estado_nueva_construccion);
    pnlista->estado_nueva_construccion = estado;
}

void pnlista_vacia_filas_lista_guardando_estado_anterior(pnlista_t *pnlista, ULONG modo, ULONG ind_columna_id)
{
    // A second one inside a regeneration would destroy the rows its host is appending.
    if (!i_PRESENTE(pnlista) || !sin_estado_pendiente(pnlista, __LINE__))
        return;
    bool con_expandidas = false;
    ULONG por_id = 0;
    if (i_num_filas(pnlista->filas_visibles) > 1) {
        switch (modo) {
        case 0:
            break;
        case 1:
            con_expandidas = true;
            break;
        case 2:
            con_expandidas = true;
            por_id = 1;
            break;
        default:
            VO_DEFAULT_ERROR();
            break;
        }
    }
    pnlista->estado_nueva_construccion = i_guarda_estado(pnlista, con_expandidas, ind_columna_id, por_id);
    // The toolkit list still shows this array: emptied first, it shows no freed row.
    if (pnlista->filas_visibles != nullptr)
        arr_ReduceTamanyoEstructurasConTipo(pnlista->filas_visibles, 0, nullptr, struct pnlista_fila_t);
    for (ULONG i = 0; i < i_num_filas(pnlista->filas); ++i) {
        pnlista_fila_t *fila = i_fila(pnlista->filas, i);
        i_destruye_fila(pnlista, &fila);
    }
    arr_ReduceTamanyoEstructurasConTipo(pnlista->filas, 0, nullptr, struct pnlista_fila_t);
}

void pnlista_regenera_filas_lista_reponiendo_estado_anterior(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista))
        return;
    const pnlista_estado_t *estado = pnlista->estado_nueva_construccion;
    ULONG ind = VO_ULONG_NINGUNO;
    pnlista_fila_t *fila = nullptr;
    ArrPuntero *anterior = pnlista->filas_visibles;
    pnlista->filas_visibles = i_crea_filas_lista(estado, &ind, pnlista->filas);
    if (estado != nullptr && estado->modo_seleccion == 0 && estado->ind_fila_seleccionada != VO_ULONG_NINGUNO) {
        ind = estado->ind_fila_seleccionada;
    } else if (estado != nullptr && estado->modo_seleccion == 2 && estado->fila_seleccionar != nullptr) {
        fila = estado->fila_seleccionar;
        ind = VO_ULONG_NINGUNO;
    }
    i_ajusta_ind_seleccion(pnlista->filas_visibles, &ind);
    i_cambia_datos_lista(pnlista, fila, ind);
    // Only now that the toolkit list holds the new array.
    arr_DestruyePunteroConTipo(&anterior, struct pnlista_fila_t);
    if (estado != nullptr)
        pnlista_destruye_estado(&pnlista->estado_nueva_construccion);
    if (fila != nullptr) {
        pnlista_set_fila_seleccionada(pnlista, fila);
    } else {
        pnlista->ind_fila_seleccionada = ind;
        if (i_num_filas(pnlista->filas) == 0)
            pnlista_actualiza_seleccion(pnlista);
    }
}

void pnlista_regenera_pnlista(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || pnlista->callback_regenera_pnlista == nullptr ||
        !sin_estado_pendiente(pnlista, __LINE__))
        return;
    pnlista_vacia_filas_lista_guardando_estado_anterior(pnlista, pnlista->modo_guardado, pnlista->ind_columna_id);
    callback_nousar_lanza_void(pnlista->callback_regenera_pnlista);
    pnlista_regenera_filas_lista_reponiendo_estado_anterior(pnlista);
    pnlista_reorganiza_columnas_lista(pnlista);
}

void pnlista_permitir_set_fila_seleccionada_durante_guardado_estado(pnlista_t *pnlista, VOBOOL permitir)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(pnlista->estado_nueva_construccion))
        return;
    pnlista->estado_nueva_construccion->permitir_set_fila_seleccionada = permitir;
}

void pnlista_set_expandido_fila(pnlista_t *pnlista, pnlista_fila_t *pnfila, VOBOOL expandido)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(pnfila))
        return;
    const pnlista_estado_t *estado = pnlista->estado_nueva_construccion;
    if (estado != nullptr && estado->con_filas_expandidas == CIERTO && estado->filas_expandidas != nullptr)
        expandido = acadordeu_existe(estado->filas_expandidas, i_id_ruta_fila(pnfila, estado->ind_columna_id).c_str());
    // A row shown outside a rebuild opens or closes its lines too, so that they stay in step.
    if (estado == nullptr && pnlista->lista != nullptr && i_ind_fila_visible(pnlista, pnfila) != VO_ULONG_NINGUNO)
        i_expande_contrae_fila(pnlista, pnfila, FALSO, expandido, FALSO, CIERTO);
    else
        i_pon_expandido_fila(pnfila, expandido);
}

void pnlista_set_expandido_pp_fila(pnlista_t *pnlista, pnlista_fila_t *pnfila, VOBOOL *expandido)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(pnfila) || !i_PRESENTE(expandido))
        return;
    pnfila->expandido_pp = expandido;
    pnlista_set_expandido_fila(pnlista, pnfila, *expandido);
}

void pnlista_set_id_unico_para_guardar_reponer_estado_fila(pnlista_fila_t *pnfila, const WCHAR *id)
{
    if (!i_PRESENTE(pnfila) || !i_CUMPLE(pnfila->id_unico_para_guardar_reponer_estado == nullptr,
                                         "pnfila->id_unico_para_guardar_reponer_estado == NULL"))
        return;
    pnfila->id_unico_para_guardar_reponer_estado = widestr_copia_opcional(id);
}

void pnlista_set_id_unico_ulong_para_guardar_reponer_estado_fila(pnlista_fila_t *pnfila, ULONG id)
{
    pnlista_set_id_unico_para_guardar_reponer_estado_fila(pnfila, id_numerico(id).c_str());
}

void pnlista_set_id_unico_seleccionar_tras_guardar_reponer_estado(pnlista_t *pnlista, ULONG id)
{
    if (!i_PRESENTE(pnlista))
        return;
    widestr_destruye(&pnlista->id_unico_seleccionar);
    pnlista->id_unico_seleccionar = widestr_copia(id_numerico(id).c_str());
}

}  // extern "C"
