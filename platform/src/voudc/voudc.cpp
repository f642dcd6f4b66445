// The unit-configuration library: units of use made by the stand-in's constructor, and texts
// of values in them.
#define VO_ORIGEN "voudc"

#include "../vemoud/unidades.h"

#include <plataforma/voudc.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

// A type of its own, although it holds the same as vemoud_unidades_t, so the compiler rejects a
// handle of one library passed to the other.
struct voudcuso_t : unidades::Unidad {};

struct EditUd2_t {
    struct EditDouble_t *edit;  // the toolkit's; this handle dies with it
};

namespace {

// The formats of the latest voudcuso_texto_ex call, shared by all units of use. They are only
// recorded for voudcuso_ultimo_formato and have no effect on the text produced.
uint16_t g_formato1 = 0;
uint16_t g_formato2 = 0;

}  // namespace

extern "C" {

// As in vemoud, a null symbol becomes an empty one and the texts then carry the number alone.
struct voudcuso_t *voudcuso_crea_u(const WCHAR *simbolo, ULONG num_decimales)
{
    auto *u = new voudcuso_t;
    u->simbolo = simbolo != nullptr ? simbolo : u"";
    u->num_decimales = num_decimales;
    return u;
}

void voudcuso_destruye(struct voudcuso_t **udc)
{
    if (udc == nullptr)
        return;
    delete *udc;
    *udc = nullptr;
}

WCHAR *voudcuso_texto_ex(const struct voudcuso_t *udc, double valor, uint16_t formato1, uint16_t formato2)
{
    // Recorded before the null check, so a call without a unit also replaces the previous formats.
    g_formato1 = formato1;
    g_formato2 = formato2;
    VO_ASSERT_NO_NULL(udc);
    if (udc == nullptr)
        return widestr_copia(u"");
    return unidades::texto(*udc, valor, true);
}

// Going through voudcuso_texto_ex means that this call also overwrites the recorded formats, with
// 1 and 1.
WCHAR *voudcuso_texto_valor(const struct voudcuso_t *udc, double valor)
{
    return voudcuso_texto_ex(udc, valor, 1, 1);
}

// The handle in *edit belongs to the returned component and is deleted with it; edit may be null
// when it is not wanted.
struct Componente_t *voudcpn_edit_unidades(const struct voudcuso_t *udc, const char *nombre, const WCHAR *titulo,
                                          ULONG reservado, ULONG longitud_maxima, double *dato,
                                          struct EditUd2_t **edit)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(udc);
    return unidades::crea_edit(nombre, titulo, longitud_maxima, dato, edit);
}

struct Componente_t *editud2_getComp(struct EditUd2_t *edit)
{
    VO_ASSERT_NO_NULL(edit);
    return edit != nullptr ? editdoub_getComp(edit->edit) : nullptr;
}

double editud2_get_numero(const struct EditUd2_t *edit)
{
    VO_ASSERT_NO_NULL(edit);
    return edit != nullptr ? editdoub_getNumero(edit->edit) : 0.0;
}

void editud2_set_valor(struct EditUd2_t *edit, double valor)
{
    VO_ASSERT_NO_NULL(edit);
    if (edit != nullptr)
        editdoub_setNumero(edit->edit, valor);
}

// Either pointer may be null to skip that format. Both formats are 0 until the first text is asked
// for, and reading them does not reset them.
void voudcuso_ultimo_formato(uint16_t *formato1, uint16_t *formato2)
{
    if (formato1 != nullptr)
        *formato1 = g_formato1;
    if (formato2 != nullptr)
        *formato2 = g_formato2;
}

}  // extern "C"
