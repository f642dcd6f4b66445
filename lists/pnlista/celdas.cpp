// Cells: the appenders of every kind and the setters of a cell's look and behaviour. Each
// appender takes over what it is given into a new cell first, then puts the cell into its
// slot, so that a refused call still destroys what it took.
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>

namespace pnlista {

namespace {

// Takes a callback over from the host's pointer (a null address is no callback).
Callback *toma(Callback **callback)
{
    return callback != nullptr ? static_cast<Callback *>(vemospy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(callback)))
                               : nullptr;
}

// The same takeover for a text: the host's string itself goes to the cell, with no copy made.
WCHAR *toma(WCHAR **texto)
{
    return texto != nullptr ? static_cast<WCHAR *>(vemospy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(texto)))
                            : nullptr;
}

// Common part of the three button appenders. The icon and the callbacks are stored as they come,
// while the text is copied; callbacks_propios is merely recorded and changes nothing in this
// function.
pnlista_celda_t *celda_boton(struct Imagen_t *icono, const WCHAR *texto, ULONG tipo_texto, Callback *callback_dialogo,
                             Callback *callback, VOBOOL callbacks_propios, VOBOOL provoca_cambios)
{
    pnlista_celda_t *celda = i_crea_celda(i_CELDA_BOTON);
    celda->icono = icono;
    celda->texto = widestr_copia_opcional(texto);
    celda->tipo_texto = tipo_texto;
    celda->callback_dialogo = callback_dialogo;
    celda->callback = callback;
    celda->callbacks_propios = callbacks_propios;
    celda->provoca_cambios = provoca_cambios;
    return celda;
}

// The cell keeps the address of the host's variable, not its value, so that variable must live as
// long as the cell. A null dato is for checks that work through callbacks instead.
pnlista_celda_t *celda_check(ULONG tipo_celda, VOBOOL *dato, ULONG tipo_icono_check)
{
    pnlista_celda_t *celda = i_crea_celda(tipo_celda);
    celda->entidad_check.dato = dato;
    celda->entidad_check.tipo_icono_check = tipo_icono_check;
    return celda;
}

// The cell in the slot, reported when the row is missing or the slot empty.
pnlista_celda_t *celda_presente(pnlista_fila_t *pnfila, ULONG columna)
{
    if (!i_PRESENTE(pnfila))
        return nullptr;
    pnlista_celda_t *celda = i_celda(pnfila, columna);
    // Called for its report alone: the null cell is returned either way, and the callers test for
    // it.
    i_PRESENTE(celda);
    return celda;
}

}  // namespace

}  // namespace pnlista

using namespace pnlista;

