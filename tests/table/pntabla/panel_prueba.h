// What the table panel's tests share: a table shown in a typed dialog and acted on by the
// scripted user, host callbacks that record their launches, and the queries of what the
// toolkit recorded.
#pragma once

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pntabla.h>

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/callback.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <functional>
#include <string>
#include <vector>

namespace orv2_pruebas {

using orv2_testing::Dialogo;

// A host callback that records its launches in `registro` and answers `respuesta`; `dentro`
// (may be empty) runs inside it with the datum it was launched with.
struct Accion {
    std::string nombre;
    ULONG respuesta = 0;
    std::vector<std::string> *registro = nullptr;
    std::function<void(const void *dato)> dentro;
    std::vector<const void *> datos;  // the datum of each launch
};

class PanelTabla : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new table owned by the test until `panel()` hands it to a panel.
    struct pntabla_t *t = nullptr;
    // The table's panel (the table is the panel's from then on; `t` stays usable).
    struct Panel_t *panel();
    // Destroys the table now, through a panel of it (for a test that never shows it, before the
    // host variables its cells are bound to go).
    void descarta();
    // Shows the table's panel in a typed OK/Cancel dialog "tabla" for the script; answers
    // whether the dialog was accepted.
    bool muestra(const std::function<void(Dialogo &)> &guion, ULONG tipo = 0);

    // A callback answering a regeneration kind (launched with the dialog), one answering
    // nothing (an accept callback), one answering a VOBOOL (visibility) and one answering the
    // text of a layer (a vostring of `texto`, which the test keeps alive).
    Callback *callback_ulong(Accion &accion);
    Callback *callback_void(Accion &accion);
    Callback *callback_vobool(Accion &accion, VOBOOL respuesta);
    Callback *callback_texto(Accion &accion, const char16_t *texto);
    Accion &accion(const std::string &nombre, ULONG respuesta = 0,
                   std::function<void(const void *)> dentro = {});

    std::vector<std::string> registro;  // the launches, in order

public:
    // The describe lines (without indentation) that hold `trozo`.
    static std::vector<std::string> lineas(const std::string &descripcion, const std::string &trozo);
    // What the toolkit recorded of a component beyond describe.
    static tkusuario_detalle_t detalle(const Componente_t *comp);
    // The text a component shows, in UTF-8.
    static std::string texto(const Componente_t *comp);

private:
    std::vector<std::unique_ptr<Accion>> acciones_;
    bool entregada_ = false;
    struct Panel_t *panel_ = nullptr;  // made and not yet shown
};

}  // namespace orv2_pruebas
