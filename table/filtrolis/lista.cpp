// The filter list: its entries, their order, and the panel that takes the list over.
#define VO_ORIGEN ORV2_ORIGEN("filtrolis")

#include "interno.h"

#include <orv2_imagenes/comp.h>
#include <orv2_mensajes/filtrolis.h>

#include <plataforma/arrext.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/memoria.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>

namespace filtrolis {

// Frees an entry with its two owned texts. The filter pointers and the unit are borrowed, so they
// are left alone. It is also the element destructor handed to the array in i_destruye_filtrolis,
// hence the pointer-to-pointer form. A null address or a null entry does nothing.
void i_destruye_datos_filtro(i_datos_filtro_t **datos)
{
    if (datos == nullptr || *datos == nullptr)
        return;
    widestr_destruye_opcional(&(*datos)->nombre);
    // The text is null for entries that are not ranges and for ranges added without one, so the
    // optional form is needed.
    widestr_destruye_opcional(&(*datos)->texto);
    vemospy_libera(datos);
}

namespace {

// The entry of a new parameter, or null (reported) when the list, name or filter is missing.
i_datos_filtro_t *i_append_datos(struct filtrolis_t *filtrolis, const WCHAR *nombre, ULONG tipo_filtro, bool hay_filtro,
                                 const char *condicion_filtro, int linea)
{
    VO_ASSERT_NO_NULL(filtrolis);
    VO_ASSERT_NO_NULL(nombre);
    // The missing filter is reported with the condition text and line of the calling append
    // function, which tells the filter kinds apart.
    if (!hay_filtro)
        error_interno(condicion_filtro, VO_ORIGEN, linea, 0);
    // The same conditions are tested again so that nothing below runs on a null if the reports
    // above return.
    if (filtrolis == nullptr || nombre == nullptr || !hay_filtro)
        return nullptr;
    i_datos_filtro_t *datos = vemospy_nuevo<i_datos_filtro_t>(VO_ORIGEN, __LINE__);
    datos->nombre = widestr_copia(nombre);
    datos->tipo_filtro = tipo_filtro;
    // The array stores the pointer, so the callers can still fill in the filter fields after the
    // entry is in the list.
    arr_AppendPunteroST(filtrolis->datos_filtro, datos, i_datos_filtro_t);
    return datos;
}

// A macro because it turns the argument into text and takes the caller's line: with filtro_texto
// the condition reads "(filtro_texto) != NULL". The null test is also done here, since the four
// filter types differ and the function takes just a bool.
#define I_APPEND_DATOS(filtrolis, nombre, tipo, filtro) \
    i_append_datos((filtrolis), (nombre), (tipo), (filtro) != nullptr, "(" #filtro ") != NULL", __LINE__)

// Shared by the three range exports. It stores both ways of editing as given; i_panel_limite
// chooses between them when the panel is built.
void i_append_rango(struct filtrolis_t *filtrolis, const WCHAR *nombre, filtro_rango_t *filtro_rango,
                    const struct voudcuso_t *udc, double minimo_edicion, double maximo_edicion, ULONG conversion,
                    double precision_edicion, const WCHAR *texto)
{
    i_datos_filtro_t *datos = I_APPEND_DATOS(filtrolis, nombre, i_FILTRO_RANGO, filtro_rango);
    if (datos == nullptr)
        return;
    datos->filtro_rango = filtro_rango;
    // Only the pointer is kept, so the unit must outlive the list.
    datos->udc = udc;
    datos->minimo_edicion = minimo_edicion;
    datos->maximo_edicion = maximo_edicion;
    datos->conversion = conversion;
    datos->precision_edicion = precision_edicion;
    // Copied, so the caller may free its text after the call; null stays null.
    datos->texto = widestr_copia_opcional(texto);
}

// The unused first parameter is the extra data of the sort, which filtrolis_ordena_parametros
// passes as null.
int i_compara_nombres(const void *, const i_datos_filtro_t *datos1, const i_datos_filtro_t *datos2)
{
    return widestr_compara(datos1->nombre, datos2->nombre);
}

// The panel's component holds the list: entries and list go, the host's filters stay.
void i_destruye_filtrolis(struct filtrolis_t **filtrolis)
{
    arr_DestruyeEstructurasConTipo(&(*filtrolis)->datos_filtro, i_destruye_datos_filtro, struct i_datos_filtro_t);
    vemospy_libera(filtrolis);
}

// Adapts the typed destructor to the void pointer form that comp_destruyeDato expects.
void i_destruye_filtrolis_asociado(void **dato)
{
    // The destructor works on this local copy of the pointer, so the component's own pointer has
    // to be cleared separately.
    auto *filtrolis = static_cast<struct filtrolis_t *>(*dato);
    i_destruye_filtrolis(&filtrolis);
    *dato = nullptr;
}

}  // namespace

}  // namespace filtrolis

using namespace filtrolis;

extern "C" {

struct filtrolis_t *filtrolis_crea_vacio(void)
{
    struct filtrolis_t *filtrolis = vemospy_nuevo<struct filtrolis_t>(VO_ORIGEN, __LINE__);
    // The array exists from the start, so appending, counting and sorting need no null test for
    // it.
    filtrolis->datos_filtro = arr_CreaPunteroST(0, i_datos_filtro_t);
    return filtrolis;
}

// Stores the address, not the value. It must be set before filtrolis_panel, which reads it once to
// decide whether the panel gets a check; null means no check.
void filtrolis_set_con_filtrado(struct filtrolis_t *filtrolis, VOBOOL *con_filtrado)
{
    VO_ASSERT_NO_NULL(filtrolis);
    if (filtrolis != nullptr)
        filtrolis->con_filtrado = con_filtrado;
}

void filtrolis_append_filtro_vobool(struct filtrolis_t *filtrolis, const WCHAR *nombre, filtro_vobool_t *filtro_vobool)
{
    if (i_datos_filtro_t *datos = I_APPEND_DATOS(filtrolis, nombre, i_FILTRO_VOBOOL, filtro_vobool))
        datos->filtro_vobool = filtro_vobool;
}

void filtrolis_append_filtro_texto(struct filtrolis_t *filtrolis, const WCHAR *nombre, filtro_texto_t *filtro_texto)
{
    if (i_datos_filtro_t *datos = I_APPEND_DATOS(filtrolis, nombre, i_FILTRO_TEXTO, filtro_texto))
        datos->filtro_texto = filtro_texto;
}

void filtrolis_append_filtro_enum(struct filtrolis_t *filtrolis, const WCHAR *nombre, filtro_enum_t *filtro_enum)
{
    if (i_datos_filtro_t *datos = I_APPEND_DATOS(filtrolis, nombre, i_FILTRO_ENUM, filtro_enum))
        datos->filtro_enum = filtro_enum;
}

void filtrolis_append_filtro_rango_udc(struct filtrolis_t *filtrolis, const WCHAR *nombre,
                                       filtro_rango_t *filtro_rango, const struct voudcuso_t *udc)
{
    VO_ASSERT_NO_NULL(udc);
    // The limits, conversion and text are placeholders here: with a unit set, i_panel_limite does
    // not look at them.
    i_append_rango(filtrolis, nombre, filtro_rango, udc, 0.0, 0.0, ORV2_SIN_CONVERSION_UNIDADES, 0.0, nullptr);
}

void filtrolis_append_filtro_rango_convers(struct filtrolis_t *filtrolis, const WCHAR *nombre,
                                           filtro_rango_t *filtro_rango, double minimo_edicion,
                                           double maximo_edicion, ULONG conversion, double precision_edicion,
                                           const WCHAR *texto)
{
    i_append_rango(filtrolis, nombre, filtro_rango, nullptr, minimo_edicion, maximo_edicion, conversion,
                   precision_edicion, texto);
}

void filtrolis_append_filtro_rango_udc_o_convers(struct filtrolis_t *filtrolis, const WCHAR *nombre,
                                                 filtro_rango_t *filtro_rango, const struct voudcuso_t *udc,
                                                 double minimo_edicion, double maximo_edicion, ULONG conversion,
                                                 double precision_edicion, const WCHAR *texto)
{
    // When the unit is not null it wins and the conversion values are ignored; with a null unit
    // this equals the conversion form.
    i_append_rango(filtrolis, nombre, filtro_rango, udc, minimo_edicion, maximo_edicion, conversion,
                   precision_edicion, texto);
}

// Sorts by parameter name, which also sets the row order of the table built later.
void filtrolis_ordena_parametros(struct filtrolis_t *filtrolis)
{
    VO_ASSERT_NO_NULL(filtrolis);
    if (filtrolis != nullptr)
        ebaarray_arr_QSortPunteroST_ConDatoExtra(filtrolis->datos_filtro, i_datos_filtro_t, nullptr,
                                                 i_compara_nombres);
}

// Moves the named parameter to the front and keeps the others in their order: with A, B, C and the
// name C the result is C, A, B. Call it after filtrolis_ordena_parametros, since a later sort
// would undo the move.
void filtrolis_reubica_parametro_en_cabecera_si_existe(struct filtrolis_t *filtrolis, const WCHAR *nombre)
{
    VO_ASSERT_NO_NULL(filtrolis);
    // A null name is accepted silently, like a name that is not in the list; only a null list is
    // reported.
    if (filtrolis == nullptr || nombre == nullptr)
        return;
    ULONG num = arr_NumElemsPunteroST(filtrolis->datos_filtro, i_datos_filtro_t);
    for (ULONG i = 0; i < num; ++i) {
        i_datos_filtro_t *datos = arr_GetPunteroConTipo(filtrolis->datos_filtro, i, struct i_datos_filtro_t);
        if (widestr_cadenas_iguales(datos->nombre, nombre) == CIERTO) {
            // This takes only the pointer out of the array. The entry stays alive in datos and
            // goes back in at position 0.
            arr_BorrarPunteroConTipo(filtrolis->datos_filtro, i, struct i_datos_filtro_t);
            arr_InsertarPunteroConTipo(filtrolis->datos_filtro, 0, datos, struct i_datos_filtro_t);
            // Stops at the first match, so a second entry with the same name stays where it is.
            return;
        }
    }
}

// Gives the list to the panel, so the host must not use or destroy it afterwards. The filters stay
// with the host and must outlive the panel, whose edits point into them.
struct Panel_t *filtrolis_panel(struct filtrolis_t *filtrolis)
{
    VO_ASSERT_NO_NULL(filtrolis);
    if (filtrolis == nullptr)
        return panel_crea_vacio();
    struct Panel_t *panel = i_panel_tabla_filtros(filtrolis->datos_filtro);
    if (filtrolis->con_filtrado != nullptr) {
        panel_setMargenVertical(panel, pnpaleta_tamano(0), 0);
        // The check's panel wraps the table's panel and replaces it in the variable, so the steps
        // below act on the outermost one.
        panel = grupanel_panel_con_check_u(nousar_msglocal_original_u(i_mensaje_filtro), filtrolis->con_filtrado,
                                           panel, 1, 31, 0);
    }
    // Ties the list to the component of the panel that is returned, so both are destroyed
    // together.
    comp_destruyeDato(panel_getComp(panel), "struct filtrolis_t *", filtrolis, i_destruye_filtrolis_asociado);
    return panel;
}

struct Imagen_t *filtrolis_icono_boton_filtro(void)
{
    return imagen_nousar_carga_recurso(imgcomp_filtro, 0, VO_ORIGEN, "filtro");
}

const WCHAR *filtrolis_titulo_boton_filtro(void)
{
    // The same message as the check's caption in filtrolis_panel, so button and panel read alike.
    return nousar_msglocal_original_u(i_mensaje_filtro);
}

}  // extern "C"
