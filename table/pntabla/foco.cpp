// The focus of a table: moving it (the selection flags, the old cell's edit, the host's click
// callback, then the keyboard focus and the layer of the cell found after it), dropping it in
// the other tables of a multi-table, and the exports that ask and set the selection, the focus,
// the scroll position and the rows.
#include "interno.h"

using namespace pntabla;

namespace {

// The position is copied by value, so the result still describes the old focus after
// i_set_posicion_foco has overwritten the selection. The caller must have passed con_seleccion,
// since posicion_foco is dereferenced unchecked.
i_foco_t foco_actual(const i_seleccion_t *s)
{
    return {s->hay_foco, *s->posicion_foco};
}

// Restores the flag however the change ends, so changes nest.
class CambiandoFoco {
public:
    // The earlier value is kept rather than assumed FALSO: if a host callback moves the focus
    // again, the inner object saves CIERTO and puts CIERTO back, and only the outer one returns
    // the flag to FALSO.
    explicit CambiandoFoco(struct pntabla_t *pntabla) : t_(pntabla), antes_(pntabla->se_esta_cambiando_foco)
    {
        t_->se_esta_cambiando_foco = CIERTO;
    }
    ~CambiandoFoco() { t_->se_esta_cambiando_foco = antes_; }
    // A copy would restore the flag a second time, possibly in the middle of another change.
    CambiandoFoco(const CambiandoFoco &) = delete;
    CambiandoFoco &operator=(const CambiandoFoco &) = delete;

private:
    struct pntabla_t *t_;
    VOBOOL antes_;
};

// The guard of nearly every function here: once it answers true, seleccion and posicion_foco can
// be dereferenced. The tests run in order because each one reads through the pointer checked
// before it.
bool con_seleccion(const struct pntabla_t *pntabla)
{
    if (!i_hay_tabla(pntabla))
        return false;
    VO_ASSERT_NO_NULL(pntabla->seleccion);
    if (pntabla->seleccion == nullptr)
        return false;
    VO_ASSERT_NO_NULL(pntabla->seleccion->posicion_foco);
    return pntabla->seleccion->posicion_foco != nullptr;
}

// The cell that starts at (fila, columna); none is reported.
i_celda_t *celda_existente(const struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    i_celda_t *celda = i_busca_celda(pntabla->celdas, fila, columna);
    i_ASSERT_TEXTO(celda != nullptr, "(celda) != NULL");
    return celda;
}

// Writes the position to the outputs the caller asked for.
void pon_posicion(const i_posicion_t &p, ULONG *fila_ini, ULONG *colu_ini, ULONG *fila_fin, ULONG *colu_fin)
{
    // Null outputs are skipped, so a caller may ask for just one of the four indices.
    for (auto [salida, valor] : {std::pair{fila_ini, p.ind_fila_ini}, std::pair{colu_ini, p.ind_colu_ini},
                                 std::pair{fila_fin, p.ind_fila_fin}, std::pair{colu_fin, p.ind_colu_fin}})
        if (salida != nullptr)
            *salida = valor;
}

// The "no cell" answer: the getters write it first, so that each early return leaves defined
// outputs.
constexpr i_posicion_t NINGUNA{ORV2_INDICE_NINGUNO, ORV2_INDICE_NINGUNO, ORV2_INDICE_NINGUNO, ORV2_INDICE_NINGUNO};

// Looks a row up without creating it. A missing one is reported and still returned as null, which
// callers must handle.
const i_fila_t *fila_existente(const struct pntabla_t *pntabla, ULONG fila)
{
    const i_fila_t *registro = i_fila_existente(pntabla->filas, fila);
    i_ASSERT_TEXTO(registro != nullptr, "(fila) != NULL");
    return registro;
}

// The scroll panel, once shown; reported otherwise.
struct Panel_t *panel_scroll(const struct pntabla_t *pntabla)
{
    // The null test comes first, so panel_esta_creado is asked only about a panel that exists.
    bool creado = pntabla->panel_scroll != nullptr && panel_esta_creado(pntabla->panel_scroll) == CIERTO;
    i_ASSERT_TEXTO(creado, "panel_esta_creado(pntabla->panel_scroll) == CIERTO");
    return creado ? pntabla->panel_scroll : nullptr;
}

}  // namespace

