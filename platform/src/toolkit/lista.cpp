// Lists: creation, columns, attributes, receptors, and how a list draws the lines it shows.
#define VO_ORIGEN "toolkit"

#include "lista_interna.h"

#include "comprobaciones.h"
#include "eventos.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>

#include <algorithm>
#include <sstream>

namespace {

// A macro and not a function, so that __LINE__ is the line of the public call that received the
// null pointer.
#define LISTA_PRESENTE(lista) tk::presente((lista), "(lista) != NULL", __LINE__)
#define COLUMNA_PRESENTE(columna) tk::presente((columna), "(columna) != NULL", __LINE__)

// A column's width when no cell asked for more.
constexpr ULONG ANCHO_COLUMNA = 100;

// Writes the flag as a number: with a value of 1, activarBusquedaTexto is recorded as
// "activarBusquedaTexto(1)".
std::string vobool(VOBOOL valor)
{
    return std::to_string(static_cast<int>(valor));
}

// Appends the call as text, in call order and with repeats kept. It changes no behaviour and draws
// nothing, so a setter that must have an effect also has to set a field.
void anota(Lista_t *lista, const std::string &llamada)
{
    lista->atributos.push_back(llamada);
}

}  // namespace

// The column owns its callbacks and its array of images, which the creators and setters moved into
// it. The functions of computed and generic columns are plain values and need no release.
ColumnaLista_t::~ColumnaLista_t()
{
    callback_nousar_destruye(&rellena);
    callback_nousar_destruye(&pulsado);
    callback_nousar_destruye(&marcado_checks);
    callback_nousar_destruye(&ordena);
    callback_nousar_destruye(&icono);
    callback_nousar_destruye(&color_fondo);
    arr_DestruyeEstructurasConTipo(&imagenes, imagen_destruye, struct Imagen_t);
}

// The selection is held through a pointer: to the caller's variable when one is given, else to the
// list's own. The caller's variable must therefore outlive the list, and both sides see each
// change at once. The rows are used in place, not copied.
Lista_t::Lista_t(const char *n, ArrPuntero *d, const char *tipo, ULONG ancho, ULONG alto, vo_destructor_t destruye,
                 ULONG *ind)
    : Componente_t(tk::Tipo::Lista, n),
      datos(d),
      tipo_fila(tipo != nullptr ? tipo : ""),
      ancho_preferido(ancho),
      alto_preferido(alto),
      destruye_fila(destruye),
      indice(ind != nullptr ? ind : &indice_propio)
{
    registro.ultima_fila_redibujada = VO_ULONG_NINGUNO;
    // A first selection past the lines is none.
    if (*indice != VO_ULONG_NINGUNO && *indice >= num_lineas())
        *indice = VO_ULONG_NINGUNO;
}

// Only the icons need freeing by hand. The columns go with their owning pointers, and the array of
// rows is left alone because the list only borrows it.
Lista_t::~Lista_t()
{
    for (struct Imagen_t *&icono : iconos)
        imagen_destruye(&icono);
}

// Asked of the array each time and never cached, since the owner of the rows may add or remove
// some between two draws.
ULONG Lista_t::num_lineas() const
{
    return arr_NumElemsPuntero(datos);
}

void *Lista_t::linea(ULONG i) const
{
    return nousar_arr_get_puntero(datos, nullptr, orden.empty() || i >= orden.size() ? i : orden[i]);
}

void Lista_t::quita_orden()
{
    if (orden.empty())
        return;
    if (*indice != VO_ULONG_NINGUNO && *indice < orden.size())
        pon_seleccion(orden[*indice]);
    orden.clear();
}

// A fixed height of 0 counts as not given. That also keeps capacidad from dividing by it.
ULONG Lista_t::alto_fila() const
{
    return alto_fila_fijo != VO_ULONG_NINGUNO && alto_fila_fijo > 0 ? alto_fila_fijo : tk::alto_fila_lista();
}

ULONG Lista_t::alto_cabecera() const
{
    return con_cabecera ? tk::alto_cabecera_lista() : 0;
}

// Whole lines that fit under the header, going by the preferred height: 200 high with a header of
// 20 and rows of 18 gives 180 / 18 = 10. The comparison comes before the subtraction because the
// values are unsigned and a taller header would wrap around. The result is at least 1, so the
// scrolling arithmetic has a line to work with.
ULONG Lista_t::capacidad() const
{
    ULONG cabecera = alto_cabecera();
    ULONG lineas = alto_preferido > cabecera ? (alto_preferido - cabecera) / alto_fila() : 0;
    return lineas > 0 ? lineas : 1;
}

