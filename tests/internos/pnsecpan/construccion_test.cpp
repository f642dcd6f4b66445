// A stage's panel comes from the first constructor slot set, in the palette look of the kind;
// its visibility from the first rule that applies.
#include "pnsecpan_prueba.h"
#include "secuencia.h"

#include <plataforma/asercion.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orv2_pruebas;
using namespace pnsecpan;
using Construccion = PnsecpanPrueba;

// Each slot notes its number; the data words and the item are checked by the slot.
obra_t *g_item = nullptr;
// The data words are globals because the slots are plain functions with no captures. A test fills
// them before it calls etapa_desde, which copies the pointers into the stage, and the slots
// compare against the same array.
dato_t *g_d[4] = {};
// Common tail of the ten slots. It records two things at the moment of construction: which slot
// ran, and which panel kind was then on top of the palette stack. The look has to be read here,
// since the caller's look may be back in place once the build returns. The caller owns the panel
// returned.
struct Panel_t *anota(const char *slot)
{
    diario().push_back(slot);
    aspectos_vistos().push_back(pnpaleta_tipo_panel_actual());
    return panel_crea(slot);
}
struct Panel_t *slot1(void *item) { EXPECT_EQ(item, g_item); return anota("1"); }
struct Panel_t *slot2(void *item, void *d1) { EXPECT_EQ(item, g_item); EXPECT_EQ(d1, g_d[0]); return anota("2"); }
// From here on a slot with several data words checks the last one, which shows that the whole
// argument list arrived in its place.
struct Panel_t *slot3(void *item, void *d1, void *d2)
{
    EXPECT_EQ(item, g_item);
    EXPECT_EQ(d2, g_d[1]);
    (void)d1;
    return anota("3");
}
// The callback was created with a null pointer as its one 8-byte parameter. Finding the item at
// offset 0 therefore means that the build wrote it there before the call.
void *slot4(const vemospy_bloque_t *bloque)
{
    EXPECT_EQ(vemospy_lee_puntero(bloque, 0), g_item);
    return anota("4");
}
void *slot5(const vemospy_bloque_t *bloque)
{
    // The address of the launch's copy: the maker may replace what it holds.
    auto **pp = static_cast<void **>(vemospy_lee_puntero(bloque, 0));
    EXPECT_EQ(*pp, g_item);
    return anota("5");
}
struct Panel_t *slot6(void *d1) { EXPECT_EQ(d1, g_d[0]); return anota("6"); }
struct Panel_t *slot7(void *d1, void *d2) { EXPECT_EQ(d2, g_d[1]); (void)d1; return anota("7"); }
struct Panel_t *slot8(void *d1, void *d2, void *d3) { EXPECT_EQ(d3, g_d[2]); (void)d1, (void)d2; return anota("8"); }
struct Panel_t *slot9(void *d1, void *d2, void *d3, void *d4)
{
    EXPECT_EQ(d4, g_d[3]);
    (void)d1, (void)d2, (void)d3;
    return anota("9");
}
void *slot10(const vemospy_bloque_t *) { return anota("10"); }

// A stage with the slots from `desde` (1 to 10) on set.
i_etapa_t etapa_desde(int desde)
{
    auto d = std::make_unique<i_definicion_panel_t>();
    d->dato1 = g_d[0], d->dato2 = g_d[1], d->dato3 = g_d[2], d->dato4 = g_d[3];
    if (desde <= 1) d->func_panel_item = slot1;
    if (desde <= 2) d->func_panel_item_1dato = slot2;
    if (desde <= 3) d->func_panel_item_2dato = slot3;
    // The stage takes ownership of the callback through reset, so it goes away with the stage. The
    // nullptr holds the place of the item that slot4 expects to read.
    if (desde <= 4) d->callback_panel_item.reset(callback_nousar_crea(slot4, vemospy_parametro(1, 8, nullptr)));
    if (desde <= 5) d->callback_panel_item_pp.reset(callback_nousar_crea(slot5, vemospy_parametro(1, 8, nullptr)));
    if (desde <= 6) d->func_panel_1dato = slot6;
    if (desde <= 7) d->func_panel_2dato = slot7;
    if (desde <= 8) d->func_panel_3dato = slot8;
    if (desde <= 9) d->func_panel_4dato = slot9;
    if (desde <= 10) d->callback_panel.reset(callback_nousar_crea(slot10, nullptr));
    return d;
}

