/*
 * Checks a binary stream that writes and reads bytes, texts and arrays, in memory or in a file.
 * The helpers turn hexadecimal text into bytes and put the header before a body, so tests can
 * compare the exact layout or feed in damaged input. Values carry no type mark, so they have to be
 * read in the order they were written. The first fault stays with the stream: later reads give 0
 * or null, and closing answers FALSO. Several tests therefore check the error state as well as the
 * value, since a null can also be properly stored data.
 */
#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/vemosave.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using VemosaveTest = orv2_testing::EntornoLimpio;
using Bytes = std::vector<unsigned char>;

// "56 4F 53 56" as bytes.
Bytes hex(const std::string &texto)
{
    // Splits at white space, so the pieces of a long literal need a blank between them. An empty
    // text gives no bytes.
    Bytes bytes;
    std::istringstream entrada(texto);
    std::string par;
    while (entrada >> par)
        bytes.push_back(static_cast<unsigned char>(std::stoul(par, nullptr, 16)));
    return bytes;
}

// Four fixed bytes and then the format version, 1, with its lowest byte first. These 8 bytes are
// why the first value of a stream sits at offset 8.
Bytes cabecera()
{
    return hex("56 4F 53 56 01 00 00 00");
}

Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Copies the bytes, header included, so the result does not depend on what happens to the stream
// later.
Bytes bytes_de(const vemosave_t *fichero)
{
    size_t num = 0;
    const unsigned char *datos = vemosave_bytes(fichero, &num);
    return Bytes(datos, datos + num);
}

// A stream over the header and `cuerpo`.
vemosave_t *lector(const Bytes &cuerpo)
{
    Bytes todo = cabecera() + cuerpo;
    return vemosave_abre_memoria(todo.data(), todo.size());
}

ArrDouble *dobles(std::initializer_list<double> valores)
{
    ArrDouble *array = arr_CreaDouble(0);
    for (double valor : valores)
        arr_AppendDouble(array, valor);
    return array;
}

// Takes over the text: copies it, destroys it and answers the copy. Null becomes "(null)",
// distinct from an empty text.
std::string toma_texto(char *texto)
{
    std::string copia = texto != nullptr ? texto : "(null)";
    vemostr_destruye(&texto);
    return copia;
}

TEST_F(VemosaveTest, EveryValueHasItsFixedBytes)
{
    vemosave_t *fichero = vemosave_crea_memoria();
    EXPECT_EQ(bytes_de(fichero), cabecera());
    vemosave_graba_uchar(0xAB, fichero);
    vemosave_graba_cadena("xy", fichero);
    vemosave_graba_cadena("", fichero);
    vemosave_graba_cadena(nullptr, fichero);
    ArrDouble *valores = dobles({1.0, -0.0});
    vemosave_graba_arr_double(valores, fichero);
    vemosave_graba_arr_double(nullptr, fichero);
    ArrCadena *cadenas = arr_CreaCADENA(0);
    arr_AppendCADENA(cadenas, "a");
    arr_AppendCADENA(cadenas, nullptr);
    vemosave_graba_arr_cadenas(cadenas, fichero);
    vemosave_graba_arr_cadenas(nullptr, fichero);
    // Lengths and counts take four bytes, lowest first: "xy" is 02 00 00 00 and its two bytes,
    // with no terminator. An empty text has length 0, while a null text or array is FF FF FF FF. A
    // double takes eight bytes: 1.0 ends in F0 3F, and -0.0 differs from 0.0 only in its final 80.
    EXPECT_EQ(bytes_de(fichero), cabecera() + hex("AB"
                                                  " 02 00 00 00 78 79"
                                                  " 00 00 00 00"
                                                  " FF FF FF FF"
                                                  " 02 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 80"
                                                  " FF FF FF FF"
                                                  " 02 00 00 00 01 00 00 00 61 FF FF FF FF"
                                                  " FF FF FF FF"));

    // Goes back to the first value after the header and turns the stream just written into one to
    // read.
    vemosave_rebobina(fichero);
    EXPECT_EQ(vemosave_lee_uchar(fichero), 0xAB);
    EXPECT_EQ(toma_texto(vemosave_lee_cadena(fichero)), "xy");
    EXPECT_EQ(toma_texto(vemosave_lee_cadena(fichero)), "");
    EXPECT_EQ(vemosave_lee_cadena(fichero), nullptr);
    ArrDouble *leidos = vemosave_lee_arr_double(fichero);
    ASSERT_EQ(arr_NumElemsDouble(leidos), 2u);
    // -0.0 == 0.0 is true, so only the sign bit shows that the zero kept its sign.
    EXPECT_TRUE(std::signbit(arr_GetDouble(leidos, 1)));
    EXPECT_EQ(vemosave_lee_arr_double(fichero), nullptr);
    ArrCadena *textos = vemosave_lee_arr_cadenas(fichero);
    EXPECT_EQ(arr_SonIgualesExactamenteCADENA(textos, cadenas), CIERTO);
    EXPECT_EQ(vemosave_lee_arr_cadenas(fichero), nullptr);
    // The nulls read above were stored as nulls; this check tells them apart from a failed read.
    EXPECT_EQ(vemosave_hay_error(fichero), FALSO);
    EXPECT_EQ(vemosave_cierra(&fichero), CIERTO);
    EXPECT_EQ(fichero, nullptr);
    arr_DestruyeDouble(&valores);
    arr_DestruyeDouble(&leidos);
    arr_DestruyeCADENA(&cadenas);
    arr_DestruyeCADENA(&textos);
}

