// Cells bound to a value of the host: texts, numbers, checks, compliance states, combo boxes and
// the host's own components.
#include "ancho.h"
#include "modelo.h"

#include <plataforma/cadenas.h>

using namespace pntabla;

namespace {

// Arguments of the numeric cells gathered under names, so that the public forms fill in only what
// they have and the rest keeps these defaults. Designated initialisers must follow the order of
// declaration, so a new field has to be placed with the existing callers in mind. It is filled for
// a single call to append_dato_double and does not outlive it.
struct DatosDouble {
    // Address of the host's number, not a copy. The cell keeps this address, so the number must
    // live as long as the cell uses it.
    double *valor = nullptr;
    struct vemoud_unidades_t *unidades = nullptr;
    struct voudcuso_t *udc = nullptr;
    // The forms with units leave both limits and the precision at 0.0. For them these zeros mean
    // that nothing was given, not a range from 0 to 0.
    double minimo = 0.0;
    double maximo = 0.0;
    double precision = 0.0;
    ULONG conversion = ORV2_SIN_CONVERSION_UNIDADES;
    uint16_t longitud_maxima = 0;
    VOBOOL editable = FALSO;
    VOBOOL con_simbolo = FALSO;
    // Borrowed from the caller; append_dato_double makes the copy that the cell keeps.
    const WCHAR *texto_simbolo = nullptr;
};

// Kind 8, through the append core.
void append_dato_double(struct pntabla_t *pntabla, i_bloque_t bloque, const DatosDouble &datos)
{
    // Checking before the data exist is enough here, because the arguments are borrowed and there
    // is nothing taken over to release. The functions that receive callbacks or a combo box have
    // to fill the data first.
    if (!i_hay_tabla(pntabla))
        return;
    i_dato_t *dato = i_crea_dato_por_defecto(i_DOUBLE);
    dato->entidad.dato_double = datos.valor;
    // At most one of unidades and udc is set by the callers in this file, and the plain forms set
    // neither.
    dato->unidades = datos.unidades;
    dato->udc = datos.udc;
    dato->valor_minimo_double = datos.minimo;
    dato->valor_maximo_double = datos.maximo;
    dato->precision_double = datos.precision;
    dato->conversion = datos.conversion;
    dato->con_simbolo_valor_extremos_rango = datos.con_simbolo;
    // The symbol is optional and gets copied, so the host's string may go away after the call. The
    // forms without a symbol arrive here with nullptr.
    dato->texto_simbolo = widestr_copia_opcional(datos.texto_simbolo);
    dato->longitud_maxima = datos.longitud_maxima;
    dato->editable = datos.editable;
    i_append_celda_tabla(pntabla, bloque, &dato);
}

// Units of the forms with a units object or a unit of use: the object converts, the edit
// has no limits of its own.
constexpr ULONG conversion_con_unidades = 65535;

// The check group of a kind-9 cell. Callbacks come already taken over; the label is copied.
void crea_entidad_vobool(i_entidad_vobool_t *entidad, VOBOOL *valor, Callback *callback_get_valor_vobool,
                         Callback *callback_set_valor, VOBOOL valor_actual, const WCHAR *etiqueta, ULONG aspecto,
                         Callback *accion_al_marcar)
{
    // The state has two alternative sources: the host's variable, with no callbacks, or a getter
    // with an optional setter, with valor as nullptr. The whole group is written, so a caller that
    // already stored a callback in it must pass that callback again or lose it.
    entidad->valor = valor;
    entidad->callback_get_valor_vobool = callback_get_valor_vobool;
    entidad->callback_set_valor = callback_set_valor;
    entidad->valor_actual = valor_actual;
    // The previous label pointer is overwritten without being released, so this must run once on
    // data whose label has not been set.
    entidad->etiqueta = widestr_copia_opcional(etiqueta);
    entidad->aspecto = aspecto;
    // There is no component at this point; the cell only describes the check.
    entidad->comp = nullptr;
    entidad->accion_al_marcar = accion_al_marcar;
}

// A combo cell: the bound value of its form (the others stay none), and the host's box or the
// callback that builds one. A host box is taken over: it dies with the cell when no grid placed
// it. A builder callback the form requires is reported when missing and the cell is kept: the
// grid shows it as the empty cell.
enum class Constructor { ninguno, con_dato, sin_dato };
// Each public form names its bound value and either a ready box or a builder callback. The fields
// are borrowed pointers until append_dato_cajasel moves them into the cell data.
struct DatosCajasel {
    uint16_t *dato_ushort = nullptr;
    ULONG *dato_ulong = nullptr;
    WCHAR **dato_cadena = nullptr;
    VOBOOL *dato_vobool = nullptr;
    struct CajaSel_t *cajasel = nullptr;
    // Decides two things: which field of the data receives the callback, and whether its absence
    // is reported. With ninguno the box was given ready, so no callback is expected.
    Constructor constructor = Constructor::ninguno;
    // Address of the caller's own pointer, needed to take the callback over; nullptr in the forms
    // that bring a box.
    Callback **callback = nullptr;
};

// Whether a cell whose data already hold what it took over goes on: without a table the data die,
// without its required argument (reported) the cell is refused.
bool con_requerido(struct pntabla_t *pntabla, i_dato_t **dato, bool presente, const char *condicion, int linea)
{
    // Comes before the check of the argument, so a call without a table ends quietly and the
    // missing argument is not reported. The data are destroyed together with the callbacks already
    // stored in them, so callers must store those first.
    if (!i_hay_tabla(pntabla)) {
        i_destruye_dato(dato);
        return false;
    }
    // The report carries the text and the line of the call that used the macro, so it points to
    // the public function and not to this helper.
    if (!error_interno_comprueba(presente, condicion, VO_ORIGEN, linea)) {
        i_rechaza_celda(pntabla, dato);
        return false;
    }
    return true;
}
// A macro because the argument's name and the line must be those of the place of use. With
// callback_cumple the reported text is "(callback_cumple) != NULL". Inside a plain function,
// __LINE__ would give the function's own line.
#define CON_REQUERIDO(pntabla, dato, requerido) \
    con_requerido((pntabla), (dato), (requerido) != nullptr, "(" #requerido ") != NULL", __LINE__)

void append_dato_cajasel(struct pntabla_t *pntabla, i_bloque_t bloque, const DatosCajasel &datos, VOBOOL editable)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_CAJASEL);
    // The box and the callback enter the data before the table is checked. If the check came
    // first, the early exit would leave both without an owner.
    dato->cajasel = datos.cajasel;
    Callback *callback_crea_cajasel = i_toma_callback(datos.callback);
    // The two kinds of builder live in different fields, so later code can tell which one it has.
    // The forms with a ready box also pass through the else branch, with no callback to store.
    if (datos.constructor == Constructor::con_dato)
        dato->callback_crea_cajasel = callback_crea_cajasel;
    else
        dato->entidad.callback_crea_cajasel_sin_dato = callback_crea_cajasel;
    if (!i_hay_tabla(pntabla)) {
        i_destruye_dato(&dato);
        return;
    }
    // Placed after the table check, so a call without a table does not also report a callback.
    // There is deliberately no return here: the cell goes on to be appended.
    if (datos.constructor != Constructor::ninguno)
        VO_ASSERT_NO_NULL(callback_crea_cajasel);
    // Of these four pointers, at most one is set; the form without a bound value leaves them as
    // nullptr. They point to the host's variables, which must outlive their use by the cell.
    dato->cajasel_dato_ushort = datos.dato_ushort;
    dato->cajasel_dato_ulong = datos.dato_ulong;
    dato->cajasel_dato_cadena = datos.dato_cadena;
    dato->cajasel_dato_vobool = datos.dato_vobool;
    dato->editable = editable;
    i_append_celda_tabla(pntabla, bloque, &dato);
}

