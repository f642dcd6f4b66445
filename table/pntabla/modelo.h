// The table's records, their constructors and destructors, the cell set and the rows: what
// every file of the module works on.
#pragma once

#include <orvanes2/pntabla.h>

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/ordenados.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <cstddef>
#include <new>

#ifndef VO_ORIGEN
#define VO_ORIGEN ORV2_ORIGEN("pntabla")
#endif

// Toolkit handles that the cell builders fill in; declared by the services that make them.
struct EditUd_t;
struct EditUd2_t;
struct pnfondo_datos_imagen_t;
struct mncamgru_t;

// Reports `texto` when `condicion` fails: for conditions whose text hosts know in the system's
// own spelling (ULONG_MAX for the none index, which is not the C library's here).
#define i_ASSERT_TEXTO(condicion, texto) \
    ((condicion) ? (void)0 : error_interno((texto), VO_ORIGEN, __LINE__, 0))

// The module's own names: every module is linked into one library, so each keeps its i_
// names in its own namespace. Only the record the public header names stays outside.
namespace pntabla {

// ---- Limits and marks ----

// Mark of a live table.
constexpr unsigned char i_MASCARA_DEBUG = 0x35;
// Cells and rows lie below these (both exclusive).
constexpr ULONG i_NUM_MAX_FILAS = 100000;
constexpr ULONG i_NUM_MAX_COLUMNAS = 10000;
// Number of images of a table's image block.
constexpr ULONG i_NUM_IMAGENES = 21;
// A cell's component takes no visibility type.
constexpr ULONG i_SIN_TIPO_VISIBILIDAD = 6;

// Entries of the image block.
enum i_imagen_t : ULONG {
    i_IMAGEN_CHECK_ACTIVADO = 0,      // looks 1-5: entry 2 (look - 1) for 1, the next for 0
    i_IMAGEN_CUMPLE_PRIMERO = 10,     // compliance states 0-6: entry 10 + state
    i_IMAGEN_BOTON_EDITAR = 17,
    i_IMAGEN_BOTON_BORRAR = 18,
    i_IMAGEN_BOTON_COPIAR = 19,
    i_IMAGEN_BOTON_EXPORTAR = 20,
};

// Kinds of cell data.
enum i_tipo_dato_t : ULONG {
    i_VACIO = 0,
    i_IMAGEN = 1,
    i_ETIQUETA = 2,
    i_TEXTO = 3,
    i_TEXTO_CALLBACK = 4,
    i_TEXTO_U = 5,
    i_TEXTO_U_CALLBACK = 6,
    i_ULONG = 7,
    i_DOUBLE = 8,
    i_VOBOOL = 9,
    i_CUMPLE = 10,
    i_CAJASEL = 11,
    i_PANEL = 12,
    i_BOTON = 13,
    i_BOTON_EDITAR = 14,
    i_BOTON_BORRAR = 15,
    i_BOTON_COPIAR = 16,
    i_BOTON_EXPORTAR = 17,
};

// ---- Records ----
// Each is its own allocation of the memory service and never moves: the grid binds edits and
// checks to addresses inside the data.

// A bar button, or the descriptor of a general button cell.
struct i_boton_t {
    char *nombre = nullptr;                      // owned copy; required
    WCHAR *texto = nullptr;                      // owned copy
    Callback *callback_texto = nullptr;          // owned; answers a new caption, freed after use
    WCHAR *tooltip = nullptr;                    // owned copy
    WCHAR *ayuda = nullptr;                      // owned copy
    struct Imagen_t *imagen = nullptr;           // owned
    Callback *callback_imagen = nullptr;         // owned; answers a new image, taken over
    VOBOOL a_derecha = FALSO;
    Callback *callback_boton_ret_vobool = nullptr;  // owned only with con_callbacks_propios
    Callback *callback_boton_ret_regen = nullptr;   // owned only with con_callbacks_propios
    VOBOOL con_callbacks_propios = CIERTO;
    Callback *callback_dato_boton = nullptr;     // owned
    struct Componente_t *sttext_texto_boton = nullptr;          // the grid's, set when built
    struct pnfondo_datos_imagen_t *datos_imagen_boton = nullptr; // the grid's, set when built
};

struct i_cabecera_t {
    WCHAR *titulo = nullptr;   // owned copy
    WCHAR *tooltip = nullptr;  // owned copy
    WCHAR *ayuda = nullptr;    // owned copy
    ULONG alineacion = 2;
    uint16_t ancho_minimo = 0;
    uint16_t longitud_maxima = ORV2_LIMITE_SIN_DEFINIR;
    uint16_t flag = 0;
    VOBOOL permite_editar_al_pulsar_etiqueta = FALSO;
    // Host panel shown as the header; borrowed into the grid, destroyed with the header when
    // no grid ever placed it.
    struct Panel_t *panel = nullptr;
    VOBOOL panel_en_grid = FALSO;
    ULONG tipo_linea = 1;
    VOBOOL con_total_final = FALSO;
    VOBOOL total_en_negrita = FALSO;
    struct Componente_t *sttext_total = nullptr;          // the grid's, set when built
    Callback *callback_cambiado_datos_columna = nullptr;  // owned
};

struct i_grupo_cabeceras_t {
    WCHAR *titulo = nullptr;   // owned copy; required
    WCHAR *tooltip = nullptr;  // owned copy
    ULONG colu_ini = 0;
    ULONG colu_fin = 0;
    ULONG nivel = 0;
    ULONG nivel_superior = 0;
    uint16_t ancho_minimo = ORV2_LIMITE_SIN_DEFINIR;
    uint16_t longitud_maxima = ORV2_LIMITE_SIN_DEFINIR;
};

struct i_fila_t {
    ULONG color = 1;
    ULONG tipo_linea_inferior = 1;
    VOBOOL con_entrada = FALSO;
    ULONG indice_asociado1_fila = ORV2_INDICE_NINGUNO;
    ULONG indice_asociado2_fila = ORV2_INDICE_NINGUNO;
    const void *item_dato1 = nullptr;  // the host's, borrowed
    const void *item_dato2 = nullptr;  // the host's, borrowed
};

// A block of rows and columns, both ends included.
struct i_posicion_t {
    ULONG ind_fila_ini = 0;
    ULONG ind_colu_ini = 0;
    ULONG ind_fila_fin = 0;
    ULONG ind_colu_fin = 0;
};

// The check group of a kind-9 cell.
struct i_entidad_vobool_t {
    VOBOOL *valor = nullptr;                       // the host's variable, borrowed, or none
    Callback *callback_get_valor_vobool = nullptr; // owned
    Callback *callback_set_valor = nullptr;        // owned; launched with &valor_actual
    VOBOOL valor_actual = FALSO;                   // what the cell shows; look-0 checks bind to it
    WCHAR *etiqueta = nullptr;                     // owned copy
    ULONG aspecto = 0;                             // 0 a check box, 1-5 the image pairs
    struct Componente_t *comp = nullptr;           // the grid's, set when built
    Callback *accion_al_marcar = nullptr;          // owned
};

// Typed data of a cell: the kind, one group of members per kind, and the common fields.
struct i_dato_t {
    i_tipo_dato_t tipo_dato = i_VACIO;

