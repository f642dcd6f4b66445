// The 8-bit forms of the exports: a wide copy of each text for the length of the call to the
// wide form.
#pragma once

#include <plataforma/utunicode.h>

namespace pntabla {

// Converts an 8-bit text (null stays null) and frees the copy when the full expression that
// made it ends, so that `pntabla_x_u(t, i_Ancho(texto), ...)` is the whole 8-bit form.
class i_Ancho {
public:
    explicit i_Ancho(const char *texto) : texto_(utunicode_ANSI_a_UNICODE(texto)) {}
    ~i_Ancho() { utunicode_destruye_UNICODE(&texto_); }
    i_Ancho(const i_Ancho &) = delete;
    i_Ancho &operator=(const i_Ancho &) = delete;
    operator const WCHAR *() const { return texto_; }

private:
    WCHAR *texto_;
};

}  // namespace pntabla
