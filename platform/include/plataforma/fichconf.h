/* Configuration-file library: files and folders of the family's programs under a writable
   configuration root, a setting of the host's (unset for a host that never sets it). */
#ifndef PLATAFORMA_FICHCONF_H
#define PLATAFORMA_FICHCONF_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Returns a new path, freed with widestr_destruye, of the file `nombre`.`extension` (both
   required) in the temporary folder under the configuration root, which is made when missing;
   null without a root, or when the folder cannot be made. A name or extension that is empty,
   "..", or holds a separator is reported and gives null. */
WCHAR *fichconf_ruta_fichero_y_ext_dir_temporal(const WCHAR *nombre, const WCHAR *extension);

/* Returns a new path "<root>/<tipo>" of the writable folder for files of kind `tipo`, made when
   missing, freed with widestr_destruye. Null without a root, for a kind that is not a plain
   name (empty, "." or "..", or holding a separator), or when the folder cannot be made. */
WCHAR *fichconf_dame_ruta_completa_con_unidad_escribible(const WCHAR *tipo);

/* The configuration root, a folder of this system (copied); null unsets it. */
void fichconf_set_raiz_u(const WCHAR *raiz);

/* The file of user type names, one per line, that the C-source highlighting reads once per
   process: the host's setting, else the build default (ORVANES2_FICHERO_TIPOS_USUARIO, a fixed
   machine-wide file that may be absent). An 8-bit path, borrowed until the setting changes;
   "" means no file. */
const char *fichconf_ruta_fichero_tipos_usuario(void);
/* The setting (copied); null puts the build default back. */
void fichconf_set_ruta_fichero_tipos_usuario(const char *ruta);

VO_EXTERN_C_END

#endif
