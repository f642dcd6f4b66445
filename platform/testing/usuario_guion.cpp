/*
 * Plays the part of the user in dialog tests: it answers dialogs from a queue of expectations and
 * drives their components by path. The toolkit calls the installed handler with a dialog, which is
 * matched against the front of the queue and passed to that expectation's script as a Dialogo. The
 * script's actions look up a component, ask the toolkit to act on it and report any refusal as a
 * test failure. A Dialogo keeps a serial number beside its pointer, so it can outlive the dialog
 * it names. Expectations must be queued before their dialogs appear, and comprueba_fin reports the
 * required ones left over.
 */
#include <orvanes2_testing/usuario_guion.h>

#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit/usuario.h>

namespace orv2_testing {

namespace {

// Why an action could not be done, for the failure's message.
const char *motivo_de(ULONG motivo)
{
    switch (motivo) {
    case TKUSUARIO_CERRADO: return "the dialog is not open";
    case TKUSUARIO_TAPADO: return "covered by a modal dialog";
    case TKUSUARIO_DESACTIVADO: return "disabled";
    case TKUSUARIO_OCULTO: return "hidden";
    case TKUSUARIO_SOLO_LECTURA: return "read-only";
    case TKUSUARIO_OTRA_CLASE: return "not that kind";
    case TKUSUARIO_FUERA_DE_RANGO: return "no such item";
    case TKUSUARIO_NO_CABE: return "the text is longer than the edit takes";
    default: return "refused";
    }
}

// One to nine decimal digits, so the value fits in 32 bits.
bool lee_numero(const std::string &texto, ULONG &valor)
{
    if (texto.empty() || texto.size() > 9 || texto.find_first_not_of("0123456789") != std::string::npos)
        return false;
    valor = static_cast<ULONG>(std::stoul(texto));
    return true;
}

// A step "@fila,columna": the cell of the first grid or table layout under `desde`.
bool lee_celda(const std::string &paso, ULONG &fila, ULONG &columna)
{
    if (paso.empty() || paso[0] != '@')
        return false;
    // For "@2,3" the comma is at 2, so the row is read from "2" and the column from "3". A missing
    // comma stops the test before either substr is evaluated.
    size_t coma = paso.find(',');
    return coma != std::string::npos && lee_numero(paso.substr(1, coma - 1), fila) &&
           lee_numero(paso.substr(coma + 1), columna);
}

// A step "nombre#k": the k-th "nombre" in tree order, from 1.
bool lee_enesimo(const std::string &paso, std::string &nombre, ULONG &orden)
{
    // The last '#' counts, so "a#b#2" means the second "a#b". A leading '#' or an order of 0 is
    // rejected, and the caller then treats the whole step as a plain name.
    size_t almohadilla = paso.rfind('#');
    if (almohadilla == std::string::npos || almohadilla == 0 || !lee_numero(paso.substr(almohadilla + 1), orden))
        return false;
    nombre = paso.substr(0, almohadilla);
    return orden > 0;
}

// Tries the cell form, then the numbered form, then a plain name. A malformed step such as "@2,x"
// is not an error: it falls through and is searched for literally.
Componente_t *busca_paso(Componente_t *desde, const std::string &paso)
{
    ULONG fila = 0;
    ULONG columna = 0;
    if (lee_celda(paso, fila, columna))
        return tkusuario_busca_en_celda(desde, fila, columna);
    std::string nombre;
    ULONG orden = 0;
    if (lee_enesimo(paso, nombre, orden))
        return tkusuario_busca_enesimo(desde, nombre.c_str(), orden);
    return tkusuario_busca(desde, paso.c_str());
}

// The component at `ruta` below `dialogo`, and in `barra` the toolbar through which the path
// entered a borrowed menu tree (null when it entered none).
Componente_t *resuelve(Dialogo_t *dialogo, const std::string &ruta, Componente_t *&barra)
{
    barra = nullptr;
    Componente_t *c = dialogo_getComponente(dialogo);
    size_t inicio = 0;
    // Each step searches below the component found by the previous one, and a step that finds
    // nothing ends the walk with null. For "a/b", inicio goes 0, 2, 4 and stops past the length 3.
    // The <= means that an empty path or a trailing slash still runs one step with an empty name.
    while (c != nullptr && inicio <= ruta.size()) {
        size_t fin = ruta.find('/', inicio);
        if (fin == std::string::npos)
            fin = ruta.size();
        Componente_t *desde = c;
        c = busca_paso(desde, ruta.substr(inicio, fin - inicio));
        // Checked at each step because the crossing into a menu can happen anywhere along the
        // path; if several steps report a toolbar, the last one is kept.
        if (Componente_t *b = tkusuario_barra_de(desde, c))
            barra = b;
        inicio = fin + 1;
    }
    return c;
}

}  // namespace

// The serial and the id are captured now, while the dialog exists: the first detects later that it
// is gone, the second still names it in failure messages.
Dialogo::Dialogo(Dialogo_t *dialogo)
    : dialogo_(dialogo), serie_(tkusuario_serie(dialogo)), id_(dialogo != nullptr ? tkusuario_id(dialogo) : "")
{
}

// Only a dialog the toolkit still knows is read, and only if it is the same one.
Dialogo_t *Dialogo::dialogo() const
{
    return tkusuario_es_el_mismo(dialogo_, serie_) ? dialogo_ : nullptr;
}

// Like the other text getters, returns an empty string once the dialog is gone, without reporting
// a failure.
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

std::string Dialogo::clase() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr ? tkusuario_clase(d) : std::string();
}

