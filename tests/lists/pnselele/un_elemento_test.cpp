// The single selection, the queries and settings through a built panel's list, and the search.
#include "pnselele_prueba.h"

namespace pruebas_pnselele {
namespace {

using SeleleUnElemento = PnseleleTest;
using SeleleConsultas = PnseleleTest;
using SeleleBusqueda = PnseleleTest;

pnselele_t *diez_veinte_treinta()
{
    pnselele_t *p = pnselele_crea_vacio_u(nullptr, u"Name");
    pnselele_append_elemento_u(p, 10, u"Ten");
    pnselele_append_elemento_u(p, 20, u"Twenty");
    pnselele_append_elemento_u(p, 30, u"Thirty");
    return p;
}

// The variable id gives the initial line and receives the choice when the dialog is accepted.
// Until then, moving the selection, by hand or through the setter, leaves it alone.
TEST_F(SeleleUnElemento, TheSelectedLineIsTheChoiceAndADoubleClickAccepts)
{
    ULONG id = 20;
    pnselele_t *p = diez_veinte_treinta();
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_un_elemento(p, 0, 0, &id), [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("sel_dat_fil");
        EXPECT_EQ(l.info().num_columnas, 1u);  // no check column
        EXPECT_EQ(l.seleccion(), 1u);
        EXPECT_TRUE(l.celda_dibujada(1, 0).con_fondo);
        EXPECT_FALSE(l.celda_dibujada(0, 0).con_fondo);
        EXPECT_EQ(pnselele_get_id_fila_foco(p), 20u);
        EXPECT_EQ(pnselele_get_id_seleccionado_en_lista_seleccion_simple(p), 20u);
        pnselele_set_id_seleccionado_en_lista_seleccion_simple(p, 99);
        EXPECT_EQ(l.seleccion(), 1u);
        pnselele_set_id_seleccionado_en_lista_seleccion_simple(p, 10);
        EXPECT_EQ(l.seleccion(), 0u);
        EXPECT_TRUE(l.celda_dibujada(0, 0).con_fondo);  // redrawn with it
        // The list already stands on 10, yet the variable still holds its initial 20.
        EXPECT_EQ(id, 20u);
        l.doble_click(2);
        EXPECT_FALSE(d.abierto());
    }));
    EXPECT_EQ(id, 30u);

    EXPECT_FALSE(muestra(pnselele_panel_seleccion_un_elemento(diez_veinte_treinta(), 0, 0, &id), [](Dialogo &d) {
        d.lista("sel_dat_fil").selecciona(0);
        d.cancela();
    }));
    EXPECT_EQ(id, 30u);
    sin_restos();
}

// With no line selected OK still closes the dialog as accepted, but there is no identifier to
// write, so the problem is reported and id keeps its 55.
TEST_F(SeleleUnElemento, AnUnknownInitialIdSelectsNothingAndOKWritesNothing)
{
    ULONG id = 55;
    pnselele_t *p = diez_veinte_treinta();
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_un_elemento(p, 0, 0, &id), [&](Dialogo &d) {
        EXPECT_EQ(d.lista("sel_dat_fil").seleccion(), VO_ULONG_NINGUNO);
        EXPECT_EQ(pnselele_get_id_fila_foco(p), VO_ULONG_NINGUNO);
        // With nothing selected the query answers an empty array, not null, and the caller still
        // has to destroy it.
        ArrULong *ninguno = pnselele_get_ids_seleccionados_en_lista(p);
        EXPECT_EQ(arr_NumElemsULong(ninguno), 0u);
        arr_DestruyeULong(&ninguno);
        d.acepta();
    }));
    EXPECT_EQ(id, 55u);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"ind_elemento_seleccionado != ULONG_MAX"});

    // Without a variable: reported, nothing selected, nothing written.
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_un_elemento(diez_veinte_treinta(), 0, 0, nullptr), [](Dialogo &d) {
        d.lista("sel_dat_fil").selecciona(1);
        d.acepta();
    }));
    // Just the new report is expected, because the earlier call to toma_informes already took the
    // previous one.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(id_elemento_seleccionado) != NULL"});
    sin_restos();
}

