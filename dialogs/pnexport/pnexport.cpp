// The export assistant page: a border layout of title and information (north), the host's
// data (centre), and the extra panel with the output file (south, or centre without data).
//
// pnexport_panel_asistente_exportacion()
//  | i_panel_titulo_y_descripcion()       "tit_y_desc": bold title, i_panel_info_exportacion()
//  | i_panel_centro()                     the data panel, under a line when it has a visible edit
//  | i_panel_destino()                    "destino": the extra panel and i_campo_fichero()
//  |  | pnselfic_panel_nombre_fichero_salida*_u()   plain for a valid path, else with recent files
//  | frame m, wrapped unless the data panel is resizable; the picture beside it
#define VO_ORIGEN ORV2_ORIGEN("pnexport")

#include <orv2_mensajes/msgcomp.h>

#include <orvanes2/pnexport.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>
#include <plataforma/dirsprog.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

namespace pnexport {

// Builds the page from the inside out: each helper returns a panel that its caller places in the
// next one, until the whole page is handed to the host. Parts the host does not give are left out,
// and the lines and margins between parts depend on what stands above them. One spacing, m, is
// computed once and passed down so that the gaps agree. Later steps may wrap the page in a new
// panel, so their order matters.
struct Panel_t *i_panel_info_exportacion(const ArrCadenaU *lineas_info, ULONG ancho_maximo)
{
    struct Panel_t *info = panel_creaConDisposicion("info", dispcaja_creaCajaVertical());
    // The last argument is FALSO for the first line and CIERTO for those after it: three lines
    // give FALSO, CIERTO, CIERTO.
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(lineas_info); ++i)
        pnpanel_append_texto_informacion_a_panel_u(info, arr_GetCADENA_u(lineas_info, i), ancho_maximo,
                                                   i > 0 ? CIERTO : FALSO);
    panel_alinearPegado(info, 2);
    panel_alinear(info, 0);
    return info;
}

struct Panel_t *i_panel_titulo_y_descripcion(const WCHAR *titulo, bool hay_titulo, const ArrCadenaU *lineas_info,
                                             bool hay_info, ULONG ancho_maximo, ULONG m)
{
    struct Panel_t *caja = panel_creaConDisposicion("tit_y_desc", dispcaja_creaCajaVertical());
    if (hay_titulo) {
        struct Componente_t *texto = sttext_creaNegrita_u(titulo);
        // Both 0 and VO_ULONG_NINGUNO mean a title of unlimited width. The information lines get
        // the value unfiltered.
        if (ancho_maximo != 0 && ancho_maximo != VO_ULONG_NINGUNO)
            sttext_establaceAnchoMaximo(sttext_getStText(texto), ancho_maximo);
        panel_anadePanel(caja, pnpanel_encapsula_pegado(texto));
    }
    if (hay_info) {
        struct Panel_t *info = i_panel_info_exportacion(lineas_info, ancho_maximo);
        if (titulo != nullptr)
            panel_setMargenVertical(info, m, 0);
        panel_anadePanel(caja, info);
    }
    panel_alinear(caja, 7);
    return caja;
}

struct Panel_t *i_panel_centro(struct Panel_t *panel_datos, const WCHAR *titulo, bool hay_info, ULONG m)
{
    // With a null title and no information there is nothing above the data to separate it from, so
    // the panel goes back untouched.
    if (titulo == nullptr && !hay_info)
        return panel_datos;
    // The line is added only above data with a visible edit field. Either way the caller gets one
    // panel to place and need not know whether it was wrapped.
    if (componen_tiene_componente_edicion_visible_en_pantalla(panel_datos) == CIERTO)
        return pnlinsep_panel_con_linea_horizontal_arriba(panel_datos, m, 0);
    return panel_datos;
}

// The folder the file field starts in: the host's, else the name's own, else the exports'.
WCHAR *i_carpeta_inicial(const WCHAR *nombre_actual, const WCHAR *directorio_por_defecto)
{
    // Copied although it could be used directly, because the caller frees the result whichever
    // branch produced it.
    if (directorio_por_defecto != nullptr)
        return widestr_copia(directorio_por_defecto);
    WCHAR *carpeta = cdir_ruta_acceso_directorio_fichero_UNICODE(nombre_actual);
    // A name without a folder falls back to the exports' folder. The rejected text is freed before
    // its pointer is reused.
    if (carpeta == nullptr || carpeta[0] == u'\0') {
        widestr_destruye(&carpeta);
        carpeta = dirsprog_directorio_para_ficheros_de_exportacion();
    }
    return carpeta;
}

