// Combo boxes.
#define VO_ORIGEN "toolkit"

#include "modelo.h"
#include "textos.h"

#include <plataforma/asercion.h>

#include <algorithm>

// Keeps a combo box as parallel lists of texts and values plus the index of the selected item,
// optionally tied to a host variable. Adding an item selects it when nothing is selected yet and
// it matches the variable; escribe_vinculo later writes the selected item back. The host must
// therefore set its variable before items are added and keep it alive until that write. `opciones`
// and `valores` must grow and be cleared together, because an index found in one is used in the
// other.
CajaSel_t::CajaSel_t(const char *n) : Componente_t(tk::Tipo::CajaSel, n)
{
}

// Text bindings compare the item's text; numeric ones compare its value, which need not be its
// index.
bool CajaSel_t::coincide_con_vinculo(ULONG indice) const
{
    if (dato == nullptr || indice >= opciones.size())
        return false;
    switch (vinculo) {
    case Vinculo::UShort:
        return valores[indice] == *static_cast<const uint16_t *>(dato);
    case Vinculo::ULong:
        return valores[indice] == *static_cast<const ULONG *>(dato);
    case Vinculo::VoBool:
        // The step through uint16_t prevents sign extension: a VOBOOL of -1 compares as 65535, not
        // as the largest ULONG.
        return valores[indice] == static_cast<ULONG>(static_cast<uint16_t>(*static_cast<const VOBOOL *>(dato)));
    case Vinculo::Cadena:
        return opciones[indice] == tk::de_wide(*static_cast<WCHAR *const *>(dato));
    case Vinculo::Ninguno:
        break;
    }
    return false;
}

void CajaSel_t::escribe_vinculo()
{
    // With nothing selected the host's variable keeps what it had, so a value that matched no item
    // survives acceptance.
    if (dato == nullptr || seleccion == VO_ULONG_NINGUNO || seleccion >= opciones.size())
        return;
    ULONG valor = valores[seleccion];
    switch (vinculo) {
    case Vinculo::UShort:
        *static_cast<uint16_t *>(dato) = static_cast<uint16_t>(valor);
        break;
    case Vinculo::ULong:
        *static_cast<ULONG *>(dato) = valor;
        break;
    case Vinculo::VoBool:
        *static_cast<VOBOOL *>(dato) = static_cast<VOBOOL>(valor);
        break;
    case Vinculo::Cadena: {
        auto **texto = static_cast<WCHAR **>(dato);
        // The old string is released before its pointer is overwritten, so it must be one that
        // libera_texto_host_u can release.
        tk::libera_texto_host_u(texto);
        *texto = tk::nuevo_texto_host_u(opciones[seleccion]);
        break;
    }
    case Vinculo::Ninguno:
        break;
    }
}

std::string CajaSel_t::valor_descrito() const
{
    if (seleccion == VO_ULONG_NINGUNO || seleccion >= opciones.size())
        return "(none)";
    return tk::entre_comillas(opciones[seleccion]);
}

namespace {

// Reports a null box and hands the pointer back, so callers test and report in one expression.
template <typename T>
T *presente(T *caja, int linea)
{
    if (caja == nullptr)
        error_interno("(caja) != NULL", VO_ORIGEN, linea, 0);
    return caja;
}

#define PRESENTE(caja) presente((caja), __LINE__)

// With a null `dato` the box behaves as unbound: nothing matches and nothing is written.
CajaSel_t *con_vinculo(const char *nombre, CajaSel_t::Vinculo vinculo, void *dato)
{
    VO_ASSERT_NO_NULL(dato);
    auto *caja = new CajaSel_t(nombre);
    caja->vinculo = vinculo;
    caja->dato = dato;
    return caja;
}

void anade(CajaSel_t *caja, std::u16string texto, ULONG valor)
{
    caja->opciones.push_back(std::move(texto));
    caja->valores.push_back(valor);
    ULONG indice = static_cast<ULONG>(caja->opciones.size() - 1);
    // The first match wins. With a variable holding 2 and values 5, 2, 2 added in turn, the
    // selection goes from none to index 1 and stays there.
    if (caja->seleccion == VO_ULONG_NINGUNO && caja->coincide_con_vinculo(indice))
        caja->seleccion = indice;
}

// Selection made by code, counted even when the index does not change. The initial match in anade
// sets `seleccion` directly and is not counted.
void selecciona(CajaSel_t *caja, ULONG indice)
{
    ++caja->valores_por_codigo;
    caja->seleccion = indice;
}

}  // namespace

