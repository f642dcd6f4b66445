// The units library: units objects made by the stand-in's constructor, and texts of values.
#define VO_ORIGEN "vemoud"

#include "unidades.h"

#include <plataforma/vemoud.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

// Adds nothing to Unidad, so a handle can be passed directly to unidades::texto.
struct vemoud_unidades_t : unidades::Unidad {};

// unidades::crea_edit builds it as H{e}, so the edit has to remain the first member.
struct EditUd_t {
    struct EditDouble_t *edit;  // the toolkit's; this handle dies with it
};

namespace unidades {

// Gives a new text that the caller destroys. With 2 decimals and the symbol "m", 3.14159 gives
// "3.14", or "3.14 m" with con_simbolo.
WCHAR *texto(const Unidad &unidad, double valor, bool con_simbolo)
{
    // The formatter writes the point whatever the locale.
    WCHAR *numero = copiaforu_formatea(u"%.*f", static_cast<int>(unidad.num_decimales), valor);
    if (!con_simbolo || unidad.simbolo.empty())
        return numero;
    WCHAR *con_unidad = copiaforu_formatea(u"%s %s", numero, unidad.simbolo.c_str());
    // The number was only an ingredient of the second text, and can go only once that one has been
    // formatted.
    widestr_destruye(&numero);
    return con_unidad;
}

}  // namespace unidades

extern "C" {

// A null symbol is stored as an empty one, which texto treats as no symbol; assigning null to the
// string would be undefined.
struct vemoud_unidades_t *vemoud_crea_unidades_u(const WCHAR *simbolo, ULONG num_decimales)
{
    auto *u = new vemoud_unidades_t;
    u->simbolo = simbolo != nullptr ? simbolo : u"";
    u->num_decimales = num_decimales;
    return u;
}

// Takes the address of the handle so as to leave it null; a second call then deletes null, which
// does nothing.
void vemoud_destruye_unidades(struct vemoud_unidades_t **unidades)
{
    if (unidades == nullptr)
        return;
    delete *unidades;
    *unidades = nullptr;
}

// Without units the answer is an empty text, not null, so the caller destroys the result in the
// same way.
WCHAR *vemoud_texto(const struct vemoud_unidades_t *unidades, double valor)
{
    VO_ASSERT_NO_NULL(unidades);
    if (unidades == nullptr)
        return widestr_copia(u"");
    return unidades::texto(*unidades, valor, false);
}

WCHAR *vemoud_texto_con_unidades_u(const struct vemoud_unidades_t *unidades, double valor)
{
    VO_ASSERT_NO_NULL(unidades);
    if (unidades == nullptr)
        return widestr_copia(u"");
    return unidades::texto(*unidades, valor, true);
}

WCHAR *vemoud_texto_valor_ex(double valor, const struct vemoud_unidades_t *unidades, VOBOOL con_unidad,
                             VOBOOL reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(unidades);
    if (unidades == nullptr)
        return widestr_copia(u"");
    // Whatever differs from FALSO counts as true, not just CIERTO.
    return unidades::texto(*unidades, valor, con_unidad != FALSO);
}

// The component owns the handle left in *edit and deletes it when it is destroyed, so callers must
// neither delete it nor use it afterwards. A null edit is accepted by callers that need no handle.
// The edit is bound to *dato, which therefore has to outlive it.
struct Componente_t *vemoud_edit_unidades_u(const struct vemoud_unidades_t *unidades, const char *nombre,
                                           const WCHAR *titulo, ULONG reservado, ULONG longitud_maxima, double *dato,
                                           struct EditUd_t **edit)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(unidades);
    return unidades::crea_edit(nombre, titulo, longitud_maxima, dato, edit);
}

struct Componente_t *editud_getComp(struct EditUd_t *edit)
{
    VO_ASSERT_NO_NULL(edit);
    return edit != nullptr ? editdoub_getComp(edit->edit) : nullptr;
}

// A null handle gives 0.0, which cannot be told from an edit holding zero.
double editud_get_numero(const struct EditUd_t *edit)
{
    VO_ASSERT_NO_NULL(edit);
    return edit != nullptr ? editdoub_getNumero(edit->edit) : 0.0;
}

void editud_set_valor(struct EditUd_t *edit, double valor)
{
    VO_ASSERT_NO_NULL(edit);
    if (edit != nullptr)
        editdoub_setNumero(edit->edit, valor);
}

}  // extern "C"
