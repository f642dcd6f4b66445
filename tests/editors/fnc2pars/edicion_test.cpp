// The edit list of a table: its lines and texts, which lines may be deleted or duplicated and
// what that does to the functions' values, which lines are valid and why not, and the copy
// that reaches the host's table only when the dialog is accepted.
#include "fnc2pars_prueba.h"

#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>

#include <orvanes2/fnc2pars.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using orv2_pruebas::Definicion;
using orv2_pruebas::Tabla;
using orv2_testing::Dialogo;
using orv2_testing::utf8;

namespace {

class Fnc2parsEdicionTest : public orv2_pruebas::Fnc2parsPrueba {
protected:
    void TearDown() override
    {
        panel_destruye(&panel);
        tabla.reset();
        Fnc2parsPrueba::TearDown();
    }
    // x {0, 1}, y {0, 1, 2}, f {1 .. 6}: 8 lines.
    static Definicion base() { return {"x", {0, 1}, "y", {0, 1, 2}, {{"f", {1, 2, 3, 4, 5, 6}}}}; }

    void edita(const Definicion &definicion)
    {
        panel_destruye(&panel);
        tabla = std::make_unique<Tabla>(definicion);
        panel = fnc2pars_panel_edicion(tabla->get());
        lista = listab_getListaTabulada(tkusuario_busca(panel_getComp(panel), "fnc2pars"));
    }
    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (ULONG i = 0; i < listab_dameNumeroDeLineas(lista); ++i)
            t.push_back(orv2_testing::utf8(orv2_testing::toma(listab_dameTextoDeLinea(lista, i))));
        return t;
    }
    // The lines the list shows as invalid.
    std::set<ULONG> invalidas() const
    {
        std::set<ULONG> lineas;
        const std::string texto = orv2_testing::toma(tkusuario_describe_componente(listab_getComponente(lista)));
        for (size_t i = texto.find("\n"); i != std::string::npos; i = texto.find('\n', i + 1)) {
            const size_t fin = texto.find('\n', i + 1);
            const std::string linea = texto.substr(i + 1, fin == std::string::npos ? std::string::npos : fin - i - 1);
            if (linea.size() > 8 && linea.compare(linea.size() - 8, 8, "invalida") == 0)
                lineas.insert(std::stoul(linea.substr(linea.find('[') + 1)));
        }
        return lineas;
    }
    // Shows the panel (the dialog takes it); answers whether it was accepted.
    bool muestra(orv2_testing::UsuarioGuion::Guion guion)
    {
        usuario.espera("fnc2pars", std::move(guion));
        Panel_t *p = panel;
        panel = nullptr;
        const VOBOOL aceptado = dlgokcan_lanzaDialogoAceptado_u("fnc2pars", nullptr, u"Funci\u00F3n", p, FALSO);
        usuario.comprueba_fin();
        return aceptado == CIERTO;
    }

    std::unique_ptr<Tabla> tabla;
    Panel_t *panel = nullptr;
    ListaTabulada_t *lista = nullptr;
};

// The six parts of a table, in field order, as addresses.
std::vector<const void *> partes(const struct fnc2pars_t *tabla)
{
    const void *p[6];
    std::memcpy(p, tabla, sizeof p);
    return std::vector<const void *>(p, p + 6);
}

TEST_F(Fnc2parsEdicionTest, EveryNameValueAndFunctionIsALine)
{
    edita(base());
    EXPECT_EQ(textos(), (std::vector<std::string>{"Abscisa:  x", "        0.000000", "        1.000000", "Ordenada:  y",
                                                  "        0.000000", "        1.000000", "        2.000000",
                                                  "Funci\u00F3n:  f ---> [1.000000,2.000000,3.000000,4.000000,"
                                                  "5.000000,6.000000]"}));
    EXPECT_TRUE(invalidas().empty());
    // No search texts are offered, so there is no search button.
    EXPECT_EQ(tkusuario_busca(panel_getComp(panel), "buscar"), nullptr);
}

