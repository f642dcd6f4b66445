// What the base panel library adds to the toolkit's lists: generic read-only columns over a
// datum the row holds, the double click that accepts the list's dialog, and a 32-bit value
// that lives as long as a panel (a list's selected-index variable).
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

#include "../toolkit/lista_interna.h"

#include <string>

struct lscolgen_definicion_t {
    std::u16string titulo;
    lscolgen_FPtr_texto texto;
};

namespace {

void acepta_dialogo(struct EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    auto *lista = static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 0));
    // The whole accept path: a check that refuses keeps the dialog open.
    if (struct Dialogo_t *dialogo = lista_getDialogo(lista))
        dialogo_finalizar(dialogo, CIERTO, FALSO);
}

void destruye_datos_ulong(struct pnpanel_datos_panel_ulong_t **datos)
{
    delete *datos;
    *datos = nullptr;
}

}  // namespace

extern "C" {

struct lscolgen_definicion_t *lscolgen_crea_definicion_u(const WCHAR *titulo, lscolgen_FPtr_texto texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return nullptr;
    return new lscolgen_definicion_t{titulo != nullptr ? titulo : u"", texto};
}

void lscolgen_destruye_definicion(struct lscolgen_definicion_t **definicion)
{
    if (definicion == nullptr)
        return;
    delete *definicion;
    *definicion = nullptr;
}

struct ColumnaLista_t *lscolgen_nousar_columna_crea_generica_no_editable(
    const struct lscolgen_definicion_t *definicion, ULONG desplazamiento)
{
    VO_ASSERT_NO_NULL(definicion);
    if (definicion == nullptr)
        return nullptr;
    return tk::crea_columna_generica(definicion->titulo.c_str(), definicion->texto, desplazamiento);
}

void rcpcomun_setReceptorDobleClickListaAceptada(struct Lista_t *lista)
{
    VO_ASSERT_NO_NULL(lista);
    if (lista != nullptr)
        lista_anadeReceptorDobleClick(lista, rcpitsel_creaConDato(0, acepta_dialogo, vemospy_parametro(1, 8, lista)));
}

struct pnpanel_datos_panel_ulong_t *pnpanel_crea_datos_panel_ulong(ULONG valor)
{
    return new pnpanel_datos_panel_ulong_t{valor};
}

void pnpanel_comp_destruye_datos_panel_ulong(struct Componente_t *comp, struct pnpanel_datos_panel_ulong_t *datos)
{
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr) {
        destruye_datos_ulong(&datos);
        return;
    }
    comp_destruyeDato(comp, "struct pnpanel_datos_panel_ulong_t *", datos, destruye_datos_ulong);
}

}  // extern "C"
