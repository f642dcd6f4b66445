// The building interface: attributes, headers and groups, bar buttons, rows and host data.
#include "tabla_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/mensajes.h>

#include <gtest/gtest.h>

namespace {

using orv2_testing::cp1252;
using orv2_testing::u16;
using Construccion = orv2_pruebas::TablaPrueba;

// Null becomes a visible text, so a missing string can be told from an empty one and can stand in
// the same expectation tables.
std::u16string texto(const WCHAR *t)
{
    return t != nullptr ? std::u16string(t) : std::u16string(u"(null)");
}

// The pointer leads into the table's own array: the caller must not free it, nor use it once the
// table is destroyed.
i_cabecera_t *cabecera(struct pntabla_t *t, ULONG columna)
{
    return arr_GetPunteroConTipo(t->cabeceras, columna, i_cabecera_t);
}

i_boton_t *boton(struct pntabla_t *t, ULONG indice)
{
    return arr_GetPunteroConTipo(t->botones, indice, i_boton_t);
}

TEST_F(Construccion, AttributesStoreTheirValueOnly)
{
    pntabla_set_atributo_con_cabecera(t, FALSO);
    pntabla_set_atributo_con_cabeceras_en_negrita(t, CIERTO);
    pntabla_set_atributo_con_columna_posicion(t, CIERTO);
    pntabla_set_atributo_crear_tabla_cuando_se_muestre_la_primera_vez(t);
    pntabla_set_atributo_edicion_en_dcapa(t, CIERTO);
    pntabla_set_atributo_editar_al_pulsar_sobre_un_campo_etiqueta(t);
    // One call sets two things: it switches paging on and stores the page length.
    pntabla_set_atributo_mostrar_por_paginas(t, 500);
    // The setter is negative and the field positive, so calling it leaves the field at 0.
    pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios(t);
    // The last argument is a separate setting, whether the empty filler rows alternate. The line
    // type setter below likewise carries the thick line flag as its second value.
    pntabla_set_atributo_num_minimo_filas_tabla(t, 7, CIERTO);
    pntabla_set_atributo_pegado(t, 9);
    pntabla_set_atributo_permitir_usar_teclas_izquierda_derecha(t);
    pntabla_set_atributo_redimensionable(t, CIERTO);
    pntabla_set_atributo_tipo_borde_tabla(t, 0);
    pntabla_set_atributo_tipo_expansion(t, 2);
    pntabla_set_atributo_tipo_lineas_tabla(t, 3, CIERTO);
    pntabla_set_atributo_tipo_scroll(t, 4);
    EXPECT_EQ(t->atributo_con_cabecera, 0);
    EXPECT_EQ(t->atributo_con_cabeceras_en_negrita, 1);
    EXPECT_EQ(t->atributo_con_columna_posicion, 1);
    EXPECT_EQ(t->atributo_crear_tabla_cuando_se_muestre_la_primera_vez, 1);
    EXPECT_EQ(t->atributo_edicion_en_dcapa, 1);
    EXPECT_EQ(t->atributo_editar_al_pulsar_sobre_un_campo_etiqueta, 1);
    EXPECT_EQ(t->paginado->con_paginado, 1);
    EXPECT_EQ(t->paginado->atributo_num_lineas_por_pagina, 500u);  // checked at the build
    EXPECT_EQ(t->atributo_aceptar_datos_al_producirse_cambios, 0);
    EXPECT_EQ(t->atributo_num_minimo_filas_tabla, 7u);
    EXPECT_EQ(t->atributo_filas_vacias_alternas, 1);
    EXPECT_EQ(t->atributo_pegado, 9u);
    EXPECT_EQ(t->seleccion->atributo_teclas_izquierda_derecha, 1);
    EXPECT_EQ(t->atributo_redimensionable, 1);
    EXPECT_EQ(t->atributo_tipo_borde_tabla, 0u);
    EXPECT_EQ(t->atributo_tipo_expansion, 2u);
    EXPECT_EQ(t->atributo_tipo_lineas_tabla, 3u);
    EXPECT_EQ(t->atributo_linea_gruesa, 1);
    EXPECT_EQ(t->atributo_tipo_scroll, 4u);
}

TEST_F(Construccion, MultipleSelectionShowsRowsUnlessADisplayWasChosen)
{
    pntabla_set_atributo_seleccion_multiple(t);
    EXPECT_EQ(t->seleccion->atributo_seleccion_multiple, 1);
    // Multiple selection picks display 2 while no display has been chosen. After an explicit 3,
    // the same call must leave the choice alone, so the order of the two setters does not matter
    // to the host.
    EXPECT_EQ(t->seleccion->tipo_muestra_seleccion, 2u);
    pntabla_set_atributo_muestra_seleccion(t, 3);
    pntabla_set_atributo_seleccion_multiple(t);
    EXPECT_EQ(t->seleccion->tipo_muestra_seleccion, 3u);
}

TEST_F(Construccion, ASecondTitleIsReportedAndReplacesTheFirst)
{
    // The converted string is a temporary that dies at the end of this statement. The comparison
    // on the next line holds only because the table keeps its own copy, converted to UTF-16.
    pntabla_set_atributo_titulo_tabla(t, cp1252("Ñandú").c_str(), 5);
    EXPECT_EQ(texto(t->titulo_tabla), u16("Ñandú"));
    EXPECT_EQ(t->alineacion_titulo_tabla, 5u);
    pntabla_set_atributo_titulo_tabla_u(t, u"Otro", 1);
    // The report is a warning and not a refusal: both the text and the alignment of the second
    // title take effect.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pntabla->titulo_tabla == NULL"});
    EXPECT_EQ(texto(t->titulo_tabla), u"Otro");
    EXPECT_EQ(t->alineacion_titulo_tabla, 1u);
}

TEST_F(Construccion, EachHeaderFormFixesItsValues)
{
    struct Caso {
        const char *forma;
        std::u16string titulo, tooltip, ayuda;
        ULONG alineacion;
        uint16_t ancho_minimo, longitud_maxima, flag;
        VOBOOL permite, con_total, total_en_negrita;
    };
    // The forms write the index of the new column through the last argument. Starting from zeros,
    // a form that failed to write would show up for every column but the first.
    ULONG ind[20] = {};
    // The order of these calls must match the order of the expectation table further down, because
    // row i there is compared with header i.
    pntabla_append_cabecera_u(t, u"Uno", u"T", u"A", 1, 4, 1, &ind[0]);
    pntabla_append_cabecera(t, cp1252("Ñandú").c_str(), "T", nullptr, 3, 5, 0, &ind[1]);
    pntabla_append_cabecera_con_longitud_maxima_u(t, nullptr, nullptr, nullptr, 0, 6, 12, 1, &ind[2]);
    pntabla_append_cabecera_con_longitud_maxima(t, "Dos", nullptr, "A", 4, 7, 8, 0, &ind[3]);
    pntabla_append_cabecera_con_total_final_u(t, u"Suma", u"T", 6, 9, CIERTO, &ind[4]);
    pntabla_append_cabecera_con_total_final(t, "Suma", nullptr, 7, 10, FALSO, &ind[5]);
    // The flag after the two titles puts the second one in parentheses. "A" and "B" become "A", a
    // line break and "(B)"; without the flag the second line is plain "B".
    pntabla_append_cabecera_2tit_u(t, u"A", u"B", CIERTO, nullptr, nullptr, 2, 3, 1, &ind[6]);
    pntabla_append_cabecera_2tit(t, "A", "B", FALSO, "T", "H", 2, 3, 0, &ind[7]);
    // An empty second title adds neither a line break nor empty parentheses, although parentheses
    // were asked for.
    pntabla_append_cabecera_2tit_u(t, u"A", u"", CIERTO, nullptr, nullptr, 2, 3, 0, &ind[8]);
    // Button headers take their minimum width from the title length: "Editar" gives 6, and the
    // untitled one below gives 0. They also switch off editing on a label click.
    pntabla_append_cabecera_boton_u(t, u"Editar", u"T", &ind[9]);
    pntabla_append_cabecera_boton(t, nullptr, nullptr, &ind[10]);
    // An image header does not measure its title: "Img" still leaves the minimum width at 0.
    pntabla_append_cabecera_imagen(t, "Img", &ind[11]);
    pntabla_append_cabecera_referencia(t, 15, &ind[12]);
    // The plain empty header forbids editing on a label click, while the variant with a maximum
    // length allows it. The two are not interchangeable, even for columns that need no limit.
    pntabla_append_cabecera_vacia(t, 3, 1, &ind[13]);
    pntabla_append_cabecera_vacia_con_longitud_maxima(t, 3, 20, 1, &ind[14]);
    // The index is optional: null is accepted and the header is appended all the same.
    pntabla_append_cabecera_u(t, u"Sin indice", nullptr, nullptr, 2, 0, 0, nullptr);
    const std::u16string n = u"(null)";
    // 65535 in the maximum length column is what the forms without such an argument store, the
    // largest value of the 16-bit field.
    const Caso casos[] = {
        {"_u", u"Uno", u"T", u"A", 1, 4, 65535, 1, 1, 0, 0},
        {"8-bit", u16("Ñandú"), u"T", n, 3, 5, 65535, 0, 1, 0, 0},
        {"max_u untitled", n, n, n, 0, 6, 12, 1, 1, 0, 0},
        {"max", u"Dos", n, u"A", 4, 7, 8, 0, 1, 0, 0},
        {"total_u", u"Suma", u"T", n, 6, 9, 65535, 0, 1, 1, 1},
        {"total", u"Suma", n, n, 7, 10, 65535, 0, 1, 1, 0},
        {"2tit parentheses", u"A\n(B)", n, n, 2, 3, 65535, 1, 1, 0, 0},
        {"2tit", u"A\nB", u"T", u"H", 2, 3, 65535, 0, 1, 0, 0},
        {"2tit empty second", u"A", n, n, 2, 3, 65535, 0, 1, 0, 0},
        {"button", u"Editar", u"T", n, 2, 6, 65535, 0, 0, 0, 0},
        {"button untitled", n, n, n, 2, 0, 65535, 0, 0, 0, 0},
        {"image", u"Img", n, n, 2, 0, 65535, 0, 0, 0, 0},
        {"reference", u"Referencia", n, n, 0, 15, 65535, 1, 1, 0, 0},
        {"empty", n, n, n, 2, 3, 65535, 1, 0, 0, 0},
        {"empty with maximum", n, n, n, 2, 3, 20, 1, 1, 0, 0},
        {"no index", u"Sin indice", n, n, 2, 0, 65535, 0, 1, 0, 0},
    };
    // Stops here if a form added no header or more than one, since the loop would otherwise read
    // past the array or compare shifted rows.
    ASSERT_EQ(arr_NumElemsPunteroConTipo(t->cabeceras, i_cabecera_t), std::size(casos));
    for (ULONG i = 0; i < std::size(casos); ++i) {
        const Caso &c = casos[i];
        SCOPED_TRACE(c.forma);
        // The last form was given no place for its index, so only the first fifteen can be
        // compared.
        if (i < 15) {
            EXPECT_EQ(ind[i], i);
        }
        const i_cabecera_t *h = cabecera(t, i);
        EXPECT_EQ(texto(h->titulo), c.titulo);
        EXPECT_EQ(texto(h->tooltip), c.tooltip);
        EXPECT_EQ(texto(h->ayuda), c.ayuda);
        EXPECT_EQ(h->alineacion, c.alineacion);
        EXPECT_EQ(h->ancho_minimo, c.ancho_minimo);
        EXPECT_EQ(h->longitud_maxima, c.longitud_maxima);
        EXPECT_EQ(h->flag, c.flag);
        EXPECT_EQ(h->permite_editar_al_pulsar_etiqueta, c.permite);
        EXPECT_EQ(h->con_total_final, c.con_total);
        EXPECT_EQ(h->total_en_negrita, c.total_en_negrita);
        // These values are common to all the forms: the default line type, no panel and no
        // callback for changed column data.
        EXPECT_EQ(h->tipo_linea, 1u);
        EXPECT_EQ(h->panel, nullptr);
        EXPECT_EQ(h->callback_cambiado_datos_columna, nullptr);
    }
}

TEST_F(Construccion, SharedButtonTitlesFollowTheLanguage)
{
    pntabla_append_cabecera_boton_borrar(t, nullptr);
    pntabla_append_cabecera_boton_copiar(t, nullptr);
    pntabla_append_cabecera_boton_editar(t, nullptr);
    // The language changes halfway on purpose. Titles are fixed when the header is appended, so
    // the three earlier ones must stay in Spanish while the later ones come out in English.
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    pntabla_append_cabecera_boton_borrar(t, nullptr);
    pntabla_append_cabecera_boton_editar(t, nullptr);
    pntabla_append_cabecera_referencia(t, 0, nullptr);
    const std::u16string esperados[] = {u"Borrar", u"Copiar", u"Editar", u"Delete", u"Edit", u"Reference"};
    for (ULONG i = 0; i < std::size(esperados); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texto(cabecera(t, i)->titulo), esperados[i]);
        EXPECT_EQ(cabecera(t, i)->tooltip, nullptr);
    }
    // The width follows the translated title and not a constant: "Borrar" has 6 letters and "Edit"
    // has 4.
    EXPECT_EQ(cabecera(t, 0)->ancho_minimo, 6u);
    EXPECT_EQ(cabecera(t, 4)->ancho_minimo, 4u);
}

