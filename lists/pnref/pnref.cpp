// Editable reference fields: the field in a grid with its may-finish check, its own panel, its
// placement above a data panel, the edit-line form, and the sixteen exports over them.
//
// export                      | builder                    | sin_repetir opcional con_linea
// ----------------------------|----------------------------|-------------------------------
// pnref_panel_*               | i_crea_panel_referencia    | by suffix   by suffix  -
// pnref_pon_*_a_panel*        | i_pon_referencia_a_panel   | by suffix   by suffix  unless _con_titulo
// pnref_pon_*_en_grid_*       | i_pon_referencia_en_grid   | CIERTO      FALSO      -
// pnref_panel_referencia_u_*  | i_crea_panel_edit          | -           by suffix  -
#define VO_ORIGEN "pnref (ORVANES2.DLL)"

#include <orvanes2/pnref.h>

#include <orv2_mensajes/msgcomp.h>
#include <orv2_mensajes/pnref.h>

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/mensajes.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

namespace pnref {
namespace {

// The defaults describe a mandatory reference that may repeat and has no line below it; the
// constants further down name just the members that differ.
struct i_banderas_t {
    VOBOOL sin_repetir = FALSO;
    VOBOOL opcional = FALSO;
    VOBOOL con_linea = FALSO;
};

// What differs between an 8-bit and a wide reference.
template <typename C>
struct i_texto;

// Adapter that lets one template body serve both forms. The two specialisations must offer the
// same members, since the builders and the check reach the text through them alone.
template <>
struct i_texto<char> {
    using Lista = ArrCadena;
    // Handed to comp_destruyeDato with the copied list, so it must name the type of Lista in the
    // same specialisation.
    static constexpr const char *tipo_lista = "ArrCadena *";
    // Chooses the layout in i_pon_referencia_a_panel, where the two forms place the horizontal
    // line differently.
    static constexpr bool ancho = false;
    static EditText_t *crea_edit(char **referencia)
    {
        // The edit is bound to the address of the caller's pointer, not to its text, so that
        // variable must stay in place as long as the edit uses it.
        return nousar_edittext_creaConDato("id_referencia", referencia, 50);
    }
    static const char *texto(Componente_t *edit) { return comp_getTexto(edit); }
    static bool en_blanco(const char *texto) { return cad_es_cadena_en_blanco(texto) == CIERTO; }
    static Lista *copia(const Lista *lista) { return arr_CopiaCADENA(lista); }
    static bool existe(const Lista *lista, const char *texto) { return arr_ExisteCADENA(lista, texto, nullptr) == CIERTO; }
    static void destruye(Lista **lista) { arr_DestruyeCADENA(lista); }
};

template <>
struct i_texto<WCHAR> {
    using Lista = ArrCadenaU;
    static constexpr const char *tipo_lista = "ArrCadenaU *";
    static constexpr bool ancho = true;
    static EditText_t *crea_edit(WCHAR **referencia)
    {
        return nousar_edittext_creaConDato_u("id_referencia", referencia, 50);
    }
    static const WCHAR *texto(Componente_t *edit) { return comp_getTexto_u(edit); }
    static bool en_blanco(const WCHAR *texto) { return widestr_es_cadena_en_blanco(texto) == CIERTO; }
    static Lista *copia(const Lista *lista) { return arr_CopiaCADENA_u(lista); }
    static bool existe(const Lista *lista, const WCHAR *texto)
    {
        return arr_ExisteCADENA_u(lista, texto, nullptr) == CIERTO;
    }
    static void destruye(Lista **lista) { arr_DestruyeCADENA_u(lista); }
};

// Only null takes the stock label; an empty title is kept as it is. The result is borrowed and
// goes into the check's block as a bare pointer, so a caller's title must stay valid while the
// check can still run.
const WCHAR *i_etiqueta(const WCHAR *titulo)
{
    return titulo != nullptr ? titulo : nousar_original_u(msgcomp_referencia);
}

// The parent dialog is looked up when the warning is shown, not when the panel is built. The
// formatted text belongs to this function, which frees it once the warning call returns.
void i_avisa_referencia_en_blanco(Panel_t *panel, const WCHAR *etiqueta)
{
    WCHAR *aviso = copiaforu_formatea(nousar_msglocal_original_u(msgref_no_puede_quedar_en_blanco), etiqueta);
    dlgavis_aviso_u(panel_getDialogoPadre(panel), aviso);
    widestr_destruye(&aviso);
}

// Block: the grid panel (8), the label (8), sin_repetir (2), the copy of the used references or
// null (8), opcional (2), the edit (8).
template <typename C>
VOBOOL i_se_puede_finalizar_referencia(const vemospy_bloque_t *bloque)
{
    // The fields are packed without padding, so each offset is the sum of the sizes before it: 8 +
    // 8 = 16 for sin_repetir, 16 + 2 = 18 for the list, 18 + 8 = 26 for opcional and 26 + 2 = 28
    // for the edit. A change here needs the same change in the vemospy_parametro call of
    // i_pon_referencia_en_grid.
    auto *grid = static_cast<Panel_t *>(vemospy_lee_puntero(bloque, 0));
    auto *etiqueta = static_cast<const WCHAR *>(vemospy_lee_puntero(bloque, 8));
    VOBOOL sin_repetir = vemospy_lee_vobool(bloque, 16);
    auto *usadas = static_cast<const typename i_texto<C>::Lista *>(vemospy_lee_puntero(bloque, 18));
    VOBOOL opcional = vemospy_lee_vobool(bloque, 26);
    auto *edit = static_cast<Componente_t *>(vemospy_lee_puntero(bloque, 28));
    // An inactive edit passes without any check, even when it is blank and mandatory. The
    // edit-line form further down behaves differently.
    if (comp_estaActivo(edit) != CIERTO)
        return CIERTO;
    // The edit's current text, as typed: the bound variable is written only after the checks.
    const C *texto = i_texto<C>::texto(edit);
    // An optional reference skips just this test: its text, blank or not, would still go through
    // the repetition test if sin_repetir were set too.
    if (opcional == FALSO && i_texto<C>::en_blanco(texto)) {
        i_avisa_referencia_en_blanco(grid, etiqueta);
        return FALSO;
    }
    // Compared with CIERTO here and on building, so any other value means that repeats are
    // allowed.
    if (sin_repetir != CIERTO)
        return CIERTO;
    // The typed text is looked up as it stands, with no trimming here. A null list means that no
    // used references were given, and then any text that passed the blank test is accepted.
    if (usadas != nullptr && i_texto<C>::existe(usadas, texto)) {
        dlgavis_aviso_u(panel_getDialogoPadre(grid), nousar_msglocal_original_u(msgref_referencia_repetida));
        return FALSO;
    }
    return CIERTO;
}

// The destructor registered with the copied list. It takes the address of the list pointer, as the
// array library's own destroy functions do.
template <typename C>
void i_destruye_lista(typename i_texto<C>::Lista **lista)
{
    i_texto<C>::destruye(lista);
}

// Uses two neighbouring cells of the row, the label at columna and the edit at columna + 1, so the
// grid needs at least columna + 2 columns. The caller's grid is changed in place, and its
// may-finish function is set here.
template <typename C>
void i_pon_referencia_en_grid(Panel_t *grid, ULONG fila, ULONG columna, const WCHAR *titulo, i_banderas_t banderas,
                              const typename i_texto<C>::Lista *usadas, const WCHAR *ayuda, C **referencia)
{
    // Reported first and then tested, so that a null still ends the call if execution goes on
    // after the assertion. The other builders follow the same pattern.
    VO_ASSERT_NO_NULL(referencia);
    if (referencia == nullptr || grid == nullptr)
        return;
    const WCHAR *etiqueta = i_etiqueta(titulo);
    EditText_t *edit = i_texto<C>::crea_edit(referencia);
    edittext_setNumCaracteres(edit, 50);
    Componente_t *comp_edit = edittext_getComp(edit);
    if (ayuda != nullptr)
        comp_setAyuda_u(comp_edit, ayuda);
    panel_anadeEnGrid(grid, fila, columna, sttext_crea_u(etiqueta, 0));
    panel_anadeEnGrid(grid, fila, columna + 1, comp_edit);
    // Stays null when there is no list to compare with; the check takes that as nothing repeated.
    typename i_texto<C>::Lista *copia = nullptr;
    // The check runs long after this call, so it works on a copy: the caller may change or free
    // its own list once the field is built. References added to that list later are not seen by
    // the check.
    if (banderas.sin_repetir == CIERTO) {
        if (usadas != nullptr) {
            copia = i_texto<C>::copia(usadas);
            // The copy is handed to the grid's component together with its destructor, and nothing
            // else here frees it. The block only borrows the pointer.
            comp_destruyeDato(panel_getComp(grid), i_texto<C>::tipo_lista, copia, i_destruye_lista<C>);
        }
    } else if (usadas != nullptr) {
        // A list given without sin_repetir is a caller's mistake: it is reported and ignored, and
        // the field is still built, without a repetition test.
        error_interno("referencias_usadas == NULL", VO_ORIGEN, __LINE__, 0);
    }
    // The check hangs on the grid's component, not on the edit, which is why the block carries the
    // edit. Sizes and order must match the reads in i_se_puede_finalizar_referencia: 8 + 8 + 2 + 8
    // + 2 + 8 = 36 bytes.
    comp_setFuncionSePuedeFinalizar(panel_getComp(grid), i_se_puede_finalizar_referencia<C>,
                                    vemospy_parametro(6, 8, grid, 8, etiqueta, 2, banderas.sin_repetir, 8, copia, 2,
                                                      banderas.opcional, 8, comp_edit));
}

// Only the label's column gets a fixed size; the separation is set on both. With columna 2, column
// 2 is fixed and columns 2 and 3 are separated.
void i_fija_columnas_referencia(Panel_t *grid, ULONG columna)
{
    panel_setColumnaDeTamanoFijo(grid, columna);
    panel_setSeparacionColumna(grid, columna, 1, 1);
    panel_setSeparacionColumna(grid, columna + 1, 1, 1);
}

// Returns null only for a null referencia, and i_pon_referencia_a_panel relies on that to leave
// the data panel alone.
template <typename C>
Panel_t *i_crea_panel_referencia(const char *nombre, const WCHAR *titulo, i_banderas_t banderas,
                                 const typename i_texto<C>::Lista *usadas, C **referencia)
{
    VO_ASSERT_NO_NULL(referencia);
    if (referencia == nullptr)
        return nullptr;
    // One row and two columns, exactly the cells (0, 0) and (0, 1) that the field fills from
    // column 0.
    Panel_t *grid = panel_creaConDisposicion(nombre, dispcaja_creaGrid(1, 2));
    i_pon_referencia_en_grid<C>(grid, 0, 0, titulo, banderas, usadas, nullptr, referencia);
    i_fija_columnas_referencia(grid, 0);
    return grid;
}

// panel_datos is both input and output: the panel it points to is wrapped with the field above it,
// and the pointer is replaced by the wrapper. If the field can't be built, the caller's panel
// stays untouched.
template <typename C>
void i_pon_referencia_a_panel(const char *nombre, const WCHAR *titulo, i_banderas_t banderas,
                              const typename i_texto<C>::Lista *usadas, C **referencia, Panel_t **panel_datos)
{
    VO_ASSERT_NO_NULL(panel_datos);
    if (panel_datos == nullptr)
        return;
    Panel_t *campo = i_crea_panel_referencia<C>(nombre, titulo, banderas, usadas, referencia);
    if (campo == nullptr)
        return;
    // Read before *panel_datos is overwritten. A null data panel counts as not resizable and goes
    // on to the vertical layouts.
    Panel_t *datos = *panel_datos;
    // A resizable data panel goes in the centre of a border layout, with the field to the north;
    // any other is stacked below the field.
    bool redimensionable = datos != nullptr && panel_esRedimensionable(datos) == CIERTO;
    bool con_linea = banderas.con_linea == CIERTO;
    // The 8-bit form makes the line part of the field's panel and then always joins two pieces.
    // The wide form passes the line as a piece of its own, so it joins three with a line and two
    // without. For a resizable panel with a line, that is bordes_2 for 8-bit and bordes_3 for
    // wide.
    if (!i_texto<C>::ancho) {
        if (con_linea)
            campo = pnpanel_panel_con_linea_horizontal_abajo(campo, 0);
        *panel_datos = redimensionable ? pnpanel_crea_en_bordes_2_norte_centro(nombre, campo, datos, 0)
                                       : pnpanel_crea_en_vertical_2(nombre, campo, datos, 0);
    } else if (redimensionable) {
        *panel_datos = con_linea ? pnpanel_crea_en_bordes_3_norte_norte_centro(
                                       nombre, campo, pnpanel_linea_horizontal_pegado(), datos, CIERTO)
                                 : pnpanel_crea_en_bordes_2_norte_centro(nombre, campo, datos, CIERTO);
    } else {
        *panel_datos = con_linea ? pnpanel_crea_en_vertical_3(nombre, campo, pnpanel_linea_horizontal_pegado(), datos, 1)
                                 : pnpanel_crea_en_vertical_2(nombre, campo, datos, 1);
    }
}

// Block: the panel "ref" (8), the edit (8).
VOBOOL i_se_puede_finalizar_referencia_edit(const vemospy_bloque_t *bloque)
{
    // Two pointers, at 0 and 8, in the order i_crea_panel_edit packs them. The panel serves only
    // to find the parent dialog of the warning.
    auto *ref = static_cast<Panel_t *>(vemospy_lee_puntero(bloque, 0));
    auto *edit = static_cast<EditText_t *>(vemospy_lee_puntero(bloque, 8));
    // Enabled or not, a blank text is refused.
    if (widestr_es_cadena_en_blanco(edittext_getTextoActualEdicion_u(edittext_getComp(edit))) == CIERTO) {
        // This form takes no title, so the warning names the same stock label that
        // i_crea_panel_edit puts on the line.
        i_avisa_referencia_en_blanco(ref, i_etiqueta(nullptr));
        return FALSO;
    }
    return CIERTO;
}

// The edit-line form has no list of used references, and the caller chooses the number of
// characters instead of the 50 used by the grid form.
Panel_t *i_crea_panel_edit(const char *nombre, WCHAR **referencia, uint16_t num_caracteres, VOBOOL opcional)
{
    VO_ASSERT_NO_NULL(referencia);
    if (referencia == nullptr)
        return nullptr;
    // Filled in by pnpanel_ed_texto_u through its last argument; the check needs the edit itself,
    // not the line that holds it.
    EditText_t *edit = nullptr;
    Panel_t *linea = pnpanel_ed_texto_u(nombre, i_etiqueta(nullptr), referencia, num_caracteres, &edit);
    Panel_t *ref = pnpanel_crea_en_vertical_edits_2("ref", pnpanel_ed_ali_izquierda_completo(), linea);
    // An optional reference gets no check at all here, whereas the grid form always installs one
    // and lets its opcional field decide. Only the exact value FALSO makes the reference
    // mandatory.
    if (opcional == FALSO)
        comp_setFuncionSePuedeFinalizar(panel_getComp(ref), i_se_puede_finalizar_referencia_edit,
                                        vemospy_parametro(2, 8, ref, 8, edit));
    return ref;
}

// Shared flag sets for the exports. The members left out keep their FALSO defaults, so this one
// asks only for a text that is not blank.
constexpr i_banderas_t k_obligatoria{};
constexpr i_banderas_t k_sin_repetir{.sin_repetir = CIERTO};
constexpr i_banderas_t k_opcional{.opcional = CIERTO};
constexpr i_banderas_t k_obligatoria_con_linea{.con_linea = CIERTO};
// The repetition test does not replace the blank test: opcional stays FALSO, so a blank text is
// refused before the list is searched.
constexpr i_banderas_t k_sin_repetir_con_linea{.sin_repetir = CIERTO, .con_linea = CIERTO};
constexpr i_banderas_t k_opcional_con_linea{.opcional = CIERTO, .con_linea = CIERTO};

}  // namespace
}  // namespace pnref

