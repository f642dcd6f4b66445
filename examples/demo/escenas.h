// The demo's scenes beside its first one; each answers whether its script was met.
#pragma once

// The building as a tree list with checks bound to the host's flags.
bool escena_lista();
// The host's warnings, some repeated, in a warnings document accepted by the user.
bool escena_avisos();
// The building edited on a copy by a wizard of three stages, rebuilt at every move.
bool escena_asistente();
// The host's budget lines edited in a table of typed cells, with a total.
bool escena_tabla();
// The host's report in the rich-text editor: formatted, saved, overwritten and opened again.
bool escena_texto_rico();
// A new job: the choice of an assistant and the export page, as the two stages of a wizard.
bool escena_nueva_obra();
// The host's table of a function of two variables, edited line by line and accepted.
bool escena_funcion();
// Elements of the host's library imported into its job: searched, ticked, one replace declined.
bool escena_seleccion();
// The host's materials grouped by their initials: a group pressed, a material chosen.
bool escena_alfabetica();
// The host's prices in a table with multiple selection: marked lines take a typed price too.
bool escena_seleccion_tabla();
// A C source of the host's shown highlighted, with the host's user type, and a word found.
bool escena_fuente_c();
// The host's building elements narrowed by a text and a range filter edited in the filters' panel.
bool escena_filtros();
