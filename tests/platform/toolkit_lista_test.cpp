// The toolkit's lists: the caller's array edited in place, the selection it keeps, the locks,
// drawing only what it shows, the event state read during a click, and the button bar.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista.h>

#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/winuser.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using orv2_testing::Dialogo;

namespace {

// Rows of the tests: a name each.
struct Fila {
    // Borrowed: the characters belong to the fixture's nombres, or to a literal, and must outlive
    // the row.
    const char16_t *nombre;
};

// What the handlers saw.
struct Visto {
    std::vector<std::string> sucesos;
    // Set by crea. The click handler receives the row and this record but not the list, and it
    // needs the list to ask where the hit was.
    Lista_t *lista = nullptr;
};

// The offset depends on what precedes the record in the block: 8 after a leading row slot, 0 when
// the record is the only parameter.
Visto &visto(const vemospy_bloque_t *bloque, size_t desplazamiento)
{
    return *static_cast<Visto *>(vemospy_lee_puntero(bloque, desplazamiento));
}

// Fill: the cell and the row come in the two leading slots, the record after them.
void rellena(const vemospy_bloque_t *bloque)
{
    auto *celda = static_cast<RbnCelda_t *>(vemospy_lee_puntero(bloque, 0));
    auto *fila = static_cast<Fila *>(vemospy_lee_puntero(bloque, 8));
    // The code 0 and the colour 0x102030 reappear in the text that describe prints, so a change
    // here must be made there too.
    rbncelda_set_celda_tipo_TEXTO(celda, reinterpret_cast<const WCHAR *>(fila->nombre), 0, 0x102030, 0);
    rbncelda_set_ancho_minimo(celda, 40);
}

// Click: the row in the leading slot; the hit is readable while it runs.
void pulsado(const vemospy_bloque_t *bloque)
{
    auto *fila = static_cast<Fila *>(vemospy_lee_puntero(bloque, 0));
    Visto &v = visto(bloque, 8);
    // Only the first row is named "a"; the rest are logged as "otra". The hit zone is added while
    // the click is still running, because the list answers these questions only then.
    v.sucesos.push_back("pulsado " + std::string(fila->nombre[0] == u'a' ? "a" : "otra") +
                        (lista_es_evento_pulsado_sobre_icono_expansion_celda_ribbon(v.lista) ? " expansion" : "") +
                        (lista_es_evento_pulsado_sobre_icono_texto_celda_ribbon(v.lista) ? " texto" : ""));
}

void al_seleccionar(EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    Visto &v = visto(bloque, 0);
    // The index is read from the list inside the receptor, which shows that the selection has
    // already moved when the receptors run.
    v.sucesos.push_back("seleccion " + std::to_string(lista_getIndiceSeleccionado(v.lista)));
}

void accion(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    visto(bloque, 0).sucesos.push_back("accion");
}

class ListaTest : public orv2_testing::EntornoLimpio {
protected:
    ~ListaTest() override
    {
        // Tests that hand the component to a panel set comp to null, so that it is not destroyed
        // twice. The array stays with the fixture in either case.
        comp_destruye(&comp);
        arr_DestruyePunteroConTipo(&filas, struct Fila);
    }

