// Element selection by code-check compliance as a host uses it: the list's columns, icons and
// legend, the double click that chooses, sorting, the Info button, and the closing check.
#define VO_ORIGEN "pnselcum_test"

#include <orvanes2/pnselcum.h>
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/arrays.h>
#include <plataforma/basicos.h>
#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>
#include <plataforma/imagen.h>
#include <plataforma/memoria.h>
#include <plataforma/mensajes.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orv2_testing::Dialogo;

// The host's check data.
struct Comprobacion {
    // The verdict and the text that the callbacks below hand to the panel. The text points to a
    // literal, so destroying the structure does not free it.
    bool cumple;
    const char16_t *texto;
};
// Counts calls to destruye; SetUp resets it, so a test sees only its own.
int g_destruidas = 0;

VOBOOL cumple(const Comprobacion *c)
{
    return c->cumple ? CIERTO : FALSO;
}
// Returns a fresh copy that passes to the caller; the block count in TearDown would expose one
// that was not freed.
WCHAR *texto(const Comprobacion *c)
{
    return widestr_copia(c->texto);
}
void listado(const Comprobacion *c, Documento_t *documento)
{
    docuobju_anadeObjetoTexto(documento, c->texto, nullptr);
}
// Takes the address of the pointer so that it can null it after the delete, leaving the owner no
// dangling pointer.
void destruye(Comprobacion **c)
{
    ++g_destruidas;
    delete *c;
    *c = nullptr;
}

// Binds the callbacks to a name the tests then pass to the panel. The second set is the same
// except for a 0 in place of the listing, which makes the panel do without its Info button.
pnselcum_funciones_comprobacion(muro, Comprobacion, cumple, texto, listado, destruye)
pnselcum_funciones_comprobacion(muro_sin_listado, Comprobacion, cumple, texto, 0, destruye)

void compatible(ArrPuntero *elementos, ULONG id, const char16_t *ref, double valor, bool cumple_, const char16_t *t)
{
    // The append takes the structure over and nulls the pointer passed in, so nothing here deletes
    // it; the panel ends up calling destruye.
    Comprobacion *c = new Comprobacion{cumple_, t};
    pnselcum_append_elemento_compatible(elementos, id, ref, valor, Comprobacion, &c, "longitud");
    EXPECT_EQ(c, nullptr);
}

// A (meets, 5), B (fails, 9), C (incompatible, "too short").
ArrPuntero *abc()
{
    // The rows keep this order until a header is clicked, so the tests address A, B and C as 0, 1
    // and 2. C has no Comprobacion, which is why only two are destroyed later.
    ArrPuntero *e = arr_CreaPunteroConTipo(0, pnselcum_elemento_t);
    compatible(e, 1, u"A", 5.0, true, u"A passes");
    compatible(e, 2, u"B", 9.0, false, u"B fails");
    pnselcum_append_elemento_incompatible(e, 3, u"C", u"too short");
    return e;
}

// Besides components and blocks, this fixture counts live images, since the list and its legend
// use icons.
class Pnselcum : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override
    {
        EntornoLimpio::SetUp();
        // The tests compare titles and messages word for word, so the language is fixed to English
        // first.
        mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
        g_destruidas = 0;
        componentes_ = tkusuario_num_vivos();
        bloques_ = vemospy_num_bloques_vivos();
        imagenes_ = imagen_num_vivas();
    }
    void TearDown() override
    {
        EXPECT_EQ(tkusuario_num_vivos(), componentes_);
        EXPECT_EQ(vemospy_num_bloques_vivos(), bloques_);
        EXPECT_EQ(imagen_num_vivas(), imagenes_);
        EntornoLimpio::TearDown();
    }
    bool muestra(Panel_t *panel, orv2_testing::UsuarioGuion::Guion guion)
    {
        usuario.espera("cum", guion);
        VOBOOL r = dlgokcan_lanza_u("cum", nullptr, u"Cum", panel, CIERTO, FALSO);
        usuario.comprueba_fin();
        return r == CIERTO;
    }
    Panel_t *panel(ArrPuntero *e, ULONG *id, ULONG unidad = 1)
    {
        // The call takes the array over through the address of this local copy. The caller's own
        // pointer is not cleared and must not be used afterwards.
        return pnselcum_panel_seleccion_elemento(&e, u"Length", 0.01, unidad, muro, "longitud", id);
    }
    size_t componentes_ = 0, bloques_ = 0, imagenes_ = 0;
};

// Reads the name column only; a row without a background of its own gives VO_ULONG_NINGUNO, so a
// plain row cannot be confused with a coloured one.
ULONG color_fondo(orv2_testing::Lista &l, ULONG linea)
{
    orv2_testing::CeldaLista c = l.celda(linea, 1);
    return c.con_fondo ? c.fondo : VO_ULONG_NINGUNO;
}

std::string u8(const WCHAR *t)
{
    return orv2_testing::utf8(t);
}

