// The toolkit's columns over the fields of row records: each kind read at a misaligned offset,
// the callbacks launched with the row, the check a click toggles, the sortable view, redraws
// that raise nothing, describe, and the "#k" path step.
#include "muestras_imagen.h"

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using orv2_testing::Dialogo;
using orv2_testing::utf8;

namespace {

// A record laid out to the byte, every field after the first misaligned for its width.
#pragma pack(push, 2)
struct Registro {
    // Steers three results at once: the image of the icon column, the icon picked by icono_de, and
    // the background, which color gives only when this is 0. VO_USHORT_SIN_LIMITE stands for a row
    // without an icon.
    uint16_t indice;       // 0
    const WCHAR *texto;    // 2
    VOBOOL marca;          // 10
    double valor;          // 12
    const WCHAR *dato;     // 20: what the computed column reads
};
#pragma pack(pop)
// crea passes the offsets 2, 10 and 12 as plain numbers, so a changed layout would make the
// columns read the wrong bytes. These checks stop the build first. The total is 2 + 8 + 2 + 8 + 8
// = 28, which needs 8-byte pointers.
static_assert(sizeof(Registro) == 28);
static_assert(offsetof(Registro, texto) == 2);
static_assert(offsetof(Registro, marca) == 10);
static_assert(offsetof(Registro, valor) == 12);
static_assert(offsetof(Registro, dato) == 20);

// What the callbacks and receptors saw.
struct Visto {
    std::vector<std::string> sucesos;
    // One entry per call of color, in call order, so the size also counts the calls.
    std::vector<const void *> filas_color;
    Lista_t *lista = nullptr;
};

// Background: the row in the leading slot; the first row's colour is 7, the rest none.
ULONG color(const vemospy_bloque_t *bloque)
{
    const auto *fila = static_cast<const Registro *>(vemospy_lee_puntero(bloque, 0));
    // The second slot was bound to the fixture's record by crea; the first is filled with the row
    // at each call.
    auto *v = static_cast<Visto *>(vemospy_lee_puntero(bloque, 8));
    v->filas_color.push_back(fila);
    return fila->indice == 0 ? 7u : VO_ULONG_NINGUNO;
}

// The list icon of a row: its index field, mod 2.
ULONG icono_de(const vemospy_bloque_t *bloque)
{
    const auto *fila = static_cast<const Registro *>(vemospy_lee_puntero(bloque, 0));
    // The mark for no icon has to be tested before the modulo: 65535 % 2 is 1 and would pass for
    // the odd icon. The 9 lies beyond the two icons of the list, so such a cell shows an index and
    // no image name.
    return fila->indice == VO_USHORT_SIN_LIMITE ? 9u : fila->indice % 2u;
}

void calcula(CeldaListaCalculada_t *celda, const Registro *fila)
{
    // With a null field the cell is left untouched. It then reads as an empty text and sorts
    // before the others.
    if (fila->dato != nullptr)
        lista_celdaSetCadenaU(celda, fila->dato);
}

void anota(Visto *v, const std::string &suceso)
{
    v->sucesos.push_back(suceso);
}

// The event arrives as its own argument, so the block holds just the bound record, at offset 0 and
// not at 8 as in color. The other two receptors read it the same way.
void al_seleccionar(EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    anota(static_cast<Visto *>(vemospy_lee_puntero(bloque, 0)), "seleccion");
}

void al_actuar(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    anota(static_cast<Visto *>(vemospy_lee_puntero(bloque, 0)), "accion");
}

void al_cambiar(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    anota(static_cast<Visto *>(vemospy_lee_puntero(bloque, 0)), "cambio");
}

class ListaCampos : public orv2_testing::EntornoLimpio {
protected:
    ~ListaCampos() override
    {
        // The list goes before the array it works on, and the records in registros outlive both
        // because members are destroyed after this body. comp is null here when a dialog took the
        // component or when the test never called crea.
        comp_destruye(&comp);
        arr_DestruyePunteroConTipo(&filas, struct Registro);
    }

