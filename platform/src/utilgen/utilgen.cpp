// Separators and warning pragmas of generated C source.
#define VO_ORIGEN "utilgen"

#include <plataforma/utilgen.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/utilagco.h>

#include <string>

extern "C" {

void utilgen_escribe_separacion_funciones(struct ctxt_t *contexto)
{
    // Built on the first call and reused; the dashes and comment marks make a line of 78
    // characters.
    static const std::string separador = "/* " + std::string(72, '-') + " */";
    ctxt_escr_string("", contexto);
    ctxt_escr_string(separador.c_str(), contexto);
    ctxt_escr_string("", contexto);
}

void utilgen_escribe_pragma_version(struct ctxt_t *contexto, const char *mensaje)
{
    VO_ASSERT_NO_NULL(mensaje);
    if (mensaje == nullptr)
        return;
    // Without escaping, a quote or line break in mensaje would end the literal early. The copy is
    // released after the line is written.
    char *literal = utilagco_escapa_literal_c(mensaje);
    ctxt_escr_string((std::string("#pragma message(\"") + literal + "\")").c_str(), contexto);
    vemostr_destruye(&literal);
}

}  // extern "C"
