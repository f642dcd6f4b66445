// Incidents: the lines without repeats in a document, alone or in groups, logged instead of
// shown under VEMOTEST.
//
// pndlgtip_lanza_dialogo_incidencias*_u()      i_lanza_incidencias()
//  | i_elimina_repetidas(), i_se_muestran_avisos(), i_anade_bloque_incidencias()
// pndlgtip_lanza_dialogo_grupo_incidencias*_u() i_lanza_grupos_incidencias()
//  | i_textos_grupos_incidencias()              the flat list for the log
//  | i_crea_documento_grupos_incidencias()      a block per group with lines
//  | i_lanza_dialogo_documento_avisos()         without a result: no buttons
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "avisos.h"

#include <orv2_mensajes/pndlgtip.h>

#include <orvanes2/pndlgtip.h>
#include <plataforma/asercion.h>
#include <plataforma/mensajes.h>

#include <vector>

using namespace pndlgtip;

namespace {

// Supplies the default for the window title and the document title alike; each falls back on its
// own, so one may be given without the other.
const WCHAR *o_incidencias(const WCHAR *titulo)
{
    return titulo != nullptr ? titulo : nousar_msglocal_original_u(msgdlgtip_incidencias);
}

// Options of one launch. The texts are borrowed for the length of the call and not freed. The
// callers fill it by position, so reordering the fields would silently swap the titles and the
// introduction.
struct Incidencias {
    const WCHAR *titulo_dialogo;    // null: "Incidencias"
    const WCHAR *titulo_documento;  // null: "Incidencias"
    const WCHAR *introduccion;      // may be null
    VOBOOL numerar;
};

// Works on a copy, so the caller's lines are not altered. Unlike the warnings document, repeats
// are dropped without a count: A, B, A gives A, B.
void i_lanza_incidencias(const Incidencias &i, const ArrCadenaU *lineas, struct Dialogo_t *dialogo_padre)
{
    ArrCadenaU *copia = i_copia_lineas(lineas, "(lineas) != NULL", __LINE__);
    // Comes before the log-or-show test so that the log and the document receive the same lines
    // without repeats.
    i_elimina_repetidas(copia);
    if (i_se_muestran_avisos(copia) == CIERTO) {
        struct Documento_t *documento = docuobj_creaDocumento("");
        i_anade_bloque_incidencias(o_incidencias(i.titulo_documento), i.introduccion, copia, i.numerar, documento);
        // The null result makes this a dialog without buttons. The document is handed over here,
        // so only the copy of the lines remains to be destroyed.
        i_lanza_dialogo_documento_avisos(o_incidencias(i.titulo_dialogo), dialogo_padre, &documento, nullptr);
    }
    arr_DestruyeCADENA_u(&copia);
}

// The groups' lines, each group a copy without repeats; a null group is reported and counts as
// empty.
struct Grupos {
    // One entry for each group received, empty ones included, so index g here is also the index of
    // its title.
    std::vector<ArrCadenaU *> lineas;  // owned
    // Stays 0 when the titles are null, which keeps titulo() from reading through the null
    // pointer.
    ULONG num_titulos = 0;
    // Borrowed from the caller, not copied: the array of titles must outlive this object.
    const ArrCadenaU *titulos = nullptr;

