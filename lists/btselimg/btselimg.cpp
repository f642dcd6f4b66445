// The select-image button: a press opens the image chooser in an OK/Cancel dialog.
#define VO_ORIGEN "btselimg (ORVANES2.DLL)"

#include <orvanes2/btselimg.h>

#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

namespace btselimg {
namespace {

// Block: nombre, titulo, dato_imagen (8 bytes each, the host's).
void i_lanza_dialogo_imagen(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *nombre = static_cast<const char *>(vemospy_lee_puntero(bloque, 0));
    auto *titulo = static_cast<const char *>(vemospy_lee_puntero(bloque, 8));
    void *dato_imagen = vemospy_lee_puntero(bloque, 16);
    Panel_t *panel = pnselimg_panel_imagen_de_disco(dato_imagen, 100, 30, 0);
    // What the chooser does with the host's datum is its own matter: the answer is not used.
    (void)dlgokcan_lanza(nombre, dialogo_getDialogoAccion(evento), titulo, panel, CIERTO, CIERTO);
}

}  // namespace
}  // namespace btselimg

extern "C" struct Componente_t *btselimg_boton_selecciona_imagen(const char *nombre, const char *texto,
                                                                 const char *titulo, void *dato_imagen)
{
    ReceptorAccion_t *receptor = rcpaccion_creaConDato(btselimg::i_lanza_dialogo_imagen,
                                                       vemospy_parametro(3, 8, nombre, 8, titulo, 8, dato_imagen));
    return boton_crea(nombre, texto, receptor);
}
