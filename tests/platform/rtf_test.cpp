// RTF values: the reader and the writer of RTF text (outside input), files, and the read-only
// rich texts made from a value or from a run list.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/listdocu.h>
#include <plataforma/msglog.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using orv2_testing::Dialogo;

namespace {

// Gives the tests short forms of the library's calls. The strings the library returns are turned
// into std::string, so a test has just the RTF values to destroy.
class Rtf : public orv2_testing::EntornoLimpio {
protected:
    // The length goes with the text, so input with null bytes inside reaches the reader whole.
    static RTF_t *lee(const std::string &rtf) { return rtf_lee_memoria_rtf(rtf.data(), rtf.size()); }
    static std::string escrito(const RTF_t *rtf) { return orv2_testing::toma(rtf_graba_memoria_rtf(rtf)); }
    static std::string contenido(const RTF_t *rtf) { return orv2_testing::toma(tkusuario_contenido_rtf(rtf)); }
    // The warnings logged since the last call, and the log emptied.
    static std::vector<std::string> avisos()
    {
        std::vector<std::string> r;
        for (ULONG i = 0; i < msg_num_avisos(); ++i)
            r.push_back(orv2_testing::utf8(msg_aviso_u(i)));
        // Emptying the log lets a test that goes through many cases see in each one the warnings
        // of that case alone.
        msg_limpia_avisos();
        return r;
    }
    std::u16string ruta(const char *nombre) const
    {
        return orv2_testing::u16((carpeta_temporal() / nombre).string());
    }
};

// For every case the value read is compared with its description, then written, read again and
// written again.
TEST_F(Rtf, WhatTheReaderTakesIsWrittenAndReadBackEqual)
{
    struct Caso {
        const char *nombre;
        // A std::string, since one case joins pieces and the reader needs the exact length.
        std::string rtf;
        const char *contenido;
    };
    const Caso casos[] = {
        {"every look",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fmodern Courier New;}}{\\colortbl;\\red200\\green0\\blue0;}"
         "\\pard\\qc\\li1440{\\*\\pn\\pnlvlblt}\\f1\\fs19\\cf1\\b\\i\\ul\\sub a\\nosupersub\\super b\\plain c\\par"
         "\\pard\\qr{\\*\\pn\\pnlvlbody\\pndec}\\fs144 d\\par\\pard\\qj\\li99999 e}",
         "parrafo centro vinyetas sangria=2\n"
         "  tramo \"a\" fuente=\"Courier New\" tamano=10 color=0xc80000 negrita cursiva subrayado subindice\n"
         "  tramo \"b\" fuente=\"Courier New\" tamano=10 color=0xc80000 negrita cursiva subrayado superindice\n"
         "  tramo \"c\" fuente=\"Arial\" tamano=12\n"
         "parrafo derecha numerado\n"
         "  tramo \"d\" fuente=\"Arial\" tamano=72\n"
         "parrafo justificado sangria=16\n"
         "  tramo \"e\" fuente=\"Arial\" tamano=72\n"},
        {"empty", "{\\rtf1}", "parrafo\n"},
        {"empty paragraphs", "{\\rtf1\\qc\\par\\par}", "parrafo centro\nparrafo centro\nparrafo centro\n"},
        {"Windows-1252", "{\\rtf1 \\'d1and\\'fa \\'80}", "parrafo\n  tramo \"Ñandú €\" fuente=\"Arial\" tamano=12\n"},
        {"outside Windows-1252", "{\\rtf1 \\u1041?\\u-10179?\\u-8704?}",
         "parrafo\n  tramo \"Б\xF0\x9F\x98\x80\" fuente=\"Arial\" tamano=12\n"},
        {"braces and backslashes", "{\\rtf1 \\{a\\}\\\\}", "parrafo\n  tramo \"{a}\\\\\" fuente=\"Arial\" tamano=12\n"},
        {"a font named with ;", "{\\rtf1{\\fonttbl{\\f0\\fnil Semi\\'3bcolon;}}\\f0 x}",
         "parrafo\n  tramo \"x\" fuente=\"Semi;colon\" tamano=12\n"},
        {"tab and control characters", "{\\rtf1 a\\tab b\\u7?\\u0?}",
         "parrafo\n  tramo \"a\\tb\\x07\" fuente=\"Arial\" tamano=12\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        RTF_t *valor = lee(c.rtf);
        ASSERT_NE(valor, nullptr);
        EXPECT_EQ(contenido(valor), c.contenido);
        std::string texto = escrito(valor);
        RTF_t *releido = lee(texto);
        EXPECT_EQ(rtf_son_iguales(valor, releido), CIERTO) << texto;
        // Writing what was just read back must give the same bytes, so repeated saving does not
        // make a document drift.
        EXPECT_EQ(escrito(releido), texto);
        rtf_destruye(&releido);
        rtf_destruye(&valor);
    }
    // Everything in these cases is accepted silently, including values that had to be cut to a
    // limit.
    EXPECT_TRUE(avisos().empty());
}