TEST_F(Fnc2parsEdicionTest, OnlyLinesWhoseLossKeepsTheTableWholeMayBeDeletedAndNoNameIsDuplicated)
{
    struct Caso {
        ULONG linea;
        bool borra;
        bool duplica;
    };
    // Two abscissas (not deletable), three ordinates (deletable), one function.
    const Caso casos[] = {{0, false, false}, {1, false, true}, {2, false, true}, {3, false, false},
                          {4, true, true},   {5, true, true},  {6, true, true},  {7, false, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linea);
        edita(base());
        listab_borraLineaSiSePuede(lista, c.linea);
        EXPECT_EQ(listab_dameNumeroDeLineas(lista), c.borra ? 7u : 8u);
        edita(base());
        listab_duplicaLineaSiSePuede(lista, c.linea);
        EXPECT_EQ(listab_dameNumeroDeLineas(lista), c.duplica ? 9u : 8u);
        EXPECT_TRUE(invalidas().empty());
    }
    // A second function may go; the copy bears the same name.
    edita(base());
    listab_duplicaLineaSiSePuede(lista, 7);
    EXPECT_EQ(textos()[8], textos()[7]);
    listab_borraLineaSiSePuede(lista, 8);
    EXPECT_EQ(listab_dameNumeroDeLineas(lista), 8u);
}

TEST_F(Fnc2parsEdicionTest, CoordinateLinesCarryTheirColumnsAndRowsOfEveryFunction)
{
    // Duplicating abscissa 0 copies the first column as the second.
    edita(base());
    listab_duplicaLineaSiSePuede(lista, 1);
    std::vector<std::string> t = textos();
    EXPECT_EQ((std::vector<std::string>{t[1], t[2], t[3]}),
              (std::vector<std::string>{"        0.000000", "        0.000000", "        1.000000"}));
    EXPECT_EQ(t[8], "Funci\u00F3n:  f ---> [1.000000,1.000000,2.000000,3.000000,3.000000,4.000000,5.000000,"
                    "5.000000,6.000000]");
    EXPECT_TRUE(invalidas().empty());

    // Deleting the middle one of three abscissas removes its column.
    edita({"x", {0, 1, 2}, "y", {0, 1}, {{"f", {1, 2, 3, 4, 5, 6}}}});
    listab_borraLineaSiSePuede(lista, 2);
    EXPECT_EQ(textos()[6], "Funci\u00F3n:  f ---> [1.000000,3.000000,4.000000,6.000000]");

    // Duplicating the middle ordinate copies its row after it; deleting the first drops row 0.
    edita(base());
    listab_duplicaLineaSiSePuede(lista, 5);
    EXPECT_EQ(textos()[8], "Funci\u00F3n:  f ---> [1.000000,2.000000,3.000000,4.000000,3.000000,4.000000,5.000000,"
                           "6.000000]");
    listab_borraLineaSiSePuede(lista, 4);
    EXPECT_EQ(textos()[7], "Funci\u00F3n:  f ---> [3.000000,4.000000,3.000000,4.000000,5.000000,6.000000]");
}