// One entry of this kind is enough to block, however many other locks are held.
bool Lista_t::redibujo_bloqueado() const
{
    return std::find(bloqueos.begin(), bloqueos.end(), Bloqueo::Redibujo) != bloqueos.end();
}

bool Lista_t::organiza_bloqueada() const
{
    return std::find(bloqueos.begin(), bloqueos.end(), Bloqueo::Organiza) != bloqueos.end();
}

// Writes straight to the shared selection variable. It checks no range, raises no event and draws
// nothing; those are left to the caller.
void Lista_t::pon_seleccion(ULONG i)
{
    *indice = i;
}

// The width is never below the default: cells that asked for 80 still get 100, and cells that
// asked for 140 get 140.
ULONG Lista_t::ancho_columna(const ColumnaLista_t &columna) const
{
    return std::max(ANCHO_COLUMNA, columna.ancho);
}

void Lista_t::muestra_linea(ULONG i)
{
    if (i < primera)
        primera = i;
    else if (i >= primera + capacidad())
        primera = i + 1 - capacidad();
}

// Produces one cell. Ribbon columns are filled by their callback, and the other classes are read
// from the row by tk::dibuja_campo. Either way user code may run and even destroy the list, so
// callers hold a Despacho guard around this.
tk::CeldaDibujada Lista_t::rellena(ULONG i, ULONG c)
{
    ColumnaLista_t &columna = *columnas[c];
    const void *fila = linea(i);
    tk::CeldaDibujada dibujo;
    if (columna.clase == tk::ClaseColumna::Ribbon) {
        RbnCelda_t celda;
        if (columna.rellena != nullptr) {
            ++registro.rellenos;
            callback_nousar_lanza_void_dato_2(columna.rellena, &celda, fila);
        }
        // The cell is a local, so its drawing can be moved out. With no fill callback it is still
        // the untouched default.
        dibujo = std::move(celda.dibujo);
    } else {
        dibujo = tk::dibuja_campo(*this, columna, fila);
    }
    // The fill above may have destroyed the list, in which case no further callback is run. A
    // missing row is not handed to the colour callback either.
    if (columna.color_fondo != nullptr && fila != nullptr && !muerto) {
        ++registro.colores;
        ULONG color = callback_nousar_lanza_ulong_dato(columna.color_fondo, fila);
        // This value means the callback chose no colour, and the cell keeps its own background.
        if (color != VO_ULONG_NINGUNO) {
            dibujo.con_fondo = true;
            dibujo.fondo = color;
        }
    }
    // The width only grows: a narrower cell drawn later does not shrink the column.
    columna.ancho = std::max(columna.ancho, dibujo.ancho_minimo);
    return dibujo;
}

// Rebuilds the cells of the lines in view. While the list is unseen or locked it only notes that a
// draw is owed, so many changes in a row cost a single draw later.
void Lista_t::dibuja()
{
    if (!visto || muerto || redibujo_bloqueado()) {
        redibujo_pendiente = true;
        return;
    }
    redibujo_pendiente = false;
    // Lines may have gone since the last draw.
    ULONG n = num_lineas();
    // If the top line is gone, the last full page is shown: with 30 lines left, room for 10 and
    // primera at 35, it becomes 20. With fewer lines than fit, or none, it becomes 0.
    if (primera >= n)
        primera = n > capacidad() ? n - capacidad() : 0;
    ULONG fin = std::min(n, primera + capacidad());
    // Callbacks run during the loop below may destroy the list; the guard keeps its memory valid
    // until the draw has finished.
    tk::Despacho despacho(this);
    // Every line in view starts empty, so nothing from the last draw remains if the loop stops
    // early.
    dibujadas.assign(fin - primera, {});
    ++registro.dibujos;
    registro.lineas_dibujadas = fin - primera;
    // Both the list and the number of lines are checked again for each line, because a callback
    // may have destroyed the list or removed rows since fin was worked out.
    for (ULONG i = primera; i < fin && !muerto && i < num_lineas(); ++i) {
        std::vector<tk::CeldaDibujada> &celdas = dibujadas[i - primera];
        // Hidden columns keep an empty cell, so a cell's position is always that of its column.
        celdas.resize(columnas.size());
        for (ULONG c = 0; c < columnas.size(); ++c)
            if (columnas[c]->visible)
                celdas[c] = rellena(i, c);
    }
}

