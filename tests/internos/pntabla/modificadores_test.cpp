// The modifiers of the last cell.
#include "tabla_prueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using orv2_pruebas::callback_vacio;
using orv2_pruebas::callback_vobool;
using Modificadores = orv2_pruebas::TablaPrueba;

// The two alignments live in separate fields. Setting the text layer's to 7 leaves con_alineacion
// at 0 and alineacion at the 3 the append gave it; setting the data's to 9 raises con_alineacion
// and leaves alineacion_dcapa at 0.
TEST_F(Modificadores, AlignmentOfTheDataOrOfTheTextLayer)
{
    pntabla_append_dato_texto_u(t, 0, 0, nullptr, 10, CIERTO);
    pntabla_modificador_set_alineacion_dcapa(t, 7);
    EXPECT_EQ(dato_ultimo()->con_alineacion, 0);
    EXPECT_EQ(dato_ultimo()->alineacion, 3u);
    EXPECT_EQ(dato_ultimo()->alineacion_dcapa, 7u);
    pntabla_append_dato_texto_u(t, 1, 0, nullptr, 10, CIERTO);
    pntabla_modificador_set_alineacion_dato(t, 9);
    EXPECT_EQ(dato_ultimo()->con_alineacion, 1);
    EXPECT_EQ(dato_ultimo()->alineacion, 9u);
    EXPECT_EQ(dato_ultimo()->alineacion_dcapa, 0u);
}

TEST_F(Modificadores, EachSlotSetTwiceIsReportedAndTheOldOneDestroyed)
{
    // Ties a setter to the field it fills. nombre is also the end of the expected report, so it
    // has to spell the field exactly as the report does.
    struct Hueco {
        const char *nombre;
        void (*modificador)(struct pntabla_t *, Callback **);
        Callback *i_dato_t::*campo;
    };
    const Hueco huecos[] = {
        {"callback_aceptado_dato", pntabla_modificador_set_callback_aceptado_dato, &i_dato_t::callback_aceptado_dato},
        {"callback_cambiado_dato", pntabla_modificador_set_callback_cambiado_dato, &i_dato_t::callback_cambiado_dato},
        {"callback_texto_dato_dcapa", pntabla_modificador_set_callback_texto_dato_dcapa,
         &i_dato_t::callback_texto_dato_dcapa},
        {"callback_visibilidad_dato", pntabla_modificador_set_callback_visibilidad_dato,
         &i_dato_t::callback_visibilidad_dato},
    };
    ULONG fila = 0;
    for (const Hueco &h : huecos) {
        SCOPED_TRACE(h.nombre);
        pntabla_append_dato_vacio(t, fila++, 0);
        // Counted after the append and before the two callbacks are made: vivos + 2 are alive
        // until the second call, and vivos + 1 after it, when the first has been destroyed.
        long vivos = callbacks_nuevos_vivos();
        Callback *primero = callback_vacio();
        Callback *segundo = callback_vacio();
        // The setter takes the callback over and nulls the caller's pointer, so the address has to
        // be kept apart to compare it with the slot later.
        Callback *esperado = segundo;
        h.modificador(t, &primero);
        EXPECT_EQ(primero, nullptr);
        // Reading the reports also empties the list, so the next exact comparison sees just what
        // the second call adds.
        EXPECT_TRUE(toma_informes().empty());
        h.modificador(t, &segundo);
        EXPECT_EQ(segundo, nullptr);
        EXPECT_EQ(toma_informes(),
                  std::vector<std::string>{std::string("pntabla->celda_ultima_metida->dato->") + h.nombre + " == NULL"});
        EXPECT_EQ(dato_ultimo()->*h.campo, esperado);
        EXPECT_EQ(callbacks_nuevos_vivos(), vivos + 1);
        // A null address sets none: the slot is emptied.
        h.modificador(t, nullptr);
        // Drops whatever this call reported, without judging it; left in the list, it would break
        // the empty check of the next slot's first set.
        toma_informes();
        EXPECT_EQ(dato_ultimo()->*h.campo, nullptr);
        EXPECT_EQ(callbacks_nuevos_vivos(), vivos);
    }
}

