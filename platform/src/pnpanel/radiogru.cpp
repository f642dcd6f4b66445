// Radio groups: options that each store a value, written to the host's variable on acceptance.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

// Named static texts come from the toolkit's model.
#include "../toolkit/modelo.h"

#include <string>
#include <vector>

// The group and its layered panel may die in either order: each side lets go of this link,
// and the last frees it.
struct EnlaceCapas {
    // Null once the group has died.
    radiogru_t *grupo;
    // Null once the layered panel has died.
    Panel_t *capas;
    // One reference belongs to the group, the other to the destruction receptor on the layered
    // panel.
    int referencias = 2;
};

namespace {

// Each holder calls this once. The first call takes the count from 2 to 1, the second to 0, which
// deletes the link.
void suelta(EnlaceCapas *enlace)
{
    if (--enlace->referencias == 0)
        delete enlace;
}

}  // namespace

// Options are added first, then a single panel is built, which takes the group over and deletes it
// when destroyed. A group that never got a panel is deleted by radiogru_destruye. The host's
// variable is read when the panel is built and written on acceptance, not at each click.
struct radiogru_t {
    struct Opcion {
        std::string nombre;
        std::u16string texto;
        std::u16string tooltip;
        std::u16string ayuda;
        Imagen_t *icono;  // owned copy of the option's icon, until its check takes it; may be null
        Panel_t *panel_asociado;  // owned until a panel of the group takes it
        // What is stored in the host's variable; it is unrelated to the option's index.
        ULONG valor;
        bool activa;
        Componente_t *check = nullptr;  // borrowed, once the panel exists
        Panel_t *panel_prestado = nullptr;  // the associated panel, borrowed once a panel took it
    };
    std::string nombre;
    std::string tipo_valor;
    // At most one of these two pointers is set, depending on which function created the group.
    // Both belong to the host and must outlive the panel.
    ULONG *dato_ulong = nullptr;
    VOBOOL *dato_vobool = nullptr;
    std::vector<Opcion> opciones;
    // An index into `opciones`, not a value. VO_ULONG_NINGUNO means that nothing is chosen.
    ULONG elegida = VO_ULONG_NINGUNO;
    EnlaceCapas *capas = nullptr;  // the layered panel of radiogru_panel_vertical_con_capas
    // Set when a panel is built; from then on radiogru_destruye no longer deletes the group.
    bool con_panel = false;

    // The icons and panels already handed over were set to null, so this frees just those that no
    // check or panel took.
    ~radiogru_t()
    {
        for (Opcion &o : opciones) {
            imagen_destruye(&o.icono);
            panel_destruye(&o.panel_asociado);
        }
        if (capas != nullptr) {
            // The layered panel may still be alive, so the link must stop pointing here before the
            // group lets go of it.
            capas->grupo = nullptr;
            suelta(capas);
        }
    }
};

