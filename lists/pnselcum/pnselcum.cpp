// Element selection by code-check compliance: the element record and its appenders, the list
// over the host's array with its icon, reference, value and check-text columns, the legend, the
// "Info" button, the double click that chooses, and the closing check.
//
// pnselcum_nousar_panel_seleccion_elemento[_sin_columna_valor]
//  | i_asigna_funciones_comprobacion()   the four functions into every element
//  | i_crea_lista_elementos_cumple()     the list, its columns, double click, check, accept
//  | i_crea_descripcion_iconos()         the legend of the states that occur
//  | "Info" and its caption              only with a listing function and a compatible row
//  | "Elementos_Cumplan"                 owns the array and its elements
#define VO_ORIGEN "pnselcum (ORVANES2.DLL)"

#include <orvanes2/pnselcum.h>

#include <orv2_imagenes/pnselcum.h>
#include <orv2_mensajes/msgcomp.h>
#include <orv2_mensajes/pnselcum.h>

#include <plataforma/asercion.h>
#include <plataforma/basicos.h>
#include <plataforma/cadenas.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/memoria.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <cfloat>
#include <cstddef>
#include <cstring>

#pragma pack(push, 2)
// A row of the list: the toolkit reads `ref` at 4 and `valor` at 12 by offset.
struct pnselcum_elemento_t {
    // The key by which the choice is kept and looked up. It must be unique in the array:
    // i_busca_id stops at the first match, so a second element with the same id could not be
    // reached through it.
    ULONG id;
    // A pointer of 8 bytes at offset 4, so it is not naturally aligned; i_ref reads it.
    WCHAR *ref;                 // owned
    // Also off its natural alignment, at offset 12, and read through i_valor. Incompatible
    // elements carry 0.0.
    double valor;
    // Either i_ESTADO_INCOMPATIBLE or i_ESTADO_COMPATIBLE; the switches over it report any other
    // value as an error.
    ULONG tipo_estado_elemento;
    // Given to incompatible elements, as the text that the list and the Info notice show.
    // Compatible ones have null here and produce their text with func_texto_comprobacion.
    WCHAR *descripcion;         // owned, or null
    // Data of the host's check, opaque to this code, which just passes it to the four functions
    // below. Incompatible elements have null.
    void *comprobacion;         // owned through func_destruye_comprobacion, or null
    // The four functions are not set when an element is appended.
    // i_panel_seleccion_elemento_cumple gives the whole array the same four, and code that calls
    // them has to run after that.
    pnselcum_FPtr_cumple_comprobacion func_cumple_comprobacion;
    pnselcum_FPtr_texto_comprobacion func_texto_comprobacion;
    pnselcum_FPtr_append_listado_comprobacion func_append_listado_comprobacion;
    pnselcum_FPtr_destruye_comprobacion func_destruye_comprobacion;
    // Names the kind of data in `comprobacion`; it is compared with the type announced when the
    // panel is made.
    char *tipo_comprobacion;    // owned, or null
};
#pragma pack(pop)
// Two ULONG of 4 bytes, a pointer and a double make 24 bytes, and the seven pointers after them 56
// more: 80. Natural alignment would pad after `id` and move the fields the list reads by offset.
static_assert(sizeof(pnselcum_elemento_t) == 80);
static_assert(offsetof(pnselcum_elemento_t, id) == 0);
static_assert(offsetof(pnselcum_elemento_t, ref) == 4);
static_assert(offsetof(pnselcum_elemento_t, valor) == 12);
static_assert(offsetof(pnselcum_elemento_t, tipo_estado_elemento) == 20);
static_assert(offsetof(pnselcum_elemento_t, descripcion) == 24);
static_assert(offsetof(pnselcum_elemento_t, comprobacion) == 32);
static_assert(offsetof(pnselcum_elemento_t, func_cumple_comprobacion) == 40);
static_assert(offsetof(pnselcum_elemento_t, func_texto_comprobacion) == 48);
static_assert(offsetof(pnselcum_elemento_t, func_append_listado_comprobacion) == 56);
static_assert(offsetof(pnselcum_elemento_t, func_destruye_comprobacion) == 64);
static_assert(offsetof(pnselcum_elemento_t, tipo_comprobacion) == 72);

