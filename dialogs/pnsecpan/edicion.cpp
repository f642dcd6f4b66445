// The host's item edited on a copy, the receptors asked before finishing and run on
// acceptance, the cancelable copies and the data that live as long as the sequence.
//
// A launch of the wizard runs this chain:
//  i_crea_copia_item_para_edicion()        the copy made, every stage pointed at it
//  | ... the stages edit the copy
//  | i_se_puede_finalizar_secuencia()      dlg_padre set while the can-finish receptors run
//  |  | i_se_pueden_finalizar_receptores() the first FALSO refuses
//  i_finaliza_edicion_item()               accepted: the host's item destroyed, the copy moved in;
//  |                                       cancelled: the copy destroyed
//  | i_ejecuta_receptores_aceptado()       accepted only, in the order appended
//  |  | i_acepta_copia_cancelable()        a cancelable copy copied into the host's item
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "secuencia.h"

#include <plataforma/asercion.h>
#include <plataforma/toolkit.h>

namespace pnsecpan {

namespace {

// Sets or, with null, clears the place where the stages find the item being edited. They hold the
// address of the launcher's pointer, so they see whatever copy it holds at that moment.
void i_apunta_etapas_a_copia(pnsecpan_t *secuencia_paneles, void **copia_del_item_para_edicion_pp)
{
    // Kept in the sequence as well, because a stage appended during the launch takes it from
    // there.
    secuencia_paneles->copia_del_item_para_edicion_pp = copia_del_item_para_edicion_pp;
    for (i_etapa_t &definicion_panel : secuencia_paneles->definicion_paneles)
        definicion_panel->puntero_a_copia_del_item_para_edicion_pp = copia_del_item_para_edicion_pp;
}

// The copy can be made, and later put in place or destroyed, only with all three.
bool i_se_puede_copiar_item(const pnsecpan_t *secuencia_paneles)
{
    // Making and finishing the copy use this same test, so the finish can tell that no copy was
    // made.
    return secuencia_paneles->item_pp != nullptr && secuencia_paneles->func_copia_item != nullptr &&
           secuencia_paneles->func_destruye_item != nullptr;
}

// Takes the record by value: with a null sequence it is dropped on return, together with the
// callbacks it holds.
void i_append_receptor(pnsecpan_t *secuencia_paneles, i_datos_receptor_t datos_receptor)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles != nullptr)
        secuencia_paneles->receptores.push_back(std::move(datos_receptor));
}

// Accepted receptor of a cancelable copy: (item_pp, copy, copier, destroyer).
void i_acepta_copia_cancelable(const vemospy_bloque_t *bloque)
{
    // Offsets 0, 8, 16 and 24 match the four values of 8 bytes packed by
    // pnsecpan_nousar_copia_dato_cancelable. A change in order or size there must be repeated
    // here.
    auto **item_pp = static_cast<void **>(vemospy_lee_puntero(bloque, 0));
    void *copia = vemospy_lee_puntero(bloque, 8);
    // The block carries function addresses as 64-bit integers, hence the two casts.
    auto func_copia_item = reinterpret_cast<pnsecpan_FPtr_copia_item>(static_cast<uintptr_t>(vemospy_lee_u64(bloque, 16)));
    auto func_destruye_item =
        reinterpret_cast<pnsecpan_FPtr_destruye_item>(static_cast<uintptr_t>(vemospy_lee_u64(bloque, 24)));
    VO_ASSERT_NO_NULL(item_pp);
    VO_ASSERT_NO_NULL(func_copia_item);
    VO_ASSERT_NO_NULL(func_destruye_item);
    if (item_pp == nullptr || func_copia_item == nullptr || func_destruye_item == nullptr)
        return;
    // The old item goes first, or its pointer would be overwritten and lost. The host then gets a
    // new copy of the edited data, because the edited one belongs to the sequence, which destroys
    // it later; handing it over would free it twice.
    func_destruye_item(item_pp);
    *item_pp = func_copia_item(copia);
}

}  // namespace

