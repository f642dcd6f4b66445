// Cells that show without being edited: empty cells, images, labels and the labels of numbers.
#include "ancho.h"
#include "modelo.h"

#include <plataforma/cadenas.h>
#include <plataforma/convers.h>
#include <plataforma/vemoud.h>
#include <plataforma/voudc.h>

using namespace pntabla;

namespace {

// Internal to this file, with static storage, so its address stays valid for the whole run. It
// serves two uses that must agree: the label text of the cells appended by
// pntabla_append_dato_vacio_texto_en_bloque, and the answer of pntabla_texto_celda_vacia. The
// label cells hold copies, so only the second use exposes this array itself.
const WCHAR texto_vacio[] = u"--";

// A label of a text the platform made for the table (freed here).
void append_etiqueta_nueva(struct pntabla_t *pntabla, i_bloque_t bloque, WCHAR *texto, const WCHAR *tooltip,
                           ULONG alineacion, VOBOOL negrita)
{
    // The core copies the text and also compares the tooltip with it, so the text must still be
    // alive during this call. No indentation and no icon: the labels made from numbers never carry
    // them.
    i_append_dato_etiqueta(pntabla, bloque, texto, tooltip, alineacion, negrita, 0, nullptr);
    // Runs whether or not a cell came out of the call, so a missing table does not leak the text.
    // The tooltip is left alone, since it belongs to the caller.
    widestr_destruye(&texto);
}

}  // namespace

namespace pntabla {

// Common end of the label functions in this file. Texts are copied, so the caller keeps its own;
// the icon is stored as a pointer. The result is the new cell, or nullptr when there is no table;
// the exported functions here drop it, which is why they return void.
i_celda_t *i_append_dato_etiqueta(struct pntabla_t *pntabla, i_bloque_t bloque, const WCHAR *texto,
                                  const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita, ULONG sangria,
                                  struct Imagen_t *icono)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_ETIQUETA);
    // Stored before the table is checked, so that on the early exit the data being destroyed
    // already hold the icon the caller passed in. The texts come after the check, because copying
    // them for a cell that will not exist would be wasted work.
    dato->icono = icono;
    if (!i_hay_tabla(pntabla)) {
        i_destruye_dato(&dato);
        return nullptr;
    }
    dato->texto_etiqueta = widestr_copia(texto);
    dato->alineacion_etiqueta = alineacion;
    dato->negrita = negrita;
    dato->sangria = sangria;
    // A tooltip that only repeats the label is not kept. With texto "Total", a tooltip "Total"
    // leaves texto_tooltip at its default, while "Total of the page" is copied. The nullptr test
    // comes first so the comparison is not reached without a tooltip.
    if (tooltip != nullptr && widestr_cadenas_iguales(tooltip, texto) != CIERTO)
        dato->texto_tooltip = widestr_copia(tooltip);
    // The address of the local pointer is passed, which lets the append take the data over.
    // Nothing here touches dato afterwards, and it must stay that way.
    return i_append_celda_tabla(pntabla, bloque, &dato);
}

// Completes the last row of a grid filled row by row with num_valores values. With 7 values in 3
// columns, resto is 1 and fila is 2: row 2 holds one value in column 0, and the loop adds empty
// cells at columns 2 and 1, in that order. Rows and columns count from 0.
void i_each_append_dato_vacio(ULONG num_valores, ULONG num_columnas, struct pntabla_t *pntabla)
{
    VO_ASSERT(num_columnas > 0);
    // Keeps the modulo and the division below from running with a zero divisor if execution goes
    // on past the assert.
    if (num_columnas == 0)
        return;
    ULONG resto = num_valores % num_columnas;
    // Either the last row is full, as with 6 values in 3 columns, or there are no values. Without
    // this exit the loop would add a whole row of empty cells at fila, one row below the values.
    if (resto == 0)
        return;
    ULONG fila = num_valores / num_columnas;
    // The counter runs one above the column it fills, from right to left. As resto is at least 1
    // here, the unsigned counter stops well before it could wrap below zero.
    for (ULONG columna = num_columnas; columna > resto; --columna)
        pntabla_append_dato_vacio(pntabla, fila, columna - 1);
}

}  // namespace pntabla