namespace {

// A destroyed dialog has no flags, so the queries that return this result directly answer false
// for it.
bool tiene(Dialogo_t *dialogo, ULONG bandera)
{
    return dialogo != nullptr && (tkusuario_banderas(dialogo) & bandera) != 0;
}

}  // namespace

bool Dialogo::redimensionable() const
{
    return tiene(dialogo(), TKUSUARIO_DLG_REDIMENSIONABLE);
}

bool Dialogo::modeless() const
{
    return tiene(dialogo(), TKUSUARIO_DLG_MODELESS);
}

bool Dialogo::escape_cancela() const
{
    // The flag is negated here, so the null test is needed: without it a destroyed dialog would
    // seem to accept Escape. The same holds for activo.
    return dialogo() != nullptr && !tiene(dialogo(), TKUSUARIO_DLG_SIN_ESCAPE);
}

bool Dialogo::barra_fina() const
{
    return tiene(dialogo(), TKUSUARIO_DLG_BARRA_FINA);
}

bool Dialogo::ventana_principal() const
{
    return tiene(dialogo(), TKUSUARIO_DLG_VENTANA_PRINCIPAL);
}

bool Dialogo::activo() const
{
    return dialogo() != nullptr && !tiene(dialogo(), TKUSUARIO_DLG_DESACTIVADO);
}

std::string Dialogo::mensaje() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr ? utf8(tkusuario_mensaje(d)) : std::string();
}

// Quiet lookup: a closed dialog or a missing component gives null and no failure, which suits
// tests that check for absence. Use componente when the absence is itself an error.
Componente_t *Dialogo::busca(const std::string &ruta) const
{
    Componente_t *barra = nullptr;
    return abierto() ? resuelve(dialogo(), ruta, barra) : nullptr;
}

// Lookup for the actions: null means that a failure has already been reported at lugar, so callers
// just return. A missing component is reported with a description of the dialog, to show which
// paths were available.
Componente_t *Dialogo::componente(const std::string &ruta, Lugar lugar) const
{
    if (!abierto()) {
        informa_fallo("dialog \"" + id_ + "\" is not open (looking for \"" + ruta + "\")", lugar);
        return nullptr;
    }
    Componente_t *c = busca(ruta);
    if (c == nullptr)
        informa_fallo("no component \"" + ruta + "\" in\n" + describe(), lugar);
    return c;
}

