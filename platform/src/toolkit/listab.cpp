// Tabulated lists: behaviours, creation, queries, modes, menu buttons, looks and what describe
// and the test kits read of them.
#define VO_ORIGEN "toolkit"

#include "listab_interna.h"

#include "comprobaciones.h"
#include "listab_llamadas.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/usuario_listab.h>

#include <cstring>
#include <sstream>

namespace {

// The argument is turned into text, so the report names the caller's own expression and line; an
// inline function could not do that.
#define PRESENTE(objeto) tk::presente((objeto), "(" #objeto ") != NULL", __LINE__)

// A required function of a behaviour.
#define FUNCION(f) tk::comprueba((f).funcion != nullptr, "(" #f ") != NULL", __LINE__)

// Takes a behaviour over from the caller's pointer, which is cleared.
template <typename T>
std::unique_ptr<T> toma(T **direccion, const char *texto, int linea)
{
    // A null address and an address holding null are treated alike: the error is reported with the
    // caller's line and the list is left without that behaviour, which is why the readers below
    // test each behaviour before using it.
    if (direccion == nullptr || *direccion == nullptr) {
        error_interno(texto, VO_ORIGEN, linea, 0);
        return nullptr;
    }
    // Ownership moves here. Clearing the caller's pointer straight afterwards keeps the same
    // object from being released twice.
    std::unique_ptr<T> propio(*direccion);
    *direccion = nullptr;
    return propio;
}
#define TOMA(direccion) toma((direccion), "(" #direccion ") != NULL", __LINE__)

// Yields the pointer itself, so it can be compared with null or returned directly.
#define LISTA(lista) tk::presente((lista), "(lista) != NULL", __LINE__)

}  // namespace

ltboton_t::~ltboton_t()
{
    // The loop takes each slot by reference because imagen_destruye wants its address. Slots of
    // buttons whose image was never requested hold null.
    for (struct Imagen_t *&imagen : imagenes)
        imagen_destruye(&imagen);
}

// Keeps the address of the caller's data pointer, not the data, so that address must stay valid
// while the list is in use. A null type becomes an empty string, since std::string cannot be built
// from null.
ListaTabulada_t::ListaTabulada_t(const char *nombre, const char *tipo, ULONG an, ULONG al, void *direccion)
    : Componente_t(tk::Tipo::ListaTabulada, nombre),
      tipo_dato(tipo != nullptr ? tipo : ""),
      ancho(an),
      alto(al),
      direccion_dato(direccion)
{
}

// Reads the data pointer through its address on each call, so callbacks get the current data even
// if the owner has replaced it.
void *ListaTabulada_t::dato() const
{
    void *d = nullptr;
    // The address arrives untyped, so the pointer's bytes are copied out instead of being read
    // through a cast to some guessed pointer type.
    if (direccion_dato != nullptr)
        std::memcpy(&d, direccion_dato, sizeof d);
    return d;
}

// Checks against the rows already read into lineas, without asking num_lineas. With 3 rows, 0 to 2
// pass and 3 is reported at the caller's line; in an empty list even 0 fails.
bool ListaTabulada_t::en_rango(ULONG i, int donde) const
{
    bool en = i < lineas.size();
    if (!en)
        error_interno("linea < numero_lineas", VO_ORIGEN, donde, 0);
    return en;
}

// Translates a list row into the data row that the callbacks expect. Without a translation, row 3
// is simply data row 3.
ULONG ListaTabulada_t::a_dato(ULONG i) const
{
    if (linea == nullptr || linea->a_dato == nullptr)
        return i;
    ++registro.llamadas;
    return tk::llama(linea->a_dato, dato(), i);
}

// Does no range check, so callers must have validated the row. With both behaviours present, one
// read adds two to registro.llamadas: one for the row translation and one for the text.
std::u16string ListaTabulada_t::lee_texto(ULONG i) const
{
    if (texto_linea == nullptr || texto_linea->texto == nullptr)
        return {};
    ULONG d = a_dato(i);
    ++registro.llamadas;
    // The callback hands over its string; toma_texto copies it and releases it.
    return tk::toma_texto(tk::llama(texto_linea->texto, dato(), uint16_t{0}, d));
}

ULONG ListaTabulada_t::lee_nivel(ULONG i) const
{
    if (tabula == nullptr || tabula->nivel == nullptr)
        return 0;
    ULONG d = a_dato(i);
    ++registro.llamadas;
    return tk::llama(tabula->nivel, dato(), uint16_t{0}, d);
}

