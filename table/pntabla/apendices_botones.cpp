// Button cells: general buttons with their own descriptor (kind 13) and the edit, delete, copy
// and export buttons (kinds 14-17).
#include "ancho.h"
#include "modelo.h"

#include <plataforma/cadenas.h>

using namespace pntabla;

namespace {

// Image modes of a button with a caption: the caption decides the look.
constexpr ULONG modo_imagen_con_texto = 65535;

// What a general button takes over; every callback is taken over before the checks, so that a
// refused button still frees what it was given.
struct DatosBotonCelda {
    // Required: a null name gets the cell refused. It is copied, so the caller keeps its own.
    const char *nombre = nullptr;
    // Optional caption, copied like the tooltip once the checks have passed.
    const WCHAR *texto = nullptr;
    // Like the other callbacks here, the address of the caller's pointer, from which
    // i_toma_callback takes the callback. It stays null when an export has no such argument.
    Callback **callback_texto = nullptr;
    const WCHAR *tooltip = nullptr;
    // Handed over as it is, without a copy; the caller gives it up even when the cell is refused.
    struct Imagen_t *imagen = nullptr;
    Callback **callback_imagen = nullptr;
    // Ends up in the cell's data, not in the button's descriptor like the rest.
    ULONG modo_imagen = 0;
    // The exports below fill either this action or the next one and leave the other null.
    Callback **callback_boton_ret_vobool = nullptr;
    Callback **callback_boton_ret_regen = nullptr;
    // Set only by the multiple-edit exports.
    Callback **callback_dato_boton = nullptr;
};

// The button core: data of kind `tipo` with the descriptor (kind 13 only; taken over), both
// actions (taken over; each may be none) and the image mode.
void append_dato_boton(i_tipo_dato_t tipo, struct pntabla_t *pntabla, i_bloque_t bloque, i_boton_t **dato_boton,
                       Callback *callback_boton_ret_vobool, Callback *callback_boton_ret_regen, ULONG modo_imagen)
{
    // Starts from the defaults of the kind, so only the fields of a button are set below.
    i_dato_t *dato = i_crea_dato_por_defecto(tipo);
    // Null for kinds 14 to 17, which have no descriptor. Otherwise the descriptor moves into the
    // data and the caller's pointer is cleared, so it has one owner.
    if (dato_boton != nullptr) {
        dato->entidad.dato_boton = *dato_boton;
        *dato_boton = nullptr;
    }
    // For kind 13 both are null, since its actions sit in the descriptor; for the other kinds this
    // is where the action is kept.
    dato->callback_boton_ret_vobool = callback_boton_ret_vobool;
    dato->callback_boton_ret_regen = callback_boton_ret_regen;
    dato->modo_imagen_boton = modo_imagen;
    dato->editable = CIERTO;
    // Passes the address of the data because the cell takes it over; it must not be used after
    // this call.
    i_append_celda_tabla(pntabla, bloque, &dato);
}

// The general button core: a descriptor of its own, then the button core with kind 13.
void append_dato_boton_con_texto(struct pntabla_t *pntabla, i_bloque_t bloque, const DatosBotonCelda &datos)
{
    // The descriptor is created before any check so that it can collect everything that was handed
    // over. A single i_destruye_boton then cleans up on each early return.
    i_boton_t *boton = i_crea_boton();
    boton->callback_texto = i_toma_callback(datos.callback_texto);
    // Assigned together with the callbacks, ahead of the checks, so a refused button has its image
    // in the descriptor that is destroyed.
    boton->imagen = datos.imagen;
    boton->callback_imagen = i_toma_callback(datos.callback_imagen);
    boton->callback_boton_ret_vobool = i_toma_callback(datos.callback_boton_ret_vobool);
    boton->callback_boton_ret_regen = i_toma_callback(datos.callback_boton_ret_regen);
    boton->callback_dato_boton = i_toma_callback(datos.callback_dato_boton);
    // Without a table there is nowhere to record a refusal, so the descriptor is destroyed and the
    // function ends.
    if (!i_hay_tabla(pntabla)) {
        i_destruye_boton(&boton);
        return;
    }
    const char *nombre = datos.nombre;
    VO_ASSERT_NO_NULL(nombre);
    if (nombre == nullptr) {
        i_destruye_boton(&boton);
        // Here the table exists, so the refusal is passed on to it; the null says that no cell
        // data was created yet.
        i_rechaza_celda(pntabla, nullptr);
        return;
    }
    // Texts are copied only now, after the checks, because the caller's texts may be temporary,
    // such as the wide copies of i_Ancho.
    boton->nombre = cad_copia_cadena(nombre);
    boton->texto = widestr_copia_opcional(datos.texto);
    boton->tooltip = widestr_copia_opcional(datos.tooltip);
    boton->a_derecha = FALSO;
    // Goes with the null actions in the call below: the callbacks of this button are in its own
    // descriptor.
    boton->con_callbacks_propios = CIERTO;
    // Takes the descriptor by address and clears the local pointer, so nothing is left to free
    // here.
    append_dato_boton(i_BOTON, pntabla, bloque, &boton, nullptr, nullptr, datos.modo_imagen);
}

}  // namespace

