// A new table: the defaults of every record and its image block.
#include "tabla_prueba.h"

#include <orv2_imagenes/comp.h>
#include <orv2_imagenes/pntabla.h>

#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

namespace {

using TablaNueva = orv2_pruebas::TablaPrueba;

TEST_F(TablaNueva, StartsEmptyWithTheDefaultsOfEveryRecord)
{
    // Written as a number to pin the value; destruction compares the same field with
    // i_MASCARA_DEBUG to tell a live table.
    EXPECT_EQ(t->mascara_debug, 0x35);
    EXPECT_EQ(t->contador_regeneraciones, 0u);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(t->botones, i_boton_t), 0u);
    EXPECT_EQ(t->titulo_tabla, nullptr);
    EXPECT_EQ(t->alineacion_titulo_tabla, 2u);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(t->cabeceras, i_cabecera_t), 0u);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(t->grupos_cabeceras, i_grupo_cabeceras_t), 0u);
    EXPECT_EQ(num_filas(), 0u);
    EXPECT_EQ(num_celdas(), 0u);
    EXPECT_EQ(t->celda_ultima_metida, nullptr);
    EXPECT_EQ(t->tipo_paleta_colores, 0u);
    EXPECT_EQ(t->con_colores_alternos_en_filas, 0);
    EXPECT_EQ(t->atributo_con_cabecera, 1);
    EXPECT_EQ(t->atributo_tipo_lineas_tabla, 1u);
    EXPECT_EQ(t->atributo_tipo_borde_tabla, 4u);
    EXPECT_EQ(t->con_edicion_habilitada, 1);
    EXPECT_EQ(t->atributo_aceptar_datos_al_producirse_cambios, 1);
    EXPECT_EQ(t->atributo_tipo_scroll, 0u);
    EXPECT_EQ(t->atributo_pegado, 0u);
    EXPECT_EQ(t->atributo_edicion_en_dcapa, 0);
    EXPECT_EQ(t->atributo_crear_tabla_cuando_se_muestre_la_primera_vez, 0);
    EXPECT_EQ(t->func_regenera_pntabla, nullptr);
    EXPECT_EQ(t->callback_cambiado_datos_tabla, nullptr);
    EXPECT_EQ(t->panel_dinamico_tabla, nullptr);
    EXPECT_EQ(t->func_panel_tabla, nullptr);
    EXPECT_EQ(t->multitabla, nullptr);
    EXPECT_EQ(t->tabla_creada, 0);
    ASSERT_NE(t->datos_asociados, nullptr);

    // ASSERT stops the test here if the record is missing, because the lines below read through
    // it.
    ASSERT_NE(t->paginado, nullptr);
    EXPECT_EQ(t->paginado->con_paginado, 0);
    EXPECT_EQ(t->paginado->atributo_num_lineas_por_pagina, 25u);
    EXPECT_EQ(t->paginado->pagina_actual, 0u);
    EXPECT_EQ(arr_NumElemsULong(t->paginado->filas_inicio_paginas), 0u);
    EXPECT_EQ(t->paginado->mncamgru_paginas, nullptr);

    const i_seleccion_t *s = t->seleccion;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tipo_muestra_seleccion, 0u);
    EXPECT_EQ(s->hay_foco, 0);
    ASSERT_NE(s->posicion_foco, nullptr);
    // All zeros is also the position of cell (0, 0), so a focus is told by hay_foco and not by
    // this record.
    EXPECT_EQ(s->posicion_foco->ind_fila_ini, 0u);
    EXPECT_EQ(s->posicion_foco->ind_colu_ini, 0u);
    EXPECT_EQ(s->posicion_foco->ind_fila_fin, 0u);
    EXPECT_EQ(s->posicion_foco->ind_colu_fin, 0u);
    EXPECT_EQ(apunorde_num_elems(s->celdas_marcadas), 0u);
    EXPECT_EQ(s->atributo_seleccion_multiple, 0);
    // 0 would be a valid column, so none needs a value of its own.
    EXPECT_EQ(s->ind_columna_con_boton_lanzar_al_hacer_doble_click_opc, ORV2_INDICE_NINGUNO);
    EXPECT_EQ(s->color_seleccion_1, pnpaleta_color_rgbe_tema_fondo(78));
    // The starting colour; building the grid sets it again, from entry 78 or 79 according to the
    // display kind.
    EXPECT_EQ(s->color_seleccion_2, pnpaleta_color_rgbe_tema_fondo(79));
    EXPECT_EQ(s->color_seleccion_3, pnpaleta_color_rgbe_tema_fondo(80));
}