TEST_F(Construccion, TheColumnLineGoesToTheLastHeader)
{
    // With no header yet there is nothing to attach the line to, so the call is reported and has
    // no later effect on the headers added below.
    pntabla_append_linea_columna(t, 2);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(cabecera) != NULL"});
    pntabla_append_cabecera_vacia(t, 0, 0, nullptr);
    pntabla_append_cabecera_vacia(t, 0, 0, nullptr);
    pntabla_append_linea_columna(t, 2);
    // The first header keeps the default line type 1; only the most recent one received the 2.
    EXPECT_EQ(cabecera(t, 0)->tipo_linea, 1u);
    EXPECT_EQ(cabecera(t, 1)->tipo_linea, 2u);
}

TEST_F(Construccion, AHeaderPanelNoGridShowedDiesWithTheTable)
{
    // The count has to be taken before the panel is created, because the final check expects to
    // come back to exactly this number.
    ULONG vivos = toolkit_num_componentes_vivos();
    // The header takes over the panel. No grid is ever built here, so no window adopts it and the
    // table itself has to destroy it.
    pntabla_append_cabecera_panel_con_longitud_maxima_u(t, panel_crea("cab"), u"T", nullptr, 2, 3, 4, 1, nullptr);
    const i_cabecera_t *h = cabecera(t, 0);
    EXPECT_NE(h->panel, nullptr);
    EXPECT_EQ(h->titulo, nullptr);
    EXPECT_EQ(h->permite_editar_al_pulsar_etiqueta, 0);
    EXPECT_EQ(h->longitud_maxima, 4u);
    // Shows that the panel really is counted; otherwise the equality after the destruction would
    // prove nothing.
    EXPECT_GT(toolkit_num_componentes_vivos(), vivos);
    destruye_tabla();
    EXPECT_EQ(toolkit_num_componentes_vivos(), vivos);
}