// Redraws a single line in place, for a change that touches one row.
void Lista_t::dibuja_linea(ULONG i)
{
    if (!visto || muerto || redibujo_bloqueado()) {
        redibujo_pendiente = true;
        return;
    }
    // With a draw owed, the stored cells may be out of date for the other lines too, so the whole
    // list is drawn.
    if (redibujo_pendiente) {
        dibuja();
        return;
    }
    // The test uses what was really drawn, not the capacity, so the index below stays within
    // dibujadas. A line out of view needs nothing; it is filled when a later draw reaches it.
    if (i < primera || i >= primera + dibujadas.size())
        return;
    tk::Despacho despacho(this);
    std::vector<tk::CeldaDibujada> &celdas = dibujadas[i - primera];
    // Starts from empty cells and the present number of columns, so that a column hidden or added
    // since is handled.
    celdas.assign(columnas.size(), {});
    for (ULONG c = 0; c < columnas.size(); ++c)
        if (columnas[c]->visible)
            celdas[c] = rellena(i, c);
}

// Draws requested before the list was seen were only noted, and this carries them out. visto has
// to be true by now, or dibuja would postpone once more.
void Lista_t::al_mostrar_primera_vez()
{
    dibuja();
}

namespace tk {

// A checked downcast on the type tag; null and components of other types both give null.
Lista_t *como_lista(Componente_t *comp)
{
    return comp != nullptr && comp->tipo == Tipo::Lista ? static_cast<Lista_t *>(comp) : nullptr;
}

}  // namespace tk

extern "C" {

struct Componente_t *lista_nousar_crea(const char *nombre, ArrPuntero *datos, ULONG reservado1, ULONG reservado2,
                                       const char *tipo_fila, ULONG ancho, ULONG alto, ULONG reservado3,
                                       ULONG reservado4, vo_destructor_t destruye_fila, ULONG reservado5,
                                       ULONG reservado6, ULONG *ind_seleccionado, struct Lista_t **lista,
                                       ULONG reservado7)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    (void)reservado4;
    (void)reservado5;
    (void)reservado6;
    (void)reservado7;
    // Cleared first, so that a failed creation leaves the caller with null and not an old pointer.
    if (lista != nullptr)
        *lista = nullptr;
    if (!tk::presente(datos, "(datos) != NULL", __LINE__))
        return nullptr;
    auto *nueva = new Lista_t(nombre, datos, tipo_fila, ancho, alto, destruye_fila, ind_seleccionado);
    // The out parameter and the returned component are the same object seen through two types, so
    // there is only one thing to destroy.
    if (lista != nullptr)
        *lista = nueva;
    return nueva;
}

struct Componente_t *lista_getComp(struct Lista_t *lista)
{
    return LISTA_PRESENTE(lista) ? lista : nullptr;
}

struct Dialogo_t *lista_getDialogo(struct Lista_t *lista)
{
    return LISTA_PRESENTE(lista) ? tk::dialogo_de(lista) : nullptr;
}

struct Lista_t *lista_getLista(struct Componente_t *comp)
{
    // A component that is not a list comes back as null, so the check below reports it in the same
    // way as a null component.
    Lista_t *lista = tk::como_lista(comp);
    LISTA_PRESENTE(lista);
    return lista;
}

struct ColumnaLista_t *lista_nousar_columnaCreaCeldaRibbon(const WCHAR *titulo, const char *tipo_fila,
                                                          Callback **rellena, Callback **pulsado)
{
    auto *columna = new ColumnaLista_t;
    columna->titulo = tk::de_wide(titulo);
    columna->tipo_fila = tipo_fila != nullptr ? tipo_fila : "";
    if (rellena != nullptr) {
        // The callback changes hands: the caller's pointer is cleared so that it is not freed
        // twice.
        columna->rellena = *rellena;
        *rellena = nullptr;
    }
    if (pulsado != nullptr) {
        columna->pulsado = *pulsado;
        *pulsado = nullptr;
    }
    VO_ASSERT_NO_NULL(columna->rellena);
    return columna;
}

void lista_columnaDestruye(struct ColumnaLista_t **columna)
{
    if (columna == nullptr || *columna == nullptr)
        return;
    // One that a list took over dies with the list.
    bool suelta = (*columna)->lista == nullptr;
    VO_ASSERT(suelta);
    if (suelta)
        delete *columna;
    *columna = nullptr;
}

