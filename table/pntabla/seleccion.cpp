// The selection state: the flags of every cell from the focus and the anchor (the focus unit,
// the range of a Shift or Control click and of a drag), the set of cells showing a state, their
// colouring, the focus position and cell, and leaving the focus cell's edit.
#include "interno.h"

#include <plataforma/idcolor.h>

#include <algorithm>

using namespace pntabla;

namespace {

// Cells of these colour codes keep their own background.
bool admite_color_seleccion(ULONG codigo)
{
    return codigo != 3 && codigo != 8 && codigo != 18;
}

// Only the starting row and column are compared, so a block is identified by its first cell: rows
// 2 to 3 and row 2 alone, both starting at column 1, are the same position.
bool misma_posicion(const i_posicion_t &a, const i_posicion_t &b)
{
    return a.ind_fila_ini == b.ind_fila_ini && a.ind_colu_ini == b.ind_colu_ini;
}

// The cell's position is in the focus unit of the focus `f`.
bool en_unidad_foco(ULONG tipo, const i_posicion_t &p, const i_posicion_t &f)
{
    // For kinds 1 and 2 the unit is the focus's rows across the whole table, and overlapping is
    // enough: with the focus on row 4, a block over rows 3 to 5 belongs to it. For kind 3 it is
    // the focus cell alone.
    switch (tipo) {
    case 1:
    case 2:
        return i_filas_solapan(p, f.ind_fila_ini, f.ind_fila_fin);
    case 3:
        return misma_posicion(p, f);
    default:
        return false;
    }
}

// The cell's position is in the range from the anchor `a` to the focus `f`.
bool en_rango(ULONG tipo, const i_posicion_t &p, const i_posicion_t &a, const i_posicion_t &f)
{
    if (tipo == 0 || tipo > 3)
        return false;
    // The minimum and maximum make the range work in both directions: an anchor on row 5 and a
    // focus on row 2 give rows 2 to 5. Kinds 1 and 2 stop there; kind 3 asks the same of the
    // columns.
    if (!i_filas_solapan(p, std::min(a.ind_fila_ini, f.ind_fila_ini), std::max(a.ind_fila_fin, f.ind_fila_fin)))
        return false;
    return tipo != 3 ||
           i_columnas_solapan(p, std::min(a.ind_colu_ini, f.ind_colu_ini), std::max(a.ind_colu_fin, f.ind_colu_fin));
}

// A copy of a cell's five state flags, so that the new state can be worked out aside and compared
// as a whole with the old one. A flag added here must also be added to `banderas` and `guarda`, in
// this order for the first.
struct Banderas {
    VOBOOL seleccionada, es_foco, marcada, en_rectangulo, marca_en_rectangulo;
    bool operator==(const Banderas &) const = default;
};

Banderas banderas(const i_celda_t *c)
{
    return {c->seleccionada, c->es_foco, c->marcada, c->en_rectangulo, c->marca_en_rectangulo};
}

void guarda(i_celda_t *c, const Banderas &b)
{
    c->seleccionada = b.seleccionada;
    c->es_foco = b.es_foco;
    c->marcada = b.marcada;
    c->en_rectangulo = b.en_rectangulo;
    c->marca_en_rectangulo = b.marca_en_rectangulo;
}

VOBOOL vobool(bool valor)
{
    return valor ? CIERTO : FALSO;
}

}  // namespace

