// Ownership: a table holding something of every kind destroys each owned thing once and leaves
// what it borrowed alone; the 8-bit forms convert each of their texts.
#include "tabla_prueba.h"

#include <orvanes2_testing/textos.h>

#include <gtest/gtest.h>

namespace {

using orv2_pruebas::callback_cumple;
using orv2_pruebas::callback_texto_u;
using orv2_pruebas::callback_ulong;
using orv2_pruebas::callback_vacio;
using orv2_pruebas::callback_vobool;
using orv2_pruebas::Dato;
using orv2_pruebas::datos_destruidos;
using orv2_pruebas::destruye_dato;
using orv2_testing::cp1252;
using orv2_testing::u16;
using Propiedad = orv2_pruebas::TablaPrueba;

// Counts taken before the table is built are compared again after it is destroyed, so anything
// left over shows as a difference.
TEST_F(Propiedad, EverythingOwnedDiesOnceAndWhatIsBorrowedLives)
{
    datos_destruidos = 0;
    const size_t imagenes_antes = imagen_num_vivas();
    const ULONG componentes_antes = toolkit_num_componentes_vivos();
    // Made and kept by the test. Its result, i_TREGEN_TABLA, is checked after the table is gone to
    // prove that it still works.
    Callback *prestado = callback_ulong(i_TREGEN_TABLA);

    // Bar buttons, own and borrowed; headers and groups; host data.
    Callback *accion = callback_vobool(CIERTO);
    pntabla_append_boton_u(t, "b", u"B", u"T", u"H", pntabla_icono_boton_listado(), &accion);
    Callback *nuevo = callback_vobool(CIERTO);
    pntabla_append_boton_nuevo(t, &nuevo);
    // Takes the pointer itself and not its address, so it cannot null it: the callback stays the
    // test's.
    pntabla_append_boton_nuevo_const_tregen(t, prestado);
    pntabla_append_cabecera_u(t, u"A", u"T", u"H", 2, 3, 0, nullptr);
    pntabla_append_cabecera_panel_con_longitud_maxima_u(t, panel_crea("cabecera"), nullptr, nullptr, 2, 0, 0, 0,
                                                        nullptr);
    pntabla_append_grupo_cabeceras_u(t, u"G", u"T", 0, 1, 0, 0);
    pntabla_set_atributo_titulo_tabla_u(t, u"Titulo", 2);
    pntabla_append_dato_asociado_destruir(t, new Dato{1}, destruye_dato, Dato);

    // Cells of every owning kind, with every callback slot on one of them.
    VOBOOL marca = CIERTO;
    pntabla_append_dato_vobool_u(t, 0, 0, &marca, u"E", nullptr, CIERTO, 0);
    // A fresh callback for each of the four setters, because each one takes over what it is given
    // and nulls the pointer.
    for (void (*slot)(struct pntabla_t *, Callback **) :
         {pntabla_modificador_set_callback_aceptado_dato, pntabla_modificador_set_callback_cambiado_dato,
          pntabla_modificador_set_callback_texto_dato_dcapa, pntabla_modificador_set_callback_visibilidad_dato}) {
        Callback *cb = callback_ulong(0);
        slot(t, &cb);
    }
    pntabla_modificador_set_tooltip(t, vostring_crea(u"X"));
    pntabla_append_dato_etiqueta_con_icono_en_bloque_u(t, 0, 1, 0, 1, u"L", u"T", 0, FALSO, 1,
                                                       pntabla_icono_boton_listado());
    // The label at (0, 1) and, below, the image at (1, 0) both follow (0, 0). The principal's list
    // refers to cells that the table holds as well, so destroying them through both would free
    // them twice.
    pntabla_modificador_asocia_visibilidad_dato_a_otro(t, 0, 0);
    pntabla_append_dato_imagen_u(t, 1, 0, pntabla_icono_boton_listado(), u"T", 0);
    pntabla_modificador_asocia_visibilidad_dato_a_otro(t, 0, 0);
    Callback *imagen = callback_vacio();
    pntabla_append_dato_callback_imagen_en_bloque(t, 1, 1, 1, 1, &imagen, 0);
    Callback *get = callback_texto_u(u"Texto"), *set = callback_vacio();
    pntabla_append_dato_texto_u_callback(t, 2, 0, &get, &set, 5, CIERTO, 0, FALSO);
    Callback *get_v = callback_vobool(FALSO), *set_v = callback_vacio();
    pntabla_append_dato_callback_vobool(t, 2, 1, &get_v, &set_v, 1);
    Callback *marcar = callback_vacio();
    pntabla_append_dato_vobool_con_accion_al_marcar(t, 3, 0, &marca, &marcar, 0);
    Callback *cumple = callback_cumple(2, u"Tip");
    pntabla_append_dato_callback_cumple(t, 3, 1, &cumple);
    double x = 1.0;
    pntabla_append_dato_double_en_bloque_con_simbolo_valor_extremos_rango(t, 4, 0, 4, 0, &x, 0, 1, 0.1, 145, 5,
                                                                         CIERTO, u"S");
    uint16_t corto = 0;
    Callback *crea = callback_vacio();
    pntabla_append_dato_cajasel_ushort_callback_en_bloque(t, 4, 1, 4, 1, &corto, &crea, CIERTO);
    Callback *crea_sin = callback_vacio();
    pntabla_append_dato_cajasel_callback_en_bloque(t, 5, 0, 5, 0, &crea_sin, CIERTO);
    pntabla_append_dato_cajasel_bool_en_bloque(t, 5, 1, 5, 1, &marca, cajasel_crea("caja"), CIERTO);
    pntabla_append_dato_color_rgb(t, 6, 0, 0xFF0000);
    // CIERTO hands the panel to the table, which destroys it; the next test passes FALSO and the
    // panel survives.
    pntabla_append_dato_panel(t, 6, 1, panel_crea("del_host"), CIERTO);
    Callback *b_img = callback_vacio(), *b_regen = callback_ulong(1), *b_dato = callback_vacio();
    // Besides its image, this button takes three callbacks, each of which must be nulled here and
    // destroyed with the table.
    pntabla_append_dato_boton_edicion_multiple_tregen_en_bloque_u(t, 7, 0, 7, 0, "b", u"T",
                                                                  pntabla_icono_boton_listado(), &b_img, 0,
                                                                  &b_regen, &b_dato);
    Callback *b_texto = callback_texto_u(u"C");
    pntabla_append_dato_boton_texto_edicion_multiple_tregen_en_bloque_u(t, 7, 1, 7, 1, "b", u"T", u"C", &b_texto,
                                                                        nullptr, nullptr, nullptr);
    Callback *editar = callback_vobool(CIERTO), *borrar = callback_ulong(2);
    pntabla_append_dato_boton_editar(t, 8, 0, 0, &editar);
    pntabla_append_dato_boton_borrar_tregen(t, 8, 1, 0, &borrar);

    // A null pointer shows that the table took the callback over. prestado is not in the list,
    // because it was passed as borrowed.
    for (Callback *tomado : {accion, nuevo, imagen, get, set, get_v, set_v, marcar, cumple, crea, crea_sin, b_img,
                             b_regen, b_dato, b_texto, editar, borrar})
        EXPECT_EQ(tomado, nullptr);
    EXPECT_TRUE(toma_informes().empty());
    // Made so far: the 17 in the list above, four for the modifier slots and the borrowed one, 22
    // in all.
    EXPECT_GT(callbacks_nuevos_vivos(), 20);
    // Without these lower bounds the checks after destruction could pass on counts that had not
    // moved.
    EXPECT_GT(imagen_num_vivas(), imagenes_antes);
    EXPECT_GT(toolkit_num_componentes_vivos(), componentes_antes);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(celda(0, 0)->celdas_asociadas, i_celda_t), 2u);

