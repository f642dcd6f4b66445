// The standard form of a tabulated list: the core builder, the list panel, its button bar and
// toolbar, and the six standard exports.
//
// listabul_crea_*()                          the table of each export's arguments
//  | i_crea_lista_tabulada()                 the core builder
//  |  | i_crea_panel_lista()                 "pnlstab": the bar, the list, the lower panel
//  |  |  | i_crea_panel_botones()            "Botones": toolbar, title, interior area
//  |  |  |  | i_crea_barra_botones()         "BotonesLista": the buttons the list allows
//  |  | i_crea_panel_edicion_linea()         the line editor (edicion.cpp)
//  |  | i_crea_panel_dividido()              the split (edicion.cpp)
#define VO_ORIGEN ORV2_ORIGEN("listabul")

#include "listabul_interno.h"

#include <orvanes2/listabul.h>

#include <orv2_imagenes/comp.h>
#include <orv2_imagenes/listabul.h>
#include <orv2_mensajes/listabul.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/memoria.h>

namespace listabul {

namespace {

// Each block built for this bar has the list as its first 8-byte field, so this one reader serves
// the single-field blocks and also the longer "aux" block, whose other fields start at 8. A new
// block must keep the list first to go on using it.
struct ListaTabulada_t *i_lista_de_bloque(const vemospy_bloque_t *bloque)
{
    return static_cast<struct ListaTabulada_t *>(vemospy_lee_puntero(bloque, 0));
}

// The arguments are the number of fields, then a size and a value for each: here one field of 8
// bytes. The block carries only the list's address, so the list has to be alive whenever a button
// is clicked.
vemospy_bloque_t *i_bloque_lista(struct ListaTabulada_t *listab)
{
    return vemospy_parametro(1, 8, listab);
}

// The selected line is asked for at click time rather than kept in the block, which is why the
// list alone is enough. With no line selected the answer is VO_ULONG_NINGUNO and the click does
// nothing; without that test the marker itself would be passed as a line number.
void i_rcp_borrar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    struct ListaTabulada_t *listab = i_lista_de_bloque(bloque);
    ULONG linea = listab_dameLineaSeleccionada(listab);
    if (linea != VO_ULONG_NINGUNO)
        listab_borraLineaSiSePuede(listab, linea);
}

// Works as i_rcp_borrar does, on the line selected at the moment of the click, and is a no-op when
// there is none.
void i_rcp_copiar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    struct ListaTabulada_t *listab = i_lista_de_bloque(bloque);
    ULONG linea = listab_dameLineaSeleccionada(listab);
    if (linea != VO_ULONG_NINGUNO)
        listab_duplicaLineaSiSePuede(listab, linea);
}

// The toggles: the click has already flipped the pressed state.
void i_rcp_insertar(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    // The pressed state is passed on as it stands: a button that was up arrives here already
    // marked, so the list gets the marked state as its new mode. Negating it would leave the list
    // in the opposite mode to the one the button shows.
    listab_cambiaModoInsercion(i_lista_de_bloque(bloque), comp_estaMarcado(evtaccion_getComponente(evento)));
}

void i_rcp_multilin(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    listab_cambiaModoMultilinea(i_lista_de_bloque(bloque), comp_estaMarcado(evtaccion_getComponente(evento)));
}

void i_rcp_ir_arriba(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    listab_irALineaPadre(i_lista_de_bloque(bloque));
}

// Reads the three fields at their packed offsets: the list at 0, the button array at 8 and the
// 4-byte index at 16. The action runs before the refresh, because it may change what the list
// allows and the buttons have to show the state after it.
void i_rcp_boton_menu(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    struct ListaTabulada_t *listab = i_lista_de_bloque(bloque);
    const auto *botones = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 8));
    listab_edicion_boton_menu(listab, dialogo_getDialogoAccion(evento), vemospy_lee_u32(bloque, 16));
    i_refresca_botones_menu(listab, botones);
}

// Runs as the destroyer of the datum that i_crea_lista_tabulada attaches to the list panel. The
// buttons in the array were also added to the toolbar, hence the Const form here, the counterpart
// of the Const append that fills the array.
void i_destruye_botones_menu(ArrPuntero **botones)
{
    arr_DestruyeEstructurasConstConTipo(botones, Componente_t);
}

struct Imagen_t *i_carga(imagen_FPtr_recurso recurso, const char *nombre)
{
    return imagen_nousar_carga_recurso(recurso, 0, VO_ORIGEN, nombre);
}

