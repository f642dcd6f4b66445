// Sorting the tree by a column when the user clicks its header: every sibling array, collapsed
// subtrees included, then the visible rows built again.
//
// i_ordena_columna()
//  | ordena_filas()                 one walk: per sibling array the rows, their cells and their
//  |                                keys read in passes that read ahead; the keys sorted by
//  |                                index (numbers by a checked radix sort, texts by prefix, else
//  |                                the stable merge sort); the rows written back and the shown
//  |                                ones appended to the new visible rows
//  | i_crea_filas_lista(estado)     instead, with a pending view
//  | i_cambia_datos_lista()         once, redraw locked; the old array freed after
#include "pnlista_interno.h"

#include <plataforma/arrext.h>
#include <plataforma/cadenas.h>
#include <plataforma/matematicas.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace pnlista {

namespace {

using TipoClave = i_tipo_clave_t;
using Clave = i_clave_t;

Clave clave_texto(const WCHAR *texto, pnlista_fila_t *fila)
{
    return Clave::de_texto(texto, fila);
}

// The key of `celda` (null: an empty slot) of `pnfila`.
Clave clave_de_celda(const pnlista_celda_t *celda, pnlista_fila_t *pnfila)
{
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

}  // namespace

Clave i_clave_celda(pnlista_fila_t *pnfila, ULONG columna)
{
    return clave_de_celda(i_celda(pnfila, columna), pnfila);
}

namespace {

constexpr double PRECISION = 1e-10;  // numbers closer than this are equal

// a against b, ascending.
int compara(const Clave &a, const Clave &b)
{
    if (a.tipo != b.tipo)
        return ebamath_compara_dos_ulong(static_cast<ULONG>(a.tipo), static_cast<ULONG>(b.tipo));
    switch (a.tipo) {
    case TipoClave::texto:
        return widestr_compara_distinguiendo_may_y_min(a.texto, b.texto);
    case TipoClave::numero:
        return vemomath_compara_doubles(a.numero, b.numero, PRECISION);
    case TipoClave::puntero:
        return ebamath_nousar_compara_dos_punteros(a.puntero, b.puntero);
    }
    return 0;
}

// The keys of an array of one kind, copied out of the cells into a contiguous vector so that
// the comparisons read nothing else: a number, or a text as its first four units (big-endian,
// zeros past its end) and the offset of the rest. Each answers exactly as `compara`, so the
// merge sort takes the same steps.
struct ClaveNumero {
    double numero;
    uint32_t ind;  // of the row in the array
};

struct ClaveTexto {
    uint64_t prefijo;
    uint32_t cola;  // in Ordenacion::colas; read only when the prefix holds four units
    uint32_t ind;
};

// vemomath_compara_doubles(a, b, PRECISION) < 0, inlined.
bool menor_numero(const ClaveNumero &a, const ClaveNumero &b)
{
    return ES_MENOR_PREC(a.numero, b.numero, PRECISION) == CIERTO;
}

// A number as unsigned bits in the same order (-0 as 0, so that the two stay equal), for a
// radix sort; descending, the bits inverted.
struct BitsNumero {
    uint64_t bits;
    uint32_t ind;
};

uint64_t bits_en_orden(double v, bool ascendente)
{
    uint64_t b = std::bit_cast<uint64_t>(v == 0 ? 0.0 : v);
    b = (b >> 63) != 0 ? ~b : b | (uint64_t{1} << 63);
    return ascendente ? b : ~b;
}

double numero_de_bits(uint64_t b, bool ascendente)
{
    if (!ascendente)
        b = ~b;
    return std::bit_cast<double>((b >> 63) != 0 ? b & ~(uint64_t{1} << 63) : ~b);
}

// Stable LSD radix sort by `bits`, 11 bits a pass; a pass whose digit all share moves nothing.
void ordena_por_bits(std::vector<BitsNumero> &v, std::vector<BitsNumero> &aux)
{
    constexpr unsigned DIGITO = 11;
    constexpr size_t CUBOS = size_t{1} << DIGITO;
    constexpr unsigned PASADAS = (64 + DIGITO - 1) / DIGITO;
    std::vector<std::array<uint32_t, CUBOS>> cuentas(PASADAS);
    for (const BitsNumero &e : v)
        for (unsigned p = 0; p < PASADAS; ++p)
            ++cuentas[p][(e.bits >> (p * DIGITO)) & (CUBOS - 1)];
    aux.resize(v.size());
    for (unsigned p = 0; p < PASADAS; ++p) {
        std::array<uint32_t, CUBOS> &cuenta = cuentas[p];
        if (cuenta[(v.front().bits >> (p * DIGITO)) & (CUBOS - 1)] == v.size())
            continue;
        uint32_t suma = 0;
        for (uint32_t &c : cuenta)
            suma += std::exchange(c, suma);
        for (const BitsNumero &e : v)
            aux[cuenta[(e.bits >> (p * DIGITO)) & (CUBOS - 1)]++] = e;
        v.swap(aux);
    }
}

// A row of the array being sorted with what the walk needs of it afterwards, read while its key
// is: the walk then goes down the sorted rows without touching them again.
struct Hermana {
    pnlista_fila_t *fila;
    ArrPuntero *hijas;
    bool expandida;
};

struct Ordenacion {
    Ordenacion(ULONG c, bool a, ArrPuntero *v) : columna(c), ascendente(a), visibles(v) {}

