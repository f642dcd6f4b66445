/* Document library: documents as trees of objects kept in memory (texts, paragraphs, line
   breaks, fonts, tables of cells), their styles, their RTF for the screen, and the document
   viewer (pnlvdocu_*), whose panels show a document. Texts are kept as UTF-16; 8-bit ones are
   Windows-1252.

   A document and each of its objects are nodes of one tree: a kind, the numbers its maker was
   given, a text, a style, a link and the objects it holds. An object appended to a container
   (the document, a paragraph, a cell) belongs to it; one handed back through an `objeto`
   address is borrowed and lives as long as its container. A null container is reported, and
   what the call was given to take over dies. docuobj_describe prints the tree. */
#ifndef PLATAFORMA_DOCUOBJ_H
#define PLATAFORMA_DOCUOBJ_H

#include <plataforma/arrays.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* A document, or an object of one. */
struct Documento_t;
/* A style, set on an object with docuobj_setEstiloSimple. */
struct Estilo_t;
/* A rich text of the toolkit (plataforma/toolkit/rtftext.h). */
struct RTF_t;
/* A font, handed to a document with docuobj_anadeObjetoTipoLetra. */
struct TipoLetra_t;

/* ---- Documents ---- */

/* Returns a new empty document named `nombre` (copied; null is empty), destroyed with
   docuobj_destruye. */
struct Documento_t *docuobj_creaDocumento(const char *nombre);
/* Destroys `*documento`, a document or a cell that belongs to no container, with all it holds
   (null tolerated), and clears the pointer. An object inside a container is its container's:
   it is reported and left alone, and the pointer is cleared. */
void docuobj_destruye(struct Documento_t **documento);

/* The same named with the 8-bit form of the wide `titulo` (null is empty). */
struct Documento_t *docuobju_crea(const WCHAR *titulo);

/* Number of documents and cells alive (made and not destroyed), for tests. */
ULONG docuobj_num_vivos(void);

/* ---- Appending to a container ----
   When `objeto` is not null it receives the new object (borrowed), or null. */

/* A copy of the 8-bit text `texto` (required) as a text object. */
void docuobj_anadeObjetoTexto(struct Documento_t *documento, const char *texto, struct Documento_t **objeto);
/* A copy of the wide text `texto` (required) as a text object. */
void docuobju_anadeObjetoTexto(struct Documento_t *contenedor, const WCHAR *texto, struct Documento_t **objeto);
/* `*texto` itself (a text of the string library) as a text object: takes it over and clears
   it. */
void docuobju_anadeObjetoTextoOriginal(struct Documento_t *contenedor, WCHAR **texto, struct Documento_t **objeto);
/* A copy of the rich text `rtf` (borrowed; required) as an object, which the document shows as
   the rich text's plain text. `reservado` is 0. */
void docuobj_anadeObjetoTextoRTF(struct Documento_t *contenedor, const struct RTF_t *rtf, ULONG reservado);
/* A line break, and half a line of space. */
void docuobj_saltoDeLinea(struct Documento_t *documento);
void docuobj_medioSaltoDeLinea(struct Documento_t *contenedor);
/* The font `*tipo_letra` for what follows: takes it over and clears it. */
void docuobj_anadeObjetoTipoLetra(struct Documento_t *contenedor, struct TipoLetra_t **tipo_letra);

/* Links a text object to the file at `ruta` (copied), which a viewer opens with its associated
   program when the text is clicked. `reservado` is 0. */
void docuobju_enlaza_externo(struct Documento_t *objeto, const WCHAR *ruta, ULONG reservado);
/* Sets the style `*estilo` on the object, replacing the one it had: takes it over and clears
   it. */
void docuobj_setEstiloSimple(struct Documento_t *objeto, struct Estilo_t **estilo);

/* Returns a new table cell holding a copy of the 8-bit text `texto` (required), destroyed with
   docuobj_destruye unless a table takes it over. */
