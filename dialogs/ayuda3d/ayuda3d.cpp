// The 3D-view help document, built in a fixed order of the listing and document libraries.
//
// ayuda3d_documento_vista_3D()
//  | D: title; P0 (emphasis): the two modes' lines; four paragraphs; "3"; "4" and "5"; a paragraph
//  | i_apartado_perspectiva_conica(D)       "1.) ..." upper-cased; P (emphasis) holds the rest:
//  |  | i_apartado_barras_desplazamiento()  two bullet lines and a paragraph
//  |  | i_apartado_botones_menu()           icon lines (tenths of cm), "7", "mano" and "8"
//  |  | i_apartado_teclado()                the Ctrl pairs inside Q, the last paragraph back in P
//  |  | i_apartado_raton_perspectiva()
//  | i_apartado_proyeccion_isometrica(D)    no keyboard, no move-image line nor "7" and "8"
//  |  | i_apartado_raton_isometrica()
#define VO_ORIGEN ORV2_ORIGEN("ayuda3d")

#include <orv2_imagenes/ayuda3d.h>
#include <orv2_imagenes/comp.h>
#include <orv2_mensajes/ayuda3d.h>
#include <orv2_mensajes/msgcomp.h>

#include <orvanes2/ayuda3d.h>
#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>
#include <plataforma/imagen.h>
#include <plataforma/listdocu.h>
#include <plataforma/matematicas.h>
#include <plataforma/mensajes.h>

#include <initializer_list>

