// Editing values in place: the list of doubles, the matrix panel, the labelled edit lines, the
// text area and its change receptor, the movable divider's mode, the close of a dialog by
// code, and valid C identifiers.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>
#include <plataforma/utilagco.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using orv2_testing::Dialogo;
using orv2_testing::toma;

namespace {

// Runs a panel inside a modal OK/Cancel dialog with a scripted user, so each test states what is
// typed and then checks what reached the caller's data.
class EdicionValores : public orv2_testing::EntornoLimpio {
protected:
    // Shows `panel` (taken) in an OK/Cancel dialog the script acts on.
    VOBOOL muestra(Panel_t *panel, orv2_testing::UsuarioGuion::Guion guion)
    {
        // The script has to be registered before the launch, because the launch returns only once
        // the dialog has closed. The check afterwards fails if the expected dialog did not appear.
        usuario.espera("dlg", std::move(guion));
        VOBOOL aceptado = dlgokcan_lanzaDialogoAceptado_u("dlg", nullptr, u"Valores", panel, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        return aceptado;
    }
};

// The caller owns the returned array and releases it with arr_DestruyeDouble.
ArrDouble *doubles(std::initializer_list<double> valores)
{
    ArrDouble *a = arr_CreaDouble(0);
    for (double v : valores)
        arr_AppendDouble(a, v);
    return a;
}

// Copies the elements out, so a failed comparison prints values and later changes to the array do
// not affect the result.
std::vector<double> valores_de(const ArrDouble *a)
{
    std::vector<double> r;
    for (ULONG i = 0; i < arr_NumElemsDouble(a); ++i)
        r.push_back(arr_GetDouble(a, i));
    return r;
}

// Builds the row and column labels; as with the doubles, the caller destroys the array.
ArrCadena *cadenas(std::initializer_list<const char *> textos)
{
    ArrCadena *a = arr_CreaCADENA(0);
    for (const char *t : textos)
        arr_AppendCADENA(a, t);
    return a;
}

// Tries one refused and one successful acceptance in the same dialog, to show that values are
// written together or not at all.
TEST_F(EdicionValores, TheListOfDoublesWritesThroughTheArrayOnAcceptanceOnlyAndWithinItsLimits)
{
    ArrDouble *valores = doubles({0.0, 10.0});
    Lista_t *lista = nullptr;
    // Returns the component and stores the list's own handle in the last argument; the two must
    // refer to the same control.
    Componente_t *comp = lista_creaArrDouble("valores", "Valores", valores, -100.0, 100.0, 0.0001, 145, 200, 400, 1, &lista);
    ASSERT_EQ(lista_getComp(lista), comp);
    lista_setNoOrdenableForzado(lista);
    EXPECT_EQ(toma(tkusuario_describe_componente(comp)),
              "lista_doubles \"valores\" texto=\"Valores\" minimo=-100 maximo=100 precision=1e-04 unidades=145 "
              "tamano=200x400 opcion=1 no_ordenable\n"
              "  edit_double \"valor_0\" = 0\n"
              "  edit_double \"valor_1\" = 10\n");
    Panel_t *panel = panel_crea("raiz");
    panel_anade(panel, comp);
    EXPECT_EQ(muestra(panel,
                      [&](Dialogo &d) {
                          d.escribe("valores/valor_1", "100.00005");  // beyond the limit by less than the precision
                          d.escribe("valores/valor_0", "-100.5");
                          // -100.5 lies below the minimum by far more than the precision of
                          // 0.0001, so the dialog stays open and even the acceptable value of the
                          // other line is not written.
                          d.acepta();
                          EXPECT_TRUE(d.abierto());
                          EXPECT_EQ(valores_de(valores), (std::vector<double>{0.0, 10.0}));
                          // The array's storage moves: the list still writes where the values are.
                          arr_InsertarDouble(valores, 0, 7.0);
                          arr_BorrarDouble(valores, 0);
                          // A comma is accepted as the decimal separator: "-3,5" is stored as
                          // -3.5.
                          d.escribe("valores/valor_0", "-3,5");
                          d.acepta();
                      }),
              1);
    // What was typed before the refusal is kept and written by the second acceptance, and
    // 100.00005 is stored as typed, not cut down to 100.
    EXPECT_EQ(valores_de(valores), (std::vector<double>{-3.5, 100.00005}));
    arr_DestruyeDouble(&valores);
}

// With three columns, celda_1_0 is element 1*3+0 = 3, which holds 4, and celda_1_2 is element
// 1*3+2 = 5, the one changed to 60.
TEST_F(EdicionValores, TheMatrixEditsEachValueAtRowTimesColumnsPlusColumnAndKeepsReadOnlyCells)
{
    ArrCadena *filas = cadenas({"0.000000", "1.000000"});
    ArrCadena *columnas = cadenas({"a", "b", "c"});
    ArrDouble *valores = doubles({1, 2, 3, 4, 5, 6});
    ArrBool *editables = arr_CreaBOOL(6);
    arr_InicializaBOOL(editables, CIERTO);
    // Element 2 is row 0, column 2, so celda_0_2 is the cell that has to refuse typing.
    arr_SetBOOL(editables, 2, FALSO);
    Panel_t *matriz = edmatriz_panel_edicion_matriz_double(filas, columnas, valores, editables, 1);
    EXPECT_EQ(muestra(matriz,
                      [](Dialogo &d) {
                          EXPECT_EQ(comp_getTexto(d.componente("matriz/columna_1")), std::string("b"));
                          EXPECT_EQ(comp_getTexto(d.componente("matriz/fila_1")), std::string("1.000000"));
                          EXPECT_EQ(comp_getTexto(d.componente("matriz/celda_1_0")), std::string("4"));
                          d.escribe("matriz/celda_1_2", "60");
                          // Uses the toolkit call directly to see its result code. The refused 30
                          // must not reach the array, where element 2 stays 3.
                          EXPECT_EQ(tkusuario_escribe(d.componente("matriz/celda_0_2"), u"30"), TKUSUARIO_SOLO_LECTURA);
                          d.acepta();
                      }),
              1);
    EXPECT_EQ(valores_de(valores), (std::vector<double>{1, 2, 3, 4, 5, 60}));

    // Counts that do not match: the labels only.
    ArrDouble *cortos = doubles({1, 2});
    // Two rows by three columns need 6 values and there are 2. The mismatch is reported and a
    // panel still comes back, with its labels but without cells.
    Panel_t *sin_celdas = edmatriz_panel_edicion_matriz_double(filas, columnas, cortos, editables, 1);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_celdas == num_valores"});
    EXPECT_EQ(tkusuario_busca(panel_getComp(sin_celdas), "celda_0_0"), nullptr);
    EXPECT_NE(tkusuario_busca(panel_getComp(sin_celdas), "columna_2"), nullptr);
    // This panel was never given to a dialog, so the test destroys it; the earlier one was taken
    // by the dialog.
    panel_destruye(&sin_celdas);
    arr_DestruyeDouble(&cortos);
    arr_DestruyeCADENA(&filas);
    arr_DestruyeCADENA(&columnas);
    arr_DestruyeDouble(&valores);
    arr_DestruyeBOOL(&editables);
}

// Each line is a panel named after its edit, so the paths repeat the name, as in "nombre/nombre",
// with the label beside it as "nombre/etiqueta".
TEST_F(EdicionValores, EditLinesAreNamedAfterTheirEditAndClearTheHelpOut)
{
    // Allocated because acceptance replaces the text through the pointer's address; the test frees
    // whatever text is there at the end.
    char *nombre = cad_copia_cadena("x");
    double valor = 2.5;
    char *ayuda = cad_copia_cadena("no");
    // The call sets ayuda to null without freeing the text, so this second pointer is needed to
    // release it.
    char *ayuda_leida = ayuda;
    EditDouble_t *edit = nullptr;
    Panel_t *raiz = panel_crea("raiz");
    panel_anadePanel(raiz, nousar_pnlEdit_TextoConAyuda("nombre", "Nombre:", 0, &nombre, 50, &ayuda, 0));
    // The final argument group includes an address that receives the edit; the test checks it was
    // filled before the dialog is launched.
    panel_anadePanel(raiz, nousar_pnlEdit_NumeroDouble("coordenada", "", &valor, -10.0, 10.0, 145, 0.0001, &edit, 15, 0, 0));
    EXPECT_EQ(ayuda, nullptr);
    vemostr_destruye(&ayuda_leida);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(muestra(raiz,
                      [](Dialogo &d) {
                          EXPECT_EQ(comp_getTexto(d.componente("nombre/etiqueta")), std::string("Nombre:"));
                          d.escribe("nombre/nombre", "abscisa");
                          // 11 exceeds the maximum of 10, so the first acceptance leaves the
                          // dialog open; -4 is within range and lets the second one through.
                          d.escribe("coordenada/coordenada", "11");
                          d.acepta();
                          EXPECT_TRUE(d.abierto());
                          d.escribe("coordenada/coordenada", "-4");
                          d.acepta();
                      }),
              1);
    // The name was typed before the refused acceptance and is still written by the one that
    // succeeds.
    EXPECT_EQ(std::string(nombre), "abscisa");
    EXPECT_EQ(valor, -4.0);
    vemostr_destruye(&nombre);
}

// Serves two registrations. The block holds the address of the result list at offset 0 and a mark
// at offset 8: with mark 1 and a data change event it records the current text, otherwise it
// records "20".
void anota_cambio(EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    auto *vistos = static_cast<std::vector<std::string> *>(vemospy_lee_puntero(bloque, 0));
    vistos->push_back(evtcomp_getCodigo(evento) == COMP_EVENTO_CAMBIO_DATOS && vemospy_lee_u32(bloque, 8) == 1
                          ? "cambio " + orv2_testing::utf8(edittext_getTextoActualEdicion_u(evtcomp_getComponente(evento)))
                          : "20");
}

// Checks that a refused edit raises no event, and that one permitted edit reaches the change
// receptor first and the component's general receptor second.
TEST_F(EdicionValores, ATextAreaIsReadOnlyUntilSaidAndItsChangeReceptorRunsBeforeEvent20)
{
    // Both receptors keep the address of this vector, so it has to outlive the dialog.
    std::vector<std::string> vistos;
    Componente_t *area = edittext_creaAreaTextoSoloLectura_u("textoVer", u"uno", 4, 40, 2);
    edittext_anadeReceptorCambio(edittext_getEditText(area),
                                 rcpcomp_creaConDato(0, anota_cambio, vemospy_parametro(2, 8, &vistos, 4, 1)));
    comp_anadeReceptorComp(area, rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, anota_cambio, vemospy_parametro(2, 8, &vistos, 4, 0)));
    Panel_t *panel = panel_crea("raiz");
    panel_anade(panel, area);
    muestra(panel, [area](Dialogo &d) {
        EXPECT_NE(d.describe().find("edit \"textoVer\" area=4x40 = \"uno\" solo_lectura"), std::string::npos);
        // Typing is refused at this point and must leave nothing in vistos.
        EXPECT_EQ(tkusuario_escribe(area, u"dos"), TKUSUARIO_SOLO_LECTURA);
        edittext_setSoloLectura(edittext_getEditText(area), FALSO);
        d.escribe("textoVer", "dos");
        d.cancela();
    });
    // One typed change gives exactly two entries, and the change receptor already sees the new
    // text "dos".
    EXPECT_EQ(vistos, (std::vector<std::string>{"cambio dos", "20"}));
}

// The divider takes its place among the children by the order of the calls, so it has to be added
// between the two panels.
TEST_F(EdicionValores, TheDividerRecordsItsModeAndSizes)
{
    Panel_t *division = panel_creaConDisposicion("pnlstab", dispporc_creaCajaHorizontal());
    panel_setEnProp(division, panel_crea("izquierda"), 0.6);
    // Mode 3, no first size and 120 as the second; the missing size is printed as a dash, giving
    // "tamano=-x120".
    panel_anadePanelMovilEx(division, 3, VO_ULONG_NINGUNO, 120, 0);
    panel_setEnProp(division, panel_crea("derecha"), 0.4);
    EXPECT_EQ(toma(tkusuario_describe_componente(panel_getComp(division))),
              "panel \"pnlstab\" proporcion_horizontal\n"
              "  panel \"izquierda\" caja_vertical en=0.60\n"
              "  separador \"panel_movil\" en=0.00 modo=3 tamano=-x120\n"
              "  panel \"derecha\" caja_vertical en=0.40\n");
    tkusuario_detalle_t d;
    tkusuario_detalle(tkusuario_busca(panel_getComp(division), "panel_movil"), &d);
    EXPECT_EQ(d.modo_divisor, 3u);
    EXPECT_EQ(d.tamano_divisor[1], 120u);
    // Reuses the same structure, so the 3 left by the divider must be overwritten: a panel that is
    // not a divider reports VO_ULONG_NINGUNO.
    tkusuario_detalle(panel_getComp(division), &d);
    EXPECT_EQ(d.modo_divisor, VO_ULONG_NINGUNO);
    panel_destruye(&division);
}

// The inspector structure is the means of seeing properties that have no text to compare.
TEST_F(EdicionValores, BordersAndBackgroundPicturesShowInTheInspector)
{
    Componente_t *comp = sttext_creaSimple("t");
    comp_setBorde(comp, FALSO);
    // Setting a border type after turning the border off must not turn it on again; the two values
    // are kept separately.
    comp_setTipoBorde(comp, 4);
    tkusuario_detalle_t d;
    tkusuario_detalle(comp, &d);
    EXPECT_EQ(d.borde_componente, 0);
    EXPECT_EQ(d.tipo_borde, 4u);
    comp_destruye(&comp);

    Panel_t *panel = panel_crea("p");
    Imagen_t *imagen = imagen_creaPredefinida(1, 16, 16);
    EXPECT_EQ(imagen_dame_color_fondo_rgb(imagen), 0xFFFFFFu);
    areaimg_pon_imagen_de_fondo_a_panel(panel, imagen);
    tkusuario_detalle(panel_getComp(panel), &d);
    // Compares addresses: the panel must show the very image it was given, not a copy.
    EXPECT_EQ(d.imagen_fondo, imagen);
    panel_destruye(&panel);
}

// Closing by code has to end the dialog with the result of a cancellation, and repeating it must
// change nothing.
TEST_F(EdicionValores, ClosingByCodeActsAsTheCloseBoxAndLeavesAClosedDialog)
{
    Dialogo_t *dialogo = nullptr;
    usuario.espera("dlg", [&dialogo](Dialogo &d) {
        dialogo = d.dialogo();
        dialogo_procesaCierre(d.dialogo());
        EXPECT_FALSE(d.abierto());
        // The second call runs inside the script, where the dialog is already closed but the
        // launch has not yet returned.
        dialogo_procesaCierre(d.dialogo());
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("dlg", nullptr, u"t", panel_crea("p"), FALSO), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(EdicionValores, ValidCIdentifiers)
{
    // Covers the empty name, a leading digit, a space, reserved words and a letter outside ASCII.
    // "int" is refused and "Int" is accepted, since C distinguishes case.
    const struct {
        const char *nombre;
        bool valido;
    } casos[] = {{"x", true},      {"_y1", true},   {"Funcion_2", true}, {"", false},   {"1x", false},
                 {"?????", false}, {"a b", false},  {"int", false},      {"bool", false}, {"while", false},
                 {"Int", true},    {"\xF1u", false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(utilagco_es_identificador_valido_c(caso.nombre), caso.valido ? CIERTO : FALSO);
    }
    // The expected literal is split after the question marks because two of them followed by a
    // single quote form a trigraph, which could turn into another character.
    EXPECT_EQ(orv2_testing::utf8(toma(utilagco_mensaje_identificador_no_valido_u("?????"))),
              "El nombre '?????" "' no es un identificador válido de C.");
}

}  // namespace
