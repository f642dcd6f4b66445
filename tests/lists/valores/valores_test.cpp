// The toolbar values as a host uses them: a switch and an enumeration shown in a dialog and
// clicked by the scripted user, their setters with and without a panel, the objects that
// outlive their panels (and the panels that outlive their objects), and the select-image button.
#define VO_ORIGEN "valores_test"

#include <orvanes2/btselimg.h>
#include <orvanes2/tbdatbol.h>
#include <orvanes2/tbdatenu.h>
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/cadenas.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orv2_testing::Dialogo;

// A host callback that appends its mark to a journal and answers `respuesta`.
struct Diario {
    // One entry for each callback run, in the order they ran, so a test can compare the whole list
    // and thereby prove both the sequence and that nothing else was called.
    std::vector<std::string> marcas;
    // Read at the moment `responde` runs. Changing it alters nothing on screen until an activation
    // update asks again.
    VOBOOL respuesta = CIERTO;
};
// What a callback carries: where to write and what to write. The callbacks reach the journal
// through this object, so it and its journal must stay alive as long as a panel may still call
// them.
struct Marca {
    Diario *diario;
    const char *marca;
};

void anota(const vemospy_bloque_t *bloque)
{
    // Position 0 is the only parameter, the one `anotador` and `respondedor` store with
    // `vemospy_parametro`.
    auto *m = static_cast<Marca *>(vemospy_lee_puntero(bloque, 0));
    m->diario->marcas.emplace_back(m->marca);
}

// The variant for activity callbacks: it leaves its mark too, then returns the journal's current
// answer, which decides whether the control is visible.
VOBOOL responde(const vemospy_bloque_t *bloque)
{
    auto *m = static_cast<Marca *>(vemospy_lee_puntero(bloque, 0));
    m->diario->marcas.emplace_back(m->marca);
    return m->diario->respuesta;
}

Callback *anotador(Marca *m)
{
    return callback_nousar_crea(anota, vemospy_parametro(1, 8, m));
}

Callback *respondedor(Marca *m)
{
    return callback_nousar_crea(responde, vemospy_parametro(1, 8, m));
}

// Images told apart by their width.
Imagen_t *icono(ULONG ancho)
{
    // Square, so one number fixes the image. The enumeration passes the option's value as the
    // width, and a menu icon 20 wide therefore belongs to the option of value 20.
    return imagen_creaPredefinida(1, ancho, ancho);
}

ULONG ancho(const Imagen_t *imagen)
{
    // No image reads as 0. That stays unambiguous because the tests create no icon of width 0.
    return imagen != nullptr ? imagen_getAncho(imagen) : 0;
}

// Narrows each wide character with a plain cast, which keeps ASCII text only. A component without
// a tooltip gives an empty string.
std::string tooltip(const Componente_t *comp)
{
    tkusuario_detalle_t d{};
    tkusuario_detalle(comp, &d);
    std::string s;
    for (const WCHAR *c = d.tooltip; c != nullptr && *c != 0; ++c)
        s += static_cast<char>(*c);
    return s;
}

// Heap copies, because the functions under test take over the texts they receive and clear the
// caller's pointers; a literal could not be handed to them.
char *texto(const char *t)
{
    return cad_copia_cadena(t);
}

WCHAR *texto_u(const char16_t *t)
{
    return widestr_copia(t);
}

// Every test here is also a leak test: the live images, callbacks and parameter blocks must return
// to the numbers they had before the test body ran.
class ValoresBarra : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override
    {
        EntornoLimpio::SetUp();
        // Counted after the base set-up, so whatever that creates belongs to the starting level
        // and is not taken for a leak.
        imagenes_ = imagen_num_vivas();
        callbacks_ = callback_num_vivos();
        bloques_ = vemospy_num_bloques_vivos();
    }
    void TearDown() override
    {
        // Compared before the base tear-down, while its own objects still count as they did at the
        // start. A test must have destroyed its objects and panels by now.
        EXPECT_EQ(imagen_num_vivas(), imagenes_);
        EXPECT_EQ(callback_num_vivos(), callbacks_);
        EXPECT_EQ(vemospy_num_bloques_vivos(), bloques_);
        EntornoLimpio::TearDown();
    }
    // Shows `panel` in a dialog "valores" and plays `guion` in it.
    void muestra(Panel_t *panel, orv2_testing::UsuarioGuion::Guion guion)
    {
        // The script has to be registered first: the launch plays it and returns only when the
        // dialog is closed. The dialog also takes the panel, so after this method neither the
        // panel nor its components may be used.
        usuario.espera("valores", guion);
        dlgokcan_lanza_u("valores", nullptr, u"Valores", panel, CIERTO, FALSO);
        usuario.comprueba_fin();
    }

    size_t imagenes_ = 0, callbacks_ = 0, bloques_ = 0;
};

