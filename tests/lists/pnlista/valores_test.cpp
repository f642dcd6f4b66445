// Clicks on value cells: checks toggled and enumerations stepped in the host's variables, the
// value propagated down a column and recomputed up it, the header check, texts and buttons,
// locks, and a host callback that rebuilds the rows in the middle of a click.
#include "pnlista_prueba.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/pnpanel.h>

#include <array>

namespace pruebas_pnlista {
namespace {

using Valores = PnlistaPrueba;
using orv2_testing::Dialogo;

// A tree of checks in column 0, its names in column 1 (the tree column):
//   R
//       P
//           h1
//           h2
//       Q
struct Arbol {
    VOBOOL r = FALSO, p = FALSO, h1 = FALSO, h2 = FALSO, q = FALSO;
    pnlista_fila_t *fr, *fp, *fh1, *fh2, *fq;
};

void arbol_checks(PnlistaPrueba &t, pnlista_t *pnlista, Arbol &a, ULONG propagacion)
{
    pnlista_set_atributo_ind_columna_indentacion(pnlista, 1);
    pnlista_set_tipo_propagacion_valor_cabecera(pnlista, 0, propagacion);
    auto f = [&](VOBOOL *v, const char16_t *n, pnlista_fila_t *padre) {
        pnlista_fila_t *fila = nullptr;
        pnlista_append_fila_vacia(pnlista, padre, &fila);
        pnlista_append_celda_check(fila, 0, v, 0);
        pnlista_append_celda_texto(fila, 1, n, 0, 0);
        return fila;
    };
    a.fr = f(&a.r, u"R", nullptr);
        a.fp = f(&a.p, u"P", a.fr);
            a.fh1 = f(&a.h1, u"h1", a.fp);
            a.fh2 = f(&a.h2, u"h2", a.fp);
        a.fq = f(&a.q, u"Q", a.fr);
    (void)t;
}

// Propagation rules: the click, then the whole tree's values (R P h1 h2 Q).
TEST_F(Valores, PropagationByColumnKind)
{
    struct Caso {
        const char *nombre;
        ULONG propagacion;
        std::vector<const char *> clics;  // names clicked in order
        std::array<VOBOOL, 5> despues;
    };
    const Caso casos[] = {
        {"kind 1, a leaf marks every ancestor", 1, {"h1"}, {1, 1, 1, 0, 0}},
        {"kind 1, unticking the last child clears the parent", 1, {"h1", "h1"}, {0, 0, 0, 0, 0}},
        {"kind 1, one child still ticked keeps the parent", 1, {"h1", "h2", "h1"}, {1, 1, 0, 1, 0}},
        {"kind 2, a parent marks its descendants", 2, {"P"}, {1, 1, 1, 1, 0}},
        {"kind 2, the root marks the whole tree", 2, {"R"}, {1, 1, 1, 1, 1}},
        {"kind 3, one check only", 3, {"h1"}, {0, 0, 1, 0, 0}},
        {"kind 0, one check only", 0, {"P"}, {0, 1, 0, 0, 0}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        crea({u"C", u"N"});
        Arbol a;
        arbol_checks(*this, pnlista_, a, c.propagacion);
        pnlista_set_expandido_fila(pnlista_, a.fp, FALSO);  // collapsed: its children change too
        Contador cambios;
        Callback *cb = cuenta(&cambios);
        pnlista_set_callback_cambio_en_lista(pnlista_, &cb);
        orv2_testing::Lista l = lista();
        l.muestra();
        int acciones = 0;
        lista_anadeReceptorDeFila(l.lista(), rcpaccion_creaConDato([](EventoAccion_t *, const vemospy_bloque_t *b) {
            ++*static_cast<int *>(vemospy_lee_puntero(b, 0));
        }, vemospy_parametro(1, 8, &acciones)));
        for (const char *nombre : c.clics) {
            pnlista_fila_t *f = std::string(nombre) == "R" ? a.fr : std::string(nombre) == "P" ? a.fp
                              : std::string(nombre) == "h1" ? a.fh1 : std::string(nombre) == "h2" ? a.fh2 : a.fq;
            pnlista_set_fila_seleccionada(pnlista_, f);  // opens what hides it
            l.pulsa_celda(l.seleccion(), 0);
        }
        EXPECT_EQ((std::array<VOBOOL, 5>{a.r, a.p, a.h1, a.h2, a.q}), c.despues);
        EXPECT_EQ(cambios.llamadas, static_cast<int>(c.clics.size()));
        // The user's click and one simulated click each time.
        EXPECT_EQ(acciones, 2 * static_cast<int>(c.clics.size()));
        EXPECT_EQ(l.registro().reemplazos, 0u);  // no rebuild
        panel_destruye(&panel_);
        pnlista_ = nullptr;
    }
}

ULONG g_enum_hijo1 = 0, g_enum_hijo2 = 0, g_enum_padre = 0;

ArrULong *valores_359()
{
    ArrULong *v = arr_CreaULong(0);
    for (ULONG x : {3u, 5u, 9u})
        arr_AppendULong(v, x);
    return v;
}

ArrULong *sin_valores()
{
    return arr_CreaULong(0);
}

Imagen_t *icono_enum(ULONG valor)
{
    return pnpanel_crea_icono_color_rgb(16, 16, valor, 16, 0, FALSO);
}

TEST_F(Valores, EnumerationsStepWithWrapAroundAndPropagateTheLeast)
{
    crea({u"E", u"N"});
    pnlista_set_tipo_propagacion_valor_cabecera(pnlista_, 0, 2);
    pnlista_fila_t *padre = fila();
    pnlista_append_celda_enum_icono(padre, 0, &g_enum_padre, valores_359, icono_enum, 0);
    pnlista_fila_t *h1 = fila(padre);
    pnlista_append_celda_enum_icono(h1, 0, &g_enum_hijo1, valores_359, icono_enum, 0);
    pnlista_fila_t *h2 = fila(padre);
    pnlista_append_celda_enum_icono(h2, 0, &g_enum_hijo2, valores_359, icono_enum, 0);
    pnlista_set_expandido_fila(pnlista_, padre, FALSO);
    orv2_testing::Lista l = lista();
    l.muestra();
    struct Caso {
        ULONG antes, despues;
    };
    for (Caso c : {Caso{3, 5}, Caso{9, 3}, Caso{7, 3}}) {
        SCOPED_TRACE(c.antes);
        g_enum_padre = c.antes;
        l.pulsa_celda(0, 0);
        EXPECT_EQ(g_enum_padre, c.despues);
        EXPECT_EQ(g_enum_hijo1, c.despues);  // collapsed descendants too
        EXPECT_EQ(g_enum_hijo2, c.despues);
    }
    // A child stepped: the parent takes the least of its children.
    l.pulsa_expansion(0);
    g_enum_hijo1 = 9;
    g_enum_hijo2 = 5;
    l.pulsa_celda(1, 0);  // 9 -> 3
    EXPECT_EQ(g_enum_hijo1, 3u);
    EXPECT_EQ(g_enum_padre, 3u);
    l.pulsa_celda(1, 0);  // 3 -> 5
    EXPECT_EQ(g_enum_padre, 5u);
}

TEST_F(Valores, AnEmptyValueListKeepsTheValueAndTellsNothing)
{
    crea({u"E"});
    pnlista_fila_t *f = fila();
    g_enum_padre = 4;
    pnlista_append_celda_enum_icono(f, 0, &g_enum_padre, sin_valores, icono_enum, 0);
    Contador cambios;
    Callback *cb = cuenta(&cambios);
    pnlista_set_callback_cambio_en_lista(pnlista_, &cb);
    lista().pulsa_celda(0, 0);
    EXPECT_EQ(g_enum_padre, 4u);
    EXPECT_EQ(cambios.llamadas, 0);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"arr_NumElemsULong(valores) > 0"});
}

// A propagating column that mixes the two sorts passes each only to cells of its own sort.
TEST_F(Valores, AMixedColumnNeverWritesAStrayValue)
{
    crea({u"V"});
    pnlista_set_tipo_propagacion_valor_cabecera(pnlista_, 0, 1);
    VOBOOL check_padre = FALSO, check_hijo = FALSO;
    pnlista_fila_t *padre = fila();
    pnlista_append_celda_check(padre, 0, &check_padre, 0);
    pnlista_fila_t *h1 = fila(padre);
    g_enum_hijo1 = 5;
    pnlista_append_celda_enum_icono(h1, 0, &g_enum_hijo1, valores_359, icono_enum, 0);
    pnlista_fila_t *h2 = fila(padre);
    pnlista_append_celda_check(h2, 0, &check_hijo, 0);
    orv2_testing::Lista l = lista();
    l.muestra();
    l.pulsa_celda(0, 0);  // the parent's check
    EXPECT_EQ(check_hijo, CIERTO);
    EXPECT_EQ(g_enum_hijo1, 5u);  // no ULONG_MAX
    l.pulsa_celda(1, 0);  // 5 -> 9; the parent's check is no enumeration
    EXPECT_EQ(g_enum_hijo1, 9u);
    EXPECT_EQ(check_padre, CIERTO);
}

TEST_F(Valores, TheHeaderCheckSkipsLockedChecksAndTellsOnce)
{
    for (bool invertir : {true, false}) {
        SCOPED_TRACE(invertir ? "invert" : "set");
        crea({u"C", u"N"});
        Arbol a;
        arbol_checks(*this, pnlista_, a, 3);
        a.h1 = CIERTO;
        pnlista_bloquea_celda_check(pnlista_, a.fq, 0, CIERTO, FALSO, nullptr);
        Contador cambios, pulsados;
        Callback *cb = cuenta(&cambios);
        pnlista_set_callback_cambio_en_lista(pnlista_, &cb);
        Callback *pc = cuenta(&pulsados);
        pnlista_set_callback_pulsado_celda(a.fh2, 0, &pc);
        orv2_testing::Lista l = lista();
        l.muestra();
        ULONG reemplazos = l.registro().reemplazos;
        l.pulsa_check_cabecera(0, invertir, true);
        std::array<VOBOOL, 5> esperado = invertir ? std::array<VOBOOL, 5>{1, 1, 0, 1, 0} : std::array<VOBOOL, 5>{1, 1, 1, 1, 0};
        EXPECT_EQ((std::array<VOBOOL, 5>{a.r, a.p, a.h1, a.h2, a.q}), esperado);
        EXPECT_EQ(cambios.llamadas, 1);  // once, for the whole column
        EXPECT_EQ(pulsados.llamadas, 0);
        EXPECT_EQ(l.registro().reemplazos, reemplazos + 1);
        panel_destruye(&panel_);
        pnlista_ = nullptr;
    }
}

TEST_F(Valores, ACheckWithIconAndTextTogglesOnItsIconsOrTextOnly)
{
    crea({u"C"});
    VOBOOL v = FALSO;
    pnlista_append_celda_check_icono_y_texto(fila(), 0, &v, 0, pnlista_icono_3dsolid(), u"Capa", 0);
    orv2_testing::Lista l = lista();
    l.muestra();
    l.pulsa_celda(0, 0, TKUSUARIO_ZONA_BLANCO);
    EXPECT_EQ(v, FALSO);
    l.pulsa_celda(0, 0, TKUSUARIO_ZONA_ICONO_TEXTO);
    EXPECT_EQ(v, CIERTO);
}

TEST_F(Valores, ATextCellRunsItsCallbackOnly)
{
    crea({u"T"});
    pnlista_fila_t *f = fila_texto(u"t");
    Contador pulsados, cambios;
    Callback *pc = cuenta(&pulsados);
    pnlista_set_callback_pulsado_celda(f, 0, &pc);
    Callback *cb = cuenta(&cambios);
    pnlista_set_callback_cambio_en_lista(pnlista_, &cb);
    lista().pulsa_celda(0, 0);
    EXPECT_EQ(pulsados.llamadas, 1);
    EXPECT_EQ(cambios.llamadas, 0);
}

TEST_F(Valores, AButtonTellsAChangeWhenItChangedAndCountsAsOne)
{
    struct Caso {
        VOBOOL respuesta;
        VOBOOL provoca_cambios;
        int cambios;
    };
    for (Caso c : {Caso{FALSO, CIERTO, 0}, Caso{CIERTO, CIERTO, 1}, Caso{CIERTO, FALSO, 0}}) {
        SCOPED_TRACE(testing::Message() << c.respuesta << c.provoca_cambios);
        crea({u"B"});
        pnlista_fila_t *f = fila();
        Contador dialogo;
        dialogo.respuesta = c.respuesta;
        pnlista_append_celda_boton(f, 0, pnlista_icono_check(CIERTO), cuenta_con_dato(&dialogo), nullptr, CIERTO,
                                   c.provoca_cambios);
        Contador cambios;
        Callback *cb = cuenta(&cambios);
        pnlista_set_callback_cambio_en_lista(pnlista_, &cb);
        lista().pulsa_celda(0, 0);
        EXPECT_EQ(dialogo.llamadas, 1);
        EXPECT_EQ(cambios.llamadas, c.cambios);
        panel_destruye(&panel_);
        pnlista_ = nullptr;
    }
    // A plain callback always counts as a change.
    crea({u"B"});
    Contador simple, cambios;
    pnlista_append_celda_boton(fila(), 0, nullptr, nullptr, cuenta(&simple), CIERTO, CIERTO);
    Callback *cb = cuenta(&cambios);
    pnlista_set_callback_cambio_en_lista(pnlista_, &cb);
    lista().pulsa_celda(0, 0);
    EXPECT_EQ(simple.llamadas, 1);
    EXPECT_EQ(cambios.llamadas, 1);
}

TEST_F(Valores, LocksShowTheirValuePropagateItAndReportWhatChanged)
{
    crea({u"C", u"N"});
    Arbol a;
    arbol_checks(*this, pnlista_, a, 2);
    Contador cambios;
    Callback *cb = cuenta(&cambios);
    pnlista_set_callback_cambio_en_lista(pnlista_, &cb);
    // Before the panel: stored and propagated all the same.
    VOBOOL cambiado = CIERTO;
    pnlista_bloquea_celda_check(pnlista_, a.fp, 0, CIERTO, FALSO, &cambiado);  // at its current value
    EXPECT_EQ(cambiado, FALSO);
    EXPECT_EQ(cambios.llamadas, 1);
    cambiado = CIERTO;
    pnlista_bloquea_celda_check(pnlista_, a.fp, 0, CIERTO, FALSO, &cambiado);  // the same lock: nothing
    EXPECT_EQ(cambiado, FALSO);
    EXPECT_EQ(cambios.llamadas, 1);
    pnlista_bloquea_celda_check(pnlista_, a.fp, 0, CIERTO, CIERTO, &cambiado);
    EXPECT_EQ(cambiado, CIERTO);
    EXPECT_EQ(a.h1 + a.h2, 2);  // the locked value went down
    EXPECT_EQ(a.p, FALSO);      // the host's own variable is not the cell's value
    EXPECT_EQ(a.r, CIERTO);     // up from what the children show
    // Unlocked at 1 while the host holds 0: it now shows 0, and 1 still goes down.
    a.h1 = a.h2 = FALSO;
    pnlista_bloquea_celda_check(pnlista_, a.fp, 0, FALSO, CIERTO, &cambiado);
    EXPECT_EQ(cambiado, CIERTO);
    EXPECT_EQ(a.h1 + a.h2, 2);
    // A click on a locked cell: nothing.
    pnlista_bloquea_celda_check(pnlista_, a.fh1, 0, CIERTO, FALSO, nullptr);
    int antes = cambios.llamadas;
    orv2_testing::Lista l = lista();
    l.muestra();
    l.pulsa_celda(2, 0);
    EXPECT_EQ(a.h1, CIERTO);
    EXPECT_EQ(cambios.llamadas, antes);
    EXPECT_EQ(l.celda(2, 0).imagenes, "checkoff+simbloq");
    // The wrong kind of cell.
    pnlista_bloquea_celda_enum(pnlista_, a.fh1, 0, CIERTO, 3, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"celda->tipo_celda == i_CELDA_ENUM_ULONG"});
}

