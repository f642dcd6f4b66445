// The base panel library's output-file field (the edit's name in the field's folder, the names
// accepted before), the panel under a line, and the toolkit's test for a visible edit.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

using orv2_testing::Dialogo;

namespace {

// Holds the accepted name for the tests and shows a field in a dialog on their behalf. A test
// calls acepta_campo, which builds the field, types into it and ends the dialog, and then looks at
// nombre.
class CampoFichero : public orv2_testing::EntornoLimpio {
protected:
    void TearDown() override
    {
        // exchange empties the member in the same step, so nothing can reach the string after it
        // has been taken.
        orv2_testing::toma(std::exchange(nombre, nullptr));
        // Comes last, so that the name is gone before the base class winds up.
        EntornoLimpio::TearDown();
    }

    // Shows a field (with recent names under "salida", or plain) and types `texto`; the
    // dialog is accepted when `acepta`.
    void acepta_campo(bool con_ultimos, const char16_t *carpeta, const std::string &texto, bool acepta = true)
    {
        // The field takes over the string it is given, so it gets a copy of its own and not the
        // literal. A null folder is passed on as null.
        WCHAR *mi_carpeta = carpeta != nullptr ? widestr_nousar_copia(carpeta, "prueba", __LINE__) : nullptr;
        Panel_t *campo = con_ultimos ? pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(
                                           "salida", 0, u"*.csv", &mi_carpeta, &nombre, 0)
                                     : pnselfic_panel_nombre_fichero_salida_u(u"*.csv", &mi_carpeta, &nombre, 0);
        // The field clears the caller's variable, so the folder must not be used or released here
        // afterwards.
        EXPECT_EQ(mi_carpeta, nullptr) << "the field takes the folder over";
        usuario.espera("campo", [&](Dialogo &d) {
            d.escribe("fichero", texto);
            acepta ? d.acepta() : d.cancela();
        });
        // The launch's result is not looked at; what the dialog did is read from nombre.
        dlgokcan_lanza_u("campo", nullptr, u"Campo", campo, CIERTO, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }

    // Lives across calls to acepta_campo: an accepted field replaces the string and a cancelled
    // one leaves it.
    WCHAR *nombre = nullptr;
};

TEST_F(CampoFichero, ANameWithoutAFolderIsTakenInTheFieldsFolder)
{
    struct Caso {
        const char16_t *carpeta;
        const char *escrito;
        const char *aceptado;
    };
    // The folder is put before a name that has none, with a separator added if it lacks one, of
    // the kind the folder already uses: "/home/obra" gives "/home/obra/x.csv". A name with any
    // folder part, even the relative "sub/x.csv", stays as typed. Without a folder the name stands
    // alone, and an empty name stays empty instead of turning into the folder.
    const Caso casos[] = {
        {u"C:\\exportaciones\\", "x.csv", "C:\\exportaciones\\x.csv"},
        {u"C:\\exportaciones", "x.csv", "C:\\exportaciones\\x.csv"},
        {u"/home/obra", "x.csv", "/home/obra/x.csv"},
        {u"C:\\exportaciones", "D:\\otra\\x.csv", "D:\\otra\\x.csv"},
        {u"C:\\exportaciones", "sub/x.csv", "sub/x.csv"},
        {nullptr, "x.csv", "x.csv"},
        {u"C:\\exportaciones", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.escrito);
        acepta_campo(false, c.carpeta, c.escrito);
        EXPECT_EQ(orv2_testing::utf8(nombre), c.aceptado);
    }
    std::u16string antes = u"sin tocar";
    // Puts a known text in the variable and takes the one left by the last case.
    orv2_testing::toma(std::exchange(nombre, widestr_nousar_copia(antes.c_str(), "prueba", __LINE__)));
    // Cancelled, so neither the typed name nor the folder may reach the variable.
    acepta_campo(false, u"C:\\", "otro.csv", false);
    EXPECT_EQ(orv2_testing::utf8(nombre), "sin tocar");
}

// Fills the remembered names through accepted dialogs, then opens two fields with different keys
// to look at their lists.
TEST_F(CampoFichero, TheNamesAcceptedBeforeAreOfferedNewestFirstAndAtMostTen)
{
    // Twelve names, f0 to f11, go into a list of ten, so f0 and f1 fall off.
    for (int i = 0; i < 12; ++i)
        acepta_campo(true, u"C:\\e", "f" + std::to_string(i) + ".csv");
    // Moving f5 adds no entry. The order becomes f5, f11, f10, f9, f8, f7, f6, f4, f3, f2.
    acepta_campo(true, u"C:\\e", "f5.csv");  // again: it moves to the front
    // Were it remembered, it would take the first place and push f2 out, and the checks on both
    // ends of the list would fail.
    acepta_campo(true, u"C:\\e", "", true);  // an empty name is not remembered
    WCHAR *carpeta = nullptr;
    Panel_t *campo = pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u("salida", 0, u"*.csv", &carpeta,
                                                                                &nombre, 0);
    // The first argument is the key the names are kept under. Nothing was accepted under "otro",
    // so its list must be empty.
    Panel_t *otro = pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u("otro", 0, u"*.csv", &carpeta,
                                                                               &nombre, 0);
    Panel_t *ambos = panel_crea("ambos");
    panel_anadePanel(ambos, campo);
    panel_anadePanel(ambos, otro);
    usuario.espera("campo", [](Dialogo &d) {
        CajaSel_t *ultimos = cajasel_getCajaSeleccion(d.componente("salida/ultimos"));
        ASSERT_EQ(cajasel_getNumCadenas(ultimos), 10u);
        const char *esperados[] = {"C:\\e\\f5.csv", "C:\\e\\f11.csv", "C:\\e\\f10.csv", "C:\\e\\f9.csv"};
        for (ULONG i = 0; i < 4; ++i)
            EXPECT_EQ(orv2_testing::utf8(cajasel_getCadena_u(ultimos, i)), esperados[i]);
        // Index 9 is the last of the ten, the oldest name still kept.
        EXPECT_EQ(orv2_testing::utf8(cajasel_getCadena_u(ultimos, 9)), "C:\\e\\f2.csv");
        EXPECT_EQ(cajasel_getNumCadenas(cajasel_getCajaSeleccion(d.componente("otro/ultimos"))), 0u);
        // Choosing index 2 copies that entry, f10, into the field's edit as a full path.
        d.selecciona("salida/ultimos", 2);
        EXPECT_EQ(orv2_testing::utf8(edittext_getTextoActualEdicion_u(d.componente("salida/fichero"))),
                  "C:\\e\\f10.csv");
        d.cancela();
    });
    dlgokcan_lanza_u("campo", nullptr, u"Campo", ambos, CIERTO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// Adds edits to one panel step by step and asks again after each step whether one of them is
// visible, then places that panel under a line.
TEST_F(CampoFichero, APanelUnderALineAndTheVisibleEditTest)
{
    Panel_t *datos = panel_crea("datos");
    EXPECT_EQ(componen_tiene_componente_edicion_visible_en_pantalla(datos), FALSO);
    Panel_t *oculto = panel_crea("oculto");
    panel_anade(oculto, cajasel_getComp(cajasel_crea("caja")));
    // The box itself is not hidden, but its panel is, so the test has to take the containers into
    // account.
    panel_setVisible(oculto, FALSO);
    panel_anadePanel(datos, oculto);
    EXPECT_EQ(componen_tiene_componente_edicion_visible_en_pantalla(datos), FALSO) << "inside a hidden panel";
    // Layer 0 is "vacia", the one shown at first; the layer with the numeric edit is added second
    // and is layer 1.
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    panel_anadePanel(capas, panel_crea("vacia"));
    Panel_t *capa = panel_crea("capa");
    ULONG numero = 0;
    panel_anade(capa, editulon_getComp(nousar_editulon_crea_u("n", &numero, 0, 9, FALSO, 145, nullptr, 2)));
    panel_anadePanel(capas, capa);
    panel_anadePanel(datos, capas);
    EXPECT_EQ(componen_tiene_componente_edicion_visible_en_pantalla(datos), FALSO) << "in a layer not shown";
    dispcapa_muestraCapa(capas, 1);
    // The panel belongs to no dialog yet. The answer depends on the visibility set on the panels
    // and on the layer chosen.
    EXPECT_EQ(componen_tiene_componente_edicion_visible_en_pantalla(datos), CIERTO) << "not shown yet, but visible";

    Panel_t *con_linea = pnlinsep_panel_con_linea_horizontal_arriba(datos, 24, 0);
    usuario.espera("linea", [](Dialogo &d) {
        EXPECT_NE(d.describe().find("  panel \"con_linea_arriba\" caja_vertical\n"
                                    "    panel \"linea_horizontal\" caja_vertical\n"
                                    "    panel \"datos\" caja_vertical\n"),
                  std::string::npos)
            << d.describe();
        tkusuario_detalle_t linea;
        tkusuario_detalle(d.componente("linea_horizontal"), &linea);
        // The 24 given when the line was made must come back as margin 3 of the line itself.
        EXPECT_EQ(linea.margen[3], 24u);
    });
    dlgokcan_lanza_u("linea", nullptr, u"Línea", con_linea, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

}  // namespace
