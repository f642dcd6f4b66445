// A new table with its image block, and the ready-made icons.
#include "modelo.h"

#include <orv2_imagenes/comp.h>
#include <orv2_imagenes/pntabla.h>

#include <plataforma/asercion.h>

using namespace pntabla;

namespace {

// Every image of this unit is loaded here with the same two middle arguments, so callers choose
// just the resource function and its name.
struct Imagen_t *carga(imagen_FPtr_recurso funcion, const char *nombre)
{
    return imagen_nousar_carga_recurso(funcion, 0, VO_ORIGEN, nombre);
}

// The state images of the block, entries 0 to 16 in order; a name that repeats is loaded
// anew, so every entry is an image of its own.
struct ImagenEstado {
    imagen_FPtr_recurso funcion;
    const char *nombre;
};
// The position in this list is the index in the table's image block, so a new image inserted
// midway would shift every later one. For example "ok" fills entries 4 and 11, and "vacio" fills 9
// and 10.
const ImagenEstado imagenes_estado[] = {
    {imgcomp_checkon, "checkon"},   {imgcomp_checkoff, "checkoff"}, {imgcomp_led_verde, "led_verde"},
    {imgcomp_led_apagado, "led_apagado"}, {imgcomp_ok, "ok"},       {imgcomp_cancel, "cancel"},
    {imgtabla_rev_si, "rev_si"},    {imgtabla_rev_no, "rev_no"},    {imgcomp_protegido, "protegido"},
    {imgcomp_vacio, "vacio"},       {imgcomp_vacio, "vacio"},       {imgcomp_ok, "ok"},
    {imgcomp_warning, "warning"},   {imgcomp_cancel, "cancel"},     {imgcomp_led_rojo, "led_rojo"},
    {imgtabla_pendcalc, "pendcalc"}, {imgcomp_error, "error"},
};
// The list holds 17 images, so the first button icon must be entry 17. With a longer list the
// icons would overwrite its tail; with a shorter one some entries would stay unfilled.
static_assert(sizeof(imagenes_estado) / sizeof(imagenes_estado[0]) == i_IMAGEN_BOTON_EDITAR,
              "the state images come before the button icons");

}  // namespace

extern "C" {

struct pntabla_t *pntabla_crea_vacio(void)
{
    pntabla_t *pntabla = i_crea_pntabla();
    ULONG entrada = 0;
    // The counter runs from 0 to 16 and stops just below i_IMAGEN_BOTON_EDITAR, where the icons
    // take over by named index.
    for (const ImagenEstado &imagen : imagenes_estado)
        pntabla->imagenes[entrada++] = carga(imagen.funcion, imagen.nombre);
    // The four icons come from the exported functions below, which load their drawings again on
    // each call.
    pntabla->imagenes[i_IMAGEN_BOTON_EDITAR] = pntabla_icono_boton_editar_dato();
    pntabla->imagenes[i_IMAGEN_BOTON_BORRAR] = pntabla_icono_boton_borrar_dato();
    pntabla->imagenes[i_IMAGEN_BOTON_COPIAR] = pntabla_icono_boton_copiar_dato();
    pntabla->imagenes[i_IMAGEN_BOTON_EXPORTAR] = pntabla_icono_boton_exportar_dato();
    return pntabla;
}

// Loads two drawings, the plain one and its "lst_" partner, and has pnpaleta_icono make one image
// of them; the other paired icons work alike.
struct Imagen_t *pntabla_icono_boton_borrar_dato(void)
{
    return pnpaleta_icono(carga(imgcomp_borrar, "borrar"), carga(imgcomp_lst_borrar, "lst_borrar"));
}

struct Imagen_t *pntabla_icono_boton_copiar_dato(void)
{
    return pnpaleta_icono(carga(imgcomp_copiar, "copiar"), carga(imgcomp_lst_copiar, "lst_copiar"));
}

struct Imagen_t *pntabla_icono_boton_editar_dato(void)
{
    return pnpaleta_icono(carga(imgtabla_editar, "editar"), carga(imgcomp_lst_editar, "lst_editar"));
}

struct Imagen_t *pntabla_icono_boton_exportar_dato(void)
{
    return pnpaleta_icono(carga(imgtabla_exportar, "exportar"), carga(imgcomp_lst_exportar, "lst_exportar"));
}

// Not part of the table's own image block: pntabla_crea_vacio fills no entry with it.
struct Imagen_t *pntabla_icono_boton_importar_dato(void)
{
    return pnpaleta_icono(carga(imgtabla_importar, "importar"), carga(imgcomp_lst_importar, "lst_importar"));
}

struct Imagen_t *pntabla_icono_boton_nuevo_dato(void)
{
    return pnpaleta_icono(carga(imgcomp_mas, "mas"), carga(imgcomp_lst_mas, "lst_mas"));
}

// A single drawing, returned as loaded without passing through pnpaleta_icono.
struct Imagen_t *pntabla_icono_boton_editar_lista(void)
{
    return carga(imgtabla_editabla, "editabla");
}

struct Imagen_t *pntabla_icono_boton_listado(void)
{
    return carga(imgtabla_listado, "listado");
}

struct Imagen_t *pntabla_icono_boton_seleccion_lista(void)
{
    return carga(imgtabla_seltabla, "seltabla");
}

// Uses the same resource as entry 14 of the block, but loads it anew instead of sharing that
// entry.
struct Imagen_t *pntabla_icono_cumple_indeterminado(void)
{
    return carga(imgcomp_led_rojo, "led_rojo");
}

}  // extern "C"