    // The bound host variables and the data that stand in for them.
    struct {
        char **dato_texto = nullptr;               // 3: the host's, borrowed
        char *dato_texto_callback = nullptr;       // 4: owned; kinds 4 and 6 bind their edit here
        WCHAR **dato_texto_u = nullptr;            // 5: the host's, borrowed
        WCHAR *dato_texto_u_callback = nullptr;    // 6: owned
        ULONG *dato_ulong = nullptr;               // 7: the host's, borrowed
        double *dato_double = nullptr;             // 8: the host's, borrowed
        Callback *callback_crea_cajasel_sin_dato = nullptr;  // 11: owned
        i_boton_t *dato_boton = nullptr;           // 13: owned
    } entidad;

    // 2 (alineacion_etiqueta and negrita also 6)
    WCHAR *texto_etiqueta = nullptr;  // owned copy
    ULONG alineacion_etiqueta = 0;
    VOBOOL negrita = FALSO;
    ULONG sangria = 0;
    struct Imagen_t *icono = nullptr;  // owned
    struct Componente_t *sttext_etiqueta = nullptr;  // the grid's, set when built

    // 4 and 6
    Callback *callback_get_texto = nullptr;    // owned
    Callback *callback_set_texto = nullptr;    // owned
    Callback *callback_get_texto_u = nullptr;  // owned; required for 6
    Callback *callback_set_texto_u = nullptr;  // owned
    struct EditText_t *edittext = nullptr;     // 3-6: the grid's, set when built

