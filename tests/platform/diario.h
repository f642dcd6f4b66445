// A journal of what the toolkit called, for tests of order: receptors and checks built here
// write "<what> <name>" lines into it.
#pragma once

#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>

#include <string>
#include <vector>

namespace orv2_pruebas {

struct Diario {
    std::vector<std::string> lineas;
    // Checks answer this until it is cleared.
    bool permite_finalizar = true;
};

// A receptor of component event `evento` writing "<evento> <nombre>" (nombre borrowed, must
// outlive the receptor: pass literals).
ReceptorComp_t *receptor_comp(Diario &diario, ULONG evento, const char *nombre);
// An action receptor writing "accion <nombre>".
ReceptorAccion_t *receptor_accion(Diario &diario, const char *nombre);
// Adds a may-finish check writing "puede <nombre>" and answering diario.permite_finalizar.
void anade_se_puede_finalizar(Componente_t *comp, Diario &diario, const char *nombre);

}  // namespace orv2_pruebas