extern "C" {

// ---- Empty cells ----

void pntabla_append_dato_vacio_en_bloque_con_color(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                   ULONG fila_fin, ULONG colu_fin, ULONG color)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_VACIO);
    // The block lists its first row, first column, last row and last column, in that order. The
    // arguments are of one type, so swapping two of them would compile without complaint.
    i_celda_t *celda = i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
    // The colour belongs to the cell and not to its data, so it can only be set once the append
    // has returned a cell. When it returns nullptr there is nothing to colour.
    if (celda != nullptr)
        celda->color = color;
}

// The form without a colour argument gives the cell colour 1 explicitly; it does not leave the
// cell's own default in place.
void pntabla_append_dato_vacio_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                         ULONG colu_fin)
{
    pntabla_append_dato_vacio_en_bloque_con_color(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, 1);
}

// A single cell is a block whose two corners coincide, so both ends of a block are inclusive. The
// other single-cell functions rely on the same convention.
void pntabla_append_dato_vacio(struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    pntabla_append_dato_vacio_en_bloque(pntabla, fila, columna, fila, columna);
}

// Skips the uncoloured block form, which would impose colour 1, and goes directly to the function
// that sets the colour.
void pntabla_append_dato_vacio_con_color(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG color)
{
    pntabla_append_dato_vacio_en_bloque_con_color(pntabla, fila, columna, fila, columna, color);
}

// Although it stands for an empty cell, this one is a label: its kind is i_ETIQUETA and not
// i_VACIO, and it holds its own copy of the text. Code that looks for empty cells by kind will not
// find it.
void pntabla_append_dato_vacio_texto_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                               ULONG fila_fin, ULONG colu_fin)
{
    pntabla_append_dato_etiqueta_en_bloque_u(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, texto_vacio, nullptr,
                                             2, FALSO);
}

void pntabla_append_dato_vacio_texto(struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    pntabla_append_dato_vacio_texto_en_bloque(pntabla, fila, columna, fila, columna);
}

// Lends the static array: the caller must neither free nor modify it. Changing the constant
// changes both this answer and the text of cells appended from then on.
const WCHAR *pntabla_texto_celda_vacia(void)
{
    return texto_vacio;
}

// ---- Images ----

void pntabla_append_dato_imagen_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                            ULONG fila_fin, ULONG colu_fin, struct Imagen_t *imagen,
                                            const WCHAR *tooltip, ULONG modo_imagen)
{
    // No table check is made here before the data are filled. Image, tooltip and mode go into the
    // data first and the append receives them complete, whatever it then does with them.
    i_dato_t *dato = i_crea_dato_por_defecto(i_IMAGEN);
    dato->imagen = imagen;
    // The tooltip is optional and is copied, so the caller may release its own string after the
    // call. Unlike a label, an image has no text to compare it with.
    dato->texto_tooltip = widestr_copia_opcional(tooltip);
    dato->modo_imagen = modo_imagen;
    i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
}

// Narrow-text form. The widened tooltip only has to last for the duration of the call, because the
// wide form keeps a copy.
void pntabla_append_dato_imagen_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                          ULONG colu_fin, struct Imagen_t *imagen, const char *tooltip,
                                          ULONG modo_imagen)
{
    pntabla_append_dato_imagen_en_bloque_u(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, imagen, i_Ancho(tooltip),
                                           modo_imagen);
}

void pntabla_append_dato_imagen_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, struct Imagen_t *imagen,
                                  const WCHAR *tooltip, ULONG modo_imagen)
{
    pntabla_append_dato_imagen_en_bloque_u(pntabla, fila, columna, fila, columna, imagen, tooltip, modo_imagen);
}

// The image comes from a callback instead of being given. The callback is stored but not run here,
// so this function leaves the image field at its default.
void pntabla_append_dato_callback_imagen_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                   ULONG fila_fin, ULONG colu_fin, Callback **callback_imagen,
                                                   ULONG modo_imagen)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_IMAGEN);
    // Takes the caller's callback through its address and places it in the data before the append,
    // so the data hold it from the start.
    dato->callback_imagen = i_toma_callback(callback_imagen);
    dato->modo_imagen = modo_imagen;
    i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
}