    ULONG columna;
    bool ascendente;
    ArrPuntero *visibles;  // built on the way; null when a pending view builds them
    // Reused from one array to the next.
    std::vector<Hermana> pila;  // the rows of the arrays on the walk, level above level
    std::vector<Hermana> copia;
    std::vector<const pnlista_celda_t *> celdas;
    std::vector<Clave> claves;
    std::vector<ClaveNumero> numeros;
    std::vector<BitsNumero> bits;
    std::vector<BitsNumero> bits_aux;
    std::vector<ClaveTexto> textos;
    std::vector<WCHAR> colas;
    std::vector<uint32_t> orden;  // the sorted rows, by their index in the array
};

template <typename T, typename Menor>
void ordena(std::vector<T> &claves, bool ascendente, Menor menor)
{
    // Descending passes the second key first; equal keys keep their order either way.
    if (ascendente)
        ebaarray_ordena_estable(claves.data(), claves.size(), menor);
    else
        ebaarray_ordena_estable(claves.data(), claves.size(), [&](const T &a, const T &b) { return menor(b, a); });
}

// Below this many rows the merge sort itself is cheaper than the radix sort's counts.
constexpr size_t MIN_RADIX = 256;

// Sorts keys of numbers alone. The merge sort with the tolerance gives the exact order, equal
// numbers in their order, whenever the tolerance tells every two distinct neighbours of that
// order apart (never so beside a NaN): then a radix sort finds it, and the neighbours are
// checked; otherwise the merge sort itself.
void ordena_numeros(Ordenacion &o)
{
    const size_t n = o.claves.size();
    if (n >= MIN_RADIX) {
        o.bits.clear();
        for (size_t i = 0; i < n; ++i)
            o.bits.push_back(BitsNumero{bits_en_orden(o.claves[i].numero, o.ascendente), static_cast<uint32_t>(i)});
        ordena_por_bits(o.bits, o.bits_aux);
        bool exacto = true;
        for (size_t i = 1; i < n && exacto; ++i) {
            if (o.bits[i - 1].bits == o.bits[i].bits)
                continue;
            ClaveNumero a{numero_de_bits(o.bits[i - 1].bits, o.ascendente), 0};
            ClaveNumero b{numero_de_bits(o.bits[i].bits, o.ascendente), 0};
            exacto = o.ascendente ? menor_numero(a, b) : menor_numero(b, a);
        }
        if (exacto) {
            for (const BitsNumero &c : o.bits)
                o.orden.push_back(c.ind);
            return;
        }
    }
    o.numeros.clear();
    for (size_t i = 0; i < n; ++i)
        o.numeros.push_back(ClaveNumero{o.claves[i].numero, static_cast<uint32_t>(i)});
    ordena(o.numeros, o.ascendente, menor_numero);
    for (const ClaveNumero &c : o.numeros)
        o.orden.push_back(c.ind);
}

// Sorts keys of texts alone; false when their tails would not fit 32-bit offsets.
bool ordena_textos(Ordenacion &o)
{
    o.textos.clear();
    o.colas.clear();
    for (size_t i = 0; i < o.claves.size(); ++i) {
        if (i + 16 < o.claves.size())
            __builtin_prefetch(o.claves[i + 16].texto);
        const WCHAR *t = o.claves[i].texto;
        uint64_t prefijo = 0;
        size_t n = 0;
        for (; n < 4 && t[n] != 0; ++n)
            prefijo |= static_cast<uint64_t>(t[n]) << (48 - 16 * n);
        auto cola = static_cast<uint32_t>(o.colas.size());
        if (n == 4) {
            if (o.colas.size() > UINT32_MAX - 1)
                return false;
            for (t += 4; *t != 0; ++t)
                o.colas.push_back(*t);
            o.colas.push_back(0);
        }
        o.textos.push_back(ClaveTexto{prefijo, cola, static_cast<uint32_t>(i)});
    }
    const WCHAR *colas = o.colas.data();
    ordena(o.textos, o.ascendente, [colas](const ClaveTexto &a, const ClaveTexto &b) {
        if (a.prefijo != b.prefijo)
            return a.prefijo < b.prefijo;
        // Equal prefixes that end before four units are equal texts.
        return (a.prefijo & 0xFFFF) != 0 && widestr_compara_distinguiendo_may_y_min(colas + a.cola, colas + b.cola) < 0;
    });
    for (const ClaveTexto &c : o.textos)
        o.orden.push_back(c.ind);
    return true;
}

// Mixed kinds, or addresses: the keys as they are.
void ordena_mezcla(Ordenacion &o)
{
    for (size_t i = 0; i < o.claves.size(); ++i)
        o.orden.push_back(static_cast<uint32_t>(i));
    const Clave *claves = o.claves.data();
    ordena(o.orden, o.ascendente, [claves](uint32_t a, uint32_t b) { return compara(claves[a], claves[b]) < 0; });
}

// The rows of `o.pila` from `base`, in their array's order, are put in the sorted order.
void ordena_claves(size_t base, Ordenacion &o)
{
    TipoClave tipo = o.claves.empty() ? TipoClave::texto : o.claves.front().tipo;
    bool un_tipo = std::all_of(o.claves.begin(), o.claves.end(), [tipo](const Clave &c) { return c.tipo == tipo; });
    o.orden.clear();
    if (un_tipo && tipo == TipoClave::numero) {
        ordena_numeros(o);
    } else if (!un_tipo || tipo != TipoClave::texto || !ordena_textos(o)) {
        ordena_mezcla(o);
    }
    o.copia.assign(o.pila.begin() + static_cast<std::ptrdiff_t>(base), o.pila.end());
    for (size_t i = 0; i < o.orden.size(); ++i)
        o.pila[base + i] = o.copia[o.orden[i]];
}

// Sorts each sibling array below `filas` and appends, when the rows are shown (`visibles`), each
// row to the visible rows in the order they are shown: one walk of the tree.
void ordena_filas(ULONG profundidad, ArrPuntero *filas, bool visibles, Ordenacion &o)
{
    ULONG recursividad = profundidad + 1;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad))
        return;
    size_t base = o.pila.size();
    ULONG n = i_num_filas(filas);
    for (ULONG i = 0; i < n; ++i)
        o.pila.push_back(Hermana{i_fila(filas, i), nullptr, false});
    // The rows, their slot arrays and their cells lie wherever they were made: each is read in a
    // pass of its own, with the memory of the ones ahead asked for, so that the reads overlap.
    constexpr ULONG ADELANTO = 16;
    o.celdas.clear();
    for (ULONG i = 0; i < n; ++i) {
        if (i + ADELANTO < n)
            __builtin_prefetch(o.pila[base + i + ADELANTO].fila);
        Hermana &h = o.pila[base + i];
        if (i_PRESENTE(h.fila)) {
            h.hijas = h.fila->hijas;
            h.expandida = h.fila->expandido == CIERTO;
            if (i + ADELANTO < n && o.pila[base + i + ADELANTO].fila != nullptr)
                __builtin_prefetch(o.pila[base + i + ADELANTO].fila->celdas);
        }
    }
    for (ULONG i = 0; i < n; ++i) {
        pnlista_fila_t *fila = o.pila[base + i].fila;
        if (i + ADELANTO < n && o.pila[base + i + ADELANTO].fila != nullptr) {
            // An array's header may span two cache lines.
            const char *celdas = reinterpret_cast<const char *>(o.pila[base + i + ADELANTO].fila->celdas);
            __builtin_prefetch(celdas);
            __builtin_prefetch(celdas + 64);
        }
        o.celdas.push_back(fila != nullptr ? i_celda(fila, o.columna) : nullptr);
    }
    o.claves.clear();
    for (ULONG i = 0; i < n; ++i) {
        if (i + ADELANTO < n && o.celdas[i + ADELANTO] != nullptr)
            __builtin_prefetch(o.celdas[i + ADELANTO]);
        pnlista_fila_t *fila = o.pila[base + i].fila;
        o.claves.push_back(fila != nullptr ? clave_de_celda(o.celdas[i], fila) : Clave::de_texto(u"", nullptr));
    }
    ordena_claves(base, o);
    for (ULONG i = 0; i < n; ++i) {
        Hermana h = o.pila[base + i];
        arr_SetPunteroConTipo(filas, i, h.fila, struct pnlista_fila_t);
        if (visibles && o.visibles != nullptr && h.fila != nullptr)
            arr_AppendPunteroST(o.visibles, h.fila, pnlista_fila_t);
        if (h.hijas != nullptr)
            ordena_filas(recursividad, h.hijas, visibles && h.expandida, o);
    }
    o.pila.resize(base);
}

}  // namespace