// Opens an edition. Whatever the copy type, the caller's pointer is set and the stages are pointed
// at it, so it must outlive the edition, up to i_finaliza_edicion_item.
void i_crea_copia_item_para_edicion(pnsecpan_t *secuencia_paneles, void **copia_del_item_para_edicion_pp)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    VO_ASSERT_NO_NULL(copia_del_item_para_edicion_pp);
    if (secuencia_paneles == nullptr || copia_del_item_para_edicion_pp == nullptr)
        return;
    *copia_del_item_para_edicion_pp = nullptr;
    switch (secuencia_paneles->tipo_copia_item) {
    case i_SIN_ITEM:
        break;
    case i_COPIA_ITEM:
        VO_ASSERT_NO_NULL(secuencia_paneles->item_pp);
        VO_ASSERT_NO_NULL(secuencia_paneles->func_copia_item);
        // If any of the three is missing the pointer stays null, and the stages are launched
        // without a copy.
        if (i_se_puede_copiar_item(secuencia_paneles))
            *copia_del_item_para_edicion_pp = secuencia_paneles->func_copia_item(*secuencia_paneles->item_pp);
        break;
    default:
        VO_DEFAULT_ERROR();
        break;
    }
    // Done without a copy too: the stages then hold the address of a null pointer, not a null
    // address.
    i_apunta_etapas_a_copia(secuencia_paneles, copia_del_item_para_edicion_pp);
}

// Closes what i_crea_copia_item_para_edicion opened: it settles who keeps the item, detaches the
// stages and, if accepted, runs the receptors, in that order.
void i_finaliza_edicion_item(pnsecpan_t *secuencia_paneles, void **copia_del_item_para_edicion_pp, VOBOOL aceptado)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    VO_ASSERT_NO_NULL(copia_del_item_para_edicion_pp);
    if (secuencia_paneles == nullptr || copia_del_item_para_edicion_pp == nullptr)
        return;
    switch (secuencia_paneles->tipo_copia_item) {
    case i_SIN_ITEM:
        // Without an item nothing should have been put in the copy pointer.
        VO_ASSERT(*copia_del_item_para_edicion_pp == NULL);
        break;
    case i_COPIA_ITEM:
        VO_ASSERT_NO_NULL(secuencia_paneles->item_pp);
        VO_ASSERT_NO_NULL(secuencia_paneles->func_destruye_item);
        // Without all three no copy was made: the host's item stays as it is.
        if (!i_se_puede_copiar_item(secuencia_paneles))
            break;
        if (aceptado != FALSO) {
            // The host's item is destroyed before its pointer is overwritten. The copy then
            // changes owner, and clearing the caller's pointer leaves a single owner.
            secuencia_paneles->func_destruye_item(secuencia_paneles->item_pp);
            *secuencia_paneles->item_pp = *copia_del_item_para_edicion_pp;
            *copia_del_item_para_edicion_pp = nullptr;
        } else {
            // Cancelled: the host's item was never touched, so discarding the copy is enough.
            secuencia_paneles->func_destruye_item(copia_del_item_para_edicion_pp);
        }
        break;
    default:
        VO_DEFAULT_ERROR();
        break;
    }
    // The stages must let go of the caller's pointer, which may be a local about to disappear.
    i_apunta_etapas_a_copia(secuencia_paneles, nullptr);
    // Run last, so that an accepted receptor that reads the host's item finds the new one in
    // place.
    if (aceptado != FALSO)
        i_ejecuta_receptores_aceptado(secuencia_paneles);
}

// By index: a receptor may append receptors while the walk runs.
VOBOOL i_se_pueden_finalizar_receptores(pnsecpan_t *secuencia_paneles)
{
    // The size is read at each turn, so receptors appended during the walk are asked too.
    for (size_t i = 0; i < secuencia_paneles->receptores.size(); ++i) {
        // A record may hold just an accepted callback; it has no say here and is passed over.
        Callback *callback = secuencia_paneles->receptores[i].callback_se_puede_finalizar.get();
        if (callback != nullptr && callback_nousar_lanza_vobool(callback) == FALSO)
            return FALSO;
    }
    // With no receptors, or none that refuses, finishing is allowed.
    return CIERTO;
}

// Also walks by index with a fresh size: a receptor appended by another one runs in this same
// pass. Records with just a can-finish callback are skipped.
void i_ejecuta_receptores_aceptado(pnsecpan_t *secuencia_paneles)
{
    for (size_t i = 0; i < secuencia_paneles->receptores.size(); ++i)
        if (Callback *callback = secuencia_paneles->receptores[i].callback_aceptado.get())
            callback_nousar_lanza_void(callback);
}

