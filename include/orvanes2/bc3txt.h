/* The texts and icon of a host's option to import a BC3 file (the exchange file of
   construction cost databases): its icon, its caption and its help text. The import itself is
   the host's. */
#ifndef ORVANES2_BC3TXT_H
#define ORVANES2_BC3TXT_H

#include <orvanes2/orvanes2.h>
#include <plataforma/imagen.h>

VO_EXTERN_C_BEGIN

/* Returns a new image of the option's icon (100 x 30), owned by the caller, who destroys it
   with imagen_destruye or hands it to a component that takes it over. Every call makes a new
   one. */
ORV2_EXPORT struct Imagen_t *bc3txt_icono_opcion_importar_bc3(void);
/* The option's caption in the current language; borrowed: never freed by the caller. */
ORV2_EXPORT const WCHAR *bc3txt_texto_opcion_importar_bc3(void);
/* The option's help text in the current language; borrowed as above. */
ORV2_EXPORT const WCHAR *bc3txt_texto_ayuda_importar_bc3(void);

VO_EXTERN_C_END

#endif