// From here on the list owns the column. A column that already has a list is refused, as two
// owners would both delete it.
void lista_columnaAnade(struct Lista_t *lista, struct ColumnaLista_t *columna)
{
    if (!LISTA_PRESENTE(lista) || !COLUMNA_PRESENTE(columna))
        return;
    bool suelta = columna->lista == nullptr;
    VO_ASSERT(suelta);
    if (!suelta)
        return;
    columna->lista = lista;
    lista->columnas.emplace_back(columna);
    // Adding columns before the list is shown costs nothing here, because the draw is only noted.
    lista->dibuja();
}

// Counts columns in the order they were added, hidden ones included, so hiding one does not shift
// the others.
struct ColumnaLista_t *lista_getColumna(struct Lista_t *lista, ULONG indice)
{
    if (!LISTA_PRESENTE(lista))
        return nullptr;
    bool en_rango = indice < lista->columnas.size();
    VO_ASSERT(en_rango);
    return en_rango ? lista->columnas[indice].get() : nullptr;
}

void lista_columnaSetVisible(struct Lista_t *lista, struct ColumnaLista_t *columna, VOBOOL visible)
{
    if (!LISTA_PRESENTE(lista) || !COLUMNA_PRESENTE(columna))
        return;
    bool suya = columna->lista == lista;
    VO_ASSERT(suya);
    if (!suya)
        return;
    // The cells of a hidden column are never filled, so the draw that follows is what gives them
    // content when it is shown again.
    columna->visible = visible != FALSO;
    lista->dibuja();
}

void lista_columnaSetTooltip_u(struct ColumnaLista_t *columna, const WCHAR *tooltip)
{
    if (COLUMNA_PRESENTE(columna))
        columna->tooltip = tk::de_wide(tooltip);
}

void lista_modo_calculo_ancho_columna(struct ColumnaLista_t *columna, ULONG modo)
{
    if (COLUMNA_PRESENTE(columna))
        columna->modo_calculo_ancho = modo;
}

// The alignment is kept as a number: 0 is left, 1 is centre and 2 is right. None of the three
// setters redraws the list.
void lista_columnaAlinearIzquierda(struct ColumnaLista_t *columna)
{
    if (COLUMNA_PRESENTE(columna))
        columna->alineacion = 0;
}

void lista_columnaAlinearCentro(struct ColumnaLista_t *columna)
{
    if (COLUMNA_PRESENTE(columna))
        columna->alineacion = 1;
}

void lista_columnaAlinearDerecha(struct ColumnaLista_t *columna)
{
    if (COLUMNA_PRESENTE(columna))
        columna->alineacion = 2;
}

void lista_setColumnaRedimensionableEnProporcion(struct ColumnaLista_t *columna, double proporcion)
{
    if (COLUMNA_PRESENTE(columna))
        columna->proporcion = proporcion;
}

void lista_setColumna_con_max_width_content(struct ColumnaLista_t *columna, VOBOOL con_max)
{
    if (!COLUMNA_PRESENTE(columna))
        return;
    // Kept apart from the value, so that a column never told can be distinguished from one told
    // FALSO.
    columna->max_width_content_dado = true;
    columna->con_max_width_content = con_max != FALSO;
}

// Takes the callback in every case. Without a column it is destroyed at once, and with one it
// replaces the previous callback, which is destroyed first.
void lista_set_callback_marcado_checks_columna_lista_celda_ribbon(struct ColumnaLista_t *columna, Callback *callback)
{
    if (!COLUMNA_PRESENTE(columna)) {
        callback_nousar_destruye(&callback);
        return;
    }
    callback_nousar_destruye(&columna->marcado_checks);
    columna->marcado_checks = callback;
}

void lista_set_funcion_callback_ordena_columna(struct ColumnaLista_t *columna, Callback *callback)
{
    if (!COLUMNA_PRESENTE(columna)) {
        callback_nousar_destruye(&callback);
        return;
    }
    callback_nousar_destruye(&columna->ordena);
    columna->ordena = callback;
}

// With no header its height counts as 0, so more lines may fit: 200 high with rows of 18 goes from
// 10 lines to 11 once a header of 20 is gone. This shows at the next draw.
void lista_ocultar_cabecera(struct Lista_t *lista)
{
    if (!LISTA_PRESENTE(lista))
        return;
    anota(lista, "ocultar_cabecera()");
    lista->con_cabecera = false;
}