struct Documento_t *docuobj_creaCelda(const char *texto);
/* The same with a wide text; the empty text gives an empty cell. */
struct Documento_t *docuobju_creaCelda(const WCHAR *texto);
/* docuobj_destruye, under the name the wide-text callers use (a table's cell destroyer). */
void docuobju_destruye(struct Documento_t **documento);
/* Sets the style as docuobj_setEstiloSimple does. */
void docuobju_setEstiloSimple(struct Documento_t *objeto, struct Estilo_t **estilo);
/* The image `*imagen` (required; taken over and cleared) as an object `ancho` x `alto` units
   of the library; describe prints its load name and the three numbers. `reservado` is 0. */
void docuobju_anadeObjetoImagen(struct Documento_t *contenedor, struct Imagen_t **imagen, ULONG reservado,
                                ULONG ancho, ULONG alto);
/* The same, the image inline in a paragraph; its sizes in tenths of a centimetre. */
void docuobj_anadeObjetoImagen(struct Documento_t *parrafo, struct Imagen_t **imagen, ULONG reservado, ULONG ancho,
                               ULONG alto);
/* `*imagen` (required; taken over and cleared) as the document's watermark ("marca_de_agua",
   printed with its load name). `reservado` is 0. */
void docuobj_anadeObjetoMarcaDeAgua(struct Documento_t *documento, struct Imagen_t **imagen, ULONG reservado);
/* A new empty paragraph ("parrafo") of the container: `*contenido` (may be null) receives the
   paragraph to append its objects to, `*con_estilo` (may be null) the one to set its style on;
   here both are the paragraph itself, borrowed. */
void docuobj_anadeParrafo(struct Documento_t *contenedor, struct Documento_t **contenido,
                          struct Documento_t **con_estilo);

/* ---- Document tables ---- */

/* A table of cells placed by row and column, each cell a document object. */
struct TablaDocumento_t;
/* Destroys a cell of a table: docuobj_destruye. */
typedef void (*docuobj_FPtr_destruye_celda)(struct Documento_t **celda);

/* Returns a new empty table whose cells are destroyed with `destruye_celda` (required). It is
   freed by the document it is handed to. */
struct TablaDocumento_t *nousar_tabla_crea(docuobj_FPtr_destruye_celda destruye_celda);
/* Places `celda` at (`fila`, `columna`) with the style `estilo` and takes it over; `opcion` is
   0 at every call (the form without a zone). A cell given to a closed table is reported and
   destroyed. */
void nousar_tabla_anade_celda(struct TablaDocumento_t *tabla, struct Documento_t *celda, ULONG fila, ULONG columna,
                              ULONG estilo, ULONG opcion);
/* Places `celda` as nousar_tabla_anade_celda does, in zone `zona` of the table (1 the header,
   7 the body, where the zone-less operations work; each zone numbers its own rows). */
void nousar_tabla_anade_celda_en_zona(struct TablaDocumento_t *tabla, struct Documento_t *celda, ULONG fila,
                                      ULONG columna, ULONG estilo, ULONG opcion, ULONG zona);
/* The two margins of every cell (in the library's order). */
void nousar_tabla_set_margenes_celdas_defecto(struct TablaDocumento_t *tabla, ULONG margen1, ULONG margen2);
/* The margins, or the background 0xRRGGBB, of the cells placed from (fila1, columna1) to
   (fila2, columna2) of the zone (the body without one). Cells placed later keep the default.
   Like every edit, on a closed table it is reported and does nothing. */
void nousar_tabla_set_margenes_celda(struct TablaDocumento_t *tabla, ULONG fila1, ULONG columna1, ULONG fila2,
                                     ULONG columna2, ULONG margen1, ULONG margen2, ULONG zona);
void nousar_tabla_establece_color_celdas_zona(struct TablaDocumento_t *tabla, ULONG fila1, ULONG columna1,
                                              ULONG fila2, ULONG columna2, ULONG rgb, ULONG zona);
