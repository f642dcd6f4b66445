// The editable rich text's core: edits as replacements of a stretch, each with the change that
// undoes it, so the history holds what changed rather than copies of the whole text.
#include "texto_rico.h"

#include "../cadenas/pliegue.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace tk {

TextoRico::TextoRico(std::u16string &texto) : texto_(texto)
{
    // Loading an empty value empties the string given and sets up what the other methods count on:
    // one paragraph and the default look in the table.
    carga(RTF_t{});
}

// Gives each distinct look one number, its place in tabla_. Equal looks get the same number, so
// comparing ids is enough to compare looks, and the text holds one small id per unit. The size is
// read before the push, so a new look's number is the place it is about to take.
TextoRico::Id TextoRico::id(const Aspecto &a)
{
    auto [it, nuevo] = indices_.emplace(a, static_cast<Id>(tabla_.size()));
    if (nuevo)
        tabla_.push_back(a);
    return it->second;
}

void TextoRico::carga(const RTF_t &valor)
{
    // The table can be emptied only because the histories go in this same call: their steps hold
    // ids that would mean nothing in the new table.
    texto_.clear();
    aspectos_.clear();
    parrafos_.clear();
    tabla_.clear();
    indices_.clear();
    Id anterior = id(aspecto_defecto_);
    for (size_t i = 0; i < valor.parrafos.size(); ++i) {
        const Parrafo &p = valor.parrafos[i];
        parrafos_.push_back(p.aspecto);
        for (const Tramo &t : p.tramos) {
            anterior = id(t.aspecto);
            texto_ += t.texto;
            // One id for each unit of text, so both sequences keep the same length; the edits
            // index one with positions of the other.
            aspectos_.insert(aspectos_.end(), t.texto.size(), anterior);
            // A break inside a run (a listing's text) starts a paragraph of the same look.
            for (size_t n = std::count(t.texto.begin(), t.texto.end(), u'\n'); n > 0; --n)
                parrafos_.push_back(p.aspecto);
        }
        // A break takes the look of what comes before it.
        if (i + 1 < valor.parrafos.size()) {
            texto_ += u'\n';
            aspectos_.push_back(anterior);
        }
    }
    // There is always one more paragraph than breaks, so an empty text still has one.
    if (parrafos_.empty())
        parrafos_.emplace_back();
    // The positions of the breaks, in ascending order as the binary search in parrafo_de needs.
    // "ab\nc\n" gives 2 and 4.
    saltos_.clear();
    for (size_t i = texto_.find(u'\n'); i != std::u16string::npos; i = texto_.find(u'\n', i + 1))
        saltos_.push_back(static_cast<ULONG>(i));
    inicio_ = fin_ = 0;
    aspecto_tecleo_.reset();
    deshacer_.clear();
    rehacer_.clear();
}

RTF_t TextoRico::valor() const
{
    RTF_t r;
    // Starts with the first paragraph already open, so an empty text gives one empty paragraph and
    // a text ending in a break gives an empty last one.
    r.parrafos.assign(1, Parrafo{parrafos_[0], {}});
    for (size_t i = 0; i < texto_.size(); ++i) {
        if (texto_[i] == u'\n') {
            // The number of paragraphs made so far is the index of the one that starts here: at
            // the first break it is 1. The look of the break itself isn't written out.
            r.parrafos.push_back(Parrafo{parrafos_[r.parrafos.size()], {}});
            continue;
        }
        std::vector<Tramo> &tramos = r.parrafos.back().tramos;
        // Neighbouring units of equal look join in one run; a new run starts where the look
        // changes or the paragraph is still empty.
        if (tramos.empty() || tramos.back().aspecto != aspecto(aspectos_[i]))
            tramos.push_back(Tramo{{}, aspecto(aspectos_[i])});
        tramos.back().texto.push_back(texto_[i]);
    }
    return r;
}

