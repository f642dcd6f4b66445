// The BC3 import option's icon and texts.
#define VO_ORIGEN ORV2_ORIGEN("bc3txt")

#include <orv2_imagenes/bc3txt.h>
#include <orv2_mensajes/bc3txt.h>

#include <orvanes2/bc3txt.h>
#include <plataforma/mensajes.h>

extern "C" {

// Loads the icon when asked and keeps no reference to it here, so the result is left in the
// caller's hands.
struct Imagen_t *bc3txt_icono_opcion_importar_bc3(void)
{
    return imagen_nousar_carga_recurso(imgbc3txt_1, 0, VO_ORIGEN, "1");
}

// Looked up on each call, not stored here.
const WCHAR *bc3txt_texto_opcion_importar_bc3(void)
{
    return nousar_msglocal_original_u(msgbc3txt_texto_opcion);
}

const WCHAR *bc3txt_texto_ayuda_importar_bc3(void)
{
    return nousar_msglocal_original_u(msgbc3txt_texto_ayuda);
}

}  // extern "C"
