// Import into a job and export to a library: a check list that refuses repeated references and
// an empty choice, inside an outer panel whose closing check decides, for each checked element,
// whether it moves, asking whether to replace an element whose reference exists already.
//
// i_se_puede_importar_a_obra() / i_se_puede_exportar_a_biblioteca()   the outer closing check
//  | i_se_puede_finalizar_seleccion()     the check list's own rule first: no question about a
//  |                                      choice that is refused anyway
//  | i_comprueba_tamanyos()               the host's arrays against the rows, reported once
//  | (export) the "Talsa Database" restriction: one warning, no question
//  | i_decide_sustitucion() per checked row, in list order
//  |  | i_pregunta_sustituir()            the radio dialog "sust", opening on "Replace"
#include "pnselele_interno.h"

namespace pnselele {

namespace {

const WCHAR *const i_BASE_DE_DATOS = u"Talsa Database";

// What the outer closing check works on; lives with the outer panel.
struct i_confirmacion_t {
    struct Panel_t *panel = nullptr;              // the outer panel
    struct Panel_t *panel_lista = nullptr;        // the check list's panel
    struct Lista_t *lista = nullptr;
    const ArrCadenaU *referencias = nullptr;      // the host's, borrowed
    const ArrCadenaU *referencias_existentes = nullptr;
    ArrBool *decision = nullptr;                  // importar or exportar
    const ArrBool *procede_de_base_de_datos = nullptr;  // export only; may be null
    bool exportar = false;
    bool tamanyos_informados = false;
};

void i_destruye_confirmacion(i_confirmacion_t **confirmacion)
{
    vemospy_libera(confirmacion);
}

const WCHAR *i_referencia(const i_confirmacion_t &c, ULONG i)
{
    return c.referencias != nullptr && i < arr_NumElemsCADENA_u(c.referencias) ? arr_GetCADENA_u(c.referencias, i)
                                                                                : nullptr;
}

// The host's arrays hold one value per row; where they are shorter, a missing reference does
// not exist, a missing origin is not the database's, a missing decision is not written.
void i_comprueba_tamanyos(i_confirmacion_t &c)
{
    if (c.tamanyos_informados)
        return;
    ULONG num = i_num_filas_lista(c.lista);
    bool bien = i_CUMPLE(c.referencias == nullptr || arr_NumElemsCADENA_u(c.referencias) >= num,
                         "arr_NumElemsCADENA_u(referencias) >= num_filas");
    bien = i_CUMPLE(c.decision == nullptr || arr_NumElemsBOOL(c.decision) >= num,
                    "arr_NumElemsBOOL(decision) >= num_filas") && bien;
    if (c.exportar)
        bien = i_CUMPLE(c.procede_de_base_de_datos == nullptr || arr_NumElemsBOOL(c.procede_de_base_de_datos) >= num,
                        "arr_NumElemsBOOL(procede_de_base_de_datos) >= num_filas") && bien;
    c.tamanyos_informados = !bien;
}

void i_decide(ArrBool *decision, ULONG i, VOBOOL valor)
{
    if (i < arr_NumElemsBOOL(decision))
        arr_SetBOOL(decision, i, valor);
}

// The radio dialog "sust": replace (CIERTO) or leave out (FALSO), opening on the variable's value.
VOBOOL i_pregunta_sustituir(struct Dialogo_t *padre, VOBOOL *respuesta, const WCHAR *titulo, const WCHAR *texto,
                            const WCHAR *texto_no_sustituir)
{
    struct radiogru_t *grupo = radiogru_nousar_crea_vobool("sust", respuesta, 0, 0, "VOBOOL");
    radiogru_nousar_anade_u(grupo, "CIERTO", nullptr, nousar_msglocal_original_u(msgselele_sustituir), nullptr, nullptr,
                            0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO, 1, 0, nullptr, 0, 0, CIERTO, "VOBOOL");
    radiogru_nousar_anade_u(grupo, "FALSO", nullptr, texto_no_sustituir, nullptr, nullptr, 0, VO_ULONG_NINGUNO,
                            VO_ULONG_NINGUNO, 0, 0, nullptr, 0, 0, CIERTO, "VOBOOL");
    struct Panel_t *panel = radiogru_panel_vertical_con_titulo_u(grupo, texto, 5);
    return dlgokcan_lanzaDialogoAceptado_u("sust", padre, titulo, panel, FALSO);
}

VOBOOL i_pregunta(bool exportar, struct Dialogo_t *padre, const WCHAR *referencia, VOBOOL *respuesta)
{
    WCHAR *texto = copiaforu_formatea(exportar ? nousar_msglocal_original_u(msgselele_ya_existe_en_biblioteca)
                                               : nousar_msglocal_original_u(msgselele_ya_existe_en_obra),
                                      referencia);
    VOBOOL aceptado = exportar ? i_pregunta_sustituir(padre, respuesta, nousar_original_u(msgcomp_exportar_a_biblioteca),
                                                      texto, nousar_msglocal_original_u(msgselele_no_exportar))
                               : i_pregunta_sustituir(padre, respuesta, nousar_msglocal_original_u(msgselele_importar),
                                                      texto, nousar_msglocal_original_u(msgselele_no_importar));
    widestr_destruye(&texto);
    return aceptado;
}

// The decision for the checked row at list index i: false when the user cancelled the question.
bool i_decide_sustitucion(const i_confirmacion_t &c, struct Dialogo_t *padre, ULONG i)
{
    const WCHAR *referencia = i_referencia(c, i);
    if (referencia == nullptr || c.referencias_existentes == nullptr ||
        arr_ExisteCADENA_u(c.referencias_existentes, referencia, nullptr) == FALSO) {
        i_decide(c.decision, i, CIERTO);
        return true;
    }
    VOBOOL respuesta = CIERTO;
    if (i_pregunta(c.exportar, padre, referencia, &respuesta) != CIERTO)
        return false;
    i_decide(c.decision, i, respuesta);
    return true;
}

// Export: the checked elements that come from the database, named in one warning.
bool i_hay_procedentes_de_base_de_datos(const i_confirmacion_t &c, struct Dialogo_t *padre)
{
    if (c.procede_de_base_de_datos == nullptr)
        return false;
    ArrCadenaU *nombres = arr_CreaCADENA_u(0);
    ULONG num = i_num_filas_lista(c.lista);
    ULONG num_procede = arr_NumElemsBOOL(c.procede_de_base_de_datos);
    for (ULONG i = 0; i < num; ++i) {
        const i_datos_fila_t *fila = i_fila_lista(c.lista, i);
        if (fila == nullptr || fila->seleccionado != CIERTO || i >= num_procede ||
            arr_GetBOOL(c.procede_de_base_de_datos, i) != CIERTO)
            continue;
        // Without a reference of the host's, the element's own text names it.
        const WCHAR *referencia = i_referencia(c, i);
        arr_AppendCADENA_u(nombres, referencia != nullptr ? referencia : fila->texto);
    }
    bool hay = arr_NumElemsCADENA_u(nombres) > 0;
    if (hay) {
        arraystr_anadir_comillas_simples_a_textos_u(nombres);
        WCHAR *unidos = arraystr_union_de_textos_u_separados_por_comas(nombres);
        WCHAR *mensaje = copiaforu_formatea(nousar_msglocal_original_u(msgselele_opcion_no_posible),
                                            nousar_original_u(msgcomp_exportar_a_biblioteca), unidos, i_BASE_DE_DATOS);
        i_avisa(padre, mensaje);
        widestr_destruye(&mensaje);
        widestr_destruye(&unidos);
    }
    arr_DestruyeCADENA_u(&nombres);
    return hay;
}

// Closing block: the confirmation.
VOBOOL i_se_puede_confirmar(const vemospy_bloque_t *bloque)
{
    auto *c = static_cast<i_confirmacion_t *>(vemospy_lee_puntero(bloque, 0));
    struct Dialogo_t *padre = panel_getDialogoPadre(c->panel);
    if (i_se_puede_finalizar_seleccion(c->panel_lista, c->lista, {false, false}) != CIERTO)
        return FALSO;
    i_comprueba_tamanyos(*c);
    if (!i_PRESENTE(c->decision))
        return c->exportar && i_hay_procedentes_de_base_de_datos(*c, padre) ? FALSO : CIERTO;
    arr_InicializaBOOL(c->decision, FALSO);
    if (c->exportar && i_hay_procedentes_de_base_de_datos(*c, padre))
        return FALSO;
    ULONG num = i_num_filas_lista(c->lista);
    for (ULONG i = 0; i < num; ++i) {
        const i_datos_fila_t *fila = i_fila_lista(c->lista, i);
        // A cancelled question refuses at once; the rows after it are not visited.
        if (fila != nullptr && fila->seleccionado == CIERTO && !i_decide_sustitucion(*c, padre, i))
            return FALSO;
    }
    return CIERTO;
}

struct Panel_t *i_panel_confirmacion(const char *nombre, pnselele_t *pnselele, struct Panel_t *panel_lista,
                                     i_confirmacion_t confirmacion)
{
    auto *c = vemospy_nuevo<i_confirmacion_t>(VO_ORIGEN, __LINE__);
    *c = confirmacion;
    struct Panel_t *panel = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, panel_getComp(panel_lista), DISPBORDE_CENTRO);
    c->panel = panel;
    c->panel_lista = panel_lista;
    c->lista = pnselele->lista;
    comp_destruyeDato(panel_getComp(panel), "struct i_confirmacion_t *", c, i_destruye_confirmacion);
    comp_setFuncionSePuedeFinalizar(panel_getComp(panel), i_se_puede_confirmar, vemospy_parametro(1, 8, c));
    return panel;
}

}  // namespace

}  // namespace pnselele

