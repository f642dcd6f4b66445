// Run lists of rich text, and the read-only rich text made from one.
#define VO_ORIGEN "listdocu"

#include "../toolkit/rtf.h"
#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/listdocu.h>

struct listrtf_texto_t {
    tk::Tramo tramo;
};

namespace {

void anade(ArrPuntero *lista, tk::Tramo tramo, ULONG negrita)
{
    VO_ASSERT_NO_NULL(lista);
    if (lista == nullptr)
        return;
    VO_ASSERT(negrita == 0 || negrita == 1);
    tramo.negrita = negrita == 1;
    arr_AppendPunteroConTipo(lista, new listrtf_texto_t{std::move(tramo)}, struct listrtf_texto_t);
}

void destruye_texto(struct listrtf_texto_t **texto)
{
    delete *texto;
    *texto = nullptr;
}

}  // namespace

extern "C" {

void listrtf_anade_caracter_especial(ULONG codigo, ULONG rgb, ULONG negrita, ULONG atributo, ArrPuntero *lista)
{
    tk::Tramo t;
    t.simbolo = codigo;
    t.color = rgb;
    t.atributo = atributo;
    anade(lista, std::move(t), negrita);
}

void listrtf_anade_texto_con_color_rgb_u(const WCHAR *texto, ULONG rgb, ULONG negrita, ULONG atributo,
                                         ArrPuntero *lista)
{
    tk::Tramo t;
    t.texto = tk::de_wide(texto);
    t.color = rgb;
    t.atributo = atributo;
    anade(lista, std::move(t), negrita);
}

struct RTFText_t *listrtf_crea_rtftext_static_con_varios_textos_con_tamanyo_letra(const char *nombre,
                                                                                  ArrPuntero **lista,
                                                                                  uint16_t tamanyo_letra,
                                                                                  ULONG valor1, VOBOOL valor2,
                                                                                  VOBOOL modo_oscuro)
{
    auto *r = new RTFText_t(nombre);
    r->tamanyo_letra = tamanyo_letra;
    r->con_opciones = true;
    r->opcion1 = valor1;
    r->opcion2 = valor2;
    r->modo_oscuro = modo_oscuro != FALSO;
    VO_ASSERT_NO_NULL(lista);
    if (lista == nullptr || *lista == nullptr)
        return r;
    std::vector<tk::Tramo> tramos;
    for (ULONG i = 0; i < arr_NumElemsPunteroConTipo(*lista, struct listrtf_texto_t); ++i)
        if (const listrtf_texto_t *t = arr_GetPunteroConTipo(*lista, i, struct listrtf_texto_t))
            tramos.push_back(t->tramo);
    r->pon_tramos(std::move(tramos));
    arr_DestruyeEstructurasConTipo(lista, destruye_texto, struct listrtf_texto_t);
    return r;
}

}  // extern "C"