TEST_F(TablaNueva, HoldsTwentyOneImagesOfItsOwnInTheirOrder)
{
    struct Esperada {
        imagen_FPtr_recurso funcion;
        const char *nombre;
    };
    // The place in this list is the index in t->imagenes, so the order is part of the check. Names
    // may repeat: vacio is at 9 and 10, ok at 4 and 11, cancel at 5 and 13.
    const Esperada estados[] = {
        {imgcomp_checkon, "checkon"},  {imgcomp_checkoff, "checkoff"}, {imgcomp_led_verde, "led_verde"},
        {imgcomp_led_apagado, "led_apagado"}, {imgcomp_ok, "ok"},      {imgcomp_cancel, "cancel"},
        {imgtabla_rev_si, "rev_si"},   {imgtabla_rev_no, "rev_no"},    {imgcomp_protegido, "protegido"},
        {imgcomp_vacio, "vacio"},      {imgcomp_vacio, "vacio"},       {imgcomp_ok, "ok"},
        {imgcomp_warning, "warning"},  {imgcomp_cancel, "cancel"},     {imgcomp_led_rojo, "led_rojo"},
        {imgtabla_pendcalc, "pendcalc"}, {imgcomp_error, "error"},
    };
    ULONG entrada = 0;
    for (const Esperada &e : estados) {
        SCOPED_TRACE(std::string("entry ") + std::to_string(entrada) + " " + e.nombre);
        // Loaded afresh and compared by content, since the table holds images of its own and the
        // pointers would differ.
        struct Imagen_t *fresca = imagen_nousar_carga_recurso(e.funcion, 0, "prueba", e.nombre);
        ASSERT_NE(t->imagenes[entrada], nullptr);
        EXPECT_EQ(imagen_sonIguales(t->imagenes[entrada], fresca), 1);
        imagen_destruye(&fresca);
        ++entrada;
    }
    // The last four entries match public icons. entrada goes on from 17 here, so they are entries
    // 17 to 20, and 17 + 4 gives the 21 checked below.
    struct Imagen_t *(*const iconos[])(void) = {pntabla_icono_boton_editar_dato, pntabla_icono_boton_borrar_dato,
                                               pntabla_icono_boton_copiar_dato, pntabla_icono_boton_exportar_dato};
    for (auto icono : iconos) {
        SCOPED_TRACE("entry " + std::to_string(entrada));
        struct Imagen_t *fresca = icono();
        EXPECT_EQ(imagen_sonIguales(t->imagenes[entrada], fresca), 1);
        imagen_destruye(&fresca);
        ++entrada;
    }
    EXPECT_EQ(entrada, 21u);
    // Entries that share a name are still images of their own.
    EXPECT_NE(t->imagenes[9], t->imagenes[10]);
    EXPECT_NE(t->imagenes[4], t->imagenes[11]);
}

