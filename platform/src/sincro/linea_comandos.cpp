// The Windows reading of a command line: blanks (space, tab) separate arguments; double quotes
// group blanks into an argument; 2n backslashes before a quote give n backslashes and the quote
// opens or closes a group, 2n + 1 give n backslashes and a literal quote; other backslashes are
// literal; a doubled quote inside a group is a literal quote.
#include "linea_comandos.h"

namespace sincro_detalle {

namespace {

bool es_blanco(char16_t c)
{
    return c == u' ' || c == u'\t';
}

}  // namespace

std::vector<std::u16string> divide_linea_comandos(std::u16string_view linea, bool primero_es_programa)
{
    std::vector<std::u16string> argumentos;
    size_t i = 0;
    const size_t n = linea.size();
    while (i < n && es_blanco(linea[i]))
        ++i;
    if (primero_es_programa && i < n) {
        std::u16string programa;
        if (linea[i] == u'"') {
            ++i;
            while (i < n && linea[i] != u'"')
                programa += linea[i++];
            if (i < n)
                ++i;
        } else {
            while (i < n && !es_blanco(linea[i]))
                programa += linea[i++];
        }
        argumentos.push_back(std::move(programa));
    }
    for (;;) {
        while (i < n && es_blanco(linea[i]))
            ++i;
        if (i >= n)
            break;
        std::u16string argumento;
        bool en_comillas = false;
        while (i < n && (en_comillas || !es_blanco(linea[i]))) {
            char16_t c = linea[i];
            if (c == u'\\') {
                size_t barras = 0;
                while (i < n && linea[i] == u'\\') {
                    ++barras;
                    ++i;
                }
                if (i < n && linea[i] == u'"') {
                    argumento.append(barras / 2, u'\\');
                    if (barras % 2 == 1) {
                        argumento += u'"';
                        ++i;
                    }
                } else {
                    argumento.append(barras, u'\\');
                }
            } else if (c == u'"') {
                if (en_comillas && i + 1 < n && linea[i + 1] == u'"') {
                    argumento += u'"';
                    i += 2;
                } else {
                    en_comillas = !en_comillas;
                    ++i;
                }
            } else {
                argumento += c;
                ++i;
            }
        }
        argumentos.push_back(std::move(argumento));
    }
    return argumentos;
}

}  // namespace sincro_detalle
