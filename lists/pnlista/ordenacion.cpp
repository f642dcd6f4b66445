// Sorting the tree by a column when the user clicks its header: every sibling array, collapsed
// subtrees included, then the visible rows built again.
//
// i_ordena_columna()
//  | ordena_filas()                 per sibling array: the keys computed once per row into a
//  |                                contiguous vector, a stable merge sort, the rows written back
//  | i_crea_filas_lista(estado)     with the pending view, if any
//  | i_cambia_datos_lista()         once, redraw locked; the old array freed after
#include "pnlista_interno.h"

#include <plataforma/arrext.h>
#include <plataforma/cadenas.h>
#include <plataforma/matematicas.h>

#include <vector>

namespace pnlista {

namespace {

using TipoClave = i_tipo_clave_t;
using Clave = i_clave_t;

Clave clave_texto(const WCHAR *texto, pnlista_fila_t *fila)
{
    return Clave::de_texto(texto, fila);
}

}  // namespace

Clave i_clave_celda(pnlista_fila_t *pnfila, ULONG columna)
{
    const pnlista_celda_t *celda = i_celda(pnfila, columna);
    if (celda == nullptr)
        return clave_texto(u"", pnfila);
    if (celda->con_valor_para_ordenacion == CIERTO)
        return Clave::de_numero(celda->valor_para_ordenacion, pnfila);
    switch (celda->tipo_celda) {
    case i_CELDA_ICONO:
        return Clave::de_puntero(celda->icono, pnfila);
    case i_CELDA_MULTICONO:
    case i_CELDA_BOTON:
        return clave_texto(u"", pnfila);
    case i_CELDA_TEXTO:
    case i_CELDA_ICONO_TEXTO:
    case i_CELDA_MULTICONO_TEXTO:
        return clave_texto(celda->texto, pnfila);
    case i_CELDA_CHECK:
    case i_CELDA_CHECK_ICONO_TEXTO:
        return clave_texto(i_get_valor_check_celda(celda) != FALSO ? u"X" : u"", pnfila);
    case i_CELDA_ENUM_ULONG:
        return Clave::de_numero(static_cast<double>(i_get_valor_enum_celda(celda)), pnfila);
    default:
        VO_DEFAULT_ERROR();
        return clave_texto(u"", pnfila);
    }
}

namespace {

// a against b, ascending.
int compara(const Clave &a, const Clave &b)
{
    if (a.tipo != b.tipo)
        return ebamath_compara_dos_ulong(static_cast<ULONG>(a.tipo), static_cast<ULONG>(b.tipo));
    switch (a.tipo) {
    case TipoClave::texto:
        return widestr_compara_distinguiendo_may_y_min(a.texto, b.texto);
    case TipoClave::numero:
        // Numbers closer than this are equal.
        return vemomath_compara_doubles(a.numero, b.numero, 1e-10);
    case TipoClave::puntero:
        return ebamath_nousar_compara_dos_punteros(a.puntero, b.puntero);
    }
    return 0;
}

struct Ordenacion {
    ULONG columna;
    bool ascendente;
    std::vector<Clave> claves;           // reused from one array to the next
    std::vector<pnlista_fila_t *> filas;
};

void ordena_array(ArrPuntero *filas, Ordenacion &o)
{
    ULONG n = i_num_filas(filas);
    o.filas.clear();
    for (ULONG i = 0; i < n; ++i)
        o.filas.push_back(i_fila(filas, i));
    o.claves.clear();
    for (ULONG i = 0; i < n; ++i) {
        // The rows lie wherever they were made: ask for the next ones' memory ahead.
        if (i + 8 < n)
            __builtin_prefetch(o.filas[i + 8]);
        if (i + 4 < n && o.filas[i + 4] != nullptr)
            __builtin_prefetch(o.filas[i + 4]->celdas);
        pnlista_fila_t *pnfila = o.filas[i];
        if (i_PRESENTE(pnfila))
            o.claves.push_back(i_clave_celda(pnfila, o.columna));
        else
            o.claves.push_back(Clave::de_texto(u"", nullptr));
    }
    // Descending passes the second key first; equal keys keep their order either way.
    if (o.ascendente)
        ebaarray_ordena_estable(o.claves.data(), o.claves.size(),
                                [](const Clave &a, const Clave &b) { return compara(a, b) < 0; });
    else
        ebaarray_ordena_estable(o.claves.data(), o.claves.size(),
                                [](const Clave &a, const Clave &b) { return compara(b, a) < 0; });
    for (ULONG i = 0; i < n; ++i)
        arr_SetPunteroConTipo(filas, i, o.claves[i].fila, struct pnlista_fila_t);
}

void ordena_filas(ULONG profundidad, ArrPuntero *filas, Ordenacion &o)
{
    ULONG recursividad = profundidad + 1;
    if (!i_CUMPLE(recursividad < i_MAX_RECURSIVIDAD, "recursividad < 1000"))
        return;
    ordena_array(filas, o);
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        pnlista_fila_t *pnfila = i_fila(filas, i);
        if (pnfila != nullptr && pnfila->hijas != nullptr)
            ordena_filas(recursividad, pnfila->hijas, o);
    }
}

}  // namespace

void i_ordena_columna(ULONG columna, pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return;
    struct Lista_t *lista = pnlista->lista;
    Ordenacion o{columna, lista_get_ordenaAscendente(lista) == CIERTO, {}, {}};
    ordena_filas(0, pnlista->filas, o);
    lista_bloquea_redibujo(lista, CIERTO);
    // Without a pending view the selection keeps its place on the screen.
    ULONG ind = pnlista->ind_fila_seleccionada;
    ArrPuntero *anterior = pnlista->filas_visibles;
    pnlista->filas_visibles = i_crea_filas_lista(pnlista->estado_nueva_construccion, &ind, pnlista->filas);
    if (ind != VO_ULONG_NINGUNO && ind >= i_num_filas(pnlista->filas_visibles))
        ind = VO_ULONG_NINGUNO;
    i_cambia_datos_lista(pnlista, nullptr, ind);
    // Only now that the toolkit list holds the new array.
    arr_DestruyePunteroConTipo(&anterior, struct pnlista_fila_t);
    lista_actualizaSeleccion(lista);
    lista_bloquea_redibujo(lista, FALSO);
}

}  // namespace pnlista
