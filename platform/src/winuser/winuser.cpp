// The pointer's screen position: what tests and the scripted user put there.
#include <plataforma/winuser.h>

namespace {

POINT g_posicion = {0, 0};
bool g_falla = false;

}  // namespace

extern "C" {

BOOL GetCursorPos(POINT *punto)
{
    if (punto == nullptr || g_falla)
        return 0;
    *punto = g_posicion;
    return 1;
}

void winuser_pruebas_set_posicion_cursor(LONG x, LONG y)
{
    g_posicion = {x, y};
}

void winuser_pruebas_set_falla_posicion_cursor(VOBOOL falla)
{
    g_falla = falla != FALSO;
}

}  // extern "C"
