// Column headers, the line at their right, and the header groups above them.
#include "ancho.h"
#include "modelo.h"

#include <orv2_mensajes/msgcomp.h>

#include <plataforma/cadenas.h>
#include <plataforma/mensajes.h>

#include <algorithm>

using namespace pntabla;

namespace {

// What a header export fixes; the fields not given keep these values.
struct DatosCabecera {
    // The three texts are borrowed from the caller only for the duration of the append, because
    // append_cabecera stores its own copies. Null is a valid value for each of them: panel columns
    // leave the title null and image columns leave the tooltip and the help null.
    const WCHAR *titulo = nullptr;
    const WCHAR *tooltip = nullptr;
    const WCHAR *ayuda = nullptr;
    ULONG alineacion = 2;
    uint16_t ancho_minimo = 0;
    // Stays in force for every export without a longitud_maxima parameter.
    uint16_t longitud_maxima = ORV2_LIMITE_SIN_DEFINIR;
    uint16_t flag = 0;
    // Button, image and panel columns keep this FALSO; the text column exports set the field
    // themselves.
    VOBOOL permite_editar_al_pulsar_etiqueta = FALSO;
    // Unlike the texts, the panel is handed over and not copied: it ends up in the header, or is
    // destroyed when there is no table to take it.
    struct Panel_t *panel = nullptr;
    VOBOOL con_total_final = FALSO;
    VOBOOL total_en_negrita = FALSO;
};

// The core of every header export: the new column's index goes to `ind_columna` (may be null).
void append_cabecera(struct pntabla_t *pntabla, const DatosCabecera &datos, ULONG *ind_columna)
{
    // Without a table nothing is written to ind_columna, so the caller's variable keeps the value
    // it had before the call.
    if (!i_hay_tabla(pntabla)) {
        // The host panel was handed over with the header.
        if (datos.panel != nullptr) {
            // The destroy call receives the address of this local pointer, so the caller's own
            // panel pointer is not reset and must not be used afterwards.
            Componente_t *comp = panel_getComp(datos.panel);
            i_destruye_comp_no_colocado(&comp);
        }
        return;
    }
    // The count is read before the append, which makes it the index the new header will occupy:
    // with three headers already there, the caller gets 3. Moving this below the append would
    // return one too many.
    if (ind_columna != nullptr)
        *ind_columna = arr_NumElemsPunteroConTipo(pntabla->cabeceras, i_cabecera_t);
    i_cabecera_t *cabecera = i_crea_cabecera();
    // Copying lets callers release their strings as soon as the export returns.
    // pntabla_append_cabecera_2tit_u depends on this, since it destroys its composed title
    // straight after the append.
    cabecera->titulo = widestr_copia_opcional(datos.titulo);
    cabecera->tooltip = widestr_copia_opcional(datos.tooltip);
    cabecera->ayuda = widestr_copia_opcional(datos.ayuda);
    cabecera->alineacion = datos.alineacion;
    cabecera->ancho_minimo = datos.ancho_minimo;
    cabecera->longitud_maxima = datos.longitud_maxima;
    cabecera->flag = datos.flag;
    cabecera->permite_editar_al_pulsar_etiqueta = datos.permite_editar_al_pulsar_etiqueta;
    // Only the pointer is stored, so from here on the panel belongs with the header and the caller
    // must not destroy it.
    cabecera->panel = datos.panel;
    cabecera->con_total_final = datos.con_total_final;
    cabecera->total_en_negrita = datos.total_en_negrita;
    arr_AppendPunteroConTipo(pntabla->cabeceras, cabecera, i_cabecera_t);
}

// Decides whether a plain column allows editing from its label. A null title does arrive here,
// through pntabla_append_cabecera_vacia, and is passed on unchanged.
VOBOOL con_texto(const WCHAR *titulo)
{
    return widestr_hay_texto(titulo);
}

}  // namespace

