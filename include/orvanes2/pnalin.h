/* The cell-alignment picker: a 3 x 3 grid of image buttons of which one is pressed, choosing
   where a content sits in its box (top, middle or bottom with left, centre or right). */
#ifndef ORVANES2_PNALIN_H
#define ORVANES2_PNALIN_H

#include <orvanes2/orvanes2.h>
#include <plataforma/toolkit.h>

VO_EXTERN_C_BEGIN

/* Returns a new panel "pnalin", owned by whoever places it, editing `*valor` (borrowed: it must
   outlive the panel). The value is the button's position row by row from the top left: 0 top
   left ("alinSupIzq"), 1 top centre, 2 top right, 3 middle left, 4 middle centre, 5 middle
   right, 6 bottom left, 7 bottom centre, 8 bottom right ("alinInfDer"). The button of the
   current value shows pressed (none for another value); the pressed button's value is written
   when the dialog accepts, and an accept without a press leaves the variable as it was. A null
   `valor` is reported and the panel writes nothing. */
ORV2_EXPORT struct Panel_t *pnalin_panel_edicion_alineacion_celda(ULONG *valor);

VO_EXTERN_C_END

#endif
