// The check lists: the common builder, the closing check (no repeated reference within a group,
// something checked), the answer written on acceptance, and the six exported variants.
//
// i_panel_seleccion_elementos()
//  | i_crea_datos_filas()                 the object's rows, checked from ids_seleccionados
//  | i_crea_lista_seleccion()             the list panel
//  | i_se_puede_finalizar_seleccion()     its closing check: i_hay_referencia_repetida(), empty
//  | i_acepta_seleccion()                 event 0: the checked rows' identifiers, in order
#include "pnselele_interno.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pnselele {

namespace {

// Closing block: the panel, the list, the two rules as 2-byte values.
VOBOOL i_finaliza_seleccion(const vemospy_bloque_t *bloque)
{
    // The offsets 0, 8, 16 and 18 follow from the sizes 8, 8, 2 and 2 that
    // i_panel_seleccion_elementos gives to vemospy_parametro; a change in one place needs the same
    // change in the other.
    auto *panel = static_cast<struct Panel_t *>(vemospy_lee_puntero(bloque, 0));
    auto *lista = static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 8));
    i_reglas_t reglas{vemospy_lee_u16(bloque, 16) != FALSO, vemospy_lee_u16(bloque, 18) != FALSO};
    return i_se_puede_finalizar_seleccion(panel, lista, reglas);
}

// Acceptance block: the rows, ids_seleccionados.
void i_acepta_seleccion(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    const auto *filas = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 0));
    auto *ids = static_cast<ArrULong *>(vemospy_lee_puntero(bloque, 8));
    // Group 0 is the one the builder gave to every row, so no checked row is left out.
    i_escribe_ids_seleccionados(filas, 0, ids);
}

// The common builder as each export calls it.
struct Variante {
    // When false, i_variante replaces both sizes, so the zeros that those exports pass are not
    // used.
    bool tamanyo_dado;  // else the default size
    i_reglas_t reglas;
    uint16_t permiso_edicion;
};

// The inner pair is i_reglas_t in order: repeated references allowed, then may be left empty. Here
// {true, false} accepts repeated texts but refuses a selection with nothing checked.
constexpr Variante i_ELEMENTOS{true, {true, false}, 1};
constexpr Variante i_PUEDE_QUEDAR_VACIO{true, {true, true}, 1};
// Differs from i_PUEDE_QUEDAR_VACIO only in the edit permission, 0 instead of 1.
constexpr Variante i_SIN_PERMISOS{true, {true, true}, 0};
constexpr Variante i_CON_COLUMNAS{false, {true, false}, 1};
constexpr Variante i_SIN_REPETIDAS{false, {false, false}, 1};
constexpr Variante i_SIN_REPETIDAS_PUEDE_VACIO{false, {false, true}, 1};

struct Panel_t *i_variante(pnselele_t *pnselele, const Variante &v, uint16_t ancho, uint16_t alto, ArrULong *ids,
                           const ArrPuntero *datos_columnas = nullptr, const ArrPuntero *titulos_columnas = nullptr)
{
    if (!v.tamanyo_dado)
        ancho = alto = VO_USHORT_SIN_LIMITE;
    return i_panel_seleccion_elementos(pnselele, nullptr, ancho, alto, v.reglas, v.permiso_edicion, ids,
                                       datos_columnas, titulos_columnas);
}

}  // namespace

