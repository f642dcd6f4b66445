/* The Windows user interface, as far as the library asks it: the mouse pointer's position on
   the screen. Headless: the position is what a test (or the scripted user) puts there. */
#ifndef PLATAFORMA_WINUSER_H
#define PLATAFORMA_WINUSER_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

typedef int BOOL;
typedef int32_t LONG;
typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT;

/* Writes the pointer's screen position into `*punto` and answers nonzero; 0 (and `*punto`
   untouched) when the position cannot be read, or `punto` is null. */
BOOL GetCursorPos(POINT *punto);

/* For tests: where the pointer is (0, 0 at first), and whether reading it fails. */
void winuser_pruebas_set_posicion_cursor(LONG x, LONG y);
void winuser_pruebas_set_falla_posicion_cursor(VOBOOL falla);

VO_EXTERN_C_END

#endif
