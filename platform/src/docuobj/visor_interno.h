// What the other services of the stand-in ask of the viewer.
#pragma once

#include <plataforma/docuobj.h>
#include <plataforma/toolkit/tipos.h>

namespace docu {

// A new viewer panel without buttons over `documento`, which stays its owner's (a dialog's help
// document): the panel borrows it and must die first.
struct Panel_t *panel_documento_prestado(struct Documento_t *documento);

}  // namespace docu