TEST_F(Rtf, TheWriterNumbersFontsAndColoursByFirstUseAndEscapesText)
{
    // The source numbers its fonts 3 and 5, and the name of the second has a bare semicolon, where
    // the reader ends it: "A;B;" becomes "A".
    RTF_t *valor = lee("{\\rtf1{\\fonttbl{\\f3 Verdana;}{\\f5 A;B;}}{\\colortbl;\\red1\\green2\\blue3;}"
                       "\\pard\\qc\\li720{\\*\\pn\\pnlvlblt}\\f3\\fs18\\cf1\\b Informe\\plain  \\{x\\}\\tab\\'e9\\u8364?\\u1041?"
                       "\\par\\pard\\s2{\\*\\pn\\pnlvlbody}\\f5\\i\\ul\\super y\\par}");
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(escrito(valor), "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                              "{\\fonttbl{\\f0\\fnil Verdana;}{\\f1\\fnil A;}}\n"
                              "{\\colortbl;\\red1\\green2\\blue3;\\red0\\green0\\blue0;}\n"
                              "\\pard\\qc\\li720{\\*\\pn\\pnlvlblt}\\plain\\f0\\fs18\\cf1\\b Informe"
                              "\\plain\\f0\\fs24\\cf2  \\{x\\}\\tab \\'e9\\'80\\u1041?\\par\n"
                              "\\pard\\ql{\\*\\pn\\pnlvlbody\\pndec}\\s2\\plain\\f1\\fs24\\cf2\\i\\ul\\super y\\par\n"
                              "\\pard\\ql{\\*\\pn\\pnlvlbody\\pndec}\\s2\n"
                              "}\n");
    rtf_destruye(&valor);
}

// A file as another writer makes it: style sheet, information, a generator destination,
// \uc1\u8364?, \line, \tab, the bullet's text and unknown words.
TEST_F(Rtf, AnotherWritersFileReadsAsItsText)
{
    RTF_t *valor = lee("{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang3082\r\n"
                       "{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
                       "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                       "{\\stylesheet{\\s0 Normal;}}{\\info{\\author Alguien}}\r\n"
                       "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
                       "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang10 Precio \\uc1\\u8364?\\line dos\\tab x\\par\r\n"
                       "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                       "\\fi-360\\li720\\cf1\\b vi\\~neta\\b0\\par\r\n"
                       "}\r\n");
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(contenido(valor), "parrafo\n"
                                "  tramo \"Precio €\" fuente=\"Calibri\" tamano=11\n"
                                "parrafo\n"
                                "  tramo \"dos\\tx\" fuente=\"Calibri\" tamano=11\n"
                                "parrafo vinyetas sangria=1\n"
                                "  tramo \"vi\xC2\xA0neta\" fuente=\"Calibri\" tamano=11 color=0xff0000 negrita\n"
                                "parrafo vinyetas sangria=1\n");
    rtf_destruye(&valor);
    // Unknown words and destinations are passed over without a warning.
    EXPECT_TRUE(avisos().empty());
}