bool TextoRico::selecciona(ULONG a, ULONG b)
{
    // Any two numbers are accepted: with a length of 5, 9 and 2 select from 2 to 5.
    a = std::min(a, longitud());
    b = std::min(b, longitud());
    if (a > b)
        std::swap(a, b);
    if (a == inicio_ && b == fin_)
        return false;
    inicio_ = a;
    fin_ = b;
    // A look chosen for the next typed text belongs to the cursor's place, so it goes when the
    // selection moves. Selecting the same stretch again returns earlier and keeps it.
    aspecto_tecleo_.reset();
    return true;
}

Recorte TextoRico::recorte() const
{
    Recorte r;
    r.texto = texto_seleccionado();
    // Runs of a length and a look, whose lengths add up to the text's, breaks included. The looks
    // are copied in full, not as ids, because an id is only good in the table of the text it comes
    // from.
    for (ULONG i = inicio_; i < fin_; ++i) {
        if (r.tramos.empty() || r.tramos.back().second != aspecto(aspectos_[i]))
            r.tramos.emplace_back(0, aspecto(aspectos_[i]));
        ++r.tramos.back().first;
    }
    return r;
}

// The look new text takes: the one chosen with no selection, else that of the first selected unit,
// else of the unit before the cursor, else of the first unit of the text, else the default.
Aspecto TextoRico::aspecto_insercion() const
{
    if (aspecto_tecleo_)
        return *aspecto_tecleo_;
    if (fin_ > inicio_)
        return aspecto(aspectos_[inicio_]);
    if (inicio_ > 0)
        return aspecto(aspectos_[inicio_ - 1]);
    if (!texto_.empty())
        return aspecto(aspectos_[0]);
    return aspecto_defecto_;
}

// The breaks before a position.
size_t TextoRico::parrafo_de(ULONG posicion) const
{
    // A break at the position itself isn't counted, so the place just before a break is still in
    // the paragraph it ends. With a break at 2, position 2 is in paragraph 0 and position 3 in
    // paragraph 1.
    return static_cast<size_t>(std::lower_bound(saltos_.begin(), saltos_.end(), posicion) - saltos_.begin());
}

ULONG TextoRico::inicio_de_parrafo(size_t parrafo) const
{
    return parrafo == 0 ? 0 : saltos_[parrafo - 1] + 1;
}

// The one place where an edit alters the text; it returns the change that puts it back. It needs
// one id per unit of the new text and one paragraph look more than the breaks in it, as the looks
// from the paragraph of the start to that of the end, both included, are replaced. Removing the
// break of "a\nb" takes out two paragraph looks and puts in one.
TextoRico::Cambio TextoRico::aplica(Cambio c)
{
    size_t primero = parrafo_de(c.inicio);
    size_t ultimo = parrafo_de(c.inicio + c.longitud);
    // The inverse is filled before anything is touched, since it copies the text, ids and
    // paragraph looks about to be overwritten.
    Cambio inverso;
    inverso.inicio = c.inicio;
    inverso.longitud = static_cast<ULONG>(c.texto.size());
    inverso.texto = texto_.substr(c.inicio, c.longitud);
    inverso.aspectos.assign(aspectos_.begin() + c.inicio, aspectos_.begin() + c.inicio + c.longitud);
    inverso.parrafos.assign(parrafos_.begin() + static_cast<ptrdiff_t>(primero),
                            parrafos_.begin() + static_cast<ptrdiff_t>(ultimo) + 1);
    texto_.replace(c.inicio, c.longitud, c.texto);
    aspectos_.erase(aspectos_.begin() + c.inicio, aspectos_.begin() + c.inicio + c.longitud);
    aspectos_.insert(aspectos_.begin() + c.inicio, c.aspectos.begin(), c.aspectos.end());
    parrafos_.erase(parrafos_.begin() + static_cast<ptrdiff_t>(primero),
                    parrafos_.begin() + static_cast<ptrdiff_t>(ultimo) + 1);
    parrafos_.insert(parrafos_.begin() + static_cast<ptrdiff_t>(primero), c.parrafos.begin(), c.parrafos.end());
    // The breaks of the stretch go, those after it move, and the new text's come in.
    auto quitados = saltos_.erase(saltos_.begin() + static_cast<ptrdiff_t>(primero),
                                  saltos_.begin() + static_cast<ptrdiff_t>(ultimo));
    // When the text shrinks the difference wraps round and so does the sum: 3 units replaced by 1
    // give 4294967294, which added to 10 is 8.
    ULONG diferencia = static_cast<ULONG>(c.texto.size()) - c.longitud;  // modulo 2^32, as positions shift
    for (auto it = quitados; it != saltos_.end(); ++it)
        *it += diferencia;
    std::vector<ULONG> nuevos;
    for (size_t i = c.texto.find(u'\n'); i != std::u16string::npos; i = c.texto.find(u'\n', i + 1))
        nuevos.push_back(c.inicio + static_cast<ULONG>(i));
    // Put in where the removed ones were, which keeps the list in order: those before lie ahead of
    // the stretch and those after have already been moved.
    saltos_.insert(saltos_.begin() + static_cast<ptrdiff_t>(primero), nuevos.begin(), nuevos.end());
    return inverso;
}

