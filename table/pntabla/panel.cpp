// The table's panel: the top panel "tabla" with its bar of buttons, the dynamic panel that holds
// the grid and the page changer; the grid built at once or at the first showing; what the
// runtime keeps between events, and what a replaced grid's cells let go of.
#include "ancho.h"
#include "interno.h"

#include <plataforma/cadenas.h>

using namespace pntabla;

namespace pntabla {

// A button in the bar's style.
struct Componente_t *i_crea_comp_boton_barra(const char *nombre, struct Imagen_t *imagen, const WCHAR *texto,
                                             const WCHAR *tooltip, const WCHAR *ayuda, struct ReceptorAccion_t *receptor,
                                             VOBOOL cursor_mano, VOBOOL provoca_cambio_datos)
{
    // Both the table's own bar and the exported constructors come through here, so a change of
    // aspect reaches them all.
    struct Componente_t *boton =
        boton_creaConAspecto_u(nombre, texto, imagen, 0, 1, 1, 1, 1, 2, 0, 0, receptor);
    // The table's own bar passes FALSO, so its buttons are declared as not changing data;
    // pntabla_comp_boton_barra_botones_u passes CIERTO and skips this call.
    if (provoca_cambio_datos != CIERTO)
        componen_no_provoca_cambio_de_datos(boton);
    comp_puedeTenerFoco(boton, FALSO);
    if (cursor_mano == CIERTO)
        comp_setCursor(boton, 10);
    comp_setToolTip_u(boton, tooltip);
    // Help is optional and null skips it, while the tooltip is handed over whatever it is.
    if (ayuda != nullptr)
        comp_setAyuda_u(boton, ayuda);
    return boton;
}

// Alignment 7 applies to every type and a second one depends on the type: 0 and 1 add 2, while 2
// adds 6.
void i_aplica_alineacion_tabla(struct Panel_t *panel, ULONG tipo_expansion)
{
    panel_alinearPegado(panel, 7);
    switch (tipo_expansion) {
    case 0:
    case 1:
        panel_alinearPegado(panel, 2);
        break;
    case 2:
        panel_alinearPegado(panel, 6);
        break;
    // An unknown type is reported and then laid out like types 0 and 1, so the panel still gets
    // its second alignment.
    default:
        VO_DEFAULT_ERROR();
        panel_alinearPegado(panel, 2);
        break;
    }
}

}  // namespace pntabla

