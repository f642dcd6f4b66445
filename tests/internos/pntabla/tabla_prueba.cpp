/*
 * Gives a table test a fresh table and checks, once it is destroyed, that the live counts of
 * blocks, images, callbacks and components are back where they began. The counts are read before
 * the table is created and compared after it is gone, so whatever it still holds shows as a
 * difference. The callback factories pack their answer into a parameter block, and the matching
 * function reads it back at a fixed byte offset when launched, adding one to a shared counter.
 */
#include "tabla_prueba.h"

#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

namespace orv2_pruebas {

int lanzamientos = 0;
// SetUp clears only lanzamientos. This count runs on, so a test compares it with a value it read
// or set itself.
int datos_destruidos = 0;

void destruye_dato(Dato **dato)
{
    ++datos_destruidos;
    delete *dato;
    *dato = nullptr;
}

void TablaPrueba::SetUp()
{
    EntornoLimpio::SetUp();
    lanzamientos = 0;
    bloques_al_empezar_ = vemospy_num_bloques_vivos();
    imagenes_al_empezar_ = imagen_num_vivas();
    callbacks_al_empezar_ = callback_num_vivos();
    componentes_al_empezar_ = toolkit_num_componentes_vivos();
    t = pntabla_crea_vacio();
    ASSERT_NE(t, nullptr);
}

void TablaPrueba::TearDown()
{
    // A live table would count as a leak, so it goes first. If the test has already called
    // destruye_tabla, t is null and nothing is destroyed twice.
    destruye_tabla();
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques_al_empezar_) << "memory blocks left alive";
    EXPECT_EQ(imagen_num_vivas(), imagenes_al_empezar_) << "images left alive";
    EXPECT_EQ(callbacks_nuevos_vivos(), 0) << "callbacks left alive";
    EXPECT_EQ(toolkit_num_componentes_vivos(), componentes_al_empezar_) << "components left alive";
    EntornoLimpio::TearDown();
}

void TablaPrueba::destruye_tabla()
{
    if (t != nullptr)
        i_destruye_pntabla(&t);
    EXPECT_EQ(t, nullptr);
}

i_celda_t *TablaPrueba::celda(ULONG fila, ULONG columna) const
{
    return i_busca_celda(t->celdas, fila, columna);
}

i_dato_t *TablaPrueba::dato_ultimo() const
{
    return t->celda_ultima_metida != nullptr ? t->celda_ultima_metida->dato : nullptr;
}

std::vector<std::pair<ULONG, ULONG>> TablaPrueba::esquinas() const
{
    std::vector<std::pair<ULONG, ULONG>> r;
    for (ULONG i = 0; i < num_celdas(); ++i) {
        const i_posicion_t *p = i_celda(t->celdas, i)->posicion;
        r.emplace_back(p->ind_fila_ini, p->ind_colu_ini);
    }
    return r;
}

long TablaPrueba::callbacks_nuevos_vivos() const
{
    // Both counts become signed before the subtraction, so one callback fewer than at the start
    // gives -1 and not a huge unsigned value.
    return static_cast<long>(callback_num_vivos()) - static_cast<long>(callbacks_al_empezar_);
}

namespace {

VOBOOL responde_vobool(const vemospy_bloque_t *bloque)
{
    ++lanzamientos;
    return static_cast<VOBOOL>(vemospy_lee_u16(bloque, 8));
}

ULONG responde_ulong(const vemospy_bloque_t *bloque)
{
    ++lanzamientos;
    return vemospy_lee_u32(bloque, 8);
}

void *responde_texto(const vemospy_bloque_t *bloque)
{
    ++lanzamientos;
    auto *texto = static_cast<const WCHAR *>(vemospy_lee_puntero(bloque, 8));
    return widestr_nousar_copia_opcional(texto, "prueba", __LINE__);
}

ULONG responde_cumple(const vemospy_bloque_t *bloque)
{
    ++lanzamientos;
    // The slots are packed without padding: the address at 0, the state at 8, the tooltip at 8 + 4
    // = 12. Changing a size in callback_cumple moves the offsets read here.
    auto **destino = static_cast<WCHAR **>(vemospy_lee_puntero(bloque, 0));
    auto *tooltip = static_cast<const WCHAR *>(vemospy_lee_puntero(bloque, 12));
    if (destino != nullptr && tooltip != nullptr)
        *destino = widestr_nousar_copia(tooltip, "prueba", __LINE__);
    return vemospy_lee_u32(bloque, 8);
}

void no_hace_nada(const vemospy_bloque_t *)
{
    ++lanzamientos;
}

}  // namespace

Callback *callback_vobool(VOBOOL respuesta)
{
    // The number of slots comes first, then a size and a value for each: 8 bytes for the datum,
    // then 2 bytes at offset 8, the width responde_vobool reads.
    return callback_nousar_crea(responde_vobool, vemospy_parametro(2, 8, 0, 2, respuesta));
}

Callback *callback_ulong(ULONG respuesta)
{
    return callback_nousar_crea(responde_ulong, vemospy_parametro(2, 8, 0, 4, respuesta));
}

Callback *callback_texto_u(const char16_t *texto)
{
    return callback_nousar_crea(responde_texto, vemospy_parametro(2, 8, 0, 8, texto));
}

Callback *callback_cumple(ULONG estado, const char16_t *tooltip)
{
    return callback_nousar_crea(responde_cumple, vemospy_parametro(3, 8, 0, 4, estado, 8, tooltip));
}

Callback *callback_vacio()
{
    return callback_nousar_crea(no_hace_nada, vemospy_parametro(1, 8, 0));
}

}  // namespace orv2_pruebas
