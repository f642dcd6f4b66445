// The panel with a button bar: the edit bar's handlers, the host's bar buttons or extra
// buttons or menu tree beside the list, and what a press does.
#include "pnlista_interno.h"

namespace pnlista {

namespace {

// A press whose host callback answers 1 builds the rows again and tells the host.
void tras_accion(pnlista_t *pnlista, VOBOOL cambiado)
{
    // An answer other than CIERTO leaves both the rows and the host alone.
    if (cambiado != CIERTO)
        return;
    // The rows are rebuilt before the notice goes out, so a host that reads the list on being told
    // finds the new rows.
    pnlista_regenera_pnlista(pnlista);
    i_notifica_cambio_en_lista(pnlista);
}

// Shared by the handlers whose host callback receives the dialog the list sits in. The callers
// pass a null callback when pnlista is null, and the check here returns before it is launched.
void lanza_con_dialogo(struct Lista_t *lista, pnlista_t *pnlista, Callback *callback)
{
    if (!i_PRESENTE(pnlista))
        return;
    tras_accion(pnlista, callback_nousar_lanza_vobool_dato(callback, lista_getDialogo(lista)));
}

void i_accion_botonera_1(struct Lista_t *lista, void *dato)
{
    auto *pnlista = static_cast<pnlista_t *>(dato);
    // The test guards the read of the field, which happens before lanza_con_dialogo can check
    // pnlista itself.
    lanza_con_dialogo(lista, pnlista, pnlista != nullptr ? pnlista->callback_botonera_1 : nullptr);
}

// Unlike its siblings, this handler hands the host callback the value that came with the event,
// not the dialog, so it goes to tras_accion directly.
void i_accion_botonera_2(struct Lista_t *, void *valor, void *dato)
{
    auto *pnlista = static_cast<pnlista_t *>(dato);
    if (!i_PRESENTE(pnlista))
        return;
    tras_accion(pnlista, callback_nousar_lanza_vobool_dato(pnlista->callback_botonera_2, valor));
}

void i_accion_botonera_3(struct Lista_t *lista, void *dato)
{
    auto *pnlista = static_cast<pnlista_t *>(dato);
    lanza_con_dialogo(lista, pnlista, pnlista != nullptr ? pnlista->callback_botonera_3 : nullptr);
}

void i_accion_botonera_4(struct Lista_t *lista, void *dato)
{
    auto *pnlista = static_cast<pnlista_t *>(dato);
    lanza_con_dialogo(lista, pnlista, pnlista != nullptr ? pnlista->callback_botonera_4 : nullptr);
}

// One handler serves both directions, and the list tells which was pressed. i_crea_panel_botonera
// installs it when both callbacks exist, so neither choice is null at that point.
void i_accion_subir_bajar(struct Lista_t *lista, void *dato, ULONG)
{
    auto *pnlista = static_cast<pnlista_t *>(dato);
    if (!i_PRESENTE(pnlista))
        return;
    lanza_con_dialogo(lista, pnlista,
                      lista_es_evento_subir(lista) == CIERTO ? pnlista->callback_subir : pnlista->callback_bajar);
}

void i_accion_boton_botonera(struct EventoAccion_t *evento, const pnlista_boton_botonera_t *boton_botonera,
                             pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(boton_botonera))
        return;
    tras_accion(pnlista, callback_nousar_lanza_vobool_dato(boton_botonera->accion, dialogo_getDialogoAccion(evento)));
}

// Unpacks the block made in i_crea_boton_botonera. The offsets follow the order there: the
// button's description at 0, the list at 8. A change to one side needs the same change to the
// other.
void i_rcp_accion_boton_botonera(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    i_accion_boton_botonera(evento, static_cast<const pnlista_boton_botonera_t *>(vemospy_lee_puntero(bloque, 0)),
                            static_cast<pnlista_t *>(vemospy_lee_puntero(bloque, 8)));
}

// The button gets a copy of the icon, because the description keeps its own. The receiver holds
// plain pointers to the description and the list, so both must outlive the button.
struct Componente_t *i_crea_boton_botonera(pnlista_boton_botonera_t *boton, pnlista_t *pnlista)
{
    // A separator is told by its flag before the other fields are looked at; its fixed id and
    // missing action are not used.
    if (boton->es_separador == CIERTO)
        return tbboton_creaSeparador();
    return tbboton_creaEx_u(boton->id, boton->icono != nullptr ? imagen_copia(boton->icono) : nullptr, boton->texto,
                            boton->tooltip,
                            rcpaccion_creaConDato(i_rcp_accion_boton_botonera, vemospy_parametro(2, 8, boton, 8, pnlista)),
                            FALSO);
}

// Keeps the order of the descriptions and leaves out null entries, so the result can be shorter:
// three entries with one null give two components.
ArrPuntero *i_crea_botones_botonera(const ArrPuntero *botones, pnlista_t *pnlista)
{
    ArrPuntero *componentes = nousar_arr_crea_puntero(0, nullptr);
    for (ULONG i = 0; i < arr_NumElemsPunteroST(botones, pnlista_boton_botonera_t); ++i) {
        pnlista_boton_botonera_t *boton_botonera = arr_GetPunteroConTipo(botones, i, struct pnlista_boton_botonera_t);
        if (i_PRESENTE(boton_botonera))
            nousar_arr_append_puntero(componentes, nullptr, i_crea_boton_botonera(boton_botonera, pnlista));
    }
    return componentes;
}

}  // namespace

