// The group changer: the previous and next buttons and a combo box of the groups' texts, which
// call the owner's change function with the group chosen.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>
#include <plataforma/memoria.h>

// The box of groups is refilled through the toolkit's model.
#include "../toolkit/modelo.h"

#include <unordered_set>

// Lets the user step through groups with two buttons or pick one in a combo box, and reports the
// index to the owner. The receptors reach the changer through a pointer in their block, which is
// checked against the set of live changers before use. They all end in one function that updates
// the box and the buttons and then calls the owner. A new changer has no groups until
// mncamgru_define_grupos_con_textos fills the box, which can be repeated while the panel lives.
struct mncamgru_t {
    mncamgru_FPtr_cambia_grupo cambia = nullptr;
    void *dato = nullptr;            // the owner's, borrowed
    struct Panel_t *panel = nullptr;  // made here, owned by whoever places it
    struct Componente_t *anterior = nullptr;
    struct Componente_t *siguiente = nullptr;
    struct CajaSel_t *grupos = nullptr;
    // Kept equal to the number of options in the box; it is the upper bound for the next button.
    ULONG num_grupos = 0;
};

namespace {

// The changers alive. The panel's receptors name their changer, which may die first (its owner
// destroys it), and the changer may outlive its panel: each side asks before it touches the
// other.
std::unordered_set<const mncamgru_t *> &vivos()
{
    static std::unordered_set<const mncamgru_t *> conjunto;
    return conjunto;
}

mncamgru_t *cambiador_del_bloque(const vemospy_bloque_t *bloque)
{
    auto *cambiador = static_cast<mncamgru_t *>(vemospy_lee_puntero(bloque, 0));
    // The set is searched by address, so a pointer to a destroyed changer is compared but not
    // read.
    return vivos().count(cambiador) != 0 ? cambiador : nullptr;
}

vemospy_bloque_t *bloque_de(mncamgru_t *cambiador)
{
    return vemospy_parametro(1, 8, static_cast<void *>(cambiador));
}

void actualiza_botones(mncamgru_t *cambiador)
{
    // With 3 groups, group 0 enables just the next button, group 1 both and group 2 just the
    // previous one. With no selection both are off, and the test for none comes before any
    // arithmetic on the value.
    ULONG actual = cajasel_getIndiceSeleccionado(cambiador->grupos);
    comp_setActivo(cambiador->anterior, actual != VO_ULONG_NINGUNO && actual > 0 ? CIERTO : FALSO);
    comp_setActivo(cambiador->siguiente, actual != VO_ULONG_NINGUNO && actual + 1 < cambiador->num_grupos ? CIERTO : FALSO);
}

// Shows group `grupo` and tells the owner, who may destroy the changer's panel meanwhile.
void elige(mncamgru_t *cambiador, ULONG grupo)
{
    cajasel_setIndiceSeleccionado(cambiador->grupos, grupo);
    actualiza_botones(cambiador);
    // This call comes last because the owner's function may destroy the panel or the changer;
    // nothing here may touch `cambiador` after it.
    if (cambiador->cambia != nullptr)
        cambiador->cambia(cambiador->dato, grupo);
}

void al_pulsar_anterior(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    mncamgru_t *cambiador = cambiador_del_bloque(bloque);
    if (cambiador == nullptr || cambiador->panel == nullptr)
        return;
    // The limit is checked again here, so the step down from 0 cannot wrap around whatever state
    // the button is in.
    ULONG actual = cajasel_getIndiceSeleccionado(cambiador->grupos);
    if (actual != VO_ULONG_NINGUNO && actual > 0)
        elige(cambiador, actual - 1);
}

void al_pulsar_siguiente(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    mncamgru_t *cambiador = cambiador_del_bloque(bloque);
    if (cambiador == nullptr || cambiador->panel == nullptr)
        return;
    ULONG actual = cajasel_getIndiceSeleccionado(cambiador->grupos);
    // No selection counts as standing before the first group, so the step leads to 0; with no
    // groups the check below stops it.
    ULONG siguiente = actual == VO_ULONG_NINGUNO ? 0 : actual + 1;
    if (siguiente < cambiador->num_grupos)
        elige(cambiador, siguiente);
}

void al_elegir(struct EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    mncamgru_t *cambiador = cambiador_del_bloque(bloque);
    if (cambiador == nullptr || cambiador->panel == nullptr)
        return;
    // The box already shows the choice, so going through elige serves to refresh the buttons and
    // tell the owner.
    ULONG grupo = cajasel_getIndiceSeleccionado(cambiador->grupos);
    if (grupo != VO_ULONG_NINGUNO)
        elige(cambiador, grupo);
}

// The panel dies before its changer: the changer forgets it.
void al_destruir_panel(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    if (mncamgru_t *cambiador = cambiador_del_bloque(bloque)) {
        // The buttons and the box were parts of the panel, so all four pointers are dropped
        // together. The null panel stops the receptors, and the null box stops
        // mncamgru_define_grupos_con_textos.
        cambiador->panel = nullptr;
        cambiador->anterior = nullptr;
        cambiador->siguiente = nullptr;
        cambiador->grupos = nullptr;
    }
}

}  // namespace