    Grupos(const ArrCadenaU *titulos_grupos, const ArrPuntero *grupos)
    {
        // Null titles are reported but do not stop the work; the groups then go on with empty
        // titles.
        if (titulos_grupos == nullptr)
            error_interno("(titulos_grupos_incidencias) != NULL", VO_ORIGEN, __LINE__, 0);
        else
            num_titulos = arr_NumElemsCADENA_u(titulos_grupos);
        titulos = titulos_grupos;
        if (grupos == nullptr) {
            error_interno("(grupos) != NULL", VO_ORIGEN, __LINE__, 0);
            // Leaves lineas empty, a valid state: the loops over the groups do nothing and the
            // destructor has nothing to free.
            return;
        }
        for (ULONG g = 0; g < arr_NumElemsPunteroConTipo(grupos, ArrCadenaU); ++g) {
            // A null group still yields an empty copy, which keeps its place; skipping it would
            // move the later groups under the wrong titles.
            ArrCadenaU *copia = i_copia_lineas(arr_GetPunteroConTipo(grupos, g, ArrCadenaU), "(grupo) != NULL",
                                               __LINE__);
            // Repeats are removed within one group. The same line in two groups stays in both,
            // under both titles.
            i_elimina_repetidas(copia);
            lineas.push_back(copia);
        }
    }
    ~Grupos()
    {
        // The destroyer is given the address of the loop's copy of the pointer, so the vector's
        // own entries are not reset; that is harmless because the vector dies right after.
        for (ArrCadenaU *l : lineas)
            arr_DestruyeCADENA_u(&l);
    }
    // A copy would hold the same array pointers, and both destructors would destroy them.
    Grupos(const Grupos &) = delete;
    Grupos &operator=(const Grupos &) = delete;

    // A group beyond the titles has an empty title: its incidents are shown all the same.
    const WCHAR *titulo(ULONG g) const { return g < num_titulos ? arr_GetCADENA_u(titulos, g) : u""; }
    // Reports a mismatch and carries on. With 2 titles and 3 groups the third group goes untitled;
    // with 3 titles and 2 groups the last title is not used.
    void comprueba_cuenta() const
    {
        ULONG num = static_cast<ULONG>(lineas.size());
        if (num != num_titulos)
            error_interno("num == arr_NumElemsCADENA_u(titulos_grupos_incidencias)", VO_ORIGEN, __LINE__, 0);
    }
};

// Every title of a group with lines, followed by the group's lines.
ArrCadenaU *i_textos_grupos_incidencias(const Grupos &grupos)
{
    grupos.comprueba_cuenta();
    ArrCadenaU *textos = arr_CreaCADENA_u(0);
    for (ULONG g = 0; g < grupos.lineas.size(); ++g) {
        const ArrCadenaU *lineas = grupos.lineas[g];
        // An empty group adds nothing, not even its title: titles T1 and T2 over groups {a, b} and
        // {} give T1, a, b. If no group has lines the list is empty.
        if (arr_NumElemsCADENA_u(lineas) == 0)
            continue;
        arr_AppendCADENA_u(textos, grupos.titulo(g));
        for (ULONG i = 0; i < arr_NumElemsCADENA_u(lineas); ++i)
            arr_AppendCADENA_u(textos, arr_GetCADENA_u(lineas, i));
    }
    return textos;
}

struct Documento_t *i_crea_documento_grupos_incidencias(const WCHAR *titulo_documento, const Grupos &grupos,
                                                        VOBOOL numerar)
{
    struct Documento_t *documento = docuobj_creaDocumento("");
    // The heading exists just when a title is given; there is no default text here, unlike for the
    // window title.
    if (titulo_documento != nullptr) {
        struct Documento_t *titulo = nullptr;
        // The third argument receives the text object just added, so that the style below is
        // applied to the heading alone and not to the whole document.
        docuobju_anadeObjetoTexto(documento, titulo_documento, &titulo);
        struct Estilo_t *apartado = estilo_creaEstiloApartado(0, 1, 5, 0, 0, 4, 0);
        docuobj_setEstiloSimple(titulo, &apartado);
    }
    grupos.comprueba_cuenta();
    for (ULONG g = 0; g < grupos.lineas.size(); ++g) {
        if (arr_NumElemsCADENA_u(grupos.lineas[g]) == 0)
            continue;
        // Separates a block from what precedes it. It comes after the test for an empty group, so
        // skipped groups leave no gaps.
        docuobj_saltoDeLinea(documento);
        i_anade_bloque_incidencias(grupos.titulo(g), nullptr, grupos.lineas[g], numerar, documento);
    }
    return documento;
}

// The groups are copied once and serve both outputs: the flat list, which is what
// i_se_muestran_avisos can log, and the document, built just when it answers CIERTO. The list is
// therefore made even if the dialog is then shown.
void i_lanza_grupos_incidencias(const WCHAR *titulo_dialogo, const WCHAR *titulo_documento,
                                const ArrCadenaU *titulos_grupos_incidencias, const ArrPuntero *grupos,
                                VOBOOL numerar, struct Dialogo_t *dialogo_padre)
{
    Grupos copias(titulos_grupos_incidencias, grupos);
    ArrCadenaU *textos = i_textos_grupos_incidencias(copias);
    if (i_se_muestran_avisos(textos) == CIERTO) {
        struct Documento_t *documento = i_crea_documento_grupos_incidencias(titulo_documento, copias, numerar);
        i_lanza_dialogo_documento_avisos(o_incidencias(titulo_dialogo), dialogo_padre, &documento, nullptr);
    }
    // Freed on both paths. The groups' copies go afterwards, when copias leaves scope, so they
    // last until the dialog has closed.
    arr_DestruyeCADENA_u(&textos);
}

}  // namespace

