// A text file's lines, read whole through the file I/O library.
#define VO_ORIGEN "basicos"

#include "../unicode/cp1252.h"

#include <plataforma/asercion.h>
#include <plataforma/ficheros.h>
#include <plataforma/lineas.h>
#include <plataforma/msglog.h>

#include <string>

extern "C" {

ArrCadena *lc_LeeFicheroTxt_con_lineas_largas(const char *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return nullptr;
    FicheroLC_t *fichero = f_lc_fopen(ruta, "rb", VO_ORIGEN, __LINE__);
    if (fichero == nullptr)
        return nullptr;
    // The size is checked before the array exists, so the file is the only thing to release on
    // this way out.
    if (lc_tamanyo_fichero(fichero) > LC_LINEAS_TAMANYO_MAXIMO) {
        lc_fclose(&fichero);
        std::u16string aviso = cp1252::a_utf16(std::string_view(ruta)) + u": too large to read as lines";
        msg_guarda_aviso_u(aviso.c_str());
        return nullptr;
    }
    ArrCadena *lineas = arr_CreaCADENA(0);
    std::string linea;
    bool hay_linea = false;  // something read since the last LF
    bool cortada = false;    // a NUL ended this line's text
    // The end is asked of the file after each read rather than judged from c, so the value
    // returned by the read that hits the end is never stored.
    for (int c = f_getc_sin_error(fichero); f_lc_feof(fichero) == 0; c = f_getc_sin_error(fichero)) {
        if (c == '\n') {
            // A CR is dropped only when it stood right before the LF. In a line cut by a NUL, the
            // last stored CR came earlier and belongs to the text.
            if (!linea.empty() && linea.back() == '\r' && !cortada)
                linea.pop_back();
            arr_AppendCADENA(lineas, linea.c_str());
            linea.clear();
            hay_linea = cortada = false;
            continue;
        }
        hay_linea = true;
        // Reading goes on to the LF but stores nothing more: "ab", NUL, "cd", LF gives the line
        // "ab".
        if (c == '\0')
            cortada = true;
        if (!cortada)
            linea += static_cast<char>(c);
    }
    // A last line without LF still counts, so "a\nb" gives two lines and "a\n" gives one. Testing
    // the flag instead of the text also keeps a last line that began with a NUL.
    if (hay_linea)
        arr_AppendCADENA(lineas, linea.c_str());
    lc_fclose(&fichero);
    return lineas;
}

}  // extern "C"
