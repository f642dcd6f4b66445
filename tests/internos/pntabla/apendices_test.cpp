// The cell appenders, family by family: the kind, the block and the fields each sets.
#include "tabla_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/convers.h>
#include <plataforma/vemoud.h>
#include <plataforma/voudc.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using orv2_testing::cp1252;
using orv2_testing::u16;
using Apendices = orv2_pruebas::TablaPrueba;
using orv2_pruebas::callback_ulong;
using orv2_pruebas::callback_vacio;
using orv2_pruebas::callback_vobool;

std::u16string texto(const WCHAR *t)
{
    return t != nullptr ? std::u16string(t) : std::u16string(u"(null)");
}
const std::u16string nulo = u"(null)";

// Host variables the cells bind to.
char *texto8 = nullptr;
// The cells are given the addresses of these variables, not their values. Namespace scope lets the
// captureless lambdas below name them and keeps them alive longer than the table of each case.
WCHAR *texto16 = nullptr;
ULONG entero = 3;
double real = 2.5;
// Starts as CIERTO, which is why the first check case expects valor_actual to be 1 straight after
// the append.
VOBOOL marca = CIERTO;
uint16_t corto = 1;

// One row of a test table: how to append a single cell to a fresh table and what that cell, its
// block and its rows must look like afterwards.
struct Caso {
    const char *familia;
    // Receives an empty table and must append exactly one cell, since comprueba_casos counts the
    // cells.
    std::function<void(struct pntabla_t *)> anade;
    i_tipo_dato_t tipo;
    // Order is first row, first column, last row, last column, with both ends included: {1, 0, 2,
    // 0} is column 0 over rows 1 and 2. A single cell repeats its corner, as in {3, 1, 3, 1}.
    i_bloque_t bloque;
    // Expected on each row of the block. In the cases below it is 1 for editable text and number
    // cells, and for combo and panel cells even when they are read-only.
    VOBOOL con_entrada;
    // Checks the fields that belong to the family. It may be nullptr when the kind, the block and
    // the row flag say enough.
    std::function<void(const i_dato_t *)> comprueba;
};

// Runs each case on a table of its own, so the last cell, the count of one cell and the number of
// rows can only come from the append being tested. The fields are checked immediately after the
// append, which the cases that read back a last-used format depend on.
void comprueba_casos(const std::vector<Caso> &casos)
{
    for (const Caso &c : casos) {
        // Puts the family name into each failure message, because all the cases fail on the same
        // lines of this helper.
        SCOPED_TRACE(c.familia);
        struct pntabla_t *t = pntabla_crea_vacio();
        c.anade(t);
        // The cases discard whatever the appender returns, so the new cell is found through the
        // table's record of the last cell put in.
        const i_celda_t *celda = t->celda_ultima_metida;
        // Must be fatal, since the lines below dereference the cell. It returns from this helper,
        // so the cases that follow do not run either.
        ASSERT_NE(celda, nullptr);
        EXPECT_EQ(i_num_celdas(t->celdas), 1u);
        EXPECT_EQ(celda->dato->tipo_dato, c.tipo);
        const i_posicion_t *p = celda->posicion;
        EXPECT_EQ(p->ind_fila_ini, c.bloque.fila_ini);
        EXPECT_EQ(p->ind_colu_ini, c.bloque.colu_ini);
        EXPECT_EQ(p->ind_fila_fin, c.bloque.fila_fin);
        EXPECT_EQ(p->ind_colu_fin, c.bloque.colu_fin);
        // Rows are made from 0 down to the last row of the block, not just for the block itself: a
        // cell at row 4 needs 5 rows.
        EXPECT_EQ(i_num_filas(t->filas), c.bloque.fila_fin + 1);
        // The last row is included, so in a block over rows 0 to 2 the flag is compared three
        // times. Rows above the block are not looked at here.
        for (ULONG f = c.bloque.fila_ini; f <= c.bloque.fila_fin; ++f)
            EXPECT_EQ(i_fila_existente(t->filas, f)->con_entrada, c.con_entrada) << "row " << f;
        // An empty std::function, built from nullptr, tests false here; calling it would throw
        // std::bad_function_call.
        if (c.comprueba)
            c.comprueba(celda->dato);
        // Takes the address of the pointer. It comes last because celda, its data and its position
        // are all reached through the table.
        i_destruye_pntabla(&t);
    }
}

