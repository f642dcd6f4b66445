// The edit list of a table: a tabulated line list over a copy of the host's table, with an edit
// panel per line, and the copy put in the host's table when the panel's data are accepted.
//
// fnc2pars_panel_edicion()                   the box holding the copy; event 0 copies it back
//  | i_fnc2pars_lista_edicion()              the fourteen behaviours and the list
//  |  | listabul_crea_lista_tabulada()       the list with its bar and line editor
//  | i_fnc2pars_panel_linea()                called by the list at each selection
//  |  | i_fnc2pars_panel_coordenada()        name and values, bound to the copy
//  |  | i_fnc2pars_panel_valor_coordenada()  one value, written by its event 0
//  |  | i_fnc2pars_panel_funcion()           name (event 0) and matrix, bound to the copy
#define VO_ORIGEN ORV2_ORIGEN("fnc2pars")

#include "fnc2pars_interno.h"

#include <orvanes2/listabul.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

namespace fnc2pars {

namespace {

// The coordinate list and the single-value editor both receive these limits. The matrix of a
// function is built without them.
constexpr double VALOR_MINIMO = -100000000.0;
constexpr double VALOR_MAXIMO = 100000000.0;

// ---- The panels of the lines ----

void i_destruye_valor_edicion(double **valor_edicion)
{
    // A null address is accepted without a report. The cell itself holds no other memory, so one
    // release is enough.
    if (valor_edicion == nullptr)
        return;
    // The release function takes a `void **`, and a `double **` does not convert to it, so a local
    // pointer goes in between. The caller's pointer is therefore cleared by hand afterwards.
    void *bloque = *valor_edicion;
    vemospy_nousar_free_pp(&bloque, sizeof(double));
    *valor_edicion = nullptr;
}

// The block is read by byte offset and must match the vemospy_parametro() call that builds it: an
// 8-byte pointer to the cell at 0, an 8-byte pointer to the array at 8 and the 4-byte index at 16.
// Changing a size or the order there means changing the offsets here.
void i_rcp_acepta_valor(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    const auto *valor_edicion = static_cast<const double *>(vemospy_lee_puntero(bloque, 0));
    if (!I_PRESENTE(valor_edicion))
        return;
    // The index was fixed when the panel was built, so the write is right only while the array
    // keeps its elements in the same positions.
    arr_SetDouble(static_cast<ArrDouble *>(vemospy_lee_puntero(bloque, 8)), vemospy_lee_u32(bloque, 16), *valor_edicion);
}

// The name goes in as the address of the table's field and the values as the table's own array. No
// receiver is added here, unlike in the panels for a single value or a function.
struct Panel_t *i_fnc2pars_panel_coordenada(char **nombre, ArrDouble *valores)
{
    struct Panel_t *nombre_panel = nousar_pnlEdit_TextoConAyuda("nombre", "Nombre:", 0, nombre, 50, nullptr, 0);
    struct Lista_t *lista = nullptr;
    struct Componente_t *comp_lista = lista_creaArrDouble("valores", "Valores", valores, VALOR_MINIMO, VALOR_MAXIMO,
                                                          i_fnc2pars_tolerancia, ORV2_SIN_CONVERSION_UNIDADES, 200, 400,
                                                          1, &lista);
    // Function values are matched to coordinates by position. Sorting this list would move the
    // coordinates and leave the function values behind, so each value would end up under another
    // coordinate.
    lista_setNoOrdenableForzado(lista);
    struct Panel_t *panel = panel_creaConDisposicion("coordenadas", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(panel, nombre_panel, DISPBORDE_NORTE);
    panel_anadeEnBorde(panel, comp_lista, DISPBORDE_CENTRO);
    return panel;
}

struct Panel_t *i_fnc2pars_panel_valor_coordenada(ArrDouble *valores, ULONG indice)
{
    // The editor needs a double that outlives this function, so the value is edited in a heap
    // cell. The array keeps its old value until the accept event copies the cell into it.
    auto *valor_edicion = static_cast<double *>(vemospy_nousar_malloc(sizeof(double), VO_ORIGEN, __LINE__));
    *valor_edicion = arr_GetDouble(valores, indice);
    struct EditDouble_t *edit = nullptr;  // asked for by the edit line, not read
    struct Panel_t *panel = nousar_pnlEdit_NumeroDouble("coordenada", "", valor_edicion, VALOR_MINIMO, VALOR_MAXIMO,
                                                        ORV2_SIN_CONVERSION_UNIDADES, i_fnc2pars_tolerancia, &edit, 15,
                                                        0, 0);
    struct Componente_t *comp = panel_getComp(panel);
    // The receiver and the editor share the same cell: the editor changes it and the receiver
    // reads it. The array is only referred to, so the table that owns it must outlive this panel.
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_rcp_acepta_valor,
                                                     vemospy_parametro(3, 8, valor_edicion, 8, valores, 4, indice)));
    // From here the component owns the cell, and it must not be freed anywhere else.
    comp_destruyeDato(comp, "double *", valor_edicion, i_destruye_valor_edicion);
    return panel;
}

void i_destruye_nombre_funcion(char ***nombre_funcion)
{
    // A null outer address passes silently, while a missing cell is reported.
    if (nombre_funcion == nullptr || !I_PRESENTE(*nombre_funcion))
        return;
    // The text goes before the cell, because the cell holds the pointer needed to reach it.
    vemostr_destruye(*nombre_funcion);
    void *bloque = *nombre_funcion;
    vemospy_nousar_free_pp(&bloque, sizeof(char *));
    *nombre_funcion = nullptr;
}

// This uses the same block layout as the receiver for a value: the cell at 0, the array of names
// at 8 and the function's index at 16. The cell holds a `char *`, so it is read once more to get
// the text.
void i_rcp_acepta_nombre_funcion(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto **nombre_funcion = static_cast<char **>(vemospy_lee_puntero(bloque, 0));
    if (!I_PRESENTE(nombre_funcion))
        return;
    arr_SetCADENA(static_cast<ArrCadena *>(vemospy_lee_puntero(bloque, 8)), vemospy_lee_u32(bloque, 16),
                  *nombre_funcion);
}

void i_destruye_etiquetas(ArrCadena **etiquetas)
{
    arr_DestruyeCADENA(etiquetas);
}

void i_destruye_editables(ArrBool **editables)
{
    arr_DestruyeBOOL(editables);
}

// Makes one label per value, in the same order, with the six decimals of "%f": 2.5 becomes
// "2.500000". An empty array gives an empty array of labels.
ArrCadena *i_textos_valores(const ArrDouble *valores)
{
    const ULONG num = arr_NumElemsDouble(valores);
    ArrCadena *textos = arr_CreaCADENA(0);
    for (ULONG i = 0; i < num; ++i)
        arr_AppendCADENAOriginal(textos, formatea("%f", arr_GetDouble(valores, i)));
    return textos;
}

struct Panel_t *i_fnc2pars_panel_funcion(ArrCadena *nombre_funciones, ArrPuntero *valores_funciones, ULONG k,
                                         const ArrDouble *valores_abscisa, const ArrDouble *valores_ordenada)
{
    // The name is edited as a copy in a heap cell, so the array of names changes only when the
    // accept event writes the cell back at index `k`.
    auto **nombre_funcion = static_cast<char **>(vemospy_nousar_malloc(sizeof(char *), VO_ORIGEN, __LINE__));
    *nombre_funcion = arr_GetCopiaCADENA(nombre_funciones, k);
    struct Panel_t *nombre =
        nousar_pnlEdit_TextoConAyuda("nombre", "Nombre funci\xF3n:", 0, nombre_funcion, 50, nullptr, 0);

    // Ordinates label the rows and abscissas the columns. The labels are texts made now, so a
    // coordinate changed later does not alter them in a panel that already exists.
    ArrCadena *filas = i_textos_valores(valores_ordenada);
    ArrCadena *columnas = i_textos_valores(valores_abscisa);
    ArrDouble *valores = arr_GetPunteroConTipo(valores_funciones, k, ArrDouble);
    const ULONG num_filas = arr_NumElemsCADENA(filas);
    const ULONG num_columnas = arr_NumElemsCADENA(columnas);
    const ULONG num_valores = arr_NumElemsDouble(valores);
    // The matrix is a flat array with one value for each pair of coordinates: 3 ordinates and 4
    // abscissas need 12 values.
    VO_ASSERT(num_filas * num_columnas == num_valores);
    // There is one flag per value, all set, so the whole matrix can be edited.
    ArrBool *editables = arr_CreaBOOL(num_valores);
    arr_InicializaBOOL(editables, CIERTO);
    // The matrix works on the function's own array in the table, with no cell in between. That is
    // why the receiver added below carries only the name.
    struct Panel_t *matriz = edmatriz_panel_edicion_matriz_double(filas, columnas, valores, editables, 1);

    struct Panel_t *panel = panel_creaConDisposicion("funcion", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(panel, nombre, DISPBORDE_NORTE);
    panel_setEnBorde(panel, matriz, DISPBORDE_CENTRO);
    struct Componente_t *comp = panel_getComp(panel);
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_rcp_acepta_nombre_funcion,
                                                     vemospy_parametro(3, 8, nombre_funcion, 8, nombre_funciones, 4, k)));
    comp_destruyeDato(comp, "char **", nombre_funcion, i_destruye_nombre_funcion);
    // The labels and flags were handed to the matrix, so they are tied to the panel's component
    // instead of being freed here. `valores` is left out because it belongs to the table.
    comp_destruyeDato(comp, "ArrCadena *", filas, i_destruye_etiquetas);
    comp_destruyeDato(comp, "ArrCadena *", columnas, i_destruye_etiquetas);
    comp_destruyeDato(comp, "ArrBool *", editables, i_destruye_editables);
    return panel;
}

