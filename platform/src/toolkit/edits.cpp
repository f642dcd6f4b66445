// Edits of texts (8-bit and wide), 32-bit numbers and doubles, bound to the host's variables.
#define VO_ORIGEN "toolkit"

#include "eventos.h"
#include "modelo.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/matematicas.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// The 8-bit variable wins if both are given, and with neither the text starts empty. The
// variable's address is kept, so the variable must outlive the edit.
EditText_t::EditText_t(const char *n, char **d8, WCHAR **d16, ULONG lon)
    : Componente_t(tk::Tipo::EditTexto, n), dato8(d8), dato16(d16), longitud_maxima(lon)
{
    if (dato8 != nullptr)
        texto = tk::de_8bit(*dato8);
    else if (dato16 != nullptr)
        texto = tk::de_wide(*dato16);
}

void EditText_t::escribe_vinculo()
{
    // The old string is released before the variable takes a new one made from the edit's own
    // text, so a copy of the old pointer kept by the host no longer holds after this.
    if (dato8 != nullptr) {
        tk::libera_texto_host(dato8);
        *dato8 = tk::nuevo_texto_host(texto);
    } else if (dato16 != nullptr) {
        tk::libera_texto_host_u(dato16);
        *dato16 = tk::nuevo_texto_host_u(texto);
    }
}

std::string EditText_t::valor_descrito() const
{
    return tk::entre_comillas(texto);
}

