// The text search: a list of lines of up to three texts and an icon, shown in a dialog where
// typing keeps only the lines that contain the text (case and accents folded), and the chosen
// line is written back as its index among all lines.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>

#include "../cadenas/pliegue.h"
#include "../imagen/imagen_interna.h"
#include "../toolkit/textos.h"

#include <string>
#include <vector>

// Holds the lines to search and runs the panel that filters them. Appending folds a line's texts
// once; each edit folds the typed text and builds a new array of pointers to the matching lines,
// which the toolkit list shows. Accepting turns the chosen row back into the line's index among
// all lines and writes it for the caller. The shown arrays point into the vector of lines, so the
// lines must be complete before the panel is made: a later append could move them.
struct pnbustxt_t {
    struct Linea {
        std::u16string textos[3];
        std::u16string plegados[3];  // what the filter compares
        ULONG indice;                // among all lines
        struct Imagen_t *icono;      // owned, or none
        ULONG valor1;                // kept as given
        ULONG valor2;
        ULONG valor3;
    };
    std::u16string titulos[4];
    std::vector<Linea> lineas;

    pnbustxt_t() = default;
    // Lines hold raw icon pointers that the destructor destroys, so a copy would destroy each icon
    // twice.
    pnbustxt_t(const pnbustxt_t &) = delete;
    pnbustxt_t &operator=(const pnbustxt_t &) = delete;
    ~pnbustxt_t()
    {
        for (Linea &l : lineas)
            imagen_destruye(&l.icono);
    }
};

