// The selection object: creation from texts, elements appended, the search option, and its
// destruction with everything it owns; the 8-bit forms convert and call the wide ones.
#include "pnselele_interno.h"

#include <plataforma/utunicode.h>

namespace pnselele {

namespace {

// Frees what the element owns before the element itself, since the three members are reached
// through it. i_destruye_pnselele passes it to the array as the destructor of each element. A null
// at either level is reported and nothing is freed.
void i_destruye_elemento(pnselele_elemento_t **elemento)
{
    if (!i_PRESENTE(elemento) || !i_PRESENTE(*elemento))
        return;
    imagen_destruye(&(*elemento)->icono);
    widestr_destruye(&(*elemento)->tipo);
    widestr_destruye(&(*elemento)->texto);
    vemospy_libera(elemento);
}

// Both titles are copied because the 8-bit forms free their converted texts as soon as they
// return. The element array exists from the start, though empty, so appending and counting use it
// without a null test; datos_filas stays null until a panel is built.
pnselele_t *i_crea(const WCHAR *titulo_check, const WCHAR *titulo_columna)
{
    auto *pnselele = vemospy_nuevo<pnselele_t>(VO_ORIGEN, __LINE__);
    pnselele->titulo_check = widestr_copia_opcional(titulo_check);
    pnselele->titulo_columna = widestr_copia_opcional(titulo_columna);
    pnselele->elementos = arr_CreaPunteroST(0, pnselele_elemento_t);
    return pnselele;
}

// The 8-bit twins: wide copies (null stays null), freed after the wide call.
struct Ancho {
    WCHAR *texto;
    explicit Ancho(const char *ansi) : texto(utunicode_ANSI_a_UNICODE(ansi)) {}
    // Runs when the 8-bit function returns, after the wide call has finished, so a wide function
    // must copy any text it keeps.
    ~Ancho() { utunicode_destruye_UNICODE(&texto); }
    // A copy would hold the same pointer, and two destructors would free it.
    Ancho(const Ancho &) = delete;
    Ancho &operator=(const Ancho &) = delete;
};

struct AnchoArray {
    ArrCadenaU *textos;
    explicit AnchoArray(const ArrCadena *ansi) : textos(utunicode_cadenas_ANSI_a_UNICODE(ansi)) {}
    ~AnchoArray() { utunicode_destruye_cadenas_UNICODE(&textos); }
    AnchoArray(const AnchoArray &) = delete;
    AnchoArray &operator=(const AnchoArray &) = delete;
};

}  // namespace

// Also the destructor that the check list and single selection builders register with their panel.
// The search datum, its index and the list are borrowed, so they are left alone.
void i_destruye_pnselele(pnselele_t **pnselele)
{
    if (!i_PRESENTE(pnselele) || !i_PRESENTE(*pnselele))
        return;
    pnselele_t *p = *pnselele;
    widestr_destruye(&p->titulo_check);
    widestr_destruye(&p->titulo_columna);
    // The elements go before the rows, which still point at their icons and texts: destroying a
    // row must not touch those borrowed pointers.
    arr_DestruyeEstructurasConTipo(&p->elementos, i_destruye_elemento, struct pnselele_elemento_t);
    if (p->datos_filas != nullptr)
        arr_DestruyeEstructurasConTipo(&p->datos_filas, i_destruye_datos_fila, struct i_datos_fila_t);
    vemospy_libera(pnselele);
}

// A null object answers false without a report, as the builders report it first through
// i_PRESENTE. `linea` is the line of the builder that asks, supplied by i_LIBRE_PARA_PANEL, so the
// report points there.
bool i_libre_para_panel(const pnselele_t *pnselele, int linea)
{
    if (pnselele == nullptr)
        return false;
    // One object serves one panel: a second would overwrite its rows and free it twice.
    return error_interno_comprueba(pnselele->datos_filas == nullptr && !pnselele->en_panel,
                                   "pnselele->datos_filas == NULL", VO_ORIGEN, linea);
}

// Makes the same test as i_libre_para_panel but reports nothing. An object with rows or with
// en_panel set is left as it is, because its panel will destroy it.
void i_descarta(pnselele_t **pnselele)
{
    if (pnselele != nullptr && *pnselele != nullptr && !(*pnselele)->en_panel && (*pnselele)->datos_filas == nullptr)
        i_destruye_pnselele(pnselele);
}

ULONG i_num_elementos(const pnselele_t *pnselele)
{
    return arr_NumElemsPunteroST(pnselele->elementos, pnselele_elemento_t);
}

}  // namespace pnselele

using namespace pnselele;

