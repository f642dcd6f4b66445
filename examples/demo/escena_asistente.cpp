// The wizard scene: the host's building edited on a copy by a wizard of three stages (its name,
// its floors with a basement check, a summary). The host's regenerate callback rebuilds the
// stage list at every move, so the summary is built from what was typed. The built-in script
// types, presses Next twice, prints the wizard and presses Finish.
#include "escenas.h"

#include <orvanes2/pnsecpan.h>
#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/cadenas.h>
#include <plataforma/callback.h>
#include <plataforma/toolkit.h>

#include <cstdio>
#include <string>

namespace {

// A plain copy of this struct would share the `nombre` pointer between two owners. Independent
// copies are made with `copia_edificio` and released with `destruye_edificio`.
struct Edificio {
    char *nombre = nullptr;  // owned: freed with vemostr_destruye
    ULONG plantas = 0;
    VOBOOL con_sotano = FALSO;
};

// The memberwise copy brings the floors and the check but also the source's name pointer. The next
// line replaces that pointer with a duplicate, without which both buildings would free the same
// text.
Edificio *copia_edificio(const Edificio *edificio)
{
    auto *copia = new Edificio(*edificio);
    copia->nombre = cad_copia_cadena(edificio->nombre);
    return copia;
}

// Takes the address of the pointer so that it can leave it null, which makes a second call
// harmless. The name goes first, since its pointer lives inside the struct being deleted.
void destruye_edificio(Edificio **edificio)
{
    if (*edificio == nullptr)
        return;
    vemostr_destruye(&(*edificio)->nombre);
    delete *edificio;
    *edificio = nullptr;
}

void imprime(const char *cuando, const Edificio &edificio)
{
    std::printf("%s: nombre \"%s\", plantas %u, con sotano %d\n", cuando,
                edificio.nombre != nullptr ? edificio.nombre : "", static_cast<unsigned>(edificio.plantas),
                static_cast<int>(edificio.con_sotano));
}

// The edit is bound to the building passed in, so the typed name lands in whichever instance the
// wizard hands over. The panel's name, "datos", is the first part of the path the script types
// into.
struct Panel_t *panel_nombre(Edificio *edificio)
{
    struct Panel_t *panel = panel_crea("datos");
    panel_anade(panel, sttext_creaSimple_u(u"Nombre del edificio"));
    panel_anade(panel, edittext_getComp(nousar_edittext_creaConDato("nombre", &edificio->nombre, 40)));
    return panel;
}

struct Panel_t *panel_plantas(Edificio *edificio)
{
    struct Panel_t *panel = panel_crea("geometria");
    panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("plantas", &edificio->plantas, 1, 99, CIERTO, 145,
                                                               u"Plantas", 2)));
    panel_anade(panel, nousar_check_crea_u("sotano", u"Con sótano", &edificio->con_sotano));
    return panel;
}

// The summary is composed once, as fixed text, when the panel is built. It shows later edits only
// because the stage is built again. With the script's data it reads "Bloque B: 5 plantas, con
// sotano". A null name becomes an empty text, since a `std::string` cannot be built from null.
struct Panel_t *panel_resumen(Edificio *edificio)
{
    std::string resumen = std::string(edificio->nombre != nullptr ? edificio->nombre : "") + ": " +
                          std::to_string(edificio->plantas) + " plantas" +
                          (edificio->con_sotano != FALSO ? ", con sotano" : ", sin sotano");
    struct Panel_t *panel = panel_crea("resumen");
    panel_anade(panel, sttext_creaSimple(resumen.c_str()));
    return panel;
}

// The host's stage list, appended anew at every move.
void regenera(const vemospy_bloque_t *bloque)
{
    // The sequence arrives untyped in position 0 of the callback's parameters, so the cast must
    // agree with what is passed there.
    auto *secuencia = static_cast<pnsecpan_t *>(vemospy_lee_puntero(bloque, 0));
    // The stages appear in the order they are appended. Each one gets its panel function, not a
    // finished panel, so the panel can be built from the current data.
    pnsecpan_anade_panel_item_u(secuencia, "nombre", u"Nombre", u"El nombre de la obra", nullptr, panel_nombre, NULL,
                                NULL, nullptr, nullptr, nullptr, NULL, NULL, 0, Edificio);
    pnsecpan_anade_panel_item_u(secuencia, "plantas", u"Plantas y sótano", nullptr, nullptr, panel_plantas, NULL, NULL,
                                nullptr, nullptr, nullptr, NULL, NULL, 0, Edificio);
    // The separator is not a stage to stop at: the script's second Next goes from the floors
    // straight to the summary.
    pnsecpan_append_linea_separacion_horizontal(secuencia);
    pnsecpan_anade_panel_item_u(secuencia, "resumen", u"Resumen", nullptr, nullptr, panel_resumen, NULL, NULL, nullptr,
                                nullptr, nullptr, NULL, NULL, 0, Edificio);
}

}  // namespace

bool escena_asistente()
{
    std::printf("\n--- the wizard scene ---\n");
    // Allocated with `new` because `destruye_edificio` releases it with `delete`.
    Edificio *edificio = new Edificio;
    edificio->nombre = cad_copia_cadena("Bloque A");
    edificio->plantas = 2;
    imprime("before", *edificio);

    // The sequence receives the address of `edificio`, so after the wizard the building must be
    // read through this variable and not through a pointer saved earlier. The copy and destroy
    // functions are what let it edit a separate building.
    pnsecpan_t *secuencia = pnsecpan_crea_con_dato_pp(&edificio, copia_edificio, destruye_edificio, Edificio);
    Callback *callback = callback_nousar_crea(regenera, vemospy_parametro(1, 8, 0));
    // Must be set before the launch: the stages are appended nowhere but in `regenera`, so the
    // sequence starts with none.
    pnsecpan_set_callback_regenera_secuencia_paneles(secuencia, &callback);

    orv2_testing::UsuarioGuion usuario;
    usuario.espera("demo_asistente", [](orv2_testing::Dialogo &dialogo) {
        std::printf("the script types a name, presses Next, types 5 floors, ticks the basement and presses Next\n");
        // The layers and the script's buttons are named after the stages: a path reaches the edits.
        dialogo.escribe("datos/nombre", "Bloque B");
        dialogo.siguiente();
        dialogo.escribe("geometria/plantas", "5");
        dialogo.pulsa("sotano");
        dialogo.siguiente();
        std::printf("\n%s\n", dialogo.describe().c_str());
        std::printf("the script presses Finish\n\n");
        dialogo.finaliza();
    });
    VOBOOL aceptado = pnsecpan_lanza_como_asistente_u("demo_asistente", u"Nuevo edificio", &secuencia, 0, 0, 0, nullptr,
                                                      nullptr);
    bool guion_cumplido = usuario.comprueba_fin();
    std::printf("accepted: %d\n", static_cast<int>(aceptado));
    imprime("after", *edificio);
    // Read before the building is destroyed. The building started with 2 floors and no basement,
    // so 5 and CIERTO show that the edits came back from the wizard's copy.
    bool resumen_visto = edificio->plantas == 5 && edificio->con_sotano == CIERTO;
    destruye_edificio(&edificio);
    // The launcher took the address of `secuencia`, and the scene also requires it to have been
    // left null.
    return aceptado == CIERTO && guion_cumplido && resumen_visto && secuencia == nullptr;
}
