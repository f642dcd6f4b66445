// The columns over the fields of a list's row records: checks, icons, texts, numbers and texts
// computed from the row, each read at a byte offset of the record; their background callbacks;
// the list's own icons, and the sortable view that orders the lines by a column's values.
#define VO_ORIGEN "toolkit"

#include "lista_interna.h"

#include "comprobaciones.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

#define LISTA_PRESENTE(lista) tk::presente((lista), "(lista) != NULL", __LINE__)
#define COLUMNA_PRESENTE(columna) tk::presente((columna), "(columna) != NULL", __LINE__)

// A field of the record; the record's layout is its owner's, so it may be misaligned.
template <typename T>
T lee(const void *fila, ULONG desplazamiento)
{
    // The bytes are copied as they are, so T must match the field's real type and size in the
    // record. A uint16_t read on a wider field would see only part of it.
    T valor;
    std::memcpy(&valor, static_cast<const unsigned char *>(fila) + desplazamiento, sizeof valor);
    return valor;
}

// Common start of the column creators here. A null row type becomes an empty string, since a
// std::string cannot be built from null. The column belongs to no list until it is added to one.
ColumnaLista_t *nueva(tk::ClaseColumna clase, const WCHAR *titulo, const char *tipo_fila, ULONG desplazamiento)
{
    auto *columna = new ColumnaLista_t;
    columna->clase = clase;
    columna->titulo = tk::de_wide(titulo);
    columna->tipo_fila = tipo_fila != nullptr ? tipo_fila : "";
    columna->desplazamiento = desplazamiento;
    return columna;
}

// Moves a callback out of the caller's variable and clears it, so that only one side can free it.
// A null argument simply gives null.
Callback *toma(Callback **callback)
{
    if (callback == nullptr)
        return nullptr;
    Callback *propio = *callback;
    *callback = nullptr;
    return propio;
}

// The image still belongs to the array. An index past its end, or no array at all, gives null
// instead of reading out of range.
const struct Imagen_t *imagen_de(const ArrPuntero *imagenes, ULONG indice)
{
    if (imagenes == nullptr || indice >= arr_NumElemsPuntero(imagenes))
        return nullptr;
    return static_cast<const struct Imagen_t *>(nousar_arr_get_puntero(imagenes, nullptr, indice));
}

void pon_icono(tk::CeldaDibujada &d, ULONG indice, const struct Imagen_t *imagen)
{
    d.tipo = TKUSUARIO_CELDA_ICONO;
    // The index is kept even when there is no image for it, so the cell still tells which icon the
    // row asked for.
    d.indice_icono = indice;
    if (imagen != nullptr)
        d.imagenes = imagen_nombre(imagen);
}

void pon_texto(tk::CeldaDibujada &d, std::u16string texto)
{
    d.tipo = TKUSUARIO_CELDA_TEXTO;
    // Set for an empty text too, which tells a text cell with nothing in it from a cell of another
    // kind.
    d.con_texto = true;
    d.texto = std::move(texto);
}

// The text a computed or generic column shows for the row (empty when none).
std::u16string texto_calculado(Lista_t &lista, ColumnaLista_t &columna, const void *fila)
{
    if (columna.clase == tk::ClaseColumna::Calculada) {
        CeldaListaCalculada_t celda;
        if (columna.calculada != nullptr) {
            ++lista.registro.rellenos;
            // The function receives the row and writes into the local cell through
            // lista_celdaSetCadenaU. If it writes nothing, the text stays empty.
            columna.calculada(&celda, const_cast<void *>(fila));
        }
        return celda.texto;
    }
    // For a generic column the field holds a pointer, and it is that pointer, not the row, that
    // the function receives. A null one gives an empty text without a call.
    const void *dato = lee<const void *>(fila, columna.desplazamiento);
    if (dato == nullptr || columna.generica == nullptr)
        return {};
    ++lista.registro.rellenos;
    WCHAR *texto = columna.generica(dato);
    std::u16string copia = tk::de_wide(texto);
    // The string returned by the function belongs to this code, so it is freed as soon as it has
    // been copied.
    widestr_destruye(&texto);
    return copia;
}

// What a sort compares: a number, or a text compared unit by unit.
struct Clave {
    // Says which of the two values below counts in a comparison.
    bool es_texto = false;
    double numero = 0.0;
    std::u16string texto;
};

// Texts are compared by their UTF-16 units, not by the rules of a language, so "Z" comes before
// "a".
bool menor(const Clave &a, const Clave &b)
{
    if (a.es_texto)
        return a.texto < b.texto;
    // NaN after every number, so that the order stays strict and weak.
    if (std::isnan(a.numero))
        return false;
    // With 3 against NaN this is true, and with NaN against 3 the test above has already answered
    // false, so the two answers never contradict each other.
    return std::isnan(b.numero) || a.numero < b.numero;
}

