// A list as a user meets it (plataforma/toolkit/usuario_lista.h): what it shows and records,
// describe's lines for it, and the user's actions on it.
#define VO_ORIGEN "toolkit"

#include "lista_interna.h"

#include "acciones.h"
#include "eventos.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/toolkit/usuario.h>
#include <plataforma/winuser.h>

#include <charconv>
#include <sstream>

namespace {

// A drawn cell on one line of describe.
std::string describe_celda(const tk::CeldaDibujada &d)
{
    // Parts that the cell lacks are left out instead of printed empty, so the kind alone may be
    // the whole description.
    std::ostringstream os;
    os << tk::nombre_tipo_celda(d.tipo);
    if (!d.imagenes.empty())
        os << " " << tk::escapado(tk::de_8bit(d.imagenes.c_str()));
    if (d.indice_icono != VO_ULONG_NINGUNO)
        os << " indice=" << d.indice_icono;
    if (d.con_check)
        os << (d.marcado ? " [x]" : " [ ]");
    if (d.con_numero) {
        // Not printf: the host's locale may write a decimal comma.
        char buf[32];
        // to_chars writes the shortest digits that read back as the same double (0.1 gives "0.1"),
        // at most 24 characters, so the buffer suffices. It adds no terminator, hence the string
        // built from both ends.
        auto fin = std::to_chars(buf, buf + sizeof buf, d.numero).ptr;
        os << " " << std::string(buf, fin);
    }
    if (d.con_texto)
        os << " " << tk::entre_comillas(d.texto);
    // Text code and colour belong to ribbon cells; a cell over a row's field leaves them out even
    // when its kind is one of these.
    if (!d.de_campo && (d.tipo == TKUSUARIO_CELDA_TEXTO || d.tipo == TKUSUARIO_CELDA_ICONO_TEXTO ||
                        d.tipo == TKUSUARIO_CELDA_MULTICONO_TEXTO))
        os << " codigo=" << d.codigo_texto << " color=" << tk::rgb_hex(d.color_texto);
    if (d.tipo == TKUSUARIO_CELDA_TEXTO && d.atributo != 0)
        os << " atributo=" << d.atributo;
    if (d.con_derecha)
        os << " derecha=" << tk::entre_comillas(d.derecha);
    if (d.con_fondo)
        os << " fondo=" << tk::rgb_hex(d.fondo);
    if (d.indentacion != 0)
        os << " sangria=" << d.indentacion;
    if (!d.expansion.empty())
        os << " expansion=" << tk::escapado(tk::de_8bit(d.expansion.c_str()));
    if (d.con_tooltip)
        os << " tooltip=" << tk::entre_comillas(d.tooltip);
    return os.str();
}

// The texts are lent, not copied: `celda` points into `d` and is good only while `d` stays
// unchanged. Optional texts are null when absent, so an empty text can be told from none;
// `imagenes` and `expansion` are empty instead.
void a_celda(const tk::CeldaDibujada &d, tkusuario_celda_t *celda)
{
    celda->tipo = d.tipo;
    celda->texto = d.con_texto ? d.texto.c_str() : nullptr;
    celda->codigo_texto = d.codigo_texto;
    celda->color_texto = d.color_texto;
    celda->atributo = d.atributo;
    celda->imagenes = d.imagenes.c_str();
    celda->texto_derecha = d.con_derecha ? d.derecha.c_str() : nullptr;
    celda->codigo_texto_derecha = d.codigo_derecha;
    celda->color_texto_derecha = d.color_derecha;
    celda->con_fondo = d.con_fondo ? CIERTO : FALSO;
    celda->color_fondo = d.fondo;
    celda->indentacion = d.indentacion;
    celda->expansion = d.expansion.c_str();
    celda->tooltip = d.con_tooltip ? d.tooltip.c_str() : nullptr;
    celda->ancho_minimo = d.ancho_minimo;
    celda->con_check = d.con_check ? CIERTO : FALSO;
    celda->marcado = d.marcado ? CIERTO : FALSO;
    celda->indice_icono = d.indice_icono;
    celda->con_numero = d.con_numero ? CIERTO : FALSO;
    celda->numero = d.numero;
}

// A list outside any dialog is reached while it and what holds it are shown and enabled.
ULONG alcance_lista(Componente_t *comp, Lista_t *&lista)
{
    // `lista` is set even when the answer is a refusal. A null or dead component answers
    // TKUSUARIO_CERRADO before its class is looked at.
    lista = tk::como_lista(comp);
    if (comp == nullptr || comp->muerto)
        return TKUSUARIO_CERRADO;
    if (lista == nullptr)
        return TKUSUARIO_OTRA_CLASE;
    // Inside a dialog the general rule for components decides; the checks below serve only lists
    // outside one.
    if (tk::dialogo_de(lista) != nullptr)
        return tk::alcance(lista);
    if (!tk::visible_efectivo(lista))
        return TKUSUARIO_OCULTO;
    if (!tk::activo_efectivo(lista))
        return TKUSUARIO_DESACTIVADO;
    return TKUSUARIO_HECHO;
}

// The selection a user makes: when it changes, the selection receptors and then event 20.
void selecciona(Lista_t *lista, ULONG linea, ULONG columna)
{
    // Selecting the same cell again launches nothing, but a change of column alone counts as a
    // change.
    if (*lista->indice == linea && lista->columna_seleccionada == columna)
        return;
    // Line and column are both written before the receptors run, so they read the new pair and not
    // a half-changed one.
    lista->pon_seleccion(linea);
    lista->columna_seleccionada = columna;
    tk::lanza_seleccion(lista);
    // A receptor may have closed the list, so `muerto` is looked at again before the event.
    if (!lista->muerto && lista->evento_cambio_al_seleccionar)
        tk::lanza_comp(lista, COMP_EVENTO_CAMBIO_DATOS);
}

bool celda_en_rango(const Lista_t *lista, ULONG linea, ULONG columna)
{
    // A hidden column is in range too; callers that care about visibility check it themselves.
    return linea < lista->num_lineas() && columna < lista->columnas.size();
}

// A cell the user acts on: its list reached, and the cell there.
ULONG alcance_celda(Componente_t *comp, ULONG linea, ULONG columna, Lista_t *&lista)
{
    // The reasons that concern the list come before the range, since the range can be looked at
    // only once `lista` is known to be a list.
    if (ULONG motivo = alcance_lista(comp, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    return celda_en_rango(lista, linea, columna) ? TKUSUARIO_HECHO : TKUSUARIO_FUERA_DE_RANGO;
}

}  // namespace

std::string Lista_t::describe_contenido(int nivel) const
{
    // Two spaces per level: level 2 indents each line by four.
    std::string sangria(static_cast<size_t>(nivel) * 2, ' ');
    std::ostringstream os;
    for (size_t c = 0; c < columnas.size(); ++c) {
        const ColumnaLista_t &col = *columnas[c];
        os << sangria << "columna " << c << " " << tk::entre_comillas(col.titulo);
        if (col.clase != tk::ClaseColumna::Ribbon) {
            os << " " << tk::nombre_clase_columna(col.clase);
            if (col.desplazamiento != VO_ULONG_NINGUNO)
                os << " desplazamiento=" << col.desplazamiento;
            if (col.clase == tk::ClaseColumna::Check)
                os << (col.editable ? " editable" : " solo_lectura");
        }
        if (col.color_fondo != nullptr)
            os << " color_fondo";
        if (col.marcado_checks != nullptr)
            os << " check_cabecera";
        if (col.ordena != nullptr)
            os << " ordenable";
        if (!col.visible)
            os << " oculta";
        os << "\n";
    }
    ULONG n = num_lineas();
    for (ULONG i = 0; i < n; ++i) {
        os << sangria << "linea " << i << (i == *indice ? " *" : "") << ":";
        if (i >= primera && i - primera < dibujadas.size()) {
            const std::vector<tk::CeldaDibujada> &celdas = dibujadas[i - primera];
            // A drawn line is indexed by column with the hidden ones included, so `c` serves both
            // vectors and hidden cells are skipped only on printing.
            for (size_t c = 0; c < celdas.size(); ++c)
                if (columnas[c]->visible)
                    os << " [" << describe_celda(celdas[c]) << "]";
        } else {
            os << " (sin dibujar)";
        }
        os << "\n";
    }
    os << sangria << "seleccion: ";
    if (*indice == VO_ULONG_NINGUNO)
        os << "-";
    else
        os << *indice << "," << columna_seleccionada;
    os << "\n";
    return os.str();
}

extern "C" {

struct Lista_t *tkusuario_lista(struct Componente_t *comp)
{
    return tk::como_lista(comp);
}

void tkusuario_lista_info(struct Lista_t *lista, tkusuario_info_lista_t *info)
{
    VO_ASSERT_NO_NULL(lista);
    VO_ASSERT_NO_NULL(info);
    if (lista == nullptr || info == nullptr)
        return;
    info->num_lineas = lista->num_lineas();
    info->seleccion = *lista->indice;
    info->columna_seleccionada = lista->columna_seleccionada;
    info->primera_mostrada = lista->primera;
    info->capacidad = lista->capacidad();
    info->ancho = lista->ancho_preferido;
    info->alto = lista->alto_preferido;
    // Lent by the list, like the texts of the other queries here; the caller must not free it.
    info->tipo_fila = lista->tipo_fila.c_str();
    info->num_columnas = static_cast<ULONG>(lista->columnas.size());
    info->ordenable = lista->ordenable ? CIERTO : FALSO;
    info->num_iconos = static_cast<ULONG>(lista->iconos.size());
}

void tkusuario_lista_registro(struct Lista_t *lista, tkusuario_registro_lista_t *registro)
{
    VO_ASSERT_NO_NULL(lista);
    VO_ASSERT_NO_NULL(registro);
    if (lista != nullptr && registro != nullptr)
        *registro = lista->registro;
}

char *tkusuario_lista_atributos(struct Lista_t *lista)
{
    VO_ASSERT_NO_NULL(lista);
    // One recorded call per line, in the order they were made. A null list gives a copy of the
    // empty text.
    std::string texto;
    if (lista != nullptr)
        for (const std::string &llamada : lista->atributos)
            texto += llamada + "\n";
    return cad_copia_cadena(texto.c_str());
}

VOBOOL tkusuario_lista_columna(struct Lista_t *lista, ULONG indice, tkusuario_columna_lista_t *columna)
{
    VO_ASSERT_NO_NULL(lista);
    VO_ASSERT_NO_NULL(columna);
    // On FALSO `columna` is left as it was, so the caller must look at the result before reading
    // it.
    if (lista == nullptr || columna == nullptr || indice >= lista->columnas.size())
        return FALSO;
    const ColumnaLista_t &c = *lista->columnas[indice];
    // The texts point into the column and last no longer than it does. An empty tooltip or help
    // becomes null, while the title is given even when empty.
    columna->titulo = c.titulo.c_str();
    columna->tooltip = c.tooltip.empty() ? nullptr : c.tooltip.c_str();
    columna->alineacion = c.alineacion;
    columna->modo_calculo_ancho = c.modo_calculo_ancho;
    columna->proporcion = c.proporcion;
    columna->max_width_content_dado = c.max_width_content_dado ? CIERTO : FALSO;
    columna->con_max_width_content = c.con_max_width_content ? CIERTO : FALSO;
    columna->visible = c.visible ? CIERTO : FALSO;
    columna->con_check_cabecera = c.marcado_checks != nullptr ? CIERTO : FALSO;
    columna->ordena = c.ordena != nullptr ? CIERTO : FALSO;
    columna->clase = static_cast<ULONG>(c.clase);
    columna->desplazamiento = c.desplazamiento;
    columna->editable = c.editable ? CIERTO : FALSO;
    columna->num_imagenes = c.imagenes != nullptr ? arr_NumElemsPuntero(c.imagenes) : 0;
    columna->minimo = c.minimo;
    columna->maximo = c.maximo;
    columna->precision = c.precision;
    columna->unidad = c.unidad;
    columna->con_color_fondo = c.color_fondo != nullptr ? CIERTO : FALSO;
    columna->ayuda = c.ayuda.empty() ? nullptr : c.ayuda.c_str();
    columna->organizada = c.organizada ? CIERTO : FALSO;
    return CIERTO;
}

VOBOOL tkusuario_lista_celda_dibujada(struct Lista_t *lista, ULONG linea, ULONG columna, tkusuario_celda_t *celda)
{
    VO_ASSERT_NO_NULL(lista);
    VO_ASSERT_NO_NULL(celda);
    // Answers from the last drawing without launching callbacks, so lines out of view have no cell
    // here. The comparison with `primera` comes first because the subtraction is unsigned.
    if (lista == nullptr || celda == nullptr || linea < lista->primera ||
        linea - lista->primera >= lista->dibujadas.size())
        return FALSO;
    const std::vector<tk::CeldaDibujada> &celdas = lista->dibujadas[linea - lista->primera];
    if (columna >= celdas.size() || !lista->columnas[columna]->visible)
        return FALSO;
    // The pointers given reach into `dibujadas`, so drawing the line again may leave them stale;
    // the caller copies what it wants to keep.
    a_celda(celdas[columna], celda);
    return CIERTO;
}

ULONG tkusuario_lista_muestra(struct Componente_t *comp)
{
    Lista_t *lista = nullptr;
    // A refusal returns its reason before anything is shown.
    if (ULONG motivo = alcance_lista(comp, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    tk::muestra_nuevos(lista);
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_lista_selecciona(struct Componente_t *comp, ULONG linea, ULONG columna)
{
    Lista_t *lista = nullptr;
    if (ULONG motivo = alcance_celda(comp, linea, columna, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    // Created once the refusals are past and kept to the end of the function, so the selection and
    // all that it launches run within it.
    tk::Despacho despacho(lista);
    selecciona(lista, linea, columna);
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_lista_pulsa_celda(struct Componente_t *comp, ULONG linea, ULONG columna, ULONG zona)
{
    Lista_t *lista = nullptr;
    if (ULONG motivo = alcance_celda(comp, linea, columna, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    if (zona > TKUSUARIO_ZONA_EXPANSION)
        return TKUSUARIO_FUERA_DE_RANGO;
    // Looked at before selecting, so a click on a read-only check leaves the selection alone and
    // launches nothing.
    bool es_check = lista->columnas[columna]->clase == tk::ClaseColumna::Check;
    if (es_check && !lista->columnas[columna]->editable)
        return TKUSUARIO_SOLO_LECTURA;
    tk::Despacho despacho(lista);
    selecciona(lista, linea, columna);
    // The selection's receptors may have changed the lines.
    if (lista->muerto || !celda_en_rango(lista, linea, columna))
        return TKUSUARIO_HECHO;
    // Toggled before the column's callback runs, so the callback reads the new value in the row.
    if (es_check)
        tk::conmuta_check(*lista->columnas[columna], lista->linea(linea));
    if (Callback *pulsado = lista->columnas[columna]->pulsado) {
        // The flags hold only while the callback runs; through them
        // lista_es_evento_pulsado_sobre_icono_expansion_celda_ribbon and its sibling answer for
        // this click. They are cleared together so that none is left for a later event.
        lista->en_pulsado = true;
        lista->sobre_expansion = zona == TKUSUARIO_ZONA_EXPANSION;
        lista->sobre_icono_texto = zona == TKUSUARIO_ZONA_ICONO_TEXTO;
        callback_nousar_lanza_void_dato(pulsado, lista->linea(linea));
        lista->en_pulsado = lista->sobre_expansion = lista->sobre_icono_texto = false;
    }
    // The clicked line shows what the click changed.
    if (!lista->muerto && linea < lista->num_lineas())
        lista->dibuja_linea(linea);
    // The action goes out after the line is redrawn, and each step from here asks again whether
    // the one before closed the list.
    if (!lista->muerto)
        tk::lanza_accion(lista, nullptr);
    // The check's own change of data, besides the one `selecciona` may have launched: clicking a
    // check on a line not yet selected can launch this event twice.
    if (es_check && !lista->muerto)
        tk::lanza_comp(lista, COMP_EVENTO_CAMBIO_DATOS);
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_lista_doble_click(struct Componente_t *comp, ULONG linea, ULONG columna)
{
    Lista_t *lista = nullptr;
    if (ULONG motivo = alcance_celda(comp, linea, columna, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    tk::Despacho despacho(lista);
    // The double click selects first, so its receptors find the clicked cell selected. The
    // column's `pulsado` callback is not launched here.
    selecciona(lista, linea, columna);
    EventoSeleccion_t evento{lista};
    // The count is taken once, so a receptor added during the dispatch waits for the next double
    // click; the second bound covers receptors removed meanwhile. A receptor that clears
    // `continuar` stops those after it.
    size_t n = lista->rcp_doble_click.size();
    for (size_t i = 0; i < n && i < lista->rcp_doble_click.size() && evento.continuar && !lista->muerto; ++i) {
        ReceptorSeleccion_t *r = lista->rcp_doble_click[i].get();
        if (r->manejador != nullptr)
            r->manejador(&evento, r->bloque.bloque);
    }
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_lista_tecla(struct Componente_t *comp, ULONG codigo, ULONG modificadores, VOBOOL *consumida)
{
    // Set before any refusal, so the caller reads FALSO also when the key never reached the list.
    if (consumida != nullptr)
        *consumida = FALSO;
    Lista_t *lista = nullptr;
    if (ULONG motivo = alcance_lista(comp, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    // Taken before the dispatch, because a key handler may close the list and it could no longer
    // be asked for its dialog.
    Dialogo_t *dialogo = tk::dialogo_de(lista);
    bool consumido = false;
    {
        // The inner block ends the list's dispatch before the dialog handles Escape or Enter,
        // which may close the dialog that holds the list.
        tk::Despacho despacho(lista);
        consumido = tk::lanza_tecla(lista, codigo, modificadores);
    }
    if (consumida != nullptr)
        *consumida = consumido ? CIERTO : FALSO;
    // Enter and Escape not consumed reach the dialog, as for any component.
    if (!consumido && dialogo != nullptr && modificadores == 0 && codigo == tk::TECLA_ESCAPE)
        tk::pulsa_escape(dialogo);
    else if (!consumido && dialogo != nullptr && modificadores == 0 && codigo == tk::TECLA_INTRO)
        tk::pulsa_intro(dialogo);
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_lista_menu_contextual(struct Componente_t *comp, ULONG linea, ULONG columna, const char *elegir,
                                      char **opciones)
{
    // Null until a menu has been asked for, so a refusal leaves no text for the caller to free.
    if (opciones != nullptr)
        *opciones = nullptr;
    Lista_t *lista = nullptr;
    if (ULONG motivo = alcance_celda(comp, linea, columna, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    tk::Despacho despacho(lista);
    selecciona(lista, linea, columna);
    ArbMenu_t *menu = nullptr;
    // A selection receptor may have closed the list; then no menu is asked for and the options
    // come out empty.
    if (lista->menu != nullptr && !lista->muerto) {
        ULONG x = 0;
        // The left edge of the cell: only visible columns before it add their width. With widths
        // 50, hidden and 40, column 2 starts at 50 and the menu is asked for at 51.
        for (ULONG c = 0; c < columna; ++c)
            if (lista->columnas[c]->visible)
                x += lista->ancho_columna(*lista->columnas[c]);
        ULONG y = lista->alto_cabecera() + (linea >= lista->primera ? linea - lista->primera : 0) * lista->alto_fila();
        menu = lista->menu(linea, columna, x + 1, y + lista->alto_fila() / 2, lista->dato_menu);
    }
    std::string nombres;
    ArbMenu_t *elegida = nullptr;
    if (menu != nullptr)
        for (Componente_t *c : tk::arbol(menu, false)) {
            // A separator is no option: cast only what is one.
            if (c->tipo != tk::Tipo::Menu)
                continue;
            auto *opcion = static_cast<ArbMenu_t *>(c);
            // Submenus themselves are no options, though the walk reaches what they hold; hidden
            // entries cannot be chosen and are not listed.
            if (opcion->es_menu || !tk::visible_efectivo(c))
                continue;
            nombres += c->nombre + "\n";
            // The first option with that name wins when several share it.
            if (elegir != nullptr && c->nombre == elegir && elegida == nullptr)
                elegida = opcion;
        }
    if (opciones != nullptr)
        *opciones = cad_copia_cadena(nombres.c_str());
    ULONG respuesta = TKUSUARIO_HECHO;
    // A disabled option is listed among the names but cannot be launched. With `elegir` null
    // nothing is chosen and the call only lists.
    if (elegir != nullptr && (elegida == nullptr || !tk::activo_efectivo(elegida)))
        respuesta = elegida == nullptr ? TKUSUARIO_FUERA_DE_RANGO : TKUSUARIO_DESACTIVADO;
    else if (elegida != nullptr)
        tk::lanza_accion(elegida, elegida, tk::dialogo_de(lista));
    // After the action, because `elegida` belongs to this menu. Each call asks for a menu of its
    // own and destroys it here.
    arbmenu_destruye(&menu);
    return respuesta;
}

ULONG tkusuario_lista_pulsa_check_cabecera(struct Componente_t *comp, ULONG columna, VOBOOL invertir, VOBOOL valor)
{
    Lista_t *lista = nullptr;
    if (ULONG motivo = alcance_lista(comp, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    if (columna >= lista->columnas.size())
        return TKUSUARIO_FUERA_DE_RANGO;
    Callback *marcado = lista->columnas[columna]->marcado_checks;
    // The check lives in the header, so a hidden column or a list without a header offers nothing
    // to click.
    if (marcado == nullptr || !lista->columnas[columna]->visible || !lista->con_cabecera)
        return TKUSUARIO_OTRA_CLASE;
    tk::Despacho despacho(lista);
    // The callback takes both values through lista_get_en_evento_marcado_chekcs_columna_lista,
    // which gives FALSO for them once the flag is down. The list itself changes no row here.
    lista->en_marcado_checks = true;
    lista->invertir = invertir;
    lista->valor_marcado = valor;
    callback_nousar_lanza_void(marcado);
    lista->en_marcado_checks = false;
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_lista_pulsa_cabecera(struct Componente_t *comp, ULONG columna, VOBOOL ascendente)
{
    Lista_t *lista = nullptr;
    if (ULONG motivo = alcance_lista(comp, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    if (columna >= lista->columnas.size())
        return TKUSUARIO_FUERA_DE_RANGO;
    ColumnaLista_t &col = *lista->columnas[columna];
    Callback *ordena = col.ordena;
    // The column's own callback comes first; without one, a column over a field sorts by its
    // values. A ribbon column without a callback has neither and is refused.
    bool por_valores = ordena == nullptr && col.clase != tk::ClaseColumna::Ribbon;
    if ((ordena == nullptr && !por_valores) || !lista->ordenable || !col.visible || !lista->con_cabecera)
        return TKUSUARIO_OTRA_CLASE;
    tk::Despacho despacho(lista);
    if (por_valores) {
        // The answer is HECHO also when the column had no values to sort by, since the result is
        // not passed on.
        tk::ordena_por_columna(*lista, col, ascendente != FALSO);
        return TKUSUARIO_HECHO;
    }
    // Here the owner sorts: the list only lends the direction, which lista_get_ordenaAscendente
    // reads while the callback runs.
    lista->en_ordena = true;
    lista->ascendente = ascendente != FALSO;
    callback_nousar_lanza_void(ordena);
    lista->en_ordena = false;
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_lista_raton_sobre_linea(struct Componente_t *comp, ULONG linea)
{
    Lista_t *lista = nullptr;
    if (ULONG motivo = alcance_lista(comp, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    if (linea >= lista->num_lineas())
        return TKUSUARIO_FUERA_DE_RANGO;
    ULONG primera = lista->primera;
    lista->muestra_linea(linea);
    // Scrolling alone does not refresh `dibujadas`, which is indexed from `primera`, so the lines
    // are drawn again when it moved.
    if (lista->primera != primera)
        lista->dibuja();
    int32_t x0 = 0;
    int32_t y0 = 0;
    comp_getCoordenadasAbsolutas(lista, &x0, &y0);
    // The cursor goes to the middle of the first visible column; with none visible the width is 0
    // and it stays on the list's left edge.
    ULONG primera_columna = 0;
    while (primera_columna < lista->columnas.size() && !lista->columnas[primera_columna]->visible)
        ++primera_columna;
    ULONG ancho = primera_columna < lista->columnas.size()
                      ? lista->ancho_columna(*lista->columnas[primera_columna]) : 0;
    ULONG y = lista->alto_cabecera() + (linea - lista->primera) * lista->alto_fila() + lista->alto_fila() / 2;
    winuser_pruebas_set_posicion_cursor(x0 + static_cast<int32_t>(ancho / 2), y0 + static_cast<int32_t>(y));
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_lista_dibuja_celda(struct Componente_t *comp, ULONG linea, ULONG columna, tkusuario_celda_t *celda)
{
    Lista_t *lista = nullptr;
    if (ULONG motivo = alcance_celda(comp, linea, columna, lista); motivo != TKUSUARIO_HECHO)
        return motivo;
    if (celda == nullptr)
        return TKUSUARIO_FUERA_DE_RANGO;
    tk::Despacho despacho(lista);
    // Filled anew for this request, leaving `dibujadas` as it was, so lines out of view can be
    // asked for too. It is kept in the list because `celda` points into it: the texts last until
    // the next call.
    lista->celda_afresco = lista->rellena(linea, columna);
    a_celda(lista->celda_afresco, celda);
    return TKUSUARIO_HECHO;
}

}  // extern "C"
