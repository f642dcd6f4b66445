// The enum-checks panel: a check per value in columns, the host's selection rewritten on accept,
// an empty selection refused unless allowed.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>

#include <gtest/gtest.h>

#include <string>

using namespace orv2_pruebas;

namespace {

// How many texts the panel asked for (each freed after use: the leak checker says so).
size_t textos_pedidos = 0;

// "V<value>", a new text; value 99 answers null.
WCHAR *texto_valor(ULONG valor)
{
    // Null comes back before the counter moves, so a refused value never counts as a text asked
    // for.
    if (valor == 99)
        return nullptr;
    ++textos_pedidos;
    std::u16string t = u"V";
    for (char c : std::to_string(valor))
        t += static_cast<char16_t>(c);
    // The local string dies at the return, so the panel gets a copy of its own.
    return widestr_copia(t.c_str());
}

// The array is made empty and grown one value at a time, so the order of the list is the order of
// the cells. The caller owns it; the fixture keeps its arrays in members and destroys them in
// TearDown.
ArrULong *arr(std::initializer_list<ULONG> valores)
{
    ArrULong *a = arr_CreaULong(0);
    for (ULONG v : valores)
        arr_AppendULong(a, v);
    return a;
}

// Copies the array into a vector, which lets a comparison cover both the values and their order.
std::vector<ULONG> lee(const ArrULong *a)
{
    std::vector<ULONG> r;
    for (ULONG i = 0; i < arr_NumElemsULong(a); ++i)
        r.push_back(arr_GetULong(a, i));
    return r;
}

using V = std::vector<ULONG>;

class EnumChecks : public PanelTabla {
protected:
    void TearDown() override
    {
        arr_DestruyeULong(&valores);
        arr_DestruyeULong(&seleccionados);
        PanelTabla::TearDown();
    }
    // The user's script is queued before the launch because the dialog runs it while open and the
    // launch returns only after the close. The panel reads the fixture's two arrays, so a test
    // fills them first; they stay the fixture's and can serve several launches. The result is true
    // for an accept and false for a cancel.
    bool lanza(ULONG columnas, VOBOOL permitir_vacio, const std::function<void(Dialogo &)> &guion)
    {
        usuario.espera("enums", guion);
        struct Panel_t *panel =
            pntabla_panel_seleccion_enums_con_checks(columnas, valores, seleccionados, texto_valor, permitir_vacio);
        bool aceptado = pndlgtip_lanza_dialogo_aceptado_u("enums", nullptr, u"Valores", panel, 0) == CIERTO;
        EXPECT_TRUE(usuario.comprueba_fin());
        return aceptado;
    }
    ArrULong *valores = nullptr;
    ArrULong *seleccionados = arr({});
};

TEST_F(EnumChecks, ValuesFillTheRowsAndEmptyCellsCloseTheLast)
{
    struct Caso {
        // Value i lands in row 1 + i / columns, column i % columns. With 2 columns the fifth
        // value, i = 4, lands in "3,0" and leaves "3,1" empty; with 5 columns one row is filled
        // exactly and no cell is left over.
        ULONG columnas;
        std::vector<std::string> celdas;  // "fila,columna" of each check, then of each empty cell
        std::vector<std::string> vacias;
    } casos[] = {
        {2, {"1,0", "1,1", "2,0", "2,1", "3,0"}, {"3,1"}},
        {5, {"1,0", "1,1", "1,2", "1,3", "1,4"}, {}},
        {3, {"1,0", "1,1", "1,2", "2,0", "2,1"}, {"2,2"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.columnas);
        // On the first pass the member is still null; on later ones it holds the array of the case
        // before, released here before the next takes its place.
        arr_DestruyeULong(&valores);
        valores = arr({0, 1, 2, 3, 4});
        // Nothing is ticked in any pass, so the accept needs the empty selection to be allowed.
        lanza(c.columnas, CIERTO, [&](Dialogo &d) {
            for (size_t i = 0; i < c.celdas.size(); ++i)
                EXPECT_EQ(texto(d.componente("@" + c.celdas[i] + "/chk")), "V" + std::to_string(i));
            for (const std::string &vacia : c.vacias)
                EXPECT_EQ(d.busca("@" + vacia + "/chk"), nullptr);
            d.acepta();
        });
    }
    // Three cases of five values ask for one text each. The counter is global and not reset
    // between tests, so the 15 is counted from the start of the process.
    EXPECT_EQ(textos_pedidos, 15u);
}

TEST_F(EnumChecks, TheTickedValuesComeBackInTheOrderOfTheValues)
{
    valores = arr({7, 3, 9});
    // The selection is filled as 9, 7, against the order of the values, so that the 7, 9 read
    // after the accept proves it was rewritten and not just left alone.
    arr_AppendULong(seleccionados, 9);
    arr_AppendULong(seleccionados, 7);
    // Counted once both arrays are filled, so that what remains to compare is what the dialog
    // itself allocates and frees.
    size_t bloques = vemospy_num_bloques_vivos();
    EXPECT_TRUE(lanza(2, FALSO, [](Dialogo &d) {
        // In 2 columns the values 7, 3, 9 sit at "1,0", "1,1" and "2,0"; the first and last are in
        // the selection and start ticked.
        EXPECT_EQ(comp_estaMarcado(d.componente("@1,0/chk")), CIERTO);
        EXPECT_EQ(comp_estaMarcado(d.componente("@1,1/chk")), FALSO);
        EXPECT_EQ(comp_estaMarcado(d.componente("@2,0/chk")), CIERTO);
        d.acepta();
    }));
    EXPECT_EQ(lee(seleccionados), (V{7, 9}));
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques) << "boxed values, copy and blocks died with the dialog";
    EXPECT_FALSE(lanza(2, FALSO, [](Dialogo &d) {
        d.pulsa("@1,1/chk");
        d.cancela();
    }));
    EXPECT_EQ(lee(seleccionados), (V{7, 9})) << "a cancel leaves it";
    // Written after the table's own event 0: the host's variables of the cells are written too.
    EXPECT_TRUE(lanza(3, FALSO, [](Dialogo &d) {
        // With 3 columns all values share row 1. From 7 and 9, ticking "1,1" adds 3 and clicking
        // "1,0" removes 7, which gives 3, 9.
        d.pulsa("@1,1/chk");
        d.pulsa("@1,0/chk");
        d.acepta();
    }));
    EXPECT_EQ(lee(seleccionados), (V{3, 9}));
}

TEST_F(EnumChecks, AnEmptySelectionIsRefusedUnlessAllowed)
{
    valores = arr({7, 3, 9});
    EXPECT_TRUE(lanza(3, FALSO, [&](Dialogo &d) {
        // The notice opens inside the accept below, so its script has to be queued before that
        // accept, from within the script of the dialog.
        usuario.espera("dlgavis_fallo", [](Dialogo &aviso) {
            EXPECT_EQ(aviso.mensaje(), "Debe seleccionar al menos una opción");
            aviso.acepta();
        });
        d.acepta();
        EXPECT_TRUE(d.abierto()) << "kept open";
        d.pulsa("@1,1/chk");
        d.acepta();
    }));
    EXPECT_EQ(lee(seleccionados), (V{3}));
    // The selection is now 3, 9. The clicks on "1,1" and "1,2" untick both, and with the empty
    // result allowed the accept goes through and empties the array.
    arr_AppendULong(seleccionados, 9);
    EXPECT_TRUE(lanza(3, CIERTO, [](Dialogo &d) {
        d.pulsa("@1,1/chk");
        d.pulsa("@1,2/chk");
        d.acepta();
    }));
    EXPECT_EQ(lee(seleccionados), V{});
}

TEST_F(EnumChecks, MissingArgumentsGiveAnEmptyPanel)
{
    valores = arr({1, 99});
    lanza(2, CIERTO, [](Dialogo &d) {
        EXPECT_EQ(texto(d.componente("@1,1/chk")), "") << "a null text, an empty label";
        d.acepta();
    });
    // The accept above left the selection empty, so it now holds just 5. As 5 is not among the
    // values, a rewrite from the ticks could not give it back.
    arr_AppendULong(seleccionados, 5);
    struct Caso {
        const char *nombre;
        ULONG columnas;
        // Each case spoils a single argument, so the one report expected names the condition that
        // argument broke.
        bool sin_funcion, sin_valores, sin_seleccion;
        const char *informe;
    } casos[] = {
        {"no column", 0, false, false, false, "num_columnas > 0"},
        {"no function", 2, true, false, false, "(func_get_texto_enum) != NULL"},
        {"no values", 2, false, true, false, "(valores) != NULL"},
        {"no selection", 2, false, false, true, "(seleccionados) != NULL"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        usuario.espera("enums", [](Dialogo &d) {
            EXPECT_NE(d.describe().find("panel \"vacio\""), std::string::npos);
            d.acepta();
        });
        // Called directly because lanza passes the fixture's arrays and texto_valor and has no way
        // to put a null in their place.
        struct Panel_t *panel = pntabla_nousar_panel_seleccion_enums_con_checks(
            c.columnas, c.sin_valores ? nullptr : valores, c.sin_seleccion ? nullptr : seleccionados,
            c.sin_funcion ? nullptr : texto_valor, FALSO);
        pndlgtip_lanza_dialogo_aceptado_u("enums", nullptr, u"Valores", panel, 0);
        EXPECT_TRUE(usuario.comprueba_fin());
        // Taking the reports also empties the list; otherwise the second case would find the
        // report of the first as well.
        EXPECT_EQ(toma_informes(), std::vector<std::string>{c.informe});
        EXPECT_EQ(lee(seleccionados), V{5}) << "untouched";
    }
}

}  // namespace
