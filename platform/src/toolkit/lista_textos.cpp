// The list of texts: a list over its own copies of the texts, in one column of text cells.
#define VO_ORIGEN "toolkit"

#include "lista_interna.h"

#include <plataforma/callback.h>
#include <plataforma/cadenas.h>
#include <plataforma/toolkit/rbncelda.h>

namespace {

struct TextoLinea {
    std::u16string texto;
};

void destruye_linea(struct TextoLinea **linea)
{
    delete *linea;
    *linea = nullptr;
}

// Has the void ** form that comp_destruyeDato takes, and frees the lines together with their
// array.
void destruye_lineas(void **lineas)
{
    auto *array = static_cast<ArrPuntero *>(*lineas);
    arr_DestruyeEstructurasConTipo(&array, destruye_linea, struct TextoLinea);
    *lineas = nullptr;
}

// The list's fill callback: the cell and the line's element in its two leading slots.
void rellena(const vemospy_bloque_t *bloque)
{
    auto *celda = static_cast<RbnCelda_t *>(vemospy_lee_puntero(bloque, 0));
    auto *linea = static_cast<const TextoLinea *>(vemospy_lee_puntero(bloque, 8));
    if (celda != nullptr && linea != nullptr)
        rbncelda_set_celda_tipo_TEXTO(celda, linea->texto.c_str(), 0, 0, 0);
}

}  // namespace

// Builds an ordinary list over an array of copies, with one ribbon column whose cells `rellena`
// fills from each line.
extern "C" struct Lista_t *lista_nousar_creaArrCadenau(const char *id, const WCHAR *titulo_columna,
                                                       const ArrCadenaU *lineas, ULONG reservado1, ULONG reservado2,
                                                       ULONG ancho, ULONG alto, ULONG reservado3, ULONG reservado4,
                                                       ULONG reservado5, ULONG reservado6)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    (void)reservado4;
    (void)reservado5;
    (void)reservado6;
    ArrPuntero *copias = arr_CreaPunteroConTipo(0, struct TextoLinea);
    // The texts are copied, so the list does not depend on `lineas` afterwards. A null text
    // becomes an empty line, which keeps line numbers equal to the indices in `lineas`; a null
    // `lineas` gives a list without lines.
    for (ULONG i = 0; lineas != nullptr && i < arr_NumElemsCADENA_u(lineas); ++i) {
        const WCHAR *texto = arr_GetCADENA_u(lineas, i);
        arr_AppendPunteroConTipo(copias, new TextoLinea{texto != nullptr ? texto : u""}, struct TextoLinea);
    }
    Lista_t *lista = nullptr;
    lista_nousar_crea(id, copias, 0, 0, "struct TextoLinea", ancho, alto, 0, 0, nullptr, 0, 0, nullptr, &lista, 0);
    // A list only borrows its array, so the copies are handed to the component with the function
    // that frees them. This needs the list to exist already.
    comp_destruyeDato(lista_getComp(lista), "ArrPuntero *", copias, destruye_lineas);
    Callback *relleno = callback_nousar_crea(rellena, vemospy_parametro(2, 8, 0, 8, 0));
    Callback *pulsado = nullptr;
    lista_columnaAnade(lista, lista_nousar_columnaCreaCeldaRibbon(titulo_columna != nullptr ? titulo_columna : u"",
                                                                  "struct TextoLinea", &relleno, &pulsado));
    // Null and empty titles differ: null hides the header, while an empty one keeps it with no
    // text.
    if (titulo_columna == nullptr)
        lista_ocultar_cabecera(lista);
    lista_setOrdenable(lista, FALSO);
    return lista;
}