TEST_F(Construccion, GroupsCopyTheirTextsAndRequireATitle)
{
    pntabla_append_grupo_cabeceras(t, cp1252("Ñandú").c_str(), "T", 1, 3, 0, 0);
    // After the two columns come the level, the level above it, the minimum width and the maximum
    // length: 0 to 4, 1, 2, 10 and 20.
    pntabla_append_grupo_cabeceras_u_con_longitud_maxima(t, u"G", nullptr, 0, 4, 1, 2, 10, 20);
    // A group without a title is refused and not merely reported, so the count below stays at two.
    pntabla_append_grupo_cabeceras_u(t, nullptr, u"T", 0, 0, 0, 0);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(titulo) != NULL"});
    ASSERT_EQ(arr_NumElemsPunteroConTipo(t->grupos_cabeceras, i_grupo_cabeceras_t), 2u);
    const i_grupo_cabeceras_t *g0 = arr_GetPunteroConTipo(t->grupos_cabeceras, 0, i_grupo_cabeceras_t);
    const i_grupo_cabeceras_t *g1 = arr_GetPunteroConTipo(t->grupos_cabeceras, 1, i_grupo_cabeceras_t);
    EXPECT_EQ(texto(g0->titulo), u16("Ñandú"));
    EXPECT_EQ(texto(g0->tooltip), u"T");
    EXPECT_EQ(g0->colu_ini, 1u);
    EXPECT_EQ(g0->colu_fin, 3u);
    // The short form has no width arguments and stores 65535 in both fields.
    EXPECT_EQ(g0->ancho_minimo, 65535u);
    EXPECT_EQ(g0->longitud_maxima, 65535u);
    EXPECT_EQ(g1->tooltip, nullptr);
    EXPECT_EQ(g1->nivel, 1u);
    EXPECT_EQ(g1->nivel_superior, 2u);
    EXPECT_EQ(g1->ancho_minimo, 10u);
    EXPECT_EQ(g1->longitud_maxima, 20u);
}

