/*
 * Builds receptors and may-finish checks whose callbacks append a line to a journal, so a test can
 * compare the order of calls. Each builder packs the journal's address and a name into a parameter
 * block, and the callback reads both back from it. The journal is not copied, so it must outlive
 * the components that hold them.
 */
#include "diario.h"

namespace orv2_pruebas {

namespace {

Diario &diario_de(const vemospy_bloque_t *bloque)
{
    return *static_cast<Diario *>(vemospy_lee_puntero(bloque, 0));
}

const char *nombre_de(const vemospy_bloque_t *bloque)
{
    return static_cast<const char *>(vemospy_lee_puntero(bloque, 8));
}

void anota_comp(EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    diario_de(bloque).lineas.push_back(std::to_string(evtcomp_getCodigo(evento)) + " " + nombre_de(bloque));
}

void anota_accion(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    diario_de(bloque).lineas.push_back(std::string("accion ") + nombre_de(bloque));
}

VOBOOL anota_puede(const vemospy_bloque_t *bloque)
{
    Diario &d = diario_de(bloque);
    // Written before answering, so a refused finish is recorded as well.
    d.lineas.push_back(std::string("puede ") + nombre_de(bloque));
    return d.permite_finalizar ? CIERTO : FALSO;
}

// Two fields of 8 bytes put the journal at offset 0 and the name at 8, where diario_de and
// nombre_de read them; the three must change together.
vemospy_bloque_t *bloque(Diario &diario, const char *nombre)
{
    return vemospy_parametro(2, 8, &diario, 8, nombre);
}

}  // namespace

ReceptorComp_t *receptor_comp(Diario &diario, ULONG evento, const char *nombre)
{
    return rcpcomp_creaConDato(evento, anota_comp, bloque(diario, nombre));
}

ReceptorAccion_t *receptor_accion(Diario &diario, const char *nombre)
{
    return rcpaccion_creaConDato(anota_accion, bloque(diario, nombre));
}

void anade_se_puede_finalizar(Componente_t *comp, Diario &diario, const char *nombre)
{
    comp_setFuncionSePuedeFinalizar(comp, anota_puede, bloque(diario, nombre));
}

}  // namespace orv2_pruebas