// The extra controls come from one of three sources, tried in this order: the menu tree, the
// described buttons, the host's ready-made buttons. The result of the checks is not used, so when
// two sources are set the earlier one is taken.
struct Panel_t *i_crea_panel_botonera(pnlista_t *pnlista)
{
    const char *nombre = "lista_con_botones";
    ArrPuntero *botones = nullptr;
    bool botones_propios = false;
    if (pnlista->arbol_menu_extra != nullptr) {
        i_CUMPLE(pnlista->botones_extra_lista == nullptr, "pnlista->botones_extra_lista == NULL");
        i_CUMPLE(pnlista->botones_botonera_lista == nullptr, "pnlista->botones_botonera_lista == NULL");
        nombre = "lista_con_arbmenu";
    } else if (pnlista->botones_botonera_lista != nullptr) {
        i_CUMPLE(pnlista->botones_extra_lista == nullptr, "pnlista->botones_extra_lista == NULL");
        botones = i_crea_botones_botonera(pnlista->botones_botonera_lista, pnlista);
        botones_propios = true;
    } else {
        // The host's array may be null here, which means no extra buttons. It stays with pnlista,
        // so botones_propios remains false and the panel is not given it to destroy.
        botones = pnlista->botones_extra_lista;
    }
    // Moving rows needs both directions: with callback_subir alone, no handler is installed at
    // all.
    bool con_subir_bajar = pnlista->callback_subir != nullptr && pnlista->callback_bajar != nullptr;
    // The handlers go in as 1, 4, 3, 2, each followed by whether the host gave its callback, so
    // the numbers do not follow the argument order. The pnlista passed after flag_botonera is what
    // the handlers get back as dato.
    struct Panel_t *panel = pnlstbt_nousar_creaListaBotones(
        nombre, pnlista->lista, u"", 0, 0, 0, i_accion_botonera_1, 0, pnlista->callback_botonera_1 != nullptr,
        i_accion_botonera_4, pnlista->callback_botonera_4 != nullptr, 0, 0, i_accion_botonera_3,
        pnlista->callback_botonera_3 != nullptr, i_accion_botonera_2, pnlista->callback_botonera_2 != nullptr,
        con_subir_bajar ? i_accion_subir_bajar : nullptr, 0, pnlista->flag_botonera, pnlista, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, botones, pnlista->arbol_menu_extra, 0, 1, 1, 0);
    // The panel keeps the array of the buttons made here; the bar holds the buttons themselves.
    if (botones_propios)
        rcpcomun_nousar_destruyeDatoAsociadoArray(panel_getComp(panel), botones, nullptr);
    return panel;
}

}  // namespace pnlista
