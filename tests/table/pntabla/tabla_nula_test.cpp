// A null table given to every export that takes one: reported, nothing done, getters answer
// null, and what the call takes over is destroyed all the same.
#include <orvanes2/pntabla.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/callback.h>
#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/vemoud.h>
#include <plataforma/voudc.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using TablaNula = orv2_testing::EntornoLimpio;

// A minimal element of the host, for the exports that are given data together with a function to
// destroy or copy it. It is made on the heap so that handing it over can be followed by counting
// its destruction; the number inside is not checked.
struct Dato {
    int valor;
};
// Counts the runs of destruye_dato. It lives at namespace scope because the export receives a
// plain function pointer, which has no object of the test to leave a count in. The test sets it to
// zero before the calls and reads it after the last one.
int datos_destruidos = 0;
// Takes the address of the pointer, frees the object and leaves the pointer null, so its holder
// cannot reach the freed object through it. The count goes up before the delete and does not look
// at *dato: a call with a null object would be counted as well, since delete accepts null.
void destruye_dato(Dato **dato)
{
    ++datos_destruidos;
    delete *dato;
    *dato = nullptr;
}

// Returns a new object that belongs to whoever asked for it. The source is dereferenced, so it
// must not be null. Copies are not counted: datos_destruidos tells of destructions alone.
Dato *copia_dato(const Dato *dato)
{
    return new Dato(*dato);
}

// Does nothing when run. The test looks at how many callback objects are alive and not at how
// often they run, so all that is needed here is a function to build them around.
void cuenta(const vemospy_bloque_t *) {}

// An empty procedure with the shape of a fill procedure: the host's data first, the table second.
// It is given to the regeneration attribute together with null data, so a body that read its first
// argument would have to allow for null.
void destruye_con_tabla(Dato *, struct pntabla_t *) {}

// What one call is given: each thing made here is the kind of thing the export takes over.
struct Entrega {
    // The callbacks made by cb() for the call in progress. The exports get the address of an
    // element, not a copy of the pointer, so the elements have to stay where they are until the
    // call has returned and the test has looked at them.
    std::vector<Callback *> callbacks;
    Callback *prestado = nullptr;  // borrowed by the call
    // Output for the exports that append headers. The value 77 is there to be recognised: finding
    // it unchanged after a call shows that no column index was written for a table that does not
    // exist.
    ULONG ind_columna = 77;
    // The text entries pass the address of these pointers and not a string, as a host does with
    // the variable behind a cell. Both start null, so there is no string for the destructor to
    // free.
    char *texto8 = nullptr;
    WCHAR *texto16 = nullptr;
    // The number behind the numeric entries, also given as the source of the row item. The test
    // expects to find it still at 1 after each call, so an entry must not change it on its own.
    ULONG entero = 1;
    // This one and the next two are host variables of the other types that cells are bound to. The
    // entries need an address of the right type; the values are not compared afterwards.
    double real = 1.0;
    VOBOOL marca = CIERTO;
    uint16_t corto = 1;
    // Made once and lent: the same units go to several entries of the table, and so does udc. An
    // export that destroyed them would leave the later entries, and the destructor, with a pointer
    // to nothing.
    struct vemoud_unidades_t *unidades = vemoud_crea_unidades_u(u"m", 1);
    struct voudcuso_t *udc = voudcuso_crea_u(u"m", 1);

    // cb() returns the address of the last element, and an argument list may hold up to three such
    // calls. Were the vector to grow between them, the addresses already returned would dangle.
    // Room for eight keeps the elements in place, as long as the vector is emptied between entries
    // and no entry asks for more than eight callbacks.
    Entrega() { callbacks.reserve(8); }
    // Frees the two things this object keeps for itself. What the methods below make is left out
    // on purpose, because it belongs to the export once the call is made, and prestado is
    // destroyed by the test.
    ~Entrega()
    {
        vemoud_destruye_unidades(&unidades);
        voudcuso_destruye(&udc);
    }
    // Makes a callback, stores it and returns the address of the stored pointer, which is the form
    // in which the exports take a callback over. The export can set that pointer to null, and the
    // test still finds it in callbacks afterwards. Several e.cb() in one argument list may be
    // evaluated in any order; it makes no difference, since each has its own element.
    Callback **cb()
    {
        callbacks.push_back(callback_nousar_crea(cuenta, vemospy_parametro(1, 8, 0)));
        return &callbacks.back();
    }
    // The image is given by its plain pointer, so the export has no way to set the caller's copy
    // to null. Whether it was taken over shows in the number of live images, compared after each
    // call.
    struct Imagen_t *imagen() { return pntabla_icono_boton_listado(); }
    // A new panel for each use, with no pointer kept here. Once it has been passed on, the test
    // could not destroy it, so a panel that an export dropped would stay behind in the count of
    // live components.
    struct Panel_t *panel() { return panel_crea("del_host"); }
    // Gives the component of a new panel. The pointer to the panel itself is not kept, so whoever
    // receives the component has to dispose of the whole.
    struct Componente_t *comp() { return panel_getComp(panel_crea("del_host")); }
    // A new selection box for each use, given away in the same manner: neither this object nor the
    // test keeps a pointer with which to destroy it later.
    struct CajaSel_t *caja() { return cajasel_crea("caja"); }
    // Returned without its type, as the entry that uses it gives the type back through
    // destruye_dato. The object must come from new, because that function ends it with delete. A
    // single entry asks for one, which fixes the number of destructions expected at the end.
    void *dato() { return new Dato{1}; }
};

