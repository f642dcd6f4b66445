// The appenders that launch host callbacks while appending, and the required arguments.
#include "tabla_prueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using orv2_pruebas::callback_cumple;
using orv2_pruebas::callback_texto_u;
using orv2_pruebas::callback_vacio;
using orv2_pruebas::callback_vobool;
using orv2_pruebas::lanzamientos;
using AlAnadir = orv2_pruebas::TablaPrueba;

// The getter is launched during the append and its answer is stored in the cell, so the table has
// a text to show before any refresh.
TEST_F(AlAnadir, TheTextCallbackGivesTheFirstTextAtOnce)
{
    Callback *get = callback_texto_u(u"Primero");
    Callback *set = callback_vacio();
    pntabla_append_dato_texto_u_callback(t, 0, 1, &get, &set, 12, CIERTO, 4, CIERTO);
    EXPECT_EQ(get, nullptr);
    EXPECT_EQ(set, nullptr);
    // One launch is counted for the whole append, although both a getter and a setter were given.
    EXPECT_EQ(lanzamientos, 1);
    const i_dato_t *d = dato_ultimo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tipo_dato, i_TEXTO_U_CALLBACK);
    EXPECT_EQ(std::u16string(d->entidad.dato_texto_u_callback), u"Primero");
    EXPECT_NE(d->callback_get_texto_u, nullptr);
    EXPECT_NE(d->callback_set_texto_u, nullptr);
    EXPECT_EQ(d->alineacion_etiqueta, 4u);
    EXPECT_EQ(d->negrita, 1);
    EXPECT_EQ(d->longitud_maxima, 12u);
    EXPECT_EQ(fila(0)->con_entrada, 1);

    // A null answer and a read-only label from a callback.
    Callback *nulo = callback_texto_u(nullptr);
    // A label with a callback shares the text storage of the editable cell but has no setter,
    // cannot be edited and does not mark its row for input.
    pntabla_append_dato_etiqueta_u_callback(t, 1, 0, &nulo, 5, 2, FALSO);
    d = dato_ultimo();
    EXPECT_EQ(d->entidad.dato_texto_u_callback, nullptr);
    EXPECT_EQ(d->callback_set_texto_u, nullptr);
    EXPECT_EQ(d->editable, 0);
    EXPECT_EQ(fila(1)->con_entrada, 0);
    // The getter and setter of the first cell and the getter of the second. Appending took them
    // over, so they live as long as their cells.
    EXPECT_EQ(callbacks_nuevos_vivos(), 3);
}

// No host variable is bound in this family, so the state can only come from the getter, and
// whether the cell is editable depends on having a setter.
TEST_F(AlAnadir, TheCheckValueComesFromTheGetterAndEditsOnlyWithASetter)
{
    Callback *get = callback_vobool(CIERTO);
    Callback *set = callback_vacio();
    pntabla_append_dato_callback_vobool(t, 0, 0, &get, &set, 2);
    // Refers into the data of the first cell, so it is read before further cells are appended and
    // dato_ultimo() moves on.
    const i_entidad_vobool_t &e = dato_ultimo()->entidad_vobool;
    EXPECT_EQ(e.valor_actual, 1);
    EXPECT_EQ(e.valor, nullptr);
    EXPECT_EQ(e.aspecto, 2u);
    EXPECT_EQ(e.etiqueta, nullptr);
    EXPECT_EQ(dato_ultimo()->editable, 1);
    EXPECT_NE(e.callback_set_valor, nullptr);

    Callback *solo_get = callback_vobool(FALSO);
    Callback *sin_set = nullptr;
    // The address is valid but the setter behind it is null, which counts as having none: the
    // value 0 is still read and the cell is read-only.
    pntabla_append_dato_callback_vobool(t, 0, 1, &solo_get, &sin_set, 0);
    EXPECT_EQ(dato_ultimo()->entidad_vobool.valor_actual, 0);
    EXPECT_EQ(dato_ultimo()->editable, 0);
    // get was handed over in the first append and is null by now, so this call arrives without a
    // getter and is refused.
    pntabla_append_dato_callback_vobool(t, 0, 2, &get, nullptr, 0);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(callback_get_valor_vobool) != NULL"});
    // One launch for each of the two accepted appends; the refused one launches nothing.
    EXPECT_EQ(lanzamientos, 2);
}

