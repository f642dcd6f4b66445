// The rich-text editor tests' fixture and queries.
#include "peditrtf_prueba.h"

#include <plataforma/cadenas.h>

#include <sstream>

namespace orv2_pruebas {

using orv2_testing::Dialogo;

// Runs the rich-text editor's dialog from a script and boils what it shows down to short strings a
// test can compare. A test loads valor with pon_valor, builds a panel over it and passes the panel
// to muestra; inside the script the free functions look components up by path in the Dialogo. The
// host's value outlives the dialogs, so it is released here, before the base class tears down its
// own part.
void Editor::TearDown()
{
    rtf_destruye(&valor);
    EntornoLimpio::TearDown();
}

void Editor::pon_valor(const std::string &rtf)
{
    rtf_destruye(&valor);
    valor = rtf_lee_memoria_rtf(rtf.data(), rtf.size());
    // A fatal assertion leaves only this helper; the test that called it runs on.
    ASSERT_NE(valor, nullptr) << rtf;
}

bool Editor::muestra(struct Panel_t *panel, std::function<void(Dialogo &)> guion)
{
    // The script is queued first because the launch below comes back only with the dialog's
    // answer, when it is too late to act on it.
    usuario.espera("editor", std::move(guion));
    bool aceptado = dlgokcan_lanza_u("editor", nullptr, u"Editor", panel, CIERTO, CIERTO) == CIERTO;
    EXPECT_TRUE(usuario.comprueba_fin());
    return aceptado;
}

std::string contenido(const Dialogo &d)
{
    return orv2_testing::contenido_rtf(d.componente("rtf/rtf"));
}

std::string estado(const Dialogo &d)
{
    RTFText_t *r = rtftext_getRTFText(d.componente("rtf/rtf"));
    ULONG i = 0, f = 0;
    rtftext_getPosicionSeleccion(r, &i, &f);
    return std::to_string(i) + "-" + std::to_string(f) + " " + orv2_testing::utf8(comp_getTexto_u(rtftext_getComp(r)));
}

bool pulsado(const Dialogo &d, const std::string &ruta)
{
    return comp_estaMarcado(d.componente(ruta)) == CIERTO;
}

bool activo(const Dialogo &d, const std::string &ruta)
{
    return comp_estaActivo(d.componente(ruta)) == CIERTO;
}

std::string items(const Dialogo &d, const std::string &ruta)
{
    CajaSel_t *caja = cajasel_getCajaSeleccion(d.componente(ruta));
    std::string r;
    // Strings a, b and c with b chosen give "a *b c".
    for (ULONG i = 0; i < cajasel_getNumCadenas(caja); ++i)
        r += std::string(i > 0 ? " " : "") + (i == cajasel_getIndiceSeleccionado(caja) ? "*" : "") +
             orv2_testing::utf8(cajasel_getCadena_u(caja, i));
    return r;
}

std::vector<std::string> grupos(const Dialogo &d)
{
    // In describe, the children of "botones" stand six blanks in: a group bar "menu" (its root
    // menu six more in), the panel "fuentes", or the host's bar "barra" (its menu four more in).
    auto sangria = [](const std::string &l) { return l.find_first_not_of(' '); };
    auto nombre = [](const std::string &l) {
        // Without a quote, find gives npos, the + 1 wraps it to 0, and the whole line comes back.
        size_t i = l.find('"') + 1;
        return l.substr(i, l.find('"', i) - i);
    };
    std::vector<std::string> r;
    size_t menu_en = 0;  // where the current child's root menu stands
    std::istringstream lineas(d.describe());
    for (std::string l; std::getline(lineas, l);) {
        if (sangria(l) == 6) {
            std::string hijo = nombre(l);
            menu_en = hijo == "menu" ? 12 : hijo == "barra" ? 10 : 0;
            if (menu_en == 0)
                r.push_back(hijo);
        } else if (menu_en != 0 && sangria(l) == menu_en && l.find("menu \"") == menu_en) {
            r.push_back((menu_en == 10 ? "extra:" : "") + nombre(l));
            // Cleared so that a second menu at this depth is not counted as another group.
            menu_en = 0;
        }
    }
    return r;
}

}  // namespace orv2_pruebas