// One call to try. The arguments are made inside the function, from the Entrega it is given, and
// not when the array is initialised. Otherwise the callbacks, images and panels of the whole table
// would already be alive when the test takes its first counts, and the comparison after each call
// would say nothing about that call.
struct Llamada {
    // Shown in the trace when a check fails. Nothing ties this text to the call beside it, so when
    // an entry is copied to make another, both have to be changed or a failure will point to the
    // wrong export.
    const char *nombre;
    // The entries capture nothing and take what they need from the parameter. Those that call a
    // getter check its answer themselves, since this signature returns nothing and the loop that
    // runs them does not know what each export should answer.
    std::function<void(Entrega &)> llama;
};

// The null table comes first in each call, and the other arguments are mostly 1 and short texts.
// The test demands exactly one report per entry, so an entry must not give an export something
// else to report. An export added to the library needs an entry here and a change to the number
// checked after the loop. The parameter is marked maybe_unused because many entries take nothing
// from it.
const Llamada llamadas[] = {
    {"pntabla_set_atributo_con_cabecera",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_con_cabecera(nullptr, 1); }},
    {"pntabla_set_atributo_con_cabeceras_en_negrita",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_con_cabeceras_en_negrita(nullptr, 1); }},
    {"pntabla_set_atributo_con_columna_posicion",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_con_columna_posicion(nullptr, 1); }},
    {"pntabla_set_atributo_crear_tabla_cuando_se_muestre_la_primera_vez",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_crear_tabla_cuando_se_muestre_la_primera_vez(nullptr); }},
    {"pntabla_set_atributo_edicion_en_dcapa",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_edicion_en_dcapa(nullptr, 1); }},
    {"pntabla_set_atributo_editar_al_pulsar_sobre_un_campo_etiqueta",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_editar_al_pulsar_sobre_un_campo_etiqueta(nullptr); }},
    {"pntabla_set_atributo_mostrar_por_paginas",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_mostrar_por_paginas(nullptr, 1); }},
    {"pntabla_set_atributo_muestra_seleccion",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_muestra_seleccion(nullptr, 1); }},
    {"pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios(nullptr); }},
    {"pntabla_set_atributo_num_minimo_filas_tabla",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_num_minimo_filas_tabla(nullptr, 1, 1); }},
    {"pntabla_set_atributo_pegado",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_pegado(nullptr, 1); }},
    {"pntabla_set_atributo_permitir_usar_teclas_izquierda_derecha",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_permitir_usar_teclas_izquierda_derecha(nullptr); }},
    {"pntabla_set_atributo_redimensionable",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_redimensionable(nullptr, 1); }},
    {"pntabla_set_atributo_seleccion_multiple",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_seleccion_multiple(nullptr); }},
    {"pntabla_set_atributo_tipo_borde_tabla",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_tipo_borde_tabla(nullptr, 1); }},
    {"pntabla_set_atributo_tipo_expansion",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_tipo_expansion(nullptr, 1); }},
    {"pntabla_set_atributo_tipo_lineas_tabla",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_tipo_lineas_tabla(nullptr, 1, 1); }},
    {"pntabla_set_atributo_tipo_scroll",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_tipo_scroll(nullptr, 1); }},
    {"pntabla_set_atributo_titulo_tabla_u",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_titulo_tabla_u(nullptr, u"x", 1); }},
    {"pntabla_set_atributo_titulo_tabla",
     []([[maybe_unused]] Entrega &e) { pntabla_set_atributo_titulo_tabla(nullptr, "x", 1); }},
    {"pntabla_append_cabecera_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_u(nullptr, u"x", u"x", u"x", 1, 1, 1,
         &e.ind_columna); }},
    {"pntabla_append_cabecera",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera(nullptr, "x", "x", "x", 1, 1, 1, &e.ind_columna); }},
    {"pntabla_append_cabecera_con_longitud_maxima_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_con_longitud_maxima_u(nullptr, u"x", u"x", u"x", 1, 1,
         1, 1, &e.ind_columna); }},
    {"pntabla_append_cabecera_con_longitud_maxima",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_con_longitud_maxima(nullptr, "x", "x", "x", 1, 1, 1, 1,
         &e.ind_columna); }},
    {"pntabla_append_cabecera_con_total_final_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_con_total_final_u(nullptr, u"x", u"x", 1, 1, 1,
         &e.ind_columna); }},
    {"pntabla_append_cabecera_con_total_final",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_con_total_final(nullptr, "x", "x", 1, 1, 1,
         &e.ind_columna); }},
    {"pntabla_append_cabecera_2tit_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_2tit_u(nullptr, u"x", u"x", 1, u"x", u"x", 1, 1, 1,
         &e.ind_columna); }},
    {"pntabla_append_cabecera_2tit",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_2tit(nullptr, "x", "x", 1, "x", "x", 1, 1, 1,
         &e.ind_columna); }},
    {"pntabla_append_cabecera_boton_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_boton_u(nullptr, u"x", u"x", &e.ind_columna); }},
    {"pntabla_append_cabecera_boton",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_boton(nullptr, "x", "x", &e.ind_columna); }},
    {"pntabla_append_cabecera_boton_borrar",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_boton_borrar(nullptr, &e.ind_columna); }},
    {"pntabla_append_cabecera_boton_copiar",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_boton_copiar(nullptr, &e.ind_columna); }},
    {"pntabla_append_cabecera_boton_editar",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_boton_editar(nullptr, &e.ind_columna); }},
    {"pntabla_append_cabecera_imagen_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_imagen_u(nullptr, u"x", &e.ind_columna); }},
    {"pntabla_append_cabecera_imagen",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_imagen(nullptr, "x", &e.ind_columna); }},
    {"pntabla_append_cabecera_panel_con_longitud_maxima_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_panel_con_longitud_maxima_u(nullptr, e.panel(), u"x",
         u"x", 1, 1, 1, 1, &e.ind_columna); }},
    {"pntabla_append_cabecera_referencia",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_referencia(nullptr, 1, &e.ind_columna); }},
    {"pntabla_append_cabecera_vacia",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_vacia(nullptr, 1, 1, &e.ind_columna); }},
    {"pntabla_append_cabecera_vacia_con_longitud_maxima",
     []([[maybe_unused]] Entrega &e) { pntabla_append_cabecera_vacia_con_longitud_maxima(nullptr, 1, 1, 1,
         &e.ind_columna); }},
    {"pntabla_append_linea_columna",
     []([[maybe_unused]] Entrega &e) { pntabla_append_linea_columna(nullptr, 1); }},
    {"pntabla_append_grupo_cabeceras_u_con_longitud_maxima",
     []([[maybe_unused]] Entrega &e) { pntabla_append_grupo_cabeceras_u_con_longitud_maxima(nullptr, u"x", u"x", 1, 1,
         1, 1, 1, 1); }},
    {"pntabla_append_grupo_cabeceras_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_grupo_cabeceras_u(nullptr, u"x", u"x", 1, 1, 1, 1); }},
    {"pntabla_append_grupo_cabeceras",
     []([[maybe_unused]] Entrega &e) { pntabla_append_grupo_cabeceras(nullptr, "x", "x", 1, 1, 1, 1); }},
    {"pntabla_append_boton_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_boton_u(nullptr, "x", u"x", u"x", u"x", e.imagen(), e.cb()); }},
    {"pntabla_append_boton",
     []([[maybe_unused]] Entrega &e) { pntabla_append_boton(nullptr, "x", "x", "x", "x", e.imagen(), e.cb()); }},
    {"pntabla_append_boton_a_derecha_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_boton_a_derecha_u(nullptr, "x", u"x", u"x", u"x", e.imagen(),
         e.cb()); }},
    {"pntabla_append_boton_a_derecha",
     []([[maybe_unused]] Entrega &e) { pntabla_append_boton_a_derecha(nullptr, "x", "x", "x", "x", e.imagen(),
         e.cb()); }},
    {"pntabla_append_boton_tregen_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_boton_tregen_u(nullptr, "x", u"x", u"x", u"x", e.imagen(),
         e.cb()); }},
    {"pntabla_append_boton_tregen",
     []([[maybe_unused]] Entrega &e) { pntabla_append_boton_tregen(nullptr, "x", "x", "x", "x", e.imagen(),
         e.cb()); }},
    {"pntabla_append_boton_nuevo",
     []([[maybe_unused]] Entrega &e) { pntabla_append_boton_nuevo(nullptr, e.cb()); }},
    {"pntabla_append_boton_nuevo_const_tregen",
     []([[maybe_unused]] Entrega &e) { pntabla_append_boton_nuevo_const_tregen(nullptr, e.prestado); }},
    {"pntabla_set_indice_asociado1_a_fila",
     []([[maybe_unused]] Entrega &e) { pntabla_set_indice_asociado1_a_fila(nullptr, 1, 1); }},
    {"pntabla_set_indice_asociado1_a_fila_ini_fin",
     []([[maybe_unused]] Entrega &e) { pntabla_set_indice_asociado1_a_fila_ini_fin(nullptr, 1, 1, 1); }},
    {"pntabla_set_indice_asociado2_a_fila",
     []([[maybe_unused]] Entrega &e) { pntabla_set_indice_asociado2_a_fila(nullptr, 1, 1); }},
    {"pntabla_set_indice_asociado2_a_fila_ini_fin",
     []([[maybe_unused]] Entrega &e) { pntabla_set_indice_asociado2_a_fila_ini_fin(nullptr, 1, 1, 1); }},
    {"pntabla_nousar_set_item_dato_fila",
     []([[maybe_unused]] Entrega &e) { pntabla_nousar_set_item_dato_fila(nullptr, 1, &e.entero, 1); }},
    {"pntabla_nousar_get_item_dato_fila_const",
     []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_nousar_get_item_dato_fila_const(nullptr, 1, 1), nullptr); }},
    {"pntabla_nousar_get_item_dato_fila_seleccionada_const",
     []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_nousar_get_item_dato_fila_seleccionada_const(nullptr, 1),
         nullptr); }},
    {"pntabla_nousar_append_dato_asociado_destruir",
     []([[maybe_unused]] Entrega &e) { pntabla_nousar_append_dato_asociado_destruir(nullptr, e.dato(),
         destruye_dato); }},
    {"pntabla_append_dato_vacio",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vacio(nullptr, 1, 1); }},
    {"pntabla_append_dato_vacio_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vacio_en_bloque(nullptr, 1, 1, 1, 1); }},
    {"pntabla_append_dato_vacio_con_color",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vacio_con_color(nullptr, 1, 1, 1); }},
    {"pntabla_append_dato_vacio_en_bloque_con_color",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vacio_en_bloque_con_color(nullptr, 1, 1, 1, 1, 1); }},
    {"pntabla_append_dato_vacio_texto",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vacio_texto(nullptr, 1, 1); }},
    {"pntabla_append_dato_vacio_texto_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vacio_texto_en_bloque(nullptr, 1, 1, 1, 1); }},
    {"pntabla_append_dato_imagen_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_imagen_u(nullptr, 1, 1, e.imagen(), u"x", 1); }},
    {"pntabla_append_dato_imagen_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_imagen_en_bloque_u(nullptr, 1, 1, 1, 1, e.imagen(), u"x",
         1); }},
    {"pntabla_append_dato_imagen_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_imagen_en_bloque(nullptr, 1, 1, 1, 1, e.imagen(), "x",
         1); }},
    {"pntabla_append_dato_callback_imagen_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_callback_imagen_en_bloque(nullptr, 1, 1, 1, 1, e.cb(),
         1); }},
    {"pntabla_append_dato_etiqueta_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_u(nullptr, 1, 1, u"x", u"x", 1, 1); }},
    {"pntabla_append_dato_etiqueta",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta(nullptr, 1, 1, "x", "x", 1, 1); }},
    {"pntabla_append_dato_etiqueta_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_en_bloque_u(nullptr, 1, 1, 1, 1, u"x", u"x", 1,
         1); }},
    {"pntabla_append_dato_etiqueta_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_en_bloque(nullptr, 1, 1, 1, 1, "x", "x", 1,
         1); }},
    {"pntabla_append_dato_etiqueta_con_icono_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_con_icono_en_bloque_u(nullptr, 1, 1, 1, 1, u"x",
         u"x", 1, 1, 1, e.imagen()); }},
    {"pntabla_append_dato_etiqueta_con_icono_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_con_icono_en_bloque(nullptr, 1, 1, 1, 1, "x", "x",
         1, 1, 1, e.imagen()); }},
    {"pntabla_append_dato_etiqueta_u_callback",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_u_callback(nullptr, 1, 1, e.cb(), 1, 1, 1); }},
    {"pntabla_append_dato_etiqueta_ulong",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_ulong(nullptr, 1, 1, 1, "x", 1, 1); }},
    {"pntabla_append_dato_etiqueta_ulong_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_ulong_en_bloque(nullptr, 1, 1, 1, 1, 1, "x", 1,
         1); }},
    {"pntabla_append_dato_etiqueta_ulong_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_ulong_en_bloque_u(nullptr, 1, 1, 1, 1, 1, u"x", 1,
         1); }},
    {"pntabla_append_dato_etiqueta_double_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_double_u(nullptr, 1, 1, 1, 1, 1, 1, 1, u"x", 1,
         1); }},
    {"pntabla_append_dato_etiqueta_double",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_double(nullptr, 1, 1, 1, 1, 1, 1, 1, "x", 1,
         1); }},
    {"pntabla_append_dato_etiqueta_double_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_double_en_bloque_u(nullptr, 1, 1, 1, 1, 1, 1, 1,
         1, 1, u"x", 1, 1); }},
    {"pntabla_append_dato_etiqueta_double_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_double_en_bloque(nullptr, 1, 1, 1, 1, 1, 1, 1, 1,
         1, "x", 1, 1); }},
    {"pntabla_append_dato_etiqueta_double_vemoud",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_double_vemoud(nullptr, 1, 1, 1, e.unidades, 1,
         "x", 1, 1); }},
    {"pntabla_append_dato_etiqueta_double_vemoud_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_double_vemoud_en_bloque(nullptr, 1, 1, 1, 1, 1,
         e.unidades, 1, "x", 1, 1); }},
    {"pntabla_append_dato_etiqueta_double_vemoud_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_double_vemoud_en_bloque_u(nullptr, 1, 1, 1, 1, 1,
         e.unidades, 1, u"x", 1, 1); }},
    {"pntabla_append_dato_etiqueta_double_udc_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_double_udc_u(nullptr, 1, 1, 1, e.udc, 1, 1, u"x",
         1, 1); }},
    {"pntabla_append_dato_etiqueta_double_udc_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_etiqueta_double_udc_en_bloque_u(nullptr, 1, 1, 1, 1, 1,
         e.udc, 1, 1, u"x", 1, 1); }},
    {"pntabla_append_dato_texto",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_texto(nullptr, 1, 1, &e.texto8, 1, 1); }},
    {"pntabla_append_dato_texto_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_texto_en_bloque(nullptr, 1, 1, 1, 1, &e.texto8, 1, 1); }},
    {"pntabla_append_dato_texto_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_texto_u(nullptr, 1, 1, &e.texto16, 1, 1); }},
    {"pntabla_append_dato_texto_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_texto_en_bloque_u(nullptr, 1, 1, 1, 1, &e.texto16, 1,
         1); }},
    {"pntabla_append_dato_texto_u_callback",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_texto_u_callback(nullptr, 1, 1, e.cb(), e.cb(), 1, 1, 1,
         1); }},
    {"pntabla_append_dato_texto_u_callback_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_texto_u_callback_en_bloque(nullptr, 1, 1, 1, 1, e.cb(),
         e.cb(), 1, 1, 1, 1); }},
    {"pntabla_append_dato_ulong",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_ulong(nullptr, 1, 1, &e.entero, 1, 1, 1, 1); }},
    {"pntabla_append_dato_ulong_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_ulong_en_bloque(nullptr, 1, 1, 1, 1, &e.entero, 1, 1, 1,
         1); }},
    {"pntabla_append_dato_double",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_double(nullptr, 1, 1, &e.real, 1, 1, 1, 1, 1, 1); }},
    {"pntabla_append_dato_double_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_double_en_bloque(nullptr, 1, 1, 1, 1, &e.real, 1, 1, 1, 1,
         1, 1); }},
    {"pntabla_append_dato_double_en_bloque_con_simbolo_valor_extremos_rango",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_double_en_bloque_con_simbolo_valor_extremos_rango(nullptr,
         1, 1, 1, 1, &e.real, 1, 1, 1, 1, 1, 1, u"x"); }},
    {"pntabla_append_dato_double_en_bloque_vemoud",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_double_en_bloque_vemoud(nullptr, 1, 1, 1, 1, &e.real,
         e.unidades, 1, 1); }},
    {"pntabla_append_dato_double_en_bloque_udc",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_double_en_bloque_udc(nullptr, 1, 1, 1, 1, &e.real, e.udc,
         1, 1); }},
    {"pntabla_append_dato_double_udc",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_double_udc(nullptr, 1, 1, &e.real, e.udc, 1); }},
    {"pntabla_append_dato_vobool_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vobool_u(nullptr, 1, 1, &e.marca, u"x", u"x", 1, 1); }},
    {"pntabla_append_dato_vobool",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vobool(nullptr, 1, 1, &e.marca, "x", "x", 1, 1); }},
    {"pntabla_append_dato_vobool_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vobool_en_bloque_u(nullptr, 1, 1, 1, 1, &e.marca, u"x",
         u"x", 1, 1); }},
    {"pntabla_append_dato_vobool_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vobool_en_bloque(nullptr, 1, 1, 1, 1, &e.marca, "x", "x",
         1, 1); }},
    {"pntabla_append_dato_vobool_con_accion_al_marcar",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_vobool_con_accion_al_marcar(nullptr, 1, 1, &e.marca,
         e.cb(), 1); }},
    {"pntabla_append_dato_callback_vobool",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_callback_vobool(nullptr, 1, 1, e.cb(), e.cb(), 1); }},
    {"pntabla_append_dato_cumple_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_cumple_u(nullptr, 1, 1, 1, u"x"); }},
    {"pntabla_append_dato_cumple_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_cumple_en_bloque_u(nullptr, 1, 1, 1, 1, 1, u"x"); }},
    {"pntabla_append_dato_callback_cumple",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_callback_cumple(nullptr, 1, 1, e.cb()); }},
    {"pntabla_append_dato_callback_cumple_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_callback_cumple_en_bloque(nullptr, 1, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_cajasel_ushort_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_cajasel_ushort_en_bloque(nullptr, 1, 1, 1, 1, &e.corto,
         e.caja(), 1); }},
    {"pntabla_append_dato_cajasel_ulong_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_cajasel_ulong_en_bloque(nullptr, 1, 1, 1, 1, &e.entero,
         e.caja(), 1); }},
    {"pntabla_append_dato_cajasel_cadena_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_cajasel_cadena_en_bloque(nullptr, 1, 1, 1, 1, &e.texto16,
         e.caja(), 1); }},
    {"pntabla_append_dato_cajasel_bool_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_cajasel_bool_en_bloque(nullptr, 1, 1, 1, 1, &e.marca,
         e.caja(), 1); }},
    {"pntabla_append_dato_cajasel_ushort_callback_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_cajasel_ushort_callback_en_bloque(nullptr, 1, 1, 1, 1,
         &e.corto, e.cb(), 1); }},
    {"pntabla_append_dato_cajasel_callback_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_cajasel_callback_en_bloque(nullptr, 1, 1, 1, 1, e.cb(),
         1); }},
    {"pntabla_append_dato_comp",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_comp(nullptr, 1, 1, e.comp(), 1); }},
    {"pntabla_append_dato_comp_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_comp_en_bloque(nullptr, 1, 1, 1, 1, e.comp(), 1); }},
    {"pntabla_append_dato_panel",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_panel(nullptr, 1, 1, e.panel(), 1); }},
    {"pntabla_append_dato_panel_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_panel_en_bloque(nullptr, 1, 1, 1, 1, e.panel(), 1); }},
    {"pntabla_append_dato_color_rgb",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_color_rgb(nullptr, 1, 1, 1); }},
    {"pntabla_append_dato_boton_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_u(nullptr, 1, 1, "x", u"x", e.imagen(), 1,
         e.cb()); }},
    {"pntabla_append_dato_boton",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton(nullptr, 1, 1, "x", "x", e.imagen(), 1, e.cb()); }},
    {"pntabla_append_dato_boton_tregen",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_tregen(nullptr, 1, 1, "x", "x", e.imagen(), 1,
         e.cb()); }},
    {"pntabla_append_dato_boton_tregen_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_tregen_en_bloque(nullptr, 1, 1, 1, 1, "x", "x",
         e.imagen(), 1, e.cb()); }},
    {"pntabla_append_dato_boton_tregen_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_tregen_en_bloque_u(nullptr, 1, 1, 1, 1, "x", u"x",
         e.imagen(), 1, e.cb()); }},
    {"pntabla_append_dato_boton_texto_tregen_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_texto_tregen_en_bloque_u(nullptr, 1, 1, 1, 1, "x",
         u"x", u"x", e.imagen(), 1, e.cb()); }},
    {"pntabla_append_dato_boton_edicion_multiple_tregen_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_edicion_multiple_tregen_en_bloque_u(nullptr, 1, 1, 1,
         1, "x", u"x", e.imagen(), e.cb(), 1, e.cb(), e.cb()); }},
    {"pntabla_append_dato_boton_texto_edicion_multiple_tregen_en_bloque_u",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_texto_edicion_multiple_tregen_en_bloque_u(nullptr, 1,
         1, 1, 1, "x", u"x", u"x", e.cb(), e.imagen(), e.cb(), e.cb()); }},
    {"pntabla_append_dato_boton_editar",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_editar(nullptr, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_boton_editar_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_editar_en_bloque(nullptr, 1, 1, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_boton_editar_tregen",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_editar_tregen(nullptr, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_boton_editar_tregen_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_editar_tregen_en_bloque(nullptr, 1, 1, 1, 1, 1,
         e.cb()); }},
    {"pntabla_append_dato_boton_borrar",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_borrar(nullptr, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_boton_borrar_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_borrar_en_bloque(nullptr, 1, 1, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_boton_borrar_tregen",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_borrar_tregen(nullptr, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_boton_copiar",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_copiar(nullptr, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_boton_copiar_en_bloque",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_copiar_en_bloque(nullptr, 1, 1, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_boton_copiar_tregen",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_copiar_tregen(nullptr, 1, 1, 1, e.cb()); }},
    {"pntabla_append_dato_boton_exportar",
     []([[maybe_unused]] Entrega &e) { pntabla_append_dato_boton_exportar(nullptr, 1, 1, 1, e.cb()); }},
    {"pntabla_modificador_asocia_visibilidad_dato_a_otro_ex",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(nullptr, 1, 1, 1); }},
    {"pntabla_modificador_asocia_visibilidad_dato_a_otro",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_asocia_visibilidad_dato_a_otro(nullptr, 1, 1); }},
    {"pntabla_modificador_set_alineacion_dato",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_alineacion_dato(nullptr, 1); }},
    {"pntabla_modificador_set_alineacion_dcapa",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_alineacion_dcapa(nullptr, 1); }},
    {"pntabla_modificador_set_callback_aceptado_dato",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_callback_aceptado_dato(nullptr, e.cb()); }},
    {"pntabla_modificador_set_callback_cambiado_dato",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_callback_cambiado_dato(nullptr, e.cb()); }},
    {"pntabla_modificador_set_callback_texto_dato_dcapa",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_callback_texto_dato_dcapa(nullptr, e.cb()); }},
    {"pntabla_modificador_set_callback_visibilidad_dato",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_callback_visibilidad_dato(nullptr, e.cb()); }},
    {"pntabla_modificador_set_color_celda",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_color_celda(nullptr, 1); }},
    {"pntabla_modificador_set_dato_ulong_debe_ser_multiplo_de",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_dato_ulong_debe_ser_multiplo_de(nullptr, 1); }},
    {"pntabla_modificador_set_sin_receptores_raton_pulsado_y_soltado",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_sin_receptores_raton_pulsado_y_soltado(nullptr); }},
    {"pntabla_modificador_set_tipo_letra_en_dcapa",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_tipo_letra_en_dcapa(nullptr, 1); }},
    {"pntabla_modificador_set_tooltip",
     []([[maybe_unused]] Entrega &e) { pntabla_modificador_set_tooltip(nullptr, vostring_crea(u"x")); }},
    {"pntabla_set_tipo_paleta_colores",
     []([[maybe_unused]] Entrega &e) { pntabla_set_tipo_paleta_colores(nullptr, 1); }},
    {"pntabla_set_con_colores_alternos_en_filas",
     []([[maybe_unused]] Entrega &e) { pntabla_set_con_colores_alternos_en_filas(nullptr); }},
    {"pntabla_set_color_fila",
     []([[maybe_unused]] Entrega &e) { pntabla_set_color_fila(nullptr, 1, 1); }},
    {"pntabla_cambia_color_ind_celda",
     []([[maybe_unused]] Entrega &e) { pntabla_cambia_color_ind_celda(nullptr, 1, 1, 1); }},
    {"pntabla_cambia_color_ind_celda_sin_mezcla",
     []([[maybe_unused]] Entrega &e) { pntabla_cambia_color_ind_celda_sin_mezcla(nullptr, 1, 1, 1); }},
    {"pntabla_cambia_color_grupo_celdas_desde_hasta",
     []([[maybe_unused]] Entrega &e) { pntabla_cambia_color_grupo_celdas_desde_hasta(nullptr, 1, 1, 1, 1, 1); }},
    {"pntabla_set_tipo_linea_inferior_fila",
     []([[maybe_unused]] Entrega &e) { pntabla_set_tipo_linea_inferior_fila(nullptr, 1, 1); }},
    {"pntabla_cambia_con_texto_dcapa_en_gris",
     []([[maybe_unused]] Entrega &e) { pntabla_cambia_con_texto_dcapa_en_gris(nullptr, 1, 1, 1); }},
    {"pntabla_cambia_tooltip",
     []([[maybe_unused]] Entrega &e) { pntabla_cambia_tooltip(nullptr, 1, 1, vostring_crea(u"x")); }},
    {"pntabla_set_callback_cambiado_datos_tabla",
     []([[maybe_unused]] Entrega &e) { pntabla_set_callback_cambiado_datos_tabla(nullptr, e.cb()); }},
    {"pntabla_set_callback_cambiado_datos_actualiza_fila",
     []([[maybe_unused]] Entrega &e) { pntabla_set_callback_cambiado_datos_actualiza_fila(nullptr); }},
    {"pntabla_set_callback_cambiado_datos_regenera_tabla",
     []([[maybe_unused]] Entrega &e) { pntabla_set_callback_cambiado_datos_regenera_tabla(nullptr); }},
    {"pntabla_set_callback_cambiado_datos_columna",
     []([[maybe_unused]] Entrega &e) { pntabla_set_callback_cambiado_datos_columna(nullptr, 1, e.cb()); }},
    {"pntabla_set_callback_seleccion_fila",
     []([[maybe_unused]] Entrega &e) { pntabla_set_callback_seleccion_fila(nullptr, e.cb(), e.cb(), 1); }},
    {"pntabla_set_con_edicion_habilitada",
     []([[maybe_unused]] Entrega &e) { pntabla_set_con_edicion_habilitada(nullptr, 0); }},
    {"pntabla_get_dato_vobool",
     []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_get_dato_vobool(nullptr, 1, 1), FALSO); }},
    {"pntabla_nousar_append_dato_boton_borrar_array",
     []([[maybe_unused]] Entrega &e) {
         // The last argument is a type, which a function could not take, so this is a macro; the
         // cast gives the null array the type the call expects. The array is null as well as the
         // table, yet a single report is expected, the one about the table. destruye_dato must not
         // run here, as there is no element: a run would raise datos_destruidos above the 1 that
         // the test allows.
         pntabla_append_dato_boton_borrar_array(nullptr, 1, 1, 1, 1, 0, static_cast<ArrPuntero *>(nullptr), 0,
                                                destruye_dato, Dato);
     }},
    {"pntabla_nousar_append_dato_boton_copiar_array",
     []([[maybe_unused]] Entrega &e) {
         // The counterpart with a copy function in place of a destroy function, again through a
         // macro that takes the type. copia_dato must not be reached: with no array there is no
         // element to hand it, and it needs a source that is not null.
         pntabla_append_dato_boton_copiar_array(nullptr, 1, 1, 1, 1, 0, static_cast<ArrPuntero *>(nullptr), 0,
                                                copia_dato, Dato);
     }},
    {"pntabla_set_celda_seleccionada", []([[maybe_unused]] Entrega &e) { pntabla_set_celda_seleccionada(nullptr, 1, 1); }},
    {"pntabla_set_fila_seleccionada", []([[maybe_unused]] Entrega &e) { pntabla_set_fila_seleccionada(nullptr, 1); }},
    {"pntabla_get_fila_seleccionada",
     []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_get_fila_seleccionada(nullptr), ORV2_INDICE_NINGUNO); }},
    {"pntabla_existe_fila_seleccionada",
     []([[maybe_unused]] Entrega &e) {
         // Starts at a valid-looking row, so that ORV2_INDICE_NINGUNO can only have been written
         // by the call. The query answers in two ways, by its result and through the address, and
         // both have to say that there is no row: a host that reads just the output must not go on
         // with an old value.
         ULONG fila = 5;
         EXPECT_EQ(pntabla_existe_fila_seleccionada(nullptr, &fila), FALSO);
         EXPECT_EQ(fila, ORV2_INDICE_NINGUNO);
     }},
    {"pntabla_existe_celda_seleccionada",
     []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_existe_celda_seleccionada(nullptr), FALSO); }},
    {"pntabla_get_posicion_celda_seleccionada",
     []([[maybe_unused]] Entrega &e) {
         // The outputs are two corners, each a row and a column. They start at 1, so an output the
         // call left alone would differ from ORV2_INDICE_NINGUNO. Gathering them in a vector lets
         // one comparison cover the four and print them together when it fails.
         ULONG p[4] = {1, 1, 1, 1};
         pntabla_get_posicion_celda_seleccionada(nullptr, &p[0], &p[1], &p[2], &p[3]);
         EXPECT_EQ(std::vector<ULONG>(p, p + 4), std::vector<ULONG>(4, ORV2_INDICE_NINGUNO));
     }},
    {"pntabla_es_celda_con_seleccion_multiple",
     []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(nullptr, 1, 1), FALSO); }},
    {"pntabla_marca_celda_con_seleccion_multiple",
     []([[maybe_unused]] Entrega &e) { pntabla_marca_celda_con_seleccion_multiple(nullptr, 1, 1); }},
    {"pntabla_get_posicion_seleccion_multiple",
     []([[maybe_unused]] Entrega &e) {
         // The box of the multiple selection gets the same answer as the position of the focus
         // cell. A table that exists but has multiple selection off also gives four times
         // ORV2_INDICE_NINGUNO, though with other reports, so the outputs alone do not tell the
         // two situations apart.
         ULONG p[4] = {1, 1, 1, 1};
         pntabla_get_posicion_seleccion_multiple(nullptr, &p[0], &p[1], &p[2], &p[3]);
         EXPECT_EQ(std::vector<ULONG>(p, p + 4), std::vector<ULONG>(4, ORV2_INDICE_NINGUNO));
     }},
    {"pntabla_quita_foco", []([[maybe_unused]] Entrega &e) { pntabla_quita_foco(nullptr); }},
    {"pntabla_set_foco", []([[maybe_unused]] Entrega &e) { pntabla_set_foco(nullptr); }},
    {"pntabla_get_posicion_scroll",
     []([[maybe_unused]] Entrega &e) {
         // The null answer of the scroll is 0, 0 and not ORV2_INDICE_NINGUNO, so from the numbers
         // alone a missing table looks like one that has not been scrolled. Starting both at 5
         // shows that they were written.
         ULONG x = 5, y = 5;
         pntabla_get_posicion_scroll(nullptr, &x, &y);
         EXPECT_EQ(std::make_pair(x, y), std::make_pair(ULONG{0}, ULONG{0}));
     }},
    {"pntabla_set_posicion_scroll", []([[maybe_unused]] Entrega &e) { pntabla_set_posicion_scroll(nullptr, 1, 1); }},
    {"pntabla_get_dlg_padre", []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_get_dlg_padre(nullptr), nullptr); }},
    {"pntabla_get_num_filas", []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_get_num_filas(nullptr), 0u); }},
    {"pntabla_get_indice_asociado1_de_fila",
     []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_get_indice_asociado1_de_fila(nullptr, 1), ORV2_INDICE_NINGUNO); }},
    {"pntabla_get_indice_asociado2_de_fila",
     []([[maybe_unused]] Entrega &e) { EXPECT_EQ(pntabla_get_indice_asociado2_de_fila(nullptr, 1), ORV2_INDICE_NINGUNO); }},
    {"pntabla_get_ind_fila_con_indice_asociado1",
     []([[maybe_unused]] Entrega &e) {
         // The answer is a row index, so not found is ORV2_INDICE_NINGUNO; 0 would name the first
         // row. The number of rows, being a count, answers 0 instead.
         EXPECT_EQ(pntabla_get_ind_fila_con_indice_asociado1(nullptr, 1), ORV2_INDICE_NINGUNO);
     }},
    {"pntabla_actualiza_celda", []([[maybe_unused]] Entrega &e) { pntabla_actualiza_celda(nullptr, 1, 1); }},
    {"pntabla_actualiza_fila", []([[maybe_unused]] Entrega &e) { pntabla_actualiza_fila(nullptr, 1); }},
    {"pntabla_actualiza_columna", []([[maybe_unused]] Entrega &e) { pntabla_actualiza_columna(nullptr, 1); }},
    {"pntabla_regenera_panel", []([[maybe_unused]] Entrega &e) { pntabla_regenera_panel(nullptr, 5); }},
    {"pntabla_nousar_set_atributo_con_regeneracion_panel",
     []([[maybe_unused]] Entrega &e) {
         // This form takes no type argument, so the procedure is wrapped with VO_PROCEDIMIENTO in
         // the entry itself. The data of the host, the third argument, is null too, and still the
         // table is the one thing that may be reported.
         pntabla_nousar_set_atributo_con_regeneracion_panel(nullptr, VO_PROCEDIMIENTO(destruye_con_tabla), nullptr,
                                                            FALSO);
     }},
};

