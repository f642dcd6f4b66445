// The list's attributes, callbacks, bars and queries, before and after the panel.
#include "pnlista_prueba.h"

#include <plataforma/toolkit/usuario.h>

#include <functional>

namespace pruebas_pnlista {
namespace {

using Atributos = PnlistaPrueba;

TEST_F(Atributos, PreferredSizeKeepsWhatIsNotGiven)
{
    crea({u"C"});
    // VO_ULONG_NINGUNO stands for a size not given: the width stays at its initial 200 while the
    // height becomes 300.
    pnlista_set_dimensiones_preferidas(pnlista_, VO_ULONG_NINGUNO, 300);
    pnlista_set_dimensiones_preferidas(nullptr, 1, 1);  // nothing, and no report
    EXPECT_EQ(lista().info().ancho, 200u);
    EXPECT_EQ(lista().info().alto, 300u);
}

// The list already has a row here, but these queries are about the shown list, which does not
// exist until the panel is built. They answer zero, null or none, and asking too early is not
// reported as an error.
TEST_F(Atributos, QueriesBeforeThePanelAnswerNothing)
{
    crea({u"C"});
    fila_texto(u"a");
    EXPECT_EQ(pnlista_num_filas_visibles(pnlista_), 0u);
    EXPECT_EQ(pnlista_get_fila_con_indice(pnlista_, 0), nullptr);
    EXPECT_EQ(pnlista_get_fila_seleccionada(pnlista_), nullptr);
    EXPECT_EQ(pnlista_get_ind_fila_seleccionada(pnlista_), VO_ULONG_NINGUNO);
    EXPECT_EQ(pnlista_get_ind_fila_debajo_del_raton(pnlista_), VO_ULONG_NINGUNO);
    EXPECT_EQ(pnlista_get_fila_debajo_del_raton(pnlista_), nullptr);
    EXPECT_EQ(pnlista_get_lista(pnlista_), nullptr);
    EXPECT_EQ(pnlista_get_dlg_padre(pnlista_), nullptr);
    // Neither call has a shown list to act on, and the second also gets a null row. Both return
    // without a report.
    pnlista_reorganiza_columnas_lista(pnlista_);
    pnlista_redibuja_fila(pnlista_, nullptr);
    EXPECT_TRUE(toma_informes().empty());
}

struct Item {
    int clave;
};

// Compares by key, so two different objects can match. Without a comparison function the search
// matches only the same address.
VOBOOL misma_clave(const Item *a, const Item *b)
{
    return a->clave == b->clave ? CIERTO : FALSO;
}

TEST_F(Atributos, TheSearchByItemFindsParentsBeforeChildren)
{
    // p(1) > h(1), h2(2) > n(3); q(2)
    Item i1{1}, i1b{1}, i2{2}, i3{3}, i2b{2}, otro{1};
    crea({u"C"});
    pnlista_fila_t *p = fila();
    pnlista_fila_t *h = fila(p);
    pnlista_fila_t *h2 = fila(p);
    pnlista_fila_t *n = fila(h2);
    pnlista_fila_t *q = fila();
    pnlista_set_item_filaST(p, &i1, Item, nullptr);
    pnlista_set_item_filaST(h, &i1b, Item, nullptr);
    pnlista_set_item_filaST(h2, &i2, Item, nullptr);
    pnlista_set_item_filaST(n, &i3, Item, nullptr);
    pnlista_set_item_filaST(q, &i2b, Item, nullptr);
    struct Caso {
        const char *nombre;
        const Item *item;
        bool con_comparacion;
        VOBOOL encontrada;
        pnlista_fila_t *fila;
        pnlista_fila_t *hija;
    };
    // A value that is neither null nor a real row, used only for comparing and never followed. It
    // tells an output left untouched from one set to null.
    pnlista_fila_t *intacta = reinterpret_cast<pnlista_fila_t *>(8);
    // By key, otro matches p first, and then h, the first child of p, which also has key 1. For
    // i2b, h2 comes before q in depth-first order; its child n has key 3, so no child is given.
    const Caso casos[] = {
        {"the same pointer", &i2, false, CIERTO, h2, nullptr},
        {"depth 3", &i3, false, CIERTO, n, nullptr},
        {"a miss leaves both", &otro, false, FALSO, intacta, intacta},
        {"by comparison: the parent, and its first child too", &otro, true, CIERTO, p, h},
        {"by comparison: h2 before q", &i2b, true, CIERTO, h2, nullptr},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Both outputs are reset for each case, or the result of the one before could pass for an
        // untouched value.
        pnlista_fila_t *encontrada = intacta;
        pnlista_fila_t *hija = intacta;
        VOBOOL r = caso.con_comparacion
                       ? pnlista_existe_fila_con_item_fila_dadoST(pnlista_, caso.item, Item, misma_clave, &encontrada, &hija)
                       : pnlista_existe_fila_con_item_fila_dadoST(pnlista_, caso.item, Item, NULL, &encontrada, &hija);
        EXPECT_EQ(r, caso.encontrada);
        EXPECT_EQ(encontrada, caso.fila);
        EXPECT_EQ(hija, caso.hija);
    }
    // Both outputs are optional: a caller that only wants to know whether the item is there can
    // pass null.
    EXPECT_EQ(pnlista_existe_fila_con_item_fila_dadoST(pnlista_, &i3, Item, NULL, nullptr, nullptr), CIERTO);
}

TEST_F(Atributos, ASearchStopsAtTheThousandthLevel)
{
    Item hondo{5};
    crea({u"C"});
    pnlista_fila_t *f = nullptr;
    // The first row has no parent and each later one hangs from the row before, giving a single
    // chain of 1001 rows. The last is at depth 1000 counting from 0, just past the limit, and it
    // is the one with the item.
    for (int i = 0; i < 1001; ++i)
        f = fila(f);
    pnlista_set_item_filaST(f, &hondo, Item, nullptr);
    EXPECT_EQ(pnlista_existe_fila_con_item_fila_dadoST(pnlista_, &hondo, Item, NULL, nullptr, nullptr), FALSO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"recursividad < 1000"});
    // Destroying the list goes down the same chain and reaches the same limit. It is done here so
    // that its report is collected by this test.
    pnlista_destruye(&pnlista_);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"recursividad < 1000"});
}