namespace {

// The panel's state: the lines shown under the current filter, the toolkit list over them.
struct Busqueda {
    pnbustxt_t *lineas = nullptr;         // owned
    ULONG *ind_linea = nullptr;           // the caller's
    ArrPuntero *mostradas = nullptr;      // of pnbustxt_t::Linea, borrowed from `lineas`; owned
    // A row in `mostradas`, not an index among all lines; it means nothing without the array it
    // was chosen in.
    ULONG seleccion = VO_ULONG_NINGUNO;   // the toolkit list writes it
    WCHAR *texto = nullptr;               // the edit's variable, owned
    struct Lista_t *lista = nullptr;      // borrowed
};

using Linea = pnbustxt_t::Linea;

// Works unit by unit, so the length stays the same. Lines and filter both pass through here, which
// is what makes their comparison ignore case and accents.
std::u16string pliega(std::u16string texto)
{
    for (char16_t &c : texto)
        c = pliegue::sin_acento(pliegue::minuscula(c));
    return texto;
}

// `filtro` must already be folded. A match has to lie within one of the three texts; it cannot run
// from one into the next.
bool coincide(const Linea &linea, const std::u16string &filtro)
{
    if (filtro.empty())
        return true;
    for (const std::u16string &t : linea.plegados)
        if (t.find(filtro) != std::u16string::npos)
            return true;
    return false;
}

// Keeps the order of the lines, and an empty filter keeps them all. The caller owns the array, but
// its elements belong to `lista`.
ArrPuntero *filtra(const pnbustxt_t &lista, const std::u16string &filtro)
{
    ArrPuntero *mostradas = arr_CreaPunteroConTipo(0, Linea);
    std::u16string plegado = pliega(filtro);
    for (const Linea &l : lista.lineas)
        if (coincide(l, plegado))
            arr_AppendPunteroConstConTipo(mostradas, &l, Linea);
    return mostradas;
}

// The line shown at `i`, or null.
const Linea *mostrada(const Busqueda &b, ULONG i)
{
    if (i == VO_ULONG_NINGUNO || i >= arr_NumElemsPunteroConTipo(b.mostradas, Linea))
        return nullptr;
    return arr_GetPunteroConTipo(b.mostradas, i, Linea);
}

// Where the line of index `indice` among all lines shows, or none.
ULONG posicion(const Busqueda &b, ULONG indice)
{
    for (ULONG i = 0; i < arr_NumElemsPunteroConTipo(b.mostradas, Linea); ++i)
        if (arr_GetPunteroConTipo(b.mostradas, i, Linea)->indice == indice)
            return i;
    return VO_ULONG_NINGUNO;
}

// Fills one cell. The block holds the cell at offset 0, the line at 8 and the column at 16, the
// layout given in pnbustxt_panel, where the first two start as 0 and the column is fixed.
void rellena(const vemospy_bloque_t *bloque)
{
    auto *celda = static_cast<struct RbnCelda_t *>(vemospy_lee_puntero(bloque, 0));
    const auto *linea = static_cast<const Linea *>(vemospy_lee_puntero(bloque, 8));
    ULONG columna = vemospy_lee_u32(bloque, 16);
    if (linea == nullptr || columna > 2)
        return;
    const WCHAR *texto = linea->textos[columna].c_str();
    // The first column alone carries the icon. The cell is given a copy, as the line's own icon is
    // destroyed with the line.
    if (columna == 0 && linea->icono != nullptr)
        rbncelda_set_celda_tipo_ICONO_TEXTO(celda, imagen_copia(linea->icono), texto, 0, 0);
    else
        rbncelda_set_celda_tipo_TEXTO(celda, texto, 0, 0, 0);
}

// Typing: the lines that contain the text; the chosen line stays chosen while it shows, else
// the first line shown is.
void al_escribir(struct EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    auto *b = static_cast<Busqueda *>(vemospy_lee_puntero(bloque, 0));
    // Read before `mostradas` changes, since the selection is a row of the old array. The pointer
    // leads into the list's own lines, so it stays good after the array is replaced.
    const Linea *elegida = mostrada(*b, b->seleccion);
    ArrPuntero *anterior = b->mostradas;
    b->mostradas = filtra(*b->lineas, tk::de_wide(edittext_getTextoActualEdicion_u(evtcomp_getComponente(evento))));
    ULONG seleccion = elegida != nullptr ? posicion(*b, elegida->indice) : VO_ULONG_NINGUNO;
    // When the filter leaves no lines, the selection stays at none.
    if (seleccion == VO_ULONG_NINGUNO && arr_NumElemsPunteroConTipo(b->mostradas, Linea) > 0)
        seleccion = 0;
    lista_nousar_cambiaDatos(b->lista, b->mostradas, "pnbustxt_t::Linea", 0, seleccion);
    // Only now that the list shows the new array.
    arr_DestruyePunteroConTipo(&anterior, Linea);
}

void al_aceptar(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *b = static_cast<Busqueda *>(vemospy_lee_puntero(bloque, 0));
    // The selection is a row of the filtered array, so the line's own index is what goes back;
    // with no line chosen the caller gets none.
    const Linea *elegida = mostrada(*b, b->seleccion);
    if (b->ind_linea != nullptr)
        *b->ind_linea = elegida != nullptr ? elegida->indice : VO_ULONG_NINGUNO;
}

// Frees the list of lines and their icons along with the state; `ind_linea` is the caller's and
// stays.
void destruye_busqueda(void **dato)
{
    auto *b = static_cast<Busqueda *>(*dato);
    delete b->lineas;
    arr_DestruyePunteroConTipo(&b->mostradas, Linea);
    widestr_destruye(&b->texto);
    delete b;
    *dato = nullptr;
}

bool hay_lista(const pnbustxt_t *lista, int linea)
{
    if (lista == nullptr)
        error_interno("(lista) != NULL", VO_ORIGEN, linea, 0);
    return lista != nullptr;
}

// A macro so that __LINE__ is the line of the calling function, not that of hay_lista.
#define HAY_LISTA(lista) hay_lista((lista), __LINE__)

}  // namespace

extern "C" {

struct pnbustxt_t *pnbustxt_crea_vacio(void)
{
    return new pnbustxt_t;
}

void pnbustxt_set_atributo_titulos_columnas(struct pnbustxt_t *lista, const WCHAR *titulo1, const WCHAR *titulo2,
                                            const WCHAR *titulo3, const WCHAR *titulo4)
{
    if (!HAY_LISTA(lista))
        return;
    const WCHAR *titulos[] = {titulo1, titulo2, titulo3, titulo4};
    for (int i = 0; i < 4; ++i)
        lista->titulos[i] = tk::de_wide(titulos[i]);
}

void pnbustxt_concatena_ruta_busqueda(WCHAR **ruta, const WCHAR *texto)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr || !widestr_hay_texto(texto))
        return;
    // An existing path gets a separator: "A" and "B" give "A > B", while an empty path becomes
    // just "B".
    std::u16string nueva = tk::de_wide(*ruta);
    if (!nueva.empty())
        nueva += u" > ";
    nueva += texto;
    // `nueva` already holds both texts, so the old path can go even if `texto` points into it.
    widestr_destruye(ruta);
    *ruta = widestr_copia(nueva.c_str());
}

