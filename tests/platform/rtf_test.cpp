// Rich texts: the RTF reader (outside input) and the rich texts made from RTF or from a run list.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/listdocu.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <sstream>

using orv2_testing::Dialogo;

namespace {

class TextoRico : public orv2_testing::EntornoLimpio {
protected:
    std::string lee(const std::string &rtf);
};

// describe of a rich text made from `rtf` (lines separated by '\n'), without the dialog's lines.
std::string TextoRico::lee(const std::string &rtf)
{
    ArrCadena *lineas = arr_CreaCADENA(0);
    std::istringstream entrada(rtf);
    for (std::string linea; std::getline(entrada, linea);)
        arr_AppendCADENA(lineas, linea.c_str());
    RTF_t *valor = rtf_crea_de_documento(lineas);
    arr_DestruyeCADENA(&lineas);
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, rtftext_getComp(rtftext_creaStaticMultilinea("rtf", 0, &valor)));
    std::string descrito;
    usuario.espera("rtf", [&](Dialogo &d) {
        std::string todo = d.describe();
        descrito = todo.substr(todo.find("    rtf"));
    });
    dlgokcan_lanza_u("rtf", nullptr, u"", panel, FALSO, FALSO);
    usuario.comprueba_fin();
    return descrito;
}

TEST_F(TextoRico, TheReaderTakesTextsWithTheirLookAndSkipsWhatIsNotText)
{
    struct Caso {
        const char *rtf;
        const char *texto;   // as describe quotes it
        const char *tramos;  // one line each
    };
    const Caso casos[] = {
        {"{\\rtf1 Hola}", "Hola", "tramo \"Hola\" tamano=12\n"},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\generator x;}{\\info{\\title t}}\\fs16 a\\par b}", "a\\nb",
         "tramo \"a\\nb\" tamano=8\n"},
        {"{\\rtf1 a{\\b b}c\\b0 d}", "abcd",
         "tramo \"a\" tamano=12\ntramo \"b\" negrita tamano=12\ntramo \"cd\" tamano=12\n"},
        {"{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1 r\\cf0 n\\cf9 x}", "rnx",
         "tramo \"r\" color=0xff0000 tamano=12\ntramo \"nx\" tamano=12\n"},
        {"{\\rtf1 \\'e9\\u241?\\u-3?\\uc0\\u8364 \\{\\}\\\\\\tab\\~}", "éñ\xEF\xBF\xBD€{}\\\\\\t\xC2\xA0",
         "tramo \"éñ\xEF\xBF\xBD€{}\\\\\\t\xC2\xA0\" tamano=12\n"},
        {"{\\rtf1\\pard\\s3\\qc c\\par\\pard d}", "c\\nd", "tramo \"c\\n\" tamano=12 estilo=3 centro\ntramo \"d\" tamano=12\n"},
        // Not RTF, or broken: read as far as it goes.
        {"texto llano", "texto llano", "tramo \"texto llano\" tamano=12\n"},
        {"{\\rtf1 abierto{\\b sin cerrar", "abiertosin cerrar",
         "tramo \"abierto\" tamano=12\ntramo \"sin cerrar\" negrita tamano=12\n"},
        // A control word has at most 32 letters: the rest is text.
        {"}}{\\palabralarguisimaquenoacabanuncajamasdelosjamases x\\", "jamasdelosjamases x\\n",
         "tramo \"jamasdelosjamases x\\n\" tamano=12\n"},
        {"{\\rtf1 \\'zz\\u99999?q}", "zzq", "tramo \"zzq\" tamano=12\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rtf);
        std::string tramos;
        std::istringstream lineas(c.tramos);
        for (std::string l; std::getline(lineas, l);)
            tramos += "      " + l + "\n";
        EXPECT_EQ(lee(c.rtf), "    rtf \"rtf\" texto=\"" + std::string(c.texto) + "\" multilinea\n" + tramos);
    }
}

TEST_F(TextoRico, DeepNestingIsReadAsItsDeepestKeptGroup)
{
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 10000; ++i)
        rtf += "{\\b ";
    rtf += "x";
    for (int i = 0; i < 10000; ++i)
        rtf += "}";
    rtf += "y}";
    EXPECT_EQ(lee(rtf),
              "    rtf \"rtf\" texto=\"xy\" multilinea\n      tramo \"x\" negrita tamano=12\n"
              "      tramo \"y\" tamano=12\n");
}

TEST_F(TextoRico, ARunListBecomesARichTextThatKeepsItsRunsInOrder)
{
    ArrPuntero *lista = arr_CreaPunteroConTipo(0, struct listrtf_texto_t);
    listrtf_anade_texto_con_color_rgb_u(u"a", 0x112233, 0, 2, lista);
    listrtf_anade_texto_con_color_rgb_u(u"a", 0x112233, 0, 2, lista);
    listrtf_anade_caracter_especial(7, 0x445566, 1, 0, lista);
    listrtf_anade_texto_con_color_rgb_u(nullptr, 0, 0, 0, lista);
    RTFText_t *rtf = listrtf_crea_rtftext_static_con_varios_textos_con_tamanyo_letra("texto", &lista, 9, 0, 1, 0);
    EXPECT_EQ(lista, nullptr);
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, rtftext_getComp(rtf));
    usuario.espera("rtf", [](Dialogo &d) {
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
