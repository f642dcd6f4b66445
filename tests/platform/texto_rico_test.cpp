// Editable rich texts: edits and looks, the history, the clipboard, the search, the change
// callback and the binding to the host's value.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <functional>

using orv2_testing::contenido_rtf;
using orv2_testing::Dialogo;
using orv2_testing::toma;

namespace {

// Gives each test an empty editable text bound to valor. The component holds the address of valor,
// so it is destroyed first and valor after it, and the base class is set up before both and torn
// down after both.
class TextoRicoEditable : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override
    {
        EntornoLimpio::SetUp();
        comp = rtftext_crea_editable("rtf", 10, 60, 2, &valor);
        rtf = rtftext_getRTFText(comp);
    }
    void TearDown() override
    {
        comp_destruye(&comp);
        rtf_destruye(&valor);
        EntornoLimpio::TearDown();
    }
    // 8-bit text written as UTF-8 source, "\n" a paragraph break.
    static void inserta(RTFText_t *r, const char *texto)
    {
        // The converted string is a temporary that lives until the end of this statement, long
        // enough for the call but not for a pointer kept from it.
        rtftext_insertarTextoEnPosicionCursor(r, orv2_testing::cp1252(texto).c_str());
    }
    // Written as "start-end", so that one comparison checks both positions and a failure shows
    // them.
    static std::string seleccion(RTFText_t *r)
    {
        ULONG i = 0, f = 0;
        rtftext_getPosicionSeleccion(r, &i, &f);
        return std::to_string(i) + "-" + std::to_string(f);
    }
    // The text returned belongs to the caller until rtftext_setTexto takes it over.
    static RTF_t *lee(const std::string &texto) { return rtf_lee_memoria_rtf(texto.data(), texto.size()); }

    RTF_t *valor = nullptr;
    Componente_t *comp = nullptr;
    RTFText_t *rtf = nullptr;
};