extern "C" {

// ---- General buttons ----

void pntabla_append_dato_boton_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, const char *nombre,
                                 const WCHAR *tooltip, struct Imagen_t *imagen, ULONG modo_imagen,
                                 Callback **callback_boton_ret_vobool)
{
    // The fields not named here keep their null defaults. Designated initialisers must follow the
    // order of the struct's fields, so a new field has to be placed with these calls in mind.
    append_dato_boton_con_texto(pntabla, i_una_celda(fila, columna),
                                {.nombre = nombre,
                                 .tooltip = tooltip,
                                 .imagen = imagen,
                                 .modo_imagen = modo_imagen,
                                 .callback_boton_ret_vobool = callback_boton_ret_vobool});
}

void pntabla_append_dato_boton(struct pntabla_t *pntabla, ULONG fila, ULONG columna, const char *nombre,
                               const char *tooltip, struct Imagen_t *imagen, ULONG modo_imagen,
                               Callback **callback_boton_ret_vobool)
{
    // The wide tooltip lives until this call returns, which is enough because the core copies it.
    // The name is 8-bit in both forms and passes unchanged.
    pntabla_append_dato_boton_u(pntabla, fila, columna, nombre, i_Ancho(tooltip), imagen, modo_imagen,
                                callback_boton_ret_vobool);
}

// Block form with an action of the regen kind: the button covers the cells from the initial to the
// final row and column. The tooltip is wide; the 8-bit form below calls this one.
void pntabla_append_dato_boton_tregen_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                  ULONG fila_fin, ULONG colu_fin, const char *nombre,
                                                  const WCHAR *tooltip, struct Imagen_t *imagen, ULONG modo_imagen,
                                                  Callback **callback_boton_ret_regen)
{
    append_dato_boton_con_texto(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                                {.nombre = nombre,
                                 .tooltip = tooltip,
                                 .imagen = imagen,
                                 .modo_imagen = modo_imagen,
                                 .callback_boton_ret_regen = callback_boton_ret_regen});
}

void pntabla_append_dato_boton_tregen_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                ULONG fila_fin, ULONG colu_fin, const char *nombre,
                                                const char *tooltip, struct Imagen_t *imagen, ULONG modo_imagen,
                                                Callback **callback_boton_ret_regen)
{
    // Only the tooltip needs converting; the callback's address goes through untouched, so it is
    // still taken just once, in the core.
    pntabla_append_dato_boton_tregen_en_bloque_u(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, nombre,
                                                 i_Ancho(tooltip), imagen, modo_imagen, callback_boton_ret_regen);
}