using namespace pnselele;

extern "C" {

struct Panel_t *pnselele_panel_para_obra_sin_ref_repetidas_con_columnas(
    pnselele_t *pnselele, const ArrCadenaU *referencias, const ArrCadenaU *referencias_existentes, ArrBool *importar,
    ArrULong *ids_seleccionados, const ArrPuntero *datos_columnas, const ArrPuntero *titulos_columnas)
{
    struct Panel_t *panel_lista =
        i_panel_seleccion_elementos(pnselele, nousar_msglocal_original_u(msgselele_importar), VO_USHORT_SIN_LIMITE,
                                    VO_USHORT_SIN_LIMITE, {false, false}, 1, ids_seleccionados, datos_columnas,
                                    titulos_columnas);
    if (panel_lista == nullptr)
        return nullptr;
    i_confirmacion_t c;
    c.referencias = referencias;
    c.referencias_existentes = referencias_existentes;
    c.decision = importar;
    return i_panel_confirmacion("Seleccion_para_obra", pnselele, panel_lista, c);
}

struct Panel_t *pnselele_panel_seleccion_para_disco_sin_referencias_repetidas(
    pnselele_t *pnselele, const ArrBool *procede_de_base_de_datos, const ArrCadenaU *referencias_existentes,
    const ArrCadenaU *referencias, ArrBool *exportar, ArrULong *ids_seleccionados)
{
    struct Panel_t *panel_lista = i_panel_seleccion_elementos(pnselele, nullptr, VO_USHORT_SIN_LIMITE,
                                                              VO_USHORT_SIN_LIMITE, {false, false}, 1,
                                                              ids_seleccionados, nullptr, nullptr);
    if (panel_lista == nullptr)
        return nullptr;
    i_confirmacion_t c;
    c.referencias = referencias;
    c.referencias_existentes = referencias_existentes;
    c.decision = exportar;
    c.procede_de_base_de_datos = procede_de_base_de_datos;
    c.exportar = true;
    return i_panel_confirmacion("Seleccion_elementos_para_disco", pnselele, panel_lista, c);
}

}  // extern "C"
