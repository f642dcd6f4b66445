// The grouped selections: one grid per group as layers, the row of group buttons ending with
// the search button, the search over all texts, and the two exports (alphabetical, by the
// host's groups).
//
// pnselalf_panel_seleccion_alfabetica / _por_grupo
//  | i_crea_datos_panel_grupo()        names, texts per group, each text's host index
//  | i_crea_lista_paginada()           "capas" of grids, "botones" above when several groups
//  |  | i_crea_grid_textos()           one per group, all of the common row count
//  |  | i_crea_botones_grupos()        group buttons (i_pulsa_grupo), then "bus" (i_busca_texto)
//  | i_pon_tamano_minimo()             "tamano", which gets the accept receptor and the data
#define VO_ORIGEN "pnselalf (ORVANES2.DLL)"

#include "pnselalf_interno.h"

#include <orvanes2/pnselalf.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/utunicode.h>

#include <algorithm>
#include <string>

namespace pnselalf {

WCHAR i_letra_sin_acento(WCHAR letra);

namespace {

// The state of a grouped panel, attached to the panel it returns.
struct i_datos_panel_grupo_t {
    // The names, the texts and the host indices run in parallel: position k is the same group in
    // all three, and indices_host[k][i] belongs to text i of group k. Code that adds, removes or
    // sorts a group must treat them together.
    ArrCadenaU *letras = nullptr;                 // owned: the group names
    std::vector<ArrCadenaU *> textos_por_grupo;   // owned: the texts of each group
    std::vector<std::vector<ULONG>> indices_host; // the host's index of each text, by group
    // May name no group, either as VO_ULONG_NINGUNO or as an out-of-range value from the host.
    // Code that indexes by it has to check it first.
    ULONG ind_grupo = 0;
    ULONG ind_seleccion_en_grupo = 0;
    ULONG ind_host_inicial = VO_ULONG_NINGUNO;    // alphabetical: written back without a choice
    // Borrowed, once built:
    Panel_t *capas = nullptr;
    // Stays null when there is a single group, since no row of group buttons is built then.
    i_controles_t *botones_grupos = nullptr;
    std::vector<i_controles_t *> controles_grupos;
};

// Frees just the texts and names. The control vectors and the layers are borrowed from the panels
// and must not be freed here.
void i_destruye_datos_panel_grupo(i_datos_panel_grupo_t **datos)
{
    arr_DestruyeCADENA_u(&(*datos)->letras);
    // Iterates by reference, because the destroy function takes the address of the stored pointer
    // itself.
    for (ArrCadenaU *&textos : (*datos)->textos_por_grupo)
        arr_DestruyeCADENA_u(&textos);
    delete *datos;
    *datos = nullptr;
}

ULONG i_num_grupos(const i_datos_panel_grupo_t *datos)
{
    return static_cast<ULONG>(datos->textos_por_grupo.size());
}

bool i_eleccion_valida(const i_datos_panel_grupo_t *datos)
{
    // The group is tested first, since the second half indexes with it. With groups of 3 and 4
    // texts, group 1 with text 3 is valid, and group 1 with text 4 or group 2 with any text is
    // not.
    return datos->ind_grupo < i_num_grupos(datos) &&
           datos->ind_seleccion_en_grupo < arr_NumElemsCADENA_u(datos->textos_por_grupo[datos->ind_grupo]);
}

// Every button mirrors the choice; only those that differ are redrawn.
void i_actualiza_seleccion(i_datos_panel_grupo_t *datos)
{
    i_modo_t modo;
    ULONG g = datos->ind_grupo;
    if (datos->botones_grupos != nullptr) {
        if (datos->botones_grupos->size() != datos->controles_grupos.size())
            error_interno("num_botones == arr_NumElemsPunteroArrayST(controles_botones_grupos_textos, i_control_boton_t)",
                          VO_ORIGEN, __LINE__, 0);
        // Compares by position, so button k must belong to group k. A group index that names no
        // group releases all of them.
        for (ULONG k = 0; k < datos->botones_grupos->size(); ++k)
            i_pon_estado_boton((*datos->botones_grupos)[k], k == g ? CIERTO : FALSO, modo);
    }
    // Goes through the hidden layers too, so the text pressed in the group being left is released
    // and isn't found pressed when that layer is shown again.
    for (ULONG k = 0; k < datos->controles_grupos.size(); ++k) {
        const i_controles_t &controles = *datos->controles_grupos[k];
        for (ULONG i = 0; i < controles.size(); ++i)
            i_pon_estado_boton(controles[i], k == g && i == datos->ind_seleccion_en_grupo ? CIERTO : FALSO, modo);
    }
    // A group index that names no group leaves the layer now on view where it is.
    if (g < datos->controles_grupos.size())
        dispcapa_muestraCapa(datos->capas, g);
}

// Block: the group index (4), the group data (8).
void i_pulsa_grupo(const vemospy_bloque_t *bloque)
{
    ULONG grupo = vemospy_lee_u32(bloque, 0);
    auto *datos = static_cast<i_datos_panel_grupo_t *>(vemospy_lee_puntero(bloque, 4));
    if (datos == nullptr) {
        error_interno("(datos_panel) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    datos->ind_grupo = grupo;
    datos->ind_seleccion_en_grupo = 0;  // the group's first text
    i_actualiza_seleccion(datos);
}

// Context for building one grid's callbacks. i_crea_callback_texto_de_grupo copies both fields
// into the block, so the callback doesn't depend on this struct staying alive.
struct i_texto_de_grupo_t {
    i_datos_panel_grupo_t *datos;
    ULONG grupo;
};

// Block: the group (4), the text index (4), the group data (8). A text chooses its group too,
// so a click on the first layer shown for a group index that named no group is a whole choice.
void i_pulsa_texto_de_grupo(const vemospy_bloque_t *bloque)
{
    auto *datos = static_cast<i_datos_panel_grupo_t *>(vemospy_lee_puntero(bloque, 8));
    if (datos == nullptr)
        return;
    // Both indices are set before the update, so the buttons never mirror a new group with an old
    // text. A click on text 2 of the layer for group 1 stores 1 and 2.
    datos->ind_grupo = vemospy_lee_u32(bloque, 0);
    datos->ind_seleccion_en_grupo = vemospy_lee_u32(bloque, 4);
    i_actualiza_seleccion(datos);
}

Callback *i_crea_callback_texto_de_grupo(ULONG indice, void *contexto)
{
    auto *t = static_cast<const i_texto_de_grupo_t *>(contexto);
    return callback_nousar_crea(i_pulsa_texto_de_grupo, vemospy_parametro(3, 4, t->grupo, 4, indice, 8, t->datos));
}

// True when at least one name is longer than one character. The alphabetical panel's initials
// never are, so its search shows no group names.
bool i_con_nombres_de_grupo(const ArrCadenaU *letras)
{
    for (ULONG k = 0; k < arr_NumElemsCADENA_u(letras); ++k)
        if (widestr_longitud(arr_GetCADENA_u(letras, k)) > 1)
            return true;
    return false;
}

// Block: the group data (8).
void i_busca_texto(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *datos = static_cast<i_datos_panel_grupo_t *>(vemospy_lee_puntero(bloque, 0));
    if (datos == nullptr) {
        error_interno("(datos_panel) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    // A line's index is its text's global index: the sizes of the earlier groups plus its own.
    ULONG linea = VO_ULONG_NINGUNO;
    if (i_eleccion_valida(datos)) {
        linea = datos->ind_seleccion_en_grupo;
        for (ULONG k = 0; k < datos->ind_grupo; ++k)
            linea += arr_NumElemsCADENA_u(datos->textos_por_grupo[k]);
    }
    bool con_nombres = i_num_grupos(datos) > 1 && i_con_nombres_de_grupo(datos->letras);
    pnbustxt_t *lista = pnbustxt_crea_vacio();
    ULONG num_lineas = 0;
    // The lines must be added group by group and in text order, because the sums before and after
    // the dialog rely on exactly that numbering.
    for (ULONG k = 0; k < i_num_grupos(datos); ++k) {
        const WCHAR *nombre = con_nombres ? arr_GetCADENA_u(datos->letras, k) : u"";
        const ArrCadenaU *textos = datos->textos_por_grupo[k];
        for (ULONG i = 0; i < arr_NumElemsCADENA_u(textos); ++i, ++num_lineas)
            pnbustxt_append_texto(lista, arr_GetCADENA_u(textos, i), nombre, 0, u"", nullptr, 0, 1);
    }
    // The panel receives the address of a local variable, which works because the dialog has
    // finished before this method reads the line and returns.
    Panel_t *panel = pnbustxt_panel(lista, nullptr, &linea, CIERTO, 0);
    // A dialog that isn't accepted returns before anything is stored, so the earlier choice
    // stands.
    if (pnbustxt_lanza_dialogo_buscar("pnselalf", dialogo_getDialogoAccion(evento), 0, panel) != CIERTO)
        return;
    // Also guards the loop below: with the line under the total, the subtraction ends before the
    // groups run out.
    if (linea >= num_lineas)
        return;  // no line chosen
    ULONG grupo = 0;
    while (linea >= arr_NumElemsCADENA_u(datos->textos_por_grupo[grupo])) {
        linea -= arr_NumElemsCADENA_u(datos->textos_por_grupo[grupo]);
        ++grupo;
    }
    datos->ind_grupo = grupo;
    datos->ind_seleccion_en_grupo = linea;
    i_actualiza_seleccion(datos);
}

// Deletes only the vector. Each control in it is freed by its own dynamic panel.
void i_destruye_controles_grupos(i_controles_t **controles)
{
    delete *controles;
    *controles = nullptr;
}

Panel_t *i_crea_botones_grupos(i_datos_panel_grupo_t *datos, const i_colores_t &colores)
{
    Panel_t *botones = panel_creaConDisposicion("botones", dispcaja_creaCajaHorizontal());
    ULONG num_grupos = i_num_grupos(datos);
    // Sized in advance and filled by position, so that entry k is the button of group k, as
    // i_actualiza_seleccion expects.
    auto *controles = new i_controles_t(num_grupos, nullptr);
    i_modo_t modo;
    for (ULONG k = 0; k < num_grupos; ++k) {
        Callback *callback = callback_nousar_crea(i_pulsa_grupo, vemospy_parametro(2, 4, k, 8, datos));
        // Bold and centred with aspect 0, whose drawing doesn't use the frame widths, so they can
        // all be zero.
        i_boton_nuevo_t boton{arr_GetCADENA_u(datos->letras, k), k == datos->ind_grupo ? CIERTO : FALSO, &callback, 0,
                              CIERTO, CIERTO, colores, {0, 0, 0, 0}};
        i_control_boton_t *control = nullptr;
        // The group number serves as the panel's name, which makes it different for each button of
        // the row.
        Panel_t *dinamico = i_crea_boton_texto(botones, k, std::to_string(k).c_str(), boton, modo, &control);
        (*controles)[k] = control;
        // No group button is smaller than this sample.
        Panel_t *simula = panel_creaConDisposicion("simula_tamano", dispcapa_creaDisposicionEnCapas());
        panel_anadePanel(simula, dinamico);
        panel_anade(simula, sttext_creaSimple("AA"));
        panel_setMargen(simula, 0, pnpaleta_tamano(1));
        panel_anadePanel(botones, simula);
    }
    ReceptorAccion_t *receptor = rcpaccion_creaConDato(i_busca_texto, vemospy_parametro(1, 8, datos));
    Componente_t *bus = boton_creaConAspecto_u("bus", u"", pnbustxt_icono_boton_buscar(), 0, 1, 1, 1, 1, 2, 0, 0,
                                               receptor);
    comp_setToolTip_u(bus, pnbustxt_texto_boton_buscar());
    Panel_t *con_bus = pnpanel_encapsula_pegado(bus);
    panel_setMargen(con_bus, pnpaleta_tamano(0), pnpaleta_tamano(1));
    panel_anadePanel(botones, con_bus);
    panel_alinear(botones, 0);
    // The group buttons take columns 0 to num_grupos - 1, so column num_grupos is the search
    // button. With 5 groups it is column 5.
    panel_setSeparacionColumna(botones, num_grupos, 2, 1);
    // The panel frees the vector, and the group data keeps a borrowed pointer to it for
    // i_actualiza_seleccion.
    comp_destruyeDato(panel_getComp(botones), "ArrEstructura(i_control_boton_t) *", controles,
                      i_destruye_controles_grupos);
    datos->botones_grupos = controles;
    return botones;
}

Panel_t *i_crea_lista_paginada(i_datos_panel_grupo_t *datos, ULONG filas_pedidas, ULONG num_columnas_max,
                               const i_colores_t &colores)
{
    ULONG num_grupos = i_num_grupos(datos);
    // All layers get the largest row count, so that they have one height.
    ULONG filas = 1;
    // Asks how many rows each group needs and keeps the largest: groups needing 3 and 7 rows both
    // get 7. An empty group is reported, but it still gets its layer, so the positions don't
    // shift.
    for (ArrCadenaU *textos : datos->textos_por_grupo) {
        ULONG filas_grupo = 0;
        if (arr_NumElemsCADENA_u(textos) == 0)
            error_interno("num_textos > 0", VO_ORIGEN, __LINE__, 0);
        i_fila_columna_de_indice(0, arr_NumElemsCADENA_u(textos), filas_pedidas, num_columnas_max, nullptr, nullptr,
                                 &filas_grupo);
        filas = std::max(filas, filas_grupo);
    }
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    i_modo_t modo;
    for (ULONG k = 0; k < num_grupos; ++k) {
        // Only the chosen group's grid starts with a pressed text. The others get
        // VO_ULONG_NINGUNO, or the same position would look pressed in each of them.
        ULONG pulsado = k == datos->ind_grupo ? datos->ind_seleccion_en_grupo : VO_ULONG_NINGUNO;
        i_controles_t *controles = nullptr;
        i_texto_de_grupo_t contexto{datos, k};
        panel_anadePanel(capas, i_crea_grid_textos(datos->textos_por_grupo[k], filas, num_columnas_max, modo, colores,
                                                   &datos->ind_seleccion_en_grupo, pulsado, &controles,
                                                   i_crea_callback_texto_de_grupo, &contexto));
        // Added in group order together with the layers, so position k is at once the group, the
        // layer and the set of controls.
        datos->controles_grupos.push_back(controles);
    }
    datos->capas = capas;
    // A group index that names no group shows the first layer, nothing pressed.
    dispcapa_muestraCapa(capas, datos->ind_grupo < num_grupos ? datos->ind_grupo : 0);
    Panel_t *lista = panel_creaConDisposicion("lista_paginada", dispcaja_creaCajaVertical());
    // With a single group both the group buttons and the search button are left out, because the
    // search button is part of that row.
    if (arr_NumElemsCADENA_u(datos->letras) > 1) {
        Panel_t *botones = i_crea_botones_grupos(datos, colores);
        panel_setMargenVertical(botones, pnpaleta_tamano(1), pnpaleta_tamano(1));
        panel_anadePanel(lista, botones);
    }
    panel_anadePanel(lista, capas);
    panel_alinear(lista, 7);
    panel_alinear(lista, 2);
    return lista;
}

struct i_acepta_t {
    i_datos_panel_grupo_t *datos;
    ULONG *ind_grupo;      // by groups; null for the alphabetical one
    ULONG *ind_seleccion;  // the index in the group, or in the host's list (alphabetical)
};

// Block: the group data (8), the host's group variable or null (8), the host's index (8).
void i_acepta_seleccion(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *datos = static_cast<const i_datos_panel_grupo_t *>(vemospy_lee_puntero(bloque, 0));
    auto *ind_grupo = static_cast<ULONG *>(vemospy_lee_puntero(bloque, 8));
    auto *ind_seleccion = static_cast<ULONG *>(vemospy_lee_puntero(bloque, 16));
    if (datos == nullptr || ind_seleccion == nullptr)
        return;
    // By groups, both indices go back unchecked. If the host passed a group that doesn't exist and
    // nothing was clicked, it gets back the same two values.
    if (ind_grupo != nullptr) {
        *ind_grupo = datos->ind_grupo;
        *ind_seleccion = datos->ind_seleccion_en_grupo;
        return;
    }
    // By position in the group, never by value: equal texts keep their own indices.
    *ind_seleccion = i_eleccion_valida(datos) ? datos->indices_host[datos->ind_grupo][datos->ind_seleccion_en_grupo]
                                              : datos->ind_host_inicial;
}

Panel_t *i_crea_panel_grupos(i_datos_panel_grupo_t *datos, ULONG filas, ULONG num_columnas_max,
                             const i_colores_t &colores, ULONG ancho_minimo, ULONG *ind_grupo, ULONG *ind_seleccion)
{
    Panel_t *panel = i_crea_lista_paginada(datos, filas, num_columnas_max, colores);
    // Takes the panel's address because it may replace the panel with a wrapper. The component is
    // therefore taken afterwards, so that the receptor and the data hang on the panel that is
    // returned.
    i_pon_tamano_minimo(&panel, ancho_minimo, 10);
    Componente_t *comp = panel_getComp(panel);
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_acepta_seleccion,
                                                     vemospy_parametro(3, 8, datos, 8, ind_grupo, 8, ind_seleccion)));
    // The group data lives as long as the returned panel. The callbacks of the buttons inside it
    // and the accept receptor all hold its bare address.
    comp_destruyeDato(comp, "struct i_datos_panel_grupo_t *", datos, i_destruye_datos_panel_grupo);
    return panel;
}

}  // namespace

// Folds accented capital vowels only: É (00C9) gives E. Ñ (00D1) and Ç (00C7) fall between the
// ranges and keep groups of their own, and lower-case letters come back unchanged.
WCHAR i_letra_sin_acento(WCHAR letra)
{
    if (letra >= 0x00C0 && letra <= 0x00C5)
        return u'A';
    if (letra >= 0x00C8 && letra <= 0x00CB)
        return u'E';
    if (letra >= 0x00CC && letra <= 0x00CF)
        return u'I';
    if (letra >= 0x00D2 && letra <= 0x00D6)
        return u'O';
    if (letra >= 0x00D9 && letra <= 0x00DC)
        return u'U';
    return letra;
}

}  // namespace pnselalf

using namespace pnselalf;

extern "C" {

struct Panel_t *pnselalf_panel_seleccion_alfabetica(const ArrCadenaU *textos, ULONG *ind_texto_seleccionado)
{
    if (textos == nullptr) {
        error_interno("(textos) != NULL", VO_ORIGEN, __LINE__, 0);
        return nullptr;
    }
    if (ind_texto_seleccionado == nullptr) {
        error_interno("(ind_texto_seleccionado) != NULL", VO_ORIGEN, __LINE__, 0);
        return nullptr;
    }
    auto *datos = new i_datos_panel_grupo_t;
    ULONG num_textos = arr_NumElemsCADENA_u(textos);
    datos->letras = arr_CreaCADENA_u(0);
    // Saved before anything else uses it, so that accepting without a valid choice can return it.
    datos->ind_host_inicial = *ind_texto_seleccionado;
    // Up to 10 texts make one unnamed group in the host's order, so each text's position is its
    // host index. One name also means no group buttons.
    if (num_textos <= 10) {
        arr_AppendCADENA_u(datos->letras, u"");
        datos->textos_por_grupo.push_back(arr_CopiaCADENA_u(textos));
        datos->indices_host.emplace_back();
        for (ULONG i = 0; i < num_textos; ++i)
            datos->indices_host[0].push_back(i);
    } else {
        // A null text and an empty one both give 0, so they fall into the same group, with an
        // empty name. Both loops below use this function, so a text always looks for the letter it
        // added.
        auto inicial = [&](ULONG i) {
            const WCHAR *t = arr_GetCADENA_u(textos, i);
            return i_letra_sin_acento(t != nullptr ? t[0] : 0);
        };
        for (ULONG i = 0; i < num_textos; ++i) {
            // The list keeps this very string when the letter is new, so it is freed only when the
            // letter was already there.
            WCHAR *letra = widestr_creacadena_con_caracter(1, inicial(i));
            if (arr_ExisteCADENA_u(datos->letras, letra, nullptr) == CIERTO)
                widestr_destruye(&letra);
            else
                arr_AppendCADENAOriginal_u(datos->letras, letra);
        }
        // Sorted before the groups are made, because a group's number is its letter's position in
        // this list. Sorting later would separate the names from their texts.
        arr_QSortCADENA_u(datos->letras, nullptr);
        ULONG num_grupos = arr_NumElemsCADENA_u(datos->letras);
        datos->textos_por_grupo.resize(num_grupos);
        datos->indices_host.resize(num_grupos);
        for (ULONG k = 0; k < num_grupos; ++k)
            datos->textos_por_grupo[k] = arr_CreaCADENA_u(0);
        // Texts are added in host order, so within a group they stay in that order and are not
        // sorted. The text and its host index are added together to keep the two lists in step.
        for (ULONG i = 0; i < num_textos; ++i) {
            WCHAR letra[2] = {inicial(i), 0};
            ULONG k = arr_BuscarUnicaCADENA_u(datos->letras, letra);
            arr_AppendCADENA_u(datos->textos_por_grupo[k], arr_GetCADENA_u(textos, i));
            datos->indices_host[k].push_back(i);
        }
    }
    // The host's text, found by position.
    bool encontrado = false;
    datos->ind_grupo = VO_ULONG_NINGUNO;
    datos->ind_seleccion_en_grupo = VO_ULONG_NINGUNO;
    // The inner break leaves one loop, and the flag in the outer condition ends the other. If the
    // host's index is the third entry of group 4, the result is group 4 and text 2.
    for (ULONG k = 0; k < datos->indices_host.size() && !encontrado; ++k)
        for (ULONG i = 0; i < datos->indices_host[k].size(); ++i)
            if (datos->indices_host[k][i] == *ind_texto_seleccionado) {
                datos->ind_grupo = k;
                datos->ind_seleccion_en_grupo = i;
                encontrado = true;
                break;
            }
    // Not finding it is reported, but the panel is still built: nothing is pressed, the first
    // layer shows, and the host's original index is what accepting returns.
    if (!encontrado)
        error_interno("ya_encontrado == CIERTO", VO_ORIGEN, __LINE__, 0);
    i_colores_t colores{pnpaleta_color_rgbe_tema_fondo(90), pnpaleta_color_rgbe_tema_fondo(91),
                        pnpaleta_color_rgbe_tema_borde(92)};
    // The null group variable is what makes i_acepta_seleccion translate the choice into an index
    // of the host's list.
    return i_crea_panel_grupos(datos, 10, 4, colores, 250, nullptr, ind_texto_seleccionado);
}

struct Panel_t *pnselalf_panel_seleccion_por_grupo(const ArrCadena *letras, const ArrPuntero *textos_por_grupo,
                                                   ULONG *ind_grupo, ULONG *ind_seleccion_en_grupo)
{
    VO_ASSERT_NO_NULL(ind_grupo);
    VO_ASSERT_NO_NULL(ind_seleccion_en_grupo);
    VO_ASSERT_NO_NULL(letras);
    VO_ASSERT_NO_NULL(textos_por_grupo);
    if (ind_grupo == nullptr || ind_seleccion_en_grupo == nullptr || letras == nullptr || textos_por_grupo == nullptr)
        return nullptr;
    ULONG ancho_minimo = 0;
    i_colores_t colores = i_colores_por_defecto(&ancho_minimo);
    auto *datos = new i_datos_panel_grupo_t;
    ULONG num_letras = arr_NumElemsCADENA(letras);
    ULONG num_grupos = arr_NumElemsPunteroConTipo(textos_por_grupo, ArrCadena);
    if (num_grupos != num_letras)
        error_interno("num_grupos == arr_NumElemsCADENA_u(letras)", VO_ORIGEN, __LINE__, 0);
    // After a mismatch the panel goes on with the groups that have both a name and a list: 5 names
    // and 4 lists give 4 groups.
    num_grupos = std::min(num_grupos, num_letras);
    datos->letras = arr_CreaCADENA_u(0);
    // A converted copy of the names, needed only in this loop. Each name used is added to the
    // group data, and the copy is destroyed afterwards.
    ArrCadenaU *letras_u = utunicode_cadenas_ANSI_a_UNICODE(letras);
    for (ULONG k = 0; k < num_grupos; ++k) {
        arr_AppendCADENA_u(datos->letras, arr_GetCADENA_u(letras_u, k));
        const ArrCadena *grupo = arr_GetPunteroConTipo(textos_por_grupo, k, ArrCadena);
        // A null group becomes an empty list and is not skipped, so the later groups keep the
        // numbers the host knows them by.
        ArrCadenaU *textos = grupo != nullptr ? utunicode_cadenas_ANSI_a_UNICODE(grupo) : arr_CreaCADENA_u(0);
        datos->indices_host.emplace_back();
        // Here a text's position in its group is already the host's index. The list is filled so
        // that it matches the texts in size, as in the alphabetical panel.
        for (ULONG i = 0; i < arr_NumElemsCADENA_u(textos); ++i)
            datos->indices_host[k].push_back(i);
        datos->textos_por_grupo.push_back(textos);
    }
    arr_DestruyeCADENA_u(&letras_u);
    // The host's choice is copied without a range check. A group out of range shows the first
    // layer with nothing pressed until the user chooses.
    datos->ind_grupo = *ind_grupo;
    datos->ind_seleccion_en_grupo = *ind_seleccion_en_grupo;
    return i_crea_panel_grupos(datos, 10, 5, colores, ancho_minimo, ind_grupo, ind_seleccion_en_grupo);
}

}  // extern "C"
