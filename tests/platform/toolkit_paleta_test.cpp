// The palette: a fixed light theme, the same on every call.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

namespace {

using Paleta = orv2_testing::EntornoLimpio;

TEST_F(Paleta, ColourAdjustmentsTowardsWhiteAndBlack)
{
    struct Caso {
        ULONG color;
        double cantidad;
        ULONG esperado;
    };
    const Caso casos[] = {
        {0x000000, 0.5, 0x808080}, {0x204060, 0.0, 0x204060}, {0x204060, 1.0, 0xFFFFFF},
        {0x808080, -0.5, 0x404040}, {0xFFFFFF, -1.0, 0x000000}, {0x102030, -0.3, 0x0B1622},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(pnpaleta_color_rgbc_tema_lighten(c.color, c.cantidad), c.esperado) << std::hex << c.color;
        EXPECT_EQ(pnpaleta_color_rgbc_tema_modificado(c.color, c.cantidad), c.esperado);
    }
    EXPECT_EQ(pnpaleta_get_dark_mode(), 0);
    EXPECT_EQ(pnpaleta_color_rgbe_tema_fondo(78), pnpaleta_color_rgbe_tema_fondo(78));
    EXPECT_NE(pnpaleta_color_rgbe_tema_fondo(78), pnpaleta_color_rgbe_tema_fondo(79));
}

}  // namespace