// Takes the sort value from the row itself and not from a drawn cell, so lines out of view can be
// sorted too. Icons sort by their index, and computed texts by the text they would show.
Clave clave_de(Lista_t &lista, ColumnaLista_t &columna, const void *fila)
{
    Clave c;
    if (fila == nullptr)
        return c;
    switch (columna.clase) {
    case tk::ClaseColumna::Check:
        // Every value other than FALSO becomes 1, so all marked rows tie and keep their order
        // among themselves. Ascending order puts the unmarked ones first.
        c.numero = lee<VOBOOL>(fila, columna.desplazamiento) != FALSO ? 1.0 : 0.0;
        break;
    case tk::ClaseColumna::Icono:
        c.numero = lee<uint16_t>(fila, columna.desplazamiento);
        break;
    case tk::ClaseColumna::IconoLista:
        ++lista.registro.rellenos;
        c.numero = callback_nousar_lanza_ulong_dato(columna.icono, fila);
        break;
    case tk::ClaseColumna::Numero:
        c.numero = lee<double>(fila, columna.desplazamiento);
        break;
    case tk::ClaseColumna::Texto:
        c.es_texto = true;
        c.texto = tk::de_wide(lee<const WCHAR *>(fila, columna.desplazamiento));
        break;
    case tk::ClaseColumna::Calculada:
    case tk::ClaseColumna::Generica:
        c.es_texto = true;
        c.texto = texto_calculado(lista, columna, fila);
        break;
    // ordena_por_columna turns these columns away before asking for any key; the case only
    // completes the switch.
    case tk::ClaseColumna::Ribbon:
        break;
    }
    return c;
}

}  // namespace