// A host component as the cell's own, taken over into the future grid.
void append_dato_comp(struct pntabla_t *pntabla, i_bloque_t bloque, struct Componente_t *comp, VOBOOL editable)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_PANEL);
    // The pointer may be nullptr, as happens when a panel cell is requested without a panel; it is
    // stored as it comes. Panels and other components share the kind i_PANEL, because a panel is
    // stored by its component.
    dato->comp = comp;
    dato->editable = editable;
    i_append_celda_tabla(pntabla, bloque, &dato);
}

}  // namespace

namespace pntabla {

// Asks the callback for a state and a tooltip in a single call. The callback's result becomes the
// new state, and the text it leaves replaces the old tooltip. With no callback, the state comes
// back unchanged and the tooltip is not touched.
ULONG i_asigna_texto_tooltip(ULONG estado, Callback *callback, WCHAR **texto_tooltip)
{
    VO_ASSERT_NO_NULL(texto_tooltip);
    // A missing callback is an ordinary case and is not asserted, unlike a missing place for the
    // tooltip.
    if (texto_tooltip == nullptr || callback == nullptr)
        return estado;
    // Starts as nullptr so that a callback that writes no text leaves a defined value for the copy
    // and the release below.
    WCHAR *nuevo = nullptr;
    estado = callback_nousar_lanza_ulong_dato(callback, &nuevo);
    // The old tooltip is released only after the callback has returned, so it stays valid while
    // the callback runs.
    widestr_destruye(texto_tooltip);
    *texto_tooltip = widestr_copia_opcional(nuevo);
    // The cell keeps its own copy, so the text the callback delivered is released here. The
    // callback must therefore hand over a string that it gives up, not one that it goes on using.
    widestr_destruye(&nuevo);
    return estado;
}

struct Panel_t *i_panel_color_rgb(ULONG rgb)
{
    // The image made by the inner call goes directly to the panel and no pointer to it is kept
    // here. The colour is fixed at creation; another colour needs another panel.
    return pnpanel_panel_imagen(pnpanel_crea_icono_color_rgb(20, 16, rgb, 20, 16, 1));
}

}  // namespace pntabla