extern "C" {

// The permission to edit by pressing the label depends on the title having text. The variants with
// a maximum length, a final total or two titles grant it whatever the title is.
void pntabla_append_cabecera_u(struct pntabla_t *pntabla, const WCHAR *titulo, const WCHAR *tooltip,
                               const WCHAR *ayuda, ULONG alineacion, uint16_t ancho_minimo, uint16_t flag,
                               ULONG *ind_columna)
{
    append_cabecera(pntabla,
                    {.titulo = titulo,
                     .tooltip = tooltip,
                     .ayuda = ayuda,
                     .alineacion = alineacion,
                     .ancho_minimo = ancho_minimo,
                     .flag = flag,
                     .permite_editar_al_pulsar_etiqueta = con_texto(titulo)},
                    ind_columna);
}

// Any temporary that i_Ancho creates lasts until the whole call expression ends, and the header
// has copied the texts by then. The same holds for the other char variants, so none of them has to
// keep or free a converted string.
void pntabla_append_cabecera(struct pntabla_t *pntabla, const char *titulo, const char *tooltip, const char *ayuda,
                             ULONG alineacion, uint16_t ancho_minimo, uint16_t flag, ULONG *ind_columna)
{
    pntabla_append_cabecera_u(pntabla, i_Ancho(titulo), i_Ancho(tooltip), i_Ancho(ayuda), alineacion, ancho_minimo,
                              flag, ind_columna);
}

// Here the label permission is CIERTO even for a null title, so an empty column created with a
// maximum length differs from one created without it in more than the length.
void pntabla_append_cabecera_con_longitud_maxima_u(struct pntabla_t *pntabla, const WCHAR *titulo,
                                                   const WCHAR *tooltip, const WCHAR *ayuda, ULONG alineacion,
                                                   uint16_t ancho_minimo, uint16_t longitud_maxima, uint16_t flag,
                                                   ULONG *ind_columna)
{
    append_cabecera(pntabla,
                    {.titulo = titulo,
                     .tooltip = tooltip,
                     .ayuda = ayuda,
                     .alineacion = alineacion,
                     .ancho_minimo = ancho_minimo,
                     .longitud_maxima = longitud_maxima,
                     .flag = flag,
                     .permite_editar_al_pulsar_etiqueta = CIERTO},
                    ind_columna);
}

void pntabla_append_cabecera_con_longitud_maxima(struct pntabla_t *pntabla, const char *titulo, const char *tooltip,
                                                 const char *ayuda, ULONG alineacion, uint16_t ancho_minimo,
                                                 uint16_t longitud_maxima, uint16_t flag, ULONG *ind_columna)
{
    pntabla_append_cabecera_con_longitud_maxima_u(pntabla, i_Ancho(titulo), i_Ancho(tooltip), i_Ancho(ayuda),
                                                  alineacion, ancho_minimo, longitud_maxima, flag, ind_columna);
}

// There is no help or flag parameter: the help stays null, the flag 0 and the maximum length
// undefined. total_en_negrita matters together with con_total_final, which is always set here.
void pntabla_append_cabecera_con_total_final_u(struct pntabla_t *pntabla, const WCHAR *titulo, const WCHAR *tooltip,
                                               ULONG alineacion, uint16_t ancho_minimo, VOBOOL total_en_negrita,
                                               ULONG *ind_columna)
{
    append_cabecera(pntabla,
                    {.titulo = titulo,
                     .tooltip = tooltip,
                     .alineacion = alineacion,
                     .ancho_minimo = ancho_minimo,
                     .permite_editar_al_pulsar_etiqueta = CIERTO,
                     .con_total_final = CIERTO,
                     .total_en_negrita = total_en_negrita},
                    ind_columna);
}

void pntabla_append_cabecera_con_total_final(struct pntabla_t *pntabla, const char *titulo, const char *tooltip,
                                             ULONG alineacion, uint16_t ancho_minimo, VOBOOL total_en_negrita,
                                             ULONG *ind_columna)
{
    pntabla_append_cabecera_con_total_final_u(pntabla, i_Ancho(titulo), i_Ancho(tooltip), alineacion, ancho_minimo,
                                              total_en_negrita, ind_columna);
}

void pntabla_append_cabecera_2tit_u(struct pntabla_t *pntabla, const WCHAR *titulo1, const WCHAR *titulo2,
                                    VOBOOL entre_parentesis, const WCHAR *tooltip, const WCHAR *ayuda,
                                    ULONG alineacion, uint16_t ancho_minimo, uint16_t flag, ULONG *ind_columna)
{
    // Owned by this function in both branches below, so a single release at the end covers them.
    WCHAR *titulo = nullptr;
    // A null or empty second title falls back to the first one alone, which avoids a trailing line
    // break or an empty pair of parentheses. The null test has to come first because the emptiness
    // test reads the string.
    if (titulo2 != nullptr && widestr_es_cadena_vacia(titulo2) != CIERTO) {
        // A null first title becomes an empty first line, so the second title still appears on the
        // second line.
        const WCHAR *primero = titulo1 != nullptr ? titulo1 : u"";
        // With "Peso" and "kg", CIERTO gives "Peso", a line break and "(kg)"; any other value
        // gives the same two lines without parentheses.
        titulo = entre_parentesis == CIERTO ? copiaforu_formatea(u"%s\n(%s)", primero, titulo2)
                                            : copiaforu_formatea(u"%s\n%s", primero, titulo2);
    } else {
        // Copied although the header will copy it again, because the release below must never
        // reach the caller's string. The result may be null when titulo1 is.
        titulo = widestr_copia_opcional(titulo1);
    }
    append_cabecera(pntabla,
                    {.titulo = titulo,
                     .tooltip = tooltip,
                     .ayuda = ayuda,
                     .alineacion = alineacion,
                     .ancho_minimo = ancho_minimo,
                     .flag = flag,
                     .permite_editar_al_pulsar_etiqueta = CIERTO},
                    ind_columna);
    // Must follow the append, which reads the title. It also runs when there was no table and the
    // append returned early.
    widestr_destruye(&titulo);
}

void pntabla_append_cabecera_2tit(struct pntabla_t *pntabla, const char *titulo1, const char *titulo2,
                                  VOBOOL entre_parentesis, const char *tooltip, const char *ayuda, ULONG alineacion,
                                  uint16_t ancho_minimo, uint16_t flag, ULONG *ind_columna)
{
    pntabla_append_cabecera_2tit_u(pntabla, i_Ancho(titulo1), i_Ancho(titulo2), entre_parentesis, i_Ancho(tooltip),
                                   i_Ancho(ayuda), alineacion, ancho_minimo, flag, ind_columna);
}

void pntabla_append_cabecera_boton_u(struct pntabla_t *pntabla, const WCHAR *titulo, const WCHAR *tooltip,
                                     ULONG *ind_columna)
{
    // The column is as wide as its title (65535 would mean no width).
    ULONG longitud = titulo != nullptr ? widestr_longitud(titulo) : 0;
    // The limit is applied before narrowing to 16 bits: a title of 70000 characters gives 65534,
    // whereas a bare cast would wrap to 4464. A null title gives 0.
    auto ancho = static_cast<uint16_t>(std::min<ULONG>(longitud, ORV2_LIMITE_SIN_DEFINIR - 1u));
    append_cabecera(pntabla, {.titulo = titulo, .tooltip = tooltip, .ancho_minimo = ancho}, ind_columna);
}

void pntabla_append_cabecera_boton(struct pntabla_t *pntabla, const char *titulo, const char *tooltip,
                                   ULONG *ind_columna)
{
    pntabla_append_cabecera_boton_u(pntabla, i_Ancho(titulo), i_Ancho(tooltip), ind_columna);
}

void pntabla_append_cabecera_boton_borrar(struct pntabla_t *pntabla, ULONG *ind_columna)
{
    // The column width follows the length of the text returned for this message, so a longer
    // wording widens the column. The copy and edit buttons work the same way.
    pntabla_append_cabecera_boton_u(pntabla, nousar_original_u(msgcomp_borrar), nullptr, ind_columna);
}

void pntabla_append_cabecera_boton_copiar(struct pntabla_t *pntabla, ULONG *ind_columna)
{
    pntabla_append_cabecera_boton_u(pntabla, nousar_original_u(msgcomp_copiar), nullptr, ind_columna);
}

void pntabla_append_cabecera_boton_editar(struct pntabla_t *pntabla, ULONG *ind_columna)
{
    pntabla_append_cabecera_boton_u(pntabla, nousar_original_u(msgcomp_editar), nullptr, ind_columna);
}

void pntabla_append_cabecera_imagen_u(struct pntabla_t *pntabla, const WCHAR *titulo, ULONG *ind_columna)
{
    // The minimum width stays 0 whatever the title's length, unlike button columns, which take
    // theirs from it.
    append_cabecera(pntabla, {.titulo = titulo}, ind_columna);
}

void pntabla_append_cabecera_imagen(struct pntabla_t *pntabla, const char *titulo, ULONG *ind_columna)
{
    pntabla_append_cabecera_imagen_u(pntabla, i_Ancho(titulo), ind_columna);
}

void pntabla_append_cabecera_panel_con_longitud_maxima_u(struct pntabla_t *pntabla, struct Panel_t *panel,
                                                         const WCHAR *tooltip, const WCHAR *ayuda, ULONG alineacion,
                                                         uint16_t ancho_minimo, uint16_t longitud_maxima,
                                                         uint16_t flag, ULONG *ind_columna)
{
    // The panel is given up by the caller on every path: the header keeps it, or append_cabecera
    // destroys it when there is no table.
    append_cabecera(pntabla,
                    {.tooltip = tooltip,
                     .ayuda = ayuda,
                     .alineacion = alineacion,
                     .ancho_minimo = ancho_minimo,
                     .longitud_maxima = longitud_maxima,
                     .flag = flag,
                     .panel = panel},
                    ind_columna);
}

void pntabla_append_cabecera_referencia(struct pntabla_t *pntabla, uint16_t ancho_minimo, ULONG *ind_columna)
{
    // Alignment 0 and flag 1 replace the defaults of 2 and 0, so the caller chooses only the
    // minimum width.
    append_cabecera(pntabla,
                    {.titulo = nousar_original_u(msgcomp_referencia),
                     .alineacion = 0,
                     .ancho_minimo = ancho_minimo,
                     .flag = 1,
                     .permite_editar_al_pulsar_etiqueta = CIERTO},
                    ind_columna);
}

void pntabla_append_cabecera_vacia(struct pntabla_t *pntabla, uint16_t ancho_minimo, uint16_t flag,
                                   ULONG *ind_columna)
{
    // The null title goes through con_texto, which settles the label permission. The alignment
    // repeats the default of DatosCabecera because this export requires one.
    pntabla_append_cabecera_u(pntabla, nullptr, nullptr, nullptr, 2, ancho_minimo, flag, ind_columna);
}

void pntabla_append_cabecera_vacia_con_longitud_maxima(struct pntabla_t *pntabla, uint16_t ancho_minimo,
                                                       uint16_t longitud_maxima, uint16_t flag, ULONG *ind_columna)
{
    // The nulls pass through i_Ancho on the way, so its handling of null matters here.
    pntabla_append_cabecera_con_longitud_maxima(pntabla, nullptr, nullptr, nullptr, 2, ancho_minimo, longitud_maxima,
                                                flag, ind_columna);
}

// Acts on the last header appended, so it must be called after its own column and before the next
// one. A second call for the same column replaces the first line type.
void pntabla_append_linea_columna(struct pntabla_t *pntabla, ULONG tipo_linea)
{
    if (!i_hay_tabla(pntabla))
        return;
    ULONG num = arr_NumElemsPunteroConTipo(pntabla->cabeceras, i_cabecera_t);
    // The count is tested first because num - 1 is unsigned and would wrap to a huge index in a
    // table without headers.
    i_cabecera_t *cabecera = num > 0 ? arr_GetPunteroConTipo(pntabla->cabeceras, num - 1, i_cabecera_t) : nullptr;
    VO_ASSERT_NO_NULL(cabecera);
    // Repeats the check of the assertion so that a call made before any header changes nothing if
    // execution continues past it.
    if (cabecera != nullptr)
        cabecera->tipo_linea = tipo_linea;
}

void pntabla_append_grupo_cabeceras_u_con_longitud_maxima(struct pntabla_t *pntabla, const WCHAR *titulo,
                                                          const WCHAR *tooltip, ULONG colu_ini, ULONG colu_fin,
                                                          ULONG nivel, ULONG nivel_superior, uint16_t ancho_minimo,
                                                          uint16_t longitud_maxima)
{
    if (!i_hay_tabla(pntabla))
        return;
    VO_ASSERT_NO_NULL(titulo);
    // A group must have a title, whereas a column header may lack one. Leaving before the group is
    // created means there is nothing to release.
    if (titulo == nullptr)
        return;
    i_grupo_cabeceras_t *grupo = i_crea_grupo_cabeceras();
    grupo->titulo = widestr_copia(titulo);
    grupo->tooltip = widestr_copia_opcional(tooltip);
    // The column range and the levels are stored as given, without comparing them here with the
    // headers, so a group can be appended before the columns it spans.
    grupo->colu_ini = colu_ini;
    grupo->colu_fin = colu_fin;
    grupo->nivel = nivel;
    grupo->nivel_superior = nivel_superior;
    grupo->ancho_minimo = ancho_minimo;
    grupo->longitud_maxima = longitud_maxima;
    arr_AppendPunteroConTipo(pntabla->grupos_cabeceras, grupo, i_grupo_cabeceras_t);
}

// Passes the undefined limit for the minimum width as well as for the maximum length. For the
// width this means none is set, which is not the same as the 0 that column headers default to.
void pntabla_append_grupo_cabeceras_u(struct pntabla_t *pntabla, const WCHAR *titulo, const WCHAR *tooltip,
                                      ULONG colu_ini, ULONG colu_fin, ULONG nivel, ULONG nivel_superior)
{
    pntabla_append_grupo_cabeceras_u_con_longitud_maxima(pntabla, titulo, tooltip, colu_ini, colu_fin, nivel,
                                                         nivel_superior, ORV2_LIMITE_SIN_DEFINIR,
                                                         ORV2_LIMITE_SIN_DEFINIR);
}

void pntabla_append_grupo_cabeceras(struct pntabla_t *pntabla, const char *titulo, const char *tooltip,
                                    ULONG colu_ini, ULONG colu_fin, ULONG nivel, ULONG nivel_superior)
{
    pntabla_append_grupo_cabeceras_u(pntabla, i_Ancho(titulo), i_Ancho(tooltip), colu_ini, colu_fin, nivel,
                                     nivel_superior);
}

}  // extern "C"