namespace {

// A number as the user types it: optional blanks around, a decimal point.
bool lee_ulong(const std::u16string &texto, ULONG &valor)
{
    std::string s = tk::a_8bit(texto);
    const char *p = s.c_str();
    while (*p == ' ')
        ++p;
    // strtoull would take a sign and wrap the result: "-18446744073709551615" reads as 1 with no
    // error. Asking for a digit first refuses that, and the empty text too.
    if (*p < '0' || *p > '9')
        return false;
    errno = 0;
    char *fin = nullptr;
    unsigned long long v = std::strtoull(p, &fin, 10);
    while (*fin == ' ')
        ++fin;
    // errno catches what overflows 64 bits, and the last test what overflows 32: 4294967295
    // passes, 4294967296 does not. Anything but blanks after the digits ("12a", "1 2") is refused,
    // with valor left untouched.
    if (errno != 0 || *fin != 0 || v > 0xFFFFFFFFull)
        return false;
    valor = static_cast<ULONG>(v);
    return true;
}

// A point or a comma, blanks around, an optional sign; refused when it is no number or lies
// outside the doubles (overflow, or underflow to zero).
bool lee_double(const std::u16string &texto, double &valor)
{
    std::string s = tk::a_8bit(texto);
    // "1,5" reads as 1.5. There are no thousands separators: "1,234.5" becomes "1.234.5", where
    // from_chars stops at the second point and the text is refused.
    for (char &c : s)
        if (c == ',')
            c = '.';
    size_t inicio = s.find_first_not_of(' ');
    // Past this test there is a character that is not a blank, so find_last_not_of below cannot
    // fail.
    if (inicio == std::string::npos)
        return false;
    const char *p = s.data() + inicio;
    const char *fin = s.data() + s.find_last_not_of(' ') + 1;
    // from_chars reads the minus sign only.
    if (*p == '+' && ++p != fin && *p == '-')
        return false;
    double v = 0.0;
    auto [resto, error] = std::from_chars(p, fin, v, std::chars_format::general);
    // A lone "+" leaves an empty range, which from_chars reports as an error. "inf" and "nan" do
    // parse, hence the isfinite test.
    if (error != std::errc() || resto != fin || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

std::u16string texto_ulong(ULONG v)
{
    // The largest value, 4294967295, takes 10 digits and the closing null.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%lu", static_cast<unsigned long>(v));
    return tk::de_8bit(buf);
}

// The shortest text that reads back as exactly this double, with a decimal point whatever the
// locale; no double needs more than 24 characters.
std::u16string texto_double(double v)
{
    char buf[32];
    auto [fin, error] = std::to_chars(buf, buf + sizeof buf, v);
    if (error != std::errc())
        return u"0";
    // to_chars writes no closing null, so the string is built from the two ends first. Large
    // values may come out with an exponent, such as 1e+30, which lee_double reads back.
    return tk::de_8bit(std::string(buf, fin).c_str());
}

}  // namespace

namespace tk {

// With no host variable, escribe_vinculo does nothing and the value has to be read from the edit.
// A minimo not below maximo means no limits.
EditDouble_t *edit_double_libre(const char *nombre, double valor, double minimo, double maximo, double precision,
                                ULONG unidades)
{
    auto *edit = new EditDouble_t(nombre, nullptr);
    edit->minimo = minimo;
    edit->maximo = maximo;
    edit->precision = precision;
    edit->unidades = unidades;
    edit->texto = texto_double(valor);
    return edit;
}

// An area is an EditText_t bound to no variable, so its component kind is EditTexto as well.
AreaTexto::AreaTexto(const char *n, ULONG f, ULONG c, ULONG o)
    : EditText_t(n, nullptr, nullptr, 65535), filas(f), columnas(c), opcion(o)
{
    solo_lectura = true;
}

std::string AreaTexto::atributos_descritos() const
{
    return " area=" + std::to_string(filas) + "x" + std::to_string(columnas);
}

// Runs the edit's own change receptors, a list apart from the component receptors that lanza_comp
// serves.
void lanza_cambio_texto(EditText_t *edit)
{
    Despacho despacho(edit);
    EventoComp_t evento{COMP_EVENTO_CAMBIO_DATOS, edit, dialogo_de(edit)};
    size_t n = edit->rcp_cambio.size();
    // The count is taken first, so receptors added by a handler wait for the next change; the
    // second test covers a list that shrinks. The loop ends as soon as a handler destroys the
    // edit, whose memory the Despacho holds until the end.
    for (size_t i = 0; i < n && i < edit->rcp_cambio.size() && !edit->muerto; ++i) {
        ReceptorComp_t *r = edit->rcp_cambio[i].get();
        EventoComp_t copia = evento;
        if (r->manejador != nullptr)
            r->manejador(&copia, r->bloque.bloque);
    }
}

}  // namespace tk

EditULong_t::EditULong_t(const char *n, ULONG *d) : Componente_t(tk::Tipo::EditULong, n), dato(d)
{
    texto = texto_ulong(d != nullptr ? *d : 0);
}

// valor is written even when the limits refuse it: with limits 1 to 10, "20" sets 20 and returns
// false. Callers must go by the result.
bool EditULong_t::numero(ULONG &valor) const
{
    if (!lee_ulong(texto, valor))
        return false;
    return !con_limites || (valor >= minimo && valor <= maximo);
}

bool EditULong_t::valor_aceptable() const
{
    ULONG v;
    return numero(v);
}

// A text that is no number, or lies outside the limits, leaves the host's variable as it was.
void EditULong_t::escribe_vinculo()
{
    ULONG v;
    if (dato != nullptr && numero(v))
        *dato = v;
}

std::string EditULong_t::valor_descrito() const
{
    return tk::escapado(texto);
}

// Unlike EditULong_t, this leaves the text unset, so whoever creates the edit must fill it in.
EditDouble_t::EditDouble_t(const char *n, double *d) : Componente_t(tk::Tipo::EditDouble, n), dato(d)
{
}

bool EditDouble_t::numero(double &valor) const
{
    if (!lee_double(texto, valor))
        return false;
    // Limits count only when minimo is below maximo; equal ones, such as 5 and 5, switch them off.
    // The comparisons take the edit's precision into account.
    return minimo >= maximo ||
           (ES_MENOR_PREC(valor, minimo, precision) == FALSO && ES_MAYOR_PREC(valor, maximo, precision) == FALSO);
}

bool EditDouble_t::valor_aceptable() const
{
    double v;
    return numero(v);
}

void EditDouble_t::escribe_vinculo()
{
    double v;
    if (dato != nullptr && numero(v))
        *dato = v;
}

std::string EditDouble_t::valor_descrito() const
{
    return tk::escapado(texto);
}

namespace {

// static_cast checks nothing at run time, so the kind is compared first. A null or a wrong kind is
// reported with the caller's line and gives null.
template <typename T>
T *edit_de(Componente_t *comp, tk::Tipo tipo, int linea)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", VO_ORIGEN, linea, 0);
        return nullptr;
    }
    if (comp->tipo != tipo) {
        error_interno("tipo de componente", VO_ORIGEN, linea, 0);
        return nullptr;
    }
    return static_cast<T *>(comp);
}

// Reports a null edit but still returns it, so callers must test the result before using it.
template <typename T>
T *presente(T *edit, int linea)
{
    if (edit == nullptr)
        error_interno("(edit) != NULL", VO_ORIGEN, linea, 0);
    return edit;
}

// A macro, because __LINE__ has to expand in the calling function for the report to point there.
#define PRESENTE(edit) presente((edit), __LINE__)

void pon_texto(Componente_t *comp, std::u16string texto, VOBOOL con_aviso)
{
    // Counted with or without notice. Only the edit's text changes here; the bound variable waits
    // for escribe_vinculo.
    ++comp->valores_por_codigo;
    comp->texto = std::move(texto);
    if (con_aviso == FALSO)
        return;
    // Holds the component across both rounds of receptors. Without it, a handler of the first
    // round that destroys the component would have it freed when that round ends, and the muerto
    // test below would read freed memory.
    tk::Despacho despacho(comp);
    if (comp->tipo == tk::Tipo::EditTexto)
        tk::lanza_cambio_texto(static_cast<EditText_t *>(comp));
    if (!comp->muerto)
        tk::lanza_comp(comp, COMP_EVENTO_CAMBIO_DATOS);
}

}  // namespace