// A single callback answers with both a state and a tooltip, first on append and later when
// i_asigna_texto_tooltip refreshes them.
TEST_F(AlAnadir, TheComplianceCallbackGivesStateAndTooltip)
{
    Callback *cb = callback_cumple(1, u"Cumple");
    pntabla_append_dato_callback_cumple_en_bloque(t, 0, 0, 1, 0, &cb);
    EXPECT_EQ(cb, nullptr);
    const i_dato_t *d = dato_ultimo();
    EXPECT_EQ(d->estado, 1u);
    EXPECT_EQ(std::u16string(d->texto_tooltip), u"Cumple");
    EXPECT_NE(d->callback_cumple, nullptr);
    // A callback that leaves no text gives no tooltip; refreshing with it replaces the tooltip.
    Callback *mudo = callback_cumple(6, nullptr);
    pntabla_append_dato_callback_cumple(t, 2, 0, &mudo);
    EXPECT_EQ(dato_ultimo()->estado, 6u);
    EXPECT_EQ(dato_ultimo()->texto_tooltip, nullptr);
    i_dato_t *primero = celda(0, 0)->dato;
    // The state passed in is 4 but the callback answers 6, so 6 comes back. It leaves no text, so
    // the old "Cumple" is dropped and not kept.
    EXPECT_EQ(i_asigna_texto_tooltip(4, dato_ultimo()->callback_cumple, &primero->texto_tooltip), 6u);
    EXPECT_EQ(primero->texto_tooltip, nullptr);
    // Without a callback the state given comes back and the tooltip stays.
    WCHAR *tooltip = widestr_nousar_copia(u"Fijo", "prueba", __LINE__);
    EXPECT_EQ(i_asigna_texto_tooltip(3, nullptr, &tooltip), 3u);
    EXPECT_EQ(std::u16string(tooltip), u"Fijo");
    // The call without a callback left the text in the test's hands, so the test must release it.
    widestr_nousar_destruye(&tooltip, "prueba", __LINE__);
    // A missing place for the tooltip is reported, yet the given state 3 is still returned.
    EXPECT_EQ(i_asigna_texto_tooltip(3, nullptr, nullptr), 3u);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(texto_tooltip) != NULL"});
}

// A get-text callback that appends a label to its own table while the table appends for it.
struct pntabla_t *tabla_del_callback = nullptr;
// The callback is handed only a parameter block, so it reaches the table through
// tabla_del_callback, which the test must set before appending.
void *anade_y_responde(const vemospy_bloque_t *)
{
    pntabla_append_dato_etiqueta_u(tabla_del_callback, 5, 0, u"Desde el callback", nullptr, 2, FALSO);
    // Returns a new copy, which becomes the text of the cell being appended.
    return widestr_nousar_copia(u"Respuesta", "prueba", __LINE__);
}

// The getter runs in the middle of an append and makes the table grow, so the outer append must
// not rely on anything it read from the table before the launch.
TEST_F(AlAnadir, ACallbackMayCallTheTableBack)
{
    tabla_del_callback = t;
    Callback *get = callback_nousar_crea(anade_y_responde, vemospy_parametro(1, 8, 0));
    pntabla_append_dato_texto_u_callback(t, 0, 0, &get, nullptr, 10, CIERTO, 2, FALSO);
    ASSERT_EQ(num_celdas(), 2u);
    // The inner label at (5, 0) goes in first and the outer cell after it, so the outer one ends
    // up as the last cell.
    EXPECT_EQ(ultima(), celda(0, 0));
    EXPECT_EQ(std::u16string(dato_ultimo()->entidad.dato_texto_u_callback), u"Respuesta");
    EXPECT_EQ(std::u16string(celda(5, 0)->dato->texto_etiqueta), u"Desde el callback");
    // The inner append reached row 5, so six rows remain even though the outer cell is on row 0.
    EXPECT_EQ(num_filas(), 6u);
}