TEST_F(VemosaveTest, DoublesKeepTheirBitPatterns)
{
    const double valores[] = {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::denorm_min(), -0.0, 1e300};
    // Kept as an integer and turned into a double by its bits alone, since arithmetic on a
    // signalling NaN may change it.
    const uint64_t nan_propio = 0x7FF4000000000ABCull;  // a signalling NaN with a payload
    ArrDouble *array = arr_CreaDouble(0);
    for (double valor : valores)
        arr_AppendDouble(array, valor);
    arr_AppendDouble(array, std::bit_cast<double>(nan_propio));
    vemosave_t *fichero = vemosave_crea_memoria();
    vemosave_graba_arr_double(array, fichero);
    vemosave_rebobina(fichero);
    ArrDouble *leido = vemosave_lee_arr_double(fichero);
    ASSERT_EQ(arr_NumElemsDouble(leido), arr_NumElemsDouble(array));
    // Compares bits, not values: a NaN is unequal even to itself, and the two zeros compare equal.
    for (ULONG i = 0; i < arr_NumElemsDouble(array); ++i)
        EXPECT_EQ(std::bit_cast<uint64_t>(arr_GetDouble(leido, i)), std::bit_cast<uint64_t>(arr_GetDouble(array, i)))
            << i;
    vemosave_cierra(&fichero);
    arr_DestruyeDouble(&array);
    arr_DestruyeDouble(&leido);
}

struct Pieza {
    unsigned char valor;
};

void graba_pieza(const Pieza *pieza, vemosave_t *fichero)
{
    vemosave_graba_uchar(pieza != nullptr ? pieza->valor : 0, fichero);
}

Pieza *lee_pieza(vemosave_t *fichero)
{
    // A stored 0 and a failed read both answer 0, so the error state decides between a piece and
    // null. The caller owns the new piece.
    unsigned char valor = vemosave_lee_uchar(fichero);
    return vemosave_hay_error(fichero) ? nullptr : new Pieza{valor};
}

// An element read from a text: its first byte.
Pieza *lee_pieza_de_texto(vemosave_t *fichero)
{
    char *texto = vemosave_lee_cadena(fichero);
    // An empty text gives a piece with value 0, its terminator; a null text gives no piece. The
    // text is destroyed only after its first byte has been taken.
    Pieza *pieza = texto != nullptr ? new Pieza{static_cast<unsigned char>(texto[0])} : nullptr;
    vemostr_destruye(&texto);
    return pieza;
}

void destruye_pieza(Pieza **pieza)
{
    delete *pieza;
    *pieza = nullptr;
}

