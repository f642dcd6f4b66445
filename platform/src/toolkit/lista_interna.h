// The toolkit's lists and ribbon cells: the objects behind plataforma/toolkit/lista.h and
// rbncelda.h, shared by their files, describe and the user's actions.
#pragma once

#include "modelo.h"

#include <plataforma/toolkit/lista.h>
#include <plataforma/toolkit/usuario_lista.h>

#include <memory>
#include <string>
#include <vector>

struct rbnmulticono_t {
    std::vector<struct Imagen_t *> imagenes;  // owned
    rbnmulticono_t() = default;
    rbnmulticono_t(const rbnmulticono_t &) = delete;
    rbnmulticono_t &operator=(const rbnmulticono_t &) = delete;
    ~rbnmulticono_t();
};

namespace tk {

// The height of a list's header and of one of its rows when no row height is set (paleta.cpp).
ULONG alto_cabecera_lista();
ULONG alto_fila_lista();

// What a ribbon cell showed when it was drawn, as plain data: images by their load names.
struct CeldaDibujada {
    ULONG tipo = TKUSUARIO_CELDA_SIN_TIPO;
    std::u16string texto;
    bool con_texto = false;
    ULONG codigo_texto = 0;
    ULONG color_texto = 0;
    ULONG atributo = 0;
    std::string imagenes;  // names joined by ","; "-" for a missing image
    bool con_derecha = false;
    std::u16string derecha;
    ULONG codigo_derecha = 0;
    ULONG color_derecha = 0;
    bool con_fondo = false;
    ULONG fondo = 0;
    ULONG indentacion = 0;
    std::string expansion;
    bool con_tooltip = false;
    std::u16string tooltip;
    ULONG ancho_minimo = 0;
    // A cell that shows a field of the row record: its check, its icon's index, its number.
    bool de_campo = false;
    bool con_check = false;
    bool marcado = false;
    ULONG indice_icono = VO_ULONG_NINGUNO;  // none: not an icon read from the row
    bool con_numero = false;
    double numero = 0.0;
};

// What a column shows: ribbon cells that its owner fills, or a field of the row record read at
// a byte offset (a check, an icon index, a text, a number, a text computed from the row).
enum class ClaseColumna : ULONG {
    Ribbon = TKUSUARIO_COLUMNA_RIBBON,
    Check = TKUSUARIO_COLUMNA_CHECK,
    Icono = TKUSUARIO_COLUMNA_ICONO,
    IconoLista = TKUSUARIO_COLUMNA_ICONO_LISTA,
    Texto = TKUSUARIO_COLUMNA_TEXTO,
    Numero = TKUSUARIO_COLUMNA_NUMERO,
    Calculada = TKUSUARIO_COLUMNA_CALCULADA,
    Generica = TKUSUARIO_COLUMNA_GENERICA,
};
const char *nombre_clase_columna(ClaseColumna clase);

// A generic column's text of the pointer held in the row: a new text, freed by the list.
using TextoGenerico = WCHAR *(*)(const void *dato);

// A cell's kind as describe prints it ("TEXTO"...).
const char *nombre_tipo_celda(ULONG tipo);

}  // namespace tk

// A cell being drawn: its look, and the images it took over until it is done.
struct RbnCelda_t {
    tk::CeldaDibujada dibujo;
    struct Imagen_t *icono = nullptr;          // owned
    struct rbnmulticono_t *multicono = nullptr;  // owned
    struct Imagen_t *expansion = nullptr;      // owned
    RbnCelda_t() = default;
    RbnCelda_t(const RbnCelda_t &) = delete;
    RbnCelda_t &operator=(const RbnCelda_t &) = delete;
    ~RbnCelda_t();
};

struct ColumnaLista_t {
    ColumnaLista_t() = default;
    ColumnaLista_t(const ColumnaLista_t &) = delete;
    ColumnaLista_t &operator=(const ColumnaLista_t &) = delete;
    ~ColumnaLista_t();

    std::u16string titulo;
    std::string tipo_fila;
    Callback *rellena = nullptr;         // owned
    Callback *pulsado = nullptr;         // owned
    Callback *marcado_checks = nullptr;  // owned: the header's check
    Callback *ordena = nullptr;          // owned: the header sorts
    std::u16string tooltip;
    ULONG modo_calculo_ancho = 0;
    ULONG alineacion = VO_ULONG_NINGUNO;  // none: the toolkit's (left)
    double proporcion = -1.0;             // negative: not resizable in proportion
    bool max_width_content_dado = false;
    bool con_max_width_content = false;
    bool visible = true;
    ULONG ancho = 0;  // the widest least width drawn so far
    struct Lista_t *lista = nullptr;  // the list that took it over