// Each case runs its steps on a component of its own, then compares the paragraphs and runs left
// and the final selection. Neighbouring characters of one look must come out as a single run.
TEST_F(TextoRicoEditable, EditsAndLooksGiveTheirRuns)
{
    struct Caso {
        const char *nombre;
        std::function<void(RTFText_t *)> pasos;
        const char *contenido;
        const char *seleccion;
    };
    const Caso casos[] = {
        {"typed, selected and bold",
         [](RTFText_t *r) {
             inserta(r, "Informe de obra");
             // Given backwards on purpose: "Informe de " is 11 characters long, so 15, 11 selects
             // "obra" and is read back as 11-15.
             rtftext_setSeleccion(r, 15, 11);
             rtftext_setNegrita(r, 1);
         },
         "parrafo\n  tramo \"Informe de \" fuente=\"Arial\" tamano=12\n"
         "  tramo \"obra\" fuente=\"Arial\" tamano=12 negrita\n",
         "11-15"},
        {"the typing look is set, then forgotten when the cursor moves",
         [](RTFText_t *r) {
             rtftext_setNegrita(r, 1);
             inserta(r, "ab");
             // With nothing selected, this changes only what will be typed next. Moving to 1 and
             // back to 2 drops the cursive, and "c" takes the look of the "b" before it, which is
             // bold alone.
             rtftext_setCursiva(r, 1);
             rtftext_setSeleccion(r, 1, 1);
             rtftext_setSeleccion(r, 2, 2);
             inserta(r, "c");
         },
         "parrafo\n  tramo \"abc\" fuente=\"Arial\" tamano=12 negrita\n", "3-3"},
        {"inserted text takes the look of the first character it replaces",
         [](RTFText_t *r) {
             inserta(r, "abc");
             rtftext_setSeleccion(r, 1, 2);
             rtftext_setColorLetra(r, 0xFFC80000);
             // The selection now covers the coloured "b" and the plain "c". Both new letters take
             // the colour of "b", the first one replaced.
             rtftext_setSeleccion(r, 1, 3);
             inserta(r, "XY");
         },
         "parrafo\n  tramo \"a\" fuente=\"Arial\" tamano=12\n  tramo \"XY\" fuente=\"Arial\" tamano=12 color=0xc80000\n",
         "3-3"},
        {"subscript and superscript exclude each other",
         [](RTFText_t *r) {
             inserta(r, "x2y3");
             rtftext_setSeleccion(r, 1, 2);
             rtftext_setSuperindice(r, 1);
             // Setting one clears the other, so the "2" ends as subscript alone. Further down,
             // switching subscript off on the "3" must not take away its superscript.
             rtftext_setSubindice(r, 1);
             rtftext_setSeleccion(r, 3, 4);
             rtftext_setSuperindice(r, 1);
             rtftext_setSubindice(r, 0);
         },
         "parrafo\n  tramo \"x\" fuente=\"Arial\" tamano=12\n  tramo \"2\" fuente=\"Arial\" tamano=12 subindice\n"
         "  tramo \"y\" fuente=\"Arial\" tamano=12\n  tramo \"3\" fuente=\"Arial\" tamano=12 superindice\n",
         "3-4"},
        {"family and size, and one out of range",
         [](RTFText_t *r) {
             inserta(r, "ab");
             rtftext_setSeleccion(r, 0, 1);
             rtftext_setFuenteLetra(r, u"Courier New");
             rtftext_setTamanyoLetra(r, 1638);
             // 1638 is the largest size accepted. 1639 is refused, leaves 1638 in place and causes
             // the one report checked after the loop.
             rtftext_setTamanyoLetra(r, 1639);
         },
         "parrafo\n  tramo \"a\" fuente=\"Courier New\" tamano=1638\n  tramo \"b\" fuente=\"Arial\" tamano=12\n", "0-1"},
        {"paragraph looks over the two paragraphs selected",
         [](RTFText_t *r) {
             inserta(r, "uno\ndos\ntres");
             // "uno" is at 0-3, its break at 3 and "dos" at 4-7, so 2-5 touches both paragraphs in
             // part and both change whole.
             rtftext_setSeleccion(r, 2, 5);
             rtftext_alinear(r, 1);
             rtftext_conVinyeta(r, 1);
             // Twenty steps in and one out leave 15, which shows that the indent stops at 16.
             // Without that limit it would be 19.
             for (int i = 0; i < 20; ++i)
                 rtftext_aplicar_sangria(r, 1);
             rtftext_aplicar_sangria(r, 0);
             // A selected break belongs to the paragraph it ends.
             rtftext_setSeleccion(r, 4, 8);
             rtftext_conVinyeta(r, 2);
         },
         "parrafo centro vinyetas sangria=15\n  tramo \"uno\" fuente=\"Arial\" tamano=12\n"
         "parrafo centro numerado sangria=15\n  tramo \"dos\" fuente=\"Arial\" tamano=12\n"
         "parrafo\n  tramo \"tres\" fuente=\"Arial\" tamano=12\n",
         "4-8"},
        {"positions past the end are the end",
         [](RTFText_t *r) {
             inserta(r, "ab");
             // 99 is brought back to 2, the length of the text, and the pair is then put in order
             // as 1-2. This is not reported.
             rtftext_setSeleccion(r, 99, 1);
         },
         "parrafo\n  tramo \"ab\" fuente=\"Arial\" tamano=12\n", "1-2"},
        {"joined paragraphs keep the first one's look",
         [](RTFText_t *r) {
             inserta(r, "a\nb");
             rtftext_setSeleccion(r, 0, 0);
             rtftext_alinear(r, 2);
             // 1-2 is just the paragraph break. Inserting an empty text over it deletes it, and
             // "ab" stays aligned as the first paragraph was.
             rtftext_setSeleccion(r, 1, 2);
             inserta(r, "");
         },
         "parrafo derecha\n  tramo \"ab\" fuente=\"Arial\" tamano=12\n", "1-1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh component keeps the looks, typing look and history of one case out of the next.
        Componente_t *otro = rtftext_crea_editable("otro", 10, 60, 2, &valor);
        RTFText_t *r = rtftext_getRTFText(otro);
        c.pasos(r);
        EXPECT_EQ(contenido_rtf(otro), c.contenido);
        EXPECT_EQ(seleccion(r), c.seleccion);
        comp_destruye(&otro);
    }
    // Taken once for all the cases: the size out of range is the only step that reports.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"valido"});
}

TEST_F(TextoRicoEditable, TheLookOfASelectionHoldsWhatEveryCharacterHas)
{
    // The characters are "a" at 0, "b" at 1, the break at 2 and "c" at 3. All are bold and of
    // colour 0x010203. RTF gives sizes in half points, so fs28 is 14 and fs24 is 12. "a" is
    // cursive, "b" is in Verdana, and "c" is subscript in a centred paragraph.
    RTF_t *texto = lee("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Verdana;}}{\\colortbl;\\red1\\green2\\blue3;}"
                       "\\cf1\\b\\i a\\i0\\f1\\fs28 b\\par\\qc\\f0\\fs24\\sub c}");
    rtftext_setTexto(rtf, &texto);
    // The component takes over the text and clears the caller's pointer, so there is nothing left
    // here to free.
    EXPECT_EQ(texto, nullptr);
    struct Caso {
        ULONG inicio, fin;
        uint16_t negrita, cursiva, subindice;
        ULONG color;
        const char *familia;  // null: several
        // VO_ULONG_NINGUNO stands for several sizes, as the null family does for several families.
        ULONG puntos;
        ULONG alineacion;
    };
    const Caso casos[] = {
        {0, 1, 1, 1, 0, 0x010203, "Arial", 12, 0},
        {0, 2, 1, 0, 0, 0x010203, nullptr, VO_ULONG_NINGUNO, 0},
        // The break between them does not count.
        {1, 4, 1, 0, 0, 0x010203, nullptr, VO_ULONG_NINGUNO, 0},
        {3, 4, 1, 0, 1, 0x010203, "Arial", 12, 1},
        // An empty selection: what typing there would take, the character before.
        {2, 2, 1, 0, 0, 0x010203, "Verdana", 14, 0},
        {0, 0, 1, 1, 0, 0x010203, "Arial", 12, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.inicio) + "-" + std::to_string(c.fin));
        rtftext_setSeleccion(rtf, c.inicio, c.fin);
        // 9 is no valid answer, so an output left unwritten fails the comparison.
        uint16_t negrita = 9, cursiva = 9, subrayado = 9, subindice = 9, superindice = 9;
        ULONG color = 0;
        rtftext_obtieneAtributosTexto(rtf, &negrita, &cursiva, &subrayado, &subindice, &superindice, &color);
        EXPECT_EQ(negrita, c.negrita);
        EXPECT_EQ(cursiva, c.cursiva);
        EXPECT_EQ(subrayado, 0);
        EXPECT_EQ(subindice, c.subindice);
        EXPECT_EQ(superindice, 0);
        EXPECT_EQ(color, c.color);
        char *familia = nullptr;
        ULONG puntos = 0;
        rtftext_obtieneTipoLetra(rtf, &familia, &puntos);
        // A null family is turned into a text first, so that both sides can be compared as
        // strings.
        EXPECT_EQ(familia != nullptr ? toma(familia) : "(null)", c.familia != nullptr ? c.familia : "(null)");
        EXPECT_EQ(puntos, c.puntos);
        ULONG alineacion = 9, vinyeta = 9;
        rtftext_obtieneAtributosParrafo(rtf, &alineacion, &vinyeta, nullptr, nullptr);
        EXPECT_EQ(alineacion, c.alineacion);
        EXPECT_EQ(vinyeta, 0u);
    }
}