    // A list of `n` rows ("a", "b"...) with one column, `alto` pixels high.
    Lista_t *crea(ULONG n, ULONG alto = 200, ULONG *indice = nullptr)
    {
        // Sized once, before any row is made. The rows keep c_str() pointers, and growing the
        // vector later could move the strings and leave those pointers dangling.
        nombres.resize(n);
        filas = arr_CreaPunteroST(0, Fila);
        for (ULONG i = 0; i < n; ++i) {
            // The names run on from "a" by character code, so from the 27th row they are no longer
            // letters.
            nombres[i] = std::u16string(1, static_cast<char16_t>(u'a' + i));
            arr_AppendPunteroST(filas, new_fila(nombres[i]), Fila);
        }
        comp = lista_nousar_crea("lista", filas, 0, 0, "Fila", 300, alto, 0, 0, nullptr, 0, 1, indice, &lista, 0);
        // Both slots are left at 0 because the list fills them with the cell and the row. The
        // click callback below has just one such slot, followed by the record.
        Callback *r = callback_nousar_crea(rellena, vemospy_parametro(2, 8, 0, 8, 0));
        Callback *p = callback_nousar_crea(pulsado, vemospy_parametro(2, 8, 0, 8, &v));
        lista_columnaAnade(lista, lista_nousar_columnaCreaCeldaRibbon(u"Nombre", "Fila", &r, &p));
        v.lista = lista;
        return lista;
    }

    Fila *new_fila(const std::u16string &nombre)
    {
        // propias is a deque because push_back leaves the addresses of its elements valid. With a
        // vector, the pointers already stored in filas could be lost when it grows.
        propias.push_back({nombre.c_str()});
        return &propias.back();
    }

    std::vector<std::u16string> nombres;
    std::deque<Fila> propias;
    ArrPuntero *filas = nullptr;
    Componente_t *comp = nullptr;
    Lista_t *lista = nullptr;
    Visto v;
};

TEST_F(ListaTest, EditsTheCallersArrayInPlaceAndKeepsTheSelectionWithItsLine)
{
    ULONG seleccion = 2;
    crea(4, 200, &seleccion);
    Fila nueva{u"n"};
    lista_nousar_filaInsertarDato(lista, &nueva, "Fila", 0);
    EXPECT_EQ(arr_NumElemsPuntero(filas), 5u);
    EXPECT_EQ(arr_GetPunteroConTipo(filas, 0, struct Fila), &nueva);
    EXPECT_EQ(seleccion, 3u);
    lista_filaBorrar(lista, 1);
    EXPECT_EQ(seleccion, 2u);
    lista_filaBorrar(lista, 2);  // the selected line itself
    EXPECT_EQ(seleccion, VO_ULONG_NINGUNO);
    EXPECT_EQ(arr_NumElemsPuntero(filas), 3u);

    // Set by code: nothing raised, the column kept.
    comp_anadeReceptorSeleccion(comp, rcpitsel_creaConDato(0, al_seleccionar, vemospy_parametro(1, 8, &v)));
    lista_setIndiceSeleccionado(lista, 1);
    EXPECT_EQ(seleccion, 1u);
    ULONG f = 0, c = 0;
    lista_getSeleccion(lista, &f, &c);
    EXPECT_EQ(f, 1u);
    EXPECT_EQ(c, 0u);
    EXPECT_TRUE(v.sucesos.empty());

    // Out of range: reported, nothing done.
    lista_nousar_filaInsertarDato(lista, &nueva, "Fila", 4);
    lista_filaBorrar(lista, 3);
    lista_redibuja_fila(lista, 3);
    lista_setIndiceSeleccionado(lista, 3);
    EXPECT_EQ(toma_informes().size(), 4u);
    EXPECT_EQ(arr_NumElemsPuntero(filas), 3u);
    EXPECT_EQ(seleccion, 1u);

    // A replacement selects and runs the selection receptors; a null array is refused.
    lista_nousar_cambiaDatos(lista, filas, "Fila", 0, 0);
    EXPECT_EQ(seleccion, 0u);
    EXPECT_EQ(v.sucesos, std::vector<std::string>{"seleccion 0"});
    lista_nousar_cambiaDatos(lista, nullptr, "Fila", 0, 0);
    Lista_t *otra = nullptr;
    EXPECT_EQ(lista_nousar_crea("x", nullptr, 0, 0, "Fila", 1, 1, 0, 0, nullptr, 0, 1, nullptr, &otra, 0), nullptr);
    EXPECT_EQ(otra, nullptr);
    EXPECT_EQ(toma_informes().size(), 2u);
}

TEST_F(ListaTest, DrawsOnlyTheLinesItsHeightHoldsAndWaitsForTheLastLock)
{
    // Header 17 px and rows of 21: 80 px hold three lines.
    crea(100, 80);
    orv2_testing::Lista l(comp);
    EXPECT_EQ(l.registro().rellenos, 0u);  // not shown yet
    l.muestra();
    EXPECT_EQ(l.info().capacidad, 3u);
    EXPECT_EQ(l.registro().rellenos, 3u);
    EXPECT_EQ(l.celda_dibujada(2, 0).texto, "c");
    EXPECT_FALSE(l.dibujada(3, 0));

    lista_redibuja_fila(lista, 50);  // not shown: nothing drawn
    lista_redibuja_fila(lista, 1);
    EXPECT_EQ(l.registro().rellenos, 4u);
    EXPECT_EQ(l.registro().ultima_fila_redibujada, 1u);

    // Two locks are now held, with the column lock on top. The replacement and the reorganisation
    // asked for below are kept waiting, so the fills stay at 4.
    lista_bloquea_redibujo(lista, CIERTO);
    lista_bloquea_organiza_columnas(lista, CIERTO);
    lista_nousar_cambiaDatos(lista, filas, "Fila", 0, VO_ULONG_NINGUNO);
    lista_reorganizaColumnas(lista);
    EXPECT_EQ(l.registro().rellenos, 4u);
    EXPECT_EQ(l.registro().reemplazos_con_bloqueos, 1u);
    EXPECT_EQ(l.registro().reorganizaciones, 0u);
    EXPECT_EQ(l.registro().bloqueos_redibujo, 1u);
    // Released out of order: reported, released, and the waiting draw happens.
    lista_bloquea_redibujo(lista, FALSO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"en_la_cima"});
    EXPECT_EQ(l.registro().rellenos, 7u);
    lista_bloquea_organiza_columnas(lista, FALSO);
    EXPECT_EQ(l.registro().reorganizaciones, 1u);
    EXPECT_EQ(l.registro().max_bloqueos, 2u);
    // Releasing with no lock held is reported and nothing more.
    lista_bloquea_organiza_columnas(lista, FALSO);  // none held
    EXPECT_EQ(toma_informes().size(), 1u);
}