// ---- The switch ----

struct Interruptor {
    Diario diario;
    // The marks point at the journal of this same object. A copied Interruptor would still write
    // to the original's journal, which is why it is passed by reference.
    Marca post{&diario, "post"};
    Marca activo{&diario, "activo"};
    // Kept here and not in a local because creation leaves this pointer set when it succeeds. It
    // then refers to a callback owned by the panel and must not be destroyed by the test.
    Callback *post_cambio = nullptr;
};

// Hands a full set of texts, icons and callbacks to the switch. The pointers checked below must
// come back null whether the panel is created or `t` is null, as ownership passes in both cases.
Panel_t *panel_interruptor(tbdatbol_t *t, Interruptor &i, bool con_activo)
{
    char *si = texto("on"), *no = texto("off"), *ayuda = texto("Switch");
    Imagen_t *icono_si = icono(16), *icono_no = icono(24);
    i.post_cambio = anotador(&i.post);
    // A null activity callback is valid and means that the button is shown.
    Callback *activo = con_activo ? respondedor(&i.activo) : nullptr;
    Panel_t *panel = tbdatbol_crea_boton_interruptor(t, &si, &no, &ayuda, &icono_si, &icono_no, &i.post_cambio,
                                                     &activo);
    // `post_cambio` is left out of this check: it is cleared when the object is null but keeps its
    // value when a panel is created.
    EXPECT_TRUE(si == nullptr && no == nullptr && ayuda == nullptr && icono_si == nullptr && icono_no == nullptr &&
                activo == nullptr);
    return panel;
}

TEST_F(ValoresBarra, TheSwitchShowsItsValueAndAClickTogglesIt)
{
    // Starting from FALSO, the button must show the second text and icon: "off" and width 24.
    tbdatbol_t *t = tbdatbol_crea(FALSO);
    Interruptor i;
    Panel_t *panel = panel_interruptor(t, i, true);
    EXPECT_EQ(i.post_cambio != nullptr, true);  // the panel's, though not cleared
    muestra(panel, [&](Dialogo &d) {
        Componente_t *b = d.componente("barra/id_boton_interruptor");
        EXPECT_EQ(tooltip(b), "off");
        EXPECT_EQ(ancho(comp_getIcono(b)), 24u);
        d.pulsa("barra/id_boton_interruptor");
        EXPECT_EQ(tbdatbol_get_valor(t), 1);
        EXPECT_EQ(tooltip(b), "on");
        EXPECT_EQ(ancho(comp_getIcono(b)), 16u);
        // The exact list matters: neither building the panel nor the click has consulted the
        // activity callback, or "activo" would appear here.
        EXPECT_EQ(i.diario.marcas, std::vector<std::string>{"post"});
        // Set by code: shown, no callback.
        tbdatbol_set_valor(t, FALSO);
        EXPECT_EQ(tooltip(b), "off");
        EXPECT_EQ(ancho(comp_getIcono(b)), 24u);
        EXPECT_EQ(i.diario.marcas.size(), 1u);
        // A value other than 0 and 1 shows as FALSO and a click makes it CIERTO.
        tbdatbol_set_valor(t, 7);
        EXPECT_EQ(tooltip(b), "off");
        d.pulsa("barra/id_boton_interruptor");
        EXPECT_EQ(tbdatbol_get_valor(t), 1);
        // Activity: the host's answer shows or hides the button.
        i.diario.respuesta = FALSO;
        // The new answer takes effect here, when the callback is run again; the stored value of
        // the switch is not touched.
        tbdatbol_actualiza_activacion_panel(t);
        EXPECT_EQ(comp_esVisible(b), 0);
        i.diario.respuesta = CIERTO;
        tbdatbol_actualiza_activacion_panel(t);
        EXPECT_EQ(comp_esVisible(b), 1);
        d.acepta();
    });
    // The panel is gone: the object keeps its value, setters store it only.
    EXPECT_EQ(tbdatbol_get_valor(t), 1);
    tbdatbol_set_valor(t, FALSO);
    // The callbacks went with the first panel, so this call has to do nothing instead of reaching
    // for them.
    tbdatbol_actualiza_activacion_panel(t);
    EXPECT_EQ(tbdatbol_get_valor(t), 0);
    // A new panel shows the stored value.
    Interruptor j;
    // A further panel is accepted because the first one has been destroyed; while it lived, the
    // request would have been refused.
    Panel_t *otro = panel_interruptor(t, j, false);
    ASSERT_NE(otro, nullptr);
    muestra(otro, [&](Dialogo &d) {
        EXPECT_EQ(tooltip(d.componente("barra/id_boton_interruptor")), "off");
        tbdatbol_actualiza_activacion_panel(t);  // no callback: shown
        EXPECT_EQ(comp_esVisible(d.componente("barra/id_boton_interruptor")), 1);
        d.acepta();
    });
    tbdatbol_destruye(&t);
    EXPECT_EQ(t, nullptr);
}