// A toolbar button of the bar, its image taken over, with its action.
struct Componente_t *i_anade_boton(struct Componente_t *toolbar, const char *nombre, struct Imagen_t *imagen,
                                   const WCHAR *tooltip, VOBOOL conmutable, rcpaccion_FPtr accion,
                                   vemospy_bloque_t *bloque)
{
    struct Componente_t *boton = tbboton_creaEx_u(nombre, imagen, u"", tooltip, nullptr, conmutable);
    comp_anadeReceptorAccion(boton, rcpaccion_creaConDato(accion, bloque));
    // The toolbar holds the button from here on. The returned pointer serves the caller to set
    // help, mark or active state, not to destroy the button.
    toolbar_anadeBoton(toolbar, boton);
    return boton;
}

// Buttons appear in the order they are added: "borrar", "copiar", "insertar", "multilin",
// "ir_arriba", "buscar", then the list's own menu buttons. What the list permits is asked once,
// while building, so a permission that changes later neither adds nor removes a button here. Only
// "multilin" is added without any condition.
struct Panel_t *i_crea_barra_botones(struct ListaTabulada_t *listab, VOBOOL ir_arriba,
                                     struct Componente_t **boton_ir_arriba, ArrPuntero *botones_menu)
{
    VO_ASSERT((boton_ir_arriba) != NULL);
    struct Panel_t *panel = panel_creaConDisposicion("BotonesLista", dispcaja_creaCajaHorizontal());
    struct Componente_t *toolbar = toolbar_creaEx("BotonesLista", 0, 1, 0);
    // Being allowed to delete and being editable are separate questions: the first decides whether
    // a button exists, this one whether it is active. A list that permits deleting but is not
    // editable therefore shows "borrar" and "copiar" disabled.
    const VOBOOL editable = listab_esEditable(listab) == 1 ? CIERTO : FALSO;

    if (listab_sePuedeBorrarODuplicar(listab) == 1) {
        struct Componente_t *borrar = i_anade_boton(toolbar, "borrar", i_carga(imgcomp_borrar, "borrar"),
                                                    i_texto(msglistabul_borra_elemento), FALSO, i_rcp_borrar,
                                                    i_bloque_lista(listab));
        comp_setActivo(borrar, editable);
        struct Componente_t *copiar = i_anade_boton(toolbar, "copiar", i_carga(imgcomp_copiar, "copiar"),
                                                    i_texto(msglistabul_duplica_elemento), FALSO, i_rcp_copiar,
                                                    i_bloque_lista(listab));
        comp_setActivo(copiar, editable);
    }
    if (listab_se_puede_cambiar_de_modo_de_insercion(listab) == 1) {
        struct Componente_t *insertar = i_anade_boton(toolbar, "insertar", i_carga(imgcomp_insertar, "insertar"),
                                                      i_texto(msglistabul_modo_insercion), CIERTO, i_rcp_insertar,
                                                      i_bloque_lista(listab));
        comp_setAyuda_u(insertar, i_texto(msglistabul_ayuda_modo_insercion));
        // The starting mark has to come from the list: the handler passes on whatever state the
        // click leaves, so a button that started out of step would make the first click set the
        // mode the list already has.
        comp_setMarcado(insertar, listab_dameModoInsercion(listab));
        comp_setActivo(insertar, editable);
    }
    // Unlike the buttons above, this one is not tied to editable: it stays usable in a list that
    // cannot be edited.
    struct Componente_t *multilin = i_anade_boton(toolbar, "multilin", i_carga(imglistabul_multilin, "multilin"),
                                                  i_texto(msglistabul_multilinea), CIERTO, i_rcp_multilin,
                                                  i_bloque_lista(listab));
    comp_setAyuda_u(multilin, i_texto(msglistabul_ayuda_multilinea));
    comp_setMarcado(multilin, listab_textoMultilinea(listab));

    struct Componente_t *arriba = nullptr;
    if (ir_arriba == CIERTO) {
        // Its tooltip and state follow the selection.
        arriba = tbboton_creaEx("ir_arriba", i_carga(imglistabul_ir_arriba, "1"), "", "", nullptr, 0);
        comp_anadeReceptorAccion(arriba, rcpaccion_creaConDato(i_rcp_ir_arriba, i_bloque_lista(listab)));
        toolbar_anadeBoton(toolbar, arriba);
    }
    // The out is written in both cases, with null when the button was not asked for. The selection
    // receptors accept null for that part, so the caller can pass it on untested.
    if (boton_ir_arriba != nullptr)
        *boton_ir_arriba = arriba;