// Starts on B, which fails its check, so accepting without any change already leads to the
// confirmation question.
TEST_F(Pnselcum, TheListShowsColumnsIconsAndLegendAndTheChosenRowStandsOut)
{
    ULONG id = 2;
    std::string unidades = orv2_testing::utf8(cnv_strextunids(1));
    ASSERT_FALSE(unidades.empty());
    muestra(panel(abc(), &id), [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("Elementos_Cumplan#2");
        EXPECT_EQ(l.num_lineas(), 3u);
        // Id 2 is the second element appended, so row 1 starts selected: ids and rows are
        // different numbers.
        EXPECT_EQ(l.seleccion(), 1u);
        EXPECT_EQ(u8(l.columna(1).titulo), std::string("Name"));
        EXPECT_EQ(u8(l.columna(2).titulo), std::string("Length (") + unidades + ")");
        EXPECT_EQ(l.columna(2).minimo, -1.0);
        EXPECT_EQ(l.columna(2).maximo, 10.0);
        EXPECT_EQ(u8(l.columna(3).titulo), std::string("Code check text"));
        EXPECT_EQ(u8(l.columna(1).ayuda), "Double click to change the selection");
        // The icon index follows the verdict: 2 meets, 1 fails, 0 is incompatible, the same order
        // as the legend below.
        EXPECT_EQ(l.celda(0, 0).indice_icono, 2u);
        EXPECT_EQ(l.celda(1, 0).indice_icono, 1u);
        EXPECT_EQ(l.celda(2, 0).indice_icono, 0u);
        EXPECT_EQ(l.celda(2, 3).texto, "too short");
        EXPECT_EQ(l.celda(0, 3).texto, "A passes");
        // The chosen row is marked by background colour 141, separately from the list's own
        // selection.
        EXPECT_EQ(color_fondo(l, 1), 141u);
        EXPECT_EQ(color_fondo(l, 0), VO_ULONG_NINGUNO);
        // The legend, in the order incompatible, failing, meeting.
        std::string leyenda = orv2_testing::toma(tkusuario_describe_componente(d.componente("Descripcion_Iconos")));
        size_t a = leyenda.find("Incompatible element"), b = leyenda.find("Element that fails a Code check."),
               c = leyenda.find("Element that meets all the Code checks.");
        EXPECT_TRUE(a < b && b < c) << leyenda;
        tkusuario_detalle_t det{};
        tkusuario_detalle(d.componente("Descripcion_Iconos"), &det);
        EXPECT_EQ(orv2_testing::utf8(det.titulo_marco), "Meaning of the icons");
        EXPECT_EQ(det.estilo_marco, 3u);
        // B fails: asked, No keeps the dialog open, Yes accepts.
        usuario.espera_caja("pregunta", "The element selected does not meet all the Code checks. Would you like to continue?",
                            [](Dialogo &q) { q.pulsa("no"); });
        // The answer to the question is queued before accepting, because the box opens inside that
        // call.
        d.acepta();
        EXPECT_TRUE(d.abierto());
        usuario.espera_caja("pregunta", "The element selected does not meet all the Code checks. Would you like to continue?",
                            [](Dialogo &q) { q.pulsa("si"); });
        d.acepta();
    });
    EXPECT_EQ(id, 2u);
    // The two compatible elements, A and B, had their data destroyed with the panel, once each.
    EXPECT_EQ(g_destruidas, 2);
}

TEST_F(Pnselcum, ADoubleClickChoosesAndTheClosingCheckJudgesTheChoice)
{
    ULONG id = 2;
    muestra(panel(abc(), &id), [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("Elementos_Cumplan#2");
        // The double click moves the choice, and its colour, from B to C; a plain selection would
        // not.
        l.doble_click(2);
        EXPECT_EQ(color_fondo(l, 2), 141u);
        EXPECT_EQ(color_fondo(l, 1), VO_ULONG_NINGUNO);
        // A meets its checks, so an incompatible choice is refused outright, with a notice and no
        // way to continue, and the dialog stays open.
        usuario.espera_caja("dlgavis_fallo", "The element selected is not compatible.");
        d.acepta();
        EXPECT_TRUE(d.abierto());
        // A is compatible and passes, so this time accepting closes the dialog with no box at all.
        l.doble_click(0);
        d.acepta();
    });
    EXPECT_EQ(id, 1u);
    // Nothing meets every check: an incompatible choice is accepted silently.
    ArrPuntero *e = arr_CreaPunteroConTipo(0, pnselcum_elemento_t);
    compatible(e, 2, u"B", 9.0, false, u"B fails");
    pnselcum_append_elemento_incompatible(e, 3, u"C", u"too short");
    id = 2;
    // With B failing and C incompatible there is nothing better to choose, so the closing check
    // lets C through.
    muestra(panel(e, &id), [&](Dialogo &d) {
        d.lista("Elementos_Cumplan#2").doble_click(1);
        d.acepta();
    });
    EXPECT_EQ(id, 3u);
    // Cancelled: untouched.
    muestra(panel(abc(), &id), [&](Dialogo &d) {
        d.lista("Elementos_Cumplan#2").doble_click(0);
        d.cancela();
    });
    // The id still holds 3 from the previous dialog; the double click on A was dropped with the
    // cancel.
    EXPECT_EQ(id, 3u);
}

