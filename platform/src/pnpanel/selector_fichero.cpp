// The file choosers: a folder to start in, a name typed, made absolute and checked on the real
// file system before the dialog may close.
#define VO_ORIGEN "pnpanel"

#include "../toolkit/modelo.h"
#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/pnpanel.h>

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Both separators name folders; the file system here knows '/'.
fs::path ruta_de(std::u16string texto)
{
    // The text arrives by value, so the swap leaves the caller's string alone: "datos\a.txt"
    // becomes "datos/a.txt".
    for (char16_t &c : texto)
        if (c == u'\\')
            c = u'/';
    return fs::path(tk::a_utf8(texto));
}

// Lives on the stack of `lanza`; the dialog's check reaches it through a raw pointer, so it has to
// outlast the dialog.
struct Seleccion {
    bool salida = false;
    std::optional<fs::path> carpeta;  // where a relative name starts; none: the working folder
    Componente_t *fichero = nullptr;  // the edit, borrowed from the dialog
    fs::path elegido;                 // the absolute path accepted
    WCHAR *vinculo = nullptr;         // what the edit writes on acceptance
    ~Seleccion() { widestr_destruye_opcional(&vinculo); }
};

// The name typed, absolute; false when it may not close the dialog.
bool elige(Seleccion &s)
{
    // Read from the edit itself, because `vinculo` is filled only on acceptance and this check
    // comes before that.
    std::u16string nombre = tk::de_wide(edittext_getTextoActualEdicion_u(s.fichero));
    if (nombre.empty())
        return false;
    fs::path ruta = ruta_de(nombre);
    std::error_code error;
    if (ruta.is_relative())
        ruta = s.carpeta ? *s.carpeta / ruta : fs::absolute(ruta, error);
    // Resolves dots by text alone: folder "/datos/x" with "../b.txt" typed gives "/datos/b.txt".
    ruta = ruta.lexically_normal();
    // Saving needs a final name that is not a folder, inside a folder that exists; a file already
    // there passes. Opening needs an existing regular file. The error_code overloads turn a failed
    // query into false instead of an exception crossing the dialog's callback.
    bool valido = s.salida ? ruta.has_filename() && !fs::is_directory(ruta, error) &&
                                 fs::is_directory(ruta.parent_path(), error)
                           : fs::is_regular_file(ruta, error);
    if (valido)
        s.elegido = ruta;
    return valido;
}

// Position 0 of the block is the `Seleccion` pointer that `lanza` packs when it registers this
// function.
VOBOOL se_puede_finalizar(const vemospy_bloque_t *bloque)
{
    return elige(*static_cast<Seleccion *>(vemospy_lee_puntero(bloque, 0))) ? CIERTO : FALSO;
}

VOBOOL lanza(bool salida, const WCHAR *filtro, WCHAR **ruta, struct Dialogo_t *padre)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return FALSO;
    Seleccion s;
    s.salida = salida;
    std::u16string nombre;
    // A null or empty path leaves no start folder and an empty name.
    if (*ruta != nullptr && **ruta != 0) {
        fs::path inicio = ruta_de(*ruta);
        std::error_code error;
        // An existing folder is only the place to start. Otherwise "/datos/nuevo.txt" splits into
        // folder "/datos", if that exists, and the proposed name "nuevo.txt".
        if (fs::is_directory(inicio, error)) {
            s.carpeta = inicio;
        } else {
            // With no parent that exists, only the name survives and is resolved against the
            // working folder.
            if (fs::is_directory(inicio.parent_path(), error) && inicio.has_parent_path())
                s.carpeta = inicio.parent_path();
            nombre = inicio.filename().u16string();
        }
    }
    Panel_t *panel = panel_crea(salida ? "pnselfic_salida" : "pnselfic_entrada");
    // The filter is only added to the panel as a text; `elige` does not consult it.
    panel_anade(panel, tk::texto_con_nombre("filtro", filtro));
    std::u16string carpeta = s.carpeta ? s.carpeta->u16string() : std::u16string();
    panel_anade(panel, tk::texto_con_nombre("carpeta", carpeta.c_str()));
    s.fichero = edittext_getComp(nousar_edittext_creaConDato_u("fichero", &s.vinculo, 65535));
    edittext_setTextoConAviso_u(edittext_getEditText(s.fichero), nombre.c_str(), FALSO);
    panel_anade(panel, s.fichero);
    comp_setFuncionSePuedeFinalizar(panel_getComp(panel), se_puede_finalizar, vemospy_parametro(1, 8, &s));
    Dialogo_t *dialogo = dlgokcan_crea_u(salida ? "pnselfic_salida" : "pnselfic_entrada", padre,
                                         salida ? u"Guardar" : u"Abrir", panel, CIERTO, FALSO);
    VOBOOL aceptado = dlgokcan_mostrarAceptado(dialogo);
    // From here `s.fichero` points to nothing usable; only `s.elegido`, filled by the last
    // successful check, is read.
    dialogo_destruye(&dialogo);
    if (aceptado != CIERTO)
        return FALSO;
    // The old text is freed only after acceptance, so cancelling leaves the caller's path as it
    // was.
    widestr_destruye_opcional(ruta);
    std::u16string elegido = s.elegido.u16string();
    *ruta = tk::nuevo_texto_host_u(elegido);
    return CIERTO;
}

}  // namespace

extern "C" {

VOBOOL pnselfic_lanza_seleccion_fichero_entrada_u(const WCHAR *filtro, ULONG reservado, WCHAR **ruta,
                                                  struct Dialogo_t *padre)
{
    (void)reservado;
    return lanza(false, filtro, ruta, padre);
}

VOBOOL pnselfic_lanza_seleccion_fichero_salida_u(const WCHAR *filtro, ULONG reservado, WCHAR **ruta,
                                                 struct Dialogo_t *padre)
{
    (void)reservado;
    return lanza(true, filtro, ruta, padre);
}

}  // extern "C"
