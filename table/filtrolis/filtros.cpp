// The filters: creation and destruction, the tests an element must pass and their listing texts.
#define VO_ORIGEN ORV2_ORIGEN("filtrolis")

#include "interno.h"

#include <orv2_mensajes/msgcomp.h>

#include <plataforma/asercion.h>
#include <plataforma/arrext.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/mensajes.h>

#include <string>

namespace filtrolis {

namespace {

constexpr double i_TOLERANCIA_RANGO = 1e-5;

// Lower case, no accents, each pair of blanks made one in a single pass: a new text.
WCHAR *i_normaliza_texto_filtro(const WCHAR *texto)
{
    // Null counts as an empty text. The single pass means that four blanks in a row end up as two,
    // not one.
    WCHAR *normalizado = widestr_copia(texto != nullptr ? texto : u"");
    widestr_convertir_a_minusculas(normalizado);
    widestr_convertir_cadena_sin_acentos(normalizado);
    widestr_reemplaza_todas_cadenas(&normalizado, u"  ", u" ");
    return normalizado;
}

// Both texts go through the same normalization, so case and accents do not matter, and the filter
// only has to appear somewhere inside the value: "jose" accepts "San José". The two copies are
// freed before returning.
VOBOOL i_cumple_texto_normalizado(const WCHAR *texto_filtro, const WCHAR *valor)
{
    WCHAR *filtro = i_normaliza_texto_filtro(texto_filtro);
    WCHAR *normalizado = i_normaliza_texto_filtro(valor);
    VOBOOL cumple = widestr_es_subcadena(normalizado, filtro);
    widestr_destruye(&normalizado);
    widestr_destruye(&filtro);
    return cumple;
}

// The text of a range's bound: "Mín.: 2.00", always with a decimal point.
std::u16string i_texto_limite(mensajes_FPtr_original mensaje, double valor)
{
    // The formatted text is allocated, so it is copied into a string and destroyed here; a null
    // result becomes an empty string.
    WCHAR *texto = copiaforu_formatea(u"%s: %.2f", nousar_original_u(mensaje), valor);
    std::u16string r = texto != nullptr ? texto : u"";
    widestr_destruye(&texto);
    return r;
}

}  // namespace

}  // namespace filtrolis

using namespace filtrolis;