    struct Imagen_t *icono(const char *nombre)
    {
        // Each call loads an image under the name it is given, and the tests tell the icons apart
        // by that name alone.
        return imagen_nousar_carga_recurso(muestras::Recurso::funcion_tipo, 0, "pruebas", nombre);
    }

    // Rows "b" 2.5, "a" 1.0 (checked), "c" 2.5, "a" -1.0 with icons 1, 0, none, 0; the columns:
    // check, icon, text, number, computed, and the list's icon by callback; every column coloured.
    void crea(uint16_t permiso = 1, ULONG *indice = nullptr)
    {
        registros = {{1, u"b", FALSO, 2.5, u"x"},
                     {0, u"a", CIERTO, 1.0, nullptr},
                     {VO_USHORT_SIN_LIMITE, u"c", FALSO, 2.5, u"z"},
                     {0, nullptr, FALSO, -1.0, u"y"}};
        filas = arr_CreaPunteroST(0, Registro);
        // The array stores the addresses of the vector's elements. Nothing may be added to
        // registros after this loop, since a reallocation would leave the list with dangling rows.
        for (Registro &r : registros)
            arr_AppendPunteroST(filas, &r, Registro);
        // indice is where the list keeps its selected line, in the caller's variable. Most tests
        // pass null and ask the list instead.
        comp = lista_nousar_crea("lista", filas, 0, 0, "Registro", 400, 200, 0, 0, nullptr, 0, 1, indice, &lista, 0);
        v.lista = lista;
        ArrPuntero *imagenes = arr_CreaPunteroST(0, Imagen_t);
        // The order of appending fixes the meaning of the row's index field: 0 is "cero" and 1 is
        // "uno".
        arr_AppendPunteroST(imagenes, icono("cero"), Imagen_t);
        arr_AppendPunteroST(imagenes, icono("uno"), Imagen_t);
        // These belong to the list and not to a column. The number returned by icono_de picks
        // among them: 0 is "par" and 1 is "impar".
        lista_anadeIcono(lista, icono("par"));
        lista_anadeIcono(lista, icono("impar"));
        // The position here is the column index used by the tests, 0 to 4. The icon column made
        // from the list becomes number 5.
        columnas = {
            lista_nousar_columnaCreaCheckBoxU(u"Marca", "struct Registro", 10, 0, permiso),
            lista_nousar_columnaCreaIcono2(u"", 8, "struct Registro", 0, 0, &imagenes, 0, 0),
            lista_nousar_columnaCreaU(u"Texto", "struct Registro", 2, 0, 14, 0, 1),
            lista_nousar_columnaCreaNum_u(u"Valor", "struct Registro", 12, 0, 11, 0, -2.0, 3.5, 0.01, 145, nullptr, 1, 0),
            lista_nousar_columnaCreaCalculada2U(u"Dato", "const struct Registro", 14, calcula, 0, 0, 0),
        };
        EXPECT_EQ(imagenes, nullptr);  // taken over
        for (ColumnaLista_t *c : columnas) {
            // A new callback is needed for each column, because setting the background takes it
            // over and nulls the pointer. The first slot is left at 0 for the row and the second
            // carries the record.
            Callback *fondo = callback_nousar_crea(color, vemospy_parametro(2, 8, 0, 8, &v));
            lista_nousar_columnaColorFondo(c, 1, 0xFFFFFFFF, 0, &fondo, 0);
            EXPECT_EQ(fondo, nullptr);
            lista_columnaAnade(lista, c);
        }
        Callback *por_icono = callback_nousar_crea(icono_de, vemospy_parametro(1, 8, 0));
        // This column is created on the list itself and needs no lista_columnaAnade. Coming after
        // the loop, it gets no background, which is why 4 rows give 20 colour calls and not 24.
        columnas.push_back(lista_nousar_columnaIcono(lista, 1, "pnselcum_elemento_t", 0xFFFFFFFF, 0, &por_icono, 0));
        lista_columnaOrganiza(lista, columnas[2]);
        comp_anadeReceptorSeleccion(comp, rcpitsel_creaConDato(0, al_seleccionar, vemospy_parametro(1, 8, &v)));
        comp_anadeReceptorAccion(comp, rcpaccion_creaConDato(al_actuar, vemospy_parametro(1, 8, &v)));
        comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, al_cambiar, vemospy_parametro(1, 8, &v)));
    }

    // A line's cells as "kind check/icon/number/text", one word per column.
    std::string linea(orv2_testing::Lista &l, ULONG i)
    {
        // The kind is printed for every cell and the other parts only when the cell has them, so
        // one string comparison also shows that nothing extra was filled in.
        std::string r;
        for (const orv2_testing::CeldaLista &c : l.celdas(i)) {
            r += r.empty() ? "" : " | ";
            r += c.tipo;
            if (c.con_check)
                r += c.marcado ? " x" : " -";
            // An index of 65535 differs from VO_ULONG_NINGUNO and is therefore printed, with an
            // empty image name after the colon.
            if (c.indice_icono != VO_ULONG_NINGUNO)
                r += " " + std::to_string(c.indice_icono) + ":" + c.imagenes;
            // to_string gives six decimals and the cut keeps four characters: 2.5 becomes "2.50",
            // while -1.0 loses a digit to its sign and becomes "-1.0".
            if (c.con_numero)
                r += " " + std::to_string(c.numero).substr(0, 4);
            if (c.con_texto)
                r += " \"" + c.texto + "\"";
        }
        return r;
    }

    // The texts of the rows in display order.
    std::string orden()
    {
        std::string r;
        for (ULONG i = 0; i < lista_getNumFilas(lista); ++i) {
            // The row is asked of the list by display position. Reading filas would give the
            // array's order, which sorting does not change.
            const auto *fila = static_cast<const Registro *>(lista_filaObtener2(lista, i, "i_datos_fila_t"));
            r += fila->texto != nullptr ? utf8(fila->texto) : "-";
        }
        return r;
    }

    muestras::Recurso recurso{RECURSO_IMAGEN_ICO, muestras::ico_16_4bits()};
    std::vector<Registro> registros;
    std::vector<ColumnaLista_t *> columnas;
    ArrPuntero *filas = nullptr;
    Componente_t *comp = nullptr;
    Lista_t *lista = nullptr;
    Visto v;
};

