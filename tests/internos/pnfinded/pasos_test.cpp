// The find and replace steps on a rich text without a dialog, the match test under them, and
// the text each opener starts its dialog with.
#include "pnfinded.h"

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;
using namespace pnfinded;

namespace {

// Exercises the search and replace functions directly on an editable rich text, then the two
// functions that open their dialogs. A test gets its text and selection from texto, calls one step
// and compares the result with estado, which joins the text and the selection in one string. The
// fixture keeps one component at a time in comp, and TearDown destroys the last one before the
// base class finishes.
class Pasos : public orv2_testing::EntornoLimpio {
protected:
    void TearDown() override
    {
        comp_destruye(&comp);
        EntornoLimpio::TearDown();
    }
    // Replaces the previous component, so a loop can call it once per case. The pointer it returns
    // belongs to comp and is no longer valid after the next call.
    RTFText_t *texto(const char *t, ULONG inicio = 0, ULONG fin = 0)
    {
        comp_destruye(&comp);
        comp = rtftext_crea_editable("rtf", 10, 60, 2, &valor);
        RTFText_t *r = rtftext_getRTFText(comp);
        rtftext_insertarTextoEnPosicionCursor(r, orv2_testing::cp1252(t).c_str());
        // Set after the insertion, which moves the caret; the default 0, 0 puts it at the top with
        // nothing selected.
        rtftext_setSeleccion(r, inicio, fin);
        return r;
    }
    // The text "abc" with its last two letters selected reads "abc 1-3". An empty text leaves just
    // the blank and the selection.
    std::string estado() const
    {
        RTFText_t *r = rtftext_getRTFText(comp);
        ULONG i = 0, f = 0;
        rtftext_getPosicionSeleccion(r, &i, &f);
        return std::string(comp_getTexto(comp)) + " " + std::to_string(i) + "-" + std::to_string(f);
    }

    RTF_t *valor = nullptr;
    Componente_t *comp = nullptr;
};

TEST_F(Pasos, TheMatchTestFoldsCaseOnlyWithFalsoAndTakesWholeWordsOnlyWithCierto)
{
    struct Caso {
        const char *donde, *buscado;
        VOBOOL palabra, mayusculas;
        // Where the match starts, counted from 0, or -1 if there is none.
        int32_t indice;
    };
    // The value 2 is neither FALSO nor CIERTO: as mayusculas it does not fold case, and as palabra
    // it does not ask for whole words. So "cat" is found at 3 inside "concatenate" with 2, but
    // with CIERTO only at 12, as a word of its own.
    const Caso casos[] = {
        {"x Abc", "abc", FALSO, FALSO, 2},       {"x Abc", "abc", FALSO, CIERTO, -1},
        {"x Abc", "abc", FALSO, 2, -1},          {"concatenate", "cat", CIERTO, FALSO, -1},
        {"concatenate", "cat", 2, FALSO, 3},     {"concatenate cat", "cat", CIERTO, FALSO, 12},
        {"Ñandú", "ñandú", FALSO, FALSO, 0},     {"", "a", FALSO, FALSO, -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.donde) + " / " + c.buscado);
        EXPECT_EQ(i_busca_subcadena(orv2_testing::u16(c.donde).c_str(), orv2_testing::cp1252(c.buscado).c_str(),
                                    c.palabra, c.mayusculas),
                  c.indice);
    }
}

TEST_F(Pasos, FindNextSelectsEachOccurrenceInTurnAndKeepsTheLastWhenThereIsNoMore)
{
    RTFText_t *r = texto("one cat two Cat three cat");
    // Each search goes on from the selection the last one left, so the same call moves from 4-7 to
    // 12-15 and then 22-25.
    for (const char *esperado : {"4-7", "12-15", "22-25"}) {
        EXPECT_EQ(i_busca_siguiente(r, "cat", FALSO, FALSO), CIERTO);
        EXPECT_EQ(estado(), std::string("one cat two Cat three cat ") + esperado);
    }
    // The search does not wrap round to the first "cat", and failing leaves the selection where it
    // was.
    EXPECT_EQ(i_busca_siguiente(r, "cat", FALSO, FALSO), FALSO);
    EXPECT_EQ(estado(), "one cat two Cat three cat 22-25");
}

