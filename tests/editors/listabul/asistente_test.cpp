// The wizard form: Previous and Next by the selection, Exit and Finish through the dialog's
// may-finish check, the wizard look with and without a picture, and the wrapper of a page.
#include "listabul_prueba.h"

#include <plataforma/imagen.h>
#include <plataforma/toolkit/paleta.h>

#include <gtest/gtest.h>

#include <functional>

using orv2_pruebas::describe;
using orv2_pruebas::detalle;
using orv2_pruebas::detalle_lista;
using orv2_pruebas::hijos;
using orv2_testing::Dialogo;

namespace {

// Fixture for the wizard forms. A test fills datos, calls lista() to make the list that it then
// reaches through listab, and wraps that list in a form; the tests keep to this order.
class Asistente : public orv2_pruebas::Listabul {
protected:
    // Replaces the lines instead of adding to them, so each case of a loop starts with exactly num
    // lines, "linea 0" onwards; zero leaves none.
    void lineas(size_t num)
    {
        datos.lineas.clear();
        for (size_t i = 0; i < num; ++i)
            datos.lineas.push_back(linea("linea " + std::to_string(i)));
    }
    static bool activo(Dialogo &d, const char *boton) { return comp_estaActivo(d.componente(boton)) == CIERTO; }
};

// The selection is set before the form is built, so this checks the state the buttons open with.
// With three lines, selection 2 is the last: Previous is on and Next off. With no selection Next
// is on only if there is more than one line.
TEST_F(Asistente, PreviousAndNextFollowTheSelection)
{
    struct Caso {
        size_t lineas;
        ULONG seleccion;
        bool anterior;
        bool siguiente;
    };
    const Caso casos[] = {
        {0, VO_ULONG_NINGUNO, false, false}, {1, VO_ULONG_NINGUNO, false, false}, {1, 0, false, false},
        {3, VO_ULONG_NINGUNO, false, true},  {3, 0, false, true},                 {3, 2, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.lineas << " lines, selection " << c.seleccion);
        lineas(c.lineas);
        lista();
        // The no-selection cases leave the new list untouched.
        if (c.seleccion != VO_ULONG_NINGUNO)
            listab_irALaLinea(listab, c.seleccion);
        muestra(listabul_crea_lista_tabulada_para_asistente(listab, 0.4), [&](Dialogo &d) {
            EXPECT_EQ(activo(d, "Ant"), c.anterior);
            EXPECT_EQ(activo(d, "Sig"), c.siguiente);
            // Next can be enabled without a selection, so the press itself has to be harmless.
            if (c.siguiente && c.seleccion == VO_ULONG_NINGUNO) {
                d.pulsa("Sig");  // nothing selected: nothing moves
                EXPECT_EQ(listab_dameLineaSeleccionada(listab), VO_ULONG_NINGUNO);
            }
            d.cancela();
        });
    }
}

TEST_F(Asistente, NextAndPreviousMoveOneLineAndTheUsersSelectionRefreshesThem)
{
    lineas(3);
    lista();
    listab_irALaLinea(listab, 0);
    muestra(listabul_crea_lista_tabulada_para_asistente(listab, 0.4), [&](Dialogo &d) {
        // The selection goes 0, 1, 2 and back to 1, and the buttons are checked at the ends, where
        // one of them turns off.
        d.pulsa("Sig");
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 1u);
        EXPECT_TRUE(activo(d, "Ant"));
        d.pulsa("Sig");
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 2u);
        EXPECT_FALSE(activo(d, "Sig"));
        d.pulsa("Ant");
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 1u);
        // Selected through the dialog, as a user would, which raises the event that refreshes both
        // buttons.
        d.selecciona("lista", 0);
        EXPECT_FALSE(activo(d, "Ant"));
        EXPECT_TRUE(activo(d, "Sig"));
        // Moved by code: no event, so Next stays enabled on the last line; pressed, it reports and
        // stays.
        listab_irALaLinea(listab, 2);
        ASSERT_TRUE(activo(d, "Sig"));
        d.pulsa("Sig");
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 2u);
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"linea < numero_lineas"});
        // The press refreshed the buttons although the selection did not move.
        EXPECT_FALSE(activo(d, "Sig"));
        d.cancela();
    });
}