TEST_F(ValoresBarra, ASwitchDestroyedBeforeItsPanelIsFreedWithThePanel)
{
    // Starts at CIERTO, so the single click made later must leave 0.
    tbdatbol_t *t = tbdatbol_crea(CIERTO);
    Interruptor i;
    Panel_t *panel = panel_interruptor(t, i, false);
    // A second panel while one exists is refused, destroying what it was handed.
    Interruptor j;
    char *si = texto("on"), *no = texto("off"), *ayuda = texto("x");
    Imagen_t *a = icono(16), *b = icono(24);
    Callback *post = anotador(&j.post), *activo = nullptr;
    EXPECT_EQ(tbdatbol_crea_boton_interruptor(t, &si, &no, &ayuda, &a, &b, &post, &activo), nullptr);
    // `no`, `ayuda` and `b` are not looked at here, but a surviving icon would still be caught by
    // the image count at tear-down.
    EXPECT_TRUE(si == nullptr && a == nullptr && post == nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"tbar_bool->hay_panel_creado == FALSO"});
    // `tbdatbol_destruye` clears `t` although the object lives on with its panel. This second
    // pointer is valid only until the panel goes, that is, until `muestra` returns.
    tbdatbol_t *alias = t;
    tbdatbol_destruye(&t);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(*tbar_bool)->hay_panel_creado == FALSO"});
    // Until the panel goes, its handlers still work on the object.
    muestra(panel, [&](Dialogo &d) {
        d.pulsa("barra/id_boton_interruptor");
        // Read inside the script on purpose: once the dialog closes, panel and object are both
        // freed.
        EXPECT_EQ(tbdatbol_get_valor(alias), 0);
        d.acepta();
    });
    // The journal belongs to the test, so it can still be read now that the object is gone. The
    // click left its one "post".
    EXPECT_EQ(i.diario.marcas.size(), 1u);
}

TEST_F(ValoresBarra, NullSwitchesAreReportedAndAnswerNeutrally)
{
    Interruptor i;
    EXPECT_EQ(panel_interruptor(nullptr, i, true), nullptr);
    // With no object to attach to, the callback is destroyed and its pointer cleared, the opposite
    // of what happens on success.
    EXPECT_EQ(i.post_cambio, nullptr);
    EXPECT_EQ(tbdatbol_get_valor(nullptr), 0);
    tbdatbol_set_valor(nullptr, CIERTO);
    tbdatbol_actualiza_activacion_panel(nullptr);
    tbdatbol_destruye(nullptr);
    tbdatbol_t *vacio = nullptr;
    tbdatbol_destruye(&vacio);
    // Six calls came before this and five reports are expected, so at least one of them has to
    // stay quiet.
    EXPECT_EQ(toma_informes().size(), 5u);
}

// ---- The enumeration ----

struct Enumeracion {
    Diario diario;
    Marca antes{&diario, "before"};
    Marca despues{&diario, "after"};
    Marca activo{&diario, "active"};
    // Null until a test creates it, which lets the same helper also exercise the call on a null
    // object.
    tbdatenu_t *t = nullptr;
};