// A refused append must still release the callbacks it was handed, since the caller's pointers
// have already been set to null.
TEST_F(AlAnadir, AMissingRequiredArgumentAppendsNothingAndFreesWhatWasGiven)
{
    VOBOOL valor = CIERTO;
    struct Caso {
        const char *forma;
        std::function<void()> anade;
        std::string informe;
    };
    const Caso casos[] = {
        {"text callback", [&] {
             Callback *set = callback_vacio();
             pntabla_append_dato_texto_u_callback_en_bloque(t, 0, 0, 0, 0, nullptr, &set, 1, CIERTO, 0, FALSO);
             EXPECT_EQ(set, nullptr);
         },
         "(callback_get_texto_callback) != NULL"},
        {"label callback", [&] {
             Callback *nulo = nullptr;
             // A valid address holding a null callback is treated like a missing argument and
             // gives the same report.
             pntabla_append_dato_etiqueta_u_callback(t, 0, 0, &nulo, 1, 0, FALSO);
         },
         "(callback_get_texto_callback) != NULL"},
        {"check", [&] { pntabla_append_dato_vobool_u(t, 0, 0, nullptr, u"E", u"T", CIERTO, 0); }, "(valor) != NULL"},
        {"check 8-bit", [&] { pntabla_append_dato_vobool_en_bloque(t, 0, 0, 0, 0, nullptr, "E", "T", CIERTO, 0); },
         "(valor) != NULL"},
        {"check with action", [&] {
             Callback *accion = callback_vacio();
             pntabla_append_dato_vobool_con_accion_al_marcar(t, 0, 0, nullptr, &accion, 0);
             EXPECT_EQ(accion, nullptr);
         },
         "(valor) != NULL"},
        {"check callbacks", [&] {
             Callback *set = callback_vacio();
             pntabla_append_dato_callback_vobool(t, 0, 0, nullptr, &set, 0);
         },
         "(callback_get_valor_vobool) != NULL"},
        {"compliance", [&] { pntabla_append_dato_callback_cumple(t, 0, 0, nullptr); }, "(callback_cumple) != NULL"},
        {"button name", [&] {
             Callback *accion = callback_vacio();
             // The action and the icon are complete here and only the name is missing, so both
             // have to be disposed of by the refused call.
             pntabla_append_dato_boton_u(t, 0, 0, nullptr, u"T", pntabla_icono_boton_listado(), 0, &accion);
             EXPECT_EQ(accion, nullptr);
         },
         "(nombre) != NULL"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.forma);
        // Puts in a valid cell first. Without it, the null last cell checked below could just be
        // left over from the previous case.
        pntabla_append_dato_vobool(t, 3, 3, &valor, nullptr, nullptr, CIERTO, 0);
        ASSERT_NE(ultima(), nullptr);
        ULONG antes = num_celdas();
        c.anade();
        // Exactly one report per case: reading the reports also empties the list for the next
        // round.
        EXPECT_EQ(toma_informes(), std::vector<std::string>{c.informe});
        EXPECT_EQ(ultima(), nullptr);
        EXPECT_EQ(num_celdas(), antes);
        EXPECT_EQ(callbacks_nuevos_vivos(), 0);
        EXPECT_EQ(lanzamientos, 0);
    }
    // A combo's builder is the memory library's to ask for: reported, and the cell kept.
    pntabla_append_dato_cajasel_ushort_callback_en_bloque(t, 0, 0, 0, 0, nullptr, nullptr, CIERTO);
    pntabla_append_dato_cajasel_callback_en_bloque(t, 1, 0, 1, 0, nullptr, CIERTO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>(2, "(callback_crea_cajasel) != NULL"));
    // One valid cell for each case plus the two combos, which are kept in spite of the report: 8 +
    // 2 = 10.
    EXPECT_EQ(num_celdas(), std::size(casos) + 2);
}

}  // namespace
