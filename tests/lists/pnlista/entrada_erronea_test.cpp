// Bad input: a null list or row, a column past the last, an empty slot. Each is reported with
// its text, changes nothing, answers a neutral value and destroys what the call took over.
#include "pnlista_prueba.h"

#include <plataforma/memoria.h>

#include <functional>

namespace pruebas_pnlista {
namespace {

using EntradaErronea = PnlistaPrueba;

TEST_F(EntradaErronea, EveryGuardedExportReportsAndTakesItsNeutralExit)
{
    crea({u"C"});
    pnlista_fila_t *f = fila();  // one slot, empty
    pnlista_fila_t *nula = nullptr;
    pnlista_t *sin_lista = nullptr;
    struct Caso {
        const char *nombre;
        std::function<void()> llamada;
        const char *informe;
    };
    const Caso casos[] = {
        {"append_cabecera", [&] { pnlista_append_cabecera(sin_lista, u"t", 0, FALSO, 1, nullptr); }, "(pnlista) != NULL"},
        {"tooltip past the last column", [&] { pnlista_set_tooltip_cabecera(pnlista_, 1, u"t"); }, "(cabecera) != NULL"},
        {"visible past the last column", [&] { EXPECT_EQ(pnlista_get_visible_cabecera(pnlista_, 5), FALSO); }, "(cabecera) != NULL"},
        {"append_fila_vacia", [&] { pnlista_append_fila_vacia(pnlista_, nullptr, nullptr); }, "(pnfila_anadida) != NULL"},
        {"borra_fila_vacia", [&] { pnlista_borra_fila_vacia(pnlista_, nullptr, &nula); }, "(*pnfila_anadida) != NULL"},
        {"row setter", [&] { pnlista_set_tipo_color_fondo_fila(nullptr, 1); }, "(pnfila) != NULL"},
        {"icon into no row", [&] { pnlista_append_celda_icono(nullptr, 0, pnlista_icono_check(CIERTO)); }, "(pnfila) != NULL"},
        {"icon past the slots", [&] { pnlista_append_celda_icono(f, 1, pnlista_icono_check(CIERTO)); }, "columna < num_celdas"},
        {"original text past the slots", [&] {
             WCHAR *t = widestr_nousar_copia(u"t", "prueba", __LINE__);
             pnlista_append_celda_texto_original(f, 3, &t, 0, 0);
             EXPECT_EQ(t, nullptr);
         }, "columna < num_celdas"},
        {"callback check into no row", [&] {
             Callback *get = cuenta(nullptr);
             Callback *set = cuenta_con_dato(nullptr);
             pnlista_append_dato_callback_check(nullptr, 0, &get, &set, 0);
         }, "(pnfila) != NULL"},
        {"own button callbacks past the slots", [&] {
             pnlista_append_celda_boton(f, 2, nullptr, cuenta_con_dato(nullptr), cuenta(nullptr), CIERTO, CIERTO);
         }, "columna < num_celdas"},
        {"icon of an empty slot", [&] { pnlista_set_icono_celda(f, 0, pnlista_icono_check(FALSO)); }, "(celda) != NULL"},
        {"click callback of an empty slot", [&] {
             Callback *c = cuenta(nullptr);
             pnlista_set_callback_pulsado_celda(f, 0, &c);
             EXPECT_EQ(c, nullptr);
         }, "(celda) != NULL"},
        {"right text without text", [&] {
             pnlista_append_celda_texto(f, 0, u"x", 0, 0);
             pnlista_set_texto_derecha_celda(f, 0, nullptr, 0);
         }, "(texto) != NULL"},
        {"setters of an empty slot", [&] { pnlista_set_indentacion_celda(f, 5, 1); }, "(celda) != NULL"},
        {"indentation of no row", [&] { EXPECT_EQ(pnlista_get_indentacion_celda(nullptr, 0), 0u); }, "(pnfila) != NULL"},
        {"item of no row", [&] { EXPECT_EQ(pnlista_nousar_get_item_fila(nullptr, "x"), nullptr); }, "(pnfila) != NULL"},
        {"attribute", [&] { pnlista_set_atributo_es_ordenable(nullptr, CIERTO); }, "(pnlista) != NULL"},
        {"callback of no list", [&] {
             Callback *c = cuenta(nullptr);
             pnlista_set_callback_seleccion_fila(nullptr, &c);
         }, "(pnlista) != NULL"},
        {"bar button without id", [&] {
             pnlista_btnlis_append_boton_a_botonera(pnlista_, nullptr, u"t", nullptr, pnlista_icono_check(CIERTO),
                                                    cuenta_con_dato(nullptr));
         }, "(id) != NULL"},
        {"edit bar of no list", [&] {
             pnlista_btnlis_set_con_botonera_lista(nullptr, cuenta(nullptr), nullptr, nullptr, nullptr, CIERTO, nullptr,
                                                   nullptr, cuenta(nullptr), 0, 0);
         }, "(pnlista) != NULL"},
        {"visible rows of no list", [&] { EXPECT_EQ(pnlista_num_filas_visibles(nullptr), 0u); }, "(pnlista) != NULL"},
        {"selected index of no list", [&] { EXPECT_EQ(pnlista_get_ind_fila_seleccionada(nullptr), VO_ULONG_NINGUNO); },
         "(pnlista) != NULL"},
        {"children of no row", [&] { EXPECT_EQ(pnlista_num_filas_hijas(nullptr), 0u); }, "(pnfila) != NULL"},
        {"search in no list", [&] {
             EXPECT_EQ(pnlista_nousar_existe_fila_con_item_fila_dado(nullptr, nullptr, nullptr, nullptr, nullptr), FALSO);
         }, "(pnlista) != NULL"},
        {"panel of no list", [&] { EXPECT_EQ(pnlista_panel(nullptr), nullptr); }, "(pnlista) != NULL"},
        {"list of no list", [&] { EXPECT_EQ(pnlista_get_lista(nullptr), nullptr); }, "(pnlista) != NULL"},
        {"destroy of no address", [&] { pnlista_destruye(nullptr); }, "(pnlista) != NULL"},
        {"destroy of a null list", [&] { pnlista_destruye(&sin_lista); }, "(*pnlista) != NULL"},
        {"path without a path", [&] {
             pnlista_fila_t *r = f;
             pnlista_append_get_fila_vacia(pnlista_, nullptr, nullptr, 0, 0, 0, 0, nullptr, &r);
             EXPECT_EQ(r, nullptr);  // the parent given
         }, "(arbus) != NULL"},
    };
    size_t imagenes = imagen_num_vivas();
    size_t callbacks = callback_num_vivos();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.llamada();
        EXPECT_EQ(toma_informes(), std::vector<std::string>{caso.informe});
        EXPECT_EQ(imagen_num_vivas(), imagenes);
        EXPECT_EQ(callback_num_vivos(), callbacks);
    }
    EXPECT_EQ(pnlista_num_filas_hijas(f), 0u);
}

TEST_F(EntradaErronea, APathWithANullTextAppendsNothing)
{
    crea({u"C"});
    apunorde_t *arbus = pnlista_crea_arbus_vacio();
    ArrCadenaU *ruta = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(ruta, u"a");
    arr_AppendCADENA_u(ruta, nullptr);
    pnlista_fila_t *padre = fila();
    pnlista_fila_t *r = nullptr;
    pnlista_append_get_fila_vacia(pnlista_, arbus, ruta, 0, 0, 0, 0, padre, &r);
    EXPECT_EQ(r, padre);
    EXPECT_EQ(pnlista_num_filas_hijas(padre), 0u);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(texto) != NULL"});
    arr_DestruyeCADENA_u(&ruta);
    apunorde_destruye(&arbus);
}

}  // namespace
}  // namespace pruebas_pnlista
