/*
 * Covers parameter blocks whose fields are packed by width, allocations that are counted and
 * released by size, the hand-over of owned pointers, and the log of broken checks. Tests of
 * allocations note the live count first and compare against it, so blocks alive beforehand don't
 * matter. The two AsercionTest cases run without the fixture, so they clear the log and switch
 * printing off and on themselves.
 */
#include <plataforma/asercion.h>
#include <plataforma/memoria.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <cstring>

namespace {

using MemoriaTest = orv2_testing::EntornoLimpio;

TEST_F(MemoriaTest, FieldsAreLaidEndToEndAndReadBackAtMisalignedOffsets)
{
    // Only its address matters, as a pointer value to store and read back.
    int objetivo = 0;
    // 2 + 8 + 4 + 2 + 8: every 8- and 4-byte field after the first sits off its alignment.
    vemospy_bloque_t *bloque = vemospy_parametro(5, 2, CIERTO, 8, &objetivo, 4, 0xA1B2C3D4u,
                                                 2, static_cast<uint16_t>(0xBEEF), 8, 0);
    // The first argument above is the number of fields, then come pairs of width and value. Each
    // offset is the sum of the widths before it: 0, 2, 10, 14 and 16, with no padding in between.
    ASSERT_EQ(vemospy_tamanyo_bloque(bloque), 24u);
    EXPECT_EQ(vemospy_lee_vobool(bloque, 0), 1);
    EXPECT_EQ(vemospy_lee_puntero(bloque, 2), &objetivo);
    EXPECT_EQ(vemospy_lee_u32(bloque, 10), 0xA1B2C3D4u);
    EXPECT_EQ(vemospy_lee_u16(bloque, 14), 0xBEEFu);
    EXPECT_EQ(vemospy_lee_u64(bloque, 16), 0u);

    // The last field was made as an 8-byte zero. Fields carry no type, so the same bytes can take
    // a pointer.
    vemospy_escribe_puntero(bloque, 16, &objetivo);
    EXPECT_EQ(vemospy_lee_puntero(bloque, 16), &objetivo);
    vemospy_destruye_bloque(&bloque);
    EXPECT_EQ(bloque, nullptr);
}

TEST_F(MemoriaTest, FieldOutsideTheBlockIsReportedAndReadsZero)
{
    // The block has 4 bytes. Reading 8 at offset 0 runs past the end, and so does reading 4 at
    // offset 1, which would end at 5.
    vemospy_bloque_t *bloque = vemospy_parametro(1, 4, 7u);
    EXPECT_EQ(vemospy_lee_u64(bloque, 0), 0u);
    EXPECT_EQ(vemospy_lee_u32(bloque, 1), 0u);
    // Refused as a whole: had the half that fits been written, the 7 would be gone.
    vemospy_escribe_u64(bloque, 0, 99);
    EXPECT_EQ(vemospy_lee_u32(bloque, 0), 7u);
    EXPECT_EQ(toma_informes().size(), 3u);
    vemospy_destruye_bloque(&bloque);
}

TEST_F(MemoriaTest, WrongWidthIsReported)
{
    // A width of 3 is not accepted and its field takes no room, but the resulting block must still
    // be destroyed.
    vemospy_bloque_t *bloque = vemospy_parametro(1, 3, 7);
    EXPECT_EQ(vemospy_tamanyo_bloque(bloque), 0u);
    EXPECT_EQ(toma_informes().size(), 1u);
    vemospy_destruye_bloque(&bloque);
}

TEST_F(MemoriaTest, SizedReleaseClearsThePointerAndChecksTheSize)
{
    size_t vivos = vemospy_num_bloques_vivos();
    void *a = vemospy_nousar_malloc(24, "test", __LINE__);
    void *b = vemospy_nousar_calloc(3, 8, "test", __LINE__);
    EXPECT_EQ(vemospy_num_bloques_vivos(), vivos + 2);
    EXPECT_EQ(std::memcmp(b, "\0\0\0\0\0\0\0\0", 8), 0);
    vemospy_nousar_free_pp(&a, 24);
    EXPECT_EQ(a, nullptr);
    // This block holds 3 x 8 = 24 bytes, so 16 is the wrong size. That is reported, yet the block
    // is released and the pointer cleared all the same, as the final count confirms.
    vemospy_nousar_free_pp(&b, 16);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"cabecera->tamanyo == tamanyo"});
    vemospy_nousar_free_pp(&a, 24);  // null is tolerated
    EXPECT_EQ(vemospy_num_bloques_vivos(), vivos);
}