struct Panel_t *i_campo_fichero(const char *nombre, WCHAR **nombre_fichero, const WCHAR *extension,
                                const WCHAR *directorio_por_defecto)
{
    // The extension is expected without its dot: "csv" gives the filter "*.csv", and null gives
    // "*.*".
    WCHAR *filtro = extension != nullptr ? copiaforu_formatea(u"*.%s", extension) : widestr_copia(u"*.*");
    // A file not named yet counts as the empty name.
    const WCHAR *actual = *nombre_fichero != nullptr ? *nombre_fichero : u"";
    WCHAR *carpeta = i_carpeta_inicial(actual, directorio_por_defecto);
    struct Panel_t *campo =
        cdir_es_path_valido_UNICODE(actual, 0) == CIERTO
            ? pnselfic_panel_nombre_fichero_salida_u(filtro, &carpeta, nombre_fichero, 0)
            : pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(nombre, 0, filtro, &carpeta,
                                                                          nombre_fichero, 0);
    // Folder and filter are temporaries of this function and are freed as soon as the field has
    // been built.
    widestr_destruye(&carpeta);
    widestr_destruye(&filtro);
    panel_alinear(campo, 7);
    return pnpanel_pon_titulo_a_panel_u(campo, nousar_original_u(msgcomp_nombre_del_fichero));
}

struct Panel_t *i_panel_destino(const char *nombre, struct Panel_t *panel_destino_extra, WCHAR **nombre_fichero,
                                const WCHAR *extension, const WCHAR *directorio_por_defecto, ULONG m)
{
    struct Panel_t *destino = panel_creaConDisposicion("destino", dispcaja_creaCajaVertical());
    // The box stacks its panels in the order they are added, so the extra panel must go in first
    // to stand above the file field.
    if (panel_destino_extra != nullptr)
        panel_anadePanel(destino, panel_destino_extra);
    // A null address means that the page has no file field at all, whereas a null name behind a
    // valid address means a field with no name yet.
    if (nombre_fichero != nullptr) {
        struct Panel_t *campo = i_campo_fichero(nombre, nombre_fichero, extension, directorio_por_defecto);
        // A gap is needed only when the extra panel stands above. It is half the general spacing
        // in whole numbers, so 10 gives 5 and 7 gives 3.
        if (panel_destino_extra != nullptr)
            panel_setMargenVertical(campo, m / 2, 0);
        panel_anadePanel(destino, campo);
    }
    panel_alinear(destino, 7);
    return destino;
}

}  // namespace pnexport

// The host's panels become part of the page and must not be destroyed separately. The name serves
// twice: for the page panel and for the file field with recent files.
extern "C" struct Panel_t *pnexport_panel_asistente_exportacion(const char *nombre, struct Imagen_t *imagen,
                                                                const WCHAR *titulo, const ArrCadenaU *lineas_info,
                                                                ULONG ancho_maximo, struct Panel_t *panel_datos,
                                                                struct Panel_t *panel_destino_extra,
                                                                WCHAR **nombre_fichero, const WCHAR *extension,
                                                                const WCHAR *directorio_por_defecto)
{
    using namespace pnexport;
    const ULONG m = pnpaleta_tamano(5);
    // An empty title or an empty array counts as not given, so the page gets no northern panel
    // with nothing in it.
    bool hay_titulo = titulo != nullptr && widestr_es_cadena_vacia(titulo) == FALSO;
    bool hay_info = lineas_info != nullptr && arr_NumElemsCADENA_u(lineas_info) > 0;

    struct Panel_t *pagina = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    if (hay_titulo || hay_info)
        panel_setEnBorde(pagina, i_panel_titulo_y_descripcion(titulo, hay_titulo, lineas_info, hay_info, ancho_maximo, m),
                         DISPBORDE_NORTE);
    // Asked before the page takes it over.
    bool datos_redimensionables = panel_datos != nullptr && panel_esRedimensionable(panel_datos) == CIERTO;
    // The data panel may come back wrapped under a line, so it is this result that goes into the
    // page, not the host's pointer.
    if (panel_datos != nullptr)
        panel_setEnBorde(pagina, i_panel_centro(panel_datos, titulo, hay_info, m), DISPBORDE_CENTRO);
    if (panel_destino_extra != nullptr || nombre_fichero != nullptr) {
        struct Panel_t *destino =
            i_panel_destino(nombre, panel_destino_extra, nombre_fichero, extension, directorio_por_defecto, m);
        // The line divides the destination from information or data above it. A page with only a
        // title and a file field gets none.
        if (hay_info || panel_datos != nullptr)
            destino = pnlinsep_panel_con_linea_horizontal_arriba(destino, m, 0);
        panel_setEnBorde(pagina, destino, panel_datos != nullptr ? DISPBORDE_SUR : DISPBORDE_CENTRO);
    }
    panel_setMarco(pagina, m);
    // A page without a data panel counts as not resizable and is wrapped too. From here on the
    // variable holds the wrapper, not the bordered panel.
    if (!datos_redimensionables)
        pagina = pnpanel_encapsula_pegado(panel_getComp(pagina));
    // Done after the frame is set, so the frame surrounds the page's content and not the picture.
    if (imagen != nullptr)
        pagina = pnpanel_panel_imagen_y_datos(imagen, pagina, 0, CIERTO);
    // Must come last: the page may have been replaced twice by now, and the setting has to land on
    // the outermost panel, the one returned.
    panel_setSinMargenExteriorDialogo(pagina);
    return pagina;
}
