// The list in a document: one table of the document-table library (header row, rows depth
// first, the tree column indented, value cells as their icons, the printed backgrounds), and
// plain text lines for tests.
//
// pnlista_append_documento()
//  | nousar_tabla_crea(docuobju_destruye), default margins
//  | the header row in zone 1, then the header look
//  | anade_filas()          zone 7, rows numbered from 0; a row of background kind 1 looks
//  |                        like the header; collapsed children left out when asked
//  | nousar_tabla_cerrar() > docuobju_anadeObjetoTabla(), the 100 % style
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>
#include <plataforma/listdocu.h>
#include <plataforma/toolkit/rbncelda.h>

#include <cstdio>
#include <string>

namespace pnlista {

namespace {

// Each zone numbers its rows from 0: the header is row 0 of zone 1 and the first list row is row 0
// of zone 7, so printing a header does not shift the body rows.
constexpr ULONG ZONA_CABECERA = 1;
constexpr ULONG ZONA_CUERPO = 7;
// The style is chosen by what the cell prints, not by its column: a check prints as an image and
// gets 4, a title or a text gets 3.
constexpr ULONG ESTILO_TEXTO = 3;
constexpr ULONG ESTILO_IMAGEN = 4;

// The listing's text kinds of the cell's: 0 and 3 give 0, 1 and 5 give 1, 2 and 4 give 2.
ULONG tipo_texto_listado(ULONG tipo_texto)
{
    // Indexed by the cell's text kind, so a new kind needs an entry here: kind 4 reads the fifth
    // entry and gives 2.
    static const ULONG tipos[] = {0, 1, 2, 0, 2, 1};
    if (tipo_texto < sizeof(tipos) / sizeof(tipos[0]))
        return tipos[tipo_texto];
    // Kinds from 6 up are reported and then printed as kind 0, so the text still comes out.
    VO_DEFAULT_ERROR();
    return 0;
}

// What the row walk passes down unchanged. The list and the look are borrowed; the table is under
// construction until pnlista_append_documento hands it to the document.
struct Listado {
    const pnlista_t *pnlista;
    const pnlista_datos_aspecto_listado_t *aspecto;
    struct TablaDocumento_t *tabla;
};

// A new cell holding the text, after 4 spaces a level.
struct Documento_t *celda_texto(const WCHAR *texto, ULONG nivel, ULONG tipo_texto, ULONG atributo)
{
    struct Documento_t *celda = docuobju_creaCelda(u"");
    // The indentation is part of the text itself: level 2 puts 8 spaces before it, level 0 none.
    std::u16string sangrado(static_cast<size_t>(nivel) * 4, u' ');
    // A null title or text counts as empty, which leaves only the indentation.
    sangrado += texto != nullptr ? texto : u"";
    listexto_append_texto_unicode(sangrado.c_str(), 2, tipo_texto, atributo, 0, celda);
    return celda;
}

void anade_imagen(struct Documento_t *celda, struct Imagen_t *imagen)
{
    if (imagen == nullptr)
        return;
    // Pixels to the document's units: a 16-px icon measures 4.
    ULONG ancho = imagen_getAncho(imagen) / 16 * 4;
    // The division comes first and drops the remainder, so sizes move in steps of 4: 32 pixels
    // give 8, and so do 40.
    ULONG alto = imagen_getAlto(imagen) / 16 * 4;
    // The image goes by address and is handed over, so callers pass a copy of any icon that a list
    // cell still owns.
    docuobju_anadeObjetoImagen(celda, &imagen, 0, ancho, alto);
}

// A new cell holding the image (taken over), or null without one.
struct Documento_t *celda_imagen(struct Imagen_t *imagen)
{
    if (imagen == nullptr)
        return nullptr;
    struct Documento_t *celda = docuobju_creaCelda(u"");
    anade_imagen(celda, imagen);
    return celda;
}

// The cell a slot prints, and whether it is a text; null for what is not printed.
struct Documento_t *celda_documento(const pnlista_t *pnlista, const pnlista_fila_t *pnfila, ULONG columna,
                                    const pnlista_celda_t *celda, bool *es_texto)
{
    *es_texto = false;
    switch (celda->tipo_celda) {
    case i_CELDA_ICONO:
    case i_CELDA_BOTON:
        // The copy goes to the document; the icon stays with the list's cell, which destroys it
        // later.
        return celda->icono != nullptr ? celda_imagen(imagen_copia(celda->icono)) : nullptr;
    case i_CELDA_MULTICONO: {
        if (celda->multicono == nullptr)
            return nullptr;
        // All the icons share one document cell, in their order, with null ones skipped. If there
        // are none the result is an empty cell rather than null, so the row's background can still
        // be printed behind it.
        struct Documento_t *documento = docuobju_creaCelda(u"");
        for (ULONG i = 0; i < rbnmulticono_num_iconos(celda->multicono); ++i)
            if (const struct Imagen_t *icono = rbnmulticono_get_icono(celda->multicono, i))
                anade_imagen(documento, imagen_copia(icono));
        return documento;
    }
    // Of the kinds that combine icons and text only the text is printed; their icons are left out.
    case i_CELDA_TEXTO:
    case i_CELDA_ICONO_TEXTO:
    case i_CELDA_MULTICONO_TEXTO:
        if (!widestr_hay_texto(celda->texto))
            return nullptr;
        *es_texto = true;
        // Only the tree column is indented by the row's level; the other columns start at the left
        // whatever the depth.
        return celda_texto(celda->texto, columna == pnlista->ind_columna_indentacion ? pnfila->nivel : 0,
                           tipo_texto_listado(celda->tipo_texto), celda->atributo_texto);
    // The image shows the current value and the locked state. It is handed over without a copy,
    // and the text of a check with icon and text is not printed.
    case i_CELDA_CHECK:
    case i_CELDA_CHECK_ICONO_TEXTO:
        return celda_imagen(
            i_icono_check(celda->entidad_check.tipo_icono_check, i_get_valor_check_celda(celda), celda->bloqueada));
    case i_CELDA_ENUM_ULONG:
        return celda_imagen(i_icono_enum(&celda->entidad_enum_ulong, i_get_valor_enum_celda(celda), celda->bloqueada));
    default:
        VO_DEFAULT_ERROR();
        return nullptr;
    }
}

// Only the background kinds 6 to 11 are printed; one above 11 is impossible.
bool fondo_impreso(ULONG tipo)
{
    // Kinds 0 to 5 are valid but give false without an error. Kind 1 is among them because
    // anade_fila gives it the header look instead.
    if (tipo > 11) {
        VO_DEFAULT_ERROR();
        return false;
    }
    return tipo >= 6;
}

// Gives one row the header look, in either zone: margins and a background colour, or a line above
// and one below. It serves the real header and the body rows of background kind 1.
void aspecto_cabecera(const Listado &l, ULONG fila, ULONG zona, ULONG num_columnas)
{
    const pnlista_datos_aspecto_listado_t *datos_aspecto_listado = l.aspecto;
    if (!i_PRESENTE(datos_aspecto_listado))
        return;
    if (datos_aspecto_listado->cabecera_con_linea_horizontal_superior_inferior != CIERTO) {
        for (ULONG c = 0; c < num_columnas; ++c)
            nousar_tabla_set_margenes_celda(l.tabla, fila, c, fila, c, datos_aspecto_listado->margen_celdas_1,
                                            datos_aspecto_listado->margen_cabecera, zona);
        // The count is unsigned, so with no columns num_columnas - 1 would wrap round to a huge
        // last column.
        if (num_columnas > 0)
            nousar_tabla_establece_color_celdas_zona(l.tabla, fila, 0, fila, num_columnas - 1,
                                                     datos_aspecto_listado->color_fondo_cabecera, zona);
    } else {
        nousar_tabla_linea_horizontal_completa(l.tabla, fila, zona, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO);
        nousar_tabla_linea_horizontal_completa(l.tabla, fila + 1, zona, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO);
    }
}

// Prints one row into row fila_tabla of the body zone. A slot that is null or has nothing to print
// adds no cell and gets no background colour of its own.
void anade_fila(const Listado &l, const pnlista_fila_t *pnfila, ULONG fila_tabla)
{
    ULONG num_celdas = arr_NumElemsPunteroST(pnfila->celdas, pnlista_celda_t);
    for (ULONG c = 0; c < num_celdas; ++c) {
        const pnlista_celda_t *celda = i_celda(pnfila, c);
        if (celda == nullptr)
            continue;
        bool es_texto = false;
        struct Documento_t *documento = celda_documento(l.pnlista, pnfila, c, celda, &es_texto);
        if (documento == nullptr)
            continue;
        nousar_tabla_anade_celda_en_zona(l.tabla, documento, fila_tabla, c, es_texto ? ESTILO_TEXTO : ESTILO_IMAGEN, 0,
                                         ZONA_CUERPO);
        // The cell's own background wins over the row's, but only if it is a printed kind: in a
        // row of kind 8, a cell of kind 7 prints 7 and a cell of kind 2 prints 8. VO_ULONG_NINGUNO
        // means that neither is printed.
        ULONG tipo = VO_ULONG_NINGUNO;
        if (fondo_impreso(celda->tipo_color_fondo))
            tipo = celda->tipo_color_fondo;
        else if (fondo_impreso(pnfila->tipo_color_fondo))
            tipo = pnfila->tipo_color_fondo;
        if (tipo != VO_ULONG_NINGUNO)
            nousar_tabla_establece_color_celdas(l.tabla, fila_tabla, c, fila_tabla, c,
                                                pnlista_color_rgb_tipo_color_fondo(tipo));
    }
    // Comes after the cells and covers all the row's columns, including those that printed
    // nothing.
    if (pnfila->tipo_color_fondo == 1)
        aspecto_cabecera(l, fila_tabla, ZONA_CUERPO, num_celdas);
}

// Each row is printed before its children. The row counter is shared through the pointer by all
// levels, so numbers run on without gaps: a row with two children and then a sibling take 0, 1, 2
// and 3.
void anade_filas(ULONG profundidad, const Listado &l, const ArrPuntero *filas, ULONG *ind_fila_tabla_docu)
{
    // Past the admitted depth the whole subtree is left out of the listing. A row without children
    // ends the walk by itself, since i_num_filas gives 0 for a null array.
    ULONG recursividad = profundidad + 1;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad) || !i_PRESENTE(ind_fila_tabla_docu))
        return;
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        const pnlista_fila_t *pnfila = i_fila(filas, i);
        if (!i_PRESENTE(pnfila))
            continue;
        anade_fila(l, pnfila, (*ind_fila_tabla_docu)++);
        // The row itself is already printed here; only its children are skipped. With the option
        // off, collapsed children are printed too.
        if (l.aspecto->tener_en_cuenta_filas_expandidas == CIERTO && pnfila->expandido != CIERTO)
            continue;
        anade_filas(recursividad, l, pnfila->hijas, ind_fila_tabla_docu);
    }
}

