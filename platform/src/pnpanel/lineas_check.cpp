// Check lines: a check bound to the host's switch that enables, while ticked, what follows it
// in the line (a panel, or a double edit "db").
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>
#include <plataforma/mensajes.h>
#include <plataforma/voudc.h>

#include "../toolkit/modelo.h"

#include <string>

namespace {

// A check-and-double line remembers how its edit converts, which describe prints.
struct LineaCheck : Panel_t {
    LineaCheck(const char *nombre, std::string edicion)
        : Panel_t(nombre, dispcaja_creaCajaHorizontal()), edicion(std::move(edicion))
    {
    }
    std::string edicion;  // empty: a check and a panel
    std::string atributos_descritos() const override { return edicion.empty() ? "" : " edicion=" + edicion; }
};

void al_marcar(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *contenido = static_cast<Componente_t *>(vemospy_lee_puntero(bloque, 0));
    comp_setActivo(contenido, comp_estaMarcado(evtaccion_getComponente(evento)));
}

// The line `nombre`: the check `nombre` captioned with the label, then `contenido` (taken over),
// enabled while the check is ticked. The content is a child of the line, which outlives the
// check's receptor.
Panel_t *linea(const char *nombre, const WCHAR *etiqueta, VOBOOL *dato, Componente_t *contenido, std::string edicion)
{
    VO_ASSERT_NO_NULL(dato);
    Panel_t *panel = new LineaCheck(nombre, std::move(edicion));
    Componente_t *check = nousar_check_crea_u(nombre, etiqueta, dato);
    panel_anade(panel, check);
    if (contenido != nullptr) {
        comp_setActivo(contenido, comp_estaMarcado(check));
        comp_anadeReceptorAccion(check, rcpaccion_creaConDato(al_marcar, vemospy_parametro(1, 8, contenido)));
        panel_anade(panel, contenido);
    }
    return panel;
}

}  // namespace

extern "C" {

struct Panel_t *pnpanel_ed_check_y_panel_u(const char *nombre, const WCHAR *etiqueta, VOBOOL *dato,
                                           struct Panel_t *panel)
{
    VO_ASSERT_NO_NULL(panel);
    return linea(nombre, etiqueta, dato, panel != nullptr ? panel_getComp(panel) : nullptr, {});
}

struct Panel_t *pnpanel_ed_check_y_double_u(const char *nombre, const WCHAR *etiqueta, VOBOOL *dato_check,
                                            double *dato, double minimo, double maximo, ULONG conversion,
                                            double precision)
{
    VO_ASSERT_NO_NULL(dato);
    EditDouble_t *e = editdoub_nousar_crea_u("db", dato, minimo, maximo, precision, conversion, nullptr, 65535);
    return linea(nombre, etiqueta, dato_check, editdoub_getComp(e), "conversion(" + std::to_string(conversion) + ")");
}

struct Panel_t *pnpanel_ed_check_y_double_sinconv_u(const char *nombre, const WCHAR *etiqueta, VOBOOL *dato_check,
                                                    double *dato, double minimo, double maximo, const WCHAR *texto,
                                                    double precision)
{
    VO_ASSERT_NO_NULL(dato);
    // The edit and the text after it are enabled together.
    Panel_t *edit = panel_creaConDisposicion("db_y_texto", dispcaja_creaCajaHorizontal());
    panel_anade(edit, editdoub_getComp(editdoub_nousar_crea_u("db", dato, minimo, maximo, precision, 145, nullptr, 65535)));
    if (texto != nullptr)
        panel_anade(edit, sttext_creaSimple_u(texto));
    return linea(nombre, etiqueta, dato_check, panel_getComp(edit), "sin_conversion");
}

struct Panel_t *pnpanel_nousar_ed_check_y_double_udc_u(const char *nombre, const WCHAR *etiqueta, VOBOOL *dato_check,
                                                       double *dato, const struct voudcuso_t *udc)
{
    VO_ASSERT_NO_NULL(dato);
    Componente_t *edit = voudcpn_edit_unidades(udc, "db", nullptr, 0, 65535, dato, nullptr);
    return linea(nombre, etiqueta, dato_check, edit, "udc");
}

struct pnpanel_datos_panel_vobool_t *pnpanel_crea_datos_panel_vobool(VOBOOL valor)
{
    auto *datos = vemospy_nuevo<pnpanel_datos_panel_vobool_t>(VO_ORIGEN, __LINE__);
    datos->valor = valor;
    return datos;
}

void pnpanel_destruye_datos_panel_vobool(struct pnpanel_datos_panel_vobool_t **datos)
{
    if (datos != nullptr)
        vemospy_libera(datos);
}

const WCHAR *radiochk_texto_Debe_seleccionar_al_menos_una_opcion(void)
{
    // The Spanish slots of the messages service; every other language gets the English text.
    switch (mensajes_idioma_actual()) {
    case 0: case 6: case 7: case 14: case 15: case 16: case 17: case 19:
    case 20: case 21: case 22: case 23: case 24:
        return u"Debe seleccionar al menos una opción";
    default:
        return u"You must select at least one option";
    }
}

}  // extern "C"
