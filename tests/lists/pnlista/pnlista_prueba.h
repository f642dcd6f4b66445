// What the list tests share: a fixture that builds a list's panel and reads its drawn cells,
// and host callbacks that count their calls.
#pragma once

#include <orvanes2/pnlista.h>
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace pruebas_pnlista {

// Counts of a host callback's calls, read through its block's pointer.
struct Contador {
    int llamadas = 0;
    VOBOOL respuesta = FALSO;
    const void *dato = nullptr;
};

// A callback launched without datum that counts (block: the counter).
Callback *cuenta(Contador *contador);
// One launched with a datum (block: its slot, then the counter), answering `respuesta`.
Callback *cuenta_con_dato(Contador *contador);

class PnlistaPrueba : public orv2_testing::EntornoLimpio {
protected:
    void TearDown() override;

    // A new list "lista" with these columns (left aligned, 100 px).
    pnlista_t *crea(std::initializer_list<const char16_t *> columnas);
    pnlista_fila_t *fila(pnlista_fila_t *padre = nullptr);
    // A row under `padre` with a text cell in column 0.
    pnlista_fila_t *fila_texto(const char16_t *texto, pnlista_fila_t *padre = nullptr);
    // The panel, built once; the list is the panel's from then on.
    Panel_t *panel();
    // The panel handed to whoever shows it (a dialog, which destroys it and the list with it).
    Panel_t *entrega();
    orv2_testing::Lista lista();
    // A visible row's cell drawn afresh.
    orv2_testing::CeldaLista celda(ULONG linea, ULONG columna);

    pnlista_t *pnlista_ = nullptr;
    Panel_t *panel_ = nullptr;
    bool entregado_ = false;
};

// The 8-bit load name of an image, for comparisons.
std::string nombre(const Imagen_t *imagen);

}  // namespace pruebas_pnlista