TEST_F(ListaTest, AClickGivesTheRowAndItsHitOnlyWhileItRuns)
{
    crea(3);
    orv2_testing::Lista l(comp);
    l.muestra();
    lista_anadeReceptorDeFila(lista, rcpaccion_creaConDato(accion, vemospy_parametro(1, 8, &v)));
    l.pulsa_celda(0, 0, TKUSUARIO_ZONA_EXPANSION);
    l.pulsa_celda(0, 0, TKUSUARIO_ZONA_ICONO_TEXTO);
    l.pulsa_celda(1, 0, TKUSUARIO_ZONA_BLANCO);
    // For each click the cell's callback runs first and the row receptor second. A hit on the
    // blank zone answers no to both questions, so only the row is logged.
    EXPECT_EQ(v.sucesos, (std::vector<std::string>{"pulsado a expansion", "accion", "pulsado a texto", "accion",
                                                   "pulsado otra", "accion"}));
    // Asked after the click has ended, the list answers FALSO and reports it.
    EXPECT_EQ(lista_es_evento_pulsado_sobre_icono_texto_celda_ribbon(lista), FALSO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"lista->en_pulsado"});
    // A simulated click runs the row-action receptors too.
    v.sucesos.clear();
    // The simulated click reaches the row receptors but not the cell's callback, so no "pulsado"
    // appears.
    comp_provocaClickSimulado(comp);
    EXPECT_EQ(v.sucesos, std::vector<std::string>{"accion"});
}