// Covers the cells that only show something. No row is marked for input in these cases, whatever
// the kind or the size of the block.
TEST_F(Apendices, EmptyImageAndLabelCells)
{
    // A second icon made by the same function, kept for comparison. The cells hold icons of their
    // own, so the checks compare with imagen_sonIguales and not by address.
    struct Imagen_t *icono_esperado = pntabla_icono_boton_listado();
    const std::vector<Caso> casos = {
        {"vacio", [](auto t) { pntabla_append_dato_vacio(t, 1, 2); }, i_VACIO, {1, 2, 1, 2}, 0, nullptr},
        {"vacio_en_bloque", [](auto t) { pntabla_append_dato_vacio_en_bloque(t, 0, 1, 2, 3); }, i_VACIO,
         {0, 1, 2, 3}, 0, nullptr},
        {"vacio_texto_en_bloque", [](auto t) { pntabla_append_dato_vacio_texto_en_bloque(t, 0, 0, 1, 1); },
         i_ETIQUETA, {0, 0, 1, 1}, 0,
         [](auto d) {
             // Despite the name, the kind is i_ETIQUETA and not i_VACIO: the cell is a plain label
             // holding the text that stands for an empty cell, centred like the other defaults
             // with alignment 2.
             EXPECT_EQ(texto(d->texto_etiqueta), u"--");
             EXPECT_EQ(d->alineacion_etiqueta, 2u);
             EXPECT_EQ(d->negrita, 0);
             EXPECT_EQ(d->texto_tooltip, nullptr);
         }},
        {"vacio_texto", [](auto t) { pntabla_append_dato_vacio_texto(t, 0, 4); }, i_ETIQUETA, {0, 4, 0, 4}, 0,
         nullptr},
        {"imagen_en_bloque", [](auto t) {
             // The icon is created inside the call and the test keeps no pointer to it, unlike
             // icono_esperado, which the test destroys itself.
             pntabla_append_dato_imagen_en_bloque(t, 0, 0, 1, 0, pntabla_icono_boton_listado(),
                                                  cp1252("Ñandú").c_str(), 1);
         },
         i_IMAGEN, {0, 0, 1, 0}, 0,
         [&](auto d) {
             EXPECT_EQ(imagen_sonIguales(d->imagen, icono_esperado), 1);
             // The 8-bit argument is read as code page 1252 and stored as wide text. Ñ and ú are
             // one byte each there but two in UTF-8, so decoding it as UTF-8 would not give this
             // text.
             EXPECT_EQ(texto(d->texto_tooltip), u16("Ñandú"));
             EXPECT_EQ(d->modo_imagen, 1u);
             EXPECT_EQ(d->callback_imagen, nullptr);
         }},
        {"imagen_u", [](auto t) { pntabla_append_dato_imagen_u(t, 2, 0, nullptr, nullptr, 0); }, i_IMAGEN,
         {2, 0, 2, 0}, 0, [](auto d) { EXPECT_EQ(d->imagen, nullptr); }},
        {"callback_imagen_en_bloque", [](auto t) {
             Callback *cb = callback_vacio();
             // Callbacks are passed by the address of the caller's pointer. The appender takes the
             // callback over and sets that pointer to null, so the caller cannot use or destroy it
             // a second time.
             pntabla_append_dato_callback_imagen_en_bloque(t, 0, 0, 0, 1, &cb, 1);
             EXPECT_EQ(cb, nullptr);
         },
         i_IMAGEN, {0, 0, 0, 1}, 0,
         [](auto d) {
             EXPECT_NE(d->callback_imagen, nullptr);
             // The append stores only the callback. No image is present yet, and this family takes
             // no tooltip either.
             EXPECT_EQ(d->imagen, nullptr);
             EXPECT_EQ(d->texto_tooltip, nullptr);
         }},
        {"etiqueta 8-bit", [](auto t) {
             // The text and the tooltip are deliberately the same, to reach the rule that a
             // tooltip repeating the text is dropped. The next family passes two different texts
             // and keeps its tooltip.
             pntabla_append_dato_etiqueta(t, 0, 1, cp1252("Ñandú").c_str(), cp1252("Ñandú").c_str(), 5, CIERTO);
         },
         i_ETIQUETA, {0, 1, 0, 1}, 0,
         [](auto d) {
             EXPECT_EQ(texto(d->texto_etiqueta), u16("Ñandú"));
             EXPECT_EQ(d->texto_tooltip, nullptr);  // equal to the text
             EXPECT_EQ(d->alineacion_etiqueta, 5u);
             EXPECT_EQ(d->negrita, 1);
             // This family has no arguments for the indent or the icon, so they stay at 0 and
             // null. The family with an icon below sets both.
             EXPECT_EQ(d->sangria, 0u);
             EXPECT_EQ(d->icono, nullptr);
         }},
        {"etiqueta_en_bloque_u", [](auto t) {
             // "Otro" differs from "Texto", so the tooltip survives. The block covers rows 1 and
             // 2, so three rows must exist.
             pntabla_append_dato_etiqueta_en_bloque_u(t, 1, 0, 2, 0, u"Texto", u"Otro", 0, FALSO);
         },
         i_ETIQUETA, {1, 0, 2, 0}, 0, [](auto d) { EXPECT_EQ(texto(d->texto_tooltip), u"Otro"); }},
        {"etiqueta_con_icono_en_bloque", [](auto t) {
             pntabla_append_dato_etiqueta_con_icono_en_bloque(t, 0, 0, 0, 0, "T", nullptr, 1, FALSO, 2,
                                                              pntabla_icono_boton_listado());
         },
         i_ETIQUETA, {0, 0, 0, 0}, 0,
         [&](auto d) {
             // The 2 comes after the alignment 1 and the bold flag FALSO in the call, so taking
             // the alignment for the indent would give 1 here.
             EXPECT_EQ(d->sangria, 2u);
             EXPECT_EQ(imagen_sonIguales(d->icono, icono_esperado), 1);
         }},
        {"etiqueta_ulong_en_bloque_u", [](auto t) {
             // The number 42 is turned into text before the tooltip is compared with it. The
             // tooltip "42" therefore counts as a repetition and is dropped, as with a label given
             // as text.
             pntabla_append_dato_etiqueta_ulong_en_bloque_u(t, 0, 0, 0, 0, 42, u"42", 3, FALSO);
         },
         i_ETIQUETA, {0, 0, 0, 0}, 0,
         [](auto d) {
             EXPECT_EQ(texto(d->texto_etiqueta), u"42");
             EXPECT_EQ(d->texto_tooltip, nullptr);
         }},
        {"etiqueta_ulong", [](auto t) { pntabla_append_dato_etiqueta_ulong(t, 3, 1, 4294967295u, "T", 1, CIERTO); },
         i_ETIQUETA, {3, 1, 3, 1}, 0,
         [](auto d) {
             // The largest 32-bit unsigned value. Formatting it as a signed 32-bit number would
             // print -1.
             EXPECT_EQ(texto(d->texto_etiqueta), u"4294967295");
             EXPECT_EQ(texto(d->texto_tooltip), u"T");
         }},
        {"etiqueta_double", [](auto t) {
             // 7, 8, 9 and 10 are the four format arguments. They all differ, so a swapped pair
             // shows up in the checks below.
             pntabla_append_dato_etiqueta_double(t, 0, 0, 1.5, 7, 8, 9, 10, cp1252("Ñandú").c_str(), 2, FALSO);
         },
         i_ETIQUETA, {0, 0, 0, 0}, 0,
         [](auto d) {
             EXPECT_EQ(texto(d->texto_etiqueta), u"1.5");
             EXPECT_EQ(texto(d->texto_tooltip), u16("Ñandú"));
             ULONG a = 0, b = 0;
             uint16_t c = 0, e = 0;
             // Reads back the arguments of the latest conversion, not something kept in the cell.
             // The check is only valid while no other number has been converted since the append.
             convers_ultimo_formato(&a, &b, &c, &e);
             EXPECT_EQ(a, 7u);
             EXPECT_EQ(b, 8u);
             EXPECT_EQ(c, 9u);
             EXPECT_EQ(e, 10u);
         }},
    };
    comprueba_casos(casos);
    // Comes after the cases have run, because their lambdas hold icono_esperado by reference and
    // not a copy of the pointer.
    imagen_destruye(&icono_esperado);
}