    destruye_tabla();
    EXPECT_EQ(datos_destruidos, 1);
    EXPECT_EQ(callbacks_nuevos_vivos(), 1);  // the borrowed one
    EXPECT_EQ(callback_nousar_lanza_ulong_dato(prestado, nullptr), i_TREGEN_TABLA);
    // The test owns this one, and TearDown would find it still alive if it were left.
    callback_nousar_destruye(&prestado);
    EXPECT_EQ(toolkit_num_componentes_vivos(), componentes_antes);
    // TearDown checks that memory blocks, images and callbacks are back to their start.
}

TEST_F(Propiedad, AComponentThatAHostPanelHoldsStaysThePanels)
{
    Panel_t *del_host = panel_crea("del_host");
    Panel_t *dentro = panel_crea("dentro");
    panel_anadePanel(del_host, dentro);
    // FALSO leaves ownership with del_host, which already holds this panel.
    pntabla_append_dato_panel(t, 0, 0, dentro, FALSO);
    destruye_tabla();
    EXPECT_STREQ(comp_getTexto(panel_getComp(dentro)), "");  // still alive
    // Destroys dentro with its parent. Had the table destroyed it too, this would be a second
    // time.
    panel_destruye(&del_host);
}

TEST_F(Propiedad, EightBitFormsConvertEachTextInItsPlace)
{
    // Code page 1252 writes Ñ as one byte: "Ñu" is 2 bytes there and 3 in UTF-8, so taking the
    // text for UTF-8 would give a wrong result. Three different texts also reveal swapped
    // arguments.
    const std::string a = cp1252("Ñandú"), b = cp1252("Ñu"), c = cp1252("Ñoño");
    const std::u16string wa = u16("Ñandú"), wb = u16("Ñu"), wc = u16("Ñoño");
    // Building a string from a null pointer is undefined, so a missing text becomes "(null)" and
    // fails the comparison instead.
    auto ancho = [](const WCHAR *w) { return w != nullptr ? std::u16string(w) : std::u16string(u"(null)"); };
    auto cabecera = [&](ULONG i) { return arr_GetPunteroConTipo(t->cabeceras, i, i_cabecera_t); };
    auto boton = [&](ULONG i) { return arr_GetPunteroConTipo(t->botones, i, i_boton_t); };

    pntabla_append_cabecera_con_total_final(t, a.c_str(), b.c_str(), 2, 0, FALSO, nullptr);
    pntabla_append_cabecera_boton(t, a.c_str(), b.c_str(), nullptr);
    pntabla_append_cabecera_imagen(t, a.c_str(), nullptr);
    EXPECT_EQ(ancho(cabecera(0)->titulo), wa);
    EXPECT_EQ(ancho(cabecera(0)->tooltip), wb);
    EXPECT_EQ(ancho(cabecera(1)->titulo), wa);
    // Not an argument: a button header gets this minimum width by itself.
    EXPECT_EQ(cabecera(1)->ancho_minimo, 5u);
    EXPECT_EQ(ancho(cabecera(1)->tooltip), wb);
    EXPECT_EQ(ancho(cabecera(2)->titulo), wa);

    pntabla_append_boton_a_derecha(t, "d", a.c_str(), b.c_str(), c.c_str(), nullptr, nullptr);
    pntabla_append_boton_tregen(t, "r", a.c_str(), b.c_str(), c.c_str(), nullptr, nullptr);
    for (ULONG i = 0; i < 2; ++i) {
        EXPECT_EQ(ancho(boton(i)->texto), wa);
        EXPECT_EQ(ancho(boton(i)->tooltip), wb);
        EXPECT_EQ(ancho(boton(i)->ayuda), wc);
    }

    pntabla_append_dato_etiqueta_en_bloque(t, 0, 0, 0, 0, a.c_str(), b.c_str(), 2, FALSO);
    EXPECT_EQ(ancho(dato_ultimo()->texto_etiqueta), wa);
    EXPECT_EQ(ancho(dato_ultimo()->texto_tooltip), wb);
    // The label comes from the number 7, so the one text passed is the tooltip.
    pntabla_append_dato_etiqueta_ulong_en_bloque(t, 1, 0, 1, 0, 7, a.c_str(), 2, FALSO);
    EXPECT_EQ(ancho(dato_ultimo()->texto_tooltip), wa);
    // This _u form already gets UTF-16 text; what is checked is that the label is the number
    // written as 0.5, without extra zeros.
    pntabla_append_dato_etiqueta_double_u(t, 2, 0, 0.5, 0, 0, 0, 0, wa.c_str(), 2, FALSO);
    EXPECT_EQ(ancho(dato_ultimo()->texto_etiqueta), u"0.5");
    VOBOOL v = FALSO;
    pntabla_append_dato_vobool_en_bloque(t, 3, 0, 3, 0, &v, a.c_str(), b.c_str(), CIERTO, 0);
    // The text of a vobool cell lies in its own record, not in texto_etiqueta.
    EXPECT_EQ(ancho(dato_ultimo()->entidad_vobool.etiqueta), wa);
    EXPECT_EQ(ancho(dato_ultimo()->texto_tooltip), wb);
    pntabla_append_dato_boton_tregen(t, 4, 0, "n", a.c_str(), nullptr, 0, nullptr);
    // For a button the tooltip is kept in the button's record and not in the cell; its name stays
    // 8-bit.
    EXPECT_EQ(ancho(dato_ultimo()->entidad.dato_boton->tooltip), wa);
    EXPECT_STREQ(dato_ultimo()->entidad.dato_boton->nombre, "n");
    // Null texts convert to none.
    pntabla_append_dato_imagen_en_bloque(t, 5, 0, 5, 0, nullptr, nullptr, 0);
    EXPECT_EQ(dato_ultimo()->texto_tooltip, nullptr);
}

}  // namespace