// Builds the rows, then the list, then hooks the closing check and the acceptance, and last hands
// the object to the panel. A refusal returns null and leaves the object undestroyed. The caller's
// identifier array is read now and written on acceptance, so it must outlive the panel, as must
// the column data the rows borrow.
struct Panel_t *i_panel_seleccion_elementos(pnselele_t *pnselele, const WCHAR *titulo_fallback, uint16_t ancho,
                                            uint16_t alto, i_reglas_t reglas, uint16_t permiso_edicion,
                                            ArrULong *ids_seleccionados, const ArrPuntero *datos_columnas,
                                            const ArrPuntero *titulos_columnas)
{
    if (!i_PRESENTE(pnselele) || !i_LIBRE_PARA_PANEL(pnselele))
        return nullptr;
    // Without it there is nothing to check at first nor to write back.
    i_PRESENTE(ids_seleccionados);
    pnselele->es_seleccion_multiple = CIERTO;
    ULONG contador = 0;
    // Must come before i_opciones_de_objeto, which takes the rows from the object. The counter
    // starts at 0 for each panel, so row identifiers are distinct only within it.
    pnselele->datos_filas = i_crea_datos_filas(0, pnselele->elementos, datos_columnas, ids_seleccionados, &contador);
    i_opciones_lista_t o = i_opciones_de_objeto(pnselele);
    o.titulo_fallback = titulo_fallback;
    o.seleccion_multiple = true;
    o.titulos_columnas = titulos_columnas;
    o.ancho = ancho;
    o.alto = alto;
    o.permiso_edicion = permiso_edicion;
    struct Panel_t *panel = i_crea_lista_seleccion(o);
    struct Componente_t *comp = panel_getComp(panel);
    // Placed after the list is created because pnselele->lista is filled by that step, and the
    // block stores the pointer's value at this moment.
    comp_setFuncionSePuedeFinalizar(comp, i_finaliza_seleccion,
                                    vemospy_parametro(4, 8, panel, 8, pnselele->lista, 2,
                                                      reglas.referencias_repetidas_permitidas ? CIERTO : FALSO, 2,
                                                      reglas.puede_quedar_vacio ? CIERTO : FALSO));
    // The block keeps the pointer to the rows, so datos_filas must not be replaced while the panel
    // lives.
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_acepta_seleccion,
                                                     vemospy_parametro(2, 8, pnselele->datos_filas, 8, ids_seleccionados)));
    // From here the panel owns the object: i_libre_para_panel refuses it to another builder,
    // i_descarta leaves it alone, and the caller must not destroy it.
    pnselele->en_panel = true;
    comp_destruyeDato(comp, "struct pnselele_t *", pnselele, i_destruye_pnselele);
    return panel;
}

// The caller frees the returned copy. With A, B, C, B, A checked in one group the answer is A, the
// earliest row that has a twin, although B is the first to repeat.
WCHAR *i_hay_referencia_repetida(struct Lista_t *lista)
{
    // How often each (group, text) of the checked rows occurs; the first checked row in list
    // order whose pair occurs twice is the answer, found in linear time.
    std::vector<std::u16string> claves;
    std::vector<const i_datos_fila_t *> marcadas;
    ULONG num = i_num_filas_lista(lista);
    for (ULONG i = 0; i < num; ++i) {
        const i_datos_fila_t *fila = i_fila_lista(lista, i);
        // Unchecked rows do not count, so a text present twice passes while only one of its rows
        // is checked.
        if (fila == nullptr || fila->seleccionado != CIERTO)
            continue;
        // The group takes exactly two 16-bit units ahead of the text, so equal texts in different
        // groups give different keys. Group 70000 becomes 1 and 4464, since 70000 = 1 * 65536 +
        // 4464.
        std::u16string clave(2, u'\0');
        clave[0] = static_cast<char16_t>(fila->ind_grupo >> 16);
        clave[1] = static_cast<char16_t>(fila->ind_grupo & 0xFFFFu);
        // A null text counts as an empty one: two such checked rows in a group are a repetition,
        // and the answer is then an empty string, not null.
        claves.push_back(clave + (fila->texto != nullptr ? fila->texto : u""));
        marcadas.push_back(fila);
    }
    // The map's keys are views into the strings of `claves`, so counting starts only once that
    // vector has stopped growing; a reallocation would leave the views dangling.
    std::unordered_map<std::u16string_view, ULONG> veces;
    for (const std::u16string &clave : claves)
        ++veces[clave];
    // `claves` and `marcadas` are filled together, so index i names the same row in both.
    for (size_t i = 0; i < claves.size(); ++i)
        if (veces[claves[i]] > 1)
            return widestr_copia(marcadas[i]->texto != nullptr ? marcadas[i]->texto : u"");
    return nullptr;
}

