// The records' constructors and destructors, and the order in which a table is destroyed.
#include "modelo.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>

namespace pntabla {

bool i_hay_tabla(const struct pntabla_t *pntabla)
{
    VO_ASSERT_NO_NULL(pntabla);
    return pntabla != nullptr;
}

Callback *i_toma_callback(Callback **callback)
{
    if (callback == nullptr)
        return nullptr;
    return static_cast<Callback *>(vemospy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(callback)));
}

void i_destruye_comp_no_colocado(struct Componente_t **comp)
{
    comp_destruye(comp);
}

// ---- Buttons, headers, groups, rows, positions ----

i_boton_t *i_crea_boton()
{
    return i_nuevo_registro<i_boton_t>();
}

void i_destruye_boton(i_boton_t **boton)
{
    VO_ASSERT_NO_NULL(boton);
    if (boton == nullptr)
        return;
    VO_ASSERT_NO_NULL(*boton);
    i_boton_t *b = *boton;
    if (b == nullptr)
        return;
    vemostr_destruye(&b->nombre);
    widestr_destruye(&b->texto);
    widestr_destruye(&b->tooltip);
    callback_nousar_destruye(&b->callback_texto);
    widestr_destruye(&b->ayuda);
    imagen_destruye(&b->imagen);
    callback_nousar_destruye(&b->callback_imagen);
    if (b->con_callbacks_propios == CIERTO) {
        callback_nousar_destruye(&b->callback_boton_ret_vobool);
        callback_nousar_destruye(&b->callback_boton_ret_regen);
    }
    callback_nousar_destruye(&b->callback_dato_boton);
    i_libera_registro(boton);
}

i_cabecera_t *i_crea_cabecera()
{
    return i_nuevo_registro<i_cabecera_t>();
}

void i_destruye_cabecera(i_cabecera_t **cabecera)
{
    VO_ASSERT_NO_NULL(cabecera);
    if (cabecera == nullptr)
        return;
    VO_ASSERT_NO_NULL(*cabecera);
    i_cabecera_t *c = *cabecera;
    if (c == nullptr)
        return;
    widestr_destruye(&c->titulo);
    widestr_destruye(&c->tooltip);
    widestr_destruye(&c->ayuda);
    callback_nousar_destruye(&c->callback_cambiado_datos_columna);
    if (c->panel_en_grid != CIERTO && c->panel != nullptr) {
        Componente_t *comp = panel_getComp(c->panel);
        i_destruye_comp_no_colocado(&comp);
    }
    i_libera_registro(cabecera);
}

i_grupo_cabeceras_t *i_crea_grupo_cabeceras()
{
    return i_nuevo_registro<i_grupo_cabeceras_t>();
}

void i_destruye_grupo_cabeceras(i_grupo_cabeceras_t **grupo_cabeceras)
{
    VO_ASSERT_NO_NULL(grupo_cabeceras);
    if (grupo_cabeceras == nullptr)
        return;
    VO_ASSERT_NO_NULL(*grupo_cabeceras);
    i_grupo_cabeceras_t *g = *grupo_cabeceras;
    if (g == nullptr)
        return;
    widestr_destruye(&g->titulo);
    widestr_destruye(&g->tooltip);
    i_libera_registro(grupo_cabeceras);
}

i_fila_t *i_crea_fila_por_defecto()
{
    return i_nuevo_registro<i_fila_t>();
}

void i_destruye_fila(i_fila_t **fila)
{
    VO_ASSERT_NO_NULL(fila);
    if (fila != nullptr)
        i_libera_registro(fila);
}

i_posicion_t *i_crea_posicion(ULONG ind_fila_ini, ULONG ind_colu_ini, ULONG ind_fila_fin, ULONG ind_colu_fin)
{
    VO_ASSERT(ind_fila_ini <= ind_fila_fin);
    VO_ASSERT(ind_colu_ini <= ind_colu_fin);
    i_posicion_t *posicion = i_nuevo_registro<i_posicion_t>();
    *posicion = {ind_fila_ini, ind_colu_ini, ind_fila_fin, ind_colu_fin};
    return posicion;
}

void i_destruye_posicion(i_posicion_t **posicion)
{
    VO_ASSERT_NO_NULL(posicion);
    if (posicion != nullptr)
        i_libera_registro(posicion);
}

// ---- Data and cells ----

i_dato_t *i_crea_dato_por_defecto(i_tipo_dato_t tipo_dato)
{
    i_dato_t *dato = i_nuevo_registro<i_dato_t>();
    dato->tipo_dato = tipo_dato;
    return dato;
}