void pntabla_append_dato_boton_tregen(struct pntabla_t *pntabla, ULONG fila, ULONG columna, const char *nombre,
                                      const char *tooltip, struct Imagen_t *imagen, ULONG modo_imagen,
                                      Callback **callback_boton_ret_regen)
{
    // One cell is a block whose two corners are equal: row 2, column 3 becomes (2, 3) to (2, 3).
    // The tooltip is still 8-bit here and is converted by the block form.
    pntabla_append_dato_boton_tregen_en_bloque(pntabla, fila, columna, fila, columna, nombre, tooltip, imagen,
                                               modo_imagen, callback_boton_ret_regen);
}

// Adds a caption to the block form. Caption comes before tooltip here, the reverse of the
// multiple-edit form with a caption below; both are wide texts, so the compiler would not notice a
// swap.
void pntabla_append_dato_boton_texto_tregen_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                        ULONG fila_fin, ULONG colu_fin, const char *nombre,
                                                        const WCHAR *texto, const WCHAR *tooltip,
                                                        struct Imagen_t *imagen, ULONG modo_imagen,
                                                        Callback **callback_boton_ret_regen)
{
    append_dato_boton_con_texto(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                                {.nombre = nombre,
                                 .texto = texto,
                                 .tooltip = tooltip,
                                 .imagen = imagen,
                                 .modo_imagen = modo_imagen,
                                 .callback_boton_ret_regen = callback_boton_ret_regen});
}

// Besides the fixed image it takes a callback for the image and one for the button's data. All
// three callbacks are taken over, even if the cell is refused.
void pntabla_append_dato_boton_edicion_multiple_tregen_en_bloque_u(
    struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin, ULONG colu_fin, const char *nombre,
    const WCHAR *tooltip, struct Imagen_t *imagen, Callback **callback_imagen, ULONG modo_imagen,
    Callback **callback_boton_ret_regen, Callback **callback_dato_boton)
{
    append_dato_boton_con_texto(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                                {.nombre = nombre,
                                 .tooltip = tooltip,
                                 .imagen = imagen,
                                 .callback_imagen = callback_imagen,
                                 .modo_imagen = modo_imagen,
                                 .callback_boton_ret_regen = callback_boton_ret_regen,
                                 .callback_dato_boton = callback_dato_boton});
}

// Has no image mode argument: the mode is fixed to modo_imagen_con_texto. The caption can come
// with a callback of its own, and the tooltip precedes the caption in the arguments.
void pntabla_append_dato_boton_texto_edicion_multiple_tregen_en_bloque_u(
    struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin, ULONG colu_fin, const char *nombre,
    const WCHAR *tooltip, const WCHAR *texto, Callback **callback_texto, struct Imagen_t *imagen,
    Callback **callback_boton_ret_regen, Callback **callback_dato_boton)
{
    append_dato_boton_con_texto(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                                {.nombre = nombre,
                                 .texto = texto,
                                 .callback_texto = callback_texto,
                                 .tooltip = tooltip,
                                 .imagen = imagen,
                                 .modo_imagen = modo_imagen_con_texto,
                                 .callback_boton_ret_regen = callback_boton_ret_regen,
                                 .callback_dato_boton = callback_dato_boton});
}

// ---- Edit, delete, copy and export buttons ----

void pntabla_append_dato_boton_editar_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                ULONG fila_fin, ULONG colu_fin, ULONG modo_imagen,
                                                Callback **callback_boton_ret_vobool)
{
    // The null is the descriptor, which this kind does not have. The callback goes in the first
    // action slot, the one for a vobool result, and the second stays empty.
    append_dato_boton(i_BOTON_EDITAR, pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, nullptr,
                      i_toma_callback(callback_boton_ret_vobool), nullptr, modo_imagen);
}

void pntabla_append_dato_boton_editar(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG modo_imagen,
                                      Callback **callback_boton_ret_vobool)
{
    // Repeats the cell as both corners and passes the callback's address on, so that only the
    // block form takes it.
    pntabla_append_dato_boton_editar_en_bloque(pntabla, fila, columna, fila, columna, modo_imagen,
                                               callback_boton_ret_vobool);
}

