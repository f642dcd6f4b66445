// The rich text a component edits: the text, the look of each character and of each paragraph,
// the selection, the typing look, the history of changes and the search. No component and no
// events here: the component (rtftext.cpp) calls it and tells its callback what changed.
#pragma once

#include "rtf.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tk {

// What a clipboard holds: a text (paragraph breaks included) and its runs' lengths and looks.
struct Recorte {
    std::u16string texto;
    std::vector<std::pair<size_t, Aspecto>> tramos;
};

// The look of a selection: a flag when every character has it; one family or size only when
// every character has the same; the colour of the first character.
struct AspectoSeleccion {
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool subindice = false;
    bool superindice = false;
    ULONG color = 0;
    std::optional<std::u16string> familia;
    std::optional<ULONG> puntos;
};

class TextoRico {
public:
    // The text lives in `texto`, the component's own, so reading it costs no copy.
    explicit TextoRico(std::u16string &texto);

    // The whole content replaced: the cursor at 0, the history and the typing look forgotten.
    void carga(const RTF_t &valor);
    RTF_t valor() const;
    // The text, a paragraph break being "\n"; positions count its UTF-16 units.
    const std::u16string &texto() const { return texto_; }
    ULONG longitud() const { return static_cast<ULONG>(texto_.size()); }

    ULONG inicio() const { return inicio_; }
    ULONG fin() const { return fin_; }
    // Positions past the end are the end, and reversed ones are swapped; moving the cursor
    // forgets the typing look. True when the selection changed.
    bool selecciona(ULONG a, ULONG b);
    std::u16string texto_seleccionado() const { return texto_.substr(inicio_, fin_ - inicio_); }
    Recorte recorte() const;
    // The line (paragraph) of `posicion` and its place in it, both from 0.
    void linea_y_columna(ULONG posicion, ULONG &linea, ULONG &columna) const
    {
        size_t p = parrafo_de(posicion);
        linea = static_cast<ULONG>(p);
        columna = posicion - inicio_de_parrafo(p);
    }

    // Edits, one step of history each; true when something changed. An insertion replaces the
    // selection and leaves the cursor after it; its text takes the typing look, else the look
    // of the first character replaced, else of the one before (else after, else the default).
    bool inserta(std::u16string_view texto);
    // The same with the looks of the clipboard's runs.
    bool inserta(const Recorte &recorte);
    bool borra_seleccion() { return inserta(std::u16string_view()); }
    // The look of the selected characters; with an empty selection, the typing look.
    bool cambia_aspecto(const std::function<void(Aspecto &)> &cambio);
    // The look of every paragraph that holds a selected character (or the cursor).
    bool cambia_parrafos(const std::function<void(AspectoParrafo &)> &cambio);
    bool deshace();
    bool rehace();
    bool puede_deshacer() const { return !deshacer_.empty(); }
    bool puede_rehacer() const { return !rehacer_.empty(); }

    // With an empty selection, the typing look (or what typing would take).
    AspectoSeleccion aspecto_seleccion() const;
    // The paragraph at the selection's start.
    AspectoParrafo aspecto_parrafo() const { return parrafos_[parrafo_de(inicio_)]; }

    // The first occurrence from the selection's end onward, without going round to the start.
    // `mayusculas`: case counts; `palabra`: only whole words (the string library's rules).
    bool busca(std::u16string_view buscado, bool mayusculas, bool palabra, ULONG &inicio, ULONG &fin) const;
    // Every occurrence from the start replaced by `reemplazo`, each the one `busca` would find
    // from the end of the replacement before (so never inside one), as one step of history in
    // one pass: text, looks and paragraphs as replacing each in turn would leave them, the cursor
    // after the last. Answers how many; with none, nothing changes.
    size_t reemplaza_todas(std::u16string_view buscado, std::u16string_view reemplazo, bool mayusculas, bool palabra);

    // Kept changes, the oldest dropped first.
    static constexpr size_t PASOS_MAXIMOS = 100;

private:
    using Id = uint32_t;  // a look's index in tabla_