TEST_F(SeleleConsultas, ChecksReadAndSetThroughTheList)
{
    pnselele_t *p = objeto({u"A", u"B", u"C"});
    EXPECT_FALSE(muestra(pnselele_panel_seleccion_elementos(p, 0, 0, ids({0})), [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("sel_dat_fil");
        l.pulsa_celda(2, 0);
        ArrULong *marcados = pnselele_get_ids_seleccionados_en_lista_seleccion_multiple(p);
        EXPECT_EQ(valores(marcados), (std::vector<ULONG>{0, 2}));
        arr_DestruyeULong(&marcados);

        // Going from {0, 2} to {1, 2} changes two lines, and the count shows that an unchanged
        // line is not redrawn.
        ULONG redibujos = l.registro().redibujos_fila;
        pnselele_set_ids_seleccionados_en_lista_seleccion_multiple(p, ids({1, 2}));
        EXPECT_EQ(l.registro().redibujos_fila, redibujos + 2);  // lines 0 and 1 changed, 2 did not
        EXPECT_EQ(checks(l), "-xx");
        // The general setter accepts an empty array on a check list and clears it, while on a
        // single selection the same call is reported.
        pnselele_set_ids_seleccionados_en_lista(p, ids({}));
        EXPECT_EQ(checks(l), "---");
        marcados = pnselele_get_ids_seleccionados_en_lista(p);
        EXPECT_EQ(arr_NumElemsULong(marcados), 0u);
        arr_DestruyeULong(&marcados);
        EXPECT_EQ(pnselele_get_id_fila_foco(p), 2u);  // the line the click selected

        // Single-selection operations on a check list: reported, neutral.
        EXPECT_EQ(pnselele_get_id_seleccionado_en_lista_seleccion_simple(p), VO_ULONG_NINGUNO);
        pnselele_set_id_seleccionado_en_lista_seleccion_simple(p, 0);
        EXPECT_EQ(l.seleccion(), 2u);
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{"pnselele->es_seleccion_multiple == FALSO",
                                                             "pnselele->es_seleccion_multiple == FALSO"}));
        d.cancela();
    }));
    sin_restos();
}

TEST_F(SeleleConsultas, ASingleSelectionTakesExactlyOneIdentifier)
{
    ULONG id = 10;
    pnselele_t *p = diez_veinte_treinta();
    EXPECT_FALSE(muestra(pnselele_panel_seleccion_un_elemento(p, 0, 0, &id), [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("sel_dat_fil");
        pnselele_set_ids_seleccionados_en_lista(p, ids({}));
        EXPECT_EQ(l.seleccion(), 0u);
        pnselele_set_ids_seleccionados_en_lista(p, ids({30, 10}));
        EXPECT_EQ(l.seleccion(), 2u);
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{"arr_NumElemsULong(ids_seleccionado) == 1",
                                                             "arr_NumElemsULong(ids_seleccionado) == 1"}));
        pnselele_set_ids_seleccionados_en_lista(p, ids({20}));
        ArrULong *uno = pnselele_get_ids_seleccionados_en_lista(p);
        EXPECT_EQ(valores(uno), std::vector<ULONG>{20});
        arr_DestruyeULong(&uno);
        // Multiple-selection operations on it: reported, neutral.
        ArrULong *vacio = pnselele_get_ids_seleccionados_en_lista_seleccion_multiple(p);
        EXPECT_EQ(arr_NumElemsULong(vacio), 0u);
        arr_DestruyeULong(&vacio);
        pnselele_set_ids_seleccionados_en_lista_seleccion_multiple(p, ids({10}));
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{"pnselele->es_seleccion_multiple == CIERTO",
                                                             "pnselele->es_seleccion_multiple == CIERTO"}));
        d.cancela();
    }));
    // The selection moved to 30 and then 20, but the dialog was cancelled, so the variable keeps
    // 10.
    EXPECT_EQ(id, 10u);
}