TEST_F(Construccion, BarButtonsTakeOverTheirImageAndCallbacks)
{
    // Each callback is handed over by address. The table takes it and sets the caller's pointer to
    // null, so the host can neither free it nor use it again by mistake.
    Callback *vobool = orv2_pruebas::callback_vobool(CIERTO);
    Callback *regen = orv2_pruebas::callback_ulong(5);
    Callback *derecha = orv2_pruebas::callback_vobool(FALSO);
    pntabla_append_boton(t, "b1", cp1252("Ñandú").c_str(), "T", "H", pntabla_icono_boton_listado(), &vobool);
    pntabla_append_boton_tregen_u(t, "b2", u"Dos", nullptr, nullptr, nullptr, &regen);
    pntabla_append_boton_a_derecha(t, "b3", nullptr, nullptr, nullptr, nullptr, &derecha);
    // A null callback address is allowed and gives a button with no action.
    pntabla_append_boton_u(t, "b4", nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(vobool, nullptr);
    EXPECT_EQ(regen, nullptr);
    EXPECT_EQ(derecha, nullptr);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(t->botones, i_boton_t), 4u);
    const i_boton_t *b1 = boton(t, 0), *b2 = boton(t, 1), *b3 = boton(t, 2), *b4 = boton(t, 3);
    EXPECT_STREQ(b1->nombre, "b1");
    EXPECT_EQ(texto(b1->texto), u16("Ñandú"));
    EXPECT_EQ(texto(b1->tooltip), u"T");
    EXPECT_EQ(texto(b1->ayuda), u"H");
    EXPECT_NE(b1->imagen, nullptr);
    // A button holds its action in one of two fields, depending on what the callback returns; the
    // form used to append it decides which, and the other stays null.
    EXPECT_NE(b1->callback_boton_ret_vobool, nullptr);
    EXPECT_EQ(b1->callback_boton_ret_regen, nullptr);
    EXPECT_EQ(b1->a_derecha, 0);
    EXPECT_EQ(b1->con_callbacks_propios, 1);
    EXPECT_EQ(b1->callback_texto, nullptr);
    EXPECT_EQ(b1->callback_dato_boton, nullptr);
    EXPECT_EQ(b2->callback_boton_ret_vobool, nullptr);
    EXPECT_NE(b2->callback_boton_ret_regen, nullptr);
    EXPECT_EQ(b3->a_derecha, 1);
    EXPECT_EQ(b4->callback_boton_ret_vobool, nullptr);
    // The three callbacks handed over are still alive, now held by the buttons. The fourth button
    // brought none.
    EXPECT_EQ(callbacks_nuevos_vivos(), 3);
}

