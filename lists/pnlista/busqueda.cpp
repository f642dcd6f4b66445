// The row search: a line of the base panel library's text search per row of the whole tree,
// depth first, collapsed subtrees included; the row of the accepted line is selected.
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>

#include <vector>

namespace pnlista {

namespace {

struct Busqueda {
    ULONG columna_ruta;
    ULONG columna_texto;
    ULONG columna_texto2;
    ULONG columna_icono;
    struct pnbustxt_t *lista;
    std::vector<pnlista_fila_t *> pnfilas_secuencialmente;  // a line's row, by its index
};

// A column's title, the empty text for none.
const WCHAR *titulo(const pnlista_t *pnlista, ULONG columna)
{
    if (columna == VO_ULONG_NINGUNO)
        return u"";
    const pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna);
    return cabecera != nullptr && widestr_hay_texto(cabecera->titulo) ? cabecera->titulo : u"";
}

const WCHAR *texto(const pnlista_fila_t *pnfila, ULONG columna)
{
    const pnlista_celda_t *celda = columna != VO_ULONG_NINGUNO ? i_celda(pnfila, columna) : nullptr;
    return celda != nullptr && widestr_hay_texto(celda->texto) ? celda->texto : u"";
}

void anade_lineas(ULONG profundidad, const ArrPuntero *filas, const WCHAR *ruta_padre, Busqueda &b)
{
    ULONG recursividad = profundidad + 1;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad))
        return;
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        pnlista_fila_t *pnfila = i_fila(filas, i);
        if (!i_PRESENTE(pnfila))
            continue;
        WCHAR *ruta = widestr_copia(ruta_padre);
        pnbustxt_concatena_ruta_busqueda(&ruta, texto(pnfila, b.columna_ruta));
        const pnlista_celda_t *celda_icono =
            b.columna_icono != VO_ULONG_NINGUNO ? i_celda(pnfila, b.columna_icono) : nullptr;
        struct Imagen_t *icono =
            celda_icono != nullptr && celda_icono->icono != nullptr ? imagen_copia(celda_icono->icono) : nullptr;
        pnbustxt_append_texto(b.lista, ruta, texto(pnfila, b.columna_texto), 0, texto(pnfila, b.columna_texto2), icono,
                              0, 1);
        b.pnfilas_secuencialmente.push_back(pnfila);
        anade_lineas(recursividad, pnfila->hijas, ruta, b);
        widestr_destruye(&ruta);
    }
}

}  // namespace

}  // namespace pnlista

using namespace pnlista;

extern "C" {

void pnlista_lanza_seleccion_fila_mediante_pnbustxt(pnlista_t *pnlista, const char *id_dialogo, ULONG columna_ruta,
                                                    ULONG columna_texto, ULONG columna_texto2, ULONG columna_icono,
                                                    const WCHAR *texto_inicial, ULONG *ind_seleccion,
                                                    struct Dialogo_t *padre)
{
    if (!i_PRESENTE(pnlista))
        return;
    Busqueda b{columna_ruta, columna_texto, columna_texto2, columna_icono, pnbustxt_crea_vacio(), {}};
    pnbustxt_set_atributo_titulos_columnas(b.lista, titulo(pnlista, columna_ruta), titulo(pnlista, columna_texto), u"",
                                           titulo(pnlista, columna_texto2));
    anade_lineas(0, pnlista->filas, u"", b);
    ULONG linea = ind_seleccion != nullptr ? *ind_seleccion : 0;
    const uint64_t generacion = pnlista->generacion_filas;
    struct Panel_t *panel = pnbustxt_panel(b.lista, texto_inicial, &linea, CIERTO, 0);
    VOBOOL aceptado = pnbustxt_lanza_dialogo_buscar(id_dialogo, padre, 0, panel);
    // The line comes back from the dialog: only one of the sequence selects, and only while its
    // rows live.
    if (aceptado == CIERTO && linea < b.pnfilas_secuencialmente.size() && pnlista->generacion_filas == generacion)
        pnlista_set_fila_seleccionada(pnlista, b.pnfilas_secuencialmente[linea]);
    if (ind_seleccion != nullptr)
        *ind_seleccion = linea;
}

}  // extern "C"