// Applies a change as a new step of the history, leaving the selection at a and b. The step keeps
// the selection from before and after, so undoing and redoing restore it too.
void TextoRico::registra(Cambio cambio, ULONG a, ULONG b)
{
    Paso paso{{}, {inicio_, fin_}, {a, b}};
    paso.deshacer = aplica(std::move(cambio));
    inicio_ = a;
    fin_ = b;
    aspecto_tecleo_.reset();
    deshacer_.push_back(std::move(paso));
    if (deshacer_.size() > PASOS_MAXIMOS)
        deshacer_.pop_front();
    // The undone steps hold positions of a text that no longer exists after a new edit, so they
    // can't be redone.
    rehacer_.clear();
}

// Replaces the selection with the text; aspectos must hold one id per unit of it. An empty text
// deletes the selection, and with no selection there is nothing to do and no step is recorded.
bool TextoRico::inserta(std::u16string_view texto, std::vector<Id> aspectos)
{
    if (texto.empty() && fin_ == inicio_)
        return false;
    Cambio c;
    c.inicio = inicio_;
    c.longitud = fin_ - inicio_;
    c.texto = texto;
    c.aspectos = std::move(aspectos);
    // The paragraph where the stretch starts lends its look to those the new text makes, and
    // keeps it when the stretch joins paragraphs.
    size_t nuevos = static_cast<size_t>(std::count(texto.begin(), texto.end(), u'\n'));
    c.parrafos.assign(nuevos + 1, parrafos_[parrafo_de(inicio_)]);
    ULONG despues = inicio_ + static_cast<ULONG>(texto.size());
    registra(std::move(c), despues, despues);
    return true;
}

bool TextoRico::inserta(std::u16string_view texto)
{
    Id a = id(aspecto_insercion());
    return inserta(texto, std::vector<Id>(texto.size(), a));
}

bool TextoRico::inserta(const Recorte &recorte)
{
    std::vector<Id> aspectos;
    // The looks are entered in this text's own table, as the clipping may come from another
    // component.
    for (const auto &[longitud, a] : recorte.tramos)
        aspectos.insert(aspectos.end(), longitud, id(a));
    // Keeps one id per unit even if the run lengths don't add up to the text: missing ones get the
    // insertion look and those left over are dropped.
    aspectos.resize(recorte.texto.size(), id(aspecto_insercion()));
    return inserta(recorte.texto, std::move(aspectos));
}

