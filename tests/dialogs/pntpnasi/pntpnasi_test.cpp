// The assistant choice page: the starting choice, what accepting writes, permissions, header,
// pictures and looks, and bad input.
#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/pntpnasi.h>
#include <orvanes2_testing/textos.h>
#include <plataforma/arrays.h>
#include <plataforma/imagen.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using orv2_testing::Dialogo;

namespace {

// The host's arguments, with the values most tests want.
struct Pagina {
    VOBOOL con_cabecera = FALSO;
    VOBOOL con_texto_propio = FALSO;
    const char16_t *texto_cabecera = nullptr;
    const char16_t *texto_adicional = nullptr;
    // Ninguno is an option of its own before the assistants; when present it takes layer 0 and
    // moves the assistants' layers up by one.
    VOBOOL con_ninguno = CIERTO;
    // Replaces the parenthesis that speaks of Ninguno in the second header text with
    // texto_ninguno_cabecera.
    VOBOOL con_texto_ninguno_propio = FALSO;
    const char16_t *texto_ninguno_cabecera = nullptr;
    const char16_t *texto_opcion_ninguno = nullptr;
    const char16_t *ayuda_ninguno = nullptr;
    const Imagen_t *imagen_ninguno = nullptr;
    VOBOOL permiso_ninguno = CIERTO;
    // Three captions give the options radio_asistente0 to radio_asistente2, the names that elegida
    // looks for besides Ninguno.
    std::vector<std::u16string> asistentes = {u"Edificio", u"Nave", u"Muro"};
    // Without a value the page gets a null array; a vector that is set but short gives an array
    // that does not match the captions, which the page reports.
    std::optional<std::vector<std::u16string>> ayudas;
    std::optional<std::vector<const Imagen_t *>> imagenes;
    // Read under con_control_permisos alone; then one entry per assistant is expected, and Ninguno
    // has its own flag above.
    std::vector<VOBOOL> permisos;
    VOBOOL con_control_permisos = FALSO;
    // The permission test reads the first three letters of these legend texts and takes "Dis" as
    // the permitted row, so a change here has to be followed there.
    const char16_t *texto_no_permitido = u"No disponible";
    const char16_t *texto_permitido = u"Disponible";
    VOBOOL con_color = FALSO;

