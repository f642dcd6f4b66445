// The list's model: each cell kind as it is drawn, what a slot, a row and the list own, the
// path tree, items, colour kinds and check icons.
#include "pnlista_prueba.h"

#include <plataforma/memoria.h>
#include <plataforma/toolkit/rbncelda.h>

#include <functional>

namespace pruebas_pnlista {
namespace {

using Modelo = PnlistaPrueba;
using orv2_testing::CeldaLista;

// Callers hand the image straight to a cell and don't free it; the live image counts in later
// tests return to their start only if the cells do.
Imagen_t *check(VOBOOL marcado)
{
    return pnlista_icono_check(marcado);
}

// Stands in as a getter that reads CIERTO whatever its block holds. Where a test needs just a live
// callback to count, this one serves too.
VOBOOL valor_cierto(const vemospy_bloque_t *)
{
    return CIERTO;
}

// The cell to fill comes as pointer 0 of the block. The text written here is what the "boton que
// rellena" case must find drawn.
void rellena_a_mano(const vemospy_bloque_t *bloque)
{
    rbncelda_set_celda_tipo_TEXTO(static_cast<RbnCelda_t *>(vemospy_lee_puntero(bloque, 0)), u"propia", 0, 0, 0);
}

// The enum case passes this variable's address, and the cell is drawn after the appending lambda
// has returned, so it must outlive that lambda.
ULONG g_valor_enum = 3;
// An empty array is enough here: the test draws the cell without changing its value, and the image
// comes from icono_enum.
ArrULong *valores_enum()
{
    return arr_CreaULong(0);
}
// With g_valor_enum at 3 the condition gives CIERTO, and the case expects "candad1".
Imagen_t *icono_enum(ULONG valor)
{
    return pnlista_icono_candado(valor == 3 ? CIERTO : FALSO);
}

// Each case appends one cell to a row of its own, and the drawn cell is then compared with the
// case's fields. A new appender needs one more entry in the table and no other change.
TEST_F(Modelo, EveryAppenderGivesItsKindAndFields)
{
    // Static storage lets the captureless lambdas below take its address.
    static VOBOOL marcado = CIERTO;
    // A null texto means the cell must have no text at all, which differs from an empty one.
    // Images are compared as one string, names joined by commas in drawing order.
    struct Caso {
        const char *nombre;
        std::function<void(pnlista_fila_t *)> anade;
        const char *tipo;
        const char *texto;
        const char *imagenes;
        // The code as drawn, which isn't always the number passed: the text cell turns 3 into 4,
        // the ulong cell 5 into 9 and the multicono with text 4 into 6, while the icon with text
        // leaves 1 as it is.
        ULONG codigo = 0;
        ULONG atributo = 0;
    };
    const Caso casos[] = {
        {"icono", [](pnlista_fila_t *f) { pnlista_append_celda_icono(f, 0, check(CIERTO)); }, "ICONO", nullptr, "checkon"},
        {"multicono", [](pnlista_fila_t *f) { pnlista_append_celda_multicono(f, 0, rbncelda_crea_multicono_2(check(CIERTO), check(FALSO))); },
         "MULTICONO", nullptr, "checkon,checkoff"},
        {"texto", [](pnlista_fila_t *f) { pnlista_append_celda_texto(f, 0, u"a", 3, 1); }, "TEXTO", "a", "", 4, 1},
        {"ulong maximo", [](pnlista_fila_t *f) { pnlista_append_celda_ulong(f, 0, 0xFFFFFFFFu, 5, 2); }, "TEXTO", "4294967295", "", 9, 2},
        {"ulong cero", [](pnlista_fila_t *f) { pnlista_append_celda_ulong(f, 0, 0, 0, 0); }, "TEXTO", "0", ""},
        {"icono y texto", [](pnlista_fila_t *f) { pnlista_append_celda_icono_texto(f, 0, check(CIERTO), u"a", 1); }, "ICONO_TEXTO", "a", "checkon", 1},
        {"multicono y texto", [](pnlista_fila_t *f) { pnlista_append_celda_multicono_texto(f, 0, rbncelda_crea_multicono_2(check(FALSO), nullptr), u"m", 4); },
         "MULTICONO_TEXTO", "m", "checkoff", 6},
        {"boton", [](pnlista_fila_t *f) { pnlista_append_celda_boton(f, 0, check(CIERTO), nullptr, nullptr, CIERTO, CIERTO); }, "ICONO", nullptr, "checkon"},
        {"boton con texto", [](pnlista_fila_t *f) { pnlista_append_celda_boton_con_texto(f, 0, nullptr, u"b", 2, nullptr, nullptr, CIERTO, CIERTO); },
         "ICONO_TEXTO", "b", "", 2},
        {"boton que rellena", [](pnlista_fila_t *f) { pnlista_append_celda_boton_rbncelda(f, 0, callback_nousar_crea(rellena_a_mano, vemospy_parametro(1, 8, 0)), CIERTO, nullptr, nullptr, CIERTO, CIERTO); },
         "TEXTO", "propia", ""},
        {"check", [](pnlista_fila_t *f) { pnlista_append_celda_check(f, 0, &marcado, 2); }, "ICONO", nullptr, "candca0"},
        {"check por callbacks", [](pnlista_fila_t *f) {
             // The appender takes the getter over and nulls the caller's pointer, which the EXPECT
             // below checks. The null setter shows that a check can be made without one.
             Callback *get = callback_nousar_crea(valor_cierto, nullptr);
             Callback *set = nullptr;
             pnlista_append_dato_callback_check(f, 0, &get, &set, 9);
             EXPECT_EQ(get, nullptr);
         }, "ICONO", nullptr, "inton"},
        {"check con icono y texto", [](pnlista_fila_t *f) { pnlista_append_celda_check_icono_y_texto(f, 0, &marcado, 7, check(FALSO), u"c", 0); },
         "MULTICONO_TEXTO", "c", "cancel,checkoff"},
        {"enumerado", [](pnlista_fila_t *f) { pnlista_append_celda_enum_icono(f, 0, &g_valor_enum, valores_enum, icono_enum, 77); }, "ICONO", nullptr, "candad1"},
    };
    crea({u"C"});
    // All rows go in before the first is read, so row i belongs to casos[i]. Skipping or adding a
    // row here would shift every later comparison.
    for (const Caso &caso : casos)
        caso.anade(fila());
    for (ULONG i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nombre);
        CeldaLista c = celda(i, 0);
        EXPECT_EQ(c.tipo, casos[i].tipo);
        EXPECT_EQ(c.con_texto, casos[i].texto != nullptr);
        // Comparing a std::string with a null pointer is undefined, so cases without text stop at
        // the con_texto check.
        if (casos[i].texto != nullptr) {
            EXPECT_EQ(c.texto, casos[i].texto);
        }
        EXPECT_EQ(c.imagenes, casos[i].imagenes);
        EXPECT_EQ(c.codigo_texto, casos[i].codigo);
        EXPECT_EQ(c.atributo, casos[i].atributo);
        EXPECT_EQ(c.ancho_minimo, 100u);
    }
}

// One slot is filled four times: check with icon and text, button, text, and a text taken over
// from the caller. Live counts tell whether each replacement released what the slot owned and left
// alone what it had merely borrowed.
TEST_F(Modelo, ASecondCellInASlotReplacesTheFirstAndFreesWhatItOwned)
{
    // Counts are compared with these starting values and not with zero, since objects made
    // elsewhere may already be alive.
    size_t imagenes = imagen_num_vivas();
    size_t callbacks = callback_num_vivos();
    VOBOOL host = CIERTO;
    crea({u"C"});
    pnlista_fila_t *f = fila();
    pnlista_append_celda_check_icono_y_texto(f, 0, &host, 0, check(CIERTO), u"uno", 0);
    pnlista_set_tooltip_celda(f, 0, u"consejo");
    pnlista_set_texto_derecha_celda(f, 0, u"derecha", 2);
    Callback *al_pulsar = callback_nousar_crea(valor_cierto, nullptr);
    // Passing the address gives the callback to the slot, hence the null checked next. It must
    // then go when the slot's cell is replaced.
    pnlista_set_callback_pulsado_celda(f, 0, &al_pulsar);
    EXPECT_EQ(al_pulsar, nullptr);
    // A button's callbacks stay the host's when they are not its own.
    Callback *host_cb = callback_nousar_crea(valor_cierto, nullptr);
    pnlista_append_celda_boton(f, 0, check(FALSO), host_cb, nullptr, FALSO, CIERTO);
    // The one extra callback is host_cb. al_pulsar went with the check cell, so a count of
    // callbacks + 2 would mean that the replacement leaked it.
    EXPECT_EQ(callback_num_vivos(), callbacks + 1);
    pnlista_append_celda_texto(f, 0, u"dos", 0, 0);
    // Three images have passed through the slot's cells by now, counting the check's own state
    // icon if one is kept, and none may remain. host_cb still counts as one because the button did
    // not own it.
    EXPECT_EQ(imagen_num_vivas(), imagenes);
    EXPECT_EQ(callback_num_vivos(), callbacks + 1);
    EXPECT_EQ(host, CIERTO);
    EXPECT_EQ(celda(0, 0).texto, "dos");
    // The tooltip set on the first cell must not show up on a later one in the same slot.
    EXPECT_FALSE(celda(0, 0).con_tooltip);
    // Safe order for the host: the button that pointed to this callback has already been replaced.
    callback_nousar_destruye(&host_cb);

    // The last appender takes the string itself and nulls the pointer, so the test has nothing to
    // free afterwards.
    WCHAR *propio = widestr_nousar_copia(u"tres", "prueba", __LINE__);
    pnlista_append_celda_texto_original(f, 0, &propio, 0, 0);
    EXPECT_EQ(propio, nullptr);
    EXPECT_EQ(celda(0, 0).texto, "tres");
}

TEST_F(Modelo, PathsShareTheirFirstRowsAndDifferInCase)
{
    crea({u"Ruta"});
    apunorde_t *arbus = pnlista_crea_arbus_vacio();
    auto camino = [&](std::initializer_list<const char16_t *> textos) {
        ArrCadenaU *ruta = arr_CreaCADENA_u(0);
        for (const char16_t *t : textos)
            arr_AppendCADENA_u(ruta, t);
        // A non-null junk value, so that the null expected for an empty path proves the call wrote
        // its result. It is not dereferenced.
        pnlista_fila_t *r = reinterpret_cast<pnlista_fila_t *>(1);
        pnlista_append_get_fila_vacia(pnlista_, arbus, ruta, 0, 0, 0, 4, nullptr, &r);
        arr_DestruyeCADENA_u(&ruta);
        return r;
    };
    pnlista_fila_t *ab = camino({u"a", u"b"});
    pnlista_fila_t *ac = camino({u"a", u"c"});
    pnlista_fila_t *mayuscula = camino({u"A"});
    EXPECT_EQ(camino({}), nullptr);  // the parent given
    // Asking again for a known path gives the same row back and adds none, which the final count
    // of 4 confirms.
    EXPECT_EQ(camino({u"a", u"b"}), ab);
    pnlista_fila_t *a = pnlista_get_pnfila_padre(ab);
    EXPECT_EQ(pnlista_get_pnfila_padre(ac), a);
    // Both paths start with "a", so b and c hang from one row. Had the second path made its own
    // "a", this would be 1.
    EXPECT_EQ(pnlista_num_filas_hijas(a), 2u);
    EXPECT_EQ(pnlista_get_pnfila_padre(mayuscula), nullptr);
    EXPECT_NE(mayuscula, a);
    EXPECT_EQ(lista().num_lineas(), 4u);  // a, b, c, A: the paths' rows only
    apunorde_destruye(&arbus);
}

TEST_F(Modelo, ItemsAreTypedAndAnOwnedOneDiesOnce)
{
    // Each item carries the address of the counter, because the destroy function captures nothing
    // and has no other way to reach it.
    struct Item {
        int *destruido;
    };
    static int destrucciones = 0;
    // A static keeps its value if the test is run again in the same process, so it is reset by
    // hand.
    destrucciones = 0;
    crea({u"C"});
    pnlista_fila_t *f = fila();
    // The unary plus turns the lambda into a plain function pointer. It receives the address of
    // the item pointer and nulls it after the delete.
    auto destruye = +[](Item **item) {
        ++*(*item)->destruido;
        delete *item;
        *item = nullptr;
    };
    Item *item = new Item{&destrucciones};
    pnlista_set_item_filaST(f, item, Item, destruye);
    EXPECT_EQ(pnlista_get_item_filaST(f, Item), item);
    // Items are fetched under a type name; a different name gives null instead of a pointer of the
    // wrong type.
    EXPECT_EQ(pnlista_nousar_get_item_fila(f, "struct Otro"), nullptr);
    EXPECT_EQ(pnlista_es_item_fila_del_tipo_dadoST(f, Item), CIERTO);
    // A second item is refused; one it was to own dies.
    pnlista_set_item_filaST(f, new Item{&destrucciones}, Item, destruye);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pnfila->item_fila == NULL"});
    // The one destroyed is the refused newcomer. The first item is still in the row, as the next
    // step shows by raising the count to 2.
    EXPECT_EQ(destrucciones, 1);
    // A number in its place: the owned item goes first.
    pnlista_set_item_fila_ulong(f, 42);
    EXPECT_EQ(destrucciones, 2);
    EXPECT_EQ(pnlista_get_item_fila_ulong(f), 42u);
    // A third item, in another row, is still owned when the list dies and brings the count to 3.
    // The number 42 in the first row must not reach the destroy function.
    pnlista_set_item_filaST(fila(), new Item{&destrucciones}, Item, destruye);
    pnlista_destruye(&pnlista_);
    EXPECT_EQ(destrucciones, 3);
}

TEST_F(Modelo, IndentationNeverLowersAndTooltipsFollowTheirRules)
{
    crea({u"Arbol", u"Otra"});
    pnlista_set_tooltip_cabecera(pnlista_, 1, u"de columna");
    pnlista_set_tooltip_cabecera(pnlista_, 1, nullptr);  // clears
    pnlista_set_tooltip_cabecera(pnlista_, 0, u"de la cabecera");
    pnlista_set_atributo_con_cabecera(pnlista_, FALSO);
    pnlista_fila_t *f = fila_texto(u"r");
    pnlista_set_mostrar_icono_expansion_fila(f, FALSO);
    pnlista_set_indentacion_minima_fila(f, 3);
    // Asking for 1 after 3 leaves 3, the indentation expected when the row is drawn below.
    pnlista_set_indentacion_minima_fila(f, 1);
    pnlista_append_celda_texto(f, 1, u"o", 0, 0);
    pnlista_set_tooltip_celda(f, 1, u"propio");
    pnlista_set_tooltip_celda(f, 1, nullptr);  // keeps
    pnlista_set_indentacion_celda(f, 1, 2);
    EXPECT_EQ(pnlista_get_indentacion_celda(f, 1), 2u);
    // fila() adds a second row here, after the first, so celda(0, ...) further down still reads
    // the row under test.
    EXPECT_EQ(pnlista_get_indentacion_celda(fila(), 1), 0u);  // an empty slot, no report
    CeldaLista arbol = celda(0, 0);
    EXPECT_EQ(arbol.indentacion, 3u);
    EXPECT_EQ(arbol.tooltip, "de la cabecera");  // the header is hidden
    CeldaLista otra = celda(0, 1);
    EXPECT_EQ(otra.indentacion, 2u);
    // Column 1 has no header tooltip left to fall back on, so if the null call had erased the
    // cell's own text, nothing would be drawn here.
    EXPECT_EQ(otra.tooltip, "propio");
}

TEST_F(Modelo, ColourKindsAreTheThemesColours)
{
    // The position is the kind. Kinds 0, 1, 2, 6, 7 and 8 are looked up in the theme at run time,
    // the other six are fixed values.
    const ULONG fondos[] = {pnpaleta_color_rgbe_tema_fondo(144), pnpaleta_color_rgbe_tema_fondo(61),
                            pnpaleta_color_rgbe_tema_fondo(145), 0xF6F6F6, 0xEEEEEE, 0xD8D8D8,
                            pnpaleta_color_rgbe_tema_fondo(58),  pnpaleta_color_rgbe_tema_fondo(57),
                            pnpaleta_color_rgbe_tema_fondo(152), 0xFAF1EA, 0xF5E6DA, 0xF4F4E8};
    for (ULONG tipo = 0; tipo < 12; ++tipo)
        EXPECT_EQ(pnlista_color_rgb_tipo_color_fondo(tipo), fondos[tipo]) << tipo;
    const ULONG textos[] = {pnpaleta_color_rgbe_tema_texto(13),  pnpaleta_color_rgbe_tema_texto(13), 0x707070,
                            pnpaleta_color_rgbe_tema_texto(140), pnpaleta_color_rgbe_tema_texto(141),
                            pnpaleta_color_rgbe_tema_texto(142), 0xFF121C, 0x007EA8};
    for (ULONG tipo = 0; tipo < 8; ++tipo)
        EXPECT_EQ(pnlista_color_rgb_tipo_color_texto(tipo, 0), textos[tipo]) << tipo;
    // Text kind 1 takes its own entry for colour kinds 0 and 1 only.
    EXPECT_EQ(pnlista_color_rgb_tipo_color_texto(0, 1), pnpaleta_color_rgbe_tema_texto(139));
    EXPECT_EQ(pnlista_color_rgb_tipo_color_texto(1, 1), pnpaleta_color_rgbe_tema_texto(139));
    EXPECT_EQ(pnlista_color_rgb_tipo_color_texto(2, 1), 0x707070u);
    // Outside the tables: the default-error report and kind 0's colour.
    EXPECT_EQ(pnlista_color_rgb_tipo_color_fondo(12), fondos[0]);
    EXPECT_EQ(pnlista_color_rgb_tipo_color_texto(8, 0), textos[0]);
    // 12 and 8 are the first kinds past the two tables. Two reports in all means that the calls
    // within range made none.
    EXPECT_EQ(toma_informes(), std::vector<std::string>(2, "default error: impossible value"));
}

TEST_F(Modelo, EachCheckIconKindShowsItsPairByValue)
{
    // Indexed by kind; the first name is for CIERTO, the second for other values. The digit in a
    // name is no guide: kind 2 shows "candca0" for CIERTO.
    const char *esperados[][2] = {{"checkon", "checkoff"}, {"candad1", "candad0"}, {"candca0", "candca1"},
                                  {"ojo1", "ojo0"},        {"2don", "2doff"},      {"3don", "3doff"},
                                  {"3dtrans", "3dsolid"},  {"cancel", "ok"},       {"ok", "cancel"},
                                  {"inton", "intoff"}};
    // The 2 is neither CIERTO nor FALSO and must draw the same image as FALSO.
    static VOBOOL valores[] = {CIERTO, FALSO, 2};
    crea({u"C"});
    // Rows come out as kind * 3 + value index: kind 7 with the value 2 is row 23 and shows "ok".
    // The loop takes v by reference so that each cell gets the address of an array entry, not of a
    // passing copy.
    for (ULONG tipo = 0; tipo < 11; ++tipo)
        for (VOBOOL &v : valores)
            pnlista_append_celda_check(fila(), 0, &v, tipo);
    for (ULONG tipo = 0; tipo < 10; ++tipo)
        for (ULONG v = 0; v < 3; ++v)
            EXPECT_EQ(celda(tipo * 3 + v, 0).imagenes, esperados[tipo][v == 0 ? 0 : 1]) << tipo << " " << v;
    // Kind 10 has no images: reported, an empty icon.
    EXPECT_EQ(celda(30, 0).imagenes, "");
    // Rows 30 to 32 are of kind 10 but just row 30 is drawn, so a single report means that
    // appending makes none.
    EXPECT_EQ(toma_informes().size(), 1u);
}

TEST_F(Modelo, DestroyingTheListGivesBackEverything)
{
    // Taken before the list exists, so its own allocations count as well as those of its cells.
    size_t imagenes = imagen_num_vivas();
    size_t callbacks = callback_num_vivos();
    size_t bloques = vemospy_num_bloques_vivos();
    crea({u"A", u"B"});
    pnlista_fila_t *padre = fila_texto(u"p");
    pnlista_fila_t *hija = fila(padre);
    pnlista_append_celda_icono_texto(hija, 1, check(CIERTO), u"h", 0);
    Callback *get = callback_nousar_crea(valor_cierto, nullptr);
    Callback *set = cuenta_con_dato(nullptr);
    pnlista_append_dato_callback_check(hija, 0, &get, &set, 0);
    Callback *seleccion = cuenta(nullptr);
    pnlista_set_callback_seleccion_fila(pnlista_, &seleccion);
    // These callbacks are created in the call itself and the test keeps no pointer to them, so the
    // list alone can free them.
    pnlista_btnlis_set_con_botonera_lista(pnlista_, cuenta_con_dato(nullptr), nullptr, nullptr, nullptr, CIERTO,
                                          cuenta_con_dato(nullptr), nullptr, cuenta(nullptr), 0, 0);
    pnlista_btnlis_append_boton_a_botonera(pnlista_, "b", u"B", nullptr, check(FALSO), cuenta_con_dato(nullptr));
    pnlista_btnlis_append_separador_a_botonera(pnlista_);
    // The string is a counted block and only this function releases it; if the list skipped the
    // call, the block count at the end would be one too high.
    pnlista_append_dato_asociado_destruirTD(pnlista_, widestr_nousar_copia(u"dato", "prueba", __LINE__), WCHAR,
                                            +[](WCHAR **t) { widestr_nousar_destruye(t, "prueba", __LINE__); });
    pnlista_destruye(&pnlista_);
    EXPECT_EQ(pnlista_, nullptr);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
    EXPECT_EQ(callback_num_vivos(), callbacks);
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques);
}

}  // namespace
}  // namespace pruebas_pnlista
