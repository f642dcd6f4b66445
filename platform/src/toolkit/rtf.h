// Rich texts inside the toolkit: the RTF value (paragraphs of runs), its reader and writer of
// RTF text, and the read-only rich-text component; the editable one is in texto_rico.h.
#pragma once

#include "modelo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// Where a run sits on its line.
enum class Posicion : ULONG { Normal = 0, Subindice = 1, Superindice = 2 };

// A run's look.
struct Aspecto {
    std::u16string familia = u"Arial";
    ULONG puntos = 12;  // 1 to PUNTOS_MAXIMOS
    ULONG color = 0;    // 0x00RRGGBB
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    Posicion posicion = Posicion::Normal;
    auto operator<=>(const Aspecto &) const = default;
};
constexpr ULONG PUNTOS_MAXIMOS = 1638;

// A paragraph's look.
struct AspectoParrafo {
    ULONG alineacion = 0;  // 0 left, 1 centred, 2 right, 3 justified
    ULONG vinyeta = 0;     // 0 none, 1 bullets, 2 numbered
    ULONG sangria = 0;     // steps of 720 twips, 0 to SANGRIA_MAXIMA
    ULONG estilo = 0;      // the paragraph style (RTF's \s), kept as read
    bool operator==(const AspectoParrafo &) const = default;
};
constexpr ULONG SANGRIA_MAXIMA = 16;
constexpr ULONG TWIPS_POR_SANGRIA = 720;

struct Tramo {
    std::u16string texto;  // never holds a paragraph break
    Aspecto aspecto;
    bool operator==(const Tramo &) const = default;
};

struct Parrafo {
    AspectoParrafo aspecto;
    std::vector<Tramo> tramos;
    bool operator==(const Parrafo &) const = default;
};

}  // namespace tk

// A rich text: at least one paragraph; no empty run, no two neighbouring runs of one look.
struct RTF_t {
    std::vector<tk::Parrafo> parrafos = std::vector<tk::Parrafo>(1);
};

namespace tk {

// Drops empty runs, joins neighbouring runs of one look, and keeps one paragraph at least.
void normaliza(RTF_t &rtf);

// Longer texts are refused: readers of files and of memory alike.
constexpr size_t BYTES_RTF_MAXIMOS = 16u * 1024 * 1024;

// What reading RTF text gave: the value, or why and where it was refused.
struct LecturaRtf {
    std::unique_ptr<RTF_t> valor;  // null when refused
    size_t posicion = 0;           // byte offset of the fault
    std::string fallo;             // what was wrong
};
// Reads RTF text, outside input: see docs/architecture.md for what is read and what refused.
LecturaRtf lee_rtf(std::string_view rtf);
// Reads and, when refused, logs one warning naming `origen`, the byte offset and the fault.
std::unique_ptr<RTF_t> lee_rtf_con_aviso(std::string_view rtf, const std::u16string &origen);

// The RTF text of a value: deterministic, ASCII, lines ended by LF.
std::string escribe_rtf(const RTF_t &rtf);

// The text of the value, paragraphs joined by line breaks.
std::u16string texto_plano(const RTF_t &rtf);

// A value's paragraphs and runs as describe prints them, one line each ("parrafo centro",
// "tramo \"text\" fuente=\"Arial\" tamano=9 negrita"), runs one level deeper than paragraphs.
std::string describe_parrafos(const RTF_t &rtf, int nivel);

}  // namespace tk
