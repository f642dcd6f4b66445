// The scripted user: a test states, in order, the dialogs it expects and what to do in each.
// See docs/testing.md.
#pragma once

#include <orvanes2_testing/informador.h>

#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace orv2_testing {

class Lista;

// An open dialog as a script sees it. Components are named by their 8-bit names, with a path
// for nesting ("tabla/celda_2_3": a "celda_2_3" inside the first "tabla"; "@1,3/chk": a "chk"
// inside what stands at row 1, column 3 of the first grid or table layout; "aux#2": the second
// "aux" in tree order); the dialog's own
// buttons are "aceptar", "cancelar", "si", "no", "boton1".."boton3", "ayuda", "anterior",
// "siguiente", "finalizar". An action that cannot be done (no such component, disabled,
// hidden, read-only, a text too long for its edit, the dialog closed, disabled or under a
// modal dialog) fails the test at the line of the call. Every receptor has run when it
// returns. A handler may destroy the dialog (a modeless one's close receptor does): from then
// on it is not open, and dialogo() is null.
class Dialogo {
public:
    explicit Dialogo(Dialogo_t *dialogo);

    // The toolkit's dialog while it lives, else null.
    Dialogo_t *dialogo() const;
    std::string id() const;
    std::string titulo() const;  // UTF-8
    bool abierto() const;
    // Its kind as describe prints it ("aceptar_cancelar", "pregunta", "aviso"...) and its
    // flags; "" and false once it is gone.
    std::string clase() const;
    bool redimensionable() const;
    bool modeless() const;
    bool escape_cancela() const;
    bool barra_fina() const;
    bool ventana_principal() const;
    bool activo() const;
    // The message of one of the toolkit's own boxes (UTF-8); empty for any other dialog.
    std::string mensaje() const;

    // The component at `ruta`, or null (without failing).
    Componente_t *busca(const std::string &ruta) const;
    // The component at `ruta`; fails the test when there is none.
    Componente_t *componente(const std::string &ruta, Lugar lugar = Lugar::current()) const;
    // The component of this dialog that has the focus (set by code or by typing), or null.
    Componente_t *foco() const;
    // The list at `ruta`, to act on (orvanes2_testing/lista.h); fails when there is none.
    Lista lista(const std::string &ruta, Lugar lugar = Lugar::current()) const;

    // Typing into an edit (focus, then data changed). Texts are UTF-8.
    void escribe(const std::string &ruta, const std::string &texto, Lugar lugar = Lugar::current());
    // A click on a button, check, or any component with action receptors.
    void pulsa(const std::string &ruta, Lugar lugar = Lugar::current());
    // A click on the linked text `texto` (UTF-8) of a document that a viewer panel shows: its
    // component "enlace" with that text, the first in tree order.
    void pulsa_enlace(const std::string &texto, Lugar lugar = Lugar::current());
    // Choosing item `indice` of a combo box.
    void selecciona(const std::string &ruta, ULONG indice, Lugar lugar = Lugar::current());
    // Typing into an editable rich text: the text (UTF-8) in place of its selection, one step
    // of its history, then event 20 and its change callback.
    void teclea(const std::string &ruta, const std::string &texto, Lugar lugar = Lugar::current());
    // Selecting from `inicio` up to `fin` (UTF-16 positions) in an editable rich text.
    void selecciona_texto(const std::string &ruta, ULONG inicio, ULONG fin, Lugar lugar = Lugar::current());
    // The mouse, one slot alone: slot RATON_* at the component's point x, y with button 1 (left)
    // or 2 (right) and TECLA_MOD_* modifiers; finer gestures are built slot by slot.
    void raton(const std::string &ruta, ULONG ranura, ULONG x = 0, ULONG y = 0, ULONG boton = 1,
               ULONG modificadores = 0, Lugar lugar = Lugar::current());
    // A click as a person makes it: press, the focus arriving when the component takes it,
    // release, click; a double click is a click, then the double click (RATON_DOBLE_CLIC).
    void clic(const std::string &ruta, ULONG x = 0, ULONG y = 0, ULONG boton = 1, ULONG modificadores = 0,
              Lugar lugar = Lugar::current());
    void doble_click(const std::string &ruta, Lugar lugar = Lugar::current());
    // A left-button drag: press on `desde` at x1, y1, dragged on `hasta` at x2, y2, release there.
    void arrastra(const std::string &desde, ULONG x1, ULONG y1, const std::string &hasta, ULONG x2, ULONG y2,
                  ULONG modificadores = 0, Lugar lugar = Lugar::current());
    // Opens the list of the combo box at `ruta` (the focus arrives first).
    void despliega(const std::string &ruta, Lugar lugar = Lugar::current());
    // The rectangles drawn and shown on the component at `ruta` ({x1, y1, x2, y2} each), and how
    // many were drawn on it.
    std::vector<std::array<int32_t, 4>> rectangulos(const std::string &ruta, Lugar lugar = Lugar::current()) const;
    ULONG num_dibujos(const std::string &ruta, Lugar lugar = Lugar::current()) const;
    // A key (a Windows key code: 0x0D Enter, 0x1B Escape) with TECLA_MOD_* modifiers.
    void tecla(const std::string &ruta, ULONG codigo, ULONG modificadores = 0, Lugar lugar = Lugar::current());
    // A key to the component that has the focus; fails when none has it.
    void tecla_foco(ULONG codigo, ULONG modificadores = 0, Lugar lugar = Lugar::current());
    // A wizard's own moves: its buttons Next, Previous and Finish, and a click on the button
    // of stage `nombre` in the script the wizard shows ("guion/<nombre>").
    void siguiente(Lugar lugar = Lugar::current()) { pulsa("siguiente", lugar); }
    void anterior(Lugar lugar = Lugar::current()) { pulsa("anterior", lugar); }
    void finaliza(Lugar lugar = Lugar::current()) { pulsa("finalizar", lugar); }
    void pulsa_etapa(const std::string &nombre, Lugar lugar = Lugar::current())
    {
        raton("guion/" + nombre, RATON_CLIC, 0, 0, 1, 0, lugar);
    }
    // The user scrolls the scroll panel at `ruta` to the position x, y.
    void desplaza(const std::string &ruta, ULONG x, ULONG y, Lugar lugar = Lugar::current());
    void acepta(Lugar lugar = Lugar::current());
    void cancela(Lugar lugar = Lugar::current());
    void escape(Lugar lugar = Lugar::current());
    void cierra_aspa(Lugar lugar = Lugar::current());

