// The list's records, their constructors and destructors, the images it uses and the
// operations its files share. Every file of the module works on these.
#pragma once

#include <orvanes2/pnlista.h>

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/memoria.h>
#include <plataforma/ordenados.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <string>

#ifndef VO_ORIGEN
#define VO_ORIGEN ORV2_ORIGEN("pnlista")
#endif

struct pnlista_fila_t;

// The module's own names: the library's modules share one program, and each keeps its i_
// names in its own namespace.
namespace pnlista {

// Each reports its text under the module's tag when the condition fails and answers whether
// it held: the caller then takes its neutral exit.
#define i_PRESENTE(puntero) error_interno_comprueba((puntero) != nullptr, "(" #puntero ") != NULL", VO_ORIGEN, __LINE__)
#define i_CUMPLE(condicion, texto) error_interno_comprueba((condicion), (texto), VO_ORIGEN, __LINE__)

// Deepest tree walked; deeper levels are reported and not walked.
constexpr ULONG i_MAX_RECURSIVIDAD = 1000;
// The guard of every walk: whether the level `recursividad` may be walked.
#define i_RECURSIVIDAD_ADMITIDA(recursividad) \
    i_CUMPLE((recursividad) < ::pnlista::i_MAX_RECURSIVIDAD, "recursividad < 1000")

// ---- Records ----
// Each is its own allocation of the memory service. Nothing reads them by position: natural
// alignment.

enum i_tipo_celda_t : ULONG {
    i_CELDA_ICONO = 0,
    i_CELDA_MULTICONO = 1,
    i_CELDA_TEXTO = 2,
    i_CELDA_ICONO_TEXTO = 3,
    i_CELDA_MULTICONO_TEXTO = 4,
    i_CELDA_BOTON = 5,
    i_CELDA_CHECK = 6,
    i_CELDA_CHECK_ICONO_TEXTO = 7,
    i_CELDA_ENUM_ULONG = 8,
    i_CELDA_SIN_TIPO = 65535,  // until an appender sets it
};

// The check of kinds 6 and 7.
struct i_entidad_check_t {
    VOBOOL *dato = nullptr;           // the host's, borrowed; none for a callback check
    Callback *callback_get = nullptr; // owned; answers the value
    Callback *callback_set = nullptr; // owned; launched with the address of the new value
    ULONG tipo_icono_check = 0;
    VOBOOL valor_bloqueado = FALSO;   // shown while the cell is locked
};

// The enumerated value of kind 8.
struct i_entidad_enum_ulong_t {
    ULONG *dato_enum_ulong = nullptr;  // the host's, borrowed
    pnlista_FPtr_valores_enum_ulong func_get_valores_enum_ulong = nullptr;
    pnlista_FPtr_icono_enum_ulong func_get_icono_enum_ulong = nullptr;
    uint64_t dato_extra = 0;           // the host's word, stored and never read
    ULONG valor_bloqueado = 0;
};

}  // namespace pnlista

struct pnlista_celda_t {
    ULONG tipo_celda = pnlista::i_CELDA_SIN_TIPO;
    ULONG indentacion = 0;                 // outside the tree column
    struct Imagen_t *icono = nullptr;      // owned
    struct rbnmulticono_t *multicono = nullptr;  // owned
    WCHAR *texto = nullptr;                // owned
    VOBOOL con_valor_para_ordenacion = FALSO;
    double valor_para_ordenacion = 0.0;
    ULONG tipo_texto = 0;                  // 0-5
    ULONG tipo_color_texto = 0;            // 0: the row's
    ULONG atributo_texto = 0;              // 0-2
    VOBOOL con_texto_derecha = FALSO;
    WCHAR *texto_derecha = nullptr;        // owned
    ULONG tipo_color_texto_derecha = 0;
    WCHAR *tooltip = nullptr;              // owned
    pnlista::i_entidad_check_t entidad_check;
    pnlista::i_entidad_enum_ulong_t entidad_enum_ulong;
    VOBOOL bloqueada = FALSO;
    ULONG tipo_color_fondo = 0;            // 0: the row's
    Callback *callback_pulsado_celda_opc = nullptr;  // owned
    Callback *callback_dialogo = nullptr;  // owned only with callbacks_propios
    Callback *callback = nullptr;          // owned only with callbacks_propios
    VOBOOL callbacks_propios = CIERTO;
    Callback *callback_rellena_rbncelda = nullptr;  // owned only with rbncelda_propio
    VOBOOL rbncelda_propio = FALSO;
    VOBOOL provoca_cambios = CIERTO;
};