TEST_F(Rtf, WhatIsNotRtfItReadsIsRefusedWithOneWarning)
{
    // Builds text with that many groups open at once. The brace of {\rtf1 is the first of them,
    // hence one brace fewer is added.
    auto anidado = [](size_t grupos) { return "{\\rtf1" + std::string(grupos - 1, '{') + "x" + std::string(grupos, '}'); };
    struct Caso {
        const char *nombre;
        std::string rtf;
        const char *aviso;  // null: accepted
    };
    // Bytes are counted from 0, and a bad control word is reported at its backslash. With 257
    // groups the prefix takes 6 bytes and the 256th added brace is at 6 + 255 = 261. \bin3
    // swallows "{}}" as data, leaving two braces to close the groups. The 16 MiB text is 25 bytes
    // of opening, 16777189 of data and 2 braces, 16777216 in all, so one more byte is refused.
    // Eleven digits are too many even when the value is 1.
    const Caso casos[] = {
        {"plain text", "texto llano", "RTF (memoria): byte 0: no leading {\\rtf"},
        {"a group left open", "{\\rtf1 abierto{\\b x}", "RTF (memoria): byte 20: unbalanced braces"},
        {"a closing brace too many", "{\\rtf1 a}}", "RTF (memoria): byte 9: text after the last closing brace"},
        {"text after the end", "{\\rtf1 a} b", "RTF (memoria): byte 10: text after the last closing brace"},
        {"blanks and nulls after the end", std::string("{\\rtf1 a}\r\n \t\0\0", 15), nullptr},
        {"256 groups deep", anidado(256), nullptr},
        {"257 groups deep", anidado(257), "RTF (memoria): byte 261: groups nested deeper than 256"},
        {"a 32-letter word", "{\\rtf1\\abcdefghijklmnopqrstuvwxyzabcdef x}", nullptr},
        {"a 33-letter word", "{\\rtf1\\abcdefghijklmnopqrstuvwxyzabcdefg x}",
         "RTF (memoria): byte 6: a control word longer than 32 letters"},
        {"32-bit parameters", "{\\rtf1\\fs2147483647\\li-2147483648 x}", nullptr},
        {"an 11-digit parameter", "{\\rtf1\\fs00000000001 x}", "RTF (memoria): byte 6: a parameter longer than 10 digits"},
        {"a parameter beyond 32 bits", "{\\rtf1\\fs2147483648 x}", "RTF (memoria): byte 6: a parameter beyond 32 bits"},
        {"\\' with one digit", "{\\rtf1 \\'4}", "RTF (memoria): byte 7: \\' without two hexadecimal digits"},
        {"\\' with no digit", "{\\rtf1 \\'zz}", "RTF (memoria): byte 7: \\' without two hexadecimal digits"},
        {"\\bin inside", "{\\rtf1{\\pict\\bin3 {}}}}", nullptr},
        {"\\bin past the end", "{\\rtf1{\\pict\\bin9 {}}}}", "RTF (memoria): byte 12: \\bin past the end"},
        // A picture's bytes make up the length at no cost.
        {"16 MiB", "{\\rtf1{\\pict\\bin16777189 " + std::string(16777189, ' ') + "}}", nullptr},
        {"one byte longer", "{\\rtf1{\\pict\\bin16777190 " + std::string(16777190, ' ') + "}}",
         "RTF (memoria): byte 16777216: longer than 16 MiB"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        RTF_t *valor = lee(c.rtf);
        EXPECT_EQ(valor == nullptr, c.aviso != nullptr);
        // A refusal logs exactly one warning, and an accepted text logs none.
        EXPECT_EQ(avisos(), c.aviso != nullptr ? std::vector<std::string>{c.aviso} : std::vector<std::string>{});
        // Also reached with null after a refusal, which the call has to accept.
        rtf_destruye(&valor);
    }
}

TEST_F(Rtf, FilesAreWrittenWholeOrNotAtAll)
{
    RTF_t *valor = lee("{\\rtf1\\qc{\\b hola}}");
    std::u16string fichero = ruta("informe.rtf");
    ASSERT_EQ(rtf_graba_fichero_rtf(valor, fichero.c_str()), CIERTO);
    RTF_t *leido = rtf_lee_fichero_rtf(fichero.c_str());
    EXPECT_EQ(rtf_son_iguales(valor, leido), CIERTO);
    rtf_destruye(&leido);

    // The temporary beside a name this long cannot be made: the old file stays as it was.
    std::string largo(250, 'x');
    // 250 letters still fit the 255 that common file systems allow for a name, but leave little
    // room for a temporary's longer one.
    std::u16string fichero_largo = ruta(largo.c_str());
    { std::ofstream(carpeta_temporal() / largo) << "viejo"; }
    // The failure has to be answered with FALSO, besides the warning checked next.
    EXPECT_EQ(rtf_graba_fichero_rtf(valor, fichero_largo.c_str()), FALSO);
    EXPECT_EQ(avisos(), std::vector<std::string>{"RTF " + orv2_testing::utf8(fichero_largo) +
                                                 ": cannot be written; the file there is kept"});
    std::ifstream viejo(carpeta_temporal() / largo);
    // The old content is intact, so the writer did not open the target before it had the new file
    // complete.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(viejo), {}), "viejo");
    rtf_destruye(&valor);

    std::filesystem::create_directory(carpeta_temporal() / "carpeta");
    { std::ofstream(carpeta_temporal() / "roto.rtf") << "{\\rtf1 x"; }
    { std::ofstream(carpeta_temporal() / "enorme.rtf") << "{\\rtf1 "; }
    // Extends the file to one byte over the limit without writing 16 MiB from here.
    std::filesystem::resize_file(carpeta_temporal() / "enorme.rtf", 16 * 1024 * 1024 + 1);
    // A directory, a missing file, unbalanced braces and a file too long: all four give null and
    // one warning.
    for (const char *nombre : {"carpeta", "no_existe.rtf", "roto.rtf", "enorme.rtf"}) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(rtf_lee_fichero_rtf(ruta(nombre).c_str()), nullptr);
        EXPECT_EQ(avisos().size(), 1u);
    }
}

