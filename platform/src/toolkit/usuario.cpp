// The toolkit as a user meets it (plataforma/toolkit/usuario.h): the test kits' only way in.
#define VO_ORIGEN "toolkit"

#include <plataforma/toolkit/usuario.h>

#include "acciones.h"
#include "divisor.h"
#include "modal.h"
#include "modelo.h"

#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

#include <algorithm>

namespace {

// An index past the end answers null, so a caller can walk a list from 0 until null as well as by
// its count.
Dialogo_t *de_lista(const std::vector<Dialogo_t *> &lista, ULONG indice)
{
    return indice < lista.size() ? lista[indice] : nullptr;
}

// Queries read only a dialog the registry holds alive.
const Dialogo_t *vivo(const Dialogo_t *dialogo, int linea)
{
    // The registry is asked before any field is read, because a pointer to a destroyed dialog
    // can't be dereferenced. A null and a dead dialog are both reported, with the caller's line,
    // and answered with null.
    if (dialogo == nullptr || !tk::esta_vivo(dialogo)) {
        error_interno("dialogo vivo", VO_ORIGEN, linea, 0);
        return nullptr;
    }
    return dialogo;
}

// A macro so that __LINE__ is the line of the query that failed, not one inside vivo.
#define VIVO(dialogo) vivo((dialogo), __LINE__)

// Where the toolkit's own boxes keep their message (avisos.cpp).
const StText_t *texto_mensaje(const Dialogo_t *dialogo)
{
    // Dialogs of other classes answer null even if they hold a text named "mensaje". The search
    // below needs both the type and the name, since the type is what makes the cast valid.
    if (dialogo->clase != tk::Clase::Pregunta && dialogo->clase != tk::Clase::Aviso)
        return nullptr;
    for (Componente_t *c : tk::arbol(const_cast<Dialogo_t *>(dialogo), false))
        if (c->tipo == tk::Tipo::Texto && c->nombre == "mensaje")
            return static_cast<const StText_t *>(c);
    return nullptr;
}

}  // namespace

namespace {

// Looks up the gaps stored for one row or column. An index with no entry answers FALSO and leaves
// both outputs as they were; a caller that wants just one of the two gaps passes null for the
// other.
VOBOOL separacion(const std::map<ULONG, std::pair<ULONG, ULONG>> &separaciones, ULONG indice, ULONG *antes,
                  ULONG *despues)
{
    auto it = separaciones.find(indice);
    if (it == separaciones.end())
        return FALSO;
    if (antes != nullptr)
        *antes = it->second.first;
    if (despues != nullptr)
        *despues = it->second.second;
    return CIERTO;
}

}  // namespace