bool i_hay_seleccionado(struct Lista_t *lista)
{
    ULONG num = i_num_filas_lista(lista);
    for (ULONG i = 0; i < num; ++i)
        if (const i_datos_fila_t *fila = i_fila_lista(lista, i); fila != nullptr && fila->seleccionado == CIERTO)
            return true;
    return false;
}

// The fixed FALSO lets a closing check warn and refuse in a single return.
VOBOOL i_avisa(struct Dialogo_t *padre, const WCHAR *texto)
{
    dlgavis_aviso_u(padre, texto);
    return FALSO;
}

// At most one warning is shown, the repetition first. With both rules true the list is not
// examined and the answer is CIERTO.
VOBOOL i_se_puede_finalizar_seleccion(struct Panel_t *panel, struct Lista_t *lista, i_reglas_t reglas)
{
    struct Dialogo_t *padre = panel_getDialogoPadre(panel);
    if (!reglas.referencias_repetidas_permitidas) {
        if (WCHAR *cad_repetida = i_hay_referencia_repetida(lista)) {
            WCHAR *mensaje = copiaforu_formatea(nousar_msglocal_original_u(msgselele_referencias_repetidas), cad_repetida);
            // The result is not returned directly because the message and the repeated text, both
            // owned here, must be freed after the warning.
            i_avisa(padre, mensaje);
            widestr_destruye(&mensaje);
            widestr_destruye(&cad_repetida);
            return FALSO;
        }
    }
    if (!reglas.puede_quedar_vacio && !i_hay_seleccionado(lista))
        return i_avisa(padre, nousar_msglocal_original_u(msgselele_debe_seleccionar));
    return CIERTO;
}

}  // namespace pnselele

using namespace pnselele;

extern "C" {

struct Panel_t *pnselele_panel_seleccion_elementos(pnselele_t *pnselele, uint16_t ancho, uint16_t alto,
                                                  ArrULong *ids_seleccionados)
{
    return i_variante(pnselele, i_ELEMENTOS, ancho, alto, ids_seleccionados);
}

struct Panel_t *pnselele_panel_seleccion_elementos_puede_quedar_vacio(pnselele_t *pnselele, uint16_t ancho,
                                                                     uint16_t alto, ArrULong *ids_seleccionados)
{
    return i_variante(pnselele, i_PUEDE_QUEDAR_VACIO, ancho, alto, ids_seleccionados);
}

struct Panel_t *pnselele_panel_seleccion_elementos_sin_permisos_edicion_y_puede_quedar_vacio(
    pnselele_t *pnselele, uint16_t ancho, uint16_t alto, ArrULong *ids_seleccionados)
{
    return i_variante(pnselele, i_SIN_PERMISOS, ancho, alto, ids_seleccionados);
}

// The data are matched to the elements by index, so `datos_columnas` must follow the order in
// which the elements were appended.
struct Panel_t *pnselele_panel_seleccion_elementos_con_columnas(pnselele_t *pnselele, const ArrPuntero *datos_columnas,
                                                               const ArrPuntero *titulos_columnas,
                                                               ArrULong *ids_seleccionados)
{
    return i_variante(pnselele, i_CON_COLUMNAS, 0, 0, ids_seleccionados, datos_columnas, titulos_columnas);
}

struct Panel_t *pnselele_panel_seleccion_elementos_sin_referencias_repetidas(pnselele_t *pnselele,
                                                                            ArrULong *ids_seleccionados)
{
    return i_variante(pnselele, i_SIN_REPETIDAS, 0, 0, ids_seleccionados);
}

// Two checked rows with the same text still prevent closing; only the demand for at least one
// checked row is dropped.
struct Panel_t *pnselele_panel_sin_referencias_repetidas_y_sin_necesidad_de_seleccionar_alguno(
    pnselele_t *pnselele, ArrULong *ids_seleccionados)
{
    return i_variante(pnselele, i_SIN_REPETIDAS_PUEDE_VACIO, 0, 0, ids_seleccionados);
}

}  // extern "C"
