// Static texts.
#define VO_ORIGEN "toolkit"

#include "modelo.h"
#include "textos.h"

#include <plataforma/asercion.h>

// The type given to the base is what sttext_getStText later relies on to cast back. A static text
// takes no focus.
StText_t::StText_t(const char *n, std::u16string t, bool en_negrita) : Componente_t(tk::Tipo::Texto, n)
{
    texto = std::move(t);
    negrita = en_negrita;
    puede_foco = false;
}

// Unlike the creators below, the component's name comes from the caller, so searches by name can
// tell such texts apart.
Componente_t *tk::texto_con_nombre(const char *nombre, const WCHAR *texto)
{
    return new StText_t(nombre, tk::de_wide(texto), false);
}

extern "C" {

// The name "texto" is fixed and shared by the plain creators, so a search by that name can match
// several components.
struct Componente_t *sttext_crea(const char *texto, ULONG justificacion)
{
    auto *t = new StText_t("texto", tk::de_8bit(texto), false);
    t->justificacion = justificacion;
    return t;
}

struct Componente_t *sttext_crea_u(const WCHAR *texto, ULONG justificacion)
{
    auto *t = new StText_t("texto", tk::de_wide(texto), false);
    t->justificacion = justificacion;
    return t;
}

struct Componente_t *sttext_creaSimple(const char *texto)
{
    return new StText_t("texto", tk::de_8bit(texto), false);
}

struct Componente_t *sttext_creaSimple_u(const WCHAR *texto)
{
    return new StText_t("texto", tk::de_wide(texto), false);
}

// Bold texts go under the name "negrita", not "texto", whichever creator makes them.
struct Componente_t *sttext_creaNegrita_u(const WCHAR *texto)
{
    return new StText_t("negrita", tk::de_wide(texto), true);
}

struct Componente_t *sttext_creaNegritaConJustificacion(const char *texto, ULONG justificacion)
{
    auto *t = new StText_t("negrita", tk::de_8bit(texto), true);
    t->justificacion = justificacion;
    return t;
}

struct Componente_t *sttext_creaNegritaConJustificacion_u(const WCHAR *texto, ULONG justificacion)
{
    auto *t = new StText_t("negrita", tk::de_wide(texto), true);
    t->justificacion = justificacion;
    return t;
}

// An icon is a static text with an empty string and an image, so it passes sttext_getStText like
// the others.
struct Componente_t *sttext_creaIcono(struct Imagen_t *imagen)
{
    auto *t = new StText_t("icono", u"", false);
    t->imagen = imagen;
    return t;
}

struct StText_t *sttext_getStText(struct Componente_t *comp)
{
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr)
        return nullptr;
    // The cast is valid only for components built as StText_t, so the type is checked before it;
    // another type answers null after the assertion.
    bool es_texto = comp->tipo == tk::Tipo::Texto;
    VO_ASSERT(es_texto);
    return es_texto ? static_cast<StText_t *>(comp) : nullptr;
}

struct Componente_t *sttext_lineaHorizontal(ULONG reservado)
{
    (void)reservado;
    // A bare component of type Separador, not an StText_t: sttext_getStText doesn't accept it. The
    // argument has no effect.
    auto *linea = new Componente_t(tk::Tipo::Separador, "linea_horizontal");
    linea->puede_foco = false;
    return linea;
}

void sttext_setTipoLetra(struct StText_t *texto, ULONG tipo_letra)
{
    VO_ASSERT_NO_NULL(texto);
    // The assertion reports a null; this test keeps the field from being written through it should
    // execution go on.
    if (texto != nullptr)
        texto->tipo_letra = tipo_letra;
}

// The maximum width is a field that tkusuario_detalle reads from components of any type, while the
// font type is read back only from texts.
void sttext_establaceAnchoMaximo(struct StText_t *texto, ULONG ancho)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto != nullptr)
        texto->ancho_maximo = ancho;
}

}  // extern "C"
