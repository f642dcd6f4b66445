// The palette: a fixed light theme, the same on every call.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/idcolor.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Paleta = orv2_testing::EntornoLimpio;

// An empty stack answers type 0. Each push is matched by one restore, so the count ends at 0 as it
// began.
TEST_F(Paleta, TheStackOfPanelLooksAnswersItsTop)
{
    EXPECT_EQ(pnpaleta_num_tipos_panel_apilados(), 0u);
    EXPECT_EQ(pnpaleta_tipo_panel_actual(), 0u);
    pnpaleta_apila_tipo_panel(1);
    pnpaleta_apila_tipo_panel(3);
    EXPECT_EQ(pnpaleta_tipo_panel_actual(), 3u);
    pnpaleta_repon_tipo_panel();
    EXPECT_EQ(pnpaleta_tipo_panel_actual(), 1u);
    EXPECT_EQ(pnpaleta_num_tipos_panel_apilados(), 1u);
    pnpaleta_repon_tipo_panel();
    EXPECT_EQ(pnpaleta_num_tipos_panel_apilados(), 0u);
}

TEST_F(Paleta, ColourAdjustmentsTowardsWhiteAndBlack)
{
    struct Caso {
        ULONG color;
        double cantidad;
        ULONG esperado;
    };
    // A positive amount moves each channel that fraction of the way to 255: 0 with 0.5 gives
    // 127.5, rounded to 0x80. A negative one scales towards 0: with -0.3, 0x10 becomes 16 * 0.7 =
    // 11.2, so 0x0B, and 0x30 becomes 33.6, so 0x22.
    const Caso casos[] = {
        {0x000000, 0.5, 0x808080}, {0x204060, 0.0, 0x204060}, {0x204060, 1.0, 0xFFFFFF},
        {0x808080, -0.5, 0x404040}, {0xFFFFFF, -1.0, 0x000000}, {0x102030, -0.3, 0x0B1622},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(pnpaleta_color_rgbc_tema_lighten(c.color, c.cantidad), c.esperado) << std::hex << c.color;
        EXPECT_EQ(pnpaleta_color_rgbc_tema_modificado(c.color, c.cantidad), c.esperado);
    }
    EXPECT_EQ(pnpaleta_get_dark_mode(), 0);
}

// Takes the palette function as a pointer so that backgrounds, borders and texts are sampled
// alike; the index in the result is the entry number, 0 to 99.
std::vector<ULONG> entradas(ULONG (*color)(ULONG))
{
    std::vector<ULONG> colores;
    for (ULONG entrada = 0; entrada < 100; ++entrada)
        colores.push_back(color(entrada));
    return colores;
}

// The top channel is shifted without a mask, so the colour must have nothing above its low 24
// bits; a transparency byte would distort the result.
ULONG canal_minimo(ULONG color)
{
    return std::min({color >> 16, (color >> 8) & 0xFFu, color & 0xFFu});
}

// Needs a plain 24-bit colour as canal_minimo does, since higher bits would swell the first
// channel and win the comparison.
ULONG canal_maximo(ULONG color)
{
    return std::max({color >> 16, (color >> 8) & 0xFFu, color & 0xFFu});
}

// Light backgrounds behind dark texts, whatever else was asked in between.
TEST_F(Paleta, ThemeEntriesAreLightBackgroundsDarkTextsAndStable)
{
    const std::vector<ULONG> fondos = entradas(pnpaleta_color_rgbe_tema_fondo);
    const std::vector<ULONG> bordes = entradas(pnpaleta_color_rgbe_tema_borde);
    const std::vector<ULONG> textos = entradas(pnpaleta_color_rgbe_tema_texto);
    // Comparing the worst channels gives a strict order for each entry: the brightest text channel
    // is below the darkest border channel, and the brightest border channel is below the darkest
    // background channel.
    for (ULONG entrada = 0; entrada < 100; ++entrada) {
        EXPECT_GE(canal_minimo(fondos[entrada]), 0xE0u) << entrada;
        EXPECT_LE(canal_maximo(textos[entrada]), 0x40u) << entrada;
        EXPECT_GT(canal_minimo(bordes[entrada]), canal_maximo(textos[entrada])) << entrada;
        EXPECT_LT(canal_maximo(bordes[entrada]), canal_minimo(fondos[entrada])) << entrada;
    }
    // The selection shades of the lists are told apart.
    EXPECT_NE(fondos[78], fondos[79]);
    EXPECT_NE(fondos[79], fondos[80]);
    EXPECT_NE(fondos[78], fondos[80]);

    (void)pnpaleta_color_rgbc_tema_lighten(0x102030, 0.5);
    (void)pnpaleta_color_rgbe_tema_fondo_grupanel(CIERTO, CIERTO, CIERTO);
    // The two calls above are made just for possible side effects; sampling the three tables again
    // shows that they left no entry changed.
    EXPECT_EQ(entradas(pnpaleta_color_rgbe_tema_fondo), fondos);
    EXPECT_EQ(entradas(pnpaleta_color_rgbe_tema_borde), bordes);
    EXPECT_EQ(entradas(pnpaleta_color_rgbe_tema_texto), textos);
}