void i_ordena_columna(ULONG columna, pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return;
    struct Lista_t *lista = pnlista->lista;
    const pnlista_estado_t *estado = pnlista->estado_nueva_construccion;
    Ordenacion o(columna, lista_get_ordenaAscendente(lista) == CIERTO,
                 estado == nullptr ? arr_CreaPunteroST(0, pnlista_fila_t) : nullptr);
    ordena_filas(0, pnlista->filas, true, o);
    lista_bloquea_redibujo(lista, CIERTO);
    // Without a pending view the selection keeps its place on the screen.
    ULONG ind = pnlista->ind_fila_seleccionada;
    ArrPuntero *anterior = pnlista->filas_visibles;
    pnlista->filas_visibles = estado == nullptr ? o.visibles : i_crea_filas_lista(estado, &ind, pnlista->filas);
    if (ind != VO_ULONG_NINGUNO && ind >= i_num_filas(pnlista->filas_visibles))
        ind = VO_ULONG_NINGUNO;
    i_cambia_datos_lista(pnlista, nullptr, ind);
    // Only now that the toolkit list holds the new array.
    arr_DestruyePunteroConTipo(&anterior, struct pnlista_fila_t);
    lista_actualizaSeleccion(lista);
    lista_bloquea_redibujo(lista, FALSO);
}

}  // namespace pnlista