TEST_F(ListaCampos, EachColumnReadsItsFieldAtItsOffsetAndTheCallbacksGetTheRow)
{
    crea();
    orv2_testing::Lista l(comp);
    // Row 0 has index 1, so the column's image is "uno" and the callback's 1 % 2 picks "impar".
    // Its check is off.
    EXPECT_EQ(linea(l, 0), "CHECK - | ICONO 1:uno | TEXTO \"b\" | NUMERO 2.50 | TEXTO \"x\" | ICONO 1:impar");
    EXPECT_EQ(linea(l, 1), "CHECK x | ICONO 0:cero | TEXTO \"a\" | NUMERO 1.00 | TEXTO \"\" | ICONO 0:par");
    EXPECT_EQ(linea(l, 2), "CHECK - | ICONO 65535: | TEXTO \"c\" | NUMERO 2.50 | TEXTO \"z\" | ICONO 9:");
    EXPECT_EQ(linea(l, 3), "CHECK - | ICONO 0:cero | TEXTO \"\" | NUMERO -1.0 | TEXTO \"y\" | ICONO 0:par");
    // Every coloured cell asked with its own row; the colour shows where one is answered.
    EXPECT_EQ(v.filas_color.size(), 20u);
    EXPECT_EQ(v.filas_color[5], &registros[1]);
    EXPECT_TRUE(l.celda(1, 3).con_fondo);
    EXPECT_EQ(l.celda(1, 3).fondo, 7u);
    EXPECT_FALSE(l.celda(0, 3).con_fondo);
    EXPECT_FALSE(l.celda(1, 5).con_fondo);  // the icon column was given none

    tkusuario_columna_lista_t numero = l.columna(3);
    EXPECT_EQ(numero.clase, TKUSUARIO_COLUMNA_NUMERO);
    EXPECT_EQ(numero.desplazamiento, 12u);
    EXPECT_EQ(numero.minimo, -2.0);
    EXPECT_EQ(numero.maximo, 3.5);
    EXPECT_EQ(numero.precision, 0.01);
    EXPECT_EQ(numero.unidad, 145u);
    EXPECT_EQ(l.columna(1).num_imagenes, 2u);
    EXPECT_EQ(l.columna(0).editable, CIERTO);
    EXPECT_EQ(l.columna(2).organizada, CIERTO);
    EXPECT_EQ(l.info().num_iconos, 2u);
    lista_columnaSetAyuda_u(columnas[2], u"Doble clic");
    EXPECT_EQ(utf8(l.columna(2).ayuda), "Doble clic");
}