void nousar_tabla_establece_color_celdas(struct TablaDocumento_t *tabla, ULONG fila1, ULONG columna1, ULONG fila2,
                                         ULONG columna2, ULONG rgb);
/* A horizontal line across the table above row `fila` of the zone; the two values are kept as
   given. */
void nousar_tabla_linea_horizontal_completa(struct TablaDocumento_t *tabla, ULONG fila, ULONG zona, ULONG valor1,
                                            ULONG valor2);
/* Draws every grid line of the table; `opcion` is 0 at every call. */
void nousar_tabla_todas_las_lineas(struct TablaDocumento_t *tabla, ULONG opcion);
/* Finishes the table: no cell is placed after it. */
void nousar_tabla_cerrar(struct TablaDocumento_t *tabla);
/* Appends the finished table `*tabla` to `documento`, taking it over and clearing the pointer;
   `objeto` (may be null) receives the table's object, borrowed from the document. */
void docuobj_anadeObjetoTabla(struct Documento_t *documento, struct TablaDocumento_t **tabla,
                              struct Documento_t **objeto);
void docuobju_anadeObjetoTabla(struct Documento_t *documento, struct TablaDocumento_t **tabla,
                               struct Documento_t **objeto);

/* ---- Styles and fonts ---- */

/* Returns a new section style of the seven values, kept as given; their effect is the
   library's. Taken over by docuobj_setEstiloSimple. */
/* Returns a new paragraph style of the five values, kept as given ("estilo parrafo ..."). */
struct Estilo_t *estilo_creaEstiloParrafo(ULONG valor1, ULONG valor2, ULONG valor3, ULONG valor4, ULONG valor5);
/* Returns a new cell style of the two values (a table's width: 1, 1 spans the page). */
struct Estilo_t *estilo_creaEstiloCelda(ULONG valor1, ULONG valor2);
struct Estilo_t *estilo_creaEstiloApartado(ULONG valor1, ULONG valor2, ULONG valor3, ULONG valor4, ULONG valor5,
                                           ULONG valor6, ULONG valor7);
/* Returns a new font of the panels at `tamano` points. `reservado` is 0. Taken over by
   docuobj_anadeObjetoTipoLetra. */
struct TipoLetra_t *tipoletr_crea_paneles(ULONG tamano, ULONG reservado);

/* ---- Output ---- */

/* Returns a new array of the lines of the document's RTF for the screen of `dialogo` (required;
   a dialog that is never shown, dialogo_creaDialogoFicticioPrincipal, does), destroyed with
   arr_DestruyeCADENA. The RTF is the stand-in's own, small and deterministic: a paragraph per
   line; texts in bold, size, paragraph style and alignment; a table row per line with its
   cells separated by tabs. `reservado` is 0. A null document is reported and gives an empty
   RTF. */
ArrCadena *docurtf_genera_rtf_para_pantalla(struct Dialogo_t *dialogo, const struct Documento_t *documento,
                                           ULONG reservado);

/* Returns a new UTF-8 text of the document, one line per object indented two blanks a level,
   freed with vemostr_destruye; null is reported and gives null. A line is the object's kind
   ("documento", "texto", "parrafo", "texto_listado", "recuadro_gris_claro", "salto_de_linea",
   "medio_salto_de_linea", "tipo_letra", "imagen", "marca_de_agua", the listing's "titulo",
   "titulo_apartado", "figura", "imagen_y_celda" and "dos_imagenes", "celda", "tabla" with
   "todas_las_lineas", "cerrada" and "margenes <1>,<2>" when so), its text between quotes (\n,
   \t, \", \\ escaped; an image's load name), "valores" and the numbers its maker was given, "estilo" and
   a style, "enlace" and a linked file; a table's lines are "linea_horizontal fila <r> zona
   <z>", and each cell "celda <row>,<column> estilo <style>" (with "opcion <n>" when not 0,
   "zona <z>" outside the body, "margenes <1>,<2>" and "fondo 0xrrggbb" when set) above its
   content. For tests. */
