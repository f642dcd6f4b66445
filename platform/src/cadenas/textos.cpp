/*
 * Makes the heap copies that the string functions return, and reports null arguments on their
 * behalf. Copies come from malloc and must go back through libera, never delete. Views own nothing
 * and last only as long as the text they look at.
 */
#include "textos.h"

#include <plataforma/asercion.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace textos {

namespace {

template <typename Car>
Car *copia(std::basic_string_view<Car> texto)
{
    auto *nuevo = static_cast<Car *>(std::malloc((texto.size() + 1) * sizeof(Car)));
    if (nuevo == nullptr) {
        std::fputs("cadenas: out of memory\n", stderr);
        // Ending the process here means callers never receive null for lack of memory.
        std::abort();
    }
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!texto.empty())
        std::memcpy(nuevo, texto.data(), texto.size() * sizeof(Car));
    nuevo[texto.size()] = Car{};
    return nuevo;
}

}  // namespace

WCHAR *nuevo(std::u16string_view texto)
{
    return copia(texto);
}

char *nuevo(std::string_view texto)
{
    return copia(texto);
}

void libera(void *texto)
{
    std::free(texto);
}

std::u16string_view vista(const WCHAR *texto)
{
    return texto != nullptr ? std::u16string_view(texto) : std::u16string_view();
}

std::string_view vista(const char *texto)
{
    return texto != nullptr ? std::string_view(texto) : std::string_view();
}

bool presente(const void *puntero, const char *condicion, const char *origen, int linea)
{
    if (puntero != nullptr)
        return true;
    error_interno(condicion, origen, linea, 0);
    return false;
}

}  // namespace textos
