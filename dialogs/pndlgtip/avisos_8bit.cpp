// The 8-bit twins of the warning, incident and question dialogs: wide copies of the texts,
// the lists and the lists of lists, the wide form called, the copies freed.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include <orvanes2/pndlgtip.h>
#include <plataforma/utunicode.h>

namespace {

// The array holds arrays of strings, so destroying it takes a destroyer for the inner arrays too;
// freeing just the outer one would leak the groups' lines. A null array is left alone.
void destruye_grupos(ArrPuntero **grupos)
{
    if (*grupos != nullptr)
        arr_DestruyeEstructurasConTipo(grupos, utunicode_destruye_cadenas_UNICODE, ArrCadenaU);
}

}  // namespace

extern "C" {

// The answer pointer goes through unchanged. Its being null matters as well: the wide form then
// shows no buttons and stores nothing.
void pndlgtip_lanza_dialogo_documento_avisos(const char *titulo_documento, const ArrCadena *avisos,
                                             struct Dialogo_t *dialogo_padre, VOBOOL *resultado)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo_documento);
    ArrCadenaU *avisos_u = utunicode_cadenas_ANSI_a_UNICODE(avisos);
    pndlgtip_lanza_dialogo_documento_avisos_u(titulo_u, avisos_u, dialogo_padre, resultado);
    // The copies are freed after the wide call returns, when the dialog is over. Freeing them
    // earlier would take away the texts the document is built from.
    utunicode_destruye_cadenas_UNICODE(&avisos_u);
    utunicode_destruye_UNICODE(&titulo_u);
}

// The wide form leaves the introduction out just for a null pointer. An empty but non-null text
// still adds a paragraph and the half line after it.
void pndlgtip_lanza_dialogo_documento_avisos_con_introduccion(const char *titulo_documento, const char *introduccion,
                                                              const ArrCadena *avisos, struct Dialogo_t *dialogo_padre,
                                                              VOBOOL *resultado)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo_documento);
    WCHAR *introduccion_u = utunicode_ANSI_a_UNICODE(introduccion);
    ArrCadenaU *avisos_u = utunicode_cadenas_ANSI_a_UNICODE(avisos);
    pndlgtip_lanza_dialogo_documento_avisos_con_introduccion_u(titulo_u, introduccion_u, avisos_u, dialogo_padre,
                                                               resultado);
    utunicode_destruye_cadenas_UNICODE(&avisos_u);
    utunicode_destruye_UNICODE(&introduccion_u);
    utunicode_destruye_UNICODE(&titulo_u);
}

// The wide form removes repeats from a copy of its own, so lineas_u comes back as it was converted
// and is freed whole here.
void pndlgtip_lanza_dialogo_incidencias(const char *titulo_documento, const ArrCadena *lineas,
                                        struct Dialogo_t *dialogo_padre)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo_documento);
    ArrCadenaU *lineas_u = utunicode_cadenas_ANSI_a_UNICODE(lineas);
    pndlgtip_lanza_dialogo_incidencias_u(titulo_u, lineas_u, dialogo_padre);
    utunicode_destruye_cadenas_UNICODE(&lineas_u);
    utunicode_destruye_UNICODE(&titulo_u);
}

// Titles and groups are matched by position: title g heads group g. Both are converted in full and
// in the same order, so the pairing survives, and a difference in their lengths is left for the
// wide form to report.
void pndlgtip_lanza_dialogo_grupo_incidencias(const ArrCadena *titulos_grupos_incidencias, const ArrPuntero *grupos,
                                              struct Dialogo_t *dialogo_padre)
{
    ArrCadenaU *titulos_u = utunicode_cadenas_ANSI_a_UNICODE(titulos_grupos_incidencias);
    ArrPuntero *grupos_u = utunicode_crea_array_arraycadenas(grupos);
    pndlgtip_lanza_dialogo_grupo_incidencias_u(titulos_u, grupos_u, dialogo_padre);
    // The nested array needs destruye_grupos; utunicode_destruye_cadenas_UNICODE suits the flat
    // array of titles alone.
    destruye_grupos(&grupos_u);
    utunicode_destruye_cadenas_UNICODE(&titulos_u);
}

// Besides dropping the numbers, this form takes a heading for the whole document, which the
// numbered twin above does not offer.
void pndlgtip_lanza_dialogo_grupo_incidencias_sin_numerar(const char *titulo_documento,
                                                          const ArrCadena *titulos_grupos_incidencias,
                                                          const ArrPuntero *grupos, struct Dialogo_t *dialogo_padre)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo_documento);
    ArrCadenaU *titulos_u = utunicode_cadenas_ANSI_a_UNICODE(titulos_grupos_incidencias);
    ArrPuntero *grupos_u = utunicode_crea_array_arraycadenas(grupos);
    pndlgtip_lanza_dialogo_grupo_incidencias_sin_numerar_u(titulo_u, titulos_u, grupos_u, dialogo_padre);
    destruye_grupos(&grupos_u);
    utunicode_destruye_cadenas_UNICODE(&titulos_u);
    utunicode_destruye_UNICODE(&titulo_u);
}

VOBOOL pndlgtip_lanza_dialogo_documento_textos_con_pregunta_continuar(const char *titulo, const ArrCadena *textos,
                                                                      struct Dialogo_t *dialogo_padre)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo);
    ArrCadenaU *textos_u = utunicode_cadenas_ANSI_a_UNICODE(textos);
    // The answer is kept in a local so that both wide copies can be released before returning;
    // returning the call directly would leak them.
    VOBOOL respuesta = pndlgtip_lanza_dialogo_documento_textos_con_pregunta_continuar_u(titulo_u, textos_u,
                                                                                       dialogo_padre);
    utunicode_destruye_cadenas_UNICODE(&textos_u);
    utunicode_destruye_UNICODE(&titulo_u);
    return respuesta;
}

// Same pattern as the function above with a different wide dialog behind it; the arguments change
// order in neither of them.
VOBOOL pndlgtip_lanza_dialogo_lista_avisos_con_pregunta_continuar(const char *titulo, const ArrCadena *avisos,
                                                                  struct Dialogo_t *dialogo_padre)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo);
    ArrCadenaU *avisos_u = utunicode_cadenas_ANSI_a_UNICODE(avisos);
    VOBOOL respuesta = pndlgtip_lanza_dialogo_lista_avisos_con_pregunta_continuar_u(titulo_u, avisos_u, dialogo_padre);
    utunicode_destruye_cadenas_UNICODE(&avisos_u);
    utunicode_destruye_UNICODE(&titulo_u);
    return respuesta;
}

// Here the parent comes first and the text second, the reverse of the list forms above.
VOBOOL pndlgtip_pregunta_continuar(struct Dialogo_t *dialogo_padre, const char *texto)
{
    WCHAR *texto_u = utunicode_ANSI_a_UNICODE(texto);
    VOBOOL respuesta = pndlgtip_pregunta_continuar_u(dialogo_padre, texto_u);
    utunicode_destruye_UNICODE(&texto_u);
    return respuesta;
}

// Differs from pndlgtip_pregunta_continuar solely in the wide function it calls, so a change to
// the conversion or the release in one belongs in the other too.
VOBOOL pndlgtip_pregunta_continuar_no_por_defecto(struct Dialogo_t *dialogo_padre, const char *texto)
{
    WCHAR *texto_u = utunicode_ANSI_a_UNICODE(texto);
    VOBOOL respuesta = pndlgtip_pregunta_continuar_no_por_defecto_u(dialogo_padre, texto_u);
    utunicode_destruye_UNICODE(&texto_u);
    return respuesta;
}

}  // extern "C"