// A setter takes ownership whether or not it keeps the callback: the caller's pointer is cleared
// in both cases, and a rejected callback is destroyed.
TEST_F(Atributos, ASecondCallbackIsReportedAndTheFirstKept)
{
    using Setter = void (*)(pnlista_t *, Callback **);
    const std::pair<Setter, const char *> setters[] = {
        {pnlista_set_callback_seleccion_fila, "pnlista->callback_seleccion_fila == NULL"},
        {pnlista_set_callback_doble_click_fila, "pnlista->callback_doble_click_fila == NULL"},
        {pnlista_set_callback_cambio_en_lista, "pnlista->callback_cambio_en_lista == NULL"},
        {pnlista_set_callback_menu_contextual_fila, "pnlista->callback_menu_contextual == NULL"},
        {pnlista_set_callback_regenera_pnlista, "pnlista->callback_regenera_pnlista == NULL"},
    };
    crea({u"C"});
    size_t vivos = callback_num_vivos();
    for (const auto &[setter, texto] : setters) {
        SCOPED_TRACE(texto);
        Callback *primero = cuenta(nullptr);
        Callback *segundo = cuenta(nullptr);
        setter(pnlista_, &primero);
        setter(pnlista_, &segundo);
        EXPECT_EQ(primero, nullptr);
        EXPECT_EQ(segundo, nullptr);
        EXPECT_EQ(toma_informes(), std::vector<std::string>{texto});
    }
    // Of the ten callbacks created, the first of each pair stays in the list and the second is
    // gone, so the count grows by the number of setters.
    EXPECT_EQ(callback_num_vivos(), vivos + std::size(setters));
    // The edit bar keeps a regeneration callback set before, and destroys the one it is given.
    pnlista_btnlis_set_con_botonera_lista(pnlista_, nullptr, nullptr, nullptr, nullptr, CIERTO, nullptr, nullptr,
                                          cuenta(nullptr), 0, 0);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pnlista->callback_regenera_pnlista == NULL"});
    // A second edit bar is refused as a whole. The callback passed with it is destroyed too, so
    // the live count below is unchanged.
    pnlista_btnlis_set_con_botonera_lista(pnlista_, cuenta(nullptr), nullptr, nullptr, nullptr, CIERTO, nullptr, nullptr,
                                          nullptr, 0, 0);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pnlista->con_botonera_edicion_tipo_lista == FALSO"});
    EXPECT_EQ(callback_num_vivos(), vivos + std::size(setters));
}

