// Colours in the toolkit's encoding.
#include <plataforma/idcolor.h>

extern "C" {

ULONG idcolor_rgba(ULONG r, ULONG g, ULONG b, ULONG a)
{
    return ((a & 0xFFu) << 24) | ((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu);
}

}  // extern "C"
