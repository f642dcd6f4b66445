// A document as text: one indented line per object, for tests and for describe of a viewer;
// and the plain text of an object.
#define VO_ORIGEN "docuobj"

#include "documento.h"

#include "../cadenas/textos.h"
#include "../toolkit/textos.h"
#include "../unicode/cp1252.h"

#include <plataforma/asercion.h>

#include <cstdio>

namespace {

// Walks a document tree depth first to make two kinds of text. describe() writes each object at
// its depth, two spaces a level, and detalles() adds what the object carries in a fixed order;
// tables have a branch of their own that goes on into the cells' contents. texto_plano() gathers
// only readable text. docuobj_describe starts the first walk at level 0 and returns the result as
// a C string.
const char *nombre_tipo(Documento_t::Tipo tipo)
{
    using Tipo = Documento_t::Tipo;
    // With no default case, a compiler can warn when a new kind has no name here; the "?" below
    // covers a value outside the enumeration.
    switch (tipo) {
    case Tipo::documento: return "documento";
    case Tipo::texto: return "texto";
    case Tipo::salto_de_linea: return "salto_de_linea";
    case Tipo::tabla: return "tabla";
    case Tipo::celda: return "celda";
    case Tipo::parrafo: return "parrafo";
    case Tipo::texto_listado: return "texto_listado";
    case Tipo::medio_salto_de_linea: return "medio_salto_de_linea";
    case Tipo::tipo_letra: return "tipo_letra";
    case Tipo::recuadro_gris_claro: return "recuadro_gris_claro";
    case Tipo::imagen: return "imagen";
    case Tipo::texto_rtf: return "texto_rtf";
    case Tipo::marca_de_agua: return "marca_de_agua";
    case Tipo::titulo: return "titulo";
    case Tipo::titulo_apartado: return "titulo_apartado";
    case Tipo::figura: return "figura";
    case Tipo::imagen_y_celda: return "imagen_y_celda";
    case Tipo::dos_imagenes: return "dos_imagenes";
    }
    return "?";
}

// The kinds whose `texto` is meant to be read. Both detalles() and texto_plano() rely on it, so a
// new kind with text that is not added here is missing from both.
bool con_texto(Documento_t::Tipo tipo)
{
    using Tipo = Documento_t::Tipo;
    return tipo == Tipo::texto || tipo == Tipo::parrafo || tipo == Tipo::texto_listado ||
           tipo == Tipo::recuadro_gris_claro || tipo == Tipo::texto_rtf || tipo == Tipo::titulo ||
           tipo == Tipo::titulo_apartado;
}

template <typename T>
std::string lista(const std::vector<T> &valores)
{
    std::string r;
    // The comma goes before each value but the first, so an empty list gives an empty text.
    for (size_t i = 0; i < valores.size(); ++i)
        r += (i > 0 ? "," : "") + tk::numero(static_cast<double>(valores[i]));
    return r;
}

// The words after the kind: the text, the numbers, the style and the link.
std::string detalles(const Documento_t &nodo)
{
    std::string r;
    // The name is stored in 8 bits and has to be converted before it can be quoted.
    if (nodo.tipo == Documento_t::Tipo::documento)
        r += " " + tk::entre_comillas(cp1252::a_utf16(nodo.nombre));
    // An image's load name is no text of the document.
    using Tipo = Documento_t::Tipo;
    // anade_imagen() stores the load name in `texto`. It is shown here but kept out of
    // con_texto(), so that texto_plano() leaves it out.
    bool con_imagen = nodo.tipo == Tipo::imagen || nodo.tipo == Tipo::marca_de_agua || nodo.tipo == Tipo::figura ||
                      nodo.tipo == Tipo::imagen_y_celda;
    if (con_texto(nodo.tipo) || con_imagen)
        r += " " + tk::entre_comillas(nodo.texto);
    if (!nodo.valores.empty())
        r += " valores " + lista(nodo.valores);
    if (nodo.estilo)
        r += " estilo " + nodo.estilo->clase + " " + lista(nodo.estilo->valores);
    if (nodo.con_enlace)
        r += " enlace " + tk::entre_comillas(nodo.enlace);
    return r;
}

}  // namespace

namespace docuobj_detalle {

void describe(const Documento_t &nodo, int nivel, std::string &salida)
{
    std::string sangria(static_cast<size_t>(nivel) * 2, ' ');
    if (nodo.tipo == Documento_t::Tipo::tabla) {
        // A table node must have its `tabla` set, since its lines and cells are kept there.
        const TablaDocumento_t &tabla = *nodo.tabla;
        // Margins are printed by their flag and not by their value, so margins set to 0 can be
        // told from none.
        auto margenes = [](bool con, ULONG m1, ULONG m2) {
            return con ? " margenes " + std::to_string(m1) + "," + std::to_string(m2) : std::string();
        };
        salida += sangria + "tabla" + (tabla.todas_las_lineas ? " todas_las_lineas" : "") +
                  (tabla.cerrada ? " cerrada" : "") + margenes(tabla.con_margenes, tabla.margen1, tabla.margen2) +
                  detalles(nodo) + "\n";
        // The lines are written before the cells, whatever the rows they belong to.
        for (const TablaDocumento_t::Linea &linea : tabla.lineas)
            salida += sangria + "  linea_horizontal fila " + std::to_string(linea.fila) + " zona " +
                      std::to_string(linea.zona) + "\n";
        for (const TablaDocumento_t::Celda &celda : tabla.celdas) {
            // Just large enough: nine characters of fixed text, six hexadecimal digits and the
            // ending zero make 16. snprintf would cut a longer value instead of overrunning.
            char color[16];
            std::snprintf(color, sizeof color, " fondo 0x%06x", celda.color);
            // The option and the zone appear only when they differ from 0 and ZONA_CUERPO, so a
            // plain cell shows just its position and style.
            salida += sangria + "  celda " + std::to_string(celda.fila) + "," + std::to_string(celda.columna) +
                      " estilo " + std::to_string(celda.estilo) +
                      (celda.opcion != 0 ? " opcion " + std::to_string(celda.opcion) : "") +
                      (celda.zona != TablaDocumento_t::ZONA_CUERPO ? " zona " + std::to_string(celda.zona) : "") +
                      margenes(celda.con_margenes, celda.margen1, celda.margen2) + (celda.con_color ? color : "") +
                      "\n";
            // The cell's own line is already one level below the table, hence two levels more
            // here: in a table at level 0 the contents start after four spaces.
            for (const auto &objeto : celda.contenido->objetos)
                describe(*objeto, nivel + 2, salida);
        }
        return;
    }
    salida += sangria + nombre_tipo(nodo.tipo) + detalles(nodo) + "\n";
    for (const auto &objeto : nodo.objetos)
        describe(*objeto, nivel + 1, salida);
}

std::u16string texto_plano(const Documento_t &nodo)
{
    // A node's own text comes before that of its objects, with nothing put between them: "a"
    // followed by a line break and "b" gives "ab".
    std::u16string r = con_texto(nodo.tipo) ? nodo.texto : std::u16string();
    for (const auto &objeto : nodo.objetos)
        r += texto_plano(*objeto);
    return r;
}

}  // namespace docuobj_detalle

extern "C" char *docuobj_describe(const struct Documento_t *documento)
{
    VO_ASSERT_NO_NULL(documento);
    // A null document gives null, not an empty text.
    if (documento == nullptr)
        return nullptr;
    std::string salida;
    docuobj_detalle::describe(*documento, 0, salida);
    return textos::nuevo(salida);
}
