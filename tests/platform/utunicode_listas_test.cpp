// Checks the conversion of lists of Windows-1252 texts into lists of UTF-16 texts, alone and
// nested in an array of lists. The helper `lista` builds the narrow input from UTF-8 literals, and
// `contenido` turns a wide result into standard strings that can be compared. In both conversions
// the source is destroyed before the result is read, so a result that still pointed into it would
// be caught. Null entries, empty lists and null arguments are covered too.
#define VO_ORIGEN "utunicode_listas_test"

#include <plataforma/arrays.h>
#include <plataforma/utunicode.h>

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <string>
#include <vector>

namespace {

using orv2_testing::cp1252;
using UtunicodeListasTest = orv2_testing::EntornoLimpio;

// The literals are UTF-8 and the list holds one byte per character: the three bytes of "€" become
// one. The caller destroys the list.
ArrCadena *lista(std::initializer_list<const char *> textos_utf8)
{
    ArrCadena *textos = arr_CreaCADENA(0);
    for (const char *texto : textos_utf8)
        arr_AppendCADENA(textos, cp1252(texto).c_str());
    return textos;
}

// A null entry is shown as "(null)", which keeps it apart from an empty text and avoids building a
// string from null.
std::vector<std::u16string> contenido(const ArrCadenaU *textos)
{
    std::vector<std::u16string> resultado;
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(textos); ++i) {
        const WCHAR *texto = arr_GetCADENA_u(textos, i);
        resultado.push_back(texto != nullptr ? texto : u"(null)");
    }
    return resultado;
}

TEST_F(UtunicodeListasTest, AListBecomesANewListOfWideCopies)
{
    ArrCadena *textos = lista({"Ñandú", "", "€ 5"});
    arr_AppendCADENAOriginal(textos, nullptr);
    ArrCadenaU *anchos = utunicode_cadenas_ANSI_a_UNICODE(textos);
    arr_DestruyeCADENA(&textos);
    EXPECT_EQ(contenido(anchos), (std::vector<std::u16string>{u"Ñandú", u"", u"€ 5", u"(null)"}));
    utunicode_destruye_cadenas_UNICODE(&anchos);
    EXPECT_EQ(anchos, nullptr);

    // Of the three calls on null, only this conversion files a report; destroying a list that is
    // already null, or passing a null address, is silent.
    EXPECT_EQ(utunicode_cadenas_ANSI_a_UNICODE(nullptr), nullptr);
    utunicode_destruye_cadenas_UNICODE(&anchos);
    utunicode_destruye_cadenas_UNICODE(nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(textos) != NULL"});
}

TEST_F(UtunicodeListasTest, AnArrayOfListsBecomesAnArrayOfWideLists)
{
    ArrPuntero *grupos = arr_CreaPunteroConTipo(0, ArrCadena);
    arr_AppendPunteroConTipo(grupos, lista({"Árbol", "Ábaco"}), ArrCadena);
    arr_AppendPunteroConTipo(grupos, lista({}), ArrCadena);
    arr_AppendPunteroConTipo(grupos, lista({"Ñu"}), ArrCadena);
    // The null list keeps its place: the result still has 4 entries and entry 3 is null, while the
    // empty list at 1 becomes an empty list, not null.
    arr_AppendPunteroConTipo(grupos, static_cast<ArrCadena *>(nullptr), ArrCadena);

    ArrPuntero *anchos = utunicode_crea_array_arraycadenas(grupos);
    arr_DestruyeEstructurasConTipo(&grupos, arr_DestruyeCADENA, ArrCadena);
    ASSERT_EQ(arr_NumElemsPunteroConTipo(anchos, ArrCadenaU), 4u);
    EXPECT_EQ(arr_GetPunteroConTipo(anchos, 3, ArrCadenaU), nullptr);
    EXPECT_EQ(contenido(arr_GetPunteroConTipo(anchos, 0, ArrCadenaU)), (std::vector<std::u16string>{u"Árbol", u"Ábaco"}));
    EXPECT_TRUE(contenido(arr_GetPunteroConTipo(anchos, 1, ArrCadenaU)).empty());
    EXPECT_EQ(contenido(arr_GetPunteroConTipo(anchos, 2, ArrCadenaU)), std::vector<std::u16string>{u"Ñu"});
    arr_DestruyeEstructurasConTipo(&anchos, utunicode_destruye_cadenas_UNICODE, ArrCadenaU);
    EXPECT_EQ(utunicode_crea_array_arraycadenas(nullptr), nullptr);
}

}  // namespace
