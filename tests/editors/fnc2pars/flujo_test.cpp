/*
 * Checks the binary stream of a table: its exact bytes, that it reads back equal, and that cut or
 * damaged input is refused with a report. A Definicion becomes a table, graba() turns the table
 * into bytes, and lee() turns bytes into a new table or null. Comparing bytes after a second
 * writing catches what comparing tables cannot, such as the sign of a zero or a NaN. Two sample
 * files beside the sources hold earlier output; they must agree with the muestra_version functions
 * and are rewritten by the disabled test.
 */
#include "fnc2pars_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/arrays.h>
#include <plataforma/nomtradu.h>
#include <plataforma/vemosave.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orv2_pruebas {
namespace {

using orv2_testing::cp1252;
using Fnc2parsFlujoTest = Fnc2parsPrueba;

// The report expected when the stream itself is in error. A stream that reads well but has a null
// part is reported under the name of that part instead.
const char *const hay_error = "vemosave_hay_error(fichero) == FALSO";

// Built from the path this source was compiled under, so the tests need the source tree in place
// when they run.
std::filesystem::path muestras()
{
    return std::filesystem::path(__FILE__).parent_path() / "muestras";
}

// A file that cannot be opened gives empty Bytes and no error, so a caller that indexes the result
// must check its size first.
Bytes lee_fichero(const std::filesystem::path &ruta)
{
    std::ifstream entrada(ruta, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(entrada), {});
}

// The tables of the committed sample streams.
Definicion muestra_version_1()
{
    // Six values for 3 abscissas and 2 ordinates. The accented names, the negative zero and
    // fractions such as 0.1 have to come through the stream unchanged. A change here needs the
    // sample file written again.
    return {"Luz",
            {0, 2.5, 10},
            cp1252("Año"),
            {-20, 0},
            {{"f", {1, 2, 3, 4, 5, 6}}, {cp1252("área"), {-0.0, 1e-9, 3.25, 1e8, -7, 0.1}}}};
}

Definicion muestra_version_0()
{
    return {"luz", {1, 2}, "canto", {3, 4}, {{"m1", {1, 2, 3, 4}}, {"m2", {5, 6, 7, 8}}}};
}

void escribe_fichero(const std::filesystem::path &ruta, const Bytes &bytes)
{
    // Binary mode keeps bytes that look like line ends from being translated, and the explicit
    // size keeps zero bytes from ending the text.
    std::ofstream(ruta, std::ios::binary) << std::string(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

// The array belongs to the caller, who destroys it or hands it to an array that is destroyed with
// its elements.
ArrDouble *arr_de(const std::vector<double> &valores)
{
    ArrDouble *array = arr_CreaDouble(0);
    for (double valor : valores)
        arr_AppendDouble(array, valor);
    return array;
}

// Writes the sample streams into the source tree. Run once, by hand, when the samples must
// change: editors_tests --gtest_also_run_disabled_tests --gtest_filter='*EscribeMuestras'
TEST_F(Fnc2parsFlujoTest, DISABLED_EscribeMuestras)
{
    // The version 1 sample comes from the current writer. The version 0 one is put together field
    // by field below, because the writer produces version 1 alone.
    Tabla version_1(muestra_version_1());
    escribe_fichero(muestras() / "tabla_version_1.vosv", graba(version_1.get()));

    // Version 0 kept its names as translated-name records.
    const Definicion definicion = muestra_version_0();
    // The translations are there for the reader to pass over: the table expected from this file
    // has plain names and must still compare equal.
    ArrCadena *traducciones = arr_CreaCADENA(0);
    arr_AppendCADENA(traducciones, "span");
    arr_AppendCADENA(traducciones, cp1252("portée").c_str());
    struct nomtradu_t *abscisa = nomtradu_crea(definicion.abscisa.c_str(), traducciones);
    // A null list of translations puts a record without them in the sample as well.
    struct nomtradu_t *ordenada = nomtradu_crea(definicion.ordenada.c_str(), nullptr);
    ArrPuntero *registros = arr_CreaPunteroST(0, nomtradu_t);
    ArrPuntero *funciones = arr_CreaPunteroTD(0, ArrDouble);
    for (const Funcion &funcion : definicion.funciones) {
        arr_AppendPunteroST(registros, nomtradu_crea(funcion.nombre.c_str(), traducciones), nomtradu_t);
        arr_AppendPunteroTD(funciones, arr_de(funcion.valores), ArrDouble);
    }
    ArrDouble *abscisas = arr_de(definicion.abscisas);
    ArrDouble *ordenadas = arr_de(definicion.ordenadas);
    struct vemosave_t *fichero = vemosave_crea_memoria();
    // The version byte comes first, then the abscissa's name and values, the ordinate's name and
    // values, the function names and the function values. Version 1 has the same order and differs
    // in how names are stored, so moving a line here would make a sample the reader cannot follow.
    vemosave_graba_uchar(0, fichero);
    nomtradu_graba(abscisa, fichero);
    vemosave_graba_arr_double(abscisas, fichero);
    nomtradu_graba(ordenada, fichero);
    vemosave_graba_arr_double(ordenadas, fichero);
    vemosave_graba_arr_punteros(registros, fichero, nomtradu_graba);
    vemosave_graba_arr_punteros(funciones, fichero, vemosave_graba_arr_double);
    // The bytes are taken before the stream is closed, since they live in its memory.
    escribe_fichero(muestras() / "tabla_version_0.vosv", bytes_de(fichero));

    vemosave_cierra(&fichero);
    arr_DestruyeDouble(&abscisas);
    arr_DestruyeDouble(&ordenadas);
    // These two arrays hold structures made in the loop above, so each is destroyed together with
    // its elements.
    arr_DestruyeEstructurasConTipo(&funciones, arr_DestruyeDouble, ArrDouble);
    arr_DestruyeEstructurasConTipo(&registros, nomtradu_destruye, struct nomtradu_t);
    nomtradu_destruye(&abscisa);
    nomtradu_destruye(&ordenada);
    arr_DestruyeCADENA(&traducciones);
}

TEST_F(Fnc2parsFlujoTest, ATableIsExactlyItsSevenFields)
{
    Tabla tabla(Definicion{"x", {0, 1}, "y", {0, 1}, {{"f", {1, 2, 3, 4}}}});
    // Numbers are stored low byte first: the double 1.0 ends in F0 3F, and a count of 2 is 02 00
    // 00 00. Texts carry a length and no closing zero, so "x" takes 5 bytes.
    const Bytes cero(8, 0x00);
    const Bytes uno = hex("00 00 00 00 00 00 F0 3F");
    const Bytes esperado = cabecera() + hex("01") + hex("01 00 00 00 78") + hex("02 00 00 00") + cero + uno +
                           hex("01 00 00 00 79") + hex("02 00 00 00") + cero + uno +
                           hex("01 00 00 00 01 00 00 00 66") + hex("01 00 00 00 04 00 00 00") + uno +
                           hex("00 00 00 00 00 00 00 40 00 00 00 00 00 00 08 40 00 00 00 00 00 00 10 40");
    // 8 of header, 1 of version, 5 and 20 for the abscissa, 5 and 20 for the ordinate, 9 for the
    // function names and 40 for the function values make 108.
    EXPECT_EQ(esperado.size(), 108u);
    EXPECT_EQ(graba(tabla.get()), esperado);
}

TEST_F(Fnc2parsFlujoTest, WhatIsWrittenReadsBackEqual)
{
    struct Caso {
        const char *nombre;
        Definicion definicion;
        std::vector<std::string> informes;  // of each operation that checks the table
    };
    // A table without functions breaks a rule that is reported at each step but does not stop it
    // from being written and read back.
    const Caso casos[] = {
        {"the example", ejemplo(), {}},
        {"negative zeros", {"x", {-0.0, 0}, "y", {0, -0.0}, {{"f", {-0.0, -0.0, 1, 2}}}}, {}},
        {"empty names", {"", {0, 1}, "", {0, 1}, {{"", {1, 2, 3, 4}}}}, {}},
        {"accented names", {cp1252("Año"), {0, 1}, cp1252("Ñ"), {0, 1}, {{cp1252("área"), {1, 2, 3, 4}}}}, {}},
        {"no function", {"x", {0, 1}, "y", {0, 1}, {}}, {"num_funciones >= 1"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Made with crea() and destroyed by hand, so that both destructions have reported before
        // the count at the end of the loop.
        struct fnc2pars_t *tabla = crea(caso.definicion);
        Bytes escrito = graba(tabla);
        struct fnc2pars_t *leida = lee(escrito);
        ASSERT_NE(leida, nullptr);
        EXPECT_EQ(escrito[8], 1);  // the version byte
        EXPECT_EQ(fnc2pars_iguales(tabla, leida), CIERTO);
        // fnc2pars_iguales() compares values as numbers, for which -0.0 and 0 are the same; the
        // bytes show that the sign survived.
        EXPECT_EQ(graba(leida), escrito);
        fnc2pars_destruye(&leida);
        fnc2pars_destruye(&tabla);
        // made, written, read, compared twice, written, destroyed twice
        EXPECT_EQ(toma_informes().size(), 8 * caso.informes.size());
    }
}

TEST_F(Fnc2parsFlujoTest, ANaNComesBackWithItsBitPattern)
{
    // A NaN with bits of its own in the low half. A reader or writer that replaced it with a
    // standard NaN would lose them.
    const uint64_t nan_propio = 0x7FF80000DEADBEEFull;
    Definicion definicion = ejemplo();
    definicion.funciones[0].valores[2] = std::bit_cast<double>(nan_propio);
    definicion.abscisas[0] = -std::numeric_limits<double>::infinity();
    Tabla tabla(definicion);
    Bytes escrito = graba(tabla.get());
    Tabla leida(lee(escrito));
    EXPECT_EQ(graba(leida.get()), escrito);
    ArrDouble *abscisas = nullptr, *ordenadas = nullptr, *valores = nullptr;
    fnc2pars_obtener_valores(leida.get(), "", "f", &abscisas, &ordenadas, &valores);
    // Compared as bits, because a NaN is unequal even to itself.
    EXPECT_EQ(std::bit_cast<uint64_t>(arr_GetDouble(valores, 2)), nan_propio);
    EXPECT_EQ(fnc2pars_iguales(tabla.get(), leida.get()), FALSO);  // NaN equals nothing
    arr_DestruyeDouble(&abscisas);
    arr_DestruyeDouble(&ordenadas);
    arr_DestruyeDouble(&valores);
}

TEST_F(Fnc2parsFlujoTest, TheSampleStreamsReadToTheirTables)
{
    Bytes version_1 = lee_fichero(muestras() / "tabla_version_1.vosv");
    Tabla leida(lee(version_1));
    Tabla esperada(muestra_version_1());
    EXPECT_EQ(fnc2pars_iguales(leida.get(), esperada.get()), CIERTO);
    EXPECT_EQ(graba(leida.get()), version_1);  // written today, read tomorrow

    // Version 0: the names of the records, in stream order; written again as version 1.
    Bytes version_0 = lee_fichero(muestras() / "tabla_version_0.vosv");
    // Stops the test when the file is missing or too short, before byte 8 is read.
    ASSERT_GT(version_0.size(), 8u);
    EXPECT_EQ(version_0[8], 0);
    Tabla antigua(lee(version_0));
    Tabla esperada_0(muestra_version_0());
    EXPECT_EQ(fnc2pars_iguales(antigua.get(), esperada_0.get()), CIERTO);
    // Reading an old stream and writing it again gives the same bytes as a table made today, so
    // nothing of version 0 is carried along.
    EXPECT_EQ(graba(antigua.get()), graba(esperada_0.get()));
}

TEST_F(Fnc2parsFlujoTest, ALaterVersionIsReportedAndReadAsVersion1)
{
    Tabla tabla(ejemplo());
    Bytes escrito = graba(tabla.get());
    // Byte 8 is the version, just after the 8 bytes of header. The rest keeps the version 1
    // layout, which is why the table can still come back whole.
    escrito[8] = 7;
    Tabla leida(lee(escrito));
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"version == 0 || version == 1"}));
    EXPECT_EQ(fnc2pars_iguales(leida.get(), tabla.get()), CIERTO);
}

TEST_F(Fnc2parsFlujoTest, EveryProperPrefixIsRefusedWithOneReport)
{
    Tabla tabla(ejemplo());
    const Bytes escrito = graba(tabla.get());
    SinImprimirInformes silencio;
    // Starts at 0, so an empty stream is covered, and stops one byte short of the full one, which
    // would be accepted.
    for (size_t longitud = 0; longitud < escrito.size(); ++longitud) {
        SCOPED_TRACE(longitud);
        Bytes prefijo(escrito.begin(), escrito.begin() + static_cast<std::ptrdiff_t>(longitud));
        // Opened here and not through lee(), because the stream is questioned again after the
        // refusal.
        struct vemosave_t *fichero = vemosave_abre_memoria(prefijo.data(), prefijo.size());
        EXPECT_EQ(fnc2pars_lee(fichero), nullptr);
        // Exactly one report: once the stream is in error, the reads that follow must stay quiet.
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{hay_error}));
        // The stream answers only neutral values from then on.
        EXPECT_EQ(vemosave_lee_uchar(fichero), 0);
        EXPECT_EQ(vemosave_lee_arr_double(fichero), nullptr);
        vemosave_cierra(&fichero);
    }
}