TEST_F(VemosaveTest, PointerArraysGoElementByElementThroughTheGivenFunctions)
{
    ArrPuntero *piezas = arr_CreaPunteroConTipo(0, Pieza);
    // These two live on the stack, so `piezas` is released without destroying its elements. The
    // pieces read back come from `new` and need `destruye_pieza`.
    Pieza a{7}, b{9};
    arr_AppendPunteroConTipo(piezas, &a, Pieza);
    arr_AppendPunteroConTipo(piezas, &b, Pieza);
    vemosave_t *fichero = vemosave_crea_memoria();
    vemosave_graba_arr_punteros(piezas, fichero, graba_pieza);
    vemosave_graba_arr_punteros(nullptr, fichero, graba_pieza);
    // The count comes first, then whatever the element function writes, with nothing in between:
    // 02 00 00 00, 07, 09. The null array is again FF FF FF FF.
    EXPECT_EQ(bytes_de(fichero), cabecera() + hex("02 00 00 00 07 09 FF FF FF FF"));

    vemosave_rebobina(fichero);
    ArrPuntero *leidas = vemosave_lee_arr_punteros(fichero, lee_pieza);
    // Untyped: any element type is accepted.
    ASSERT_EQ(arr_NumElemsPunteroConTipo(leidas, Pieza), 2u);
    EXPECT_EQ(arr_GetPunteroConTipo(leidas, 1, Pieza)->valor, 9);
    EXPECT_EQ(vemosave_lee_arr_punteros(fichero, lee_pieza), nullptr);
    EXPECT_EQ(vemosave_hay_error(fichero), FALSO);
    arr_DestruyeEstructurasConTipo(&leidas, destruye_pieza, Pieza);
    arr_DestruyePunteroConTipo(&piezas, Pieza);

    // A fault among the elements answers those read so far, for the caller to destroy.
    vemosave_t *corto = lector(hex("03 00 00 00 01 00 00 00 61 01 00 00 00 62 05 00 00 00 63"));
    // The count promises three texts: "a" and "b" are whole, but the third claims 5 bytes with one
    // left. The array comes back with the first two pieces and the stream holds the fault, so a
    // result that is not null does not prove a full read.
    ArrPuntero *parte = vemosave_lee_arr_punteros(corto, lee_pieza_de_texto);
    EXPECT_EQ(vemosave_tipo_error(corto), VEMOSAVE_ERROR_FIN_DE_DATOS);
    ASSERT_NE(parte, nullptr);
    EXPECT_EQ(arr_GetPunteroConTipo(parte, 1, Pieza)->valor, 'b');
    arr_DestruyeEstructurasConTipo(&parte, destruye_pieza, Pieza);
    vemosave_cierra(&corto);
    vemosave_cierra(&fichero);
}

enum class Lectura { uchar, cadena, arr_double, arr_cadenas, arr_punteros };

// Reads one value of the kind; answers whether something (not 0, not null) came back.
bool lee(vemosave_t *fichero, Lectura lectura)
{
    // Each branch destroys what it read, so the caller only learns whether something came back. An
    // empty array counts as something, and so would a partly read one.
    switch (lectura) {
    case Lectura::uchar:
        return vemosave_lee_uchar(fichero) != 0;
    case Lectura::cadena: {
        char *cadena = vemosave_lee_cadena(fichero);
        bool hay = cadena != nullptr;
        vemostr_destruye(&cadena);
        return hay;
    }
    case Lectura::arr_double: {
        ArrDouble *array = vemosave_lee_arr_double(fichero);
        bool hay = array != nullptr;
        arr_DestruyeDouble(&array);
        return hay;
    }
    case Lectura::arr_cadenas: {
        ArrCadena *array = vemosave_lee_arr_cadenas(fichero);
        bool hay = array != nullptr;
        arr_DestruyeCADENA(&array);
        return hay;
    }
    case Lectura::arr_punteros: {
        ArrPuntero *array = vemosave_lee_arr_punteros(fichero, lee_pieza);
        bool hay = array != nullptr;
        arr_DestruyeEstructurasConTipo(&array, destruye_pieza, Pieza);
        return hay;
    }
    }
    return false;
}

