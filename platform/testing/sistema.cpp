/*
 * Replaces the platform's program launcher with a callback that records each request, and gives
 * tests a way to set drive folders and the program path and to read the log of path probes.
 * Installing the recorder empties the list and cancels a pending failure, so a failure has to be
 * requested after installing. The list and the failure flag are globals shared by all callers.
 */
#include <orvanes2_testing/sistema.h>

#include <orvanes2_testing/textos.h>

#include <plataforma/directorio.h>
#include <plataforma/sincro.h>

namespace orv2_testing {

namespace {

std::vector<Lanzamiento> g_lanzamientos;
bool g_falla_siguiente = false;

VOBOOL graba(const sincro_lanzamiento_t *l, void *)
{
    Lanzamiento lanzamiento;
    lanzamiento.programa = l->programa;
    for (ULONG i = 0; i < l->num_argumentos; ++i)
        lanzamiento.argumentos.emplace_back(l->argumentos[i]);
    lanzamiento.carpeta = l->carpeta;
    lanzamiento.linea = utf8(l->linea_comandos);
    lanzamiento.flag = l->flag;
    lanzamiento.buscar_en_path = l->buscar_en_path == CIERTO;
    g_lanzamientos.push_back(std::move(lanzamiento));
    // The flag is consumed by a single launch, which is already recorded above even when it
    // reports failure; the launch after it succeeds again.
    bool falla = g_falla_siguiente;
    g_falla_siguiente = false;
    return falla ? FALSO : CIERTO;
}

}  // namespace

void instala_grabadora_lanzamientos()
{
    g_lanzamientos.clear();
    g_falla_siguiente = false;
    sincro_set_lanzador(graba, nullptr);
}

std::vector<Lanzamiento> lanzamientos()
{
    return g_lanzamientos;
}

void falla_siguiente_lanzamiento()
{
    g_falla_siguiente = true;
}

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