TEST_F(Modificadores, FontAndTooltipSetTwiceAreReportedAndReplaced)
{
    pntabla_append_dato_vacio(t, 0, 0);
    pntabla_modificador_set_tipo_letra_en_dcapa(t, 3);
    pntabla_modificador_set_tipo_letra_en_dcapa(t, 4);
    EXPECT_EQ(toma_informes(),
              std::vector<std::string>{"pntabla->celda_ultima_metida->dato->con_tipo_letra_en_dcapa == FALSO"});
    EXPECT_EQ(dato_ultimo()->con_tipo_letra_en_dcapa, 1);
    EXPECT_EQ(dato_ultimo()->tipo_letra_en_dcapa, 4u);
    pntabla_modificador_set_tooltip(t, vostring_crea(u"Uno"));
    pntabla_modificador_set_tooltip(t, vostring_crea(u"Dos"));
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pntabla->celda_ultima_metida->dato->texto_tooltip == NULL"});
    EXPECT_EQ(std::u16string(dato_ultimo()->texto_tooltip), u"Dos");
    // A label's tooltip counts as set.
    pntabla_append_dato_etiqueta_u(t, 1, 0, u"A", u"B", 2, FALSO);
    // A null text still goes through the check on the old tooltip: "B" from the append is
    // reported, then the field ends up null.
    pntabla_modificador_set_tooltip(t, vostring_crea(nullptr));
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pntabla->celda_ultima_metida->dato->texto_tooltip == NULL"});
    EXPECT_EQ(dato_ultimo()->texto_tooltip, nullptr);
}

TEST_F(Modificadores, MultipleOfOnlyOnANumberCellAndNeverZero)
{
    ULONG n = 10;
    pntabla_append_dato_ulong(t, 0, 0, &n, 0, 100, 5, CIERTO);
    pntabla_modificador_set_dato_ulong_debe_ser_multiplo_de(t, 5);
    EXPECT_EQ(dato_ultimo()->multiplo, 5u);
    // Zero is reported and replaced by 1; the 5 stored just before is not kept.
    pntabla_modificador_set_dato_ulong_debe_ser_multiplo_de(t, 0);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"multiplo > 0"});
    EXPECT_EQ(dato_ultimo()->multiplo, 1u);
    double x = 1.0;
    pntabla_append_dato_double(t, 1, 0, &x, 0, 1, 0.1, 145, 5, CIERTO);
    pntabla_modificador_set_dato_ulong_debe_ser_multiplo_de(t, 5);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pntabla->celda_ultima_metida->dato->tipo_dato == i_ULONG"});
    EXPECT_EQ(dato_ultimo()->multiplo, 1u);
}

TEST_F(Modificadores, ColourAndMouseReceptors)
{
    pntabla_append_dato_vacio(t, 0, 0);
    pntabla_modificador_set_color_celda(t, 12);
    pntabla_modificador_set_color_celda(t, 13);
    EXPECT_EQ(ultima()->color, 13u);
    pntabla_modificador_set_sin_receptores_raton_pulsado_y_soltado(t);
    EXPECT_EQ(ultima()->con_receptores_raton, 0);
}

TEST_F(Modificadores, VisibilityFollowsAPrincipalFoundByItsCorner)
{
    VOBOOL v = CIERTO;
    // The block covers rows 0 and 1 of column 0, so its corner is (0, 0) while (1, 0) lies inside
    // it.
    pntabla_append_dato_vobool_en_bloque_u(t, 0, 0, 1, 0, &v, nullptr, nullptr, CIERTO, 0);
    i_celda_t *principal = ultima();
    pntabla_append_dato_vacio(t, 0, 1);
    i_celda_t *seguidora = ultima();
    // The coordinates name the principal; the cell that will follow it is the last one appended.
    // This form stores visibility kind 0, while the _ex form takes the kind as an argument.
    pntabla_modificador_asocia_visibilidad_dato_a_otro(t, 0, 0);
    EXPECT_EQ(seguidora->celda_principal_asociada, principal);
    EXPECT_EQ(seguidora->tipo_visibilidad, 0u);
    ASSERT_NE(principal->celdas_asociadas, nullptr);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(principal->celdas_asociadas, i_celda_t), 1u);
    pntabla_append_dato_vacio(t, 1, 1);
    pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(t, 0, 0, 4);
    EXPECT_EQ(ultima()->tipo_visibilidad, 4u);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(principal->celdas_asociadas, i_celda_t), 2u);

    // Inside the principal's block but not at its corner: nothing found, nothing changed.
    pntabla_append_dato_vacio(t, 2, 1);
    pntabla_modificador_asocia_visibilidad_dato_a_otro(t, 1, 0);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(celda_principal) != NULL"});
    EXPECT_EQ(ultima()->celda_principal_asociada, nullptr);
    // 6 is the kind of a cell with no association, so the failed call has not written the 0 that a
    // successful one would.
    EXPECT_EQ(ultima()->tipo_visibilidad, 6u);

    // A second association is reported and moves the cell.
    pntabla_append_dato_vacio(t, 3, 0);
    i_celda_t *otra_principal = ultima();
    pntabla_append_dato_vacio(t, 3, 1);
    pntabla_modificador_asocia_visibilidad_dato_a_otro(t, 0, 0);
    // The cell is first the third follower of principal, then moves: the old list goes from 3 back
    // to 2 and the new one from none to 1. Left in the old list, it would be listed under two
    // principals.
    pntabla_modificador_asocia_visibilidad_dato_a_otro(t, 3, 0);
    EXPECT_EQ(toma_informes(),
              std::vector<std::string>{"pntabla->celda_ultima_metida->celda_principal_asociada == NULL"});
    EXPECT_EQ(ultima()->celda_principal_asociada, otra_principal);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(principal->celdas_asociadas, i_celda_t), 2u);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(otra_principal->celdas_asociadas, i_celda_t), 1u);
}

