// The find and find-and-replace dialogs over a rich text: each press hands the caller's step
// the texts in Windows-1252 and shows its answer.
#define VO_ORIGEN "pnpanel"

#include "../toolkit/modelo.h"
#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/pnpanel.h>

namespace {

// The dialog's fields and steps, alive while it runs.
struct Busqueda {
    // The rich text is not used here, just passed to the caller's steps.
    struct RTFText_t *rtftext;
    pnlfind_FPtr_busca busca_siguiente;
    // The two replacing steps stay null in the find form, which makes no button that reaches them.
    pnlfind_FPtr_reemplaza reemplaza = nullptr;
    pnlfind_FPtr_reemplaza reemplaza_todo = nullptr;
    Componente_t *buscar = nullptr;  // the edits, checks and answer, borrowed from the dialog
    Componente_t *reemplazo = nullptr;
    Componente_t *palabra = nullptr;
    Componente_t *mayusculas = nullptr;
    Componente_t *resultado = nullptr;
    Dialogo_t *dialogo = nullptr;
    WCHAR *vinculos[2] = {nullptr, nullptr};  // what the edits write if the dialog is accepted
    ~Busqueda()
    {
        // The edits hold the addresses of these variables, so they are freed with the Busqueda,
        // which the entry points keep until ejecuta has destroyed the dialog.
        for (WCHAR *&v : vinculos)
            widestr_destruye_opcional(&v);
    }
};

// The step travels as four bytes in the button's parameter block and is cast back in rcp_pulsa.
enum class Paso { Siguiente, Reemplaza, ReemplazaTodo };

// One press: reads the fields as they are now, runs the step and writes its answer in the dialog,
// which stays open. The edits are read directly because their bound variables are not written
// while the dialog runs.
void pulsa(const Busqueda &b, Paso paso)
{
    std::string buscado = tk::a_8bit(edittext_getTextoActualEdicion_u(b.buscar));
    // Nothing to look for: no step is called and the previous answer stays on show.
    if (buscado.empty())
        return;
    // Any state other than CIERTO reaches the step as FALSO, so the caller sees just those two
    // values.
    VOBOOL palabra = comp_estaMarcado(b.palabra) == CIERTO ? CIERTO : FALSO;
    VOBOOL mayusculas = comp_estaMarcado(b.mayusculas) == CIERTO ? CIERTO : FALSO;
    VOBOOL encontrado = FALSO;
    if (paso == Paso::Siguiente) {
        encontrado = b.busca_siguiente(b.rtftext, buscado.c_str(), palabra, mayusculas);
    } else {
        // An empty replacement is passed on, unlike an empty search text: it deletes what is
        // found.
        std::string reemplazo = tk::a_8bit(edittext_getTextoActualEdicion_u(b.reemplazo));
        pnlfind_FPtr_reemplaza f = paso == Paso::Reemplaza ? b.reemplaza : b.reemplaza_todo;
        encontrado = f(b.rtftext, buscado.c_str(), reemplazo.c_str(), palabra, mayusculas);
    }
    comp_setTexto_u(b.resultado, encontrado == CIERTO ? u"encontrado" : u"no encontrado");
}

// The block holds the Busqueda pointer in bytes 0 to 7 and the step from byte 8, the layout boton
// builds. Both must change together.
void rcp_pulsa(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    pulsa(*static_cast<const Busqueda *>(vemospy_lee_puntero(bloque, 0)),
          static_cast<Paso>(vemospy_lee_u32(bloque, 8)));
}

void rcp_cierra(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    dlgokcan_finalizar(static_cast<const Busqueda *>(vemospy_lee_puntero(bloque, 0))->dialogo, 0);
}

// The button keeps the address of b, so b must outlive the dialog.
Componente_t *boton(const char *nombre, const WCHAR *texto, Busqueda &b, Paso paso)
{
    return boton_crea_u(nombre, texto, rcpaccion_creaConDato(rcp_pulsa, vemospy_parametro(2, 8, &b, 4, paso)));
}

// Builds the panel, runs the dialog until it closes and gives the searched text back. Both forms
// share it, and con_reemplazo adds the second edit and its two buttons. The fields of b are filled
// before the dialog is shown, since a press reads them.
void ejecuta(Busqueda &b, struct Dialogo_t *padre, WCHAR **texto, bool con_reemplazo)
{
    Panel_t *panel = panel_crea(con_reemplazo ? "pnlfind_reemplazar" : "pnlfind_buscar");
    b.buscar = edittext_getComp(nousar_edittext_creaConDato_u("buscar", &b.vinculos[0], 65535));
    // The initial text is set on the edit, not through its variable, and without notice. A null
    // texto starts the edit with a null text.
    edittext_setTextoConAviso_u(edittext_getEditText(b.buscar), texto != nullptr ? *texto : nullptr, FALSO);
    panel_anade(panel, b.buscar);
    if (con_reemplazo) {
        b.reemplazo = edittext_getComp(nousar_edittext_creaConDato_u("reemplazo", &b.vinculos[1], 65535));
        panel_anade(panel, b.reemplazo);
    }
    b.palabra = nousar_check_crea_u("palabra", u"Sólo palabras completas", nullptr);
    b.mayusculas = nousar_check_crea_u("mayusculas", u"Coincidir mayúsculas y minúsculas", nullptr);
    panel_anade(panel, b.palabra);
    panel_anade(panel, b.mayusculas);
    panel_anade(panel, boton("siguiente", u"Buscar siguiente", b, Paso::Siguiente));
    if (con_reemplazo) {
        panel_anade(panel, boton("reemplazar", u"Reemplazar", b, Paso::Reemplaza));
        panel_anade(panel, boton("reemplazar_todo", u"Reemplazar todo", b, Paso::ReemplazaTodo));
    }
    panel_anade(panel, boton_crea_u("cerrar", u"Cerrar", rcpaccion_creaConDato(rcp_cierra, vemospy_parametro(1, 8, &b))));
    b.resultado = tk::texto_con_nombre("resultado", u"");
    panel_anade(panel, b.resultado);
    // Without its own accept and cancel buttons, the dialog is closed by the button that calls
    // rcp_cierra.
    b.dialogo = dlgokcan_creaSinBotonesAspaCancela_u(con_reemplazo ? "pnlfind_reemplazar" : "pnlfind_buscar", padre,
                                                     con_reemplazo ? u"Reemplazar" : u"Buscar", panel, FALSO);
    dlgokcan_mostrarAceptado(b.dialogo);
    // The answer of the dialog is not looked at: the text goes back however it was closed, so the
    // next search can start from it. It must still be alive, because b.buscar belongs to it, and
    // it is destroyed just after the text is read.
    if (texto != nullptr && dialogo_estaVivo(b.dialogo)) {
        widestr_destruye_opcional(texto);
        *texto = tk::nuevo_texto_host_u(tk::de_wide(edittext_getTextoActualEdicion_u(b.buscar)));
    }
    dialogo_destruye(&b.dialogo);
}

// Errors are reported with the caller's origin and line, not with those of this code. The result
// lets the entry points leave without opening a dialog.
bool presentes(const struct RTFText_t *rtftext, bool pasos, const char *origen, int linea)
{
    if (rtftext == nullptr)
        error_interno("(rtftext) != NULL", origen, linea, 0);
    if (!pasos)
        error_interno("(pasos) != NULL", origen, linea, 0);
    return rtftext != nullptr && pasos;
}

}  // namespace

extern "C" {

void pnlfind_nousar_dialogo_buscar(struct RTFText_t *rtftext, pnlfind_FPtr_busca busca_siguiente,
                                   struct Dialogo_t *padre, WCHAR **texto, const char *origen, int linea)
{
    if (!presentes(rtftext, busca_siguiente != nullptr, origen, linea))
        return;
    Busqueda b{rtftext, busca_siguiente};
    ejecuta(b, padre, texto, false);
}

void pnlfind_nousar_dialogo_reemplazar(struct RTFText_t *rtftext, pnlfind_FPtr_busca busca_siguiente,
                                       pnlfind_FPtr_reemplaza reemplaza, pnlfind_FPtr_reemplaza reemplaza_todo,
                                       struct Dialogo_t *padre, WCHAR **texto, const char *origen, int linea)
{
    // All three steps are required, so that pulsa can call whichever one the button names without
    // checking it.
    if (!presentes(rtftext, busca_siguiente != nullptr && reemplaza != nullptr && reemplaza_todo != nullptr, origen,
                   linea))
        return;
    Busqueda b{rtftext, busca_siguiente, reemplaza, reemplaza_todo};
    ejecuta(b, padre, texto, true);
}

}  // extern "C"