namespace ayuda3d {

namespace {

// Callers pass the message's function and not a string, so a text is looked up at the moment it is
// placed. No caller frees the pointer returned, and whoever needs to change the text works on a
// copy, as i_titulo_seccion() does.
const WCHAR *i_texto(mensajes_FPtr_original registro)
{
    return nousar_msglocal_original_u(registro);
}

// A new image of the module's, loaded where it is placed.
struct Imagen_t *i_carga(imagen_FPtr_recurso recurso, const char *nombre)
{
    // Each placing makes its own call, even for a picture that appears twice: r and s are loaded
    // once for each of the two mouse sections.
    return imagen_nousar_carga_recurso(recurso, 0, VO_ORIGEN, nombre);
}

// Makes a style from the five numbers and hands it by address to objeto. No caller keeps the
// style, so a later change has to set a new one.
void i_estilo(struct Documento_t *objeto, ULONG v1, ULONG v2, ULONG v3, ULONG v4, ULONG v5)
{
    struct Estilo_t *estilo = estilo_creaEstiloParrafo(v1, v2, v3, v4, v5);
    docuobj_setEstiloSimple(objeto, &estilo);
}

// Appends a styled paragraph and, when parrafo is not null, gives it back so that further content
// can be nested inside it.
void i_anade_parrafo_destacado(const WCHAR *texto, struct Documento_t *contenedor, struct Documento_t **parrafo)
{
    // The new paragraph is asked for even when the caller does not want it, because the style has
    // to be set on it.
    struct Documento_t *nuevo = nullptr;
    listdocu_append_parrafo_u(texto, contenedor, &nuevo);
    i_estilo(nuevo, 7, 0, 1, 2, 0);
    if (parrafo != nullptr)
        *parrafo = nuevo;
}

// Asks for no paragraph back, so nothing can be styled or nested afterwards;
// i_anade_parrafo_destacado() is the one to use for that.
void i_anade_parrafo(const WCHAR *texto, struct Documento_t *contenedor)
{
    listdocu_append_parrafo_u(texto, contenedor, nullptr);
}

// The image goes by the address of the caller's pointer, and no caller uses that pointer again.
// The line break that follows makes the next item start below the picture.
void i_anade_imagen(struct Imagen_t **imagen, double ancho, double alto, struct Documento_t *contenedor)
{
    listdocu_append_imagen(imagen, ancho, alto, 1, contenedor);
    docuobj_saltoDeLinea(contenedor);
}

// Returns a cell that belongs to no document yet: the caller has to place it, as the two functions
// below do.
struct Documento_t *i_crea_celda_texto(const WCHAR *texto)
{
    struct Documento_t *celda = docuobju_creaCelda(u"");
    listdocu_append_texto_u(texto, 2, 0, 0, celda);
    return celda;
}

// Puts a picture and its text side by side. ancho and alto are centimetres, passed on as they are,
// unlike in i_anade_icono_y_texto().
void i_anade_imagen_con_texto(struct Imagen_t **imagen, double ancho, double alto, const WCHAR *texto,
                              struct Documento_t *contenedor)
{
    listdocu_append_imagen_izq_celda_der(imagen, ancho, alto, i_crea_celda_texto(texto), 3, 0, VO_ULONG_NINGUNO,
                                         contenedor);
    docuobj_saltoDeLinea(contenedor);
}

// Places pictures 4 and 5 together with their captions. The isometric text belongs to 4 and the
// conic one to 5, so image, size and caption have to be moved as a group if the order changes.
void i_anade_figuras_proyecciones(struct Documento_t *contenedor)
{
    struct Documento_t *isometrica = i_crea_celda_texto(i_texto(msgayuda3d_proyeccion_isometrica));
    struct Documento_t *conica = i_crea_celda_texto(i_texto(msgayuda3d_perspectiva_conica));
    struct Imagen_t *cuatro = i_carga(imgayuda3d_4, "4");
    struct Imagen_t *cinco = i_carga(imgayuda3d_5, "5");
    listdocu_append_dos_imagenes_cada_una_con_un_texto_debajo_opcional(&cuatro, 5.3, 6.95, isometrica, 1, &cinco, 5.3,
                                                                       6.95, conica, 1, 1, contenedor, 0);
    docuobj_saltoDeLinea(contenedor);
}

// Centimetres in tenths, halves away from zero.
ULONG i_decimas(double centimetros)
{
    // 0.45 cm gives 4.5 and so 5 tenths, which means the icons are placed at half a centimetre.
    // The result is unsigned, so a size must not be negative.
    return cambtipo_int_a_unsigned_long(defmath_round(centimetros * 10.0));
}

// Puts the icon and its text in one paragraph. This goes through the docuobj calls, which take
// whole tenths here, so the centimetres are converted first.
void i_anade_icono_y_texto(const WCHAR *texto, struct Imagen_t **imagen, double ancho, double alto,
                           struct Documento_t *contenedor)
{
    ULONG ancho_decimas = i_decimas(ancho);
    ULONG alto_decimas = i_decimas(alto);
    struct Documento_t *contenido = nullptr;
    struct Documento_t *con_estilo = nullptr;
    // The call gives back two objects with different uses: the style is set on con_estilo, while
    // the image and the text are added to contenido.
    docuobj_anadeParrafo(contenedor, &contenido, &con_estilo);
    i_estilo(con_estilo, 0, 0, 2, 2, 0);
    // The image is added before the text so that the icon comes first on the line.
    docuobj_anadeObjetoImagen(contenido, imagen, 0, ancho_decimas, alto_decimas);
    docuobju_anadeObjetoTexto(contenido, texto, nullptr);
    docuobj_saltoDeLinea(contenedor);
}

// Writes a bullet as plain text with "- " in front, followed by a line break. The formatted line
// is this function's own string and is destroyed once it has been added.
void i_anade_guion(const WCHAR *texto, struct Documento_t *contenedor)
{
    WCHAR *linea = copiaforu_formatea(u"- %s", texto);
    docuobju_anadeObjetoTexto(contenedor, linea, nullptr);
    widestr_destruye(&linea);
    docuobj_saltoDeLinea(contenedor);
}

// Gives the subsections of both modes the same heading. i_titulo_seccion() passes the same
// numbers, so a section title differs from these only by its number and its capitals.
void i_anade_titulo_apartado(const WCHAR *titulo, struct Documento_t *contenedor)
{
    listdocu_append_titulo_apartado_u(titulo, 1, 0, contenedor, 0);
}

// Shared by both modes: the two bullets come from the caller, while the heading and the closing
// paragraph are the same for both.
void i_apartado_barras_desplazamiento(const WCHAR *horizontal, const WCHAR *vertical, struct Documento_t *contenedor)
{
    i_anade_titulo_apartado(i_texto(msgayuda3d_barras_desplazamiento), contenedor);
    i_anade_guion(horizontal, contenedor);
    i_anade_guion(vertical, contenedor);
    i_anade_parrafo(i_texto(msgayuda3d_giros_con_raton), contenedor);
}

// A null text leaves out its line together with any figure that goes with it, while the heading is
// added in any case. con_figura_zoom counts only when zoom is not null. The isometric section
// passes FALSO and nullptr at the end and so gets just the first two icon lines.
void i_apartado_botones_menu(const WCHAR *ventana_completa, const WCHAR *zoom, VOBOOL con_figura_zoom,
                             const WCHAR *mover_imagen, struct Documento_t *contenedor)
{
    i_anade_titulo_apartado(i_texto(msgayuda3d_botones_menu), contenedor);
    if (ventana_completa != nullptr) {
        struct Imagen_t *icono = i_carga(imgayuda3d_v_completa, "v_completa");
        i_anade_icono_y_texto(ventana_completa, &icono, 0.45, 0.45, contenedor);
    }
    if (zoom != nullptr) {
        struct Imagen_t *icono = i_carga(imgcomp_zoom, "zoom");
        i_anade_icono_y_texto(zoom, &icono, 0.45, 0.45, contenedor);
        // Only CIERTO itself adds the figure; another non-zero value would leave it out.
        if (con_figura_zoom == CIERTO) {
            struct Imagen_t *figura = i_carga(imgayuda3d_7, "7");
            i_anade_imagen(&figura, 10.84, 8.29, contenedor);
        }
    }
    if (mover_imagen != nullptr) {
        struct Imagen_t *icono = i_carga(imgayuda3d_mano, "mano");
        i_anade_icono_y_texto(mover_imagen, &icono, 0.45, 0.45, contenedor);
        struct Imagen_t *figura = i_carga(imgayuda3d_8, "8");
        i_anade_imagen(&figura, 10.84, 8.29, contenedor);
    }
}

void i_apartado_teclado(struct Documento_t *contenedor)
{
    i_anade_titulo_apartado(i_texto(msgayuda3d_teclado), contenedor);
    i_anade_parrafo(i_texto(msgayuda3d_tecla_re_pag), contenedor);
    struct Imagen_t *nueve = i_carga(imgayuda3d_9, "9");
    i_anade_imagen(&nueve, 10.84, 8.29, contenedor);
    i_anade_parrafo(i_texto(msgayuda3d_tecla_av_pag), contenedor);
    struct Imagen_t *a = i_carga(imgayuda3d_a, "a");
    i_anade_imagen(&a, 10.84, 8.29, contenedor);
    // No paragraph is asked for, so the text and the arrows that follow go beside this one in
    // contenedor and not inside it.
    i_anade_parrafo_destacado(i_texto(msgayuda3d_cursores), contenedor, nullptr);
    i_anade_parrafo(i_texto(msgayuda3d_cursores_mueven_camara), contenedor);
    // Holds functions and not loaded images or texts, so each picture is loaded only when its own
    // row is placed.
    struct Flecha {
        imagen_FPtr_recurso recurso;
        const char *nombre;
        mensajes_FPtr_original texto;
    };
    // The order of the rows is the order in the document: up, down, left, right, as in the Ctrl
    // pairs further down.
    const Flecha flechas[] = {{imgayuda3d_b, "b", msgayuda3d_flecha_arriba},
                              {imgayuda3d_d, "d", msgayuda3d_flecha_abajo},
                              {imgayuda3d_e, "e", msgayuda3d_flecha_izquierda},
                              {imgayuda3d_f, "f", msgayuda3d_flecha_derecha}};
    for (const Flecha &f : flechas) {
        struct Imagen_t *imagen = i_carga(f.recurso, f.nombre);
        i_anade_imagen_con_texto(&imagen, 2.16, 1.29, i_texto(f.texto), contenedor);
    }

    // The paragraph is asked for this time because the pairs are nested inside it. The break that
    // follows ends its opening text before the first pair.
    struct Documento_t *control = nullptr;
    listdocu_append_parrafo_u(i_texto(msgayuda3d_tecla_control), contenedor, &control);
    docuobj_saltoDeLinea(control);
    // One row makes two entries: the picture of the keys with its text beside it, then the figure
    // below.
    struct Par {
        imagen_FPtr_recurso teclas;
        const char *nombre_teclas;
        mensajes_FPtr_original texto;
        imagen_FPtr_recurso figura;
        const char *nombre_figura;
    };
    // The letters do not run in order from keys to figure: j goes with k, l with i and n with o.
    // Each row ties its two pictures and its text together, so a change has to keep the row whole.
    const Par pares[] = {{imgayuda3d_g, "g", msgayuda3d_ctrl_flecha_arriba, imgayuda3d_m, "m"},
                         {imgayuda3d_j, "j", msgayuda3d_ctrl_flecha_abajo, imgayuda3d_k, "k"},
                         {imgayuda3d_l, "l", msgayuda3d_ctrl_flecha_izquierda, imgayuda3d_i, "i"},
                         {imgayuda3d_n, "n", msgayuda3d_ctrl_flecha_derecha, imgayuda3d_o, "o"}};
    for (const Par &p : pares) {
        struct Imagen_t *teclas = i_carga(p.teclas, p.nombre_teclas);
        i_anade_imagen_con_texto(&teclas, 3.34, 1.29, i_texto(p.texto), control);
        struct Imagen_t *figura = i_carga(p.figura, p.nombre_figura);
        i_anade_imagen(&figura, 7.72, 7.03, control);
    }
    i_anade_parrafo(i_texto(msgayuda3d_ver_desde_dentro), contenedor);
}

// Each text comes before its pictures: the horizontal one before q and r, the vertical one before
// t and s. The three wheel entries instead have the text beside the picture.
void i_apartado_raton_perspectiva(struct Documento_t *contenedor)
{
    i_anade_titulo_apartado(i_texto(msgayuda3d_raton), contenedor);
    i_anade_parrafo(i_texto(msgayuda3d_raton_horizontal_conica), contenedor);
    struct Imagen_t *q = i_carga(imgayuda3d_q, "q");
    // q and r end up one under the other, because i_anade_imagen() breaks the line after each.
    i_anade_imagen(&q, 3.91, 7.43, contenedor);
    struct Imagen_t *r = i_carga(imgayuda3d_r, "r");
    i_anade_imagen(&r, 3.91, 1.31, contenedor);
    i_anade_parrafo(i_texto(msgayuda3d_raton_vertical_conica), contenedor);
    struct Imagen_t *t = i_carga(imgayuda3d_t, "t");
    struct Imagen_t *s = i_carga(imgayuda3d_s, "s");
    // Both pictures go in one call so that they are placed together; the null texts leave them
    // without captions.
    listdocu_append_dos_imagenes_cada_una_con_un_texto_debajo_opcional(&t, 8.49, 3.76, nullptr, 0, &s, 1.24, 5.37,
                                                                       nullptr, 0, 1, contenedor, 0);
    struct Imagen_t *u = i_carga(imgayuda3d_u, "u");
    i_anade_imagen_con_texto(&u, 1.32, 1.32, i_texto(msgayuda3d_rueda_delante), contenedor);
    struct Imagen_t *v = i_carga(imgayuda3d_v, "v");
    i_anade_imagen_con_texto(&v, 1.32, 1.32, i_texto(msgayuda3d_rueda_atras), contenedor);
    struct Imagen_t *w = i_carga(imgayuda3d_w, "w");
    i_anade_imagen_con_texto(&w, 4.13, 5.55, i_texto(msgayuda3d_rueda_pulsada), contenedor);
}

// Uses r and s at the same sizes as the conic section, but each with its own text beside it, so no
// separate paragraphs are needed.
void i_apartado_raton_isometrica(struct Documento_t *contenedor)
{
    i_anade_titulo_apartado(i_texto(msgayuda3d_raton), contenedor);
    struct Imagen_t *r = i_carga(imgayuda3d_r, "r");
    i_anade_imagen_con_texto(&r, 3.91, 1.31, i_texto(msgayuda3d_raton_lateral_isometrica), contenedor);
    struct Imagen_t *s = i_carga(imgayuda3d_s, "s");
    i_anade_imagen_con_texto(&s, 1.24, 5.37, i_texto(msgayuda3d_raton_vertical_isometrica), contenedor);
}

// The section's title: the number in front, the whole upper-cased in place.
void i_titulo_seccion(const WCHAR *formato, const WCHAR *modo, struct Documento_t *documento)
{
    // formato must hold exactly one %s, which modo fills. The capitals are written into the string
    // itself, so they are applied to this copy and not to modo, a message text that also serves as
    // a caption.
    WCHAR *titulo = copiaforu_formatea(formato, modo);
    widestr_convertir_a_mayusculas(titulo);
    listdocu_append_titulo_apartado_u(titulo, 1, 0, documento, 0);
    widestr_destruye(&titulo);
}

// The title goes into the document, and the subsections go into the paragraph made after it. That
// paragraph has to exist before they run, since each of them appends to it, and their order here
// is the reading order.
void i_apartado_perspectiva_conica(struct Documento_t *documento)
{
    i_titulo_seccion(u"1.) %s", i_texto(msgayuda3d_perspectiva_conica), documento);
    struct Documento_t *parrafo = nullptr;
    i_anade_parrafo_destacado(i_texto(msgayuda3d_opciones_configuracion), documento, &parrafo);
    i_apartado_barras_desplazamiento(i_texto(msgayuda3d_barra_horizontal_conica),
                                     i_texto(msgayuda3d_barra_vertical_conica), parrafo);
    i_apartado_botones_menu(i_texto(msgayuda3d_ventana_completa_conica), i_texto(msgayuda3d_zoom_conica), CIERTO,
                            i_texto(msgayuda3d_mover_imagen), parrafo);
    i_apartado_teclado(parrafo);
    i_apartado_raton_perspectiva(parrafo);
}

// Follows the conic section step by step with the isometric texts, so a change to the shared frame
// of one section usually concerns the other.
void i_apartado_proyeccion_isometrica(struct Documento_t *documento)
{
    i_titulo_seccion(u"2.) %s", i_texto(msgayuda3d_proyeccion_isometrica), documento);
    struct Documento_t *parrafo = nullptr;
    i_anade_parrafo_destacado(i_texto(msgayuda3d_opciones_configuracion), documento, &parrafo);
    i_apartado_barras_desplazamiento(i_texto(msgayuda3d_barra_horizontal_isometrica),
                                     i_texto(msgayuda3d_barra_vertical_isometrica), parrafo);
    i_apartado_botones_menu(i_texto(msgayuda3d_ventana_completa_isometrica), i_texto(msgayuda3d_zoom_isometrica),
                            FALSO, nullptr, parrafo);
    i_apartado_raton_isometrica(parrafo);
}

}  // namespace

}  // namespace ayuda3d

