// The process-wide highlighting sets: the 28 C words and the user type names, built together
// on first use, freed by exit handlers.
#define VO_ORIGEN ORV2_ORIGEN("editatxt")

#include "editatxt_interno.h"

#include <plataforma/arrays.h>
#include <plataforma/directorio.h>
#include <plataforma/fichconf.h>
#include <plataforma/lineas.h>
#include <plataforma/salida.h>

#include <initializer_list>

namespace editatxt {

namespace {

// Shared by every editor of the process; never rebuilt while they exist.
acadorde_t *g_palabras_c = nullptr;
acadorde_t *g_tipos_usuario = nullptr;

acadorde_t *i_crea_palabras_reservadas_c()
{
    acadorde_t *palabras = acadorde_crea(CIERTO);
    for (const char *palabra :
         {"static", "const", "void", "signed", "unsigned", "char", "short", "int", "long", "enum", "struct", "union",
          "if", "else", "for", "while", "do", "switch", "case", "return", "break", "continue", "include", "typedef",
          "ifdef", "undefine", "define", "pragma"})
        acadorde_inserta(palabras, palabra);
    return palabras;
}

// Every line as it comes, none trimmed or skipped; no file (or "" as the setting): empty.
acadorde_t *i_crea_tipos_usuario()
{
    acadorde_t *tipos = acadorde_crea(CIERTO);
    const char *fichero = fichconf_ruta_fichero_tipos_usuario();
    if (fichero == nullptr || *fichero == '\0' || cdir_existe_fichero(fichero) != CIERTO)
        return tipos;
    ArrCadena *lineas = lc_LeeFicheroTxt_con_lineas_largas(fichero);
    if (lineas == nullptr)
        return tipos;
    for (ULONG i = 0; i < arr_NumElemsCADENA(lineas); ++i)
        acadorde_inserta(tipos, arr_GetCADENA(lineas, i));
    arr_DestruyeCADENA(&lineas);
    return tipos;
}

// Also clears the pointer, so a later first use builds the sets again.
void i_destruye_conjunto(const vemospy_bloque_t *bloque)
{
    acadorde_destruye(static_cast<acadorde_t **>(vemospy_lee_puntero(bloque, 0)));
}

}  // namespace

void i_dame_palabras_resaltadas(const acadorde_t **palabras_c, const acadorde_t **tipos_usuario)
{
    if (g_palabras_c == nullptr) {
        g_palabras_c = i_crea_palabras_reservadas_c();
        g_tipos_usuario = i_crea_tipos_usuario();
        nousar_atexit_anade(i_destruye_conjunto, vemospy_parametro(1, 8, &g_palabras_c), VO_ORIGEN, __LINE__);
        nousar_atexit_anade(i_destruye_conjunto, vemospy_parametro(1, 8, &g_tipos_usuario), VO_ORIGEN, __LINE__);
    }
    *palabras_c = g_palabras_c;
    *tipos_usuario = g_tipos_usuario;
}

}  // namespace editatxt