namespace {

// A VOBOOL is reduced to 1 or 0, so only options with those values can match it.
ULONG valor_inicial(const radiogru_t &g)
{
    if (g.dato_ulong != nullptr)
        return *g.dato_ulong;
    if (g.dato_vobool != nullptr)
        return *g.dato_vobool != FALSO ? 1u : 0u;
    // Without a variable the search looks for VO_ULONG_NINGUNO, which is normally no option's
    // value.
    return VO_ULONG_NINGUNO;
}

// The chosen option is checked, the others not; only its associated panel is enabled.
void elige(radiogru_t &g, ULONG indice)
{
    g.elegida = indice;
    // With VO_ULONG_NINGUNO no index matches, so every check is cleared and every associated panel
    // disabled. In a popup the options have neither, and only `elegida` changes.
    for (ULONG i = 0; i < g.opciones.size(); ++i) {
        radiogru_t::Opcion &o = g.opciones[i];
        if (o.check != nullptr)
            comp_setMarcado(o.check, i == indice ? CIERTO : FALSO);
        if (o.panel_prestado != nullptr)
            comp_setActivo(panel_getComp(o.panel_prestado), i == indice ? CIERTO : FALSO);
    }
    // The layers have the same indices as the options. Without a valid choice the visible layer is
    // left alone.
    if (g.capas != nullptr && g.capas->capas != nullptr && indice < g.opciones.size())
        dispcapa_muestraCapa(g.capas->capas, indice);
}

// Each block that carries a group has its pointer at offset 0.
radiogru_t *grupo_de(const vemospy_bloque_t *bloque)
{
    return static_cast<radiogru_t *>(vemospy_lee_puntero(bloque, 0));
}

void al_pulsar(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    // The block is an 8-byte pointer followed by a 4-byte index, hence offset 8. It must match the
    // vemospy_parametro call in panel_opciones.
    elige(*grupo_de(bloque), vemospy_lee_u32(bloque, 8));
}

void al_elegir_en_popup(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    CajaSel_t *caja = cajasel_getCajaSeleccion(evtaccion_getComponente(evento));
    // The popup's entries are added in the order of the options, so the selected index is also the
    // option's index.
    elige(*grupo_de(bloque), cajasel_getIndiceSeleccionado(caja));
}

void al_aceptar(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    radiogru_t &g = *grupo_de(bloque);
    // When nothing is chosen, the host's variable keeps its value, even if it matches no option.
    if (g.elegida >= g.opciones.size())
        return;
    ULONG valor = g.opciones[g.elegida].valor;
    if (g.dato_ulong != nullptr)
        *g.dato_ulong = valor;
    // Any value other than zero is stored as CIERTO: an option with value 5 does not store 5.
    if (g.dato_vobool != nullptr)
        *g.dato_vobool = valor != 0 ? CIERTO : FALSO;
}

void destruye_grupo(void **dato)
{
    delete static_cast<radiogru_t *>(*dato);
    *dato = nullptr;
}

// When the layered panel dies first, the group forgets it.
void olvida_capas(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    // Runs when the layered panel is destroyed. If the group had died before, its destructor
    // already gave up its reference and only the last call to suelta remains. If the group is
    // alive, both references are dropped here and the link is deleted.
    auto *enlace = static_cast<EnlaceCapas *>(vemospy_lee_puntero(bloque, 0));
    enlace->capas = nullptr;
    if (enlace->grupo != nullptr) {
        // Cleared so that the group's destructor does not let go of the link a second time.
        enlace->grupo->capas = nullptr;
        // The associated panels were its layers.
        for (radiogru_t::Opcion &o : enlace->grupo->opciones)
            o.panel_prestado = nullptr;
        suelta(enlace);
    }
    suelta(enlace);
}

radiogru_t *crea(const char *nombre, ULONG *dato_ulong, VOBOOL *dato_vobool, const char *tipo_valor)
{
    auto *g = new radiogru_t;
    g->nombre = nombre != nullptr ? nombre : "";
    g->tipo_valor = tipo_valor != nullptr ? tipo_valor : "";
    g->dato_ulong = dato_ulong;
    g->dato_vobool = dato_vobool;
    return g;
}

// The options' panel: it takes the group over and writes the choice on acceptance.
Panel_t *panel_opciones(radiogru_t *g, const WCHAR *titulo, ULONG margen)
{
    Panel_t *panel = panel_creaConDisposicion(g->nombre.c_str(), dispcaja_creaCajaVertical());
    pnpanel_set_margen_exterior(panel, margen);
    if (titulo != nullptr)
        panel_anade(panel, tk::texto_con_nombre("titulo", titulo));
    g->con_panel = true;
    ULONG inicial = valor_inicial(*g);
    // The first match wins: with values 3, 5, 5 and an initial 5, index 1 is chosen.
    ULONG elegida = VO_ULONG_NINGUNO;
    for (ULONG i = 0; i < g->opciones.size(); ++i) {
        radiogru_t::Opcion &o = g->opciones[i];
        // The check is bound to no variable, because the choice belongs to the group and is
        // written by al_aceptar.
        o.check = nousar_check_crea_u(o.nombre.c_str(), o.texto.c_str(), nullptr);
        comp_setToolTip_u(o.check, o.tooltip.empty() ? nullptr : o.tooltip.c_str());
        comp_setAyuda_u(o.check, o.ayuda.empty() ? nullptr : o.ayuda.c_str());
        comp_setActivo(o.check, o.activa ? CIERTO : FALSO);
        comp_setIcono(o.check, o.icono);
        // The check has taken the icon; without this the group's destructor would free it again.
        o.icono = nullptr;
        // The block borrows the group, which lives as long as the panel holding these checks.
        comp_anadeReceptorAccion(o.check, rcpaccion_creaConDato(al_pulsar, vemospy_parametro(2, 8, g, 4, i)));
        panel_anade(panel, o.check);
        if (elegida == VO_ULONG_NINGUNO && o.valor == inicial)
            elegida = i;
    }
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, al_aceptar, vemospy_parametro(1, 8, g)));
    // From here on the panel owns the group.
    comp_destruyeDato(panel_getComp(panel), "struct radiogru_t *", g, destruye_grupo);
    // Only recorded here: the caller must still call elige() once the associated panels are
    // placed, or nothing will look chosen.
    g->elegida = elegida;
    return panel;
}

