// The filter list: the entries' order, sorting and moving, and bad input to every export.
#define VO_ORIGEN "pruebas"

#include "filtrolis_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/imagen.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace orv2_pruebas;
using orv2_testing::Dialogo;

namespace {

// Builds lists of boolean filters and reads their order back through a real dialog, since the
// order is visible in the panel. The tests build a new list for each showing.
class ListaFiltros : public Filtros {
protected:
    // Filters are destroyed here, once the dialogs that used them are over, and before the base
    // class tears down. The loop takes each pointer by reference because the destroyer needs its
    // address.
    void TearDown() override
    {
        for (filtro_vobool_t *&filtro : filtros)
            filtrolis_destruye_filtro_vobool(&filtro);
        Filtros::TearDown();
    }
    // A list of boolean filters under these names.
    struct filtrolis_t *lista(std::initializer_list<const char16_t *> nombres)
    {
        struct filtrolis_t *l = filtrolis_crea_vacio();
        for (const char16_t *nombre : nombres) {
            // The filter is recorded before it is appended, so the fixture can destroy it later.
            // The list receives the pointer itself, so growth of the vector does not disturb it.
            filtros.push_back(filtrolis_crea_filtro_vobool(FALSO));
            filtrolis_append_filtro_vobool(l, nombre, filtros.back());
        }
        return l;
    }
    // The names its panel shows, top to bottom.
    std::vector<std::string> filas(struct filtrolis_t *l)
    {
        // Filled from inside the script, which works by reference because muestra has run it by
        // the time it returns.
        std::vector<std::string> nombres;
        muestra(l, [&](Dialogo &d) {
            std::istringstream lineas(d.describe());
            // Names are shown in this style, so a line with this marker is a row of the table. The
            // marker ends at the quote that opens the name.
            const std::string marca = "texto \"negrita\" texto=\"";
            for (std::string linea; std::getline(lineas, linea);)
                if (size_t p = linea.find(marca); p != std::string::npos) {
                    // Moves from the marker to the name, which then runs up to the next quote: for
                    // texto="A" the substring starts at A and has length 1.
                    p += marca.size();
                    nombres.push_back(linea.substr(p, linea.find('"', p) - p));
                }
            d.acepta();
        });
        return nombres;
    }
    // The filters made by lista, owned by the fixture until TearDown.
    std::vector<filtro_vobool_t *> filtros;
};

using V = std::vector<std::string>;

TEST_F(ListaFiltros, EntriesKeepTheirOrderUntilSortedOrMoved)
{
    EXPECT_EQ(filas(lista({u"b", u"A", u"a"})), (V{"b", "A", "a"}));
    struct filtrolis_t *l = lista({u"b", u"A", u"a"});
    // "A" and "a" compare equal without case, so they keep the order in which they were added, and
    // "b" goes last.
    filtrolis_ordena_parametros(l);
    EXPECT_EQ(filas(l), (V{"A", "a", "b"})) << "case aside, equal names in their order";

    // The named entry moves to the front and the others keep their relative order: "c" turns a, b,
    // c into c, a, b. Unlike sorting, the lookup minds case, so "C" finds nothing. An unknown or
    // null name leaves the list as it was.
    struct Caso {
        const char16_t *nombre;
        V esperado;
    } casos[] = {
        {u"c", {"c", "a", "b"}},
        {u"a", {"a", "b", "c"}},
        {u"C", {"a", "b", "c"}},  // exact equality
        {u"x", {"a", "b", "c"}},
        {nullptr, {"a", "b", "c"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre != nullptr ? orv2_testing::utf8(c.nombre) : "(null)");
        l = lista({u"a", u"b", u"c"});
        filtrolis_reubica_parametro_en_cabecera_si_existe(l, c.nombre);
        EXPECT_EQ(filas(l), c.esperado);
    }
}

TEST_F(Filtros, NullArgumentsAreReportedAndAnsweredNeutrally)
{
    // informes lists the reports a case must give, in the order of its calls. An empty list means
    // that the calls must be silent.
    struct Caso {
        const char *nombre;
        std::function<void()> llamada;
        std::vector<std::string> informes;
    };
    // The text filter and the list are shared by the cases below, which must leave both as they
    // are: the list is shown at the end to prove it empty.
    filtro_texto_t *texto = filtrolis_crea_filtro_texto_vacio();
    struct filtrolis_t *l = filtrolis_crea_vacio();
    std::vector<Caso> casos = {
        {"destroyers", [] {
             // These two destroyers accept a null address and a null pointer in silence, whereas
             // those for text and enum filters in the next case report both.
             filtrolis_destruye_filtro_vobool(nullptr);
             filtrolis_destruye_filtro_rango(nullptr);
             filtro_vobool_t *b = nullptr;
             filtro_rango_t *r = nullptr;
             filtrolis_destruye_filtro_vobool(&b);
             filtrolis_destruye_filtro_rango(&r);
         }, {}},
        {"destroyers with texts", [] {
             filtro_texto_t *t = nullptr;
             filtro_enum_t *e = nullptr;
             filtrolis_destruye_filtro_texto(nullptr);
             filtrolis_destruye_filtro_texto(&t);
             filtrolis_destruye_filtro_enum(nullptr);
             filtrolis_destruye_filtro_enum(&e);
         }, {"(filtro_texto) != NULL", "(*filtro_texto) != NULL", "(filtro_enum) != NULL", "(*filtro_enum) != NULL"}},
        {"offered texts", [] {
             ArrCadenaU *textos = arr_CreaCADENA_u(1);
             // The array is consumed even when there is no filter to receive it, so the caller
             // must not destroy it again.
             filtrolis_append_textos_posibles_filtro_enum(nullptr, &textos);
             EXPECT_EQ(textos, nullptr) << "destroyed all the same";
             filtro_enum_t *e = filtrolis_crea_filtro_enum();
             filtrolis_append_textos_posibles_filtro_enum(e, nullptr);
             filtrolis_destruye_filtro_enum(&e);
         }, {"(filtro_enum) != NULL", "(textos_posibles) != NULL"}},
        {"tests", [] {
             // A null filter behaves like an inactive one: it is not active and lets any value
             // through, so a missing filter hides no rows.
             EXPECT_EQ(filtrlis_con_filtro_vobool(nullptr), FALSO);
             EXPECT_EQ(filtrlis_con_filtro_texto(nullptr), FALSO);
             EXPECT_EQ(filtrlis_con_filtro_rango(nullptr), FALSO);
             EXPECT_EQ(filtrlis_con_filtro_enum(nullptr), FALSO);
             EXPECT_EQ(filtrlis_cumple_filtro_vobool(nullptr, FALSO), CIERTO);
             EXPECT_EQ(filtrlis_cumple_filtro_texto(nullptr, u"x"), CIERTO);
             EXPECT_EQ(filtrlis_cumple_filtro_rango(nullptr, 1.0), CIERTO);
             EXPECT_EQ(filtrlis_cumple_filtro_enum(nullptr, u"x"), CIERTO);
         }, {"(filtro_vobool) != NULL", "(filtro_texto) != NULL", "(filtro_rango) != NULL", "(filtro_enum) != NULL",
             "(filtro_vobool) != NULL", "(filtro_texto) != NULL", "(filtro_rango) != NULL", "(filtro_enum) != NULL"}},
        {"getters and listings", [] {
             EXPECT_EQ(filtrlis_get_texto_filtro(nullptr), nullptr);
             EXPECT_EQ(filtrlis_get_texto_filtro_enum(nullptr), nullptr);
             // Null comes back here, which differs from the empty text that a range without active
             // bounds gives.
             EXPECT_EQ(filtrlis_texto_filtro_bool_listado(nullptr), nullptr);
             EXPECT_EQ(filtrlis_texto_filtro_rango_listado(nullptr), nullptr);
         }, {"(filtro_texto) != NULL", "(filtro_enum) != NULL", "(filtro_vobool) != NULL", "(filtro_rango) != NULL"}},
        {"a null list", [texto] {
             filtrolis_set_con_filtrado(nullptr, nullptr);
             filtrolis_append_filtro_texto(nullptr, u"a", texto);
             filtrolis_ordena_parametros(nullptr);
             filtrolis_reubica_parametro_en_cabecera_si_existe(nullptr, u"a");
         }, {"(filtrolis) != NULL", "(filtrolis) != NULL", "(filtrolis) != NULL", "(filtrolis) != NULL"}},
        {"a null filter or name", [l, texto] {
             filtrolis_append_filtro_vobool(l, u"a", nullptr);
             filtrolis_append_filtro_texto(l, u"a", nullptr);
             filtrolis_append_filtro_enum(l, u"a", nullptr);
             filtrolis_append_filtro_rango_convers(l, u"a", nullptr, 0, 1, 145, 0, nullptr);
             // A valid filter without a name is refused too, and stays with the test, which
             // destroys it below.
             filtrolis_append_filtro_texto(l, nullptr, texto);
         }, {"(filtro_vobool) != NULL", "(filtro_texto) != NULL", "(filtro_enum) != NULL", "(filtro_rango) != NULL",
             "(nombre) != NULL"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        c.llamada();
        // Taking the reports empties them, so each case is compared with its own alone.
        EXPECT_EQ(toma_informes(), c.informes);
    }
    // Nothing was appended: an empty table.
    muestra(l, [](Dialogo &d) {
        // The search text stops before the name, so a row of any name would be found.
        EXPECT_EQ(d.describe().find("negrita\" texto="), std::string::npos);
        d.acepta();
    });
    filtrolis_destruye_filtro_texto(&texto);

    // No script is given, and the dialog still ends accepted. A null list is reported but yields a
    // panel that can be shown.
    usuario.espera("vacio");
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("vacio", nullptr, u"", filtrolis_panel(nullptr), 0), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(filtrolis) != NULL"});

    // A range in a unit of use without one: reported, edited without conversion.
    filtro_rango_t *rango = filtrolis_crea_filtro_rango_vacio();
    l = filtrolis_crea_vacio();
    // Unlike a null filter, a null unit does not stop the entry from being appended: its row is
    // there to be edited, as the dialog shows.
    filtrolis_append_filtro_rango_udc(l, u"a", rango, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(udc) != NULL"});
    muestra(l, [](Dialogo &d) {
        EXPECT_NE(d.describe().find("edicion=sin_conversion"), std::string::npos);
        d.acepta();
    });
    // Destroyed after the dialog has closed, since the panel edits this filter; the list does not
    // destroy it.
    filtrolis_destruye_filtro_rango(&rango);
}

TEST_F(Filtros, TheFilterButtonsIconAndTitle)
{
    struct Imagen_t *icono = filtrolis_icono_boton_filtro();
    EXPECT_EQ(std::string(imagen_nombre(icono)), "filtro");
    // The icon belongs to the caller and is destroyed here, while the title below is just read and
    // not released.
    imagen_destruye(&icono);
    EXPECT_EQ(std::u16string(filtrolis_titulo_boton_filtro()), u"Filtro");
}

}  // namespace
