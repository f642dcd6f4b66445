// Combo boxes.
#define VO_ORIGEN "toolkit"

#include "modelo.h"
#include "textos.h"

#include <plataforma/asercion.h>

CajaSel_t::CajaSel_t(const char *n) : Componente_t(tk::Tipo::CajaSel, n)
{
}

std::string CajaSel_t::valor_descrito() const
{
    if (seleccion == VO_ULONG_NINGUNO || seleccion >= opciones.size())
        return "(none)";
    return tk::entre_comillas(opciones[seleccion]);
}

namespace {

template <typename T>
T *presente(T *caja, int linea)
{
    if (caja == nullptr)
        error_interno("(caja) != NULL", VO_ORIGEN, linea, 0);
    return caja;
}

#define PRESENTE(caja) presente((caja), __LINE__)

}  // namespace

extern "C" {

struct CajaSel_t *cajasel_crea(const char *nombre)
{
    return new CajaSel_t(nombre);
}

struct Componente_t *cajasel_getComp(struct CajaSel_t *caja)
{
    return PRESENTE(caja);
}

struct CajaSel_t *cajasel_getCajaSeleccion(struct Componente_t *comp)
{
    if (PRESENTE(comp) == nullptr)
        return nullptr;
    bool es_caja = comp->tipo == tk::Tipo::CajaSel;
    VO_ASSERT(es_caja);
    return es_caja ? static_cast<CajaSel_t *>(comp) : nullptr;
}

void cajasel_anade(struct CajaSel_t *caja, const char *texto)
{
    if (PRESENTE(caja) != nullptr)
        caja->opciones.push_back(tk::de_8bit(texto));
}

void cajasel_anade_u(struct CajaSel_t *caja, const WCHAR *texto)
{
    if (PRESENTE(caja) != nullptr)
        caja->opciones.push_back(tk::de_wide(texto));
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

ULONG cajasel_getIndiceSeleccionado(const struct CajaSel_t *caja)
{
    return PRESENTE(caja) != nullptr ? caja->seleccion : VO_ULONG_NINGUNO;
}

void cajasel_setIndiceSeleccionado(struct CajaSel_t *caja, ULONG indice)
{
    if (PRESENTE(caja) == nullptr)
        return;
    bool valido = indice == VO_ULONG_NINGUNO || indice < caja->opciones.size();
    VO_ASSERT(valido);
    if (valido)
        caja->seleccion = indice;
}

}  // extern "C"
