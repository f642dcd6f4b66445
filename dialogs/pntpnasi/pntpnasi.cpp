// The new-job assistant choice page: header, options with pictures and permissions, legend,
// and the choice written into the host's two variables when the dialog accepts.
//
// pntpnasi_panel_seleccion_asistente_creacion_obra()
//  | i_valor_inicial()                    "Ninguno" is 0 and assistant i is i + 1, or i without it
//  | i_crea_cabecera_asistentes()         up to three tooltip texts, "cabecera"
//  | i_crea_panel_asistentes()            "Asistentes": options, line, pictures, legend
//  |  | i_anade_opcion()                  icon "ok"/"cancel", picture panel, disabled if forbidden
//  |  | radiogru_panel_vertical_con_capas()   the options and the chosen option's picture
//  |  | i_panel_control_permisos()        "Control_permisos", a row per icon in use
//  | event 0 > i_decodifica_seleccion()   after the group's own event 0 wrote the datum
#define VO_ORIGEN ORV2_ORIGEN("pntpnasi")

#include <orv2_imagenes/comp.h>
#include <orv2_mensajes/pntpnasi.h>

#include <orvanes2/pntpnasi.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <vector>

// The page's datum, attached to the page: the radio group's variable, and which option values
// may be accepted.
struct i_datos_panel_t {
    // The radio group keeps this field's address, so the structure must not move or die before the
    // page. It holds an option value, not an assistant index: with "Ninguno" offered, 2 means
    // assistant 1.
    ULONG opcion_seleccionada = 0;
    // Kept for the accept event, which ignores `permitida` when this is false.
    bool con_control_permisos = false;
    std::vector<bool> permitida;  // by option value
};

