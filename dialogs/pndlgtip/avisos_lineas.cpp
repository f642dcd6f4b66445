// The lines of warnings and incidents: copies, repeats removed or collapsed, and the test that
// logs them instead of showing them.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "avisos.h"

#include <orvanes2/orvanes2.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/entorno.h>
#include <plataforma/msglog.h>

using namespace pndlgtip;

// The condition text and the line number come from the caller, so the report points at the call
// and not at this helper. The result is a new array even for null input, and the caller must
// destroy it.
ArrCadenaU *pndlgtip::i_copia_lineas(const ArrCadenaU *lineas, const char *condicion, int linea)
{
    if (!error_interno_comprueba(lineas != nullptr, condicion, VO_ORIGEN, linea))
        return arr_CreaCADENA_u(0);
    return arr_CopiaCADENA_u(lineas);
}

void pndlgtip::i_elimina_repetidas(ArrCadenaU *lineas)
{
    // Goes from the end so that a deletion does not shift the positions still to be visited. The
    // search gives the first equal line: in A, B, A, position 2 finds 0 and is deleted, while
    // positions 1 and 0 find themselves and stay.
    for (ULONG i = arr_NumElemsCADENA_u(lineas); i-- > 0;)
        if (arr_BuscarCADENA_u(lineas, arr_GetCADENA_u(lineas, i)) < i)
            arr_BorrarCADENA_u(lineas, i);
}

ArrCadenaU *pndlgtip::i_cuenta_repetidas(const ArrCadenaU *lineas)
{
    ULONG num = arr_NumElemsCADENA_u(lineas);
    ArrCadenaU *contadas = arr_CreaCADENA_u(0);
    // Marks later lines already counted under an earlier one, so they are skipped when their turn
    // comes.
    ArrBool *marcadas = arr_CreaBOOL(num);
    for (ULONG i = 0; i < num; ++i) {
        if (arr_GetBOOL(marcadas, i) == CIERTO)
            continue;
        const WCHAR *linea = arr_GetCADENA_u(lineas, i);
        // Counts the repeats after the first occurrence, hence the + 1 when printing: three equal
        // lines give 2 here and "(x 3)".
        ULONG repetidas = 0;
        for (ULONG j = i + 1; j < num; ++j) {
            if (arr_GetBOOL(marcadas, j) == FALSO && widestr_cadenas_iguales(arr_GetCADENA_u(lineas, j), linea)) {
                arr_SetBOOL(marcadas, j, CIERTO);
                ++repetidas;
            }
        }
        if (repetidas == 0)
            arr_AppendCADENA_u(contadas, linea);
        else
            arr_AppendCADENAOriginal_u(contadas, copiaforu_formatea(u"%s (x %lu)", linea, repetidas + 1));
    }
    arr_DestruyeBOOL(&marcadas);
    return contadas;
}

VOBOOL pndlgtip::i_se_muestran_avisos(const ArrCadenaU *lineas)
{
    // Tested before the other variable, so with both set the lines are still logged.
    if (entorno_hay_variable(ENTORNO_VEMOTEST)) {
        ULONG num_avisos = arr_NumElemsCADENA_u(lineas);
        VO_ASSERT(num_avisos > 0);
        for (ULONG i = 0; i < num_avisos; ++i)
            if (const WCHAR *aviso = arr_GetCADENA_u(lineas, i))
                msg_guarda_aviso_u(aviso);
        return FALSO;
    }
    return entorno_hay_variable(ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS) ? FALSO : CIERTO;
}
