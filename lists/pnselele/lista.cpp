// The element list and its panel: the toolkit list over the rows, its columns (check, icon,
// type, text, the host's extra ones), the background that marks the selected line, the redraws
// that keep it current, and the search button.
//
// i_crea_lista_seleccion()
//  | lista_nousar_crea("sel_dat_fil")       over the rows, never sortable
//  | i_anade_columna() per column           each with i_color_fondo()
//  | redraw receptors                       action and selection: lista_actualizarLista
//  | "lista_seleccion"                      a border panel, or the list with the "buscar" bar
#include "pnselele_interno.h"

namespace pnselele {

namespace {

constexpr uint16_t i_ANCHO_DEFECTO = 450;
constexpr uint16_t i_ALTO_DEFECTO = 225;
constexpr ULONG i_COLOR_SELECCIONADA = 0;

uint16_t i_medida(uint16_t valor, uint16_t defecto)
{
    return valor == 0 || valor == VO_USHORT_SIN_LIMITE ? defecto : valor;
}

VOBOOL i_mismo_id(const i_datos_fila_t *fila, const ULONG *id)
{
    return fila != nullptr && id != nullptr && fila->id == *id ? CIERTO : FALSO;
}

// Where a row stands in its array: its identifier less the first row's, checked, so each drawn
// cell costs a constant time; a walk only if the rows were not numbered in order.
ULONG i_posicion_fila(const ArrPuntero *filas, const i_datos_fila_t *fila)
{
    ULONG num = i_num_filas(filas);
    if (num == 0)
        return VO_ULONG_NINGUNO;
    const i_datos_fila_t *primera = i_fila(filas, 0);
    ULONG posicion = fila->id - primera->id;
    if (posicion < num && i_fila(filas, posicion) == fila)
        return posicion;
    ULONG id = fila->id;
    return arr_BuscarUnicaEstructuraConTipo(filas, struct i_datos_fila_t, &id, ULONG, i_mismo_id);
}

// Background block: the launch slot (the row), the rows, the list.
ULONG i_color_fondo(const vemospy_bloque_t *bloque)
{
    const auto *fila = static_cast<const i_datos_fila_t *>(vemospy_lee_puntero(bloque, 0));
    const auto *filas = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 8));
    auto *lista = static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 16));
    if (!i_PRESENTE(fila))
        return VO_ULONG_NINGUNO;
    ULONG posicion = i_posicion_fila(filas, fila);
    return posicion != VO_ULONG_NINGUNO && posicion == lista_getIndiceSeleccionado(lista) ? i_COLOR_SELECCIONADA
                                                                                        : VO_ULONG_NINGUNO;
}

void i_redibuja_tras_accion(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    lista_actualizarLista(static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 0)));
}

void i_redibuja_tras_seleccion(struct EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    lista_actualizarLista(static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 0)));
}

void i_anade_columna(struct Lista_t *lista, const ArrPuntero *filas, struct ColumnaLista_t *columna)
{
    if (columna == nullptr)
        return;
    Callback *color = callback_nousar_crea(i_color_fondo, vemospy_parametro(3, 8, 0, 8, filas, 8, lista));
    lista_nousar_columnaColorFondo(columna, 1, VO_ULONG_NINGUNO, 0, &color, 0);
    lista_columnaAnade(lista, columna);
}

const WCHAR *i_titulo_check(const i_opciones_lista_t &o)
{
    if (o.titulo_check != nullptr && widestr_es_cadena_vacia(o.titulo_check) == FALSO)
        return o.titulo_check;
    if (o.titulo_fallback != nullptr)
        return o.titulo_fallback;
    return nousar_original_u(msgcomp_seleccionado);
}

// Each row with an icon gets a copy of its own in the column's images, even where rows share a
// picture; the others keep 65535.
ArrPuntero *i_imagenes_filas(const ArrPuntero *filas)
{
    ArrPuntero *imagenes = arr_CreaPunteroST(0, Imagen_t);
    bool sin_sitio_informado = false;
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        i_datos_fila_t *fila = i_fila(filas, i);
        if (fila == nullptr || !i_CUMPLE(fila->indice_icono == VO_USHORT_SIN_LIMITE,
                                         "datos_fila->indice_icono == USHRT_MAX"))
            continue;
        if (fila->icono == nullptr)
            continue;
        ULONG num = arr_NumElemsPunteroST(imagenes, Imagen_t);
        // 65535 means none: rows past the last index keep no icon.
        if (num >= VO_USHORT_SIN_LIMITE) {
            if (!sin_sitio_informado)
                i_CUMPLE(false, "num_imagenes < USHRT_MAX");
            sin_sitio_informado = true;
            continue;
        }
        fila->indice_icono = static_cast<uint16_t>(num);
        arr_AppendPunteroST(imagenes, imagen_copia(fila->icono), Imagen_t);
    }
    return imagenes;
}

bool i_alguna_fila(const ArrPuntero *filas, bool (*cumple)(const i_datos_fila_t *))
{
    for (ULONG i = 0; i < i_num_filas(filas); ++i)
        if (const i_datos_fila_t *fila = i_fila(filas, i); fila != nullptr && cumple(fila))
            return true;
    return false;
}