TEST_F(ListaTest, ADoubleClickReceptorMayStopTheChain)
{
    crea(2);
    orv2_testing::Lista l(comp);
    // The plus turns the lambda into a plain function pointer, which is possible only because it
    // captures nothing. Its data comes through the block instead.
    auto para = +[](EventoSeleccion_t *evento, const vemospy_bloque_t *bloque) {
        visto(bloque, 0).sucesos.push_back("primero");
        evtitsel_noContinuarEncadenamiento(evento);
    };
    auto sigue = +[](EventoSeleccion_t *, const vemospy_bloque_t *bloque) { visto(bloque, 0).sucesos.push_back("segundo"); };
    // Receptors run in the order they were added, so the one that stops the chain has to go in
    // first for the other to be skipped.
    lista_anadeReceptorDobleClick(lista, rcpitsel_creaConDato(0, para, vemospy_parametro(1, 8, &v)));
    lista_anadeReceptorDobleClick(lista, rcpitsel_creaConDato(0, sigue, vemospy_parametro(1, 8, &v)));
    l.doble_click(1);
    EXPECT_EQ(v.sucesos, std::vector<std::string>{"primero"});
    // Stopping the chain does not undo the selection made by the double click.
    EXPECT_EQ(l.seleccion(), 1u);
}

TEST_F(ListaTest, ThePointerOverALineIsWhereTheHitTestFindsIt)
{
    crea(10, 80);
    orv2_testing::Lista l(comp);
    l.muestra();
    l.raton_sobre_linea(6);  // scrolls it into view
    EXPECT_EQ(l.info().primera_mostrada, 4u);
    POINT p{};
    ASSERT_NE(GetCursorPos(&p), 0);
    ULONG fila = 0, columna = 0;
    // The hit test takes the coordinates as GetCursorPos gave them. Outputs that are not wanted
    // may be null, as in this call and the next two.
    lista_dame_fila_columna_y_posicion_raton_relativa(lista, p.x, p.y, &fila, &columna, nullptr, nullptr);
    EXPECT_EQ(fila, 6u);
    EXPECT_EQ(columna, 0u);
    // A height of 5 lies within the 17 pixels of the header, so no line is found.
    lista_dame_fila_columna_y_posicion_raton_relativa(lista, p.x, 5, &fila, &columna, nullptr, nullptr);
    EXPECT_EQ(fila, VO_ULONG_NINGUNO);  // the header
    lista_dame_fila_columna_y_posicion_raton_relativa(lista, -1, p.y, &fila, nullptr, nullptr, nullptr);
    EXPECT_EQ(fila, VO_ULONG_NINGUNO);
    winuser_pruebas_set_falla_posicion_cursor(CIERTO);
    EXPECT_EQ(GetCursorPos(&p), 0);
}

TEST_F(ListaTest, HeaderChecksAndSortsAreReadDuringTheirCallback)
{
    crea(2);
    orv2_testing::Lista l(comp);
    auto marca = +[](const vemospy_bloque_t *bloque) {
        Visto &w = visto(bloque, 0);
        // 9 is neither of the expected values, so a log of 0s and 1s proves that the call wrote
        // both variables.
        VOBOOL invertir = 9, valor = 9;
        lista_get_en_evento_marcado_chekcs_columna_lista(w.lista, &invertir, &valor);
        w.sucesos.push_back("marca " + std::to_string(invertir) + std::to_string(valor));
    };
    auto ordena = +[](const vemospy_bloque_t *bloque) {
        Visto &w = visto(bloque, 0);
        w.sucesos.push_back("ordena " + std::to_string(lista_get_ordenaAscendente(w.lista)));
    };
    ColumnaLista_t *columna = lista_getColumna(lista, 0);
    lista_set_callback_marcado_checks_columna_lista_celda_ribbon(columna, callback_nousar_crea(marca, vemospy_parametro(1, 8, &v)));
    lista_set_funcion_callback_ordena_columna(columna, callback_nousar_crea(ordena, vemospy_parametro(1, 8, &v)));
    // The arguments are the column, whether to invert, and the value. The log shows them in that
    // order: "01" sets the checks and "10" inverts them.
    l.pulsa_check_cabecera(0, false, true);
    l.pulsa_check_cabecera(0, true);
    // A list sorts only once it may.
    EXPECT_EQ(tkusuario_lista_pulsa_cabecera(comp, 0, CIERTO), TKUSUARIO_OTRA_CLASE);
    lista_setOrdenable(lista, CIERTO);
    l.pulsa_cabecera(0, false);
    EXPECT_EQ(v.sucesos, (std::vector<std::string>{"marca 01", "marca 10", "ordena 0"}));
    // The list has only column 0. Neither this click nor the one refused before sorting was
    // allowed leaves an entry in the log.
    EXPECT_EQ(tkusuario_lista_pulsa_cabecera(comp, 1, CIERTO), TKUSUARIO_FUERA_DE_RANGO);
}