extern "C" {

// Whatever tk::instala_usuario answers is passed back to the caller.
tkusuario_t tkusuario_instala(tkusuario_t usuario)
{
    return tk::instala_usuario(usuario);
}

ULONG tkusuario_num_vivos(void)
{
    return static_cast<ULONG>(tk::dialogos_vivos().size());
}

struct Dialogo_t *tkusuario_vivo(ULONG indice)
{
    return de_lista(tk::dialogos_vivos(), indice);
}

ULONG tkusuario_num_abiertos(void)
{
    return static_cast<ULONG>(tk::dialogos_abiertos().size());
}

struct Dialogo_t *tkusuario_abierto(ULONG indice)
{
    return de_lista(tk::dialogos_abiertos(), indice);
}

// A null dialog is an accepted question here and gives 0 without a report; the test must precede
// VIVO, which reports nulls. A dead dialog also gives 0, but is reported.
uint64_t tkusuario_serie(const struct Dialogo_t *dialogo)
{
    if (dialogo == nullptr)
        return 0;
    const Dialogo_t *d = VIVO(dialogo);
    return d != nullptr ? d->serie : 0;
}

VOBOOL tkusuario_es_el_mismo(const struct Dialogo_t *dialogo, uint64_t serie)
{
    // A dead pointer is an expected answer here, so the registry is asked directly and nothing is
    // reported. The serial is needed as well: a later dialog may be allocated at the address of a
    // destroyed one, and being alive would then not prove it is the same.
    return dialogo != nullptr && tk::esta_vivo(dialogo) && dialogo->serie == serie ? CIERTO : FALSO;
}

VOBOOL tkusuario_esta_abierto(const struct Dialogo_t *dialogo)
{
    const Dialogo_t *d = VIVO(dialogo);
    // Being in the Abierto state isn't enough: a dialog already marked `muerto` counts as not open
    // although the registry still holds it.
    return d != nullptr && d->estado == tk::Estado::Abierto && !d->muerto ? CIERTO : FALSO;
}

// The text is borrowed from the dialog and lasts no longer than it does. A null or dead dialog
// gives an empty text, never null.
const char *tkusuario_id(const struct Dialogo_t *dialogo)
{
    const Dialogo_t *d = VIVO(dialogo);
    return d != nullptr ? d->id.c_str() : "";
}

const WCHAR *tkusuario_titulo(const struct Dialogo_t *dialogo)
{
    const Dialogo_t *d = VIVO(dialogo);
    return d != nullptr ? d->titulo.c_str() : u"";
}

const char *tkusuario_clase(const struct Dialogo_t *dialogo)
{
    const Dialogo_t *d = VIVO(dialogo);
    return d != nullptr ? tk::nombre_clase(d->clase) : "";
}

// Builds the mask one bit per property. SIN_ESCAPE and DESACTIVADO are set when their field is
// false, so an active dialog that Escape cancels adds neither. A result of 0 can also mean that
// the dialog was null or dead.
ULONG tkusuario_banderas(const struct Dialogo_t *dialogo)
{
    const Dialogo_t *d = VIVO(dialogo);
    if (d == nullptr)
        return 0;
    ULONG banderas = 0;
    if (d->redimensionable)
        banderas |= TKUSUARIO_DLG_REDIMENSIONABLE;
    if (d->modeless)
        banderas |= TKUSUARIO_DLG_MODELESS;
    if (!d->escape_cancela)
        banderas |= TKUSUARIO_DLG_SIN_ESCAPE;
    if (d->barra_fina)
        banderas |= TKUSUARIO_DLG_BARRA_FINA;
    // opciones[0] is read as "main window" only for the Programa class; for another class it adds
    // no bit.
    if (d->clase == tk::Clase::Programa && d->opciones[0])
        banderas |= TKUSUARIO_DLG_VENTANA_PRINCIPAL;
    if (!d->activo)
        banderas |= TKUSUARIO_DLG_DESACTIVADO;
    return banderas;
}

// Null means there is no message to read, which differs from a message that is empty. The title
// and identifier queries answer an empty text instead.
const WCHAR *tkusuario_mensaje(const struct Dialogo_t *dialogo)
{
    const Dialogo_t *d = VIVO(dialogo);
    const StText_t *mensaje = d != nullptr ? texto_mensaje(d) : nullptr;
    return mensaje != nullptr ? mensaje->texto.c_str() : nullptr;
}

struct Componente_t *tkusuario_busca(struct Componente_t *raiz, const char *nombre)
{
    VO_ASSERT_NO_NULL(raiz);
    VO_ASSERT_NO_NULL(nombre);
    if (raiz == nullptr || nombre == nullptr)
        return nullptr;
    // A dialog's `botones` are looked through before its tree, so a button wins over a component
    // of the same name in the content, and does so without the visibility test made below.
    if (raiz->tipo == tk::Tipo::Dialogo)
        for (Componente_t *b : static_cast<Dialogo_t *>(raiz)->botones)
            if (b->nombre == nombre)
                return b;
    // Names repeat in the hidden layers of a wizard: what the user sees comes first.
    Componente_t *primero = nullptr;
    // One walk serves both preferences: the first visible match returns at once, and the first
    // hidden one is kept in case no visible match turns up. With matches hidden, visible, visible,
    // the second is the answer; with both hidden, the first. The root itself is never an answer.
    for (Componente_t *c : tk::arbol(raiz, false)) {
        if (c == raiz || c->nombre != nombre)
            continue;
        if (tk::visible_efectivo(c))
            return c;
        if (primero == nullptr)
            primero = c;
    }
    return primero;
}

// `orden` counts from 1, and 0 answers null. Hidden components count too, and a dialog's `botones`
// list isn't consulted apart, so order 1 may differ from what tkusuario_busca finds.
struct Componente_t *tkusuario_busca_enesimo(struct Componente_t *raiz, const char *nombre, ULONG orden)
{
    VO_ASSERT_NO_NULL(raiz);
    VO_ASSERT_NO_NULL(nombre);
    if (raiz == nullptr || nombre == nullptr || orden == 0)
        return nullptr;
    for (Componente_t *c : tk::arbol(raiz, false))
        if (c != raiz && c->nombre == nombre && --orden == 0)
            return c;
    return nullptr;
}

// Name and text must both match exactly, case included. The first match in tree order wins, hidden
// or not.
struct Componente_t *tkusuario_busca_con_texto(struct Componente_t *raiz, const char *nombre, const WCHAR *texto)
{
    VO_ASSERT_NO_NULL(raiz);
    VO_ASSERT_NO_NULL(nombre);
    VO_ASSERT_NO_NULL(texto);
    if (raiz == nullptr || nombre == nullptr || texto == nullptr)
        return nullptr;
    for (Componente_t *c : tk::arbol(raiz, false))
        if (c != raiz && c->nombre == nombre && c->texto == texto)
            return c;
    return nullptr;
}

// Fills one flat record from a component of any type. The record is cleared before the component
// is checked, so a null component leaves zeros and null pointers, not what an earlier call wrote.
// Fields of a kind other than the component's stay cleared, except those given VO_ULONG_NINGUNO.
VOBOOL tkusuario_detalle(const struct Componente_t *comp, tkusuario_detalle_t *detalle)
{
    VO_ASSERT_NO_NULL(detalle);
    if (detalle == nullptr)
        return FALSO;
    *detalle = tkusuario_detalle_t{};
    if (comp == nullptr)
        return FALSO;
    // The text pointers in the record are borrowed from the component: they hold only while it
    // lives and the strings aren't changed.
    detalle->nombre = comp->nombre.c_str();
    detalle->color_fondo = comp->color_fondo;
    detalle->cursor = comp->cursor;
    detalle->tooltip = comp->tooltip.c_str();
    detalle->ancho_maximo = comp->ancho_maximo;
    detalle->ancho_minimo = comp->ancho_minimo;
    detalle->alto_minimo = comp->alto_minimo;
    // Only an StText_t has this field, so the type is tested before the cast; the others get
    // VO_ULONG_NINGUNO.
    detalle->tipo_letra = comp->tipo == tk::Tipo::Texto ? static_cast<const StText_t *>(comp)->tipo_letra : VO_ULONG_NINGUNO;
    detalle->tipo_visibilidad = comp->tipo_visibilidad;
    detalle->numero_a_la_izquierda = comp->numero_a_la_izquierda ? CIERTO : FALSO;
    detalle->borde = comp->colocacion.borde;
    // The type check makes the static_cast valid; what follows reads fields that exist only in
    // Panel_t.
    if (comp->tipo == tk::Tipo::Panel) {
        const auto *p = static_cast<const Panel_t *>(comp);
        for (int i = 0; i < 4; ++i)
            detalle->margen[i] = p->margen[i];
        // The record has room for four alignments, so further ones aren't copied. num_alineaciones
        // still gives the full count: a panel with six shows four entries and the number 6, and a
        // reader must stop at four.
        for (size_t i = 0; i < p->alineaciones.size() && i < 4; ++i) {
            detalle->alineaciones[i] = p->alineaciones[i].codigo;
            detalle->alineaciones_pegadas[i] = p->alineaciones[i].pegada ? CIERTO : FALSO;
        }
        // The con_ flag tells a panel without a cylinder from one whose two values are 0. The
        // sides and the flat look below follow the same rule.
        if (p->cilindro.has_value()) {
            detalle->con_cilindro = CIERTO;
            detalle->cilindro[0] = p->cilindro->fondo;
            detalle->cilindro[1] = p->cilindro->forma;
        }
        if (p->plano_lados.has_value()) {
            detalle->con_plano_lados = CIERTO;
            detalle->plano_fondo = p->plano_lados->fondo;
            for (int lado = 0; lado < 4; ++lado)
                for (int k = 0; k < 3; ++k)
                    detalle->plano_lados[lado][k] = p->plano_lados->lados[lado][k];
        }
        detalle->tipo_marco = p->tipo_marco;
        detalle->gradiente_toolbar = p->gradiente_toolbar ? CIERTO : FALSO;
        detalle->con_scroll = p->scroll ? CIERTO : FALSO;
        detalle->scroll_valores[0] = p->scroll_valores[0];
        detalle->scroll_valores[1] = p->scroll_valores[1];
        detalle->alto_visible = p->alto_visible;
        detalle->scroll[0] = p->scroll_x;
        detalle->scroll[1] = p->scroll_y;
        detalle->num_alineaciones = static_cast<ULONG>(p->alineaciones.size());
        detalle->pegado = p->pegado ? CIERTO : FALSO;
        if (p->apariencia_plana != nullptr) {
            detalle->con_aspecto_plano = CIERTO;
            const Panel_t::AparienciaPlana &a = *p->apariencia_plana;
            // This order fixes the meaning of each position in aspecto_plano: type, thickness,
            // background, border.
            ULONG valores[4] = {a.tipo, a.grosor, a.fondo, a.borde};
            for (int i = 0; i < 4; ++i)
                detalle->aspecto_plano[i] = valores[i];
        }
        detalle->imagen_fondo = p->imagen_fondo;
        detalle->con_borde = p->borde_panel ? CIERTO : FALSO;
        detalle->margen_entre_celdas = p->margen_entre_celdas;
        detalle->titulo_marco = p->titulo_marco.c_str();
        detalle->estilo_marco = p->estilo_marco;
    }
    detalle->borde_componente = comp->con_borde ? CIERTO : FALSO;
    detalle->tipo_borde = comp->tipo_borde;
    detalle->clicks_simulados = comp->clicks_simulados;
    detalle->ayuda = comp->ayuda.c_str();
    // A null here means the panel branch didn't run, because c_str() never gives null. Such
    // components get an empty title, so readers need no null test, and no frame style.
    if (detalle->titulo_marco == nullptr) {
        detalle->titulo_marco = u"";
        detalle->estilo_marco = VO_ULONG_NINGUNO;
    }
    detalle->modo_divisor = VO_ULONG_NINGUNO;
    // The divider is recognised by its class and not by `tipo`; for the rest, the mode stays
    // VO_ULONG_NINGUNO and the sizes 0.
    if (const auto *d = dynamic_cast<const tk::Divisor *>(comp)) {
        detalle->modo_divisor = d->modo;
        detalle->tamano_divisor[0] = d->ancho;
        detalle->tamano_divisor[1] = d->alto;
    }
    return CIERTO;
}


VOBOOL tkusuario_separacion_fila(const struct Componente_t *comp, ULONG fila, ULONG *antes, ULONG *despues)
{
    // The type must be checked before the cast, since only panels keep row gaps. Null and other
    // types answer FALSO with no report, just as a row without an entry does.
    if (comp == nullptr || comp->tipo != tk::Tipo::Panel)
        return FALSO;
    return separacion(static_cast<const Panel_t *>(comp)->separacion_filas, fila, antes, despues);
}

VOBOOL tkusuario_separacion_columna(const struct Componente_t *comp, ULONG columna, ULONG *antes, ULONG *despues)
{
    if (comp == nullptr || comp->tipo != tk::Tipo::Panel)
        return FALSO;
    // Same contract as for rows: FALSO leaves the outputs untouched, and either output may be
    // null.
    const auto &separaciones = static_cast<const Panel_t *>(comp)->separacion_columnas;
    auto it = separaciones.find(columna);
    if (it == separaciones.end())
        return FALSO;
    if (antes != nullptr)
        *antes = it->second.first;
    if (despues != nullptr)
        *despues = it->second.second;
    return CIERTO;
}

struct Componente_t *tkusuario_padre(const struct Componente_t *comp)
{
    return comp != nullptr ? comp->padre : nullptr;
}

ULONG tkusuario_num_hijos(const struct Componente_t *comp)
{
    // Null counts as having no children, so a walk over the tree can go on without testing each
    // component.
    return comp != nullptr ? static_cast<ULONG>(comp->hijos.size()) : 0;
}

struct Componente_t *tkusuario_hijo(const struct Componente_t *comp, ULONG indice)
{
    // Indexes run from 0 to tkusuario_num_hijos - 1; anything beyond answers null.
    return comp != nullptr && indice < comp->hijos.size() ? comp->hijos.en(indice) : nullptr;
}

struct Componente_t *tkusuario_foco(const struct Dialogo_t *dialogo)
{
    return dialogo != nullptr ? tk::foco_de(dialogo) : nullptr;
}

struct Componente_t *tkusuario_barra_de(struct Componente_t *raiz, const struct Componente_t *comp)
{
    return tk::barra_de(raiz, comp);
}

char *tkusuario_utf8(const WCHAR *texto)
{
    // The result is a new copy from the string library, which the caller has to release. A null
    // text gives an empty copy.
    return cad_copia_cadena(tk::a_utf8(tk::de_wide(texto)).c_str());
}

void tkusuario_dim_minima(const struct Componente_t *comp, ULONG *ancho, ULONG *alto)
{
    VO_ASSERT_NO_NULL(comp);
    // Either output may be null. A null component is reported and gives zeros, so the outputs
    // asked for are always written.
    if (ancho != nullptr)
        *ancho = comp != nullptr ? comp->ancho_minimo : 0;
    if (alto != nullptr)
        *alto = comp != nullptr ? comp->alto_minimo : 0;
}

ULONG tkusuario_estilo_adicional(const struct Componente_t *comp)
{
    VO_ASSERT_NO_NULL(comp);
    return comp != nullptr ? comp->estilo_adicional : 0;
}

ULONG tkusuario_escribe(struct Componente_t *comp, const WCHAR *texto)
{
    VO_ASSERT_NO_NULL(texto);
    // A null text is reported and then typed as an empty one; the component goes to tk::escribe
    // unchecked, and its answer is returned.
    return tk::escribe(comp, texto != nullptr ? std::u16string(texto) : std::u16string());
}

ULONG tkusuario_pulsa(struct Componente_t *comp)
{
    // The user's actions from here on hand their arguments over as they come and return the code
    // that the action gives; reading that code is the caller's part.
    return tk::pulsa(comp);
}

ULONG tkusuario_pulsa_opcion(struct Componente_t *barra, struct Componente_t *opcion)
{
    return tk::pulsa_opcion(barra, opcion);
}

ULONG tkusuario_selecciona(struct Componente_t *comp, ULONG indice)
{
    return tk::selecciona(comp, indice);
}

ULONG tkusuario_raton(struct Componente_t *comp, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores)
{
    return tk::raton(comp, ranura, x, y, boton, modificadores);
}

ULONG tkusuario_clic(struct Componente_t *comp, ULONG x, ULONG y, ULONG boton, ULONG modificadores)
{
    return tk::clic(comp, x, y, boton, modificadores);
}

ULONG tkusuario_arrastra(struct Componente_t *desde, ULONG x1, ULONG y1, struct Componente_t *hasta, ULONG x2,
                         ULONG y2, ULONG modificadores)
{
    return tk::arrastra(desde, x1, y1, hasta, x2, y2, modificadores);
}

ULONG tkusuario_despliega(struct Componente_t *comp)
{
    return tk::despliega(comp);
}

ULONG tkusuario_num_rectangulos(const struct Componente_t *comp)
{
    return comp != nullptr ? static_cast<ULONG>(comp->rectangulos.size()) : 0;
}

VOBOOL tkusuario_rectangulo(const struct Componente_t *comp, ULONG indice, int32_t esquinas[4], ULONG *color_marco,
                            ULONG *color_relleno)
{
    // The index is checked against the current list, and on FALSO nothing is written. `esquinas`
    // must have room for four values and can't be null, unlike the two colours.
    if (comp == nullptr || indice >= comp->rectangulos.size())
        return FALSO;
    const auto &r = comp->rectangulos[indice];
    // Each stored rectangle is six numbers in a row: the four corner values, then the frame colour
    // at 4 and the fill colour at 5.
    for (int i = 0; i < 4; ++i)
        esquinas[i] = r[static_cast<size_t>(i)];
    if (color_marco != nullptr)
        *color_marco = static_cast<ULONG>(r[4]);
    if (color_relleno != nullptr)
        *color_relleno = static_cast<ULONG>(r[5]);
    return CIERTO;
}

ULONG tkusuario_num_dibujos_rectangulos(const struct Componente_t *comp)
{
    // A counter of its own, not the size of `rectangulos`, so the two numbers needn't agree.
    return comp != nullptr ? comp->dibujos_rectangulos : 0;
}

ULONG tkusuario_tecla(struct Componente_t *comp, ULONG codigo, ULONG modificadores)
{
    return tk::tecla(comp, codigo, modificadores);
}

ULONG tkusuario_acepta(struct Dialogo_t *dialogo)
{
    // The dialog must be within the user's reach before it is accepted. Any answer other than
    // TKUSUARIO_HECHO is returned as the reason, and the dialog is left alone.
    if (ULONG motivo = tk::alcance_dialogo(dialogo); motivo != TKUSUARIO_HECHO)
        return motivo;
    tk::acepta(dialogo, 1);
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_cancela(struct Dialogo_t *dialogo)
{
    // The same condition as for accepting: tk::cancela runs only when the dialog can be reached.
    if (ULONG motivo = tk::alcance_dialogo(dialogo); motivo != TKUSUARIO_HECHO)
        return motivo;
    tk::cancela(dialogo);
    return TKUSUARIO_HECHO;
}

ULONG tkusuario_escape(struct Dialogo_t *dialogo)
{
    // No reach check is made here, unlike in tkusuario_cancela: tk::pulsa_escape gets the dialog
    // directly and its answer is returned.
    return tk::pulsa_escape(dialogo);
}

ULONG tkusuario_aspa(struct Dialogo_t *dialogo)
{
    return tk::pulsa_aspa(dialogo);
}

ULONG tkusuario_intro(struct Dialogo_t *dialogo)
{
    return tk::pulsa_intro(dialogo);
}

ULONG tkusuario_desplaza(struct Componente_t *comp, ULONG x, ULONG y)
{
    return tk::desplaza(comp, x, y);
}

// Finds the component at a cell of the first grid or table at or below `raiz`. That grid's answer
// is final: if it has nothing at the cell, later grids aren't tried.
struct Componente_t *tkusuario_busca_en_celda(struct Componente_t *raiz, ULONG fila, ULONG columna)
{
    VO_ASSERT_NO_NULL(raiz);
    if (raiz == nullptr)
        return nullptr;
    // The first grid in tree order: the walk stops there, so a cell of a large grid is found at
    // once.
    std::vector<Componente_t *> pendientes{raiz};
    // A depth-first walk with an explicit stack, the next component to visit being at the back.
    while (!pendientes.empty()) {
        Componente_t *c = pendientes.back();
        pendientes.pop_back();
        if (c->tipo == tk::Tipo::Panel) {
            const Disposicion_t *d = static_cast<Panel_t *>(c)->disposicion.get();
            if (d->tipo == tk::TipoDisposicion::Grid || d->tipo == tk::TipoDisposicion::GridColumnasIguales ||
                d->tipo == tk::TipoDisposicion::Tabla) {
                // The layout keeps a record of which component occupies each cell, so the children
                // needn't be searched.
                return d->ocupadas.quien(fila, columna);
            }
        }
        size_t antes = pendientes.size();
        for (Componente_t *h : c->hijos)
            pendientes.push_back(h);
        // Only the children just added are reversed, so that the first comes off the stack first.
        // With X waiting and children A, B, C, the stack goes from X A B C to X C B A: A is
        // visited next, and X after all of them.
        std::reverse(pendientes.begin() + static_cast<std::ptrdiff_t>(antes), pendientes.end());
    }
    return nullptr;
}

ULONG tkusuario_valores_por_codigo(const struct Componente_t *comp, VOBOOL con_contenido)
{
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr)
        return 0;
    // Without the content, the answer is the component's own counter alone.
    if (con_contenido == FALSO)
        return comp->valores_por_codigo;
    ULONG total = 0;
    // With it, the counters met in the walk from `comp` are added up. The const_cast is there
    // because tk::arbol takes a non-const component; the loop itself only reads.
    for (const Componente_t *c : tk::arbol(const_cast<Componente_t *>(comp), false))
        total += c->valores_por_codigo;
    return total;
}

}  // extern "C"