TEST_F(ListaCampos, AClickTogglesAnEditableCheckThenRaisesTheActionAndTheChange)
{
    crea();
    orv2_testing::Lista l(comp);
    l.pulsa_celda(2, 0);
    EXPECT_EQ(registros[2].marca, CIERTO);
    EXPECT_EQ(v.sucesos, (std::vector<std::string>{"seleccion", "cambio", "accion", "cambio"}));
    v.sucesos.clear();
    l.pulsa_celda(2, 0);
    EXPECT_EQ(registros[2].marca, FALSO);
    EXPECT_EQ(v.sucesos, (std::vector<std::string>{"accion", "cambio"}));  // already selected
    // A click elsewhere toggles nothing.
    l.pulsa_celda(1, 2);
    EXPECT_EQ(registros[1].marca, CIERTO);
}

TEST_F(ListaCampos, AReadOnlyCheckRefusesTheClickAsAReadOnlyEdit)
{
    crea(0);
    // The toolkit's own function is called here because its result code is what matters. The
    // refusal comes before anything else: the check stays on, no line is selected and no receptor
    // runs.
    EXPECT_EQ(tkusuario_lista_pulsa_celda(comp, 1, 0, TKUSUARIO_ZONA_ICONO_TEXTO), TKUSUARIO_SOLO_LECTURA);
    EXPECT_EQ(registros[1].marca, CIERTO);
    EXPECT_EQ(lista_getIndiceSeleccionado(lista), VO_ULONG_NINGUNO);
    EXPECT_TRUE(v.sucesos.empty());
}

TEST_F(ListaCampos, TheSortableViewOrdersTheLinesAndLeavesTheArrayAsItIs)
{
    // The list writes each new position of the selected row into this variable, so the checks
    // below read it directly.
    ULONG seleccion = 2;  // "c"
    crea(1, &seleccion);
    orv2_testing::Lista l(comp);
    l.muestra();
    // An unsortable list refuses the click.
    EXPECT_EQ(tkusuario_lista_pulsa_cabecera(comp, 2, CIERTO), TKUSUARIO_OTRA_CLASE);
    lista_setOrdenable(lista, CIERTO);
    struct Caso {
        ULONG columna;
        bool ascendente;
        const char *orden;
        ULONG seleccion;  // where "c" went
    };
    // In the expected orders "-" is the row with the null text, whose number is -1.0. By number
    // ascending the rows are -1.0, 1.0, 2.5, 2.5, hence "-abc" with "c" at 3.
    const Caso casos[] = {
        {2, true, "-abc", 3},   // texts exactly, the null one as empty
        {2, false, "cba-", 0},
        {3, true, "-abc", 3},   // numbers
        {3, false, "bca-", 1},  // the two 2.5 in the array's order either way
        {0, false, "abc-", 2},  // checks
        {4, true, "ab-c", 3},   // computed texts: "", "x", "y", "z"
        {1, true, "a-bc", 3},   // icon indices, 65535 last
        {5, false, "cba-", 0},  // the list's icons by callback: 9, 1, 0, 0
    };
    // The cases run on one list without a reset. Ties follow the array and not the view before:
    // the second case leaves "c" ahead of "b", yet the third puts "b" first again.
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.orden));
        l.pulsa_cabecera(c.columna, c.ascendente);
        EXPECT_EQ(orden(), c.orden);
        EXPECT_EQ(seleccion, c.seleccion);
        EXPECT_EQ(l.celda_dibujada(c.seleccion, 2).texto, "c");
    }
    // One for each case; the click refused before the list became sortable is not counted.
    EXPECT_EQ(l.registro().ordenaciones, 8u);
    EXPECT_TRUE(v.sucesos.empty());  // no event
    for (ULONG i = 0; i < 4; ++i)
        EXPECT_EQ(arr_GetPunteroConTipo(filas, i, struct Registro), &registros[i]);

    // A line edit puts the lines back in the array's order, the selection with its row.
    lista_filaBorrar(lista, 0);
    EXPECT_EQ(orden(), "ac-");
    EXPECT_EQ(seleccion, 1u);
    EXPECT_EQ(lista_filaObtener2(lista, 3, "Registro"), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"indice < lista->num_lineas()"});
}

