// The demo host: what a host application of the family does with orvanes2. It builds a panel
// bound to its own variables, shows it with the typed launcher, and lets a built-in script
// play the user: type a name and a number, tick the check, accept.
#include "escenas.h"

#include <orvanes2/pndlgtip.h>
#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>

#include <cstdio>
#include <string>

namespace {

// The host's own data, edited by the dialog.
struct Edificio {
    char *nombre = nullptr;  // owned: freed with vemostr_destruye
    ULONG plantas = 0;
    VOBOOL con_sotano = FALSO;
};

// The controls are given the addresses of the fields of `edificio`, not their values. The building
// is therefore taken by reference and must stay alive and in place until the dialog has ended.
struct Panel_t *panel_edificio(Edificio &edificio)
{
    struct Panel_t *panel = panel_crea("edificio");
    // The control name "nombre" is also the key the script in `main` uses to type into this field,
    // so the two must change together.
    panel_anade(panel, edittext_getComp(nousar_edittext_creaConDato("nombre", &edificio.nombre, 40)));
    panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("plantas", &edificio.plantas, 1, 99, CIERTO,
                                                               ORV2_SIN_CONVERSION_UNIDADES, u"Plantas", 2)));
    panel_anade(panel, nousar_check_crea_u("sotano", u"Con sótano", &edificio.con_sotano));
    return panel;
}

// A null name is printed as an empty text, because passing null to `%s` is undefined. The casts
// make the arguments match `%u` and `%d` whatever the platform's own types are.
void imprime(const char *cuando, const Edificio &edificio)
{
    std::printf("%s: nombre \"%s\", plantas %u, con sotano %d\n", cuando,
                edificio.nombre != nullptr ? edificio.nombre : "", static_cast<unsigned>(edificio.plantas),
                static_cast<int>(edificio.con_sotano));
}

}  // namespace

int main()
{
    Edificio edificio;
    // The name has to be an owned copy: `vemostr_destruye` frees it at the end, which a string
    // literal would not survive.
    edificio.nombre = cad_copia_cadena("Bloque A");
    edificio.plantas = 2;
    imprime("before", edificio);

    orv2_testing::UsuarioGuion usuario;
    // The script is registered before the launch, under the same name the launcher receives below.
    // Its steps run while the dialog is up.
    usuario.espera("demo_edificio", [](orv2_testing::Dialogo &dialogo) {
        std::printf("\n%s\n", dialogo.describe().c_str());
        std::printf("the script types a name and 5 floors, ticks the check and clicks OK\n\n");
        dialogo.escribe("nombre", "Bloque B");
        dialogo.escribe("plantas", "5");
        dialogo.pulsa("sotano");
        dialogo.pulsa("aceptar");
    });

    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("demo_edificio", nullptr, u"Datos del edificio",
                                                        panel_edificio(edificio), TIPO_DLG_ACEPTAR_CANCELAR);
    // The result is stored instead of returning at once, so the name is still freed and the
    // remaining scenes still run.
    bool guion_cumplido = usuario.comprueba_fin();

    std::printf("accepted: %d\n", static_cast<int>(aceptado));
    imprime("after", edificio);
    vemostr_destruye(&edificio.nombre);
    // Each scene runs in a statement of its own. Called inside the final `&&` chain, the first
    // failure would skip all the scenes after it.
    bool lista_cumplida = escena_lista();
    bool avisos_cumplida = escena_avisos();
    bool asistente_cumplido = escena_asistente();
    bool tabla_cumplida = escena_tabla();
    bool nueva_obra_cumplida = escena_nueva_obra();
    bool texto_rico_cumplido = escena_texto_rico();
    bool funcion_cumplida = escena_funcion();
    bool seleccion_cumplida = escena_seleccion();
    bool alfabetica_cumplida = escena_alfabetica();
    bool seleccion_tabla_cumplida = escena_seleccion_tabla();
    bool fuente_c_cumplida = escena_fuente_c();
    bool filtros_cumplido = escena_filtros();
    // The exit status is 0 only when the first dialog was accepted, its script was fulfilled and
    // every scene returned true.
    return aceptado == CIERTO && guion_cumplido && lista_cumplida && avisos_cumplida && asistente_cumplido &&
                   tabla_cumplida && texto_rico_cumplido && nueva_obra_cumplida && funcion_cumplida &&
                   seleccion_cumplida && seleccion_tabla_cumplida && fuente_c_cumplida && filtros_cumplido &&
                   alfabetica_cumplida
               ? 0
               : 1;
}