TEST_F(TextoRicoEditable, UndoAndRedoStepThroughTypingLooksAndParagraphs)
{
    // Answers two digits, undo and then redo: "10" means that there is something to undo and
    // nothing to redo.
    auto puede = [this] {
        VOBOOL deshacer = 9, rehacer = 9;
        rtftext_obtieneDeshacerRehacer(rtf, &deshacer, &rehacer);
        return std::to_string(deshacer) + std::to_string(rehacer);
    };
    EXPECT_EQ(puede(), "00");
    inserta(rtf, "ab");
    // Moving the selection is no step of the history: the typing, the bold and the alignment make
    // three, and three undos are enough to empty the text.
    rtftext_setSeleccion(rtf, 0, 1);
    rtftext_setNegrita(rtf, 1);
    rtftext_alinear(rtf, 2);
    const std::string hecho = contenido_rtf(comp);
    EXPECT_EQ(hecho, "parrafo derecha\n  tramo \"a\" fuente=\"Arial\" tamano=12 negrita\n"
                     "  tramo \"b\" fuente=\"Arial\" tamano=12\n");
    // The contents after each undo, from the last change back to the first.
    const char *pasos[] = {
        "parrafo\n  tramo \"a\" fuente=\"Arial\" tamano=12 negrita\n  tramo \"b\" fuente=\"Arial\" tamano=12\n",
        "parrafo\n  tramo \"ab\" fuente=\"Arial\" tamano=12\n",
        "parrafo\n",
    };
    for (const char *paso : pasos) {
        rtftext_deshacer(rtf);
        EXPECT_EQ(contenido_rtf(comp), paso);
    }
    // Undo brings back the selection too, here the cursor at the start from before the typing.
    EXPECT_EQ(seleccion(rtf), "0-0");
    EXPECT_EQ(puede(), "01");
    rtftext_deshacer(rtf);  // nothing left: nothing changes
    for (int i = 0; i < 3; ++i)
        rtftext_rehacer(rtf);
    EXPECT_EQ(contenido_rtf(comp), hecho);
    // Redo leaves the selection that was there when the change was made.
    EXPECT_EQ(seleccion(rtf), "0-1");
    EXPECT_EQ(puede(), "10");
    // A new change forgets what could be redone.
    rtftext_deshacer(rtf);
    inserta(rtf, "x");
    EXPECT_EQ(puede(), "10");

    RTF_t *nuevo = lee("{\\rtf1 nuevo}");
    // A new text drops the history of the old one, so no undo can bring that one back.
    rtftext_setTexto(rtf, &nuevo);
    EXPECT_EQ(puede(), "00");
    EXPECT_EQ(seleccion(rtf), "0-0");

    // The last 100 changes are kept.
    for (int i = 0; i < 101; ++i)
        inserta(rtf, "x");
    int deshechos = 0;
    for (; puede()[0] == '1'; ++deshechos)
        rtftext_deshacer(rtf);
    // Each insertion is a step of its own, even for neighbouring letters. Of the 101 the first has
    // been forgotten, so its "x" is still there when the undos run out.
    EXPECT_EQ(deshechos, 100);
    EXPECT_EQ(std::string(comp_getTexto(comp)), "xnuevo");
}