void lista_mostrar_scroll_horizontal_si_no_caben_columnas_al_organizar(struct Lista_t *lista)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "mostrar_scroll_horizontal_si_no_caben_columnas_al_organizar()");
}

void lista_mantener_ancho_columnas_redimensionadas_por_el_usuario(struct Lista_t *lista)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "mantener_ancho_columnas_redimensionadas_por_el_usuario()");
}

void lista_activarBusquedaTexto(struct Lista_t *lista, VOBOOL activar)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "activarBusquedaTexto(" + vobool(activar) + ")");
}

// With values 1 and 0 the recorded text is "set_con_dibujo_lineas_separacion(1,0)".
void lista_set_con_dibujo_lineas_separacion(struct Lista_t *lista, VOBOOL lineas_1, VOBOOL lineas_2)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "set_con_dibujo_lineas_separacion(" + vobool(lineas_1) + "," + vobool(lineas_2) + ")");
}

void lista_setOrdenable(struct Lista_t *lista, VOBOOL ordenable)
{
    if (!LISTA_PRESENTE(lista))
        return;
    anota(lista, "setOrdenable(" + vobool(ordenable) + ")");
    lista->ordenable = ordenable != FALSO;
}

void lista_set_tipo_foco(struct Lista_t *lista, ULONG tipo_foco)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "set_tipo_foco(" + std::to_string(tipo_foco) + ")");
}

// The height is recorded as given, even 0, but alto_fila treats 0 as the default height. The lines
// in view change only at the next draw.
void lista_set_alto_fila_pixels(struct Lista_t *lista, ULONG alto)
{
    if (!LISTA_PRESENTE(lista))
        return;
    anota(lista, "set_alto_fila_pixels(" + std::to_string(alto) + ")");
    lista->alto_fila_fijo = alto;
}

void lista_quitaSeleccionMultiple(struct Lista_t *lista)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "quitaSeleccionMultiple()");
}

void lista_quitaEdicionMultiple(struct Lista_t *lista)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "quitaEdicionMultiple()");
}

void lista_set_sin_quitar_y_poner_seleccion_al_aceptar_datos(struct Lista_t *lista)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "set_sin_quitar_y_poner_seleccion_al_aceptar_datos()");
}

void lista_set_calcular_anchos_columnas_de_las_n_primeras_filas(struct Lista_t *lista, ULONG num_filas)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "set_calcular_anchos_columnas_de_las_n_primeras_filas(" + std::to_string(num_filas) + ")");
}

void lista_set_sin_evento_cambio_datos_al_cambiar_seleccion(struct Lista_t *lista)
{
    if (!LISTA_PRESENTE(lista))
        return;
    anota(lista, "set_sin_evento_cambio_datos_al_cambiar_seleccion()");
    lista->evento_cambio_al_seleccionar = false;
}

void lista_set_sin_menu_contextual_por_defecto(struct Lista_t *lista)
{
    if (LISTA_PRESENTE(lista))
        anota(lista, "set_sin_menu_contextual_por_defecto()");
}

// The receptor is taken over even when the call fails, so the caller must not delete it
// afterwards.
void lista_anadeReceptorDeFila(struct Lista_t *lista, struct ReceptorAccion_t *receptor)
{
    if (!LISTA_PRESENTE(lista)) {
        delete receptor;
        return;
    }
    comp_anadeReceptorAccion(lista, receptor);
}

void lista_anadeReceptorDobleClick(struct Lista_t *lista, struct ReceptorSeleccion_t *receptor)
{
    // Owned from the first line, so either early return frees the receptor.
    std::unique_ptr<ReceptorSeleccion_t> propio(receptor);
    if (!LISTA_PRESENTE(lista) || !tk::presente(receptor, "(receptor) != NULL", __LINE__))
        return;
    lista->rcp_doble_click.push_back(std::move(propio));
}

// A later call replaces both the function and its data. The pointer is kept as it is, so the data
// must stay valid as long as the menu may be asked for.
void lista_nousar_setMenuContextual(struct Lista_t *lista, lista_FPtr_menu_contextual funcion, void *dato)
{
    if (!LISTA_PRESENTE(lista))
        return;
    lista->menu = funcion;
    lista->dato_menu = dato;
}

}  // extern "C"
