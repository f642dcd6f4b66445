// The RTF reader: RTF text, outside input, into paragraphs of runs, or a refusal with its place.
//
// lee_rtf()                    the leading "{\rtf", then byte by byte
//  | '{' '}'                   a group keeps the state of its start and gives it back at its end
//  | palabra_de_control()      looks, paragraphs, tables of fonts and colours, \u, \bin
//  | simbolo_de_control()      \\ \{ \} \'hh \~ \- \_ \*
//  | byte()                    text of the family's code page, in the destination of the group
//  | after the last '}'        only blanks and NULs
#define VO_ORIGEN "toolkit"

#include "rtf.h"

#include "../unicode/cp1252.h"

#include <plataforma/msglog.h>

#include <cstdint>
#include <map>

namespace tk {

namespace {

// Beyond these the input is not RTF the toolkit reads: refused, never truncated.
constexpr size_t PROFUNDIDAD_MAXIMA = 256;
constexpr size_t LETRAS_MAXIMAS = 32;
constexpr size_t CIFRAS_MAXIMAS = 10;
constexpr ULONG SALTO_UNICODE_MAXIMO = 16;  // \ucN beyond this is read as 16

enum class Destino { Texto, Ignorado, Fuentes, Colores, Vinyeta };

struct Estado {
    Destino destino = Destino::Texto;
    bool grupo_vinyeta = false;  // the group that opened a \pn destination
    bool primera_palabra = true;  // a group whose first word may make it a destination
    // The look of characters.
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    Posicion posicion = Posicion::Normal;
    int64_t fuente = 0;
    ULONG medios_puntos = 24;  // RTF's default, 12 points
    ULONG color = 0;           // index in the colour table; 0: automatic, black
    ULONG salto_unicode = 1;   // characters of fallback after \uN
    // The look of the paragraph.
    AspectoParrafo parrafo;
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

ULONG acotado(int64_t valor, int64_t minimo, int64_t maximo)
{
    return static_cast<ULONG>(valor < minimo ? minimo : valor > maximo ? maximo : valor);
}

// Groups whose text is not the document's.
bool es_destino_ignorado(std::string_view palabra)
{
    static const std::string_view ignorados[] = {
        "stylesheet", "info", "pict", "pntext", "object", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "filetbl", "listtable",
        "listoverridetable", "revtbl", "generator", "themedata", "latentstyles", "datastore",
        "xmlnstbl", "rsidtbl", "mmathPr", "fldinst", "bkmkstart", "bkmkend",
    };
    for (std::string_view i : ignorados)
        if (palabra == i)
            return true;
    return false;
}

class Lector {
public:
    explicit Lector(std::string_view rtf) : rtf_(rtf) {}

    LecturaRtf lee()
    {
        if (rtf_.size() > BYTES_RTF_MAXIMOS)
            return rechazo(BYTES_RTF_MAXIMOS, "longer than 16 MiB");
        if (!rtf_.starts_with("{\\rtf"))
            return rechazo(0, "no leading {\\rtf");
        while (pos_ < rtf_.size() && fallo_ == nullptr) {
            if (cerrado_) {
                char c = rtf_[pos_];
                if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0')
                    falla(pos_, "text after the last closing brace");
                ++pos_;
                continue;
            }
            char c = rtf_[pos_++];
            switch (c) {
            case '{': abre_grupo(); break;
            case '}': cierra_grupo(); break;
            case '\\': control(); break;
            case '\r':
            case '\n': break;
            default: byte(static_cast<unsigned char>(c), false); break;
            }
        }
        if (fallo_ == nullptr && !cerrado_)
            falla(rtf_.size(), "unbalanced braces");
        if (fallo_ != nullptr)
            return rechazo(posicion_fallo_, fallo_);
        LecturaRtf r;
        r.valor = std::make_unique<RTF_t>(std::move(valor_));
        normaliza(*r.valor);
        return r;
    }

private:
    static LecturaRtf rechazo(size_t posicion, const char *fallo)
    {
        LecturaRtf r;
        r.posicion = posicion;
        r.fallo = fallo;
        return r;
    }

    void falla(size_t posicion, const char *fallo)
    {
        if (fallo_ != nullptr)
            return;
        fallo_ = fallo;
        posicion_fallo_ = posicion;
    }

    Estado &estado() { return pila_.back(); }
    // What the group holding the current one reads into: a destination opens only in text.
    Destino destino_del_padre() const
    {
        return pila_.size() >= 2 ? pila_[pila_.size() - 2].destino : Destino::Texto;
    }