namespace pntabla {

// Gives the full span of the cell found, or a one-cell position when there is none. With a cell at
// row 2 over columns 1 to 3, asking for (2, 1) gives rows 2 to 2 and columns 1 to 3; without it,
// columns 1 to 1. A focus can thus be recorded where no cell exists.
i_posicion_t i_posicion_de(const struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    if (const i_celda_t *celda = i_busca_celda(pntabla->celdas, fila, columna))
        return *celda->posicion;
    return {fila, columna, fila, columna};
}

// Decides whether i_cambia_foco may give the keyboard focus to the grid and to the datum's
// component. FALSO holds back just that: the selection and the layer still change.
VOBOOL i_dato_recibe_foco_tabla(const i_dato_t *dato)
{
    if (dato->tipo_dato > i_BOTON_EXPORTAR) {
        VO_DEFAULT_ERROR();
        return FALSO;
    }
    // Only a panel that already has its component needs a look inside; other data take the focus
    // directly.
    if (dato->tipo_dato != i_PANEL || dato->comp == nullptr)
        return CIERTO;
    // The answer for a panel depends on the tab stop found among its children: the kinds listed
    // below refuse the focus, while any other kind, or no stop at all, accepts it.
    struct Componente_t *parada = comp_siguienteParadaTabHijos(dato->comp);
    if (parada == nullptr)
        return CIERTO;
    switch (comp_getTipoComponente(parada)) {
    case COMP_TIPO_CAJASEL:
    case COMP_TIPO_LISTA:
    case COMP_TIPO_EDIT_MULTILINEA:
    case COMP_TIPO_RTF:
    case COMP_TIPO_TEXTO_RICO:
        return FALSO;
    default:
        return CIERTO;
    }
}

// Moves or drops the focus of one table. A null posicion means dropping it, whatever
// hay_foco_nuevo says, and the old position stays recorded. The selection state and the host's
// click callback are handled even when dar_foco is not CIERTO; dar_foco governs the keyboard focus
// and the new cell's layer, and capa whether that cell opens for editing.
void i_cambia_foco(struct pntabla_t *pntabla, VOBOOL hay_foco_nuevo, const i_posicion_t *posicion, VOBOOL shift,
                   VOBOOL control, VOBOOL dar_foco, VOBOOL capa)
{
    if (!con_seleccion(pntabla))
        return;
    // Covers the whole function, host callback included, and is undone at each return.
    CambiandoFoco cambiando(pntabla);
    i_seleccion_t *s = pntabla->seleccion;
    // Taken before anything changes, because the state update below compares the old focus with
    // the new one.
    const i_foco_t anterior = foco_actual(s);
    i_foco_t nuevo{hay_foco_nuevo, posicion != nullptr ? *posicion : anterior.posicion};
    if (posicion == nullptr)
        nuevo.hay_foco = FALSO;
    i_cambio_estado_t cambio;
    // Shift or control extends the selection only from an existing focus to a new one. A shift
    // click in a table without focus therefore counts as a plain move.
    cambio.extiende = s->atributo_seleccion_multiple == CIERTO && (shift == CIERTO || control == CIERTO) &&
                      anterior.hay_foco == CIERTO && nuevo.hay_foco == CIERTO;
    cambio.shift = shift;
    cambio.control = control;
    // The old cell must be found now: i_celda_foco works from the selection, which will soon hold
    // the new position. Layer 1 is the one that counts as editing.
    i_celda_t *celda_vieja = i_celda_foco(pntabla->celdas, s);
    bool editaba = celda_vieja != nullptr && celda_vieja->comp_texto_dcapa != nullptr && celda_vieja->comp != nullptr &&
                   dispcapa_getCapa(celda_vieja->comp) == 1;
    // The flags change first, then the recorded position, then the colours of just the cells whose
    // state changed, so the recolouring runs with the new focus in place.
    std::vector<i_celda_t *> cambiadas = i_actualiza_estado_seleccion(pntabla, anterior, nuevo, cambio, nullptr);
    i_set_posicion_foco(s, nuevo.hay_foco, &nuevo.posicion);
    i_recolorea_celdas(pntabla, cambiadas);
    i_depura_celdas_marcadas(s);
    if (editaba) {
        // Pending input is accepted before the layer is switched and before the click callback
        // runs, so the host does not see the value from before the edit. This needs both a click
        // callback and the accept attribute.
        if (s->callback_click_fila_selec != nullptr && pntabla->atributo_aceptar_datos_al_producirse_cambios == CIERTO)
            comp_aceptaDatosComponenteSinValidar(panel_getComp(celda_vieja->comp));
        i_muestra_capa_celda(celda_vieja, FALSO);
    }
    // The host may regenerate the table or move the focus here: nothing found before is used after.
    if (s->callback_click_fila_selec != nullptr)
        callback_nousar_lanza_void(s->callback_click_fila_selec);
    if (dar_foco != CIERTO)
        return;
    // Read again through pntabla->seleccion instead of s, since the callback may have changed the
    // selection as well. If the new position has no cell, the change ends here.
    i_celda_t *celda = i_celda_foco(pntabla->celdas, pntabla->seleccion);
    if (celda == nullptr || celda->comp == nullptr || celda->dato == nullptr)
        return;
    // The grid takes the keyboard first and the datum's component after the layer change, so the
    // keyboard stays in the grid when that component is absent or hidden.
    VOBOOL recibe = i_dato_recibe_foco_tabla(celda->dato);
    if (recibe == CIERTO && pntabla->panel_grid != nullptr)
        comp_setFoco(panel_getComp(pntabla->panel_grid));
    // Without capa the cell goes back to its non-editing layer. With it, editing opens only if the
    // table allows it and the datum is visible; otherwise the layer is left as it was.
    if (capa != CIERTO)
        i_muestra_capa_celda(celda, FALSO);
    else if (pntabla->con_edicion_habilitada == CIERTO && i_valor_visibilidad_dato(celda) == CIERTO)
        i_muestra_capa_celda(celda, CIERTO);
    // Visibility is asked after the layer switch, so the answer matches the layer now shown.
    if (recibe == CIERTO)
        if (struct Componente_t *comp = i_comp_dato(celda->dato, CIERTO); comp != nullptr && comp_esVisible(comp) == CIERTO)
            comp_setFoco(comp);
}

// Keeps one focus among the tables of a multi-table: the others drop theirs before this one takes
// it. A null multitabla means the table stands alone.
void i_cambia_celda_seleccionada(i_multitabla_t *multitabla, struct pntabla_t *pntabla, const i_posicion_t *posicion,
                                 VOBOOL shift, VOBOOL control, VOBOOL dar_foco, VOBOOL capa)
{
    if (multitabla != nullptr) {
        ULONG num = arr_NumElemsPunteroConTipo(multitabla->pntablas, struct pntabla_t);
        for (ULONG i = 0; i < num; ++i) {
            struct pntabla_t *otra = arr_GetPunteroConTipo(multitabla->pntablas, i, struct pntabla_t);
            // Tables without focus are skipped, as i_cambia_foco would run their click callback
            // even with nothing to drop.
            if (otra != nullptr && otra != pntabla && otra->seleccion != nullptr && otra->seleccion->hay_foco == CIERTO)
                i_cambia_foco(otra, FALSO, nullptr, FALSO, FALSO, FALSO, FALSO);
        }
    }
    i_cambia_foco(pntabla, CIERTO, posicion, shift, control, dar_foco, capa);
}

}  // namespace pntabla