    // 7
    ULONG minimo_ulong = 0;
    ULONG maximo_ulong = 0;
    ULONG multiplo = 1;  // never 0
    struct EditULong_t *editulon = nullptr;  // the grid's, set when built

    // 8
    struct vemoud_unidades_t *unidades = nullptr;  // the host's, borrowed
    struct voudcuso_t *udc = nullptr;              // the host's, borrowed
    double valor_minimo_double = 0.0;
    double valor_maximo_double = 0.0;
    double precision_double = 0.0;
    ULONG conversion = ORV2_SIN_CONVERSION_UNIDADES;
    struct EditDouble_t *editdoub = nullptr;  // the grid's, set when built
    struct EditUd_t *editud = nullptr;        // the grid's, set when built
    struct EditUd2_t *editud2 = nullptr;      // the grid's, set when built
    VOBOOL con_simbolo_valor_extremos_rango = FALSO;
    WCHAR *texto_simbolo = nullptr;  // owned copy

    // 9
    i_entidad_vobool_t entidad_vobool;

    // 10
    ULONG estado = 4;
    Callback *callback_cumple = nullptr;  // owned

    // 11: the bound value of each form (one at most) and the combo box
    uint16_t *cajasel_dato_ushort = nullptr;  // the host's, borrowed
    ULONG *cajasel_dato_ulong = nullptr;      // the host's, borrowed
    WCHAR **cajasel_dato_cadena = nullptr;    // the host's, borrowed
    VOBOOL *cajasel_dato_vobool = nullptr;    // the host's, borrowed
    // The host's box (borrowed into the grid; destroyed with the data when no grid placed
    // it), or the one a callback built (the grid's).
    struct CajaSel_t *cajasel = nullptr;
    Callback *callback_crea_cajasel = nullptr;  // owned
    struct Panel_t *panel_dinamico_cajasel = nullptr;  // the grid's, set when built

    // 1 (panel_imagen also 10)
    struct Imagen_t *imagen = nullptr;    // owned
    Callback *callback_imagen = nullptr;  // owned
    ULONG modo_imagen = 0;
    struct pnfondo_datos_imagen_t *panel_imagen = nullptr;  // the grid's, set when built

    // 12: the host's component, borrowed into the grid; destroyed with the data when no grid
    // placed it (comp_en_grid also covers the host's combo box of kind 11).
    struct Componente_t *comp = nullptr;
    VOBOOL comp_en_grid = FALSO;

    // 14-17 (modo_imagen_boton and comp_boton also 13)
    Callback *callback_boton_ret_vobool = nullptr;  // owned
    Callback *callback_boton_ret_regen = nullptr;   // owned
    ULONG modo_imagen_boton = 0;
    struct Componente_t *comp_boton = nullptr;  // the grid's, set when built

