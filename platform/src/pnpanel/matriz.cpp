// The panel that edits a matrix of doubles in place: labels over the columns and beside the
// rows, a double edit per value, the values written back with arr_SetDouble on acceptance.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>

// The cells are the toolkit's double edits bound to nothing, read by the panel.
#include "../toolkit/modelo.h"
#include "../toolkit/textos.h"

#include <string>
#include <vector>

namespace {

// Keeps the caller's matrix next to the edits that may change it. The edits are not bound to the
// matrix, so typed values reach it only through escribe_vinculo.
struct PanelMatriz : Panel_t {
    // One extra row and column hold the labels: a 2 by 3 matrix gets a 3 by 4 grid.
    PanelMatriz(ULONG filas, ULONG columnas, ArrDouble *v)
        : Panel_t("matriz", dispcaja_creaGrid(filas + 1, columnas + 1)), valores(v)
    {
    }
    // It must stay alive for as long as escribe_vinculo can run.
    ArrDouble *valores;  // borrowed: the caller's matrix
    struct Celda {
        EditDouble_t *edit;  // a child
        ULONG posicion;
    };
    // Read-only cells are left out, so their values are never written back.
    std::vector<Celda> celdas;  // the editable ones

    // A cell whose edit yields no number leaves its matrix value as it was; `v` is set only when
    // numero() succeeds.
    void escribe_vinculo() override
    {
        for (const Celda &c : celdas) {
            double v;
            if (c.edit->numero(v))
                arr_SetDouble(valores, c.posicion, v);
        }
    }
};

Componente_t *etiqueta(const char *prefijo, ULONG indice, const char *texto)
{
    // Indices start at zero, so the first column's label is named "columna_0".
    std::string nombre = prefijo + std::to_string(indice);
    return tk::texto_con_nombre(nombre.c_str(), tk::de_8bit(texto).c_str());
}

}  // namespace

extern "C" struct Panel_t *edmatriz_panel_edicion_matriz_double(const ArrCadena *etiquetas_filas,
                                                                const ArrCadena *etiquetas_columnas,
                                                                ArrDouble *valores, const ArrBool *editables,
                                                                ULONG opcion)
{
    (void)opcion;
    VO_ASSERT_NO_NULL(etiquetas_filas);
    VO_ASSERT_NO_NULL(etiquetas_columnas);
    VO_ASSERT_NO_NULL(valores);
    // Null labels count as zero rows or columns.
    ULONG filas = etiquetas_filas != nullptr ? arr_NumElemsCADENA(etiquetas_filas) : 0;
    ULONG columnas = etiquetas_columnas != nullptr ? arr_NumElemsCADENA(etiquetas_columnas) : 0;
    ULONG num_valores = valores != nullptr ? arr_NumElemsDouble(valores) : 0;
    auto *panel = new PanelMatriz(filas, columnas, valores);
    panel_anadeEnGrid(panel, 0, 0, panel_crea_vacio());
    for (ULONG c = 0; c < columnas; ++c)
        panel_anadeEnGrid(panel, 0, c + 1, etiqueta("columna_", c, arr_GetCADENA(etiquetas_columnas, c)));
    for (ULONG f = 0; f < filas; ++f)
        panel_anadeEnGrid(panel, f + 1, 0, etiqueta("fila_", f, arr_GetCADENA(etiquetas_filas, f)));
    // Widened before multiplying: in 32 bits, 65536 by 65536 would wrap to 0 and pass for an empty
    // matrix.
    unsigned long long num_celdas = static_cast<unsigned long long>(filas) * columnas;
    VO_ASSERT(num_celdas == num_valores);
    // On a size mismatch the panel shows its labels but no cells, and so writes nothing.
    if (num_celdas != num_valores || valores == nullptr)
        return panel;
    ULONG num_editables = editables != nullptr ? arr_NumElemsBOOL(editables) : 0;
    for (ULONG f = 0; f < filas; ++f)
        for (ULONG c = 0; c < columnas; ++c) {
            // Values are stored row by row: with 3 columns, row 1 and column 2 give position 5.
            ULONG p = f * columnas + c;
            std::string nombre = "celda_" + std::to_string(f) + "_" + std::to_string(c);
            EditDouble_t *edit = tk::edit_double_libre(nombre.c_str(), arr_GetDouble(valores, p), 0.0, 0.0, 0.0, 145);
            // Positions past the end of `editables` are editable, so a null array makes every cell
            // editable.
            bool editable = p >= num_editables || arr_GetBOOL(editables, p) != FALSO;
            edit->solo_lectura = !editable;
            panel_anadeEnGrid(panel, f + 1, c + 1, edit);
            if (editable)
                panel->celdas.push_back({edit, p});
        }
    return panel;
}