TEST_F(Construccion, TheNewButtonOwnsItsCallbackUnlessGivenConst)
{
    Callback *propio = orv2_pruebas::callback_vobool(CIERTO);
    Callback *del_host = orv2_pruebas::callback_ulong(i_TREGEN_TABLA);
    pntabla_append_boton_nuevo(t, &propio);
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    // The const form takes the pointer itself and not its address, so it cannot clear it. The
    // callback remains the host's and the button is marked as not owning it.
    pntabla_append_boton_nuevo_const_tregen(t, del_host);
    EXPECT_EQ(propio, nullptr);
    const i_boton_t *b1 = boton(t, 0), *b2 = boton(t, 1);
    struct Imagen_t *icono = pntabla_icono_boton_nuevo_dato();
    for (const i_boton_t *b : {b1, b2}) {
        EXPECT_STREQ(b->nombre, "nuevo");
        EXPECT_EQ(b->tooltip, nullptr);
        EXPECT_EQ(b->ayuda, nullptr);
        EXPECT_EQ(b->a_derecha, 0);
        // The pictures are compared by content. The reference icon was obtained for this check
        // alone and is destroyed right after the loop.
        EXPECT_EQ(imagen_sonIguales(b->imagen, icono), 1);
    }
    imagen_destruye(&icono);
    EXPECT_EQ(texto(b1->texto), u"Nuevo");
    EXPECT_EQ(texto(b2->texto), u"New");
    EXPECT_EQ(b1->con_callbacks_propios, 1);
    EXPECT_EQ(b2->con_callbacks_propios, 0);
    EXPECT_EQ(b2->callback_boton_ret_regen, del_host);
    destruye_tabla();
    // Of the two callbacks only the host's survives the table. Calling it afterwards shows that it
    // is still usable, and the host then has to free it.
    EXPECT_EQ(callbacks_nuevos_vivos(), 1);
    EXPECT_EQ(callback_nousar_lanza_ulong_dato(del_host, nullptr), i_TREGEN_TABLA);
    callback_nousar_destruye(&del_host);
}

