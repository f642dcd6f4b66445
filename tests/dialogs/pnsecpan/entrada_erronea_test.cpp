// Bad input: reported with the condition's text, no effect, and what the call would have taken
// over destroyed, with the host's pointers cleared.
#include "pnsecpan_prueba.h"

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orv2_pruebas;
using SecuenciaEntradaErronea = PnsecpanPrueba;

// The text is that of the failed condition, parentheses included, and it has to match exactly.
const std::vector<std::string> sin_secuencia = {"(secuencia_paneles) != NULL"};

// The last-stage settings report when there is no stage: whether the sequence has one.
bool tiene_etapa(pnsecpan_t *s)
{
    // The register is emptied before the probe so that older reports do not count, and again after
    // it so that the probe leaves no trace. Callers must therefore take the reports they want to
    // check before calling this.
    error_interno_limpia_registro();
    // On a sequence that has a stage the probe really changes that stage's setting, so it suits
    // only tests that do not depend on it.
    pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(s);
    bool tiene = error_interno_num_informes() == 0;
    error_interno_limpia_registro();
    return tiene;
}

// A call that fails must still release what it was given, because the host has already handed it
// over and has no pointer left to destroy it with.
TEST_F(SecuenciaEntradaErronea, ANullSequenceIsReportedAndWhatWasHandedOverDies)
{
    // Most cases expect the same single report, so informes defaults to it and is written out only
    // where the call breaks another condition.
    struct Caso {
        const char *nombre;
        std::function<void()> llama;  // checks that the pointers it passed by address are clear
        std::vector<std::string> informes = sin_secuencia;
    };
    // This gives the destroy call a valid address that holds null, which breaks a different
    // condition from passing no address at all.
    pnsecpan_t *nula = nullptr;
    const Caso casos[] = {
        {"destruye, null address", [] { pnsecpan_destruye(nullptr); }},
        {"destruye, null sequence", [&] { pnsecpan_destruye(&nula); }, {"(*secuencia_paneles) != NULL"}},
        {"data stage",
         [] {
             // The two callbacks are passed by address and can be checked here for null. The icon
             // is passed by value, so its release is checked only by the loop, after the case has
             // run.
             Callback *panel = callback_panel("p"), *visible = callback_vobool("v", CIERTO);
             dato_t *dato = nullptr;
             pnsecpan_anade_panel_datos_u(NULL, "e", u"E", NULL, icono(), 1, panel_1dato, NULL, NULL, NULL, dato,
                                          NULL, NULL, NULL, &panel, NULL, NULL, NULL, NULL, &visible, 0);
             EXPECT_EQ(panel, nullptr);
             EXPECT_EQ(visible, nullptr);
         }},
        {"8-bit data stage",
         [] {
             Callback *panel = callback_panel("p");
             pnsecpan_anade_panel_datos(NULL, "e", "E", "T", icono(), 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                        NULL, &panel, NULL, NULL, NULL, NULL, NULL, 0);
             EXPECT_EQ(panel, nullptr);
         }},
        {"item stage",
         [] {
             // All three callbacks of an item stage have separate variables, so a call that
             // released only some of them would be noticed.
             Callback *a = callback_panel("a"), *b = callback_panel("b"), *c = callback_vobool("c", CIERTO);
             pnsecpan_anade_panel_item_u(NULL, "e", u"E", NULL, icono(), NULL, NULL, NULL, &a, &b, &c, NULL, NULL, 0,
                                         obra_t);
             EXPECT_EQ(a, nullptr);
             EXPECT_EQ(b, nullptr);
             EXPECT_EQ(c, nullptr);
         }},
        {"8-bit item stage",
         [] {
             Callback *a = callback_panel("a");
             pnsecpan_anade_panel_item(NULL, "e", "E", NULL, icono(), NULL, NULL, NULL, &a, NULL, NULL, NULL, NULL, 0,
                                       obra_t);
             EXPECT_EQ(a, nullptr);
         }},
        {"join, null first",
         [] {
             pnsecpan_t *segunda = pnsecpan_crea_vacio();
             Callback *c = callback_void("regenera");
             // The second sequence is given something of its own, so the case also checks that its
             // contents die with it when there is no first sequence to join.
             pnsecpan_set_callback_regenera_secuencia_paneles(segunda, &c);
             pnsecpan_append_pnsecpan(NULL, &segunda);
             EXPECT_EQ(segunda, nullptr);
         }},
        {"join, null second address", [] { pnsecpan_append_pnsecpan(NULL, nullptr); },
         {"(secuencia_paneles) != NULL", "(secuencia_paneles_anadir) != NULL"}},
        {"join, null second",
         [] {
             // The first sequence is valid here, so only the null held at the second address is
             // reported. The first one is untouched and is destroyed by the case itself.
             pnsecpan_t *s = pnsecpan_crea_vacio(), *segunda = nullptr;
             pnsecpan_append_pnsecpan(s, &segunda);
             pnsecpan_destruye(&s);
         },
         {"(*secuencia_paneles_anadir) != NULL"}},
        {"line", [] { pnsecpan_append_linea_separacion_horizontal(NULL); }},
        {"title", [] { pnsecpan_append_titulo_separacion_horizontal_u(NULL, u"T"); }},
        {"8-bit title", [] { pnsecpan_append_titulo_separacion_horizontal(NULL, "T"); }},
        {"title and line", [] { pnsecpan_append_titulo_con_linea_separacion_horizontal_u(NULL, u"T"); }},
        {"8-bit title and line", [] { pnsecpan_append_titulo_con_linea_separacion_horizontal(NULL, "T"); }},
        {"level in", [] { pnsecpan_inicio_indentacion_arbol(NULL); }},
        {"level out", [] { pnsecpan_fin_indentacion_arbol(NULL); }},
        {"stage help",
         [] {
             Callback *c = callback_panel("ayuda");
             pnsecpan_set_callback_documento_ayuda_etapa(NULL, &c);
             EXPECT_EQ(c, nullptr);
         }},
        {"stage title", [] { pnsecpan_set_muestra_titulo_etapa_en_panel(NULL, CIERTO); }},
        {"stage refresh", [] { pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(NULL); }},
        {"sequence title", [] { pnsecpan_set_titulo_secuencia_paneles_u(NULL, u"T"); }},
        {"8-bit sequence title", [] { pnsecpan_set_titulo_secuencia_paneles(NULL, "T"); }},
        {"logo", [] { pnsecpan_set_panel_logo_secuencia_paneles(NULL, panel_crea("logo")); }},
        {"background", [] { pnsecpan_set_imagen_fondo_secuencia_paneles(NULL, icono()); }},
        {"dialog size", [] { pnsecpan_set_atributo_tamanyo_dialogo(NULL, 1); }},
        {"script width", [] { pnsecpan_set_atributo_ancho_maximo_texto_guion(NULL, 10); }},
        {"script above", [] { pnsecpan_set_atributo_mostrar_guion_asistente_arriba(NULL); }},
        {"script with one", [] { pnsecpan_set_atributo_mostrar_guion_asistente_aunque_solo_haya_uno(NULL); }},
        {"stage titles", [] { pnsecpan_set_atributo_mostrar_titulos_etapa_en_paneles(NULL); }},
        {"common panel rebuilt", [] { pnsecpan_set_es_necesario_regenerar_panel_comun(NULL, FALSO); }},
        {"common panel",
         [] {
             Callback *c = callback_panel("comun");
             // The datum goes in by value with its destroy function; the failed call has to run
             // that function, or the datum would remain alive.
             pnsecpan_anade_panel_comun_datos_u(NULL, panel_1dato, crea_dato("comun"), destruye_dato, &c);
             EXPECT_EQ(c, nullptr);
         }},
        {"regenerate callback",
         [] {
             Callback *c = callback_void("regenera");
             pnsecpan_set_callback_regenera_secuencia_paneles(NULL, &c);
             EXPECT_EQ(c, nullptr);
         }},
        {"can-finish receptor",
         [] {
             Callback *c = callback_vobool("puede", CIERTO);
             pnsecpan_append_receptor_se_puede_finalizar(NULL, &c);
             EXPECT_EQ(c, nullptr);
         }},
        {"accepted receptor",
         [] {
             Callback *c = callback_void("aceptado");
             pnsecpan_append_receptor_aceptado(NULL, &c);
             EXPECT_EQ(c, nullptr);
         }},
        {"datum", [] { pnsecpan_append_dato_asociado_destruir(NULL, crea_dato("d"), destruye_dato); }},
        {"array",
         [] {
             // The failed call has to release both the array and the element in it.
             ArrEstructura(struct dato_t) *array = arr_CreaPunteroST(0, dato_t);
             arr_AppendPunteroST(array, crea_dato("a"), dato_t);
             pnsecpan_append_dato_asociado_ArrST_destruir(NULL, array, destruye_dato, dato_t);
         }},
        {"regenerated", [] { EXPECT_EQ(pnsecpan_se_ha_regenerado_alguna_vez_secuencia_paneles(NULL), 0); }},
        {"parent", [] { EXPECT_EQ(pnsecpan_get_dlg_padre(NULL), nullptr); }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The case checks its own pointers while it runs. The reports and the objects left alive
        // are checked after each case, so a leak is put down to the case that caused it.
        caso.llama();
        EXPECT_EQ(toma_informes(), caso.informes);
        espera_nada_vivo();
    }
}

// A stage needs both a name and a title. Without either one it is not appended, and its callbacks
// and icon are destroyed.
TEST_F(SecuenciaEntradaErronea, AStageWithoutNameOrTitleIsLeftOutWithWhatItTook)
{
    struct Caso {
        const char *nombre;
        // The arguments are the sequence, the stage's name or null, and whether to give the stage
        // a title.
        std::function<void(pnsecpan_t *, const char *, bool)> anade;
    };
    const Caso casos[] = {
        {"data",
         [](pnsecpan_t *s, const char *nombre, bool con_titulo) {
             Callback *panel = callback_panel("p"), *visible = callback_vobool("v", CIERTO);
             pnsecpan_anade_panel_datos_u(s, nombre, con_titulo ? u"E" : nullptr, NULL, icono(), 0, NULL, NULL, NULL,
                                          NULL, NULL, NULL, NULL, NULL, &panel, NULL, NULL, NULL, NULL, &visible, 0);
             EXPECT_EQ(panel, nullptr);
         }},
        {"8-bit data",
         [](pnsecpan_t *s, const char *nombre, bool con_titulo) {
             Callback *panel = callback_panel("p");
             pnsecpan_anade_panel_datos(s, nombre, con_titulo ? "E" : nullptr, NULL, icono(), 0, NULL, NULL, NULL,
                                        NULL, NULL, NULL, NULL, NULL, &panel, NULL, NULL, NULL, NULL, NULL, 0);
         }},
        {"item",
         [](pnsecpan_t *s, const char *nombre, bool con_titulo) {
             Callback *a = callback_panel("a"), *b = callback_panel("b"), *c = callback_vobool("c", CIERTO);
             pnsecpan_anade_panel_item_u(s, nombre, con_titulo ? u"E" : nullptr, NULL, icono(), NULL, NULL, NULL, &a,
                                         &b, &c, NULL, NULL, 0, obra_t);
             EXPECT_EQ(c, nullptr);
         }},
        {"8-bit item",
         [](pnsecpan_t *s, const char *nombre, bool con_titulo) {
             Callback *a = callback_panel("a");
             pnsecpan_anade_panel_item(s, nombre, con_titulo ? "E" : nullptr, NULL, icono(), NULL, NULL, NULL, &a,
                                       NULL, NULL, NULL, NULL, 0, obra_t);
         }},
    };
    // One item serves all eight sequences, four kinds of stage by two missing pieces. Destroying a
    // sequence leaves the host's item alone, so it can be used again.
    obra_t *obra = crea_obra("A");
    for (const Caso &caso : casos) {
        for (bool sin_nombre : {true, false}) {
            SCOPED_TRACE(std::string(caso.nombre) + (sin_nombre ? ", no name" : ", no title"));
            pnsecpan_t *s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
            // Passing sin_nombre also as con_titulo makes exactly one piece missing. When it is
            // true the name is null and the title is "E"; when it is false the name is "e" and the
            // title is null.
            caso.anade(s, sin_nombre ? nullptr : "e", sin_nombre);
            // The reports have to be taken before tiene_etapa, which empties the register.
            EXPECT_EQ(toma_informes(), std::vector<std::string>{sin_nombre ? "(nombre) != NULL" : "(titulo) != NULL"});
            EXPECT_FALSE(tiene_etapa(s));
            // This is checked while the sequence is still alive: what the rejected stage took must
            // be gone already, not merely by the time the sequence is destroyed.
            espera_nada_vivo();
            pnsecpan_destruye(&s);
        }
    }
    destruye_obra(&obra);
}

// Unlike a stage without a name or title, an item stage that does not fit the sequence is reported
// and still appended.
TEST_F(SecuenciaEntradaErronea, AnItemStageOutOfPlaceIsReportedAndAppended)
{
    pnsecpan_t *sin_item = pnsecpan_crea_vacio();
    pnsecpan_anade_panel_item_u(sin_item, "e", u"E", NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0,
                                obra_t);
    // A sequence without an item breaks both conditions: it has no item to copy, and its item type
    // does not match obra_t. The two reports come in that order.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"secuencia_paneles->tipo_copia_item != i_SIN_ITEM",
                                                         "cad_cadenas_iguales(secuencia_paneles->tipo_item, "
                                                         "tipo_item) == CIERTO"}));
    EXPECT_TRUE(tiene_etapa(sin_item));
    pnsecpan_destruye(&sin_item);

    obra_t *obra = crea_obra("A");
    pnsecpan_t *s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
    // This sequence has an item, but of type obra_t while the stage names dato_t, so only the
    // comparison of types is reported.
    pnsecpan_anade_panel_item_u(s, "e", u"E", NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, dato_t);
    EXPECT_EQ(toma_informes(),
              std::vector<std::string>{"cad_cadenas_iguales(secuencia_paneles->tipo_item, tipo_item) == CIERTO"});
    EXPECT_TRUE(tiene_etapa(s));
    pnsecpan_destruye(&s);
    destruye_obra(&obra);
}

