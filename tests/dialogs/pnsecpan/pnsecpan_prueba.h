// What the tests of panel sequences share: counters of what is alive, a diary of what the
// host's functions and callbacks did, a host item and data words of the host's own types.
#pragma once

#include <orvanes2_testing/entorno_limpio.h>

#include <orvanes2/pnsecpan.h>
#include <plataforma/toolkit.h>

#include <string>
#include <vector>

namespace orv2_pruebas {

// The host's item, edited on a copy. Copies are named after the original with a quote.
struct obra_t {
    std::string nombre;
    ULONG plantas = 0;  // copied with the item; edited by obra's stages
};
obra_t *crea_obra(const std::string &nombre);
obra_t *copia_obra(const obra_t *obra);
void destruye_obra(obra_t **obra);

// A data word. Its panel constructors answer a panel named after it, or null when
// `sin_panel`; its destroyer notes "destruye <nombre>".
struct dato_t {
    std::string nombre;
    bool sin_panel = false;
};
dato_t *crea_dato(const std::string &nombre);
void destruye_dato(dato_t **dato);
struct Panel_t *panel_1dato(dato_t *dato);
VOBOOL visible_1dato(dato_t *dato);

// What the host's functions and callbacks did, in order ("copia A", "destruye A'"...), and the
// palette look seen by the constructors that ran.
std::vector<std::string> &diario();
std::vector<ULONG> &aspectos_vistos();

// Callbacks that note "<nombre>" in the diary when launched: a panel maker (a new panel, or
// null for `sin_panel`), an answer and a plain one.
Callback *callback_panel(const std::string &nombre, bool sin_panel = false);
Callback *callback_vobool(const std::string &nombre, VOBOOL respuesta);
Callback *callback_void(const std::string &nombre);
// A new icon.
struct Imagen_t *icono();

class PnsecpanPrueba : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override;
    void TearDown() override;

    // Alive now beyond those alive when the test began.
    long callbacks_nuevos() const;
    long imagenes_nuevas() const;
    long componentes_nuevos() const;
    long obras_nuevas() const;
    long datos_nuevos() const;
    // Every counter back where it started.
    void espera_nada_vivo() const;

private:
    size_t callbacks_ = 0, imagenes_ = 0;
    ULONG componentes_ = 0;
};

}  // namespace orv2_pruebas
