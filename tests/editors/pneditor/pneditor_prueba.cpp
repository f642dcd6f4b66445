// The syntax editor panels' tests: fixture and queries.
#include "pneditor_prueba.h"

#include <plataforma/cadenas.h>

#include <sstream>

namespace orv2_pruebas {

using orv2_testing::Dialogo;

// Prepares the word lists for the highlighted panels, runs a panel's dialog from a script and
// reduces the toolbar, selection and fields to short strings. SetUp fills the lists after the base
// class is ready; a test makes texto itself if it needs one, and TearDown releases all three
// before the base class checks out. The queries read the live dialog, so they belong inside the
// script given to muestra.
void EditorSintaxis::SetUp()
{
    EntornoLimpio::SetUp();
    palabras = acadorde_crea(CIERTO);
    acadorde_inserta(palabras, "int");
    acadorde_inserta(palabras, "return");
    tipos = acadorde_crea(CIERTO);
    acadorde_inserta(tipos, "MiTipo");
}

void EditorSintaxis::TearDown()
{
    // A test that shows only readers may leave it null.
    if (texto != nullptr)
        vemostr_destruye(&texto);
    acadorde_destruye(&palabras);
    acadorde_destruye(&tipos);
    EntornoLimpio::TearDown();
}

bool EditorSintaxis::muestra(struct Panel_t *panel, std::function<void(Dialogo &)> guion)
{
    // Must come before the launch, which returns only with the dialog's answer.
    usuario.espera("editor", std::move(guion));
    bool aceptado = dlgokcan_lanza_u("editor", nullptr, u"Editor", panel, CIERTO, CIERTO) == CIERTO;
    EXPECT_TRUE(usuario.comprueba_fin());
    return aceptado;
}

ArrPuntero *EditorSintaxis::dos_botones()
{
    ArrPuntero *botones = arr_CreaPunteroST(0, Componente_t);
    for (const char *nombre : {"extra1", "extra2"})
        nousar_arr_append_puntero(botones, "struct Componente_t",
                                  tbboton_creaEx(nombre, nullptr, nombre, nombre, nullptr, FALSO));
    return botones;
}

std::string botones(const Dialogo &d)
{
    std::string r;
    tkusuario_detalle_t detalle;
    Componente_t *toolbar = d.componente("botones/editor");
    for (ULONG i = 0; i < tkusuario_num_hijos(toolbar); ++i) {
        Componente_t *hijo = tkusuario_hijo(toolbar, i);
        tkusuario_detalle(hijo, &detalle);
        if (!r.empty())
            r += ' ';
        // Separators also have a name, so the type decides. Undo disabled, a separator and Copiar
        // enabled give "Undo- | Copiar".
        r += comp_getTipoComponente(hijo) == COMP_TIPO_SEPARADOR ? "|" : detalle.nombre;
        if (comp_estaActivo(hijo) != CIERTO)
            r += '-';
    }
    return r;
}

std::string seleccion(const Dialogo &d, const std::string &ruta)
{
    ULONG i = 0, f = 0;
    rtftext_getPosicionSeleccion(rtftext_getRTFText(d.componente(ruta)), &i, &f);
    return std::to_string(i) + "-" + std::to_string(f);
}

std::string texto_de(const Dialogo &d, const std::string &ruta)
{
    return orv2_testing::utf8(comp_getTexto_u(d.componente(ruta)));
}

}  // namespace orv2_pruebas