// Appends one option whose icon width equals its value. The three pointers must be cleared even
// when `t` is null and the option is refused.
void anade(tbdatenu_t *t, ULONG valor, const char *id)
{
    WCHAR *texto = texto_u(u"option"), *tip = texto_u(u"tip");
    Imagen_t *imagen = icono(valor);
    tbdatenu_anade_boton(t, valor, id, &texto, &tip, &imagen);
    EXPECT_TRUE(texto == nullptr && tip == nullptr && imagen == nullptr);
}

// Here all five pointers are cleared, both callbacks around the change included, and this holds
// for a refused panel as well as for a created one.
Panel_t *panel_enumeracion(Enumeracion &e, bool con_activo)
{
    WCHAR *texto = texto_u(u"Kind"), *ayuda = texto_u(u"Choose the kind");
    Callback *antes = anotador(&e.antes), *despues = anotador(&e.despues);
    Callback *activo = con_activo ? respondedor(&e.activo) : nullptr;
    Panel_t *panel = tbdatenu_panel_popup_boton_grupo(e.t, &texto, &ayuda, &antes, &despues, &activo);
    EXPECT_TRUE(texto == nullptr && ayuda == nullptr && antes == nullptr && despues == nullptr && activo == nullptr);
    return panel;
}

// No value coincides with an option's position, so an index taken for a value would be noticed.
// None is 0 either, which leaves width 0 to mean that the menu has no icon.
enum Tipo { TIPO_A = 10, TIPO_B = 20, TIPO_C = 30 };

// Each option is found below this path by the id given when it was appended, as in ".../a".
const char *const k_menu = "barra/id_menu_botones_grupo";

bool pulsada(Dialogo &d, const char *opcion)
{
    // The lookup returns a general component, and the cast is right only for paths that lead to a
    // menu option.
    auto *o = reinterpret_cast<ArbMenu_t *>(d.componente(std::string(k_menu) + "/" + opcion));
    return arbmenu_estaPulsado(o) == CIERTO;
}

ULONG ancho_menu(Dialogo &d)
{
    return ancho(comp_getIcono(d.componente(k_menu)));
}

