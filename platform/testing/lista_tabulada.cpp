// A tabulated line list over lines a test describes.
#include <orvanes2_testing/lista_tabulada.h>

#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>

#include <algorithm>

namespace orv2_testing {

namespace {

// Builds a tabulated list whose content and behaviour come from the vectors a test fills. crea
// wraps the static functions in the toolkit's behaviour objects and hands them over with the
// address of yo_, and the functions then receive the object as `p`. They look at the vectors on
// each call, so a change the test makes shows at the next one. An edit by panel goes through
// variables kept in this object until acepta_panel copies them to the line and to `numeros`.
constexpr const char *ORIGEN = "orvanes2_testing";

// Gives a new copy each time. Those made for edit panels stay in textos_edicion_ until the
// destructor; those that texto and error return are not kept here.
WCHAR *nuevo_texto(const std::string &utf8_texto)
{
    return widestr_nousar_copia(u16(utf8_texto).c_str(), ORIGEN, __LINE__);
}

}  // namespace

ListaTabuladaPrueba::~ListaTabuladaPrueba()
{
    // Taken by reference because the edits were given the address of these same pointers: what is
    // freed is the text each one holds now.
    for (WCHAR *&t : textos_edicion_)
        widestr_nousar_destruye(&t, ORIGEN, __LINE__);
}

ListaTabulada_t *ListaTabuladaPrueba::crea(const char *nombre, OpcionesListaPrueba o)
{
    // se_borra goes in twice, for deleting and for duplicating, so a line in `fijas` allows
    // neither.
    ltbordup_t *bordup = o.borrable ? ltbordup_nousar_crea_borrable_duplicable(se_borra, se_borra, borra, duplica)
                                    : ltbordup_nousar_crea_no_borrable_ni_duplicable();
    lttabula_t *tabula = lttabula_nousar_crea_no_tabulable(nivel);
    ltdesple_t *desple = ltdesple_nousar_crea_no_desplegable();
    ltselec_t *selec = ltselec_nousar_crea_no_seleccionable();
    // Two sets of data are equal only when they are the same object. The plus turns the lambda
    // into a plain function pointer.
    ltcompar_t *compar = ltcompar_nousar_crea_compara_con_iguales(
        +[](const ListaTabuladaPrueba *a, const ListaTabuladaPrueba *b) -> VOBOOL { return a == b ? CIERTO : FALSO; });
    lticono_t *iconos = lticono_nousar_crea_sin_iconos();
    ltmarca_t *marcas = ltmarca_nousar_crea_no_marcable();
    ltcolor_t *color = ltcolor_nousar_crea_sin_color();
    lttexto_t *textos = lttexto_nousar_crea(texto, o.con_busqueda ? listab_fn_textos_t(textos_buscar) : nullptr, pon_texto);
    ltcorrec_t *correc = ltcorrec_nousar_crea(valida, error);
    ltmueve_t *mueve = ltmueve_nousar_crea_sin_mover_ni_copiar();
    ltlinea_t *linea = ltlinea_nousar_crea_pasar_linea_y_editable(pasa, pasa, linea_editable);
    ltpanel_t *paneles_ = ltpanel_nousar_crea(panel);
    ltboton_t *menu = o.con_botones ? ltboton_nousar_crea(num_botones, icono, boton_activo, accion)
                                    : ltboton_nousar_crea_sin_botones();
    // yo_ is a member, not a local, so the address passed here is still good after crea returns.
    return listab_nousar_crea_editable(nombre, "ListaTabuladaPrueba", 400, 600, &yo_, o.insercion, nullptr, nullptr,
                                       &compar, es_editable, num_lineas, &bordup, &tabula, &desple, &selec, &iconos,
                                       &marcas, &color, &textos, &correc, &mueve, &linea, &paneles_, &menu);
}

VOBOOL ListaTabuladaPrueba::es_editable(ListaTabuladaPrueba *p, uint16_t)
{
    return p->editable ? CIERTO : FALSO;
}

ULONG ListaTabuladaPrueba::num_lineas(ListaTabuladaPrueba *p, uint16_t)
{
    return static_cast<ULONG>(p->lineas.size());
}

WCHAR *ListaTabuladaPrueba::texto(ListaTabuladaPrueba *p, uint16_t, ULONG linea)
{
    return linea < p->lineas.size() ? nuevo_texto(p->lineas[linea].texto) : nullptr;
}

ArrCadenaU *ListaTabuladaPrueba::textos_buscar(ListaTabuladaPrueba *p, uint16_t, ULONG linea)
{
    // A line without search texts, or out of range, gives an empty array, not null.
    ArrCadenaU *textos = arr_CreaCADENA_u(0);
    if (linea < p->lineas.size())
        for (const std::string &t : p->lineas[linea].buscar)
            arr_AppendCADENA_u(textos, u16(t).c_str());
    return textos;
}

void ListaTabuladaPrueba::pon_texto(ListaTabuladaPrueba *p, uint16_t, ULONG linea, const WCHAR *t)
{
    if (linea < p->lineas.size())
        p->lineas[linea].texto = utf8(t);
}

ULONG ListaTabuladaPrueba::nivel(ListaTabuladaPrueba *p, uint16_t, ULONG linea)
{
    return linea < p->lineas.size() ? p->lineas[linea].nivel : 0;
}

// An empty text makes the line invalid even with its flag set. An index past the end counts as
// valid.
VOBOOL ListaTabuladaPrueba::valida(ListaTabuladaPrueba *p, uint16_t, ULONG linea)
{
    if (linea >= p->lineas.size())
        return CIERTO;
    return p->lineas[linea].valida && !p->lineas[linea].texto.empty() ? CIERTO : FALSO;
}

WCHAR *ListaTabuladaPrueba::error(ListaTabuladaPrueba *p, uint16_t, ULONG linea)
{
    return linea < p->lineas.size() && !p->lineas[linea].error.empty() ? nuevo_texto(p->lineas[linea].error) : nullptr;
}

VOBOOL ListaTabuladaPrueba::se_borra(ListaTabuladaPrueba *p, uint16_t, ULONG linea)
{
    bool fija = std::find(p->fijas.begin(), p->fijas.end(), linea) != p->fijas.end();
    return linea < p->lineas.size() && !fija ? CIERTO : FALSO;
}

void ListaTabuladaPrueba::borra(ListaTabuladaPrueba *p, uint16_t, ULONG linea)
{
    if (linea < p->lineas.size())
        p->lineas.erase(p->lineas.begin() + linea);
}

void ListaTabuladaPrueba::duplica(ListaTabuladaPrueba *p, uint16_t, ULONG linea)
{
    if (linea < p->lineas.size())
        p->lineas.insert(p->lineas.begin() + linea + 1, p->lineas[linea]);
}

ULONG ListaTabuladaPrueba::pasa(ListaTabuladaPrueba *, ULONG linea)
{
    return linea;
}

VOBOOL ListaTabuladaPrueba::linea_editable(ListaTabuladaPrueba *p, uint16_t, ULONG linea, VOBOOL *con_panel)
{
    // Includes the range check, so the next line indexes only when it holds.
    bool editable = linea < p->lineas.size() && p->lineas[linea].editable;
    *con_panel = editable && p->lineas[linea].con_panel ? CIERTO : FALSO;
    return editable ? CIERTO : FALSO;
}

Panel_t *ListaTabuladaPrueba::panel(ListaTabuladaPrueba *p, uint16_t, ULONG linea, VOBOOL *afecta_icono,
                                    VOBOOL *afecta_lineas, VOBOOL *edita_datos)
{
    *afecta_icono = FALSO;
    *afecta_lineas = CIERTO;
    *edita_datos = CIERTO;
    if (linea >= p->lineas.size())
        return nullptr;
    ++p->paneles;
    if (p->numeros.size() < p->lineas.size())
        p->numeros.resize(p->lineas.size(), 0.0);
    // The edits and the receptor keep the addresses of these two variables. Adding at the end of a
    // deque leaves the earlier elements in place, where a vector could move them and break panels
    // still open. Each panel built adds its own pair.
    WCHAR *&texto_edicion = p->textos_edicion_.emplace_back(nuevo_texto(p->lineas[linea].texto));
    double &numero = p->numeros_edicion_.emplace_back(linea < p->numeros.size() ? p->numeros[linea] : 0.0);
    Panel_t *panel = panel_creaConDisposicion("linea", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, edittext_getComp(nousar_edittext_creaConDato_u("texto", &texto_edicion, 65535)),
                       DISPBORDE_NORTE);
    panel_anadeEnBorde(panel, editdoub_getComp(editdoub_nousar_crea_u("numero", &numero, 0.0, 100.0, 0.0001, 145, nullptr, 65535)),
                       DISPBORDE_CENTRO);
    // Four values, each preceded by its size: 8, 8, 8 and 4 bytes put them at offsets 0, 8, 16 and
    // 24, where acepta_panel reads them. A change here must be made there too.
    comp_anadeReceptorComp(panel_getComp(panel),
                           rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, acepta_panel,
                                               vemospy_parametro(4, 8, p, 8, &texto_edicion, 8, &numero, 4, linea)));
    return panel;
}

