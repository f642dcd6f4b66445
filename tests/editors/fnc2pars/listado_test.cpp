/*
 * Checks the listing that fnc2pars_anyade_listado adds to a document, by reading the document back
 * as an indented text description. One test compares the full description of a small table, so it
 * fixes cell positions, styles and the order in which cells are added. Another picks lines out of
 * the description by their indentation to see how several functions follow each other. The last
 * passes null for the table and for the document.
 */
#include "fnc2pars_prueba.h"

#include <plataforma/docuobj.h>

#include <orvanes2_testing/textos.h>

#include <string>
#include <vector>

namespace orv2_pruebas {
namespace {

using Fnc2parsListadoTest = Fnc2parsPrueba;
using orv2_testing::toma;

// The description is taken while the document is alive; destroying the document afterwards must
// also free what the listing added, which the first test checks by counting objects.
std::string listado(const struct fnc2pars_t *tabla)
{
    struct Documento_t *documento = docuobj_creaDocumento("listado");
    fnc2pars_anyade_listado(tabla, documento);
    std::string texto = toma(docuobj_describe(documento));
    docuobj_destruye(&documento);
    return texto;
}

TEST_F(Fnc2parsListadoTest, CoordinateLinesThenATableOfValuesUnderTheirAbscissaBesideTheirOrdinate)
{
    // Counted before any document exists, to be compared once listado has destroyed its own.
    ULONG documentos = docuobj_num_vivos();
    // Three abscissas against two ordinates make rows and columns impossible to confuse. Values
    // run along the abscissas first, so value i belongs in row i / 3 + 1 and column i % 3 + 1:
    // value 3 lands in cell 2,1, under abscissa 0 and beside ordinate 1.5. Cell 0,0 takes the
    // function name. The cells come in the order name, abscissas, ordinates, values.
    Tabla tabla(Definicion{"x", {0, 5, 10}, "y", {0, 1.5}, {{"f", {0, 1, 2, 3, 4, 5}}}});
    EXPECT_EQ(listado(tabla.get()), "documento \"listado\"\n"
                                    "  texto \"x: 0.000000, 5.000000, 10.000000\"\n"
                                    "  texto \"y: 0.000000, 1.500000\"\n"
                                    "  salto_de_linea\n"
                                    "  tabla todas_las_lineas cerrada\n"
                                    "    celda 0,0 estilo 4\n"
                                    "      texto \"f\"\n"
                                    "    celda 0,1 estilo 4\n"
                                    "      texto \"0.000000\"\n"
                                    "    celda 0,2 estilo 4\n"
                                    "      texto \"5.000000\"\n"
                                    "    celda 0,3 estilo 4\n"
                                    "      texto \"10.000000\"\n"
                                    "    celda 1,0 estilo 4\n"
                                    "      texto \"0.000000\"\n"
                                    "    celda 2,0 estilo 4\n"
                                    "      texto \"1.500000\"\n"
                                    "    celda 1,1 estilo 5\n"
                                    "      texto \"0.000000\"\n"
                                    "    celda 1,2 estilo 5\n"
                                    "      texto \"1.000000\"\n"
                                    "    celda 1,3 estilo 5\n"
                                    "      texto \"2.000000\"\n"
                                    "    celda 2,1 estilo 5\n"
                                    "      texto \"3.000000\"\n"
                                    "    celda 2,2 estilo 5\n"
                                    "      texto \"4.000000\"\n"
                                    "    celda 2,3 estilo 5\n"
                                    "      texto \"5.000000\"\n");
    EXPECT_EQ(docuobj_num_vivos(), documentos);  // every cell went with its table
}

TEST_F(Fnc2parsListadoTest, EachFunctionGetsItsTableAfterALineBreak)
{
    Definicion definicion = ejemplo();
    definicion.funciones[1].nombre = orv2_testing::cp1252("área");
    Tabla tabla(definicion);
    std::string texto = listado(tabla.get());
    // The document's own objects, and the name cell of each table.
    std::vector<std::string> objetos, nombres;
    std::string anterior;
    // The search runs in the loop condition, so only lines closed by a line break are seen.
    for (size_t inicio = 0, fin; (fin = texto.find('\n', inicio)) != std::string::npos; inicio = fin + 1) {
        std::string linea = texto.substr(inicio, fin - inicio);
        // Exactly two blanks of indentation mark an object placed directly in the document. Deeper
        // lines belong to a table's cells and are left out.
        if (linea.size() > 2 && linea.rfind("  ", 0) == 0 && linea[2] != ' ')
            objetos.push_back(linea.substr(2));
        // The text of a cell is on the line after its heading, so the previous line tells whether
        // this one is a name.
        if (anterior == "    celda 0,0 estilo 4")
            nombres.push_back(linea);
        anterior = linea;
    }
    // The coordinate lines appear once for the whole listing, while the line break and the table
    // repeat for each of the two functions.
    EXPECT_EQ(objetos, (std::vector<std::string>{"texto \"x: 0.000000, 10.000000\"", "texto \"y: 0.000000, 1.000000\"",
                                                 "salto_de_linea", "tabla todas_las_lineas cerrada", "salto_de_linea",
                                                 "tabla todas_las_lineas cerrada"}));
    // The name went in as cp1252 and is expected back in the encoding of this source, so the
    // description must have been converted on the way.
    EXPECT_EQ(nombres, (std::vector<std::string>{"      texto \"f\"", "      texto \"área\""}));
}

TEST_F(Fnc2parsListadoTest, BadInputIsReportedAndAddsNothing)
{
    struct Documento_t *documento = docuobj_creaDocumento("d");
    fnc2pars_anyade_listado(nullptr, documento);
    Tabla tabla(ejemplo());
    fnc2pars_anyade_listado(tabla.get(), nullptr);
    // One document serves both calls and must still be empty after them.
    EXPECT_EQ(toma(docuobj_describe(documento)), "documento \"d\"\n");
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fnc2pars) != NULL", "(documento) != NULL"}));
    docuobj_destruye(&documento);
}

}  // namespace
}  // namespace orv2_pruebas