// Here the label text is built from a number and a units object. The lambdas capture metros and
// uso by reference, so both objects must live until comprueba_casos returns.
TEST_F(Apendices, LabelsOfValuesInUnits)
{
    // With 2 as the number of decimals, 1.25 reads "1.25 m" and 3.0 reads "3.00".
    struct vemoud_unidades_t *metros = vemoud_crea_unidades_u(u"m", 2);
    // One decimal: 12.34 is shown as "12.3 kN".
    struct voudcuso_t *uso = voudcuso_crea_u(u"kN", 1);
    const std::vector<Caso> casos = {
        {"vemoud with units", [&](auto t) {
             // CIERTO after the units asks for the symbol to follow the number. The next case
             // passes FALSO and gets the number alone.
             pntabla_append_dato_etiqueta_double_vemoud(t, 0, 0, 1.25, metros, CIERTO, "T", 2, FALSO);
         },
         i_ETIQUETA, {0, 0, 0, 0}, 0, [](auto d) { EXPECT_EQ(texto(d->texto_etiqueta), u"1.25 m"); }},
        {"vemoud without", [&](auto t) {
             // Leaving the symbol out does not switch the units off: they still decide the
             // decimals, so 3.0 becomes "3.00" and not "3".
             pntabla_append_dato_etiqueta_double_vemoud_en_bloque_u(t, 0, 0, 1, 1, 3.0, metros, FALSO, nullptr, 2,
                                                                    FALSO);
         },
         i_ETIQUETA, {0, 0, 1, 1}, 0, [](auto d) { EXPECT_EQ(texto(d->texto_etiqueta), u"3.00"); }},
        {"udc", [&](auto t) {
             pntabla_append_dato_etiqueta_double_udc_u(t, 2, 2, 12.34, uso, 5, 6, u"T", 2, FALSO);
         },
         i_ETIQUETA, {2, 2, 2, 2}, 0,
         [](auto d) {
             EXPECT_EQ(texto(d->texto_etiqueta), u"12.3 kN");
             uint16_t a = 0, b = 0;
             // As with the plain double label, these are the arguments of the latest formatting. 5
             // and 6 differ so that their order is checked too.
             voudcuso_ultimo_formato(&a, &b);
             EXPECT_EQ(a, 5u);
             EXPECT_EQ(b, 6u);
         }},
    };
    comprueba_casos(casos);
    // Each table has already been destroyed inside comprueba_casos, so no cell that was given
    // these units is left when they go.
    vemoud_destruye_unidades(&metros);
    voudcuso_destruye(&uso);
}