VOBOOL i_se_puede_finalizar_secuencia(struct Panel_t *panel, pnsecpan_t *secuencia_paneles)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // A missing sequence has no receptors to refuse.
    if (secuencia_paneles == nullptr)
        return CIERTO;
    // The receptors may open dialogs of their own over the panel's dialog, so dlg_padre points
    // there during the questions. The former value is put back whatever the answer, since the
    // launch that set it still needs it.
    struct Dialogo_t *dlg_padre_anterior = secuencia_paneles->dlg_padre;
    secuencia_paneles->dlg_padre = panel_getDialogoPadre(panel);
    VOBOOL se_puede = i_se_pueden_finalizar_receptores(secuencia_paneles);
    secuencia_paneles->dlg_padre = dlg_padre_anterior;
    return se_puede;
}

}  // namespace pnsecpan

using namespace pnsecpan;

extern "C" {

void pnsecpan_append_receptor_se_puede_finalizar(struct pnsecpan_t *secuencia_paneles, Callback **callback)
{
    i_datos_receptor_t datos_receptor;
    // Taken over before the sequence is checked, so the caller gives up the callback even when the
    // sequence is null.
    datos_receptor.callback_se_puede_finalizar = i_toma_callback(callback);
    i_append_receptor(secuencia_paneles, std::move(datos_receptor));
}

void pnsecpan_append_receptor_aceptado(struct pnsecpan_t *secuencia_paneles, Callback **callback)
{
    i_datos_receptor_t datos_receptor;
    datos_receptor.callback_aceptado = i_toma_callback(callback);
    i_append_receptor(secuencia_paneles, std::move(datos_receptor));
}

// Hands dato to the sequence, which destroys it at its own end. The caller must not free it after
// this call.
void pnsecpan_nousar_append_dato_asociado_destruir(struct pnsecpan_t *secuencia_paneles, void *dato,
                                                  pnsecpan_FPtr_destruye_item func_destruye)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    VO_ASSERT_NO_NULL(func_destruye);
    // Without a destroyer nothing can be done with dato: it is neither kept nor freed.
    if (func_destruye == nullptr)
        return;
    // There is no sequence to keep it, but ownership was already handed over, so it is destroyed
    // at once.
    if (secuencia_paneles == nullptr) {
        func_destruye(&dato);
        return;
    }
    ebadtaso_nousar_append_dato_asociado(secuencia_paneles->datos_asociados.get(), dato, func_destruye);
}

// The same handover for an array and its elements: each element goes through
// func_destruye_elemento.
void pnsecpan_nousar_append_dato_asociado_ArrST_destruir(struct pnsecpan_t *secuencia_paneles, ArrPuntero *array,
                                                        pnsecpan_FPtr_destruye_item func_destruye_elemento)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // With no sequence to hold it, the array is destroyed here with its elements.
    if (secuencia_paneles == nullptr) {
        nousar_arr_destruye_puntero(&array, nullptr, vo_destructor_t(func_destruye_elemento));
        return;
    }
    ebadtaso_nousar_append_array_asociado(secuencia_paneles->datos_asociados.get(), array,
                                          vo_destructor_t(func_destruye_elemento));
}

// Gives the host a copy to edit freely. Acceptance writes it back through item_pp; on cancel no
// receptor runs and the original stays as it was. The address item_pp is kept, so it must remain
// valid until then.
void *pnsecpan_nousar_copia_dato_cancelable(struct pnsecpan_t *secuencia_paneles, void **item_pp,
                                           pnsecpan_FPtr_copia_item func_copia_item,
                                           pnsecpan_FPtr_destruye_item func_destruye_item)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    VO_ASSERT_NO_NULL(item_pp);
    VO_ASSERT_NO_NULL(func_copia_item);
    VO_ASSERT_NO_NULL(func_destruye_item);
    // Nothing is copied or recorded unless the four arguments are present.
    if (secuencia_paneles == nullptr || item_pp == nullptr || func_copia_item == nullptr ||
        func_destruye_item == nullptr)
        return nullptr;
    void *copia = func_copia_item(*item_pp);
    i_datos_receptor_t datos_receptor;
    // Only the accepted callback is filled in, so this record never blocks the finish.
    datos_receptor.callback_aceptado.reset(callback_nousar_crea(
        i_acepta_copia_cancelable,
        vemospy_parametro(4, 8, item_pp, 8, copia, 8, func_copia_item, 8, func_destruye_item)));
    secuencia_paneles->receptores.push_back(std::move(datos_receptor));
    // The sequence owns the copy, and the receptor just reads it. The caller must not destroy what
    // it gets back.
    ebadtaso_nousar_append_dato_asociado(secuencia_paneles->datos_asociados.get(), copia, func_destruye_item);
    return copia;
}

}  // extern "C"