    void abre_grupo()
    {
        if (pila_.size() >= PROFUNDIDAD_MAXIMA) {
            falla(pos_ - 1, "groups nested deeper than 256");
            return;
        }
        Estado nuevo = pila_.empty() ? Estado{} : estado();
        nuevo.primera_palabra = true;
        nuevo.grupo_vinyeta = false;
        pila_.push_back(nuevo);
    }

    void cierra_grupo()
    {
        if (pila_.empty()) {
            falla(pos_ - 1, "unbalanced braces");
            return;
        }
        Estado &e = estado();
        if (e.destino == Destino::Colores)
            termina_color(false);
        if (e.destino == Destino::Fuentes)
            termina_fuente(false);
        // A paragraph's bullets are set inside their own destination.
        ULONG vinyeta = e.parrafo.vinyeta;
        bool grupo_vinyeta = e.grupo_vinyeta;
        if (pila_.size() == 1)
            termina_parrafo(true);
        pila_.pop_back();
        if (pila_.empty())
            cerrado_ = true;
        else if (grupo_vinyeta)
            estado().parrafo.vinyeta = vinyeta;
    }

    // A backslash: a control word or a control symbol.
    void control()
    {
        if (pos_ >= rtf_.size())
            return;  // the unbalanced group reports it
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
        Estado &e = estado();
        bool primera = e.primera_palabra;
        e.primera_palabra = false;
        switch (c) {
        case '\\':
        case '{':
        case '}': byte(static_cast<unsigned char>(c), true); break;
        case '~': caracter(0x00A0); break;
        case '_': caracter(0x2011); break;
        case '-': break;  // an optional hyphen shows nothing
        case '*':
            // An ignorable destination: skipped unless its first word is one the reader knows.
            if (primera) {
                e.destino = Destino::Ignorado;
                e.primera_palabra = true;
            }
            break;
        case '\'': {
            int alto = pos_ < rtf_.size() ? valor_hex(rtf_[pos_]) : -1;
            int bajo = pos_ + 1 < rtf_.size() ? valor_hex(rtf_[pos_ + 1]) : -1;
            if (alto < 0 || bajo < 0) {
                falla(pos_ - 2, "\\' without two hexadecimal digits");
                return;
            }
            pos_ += 2;
            byte(static_cast<unsigned char>(alto * 16 + bajo), true);
            break;
        }
        case '\n':
        case '\r': parrafo(); break;
        default: break;
        }
    }

    void palabra_de_control()
    {
        size_t inicio = pos_ - 1;
        size_t inicio_palabra = pos_;
        while (pos_ < rtf_.size() && es_letra(rtf_[pos_]))
            ++pos_;
        std::string_view palabra = rtf_.substr(inicio_palabra, pos_ - inicio_palabra);
        if (palabra.size() > LETRAS_MAXIMAS) {
            falla(inicio, "a control word longer than 32 letters");
            return;
        }
        bool negativo = false;
        if (pos_ + 1 < rtf_.size() && rtf_[pos_] == '-' && es_cifra(rtf_[pos_ + 1])) {
            negativo = true;
            ++pos_;
        }
        bool con_parametro = false;
        int64_t parametro = 0;
        size_t cifras = 0;
        while (pos_ < rtf_.size() && es_cifra(rtf_[pos_])) {
            if (++cifras > CIFRAS_MAXIMAS) {
                falla(inicio, "a parameter longer than 10 digits");
                return;
            }
            parametro = parametro * 10 + (rtf_[pos_] - '0');
            con_parametro = true;
            ++pos_;
        }
        if (negativo)
            parametro = -parametro;
        if (parametro < INT32_MIN || parametro > INT32_MAX) {
            falla(inicio, "a parameter beyond 32 bits");
            return;
        }
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
            ++pos_;
        Estado &e = estado();
        bool primera = e.primera_palabra;
        e.primera_palabra = false;
        aplica(palabra, con_parametro, parametro, primera, inicio);
    }

