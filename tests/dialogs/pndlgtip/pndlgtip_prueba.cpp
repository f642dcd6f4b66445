/*
 * Measures leaks as differences: SetUp records how many components, documents and viewers are
 * alive, and the counting methods subtract those figures from the present ones. A test may thus
 * expect 0 even if earlier objects remain. The panel makers hand over new panels, which the
 * launchers later destroy.
 */
#include "pndlgtip_prueba.h"

#include <plataforma/docuobj.h>

namespace orv2_pruebas {

void PndlgtipPrueba::SetUp()
{
    // The base goes first, so that whatever it creates or frees is already in the starting counts.
    EntornoLimpio::SetUp();
    vivos_al_empezar_ = toolkit_num_componentes_vivos();
    documentos_al_empezar_ = docuobj_num_vivos();
    visores_al_empezar_ = pnlvdocu_num_vivos();
}

long PndlgtipPrueba::componentes_nuevos_vivos() const
{
    // Converted before subtracting, because the counts are unsigned: 3 now against 5 at the start
    // gives -2, not a huge number.
    return static_cast<long>(toolkit_num_componentes_vivos()) - static_cast<long>(vivos_al_empezar_);
}

long PndlgtipPrueba::documentos_nuevos_vivos() const
{
    return static_cast<long>(docuobj_num_vivos()) - static_cast<long>(documentos_al_empezar_);
}

long PndlgtipPrueba::visores_nuevos_vivos() const
{
    return static_cast<long>(pnlvdocu_num_vivos()) - static_cast<long>(visores_al_empezar_);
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

}  // namespace orv2_pruebas