// ---- Labels ----

void pntabla_append_dato_etiqueta_con_icono_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                        ULONG fila_fin, ULONG colu_fin, const WCHAR *texto,
                                                        const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita,
                                                        ULONG sangria, struct Imagen_t *icono)
{
    // Exposes the complete set of label options; the plainer label forms fix indentation at 0 and
    // pass no icon.
    i_append_dato_etiqueta(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, texto, tooltip, alineacion, negrita,
                           sangria, icono);
}

void pntabla_append_dato_etiqueta_con_icono_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                      ULONG fila_fin, ULONG colu_fin, const char *texto,
                                                      const char *tooltip, ULONG alineacion, VOBOOL negrita,
                                                      ULONG sangria, struct Imagen_t *icono)
{
    // Both strings are widened just for this call, since the core copies what it keeps. The icon
    // is passed on as the same pointer.
    pntabla_append_dato_etiqueta_con_icono_en_bloque_u(pntabla, fila_ini, colu_ini, fila_fin, colu_fin,
                                                       i_Ancho(texto), i_Ancho(tooltip), alineacion, negrita,
                                                       sangria, icono);
}

void pntabla_append_dato_etiqueta_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                              ULONG fila_fin, ULONG colu_fin, const WCHAR *texto,
                                              const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita)
{
    // Goes straight to the label core instead of through the icon form, with indentation 0 and no
    // icon.
    i_append_dato_etiqueta(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, texto, tooltip, alineacion, negrita, 0,
                           nullptr);
}

void pntabla_append_dato_etiqueta_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                            ULONG fila_fin, ULONG colu_fin, const char *texto, const char *tooltip,
                                            ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_en_bloque_u(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, i_Ancho(texto),
                                             i_Ancho(tooltip), alineacion, negrita);
}

void pntabla_append_dato_etiqueta_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, const WCHAR *texto,
                                    const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_en_bloque_u(pntabla, fila, columna, fila, columna, texto, tooltip, alineacion,
                                             negrita);
}

// Stays on the narrow path until the block form, so the conversion to wide text happens in one
// place. The variant ending in _u stays on the wide path in the same way.
void pntabla_append_dato_etiqueta(struct pntabla_t *pntabla, ULONG fila, ULONG columna, const char *texto,
                                  const char *tooltip, ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_en_bloque(pntabla, fila, columna, fila, columna, texto, tooltip, alineacion,
                                           negrita);
}

// ---- Labels of numbers ----

void pntabla_append_dato_etiqueta_ulong_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                    ULONG fila_fin, ULONG colu_fin, ULONG valor,
                                                    const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita)
{
    // The number is turned into text once, at this moment: 42 becomes the label "42" and later
    // changes in the host do not reach the cell. A tooltip "42" would then be dropped by the core
    // as a repetition. The formatted text is freed by the helper.
    append_etiqueta_nueva(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, copiaforu_formatea(u"%lu", valor),
                          tooltip, alineacion, negrita);
}

void pntabla_append_dato_etiqueta_ulong_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                  ULONG fila_fin, ULONG colu_fin, ULONG valor, const char *tooltip,
                                                  ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_ulong_en_bloque_u(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, valor,
                                                   i_Ancho(tooltip), alineacion, negrita);
}

void pntabla_append_dato_etiqueta_ulong(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG valor,
                                        const char *tooltip, ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_ulong_en_bloque(pntabla, fila, columna, fila, columna, valor, tooltip, alineacion,
                                                 negrita);
}

void pntabla_append_dato_etiqueta_double_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                     ULONG fila_fin, ULONG colu_fin, double valor, ULONG formato1,
                                                     ULONG formato2, uint16_t formato3, uint16_t formato4,
                                                     const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita)
{
    // The four format values are handed to the conversion unchanged and nothing is validated here.
    // The resulting text belongs to the helper, which frees it once the label has its copy.
    append_etiqueta_nueva(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                          convers_texto_ex(0, valor, formato1, formato2, formato3, formato4), tooltip, alineacion,
                          negrita);
}

