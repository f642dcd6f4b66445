// Tabulated lists: reading the lines, the selection and the parent line, deleting and
// duplicating, refreshes, the user's selection and the check at the dialog's acceptance.
#define VO_ORIGEN "toolkit"

#include "listab_interna.h"

#include "acciones.h"
#include "comprobaciones.h"
#include "eventos.h"
#include "listab_llamadas.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

#include <algorithm>

// Keeps a list's cached lines and its selection in step with the host's datum, which is read
// through the functions the list holds. Reading refills `lineas` and pulls the selection back into
// range; a change of selection or shape then runs the selection receptors, which rebuild what
// depends on the selected line. Deleting and duplicating ask the behaviour first, act on the datum
// and then read again. At the dialog's acceptance the open line editors are accepted before the
// lines are checked. Receptors and host functions may destroy the list, hence the tests of
// `muerto` after them.
#define LISTA(lista) tk::presente((lista), "(lista) != NULL", __LINE__)

// Editors are looked up by number, so one that has already gone is passed over. With `lista`
// cleared, a surviving editor stops rebuilding and its destructor leaves the dead list alone.
ListaTabulada_t::~ListaTabulada_t()
{
    // Line editors that outlive the list forget it.
    for (unsigned long long serie : editores)
        if (tk::EditorLinea *editor = tk::editor_vivo(serie))
            editor->lista = nullptr;
}

void ListaTabulada_t::lee_lineas()
{
    ++registro.lecturas;
    ULONG n = 0;
    if (num_lineas != nullptr) {
        ++registro.llamadas;
        n = tk::llama(num_lineas, dato(), uint16_t{0});
    }
    lineas.assign(n, Linea{});
    for (ULONG i = 0; i < n; ++i) {
        lineas[i].texto = lee_texto(i);
        lineas[i].nivel = lee_nivel(i);
        lineas[i].valida = lee_valida(i);
    }
    if (seleccion != VO_ULONG_NINGUNO && seleccion >= n)
        seleccion = n > 0 ? n - 1 : VO_ULONG_NINGUNO;
}

void ListaTabulada_t::cambia_forma()
{
    // The lines come first, so that the receptors see the new ones. They run even when the
    // selected number is unchanged, because that number may now stand for another line.
    lee_lineas();
    ++registro.selecciones;
    tk::lanza_seleccion(this);
}

void ListaTabulada_t::selecciona_linea(ULONG i)
{
    if (i == seleccion)
        return;
    // Stored before the receptors run: they read the new selection, and one that selects the same
    // line again returns at once instead of recursing.
    seleccion = i;
    ++registro.selecciones;
    tk::lanza_seleccion(this);
}

ULONG ListaTabulada_t::padre() const
{
    if (seleccion == VO_ULONG_NINGUNO || seleccion >= lineas.size())
        return VO_ULONG_NINGUNO;
    ULONG nivel = lineas[seleccion].nivel;
    for (ULONG i = seleccion; i-- > 0;)
        if (lineas[i].nivel < nivel)
            return i;
    return VO_ULONG_NINGUNO;
}

namespace tk {

ULONG selecciona_linea_usuario(ListaTabulada_t *lista, ULONG linea)
{
    if (linea >= lista->lineas.size())
        return TKUSUARIO_FUERA_DE_RANGO;
    if (linea == lista->seleccion)
        return TKUSUARIO_HECHO;
    // Held while the receptors run, so that a list destroyed by one of them can still be asked for
    // `muerto` before the event is sent.
    Despacho despacho(lista);
    lista->selecciona_linea(linea);
    if (!lista->muerto)
        lanza_comp(lista, COMP_EVENTO_CAMBIO_DATOS);
    return TKUSUARIO_HECHO;
}

namespace {

// The check of the list's component: an edit not yet accepted counts too.
VOBOOL puede_finalizar(const vemospy_bloque_t *bloque)
{
    auto *lista = static_cast<ListaTabulada_t *>(vemospy_lee_puntero(bloque, 0));
    if (lista == nullptr || lista->muerto)
        return CIERTO;
    // A copy, because accepting runs other code that can make or destroy editors and so change the
    // list's own vector.
    std::vector<unsigned long long> editores = lista->editores;
    for (unsigned long long serie : editores)
        if (EditorLinea *editor = editor_vivo(serie); editor != nullptr && !editor->acepta_contenido())
            return FALSO;
    if (lista->muerto)
        return CIERTO;
    // Read after the editors have been accepted, since their data may have changed which lines are
    // valid. Only the first invalid line is reported.
    lista->lee_lineas();
    auto invalida = std::find_if(lista->lineas.begin(), lista->lineas.end(),
                                 [](const ListaTabulada_t::Linea &l) { return !l.valida; });
    if (invalida == lista->lineas.end())
        return CIERTO;
    std::u16string mensaje;
    if (lista->correccion != nullptr && lista->correccion->mensaje_error != nullptr) {
        ULONG d = lista->a_dato(static_cast<ULONG>(invalida - lista->lineas.begin()));
        ++lista->registro.llamadas;
        mensaje = toma_texto(llama(lista->correccion->mensaje_error, lista->dato(), uint16_t{0}, d));
    }
    dlgavis_aviso_u(dialogo_de(lista), mensaje.c_str());
    return FALSO;
}

}  // namespace

void vigila_aceptacion(ListaTabulada_t *lista)
{
    comp_setFuncionSePuedeFinalizar(lista, puede_finalizar, vemospy_parametro(1, 8, lista));
}

}  // namespace tk