extern "C" {

// ---- Texts ----

void pntabla_append_dato_texto_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                         ULONG colu_fin, char **dato_texto, uint16_t longitud_maxima,
                                         VOBOOL editable)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_TEXTO);
    // Stores the address of the host's pointer, not the text. The text can thus be replaced by
    // another string while the cell goes on finding the current one, provided the host's variable
    // remains alive.
    dato->entidad.dato_texto = dato_texto;
    dato->longitud_maxima = longitud_maxima;
    dato->editable = editable;
    i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
}

void pntabla_append_dato_texto(struct pntabla_t *pntabla, ULONG fila, ULONG columna, char **dato_texto,
                               uint16_t longitud_maxima, VOBOOL editable)
{
    pntabla_append_dato_texto_en_bloque(pntabla, fila, columna, fila, columna, dato_texto, longitud_maxima, editable);
}

void pntabla_append_dato_texto_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                           ULONG fila_fin, ULONG colu_fin, WCHAR **dato_texto,
                                           uint16_t longitud_maxima, VOBOOL editable)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_TEXTO_U);
    // The kind and the field of entidad go together: i_TEXTO_U with dato_texto_u, i_TEXTO with
    // dato_texto. Changing one without the other would make wide text be read as narrow, or the
    // reverse.
    dato->entidad.dato_texto_u = dato_texto;
    dato->longitud_maxima = longitud_maxima;
    dato->editable = editable;
    i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
}

void pntabla_append_dato_texto_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, WCHAR **dato_texto,
                                 uint16_t longitud_maxima, VOBOOL editable)
{
    pntabla_append_dato_texto_en_bloque_u(pntabla, fila, columna, fila, columna, dato_texto, longitud_maxima,
                                          editable);
}

void pntabla_append_dato_texto_u_callback_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                    ULONG fila_fin, ULONG colu_fin,
                                                    Callback **callback_get_texto_callback_pp,
                                                    Callback **callback_set_texto_pp, uint16_t longitud_maxima,
                                                    VOBOOL editable, ULONG alineacion, VOBOOL negrita)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_TEXTO_U_CALLBACK);
    // Both callbacks are taken over before anything is checked, so a missing table or a missing
    // getter disposes of the two together with the data.
    Callback *callback_get_texto_callback = i_toma_callback(callback_get_texto_callback_pp);
    dato->callback_get_texto_u = callback_get_texto_callback;
    dato->callback_set_texto_u = i_toma_callback(callback_set_texto_pp);
    // Only the getter is required, because it is called just below. The setter may be absent, as
    // in the label form that passes nullptr.
    if (!CON_REQUERIDO(pntabla, &dato, callback_get_texto_callback))
        return;
    // The first text is the callback's at once; it may answer none, or call the table back,
    // which holds nothing of this cell yet.
    dato->entidad.dato_texto_u_callback = static_cast<WCHAR *>(callback_nousar_lanza_puntero(callback_get_texto_callback));
    dato->alineacion_etiqueta = alineacion;
    dato->negrita = negrita;
    dato->longitud_maxima = longitud_maxima;
    dato->editable = editable;
    i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
}