TEST_F(Construccion, TheFirstSlotSetBuildsThePanel)
{
    obra_t *obra = crea_obra("A");
    // The build takes the address of a void pointer, and an obra_t ** does not convert to void **,
    // hence this second variable. It holds the same address as g_item, which the item slots
    // compare with.
    void *copia = obra;
    g_item = obra;
    for (int i = 0; i < 4; ++i)
        g_d[i] = crea_dato("d" + std::to_string(i + 1));
    // Ten rounds, dropping one more slot from the front each time. Round 4, for example, has slots
    // 4 to 10 set and must leave exactly "4" in the diary.
    for (int desde = 1; desde <= 10; ++desde) {
        SCOPED_TRACE("slots from " + std::to_string(desde));
        // The diary is shared by all rounds, so without this the comparison below would also see
        // the slots of earlier rounds.
        diario().clear();
        i_etapa_t d = etapa_desde(desde);
        struct Panel_t *panel = i_crea_panel_de_definicion(d.get(), &copia, i_ASISTENTE_SIN_COLOR);
        // Comparing the whole vector proves two things: the right slot ran, and no later slot ran
        // after it.
        EXPECT_EQ(diario(), std::vector<std::string>{std::to_string(desde)});
        EXPECT_EQ(pnpanel_hay_panel(&panel), 1);
        pnpanel_destruye_panel(&panel);
    }
    // Taken by reference so that destruye_dato receives the address of the global element and not
    // that of a loop copy. The stages hold the same pointers but are gone by now, as each one
    // ended with its round.
    for (dato_t *&d : g_d)
        destruye_dato(&d);
    destruye_obra(&obra);
    espera_nada_vivo();
}

