/*
 * Builds wizard stages and sequences that leave traces of how they are used, and turns the shown
 * layer into short strings a test can compare. A stage travels by address: anade_etapa hands its
 * etapa_t to the sequence, and panel_etapa and visible_etapa get it back and count their calls on
 * it. The regenerate callback goes through the same anade_etapa, taking the sequence and the
 * regeneracion_t from its parameter block. Because panels and callbacks keep these addresses, the
 * fixture holds the stages until TearDown.
 */
#include "asistente_prueba.h"

#include <orvanes2_testing/textos.h>
#include <orv2_imagenes/comp.h>
#include <orv2_imagenes/pnsecpan.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>

#include <gtest/gtest.h>

namespace orv2_pruebas {

namespace {

// Logs before it answers, so a refused attempt appears in diario() as well as an accepted one.
VOBOOL etapa_se_puede_finalizar(const vemospy_bloque_t *bloque)
{
    // Offset 0 is the single pointer panel_etapa stored when it installed this check.
    auto *etapa = static_cast<etapa_t *>(vemospy_lee_puntero(bloque, 0));
    diario().push_back("puede " + etapa->nombre);
    return etapa->refusa ? FALSO : CIERTO;
}

// (sequence, regeneration): appends the stages in the list.
void regenera(const vemospy_bloque_t *bloque)
{
    // Two 8-byte slots: the sequence at 0, the regeneration at 8. callback_regenera leaves the
    // first one 0, so whoever launches the callback has to fill it in.
    auto *secuencia = static_cast<pnsecpan_t *>(vemospy_lee_puntero(bloque, 0));
    auto *regeneracion = static_cast<regeneracion_t *>(vemospy_lee_puntero(bloque, 8));
    ++regeneracion->veces;
    diario().push_back("regenera");
    // A non-empty en_lista is indexed unchecked, so it needs an entry per stage: {true, false,
    // true} over A, B, C appends A and C.
    for (size_t i = 0; i < regeneracion->etapas.size(); ++i)
        if (regeneracion->en_lista.empty() || regeneracion->en_lista[i])
            anade_etapa(secuencia, *regeneracion->etapas[i]);
    // Comes after the appends, so the nested activation meets a filled list.
    if (regeneracion->activa_desde_dentro != nullptr)
        activa(regeneracion->activa_desde_dentro, 0);
}

}  // namespace

struct Panel_t *panel_etapa(etapa_t *etapa)
{
    // The count, the log entry and the look are taken before the sin_panel exit, so a stage that
    // gives no panel still counts as built.
    ++etapa->construida;
    diario().push_back("panel " + etapa->nombre);
    aspectos_vistos().push_back(pnpaleta_tipo_panel_actual());
    if (etapa->sin_panel)
        return nullptr;
    std::string nombre = "panel_" + etapa->nombre;
    Panel_t *panel = etapa->redimensionable
                         ? panel_creaConDisposicionConScrollVertical(nombre.c_str(), dispcaja_creaCajaVertical(), FALSO)
                         : panel_crea(nombre.c_str());
    std::string num = "num_" + etapa->nombre;
    // The edit is bound to the address of numero, so the stage has to outlive its panel.
    panel_anade(panel, editulon_getComp(nousar_editulon_crea_u(num.c_str(), &etapa->numero, 0, 0, FALSO, 145, nullptr,
                                                               65535)));
    comp_setFuncionSePuedeFinalizar(panel_getComp(panel), etapa_se_puede_finalizar, vemospy_parametro(1, 8, etapa));
    return panel;
}

VOBOOL visible_etapa(etapa_t *etapa)
{
    // The answer is read from the field at each call, so a test can change visible after the
    // sequence is made.
    ++etapa->preguntada;
    return etapa->visible;
}

void anade_etapa(pnsecpan_t *secuencia, etapa_t &etapa)
{
    pnsecpan_anade_panel_datos_u(secuencia, etapa.nombre.c_str(), etapa.titulo.c_str(), nullptr, nullptr, 0, panel_etapa,
                                 NULL, NULL, NULL, &etapa, NULL, NULL, NULL, nullptr, visible_etapa, NULL, NULL, NULL,
                                 nullptr, etapa.alineacion);
}

struct Panel_t *panel_obra(obra_t *obra)
{
    // A null item is logged as "(sin obra)" and gives an empty panel, which lets a test see that
    // no item arrived.
    diario().push_back("panel " + (obra != nullptr ? obra->nombre : std::string("(sin obra)")));
    Panel_t *panel = panel_crea("obra");
    if (obra != nullptr)
        panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("plantas", &obra->plantas, 0, 0, FALSO, 145, nullptr,
                                                                   65535)));
    return panel;
}

