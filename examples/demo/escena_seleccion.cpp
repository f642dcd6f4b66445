// The import scene: the host's library of twelve elements, two of whose references its job
// already holds, in the import panel with a search button (advised above ten elements). The
// built-in script searches, picks a reference, ticks the line found and one whose reference is
// in the job, clicks OK and answers "Do not import" to the question; the host prints the chosen
// identifiers and what is to be imported.
#include "escenas.h"

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pnselele.h>
#include <orvanes2_testing/lista.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The two arrays are read differently: ids holds one identifier for each chosen element, here 101
// and 105, while importar holds one flag for each line of the panel, chosen or not. Each loop
// therefore takes its own length.
void imprime(const ArrULong *ids, const ArrBool *importar)
{
    std::printf("ids_seleccionados:");
    for (ULONG i = 0; i < arr_NumElemsULong(ids); ++i)
        std::printf(" %u", static_cast<unsigned>(arr_GetULong(ids, i)));
    std::printf("\nimportar:");
    for (ULONG i = 0; i < arr_NumElemsBOOL(importar); ++i)
        std::printf(" %d", static_cast<int>(arr_GetBOOL(importar, i)));
    std::printf("\n");
}

}  // namespace

bool escena_seleccion()
{
    const char16_t *biblioteca[] = {u"Muro M1", u"Muro M2", u"Forjado F1", u"Forjado F2", u"Viga V1", u"Viga V2",
                                    u"Pilar P1", u"Pilar P2", u"Cubierta C1", u"Cubierta C2", u"Escalera E1",
                                    u"Zapata Z1"};
    pnselele_t *seleccion = pnselele_crea_vacio_u(u"Importar", u"Elemento");
    ArrCadenaU *referencias = arr_CreaCADENA_u(0);
    // Names and references are appended in step, so an index means the same element in the panel,
    // in referencias and in importar.
    for (ULONG i = 0; i < 12; ++i) {
        pnselele_append_elemento_u(seleccion, 100 + i, biblioteca[i]);
        arr_AppendCADENA_u(referencias, biblioteca[i]);
    }
    ArrCadenaU *en_obra = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(en_obra, u"Muro M2");
    arr_AppendCADENA_u(en_obra, u"Pilar P1");
    ArrBool *importar = arr_CreaBOOL(12);
    ArrULong *ids = arr_CreaULong(0);
    // The search gets the address of this variable, so it must outlive the dialog; the initial
    // value stands for no line found.
    ULONG ind_busqueda = VO_ULONG_NINGUNO;
    bool aconsejable = pnselele_seria_aconsejable_poner_boton_buscar(seleccion) == CIERTO;
    if (aconsejable)
        pnselele_set_con_boton_buscar(seleccion, nullptr, &ind_busqueda);

    std::printf("\n== importing elements of the library into the job ==\n");
    orv2_testing::UsuarioGuion usuario;
    // Answers are registered before the step that opens their dialog, because the launch returns
    // only once the dialog has closed. The same order holds inside: the search is expected before
    // "buscar" is pressed, and the question before OK.
    usuario.espera("demo_importar", [&](orv2_testing::Dialogo &dialogo) {
        std::printf("\n%s\n", dialogo.describe().c_str());
        std::printf("the script searches \"viga\", picks Viga V2, ticks it and Muro M2 (in the job), clicks OK\n\n");
        usuario.espera("pnselele_buscar", [](orv2_testing::Dialogo &busqueda) {
            busqueda.escribe("texto", "viga");
            busqueda.lista("lineas").selecciona(1);
            std::printf("%s\n", busqueda.describe().c_str());
            busqueda.acepta();
        });
        dialogo.pulsa("buscar");
        orv2_testing::Lista lista = dialogo.lista("sel_dat_fil");
        // Ticks the line the search left selected, so a search that did not move the selection
        // shows up in the final check. Column 0 holds the checks.
        lista.pulsa_celda(lista.seleccion(), 0);
        lista.pulsa_celda(1, 0);
        std::printf("%s\n", dialogo.describe().c_str());
        usuario.espera("sust", [](orv2_testing::Dialogo &pregunta) {
            std::printf("%s\n", pregunta.describe().c_str());
            std::printf("the script answers \"No importar\"\n\n");
            pregunta.pulsa("FALSO");
            pregunta.acepta();
        });
        dialogo.acepta();
    });
    // The arrays remain the host's: they are read after the dialog closes and destroyed below.
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u(
        "demo_importar", nullptr, u"Importar elementos",
        pnselele_panel_para_obra_sin_ref_repetidas_con_columnas(seleccion, referencias, en_obra, importar, ids, nullptr,
                                                                nullptr),
        TIPO_DLG_ACEPTAR_CANCELAR);
    bool cumplido = usuario.comprueba_fin();
    std::printf("accepted: %d, the search found line %u\n", static_cast<int>(aceptado),
                static_cast<unsigned>(ind_busqueda));
    imprime(ids, importar);
    // A declined element stays among the identifiers and only its flag turns false: 101 is listed
    // with importar[1] false, 105 with importar[5] true. The count is tested first, so neither
    // identifier is read from a shorter array, and all of it is worked out before the arrays are
    // destroyed.
    bool esperado = arr_NumElemsULong(ids) == 2 && arr_GetULong(ids, 0) == 101 && arr_GetULong(ids, 1) == 105 &&
                    arr_GetBOOL(importar, 1) == FALSO && arr_GetBOOL(importar, 5) == CIERTO;
    arr_DestruyeCADENA_u(&referencias);
    arr_DestruyeCADENA_u(&en_obra);
    arr_DestruyeBOOL(&importar);
    arr_DestruyeULong(&ids);
    return aconsejable && aceptado == CIERTO && cumplido && esperado;
}