    if (listab_se_puede_buscar_texto(listab) == 1) {
        struct Componente_t *buscar = tbboton_creaEx_u("buscar", i_carga(imgcomp_buscar, "buscar"), u"",
                                                       i_texto(msglistabul_buscar_texto), nullptr, FALSO);
        // This call attaches both the search state and the action, so the button is not made
        // through i_anade_boton, which would add an action receptor of its own.
        i_prepara_busqueda(buscar, listab);
        toolbar_anadeBoton(toolbar, buscar);
    }

    const ULONG num_botones = listab_numero_de_botones_menu(listab);
    // Button i of the list carries i in its block and, as each one is appended in turn, also
    // stands at position i of botones_menu. The third button, for instance, has index 2 in both.
    // Skipping a button or changing the order of the appends would break that match.
    for (ULONG i = 0; i < num_botones; ++i) {
        const WCHAR *texto = nullptr;
        const struct Imagen_t *icono = listab_dame_icono_y_texto(listab, &texto, i);
        // The list only lends its icon, while i_anade_boton takes the image over, so the button
        // needs a copy of its own. A menu button without an icon goes on with a null image.
        struct Imagen_t *copia = icono != nullptr ? imagen_copia(icono) : nullptr;
        struct Componente_t *aux = i_anade_boton(toolbar, "aux", copia, texto, FALSO, i_rcp_boton_menu,
                                                 vemospy_parametro(3, 8, listab, 8, botones_menu, 4, i));
        // The button is created with an empty label, so the list's text is seen only as tooltip
        // and as help.
        comp_setAyuda_u(aux, texto);
        if (botones_menu != nullptr)
            arr_AppendPunteroConstConTipo(botones_menu, aux, Componente_t);
    }

    panel_anade(panel, toolbar);
    panel_setSeparacionFila(panel, 0, 0, 0);
    return panel;
}

// Lays out one row of up to three columns: the toolbar, the title if there is one, and the
// interior area if the caller passes somewhere to return it. The interior panel is added to the
// bar and also returned through the out, so the caller's pointer is borrowed.
struct Panel_t *i_crea_panel_botones(struct ListaTabulada_t *listab, const WCHAR *texto, VOBOOL ir_arriba,
                                     struct Componente_t **boton_ir_arriba, ArrPuntero *botones_menu,
                                     struct Panel_t **interior, VOBOOL barra_fuera)
{
    struct Panel_t *barra = panel_creaConDisposicion("Botones", dispcaja_creaCajaHorizontal());
    panel_anadePanel(barra, i_crea_barra_botones(listab, ir_arriba, boton_ir_arriba, botones_menu));
    panel_setSeparacionFila(barra, 0, 0, 0);
    panel_setSeparacionColumna(barra, 0, 0, 1);
    // The next free column. With a title, the label takes column 1 and the interior area 2;
    // without one, the interior area takes 1. The separations below must use this counter, or they
    // would apply to the wrong column.
    ULONG columna = 1;
    // A null text and an empty one both mean no title. Null is tested first so that the string
    // function is only reached with a real pointer.
    if (texto != nullptr && widestr_es_cadena_vacia(texto) != CIERTO) {
        panel_anade(barra, sttext_creaNegrita_u(texto));
        panel_setSeparacionColumna(barra, columna, 1, 2);
        ++columna;
    }
    if (interior != nullptr) {
        *interior = panel_crea("interior");
        panel_anadePanel(barra, *interior);
        // The interior panel gets the gradient separately from the bar that contains it, so that
        // both are drawn with the same background.
        panel_set_fondo_con_gradiente_de_toolbar(*interior);
        if (barra_fuera == CIERTO)
            panel_setSeparacionColumna(barra, columna, 0, 0);
        else
            panel_setSeparacionColumna(barra, columna, 2, 0);
    }
    panel_set_fondo_con_gradiente_de_toolbar(barra);
    return barra;
}