// `linea` is the caller's line, so the error points to the public function that got the null
// group.
bool valido(const radiogru_t *g, int linea)
{
    if (g == nullptr)
        error_interno("(grupo) != NULL", VO_ORIGEN, linea, 0);
    return g != nullptr;
}

// A group belongs to its one panel: a second would destroy it twice.
bool sin_panel(const radiogru_t *g, int linea)
{
    // The null check goes first because the next test reads the group.
    if (!valido(g, linea))
        return false;
    if (g->con_panel)
        error_interno("!grupo->con_panel", VO_ORIGEN, linea, 0);
    return !g->con_panel;
}

}  // namespace

extern "C" {

struct radiogru_t *radiogru_nousar_crea_ulong(const char *nombre, ULONG *dato, ULONG num_columnas, VOBOOL horizontal,
                                              const char *tipo_valor)
{
    (void)num_columnas;
    (void)horizontal;
    // If the assertion returns, a group without a variable still works, but has no initial choice
    // to read and nothing to write.
    VO_ASSERT_NO_NULL(dato);
    return crea(nombre, dato, nullptr, tipo_valor);
}

struct radiogru_t *radiogru_nousar_crea_vobool(const char *nombre, VOBOOL *dato, ULONG num_columnas,
                                               VOBOOL horizontal, const char *tipo_valor)
{
    (void)num_columnas;
    (void)horizontal;
    VO_ASSERT_NO_NULL(dato);
    return crea(nombre, nullptr, dato, tipo_valor);
}

// Takes over `panel_asociado` but copies `imagen`, which stays with the caller.
void radiogru_nousar_anade_u(struct radiogru_t *grupo, const char *nombre, const struct Imagen_t *imagen,
                             const WCHAR *texto, const WCHAR *tooltip, const WCHAR *ayuda, ULONG reservado1,
                             ULONG color_fondo, ULONG color_texto, ULONG valor, ULONG reservado2,
                             struct Panel_t *panel_asociado, ULONG reservado3, ULONG reservado4, VOBOOL activa,
                             const char *tipo_valor)
{
    (void)color_fondo;
    (void)color_texto;
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    (void)reservado4;
    if (!valido(grupo, __LINE__)) {
        // The panel was already handed over, so it is destroyed even though there is no group to
        // keep it.
        panel_destruye(&panel_asociado);
        return;
    }
    // The checks are created once, when the panel is built, so options have to be added before
    // that.
    VO_ASSERT(!grupo->con_panel);
    // The type's name must be the same text that was given when the group was created.
    VO_ASSERT(tipo_valor != NULL && grupo->tipo_valor == tipo_valor);
    // The values follow the field order of Opcion; `check` and `panel_prestado` keep their null
    // defaults.
    grupo->opciones.push_back({nombre != nullptr ? nombre : "", texto != nullptr ? texto : u"",
                               tooltip != nullptr ? tooltip : u"", ayuda != nullptr ? ayuda : u"",
                               imagen != nullptr ? imagen_copia(imagen) : nullptr, panel_asociado, valor,
                               activa != FALSO});
}

// Works both before and after the panel is built: before, the flag is kept for panel_opciones to
// read; after, the existing check is disabled too. The current choice does not change.
void radiogru_desactiva_boton(struct radiogru_t *grupo, ULONG indice)
{
    if (!valido(grupo, __LINE__))
        return;
    bool existe = indice < grupo->opciones.size();
    VO_ASSERT(existe);
    if (!existe)
        return;
    grupo->opciones[indice].activa = false;
    if (grupo->opciones[indice].check != nullptr)
        comp_setActivo(grupo->opciones[indice].check, FALSO);
}

struct Panel_t *radiogru_panel_vertical_con_titulo_u(struct radiogru_t *grupo, const WCHAR *titulo, ULONG margen)
{
    // On failure the caller gets an empty panel instead of null, so it can still be placed in a
    // window.
    if (!sin_panel(grupo, __LINE__))
        return panel_crea("radiogru");
    Panel_t *panel = panel_opciones(grupo, titulo, margen);
    // Associated panels go below their options.
    for (radiogru_t::Opcion &o : grupo->opciones)
        if (o.panel_asociado != nullptr) {
            // The pointer is kept as borrowed before ownership passes to the panel, because
            // elige() needs it to enable or disable it.
            o.panel_prestado = o.panel_asociado;
            panel_anadePanel(panel, o.panel_asociado);
            o.panel_asociado = nullptr;
        }
    // Done last, when the associated panels are known, so that those of the options not chosen
    // start disabled.
    elige(*grupo, grupo->elegida);
    return panel;
}

struct Panel_t *radiogru_panel_vertical_con_capas(struct radiogru_t *grupo, struct Panel_t **panel_capas)
{
    VO_ASSERT_NO_NULL(panel_capas);
    if (!sin_panel(grupo, __LINE__))
        return panel_crea("radiogru");
    Panel_t *panel = panel_opciones(grupo, nullptr, 0);
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    for (radiogru_t::Opcion &o : grupo->opciones) {
        o.panel_prestado = o.panel_asociado;
        // An option without a panel gets an empty layer. If only options 0 and 2 have panels there
        // are still three layers, and layer 2 matches option 2.
        panel_anadePanel(capas, o.panel_asociado != nullptr ? o.panel_asociado : panel_crea(o.nombre.c_str()));
        o.panel_asociado = nullptr;
    }
    grupo->capas = new EnlaceCapas{grupo, capas};
    comp_anadeReceptorComp(panel_getComp(capas), rcpcomp_creaConDato(COMP_EVENTO_DESTRUIDO, olvida_capas,
                                                                     vemospy_parametro(1, 8, grupo->capas)));
    // Needs the link set above, since it also shows the first layer.
    elige(*grupo, grupo->elegida);
    // The layered panel is handed to the caller, who places it apart from the options. With
    // nowhere to return it, it is destroyed here, and olvida_capas unlinks it from the group.
    if (panel_capas != nullptr)
        *panel_capas = capas;
    else
        panel_destruye(&capas);
    return panel;
}

struct Panel_t *radiogru_ed_popup_u(struct radiogru_t *grupo, const WCHAR *etiqueta)
{
    if (!sin_panel(grupo, __LINE__))
        return panel_crea("radiogru");
    grupo->con_panel = true;
    CajaSel_t *caja = cajasel_crea(grupo->nombre.c_str());
    ULONG inicial = valor_inicial(*grupo);
    ULONG elegida = VO_ULONG_NINGUNO;
    for (ULONG i = 0; i < grupo->opciones.size(); ++i) {
        radiogru_t::Opcion &o = grupo->opciones[i];
        // Each entry carries its index, not the option's value; al_aceptar looks the value up
        // later.
        cajasel_anade_con_valor_u(caja, o.texto.c_str(), i);
        if (elegida == VO_ULONG_NINGUNO && o.valor == inicial)
            elegida = i;
        // A popup shows no option's panel: it stays with the group.
    }
    grupo->elegida = elegida;
    // If no option matches the host's value, the box's selection is not touched.
    if (elegida != VO_ULONG_NINGUNO)
        cajasel_setIndiceSeleccionado(caja, elegida);
    comp_anadeReceptorAccion(caja, rcpaccion_creaConDato(al_elegir_en_popup, vemospy_parametro(1, 8, grupo)));
    Panel_t *panel = panel_creaConDisposicion(grupo->nombre.c_str(), dispcaja_creaCajaHorizontal());
    panel_anade(panel, tk::texto_con_nombre("etiqueta", etiqueta));
    panel_anade(panel, caja);
    comp_anadeReceptorComp(panel_getComp(panel),
                           rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, al_aceptar, vemospy_parametro(1, 8, grupo)));
    // The panel now owns the group, including the associated panels that the popup leaves with it.
    comp_destruyeDato(panel_getComp(panel), "struct radiogru_t *", grupo, destruye_grupo);
    return panel;
}

// For groups that never got a panel. Otherwise the panel deletes the group, so here only the
// caller's pointer is cleared.
void radiogru_destruye(struct radiogru_t **grupo)
{
    if (grupo == nullptr || *grupo == nullptr)
        return;
    VO_ASSERT(!(*grupo)->con_panel);
    if (!(*grupo)->con_panel)
        delete *grupo;
    *grupo = nullptr;
}

}  // extern "C"