extern "C" {

struct EditText_t *nousar_edittext_creaConDato(const char *nombre, char **dato, ULONG longitud_maxima)
{
    VO_ASSERT_NO_NULL(dato);
    return new EditText_t(nombre, dato, nullptr, longitud_maxima);
}

struct EditText_t *nousar_edittext_creaConDato_u(const char *nombre, WCHAR **dato, ULONG longitud_maxima)
{
    VO_ASSERT_NO_NULL(dato);
    return new EditText_t(nombre, nullptr, dato, longitud_maxima);
}

struct Componente_t *edittext_creaSoloLectura(const char *nombre, const char *texto, ULONG num_caracteres)
{
    // The converted temporary lives until the call returns, and by then the edit has its own text.
    return edittext_creaSoloLectura_u(nombre, tk::de_8bit(texto).c_str(), num_caracteres);
}

struct Componente_t *edittext_creaSoloLectura_u(const char *nombre, const WCHAR *texto, ULONG num_caracteres)
{
    // num_caracteres is only stored as the maximum length; the initial text is not cut to it.
    auto *edit = new EditText_t(nombre, nullptr, nullptr, num_caracteres);
    edit->texto = tk::de_wide(texto);
    edit->solo_lectura = true;
    return edit;
}

struct Componente_t *edittext_getComp(struct EditText_t *edit)
{
    return PRESENTE(edit);
}

struct EditText_t *edittext_getEditText(struct Componente_t *comp)
{
    // Text areas pass this check too, since they are built with the kind EditTexto.
    return edit_de<EditText_t>(comp, tk::Tipo::EditTexto, __LINE__);
}

void edittext_setSoloLectura(struct EditText_t *edit, VOBOOL solo_lectura)
{
    if (PRESENTE(edit) != nullptr)
        edit->solo_lectura = solo_lectura != FALSO;
}

void edittext_setNumCaracteres(struct EditText_t *edit, ULONG num_caracteres)
{
    if (PRESENTE(edit) != nullptr)
        edit->longitud_maxima = num_caracteres;
}

const char *edittext_getTextoActualEdicion(struct Componente_t *comp)
{
    return comp_getTexto(comp);
}

const WCHAR *edittext_getTextoActualEdicion_u(struct Componente_t *comp)
{
    return comp_getTexto_u(comp);
}

// With notice, the handlers run before this returns and may destroy the edit, so the caller should
// not count on it afterwards.
void edittext_setTextoConAviso(struct EditText_t *edit, const char *texto, VOBOOL con_aviso)
{
    if (PRESENTE(edit) != nullptr)
        pon_texto(edit, tk::de_8bit(texto), con_aviso);
}

void edittext_setTextoConAviso_u(struct EditText_t *edit, const WCHAR *texto, VOBOOL con_aviso)
{
    if (PRESENTE(edit) != nullptr)
        pon_texto(edit, tk::de_wide(texto), con_aviso);
}

struct EditULong_t *nousar_editulon_crea_u(const char *nombre, ULONG *dato, ULONG minimo, ULONG maximo,
                                           VOBOOL con_limites, ULONG unidades, const WCHAR *nombre_valor,
                                           ULONG longitud_maxima)
{
    VO_ASSERT_NO_NULL(dato);
    VO_ASSERT(con_limites == FALSO || minimo <= maximo);
    // The constructor shows the variable's value before the limits are set. With 0 in the variable
    // and limits 1 to 10, the edit shows 0 and valor_aceptable is false until it changes.
    auto *edit = new EditULong_t(nombre, dato);
    edit->minimo = minimo;
    edit->maximo = maximo;
    edit->con_limites = con_limites != FALSO;
    edit->unidades = unidades;
    edit->nombre_valor = tk::de_wide(nombre_valor);
    edit->longitud_maxima = longitud_maxima;
    return edit;
}

struct Componente_t *editulon_getComp(struct EditULong_t *edit)
{
    return PRESENTE(edit);
}

struct EditULong_t *editulon_getEditULong(struct Componente_t *comp)
{
    return edit_de<EditULong_t>(comp, tk::Tipo::EditULong, __LINE__);
}

// Gives the number as typed, ignoring the limits, and 0 when it cannot be read. To tell a real 0
// from a bad text, use valor_aceptable.
ULONG editulon_getNumero(const struct EditULong_t *edit)
{
    ULONG v = 0;
    if (PRESENTE(edit) != nullptr && !lee_ulong(edit->texto, v))
        v = 0;
    return v;
}

void editulon_setNumero(struct EditULong_t *edit, ULONG numero)
{
    if (PRESENTE(edit) == nullptr)
        return;
    ++edit->valores_por_codigo;
    // Must come before the text is replaced: going from 5 to 8 keeps 5 as the previous number. No
    // receptor is told of the change.
    edit->numero_previo = editulon_getNumero(edit);
    edit->texto = texto_ulong(numero);
}

ULONG editulon_getNumeroPrevio(const struct EditULong_t *edit)
{
    return PRESENTE(edit) != nullptr ? edit->numero_previo : 0;
}

void edittext_setAlinearIzquierdaEditNumerico(struct Componente_t *comp)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    bool numerico = comp->tipo == tk::Tipo::EditULong || comp->tipo == tk::Tipo::EditDouble;
    VO_ASSERT(numerico);
    if (numerico)
        comp->numero_a_la_izquierda = true;
}

