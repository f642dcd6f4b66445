// The 3D-view help document: its whole structure against a dump written from the building
// order, the language of the call, the inline icons' sizes and the images it holds.
#include <orvanes2/ayuda3d.h>
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>
#include <plataforma/docuobj.h>
#include <plataforma/imagen.h>
#include <plataforma/mensajes.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using Ayuda3d = orv2_testing::EntornoLimpio;

std::string describe(const struct Documento_t *documento)
{
    return orv2_testing::toma(docuobj_describe(documento));
}

// A file that cannot be opened gives an empty string rather than an error, so a caller should
// check for that before comparing.
std::string lee(const std::string &fichero)
{
    std::ifstream entrada(std::string(ORV2_PRUEBAS_DIALOGOS) + "/ayuda3d/" + fichero);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

TEST_F(Ayuda3d, TheSpanishDocumentIsTheDumpWrittenFromTheBuildingOrder)
{
    // The live counts are global, so the test notes them first and compares differences. Images or
    // documents that were already alive then do not matter.
    size_t imagenes = imagen_num_vivas();
    ULONG documentos = docuobj_num_vivos();
    struct Documento_t *documento = ayuda3d_documento_vista_3D();
    std::string esperado = lee("vista_3d_es.txt");
    // Stops the test here if the dump is missing, instead of reporting the whole document as a
    // difference.
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(describe(documento), esperado);
    EXPECT_EQ(imagen_num_vivas(), imagenes + 35) << "every placement loaded its image, which the document holds";
    // Only one more document may be alive: a text cell left as a document of its own would raise
    // the count further.
    EXPECT_EQ(docuobj_num_vivos(), documentos + 1) << "the text cells belong to the document";
    docuobj_destruye(&documento);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
    EXPECT_EQ(docuobj_num_vivos(), documentos);
}

TEST_F(Ayuda3d, EveryCallMakesANewDocumentInTheLanguageOfTheCall)
{
    // Both documents are alive at once, so different addresses prove two separate objects; equal
    // descriptions show that the second call repeats the first.
    struct Documento_t *primero = ayuda3d_documento_vista_3D();
    struct Documento_t *segundo = ayuda3d_documento_vista_3D();
    EXPECT_NE(primero, segundo);
    EXPECT_EQ(describe(primero), describe(segundo));

    // The language changes while the two Spanish documents are still alive, which lets the last
    // check tell whether their texts were fixed when they were made.
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    struct Documento_t *ingles = ayuda3d_documento_vista_3D();
    std::string texto = describe(ingles);
    // rfind with position 0 can only match at the very start, so this tests a prefix: the title
    // and the first paragraph must open the dump.
    EXPECT_EQ(texto.rfind("documento \"\"\n  titulo \"3D View\"\n  parrafo \"This view can be seen in two different "
                          "ways:\"",
                          0),
              0u)
        << texto;
    // The line breaks at both ends of the pattern pin the entire line, so extra text or other
    // values would not match.
    EXPECT_NE(texto.find("\n  titulo_apartado \"1.) PERSPECTIVE PROJECTION\" valores 1,0,0\n"), std::string::npos);
    EXPECT_NE(texto.find("\n  titulo_apartado \"2.) ISOMETRIC PROJECTION (PARALLEL)\" valores 1,0,0\n"),
              std::string::npos);
    EXPECT_EQ(describe(primero), lee("vista_3d_es.txt")) << "a document made before keeps its language";
    docuobj_destruye(&primero);
    docuobj_destruye(&segundo);
    docuobj_destruye(&ingles);
}

}  // namespace