Componente_t *Dialogo::foco() const
{
    Dialogo_t *d = dialogo();
    return d != nullptr ? tkusuario_foco(d) : nullptr;
}

// Turns the toolkit's result into a failure unless it is TKUSUARIO_HECHO. A disabled button gives:
// could not click "ok" (disabled) in, followed by the dialog's description.
void Dialogo::comprueba(ULONG motivo, const std::string &accion, const Lugar &lugar) const
{
    if (motivo != TKUSUARIO_HECHO)
        informa_fallo("could not " + accion + " (" + motivo_de(motivo) + ") in\n" +
                          (dialogo() != nullptr ? describe() : "(dialog \"" + id_ + "\", destroyed)\n"),
                      lugar);
}

// The pattern of most actions below: componente reports a missing target and skips the action,
// while comprueba reports a refusal by the toolkit. One call therefore never reports both.
void Dialogo::escribe(const std::string &ruta, const std::string &texto, Lugar lugar)
{
    if (Componente_t *c = componente(ruta, lugar))
        comprueba(tkusuario_escribe(c, u16(texto).c_str()), "type into \"" + ruta + "\"", lugar);
}

void Dialogo::pulsa(const std::string &ruta, Lugar lugar)
{
    Componente_t *c = componente(ruta, lugar);
    if (c == nullptr)
        return;
    Componente_t *barra = nullptr;
    // The path is walked a second time just to learn the toolbar, which componente does not
    // return. An option in a borrowed menu tree has to be clicked through that toolbar rather than
    // directly.
    resuelve(dialogo(), ruta, barra);
    comprueba(barra != nullptr ? tkusuario_pulsa_opcion(barra, c) : tkusuario_pulsa(c), "click \"" + ruta + "\"",
              lugar);
}

void Dialogo::desplaza(const std::string &ruta, ULONG x, ULONG y, Lugar lugar)
{
    if (Componente_t *c = componente(ruta, lugar))
        comprueba(tkusuario_desplaza(c, x, y), "scroll \"" + ruta + "\"", lugar);
}

// Finds its target by the visible text instead of a path, so it does not go through componente and
// reports the missing link itself.
void Dialogo::pulsa_enlace(const std::string &texto, Lugar lugar)
{
    Dialogo_t *d = dialogo();
    Componente_t *c = d != nullptr ? tkusuario_busca_con_texto(dialogo_getComponente(d), "enlace", u16(texto).c_str())
                                   : nullptr;
    if (c == nullptr) {
        informa_fallo("no linked text \"" + texto + "\" in\n" + (d != nullptr ? describe() : "(closed)\n"), lugar);
        return;
    }
    comprueba(tkusuario_pulsa(c), "click the linked text \"" + texto + "\"", lugar);
}

// Compares serials, not pointers, and is false once the dialog has been destroyed, even if it was
// the parent.
bool Apertura::desde(const Dialogo &dialogo) const
{
    return dialogo.dialogo() != nullptr && tkusuario_serie(dialogo.dialogo()) == serie_padre;
}

// Copies the toolkit's list of openings, so the result does not change when more are added later.
std::vector<Apertura> aperturas()
{
    std::vector<Apertura> r;
    for (ULONG i = 0; i < tkusuario_num_aperturas(); ++i)
        r.push_back({utf8(tkusuario_ruta_apertura(i)), tkusuario_padre_apertura(i)});
    return r;
}

void Dialogo::selecciona(const std::string &ruta, ULONG indice, Lugar lugar)
{
    if (Componente_t *c = componente(ruta, lugar))
        comprueba(tkusuario_selecciona(c, indice), "select item " + std::to_string(indice) + " of \"" + ruta + "\"",
                  lugar);
}

void Dialogo::teclea(const std::string &ruta, const std::string &texto, Lugar lugar)
{
    if (Componente_t *c = componente(ruta, lugar))
        comprueba(tkusuario_teclea(c, u16(texto).c_str()), "type into \"" + ruta + "\"", lugar);
}

