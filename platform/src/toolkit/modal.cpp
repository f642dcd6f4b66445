// The dialogs alive and open, the modal run, and the user who answers.
#define VO_ORIGEN "toolkit"

#include "modal.h"

#include "acciones.h"
#include "dialogo_interno.h"
#include "eventos.h"

#include <plataforma/asercion.h>

#include <algorithm>

namespace tk {

namespace {

// Keeps the lists of living and open dialogs, without owning them, and takes a dialog from opening
// to its result. The modal run opens it, passes it to the installed user or presses Enter, then
// cancels it if still open. The outcome stays in the dialog's own state and result, so callers
// read it there afterwards.
struct Registro {
    std::vector<Dialogo_t *> vivos;
    std::vector<Dialogo_t *> abiertos;
};

Registro &registro()
{
    static Registro r;
    return r;
}

tkusuario_t g_usuario = {nullptr, nullptr};

void quita(std::vector<Dialogo_t *> &lista, Dialogo_t *dialogo)
{
    lista.erase(std::remove(lista.begin(), lista.end(), dialogo), lista.end());
}

}  // namespace

tkusuario_t instala_usuario(tkusuario_t usuario)
{
    tkusuario_t antes = g_usuario;
    g_usuario = usuario;
    return antes;
}

void registra(Dialogo_t *dialogo)
{
    registro().vivos.push_back(dialogo);
}

void olvida(Dialogo_t *dialogo)
{
    Registro &r = registro();
    quita(r.abiertos, dialogo);
    quita(r.vivos, dialogo);
    // Children outlive their parent here, so their link to it is cleared before it dangles.
    for (Dialogo_t *d : r.vivos)
        if (d->padre_dlg == dialogo)
            d->padre_dlg = nullptr;
}

bool esta_vivo(const Dialogo_t *dialogo)
{
    // Only addresses are compared, so a pointer to a freed dialog can be asked about.
    const auto &vivos = registro().vivos;
    return std::find(vivos.begin(), vivos.end(), dialogo) != vivos.end();
}

const std::vector<Dialogo_t *> &dialogos_vivos()
{
    return registro().vivos;
}

const std::vector<Dialogo_t *> &dialogos_abiertos()
{
    return registro().abiertos;
}

void abre(Dialogo_t *dialogo)
{
    // A closed dialog may be opened again; an open or dead one is refused.
    bool sin_abrir = dialogo->estado != Estado::Abierto && !dialogo->muerto;
    VO_ASSERT(sin_abrir);
    if (!sin_abrir)
        return;
    // Set before the first showing, whose handlers may already close the dialog.
    dialogo->estado = Estado::Abierto;
    dialogo->resultado = 0;
    registro().abiertos.push_back(dialogo);
    Despacho despacho(dialogo);
    muestra_nuevos(dialogo);
}

void cierra(Dialogo_t *dialogo, ULONG resultado)
{
    // A second close changes nothing: the first result stands.
    if (dialogo->estado != Estado::Abierto)
        return;
    dialogo->estado = Estado::Cerrado;
    dialogo->resultado = resultado;
    quita(registro().abiertos, dialogo);
}

void ejecuta_modal(Dialogo_t *dialogo)
{
    Despacho despacho(dialogo);
    abre(dialogo);
    // Opening can already have closed it, leaving nothing to answer.
    if (dialogo->estado != Estado::Abierto)
        return;
    // Unattended hosts: without a user, every dialog is answered as Enter would.
    if (g_usuario.atiende != nullptr)
        g_usuario.atiende(dialogo, g_usuario.dato);
    else
        pulsa_intro(dialogo);
    // Whatever the user left open is cancelled: the run always returns.
    if (dialogo->estado == Estado::Abierto)
        cierra(dialogo, 0);
}

}  // namespace tk