TEST_F(TextoRicoEditable, PastingKeepsTheLooksUnlessPastingWithFormatIsOff)
{
    RTF_t *texto = lee("{\\rtf1 a{\\b bc}\\par d}");
    rtftext_setTexto(rtf, &texto);
    // The text is "abc", a break and "d", so 1-4 copies the bold "bc" together with the break.
    rtftext_setSeleccion(rtf, 1, 4);
    rtftext_copiar(rtf);
    Componente_t *comp_otro = rtftext_crea_editable("otro", 10, 60, 2, &valor);
    RTFText_t *otro = rtftext_getRTFText(comp_otro);
    inserta(otro, "xy");
    // Pasting three characters at 1 splits "xy" into two paragraphs and leaves the cursor after
    // them, at 4. The clipboard is shared by the two components.
    rtftext_setSeleccion(otro, 1, 1);
    rtftext_pegar(otro);
    EXPECT_EQ(contenido_rtf(comp_otro), "parrafo\n  tramo \"x\" fuente=\"Arial\" tamano=12\n"
                                        "  tramo \"bc\" fuente=\"Arial\" tamano=12 negrita\n"
                                        "parrafo\n  tramo \"y\" fuente=\"Arial\" tamano=12\n");
    EXPECT_EQ(seleccion(otro), "4-4");
    // Without format the text takes the look at the cursor.
    rtftext_permite_pegar_con_formato(otro, FALSO);
    rtftext_setSeleccion(otro, 0, 0);
    rtftext_pegar(otro);
    EXPECT_EQ(contenido_rtf(comp_otro), "parrafo\n  tramo \"bc\" fuente=\"Arial\" tamano=12\n"
                                        "parrafo\n  tramo \"x\" fuente=\"Arial\" tamano=12\n"
                                        "  tramo \"bc\" fuente=\"Arial\" tamano=12 negrita\n"
                                        "parrafo\n  tramo \"y\" fuente=\"Arial\" tamano=12\n");
    // Cutting takes the text out, in one step.
    rtftext_setSeleccion(otro, 0, 2);
    rtftext_cortar(otro);
    EXPECT_EQ(std::string(comp_getTexto(comp_otro)), "\nxbc\ny");
    rtftext_setSeleccion(rtf, 0, 0);
    rtftext_pegar(rtf);
    EXPECT_EQ(std::string(comp_getTexto(comp)), "bcabc\nd");
    // Each component has its own history: the paste made in the other one does not stand between
    // this undo and the cut.
    rtftext_deshacer(otro);
    EXPECT_EQ(std::string(comp_getTexto(comp_otro)), "bc\nxbc\ny");
    comp_destruye(&comp_otro);
}

