/*
 * Builds documents holding tables and compares their text form line by line, so a change in cell
 * order, ownership or printed attributes shows as a different string. A table is filled and
 * formatted while open, then closed, then given to a document, which clears the caller's pointer
 * and from then on destroys the table with its cells. Changes tried after closing must produce a
 * report and leave the table as it was. Both tests compare the number of live objects before and
 * after, which catches a cell or table that nobody destroyed.
 */
#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>
#include <plataforma/imagen.h>

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <string>
#include <vector>

namespace {

using DocuobjTablasTest = orv2_testing::EntornoLimpio;
using orv2_testing::cp1252;
using orv2_testing::toma;

TEST_F(DocuobjTablasTest, ADocumentTakesItsTableOverWithTheCells)
{
    ULONG vivos = docuobj_num_vivos();
    struct Documento_t *documento = docuobj_creaDocumento("d");
    docuobj_anadeObjetoTexto(documento, cp1252("año \"1\"").c_str(), nullptr);
    struct TablaDocumento_t *tabla = nousar_tabla_crea(docuobj_destruye);
    // The arguments after the cell are row 1, column 2 and style 5, printed as "celda 1,2 estilo
    // 5"; the final 0 leaves no trace in the text form.
    nousar_tabla_anade_celda(tabla, docuobj_creaCelda("a"), 1, 2, 5, 0);
    nousar_tabla_cerrar(tabla);
    // Given to a closed table, a cell is reported and destroyed.
    nousar_tabla_anade_celda(tabla, docuobj_creaCelda("b"), 0, 0, 4, 0);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"!tabla->cerrada"}));
    // Added before the table, so it is listed first: the order in the document is that of
    // addition, not that of creation.
    docuobj_saltoDeLinea(documento);
    struct Documento_t *objeto = nullptr;
    docuobj_anadeObjetoTabla(documento, &tabla, &objeto);
    EXPECT_EQ(tabla, nullptr);
    EXPECT_NE(objeto, nullptr);
    // The rejected cell "b" must be absent here, and the quotes inside the text appear escaped.
    EXPECT_EQ(toma(docuobj_describe(documento)), "documento \"d\"\n"
                                                 "  texto \"año \\\"1\\\"\"\n"
                                                 "  salto_de_linea\n"
                                                 "  tabla cerrada\n"
                                                 "    celda 1,2 estilo 5\n"
                                                 "      texto \"a\"\n");
    docuobj_destruye(&documento);
    EXPECT_EQ(docuobj_num_vivos(), vivos);

    // Without a document the table is still taken over, and dies.
    struct TablaDocumento_t *suelta = nousar_tabla_crea(docuobj_destruye);
    // This table is never closed; handing it over does not require that, and the one report is
    // about the missing document.
    nousar_tabla_anade_celda(suelta, docuobj_creaCelda("c"), 0, 0, 4, 0);
    docuobj_anadeObjetoTabla(nullptr, &suelta, nullptr);
    EXPECT_EQ(suelta, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(documento) != NULL"}));
    EXPECT_EQ(docuobj_num_vivos(), vivos);
}

// Zones, margins, colours, lines and image cells, as a listing of a list puts them.
TEST_F(DocuobjTablasTest, ZonesMarginsColoursLinesAndImagesShowInTheTextForm)
{
    ULONG vivos = docuobj_num_vivos();
    struct Documento_t *documento = docuobj_creaDocumento("d");
    struct TablaDocumento_t *tabla = nousar_tabla_crea(docuobju_destruye);
    nousar_tabla_set_margenes_celdas_defecto(tabla, 10, 12);
    // The last argument is the zone. Coordinates repeat between zones, so row 0, column 1 exists
    // here in zone 1 and later again in the body, as two separate cells.
    nousar_tabla_anade_celda_en_zona(tabla, docuobju_creaCelda(u"Título"), 0, 0, 3, 0, 1);
    // An empty text gives a cell with no text line below it, which is also how the image cell
    // starts out.
    nousar_tabla_anade_celda_en_zona(tabla, docuobju_creaCelda(u""), 0, 1, 3, 0, 1);
    // Reaches the first header cell alone, which prints its own 10,15; the other cells print no
    // margins, and the table line shows the default 10,12.
    nousar_tabla_set_margenes_celda(tabla, 0, 0, 0, 0, 10, 15, 1);
    // Covers both header cells, so the two lines with zone 1 end in the same background.
    nousar_tabla_establece_color_celdas_zona(tabla, 0, 0, 0, 1, 0xF0F1F2, 1);
    struct Documento_t *imagen = docuobju_creaCelda(u"");
    struct Imagen_t *icono = imagen_creaPredefinida(1, 16, 16);
    // The image cell takes the icon over and clears the pointer; the numbers 0, 4 and 4 come back
    // in its "imagen" line.
    docuobju_anadeObjetoImagen(imagen, &icono, 0, 4, 4);
    EXPECT_EQ(icono, nullptr);
    nousar_tabla_anade_celda(tabla, imagen, 0, 1, 4, 0);
    // The colour of the body's (0, 1), not the header's cell of the same place.
    nousar_tabla_establece_color_celdas(tabla, 0, 1, 0, 1, 0x123456);
    // Added after the cells but described before them. The two VO_ULONG_NINGUNO values are not
    // printed.
    nousar_tabla_linea_horizontal_completa(tabla, 0, 1, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO);
    nousar_tabla_cerrar(tabla);
    // Refused because the table is closed: the description must still show 10,15 for this cell and
    // not 1,1.
    nousar_tabla_set_margenes_celda(tabla, 0, 0, 0, 0, 1, 1, 1);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"!tabla->cerrada"}));
    struct Documento_t *objeto = nullptr;
    docuobju_anadeObjetoTabla(documento, &tabla, &objeto);
    // Set on the object that represents the table in the document, so it is printed on the table's
    // line and not on a cell's.
    struct Estilo_t *estilo = estilo_creaEstiloCelda(1, 1);
    docuobju_setEstiloSimple(objeto, &estilo);
    EXPECT_EQ(toma(docuobj_describe(documento)), "documento \"d\"\n"
                                                 "  tabla cerrada margenes 10,12 estilo celda 1,1\n"
                                                 "    linea_horizontal fila 0 zona 1\n"
                                                 "    celda 0,0 estilo 3 zona 1 margenes 10,15 fondo 0xf0f1f2\n"
                                                 "      texto \"Título\"\n"
                                                 "    celda 0,1 estilo 3 zona 1 fondo 0xf0f1f2\n"
                                                 "    celda 0,1 estilo 4 fondo 0x123456\n"
                                                 "      imagen \"\" valores 0,4,4\n");
    docuobj_destruye(&documento);
    EXPECT_EQ(docuobj_num_vivos(), vivos);
}

}  // namespace
