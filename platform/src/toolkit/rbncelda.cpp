// Ribbon cells and multi-icons: what a fill callback sets, kept as plain data for the record.
#define VO_ORIGEN "toolkit"

#include "lista_interna.h"

#include "comprobaciones.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

namespace {

// Fills ribbon cells and multi-icons, writing what the caller sets as plain values into the cell's
// dibujo while the cell keeps the images themselves. Each call that sets a cell type first empties
// the old content through vacia_contenido and then writes the new icon, multi-icon or text, so the
// last type set wins. Right-hand text, background, indentation, expansion, tooltip and minimum
// width are no part of that content and outlast a change of type. Images and multi-icons passed in
// change owner with the call: if the cell or multi-icon to hold them is null, they are destroyed.
#define CELDA_PRESENTE(celda) tk::presente((celda), "(celda) != NULL", __LINE__)
#define MULTICONO_PRESENTE(multicono) tk::presente((multicono), "(multicono) != NULL", __LINE__)

// The dash stands for a null image, so in a list of names it still takes up its position.
std::string nombre_de(const Imagen_t *imagen)
{
    return imagen != nullptr ? imagen_nombre(imagen) : "-";
}

// Two images named a and b give "a,b". A null or empty multi-icon gives an empty string.
std::string nombres_de(const rbnmulticono_t *multicono)
{
    std::string r;
    if (multicono == nullptr)
        return r;
    for (const Imagen_t *imagen : multicono->imagenes)
        r += (r.empty() ? "" : ",") + nombre_de(imagen);
    return r;
}

// A new kind: what the cell showed before goes, images included.
void vacia_contenido(RbnCelda_t *celda, ULONG tipo)
{
    // The cell owns these images, so they are destroyed before the setter stores new ones. An
    // image passed to a setter must therefore not be the one the cell already holds.
    imagen_destruye(&celda->icono);
    rbnmulticono_destruye(&celda->multicono);
    tk::CeldaDibujada &d = celda->dibujo;
    d.tipo = tipo;
    d.texto.clear();
    d.con_texto = false;
    d.codigo_texto = d.color_texto = d.atributo = 0;
    d.imagenes.clear();
}

// The flag con_texto keeps a null text apart from an empty one, which the string alone might not
// show.
void pon_texto(RbnCelda_t *celda, const WCHAR *texto, ULONG codigo, ULONG color)
{
    tk::CeldaDibujada &d = celda->dibujo;
    d.con_texto = texto != nullptr;
    d.texto = tk::de_wide(texto);
    d.codigo_texto = codigo;
    d.color_texto = color;
}

// Overwrites the pointer without freeing the old icon, so vacia_contenido must have run first. A
// null icon is recorded as an empty string, not as a dash.
void pon_icono(RbnCelda_t *celda, Imagen_t *icono)
{
    celda->icono = icono;
    celda->dibujo.imagenes = icono != nullptr ? nombre_de(icono) : "";
}

// The names are taken once, at this moment: images added to the multi-icon later do not show up in
// dibujo. As with the icon, the old content must already be gone.
void pon_multicono(RbnCelda_t *celda, rbnmulticono_t *multicono)
{
    celda->multicono = multicono;
    celda->dibujo.imagenes = nombres_de(multicono);
}

}  // namespace

// The loop variable is a reference to the stored pointer, because imagen_destruye takes the
// pointer's address.
rbnmulticono_t::~rbnmulticono_t()
{
    for (Imagen_t *&imagen : imagenes)
        imagen_destruye(&imagen);
}

// The expansion image is freed here separately, since it is not part of what vacia_contenido
// clears.
RbnCelda_t::~RbnCelda_t()
{
    imagen_destruye(&icono);
    rbnmulticono_destruye(&multicono);
    imagen_destruye(&expansion);
}