namespace pntpnasi {

// What the builder needs of the host's arguments, read once.
struct i_opciones_t {
    // Flags of type VOBOOL are held as the host passed them. The pointers here are borrowed: the
    // structure lives on the stack of the entry function and frees nothing.
    VOBOOL con_ninguno;
    const WCHAR *texto_opcion_ninguno;
    const WCHAR *ayuda_ninguno;
    const struct Imagen_t *imagen_ninguno;
    VOBOOL permiso_ninguno;
    const ArrCadenaU *textos_asistentes;
    const ArrCadenaU *textos_ayuda_asistentes;
    const ArrPuntero *imagenes_asistentes;
    const ArrBool *con_permiso_asistentes;
    bool con_control_permisos;
    const WCHAR *texto_no_permitido;
    const WCHAR *texto_permitido;
    bool con_color;
};

// Turns an absent host text into an empty string for the callers that format it or make components
// from it.
const WCHAR *i_texto(const WCHAR *texto)
{
    return texto != nullptr ? texto : u"";
}

// The names decide how many assistants there are; help, pictures and permissions are matched to
// them by index. A null array means none.
ULONG i_num_asistentes(const i_opciones_t &o)
{
    return o.textos_asistentes != nullptr ? arr_NumElemsCADENA_u(o.textos_asistentes) : 0;
}

// Element i of a shorter array counts as absent: no help, no picture, no permission.
const WCHAR *i_ayuda(const i_opciones_t &o, ULONG i)
{
    // The null test comes before the length test, and both before the read, so the element is
    // fetched only if it exists.
    if (o.textos_ayuda_asistentes == nullptr || i >= arr_NumElemsCADENA_u(o.textos_ayuda_asistentes))
        return nullptr;
    return arr_GetCADENA_u(o.textos_ayuda_asistentes, i);
}

// The picture still belongs to the host. A null result makes i_anade_opcion() add the option
// without a picture panel.
const struct Imagen_t *i_imagen(const i_opciones_t &o, ULONG i)
{
    if (o.imagenes_asistentes == nullptr || i >= arr_NumElemsPunteroST(o.imagenes_asistentes, Imagen_t))
        return nullptr;
    return arr_GetPunteroConTipo(o.imagenes_asistentes, i, struct Imagen_t);
}

// Without permission control every assistant is allowed and the array is not looked at. Under
// control, a missing entry forbids: with three assistants and two permissions, the third cannot be
// chosen.
bool i_permitido(const i_opciones_t &o, ULONG i)
{
    if (!o.con_control_permisos)
        return true;
    if (o.con_permiso_asistentes == nullptr || i >= arr_NumElemsBOOL(o.con_permiso_asistentes))
        return false;
    return arr_GetBOOL(o.con_permiso_asistentes, i) != FALSO;
}

// Whether each option, in option order ("Ninguno" first when offered), may be chosen.
std::vector<bool> i_permisos_opciones(const i_opciones_t &o)
{
    // The position in this vector must equal the option value handed out by
    // i_crea_panel_asistentes(). Both put "Ninguno" first when it is offered and then the
    // assistants in order; changing one order means changing the other.
    std::vector<bool> permitida;
    if (o.con_ninguno == CIERTO)
        permitida.push_back(!o.con_control_permisos || o.permiso_ninguno != FALSO);
    for (ULONG i = 0; i < i_num_asistentes(o); ++i)
        permitida.push_back(i_permitido(o, i));
    return permitida;
}

// Inverse of i_decodifica_seleccion(). With "Ninguno" offered, assistant 2 in use becomes 3, and
// no assistant becomes 0. Without it, `usar_asistente` is not consulted and assistant 2 stays 2.
// The index is not checked against the number of assistants here.
ULONG i_valor_inicial(VOBOOL con_ninguno, VOBOOL usar_asistente, ULONG ind_asistente)
{
    if (con_ninguno == CIERTO)
        return usar_asistente == FALSO ? 0 : ind_asistente + 1;
    return ind_asistente;
}

// Under permission control the page never starts on an option that cannot be chosen.
ULONG i_valor_permitido(ULONG valor, const std::vector<bool> &permitida)
{
    // The size test guards the indexing, so an index out of range also falls through to the
    // search. With permissions {false, true, true}, both 0 and 7 become 1.
    if (valor < permitida.size() && permitida[valor])
        return valor;
    for (ULONG v = 0; v < permitida.size(); ++v)
        if (permitida[v])
            return v;
    // Nothing can be chosen. Whatever value the datum then holds, i_decodifica_seleccion() finds
    // no permission for it and leaves the host's variables alone.
    return VO_ULONG_NINGUNO;
}

struct Panel_t *i_texto_cabecera(const WCHAR *texto)
{
    return pnpanel_panel_tooltip_sin_fondo_u(i_texto(texto), 100);
}

// The first two texts depend on `con_cabecera`, the third on the additional text alone. The entry
// function calls this when at least one of those is given, so the header has something to show.
struct Panel_t *i_crea_cabecera_asistentes(VOBOOL con_cabecera, VOBOOL con_texto_propio, const WCHAR *texto_cabecera,
                                           const WCHAR *texto_adicional, VOBOOL con_ninguno,
                                           VOBOOL con_texto_ninguno_propio, const WCHAR *texto_ninguno_cabecera,
                                           bool con_color)
{
    struct Panel_t *primero = nullptr;
    struct Panel_t *segundo = nullptr;
    if (con_cabecera == CIERTO) {
        primero = i_texto_cabecera(con_texto_propio == CIERTO
                                       ? texto_cabecera
                                       : nousar_msglocal_original_u(msgtpnasi_explicacion_asistentes));
        const WCHAR *seleccione = nousar_msglocal_original_u(msgtpnasi_seleccione_asistente);
        WCHAR *linea = nullptr;
        // With "Choose" as the base message and "or none" as the second text, the line reads
        // "Choose or none:"; when "Ninguno" is not offered it reads "Choose:".
        if (con_ninguno == CIERTO)
            linea = copiaforu_formatea(u"%s %s:", seleccione,
                                       con_texto_ninguno_propio == CIERTO
                                           ? i_texto(texto_ninguno_cabecera)
                                           : nousar_msglocal_original_u(msgtpnasi_si_escoge_ninguno));
        else
            linea = copiaforu_formatea(u"%s:", seleccione);
        segundo = i_texto_cabecera(linea);
        widestr_destruye(&linea);
    }
    struct Panel_t *tercero = texto_adicional != nullptr ? i_texto_cabecera(texto_adicional) : nullptr;
    struct Panel_t *cabecera = pnpanel_crea_en_vertical_3("cabecera", primero, segundo, tercero, 4);
    if (con_color)
        comp_setColorFondo(panel_getComp(cabecera), pnpaleta_color_rgbe_tema_fondo(48));
    return cabecera;
}

// Each call loads an image of its own, which the caller must destroy or hand over.
struct Imagen_t *i_icono_permiso(bool permitido)
{
    return permitido ? imagen_nousar_carga_recurso(imgcomp_ok, 0, VO_ORIGEN, "ok")
                     : imagen_nousar_carga_recurso(imgcomp_cancel, 0, VO_ORIGEN, "cancel");
}

struct Panel_t *i_panel_imagen(const struct Imagen_t *imagen, bool con_color)
{
    struct Panel_t *panel = panel_creaConDisposicion("imagen", dispcaja_creaCajaVertical());
    // The component gets a copy because the original is the host's and is received as const.
    panel_anade(panel, areaimg_crea("imagen", imagen_copia(imagen)));
    panel_alinearPegado(panel, 6);
    panel_alinearPegado(panel, 7);
    panel_alinear(panel, 2);
    if (con_color) {
        comp_setBorde(panel_getComp(panel), FALSO);
        comp_setColorFondo(panel_getComp(panel), pnpaleta_color_rgbe_tema_fondo(50));
    }
    return panel;
}

// Adds one option valued `*ind_opcion`, which then grows by one.
void i_anade_opcion(struct radiogru_t *grupo, const char *nombre, const WCHAR *texto, const WCHAR *ayuda,
                    const struct Imagen_t *imagen, bool permitido, bool con_iconos, bool con_color,
                    ULONG *ind_opcion)
{
    VO_ASSERT_NO_NULL(ind_opcion);
    if (ind_opcion == nullptr)
        return;
    // Options without a picture pass a null panel to the group.
    struct Panel_t *panel_imagen = imagen != nullptr ? i_panel_imagen(imagen, con_color) : nullptr;
    // `con_iconos` is the same for the whole page, so either all the options carry an icon or none
    // does.
    struct Imagen_t *icono = con_iconos ? i_icono_permiso(permitido) : nullptr;
    // The current counter is stored as the option's value, the number the datum receives when the
    // option is chosen. It must go in before the increment at the end.
    radiogru_nousar_anade_u(grupo, nombre, icono, i_texto(texto), nullptr, ayuda, 0, VO_ULONG_NINGUNO,
                            VO_ULONG_NINGUNO, *ind_opcion, 0, panel_imagen, 0, 0, CIERTO, "ULONG");
    // The button is found by its value, so it has to be in the group already. `con_iconos` matters
    // too: without permission control "Ninguno" can arrive here as not permitted, and must still
    // stay enabled.
    if (con_iconos && !permitido)
        radiogru_desactiva_boton(grupo, *ind_opcion);
    // The icon was loaded for this option alone and is released once the option has been added.
    imagen_destruye(&icono);
    ++*ind_opcion;
}

// One line of the legend: the same icon the options carry, followed by the host's explanation of
// it.
struct Panel_t *i_fila_permiso(bool permitido, const WCHAR *texto)
{
    struct Panel_t *fila = panel_creaConDisposicion("Control_permisos", dispcaja_creaCajaHorizontal());
    panel_anade(fila, areaimg_crea("permiso", i_icono_permiso(permitido)));
    panel_anade(fila, sttext_crea_u(i_texto(texto), 0));
    panel_alinear(fila, 0);
    return fila;
}

// Called when at least one option is forbidden, so the legend appears together with the icons it
// explains.
struct Panel_t *i_panel_control_permisos(const i_opciones_t &o)
{
    bool alguno_permitido = false;
    bool alguno_prohibido = false;
    // The conditional picks which flag is set. Assistant permissions {true, false} set both, and
    // the legend gets both rows, the permitted one first.
    for (ULONG i = 0; i < i_num_asistentes(o); ++i)
        (i_permitido(o, i) ? alguno_permitido : alguno_prohibido) = true;
    struct Panel_t *leyenda = panel_creaConDisposicion("Control_permisos", dispcaja_creaCajaVertical());
    panel_alinearPegado(leyenda, 0);
    if (o.permiso_ninguno == CIERTO || alguno_permitido)
        panel_anadePanel(leyenda, i_fila_permiso(true, o.texto_permitido));
    if (o.permiso_ninguno == FALSO || alguno_prohibido)
        panel_anadePanel(leyenda, i_fila_permiso(false, o.texto_no_permitido));
    ULONG margen = pnpaleta_tamano(0);
    panel_setMargen(leyenda, margen, margen);
    if (o.con_color)
        comp_setColorFondo(panel_getComp(leyenda), pnpaleta_color_rgbe_tema_fondo(48));
    return leyenda;
}

// Decides icons, disabled buttons and legend at once. When everything is permitted the page looks
// the same as without permission control. A forbidden "Ninguno" counts only if it is offered.
bool i_hay_sin_permiso(const i_opciones_t &o)
{
    if (!o.con_control_permisos)
        return false;
    if (o.con_ninguno == CIERTO && o.permiso_ninguno == FALSO)
        return true;
    for (ULONG i = 0; i < i_num_asistentes(o); ++i)
        if (!i_permitido(o, i))
            return true;
    return false;
}

// Reports arrays whose length differs from that of the names. Nothing is returned and no branch
// depends on it: i_ayuda(), i_imagen() and i_permitido() handle the shorter arrays one element at
// a time.
void i_comprueba_longitudes(const i_opciones_t &o)
{
    // Named as the host's arguments, which the reports quote.
    ULONG num_asistentes = i_num_asistentes(o);
    const ArrCadenaU *textos_ayuda_asistentes = o.textos_ayuda_asistentes;
    const ArrBool *con_permiso_asistentes = o.con_permiso_asistentes;
    const ArrPuntero *imagenes_asistentes = o.imagenes_asistentes;
    VO_ASSERT(num_asistentes > 0);
    if (textos_ayuda_asistentes != nullptr)
        VO_ASSERT(num_asistentes == arr_NumElemsCADENA_u(textos_ayuda_asistentes));
    if (o.con_control_permisos)
        VO_ASSERT(num_asistentes == arr_NumElemsBOOL(con_permiso_asistentes));
    if (imagenes_asistentes != nullptr)
        VO_ASSERT(num_asistentes == arr_NumElemsPunteroST(imagenes_asistentes, Imagen_t));
}

// `dato` is the address of the page datum's selected value. It must already hold the starting
// option and must outlive the group created here.
struct Panel_t *i_crea_panel_asistentes(const i_opciones_t &o, ULONG *dato)
{
    i_comprueba_longitudes(o);
    bool con_iconos = i_hay_sin_permiso(o);
    struct radiogru_t *grupo = radiogru_nousar_crea_ulong("seleccion_asistente", dato, 0, 0, "ULONG");
    // One counter runs through "Ninguno" and the assistants. With two assistants the values are 0,
    // 1 and 2 when "Ninguno" is offered, and 0 and 1 when it is not.
    ULONG ind_opcion = 0;
    if (o.con_ninguno == CIERTO)
        i_anade_opcion(grupo, "radio_ninguno",
                       o.texto_opcion_ninguno != nullptr ? o.texto_opcion_ninguno
                                                         : nousar_msglocal_original_u(msgtpnasi_ninguno),
                       o.ayuda_ninguno, o.imagen_ninguno, o.permiso_ninguno != FALSO, con_iconos, o.con_color,
                       &ind_opcion);
    for (ULONG i = 0; i < i_num_asistentes(o); ++i) {
        // Named after the assistant's index, not its option value: the first assistant is
        // "radio_asistente0" even when its value is 1.
        char *nombre = formatea("radio_asistente%lu", i);
        i_anade_opcion(grupo, nombre, arr_GetCADENA_u(o.textos_asistentes, i), i_ayuda(o, i), i_imagen(o, i),
                       i_permitido(o, i), con_iconos, o.con_color, &ind_opcion);
        vemostr_destruye(&nombre);
    }