void pntabla_append_dato_texto_u_callback(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                          Callback **callback_get_texto_callback, Callback **callback_set_texto,
                                          uint16_t longitud_maxima, VOBOOL editable, ULONG alineacion,
                                          VOBOOL negrita)
{
    pntabla_append_dato_texto_u_callback_en_bloque(pntabla, fila, columna, fila, columna, callback_get_texto_callback,
                                                   callback_set_texto, longitud_maxima, editable, alineacion, negrita);
}

// A label whose text comes from a callback is built as a text cell without a setter and not
// editable. Its kind is therefore i_TEXTO_U_CALLBACK, not i_ETIQUETA.
void pntabla_append_dato_etiqueta_u_callback(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                             Callback **callback_get_texto_callback, uint16_t longitud_maxima,
                                             ULONG alineacion, VOBOOL negrita)
{
    pntabla_append_dato_texto_u_callback(pntabla, fila, columna, callback_get_texto_callback, nullptr,
                                         longitud_maxima, FALSO, alineacion, negrita);
}

// ---- Numbers ----

void pntabla_append_dato_ulong_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                         ULONG colu_fin, ULONG *dato_ulong, ULONG minimo, ULONG maximo,
                                         uint16_t longitud_maxima, VOBOOL editable)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_ULONG);
    // The cell is bound to the host's variable through its address, whereas the limits are copied
    // by value: changing them later in the host has no effect on the cell.
    dato->entidad.dato_ulong = dato_ulong;
    dato->minimo_ulong = minimo;
    dato->maximo_ulong = maximo;
    dato->longitud_maxima = longitud_maxima;
    dato->editable = editable;
    i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
}

void pntabla_append_dato_ulong(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG *dato_ulong,
                               ULONG minimo, ULONG maximo, uint16_t longitud_maxima, VOBOOL editable)
{
    pntabla_append_dato_ulong_en_bloque(pntabla, fila, columna, fila, columna, dato_ulong, minimo, maximo,
                                        longitud_maxima, editable);
}

void pntabla_append_dato_double_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                          ULONG colu_fin, double *valor, double minimo, double maximo,
                                          double precision, ULONG conversion, uint16_t longitud_maxima,
                                          VOBOOL editable)
{
    // No units object and no unit of use: the number relies on the conversion given by the caller,
    // and the limits and precision are stored exactly as received.
    append_dato_double(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                       {.valor = valor,
                        .minimo = minimo,
                        .maximo = maximo,
                        .precision = precision,
                        .conversion = conversion,
                        .longitud_maxima = longitud_maxima,
                        .editable = editable});
}

void pntabla_append_dato_double(struct pntabla_t *pntabla, ULONG fila, ULONG columna, double *valor, double minimo,
                                double maximo, double precision, ULONG conversion, uint16_t longitud_maxima,
                                VOBOOL editable)
{
    pntabla_append_dato_double_en_bloque(pntabla, fila, columna, fila, columna, valor, minimo, maximo, precision,
                                         conversion, longitud_maxima, editable);
}

void pntabla_append_dato_double_en_bloque_con_simbolo_valor_extremos_rango(
    struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin, ULONG colu_fin, double *valor,
    double minimo, double maximo, double precision, ULONG conversion, uint16_t longitud_maxima, VOBOOL editable,
    const WCHAR *texto_simbolo)
{
    // Same data as the plain form plus the symbol. The flag is set separately from the text, so it
    // is CIERTO even when texto_simbolo is nullptr.
    append_dato_double(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                       {.valor = valor,
                        .minimo = minimo,
                        .maximo = maximo,
                        .precision = precision,
                        .conversion = conversion,
                        .longitud_maxima = longitud_maxima,
                        .editable = editable,
                        .con_simbolo = CIERTO,
                        .texto_simbolo = texto_simbolo});
}