// The sequence itself is valid here; what is wrong is the moment or the argument of the call.
TEST_F(SecuenciaEntradaErronea, MisplacedCallsAreReported)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    // A new sequence is at level 0, so there is no level to close.
    pnsecpan_fin_indentacion_arbol(s);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"secuencia_paneles->nivel_indentacion_arbol_actual > 0"});
    // Level 0 is kept: one level in and out again balances.
    pnsecpan_inicio_indentacion_arbol(s);
    // If the rejected call had taken the level down to -1, opening one would only bring it back to
    // 0 and this call would be reported again.
    pnsecpan_fin_indentacion_arbol(s);
    EXPECT_TRUE(toma_informes().empty());

    // No stage yet: the last-stage settings change nothing, the help callback still dies.
    Callback *ayuda = callback_panel("ayuda");
    // With no stage to hold it, the callback is destroyed and the host's pointer is cleared, just
    // as when it is accepted.
    pnsecpan_set_callback_documento_ayuda_etapa(s, &ayuda);
    EXPECT_EQ(ayuda, nullptr);
    pnsecpan_set_muestra_titulo_etapa_en_panel(s, CIERTO);
    pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(s);
    // One report for each of the three calls above.
    EXPECT_EQ(toma_informes(), std::vector<std::string>(3, "num_etapas > 0"));

    // Joined into itself: nothing moves, nothing dies.
    Callback *regenera = callback_void("regenera");
    // This gives the sequence something that can be counted: if joining it to itself destroyed
    // anything, the callback count below would fall from 1.
    pnsecpan_set_callback_regenera_secuencia_paneles(s, &regenera);
    // The join takes the address of a pointer that it would normally clear, so a second variable
    // is used. That it still equals s afterwards means that the call stopped before taking
    // anything over.
    pnsecpan_t *misma = s;
    pnsecpan_append_pnsecpan(s, &misma);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"*secuencia_paneles_anadir != secuencia_paneles"});
    EXPECT_EQ(misma, s);
    EXPECT_EQ(callbacks_nuevos(), 1);
    // Only s is cleared here; misma still holds the old address and must not be used from now on.
    pnsecpan_destruye(&s);
    espera_nada_vivo();
}

}  // namespace
