// The file I/O library's text mode, sizes, ends and refusals, its writes through a temporary,
// the line reader of the basic services, and the exit handlers.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/ficheros.h>
#include <plataforma/lineas.h>
#include <plataforma/msglog.h>
#include <plataforma/salida.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Files are written and read back here with standard streams in binary mode, not with the library
// under test, so that a fault in the library cannot hide itself by acting the same way in both
// directions.
class Ficheros : public orv2_testing::EntornoLimpio {
protected:
    std::string ruta(const std::string &nombre) const { return (carpeta_temporal() / nombre).string(); }
    std::string escribe(const std::string &nombre, const std::string &bytes) const
    {
        // The unnamed stream is destroyed at the end of this statement, so the bytes are on disk
        // and the file closed before the path is returned.
        std::ofstream(ruta(nombre), std::ios::binary) << bytes;
        return ruta(nombre);
    }
    static std::string lee(const std::string &r)
    {
        std::ifstream f(r, std::ios::binary);
        std::ostringstream os;
        os << f.rdbuf();
        return os.str();
    }
    // Every character up to the end, and the end's answers.
    static std::string lee_todo(FicheroLC_t *f)
    {
        std::string r;
        // The end is told by f_lc_feof after a read, not by the value read. The loop therefore
        // needs the end flag to rise only once a read has gone past the last character; raised
        // earlier, the last character would be lost.
        for (int c = f_getc_sin_error(f); f_lc_feof(f) == 0; c = f_getc_sin_error(f))
            r += static_cast<char>(c);
        EXPECT_EQ(f_getc_sin_error(f), -1);
        return r;
    }
    // The warnings left, as UTF-8, and the log cleared.
    static std::vector<std::string> avisos()
    {
        // The texts are copied out before the log is cleared, so a later call returns only what
        // was logged since this one.
        std::vector<std::string> r;
        for (ULONG i = 0; i < msg_num_avisos(); ++i)
            r.push_back(orv2_testing::utf8(msg_aviso_u(i)));
        msg_limpia_avisos();
        return r;
    }
};

TEST_F(Ficheros, TextModeReadsCRLFAsLFAndEveryOtherByteAsItIs)
{
    // Only a CR directly before an LF is dropped, and the result is not folded again: x CR CR LF y
    // becomes x CR LF y. The case with a zero byte gives its length, 5, because the literal would
    // otherwise end at that byte; its 0x1A must not end the text either.
    struct Caso {
        std::string bytes, texto, binario;
    } casos[] = {
        {"a\r\nb\r\n", "a\nb\n", "a\r\nb\r\n"},
        {"a\rb", "a\rb", "a\rb"},
        {"fin\r", "fin\r", "fin\r"},
        {"x\r\r\ny", "x\r\ny", "x\r\r\ny"},
        {std::string("\x80\xFF\x1A\0z", 5), std::string("\x80\xFF\x1A\0z", 5), std::string("\x80\xFF\x1A\0z", 5)},
        {"", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.binario);
        std::string r = escribe("t.txt", c.bytes);
        FicheroLC_t *f = f_lc_fopen(r.c_str(), "rt", "prueba", __LINE__);
        ASSERT_NE(f, nullptr);
        // The size is that of the bytes on disk, not of the text read: the first case measures 6
        // although text mode gives 4 characters.
        EXPECT_EQ(lc_tamanyo_fichero(f), static_cast<double>(c.bytes.size()));
        EXPECT_EQ(f_lc_feof(f), 0);
        EXPECT_EQ(lee_todo(f), c.texto);
        EXPECT_EQ(lc_fclose(&f), CIERTO);
        EXPECT_EQ(f, nullptr);
        std::u16string ru = orv2_testing::u16(r);
        f = f_lc_fopen_u(ru.c_str(), "rb", "prueba", __LINE__);
        EXPECT_EQ(lee_todo(f), c.binario);
        lc_fclose(&f);
    }
    // Closing a null pointer counts as success and logs nothing, as the next check shows.
    EXPECT_EQ(lc_fclose(nullptr), CIERTO);
    EXPECT_TRUE(avisos().empty());
}

TEST_F(Ficheros, AFolderAMissingFileAndAnUnmappedDriveAreRefusedWithOneWarning)
{
    for (std::string r : {carpeta_temporal().string(), ruta("no_esta.txt"), std::string("Q:\\a.txt")}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(f_lc_fopen(r.c_str(), "rt", "prueba", __LINE__), nullptr);
        std::vector<std::string> a = avisos();
        ASSERT_EQ(a.size(), 1u);
        // The warning must begin with the path exactly as given, followed by a colon and a blank.
        EXPECT_EQ(a[0].find(r + ": "), 0u) << a[0];
    }
}