TEST_F(MemoriaTest, ASecondReleaseThroughACopyIsReportedAndFreesNothing)
{
    size_t vivos = vemospy_num_bloques_vivos();
    void *bloque = vemospy_nousar_malloc(16, "test", __LINE__);
    // The first release clears only the pointer it is given, so this copy keeps the old address
    // and the second release has to recognise it as no longer live.
    void *copia = bloque;
    vemospy_nousar_free_pp(&bloque, 16);
    vemospy_nousar_free_pp(&copia, 16);
    EXPECT_EQ(toma_informes().size(), 1u);
    EXPECT_EQ(vemospy_num_bloques_vivos(), vivos);
}

// The record of live blocks grows, forgets freed ones and still tells each block apart when
// many live and many were freed, in any order.
TEST_F(MemoriaTest, ManyBlocksAreToldApartAcrossGrowthAndReuse)
{
    size_t vivos = vemospy_num_bloques_vivos();
    std::vector<void *> bloques;
    // Sizes run from 16 to 64 in steps of 8. The releases below must use the same formula, since a
    // different size would be reported.
    for (int i = 0; i < 20000; ++i)
        bloques.push_back(vemospy_nousar_malloc(static_cast<size_t>(16 + i % 7 * 8), "test", __LINE__));
    EXPECT_EQ(vemospy_num_bloques_vivos(), vivos + 20000);
    // Keeps the addresses of the freed blocks, because each release nulls the entry in bloques.
    std::vector<void *> liberados;
    // Frees every second block, so the record has to drop entries scattered among those that stay.
    for (int i = 0; i < 20000; i += 2) {
        liberados.push_back(bloques[static_cast<size_t>(i)]);
        vemospy_nousar_free_pp(&bloques[static_cast<size_t>(i)], static_cast<size_t>(16 + i % 7 * 8));
    }
    EXPECT_EQ(vemospy_num_bloques_vivos(), vivos + 10000);
    // Freed ones are not live any more, whatever lives now at their side.
    for (int i = 0; i < 50; ++i)
        vemospy_nousar_free_pp(&liberados[static_cast<size_t>(i)], 16);
    // One report for each stale address. Most of these blocks were larger than the 16 passed, but
    // the size adds no report once the block is not live.
    EXPECT_EQ(toma_informes().size(), 50u);
    for (int i = 1; i < 20000; i += 2)
        vemospy_nousar_free_pp(&bloques[static_cast<size_t>(i)], static_cast<size_t>(16 + i % 7 * 8));
    EXPECT_EQ(vemospy_num_bloques_vivos(), vivos);
    // The fifty reports were taken above, so an empty log means that all the odd blocks were still
    // found with their right sizes.
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(MemoriaTest, ASizeTooLargeToHoldWithItsHeaderIsReportedAndGivesNothing)
{
    size_t vivos = vemospy_num_bloques_vivos();
    // Adding a header to this size would wrap around to a small number, and the caller would get a
    // block far shorter than it asked for.
    EXPECT_EQ(vemospy_nousar_malloc(SIZE_MAX, "test", __LINE__), nullptr);
    // Here the product fits in size_t and only the header pushes it over, so checking the
    // multiplication alone would not be enough.
    EXPECT_EQ(vemospy_nousar_calloc(1, SIZE_MAX - 8, "test", __LINE__), nullptr);
    EXPECT_EQ(toma_informes().size(), 2u);
    EXPECT_EQ(vemospy_num_bloques_vivos(), vivos);

    vemospy_bloque_t *bloque = vemospy_bloque_vacio(SIZE_MAX - 8);
    // The failed request leaves a size of 0 and not the size asked for, so later reads can't trust
    // a length that was never allocated.
    EXPECT_EQ(vemospy_tamanyo_bloque(bloque), 0u);
    EXPECT_EQ(toma_informes().size(), 1u);
    vemospy_destruye_bloque(&bloque);
}

TEST_F(MemoriaTest, TakingOverClearsTheOwnersPointer)
{
    // A local variable will do: the calls pass the pointer on and never free what it points to.
    int dato = 5;
    int *propio = &dato;
    EXPECT_EQ(vemospy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(&propio)), &dato);
    EXPECT_EQ(propio, nullptr);
    // The pointer was emptied by the first hand-over. This variant reports a null owner, while the
    // plain one below reports a null address; together they make the two reports.
    EXPECT_EQ(vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(&propio)), nullptr);
    EXPECT_EQ(vemospy_nousar_asigna_doble_puntero(nullptr), nullptr);
    EXPECT_EQ(toma_informes().size(), 2u);
}

