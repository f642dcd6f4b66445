// Documents of warnings and incidents: the incidents block, the numbered table, the dialog
// that shows them, and the warnings document.
//
// pndlgtip_lanza_dialogo_documento_avisos{,_con_introduccion}_u()
//  | i_cuenta_repetidas()                    "A (x 3)" in place of three A
//  | i_anade_bloque_incidencias()            grey title box, introduction, i_tabla_numerada()
//  | i_lanza_dialogo_documento_avisos()      "avisos", type 8, through i_lanza_dialogo_tipo()
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "avisos.h"

#include "lanzador.h"

#include <orv2_mensajes/pndlgtip.h>

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pnvisdoc.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/listdocu.h>
#include <plataforma/mensajes.h>

using namespace pndlgtip;

namespace {

// Row i: "i+1.-" (style 2) and the line (style 3); the numbering starts again in every table.
void i_tabla_numerada(const ArrCadenaU *lineas, struct Documento_t *documento)
{
    // With no lines the loop does nothing, but the table is still closed and added to the
    // document, without rows.
    struct TablaDocumento_t *tabla = nousar_tabla_crea(docuobj_destruye);
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(lineas); ++i) {
        // The row index starts at 0 and the printed number at 1: row 0 shows "1.-" and row 9 shows
        // "10.-". The string is a temporary made for the row and freed once its cell has been
        // appended.
        WCHAR *numero = copiaforu_formatea(u"%ld.-", static_cast<int32_t>(i + 1));
        listabla_append_texto_a_tabla_u(tabla, i, 0, numero, 2, 5);
        listabla_append_texto_a_tabla_u(tabla, i, 1, arr_GetCADENA_u(lineas, i), 3, 5);
        widestr_destruye(&numero);
    }
    // The table is closed once its last row is in and before the document receives it; rows have
    // to be appended above this point.
    nousar_tabla_cerrar(tabla);
    docuobj_anadeObjetoTabla(documento, &tabla, nullptr);
}

// Common path of both warnings dialogs. Lines A, B, A, A become the rows "1.- A (x 3)" and "2.-
// B". Null warnings are reported and then treated as an empty list, so the launch still goes
// ahead. Nothing is written to the message log on this path.
void i_lanza_documento_avisos(const WCHAR *titulo_documento, const WCHAR *introduccion, const ArrCadenaU *avisos,
                              struct Dialogo_t *dialogo_padre, VOBOOL *resultado)
{
    ArrCadenaU *copia = i_copia_lineas(avisos, "(avisos) != NULL", __LINE__);
    ArrCadenaU *contadas = i_cuenta_repetidas(copia);
    // The copy dies before the counted lines are used, so i_cuenta_repetidas must keep returning
    // an array that does not refer to its input.
    arr_DestruyeCADENA_u(&copia);
    struct Documento_t *documento = docuobj_creaDocumento("");
    i_anade_bloque_incidencias(titulo_documento, introduccion, contadas, CIERTO, documento);
    // The window title is a fixed message; titulo_documento appears inside the document, in the
    // grey box.
    i_lanza_dialogo_documento_avisos(nousar_msglocal_original_u(msgdlgtip_incidencias_medicion), dialogo_padre,
                                     &documento, resultado);
    arr_DestruyeCADENA_u(&contadas);
}

}  // namespace

// The two modes treat blank lines differently: numbered, a blank line takes a row and a number
// like the others; unnumbered, it becomes vertical space. A null title still draws the box, with
// empty text.
void pndlgtip::i_anade_bloque_incidencias(const WCHAR *titulo, const WCHAR *introduccion, const ArrCadenaU *lineas,
                                          VOBOOL numerar, struct Documento_t *documento)
{
    listdocu_append_titulo_con_recuadro_gris_claro_u(titulo != nullptr ? titulo : u"", 1, 3, 5, documento, 0);
    if (introduccion != nullptr) {
        listdocu_append_parrafo_u(introduccion, documento, nullptr);
        docuobj_medioSaltoDeLinea(documento);
    }
    if (numerar == CIERTO) {
        i_tabla_numerada(lineas, documento);
        return;
    }
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(lineas); ++i) {
        const WCHAR *linea = arr_GetCADENA_u(lineas, i);
        // Null is tested first so that the blank test receives a real string.
        if (linea == nullptr || widestr_es_cadena_en_blanco(linea))
            docuobj_medioSaltoDeLinea(documento);
        else
            docuobju_anadeObjetoTexto(documento, linea, nullptr);
    }
}

// The null test on resultado decides the buttons, so a caller that wants OK and Cancel must pass
// somewhere to store the answer. When dialogs are suppressed, the launcher destroys the panel and
// stores CIERTO there, as if the user had accepted.
void pndlgtip::i_lanza_dialogo_documento_avisos(const WCHAR *titulo_dialogo, struct Dialogo_t *padre,
                                                struct Documento_t **documento, VOBOOL *resultado)
{
    struct Panel_t *panel = pnvisdoc_panel_documento_con_botones(documento);
    VOBOOL con_botones = resultado != nullptr ? CIERTO : FALSO;
    i_lanza_dialogo_tipo("avisos", padre, titulo_dialogo, panel, nullptr, TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL,
                         con_botones, FALSO, resultado);
}

extern "C" {

void pndlgtip_lanza_dialogo_documento_avisos_u(const WCHAR *titulo_documento, const ArrCadenaU *avisos,
                                               struct Dialogo_t *dialogo_padre, VOBOOL *resultado)
{
    i_lanza_documento_avisos(titulo_documento, nullptr, avisos, dialogo_padre, resultado);
}

void pndlgtip_lanza_dialogo_documento_avisos_con_introduccion_u(const WCHAR *titulo_documento,
                                                                const WCHAR *introduccion, const ArrCadenaU *avisos,
                                                                struct Dialogo_t *dialogo_padre, VOBOOL *resultado)
{
    i_lanza_documento_avisos(titulo_documento, introduccion, avisos, dialogo_padre, resultado);
}

}  // extern "C"
