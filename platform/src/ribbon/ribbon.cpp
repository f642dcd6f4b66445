// The context-menu dialog: a menu tree's options as the clickable content of a modal dialog.
#define VO_ORIGEN "ribbon"

#include <plataforma/ribbon.h>

#include <plataforma/asercion.h>

// The dialog is one of the toolkit's own kinds.
#include "../toolkit/dialogo_interno.h"

extern "C" {

void ribbon_lanza_dialogo_arbmenu_como_menu_contextual(const char *nombre, struct ArbMenu_t *menu, ULONG tipo,
                                                       struct Dialogo_t *padre, VOBOOL *resultado)
{
    (void)tipo;
    VO_ASSERT_NO_NULL(nombre);
    VO_ASSERT_NO_NULL(menu);
    VO_ASSERT_NO_NULL(resultado);
    if (menu == nullptr) {
        if (resultado != nullptr)
            *resultado = FALSO;
        return;
    }
    Panel_t *panel = panel_crea("menu_contextual");
    panel_anade(panel, menu);
    Dialogo_t *d = tk::crea_dialogo(tk::Clase::MenuContextual, nombre != nullptr ? nombre : "", padre, u"", panel,
                                    FALSO);
    tk::anade_boton(d, "cancelar", u"Cancelar", tk::Rol::Cancelar);
    // No default option: Enter presses Cancel.
    d->boton_defecto = VO_ULONG_NINGUNO;
    ULONG respuesta = tk::ejecuta_y_destruye(d);
    if (resultado != nullptr)
        *resultado = respuesta != 0 ? CIERTO : FALSO;
}

}  // extern "C"
