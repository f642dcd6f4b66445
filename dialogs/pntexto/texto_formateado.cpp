// The formatted-text object: runs appended one at a time, and the rich text made of them.
//
// pntexto_componente*()              letter size 9, or the toolkit's font size
//  | i_crea_componente_pntexto()
//  |  | i_lista_rtf_de_textos()      colour kind, bold and attribute mapped for each run
//  |  | i_destruye_pntexto()         the object dies before the rich text is made
//  |  | listrtf_crea_rtftext_static_con_varios_textos_con_tamanyo_letra()
#define VO_ORIGEN ORV2_ORIGEN("pntexto")

#include <orvanes2/pntexto.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/listdocu.h>
#include <plataforma/matematicas.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>
#include <plataforma/utunicode.h>

// One run of text or one symbol. The fields keep the host's values as given;
// i_lista_rtf_de_textos() checks and translates them later.
struct i_datos_texto_t {
    VOBOOL es_simbolo;
    ULONG codigo;    // of a symbol; 0 for a text
    WCHAR *texto;    // owned, or null (always null for a symbol)
    ULONG negrita;   // 0 normal, 1 bold
    ULONG atributo;  // 0, 1 or 2
    ULONG color;     // colour kind 0, 1 or 2
};

// The runs are kept in the order they were appended, which is also the order in which they reach
// the rich text.
struct pntexto_t {
    ArrPuntero *textos;  // owned, with its runs: ArrPuntero(i_datos_texto_t)
};

namespace {

// Passed to arr_DestruyeEstructurasConTipo() as the destroyer of one run. The text goes through
// the optional variant because symbols, and runs appended with a null text, hold none.
void i_destruye_datos_texto(i_datos_texto_t **datos_texto)
{
    VO_ASSERT_NO_NULL(datos_texto);
    if (datos_texto == nullptr)
        return;
    VO_ASSERT_NO_NULL(*datos_texto);
    if (*datos_texto == nullptr)
        return;
    widestr_destruye_opcional(&(*datos_texto)->texto);
    vemospy_libera(datos_texto);
}

void i_destruye_pntexto(struct pntexto_t **pntexto)
{
    VO_ASSERT_NO_NULL(pntexto);
    if (pntexto == nullptr)
        return;
    VO_ASSERT_NO_NULL(*pntexto);
    if (*pntexto == nullptr)
        return;
    // The array and its runs go first, since the object freed next holds the sole pointer to them.
    arr_DestruyeEstructurasConTipo(&(*pntexto)->textos, i_destruye_datos_texto, i_datos_texto_t);
    vemospy_libera(pntexto);
}

// Common end of the append functions. The text is copied, so the caller keeps its own string and
// may free it at once. Colour, bold and attribute are stored unchecked: a wrong value is not
// reported until the component is made.
void i_append_datos_texto(struct pntexto_t *pntexto, VOBOOL es_simbolo, ULONG codigo, const WCHAR *texto,
                          ULONG negrita, ULONG atributo, ULONG color)
{
    VO_ASSERT_NO_NULL(pntexto);
    if (pntexto == nullptr)
        return;
    i_datos_texto_t *datos_texto = vemospy_nuevo<i_datos_texto_t>(VO_ORIGEN, __LINE__);
    *datos_texto = {es_simbolo, codigo, widestr_copia_opcional(texto), negrita, atributo, color};
    arr_AppendPunteroConTipo(pntexto->textos, datos_texto, i_datos_texto_t);
}

// The value of an impossible field is reported and taken as 0's.
ULONG i_color_rgb(ULONG color)
{
    // The palette is consulted while the component is being made, not on append, so the colours
    // are those in force at that moment.
    switch (color) {
    case 0: return pnpaleta_color_rgb(13);
    case 1: return pnpaleta_color_rgb(142);
    case 2: return pnpaleta_color_rgb(140);
    default:
        VO_DEFAULT_ERROR();
        return pnpaleta_color_rgb(13);
    }
}

// 0 and 1 pass unchanged; a 2 is reported and becomes 0.
ULONG i_negrita(ULONG negrita)
{
    if (negrita > 1) {
        VO_DEFAULT_ERROR();
        return 0;
    }
    return negrita;
}

// The document library's attributes 1 and 2 are the host's 2 and 1.
ULONG i_atributo(ULONG atributo)
{
    switch (atributo) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    default:
        VO_DEFAULT_ERROR();
        return 0;
    }
}