// Cells that edit a host variable. The checks compare addresses, because the cell must refer to
// the caller's own variable for an edit to reach it. Whether the rows take input follows the last
// flag of each call here.
TEST_F(Apendices, TextAndNumberCells)
{
    // Static, so the captureless lambda further down can name it. It is null on purpose: that case
    // checks the fields the family sets by itself, without any units.
    static struct vemoud_unidades_t *const metros = nullptr;
    const std::vector<Caso> casos = {
        {"texto binds 8-bit text", [](auto t) { pntabla_append_dato_texto(t, 4, 1, &texto8, 20, CIERTO); }, i_TEXTO,
         {4, 1, 4, 1}, 1,
         [](auto d) {
             // The cell keeps the address of the host's pointer, not the text behind it. texto8 is
             // null at this moment and the cell is appended all the same.
             EXPECT_EQ(d->entidad.dato_texto, &texto8);
             EXPECT_EQ(d->longitud_maxima, 20u);
             EXPECT_EQ(d->editable, 1);
         }},
        {"texto_en_bloque read-only", [](auto t) { pntabla_append_dato_texto_en_bloque(t, 0, 0, 1, 0, &texto8, 5, FALSO); },
         i_TEXTO, {0, 0, 1, 0}, 0, nullptr},
        {"texto_u binds wide text", [](auto t) { pntabla_append_dato_texto_u(t, 0, 0, &texto16, 7, CIERTO); },
         i_TEXTO_U, {0, 0, 0, 0}, 1, [](auto d) { EXPECT_EQ(d->entidad.dato_texto_u, &texto16); }},
        {"texto_en_bloque_u null variable kept", [](auto t) {
             // Here the address of the variable itself is null. A text cell accepts that and its
             // row is still marked for input, whereas a check cell without its variable is
             // refused.
             pntabla_append_dato_texto_en_bloque_u(t, 0, 0, 0, 2, nullptr, 7, CIERTO);
         },
         i_TEXTO_U, {0, 0, 0, 2}, 1, [](auto d) { EXPECT_EQ(d->entidad.dato_texto_u, nullptr); }},
        {"ulong", [](auto t) { pntabla_append_dato_ulong(t, 1, 1, &entero, 2, 9, 4, CIERTO); }, i_ULONG,
         {1, 1, 1, 1}, 1,
         [](auto d) {
             EXPECT_EQ(d->entidad.dato_ulong, &entero);
             // The call passes 2, 9 and 4 as minimum, maximum and length. All differ, so each must
             // land in its own field.
             EXPECT_EQ(d->minimo_ulong, 2u);
             EXPECT_EQ(d->maximo_ulong, 9u);
             // Not an argument of this family: it is the value the data has from its creation.
             EXPECT_EQ(d->multiplo, 1u);
             EXPECT_EQ(d->longitud_maxima, 4u);
         }},
        {"ulong_en_bloque read-only", [](auto t) { pntabla_append_dato_ulong_en_bloque(t, 0, 0, 1, 1, &entero, 0, 1, 4, FALSO); },
         i_ULONG, {0, 0, 1, 1}, 0, nullptr},
        {"double keeps the conversion", [](auto t) {
             // After the variable come minimum, maximum, precision, conversion and maximum length,
             // then the editable flag.
             pntabla_append_dato_double(t, 0, 0, &real, -1.0, 5.0, 0.01, 145, 9, CIERTO);
         },
         i_DOUBLE, {0, 0, 0, 0}, 1,
         [](auto d) {
             EXPECT_EQ(d->entidad.dato_double, &real);
             EXPECT_EQ(d->valor_minimo_double, -1.0);
             EXPECT_EQ(d->valor_maximo_double, 5.0);
             EXPECT_EQ(d->precision_double, 0.01);
             // 145 is also what new data holds by default, so this check alone cannot show that
             // the argument is stored. The next case passes 12 for that reason.
             EXPECT_EQ(d->conversion, 145u);
             EXPECT_EQ(d->longitud_maxima, 9u);
             // A plain double has neither kind of units attached. The unit families below leave
             // the limits at 0 and fix the conversion themselves.
             EXPECT_EQ(d->unidades, nullptr);
             EXPECT_EQ(d->udc, nullptr);
             EXPECT_EQ(d->con_simbolo_valor_extremos_rango, 0);
         }},
        {"double_en_bloque another conversion", [](auto t) {
             pntabla_append_dato_double_en_bloque(t, 0, 0, 0, 1, &real, 0, 0, 0, 12, 9, FALSO);
         },
         i_DOUBLE, {0, 0, 0, 1}, 0, [](auto d) { EXPECT_EQ(d->conversion, 12u); }},
        {"double with range symbol", [](auto t) {
             // Takes the arguments of the plain double in a block plus a symbol text at the end.
             // Passing the symbol is what turns on con_simbolo_valor_extremos_rango, which the
             // plain family leaves at 0.
             pntabla_append_dato_double_en_bloque_con_simbolo_valor_extremos_rango(t, 0, 0, 0, 0, &real, 0, 1, 0.1, 145,
                                                                                  6, CIERTO, u"\u221E");
         },
         i_DOUBLE, {0, 0, 0, 0}, 1,
         [](auto d) {
             EXPECT_EQ(d->con_simbolo_valor_extremos_rango, 1);
             EXPECT_EQ(texto(d->texto_simbolo), u"\u221E");
         }},
        {"double_en_bloque_vemoud", [](auto t) {
             pntabla_append_dato_double_en_bloque_vemoud(t, 0, 0, 0, 0, &real, metros, 10, CIERTO);
         },
         i_DOUBLE, {0, 0, 0, 0}, 1,
         [](auto d) {
             // The family takes no conversion and stores 65535 in place of the default 145. Limits
             // and precision are not arguments either and end up as 0.
             EXPECT_EQ(d->conversion, 65535u);
             EXPECT_EQ(d->valor_minimo_double, 0.0);
             EXPECT_EQ(d->valor_maximo_double, 0.0);
             EXPECT_EQ(d->precision_double, 0.0);
             EXPECT_EQ(d->longitud_maxima, 10u);
         }},
        {"double_udc", [](auto t) {
             // The cast only produces a recognisable non-null pointer of the right type. The check
             // asks that the cell keeps that same pointer, so no real units object is needed.
             pntabla_append_dato_double_udc(t, 0, 0, &real, reinterpret_cast<struct voudcuso_t *>(&real), CIERTO);
         },
         i_DOUBLE, {0, 0, 0, 0}, 1,
         [](auto d) {
             EXPECT_EQ(d->udc, reinterpret_cast<struct voudcuso_t *>(&real));
             EXPECT_EQ(d->conversion, 65535u);
             // There is no length among the arguments. The family sets 8 itself, unlike the vemoud
             // one above, which stores the 10 it is given.
             EXPECT_EQ(d->longitud_maxima, 8u);
             EXPECT_EQ(d->valor_maximo_double, 0.0);
         }},
    };
    comprueba_casos(casos);
}

