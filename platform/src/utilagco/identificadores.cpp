// Whether a name is a valid C identifier, and the message saying it is not.
#define VO_ORIGEN "utilagco"

#include <plataforma/utilagco.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

bool es_letra(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool es_digito(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// The keywords of C11 and those C23 adds: a generated source names variables after the host's
// names, and any of these there would not compile.
constexpr std::string_view palabras_clave[] = {
    "_Alignas", "_Alignof", "_Atomic", "_BitInt", "_Bool", "_Complex", "_Decimal128", "_Decimal32", "_Decimal64",
    "_Generic", "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local", "alignas", "alignof", "auto", "bool",
    "break", "case", "char", "const", "constexpr", "continue", "default", "do", "double", "else", "enum", "extern",
    "false", "float", "for", "goto", "if", "inline", "int", "long", "nullptr", "register", "restrict", "return",
    "short", "signed", "sizeof", "static", "static_assert", "struct", "switch", "thread_local", "true", "typedef",
    "typeof", "typeof_unqual", "union", "unsigned", "void", "volatile", "while"};

}  // namespace

extern "C" {

VOBOOL utilagco_es_identificador_valido_c(const char *texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return FALSO;
    std::string_view nombre(texto);
    if (nombre.empty() || !es_letra(static_cast<unsigned char>(nombre.front())))
        return FALSO;
    if (!std::all_of(nombre.begin(), nombre.end(),
                     [](char c) { return es_letra(static_cast<unsigned char>(c)) || es_digito(static_cast<unsigned char>(c)); }))
        return FALSO;
    return std::binary_search(std::begin(palabras_clave), std::end(palabras_clave), nombre) ? FALSO : CIERTO;
}

WCHAR *utilagco_mensaje_identificador_no_valido_u(const char *texto)
{
    VO_ASSERT_NO_NULL(texto);
    return copiaforu_formatea(u"El nombre '%hs' no es un identificador v\u00e1lido de C.", texto != nullptr ? texto : "");
}

}  // extern "C"
