// The panel: the toolkit list over the visible rows, its columns of ribbon cells, its
// attributes and receptors, the enclosing panel, and the list handed over to it.
//
// pnlista_panel()                        the export: one panel per list
//  | i_crea_panel_pnlista()              the eleven steps, in order
//  |  | i_crea_filas_lista()             the visible rows, with a pending view (step 2)
//  |  | lista_nousar_crea()              the toolkit list over them (3)
//  |  | columns, hidden columns, receptors (6-8)
//  |  | i_crea_panel_botonera() > pnlista_regenera_pnlista()   with a button bar (10)
//  | comp_destruyeDato(panel, "struct pnlista_t *")     the panel owns the list
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>
#include <plataforma/matematicas.h>

#include <algorithm>

namespace pnlista {

namespace {

// ---- Adapters: each unpacks its handler data block, laid end to end ----

void i_rcp_rellena_celda_ribbon(const vemospy_bloque_t *bloque)
{
    // The offsets are the running sum of the sizes packed in anade_columna: four 8-byte pointers
    // at 0, 8, 16 and 24, then the 4-byte column at 32. Reordering or resizing a parameter there
    // means changing the offsets here.
    i_rellena_celda_ribbon(static_cast<struct RbnCelda_t *>(vemospy_lee_puntero(bloque, 0)),
                           static_cast<pnlista_fila_t *>(vemospy_lee_puntero(bloque, 8)),
                           static_cast<const pnlista_cabecera_t *>(vemospy_lee_puntero(bloque, 16)),
                           static_cast<const pnlista_t *>(vemospy_lee_puntero(bloque, 24)), vemospy_lee_u32(bloque, 32));
}

void i_rcp_pulsado_celda(const vemospy_bloque_t *bloque)
{
    // The row takes bytes 0-7 and the column 8-11, so the list pointer starts at 12 with no
    // padding up to 16.
    i_pulsado_celda(static_cast<pnlista_fila_t *>(vemospy_lee_puntero(bloque, 0)), vemospy_lee_u32(bloque, 8),
                    static_cast<pnlista_t *>(vemospy_lee_puntero(bloque, 12)));
}

void i_rcp_marca_checks_columna(const vemospy_bloque_t *bloque)
{
    // Here the 4-byte column goes first, which puts the list at 4. The sort adapter below reads
    // the same layout.
    i_marca_checks_columna(vemospy_lee_u32(bloque, 0), static_cast<pnlista_t *>(vemospy_lee_puntero(bloque, 4)));
}

void i_rcp_ordena_columna(const vemospy_bloque_t *bloque)
{
    i_ordena_columna(vemospy_lee_u32(bloque, 0), static_cast<pnlista_t *>(vemospy_lee_puntero(bloque, 4)));
}

// Serves the four receptors whose block holds a single 8-byte pointer, the list, packed in
// anade_receptores.
pnlista_t *pnlista_de(const vemospy_bloque_t *bloque)
{
    return static_cast<pnlista_t *>(vemospy_lee_puntero(bloque, 0));
}

void i_rcp_accion_fila(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    i_accion_fila(pnlista_de(bloque));
}

void i_rcp_seleccion_cambiada(struct EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    i_seleccion_cambiada(pnlista_de(bloque));
}

void i_rcp_doble_click_fila(struct EventoSeleccion_t *evento, const vemospy_bloque_t *bloque)
{
    i_doble_click_fila(evento, pnlista_de(bloque));
}

void i_rcp_tecla_lista(struct EventoTecla_t *evento, const vemospy_bloque_t *bloque)
{
    i_tecla_lista(evento, pnlista_de(bloque));
}

// The toolkit's four values are its own; only the list matters.
struct ArbMenu_t *i_rcp_menu_contextual(ULONG, ULONG, ULONG, ULONG, void *dato)
{
    return i_crea_menu_contextual(static_cast<pnlista_t *>(dato));
}

// The panel's datum is destroyed through a function of exactly this type.
void i_destruye_pnlista_dato(void **dato)
{
    // Works on a typed local instead of casting `dato` itself to pnlista_t **. The destructor
    // therefore clears only the local, and the panel's slot has to be nulled separately.
    auto *pnlista = static_cast<pnlista_t *>(*dato);
    pnlista_destruye(&pnlista);
    *dato = nullptr;
}

// ---- Steps ----

void pon_atributos(const pnlista_t *pnlista, struct Lista_t *lista)
{
    // An option tested with an `if` has a toolkit call for one direction only; with the other
    // value the list stays as it was created.
    if (pnlista->con_cabecera == FALSO)
        lista_ocultar_cabecera(lista);
    if (pnlista->mostrar_scroll_horizontal == CIERTO)
        lista_mostrar_scroll_horizontal_si_no_caben_columnas_al_organizar(lista);
    if (pnlista->mantener_ancho_columnas == CIERTO)
        lista_mantener_ancho_columnas_redimensionadas_por_el_usuario(lista);
    if (pnlista->con_borde == FALSO)
        comp_setTipoBorde(lista_getComp(lista), 0);
    // Focus type 5 draws the selection without typing to search.
    lista_activarBusquedaTexto(lista, pnlista->tipo_foco == 5 ? FALSO : CIERTO);
    lista_set_con_dibujo_lineas_separacion(lista, pnlista->lineas_separacion_1, pnlista->lineas_separacion_2);
    lista_setOrdenable(lista, pnlista->es_ordenable);
    lista_set_tipo_foco(lista, pnlista->tipo_foco);
    // VO_ULONG_NINGUNO means the host gave no height and the toolkit keeps its own.
    // i_alto_lista_pixels tests the same value and then estimates a row height.
    if (pnlista->alto_fila_pixels != VO_ULONG_NINGUNO)
        lista_set_alto_fila_pixels(lista, pnlista->alto_fila_pixels);
    lista_quitaSeleccionMultiple(lista);
    lista_quitaEdicionMultiple(lista);
    lista_set_sin_quitar_y_poner_seleccion_al_aceptar_datos(lista);
    // Column widths are measured on the first rows only.
    lista_set_calcular_anchos_columnas_de_las_n_primeras_filas(lista, 1000);
    if (pnlista->evento_cambio_datos_al_cambiar_seleccion == FALSO)
        lista_set_sin_evento_cambio_datos_al_cambiar_seleccion(lista);
    if (pnlista->menu_contextual_por_defecto == FALSO)
        lista_set_sin_menu_contextual_por_defecto(lista);
}

// An alignment outside 0-2 is reported and the column keeps the one it was created with.
void alinea(struct ColumnaLista_t *columna, ULONG alineacion)
{
    switch (alineacion) {
    case 0: lista_columnaAlinearIzquierda(columna); break;
    case 1: lista_columnaAlinearCentro(columna); break;
    case 2: lista_columnaAlinearDerecha(columna); break;
    default: VO_DEFAULT_ERROR(); break;
    }
}

// Builds one toolkit column for header `i`. The callbacks hold the raw header and list pointers
// and the index as it is now, so the header must stay alive and in its place while the toolkit
// list can still call them.
void anade_columna(pnlista_t *pnlista, struct Lista_t *lista, ULONG i)
{
    pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, i);
    if (cabecera == nullptr)
        return;
    // Parameters go as a count followed by size and value pairs. The two leading zeros are the
    // places where the adapter reads the ribbon cell and the row, which are not known while the
    // column is being built.
    Callback *rellena = callback_nousar_crea(i_rcp_rellena_celda_ribbon,
                                             vemospy_parametro(5, 8, 0, 8, 0, 8, cabecera, 8, pnlista, 4, i));
    Callback *pulsado = callback_nousar_crea(i_rcp_pulsado_celda, vemospy_parametro(3, 8, 0, 4, i, 8, pnlista));
    struct ColumnaLista_t *columna =
        lista_nousar_columnaCreaCeldaRibbon(cabecera->titulo, "pnlista_fila_t", &rellena, &pulsado);
    if (widestr_hay_texto(cabecera->tooltip))
        lista_columnaSetTooltip_u(columna, cabecera->tooltip);
    lista_modo_calculo_ancho_columna(columna, cabecera->modo_calculo_ancho);
    lista_columnaAnade(lista, columna);
    // Only kinds 2 and 3 have a check in the header and need its callback. Kind 1 propagates from
    // the cells alone, so it adds nothing here.
    switch (cabecera->tipo_propagacion_valor) {
    case 0:
    case 1:
        break;
    case 2:
    case 3:
        lista_set_callback_marcado_checks_columna_lista_celda_ribbon(
            columna, callback_nousar_crea(i_rcp_marca_checks_columna, vemospy_parametro(2, 4, i, 8, pnlista)));
        break;
    default:
        VO_DEFAULT_ERROR();
        break;
    }
    // Read as the column is built: the list must already be marked sortable when its panel is
    // created for the column to get this callback.
    if (pnlista->es_ordenable == CIERTO)
        lista_set_funcion_callback_ordena_columna(
            columna, callback_nousar_crea(i_rcp_ordena_columna, vemospy_parametro(2, 4, i, 8, pnlista)));
    alinea(columna, cabecera->alineacion);
    // Max-width-content applies only to a column that grows in proportion.
    if (cabecera->redimensionable_en_proporcion == CIERTO) {
        lista_setColumnaRedimensionableEnProporcion(columna, cabecera->proporcion_crecimiento);
        lista_setColumna_con_max_width_content(columna, cabecera->con_max_width_content);
    }
}

// The row action and double click are registered on the list, selection and keys on its component.
// Each receptor gets its own one-pointer block.
void anade_receptores(pnlista_t *pnlista, struct Lista_t *lista, struct Componente_t *comp)
{
    lista_anadeReceptorDeFila(lista, rcpaccion_creaConDato(i_rcp_accion_fila, vemospy_parametro(1, 8, pnlista)));
    comp_anadeReceptorSeleccion(comp,
                                rcpitsel_creaConDato(0, i_rcp_seleccion_cambiada, vemospy_parametro(1, 8, pnlista)));
    lista_anadeReceptorDobleClick(lista, rcpitsel_creaConDato(0, i_rcp_doble_click_fila, vemospy_parametro(1, 8, pnlista)));
    comp_anadeReceptorTecla(comp, rcptecla_creaConDato(0, i_rcp_tecla_lista, 0, vemospy_parametro(1, 8, pnlista)));
}

// One of the four is enough. The arrays and the menu count by being present, even when they hold
// no elements.
bool con_botonera(const pnlista_t *pnlista)
{
    return pnlista->con_botonera_edicion_tipo_lista == CIERTO || pnlista->arbol_menu_extra != nullptr ||
           pnlista->botones_botonera_lista != nullptr || pnlista->botones_extra_lista != nullptr;
}

// The walk of the visible rows. With a view that selects by path id, the path of each row is
// built from its parent's, so no row pays for its whole ancestry.
struct Recorrido {
    const pnlista_estado_t *estado;  // may be null
    // True only when `estado` and its id_fila_seleccionada are both non-null, so the walk reads
    // them without testing again.
    bool por_id;
    ULONG *ind_fila_seleccionada;
    ArrPuntero *visibles;
};

// Appends each row before its children. With A expanded over A1 and A2, and B collapsed over B1,
// the result is A, A1, A2, B; when selecting by path, A1 is compared as "A///A1".
void anade_filas_visibles(ULONG profundidad, const ArrPuntero *filas, const std::u16string *ruta_padre,
                          const Recorrido &r)
{
    // The top level enters with 0 and is checked as 1, so 999 levels are walked and the next one
    // is reported and left out.
    ULONG recursividad = profundidad + 1;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad))
        return;
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        pnlista_fila_t *pnfila = i_fila(filas, i);
        // A null slot is reported and takes no place in the result, so later rows have no gap
        // before them.
        if (!i_PRESENTE(pnfila))
            continue;
        std::u16string ruta;
        if (r.por_id) {
            ruta = i_concatena_id_ruta(ruta_padre, i_id_fila(pnfila, r.estado->ind_columna_id));
            // A later match overwrites an earlier one.
            if (r.ind_fila_seleccionada != nullptr && ruta == r.estado->id_fila_seleccionada)
                *r.ind_fila_seleccionada = i_num_filas(r.visibles);
        }
        // Must come after the match above: the count taken there is the index this append gives
        // the row, for example 3 when three rows precede it.
        arr_AppendPunteroST(r.visibles, pnfila, pnlista_fila_t);
        // Rows under a collapsed one are not compared either, so a saved selection hidden there
        // leaves the caller's index as it was.
        if (pnfila->hijas != nullptr && pnfila->expandido == CIERTO)
            anade_filas_visibles(recursividad, pnfila->hijas, &ruta, r);
    }
}

}  // namespace