TEST_F(ValoresBarra, TheEnumerationPressesTheOptionOfItsValueAndChoosingOneSetsIt)
{
    Enumeracion e;
    e.t = tbdatenu_crea(TIPO_B);
    anade(e.t, TIPO_A, "a");
    anade(e.t, TIPO_B, "b");
    anade(e.t, TIPO_C, "c");
    Panel_t *panel = panel_enumeracion(e, true);
    muestra(panel, [&](Dialogo &d) {
        EXPECT_TRUE(pulsada(d, "b"));
        EXPECT_FALSE(pulsada(d, "a"));
        // The menu carries the icon of the pressed option: value 20, width 20.
        EXPECT_EQ(ancho_menu(d), 20u);
        d.pulsa(std::string(k_menu) + "/c");
        EXPECT_EQ(tbdatenu_get_valor(e.t, Tipo), TIPO_C);
        EXPECT_FALSE(pulsada(d, "b"));
        EXPECT_TRUE(pulsada(d, "c"));
        EXPECT_EQ(ancho_menu(d), 30u);
        // One mark from each side of the change, in that order. The activity callback has not been
        // asked.
        EXPECT_EQ(e.diario.marcas, (std::vector<std::string>{"before", "after"}));
        // Choosing the pressed option runs both callbacks and keeps it pressed.
        d.pulsa(std::string(k_menu) + "/c");
        EXPECT_TRUE(pulsada(d, "c"));
        EXPECT_EQ(e.diario.marcas.size(), 4u);
        // Set by code: pressed, no callback.
        tbdatenu_set_valor(e.t, TIPO_A);
        EXPECT_TRUE(pulsada(d, "a"));
        EXPECT_FALSE(pulsada(d, "c"));
        EXPECT_EQ(ancho_menu(d), 10u);
        // Still the four marks of the two clicks: setting the value from code runs neither
        // callback.
        EXPECT_EQ(e.diario.marcas.size(), 4u);
        // A value no option has: reported, stored, nothing pressed, no icon.
        tbdatenu_set_valor(e.t, 99);
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"ind_boton_nuevo != ULONG_MAX"});
        // The option pressed before is released even though no other takes its place.
        EXPECT_FALSE(pulsada(d, "a"));
        EXPECT_EQ(ancho_menu(d), 0u);
        EXPECT_EQ(tbdatenu_get_valor(e.t, ULONG), 99u);
        // Activity.
        e.diario.respuesta = FALSO;
        tbdatenu_actualiza_activacion_panel(e.t);
        // Visibility is read at an option; the answer reaches it and not just the menu that
        // contains it.
        EXPECT_EQ(comp_esVisible(d.componente(std::string(k_menu) + "/a")), 0);
        e.diario.respuesta = CIERTO;
        tbdatenu_actualiza_activacion_panel(e.t);
        EXPECT_EQ(comp_esVisible(d.componente(std::string(k_menu) + "/a")), 1);
        // Options cannot be appended while the panel lives.
        WCHAR *texto = texto_u(u"late"), *tip = texto_u(u"late");
        Imagen_t *imagen = icono(40);
        tbdatenu_anade_boton(e.t, 40, "d", &texto, &tip, &imagen);
        EXPECT_TRUE(texto == nullptr && tip == nullptr && imagen == nullptr);
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"tbar_enum->hay_panel_creado == FALSO"});
        d.acepta();
    });
    // The panel dropped the options; the value stays; setters store only.
    EXPECT_EQ(tbdatenu_get_valor(e.t, ULONG), 99u);
    // Without a panel the value is stored and not looked up among options, so the absence of a
    // TIPO_C option must cause no report. The last check of the test confirms it.
    tbdatenu_set_valor(e.t, TIPO_C);
    tbdatenu_actualiza_activacion_panel(e.t);
    // New options and a new panel work.
    anade(e.t, TIPO_A, "a");
    anade(e.t, TIPO_C, "c");
    Panel_t *otro = panel_enumeracion(e, false);
    ASSERT_NE(otro, nullptr);
    muestra(otro, [&](Dialogo &d) {
        EXPECT_TRUE(pulsada(d, "c"));
        d.acepta();
    });
    tbdatenu_destruye(&e.t);
    EXPECT_EQ(e.t, nullptr);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(ValoresBarra, AnEnumerationWithoutItsValueAndWithTwoOptionsOfOneValue)
{
    Enumeracion e;
    // 5 belongs to no option, so the panel opens with nothing pressed and without an icon.
    e.t = tbdatenu_crea(5);
    anade(e.t, TIPO_A, "a");
    anade(e.t, TIPO_B, "b");
    muestra(panel_enumeracion(e, false), [&](Dialogo &d) {
        EXPECT_FALSE(pulsada(d, "a"));
        EXPECT_FALSE(pulsada(d, "b"));
        EXPECT_EQ(ancho_menu(d), 0u);
        // The first choice has nothing to release.
        d.pulsa(std::string(k_menu) + "/a");
        EXPECT_TRUE(pulsada(d, "a"));
        EXPECT_EQ(tbdatenu_get_valor(e.t, ULONG), 10u);
        d.acepta();
    });
    // The object still holds 10 from the click above, and both new options have that value, so
    // both are pressed when the panel is built.
    anade(e.t, TIPO_A, "a1");
    anade(e.t, TIPO_A, "a2");
    muestra(panel_enumeracion(e, false), [&](Dialogo &d) {
        EXPECT_TRUE(pulsada(d, "a1"));
        EXPECT_TRUE(pulsada(d, "a2"));
        // Setting the value presses the first of them, releasing the later one recorded.
        tbdatenu_set_valor(e.t, TIPO_A);
        EXPECT_TRUE(pulsada(d, "a1"));
        // The last option pressed while building, a2, is the one remembered as current. The setter
        // releases it and presses the first match, a1.
        EXPECT_FALSE(pulsada(d, "a2"));
        d.acepta();
    });
    tbdatenu_destruye(&e.t);
}

