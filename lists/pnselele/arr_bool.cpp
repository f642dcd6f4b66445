// The boolean-array panel: a plain check list of texts whose checks start as, and on
// acceptance are written back into, the host's array of booleans.
#include "pnselele_interno.h"

namespace pnselele {

namespace {

ULONG i_num_filas_bool(const ArrPuntero *filas)
{
    return arr_NumElemsPunteroST(filas, i_datos_fila_bool_t);
}

// Closing block: the list.
VOBOOL i_finaliza_al_menos_uno(const vemospy_bloque_t *bloque)
{
    // The block was packed with vemospy_parametro(1, 8, lista), a single 8-byte pointer, so the
    // list sits at offset 0.
    auto *lista = static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 0));
    ULONG num = lista_getNumFilas(lista);
    // One checked row is enough, so the scan stops at the first. A list with no rows, or none
    // checked, falls through to the warning, whose result becomes the answer.
    for (ULONG i = 0; i < num; ++i) {
        const auto *fila = static_cast<const i_datos_fila_bool_t *>(lista_filaObtener2(lista, i, "i_datos_fila_bool_t"));
        if (fila != nullptr && fila->seleccionado == CIERTO)
            return CIERTO;
    }
    return i_avisa(lista_getDialogo(lista), nousar_msglocal_original_u(msgselele_debe_seleccionar));
}

// Acceptance block: the rows, seleccionados.
void i_acepta_arr_bool(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    const auto *filas = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 0));
    // Offset 8 is the second of the two 8-byte pointers packed when the receptor is created. The
    // offsets here and the order there must change together.
    auto *seleccionados = static_cast<ArrBool *>(vemospy_lee_puntero(bloque, 8));
    // Both counts are taken again at acceptance, because the host holds the array of booleans and
    // its size may differ from when the rows were built. With 3 rows and 2 booleans only positions
    // 0 and 1 are written; with 2 rows and 5 booleans the last three keep their values.
    ULONG num_elems = i_num_filas_bool(filas);
    ULONG num = arr_NumElemsBOOL(seleccionados);
    // As many as both hold.
    if (!i_CUMPLE(num_elems == num, "num_elems == arr_NumElemsBOOL(seleccionados)") && num < num_elems)
        num_elems = num;
    for (ULONG i = 0; i < num_elems; ++i)
        arr_SetBOOL(seleccionados, i, arr_GetPunteroConTipo(filas, i, struct i_datos_fila_bool_t)->seleccionado);
}

}  // namespace

}  // namespace pnselele

using namespace pnselele;

// Builds one row per text, shows the rows in a list and hangs the closing and acceptance functions
// on the panel's component. The texts are copied into the rows, but the pointer to seleccionados
// is kept for the acceptance, so that array must outlive the panel. Returns null if either array
// is missing.
extern "C" struct Panel_t *pnselele_panel_seleccion_arr_bool(const WCHAR *titulo_check, const WCHAR *titulo_texto,
                                                            const ArrCadenaU *textos, ArrBool *seleccionados,
                                                            ULONG ancho, ULONG alto, VOBOOL al_menos_uno)
{
    if (!i_PRESENTE(textos) || !i_PRESENTE(seleccionados))
        return nullptr;
    ULONG num = arr_NumElemsCADENA_u(textos);
    ULONG num_valores = arr_NumElemsBOOL(seleccionados);
    // A missing value starts FALSO.
    i_CUMPLE(num_valores == num, "arr_NumElemsCADENA_u(textos) == arr_NumElemsBOOL(seleccionados)");
    ArrPuntero *filas = arr_CreaPunteroST(0, i_datos_fila_bool_t);
    for (ULONG i = 0; i < num; ++i) {
        auto *fila = vemospy_nuevo<i_datos_fila_bool_t>(VO_ORIGEN, __LINE__);
        const WCHAR *texto = arr_GetCADENA_u(textos, i);
        fila->texto = widestr_copia(texto != nullptr ? texto : u"");
        // The index is tested before the read. With 3 texts and 2 values, row 2 starts FALSO;
        // values beyond the last text get no row.
        fila->seleccionado = i < num_valores ? arr_GetBOOL(seleccionados, i) : FALSO;
        arr_AppendPunteroST(filas, fila, i_datos_fila_bool_t);
    }
    struct Lista_t *lista = nullptr;
    struct Componente_t *comp = lista_nousar_crea("datos_filas_bool", filas, 0, 0, "i_datos_fila_bool_t", ancho, alto,
                                                  0, 0, i_destruye_datos_fila_bool, 0, 1, nullptr, &lista, 1);
    lista_set_tipo_foco(lista, 1);
    // The acceptance pairs row i with boolean i purely by position, so the rows must stay in the
    // order of the texts.
    lista_setOrdenable(lista, FALSO);
    // The column is bound by offset to the row's own field, the same one that the closing and
    // acceptance functions read.
    lista_columnaAnade(lista, lista_nousar_columnaCreaCheckBoxU(titulo_check, "struct i_datos_fila_bool_t",
                                                                offsetof(i_datos_fila_bool_t, seleccionado), 0, 1));
    struct ColumnaLista_t *texto = lista_nousar_columnaCreaU(titulo_texto, "const struct i_datos_fila_bool_t",
                                                             offsetof(i_datos_fila_bool_t, texto), 0, 14, 0, 1);
    lista_columnaAnade(lista, texto);
    lista_columnaOrganiza(lista, texto);
    struct Panel_t *panel = pnpanel_encapsula_comp_en_bordes(comp);
    struct Componente_t *comp_panel = panel_getComp(panel);
    // Without this condition the panel can be accepted with nothing checked, and the acceptance
    // then writes FALSO for every row.
    if (al_menos_uno == CIERTO)
        comp_setFuncionSePuedeFinalizar(comp_panel, i_finaliza_al_menos_uno, vemospy_parametro(1, 8, lista));
    comp_anadeReceptorComp(comp_panel, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_acepta_arr_bool,
                                                           vemospy_parametro(2, 8, filas, 8, seleccionados)));
    // The list and the acceptance block keep pointing to the rows after this function returns, so
    // their destruction is tied to the panel's component instead of being done here.
    rcpcomun_nousar_destruyeDatoAsociadoArray(comp_panel, filas, i_destruye_datos_fila_bool);
    return panel;
}
