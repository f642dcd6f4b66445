// The multiple-selection copy: an edit goes into the marked editable cells of its kind over the
// same columns, whose cell callbacks then run after the edited cell's; kind by kind, what is
// copied and what is not.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>
#include <plataforma/ebaundo.h>
#include <plataforma/memoria.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Copia = PanelTabla;

// Turns table coordinates into a component path, whose rows count one higher: celda(0, 1) gives
// "@1,1" and celda(12, 0) gives "@13,0".
std::string celda(ULONG fila, ULONG columna)
{
    return "@" + std::to_string(fila + 1) + "," + std::to_string(columna);
}

TEST_F(Copia, AnEditGoesIntoTheMarkedCellsOfItsColumnsOnly)
{
    // Two cells in column 1, `a` above `b`, and `c` beside `b` in column 2. All are editable
    // doubles, so the column is the only thing that can keep `c` out of the copy.
    double a = 1, b = 2, c = 3;
    pntabla_set_atributo_seleccion_multiple(t);
    for (const char16_t *titulo : {u"0", u"1", u"2"})
        pntabla_append_cabecera_u(t, titulo, nullptr, nullptr, 2, 5, 0, nullptr);
    for (auto [fila, columna, valor, nombre] : {std::tuple{0u, 1u, &a, "a"}, std::tuple{1u, 1u, &b, "b"},
                                                std::tuple{1u, 2u, &c, "c"}}) {
        pntabla_append_dato_double(t, fila, columna, valor, 0, 100, 0.01, 145, 8, CIERTO);
        Callback *cambio = callback_ulong(accion(nombre));
        // Goes to the cell just appended, so it has to stay inside the loop, right after the
        // append.
        pntabla_modificador_set_callback_cambiado_dato(t, &cambio);
    }
    for (auto [columna, nombre] : {std::pair{1u, "columna 1"}, std::pair{2u, "columna 2"}}) {
        Callback *cambio = callback_ulong(accion(nombre));
        pntabla_set_callback_cambiado_datos_columna(t, columna, &cambio);
    }
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        for (auto [fila, columna] : {std::pair{0u, 1u}, std::pair{1u, 1u}, std::pair{1u, 2u}})
            pntabla_marca_celda_con_seleccion_multiple(t, fila, columna);
        // The order is the rule under test: the edited cell's callback, then the copied cell's,
        // then the column's. The column callback runs once although two of its cells changed, and
        // that of column 2 does not run.
        d.escribe(celda(0, 1) + "/doub", "7.5");
        EXPECT_EQ(registro, (std::vector<std::string>{"a", "b", "columna 1"}));
        EXPECT_EQ(a, 7.5);
        EXPECT_EQ(b, 7.5) << "the other cell of column 1";
        EXPECT_EQ(c, 3.0) << "column 2 untouched";
        d.acepta();
    }));
}

// A combo box built by a callback without datum.
void *crea_caja(const vemospy_bloque_t *)
{
    // Starts with no selection and is tied to no variable, so the cell has no host value to offer
    // to other cells.
    CajaSel_t *caja = cajasel_crea("caja");
    cajasel_anade_con_valor_u(caja, u"uno", 1);
    cajasel_anade_con_valor_u(caja, u"dos", 2);
    return caja;
}

// The host data of a kind-13 button: one double, or one u32, in a new descriptor.
struct DatoBoton {
    double real = 0;
    ULONG entero = 0;
    bool es_real = true;
};

void *describe_dato(const vemospy_bloque_t *bloque)
{
    // Reads back the pointer packed as the first parameter when the callback was created, one of
    // the elements of `boton`.
    auto *dato = static_cast<DatoBoton *>(vemospy_lee_puntero(bloque, 0));
    // Each call makes a new descriptor that points at the member itself and not at a copy, which
    // is how a copy between buttons reaches `boton`. The caller has to destroy it; the test checks
    // that none is left alive.
    struct ebaundo_descriptor_t *descriptor = ebaundo_descriptor_crea();
    if (dato->es_real)
        ebaundo_descriptor_anade_double(descriptor, &dato->real);
    else
        ebaundo_descriptor_anade_ulong(descriptor, &dato->entero);
    return descriptor;
}