    void aplica(std::string_view palabra, bool con_parametro, int64_t parametro, bool primera, size_t inicio)
    {
        Estado &e = estado();
        bool activa = !con_parametro || parametro != 0;
        if (palabra == "bin") {
            // Raw bytes, whatever the destination.
            if (parametro < 0 || static_cast<uint64_t>(parametro) > rtf_.size() - pos_) {
                falla(inicio, "\\bin past the end");
                return;
            }
            pos_ += static_cast<size_t>(parametro);
            return;
        }
        if (primera && destino_del_padre() == Destino::Texto &&
            (palabra == "pn" || palabra == "pntext" || palabra == "fonttbl" || palabra == "colortbl" ||
             es_destino_ignorado(palabra))) {
            abre_destino(palabra);
            return;
        }
        switch (e.destino) {
        case Destino::Ignorado:
            return;
        case Destino::Fuentes:
            // A name may hold \uN characters; the font's other words do not matter here.
            if (palabra == "f")
                fuente_pendiente_ = parametro;
            if (palabra != "u" && palabra != "uc")
                return;
            break;
        case Destino::Colores: {
            ULONG v = acotado(parametro, 0, 255);
            if (palabra == "red")
                color_pendiente_ = (color_pendiente_ & 0x00FFFFu) | (v << 16);
            else if (palabra == "green")
                color_pendiente_ = (color_pendiente_ & 0xFF00FFu) | (v << 8);
            else if (palabra == "blue")
                color_pendiente_ = (color_pendiente_ & 0xFFFF00u) | v;
            else
                return;
            color_dado_ = true;
            return;
        }
        case Destino::Vinyeta:
            if (palabra == "pnlvlblt")
                e.parrafo.vinyeta = 1;
            else if (palabra == "pnlvlbody")
                e.parrafo.vinyeta = 2;
            return;
        case Destino::Texto:
            break;
        }
        if (palabra == "par" || palabra == "line") {
            parrafo();
        } else if (palabra == "tab") {
            caracter(u'\t');
        } else if (palabra == "pard") {
            e.parrafo = AspectoParrafo{};
        } else if (palabra == "plain") {
            e.negrita = e.cursiva = e.subrayado = false;
            e.posicion = Posicion::Normal;
            e.fuente = fuente_por_defecto_;
            e.medios_puntos = 24;
            e.color = 0;
        } else if (palabra == "ql" || palabra == "qc" || palabra == "qr" || palabra == "qj") {
            static const char letras[] = "lcrj";
            e.parrafo.alineacion = static_cast<ULONG>(std::string_view(letras).find(palabra[1]));
        } else if (palabra == "li") {
            int64_t medio = TWIPS_POR_SANGRIA / 2;
            e.parrafo.sangria = acotado((parametro + medio) / TWIPS_POR_SANGRIA, 0, SANGRIA_MAXIMA);
        } else if (palabra == "s") {
            e.parrafo.estilo = acotado(parametro, 0, 0xFFFF);
        } else if (palabra == "f") {
            e.fuente = parametro;
        } else if (palabra == "deff") {
            fuente_por_defecto_ = parametro;
        } else if (palabra == "fs") {
            e.medios_puntos = con_parametro && parametro > 0 ? acotado(parametro, 1, 2 * PUNTOS_MAXIMOS) : 24;
        } else if (palabra == "cf") {
            e.color = acotado(parametro, 0, 0xFFFF);
        } else if (palabra == "b") {
            e.negrita = activa;
        } else if (palabra == "i") {
            e.cursiva = activa;
        } else if (palabra == "ul") {
            e.subrayado = activa;
        } else if (palabra == "ulnone") {
            e.subrayado = false;
        } else if (palabra == "sub") {
            e.posicion = Posicion::Subindice;
        } else if (palabra == "super") {
            e.posicion = Posicion::Superindice;
        } else if (palabra == "nosupersub") {
            e.posicion = Posicion::Normal;
        } else if (palabra == "uc") {
            e.salto_unicode = acotado(parametro, 0, SALTO_UNICODE_MAXIMO);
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

    void abre_destino(std::string_view palabra)
    {
        Estado &e = estado();
        vale_clave_ = false;
        if (palabra == "pn") {
            e.destino = Destino::Vinyeta;
            e.grupo_vinyeta = true;
        } else if (palabra == "fonttbl") {
            e.destino = Destino::Fuentes;
            fuente_pendiente_ = 0;
            nombre_pendiente_.clear();
        } else if (palabra == "colortbl") {
            e.destino = Destino::Colores;
            colores_.clear();
            color_pendiente_ = 0;
            color_dado_ = false;
        } else {
            e.destino = Destino::Ignorado;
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

    // A byte of text; `escapado`: written as \'hh or \\, so never a table's separator.
    void byte(unsigned char b, bool escapado)
    {
        Estado &e = estado();
        e.primera_palabra = false;
        switch (e.destino) {
        case Destino::Colores:
            if (b == ';' && !escapado)
                termina_color(true);
            return;
        case Destino::Fuentes:
            if (b == ';' && !escapado)
                termina_fuente(true);
            else if (b != 0)
                nombre_pendiente_.push_back(cp1252::a_utf16(b));
            return;
        case Destino::Texto:
            caracter(cp1252::a_utf16(b));
            return;
        case Destino::Ignorado:
        case Destino::Vinyeta:
            return;
        }
    }

    void caracter(char16_t c)
    {
        const Estado &e = estado();
        if (e.destino == Destino::Fuentes) {
            if (c != 0)
                nombre_pendiente_.push_back(c);
            return;
        }
        // A text of the family cannot hold a null character.
        if (e.destino != Destino::Texto || c == 0)
            return;
        if (c == u'\n') {
            parrafo();
            return;
        }
        std::vector<Tramo> &tramos = valor_.parrafos.back().tramos;
        Clave clave{e.negrita, e.cursiva, e.subrayado, e.posicion, e.fuente, e.medios_puntos, e.color};
        valor_.parrafos.back().aspecto = e.parrafo;
        // Most characters go on the run of the one before: its look is not made again.
        if (!tramos.empty() && vale_clave_ && clave == clave_) {
            tramos.back().texto.push_back(c);
            return;
        }
        clave_ = clave;
        vale_clave_ = true;
        Aspecto a;
        a.familia = familia(e.fuente);
        a.puntos = acotado((e.medios_puntos + 1) / 2, 1, PUNTOS_MAXIMOS);
        a.color = e.color < colores_.size() ? colores_[e.color] : 0;
        a.negrita = e.negrita;
        a.cursiva = e.cursiva;
        a.subrayado = e.subrayado;
        a.posicion = e.posicion;
        if (tramos.empty() || tramos.back().aspecto != a)
            tramos.push_back(Tramo{{}, std::move(a)});
        tramos.back().texto.push_back(c);
    }

    // A paragraph ends with the look in force at its break.
    void parrafo()
    {
        if (estado().destino != Destino::Texto)
            return;
        termina_parrafo(false);
        valor_.parrafos.emplace_back();
    }

    // The last paragraph keeps the look of its last character, or, without one, the look in
    // force at the end.
    void termina_parrafo(bool ultimo)
    {
        Parrafo &p = valor_.parrafos.back();
        if (!ultimo || p.tramos.empty())
            p.aspecto = estado().parrafo;
    }

    const std::u16string &familia(int64_t indice) const
    {
        static const std::u16string por_defecto = u"Arial";
        if (auto it = fuentes_.find(indice); it != fuentes_.end())
            return it->second;
        return primera_fuente_ != nullptr ? *primera_fuente_ : por_defecto;
    }

    // An entry of the font table ends at its ';' or, without one, with its group.
    void termina_fuente(bool con_punto_y_coma)
    {
        if (con_punto_y_coma || !nombre_pendiente_.empty()) {
            vale_clave_ = false;
            auto [it, nueva] = fuentes_.emplace(fuente_pendiente_, nombre_pendiente_);
            if (nueva && primera_fuente_ == nullptr)
                primera_fuente_ = &it->second;
        }
        nombre_pendiente_.clear();
    }

    // An entry of the colour table ends at its ';' or, without one, with the table; an entry
    // without values (the automatic colour) is black.
    void termina_color(bool con_punto_y_coma)
    {
        if (con_punto_y_coma || color_dado_)
            colores_.push_back(color_pendiente_);
        vale_clave_ = false;
        color_pendiente_ = 0;
        color_dado_ = false;
    }

    // What decides a character's look; the tables that map it are kept apart.
    struct Clave {
        bool negrita;
        bool cursiva;
        bool subrayado;
        Posicion posicion;
        int64_t fuente;
        ULONG medios_puntos;
        ULONG color;
        bool operator==(const Clave &) const = default;
    };

    std::string_view rtf_;
    size_t pos_ = 0;
    Clave clave_{};
    bool vale_clave_ = false;  // cleared when a table changes what a key means
    std::vector<Estado> pila_;
    bool cerrado_ = false;  // the outermost group has closed
    const char *fallo_ = nullptr;
    size_t posicion_fallo_ = 0;
    std::map<int64_t, std::u16string> fuentes_;
    const std::u16string *primera_fuente_ = nullptr;  // into fuentes_, in order of appearance
    int64_t fuente_por_defecto_ = 0;
    int64_t fuente_pendiente_ = 0;
    std::u16string nombre_pendiente_;
    std::vector<ULONG> colores_;
    ULONG color_pendiente_ = 0;
    bool color_dado_ = false;
    RTF_t valor_;
};

}  // namespace

LecturaRtf lee_rtf(std::string_view rtf)
{
    return Lector(rtf).lee();
}

std::unique_ptr<RTF_t> lee_rtf_con_aviso(std::string_view rtf, const std::u16string &origen)
{
    LecturaRtf lectura = lee_rtf(rtf);
    if (lectura.valor == nullptr) {
        std::u16string aviso = u"RTF " + origen + u": byte " + cp1252::a_utf16(std::to_string(lectura.posicion)) +
                               u": " + cp1252::a_utf16(lectura.fallo);
        msg_guarda_aviso_u(aviso.c_str());
    }
    return std::move(lectura.valor);
}

}  // namespace tk