void anade_etapa_obra(pnsecpan_t *secuencia, const char *nombre, const char16_t *titulo)
{
    // The last argument is a type name, so this call is a macro and cannot be wrapped as a
    // function.
    pnsecpan_anade_panel_item_u(secuencia, nombre, titulo, nullptr, nullptr, panel_obra, NULL, NULL, nullptr, nullptr,
                                nullptr, NULL, NULL, 0, obra_t);
}

Callback *callback_regenera(regeneracion_t &regeneracion)
{
    return callback_nousar_crea(regenera, vemospy_parametro(2, 8, 0, 8, &regeneracion));
}

pnsecpan_t *regenerada(regeneracion_t &regeneracion, pnsecpan_t *secuencia)
{
    if (secuencia == nullptr)
        secuencia = pnsecpan_crea_vacio();
    // Nothing is appended here; the stages arrive when the callback runs.
    Callback *regenera = callback_regenera(regeneracion);
    pnsecpan_set_callback_regenera_secuencia_paneles(secuencia, &regenera);
    return secuencia;
}

int32_t activa(Callback *callback_activa, int32_t indice)
{
    // The callback gets the address of the local copy and overwrites it: with three stages, asking
    // for 7 gives back 2.
    callback_nousar_lanza_void_dato(callback_activa, &indice);
    return indice;
}

Componente_t *busca(Componente_t *raiz, const std::string &ruta)
{
    Componente_t *c = raiz;
    size_t inicio = 0;
    // Each step searches below the component found by the last one, and a missing step ends the
    // walk with null. For "guion/A" inicio goes 0, 6, 8, and 8 is past the length 7.
    while (c != nullptr && inicio <= ruta.size()) {
        size_t fin = ruta.find('/', inicio);
        if (fin == std::string::npos)
            fin = ruta.size();
        c = tkusuario_busca(c, ruta.substr(inicio, fin - inicio).c_str());
        inicio = fin + 1;
    }
    return c;
}

tkusuario_detalle_t detalle(Componente_t *comp)
{
    tkusuario_detalle_t d;
    tkusuario_detalle(comp, &d);
    return d;
}

Componente_t *boton_guion(Panel_t *panel_capas, const std::string &nombre)
{
    // The path passes through "guion" because a layer carries its stage's name too, and the bare
    // name could match the layer.
    return busca(panel_getComp(panel_capas), "guion/" + nombre);
}

std::string cursores_guion(Panel_t *panel_capas, const std::vector<std::string> &nombres)
{
    std::string r;
    for (const std::string &nombre : nombres) {
        Componente_t *boton = boton_guion(panel_capas, nombre);
        r += r.empty() ? "" : " ";
        r += boton == nullptr ? "(none)" : comp_estaActivo(boton) == FALSO ? "-" : std::to_string(comp_getCursor(boton));
    }
    return r;
}

std::string iconos_guion(Panel_t *panel_capas, const std::vector<std::string> &nombres)
{
    struct Icono {
        const char *letra;
        imagen_FPtr_recurso recurso;
    } iconos[] = {{"2", imgsecpan_2}, {"o", imgsecpan_ok}, {".", imgsecpan_vacio}, {"O", imgcomp_ok}, {"1", imgsecpan_1}};
    std::string r;
    for (const std::string &nombre : nombres) {
        const Imagen_t *imagen = comp_getIcono(busca(boton_guion(panel_capas, nombre), "gui"));
        std::string letra = "?";
        for (const Icono &i : iconos) {
            // A fresh reference is loaded per candidate and destroyed before the break, so a match
            // does not leak it.
            Imagen_t *referencia = imagen_nousar_carga_recurso(i.recurso, 0, "pruebas", "icono");
            bool igual = imagen_sonIguales(imagen, referencia) == CIERTO;
            imagen_destruye(&referencia);
            if (igual) {
                letra = i.letra;
                break;
            }
        }
        r += (r.empty() ? "" : " ") + letra;
    }
    return r;
}

void AsistentePrueba::TearDown()
{
    etapas_.clear();
    PnsecpanPrueba::TearDown();
}

etapa_t &AsistentePrueba::etapa(const std::string &nombre, const std::u16string &titulo)
{
    // A deque keeps its elements in place on push_back, so references and pointers to earlier
    // stages stay valid; a vector could move them.
    etapas_.push_back(etapa_t{});
    etapa_t &e = etapas_.back();
    e.nombre = nombre;
    e.titulo = titulo.empty() ? orv2_testing::u16(nombre) : titulo;
    return e;
}

pnsecpan_t *AsistentePrueba::secuencia_de(const std::vector<std::string> &nombres)
{
    pnsecpan_t *secuencia = pnsecpan_crea_vacio();
    for (const std::string &nombre : nombres)
        anade_etapa(secuencia, etapa(nombre));
    return secuencia;
}

}  // namespace orv2_pruebas
