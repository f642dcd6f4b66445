// The check lists: what each variant's closing check refuses, what acceptance writes, the
// read-only checks, the extra columns, and cancelling.
#include "pnselele_prueba.h"

#include <plataforma/cadenas.h>
#include <plataforma/pnpanel.h>

namespace pruebas_pnselele {
namespace {

using SeleleCheck = PnseleleTest;

using Constructor = std::function<Panel_t *(pnselele_t *, ArrULong *)>;

// This wrapper and the four after it give constructors with different parameter lists one common
// signature, so that the case table can hold them as Constructor values.
Panel_t *elementos(pnselele_t *p, ArrULong *ids)
{
    return pnselele_panel_seleccion_elementos(p, 0, 0, ids);
}
Panel_t *puede_vacio(pnselele_t *p, ArrULong *ids)
{
    return pnselele_panel_seleccion_elementos_puede_quedar_vacio(p, 0, 0, ids);
}
Panel_t *sin_repetidas(pnselele_t *p, ArrULong *ids)
{
    return pnselele_panel_seleccion_elementos_sin_referencias_repetidas(p, ids);
}
Panel_t *sin_repetidas_puede_vacio(pnselele_t *p, ArrULong *ids)
{
    return pnselele_panel_sin_referencias_repetidas_y_sin_necesidad_de_seleccionar_alguno(p, ids);
}
Panel_t *con_columnas(pnselele_t *p, ArrULong *ids)
{
    return pnselele_panel_seleccion_elementos_con_columnas(p, nullptr, nullptr, ids);
}

const char *const DEBE = "You must select an element";
const char *const REPETIDA_A = "Repeated references are not allowed. Check element \"A\".";

// Each case shows a new object in one variant's panel, presses the listed lines and then OK. The
// objects are made from texts alone, so an element's identifier equals its line number and the
// expected arrays can be read as lines.
TEST_F(SeleleCheck, EachVariantRefusesWhatItsRulesSayAndWritesTheCheckedIdsInOrder)
{
    struct Caso {
        const char *nombre;
        Constructor constructor;
        std::vector<const char16_t *> textos;
        std::vector<ULONG> iniciales;
        std::vector<ULONG> pulsar;
        const char *aviso;  // null: accepted
        std::vector<ULONG> escritos;
    };
    // The written order follows the lines and not the clicks: pressing {2, 0} gives {0, 2}.
    // Initial checks count like clicked ones, so {0, 1} on two equal texts is refused with no
    // click at all, and pressing 0 after starting from {2, 0} leaves {2}. Texts are compared with
    // case, so "a" and "A" may go together.
    const Caso casos[] = {
        {"nothing checked", elementos, {u"A", u"B"}, {}, {}, DEBE, {}},
        {"nothing checked, may stay empty", puede_vacio, {u"A", u"B"}, {}, {}, nullptr, {}},
        {"no element, may stay empty", puede_vacio, {}, {}, {}, nullptr, {}},
        {"no element", elementos, {}, {}, {}, DEBE, {}},
        {"with columns, nothing", con_columnas, {u"A"}, {}, {}, DEBE, {}},
        {"repeats refused", sin_repetidas, {u"A", u"B", u"A"}, {}, {0, 2}, REPETIDA_A, {}},
        {"repeats refused, may be empty", sin_repetidas_puede_vacio, {u"A", u"A"}, {0, 1}, {}, REPETIDA_A, {}},
        {"repeats allowed", elementos, {u"A", u"B", u"A"}, {}, {2, 0}, nullptr, {0, 2}},
        {"case differs", sin_repetidas, {u"a", u"A"}, {}, {0, 1}, nullptr, {0, 1}},
        {"one of two equal", sin_repetidas, {u"A", u"B", u"A"}, {}, {2}, nullptr, {2}},
        {"empty accepted", sin_repetidas_puede_vacio, {u"A", u"A"}, {}, {}, nullptr, {}},
        {"initial checks, one removed", elementos, {u"A", u"B", u"C"}, {2, 0}, {0}, nullptr, {2}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ArrULong *elegidos = ids(c.iniciales);
        // Copied before the dialog because elegidos is the very array the panel writes to. After a
        // refusal it must match this copy, for example still {0, 1} in the case that starts with
        // both lines checked.
        std::vector<ULONG> antes = valores(elegidos);
        std::vector<std::string> avisos;
        if (c.aviso != nullptr)
            avisos.push_back(c.aviso);
        bool aceptado = muestra(c.constructor(pnselele_crea_con_cadenas_u(nullptr, u"Name", textos(c.textos)), elegidos),
                                [&](Dialogo &d) {
                                    for (ULONG linea : c.pulsar)
                                        d.lista("sel_dat_fil").pulsa_celda(linea, 0);
                                    d.acepta();
                                    if (c.aviso != nullptr) {
                                        // The warning alone does not prove the refusal; the dialog
                                        // must also have stayed open, and it then has to be
                                        // cancelled for muestra to return.
                                        EXPECT_TRUE(d.abierto());
                                        d.cancela();
                                    }
                                },
                                avisos);
        EXPECT_EQ(aceptado, c.aviso == nullptr);
        EXPECT_EQ(valores(elegidos), c.aviso == nullptr ? c.escritos : antes);
    }
    sin_restos();
}

TEST_F(SeleleCheck, ReadOnlyChecksRefuseTheClick)
{
    ArrULong *elegidos = ids({1});
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_elementos_sin_permisos_edicion_y_puede_quedar_vacio(
                            objeto({u"A", u"B"}), 300, 100, elegidos),
                        [](Dialogo &d) {
                            orv2_testing::Lista l = d.lista("sel_dat_fil");
                            EXPECT_EQ(tkusuario_lista_pulsa_celda(l.componente(), 0, 0, TKUSUARIO_ZONA_ICONO_TEXTO),
                                      TKUSUARIO_SOLO_LECTURA);
                            EXPECT_EQ(checks(l), "-x");
                            EXPECT_EQ(l.info().ancho, 300u);
                            // Acceptance is still possible with read-only checks, and it leaves
                            // the array with the same {1} it started with.
                            d.acepta();
                        }));
    EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{1}));
}

