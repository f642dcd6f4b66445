/* Basic services library: the folders of the family's programs and of exported files. Each is
   a setting of the host's (and of tests), with the default given. */
#ifndef PLATAFORMA_DIRSPROG_H
#define PLATAFORMA_DIRSPROG_H

#include <plataforma/arrays.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Returns a new text of the folder where exported files go, freed with widestr_destruye; by
   default the working folder. */
WCHAR *dirsprog_directorio_para_ficheros_de_exportacion(void);
/* Returns a new array of the folders where the family's programs may be installed, destroyed
   with arr_DestruyeCADENA_u; by default none. */
ArrCadenaU *dirsprog_posibles_directorios_programas_vemo_instalados(void);
/* The name of the family's programs folder, borrowed; by default "programas". */
const WCHAR *dirsprog_directorio_programas(void);

/* The settings (texts and arrays copied); null puts the default back. */
void dirsprog_set_directorio_para_ficheros_de_exportacion(const WCHAR *directorio);
void dirsprog_set_posibles_directorios_programas_vemo_instalados(const ArrCadenaU *directorios);
void dirsprog_set_directorio_programas(const WCHAR *directorio);

VO_EXTERN_C_END

#endif