TEST_F(Atributos, BarsKeepTheirButtonsInOrder)
{
    crea({u"C"});
    pnlista_btnlis_append_separador_a_botonera(pnlista_);
    pnlista_btnlis_append_separador_a_botonera(pnlista_);
    pnlista_btnlis_append_boton_a_botonera(pnlista_, "nuevo", u"Nuevo", u"Un nuevo elemento", nullptr, nullptr);
    pnlista_btnli_append_botones_extra_botonera(pnlista_, nullptr);  // nothing
    Panel_t *p = entrega();
    usuario.espera("lista", [](orv2_testing::Dialogo &d) {
        std::string texto = d.describe();
        size_t separadores = 0;
        // The two separators have the same name, so looking one up by name could not show that
        // there are two. They are counted in the text description of the dialog instead.
        for (size_t pos = texto.find("separador \"separador\""); pos != std::string::npos;
             pos = texto.find("separador \"separador\"", pos + 1))
            ++separadores;
        EXPECT_EQ(separadores, 2u);
        EXPECT_NE(d.busca("lista_con_botones/nuevo"), nullptr);
        d.acepta();
    });
    dlgokcan_lanzaDialogoAceptado_u("lista", nullptr, u"Lista", p, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(Atributos, ReadyIconsAreTheirImages)
{
    const std::pair<Imagen_t *(*)(), const char *> sin_valor[] = {
        {pnlista_icono_3dalamb, "3dalamb"}, {pnlista_icono_3dsolid, "3dsolid"}, {pnlista_icono_3dtrans, "3dtrans"}};
    for (const auto &[icono, esperado] : sin_valor) {
        Imagen_t *imagen = icono();
        EXPECT_EQ(nombre(imagen), esperado);
        // Each call to an icon function gives an image that the caller owns and has to destroy.
        imagen_destruye(&imagen);
    }
    // The first name is the image for CIERTO and the second the one for FALSO; the loop below asks
    // for both.
    const std::tuple<Imagen_t *(*)(VOBOOL), const char *, const char *> con_valor[] = {
        {pnlista_icono_candado, "candad1", "candad0"},
        {pnlista_icono_check, "checkon", "checkoff"},
        {pnlista_icono_radio_simulado_con_vobools, "radioon", "radiooff"}};
    for (const auto &[icono, si, no] : con_valor)
        for (VOBOOL v : {CIERTO, FALSO}) {
            Imagen_t *imagen = icono(v);
            EXPECT_EQ(nombre(imagen), v == CIERTO ? si : no);
            imagen_destruye(&imagen);
        }
    // The width follows the palette's font: 3 characters come to 21 pixels.
    EXPECT_EQ(pnlista_cars_a_px(3), pnpaleta_ancho_font_px(3.0));
    EXPECT_EQ(pnlista_cars_a_px(3), 21u);
}

}  // namespace
}  // namespace pruebas_pnlista