void pntabla_append_dato_double_en_bloque_vemoud(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                 ULONG fila_fin, ULONG colu_fin, double *valor,
                                                 struct vemoud_unidades_t *unidades, uint16_t longitud_maxima,
                                                 VOBOOL editable)
{
    // Limits and precision are omitted and stay at 0.0; conversion takes the special value that
    // goes with a units object. The object is stored as a pointer and must remain alive while the
    // cell uses it.
    append_dato_double(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                       {.valor = valor,
                        .unidades = unidades,
                        .conversion = conversion_con_unidades,
                        .longitud_maxima = longitud_maxima,
                        .editable = editable});
}

void pntabla_append_dato_double_en_bloque_udc(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                              ULONG fila_fin, ULONG colu_fin, double *valor, struct voudcuso_t *udc,
                                              uint16_t longitud_maxima, VOBOOL editable)
{
    // Equivalent to the form with a units object, except that the unit of use goes into udc and
    // unidades stays as nullptr.
    append_dato_double(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                       {.valor = valor,
                        .udc = udc,
                        .conversion = conversion_con_unidades,
                        .longitud_maxima = longitud_maxima,
                        .editable = editable});
}

void pntabla_append_dato_double_udc(struct pntabla_t *pntabla, ULONG fila, ULONG columna, double *valor,
                                    struct voudcuso_t *udc, VOBOOL editable)
{
    // This short form fixes the maximum length at 8. A caller that needs another length must use
    // the block form.
    pntabla_append_dato_double_en_bloque_udc(pntabla, fila, columna, fila, columna, valor, udc, 8, editable);
}

// ---- Checks ----

void pntabla_append_dato_vobool_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                            ULONG fila_fin, ULONG colu_fin, VOBOOL *valor, const WCHAR *etiqueta,
                                            const WCHAR *tooltip, VOBOOL editable, ULONG aspecto)
{
    // The table comes first, so without one a null valor is not reported. A plain return is
    // enough: no callback has been received and no data have been created.
    if (!i_hay_tabla(pntabla))
        return;
    VO_ASSERT_NO_NULL(valor);
    // The current state is read from *valor further down, so a cell without a variable cannot go
    // on. The refusal receives nullptr because there are no data yet to dispose of.
    if (valor == nullptr) {
        i_rechaza_celda(pntabla, nullptr);
        return;
    }
    i_dato_t *dato = i_crea_dato_por_defecto(i_VOBOOL);
    // The state is taken twice: the address, to stay bound to the host, and its value at this
    // moment, as valor_actual. No callbacks take part in this form.
    crea_entidad_vobool(&dato->entidad_vobool, valor, nullptr, nullptr, *valor, etiqueta, aspecto, nullptr);
    dato->texto_tooltip = widestr_copia_opcional(tooltip);
    dato->editable = editable;
    i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
}

void pntabla_append_dato_vobool_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                          ULONG colu_fin, VOBOOL *valor, const char *etiqueta, const char *tooltip,
                                          VOBOOL editable, ULONG aspecto)
{
    // Label and tooltip are widened for the call alone; the wide form copies both.
    pntabla_append_dato_vobool_en_bloque_u(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, valor, i_Ancho(etiqueta),
                                           i_Ancho(tooltip), editable, aspecto);
}

void pntabla_append_dato_vobool_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, VOBOOL *valor,
                                  const WCHAR *etiqueta, const WCHAR *tooltip, VOBOOL editable, ULONG aspecto)
{
    pntabla_append_dato_vobool_en_bloque_u(pntabla, fila, columna, fila, columna, valor, etiqueta, tooltip, editable,
                                           aspecto);
}

void pntabla_append_dato_vobool(struct pntabla_t *pntabla, ULONG fila, ULONG columna, VOBOOL *valor,
                                const char *etiqueta, const char *tooltip, VOBOOL editable, ULONG aspecto)
{
    pntabla_append_dato_vobool_en_bloque(pntabla, fila, columna, fila, columna, valor, etiqueta, tooltip, editable,
                                         aspecto);
}