void Dialogo::selecciona_texto(const std::string &ruta, ULONG inicio, ULONG fin, Lugar lugar)
{
    if (Componente_t *c = componente(ruta, lugar))
        comprueba(tkusuario_selecciona_texto(c, inicio, fin),
                  "select " + std::to_string(inicio) + "-" + std::to_string(fin) + " of \"" + ruta + "\"", lugar);
}

// The toolkit hands over a newly allocated text, which toma copies and frees; the two functions
// after this one do the same.
std::string contenido_rtf(const RTF_t *rtf)
{
    return toma(tkusuario_contenido_rtf(rtf));
}

std::string contenido_rtf(const Componente_t *comp)
{
    return toma(tkusuario_contenido_rtftext(comp));
}

std::string resaltado(const Componente_t *comp)
{
    return toma(tkusuario_resaltado(comp));
}

// Sends a single mouse event, chosen by ranura, for instance RATON_DOBLE_CLIC. Use clic or
// arrastra for whole gestures.
void Dialogo::raton(const std::string &ruta, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores,
                    Lugar lugar)
{
    if (Componente_t *c = componente(ruta, lugar))
        comprueba(tkusuario_raton(c, ranura, x, y, boton, modificadores), "use the mouse on \"" + ruta + "\"", lugar);
}

void Dialogo::tecla(const std::string &ruta, ULONG codigo, ULONG modificadores, Lugar lugar)
{
    if (Componente_t *c = componente(ruta, lugar))
        comprueba(tkusuario_tecla(c, codigo, modificadores), "press a key on \"" + ruta + "\"", lugar);
}

// Sends the key to whichever component has the focus at this moment, so the result depends on the
// actions before it.
void Dialogo::tecla_foco(ULONG codigo, ULONG modificadores, Lugar lugar)
{
    Componente_t *c = foco();
    if (c == nullptr) {
        informa_fallo("no component of dialog \"" + id_ + "\" has the focus for the key\n" + describe(), lugar);
        return;
    }
    comprueba(tkusuario_tecla(c, codigo, modificadores), "press a key on the focus", lugar);
}

void Dialogo::clic(const std::string &ruta, ULONG x, ULONG y, ULONG boton, ULONG modificadores, Lugar lugar)
{
    if (Componente_t *c = componente(ruta, lugar))
        comprueba(tkusuario_clic(c, x, y, boton, modificadores), "click \"" + ruta + "\"", lugar);
}

void Dialogo::doble_click(const std::string &ruta, Lugar lugar)
{
    Componente_t *c = componente(ruta, lugar);
    if (c == nullptr)
        return;
    // A double click is sent as an ordinary click followed by the double-click event, both at 0,0
    // with button 1 and no modifiers. Each is checked separately, so the failure tells which of
    // the two was refused.
    comprueba(tkusuario_clic(c, 0, 0, 1, 0), "click \"" + ruta + "\"", lugar);
    comprueba(tkusuario_raton(c, RATON_DOBLE_CLIC, 0, 0, 1, 0), "double-click \"" + ruta + "\"", lugar);
}

void Dialogo::arrastra(const std::string &desde, ULONG x1, ULONG y1, const std::string &hasta, ULONG x2, ULONG y2,
                       ULONG modificadores, Lugar lugar)
{
    // Both ends are resolved before testing either, so one run reports both paths if both are
    // wrong. Nothing is dragged unless the two exist.
    Componente_t *a = componente(desde, lugar);
    Componente_t *b = componente(hasta, lugar);
    if (a != nullptr && b != nullptr)
        comprueba(tkusuario_arrastra(a, x1, y1, b, x2, y2, modificadores),
                  "drag from \"" + desde + "\" to \"" + hasta + "\"", lugar);
}

void Dialogo::despliega(const std::string &ruta, Lugar lugar)
{
    if (Componente_t *c = componente(ruta, lugar))
        comprueba(tkusuario_despliega(c), "open the list of \"" + ruta + "\"", lugar);
}