TEST_F(Ficheros, WritingReplacesTheTargetOnlyWhenEverythingWasWritten)
{
    std::string r = escribe("w.txt", "viejo");
    FicheroLC_t *f = f_lc_fopen(r.c_str(), "wt", "prueba", __LINE__);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lee(r), "viejo") << "the target is untouched until the close";
    // The cast keeps 0xE9 as 233; where char is signed it would be passed as a negative number.
    for (char c : std::string("a\nb\r\xE9"))
        EXPECT_EQ(f_lc_fputc(static_cast<unsigned char>(c), f), CIERTO);
    EXPECT_EQ(lc_fclose(&f), CIERTO);
    // Text mode changes nothing on writing: the LF is not expanded to CRLF, and the lone CR stays.
    EXPECT_EQ(lee(r), "a\nb\r\xE9");
    f = f_lc_fopen(r.c_str(), "rb", "prueba", __LINE__);
    EXPECT_EQ(f_lc_fputc('x', f), FALSO) << "a file being read is not written";
    lc_fclose(&f);
    EXPECT_TRUE(avisos().empty());
    // A missing folder: no file; a folder as the target: a failed close, the folder kept.
    std::string sin_carpeta = ruta("falta/w.txt");
    EXPECT_EQ(f_lc_fopen(sin_carpeta.c_str(), "wt", "prueba", __LINE__), nullptr);
    EXPECT_EQ(avisos().size(), 1u);
    std::filesystem::create_directory(ruta("carpeta"));
    f = f_lc_fopen(ruta("carpeta").c_str(), "wt", "prueba", __LINE__);
    // Opening succeeds even though the target is a folder, because the target is only replaced at
    // the close; that is where the failure appears.
    ASSERT_NE(f, nullptr);
    f_lc_fputc('x', f);
    EXPECT_EQ(lc_fclose(&f), FALSO);
    EXPECT_EQ(avisos().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(ruta("carpeta")));
    // The two entries are w.txt and carpeta; an abandoned temporary would make a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_temporal()), {}), 2) << "no temporary left";
}

TEST_F(Ficheros, LinesAreSplitAtLFWithTheirCRDropped)
{
    // An LF ends a line and does not start another, so "\n" is one empty line and an empty file
    // has none. A CR without an LF stays, even at the end. A zero byte cuts its line short:
    // "ab\0c" is read as "ab", and the next line is unaffected. The last case has a line of
    // 1048576 characters, which must arrive in one piece.
    struct Caso {
        std::string bytes;
        std::vector<std::string> lineas;
    } casos[] = {
        {"MiTipo\r\nOtro\n", {"MiTipo", "Otro"}},
        {"A\n\nB", {"A", "", "B"}},
        {"", {}},
        {"\n", {""}},
        {"a\rb\r", {"a\rb\r"}},
        {std::string("ab\0c\r\nd", 7), {"ab", "d"}},
        {std::string(1 << 20, 'x') + "\r\n", {std::string(1 << 20, 'x')}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        std::string r = escribe("l.dat", c.bytes);
        ArrCadena *lineas = lc_LeeFicheroTxt_con_lineas_largas(r.c_str());
        ASSERT_NE(lineas, nullptr);
        std::vector<std::string> leidas;
        for (ULONG i = 0; i < arr_NumElemsCADENA(lineas); ++i)
            leidas.push_back(arr_GetCADENA(lineas, i));
        EXPECT_EQ(leidas, c.lineas);
        arr_DestruyeCADENA(&lineas);
    }
    EXPECT_EQ(lc_LeeFicheroTxt_con_lineas_largas(ruta("no_esta").c_str()), nullptr);
    EXPECT_EQ(avisos().size(), 1u);
    // Above the limit: refused without reading it.
    std::filesystem::resize_file(escribe("grande.dat", ""), LC_LINEAS_TAMANYO_MAXIMO + 1);
    // The file is a single byte over LC_LINEAS_TAMANYO_MAXIMO, the smallest size that must be
    // refused.
    EXPECT_EQ(lc_LeeFicheroTxt_con_lineas_largas(ruta("grande.dat").c_str()), nullptr);
    EXPECT_EQ(avisos().size(), 1u);
}

// Shared between the handler and the test, since a plain function has no other place to leave its
// result.
std::vector<int> ejecutados;
void anota(const vemospy_bloque_t *bloque)
{
    // Offset 0 of the block holds the number given at registration, which tells the three handlers
    // apart.
    ejecutados.push_back(static_cast<int>(vemospy_lee_u32(bloque, 0)));
}

TEST_F(Ficheros, ExitHandlersRunOnceTheLastRegisteredFirst)
{
    // Runs whatever was registered earlier, so that only the three handlers below are counted.
    salida_ejecuta_manejadores();
    ejecutados.clear();
    for (int i = 1; i <= 3; ++i)
        nousar_atexit_anade(anota, vemospy_parametro(1, 4, i), "prueba", __LINE__);
    salida_ejecuta_manejadores();
    // A second run must find nothing left; if handlers stayed registered the record would be 3, 2,
    // 1, 3, 2, 1.
    salida_ejecuta_manejadores();
    EXPECT_EQ(ejecutados, (std::vector<int>{3, 2, 1}));
}

}  // namespace