TEST_F(VemosaveTest, AFaultIsKeptWithItsKindAndOffsetAndLaterReadsAnswerNothing)
{
    // The offset counts from the start of the stream, so the header's 8 bytes are part of it.
    struct Caso {
        const char *nombre;
        Bytes flujo;  // whole, header included
        Lectura lectura;
        vemosave_error_t error;
        size_t desplazamiento;
    };
    // The offset mostly marks the start of the value that failed: a text running past the end
    // gives 8, where its length stands. The NUL is the exception, at its own place: 8 + 4 for the
    // length + 1 for "a" = 13. In the cut text array it is the start of the second text: 8 + 4 + 4
    // + 1 = 17. Counts of FE FF FF FF are one below the null mark, so they are real counts, far
    // larger than the bytes left.
    const Caso casos[] = {
        {"empty stream", {}, Lectura::uchar, VEMOSAVE_ERROR_CABECERA, 0},
        {"wrong magic", hex("56 4F 53 57 01 00 00 00 05"), Lectura::uchar, VEMOSAVE_ERROR_CABECERA, 0},
        {"short header", hex("56 4F 53 56 01 00"), Lectura::uchar, VEMOSAVE_ERROR_CABECERA, 0},
        {"format version 2", hex("56 4F 53 56 02 00 00 00 05"), Lectura::uchar, VEMOSAVE_ERROR_VERSION, 4},
        {"format version 0", hex("56 4F 53 56 00 00 00 00 05"), Lectura::uchar, VEMOSAVE_ERROR_VERSION, 4},
        {"no byte left", cabecera(), Lectura::uchar, VEMOSAVE_ERROR_FIN_DE_DATOS, 8},
        {"length cut", cabecera() + hex("02 00"), Lectura::cadena, VEMOSAVE_ERROR_FIN_DE_DATOS, 8},
        {"text past the end", cabecera() + hex("05 00 00 00 61 62"), Lectura::cadena, VEMOSAVE_ERROR_FIN_DE_DATOS, 8},
        {"NUL inside a text", cabecera() + hex("03 00 00 00 61 00 62"), Lectura::cadena, VEMOSAVE_ERROR_NUL_EN_TEXTO,
         13},
        {"double count beyond the tail", cabecera() + hex("FE FF FF FF 00 00 00 00 00 00 F0 3F"),
         Lectura::arr_double, VEMOSAVE_ERROR_FIN_DE_DATOS, 8},
        {"double cut", cabecera() + hex("01 00 00 00 00 00 00 00 00 00 F0"), Lectura::arr_double,
         VEMOSAVE_ERROR_FIN_DE_DATOS, 8},
        {"text count beyond the tail", cabecera() + hex("FE FF FF FF 00 00 00 00"), Lectura::arr_cadenas,
         VEMOSAVE_ERROR_FIN_DE_DATOS, 8},
        {"a text of the array cut", cabecera() + hex("02 00 00 00 01 00 00 00 61 09 00 00 00"),
         Lectura::arr_cadenas, VEMOSAVE_ERROR_FIN_DE_DATOS, 17},
        {"element count beyond the tail", cabecera() + hex("FE FF FF FF 01 02 03"), Lectura::arr_punteros,
         VEMOSAVE_ERROR_FIN_DE_DATOS, 8},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        vemosave_t *fichero = vemosave_abre_memoria(caso.flujo.data(), caso.flujo.size());
        EXPECT_FALSE(lee(fichero, caso.lectura));
        EXPECT_EQ(vemosave_hay_error(fichero), CIERTO);
        EXPECT_EQ(vemosave_tipo_error(fichero), caso.error);
        EXPECT_EQ(vemosave_desplazamiento_error(fichero), caso.desplazamiento);
        // After the fault each kind of read must answer nothing, leave the position alone and keep
        // the first error, even where bytes remain.
        size_t posicion = vemosave_posicion(fichero);
        for (Lectura lectura : {Lectura::uchar, Lectura::cadena, Lectura::arr_double, Lectura::arr_cadenas,
                                Lectura::arr_punteros})
            EXPECT_FALSE(lee(fichero, lectura));
        EXPECT_EQ(vemosave_posicion(fichero), posicion);
        EXPECT_EQ(vemosave_tipo_error(fichero), caso.error);
        EXPECT_EQ(vemosave_cierra(&fichero), FALSO);
    }
}

TEST_F(VemosaveTest, EachStreamStartsFromItsOwnBytes)
{
    // Streams reuse the storage of the last one closed: none may see what it held.
    vemosave_t *grande = vemosave_crea_memoria();
    // Fills a stream with far more than a header, so leftovers would show in the two streams
    // opened after it.
    vemosave_graba_cadena(std::string(5000, 'x').c_str(), grande);
    vemosave_cierra(&grande);
    vemosave_t *nuevo = vemosave_crea_memoria();
    EXPECT_EQ(bytes_de(nuevo), cabecera());
    vemosave_cierra(&nuevo);
    const Bytes corto = cabecera() + hex("05");
    vemosave_t *lectura = vemosave_abre_memoria(corto.data(), corto.size());
    EXPECT_EQ(bytes_de(lectura), corto);
    EXPECT_EQ(vemosave_lee_uchar(lectura), 5);
    // The stream held one byte, so this 0 is the answer of a failed read, as the error type
    // confirms.
    EXPECT_EQ(vemosave_lee_uchar(lectura), 0);
    EXPECT_EQ(vemosave_tipo_error(lectura), VEMOSAVE_ERROR_FIN_DE_DATOS);
    vemosave_cierra(&lectura);
}

TEST_F(VemosaveTest, BytesAfterTheLastValueAreNoFault)
{
    // One byte is read and four are left over; closing still answers CIERTO, so a reader need not
    // use up the stream.
    vemosave_t *fichero = lector(hex("07 DE AD BE EF"));
    EXPECT_EQ(vemosave_lee_uchar(fichero), 7);
    EXPECT_EQ(vemosave_hay_error(fichero), FALSO);
    EXPECT_EQ(vemosave_cierra(&fichero), CIERTO);
}