namespace tk {

const char *nombre_clase_columna(ClaseColumna clase)
{
    // With no default branch, a compiler can warn when a class is added without a name. The "?"
    // below is reached only by a value outside the listed ones.
    switch (clase) {
    case ClaseColumna::Ribbon: return "ribbon";
    case ClaseColumna::Check: return "check";
    case ClaseColumna::Icono: return "icono";
    case ClaseColumna::IconoLista: return "icono_lista";
    case ClaseColumna::Texto: return "texto";
    case ClaseColumna::Numero: return "numero";
    case ClaseColumna::Calculada: return "calculada";
    case ClaseColumna::Generica: return "generica";
    }
    return "?";
}

// Lista_t::rellena calls this for every class except Ribbon. A missing row gives a cell marked as
// coming from a field but otherwise empty, and no callback is run for it.
CeldaDibujada dibuja_campo(Lista_t &lista, ColumnaLista_t &columna, const void *fila)
{
    CeldaDibujada d;
    d.de_campo = true;
    if (fila == nullptr)
        return d;
    switch (columna.clase) {
    case ClaseColumna::Check:
        d.tipo = TKUSUARIO_CELDA_CHECK;
        d.con_check = true;
        d.marcado = lee<VOBOOL>(fila, columna.desplazamiento) != FALSO;
        break;
    case ClaseColumna::Icono: {
        auto indice = lee<uint16_t>(fila, columna.desplazamiento);
        // The special index means no icon and is not looked up. The cell records it all the same.
        pon_icono(d, indice, indice == VO_USHORT_SIN_LIMITE ? nullptr : imagen_de(columna.imagenes, indice));
        break;
    }
    case ClaseColumna::IconoLista: {
        ++lista.registro.rellenos;
        // The callback answers with a position in the list's own icons. One past the end leaves
        // the cell without an image.
        ULONG indice = callback_nousar_lanza_ulong_dato(columna.icono, fila);
        pon_icono(d, indice, indice < lista.iconos.size() ? lista.iconos[indice] : nullptr);
        break;
    }
    case ClaseColumna::Texto:
        pon_texto(d, tk::de_wide(lee<const WCHAR *>(fila, columna.desplazamiento)));
        break;
    case ClaseColumna::Numero:
        d.tipo = TKUSUARIO_CELDA_NUMERO;
        d.con_numero = true;
        // The value is passed on exactly as stored; the column's limits and precision play no part
        // here.
        d.numero = lee<double>(fila, columna.desplazamiento);
        break;
    case ClaseColumna::Calculada:
    case ClaseColumna::Generica:
        pon_texto(d, texto_calculado(lista, columna, fila));
        break;
    case ClaseColumna::Ribbon:
        break;
    }
    return d;
}

// The field at the offset must be a pointer, because texto_calculado reads it as one and hands it
// to the function.
ColumnaLista_t *crea_columna_generica(const WCHAR *titulo, TextoGenerico funcion, ULONG desplazamiento)
{
    ColumnaLista_t *columna = nueva(ClaseColumna::Generica, titulo, nullptr, desplazamiento);
    columna->generica = funcion;
    return columna;
}

// Sorts the view only: it builds a table from shown position to row and leaves the data array
// untouched. It answers false just for a Ribbon column, which has no value to compare.
bool ordena_por_columna(Lista_t &lista, ColumnaLista_t &columna, bool ascendente)
{
    if (columna.clase == ClaseColumna::Ribbon)
        return false;
    ULONG n = arr_NumElemsPuntero(lista.datos);
    // Each key is worked out once, before sorting. Making them inside the comparison would run the
    // callbacks many times, and an answer that changed midway would break the sort. The rows are
    // read in data order, not through linea, so an earlier sort has no influence on this one.
    std::vector<Clave> claves(n);
    for (ULONG i = 0; i < n; ++i)
        claves[i] = clave_de(lista, columna, nousar_arr_get_puntero(lista.datos, nullptr, i));
    // A callback may have destroyed the list while the keys were made; then the order and the
    // selection are left alone.
    if (lista.muerto)
        return true;
    // The selected row keeps its selection wherever it goes.
    ULONG fila_seleccionada = VO_ULONG_NINGUNO;
    if (*lista.indice != VO_ULONG_NINGUNO && *lista.indice < n)
        fila_seleccionada = lista.orden.empty() ? *lista.indice : lista.orden[*lista.indice];
    std::vector<ULONG> orden(n);
    for (ULONG i = 0; i < n; ++i)
        orden[i] = i;
    // Descending order swaps the arguments and does not reverse the result, so equal rows keep
    // their data order both ways. Keys 5, 3, 5 give {1, 0, 2} ascending and {0, 2, 1} descending.
    // Swapping also puts NaN first when descending.
    std::stable_sort(orden.begin(), orden.end(), [&](ULONG a, ULONG b) {
        return ascendente ? menor(claves[a], claves[b]) : menor(claves[b], claves[a]);
    });
    lista.orden = std::move(orden);
    ++lista.registro.ordenaciones;
    // Finds the new position of the selected row. If row 0 was selected and the new order is {1,
    // 0, 2}, the selection becomes 1.
    if (fila_seleccionada != VO_ULONG_NINGUNO)
        for (ULONG i = 0; i < n; ++i)
            if (lista.orden[i] == fila_seleccionada)
                lista.pon_seleccion(i);
    lista.dibuja();
    return true;
}

// Flips the mark inside the owner's record. It neither looks at editable nor redraws, so the
// caller decides whether the change is allowed and refreshes the line.
void conmuta_check(const ColumnaLista_t &columna, void *fila)
{
    if (fila == nullptr)
        return;
    // Any value other than FALSO counts as marked, so a stored 5 becomes FALSO and the next flip
    // gives CIERTO.
    VOBOOL valor = lee<VOBOOL>(fila, columna.desplazamiento) != FALSO ? FALSO : CIERTO;
    std::memcpy(static_cast<unsigned char *>(fila) + columna.desplazamiento, &valor, sizeof valor);
}

}  // namespace tk

extern "C" {

struct ColumnaLista_t *lista_nousar_columnaCreaCheckBoxU(const WCHAR *titulo, const char *tipo_fila,
                                                        ULONG desplazamiento, ULONG reservado,
                                                        uint16_t permiso_edicion)
{
    (void)reservado;
    ColumnaLista_t *columna = nueva(tk::ClaseColumna::Check, titulo, tipo_fila, desplazamiento);
    // Only the value 1 makes the check editable; any other leaves it fixed.
    columna->editable = permiso_edicion == 1;
    return columna;
}

struct ColumnaLista_t *lista_nousar_columnaCreaIcono2(const WCHAR *titulo, ULONG reservado1, const char *tipo_fila,
                                                     ULONG desplazamiento, ULONG reservado2, ArrPuntero **imagenes,
                                                     ULONG reservado3, ULONG reservado4)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    (void)reservado4;
    ColumnaLista_t *columna = nueva(tk::ClaseColumna::Icono, titulo, tipo_fila, desplazamiento);
    // The array passes to the column, which destroys it later. Without one the problem is reported
    // but the column is still made, and its cells carry an index with no image.
    if (tk::presente(imagenes, "(imagenes) != NULL", __LINE__)) {
        columna->imagenes = *imagenes;
        *imagenes = nullptr;
    }
    return columna;
}

// The field must hold a pointer to the text, not the characters themselves. It is followed at each
// draw, so it has to stay valid while the list is in use.
struct ColumnaLista_t *lista_nousar_columnaCreaU(const WCHAR *titulo, const char *tipo_fila, ULONG desplazamiento,
                                                ULONG reservado1, ULONG reservado2, ULONG reservado3,
                                                ULONG reservado4)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    (void)reservado4;
    return nueva(tk::ClaseColumna::Texto, titulo, tipo_fila, desplazamiento);
}

