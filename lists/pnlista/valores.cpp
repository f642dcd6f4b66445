// The values value cells show and take: a check's boolean, an enumerated number.
#include "pnlista_interno.h"

namespace pnlista {

// The locked value comes first, then the host's variable, then the get callback. A check with a
// variable therefore never launches its callback.
VOBOOL i_get_valor_check(const i_entidad_check_t *entidad_check, VOBOOL bloqueada)
{
    if (!i_PRESENTE(entidad_check))
        return FALSO;
    if (bloqueada == CIERTO)
        return entidad_check->valor_bloqueado;
    if (entidad_check->dato != nullptr)
        return *entidad_check->dato;
    return callback_nousar_lanza_vobool(entidad_check->callback_get);
}

// The variable is tested before the lock, so a cell without one shows VO_ULONG_NINGUNO even when
// locked.
ULONG i_get_valor_enum(const i_entidad_enum_ulong_t *entidad_enum_ulong, VOBOOL bloqueada)
{
    if (!i_PRESENTE(entidad_enum_ulong) || !i_PRESENTE(entidad_enum_ulong->dato_enum_ulong))
        return VO_ULONG_NINGUNO;
    return bloqueada == CIERTO ? entidad_enum_ulong->valor_bloqueado : *entidad_enum_ulong->dato_enum_ulong;
}

VOBOOL i_get_valor_check_celda(const pnlista_celda_t *celda)
{
    return i_get_valor_check(&celda->entidad_check, celda->bloqueada);
}

ULONG i_get_valor_enum_celda(const pnlista_celda_t *celda)
{
    return i_get_valor_enum(&celda->entidad_enum_ulong, celda->bloqueada);
}

// The lock is not consulted: a write to a locked cell reaches the host's data, while the cell goes
// on showing valor_bloqueado until it is unlocked.
void i_set_valor_check(i_entidad_check_t *entidad_check, VOBOOL valor)
{
    if (!i_PRESENTE(entidad_check))
        return;
    // With a variable the set callback is not launched. The callback gets the address of this
    // parameter, so it must read the value during the call.
    if (entidad_check->dato != nullptr)
        *entidad_check->dato = valor;
    else if (entidad_check->callback_set != nullptr)
        callback_nousar_lanza_void_dato(entidad_check->callback_set, &valor);
}

void i_set_valor_enum(i_entidad_enum_ulong_t *entidad_enum_ulong, ULONG valor)
{
    if (i_PRESENTE(entidad_enum_ulong) && i_PRESENTE(entidad_enum_ulong->dato_enum_ulong))
        *entidad_enum_ulong->dato_enum_ulong = valor;
}

}  // namespace pnlista