extern "C" {

// The cell takes the icon over. The row is not checked here: i_pon_celda receives the finished
// cell whatever pnfila is, and the same holds for the appenders below.
void pnlista_append_celda_icono(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono)
{
    pnlista_celda_t *celda = i_crea_celda(i_CELDA_ICONO);
    celda->icono = icono;
    i_pon_celda(pnfila, columna, celda);
}

void pnlista_append_celda_multicono(pnlista_fila_t *pnfila, ULONG columna, struct rbnmulticono_t *multicono)
{
    pnlista_celda_t *celda = i_crea_celda(i_CELDA_MULTICONO);
    celda->multicono = multicono;
    i_pon_celda(pnfila, columna, celda);
}

// For callers who keep their text: a copy is made and handed to the _original variant, which takes
// it over, so there is nothing to release here.
void pnlista_append_celda_texto(pnlista_fila_t *pnfila, ULONG columna, const WCHAR *texto, ULONG tipo_texto,
                                ULONG atributo_texto)
{
    WCHAR *copia = widestr_copia_opcional(texto);
    pnlista_append_celda_texto_original(pnfila, columna, &copia, tipo_texto, atributo_texto);
}

// The host gives up the string behind texto and must not free it afterwards. A null address makes
// a cell without text.
void pnlista_append_celda_texto_original(pnlista_fila_t *pnfila, ULONG columna, WCHAR **texto, ULONG tipo_texto,
                                         ULONG atributo_texto)
{
    pnlista_celda_t *celda = i_crea_celda(i_CELDA_TEXTO);
    celda->texto = toma(texto);
    celda->tipo_texto = tipo_texto;
    celda->atributo_texto = atributo_texto;
    i_pon_celda(pnfila, columna, celda);
}

// A text cell that also carries its number as sort key. As text, "10" comes before "9"; the key
// keeps 9 before 10.
void pnlista_append_celda_ulong(pnlista_fila_t *pnfila, ULONG columna, ULONG valor, ULONG tipo_texto,
                                ULONG atributo_texto)
{
    pnlista_celda_t *celda = i_crea_celda(i_CELDA_TEXTO);
    celda->texto = copiaforu_formatea(u"%lu", valor);
    celda->tipo_texto = tipo_texto;
    celda->atributo_texto = atributo_texto;
    celda->con_valor_para_ordenacion = CIERTO;
    celda->valor_para_ordenacion = valor;
    i_pon_celda(pnfila, columna, celda);
}

// Mixed ownership: the icon is taken over, the text is copied.
void pnlista_append_celda_icono_texto(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono,
                                      const WCHAR *texto, ULONG tipo_texto)
{
    pnlista_celda_t *celda = i_crea_celda(i_CELDA_ICONO_TEXTO);
    celda->icono = icono;
    celda->texto = widestr_copia_opcional(texto);
    celda->tipo_texto = tipo_texto;
    i_pon_celda(pnfila, columna, celda);
}

void pnlista_append_celda_multicono_texto(pnlista_fila_t *pnfila, ULONG columna, struct rbnmulticono_t *multicono,
                                          const WCHAR *texto, ULONG tipo_texto)
{
    pnlista_celda_t *celda = i_crea_celda(i_CELDA_MULTICONO_TEXTO);
    celda->multicono = multicono;
    celda->texto = widestr_copia_opcional(texto);
    celda->tipo_texto = tipo_texto;
    i_pon_celda(pnfila, columna, celda);
}

// A button with an icon and no text, hence the null text and the text type 0.
void pnlista_append_celda_boton(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono,
                                Callback *callback_dialogo, Callback *callback, VOBOOL callbacks_propios,
                                VOBOOL provoca_cambios)
{
    i_pon_celda(pnfila, columna,
                celda_boton(icono, nullptr, 0, callback_dialogo, callback, callbacks_propios, provoca_cambios));
}

void pnlista_append_celda_boton_con_texto(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono,
                                          const WCHAR *texto, ULONG tipo_texto, Callback *callback_dialogo,
                                          Callback *callback, VOBOOL callbacks_propios, VOBOOL provoca_cambios)
{
    i_pon_celda(pnfila, columna,
                celda_boton(icono, texto, tipo_texto, callback_dialogo, callback, callbacks_propios, provoca_cambios));
}

// The button starts with neither icon nor text; callback_rellena_rbncelda is stored to supply its
// content, with rbncelda_propio recorded beside it.
void pnlista_append_celda_boton_rbncelda(pnlista_fila_t *pnfila, ULONG columna, Callback *callback_rellena_rbncelda,
                                         VOBOOL rbncelda_propio, Callback *callback_dialogo, Callback *callback,
                                         VOBOOL callbacks_propios, VOBOOL provoca_cambios)
{
    pnlista_celda_t *celda =
        celda_boton(nullptr, nullptr, 0, callback_dialogo, callback, callbacks_propios, provoca_cambios);
    celda->callback_rellena_rbncelda = callback_rellena_rbncelda;
    celda->rbncelda_propio = rbncelda_propio;
    i_pon_celda(pnfila, columna, celda);
}

// The check is bound to *dato, a variable of the host that must outlive the cell.
void pnlista_append_celda_check(pnlista_fila_t *pnfila, ULONG columna, VOBOOL *dato, ULONG tipo_icono_check)
{
    i_pon_celda(pnfila, columna, celda_check(i_CELDA_CHECK, dato, tipo_icono_check));
}

// The variant without a host variable: dato stays null and the state goes through the two
// callbacks. Both are taken over, and a null address for either leaves that callback empty.
void pnlista_append_dato_callback_check(pnlista_fila_t *pnfila, ULONG columna, Callback **callback_get,
                                        Callback **callback_set, ULONG tipo_icono_check)
{
    pnlista_celda_t *celda = celda_check(i_CELDA_CHECK, nullptr, tipo_icono_check);
    celda->entidad_check.callback_get = toma(callback_get);
    celda->entidad_check.callback_set = toma(callback_set);
    i_pon_celda(pnfila, columna, celda);
}

// Binds the check to the host's variable as pnlista_append_celda_check does, but under its own
// cell kind, and adds an icon it takes over and a copied text.
void pnlista_append_celda_check_icono_y_texto(pnlista_fila_t *pnfila, ULONG columna, VOBOOL *dato,
                                              ULONG tipo_icono_check, struct Imagen_t *icono, const WCHAR *texto,
                                              ULONG tipo_texto)
{
    pnlista_celda_t *celda = celda_check(i_CELDA_CHECK_ICONO_TEXTO, dato, tipo_icono_check);
    celda->icono = icono;
    celda->texto = widestr_copia_opcional(texto);
    celda->tipo_texto = tipo_texto;
    i_pon_celda(pnfila, columna, celda);
}

// The cell keeps the address of the host's value, so the variable must outlive it. The two
// functions and dato_extra are stored as they are and not called here.
void pnlista_nousar_append_celda_enum_icono(pnlista_fila_t *pnfila, ULONG columna, ULONG *dato_enum_ulong,
                                            pnlista_FPtr_valores_enum_ulong func_get_valores,
                                            pnlista_FPtr_icono_enum_ulong func_get_icono, uint64_t dato_extra)
{
    pnlista_celda_t *celda = i_crea_celda(i_CELDA_ENUM_ULONG);
    celda->entidad_enum_ulong.dato_enum_ulong = dato_enum_ulong;
    celda->entidad_enum_ulong.func_get_valores_enum_ulong = func_get_valores;
    celda->entidad_enum_ulong.func_get_icono_enum_ulong = func_get_icono;
    celda->entidad_enum_ulong.dato_extra = dato_extra;
    i_pon_celda(pnfila, columna, celda);
}

// Takes the icon over in every case: without a cell to hold it, it is destroyed.
void pnlista_set_icono_celda(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono)
{
    pnlista_celda_t *celda = celda_presente(pnfila, columna);
    if (celda == nullptr) {
        imagen_destruye(&icono);
        return;
    }
    // The old icon is destroyed before the new one is stored, so the caller must not pass the icon
    // the cell already holds.
    imagen_destruye(&celda->icono);
    celda->icono = icono;
}

// The copy passes to the _original variant, which also destroys it when there is no such cell.
void pnlista_set_texto_celda(pnlista_fila_t *pnfila, ULONG columna, const WCHAR *texto)
{
    WCHAR *copia = widestr_copia_opcional(texto);
    pnlista_set_texto_celda_original(pnfila, columna, &copia);
}

// Replaces the text of an existing cell and takes over the host's string. The sort key is not
// touched, so a cell made by pnlista_append_celda_ulong keeps its old number unless
// pnlista_set_valor_para_ordenacion follows.
void pnlista_set_texto_celda_original(pnlista_fila_t *pnfila, ULONG columna, WCHAR **texto)
{
    // Taken before the cell is looked up, so that the failure path below has the string to
    // destroy.
    WCHAR *nuevo = toma(texto);
    pnlista_celda_t *celda = celda_presente(pnfila, columna);
    if (celda == nullptr) {
        widestr_destruye(&nuevo);
        return;
    }
    widestr_destruye(&celda->texto);
    celda->texto = nuevo;
}

// The right-hand text is an addition to the cell's main text, which stays as it is. A null text is
// reported and leaves the earlier one in place, so this call cannot remove it.
void pnlista_set_texto_derecha_celda(pnlista_fila_t *pnfila, ULONG columna, const WCHAR *texto, ULONG tipo_color)
{
    pnlista_celda_t *celda = celda_presente(pnfila, columna);
    if (celda == nullptr || !i_PRESENTE(texto))
        return;
    celda->con_texto_derecha = CIERTO;
    widestr_destruye(&celda->texto_derecha);
    celda->texto_derecha = widestr_copia(texto);
    celda->tipo_color_texto_derecha = tipo_color;
}

// A null tooltip means no change: it neither clears the present one nor reports anything. The
// column's pnlista_set_tooltip_cabecera differs, since there a null replaces the old text.
void pnlista_set_tooltip_celda(pnlista_fila_t *pnfila, ULONG columna, const WCHAR *tooltip)
{
    if (tooltip == nullptr)
        return;
    pnlista_celda_t *celda = celda_presente(pnfila, columna);
    if (celda == nullptr)
        return;
    widestr_destruye(&celda->tooltip);
    celda->tooltip = widestr_copia(tooltip);
}

void pnlista_set_tipo_color_fondo_celda(pnlista_fila_t *pnfila, ULONG columna, ULONG tipo)
{
    if (pnlista_celda_t *celda = celda_presente(pnfila, columna))
        celda->tipo_color_fondo = tipo;
}

void pnlista_set_tipo_color_texto_celda(pnlista_fila_t *pnfila, ULONG columna, ULONG tipo)
{
    if (pnlista_celda_t *celda = celda_presente(pnfila, columna))
        celda->tipo_color_texto = tipo;
}

void pnlista_set_indentacion_celda(pnlista_fila_t *pnfila, ULONG columna, ULONG indentacion)
{
    if (pnlista_celda_t *celda = celda_presente(pnfila, columna))
        celda->indentacion = indentacion;
}

// An empty slot is an ordinary case here, so the cell is looked up with i_celda and not through
// celda_presente, which would report it. A result of 0 can therefore mean no indentation or no
// cell.
ULONG pnlista_get_indentacion_celda(pnlista_fila_t *pnfila, ULONG columna)
{
    if (!i_PRESENTE(pnfila))
        return 0;
    const pnlista_celda_t *celda = i_celda(pnfila, columna);
    return celda != nullptr ? celda->indentacion : 0;
}

// Gives any existing cell a numeric sort key apart from its text, for instance 1.5 for a cell that
// reads "1 1/2".
void pnlista_set_valor_para_ordenacion(pnlista_fila_t *pnfila, ULONG columna, double valor)
{
    pnlista_celda_t *celda = celda_presente(pnfila, columna);
    if (celda == nullptr)
        return;
    // The flag is needed because 0 is a valid key and could not also mean that none was set.
    celda->con_valor_para_ordenacion = CIERTO;
    celda->valor_para_ordenacion = valor;
}

// Works one way: it clears what the button appenders stored from provoca_cambios, and no setter
// here puts it back.
void pnlista_set_es_celda_no_provoca_cambios(pnlista_fila_t *pnfila, ULONG columna)
{
    if (pnlista_celda_t *celda = celda_presente(pnfila, columna))
        celda->provoca_cambios = FALSO;
}

// The first callback stays for the life of the cell as far as this setter goes; a second one is
// reported and destroyed, not swapped in.
void pnlista_set_callback_pulsado_celda(pnlista_fila_t *pnfila, ULONG columna, Callback **callback)
{
    Callback *nuevo = toma(callback);
    pnlista_celda_t *celda = celda_presente(pnfila, columna);
    // The order matters: the slot can be read once the cell is known to exist. Both failures end
    // in the same release of the callback taken above.
    if (celda == nullptr ||
        !i_CUMPLE(celda->callback_pulsado_celda_opc == nullptr, "celda->callback_pulsado_celda_opc == NULL")) {
        callback_nousar_destruye(&nuevo);
        return;
    }
    celda->callback_pulsado_celda_opc = nuevo;
}

}  // extern "C"