void pnbustxt_append_texto(struct pnbustxt_t *lista, const WCHAR *texto1, const WCHAR *texto2, ULONG valor1,
                           const WCHAR *texto3, struct Imagen_t *icono, ULONG valor2, ULONG valor3)
{
    // The icon is taken over even when there is no list, so the caller must not destroy it in
    // either case.
    if (!HAY_LISTA(lista)) {
        imagen_destruye(&icono);
        return;
    }
    // The index is the size before the append, so the first line gets 0 and indices match
    // positions in the vector.
    Linea linea{{tk::de_wide(texto1), tk::de_wide(texto2), tk::de_wide(texto3)},
                {},
                static_cast<ULONG>(lista->lineas.size()),
                icono,
                valor1,
                valor2,
                valor3};
    for (int i = 0; i < 3; ++i)
        linea.plegados[i] = pliega(linea.textos[i]);
    // Linea has no destructor of its own, so the local left behind does not destroy the icon now
    // held by the vector.
    lista->lineas.push_back(std::move(linea));
}

struct Panel_t *pnbustxt_panel(struct pnbustxt_t *lista, const WCHAR *texto_inicial, ULONG *ind_linea,
                               VOBOOL reservado1, ULONG reservado2)
{
    (void)reservado1;
    (void)reservado2;
    if (!HAY_LISTA(lista))
        return nullptr;
    auto *b = new Busqueda;
    // From here the list belongs to the panel's state and goes with it; the caller must not
    // destroy it.
    b->lineas = lista;
    b->ind_linea = ind_linea;
    b->texto = widestr_copia(texto_inicial != nullptr ? texto_inicial : u"");
    b->mostradas = filtra(*lista, tk::de_wide(texto_inicial));
    // The incoming index counts among all lines and becomes a row here. If the initial text
    // filters that line out, nothing is selected.
    if (ind_linea != nullptr && *ind_linea != VO_ULONG_NINGUNO)
        b->seleccion = posicion(*b, *ind_linea);

    struct Panel_t *panel = panel_creaConDisposicion("pnbustxt", dispborde_creaDisposicionEnBordes());
    // Ties the state to the panel's component, since the edit, the list and the receptors below
    // all keep pointers into it.
    comp_destruyeDato(panel_getComp(panel), "struct pnbustxt_busqueda_t *", b, destruye_busqueda);
    struct Componente_t *edit = edittext_getComp(nousar_edittext_creaConDato_u("texto", &b->texto, 65535));
    comp_anadeReceptorComp(edit, rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, al_escribir, vemospy_parametro(1, 8, b)));
    panel_anadeEnBorde(panel, edit, DISPBORDE_NORTE);

    struct Lista_t *tk_lista = nullptr;
    struct Componente_t *comp_lista = lista_nousar_crea("lineas", b->mostradas, 0, 0, "pnbustxt_t::Linea", 400, 300, 0,
                                                        0, nullptr, 0, 1, &b->seleccion, &tk_lista, 0);
    b->lista = tk_lista;
    // There are four titles but three columns: the texts 0, 1 and 2 go under titles 0, 1 and 3.
    static const int titulo_de_columna[] = {0, 1, 3};
    for (ULONG c = 0; c < 3; ++c) {
        Callback *relleno = callback_nousar_crea(rellena, vemospy_parametro(3, 8, 0, 8, 0, 4, c));
        Callback *pulsado = nullptr;
        lista_columnaAnade(tk_lista, lista_nousar_columnaCreaCeldaRibbon(lista->titulos[titulo_de_columna[c]].c_str(),
                                                                         "pnbustxt_t::Linea", &relleno, &pulsado));
    }
    panel_anadeEnBorde(panel, comp_lista, DISPBORDE_CENTRO);
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, al_aceptar, vemospy_parametro(1, 8, b)));
    return panel;
}

VOBOOL pnbustxt_lanza_dialogo_buscar(const char *id, struct Dialogo_t *padre, ULONG reservado, struct Panel_t *panel)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(panel);
    if (panel == nullptr)
        return FALSO;
    return dlgokcan_lanzaDialogoAceptado_u(id, padre, u"Buscar", panel, CIERTO);
}

struct Imagen_t *pnbustxt_icono_boton_buscar(void)
{
    // A picture made here, named as the icon it stands for.
    Imagen_t *imagen = imagen_interna::de_color(16, 16, 0x3C6EB4);
    imagen->nombre = "buscar";
    return imagen;
}

const WCHAR *pnbustxt_texto_boton_buscar(void)
{
    return u"Buscar";
}

}  // extern "C"
