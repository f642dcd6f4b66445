// The ready-made panels that tick identifiers out of an array of strings, wide and 8-bit: a
// row per identifier with a callback check that edits the host's array at each tick, a header
// check for them all, and the array put in the order of the identifiers on acceptance.
#include "pnlista_interno.h"

namespace pnlista {

namespace {

// The array operations of each form: the 8-bit one is a twin of the wide one, not a conversion.
template <typename Arr>
struct Cadenas;

template <>
struct Cadenas<ArrCadenaU> {
    using Car = WCHAR;
    static ULONG num(const ArrCadenaU *a) { return arr_NumElemsCADENA_u(a); }
    static const WCHAR *get(const ArrCadenaU *a, ULONG i) { return arr_GetCADENA_u(a, i); }
    static bool existe(const ArrCadenaU *a, const WCHAR *t, ULONG *i) { return arr_ExisteCADENA_u(a, t, i) == CIERTO; }
    static void append(ArrCadenaU *a, const WCHAR *t) { arr_AppendCADENA_u(a, t); }
    static void borra(ArrCadenaU *a, ULONG i) { arr_BorrarCADENA_u(a, i); }
    static void vacia(ArrCadenaU *a) { arr_ReduceTamanyoCADENA_u(a, 0); }
    static ArrCadenaU *crea() { return arr_CreaCADENA_u(0); }
    static void destruye(ArrCadenaU **a) { arr_DestruyeCADENA_u(a); }
};

template <>
struct Cadenas<ArrCadena> {
    using Car = char;
    static ULONG num(const ArrCadena *a) { return arr_NumElemsCADENA(a); }
    static const char *get(const ArrCadena *a, ULONG i) { return arr_GetCADENA(a, i); }
    static bool existe(const ArrCadena *a, const char *t, ULONG *i) { return arr_ExisteCADENA(a, t, i) == CIERTO; }
    static void append(ArrCadena *a, const char *t) { arr_AppendCADENA(a, t); }
    static void borra(ArrCadena *a, ULONG i) { arr_BorrarCADENA(a, i); }
    static void vacia(ArrCadena *a) { arr_ReduceTamanyoCADENA(a, 0); }
    static ArrCadena *crea() { return arr_CreaCADENA(0); }
    static void destruye(ArrCadena **a) { arr_DestruyeCADENA(a); }
};

// Get block: seleccionados (8), the identifier (8).
template <typename Arr>
VOBOOL i_esta_seleccionado(const vemospy_bloque_t *bloque)
{
    using C = Cadenas<Arr>;
    const auto *seleccionados = static_cast<const Arr *>(vemospy_lee_puntero(bloque, 0));
    const auto *id = static_cast<const typename C::Car *>(vemospy_lee_puntero(bloque, 8));
    return C::existe(seleccionados, id, nullptr) ? CIERTO : FALSO;
}

// Set block: the launch datum (8, the address of the new value), seleccionados (8), the
// identifier (8).
template <typename Arr>
void i_selecciona(const vemospy_bloque_t *bloque)
{
    using C = Cadenas<Arr>;
    const auto *seleccionar = static_cast<const VOBOOL *>(vemospy_lee_puntero(bloque, 0));
    auto *seleccionados = static_cast<Arr *>(vemospy_lee_puntero(bloque, 8));
    const auto *id = static_cast<const typename C::Car *>(vemospy_lee_puntero(bloque, 16));
    if (!i_PRESENTE(seleccionar))
        return;
    ULONG ind = VO_ULONG_NINGUNO;
    bool esta = C::existe(seleccionados, id, &ind);
    if (*seleccionar == CIERTO && !esta)
        C::append(seleccionados, id);
    else if (*seleccionar != CIERTO && esta)
        C::borra(seleccionados, ind);
}

// Acceptance block: ids (8), seleccionados (8). The ticked identifiers in the order of ids.
template <typename Arr>
void i_acepta_seleccion(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    using C = Cadenas<Arr>;
    const auto *ids = static_cast<const Arr *>(vemospy_lee_puntero(bloque, 0));
    auto *seleccionados = static_cast<Arr *>(vemospy_lee_puntero(bloque, 8));
    Arr *en_orden = C::crea();
    for (ULONG i = 0; i < C::num(ids); ++i)
        if (C::existe(seleccionados, C::get(ids, i), nullptr))
            C::append(en_orden, C::get(ids, i));
    C::vacia(seleccionados);
    for (ULONG i = 0; i < C::num(en_orden); ++i)
        C::append(seleccionados, C::get(en_orden, i));
    C::destruye(&en_orden);
}

template <typename Arr>
struct Panel_t *i_panel_seleccion_ids(Arr *ids, ArrCadenaU *textos, const WCHAR *titulo, Arr *seleccionados)
{
    using C = Cadenas<Arr>;
    if (!i_PRESENTE(ids) || !i_PRESENTE(textos) || !i_PRESENTE(seleccionados))
        return nullptr;
    ULONG num_ids = C::num(ids);
    ULONG num_textos = arr_NumElemsCADENA_u(textos);
    // A missing text is the empty one.
    i_CUMPLE(num_textos >= num_ids, "arr_NumElemsCADENA_u(textos) >= arr_NumElemsCADENA(ids)");
    pnlista_t *pnlista = pnlista_crea_vacio("selec_arrcad");
    pnlista_set_atributo_no_mostrar_icono_expansion_por_defecto(pnlista);
    pnlista_set_atributo_es_ordenable(pnlista, CIERTO);
    pnlista_append_cabecera(pnlista, u"", 1, FALSO, pnlista_cars_a_px(3), nullptr);
    pnlista_append_cabecera(pnlista, titulo, 0, CIERTO, pnlista_cars_a_px(20), nullptr);
    pnlista_set_tipo_propagacion_valor_cabecera(pnlista, 0, 2);
    for (ULONG i = 0; i < num_ids; ++i) {
        pnlista_fila_t *pnfila = nullptr;
        pnlista_append_fila_vacia(pnlista, nullptr, &pnfila);
        const auto *id = C::get(ids, i);
        Callback *get = callback_nousar_crea(i_esta_seleccionado<Arr>, vemospy_parametro(2, 8, seleccionados, 8, id));
        Callback *set = callback_nousar_crea(i_selecciona<Arr>, vemospy_parametro(3, 8, 0, 8, seleccionados, 8, id));
        pnlista_append_dato_callback_check(pnfila, 0, &get, &set, 0);
        pnlista_append_celda_texto(pnfila, 1, i < num_textos ? arr_GetCADENA_u(textos, i) : u"", 0, 0);
    }
    struct Panel_t *panel = pnlista_panel(pnlista);
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_acepta_seleccion<Arr>,
                                                                     vemospy_parametro(2, 8, ids, 8, seleccionados)));
    return panel;
}

}  // namespace

}  // namespace pnlista

using namespace pnlista;

extern "C" {

struct Panel_t *pnlista_panel_seleccion_ids_ArrCadena_u(ArrCadenaU *ids, ArrCadenaU *textos, const WCHAR *titulo,
                                                        ArrCadenaU *seleccionados)
{
    return i_panel_seleccion_ids(ids, textos, titulo, seleccionados);
}

struct Panel_t *pnlista_panel_seleccion_ids_ArrCadena(ArrCadena *ids, ArrCadenaU *textos, const WCHAR *titulo,
                                                      ArrCadena *seleccionados)
{
    return i_panel_seleccion_ids(ids, textos, titulo, seleccionados);
}

}  // extern "C"