void pntabla_append_dato_etiqueta_double_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                   ULONG fila_fin, ULONG colu_fin, double valor, ULONG formato1,
                                                   ULONG formato2, uint16_t formato3, uint16_t formato4,
                                                   const char *tooltip, ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_double_en_bloque_u(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, valor, formato1,
                                                    formato2, formato3, formato4, i_Ancho(tooltip), alineacion,
                                                    negrita);
}

// Single cell with a wide tooltip. It calls the wide block form directly, so no conversion of text
// takes place.
void pntabla_append_dato_etiqueta_double_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, double valor,
                                           ULONG formato1, ULONG formato2, uint16_t formato3, uint16_t formato4,
                                           const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_double_en_bloque_u(pntabla, fila, columna, fila, columna, valor, formato1, formato2,
                                                    formato3, formato4, tooltip, alineacion, negrita);
}

void pntabla_append_dato_etiqueta_double(struct pntabla_t *pntabla, ULONG fila, ULONG columna, double valor,
                                         ULONG formato1, ULONG formato2, uint16_t formato3, uint16_t formato4,
                                         const char *tooltip, ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_double_en_bloque(pntabla, fila, columna, fila, columna, valor, formato1, formato2,
                                                  formato3, formato4, tooltip, alineacion, negrita);
}

void pntabla_append_dato_etiqueta_double_vemoud_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini,
                                                            ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                            double valor, const struct vemoud_unidades_t *unidades,
                                                            VOBOOL con_unidades, const WCHAR *tooltip,
                                                            ULONG alineacion, VOBOOL negrita)
{
    // Only the exact value CIERTO selects the text with units; anything else gives the bare value.
    // Both branches return a new text, so a single release in the helper covers either case.
    WCHAR *texto = con_unidades == CIERTO ? vemoud_texto_con_unidades_u(unidades, valor) : vemoud_texto(unidades, valor);
    append_etiqueta_nueva(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, texto, tooltip, alineacion, negrita);
}

void pntabla_append_dato_etiqueta_double_vemoud_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                          ULONG fila_fin, ULONG colu_fin, double valor,
                                                          const struct vemoud_unidades_t *unidades,
                                                          VOBOOL con_unidades, const char *tooltip, ULONG alineacion,
                                                          VOBOOL negrita)
{
    // Only the tooltip needs widening. The units object is passed on as a const pointer and used
    // while the text is being made, so the label does not keep it.
    pntabla_append_dato_etiqueta_double_vemoud_en_bloque_u(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, valor,
                                                           unidades, con_unidades, i_Ancho(tooltip), alineacion,
                                                           negrita);
}

void pntabla_append_dato_etiqueta_double_vemoud(struct pntabla_t *pntabla, ULONG fila, ULONG columna, double valor,
                                                const struct vemoud_unidades_t *unidades, VOBOOL con_unidades,
                                                const char *tooltip, ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_double_vemoud_en_bloque(pntabla, fila, columna, fila, columna, valor, unidades,
                                                         con_unidades, tooltip, alineacion, negrita);
}

void pntabla_append_dato_etiqueta_double_udc_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                         ULONG fila_fin, ULONG colu_fin, double valor,
                                                         const struct voudcuso_t *udc, uint16_t formato1,
                                                         uint16_t formato2, const WCHAR *tooltip, ULONG alineacion,
                                                         VOBOOL negrita)
{
    // Same route as the other numbers: the unit of use serves just to write the text, and the cell
    // ends up as a plain label without a link to udc or to the value.
    append_etiqueta_nueva(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                          voudcuso_texto_ex(udc, valor, formato1, formato2), tooltip, alineacion, negrita);
}

void pntabla_append_dato_etiqueta_double_udc_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, double valor,
                                               const struct voudcuso_t *udc, uint16_t formato1, uint16_t formato2,
                                               const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_etiqueta_double_udc_en_bloque_u(pntabla, fila, columna, fila, columna, valor, udc, formato1,
                                                        formato2, tooltip, alineacion, negrita);
}

}  // extern "C"