// A row counts as valid when nothing can judge it, and any answer other than FALSO is accepted as
// valid.
bool ListaTabulada_t::lee_valida(ULONG i) const
{
    if (correccion == nullptr || correccion->es_correcta == nullptr)
        return true;
    ULONG d = a_dato(i);
    ++registro.llamadas;
    return tk::llama(correccion->es_correcta, dato(), uint16_t{0}, d) != FALSO;
}

// Asks the callback each time, so the answer can change during the list's life. Only an exact
// CIERTO counts as editable.
bool ListaTabulada_t::editable() const
{
    if (es_editable == nullptr)
        return false;
    ++registro.llamadas;
    return tk::llama(es_editable, dato(), uint16_t{0}) == CIERTO;
}

// Starts with a space so it can follow other attributes, as in " lineas=3 seleccion=- editable".
// Describing a list can raise registro.llamadas by one, because editable() runs its callback.
std::string ListaTabulada_t::atributos_descritos() const
{
    std::string r = " lineas=" + std::to_string(lineas.size());
    r += seleccion == VO_ULONG_NINGUNO ? " seleccion=-" : " seleccion=" + std::to_string(seleccion);
    if (editable())
        r += " editable";
    if (insercion)
        r += " insercion";
    if (multilinea)
        r += " multilinea";
    return r;
}

// Works from the stored rows and runs no callbacks. The parameter is the indentation depth, two
// spaces per step, and is unrelated to each row's own nivel; it must not be negative, as it is
// converted to an unsigned size.
std::string ListaTabulada_t::describe_contenido(int nivel) const
{
    std::ostringstream os;
    std::string sangria(static_cast<size_t>(nivel) * 2, ' ');
    for (size_t i = 0; i < lineas.size(); ++i) {
        os << sangria << "[" << i << "] nivel=" << lineas[i].nivel << " " << tk::entre_comillas(lineas[i].texto);
        if (!lineas[i].valida)
            os << " invalida";
        os << "\n";
    }
    return os.str();
}

namespace tk {

// The type tag set by the constructor is what makes the static_cast valid; null or another kind of
// component gives null.
ListaTabulada_t *como_listab(Componente_t *comp)
{
    return comp != nullptr && comp->tipo == Tipo::ListaTabulada ? static_cast<ListaTabulada_t *>(comp) : nullptr;
}

// Consumes the string it receives: the text must be copied before the original is released, and
// the caller must not use its pointer again.
std::u16string toma_texto(WCHAR *texto)
{
    std::u16string r = de_wide(texto);
    widestr_destruye_opcional(&texto);
    return r;
}

}  // namespace tk

