// Filling a ribbon cell each time the toolkit draws one: the cell kinds onto the toolkit's
// cell kinds, colour precedence cell, row, column, the tree column's indentation and expansion
// icon, the tooltip, the least width and the cut or copied mark. Every image handed over is new.
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>

namespace pnlista {

namespace {

// The toolkit's codes of the text kinds 0-5.
ULONG i_tipo_texto_ribbon(ULONG tipo_texto)
{
    // The codes are not consecutive: kind 2 gives 2, but kind 3 gives 4 and kind 5 gives 9. A kind
    // of 6 or more is reported and drawn as kind 0.
    static const ULONG codigos[] = {0, 1, 2, 4, 6, 9};
    if (tipo_texto >= sizeof(codigos) / sizeof(codigos[0])) {
        VO_DEFAULT_ERROR();
        return 0;
    }
    return codigos[tipo_texto];
}

ULONG i_atributo_texto_ribbon(ULONG atributo_texto)
{
    if (atributo_texto > 2) {
        VO_DEFAULT_ERROR();
        return 0;
    }
    return atributo_texto;
}

// A text takes its cell's colour kind, else its row's.
ULONG color_texto(const pnlista_celda_t *celda, const pnlista_fila_t *pnfila)
{
    // Zero means unset, so a cell cannot ask for kind 0 against its row. A cell with 0 in a row
    // with 3 takes kind 3, palette entry 140. With both at 0 the text kind decides: entry 139 for
    // text kind 1, else entry 13.
    ULONG tipo = celda->tipo_color_texto != 0 ? celda->tipo_color_texto : pnfila->tipo_color_texto;
    return pnlista_color_rgb_tipo_color_texto(tipo, celda->tipo_texto);
}

// A cell may have no icon, so null stays null instead of reaching the copy.
struct Imagen_t *copia_opcional(const struct Imagen_t *imagen)
{
    return imagen != nullptr ? imagen_copia(imagen) : nullptr;
}

// The first of the three kinds that is set.
ULONG tipo_fondo(const pnlista_celda_t *celda, const pnlista_fila_t *pnfila, const pnlista_cabecera_t *cabecera)
{
    // With the cell at 0, the row at 9 and the column at 4, the answer is 9, the theme's form of
    // 0xFAF1EA. An answer of 0 means that none is set, and the caller then leaves the background
    // alone.
    if (celda != nullptr && celda->tipo_color_fondo != 0)
        return celda->tipo_color_fondo;
    if (pnfila->tipo_color_fondo != 0)
        return pnfila->tipo_color_fondo;
    return cabecera->tipo_color_fondo;
}

void rellena_contenido(struct RbnCelda_t *rbncelda, const pnlista_celda_t *celda, const pnlista_fila_t *pnfila)
{
    switch (celda->tipo_celda) {
    case i_CELDA_ICONO:
    case i_CELDA_BOTON:
        // A host callback fills the ribbon cell by itself, and the cell's icon and text are then
        // ignored. Otherwise the presence of text decides between icon with text and icon alone.
        if (celda->callback_rellena_rbncelda != nullptr)
            callback_nousar_lanza_void_dato(celda->callback_rellena_rbncelda, rbncelda);
        else if (widestr_hay_texto(celda->texto))
            rbncelda_set_celda_tipo_ICONO_TEXTO(rbncelda, copia_opcional(celda->icono), celda->texto,
                                                i_tipo_texto_ribbon(celda->tipo_texto), color_texto(celda, pnfila));
        else
            rbncelda_set_celda_tipo_ICONO(rbncelda, copia_opcional(celda->icono));
        break;
    case i_CELDA_MULTICONO:
        // Without a multiple icon no content is set, and the caller still applies background,
        // indentation and tooltip.
        if (celda->multicono != nullptr)
            rbncelda_set_celda_tipo_MULTICONO(rbncelda, rbnmulticono_copia(celda->multicono));
        break;
    case i_CELDA_TEXTO:
        rbncelda_set_celda_tipo_TEXTO(rbncelda, celda->texto, i_tipo_texto_ribbon(celda->tipo_texto),
                                      color_texto(celda, pnfila), i_atributo_texto_ribbon(celda->atributo_texto));
        break;
    case i_CELDA_ICONO_TEXTO:
        rbncelda_set_celda_tipo_ICONO_TEXTO(rbncelda, copia_opcional(celda->icono), celda->texto,
                                            i_tipo_texto_ribbon(celda->tipo_texto), color_texto(celda, pnfila));
        break;
    case i_CELDA_MULTICONO_TEXTO:
        rbncelda_set_celda_tipo_MULTICONO_TEXTO(rbncelda, rbnmulticono_copia(celda->multicono), celda->texto,
                                                i_tipo_texto_ribbon(celda->tipo_texto), color_texto(celda, pnfila));
        break;
    case i_CELDA_CHECK: {
        // The value is asked for at each drawing, not kept in the cell, and the icon is chosen
        // from it and from the locked state.
        VOBOOL valor = i_get_valor_check(&celda->entidad_check, celda->bloqueada);
        rbncelda_set_celda_tipo_ICONO(rbncelda, i_icono_check(celda->entidad_check.tipo_icono_check, valor,
                                                              celda->bloqueada));
        break;
    }
    case i_CELDA_CHECK_ICONO_TEXTO: {
        VOBOOL valor = i_get_valor_check(&celda->entidad_check, celda->bloqueada);
        struct Imagen_t *check = i_icono_check(celda->entidad_check.tipo_icono_check, valor, celda->bloqueada);
        // The check and the cell's own icon travel as one multiple icon, check first, since this
        // cell kind has a single place for images before its text.
        rbncelda_set_celda_tipo_MULTICONO_TEXTO(rbncelda, rbncelda_crea_multicono_2(check, copia_opcional(celda->icono)),
                                                celda->texto, i_tipo_texto_ribbon(celda->tipo_texto),
                                                color_texto(celda, pnfila));
        break;
    }
    case i_CELDA_ENUM_ULONG: {
        ULONG valor = i_get_valor_enum(&celda->entidad_enum_ulong, celda->bloqueada);
        rbncelda_set_celda_tipo_ICONO(rbncelda, i_icono_enum(&celda->entidad_enum_ulong, valor, celda->bloqueada));
        break;
    }
    // An unknown kind is reported and sets no content; the rest of the cell's settings still
    // follow in the caller.
    default:
        VO_DEFAULT_ERROR();
        break;
    }
}

}  // namespace

void i_rellena_celda_ribbon(struct RbnCelda_t *rbncelda, pnlista_fila_t *pnfila, const pnlista_cabecera_t *cabecera,
                            const pnlista_t *pnlista, ULONG columna)
{
    if (!i_PRESENTE(pnfila) || !i_PRESENTE(cabecera) || !i_PRESENTE(pnlista))
        return;
    const pnlista_celda_t *celda = i_celda(pnfila, columna);
    // A row may lack a cell for this column. It is drawn empty but keeps the row's or column's
    // background, so the colour runs on across the gap; indentation and tooltip are skipped.
    if (celda == nullptr) {
        rbncelda_set_celda_tipo_VACIA(rbncelda);
        if (ULONG fondo = tipo_fondo(nullptr, pnfila, cabecera); fondo != 0)
            rbncelda_set_color_fondo(rbncelda, pnlista_color_rgb_tipo_color_fondo(fondo));
    } else {
        rellena_contenido(rbncelda, celda, pnfila);
        // The text on the right has its own colour kind and does not fall back to the row's: kind
        // 0 here gives palette entry 13.
        if (celda->con_texto_derecha == CIERTO)
            rbncelda_set_texto_derecha(rbncelda, celda->texto_derecha, 0,
                                       pnlista_color_rgb_tipo_color_texto(celda->tipo_color_texto_derecha, 0));
        if (ULONG fondo = tipo_fondo(celda, pnfila, cabecera); fondo != 0)
            rbncelda_set_color_fondo(rbncelda, pnlista_color_rgb_tipo_color_fondo(fondo));
        // In the tree column the row's level sets the indentation and the cell's own value is
        // ignored; in the other columns the cell's value counts.
        if (columna == pnlista->ind_columna_indentacion) {
            rbncelda_set_indentacion(rbncelda, pnfila->nivel);
            // A row that wants the icon but has no child array gets one more level in its place:
            // at level 2 it is indented by 3.
            if (pnfila->mostrar_icono_expansion == CIERTO) {
                // Even an empty child array makes the row expandable.
                if (pnfila->hijas != nullptr)
                    rbncelda_set_con_expansion(rbncelda, i_icono_expansion(pnfila->expandido));
                else
                    rbncelda_set_indentacion(rbncelda, pnfila->nivel + 1);
            }
        } else {
            rbncelda_set_indentacion(rbncelda, celda->indentacion);
        }
        // The cell's own tooltip comes first. The column's stands in only when the list shows no
        // header.
        if (celda->tooltip != nullptr)
            rbncelda_set_tooltip(rbncelda, celda->tooltip);
        else if (pnlista->con_cabecera == FALSO && cabecera->tooltip != nullptr)
            rbncelda_set_tooltip(rbncelda, cabecera->tooltip);
    }
    // From here on the settings apply to empty cells too, so the width and the cut or copied mark
    // cover the whole row.
    rbncelda_set_ancho_minimo(rbncelda, cabecera->ancho_px);
    // Plain colours, over every colour kind.
    if (pnfila == pnlista->fila_cut_o_copy)
        rbncelda_set_color_fondo(rbncelda, pnlista->es_cut == CIERTO ? 0xCCCCCC : 0xEEEEEE);
}

}  // namespace pnlista