void pntabla_append_dato_vobool_con_accion_al_marcar(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                     VOBOOL *valor, Callback **accion_al_marcar, ULONG aspecto)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_VOBOOL);
    // Stored directly in the data before the check, so that the callback is disposed of with them
    // if the table or valor is missing.
    dato->entidad_vobool.accion_al_marcar = i_toma_callback(accion_al_marcar);
    if (!CON_REQUERIDO(pntabla, &dato, valor))
        return;
    // The action is read from the data and passed back in, because the helper rewrites the whole
    // group; passing nullptr would lose the callback just taken over. The check above guarantees
    // that valor can be read here.
    crea_entidad_vobool(&dato->entidad_vobool, valor, nullptr, nullptr, *valor, nullptr, aspecto,
                        dato->entidad_vobool.accion_al_marcar);
    // Editable without asking the caller, since an action on marking only makes sense in a check
    // that can be marked.
    dato->editable = CIERTO;
    i_append_celda_tabla(pntabla, i_una_celda(fila, columna), &dato);
}

void pntabla_append_dato_callback_vobool(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                         Callback **callback_get_valor_vobool_pp, Callback **callback_set_valor_pp,
                                         ULONG aspecto)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_VOBOOL);
    Callback *callback_get_valor_vobool = i_toma_callback(callback_get_valor_vobool_pp);
    Callback *callback_set_valor = i_toma_callback(callback_set_valor_pp);
    // Both go into the data before the check, so a refusal caused by a missing getter does not
    // leave the setter without an owner.
    dato->entidad_vobool.callback_get_valor_vobool = callback_get_valor_vobool;
    dato->entidad_vobool.callback_set_valor = callback_set_valor;
    if (!CON_REQUERIDO(pntabla, &dato, callback_get_valor_vobool))
        return;
    // The getter runs once now to give the cell its first state, before the table holds the cell.
    // There is no host variable behind it, hence the nullptr passed as valor below.
    VOBOOL valor_actual = callback_nousar_lanza_vobool(callback_get_valor_vobool);
    // Rewrites the group with the same two callbacks plus the initial state. The locals are kept
    // for this purpose.
    crea_entidad_vobool(&dato->entidad_vobool, nullptr, callback_get_valor_vobool, callback_set_valor, valor_actual,
                        nullptr, aspecto, nullptr);
    // Without a way to write it back the check only shows.
    dato->editable = callback_set_valor != nullptr ? CIERTO : FALSO;
    i_append_celda_tabla(pntabla, i_una_celda(fila, columna), &dato);
}

// ---- Compliance states ----

void pntabla_append_dato_cumple_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                            ULONG fila_fin, ULONG colu_fin, ULONG estado, const WCHAR *tooltip)
{
    // Fixed state: the value and a copy of the tooltip are stored at once, without a callback that
    // could renew them.
    i_dato_t *dato = i_crea_dato_por_defecto(i_CUMPLE);
    dato->estado = estado;
    dato->texto_tooltip = widestr_copia_opcional(tooltip);
    i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
}

void pntabla_append_dato_cumple_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG estado,
                                  const WCHAR *tooltip)
{
    pntabla_append_dato_cumple_en_bloque_u(pntabla, fila, columna, fila, columna, estado, tooltip);
}

void pntabla_append_dato_callback_cumple_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                   ULONG fila_fin, ULONG colu_fin, Callback **callback_cumple_pp)
{
    i_dato_t *dato = i_crea_dato_por_defecto(i_CUMPLE);
    Callback *callback_cumple = i_toma_callback(callback_cumple_pp);
    // The data hold the callback before the check, which either disposes of both or lets the cell
    // go on.
    dato->callback_cumple = callback_cumple;
    if (!CON_REQUERIDO(pntabla, &dato, callback_cumple))
        return;
    // First evaluation, done before the append so that the cell arrives with its state and tooltip
    // already set. The callback is known to be present, so the state passed in is replaced by its
    // answer.
    dato->estado = i_asigna_texto_tooltip(dato->estado, callback_cumple, &dato->texto_tooltip);
    i_append_celda_tabla(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, &dato);
}

void pntabla_append_dato_callback_cumple(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                         Callback **callback_cumple)
{
    pntabla_append_dato_callback_cumple_en_bloque(pntabla, fila, columna, fila, columna, callback_cumple);
}

