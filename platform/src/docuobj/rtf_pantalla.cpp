// A document's RTF for the screen: the stand-in's own small RTF, one paragraph per line.
#define VO_ORIGEN "docuobj"

#include "documento.h"

#include <plataforma/asercion.h>

#include <algorithm>
#include <string>

namespace {

// Text in RTF: the three special characters escaped, line breaks and tabs as control words,
// everything outside printable ASCII as \uN with '?' for readers without Unicode.
std::string escapa(const std::u16string &texto)
{
    std::string r;
    for (char16_t c : texto) {
        if (c == u'\\' || c == u'{' || c == u'}') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c == u'\n') {
            // The space ends the control word; without it a following letter would be read as part
            // of its name.
            r += "\\line ";
        } else if (c == u'\t') {
            r += "\\tab ";
        } else if (c >= 0x20 && c < 0x7F) {
            r += static_cast<char>(c);
        } else {
            r += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
        }
    }
    return r;
}

// Writes into an array it does not own. The calls must come as cabecera, nodo, cierre: the first
// opens the outer brace and the last closes it. The only state carried from node to node is the
// current letter size.
class Generador {
public:
    explicit Generador(ArrCadena *lineas) : lineas_(lineas) {}

    void cabecera()
    {
        linea("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
        linea("{\\fonttbl{\\f0\\fswiss Panel;}}");
        linea("\\pard\\plain\\f0\\fs" + std::to_string(medios_puntos_));
    }

    void cierre() { linea("}"); }

    // Writes what the node itself shows, then its children in order, so containers with an empty
    // case still let their contents through. A Tipo added without a case would write nothing of
    // its own.
    void nodo(const Documento_t &n)
    {
        using Tipo = Documento_t::Tipo;
        switch (n.tipo) {
        case Tipo::documento:
        case Tipo::celda:
        case Tipo::imagen:  // no picture in the screen's RTF here
        case Tipo::marca_de_agua:
        case Tipo::figura:
        case Tipo::imagen_y_celda:
        case Tipo::dos_imagenes:
            break;
        case Tipo::tipo_letra:
            // RTF counts sizes in half points: 10.5 points becomes \fs21. The size stays in force
            // for the nodes that follow, since \pard resets the paragraph's format and not the
            // letter's.
            medios_puntos_ = n.valores.empty() ? medios_puntos_ : static_cast<ULONG>(n.valores[0] * 2);
            linea("\\fs" + std::to_string(medios_puntos_));
            break;
        case Tipo::texto:
        case Tipo::parrafo:
        case Tipo::texto_rtf:
            parrafo("", n.texto);
            break;
        // The first number chooses the style and the third the alignment: 3 and 2 give \s3\qr.
        // Missing numbers count as 0, and an alignment of 4 or more adds no control word.
        case Tipo::texto_listado: {
            static const char *const alineaciones[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
            ULONG tipo = n.valores.size() > 0 ? static_cast<ULONG>(n.valores[0]) : 0;
            ULONG alineacion = n.valores.size() > 2 ? static_cast<ULONG>(n.valores[2]) : 0;
            parrafo("\\s" + std::to_string(tipo) + (alineacion < 4 ? alineaciones[alineacion] : ""), n.texto);
            break;
        }
        case Tipo::titulo:
        case Tipo::titulo_apartado:
        case Tipo::recuadro_gris_claro:
            linea("\\pard{\\b " + escapa(n.texto) + "}\\par");
            break;
        case Tipo::salto_de_linea:
            linea("\\pard\\par");
            break;
        case Tipo::medio_salto_de_linea:
            // The braces confine the halved size to this break: at 18 half points it writes \fs9
            // and the text after it is back at 18. The minimum of 1 avoids a size of zero.
            linea("\\pard{\\fs" + std::to_string(std::max<ULONG>(medios_puntos_ / 2, 1)) + "\\par}");
            break;
        case Tipo::tabla:
            tabla(*n.tabla);
            break;
        }
        for (const auto &h : n.objetos)
            nodo(*h);
    }

private:
    void linea(const std::string &texto) { arr_AppendCADENA(lineas_, texto.c_str()); }

    void parrafo(const std::string &formato, const std::u16string &texto)
    {
        linea("\\pard" + formato + " " + escapa(texto) + "\\par");
    }

    // A row per line, in the order of the rows; its cells in the order of their columns.
    void tabla(const TablaDocumento_t &t)
    {
        // Pointers are sorted rather than cells, as the table is const and keeps its placing
        // order.
        std::vector<const TablaDocumento_t::Celda *> celdas;
        for (const TablaDocumento_t::Celda &c : t.celdas)
            celdas.push_back(&c);
        // Being stable, it leaves two cells of the same row and column in the order they were
        // placed.
        std::stable_sort(celdas.begin(), celdas.end(), [](const auto *a, const auto *b) {
            return a->fila != b->fila ? a->fila < b->fila : a->columna < b->columna;
        });
        // Each turn consumes the run of cells sharing a row. Cells placed as (1,2) B, (2,1) C,
        // (1,1) A give "\pard A\tab B\par" and "\pard C\par". A column without a cell gets no tab
        // of its own.
        for (size_t i = 0; i < celdas.size();) {
            std::string fila = "\\pard ";
            size_t j = i;
            for (; j < celdas.size() && celdas[j]->fila == celdas[i]->fila; ++j)
                fila += (j > i ? "\\tab " : "") + escapa(docuobj_detalle::texto_plano(*celdas[j]->contenido));
            linea(fila + "\\par");
            i = j;
        }
    }

    ArrCadena *lineas_;
    // In half points, so 9 points until a tipo_letra node changes it.
    ULONG medios_puntos_ = 18;
};

}  // namespace

// Answers a new array that the caller keeps. With a null document it still holds the header and
// the closing brace, a complete if empty RTF.
extern "C" ArrCadena *docurtf_genera_rtf_para_pantalla(struct Dialogo_t *dialogo, const struct Documento_t *documento,
                                                      ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(dialogo);
    VO_ASSERT_NO_NULL(documento);
    ArrCadena *lineas = arr_CreaCADENA(0);
    Generador g(lineas);
    g.cabecera();
    if (documento != nullptr)
        g.nodo(*documento);
    g.cierre();
    return lineas;
}