extern "C" {

pnselele_t *pnselele_crea_vacio_u(const WCHAR *titulo_check, const WCHAR *titulo_columna)
{
    return i_crea(titulo_check, titulo_columna);
}

pnselele_t *pnselele_crea_vacio(const char *titulo_check, const char *titulo_columna)
{
    Ancho check(titulo_check);
    Ancho columna(titulo_columna);
    return pnselele_crea_vacio_u(check.texto, columna.texto);
}

// Each identifier is the text's position: three texts get 0, 1 and 2. A null text is refused by
// the append and leaves a gap in the identifiers, without shifting the later ones. A null array
// gives an object with no elements.
pnselele_t *pnselele_crea_con_cadenas_u(const WCHAR *titulo_check, const WCHAR *titulo_columna,
                                        const ArrCadenaU *textos)
{
    pnselele_t *pnselele = i_crea(titulo_check, titulo_columna);
    for (ULONG i = 0; textos != nullptr && i < arr_NumElemsCADENA_u(textos); ++i)
        pnselele_append_elemento_u(pnselele, i, arr_GetCADENA_u(textos, i));
    return pnselele;
}

pnselele_t *pnselele_crea_con_cadenas(const char *titulo_check, const char *titulo_columna, const ArrCadena *textos)
{
    Ancho check(titulo_check);
    Ancho columna(titulo_columna);
    AnchoArray anchos(textos);
    return pnselele_crea_con_cadenas_u(check.texto, columna.texto, anchos.textos);
}

pnselele_t *pnselele_crea_con_ids_cadenas_u(const WCHAR *titulo_check, const WCHAR *titulo_columna,
                                            const ArrULong *ids, const ArrCadenaU *textos)
{
    pnselele_t *pnselele = i_crea(titulo_check, titulo_columna);
    // A null array counts as empty. With 5 texts and 3 identifiers the mismatch is reported and 3
    // elements are made; with 3 texts and 5 identifiers the last two are ignored. Null identifiers
    // bring `num` down to 0, so the loop does not read them.
    ULONG num = textos != nullptr ? arr_NumElemsCADENA_u(textos) : 0;
    ULONG num_ids = ids != nullptr ? arr_NumElemsULong(ids) : 0;
    // Elements stop where the identifiers do.
    if (!i_CUMPLE(num_ids >= num, "arr_NumElemsULong(ids) >= arr_NumElemsCADENA_u(textos)"))
        num = num_ids;
    for (ULONG i = 0; i < num; ++i)
        pnselele_append_elemento_u(pnselele, arr_GetULong(ids, i), arr_GetCADENA_u(textos, i));
    return pnselele;
}

pnselele_t *pnselele_crea_con_ids_cadenas(const char *titulo_check, const char *titulo_columna, const ArrULong *ids,
                                          const ArrCadena *textos)
{
    Ancho check(titulo_check);
    Ancho columna(titulo_columna);
    AnchoArray anchos(textos);
    return pnselele_crea_con_ids_cadenas_u(check.texto, columna.texto, ids, anchos.textos);
}

// The other append forms end here. It takes the icon over whatever the outcome, while the type and
// the text are copied. Identifiers are not compared with those already present. Append before
// building the panel: rows are made from the elements at that moment.
void pnselele_append_elemento_con_icono_y_tipo_u(pnselele_t *pnselele, ULONG id, struct Imagen_t *icono,
                                                 const WCHAR *tipo, const WCHAR *texto)
{
    if (!i_PRESENTE(pnselele) || !i_PRESENTE(texto)) {
        // Only the local pointer can be cleared here, so the caller must not use its own icon
        // pointer after a refused call.
        imagen_destruye(&icono);
        return;
    }
    auto *elemento = vemospy_nuevo<pnselele_elemento_t>(VO_ORIGEN, __LINE__);
    elemento->id = id;
    elemento->icono = icono;
    elemento->tipo = widestr_copia_opcional(tipo);
    elemento->texto = widestr_copia(texto);
    arr_AppendPunteroST(pnselele->elementos, elemento, pnselele_elemento_t);
}

void pnselele_append_elemento_con_icono_y_tipo(pnselele_t *pnselele, ULONG id, struct Imagen_t *icono,
                                               const char *tipo, const char *texto)
{
    Ancho tipo_ancho(tipo);
    Ancho texto_ancho(texto);
    pnselele_append_elemento_con_icono_y_tipo_u(pnselele, id, icono, tipo_ancho.texto, texto_ancho.texto);
}

void pnselele_append_elemento_u(pnselele_t *pnselele, ULONG id, const WCHAR *texto)
{
    pnselele_append_elemento_con_icono_y_tipo_u(pnselele, id, nullptr, nullptr, texto);
}

void pnselele_append_elemento(pnselele_t *pnselele, ULONG id, const char *texto)
{
    pnselele_append_elemento_con_icono_y_tipo(pnselele, id, nullptr, nullptr, texto);
}

// Only advice: 10 elements answer FALSO and 11 CIERTO, and the object is not changed. The host
// turns the search on with pnselele_set_con_boton_buscar.
VOBOOL pnselele_seria_aconsejable_poner_boton_buscar(const pnselele_t *pnselele)
{
    if (!i_PRESENTE(pnselele))
        return FALSO;
    return i_num_elementos(pnselele) > 10 ? CIERTO : FALSO;
}

// Both pointers are kept without copying, so they must stay valid as long as the panel can search.
// Call it before building the panel, whose list options are taken from the object then.
void pnselele_set_con_boton_buscar(pnselele_t *pnselele, const WCHAR *dato_busqueda, ULONG *ind_busqueda)
{
    if (!i_PRESENTE(pnselele))
        return;
    pnselele->con_boton_buscar = CIERTO;
    pnselele->dato_busqueda = dato_busqueda;
    pnselele->ind_busqueda = ind_busqueda;
}

}  // extern "C"