void pntabla_append_dato_boton_editar_tregen_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                       ULONG fila_fin, ULONG colu_fin, ULONG modo_imagen,
                                                       Callback **callback_boton_ret_regen)
{
    // The same kind of button as above, with the callback in the second slot. The slots share one
    // type, so putting it in the wrong one would still compile.
    append_dato_boton(i_BOTON_EDITAR, pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, nullptr, nullptr,
                      i_toma_callback(callback_boton_ret_regen), modo_imagen);
}

void pntabla_append_dato_boton_editar_tregen(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG modo_imagen,
                                             Callback **callback_boton_ret_regen)
{
    // Single-cell form through the block form, as with the vobool action.
    pntabla_append_dato_boton_editar_tregen_en_bloque(pntabla, fila, columna, fila, columna, modo_imagen,
                                                      callback_boton_ret_regen);
}

void pntabla_append_dato_boton_borrar_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                ULONG fila_fin, ULONG colu_fin, ULONG modo_imagen,
                                                Callback **callback_boton_ret_vobool)
{
    // Differs from the edit button only in the kind given to the core; the action slot is the
    // same.
    append_dato_boton(i_BOTON_BORRAR, pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, nullptr,
                      i_toma_callback(callback_boton_ret_vobool), nullptr, modo_imagen);
}

void pntabla_append_dato_boton_borrar(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG modo_imagen,
                                      Callback **callback_boton_ret_vobool)
{
    // One cell again given as a block with equal corners.
    pntabla_append_dato_boton_borrar_en_bloque(pntabla, fila, columna, fila, columna, modo_imagen,
                                               callback_boton_ret_vobool);
}

void pntabla_append_dato_boton_borrar_tregen(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG modo_imagen,
                                             Callback **callback_boton_ret_regen)
{
    // There is no block form with this action for the delete button, so the single cell goes
    // straight to the core through i_una_celda.
    append_dato_boton(i_BOTON_BORRAR, pntabla, i_una_celda(fila, columna), nullptr, nullptr,
                      i_toma_callback(callback_boton_ret_regen), modo_imagen);
}

void pntabla_append_dato_boton_copiar_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                ULONG fila_fin, ULONG colu_fin, ULONG modo_imagen,
                                                Callback **callback_boton_ret_vobool)
{
    // The callback is taken while the arguments are evaluated, so the caller has already given it
    // up when the core starts.
    append_dato_boton(i_BOTON_COPIAR, pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, nullptr,
                      i_toma_callback(callback_boton_ret_vobool), nullptr, modo_imagen);
}

void pntabla_append_dato_boton_copiar(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG modo_imagen,
                                      Callback **callback_boton_ret_vobool)
{
    // The callback is not touched here; the block form takes it.
    pntabla_append_dato_boton_copiar_en_bloque(pntabla, fila, columna, fila, columna, modo_imagen,
                                               callback_boton_ret_vobool);
}

void pntabla_append_dato_boton_copiar_tregen(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG modo_imagen,
                                             Callback **callback_boton_ret_regen)
{
    // Goes directly to the core, like the delete button with a regen action, and leaves the vobool
    // slot empty.
    append_dato_boton(i_BOTON_COPIAR, pntabla, i_una_celda(fila, columna), nullptr, nullptr,
                      i_toma_callback(callback_boton_ret_regen), modo_imagen);
}

void pntabla_append_dato_boton_exportar(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG modo_imagen,
                                        Callback **callback_boton_ret_vobool)
{
    // The export button comes only as a single cell with a vobool action, so it calls the core
    // without an intermediate form.
    append_dato_boton(i_BOTON_EXPORTAR, pntabla, i_una_celda(fila, columna), nullptr,
                      i_toma_callback(callback_boton_ret_vobool), nullptr, modo_imagen);
}

}  // extern "C"
