/* Document view panels: a document of the document library shown in a panel, with or without
   the viewer's navigation buttons and export menu; a dialog that shows a document; view data for
   a document that the host builds with a function of its own and may rebuild; a button that
   opens a file with the program associated with it; a panel for viewing a PDF file. */
#ifndef ORVANES2_PNVISDOC_H
#define ORVANES2_PNVISDOC_H

#include <orvanes2/orvanes2.h>
#include <plataforma/docuobj.h>
#include <plataforma/funciones.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* ---- Panels over a finished document ----
   Each takes `*documento` over (the pointer is cleared) and returns a new panel that owns the
   viewer and the document. A null `documento` or `*documento` is reported and the panel shows
   an empty document. */

/* Navigation buttons and the export menu. */
ORV2_EXPORT struct Panel_t *pnvisdoc_panel_documento_con_botones(struct Documento_t **documento);
/* As the previous one, `flag` being the last value given to the viewer's navigation buttons. */
ORV2_EXPORT struct Panel_t *pnvisdoc_panel_documento_con_botones_ex(struct Documento_t **documento, uint16_t flag);
/* Navigation buttons without the export menu. */
ORV2_EXPORT struct Panel_t *pnvisdoc_panel_documento_con_botones_sin_menu_exportar(struct Documento_t **documento);
/* Without buttons; the two give the same panel. */
ORV2_EXPORT struct Panel_t *pnvisdoc_panel_documento_sin_botones(struct Documento_t **documento);
ORV2_EXPORT struct Panel_t *pnvisdoc_panel_documento_sin_menu_exportar(struct Documento_t **documento);

/* ---- A dialog that shows a document ----
   The typed dialog "documento" (prefixed as the typed dialogs' identifiers; see pndlgtip.h) of
   type TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM over `padre` (may be null), titled `titulo`
   (borrowed), showing the panel with buttons of `*documento`, taken over and cleared. When
   dialogs are suppressed nothing is shown and the document is destroyed. */
ORV2_EXPORT void pnvisdoc_lanza_documento_con_botones_u(struct Dialogo_t *padre, const WCHAR *titulo,
                                                        struct Documento_t **documento);
/* The same with an 8-bit title. */
ORV2_EXPORT void pnvisdoc_lanza_documento_con_botones(struct Dialogo_t *padre, const char *titulo,
                                                      struct Documento_t **documento);

/* ---- View data: a document the host builds, and may rebuild ----
   The view data keep the host's datum and function; the function appends the whole content to
   the new, empty document it is given, each time the document is built. The view data own the
   viewer and serve one panel; the host keeps them while the panel lives and destroys them
   afterwards. */
struct pnvisdoc_t;

/* Returns new view data of `dato` (borrowed: never freed here) and `func_append_documento`, a
   void f(T *dato, struct Documento_t *documento); destroyed with pnvisdoc_destruye_datos_vista.
   Hosts call the typed macro pnvisdoc_crea_datos_vista. */
ORV2_EXPORT struct pnvisdoc_t *pnvisdoc_nousar_crea_datos_vista(void *dato, vo_procedimiento_t func_append_documento);
/* Builds the document and returns a new panel with buttons over the view data's viewer (the
   panel does not own it). A second call keeps the viewer (reported) and returns another panel
   over it, without building a document. Null is reported and gives null. */
ORV2_EXPORT struct Panel_t *pnvisdoc_panel_con_botones(struct pnvisdoc_t *pnvisdoc);
/* Builds a new document and shows it in place of the old one, in every panel of the view data.
   Before pnvisdoc_panel_con_botones there is no viewer: reported, and the host's function is
   not called. */
ORV2_EXPORT void pnvisdoc_regenera_documento(struct pnvisdoc_t *pnvisdoc);
/* Destroys the view data and their viewer (its panels keep showing the document) and clears
   the pointer; a null address or view data are reported. */
ORV2_EXPORT void pnvisdoc_destruye_datos_vista(struct pnvisdoc_t **pnvisdoc);

/* ---- Files ---- */

/* Returns a new panel with one button "ver" that opens the file at `path` (copied) with the
   program associated with it, the dialog where it is pressed being the parent; with
   `con_descripcion` 1 the button is below a description of the file: its folder and its name
   ("desc_y_btn"). A null path is reported and gives null. */
ORV2_EXPORT struct Panel_t *pnvisdoc_panel_boton_visualizacion_fichero_con_programa_asociado(const WCHAR *path,
                                                                                            VOBOOL con_descripcion);
/* Returns a new panel for viewing the PDF file at `path` (borrowed): for a folder, the button
   panel with its description; otherwise a document without buttons holding the file's name,
   linked to the file, which opens it when clicked. A null path is reported and gives null. */
ORV2_EXPORT struct Panel_t *pnvisdoc_panel_visualizacion_pdf_u(const WCHAR *path);

VO_EXTERN_C_END

/* The typed form of pnvisdoc_nousar_crea_datos_vista: `dato` is a `tipo *` and
   `func_append_documento` a void f(tipo *, struct Documento_t *). */
#define pnvisdoc_crea_datos_vista(dato, func_append_documento, tipo)                                           \
    pnvisdoc_nousar_crea_datos_vista(                                                                          \
        (1 ? (dato) : (tipo *)0),                                                                              \
        ((void)sizeof(1 ? (func_append_documento) : (void (*)(tipo *, struct Documento_t *))0),                 \
         VO_PROCEDIMIENTO(func_append_documento)))

#endif