    // Every kind
    WCHAR *texto_tooltip = nullptr;  // owned copy
    uint16_t longitud_maxima = 0;    // 3-8
    Callback *callback_texto_dato_dcapa = nullptr;  // owned; answers a vostring
    VOBOOL con_alineacion = FALSO;
    ULONG alineacion = 2;
    ULONG alineacion_dcapa = 2;
    VOBOOL con_tipo_letra_en_dcapa = FALSO;
    ULONG tipo_letra_en_dcapa = 0;
    VOBOOL editable = FALSO;
    Callback *callback_aceptado_dato = nullptr;     // owned
    Callback *callback_cambiado_dato = nullptr;     // owned
    Callback *callback_visibilidad_dato = nullptr;  // owned
};

struct i_celda_t {
    i_posicion_t *posicion = nullptr;  // owned; always present
    i_dato_t *dato = nullptr;          // owned; always present
    ULONG color = 0;                   // 0: the row's
    VOBOOL con_receptores_raton = CIERTO;
    ArrEstructura(i_celda_t) *celdas_asociadas = nullptr;  // owned array of borrowed cells
    i_celda_t *celda_principal_asociada = nullptr;         // borrowed
    ULONG tipo_visibilidad = i_SIN_TIPO_VISIBILIDAD;
    struct Panel_t *comp = nullptr;  // the grid's, set when built
    ULONG color_fondo_rgb = ORV2_INDICE_NINGUNO;
    struct Componente_t *comp_texto_dcapa = nullptr;  // the grid's, set when built
    VOBOOL con_texto_dcapa_en_gris = FALSO;
    ULONG pagina = ORV2_INDICE_NINGUNO;
    i_celda_t *celda_anterior = nullptr;   // borrowed
    i_celda_t *celda_siguiente = nullptr;  // borrowed
    VOBOOL seleccionada = FALSO;
    VOBOOL es_foco = FALSO;
    VOBOOL marcada = FALSO;
    VOBOOL en_rectangulo = FALSO;
    VOBOOL marca_en_rectangulo = FALSO;
};

struct i_seleccion_t {
    ULONG tipo_muestra_seleccion = 0;
    VOBOOL hay_foco = FALSO;
    i_posicion_t *posicion_foco = nullptr;  // owned; always present
    apunorde_t *celdas_marcadas = nullptr;  // owned set of borrowed cells, in cell order
    VOBOOL atributo_seleccion_multiple = FALSO;
    VOBOOL atributo_teclas_izquierda_derecha = FALSO;
    ULONG color_seleccion_1 = 0;
    ULONG color_seleccion_2 = 0;
    ULONG color_seleccion_3 = 0;
    Callback *callback_click_fila_selec = nullptr;         // owned
    Callback *callback_doble_click_fila_selec = nullptr;  // owned
    ULONG ind_columna_con_boton_lanzar_al_hacer_doble_click_opc = ORV2_INDICE_NINGUNO;
    VOBOOL arrastrando = FALSO;
    VOBOOL arrastre_con_mayusculas = FALSO;
    VOBOOL arrastre_con_control = FALSO;
    VOBOOL rectangulo_dibujado = FALSO;
    i_celda_t *celda_inicio_arrastre = nullptr;  // borrowed
    i_celda_t *celda_actual_arrastre = nullptr;  // borrowed
    int32_t x_inicio = 0;
    int32_t y_inicio = 0;
    int32_t x_actual = 0;
    int32_t y_actual = 0;
    i_celda_t *celda_pulsada = nullptr;  // borrowed
};

struct i_paginado_t {
    VOBOOL con_paginado = FALSO;
    ULONG atributo_num_lineas_por_pagina = 25;
    ArrULong *filas_inicio_paginas = nullptr;  // owned
    ArrULong *num_filas_paginas = nullptr;     // owned
    ULONG pagina_actual = 0;
    ULONG fila_inicio_pagina_actual = 0;
    ULONG num_filas_pagina_actual = 0;
    struct mncamgru_t *mncamgru_paginas = nullptr;  // owned once the page changer exists
    struct Panel_t *panel_paginas = nullptr;        // the changer's panel, the toolkit's
};

// The internal operations that the panel builder stores in the table.
typedef struct Panel_t *(*i_FPtr_panel_tabla)(struct pntabla_t *pntabla);
typedef void (*i_FPtr_regenera_panel_tabla)(struct pntabla_t *pntabla, ULONG tipo_regeneracion,
                                            const i_posicion_t *posicion);
typedef void (*i_FPtr_lanza_evento_cambiado_dato)(struct pntabla_t *pntabla, const i_posicion_t *posicion,
                                                  ULONG tregen_inicial, VOBOOL desde_componente,
                                                  struct Dialogo_t *dialogo);
// What the panel keeps at run time (interno.h).
struct i_estado_t;
void i_destruye_estado(i_estado_t **estado);

struct i_multitabla_t {
    ArrEstructura(struct pntabla_t) *pntablas = nullptr;  // owned, with their tables
};

}  // namespace pntabla