extern "C" {

struct CajaSel_t *cajasel_crea(const char *nombre)
{
    return new CajaSel_t(nombre);
}

struct CajaSel_t *cajasel_crea_con_dato_ushort(const char *nombre, uint16_t *dato)
{
    return con_vinculo(nombre, CajaSel_t::Vinculo::UShort, dato);
}

struct CajaSel_t *cajasel_crea_con_dato_ulong(const char *nombre, ULONG *dato)
{
    return con_vinculo(nombre, CajaSel_t::Vinculo::ULong, dato);
}

struct CajaSel_t *cajasel_crea_con_dato_cadena_u(const char *nombre, WCHAR **dato)
{
    return con_vinculo(nombre, CajaSel_t::Vinculo::Cadena, dato);
}

struct CajaSel_t *cajasel_crea_con_dato_vobool(const char *nombre, VOBOOL *dato)
{
    return con_vinculo(nombre, CajaSel_t::Vinculo::VoBool, dato);
}

struct Componente_t *cajasel_getComp(struct CajaSel_t *caja)
{
    return PRESENTE(caja);
}

struct CajaSel_t *cajasel_getCajaSeleccion(struct Componente_t *comp)
{
    if (PRESENTE(comp) == nullptr)
        return nullptr;
    // The type tag is what makes the static_cast valid. Editable boxes pass too, since they are
    // built through the CajaSel_t constructor.
    bool es_caja = comp->tipo == tk::Tipo::CajaSel;
    VO_ASSERT(es_caja);
    return es_caja ? static_cast<CajaSel_t *>(comp) : nullptr;
}

void cajasel_anade(struct CajaSel_t *caja, const char *texto)
{
    // The size is read before the item goes in, so the value equals the new item's index: the
    // third text gets value 2.
    if (PRESENTE(caja) != nullptr)
        anade(caja, tk::de_8bit(texto), static_cast<ULONG>(caja->opciones.size()));
}

void cajasel_anade_u(struct CajaSel_t *caja, const WCHAR *texto)
{
    if (PRESENTE(caja) != nullptr)
        anade(caja, tk::de_wide(texto), static_cast<ULONG>(caja->opciones.size()));
}

void cajasel_anade_con_valor_u(struct CajaSel_t *caja, const WCHAR *texto, ULONG valor)
{
    if (PRESENTE(caja) != nullptr)
        anade(caja, tk::de_wide(texto), valor);
}

ULONG cajasel_getValorSeleccionado(const struct CajaSel_t *caja)
{
    if (PRESENTE(caja) == nullptr || caja->seleccion >= caja->opciones.size())
        return VO_ULONG_NINGUNO;
    return caja->valores[caja->seleccion];
}

void cajasel_setValorSeleccionado(struct CajaSel_t *caja, ULONG valor)
{
    if (PRESENTE(caja) == nullptr)
        return;
    // With values 10 and 20, asking for 20 selects index 1 and asking for 30 clears the selection.
    // Of repeated values the first is found.
    auto it = std::find(caja->valores.begin(), caja->valores.end(), valor);
    selecciona(caja, it != caja->valores.end() ? static_cast<ULONG>(it - caja->valores.begin()) : VO_ULONG_NINGUNO);
}

const WCHAR *cajasel_getCadenaSeleccionada(const struct CajaSel_t *caja)
{
    if (PRESENTE(caja) == nullptr || caja->seleccion >= caja->opciones.size())
        return u"";
    // Points into the box's own list, so it must not be kept across changes to the items.
    return caja->opciones[caja->seleccion].c_str();
}

void cajasel_setTexto(struct CajaSel_t *caja, const WCHAR *texto)
{
    if (PRESENTE(caja) == nullptr)
        return;
    std::u16string buscado = tk::de_wide(texto);
    // The whole text must match exactly, case included; an unknown text clears the selection.
    auto it = std::find(caja->opciones.begin(), caja->opciones.end(), buscado);
    selecciona(caja,
               it != caja->opciones.end() ? static_cast<ULONG>(it - caja->opciones.begin()) : VO_ULONG_NINGUNO);
}

void cajasel_set_con_mismo_comportamiento_que_en_las_listas(struct CajaSel_t *caja)
{
    if (PRESENTE(caja) != nullptr)
        caja->como_en_las_listas = true;
}

ULONG cajasel_getNumCadenas(const struct CajaSel_t *caja)
{
    return PRESENTE(caja) != nullptr ? static_cast<ULONG>(caja->opciones.size()) : 0;
}

const WCHAR *cajasel_getCadena_u(const struct CajaSel_t *caja, ULONG indice)
{
    if (PRESENTE(caja) == nullptr)
        return nullptr;
    bool existe = indice < caja->opciones.size();
    VO_ASSERT(existe);
    return existe ? caja->opciones[indice].c_str() : nullptr;
}

const char *cajasel_getCadena(const struct CajaSel_t *caja, ULONG indice)
{
    // The wide version does the null and range checks and reports them, so below this line
    // `indice` is valid.
    if (cajasel_getCadena_u(caja, indice) == nullptr)
        return nullptr;
    // The 8-bit copies are made on demand, one slot for each item. Growing the cache can move its
    // strings, so an earlier answer must not be kept once items are added.
    caja->opciones8.resize(caja->opciones.size());
    caja->opciones8[indice] = tk::a_8bit(caja->opciones[indice]);
    return caja->opciones8[indice].c_str();
}

void cajasel_anadeArray_u(struct CajaSel_t *caja, const ArrCadenaU *textos, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(textos);
    if (PRESENTE(caja) == nullptr || textos == nullptr)
        return;
    // Appends after the existing items and goes on numbering: with three items present, the first
    // new one gets value 3.
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(textos); ++i)
        anade(caja, tk::de_wide(arr_GetCADENA_u(textos, i)), static_cast<ULONG>(caja->opciones.size()));
}