// An edit in a line's panel raises event 20 up to the split: the buttons are refreshed and the
// panel whose edit raised it is not rebuilt, so what the user typed stays.
TEST_F(Asistente, AnEditInTheLinesPanelKeepsItsPanel)
{
    lineas(2);
    datos.lineas[1].con_panel = true;
    lista();
    muestra(listabul_crea_lista_tabulada_para_asistente(listab, 0.4), [&](Dialogo &d) {
        d.selecciona("lista", 1);
        // Counted after the selection, which changes the panel shown, so that only a rebuild
        // caused by the edit would make a difference.
        const ULONG construidos = detalle_lista(listab).reconstrucciones;
        d.escribe("linea/texto", "escrito");
        EXPECT_EQ(detalle_lista(listab).reconstrucciones, construidos);
        EXPECT_NE(d.describe().find("edit \"texto\" en=norte = \"escrito\""), std::string::npos);
        EXPECT_TRUE(activo(d, "Ant"));
        d.cancela();
    });
}

// The host's answer to the may-finish check. It is read from the parameter block given along with
// the function, so one function serves both the yes and the no cases.
VOBOOL respuesta_host(const vemospy_bloque_t *bloque)
{
    return static_cast<VOBOOL>(vemospy_lee_u16(bloque, 0));
}

// A refused press leaves the dialog open and the script has to cancel it; an allowed one closes it
// as accepted, which is what muestra returns.
TEST_F(Asistente, ExitAndFinishCloseTheDialogThroughItsMayFinishCheck)
{
    struct Caso {
        const char *boton;
        VOBOOL se_puede;
    };
    for (const Caso &c : {Caso{"salir", FALSO}, Caso{"salir", CIERTO}, Caso{"terminar", FALSO}, Caso{"terminar", CIERTO}}) {
        SCOPED_TRACE(testing::Message() << c.boton << " " << c.se_puede);
        lineas(1);
        // Exit and Finish come from different exports; here the second gets neither picture nor
        // format.
        Panel_t *panel = std::string(c.boton) == "salir"
                             ? listabul_crea_lista_tabulada_para_asistente(lista(), 0.4)
                             : listabul_crea_lista_tabulada_para_asistente_con_boton_terminar(lista(), nullptr, nullptr, 0.4);
        // The check is attached to the form's root component, while the test still holds the
        // panel.
        comp_setFuncionSePuedeFinalizar(panel_getComp(panel), respuesta_host, vemospy_parametro(1, 2, c.se_puede));
        const bool aceptado = muestra(panel, [&](Dialogo &d) {
            // The button inside its panel of the same name.
            d.pulsa(std::string(c.boton) + "/" + c.boton);
            EXPECT_EQ(d.abierto(), c.se_puede == FALSO);
            if (d.abierto())
                d.cancela();
        });
        EXPECT_EQ(aceptado, c.se_puede == CIERTO);
    }
}

