#include "pndlgtip_prueba.h"

#include <plataforma/docuobj.h>

#include <sstream>

namespace orv2_pruebas {

void PndlgtipPrueba::SetUp()
{
    EntornoLimpio::SetUp();
    pndlgtip_set_prefijo_id_dialogo(nullptr);
    vivos_al_empezar_ = toolkit_num_componentes_vivos();
    documentos_al_empezar_ = docuobj_num_vivos();
}

void PndlgtipPrueba::TearDown()
{
    pndlgtip_set_prefijo_id_dialogo(nullptr);
    EntornoLimpio::TearDown();
}

long PndlgtipPrueba::componentes_nuevos_vivos() const
{
    return static_cast<long>(toolkit_num_componentes_vivos()) - static_cast<long>(vivos_al_empezar_);
}

long PndlgtipPrueba::documentos_nuevos_vivos() const
{
    return static_cast<long>(docuobj_num_vivos()) - static_cast<long>(documentos_al_empezar_);
}

struct Panel_t *panel_simple()
{
    struct Panel_t *panel = panel_crea("contenido");
    panel_anade(panel, sttext_creaSimple_u(u"Texto"));
    return panel;
}

struct Panel_t *panel_redimensionable()
{
    struct Panel_t *panel = panel_creaConDisposicionConScrollVertical("contenido", dispcaja_creaCajaVertical(), FALSO);
    panel_anade(panel, sttext_creaSimple_u(u"Texto"));
    return panel;
}

std::string cabecera(const orv2_testing::Dialogo &dialogo)
{
    std::string texto = dialogo.describe();
    return texto.substr(0, texto.find('\n'));
}

bool tiene_marca(const orv2_testing::Dialogo &dialogo, const std::string &marca)
{
    std::string linea = cabecera(dialogo) + " ";
    return linea.find(" " + marca + " ") != std::string::npos;
}

std::string clase(const orv2_testing::Dialogo &dialogo)
{
    // dialogo "<id>" "<title>" <kind> [flags]
    std::string linea = cabecera(dialogo);
    size_t comillas = 0;
    size_t pos = 0;
    while (comillas < 4 && (pos = linea.find('"', pos)) != std::string::npos) {
        ++comillas;
        ++pos;
    }
    std::istringstream resto(linea.substr(pos));
    std::string palabra;
    resto >> palabra;
    return palabra;
}

}  // namespace orv2_pruebas