// Positions in the text searched: "Cat" is at 0-3, the "cat" inside "concatenate" at 7-10 and the
// last "cat" at 16-19.
TEST_F(TextoRicoEditable, TheSearchGoesOnFromTheSelectionsEndAndKeepsItsLastTextAndFlags)
{
    char *ultimo = nullptr;
    VOBOOL mayusculas = 9, palabra = 9;
    rtftext_get_opciones_busqueda(rtf, &ultimo, &mayusculas, &palabra);
    // Before any search the last text is empty, not null.
    EXPECT_EQ(toma(ultimo), "");
    inserta(rtf, "Cat concatenate cat");
    struct Caso {
        ULONG desde;
        const char *buscado;
        VOBOOL mayusculas, palabra;
        const char *encontrado;  // "-": none
    };
    // From 17 nothing is found, so the search does not wrap round to the start, and an empty text
    // is never found. In the last case 2 is not FALSO, so "Cat" at 0 does not match, and it is not
    // CIERTO, so a hit inside a word is accepted.
    const Caso casos[] = {
        {0, "cat", FALSO, FALSO, "0-3"},    {0, "cat", CIERTO, FALSO, "7-10"},
        {0, "cat", FALSO, CIERTO, "0-3"},   {0, "cat", CIERTO, CIERTO, "16-19"},
        {1, "cat", FALSO, CIERTO, "16-19"}, {3, "cat", FALSO, FALSO, "7-10"},
        {17, "cat", FALSO, FALSO, "-"},     {0, "", FALSO, FALSO, "-"},
        {0, "cat", 2, 2, "7-10"},  // only FALSO folds case and only CIERTO asks for whole words
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.desde) + " " + c.buscado + " " + std::to_string(c.mayusculas) +
                     std::to_string(c.palabra));
        // The selection starts at 0 in each case and only its end varies, which shows that the
        // search goes on from the end.
        rtftext_setSeleccion(rtf, 0, c.desde);
        ULONG i = 99, f = 99;
        VOBOOL hay = rtftext_buscarTexto(rtf, c.buscado, &i, &f, c.mayusculas, c.palabra, 1);
        EXPECT_EQ(hay == CIERTO ? std::to_string(i) + "-" + std::to_string(f) : "-", c.encontrado);
        EXPECT_EQ(seleccion(rtf), "0-" + std::to_string(c.desde)) << "nothing is selected";
    }
    // The positions may be left out. The text and the flags are remembered all the same.
    rtftext_buscarTexto(rtf, "Cat", nullptr, nullptr, CIERTO, FALSO, 1);
    rtftext_get_opciones_busqueda(rtf, &ultimo, &mayusculas, &palabra);
    EXPECT_EQ(toma(ultimo), "Cat");
    EXPECT_EQ(mayusculas, CIERTO);
    EXPECT_EQ(palabra, FALSO);
}

// The old way of replacing all, one occurrence at a time through the component's own steps.
ULONG reemplaza_una_a_una(RTFText_t *r, const char *buscado, const char *reemplazo, VOBOOL mayusculas, VOBOOL palabra)
{
    // The search goes on from the selection's end, so an empty selection at 0 makes it cover the
    // whole text.
    rtftext_setSeleccion(r, 0, 0);
    ULONG n = 0;
    ULONG i = 0, f = 0;
    while (rtftext_buscarTexto(r, buscado, &i, &f, mayusculas, palabra, 1) == CIERTO) {
        rtftext_setSeleccion(r, i, f);
        rtftext_insertarTextoEnPosicionCursor(r, reemplazo);
        // Selecting the replacement makes the next search start after it. Without this, replacing
        // "o" by "oo" would find its own result again and never end. The length in bytes serves as
        // a length in characters because the text is 8-bit.
        rtftext_setSeleccion(r, i, i + static_cast<ULONG>(std::string(reemplazo).size()));
        ++n;
    }
    rtftext_getPosicionSeleccion(r, &i, &f);
    // Leaves the cursor after the last replacement, where rtftext_reemplazarTodo must leave it
    // too.
    rtftext_setSeleccion(r, f, f);
    return n;
}

