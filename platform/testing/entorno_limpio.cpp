#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/asercion.h>

#include <string>
#include <vector>

namespace orv2_testing {

void EntornoLimpio::SetUp()
{
    error_interno_limpia_registro();
}

void EntornoLimpio::TearDown()
{
    std::vector<std::string> informes = toma_informes();
    for (const std::string &informe : informes)
        ADD_FAILURE() << "unexpected assertion report: " << informe;
}

std::vector<std::string> EntornoLimpio::toma_informes()
{
    std::vector<std::string> informes;
    for (ULONG i = 0; i < error_interno_num_informes(); ++i)
        informes.emplace_back(error_interno_condicion(i));
    error_interno_limpia_registro();
    return informes;
}

}  // namespace orv2_testing
