// Rich texts inside the toolkit: runs, the RTF value that holds them and the rich-text
// component that shows them; the listing library makes rich texts from its run lists.
#pragma once

#include "modelo.h"

#include <string>
#include <string_view>
#include <vector>

namespace tk {

// A run: a text, or a special character, with its look. Defaults are "as the component".
struct Tramo {
    std::u16string texto;
    ULONG simbolo = VO_ULONG_NINGUNO;  // a special character's code (the listing's table)
    ULONG color = VO_ULONG_NINGUNO;    // 0xRRGGBB; none: the text's colour
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    ULONG atributo = 0;  // the listing's run attribute, kept as given
    ULONG medios_puntos = 0;  // letter size in half points (RTF's \fs); 0: the component's
    ULONG estilo = 0;         // the paragraph's style number (RTF's \s)
    ULONG alineacion = 0;     // 0 left, 1 centre, 2 right, 3 justified

    // Whether a text run may go on with `otro`'s text: the same look.
    bool mismo_aspecto(const Tramo &otro) const;
};

// Reads RTF text into runs. Outside input: what is not RTF is read as plain text, unknown
// control words and destinations are skipped, groups left open are closed at the end, and
// nesting deeper than a limit is read as text of the deepest group kept.
std::vector<Tramo> lee_rtf(std::string_view rtf);

// The text of the runs one after another (a special character shows as nothing).
std::u16string texto_plano(const std::vector<Tramo> &tramos);

// A run as describe prints it: `tramo "text"` or `simbolo N`, then its look.
std::string describe_tramo(const Tramo &tramo);

}  // namespace tk

struct RTF_t {
    std::vector<tk::Tramo> tramos;
};

// Its text (comp_getTexto_u) is the plain text of its runs.
struct RTFText_t : Componente_t {
    explicit RTFText_t(const char *nombre);
    std::vector<tk::Tramo> tramos;
    void pon_tramos(std::vector<tk::Tramo> nuevos);
    ULONG ancho = 0;             // characters; 0: not given
    ULONG tamanyo_letra = 0;     // points; 0: not given
    bool solo_lectura = true;
    bool multilinea = false;
    // What a rich text made from a run list recorded.
    bool con_opciones = false;
    ULONG opcion1 = 0;
    VOBOOL opcion2 = FALSO;
    bool modo_oscuro = false;

    std::string atributos_descritos() const override;
    std::string describe_contenido(int nivel) const override;
};
