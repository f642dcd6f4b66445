// What the element-selection tests share: English texts, the host's arrays made from literals
// and freed after the test, a dialog that shows a panel, and the counts of what stays alive.
#pragma once

#include <orvanes2/pnselele.h>
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/arrays.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace pruebas_pnselele {

using orv2_testing::Dialogo;
using orv2_testing::utf8;

class PnseleleTest : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override;
    void TearDown() override;

    // The host's arrays, freed at the end of the test.
    ArrULong *ids(const std::vector<ULONG> &valores);
    ArrCadenaU *textos(const std::vector<const char16_t *> &valores);
    ArrBool *booleanos(const std::vector<VOBOOL> &valores);
    // A new object with one element per text, identifiers 0, 1, 2...
    pnselele_t *objeto(const std::vector<const char16_t *> &valores, const char16_t *titulo_check = nullptr,
                       const char16_t *titulo_columna = u"Name");

    // Shows `panel` in the dialog "seleccion", played by `guion`, during which the warning
    // boxes `avisos` (their messages, in order; each answered with OK) are expected; answers
    // whether it was accepted.
    bool muestra(Panel_t *panel, std::function<void(Dialogo &)> guion, std::vector<std::string> avisos = {});

    // Whether every component and image made since SetUp is gone.
    void sin_restos();

    static std::vector<ULONG> valores(const ArrULong *array);
    static std::vector<VOBOOL> valores(const ArrBool *array);
    // A new image named "icono".
    static Imagen_t *icono();

    std::vector<ArrULong *> ulongs_;
    std::vector<ArrCadenaU *> cadenas_;
    std::vector<ArrBool *> booleanos_;
    ULONG componentes_ = 0;
    size_t imagenes_ = 0;
};

// The texts of a list's text column (the last of the element's own columns), line by line.
std::vector<std::string> textos_lista(orv2_testing::Lista &l, ULONG columna);
// The checks of column 0, line by line ("x" or "-").
std::string checks(orv2_testing::Lista &l);

}  // namespace pruebas_pnselele
