// The layered view: a read-only text layer over each cell's edit, whose text follows the edit,
// the host's values, the range ends and the cell's callbacks, and which can be greyed.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Capas = PanelTabla;

// Cells are appended in row 0 but looked up as "@1,c": component paths number the rows one higher
// than the table calls do. The lambda capa reads the layer of one column, and columns 0 to 5 each
// hold a different case.
TEST_F(Capas, TheTextLayerShowsWhatEachKindHolds)
{
    ULONG numero = 7;
    double real = 10.0;
    ULONG oculto = 3;
    WCHAR *editable = widestr_copia(u"editable");
    WCHAR *fijo = widestr_copia(u"fijo");
    pntabla_set_atributo_edicion_en_dcapa(t, CIERTO);
    pntabla_append_dato_ulong(t, 0, 0, &numero, 0, 100, 4, CIERTO);
    // The value 10.0 equals the upper end of the range 0.0 to 10.0, so the layer shows the symbol
    // while the edit below it still reads "10".
    pntabla_append_dato_double_en_bloque_con_simbolo_valor_extremos_rango(t, 0, 1, 0, 1, &real, 0.0, 10.0, 0.001, 145,
                                                                           8, CIERTO, u"máx");
    pntabla_append_dato_etiqueta_u(t, 0, 2, u"etiqueta", nullptr, 0, FALSO);
    // The modifier calls take no coordinates and act on the cell appended last, so this one must
    // stay between the appends of columns 2 and 3. The same goes for the visibility callback of
    // column 3.
    Callback *texto_capa = callback_texto(accion("capa"), u"del callback");
    pntabla_modificador_set_callback_texto_dato_dcapa(t, &texto_capa);
    pntabla_append_dato_ulong(t, 0, 3, &oculto, 0, 100, 4, CIERTO);
    Callback *oculta = callback_vobool(accion("oculta"), FALSO);
    pntabla_modificador_set_callback_visibilidad_dato(t, &oculta);
    pntabla_append_dato_texto_u(t, 0, 4, &editable, 20, CIERTO);
    pntabla_append_dato_texto_u(t, 0, 5, &fijo, 20, FALSO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        auto capa = [&](ULONG c) { return texto(d.componente("@1," + std::to_string(c) + "/texto")); };
        EXPECT_EQ(capa(0), "7");
        EXPECT_EQ(capa(1), "máx") << "the number at its range's end shows the symbol";
        EXPECT_EQ(texto(d.componente("@1,1/doub")), "10");
        EXPECT_EQ(capa(2), "del callback") << "a label has a layer only with a callback";
        EXPECT_EQ(capa(3), "--") << "a hidden cell";
        EXPECT_EQ(capa(4), "editable");
        EXPECT_EQ(d.busca("@1,5/celda"), nullptr) << "a text that is not editable has no layer";
        EXPECT_EQ(lineas(d.describe(), "panel \"celda\" capas capa=0 en=(1,0)").size(), 1u) << "the text layer shows";
        Componente_t *contenido = d.componente("tabla/dinamico/tabla");
        // Counts the values set by code under the table's content, so that a refresh with nothing
        // changed can be shown to leave the count as it was.
        ULONG puestos = tkusuario_valores_por_codigo(contenido, CIERTO);
        pntabla_regenera_panel(t, i_TREGEN_CELDAS);
        EXPECT_EQ(tkusuario_valores_por_codigo(contenido, CIERTO), puestos) << "an unchanged refresh sets nothing";
        // Changing the host's variable alone is not enough here: the cell is then updated by hand,
        // and both the edit and its layer must follow from 7 to 9.
        numero = 9;
        pntabla_actualiza_celda(t, 0, 0);
        EXPECT_EQ(texto(d.componente("@1,0/ulon")), "9");
        EXPECT_EQ(capa(0), "9");
        d.acepta();
    }));
    widestr_destruye(&editable);
    widestr_destruye(&fijo);
}

TEST_F(Capas, GreyingDisablesTheTextLayerOrTheWholeCell)
{
    ULONG numero = 7;
    VOBOOL marca = FALSO;
    pntabla_set_atributo_edicion_en_dcapa(t, CIERTO);
    pntabla_append_dato_ulong(t, 0, 0, &numero, 0, 100, 4, CIERTO);
    pntabla_append_dato_vobool_u(t, 0, 1, &marca, nullptr, nullptr, CIERTO, 0);
    // Called before the components exist, so the state has to be kept and applied when the panel
    // is built. Only the layer goes inactive; the edit beneath stays active.
    pntabla_cambia_con_texto_dcapa_en_gris(t, 0, 0, CIERTO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(comp_estaActivo(d.componente("@1,0/texto")), FALSO) << "waited for the build";
        EXPECT_EQ(comp_estaActivo(d.componente("@1,0/ulon")), CIERTO);
        // Column 1 is a check, which has no text layer even with the layer attribute on, so the
        // grey falls on the panel "@1,1" and is undone by the second call.
        pntabla_cambia_con_texto_dcapa_en_gris(t, 0, 1, CIERTO);
        EXPECT_EQ(comp_estaActivo(d.componente("@1,1")), FALSO) << "without a layer the cell's panel";
        pntabla_cambia_con_texto_dcapa_en_gris(t, 0, 1, FALSO);
        EXPECT_EQ(comp_estaActivo(d.componente("@1,1")), CIERTO);
        // There is no cell at (5, 5). The exact comparison also proves that none of the earlier
        // calls reported anything.
        pntabla_cambia_con_texto_dcapa_en_gris(t, 5, 5, CIERTO);
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"(celda) != NULL"});
        d.acepta();
    }));
}

}  // namespace