// Builds a new list in run order and leaves the object untouched. A null run is reported and
// skipped, and the remaining ones still go in.
ArrPuntero *i_lista_rtf_de_textos(const struct pntexto_t *pntexto)
{
    ArrPuntero *lista = arr_CreaPunteroConTipo(0, struct listrtf_texto_t);
    for (ULONG i = 0; i < arr_NumElemsPunteroConTipo(pntexto->textos, i_datos_texto_t); ++i) {
        const i_datos_texto_t *dato = arr_GetPunteroConTipo(pntexto->textos, i, i_datos_texto_t);
        VO_ASSERT_NO_NULL(dato);
        if (dato == nullptr)
            continue;
        ULONG color = i_color_rgb(dato->color);
        ULONG negrita = i_negrita(dato->negrita);
        ULONG atributo = i_atributo(dato->atributo);
        // A symbol has a code and no text, a text has code 0, so this flag decides which of the
        // two fields is read.
        if (dato->es_simbolo == CIERTO)
            listrtf_anade_caracter_especial(dato->codigo, color, negrita, atributo, lista);
        else
            listrtf_anade_texto_con_color_rgb_u(dato->texto, color, negrita, atributo, lista);
    }
    return lista;
}

// Consumes the object: after a successful call the host's pntexto_t is gone, so it yields one
// component and takes no further appends.
struct Componente_t *i_crea_componente_pntexto(struct pntexto_t **pntexto, uint16_t tamanyo_letra)
{
    VO_ASSERT_NO_NULL(pntexto);
    if (pntexto == nullptr)
        return nullptr;
    VO_ASSERT_NO_NULL(*pntexto);
    if (*pntexto == nullptr)
        return nullptr;
    // The list has to be built before the object is destroyed, because it reads the runs that die
    // with it.
    ArrPuntero *lista = i_lista_rtf_de_textos(*pntexto);
    i_destruye_pntexto(pntexto);
    struct RTFText_t *rtf = listrtf_crea_rtftext_static_con_varios_textos_con_tamanyo_letra(
        "texto", &lista, tamanyo_letra, 0, CIERTO, pnpaleta_get_dark_mode());
    return rtftext_getComp(rtf);
}

}  // namespace

extern "C" {

struct pntexto_t *pntexto_crea_vacio(void)
{
    // Starts with no runs. Asking for the component right away is possible: the list is then
    // empty.
    struct pntexto_t *pntexto = vemospy_nuevo<pntexto_t>(VO_ORIGEN, __LINE__);
    pntexto->textos = arr_CreaPunteroConTipo(0, i_datos_texto_t);
    return pntexto;
}

void pntexto_append_texto_u(struct pntexto_t *pntexto, const WCHAR *texto, ULONG atributo)
{
    i_append_datos_texto(pntexto, FALSO, 0, texto, 0, atributo, 0);
}

// The converted string is temporary. It can be freed after the append because the run holds its
// own copy.
void pntexto_append_texto(struct pntexto_t *pntexto, const char *texto, ULONG atributo)
{
    WCHAR *texto_u = utunicode_ANSI_a_UNICODE(texto);
    pntexto_append_texto_u(pntexto, texto_u, atributo);
    utunicode_destruye_UNICODE(&texto_u);
}

// The one entry that stores bold as 1; the colour kind is fixed at 0.
void pntexto_append_texto_negrita_u(struct pntexto_t *pntexto, const WCHAR *texto, ULONG atributo)
{
    i_append_datos_texto(pntexto, FALSO, 0, texto, 1, atributo, 0);
}

// `color` is a kind from 0 to 2, not an RGB value. A 3 is accepted here, then reported and shown
// as kind 0 when the component is made.
void pntexto_append_texto_color_u(struct pntexto_t *pntexto, const WCHAR *texto, ULONG atributo, ULONG color)
{
    i_append_datos_texto(pntexto, FALSO, 0, texto, 0, atributo, color);
}

// The code is stored as given, with no text beside it and no bold.
void pntexto_append_simbolo_color(struct pntexto_t *pntexto, ULONG codigo, ULONG atributo, ULONG color)
{
    i_append_datos_texto(pntexto, CIERTO, codigo, nullptr, 0, atributo, color);
}

void pntexto_append_simbolo(struct pntexto_t *pntexto, ULONG codigo, ULONG atributo)
{
    pntexto_append_simbolo_color(pntexto, codigo, atributo, 0);
}

struct Componente_t *pntexto_componente(struct pntexto_t **pntexto)
{
    return i_crea_componente_pntexto(pntexto, 9);
}

// The toolkit gives its font size as a ULONG, narrowed here because the component builder takes 16
// bits.
struct Componente_t *pntexto_componente_con_tamanyo_letra_de_fuente_establecida(struct pntexto_t **pntexto)
{
    return i_crea_componente_pntexto(pntexto,
                                     cambtipo_unsigned_long_a_unsigned_short(toolkit_obtener_tamanyo_fuente_puntos()));
}

}  // extern "C"
