// Translated-name records: a variable name and its translations.
#define VO_ORIGEN "nomtradu"

#include <plataforma/nomtradu.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

struct nomtradu_t {
    char *nombre_variable;     // owned, never null
    ArrCadena *traducciones;   // owned, may be null
};

extern "C" {

// The record gets its own copies, so the caller keeps what it passed in. Null translations stay
// null.
struct nomtradu_t *nomtradu_crea(const char *nombre_variable, const ArrCadena *traducciones)
{
    VO_ASSERT_NO_NULL(nombre_variable);
    if (nombre_variable == nullptr)
        return nullptr;
    return new nomtradu_t{cad_copia_cadena(nombre_variable),
                          traducciones != nullptr ? arr_CopiaCADENA(traducciones) : nullptr};
}

// Reads the name and then the translations, the order in which nomtradu_graba writes them.
struct nomtradu_t *nomtradu_lee(struct vemosave_t *fichero)
{
    char *nombre = vemosave_lee_cadena(fichero);
    ArrCadena *traducciones = vemosave_lee_arr_cadenas(fichero);
    // A null name is a failure even with no error flagged, since a record must have one; null
    // translations are accepted. Whatever was read is released here, as no record owns it yet.
    if (nombre == nullptr || vemosave_hay_error(fichero)) {
        vemostr_destruye(&nombre);
        arr_DestruyeCADENA(&traducciones);
        return nullptr;
    }
    // Takes over both pointers without copying, unlike nomtradu_crea.
    return new nomtradu_t{nombre, traducciones};
}

void nomtradu_graba(const struct nomtradu_t *registro, struct vemosave_t *fichero)
{
    VO_ASSERT_NO_NULL(registro);
    if (registro == nullptr)
        return;
    vemosave_graba_cadena(registro->nombre_variable, fichero);
    vemosave_graba_arr_cadenas(registro->traducciones, fichero);
}

// The name still belongs to the record and must not be used after nomtradu_destruye.
const char *nomtradu_nombre_variable(const struct nomtradu_t *registro)
{
    VO_ASSERT_NO_NULL(registro);
    return registro != nullptr ? registro->nombre_variable : nullptr;
}

void nomtradu_destruye(struct nomtradu_t **registro)
{
    VO_ASSERT_NO_NULL(registro);
    if (registro == nullptr || *registro == nullptr)
        return;
    // The struct has no destructor, so its fields must be released before the delete.
    vemostr_destruye(&(*registro)->nombre_variable);
    arr_DestruyeCADENA(&(*registro)->traducciones);
    delete *registro;
    *registro = nullptr;
}

}  // extern "C"