    struct Panel_t *capas = nullptr;
    // Comes after all the options are in the group. It returns the panel of buttons and leaves the
    // pictures in `capas`, so that the two can be placed apart with a line between them.
    struct Panel_t *opciones = radiogru_panel_vertical_con_capas(grupo, &capas);
    ULONG margen = pnpaleta_tamano(0);
    panel_setMargen(opciones, margen, margen);
    panel_setMargenVertical(opciones, margen, margen);
    if (o.con_color)
        comp_setColorFondo(panel_getComp(opciones), pnpaleta_color_rgbe_tema_fondo(48));

    // Null when nothing is forbidden. The separator above the legend is requested with this same
    // pointer, so that line and legend come and go together.
    struct Panel_t *leyenda = con_iconos ? i_panel_control_permisos(o) : nullptr;
    struct Panel_t *asistentes =
        pnpanel_crea_en_vertical_5("Asistentes", opciones, pnfondo_panel_linea_horizontal(0, 0), capas,
                                   pnpanel_linea_horizontal_pegado_si_hay_panel(leyenda), leyenda, 2);
    if (o.con_color)
        comp_setColorFondo(panel_getComp(asistentes), pnpaleta_color_rgbe_tema_fondo(50));
    return asistentes;
}

// Writes the host's two variables from the chosen option, or leaves both untouched when the choice
// is not permitted.
void i_decodifica_seleccion(const i_datos_panel_t *datos_panel, VOBOOL con_ninguno, VOBOOL *usar_asistente,
                            ULONG *ind_asistente_seleccionado)
{
    VO_ASSERT_NO_NULL(datos_panel);
    VO_ASSERT_NO_NULL(usar_asistente);
    VO_ASSERT_NO_NULL(ind_asistente_seleccionado);
    if (datos_panel == nullptr || usar_asistente == nullptr || ind_asistente_seleccionado == nullptr)
        return;
    ULONG valor = datos_panel->opcion_seleccionada;
    // The size is tested before indexing, which also covers a value that names no option. Without
    // permission control the value is taken as it stands.
    if (datos_panel->con_control_permisos &&
        (valor >= datos_panel->permitida.size() || !datos_panel->permitida[valor]))
        return;
    // Undoes the shift of i_valor_inicial(). With "Ninguno" offered, 3 gives assistant 2, and 0
    // writes FALSO while the index keeps its previous value. Without it, 3 gives assistant 3.
    if (con_ninguno != CIERTO) {
        *usar_asistente = CIERTO;
        *ind_asistente_seleccionado = valor;
    } else if (valor > 0) {
        *usar_asistente = CIERTO;
        *ind_asistente_seleccionado = valor - 1;
    } else {
        *usar_asistente = FALSO;
    }
}

// The offsets follow the order and sizes packed by the entry function: a pointer of 8 bytes at 0,
// a VOBOOL of 2 at 8, and pointers at 10 and 18. Any change to that packing must be repeated here.
void i_al_aceptar(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    i_decodifica_seleccion(static_cast<const i_datos_panel_t *>(vemospy_lee_puntero(bloque, 0)),
                           vemospy_lee_vobool(bloque, 8), static_cast<VOBOOL *>(vemospy_lee_puntero(bloque, 10)),
                           static_cast<ULONG *>(vemospy_lee_puntero(bloque, 18)));
}

// Receives the page's datum as an untyped pointer and restores its type before freeing it, since
// it was created with vemospy_nuevo() as an i_datos_panel_t.
void i_destruye_datos_panel(void **datos)
{
    auto *propios = static_cast<i_datos_panel_t *>(*datos);
    vemospy_libera(&propios);
    *datos = nullptr;
}

}  // namespace pntpnasi

