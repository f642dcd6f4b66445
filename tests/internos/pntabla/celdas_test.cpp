// The cell set, rows on demand and the append core.
#include "tabla_prueba.h"

#include <gtest/gtest.h>

namespace {

using Celdas = orv2_pruebas::TablaPrueba;
using Esquinas = std::vector<std::pair<ULONG, ULONG>>;

// Appends a cell with default data through the core. The core takes the data over by address and
// nulls the pointer whether it accepts the block or refuses it, so this helper serves both
// outcomes.
i_celda_t *anade(struct pntabla_t *t, i_bloque_t bloque, i_tipo_dato_t tipo = i_VACIO)
{
    i_dato_t *dato = i_crea_dato_por_defecto(tipo);
    i_celda_t *celda = i_append_celda_tabla(t, bloque, &dato);
    EXPECT_EQ(dato, nullptr);
    return celda;
}

TEST_F(Celdas, ACellMakesItsRowsAndBecomesTheLastCell)
{
    i_celda_t *c = anade(t, i_una_celda(5, 2));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(ultima(), c);
    // Row 5 needs rows 0 to 5, so six are created, each with the same defaults.
    EXPECT_EQ(num_filas(), 6u);
    for (ULONG f = 0; f < 6; ++f) {
        SCOPED_TRACE("row " + std::to_string(f));
        const i_fila_t *r = fila(f);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->color, 1u);
        EXPECT_EQ(r->tipo_linea_inferior, 1u);
        EXPECT_EQ(r->con_entrada, 0);
        EXPECT_EQ(r->indice_asociado1_fila, ORV2_INDICE_NINGUNO);
        EXPECT_EQ(r->indice_asociado2_fila, ORV2_INDICE_NINGUNO);
        EXPECT_EQ(r->item_dato1, nullptr);
        EXPECT_EQ(r->item_dato2, nullptr);
    }
    // The cell's defaults.
    EXPECT_EQ(c->color, 0u);
    // These are the values the core leaves when no appender has set anything further.
    EXPECT_EQ(c->con_receptores_raton, 1);
    EXPECT_EQ(c->celdas_asociadas, nullptr);
    EXPECT_EQ(c->celda_principal_asociada, nullptr);
    EXPECT_EQ(c->tipo_visibilidad, 6u);
    EXPECT_EQ(c->comp, nullptr);
    EXPECT_EQ(c->color_fondo_rgb, ORV2_INDICE_NINGUNO);
    EXPECT_EQ(c->pagina, ORV2_INDICE_NINGUNO);
    EXPECT_EQ(c->marcada, 0);
    // The data's defaults.
    const i_dato_t *d = c->dato;
    EXPECT_EQ(d->multiplo, 1u);
    EXPECT_EQ(d->conversion, 145u);
    EXPECT_EQ(d->estado, 4u);
    EXPECT_EQ(d->editable, 0);
    EXPECT_EQ(d->con_alineacion, 0);
}

// Only the upper left corner identifies a block. The other positions it covers are reported as
// having no cell.
TEST_F(Celdas, LookupFindsABlockByItsCornerOnly)
{
    i_celda_t *bloque = anade(t, {3, 4, 4, 6});
    EXPECT_EQ(celda(3, 4), bloque);
    EXPECT_EQ(celda(4, 5), nullptr);
    EXPECT_EQ(celda(3, 5), nullptr);
    // Starts at a value that is neither a valid result here nor the "none" index, to show that a
    // failed search overwrites it too.
    ULONG ind = 7;
    EXPECT_EQ(i_existe_celda(t->celdas, 4, 6, &ind), 0);
    EXPECT_EQ(ind, ORV2_INDICE_NINGUNO);
    EXPECT_EQ(i_existe_celda(t->celdas, 3, 4, &ind), 1);
    EXPECT_EQ(ind, 0u);
}