extern "C" {

// Selects from code, without taking the keyboard or opening an edit. On a table already shown, the
// click callback still runs as for a user's move; when the focus is only recorded, it does not.
void pntabla_set_celda_seleccionada(struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    if (!con_seleccion(pntabla))
        return;
    i_seleccion_t *s = pntabla->seleccion;
    i_crea_seleccion_simple_si_no_hay(s);
    const i_posicion_t posicion = i_posicion_de(pntabla, fila, columna);
    // Before the grid was shown (or while it is rebuilt) the focus is only recorded: the first
    // showing shows it.
    if (pntabla->ha_tenido_foco == CIERTO && pntabla->se_esta_regenerando != CIERTO)
        i_cambia_celda_seleccionada(pntabla->multitabla, pntabla, &posicion, FALSO, FALSO, FALSO, FALSO);
    else
        i_set_posicion_foco(s, CIERTO, &posicion);
}

// Uses column 0, so the focus covers the cell that starts there, or the bare position if none
// does.
void pntabla_set_fila_seleccionada(struct pntabla_t *pntabla, ULONG fila)
{
    pntabla_set_celda_seleccionada(pntabla, fila, 0);
}

// For a cell that spans several rows this is the first one. The position alone is enough; no cell
// has to exist there.
ULONG pntabla_get_fila_seleccionada(const struct pntabla_t *pntabla)
{
    if (!con_seleccion(pntabla) || pntabla->seleccion->hay_foco != CIERTO)
        return ORV2_INDICE_NINGUNO;
    return pntabla->seleccion->posicion_foco->ind_fila_ini;
}

// The output is written on failure too, with ORV2_INDICE_NINGUNO, and may be null.
VOBOOL pntabla_existe_fila_seleccionada(const struct pntabla_t *pntabla, ULONG *fila)
{
    bool hay = con_seleccion(pntabla) && pntabla->seleccion->hay_foco == CIERTO;
    if (fila != nullptr)
        *fila = hay ? pntabla->seleccion->posicion_foco->ind_fila_ini : ORV2_INDICE_NINGUNO;
    return hay ? CIERTO : FALSO;
}

// Stricter than pntabla_existe_fila_seleccionada: a cell must be found at the focus, not just a
// recorded position.
VOBOOL pntabla_existe_celda_seleccionada(const struct pntabla_t *pntabla)
{
    if (!con_seleccion(pntabla))
        return FALSO;
    return i_celda_foco(pntabla->celdas, pntabla->seleccion) != nullptr ? CIERTO : FALSO;
}

void pntabla_get_posicion_celda_seleccionada(const struct pntabla_t *pntabla, ULONG *fila_ini, ULONG *colu_ini,
                                             ULONG *fila_fin, ULONG *colu_fin)
{
    pon_posicion(NINGUNA, fila_ini, colu_ini, fila_fin, colu_fin);
    if (!con_seleccion(pntabla))
        return;
    const i_celda_t *celda = i_celda_foco(pntabla->celdas, pntabla->seleccion);
    if (celda == nullptr)
        return;
    // The span comes from the cell itself, not from the recorded focus position.
    pon_posicion(*celda->posicion, fila_ini, colu_ini, fila_fin, colu_fin);
}

VOBOOL pntabla_es_celda_con_seleccion_multiple(const struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    if (!con_seleccion(pntabla))
        return FALSO;
    const i_celda_t *celda = celda_existente(pntabla, fila, columna);
    return celda != nullptr ? celda->marcada : FALSO;
}

// The flag, the list of marked cells and the colour must change together: the multiple copy walks
// the list and then tests the flag. The focus does not move and the click callback is not run.
void pntabla_marca_celda_con_seleccion_multiple(struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    if (!con_seleccion(pntabla))
        return;
    i_celda_t *celda = celda_existente(pntabla, fila, columna);
    if (celda == nullptr)
        return;
    i_seleccion_t *s = pntabla->seleccion;
    celda->marcada = CIERTO;
    i_anade_a_celdas_marcadas(s, celda);
    i_aplica_color_seleccion(celda, s->color_seleccion_1, s->color_seleccion_2, s->color_seleccion_3);
}

// Gives the smallest rectangle around the marked cells, which may also enclose unmarked ones:
// marks at (2, 1) and (5, 3) give rows 2 to 5 and columns 1 to 3. An empty selection, or a table
// without multiple selection, is reported and leaves the outputs at "none".
void pntabla_get_posicion_seleccion_multiple(const struct pntabla_t *pntabla, ULONG *fila_ini, ULONG *colu_ini,
                                             ULONG *fila_fin, ULONG *colu_fin)
{
    pon_posicion(NINGUNA, fila_ini, colu_ini, fila_fin, colu_fin);
    if (!con_seleccion(pntabla))
        return;
    const i_seleccion_t *s = pntabla->seleccion;
    i_ASSERT_TEXTO(s->atributo_seleccion_multiple == CIERTO, "pntabla->seleccion->atributo_seleccion_multiple == CIERTO");
    ULONG num = apunorde_num_elems(s->celdas_marcadas);
    VO_ASSERT(num > 0);
    if (s->atributo_seleccion_multiple != CIERTO || num == 0)
        return;
    // The starts begin at the highest index and the ends at 0, so the first cell replaces all
    // four.
    i_posicion_t caja{ORV2_INDICE_NINGUNO, ORV2_INDICE_NINGUNO, 0, 0};
    for (ULONG i = 0; i < num; ++i) {
        const i_posicion_t &p = *static_cast<const i_celda_t *>(apunorde_nousar_get(s->celdas_marcadas, i))->posicion;
        caja.ind_fila_ini = std::min(caja.ind_fila_ini, p.ind_fila_ini);
        caja.ind_colu_ini = std::min(caja.ind_colu_ini, p.ind_colu_ini);
        caja.ind_fila_fin = std::max(caja.ind_fila_fin, p.ind_fila_fin);
        caja.ind_colu_fin = std::max(caja.ind_colu_fin, p.ind_colu_fin);
    }
    pon_posicion(caja, fila_ini, colu_ini, fila_fin, colu_fin);
}

void pntabla_quita_foco(struct pntabla_t *pntabla)
{
    if (con_seleccion(pntabla))
        i_quita_foco(pntabla);
}

// Moves just the keyboard focus to the grid; the selected cell and its layer are not touched.
void pntabla_set_foco(struct pntabla_t *pntabla)
{
    if (!i_hay_tabla(pntabla))
        return;
    i_ASSERT_TEXTO(pntabla->panel_grid != nullptr, "(pntabla->panel_grid) != NULL");
    if (pntabla->panel_grid != nullptr)
        comp_setFoco(panel_getComp(pntabla->panel_grid));
}

// Reads into locals so that either output may be null; both give 0 when there is no table or its
// scroll panel is not shown yet.
void pntabla_get_posicion_scroll(const struct pntabla_t *pntabla, ULONG *x, ULONG *y)
{
    ULONG sx = 0;
    ULONG sy = 0;
    if (i_hay_tabla(pntabla))
        if (struct Panel_t *scroll = panel_scroll(pntabla))
            panel_guardaScroll(scroll, &sx, &sy);
    if (x != nullptr)
        *x = sx;
    if (y != nullptr)
        *y = sy;
}

// Before the panel is shown the request is reported and dropped. It is not remembered for later,
// unlike the focus in pntabla_set_celda_seleccionada.
void pntabla_set_posicion_scroll(struct pntabla_t *pntabla, ULONG x, ULONG y)
{
    if (i_hay_tabla(pntabla))
        if (struct Panel_t *scroll = panel_scroll(pntabla))
            panel_reponScroll(scroll, x, y);
}

struct Dialogo_t *pntabla_get_dlg_padre(const struct pntabla_t *pntabla)
{
    if (!i_hay_tabla(pntabla))
        return nullptr;
    i_ASSERT_TEXTO(pntabla->panel_dinamico_tabla != nullptr, "(pntabla->panel_dinamico_tabla) != NULL");
    return pntabla->panel_dinamico_tabla != nullptr ? panel_getDialogoPadre(pntabla->panel_dinamico_tabla) : nullptr;
}

ULONG pntabla_get_num_filas(const struct pntabla_t *pntabla)
{
    return i_hay_tabla(pntabla) ? i_num_filas(pntabla->filas) : 0;
}

// A missing table, a missing row and a row whose index was never set all give ORV2_INDICE_NINGUNO;
// only the missing row is reported here.
ULONG pntabla_get_indice_asociado1_de_fila(const struct pntabla_t *pntabla, ULONG fila)
{
    const i_fila_t *registro = i_hay_tabla(pntabla) ? fila_existente(pntabla, fila) : nullptr;
    return registro != nullptr ? registro->indice_asociado1_fila : ORV2_INDICE_NINGUNO;
}

ULONG pntabla_get_indice_asociado2_de_fila(const struct pntabla_t *pntabla, ULONG fila)
{
    const i_fila_t *registro = i_hay_tabla(pntabla) ? fila_existente(pntabla, fila) : nullptr;
    return registro != nullptr ? registro->indice_asociado2_fila : ORV2_INDICE_NINGUNO;
}

// Searches from row 0 and returns the first match, so if rows 4 to 6 share index 9, asking for 9
// gives 4. Asking for ORV2_INDICE_NINGUNO finds the first recorded row with no index set.
ULONG pntabla_get_ind_fila_con_indice_asociado1(const struct pntabla_t *pntabla, ULONG indice)
{
    if (!i_hay_tabla(pntabla))
        return ORV2_INDICE_NINGUNO;
    ULONG num = i_num_filas(pntabla->filas);
    for (ULONG f = 0; f < num; ++f) {
        // Uses the lookup that does not report, since a row without a record is simply passed over
        // here.
        const i_fila_t *registro = i_fila_existente(pntabla->filas, f);
        if (registro != nullptr && registro->indice_asociado1_fila == indice)
            return f;
    }
    return ORV2_INDICE_NINGUNO;
}

}  // extern "C"