using namespace pnref;

extern "C" {

struct Panel_t *pnref_panel_referencia_editable(const char *nombre, char **referencia)
{
    // The null title gives the stock label, and the null list goes with k_obligatoria; a list
    // passed with these flags would be reported as an error.
    return i_crea_panel_referencia<char>(nombre, nullptr, k_obligatoria, nullptr, referencia);
}

// referencias_usadas may be null, which leaves only the blank test. The list is copied, so it
// remains the caller's.
struct Panel_t *pnref_panel_referencia_editable_sin_repetir(const char *nombre, const ArrCadena *referencias_usadas,
                                                           char **referencia)
{
    return i_crea_panel_referencia<char>(nombre, nullptr, k_sin_repetir, referencias_usadas, referencia);
}

// The title serves as the label and again in the blank warning, through the same pointer, so it
// has to outlive this call.
struct Panel_t *pnref_panel_referencia_editable_sin_repetir_con_titulo(const char *nombre, const WCHAR *titulo,
                                                                      const ArrCadena *referencias_usadas,
                                                                      char **referencia)
{
    return i_crea_panel_referencia<char>(nombre, titulo, k_sin_repetir, referencias_usadas, referencia);
}

// Wide twin of the 8-bit export: the list must be wide as well, because the typed text is searched
// in it without conversion.
struct Panel_t *pnref_panel_referencia_editable_sin_repetir_u(const char *nombre, const ArrCadenaU *referencias_usadas,
                                                             WCHAR **referencia)
{
    return i_crea_panel_referencia<WCHAR>(nombre, nullptr, k_sin_repetir, referencias_usadas, referencia);
}

struct Panel_t *pnref_panel_referencia_u_editable_sin_repetir_con_titulo(const char *nombre, const WCHAR *titulo,
                                                                        const ArrCadenaU *referencias_usadas,
                                                                        WCHAR **referencia)
{
    return i_crea_panel_referencia<WCHAR>(nombre, titulo, k_sin_repetir, referencias_usadas, referencia);
}

// Accepts a blank text, and with no list nothing is left to refuse; the check is installed but
// lets any text through.
struct Panel_t *pnref_panel_referencia_opcional(const char *nombre, char **referencia)
{
    return i_crea_panel_referencia<char>(nombre, nullptr, k_opcional, nullptr, referencia);
}

// Unlike the other mandatory panels, this one uses the edit-line form, whose check refuses a blank
// text even when the edit is disabled.
struct Panel_t *pnref_panel_referencia_u_editable(const char *nombre, WCHAR **referencia, uint16_t num_caracteres)
{
    return i_crea_panel_edit(nombre, referencia, num_caracteres, FALSO);
}

// CIERTO here means that no may-finish function is set on the panel.
struct Panel_t *pnref_panel_referencia_u_editable_opcional(const char *nombre, WCHAR **referencia,
                                                           uint16_t num_caracteres)
{
    return i_crea_panel_edit(nombre, referencia, num_caracteres, CIERTO);
}

// The caller's panel pointer is replaced by the combined panel, so the caller should go on with
// *panel_datos and not with a copy taken before.
void pnref_pon_referencia_editable_a_panel(const char *nombre, char **referencia, struct Panel_t **panel_datos)
{
    i_pon_referencia_a_panel<char>(nombre, nullptr, k_obligatoria_con_linea, nullptr, referencia, panel_datos);
}

void pnref_pon_referencia_editable_a_panel_u(const char *nombre, WCHAR **referencia, struct Panel_t **panel_datos)
{
    i_pon_referencia_a_panel<WCHAR>(nombre, nullptr, k_obligatoria_con_linea, nullptr, referencia, panel_datos);
}

// The only pair of exports, with its wide twin, where the caller decides on the line; the other
// *_a_panel exports have it fixed.
void pnref_pon_referencia_editable_a_panel_con_titulo(const char *nombre, const WCHAR *titulo, VOBOOL con_linea,
                                                      char **referencia, struct Panel_t **panel_datos)
{
    i_banderas_t banderas = k_obligatoria;
    // The shared constant is copied and then adjusted. Any value other than CIERTO becomes FALSO,
    // so the flags hold only those two.
    banderas.con_linea = con_linea == CIERTO ? CIERTO : FALSO;
    i_pon_referencia_a_panel<char>(nombre, titulo, banderas, nullptr, referencia, panel_datos);
}

void pnref_pon_referencia_editable_a_panel_con_titulo_u(const char *nombre, const WCHAR *titulo, VOBOOL con_linea,
                                                        WCHAR **referencia, struct Panel_t **panel_datos)
{
    i_banderas_t banderas = k_obligatoria;
    banderas.con_linea = con_linea == CIERTO ? CIERTO : FALSO;
    i_pon_referencia_a_panel<WCHAR>(nombre, titulo, banderas, nullptr, referencia, panel_datos);
}

// Joins all three behaviours: blank refused, repeats refused against a copy of the list, and a
// line between the field and the data.
void pnref_pon_referencia_editable_a_panel_sin_repetir(const char *nombre, const ArrCadena *referencias_usadas,
                                                       char **referencia, struct Panel_t **panel_datos)
{
    i_pon_referencia_a_panel<char>(nombre, nullptr, k_sin_repetir_con_linea, referencias_usadas, referencia,
                                   panel_datos);
}

void pnref_pon_referencia_opcional_editable_a_panel(const char *nombre, char **referencia,
                                                    struct Panel_t **panel_datos)
{
    i_pon_referencia_a_panel<char>(nombre, nullptr, k_opcional_con_linea, nullptr, referencia, panel_datos);
}

// Same flags as the 8-bit export, but the line becomes a separate piece of the layout instead of
// part of the field's panel.
void pnref_pon_referencia_opcional_editable_a_panel_u(const char *nombre, WCHAR **referencia,
                                                      struct Panel_t **panel_datos)
{
    i_pon_referencia_a_panel<WCHAR>(nombre, nullptr, k_opcional_con_linea, nullptr, referencia, panel_datos);
}

// Puts the field into a grid the caller already has, at fila and in columns columna and columna +
// 1. The label is the stock one, and a null ayuda leaves the edit without help text.
void pnref_pon_referencia_editable_a_panel_en_grid_sin_repetir_con_ayuda(struct Panel_t *grid,
                                                                         const ArrCadenaU *referencias_usadas,
                                                                         WCHAR **referencia, const WCHAR *ayuda,
                                                                         ULONG fila, ULONG columna)
{
    VO_ASSERT_NO_NULL(grid);
    VO_ASSERT_NO_NULL(referencia);
    // Tested here too because i_pon_referencia_en_grid returns nothing: without this, the column
    // settings below would still be applied after a rejected call, even to a null grid.
    if (grid == nullptr || referencia == nullptr)
        return;
    i_pon_referencia_en_grid<WCHAR>(grid, fila, columna, nullptr, k_sin_repetir, referencias_usadas, ayuda,
                                    referencia);
    i_fija_columnas_referencia(grid, columna);
}

}  // extern "C"
