// Bad input: a null list or row, a column past the last, an empty slot. Each is reported with
// its text, changes nothing, answers a neutral value and destroys what the call took over.
#include "pnlista_prueba.h"

#include <plataforma/docuobj.h>
#include <plataforma/memoria.h>

#include <functional>

namespace pruebas_pnlista {
namespace {

using EntradaErronea = PnlistaPrueba;

// Table-driven: each case calls one export with a single bad argument, and the loop below demands
// exactly one report with the given text, then compares the counts of live images and callbacks
// with those taken before the loop. Cases whose export answers a value check the neutral one
// inside their own lambda. The expected text is the guard's own condition, so rewording a guard in
// the library means changing it here too.
TEST_F(EntradaErronea, EveryGuardedExportReportsAndTakesItsNeutralExit)
{
    // One column makes 0 the only valid index: column 1 in the tooltip case is the first one past
    // the end, and 5 is far beyond it.
    crea({u"C"});
    // Slot 0 must still be empty when the icon and click callback cases for an empty slot run. The
    // later right text case fills it, so the table order matters.
    pnlista_fila_t *f = fila();  // one slot, empty
    // Its address is valid while the row behind it is null, which gets past a check of the address
    // and reaches the check of the row itself.
    pnlista_fila_t *nula = nullptr;
    pnlista_t *sin_lista = nullptr;
    struct Caso {
        const char *nombre;
        // The lambdas capture by reference and run only in the loop, after the whole table is
        // built, so the variables they use must be declared before the table and outlive it.
        std::function<void()> llamada;
        const char *informe;
    };
    const Caso casos[] = {
        {"append_cabecera", [&] { pnlista_append_cabecera(sin_lista, u"t", 0, FALSO, 1, nullptr); }, "(pnlista) != NULL"},
        {"tooltip past the last column", [&] { pnlista_set_tooltip_cabecera(pnlista_, 1, u"t"); }, "(cabecera) != NULL"},
        {"visible past the last column", [&] { EXPECT_EQ(pnlista_get_visible_cabecera(pnlista_, 5), FALSO); }, "(cabecera) != NULL"},
        {"append_fila_vacia", [&] { pnlista_append_fila_vacia(pnlista_, nullptr, nullptr); }, "(pnfila_anadida) != NULL"},
        {"borra_fila_vacia", [&] { pnlista_borra_fila_vacia(pnlista_, nullptr, &nula); }, "(*pnfila_anadida) != NULL"},
        {"row setter", [&] { pnlista_set_tipo_color_fondo_fila(nullptr, 1); }, "(pnfila) != NULL"},
        {"icon into no row", [&] { pnlista_append_celda_icono(nullptr, 0, pnlista_icono_check(CIERTO)); }, "(pnfila) != NULL"},
        {"icon past the slots", [&] { pnlista_append_celda_icono(f, 1, pnlista_icono_check(CIERTO)); }, "columna < num_celdas"},
        {"original text past the slots", [&] {
             // The text goes in by address and must come back null although column 3 is refused:
             // the call takes ownership even on failure, so a caller must not free it afterwards.
             WCHAR *t = widestr_nousar_copia(u"t", "prueba", __LINE__);
             pnlista_append_celda_texto_original(f, 3, &t, 0, 0);
             EXPECT_EQ(t, nullptr);
         }, "columna < num_celdas"},
        {"callback check into no row", [&] {
             // Neither pointer is examined after the call. That both callbacks were destroyed
             // shows only in the live callback count compared by the loop.
             Callback *get = cuenta(nullptr);
             Callback *set = cuenta_con_dato(nullptr);
             pnlista_append_dato_callback_check(nullptr, 0, &get, &set, 0);
         }, "(pnfila) != NULL"},
        {"own button callbacks past the slots", [&] {
             // These two callbacks are passed by value, leaving no pointer to inspect, so the live
             // count is again what proves the refused call destroyed them.
             pnlista_append_celda_boton(f, 2, nullptr, cuenta_con_dato(nullptr), cuenta(nullptr), CIERTO, CIERTO);
         }, "columna < num_celdas"},
        {"icon of an empty slot", [&] { pnlista_set_icono_celda(f, 0, pnlista_icono_check(FALSO)); }, "(celda) != NULL"},
        {"click callback of an empty slot", [&] {
             Callback *c = cuenta(nullptr);
             pnlista_set_callback_pulsado_celda(f, 0, &c);
             EXPECT_EQ(c, nullptr);
         }, "(celda) != NULL"},
        {"right text without text", [&] {
             // A valid cell goes into slot 0 first. Otherwise the missing cell would be reported
             // instead of the missing text.
             pnlista_append_celda_texto(f, 0, u"x", 0, 0);
             pnlista_set_texto_derecha_celda(f, 0, nullptr, 0);
         }, "(texto) != NULL"},
        {"setters of an empty slot", [&] { pnlista_set_indentacion_celda(f, 5, 1); }, "(celda) != NULL"},
        {"indentation of no row", [&] { EXPECT_EQ(pnlista_get_indentacion_celda(nullptr, 0), 0u); }, "(pnfila) != NULL"},
        {"item of no row", [&] { EXPECT_EQ(pnlista_nousar_get_item_fila(nullptr, "x"), nullptr); }, "(pnfila) != NULL"},
        {"attribute", [&] { pnlista_set_atributo_es_ordenable(nullptr, CIERTO); }, "(pnlista) != NULL"},
        {"callback of no list", [&] {
             Callback *c = cuenta(nullptr);
             pnlista_set_callback_seleccion_fila(nullptr, &c);
         }, "(pnlista) != NULL"},
        {"bar button without id", [&] {
             pnlista_btnlis_append_boton_a_botonera(pnlista_, nullptr, u"t", nullptr, pnlista_icono_check(CIERTO),
                                                    cuenta_con_dato(nullptr));
         }, "(id) != NULL"},
        {"edit bar of no list", [&] {
             // Two callbacks are handed over here, for the second and the ninth argument; if the
             // early exit destroyed just one, the live count would end one higher.
             pnlista_btnlis_set_con_botonera_lista(nullptr, cuenta(nullptr), nullptr, nullptr, nullptr, CIERTO, nullptr,
                                                   nullptr, cuenta(nullptr), 0, 0);
         }, "(pnlista) != NULL"},
        {"visible rows of no list", [&] { EXPECT_EQ(pnlista_num_filas_visibles(nullptr), 0u); }, "(pnlista) != NULL"},
        {"selected index of no list", [&] { EXPECT_EQ(pnlista_get_ind_fila_seleccionada(nullptr), VO_ULONG_NINGUNO); },
         "(pnlista) != NULL"},
        {"children of no row", [&] { EXPECT_EQ(pnlista_num_filas_hijas(nullptr), 0u); }, "(pnfila) != NULL"},
        {"search in no list", [&] {
             EXPECT_EQ(pnlista_nousar_existe_fila_con_item_fila_dado(nullptr, nullptr, nullptr, nullptr, nullptr), FALSO);
         }, "(pnlista) != NULL"},
        {"panel of no list", [&] { EXPECT_EQ(pnlista_panel(nullptr), nullptr); }, "(pnlista) != NULL"},
        {"list of no list", [&] { EXPECT_EQ(pnlista_get_lista(nullptr), nullptr); }, "(pnlista) != NULL"},
        {"destroy of no address", [&] { pnlista_destruye(nullptr); }, "(pnlista) != NULL"},
        {"destroy of a null list", [&] { pnlista_destruye(&sin_lista); }, "(*pnlista) != NULL"},
        {"path without a path", [&] {
             // Starts as a real row so that the null found afterwards proves the call wrote the
             // result. The parent passed is null, and that is what comes back.
             pnlista_fila_t *r = f;
             pnlista_append_get_fila_vacia(pnlista_, nullptr, nullptr, 0, 0, 0, 0, nullptr, &r);
             EXPECT_EQ(r, nullptr);  // the parent given
         }, "(arbus) != NULL"},
    };
    // Both baselines are taken before any lambda runs. The icons and callbacks are created inside
    // the lambdas, so one that is not destroyed raises the count above its baseline.
    size_t imagenes = imagen_num_vivas();
    size_t callbacks = callback_num_vivos();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.llamada();
        // Comparing with a one-element vector also rejects a second report from the same call. It
        // works case after case because taking the reports empties them.
        EXPECT_EQ(toma_informes(), std::vector<std::string>{caso.informe});
        EXPECT_EQ(imagen_num_vivas(), imagenes);
        EXPECT_EQ(callback_num_vivos(), callbacks);
    }
    EXPECT_EQ(pnlista_num_filas_hijas(f), 0u);
}

// The path is "a" followed by a null text. The first step is valid, yet no row for it may remain
// under the parent: a bad path is refused whole, not appended up to the fault.
TEST_F(EntradaErronea, APathWithANullTextAppendsNothing)
{
    crea({u"C"});
    apunorde_t *arbus = pnlista_crea_arbus_vacio();
    ArrCadenaU *ruta = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(ruta, u"a");
    arr_AppendCADENA_u(ruta, nullptr);
    pnlista_fila_t *padre = fila();
    // Null at first, so finding the parent in it afterwards shows that the refused call still sets
    // its result.
    pnlista_fila_t *r = nullptr;
    pnlista_append_get_fila_vacia(pnlista_, arbus, ruta, 0, 0, 0, 0, padre, &r);
    EXPECT_EQ(r, padre);
    EXPECT_EQ(pnlista_num_filas_hijas(padre), 0u);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(texto) != NULL"});
    // The call took over neither the path nor the tree, so the test destroys both.
    arr_DestruyeCADENA_u(&ruta);
    apunorde_destruye(&arbus);
}

// The tree, views, listings and search: a null list, row, state or look, a column past the last,
// an empty slot, a cell of the wrong kind, a second identifier.
TEST_F(EntradaErronea, TheTreesAndViewsExportsReportAndTakeTheirNeutralExit)
{
    crea({u"C"});
    pnlista_fila_t *f = fila();
    pnlista_fila_t *con_texto = fila_texto(u"t");
    // Given in advance for the second identifier case: the numeric setter checks the same field as
    // this text setter, so a row that already has a text identifier refuses a number.
    pnlista_set_id_unico_para_guardar_reponer_estado_fila(con_texto, u"uno");
    pnlista_estado_t *sin_estado = nullptr;
    // The look and the document below are both valid, so each listing case lacks just one argument
    // and reaches the guard it names.
    pnlista_datos_aspecto_listado_t *aspecto = pnlista_crea_datos_aspecto_listado_por_defecto();
    Documento_t *documento = docuobj_creaDocumento("d");
    // Same shape as the table in the first test, but no case here hands over a callback or an
    // icon, so the loop compares reports only.
    struct Caso {
        const char *nombre;
        std::function<void()> llamada;
        const char *informe;
    };
    const Caso casos[] = {
        {"expand with no list", [&] { pnlista_expande_fila(nullptr, f, CIERTO); }, "(pnlista) != NULL"},
        {"update with no list", [&] { pnlista_actualiza_seleccion(nullptr); }, "(pnlista) != NULL"},
        {"select with no list", [&] { pnlista_set_fila_seleccionada(nullptr, f); }, "(pnlista) != NULL"},
        {"mark with no list", [&] { pnlista_set_fila_cut_o_copy(nullptr, f, CIERTO); }, "(pnlista) != NULL"},
        {"lock with no row", [&] { pnlista_bloquea_celda_check(pnlista_, nullptr, 0, CIERTO, CIERTO, nullptr); },
         "(pnfila) != NULL"},
        {"lock of an empty slot", [&] {
             // Starts true so that false afterwards proves the refused lock wrote its answer
             // instead of leaving the variable untouched.
             VOBOOL cambiado = CIERTO;
             pnlista_bloquea_celda_check(pnlista_, f, 0, CIERTO, CIERTO, &cambiado);
             EXPECT_EQ(cambiado, FALSO);
         }, "(celda) != NULL"},
        {"lock past the last column", [&] { pnlista_bloquea_celda_enum(pnlista_, f, 4, CIERTO, 1, nullptr); },
         "(celda) != NULL"},
        {"check lock of a text", [&] { pnlista_bloquea_celda_check(pnlista_, con_texto, 0, CIERTO, CIERTO, nullptr); },
         "celda->tipo_celda == i_CELDA_CHECK || celda->tipo_celda == i_CELDA_CHECK_ICONO_TEXTO"},
        {"destroy a null state", [&] { pnlista_destruye_estado(&sin_estado); }, "(*estado) != NULL"},
        {"destroy no address", [&] { pnlista_destruye_estado(nullptr); }, "(estado) != NULL"},
        {"hand over no state", [&] { pnlista_set_estado_nueva_construccion(pnlista_, nullptr); }, "(estado) != NULL"},
        {"empty no list", [&] { pnlista_vacia_filas_lista_guardando_estado_anterior(nullptr, 0, 0); },
         "(pnlista) != NULL"},
        {"restore no list", [&] { pnlista_regenera_filas_lista_reponiendo_estado_anterior(nullptr); },
         "(pnlista) != NULL"},
        {"regenerate no list", [&] { pnlista_regenera_pnlista(nullptr); }, "(pnlista) != NULL"},
        {"expansion of no row", [&] { pnlista_set_expandido_fila(pnlista_, nullptr, CIERTO); }, "(pnfila) != NULL"},
        {"mirror without a variable", [&] { pnlista_set_expandido_pp_fila(pnlista_, f, nullptr); }, "(expandido) != NULL"},
        {"a second identifier", [&] { pnlista_set_id_unico_ulong_para_guardar_reponer_estado_fila(con_texto, 3); },
         "pnfila->id_unico_para_guardar_reponer_estado == NULL"},
        {"identifier of no row", [&] { pnlista_set_id_unico_para_guardar_reponer_estado_fila(nullptr, u"x"); },
         "(pnfila) != NULL"},
        {"number to select in no list", [&] { pnlista_set_id_unico_seleccionar_tras_guardar_reponer_estado(nullptr, 1); },
         "(pnlista) != NULL"},
        {"look setter of no look", [&] { pnlista_set_atributo_aspecto_listado_con_tabla_100_por_100(nullptr, FALSO); },
         "(datos_aspecto_listado) != NULL"},
        {"listing without a look", [&] { pnlista_append_documento(pnlista_, nullptr, documento); },
         "(datos_aspecto_listado) != NULL"},
        {"listing without a document", [&] { pnlista_append_documento(pnlista_, aspecto, nullptr); },
         "(documento) != NULL"},
        {"text listing without a document", [&] { pnlista_append_documento_para_test(pnlista_, nullptr); },
         "(documento) != NULL"},
        {"search in no list", [&] {
             pnlista_lanza_seleccion_fila_mediante_pnbustxt(nullptr, "b", 0, 0, 0, 0, nullptr, nullptr, nullptr);
         }, "(pnlista) != NULL"},
        {"ready-made panel without a selection", [&] {
             // One empty array serves as both the identifiers and the texts, leaving the null
             // selection as the sole fault. The test still owns the array after the refusal and
             // destroys it.
             ArrCadenaU *ids = arr_CreaCADENA_u(0);
             EXPECT_EQ(pnlista_panel_seleccion_ids_ArrCadena_u(ids, ids, u"t", nullptr), nullptr);
             arr_DestruyeCADENA_u(&ids);
         }, "(seleccionados) != NULL"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.llamada();
        EXPECT_EQ(toma_informes(), std::vector<std::string>{caso.informe});
    }
    // Nothing changed: the list is as it was, its lone row collapsed nowhere.
    EXPECT_EQ(pnlista_num_filas_hijas(f), 0u);
    // The listing without a look was given this document. A description holding just the
    // document's own line shows that nothing was appended before the refusal.
    EXPECT_EQ(orv2_testing::toma(docuobj_describe(documento)), "documento \"d\"\n");
    docuobj_destruye(&documento);
    pnlista_destruye_datos_aspecto_listado(&aspecto);
}

}  // namespace
}  // namespace pruebas_pnlista