// The caller owns the returned array but not its rows, which still belong to the tree. Without a
// match by path, `*ind_fila_seleccionada` is not written.
ArrPuntero *i_crea_filas_lista(const pnlista_estado_t *estado, ULONG *ind_fila_seleccionada, const ArrPuntero *filas)
{
    ArrPuntero *visibles = arr_CreaPunteroST(0, pnlista_fila_t);
    // A null index is reported but the rows are still collected; the walk tests the pointer before
    // writing a match.
    i_CUMPLE(ind_fila_seleccionada != nullptr, "ind_fila_lista_seleccionada");
    bool por_id = estado != nullptr && estado->modo_seleccion == 1 && estado->id_fila_seleccionada != nullptr;
    anade_filas_visibles(0, filas, nullptr, Recorrido{estado, por_id, ind_fila_seleccionada, visibles});
    return visibles;
}

// Does not rebuild filas_visibles: the caller must have brought it up to date. Before the panel
// exists there is nothing to do, since the list is created over that array later.
void i_cambia_datos_lista(pnlista_t *pnlista, const pnlista_fila_t *fila, ULONG ind)
{
    struct Lista_t *lista = pnlista->lista;
    if (lista == nullptr)
        return;
    // A counter and not a flag, so that a nested call leaves it above 0 until the outermost one
    // ends.
    ++pnlista->bloqueo_cambio_datos;
    lista_bloquea_redibujo(lista, CIERTO);
    lista_bloquea_organiza_columnas(lista, CIERTO);
    lista_nousar_cambiaDatos(lista, pnlista->filas_visibles, "pnlista_fila_t", 0, fila != nullptr ? VO_ULONG_NINGUNO : ind);
    // Released in reverse order: columns may be arranged again while redrawing is still held back.
    lista_bloquea_organiza_columnas(lista, FALSO);
    lista_bloquea_redibujo(lista, FALSO);
    --pnlista->bloqueo_cambio_datos;
}

