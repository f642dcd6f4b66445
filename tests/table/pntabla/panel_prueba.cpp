/*
 * Creates an empty table for each test, hands it to a panel and runs that panel in a scripted
 * dialog, keeping track of what is still to be destroyed. panel() gives the table away, muestra
 * gives the panel away, and TearDown destroys what has not reached a dialog. The callbacks
 * launched meanwhile share one parameter layout: a datum slot at byte 0, the address of an Accion
 * at byte 8 and, for two of them, the answer at byte 16. The functions that build the block and
 * those that read it must agree on these offsets.
 */
#include "panel_prueba.h"

#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/unicode.h>

namespace orv2_pruebas {

namespace {

Accion &accion_del_bloque(const vemospy_bloque_t *bloque)
{
    return *static_cast<Accion *>(vemospy_lee_puntero(bloque, 8));
}

// The launch is recorded before dentro runs, so dentro already finds its own launch in registro
// and datos.
void anota(const vemospy_bloque_t *bloque)
{
    Accion &a = accion_del_bloque(bloque);
    const void *dato = vemospy_lee_puntero(bloque, 0);
    a.datos.push_back(dato);
    if (a.registro != nullptr)
        a.registro->push_back(a.nombre);
    if (a.dentro)
        a.dentro(dato);
}

ULONG responde_ulong(const vemospy_bloque_t *bloque)
{
    anota(bloque);
    // Read after anota, so a dentro that changes respuesta changes the answer of the launch under
    // way.
    return accion_del_bloque(bloque).respuesta;
}

void responde_void(const vemospy_bloque_t *bloque)
{
    anota(bloque);
}

VOBOOL responde_vobool(const vemospy_bloque_t *bloque)
{
    anota(bloque);
    return static_cast<VOBOOL>(vemospy_lee_u16(bloque, 16));
}

void *responde_texto(const vemospy_bloque_t *bloque)
{
    anota(bloque);
    return vemospy_lee_puntero(bloque, 16);
}

}  // namespace

void PanelTabla::SetUp()
{
    EntornoLimpio::SetUp();
    t = pntabla_crea_vacio();
}

void PanelTabla::TearDown()
{
    // No export destroys a table: its panel does.
    if (!entregada_)
        panel_ = pntabla_panel(&t);
    panel_destruye(&panel_);
    EntornoLimpio::TearDown();
}

void PanelTabla::descarta()
{
    if (!entregada_)
        panel();
    panel_destruye(&panel_);
}

struct Panel_t *PanelTabla::panel()
{
    entregada_ = true;
    panel_ = pntabla_panel(&t);
    return panel_;
}

bool PanelTabla::muestra(const std::function<void(Dialogo &)> &guion, ULONG tipo)
{
    struct Panel_t *p = entregada_ ? panel_ : panel();
    // The dialog destroys the panel when it closes; a pointer kept here would make TearDown
    // destroy it a second time.
    panel_ = nullptr;
    usuario.espera("tabla", guion);
    bool aceptado = pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", p, tipo) == CIERTO;
    EXPECT_TRUE(usuario.comprueba_fin());
    return aceptado;
}

Accion &PanelTabla::accion(const std::string &nombre, ULONG respuesta, std::function<void(const void *)> dentro)
{
    // Callbacks hold the bare address of the Accion, and the unique_ptr keeps that address fixed
    // while acciones_ grows.
    acciones_.push_back(std::make_unique<Accion>(Accion{nombre, respuesta, &registro, std::move(dentro), {}}));
    return *acciones_.back();
}

Callback *PanelTabla::callback_ulong(Accion &a)
{
    return callback_nousar_crea(responde_ulong, vemospy_parametro(2, 8, nullptr, 8, &a));
}

Callback *PanelTabla::callback_void(Accion &a)
{
    return callback_nousar_crea(responde_void, vemospy_parametro(2, 8, nullptr, 8, &a));
}

Callback *PanelTabla::callback_vobool(Accion &a, VOBOOL respuesta)
{
    return callback_nousar_crea(responde_vobool, vemospy_parametro(3, 8, nullptr, 8, &a, 2, respuesta));
}

Callback *PanelTabla::callback_texto(Accion &a, const char16_t *texto)
{
    return callback_nousar_crea(responde_texto, vemospy_parametro(3, 8, nullptr, 8, &a, 8, texto));
}

std::vector<std::string> PanelTabla::lineas(const std::string &descripcion, const std::string &trozo)
{
    std::vector<std::string> r;
    size_t inicio = 0;
    while (inicio < descripcion.size()) {
        size_t fin = descripcion.find('\n', inicio);
        // On a last line without a newline fin is npos, and substr cuts the huge count at the end
        // of the text: "a\n  b" gives "a" and then "  b".
        std::string linea = descripcion.substr(inicio, fin - inicio);
        if (linea.find(trozo) != std::string::npos)
            r.push_back(linea.substr(linea.find_first_not_of(' ')));
        inicio = fin == std::string::npos ? descripcion.size() : fin + 1;
    }
    return r;
}

tkusuario_detalle_t PanelTabla::detalle(const Componente_t *comp)
{
    tkusuario_detalle_t d{};
    EXPECT_EQ(tkusuario_detalle(comp, &d), CIERTO);
    return d;
}

std::string PanelTabla::texto(const Componente_t *comp)
{
    return comp != nullptr ? orv2_testing::utf8(comp_getTexto_u(comp)) : "(none)";
}

}  // namespace orv2_pruebas