// Checks and compliance cells leave the row flag at 0 even when editable, while combos and panels
// set it even when read-only. The checks also follow which of several similar fields each family
// fills.
TEST_F(Apendices, CheckComplianceComboAndComponentCells)
{
    const std::vector<Caso> casos = {
        {"vobool 8-bit", [](auto t) {
             pntabla_append_dato_vobool(t, 0, 0, &marca, cp1252("Ñandú").c_str(), "T", CIERTO, 0);
         },
         i_VOBOOL, {0, 0, 0, 0}, 0,
         [](auto d) {
             const i_entidad_vobool_t &e = d->entidad_vobool;
             EXPECT_EQ(e.valor, &marca);
             // The value is read from marca during the append, so the cell holds both the address
             // and the current state.
             EXPECT_EQ(e.valor_actual, 1);
             EXPECT_EQ(texto(e.etiqueta), u16("Ñandú"));
             EXPECT_EQ(e.aspecto, 0u);
             EXPECT_EQ(e.callback_get_valor_vobool, nullptr);
             EXPECT_EQ(texto(d->texto_tooltip), u"T");
             EXPECT_EQ(d->editable, 1);
             // A check with a label and look 0 is aligned to 0. The next case has no label and
             // look 4 and gets 2, the alignment most other kinds have.
             EXPECT_EQ(d->alineacion, 0u);
         }},
        {"vobool_en_bloque_u", [](auto t) { pntabla_append_dato_vobool_en_bloque_u(t, 0, 0, 1, 0, &marca, nullptr, nullptr, FALSO, 4); },
         i_VOBOOL, {0, 0, 1, 0}, 0,
         [](auto d) {
             EXPECT_EQ(d->entidad_vobool.aspecto, 4u);
             EXPECT_EQ(d->editable, 0);
             EXPECT_EQ(d->alineacion, 2u);
         }},
        {"vobool_con_accion_al_marcar", [](auto t) {
             // The action is a callback handed over by address, so the local pointer must be null
             // after the append.
             Callback *accion = callback_vacio();
             pntabla_append_dato_vobool_con_accion_al_marcar(t, 2, 1, &marca, &accion, 1);
             EXPECT_EQ(accion, nullptr);
         },
         i_VOBOOL, {2, 1, 2, 1}, 0,
         [](auto d) {
             EXPECT_NE(d->entidad_vobool.accion_al_marcar, nullptr);
             EXPECT_EQ(d->entidad_vobool.etiqueta, nullptr);
             EXPECT_EQ(d->texto_tooltip, nullptr);
             // No editable flag is passed in this family; the cell comes out editable by itself.
             EXPECT_EQ(d->editable, 1);
         }},
        {"cumple_u", [](auto t) { pntabla_append_dato_cumple_u(t, 0, 0, 9, u"T"); }, i_CUMPLE, {0, 0, 0, 0}, 0,
         [](auto d) {
             // The state is stored as given. 9 differs from the 4 that new data starts with, so
             // the check shows that the argument arrived.
             EXPECT_EQ(d->estado, 9u);
             EXPECT_EQ(texto(d->texto_tooltip), u"T");
         }},
        {"cajasel_ushort", [](auto t) {
             // The combo is created in the call and the test keeps no pointer to it. The flag
             // FALSO makes the cell read-only, yet its row is still expected to take input.
             pntabla_append_dato_cajasel_ushort_en_bloque(t, 0, 0, 0, 0, &corto, cajasel_crea("caja"), FALSO);
         },
         i_CAJASEL, {0, 0, 0, 0}, 1,
         [](auto d) {
             EXPECT_EQ(d->cajasel_dato_ushort, &corto);
             // Each type of bound variable has its own field, and only the one that matches the
             // appender is filled.
             EXPECT_EQ(d->cajasel_dato_ulong, nullptr);
             EXPECT_NE(d->cajasel, nullptr);
             EXPECT_EQ(d->callback_crea_cajasel, nullptr);
             EXPECT_EQ(d->editable, 0);
             EXPECT_EQ(d->alineacion, 3u);
         }},
        {"cajasel_ulong", [](auto t) { pntabla_append_dato_cajasel_ulong_en_bloque(t, 0, 0, 1, 0, &entero, nullptr, CIERTO); },
         i_CAJASEL, {0, 0, 1, 0}, 1, [](auto d) { EXPECT_EQ(d->cajasel_dato_ulong, &entero); }},
        {"cajasel_cadena", [](auto t) { pntabla_append_dato_cajasel_cadena_en_bloque(t, 0, 0, 0, 0, &texto16, nullptr, CIERTO); },
         i_CAJASEL, {0, 0, 0, 0}, 1, [](auto d) { EXPECT_EQ(d->cajasel_dato_cadena, &texto16); }},
        {"cajasel_bool", [](auto t) { pntabla_append_dato_cajasel_bool_en_bloque(t, 0, 0, 0, 0, &marca, nullptr, CIERTO); },
         i_CAJASEL, {0, 0, 0, 0}, 1, [](auto d) { EXPECT_EQ(d->cajasel_dato_vobool, &marca); }},
        {"cajasel_ushort_callback", [](auto t) {
             Callback *crea = callback_vacio();
             // The combo is not passed but a callback that builds it, again by address. The bound
             // variable goes to the same field as in the direct family.
             pntabla_append_dato_cajasel_ushort_callback_en_bloque(t, 0, 0, 0, 0, &corto, &crea, CIERTO);
             EXPECT_EQ(crea, nullptr);
         },
         i_CAJASEL, {0, 0, 0, 0}, 1,
         [](auto d) {
             EXPECT_EQ(d->cajasel_dato_ushort, &corto);
             EXPECT_NE(d->callback_crea_cajasel, nullptr);
             // There are two fields for a building callback, one for combos with a bound variable
             // and one for combos without. This case fills the first and the "cajasel_callback"
             // case the second, never both.
             EXPECT_EQ(d->entidad.callback_crea_cajasel_sin_dato, nullptr);
             // The append does not run the builder, so there is no combo yet.
             EXPECT_EQ(d->cajasel, nullptr);
         }},
        {"cajasel_callback", [](auto t) {
             Callback *crea = callback_vacio();
             pntabla_append_dato_cajasel_callback_en_bloque(t, 0, 0, 0, 0, &crea, FALSO);
         },
         i_CAJASEL, {0, 0, 0, 0}, 1,
         [](auto d) {
             EXPECT_NE(d->entidad.callback_crea_cajasel_sin_dato, nullptr);
             EXPECT_EQ(d->callback_crea_cajasel, nullptr);
             EXPECT_EQ(d->cajasel_dato_ushort, nullptr);
         }},
        {"panel", [](auto t) { pntabla_append_dato_panel(t, 1, 1, panel_crea("del_host"), FALSO); }, i_PANEL,
         {1, 1, 1, 1}, 1,
         [](auto d) {
             // A fatal check inside a lambda returns from that lambda only, so comprueba_casos
             // goes on and destroys the table as usual.
             ASSERT_NE(d->comp, nullptr);
             EXPECT_EQ(d->comp_en_grid, 0);
             EXPECT_EQ(d->alineacion, 3u);
             EXPECT_EQ(d->alineacion_dcapa, 2u);
         }},
        {"comp_en_bloque", [](auto t) {
             // Any component is stored as an i_PANEL cell, here a check box made directly by its
             // own constructor.
             pntabla_append_dato_comp_en_bloque(t, 0, 0, 0, 1, nousar_check_crea_u("chk", u"", nullptr), CIERTO);
         },
         i_PANEL, {0, 0, 0, 1}, 1, [](auto d) { EXPECT_EQ(d->editable, 1); }},
        {"color_rgb", [](auto t) { pntabla_append_dato_color_rgb(t, 0, 0, 0x123456); }, i_PANEL, {0, 0, 0, 0}, 1,
         [](auto d) {
             EXPECT_EQ(d->editable, 0);
             // The caller passes only a colour number, so the component found here was made by the
             // appender.
             ASSERT_NE(d->comp, nullptr);
         }},
    };
    comprueba_casos(casos);
}

