/* Configuration-file library: files of the family's programs under a writable configuration
   root, a setting of the host's (unset for a host that never sets it). */
#ifndef PLATAFORMA_FICHCONF_H
#define PLATAFORMA_FICHCONF_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Returns a new path, freed with widestr_destruye, of the file `nombre`.`extension` (both
   required) in the temporary folder under the configuration root, which is made when missing;
   null without a root, or when the folder cannot be made. A name or extension that is empty,
   "..", or holds a separator is reported and gives null. */
WCHAR *fichconf_ruta_fichero_y_ext_dir_temporal(const WCHAR *nombre, const WCHAR *extension);

/* The configuration root, a folder of this system (copied); null unsets it. */
void fichconf_set_raiz_u(const WCHAR *raiz);

VO_EXTERN_C_END

#endif