struct Panel_t *i_fnc2pars_panel_linea(struct fnc2pars_t *fnc2pars, uint16_t, ULONG linea_fnc2pars,
                                       VOBOOL *afecta_a_icono, VOBOOL *afecta_a_lineas, VOBOOL *edita_datos)
{
    if (!I_PRESENTE(fnc2pars) || !I_PRESENTE(afecta_a_icono) || !I_PRESENTE(afecta_a_lineas) ||
        !I_PRESENTE(edita_datos))
        return nullptr;
    *afecta_a_icono = FALSO;
    *afecta_a_lineas = CIERTO;
    *edita_datos = CIERTO;
    // The three answers are already set at this point, so they hold even when the line turns out
    // to have no panel. The index counts within its own group and can be used directly on the
    // matching array.
    const i_linea_fnc2pars_t l = i_clasifica_linea(fnc2pars, linea_fnc2pars);
    switch (l.tipo) {
    case i_tipo_linea_t::NOMBRE_ABSCISA:
        return i_fnc2pars_panel_coordenada(&fnc2pars->nombre_abscisa, fnc2pars->valores_abscisa);
    case i_tipo_linea_t::VALOR_ABSCISA:
        return i_fnc2pars_panel_valor_coordenada(fnc2pars->valores_abscisa, l.indice);
    case i_tipo_linea_t::NOMBRE_ORDENADA:
        return i_fnc2pars_panel_coordenada(&fnc2pars->nombre_ordenada, fnc2pars->valores_ordenada);
    case i_tipo_linea_t::VALOR_ORDENADA:
        return i_fnc2pars_panel_valor_coordenada(fnc2pars->valores_ordenada, l.indice);
    case i_tipo_linea_t::FUNCION:
        return i_fnc2pars_panel_funcion(fnc2pars->nombre_funciones, fnc2pars->valores_funciones, l.indice,
                                        fnc2pars->valores_abscisa, fnc2pars->valores_ordenada);
    // The classification has already reported a line out of range, so null is returned without a
    // second report.
    case i_tipo_linea_t::NINGUNA:
        break;
    }
    return nullptr;
}

