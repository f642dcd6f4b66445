// The list scene: the host's building as a tree of floors and rooms, with a check column bound
// to the host's "included" flags, a name column and an area column. The built-in script
// collapses a floor and expands it again by its expansion icon, ticks two rooms and accepts.
// Then the ready-made identifier panel over the host's material codes and names: the script
// sorts by name, ticks two codes in the reverse of their order and accepts; the host's array of
// chosen codes comes back in the order of its codes.
#include "escenas.h"

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pnlista.h>
#include <orvanes2_testing/lista.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

// The list's check cell is bound to the address of `incluida`, so a room must not move or be
// destroyed while the dialog is open.
struct Estancia {
    const char16_t *nombre;
    ULONG area;
    VOBOOL incluida;
};

// `estancias` has three slots but may hold fewer rooms. Loops must stop at `num_estancias`: the
// first floor uses two, and its third slot has a null name.
struct Planta {
    const char16_t *nombre;
    Estancia estancias[3];
    size_t num_estancias;
};

// Taking a reference to the array keeps its size of two in the type, which the range `for` needs.
// A pointer parameter would lose it.
void imprime(const char *cuando, const Planta (&plantas)[2])
{
    std::printf("%s:", cuando);
    for (const Planta &planta : plantas)
        for (size_t i = 0; i < planta.num_estancias; ++i)
            std::printf(" %s=%d", orv2_testing::utf8(planta.estancias[i].nombre).c_str(),
                        static_cast<int>(planta.estancias[i].incluida));
    std::printf("\n");
}

// Builds one parent row for each floor with its rooms as children. The check cells write into
// `plantas`, so the array must outlive the dialog that shows the list.
pnlista_t *lista_edificio(Planta (&plantas)[2])
{
    pnlista_t *lista = pnlista_crea_vacio("edificio");
    // The order of these three calls fixes the column numbers used by the cells below: 0 the
    // check, 1 the name, 2 the area.
    pnlista_append_cabecera(lista, u"Incluida", 1, FALSO, 24, nullptr);
    pnlista_append_cabecera(lista, u"Nombre", 0, CIERTO, 160, nullptr);
    pnlista_append_cabecera(lista, u"Área (m²)", 2, FALSO, 60, nullptr);
    // The name column carries the tree.
    pnlista_set_atributo_ind_columna_indentacion(lista, 1);
    pnlista_set_dimensiones_preferidas(lista, 300, 200);
    for (Planta &planta : plantas) {
        pnlista_fila_t *fila_planta = nullptr;
        // A null parent makes the floor a top row. The row returned in `fila_planta` then serves
        // as the parent of its rooms.
        pnlista_append_fila_vacia(lista, nullptr, &fila_planta);
        // A floor gets only a name cell, so column 0 has a check in the room rows alone.
        pnlista_append_celda_texto(fila_planta, 1, planta.nombre, 1, 1);
        pnlista_set_tipo_color_fondo_fila(fila_planta, 1);
        for (size_t i = 0; i < planta.num_estancias; ++i) {
            // This has to be a reference. With a copy, the check would be bound to a local that
            // dies at the end of the iteration, and the host's flag would never change.
            Estancia &estancia = planta.estancias[i];
            pnlista_fila_t *fila = nullptr;
            pnlista_append_fila_vacia(lista, fila_planta, &fila);
            pnlista_append_celda_check(fila, 0, &estancia.incluida, 0);
            pnlista_append_celda_texto(fila, 1, estancia.nombre, 0, 0);
            pnlista_append_celda_ulong(fila, 2, estancia.area, 0, 0);
        }
    }
    return lista;
}

}  // namespace