void cuenta_aviso(const vemospy_bloque_t *bloque)
{
    // The block holds two pointers of 8 bytes, and the one at offset 8 is the counter given when
    // the callback was created.
    ++*static_cast<int *>(vemospy_lee_puntero(bloque, 8));
}

// Runs each case in two components with the same text, one replaced step by step and the other
// with rtftext_reemplazarTodo, and asks for the same count, contents and selection.
TEST_F(TextoRicoEditable, ReplacingAllLeavesWhatReplacingEachInTurnWouldAsOneChange)
{
    const char *rtf_inicial = "{\\rtf1 \\ql one {\\b cat}\\par \\qc two Cat -- x\\par \\qr three cat}";
    struct Caso {
        const char *buscado, *reemplazo;
        VOBOOL mayusculas, palabra;
        ULONG cuantos;
    };
    const Caso casos[] = {
        {"cat", "dog", FALSO, FALSO, 3},       // each takes the look of the first unit it replaces
        {"Cat", "Dog", CIERTO, FALSO, 1},
        {"t\ntw", "T", FALSO, FALSO, 1},       // joins two paragraphs: the first one's look stays
        {"cat", "c\na\nt", FALSO, CIERTO, 3},  // makes paragraphs of the look where each hit starts
        {"-", "b", FALSO, CIERTO, 1},          // the second "-" then follows a word's letter
        {"-", "", FALSO, CIERTO, 2},           // the second then follows the space again
        {"o", "oo", FALSO, FALSO, 2},          // never inside a replacement
        {"zzz", "y", FALSO, FALSO, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.buscado) + " > " + c.reemplazo);
        RTF_t *valor_a = nullptr;
        Componente_t *comp_a = rtftext_crea_editable("a", 10, 60, 2, &valor_a);
        RTFText_t *a = rtftext_getRTFText(comp_a);
        RTF_t *inicial = lee(rtf_inicial);
        rtftext_setTexto(a, &inicial);
        // The text is read again because the first component has taken over the one before.
        inicial = lee(rtf_inicial);
        rtftext_setTexto(rtf, &inicial);
        // A selection unlike any that a replacement leaves, so that the checks can tell whether it
        // was kept or brought back.
        rtftext_setSeleccion(rtf, 5, 9);
        const std::string antes = contenido_rtf(comp);

        EXPECT_EQ(reemplaza_una_a_una(a, c.buscado, c.reemplazo, c.mayusculas, c.palabra), c.cuantos);
        int avisos = 0;
        Callback *callback = callback_nousar_crea(cuenta_aviso, vemospy_parametro(2, 8, nullptr, 8, &avisos));
        // Set after the text and the selection, so that only the replacement is counted.
        rtftext_poneCallbackNotificaCambioSeleccion(rtf, callback);
        EXPECT_EQ(rtftext_reemplazarTodo(rtf, c.buscado, c.reemplazo, c.mayusculas, c.palabra), c.cuantos);
        // Taken off before it is destroyed, and before the undo below, which would count as
        // another change.
        rtftext_poneCallbackNotificaCambioSeleccion(rtf, nullptr);
        callback_nousar_destruye(&callback);
        // Three hits still give one call, and no hit gives none.
        EXPECT_EQ(avisos, c.cuantos > 0 ? 1 : 0);
        EXPECT_EQ(contenido_rtf(comp), contenido_rtf(comp_a));
        // With no hit the selection stays where it was. The step by step way moves the cursor to 0
        // then, so it cannot be the model in that case.
        EXPECT_EQ(seleccion(rtf), c.cuantos > 0 ? seleccion(a) : "5-9");
        char *ultimo = nullptr;
        rtftext_get_opciones_busqueda(rtf, &ultimo, nullptr, nullptr);
        EXPECT_EQ(toma(ultimo), c.buscado);

        // One step of history, taking back every replacement and the selection before them.
        rtftext_deshacer(rtf);
        EXPECT_EQ(contenido_rtf(comp), antes);
        EXPECT_EQ(seleccion(rtf), "5-9");
        VOBOOL deshacer = 9;
        rtftext_obtieneDeshacerRehacer(rtf, &deshacer, nullptr);
        // Loading the text cleared the history, so one undo must use it up, however many hits were
        // replaced.
        EXPECT_EQ(deshacer, FALSO);
        comp_destruye(&comp_a);
        rtf_destruye(&valor_a);
    }
    // A null replacement is reported and replaces nothing. It does not count as an empty one,
    // which would delete the hits.
    EXPECT_EQ(rtftext_reemplazarTodo(rtf, "one", nullptr, FALSO, FALSO), 0u);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(reemplazo) != NULL"});
}

