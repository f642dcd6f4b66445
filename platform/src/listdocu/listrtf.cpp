// Run lists of rich text, and the read-only rich text made from one.
#define VO_ORIGEN "listdocu"

#include "../toolkit/texto_rico.h"
#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/listdocu.h>

// A run of the listing: a text or a special character of the listing's table, kept as given.
struct listrtf_texto_t {
    std::u16string texto;
    ULONG simbolo = VO_ULONG_NINGUNO;  // the special character's code, or none for a text
    ULONG color = 0;
    bool negrita = false;
    ULONG atributo = 0;
};

namespace {

void anade(ArrPuntero *lista, listrtf_texto_t tramo, ULONG negrita)
{
    VO_ASSERT_NO_NULL(lista);
    if (lista == nullptr)
        return;
    VO_ASSERT(negrita == 0 || negrita == 1);
    tramo.negrita = negrita == 1;
    arr_AppendPunteroConTipo(lista, new listrtf_texto_t{std::move(tramo)}, struct listrtf_texto_t);
}

// describe's line of a run: `tramo "text"` or `simbolo N`, then its look.
std::string describe_tramo(const listrtf_texto_t &t)
{
    std::string r = t.simbolo != VO_ULONG_NINGUNO ? "simbolo " + std::to_string(t.simbolo)
                                                  : "tramo " + tk::entre_comillas(t.texto);
    r += " color=" + tk::rgb_hex(t.color);
    if (t.negrita)
        r += " negrita";
    if (t.atributo != 0)
        r += " atributo=" + std::to_string(t.atributo);
    return r;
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
    listrtf_texto_t t;
    t.simbolo = codigo;
    t.color = rgb;
    t.atributo = atributo;
    anade(lista, std::move(t), negrita);
}

void listrtf_anade_texto_con_color_rgb_u(const WCHAR *texto, ULONG rgb, ULONG negrita, ULONG atributo,
                                         ArrPuntero *lista)
{
    listrtf_texto_t t;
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
    auto *r = new RTFText_t(nombre, false);
    r->tamanyo_letra = tamanyo_letra;
    r->con_opciones = true;
    r->opcion1 = valor1;
    r->opcion2 = valor2;
    r->modo_oscuro = modo_oscuro != FALSO;
    VO_ASSERT_NO_NULL(lista);
    if (lista == nullptr || *lista == nullptr)
        return r;
    // The text shows each run at the component's size; a special character shows nothing.
    RTF_t valor;
    r->de_listado = true;
    for (ULONG i = 0; i < arr_NumElemsPunteroConTipo(*lista, struct listrtf_texto_t); ++i) {
        const listrtf_texto_t *t = arr_GetPunteroConTipo(*lista, i, struct listrtf_texto_t);
        if (t == nullptr)
            continue;
        r->tramos_listado.push_back(describe_tramo(*t));
        if (t->simbolo != VO_ULONG_NINGUNO)
            continue;
        tk::Tramo tramo{t->texto, {}};
        tramo.aspecto.color = t->color;
        tramo.aspecto.negrita = t->negrita;
        tramo.aspecto.puntos = tamanyo_letra >= 1 && tamanyo_letra <= tk::PUNTOS_MAXIMOS ? tamanyo_letra : 12;
        valor.parrafos.back().tramos.push_back(std::move(tramo));
    }
    tk::normaliza(valor);
    r->modelo.carga(valor);
    arr_DestruyeEstructurasConTipo(lista, destruye_texto, struct listrtf_texto_t);
    return r;
}

}  // extern "C"