TEST_F(ListaCampos, RedrawsAreCountedAndRaiseNothing)
{
    crea();
    orv2_testing::Lista l(comp);
    l.muestra();
    // Showing the list has already run the colour callbacks, so the count is compared with this
    // starting value: 5 more for the single line and 4 x 5 for the whole list.
    ULONG colores = l.registro().colores;
    lista_filaActualizar(lista, 1);
    lista_actualizarLista(lista);
    EXPECT_EQ(l.registro().redibujos_fila, 1u);
    EXPECT_EQ(l.registro().redibujos_lista, 1u);
    EXPECT_EQ(l.registro().colores, colores + 5 + 20);
    EXPECT_TRUE(v.sucesos.empty());
    EXPECT_EQ(lista_getLista(comp), lista);
    Componente_t *boton = boton_crea_u("b", u"B", nullptr);
    // A component that is not a list gives null and one report, which is collected at the end of
    // the test.
    EXPECT_EQ(lista_getLista(boton), nullptr);
    comp_destruye(&boton);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(lista) != NULL"});
}

TEST_F(ListaCampos, DescribePrintsTheFieldColumnsAndTheirCells)
{
    crea(0);
    Panel_t *panel = panel_creaConDisposicion("raiz", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, comp, DISPBORDE_CENTRO);
    comp = nullptr;  // the dialog's now
    // The handler must be registered before the launch, which runs it while the dialog is up. It
    // has to close the dialog itself.
    usuario.espera("campos", [](Dialogo &d) {
        std::string texto = d.describe();
        EXPECT_NE(texto.find("columna 0 \"Marca\" check desplazamiento=10 solo_lectura color_fondo\n"), std::string::npos) << texto;
        EXPECT_NE(texto.find("columna 5 \"\" icono_lista\n"), std::string::npos) << texto;
        EXPECT_NE(texto.find("linea 1: [CHECK [x] fondo=0x000007] [ICONO cero indice=0 fondo=0x000007] "
                             "[TEXTO \"a\" fondo=0x000007] [NUMERO 1 fondo=0x000007] [TEXTO \"\" fondo=0x000007] "
                             "[ICONO par indice=0]\n"),
                  std::string::npos)
            << texto;
        d.cancela();
    });
    dlgokcan_lanzaDialogoAceptado_u("campos", nullptr, u"Campos", panel, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(ListaCampos, APathStepWithANumberTakesThatMatchInTreeOrder)
{
    Panel_t *panel = panel_creaConDisposicion("raiz", dispcaja_creaCajaVertical());
    panel_anade(panel, boton_crea_u("igual", u"1", nullptr));
    panel_anade(panel, boton_crea_u("igual", u"2", nullptr));
    usuario.espera("dos", [](Dialogo &d) {
        // A name without a number takes the first match, the same as "#1". Counting starts at 1,
        // so "#0" finds nothing, just as a number past the last match does.
        EXPECT_EQ(utf8(comp_getTexto_u(d.componente("igual"))), "1");
        EXPECT_EQ(utf8(comp_getTexto_u(d.componente("igual#1"))), "1");
        EXPECT_EQ(utf8(comp_getTexto_u(d.componente("raiz/igual#2"))), "2");
        EXPECT_EQ(d.busca("igual#3"), nullptr);
        EXPECT_EQ(d.busca("igual#0"), nullptr);
        d.cancela();
    });
    dlgokcan_lanzaDialogoAceptado_u("dos", nullptr, u"Dos", panel, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

}  // namespace