char *docuobj_describe(const struct Documento_t *documento);

/* ---- The document viewer ----
   A viewer holds a document; the panels made from it show that document, with a component
   "documento" that describe prints object by object. Loading another document changes what
   every panel of the viewer shows. The viewer and its panels share the document: it dies with
   the last of them, so a panel keeps showing it after its viewer is destroyed. */
struct pnlVDocu_t;

/* Returns a new viewer of `*documento` (taken over; the pointer is cleared); a null address or
   document gives a viewer of an empty document. Destroyed with pnlvdocu_destruye. */
struct pnlVDocu_t *pnlvdocu_crea(struct Documento_t **documento);
/* Destroys the viewer (null tolerated) and clears the pointer; its panels live on. */
void pnlvdocu_destruye(struct pnlVDocu_t **visor);
/* Shows `documento` (borrowed: the caller destroys it afterwards) in a modal dialog "pnlvdocu"
   titled `titulo` over `padre` (may be null), holding a viewer panel; `reservado` is 0. */
void pnlvdocu_muestraDocumento(struct Dialogo_t *padre, const WCHAR *titulo, struct Documento_t *documento,
                               ULONG reservado);
/* Shows `*documento` (taken over, cleared; null: an empty document) in place of the viewer's
   document, in every panel of the viewer. */
void pnlvdocu_carga_documento(struct pnlVDocu_t *visor, struct Documento_t **documento);

/* Panels of the viewer, each a new panel "visor_documento" of the viewer's document; sizes are
   in pixels (0: as the document needs). The panels with buttons hold a bar "navegacion" with the
   buttons "pagina_anterior" and "pagina_siguiente" and, when asked, "exportar"; the buttons do
   nothing here. A linked text of the document shows as a component "enlace" that opens its file
   with its associated program (dialogo_abre_documento_con_programa_asociado_u) when clicked. A
   null viewer is reported and gives null. */
/* With `con_botones` 1, the navigation buttons and "exportar". */
struct Panel_t *pnlvdocu_crea_panel_documento(struct pnlVDocu_t *visor, ULONG ancho, ULONG alto, VOBOOL con_botones);
struct Panel_t *pnlvdocu_crea_panel_documento_sin_botones(struct pnlVDocu_t *visor);
/* The navigation buttons; `con_exportar` 1 adds "exportar". The values `opcion_a` and
   `opcion_c` are recorded (describe prints them as navegacion=(a,c)). */
struct Panel_t *pnlvdocu_crea_panel_documento_unicode_con_botones_navegacion(struct pnlVDocu_t *visor, ULONG ancho,
                                                                            ULONG alto, VOBOOL opcion_a,
                                                                            VOBOOL con_exportar, uint16_t opcion_c);
/* Without buttons and without a toolbar ("variante=sin_toolbar" in describe). */
struct Panel_t *pnlvdocu_crea_panel_documento_sin_toolbar(struct pnlVDocu_t *visor);
/* Without buttons, for a document spread over several files ("variante=varios_ficheros"). */
struct Panel_t *pnlvdocu_crea_panel_documento_sin_botones_en_varios_ficheros(struct pnlVDocu_t *visor);
/* `reservado` (1 from its callers) changes nothing here. */
struct Panel_t *pnlvdocu_crea_panel_documento_sin_botones_con_tamanyo(struct pnlVDocu_t *visor, ULONG ancho,
                                                                     ULONG alto, VOBOOL reservado);

/* Shows `documento` (borrowed; it must outlive the call) in a modal dialog "pnlvdocu" titled
   `titulo` (borrowed), resizable, without buttons (its close box closes it): a viewer panel
   without the search button over the document. `reservado` is 0. */
void pnlvdocu_muestra_documento_sin_boton_buscar(struct Dialogo_t *padre, const WCHAR *titulo,
                                                 struct Documento_t *documento, ULONG reservado);

/* Viewers alive, for tests. */
ULONG pnlvdocu_num_vivos(void);

VO_EXTERN_C_END

#endif