struct pnlista_fila_t {
    ULONG nivel = 0;
    ULONG tipo_color_texto = 0;
    ULONG tipo_color_fondo = 0;
    ArrPuntero *celdas = nullptr;          // ArrEstructura(struct pnlista_celda_t), owned; a slot per column, null when empty
    pnlista_fila_t *padre = nullptr;       // borrowed
    VOBOOL expandido = CIERTO;
    VOBOOL *expandido_pp = nullptr;        // the host's mirror of `expandido`, borrowed
    VOBOOL mostrar_icono_expansion = CIERTO;
    ArrPuntero *hijas = nullptr;           // ArrEstructura(struct pnlista_fila_t), owned; none until the first child
    void *item_fila = nullptr;             // the host's; owned only with destruye_item_fila
    char *tipo_item_fila = nullptr;        // owned
    vo_destructor_t destruye_item_fila;
    WCHAR *id_unico_para_guardar_reponer_estado = nullptr;  // owned
};

struct pnlista_cabecera_t {
    WCHAR *titulo = nullptr;   // owned
    WCHAR *tooltip = nullptr;  // owned
    ULONG alineacion = 0;      // 0 left, 1 centre, 2 right
    VOBOOL redimensionable_en_proporcion = FALSO;
    double proporcion_crecimiento = 0.1;
    VOBOOL con_max_width_content = FALSO;
    ULONG ancho_px = 0;
    ULONG modo_calculo_ancho = 0;
    VOBOOL visible = CIERTO;
    ULONG tipo_color_fondo = 0;
    ULONG tipo_propagacion_valor = 0;  // 0 none, 1 propagation, 2 and a header check, 3 the check alone
};

// A button of the plain bar.
struct pnlista_boton_botonera_t {
    char *id = nullptr;                // owned; "sep" for a separator
    WCHAR *texto = nullptr;            // owned
    WCHAR *tooltip = nullptr;          // owned
    struct Imagen_t *icono = nullptr;  // owned
    VOBOOL es_separador = FALSO;
    Callback *accion = nullptr;        // owned
};

namespace pnlista {

// A node of a path tree: one level of a path and the row made for it.
struct i_pnfila_arbus_t {
    WCHAR *texto = nullptr;          // owned
    pnlista_fila_t *pnfila = nullptr;  // borrowed: the list owns the row
    apunorde_t *hijas = nullptr;     // owned: the next level; none until needed
};

}  // namespace pnlista

