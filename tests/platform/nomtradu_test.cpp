/*
 * Fixes the byte layout of a translation record, checks that reading it and writing it again gives
 * the same bytes, and checks that incomplete records read as null. All streams are in memory and
 * begin with the same eight bytes.
 */
#include <plataforma/arrays.h>
#include <plataforma/nomtradu.h>
#include <plataforma/vemosave.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <string>
#include <vector>

namespace {

using NomtraduTest = orv2_testing::EntornoLimpio;

std::vector<unsigned char> bytes_de(const vemosave_t *fichero)
{
    size_t num = 0;
    const unsigned char *datos = vemosave_bytes(fichero, &num);
    return {datos, datos + num};
}

TEST_F(NomtraduTest, ARecordIsItsNameAndItsTranslations)
{
    ArrCadena *traducciones = arr_CreaCADENA(0);
    arr_AppendCADENA(traducciones, "ancho");
    arr_AppendCADENA(traducciones, "width");
    struct nomtradu_t *registro = nomtradu_crea("b", traducciones);
    // Destroyed before the record is written, so the record cannot rely on the caller's array.
    arr_DestruyeCADENA(&traducciones);
    vemosave_t *fichero = vemosave_crea_memoria();
    nomtradu_graba(registro, fichero);
    const std::vector<unsigned char> escrito = bytes_de(fichero);
    // After the first eight bytes come the name's length and text, the number of translations, 2,
    // and each translation with its own length, 5. Numbers take four bytes, lowest first.
    EXPECT_EQ(escrito, (std::vector<unsigned char>{'V', 'O', 'S', 'V', 1, 0, 0, 0, 1, 0, 0, 0, 'b', 2, 0, 0, 0, 5, 0,
                                                   0, 0, 'a', 'n', 'c', 'h', 'o', 5, 0, 0, 0, 'w', 'i', 'd', 't', 'h'}));
    // Reading starts at the current position, which writing left at the end.
    vemosave_rebobina(fichero);
    struct nomtradu_t *leido = nomtradu_lee(fichero);
    EXPECT_STREQ(nomtradu_nombre_variable(leido), "b");
    vemosave_t *copia = vemosave_crea_memoria();
    nomtradu_graba(leido, copia);
    EXPECT_EQ(bytes_de(copia), escrito);
    nomtradu_destruye(&leido);
    nomtradu_destruye(&registro);
    EXPECT_EQ(leido, nullptr);
    vemosave_cierra(&fichero);
    vemosave_cierra(&copia);
}

TEST_F(NomtraduTest, ARecordWithoutNameOrCutShortReadsAsNull)
{
    // The first stream has 0xFFFFFFFF as its name length, no translations and a spare 7; the
    // second announces one translation and ends there.
    const std::vector<std::vector<unsigned char>> flujos = {
        {'V', 'O', 'S', 'V', 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 7},
        {'V', 'O', 'S', 'V', 1, 0, 0, 0, 1, 0, 0, 0, 'b', 1, 0, 0, 0},
    };
    for (const auto &flujo : flujos) {
        vemosave_t *fichero = vemosave_abre_memoria(flujo.data(), flujo.size());
        EXPECT_EQ(nomtradu_lee(fichero), nullptr);
        vemosave_cierra(&fichero);
    }
    // The record without a name is read whole: the next value follows it.
    vemosave_t *fichero = vemosave_abre_memoria(flujos[0].data(), flujos[0].size());
    nomtradu_lee(fichero);
    EXPECT_EQ(vemosave_lee_uchar(fichero), 7);
    vemosave_cierra(&fichero);
}

}  // namespace