// What the callback has heard, shared with the test through the callback's parameter. dentro
// counts the calls now running and mas_profundo the most that ran at once.
struct Avisos {
    RTFText_t *rtf = nullptr;
    std::vector<std::string> selecciones;
    int dentro = 0;
    int mas_profundo = 0;
    // An action to run during the next call, for changing the text from inside the callback.
    std::function<void()> al_avisar;
};

void al_cambiar(const vemospy_bloque_t *bloque)
{
    auto *avisos = static_cast<Avisos *>(vemospy_lee_puntero(bloque, 8));
    // The test gives null for this first pointer. The component puts itself there when it calls.
    auto *rtf = static_cast<RTFText_t *>(vemospy_lee_puntero(bloque, 0));
    ULONG i = 0, f = 0;
    rtftext_getPosicionSeleccion(rtf, &i, &f);
    // Noted before the action runs, so the entry shows the state that was told and not the one the
    // action makes.
    avisos->selecciones.push_back(std::to_string(i) + "-" + std::to_string(f) + " " +
                                  std::string(comp_getTexto(rtftext_getComp(rtf))));
    // Counted on the way in and taken off at the end, after the action. A call made while the
    // action was still running would bring the maximum to 2.
    avisos->mas_profundo = std::max(avisos->mas_profundo, ++avisos->dentro);
    if (avisos->al_avisar) {
        // Taken out of the record before it runs, because the change it makes is told through this
        // same function.
        auto cambio = std::move(avisos->al_avisar);
        cambio();
    }
    --avisos->dentro;
}

TEST_F(TextoRicoEditable, TheCallbackHearsOnceOfEveryChangeAndOfOneMadeInsideItAfterItReturns)
{
    Avisos avisos;
    Callback *callback = callback_nousar_crea(al_cambiar, vemospy_parametro(2, 8, nullptr, 8, &avisos));
    rtftext_poneCallbackNotificaCambioSeleccion(rtf, callback);
    inserta(rtf, "abc");
    rtftext_setSeleccion(rtf, 0, 1);
    rtftext_setSeleccion(rtf, 0, 1);  // no change: not told
    rtftext_setNegrita(rtf, 1);
    rtftext_copiar(rtf);  // no change
    rtftext_alinear(rtf, 0);  // a setter is told even when nothing changes
    rtftext_deshacer(rtf);
    rtftext_setSeleccion(rtf, 3, 3);
    rtftext_pegar(rtf);
    // The new text is told as "0-0 z". The move made in that call is told as "1-1 z" only after
    // the call has returned.
    avisos.al_avisar = [this] { rtftext_setSeleccion(rtf, 1, 1); };
    RTF_t *nuevo = lee("{\\rtf1 z}");
    rtftext_setTexto(rtf, &nuevo);
    avisos.al_avisar = [this] { inserta(rtf, "!"); };
    rtftext_setNegrita(rtf, 1);  // the typing look: what the getters answer changed
    // Eleven entries: the repeated selection and the copy add none, while the alignment that was
    // already there adds one. Each of the two actions adds an entry of its own after the one that
    // ran it.
    EXPECT_EQ(avisos.selecciones, (std::vector<std::string>{"3-3 abc", "0-1 abc", "0-1 abc", "0-1 abc", "0-1 abc",
                                                             "3-3 abc", "4-4 abca", "0-0 z", "1-1 z", "1-1 z",
                                                             "2-2 z!"}));
    EXPECT_EQ(avisos.mas_profundo, 1) << "never told from inside itself";
    // Destroyed with the callback still set, to show that it stays silent. The callback itself
    // must outlive the component and is destroyed last.
    comp_destruye(&comp);
    EXPECT_EQ(avisos.selecciones.size(), 11u) << "nothing told while it is destroyed";
    callback_nousar_destruye(&callback);
}