struct pntabla_t {
    unsigned char mascara_debug = pntabla::i_MASCARA_DEBUG;
    ULONG contador_regeneraciones = 0;
    ArrEstructura(i_boton_t) *botones = nullptr;  // owned, with their buttons
    WCHAR *titulo_tabla = nullptr;                // owned copy
    ULONG alineacion_titulo_tabla = 2;
    // Headers, groups, rows, cells and associated data are held by pointer: a data
    // regeneration hands the old ones to the grid it replaces.
    ArrEstructura(i_cabecera_t) *cabeceras = nullptr;                // owned
    ArrEstructura(i_grupo_cabeceras_t) *grupos_cabeceras = nullptr;  // owned
    ArrEstructura(i_fila_t) *filas = nullptr;                        // owned
    apunorde_t *celdas = nullptr;                                    // owned, owns its cells
    pntabla::i_celda_t *celda_ultima_metida = nullptr;                               // borrowed
    struct Imagen_t *imagenes[pntabla::i_NUM_IMAGENES] = {};                         // owned
    ULONG tipo_paleta_colores = 0;
    VOBOOL con_colores_alternos_en_filas = FALSO;
    VOBOOL atributo_redimensionable = FALSO;
    ULONG atributo_tipo_scroll = 0;
    VOBOOL atributo_con_cabecera = CIERTO;
    VOBOOL atributo_con_cabeceras_en_negrita = FALSO;
    VOBOOL atributo_con_columna_posicion = FALSO;
    ULONG atributo_num_minimo_filas_tabla = 0;
    ULONG atributo_tipo_expansion = 0;
    VOBOOL atributo_filas_vacias_alternas = FALSO;
    ULONG atributo_tipo_lineas_tabla = 1;
    VOBOOL atributo_linea_gruesa = FALSO;
    ULONG atributo_pegado = 0;
    VOBOOL atributo_edicion_en_dcapa = FALSO;
    VOBOOL con_edicion_habilitada = CIERTO;
    ULONG atributo_tipo_borde_tabla = 4;
    VOBOOL atributo_editar_al_pulsar_sobre_un_campo_etiqueta = FALSO;
    VOBOOL atributo_aceptar_datos_al_producirse_cambios = CIERTO;
    VOBOOL atributo_crear_tabla_cuando_se_muestre_la_primera_vez = FALSO;
    pntabla::i_seleccion_t *seleccion = nullptr;  // owned
    pntabla::i_paginado_t *paginado = nullptr;    // owned
    // The host's fill function, launched with the item and the table.
    vo_procedimiento_t func_regenera_pntabla;
    void *item_regeneracion = nullptr;  // the host's, borrowed
    VOBOOL regenerar_siempre_tras_boton = FALSO;
    Callback *callback_cambiado_datos_tabla = nullptr;  // owned
    // The panels are the toolkit's: the table never destroys one.
    struct Panel_t *panel_dinamico_tabla = nullptr;
    struct Panel_t *panel_tabla = nullptr;
    struct Panel_t *panel_grid = nullptr;
    struct Panel_t *panel_scroll = nullptr;
    pntabla::i_FPtr_panel_tabla func_panel_tabla = nullptr;
    pntabla::i_FPtr_regenera_panel_tabla func_regenera_panel_tabla = nullptr;
    pntabla::i_FPtr_lanza_evento_cambiado_dato func_lanza_evento_cambiado_dato = nullptr;
    pntabla::i_multitabla_t *multitabla = nullptr;  // borrowed
    VOBOOL tabla_creada = FALSO;
    VOBOOL ha_tenido_foco = FALSO;
    VOBOOL se_esta_cambiando_foco = FALSO;
    VOBOOL se_va_ha_regenerar_todo_el_panel = FALSO;
    VOBOOL se_esta_regenerando = FALSO;
    struct ebadtaso_t *datos_asociados = nullptr;  // owned, with the host's data
    pntabla::i_estado_t *estado = nullptr;         // owned: what the panel keeps at run time
};

