// The RTF reader: RTF text, outside input, into runs of text with their look.
//
// lee_rtf()                  byte by byte
//  | '{' '}'                 a group keeps the look of its start and gives it back at its end
//  | palabra_de_control()    \b \i \ul \fs \cf \s \q? \pard \plain \par \tab \u \uc, tables
//  | simbolo_de_control()    \\ \{ \} \'hh \~ \- \_ \*
//  | texto()                 bytes of the family's code page, in the destination of the group
#include "rtf.h"

#include "../unicode/cp1252.h"

#include <cstdint>

namespace tk {

bool Tramo::mismo_aspecto(const Tramo &otro) const
{
    return simbolo == VO_ULONG_NINGUNO && otro.simbolo == VO_ULONG_NINGUNO && color == otro.color &&
           negrita == otro.negrita && cursiva == otro.cursiva && subrayado == otro.subrayado &&
           atributo == otro.atributo && medios_puntos == otro.medios_puntos && estilo == otro.estilo &&
           alineacion == otro.alineacion;
}

namespace {

// Deeper groups are read as the deepest one kept: the depth of the input cannot grow the
// reader's stack.
constexpr size_t PROFUNDIDAD_MAXIMA = 64;
// Longer words and parameters are not RTF: a control word has at most 32 letters, a parameter
// is a signed 16- or 32-bit value.
constexpr size_t LETRAS_MAXIMAS = 32;
constexpr size_t CIFRAS_MAXIMAS = 10;
constexpr ULONG SALTO_UNICODE_MAXIMO = 16;  // \ucN

enum class Destino { Texto, Ignorado, Colores };

struct Estado {
    Destino destino = Destino::Texto;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    ULONG medios_puntos = 24;  // RTF's default, 12 points
    ULONG color = 0;           // index in the colour table; 0: automatic
    ULONG estilo = 0;
    ULONG alineacion = 0;
    ULONG salto_unicode = 1;  // characters of fallback after \uN
    bool primera_palabra = true;  // a group whose first word may make it a destination
};

bool es_letra(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool es_cifra(char c)
{
    return c >= '0' && c <= '9';
}

int valor_hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Lector {
public:
    explicit Lector(std::string_view rtf) : rtf_(rtf) { pila_.push_back(Estado{}); }

    std::vector<Tramo> lee()
    {
        while (pos_ < rtf_.size()) {
            char c = rtf_[pos_++];
            switch (c) {
            case '{': abre_grupo(); break;
            case '}': cierra_grupo(); break;
            case '\\': control(); break;
            case '\r':
            case '\n': break;
            default: byte(static_cast<unsigned char>(c)); break;
            }
        }
        return std::move(tramos_);
    }

private:
    Estado &estado() { return pila_.back(); }

    void abre_grupo()
    {
        if (pila_.size() >= PROFUNDIDAD_MAXIMA) {
            ++exceso_;
            return;
        }
        Estado nuevo = estado();
        nuevo.primera_palabra = true;
        pila_.push_back(nuevo);
    }

    void cierra_grupo()
    {
        if (exceso_ > 0) {
            --exceso_;
            return;
        }
        if (estado().destino == Destino::Colores)
            termina_color(false);
        // A stray closing brace of the outermost group is ignored.
        if (pila_.size() > 1)
            pila_.pop_back();
    }

    // A backslash: a control word, a control symbol, or a backslash at the very end.
    void control()
    {
        if (pos_ >= rtf_.size())
            return;
        char c = rtf_[pos_];
        if (es_letra(c)) {
            palabra_de_control();
            return;
        }
        ++pos_;
        simbolo_de_control(c);
    }

    void simbolo_de_control(char c)
    {
        estado().primera_palabra = false;
        switch (c) {
        case '\\':
        case '{':
        case '}': caracter(static_cast<unsigned char>(c)); break;
        case '~': caracter(0x00A0); break;
        case '_': caracter(u'-'); break;
        case '-': break;  // an optional hyphen shows nothing here
        case '*': estado().destino = Destino::Ignorado; break;
        case '\'': {
            int alto = pos_ < rtf_.size() ? valor_hex(rtf_[pos_]) : -1;
            int bajo = pos_ + 1 < rtf_.size() ? valor_hex(rtf_[pos_ + 1]) : -1;
            if (alto < 0 || bajo < 0)
                break;
            pos_ += 2;
            byte(static_cast<unsigned char>(alto * 16 + bajo));
            break;
        }
        case '\n':
        case '\r': caracter(u'\n'); break;
        default: break;
        }
    }

    void palabra_de_control()
    {
        size_t inicio = pos_;
        while (pos_ < rtf_.size() && es_letra(rtf_[pos_]) && pos_ - inicio < LETRAS_MAXIMAS)
            ++pos_;
        std::string_view palabra = rtf_.substr(inicio, pos_ - inicio);
        // Letters beyond the longest word end it; the rest is read as text.
        bool negativo = false;
        bool con_parametro = false;
        int64_t parametro = 0;
        if (pos_ < rtf_.size() && rtf_[pos_] == '-' && pos_ + 1 < rtf_.size() && es_cifra(rtf_[pos_ + 1])) {
            negativo = true;
            ++pos_;
        }
        size_t cifras = 0;
        while (pos_ < rtf_.size() && es_cifra(rtf_[pos_]) && cifras < CIFRAS_MAXIMAS) {
            parametro = parametro * 10 + (rtf_[pos_] - '0');
            con_parametro = true;
            ++pos_;
            ++cifras;
        }
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
            ++pos_;
        if (negativo)
            parametro = -parametro;
        bool primera = estado().primera_palabra;
        estado().primera_palabra = false;
        aplica(palabra, con_parametro, parametro, primera);
    }

    static ULONG acotado(int64_t valor, int64_t maximo)
    {
        if (valor < 0)
            return 0;
        return static_cast<ULONG>(valor > maximo ? maximo : valor);
    }

    void aplica(std::string_view palabra, bool con_parametro, int64_t parametro, bool primera)
    {
        Estado &e = estado();
        bool activa = !con_parametro || parametro != 0;
        // Destinations whose text is not the document's.
        if (palabra == "fonttbl" || palabra == "stylesheet" || palabra == "info" || palabra == "pict" ||
            palabra == "object" || palabra == "header" || palabra == "footer" || palabra == "footnote" ||
            palabra == "filetbl" || palabra == "listtable" || palabra == "listoverridetable" ||
            palabra == "revtbl" || palabra == "generator" || palabra == "themedata" ||
            palabra == "latentstyles" || palabra == "datastore" || palabra == "xmlnstbl") {
            e.destino = Destino::Ignorado;
        } else if (palabra == "colortbl") {
            if (primera && e.destino == Destino::Texto) {
                e.destino = Destino::Colores;
                colores_.clear();
                pendiente_ = Color{};
            } else {
                e.destino = Destino::Ignorado;
            }
        } else if (e.destino == Destino::Colores) {
            ULONG v = acotado(parametro, 255);
            if (palabra == "red")
                pendiente_.rgb = (pendiente_.rgb & 0x00FFFFu) | (v << 16);
            else if (palabra == "green")
                pendiente_.rgb = (pendiente_.rgb & 0xFF00FFu) | (v << 8);
            else if (palabra == "blue")
                pendiente_.rgb = (pendiente_.rgb & 0xFFFF00u) | v;
            else
                return;
            pendiente_.dado = true;
        } else if (palabra == "par" || palabra == "line" || palabra == "row") {
            caracter(u'\n');
        } else if (palabra == "tab" || palabra == "cell") {
            caracter(u'\t');
        } else if (palabra == "b") {
            e.negrita = activa;
        } else if (palabra == "i") {
            e.cursiva = activa;
        } else if (palabra == "ul") {
            e.subrayado = activa;
        } else if (palabra == "ulnone") {
            e.subrayado = false;
        } else if (palabra == "fs") {
            e.medios_puntos = con_parametro && parametro > 0 ? acotado(parametro, 3276) : 24;
        } else if (palabra == "cf") {
            e.color = acotado(parametro, 0xFFFF);
        } else if (palabra == "s") {
            e.estilo = acotado(parametro, 0xFFFF);
        } else if (palabra == "ql") {
            e.alineacion = 0;
        } else if (palabra == "qc") {
            e.alineacion = 1;
        } else if (palabra == "qr") {
            e.alineacion = 2;
        } else if (palabra == "qj") {
            e.alineacion = 3;
        } else if (palabra == "pard") {
            e.estilo = 0;
            e.alineacion = 0;
        } else if (palabra == "plain") {
            e.negrita = e.cursiva = e.subrayado = false;
            e.medios_puntos = 24;
            e.color = 0;
        } else if (palabra == "uc") {
            e.salto_unicode = acotado(parametro, SALTO_UNICODE_MAXIMO);
        } else if (palabra == "u" && con_parametro) {
            // A signed 16-bit value: negative ones stand for the units above 0x7FFF.
            int64_t u = parametro < 0 ? parametro + 65536 : parametro;
            if (u >= 0 && u <= 0xFFFF)
                caracter(static_cast<char16_t>(u));
            salta_alternativa(e.salto_unicode);
        } else if (palabra == "emdash") {
            caracter(0x2014);
        } else if (palabra == "endash") {
            caracter(0x2013);
        } else if (palabra == "bullet") {
            caracter(0x2022);
        } else if (palabra == "lquote") {
            caracter(0x2018);
        } else if (palabra == "rquote") {
            caracter(0x2019);
        } else if (palabra == "ldblquote") {
            caracter(0x201C);
        } else if (palabra == "rdblquote") {
            caracter(0x201D);
        }
    }

    // The characters after \uN stand in for it in readers without Unicode: a byte or a \'hh
    // each; a brace or another control word ends them.
    void salta_alternativa(ULONG cuantos)
    {
        for (; cuantos > 0 && pos_ < rtf_.size(); --cuantos) {
            char c = rtf_[pos_];
            if (c == '{' || c == '}')
                return;
            if (c != '\\') {
                ++pos_;
                continue;
            }
            if (pos_ + 3 < rtf_.size() && rtf_[pos_ + 1] == '\'' && valor_hex(rtf_[pos_ + 2]) >= 0 &&
                valor_hex(rtf_[pos_ + 3]) >= 0) {
                pos_ += 4;
                continue;
            }
            return;
        }
    }

    void byte(unsigned char b)
    {
        estado().primera_palabra = false;
        if (estado().destino == Destino::Colores) {
            if (b == ';')
                termina_color(true);
            return;
        }
        caracter(cp1252::a_utf16(b));
    }

    void caracter(char16_t c)
    {
        const Estado &e = estado();
        // A text of the family cannot hold a null character.
        if (e.destino != Destino::Texto || c == 0)
            return;
        Tramo t;
        t.negrita = e.negrita;
        t.cursiva = e.cursiva;
        t.subrayado = e.subrayado;
        t.medios_puntos = e.medios_puntos;
        t.estilo = e.estilo;
        t.alineacion = e.alineacion;
        t.color = e.color > 0 && e.color < colores_.size() ? colores_[e.color] : VO_ULONG_NINGUNO;
        if (tramos_.empty() || !tramos_.back().mismo_aspecto(t))
            tramos_.push_back(t);
        tramos_.back().texto.push_back(c);
    }

    // An entry of the colour table ends at its ';' (`con_punto_y_coma`) or, without one, with
    // the table.
    void termina_color(bool con_punto_y_coma)
    {
        if (con_punto_y_coma || pendiente_.dado)
            colores_.push_back(pendiente_.dado ? pendiente_.rgb : VO_ULONG_NINGUNO);
        pendiente_ = Color{};
    }

    struct Color {
        ULONG rgb = 0;
        bool dado = false;
    };

    std::string_view rtf_;
    size_t pos_ = 0;
    std::vector<Estado> pila_;
    size_t exceso_ = 0;  // groups opened beyond the deepest kept
    std::vector<ULONG> colores_;
    Color pendiente_;
    std::vector<Tramo> tramos_;
};

}  // namespace

std::vector<Tramo> lee_rtf(std::string_view rtf)
{
    return Lector(rtf).lee();
}

std::u16string texto_plano(const std::vector<Tramo> &tramos)
{
    std::u16string r;
    for (const Tramo &t : tramos)
        r += t.texto;
    return r;
}

}  // namespace tk