struct ColumnaLista_t *lista_nousar_columnaCreaNum_u(const WCHAR *titulo, const char *tipo_fila,
                                                    ULONG desplazamiento, ULONG reservado1, ULONG reservado2,
                                                    ULONG reservado3, double minimo, double maximo, double precision,
                                                    ULONG unidad, const void *reservado4, ULONG reservado5,
                                                    ULONG reservado6)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    (void)reservado4;
    (void)reservado5;
    (void)reservado6;
    ColumnaLista_t *columna = nueva(tk::ClaseColumna::Numero, titulo, tipo_fila, desplazamiento);
    columna->minimo = minimo;
    columna->maximo = maximo;
    columna->precision = precision;
    columna->unidad = unidad;
    return columna;
}

struct ColumnaLista_t *lista_nousar_columnaCreaCalculada2U(const WCHAR *titulo, const char *tipo_fila,
                                                          ULONG reservado1, vo_procedimiento_t funcion,
                                                          ULONG reservado2, ULONG reservado3, ULONG reservado4)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    (void)reservado4;
    VO_ASSERT(funcion.funcion != nullptr);
    // There is no field behind a computed column, so the offset is set to none and must never be
    // used to read the row.
    ColumnaLista_t *columna = nueva(tk::ClaseColumna::Calculada, titulo, tipo_fila, VO_ULONG_NINGUNO);
    columna->calculada = funcion;
    return columna;
}

// Meant to be called from a computed column's function, on the cell it was handed. The text is
// copied, so the function may free its own string afterwards.
void lista_celdaSetCadenaU(struct CeldaListaCalculada_t *celda, const WCHAR *texto)
{
    if (!tk::presente(celda, "(celda) != NULL", __LINE__))
        return;
    celda->texto = tk::de_wide(texto);
    celda->con_texto = true;
}

// The list takes the icon even when the call fails. The order of these calls matters: the first
// icon added is index 0 for the callbacks of IconoLista columns.
void lista_anadeIcono(struct Lista_t *lista, struct Imagen_t *imagen)
{
    if (!LISTA_PRESENTE(lista)) {
        imagen_destruye(&imagen);
        return;
    }
    if (tk::presente(imagen, "(imagen) != NULL", __LINE__))
        lista->iconos.push_back(imagen);
}

struct ColumnaLista_t *lista_nousar_columnaIcono(struct Lista_t *lista, ULONG reservado1, const char *tipo_fila,
                                                ULONG reservado2, ULONG reservado3, Callback **callback,
                                                ULONG reservado4)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    (void)reservado4;
    // Taken before the checks, so that the callback is freed on failure and the caller's pointer
    // is cleared in every case.
    Callback *propio = toma(callback);
    if (!LISTA_PRESENTE(lista) || !tk::presente(propio, "(callback) != NULL", __LINE__)) {
        callback_nousar_destruye(&propio);
        return nullptr;
    }
    ColumnaLista_t *columna = nueva(tk::ClaseColumna::IconoLista, u"", tipo_fila, VO_ULONG_NINGUNO);
    columna->icono = propio;
    // Unlike the other creators, this one also adds the column. The returned pointer belongs to
    // the list and must not be added again.
    lista_columnaAnade(lista, columna);
    return columna;
}

// Takes over the callback whether or not there is a column, and destroys the one it replaces. The
// new colours appear at the next draw, since none is started here.
void lista_nousar_columnaColorFondo(struct ColumnaLista_t *columna, ULONG reservado1, ULONG reservado2,
                                    ULONG reservado3, Callback **callback, ULONG reservado4)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    (void)reservado4;
    Callback *propio = toma(callback);
    if (!COLUMNA_PRESENTE(columna)) {
        callback_nousar_destruye(&propio);
        return;
    }
    callback_nousar_destruye(&columna->color_fondo);
    columna->color_fondo = propio;
}

void lista_columnaSetAyuda_u(struct ColumnaLista_t *columna, const WCHAR *ayuda)
{
    if (COLUMNA_PRESENTE(columna))
        columna->ayuda = tk::de_wide(ayuda);
}

void lista_columnaOrganiza(struct Lista_t *lista, struct ColumnaLista_t *columna)
{
    if (!LISTA_PRESENTE(lista) || !COLUMNA_PRESENTE(columna))
        return;
    // The mark is set only on a column of this same list; a loose one or one from another list is
    // left unchanged.
    bool suya = columna->lista == lista;
    VO_ASSERT(suya);
    if (suya)
        columna->organizada = true;
}

}  // extern "C"
