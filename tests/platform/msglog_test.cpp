/*
 * Checks that the message log keeps notices in order as its own copies: the first buffer is
 * overwritten after the call, yet its old text is read back. A null text leaves the count at two.
 */
#include <plataforma/msglog.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <string>

namespace {

using MsglogTest = orv2_testing::EntornoLimpio;

TEST_F(MsglogTest, MessageLogKeepsCopiesInOrder)
{
    std::u16string texto = u"Se han producido avisos";
    msg_guarda_aviso_u(texto.c_str());
    texto = u"cambiado";
    msg_guarda_aviso_u(u"segundo");
    msg_guarda_aviso_u(nullptr);
    ASSERT_EQ(msg_num_avisos(), 2u);
    EXPECT_EQ(std::u16string(msg_aviso_u(0)), u"Se han producido avisos");
    EXPECT_EQ(std::u16string(msg_aviso_u(1)), u"segundo");
    EXPECT_EQ(msg_aviso_u(2), nullptr);
    EXPECT_EQ(toma_informes().size(), 2u);
    msg_limpia_avisos();
    EXPECT_EQ(msg_num_avisos(), 0u);
}

}  // namespace