bool TextoRico::cambia_aspecto(const std::function<void(Aspecto &)> &cambio)
{
    // With only a cursor there is no text to alter: the look waits for the next insertion and
    // isn't a step of the history. Successive calls build on each other, so bold and then italic
    // gives both.
    if (inicio_ == fin_) {
        Aspecto a = aspecto_insercion();
        cambio(a);
        bool distinto = !aspecto_tecleo_ || *aspecto_tecleo_ != a;
        aspecto_tecleo_ = std::move(a);
        return distinto;
    }
    Cambio c;
    c.inicio = inicio_;
    c.longitud = fin_ - inicio_;
    // The stretch is replaced by the same text with other ids, so a change of look is applied and
    // undone exactly as an edit of the text.
    c.texto = texto_seleccionado();
    bool distinto = false;
    for (ULONG i = inicio_; i < fin_; ++i) {
        Aspecto a = aspecto(aspectos_[i]);
        cambio(a);
        c.aspectos.push_back(id(a));
        distinto = distinto || c.aspectos.back() != aspectos_[i];
    }
    // Asking for the look the text already has leaves no empty step to undo.
    if (!distinto)
        return false;
    // The paragraphs keep their looks, but aplica replaces them all the same, so they have to go
    // in the change.
    size_t primero = parrafo_de(inicio_);
    c.parrafos.assign(parrafos_.begin() + static_cast<ptrdiff_t>(primero),
                      parrafos_.begin() + static_cast<ptrdiff_t>(parrafo_de(fin_)) + 1);
    registra(std::move(c), inicio_, fin_);
    return true;
}

bool TextoRico::cambia_parrafos(const std::function<void(AspectoParrafo &)> &cambio)
{
    // A selected break belongs to the paragraph it ends.
    size_t primero = parrafo_de(inicio_);
    // The last selected unit decides, not the end: in "ab\ncd" a selection from 0 to 3 ends with
    // the break and changes only the first paragraph.
    size_t ultimo = fin_ > inicio_ ? parrafo_de(fin_ - 1) : primero;
    Cambio c;
    c.inicio = inicio_de_parrafo(primero);
    // From the start of the first paragraph to the start of the last, the stretch holds just the
    // breaks between them, so the looks gathered below are the number aplica expects. For a single
    // paragraph it is empty and only the look is replaced.
    c.longitud = inicio_de_parrafo(ultimo) - c.inicio;
    c.texto = texto_.substr(c.inicio, c.longitud);
    c.aspectos.assign(aspectos_.begin() + c.inicio, aspectos_.begin() + c.inicio + c.longitud);
    bool distinto = false;
    for (size_t p = primero; p <= ultimo; ++p) {
        AspectoParrafo a = parrafos_[p];
        cambio(a);
        distinto = distinto || a != parrafos_[p];
        c.parrafos.push_back(a);
    }
    if (!distinto)
        return false;
    registra(std::move(c), inicio_, fin_);
    return true;
}

// Undoing and redoing are the same move of a step from one list to the other.
bool TextoRico::mueve_paso(std::deque<Paso> &desde, std::deque<Paso> &hacia, bool deshaciendo)
{
    if (desde.empty())
        return false;
    Paso paso = std::move(desde.back());
    desde.pop_back();
    // The step's change is swapped for its own inverse, so the same field undoes the step in one
    // list and redoes it in the other.
    paso.deshacer = aplica(std::move(paso.deshacer));
    const ULONG *seleccion = deshaciendo ? paso.antes : paso.despues;
    inicio_ = seleccion[0];
    fin_ = seleccion[1];
    aspecto_tecleo_.reset();
    hacia.push_back(std::move(paso));
    return true;
}

bool TextoRico::deshace()
{
    return mueve_paso(deshacer_, rehacer_, true);
}

bool TextoRico::rehace()
{
    return mueve_paso(rehacer_, deshacer_, false);
}