// describe of a read-only rich text made from `rtf`, without the dialog's lines.
TEST_F(Rtf, AReadOnlyRichTextShowsTheValuesParagraphsAndRuns)
{
    RTF_t *valor = lee("{\\rtf1\\qr a\\par\\pard b}");
    Panel_t *panel = panel_crea("p");
    // The component takes the value over and clears the variable, so the test does not destroy it.
    panel_anade(panel, rtftext_getComp(rtftext_creaStaticMultilinea("rtf", 0, &valor)));
    EXPECT_EQ(valor, nullptr);
    usuario.espera("rtf", [](Dialogo &d) {
        std::string todo = d.describe();
        // Cuts the description at the line of the rich text, found by its indentation of four
        // blanks. \pard dropped the right alignment, so the second paragraph is listed without
        // one.
        EXPECT_EQ(todo.substr(todo.find("    rtf")), "    rtf \"rtf\" texto=\"a\\nb\" multilinea\n"
                                                     "      parrafo derecha\n"
                                                     "        tramo \"a\" fuente=\"Arial\" tamano=12\n"
                                                     "      parrafo\n"
                                                     "        tramo \"b\" fuente=\"Arial\" tamano=12\n");
    });
    dlgokcan_lanza_u("rtf", nullptr, u"", panel, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(Rtf, ARunListBecomesARichTextThatKeepsItsRunsInOrder)
{
    ArrPuntero *lista = arr_CreaPunteroConTipo(0, struct listrtf_texto_t);
    // The same text and colour are added twice on purpose of the comparison below: equal
    // neighbours must stay two runs and not be merged.
    listrtf_anade_texto_con_color_rgb_u(u"a", 0x112233, 0, 2, lista);
    listrtf_anade_texto_con_color_rgb_u(u"a", 0x112233, 0, 2, lista);
    listrtf_anade_caracter_especial(7, 0x445566, 1, 0, lista);
    // A null text is accepted and becomes an empty run, not a missing one.
    listrtf_anade_texto_con_color_rgb_u(nullptr, 0, 0, 0, lista);
    // Takes the list over along with its runs and clears the variable, as the next line checks.
    RTFText_t *rtf = listrtf_crea_rtftext_static_con_varios_textos_con_tamanyo_letra("texto", &lista, 9, 0, 1, 0);
    EXPECT_EQ(lista, nullptr);
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, rtftext_getComp(rtf));
    usuario.espera("rtf", [](Dialogo &d) {
        // The component's own text is "aa": the runs joined, with nothing for the symbol. The 9, 0
        // and 1 of the call come back as its size and options.
        EXPECT_EQ(d.describe(), "dialogo \"rtf\" \"\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\"\n"
                                "  panel \"p\" caja_vertical\n"
                                "    rtf \"texto\" texto=\"aa\" tamano=9 opciones=(0,1)\n"
                                "      tramo \"a\" color=0x112233 atributo=2\n"
                                "      tramo \"a\" color=0x112233 atributo=2\n"
                                "      simbolo 7 color=0x445566 negrita\n"
                                "      tramo \"\" color=0x000000\n");
    });
    dlgokcan_lanza_u("rtf", nullptr, u"", panel, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

}  // namespace