// The host regenerates the list from a button's dialog callback: the handler touches neither
// the freed cell nor its row again, and still tells the list once.
struct Regenerador {
    pnlista_t *pnlista = nullptr;
    int regeneraciones = 0;
};

void rellena(const vemospy_bloque_t *bloque);

VOBOOL regenera_desde_dialogo(const vemospy_bloque_t *bloque)
{
    auto *r = static_cast<Regenerador *>(vemospy_lee_puntero(bloque, 8));
    pnlista_regenera_pnlista(r->pnlista);
    return CIERTO;
}

void rellena(const vemospy_bloque_t *bloque)
{
    auto *r = static_cast<Regenerador *>(vemospy_lee_puntero(bloque, 0));
    ++r->regeneraciones;
    pnlista_fila_t *f = nullptr;
    pnlista_append_fila_vacia(r->pnlista, nullptr, &f);
    pnlista_append_celda_boton(f, 0, nullptr,
                               callback_nousar_crea(regenera_desde_dialogo, vemospy_parametro(2, 8, 0, 8, r)), nullptr,
                               CIERTO, CIERTO);
    Contador *nadie = nullptr;
    Callback *pulsado = cuenta(nadie);
    pnlista_set_callback_pulsado_celda(f, 0, &pulsado);
}

TEST_F(Valores, AHostThatRegeneratesInsideAButtonClickLeavesNoFreedCellTouched)
{
    Regenerador r;
    crea({u"B"});
    r.pnlista = pnlista_;
    Callback *regenera = callback_nousar_crea(rellena, vemospy_parametro(1, 8, &r));
    pnlista_set_callback_regenera_pnlista(pnlista_, &regenera);
    pnlista_regenera_pnlista(pnlista_);
    Contador cambios;
    Callback *cb = cuenta(&cambios);
    pnlista_set_callback_cambio_en_lista(pnlista_, &cb);
    lista().pulsa_celda(0, 0);
    EXPECT_EQ(r.regeneraciones, 2);
    EXPECT_EQ(cambios.llamadas, 1);
    EXPECT_EQ(lista().num_lineas(), 1u);
}

}  // namespace
}  // namespace pruebas_pnlista
