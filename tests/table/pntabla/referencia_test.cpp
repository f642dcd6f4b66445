// The reference panels: the edit of the host's reference, and the "nuevo" button whose callback
// may put a new reference in the variable.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;
using orv2_testing::utf8;

namespace {

// The host's reference in either width.
struct Variable {
    // Chooses which of the two strings is in use; the other stays null. The panels bind to the
    // address of the string's pointer, so a Variable must stay in place until its dialog has
    // closed.
    bool ancho;
    char *texto8 = nullptr;
    WCHAR *texto16 = nullptr;
    // The pointers already hold null when the body runs, so the first pon has nothing old to free.
    explicit Variable(bool a, const char *inicial) : ancho(a) { pon(inicial); }
    ~Variable()
    {
        vemostr_destruye(&texto8);
        widestr_destruye_opcional(&texto16);
    }
    // Replaces the text and frees the old one first, so the new text must not point into the old.
    // A callback may call this while the dialog is open, because the panel is bound to the pointer
    // and not to the string.
    void pon(const char *texto)
    {
        vemostr_destruye(&texto8);
        widestr_destruye_opcional(&texto16);
        if (ancho)
            texto16 = widestr_copia(orv2_testing::u16(texto).c_str());
        else
            texto8 = cad_copia_cadena(texto);
    }
    std::string lee() const { return ancho ? utf8(texto16) : std::string(texto8 != nullptr ? texto8 : ""); }
    struct Panel_t *panel(Callback **callback = nullptr, bool con_boton = false)
    {
        // The flag and not the callback selects the export, so a test can ask for the button with
        // a null callback and see the report.
        if (!con_boton)
            return ancho ? pntabla_panel_referencia_nuevo_dato_u(&texto16) : pntabla_panel_referencia_nuevo_dato(&texto8);
        return ancho ? pntabla_panel_referencia_nuevo_dato_con_boton_crear_u(&texto16, callback)
                     : pntabla_panel_referencia_nuevo_dato_con_boton_crear(&texto8, callback);
    }
};

class Referencia : public PanelTabla {
protected:
    // Does for a reference panel what muestra does for the table's. The fixture's table takes no
    // part and is left for TearDown.
    bool lanza(struct Panel_t *panel, const std::function<void(Dialogo &)> &guion)
    {
        usuario.espera("ref", guion);
        bool aceptado = pndlgtip_lanza_dialogo_aceptado_u("ref", nullptr, u"Referencia", panel, 0) == CIERTO;
        EXPECT_TRUE(usuario.comprueba_fin());
        return aceptado;
    }
};

TEST_F(Referencia, TheEditShowsTheReferenceAndWritesItOnAcceptOnly)
{
    // Four rounds: each width, without and with the button.
    for (bool ancho : {false, true})
        for (bool con_boton : {false, true}) {
            SCOPED_TRACE(std::string(ancho ? "wide" : "8-bit") + (con_boton ? ", with the button" : ""));
            Variable v(ancho, "R1");
            Accion &a = accion("nuevo");
            Callback *callback = callback_vobool(a, CIERTO);
            Callback **cb = con_boton ? &callback : nullptr;
            EXPECT_TRUE(lanza(v.panel(cb, con_boton), [&](Dialogo &d) {
                EXPECT_EQ(texto(d.componente("ref/ref")), "R1");
                EXPECT_EQ(d.busca("nuevo") != nullptr, con_boton);
                // The long text is typed over by the next line, and accepting writes only the last
                // text, R2.
                d.escribe("ref/ref", std::string(70, 'x'));
                d.escribe("ref/ref", "R2");
                d.acepta();
            }));
            EXPECT_EQ(v.lee(), "R2");
            // The second dialog always uses the panel without a button. It is cancelled, so R3
            // never reaches the variable.
            EXPECT_FALSE(lanza(v.panel(), [&](Dialogo &d) {
                d.escribe("ref/ref", "R3");
                d.cancela();
            }));
            EXPECT_EQ(v.lee(), "R2");
            // Without the button no panel took the callback over, so the test destroys it. With
            // the button the panel took it and set the pointer to null, so the check below holds
            // either way.
            if (!con_boton)
                callback_nousar_destruye(&callback);
            EXPECT_EQ(callback, nullptr);
        }
    EXPECT_EQ(callback_num_vivos(), 0u) << "the button's callback died with it";
}

TEST_F(Referencia, NuevoLaunchesTheCallbackAndANewReferenceReachesTheEdit)
{
    // Every case starts at R1 and types R2 before pressing the button. If the callback puts N7 in
    // the variable, the edit changes to N7 and that is accepted; if it puts nothing, the typed R2
    // survives.
    struct Caso {
        const char *nombre;
        bool ancho;
        const char *pone;  // what the callback puts in the variable; null: nothing
        const char *aceptado;
    } casos[] = {
        {"8-bit, the variable left alone", false, nullptr, "R2"},
        {"wide, the variable left alone", true, nullptr, "R2"},
        {"8-bit, a new reference", false, "N7", "N7"},
        {"wide, a new reference", true, "N7", "N7"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Variable v(c.ancho, "R1");
        registro.clear();
        // The function refers to v and c, which last for one round, while the fixture keeps the
        // Accion until the end. It cannot run late because the callback dies with its panel inside
        // the round.
        Accion &a = accion("nuevo", 0, [&](const void *) {
            if (c.pone != nullptr)
                v.pon(c.pone);
        });
        // The callback answers FALSO even when it changes the variable, so the edit is shown to
        // follow the variable and not this answer.
        Callback *callback = callback_vobool(a, FALSO);
        struct Panel_t *panel = v.panel(&callback, true);
        EXPECT_EQ(callback, nullptr) << "taken over";
        EXPECT_TRUE(lanza(panel, [&](Dialogo &d) {
            d.escribe("ref/ref", "R2");
            d.pulsa("nuevo");
            EXPECT_EQ(registro, std::vector<std::string>{"nuevo"});
            // Guards the index below. On failure it leaves only the script function, before the
            // dialog is accepted.
            ASSERT_EQ(a.datos.size(), 1u);
            EXPECT_EQ(a.datos[0], d.dialogo()) << "the action's dialog as the datum";
            EXPECT_EQ(texto(d.componente("ref/ref")), c.pone != nullptr ? c.pone : "R2");
            d.acepta();
        }));
        EXPECT_EQ(v.lee(), c.aceptado);
        EXPECT_EQ(callback_num_vivos(), 0u);
    }
}

TEST_F(Referencia, TheCuerpoLayoutAndTheButton)
{
    Variable v(true, "R1");
    // The button is not pressed here; the callback is needed only because without one the panel
    // has no button to inspect.
    Accion &a = accion("nuevo");
    Callback *callback = callback_vobool(a, CIERTO);
    lanza(v.panel(&callback, true), [](Dialogo &d) {
        Componente_t *cuerpo = d.componente("cuerpo");
        std::string linea = orv2_testing::toma(tkusuario_describe_componente(cuerpo));
        EXPECT_NE(linea.find("panel \"cuerpo\" caja_horizontal alinea=2,5 marco=10"), std::string::npos) << linea;
        Componente_t *boton = d.componente("cuerpo/nuevo");
        EXPECT_EQ(texto(boton), "Nuevo");
        EXPECT_EQ(orv2_testing::utf8(detalle(boton).tooltip), "Nuevo");
        d.acepta();
    });
}

TEST_F(Referencia, MissingArgumentsAreReported)
{
    Variable v(true, "R1");
    Callback *nulo = nullptr;
    // Here the address is valid but the callback in it is null; the next call passes no address at
    // all. Each has its own report, and both panels open without the button.
    lanza(v.panel(&nulo, true), [](Dialogo &d) {
        EXPECT_EQ(d.busca("nuevo"), nullptr);
        d.acepta();
    });
    lanza(pntabla_panel_referencia_nuevo_dato_con_boton_crear_u(&v.texto16, nullptr), [](Dialogo &d) {
        EXPECT_EQ(d.busca("nuevo"), nullptr);
        d.acepta();
    });
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(*callback_nuevo) != NULL", "(callback_nuevo) != NULL"}));
    Accion &a = accion("nuevo");
    Callback *callback = callback_vobool(a, CIERTO);
    // The list is built before the loop starts, so all three panels exist, and all three reports
    // are made, before the first dialog opens.
    for (struct Panel_t *panel :
         {pntabla_panel_referencia_nuevo_dato(nullptr), pntabla_panel_referencia_nuevo_dato_u(nullptr),
          pntabla_panel_referencia_nuevo_dato_con_boton_crear(nullptr, &callback)}) {
        lanza(panel, [](Dialogo &d) {
            EXPECT_NE(d.describe().find("panel \"vacio\""), std::string::npos);
            d.acepta();
        });
    }
    // The third panel had no reference to edit, yet it still took the callback over and destroyed
    // it.
    EXPECT_EQ(callback, nullptr);
    EXPECT_EQ(callback_num_vivos(), 0u) << "destroyed";
    // One identical report for each panel in the list.
    EXPECT_EQ(toma_informes(), std::vector<std::string>(3, "(referencia) != NULL"));
}

}  // namespace