void i_crea_columnas(struct Lista_t *lista, const i_opciones_lista_t &o)
{
    if (o.seleccion_multiple)
        i_anade_columna(lista, o.filas,
                        lista_nousar_columnaCreaCheckBoxU(i_titulo_check(o), i_TIPO_FILA_COLUMNA,
                                                          offsetof(i_datos_fila_t, seleccionado), 0,
                                                          o.permiso_edicion));
    if (i_alguna_fila(o.filas, [](const i_datos_fila_t *f) { return f->icono != nullptr; })) {
        ArrPuntero *imagenes = i_imagenes_filas(o.filas);
        i_anade_columna(lista, o.filas,
                        lista_nousar_columnaCreaIcono2(u"", 8, i_TIPO_FILA_COLUMNA,
                                                       offsetof(i_datos_fila_t, indice_icono), 0, &imagenes, 0, 0));
    }
    if (i_alguna_fila(o.filas, [](const i_datos_fila_t *f) { return f->tipo != nullptr; }))
        i_anade_columna(lista, o.filas,
                        lista_nousar_columnaCreaU(nousar_original_u(msgcomp_tipo), i_TIPO_FILA_COLUMNA,
                                                  offsetof(i_datos_fila_t, tipo), 0, 14, 0, 1));
    struct ColumnaLista_t *texto = lista_nousar_columnaCreaU(o.titulo_columna, i_TIPO_FILA_COLUMNA,
                                                             offsetof(i_datos_fila_t, texto), 0, 14, 0, 1);
    i_anade_columna(lista, o.filas, texto);
    lista_columnaOrganiza(lista, texto);
    ULONG num_extra = o.titulos_columnas != nullptr ? arr_NumElemsPuntero(o.titulos_columnas) : 0;
    for (ULONG i = 0; i < num_extra; ++i) {
        const auto *definicion =
            arr_GetPunteroConTipo(o.titulos_columnas, i, struct lscolgen_definicion_t);
        i_anade_columna(lista, o.filas,
                        lscolgen_nousar_columna_crea_generica_no_editable(definicion,
                                                                          offsetof(i_datos_fila_t, dato_columnas)));
    }
}

}  // namespace

struct Panel_t *i_crea_lista_seleccion(const i_opciones_lista_t &o)
{
    if (!i_PRESENTE(o.lista) || !i_PRESENTE(o.filas))
        return nullptr;
    struct Lista_t *lista = nullptr;
    struct Componente_t *comp = lista_nousar_crea("sel_dat_fil", o.filas, 0, 0, i_TIPO_FILA,
                                                  i_medida(o.ancho, i_ANCHO_DEFECTO), i_medida(o.alto, i_ALTO_DEFECTO),
                                                  0, 0, i_destruye_datos_fila, 0, 1, o.ind_seleccionado, &lista, 1);
    *o.lista = lista;
    // A row's position is its element's index and its line: the lines keep the rows' order.
    lista_setOrdenable(lista, FALSO);
    i_crea_columnas(lista, o);
    comp_anadeReceptorAccion(comp, rcpaccion_creaConDato(i_redibuja_tras_accion, vemospy_parametro(1, 8, lista)));
    comp_anadeReceptorSeleccion(comp, rcpitsel_creaConDato(0, i_redibuja_tras_seleccion, vemospy_parametro(1, 8, lista)));
    if (o.con_boton_buscar != CIERTO) {
        struct Panel_t *panel = panel_creaConDisposicion("lista_seleccion", dispborde_creaDisposicionEnBordes());
        panel_anadeEnBorde(panel, comp, DISPBORDE_CENTRO);
        return panel;
    }
    struct ReceptorAccion_t *busca = rcpaccion_creaConDato(
        i_busca_elemento, vemospy_parametro(4, 8, lista, 8, o.filas, 8, o.dato_busqueda, 8, o.ind_busqueda));
    struct Componente_t *boton = tbboton_creaEx_u("buscar", pnbustxt_icono_boton_buscar(), u"",
                                                  pnbustxt_texto_boton_buscar(), busca, FALSO);
    return pnlstbt_nousar_creaListaBotonesSinDato("lista_seleccion", lista, "", boton, 0, 1, 1);
}

i_opciones_lista_t i_opciones_de_objeto(pnselele_t *pnselele)
{
    i_opciones_lista_t o;
    o.titulo_check = pnselele->titulo_check;
    o.titulo_columna = pnselele->titulo_columna;
    o.filas = pnselele->datos_filas;
    o.con_boton_buscar = pnselele->con_boton_buscar;
    o.dato_busqueda = pnselele->dato_busqueda;
    o.ind_busqueda = pnselele->ind_busqueda;
    o.lista = &pnselele->lista;
    return o;
}

void i_selecciona_linea(struct Lista_t *lista, ULONG indice)
{
    lista_setIndiceSeleccionado(lista, indice);
    lista_actualizarLista(lista);
}

}  // namespace pnselele