extern "C" {

struct mncamgru_t *mncamgru_nousar_crea_izquierda_derecha(ULONG reservado1, ULONG reservado2, ULONG reservado3,
                                                         ULONG reservado4, ULONG reservado5, ULONG reservado6,
                                                         ULONG reservado7, mncamgru_FPtr_cambia_grupo cambia,
                                                         ULONG reservado8, void *dato, ULONG reservado9,
                                                         ULONG reservado10, ULONG reservado11)
{
    (void)reservado1, (void)reservado2, (void)reservado3, (void)reservado4, (void)reservado5, (void)reservado6;
    (void)reservado7, (void)reservado8, (void)reservado9, (void)reservado10, (void)reservado11;
    VO_ASSERT_NO_NULL(cambia);
    auto *cambiador = new mncamgru_t;
    cambiador->cambia = cambia;
    cambiador->dato = dato;
    // Registered before any receptor is made, because a receptor ignores a changer that is not in
    // the set.
    vivos().insert(cambiador);
    cambiador->panel = panel_creaConDisposicion("mncamgru", dispcaja_creaCajaHorizontal());
    cambiador->anterior = boton_crea("pagina_anterior", "<", rcpaccion_creaConDato(al_pulsar_anterior, bloque_de(cambiador)));
    cambiador->grupos = cajasel_crea("paginas");
    comp_anadeReceptorSeleccion(cajasel_getComp(cambiador->grupos),
                                rcpitsel_creaConDato(0, al_elegir, bloque_de(cambiador)));
    cambiador->siguiente = boton_crea("pagina_siguiente", ">", rcpaccion_creaConDato(al_pulsar_siguiente, bloque_de(cambiador)));
    panel_anade(cambiador->panel, cambiador->anterior);
    panel_anade(cambiador->panel, cajasel_getComp(cambiador->grupos));
    panel_anade(cambiador->panel, cambiador->siguiente);
    // This receptor is how the changer learns that whoever holds the panel has destroyed it.
    comp_anadeReceptorComp(panel_getComp(cambiador->panel),
                           rcpcomp_creaConDato(COMP_EVENTO_DESTRUIDO, al_destruir_panel, bloque_de(cambiador)));
    // There are no groups yet, so both buttons start disabled.
    actualiza_botones(cambiador);
    return cambiador;
}

struct Panel_t *mncamgru_panel(struct mncamgru_t *cambiador)
{
    VO_ASSERT_NO_NULL(cambiador);
    // Also null once the panel has been destroyed, even though the changer lives on.
    return cambiador != nullptr ? cambiador->panel : nullptr;
}

void mncamgru_define_grupos_con_textos(struct mncamgru_t *cambiador, const ArrCadenaU *textos, ULONG grupo_actual)
{
    VO_ASSERT_NO_NULL(cambiador);
    VO_ASSERT_NO_NULL(textos);
    if (cambiador == nullptr || textos == nullptr || cambiador->grupos == nullptr)
        return;
    ULONG num = arr_NumElemsCADENA_u(textos);
    CajaSel_t *grupos = cambiador->grupos;
    // The model is emptied directly, with texts, values and selection together, so the old
    // selection cannot point into the new texts.
    grupos->opciones.clear();
    grupos->valores.clear();
    grupos->seleccion = VO_ULONG_NINGUNO;
    for (ULONG i = 0; i < num; ++i)
        cajasel_anade_u(grupos, arr_GetCADENA_u(textos, i));
    // Set before the buttons are updated, as the next button is judged against this count.
    cambiador->num_grupos = num;
    VO_ASSERT(num == 0 || grupo_actual < num);
    // A group out of range falls back to the first: 5 among 3 groups selects 0. The owner's
    // function is not called from here.
    cajasel_setIndiceSeleccionado(grupos, num == 0 ? VO_ULONG_NINGUNO : grupo_actual < num ? grupo_actual : 0);
    actualiza_botones(cambiador);
}

void mncamgru_destruye(struct mncamgru_t **cambiador)
{
    if (cambiador == nullptr || *cambiador == nullptr)
        return;
    // Leaves the set before the panel is destroyed, so al_destruir_panel finds no changer and does
    // not clear fields while panel_destruye works on one of them.
    vivos().erase(*cambiador);
    // A panel that no one placed dies with its changer; a placed one is its holder's.
    if ((*cambiador)->panel != nullptr && (*cambiador)->panel->padre == nullptr)
        panel_destruye(&(*cambiador)->panel);
    // A panel still placed elsewhere keeps its receptors, which from now on find no live changer
    // and do nothing.
    delete *cambiador;
    *cambiador = nullptr;
}

}  // extern "C"