struct EditDouble_t *editdoub_nousar_crea_u(const char *nombre, double *dato, double minimo, double maximo,
                                            double precision, ULONG unidades, const WCHAR *nombre_valor,
                                            ULONG longitud_maxima)
{
    VO_ASSERT_NO_NULL(dato);
    // No check that minimo is below maximo, since limits the other way round mean none.
    auto *edit = new EditDouble_t(nombre, dato);
    edit->minimo = minimo;
    edit->maximo = maximo;
    edit->precision = precision;
    edit->unidades = unidades;
    edit->nombre_valor = tk::de_wide(nombre_valor);
    edit->longitud_maxima = longitud_maxima;
    edit->texto = texto_double(dato != nullptr ? *dato : 0.0);
    return edit;
}

struct Componente_t *edittext_creaAreaTextoSoloLectura_u(const char *nombre, const WCHAR *texto, ULONG filas,
                                                         ULONG columnas, ULONG opcion)
{
    auto *area = new tk::AreaTexto(nombre, filas, columnas, opcion);
    area->texto = tk::de_wide(texto);
    return area;
}

void edittext_anadeReceptorCambio(struct EditText_t *edit, struct ReceptorComp_t *receptor)
{
    // Takes ownership at once, so the receptor is freed even when a null edit makes this return
    // early.
    std::unique_ptr<ReceptorComp_t> propio(receptor);
    VO_ASSERT_NO_NULL(receptor);
    if (PRESENTE(edit) == nullptr || receptor == nullptr)
        return;
    edit->rcp_cambio.push_back(std::move(propio));
}

struct Componente_t *editdoub_getComp(struct EditDouble_t *edit)
{
    return PRESENTE(edit);
}

struct EditDouble_t *editdoub_getEditDouble(struct Componente_t *comp)
{
    return edit_de<EditDouble_t>(comp, tk::Tipo::EditDouble, __LINE__);
}

// As with editulon_getNumero, limits are ignored and an unreadable text gives 0.
double editdoub_getNumero(const struct EditDouble_t *edit)
{
    double v = 0.0;
    if (PRESENTE(edit) != nullptr && !lee_double(edit->texto, v))
        v = 0.0;
    return v;
}

// Keeps no previous number, unlike editulon_setNumero, and tells no receptor.
void editdoub_setNumero(struct EditDouble_t *edit, double numero)
{
    if (PRESENTE(edit) == nullptr)
        return;
    ++edit->valores_por_codigo;
    edit->texto = texto_double(numero);
}

}  // extern "C"