extern "C" {

void pndlgtip_lanza_dialogo_incidencias_u(const WCHAR *titulo_documento, const ArrCadenaU *lineas,
                                          struct Dialogo_t *dialogo_padre)
{
    // The first null is the window title and the third value the introduction: the window gets the
    // default title while the document keeps the caller's.
    i_lanza_incidencias({nullptr, titulo_documento, nullptr, CIERTO}, lineas, dialogo_padre);
}

void pndlgtip_lanza_dialogo_incidencias_sin_numerar_u(const WCHAR *titulo_documento, const ArrCadenaU *lineas,
                                                      struct Dialogo_t *dialogo_padre)
{
    // Without numbers, blank lines in the input act as spacing, so a caller can use them to
    // separate paragraphs. Since repeats are removed first, equal blank lines after the first one
    // are lost.
    i_lanza_incidencias({nullptr, titulo_documento, nullptr, FALSO}, lineas, dialogo_padre);
}

void pndlgtip_lanza_dialogo_incidencias_con_titulo_u(const WCHAR *titulo_dialogo, const WCHAR *titulo_documento,
                                                     const ArrCadenaU *lineas, struct Dialogo_t *dialogo_padre)
{
    i_lanza_incidencias({titulo_dialogo, titulo_documento, nullptr, CIERTO}, lineas, dialogo_padre);
}

void pndlgtip_lanza_dialogo_incidencias_con_introduccion_u(const WCHAR *titulo_documento, const WCHAR *introduccion,
                                                           const ArrCadenaU *lineas, struct Dialogo_t *dialogo_padre)
{
    i_lanza_incidencias({nullptr, titulo_documento, introduccion, CIERTO}, lineas, dialogo_padre);
}

void pndlgtip_lanza_dialogo_grupo_incidencias_u(const ArrCadenaU *titulos_grupos_incidencias, const ArrPuntero *grupos,
                                                struct Dialogo_t *dialogo_padre)
{
    // Neither title is given: the window shows the default one and the document starts directly
    // with the groups.
    i_lanza_grupos_incidencias(nullptr, nullptr, titulos_grupos_incidencias, grupos, CIERTO, dialogo_padre);
}

void pndlgtip_lanza_dialogo_grupo_incidencias_con_titulo_u(const WCHAR *titulo_dialogo,
                                                           const ArrCadenaU *titulos_grupos_incidencias,
                                                           const ArrPuntero *grupos, struct Dialogo_t *dialogo_padre)
{
    // The caller's title goes to the window; the document still has no heading of its own.
    i_lanza_grupos_incidencias(titulo_dialogo, nullptr, titulos_grupos_incidencias, grupos, CIERTO, dialogo_padre);
}

void pndlgtip_lanza_dialogo_grupo_incidencias_sin_numerar_u(const WCHAR *titulo_documento,
                                                            const ArrCadenaU *titulos_grupos_incidencias,
                                                            const ArrPuntero *grupos, struct Dialogo_t *dialogo_padre)
{
    // Here the title goes to the document and the window keeps the default, the opposite of the
    // form above.
    i_lanza_grupos_incidencias(nullptr, titulo_documento, titulos_grupos_incidencias, grupos, FALSO, dialogo_padre);
}

}  // extern "C"