TEST_F(TextoRicoEditable, AcceptingWritesANewCopyIntoTheHostsValueAndCancellingNothing)
{
    RTF_t *host = lee("{\\rtf1 viejo}");
    // Cancelling goes first because it must leave "viejo" for the second pass, which opens its
    // dialog expecting that text.
    for (bool aceptar : {false, true}) {
        SCOPED_TRACE(aceptar ? "accepted" : "cancelled");
        RTF_t *antes = host;
        Panel_t *panel = panel_crea("p");
        panel_anade(panel, rtftext_crea_editable("rtf", 10, 60, 2, &host));
        // The user's steps are set before the dialog is launched, because the launch does not
        // return until the dialog is closed.
        usuario.espera("editor", [aceptar](Dialogo &d) {
            EXPECT_EQ(contenido_rtf(d.componente("rtf")), "parrafo\n  tramo \"viejo\" fuente=\"Arial\" tamano=12\n");
            // 0-5 is the whole of "viejo", so the typing replaces it and leaves the cursor at 5.
            d.selecciona_texto("rtf", 0, 5);
            d.teclea("rtf", "nuevo");
            EXPECT_EQ(d.describe(), "dialogo \"editor\" \"\" aceptar_cancelar\n"
                                    "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                    "  panel \"p\" caja_vertical\n"
                                    "    texto_rico \"rtf\" filas=10 columnas=60 texto=\"nuevo\" seleccion=5-5\n");
            EXPECT_EQ(d.foco(), d.componente("rtf"));
            aceptar ? d.acepta() : d.cancela();
        });
        dlgokcan_lanza_u("editor", nullptr, u"", panel, CIERTO, FALSO);
        // Makes sure that the dialog awaited did appear. Otherwise the checks inside the steps
        // would have been skipped in silence.
        EXPECT_TRUE(usuario.comprueba_fin());
        if (!aceptar) {
            // The same pointer, not just the same text: cancelling does not even replace the value
            // by an equal copy.
            EXPECT_EQ(host, antes);  // accepted, the old value is freed (the leak check sees it)
        }
        EXPECT_EQ(contenido_rtf(host), std::string("parrafo\n  tramo \"") + (aceptar ? "nuevo" : "viejo") +
                                           "\" fuente=\"Arial\" tamano=12\n");
    }
    rtf_destruye(&host);
}

TEST_F(TextoRicoEditable, BadInputIsReportedAndChangesNothing)
{
    rtftext_setNegrita(nullptr, 1);
    EXPECT_EQ(rtftext_get_rtf(nullptr), nullptr);
    VOBOOL deshacer = 9;
    rtftext_obtieneDeshacerRehacer(nullptr, &deshacer, nullptr);
    // The output is written even when the component is null, so a caller does not read a stale
    // value.
    EXPECT_EQ(deshacer, FALSO);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(rtftext) != NULL", "(rtftext) != NULL", "(rtftext) != NULL"}));

    // With no value to bind to, the fault is reported but the component is still made and can be
    // edited.
    Componente_t *suelto = rtftext_crea_editable("suelto", 10, 60, 2, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(rtf) != NULL"});
    inserta(rtftext_getRTFText(suelto), "a");
    EXPECT_EQ(std::string(comp_getTexto(suelto)), "a");
    comp_destruye(&suelto);

    inserta(rtf, "ab");
    // The four calls each break one rule: an alignment of 4, a bullet style of 3, a size of 0 and
    // a null text. Their reports come in that order.
    rtftext_alinear(rtf, 4);
    rtftext_conVinyeta(rtf, 3);
    rtftext_setTamanyoLetra(rtf, 0);
    rtftext_setTexto(rtf, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"valida", "valido", "valido", "con_valor"}));
    EXPECT_EQ(contenido_rtf(comp), "parrafo\n  tramo \"ab\" fuente=\"Arial\" tamano=12\n");
    Componente_t *panel = panel_getComp(panel_crea("p"));
    // A component of another kind is refused with null and a report, not taken for a rich text.
    EXPECT_EQ(rtftext_getRTFText(panel), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"es_rtf"});
    comp_destruye(&panel);
}

}  // namespace