TEST_F(Construccion, AButtonWithoutANameIsRefusedAndFreesWhatItWasGiven)
{
    Callback *cb = orv2_pruebas::callback_vobool(CIERTO);
    // The name is required, but the arguments are taken over even when the button is refused. The
    // caller's pointer ends up null, so the callback has to be freed here or nobody could.
    pntabla_append_boton_u(t, nullptr, u"T", nullptr, nullptr, pntabla_icono_boton_listado(), &cb);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(nombre) != NULL"});
    EXPECT_EQ(cb, nullptr);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(t->botones, i_boton_t), 0u);
    EXPECT_EQ(callbacks_nuevos_vivos(), 0);
}

TEST_F(Construccion, RowIndicesAndItems)
{
    pntabla_set_indice_asociado1_a_fila_ini_fin(t, 2, 4, 7);
    // Setting rows 2 to 4 creates rows 0 to 4. The two in front exist only to fill the gap and
    // carry no index.
    EXPECT_EQ(num_filas(), 5u);
    for (ULONG f = 0; f < 5; ++f)
        EXPECT_EQ(fila(f)->indice_asociado1_fila, f >= 2 ? 7u : ORV2_INDICE_NINGUNO) << "row " << f;
    pntabla_set_indice_asociado2_a_fila(t, 6, 9);
    EXPECT_EQ(fila(6)->indice_asociado2_fila, 9u);
    // The two associated indices are independent: setting the second one leaves the first at
    // "none".
    EXPECT_EQ(fila(6)->indice_asociado1_fila, ORV2_INDICE_NINGUNO);
    // Set twice: reported, overwritten.
    pntabla_set_indice_asociado1_a_fila(t, 3, 8);
    // A range of a single row, 6 to 6, counts as valid because both ends are included.
    pntabla_set_indice_asociado2_a_fila_ini_fin(t, 6, 6, 10);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"fila->indice_asociado1_fila == ULONG_MAX",
                                                         "fila->indice_asociado2_fila == ULONG_MAX"}));
    EXPECT_EQ(fila(3)->indice_asociado1_fila, 8u);
    EXPECT_EQ(fila(6)->indice_asociado2_fila, 10u);
    // An inverted range does nothing; one past the limit is refused whole.
    pntabla_set_indice_asociado1_a_fila_ini_fin(t, 9, 8, 1);
    // The end is checked before any row is touched. Row 2 keeps its 7 and there is no report of an
    // index set twice, which a partly applied range would have caused.
    pntabla_set_indice_asociado1_a_fila_ini_fin(t, 2, 0xFFFFFFFFu, 1);
    pntabla_set_indice_asociado2_a_fila(t, 100000, 1);
    EXPECT_EQ(toma_informes(), std::vector<std::string>(2, "fila_fin < 100000"));
    // Still seven rows, 0 to 6: neither the inverted range starting at 9 nor the refused calls
    // created any.
    EXPECT_EQ(num_filas(), 7u);
    EXPECT_EQ(fila(2)->indice_asociado1_fila, 7u);

    int a = 1, b = 2;
    pntabla_set_item_dato_fila(t, 8, &a, int, 1);
    // A row has two item slots. Any number other than 1 goes to the second, and one that is not 2
    // is reported as well, so &b is found in slot 2 below.
    pntabla_set_item_dato_fila(t, 8, &b, int, 3);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"ind_dato == 2"});
    EXPECT_EQ(num_filas(), 9u);
    // The very address that was stored comes back: the row keeps a pointer to the host's data and
    // not a copy.
    EXPECT_EQ(pntabla_get_item_dato_fila_const(t, 8, int, 1), &a);
    EXPECT_EQ(pntabla_get_item_dato_fila_const(t, 8, int, 2), &b);
    // Reading, unlike writing, does not create rows. Row 9 is one past the last, so the answer is
    // null with a report.
    EXPECT_EQ(pntabla_get_item_dato_fila_const(t, 9, int, 1), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(fila) != NULL"});
    pntabla_set_item_dato_fila(t, 100000, &a, int, 1);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"fila < 100000"});
}