std::vector<std::array<int32_t, 4>> Dialogo::rectangulos(const std::string &ruta, Lugar lugar) const
{
    std::vector<std::array<int32_t, 4>> r;
    Componente_t *c = componente(ruta, lugar);
    // The null test sits in the loop condition, so a missing component, already reported, yields
    // an empty list.
    for (ULONG i = 0; c != nullptr && i < tkusuario_num_rectangulos(c); ++i) {
        std::array<int32_t, 4> esquinas{};
        tkusuario_rectangulo(c, i, esquinas.data(), nullptr, nullptr);
        r.push_back(esquinas);
    }
    return r;
}

// A result of 0 can also mean that the component was not found, in which case a failure has been
// reported.
ULONG Dialogo::num_dibujos(const std::string &ruta, Lugar lugar) const
{
    Componente_t *c = componente(ruta, lugar);
    return c != nullptr ? tkusuario_num_dibujos_rectangulos(c) : 0;
}

// Acts on the dialog as a whole, as do the three methods after it. The message uses the saved id
// because closing may destroy the dialog before comprueba runs.
void Dialogo::acepta(Lugar lugar)
{
    comprueba(tkusuario_acepta(dialogo()), "accept dialog \"" + id_ + "\"", lugar);
}

void Dialogo::cancela(Lugar lugar)
{
    comprueba(tkusuario_cancela(dialogo()), "cancel dialog \"" + id_ + "\"", lugar);
}

void Dialogo::escape(Lugar lugar)
{
    comprueba(tkusuario_escape(dialogo()), "press Escape on dialog \"" + id_ + "\"", lugar);
}

void Dialogo::cierra_aspa(Lugar lugar)
{
    comprueba(tkusuario_aspa(dialogo()), "use the close box of dialog \"" + id_ + "\"", lugar);
}

std::string describe(Dialogo_t *dialogo)
{
    return toma(tkusuario_describe(dialogo));
}

std::string Dialogo::describe() const
{
    // The namespace is needed: inside the class, a bare describe would find this member, which
    // takes no argument, and hide the free function.
    return orv2_testing::describe(dialogo());
}

namespace {

// The toolkit takes a plain function and a pointer, so this one recovers the object that was
// registered in the constructor.
void atiende_guion(Dialogo_t *dialogo, void *usuario)
{
    static_cast<UsuarioGuion *>(usuario)->atiende(dialogo);
}

}  // namespace

UsuarioGuion::UsuarioGuion()
{
    // The toolkit keeps the address of this object, so it must stay in place while installed. The
    // previous handler is saved to be put back by the destructor; nested instances must therefore
    // be destroyed in reverse order.
    anterior_ = tkusuario_instala({atiende_guion, this});
}

UsuarioGuion::~UsuarioGuion()
{
    tkusuario_instala(anterior_);
}

// Expectations are served in the order they were added. An empty guion means that the dialog is
// answered with tkusuario_intro.
void UsuarioGuion::espera(const std::string &dialogo, Guion guion, Lugar lugar)
{
    esperas_.push_back({dialogo, std::move(guion), false, lugar, false, {}});
    comprobado_ = false;
}

void UsuarioGuion::espera_opcional(const std::string &dialogo, Guion guion, Lugar lugar)
{
    // Leaves comprobado_ as it was, because an optional dialog that never appears is not a
    // failure.
    esperas_.push_back({dialogo, std::move(guion), true, lugar, false, {}});
}

// Expects a message box by id or class together with its exact message, since several boxes may
// share the same id.
void UsuarioGuion::espera_caja(const std::string &caja, const std::string &mensaje, Guion guion, Lugar lugar)
{
    esperas_.push_back({caja, std::move(guion), false, lugar, true, mensaje});
    comprobado_ = false;
}

void UsuarioGuion::set_prefijo(const std::string &prefijo)
{
    prefijo_ = prefijo;
}

// Accepts the exact id, the id with the prefix in front, or the title. With the prefix "mod_", the
// pattern "datos" matches the id "mod_datos".
bool UsuarioGuion::coincide(Dialogo_t *dialogo, const std::string &patron) const
{
    std::string id = tkusuario_id(dialogo);
    return id == patron || (!prefijo_.empty() && id == prefijo_ + patron) || utf8(tkusuario_titulo(dialogo)) == patron;
}

