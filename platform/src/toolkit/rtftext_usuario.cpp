// What a user does to an editable rich text or a syntax editor, and their content as test kits
// read it.
#define VO_ORIGEN "toolkit"

#include "acciones.h"
#include "editor_sintaxis.h"
#include "eventos.h"
#include "texto_rico.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

namespace {

// The user reaches an editable rich text that is shown and enabled; a syntax reader only to
// select in it.
ULONG alcance_editable(Componente_t *comp, bool para_escribir)
{
    if (ULONG motivo = tk::alcance(comp); motivo != TKUSUARIO_HECHO)
        return motivo;
    if (comp->tipo == tk::Tipo::RichText)
        return TKUSUARIO_SOLO_LECTURA;
    if (const EditSint_t *e = tk::editor_sintaxis(comp))
        return para_escribir && e->solo_lectura ? TKUSUARIO_SOLO_LECTURA : TKUSUARIO_HECHO;
    return comp->tipo == tk::Tipo::TextoRico ? TKUSUARIO_HECHO : TKUSUARIO_OTRA_CLASE;
}

// The focus arrives first, as with a click in it; false when its receptor destroyed it.
bool enfoca(Componente_t *comp)
{
    tk::pon_foco(comp);
    tk::lanza_comp(comp, COMP_EVENTO_FOCO);
    return !comp->muerto;
}

}  // namespace

extern "C" {

ULONG tkusuario_teclea(struct Componente_t *comp, const WCHAR *texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (ULONG motivo = alcance_editable(comp, true); motivo != TKUSUARIO_HECHO)
        return motivo;
    auto *rtftext = static_cast<RTFText_t *>(comp);
    tk::Despacho despacho(comp);
    if (!enfoca(comp))
        return TKUSUARIO_HECHO;
    if (!rtftext->modelo.inserta(texto != nullptr ? std::u16string_view(texto) : std::u16string_view()))
        return TKUSUARIO_HECHO;
    tk::lanza_comp(comp, COMP_EVENTO_CAMBIO_DATOS);
    rtftext->notifica();
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_selecciona_texto(struct Componente_t *comp, ULONG inicio, ULONG fin)
{
    if (ULONG motivo = alcance_editable(comp, false); motivo != TKUSUARIO_HECHO)
        return motivo;
    auto *rtftext = static_cast<RTFText_t *>(comp);
    tk::Despacho despacho(comp);
    if (enfoca(comp) && rtftext->modelo.selecciona(inicio, fin))
        rtftext->notifica();
    return TKUSUARIO_HECHO;
}

char *tkusuario_contenido_rtf(const struct RTF_t *rtf)
{
    return cad_copia_cadena(rtf != nullptr ? tk::describe_parrafos(*rtf, 0).c_str() : "");
}

char *tkusuario_contenido_rtftext(const struct Componente_t *comp)
{
    bool es_rtf = comp != nullptr && tk::es_texto_rico(comp->tipo);
    if (!es_rtf)
        return cad_copia_cadena("");
    return cad_copia_cadena(tk::describe_parrafos(static_cast<const RTFText_t *>(comp)->modelo.valor(), 0).c_str());
}

char *tkusuario_resaltado(const struct Componente_t *comp)
{
    const EditSint_t *e = tk::editor_sintaxis(const_cast<Componente_t *>(comp));
    return cad_copia_cadena(e != nullptr ? tk::describe_resaltado(e->texto, e->reglas).c_str() : "");
}

}  // extern "C"
