// Documents: the tree of objects and its text form, the listing and document-table pieces,
// ownership, and the RTF for the screen.
#define VO_ORIGEN "documentos_test"

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>
#include <plataforma/listdocu.h>

#include <gtest/gtest.h>

using orv2_testing::toma;

namespace {

// Keeps the number of live document objects found at the start of a test, so that a leak shows as
// a difference and objects alive beforehand do not count.
class Documentos : public orv2_testing::EntornoLimpio {
protected:
    // The base fixture goes first, so the count is taken in the environment it has set up.
    void SetUp() override
    {
        EntornoLimpio::SetUp();
        vivos_ = docuobj_num_vivos();
    }
    // Both counts are unsigned; the casts keep the subtraction signed, so one object destroyed too
    // many gives -1 and not a huge positive number.
    long nuevos_vivos() const { return static_cast<long>(docuobj_num_vivos()) - static_cast<long>(vivos_); }

private:
    ULONG vivos_ = 0;
};

std::string describe(const Documento_t *documento)
{
    return toma(docuobj_describe(documento));
}

// A document with one of each kind of object.
Documento_t *documento_completo()
{
    // The plain char creator takes Windows-1252 bytes, while the functions ending in _u take
    // UTF-16 literals; the fixture document uses both kinds on purpose.
    Documento_t *d = docuobj_creaDocumento(orv2_testing::cp1252("Título").c_str());
    // Passed by address because the document takes the font over and clears the caller's pointer,
    // which must not be used or freed afterwards.
    TipoLetra_t *letra = tipoletr_crea_paneles(8, 0);
    docuobj_anadeObjetoTipoLetra(d, &letra);
    EXPECT_EQ(letra, nullptr);
    listdocu_append_titulo_con_recuadro_gris_claro_u(u"Incidencias", 1, 3, 5, d, 0);
    // Receives the paragraph created inside d. The half line break is added to it and not to d,
    // which is why it is indented one level deeper in the text form.
    Documento_t *parrafo = nullptr;
    listdocu_append_parrafo_u(u"Introducción", d, &parrafo);
    docuobj_medioSaltoDeLinea(parrafo);
    TablaDocumento_t *tabla = nousar_tabla_crea(docuobj_destruye);
    // Column 1 goes in before column 0: the text form lists cells as appended, while the RTF puts
    // "1.-" before "A {1}". The braces are RTF group characters, so they also try the escaping.
    listabla_append_texto_a_tabla_u(tabla, 0, 1, u"A {1}", 3, 5);
    listabla_append_texto_a_tabla_u(tabla, 0, 0, u"1.-", 2, 5);
    listabla_append_texto_a_tabla_u(tabla, 1, 0, u"2.-", 2, 5);
    nousar_tabla_cerrar(tabla);
    Documento_t *objeto_tabla = nullptr;
    docuobj_anadeObjetoTabla(d, &tabla, &objeto_tabla);
    EXPECT_EQ(tabla, nullptr);
    EXPECT_NE(objeto_tabla, nullptr);
    docuobj_saltoDeLinea(d);
    Documento_t *texto = nullptr;
    // The call takes this copy over instead of duplicating it, so it has to be an allocated string
    // and not a literal.
    WCHAR *nombre = widestr_copia(u"b.pdf");
    docuobju_anadeObjetoTextoOriginal(d, &nombre, &texto);
    EXPECT_EQ(nombre, nullptr);
    docuobju_enlaza_externo(texto, u"C:\\a\\b.pdf", 0);
    // The seven numbers appear in the text form in this order, as "apartado 0,1,5,0,0,4,0".
    Estilo_t *estilo = estilo_creaEstiloApartado(0, 1, 5, 0, 0, 4, 0);
    docuobj_setEstiloSimple(texto, &estilo);
    EXPECT_EQ(estilo, nullptr);
    listexto_append_texto_unicode(u"Línea\tcon \"comillas\"", 2, 0, 1, 0, d);
    listexto_append_texto("8 bits", 3, 0, 0, 0, d);
    return d;
}

TEST_F(Documentos, DescribeShowsEveryObjectWithItsNumbersTextStyleAndLink)
{
    // Objects are listed in the order they were added, two spaces per level. Tabs, quotes and
    // backslashes inside texts come out escaped, so a text cannot break the line structure.
    Documento_t *d = documento_completo();
    EXPECT_EQ(describe(d), "documento \"Título\"\n"
                           "  tipo_letra valores 8,0\n"
                           "  recuadro_gris_claro \"Incidencias\" valores 1,3,5,0\n"
                           "  parrafo \"Introducción\"\n"
                           "    medio_salto_de_linea\n"
                           "  tabla cerrada\n"
                           "    celda 0,1 estilo 3 opcion 5\n"
                           "      texto \"A {1}\"\n"
                           "    celda 0,0 estilo 2 opcion 5\n"
                           "      texto \"1.-\"\n"
                           "    celda 1,0 estilo 2 opcion 5\n"
                           "      texto \"2.-\"\n"
                           "  salto_de_linea\n"
                           "  texto \"b.pdf\" estilo apartado 0,1,5,0,0,4,0 enlace \"C:\\\\a\\\\b.pdf\"\n"
                           "  texto_listado \"Línea\\tcon \\\"comillas\\\"\" valores 2,0,1,0\n"
                           "  texto_listado \"8 bits\" valores 3,0,0,0\n");
    docuobj_destruye(&d);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(nuevos_vivos(), 0);
    // A null document gives a null text and one report. It comes last so that the list read next
    // also proves the calls before it reported nothing.
    EXPECT_EQ(docuobj_describe(nullptr), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(documento) != NULL"});
}

// Global because the table's destroyer receives just the cell's address and has no place for a
// counter.
int g_celdas_destruidas = 0;

// Counts and then delegates, so the cells are still released and the live count can return to
// zero.
void destruye_celda_contando(Documento_t **celda)
{
    ++g_celdas_destruidas;
    docuobj_destruye(celda);
}

// Follows ownership through three cases: destroying a contained object, appending to a closed
// table, and destroying the document with everything in it.
TEST_F(Documentos, ContainersOwnWhatIsAppendedAndTablesDestroyTheirCellsWithTheirDestroyer)
{
    Documento_t *d = docuobj_creaDocumento(nullptr);
    Documento_t *texto = nullptr;
    docuobju_anadeObjetoTexto(d, u"t", &texto);
    // An object inside a container is the container's.
    docuobj_destruye(&texto);
    // The refused destruction still clears the caller's pointer, but the object stays: "t" is in
    // the description further down.
    EXPECT_EQ(texto, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(*documento)->padre == NULL"});

    g_celdas_destruidas = 0;
    TablaDocumento_t *tabla = nousar_tabla_crea(destruye_celda_contando);
    listabla_append_texto_a_tabla_u(tabla, 0, 0, u"a", 2, 5);
    // A null text still makes a cell; it is described with no text line below it.
    listabla_append_texto_a_tabla_u(tabla, 0, 1, nullptr, 2, 5);
    nousar_tabla_cerrar(tabla);
    listabla_append_texto_a_tabla_u(tabla, 1, 0, u"tarde", 2, 5);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"!tabla->cerrada"});
    // The late cell is destroyed at once through the table's own destroyer, so the count is 1
    // while the two accepted cells live on.
    EXPECT_EQ(g_celdas_destruidas, 1) << "a cell given to a finished table dies";
    docuobj_anadeObjetoTabla(d, &tabla, nullptr);
    EXPECT_EQ(describe(d), "documento \"\"\n"
                           "  texto \"t\"\n"
                           "  tabla cerrada\n"
                           "    celda 0,0 estilo 2 opcion 5\n"
                           "      texto \"a\"\n"
                           "    celda 0,1 estilo 2 opcion 5\n");
    docuobj_destruye(&d);
    // One rejected cell plus the two accepted ones, which die when the document destroys its
    // table: 1 + 2 = 3.
    EXPECT_EQ(g_celdas_destruidas, 3);
    EXPECT_EQ(nuevos_vivos(), 0);
}

// Callers hand objects over without checking for a container, so a null one must still consume the
// string, the table and the font, or they would leak.
TEST_F(Documentos, WithoutAContainerWhatWasHandedOverDies)
{
    WCHAR *texto = widestr_copia(u"x");
    docuobju_anadeObjetoTextoOriginal(nullptr, &texto, nullptr);
    EXPECT_EQ(texto, nullptr);
    TablaDocumento_t *tabla = nousar_tabla_crea(docuobj_destruye);
    listabla_append_texto_a_tabla_u(tabla, 0, 0, u"a", 2, 5);
    nousar_tabla_cerrar(tabla);
    docuobj_anadeObjetoTabla(nullptr, &tabla, nullptr);
    EXPECT_EQ(tabla, nullptr);
    TipoLetra_t *letra = tipoletr_crea_paneles(8, 0);
    docuobj_anadeObjetoTipoLetra(nullptr, &letra);
    EXPECT_EQ(letra, nullptr);
    docuobj_saltoDeLinea(nullptr);
    listdocu_append_parrafo_u(u"p", nullptr, nullptr);
    // One report for each of the five calls with a null container: text, table, font, line break
    // and paragraph.
    EXPECT_EQ(toma_informes().size(), 5u);
    EXPECT_EQ(nuevos_vivos(), 0);
}

// The RTF for the screen, read back by the toolkit's reader, shows the document's texts: a
// paragraph per object, table cells separated by tabs, the box's title in bold, the font's size,
// the listing's kind as the paragraph's style and its alignment.
TEST_F(Documentos, ItsRtfForTheScreenReadsBackAsItsTexts)
{
    Documento_t *d = documento_completo();
    Dialogo_t *ficticio = dialogo_creaDialogoFicticioPrincipal();
    ArrCadena *lineas = docurtf_genera_rtf_para_pantalla(ficticio, d, 0);
    // The dialog and the document go before the lines are read, so the generated RTF must not
    // depend on either of them.
    dialogo_destruye(&ficticio);
    docuobj_destruye(&d);
    ASSERT_NE(lineas, nullptr);
    EXPECT_STREQ(arr_GetCADENA(lineas, 0), "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
    RTF_t *rtf = rtf_crea_de_documento(lineas);
    arr_DestruyeCADENA(&lineas);
    // The reader component takes the RTF over and clears the pointer; destroying the component at
    // the end is the only release left to do.
    RTFText_t *texto = rtftext_creaStaticMultilinea("cadenas", 70, &rtf);
    EXPECT_EQ(rtf, nullptr);
    Componente_t *comp = rtftext_getComp(texto);
    // The document's own title is not part of the text. Row 0 has two cells and so one tab; row 1
    // has one cell and none. The blank line after the table is the line break object.
    EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(comp)),
              "Incidencias\nIntroducción\n\n1.-\tA {1}\n2.-\n\nb.pdf\nLínea\tcon \"comillas\"\n8 bits\n");
    comp_destruye(&comp);
}

}  // namespace