extern "C" {

// The filter starts switched off: valor is stored but has no effect on the test until con_filtro
// is CIERTO.
filtro_vobool_t *filtrolis_crea_filtro_vobool(VOBOOL valor)
{
    filtro_vobool_t *filtro = vemospy_nuevo<filtro_vobool_t>(VO_ORIGEN, __LINE__);
    filtro->con_filtro = FALSO;
    filtro->valor = valor;
    return filtro;
}

filtro_texto_t *filtrolis_crea_filtro_texto_vacio(void)
{
    // The filter owns its text, which starts as an allocated empty string rather than null and is
    // freed with the filter.
    filtro_texto_t *filtro = vemospy_nuevo<filtro_texto_t>(VO_ORIGEN, __LINE__);
    filtro->con_filtro = FALSO;
    filtro->texto = widestr_copia(u"");
    return filtro;
}

filtro_rango_t *filtrolis_crea_filtro_rango_vacio(void)
{
    // Both bounds start switched off, so the zeros are not limits and each value passes.
    filtro_rango_t *filtro = vemospy_nuevo<filtro_rango_t>(VO_ORIGEN, __LINE__);
    *filtro = {FALSO, 0.0, FALSO, 0.0};
    return filtro;
}

filtro_enum_t *filtrolis_crea_filtro_enum(void)
{
    filtro_enum_t *filtro = vemospy_nuevo<filtro_enum_t>(VO_ORIGEN, __LINE__);
    filtro->con_filtro = FALSO;
    filtro->texto = widestr_copia(u"");
    filtro->textos_posibles = arr_CreaCADENA_u(0);
    return filtro;
}

// Only the structure is freed, as it owns nothing else. Unlike the text and enum versions, a null
// argument is accepted without an assertion.
void filtrolis_destruye_filtro_vobool(filtro_vobool_t **filtro_vobool)
{
    if (filtro_vobool != nullptr)
        vemospy_libera(filtro_vobool);
}

void filtrolis_destruye_filtro_texto(filtro_texto_t **filtro_texto)
{
    VO_ASSERT_NO_NULL(filtro_texto);
    if (filtro_texto == nullptr)
        return;
    VO_ASSERT_NO_NULL(*filtro_texto);
    if (*filtro_texto == nullptr)
        return;
    // The owned text has to go first, because its pointer is lost once the structure is freed.
    widestr_destruye_opcional(&(*filtro_texto)->texto);
    vemospy_libera(filtro_texto);
}

void filtrolis_destruye_filtro_rango(filtro_rango_t **filtro_rango)
{
    if (filtro_rango != nullptr)
        vemospy_libera(filtro_rango);
}

void filtrolis_destruye_filtro_enum(filtro_enum_t **filtro_enum)
{
    VO_ASSERT_NO_NULL(filtro_enum);
    if (filtro_enum == nullptr)
        return;
    VO_ASSERT_NO_NULL(*filtro_enum);
    if (*filtro_enum == nullptr)
        return;
    // The text and the list belong to the filter, so both are destroyed before the structure that
    // holds them.
    widestr_destruye_opcional(&(*filtro_enum)->texto);
    arr_DestruyeCADENA_u(&(*filtro_enum)->textos_posibles);
    vemospy_libera(filtro_enum);
}

// Takes ownership of the list: its texts are added to the filter's own and the list is then
// destroyed, so the caller must not use it afterwards.
void filtrolis_append_textos_posibles_filtro_enum(filtro_enum_t *filtro_enum, ArrCadenaU **textos_posibles)
{
    VO_ASSERT_NO_NULL(filtro_enum);
    VO_ASSERT_NO_NULL(textos_posibles);
    if (textos_posibles == nullptr)
        return;
    if (filtro_enum != nullptr && *textos_posibles != nullptr) {
        if (filtro_enum->textos_posibles == nullptr)
            filtro_enum->textos_posibles = arr_CreaCADENA_u(0);
        ebaarray_ConcatenaCADENASinRepetir_u(filtro_enum->textos_posibles, *textos_posibles);
    }
    // Outside the condition on purpose: the list is given up even when there is no filter to
    // receive it.
    arr_DestruyeCADENA_u(textos_posibles);
}

VOBOOL filtrlis_con_filtro_vobool(const filtro_vobool_t *filtro_vobool)
{
    VO_ASSERT_NO_NULL(filtro_vobool);
    return filtro_vobool != nullptr ? filtro_vobool->con_filtro : FALSO;
}

VOBOOL filtrlis_con_filtro_texto(const filtro_texto_t *filtro_texto)
{
    VO_ASSERT_NO_NULL(filtro_texto);
    return filtro_texto != nullptr ? filtro_texto->con_filtro : FALSO;
}

VOBOOL filtrlis_con_filtro_rango(const filtro_rango_t *filtro_rango)
{
    VO_ASSERT_NO_NULL(filtro_rango);
    if (filtro_rango == nullptr)
        return FALSO;
    // One bound is enough for the filter to count as active; there is no separate switch as in the
    // other kinds.
    return filtro_rango->con_minimo == CIERTO || filtro_rango->con_maximo == CIERTO ? CIERTO : FALSO;
}

VOBOOL filtrlis_con_filtro_enum(const filtro_enum_t *filtro_enum)
{
    VO_ASSERT_NO_NULL(filtro_enum);
    return filtro_enum != nullptr ? filtro_enum->con_filtro : FALSO;
}

VOBOOL filtrlis_cumple_filtro_vobool(const filtro_vobool_t *filtro_vobool, VOBOOL valor)
{
    VO_ASSERT_NO_NULL(filtro_vobool);
    // A missing or inactive filter accepts everything, so callers can apply all filters without
    // first asking which are active. The other tests follow the same rule.
    if (filtro_vobool == nullptr || filtro_vobool->con_filtro != CIERTO)
        return CIERTO;
    return valor == filtro_vobool->valor ? CIERTO : FALSO;
}

VOBOOL filtrlis_cumple_filtro_texto(const filtro_texto_t *filtro_texto, const WCHAR *valor)
{
    VO_ASSERT_NO_NULL(filtro_texto);
    if (filtro_texto == nullptr || filtro_texto->con_filtro != CIERTO)
        return CIERTO;
    return i_cumple_texto_normalizado(filtro_texto->texto, valor);
}

VOBOOL filtrlis_cumple_filtro_rango(const filtro_rango_t *filtro_rango, double valor)
{
    VO_ASSERT_NO_NULL(filtro_rango);
    if (filtro_rango == nullptr)
        return CIERTO;
    // Each bound is tested only if switched on, so a range can be open at either end. If the
    // minimum exceeds the maximum by more than the tolerances, no ordinary number passes.
    if (filtro_rango->con_minimo == CIERTO && filtro_rango->minimo - i_TOLERANCIA_RANGO > valor)
        return FALSO;
    if (filtro_rango->con_maximo == CIERTO && valor > filtro_rango->maximo + i_TOLERANCIA_RANGO)
        return FALSO;
    return CIERTO;
}

VOBOOL filtrlis_cumple_filtro_enum(const filtro_enum_t *filtro_enum, const WCHAR *valor)
{
    VO_ASSERT_NO_NULL(filtro_enum);
    if (filtro_enum == nullptr || filtro_enum->con_filtro != CIERTO)
        return CIERTO;
    // Compared as part of the value, like a text filter, not by equality. The list textos_posibles
    // is not consulted.
    return i_cumple_texto_normalizado(filtro_enum->texto, valor);
}

// The returned text still belongs to the filter: callers must not free it, nor use it after the
// filter is destroyed. They should ask for it only when the filter is active, as the assertion
// demands.
const WCHAR *filtrlis_get_texto_filtro(const filtro_texto_t *filtro_texto)
{
    VO_ASSERT_NO_NULL(filtro_texto);
    if (filtro_texto == nullptr)
        return nullptr;
    VO_ASSERT(filtro_texto->con_filtro == CIERTO);
    return filtro_texto->texto;
}

const WCHAR *filtrlis_get_texto_filtro_enum(const filtro_enum_t *filtro_enum)
{
    VO_ASSERT_NO_NULL(filtro_enum);
    if (filtro_enum == nullptr)
        return nullptr;
    VO_ASSERT(filtro_enum->con_filtro == CIERTO);
    return filtro_enum->texto;
}

WCHAR *filtrlis_texto_filtro_bool_listado(const filtro_vobool_t *filtro_vobool)
{
    VO_ASSERT_NO_NULL(filtro_vobool);
    if (filtro_vobool == nullptr)
        return nullptr;
    VO_ASSERT(filtro_vobool->con_filtro == CIERTO);
    // Returns a new text that the caller must destroy, unlike the getters above, which lend the
    // filter's own.
    return widestr_copia(filtro_vobool->valor == CIERTO ? u"1" : u"0");
}

WCHAR *filtrlis_texto_filtro_rango_listado(const filtro_rango_t *filtro_rango)
{
    VO_ASSERT_NO_NULL(filtro_rango);
    if (filtro_rango == nullptr)
        return nullptr;
    // Built from whichever bounds are active, with the separator added only when both are. With
    // just a minimum of 2 the result is "Mín.: 2.00"; with no bounds it is an allocated empty
    // text, while null is returned only for a null filter.
    std::u16string texto;
    if (filtro_rango->con_minimo == CIERTO)
        texto = i_texto_limite(msgcomp_minimo, filtro_rango->minimo);
    if (filtro_rango->con_maximo == CIERTO) {
        if (filtro_rango->con_minimo == CIERTO)
            texto += u" - ";
        texto += i_texto_limite(msgcomp_maximo, filtro_rango->maximo);
    }
    return widestr_copia(texto.c_str());
}

}  // extern "C"