// Twelve elements; the search's lines are the rows, in order.
pnselele_t *doce()
{
    pnselele_t *p = pnselele_crea_vacio_u(nullptr, u"Name");
    const char16_t *nombres[] = {u"Wall A", u"Wall B", u"Slab A", u"Slab B", u"Beam A", u"Beam B",
                                 u"Column A", u"Column B", u"Roof A", u"Roof B", u"Stair A", u"Stair B"};
    for (ULONG i = 0; i < 12; ++i)
        pnselele_append_elemento_u(p, 100 + i, nombres[i]);
    return p;
}

TEST_F(SeleleBusqueda, TheLineFoundIsSelectedOnlyWhenAcceptedAndAlwaysRemembered)
{
    ULONG ind_busqueda = 3;
    pnselele_t *p = doce();
    EXPECT_EQ(pnselele_seria_aconsejable_poner_boton_buscar(p), CIERTO);
    // The text is what the search box first shows, and ind_busqueda carries the found line from
    // one search to the next. The panel is built after this call.
    pnselele_set_con_boton_buscar(p, u"beam", &ind_busqueda);
    EXPECT_FALSE(muestra(pnselele_panel_seleccion_elementos(p, 0, 0, ids({})), [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("lista_seleccion/sel_dat_fil");
        // Queued before the button is pressed, because the search dialog opens and closes within
        // that press.
        usuario.espera("pnselele_buscar", [](Dialogo &b) {
            orv2_testing::Lista lineas = b.lista("lineas");
            EXPECT_EQ(lineas.num_lineas(), 2u);  // "beam" typed at first
            EXPECT_EQ(utf8(comp_getTexto_u(b.componente("texto"))), "beam");
            lineas.selecciona(1);
            b.acepta();
        });
        d.pulsa("lista_seleccion/botonera/buscar");
        EXPECT_EQ(ind_busqueda, 5u);
        EXPECT_EQ(l.seleccion(), 5u);
        EXPECT_EQ(pnselele_get_id_fila_foco(p), 105u);

        usuario.espera("pnselele_buscar", [](Dialogo &b) {
            b.escribe("texto", "");
            EXPECT_EQ(b.lista("lineas").seleccion(), 5u);  // it starts where the last one ended
            b.lista("lineas").selecciona(9);
            b.cancela();
        });
        l.selecciona(0);
        d.pulsa("buscar");
        EXPECT_EQ(ind_busqueda, 5u);
        EXPECT_EQ(l.seleccion(), 0u);
        d.cancela();
    }));

    // Without a variable the search starts on no line and remembers nothing.
    pnselele_t *q = doce();
    pnselele_set_con_boton_buscar(q, nullptr, nullptr);
    EXPECT_FALSE(muestra(pnselele_panel_seleccion_elementos(q, 0, 0, ids({})), [&](Dialogo &d) {
        usuario.espera("pnselele_buscar", [](Dialogo &b) {
            EXPECT_EQ(b.lista("lineas").seleccion(), VO_ULONG_NINGUNO);
            b.lista("lineas").selecciona(11);
            b.acepta();
        });
        d.pulsa("buscar");
        // The line found still reaches the main list, even though there is no variable to keep it.
        EXPECT_EQ(d.lista("sel_dat_fil").seleccion(), 11u);
        EXPECT_EQ(d.componente("buscar") != nullptr, true);
        EXPECT_EQ(imagen_nombre(comp_getIcono(d.componente("buscar"))), std::string("buscar"));
        d.cancela();
    }));
    sin_restos();
}

}  // namespace
}  // namespace pruebas_pnselele
