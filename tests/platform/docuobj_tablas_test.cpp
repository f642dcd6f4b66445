#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>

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
    nousar_tabla_anade_celda(tabla, docuobj_creaCelda("a"), 1, 2, 5, 0);
    nousar_tabla_cerrar(tabla);
    // Given to a closed table, a cell is reported and destroyed.
    nousar_tabla_anade_celda(tabla, docuobj_creaCelda("b"), 0, 0, 4, 0);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"!tabla->cerrada"}));
    docuobj_saltoDeLinea(documento);
    struct Documento_t *objeto = nullptr;
    docuobj_anadeObjetoTabla(documento, &tabla, &objeto);
    EXPECT_EQ(tabla, nullptr);
    EXPECT_NE(objeto, nullptr);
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
    nousar_tabla_anade_celda(suelta, docuobj_creaCelda("c"), 0, 0, 4, 0);
    docuobj_anadeObjetoTabla(nullptr, &suelta, nullptr);
    EXPECT_EQ(suelta, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(documento) != NULL"}));
    EXPECT_EQ(docuobj_num_vivos(), vivos);
}

}  // namespace