// The order depends on row and then column, not on the order of insertion. Two cells may share a
// corner, and the later one is placed behind the earlier.
TEST_F(Celdas, TheSetVisitsRowByRowLeftToRightAndAnEqualCornerGoesAfter)
{
    i_celda_t *primera = anade(t, i_una_celda(1, 0));
    anade(t, i_una_celda(0, 3));
    anade(t, i_una_celda(0, 1));
    i_celda_t *repetida = anade(t, i_una_celda(1, 0));
    EXPECT_EQ(esquinas(), (Esquinas{{0, 1}, {0, 3}, {1, 0}, {1, 0}}));
    // With two cells at (1, 0) the lookup gives the first one appended, while the last cell is the
    // second.
    EXPECT_EQ(celda(1, 0), primera);
    EXPECT_EQ(ultima(), repetida);
}

// Text kinds, combos and panels get alignment 3 and the rest 2, except a labelled check with look
// 0, which gets 0. The same label with look 3 gets 2 again.
TEST_F(Celdas, DefaultAlignmentsFollowTheKind)
{
    struct Caso {
        i_tipo_dato_t tipo;
        ULONG aspecto;
        const char16_t *etiqueta;
        ULONG alineacion, alineacion_dcapa;
    };
    const Caso casos[] = {
        {i_VACIO, 0, nullptr, 2, 2},    {i_IMAGEN, 0, nullptr, 2, 2},   {i_ETIQUETA, 0, nullptr, 2, 2},
        {i_TEXTO, 0, nullptr, 3, 0},    {i_TEXTO_CALLBACK, 0, nullptr, 3, 0},
        {i_TEXTO_U, 0, nullptr, 3, 0},  {i_TEXTO_U_CALLBACK, 0, nullptr, 3, 0},
        {i_ULONG, 0, nullptr, 2, 2},    {i_DOUBLE, 0, nullptr, 2, 2},
        {i_VOBOOL, 0, u"Con etiqueta", 0, 2}, {i_VOBOOL, 0, nullptr, 2, 2}, {i_VOBOOL, 0, u"", 2, 2},
        {i_VOBOOL, 3, u"Con etiqueta", 2, 2}, {i_CUMPLE, 0, nullptr, 2, 2},
        {i_CAJASEL, 0, nullptr, 3, 2},  {i_PANEL, 0, nullptr, 3, 2},    {i_BOTON, 0, nullptr, 2, 2},
        {i_BOTON_EDITAR, 0, nullptr, 2, 2}, {i_BOTON_BORRAR, 0, nullptr, 2, 2},
        {i_BOTON_COPIAR, 0, nullptr, 2, 2}, {i_BOTON_EXPORTAR, 0, nullptr, 2, 2},
    };
    ULONG fila = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE("kind " + std::to_string(c.tipo) + ", look " + std::to_string(c.aspecto));
        i_dato_t *dato = i_crea_dato_por_defecto(c.tipo);
        // Look and label are set after the data is created, so the alignment has to be worked out
        // during the append for these cases to pass.
        dato->entidad_vobool.aspecto = c.aspecto;
        if (c.etiqueta != nullptr)
            dato->entidad_vobool.etiqueta = widestr_nousar_copia(c.etiqueta, "prueba", __LINE__);
        i_celda_t *celda = i_append_celda_tabla(t, i_una_celda(fila++, 0), &dato);
        ASSERT_NE(celda, nullptr);
        EXPECT_EQ(celda->dato->alineacion, c.alineacion);
        EXPECT_EQ(celda->dato->alineacion_dcapa, c.alineacion_dcapa);
    }
}

// Text and number cells mark their rows only when editable. Combos and panels do so even with
// editable 0, and labels, images, checks and buttons do not even with 1.
TEST_F(Celdas, RowsTakeInputFromEditableDataOnly)
{
    struct Caso {
        i_tipo_dato_t tipo;
        VOBOOL editable;
        VOBOOL con_entrada;
    };
    const Caso casos[] = {
        {i_TEXTO_U, 1, 1}, {i_TEXTO_U, 0, 0}, {i_ULONG, 1, 1},   {i_DOUBLE, 1, 1}, {i_ETIQUETA, 1, 0},
        {i_IMAGEN, 1, 0},  {i_VOBOOL, 1, 0},  {i_CAJASEL, 0, 1}, {i_PANEL, 0, 1},  {i_BOTON, 1, 0},
    };
    ULONG f = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE("kind " + std::to_string(c.tipo) + " editable " + std::to_string(c.editable));
        i_dato_t *dato = i_crea_dato_por_defecto(c.tipo);
        dato->editable = c.editable;
        // A block of two rows marks both.
        ASSERT_NE(i_append_celda_tabla(t, {f, 0, f + 1, 0}, &dato), nullptr);
        EXPECT_EQ(fila(f)->con_entrada, c.con_entrada);
        EXPECT_EQ(fila(f + 1)->con_entrada, c.con_entrada);
        // Each case takes two rows of its own, so a flag set by one case cannot show up in the
        // next.
        f += 2;
    }
}