TEST_F(ValoresBarra, AnEnumerationDestroyedEarlyOrWithUnusedOptionsLeaksNothing)
{
    Enumeracion e;
    e.t = tbdatenu_crea(TIPO_A);
    anade(e.t, TIPO_A, "a");
    anade(e.t, TIPO_B, "b");
    Panel_t *panel = panel_enumeracion(e, false);
    // A second panel is refused and destroys what it was handed.
    EXPECT_EQ(panel_enumeracion(e, false), nullptr);
    // Keeps the object reachable after the destroy call clears `e.t`. It may be used only while
    // the panel exists.
    tbdatenu_t *alias = e.t;
    tbdatenu_destruye(&e.t);
    EXPECT_EQ(e.t, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"tbar_enum->hay_panel_creado == FALSO",
                                                          "(*tbar_enum)->hay_panel_creado == FALSO"}));
    muestra(panel, [&](Dialogo &d) {
        d.pulsa(std::string(k_menu) + "/b");
        // The value went from 10 to 20 through the panel's own handlers, after destruction had
        // been requested but before the panel closed.
        EXPECT_EQ(tbdatenu_get_valor(alias, ULONG), 20u);
        d.acepta();
    });
    // Options that no panel consumed are destroyed with the object.
    tbdatenu_t *t = tbdatenu_crea(0);
    anade(t, TIPO_A, "a");
    tbdatenu_destruye(&t);
    // The leftover option is reported, and its icon is freed all the same: the image count at
    // tear-down would reveal it otherwise.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"arr_NumElemsCADENA((*tbar_enum)->ids_botones) == 0"});
}

TEST_F(ValoresBarra, NullEnumerationsAreReportedAndDestroyWhatTheyWereHanded)
{
    // The checks inside `anade` do the work here: both texts and the icon must be gone although
    // there is no object.
    anade(nullptr, 1, "a");
    Enumeracion e;
    EXPECT_EQ(panel_enumeracion(e, true), nullptr);
    EXPECT_EQ(tbdatenu_get_valor(nullptr, ULONG), 0u);
    tbdatenu_set_valor(nullptr, 1);
    tbdatenu_actualiza_activacion_panel(nullptr);
    tbdatenu_destruye(nullptr);
    tbdatenu_t *t = tbdatenu_crea(0);
    WCHAR *texto = texto_u(u"x"), *tip = texto_u(u"y");
    tbdatenu_anade_boton(t, 1, "a", &texto, &tip, nullptr);  // no icon address
    EXPECT_TRUE(texto == nullptr && tip == nullptr);
    tbdatenu_destruye(&t);
    // Seven misuses, one report each. The final destruction adds none, since the rejected option
    // left nothing behind in the object.
    EXPECT_EQ(toma_informes().size(), 7u);
}

// ---- The select-image button ----

TEST_F(ValoresBarra, TheImageButtonOpensTheChooserOverTheHostsDatum)
{
    // Static storage, so the name and the title remain valid for as long as the button and the
    // chooser may refer to them.
    static const char nombre[] = "elige_imagen";
    static const char titulo[] = "Image";
    // Only its address matters: the chooser must receive this very pointer. It stays valid because
    // the launch below returns before the test ends.
    int dato = 0;
    Panel_t *panel = panel_crea("con_boton");
    panel_anade(panel, btselimg_boton_selecciona_imagen(nombre, "Choose...", titulo, &dato));
    usuario.espera("valores", [&](Dialogo &d) {
        EXPECT_EQ(comp_getTexto(d.componente("elige_imagen")), std::string("Choose..."));
        // The inner script is registered before the click, because the click opens the chooser and
        // plays it to its end. Control then returns to the outer script, which accepts.
        usuario.espera("elige_imagen", [&](Dialogo &elige) {
            EXPECT_EQ(elige.titulo(), "Image");
            Componente_t *c = elige.componente("pnselimg");
            const void *leido = nullptr;
            // `reservado` starts at 9 so that the 0 expected below can only come from the call
            // having written it.
            ULONG ancho = 0, alto = 0, reservado = 9;
            ASSERT_EQ(pnselimg_argumentos(panel_getPanel(c), &leido, &ancho, &alto, &reservado), 1);
            EXPECT_EQ(leido, &dato);
            EXPECT_EQ(ancho, 100u);
            EXPECT_EQ(alto, 30u);
            EXPECT_EQ(reservado, 0u);
            elige.cancela();
        });
        d.pulsa("elige_imagen");
        d.acepta();
    });
    dlgokcan_lanza_u("valores", nullptr, u"Valores", panel, CIERTO, FALSO);
    usuario.comprueba_fin();
}

}  // namespace
