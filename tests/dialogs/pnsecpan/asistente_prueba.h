// What the tests of wizards share: a host's stages that count how often they are built and
// asked, an item stage bound to the item's floors, a regenerate callback that appends the
// host's stages anew, and queries of the layered panel.
#pragma once

#include "pnsecpan_prueba.h"

#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/toolkit/usuario.h>

#include <deque>
#include <string>
#include <vector>

namespace orv2_pruebas {

// A data stage of the host. Its panel "panel_<nombre>" holds a number edit "num_<nombre>" bound
// to `numero`, in a scroll (resizable) when `redimensionable`, with a may-finish check that
// refuses while `refusa`.
struct etapa_t {
    std::string nombre;
    std::u16string titulo;
    VOBOOL visible = CIERTO;
    bool sin_panel = false;
    bool redimensionable = false;
    bool refusa = false;
    ULONG alineacion = 0;
    ULONG numero = 0;
    int construida = 0;  // times its constructor ran
    int preguntada = 0;  // times its visibility was asked
};
struct Panel_t *panel_etapa(etapa_t *etapa);
VOBOOL visible_etapa(etapa_t *etapa);
// Appends the stage to the sequence.
void anade_etapa(pnsecpan_t *secuencia, etapa_t &etapa);

// An item stage: a panel "obra" with a number edit "plantas" bound to the item's floors.
struct Panel_t *panel_obra(obra_t *obra);
void anade_etapa_obra(pnsecpan_t *secuencia, const char *nombre, const char16_t *titulo);

// What the host's regenerate callback appends: the stages in `etapas` (each when `en_lista`).
struct regeneracion_t {
    regeneracion_t() = default;
    explicit regeneracion_t(std::vector<etapa_t *> e, std::vector<bool> l = {}) : etapas(std::move(e)), en_lista(std::move(l)) {}
    std::vector<etapa_t *> etapas;
    std::vector<bool> en_lista;  // empty: all of them
    int veces = 0;
    // Launched from inside the callback, with the address of a signed index (none: null).
    Callback *activa_desde_dentro = nullptr;
};
// A new callback appending `regeneracion`'s stages, for pnsecpan_set_callback_regenera_secuencia_paneles.
Callback *callback_regenera(regeneracion_t &regeneracion);
// Sets that callback on `secuencia` (a new empty one when null) and answers the sequence.
pnsecpan_t *regenerada(regeneracion_t &regeneracion, pnsecpan_t *secuencia = nullptr);

// The activation callback launched with `indice`; answers the index written back.
int32_t activa(Callback *callback_activa, int32_t indice);

// Queries of a layered panel "etapas_asistente" (or a dialog showing one).
Componente_t *busca(Componente_t *raiz, const std::string &ruta);
tkusuario_detalle_t detalle(Componente_t *comp);
// The shown layer's script button of stage `nombre` ("guion/<nombre>" in the layer on view).
Componente_t *boton_guion(Panel_t *panel_capas, const std::string &nombre);

// The shown layer's script, a word per stage: the button's cursor ("10", "0"), or "-" when it
// is disabled.
std::string cursores_guion(Panel_t *panel_capas, const std::vector<std::string> &nombres);
// Its state icons: "2" the current stage, "o" reviewed and "." not (the flat look's own icons),
// "O" and "1" the same outside the flat look, "?" another image.
std::string iconos_guion(Panel_t *panel_capas, const std::vector<std::string> &nombres);

class AsistentePrueba : public PnsecpanPrueba {
protected:
    void TearDown() override;
    // Stages kept alive for the test.
    etapa_t &etapa(const std::string &nombre, const std::u16string &titulo = u"");
    // A sequence of new stages with these names (titled after them).
    pnsecpan_t *secuencia_de(const std::vector<std::string> &nombres);

    std::deque<etapa_t> etapas_;
};

}  // namespace orv2_pruebas