TEST_F(Celdas, TheLimitsRefuseTheCellAndLeaveNoLastCell)
{
    // The furthest corner allowed: row 99999 and column 9999 are inside the limits, and 100000
    // rows now exist.
    ASSERT_NE(anade(t, i_una_celda(99999, 9999)), nullptr);
    EXPECT_EQ(num_filas(), 100000u);
    struct Caso {
        i_bloque_t bloque;
        std::vector<std::string> informes;
    };
    const Caso casos[] = {
        {i_una_celda(100000, 0), {"ind_fila_ini < 100000", "ind_fila_fin < 100000"}},
        {i_una_celda(0, 10000), {"ind_colu_ini < 10000", "ind_colu_fin < 10000"}},
        {{0, 0, 100000, 0}, {"ind_fila_fin < 100000"}},
        {{5, 0, 4, 0}, {"ind_fila_ini <= ind_fila_fin"}},
        {{0, 5, 0, 4}, {"ind_colu_ini <= ind_colu_fin"}},
        {i_una_celda(0xFFFFFFFFu, 0xFFFFFFFFu),
         {"ind_fila_ini < 100000", "ind_colu_ini < 10000", "ind_fila_fin < 100000", "ind_colu_fin < 10000"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE("block " + std::to_string(c.bloque.fila_ini) + "," + std::to_string(c.bloque.colu_ini));
        // Gives the table a last cell, so that finding none afterwards is the effect of the
        // refusal.
        ASSERT_NE(anade(t, i_una_celda(1, 1)), nullptr);
        i_dato_t *dato = i_crea_dato_por_defecto(i_TEXTO_U_CALLBACK);
        // The data owns a callback, so the count of live callbacks below shows whether the refused
        // data was really destroyed.
        dato->callback_get_texto_u = orv2_pruebas::callback_vacio();
        EXPECT_EQ(i_append_celda_tabla(t, c.bloque, &dato), nullptr);
        EXPECT_EQ(dato, nullptr);
        // All the limits are checked and reported in order, without stopping at the first. A
        // single cell at row 100000 breaks the limit as both first and last row, hence two
        // reports.
        EXPECT_EQ(toma_informes(), c.informes);
        EXPECT_EQ(ultima(), nullptr);
        EXPECT_EQ(num_filas(), 100000u);
        EXPECT_EQ(callbacks_nuevos_vivos(), 0);
    }
    // The corner cell plus one valid cell at (1, 1) for each of the six refused blocks.
    EXPECT_EQ(num_celdas(), 1u + 6u);
}

TEST_F(Celdas, RowsOnDemandStopAtTheLimit)
{
    // Adding one to this index wraps to 0 in 32 bits, so the limit must be checked on the index
    // itself before any row count is derived from it.
    EXPECT_EQ(i_get_fila(t->filas, 0xFFFFFFFFu), nullptr);
    EXPECT_EQ(i_get_fila(t->filas, 100000), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>(2, "fila < 100000"));
    EXPECT_EQ(num_filas(), 0u);
    i_fila_t *f3 = i_get_fila(t->filas, 3);
    EXPECT_EQ(num_filas(), 4u);
    // Asking again returns the same row and makes no new one.
    EXPECT_EQ(i_get_fila(t->filas, 3), f3);
    // Row 1 was already made on the way to row 3, so the count stays at 4.
    EXPECT_EQ(i_get_fila(t->filas, 1), fila(1));
    EXPECT_EQ(num_filas(), 4u);
}

}  // namespace