// ---- The list and the copy ----

struct Panel_t *i_fnc2pars_lista_edicion(struct fnc2pars_t **copia_fnc2pars)
{
    if (copia_fnc2pars == nullptr) {
        error_interno("(fnc2pars) != NULL", VO_ORIGEN, __LINE__, 0);
        return nullptr;
    }
    // This checks the table inside the box. The test above covers only the box.
    i_fnc2pars_comprueba(*copia_fnc2pars);
    struct lttabula_t *tabula = lttabula_nousar_crea_no_tabulable(i_fnc2pars_nivel_linea);
    struct ltdesple_t *despliega = ltdesple_nousar_crea_no_desplegable();
    struct ltselec_t *selecciona = ltselec_nousar_crea_no_seleccionable();
    struct ltbordup_t *borra_duplica = ltbordup_nousar_crea_borrable_duplicable(
        i_fnc2pars_se_puede_borrar_linea, i_fnc2pars_se_puede_duplicar_linea, i_fnc2pars_borra_linea,
        i_fnc2pars_duplica_linea);
    struct ltcompar_t *compara = ltcompar_nousar_crea_compara_con_iguales(i_fnc2pars_iguales);
    struct lticono_t *iconos = lticono_nousar_crea_sin_iconos();
    struct ltmarca_t *marcas = ltmarca_nousar_crea_no_marcable();
    struct ltcolor_t *color = ltcolor_nousar_crea_sin_color();
    struct lttexto_t *texto = lttexto_nousar_crea(i_fnc2pars_texto_linea, nullptr, nullptr);
    struct ltcorrec_t *correccion = ltcorrec_nousar_crea(i_fnc2pars_es_linea_correcta, i_fnc2pars_mensaje_error_linea);
    struct ltmueve_t *mueve = ltmueve_nousar_crea_sin_mover_ni_copiar();
    // The same function fills two roles here, so a change to i_fnc2pars_pasa_linea affects both.
    struct ltlinea_t *linea = ltlinea_nousar_crea_pasar_linea_y_editable(i_fnc2pars_pasa_linea, i_fnc2pars_pasa_linea,
                                                                         i_fnc2pars_edita_con_panel);
    struct ltpanel_t *panel = ltpanel_nousar_crea(i_fnc2pars_panel_linea);
    struct ltboton_t *botones = ltboton_nousar_crea_sin_botones();
    // The list receives the box, not the table, along with the functions that destroy and copy
    // tables. Code that needs the current table should read it through the box and not keep the
    // inner pointer. The behaviours are passed by address, and the locals are not used after this
    // call.
    struct ListaTabulada_t *listab = listab_nousar_crea_editable(
        "fnc2pars", "fnc2pars_t", 400, 600, copia_fnc2pars, 0, i_fnc2pars_destruye, i_fnc2pars_copia, &compara,
        i_fnc2pars_cierto, i_fnc2pars_num_lineas, &borra_duplica, &tabula, &despliega, &selecciona, &iconos, &marcas,
        &color, &texto, &correccion, &mueve, &linea, &panel, &botones);
    return listabul_crea_lista_tabulada(listab, CIERTO, 0.6);
}