// Font sizes grow with the number of characters or lines asked, rounded to the pixel; a list's
// preferred height with its rows.
TEST_F(Paleta, FontAndListSizes)
{
    // Sizes are whole pixels: half a character takes 4, zero characters take none, and two lines
    // of 13 take 26.
    EXPECT_EQ(pnpaleta_ancho_font_px(3.0), 3 * pnpaleta_ancho_font_px(1.0));
    EXPECT_EQ(pnpaleta_ancho_font_px(0.5), 4u);
    EXPECT_EQ(pnpaleta_alto_font_px(1.0), 13u);
    EXPECT_EQ(pnpaleta_alto_font_px(2.0), 26u);
    EXPECT_EQ(pnpaleta_ancho_font_px(0.0), 0u);
    ULONG una = pnpaleta_alto_preferido_lista(1);
    // One row needs more than the height of its text. After that, each further row must add the
    // same amount, which the next check compares for the second and third rows.
    EXPECT_GT(una, pnpaleta_alto_font_px(1.0));
    EXPECT_EQ(pnpaleta_alto_preferido_lista(3) - pnpaleta_alto_preferido_lista(2),
              pnpaleta_alto_preferido_lista(2) - una);
}


// The entries a table reads for its rows, headers, codes and selection are told apart from one
// another and from the panels' greys, so a mark shows over any of them.
TEST_F(Paleta, TheTablesEntriesAreDistinct)
{
    // These 21 backgrounds and the two borders below make 23 colours that have to differ pairwise.
    std::vector<ULONG> colores;
    for (ULONG entrada : {16u, 58u, 61u, 64u, 71u, 72u, 73u, 74u, 75u, 76u, 77u, 78u, 79u, 80u, 81u, 83u, 132u, 150u,
                          151u, 152u, 153u})
        colores.push_back(pnpaleta_color_rgbe_tema_fondo(entrada));
    colores.push_back(pnpaleta_color_rgbe_tema_borde(82));
    colores.push_back(pnpaleta_color_rgbe_tema_borde(84));
    // Colours the marks must stand out from. They are not compared with one another, so repeats
    // among them, such as equal group panel colours, do no harm.
    std::vector<ULONG> otros = {pnpaleta_color_rgbe_tema_fondo_panel(), 0xD4D0C8, 0xF0F0F0, 0xFFFFB4, 0xF4F4A9};
    for (VOBOOL a : {FALSO, CIERTO})
        for (VOBOOL b : {FALSO, CIERTO})
            for (VOBOOL c : {FALSO, CIERTO})
                otros.push_back(pnpaleta_color_rgbe_tema_fondo_grupanel(a, b, c));
    // The inner loop starts at i + 1, so a colour never meets itself and a pair is checked once.
    for (size_t i = 0; i < colores.size(); ++i) {
        for (size_t j = i + 1; j < colores.size(); ++j)
            EXPECT_NE(colores[i], colores[j]) << i << " " << j;
        for (ULONG otro : otros)
            EXPECT_NE(colores[i], otro) << i << " " << std::hex << otro;
    }
}

// The switch takes no panel or dialog, so it is a setting of the whole palette; the test puts it
// back on before it ends.
TEST_F(Paleta, TheFlatLookCanBeSwitchedForATest)
{
    EXPECT_EQ(pnpaleta_con_aspecto_plano(), 1);
    pnpaleta_set_aspecto_plano(FALSO);
    EXPECT_EQ(pnpaleta_con_aspecto_plano(), 0);
    pnpaleta_set_aspecto_plano(CIERTO);
    EXPECT_EQ(pnpaleta_con_aspecto_plano(), 1);
}

TEST_F(Paleta, ColoursWithTransparency)
{
    // The fourth argument goes to the top byte, so 0 leaves the plain colour. Arguments are cut to
    // their low eight bits: 0x112 counts as 0x12, and 0x100 as 0.
    EXPECT_EQ(idcolor_rgba(255, 255, 180, 0), 0xFFFFB4u);
    EXPECT_EQ(idcolor_rgba(0x12, 0x34, 0x56, 0x78), 0x78123456u);
    EXPECT_EQ(idcolor_rgba(0x112, 0x134, 0x156, 0x100), 0x00123456u);
}

}  // namespace
