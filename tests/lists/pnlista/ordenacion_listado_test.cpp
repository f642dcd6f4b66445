// Sorting by a header click, and the list in a document: the table compared as the document's
// text form, and the plain text lines.
#include "pnlista_prueba.h"

#include <plataforma/arrext.h>
#include <plataforma/docuobj.h>
#include <plataforma/matematicas.h>

#include <cmath>
#include <limits>
#include <random>

namespace pruebas_pnlista {
namespace {

using Ordenacion = PnlistaPrueba;
using Listado = PnlistaPrueba;
using orv2_testing::toma;
using Lineas = std::vector<std::string>;

// Reads the lines on show from top to bottom, so children of a collapsed row don't appear in the
// result.
std::vector<std::string> columna(orv2_testing::Lista &l, ULONG c)
{
    std::vector<std::string> r;
    for (ULONG i = 0; i < l.num_lineas(); ++i)
        r.push_back(l.celda(i, c).texto);
    return r;
}

// The same three values are sorted as numbers and as texts, in both directions, to show that the
// key decides the order and not the text drawn.
TEST_F(Ordenacion, NumbersTextsAndKindsOrderAsTheirKeys)
{
    struct Caso {
        const char *nombre;
        bool como_texto;
        bool ascendente;
        Lineas orden;
    };
    // Texts compare unit by unit: "10" is a prefix of "100" and comes first, and "9" comes last
    // because '9' is above '1'.
    const Caso casos[] = {
        {"numbers", false, true, {"9", "10", "100"}},
        {"numbers descending", false, false, {"100", "10", "9"}},
        {"the same as texts", true, true, {"10", "100", "9"}},
        {"texts descending", true, false, {"9", "100", "10"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        crea({u"N"});
        pnlista_set_atributo_es_ordenable(pnlista_, CIERTO);
        // The starting order 10, 9, 100 is none of the four expected ones, so a click that sorted
        // nothing would fail in each case.
        for (ULONG v : {10u, 9u, 100u}) {
            // The digits are ASCII, so widening them one char at a time gives correct UTF-16.
            std::string t = std::to_string(v);
            if (c.como_texto)
                fila_texto(std::u16string(t.begin(), t.end()).c_str());
            else
                pnlista_append_celda_ulong(fila(), 0, v, 0, 0);
        }
        orv2_testing::Lista l = lista();
        l.muestra();
        l.pulsa_cabecera(0, c.ascendente);
        EXPECT_EQ(columna(l, 0), c.orden);
        // The list goes with its panel. Clearing pnlista_ keeps a dangling pointer from reaching
        // the next round, where crea builds a new list.
        panel_destruye(&panel_);
        pnlista_ = nullptr;
    }
}

TEST_F(Ordenacion, TextsBeforeNumbersBeforeIconsAndTolerantNumbers)
{
    crea({u"V", u"Nombre"});
    pnlista_set_atributo_es_ordenable(pnlista_, CIERTO);
    pnlista_fila_t *icono = fila();
    pnlista_append_celda_icono(icono, 0, pnlista_icono_check(CIERTO));
    pnlista_append_celda_texto(icono, 1, u"icono", 0, 0);
    pnlista_fila_t *numero = fila();
    pnlista_append_celda_texto(numero, 0, u"zzz", 0, 0);
    // The value replaces the text as the sort key. Without it "zzz" would be sorted as a text and
    // end up after "b".
    pnlista_set_valor_para_ordenacion(numero, 0, 1.0);
    pnlista_append_celda_texto(numero, 1, u"uno", 0, 0);
    pnlista_fila_t *casi = fila();
    pnlista_append_celda_texto(casi, 0, u"aaa", 0, 0);
    // The texts run against the insertion order on purpose for the check: "aaa" was added after
    // "zzz", so breaking the tie by text would put "casi uno" first.
    pnlista_set_valor_para_ordenacion(casi, 0, 1.0 + 1e-11);  // equal to 1.0
    pnlista_append_celda_texto(casi, 1, u"casi uno", 0, 0);
    pnlista_fila_t *texto = fila();
    pnlista_append_celda_texto(texto, 0, u"b", 0, 0);
    pnlista_append_celda_texto(texto, 1, u"texto", 0, 0);
    orv2_testing::Lista l = lista();
    l.muestra();
    l.pulsa_cabecera(0, true);
    EXPECT_EQ(columna(l, 1), (Lineas{"texto", "uno", "casi uno", "icono"}));  // equal keys keep their order
    l.pulsa_cabecera(0, false);
    // Descending reverses the kinds, yet "uno" stays ahead of "casi uno". Sorting upwards and then
    // reversing the lines would swap them.
    EXPECT_EQ(columna(l, 1), (Lineas{"icono", "uno", "casi uno", "texto"}));
}

TEST_F(Ordenacion, CollapsedChildrenAreSortedAndTheSelectionKeepsItsLine)
{
    crea({u"N"});
    pnlista_set_atributo_es_ordenable(pnlista_, CIERTO);
    pnlista_fila_t *b = fila_texto(u"b");
        fila_texto(u"b2", b);
        fila_texto(u"b1", b);
    fila_texto(u"c");
    fila_texto(u"a");
    // Collapsed before the click, so b1 and b2 are off screen while the sort runs and the lines
    // shown are b, c, a.
    pnlista_set_expandido_fila(pnlista_, b, FALSO);
    Contador selecciones;
    Callback *cb = cuenta(&selecciones);
    pnlista_set_callback_seleccion_fila(pnlista_, &cb);
    orv2_testing::Lista l = lista();
    l.muestra();
    l.selecciona(2);  // "a", the third line
    l.pulsa_cabecera(0, true);
    EXPECT_EQ(columna(l, 0), (Lineas{"a", "b", "c"}));
    EXPECT_EQ(l.seleccion(), 2u);  // now "c"
    EXPECT_EQ(l.registro().reemplazos, 1u);
    l.pulsa_expansion(1);
    EXPECT_EQ(columna(l, 0), (Lineas{"a", "b", "b1", "b2", "c"}));
}

// A row's key as the sort reads it, with the row's identifier and children, and the plain merge
// sort of such keys: the order a header click must give, ties and numbers within the tolerance
// included.
struct Modelo {
    int tipo = 0;  // 0 text, 1 number, 2 icon
    // Also the text drawn for a number row, where it plays no part in the comparison.
    std::u16string texto;
    double numero = 0;
    // Icons compare by address, so this must be the very image handed to the cell; the test stores
    // it while building the rows.
    const void *icono = nullptr;
    std::string id;
    bool expandida = true;
    std::vector<Modelo> hijas;
};

int compara_modelo(const Modelo &a, const Modelo &b)
{
    if (a.tipo != b.tipo)
        return a.tipo < b.tipo ? -1 : 1;
    if (a.tipo == 0)
        return a.texto.compare(b.texto) < 0 ? -1 : a.texto == b.texto ? 0 : 1;
    if (a.tipo == 1)
        return vemomath_compara_doubles(a.numero, b.numero, 1e-10);
    return a.icono < b.icono ? -1 : a.icono == b.icono ? 0 : 1;
}

// Sorts each level by itself and adds the identifiers of the lines on show to visibles, parent
// before children.
void ordena_modelo(std::vector<Modelo> &filas, bool ascendente, bool mostradas, Lineas &visibles)
{
    // Descending swaps the arguments instead of reversing the result, so ties keep their order
    // both ways. Equality within a tolerance isn't transitive (1, 1 + 6e-11 and 1 + 1.2e-10 match
    // as neighbours but not end to end), so another stable sort could give a different order here.
    ebaarray_ordena_estable(filas.data(), filas.size(), [ascendente](const Modelo &a, const Modelo &b) {
        return (ascendente ? compara_modelo(a, b) : compara_modelo(b, a)) < 0;
    });
    for (Modelo &f : filas) {
        if (mostradas)
            visibles.push_back(f.id);
        // Hidden children are sorted too, though not listed: mostradas stays false for all that
        // hangs below a collapsed row, even below its expanded descendants.
        ordena_modelo(f.hijas, ascendente, mostradas && f.expandida, visibles);
    }
}

// Each family of keys fills a list and a model with the same rows. Both are sorted in the two
// directions and the identifiers shown must match line by line.
TEST_F(Ordenacion, EveryArrayInTheOrderOfAPlainMergeSortOfTheKeys)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Nine entries, the 9 in the family that draws from them; change both together. 5e-324 is the
    // smallest double above zero.
    const double especiales[] = {-0.0, 0.0, inf, -inf, 1.0, -1.0, 5e-324, -5e-324, 1e308};
    // Thirteen entries, matching the % 13 below. Several begin with "abcd" and differ in a later
    // unit or just in length, so comparing the first four units alone would not settle their
    // order.
    const char16_t *textos[] = {u"", u"a", u"abc", u"abcd", u"abcde", u"abcdf", u"abce", u"Abcd",
                                u"abcd\u00e9", u"\uffff", u"abcdabcd", u"\u00e9a", u"abcd\uffff"};
    struct Familia {
        const char *nombre;
        // The key of the i-th row made.
        void (*clave)(Modelo &m, std::mt19937 &azar, const double *especiales, const char16_t *const *textos);
    };
    const Familia familias[] = {
        {"numbers with ties", [](Modelo &m, std::mt19937 &azar, const double *, const char16_t *const *) {
             m.tipo = 1;
             m.numero = azar() % 40;
         }},
        {"signed zeros, infinities and extremes", [](Modelo &m, std::mt19937 &azar, const double *e, const char16_t *const *) {
             m.tipo = 1;
             m.numero = e[azar() % 9];
         }},
        {"numbers within the tolerance", [](Modelo &m, std::mt19937 &azar, const double *, const char16_t *const *) {
             m.tipo = 1;
             // Rows with the same whole part differ by 0, 4e-11 or 8e-11, under the 1e-10 used by
             // compara_modelo, while different whole parts are about 1 apart.
             m.numero = static_cast<double>(azar() % 20) + static_cast<double>(azar() % 3) * 4e-11;
         }},
        {"numbers and NaN", [](Modelo &m, std::mt19937 &azar, const double *, const char16_t *const *) {
             m.tipo = 1;
             // About one key in 17 is NaN, which is not even equal to itself. The expected order
             // is the one the model's sort reaches with the same comparison.
             m.numero = azar() % 17 == 0 ? std::nan("") : static_cast<double>(azar() % 30);
         }},
        {"texts sharing their first units", [](Modelo &m, std::mt19937 &azar, const double *, const char16_t *const *t) {
             m.texto = t[azar() % 13];
         }},
        {"every kind", [](Modelo &m, std::mt19937 &azar, const double *, const char16_t *const *t) {
             // All the fields are filled whatever the kind; compara_modelo reads the one that tipo
             // selects.
             m.tipo = static_cast<int>(azar() % 3);
             m.texto = t[azar() % 13];
             m.numero = azar() % 10;
         }},
    };
    for (const Familia &f : familias) {
        SCOPED_TRACE(f.nombre);
        // The fixed seed, set anew for each family, gives the same keys on each run, so a failure
        // can be repeated.
        std::mt19937 azar(7);
        int siguiente = 0;
        auto nueva = [&]() {
            Modelo m;
            f.clave(m, azar, especiales, textos);
            // Identifiers are unique, which makes the order of rows with equal keys visible in
            // column 1.
            m.id = "r" + std::to_string(siguiente++);
            return m;
        };
        // Arrays large and small: 1000 top-level rows, three with 300 children (the second
        // collapsed), one of those with 5 of its own.
        std::vector<Modelo> raiz;
        for (int i = 0; i < 1000; ++i)
            raiz.push_back(nueva());
        for (int p = 0; p < 3; ++p)
            for (int i = 0; i < 300; ++i)
                raiz[static_cast<size_t>(p)].hijas.push_back(nueva());
        // Of 1905 rows, the 300 under this one stay hidden and 1605 lines are expected. It has to
        // be marked before the first sort, because ordena_modelo moves the elements and index 1
        // would then be another row.
        raiz[1].expandida = false;
        for (int i = 0; i < 5; ++i)
            raiz[2].hijas[0].hijas.push_back(nueva());

        crea({u"Clave", u"Id"});
        pnlista_set_atributo_es_ordenable(pnlista_, CIERTO);
        // A lambda can't name itself, so it is passed to itself as the first argument. The
        // explicit void is needed because the recursive call comes before a return type could be
        // deduced.
        auto anade = [&](auto &&anade, std::vector<Modelo> &filas, pnlista_fila_t *padre) -> void {
            for (Modelo &m : filas) {
                pnlista_fila_t *r = fila(padre);
                if (m.tipo == 2) {
                    Imagen_t *icono = pnlista_icono_check(CIERTO);
                    // Noted before the cell takes the image, so that the model compares the same
                    // address as the list.
                    m.icono = icono;
                    pnlista_append_celda_icono(r, 0, icono);
                } else {
                    pnlista_append_celda_texto(r, 0, m.texto.c_str(), 0, 0);
                    if (m.tipo == 1)
                        pnlista_set_valor_para_ordenacion(r, 0, m.numero);
                }
                std::u16string id(m.id.begin(), m.id.end());
                pnlista_append_celda_texto(r, 1, id.c_str(), 0, 0);
                anade(anade, m.hijas, r);
                if (!m.expandida)
                    pnlista_set_expandido_fila(pnlista_, r, FALSO);
            }
        };
        // The whole tree is added before the model is first sorted, so both sides start from the
        // same order. Ties depend on it.
        anade(anade, raiz, nullptr);
        orv2_testing::Lista l = lista();
        l.muestra();
        // Neither side is rebuilt between directions: the descending sort starts from what the
        // ascending one left, in the model as in the list, and ties come out in that order.
        for (bool ascendente : {true, false}) {
            SCOPED_TRACE(ascendente ? "ascending" : "descending");
            Lineas esperadas;
            ordena_modelo(raiz, ascendente, true, esperadas);
            l.pulsa_cabecera(0, ascendente);
            EXPECT_EQ(columna(l, 1), esperadas);
        }
        panel_destruye(&panel_);
        pnlista_ = nullptr;
    }
}

// The document stays with the caller, who still has to destroy it.
std::string describe(Documento_t *documento)
{
    return toma(docuobj_describe(documento));
}

// The table: a tree column (1) under a check column (0), a row of level 2, background kinds.
TEST_F(Listado, TheTableAsTheDocumentsTextForm)
{
    crea({u"Sel", u"Nombre"});
    // With column 1 as the tree column, the text there gets four spaces per level: none for
    // "Raíz", four for "Hija", eight for "Nieta".
    pnlista_set_atributo_ind_columna_indentacion(pnlista_, 1);
    VOBOOL marcado = CIERTO;
    pnlista_fila_t *raiz = fila();
    pnlista_append_celda_texto(raiz, 1, u"Raíz", 1, 2);
    pnlista_set_tipo_color_fondo_celda(raiz, 1, 9);
    pnlista_fila_t *hija = fila(raiz);
    pnlista_append_celda_check(hija, 0, &marcado, 0);
    pnlista_append_celda_texto(hija, 1, u"Hija", 5, 0);
    pnlista_set_tipo_color_fondo_celda(hija, 1, 3);  // not printed
    pnlista_fila_t *nieta = fila(hija);
    pnlista_set_tipo_color_fondo_fila(nieta, 7);
    pnlista_append_celda_texto(nieta, 1, u"Nieta", 4, 0);  // kind 0 under a row of 7
    pnlista_datos_aspecto_listado_t *aspecto = pnlista_crea_datos_aspecto_listado_por_defecto();
    Documento_t *d = docuobj_creaDocumento("d");
    pnlista_append_documento(pnlista_, aspecto, d);
    // The colours are asked for at run time because kind 7 comes from the theme. Sixteen chars
    // hold "0x", up to eight digits and the final null.
    char fondo9[16], fondo7[16];
    std::snprintf(fondo9, sizeof fondo9, "0x%06x", pnlista_color_rgb_tipo_color_fondo(9));
    std::snprintf(fondo7, sizeof fondo7, "0x%06x", pnlista_color_rgb_tipo_color_fondo(7));
    // Header cells carry zona 1 and the rows count from 0 again, which is why "celda 0,1" appears
    // twice. Empty slots such as 0,0 and 2,0 give no cell. The text codes passed as 1, 5 and 4 are
    // printed as 1, 1 and 2.
    EXPECT_EQ(describe(d), std::string("documento \"d\"\n"
                                       "  tabla cerrada margenes 10,10 estilo celda 1,1\n"
                                       "    celda 0,0 estilo 3 zona 1 margenes 10,15 fondo 0xf0f1f2\n"
                                       "      texto_listado \"Sel\" valores 2,0,0,0\n"
                                       "    celda 0,1 estilo 3 zona 1 margenes 10,15 fondo 0xf0f1f2\n"
                                       "      texto_listado \"Nombre\" valores 2,0,0,0\n"
                                       "    celda 0,1 estilo 3 fondo ") +
                               fondo9 +
                               "\n"
                               "      texto_listado \"Raíz\" valores 2,1,2,0\n"
                               "    celda 1,0 estilo 4\n"
                               "      imagen \"checkon\" valores 0,4,4\n"
                               "    celda 1,1 estilo 3\n"
                               "      texto_listado \"    Hija\" valores 2,1,0,0\n"
                               "    celda 2,1 estilo 3 fondo " +
                               fondo7 +
                               "\n"
                               "      texto_listado \"        Nieta\" valores 2,2,0,0\n");
    docuobj_destruye(&d);

    // Collapsed children left out, the header with lines, no full width.
    pnlista_set_expandido_fila(pnlista_, hija, FALSO);
    pnlista_set_atributo_aspecto_listado_cabecera_con_linea_horizontal_superior_inferior(aspecto);
    pnlista_set_atributo_aspecto_listado_con_tabla_100_por_100(aspecto, FALSO);
    pnlista_set_tipo_color_fondo_fila(raiz, 1);  // printed like a header
    d = docuobj_creaDocumento("d");
    pnlista_append_documento(pnlista_, aspecto, d);
    std::string texto = describe(d);
    // The line break right after the margins also checks that the earlier "estilo celda 1,1" is
    // gone. The second pair of lines, zona 7, surrounds row 0, the one given kind 1. On a failure
    // the full text is printed.
    EXPECT_NE(texto.find("tabla cerrada margenes 10,10\n"
                         "    linea_horizontal fila 0 zona 1\n"
                         "    linea_horizontal fila 1 zona 1\n"
                         "    linea_horizontal fila 0 zona 7\n"
                         "    linea_horizontal fila 1 zona 7\n"),
              std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("Nieta"), std::string::npos);
    docuobj_destruye(&d);
    // With them: printed all the same.
    pnlista_set_atributo_aspecto_listado_tener_en_cuenta_filas_expandidas(aspecto, FALSO);
    d = docuobj_creaDocumento("d");
    pnlista_append_documento(pnlista_, aspecto, d);
    // The row "Hija" is still collapsed; only the setting has changed, so "Nieta" comes back
    // because of it.
    EXPECT_NE(describe(d).find("Nieta"), std::string::npos);
    docuobj_destruye(&d);
    pnlista_destruye_datos_aspecto_listado(&aspecto);
    EXPECT_EQ(aspecto, nullptr);
}

// The first list has a column and no rows, the second a row and no columns. Both go to the same
// document, so its bare first line at the end shows that neither added anything.
TEST_F(Listado, WithoutRowsOrColumnsNothingIsAppended)
{
    pnlista_datos_aspecto_listado_t *aspecto = pnlista_crea_datos_aspecto_listado_por_defecto();
    Documento_t *d = docuobj_creaDocumento("d");
    crea({u"A"});
    pnlista_append_documento(pnlista_, aspecto, d);
    pnlista_destruye(&pnlista_);
    crea({});
    fila();
    pnlista_append_documento(pnlista_, aspecto, d);
    EXPECT_EQ(describe(d), "documento \"d\"\n");
    docuobj_destruye(&d);
    pnlista_destruye_datos_aspecto_listado(&aspecto);
}

// Each row becomes one paragraph with its sort keys joined by ", ", under a first one with the
// column titles. Children follow their parent with no indentation.
TEST_F(Listado, TheTextLinesJoinTheSortKeys)
{
    crea({u"N", u"V", u"W"});
    VOBOOL marcado = CIERTO;
    pnlista_fila_t *a = fila();
    pnlista_append_celda_texto(a, 0, u"a", 0, 0);
    pnlista_append_celda_texto(a, 2, u"b", 0, 0);  // an empty slot between
    pnlista_fila_t *x = fila(a);
    pnlista_append_celda_texto(x, 1, u"x", 0, 0);  // an empty first slot
    pnlista_fila_t *n = fila(a);
    pnlista_append_celda_check(n, 0, &marcado, 0);
    pnlista_append_celda_texto(n, 1, u"v", 0, 0);
    // The line shows 2.5 and not the "v" drawn in the cell, since a value set for sorting takes
    // the place of the text.
    pnlista_set_valor_para_ordenacion(n, 1, 2.5);
    pnlista_set_expandido_fila(pnlista_, a, FALSO);  // collapsed children are printed too
    Documento_t *d = docuobj_creaDocumento("d");
    pnlista_append_documento_para_test(pnlista_, d);
    // An empty slot keeps its separator once something has been written, as in "a, , b" and the
    // trailing ", " of the last two lines. An empty first slot leaves no trace, so the third line
    // starts at "x". The marked check gives "X".
    EXPECT_EQ(describe(d), "documento \"d\"\n"
                           "  parrafo \"N, V, W\" valores 2,0,0\n"
                           "  parrafo \"a, , b\" valores 2,0,0\n"
                           "  parrafo \"x, \" valores 2,0,0\n"
                           "  parrafo \"X, 2.5, \" valores 2,0,0\n");
    docuobj_destruye(&d);
}

}  // namespace
}  // namespace pruebas_pnlista
