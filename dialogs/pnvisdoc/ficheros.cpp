// Files: a button that opens a file with its associated program, with a description of the
// file above it, and the panel for viewing a PDF file.
//
// pnvisdoc_panel_boton_visualizacion_fichero_con_programa_asociado()
//  | option "ver" > i_receptor_ver() > dialogo_abre_documento_con_programa_asociado_u()
//  | i_panel_descripcion_fichero()          "descrip": folder and name, labels in bold
// pnvisdoc_panel_visualizacion_pdf_u()      a folder: the button; a file: i_panel_enlace_fichero()
#define VO_ORIGEN ORV2_ORIGEN("pnvisdoc")

#include <orv2_imagenes/pnvisdoc.h>
#include <orv2_mensajes/pnvisdoc.h>

#include <orvanes2/pnvisdoc.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>
#include <plataforma/imagen.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

namespace {

// The block's one word is the path's copy, which the button panel owns.
void i_receptor_ver(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *ruta = static_cast<const WCHAR *>(vemospy_lee_puntero(bloque, 0));
    dialogo_abre_documento_con_programa_asociado_u(dialogo_getDialogoAccion(evento), ruta);
}

struct Panel_t *i_linea_en_negrita(mensajes_FPtr_original etiqueta, const WCHAR *texto)
{
    struct Panel_t *linea = pnpanel_ed_texto_simple_u(nousar_msglocal_original_u(etiqueta), texto);
    pnpanel_ed_set_en_negrita_titulo(linea);
    return linea;
}

struct Panel_t *i_panel_descripcion_fichero(const WCHAR *path)
{
    WCHAR *directorio = nullptr;
    WCHAR *nombre_base = nullptr;
    vemodir_directorio_y_nombre_base_fichero_UNICODE(path, CIERTO, &directorio, &nombre_base);
    vemodir_suprime_barra_final_si_hay(directorio);
    struct Panel_t *ruta = i_linea_en_negrita(msgvisdoc_ruta_de_acceso, directorio);
    struct Panel_t *fichero = i_linea_en_negrita(msgvisdoc_fichero, nombre_base);
    struct Panel_t *panel = pnpanel_crea_en_vertical_edits_3("descrip", pnpanel_ed_ali_izquierda(), ruta, fichero);
    widestr_destruye(&directorio);
    widestr_destruye(&nombre_base);
    panel_setMarco(panel, pnpaleta_tamano(0));
    comp_setColorFondo(panel_getComp(panel),
                       pnpaleta_color_rgbc_tema_lighten(pnpaleta_color_rgbe_tema_fondo(2), -0.04));
    return panel;
}

// The file's name as a text linked to the file, in a document without buttons.
struct Panel_t *i_panel_enlace_fichero(const WCHAR *path)
{
    struct Documento_t *documento = docuobj_creaDocumento("");
    WCHAR *nombre = cdir_nombre_base_fichero_UNICODE(path);
    struct Documento_t *objeto = nullptr;
    docuobju_anadeObjetoTextoOriginal(documento, &nombre, &objeto);
    docuobju_enlaza_externo(objeto, path, 0);
    return pnvisdoc_panel_documento_sin_botones(&documento);
}

}  // namespace

extern "C" {

struct Panel_t *pnvisdoc_panel_boton_visualizacion_fichero_con_programa_asociado(const WCHAR *path,
                                                                                VOBOOL con_descripcion)
{
    VO_ASSERT_NO_NULL(path);
    if (path == nullptr)
        return nullptr;
    WCHAR *copia = widestr_copia(path);
    struct ReceptorAccion_t *receptor = rcpaccion_creaConDato(i_receptor_ver, vemospy_parametro(1, 8, copia));
    struct Imagen_t *lupa = imagen_nousar_carga_recurso(imgvisdoc_lupa, 0, VO_ORIGEN, "lupa");
    struct ArbMenu_t *opcion =
        arbmenu_creaOpcionConVisibilidad_u("ver", nousar_msglocal_original_u(msgvisdoc_abrir_con_programa_asociado),
                                           receptor, 0, 0, lupa, nullptr, FALSO, nullptr, 0);
    struct Panel_t *barra = toolbar_panel_arbmenu_aspecto_ribbon(opcion, 3, 3, 1, 0);
    comp_destruyeDato(panel_getComp(barra), "WCHAR *", copia, widestr_fun_destruye);
    struct Panel_t *boton = pnpanel_encapsula_panel_alineado(barra, 11);
    if (con_descripcion != CIERTO)
        return boton;
    return pnpanel_crea_en_vertical_2("desc_y_btn", i_panel_descripcion_fichero(path), boton, 12);
}

struct Panel_t *pnvisdoc_panel_visualizacion_pdf_u(const WCHAR *path)
{
    VO_ASSERT_NO_NULL(path);
    if (path == nullptr)
        return nullptr;
    if (cdir_existe_directorio_UNICODE(path) == CIERTO)
        return pnvisdoc_panel_boton_visualizacion_fichero_con_programa_asociado(path, CIERTO);
    return i_panel_enlace_fichero(path);
}

}  // extern "C"