// Arranges the bar at the north, the list in the centre and the optional lower panel at the south.
// The list's component already exists and is only placed here.
struct Panel_t *i_crea_panel_lista(struct ListaTabulada_t *listab, const WCHAR *texto, VOBOOL con_borde,
                                   VOBOOL ir_arriba, struct Componente_t **boton_ir_arriba,
                                   ArrPuntero *botones_menu, struct Panel_t **interior,
                                   struct Panel_t **panel_inferior, VOBOOL barra_fuera,
                                   struct Panel_t **panel_botones_superior_para_barra_herramientas_opc)
{
    struct Panel_t *barra =
        i_crea_panel_botones(listab, texto, ir_arriba, boton_ir_arriba, botones_menu, interior, barra_fuera);
    struct Panel_t *panel = panel_creaConDisposicion("pnlstab", dispborde_creaDisposicionEnBordes());
    // When the bar goes outside, it is handed to the caller through the out and the north edge
    // stays empty. The caller then has to place it, since nothing here does.
    if (barra_fuera == CIERTO)
        *panel_botones_superior_para_barra_herramientas_opc = barra;
    else
        panel_setEnBorde(panel, barra, DISPBORDE_NORTE);
    struct Componente_t *comp = listab_getComponente(listab);
    comp_setTipoBorde(comp, con_borde == CIERTO ? 1 : 0);
    panel_anadeEnBorde(panel, comp, DISPBORDE_CENTRO);
    // Two levels are tested: the outer pointer is null when the caller offers no lower panel at
    // all, the inner one when its variable is empty. Once the panel is placed, the caller's
    // variable is set to null, which marks that it has been taken over and must not be destroyed
    // by the caller.
    if (panel_inferior != nullptr && *panel_inferior != nullptr) {
        panel_setEnBorde(panel, *panel_inferior, DISPBORDE_SUR);
        *panel_inferior = nullptr;
    }
    return panel;
}

}  // namespace

// Gives back either the list panel alone or a split that contains it together with the line
// editor. The list panel is built first in both cases, because building it produces the
// go-to-parent button, the menu buttons and the interior area that the later steps connect to the
// selection.
struct Panel_t *i_crea_lista_tabulada(struct ListaTabulada_t *listab, const struct Imagen_t *imagen_fondo,
                                      VOBOOL con_panel_edicion, VOBOOL horizontal, const WCHAR *texto,
                                      double proporcion_panel_lista, VOBOOL con_borde, VOBOOL con_interior,
                                      VOBOOL ir_arriba, Callback **acepta_panel_y_regenera_listab,
                                      Callback **acepta_linea_y_regenera_listab, struct Panel_t **panel_inferior,
                                      struct Panel_t **panel_botones_superior_para_barra_herramientas_opc)
{
    // Leaves before anything is created: the outs are not written and the lower panel stays the
    // caller's.
    if (!I_PRESENTE(listab))
        return nullptr;
    // Starts empty and is filled while the bar is built, but its address is already stored in the
    // "aux" blocks by then. It has to remain this same array: replacing it later would leave the
    // buttons refreshing the old one.
    ArrPuntero *botones_menu = arr_CreaPunteroConTipo(0, Componente_t);
    struct Componente_t *boton_ir_arriba = nullptr;
    struct Panel_t *interior = nullptr;
    // Asking for the bar through the out is what moves it outside; there is no separate flag in
    // the arguments.
    const VOBOOL barra_fuera = panel_botones_superior_para_barra_herramientas_opc != nullptr ? CIERTO : FALSO;
    struct Panel_t *panel_lista = i_crea_panel_lista(
        listab, texto, con_borde, ir_arriba, &boton_ir_arriba, botones_menu,
        con_interior == CIERTO ? &interior : nullptr, panel_inferior, barra_fuera,
        panel_botones_superior_para_barra_herramientas_opc);
    // From here the array belongs to the list panel's component and is released through
    // i_destruye_botones_menu, so neither return below frees it. The "aux" handlers read it at
    // each click, so the list panel has to last as long as those buttons, even when the bar is
    // placed elsewhere.
    comp_destruyeDato(panel_getComp(panel_lista), "const ArrEstructura(Componente_t) *", botones_menu,
                      i_destruye_botones_menu);

    // Without a line editor the selection receptors are added directly; otherwise the same three
    // parts go to i_crea_panel_edicion_linea. This branch uses neither the background image nor
    // the split's arguments, and leaves both callback outs unwritten.
    if (con_panel_edicion != CIERTO) {
        VO_ASSERT(imagen_fondo == NULL);
        i_anade_receptores_seleccion(listab, boton_ir_arriba, botones_menu, interior);
        return panel_lista;
    }
    struct Panel_t *editor = i_crea_panel_edicion_linea(listab, boton_ir_arriba, botones_menu, interior, barra_fuera,
                                                        acepta_panel_y_regenera_listab,
                                                        acepta_linea_y_regenera_listab);
    if (imagen_fondo != nullptr) {
        // The image is only borrowed from the caller, so the editor receives a copy. The list and
        // its panel get just the image's background colour, so that both sides of the split match.
        areaimg_pon_imagen_de_fondo_a_panel(editor, imagen_copia(imagen_fondo));
        const ULONG color = imagen_dame_color_fondo_rgb(imagen_fondo);
        listab_establece_color_fondo_rgb(listab, color);
        comp_setColorFondo(panel_getComp(panel_lista), color);
    }
    // The split takes over both panels, so only its result is returned. The FALSO says that this
    // is not the wizard form.
    return i_crea_panel_dividido(horizontal, proporcion_panel_lista, panel_lista, editor, FALSO, con_borde);
}

}  // namespace listabul