TEST_F(ListaTest, TheBarRoutesEachButtonToItsHandler)
{
    // Static so that the handlers can use it without a capture, which would prevent their
    // conversion to function pointers. It outlives the test, so it is cleared before use.
    static std::vector<std::string> llamadas;
    llamadas.clear();
    crea(1);
    Visto *dato = &v;
    // Logs a different text when the data is null, so the plain "1" expected at the end also
    // proves that dato reached the handler.
    auto h1 = +[](Lista_t *, void *d) { llamadas.push_back(d != nullptr ? "1" : "1 sin dato"); };
    auto h3 = +[](Lista_t *, void *) { llamadas.push_back("3"); };
    auto h2 = +[](Lista_t *, void *valor, void *) {
        llamadas.push_back(comp_getTexto(static_cast<Componente_t *>(valor)));
    };
    // One handler serves both buttons and asks the list, during the event, which of the two was
    // pressed.
    auto mueve = +[](Lista_t *l, void *, ULONG) { llamadas.push_back(lista_es_evento_subir(l) ? "subir" : "bajar"); };
    ArrPuntero *botones = arr_CreaPunteroTD(0, struct Componente_t);
    arr_AppendPunteroTD(botones, tbboton_creaEx_u("mio", nullptr, u"Mío", nullptr, nullptr, FALSO), struct Componente_t);
    Panel_t *panel = pnlstbt_nousar_creaListaBotones("lista_con_botones", lista, u"", 0, 0, 0, h1, 0, CIERTO, h1,
                                                     FALSO, 0, 0, h3, CIERTO, h2, CIERTO, mueve, 0, CIERTO, dato,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     botones, nullptr, 0, 1, 1, 0);
    comp = nullptr;  // the panel holds it now
    // Destroys the array and not the button in it: "mio" is still found inside the dialog
    // afterwards.
    arr_DestruyePunteroConTipo(&botones, struct Componente_t);
    usuario.espera("barra", [](Dialogo &d) {
        // The order of pressing is the order expected in llamadas, so a swapped handler would show
        // up as a changed sequence.
        for (const char *boton : {"botonera_1", "botonera_3", "botonera_2", "subir", "bajar"})
            d.pulsa(std::string("lista_con_botones/") + boton);
        EXPECT_EQ(d.busca("botonera_4"), nullptr);  // its flag was 0
        EXPECT_NE(d.busca("mio"), nullptr);
        d.acepta();
    });
    dlgokcan_lanzaDialogoAceptado_u("barra", nullptr, u"Barra", panel, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(llamadas, (std::vector<std::string>{"1", "3", "botonera_2", "subir", "bajar"}));
}

TEST_F(ListaTest, DescribeShowsColumnsLinesAndTheSelection)
{
    crea(2);
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, comp);
    comp = nullptr;
    usuario.espera("d", [](Dialogo &d) {
        d.lista("lista").selecciona(1);
        EXPECT_EQ(d.describe(), "dialogo \"d\" \"D\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                "  panel \"p\" caja_vertical\n"
                                "    lista \"lista\"\n"
                                "      columna 0 \"Nombre\"\n"
                                "      linea 0: [TEXTO \"a\" codigo=0 color=0x102030]\n"
                                "      linea 1 *: [TEXTO \"b\" codigo=0 color=0x102030]\n"
                                "      seleccion: 1,0\n");
    });
    dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(ListaTest, RowsHeightFollowsTheFontAndEntry31)
{
    EXPECT_EQ(pnpaleta_tamano(31), 2u);
    EXPECT_EQ(pnpaleta_tamano(0), 4u);
    EXPECT_EQ(pnpaleta_alto_preferido_lista(3), 17u + 3u * 21u);
    {
        // The other font height applies only within this block. At 20 pixels the header grows from
        // 17 to 24 and a row from 21 to 24, and after the block the font is back at 13.
        orv2_testing::AltoFuente fuente(20);
        EXPECT_EQ(pnpaleta_alto_font_px(1.0), 20u);
        EXPECT_EQ(pnpaleta_alto_preferido_lista(1), 24u + 24u);
    }
    EXPECT_EQ(pnpaleta_alto_font_px(1.0), 13u);
}

TEST_F(ListaTest, CellsTakeTheirImagesOverAndOverlaysKeepBothNames)
{
    // The starting count of live images, to which the count must return once everything made below
    // has been destroyed.
    size_t vivas = imagen_num_vivas();
    Imagen_t *base = pnpanel_crea_icono_color_rgb(16, 16, 0xFF0000, 16, 16, FALSO);
    Imagen_t *encima = pnpanel_crea_icono_color_rgb(8, 8, 0x00FF00, 8, 8, FALSO);
    Imagen_t *junta = imagen_crea_imagen_superpuesta(base, encima, 0, 0, CIERTO, 0xFFFFFF);
    EXPECT_STREQ(imagen_nombre(junta), "+");
    EXPECT_EQ(imagen_getAncho(junta), 16u);
    // A null image on top gives null and one report, and leaves base usable: it goes into the
    // group of icons below.
    EXPECT_EQ(imagen_crea_imagen_superpuesta(base, nullptr, 0, 0, CIERTO, 0), nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);

    rbnmulticono_t *dos = rbncelda_crea_multicono_2(base, nullptr);
    // The group takes base and encima over, so the test never destroys them itself. The final
    // count shows that they went with it.
    rbnmulticono_anade(dos, encima);
    rbnmulticono_t *copia = rbnmulticono_copia(dos);
    EXPECT_EQ(rbnmulticono_num_iconos(copia), 2u);
    // Two icons have the indices 0 and 1, so 2 is the first one out of range: null and a report.
    EXPECT_EQ(rbnmulticono_get_icono(copia, 2), nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
    rbnmulticono_destruye(&dos);
    rbnmulticono_destruye(&copia);
    imagen_destruye(&junta);
    EXPECT_EQ(imagen_num_vivas(), vivas);
}

TEST_F(ListaTest, ComponentsSitAtTheirDialogsPosition)
{
    // Starting from 7 shows that the call writes 0 for a component outside a dialog, and does not
    // just leave the variables as they were.
    int32_t x = 7, y = 7;
    Componente_t *suelto = boton_crea_u("b", u"B", nullptr);
    comp_getCoordenadasAbsolutas(suelto, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    Dialogo_t *dialogo = dialogo_creaModelessEx("m", nullptr, "M", 120, 40, CIERTO);
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, suelto);
    // From here on the button takes the dialog's position, 120 and 40. Destroying the dialog is
    // the only cleanup, as the panel and the button hang from it.
    dialogo_setPanel(dialogo, panel);
    comp_getCoordenadasAbsolutas(suelto, &x, &y);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 40);
    dialogo_destruye(&dialogo);
}

}  // namespace