// Builds a new document on each call and keeps no reference to it, so releasing it falls to the
// caller.
extern "C" struct Documento_t *ayuda3d_documento_vista_3D(void)
{
    using namespace ayuda3d;
    // The title is one of the msgcomp texts and is looked up with nousar_original_u(), not with
    // the i_texto() used for the module's own messages.
    struct Documento_t *documento = listdocu_crea_documento_con_titulo_u(nousar_original_u(msgcomp_vista_3d));
    struct Documento_t *modos = nullptr;
    // Asks for the paragraph back so that the lines with pictures 1 and 2 are nested in it; the
    // four paragraphs after them go straight into the document.
    i_anade_parrafo_destacado(i_texto(msgayuda3d_dos_formas), documento, &modos);
    struct Imagen_t *uno = i_carga(imgayuda3d_1, "1");
    i_anade_imagen_con_texto(&uno, 0.9, 0.9, i_texto(msgayuda3d_perspectiva_conica), modos);
    struct Imagen_t *dos = i_carga(imgayuda3d_2, "2");
    i_anade_imagen_con_texto(&dos, 0.9, 0.9, i_texto(msgayuda3d_proyeccion_isometrica), modos);
    for (mensajes_FPtr_original p : {msgayuda3d_parametros_basicos, msgayuda3d_isometrica_sin_perspectiva,
                                     msgayuda3d_conica_profundidad, msgayuda3d_figuras_objetos})
        i_anade_parrafo(i_texto(p), documento);
    struct Imagen_t *tres = i_carga(imgayuda3d_3, "3");
    i_anade_imagen(&tres, 9.29, 7.0, documento);
    i_anade_figuras_proyecciones(documento);
    i_anade_parrafo(i_texto(msgayuda3d_cambiar_modo), documento);
    i_apartado_perspectiva_conica(documento);
    i_apartado_proyeccion_isometrica(documento);
    return documento;
}
