// The output-file field: the filter, the folder, an edit of the file's name and, in one form,
// the names accepted before; and a panel under a line.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

// Named static texts come from the toolkit's model.
#include "../toolkit/modelo.h"
#include "../toolkit/textos.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The names accepted in the fields of each name, newest first.
constexpr size_t MAX_ULTIMOS = 10;
// Shared by the whole process and kept in memory alone. Fields created with the same key see the
// same names.
std::map<std::string, std::vector<std::u16string>> g_ultimos;

// Attached to the field's panel, which it dies with.
struct CampoFichero {
    // A copy taken when the field is made, since the host's text is released then.
    std::u16string carpeta;
    WCHAR **nombre;                 // the host's, borrowed
    std::string clave;              // of the names accepted before; empty: none kept
    Componente_t *edit = nullptr;   // borrowed: lives in the panel
    WCHAR *texto = nullptr;         // owned: the edit's variable

    ~CampoFichero() { tk::libera_texto_host_u(&texto); }
};

bool es_separador(char16_t c)
{
    return c == u'\\' || c == u'/';
}

// A name without a folder lies in the field's folder, joined with the separator it uses.
std::u16string en_carpeta(const std::u16string &carpeta, const std::u16string &nombre)
{
    // These names are left as they are: an empty one, one that already has a separator, such as
    // sub\a.txt, and one with a drive, such as C:a.txt. Without a folder there is nothing to join.
    if (nombre.empty() || carpeta.empty() || std::any_of(nombre.begin(), nombre.end(), es_separador) ||
        (nombre.size() >= 2 && nombre[1] == u':'))
        return nombre;
    if (es_separador(carpeta.back()))
        return carpeta + nombre;
    // The slash is used just when the folder has slashes and no backslash: /tmp/x gives
    // /tmp/x/a.txt, while C:\datos, a mixed folder or a single word get a backslash.
    bool barra = carpeta.find(u'/') != std::u16string::npos && carpeta.find(u'\\') == std::u16string::npos;
    return carpeta + (barra ? u'/' : u'\\') + nombre;
}

// Puts the name first without repeating it: with [a, b, c], accepting b gives [b, a, c]. Names are
// compared exactly, so a different case makes another entry. An eleventh name pushes out the
// oldest.
void recuerda(const std::string &clave, const std::u16string &nombre)
{
    std::vector<std::u16string> &ultimos = g_ultimos[clave];
    ultimos.erase(std::remove(ultimos.begin(), ultimos.end(), nombre), ultimos.end());
    ultimos.insert(ultimos.begin(), nombre);
    if (ultimos.size() > MAX_ULTIMOS)
        ultimos.resize(MAX_ULTIMOS);
}

// Both receivers put the field at the start of their block, so they can share this.
CampoFichero *campo_de(const vemospy_bloque_t *bloque)
{
    return static_cast<CampoFichero *>(vemospy_lee_puntero(bloque, 0));
}

// Writes the final name to the host when the panel is accepted. It needs a non-null campo->nombre,
// which holds because campo_fichero registers it just in that case.
void al_aceptar(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    CampoFichero *campo = campo_de(bloque);
    // The edit wrote its variable before event 0.
    std::u16string nombre = en_carpeta(campo->carpeta, tk::de_wide(campo->texto));
    // The new name is already in a local string, so the host's old text can be released before it
    // is replaced.
    tk::libera_texto_host_u(campo->nombre);
    *campo->nombre = tk::nuevo_texto_host_u(nombre);
    // What is remembered is the joined name. Chosen later, it already has its separator, so
    // en_carpeta does not put it in another folder.
    if (!campo->clave.empty() && !nombre.empty())
        recuerda(campo->clave, nombre);
}

// The block has the field at byte 0 and the selection box at byte 8. With no string for the
// selected index, the edit keeps its text.
void al_elegir_ultimo(EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    CampoFichero *campo = campo_de(bloque);
    auto *ultimos = static_cast<CajaSel_t *>(vemospy_lee_puntero(bloque, 8));
    const WCHAR *elegido = cajasel_getCadena_u(ultimos, cajasel_getIndiceSeleccionado(ultimos));
    if (elegido != nullptr)
        edittext_setTextoConAviso_u(edittext_getEditText(campo->edit), elegido, CIERTO);
}