// Every kind in column 0, a source row and its target row below it (kind 13: one source and three
// targets), all marked: a change of a source reaches its own kind only; each target's cell
// callback tells that it was written.
TEST_F(Copia, KindByKindWhatIsCopied)
{
    pntabla_set_atributo_seleccion_multiple(t);
    WCHAR *texto[2] = {nullptr, nullptr};
    ULONG numero[2] = {1, 2};
    VOBOOL casilla[2] = {FALSO, FALSO};
    VOBOOL icono[2] = {FALSO, FALSO};
    uint16_t combo[2] = {1, 1};
    // Source; compatible and different; equal; incompatible.
    DatoBoton boton[4] = {{5, 0, true}, {1, 0, true}, {5, 0, true}, {0, 1, false}};
    // Logs "escrita" with the row number, and must be called right after the append of a target,
    // since the modifier acts on the last cell appended.
    auto escrita = [&](ULONG fila) {
        Callback *cambio = callback_ulong(accion("escrita " + std::to_string(fila)));
        pntabla_modificador_set_callback_cambiado_dato(t, &cambio);
    };
    // For k = 0 this appends the sources at rows 0, 2, 4, 6, 8 and 10, and for k = 1 their targets
    // one row below. Only targets get a callback, so the log lists written cells and leaves out
    // the edited one.
    for (ULONG k = 0; k < 2; ++k) {
        pntabla_append_dato_texto_u(t, 0 + k, 0, &texto[k], 10, CIERTO);
        if (k == 1)
            escrita(1);
        pntabla_append_dato_ulong(t, 2 + k, 0, &numero[k], 0, 100, 4, CIERTO);
        if (k == 1)
            escrita(3);
        pntabla_append_dato_vobool_u(t, 4 + k, 0, &casilla[k], nullptr, nullptr, CIERTO, 0);
        if (k == 1)
            escrita(5);
        pntabla_append_dato_vobool_u(t, 6 + k, 0, &icono[k], nullptr, nullptr, CIERTO, 4);
        if (k == 1)
            escrita(7);
        CajaSel_t *caja = cajasel_crea_con_dato_ushort("tipo", &combo[k]);
        cajasel_anade_con_valor_u(caja, u"uno", 1);
        cajasel_anade_con_valor_u(caja, u"dos", 2);
        pntabla_append_dato_cajasel_ushort_en_bloque(t, 8 + k, 0, 8 + k, 0, &combo[k], caja, CIERTO);
        if (k == 1)
            escrita(9);
        Callback *crea = callback_nousar_crea(crea_caja, vemospy_parametro(1, 8, nullptr));
        pntabla_append_dato_cajasel_callback_en_bloque(t, 10 + k, 0, 10 + k, 0, &crea, CIERTO);
        if (k == 1)
            escrita(11);
    }
    // Rows 12 to 15: the source button and its three targets. Each has a regeneration callback
    // that logs "boton", so a single "boton" later shows that only the clicked one ran it.
    for (ULONG k = 0; k < 4; ++k) {
        Callback *regen = callback_ulong(accion("boton", i_TREGEN_CELDA));
        Callback *dato = callback_nousar_crea(describe_dato, vemospy_parametro(1, 8, &boton[k]));
        pntabla_append_dato_boton_edicion_multiple_tregen_en_bloque_u(t, 12 + k, 0, 12 + k, 0, "mio", nullptr,
                                                                      pntabla_icono_boton_listado(), nullptr, 0,
                                                                      &regen, &dato);
        if (k > 0)
            escrita(12 + k);
    }
    // Six pairs and four buttons: 6 * 2 + 4 = 16. It has to grow with the rows above, or the new
    // ones stay unmarked.
    const ULONG num_filas = 16;
    // Returns the log and empties it, so that each step is compared with its own entries only.
    auto toma = [&] {
        std::vector<std::string> r = registro;
        registro.clear();
        return r;
    };
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // Every row is marked, sources included, so whatever is not copied below is left out for
        // its kind or its value and not for lack of a mark.
        for (ULONG fila = 0; fila < num_filas; ++fila)
            pntabla_marca_celda_con_seleccion_multiple(t, fila, 0);
        d.escribe(celda(0, 0) + "/text_u", "hola");
        EXPECT_EQ(toma(), std::vector<std::string>{"escrita 1"});
        EXPECT_EQ(PanelTabla::texto(d.componente(celda(1, 0) + "/text_u")), "hola");
        d.escribe(celda(2, 0) + "/ulon", "9");
        EXPECT_EQ(toma(), std::vector<std::string>{"escrita 3"});
        EXPECT_EQ(numero[1], 9u);
        // Looks 0 and 4 are one kind: each check copies into both.
        d.pulsa(celda(4, 0) + "/chk");
        EXPECT_EQ(toma(), (std::vector<std::string>{"escrita 5", "escrita 7"}));
        // Row 6 is the source of the other look, but it is marked as well, so it takes the value
        // without leaving a log entry.
        for (ULONG fila : {5u, 6u, 7u})
            EXPECT_EQ(pntabla_get_dato_vobool(t, fila, 0), CIERTO) << fila;
        EXPECT_EQ(comp_estaMarcado(d.componente(celda(5, 0) + "/chk")), CIERTO);
        EXPECT_EQ(std::string(imagen_nombre(comp_getIcono(d.componente(celda(7, 0) + "/icono")))), "rev_si");
        // Depends on the step before: row 6 already holds the copied CIERTO, so this click turns
        // it to FALSO and carries that back to rows 4, 5 and 7.
        d.raton(celda(6, 0) + "/icono", RATON_CLIC);
        EXPECT_EQ(toma(), (std::vector<std::string>{"escrita 5", "escrita 7"}));
        for (ULONG fila : {4u, 5u, 7u})
            EXPECT_EQ(pntabla_get_dato_vobool(t, fila, 0), FALSO) << fila;
        EXPECT_EQ(comp_estaMarcado(d.componente(celda(5, 0) + "/chk")), FALSO);
        EXPECT_EQ(std::string(imagen_nombre(comp_getIcono(d.componente(celda(7, 0) + "/icono")))), "rev_no");
        // A bound combo's value also reaches a box built by a callback; not the other way.
        d.selecciona(celda(8, 0) + "/tipo", 1);
        EXPECT_EQ(toma(), (std::vector<std::string>{"escrita 9", "escrita 11"}));
        // The position 1 selected above is the second entry, "dos", and what reaches the bound
        // variable is its value, 2.
        EXPECT_EQ(combo[1], 2);
        d.selecciona(celda(10, 0) + "/caja", 1);
        EXPECT_TRUE(toma().empty()) << "a combo built without datum is not copied";
        // The source holds 5. Row 13 held 1 and is written, row 14 already holds 5, and row 15
        // exposes a u32 instead of a double, so it keeps its 1.
        d.clic(celda(12, 0));
        EXPECT_EQ(toma(), (std::vector<std::string>{"boton", "escrita 13"})) << "equal and incompatible: not written";
        EXPECT_EQ(boton[1].real, 5.0);
        EXPECT_EQ(boton[3].entero, 1u);
        EXPECT_EQ(ebaundo_num_datos_vivos(), 0u);
        d.acepta();
    }));
    // The pointer started as null and is tested first, because a string can't be built from a null
    // pointer; a missing copy then fails the comparison instead of crashing.
    EXPECT_EQ(texto[1] != nullptr ? std::u16string(texto[1]) : std::u16string(), u"hola");
    // Taken by reference so that the function gets the address of the array's own element and not
    // that of a loop copy.
    for (WCHAR *&w : texto)
        widestr_nousar_destruye_opcional(&w, VO_ORIGEN, __LINE__);
}

}  // namespace
