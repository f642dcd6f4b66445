// Highlighting by rules: one pass over the text, words looked up in the two sets.
#include "resaltado.h"

#include "textos.h"

namespace tk {

namespace {

// Splits the text into comments, runs of ASCII letters, digits and underscores, and single
// characters it skips. resalta keeps a run only if a rule set holds it, so plain names and numbers
// leave no stretch. describe_resaltado calls resalta and cuts each stretch back out of the same
// text.
bool es_letra(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool es_de_palabra(char16_t c)
{
    return es_letra(c) || (c >= u'0' && c <= u'9');
}

bool en(const acadorde_t *set, const std::string &palabra)
{
    return set != nullptr && acadorde_existe(set, palabra.c_str()) == CIERTO;
}

}  // namespace

// With "int" in palabras and "//" as marker, "int 3a // c" gives Palabra at 0, length 3, and
// Comentario at 7, length 4; "3a" is dropped.
std::vector<TramoResaltado> resalta(std::u16string_view texto, const ReglasResaltado &reglas)
{
    std::vector<TramoResaltado> r;
    std::string palabra;
    size_t i = 0;
    while (i < texto.size()) {
        // Any text starts with an empty marker, so it is ruled out first. Runs are consumed whole
        // below, so a marker in the middle of one is not seen.
        if (!reglas.marcador.empty() && texto.substr(i).starts_with(reglas.marcador)) {
            size_t fin = texto.find(u'\n', i);
            if (fin == std::u16string_view::npos)
                fin = texto.size();
            r.push_back({ClaseResaltado::Comentario, i, fin - i});
            i = fin;
            continue;
        }
        if (!es_de_palabra(texto[i])) {
            ++i;
            continue;
        }
        // The whole run: one that starts with a digit is a number, never a word.
        size_t inicio = i;
        while (i < texto.size() && es_de_palabra(texto[i]))
            ++i;
        if (!es_letra(texto[inicio]))
            continue;
        palabra.assign(texto.begin() + static_cast<std::ptrdiff_t>(inicio),
                       texto.begin() + static_cast<std::ptrdiff_t>(i));  // ASCII: one byte each
        // palabras is asked first, so a word in both sets is a Palabra.
        if (en(reglas.palabras, palabra))
            r.push_back({ClaseResaltado::Palabra, inicio, i - inicio});
        else if (en(reglas.tipos, palabra))
            r.push_back({ClaseResaltado::Tipo, inicio, i - inicio});
    }
    return r;
}

std::string describe_resaltado(std::u16string_view texto, const ReglasResaltado &reglas)
{
    std::string r;
    for (const TramoResaltado &t : resalta(texto, reglas)) {
        std::u16string parte(texto.substr(t.inicio, t.longitud));
        if (!r.empty())
            r += ' ';
        switch (t.clase) {
        case ClaseResaltado::Palabra: r += "palabra:" + a_utf8(parte); break;
        case ClaseResaltado::Tipo: r += "tipo:" + a_utf8(parte); break;
        case ClaseResaltado::Comentario: r += "comentario:" + entre_comillas(parte); break;
        }
    }
    return r;
}

}  // namespace tk