void i_destruye_dato(i_dato_t **dato)
{
    VO_ASSERT_NO_NULL(dato);
    if (dato == nullptr)
        return;
    VO_ASSERT_NO_NULL(*dato);
    i_dato_t *d = *dato;
    if (d == nullptr)
        return;
    widestr_destruye(&d->texto_etiqueta);
    imagen_destruye(&d->icono);
    if (d->entidad.dato_boton != nullptr)
        i_destruye_boton(&d->entidad.dato_boton);
    vemostr_destruye(&d->entidad.dato_texto_callback);
    callback_nousar_destruye(&d->callback_get_texto);
    callback_nousar_destruye(&d->callback_set_texto);
    widestr_destruye(&d->entidad.dato_texto_u_callback);
    callback_nousar_destruye(&d->callback_get_texto_u);
    callback_nousar_destruye(&d->callback_set_texto_u);
    widestr_destruye(&d->texto_simbolo);
    widestr_destruye(&d->entidad_vobool.etiqueta);
    callback_nousar_destruye(&d->entidad_vobool.callback_get_valor_vobool);
    callback_nousar_destruye(&d->entidad_vobool.callback_set_valor);
    callback_nousar_destruye(&d->entidad_vobool.accion_al_marcar);
    callback_nousar_destruye(&d->callback_cumple);
    callback_nousar_destruye(&d->callback_crea_cajasel);
    callback_nousar_destruye(&d->entidad.callback_crea_cajasel_sin_dato);
    imagen_destruye(&d->imagen);
    callback_nousar_destruye(&d->callback_imagen);
    callback_nousar_destruye(&d->callback_boton_ret_vobool);
    callback_nousar_destruye(&d->callback_boton_ret_regen);
    widestr_destruye(&d->texto_tooltip);
    callback_nousar_destruye(&d->callback_texto_dato_dcapa);
    callback_nousar_destruye(&d->callback_aceptado_dato);
    callback_nousar_destruye(&d->callback_cambiado_dato);
    callback_nousar_destruye(&d->callback_visibilidad_dato);
    // The host's component or combo box dies with its grid; one no grid placed dies here.
    if (d->comp_en_grid != CIERTO) {
        if (d->tipo_dato == i_PANEL && d->comp != nullptr)
            i_destruye_comp_no_colocado(&d->comp);
        if (d->tipo_dato == i_CAJASEL && d->cajasel != nullptr) {
            Componente_t *comp = cajasel_getComp(d->cajasel);
            i_destruye_comp_no_colocado(&comp);
        }
    }
    i_libera_registro(dato);
}

i_celda_t *i_crea_celda(i_posicion_t **posicion, i_dato_t **dato)
{
    VO_ASSERT(posicion != NULL && *posicion != NULL);
    VO_ASSERT(dato != NULL && *dato != NULL);
    if (posicion == nullptr || *posicion == nullptr || dato == nullptr || *dato == nullptr) {
        if (posicion != nullptr)
            i_destruye_posicion(posicion);
        if (dato != nullptr && *dato != nullptr)
            i_destruye_dato(dato);
        return nullptr;
    }
    i_celda_t *celda = i_nuevo_registro<i_celda_t>();
    celda->posicion = *posicion;
    celda->dato = *dato;
    *posicion = nullptr;
    *dato = nullptr;
    return celda;
}

void i_destruye_celda(i_celda_t **celda)
{
    VO_ASSERT_NO_NULL(celda);
    if (celda == nullptr)
        return;
    VO_ASSERT_NO_NULL(*celda);
    i_celda_t *c = *celda;
    if (c == nullptr)
        return;
    i_destruye_posicion(&c->posicion);
    i_destruye_dato(&c->dato);
    // The cells that follow this one are borrowed: only the array goes.
    arr_DestruyeEstructurasConstConTipo(&c->celdas_asociadas, i_celda_t);
    i_libera_registro(celda);
}

// ---- Selection, paging, multi-table ----

i_seleccion_t *i_crea_seleccion_por_defecto()
{
    i_seleccion_t *seleccion = i_nuevo_registro<i_seleccion_t>();
    seleccion->posicion_foco = i_crea_posicion(0, 0, 0, 0);
    seleccion->celdas_marcadas = apunorde_crea(i_compara_celdas, NULL);
    seleccion->color_seleccion_1 = pnpaleta_color_rgbe_tema_fondo(78);
    seleccion->color_seleccion_2 = pnpaleta_color_rgbe_tema_fondo(79);
    seleccion->color_seleccion_3 = pnpaleta_color_rgbe_tema_fondo(80);
    return seleccion;
}

void i_destruye_seleccion(i_seleccion_t **seleccion)
{
    VO_ASSERT_NO_NULL(seleccion);
    if (seleccion == nullptr)
        return;
    VO_ASSERT_NO_NULL(*seleccion);
    i_seleccion_t *s = *seleccion;
    if (s == nullptr)
        return;
    i_destruye_posicion(&s->posicion_foco);
    apunorde_destruye_sin_elementos(&s->celdas_marcadas);
    callback_nousar_destruye(&s->callback_click_fila_selec);
    callback_nousar_destruye(&s->callback_doble_click_fila_selec);
    i_libera_registro(seleccion);
}