TEST_F(Fnc2parsFlujoTest, DamagedStreamsAreRefusedWithOneReport)
{
    // Sound pieces for a table of 2 by 2: two values per coordinate, one function name and one
    // array of four values. Each damaged case changes one piece or the header, so the report can
    // be traced to it.
    const Bytes dos_valores = hex("02 00 00 00") + Bytes(16, 0);
    const Bytes nombres = hex("01 00 00 00") + cadena("f");
    const Bytes valores = hex("01 00 00 00 04 00 00 00") + Bytes(32, 0);
    // This count marks a null text or array, which is different from an empty one with a count of
    // 0.
    const Bytes nulo = hex("FF FF FF FF");
    // Puts the parts in stream order behind a good header and the version byte 1.
    auto flujo = [&](const Bytes &abscisa, const Bytes &abscisas, const Bytes &ordenada, const Bytes &ordenadas,
                     const Bytes &funciones, const Bytes &valores_funciones) {
        return cabecera() + hex("01") + abscisa + abscisas + ordenada + ordenadas + funciones + valores_funciones;
    };
    struct Caso {
        const char *nombre;
        Bytes flujo;
        std::string informe;
    };
    // The sound stream shows that the pieces fit together; without it the others might be refused
    // for some other reason. FE FF FF FF is not the null mark but a count far beyond the bytes
    // that follow. The text with a NUL is given its length of 3, or the literal would end at "x".
    const Caso casos[] = {
        {"a sound stream", flujo(cadena("x"), dos_valores, cadena("y"), dos_valores, nombres, valores), ""},
        {"a count of FF FF FF FE", flujo(cadena("x"), hex("FE FF FF FF") + Bytes(16, 0), cadena("y"), dos_valores,
                                         nombres, valores),
         hay_error},
        {"a text past the end", cabecera() + hex("01 09 00 00 00 78 79"), hay_error},
        {"a NUL inside a text", flujo(cadena(std::string("x\0y", 3)), dos_valores, cadena("y"), dos_valores, nombres,
                                      valores),
         hay_error},
        {"a wrong header", Bytes{'V', 'O', 'S', 'X', 1, 0, 0, 0} +
                               flujo(cadena("x"), dos_valores, cadena("y"), dos_valores, nombres, valores),
         hay_error},
        {"no abscissa name", flujo(nulo, dos_valores, cadena("y"), dos_valores, nombres, valores),
         "(nombre_abscisa) != NULL"},
        {"no abscissas", flujo(cadena("x"), nulo, cadena("y"), dos_valores, nombres, valores),
         "(valores_abscisa) != NULL"},
        {"no ordinate name", flujo(cadena("x"), dos_valores, nulo, dos_valores, nombres, valores),
         "(nombre_ordenada) != NULL"},
        {"no ordinates", flujo(cadena("x"), dos_valores, cadena("y"), nulo, nombres, valores),
         "(valores_ordenada) != NULL"},
        {"no function names", flujo(cadena("x"), dos_valores, cadena("y"), dos_valores, nulo, valores),
         "(nombre_funciones) != NULL"},
        {"no function values", flujo(cadena("x"), dos_valores, cadena("y"), dos_valores, nombres, nulo),
         "(valores_funciones) != NULL"},
        {"a null function name", flujo(cadena("x"), dos_valores, cadena("y"), dos_valores, hex("01 00 00 00") + nulo,
                                       valores),
         "(nombre_funcion) != NULL"},
        {"a null value array", flujo(cadena("x"), dos_valores, cadena("y"), dos_valores, nombres,
                                     hex("01 00 00 00") + nulo),
         "(valores_funcion) != NULL"},
    };
    // A host reads into a new variable: its table stays as it was.
    Tabla del_anfitrion(ejemplo());
    // Taken before the failing reads and compared after them, so a read that touched another table
    // would show.
    const Bytes antes = graba(del_anfitrion.get());
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        struct fnc2pars_t *tabla = lee(caso.flujo);
        if (caso.informe.empty()) {
            EXPECT_NE(tabla, nullptr);
            fnc2pars_destruye(&tabla);
            EXPECT_TRUE(toma_informes().empty());
            continue;
        }
        EXPECT_EQ(tabla, nullptr);
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{caso.informe}));
    }
    EXPECT_EQ(graba(del_anfitrion.get()), antes);
}

