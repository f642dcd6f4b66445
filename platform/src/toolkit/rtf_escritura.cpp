// The RTF value: its normal form, its RTF text (deterministic, ASCII, LF), its plain text and
// how describe prints it.
#include "rtf.h"

#include "textos.h"

#include "../unicode/cp1252.h"

#include <algorithm>

namespace tk {

// Brings a rich text to its normal form and turns it into RTF, plain text or a printed
// description. normaliza changes the value in place, moving the kept runs to a new list; the other
// functions only read it and do not call normaliza themselves. escribe_rtf writes the body before
// the header, because the font and colour tables that come first in the output are filled while
// the runs are visited.
void normaliza(RTF_t &rtf)
{
    if (rtf.parrafos.empty())
        rtf.parrafos.emplace_back();
    for (Parrafo &p : rtf.parrafos) {
        std::vector<Tramo> tramos;
        for (Tramo &t : p.tramos) {
            if (t.texto.empty())
                continue;
            // The comparison is with the last run kept, so two runs of one look join even when an
            // empty one stood between them.
            if (!tramos.empty() && tramos.back().aspecto == t.aspecto)
                tramos.back().texto += t.texto;
            else
                tramos.push_back(std::move(t));
        }
        p.tramos = std::move(tramos);
    }
}

namespace {

// Text in RTF: the special characters escaped, the tab as a word, Windows-1252 above 0x7F as
// \'hh, any other character (and those below 0x20) as \uN with '?' for readers without
// Unicode. A font name ends at its ';' and reads no \tab: both are escaped there.
void escapa(std::string &salida, std::u16string_view texto, bool nombre_fuente)
{
    static const char cifras[] = "0123456789abcdef";
    for (char16_t c : texto) {
        if (c == u'\\' || c == u'{' || c == u'}') {
            salida += '\\';
            salida += static_cast<char>(c);
        } else if (c == u'\t' && !nombre_fuente) {
            // The space ends the control word and is swallowed by the reader; without it, a
            // following letter would become part of the word.
            salida += "\\tab ";
        } else if (nombre_fuente && c == u';') {
            salida += "\\'3b";
        } else if (c >= 0x20 && c < 0x80) {
            salida += static_cast<char>(c);
        } else if (int b = cp1252::a_byte(c); c >= 0x80 && b >= 0x80) {
            // One byte becomes two hexadecimal digits, high half first: é is 0xE9, written \'e9.
            salida += "\\'";
            salida += cifras[b >> 4];
            salida += cifras[b & 0xF];
        } else {
            salida += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
        }
    }
}

std::string numero(ULONG n)
{
    return std::to_string(n);
}

}  // namespace

std::string escribe_rtf(const RTF_t &rtf)
{
    // Fonts and colours are numbered by first use.
    std::vector<std::u16string> fuentes;
    std::vector<ULONG> colores;
    // Gives the position of a value in its list, appending it when new; that position is the
    // number the body refers to, so the lists must keep their order until the tables are written.
    auto indice = [](auto &lista, const auto &valor) {
        auto it = std::find(lista.begin(), lista.end(), valor);
        if (it == lista.end())
            it = lista.insert(lista.end(), valor);
        return static_cast<ULONG>(it - lista.begin());
    };
    std::string cuerpo;
    for (size_t i = 0; i < rtf.parrafos.size(); ++i) {
        const Parrafo &p = rtf.parrafos[i];
        static const char *const alineaciones[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        // \pard clears the paragraph look, which lets the defaults below go unwritten without
        // inheriting from the paragraph before.
        cuerpo += "\\pard";
        cuerpo += alineaciones[p.aspecto.alineacion < 4 ? p.aspecto.alineacion : 0];
        if (p.aspecto.sangria > 0)
            cuerpo += "\\li" + numero(p.aspecto.sangria * TWIPS_POR_SANGRIA);
        // The reader hands the bullets set inside this group to the paragraph around it when the
        // group closes.
        if (p.aspecto.vinyeta == 1)
            cuerpo += "{\\*\\pn\\pnlvlblt}";
        else if (p.aspecto.vinyeta == 2)
            cuerpo += "{\\*\\pn\\pnlvlbody\\pndec}";
        if (p.aspecto.estilo > 0)
            cuerpo += "\\s" + numero(p.aspecto.estilo);
        for (const Tramo &t : p.tramos) {
            const Aspecto &a = t.aspecto;
            // \plain resets the character look, so only the attributes that are on need writing.
            // Sizes go in half points, 9 becoming \fs18, and colours count from 1 because entry 0
            // of the table is the automatic one.
            cuerpo += "\\plain\\f" + numero(indice(fuentes, a.familia)) + "\\fs" + numero(2 * a.puntos) + "\\cf" +
                      numero(indice(colores, a.color) + 1);
            if (a.negrita)
                cuerpo += "\\b";
            if (a.cursiva)
                cuerpo += "\\i";
            if (a.subrayado)
                cuerpo += "\\ul";
            if (a.posicion == Posicion::Subindice)
                cuerpo += "\\sub";
            else if (a.posicion == Posicion::Superindice)
                cuerpo += "\\super";
            // Ends the last control word; the reader drops just this space, so a run's own leading
            // space survives.
            cuerpo += ' ';
            escapa(cuerpo, t.texto, false);
        }
        // The reader opens a new paragraph at each \par, so one after the last would add an empty
        // paragraph.
        if (i + 1 < rtf.parrafos.size())
            cuerpo += "\\par";
        cuerpo += '\n';
    }
    std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (size_t i = 0; i < fuentes.size(); ++i) {
        r += "{\\f" + numero(static_cast<ULONG>(i)) + "\\fnil ";
        escapa(r, fuentes[i], true);
        r += ";}";
    }
    // The lone ';' is entry 0, the automatic colour, which is why the runs' colour numbers are
    // shifted by one.
    r += "}\n{\\colortbl;";
    for (ULONG c : colores)
        r += "\\red" + numero((c >> 16) & 0xFF) + "\\green" + numero((c >> 8) & 0xFF) + "\\blue" + numero(c & 0xFF) + ";";
    r += "}\n" + cuerpo + "}\n";
    return r;
}

std::u16string texto_plano(const RTF_t &rtf)
{
    std::u16string r;
    for (size_t i = 0; i < rtf.parrafos.size(); ++i) {
        if (i > 0)
            r += u'\n';
        for (const Tramo &t : rtf.parrafos[i].tramos)
            r += t.texto;
    }
    return r;
}

std::string describe_parrafos(const RTF_t &rtf, int nivel)
{
    // nivel must be zero or more, as the cast would turn a negative one into a huge length.
    std::string sangria(static_cast<size_t>(nivel) * 2, ' ');
    std::string r;
    for (const Parrafo &p : rtf.parrafos) {
        static const char *const alineaciones[] = {"", " centro", " derecha", " justificado"};
        static const char *const vinyetas[] = {"", " vinyetas", " numerado"};
        r += sangria + "parrafo";
        // Left alignment and no bullets print nothing, and values outside the tables print the
        // same as those defaults.
        r += alineaciones[p.aspecto.alineacion < 4 ? p.aspecto.alineacion : 0];
        r += vinyetas[p.aspecto.vinyeta < 3 ? p.aspecto.vinyeta : 0];
        if (p.aspecto.sangria > 0)
            r += " sangria=" + numero(p.aspecto.sangria);
        if (p.aspecto.estilo > 0)
            r += " estilo=" + numero(p.aspecto.estilo);
        r += '\n';
        for (const Tramo &t : p.tramos) {
            const Aspecto &a = t.aspecto;
            r += sangria + "  tramo " + entre_comillas(t.texto) + " fuente=" + entre_comillas(a.familia) +
                 " tamano=" + numero(a.puntos);
            // Black is the default colour and is left out.
            if (a.color != 0)
                r += " color=" + rgb_hex(a.color);
            if (a.negrita)
                r += " negrita";
            if (a.cursiva)
                r += " cursiva";
            if (a.subrayado)
                r += " subrayado";
            if (a.posicion == Posicion::Subindice)
                r += " subindice";
            else if (a.posicion == Posicion::Superindice)
                r += " superindice";
            r += '\n';
        }
    }
    return r;
}

}  // namespace tk