// Counts the rows of the whole tree, collapsed or not. Two top rows, the first with three
// children, give (1 + 3) + (1 + 0) = 5.
ULONG i_num_filas_arbol(ULONG recursion, const ArrPuntero *filas)
{
    ULONG recursividad = recursion;
    // The limit here is 100 levels, lower than i_MAX_RECURSIVIDAD. A deeper level is reported and
    // adds 0, while the rows above it still count.
    if (!i_CUMPLE(recursividad < 100, "recursividad < 100"))
        return 0;
    ULONG n = 0;
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        const pnlista_fila_t *linea = i_fila(filas, i);
        if (!i_PRESENTE(linea))
            continue;
        n += 1 + i_num_filas_arbol(recursion + 1, linea->hijas);
    }
    return n;
}

// Height for a list of fixed height. Collapsed rows are included, so the result already has room
// for the tree fully open.
ULONG i_alto_lista_pixels(const pnlista_t *pnlista)
{
    // The sum is done in 64 bits so that row height times row count cannot wrap before it is
    // capped: 3000 rows of 25 pixels make 75000, which becomes 65535.
    uint64_t fuente = pnpaleta_alto_font_px(1.0);
    uint64_t cabecera = pnlista->con_cabecera == CIERTO ? fuente + pnpaleta_tamano(0) : 0;
    // Without a set height the text part is at least 19 pixels: a font of 14 gives max(19, 16) =
    // 19, one of 20 gives 22. The palette's size 31 is added to either.
    uint64_t fila = pnlista->alto_fila_pixels != VO_ULONG_NINGUNO
                        ? pnlista->alto_fila_pixels
                        : std::max<uint64_t>(19, fuente + 2) + pnpaleta_tamano(31);
    uint64_t alto = cabecera + fila * i_num_filas_arbol(0, pnlista->filas);
    // Past 16 bits the toolkit's conversion would give 0: the tallest height it takes instead.
    return static_cast<ULONG>(std::min<uint64_t>(alto, 65535));
}