// Runs the entries one after another against a single Entrega. Ownership is checked both ways
// after each call: what was handed over has to be gone, and what was lent has to be there still.
// Checking inside the loop, under a trace with the name, ties a failure to the export that caused
// it.
TEST_F(TablaNula, EveryExportReportsItAndTakesOverWhatItWasGiven)
{
    // The totals are read before the test makes any callback of its own. Later checks compare
    // against them and not against zero, so objects that were already alive at this point do not
    // matter.
    const size_t callbacks_antes = callback_num_vivos();
    const size_t imagenes_antes = imagen_num_vivas();
    const ULONG componentes_antes = toolkit_num_componentes_vivos();
    // The counter keeps its value for as long as the process lives, so without this a second run
    // of the test in the same process would start from the count of the first.
    datos_destruidos = 0;
    Entrega e;
    // Made after callbacks_antes was read, so it accounts for the + 1 in the check of live
    // callbacks. The one entry that uses it passes the plain pointer and not its address: the
    // export may use the callback during the call but has to leave it alive.
    e.prestado = callback_nousar_crea(cuenta, vemospy_parametro(1, 8, 0));
    for (const Llamada &l : llamadas) {
        SCOPED_TRACE(l.nombre);
        // Empties the list but keeps its capacity, so the room reserved in the constructor is
        // still there for the next entry. The elements are plain pointers, and dropping them
        // destroys nothing; by now they should be null. Without this line the vector would pass
        // eight elements after a number of entries and could move them in the middle of an
        // argument list.
        e.callbacks.clear();
        l.llama(e);
        // One report and no more: a second would mean that the export went on after finding the
        // table null. Since the reports are taken away here, the next entry starts with an empty
        // list and is judged by its own.
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"(pntabla) != NULL"});
        // A callback given by address has to come back as null. For an entry that asked for none
        // the list is empty and nothing is checked here, which leaves the totals below to judge
        // it.
        for (Callback *cb : e.callbacks)
            EXPECT_EQ(cb, nullptr);
        // Completes the check of the pointers: null shows that the export took the callback, this
        // total that it also destroyed it. The total is not taken afresh for each entry, so one
        // callback left alive makes this fail for the entries that follow too. The first name in
        // the output is the one to look at.
        EXPECT_EQ(callback_num_vivos(), callbacks_antes + 1);
        EXPECT_EQ(imagen_num_vivas(), imagenes_antes);
        // Covers the panels and components handed over, and also shows that an export has not left
        // behind a component of its own, such as a button, that it made before looking at the
        // table.
        EXPECT_EQ(toolkit_num_componentes_vivos(), componentes_antes);
        // Checked after each call, including those that do not use these variables. The Entrega is
        // not rebuilt between entries, so a value changed by one would be seen by those after it.
        EXPECT_EQ(e.ind_columna, 77u);
        EXPECT_EQ(e.entero, 1u);
    }
    // The number is kept by hand and has to change with the table, so an entry lost or added by
    // accident shows up here. It comes after the loop, so a wrong number does not keep the entries
    // from being tried.
    EXPECT_EQ(std::size(llamadas), 196u);
    // The one object comes from the entry for associated data. 0 would mean that the export took
    // the object without destroying it, and more than 1 that a destroy function ran where there
    // was nothing to destroy.
    EXPECT_EQ(datos_destruidos, 1);
    // Left until the loop has ended because the loop counts on it being alive after each call. It
    // was lent and not given, so destroying it falls to the test.
    callback_nousar_destruye(&e.prestado);
}

// The panel builder: a null address or table gives an empty panel.
TEST_F(TablaNula, ThePanelOfNoTableIsAnEmptyPanel)
{
    struct pntabla_t *nula = nullptr;
    // The two ways of having no table: no address at all, and a valid address that holds null. The
    // cast is needed because the elements of a braced list must share one type, and a bare nullptr
    // has a type of its own, different from that of &nula.
    for (struct pntabla_t **direccion : {static_cast<struct pntabla_t **>(nullptr), &nula}) {
        struct Panel_t *panel = pntabla_panel(direccion);
        // Stops the test instead of just noting the failure, because the rest of the pass works
        // with the panel and there would be none to destroy.
        ASSERT_NE(panel, nullptr);
        // The text is the same for both passes, so the report does not tell whether the address or
        // the table behind it was null.
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"(pntabla) != NULL"});
        // With no table the panel still belongs to the caller. The builder is called again in the
        // next pass, so the panel has to be destroyed within this one, before its pointer goes out
        // of scope.
        panel_destruye(&panel);
    }
}

}  // namespace