// The host's two variables are read while the page is built and written again on accept, through
// the addresses kept in the receiver. They must therefore stay valid as long as the page can be
// accepted.
extern "C" struct Panel_t *pntpnasi_panel_seleccion_asistente_creacion_obra(
    VOBOOL con_cabecera, VOBOOL con_texto_propio, const WCHAR *texto_cabecera, const WCHAR *texto_adicional,
    VOBOOL con_ninguno, VOBOOL con_texto_ninguno_propio, const WCHAR *texto_ninguno_cabecera,
    const WCHAR *texto_opcion_ninguno, const WCHAR *ayuda_ninguno, const struct Imagen_t *imagen_ninguno,
    VOBOOL permiso_ninguno, const ArrCadenaU *textos_asistentes, const ArrCadenaU *textos_ayuda_asistentes,
    const ArrPuntero *imagenes_asistentes, const ArrBool *con_permiso_asistentes, VOBOOL con_control_permisos,
    const WCHAR *texto_no_permitido, const WCHAR *texto_permitido, VOBOOL con_color, VOBOOL *usar_asistente,
    ULONG *ind_asistente_seleccionado)
{
    using namespace pntpnasi;
    VO_ASSERT_NO_NULL(usar_asistente);
    VO_ASSERT_NO_NULL(ind_asistente_seleccionado);
    // If either address is missing the page is still built, but it does not start from the host's
    // choice and no accept receiver is attached.
    bool con_direcciones = usar_asistente != nullptr && ind_asistente_seleccionado != nullptr;

    const i_opciones_t opciones{con_ninguno,
                                texto_opcion_ninguno,
                                ayuda_ninguno,
                                imagen_ninguno,
                                permiso_ninguno,
                                textos_asistentes,
                                textos_ayuda_asistentes,
                                imagenes_asistentes,
                                con_permiso_asistentes,
                                con_control_permisos == CIERTO,
                                texto_no_permitido,
                                texto_permitido,
                                con_color == CIERTO};
    // Created on the heap because the group and the accept event go on using it after this
    // function returns.
    auto *datos = vemospy_nuevo<i_datos_panel_t>(VO_ORIGEN, __LINE__);
    datos->con_control_permisos = opciones.con_control_permisos;
    datos->permitida = i_permisos_opciones(opciones);
    if (con_direcciones)
        datos->opcion_seleccionada = i_valor_inicial(con_ninguno, *usar_asistente, *ind_asistente_seleccionado);
    // Runs after the host's choice has been decoded and before the group receives the datum's
    // address, so the group is created with a permitted option selected if there is one. It also
    // corrects the default 0 used when the addresses are missing.
    if (datos->con_control_permisos)
        datos->opcion_seleccionada = i_valor_permitido(datos->opcion_seleccionada, datos->permitida);

    struct Panel_t *cabecera = nullptr;
    // The additional text is enough to create a header, even when the host asked for none.
    if (con_cabecera == CIERTO || texto_adicional != nullptr)
        cabecera = i_crea_cabecera_asistentes(con_cabecera, con_texto_propio, texto_cabecera, texto_adicional,
                                              con_ninguno, con_texto_ninguno_propio, texto_ninguno_cabecera,
                                              opciones.con_color);
    struct Panel_t *linea = pnpanel_linea_horizontal_pegado_si_hay_panel(cabecera);
    struct Panel_t *principal = pnpanel_crea_en_vertical_3(
        "principal", cabecera, linea, i_crea_panel_asistentes(opciones, &datos->opcion_seleccionada), 2);
    panel_setSinMargenExteriorDialogo(principal);
    struct Componente_t *comp = panel_getComp(principal);
    // Four parameters, each given as its size and its value; i_al_aceptar() reads them back by
    // offset.
    if (con_direcciones)
        comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_al_aceptar,
                                                         vemospy_parametro(4, 8, datos, 2, con_ninguno, 8,
                                                                           usar_asistente, 8,
                                                                           ind_asistente_seleccionado)));
    // Ties the datum's life to the page component. It is done with or without a receiver, because
    // the radio group writes into the datum in both cases.
    comp_destruyeDato(comp, "struct i_datos_panel_t *", datos, i_destruye_datos_panel);
    return principal;
}