void cajasel_sustituirListaOpciones(struct CajaSel_t *caja, const ArrCadena *textos, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(textos);
    if (PRESENTE(caja) == nullptr || textos == nullptr)
        return;
    caja->opciones.clear();
    caja->opciones8.clear();
    caja->valores.clear();
    // The selection must be cleared before adding, because anade looks for a match only while
    // nothing is selected. The user's earlier choice is not kept: the host's variable decides
    // again, or nothing stays selected.
    selecciona(caja, VO_ULONG_NINGUNO);
    for (ULONG i = 0; i < arr_NumElemsCADENA(textos); ++i)
        anade(caja, tk::de_8bit(arr_GetCADENA(textos, i)), i);
}

ULONG cajasel_getIndiceSeleccionado(const struct CajaSel_t *caja)
{
    return PRESENTE(caja) != nullptr ? caja->seleccion : VO_ULONG_NINGUNO;
}

void cajasel_setIndiceSeleccionado(struct CajaSel_t *caja, ULONG indice)
{
    if (PRESENTE(caja) == nullptr)
        return;
    // VO_ULONG_NINGUNO is a valid request to clear the selection. Any other index past the end is
    // reported and leaves the selection as it was.
    bool valido = indice == VO_ULONG_NINGUNO || indice < caja->opciones.size();
    VO_ASSERT(valido);
    if (valido)
        selecciona(caja, indice);
}

VOBOOL cajasel_estaDesplegado(const struct CajaSel_t *caja)
{
    return PRESENTE(caja) != nullptr && caja->desplegado ? CIERTO : FALSO;
}

void cajasel_despliega(struct CajaSel_t *caja, VOBOOL abierto)
{
    if (PRESENTE(caja) != nullptr)
        caja->desplegado = abierto != FALSO;
}

}  // extern "C"
