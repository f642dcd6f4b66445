/* The table: a grid of typed cells bound to the host's variables, with headers, header
   groups, a button bar, paging, totals and selection.

   A host makes an empty table (pntabla_crea_vacio), sets its attributes, appends the headers
   (the n-th header appended is column n), the bar buttons and the cells (each optionally
   followed by modifiers of that cell), and hands the table to a panel builder, which takes it
   over; the panel destroys it with itself. No operation here destroys a table.

   Conventions of every operation below:
   - The table comes first; a null table is reported ("(pntabla) != NULL") and the call does
     nothing else (what it takes over is destroyed; getters answer null).
   - Texts are copied; the host keeps its own. The forms ending in _u take wide texts, the
     others 8-bit ones (Windows-1252), except where a declaration says otherwise; component
     names are 8-bit in both.
   - An image (struct Imagen_t *) is taken over. A callback given as Callback ** is taken
     over and the host's pointer cleared; a null address counts as no callback.
   - A variable bound to a cell is borrowed: it must live as long as the table, which reads and
     writes it in place.
   - Rows are below 100000 and columns below 10000; a row or a block past them, or a block
     whose first row or column comes after its last, is reported and refused.

   Host callbacks launched with a datum receive it in the leading 8-byte slot of their block,
   so they are made with one (vemospy_parametro(n, 8, 0, ...)):
   - cell, column and table change callbacks (answer a regeneration kind below) and accept
     callbacks: the dialog;
   - the set-text callbacks of text cells and the check-set callback (callback_set_valor):
     the address of the new value;
   - the builder of a combo box bound to a u16 (callback_crea_cajasel): the bound u16's address;
   - button actions and the action on mark (accion_al_marcar): the dialog;
   - the compliance callback: the address of a wide-text pointer, set to null, where it may
     leave a new tooltip text (the table frees it); it answers the state. */
#ifndef ORVANES2_PNTABLA_H
#define ORVANES2_PNTABLA_H

#include <orvanes2/orvanes2.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>
#include <plataforma/unicode.h>

VO_EXTERN_C_BEGIN

/* A table; opaque. */
struct pntabla_t;

/* Regeneration kinds, the answer of change callbacks and of button actions that regenerate. */
#define i_TREGEN_NINGUNA 0u                      /* nothing */
#define i_TREGEN_CELDA 1u                        /* refresh the cell from the bound values */
#define i_TREGEN_FILA 2u                         /* refresh its row */
#define i_TREGEN_COLUMNA 3u                      /* refresh its column */
#define i_TREGEN_CELDAS 4u                       /* refresh every cell */
#define i_TREGEN_TABLA_CONSERVANDO_SELECCION 5u  /* re-run the fill function, keep the marks */
#define i_TREGEN_TABLA 6u                        /* re-run the fill function */

/* ---- Creation ---- */

/* Returns a new empty table, owned by the caller until a panel builder takes it over. */
ORV2_EXPORT struct pntabla_t *pntabla_crea_vacio(void);

/* ---- Icons ----
   Each returns a new image owned by the caller (freed with imagen_destruye, or handed to
   something that takes it over). */

ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_borrar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_copiar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_editar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_exportar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_importar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_nuevo_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_editar_lista(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_listado(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_seleccion_lista(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_cumple_indeterminado(void);

VO_EXTERN_C_END

#endif