// The host's table takes the copy's content; it keeps its address.
void i_fnc2pars_copia_en(struct fnc2pars_t *fnc2pars, struct fnc2pars_t **copia_fnc2pars)
{
    if (!I_PRESENTE(fnc2pars))
        return;
    i_fnc2pars_comprueba(fnc2pars);
    if (!I_PRESENTE(copia_fnc2pars))
        return;
    // The new copy is made before anything is destroyed, so a failure leaves the host's table as
    // it was. The parts are not taken from the box, because the list still works on that table and
    // a later accept must find it whole.
    struct fnc2pars_t *nueva = i_fnc2pars_copia(*copia_fnc2pars);
    if (nueva == nullptr)
        return;
    i_fnc2pars_destruye_partes(&fnc2pars->nombre_abscisa, &fnc2pars->valores_abscisa, &fnc2pars->nombre_ordenada,
                               &fnc2pars->valores_ordenada, &fnc2pars->nombre_funciones, &fnc2pars->valores_funciones);
    // Ownership of the six parts passes to the host's table, whose old parts have just been
    // destroyed.
    fnc2pars->nombre_abscisa = nueva->nombre_abscisa;
    fnc2pars->valores_abscisa = nueva->valores_abscisa;
    fnc2pars->nombre_ordenada = nueva->nombre_ordenada;
    fnc2pars->valores_ordenada = nueva->valores_ordenada;
    fnc2pars->nombre_funciones = nueva->nombre_funciones;
    fnc2pars->valores_funciones = nueva->valores_funciones;
    *nueva = {};
    // `nueva` was emptied on the previous line, so only its structure is left to free. Without
    // that step this call would destroy the parts the host's table now holds.
    i_fnc2pars_destruye(&nueva);
}

// The block holds the host's table at 0 and the box at 8. The box is opened at the moment of the
// event, so the edits made up to then are included.
void i_rcp_copia_en(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    i_fnc2pars_copia_en(static_cast<struct fnc2pars_t *>(vemospy_lee_puntero(bloque, 0)),
                        static_cast<struct fnc2pars_t **>(vemospy_lee_puntero(bloque, 8)));
}

void i_destruye_copia_fnc2pars(struct fnc2pars_t ***copia_fnc2pars)
{
    if (copia_fnc2pars == nullptr || *copia_fnc2pars == nullptr) {
        error_interno("(copia_fnc2pars) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    // The copy may be null if it could not be made, and the box still has to be freed. The table
    // goes first because the box holds the pointer to it.
    if (**copia_fnc2pars != nullptr)
        i_fnc2pars_destruye(*copia_fnc2pars);
    void *bloque = *copia_fnc2pars;
    vemospy_nousar_free_pp(&bloque, sizeof(struct fnc2pars_t *));
    *copia_fnc2pars = nullptr;
}

}  // namespace

}  // namespace fnc2pars

using namespace fnc2pars;

struct Panel_t *fnc2pars_panel_edicion(struct fnc2pars_t *fnc2pars)
{
    if (!I_PRESENTE(fnc2pars))
        return nullptr;
    // The box lives on the heap because the list and the accept receiver keep using its address
    // after this function returns.
    auto **copia_fnc2pars =
        static_cast<struct fnc2pars_t **>(vemospy_nousar_malloc(sizeof(struct fnc2pars_t *), VO_ORIGEN, __LINE__));
    *copia_fnc2pars = i_fnc2pars_copia(fnc2pars);
    struct Panel_t *panel = i_fnc2pars_lista_edicion(copia_fnc2pars);
    struct Componente_t *comp = panel_getComp(panel);
    // The host's table is kept as a plain pointer and must outlive the panel. Until the accept
    // event it is not written to, so closing the panel without accepting drops only the copy. A
    // value still waiting in the cell of a line panel is not part of what gets copied.
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_rcp_copia_en,
                                                     vemospy_parametro(2, 8, fnc2pars, 8, copia_fnc2pars)));
    comp_destruyeDato(comp, "struct fnc2pars_t **", copia_fnc2pars, i_destruye_copia_fnc2pars);
    return panel;
}