struct pnlista_t {
    char *id = nullptr;                                // owned
    ArrPuntero *cabeceras = nullptr;                   // ArrEstructura(struct pnlista_cabecera_t), owned
    ArrPuntero *filas = nullptr;                       // ArrEstructura(struct pnlista_fila_t), owned: the top level
    Callback *callback_seleccion_fila = nullptr;       // owned
    Callback *callback_doble_click_fila = nullptr;     // owned
    Callback *callback_cambio_en_lista = nullptr;      // owned
    Callback *callback_menu_contextual = nullptr;      // owned
    VOBOOL con_botonera_edicion_tipo_lista = FALSO;
    Callback *callback_botonera_1 = nullptr;           // owned
    Callback *callback_botonera_2 = nullptr;           // owned
    Callback *callback_botonera_3 = nullptr;           // owned
    Callback *callback_botonera_4 = nullptr;           // owned
    VOBOOL flag_botonera = CIERTO;
    Callback *callback_subir = nullptr;                // owned
    Callback *callback_bajar = nullptr;                // owned
    ArrPuntero *botones_botonera_lista = nullptr;      // ArrEstructura(struct pnlista_boton_botonera_t), owned
    ArrPuntero *botones_extra_lista = nullptr;         // the array owned, the host's buttons in it not
    ArbolMenu_t *arbol_menu_extra = nullptr;           // the host's, borrowed
    Callback *callback_regenera_pnlista = nullptr;     // owned
    ULONG modo_guardado = 0;
    ULONG ind_columna_id = 0;
    VOBOOL con_alto_fijo = FALSO;
    ULONG ancho_preferido = 200;
    ULONG alto_preferido = 0;                          // set at creation from the toolkit
    ULONG alto_fila_pixels = VO_ULONG_NINGUNO;
    VOBOOL con_cabecera = CIERTO;
    VOBOOL es_ordenable = FALSO;
    VOBOOL con_borde = CIERTO;
    VOBOOL lineas_separacion_1 = CIERTO;
    VOBOOL lineas_separacion_2 = CIERTO;
    VOBOOL mostrar_scroll_horizontal = FALSO;
    VOBOOL mantener_ancho_columnas = CIERTO;
    VOBOOL contraer_expandir_con_doble_click = CIERTO;
    VOBOOL mostrar_icono_expansion_por_defecto = CIERTO;
    VOBOOL evento_cambio_datos_al_cambiar_seleccion = CIERTO;
    VOBOOL menu_contextual_por_defecto = CIERTO;
    ULONG tipo_foco = 1;
    ULONG ind_columna_indentacion = 0;
    struct Lista_t *lista = nullptr;                   // borrowed: the toolkit list while the panel lives
    ArrPuntero *filas_visibles = nullptr;              // ArrEstructura(struct pnlista_fila_t): the array owned, the rows not
    ULONG ind_fila_seleccionada = VO_ULONG_NINGUNO;    // the toolkit list writes it
    struct ebadtaso_t *datos_asociados = nullptr;      // owned
    pnlista_fila_t *fila_cut_o_copy = nullptr;         // borrowed
    VOBOOL es_cut = FALSO;
    ULONG bloqueo_cambio_datos = 0;                    // nesting while the module replaces the list's data
    pnlista_estado_t *estado_nueva_construccion = nullptr;  // owned while pending
    pnlista_fila_t *fila_seleccionar_pendiente = nullptr;   // borrowed
    WCHAR *id_unico_seleccionar = nullptr;             // owned
    // Raised whenever rows die: a handler that launched a host callback checks it before it
    // touches a row or a cell it held.
    uint64_t generacion_filas = 0;
};

// A saved view: which rows were expanded and which row to select after the rows are built again.
struct pnlista_estado_t {
    ULONG ind_columna_id = VO_ULONG_NINGUNO;         // identifies a row without an identifier of its own
    VOBOOL con_filas_expandidas = FALSO;
    acadordeu_t *filas_expandidas = nullptr;         // owned: path ids of the expanded rows
    VOBOOL permitir_set_fila_seleccionada = CIERTO;
    ULONG modo_seleccion = 0;                        // 0 by index, 1 by path id, 2 by explicit row
    ULONG ind_fila_seleccionada = VO_ULONG_NINGUNO;
    WCHAR *id_fila_seleccionada = nullptr;           // owned, may be null
    pnlista_fila_t *fila_seleccionar = nullptr;      // borrowed, may be null
};

// The look of a list in a listing.
struct pnlista_datos_aspecto_listado_t {
    VOBOOL con_tabla_100_por_100 = CIERTO;
    ULONG color_fondo_cabecera = 0xF0F1F2;
    ULONG margen_cabecera = 15;
    VOBOOL cabecera_con_linea_horizontal_superior_inferior = FALSO;
    ULONG margen_celdas_1 = 10;
    ULONG margen_celdas_2 = 10;
    VOBOOL tener_en_cuenta_filas_expandidas = CIERTO;
};

