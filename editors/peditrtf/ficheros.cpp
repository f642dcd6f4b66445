// The open, save and print groups, their actions, and the host's extra menu at the end.
//
// i_abre_plantilla_rtf()              the folder of "rtf" files (none when missing)
//  | pnselfic_..._entrada_u()         the user's file, or cancelled: nothing
//  | rtf_lee_fichero_rtf()            refused: the toolkit's warning, the text unchanged
//  | rtftext_setTexto()               takes the value over
// i_imprime_rtf()
//  | the host's print function, or    a document of the text
//  | pnlvdocu_muestra_documento_sin_boton_buscar()
//  | docuobj_destruye()               also a document the host's function made
#define VO_ORIGEN ORV2_ORIGEN("peditrtf")

#include "peditrtf_interno.h"

#include <orv2_imagenes/comp.h>
#include <orv2_mensajes/msgcomp.h>
#include <orv2_mensajes/peditrtf.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>
#include <plataforma/docuobj.h>
#include <plataforma/fichconf.h>
#include <plataforma/pnpanel.h>

namespace peditrtf {

namespace {

struct RTFText_t *i_rtftext(const vemospy_bloque_t *bloque)
{
    return static_cast<struct RTFText_t *>(vemospy_lee_puntero(bloque, 0));
}

// Where the choosers start: the folder of "rtf" files, or none when it is missing.
WCHAR *i_carpeta_plantillas()
{
    WCHAR *path_plantilla = fichconf_dame_ruta_completa_con_unidad_escribible(u"rtf");
    if (path_plantilla != nullptr && cdir_existe_directorio_UNICODE(path_plantilla) != CIERTO)
        widestr_destruye(&path_plantilla);
    return path_plantilla;
}

void i_abre_plantilla_rtf(struct EventoAccion_t *evento, struct RTFText_t *rtftext)
{
    WCHAR *path_plantilla = i_carpeta_plantillas();
    if (pnselfic_lanza_seleccion_fichero_entrada_u(u"*.rtf", 0, &path_plantilla, dialogo_getDialogoAccion(evento)) ==
        CIERTO) {
        struct RTF_t *rtf = rtf_lee_fichero_rtf(path_plantilla);
        if (rtf != nullptr)
            rtftext_setTexto(rtftext, &rtf);
    }
    widestr_destruye_opcional(&path_plantilla);
}

void i_guarda_plantilla_rtf(struct EventoAccion_t *evento, struct RTFText_t *rtftext)
{
    WCHAR *path_plantilla = i_carpeta_plantillas();
    if (pnselfic_lanza_seleccion_fichero_salida_u(u"*.rtf", 0, &path_plantilla, dialogo_getDialogoAccion(evento)) ==
        CIERTO) {
        struct RTF_t *rtf = rtftext_get_rtf(rtftext);
        rtf_graba_fichero_rtf(rtf, path_plantilla);
        rtf_destruye(&rtf);
    }
    widestr_destruye_opcional(&path_plantilla);
}

// A print function that gives no document (or is of another kind, which the callback library
// reports) leaves the default one.
void i_imprime_rtf(struct EventoAccion_t *evento, struct RTFText_t *rtftext, Callback *funcion_imprimir)
{
    struct Documento_t *documento = nullptr;
    if (funcion_imprimir != nullptr)
        documento = static_cast<struct Documento_t *>(callback_nousar_lanza_puntero_dato(funcion_imprimir, rtftext));
    if (documento == nullptr) {
        documento = docuobju_crea(i_texto(msgeditrtf_impresion_de_texto));
        struct RTF_t *rtf = rtftext_get_rtf(rtftext);
        docuobj_anadeObjetoTextoRTF(documento, rtf, 0);
        rtf_destruye(&rtf);
    }
    pnlvdocu_muestra_documento_sin_boton_buscar(dialogo_getDialogoAccion(evento), i_texto(msgeditrtf_impresion_de_texto),
                                                documento, 0);
    docuobj_destruye(&documento);
}

void i_rcp_abre_plantilla_rtf(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    i_abre_plantilla_rtf(evento, i_rtftext(bloque));
}

void i_rcp_guarda_plantilla_rtf(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    i_guarda_plantilla_rtf(evento, i_rtftext(bloque));
}

void i_rcp_imprime_rtf(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    i_imprime_rtf(evento, i_rtftext(bloque), static_cast<Callback *>(vemospy_lee_puntero(bloque, 8)));
}

void i_anade_opcion_abrir(struct ArbMenu_t *menu, struct RTFText_t *rtftext)
{
    arbmenu_anade(menu, i_crea_opcion("abrir", i_texto_comun(msgcomp_abrir), imgcomp_abrir, "abrir", FALSO,
                                      i_rcp_abre_plantilla_rtf, vemospy_parametro(1, 8, rtftext)));
}

void i_anade_opcion_guardar(struct ArbMenu_t *menu, struct RTFText_t *rtftext)
{
    arbmenu_anade(menu, i_crea_opcion("guardar", i_texto_comun(msgcomp_guardar), imgcomp_guardar, "guardar", FALSO,
                                      i_rcp_guarda_plantilla_rtf, vemospy_parametro(1, 8, rtftext)));
}

}  // namespace

void i_crea_grupo_abrir(struct RTFText_t *rtftext, struct Panel_t *botones)
{
    struct ArbMenu_t *menu = arbmenu_creaMenu_u("abrir_plantilla_de_disco", i_texto_comun(msgcomp_abrir));
    i_anade_opcion_abrir(menu, rtftext);
    panel_anadePanel(botones, i_panel_barra_de_menu(menu));
}

void i_crea_grupo_guardar(struct RTFText_t *rtftext, struct Panel_t *botones)
{
    struct ArbMenu_t *menu = arbmenu_creaMenu_u("guardar_plantilla_de_disco", i_texto_comun(msgcomp_guardar));
    i_anade_opcion_guardar(menu, rtftext);
    panel_anadePanel(botones, i_panel_barra_de_menu(menu));
}

void i_crea_grupo_imprimir(struct RTFText_t *rtftext, struct Panel_t *botones, Callback *funcion_imprimir)
{
    struct ArbMenu_t *menu = arbmenu_creaMenu_u("imprimir", i_texto(msgeditrtf_imprimir_texto));
    arbmenu_anade(menu, i_crea_opcion("print", i_texto(msgeditrtf_imprimir_texto), imgcomp_imprimir, "imprimir", FALSO,
                                      i_rcp_imprime_rtf, vemospy_parametro(2, 8, rtftext, 8, funcion_imprimir)));
    panel_anadePanel(botones, i_panel_barra_de_menu(menu));
}

void i_anade_menu_extra(struct Panel_t *botones, struct ArbMenu_t *menu_extra)
{
    struct Panel_t *barra = toolbar_creaBarraBotonesConArbolMenu(menu_extra, 0, 0, 1, 1, 0);
    panel_alinearPegado(barra, 1);
    panel_anadePanel(botones, barra);
}

}  // namespace peditrtf
