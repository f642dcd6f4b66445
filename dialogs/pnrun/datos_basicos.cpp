// A sibling program's basic data: its full name, description, icon and picture.
#define VO_ORIGEN ORV2_ORIGEN("pnrun")

#include "pnrun_interno.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/unicode.h>

namespace pnrun {

namespace {

// Collects a program's names and pictures through six host functions: it creates a program object,
// asks it for what is wanted and destroys it again. What the caller receives is new or copied
// before that destruction, so it outlives the program and is the caller's to free. The functions
// travel together in one struct so that the wide and 8-bit entry points share a single routine;
// the 8-bit one only converts the texts afterwards. The entry points fill the struct by position,
// so the order of its fields must match theirs.
struct i_funciones_datos_t {
    pnrun_FPtr_crea_programa crea;
    // Returns a new text, so its result is passed on without copying, unlike that of the
    // description function.
    pnrun_FPtr_programa_texto_nuevo nombre_sin_abreviaturas;
    pnrun_FPtr_programa_texto descripcion;
    // Has the same type as the field after it, so swapping the two in an initialiser would compile
    // and quietly exchange icon and picture.
    pnrun_FPtr_programa_imagen icono;
    pnrun_FPtr_programa_imagen imagen;
    pnrun_FPtr_programa_destruye destruye;
};

// A program without the picture gives null, and the caller then receives null too.
struct Imagen_t *i_copia(const struct Imagen_t *imagen)
{
    return imagen != nullptr ? imagen_copia(imagen) : nullptr;
}

// Fills the addresses given; false (and nothing called) when a function is missing.
bool i_datos_basicos(const i_funciones_datos_t &f, WCHAR **nombre, WCHAR **descripcion, struct Imagen_t **icono,
                     struct Imagen_t **imagen)
{
    // Named as the host's arguments, which the reports quote.
    pnrun_FPtr_crea_programa func_crea_programa = f.crea;
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u = f.nombre_sin_abreviaturas;
    pnrun_FPtr_programa_texto func_programa_descripcion_u = f.descripcion;
    pnrun_FPtr_programa_imagen func_programa_icono = f.icono;
    pnrun_FPtr_programa_imagen func_programa_imagen = f.imagen;
    pnrun_FPtr_programa_destruye func_programa_destruye = f.destruye;
    // Each function is checked on its own, so the report names the one that is missing; the joint
    // test below then decides whether to go on.
    VO_ASSERT_NO_NULL(func_crea_programa);
    VO_ASSERT_NO_NULL(func_programa_nombre_sin_abreviaturas_u);
    VO_ASSERT_NO_NULL(func_programa_descripcion_u);
    VO_ASSERT_NO_NULL(func_programa_icono);
    VO_ASSERT_NO_NULL(func_programa_imagen);
    VO_ASSERT_NO_NULL(func_programa_destruye);
    // All six are required even when the caller wants only one item. On this way out the caller's
    // variables keep whatever they held.
    if (f.crea == nullptr || f.nombre_sin_abreviaturas == nullptr || f.descripcion == nullptr ||
        f.icono == nullptr || f.imagen == nullptr || f.destruye == nullptr)
        return false;
    void *programa = f.crea();
    // Asked only when there is somewhere to store it, because the text is new and would otherwise
    // have no owner to free it.
    if (nombre != nullptr)
        *nombre = f.nombre_sin_abreviaturas(programa);
    // The text belongs to the program object, so it must be copied while that object still exists.
    if (descripcion != nullptr)
        *descripcion = widestr_copia_opcional(f.descripcion(programa));
    if (icono != nullptr)
        *icono = i_copia(f.icono(programa));
    if (imagen != nullptr)
        *imagen = i_copia(f.imagen(programa));
    // Must stay after every copy: the description and both pictures are read from the program,
    // which ends here.
    f.destruye(&programa);
    return true;
}

char *i_a_ansi(const WCHAR *texto)
{
    return texto != nullptr ? unicode_UNICODE_a_ANSI(texto) : nullptr;
}

}  // namespace

}  // namespace pnrun

extern "C" {

void pnrun_nousar_datos_basicos_programa_u(pnrun_FPtr_crea_programa func_crea_programa,
                                           pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
                                           pnrun_FPtr_programa_texto func_programa_descripcion_u,
                                           pnrun_FPtr_programa_imagen func_programa_icono,
                                           pnrun_FPtr_programa_imagen func_programa_imagen,
                                           pnrun_FPtr_programa_destruye func_programa_destruye, WCHAR **nombre,
                                           WCHAR **descripcion, struct Imagen_t **icono, struct Imagen_t **imagen)
{
    // The result is ignored, so a host learns of a missing function only from the report and from
    // its variables being unchanged. It should set them to null beforehand.
    pnrun::i_datos_basicos({func_crea_programa, func_programa_nombre_sin_abreviaturas_u, func_programa_descripcion_u,
                            func_programa_icono, func_programa_imagen, func_programa_destruye},
                           nombre, descripcion, icono, imagen);
}

void pnrun_nousar_datos_basicos_programa(pnrun_FPtr_crea_programa func_crea_programa,
                                         pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
                                         pnrun_FPtr_programa_texto func_programa_descripcion_u,
                                         pnrun_FPtr_programa_imagen func_programa_icono,
                                         pnrun_FPtr_programa_imagen func_programa_imagen,
                                         pnrun_FPtr_programa_destruye func_programa_destruye, char **nombre,
                                         char **descripcion, struct Imagen_t **icono, struct Imagen_t **imagen)
{
    // Both texts are asked for whatever the caller wants, and both temporaries freed.
    WCHAR *nombre_u = nullptr;
    // Starts as null so that the release at the end has a defined value when nothing was filled
    // in.
    WCHAR *descripcion_u = nullptr;
    // The pictures need no conversion and go straight to the caller's addresses; only the texts
    // pass through the wide temporaries.
    bool hecho = pnrun::i_datos_basicos({func_crea_programa, func_programa_nombre_sin_abreviaturas_u,
                                         func_programa_descripcion_u, func_programa_icono, func_programa_imagen,
                                         func_programa_destruye},
                                        &nombre_u, &descripcion_u, icono, imagen);
    // Without the check for success, a missing function would overwrite the caller's text with
    // null, while the wide form leaves it as it was.
    if (hecho && nombre != nullptr)
        *nombre = pnrun::i_a_ansi(nombre_u);
    if (hecho && descripcion != nullptr)
        *descripcion = pnrun::i_a_ansi(descripcion_u);
    widestr_destruye(&nombre_u);
    widestr_destruye(&descripcion_u);
}

}  // extern "C"