void ListaTabuladaPrueba::acepta_panel(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *p = static_cast<ListaTabuladaPrueba *>(vemospy_lee_puntero(bloque, 0));
    auto *texto_edicion = static_cast<WCHAR **>(vemospy_lee_puntero(bloque, 8));
    auto *numero = static_cast<double *>(vemospy_lee_puntero(bloque, 16));
    ULONG linea = vemospy_lee_u32(bloque, 24);
    // The index dates from when the panel was built; lines may have been deleted since.
    if (linea >= p->lineas.size())
        return;
    p->lineas[linea].texto = utf8(*texto_edicion);
    if (p->numeros.size() < p->lineas.size())
        p->numeros.resize(p->lineas.size(), 0.0);
    p->numeros[linea] = *numero;
}

ULONG ListaTabuladaPrueba::num_botones(ListaTabuladaPrueba *p, uint16_t)
{
    return static_cast<ULONG>(p->botones.size());
}

Imagen_t *ListaTabuladaPrueba::icono(ListaTabuladaPrueba *p, uint16_t, ULONG indice, const WCHAR **t)
{
    if (p->textos_botones_.size() < p->botones.size())
        p->textos_botones_.resize(p->botones.size());
    if (indice >= p->botones.size())
        return nullptr;
    // The caller gets a pointer into this string, so the text is kept in the object; it holds
    // until the same button is asked for again.
    p->textos_botones_[indice] = u16(p->botones[indice].texto);
    *t = p->textos_botones_[indice].c_str();
    return imagen_creaPredefinida(indice + 1, 16, 16);
}

VOBOOL ListaTabuladaPrueba::boton_activo(ListaTabuladaPrueba *p, uint16_t, ULONG indice)
{
    return indice < p->botones.size() && p->botones[indice].activo ? CIERTO : FALSO;
}

void ListaTabuladaPrueba::accion(ListaTabuladaPrueba *p, uint16_t, ULONG indice, Dialogo_t *dialogo)
{
    // Recorded before the range check, so an index with no button is noted too, and the two
    // vectors stay in step.
    p->acciones.push_back(indice);
    p->dialogos_acciones.push_back(dialogo);
    if (indice < p->botones.size() && !p->botones[indice].anade.empty()) {
        LineaPrueba nueva;
        nueva.texto = p->botones[indice].anade;
        p->lineas.push_back(nueva);
    }
}

}  // namespace orv2_testing
