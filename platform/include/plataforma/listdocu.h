/* Listing library: ready-made pieces of a document (titles in boxes, paragraphs, formatted
   texts, text cells of tables), and the run lists from which it makes read-only rich texts. It builds on the document
   library (plataforma/docuobj.h): each piece is an object of the container it is appended to,
   named after the piece in docuobj_describe. Texts are copied; the numeric values are kept as
   given, their effect being the library's. A null container is reported and nothing is
   appended. */
#ifndef PLATAFORMA_LISTDOCU_H
#define PLATAFORMA_LISTDOCU_H

#include <plataforma/arrays.h>
#include <plataforma/docuobj.h>
#include <plataforma/toolkit/rtftext.h>

VO_EXTERN_C_BEGIN

/* A title in a light-grey box ("recuadro_gris_claro"); its RTF is a bold paragraph. */
void listdocu_append_titulo_con_recuadro_gris_claro_u(const WCHAR *titulo, ULONG valor1, ULONG valor2, ULONG valor3,
                                                     struct Documento_t *contenedor, ULONG reservado);
/* A paragraph of `texto` ("parrafo"); `*parrafo` (when `parrafo` is not null) receives it,
   borrowed, for use as a container. */
void listdocu_append_parrafo_u(const WCHAR *texto, struct Documento_t *contenedor, struct Documento_t **parrafo);
/* The text `*texto` (required; taken over and cleared) as a paragraph of a text of kind
   `tipo` ("texto_listado"), `valor1` and `valor2` kept as given. */
void listdocu_append_texto_original_u(WCHAR **texto, ULONG tipo, ULONG valor1, ULONG valor2,
                                      struct Documento_t *contenedor);
/* A paragraph of a text of kind `tipo` with `alineacion` (0 left, 1 centre, 2 right, 3 justified)
   ("texto_listado"); its RTF gives the paragraph the style number `tipo`. */
void listexto_append_texto(const char *texto, ULONG tipo, ULONG valor1, ULONG alineacion, ULONG valor2,
                           struct Documento_t *contenedor);
void listexto_append_texto_unicode(const WCHAR *texto, ULONG tipo, ULONG valor1, ULONG alineacion, ULONG valor2,
                                   struct Documento_t *contenedor);

/* Returns a new document with the title `titulo` (copied; null: empty) as its first object
   ("titulo"), owned by the caller, destroyed with docuobj_destruye. */
struct Documento_t *listdocu_crea_documento_con_titulo_u(const WCHAR *titulo);
/* A section title ("titulo_apartado") of level `nivel`; the value and the reserved word are kept
   as given. */
void listdocu_append_titulo_apartado_u(const WCHAR *titulo, ULONG nivel, ULONG valor, struct Documento_t *contenedor,
                                       ULONG reservado);
/* A text of kind `tipo` ("texto_listado", the three numbers kept) in the container, which is
   often a cell. */
void listdocu_append_texto_u(const WCHAR *texto, ULONG tipo, ULONG valor1, ULONG valor2,
                             struct Documento_t *contenedor);
/* The image `*imagen` (required; taken over and cleared) as a figure ("figura", its load name)
   `ancho` x `alto` centimetres; `valor` is kept. */
void listdocu_append_imagen(struct Imagen_t **imagen, double ancho, double alto, ULONG valor,
                            struct Documento_t *contenedor);
/* The image `*imagen` on the left (taken over) and `celda` (a cell of docuobju_creaCelda, taken
   over) on the right, on one line ("imagen_y_celda", holding the cell); the three values are
   kept. A null image or cell is reported; what was given dies. */
void listdocu_append_imagen_izq_celda_der(struct Imagen_t **imagen, double ancho, double alto,
                                          struct Documento_t *celda, ULONG valor1, uint16_t valor2, ULONG valor3,
                                          struct Documento_t *contenedor);
/* Two figures side by side ("dos_imagenes"), each with its caption cell below when one is given
   (may be null); images and cells taken over, the values kept. */
void listdocu_append_dos_imagenes_cada_una_con_un_texto_debajo_opcional(
    struct Imagen_t **imagen1, double ancho1, double alto1, struct Documento_t *texto1, ULONG valor1,
    struct Imagen_t **imagen2, double ancho2, double alto2, struct Documento_t *texto2, ULONG valor2, ULONG valor3,
    struct Documento_t *contenedor, ULONG reservado);

/* Places at (`fila`, `columna`) of the table a new cell holding a copy of `texto` (null: an
   empty cell), with `estilo` and `opcion`, kept as given. A null table is reported; a finished
   one is reported and the cell destroyed. */
void listabla_append_texto_a_tabla_u(struct TablaDocumento_t *tabla, ULONG fila, ULONG columna, const WCHAR *texto,
                                     ULONG estilo, ULONG opcion);

/* ---- Run lists of rich text ----
   A run list is a typed pointer array of `struct listrtf_texto_t`, made with
   arr_CreaPunteroConTipo(0, struct listrtf_texto_t). Colours are 0xRRGGBB; `negrita` is 0 or 1;
   `atributo` is kept as given. A null list is reported and nothing is appended. */
struct listrtf_texto_t;
/* A special character: `codigo` in the library's table of special characters. */
void listrtf_anade_caracter_especial(ULONG codigo, ULONG rgb, ULONG negrita, ULONG atributo, ArrPuntero *lista);
/* A copy of `texto` (null: a run without text). */
void listrtf_anade_texto_con_color_rgb_u(const WCHAR *texto, ULONG rgb, ULONG negrita, ULONG atributo,
                                         ArrPuntero *lista);
/* Returns a new read-only rich text named `nombre` showing the runs of `*lista` in order, at
   `tamanyo_letra` points: takes the list over and clears the pointer (a null list shows
   nothing). `valor1` and `valor2` are recorded, and so is `modo_oscuro` (the dark mode it was
   made for). */
struct RTFText_t *listrtf_crea_rtftext_static_con_varios_textos_con_tamanyo_letra(const char *nombre,
                                                                                  ArrPuntero **lista,
                                                                                  uint16_t tamanyo_letra,
                                                                                  ULONG valor1, VOBOOL valor2,
                                                                                  VOBOOL modo_oscuro);

VO_EXTERN_C_END

#endif