namespace pnselcum {
namespace {

// These values are stored in the elements and are not the icon numbers: a compatible element has
// two icons, depending on its check.
constexpr ULONG i_ESTADO_INCOMPATIBLE = 0;
constexpr ULONG i_ESTADO_COMPATIBLE = 1;
// The array and row calls take the element type by name, so they share this one string.
constexpr const char *k_tipo_fila = "pnselcum_elemento_t";
constexpr ULONG k_color_elegido = 141;

// The misaligned fields, read and written by copying.
const WCHAR *i_ref(const pnselcum_elemento_t *e)
{
    // Dereferencing the field through an ordinary pointer would assume an alignment that offset 4
    // does not give; copying the bytes does not.
    WCHAR *ref;
    std::memcpy(&ref, reinterpret_cast<const char *>(e) + offsetof(pnselcum_elemento_t, ref), sizeof ref);
    return ref;
}

double i_valor(const pnselcum_elemento_t *e)
{
    double valor;
    std::memcpy(&valor, reinterpret_cast<const char *>(e) + offsetof(pnselcum_elemento_t, valor), sizeof valor);
    return valor;
}

// Two different notions live here: the chosen element, changed by double click and delivered on
// accept, and the selected line, which follows the list's cursor and decides what the Info button
// shows.
struct i_datos_panel_t {
    // Filled by lista_nousar_crea through its address, so it is null until the list exists.
    Lista_t *lista = nullptr;
    // Kept as an id and not as a position, because the list can be sorted.
    ULONG id_elegido = 0;
    ULONG ind_seleccionado = VO_ULONG_NINGUNO;  // kept current by the list
};

ULONG i_num(const ArrPuntero *elementos)
{
    return nousar_arr_num_elems_puntero(elementos, k_tipo_fila);
}

pnselcum_elemento_t *i_elemento(const ArrPuntero *elementos, ULONG i)
{
    return static_cast<pnselcum_elemento_t *>(nousar_arr_get_puntero(elementos, k_tipo_fila, i));
}

// A linear search that answers the position in the array, or VO_ULONG_NINGUNO when the id is not
// there. Null entries are skipped.
ULONG i_busca_id(const ArrPuntero *elementos, ULONG id)
{
    for (ULONG i = 0; i < i_num(elementos); ++i) {
        const pnselcum_elemento_t *e = i_elemento(elementos, i);
        if (e != nullptr && e->id == id)
            return i;
    }
    return VO_ULONG_NINGUNO;
}

// Frees the owned texts, then the check data through the host's function, and the element's own
// block last, since the earlier steps still read from it. The caller's pointer ends as null.
void i_destruye_elemento_cumple(pnselcum_elemento_t **elemento)
{
    if (elemento == nullptr || *elemento == nullptr) {
        error_interno(elemento == nullptr ? "(elemento) != NULL" : "(*elemento) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    pnselcum_elemento_t *e = *elemento;
    // The pointer is copied to a local because the destroy call wants its address, and the field's
    // own address is misaligned.
    WCHAR *ref = const_cast<WCHAR *>(i_ref(e));
    widestr_destruye(&ref);
    WCHAR *descripcion = e->descripcion;
    widestr_destruye(&descripcion);
    if (e->comprobacion != nullptr) {
        pnselcum_FPtr_destruye_comprobacion destruye = e->func_destruye_comprobacion;
        if (destruye == nullptr) {
            // Without its function the data cannot be freed: reported, left alone.
            error_interno("((*elemento)->func_destruye_comprobacion) != NULL", VO_ORIGEN, __LINE__, 0);
        } else {
            void *comprobacion = e->comprobacion;
            destruye(&comprobacion);
        }
    }
    char *tipo = e->tipo_comprobacion;
    vemostr_destruye(&tipo);
    void *bloque = e;
    // The release takes the size of the block, which has to be the one used when it was allocated
    // in i_append_elemento_cumple.
    vemospy_nousar_free_pp(&bloque, sizeof(pnselcum_elemento_t));
    *elemento = nullptr;
}

void i_append_elemento_cumple(ArrPuntero *elementos, ULONG id, const WCHAR *ref, double valor, ULONG estado,
                              const WCHAR *descripcion, void **comprobacion, const char *tipo_comprobacion)
{
    // Returns before touching `comprobacion`, so without an array the data stays with the caller.
    if (elementos == nullptr) {
        error_interno("(elementos) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    // A blank reference or a repeated id is reported, but the element is still appended.
    if (widestr_es_cadena_en_blanco(ref) != FALSO)
        error_interno("widestr_es_cadena_en_blanco(ref) == FALSO", VO_ORIGEN, __LINE__, 0);
    if (i_busca_id(elementos, id) != VO_ULONG_NINGUNO)
        error_interno("arr_ExisteUnicaEstructuraST(elementos, pnselcum_elemento_t, &id, unsigned long, "
                      "i_id_igual_elemento, NULL) == FALSO",
                      VO_ORIGEN, __LINE__, 0);
    auto *e = static_cast<pnselcum_elemento_t *>(vemospy_nousar_malloc(sizeof(pnselcum_elemento_t), VO_ORIGEN, __LINE__));
    if (e == nullptr)
        return;
    e->id = id;
    // A null reference is stored as an empty copy, so the columns and captions that read it always
    // have a text.
    WCHAR *copia_ref = widestr_copia(ref != nullptr ? ref : u"");
    std::memcpy(reinterpret_cast<char *>(e) + offsetof(pnselcum_elemento_t, ref), &copia_ref, sizeof copia_ref);
    std::memcpy(reinterpret_cast<char *>(e) + offsetof(pnselcum_elemento_t, valor), &valor, sizeof valor);
    e->tipo_estado_elemento = estado;
    e->descripcion = descripcion != nullptr ? widestr_copia(descripcion) : nullptr;
    // The data comes by the address of the host's pointer because the element becomes its owner;
    // from here on i_destruye_elemento_cumple releases it.
    e->comprobacion = comprobacion != nullptr ? vemospy_nousar_asigna_doble_puntero(comprobacion) : nullptr;
    e->tipo_comprobacion = tipo_comprobacion != nullptr ? cad_copia_cadena(tipo_comprobacion) : nullptr;
    nousar_arr_append_puntero(elementos, k_tipo_fila, e);
}

// Whether a compatible element meets every check; without its function it does not.
bool i_elemento_cumple(const pnselcum_elemento_t *e)
{
    // Callers check first that the element is compatible. A missing function is reported and
    // counts as not complying, so the element gets icon 1 and a question when accepted, not a
    // silent pass.
    if (e->func_cumple_comprobacion == nullptr) {
        error_interno("(elemento->func_cumple_comprobacion) != NULL", VO_ORIGEN, __LINE__, 0);
        return false;
    }
    return e->func_cumple_comprobacion(e->comprobacion) == CIERTO;
}

// A new text: the description of an incompatible element, the check text of a compatible one.
WCHAR *i_texto_celda_elemento(const pnselcum_elemento_t *e)
{
    // The caller frees the result in every case. A missing function, a null text from the host and
    // an unknown state all leave the switch and end in a new empty string, so the answer does not
    // depend on null handling by the caller.
    switch (e->tipo_estado_elemento) {
    case i_ESTADO_INCOMPATIBLE:
        return widestr_copia(e->descripcion != nullptr ? e->descripcion : u"");
    case i_ESTADO_COMPATIBLE:
        if (e->func_texto_comprobacion == nullptr) {
            error_interno("(elemento->func_texto_comprobacion) != NULL", VO_ORIGEN, __LINE__, 0);
            break;
        }
        if (WCHAR *texto = e->func_texto_comprobacion(e->comprobacion))
            return texto;
        break;
    default:
        VO_DEFAULT_ERROR();
        break;
    }
    return widestr_copia(u"");
}

// The numbers are positions in the order in which i_crea_lista_elementos_cumple adds the icons: 0
// is imgselcum_1 for incompatible, 1 is imgselcum_2 for failing some check, 2 is imgselcum_3 for
// meeting them. Adding them in another order would show the wrong image.
ULONG i_icono_elemento(const vemospy_bloque_t *bloque)
{
    auto *e = static_cast<const pnselcum_elemento_t *>(vemospy_lee_puntero(bloque, 0));
    if (e == nullptr)
        return VO_ULONG_NINGUNO;
    switch (e->tipo_estado_elemento) {
    case i_ESTADO_INCOMPATIBLE:
        return 0;
    case i_ESTADO_COMPATIBLE:
        return i_elemento_cumple(e) ? 2 : 1;
    default:
        VO_DEFAULT_ERROR();
        return VO_ULONG_NINGUNO;
    }
}

// Block: the row (8), the panel data (8). The chosen row stands out, wherever sorting puts it.
ULONG i_color_fondo_elemento(const vemospy_bloque_t *bloque)
{
    auto *e = static_cast<const pnselcum_elemento_t *>(vemospy_lee_puntero(bloque, 0));
    auto *datos = static_cast<const i_datos_panel_t *>(vemospy_lee_puntero(bloque, 8));
    VO_ASSERT_NO_NULL(e);
    VO_ASSERT_NO_NULL(datos);
    // The comparison is by id, so the highlight stays on the chosen element when lines move. Other
    // rows answer VO_ULONG_NINGUNO in place of a colour.
    return e != nullptr && datos != nullptr && e->id == datos->id_elegido ? k_color_elegido : VO_ULONG_NINGUNO;
}

void i_celda_texto_comprobacion(CeldaListaCalculada_t *celda, const pnselcum_elemento_t *e)
{
    if (e == nullptr)
        return;
    WCHAR *texto = i_texto_celda_elemento(e);
    lista_celdaSetCadenaU(celda, texto);
    widestr_destruye(&texto);
}

// The selected line's element, or null when nothing is selected.
const pnselcum_elemento_t *i_seleccionado(Lista_t *lista)
{
    // The row is fetched through the list and not from the array, because after sorting a line
    // number need not be a position in the array. The range check covers a line beyond the present
    // rows.
    ULONG linea = lista_getIndiceSeleccionado(lista);
    if (linea == VO_ULONG_NINGUNO || linea >= lista_getNumFilas(lista))
        return nullptr;
    return static_cast<const pnselcum_elemento_t *>(lista_filaObtener2(lista, linea, k_tipo_fila));
}

// Block: the Info button (8).
void i_actualiza_texto_boton_info(EventoSeleccion_t *evento, const vemospy_bloque_t *bloque)
{
    // The button is created with an empty caption, and this receiver writes it on a selection
    // event. For a selected reference "A1" the caption is the message followed by ": A1". With
    // nothing selected the previous caption stays.
    auto *boton = static_cast<Componente_t *>(vemospy_lee_puntero(bloque, 0));
    const pnselcum_elemento_t *e = i_seleccionado(lista_getLista(evtitsel_getComponente(evento)));
    if (e == nullptr)
        return;
    WCHAR *texto = copiaforu_formatea(u"%s: %s", nousar_msglocal_original_u(msgselcum_informacion_comprobacion), i_ref(e));
    comp_setTexto_u(boton, texto);
    widestr_destruye(&texto);
}

// Block: the list (8).
void i_muestra_info_comprobacion(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    auto *lista = static_cast<Lista_t *>(vemospy_lee_puntero(bloque, 0));
    // It shows the selected line, which may differ from the chosen one: a single click is enough
    // to read about an element without choosing it.
    const pnselcum_elemento_t *e = i_seleccionado(lista);
    if (e == nullptr)
        return;
    Dialogo_t *dialogo = lista_getDialogo(lista);
    switch (e->tipo_estado_elemento) {
    case i_ESTADO_INCOMPATIBLE:
        // An incompatible element has no check data to list, so its description appears in a plain
        // notice.
        dlgavis_informacion_u(dialogo, e->descripcion != nullptr ? e->descripcion : u"");
        break;
    case i_ESTADO_COMPATIBLE: {
        // The document belongs to this call, which creates it, lets the host's function write into
        // it, shows it and destroys it. The missing-function branch still shows the document,
        // empty.
        Documento_t *documento = docuobj_creaDocumento("");
        if (e->func_append_listado_comprobacion == nullptr)
            error_interno("(elemento->func_append_listado_comprobacion) != NULL", VO_ORIGEN, __LINE__, 0);
        else
            e->func_append_listado_comprobacion(e->comprobacion, documento);
        pnlvdocu_muestraDocumento(dialogo, u"", documento, 0);
        docuobj_destruye(&documento);
        break;
    }
    default:
        VO_DEFAULT_ERROR();
        break;
    }
}

// Block: the panel data (8). Only a double click changes the chosen element.
void i_doble_clic_elemento(EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    auto *datos = static_cast<i_datos_panel_t *>(vemospy_lee_puntero(bloque, 0));
    if (datos == nullptr) {
        error_interno("(datos_panel) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    const pnselcum_elemento_t *e = i_seleccionado(datos->lista);
    if (e == nullptr)
        return;
    // A single click moves the selection alone; the id stored here is what the closing check
    // judges and what accept delivers.
    datos->id_elegido = e->id;
    // The background colour is calculated from `id_elegido`, so the list is refreshed to move the
    // highlight from the old row to the new one.
    lista_actualizarLista(datos->lista);
}

// Stops at the first compatible element that meets its checks. The host's function is called again
// on each use, so the answer follows the present state of its data.
bool i_existe_elemento_que_cumple(const ArrPuntero *elementos)
{
    for (ULONG i = 0; i < i_num(elementos); ++i) {
        const pnselcum_elemento_t *e = i_elemento(elementos, i);
        switch (e->tipo_estado_elemento) {
        case i_ESTADO_INCOMPATIBLE:
            break;
        case i_ESTADO_COMPATIBLE:
            if (i_elemento_cumple(e))
                return true;
            break;
        default:
            VO_DEFAULT_ERROR();
            break;
        }
    }
    return false;
}

// Block: the list (8), the array (8), the panel data (8).
VOBOOL i_se_puede_finalizar_elemento(const vemospy_bloque_t *bloque)
{
    // Decides whether the dialog may close. If some element complies, an incompatible choice is
    // refused with a message, a compatible one that fails a check needs the user's confirmation,
    // and a complying one passes. An unknown state or an id that is no longer found is reported
    // and does not hold the dialog open.
    auto *lista = static_cast<Lista_t *>(vemospy_lee_puntero(bloque, 0));
    auto *elementos = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 8));
    auto *datos = static_cast<const i_datos_panel_t *>(vemospy_lee_puntero(bloque, 16));
    // When nothing meets every check, any choice is accepted without a word.
    if (!i_existe_elemento_que_cumple(elementos))
        return CIERTO;
    // The element is found by the chosen id, not by the selected line, so moving the cursor
    // without a double click does not change what is judged.
    const pnselcum_elemento_t *e = i_elemento(elementos, i_busca_id(elementos, datos->id_elegido));
    if (e == nullptr) {
        error_interno("(elemento) != NULL", VO_ORIGEN, __LINE__, 0);
        return CIERTO;
    }
    Dialogo_t *dialogo = lista_getDialogo(lista);
    switch (e->tipo_estado_elemento) {
    case i_ESTADO_INCOMPATIBLE:
        dlgavis_fallo_u(dialogo, nousar_msglocal_original_u(msgselcum_no_es_compatible));
        return FALSO;
    case i_ESTADO_COMPATIBLE:
        if (i_elemento_cumple(e))
            return CIERTO;
        // Just an explicit yes lets the dialog close; any other answer keeps it open so the user
        // can choose again.
        return dlgavis_preguntar_u(dialogo, nousar_msglocal_original_u(msgselcum_no_cumple_desea_continuar)) == CIERTO
                   ? CIERTO
                   : FALSO;
    default:
        VO_DEFAULT_ERROR();
        return CIERTO;
    }
}

// Block: the array (8), the panel data (8), the host's variable (8).
void i_acepta_datos_elemento(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    // The three offsets follow the packing order in i_crea_lista_elementos_cumple: array, panel
    // data, host's variable.
    auto *elementos = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 0));
    auto *datos = static_cast<const i_datos_panel_t *>(vemospy_lee_puntero(bloque, 8));
    auto *id_seleccionado = static_cast<ULONG *>(vemospy_lee_puntero(bloque, 16));
    if (datos == nullptr) {
        error_interno("(datos_panel) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    // Looks the id up again before delivering it, so the host's variable is written with an id
    // that belongs to the array, or not at all.
    const pnselcum_elemento_t *e = i_elemento(elementos, i_busca_id(elementos, datos->id_elegido));
    if (e == nullptr) {
        error_interno("(elemento_seleccionado) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    // The host may pass no variable; the panel then works but delivers nothing.
    if (id_seleccionado != nullptr)
        *id_seleccionado = e->id;
}

void i_libera_datos_panel(i_datos_panel_t **datos)
{
    delete *datos;
    *datos = nullptr;
}

Imagen_t *i_icono(imagen_FPtr_recurso recurso, const char *nombre)
{
    return imagen_nousar_carga_recurso(recurso, 0, VO_ORIGEN, nombre);
}

Callback *i_callback_color(i_datos_panel_t *datos)
{
    // The first slot is a 0 that stands for the row, present when the colour function runs; the
    // second carries the panel data with the chosen id.
    return callback_nousar_crea(i_color_fondo_elemento, vemospy_parametro(2, 8, 0, 8, datos));
}

void i_anade_columna(Lista_t *lista, ColumnaLista_t *columna, i_datos_panel_t *datos)
{
    // A new callback per column, since it is handed over by address. The name, value and check
    // text columns come through here and so highlight together.
    Callback *color = i_callback_color(datos);
    lista_nousar_columnaColorFondo(columna, 1, 0xFFFFFFFF, 0, &color, 0);
    lista_columnaSetAyuda_u(columna, nousar_original_u(msgcomp_doble_clic_cambiar_seleccion));
    lista_columnaAnade(lista, columna);
}

// The settings of the value column. When `con_columna_valor` is not CIERTO the other three are not
// read.
struct i_valores_t {
    VOBOOL con_columna_valor;
    const WCHAR *titulo_valor;
    double precision;
    ULONG unidad;
};

Lista_t *i_crea_lista_elementos_cumple(ArrPuntero *elementos, const i_valores_t &v, ULONG *id_seleccionado,
                                       Panel_t **panel_lista)
{
    // Position of the element that starts both chosen and selected. It stays 0 when the host
    // passes no variable, which is not an error, unlike an id that is not in the array.
    ULONG indice = 0;
    if (id_seleccionado != nullptr) {
        indice = i_busca_id(elementos, *id_seleccionado);
        if (indice == VO_ULONG_NINGUNO) {
            // Chosen and selected: the first element.
            error_interno("(elemento) != NULL", VO_ORIGEN, __LINE__, 0);
            indice = 0;
        }
    }
    auto *datos = new i_datos_panel_t;
    // Needs at least one element in the array; i_panel_seleccion_elemento_cumple returns before
    // this call when there are none.
    datos->id_elegido = i_elemento(elementos, indice)->id;
    datos->ind_seleccionado = indice;
    // The list borrows two addresses inside `datos`: it keeps ind_seleccionado up to date and
    // writes its own handle into `lista`, which is why the next line can read it. `datos`
    // therefore has to outlive the list's use of it.
    Componente_t *comp_lista = lista_nousar_crea("Elementos_Cumplan", elementos, 0, 0, k_tipo_fila, 355, 221, 0, 0,
                                                 i_destruye_elemento_cumple, 0, 1, &datos->ind_seleccionado,
                                                 &datos->lista, 1);
    Lista_t *lista = datos->lista;
    // The order of these three calls fixes the icon numbers that i_icono_elemento answers.
    lista_anadeIcono(lista, i_icono(imgselcum_1, "1"));
    lista_anadeIcono(lista, i_icono(imgselcum_2, "2"));
    lista_anadeIcono(lista, i_icono(imgselcum_3, "3"));
    Callback *icono = callback_nousar_crea(i_icono_elemento, vemospy_parametro(1, 8, 0));
    lista_nousar_columnaIcono(lista, 1, k_tipo_fila, 0xFFFFFFFF, 0, &icono, 0);

    // The column reads the reference straight from the row at this offset, without calling any
    // function here, which is what ties the list to the packed layout.
    i_anade_columna(lista,
                    lista_nousar_columnaCreaU(nousar_original_u(msgcomp_nombre), "struct pnselcum_elemento_t",
                                              offsetof(pnselcum_elemento_t, ref), 0, 14, 0, 1),
                    datos);
    if (v.con_columna_valor == CIERTO) {
        // Incompatible elements take part in the range with their 0.0.
        double minimo = DBL_MAX, maximo = -DBL_MAX;
        // The extremes start inverted so that the first value replaces both. The column then gets
        // a margin of 1 on either side: values 0.0, 12.5 and 30.0 give a range from -1.0 to 31.0.
        // Even when the values are equal the range is not empty.
        for (ULONG i = 0; i < i_num(elementos); ++i) {
            double valor = i_valor(i_elemento(elementos, i));
            maximo = valor > maximo ? valor : maximo;
            minimo = valor < minimo ? valor : minimo;
        }
        const WCHAR *titulo = v.titulo_valor != nullptr ? v.titulo_valor : u"";
        // Unit 145 leaves the title alone; any other unit is added in parentheses after it. Both
        // branches make a new string, released once the column is created.
        WCHAR *titulo_columna = v.unidad != 145 ? copiaforu_formatea(u"%s (%s)", titulo, cnv_strextunids(v.unidad))
                                                : widestr_copia(titulo);
        i_anade_columna(lista,
                        lista_nousar_columnaCreaNum_u(titulo_columna, "struct pnselcum_elemento_t",
                                                      offsetof(pnselcum_elemento_t, valor), 0, 11, 0, minimo - 1.0,
                                                      maximo + 1.0, v.precision, v.unidad, nullptr, 1, 0),
                        datos);
        widestr_destruye(&titulo_columna);
    }
    // This column has no field to read: its text is worked out per row by
    // i_celda_texto_comprobacion, which may call the host's function.
    ColumnaLista_t *texto = lista_nousar_columnaCreaCalculada2U(
        nousar_msglocal_original_u(msgselcum_texto_comprobacion), "const struct pnselcum_elemento_t", 14,
        i_celda_texto_comprobacion, 0, 0, 0);
    i_anade_columna(lista, texto, datos);
    lista_columnaOrganiza(lista, texto);
    // With sorting on, lines and array positions can part ways, so the choice is followed by id in
    // the rest of the code.
    lista_setOrdenable(lista, CIERTO);
    lista_anadeReceptorDobleClick(lista, rcpitsel_creaConDato(0, i_doble_clic_elemento, vemospy_parametro(1, 8, datos)));

    *panel_lista = pnpanel_encapsula_pegado(comp_lista);
    // The closing check hangs on the panel that wraps the list, while the accept receiver below
    // hangs on the list itself. The check can refuse; the receiver just delivers the id.
    comp_setFuncionSePuedeFinalizar(panel_getComp(*panel_lista), i_se_puede_finalizar_elemento,
                                    vemospy_parametro(3, 8, lista, 8, elementos, 8, datos));
    comp_anadeReceptorComp(comp_lista, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_acepta_datos_elemento,
                                                           vemospy_parametro(3, 8, elementos, 8, datos, 8,
                                                                             id_seleccionado)));
    // The colour callbacks, the double click, the closing check and the accept receiver borrow
    // `datos`, so it is released with the list's component and not earlier.
    comp_destruyeDato(comp_lista, "struct i_datos_panel_t *", datos, i_libera_datos_panel);
    return lista;
}

// One line of the legend, with the icon loaded from the same resource the list uses so that both
// match.
Panel_t *i_panel_icono_texto(imagen_FPtr_recurso recurso, const char *nombre, const WCHAR *texto)
{
    Panel_t *linea = panel_creaConDisposicion("Icono", dispcaja_creaCajaHorizontal());
    panel_anade(linea, areaimg_crea("Icono", i_icono(recurso, nombre)));
    panel_anade(linea, sttext_crea_u(texto, 0));
    panel_alinear(linea, 0);
    return linea;
}

Panel_t *i_crea_descripcion_iconos(const ArrPuntero *elementos)
{
    // A first pass notes which of the three situations occur, calling the host's check for the
    // compatible elements, and a line is then added for each one found. An array with nothing but
    // incompatible elements gets a legend of one line. The functions must already be assigned.
    bool incompatible = false, no_cumple = false, cumple = false;
    for (ULONG i = 0; i < i_num(elementos); ++i) {
        const pnselcum_elemento_t *e = i_elemento(elementos, i);
        switch (e->tipo_estado_elemento) {
        case i_ESTADO_INCOMPATIBLE:
            incompatible = true;
            break;
        case i_ESTADO_COMPATIBLE:
            (i_elemento_cumple(e) ? cumple : no_cumple) = true;
            break;
        default:
            VO_DEFAULT_ERROR();
            break;
        }
    }
    Panel_t *leyenda = panel_creaConDisposicion("Descripcion_Iconos", dispcaja_creaCajaVertical());
    if (incompatible)
        panel_anadePanel(leyenda, i_panel_icono_texto(imgselcum_1, "1",
                                                      nousar_msglocal_original_u(msgselcum_elemento_incompatible)));
    if (no_cumple)
        panel_anadePanel(leyenda,
                         i_panel_icono_texto(imgselcum_2, "2", nousar_msglocal_original_u(msgselcum_no_cumple_alguna)));
    if (cumple)
        panel_anadePanel(leyenda,
                         i_panel_icono_texto(imgselcum_3, "3", nousar_msglocal_original_u(msgselcum_cumple_todas)));
    panel_setTituloMarco_u(leyenda, nousar_msglocal_original_u(msgselcum_significado_iconos), 3);
    panel_alinear(leyenda, 0);
    return leyenda;
}

// Decides whether an Info button is worthwhile: listings exist for compatible elements, so one
// such row is enough and the search ends there.
bool i_existe_fila_compatible(Lista_t *lista)
{
    for (ULONG i = 0; i < lista_getNumFilas(lista); ++i) {
        auto *e = static_cast<const pnselcum_elemento_t *>(lista_filaObtener2(lista, i, k_tipo_fila));
        switch (e->tipo_estado_elemento) {
        case i_ESTADO_INCOMPATIBLE:
            break;
        case i_ESTADO_COMPATIBLE:
            return true;
        default:
            VO_DEFAULT_ERROR();
            break;
        }
    }
    return false;
}

void i_destruye_elemento_array(pnselcum_elemento_t **elemento)
{
    i_destruye_elemento_cumple(elemento);
}

// The entry points fill this by position, so the order of the fields has to match their argument
// lists.
struct i_funciones_t {
    pnselcum_FPtr_cumple_comprobacion cumple;
    pnselcum_FPtr_texto_comprobacion texto;
    pnselcum_FPtr_append_listado_comprobacion listado;
    pnselcum_FPtr_destruye_comprobacion destruye;
};

// Builds the whole panel in a fixed order: functions into the elements, then the list, the legend,
// the optional button and the frame that owns the array. The result is null, after a report, when
// the array is missing or empty.
Panel_t *i_panel_seleccion_elemento_cumple(ArrPuntero **direccion, const i_valores_t &v, const i_funciones_t &f,
                                           const char *tipo_comprobacion, ULONG *id_seleccionado)
{
    ArrPuntero *elementos = direccion != nullptr ? *direccion : nullptr;
    if (elementos == nullptr) {
        error_interno("(elementos) != NULL", VO_ORIGEN, __LINE__, 0);
        return nullptr;
    }
    // An empty array stops here because the list builder reads the chosen element without checking
    // that there is one.
    if (i_num(elementos) == 0) {
        // Taken over, and nothing to choose from.
        error_interno("num_elems > 0", VO_ORIGEN, __LINE__, 0);
        nousar_arr_destruye_puntero(&elementos, k_tipo_fila, i_destruye_elemento_array);
        return nullptr;
    }
    // Runs before the list and the legend, since both reach the elements' functions, and so does
    // their destruction.
    for (ULONG i = 0; i < i_num(elementos); ++i) {
        pnselcum_elemento_t *e = i_elemento(elementos, i);
        if (e == nullptr) {
            error_interno("(elemento) != NULL", VO_ORIGEN, __LINE__, 0);
            continue;
        }
        // A mismatch is reported but does not stop the panel. Elements without a type, such as the
        // incompatible ones, are not compared.
        if (e->tipo_comprobacion != nullptr &&
            (tipo_comprobacion == nullptr || std::strcmp(e->tipo_comprobacion, tipo_comprobacion) != 0))
            error_interno("cad_cadenas_iguales(elemento->tipo_comprobacion, tipo_comprobacion) == CIERTO", VO_ORIGEN,
                          __LINE__, 0);
        e->func_cumple_comprobacion = f.cumple;
        e->func_texto_comprobacion = f.texto;
        e->func_append_listado_comprobacion = f.listado;
        e->func_destruye_comprobacion = f.destruye;
    }
    Panel_t *panel_lista = nullptr;
    Lista_t *lista = i_crea_lista_elementos_cumple(elementos, v, id_seleccionado, &panel_lista);
    Panel_t *abajo = i_crea_descripcion_iconos(elementos);
    // Without a listing function or a compatible row there is no button, and the legend goes at
    // the bottom by itself.
    if (f.listado != nullptr && i_existe_fila_compatible(lista)) {
        ReceptorAccion_t *receptor = rcpaccion_creaConDato(i_muestra_info_comprobacion, vemospy_parametro(1, 8, lista));
        Componente_t *boton = boton_crea("Info", "", receptor);
        // The button has to exist before this receiver, which carries it in its block to rewrite
        // the caption.
        comp_anadeReceptorSeleccion(lista_getComp(lista),
                                    rcpitsel_creaConDato(0, i_actualiza_texto_boton_info, vemospy_parametro(1, 8, boton)));
        Panel_t *con_boton = panel_creaConDisposicion("Iconos_Con_Boton", dispcaja_creaCajaVertical());
        panel_anadePanel(con_boton, abajo);
        panel_anade(con_boton, boton);
        panel_alinear(con_boton, 7);
        // From here `abajo` is the legend together with the button, so the code below places
        // either form in the same way.
        abajo = con_boton;
    }
    Panel_t *panel = panel_creaConDisposicion("Elementos_Cumplan", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, panel_getComp(panel_lista), DISPBORDE_CENTRO);
    panel_setEnBorde(panel, abajo, DISPBORDE_SUR);
    // The array and its elements are tied to the outermost panel because the list, the closing
    // check and the accept receiver go on reading them while the dialog is open.
    rcpcomun_nousar_destruyeDatoAsociadoArray(panel_getComp(panel), elementos, i_destruye_elemento_array);
    return panel;
}

}  // namespace
}  // namespace pnselcum

using namespace pnselcum;

extern "C" {

void pnselcum_append_elemento_incompatible(ArrPuntero *elementos, ULONG id, const WCHAR *ref, const WCHAR *descripcion)
{
    // An incompatible element carries no check data and no type; its 0.0 still counts in the range
    // of the value column.
    i_append_elemento_cumple(elementos, id, ref, 0.0, i_ESTADO_INCOMPATIBLE, descripcion, nullptr, nullptr);
}

void pnselcum_nousar_append_elemento_compatible(ArrPuntero *elementos, ULONG id, const WCHAR *ref, double valor,
                                                void **comprobacion, const char *tipo_comprobacion)
{
    // The description is null because the text of a compatible element comes from the host's
    // function.
    i_append_elemento_cumple(elementos, id, ref, valor, i_ESTADO_COMPATIBLE, nullptr, comprobacion, tipo_comprobacion);
}

struct Panel_t *pnselcum_nousar_panel_seleccion_elemento(
    ArrPuntero **elementos, const WCHAR *titulo_valor, double precision, ULONG unidad,
    pnselcum_FPtr_cumple_comprobacion func_cumple_comprobacion, pnselcum_FPtr_texto_comprobacion func_texto_comprobacion,
    pnselcum_FPtr_append_listado_comprobacion func_append_listado_comprobacion,
    pnselcum_FPtr_destruye_comprobacion func_destruye_comprobacion, const char *tipo_comprobacion,
    ULONG *id_seleccionado)
{
    return i_panel_seleccion_elemento_cumple(elementos, {CIERTO, titulo_valor, precision, unidad},
                                             {func_cumple_comprobacion, func_texto_comprobacion,
                                              func_append_listado_comprobacion, func_destruye_comprobacion},
                                             tipo_comprobacion, id_seleccionado);
}

struct Panel_t *pnselcum_nousar_panel_seleccion_elemento_sin_columna_valor(
    ArrPuntero **elementos, pnselcum_FPtr_cumple_comprobacion func_cumple_comprobacion,
    pnselcum_FPtr_texto_comprobacion func_texto_comprobacion,
    pnselcum_FPtr_append_listado_comprobacion func_append_listado_comprobacion,
    pnselcum_FPtr_destruye_comprobacion func_destruye_comprobacion, const char *tipo_comprobacion,
    ULONG *id_seleccionado)
{
    // With the value column off, the title, precision and unit are fillers that are not read.
    return i_panel_seleccion_elemento_cumple(elementos, {FALSO, nullptr, 0.0, 145},
                                             {func_cumple_comprobacion, func_texto_comprobacion,
                                              func_append_listado_comprobacion, func_destruye_comprobacion},
                                             tipo_comprobacion, id_seleccionado);
}

}  // extern "C"
