// Copies, frees and compares zero-terminated texts of 8-bit or 16-bit units, one template doing
// each job for both widths behind thin overloads. Copies come from malloc and go back through
// free, so the two must change together. Equality is a case-sensitive comparison that gives 0,
// which makes it follow the same null rules as the ordering. Folding, when asked for, is applied
// unit by unit during the comparison, so neither text is modified.
#define VO_ORIGEN "arrays"

#include "textos_arr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

[[noreturn]] void sin_memoria()
{
    std::fputs("arrays: out of memory\n", stderr);
    std::abort();
}

template <typename Car>
Car *copia_de(const Car *cadena)
{
    if (cadena == nullptr)
        return nullptr;
    // The block and the memcpy both count the terminating zero, so an empty text still gets one
    // unit and malloc is not asked for zero bytes.
    size_t longitud = std::basic_string_view<Car>(cadena).size();
    auto *nueva = static_cast<Car *>(std::malloc((longitud + 1) * sizeof(Car)));
    if (nueva == nullptr)
        sin_memoria();
    std::memcpy(nueva, cadena, (longitud + 1) * sizeof(Car));
    return nueva;
}

// Upper case of a Windows-1252 letter, as a UTF-16 unit.
unsigned mayuscula(unsigned c)
{
    if (c >= u'a' && c <= u'z')
        return c - 32;
    // Accented letters sit 32 above their capitals, as in 0xE9 to 0xC9; 0xF7 is the division sign
    // and must stay as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    switch (c) {
    case 0xFF: return 0x178;  // ÿ
    case 0x161: return 0x160; // š
    case 0x153: return 0x152; // œ
    case 0x17E: return 0x17D; // ž
    default: return c;
    }
}

// The same letters in their 8-bit codes.
unsigned mayuscula_8(unsigned char c)
{
    // These four capitals are not 32 below in the 8-bit code. Without the last case, 0xFF would
    // fold to 0x178, which no 8-bit unit can hold.
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return mayuscula(c);
    }
}

template <typename Car, typename Unidad, typename Pliega>
int compara_de(const Car *cadena1, const Car *cadena2, bool distingue_may_min, Pliega pliega)
{
    // A null first text gives 0 - 1 = -1, a null second one gives 1, and two nulls give 0.
    if (cadena1 == nullptr || cadena2 == nullptr)
        return (cadena1 != nullptr) - (cadena2 != nullptr);
    for (size_t i = 0;; ++i) {
        unsigned a = static_cast<Unidad>(cadena1[i]);
        unsigned b = static_cast<Unidad>(cadena2[i]);
        if (!distingue_may_min) {
            a = pliega(a);
            b = pliega(b);
        }
        if (a != b)
            return a < b ? -1 : 1;
        // Both units are zero here. Unequal lengths have already returned: "ab" against "abc"
        // meets 0 against 'c' and gives -1.
        if (a == 0)
            return 0;
    }
}

}  // namespace

namespace arr_textos {

char *copia(const char *cadena)
{
    return copia_de(cadena);
}

WCHAR *copia(const WCHAR *cadena)
{
    return copia_de(cadena);
}

void libera(char *cadena)
{
    std::free(cadena);
}

void libera(WCHAR *cadena)
{
    std::free(cadena);
}

bool iguales(const char *cadena1, const char *cadena2)
{
    return compara(cadena1, cadena2) == 0;
}

bool iguales(const WCHAR *cadena1, const WCHAR *cadena2)
{
    return compara(cadena1, cadena2) == 0;
}

int compara(const char *cadena1, const char *cadena2, bool distingue_may_min)
{
    return compara_de<char, unsigned char>(cadena1, cadena2, distingue_may_min,
                                           [](unsigned c) { return mayuscula_8(static_cast<unsigned char>(c)); });
}

int compara(const WCHAR *cadena1, const WCHAR *cadena2, bool distingue_may_min)
{
    return compara_de<WCHAR, char16_t>(cadena1, cadena2, distingue_may_min, mayuscula);
}

}  // namespace arr_textos