struct Panel_t *i_crea_panel_pnlista(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || !i_CUMPLE(pnlista->lista == nullptr, "pnlista->lista == NULL"))
        return nullptr;
    // An array already present is used as it is, and the pending view is then not consulted.
    // Otherwise the walk may write the selected index, which has to happen before the list is
    // created with it.
    if (pnlista->filas_visibles == nullptr)
        pnlista->filas_visibles =
            i_crea_filas_lista(pnlista->estado_nueva_construccion, &pnlista->ind_fila_seleccionada, pnlista->filas);
    struct Lista_t *lista = nullptr;
    // The list receives the address of ind_fila_seleccionada, so the record must stay at the same
    // address while the list lives.
    struct Componente_t *comp = lista_nousar_crea(pnlista->id, pnlista->filas_visibles, 0, 0, "pnlista_fila_t",
                                                  pnlista->ancho_preferido, pnlista->alto_preferido, 0, 0, nullptr, 0, 1,
                                                  &pnlista->ind_fila_seleccionada, &lista, 0);
    // Stored before the later steps because the selection, button bar and regeneration calls
    // receive only `pnlista`.
    pnlista->lista = lista;
    lista_nousar_setMenuContextual(lista, i_rcp_menu_contextual, pnlista);
    pon_atributos(pnlista, lista);
    for (ULONG i = 0; i < i_num_cabeceras(pnlista); ++i)
        anade_columna(pnlista, lista, i);
    // A second pass, once the columns are in the list, because lista_getColumna finds them there
    // by index.
    for (ULONG i = 0; i < i_num_cabeceras(pnlista); ++i)
        if (const pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, i); cabecera != nullptr && cabecera->visible == FALSO)
            lista_columnaSetVisible(lista, lista_getColumna(lista, i), FALSO);
    anade_receptores(pnlista, lista, comp);
    // Runs after the columns and receptors are in place, and the pending row is cleared so that it
    // is applied once.
    if (pnlista_fila_t *fila = pnlista->fila_seleccionar_pendiente) {
        pnlista_set_fila_seleccionada(pnlista, fila);
        pnlista->fila_seleccionar_pendiente = nullptr;
    }
    struct Panel_t *panel = nullptr;
    // A button bar takes precedence: con_alto_fijo is looked at only when there is none.
    if (con_botonera(pnlista)) {
        panel = i_crea_panel_botonera(pnlista);
        pnlista_regenera_pnlista(pnlista);
    } else if (pnlista->con_alto_fijo == CIERTO) {
        panel = pnpanel_encapsula_pegado(comp);
        // Sets only a minimum height, with 0 for the width. The height is already capped at 65535,
        // so it fits the 16-bit conversion.
        comp_setDimMinimaExigida(panel_getComp(panel), 0,
                                 cambtipo_unsigned_long_a_unsigned_short(i_alto_lista_pixels(pnlista)));
    } else {
        panel = pnpanel_encapsula_comp_en_bordes(comp);
    }
    comp_set_estilo_adicional(panel_getComp(panel), 1);
    return panel;
}

}  // namespace pnlista