TEST_F(Construccion, TheFocusRowItemReadsRowZeroUntilAFocusIsSet)
{
    // The table has no rows and no focus, so row 0 is looked up and not found, which gives null
    // and the usual report for a missing row.
    EXPECT_EQ(pntabla_get_item_dato_fila_seleccionada_const(t, int, 1), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(fila) != NULL"});
    int a = 1, b = 2;
    pntabla_set_item_dato_fila(t, 0, &a, int, 2);
    pntabla_set_item_dato_fila(t, 3, &b, int, 2);
    EXPECT_EQ(pntabla_get_item_dato_fila_seleccionada_const(t, int, 2), &a);
    // The focus is written straight into the selection state, as no grid exists here to move it.
    // The next read must then switch from row 0 to row 3.
    t->seleccion->posicion_foco->ind_fila_ini = 3;
    EXPECT_EQ(pntabla_get_item_dato_fila_seleccionada_const(t, int, 2), &b);
}

TEST_F(Construccion, HostDataDieWithTheTableEachByItsFunction)
{
    using orv2_pruebas::Dato;
    using orv2_pruebas::datos_destruidos;
    using orv2_pruebas::destruye_dato;
    // The counter is shared by the whole program, so it starts from zero here whatever ran before.
    datos_destruidos = 0;
    pntabla_append_dato_asociado_destruir(t, new Dato{1}, destruye_dato, Dato);
    pntabla_nousar_append_dato_asociado_destruir(t, new Dato{2}, destruye_dato);
    // Without a function to destroy it the entry is refused, so the table has nothing to call for
    // it when it dies.
    pntabla_nousar_append_dato_asociado_destruir(t, nullptr, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(destruye) != NULL"});
    // Registering must not destroy anything: the data stay available to the host as long as the
    // table lives.
    EXPECT_EQ(datos_destruidos, 0);
    destruye_tabla();
    // One call for each accepted entry, whichever of the two forms registered it.
    EXPECT_EQ(datos_destruidos, 2);
}

}  // namespace