    // The stretch [inicio, inicio + longitud) is to hold `texto` with `aspectos`, and the
    // paragraphs it touches the looks `parrafos` (one more than the breaks of `texto`).
    struct Cambio {
        ULONG inicio = 0;
        ULONG longitud = 0;
        std::u16string texto;
        std::vector<Id> aspectos;
        std::vector<AspectoParrafo> parrafos;
    };
    struct Paso {
        Cambio deshacer;  // what puts the text back
        ULONG antes[2];   // the selection before and after the change
        ULONG despues[2];
    };

    Id id(const Aspecto &aspecto);
    const Aspecto &aspecto(Id id) const { return tabla_[id]; }
    Aspecto aspecto_insercion() const;
    size_t parrafo_de(ULONG posicion) const;
    ULONG inicio_de_parrafo(size_t parrafo) const;
    // Makes the change and answers the one that undoes it.
    Cambio aplica(Cambio cambio);
    // A change of the content as one step of history, the selection then (a, b).
    void registra(Cambio cambio, ULONG a, ULONG b);
    bool inserta(std::u16string_view texto, std::vector<Id> aspectos);
    bool mueve_paso(std::deque<Paso> &desde, std::deque<Paso> &hacia, bool deshaciendo);

    std::u16string &texto_;                 // borrowed: the component's text
    std::vector<Id> aspectos_;              // one per unit of texto_, breaks included
    std::vector<ULONG> saltos_;             // where the breaks stand, in order
    std::vector<AspectoParrafo> parrafos_;  // one more than the breaks
    ULONG inicio_ = 0;
    ULONG fin_ = 0;
    std::optional<Aspecto> aspecto_tecleo_;
    Aspecto aspecto_defecto_;
    std::deque<Paso> deshacer_;
    std::deque<Paso> rehacer_;
    // Looks are kept once each and never dropped, so an index stays valid in the history.
    std::vector<Aspecto> tabla_;
    std::map<Aspecto, Id> indices_;
};

}  // namespace tk

// A rich-text component: read-only (kind "rtf", made from a value or the listing's runs) or
// editable (kind "texto_rico", bound to the host's value). Its text (comp_getTexto_u) is the
// plain text, a paragraph's end being a line break.
struct RTFText_t : Componente_t {
    RTFText_t(const char *nombre, bool editable);
    ~RTFText_t() override;
protected:
    // A kind built on the rich text (the syntax editor).
    RTFText_t(tk::Tipo tipo, const char *nombre, bool editable);
public:
    tk::TextoRico modelo;
    bool editable;
    // Read-only ones: what their maker gave.
    ULONG ancho = 0;           // characters; 0: not given
    ULONG tamanyo_letra = 0;   // points; 0: not given
    bool multilinea = false;
    bool con_opciones = false;
    ULONG opcion1 = 0;
    VOBOOL opcion2 = FALSO;
    bool modo_oscuro = false;
    std::vector<std::string> tramos_listado;  // the listing's runs as describe prints them
    bool de_listado = false;
    // Editable ones.
    ULONG filas = 0;
    ULONG columnas = 0;
    ULONG estilo_columnas = 0;        // the value given after the columns, kept as it is
    struct RTF_t **vinculo = nullptr;  // the host's variable (borrowed), or null
    struct Callback_t *callback_cambio = nullptr;  // borrowed
    bool pegar_con_formato = true;
    bool mantener_seleccion = false;
    std::string ultimo_buscado;  // 8-bit
    VOBOOL ultimo_mayusculas = FALSO;
    VOBOOL ultimo_palabra = FALSO;
    int notificando = 0;  // the callback is running
    bool pendiente = false;  // a change made meanwhile, told after it returns

    // An operation changed the selection or the content: the callback once, never nested.
    void notifica();

    void escribe_vinculo() override;
    std::string atributos_descritos() const override;
    std::string describe_contenido(int nivel) const override;
};
