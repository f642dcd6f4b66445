// The text search of the base panel library: typing filters the lines, the chosen line comes
// back as its index among all lines, and only on acceptance.
#define VO_ORIGEN "pnbustxt_test"

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using Pnbustxt = orv2_testing::EntornoLimpio;

// Lines: "Muros > Ladrillo", "Muros > Hormigón", "Cubiertas > Teja", with a code each.
pnbustxt_t *materiales()
{
    pnbustxt_t *lista = pnbustxt_crea_vacio();
    pnbustxt_set_atributo_titulos_columnas(lista, u"Ruta", u"Código", u"", u"Nota");
    struct Linea {
        const char16_t *grupo, *nombre, *codigo;
    };
    for (Linea l : {Linea{u"Muros", u"Ladrillo", u"M1"}, Linea{u"Muros", u"Hormigón", u"M2"},
                    Linea{u"Cubiertas", u"Teja", u"C1"}}) {
        WCHAR *ruta = widestr_copia(u"");
        pnbustxt_concatena_ruta_busqueda(&ruta, l.grupo);
        pnbustxt_concatena_ruta_busqueda(&ruta, l.nombre);
        pnbustxt_concatena_ruta_busqueda(&ruta, u"");  // an empty level adds nothing
        pnbustxt_append_texto(lista, ruta, l.codigo, 0, nullptr, imagen_creaPredefinida(1, 16, 16), 0, 1);
        widestr_destruye(&ruta);
    }
    return lista;
}

TEST_F(Pnbustxt, TypingFiltersAndTheChosenLineIsItsIndexAmongAll)
{
    ULONG linea = 0;
    usuario.espera("buscar_material", [](Dialogo &d) {
        orv2_testing::Lista l = d.lista("lineas");
        EXPECT_EQ(l.num_lineas(), 3u);
        EXPECT_EQ(l.seleccion(), 0u);
        EXPECT_EQ(l.celda(0, 0).texto, "Muros > Ladrillo");
        EXPECT_EQ(l.celda(0, 0).imagenes, "");
        EXPECT_EQ(l.columna(1).titulo, std::u16string(u"Código"));
        d.escribe("texto", "HORMIGON");  // letter case and accents aside
        ASSERT_EQ(l.num_lineas(), 1u);
        EXPECT_EQ(l.celda(0, 1).texto, "M2");
        EXPECT_EQ(l.seleccion(), 0u);
        d.escribe("texto", "i");  // the chosen line stays chosen where it shows now
        EXPECT_EQ(l.num_lineas(), 3u);
        EXPECT_EQ(l.seleccion(), 1u);
        d.escribe("texto", "teja");  // filtered out: the first line shown is chosen
        EXPECT_EQ(l.seleccion(), 0u);
        d.escribe("texto", "");
        EXPECT_EQ(l.seleccion(), 2u);
        l.selecciona(1);
        l.selecciona(2);
        d.acepta();
    });
    EXPECT_EQ(pnbustxt_lanza_dialogo_buscar("buscar_material", nullptr, 0, pnbustxt_panel(materiales(), nullptr, &linea, 1, 0)),
              CIERTO);
    EXPECT_EQ(linea, 2u);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(Pnbustxt, ACancelledSearchWritesNothingAndAnInitialTextFilters)
{
    ULONG linea = 1;
    usuario.espera("buscar", [](Dialogo &d) {
        orv2_testing::Lista l = d.lista("lineas");
        EXPECT_EQ(l.num_lineas(), 2u);  // "muros"
        EXPECT_EQ(l.seleccion(), 1u);   // line 1 shows at 1
        d.cancela();
    });
    EXPECT_EQ(pnbustxt_lanza_dialogo_buscar("buscar", nullptr, 0, pnbustxt_panel(materiales(), u"muros", &linea, 1, 0)),
              FALSO);
    EXPECT_EQ(linea, 1u);

    // Accepted with nothing chosen: none.
    linea = 2;
    usuario.espera("buscar", [](Dialogo &d) { d.acepta(); });
    EXPECT_EQ(pnbustxt_lanza_dialogo_buscar("buscar", nullptr, 0, pnbustxt_panel(materiales(), u"muros", &linea, 1, 0)),
              CIERTO);
    EXPECT_EQ(linea, VO_ULONG_NINGUNO);
    EXPECT_TRUE(usuario.comprueba_fin());

    Imagen_t *icono = pnbustxt_icono_boton_buscar();
    EXPECT_STREQ(imagen_nombre(icono), "buscar");
    imagen_destruye(&icono);
    EXPECT_EQ(std::u16string(pnbustxt_texto_boton_buscar()), u"Buscar");
}

}  // namespace
