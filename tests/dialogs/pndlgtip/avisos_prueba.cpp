/*
 * Converts between the UTF-8 texts the tests are written in and the toolkit's wide and cp1252
 * string arrays, in both directions, and turns the message log and a dialog's printed description
 * into text that can be compared. The list builders hand over new arrays that the caller destroys,
 * while the readers leave their input alone and return copies. Null entries survive the way in and
 * come out as "(null)".
 */
#include "avisos_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/msglog.h>

#include <sstream>

namespace orv2_pruebas {

ArrCadenaU *lineas_u(std::initializer_list<const char *> textos)
{
    ArrCadenaU *lineas = arr_CreaCADENA_u(0);
    for (const char *t : textos)
        arr_AppendCADENA_u(lineas, t != nullptr ? orv2_testing::u16(t).c_str() : nullptr);
    return lineas;
}

ArrCadena *lineas_8(std::initializer_list<const char *> textos)
{
    ArrCadena *lineas = arr_CreaCADENA(0);
    for (const char *t : textos)
        arr_AppendCADENA(lineas, t != nullptr ? orv2_testing::cp1252(t).c_str() : nullptr);
    return lineas;
}

std::vector<std::string> textos_de(const ArrCadenaU *lineas)
{
    std::vector<std::string> textos;
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(lineas); ++i) {
        const WCHAR *t = arr_GetCADENA_u(lineas, i);
        textos.push_back(t != nullptr ? orv2_testing::utf8(t) : "(null)");
    }
    return textos;
}

std::vector<std::string> textos_de(const ArrCadena *lineas)
{
    std::vector<std::string> textos;
    for (ULONG i = 0; i < arr_NumElemsCADENA(lineas); ++i) {
        const char *t = arr_GetCADENA(lineas, i);
        textos.push_back(t != nullptr ? t : "(null)");
    }
    return textos;
}

std::vector<std::string> registro()
{
    std::vector<std::string> avisos;
    for (ULONG i = 0; i < msg_num_avisos(); ++i)
        avisos.push_back(orv2_testing::utf8(msg_aviso_u(i)));
    return avisos;
}

std::string documento_mostrado(const orv2_testing::Dialogo &dialogo)
{
    std::istringstream lineas(dialogo.describe());
    std::string salida;
    // While this is npos the document has not been found yet. A heading at column 4 sets it to 6:
    // lines at columns 6 and 8 are then copied at 0 and 2, and a line back at column 4 ends the
    // copy, as does one that starts with "enlace ".
    size_t sangria = std::string::npos;
    for (std::string l; std::getline(lineas, l);) {
        size_t inicio = l.find_first_not_of(' ');
        if (sangria == std::string::npos) {
            if (l.substr(inicio).rfind("documento \"documento\"", 0) == 0)
                sangria = inicio + 2;
            continue;
        }
        if (inicio < sangria || l.compare(inicio, 7, "enlace ") == 0)
            break;
        salida += l.substr(sangria) + "\n";
    }
    return salida;
}

}  // namespace orv2_pruebas
