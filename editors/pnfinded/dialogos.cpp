// The openers of the find dialogs: which text each starts with, and the steps it is given.
#define VO_ORIGEN ORV2_ORIGEN("pnfinded")

#include "pnfinded.h"

#include <orvanes2/orvanes2.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/unicode.h>

void pnfinded_dialogo_buscar(struct Dialogo_t *padre, struct RTFText_t *rtftext)
{
    VO_ASSERT_NO_NULL(rtftext);
    if (rtftext == nullptr)
        return;
    char *texto8 = rtftext_getSeleccion(rtftext);
    if (cad_es_cadena_vacia(texto8) == CIERTO) {
        vemostr_destruye(&texto8);
        rtftext_get_opciones_busqueda(rtftext, &texto8, nullptr, nullptr);
    }
    // A component that kept no last text gives none: the dialog starts empty.
    WCHAR *texto = unicode_convierte_ANSI_a_UNICODE(texto8 != nullptr ? texto8 : "");
    pnlfind_dialogo_buscar(rtftext, pnfinded::i_busca_siguiente, padre, &texto);
    vemostr_destruye(&texto8);
    widestr_destruye_opcional(&texto);
}

void pnfinded_dialogo_reemplazar(struct Dialogo_t *padre, struct RTFText_t *rtftext)
{
    VO_ASSERT_NO_NULL(rtftext);
    if (rtftext == nullptr)
        return;
    WCHAR *texto = rtftext_getSeleccion_u(rtftext);
    pnlfind_dialogo_reemplazar(rtftext, pnfinded::i_busca_siguiente, pnfinded::i_reemplaza,
                               pnfinded::i_reemplaza_todo, padre, &texto);
    widestr_destruye_opcional(&texto);
}