TEST_F(VemosaveTest, FilesAreWrittenWholeOrNotAtAll)
{
    std::filesystem::path ruta = carpeta_temporal() / "datos.bin";
    {
        std::ofstream viejo(ruta, std::ios::binary);
        viejo << "old";
    }
    // Large enough to reach the file in several pieces.
    ArrDouble *valores = arr_CreaDouble(20000);
    arr_InicializaDouble(valores, 2.5);
    vemosave_t *fichero = vemosave_abre_fichero_escritura(ruta.c_str());
    vemosave_graba_arr_double(valores, fichero);
    vemosave_graba_cadena("fin", fichero);
    EXPECT_EQ(vemosave_cierra(&fichero), CIERTO);
    // Header, count, 20000 doubles of 8 bytes, the length of the text and "fin": 8 + 4 + 160000 +
    // 4 + 3 = 160019 bytes. The "old" text is gone.
    EXPECT_EQ(std::filesystem::file_size(ruta), 8u + 4 + 20000 * 8 + 4 + 3);

    vemosave_t *lectura = vemosave_abre_fichero_lectura(ruta.c_str());
    ArrDouble *leidos = vemosave_lee_arr_double(lectura);
    // A tolerance of 0.0 asks for equal values.
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(leidos, valores, 0.0), CIERTO);
    EXPECT_EQ(toma_texto(vemosave_lee_cadena(lectura)), "fin");
    EXPECT_EQ(vemosave_cierra(&lectura), CIERTO);

    // A stream with a fault is abandoned when closed: the old file stays whole.
    Bytes antes = [&] {
        // Read inside a function of its own, so the file is closed again before the next stream
        // opens the same path.
        std::ifstream entrada(ruta, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(entrada), {});
    }();
    vemosave_t *fallido = vemosave_abre_fichero_escritura(ruta.c_str());
    vemosave_graba_cadena("nuevo", fallido);
    // The valid write of "nuevo" comes first, so the closing below has something to discard.
    EXPECT_EQ(vemosave_lee_uchar(fallido), 0);  // a misuse faults the stream
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"stream open for reading"}));
    EXPECT_EQ(vemosave_cierra(&fallido), FALSO);
    std::ifstream entrada(ruta, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(entrada), {}), antes);
    // The folder holds just the one file, so the abandoned stream left no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_temporal()), {}), 1);
    arr_DestruyeDouble(&valores);
    arr_DestruyeDouble(&leidos);
}

TEST_F(VemosaveTest, FilesThatCannotBeOpenedFaultTheStream)
{
    // The folder "no_existe" is missing, so neither reading nor writing can open the file.
    std::filesystem::path falta = carpeta_temporal() / "no_existe" / "datos.bin";
    // A failed opening still gives a stream, not null. It carries the fault and has to be closed
    // like the others.
    vemosave_t *lectura = vemosave_abre_fichero_lectura(falta.c_str());
    EXPECT_EQ(vemosave_tipo_error(lectura), VEMOSAVE_ERROR_FICHERO);
    EXPECT_EQ(vemosave_lee_cadena(lectura), nullptr);
    EXPECT_EQ(vemosave_cierra(&lectura), FALSO);

    vemosave_t *escritura = vemosave_abre_fichero_escritura(falta.c_str());
    EXPECT_EQ(vemosave_tipo_error(escritura), VEMOSAVE_ERROR_FICHERO);
    // Writing to the faulted stream does nothing, and the last check shows that the missing folder
    // was not created either.
    vemosave_graba_uchar(1, escritura);
    EXPECT_EQ(vemosave_cierra(&escritura), FALSO);
    EXPECT_FALSE(std::filesystem::exists(falta.parent_path()));
}

TEST_F(VemosaveTest, BadInputIsReportedAndChangesNothing)
{
    EXPECT_EQ(vemosave_lee_uchar(nullptr), 0);
    vemosave_graba_cadena("x", nullptr);
    // A null stream counts as one with an error, and asking files a report as well: the third of
    // the four below.
    EXPECT_EQ(vemosave_hay_error(nullptr), CIERTO);
    vemosave_t *fichero = vemosave_crea_memoria();
    // The missing function is reported although the array is null too, and not even the null mark
    // is written.
    vemosave_graba_arr_punteros(nullptr, fichero, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fichero) != NULL", "(fichero) != NULL",
                                                         "(fichero) != NULL", "graba.funcion != NULL"}));
    EXPECT_EQ(bytes_de(fichero), cabecera());
    vemosave_t *nulo = nullptr;
    EXPECT_EQ(vemosave_cierra(&nulo), FALSO);
    // Closing answers CIERTO, so the refused call did not put a fault on the stream.
    EXPECT_EQ(vemosave_cierra(&fichero), CIERTO);
}

}  // namespace
