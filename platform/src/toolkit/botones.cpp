// Check boxes and push buttons.
#define VO_ORIGEN "toolkit"

#include "modelo.h"
#include "textos.h"

#include <plataforma/asercion.h>

// Builds check boxes tied to a host VOBOOL and push buttons that may carry an action receptor. A
// check reads the host's variable once, when built, and writes it in escribe_vinculo; in between,
// `marcado` holds the value. The pointer is borrowed, so it must stay valid until that write; with
// null the check starts unmarked and writes nothing.
Check::Check(const char *n, VOBOOL *d) : Componente_t(tk::Tipo::Check, n), dato(d)
{
    marcado = d != nullptr && *d != FALSO;
}

void Check::escribe_vinculo()
{
    // The value is normalised: a host variable that came in as 5 goes back as CIERTO if the mark
    // is untouched.
    if (dato != nullptr)
        *dato = marcado ? CIERTO : FALSO;
}

std::string Check::valor_descrito() const
{
    return marcado ? "[x]" : "[ ]";
}

tk::Boton::Boton(const char *n, std::u16string t, Rol r, ULONG num)
    : Componente_t(tk::Tipo::Boton, n), rol(r), numero(num)
{
    // `texto` belongs to the base class, so it cannot go in the initialiser list.
    texto = std::move(t);
}

namespace {

Componente_t *boton(const char *nombre, std::u16string texto, struct ReceptorAccion_t *receptor)
{
    auto *b = new tk::Boton(nombre, std::move(texto), tk::Rol::Ninguno);
    // Having no receptor is allowed here, while comp_anadeReceptorAccion would report a null one
    // as an internal error.
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    return b;
}

}  // namespace

extern "C" {

struct Componente_t *nousar_check_crea(const char *nombre, const char *texto, VOBOOL *dato)
{
    auto *c = new Check(nombre, dato);
    c->texto = tk::de_8bit(texto);
    return c;
}

struct Componente_t *nousar_check_crea_u(const char *nombre, const WCHAR *texto, VOBOOL *dato)
{
    auto *c = new Check(nombre, dato);
    c->texto = tk::de_wide(texto);
    return c;
}

struct Componente_t *boton_crea(const char *nombre, const char *texto, struct ReceptorAccion_t *receptor)
{
    return boton(nombre, tk::de_8bit(texto), receptor);
}

struct Componente_t *boton_crea_u(const char *nombre, const WCHAR *texto, struct ReceptorAccion_t *receptor)
{
    return boton(nombre, tk::de_wide(texto), receptor);
}

struct Componente_t *boton_creaConAspecto_u(const char *nombre, const WCHAR *texto, struct Imagen_t *imagen,
                                            ULONG aspecto1, ULONG aspecto2, ULONG aspecto3, ULONG aspecto4,
                                            ULONG aspecto5, ULONG aspecto6, ULONG aspecto7, ULONG aspecto8,
                                            struct ReceptorAccion_t *receptor)
{
    (void)aspecto1, (void)aspecto2, (void)aspecto3, (void)aspecto4;
    (void)aspecto5, (void)aspecto6, (void)aspecto7, (void)aspecto8;
    Componente_t *b = boton(nombre, tk::de_wide(texto), receptor);
    b->imagen = imagen;
    return b;
}

}  // extern "C"