AspectoSeleccion TextoRico::aspecto_seleccion() const
{
    AspectoSeleccion r;
    auto una = [&r](const Aspecto &a) {
        r.negrita = a.negrita;
        r.cursiva = a.cursiva;
        r.subrayado = a.subrayado;
        r.subindice = a.posicion == Posicion::Subindice;
        r.superindice = a.posicion == Posicion::Superindice;
        r.color = a.color;
        r.familia = a.familia;
        r.puntos = a.puntos;
    };
    if (inicio_ == fin_) {
        una(aspecto_insercion());
        return r;
    }
    // Breaks count only in a selection of nothing else.
    std::vector<Id> ids;
    for (ULONG i = inicio_; i < fin_; ++i)
        if (texto_[i] != u'\n')
            ids.push_back(aspectos_[i]);
    if (ids.empty())
        ids.assign(aspectos_.begin() + inicio_, aspectos_.begin() + fin_);
    // Starts from the first unit's look and narrows it: a style stays true only if all units have
    // it, and a family or size that differs once is reset for good. The colour isn't compared, so
    // it is the first unit's.
    una(aspecto(ids[0]));
    for (Id i : ids) {
        const Aspecto &a = aspecto(i);
        r.negrita = r.negrita && a.negrita;
        r.cursiva = r.cursiva && a.cursiva;
        r.subrayado = r.subrayado && a.subrayado;
        r.subindice = r.subindice && a.posicion == Posicion::Subindice;
        r.superindice = r.superindice && a.posicion == Posicion::Superindice;
        if (r.familia && *r.familia != a.familia)
            r.familia.reset();
        if (r.puntos && *r.puntos != a.puntos)
            r.puntos.reset();
    }
    return r;
}

namespace {

// The occurrences of a text in a text, folding case unless asked not to, whole words only if
// asked (the string library's rules).
class Buscador {
public:
    Buscador(std::u16string_view buscado, bool mayusculas, bool palabra)
        : patron_(plegado(buscado, mayusculas)), palabra_(palabra),
          buscador_(patron_.begin(), patron_.end(), Hash{mayusculas}, Iguales{mayusculas})
    {
    }
    Buscador(const Buscador &) = delete;  // the searcher points into the pattern
    Buscador &operator=(const Buscador &) = delete;

    // The first from `desde` on, or `texto.size()`. `antes` is the unit before `desde` (none
    // at the start): what the whole-word test reads there.
    size_t siguiente(const std::u16string &texto, size_t desde, std::optional<char16_t> antes) const
    {
        // Needs a pattern that isn't empty, which both callers make sure of. For the whole word
        // "cat" in "concat cat", the hit at 3 is dropped because of the "n" before it, the search
        // goes on from 4, and the result is 7.
        for (size_t d = desde;;) {
            auto [i, f] = buscador_(texto.begin() + static_cast<ptrdiff_t>(d), texto.end());
            if (i == texto.end())
                return texto.size();
            size_t p = static_cast<size_t>(i - texto.begin());
            std::optional<char16_t> previa = p > desde ? std::optional<char16_t>(texto[p - 1]) : antes;
            bool entera = (!previa || !pliegue::es_de_palabra(*previa)) &&
                          (f == texto.end() || !pliegue::es_de_palabra(*f));
            if (!palabra_ || entera)
                return p;
            // Goes on one unit further, not past the whole hit, as a good one may overlap the one
            // just dropped.
            d = p + 1;
        }
    }

private:
    static char16_t pliega(char16_t c, bool mayusculas) { return mayusculas ? c : pliegue::minuscula(c); }
    static std::u16string plegado(std::u16string_view t, bool mayusculas)
    {
        std::u16string r(t);
        std::transform(r.begin(), r.end(), r.begin(), [mayusculas](char16_t c) { return pliega(c, mayusculas); });
        return r;
    }
    // The hash has to fold case just as the comparison does: the searcher needs units that compare
    // equal to have equal hashes.
    struct Hash {
        bool mayusculas;
        size_t operator()(char16_t c) const { return std::hash<char16_t>()(pliega(c, mayusculas)); }
    };
    struct Iguales {
        bool mayusculas;
        bool operator()(char16_t a, char16_t b) const { return pliega(a, mayusculas) == pliega(b, mayusculas); }
    };

    // Must stay declared before buscador_: members are built in this order, and the searcher keeps
    // iterators into this string.
    std::u16string patron_;
    bool palabra_;
    std::boyer_moore_horspool_searcher<std::u16string::const_iterator, Hash, Iguales> buscador_;
};

}  // namespace