namespace {

ULONG num_botones(const struct pntabla_t *pntabla)
{
    return arr_NumElemsPunteroConTipo(pntabla->botones, i_boton_t);
}


// Returns null for a table without buttons, and i_panel_pntabla relies on that to choose its
// layout. Buttons keep the order of the array within their side.
struct Panel_t *crea_barra_botones(struct pntabla_t *pntabla)
{
    if (num_botones(pntabla) == 0)
        return nullptr;
    // Both boxes are created even if one stays empty, because the bar has two columns and the
    // separations below address them as 0 and 1.
    struct Panel_t *izquierda = panel_creaConDisposicion("botones_izq", dispcaja_creaCajaHorizontal());
    struct Panel_t *derecha = panel_creaConDisposicion("botones_der", dispcaja_creaCajaHorizontal());
    bool con_izquierda = false;
    bool con_derecha = false;
    for (ULONG i = 0; i < num_botones(pntabla); ++i) {
        const i_boton_t *boton = arr_GetPunteroConTipo(pntabla->botones, i, i_boton_t);
        // A null entry is reported and skipped. It still counts in num_botones, so an array of
        // nothing but nulls gives a bar with two empty boxes rather than null.
        VO_ASSERT_NO_NULL(boton);
        if (boton == nullptr)
            continue;
        // The component gets a copy, so the image in the button's record stays with the table.
        struct Imagen_t *imagen = boton->imagen != nullptr ? imagen_copia(boton->imagen) : nullptr;
        // The hand cursor follows con_edicion_habilitada, and the last argument declares that a
        // click changes no data.
        struct Componente_t *comp = i_crea_comp_boton_barra(boton->nombre, imagen, boton->texto, boton->tooltip,
                                                          boton->ayuda,
                                                          i_receptor_boton_barra(pntabla, boton->callback_boton_ret_vobool,
                                                                                 boton->callback_boton_ret_regen),
                                                          pntabla->con_edicion_habilitada, FALSO);
        panel_anade(boton->a_derecha == CIERTO ? derecha : izquierda, comp);
        (boton->a_derecha == CIERTO ? con_derecha : con_izquierda) = true;
    }
    // A side is aligned and spaced only once it holds a button; row 0 is the row that button
    // created.
    if (con_izquierda) {
        panel_alinearPegado(izquierda, 0);
        panel_setSeparacionFila(izquierda, 0, 0, 0);
    }
    if (con_derecha) {
        panel_alinearPegado(derecha, 1);
        panel_setSeparacionFila(derecha, 0, 0, 0);
    }
    struct Panel_t *barra = panel_creaConDisposicion("botones", dispcaja_creaCajaHorizontal());
    panel_anadePanel(barra, izquierda);
    panel_anadePanel(barra, derecha);
    panel_setSeparacionColumna(barra, 0, 0, 2);
    panel_setSeparacionColumna(barra, 1, 2, 0);
    panel_setSeparacionFila(barra, 0, 0, 0);
    panel_set_fondo_con_gradiente_de_toolbar(izquierda);
    panel_set_fondo_con_gradiente_de_toolbar(derecha);
    panel_set_fondo_con_gradiente_de_toolbar(barra);
    return barra;
}

// Builds the page changer once per table. If one exists already, it reports that and returns null,
// which the caller treats as a table without a changer.
struct Panel_t *crea_cambiador_paginas(struct pntabla_t *pntabla)
{
    i_paginado_t *pag = pntabla->paginado;
    VO_ASSERT(pntabla->paginado->mncamgru_paginas == NULL);
    if (pag->mncamgru_paginas != nullptr)
        return nullptr;
    pag->mncamgru_paginas = i_crea_cambiador_paginas(pntabla);
    pag->panel_paginas = mncamgru_panel(pag->mncamgru_paginas);
    panel_alinearPegado(pag->panel_paginas, 1);
    // Comes after the changer and its panel are stored in the pagination record, since this call
    // receives only the table and has to find them from there.
    i_actualiza_textos_paginas(pntabla);
    return pag->panel_paginas;
}


// Clears what a data holds of the grid it was built in.
void olvida_dato(i_dato_t *dato)
{
    // These pointers only refer to components of the grid being replaced: they are set to null,
    // not destroyed here.
    dato->sttext_etiqueta = nullptr;
    dato->edittext = nullptr;
    dato->editulon = nullptr;
    dato->editdoub = nullptr;
    dato->editud = nullptr;
    dato->editud2 = nullptr;
    dato->entidad_vobool.comp = nullptr;
    dato->panel_imagen = nullptr;
    dato->panel_dinamico_cajasel = nullptr;
    dato->comp_boton = nullptr;
    // A combo box or host component placed there dies with that grid.
    if (dato->tipo_dato == i_CAJASEL && dato->comp_en_grid == CIERTO)
        dato->cajasel = nullptr;
    // The condition matters: a component with comp_en_grid not set has not been placed in the
    // grid, so its pointer must survive for a later one.
    if (dato->tipo_dato == i_PANEL && dato->comp_en_grid == CIERTO)
        dato->comp = nullptr;
    // The button's record itself outlives the grid; only its references to the shown text and
    // image are dropped.
    if (dato->entidad.dato_boton != nullptr) {
        dato->entidad.dato_boton->sttext_texto_boton = nullptr;
        dato->entidad.dato_boton->datos_imagen_boton = nullptr;
    }
}

// The last two flags are the provisional marks of a drag, which termina_arrastre would turn into
// marcada. Clearing them together with marcada discards an unfinished drag instead of applying it.
void olvida_estado_celda(i_celda_t *celda)
{
    celda->seleccionada = FALSO;
    celda->es_foco = FALSO;
    celda->marcada = FALSO;
    celda->en_rectangulo = FALSO;
    celda->marca_en_rectangulo = FALSO;
}

}  // namespace