namespace tk {

const char *nombre_tipo_celda(ULONG tipo)
{
    switch (tipo) {
    case TKUSUARIO_CELDA_SIN_TIPO: return "SIN_TIPO";
    case TKUSUARIO_CELDA_VACIA: return "VACIA";
    case TKUSUARIO_CELDA_ICONO: return "ICONO";
    case TKUSUARIO_CELDA_ICONO_TEXTO: return "ICONO_TEXTO";
    case TKUSUARIO_CELDA_MULTICONO: return "MULTICONO";
    case TKUSUARIO_CELDA_MULTICONO_TEXTO: return "MULTICONO_TEXTO";
    case TKUSUARIO_CELDA_TEXTO: return "TEXTO";
    case TKUSUARIO_CELDA_CHECK: return "CHECK";
    case TKUSUARIO_CELDA_NUMERO: return "NUMERO";
    default: return "?";
    }
}

}  // namespace tk

extern "C" {

struct rbnmulticono_t *rbnmulticono_crea(void)
{
    return new rbnmulticono_t;
}

// A null image is reported and not stored, so the icon count covers just images that were really
// given.
void rbnmulticono_anade(struct rbnmulticono_t *multicono, struct Imagen_t *imagen)
{
    if (!MULTICONO_PRESENTE(multicono)) {
        imagen_destruye(&imagen);
        return;
    }
    VO_ASSERT_NO_NULL(imagen);
    if (imagen != nullptr)
        multicono->imagenes.push_back(imagen);
}

// Null images are left out without a report, so one image and one null make a multi-icon of one.
struct rbnmulticono_t *rbncelda_crea_multicono_2(struct Imagen_t *imagen1, struct Imagen_t *imagen2)
{
    auto *multicono = new rbnmulticono_t;
    for (Imagen_t *imagen : {imagen1, imagen2})
        if (imagen != nullptr)
            multicono->imagenes.push_back(imagen);
    return multicono;
}

// Copies each image too, since both multi-icons destroy their own; sharing the pointers would free
// each image twice. Null gives null without a report.
struct rbnmulticono_t *rbnmulticono_copia(const struct rbnmulticono_t *multicono)
{
    if (multicono == nullptr)
        return nullptr;
    auto *copia = new rbnmulticono_t;
    for (const Imagen_t *imagen : multicono->imagenes)
        copia->imagenes.push_back(imagen_copia(imagen));
    return copia;
}

ULONG rbnmulticono_num_iconos(const struct rbnmulticono_t *multicono)
{
    return MULTICONO_PRESENTE(multicono) ? static_cast<ULONG>(multicono->imagenes.size()) : 0;
}

// The image still belongs to the multi-icon, so it must not be destroyed or kept longer than it.
// With two icons, index 2 is reported and gives null.
const struct Imagen_t *rbnmulticono_get_icono(const struct rbnmulticono_t *multicono, ULONG indice)
{
    if (!MULTICONO_PRESENTE(multicono))
        return nullptr;
    bool en_rango = indice < multicono->imagenes.size();
    VO_ASSERT(en_rango);
    return en_rango ? multicono->imagenes[indice] : nullptr;
}

// Accepts a null multi-icon, which lets vacia_contenido and the cell's destructor call it for
// cells without one. Clearing the pointer makes a second call harmless.
void rbnmulticono_destruye(struct rbnmulticono_t **multicono)
{
    if (multicono == nullptr || *multicono == nullptr)
        return;
    delete *multicono;
    *multicono = nullptr;
}

void rbncelda_set_celda_tipo_VACIA(struct RbnCelda_t *celda)
{
    if (CELDA_PRESENTE(celda))
        vacia_contenido(celda, TKUSUARIO_CELDA_VACIA);
}

void rbncelda_set_celda_tipo_ICONO(struct RbnCelda_t *celda, struct Imagen_t *icono)
{
    if (!CELDA_PRESENTE(celda)) {
        imagen_destruye(&icono);
        return;
    }
    vacia_contenido(celda, TKUSUARIO_CELDA_ICONO);
    pon_icono(celda, icono);
}

void rbncelda_set_celda_tipo_ICONO_TEXTO(struct RbnCelda_t *celda, struct Imagen_t *icono, const WCHAR *texto,
                                         ULONG codigo_texto, ULONG color_texto)
{
    if (!CELDA_PRESENTE(celda)) {
        imagen_destruye(&icono);
        return;
    }
    // The emptying must come first, as it would wipe the icon and the text if it came after them.
    vacia_contenido(celda, TKUSUARIO_CELDA_ICONO_TEXTO);
    pon_icono(celda, icono);
    pon_texto(celda, texto, codigo_texto, color_texto);
}

void rbncelda_set_celda_tipo_MULTICONO(struct RbnCelda_t *celda, struct rbnmulticono_t *multicono)
{
    if (!CELDA_PRESENTE(celda)) {
        rbnmulticono_destruye(&multicono);
        return;
    }
    vacia_contenido(celda, TKUSUARIO_CELDA_MULTICONO);
    pon_multicono(celda, multicono);
}

void rbncelda_set_celda_tipo_MULTICONO_TEXTO(struct RbnCelda_t *celda, struct rbnmulticono_t *multicono,
                                             const WCHAR *texto, ULONG codigo_texto, ULONG color_texto)
{
    if (!CELDA_PRESENTE(celda)) {
        rbnmulticono_destruye(&multicono);
        return;
    }
    vacia_contenido(celda, TKUSUARIO_CELDA_MULTICONO_TEXTO);
    pon_multicono(celda, multicono);
    pon_texto(celda, texto, codigo_texto, color_texto);
}

// The attribute is set last because vacia_contenido resets it to 0. The types that combine text
// with images leave it at 0.
void rbncelda_set_celda_tipo_TEXTO(struct RbnCelda_t *celda, const WCHAR *texto, ULONG codigo_texto,
                                   ULONG color_texto, ULONG atributo_texto)
{
    if (!CELDA_PRESENTE(celda))
        return;
    vacia_contenido(celda, TKUSUARIO_CELDA_TEXTO);
    pon_texto(celda, texto, codigo_texto, color_texto);
    celda->dibujo.atributo = atributo_texto;
}

// Uses fields of its own, so it may be called before or after the type is set. A null text marks
// the right side as absent.
void rbncelda_set_texto_derecha(struct RbnCelda_t *celda, const WCHAR *texto, ULONG codigo_texto, ULONG color_texto)
{
    if (!CELDA_PRESENTE(celda))
        return;
    tk::CeldaDibujada &d = celda->dibujo;
    d.con_derecha = texto != nullptr;
    d.derecha = tk::de_wide(texto);
    d.codigo_derecha = codigo_texto;
    d.color_derecha = color_texto;
}

// The flag is needed because 0 is a possible colour and so cannot mean that none was set.
void rbncelda_set_color_fondo(struct RbnCelda_t *celda, ULONG rgb)
{
    if (!CELDA_PRESENTE(celda))
        return;
    celda->dibujo.con_fondo = true;
    celda->dibujo.fondo = rgb;
}

void rbncelda_set_indentacion(struct RbnCelda_t *celda, ULONG indentacion)
{
    if (CELDA_PRESENTE(celda))
        celda->dibujo.indentacion = indentacion;
}

// Replaces the earlier expansion image, which is destroyed first. Passing null removes it and
// records an empty name.
void rbncelda_set_con_expansion(struct RbnCelda_t *celda, struct Imagen_t *icono)
{
    if (!CELDA_PRESENTE(celda)) {
        imagen_destruye(&icono);
        return;
    }
    imagen_destruye(&celda->expansion);
    celda->expansion = icono;
    celda->dibujo.expansion = icono != nullptr ? nombre_de(icono) : "";
}

void rbncelda_set_tooltip(struct RbnCelda_t *celda, const WCHAR *tooltip)
{
    if (!CELDA_PRESENTE(celda))
        return;
    celda->dibujo.con_tooltip = tooltip != nullptr;
    celda->dibujo.tooltip = tk::de_wide(tooltip);
}

void rbncelda_set_ancho_minimo(struct RbnCelda_t *celda, ULONG ancho)
{
    if (CELDA_PRESENTE(celda))
        celda->dibujo.ancho_minimo = ancho;
}

}  // extern "C"