extern "C" {

ULONG listab_dameLineaSeleccionada(struct ListaTabulada_t *lista)
{
    return LISTA(lista) != nullptr ? lista->seleccion : VO_ULONG_NINGUNO;
}

// Runs the selection receptors but sends no data change event, unlike selecciona_linea_usuario().
void listab_irALaLinea(struct ListaTabulada_t *lista, ULONG linea)
{
    if (LISTA(lista) == nullptr || !lista->en_rango(linea, __LINE__))
        return;
    tk::Despacho despacho(lista);
    lista->selecciona_linea(linea);
}

VOBOOL listab_hayLineaPadre(struct ListaTabulada_t *lista)
{
    return LISTA(lista) != nullptr && lista->padre() != VO_ULONG_NINGUNO ? CIERTO : FALSO;
}

WCHAR *listab_dameTextoDeLineaPadre(struct ListaTabulada_t *lista)
{
    ULONG padre = LISTA(lista) != nullptr ? lista->padre() : VO_ULONG_NINGUNO;
    // The text is asked of the host again, not taken from `lineas`; without a parent the result is
    // a new empty text, not null.
    return tk::nuevo_texto_host_u(padre != VO_ULONG_NINGUNO ? lista->lee_texto(padre) : u"");
}

void listab_irALineaPadre(struct ListaTabulada_t *lista)
{
    ULONG padre = LISTA(lista) != nullptr ? lista->padre() : VO_ULONG_NINGUNO;
    if (padre != VO_ULONG_NINGUNO)
        listab_irALaLinea(lista, padre);
}

namespace {

// Deletes or duplicates where the behaviour answers CIERTO for the line.
void cambia_linea(ListaTabulada_t *lista, ULONG linea, bool borrar)
{
    if (LISTA(lista) == nullptr || !lista->en_rango(linea, __LINE__))
        return;
    ltbordup_t *b = lista->borra_duplica.get();
    if (b == nullptr || !b->borrable)
        return;
    // Worked out once, before the change: the question and the action must name the same datum
    // line, and the numbering may differ afterwards.
    ULONG d = lista->a_dato(linea);
    ++lista->registro.llamadas;
    if (tk::llama(borrar ? b->se_puede_borrar : b->se_puede_duplicar, lista->dato(), uint16_t{0}, d) != CIERTO)
        return;
    tk::Despacho despacho(lista);
    ++lista->registro.llamadas;
    tk::llama(borrar ? b->borra : b->duplica, lista->dato(), uint16_t{0}, d);
    ++(borrar ? lista->registro.borrados : lista->registro.duplicados);
    if (!lista->muerto)
        lista->cambia_forma();
}

}  // namespace

void listab_borraLineaSiSePuede(struct ListaTabulada_t *lista, ULONG linea)
{
    cambia_linea(lista, linea, true);
}

void listab_duplicaLineaSiSePuede(struct ListaTabulada_t *lista, ULONG linea)
{
    cambia_linea(lista, linea, false);
}

// Leaves the receptors alone, so content built for the selected line stays as it was;
// listab_regenerar_comprobando_linea() also has it rebuilt.
void listab_actualizar(struct ListaTabulada_t *lista)
{
    if (LISTA(lista) == nullptr)
        return;
    ++lista->registro.actualizaciones;
    lista->lee_lineas();
}

void listab_regenerar_comprobando_linea(struct ListaTabulada_t *lista)
{
    if (LISTA(lista) == nullptr)
        return;
    tk::Despacho despacho(lista);
    ++lista->registro.regeneraciones;
    lista->cambia_forma();
}

}  // extern "C"