namespace pntabla {

// Creates the state at the first request, so callers can use the result without a null check.
// i_destruye_estado frees it.
i_estado_t *i_estado(struct pntabla_t *pntabla)
{
    if (pntabla->estado == nullptr)
        pntabla->estado = new i_estado_t;
    return pntabla->estado;
}

// Accepts a pointer to null, and leaves null behind, so a second call does nothing.
void i_destruye_estado(i_estado_t **estado)
{
    delete *estado;
    *estado = nullptr;
}

// Cuts the links from the table's lasting records to the components of the old grid, to be done
// before those links are used with a new one. The recorded focus (hay_foco and posicion_foco) is
// left alone, and muestra_panel_tabla uses it to show the focus again.
void i_olvida_grid(struct pntabla_t *pntabla)
{
    i_grid_t &grid = i_estado(pntabla)->grid;
    for (i_celda_t *celda : grid.celdas) {
        celda->comp = nullptr;
        celda->comp_texto_dcapa = nullptr;
        celda->color_fondo_rgb = ORV2_INDICE_NINGUNO;
        olvida_estado_celda(celda);
        if (celda->dato != nullptr)
            olvida_dato(celda->dato);
    }
    // Must follow the loop, which walks the cell list that this assignment empties.
    grid = i_grid_t{};
    i_seleccion_t *s = pntabla->seleccion;
    // The marked cells are walked separately, so one that is not listed in grid.celdas also loses
    // its flags. The flags go first, because emptying the list loses the way to those cells.
    ULONG num_marcadas = apunorde_num_elems(s->celdas_marcadas);
    for (ULONG i = 0; i < num_marcadas; ++i)
        olvida_estado_celda(static_cast<i_celda_t *>(apunorde_nousar_get(s->celdas_marcadas, i)));
    apunorde_vacia(s->celdas_marcadas);
    // The cells these point to die with the old grid.
    s->celda_pulsada = nullptr;
    s->celda_inicio_arrastre = nullptr;
    s->celda_actual_arrastre = nullptr;
    // A drag under way is dropped without termina_arrastre. The rectangle flag has to go too:
    // erasing works by drawing again, so a stale CIERTO would make borra_rectangulo paint a
    // rectangle on the new grid.
    s->arrastrando = FALSO;
    s->rectangulo_dibujado = FALSO;
    for (ULONG i = 0; i < arr_NumElemsPunteroConTipo(pntabla->cabeceras, i_cabecera_t); ++i) {
        i_cabecera_t *cab = arr_GetPunteroConTipo(pntabla->cabeceras, i, i_cabecera_t);
        if (cab == nullptr)
            continue;
        cab->sttext_total = nullptr;
        // As with the cells' components, a header panel not yet placed in a grid is kept for the
        // next one.
        if (cab->panel_en_grid == CIERTO)
            cab->panel = nullptr;
    }
}

// With posponer_cierre the old panel stays open until the pointer moves and raton_movido closes
// it, so an event that comes from a component of the old grid can finish first.
void i_cambia_panel_dinamico_tabla(struct pntabla_t *pntabla, struct Panel_t *panel, VOBOOL posponer_cierre)
{
    if (posponer_cierre == CIERTO)
        panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(pntabla->panel_dinamico_tabla, panel);
    else
        panel_cambia_panel_dinamico(pntabla->panel_dinamico_tabla, panel);
    pntabla->panel_tabla = panel;
    // Stops muestra_panel_diferido from building the grid a second time.
    pntabla->tabla_creada = CIERTO;
}

// In the deferred case this replaces the "-" placeholder, so there is no old grid whose closing
// would need postponing.
void i_construye_grid_inicial(struct pntabla_t *pntabla)
{
    i_cambia_panel_dinamico_tabla(pntabla, i_panel_tabla(pntabla), FALSO);
}

// Goes through the pointer that i_panel_pntabla sets. Before that the pointer is null, which is
// reported and gives a null panel.
struct Panel_t *i_panel_tabla_por_func(struct pntabla_t *pntabla)
{
    VO_ASSERT_NO_NULL(pntabla);
    if (pntabla == nullptr)
        return nullptr;
    VO_ASSERT_NO_NULL(pntabla->func_panel_tabla);
    return pntabla->func_panel_tabla != nullptr ? pntabla->func_panel_tabla(pntabla) : nullptr;
}

void i_lanza_evento_cambiado_dato_posicion(struct pntabla_t *pntabla, const i_posicion_t *posicion,
                                           ULONG tregen_inicial, VOBOOL desde_componente, struct Dialogo_t *dialogo)
{
    VO_ASSERT_NO_NULL(pntabla);
    VO_ASSERT_NO_NULL(posicion);
    if (pntabla == nullptr || posicion == nullptr)
        return;
    // Only the initial row and column of the position are used for the lookup. A position without
    // a cell raises no event and no report.
    if (i_celda_t *celda = i_busca_celda(pntabla->celdas, posicion->ind_fila_ini, posicion->ind_colu_ini))
        i_lanza_evento_cambiado_dato(pntabla, celda, tregen_inicial, desde_componente, dialogo);
}

// Runs once per table, as the assertions state; pntabla_panel turns a second request away before
// it gets here. The pagination record must exist even for a table without pages, since
// con_paginado is read from it.
struct Panel_t *i_panel_pntabla(struct pntabla_t *pntabla)
{
    VO_ASSERT_NO_NULL(pntabla->paginado);
    VO_ASSERT(pntabla->panel_dinamico_tabla == NULL);
    VO_ASSERT(pntabla->func_panel_tabla == NULL);
    VO_ASSERT(pntabla->func_regenera_panel_tabla == NULL);
    VO_ASSERT(pntabla->func_lanza_evento_cambiado_dato == NULL);
    // The dynamic panel and the three functions are set before anything is built, because building
    // the grid swaps it into this panel and the deferred receptor hangs from it.
    pntabla->panel_dinamico_tabla = panel_crea_dinamico("dinamico");
    pntabla->func_panel_tabla = i_panel_tabla;
    pntabla->func_regenera_panel_tabla = i_regenera_panel_tabla;
    pntabla->func_lanza_evento_cambiado_dato = i_lanza_evento_cambiado_dato_posicion;
    struct Panel_t *barra = crea_barra_botones(pntabla);
    struct Panel_t *cambiador = pntabla->paginado->con_paginado == CIERTO ? crea_cambiador_paginas(pntabla) : nullptr;
    if (pntabla->atributo_crear_tabla_cuando_se_muestre_la_primera_vez == CIERTO) {
        i_anade_receptor_muestra_diferido(pntabla);
        // The placeholder goes in directly and not through i_cambia_panel_dinamico_tabla, which
        // would set tabla_creada and so prevent the grid from being built at the first showing.
        panel_cambia_panel_dinamico(pntabla->panel_dinamico_tabla, pnpanel_panel_texto_negrita_u(u"-", 0));
    } else {
        i_construye_grid_inicial(pntabla);
    }
    // The plain box serves only a table with nothing around the grid and no resizing, and only
    // here does the expansion type count. For example, a resizable table without bar or pages
    // takes the border layout below with both outer panels null.
    if (barra == nullptr && cambiador == nullptr && pntabla->atributo_redimensionable != CIERTO) {
        struct Panel_t *panel = panel_creaConDisposicion("tabla", dispcaja_creaCajaVertical());
        panel_anadePanel(panel, pntabla->panel_dinamico_tabla);
        i_aplica_alineacion_tabla(panel, pntabla->atributo_tipo_expansion);
        return panel;
    }
    return pnpanel_crea_en_bordes_3_norte_centro_sur("tabla", barra, pntabla->panel_dinamico_tabla, cambiador, FALSO);
}

}  // namespace pntabla

