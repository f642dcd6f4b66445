// The module's images: check icons by kind and value, the padlock, the expansion icon, the
// ready icons and the width of characters.
#include "pnlista_interno.h"

#include <orv2_imagenes/comp.h>
#include <orv2_imagenes/pnlista.h>

namespace pnlista {

namespace {

// An image resource function and the name that i_carga_imagen passes along with it.
struct ImagenCarga {
    imagen_FPtr_recurso funcion;
    const char *nombre;
};

// Each check-icon kind: the image for the value 1, then the one for any other value.
const ImagenCarga iconos_check[][2] = {
    {{imgcomp_checkon, "checkon"}, {imgcomp_checkoff, "checkoff"}},
    {{imgpnlista_candad1, "candad1"}, {imgpnlista_candad0, "candad0"}},
    {{imgpnlista_candca0, "candca0"}, {imgpnlista_candca1, "candca1"}},
    {{imgpnlista_ojo1, "ojo1"}, {imgpnlista_ojo0, "ojo0"}},
    {{imgpnlista_2don, "2don"}, {imgpnlista_2doff, "2doff"}},
    {{imgpnlista_3don, "3don"}, {imgpnlista_3doff, "3doff"}},
    {{imgpnlista_3dtrans, "3dtrans"}, {imgpnlista_3dsolid, "3dsolid"}},
    {{imgcomp_cancel, "cancel"}, {imgcomp_ok, "ok"}},
    {{imgcomp_ok, "ok"}, {imgcomp_cancel, "cancel"}},
    {{imgpnlista_inton, "inton"}, {imgpnlista_intoff, "intoff"}},
};
// Taken from the table itself, so a new pair widens the accepted range. Kinds are positions in the
// table, so reordering the pairs changes the icon of existing kinds.
constexpr ULONG NUM_TIPOS_ICONO_CHECK = sizeof(iconos_check) / sizeof(iconos_check[0]);

// The padlock drawn over an image, which is destroyed with it.
struct Imagen_t *con_candado(struct Imagen_t *imagen, VOBOOL bloqueada)
{
    // An unlocked image comes back as it is. In both cases the caller ends up with one image to
    // destroy.
    if (bloqueada == FALSO || imagen == nullptr)
        return imagen;
    struct Imagen_t *candado = i_carga_imagen(imgpnlista_simbloq, "simbloq");
    struct Imagen_t *superpuesta = imagen_crea_imagen_superpuesta(imagen, candado, 0, 0, CIERTO, 0xFFFFFF);
    // Both sources go once the combined image exists. The pointer passed in is dead from here on,
    // and callers must use the returned one.
    imagen_destruye(&imagen);
    imagen_destruye(&candado);
    return superpuesta;
}

}  // namespace

struct Imagen_t *i_carga_imagen(imagen_FPtr_recurso funcion, const char *nombre)
{
    return imagen_nousar_carga_recurso(funcion, 0, VO_ORIGEN, nombre);
}

// The kind picks the pair and the value picks the image in it. Kind 0 with CIERTO gives checkon;
// kind 2 with CIERTO gives candca0, and with FALSO candca1. A kind of 10 or more is reported as an
// error and gives null.
struct Imagen_t *i_icono_check(ULONG tipo_icono_check, VOBOOL valor, VOBOOL bloqueada)
{
    if (tipo_icono_check >= NUM_TIPOS_ICONO_CHECK) {
        VO_DEFAULT_ERROR();
        return nullptr;
    }
    const ImagenCarga &imagen = iconos_check[tipo_icono_check][valor == CIERTO ? 0 : 1];
    return con_candado(i_carga_imagen(imagen.funcion, imagen.nombre), bloqueada);
}

// The icon comes from the function in the enum's entity. When bloqueada is set, con_candado
// destroys that icon after drawing over it, so the function must hand over an image of its own on
// each call and not one it keeps.
struct Imagen_t *i_icono_enum(const i_entidad_enum_ulong_t *entidad_enum_ulong, ULONG valor, VOBOOL bloqueada)
{
    if (!i_PRESENTE(entidad_enum_ulong) || !i_PRESENTE(entidad_enum_ulong->func_get_icono_enum_ulong))
        return nullptr;
    struct Imagen_t *icono = entidad_enum_ulong->func_get_icono_enum_ulong(valor);
    // The host's function gave no image: nothing is drawn.
    if (!i_PRESENTE(icono))
        return nullptr;
    return con_candado(icono, bloqueada);
}

struct Imagen_t *i_icono_expansion(VOBOOL expandido)
{
    return expandido == CIERTO ? i_carga_imagen(imgpnlista_expansi, "expansi")
                               : i_carga_imagen(imgpnlista_expanno, "expanno");
}

}  // namespace pnlista

using namespace pnlista;

extern "C" {

struct Imagen_t *pnlista_icono_3dalamb(void)
{
    return i_carga_imagen(imgpnlista_3dalamb, "3dalamb");
}

struct Imagen_t *pnlista_icono_3dsolid(void)
{
    return i_carga_imagen(imgpnlista_3dsolid, "3dsolid");
}

struct Imagen_t *pnlista_icono_3dtrans(void)
{
    return i_carga_imagen(imgpnlista_3dtrans, "3dtrans");
}

// The same two images as kind 1 of iconos_check, here as the icon itself and without the padlock
// laid on top.
struct Imagen_t *pnlista_icono_candado(VOBOOL cerrado)
{
    return cerrado == CIERTO ? i_carga_imagen(imgpnlista_candad1, "candad1")
                             : i_carga_imagen(imgpnlista_candad0, "candad0");
}

// The images of check kind 0, for a host that wants the icon outside a check cell.
struct Imagen_t *pnlista_icono_check(VOBOOL marcado)
{
    return marcado == CIERTO ? i_carga_imagen(imgcomp_checkon, "checkon") : i_carga_imagen(imgcomp_checkoff, "checkoff");
}

// The radio images are not in iconos_check, so they cannot be asked for through a check kind.
struct Imagen_t *pnlista_icono_radio_simulado_con_vobools(VOBOOL marcado)
{
    return marcado == CIERTO ? i_carga_imagen(imgcomp_radioon, "radioon") : i_carga_imagen(imgcomp_radiooff, "radiooff");
}

// The width comes from the font measure of pnpaleta, so the pixels for a given count follow that
// font.
ULONG pnlista_cars_a_px(ULONG caracteres)
{
    return pnpaleta_ancho_font_px(static_cast<double>(caracteres));
}

}  // extern "C"
