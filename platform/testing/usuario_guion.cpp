#include <orvanes2_testing/usuario_guion.h>

#include <orvanes2_testing/textos.h>

#include "toolkit/acciones.h"
#include "toolkit/modal.h"
#include "toolkit/modelo.h"
#include "toolkit/textos.h"

#include <gtest/gtest.h>

namespace orv2_testing {

namespace {

// The first component named `nombre` below `raiz` (not `raiz` itself), in tree order; the
// dialog's own buttons come first.
Componente_t *busca_nombre(Componente_t *raiz, const std::string &nombre)
{
    if (raiz->tipo == tk::Tipo::Dialogo)
        for (Componente_t *b : static_cast<Dialogo_t *>(raiz)->botones)
            if (b->nombre == nombre)
                return b;
    for (Componente_t *c : tk::arbol(raiz, false))
        if (c != raiz && c->nombre == nombre)
            return c;
    return nullptr;
}

}  // namespace

Dialogo::Dialogo(Dialogo_t *dialogo) : dialogo_(dialogo), serie_(dialogo != nullptr ? dialogo->serie : 0)
{
}

// Only a dialog the toolkit still knows is read, and only if it is the same one.
Dialogo_t *Dialogo::dialogo() const
{
    return dialogo_ != nullptr && tk::esta_vivo(dialogo_) && dialogo_->serie == serie_ ? dialogo_ : nullptr;
}

std::string Dialogo::id() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr ? d->id : std::string();
}

std::string Dialogo::titulo() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr ? tk::a_utf8(d->titulo) : std::string();
}

bool Dialogo::abierto() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr && d->estado == tk::Estado::Abierto;
}

namespace {

// The component at `ruta` below `dialogo`, and in `barra` the toolbar through which the path
// entered a borrowed menu tree (null when it entered none).
Componente_t *resuelve(Dialogo_t *dialogo, const std::string &ruta, Componente_t *&barra)
{
    barra = nullptr;
    Componente_t *c = dialogo;
    size_t inicio = 0;
    while (c != nullptr && inicio <= ruta.size()) {
        size_t fin = ruta.find('/', inicio);
        if (fin == std::string::npos)
            fin = ruta.size();
        Componente_t *desde = c;
        c = busca_nombre(desde, ruta.substr(inicio, fin - inicio));
        if (Componente_t *b = tk::barra_de(desde, c))
            barra = b;
        inicio = fin + 1;
    }
    return c;
}

}  // namespace

Componente_t *Dialogo::busca(const std::string &ruta) const
{
    Componente_t *barra = nullptr;
    return abierto() ? resuelve(dialogo(), ruta, barra) : nullptr;
}

Componente_t *Dialogo::componente(const std::string &ruta) const
{
    if (!abierto()) {
        ADD_FAILURE() << "dialog \"" << id() << "\" is not open (looking for \"" << ruta << "\")";
        return nullptr;
    }
    Componente_t *c = busca(ruta);
    if (c == nullptr)
        ADD_FAILURE() << "no component \"" << ruta << "\" in\n" << describe();
    return c;
}

namespace {

void comprueba(bool hecho, const Dialogo &dialogo, const std::string &accion, const std::string &ruta)
{
    if (!hecho)
        ADD_FAILURE() << "could not " << accion << " \"" << ruta << "\" (disabled, hidden, read-only or "
                      << "not that kind) in\n"
                      << (dialogo.abierto() ? dialogo.describe() : "(closed dialog)");
}

}  // namespace

void Dialogo::escribe(const std::string &ruta, const std::string &texto)
{
    if (Componente_t *c = componente(ruta))
        comprueba(tk::escribe(c, u16(texto)), *this, "type into", ruta);
}

void Dialogo::pulsa(const std::string &ruta)
{
    Componente_t *c = componente(ruta);
    if (c == nullptr)
        return;
    Componente_t *barra = nullptr;
    resuelve(dialogo(), ruta, barra);
    bool hecho = barra != nullptr && c->tipo == tk::Tipo::Menu
                     ? tk::pulsa_opcion(barra, static_cast<ArbMenu_t *>(c))
                     : tk::pulsa(c);
    comprueba(hecho, *this, "click", ruta);
}

void Dialogo::selecciona(const std::string &ruta, ULONG indice)
{
    if (Componente_t *c = componente(ruta))
        comprueba(tk::selecciona(c, indice), *this, "select item " + std::to_string(indice) + " of", ruta);
}