namespace pnlista {

// ---- Constructors and destructors (modelo.cpp) ----

pnlista_celda_t *i_crea_celda(ULONG tipo_celda);
// Everything the cell owns; the host's variables behind a check or an enumerated value stay.
void i_destruye_celda(pnlista_celda_t **celda);
// Puts `celda` into slot `columna` of the row, destroying the cell there. A slot the row does
// not have is reported and `celda` destroyed.
void i_pon_celda(pnlista_fila_t *pnfila, ULONG columna, pnlista_celda_t *celda);
// The cell in the slot, or null (empty or past the row's slots); no report.
pnlista_celda_t *i_celda(const pnlista_fila_t *pnfila, ULONG columna);
// A row's cells, its subtree and its owned item. With `pnlista`, each row that dies is told to
// the list first (i_fila_destruida), so that nothing it borrows points at a freed row.
void i_destruye_fila(pnlista_t *pnlista, pnlista_fila_t **pnfila);
void i_fila_destruida(pnlista_t *pnlista, const pnlista_fila_t *pnfila);
void i_destruye_cabecera(pnlista_cabecera_t **cabecera);
void i_destruye_boton_botonera(pnlista_boton_botonera_t **boton);
// The column, or null with the report "(cabecera) != NULL".
pnlista_cabecera_t *i_cabecera(const pnlista_t *pnlista, ULONG columna, int linea);
#define i_CABECERA(pnlista, columna) i_cabecera((pnlista), (columna), __LINE__)
ULONG i_num_cabeceras(const pnlista_t *pnlista);
ULONG i_num_filas(const ArrPuntero *filas);
pnlista_fila_t *i_fila(const ArrPuntero *filas, ULONG indice);

// ---- Images (iconos.cpp) ----

struct Imagen_t *i_carga_imagen(imagen_FPtr_recurso funcion, const char *nombre);
// The image of a check-icon kind for a value, with the padlock over it when locked; a kind
// outside 0-9 is reported and gives null.
struct Imagen_t *i_icono_check(ULONG tipo_icono_check, VOBOOL valor, VOBOOL bloqueada);
// The image of an enumerated value, with the padlock over it when locked.
struct Imagen_t *i_icono_enum(const i_entidad_enum_ulong_t *entidad, ULONG valor, VOBOOL bloqueada);
// The expansion icon of an expanded or collapsed row.
struct Imagen_t *i_icono_expansion(VOBOOL expandido);

// ---- Values of value cells (valores.cpp) ----

VOBOOL i_get_valor_check(const i_entidad_check_t *entidad_check, VOBOOL bloqueada);
ULONG i_get_valor_enum(const i_entidad_enum_ulong_t *entidad_enum_ulong, VOBOOL bloqueada);
void i_set_valor_check(i_entidad_check_t *entidad_check, VOBOOL valor);

ULONG i_get_valor_enum_celda(const pnlista_celda_t *celda);
VOBOOL i_get_valor_check_celda(const pnlista_celda_t *celda);
void i_set_valor_enum(i_entidad_enum_ulong_t *entidad_enum_ulong, ULONG valor);

// ---- The panel (panel.cpp, dibujo.cpp, botonera.cpp) ----

struct Panel_t *i_crea_panel_pnlista(pnlista_t *pnlista);
// The visible rows: the pre-order of the tree without the subtrees of collapsed rows. With a
// state that selects by path id, `*ind_fila_seleccionada` becomes the index of the (last) row
// whose path id is the state's.
ArrPuntero *i_crea_filas_lista(const pnlista_estado_t *estado, ULONG *ind_fila_seleccionada, const ArrPuntero *filas);
// Hands filas_visibles to the toolkit list again, selecting `ind` (or nothing when a row to
// select afterwards is given).
void i_cambia_datos_lista(pnlista_t *pnlista, const pnlista_fila_t *fila, ULONG ind);
ULONG i_alto_lista_pixels(const pnlista_t *pnlista);
ULONG i_num_filas_arbol(ULONG recursion, const ArrPuntero *filas);
// The fill callback's work for one ribbon cell.
void i_rellena_celda_ribbon(struct RbnCelda_t *rbncelda, pnlista_fila_t *fila, const pnlista_cabecera_t *cabecera,
                            const pnlista_t *pnlista, ULONG columna);
struct Panel_t *i_crea_panel_botonera(pnlista_t *pnlista);

// ---- Sort keys (ordenacion.cpp) ----

// Key kinds, in their ascending order.
enum class i_tipo_clave_t : ULONG { texto = 0, numero = 1, puntero = 2 };
// The key a cell sorts and lists by; its text is borrowed from the cell (or a literal).
struct i_clave_t {
    i_tipo_clave_t tipo;
    union {  // by `tipo`: small, as the sort moves keys
        const WCHAR *texto;
        double numero;
        const void *puntero;
    };
    pnlista_fila_t *fila;

