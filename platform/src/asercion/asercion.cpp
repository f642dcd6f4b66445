/*
 * Keeps failed assertions in one list shared by the whole process and returns to the caller rather
 * than ending the program. Each report is also printed to stderr while printing is on. Reports are
 * read back by index, from 0 up to the count, until the list is cleared. Two fixed button objects
 * live here too, and asking for the text of a null button files a report like any other.
 */
#include <plataforma/asercion.h>

#include <cstdio>
#include <string>
#include <vector>

struct dlginfobu_t {
    const WCHAR *texto;
};

namespace {

// Holds its own copies of both texts, so the caller's strings need not outlive the call.
struct Informe {
    std::string condicion;
    std::string origen;
    int linea;
};

struct Registro {
    std::vector<Informe> informes;
    bool imprime = true;
};

Registro &registro()
{
    // Built on first use, so a report made while other static objects are being initialised still
    // finds it ready.
    static Registro r;
    return r;
}

const Informe *informe(ULONG indice)
{
    const auto &informes = registro().informes;
    // The pointer leads into the vector: adding a report may move the elements and clearing
    // destroys them, so it must not be kept across either.
    return indice < informes.size() ? &informes[indice] : nullptr;
}

// Building a std::string from null is undefined, so null texts are stored and printed as empty
// ones.
const char *no_nulo(const char *texto)
{
    return texto != nullptr ? texto : "";
}

}  // namespace

extern "C" {

void error_interno(const char *condicion, const char *origen, int linea, int extra)
{
    (void)extra;
    Registro &r = registro();
    r.informes.push_back({no_nulo(condicion), no_nulo(origen), linea});
    if (r.imprime)
        std::fprintf(stderr, "assertion failed: \"%s\" in %s, line %d\n", no_nulo(condicion),
                     no_nulo(origen), linea);
}

void error_interno_default_error(const char *origen, int linea)
{
    error_interno("default error: impossible value", origen, linea, 0);
}

const struct dlginfobu_t *dlginfobu_Si(void)
{
    static const dlginfobu_t si = {u"Sí"};
    return &si;
}

const struct dlginfobu_t *dlginfobu_No(void)
{
    static const dlginfobu_t no = {u"No"};
    return &no;
}

const WCHAR *dlginfobu_texto(const struct dlginfobu_t *boton)
{
    if (boton == nullptr) {
        error_interno("(boton) != NULL", "asercion", __LINE__, 0);
        return u"";
    }
    return boton->texto;
}

ULONG error_interno_num_informes(void)
{
    return static_cast<ULONG>(registro().informes.size());
}

const char *error_interno_condicion(ULONG indice)
{
    const Informe *i = informe(indice);
    return i != nullptr ? i->condicion.c_str() : nullptr;
}

const char *error_interno_origen(ULONG indice)
{
    const Informe *i = informe(indice);
    return i != nullptr ? i->origen.c_str() : nullptr;
}

int error_interno_linea(ULONG indice)
{
    const Informe *i = informe(indice);
    return i != nullptr ? i->linea : 0;
}

void error_interno_limpia_registro(void)
{
    // Only the reports go; the printing switch keeps its setting.
    registro().informes.clear();
}

void error_interno_set_imprime(VOBOOL imprime)
{
    registro().imprime = imprime != FALSO;
}

}  // extern "C"
