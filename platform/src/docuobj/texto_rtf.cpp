// Documents named by a wide title, the rich texts they show, and the modal viewer of the
// print preview.
#define VO_ORIGEN "docuobj"

#include "documento.h"
#include "visor_interno.h"

#include "../toolkit/rtf.h"
#include "../unicode/cp1252.h"

#include <plataforma/asercion.h>
#include <plataforma/toolkit.h>

extern "C" {

// Characters pass through cp1252 because the document's name is a byte string; a null title gives
// an empty name.
struct Documento_t *docuobju_crea(const WCHAR *titulo)
{
    std::string nombre = titulo != nullptr ? cp1252::a_bytes(titulo) : std::string();
    return docuobj_creaDocumento(nombre.c_str());
}

void docuobj_anadeObjetoTextoRTF(struct Documento_t *contenedor, const struct RTF_t *rtf, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(contenedor);
    VO_ASSERT_NO_NULL(rtf);
    // Only the plain text enters the node, so the format of `rtf` is not kept; `rtf` itself is
    // just read and stays the caller's.
    if (contenedor != nullptr && rtf != nullptr)
        docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::texto_rtf, tk::texto_plano(*rtf));
}

void pnlvdocu_muestra_documento_sin_boton_buscar(struct Dialogo_t *padre, const WCHAR *titulo,
                                                 struct Documento_t *documento, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(documento);
    if (documento == nullptr)
        return;
    // The panel borrows the document, so the caller still owns it afterwards.
    Dialogo_t *dialogo = dlgokcan_creaSinBotonesAspaCancela_u("pnlvdocu", padre, titulo != nullptr ? titulo : u"",
                                                              docu::panel_documento_prestado(documento), CIERTO);
    dlgokcan_mostrarAceptado(dialogo);
    // Ends the dialog and its borrowing panel before returning, so the caller may then destroy the
    // document.
    dialogo_destruye(&dialogo);
}

}  // extern "C"