    static i_clave_t de_texto(const WCHAR *t, pnlista_fila_t *f)
    {
        i_clave_t c{i_tipo_clave_t::texto, {}, f};
        c.texto = t != nullptr ? t : u"";
        return c;
    }
    static i_clave_t de_numero(double n, pnlista_fila_t *f)
    {
        i_clave_t c{i_tipo_clave_t::numero, {}, f};
        c.numero = n;
        return c;
    }
    static i_clave_t de_puntero(const void *p, pnlista_fila_t *f)
    {
        i_clave_t c{i_tipo_clave_t::puntero, {}, f};
        c.puntero = p;
        return c;
    }
};
i_clave_t i_clave_celda(pnlista_fila_t *pnfila, ULONG columna);

// ---- Row identifiers and path ids (estado.cpp) ----

// The row's identifier, borrowed: its own, else its identifying column's text, else "".
const WCHAR *i_id_fila(const pnlista_fila_t *fila, ULONG ind_columna_id);
// The path id below `ruta_padre` (null at the top): "parent///identifier".
std::u16string i_concatena_id_ruta(const std::u16string *ruta_padre, const WCHAR *id);

// ---- Interaction (expansion.cpp, seleccion.cpp, pulsado.cpp) ----

// The row's index in filas_visibles, none when it is not shown.
ULONG i_ind_fila_visible(const pnlista_t *pnlista, const pnlista_fila_t *fila);
// Whether the row shows an expansion icon and can be opened or closed.
bool i_es_expandible(const pnlista_fila_t *fila);
// The lines shown below a row: its descendants reached through expanded rows.
ULONG i_num_lineas_bajo(const pnlista_fila_t *fila);
// Opens the collapsed ancestors of a hidden row, outermost first.
void i_expande_ascendientes(ULONG profundidad, pnlista_t *pnlista, pnlista_fila_t *pnfila_seleccionar);
void i_pon_expandido_fila(pnlista_fila_t *fila, VOBOOL expandido);
void i_expande_contrae_fila(pnlista_t *pnlista, pnlista_fila_t *fila, VOBOOL alternar, VOBOOL expandir,
                            VOBOOL recursivo, VOBOOL reorganizar_columnas);
void i_inserta_lineas_hijas(ULONG profundidad, pnlista_fila_t *fila, struct Lista_t *lista, ULONG *posicion,
                            VOBOOL recursivo);
void i_quita_lineas_hijas(ULONG profundidad, VOBOOL lineas_mostradas, pnlista_fila_t *fila, struct Lista_t *lista,
                          ULONG posicion, VOBOOL recursivo);
void i_actualiza_ind_fila_seleccionada(pnlista_t *pnlista);
void i_actualiza_seleccion_sin_aviso(pnlista_t *pnlista);
void i_notifica_cambio_en_lista(pnlista_t *pnlista);
// Propagates a changed value of the row's cell in the column (kinds 1 and 2).
void i_propaga_valor_celda(pnlista_t *pnlista, pnlista_fila_t *fila, ULONG columna, VOBOOL valor_check,
                           ULONG valor_enum, ULONG tipo_celda);
// The handlers the panel registers.
void i_accion_fila(pnlista_t *pnlista);
void i_seleccion_cambiada(pnlista_t *pnlista);
void i_pulsado_celda(pnlista_fila_t *fila, ULONG columna, pnlista_t *pnlista);
void i_doble_click_fila(struct EventoSeleccion_t *evento, pnlista_t *pnlista);
void i_tecla_lista(struct EventoTecla_t *evento, pnlista_t *pnlista);
struct ArbMenu_t *i_crea_menu_contextual(pnlista_t *pnlista);
void i_marca_checks_columna(ULONG columna, pnlista_t *pnlista);
void i_ordena_columna(ULONG columna, pnlista_t *pnlista);
void i_destruye_estado(pnlista_estado_t **estado);

}  // namespace pnlista