extern "C" {

// Failures give an empty panel and not null, so the host can place the result without checking it.
struct Panel_t *pntabla_panel(struct pntabla_t **pntabla)
{
    VO_ASSERT_NO_NULL(pntabla);
    if (pntabla == nullptr)
        return panel_crea_vacio();
    if (!i_hay_tabla(*pntabla))
        return panel_crea_vacio();
    struct pntabla_t *t = *pntabla;
    // A table gets one panel: a second would destroy it twice.
    if (t->panel_dinamico_tabla != nullptr || t->func_panel_tabla != nullptr) {
        i_ASSERT_TEXTO(t->panel_dinamico_tabla == nullptr, "pntabla->panel_dinamico_tabla == NULL");
        i_ASSERT_TEXTO(t->func_panel_tabla == nullptr, "pntabla->func_panel_tabla == NULL");
        return panel_crea_vacio();
    }
    struct Panel_t *panel = i_panel_pntabla(t);
    // From here the table lives as long as its panel, whose destruction calls i_destruye_pntabla.
    // It is attached only to the real panel, never to the empty ones returned above, so the table
    // has a single owner.
    comp_destruyeDato(panel_getComp(panel), "struct pntabla_t *", t, i_destruye_pntabla);
    return panel;
}

// For buttons the host adds itself: no text, no help, a hand cursor, and clicks that count as
// changing data, unlike those of the table's bar.
struct Componente_t *pntabla_comp_boton_barra_botones_u(const char *nombre, struct Imagen_t *imagen,
                                                         const WCHAR *tooltip, struct ReceptorAccion_t *receptor)
{
    return i_crea_comp_boton_barra(nombre, imagen, u"", tooltip, nullptr, receptor, CIERTO, CIERTO);
}

struct Componente_t *pntabla_comp_boton_barra_botones(const char *nombre, struct Imagen_t *imagen, const char *tooltip,
                                                       struct ReceptorAccion_t *receptor)
{
    // Widens the tooltip and uses the wide variant, so both entries give the same button.
    return pntabla_comp_boton_barra_botones_u(nombre, imagen, i_Ancho(tooltip), receptor);
}

// Only the row's record changes and nothing is redrawn here. A row that does not exist is reported
// and ignored.
void pntabla_set_tipo_linea_inferior_fila(struct pntabla_t *pntabla, ULONG fila, ULONG tipo_linea)
{
    if (!i_hay_tabla(pntabla))
        return;
    i_fila_t *registro = i_get_fila(pntabla->filas, fila);
    i_ASSERT_TEXTO(registro != nullptr, "(fila) != NULL");
    if (registro != nullptr)
        registro->tipo_linea_inferior = tipo_linea;
}

}  // extern "C"