namespace pntabla {

// ---- Allocation ----
// Records come from the memory service (so its count of live blocks covers them) and are
// built in place, by its typed forms.

template <typename T>
T *i_nuevo_registro()
{
    return vemospy_nuevo<T>(VO_ORIGEN, __LINE__);
}

template <typename T>
void i_libera_registro(T **registro)
{
    vemospy_libera(registro);
}

// ---- Constructors and destructors ----
// A destructor takes the address of the record's pointer, frees what the record owns and
// clears the pointer; a null record is reported.

struct pntabla_t *i_crea_pntabla();
void i_destruye_pntabla(struct pntabla_t **pntabla);

i_boton_t *i_crea_boton();
void i_destruye_boton(i_boton_t **boton);
i_cabecera_t *i_crea_cabecera();
void i_destruye_cabecera(i_cabecera_t **cabecera);
i_grupo_cabeceras_t *i_crea_grupo_cabeceras();
void i_destruye_grupo_cabeceras(i_grupo_cabeceras_t **grupo_cabeceras);
i_fila_t *i_crea_fila_por_defecto();
void i_destruye_fila(i_fila_t **fila);
// Reports a first row or column after the last and still builds the position.
i_posicion_t *i_crea_posicion(ULONG ind_fila_ini, ULONG ind_colu_ini, ULONG ind_fila_fin, ULONG ind_colu_fin);
void i_destruye_posicion(i_posicion_t **posicion);
// Takes over the position and the data (both required) and clears the caller's pointers.
i_celda_t *i_crea_celda(i_posicion_t **posicion, i_dato_t **dato);
void i_destruye_celda(i_celda_t **celda);
// The data of a kind: every field zero or none but multiplo 1, conversion 145, estado 4 and
// both alignments 2.
i_dato_t *i_crea_dato_por_defecto(i_tipo_dato_t tipo_dato);
void i_destruye_dato(i_dato_t **dato);
i_seleccion_t *i_crea_seleccion_por_defecto();
void i_destruye_seleccion(i_seleccion_t **seleccion);
// Display kind 1 when it is 0.
void i_crea_seleccion_simple_si_no_hay(i_seleccion_t *seleccion);
i_paginado_t *i_crea_paginado_por_defecto();
void i_destruye_paginado(i_paginado_t **paginado);
i_multitabla_t *i_crea_multitabla();
// Destroys every table, then the holder.
void i_destruye_multitabla(i_multitabla_t **multitabla);

// ---- The cell set ----
// Ordered by the first row, then the first column, of each cell's block.

int i_compara_posiciones(const i_posicion_t *posicion1, const i_posicion_t *posicion2);
int i_compara_celdas(const i_celda_t *celda1, const i_celda_t *celda2);
// A cell's corner against the key (row, column): ind_fila_ini and ind_colu_ini of `clave`.
int i_compara_celda_con_posicion(const i_celda_t *celda, const i_posicion_t *clave);
// A new empty set that owns its cells.
apunorde_t *i_crea_conjunto_celdas();
// Whether a cell starts at (fila, columna); `ind` (may be null) receives its index in the set.
VOBOOL i_existe_celda(const apunorde_t *celdas, ULONG fila, ULONG columna, ULONG *ind);
// The first cell that starts at (fila, columna), or none: a position inside a block but not
// at its corner finds nothing.
i_celda_t *i_busca_celda(const apunorde_t *celdas, ULONG fila, ULONG columna);
ULONG i_num_celdas(const apunorde_t *celdas);
// The cell at `ind` in set order, borrowed.
i_celda_t *i_celda(const apunorde_t *celdas, ULONG ind);

// ---- Rows ----

// The row, with default rows appended up to it when it does not exist yet. A row at or past
// the limit is reported and gives none.
i_fila_t *i_get_fila(ArrEstructura(i_fila_t) *filas, ULONG fila);
// An existing row, or none (not reported: the caller reports).
i_fila_t *i_fila_existente(const ArrEstructura(i_fila_t) *filas, ULONG fila);
ULONG i_num_filas(const ArrEstructura(i_fila_t) *filas);

// ---- Appending cells ----

// A block of cells; a single cell has ini equal to fin both ways.
struct i_bloque_t {
    ULONG fila_ini;
    ULONG colu_ini;
    ULONG fila_fin;
    ULONG colu_fin;
};
inline i_bloque_t i_una_celda(ULONG fila, ULONG columna)
{
    return {fila, columna, fila, columna};
}

// The default alignments of the data's kind, into alineacion and alineacion_dcapa.
void i_alineaciones_por_defecto(i_dato_t *dato);
// Whether the data take input: kinds 3-8 when editable, 11 and 12 always.
VOBOOL i_es_dato_editable(const i_dato_t *dato);
// Places a cell with the data (taken over; the caller's pointer is cleared) at the block and
// makes it the last cell; creates the block's rows and marks them as taking input when the
// data do. A block past the limits or inverted is reported and refused: the data and what
// they took over are destroyed, nothing else changes and the last cell becomes none. Answers
// the new cell, or none.
i_celda_t *i_append_celda(apunorde_t *celdas, ArrEstructura(i_fila_t) *filas, i_celda_t **celda_ultima_metida,
                          i_bloque_t bloque, i_dato_t **dato);
// The append core on a table: reports a null table (destroying the data) and answers the cell.
i_celda_t *i_append_celda_tabla(struct pntabla_t *pntabla, i_bloque_t bloque, i_dato_t **dato);

// Refuses a cell whose data the caller made: destroys them (with what they took over) and
// leaves no last cell, so the modifiers that follow report instead of changing another cell.
void i_rechaza_celda(struct pntabla_t *pntabla, i_dato_t **dato);

// The cores that several files share.
// A label (kind 2): the text copied (required: the string library reports a missing one and
// the label shows none), the tooltip copied only when given and unlike the text, the icon
// taken over.
i_celda_t *i_append_dato_etiqueta(struct pntabla_t *pntabla, i_bloque_t bloque, const WCHAR *texto,
                                  const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita, ULONG sangria,
                                  struct Imagen_t *icono);
// Fills the last row of an enum-check table: when `num_valores` is not a multiple of
// `num_columnas`, empty cells from the last column leftwards.
void i_each_append_dato_vacio(ULONG num_valores, ULONG num_columnas, struct pntabla_t *pntabla);
// The compliance state and tooltip from `callback`: launched with the address of a wide-text
// pointer set to none, it answers the state and may leave a new text there, which replaces
// `*texto_tooltip` (copied; the callback's text is freed). Without a callback the state given
// is answered and the tooltip kept.
ULONG i_asigna_texto_tooltip(ULONG estado, Callback *callback, WCHAR **texto_tooltip);
// The colour swatch of a cell: a panel showing a 20 x 16 image of the colour.
struct Panel_t *i_panel_color_rgb(ULONG rgb);

// ---- Colours ----

// The colours and looks a palette type gives, for the line type of the grid.
struct i_paleta_tabla_t {
    ULONG color_fondo_titulo;
    VOBOOL relieve_titulo;
    ULONG color_fondo_cabeceras;  // also the position column and codes 2 and 3
    VOBOOL relieve_cabeceras;     // also code 3
    ULONG color_lineas;
    ULONG color_fondo_filas;           // codes 1 and 4
    ULONG color_fondo_filas_alternas;  // codes 1 (odd rows, alternating) and 5
    ULONG color_codigo_6;
    VOBOOL relieve_codigo_6;
    ULONG color_codigo_7;
    ULONG color_codigo_8;
    ULONG color_fondo_expansion;
    ULONG color_codigo_9;
    ULONG color_codigo_10;
    ULONG color_fondo_grid;
};
// A palette type above 4 is reported and gives the colours of type 0.
i_paleta_tabla_t i_colores_paleta_tabla(ULONG tipo_paleta, ULONG tipo_lineas);
// The background of colour code `codigo` on the row `fila` (a cell's first row); `base` is what
// code 0 stands for: none (ORV2_INDICE_NINGUNO) for a row, the row's colour for a cell. A code
// above 18 is reported and gives none.
ULONG i_color_celda_por_paleta(const i_paleta_tabla_t &paleta, ULONG codigo, ULONG fila, VOBOOL alternas,
                               ULONG base);
// Whether code `codigo` is drawn in relief: 3 as the headers, 6 as code 6, 0 as `relieve_base`
// (the row's, for a cell; FALSO for a row), any other flat.
VOBOOL i_relieve_por_codigo(const i_paleta_tabla_t &paleta, ULONG codigo, VOBOOL relieve_base);
// The thickness and colour of a frame of kind 0 (none), 1 (a line) or 2 (a line in a darker
// colour); another kind is reported and draws none.
struct i_marco_t {
    ULONG grosor;
    ULONG color;
};
i_marco_t i_grosor_y_color_marco(ULONG tipo_marco, ULONG color);
// The colour settings of a table.
struct i_configuracion_colores_t {
    ULONG tipo_paleta_colores;
    VOBOOL con_colores_alternos_en_filas;
    ULONG atributo_tipo_lineas_tabla;
};
i_configuracion_colores_t i_configuracion_colores(const struct pntabla_t *pntabla);
// Works out and stores the cell's color_fondo_rgb: its code over its first row's.
void i_actualiza_color_fondo_celda(i_celda_t *celda, const ArrEstructura(i_fila_t) *filas,
                                   const i_configuracion_colores_t *configuracion);

// ---- Taking things over ----

// The callback held at `callback` (a null address counts as none), the holder cleared.
Callback *i_toma_callback(Callback **callback);
// A host component or panel that no grid placed (null tolerated; one placed in a panel of the
// host stays that panel's).
void i_destruye_comp_no_colocado(struct Componente_t **comp);

// Reports a null table; answers whether it is there.
bool i_hay_tabla(const struct pntabla_t *pntabla);

}  // namespace pntabla