TEST_F(Pnselcum, SortingKeepsTheChoiceAndInfoFollowsTheSelection)
{
    ULONG id = 2;
    muestra(panel(abc(), &id), [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("Elementos_Cumplan#2");
        l.doble_click(0);  // A chosen
        // Choice and selection now differ: the result follows the double-clicked A, while the Info
        // button follows the selected B.
        l.selecciona(1);   // B selected
        EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(d.componente("Info"))), "Code check information: B");
        usuario.espera("pnlvdocu", [](Dialogo &v) {
            EXPECT_NE(v.describe().find("B fails"), std::string::npos) << v.describe();
            v.acepta();
        });
        // For a compatible element Info opens a document viewer filled by the listado callback.
        d.pulsa("Info");
        l.selecciona(2);
        usuario.espera_caja("dlgavis_informacion", "too short");
        // C has no check data to list, so Info shows its incompatibility text in a plain message
        // box.
        d.pulsa("Info");
        l.pulsa_cabecera(1, false);  // by name, descending: C, B, A
        EXPECT_EQ(l.celda(2, 1).texto, "A");
        // Sorting moved A from row 0 to row 2, and the colour went with it: the choice is tied to
        // the element and not to its row.
        EXPECT_EQ(color_fondo(l, 2), 141u);
        d.acepta();
    });
    EXPECT_EQ(id, 1u);
}

TEST_F(Pnselcum, SmallerSetsAndBadInput)
{
    // One element, unit 145, no listing: no Info, a legend of one line.
    ArrPuntero *e = arr_CreaPunteroConTipo(0, pnselcum_elemento_t);
    compatible(e, 7, u"Only", 1.0, true, u"ok");
    ULONG id = 7;
    muestra(pnselcum_panel_seleccion_elemento(&e, u"Length", 0.01, 145, muro_sin_listado, "longitud", &id),
            [&](Dialogo &d) {
                // With unit 145 the title is the bare name, with no unit in brackets after it.
                EXPECT_EQ(u8(d.lista("Elementos_Cumplan#2").columna(2).titulo), "Length");
                EXPECT_EQ(d.busca("Info"), nullptr);
                EXPECT_EQ(d.busca("Iconos_Con_Boton"), nullptr);
                // The legend lists only the kinds present, here just the one for elements that
                // pass.
                EXPECT_EQ(tkusuario_num_hijos(d.componente("Descripcion_Iconos")), 1u);
                d.acepta();
            });
    EXPECT_EQ(id, 7u);
    // An unknown start id: reported, the first chosen and selected.
    id = 99;
    ArrPuntero *f = abc();
    muestra(pnselcum_panel_seleccion_elemento_sin_columna_valor(&f, muro, "longitud", &id), [&](Dialogo &d) {
        // Id 99 matches no element, so the panel falls back to A in row 0, and accepting writes
        // its id, 1.
        EXPECT_EQ(d.lista("Elementos_Cumplan#2").seleccion(), 0u);
        // Without the value column the list has the icon, the name and the check text, so the text
        // moves from column 3 to 2.
        EXPECT_EQ(d.lista("Elementos_Cumplan#2").info().num_columnas, 3u);
        d.acepta();
    });
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(elemento) != NULL"});
    // Null and empty arrays; an element appended to no array leaves the host's data alone.
    EXPECT_EQ(pnselcum_panel_seleccion_elemento(nullptr, u"", 0, 145, muro, "longitud", &id), nullptr);
    ArrPuntero *vacio = arr_CreaPunteroConTipo(0, pnselcum_elemento_t);
    // No panel comes back for an empty array, yet the test does not free it: the call took it
    // over, as the block count in TearDown confirms.
    EXPECT_EQ(pnselcum_panel_seleccion_elemento(&vacio, u"", 0, 145, muro, "longitud", &id), nullptr);
    Comprobacion *c = new Comprobacion{true, u"x"};
    pnselcum_append_elemento_compatible(nullptr, 1, u"X", 0, Comprobacion, &c, nullptr);
    // With no array to go into, the data stays with the caller, who has to delete it.
    EXPECT_NE(c, nullptr);
    delete c;
    // A blank reference and a repeated id are reported and appended.
    ArrPuntero *g = arr_CreaPunteroConTipo(0, pnselcum_elemento_t);
    pnselcum_append_elemento_incompatible(g, 1, u"  ", nullptr);
    pnselcum_append_elemento_incompatible(g, 1, u"D", nullptr);
    EXPECT_EQ(arr_NumElemsPunteroConTipo(g, pnselcum_elemento_t), 2u);
    // Five misuses since the last take: the null array, the empty one, the append to no array, the
    // blank reference and the repeated id.
    EXPECT_EQ(toma_informes().size(), 5u);
    // A null id pointer is accepted here: the dialog works and has nowhere to write the result.
    muestra(pnselcum_panel_seleccion_elemento_sin_columna_valor(&g, muro, "longitud", nullptr), [&](Dialogo &d) {
        EXPECT_EQ(d.lista("Elementos_Cumplan#2").celda(0, 2).texto, "");  // no description
        d.acepta();
    });
}

}  // namespace