using namespace pnlista;

extern "C" {

// On success the panel owns the list: destroying the panel destroys `pnlista` too, so the host
// must not destroy it separately.
struct Panel_t *pnlista_panel(pnlista_t *pnlista)
{
    // A second panel would hand the list to two owners.
    if (!i_PRESENTE(pnlista) || !i_CUMPLE(pnlista->lista == nullptr, "pnlista->lista == NULL"))
        return nullptr;
    struct Panel_t *panel = i_crea_panel_pnlista(pnlista);
    // The tests above repeat those of i_crea_panel_pnlista so that its null answer for a missing
    // or already shown list is not used here as a panel.
    comp_destruyeDato(panel_getComp(panel), "struct pnlista_t *", pnlista, i_destruye_pnlista_dato);
    return panel;
}

// The list is borrowed, and null until the panel has been created.
struct Lista_t *pnlista_get_lista(pnlista_t *pnlista)
{
    return i_PRESENTE(pnlista) ? pnlista->lista : nullptr;
}

struct Dialogo_t *pnlista_get_dlg_padre(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return nullptr;
    return lista_getDialogo(pnlista->lista);
}

void pnlista_reorganiza_columnas_lista(pnlista_t *pnlista)
{
    if (i_PRESENTE(pnlista) && pnlista->lista != nullptr)
        lista_reorganizaColumnas(pnlista->lista);
}

void pnlista_redibuja_fila(pnlista_t *pnlista, pnlista_fila_t *fila)
{
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return;
    // The toolkit list shows filas_visibles in order, so an index there is also its row number. A
    // row inside a collapsed parent has none and needs no redraw.
    ULONG i = i_ind_fila_visible(pnlista, fila);
    if (i != VO_ULONG_NINGUNO)
        lista_redibuja_fila(pnlista->lista, i);
}

}  // extern "C"