// Two designs are covered. General buttons keep their data and callbacks in an i_boton_t, while
// edit, delete, copy and export buttons have a kind of their own and keep the action in the cell's
// data.
TEST_F(Apendices, ButtonCells)
{
    struct Imagen_t *listado = pntabla_icono_boton_listado();
    // Reads the button out of the entity field. It is meaningful for i_BOTON cells; the edit case
    // below finds that field null.
    auto boton = [](const i_dato_t *d) { return d->entidad.dato_boton; };
    const std::vector<Caso> casos = {
        {"boton 8-bit", [](auto t) {
             // The action's return type decides where it is stored: one returning VOBOOL goes to
             // callback_boton_ret_vobool, one returning a ULONG, in the tregen families, to
             // callback_boton_ret_regen.
             Callback *accion = callback_vobool(CIERTO);
             pntabla_append_dato_boton(t, 0, 0, "b", cp1252("Ñandú").c_str(), pntabla_icono_boton_listado(), 1, &accion);
             EXPECT_EQ(accion, nullptr);
         },
         i_BOTON, {0, 0, 0, 0}, 0,
         [&](auto d) {
             const i_boton_t *b = boton(d);
             ASSERT_NE(b, nullptr);
             EXPECT_STREQ(b->nombre, "b");
             // "b" is the button's name and the other text its tooltip. This family has no
             // caption, so texto stays null.
             EXPECT_EQ(b->texto, nullptr);
             EXPECT_EQ(texto(b->tooltip), u16("Ñandú"));
             EXPECT_EQ(b->ayuda, nullptr);
             EXPECT_EQ(imagen_sonIguales(b->imagen, listado), 1);
             EXPECT_NE(b->callback_boton_ret_vobool, nullptr);
             EXPECT_EQ(b->callback_boton_ret_regen, nullptr);
             EXPECT_EQ(b->con_callbacks_propios, 1);
             EXPECT_EQ(b->a_derecha, 0);
             // The action belongs to the button, so the field of the same name in the cell's data
             // must stay null. The edit button below is the reverse.
             EXPECT_EQ(d->callback_boton_ret_vobool, nullptr);
             EXPECT_EQ(d->modo_imagen_boton, 1u);
             EXPECT_EQ(d->editable, 1);
         }},
        {"boton_tregen_en_bloque", [](auto t) {
             Callback *accion = callback_ulong(2);
             pntabla_append_dato_boton_tregen_en_bloque(t, 0, 0, 1, 0, "b", "T", nullptr, 0, &accion);
         },
         i_BOTON, {0, 0, 1, 0}, 0,
         [&](auto d) {
             EXPECT_NE(boton(d)->callback_boton_ret_regen, nullptr);
             EXPECT_EQ(boton(d)->callback_boton_ret_vobool, nullptr);
         }},
        {"boton_texto_tregen: name, caption, tooltip", [](auto t) {
             // The caption comes before the tooltip here. The multiple-edit family with text takes
             // them the other way round, so calls cannot be copied from one to the other without
             // swapping them.
             pntabla_append_dato_boton_texto_tregen_en_bloque_u(t, 0, 0, 0, 0, "b", u"Caption", u"Tip", nullptr, 0,
                                                               nullptr);
         },
         i_BOTON, {0, 0, 0, 0}, 0,
         [&](auto d) {
             EXPECT_EQ(texto(boton(d)->texto), u"Caption");
             EXPECT_EQ(texto(boton(d)->tooltip), u"Tip");
         }},
        {"boton_edicion_multiple", [](auto t) {
             Callback *imagen = callback_vacio(), *accion = callback_ulong(1), *dato = callback_vacio();
             // Three callbacks are taken over: one for the image, one for the action and one for
             // the button's data. The 1 between the first two is the image mode.
             pntabla_append_dato_boton_edicion_multiple_tregen_en_bloque_u(t, 0, 0, 0, 0, "b", u"Tip", nullptr,
                                                                           &imagen, 1, &accion, &dato);
             EXPECT_EQ(imagen, nullptr);
             EXPECT_EQ(dato, nullptr);
         },
         i_BOTON, {0, 0, 0, 0}, 0,
         [&](auto d) {
             EXPECT_NE(boton(d)->callback_imagen, nullptr);
             EXPECT_NE(boton(d)->callback_dato_boton, nullptr);
             EXPECT_NE(boton(d)->callback_boton_ret_regen, nullptr);
             EXPECT_EQ(d->modo_imagen_boton, 1u);
         }},
        {"boton_texto_edicion_multiple: name, tooltip, caption", [](auto t) {
             Callback *caption = callback_vacio();
             // The tooltip precedes the caption in this family. Besides the fixed caption it takes
             // a callback for the text, and both are kept in the button.
             pntabla_append_dato_boton_texto_edicion_multiple_tregen_en_bloque_u(t, 0, 0, 0, 0, "b", u"Tip",
                                                                                 u"Caption", &caption, nullptr,
                                                                                 nullptr, nullptr);
         },
         i_BOTON, {0, 0, 0, 0}, 0,
         [&](auto d) {
             EXPECT_EQ(texto(boton(d)->texto), u"Caption");
             EXPECT_EQ(texto(boton(d)->tooltip), u"Tip");
             EXPECT_NE(boton(d)->callback_texto, nullptr);
             // This family has no image mode argument and stores 65535, while the one above stores
             // the 1 it is given.
             EXPECT_EQ(d->modo_imagen_boton, 65535u);
         }},
        {"boton_editar", [](auto t) {
             Callback *accion = callback_vobool(CIERTO);
             pntabla_append_dato_boton_editar(t, 3, 2, 1, &accion);
         },
         i_BOTON_EDITAR, {3, 2, 3, 2}, 0,
         [](auto d) {
             // No i_boton_t is made for the special kinds, so the action is looked for in the
             // cell's data.
             EXPECT_EQ(d->entidad.dato_boton, nullptr);
             EXPECT_NE(d->callback_boton_ret_vobool, nullptr);
             EXPECT_EQ(d->callback_boton_ret_regen, nullptr);
             EXPECT_EQ(d->modo_imagen_boton, 1u);
             EXPECT_EQ(d->editable, 1);
         }},
        {"boton_editar_tregen_en_bloque", [](auto t) {
             Callback *accion = callback_ulong(3);
             // The 0 after the block is the image mode, and the ULONG action goes to the regen
             // field even though the kind is the same as in the case above.
             pntabla_append_dato_boton_editar_tregen_en_bloque(t, 0, 0, 1, 0, 0, &accion);
         },
         i_BOTON_EDITAR, {0, 0, 1, 0}, 0, [](auto d) { EXPECT_NE(d->callback_boton_ret_regen, nullptr); }},
        {"boton_borrar_tregen", [](auto t) { pntabla_append_dato_boton_borrar_tregen(t, 0, 1, 0, nullptr); },
         i_BOTON_BORRAR, {0, 1, 0, 1}, 0, [](auto d) { EXPECT_EQ(d->callback_boton_ret_regen, nullptr); }},
        {"boton_copiar_en_bloque", [](auto t) {
             Callback *accion = callback_vobool(FALSO);
             pntabla_append_dato_boton_copiar_en_bloque(t, 0, 0, 0, 2, 0, &accion);
         },
         i_BOTON_COPIAR, {0, 0, 0, 2}, 0, [](auto d) { EXPECT_NE(d->callback_boton_ret_vobool, nullptr); }},
        {"boton_exportar", [](auto t) { pntabla_append_dato_boton_exportar(t, 0, 0, 1, nullptr); }, i_BOTON_EXPORTAR,
         {0, 0, 0, 0}, 0, nullptr},
    };
    comprueba_casos(casos);
    // Destroyed last, because the first case compares its button's icon with it through a
    // reference capture.
    imagen_destruye(&listado);
}

