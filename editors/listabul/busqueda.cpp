// The search of "buscar": the dialog that asks for the pattern and whether to start at the top,
// kept on the button from one search to the next, and the walk over the lines' search texts.
#define VO_ORIGEN ORV2_ORIGEN("listabul")

#include "listabul_interno.h"

#include <orv2_mensajes/listabul.h>

#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>

namespace listabul {

namespace {

void i_destruye_patron(WCHAR ***ptr_cadena)
{
    if (!I_PRESENTE(ptr_cadena))
        return;
    WCHAR **cadena = *ptr_cadena;
    if (!I_PRESENTE(cadena))
        return;
    if (*cadena != nullptr)
        widestr_destruye(cadena);
    void *bloque = cadena;
    vemospy_nousar_free_pp(&bloque, sizeof(WCHAR *));
    *ptr_cadena = nullptr;
}

void i_destruye_desde_principio(VOBOOL **desde_linea_inicial)
{
    if (desde_linea_inicial == nullptr)
        return;
    void *bloque = *desde_linea_inicial;
    vemospy_nousar_free_pp(&bloque, sizeof(VOBOOL));
    *desde_linea_inicial = nullptr;
}

// Asks for the pattern and the flag, bound to the remembered ones; answers whether to search.
bool i_dialogo_busqueda(struct Dialogo_t *padre, WCHAR **patron_busqueda, VOBOOL *desde_linea_inicial)
{
    if (!I_PRESENTE(patron_busqueda))
        return false;
    struct Panel_t *panel = panel_creaConDisposicion("opciones", dispcaja_creaCajaVertical());
    WCHAR *ayuda = nullptr;  // written by the edit line, never read
    panel_anadePanel(panel, nousar_pnlEdit_TextoConAyuda_u("patron_busqueda", i_texto(msglistabul_texto_a_buscar), 0,
                                                           patron_busqueda, 80, &ayuda, 1));
    panel_anade(panel, nousar_check_crea_u("desde_linea_inicial", i_texto(msglistabul_buscar_desde_principio),
                                           desde_linea_inicial));
    panel_alinear(panel, 0);
    panel_alinear(panel, 2);
    if (dlgokcan_lanzaDialogoAceptado_u("ops busqueda", padre, i_texto(msglistabul_buscar_texto), panel, 0) != 1)
        return false;
    return *patron_busqueda != nullptr && widestr_es_cadena_vacia(*patron_busqueda) != CIERTO;
}

// The first line from `inicio` to the last one of whose search texts holds the pattern,
// ignoring case; none when no such line. Lines before `inicio` are never looked at.
ULONG i_busca_linea(struct ListaTabulada_t *listab, const WCHAR *patron, ULONG inicio)
{
    const ULONG num = listab_dameNumeroDeLineas(listab);
    for (ULONG linea = inicio; linea < num; ++linea) {
        ArrCadenaU *textos = listab_dameTextoBuscarDeLinea(listab, linea);
        const VOBOOL encontrado = arr_ExisteExCADENA_u(textos, patron, widestr_fun_es_subcadena_may_o_min, nullptr);
        arr_DestruyeCADENA_u(&textos);
        if (encontrado == CIERTO)
            return linea;
    }
    return VO_ULONG_NINGUNO;
}

void i_rcp_buscar(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *listab = static_cast<struct ListaTabulada_t *>(vemospy_lee_puntero(bloque, 0));
    auto **patron_busqueda = static_cast<WCHAR **>(vemospy_lee_puntero(bloque, 8));
    auto *desde_linea_inicial = static_cast<VOBOOL *>(vemospy_lee_puntero(bloque, 16));
    struct Dialogo_t *padre = dialogo_getDialogoAccion(evento);
    if (!i_dialogo_busqueda(padre, patron_busqueda, desde_linea_inicial))
        return;
    if (!I_PRESENTE(patron_busqueda) || !I_PRESENTE(desde_linea_inicial))
        return;
    ULONG inicio = 0;
    if (*desde_linea_inicial != CIERTO) {
        const ULONG seleccionada = listab_dameLineaSeleccionada(listab);
        inicio = seleccionada == VO_ULONG_NINGUNO ? 0 : seleccionada + 1;
    }
    const ULONG linea = i_busca_linea(listab, *patron_busqueda, inicio);
    if (linea != VO_ULONG_NINGUNO)
        listab_irALaLinea(listab, linea);
    else
        dlgavis_informacion_u(padre, i_texto(msglistabul_sin_ocurrencias));
}

}  // namespace

void i_prepara_busqueda(struct Componente_t *boton, struct ListaTabulada_t *listab)
{
    auto **patron = static_cast<WCHAR **>(vemospy_nousar_malloc(sizeof(WCHAR *), VO_ORIGEN, __LINE__));
    *patron = widestr_copia(u"");
    auto *desde_principio = static_cast<VOBOOL *>(vemospy_nousar_malloc(sizeof(VOBOOL), VO_ORIGEN, __LINE__));
    *desde_principio = CIERTO;
    comp_anadeReceptorAccion(boton, rcpaccion_creaConDato(i_rcp_buscar, vemospy_parametro(3, 8, listab, 8, patron, 8,
                                                                                         desde_principio)));
    comp_destruyeDato(boton, "WCHAR **", patron, i_destruye_patron);
    comp_destruyeDato(boton, "VOBOOL *", desde_principio, i_destruye_desde_principio);
}

}  // namespace listabul