namespace pntabla {

void i_aplica_color_seleccion(i_celda_t *celda, ULONG color_seleccion_1, ULONG color_seleccion_2,
                              ULONG color_seleccion_3)
{
    if (celda == nullptr || celda->comp == nullptr || !admite_color_seleccion(celda->color))
        return;
    // This value stands for no overlay, which gives the cell its own background back.
    ULONG superpuesto = ORV2_INDICE_NINGUNO;
    bool marcada = i_marca_efectiva(celda) == CIERTO;
    if (celda->seleccionada == CIERTO) {
        // Selected wins over marked, and a cell that is both gets a transformed selection colour
        // instead of the mark's.
        superpuesto = celda->es_foco == CIERTO ? color_seleccion_2 : color_seleccion_1;
        if (marcada)
            superpuesto = pnpaleta_color_rgbc_tema_transformado(superpuesto, 0.3);
    } else if (marcada) {
        superpuesto = color_seleccion_3;
    }
    // The mix starts from the cell's own `color_fondo_rgb` and not from the colour shown, so
    // applying it repeatedly does not pile up.
    ULONG fondo = superpuesto != ORV2_INDICE_NINGUNO
                      ? idcolor_color_rgb_superpuesto(celda->color_fondo_rgb, superpuesto, 125)
                      : celda->color_fondo_rgb;
    comp_setColorFondo(panel_getComp(celda->comp), fondo);
}

void i_set_posicion_foco(i_seleccion_t *seleccion, VOBOOL hay_foco, const i_posicion_t *posicion)
{
    VO_ASSERT_NO_NULL(seleccion);
    if (seleccion == nullptr)
        return;
    seleccion->hay_foco = hay_foco;
    // The position is copied into the existing record. When the focus is taken away the old
    // position stays there, so readers must look at `hay_foco` first, as i_celda_foco does.
    if (hay_foco == CIERTO && posicion != nullptr && seleccion->posicion_foco != nullptr)
        *seleccion->posicion_foco = *posicion;
}

i_celda_t *i_celda_foco(const apunorde_t *celdas, const i_seleccion_t *seleccion)
{
    if (seleccion == nullptr || seleccion->hay_foco != CIERTO || seleccion->posicion_foco == nullptr)
        return nullptr;
    return i_busca_celda(celdas, seleccion->posicion_foco->ind_fila_ini, seleccion->posicion_foco->ind_colu_ini);
}

void i_quita_foco(struct pntabla_t *pntabla)
{
    if (i_celda_t *celda = i_celda_foco(pntabla->celdas, pntabla->seleccion))
        i_muestra_capa_celda(celda, FALSO);
}

VOBOOL i_marca_efectiva(const i_celda_t *celda)
{
    // While a cell is inside the drag's rectangle its provisional mark hides the stored one:
    // `marcada` CIERTO with `marca_en_rectangulo` FALSO reads as not marked.
    return celda->en_rectangulo == CIERTO ? celda->marca_en_rectangulo : celda->marcada;
}

void i_anade_a_celdas_marcadas(i_seleccion_t *seleccion, i_celda_t *celda)
{
    // The set is searched by position, so a cell that is already in it is not inserted twice.
    if (apunorde_nousar_existe(seleccion->celdas_marcadas, celda->posicion, i_compara_celda_con_posicion, nullptr) !=
        CIERTO)
        apunorde_nousar_inserta_original(seleccion->celdas_marcadas, celda);
}

// One pass over the cells works out the new flags, stores those that differ and returns the cells
// changed. It paints nothing; i_recolorea_celdas does that from such a list.
std::vector<i_celda_t *> i_actualiza_estado_seleccion(struct pntabla_t *pntabla, const i_foco_t &anterior,
                                                      const i_foco_t &actual, const i_cambio_estado_t &cambio,
                                                      i_celda_t **celda_foco)
{
    i_seleccion_t *s = pntabla->seleccion;
    const ULONG tipo = s->tipo_muestra_seleccion;
    if (tipo > 3)
        VO_DEFAULT_ERROR();
    if (cambio.extiende) {
        i_ASSERT_TEXTO(actual.hay_foco == CIERTO, "hay_foco_actual == CIERTO");
        i_ASSERT_TEXTO(anterior.hay_foco == CIERTO, "hay_foco_anterior == CIERTO");
    }
    // The conditions asserted above are tested again, so without both focuses no range is applied
    // and just the focus flags can change.
    const bool extiende = cambio.extiende && actual.hay_foco == CIERTO && anterior.hay_foco == CIERTO;
    const i_posicion_t &f = actual.posicion;
    const i_posicion_t &ancla = anterior.hay_foco == CIERTO ? anterior.posicion : actual.posicion;
    const bool shift = cambio.shift == CIERTO;
    const bool control = cambio.control == CIERTO;
    std::vector<i_celda_t *> cambiadas;
    if (celda_foco != nullptr)
        *celda_foco = nullptr;
    const ULONG num = i_num_celdas(pntabla->celdas);
    for (ULONG i = 0; i < num; ++i) {
        i_celda_t *c = i_celda(pntabla->celdas, i);
        if (c == nullptr || c->posicion == nullptr)
            continue;
        const i_posicion_t &p = *c->posicion;
        // Looked up before the colour 3 cells are skipped, so such a cell can be returned as the
        // focus cell although its flags are left alone.
        if (celda_foco != nullptr && *celda_foco == nullptr && actual.hay_foco == CIERTO && misma_posicion(p, f))
            *celda_foco = c;
        if (c->color == 3)
            continue;
        const Banderas antes = banderas(c);
        Banderas b = antes;
        if (cambio.actualiza_foco) {
            if (actual.hay_foco != CIERTO) {
                b.seleccionada = FALSO;
                b.es_foco = FALSO;
            } else {
                bool en_unidad = en_unidad_foco(tipo, p, f);
                b.seleccionada = vobool(en_unidad);
                b.es_foco = vobool(en_unidad && misma_posicion(p, f));
            }
        }
        if (extiende) {
            const bool dentro = en_rango(tipo, p, ancla, f);
            if (cambio.arrastre) {
                // A plain drag drops the stored marks of cells outside the rectangle too; with
                // Shift or Control they are kept.
                if (!shift && !control)
                    b.marcada = FALSO;
                if (dentro && (shift || !control)) {
                    // Set on entering the rectangle only, so later steps of the drag find the cell
                    // already in it and change nothing.
                    if (b.en_rectangulo == FALSO) {
                        b.en_rectangulo = CIERTO;
                        b.marca_en_rectangulo = CIERTO;
                    }
                } else if (dentro) {
                    b.en_rectangulo = CIERTO;
                    // Control shows the opposite of the stored mark. As `marcada` itself is not
                    // touched, each step of the drag gives the same result, and a cell that leaves
                    // the rectangle shows its stored mark again.
                    b.marca_en_rectangulo = vobool(b.marcada != CIERTO);
                } else if (b.en_rectangulo == CIERTO) {
                    b.en_rectangulo = FALSO;
                    b.marca_en_rectangulo = FALSO;
                }
            } else if (shift) {
                // Shift adds marks and does not take them away.
                if (dentro && b.marcada != CIERTO)
                    b.marcada = CIERTO;
            } else if (control && en_unidad_foco(tipo, p, f)) {
                // Each cell of the unit flips on its own: in a row with one cell marked and two
                // not, the click leaves the one unmarked and the two marked.
                b.marcada = vobool(b.marcada != CIERTO);
            }
        }
        if (b == antes)
            continue;
        guarda(c, b);
        // A cell whose flags have just gone off enters the set as well; i_depura_celdas_marcadas
        // takes out those with no state left.
        i_anade_a_celdas_marcadas(s, c);
        cambiadas.push_back(c);
    }
    return cambiadas;
}

void i_depura_celdas_marcadas(i_seleccion_t *seleccion)
{
    apunorde_t *set = seleccion->celdas_marcadas;
    // Goes from the last to the first so that a removal does not move the elements still to be
    // visited. With 3 elements it visits 2, 1 and 0; with none the body does not run.
    for (ULONG i = apunorde_num_elems(set); i-- > 0;) {
        const auto *c = static_cast<const i_celda_t *>(apunorde_nousar_get(set, i));
        bool en_arrastre = c->en_rectangulo == CIERTO && c->marca_en_rectangulo == CIERTO;
        if (c->seleccionada != CIERTO && c->marcada != CIERTO && !en_arrastre)
            apunorde_borra(set, i);
    }
}

void i_recolorea_celdas(struct pntabla_t *pntabla, const std::vector<i_celda_t *> &celdas)
{
    const i_seleccion_t *s = pntabla->seleccion;
    for (i_celda_t *c : celdas) {
        i_aplica_color_seleccion(c, s->color_seleccion_1, s->color_seleccion_2, s->color_seleccion_3);
        // The focus cell is recoloured like the others, but its layer is left as it is.
        if (c->es_foco != CIERTO)
            i_muestra_capa_celda(c, FALSO);
    }
}

void i_borra_marcas(struct pntabla_t *pntabla)
{
    i_seleccion_t *s = pntabla->seleccion;
    // With this attribute set, the marks stay.
    if (s->atributo_seleccion_multiple != CIERTO)
        return;
    std::vector<i_celda_t *> cambiadas;
    for (ULONG i = 0; i < apunorde_num_elems(s->celdas_marcadas); ++i) {
        auto *c = static_cast<i_celda_t *>(apunorde_nousar_get(s->celdas_marcadas, i));
        if (i_marca_efectiva(c) != CIERTO)
            continue;
        // All three go together: with `marcada` alone cleared, a cell inside a drag would still
        // count as marked through its provisional mark.
        c->marcada = FALSO;
        c->en_rectangulo = FALSO;
        c->marca_en_rectangulo = FALSO;
        cambiadas.push_back(c);
    }
    i_recolorea_celdas(pntabla, cambiadas);
    // Done after the loop, which walks the same set by index and would skip elements if they were
    // removed on the way.
    i_depura_celdas_marcadas(s);
}

}  // namespace pntabla
