#include <orvanes2_testing/sistema.h>

#include <orvanes2_testing/textos.h>

#include <plataforma/directorio.h>

namespace orv2_testing {

void mapea_unidad(char letra, const std::filesystem::path &carpeta)
{
    cdir_set_unidad_UNICODE(letra, u16(carpeta.string()).c_str());
}

void pon_path_programa(const std::string &ruta)
{
    vemodir_set_path_completo_del_programa_UNICODE(u16(ruta).c_str());
}

std::vector<Sondeo> sondeos()
{
    std::vector<Sondeo> r;
    for (ULONG i = 0; i < cdir_pruebas_num_sondeos(); ++i)
        r.push_back({utf8(cdir_pruebas_ruta_sondeo(i)), cdir_pruebas_existe_sondeo(i) == CIERTO});
    return r;
}

void limpia_sondeos()
{
    cdir_pruebas_limpia_sondeos();
}

}  // namespace orv2_testing