TEST_F(TablaNueva, TheIconsAreNewImagesOfTheirNames)
{
    // The expected image of an icon: imagen alone, or imagen and lista put together by
    // pnpaleta_icono where lista is not null.
    struct Caso {
        struct Imagen_t *(*icono)(void);
        imagen_FPtr_recurso imagen;
        const char *nombre;
        imagen_FPtr_recurso lista;  // null: a single image
        const char *nombre_lista;
    };
    const Caso casos[] = {
        {pntabla_icono_boton_borrar_dato, imgcomp_borrar, "borrar", imgcomp_lst_borrar, "lst_borrar"},
        {pntabla_icono_boton_copiar_dato, imgcomp_copiar, "copiar", imgcomp_lst_copiar, "lst_copiar"},
        {pntabla_icono_boton_editar_dato, imgtabla_editar, "editar", imgcomp_lst_editar, "lst_editar"},
        {pntabla_icono_boton_exportar_dato, imgtabla_exportar, "exportar", imgcomp_lst_exportar, "lst_exportar"},
        {pntabla_icono_boton_importar_dato, imgtabla_importar, "importar", imgcomp_lst_importar, "lst_importar"},
        {pntabla_icono_boton_nuevo_dato, imgcomp_mas, "mas", imgcomp_lst_mas, "lst_mas"},
        {pntabla_icono_boton_editar_lista, imgtabla_editabla, "editabla", nullptr, nullptr},
        {pntabla_icono_boton_listado, imgtabla_listado, "listado", nullptr, nullptr},
        {pntabla_icono_boton_seleccion_lista, imgtabla_seltabla, "seltabla", nullptr, nullptr},
        {pntabla_icono_cumple_indeterminado, imgcomp_led_rojo, "led_rojo", nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        struct Imagen_t *esperada = imagen_nousar_carga_recurso(c.imagen, 0, "prueba", c.nombre);
        // The result replaces esperada and is the one image destroyed at the end, so
        // pnpaleta_icono takes charge of the two it receives.
        if (c.lista != nullptr)
            esperada = pnpaleta_icono(esperada, imagen_nousar_carga_recurso(c.lista, 0, "prueba", c.nombre_lista));
        struct Imagen_t *icono = c.icono();
        // A second call has to give another image: a caller destroys what it gets, and a shared
        // one would be destroyed under the other.
        struct Imagen_t *otro = c.icono();
        ASSERT_NE(icono, nullptr);
        EXPECT_EQ(imagen_sonIguales(icono, esperada), 1);
        EXPECT_NE(icono, otro);
        imagen_destruye(&icono);
        imagen_destruye(&otro);
        imagen_destruye(&esperada);
    }
    // The table's own "editar" is not the shared one.
    struct Imagen_t *propia = imagen_nousar_carga_recurso(imgtabla_editar, 0, "prueba", "editar");
    struct Imagen_t *comun = imagen_nousar_carga_recurso(imgcomp_editar, 0, "prueba", "editar");
    // Both resources are named "editar"; what sets them apart is the function that supplies them.
    EXPECT_EQ(imagen_sonIguales(propia, comun), 0);
    imagen_destruye(&propia);
    imagen_destruye(&comun);
}

TEST_F(TablaNueva, ADeadTableIsReportedAndNothingFreed)
{
    // Without the mark the table passes for a dead one, and i_destruye_pntabla must leave it
    // whole.
    t->mascara_debug = 0;
    // A copy, so that t stays as it is whatever the call does to the pointer it is given.
    struct pntabla_t *copia = t;
    i_destruye_pntabla(&copia);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(*pntabla)->mascara_debug == i_MASCARA_DEBUG"});
    EXPECT_EQ(copia, t);
    // Put back so that the fixture can still destroy the table at the end.
    t->mascara_debug = i_MASCARA_DEBUG;
    struct pntabla_t *nula = nullptr;
    // Two kinds of null, told apart by the report: first the address of a null pointer, then a
    // null address.
    i_destruye_pntabla(&nula);
    i_destruye_pntabla(nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(*pntabla) != NULL", "(pntabla) != NULL"}));
}

TEST_F(TablaNueva, AMultiTableDestroysEveryTableThenItself)
{
    const size_t imagenes = imagen_num_vivas();
    i_multitabla_t *multitabla = i_crea_multitabla();
    for (int i = 0; i < 2; ++i) {
        struct pntabla_t *tabla = pntabla_crea_vacio();
        pntabla_append_dato_etiqueta_u(tabla, 0, 0, u"T", nullptr, 2, FALSO);
        // The table points to its holder and the holder lists it. tabla goes out of scope, so
        // after the loop the tables are reached through multitabla.
        tabla->multitabla = multitabla;
        arr_AppendPunteroConTipo(multitabla->pntablas, tabla, struct pntabla_t);
    }
    // Each table brought images of its own, so a return to the starting count proves that both
    // tables were destroyed.
    EXPECT_GT(imagen_num_vivas(), imagenes);
    i_destruye_multitabla(&multitabla);
    EXPECT_EQ(multitabla, nullptr);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
}

}  // namespace
