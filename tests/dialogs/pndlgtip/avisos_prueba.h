// What the tests of the warning, incident and question dialogs share: lists of lines, the
// message log, and the document a dialog shows.
#pragma once

#include "pndlgtip_prueba.h"

#include <plataforma/arrays.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace orv2_pruebas {

// New lists of texts written in UTF-8 (null stays null), destroyed by the caller.
ArrCadenaU *lineas_u(std::initializer_list<const char *> textos);
ArrCadena *lineas_8(std::initializer_list<const char *> textos);
// The texts of a list in UTF-8 ("(null)" for a null one), to compare a list before and after.
std::vector<std::string> textos_de(const ArrCadenaU *lineas);
std::vector<std::string> textos_de(const ArrCadena *lineas);
// The message log in UTF-8, in order.
std::vector<std::string> registro();
// The lines describe prints for the first document the dialog shows, indented from 0 as
// docuobj_describe indents them; "" when it shows none.
std::string documento_mostrado(const orv2_testing::Dialogo &dialogo);

}  // namespace orv2_pruebas
