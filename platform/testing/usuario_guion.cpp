#include <orvanes2_testing/usuario_guion.h>

#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

namespace orv2_testing {

Dialogo::Dialogo(Dialogo_t *dialogo) : dialogo_(dialogo), serie_(tkusuario_serie(dialogo))
{
}

// Only a dialog the toolkit still knows is read, and only if it is the same one.
Dialogo_t *Dialogo::dialogo() const
{
    return tkusuario_es_el_mismo(dialogo_, serie_) ? dialogo_ : nullptr;
}

std::string Dialogo::id() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr ? tkusuario_id(d) : std::string();
}

std::string Dialogo::titulo() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr ? utf8(tkusuario_titulo(d)) : std::string();
}

bool Dialogo::abierto() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr && tkusuario_esta_abierto(d);
}

namespace {

// The component at `ruta` below `dialogo`, and in `barra` the toolbar through which the path
// entered a borrowed menu tree (null when it entered none).
Componente_t *resuelve(Dialogo_t *dialogo, const std::string &ruta, Componente_t *&barra)
{
    barra = nullptr;
    Componente_t *c = dialogo_getComponente(dialogo);
    size_t inicio = 0;
    while (c != nullptr && inicio <= ruta.size()) {
        size_t fin = ruta.find('/', inicio);
        if (fin == std::string::npos)
            fin = ruta.size();
        Componente_t *desde = c;
        c = tkusuario_busca(desde, ruta.substr(inicio, fin - inicio).c_str());
        if (Componente_t *b = tkusuario_barra_de(desde, c))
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

Componente_t *Dialogo::foco() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr ? tkusuario_foco(d) : nullptr;
}

namespace {

void comprueba(ULONG motivo, const Dialogo &dialogo, const std::string &accion, const std::string &ruta)
{
    if (motivo != TKUSUARIO_HECHO)
        ADD_FAILURE() << "could not " << accion << " \"" << ruta << "\" (disabled, hidden, read-only or "
                      << "not that kind) in\n"
                      << (dialogo.abierto() ? dialogo.describe() : "(closed dialog)");
}

}  // namespace

void Dialogo::escribe(const std::string &ruta, const std::string &texto)
{
    if (Componente_t *c = componente(ruta))
        comprueba(tkusuario_escribe(c, u16(texto).c_str()), *this, "type into", ruta);
}

void Dialogo::pulsa(const std::string &ruta)
{
    Componente_t *c = componente(ruta);
    if (c == nullptr)
        return;
    Componente_t *barra = nullptr;
    resuelve(dialogo(), ruta, barra);
    comprueba(barra != nullptr ? tkusuario_pulsa_opcion(barra, c) : tkusuario_pulsa(c), *this, "click", ruta);
}

void Dialogo::selecciona(const std::string &ruta, ULONG indice)
{
    if (Componente_t *c = componente(ruta))
        comprueba(tkusuario_selecciona(c, indice), *this, "select item " + std::to_string(indice) + " of", ruta);
}

void Dialogo::raton(const std::string &ruta, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores)
{
    if (Componente_t *c = componente(ruta))
        comprueba(tkusuario_raton(c, ranura, x, y, boton, modificadores), *this, "use the mouse on", ruta);
}

void Dialogo::tecla(const std::string &ruta, ULONG codigo, ULONG modificadores)
{
    if (Componente_t *c = componente(ruta))
        comprueba(tkusuario_tecla(c, codigo, modificadores), *this, "press a key on", ruta);
}

void Dialogo::acepta()
{
    if (tkusuario_acepta(dialogo()) != TKUSUARIO_HECHO)
        ADD_FAILURE() << "accepting a dialog that is not open: \"" << id() << "\"";
}

void Dialogo::cancela()
{
    if (tkusuario_cancela(dialogo()) != TKUSUARIO_HECHO)
        ADD_FAILURE() << "cancelling a dialog that is not open: \"" << id() << "\"";
}

void Dialogo::escape()
{
    if (tkusuario_escape(dialogo()) != TKUSUARIO_HECHO)
        ADD_FAILURE() << "Escape on a dialog that is not open: \"" << id() << "\"";
}

void Dialogo::cierra_aspa()
{
    if (tkusuario_aspa(dialogo()) != TKUSUARIO_HECHO)
        ADD_FAILURE() << "close box of a dialog that is not open: \"" << id() << "\"";
}

std::string describe(Dialogo_t *dialogo)
{
    return toma(tkusuario_describe(dialogo));
}

std::string Dialogo::describe() const
{
    return orv2_testing::describe(dialogo());
}

namespace {

void atiende_guion(Dialogo_t *dialogo, void *usuario)
{
    static_cast<UsuarioGuion *>(usuario)->atiende(dialogo);
}

}  // namespace

UsuarioGuion::UsuarioGuion()
{
    anterior_ = tkusuario_instala({atiende_guion, this});
}

UsuarioGuion::~UsuarioGuion()
{
    tkusuario_instala(anterior_);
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
    std::string id = tkusuario_id(dialogo);
    return id == patron || (!prefijo_.empty() && id == prefijo_ + patron) || utf8(tkusuario_titulo(dialogo)) == patron;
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
    for (ULONG i = tkusuario_num_abiertos(); i-- > 0;)
        if (Dialogo_t *d = tkusuario_abierto(i); coincide(d, dialogo))
            return Dialogo(d);
    falla("no open dialog \"" + dialogo + "\"");
    return Dialogo(nullptr);
}

void UsuarioGuion::atiende(Dialogo_t *dialogo)
{
    while (!esperas_.empty() && esperas_.front().opcional && !coincide(dialogo, esperas_.front().dialogo))
        esperas_.pop_front();
    if (esperas_.empty() || !coincide(dialogo, esperas_.front().dialogo)) {
        falla("unexpected dialog \"" + std::string(tkusuario_id(dialogo)) + "\" (\"" +
              utf8(tkusuario_titulo(dialogo)) + "\")" +
              (esperas_.empty() ? std::string(", none expected") : ", expected \"" + esperas_.front().dialogo + "\"") +
              ":\n" + describe(dialogo));
        tkusuario_cancela(dialogo);
        return;
    }
    Espera espera = std::move(esperas_.front());
    esperas_.pop_front();
    atendidos_.push_back(tkusuario_id(dialogo));
    Dialogo d(dialogo);
    if (espera.guion)
        espera.guion(d);
    else
        tkusuario_intro(dialogo);
}

}  // namespace orv2_testing
