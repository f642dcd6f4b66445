// The listing's figures, images beside cells and pairs of figures: what they hold, and that
// what they are handed dies with the document or at once when it cannot be placed.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/docuobj.h>
#include <plataforma/imagen.h>
#include <plataforma/listdocu.h>

#include <gtest/gtest.h>

namespace {

using ListadoFiguras = orv2_testing::EntornoLimpio;

// Makes a new image on each call, owned by the caller until its address is passed to one of the
// append functions.
struct Imagen_t *imagen()
{
    return imagen_creaPredefinida(1, 10, 10);
}

TEST_F(ListadoFiguras, WhatIsPlacedDiesWithTheDocument)
{
    // Both counts are taken before anything is made, so the checks hold whatever was already
    // alive.
    size_t imagenes = imagen_num_vivas();
    ULONG vivos = docuobj_num_vivos();
    struct Documento_t *documento = listdocu_crea_documento_con_titulo_u(u"Título");
    struct Imagen_t *a = imagen();
    struct Imagen_t *b = imagen();
    struct Imagen_t *c = imagen();
    // An empty text adds no child: the description below shows only the appended "Pie" under this
    // cell, while the cell made from "Otro" has a text of its own.
    struct Documento_t *celda = docuobju_creaCelda(u"");
    listdocu_append_texto_u(u"Pie", 2, 0, 0, celda);
    // The image goes by address, so the call can null the caller's pointer. The cell goes by
    // value: celda still points to it, but the document owns it from here on.
    listdocu_append_imagen_izq_celda_der(&a, 1.5, 0.45, celda, 3, 0, VO_ULONG_NINGUNO, documento);
    // The first figure has no cell and so no text below it. Width, height and the number after
    // each cell end up in that figure's values, 1,2,0 and 3,4,1, while the arguments on either
    // side of documento become the pair's own 1,0.
    listdocu_append_dos_imagenes_cada_una_con_un_texto_debajo_opcional(&b, 1, 2, nullptr, 0, &c, 3, 4,
                                                                       docuobju_creaCelda(u"Otro"), 1, 1, documento, 0);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    // Only the document adds to the count although its tree has many nodes, so a node that has a
    // parent is not counted.
    EXPECT_EQ(docuobj_num_vivos(), vivos + 1) << "the cells are the document's now";
    EXPECT_EQ(imagen_num_vivas(), imagenes + 3);
    // The description fixes nesting, order and values at once. VO_ULONG_NINGUNO shows up as
    // 4294967295.
    EXPECT_EQ(orv2_testing::toma(docuobj_describe(documento)),
              "documento \"\"\n"
              "  titulo \"Título\"\n"
              "  imagen_y_celda \"\" valores 1.5,0.45,3,0,4294967295\n"
              "    celda\n"
              "      texto_listado \"Pie\" valores 2,0,0\n"
              "  dos_imagenes valores 1,0\n"
              "    figura \"\" valores 1,2,0\n"
              "    figura \"\" valores 3,4,1\n"
              "      celda\n"
              "        texto \"Otro\"\n");
    // One call must release the whole tree along with the three images it took.
    docuobj_destruye(&documento);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
    EXPECT_EQ(docuobj_num_vivos(), vivos);
}

TEST_F(ListadoFiguras, WhatCannotBePlacedIsReportedAndDies)
{
    size_t imagenes = imagen_num_vivas();
    ULONG vivos = docuobj_num_vivos();
    struct Imagen_t *a = imagen();
    listdocu_append_imagen(&a, 1, 1, 1, nullptr);
    struct Imagen_t *b = imagen();
    listdocu_append_imagen_izq_celda_der(&b, 1, 1, nullptr, 3, 0, 0, nullptr);
    struct Imagen_t *c = imagen();
    // The cell "x" is handed over as well, so it has to die with the image; the count of objects
    // below covers it.
    listdocu_append_dos_imagenes_cada_una_con_un_texto_debajo_opcional(&c, 1, 1, docuobju_creaCelda(u"x"), 0, nullptr,
                                                                       1, 1, nullptr, 0, 1, nullptr, 0);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
    EXPECT_EQ(docuobj_num_vivos(), vivos);
    // Three calls give five reports, because a call goes on checking after its first broken
    // condition: the second lacks cell and container, the third its second image and container.
    EXPECT_EQ(toma_informes(),
              (std::vector<std::string>{"(contenedor) != NULL", "(celda) != NULL", "(contenedor) != NULL",
                                        "imagen != NULL && *imagen != NULL", "(contenedor) != NULL"}));

    // A cell inside another container stays there.
    struct Documento_t *documento = listdocu_crea_documento_con_titulo_u(u"");
    // Receives the new paragraph, which is already a child of the document and therefore can't be
    // placed a second time.
    struct Documento_t *parrafo = nullptr;
    listdocu_append_parrafo_u(u"p", documento, &parrafo);
    struct Imagen_t *d = imagen();
    listdocu_append_imagen_izq_celda_der(&d, 1, 1, parrafo, 3, 0, 0, documento);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"vivo->padre == NULL"});
    // Releases the paragraph with its document. The count after it also shows that image d did not
    // outlive the refused call and the document.
    docuobj_destruye(&documento);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
}

}  // namespace