TEST_F(Apendices, TheEmptyTextIsStaticAndEmptyCellsTakeTheirColour)
{
    const WCHAR *vacia = pntabla_texto_celda_vacia();
    EXPECT_EQ(texto(vacia), u"--");
    // Two calls return the same address, so callers may keep the pointer but must not free it.
    EXPECT_EQ(pntabla_texto_celda_vacia(), vacia);
    pntabla_append_dato_vacio_con_color(t, 2, 3, 7);
    EXPECT_EQ(ultima(), celda(2, 3));
    EXPECT_EQ(ultima()->color, 7u);
    EXPECT_EQ(num_filas(), 3u);
    pntabla_append_dato_vacio(t, 0, 0);
    // The appender for empty cells gives them colour 1 when none is asked for, whereas a cell made
    // directly by the append core starts with colour 0.
    EXPECT_EQ(celda(0, 0)->color, 1u);
    // Rows 5 to 4 are the wrong way round, so the cell is refused. The colour 9 then has no cell
    // to go to, and the appender must cope with that.
    pntabla_append_dato_vacio_en_bloque_con_color(t, 5, 0, 4, 0, 9);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"ind_fila_ini <= ind_fila_fin"});
    // A refused append clears the last cell; it does not leave the previous one in place.
    EXPECT_EQ(ultima(), nullptr);
}

TEST_F(Apendices, FillerOfTheLastRow)
{
    // Six items in three columns fill two rows exactly, so there is nothing to complete.
    i_each_append_dato_vacio(6, 3, t);
    EXPECT_EQ(num_celdas(), 0u);
    // The seventh item falls on row 2, column 0, so columns 1 and 2 of that row are filled with
    // empty cells.
    i_each_append_dato_vacio(7, 3, t);
    EXPECT_EQ(esquinas(), (std::vector<std::pair<ULONG, ULONG>>{{2, 1}, {2, 2}}));
    // The last cell put in is at column 1, which shows that the filler runs from right to left.
    EXPECT_EQ(ultima(), celda(2, 1));
    // With zero columns there is no last row to work out, as the division has no result, so the
    // call is reported instead.
    i_each_append_dato_vacio(7, 0, t);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_columnas > 0"});
}

}  // namespace