extern "C" {

// ---- Behaviours ----

struct ltbordup_t *ltbordup_nousar_crea_borrable_duplicable(listab_fn_vobool_t se_puede_borrar,
                                                            listab_fn_vobool_t se_puede_duplicar,
                                                            listab_fn_accion_t borra, listab_fn_accion_t duplica)
{
    FUNCION(se_puede_borrar);
    FUNCION(se_puede_duplicar);
    FUNCION(borra);
    FUNCION(duplica);
    // The leading true marks the list as able to delete and duplicate;
    // listab_sePuedeBorrarODuplicar reads that flag, not the functions.
    return new ltbordup_t{true, se_puede_borrar, se_puede_duplicar, borra, duplica};
}

struct ltbordup_t *ltbordup_nousar_crea_no_borrable_ni_duplicable(void)
{
    return new ltbordup_t{};
}

// A level function is required even here, since lee_nivel uses it to obtain the depth of a row.
struct lttabula_t *lttabula_nousar_crea_no_tabulable(listab_fn_ulong_t nivel)
{
    FUNCION(nivel);
    return new lttabula_t{nivel};
}

struct ltdesple_t *ltdesple_nousar_crea_no_desplegable(void)
{
    return new ltdesple_t{};
}

struct ltselec_t *ltselec_nousar_crea_no_seleccionable(void)
{
    return new ltselec_t{};
}

struct ltcompar_t *ltcompar_nousar_crea_compara_con_iguales(vo_iguales_t iguales)
{
    FUNCION(iguales);
    return new ltcompar_t{iguales};
}

struct lticono_t *lticono_nousar_crea_sin_iconos(void)
{
    return new lticono_t{};
}

struct ltmarca_t *ltmarca_nousar_crea_no_marcable(void)
{
    return new ltmarca_t{};
}

struct ltcolor_t *ltcolor_nousar_crea_sin_color(void)
{
    return new ltcolor_t{};
}

struct lttexto_t *lttexto_nousar_crea(listab_fn_texto_t texto, listab_fn_textos_t textos_buscar,
                                      listab_fn_pon_texto_t pon_texto)
{
    // Only the reading function is required. Without textos_buscar, searches fall back to the
    // row's text; without pon_texto, setting a row's text does nothing.
    FUNCION(texto);
    return new lttexto_t{texto, textos_buscar, pon_texto};
}

struct ltcorrec_t *ltcorrec_nousar_crea(listab_fn_vobool_t es_correcta, listab_fn_texto_t mensaje_error)
{
    FUNCION(es_correcta);
    FUNCION(mensaje_error);
    return new ltcorrec_t{es_correcta, mensaje_error};
}

struct ltmueve_t *ltmueve_nousar_crea_sin_mover_ni_copiar(void)
{
    return new ltmueve_t{};
}

struct ltlinea_t *ltlinea_nousar_crea_pasar_linea_y_editable(listab_fn_pasa_linea_t a_dato,
                                                             listab_fn_pasa_linea_t a_lista,
                                                             listab_fn_editable_linea_t editable)
{
    FUNCION(a_dato);
    FUNCION(a_lista);
    FUNCION(editable);
    // The per-row editable function is consulted only after es_editable has accepted editing for
    // the whole list.
    return new ltlinea_t{a_dato, a_lista, editable};
}

struct ltpanel_t *ltpanel_nousar_crea(listab_fn_panel_t panel)
{
    FUNCION(panel);
    return new ltpanel_t{panel};
}

struct ltboton_t *ltboton_nousar_crea_sin_botones(void)
{
    // With con_botones not switched on, the button count is 0 and the menu functions are not
    // reached.
    return new ltboton_t;
}

struct ltboton_t *ltboton_nousar_crea(listab_fn_num_t num, listab_fn_icono_t icono_y_texto,
                                      listab_fn_vobool_t esta_activo, listab_fn_accion_menu_t accion)
{
    FUNCION(num);
    FUNCION(icono_y_texto);
    FUNCION(esta_activo);
    FUNCION(accion);
    auto *b = new ltboton_t;
    // This flag lets the count call num, which happens without a null test, so it must be set only
    // together with the four functions.
    b->con_botones = true;
    b->num = num;
    b->icono_y_texto = icono_y_texto;
    b->esta_activo = esta_activo;
    b->accion = accion;
    return b;
}

// ---- The list ----

struct ListaTabulada_t *listab_nousar_crea_editable(
    const char *nombre, const char *tipo_dato, ULONG ancho, ULONG alto, void *direccion_dato,
    uint16_t modo_insercion, vo_destructor_t destruye_dato, vo_copiador_t copia_dato, struct ltcompar_t **compara,
    listab_fn_lista_t es_editable, listab_fn_num_t num_lineas, struct ltbordup_t **borra_duplica,
    struct lttabula_t **tabula, struct ltdesple_t **despliega, struct ltselec_t **selecciona,
    struct lticono_t **iconos, struct ltmarca_t **marcas, struct ltcolor_t **color, struct lttexto_t **texto,
    struct ltcorrec_t **correccion, struct ltmueve_t **mueve, struct ltlinea_t **linea, struct ltpanel_t **panel,
    struct ltboton_t **botones)
{
    PRESENTE(direccion_dato);
    FUNCION(es_editable);
    FUNCION(num_lineas);
    auto *lista = new ListaTabulada_t(nombre, tipo_dato, ancho, alto, direccion_dato);
    lista->capacidad_insercion = modo_insercion;
    lista->destruye_dato = destruye_dato;
    lista->copia_dato = copia_dato;
    lista->es_editable = es_editable;
    lista->num_lineas = num_lineas;
    // From here on the list owns the behaviours, and each of the caller's pointers that held one
    // is left null.
    lista->compara = TOMA(compara);
    lista->borra_duplica = TOMA(borra_duplica);
    lista->tabula = TOMA(tabula);
    lista->despliega = TOMA(despliega);
    lista->selecciona = TOMA(selecciona);
    lista->iconos = TOMA(iconos);
    lista->marcas = TOMA(marcas);
    lista->color = TOMA(color);
    lista->texto_linea = TOMA(texto);
    lista->correccion = TOMA(correccion);
    lista->mueve = TOMA(mueve);
    lista->linea = TOMA(linea);
    lista->panel = TOMA(panel);
    lista->botones = TOMA(botones);
    tk::vigila_aceptacion(lista);
    // Reading the rows comes last, once the data address, callbacks and behaviours are in place.
    lista->lee_lineas();
    return lista;
}

void listab_destruye(struct ListaTabulada_t **lista)
{
    if (lista == nullptr || *lista == nullptr)
        return;
    // comp_destruye takes the address of a base pointer, so a local one is passed and the caller's
    // pointer is cleared separately.
    Componente_t *comp = *lista;
    comp_destruye(&comp);
    *lista = nullptr;
}

struct Componente_t *listab_getComponente(struct ListaTabulada_t *lista)
{
    return LISTA(lista);
}

struct ListaTabulada_t *listab_getListaTabulada(struct Componente_t *comp)
{
    // A component of another kind becomes null here, so it is reported just like a missing one.
    ListaTabulada_t *lista = tk::como_listab(comp);
    PRESENTE(lista);
    return lista;
}

ULONG listab_dameNumeroDeLineas(struct ListaTabulada_t *lista)
{
    // Gives the number of stored rows, the same figure en_rango uses, without running num_lineas.
    return LISTA(lista) != nullptr ? static_cast<ULONG>(lista->lineas.size()) : 0;
}

WCHAR *listab_dameTextoDeLinea(struct ListaTabulada_t *lista, ULONG linea)
{
    // VO_ULONG_NINGUNO is tested before the range, so asking for the text of no row gives an empty
    // string without reporting an error.
    if (LISTA(lista) == nullptr || linea == VO_ULONG_NINGUNO || !lista->en_rango(linea, __LINE__))
        return tk::nuevo_texto_host_u(u"");
    return tk::nuevo_texto_host_u(lista->lee_texto(linea));
}

void listab_poneTextoDeLinea(struct ListaTabulada_t *lista, const WCHAR *texto, ULONG linea)
{
    if (LISTA(lista) == nullptr || !PRESENTE(texto) || !lista->en_rango(linea, __LINE__))
        return;
    // A list that cannot write texts ignores the request silently, unlike a bad row or a null
    // text, which are reported.
    if (lista->texto_linea == nullptr || lista->texto_linea->pon_texto == nullptr)
        return;
    // The callback writes to the data by data row. The text held in lineas is not touched here.
    ULONG d = lista->a_dato(linea);
    ++lista->registro.llamadas;
    tk::llama(lista->texto_linea->pon_texto, lista->dato(), uint16_t{0}, d, texto);
}

ArrCadenaU *listab_dameTextoBuscarDeLinea(struct ListaTabulada_t *lista, ULONG linea)
{
    if (LISTA(lista) == nullptr || !lista->en_rango(linea, __LINE__))
        return arr_CreaCADENA_u(0);
    if (lista->texto_linea != nullptr && lista->texto_linea->textos_buscar != nullptr) {
        ULONG d = lista->a_dato(linea);
        ++lista->registro.llamadas;
        ArrCadenaU *textos = tk::llama(lista->texto_linea->textos_buscar, lista->dato(), uint16_t{0}, d);
        // A null answer is replaced by an empty array, so callers can treat it as no search texts.
        return textos != nullptr ? textos : arr_CreaCADENA_u(0);
    }
    // Without a search function the row's visible text serves as the single search text.
    ArrCadenaU *textos = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(textos, lista->lee_texto(linea).c_str());
    return textos;
}

VOBOOL listab_se_puede_buscar_texto(struct ListaTabulada_t *lista)
{
    // Tells whether a dedicated search function exists. listab_dameTextoBuscarDeLinea still
    // answers when this gives FALSO.
    return LISTA(lista) != nullptr && lista->texto_linea != nullptr && lista->texto_linea->textos_buscar != nullptr
               ? CIERTO
               : FALSO;
}

VOBOOL listab_sePuedeBorrarODuplicar(struct ListaTabulada_t *lista)
{
    return LISTA(lista) != nullptr && lista->borra_duplica != nullptr && lista->borra_duplica->borrable ? CIERTO
                                                                                                      : FALSO;
}

VOBOOL listab_se_puede_cambiar_de_modo_de_insercion(struct ListaTabulada_t *lista)
{
    // Reports the capacity fixed at creation, not the current mode, which listab_dameModoInsercion
    // gives.
    return LISTA(lista) != nullptr && lista->capacidad_insercion != 0 ? CIERTO : FALSO;
}

VOBOOL listab_esEditable(struct ListaTabulada_t *lista)
{
    return LISTA(lista) != nullptr && lista->editable() ? CIERTO : FALSO;
}

VOBOOL listab_esLineaEditable(struct ListaTabulada_t *lista, ULONG linea, VOBOOL *edita_con_panel)
{
    // The output is set to FALSO as soon as its address is known to be good, so the later early
    // returns leave it defined.
    if (!PRESENTE(edita_con_panel))
        return FALSO;
    *edita_con_panel = FALSO;
    if (LISTA(lista) == nullptr || !lista->en_rango(linea, __LINE__))
        return FALSO;
    // The whole list is asked before the row: in a list that is not editable, the row's function
    // is never called.
    if (!lista->editable() || lista->linea == nullptr || lista->linea->editable == nullptr)
        return FALSO;
    ULONG d = lista->a_dato(linea);
    ++lista->registro.llamadas;
    VOBOOL editable = tk::llama(lista->linea->editable, lista->dato(), uint16_t{0}, d, edita_con_panel);
    return editable == CIERTO ? CIERTO : FALSO;
}

struct Panel_t *listab_panelDeEdicion(struct ListaTabulada_t *lista, ULONG linea, VOBOOL *muestra_botones)
{
    if (!PRESENTE(muestra_botones))
        return nullptr;
    *muestra_botones = FALSO;
    if (LISTA(lista) == nullptr || !lista->en_rango(linea, __LINE__))
        return nullptr;
    ltpanel_t *panel = lista->panel.get();
    if (!PRESENTE(panel) || panel->panel == nullptr)
        return nullptr;
    // The callback needs somewhere to write three answers, but only edita_datos reaches the
    // caller, as muestra_botones; the other two are dropped.
    VOBOOL afecta_a_icono = FALSO;
    VOBOOL afecta_a_lineas = FALSO;
    VOBOOL edita_datos = FALSO;
    ULONG d = lista->a_dato(linea);
    ++lista->registro.llamadas;
    struct Panel_t *edicion =
        tk::llama(panel->panel, lista->dato(), uint16_t{0}, d, &afecta_a_icono, &afecta_a_lineas, &edita_datos);
    *muestra_botones = edita_datos;
    return edicion;
}

VOBOOL listab_dameModoInsercion(struct ListaTabulada_t *lista)
{
    return LISTA(lista) != nullptr && lista->insercion ? CIERTO : FALSO;
}

void listab_cambiaModoInsercion(struct ListaTabulada_t *lista, VOBOOL insercion)
{
    // Any value other than FALSO turns the mode on. Only the flag changes; no callback runs.
    if (LISTA(lista) != nullptr)
        lista->insercion = insercion != FALSO;
}

VOBOOL listab_textoMultilinea(struct ListaTabulada_t *lista)
{
    return LISTA(lista) != nullptr && lista->multilinea ? CIERTO : FALSO;
}

void listab_cambiaModoMultilinea(struct ListaTabulada_t *lista, VOBOOL multilinea)
{
    if (LISTA(lista) != nullptr)
        lista->multilinea = multilinea != FALSO;
}

ULONG listab_numero_de_botones_menu(struct ListaTabulada_t *lista)
{
    if (LISTA(lista) == nullptr || lista->botones == nullptr || !lista->botones->con_botones)
        return 0;
    // The count is asked for each time, so a menu may gain or lose buttons between calls.
    ++lista->registro.llamadas;
    return tk::llama(lista->botones->num, lista->dato(), uint16_t{0});
}

namespace {

// The menu behaviour when button `indice` is one of its buttons.
ltboton_t *boton_menu(ListaTabulada_t *lista, ULONG indice, int linea)
{
    // Calls tk::presente directly, so that the report carries the line of the exported function
    // that asked.
    if (!tk::presente(lista, "(lista) != NULL", linea))
        return nullptr;
    // The count comes from a callback, so each button query costs one counted call here besides
    // its own. With 3 buttons, indices 0 to 2 pass and 3 is reported.
    ULONG num = listab_numero_de_botones_menu(lista);
    if (indice >= num) {
        error_interno("indice < numero_botones", VO_ORIGEN, linea, 0);
        return nullptr;
    }
    // Cannot be null: a list without a menu behaviour has a count of 0, so no index gets this far.
    return lista->botones.get();
}

}  // namespace

// The image returned still belongs to the list and lasts until the same button is asked for again
// or the behaviour is destroyed. Callers must not release it.
const struct Imagen_t *listab_dame_icono_y_texto(struct ListaTabulada_t *lista, const WCHAR **texto, ULONG indice)
{
    if (texto != nullptr)
        *texto = u"";
    ltboton_t *botones = boton_menu(lista, indice, __LINE__);
    if (botones == nullptr)
        return nullptr;
    const WCHAR *t = nullptr;
    ++lista->registro.llamadas;
    struct Imagen_t *imagen = tk::llama(botones->icono_y_texto, lista->dato(), uint16_t{0}, indice, &t);
    // Slots are created on demand: asking first for button 2 makes three, with 0 and 1 null.
    if (botones->imagenes.size() <= indice)
        botones->imagenes.resize(indice + 1, nullptr);
    // The previous image is released only after the callback has run, and the new one takes its
    // slot. The callback must therefore hand over a new image each time, never the one it gave
    // before.
    imagen_destruye(&botones->imagenes[indice]);
    botones->imagenes[indice] = imagen;
    // A callback that leaves the text unset gives an empty string, never null.
    if (texto != nullptr)
        *texto = t != nullptr ? t : u"";
    return imagen;
}

VOBOOL listab_boton_menu_esta_activo(struct ListaTabulada_t *lista, ULONG indice)
{
    ltboton_t *botones = boton_menu(lista, indice, __LINE__);
    if (botones == nullptr)
        return FALSO;
    ++lista->registro.llamadas;
    return tk::llama(botones->esta_activo, lista->dato(), uint16_t{0}, indice) == CIERTO ? CIERTO : FALSO;
}

void listab_edicion_boton_menu(struct ListaTabulada_t *lista, struct Dialogo_t *dialogo, ULONG indice)
{
    ltboton_t *botones = boton_menu(lista, indice, __LINE__);
    if (botones == nullptr)
        return;
    ++lista->registro.llamadas;
    ++lista->registro.acciones_menu;
    tk::llama(botones->accion, lista->dato(), uint16_t{0}, indice, dialogo);
    // Must follow the action, which may have changed the data that the list shows.
    lista->cambia_forma();
}

void listab_establece_color_fondo_rgb(struct ListaTabulada_t *lista, ULONG rgb)
{
    if (LISTA(lista) != nullptr)
        comp_setColorFondo(lista, rgb);
}

void listab_tipoDeFocoAMostrar(struct ListaTabulada_t *lista, ULONG tipo_foco)
{
    if (LISTA(lista) != nullptr)
        lista->tipo_foco = tipo_foco;
}

void listab_establece_formato_asistente(struct ListaTabulada_t *lista, ULONG color,
                                        const struct listab_formato_asistente_t *formato)
{
    if (LISTA(lista) == nullptr)
        return;
    // Nothing in these functions turns the format off again. The format is kept as a pointer, so
    // the caller's structure must outlive its use by the list.
    lista->con_formato = true;
    lista->color_formato = color;
    lista->formato = formato;
}

VOBOOL tkusuario_listab(const struct ListaTabulada_t *lista, tkusuario_listab_t *detalle)
{
    VO_ASSERT_NO_NULL(detalle);
    if (detalle == nullptr)
        return FALSO;
    *detalle = tkusuario_listab_t{};
    // A null list gives FALSO with the detail already reset, and no error is reported.
    if (lista == nullptr)
        return FALSO;
    // Points into the list's own string, so it is valid only while the list exists.
    detalle->tipo_dato = lista->tipo_dato.c_str();
    detalle->ancho = lista->ancho;
    detalle->alto = lista->alto;
    detalle->color_fondo = lista->color_fondo;
    detalle->tipo_foco = lista->tipo_foco;
    detalle->con_formato = lista->con_formato ? CIERTO : FALSO;
    detalle->color_formato = lista->color_formato;
    detalle->formato = lista->formato;
    detalle->num_editores = static_cast<ULONG>(lista->editores.size());
    // The counters are copied without running any callback, so reading the detail does not alter
    // the figures being checked.
    const ListaTabulada_t::Registro &r = lista->registro;
    detalle->lecturas = r.lecturas;
    detalle->actualizaciones = r.actualizaciones;
    detalle->regeneraciones = r.regeneraciones;
    detalle->borrados = r.borrados;
    detalle->duplicados = r.duplicados;
    detalle->acciones_menu = r.acciones_menu;
    detalle->selecciones = r.selecciones;
    detalle->reconstrucciones = r.reconstrucciones;
    detalle->llamadas = r.llamadas;
    return CIERTO;
}

}  // extern "C"
