// The selection object, its elements, the row records the toolkit list reads by offset, and the
// operations the module's files share.
#pragma once

#include <orvanes2/pnselele.h>

#include <orv2_mensajes/msgcomp.h>
#include <orv2_mensajes/pnselele.h>

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/basicos.h>
#include <plataforma/cadenas.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/memoria.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/lista.h>

#include <cstddef>

#ifndef VO_ORIGEN
#define VO_ORIGEN ORV2_ORIGEN("pnselele")
#endif

// One element; nothing reads it by position, so natural alignment.
struct pnselele_elemento_t {
    ULONG id = 0;
    struct Imagen_t *icono = nullptr;  // owned; null for none
    WCHAR *tipo = nullptr;             // owned; null for none
    WCHAR *texto = nullptr;            // owned: the display text, also the element's reference
};

struct pnselele_t {
    WCHAR *titulo_check = nullptr;          // owned; may be null
    WCHAR *titulo_columna = nullptr;        // owned; may be null
    ArrPuntero *elementos = nullptr;        // ArrEstructura(struct pnselele_elemento_t), owned
    VOBOOL con_boton_buscar = FALSO;
    const WCHAR *dato_busqueda = nullptr;   // the host's, borrowed
    ULONG *ind_busqueda = nullptr;          // the host's, borrowed; may be null
    ArrPuntero *datos_filas = nullptr;      // ArrEstructura(struct i_datos_fila_t), owned; null until built
    VOBOOL es_seleccion_multiple = FALSO;
    struct Lista_t *lista = nullptr;        // the built panel's list, borrowed
    bool en_panel = false;                  // a panel owns it (the groups' objects keep no rows)
};

