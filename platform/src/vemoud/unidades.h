// A unit as the stand-ins of the units and unit-configuration libraries hold it: a symbol and
// a number of decimals.
#pragma once

#include <plataforma/toolkit.h>
#include <plataforma/vobase.h>

#include <string>

namespace unidades {

struct Unidad {
    std::u16string simbolo;
    ULONG num_decimales = 0;
};

// A new wide text of `valor` with the unit's decimals and, with `con_simbolo`, a space and the
// symbol (none without a symbol).
WCHAR *texto(const Unidad &unidad, double valor, bool con_simbolo);

// The edit of a value in a unit: a double edit bound to `*dato`, and in `*edit` a handle `H`
// (holding the edit in its member `edit`) that dies with it.
template <typename H>
struct Componente_t *crea_edit(const char *nombre, const WCHAR *titulo, ULONG longitud_maxima, double *dato, H **edit)
{
    struct EditDouble_t *e = editdoub_nousar_crea_u(nombre, dato, 0.0, 0.0, 0.0, 145, titulo, longitud_maxima);
    struct Componente_t *comp = editdoub_getComp(e);
    H *asa = new H{e};
    comp_destruyeDato(comp, "edit de unidades", asa, +[](H **h) {
        delete *h;
        *h = nullptr;
    });
    if (edit != nullptr)
        *edit = asa;
    return comp;
}

}  // namespace unidades