    // The columns over the row record's fields.
    tk::ClaseColumna clase = tk::ClaseColumna::Ribbon;
    ULONG desplazamiento = VO_ULONG_NINGUNO;  // of the field read, in bytes
    bool editable = false;                    // a check the user's click toggles
    ArrPuntero *imagenes = nullptr;  // ArrEstructura(struct Imagen_t), owned: an icon column's
    Callback *icono = nullptr;       // owned: answers an index of the list's icons
    double minimo = 0.0;             // a number column's limits, precision and unit, recorded
    double maximo = 0.0;
    double precision = 0.0;
    ULONG unidad = 0;
    vo_procedimiento_t calculada;     // sets a computed cell's text, given the cell and the row
    tk::TextoGenerico generica = nullptr;
    Callback *color_fondo = nullptr;  // owned: answers a row's background, none for its own
    std::u16string ayuda;
    bool organizada = false;          // lista_columnaOrganiza laid the widths out from it
};

// The cell a computed column's function fills.
struct CeldaListaCalculada_t {
    std::u16string texto;
    bool con_texto = false;
};

struct Lista_t : Componente_t {
    Lista_t(const char *nombre, ArrPuntero *datos, const char *tipo_fila, ULONG ancho, ULONG alto,
            vo_destructor_t destruye_fila, ULONG *ind_seleccionado);
    ~Lista_t() override;

    ArrPuntero *datos;  // borrowed: the caller's array, edited in place
    std::string tipo_fila;
    ULONG ancho_preferido;
    ULONG alto_preferido;
    vo_destructor_t destruye_fila;  // recorded
    ULONG *indice;  // the caller's variable, or indice_propio
    ULONG indice_propio = VO_ULONG_NINGUNO;
    ULONG columna_seleccionada = 0;
    std::vector<std::unique_ptr<ColumnaLista_t>> columnas;
    std::vector<struct Imagen_t *> iconos;  // owned: the icons the icon columns with a callback index
    // The sortable view: the array index shown at each line, or empty for the array's order
    // (the array is its owner's and never reordered).
    std::vector<ULONG> orden;

    // Attributes: every call as "name(arguments)", and those that change what the list does.
    std::vector<std::string> atributos;
    bool con_cabecera = true;
    ULONG alto_fila_fijo = VO_ULONG_NINGUNO;
    bool evento_cambio_al_seleccionar = true;
    bool ordenable = false;

    std::vector<std::unique_ptr<ReceptorSeleccion_t>> rcp_doble_click;
    lista_FPtr_menu_contextual menu = nullptr;
    void *dato_menu = nullptr;  // borrowed

    // One stack of locks.
    enum class Bloqueo { Redibujo, Organiza };
    std::vector<Bloqueo> bloqueos;
    bool redibujo_pendiente = false;
    bool organiza_pendiente = false;

    // The lines shown: from `primera`, as many as the height holds; what each cell showed.
    ULONG primera = 0;
    std::vector<std::vector<tk::CeldaDibujada>> dibujadas;  // [line - primera][column]
    tk::CeldaDibujada celda_afresco;  // the last cell drawn on a user's request

    // The event being dispatched.
    bool en_pulsado = false;
    bool sobre_expansion = false;
    bool sobre_icono_texto = false;
    bool en_marcado_checks = false;
    VOBOOL invertir = FALSO;
    VOBOOL valor_marcado = FALSO;
    bool en_ordena = false;
    bool ascendente = true;
    bool en_subir_bajar = false;
    bool subir = false;

    tkusuario_registro_lista_t registro{};

    ULONG num_lineas() const;
    void *linea(ULONG indice) const;  // the element shown on that line (borrowed)
    // The lines go back to the array's order, the selection with its row; before any edit of
    // the lines.
    void quita_orden();
    ULONG alto_fila() const;
    ULONG alto_cabecera() const;
    ULONG capacidad() const;  // lines the height holds, at least 1
    bool redibujo_bloqueado() const;
    bool organiza_bloqueada() const;
    // Draws the lines shown now, or remembers to when drawing is locked or not yet shown.
    void dibuja();
    // Draws one line when it is shown (everything when drawing was due anyway).
    void dibuja_linea(ULONG indice);
    // Fills a new cell of line `indice` and column `columna` through the column's callback.
    tk::CeldaDibujada rellena(ULONG indice, ULONG columna);
    // The first line shown becomes such that `indice` is shown.
    void muestra_linea(ULONG indice);
    // The column's width on screen.
    ULONG ancho_columna(const ColumnaLista_t &columna) const;
    // The selection is written where the caller reads it.
    void pon_seleccion(ULONG indice);

    void al_mostrar_primera_vez() override;
    std::string describe_contenido(int nivel) const override;
};

namespace tk {

// The list behind a component; null (without a report) when it is not one.
Lista_t *como_lista(Componente_t *comp);

// What a column over a field shows for `fila` (lista_campos.cpp), launching its callbacks.
CeldaDibujada dibuja_campo(Lista_t &lista, ColumnaLista_t &columna, const void *fila);
// A new column that shows, for each row, the text `funcion` gives for the pointer held at
// `desplazamiento` (none for a null pointer), under `titulo` (copied).
ColumnaLista_t *crea_columna_generica(const WCHAR *titulo, TextoGenerico funcion, ULONG desplazamiento);
// A sort of the lines by a field column's values in that direction: false when the column
// has none to sort by.
bool ordena_por_columna(Lista_t &lista, ColumnaLista_t &columna, bool ascendente);
// The check of a check column on `fila` toggled.
void conmuta_check(const ColumnaLista_t &columna, void *fila);

}  // namespace tk