    // The page over the host's variables; the arrays are the host's and die here.
    Panel_t *crea(VOBOOL *usar, ULONG *indice) const
    {
        ArrCadenaU *textos = arr_CreaCADENA_u(0);
        for (const std::u16string &t : asistentes)
            arr_AppendCADENA_u(textos, t.c_str());
        ArrCadenaU *textos_ayuda = nullptr;
        if (ayudas) {
            textos_ayuda = arr_CreaCADENA_u(0);
            for (const std::u16string &t : *ayudas)
                arr_AppendCADENA_u(textos_ayuda, t.c_str());
        }
        ArrPuntero *array_imagenes = nullptr;
        if (imagenes) {
            array_imagenes = arr_CreaPunteroST(0, Imagen_t);
            for (const Imagen_t *imagen : *imagenes)
                arr_AppendPunteroConstConTipo(array_imagenes, imagen, struct Imagen_t);
        }
        ArrBool *array_permisos = arr_CreaBOOL(0);
        for (VOBOOL p : permisos)
            arr_AppendBOOL(array_permisos, p);
        Panel_t *panel = pntpnasi_panel_seleccion_asistente_creacion_obra(
            con_cabecera, con_texto_propio, texto_cabecera, texto_adicional, con_ninguno, con_texto_ninguno_propio,
            texto_ninguno_cabecera, texto_opcion_ninguno, ayuda_ninguno, imagen_ninguno, permiso_ninguno, textos,
            textos_ayuda, array_imagenes, array_permisos, con_control_permisos, texto_no_permitido, texto_permitido,
            con_color, usar, indice);
        // The arrays go before the page is shown, so the page may not lean on them afterwards; the
        // pictures outlive the call, and the tests that made them destroy them.
        arr_DestruyeCADENA_u(&textos);
        arr_DestruyeCADENA_u(&textos_ayuda);
        arr_DestruyeEstructurasConstConTipo(&array_imagenes, struct Imagen_t);
        arr_DestruyeBOOL(&array_permisos);
        return panel;
    }
};

class PaginaAsistentes : public orv2_pruebas::PndlgtipPrueba {
protected:
    // Shows the page in a dialog that the script acts on.
    void muestra(const Pagina &pagina, std::function<void(Dialogo &)> guion)
    {
        // The script comes first because the launch below plays it. The page is built inside the
        // launch call, so usar and indice must already hold their starting values when muestra is
        // called.
        usuario.espera("nueva_obra", std::move(guion));
        dlgokcan_lanza_u("nueva_obra", nullptr, u"Nueva obra", pagina.crea(&usar, &indice), CIERTO, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }

    // The option that is checked, or "" when none is.
    static std::string elegida(Dialogo &d)
    {
        std::string r;
        // Options the page does not have are skipped. Two checked at once come back joined, such
        // as "radio_ninguno,radio_asistente1", and so match no expected single name.
        for (const char *nombre : {"radio_ninguno", "radio_asistente0", "radio_asistente1", "radio_asistente2"})
            if (Componente_t *c = d.busca(nombre); c != nullptr && comp_estaMarcado(c) == CIERTO)
                r += (r.empty() ? "" : ",") + std::string(nombre);
        return r;
    }

    // Names the icon of the option or legend row at ruta, with "" for a component without one.
    static std::string icono(Dialogo &d, const char *ruta)
    {
        const Imagen_t *imagen = comp_getIcono(d.componente(ruta));
        return imagen != nullptr ? imagen_nombre(imagen) : "";
    }

    // The host variables whose addresses muestra gives to the page; they live in the fixture so
    // that they outlast the dialog. The index 7 lies past the three default assistants, so one
    // that was not written stands out.
    VOBOOL usar = FALSO;
    ULONG indice = 7;
};

// Ninguno is stored in the flag alone: choosing it sets usar to FALSO and keeps the index, as in
// the third row, where 2 stays 2. An assistant sets both. Without Ninguno the flag is ignored at
// the start, so FALSO with index 2 still starts on radio_asistente2, and accepting turns the flag
// to CIERTO.
TEST_F(PaginaAsistentes, TheStartingChoiceAndWhatAcceptingWrites)
{
    struct Caso {
        const char *nombre;
        VOBOOL con_ninguno;
        VOBOOL usar_antes;
        ULONG indice_antes;
        const char *elegida_al_empezar;
        const char *pulsa;  // null: accepted as it starts
        VOBOOL usar_despues;
        ULONG indice_despues;
    };
    const Caso casos[] = {
        {"Ninguno starts chosen", CIERTO, FALSO, 7, "radio_ninguno", nullptr, FALSO, 7},
        {"an assistant chosen", CIERTO, FALSO, 7, "radio_ninguno", "radio_asistente1", CIERTO, 1},
        {"Ninguno chosen leaves the index", CIERTO, CIERTO, 2, "radio_asistente2", "radio_ninguno", FALSO, 2},
        {"the third assistant starts chosen", CIERTO, CIERTO, 2, "radio_asistente2", nullptr, CIERTO, 2},
        {"without Ninguno the index", FALSO, FALSO, 2, "radio_asistente2", nullptr, CIERTO, 2},
        {"without Ninguno, chosen", FALSO, CIERTO, 0, "radio_asistente0", "radio_asistente1", CIERTO, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Pagina pagina;
        pagina.con_ninguno = c.con_ninguno;
        usar = c.usar_antes;
        indice = c.indice_antes;
        muestra(pagina, [&](Dialogo &d) {
            EXPECT_EQ(elegida(d), c.elegida_al_empezar);
            EXPECT_EQ(d.busca("radio_ninguno") != nullptr, c.con_ninguno == CIERTO);
            if (c.pulsa != nullptr) {
                d.pulsa(c.pulsa);
                // elegida lists all the checked options it knows, so equality also proves that the
                // former choice was released.
                EXPECT_EQ(elegida(d), c.pulsa);
            }
            // The group's own event 0 writes the datum before the page's decodes it.
            d.acepta();
        });
        EXPECT_EQ(usar, c.usar_despues);
        EXPECT_EQ(indice, c.indice_despues);
    }
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(PaginaAsistentes, CancellingLeavesBothVariables)
{
    // The page starts on assistant 1 and Ninguno is pressed: accepting would turn usar to FALSO,
    // so CIERTO afterwards shows that cancelling wrote nothing.
    usar = CIERTO;
    indice = 1;
    muestra(Pagina{}, [](Dialogo &d) {
        d.pulsa("radio_ninguno");
        d.cancela();
    });
    EXPECT_EQ(usar, CIERTO);
    EXPECT_EQ(indice, 1u);
}

TEST_F(PaginaAsistentes, TheWholePageWithHeaderPicturesAndPermissions)
{
    // The two sizes differ, so the 40x30 and 50x35 in the description show which picture landed in
    // which layer.
    Imagen_t *figura_ninguno = imagen_creaPredefinida(1, 40, 30);
    Imagen_t *figura_nave = imagen_creaPredefinida(2, 50, 35);
    Pagina pagina;
    pagina.con_cabecera = CIERTO;
    pagina.texto_adicional = u"Elija con cuidado";
    pagina.ayuda_ninguno = u"Obra vacía";
    pagina.imagen_ninguno = figura_ninguno;
    pagina.asistentes = {u"Edificio", u"Nave"};
    pagina.ayudas = {{u"", u"Naves industriales"}};
    // Edificio has no picture but still gets a layer, an empty panel named after its option. That
    // keeps layers and options in step: Ninguno 0, Edificio 1, Nave 2, so starting on assistant 1
    // gives capa=2 below.
    pagina.imagenes = {{nullptr, figura_nave}};
    pagina.con_control_permisos = CIERTO;
    pagina.permisos = {FALSO, CIERTO};
    usar = CIERTO;
    indice = 1;
    // Counted with the test's own two pictures alive and before the page exists, so that the count
    // after the dialog compares like with like.
    size_t imagenes_al_empezar = imagen_num_vivas();
    muestra(pagina, [&](Dialogo &d) {
        EXPECT_EQ(d.describe(),
                  "dialogo \"nueva_obra\" \"Nueva obra\" aceptar_cancelar\n"
                  "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                  "  panel \"principal\" caja_vertical\n"
                  "    panel \"cabecera\" caja_vertical\n"
                  "      panel \"tooltip\" caja_vertical\n"
                  "        texto \"texto\" texto=\"Si crea la obra nueva con un asistente, el programa generará los "
                  "datos necesarios para describirla (según el tipo de asistente seleccionado) a partir de un número "
                  "reducido de parámetros introducidos de forma secuencial.\"\n"
                  "      panel \"tooltip\" caja_vertical\n"
                  "        texto \"texto\" texto=\"Seleccione el asistente que desea utilizar (si escoge 'Ninguno', "
                  "el programa creará una obra vacía):\"\n"
                  "      panel \"tooltip\" caja_vertical\n"
                  "        texto \"texto\" texto=\"Elija con cuidado\"\n"
                  "    panel \"linea_horizontal\" caja_vertical alinea=0p\n"
                  "    panel \"Asistentes\" caja_vertical\n"
                  "      panel \"seleccion_asistente\" caja_vertical\n"
                  "        check \"radio_ninguno\" texto=\"Ninguno\" imagen=16x16 = [ ]\n"
                  "        check \"radio_asistente0\" texto=\"Edificio\" imagen=16x16 = [ ] desactivado\n"
                  "        check \"radio_asistente1\" texto=\"Nave\" imagen=16x16 = [x]\n"
                  "      panel \"linea_horizontal\" caja_vertical\n"
                  "      panel \"capas\" capas capa=2\n"
                  "        panel \"imagen\" caja_vertical alinea=6p,7p,2 desactivado oculto\n"
                  "          imagen \"imagen\" imagen=40x30\n"
                  "        panel \"radio_asistente0\" caja_vertical oculto\n"
                  "        panel \"imagen\" caja_vertical alinea=6p,7p,2\n"
                  "          imagen \"imagen\" imagen=50x35\n"
                  "      panel \"linea_horizontal\" caja_vertical alinea=0p\n"
                  "      panel \"Control_permisos\" caja_vertical alinea=0p\n"
                  "        panel \"Control_permisos\" caja_horizontal alinea=0\n"
                  "          imagen \"permiso\" imagen=16x16\n"
                  "          texto \"texto\" texto=\"Disponible\"\n"
                  "        panel \"Control_permisos\" caja_horizontal alinea=0\n"
                  "          imagen \"permiso\" imagen=16x16\n"
                  "          texto \"texto\" texto=\"No disponible\"\n");
        EXPECT_EQ(icono(d, "radio_ninguno"), "ok");
        EXPECT_EQ(icono(d, "radio_asistente0"), "cancel");
        EXPECT_EQ(icono(d, "radio_asistente1"), "ok");
        EXPECT_EQ(icono(d, "Control_permisos/Control_permisos/permiso"), "ok");
        Componente_t *ninguno = d.componente("radio_ninguno");
        EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(ninguno)), "Ninguno");
        d.pulsa("radio_ninguno");
        EXPECT_EQ(d.describe().find("panel \"capas\" capas capa=0\n") != std::string::npos, true);
        d.acepta();
    });
    EXPECT_EQ(usar, FALSO);
    EXPECT_EQ(indice, 1u);
    // The page kept copies only: the host's pictures are still its own.
    EXPECT_EQ(imagen_num_vivas(), imagenes_al_empezar);
    imagen_destruye(&figura_ninguno);
    imagen_destruye(&figura_nave);
}

// Icons and legend appear when control is on and at least one option is forbidden, Ninguno being
// one of the options. With all permitted there is nothing to tell apart, so neither shows; with
// all forbidden the legend has the cancel row alone.
TEST_F(PaginaAsistentes, PermissionsDecideIconsDisablingAndTheLegendTogether)
{
    struct Caso {
        const char *nombre;
        VOBOOL control;
        VOBOOL permiso_ninguno;
        std::vector<VOBOOL> permisos;
        std::vector<std::string> iconos;     // Ninguno, then the assistants; "" without
        std::vector<bool> activas;
        std::vector<std::string> leyenda;    // the legend's rows, by icon
    };
    // In the last row Ninguno is forbidden and the array has one entry for three assistants, yet
    // with control off all four options stay active and bare.
    const Caso casos[] = {
        {"one forbidden", CIERTO, CIERTO, {CIERTO, FALSO, CIERTO}, {"ok", "ok", "cancel", "ok"},
         {true, true, false, true}, {"ok", "cancel"}},
        {"all permitted", CIERTO, CIERTO, {CIERTO, CIERTO, CIERTO}, {"", "", "", ""}, {true, true, true, true}, {}},
        {"Ninguno forbidden", CIERTO, FALSO, {CIERTO, CIERTO, CIERTO}, {"cancel", "ok", "ok", "ok"},
         {false, true, true, true}, {"ok", "cancel"}},
        {"all forbidden", CIERTO, FALSO, {FALSO, FALSO, FALSO}, {"cancel", "cancel", "cancel", "cancel"},
         {false, false, false, false}, {"cancel"}},
        {"without control the array is not read", FALSO, FALSO, {FALSO}, {"", "", "", ""},
         {true, true, true, true}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Pagina pagina;
        pagina.con_control_permisos = c.control;
        pagina.permiso_ninguno = c.permiso_ninguno;
        pagina.permisos = c.permisos;
        muestra(pagina, [&](Dialogo &d) {
            const char *opciones[] = {"radio_ninguno", "radio_asistente0", "radio_asistente1", "radio_asistente2"};
            // Index 0 is Ninguno and a later i is assistant i - 1, the order of iconos and
            // activas.
            for (size_t i = 0; i < 4; ++i) {
                SCOPED_TRACE(opciones[i]);
                EXPECT_EQ(icono(d, opciones[i]), c.iconos[i]);
                EXPECT_EQ(comp_estaActivo(d.componente(opciones[i])) == CIERTO, c.activas[i]);
            }
            std::vector<std::string> leyenda;
            std::string descrito = d.describe();
            // Walks the legend rows by their icon and reads the text that follows. The 7 skips
            // texto=" and the three letters after it are "Dis" for Disponible and "No " for No
            // disponible, so a row is recognised by its wording and the list keeps the rows'
            // order.
            for (size_t p = descrito.find("imagen \"permiso\""); p != std::string::npos;
                 p = descrito.find("imagen \"permiso\"", p + 1))
                leyenda.push_back(descrito.substr(descrito.find("texto=\"", p) + 7, 3) == "Dis" ? "ok" : "cancel");
            EXPECT_EQ(leyenda, c.leyenda) << descrito;
            EXPECT_EQ(d.busca("Control_permisos") != nullptr, !c.leyenda.empty());
            // activas[1] is assistant 0; it is off in the all-forbidden row, where pressing it
            // must be refused.
            if (!c.activas[1]) {
                EXPECT_EQ(tkusuario_pulsa(d.busca("radio_asistente0")), TKUSUARIO_DESACTIVADO);
            }
            d.acepta();
        });
    }
}

// The stored choice is kept if it is permitted; else the search starts from the first option,
// Ninguno included when present. In the second row assistant 1 is forbidden, so Ninguno wins over
// the permitted assistant 0, and accepting writes FALSO and keeps index 1. In the third, index 9
// fits no option and assistant 0 is forbidden, which leaves assistant 1. With nothing to choose,
// accepting writes neither variable.
TEST_F(PaginaAsistentes, UnderControlTheChoiceStartsAndEndsOnAPermittedOption)
{
    struct Caso {
        const char *nombre;
        VOBOOL con_ninguno;
        VOBOOL permiso_ninguno;
        std::vector<VOBOOL> permisos;
        VOBOOL usar_antes;
        ULONG indice_antes;
        const char *elegida_al_empezar;
        VOBOOL usar_despues;
        ULONG indice_despues;
    };
    const Caso casos[] = {
        {"a forbidden assistant gives the first permitted option", CIERTO, FALSO, {CIERTO, FALSO, CIERTO}, CIERTO, 1,
         "radio_asistente0", CIERTO, 0},
        {"Ninguno comes first when permitted", CIERTO, CIERTO, {CIERTO, FALSO, CIERTO}, CIERTO, 1, "radio_ninguno",
         FALSO, 1},
        {"an index past the options", FALSO, FALSO, {FALSO, CIERTO, CIERTO}, FALSO, 9, "radio_asistente1", CIERTO,
         1},
        {"nothing permitted: none chosen, nothing written", CIERTO, FALSO, {FALSO, FALSO, FALSO}, CIERTO, 2, "",
         CIERTO, 2},
        {"a short permission array forbids the rest", FALSO, FALSO, {FALSO}, CIERTO, 2, "", CIERTO, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Pagina pagina;
        pagina.con_ninguno = c.con_ninguno;
        pagina.con_control_permisos = CIERTO;
        pagina.permiso_ninguno = c.permiso_ninguno;
        pagina.permisos = c.permisos;
        usar = c.usar_antes;
        indice = c.indice_antes;
        muestra(pagina, [&](Dialogo &d) {
            EXPECT_EQ(elegida(d), c.elegida_al_empezar);
            d.acepta();
        });
        // The last row gives one permission for three assistants: one report, with assistants 1
        // and 2 taken as forbidden.
        if (c.permisos.size() != pagina.asistentes.size()) {
            EXPECT_EQ(toma_informes(),
                      std::vector<std::string>{"num_asistentes == arr_NumElemsBOOL(con_permiso_asistentes)"});
        }
        EXPECT_EQ(usar, c.usar_despues);
        EXPECT_EQ(indice, c.indice_despues);
    }
}

// The header's texts as describe prints them, one per tooltip panel ("" for an empty one);
// the library's long explanation is cut to its first words.
std::vector<std::string> textos_cabecera(const std::string &descrito)
{
    std::vector<std::string> textos;
    const std::string tooltip = "panel \"tooltip\" caja_vertical\n";
    // The line after a tooltip heading is its text when it has one. For an empty tooltip that line
    // belongs to whatever comes next; no texto=" is found there and "" is stored, so the number of
    // paragraphs still holds.
    for (size_t p = descrito.find(tooltip); p != std::string::npos; p = descrito.find(tooltip, p + 1)) {
        size_t inicio = p + tooltip.size();
        std::string linea = descrito.substr(inicio, descrito.find('\n', inicio) - inicio);
        // The equals sign and quote make the search pass over the words texto "texto" that begin
        // the line.
        size_t texto = linea.find("texto=\"");
        // Seven characters for texto=" and one for the closing quote make 8: for a line ending in
        // texto="Solo esto" that leaves 17 - 8 = 9 characters.
        std::string t = texto == std::string::npos ? "" : linea.substr(texto + 7, linea.size() - texto - 8);
        textos.push_back(t.rfind("Si crea", 0) == 0 ? "Si crea la obra nueva" : t);
    }
    return textos;
}

TEST_F(PaginaAsistentes, TheHeaderTexts)
{
    struct Caso {
        const char *nombre;
        Pagina pagina;
        std::vector<std::string> textos;  // "" without a header
    };
    auto con = [](auto cambia) {
        Pagina p;
        cambia(p);
        return p;
    };
    // The text about Ninguno goes between "utilizar" and the colon, after a space. Without Ninguno
    // both are left out; a null own text drops the words but keeps the space, hence "utilizar :"
    // in the last row, where the null first text still takes up an empty paragraph.
    const Caso casos[] = {
        {"no header and no additional text: no line either", con([](Pagina &) {}), {}},
        {"the additional text alone", con([](Pagina &p) { p.texto_adicional = u"Solo esto"; }), {"Solo esto"}},
        {"the host's own texts",
         con([](Pagina &p) {
             p.con_cabecera = CIERTO;
             p.con_texto_propio = CIERTO;
             p.texto_cabecera = u"Propia";
             p.con_texto_ninguno_propio = CIERTO;
             p.texto_ninguno_cabecera = u"(o nada)";
         }),
         {"Propia", "Seleccione el asistente que desea utilizar (o nada):"}},
        {"without Ninguno",
         con([](Pagina &p) {
             p.con_cabecera = CIERTO;
             p.con_ninguno = FALSO;
         }),
         {"Si crea la obra nueva", "Seleccione el asistente que desea utilizar:"}},
        {"null texts are empty",
         con([](Pagina &p) {
             p.con_cabecera = CIERTO;
             p.con_texto_propio = CIERTO;
             p.con_texto_ninguno_propio = CIERTO;
         }),
         {"", "Seleccione el asistente que desea utilizar :"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        muestra(c.pagina, [&](Dialogo &d) {
            std::vector<std::string> textos = textos_cabecera(d.describe());
            EXPECT_EQ(textos, c.textos);
            // Other lines with this name lie deeper in the page, so the parent is checked too: the
            // line directly under principal is there when the header has at least one paragraph,
            // even an empty one.
            EXPECT_EQ(d.busca("principal/linea_horizontal") != nullptr &&
                          tkusuario_padre(d.busca("principal/linea_horizontal")) == d.busca("principal"),
                      !c.textos.empty());
        });
    }
}

TEST_F(PaginaAsistentes, TheColouredLook)
{
    Imagen_t *figura = imagen_creaPredefinida(1, 40, 30);
    Pagina pagina;
    pagina.con_cabecera = CIERTO;
    pagina.imagenes = {{figura, figura, figura}};
    pagina.con_control_permisos = CIERTO;
    // One forbidden assistant makes the legend panel appear, whose background is checked below.
    pagina.permisos = {CIERTO, FALSO, CIERTO};
    for (VOBOOL con_color : {FALSO, CIERTO}) {
        SCOPED_TRACE(con_color);
        pagina.con_color = con_color;
        muestra(pagina, [&](Dialogo &d) {
            auto fondo = [&](const char *ruta) {
                tkusuario_detalle_t detalle;
                tkusuario_detalle(d.componente(ruta), &detalle);
                return detalle.color_fondo;
            };
            // Entry 48 paints the header, the options and the legend; entry 50 paints the panel
            // around the options and the picture. With colour off both expectations become
            // VO_ULONG_NINGUNO.
            ULONG f48 = con_color == CIERTO ? pnpaleta_color_rgbe_tema_fondo(48) : VO_ULONG_NINGUNO;
            ULONG f50 = con_color == CIERTO ? pnpaleta_color_rgbe_tema_fondo(50) : VO_ULONG_NINGUNO;
            EXPECT_EQ(fondo("cabecera"), f48);
            EXPECT_EQ(fondo("seleccion_asistente"), f48);
            EXPECT_EQ(fondo("Asistentes/Control_permisos"), f48);
            EXPECT_EQ(fondo("Asistentes"), f50);
            EXPECT_EQ(fondo("capas/imagen"), f50);
            tkusuario_detalle_t opciones;
            tkusuario_detalle(d.componente("seleccion_asistente"), &opciones);
            // Margins and alignments are the same in both looks, so these checks do not depend on
            // con_color.
            ULONG m = pnpaleta_tamano(0);
            EXPECT_EQ(std::vector<ULONG>(opciones.margen, opciones.margen + 4), (std::vector<ULONG>{m, m, m, m}));
            tkusuario_detalle_t imagen;
            tkusuario_detalle(d.componente("capas/imagen"), &imagen);
            EXPECT_EQ(std::vector<ULONG>(imagen.alineaciones, imagen.alineaciones + imagen.num_alineaciones),
                      (std::vector<ULONG>{6, 7, 2}));
        });
    }
    imagen_destruye(&figura);
}

TEST_F(PaginaAsistentes, ShortArraysAreReportedAndTheirMissingElementsAbsent)
{
    Imagen_t *figura = imagen_creaPredefinida(1, 40, 30);
    Pagina pagina;
    pagina.con_ninguno = FALSO;
    pagina.ayudas = {{u"Ayuda del edificio"}};
    // Help and picture are given for the first of three assistants: the other two get no picture,
    // so their layers are empty panels, and each short array brings one report, help first.
    pagina.imagenes = {{figura}};
    usar = FALSO;
    // Without Ninguno layer and assistant numbers coincide, so index 2 shows the third layer, the
    // one panel below without oculto.
    indice = 2;
    muestra(pagina, [&](Dialogo &d) {
        std::string descrito = d.describe();
        EXPECT_NE(descrito.find("        panel \"imagen\" caja_vertical alinea=6p,7p,2 desactivado oculto\n"
                                "          imagen \"imagen\" imagen=40x30\n"
                                "        panel \"radio_asistente1\" caja_vertical oculto\n"
                                "        panel \"radio_asistente2\" caja_vertical\n"),
                  std::string::npos)
            << descrito;
        d.acepta();
    });
    EXPECT_EQ(toma_informes(),
              (std::vector<std::string>{"num_asistentes == arr_NumElemsCADENA_u(textos_ayuda_asistentes)",
                                        "num_asistentes == arr_NumElemsPunteroST(imagenes_asistentes, Imagen_t)"}));
    EXPECT_EQ(usar, CIERTO);
    EXPECT_EQ(indice, 2u);
    imagen_destruye(&figura);
}

TEST_F(PaginaAsistentes, MissingAddressesAreReportedAndNothingIsWritten)
{
    Pagina pagina;
    // These values would start the page on assistant 1, and the script would change the index to
    // 0. Starting on Ninguno and keeping both shows that one absent address stops the reading and
    // writing of the other variable too.
    VOBOOL usar_host = CIERTO;
    ULONG indice_host = 1;
    for (int caso = 0; caso < 2; ++caso) {
        SCOPED_TRACE(caso);
        // Launched by hand because muestra hands over the fixture's own two addresses.
        usuario.espera("nueva_obra", [](Dialogo &d) {
            EXPECT_EQ(elegida(d), "radio_ninguno") << "the starting value 0";
            d.pulsa("radio_asistente0");
            d.acepta();
        });
        dlgokcan_lanza_u("nueva_obra", nullptr, u"Nueva obra",
                         caso == 0 ? pagina.crea(nullptr, &indice_host) : pagina.crea(&usar_host, nullptr), CIERTO,
                         FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(toma_informes(), std::vector<std::string>{caso == 0 ? "(usar_asistente) != NULL"
                                                                      : "(ind_asistente_seleccionado) != NULL"});
    }
    EXPECT_EQ(usar_host, CIERTO);
    EXPECT_EQ(indice_host, 1u);
}

TEST_F(PaginaAsistentes, AnEmptyCaptionArrayIsReportedAndLeavesNingunoAlone)
{
    // Taken before the first page, so that both rounds are covered by the check at the end.
    ULONG bloques = vemospy_num_bloques_vivos();
    for (VOBOOL con_ninguno : {CIERTO, FALSO}) {
        SCOPED_TRACE(con_ninguno);
        Pagina pagina;
        // Having no captions is reported, yet the page is still built: with Ninguno as its one
        // option, or with none.
        pagina.asistentes = {};
        pagina.con_ninguno = con_ninguno;
        muestra(pagina, [&](Dialogo &d) {
            EXPECT_EQ(d.busca("radio_ninguno") != nullptr, con_ninguno == CIERTO);
            EXPECT_EQ(d.busca("radio_asistente0"), nullptr);
        });
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_asistentes > 0"});
    }
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques) << "the page's datum died with it";
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

}  // namespace