bool TextoRico::busca(std::u16string_view buscado, bool mayusculas, bool palabra, ULONG &inicio, ULONG &fin) const
{
    if (buscado.empty())
        return false;
    Buscador buscador(buscado, mayusculas, palabra);
    // Looks from the end of the selection to the end of the text without going back to the start,
    // so a hit before the selection isn't found.
    std::optional<char16_t> antes = fin_ > 0 ? std::optional<char16_t>(texto_[fin_ - 1]) : std::nullopt;
    size_t p = buscador.siguiente(texto_, fin_, antes);
    if (p == texto_.size())
        return false;
    inicio = static_cast<ULONG>(p);
    fin = static_cast<ULONG>(p + buscado.size());
    return true;
}

size_t TextoRico::reemplaza_todas(std::u16string_view buscado, std::u16string_view reemplazo, bool mayusculas,
                                  bool palabra)
{
    if (buscado.empty())
        return 0;
    // Found in the text as it stands: a hit right at the end of the one before reads, as the
    // unit before it, the last of the new text so far.
    Buscador buscador(buscado, mayusculas, palabra);
    std::vector<ULONG> hits;
    std::optional<char16_t> antes;
    for (size_t desde = 0;;) {
        size_t p = buscador.siguiente(texto_, desde, antes);
        if (p == texto_.size())
            break;
        // If "x" is part of a word and "-" isn't, replacing "-" by "x" as a whole word in "--"
        // changes only the first: the second then follows an "x". With an empty replacement right
        // after another hit, the unit before stays the one already known.
        if (!reemplazo.empty())
            antes = reemplazo.back();
        else if (p > desde)
            antes = texto_[p - 1];
        hits.push_back(static_cast<ULONG>(p));
        // Hits don't overlap: "aa" is found once in "aaa".
        desde = p + buscado.size();
    }
    if (hits.empty())
        return 0;
    // One change over the stretch from the first hit to the end of the last. Each replacement
    // takes the look of the first unit it replaces; the paragraph where a hit starts lends its
    // look to the paragraphs the replacement makes, and keeps it over those the hit joins.
    const auto largo = static_cast<ULONG>(buscado.size());
    Cambio c;
    c.inicio = hits.front();
    c.longitud = hits.back() + largo - c.inicio;
    size_t parrafo = parrafo_de(c.inicio);
    // The look of the paragraph being built, while parrafo follows the original text. They part
    // when a hit swallows a break: replacing "\nb" by nothing in "a\nb\nc" gives "a\nc", where "a"
    // keeps its paragraph's look and "c" its own.
    AspectoParrafo actual = parrafos_[parrafo];
    ULONG p = c.inicio;
    for (ULONG hit : hits) {
        // The text between hits is copied with its own ids. A break kept here closes the paragraph
        // being built and takes up the look of the next original one.
        for (; p < hit; ++p) {
            c.texto.push_back(texto_[p]);
            c.aspectos.push_back(aspectos_[p]);
            if (texto_[p] == u'\n') {
                c.parrafos.push_back(actual);
                actual = parrafos_[++parrafo];
            }
        }
        Id a = aspectos_[hit];
        for (char16_t u : reemplazo) {
            c.texto.push_back(u);
            c.aspectos.push_back(a);
            if (u == u'\n')
                c.parrafos.push_back(actual);
        }
        for (; p < hit + largo; ++p)
            if (texto_[p] == u'\n')
                ++parrafo;
    }
    // Closes the last paragraph, which no break ends, and so brings the looks to one more than the
    // breaks, as aplica needs.
    c.parrafos.push_back(actual);
    ULONG cursor = c.inicio + static_cast<ULONG>(c.texto.size());
    // A single step, so one undo takes back all the replacements; the cursor is left after the
    // last of them.
    registra(std::move(c), cursor, cursor);
    return hits.size();
}

}  // namespace tk