TEST_F(Fnc2parsEdicionTest, InvalidLinesAndWhyTheyAreRefusedAtAcceptance)
{
    struct Caso {
        const char *nombre;
        Definicion tabla;
        std::set<ULONG> invalidas;
        const char *mensaje;  // shown at acceptance for the first invalid line
    };
    const Caso casos[] = {
        {"decreasing", {"x", {0, 1, 0.5}, "y", {0, 1}, {{"f", {1, 1, 1, 1, 1, 1}}}}, {3},
         "El valor 0.500000 es menor que el valor 1.000000"},
        {"below by less than the tolerance, equal columns", {"x", {0, 1, 0.99995}, "y", {0, 1}, {{"f", {1, 2, 2, 3, 4, 4}}}},
         {}, nullptr},
        {"equal neighbours, differing columns", {"x", {0, 1, 1}, "y", {0, 1}, {{"f", {1, 2, 3, 4, 5, 5}}}}, {3},
         "La funci\u00F3n 'f' no posee valores iguales para la 'abscisa' de valor 1.000000"},
        // Abscissa line 2 (index 1) of 3 x 2 compares positions 0 with 1 and 3 with 4.
        {"3 x 2, positions 0, 1 and 3, 4 equal", {"x", {0, 0, 1}, "y", {0, 1}, {{"f", {7, 7, 1, 8, 8, 2}}}}, {}, nullptr},
        {"3 x 2, positions 3, 4 differ", {"x", {0, 0, 1}, "y", {0, 1}, {{"f", {7, 7, 9, 8, 6, 9}}}}, {2},
         "La funci\u00F3n 'f' no posee valores iguales para la 'abscisa' de valor 0.000000"},
        {"equal ordinates, differing rows", {"x", {0, 1}, "y", {2, 2}, {{"g", {1, 2, 1, 3}}}}, {5},
         "La funci\u00F3n 'g' no posee valores iguales para la 'ordenada' de valor 2.000000"},
        {"equal names", {"v", {0, 1}, "v", {0, 1}, {{"f", {0, 0, 0, 0}}}}, {0, 3},
         "abscisas y ordenadas poseen el mismo nombre de variable"},
        {"the default name", {"?????", {0, 1}, "y", {0, 1}, {{"f", {0, 0, 0, 0}}}}, {0},
         "El nombre '??\?\?\?' no es un identificador v\u00E1lido de C."},
        {"function name", {"x", {0, 1}, "y", {0, 1}, {{"1f", {0, 0, 0, 0}}}}, {6},
         "El nombre '1f' no es un identificador v\u00E1lido de C."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        edita(c.tabla);
        EXPECT_EQ(invalidas(), c.invalidas);
        EXPECT_EQ(muestra([&](Dialogo &d) {
                      if (c.mensaje != nullptr)
                          usuario.espera_caja("dlgavis_aviso", c.mensaje);
                      d.acepta();
                      if (d.abierto())
                          d.cancela();
                  }),
                  c.mensaje == nullptr);
    }
}

TEST_F(Fnc2parsEdicionTest, AcceptedTheHostsTableTakesEveryEditAndCancelledItKeepsItsParts)
{
    const Definicion definicion{"x", {0, 1}, "y", {0, 1, 2}, {{"f", {1, 2, 3, 4, 5, 6}}, {"g", {0, 0, 0, 0, 0, 0}}}};
    auto guion = [](Dialogo &d) {
        d.selecciona("fnc2pars", 8);
        d.pulsa("borrar");
        d.selecciona("fnc2pars", 7);
        d.escribe("nombre/nombre", "h");
        d.escribe("matriz/celda_0_1", "9");
        d.pulsa("acepta_linea");
        d.selecciona("fnc2pars", 0);
        d.escribe("nombre/nombre", "a");
        d.pulsa("acepta_linea");
        d.selecciona("fnc2pars", 1);
        d.escribe("coordenada/coordenada", "-1");
        d.pulsa("acepta_linea");
        // Typed, not accepted as a line: OK takes it too.
        d.selecciona("fnc2pars", 5);
        d.escribe("coordenada/coordenada", "1.5");
    };
    for (bool acepta : {false, true}) {
        SCOPED_TRACE(acepta);
        edita(definicion);
        Tabla antes(fnc2pars_copia(tabla->get()));
        const std::vector<const void *> partes_antes = partes(tabla->get());
        EXPECT_EQ(muestra([&](Dialogo &d) {
                      guion(d);
                      if (acepta)
                          d.acepta();
                      else
                          d.cancela();
                  }),
                  acepta);
        if (acepta) {
            Tabla esperada({"a", {-1, 1}, "y", {0, 1.5, 2}, {{"h", {1, 9, 3, 4, 5, 6}}}});
            EXPECT_EQ(fnc2pars_iguales(tabla->get(), esperada.get()), CIERTO);
            for (size_t i = 0; i < 6; ++i)
                EXPECT_NE(partes(tabla->get())[i], partes_antes[i]) << i;
        } else {
            EXPECT_EQ(partes(tabla->get()), partes_antes);
            EXPECT_EQ(fnc2pars_iguales(tabla->get(), antes.get()), CIERTO);
        }
    }
}

TEST_F(Fnc2parsEdicionTest, BadInputIsReportedAndNothingIsReadOrWrittenOutOfBounds)
{
    EXPECT_EQ(fnc2pars_panel_edicion(nullptr), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(fnc2pars) != NULL"});

    // Three values over 2 x 2: reported; the matrix shows no cells, and the rest still works.
    edita({"x", {0, 1}, "y", {0, 1}, {{"f", {1, 2, 3}}}});
    EXPECT_FALSE(toma_informes().empty());
    muestra([](Dialogo &d) {
        d.selecciona("fnc2pars", 6);
        EXPECT_EQ(d.busca("matriz/celda_0_0"), nullptr);
        d.selecciona("fnc2pars", 1);
        d.escribe("coordenada/coordenada", "0.5");
        d.pulsa("acepta_linea");
        d.cancela();
    });
    const std::vector<std::string> informes = toma_informes();
    EXPECT_NE(std::find(informes.begin(), informes.end(), "num_filas * num_columnas == num_valores"), informes.end());

    // One abscissa: reported, and its one value line is not deletable.
    edita({"x", {0}, "y", {0, 1}, {{"f", {1, 2}}}});
    toma_informes();
    EXPECT_EQ(listab_dameNumeroDeLineas(lista), 6u);
    listab_borraLineaSiSePuede(lista, 1);
    EXPECT_EQ(listab_dameNumeroDeLineas(lista), 6u);
    // Destroyed unshown: the copy and its box go with it (the fixture counts the blocks).
    panel_destruye(&panel);
    tabla.reset();
    toma_informes();
}

}  // namespace
