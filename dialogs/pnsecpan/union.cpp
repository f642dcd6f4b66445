// Joining two sequences: the second's stages, receptors and data move to the end of the first,
// and the second is destroyed.
//
//  pnsecpan_append_pnsecpan()
//  | per stage of the second: a new stage at the first's level, built from the old stage
//  |   (i_etapa_unida_t), which lives on as associated data of the first
//  | the second's receptors, then its associated data, moved to the end of the first's
//  | pnsecpan_destruye(second)                its own settings die with it
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "secuencia.h"

#include <plataforma/asercion.h>

using namespace pnsecpan;

namespace {

void i_destruye_definicion_panel(void **dato)
{
    delete static_cast<i_definicion_panel_t *>(*dato);
    *dato = nullptr;
}

// The new stage keeps no pointer to either sequence, so it outlives both.
i_etapa_t i_crea_etapa_unida(const pnsecpan_t *secuencia_paneles, const pnsecpan_t *secuencia_paneles_anadir,
                             i_definicion_panel_t *anterior)
{
    auto d = std::make_unique<i_definicion_panel_t>();
    d->nombre = anterior->nombre;
    d->titulo = anterior->titulo;
    d->tooltip = anterior->tooltip;
    d->texto_linea_separacion_horizontal_superior = anterior->texto_linea_separacion_horizontal_superior;
    d->con_linea_separacion_horizontal_superior = anterior->con_linea_separacion_horizontal_superior;
    d->muestra_titulo_etapa_en_panel = anterior->muestra_titulo_etapa_en_panel;
    d->icono = std::move(anterior->icono);
    d->nivel_indentacion_arbol = secuencia_paneles->nivel_indentacion_arbol_actual;
    d->dato1 = anterior->dato1;
    d->dato2 = anterior->dato2;
    d->dato3 = anterior->dato3;
    d->dato4 = anterior->dato4;
    d->func_es_visible_panel_1dato = anterior->func_es_visible_panel_1dato;
    d->func_es_visible_panel_2dato = anterior->func_es_visible_panel_2dato;
    d->func_es_visible_panel_3dato = anterior->func_es_visible_panel_3dato;
    d->func_es_visible_panel_4dato = anterior->func_es_visible_panel_4dato;
    d->callback_es_visible_panel = std::move(anterior->callback_es_visible_panel);
    d->alineacion = anterior->alineacion;
    d->puntero_a_copia_del_item_para_edicion_pp = anterior->puntero_a_copia_del_item_para_edicion_pp;
    d->etapa_unida = i_etapa_unida_t{anterior, secuencia_paneles_anadir->tipo_copia_item,
                                     secuencia_paneles_anadir->item_pp};
    return d;
}

}  // namespace

extern "C" {

void pnsecpan_append_pnsecpan(struct pnsecpan_t *secuencia_paneles, struct pnsecpan_t **secuencia_paneles_anadir)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    VO_ASSERT_NO_NULL(secuencia_paneles_anadir);
    if (secuencia_paneles_anadir == nullptr)
        return;
    VO_ASSERT_NO_NULL(*secuencia_paneles_anadir);
    if (*secuencia_paneles_anadir == nullptr)
        return;
    if (secuencia_paneles == nullptr) {
        pnsecpan_destruye(secuencia_paneles_anadir);
        return;
    }
    // Joined into itself, the sequence would be destroyed with the stages it just received.
    VO_ASSERT(*secuencia_paneles_anadir != secuencia_paneles);
    if (*secuencia_paneles_anadir == secuencia_paneles)
        return;

    pnsecpan_t *anadir = *secuencia_paneles_anadir;
    for (i_etapa_t &anterior : anadir->definicion_paneles) {
        secuencia_paneles->definicion_paneles.push_back(i_crea_etapa_unida(secuencia_paneles, anadir, anterior.get()));
        ebadtaso_nousar_append_dato_asociado(secuencia_paneles->datos_asociados.get(), anterior.release(),
                                             i_destruye_definicion_panel);
    }
    anadir->definicion_paneles.clear();
    for (i_datos_receptor_t &datos_receptor : anadir->receptores)
        secuencia_paneles->receptores.push_back(std::move(datos_receptor));
    anadir->receptores.clear();
    ebadtaso_mueve_datos_asociados(secuencia_paneles->datos_asociados.get(), anadir->datos_asociados.get());
    pnsecpan_destruye(secuencia_paneles_anadir);
}

}  // extern "C"