namespace pnselele {

// Each reports its text under the module's tag when the condition fails and answers whether
// it held: the caller then takes its neutral exit.
#define i_PRESENTE(puntero) error_interno_comprueba((puntero) != nullptr, "(" #puntero ") != NULL", VO_ORIGEN, __LINE__)
#define i_CUMPLE(condicion, texto) error_interno_comprueba((condicion), (texto), VO_ORIGEN, __LINE__)

// ---- Row records, read by the toolkit list at fixed offsets ----

#pragma pack(push, 2)
// One row of an element list.
struct i_datos_fila_t {
    ULONG id;                     // drawn from the panel's counter
    ULONG ind_grupo;              // 0, or the group's index in the groups panel
    ULONG id_elemento;
    struct Imagen_t *icono;       // the element's, borrowed
    uint16_t indice_icono;        // in the icon column's images; 65535 none
    const WCHAR *tipo;            // the element's, borrowed
    const WCHAR *texto;           // the element's, borrowed
    const void *dato_columnas;    // the host's datum for the extra columns, borrowed
    VOBOOL seleccionado;
};
// One row of the boolean-array panel.
struct i_datos_fila_bool_t {
    WCHAR *texto;                 // owned
    VOBOOL seleccionado;
};
#pragma pack(pop)

static_assert(sizeof(i_datos_fila_t) == 48);
static_assert(offsetof(i_datos_fila_t, id) == 0);
static_assert(offsetof(i_datos_fila_t, ind_grupo) == 4);
static_assert(offsetof(i_datos_fila_t, id_elemento) == 8);
static_assert(offsetof(i_datos_fila_t, icono) == 12);
static_assert(offsetof(i_datos_fila_t, indice_icono) == 20);
static_assert(offsetof(i_datos_fila_t, tipo) == 22);
static_assert(offsetof(i_datos_fila_t, texto) == 30);
static_assert(offsetof(i_datos_fila_t, dato_columnas) == 38);
static_assert(offsetof(i_datos_fila_t, seleccionado) == 46);
static_assert(sizeof(i_datos_fila_bool_t) == 10);
static_assert(offsetof(i_datos_fila_bool_t, texto) == 0);
static_assert(offsetof(i_datos_fila_bool_t, seleccionado) == 8);

// The type names the toolkit records.
constexpr const char *i_TIPO_FILA = "i_datos_fila_t";
constexpr const char *i_TIPO_FILA_COLUMNA = "struct i_datos_fila_t";

// ---- The object (objeto.cpp) ----

// Frees the titles, the elements, the rows when built, and the object.
void i_destruye_pnselele(pnselele_t **pnselele);
// Whether a builder may take `pnselele` over (reported when it belongs to a panel already).
bool i_libre_para_panel(const pnselele_t *pnselele, int linea);
#define i_LIBRE_PARA_PANEL(objeto) ::pnselele::i_libre_para_panel((objeto), __LINE__)
// Destroys an object a refused builder took over, unless a panel owns it.
void i_descarta(pnselele_t **pnselele);
ULONG i_num_elementos(const pnselele_t *pnselele);

// ---- Rows (filas.cpp) ----

// One row per element, in order, each with a new identifier from `*id_nuevo_elemento_datos_fila`;
// checked when `ids` (may be null) holds the element's identifier; `datos_columnas` (may be
// null) gives each row the datum at its element's index.
ArrPuntero *i_crea_datos_filas(ULONG ind_grupo, const ArrPuntero *elementos, const ArrPuntero *datos_columnas,
                               const ArrULong *ids, ULONG *id_nuevo_elemento_datos_fila);
void i_destruye_datos_fila(struct i_datos_fila_t **datos_fila);
void i_destruye_datos_fila_bool(struct i_datos_fila_bool_t **datos_fila);
ULONG i_num_filas(const ArrPuntero *filas);
i_datos_fila_t *i_fila(const ArrPuntero *filas, ULONG indice);
// The rows a list shows, in list order (which is the rows' order: element lists never sort).
ULONG i_num_filas_lista(struct Lista_t *lista);
i_datos_fila_t *i_fila_lista(struct Lista_t *lista, ULONG indice);
// `ids` becomes the element identifiers of the checked rows of group `ind_grupo`, in order.
void i_escribe_ids_seleccionados(const ArrPuntero *filas, ULONG ind_grupo, ArrULong *ids);

// ---- The list and its panel (lista.cpp) ----

struct i_opciones_lista_t {
    const WCHAR *titulo_check = nullptr;
    const WCHAR *titulo_fallback = nullptr;  // may be null
    const WCHAR *titulo_columna = nullptr;
    ArrPuntero *filas = nullptr;             // borrowed: the object's or the panel's
    bool seleccion_multiple = true;
    ULONG *ind_seleccionado = nullptr;       // single selection only
    const ArrPuntero *titulos_columnas = nullptr;  // of struct lscolgen_definicion_t; may be null
    uint16_t ancho = VO_USHORT_SIN_LIMITE;
    uint16_t alto = VO_USHORT_SIN_LIMITE;
    VOBOOL con_boton_buscar = FALSO;
    const WCHAR *dato_busqueda = nullptr;
    ULONG *ind_busqueda = nullptr;
    uint16_t permiso_edicion = 1;
    struct Lista_t **lista = nullptr;        // receives the list
};
struct Panel_t *i_crea_lista_seleccion(const i_opciones_lista_t &opciones);
// The options an element object's own list starts from: its titles, rows, search and list.
i_opciones_lista_t i_opciones_de_objeto(pnselele_t *pnselele);
// Selects line `indice` by code and redraws, so the highlight follows.
void i_selecciona_linea(struct Lista_t *lista, ULONG indice);

// ---- Check lists (seleccion.cpp) ----

struct i_reglas_t {
    bool referencias_repetidas_permitidas;
    bool puede_quedar_vacio;
};
struct Panel_t *i_panel_seleccion_elementos(pnselele_t *pnselele, const WCHAR *titulo_fallback, uint16_t ancho,
                                            uint16_t alto, i_reglas_t reglas, uint16_t permiso_edicion,
                                            ArrULong *ids_seleccionados, const ArrPuntero *datos_columnas,
                                            const ArrPuntero *titulos_columnas);
// The closing check of the check lists; warnings over the panel's dialog.
VOBOOL i_se_puede_finalizar_seleccion(struct Panel_t *panel, struct Lista_t *lista, i_reglas_t reglas);
// A new copy of the first checked text repeated within its group, or null.
WCHAR *i_hay_referencia_repetida(struct Lista_t *lista);
// Whether some line of the list is checked.
bool i_hay_seleccionado(struct Lista_t *lista);
// The refusals the panels show: a warning over `padre`, and FALSO.
VOBOOL i_avisa(struct Dialogo_t *padre, const WCHAR *texto);

// ---- The search (busqueda.cpp) ----

void i_busca_elemento(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque);

}  // namespace pnselele
