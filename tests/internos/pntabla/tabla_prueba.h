// What the white-box tests of the table share: a new table per test, destroyed at the end
// through the module's own destructor, the live counters that show nothing leaked, and host
// callbacks that count their launches.
#pragma once

#include "modelo.h"

#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/callback.h>
#include <plataforma/cadenas.h>

#include <string>
#include <utility>
#include <vector>

// The tests read the module's internals by their own names.
using namespace pntabla;

namespace orv2_pruebas {

class TablaPrueba : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override;
    void TearDown() override;

    // Destroys the table now (TearDown then checks the counters).
    void destruye_tabla();
    // The cell starting at (fila, columna), or none; the last cell appended and its data.
    i_celda_t *celda(ULONG fila, ULONG columna) const;
    i_celda_t *ultima() const { return t->celda_ultima_metida; }
    i_dato_t *dato_ultimo() const;
    ULONG num_filas() const { return i_num_filas(t->filas); }
    ULONG num_celdas() const { return i_num_celdas(t->celdas); }
    i_fila_t *fila(ULONG indice) const { return i_fila_existente(t->filas, indice); }
    // The corner of every cell, in set order.
    std::vector<std::pair<ULONG, ULONG>> esquinas() const;
    // Callbacks alive now beyond those alive when the test began.
    long callbacks_nuevos_vivos() const;

    struct pntabla_t *t = nullptr;

private:
    size_t bloques_al_empezar_ = 0;
    size_t imagenes_al_empezar_ = 0;
    size_t callbacks_al_empezar_ = 0;
    ULONG componentes_al_empezar_ = 0;
};

// Host callbacks for tests. Each has a leading 8-byte slot for the datum; every launch is
// counted in `lanzamientos`.
extern int lanzamientos;
Callback *callback_vobool(VOBOOL respuesta);
Callback *callback_ulong(ULONG respuesta);
// Answers a new copy of `texto` (a literal; null answers null).
Callback *callback_texto_u(const char16_t *texto);
// Answers `estado` and leaves a new copy of `tooltip` (null: nothing) at the address it is
// launched with.
Callback *callback_cumple(ULONG estado, const char16_t *tooltip);
Callback *callback_vacio();

// A host datum for the table to destroy, and the count of those destroyed.
struct Dato {
    int valor;
};
extern int datos_destruidos;
void destruye_dato(Dato **dato);

}  // namespace orv2_pruebas