// Builds each form without showing it and inspects its component tree: the bar, the divider, the
// colours, the picture and the list's format.
TEST_F(Asistente, TheThreeFormsAndTheirLook)
{
    Imagen_t *imagen = imagen_creaPredefinida(1, 16, 16);
    static char bytes_formato[8];  // the toolkit's format is opaque here: passed on, never read
    const auto *formato = reinterpret_cast<const listab_formato_asistente_t *>(bytes_formato);
    struct Caso {
        const char *nombre;
        std::function<Panel_t *(ListaTabulada_t *)> crea;
        // Null when the bar holds just Previous and Next.
        const char *boton;
        bool con_imagen;
        ULONG color_formato;
    };
    // Computed with the palette call instead of written as a number, so the expected colour
    // follows the current theme.
    const ULONG borde_tema = pnpaleta_color_rgbc_tema_borde(0xF0F0C0);
    const Caso casos[] = {
        {"exit", [](ListaTabulada_t *l) { return listabul_crea_lista_tabulada_para_asistente(l, 0.4); }, "salir", false,
         0xFFFFFFFF},
        {"finish, picture",
         [&](ListaTabulada_t *l) {
             return listabul_crea_lista_tabulada_para_asistente_con_boton_terminar(l, imagen, formato, 0.4);
         },
         "terminar", true, borde_tema},
        {"neither",
         [&](ListaTabulada_t *l) {
             return listabul_crea_lista_tabulada_para_asistente_sin_boton_terminar(l, nullptr, formato, 0.4);
         },
         nullptr, false, borde_tema},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        lineas(2);
        Panel_t *panel = c.crea(lista());
        Componente_t *raiz = panel_getComp(panel);
        Componente_t *asist = tkusuario_busca(raiz, "asist");
        std::vector<std::string> bar = hijos(asist);
        std::vector<std::string> esperada{"anterior_siguiente"};
        // Exit or Finish goes in front of the Previous and Next pair.
        if (c.boton != nullptr)
            esperada.insert(esperada.begin(), c.boton);
        EXPECT_EQ(bar, esperada);
        EXPECT_EQ(hijos(tkusuario_busca(raiz, "anterior_siguiente")), (std::vector<std::string>{"Ant", "Sig"}));
        const std::vector<std::string> okcan = hijos(tkusuario_busca(raiz, "okcan"));
        ASSERT_EQ(okcan.size(), 2u);  // the line, then the bar
        EXPECT_EQ(okcan[1], "asist");
        EXPECT_EQ(detalle(tkusuario_busca(raiz, "panel_movil")).modo_divisor, 0u);

        const tkusuario_listab_t l = detalle_lista(listab);
        // With a picture the list and its panel are plain white; otherwise both take the theme's
        // background.
        const ULONG fondo = c.con_imagen ? 0xFFFFFFu : pnpaleta_color_rgbc_tema_fondo(0xADD7DE);
        EXPECT_EQ(l.color_fondo, fondo);
        // Two nested panels bear this name, so the second search starts at the outer one to reach
        // the inner one.
        EXPECT_EQ(detalle(tkusuario_busca(tkusuario_busca(raiz, "pnlstab"), "pnlstab")).color_fondo, fondo);
        EXPECT_EQ(detalle(listab_getComponente(listab)).borde_componente, c.con_imagen ? CIERTO : FALSO);
        const Imagen_t *detras = detalle(tkusuario_busca(raiz, "listapan")).imagen_fondo;
        EXPECT_EQ(detras != nullptr, c.con_imagen);
        EXPECT_NE(detras, imagen);  // a copy
        EXPECT_EQ(listab_textoMultilinea(listab), FALSO);
        EXPECT_EQ(l.tipo_foco, 1u);
        // On in all three forms, even in the exit form, whose format pointer is null.
        EXPECT_EQ(l.con_formato, CIERTO);
        EXPECT_EQ(l.color_formato, c.color_formato);
        EXPECT_EQ(l.formato, std::string(c.nombre) == "exit" ? nullptr : formato);
        // The form was never handed to a dialog, so the test destroys it.
        panel_destruye(&panel);
    }
    // Still the test's own: the form got a copy, so the original is released once, after the loop.
    imagen_destruye(&imagen);
}

// The page goes inside a new panel, the capsule. The capsule is checked for its first two margins,
// the page for all four, its background and its border.
TEST_F(Asistente, TheWrapperGivesAPageItsMarginsBackgroundAndBorder)
{
    Panel_t *pagina = panel_crea("pagina");
    panel_anade(pagina, sttext_creaSimple("contenido"));
    Panel_t *capsula = listabul_encapsula_para_asistente(pagina);
    const ULONG m = pnpaleta_tamano(0);
    const tkusuario_detalle_t c = detalle(panel_getComp(capsula));
    const tkusuario_detalle_t p = detalle(panel_getComp(pagina));
    EXPECT_EQ(std::string(c.nombre), "capsula");
    EXPECT_EQ(hijos(panel_getComp(capsula)), std::vector<std::string>{"pagina"});
    EXPECT_EQ(c.margen[0], m);
    EXPECT_EQ(c.margen[1], m);
    EXPECT_EQ((std::vector<ULONG>(p.margen, p.margen + 4)), (std::vector<ULONG>{m, m, m, m}));
    EXPECT_EQ(p.color_fondo, pnpaleta_color_rgbc_tema_fondo(0xADD7DE));
    EXPECT_EQ(p.tipo_borde, 4u);
    // The page's own content is left as it was.
    EXPECT_EQ(hijos(panel_getComp(pagina)).size(), 1u);
    // Destroys the page too, which is now a child of the capsule, so pagina must not be destroyed
    // separately.
    panel_destruye(&capsula);
}

}  // namespace