// ---- The text lines ----

// Appends an item: ", " first when the line holds some text.
void anade_texto(std::u16string &linea, const std::u16string &texto)
{
    // Empty items at the start leave no trace, later ones do: "", "A" gives "A", while "A", "",
    // "B" gives "A, , B".
    if (!linea.empty())
        linea += u", ";
    linea += texto;
}

// The lines show the key a cell sorts by, not what it draws: a ticked check gives "X", and a cell
// with its own sorting value gives that number instead of its text.
std::u16string texto_clave(const i_clave_t &clave)
{
    switch (clave.tipo) {
    case i_tipo_clave_t::texto:
        return clave.texto;
    case i_tipo_clave_t::numero: {
        char numero[64];
        // %g keeps six significant digits and drops trailing zeros: 2.50 gives 2.5 and 1234567
        // gives 1.23457e+06.
        std::snprintf(numero, sizeof numero, "%g", clave.numero);
        return std::u16string(numero, numero + std::char_traits<char>::length(numero));
    }
    case i_tipo_clave_t::puntero:
        // An icon's key is its address, which can change from run to run, so it prints as an empty
        // item.
        break;
    }
    return u"";
}

void entrega_linea(const std::u16string &linea, struct Documento_t *documento)
{
    // The call receives the address of the pointer, so it gets a copy of its own and not the
    // buffer that belongs to linea.
    WCHAR *texto = widestr_copia(linea.c_str());
    listdocu_append_texto_original_u(&texto, 2, 0, 0, documento);
}

