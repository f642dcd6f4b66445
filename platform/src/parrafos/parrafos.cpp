// Paragraph splitting: a text broken into lines of a given width.
#define VO_ORIGEN "parrafos"

#include <plataforma/parrafos.h>

#include <plataforma/asercion.h>

#include <string>
#include <string_view>

namespace {

// Breaks wide text into an array of lines, measuring width in UTF-16 units. One entry point treats
// line feeds as plain blanks and packs words into lines. The other splits at line feeds first,
// passes each paragraph to that one and gathers the results in one array.
bool es_blanco(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool es_alto(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

}  // namespace

extern "C" {

ArrCadenaU *parrafos_texto_a_array_u(const WCHAR *texto, ULONG ancho_maximo)
{
    ArrCadenaU *lineas = arr_CreaCADENA_u(0);
    VO_ASSERT_NO_NULL(texto);
    VO_ASSERT(ancho_maximo > 0);
    if (texto == nullptr)
        return lineas;
    std::u16string_view t(texto);
    // A zero width becomes one more than the text length, which no run of words can exceed.
    size_t ancho = ancho_maximo > 0 ? ancho_maximo : t.size() + 1;
    size_t i = 0;
    while (true) {
        while (i < t.size() && es_blanco(t[i]))
            ++i;
        if (i == t.size())
            break;
        // The longest run of whole words that fits; a word alone too long is cut.
        size_t fin = i;
        size_t j = i;
        while (j < t.size()) {
            size_t fin_palabra = j;
            while (fin_palabra < t.size() && !es_blanco(t[fin_palabra]))
                ++fin_palabra;
            // Blanks between words count towards the width: "uno dos tres" at width 7 takes "uno
            // dos" (7 units), and "tres" would make 12.
            if (fin_palabra - i > ancho)
                break;
            fin = fin_palabra;
            // The next word is sought past the blanks while fin stays at the word's end, so no
            // line ends in blanks.
            j = fin_palabra;
            while (j < t.size() && es_blanco(t[j]))
                ++j;
        }
        if (fin == i) {
            // The step back below needs more than one unit, or fin would return to i and the loop
            // would not advance.
            fin = i + ancho;
            // A character of two units stays whole.
            if (fin - i > 1 && es_alto(t[fin - 1]))
                --fin;
        }
        std::u16string linea(t.substr(i, fin - i));
        arr_AppendCADENA_u(lineas, linea.c_str());
        i = fin;
    }
    return lineas;
}

ArrCadenaU *parrafos_texto_a_array_con_saltos_de_linea_u(const WCHAR *texto, ULONG ancho_maximo)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return arr_CreaCADENA_u(0);
    ArrCadenaU *lineas = arr_CreaCADENA_u(0);
    std::u16string_view t(texto);
    size_t inicio = 0;
    while (true) {
        size_t salto = t.find(u'\n', inicio);
        size_t fin = salto == std::u16string_view::npos ? t.size() : salto;
        // The copy ends in the zero that c_str() promises; a slice of the view would run on into
        // the next paragraph.
        std::u16string parrafo(t.substr(inicio, fin - inicio));
        if (!parrafo.empty() && parrafo.back() == u'\r')
            parrafo.pop_back();
        ArrCadenaU *partes = parrafos_texto_a_array_u(parrafo.c_str(), ancho_maximo);
        ULONG num = arr_NumElemsCADENA_u(partes);
        // A blank paragraph still takes a line: "a\n\nb" gives "a", "" and "b".
        if (num == 0)
            arr_AppendCADENA_u(lineas, u"");
        for (ULONG i = 0; i < num; ++i)
            arr_AppendCADENA_u(lineas, arr_GetCADENA_u(partes, i));
        arr_DestruyeCADENA_u(&partes);
        if (salto == std::u16string_view::npos)
            break;
        inicio = salto + 1;
    }
    return lineas;
}

}  // extern "C"