TEST(AsercionTest, ReportsAreRecordedInOrderWithTheirSourceAndLine)
{
    // The log is shared by the whole program, so earlier entries would shift the indexes used
    // below.
    error_interno_limpia_registro();
    error_interno_set_imprime(FALSO);
    error_interno("(elemento) != NULL", "pntabla (ORVANES2.DLL)", 120, 0);
    error_interno_default_error("pnlista (ORVANES2.DLL)", 44);
    // Printing is restored before the first ASSERT, which leaves the test on failure and would
    // otherwise keep later tests silent.
    error_interno_set_imprime(CIERTO);
    ASSERT_EQ(error_interno_num_informes(), 2u);
    EXPECT_STREQ(error_interno_condicion(0), "(elemento) != NULL");
    EXPECT_STREQ(error_interno_origen(0), "pntabla (ORVANES2.DLL)");
    EXPECT_EQ(error_interno_linea(0), 120);
    // This report was made without a condition, so only its source and line are checked.
    EXPECT_STREQ(error_interno_origen(1), "pnlista (ORVANES2.DLL)");
    EXPECT_EQ(error_interno_linea(1), 44);
    // With two reports the valid indexes are 0 and 1; asking past them answers null.
    EXPECT_EQ(error_interno_condicion(2), nullptr);
    error_interno_limpia_registro();
    EXPECT_EQ(error_interno_num_informes(), 0u);
}

TEST(AsercionTest, ACheckAnswersWhetherItHeldAndReportsOnlyABrokenOneUnderTheCallersTagAndLine)
{
    error_interno_limpia_registro();
    error_interno_set_imprime(FALSO);
    EXPECT_TRUE(error_interno_comprueba(true, "(lista) != NULL", "pnlista (ORVANES2.DLL)", 30));
    // A check that holds leaves no trace, so the entry at index 0 further down can only come from
    // the second call.
    EXPECT_EQ(error_interno_num_informes(), 0u);
    EXPECT_FALSE(error_interno_comprueba(false, "(lista) != NULL", "pnselele (ORVANES2.DLL)", 31));
    error_interno_set_imprime(CIERTO);
    ASSERT_EQ(error_interno_num_informes(), 1u);
    EXPECT_STREQ(error_interno_condicion(0), "(lista) != NULL");
    // Both calls give the same condition text, so source and line are what tell which caller
    // failed.
    EXPECT_STREQ(error_interno_origen(0), "pnselele (ORVANES2.DLL)");
    EXPECT_EQ(error_interno_linea(0), 31);
    error_interno_limpia_registro();
}

}  // namespace
