// The steps of the find dialogs over a rich text, and the match test they share.
//
// i_reemplaza_todo()                      no wrap-around
//  | rtftext_reemplazarTodo()             every hit from the top, each searched from the end of
//  |                                      the replacement before; one change, the cursor after
//  |                                      the last
#define VO_ORIGEN ORV2_ORIGEN("pnfinded")

#include "pnfinded.h"

#include <orvanes2/orvanes2.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>
#include <plataforma/unicode.h>

namespace pnfinded {

namespace {

// An empty search text is the caller's fault: reported, and the step does nothing.
bool i_hay_texto_a_buscar(const char *cadena_a_buscar, int linea)
{
    bool hay = cad_es_cadena_vacia(cadena_a_buscar) == FALSO;
    if (!hay)
        error_interno("cad_es_cadena_vacia(cadena_a_buscar) == FALSO", VO_ORIGEN, linea, 0);
    return hay;
}

}  // namespace

int32_t i_busca_subcadena(const WCHAR *texto, const char *cadena_a_buscar, VOBOOL palabra, VOBOOL mayusculas)
{
    VO_ASSERT_NO_NULL(texto);
    VO_ASSERT_NO_NULL(cadena_a_buscar);
    if (texto == nullptr || cadena_a_buscar == nullptr)
        return -1;
    WCHAR *cadena_donde_buscar = widestr_copia(texto);
    WCHAR *buscada = unicode_convierte_ANSI_a_UNICODE(cadena_a_buscar);
    // Matching folds case unless asked not to with FALSO; whole words only with CIERTO.
    if (mayusculas == FALSO) {
        widestr_convertir_a_minusculas(cadena_donde_buscar);
        widestr_convertir_a_minusculas(buscada);
    }
    const WCHAR *subcadena_encontrada = palabra == CIERTO ? widestr_busca_palabra(cadena_donde_buscar, buscada)
                                                          : widestr_busca_subcadena(cadena_donde_buscar, buscada);
    int32_t indice = -1;
    if (subcadena_encontrada != nullptr) {
        VO_ASSERT(subcadena_encontrada >= cadena_donde_buscar);
        indice = static_cast<int32_t>(subcadena_encontrada - cadena_donde_buscar);
    }
    widestr_destruye(&cadena_donde_buscar);
    widestr_destruye(&buscada);
    return indice;
}

VOBOOL i_busca_siguiente(struct RTFText_t *rtftext, const char *cadena_a_buscar, VOBOOL palabra, VOBOOL mayusculas)
{
    ULONG inicio = 0;
    ULONG fin = 0;
    VOBOOL encontrado = rtftext_buscarTexto(rtftext, cadena_a_buscar, &inicio, &fin, mayusculas, palabra, 1);
    if (encontrado == CIERTO)
        rtftext_setSeleccion(rtftext, inicio, fin);
    return encontrado;
}

VOBOOL i_reemplaza(struct RTFText_t *rtftext, const char *cadena_a_buscar, const char *reemplazo, VOBOOL palabra,
                   VOBOOL mayusculas)
{
    if (!i_hay_texto_a_buscar(cadena_a_buscar, __LINE__))
        return FALSO;
    WCHAR *seleccion = rtftext_getSeleccion_u(rtftext);
    VOBOOL resultado;
    // The whole selection goes, even where it is longer than the match.
    if (seleccion != nullptr && i_busca_subcadena(seleccion, cadena_a_buscar, palabra, mayusculas) >= 0) {
        rtftext_insertarTextoEnPosicionCursor(rtftext, reemplazo);
        i_busca_siguiente(rtftext, cadena_a_buscar, palabra, mayusculas);
        resultado = CIERTO;
    } else {
        resultado = i_busca_siguiente(rtftext, cadena_a_buscar, palabra, mayusculas);
    }
    widestr_destruye_opcional(&seleccion);
    return resultado;
}

VOBOOL i_reemplaza_todo(struct RTFText_t *rtftext, const char *cadena_a_buscar, const char *reemplazo,
                        VOBOOL palabra, VOBOOL mayusculas)
{
    if (!i_hay_texto_a_buscar(cadena_a_buscar, __LINE__))
        return FALSO;
    // From the top, never going round nor inside a replacement just made: one change of the
    // text, built in one pass, the cursor after the last replacement; found nothing, the
    // selection is left as it was.
    return rtftext_reemplazarTodo(rtftext, cadena_a_buscar, reemplazo, mayusculas, palabra) > 0 ? CIERTO : FALSO;
}

}  // namespace pnfinded
