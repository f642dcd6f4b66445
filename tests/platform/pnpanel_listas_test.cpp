// What the base panel library adds to lists (generic columns over a row's datum, the bar with
// one button, the double click that accepts), the value that lives with a panel, the basic
// services' identifiers and text joins, and the movable divider of a proportion layout.
#define VO_ORIGEN "pruebas"

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/basicos.h>
#include <plataforma/cadenas.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using orv2_testing::Dialogo;
using orv2_testing::toma;
using orv2_testing::utf8;

namespace {

using PnpanelListas = orv2_testing::EntornoLimpio;

// A row whose datum pointer sits at a misaligned offset.
#pragma pack(push, 2)
struct Fila {
    // Packing to two bytes puts the pointer right after this field, with no padding between them.
    uint16_t n;
    const char *dato;  // 2
};
#pragma pack(pop)
// The generic columns below are given 2 as the offset of the datum, so a change of layout has to
// stop the build here.
static_assert(offsetof(Fila, dato) == 2);

// Counts the calls to texto_dato, to show which rows asked for a text.
int llamadas_texto = 0;

// Returns a new copy that the caller must free. It builds a string from the datum without testing
// it, so it needs one that is not null.
WCHAR *texto_dato(const void *dato)
{
    ++llamadas_texto;
    std::u16string t = u"<" + orv2_testing::u16(static_cast<const char *>(dato)) + u">";
    return widestr_copia(t.c_str());
}

// The array holds the addresses of the elements of filas, so that vector must not grow or shrink
// while a list uses the array.
struct Filas {
    std::vector<Fila> filas;
    ArrPuntero *array = arr_CreaPunteroST(0, Fila);
    explicit Filas(std::vector<Fila> f) : filas(std::move(f))
    {
        for (Fila &fila : filas)
            arr_AppendPunteroST(array, &fila, Fila);
    }
    ~Filas() { arr_DestruyePunteroConTipo(&array, struct Fila); }
};

// Refuses on the first call and agrees from then on. The counter belongs to the test and reaches
// the function as a pointer in the parameter block.
VOBOOL refusa_una_vez(const vemospy_bloque_t *bloque)
{
    int *veces = static_cast<int *>(vemospy_lee_puntero(bloque, 0));
    return (*veces)++ == 0 ? FALSO : CIERTO;
}

void al_aceptar(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    ++*static_cast<int *>(vemospy_lee_puntero(bloque, 0));
}

void pulsado(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    ++*static_cast<int *>(vemospy_lee_puntero(bloque, 0));
}

TEST_F(PnpanelListas, AGenericColumnShowsTheTextOfTheRowsDatumAndSkipsANullOne)
{
    llamadas_texto = 0;
    Filas f({{0, "uno"}, {1, nullptr}});
    Lista_t *lista = nullptr;
    Componente_t *comp = lista_nousar_crea("l", f.array, 0, 0, "Fila", 300, 200, 0, 0, nullptr, 0, 1, nullptr, &lista, 0);
    lscolgen_definicion_t *definicion = lscolgen_crea_definicion_u(u"Datos", texto_dato);
    lista_columnaAnade(lista, lscolgen_nousar_columna_crea_generica_no_editable(definicion, 2));
    // The definition can go as soon as the column exists; the cells read below still find their
    // text function and title.
    lscolgen_destruye_definicion(&definicion);  // the host's: the column keeps what it needs
    orv2_testing::Lista l(comp);
    EXPECT_EQ(l.celda(0, 0).texto, "<uno>");
    EXPECT_EQ(l.celda(1, 0).texto, "");
    // There are two rows but one call: the null datum gives an empty cell without reaching
    // texto_dato.
    EXPECT_EQ(llamadas_texto, 1);
    EXPECT_EQ(utf8(l.columna(0).titulo), "Datos");
    EXPECT_EQ(l.columna(0).clase, TKUSUARIO_COLUMNA_GENERICA);
    // Without a definition, or without a text function, nothing is created and each call leaves
    // its own report.
    EXPECT_EQ(lscolgen_nousar_columna_crea_generica_no_editable(nullptr, 2), nullptr);
    EXPECT_EQ(lscolgen_crea_definicion_u(u"x", nullptr), nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(definicion) != NULL", "(texto) != NULL"}));
    comp_destruye(&comp);
}

TEST_F(PnpanelListas, TheBarOfOneButtonAndTheDoubleClickThatAccepts)
{
    Filas f({{0, "a"}, {1, "b"}, {2, "c"}});
    // The list is given the address of valor and writes the chosen row there, so this block has to
    // last as long as the list. It is handed over to the panel further down for that reason.
    pnpanel_datos_panel_ulong_t *indice = pnpanel_crea_datos_panel_ulong(0);
    Lista_t *lista = nullptr;
    lista_nousar_crea("l", f.array, 0, 0, "Fila", 300, 200, 0, 0, nullptr, 0, 1, &indice->valor, &lista, 0);
    lscolgen_definicion_t *definicion = lscolgen_crea_definicion_u(u"Datos", texto_dato);
    lista_columnaAnade(lista, lscolgen_nousar_columna_crea_generica_no_editable(definicion, 2));
    lscolgen_destruye_definicion(&definicion);
    // Makes a double click on a row try to accept the dialog, as the OK button would.
    rcpcomun_setReceptorDobleClickListaAceptada(lista);
    int pulsaciones = 0, negativas = 0, aceptaciones = 0;
    Componente_t *boton = tbboton_creaEx_u("buscar", nullptr, u"", u"Buscar",
                                           rcpaccion_creaConDato(pulsado, vemospy_parametro(1, 8, &pulsaciones)), FALSO);
    Panel_t *panel = pnlstbt_nousar_creaListaBotonesSinDato("lista_seleccion", lista, "", boton, 0, 1, 1);
    pnpanel_comp_destruye_datos_panel_ulong(panel_getComp(panel), indice);
    // The check runs before the dialog closes, so the first attempt is turned down and the second
    // goes through.
    comp_setFuncionSePuedeFinalizar(panel_getComp(panel), refusa_una_vez, vemospy_parametro(1, 8, &negativas));
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, al_aceptar,
                                                                     vemospy_parametro(1, 8, &aceptaciones)));
    usuario.espera("sel", [&](Dialogo &d) {
        d.pulsa("lista_seleccion/botonera/buscar");
        EXPECT_EQ(pulsaciones, 1);
        // The double click on row 2 is refused and the dialog stays open. The one on row 1 is
        // accepted, and the value left is 1.
        d.lista("l").doble_click(2);
        EXPECT_TRUE(d.abierto());  // the check refused
        d.lista("l").doble_click(1);
        EXPECT_FALSE(d.abierto());
        EXPECT_EQ(indice->valor, 1u);
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("sel", nullptr, u"Sel", panel, FALSO), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // There were two attempts but one acceptance: the receiver is not told of the refused one.
    EXPECT_EQ(aceptaciones, 1);

    // Without a list: reported, the button destroyed.
    ULONG vivos = toolkit_num_componentes_vivos();
    Componente_t *otro = tbboton_creaEx_u("x", nullptr, u"", u"", nullptr, FALSO);
    EXPECT_EQ(pnlstbt_nousar_creaListaBotonesSinDato("n", nullptr, "", otro, 0, 1, 1), nullptr);
    EXPECT_EQ(toolkit_num_componentes_vivos(), vivos);
    pnpanel_comp_destruye_datos_panel_ulong(nullptr, pnpanel_crea_datos_panel_ulong(3));
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(lista) != NULL", "(comp) != NULL"}));
}

TEST_F(PnpanelListas, IdentifiersAndQuotedJoinedTexts)
{
    ULONG contador = 0;
    // Gives the current value and then adds one: from 0, two calls return 0 and 1 and leave the
    // counter at 2.
    EXPECT_EQ(vemoid_nuevo_id(&contador, 0), 0u);
    EXPECT_EQ(vemoid_nuevo_id(&contador, 0), 1u);
    EXPECT_EQ(contador, 2u);
    EXPECT_EQ(vemoid_nuevo_id(nullptr, 0), VO_ULONG_NINGUNO);

    struct Caso {
        std::vector<const char16_t *> textos;
        const char *unidos;
    };
    // A null text is not skipped: it becomes an empty pair of quotes, so the joined text keeps one
    // place for each element.
    const Caso casos[] = {{{}, ""}, {{u"R1"}, "'R1'"}, {{u"R1", nullptr, u"R3"}, "'R1', '', 'R3'"}};
    for (const Caso &c : casos) {
        ArrCadenaU *textos = arr_CreaCADENA_u(0);
        for (const char16_t *t : c.textos)
            arr_AppendCADENA_u(textos, t);
        arraystr_anadir_comillas_simples_a_textos_u(textos);
        EXPECT_EQ(toma(arraystr_union_de_textos_u_separados_por_comas(textos)), orv2_testing::u16(c.unidos));
        arr_DestruyeCADENA_u(&textos);
    }
    // Both functions report a null array, and the join still gives an empty text instead of null.
    arraystr_anadir_comillas_simples_a_textos_u(nullptr);
    EXPECT_EQ(toma(arraystr_union_de_textos_u_separados_por_comas(nullptr)), u"");
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(contador) != NULL", "(textos) != NULL", "(textos) != NULL"}));
}

TEST_F(PnpanelListas, AMovableDividerStandsBetweenTheProportionChildren)
{
    Panel_t *caja = panel_creaConDisposicion("caja", dispporc_creaCajaVertical());
    panel_setEnProp(caja, panel_crea("arriba"), 0.5);
    // The divider takes its place in the order of the calls, so it has to be added after the upper
    // panel and before the lower one.
    panel_anadePanelMovil(caja);
    panel_setEnProp(caja, panel_crea("abajo"), 0.5);
    usuario.espera("div", [](Dialogo &d) {
        std::string texto = d.describe();
        // The divider appears between the two panels with proportion 0.00, so the halves keep
        // their 0.50 each.
        EXPECT_NE(texto.find("panel \"arriba\" caja_vertical en=0.50\n"
                             "    separador \"panel_movil\" en=0.00\n"
                             "    panel \"abajo\" caja_vertical en=0.50\n"),
                  std::string::npos)
            << texto;
        d.cancela();
    });
    dlgokcan_lanzaDialogoAceptado_u("div", nullptr, u"Div", caja, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

}  // namespace