TEST_F(Construccion, PanelsAreBuiltInTheLookOfTheirKind)
{
    struct Caso {
        ULONG tipo_presentacion;
        ULONG aspecto;
        std::vector<std::string> informes;
    };
    // Of the named kinds, i_ASISTENTE_CON_COLOR alone gives look 1; the other five give 0. The
    // value 6 matches none of the named kinds: it is reported, yet the panel is still built, in
    // look 1.
    const Caso casos[] = {
        {i_ASISTENTE_CON_COLOR, 1, {}}, {i_ASISTENTE_SIN_COLOR, 0, {}},     {i_PANEL_PARA_ASISTENTE, 0, {}},
        {i_ASISTENTE_SIN_CLICK_ETAPAS, 0, {}}, {i_SIMPLE, 0, {}},          {i_DIALOGO_POR_ETAPA, 0, {}},
        {6, 1, {"default error: impossible value"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE("kind " + std::to_string(caso.tipo_presentacion));
        aspectos_vistos().clear();
        // Starting at slot 6 leaves the item slots unset, so the build can be given no copy at
        // all.
        i_etapa_t d = etapa_desde(6);
        // A marker that differs from both expected looks. If the build did not push its own look,
        // the slot would note 9; if it did not pop it again, the check after the build would not
        // find 9 on top.
        pnpaleta_apila_tipo_panel(9);
        struct Panel_t *panel = i_crea_panel_de_definicion(d.get(), nullptr, caso.tipo_presentacion);
        EXPECT_EQ(pnpaleta_tipo_panel_actual(), 9u);
        // Takes the marker off again, so that the next round starts from the same stack depth.
        pnpaleta_repon_tipo_panel();
        EXPECT_EQ(aspectos_vistos(), std::vector<ULONG>{caso.aspecto});
        EXPECT_EQ(toma_informes(), caso.informes);
        pnpanel_destruye_panel(&panel);
    }
}

TEST_F(Construccion, WithoutACopyItemSlotsGetNoItemAndNoConstructorIsReported)
{
    // slot1 compares its argument with this global, so setting it to null makes the slot check
    // that a build without a copy passes a null item.
    g_item = nullptr;
    i_etapa_t d = etapa_desde(1);
    struct Panel_t *panel = i_crea_panel_de_definicion(d.get(), nullptr, i_SIMPLE);
    EXPECT_EQ(diario(), std::vector<std::string>{"1"});
    pnpanel_destruye_panel(&panel);

    // With no slot set the build has nothing to call: it returns null and reports the missing
    // callback.
    auto vacia = std::make_unique<i_definicion_panel_t>();
    EXPECT_EQ(i_crea_panel_de_definicion(vacia.get(), nullptr, i_SIMPLE), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(callback) != NULL"});
    // The stack must be level after the failed build too, otherwise later panels would be drawn in
    // a look left behind.
    EXPECT_EQ(pnpaleta_num_tipos_panel_apilados(), 0u);
}

// The rules below all answer FALSO, because a stage without rules is visible. A 0 can then come
// just from a rule that was really asked.
VOBOOL visible_n(const char *n, VOBOOL respuesta)
{
    diario().push_back(n);
    return respuesta;
}
VOBOOL v1(void *) { return visible_n("v1", FALSO); }
VOBOOL v2(void *, void *) { return visible_n("v2", FALSO); }
VOBOOL v3(void *, void *, void *) { return visible_n("v3", FALSO); }
VOBOOL v4(void *, void *, void *, void *) { return visible_n("v4", FALSO); }
// Notes the name of the item it was handed, or "null", so the diary shows which item reached the
// rule and not merely that the rule ran.
VOBOOL v_item(const vemospy_bloque_t *bloque)
{
    diario().push_back("item " + (vemospy_lee_puntero(bloque, 0) == nullptr
                                      ? std::string("null")
                                      : static_cast<obra_t *>(vemospy_lee_puntero(bloque, 0))->nombre));
    return FALSO;
}

TEST_F(Construccion, TheFirstVisibilityRuleThatAppliesAnswers)
{
    struct Caso {
        int desde;  // rules from this one on are set: 1 to 4 functions, 5 callback, 6 item, 7 none
        std::string nota;
        std::vector<std::string> informes;
    };
    // When a function with fewer data words answers, each wider one that is also set is reported.
    // Starting at rule 1 leaves 2, 3 and 4 set, hence three reports; starting at 3 leaves one;
    // starting at 4 leaves none. Callbacks set beside a function are not reported.
    const Caso casos[] = {
        {1, "v1",
         {"definicion_panel->func_es_visible_panel_2dato == NULL", "definicion_panel->func_es_visible_panel_3dato == NULL",
          "definicion_panel->func_es_visible_panel_4dato == NULL"}},
        {2, "v2",
         {"definicion_panel->func_es_visible_panel_3dato == NULL", "definicion_panel->func_es_visible_panel_4dato == NULL"}},
        {3, "v3", {"definicion_panel->func_es_visible_panel_4dato == NULL"}},
        {4, "v4", {}},
        {5, "callback", {}},
        {6, "item A'", {}},
        {7, "", {}},
    };
    obra_t *copia = crea_obra("A'");
    // The stage stores the address of this variable, not the item, so the variable has to outlive
    // every stage that points to it.
    void *copia_pp = copia;
    for (const Caso &caso : casos) {
        SCOPED_TRACE("rules from " + std::to_string(caso.desde));
        diario().clear();
        i_definicion_panel_t d;
        if (caso.desde <= 1) d.func_es_visible_panel_1dato = v1;
        if (caso.desde <= 2) d.func_es_visible_panel_2dato = v2;
        if (caso.desde <= 3) d.func_es_visible_panel_3dato = v3;
        if (caso.desde <= 4) d.func_es_visible_panel_4dato = v4;
        if (caso.desde <= 5) d.callback_es_visible_panel.reset(callback_vobool("callback", FALSO));
        if (caso.desde <= 6) d.callback_es_visible_item.reset(callback_nousar_crea(v_item, vemospy_parametro(1, 8, nullptr)));
        // Set in every round, though the item rule is the one that reads the name through it: case
        // 6 expects "item A'".
        d.puntero_a_copia_del_item_para_edicion_pp = &copia_pp;
        // Case 7 has no rule at all and yields the default answer, visible. In the others the
        // rule's own FALSO comes back.
        EXPECT_EQ(i_es_visible_panel(&d), caso.desde == 7 ? 1 : 0);
        EXPECT_EQ(diario(), caso.nota.empty() ? std::vector<std::string>{} : std::vector<std::string>{caso.nota});
        EXPECT_EQ(toma_informes(), caso.informes);
    }
    // Outside a launch the item callback gets no item; a launch without item is reported.
    i_definicion_panel_t d;
    d.callback_es_visible_item.reset(callback_nousar_crea(v_item, vemospy_parametro(1, 8, nullptr)));
    diario().clear();
    // No address of a copy has been set yet, which is the state outside a launch. The item rule
    // still runs, with a null item and without a report.
    i_es_visible_panel(&d);
    void *sin_copia = nullptr;
    // Now the address is set but the pointer behind it is null. The callback sees the same null
    // item, so the single report expected below is what tells the two calls apart.
    d.puntero_a_copia_del_item_para_edicion_pp = &sin_copia;
    i_es_visible_panel(&d);
    EXPECT_EQ(diario(), (std::vector<std::string>{"item null", "item null"}));
    EXPECT_EQ(toma_informes(),
              std::vector<std::string>{"(*definicion_panel->puntero_a_copia_del_item_para_edicion_pp) != NULL"});
    destruye_obra(&copia);
}

}  // namespace