void i_crea_seleccion_simple_si_no_hay(i_seleccion_t *seleccion)
{
    VO_ASSERT_NO_NULL(seleccion);
    if (seleccion != nullptr && seleccion->tipo_muestra_seleccion == 0)
        seleccion->tipo_muestra_seleccion = 1;
}

i_paginado_t *i_crea_paginado_por_defecto()
{
    i_paginado_t *paginado = i_nuevo_registro<i_paginado_t>();
    paginado->filas_inicio_paginas = arr_CreaULong(0);
    paginado->num_filas_paginas = arr_CreaULong(0);
    return paginado;
}

void i_destruye_paginado(i_paginado_t **paginado)
{
    VO_ASSERT_NO_NULL(paginado);
    if (paginado == nullptr)
        return;
    VO_ASSERT_NO_NULL(*paginado);
    i_paginado_t *p = *paginado;
    if (p == nullptr)
        return;
    arr_DestruyeULong(&p->filas_inicio_paginas);
    arr_DestruyeULong(&p->num_filas_paginas);
    // Its panel, the grid's, has died before the table (or dies with the changer if unplaced).
    mncamgru_destruye(&p->mncamgru_paginas);
    i_libera_registro(paginado);
}

i_multitabla_t *i_crea_multitabla()
{
    i_multitabla_t *multitabla = i_nuevo_registro<i_multitabla_t>();
    multitabla->pntablas = arr_CreaPunteroConTipo(0, struct pntabla_t);
    return multitabla;
}

void i_destruye_multitabla(i_multitabla_t **multitabla)
{
    VO_ASSERT_NO_NULL(multitabla);
    if (multitabla == nullptr)
        return;
    VO_ASSERT_NO_NULL(*multitabla);
    if (*multitabla == nullptr)
        return;
    arr_DestruyeEstructurasConTipo(&(*multitabla)->pntablas, i_destruye_pntabla, struct pntabla_t);
    i_libera_registro(multitabla);
}

// ---- The table ----

struct pntabla_t *i_crea_pntabla()
{
    pntabla_t *pntabla = i_nuevo_registro<pntabla_t>();
    pntabla->botones = arr_CreaPunteroConTipo(0, i_boton_t);
    pntabla->cabeceras = arr_CreaPunteroConTipo(0, i_cabecera_t);
    pntabla->grupos_cabeceras = arr_CreaPunteroConTipo(0, i_grupo_cabeceras_t);
    pntabla->filas = arr_CreaPunteroConTipo(0, i_fila_t);
    pntabla->celdas = i_crea_conjunto_celdas();
    pntabla->seleccion = i_crea_seleccion_por_defecto();
    pntabla->paginado = i_crea_paginado_por_defecto();
    pntabla->datos_asociados = ebadtaso_crea();
    return pntabla;
}

void i_destruye_pntabla(struct pntabla_t **pntabla)
{
    VO_ASSERT_NO_NULL(pntabla);
    if (pntabla == nullptr)
        return;
    VO_ASSERT_NO_NULL(*pntabla);
    pntabla_t *t = *pntabla;
    if (t == nullptr)
        return;
    VO_ASSERT((*pntabla)->mascara_debug == i_MASCARA_DEBUG);
    if (t->mascara_debug != i_MASCARA_DEBUG)
        return;
    t->mascara_debug = 0;
    arr_DestruyeEstructurasConTipo(&t->botones, i_destruye_boton, i_boton_t);
    widestr_destruye(&t->titulo_tabla);
    arr_DestruyeEstructurasConTipo(&t->cabeceras, i_destruye_cabecera, i_cabecera_t);
    arr_DestruyeEstructurasConTipo(&t->grupos_cabeceras, i_destruye_grupo_cabeceras, i_grupo_cabeceras_t);
    arr_DestruyeEstructurasConTipo(&t->filas, i_destruye_fila, i_fila_t);
    apunorde_destruye(&t->celdas);
    t->celda_ultima_metida = nullptr;
    for (struct Imagen_t *&imagen : t->imagenes)
        imagen_destruye(&imagen);
    if (t->seleccion != nullptr)
        i_destruye_seleccion(&t->seleccion);
    if (t->paginado != nullptr)
        i_destruye_paginado(&t->paginado);
    callback_nousar_destruye(&t->callback_cambiado_datos_tabla);
    ebadtaso_destruye(&t->datos_asociados);
    i_destruye_estado(&t->estado);
    i_libera_registro(pntabla);
}

}  // namespace pntabla