// Unlike anade_filas, this walk prints collapsed children as well and does not indent them: one
// line a row, parents before children.
void anade_lineas(ULONG profundidad, const ArrPuntero *filas, struct Documento_t *documento)
{
    ULONG recursividad = profundidad + 1;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad))
        return;
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        pnlista_fila_t *pnfila = i_fila(filas, i);
        if (!i_PRESENTE(pnfila))
            continue;
        std::u16string linea;
        for (ULONG c = 0; c < arr_NumElemsPunteroST(pnfila->celdas, pnlista_celda_t); ++c)
            anade_texto(linea, texto_clave(i_clave_celda(pnfila, c)));
        entrega_linea(linea, documento);
        anade_lineas(recursividad, pnfila->hijas, documento);
    }
}

}  // namespace

}  // namespace pnlista

using namespace pnlista;

extern "C" {

pnlista_datos_aspecto_listado_t *pnlista_crea_datos_aspecto_listado_por_defecto(void)
{
    return vemospy_nuevo<pnlista_datos_aspecto_listado_t>(VO_ORIGEN, __LINE__);
}

void pnlista_destruye_datos_aspecto_listado(pnlista_datos_aspecto_listado_t **datos_aspecto_listado)
{
    if (i_PRESENTE(datos_aspecto_listado))
        vemospy_libera(datos_aspecto_listado);
}

// Takes effect at the end of pnlista_append_documento, once the table is in the document.
void pnlista_set_atributo_aspecto_listado_con_tabla_100_por_100(pnlista_datos_aspecto_listado_t *datos_aspecto_listado,
                                                                VOBOOL al_100_por_100)
{
    if (i_PRESENTE(datos_aspecto_listado))
        datos_aspecto_listado->con_tabla_100_por_100 = al_100_por_100;
}

void pnlista_set_atributo_aspecto_listado_tener_en_cuenta_filas_expandidas(
    pnlista_datos_aspecto_listado_t *datos_aspecto_listado, VOBOOL tener_en_cuenta)
{
    if (i_PRESENTE(datos_aspecto_listado))
        datos_aspecto_listado->tener_en_cuenta_filas_expandidas = tener_en_cuenta;
}

// Replaces the header's margins and background colour by the two lines, and does the same for body
// rows of background kind 1.
void pnlista_set_atributo_aspecto_listado_cabecera_con_linea_horizontal_superior_inferior(
    pnlista_datos_aspecto_listado_t *datos_aspecto_listado)
{
    if (i_PRESENTE(datos_aspecto_listado))
        datos_aspecto_listado->cabecera_con_linea_horizontal_superior_inferior = CIERTO;
}

void pnlista_append_documento(pnlista_t *pnlista, pnlista_datos_aspecto_listado_t *datos_aspecto_listado,
                              struct Documento_t *documento)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(datos_aspecto_listado) || !i_PRESENTE(documento))
        return;
    // A list without rows, or without columns, has nothing to print.
    ULONG num_columnas = i_num_cabeceras(pnlista);
    // Tested before the table is created, so returning here leaves nothing to free.
    if (i_num_filas(pnlista->filas) == 0 || num_columnas == 0)
        return;
    Listado l{pnlista, datos_aspecto_listado, nousar_tabla_crea(docuobju_destruye)};
    // Set before any cell; aspecto_cabecera later gives the header's cells margins of their own.
    nousar_tabla_set_margenes_celdas_defecto(l.tabla, datos_aspecto_listado->margen_celdas_1,
                                             datos_aspecto_listado->margen_celdas_2);
    if (pnlista->con_cabecera == CIERTO) {
        for (ULONG c = 0; c < num_columnas; ++c) {
            const pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, c);
            if (cabecera != nullptr)
                nousar_tabla_anade_celda_en_zona(l.tabla, celda_texto(cabecera->titulo, 0, 0, cabecera->alineacion), 0,
                                                 c, ESTILO_TEXTO, 0, ZONA_CABECERA);
        }
        aspecto_cabecera(l, 0, ZONA_CABECERA, num_columnas);
    }
    ULONG ind_fila_tabla_docu = 0;
    anade_filas(0, l, pnlista->filas, &ind_fila_tabla_docu);
    // Closed after the last cell has been added and before the table is handed over.
    nousar_tabla_cerrar(l.tabla);
    struct Documento_t *objeto = nullptr;
    // The table is handed over by address and not used afterwards; objeto receives the document
    // object that the style below is set on.
    docuobju_anadeObjetoTabla(documento, &l.tabla, &objeto);
    if (datos_aspecto_listado->con_tabla_100_por_100 == CIERTO && objeto != nullptr) {
        struct Estilo_t *estilo = estilo_creaEstiloCelda(1, 1);
        docuobju_setEstiloSimple(objeto, &estilo);
    }
}

void pnlista_append_documento_para_test(pnlista_t *pnlista, struct Documento_t *documento)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(documento))
        return;
    // A list without rows still gives its line of titles here, whereas pnlista_append_documento
    // prints nothing for it. A null title counts as an empty item.
    if (pnlista->con_cabecera == CIERTO) {
        std::u16string linea;
        for (ULONG c = 0; c < i_num_cabeceras(pnlista); ++c)
            if (const pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, c))
                anade_texto(linea, cabecera->titulo != nullptr ? cabecera->titulo : u"");
        entrega_linea(linea, documento);
    }
    anade_lineas(0, pnlista->filas, documento);
}

}  // extern "C"