TEST_F(Fnc2parsFlujoTest, CorpusOfSamplesPrefixesAndDamagedCopies)
{
    // The files bring in a version 0 stream, which graba() cannot produce.
    std::vector<Bytes> corpus = {lee_fichero(muestras() / "tabla_version_1.vosv"),
                                 lee_fichero(muestras() / "tabla_version_0.vosv")};
    for (const Definicion &definicion : {ejemplo(), muestra_version_1()}) {
        Tabla tabla(definicion);
        corpus.push_back(graba(tabla.get()));
    }
    size_t rechazados = 0, leidos = 0;
    SinImprimirInformes silencio;
    // Refused with a report, or a table whose written bytes read back to a table that writes
    // the same bytes.
    auto una = [&](const Bytes &entrada) {
        struct fnc2pars_t *tabla = lee(entrada);
        if (tabla == nullptr) {
            // Null without a report is a failure too. Taking the reports also empties the list for
            // the next input.
            EXPECT_FALSE(toma_informes().empty());
            ++rechazados;
            return;
        }
        // The second writing is compared with this one and not with the input, which may be
        // version 0 or carry a changed version byte. Bytes are used because damage can produce a
        // NaN, and such a table is not equal to its own copy.
        Bytes escrito = graba(tabla);
        struct fnc2pars_t *otra = lee(escrito);
        EXPECT_NE(otra, nullptr);
        EXPECT_EQ(graba(otra), escrito);
        fnc2pars_destruye(&otra);
        fnc2pars_destruye(&tabla);
        toma_informes();  // a table that breaks its invariants is reported at every step
        ++leidos;
    };
    for (const Bytes &muestra : corpus) {
        una(muestra);
        for (size_t longitud = 0; longitud < muestra.size(); ++longitud)
            una(Bytes(muestra.begin(), muestra.begin() + static_cast<std::ptrdiff_t>(longitud)));
    }
    // The fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 azar(18);
    for (int i = 0; i < 20000; ++i) {
        // Takes the samples in turn: 20000 copies of 4 samples are 5000 of each.
        Bytes copia = corpus[static_cast<size_t>(i) % corpus.size()];
        for (int cambios = 1 + static_cast<int>(azar() % 4); cambios > 0; --cambios) {
            size_t donde = azar() % copia.size();
            // One change is a random byte, a single flipped bit, or a byte of FF or 00. The last
            // kind turns counts into null marks, huge numbers or zero more often than chance
            // would.
            switch (azar() % 3) {
            case 0: copia[donde] = static_cast<unsigned char>(azar()); break;
            case 1: copia[donde] ^= static_cast<unsigned char>(1u << (azar() % 8)); break;
            default: copia[donde] = azar() % 2 ? 0xFF : 0x00; break;
            }
        }
        // About one copy in eight is also cut short, so damage and a missing end occur together.
        if (azar() % 8 == 0)
            copia.resize(azar() % copia.size());
        una(copia);
    }
    // Both outcomes must be frequent. If nearly all inputs went one way, the checks for the other
    // would hardly have run.
    EXPECT_GT(rechazados, 1000u);
    EXPECT_GT(leidos, 1000u);
}

TEST_F(Fnc2parsFlujoTest, BadInputIsReportedAndWritesNothing)
{
    struct vemosave_t *fichero = vemosave_crea_memoria();
    fnc2pars_graba(nullptr, fichero);
    Tabla tabla(ejemplo());
    fnc2pars_graba(tabla.get(), nullptr);
    EXPECT_EQ(fnc2pars_lee(nullptr), nullptr);
    EXPECT_EQ(toma_informes(),
              (std::vector<std::string>{"(fnc2pars) != NULL", "(fichero) != NULL", "(fichero) != NULL"}));
    // A new stream already holds its header, so this is what remains when neither failed call has
    // written to it.
    EXPECT_EQ(bytes_de(fichero), cabecera());
    vemosave_cierra(&fichero);
}

}  // namespace
}  // namespace orv2_pruebas