void Dialogo::raton(const std::string &ruta, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores)
{
    if (Componente_t *c = componente(ruta))
        comprueba(tk::raton(c, ranura, x, y, boton, modificadores), *this, "use the mouse on", ruta);
}

void Dialogo::tecla(const std::string &ruta, ULONG codigo, ULONG modificadores)
{
    if (Componente_t *c = componente(ruta))
        comprueba(tk::tecla(c, codigo, modificadores), *this, "press a key on", ruta);
}

void Dialogo::acepta()
{
    if (!tk::acepta(dialogo()))
        if (!abierto())
            ADD_FAILURE() << "accepting a dialog that is not open: \"" << id() << "\"";
}

void Dialogo::cancela()
{
    if (!tk::cancela(dialogo()))
        ADD_FAILURE() << "cancelling a dialog that is not open: \"" << id() << "\"";
}

void Dialogo::escape()
{
    if (!tk::pulsa_escape(dialogo()))
        ADD_FAILURE() << "Escape on a dialog that is not open: \"" << id() << "\"";
}

void Dialogo::cierra_aspa()
{
    if (!tk::pulsa_aspa(dialogo()))
        ADD_FAILURE() << "close box of a dialog that is not open: \"" << id() << "\"";
}

std::string Dialogo::describe() const
{
    return orv2_testing::describe(dialogo());
}

struct UsuarioGuion::Adaptador : tk::Usuario {
    explicit Adaptador(UsuarioGuion &u) : usuario(u) {}
    void atiende(Dialogo_t *dialogo) override { usuario.atiende(dialogo); }
    UsuarioGuion &usuario;
    tk::Usuario *anterior = nullptr;
};

UsuarioGuion::UsuarioGuion() : adaptador_(std::make_unique<Adaptador>(*this))
{
    adaptador_->anterior = tk::instala_usuario(adaptador_.get());
}

UsuarioGuion::~UsuarioGuion()
{
    tk::instala_usuario(adaptador_->anterior);
}

void UsuarioGuion::espera(const std::string &dialogo, Guion guion)
{
    esperas_.push_back({dialogo, std::move(guion), false});
    comprobado_ = false;
}

void UsuarioGuion::espera_opcional(const std::string &dialogo, Guion guion)
{
    esperas_.push_back({dialogo, std::move(guion), true});
}

void UsuarioGuion::set_prefijo(const std::string &prefijo)
{
    prefijo_ = prefijo;
}

bool UsuarioGuion::coincide(const Dialogo_t *dialogo, const std::string &patron) const
{
    return dialogo->id == patron || (!prefijo_.empty() && dialogo->id == prefijo_ + patron) ||
           tk::a_utf8(dialogo->titulo) == patron;
}

void UsuarioGuion::falla(const std::string &mensaje)
{
    fallos_.push_back(mensaje);
    ADD_FAILURE() << mensaje;
}

bool UsuarioGuion::comprueba_fin()
{
    bool ok = true;
    for (const Espera &e : esperas_)
        if (!e.opcional) {
            falla("expected dialog never shown: \"" + e.dialogo + "\"");
            ok = false;
        }
    esperas_.clear();
    comprobado_ = true;
    return ok;
}

Dialogo UsuarioGuion::abierto(const std::string &dialogo)
{
    const auto &abiertos = tk::dialogos_abiertos();
    for (auto it = abiertos.rbegin(); it != abiertos.rend(); ++it)
        if (coincide(*it, dialogo))
            return Dialogo(*it);
    falla("no open dialog \"" + dialogo + "\"");
    return Dialogo(nullptr);
}

void UsuarioGuion::atiende(Dialogo_t *dialogo)
{
    while (!esperas_.empty() && esperas_.front().opcional && !coincide(dialogo, esperas_.front().dialogo))
        esperas_.pop_front();
    if (esperas_.empty() || !coincide(dialogo, esperas_.front().dialogo)) {
        falla("unexpected dialog \"" + dialogo->id + "\" (\"" + tk::a_utf8(dialogo->titulo) + "\")" +
              (esperas_.empty() ? std::string(", none expected") : ", expected \"" + esperas_.front().dialogo + "\"") +
              ":\n" + describe(dialogo));
        tk::cancela(dialogo);
        return;
    }
    Espera espera = std::move(esperas_.front());
    esperas_.pop_front();
    atendidos_.push_back(dialogo->id);
    Dialogo d(dialogo);
    if (espera.guion)
        espera.guion(d);
    else
        tk::pulsa_intro(dialogo);
}

}  // namespace orv2_testing
