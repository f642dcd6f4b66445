// The row search through the text search dialog, and the ready-made identifier panels, wide and
// 8-bit, ticked by the scripted user.
#include "pnlista_prueba.h"

#include <orvanes2/pndlgtip.h>

namespace pruebas_pnlista {
namespace {

using Busqueda = PnlistaPrueba;
using SeleccionIds = PnlistaPrueba;
using orv2_testing::Dialogo;

// Muros (Ladrillo, Hormigón), Cubiertas; Muros collapsed. Depth first: Muros 0, Ladrillo 1,
// Hormigón 2, Cubiertas 3.
class ConArbol : public Busqueda {
protected:
    // Builds the tree after the base SetUp, which has to prepare the environment first. The list
    // is shown last, once its rows exist and Muros is collapsed.
    void SetUp() override
    {
        Busqueda::SetUp();
        crea({u"Nombre", u"Código"});
        muros_ = fila_texto(u"Muros");
        pnlista_append_celda_texto(fila_texto(u"Ladrillo", muros_), 1, u"M1", 0, 0);
        hormigon_ = fila_texto(u"Hormigón", muros_);
        pnlista_append_celda_texto(hormigon_, 1, u"M2", 0, 0);
        // This row has an icon and no text in the code column, so the search has to show an empty
        // code for it.
        pnlista_append_celda_icono(fila_texto(u"Cubiertas"), 1, pnlista_icono_check(CIERTO));
        // Collapsing Muros leaves two visible lines, Muros 0 and Cubiertas 1, while the search
        // still numbers all four rows. The tests depend on these two numberings being different.
        pnlista_set_expandido_fila(pnlista_, muros_, FALSO);
        l_ = std::make_unique<orv2_testing::Lista>(lista());
        l_->muestra();
    }
    pnlista_fila_t *muros_ = nullptr;
    pnlista_fila_t *hormigon_ = nullptr;
    std::unique_ptr<orv2_testing::Lista> l_;
};

TEST_F(ConArbol, AHiddenChildPickedIsSelectedWithItsAncestorsOpened)
{
    ULONG linea = 0;
    usuario.espera("buscar_fila", [](Dialogo &d) {
        orv2_testing::Lista b = d.lista("lineas");
        // The search offers the collapsed children too: four lines against the two on screen.
        EXPECT_EQ(b.num_lineas(), 4u);
        // The first search column is the path from the top-level row, joined with " > ". The
        // second is the row's own name and the third its code.
        EXPECT_EQ(b.celda(2, 0).texto, "Muros > Hormigón");
        EXPECT_EQ(b.celda(2, 1).texto, "Hormigón");
        EXPECT_EQ(b.celda(3, 2).texto, "");
        EXPECT_EQ(b.columna(0).titulo, std::u16string(u"Nombre"));
        EXPECT_EQ(b.columna(2).titulo, std::u16string(u"Código"));
        d.escribe("texto", "hormi");
        b.selecciona(0);
        d.acepta();
    });
    pnlista_lanza_seleccion_fila_mediante_pnbustxt(pnlista_, "buscar_fila", 0, 0, 1, 1, nullptr, &linea, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The line given back is the position in the whole depth-first order, 2, and not the 0 it had
    // among the filtered lines.
    EXPECT_EQ(linea, 2u);
    EXPECT_EQ(pnlista_get_fila_seleccionada(pnlista_), hormigon_);
    // Selecting the hidden row opened Muros, so all four rows are now visible.
    EXPECT_EQ(l_->num_lineas(), 4u);
}

TEST_F(ConArbol, ACancelledSearchSelectsNothingButWritesTheLineBack)
{
    l_->selecciona(1);
    ULONG linea = 3;
    usuario.espera("buscar_fila", [](Dialogo &d) {
        EXPECT_EQ(d.lista("lineas").seleccion(), 3u);  // it starts there
        d.lista("lineas").selecciona(1);
        d.cancela();
    });
    pnlista_lanza_seleccion_fila_mediante_pnbustxt(pnlista_, "buscar_fila", 0, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                                                   nullptr, &linea, nullptr);
    EXPECT_EQ(linea, 3u);
    EXPECT_EQ(l_->seleccion(), 1u);
    // Accepted with no line chosen (the text matches none): nothing selected, the line none.
    usuario.espera("buscar_fila", [](Dialogo &d) {
        d.escribe("texto", "zzz");
        d.acepta();
    });
    pnlista_lanza_seleccion_fila_mediante_pnbustxt(pnlista_, "buscar_fila", 0, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                                                   nullptr, &linea, nullptr);
    EXPECT_EQ(linea, VO_ULONG_NINGUNO);
    EXPECT_EQ(l_->seleccion(), 1u);
    // Columns past the last give empty titles; no line variable starts at 0.
    usuario.espera("buscar_fila", [](Dialogo &d) {
        EXPECT_EQ(d.lista("lineas").columna(0).titulo, std::u16string());
        EXPECT_EQ(d.lista("lineas").seleccion(), 0u);
        d.acepta();
    });
    pnlista_lanza_seleccion_fila_mediante_pnbustxt(pnlista_, "buscar_fila", 5, 5, 5, 5, nullptr, nullptr, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(cabecera) != NULL", "(cabecera) != NULL",
                                                         "(cabecera) != NULL"}));
    EXPECT_EQ(l_->seleccion(), 0u);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// ids a, c, z? the host's selection, ticked by the user.
template <typename Arr>
struct Cadenas;

// Gives the wide arrays the same set of operations as the 8-bit ones below, so that
// comprueba_panel can be written once for both. Arrays made by de belong to the caller, who frees
// them with destruye.
template <>
struct Cadenas<ArrCadenaU> {
    static ArrCadenaU *de(std::initializer_list<const char16_t *> t)
    {
        ArrCadenaU *a = arr_CreaCADENA_u(0);
        for (const char16_t *x : t)
            arr_AppendCADENA_u(a, x);
        return a;
    }
    // Converts to UTF-8 so that both kinds of array are compared as the same std::string values.
    static std::vector<std::string> lee(const ArrCadenaU *a)
    {
        std::vector<std::string> r;
        for (ULONG i = 0; i < arr_NumElemsCADENA_u(a); ++i)
            r.push_back(orv2_testing::utf8(arr_GetCADENA_u(a, i)));
        return r;
    }
    static void destruye(ArrCadenaU **a) { arr_DestruyeCADENA_u(a); }
    static Panel_t *panel(ArrCadenaU *ids, ArrCadenaU *textos, ArrCadenaU *sel)
    {
        return pnlista_panel_seleccion_ids_ArrCadena_u(ids, textos, u"Material", sel);
    }
};

template <>
struct Cadenas<ArrCadena> {
    static ArrCadena *de(std::initializer_list<const char16_t *> t)
    {
        ArrCadena *a = arr_CreaCADENA(0);
        // The literals are wide in both versions, so here they are converted before being stored.
        for (const char16_t *x : t)
            arr_AppendCADENA(a, orv2_testing::utf8(x).c_str());
        return a;
    }
    static std::vector<std::string> lee(const ArrCadena *a)
    {
        std::vector<std::string> r;
        for (ULONG i = 0; i < arr_NumElemsCADENA(a); ++i)
            r.push_back(arr_GetCADENA(a, i));
        return r;
    }
    static void destruye(ArrCadena **a) { arr_DestruyeCADENA(a); }
    static Panel_t *panel(ArrCadena *ids, ArrCadenaU *textos, ArrCadena *sel)
    {
        return pnlista_panel_seleccion_ids_ArrCadena(ids, textos, u"Material", sel);
    }
};

// Plays the same scripts on a panel of either width. The last part leaves one report pending,
// which the calling test has to collect.
template <typename Arr>
void comprueba_panel(orv2_testing::UsuarioGuion &usuario)
{
    using C = Cadenas<Arr>;
    using V = std::vector<std::string>;
    struct Caso {
        bool acepta;
        V despues;
    };
    // Ticking c and then a appends to the initial z, giving z, c, a. Accepting rewrites the
    // selection in the order of the identifiers and drops z, which is not one of them: a, c.
    // Cancelling leaves z, c, a as the ticks made it.
    for (Caso caso : {Caso{true, V{"a", "c"}}, Caso{false, V{"z", "c", "a"}}}) {
        SCOPED_TRACE(caso.acepta ? "accepted" : "cancelled");
        // New arrays for each case, because the panel writes into the selection and the first case
        // would alter the second.
        Arr *ids = C::de({u"a", u"b", u"c"});
        ArrCadenaU *textos = Cadenas<ArrCadenaU>::de({u"Acero", u"Bronce", u"Cobre"});
        Arr *sel = C::de({u"z"});
        usuario.espera("selec", [&](Dialogo &d) {
            orv2_testing::Lista l = d.lista("selec_arrcad");
            EXPECT_EQ(l.celda(0, 1).texto, "Acero");
            EXPECT_EQ(l.columna(0).con_check_cabecera, CIERTO);
            l.pulsa_celda(2, 0);  // c, then a
            l.pulsa_celda(0, 0);
            EXPECT_EQ(C::lee(sel), (V{"z", "c", "a"}));  // written at each tick
            EXPECT_EQ(l.celda(0, 0).imagenes, "checkon");
            if (caso.acepta)
                d.acepta();
            else
                d.cancela();
        });
        dlgokcan_lanzaDialogoAceptado_u("selec", nullptr, u"Selección", C::panel(ids, textos, sel), FALSO);
        EXPECT_EQ(C::lee(sel), caso.despues);
        // The panel works on these arrays while the dialog is open and does not free them, so they
        // are destroyed only after the launch has returned.
        C::destruye(&ids);
        C::destruye(&sel);
        Cadenas<ArrCadenaU>::destruye(&textos);
    }
    // The header check ticks them all; a missing text is empty.
    Arr *ids = C::de({u"a", u"b"});
    // One text for two identifiers: row 1 is still created, with an empty name, and the shortage
    // is reported.
    ArrCadenaU *textos = Cadenas<ArrCadenaU>::de({u"Acero"});
    Arr *sel = C::de({});
    usuario.espera("selec", [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("selec_arrcad");
        EXPECT_EQ(l.celda(1, 1).texto, "");
        // Starting from an empty selection, the header check adds both identifiers, including the
        // one without a text.
        l.pulsa_check_cabecera(0, false, true);
        d.acepta();
    });
    dlgokcan_lanzaDialogoAceptado_u("selec", nullptr, u"Selección", C::panel(ids, textos, sel), FALSO);
    EXPECT_EQ(C::lee(sel), (V{"a", "b"}));
    C::destruye(&ids);
    C::destruye(&sel);
    Cadenas<ArrCadenaU>::destruye(&textos);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(SeleccionIds, WideIdentifiersTickedAcceptedAndCancelled)
{
    comprueba_panel<ArrCadenaU>(usuario);
    // Three panels were built, but only the last had fewer texts than identifiers, hence a single
    // report.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"arr_NumElemsCADENA_u(textos) >= arr_NumElemsCADENA(ids)"});
}

TEST_F(SeleccionIds, EightBitIdentifiersTickedAcceptedAndCancelled)
{
    comprueba_panel<ArrCadena>(usuario);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"arr_NumElemsCADENA_u(textos) >= arr_NumElemsCADENA(ids)"});
    ArrCadena *ids = arr_CreaCADENA(0);
    // The texts are required: without them no panel is made and null is returned.
    EXPECT_EQ(pnlista_panel_seleccion_ids_ArrCadena(ids, nullptr, u"t", ids), nullptr);
    // The identifiers are checked first, so with everything null only they are reported.
    EXPECT_EQ(pnlista_panel_seleccion_ids_ArrCadena_u(nullptr, nullptr, u"t", nullptr), nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(textos) != NULL", "(ids) != NULL"}));
    // No panel was made, so the array is still the test's to free.
    arr_DestruyeCADENA(&ids);
}

}  // namespace
}  // namespace pruebas_pnlista