    // The dialog as an indented text tree (see describe below).
    std::string describe() const;

private:
    void comprueba(ULONG motivo, const std::string &accion, const Lugar &lugar) const;

    Dialogo_t *dialogo_;
    uint64_t serie_;
    std::string id_;  // for messages once it is gone
};

// A request to open a file with its associated program, as the toolkit recorded it (the
// stand-in starts nothing): the file's path (UTF-8) and the parent dialog's number.
struct Apertura {
    std::string ruta;
    uint64_t serie_padre;
    // Whether `dialogo` (while it lives) was the parent.
    bool desde(const Dialogo &dialogo) const;
};
// The requests since the test began, oldest first.
std::vector<Apertura> aperturas();

// A rich text's paragraphs and runs, one per line ("parrafo centro", then its runs as
// "  tramo \"text\" fuente=\"Arial\" tamano=9 negrita"): of a value, or of a rich-text
// component (null or another component: empty).
std::string contenido_rtf(const RTF_t *rtf);
std::string contenido_rtf(const Componente_t *comp);
// A syntax editor's highlighting, its classified stretches in text order
// ("palabra:int tipo:MiTipo comentario:\"// c\""); another component or null: empty.
std::string resaltado(const Componente_t *comp);

// An open dialog as an indented, deterministic text tree: a line for the dialog (identifier,
// title, kind, flags), a line for its buttons, then one line per component: kind, name, layout
// or placement, text, value and state. Texts are quoted with \n, \t, \r, \" and \\ escaped.
std::string describe(Dialogo_t *dialogo);

// Installed while it lives; each modal dialog is served by the next expectation.
class UsuarioGuion {
public:
    using Guion = std::function<void(Dialogo &)>;

    UsuarioGuion();
    ~UsuarioGuion();
    UsuarioGuion(const UsuarioGuion &) = delete;
    UsuarioGuion &operator=(const UsuarioGuion &) = delete;

    // The next dialog is matched by its identifier (with or without the prefix given to
    // set_prefijo) or its title (UTF-8). Without a script it is answered as Enter answers.
    // Failures about it point at the line of this call.
    void espera(const std::string &dialogo, Guion guion = {}, Lugar lugar = Lugar::current());
    // As espera, and skipped when a dialog that it does not match comes instead.
    void espera_opcional(const std::string &dialogo, Guion guion = {}, Lugar lugar = Lugar::current());
    // One of the toolkit's own boxes, by its identifier ("dlgavis_preguntar"...) or its kind
    // ("pregunta", "aviso"), and its whole message text (UTF-8).
    void espera_caja(const std::string &caja, const std::string &mensaje, Guion guion = {},
                     Lugar lugar = Lugar::current());
    // The prefix that dialog identifiers carry (the host's process-wide prefix).
    void set_prefijo(const std::string &prefijo);

    // Fails the test for every expectation still unmet (optional ones excepted), forgets
    // them, and answers whether all were met. Call it at the end of each test that expects.
    bool comprueba_fin();
    bool comprobado() const { return comprobado_; }

    // Failures recorded so far (each also failed the test), and the identifiers of the
    // dialogs served, in order.
    const std::vector<std::string> &fallos() const { return fallos_; }
    const std::vector<std::string> &atendidos() const { return atendidos_; }

    // An open dialog (a modeless one, say), matched as espera matches; fails when none.
    Dialogo abierto(const std::string &dialogo, Lugar lugar = Lugar::current());

    // Called by the toolkit's modal run.
    void atiende(Dialogo_t *dialogo);

private:
    struct Espera {
        std::string dialogo;
        Guion guion;
        bool opcional;
        Lugar lugar;
        bool caja = false;
        std::string mensaje;  // of a box
    };
    bool coincide(Dialogo_t *dialogo, const std::string &patron) const;
    bool coincide(Dialogo_t *dialogo, const Espera &espera) const;
    void falla(const std::string &mensaje, const Lugar &lugar);

    std::deque<Espera> esperas_;
    std::vector<std::string> fallos_;
    std::vector<std::string> atendidos_;
    std::string prefijo_;
    bool comprobado_ = true;
    tkusuario_t anterior_;  // the user installed before this one
};

}  // namespace orv2_testing