TEST_F(Pasos, ReplaceAllGoesFromTheTopOnceAndNeverInsideItsOwnReplacement)
{
    struct Caso {
        const char *texto;
        ULONG inicio, fin;
        const char *buscado, *reemplazo;
        VOBOOL palabra, mayusculas;
        VOBOOL respuesta;
        const char *estado;
    };
    // The first case starts at 14 yet replaces the "cat" at 4 too, so the caret does not limit the
    // work. In "aaa" each "a" becomes "aa" once, giving six and not an endless run. After a
    // success the caret stands behind the last replacement; with no match the selection 2-5 stays.
    const Caso casos[] = {
        {"one cat two Cat three cat", 14, 14, "cat", "dog", FALSO, FALSO, CIERTO, "one dog two dog three dog 25-25"},
        {"cat cat", 0, 0, "cat", "cats", FALSO, FALSO, CIERTO, "cats cats 9-9"},
        {"aaa", 1, 2, "a", "aa", FALSO, FALSO, CIERTO, "aaaaaa 6-6"},
        {"aaaa", 0, 0, "aa", "", FALSO, FALSO, CIERTO, " 0-0"},
        {"cat Cat", 0, 0, "cat", "x", FALSO, CIERTO, CIERTO, "x Cat 1-1"},
        {"concatenate cat", 0, 0, "cat", "dog", CIERTO, FALSO, CIERTO, "concatenate dog 15-15"},
        {"no hay nada", 2, 5, "cat", "dog", FALSO, FALSO, FALSO, "no hay nada 2-5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.texto) + ": " + c.buscado + " > " + c.reemplazo);
        RTFText_t *r = texto(c.texto, c.inicio, c.fin);
        EXPECT_EQ(i_reemplaza_todo(r, c.buscado, c.reemplazo, c.palabra, c.mayusculas), c.respuesta);
        EXPECT_EQ(estado(), c.estado);
    }
}

TEST_F(Pasos, ReplaceTakesTheWholeSelectionThatHoldsTheTextThenSelectsTheNext)
{
    struct Caso {
        const char *texto;
        ULONG inicio, fin;
        VOBOOL palabra, mayusculas;
        VOBOOL respuesta;
        const char *estado;
    };
    // In the first case 0-3 becomes "x" and the next "abc" is then at 2-5. The phrase of 24
    // characters is replaced whole because it contains "abc", and the answer is CIERTO although
    // nothing follows. If the selection does not match, nothing is replaced and the search merely
    // moves on.
    const Caso casos[] = {
        {"Abc abc", 0, 3, FALSO, FALSO, CIERTO, "x abc 2-5"},
        {"Abc abc", 0, 3, FALSO, CIERTO, CIERTO, "Abc abc 4-7"},  // not replaced: the next found
        {"concatenate abc", 0, 11, CIERTO, FALSO, CIERTO, "concatenate abc 12-15"},
        {"una frase con abc dentro", 0, 24, FALSO, FALSO, CIERTO, "x 1-1"},  // CIERTO with no next
        {"Abc abc", 2, 2, FALSO, FALSO, CIERTO, "Abc abc 4-7"},
        {"nada", 1, 3, FALSO, FALSO, FALSO, "nada 1-3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.inicio) + "-" + std::to_string(c.fin));
        RTFText_t *r = texto(c.texto, c.inicio, c.fin);
        EXPECT_EQ(i_reemplaza(r, "abc", "x", c.palabra, c.mayusculas), c.respuesta);
        EXPECT_EQ(estado(), c.estado);
    }
}

TEST_F(Pasos, AnEmptySearchTextIsReportedAndChangesNothing)
{
    RTFText_t *r = texto("abc", 1, 2);
    EXPECT_EQ(i_reemplaza(r, "", "x", FALSO, FALSO), FALSO);
    EXPECT_EQ(i_reemplaza_todo(r, "", "x", FALSO, FALSO), FALSO);
    EXPECT_EQ(estado(), "abc 1-2");
    // One report from each of the two calls, and neither touched the text or the selection.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"cad_es_cadena_vacia(cadena_a_buscar) == FALSO",
                                                         "cad_es_cadena_vacia(cadena_a_buscar) == FALSO"}));
}

TEST_F(Pasos, TheOpenersStartWithTheSelectionTheLastSearchOrNothing)
{
    struct Caso {
        bool reemplazar;
        ULONG inicio, fin;
        const char *inicial;
    };
    // Here 4-7 is the word "cat", while "obra" does not occur in the text and can only come from
    // the earlier search.
    const Caso casos[] = {
        {false, 4, 7, "cat"},   // the selection
        {false, 0, 0, "obra"},  // nothing selected: the last text searched
        {true, 4, 7, "cat"},
        {true, 0, 0, ""},       // the replace dialog has no fall-back
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.reemplazar) + " " + std::to_string(c.inicio));
        RTFText_t *r = texto("one cat", c.inicio, c.fin);
        // Finds nothing, so the selection stays, but it leaves "obra" as the last text searched.
        rtftext_buscarTexto(r, "obra", nullptr, nullptr, FALSO, FALSO, 1);
        usuario.espera(c.reemplazar ? "pnlfind_reemplazar" : "pnlfind_buscar", [&c](Dialogo &d) {
            EXPECT_EQ(std::string(comp_getTexto(d.componente("buscar"))), c.inicial);
            d.pulsa("cerrar");
        });
        (c.reemplazar ? pnfinded_dialogo_reemplazar : pnfinded_dialogo_buscar)(nullptr, r);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
    // A rich text that never searched starts the find dialog empty.
    RTFText_t *r = texto("x");
    // The text call above made a new component, so the "obra" searched in the earlier ones is not
    // carried over.
    usuario.espera("pnlfind_buscar", [](Dialogo &d) {
        EXPECT_EQ(std::string(comp_getTexto(d.componente("buscar"))), "");
        d.escribe("buscar", "x");
        d.pulsa("siguiente");
        EXPECT_EQ(std::string(comp_getTexto(d.componente("resultado"))), "encontrado");
    });
    pnfinded_dialogo_buscar(nullptr, r);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The selection made from the dialog remains after it closes.
    EXPECT_EQ(estado(), "x 0-1");
    // No script is queued here: a null rich text must be reported without opening a dialog.
    pnfinded_dialogo_buscar(nullptr, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(rtftext) != NULL"});
}

}  // namespace