// The host's definitions: each shows its part of the element's datum.
struct Material {
    const char16_t *codigo;
    const char16_t *densidad;
};

// Receives the pointer stored in datos for the element of that line. The cast is unchecked, so the
// array given to the panel together with this definition must hold Material pointers.
WCHAR *codigo(const void *dato)
{
    return widestr_nousar_copia(static_cast<const Material *>(dato)->codigo, "pruebas", __LINE__);
}

WCHAR *densidad(const void *dato)
{
    return widestr_nousar_copia(static_cast<const Material *>(dato)->densidad, "pruebas", __LINE__);
}

TEST_F(SeleleCheck, ExtraColumnsShowTheDatumAtTheElementsIndex)
{
    // Two data for three elements: the data are matched by element index, so Concrete and Brick
    // get theirs and Glass, at index 2, shows empty cells in both extra columns.
    Material materiales[] = {{u"H-25", u"2400"}, {u"L-1", u"1800"}};
    ArrPuntero *datos = arr_CreaPunteroST(0, Material);
    arr_AppendPunteroST(datos, &materiales[0], Material);
    arr_AppendPunteroST(datos, &materiales[1], Material);
    ArrPuntero *titulos = arr_CreaPunteroST(0, lscolgen_definicion_t);
    arr_AppendPunteroST(titulos, lscolgen_crea_definicion_u(u"Code", codigo), lscolgen_definicion_t);
    arr_AppendPunteroST(titulos, lscolgen_crea_definicion_u(u"Density", densidad), lscolgen_definicion_t);
    ArrULong *elegidos = ids({});
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_elementos_con_columnas(objeto({u"Concrete", u"Brick", u"Glass"}),
                                                                        datos, titulos, elegidos),
                        [](Dialogo &d) {
                            orv2_testing::Lista l = d.lista("sel_dat_fil");
                            // The check and name columns come first, so the two definitions land
                            // in columns 2 and 3.
                            ASSERT_EQ(l.info().num_columnas, 4u);
                            EXPECT_EQ(utf8(l.columna(2).titulo), "Code");
                            EXPECT_EQ(l.columna(3).desplazamiento, 38u);
                            EXPECT_EQ(textos_lista(l, 2), (std::vector<std::string>{"H-25", "L-1", ""}));
                            EXPECT_EQ(textos_lista(l, 3), (std::vector<std::string>{"2400", "1800", ""}));
                            EXPECT_EQ(l.columna(3).con_color_fondo, CIERTO);
                            // An element without a datum can still be chosen: checking Glass
                            // writes its identifier, 2.
                            l.pulsa_celda(2, 0);
                            d.acepta();
                        }));
    // The third element has no datum.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"arr_NumElemsPuntero(datos_columnas) >= num_elementos"});
    EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{2}));
    // The test keeps ownership of the definitions and of the data after the panel is gone. The
    // definitions were created on the heap and are destroyed with their array, while the Material
    // values are local variables, so for datos the pointer array alone is freed.
    arr_DestruyeEstructurasConTipo(&titulos, lscolgen_destruye_definicion, struct lscolgen_definicion_t);
    arr_DestruyePunteroConTipo(&datos, struct Material);
    sin_restos();
}

// A tick elsewhere selects that line: the list is redrawn after the selection and after the
// action, and the highlight (background 0) is on that line only.
TEST_F(SeleleCheck, TheHighlightFollowsTheSelectedLine)
{
    EXPECT_FALSE(muestra(pnselele_panel_seleccion_elementos(objeto({u"A", u"B", u"C"}), 0, 0, ids({})), [](Dialogo &d) {
        orv2_testing::Lista l = d.lista("sel_dat_fil");
        l.selecciona(0);
        tkusuario_registro_lista_t antes = l.registro();
        l.pulsa_celda(2, 0);
        EXPECT_EQ(l.registro().redibujos_lista, antes.redibujos_lista + 2);
        for (ULONG i = 0; i < 3; ++i)
            for (ULONG c = 0; c < 2; ++c) {
                orv2_testing::CeldaLista celda = l.celda_dibujada(i, c);
                // The background colour reads 0 in every cell, highlighted or not, so con_fondo is
                // what tells the selected line apart.
                EXPECT_EQ(celda.con_fondo, i == 2) << i << "," << c;
                EXPECT_EQ(celda.fondo, 0u);
            }
        EXPECT_EQ(checks(l), "--x");
        d.cancela();
    }));
    sin_restos();
}

}  // namespace
}  // namespace pruebas_pnselele