// A refused append leaves no last cell at all, rather than the one before it. Otherwise the
// modifiers meant for the refused cell would land on the earlier one.
TEST_F(Modificadores, WithoutALastCellEveryModifierReportsAndChangesNothing)
{
    ULONG n = 1;
    pntabla_append_dato_ulong(t, 0, 0, &n, 0, 10, 2, CIERTO);
    i_celda_t *anterior = ultima();
    pntabla_append_dato_vacio(t, 100000, 0);  // refused
    // Clears what the refused append reported, so that the loop compares the modifiers' reports
    // alone.
    toma_informes();
    const std::vector<std::function<void()>> modificadores = {
        [&] { pntabla_modificador_asocia_visibilidad_dato_a_otro(t, 0, 0); },
        [&] { pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(t, 0, 0, 1); },
        [&] { pntabla_modificador_set_alineacion_dato(t, 1); },
        [&] { pntabla_modificador_set_alineacion_dcapa(t, 1); },
        [&] {
            Callback *cb = callback_vobool(CIERTO);
            pntabla_modificador_set_callback_aceptado_dato(t, &cb);
            // Ownership passes even when the call fails: the pointer is nulled and the callback
            // destroyed, so the caller has nothing to clean up.
            EXPECT_EQ(cb, nullptr);
        },
        [&] {
            Callback *cb = callback_vacio();
            pntabla_modificador_set_callback_cambiado_dato(t, &cb);
        },
        [&] {
            Callback *cb = callback_vacio();
            pntabla_modificador_set_callback_texto_dato_dcapa(t, &cb);
        },
        [&] {
            Callback *cb = callback_vacio();
            pntabla_modificador_set_callback_visibilidad_dato(t, &cb);
        },
        [&] { pntabla_modificador_set_color_celda(t, 5); },
        [&] { pntabla_modificador_set_dato_ulong_debe_ser_multiplo_de(t, 5); },
        [&] { pntabla_modificador_set_sin_receptores_raton_pulsado_y_soltado(t); },
        [&] { pntabla_modificador_set_tipo_letra_en_dcapa(t, 2); },
        [&] { pntabla_modificador_set_tooltip(t, vostring_crea(u"T")); },
    };
    for (size_t i = 0; i < modificadores.size(); ++i) {
        SCOPED_TRACE("modifier " + std::to_string(i));
        modificadores[i]();
        // An exact match: one report, so the modifier stops at the missing cell and does not go on
        // to other checks.
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"(pntabla->celda_ultima_metida) != NULL"});
    }
    EXPECT_EQ(callbacks_nuevos_vivos(), 0);
    const i_dato_t *d = anterior->dato;
    EXPECT_EQ(d->multiplo, 1u);
    EXPECT_EQ(d->con_alineacion, 0);
    EXPECT_EQ(d->texto_tooltip, nullptr);
    EXPECT_EQ(anterior->color, 0u);
    EXPECT_EQ(anterior->con_receptores_raton, 1);
    EXPECT_EQ(anterior->celda_principal_asociada, nullptr);
}

}  // namespace
