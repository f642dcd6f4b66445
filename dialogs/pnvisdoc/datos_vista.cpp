// View data: a document the host builds with its own function, shown in a panel and rebuilt on
// the host's request.
#define VO_ORIGEN ORV2_ORIGEN("pnvisdoc")

#include <orvanes2/pnvisdoc.h>
#include <plataforma/asercion.h>
#include <plataforma/memoria.h>

struct pnvisdoc_t {
    void *dato = nullptr;                      // the host's, never freed here
    vo_procedimiento_t func_append_documento;  // the host's
    struct pnlVDocu_t *pnlvdocu = nullptr;     // owned; null until the panel is made
};

namespace {

struct pnvisdoc_t *i_crea_datos_vista(void *dato, vo_procedimiento_t func_append_documento)
{
    struct pnvisdoc_t *pnvisdoc = vemospy_nuevo<pnvisdoc_t>(VO_ORIGEN, __LINE__);
    pnvisdoc->dato = dato;
    pnvisdoc->func_append_documento = func_append_documento;
    return pnvisdoc;
}

// A new document with the whole content the host's function appends.
struct Documento_t *i_crea_documento(void *dato, vo_procedimiento_t func_append_documento)
{
    struct Documento_t *documento = docuobj_creaDocumento("");
    if (func_append_documento == nullptr)
        error_interno("(func_append_documento) != NULL", VO_ORIGEN, __LINE__, 0);
    else
        func_append_documento(dato, documento);
    return documento;
}

}  // namespace

extern "C" {

struct pnvisdoc_t *pnvisdoc_nousar_crea_datos_vista(void *dato, vo_procedimiento_t func_append_documento)
{
    return i_crea_datos_vista(dato, func_append_documento);
}

struct Panel_t *pnvisdoc_panel_con_botones(struct pnvisdoc_t *pnvisdoc)
{
    VO_ASSERT_NO_NULL(pnvisdoc);
    if (pnvisdoc == nullptr)
        return nullptr;
    VO_ASSERT(pnvisdoc->pnlvdocu == NULL);
    // A second panel shows the same viewer: a new one would leave the first panel's behind.
    if (pnvisdoc->pnlvdocu == nullptr) {
        struct Documento_t *documento = i_crea_documento(pnvisdoc->dato, pnvisdoc->func_append_documento);
        pnvisdoc->pnlvdocu = pnlvdocu_crea(&documento);
    }
    return pnlvdocu_crea_panel_documento(pnvisdoc->pnlvdocu, 0, 0, CIERTO);
}

void pnvisdoc_regenera_documento(struct pnvisdoc_t *pnvisdoc)
{
    VO_ASSERT_NO_NULL(pnvisdoc);
    if (pnvisdoc == nullptr)
        return;
    VO_ASSERT_NO_NULL(pnvisdoc->pnlvdocu);
    if (pnvisdoc->pnlvdocu == nullptr)
        return;
    struct Documento_t *documento = i_crea_documento(pnvisdoc->dato, pnvisdoc->func_append_documento);
    pnlvdocu_carga_documento(pnvisdoc->pnlvdocu, &documento);
}

void pnvisdoc_destruye_datos_vista(struct pnvisdoc_t **pnvisdoc)
{
    VO_ASSERT_NO_NULL(pnvisdoc);
    if (pnvisdoc == nullptr)
        return;
    VO_ASSERT_NO_NULL(*pnvisdoc);
    if (*pnvisdoc == nullptr)
        return;
    pnlvdocu_destruye(&(*pnvisdoc)->pnlvdocu);
    vemospy_libera(pnvisdoc);
}

}  // extern "C"