namespace {

void imprime_codigos(const char *cuando, const ArrCadena *codigos)
{
    std::printf("%s:", cuando);
    for (ULONG i = 0; i < arr_NumElemsCADENA(codigos); ++i)
        std::printf(" %s", arr_GetCADENA(codigos, i));
    std::printf("\n");
}

// `codigos` and `nombres` are parallel: the name at an index belongs to the code at the same
// index, so they must be filled together. `elegidos` starts empty and receives the ticked codes.
bool escena_materiales()
{
    ArrCadena *codigos = arr_CreaCADENA(0);
    ArrCadenaU *nombres = arr_CreaCADENA_u(0);
    // `std::pair` deduces plain pointers from the literals, so all four elements have the same
    // type despite their different lengths, as the braced list requires.
    for (auto [codigo, nombre] : {std::pair{"M01", u"Ladrillo"}, std::pair{"M02", u"Acero"}, std::pair{"M03", u"Hormigón"},
                                  std::pair{"M04", u"Madera"}}) {
        arr_AppendCADENA(codigos, codigo);
        arr_AppendCADENA_u(nombres, nombre);
    }
    ArrCadena *elegidos = arr_CreaCADENA(0);
    std::printf("\n== the ready-made selection of codes ==\n");
    orv2_testing::UsuarioGuion usuario;
    usuario.espera("demo_materiales", [](orv2_testing::Dialogo &dialogo) {
        orv2_testing::Lista lista = dialogo.lista("selec_arrcad");
        std::printf("the script sorts by name, ticks Madera (M04), then Acero (M02), and clicks OK\n");
        // Sorting by column 1 gives Acero, Hormigón, Ladrillo, Madera, in rows 0 to 3. The clicks
        // below use these sorted positions, not the order in which the host appended the
        // materials.
        lista.pulsa_cabecera(1, true);
        std::printf("%s\n", dialogo.describe().c_str());
        lista.pulsa_celda(3, 0);  // Madera, last by name
        lista.pulsa_celda(0, 0);  // Acero
        std::printf("%s\n", dialogo.describe().c_str());
        dialogo.acepta();
    });
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u(
        "demo_materiales", nullptr, u"Materiales",
        pnlista_panel_seleccion_ids_ArrCadena(codigos, nombres, u"Material", elegidos), TIPO_DLG_ACEPTAR_CANCELAR);
    bool cumplido = usuario.comprueba_fin();
    imprime_codigos("chosen, in the order of the codes", elegidos);
    // Madera (M04) was ticked before Acero (M02), so finding M02 first shows that the order of the
    // clicks does not decide the result. The count is tested first, so the elements at 0 and 1 are
    // read only if they exist.
    bool en_orden = arr_NumElemsCADENA(elegidos) == 2 && std::string(arr_GetCADENA(elegidos, 0)) == "M02" &&
                    std::string(arr_GetCADENA(elegidos, 1)) == "M04";
    arr_DestruyeCADENA(&codigos);
    arr_DestruyeCADENA(&elegidos);
    arr_DestruyeCADENA_u(&nombres);
    return aceptado == CIERTO && cumplido && en_orden;
}

}  // namespace

bool escena_lista()
{
    // The flags start FALSO, so one click on a check ticks it. The array lives in this function,
    // beyond the end of the dialog bound to it.
    Planta plantas[2] = {
        {u"Planta baja", {{u"Portal", 20, FALSO}, {u"Local", 80, FALSO}, {u"Trastero", 6, FALSO}}, 3},
        {u"Planta primera", {{u"Salón", 30, FALSO}, {u"Cocina", 12, FALSO}}, 2},
    };
    std::printf("\n== the building as a tree list ==\n");
    imprime("before", plantas);

    orv2_testing::UsuarioGuion usuario;
    usuario.espera("demo_lista", [](orv2_testing::Dialogo &dialogo) {
        std::printf("\n%s\n", dialogo.describe().c_str());
        std::printf("the script collapses and expands the ground floor, ticks Local and Cocina, and clicks OK\n\n");
        orv2_testing::Lista lista = dialogo.lista("edificio");
        lista.pulsa_expansion(0, 1);
        std::printf("%s\n", dialogo.describe().c_str());
        // The floor is expanded again before the clicks, whose rows are counted with every room
        // shown: 0 Planta baja, 1 Portal, 2 Local, 3 Trastero, 4 Planta primera, 5 Salón, 6
        // Cocina.
        lista.pulsa_expansion(0, 1);
        lista.pulsa_celda(2, 0);
        lista.pulsa_celda(6, 0);
        std::printf("%s\n", dialogo.describe().c_str());
        dialogo.acepta();
    });
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("demo_lista", nullptr, u"Estancias incluidas",
                                                        pnlista_panel(lista_edificio(plantas)),
                                                        TIPO_DLG_ACEPTAR_CANCELAR);
    bool guion_cumplido = usuario.comprueba_fin();
    std::printf("accepted: %d\n", static_cast<int>(aceptado));
    imprime("after", plantas);
    // Rows 2 and 6 of the list are the rooms at index 1 of each floor, Local and Cocina. Their
    // flags are read straight from the host's array.
    bool edificio = aceptado == CIERTO && guion_cumplido && plantas[0].estancias[1].incluida == CIERTO &&
                    plantas[1].estancias[1].incluida == CIERTO;
    // The materials scene stands on the left of `&&` so that it runs even when the building's
    // dialog has failed.
    return escena_materiales() && edificio;
}