// ---- Combo boxes ----

void pntabla_append_dato_cajasel_ushort_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                  ULONG fila_fin, ULONG colu_fin, uint16_t *valor,
                                                  struct CajaSel_t *cajasel, VOBOOL editable)
{
    // Only the bound value and the box are named; the constructor stays at ninguno, so no builder
    // is demanded. The caller gives up the box even if there is no table. The three forms that
    // follow differ only in the type of the bound value.
    append_dato_cajasel(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, {.dato_ushort = valor, .cajasel = cajasel},
                        editable);
}

void pntabla_append_dato_cajasel_ulong_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                 ULONG fila_fin, ULONG colu_fin, ULONG *valor,
                                                 struct CajaSel_t *cajasel, VOBOOL editable)
{
    append_dato_cajasel(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, {.dato_ulong = valor, .cajasel = cajasel},
                        editable);
}

// The bound value is the address of the host's string pointer, so a choice can replace the whole
// string and not just its characters.
void pntabla_append_dato_cajasel_cadena_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                  ULONG fila_fin, ULONG colu_fin, WCHAR **valor,
                                                  struct CajaSel_t *cajasel, VOBOOL editable)
{
    append_dato_cajasel(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, {.dato_cadena = valor, .cajasel = cajasel},
                        editable);
}

void pntabla_append_dato_cajasel_bool_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                ULONG fila_fin, ULONG colu_fin, VOBOOL *valor,
                                                struct CajaSel_t *cajasel, VOBOOL editable)
{
    append_dato_cajasel(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, {.dato_vobool = valor, .cajasel = cajasel},
                        editable);
}

void pntabla_append_dato_cajasel_ushort_callback_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                           ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                           uint16_t *valor, Callback **callback_crea_cajasel,
                                                           VOBOOL editable)
{
    // The builder goes with a bound value, so con_dato sends it to callback_crea_cajasel. No box
    // is given: cajasel stays as nullptr.
    append_dato_cajasel(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                        {.dato_ushort = valor, .constructor = Constructor::con_dato, .callback = callback_crea_cajasel}, editable);
}

void pntabla_append_dato_cajasel_callback_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                    ULONG fila_fin, ULONG colu_fin,
                                                    Callback **callback_crea_cajasel_sin_dato, VOBOOL editable)
{
    // None of the four bound values is set. With sin_dato the callback is stored inside entidad,
    // in the field meant for builders that have no value to work with.
    append_dato_cajasel(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin},
                        {.constructor = Constructor::sin_dato, .callback = callback_crea_cajasel_sin_dato}, editable);
}

// ---- Host components ----

void pntabla_append_dato_comp_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                        ULONG colu_fin, struct Componente_t *comp, VOBOOL editable)
{
    append_dato_comp(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, comp, editable);
}

void pntabla_append_dato_comp(struct pntabla_t *pntabla, ULONG fila, ULONG columna, struct Componente_t *comp,
                              VOBOOL editable)
{
    append_dato_comp(pntabla, i_una_celda(fila, columna), comp, editable);
}

void pntabla_append_dato_panel_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                         ULONG colu_fin, struct Panel_t *panel, VOBOOL editable)
{
    // The cell works with the panel's component, so the conversion is done here, and only when
    // there is a panel; a null panel becomes a null component without calling panel_getComp.
    append_dato_comp(pntabla, {fila_ini, colu_ini, fila_fin, colu_fin}, panel != nullptr ? panel_getComp(panel) : nullptr,
                     editable);
}

void pntabla_append_dato_panel(struct pntabla_t *pntabla, ULONG fila, ULONG columna, struct Panel_t *panel,
                               VOBOOL editable)
{
    pntabla_append_dato_panel_en_bloque(pntabla, fila, columna, fila, columna, panel, editable);
}

void pntabla_append_dato_color_rgb(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG color_rgb)
{
    // The colour is shown through an ordinary panel cell that cannot be edited. The panel is
    // created before the table is looked at, and from here on it follows the same path as a panel
    // supplied by the host.
    pntabla_append_dato_panel(pntabla, fila, columna, i_panel_color_rgb(color_rgb), FALSO);
}

}  // extern "C"