using namespace listabul;

extern "C" {

struct Panel_t *listabul_crea_lista_tabulada(struct ListaTabulada_t *listab, VOBOOL horizontal,
                                             double proporcion_panel_lista)
{
    return i_crea_lista_tabulada(listab, nullptr, CIERTO, horizontal, nullptr, proporcion_panel_lista, CIERTO, CIERTO,
                                 CIERTO, nullptr, nullptr, nullptr, nullptr);
}

// The text must not be null, but an empty one passes the assertion and simply gives a bar without
// a title.
struct Panel_t *listabul_crea_lista_tabulada_con_texto(struct ListaTabulada_t *listab, VOBOOL horizontal,
                                                       double proporcion_panel_lista, const WCHAR *texto)
{
    VO_ASSERT((texto) != NULL);
    return i_crea_lista_tabulada(listab, nullptr, CIERTO, horizontal, texto, proporcion_panel_lista, CIERTO, CIERTO,
                                 CIERTO, nullptr, nullptr, nullptr, nullptr);
}

// On success the caller's variable comes back null if it held a panel, since the list panel now
// owns it.
struct Panel_t *listabul_crea_lista_tabulada_con_panel_inferior(struct ListaTabulada_t *listab, VOBOOL horizontal,
                                                                double proporcion_panel_lista,
                                                                struct Panel_t **panel_inferior)
{
    return i_crea_lista_tabulada(listab, nullptr, CIERTO, horizontal, nullptr, proporcion_panel_lista, CIERTO, CIERTO,
                                 CIERTO, nullptr, nullptr, panel_inferior, nullptr);
}

struct Panel_t *listabul_crea_lista_tabulada_con_imagen_fondo(struct ListaTabulada_t *listab, VOBOOL horizontal,
                                                              double proporcion_panel_lista,
                                                              struct Panel_t **panel_inferior)
{
    return listabul_crea_lista_tabulada_con_panel_inferior(listab, horizontal, proporcion_panel_lista, panel_inferior);
}

// The flags come in a different order from the core builder's: ir_arriba is first here and last
// among the flags there. All are VOBOOL, so a swapped pair would compile without complaint. The
// border is fixed to CIERTO.
struct Panel_t *listabul_crea_lista_tabulada_por_parametros(
    struct ListaTabulada_t *listab, VOBOOL ir_arriba, VOBOOL con_interior, VOBOOL horizontal,
    double proporcion_panel_lista, struct Panel_t **panel_inferior,
    struct Panel_t **panel_botones_superior_para_barra_herramientas_opc)
{
    return i_crea_lista_tabulada(listab, nullptr, CIERTO, horizontal, nullptr, proporcion_panel_lista, CIERTO,
                                 con_interior, ir_arriba, nullptr, nullptr, panel_inferior,
                                 panel_botones_superior_para_barra_herramientas_opc);
}

struct Panel_t *listabul_crea_lista_tabulada_sin_panel_edicion(struct ListaTabulada_t *listab, VOBOOL ir_arriba)
{
    // The FALSO for horizontal and the 0.9 have no effect: with con_panel_edicion at FALSO the
    // core returns before it reaches the split.
    return i_crea_lista_tabulada(listab, nullptr, FALSO, FALSO, nullptr, 0.9, CIERTO, CIERTO, ir_arriba, nullptr,
                                 nullptr, nullptr, nullptr);
}

// The first callback out is required, while the second may be null if the caller has no use for
// it. The go-to-parent button is always included and no lower panel can be given.
struct Panel_t *listabul_crea_con_funcion_acepta(struct ListaTabulada_t *listab, VOBOOL horizontal,
                                                 double proporcion_panel_lista, VOBOOL con_borde, VOBOOL con_interior,
                                                 Callback **acepta_panel_y_regenera_listab,
                                                 Callback **acepta_linea_y_regenera_listab,
                                                 struct Panel_t **panel_botones_superior_para_barra_herramientas_opc)
{
    VO_ASSERT((acepta_panel_y_regenera_listab) != NULL);
    return i_crea_lista_tabulada(listab, nullptr, CIERTO, horizontal, nullptr, proporcion_panel_lista, con_borde,
                                 con_interior, CIERTO, acepta_panel_y_regenera_listab, acepta_linea_y_regenera_listab,
                                 nullptr, panel_botones_superior_para_barra_herramientas_opc);
}

}  // extern "C"
