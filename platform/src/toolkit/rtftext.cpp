// RTF values and the read-only rich-text component.
#define VO_ORIGEN "toolkit"

#include "rtf.h"
#include "textos.h"

#include <plataforma/asercion.h>

namespace tk {

std::string describe_tramo(const Tramo &t)
{
    std::string r = t.simbolo != VO_ULONG_NINGUNO ? "simbolo " + std::to_string(t.simbolo)
                                                  : "tramo " + entre_comillas(t.texto);
    if (t.simbolo != VO_ULONG_NINGUNO && !t.texto.empty())
        r += " " + entre_comillas(t.texto);
    if (t.color != VO_ULONG_NINGUNO)
        r += " color=" + rgb_hex(t.color);
    if (t.negrita)
        r += " negrita";
    if (t.cursiva)
        r += " cursiva";
    if (t.subrayado)
        r += " subrayado";
    if (t.atributo != 0)
        r += " atributo=" + std::to_string(t.atributo);
    if (t.medios_puntos != 0)
        r += " tamano=" + numero(t.medios_puntos / 2.0);
    if (t.estilo != 0)
        r += " estilo=" + std::to_string(t.estilo);
    static const char *const alineaciones[] = {"", " centro", " derecha", " justificado"};
    if (t.alineacion > 0 && t.alineacion < 4)
        r += alineaciones[t.alineacion];
    return r;
}

}  // namespace tk

RTFText_t::RTFText_t(const char *n) : Componente_t(tk::Tipo::RichText, n)
{
    puede_foco = false;
}

void RTFText_t::pon_tramos(std::vector<tk::Tramo> nuevos)
{
    tramos = std::move(nuevos);
    texto = tk::texto_plano(tramos);
}

std::string RTFText_t::atributos_descritos() const
{
    std::string r;
    if (ancho != 0)
        r += " ancho=" + std::to_string(ancho);
    if (tamanyo_letra != 0)
        r += " tamano=" + std::to_string(tamanyo_letra);
    if (multilinea)
        r += " multilinea";
    if (con_opciones)
        r += " opciones=(" + std::to_string(opcion1) + "," + std::to_string(opcion2) + ")";
    if (modo_oscuro)
        r += " modo_oscuro";
    return r;
}

std::string RTFText_t::describe_contenido(int nivel) const
{
    std::string sangria(static_cast<size_t>(nivel) * 2, ' ');
    std::string salida;
    for (const tk::Tramo &t : tramos)
        salida += sangria + tk::describe_tramo(t) + "\n";
    return salida;
}

extern "C" {

struct RTF_t *rtf_crea_de_documento(const ArrCadena *lineas)
{
    VO_ASSERT_NO_NULL(lineas);
    auto *rtf = new RTF_t;
    if (lineas == nullptr)
        return rtf;
    std::string texto;
    for (ULONG i = 0; i < arr_NumElemsCADENA(lineas); ++i) {
        if (const char *linea = arr_GetCADENA(lineas, i))
            texto += linea;
        texto += '\n';
    }
    rtf->tramos = tk::lee_rtf(texto);
    return rtf;
}

void rtf_destruye(struct RTF_t **rtf)
{
    if (rtf == nullptr || *rtf == nullptr)
        return;
    delete *rtf;
    *rtf = nullptr;
}

struct RTFText_t *rtftext_creaStaticMultilinea(const char *nombre, ULONG ancho, struct RTF_t **rtf)
{
    auto *r = new RTFText_t(nombre);
    r->ancho = ancho;
    r->multilinea = true;
    if (rtf != nullptr && *rtf != nullptr) {
        r->pon_tramos(std::move((*rtf)->tramos));
        rtf_destruye(rtf);
    }
    return r;
}

struct Componente_t *rtftext_getComp(struct RTFText_t *rtftext)
{
    VO_ASSERT_NO_NULL(rtftext);
    return rtftext;
}

}  // extern "C"
