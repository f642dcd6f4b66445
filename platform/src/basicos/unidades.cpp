// Basic services: the units text of a unit-conversion code, from a small fixed table.
#include <plataforma/basicos.h>

extern "C" const WCHAR *cnv_strextunids(ULONG unidad)
{
    struct Unidad {
        ULONG codigo;
        const WCHAR *texto;
    };
    static const Unidad tabla[] = {
        {1, u"m"}, {2, u"cm"}, {3, u"mm"}, {4, u"m²"}, {5, u"m³"}, {6, u"kN"}, {7, u"kN·m"}, {8, u"MPa"},
    };
    for (const Unidad &u : tabla)
        if (u.codigo == unidad)
            return u.texto;
    return u"";  // 145 (no conversion) and unknown codes
}