bool UsuarioGuion::coincide(Dialogo_t *dialogo, const Espera &espera) const
{
    // Boxes follow a stricter rule: neither the prefix nor the title counts, and a dialog without
    // a message never matches.
    if (!espera.caja)
        return coincide(dialogo, espera.dialogo);
    const WCHAR *mensaje = tkusuario_mensaje(dialogo);
    return mensaje != nullptr && (espera.dialogo == tkusuario_id(dialogo) || espera.dialogo == tkusuario_clase(dialogo)) &&
           utf8(mensaje) == espera.mensaje;
}

// Keeps the message in fallos_ as well as reporting it, so the failures can still be consulted
// afterwards.
void UsuarioGuion::falla(const std::string &mensaje, const Lugar &lugar)
{
    fallos_.push_back(mensaje);
    informa_fallo(mensaje, lugar);
}

namespace {

std::string esperado(const std::string &dialogo, bool caja, const std::string &mensaje)
{
    return "\"" + dialogo + "\"" + (caja ? " saying \"" + mensaje + "\"" : std::string());
}

}  // namespace

// Reports each required expectation still queued, at the place where it was added. The result
// covers only those: earlier unexpected dialogs do not make it false. The queue is emptied, so a
// second call returns true unless more are added.
bool UsuarioGuion::comprueba_fin()
{
    bool ok = true;
    for (const Espera &e : esperas_)
        if (!e.opcional) {
            falla("expected dialog never shown: " + esperado(e.dialogo, e.caja, e.mensaje), e.lugar);
            ok = false;
        }
    esperas_.clear();
    comprobado_ = true;
    return ok;
}

Dialogo UsuarioGuion::abierto(const std::string &dialogo, Lugar lugar)
{
    // Searches from the highest index down, so when several open dialogs match, the last in the
    // toolkit's list wins. The decrement inside the condition lets the unsigned index stop at 0.
    for (ULONG i = tkusuario_num_abiertos(); i-- > 0;)
        if (Dialogo_t *d = tkusuario_abierto(i); coincide(d, dialogo))
            return Dialogo(d);
    falla("no open dialog \"" + dialogo + "\"", lugar);
    // The empty Dialogo lets the test go on; actions on it report their own failures instead of
    // using a null dialog.
    return Dialogo(nullptr);
}

void UsuarioGuion::atiende(Dialogo_t *dialogo)
{
    // Optional expectations that do not match are discarded for good, up to the first match or
    // required one. With optional A and then required B queued, dialog B drops A and is served; a
    // later A would be unexpected.
    while (!esperas_.empty() && esperas_.front().opcional && !coincide(dialogo, esperas_.front()))
        esperas_.pop_front();
    if (esperas_.empty() || !coincide(dialogo, esperas_.front())) {
        std::string mensaje = "unexpected dialog \"" + std::string(tkusuario_id(dialogo)) + "\" (\"" +
                              utf8(tkusuario_titulo(dialogo)) + "\")";
        Lugar lugar;
        if (esperas_.empty()) {
            mensaje += ", none expected";
        } else {
            const Espera &e = esperas_.front();
            mensaje += ", expected " + esperado(e.dialogo, e.caja, e.mensaje);
            // Points the failure at the expectation that was in the way. When the queue is empty
            // there is no such place, and the default Lugar is used.
            lugar = e.lugar;
        }
        // Described before cancelling, while the dialog still has its contents. Cancelling keeps
        // the test from waiting on a dialog nobody will answer, and the required expectation stays
        // queued for a later dialog.
        falla(mensaje + ":\n" + describe(dialogo), lugar);
        tkusuario_cancela(dialogo);
        return;
    }
    // Taken out of the queue before the script runs: the script may add expectations or open
    // another dialog, which would enter this method again and must find the next expectation in
    // front.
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