void destruye_campo(void **dato)
{
    delete static_cast<CampoFichero *>(*dato);
    *dato = nullptr;
}

// Builds both forms of the field. A null or empty key gives one without earlier names. The panel
// owns the CampoFichero, and the edit and the receivers point into it.
Panel_t *campo_fichero(const char *nombre_panel, const char *clave, const WCHAR *filtro, WCHAR **carpeta,
                       WCHAR **nombre)
{
    VO_ASSERT_NO_NULL(carpeta);
    VO_ASSERT_NO_NULL(nombre);
    auto *campo = new CampoFichero;
    // The field takes the folder over: it copies the text and then releases the host's.
    if (carpeta != nullptr) {
        campo->carpeta = tk::de_wide(*carpeta);
        tk::libera_texto_host_u(carpeta);
    }
    campo->nombre = nombre;
    campo->clave = clave != nullptr ? clave : "";
    Panel_t *panel = panel_creaConDisposicion(nombre_panel, dispcaja_creaCajaVertical());
    panel_anade(panel, tk::texto_con_nombre("filtro", filtro));
    panel_anade(panel, tk::texto_con_nombre("carpeta", campo->carpeta.c_str()));
    // The edit works on its own copy, so the host's name does not change unless the panel is
    // accepted.
    if (nombre != nullptr && *nombre != nullptr)
        campo->texto = tk::nuevo_texto_host_u(*nombre);
    campo->edit = edittext_getComp(nousar_edittext_creaConDato_u("fichero", &campo->texto, 65535));
    panel_anade(panel, campo->edit);
    if (!campo->clave.empty()) {
        CajaSel_t *ultimos = cajasel_crea("ultimos");
        // The box is filled once, here; names accepted later appear in fields made after that.
        for (const std::u16string &u : g_ultimos[campo->clave])
            cajasel_anade_u(ultimos, u.c_str());
        vemospy_bloque_t *bloque = vemospy_parametro(2, 8, campo, 8, ultimos);
        comp_anadeReceptorSeleccion(cajasel_getComp(ultimos), rcpitsel_creaConDato(0, al_elegir_ultimo, bloque));
        panel_anade(panel, cajasel_getComp(ultimos));
    }
    // Without a variable to write to there is nothing to do on acceptance, so no receiver is
    // added.
    if (nombre != nullptr)
        comp_anadeReceptorComp(panel_getComp(panel),
                               rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, al_aceptar, vemospy_parametro(1, 8, campo)));
    // From here the panel's component destroys the field, which must live as long as the edit and
    // the receivers that hold its address.
    comp_destruyeDato(panel_getComp(panel), "CampoFichero *", campo, destruye_campo);
    return panel;
}

}  // namespace

extern "C" {

struct Panel_t *pnselfic_panel_nombre_fichero_salida_u(const WCHAR *filtro, WCHAR **carpeta, WCHAR **nombre,
                                                      ULONG reservado)
{
    (void)reservado;
    return campo_fichero("fichero_salida", nullptr, filtro, carpeta, nombre);
}

// The panel's name is also the key of its earlier names. A null name is reported and gives the
// default name with no earlier names kept.
struct Panel_t *pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(const char *nombre_panel,
                                                                           ULONG reservado1, const WCHAR *filtro,
                                                                           WCHAR **carpeta, WCHAR **nombre,
                                                                           ULONG reservado2)
{
    (void)reservado1;
    (void)reservado2;
    VO_ASSERT_NO_NULL(nombre_panel);
    return campo_fichero(nombre_panel != nullptr ? nombre_panel : "fichero_salida", nombre_panel, filtro, carpeta,
                         nombre);
}

// Forgets the names of every key, not of one field.
void pnselfic_olvida_ultimos_ficheros(void)
{
    g_ultimos.clear();
}

// The margin goes between the line and the panel, with none above the line. A null panel leaves
// the line alone.
struct Panel_t *pnlinsep_panel_con_linea_horizontal_arriba(struct Panel_t *panel, ULONG margen, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(panel);
    Panel_t *con_linea = panel_creaConDisposicion("con_linea_arriba", dispcaja_creaCajaVertical());
    panel_anadePanel(con_linea, pnfondo_panel_linea_horizontal(0, margen));
    if (panel != nullptr)
        panel_anadePanel(con_linea, panel);
    return con_linea;
}

}  // extern "C"
