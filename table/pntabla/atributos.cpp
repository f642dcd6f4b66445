// The attributes of a table: each stores its value only; the build reads them.
#include "ancho.h"
#include "modelo.h"

#include <plataforma/cadenas.h>

using namespace pntabla;

extern "C" {

// A table rejected by i_hay_tabla is left untouched and the call simply returns. The setters below
// start with the same guard, except the narrow title one, which leaves the test to its wide twin.
// A later call overwrites the earlier value.
void pntabla_set_atributo_con_cabecera(struct pntabla_t *pntabla, VOBOOL con_cabecera)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_con_cabecera = con_cabecera;
}

void pntabla_set_atributo_con_cabeceras_en_negrita(struct pntabla_t *pntabla, VOBOOL negrita)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_con_cabeceras_en_negrita = negrita;
}

void pntabla_set_atributo_con_columna_posicion(struct pntabla_t *pntabla, VOBOOL con_columna)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_con_columna_posicion = con_columna;
}

// One-way switch: with no flag to pass, this setter can turn the attribute on but not back off.
void pntabla_set_atributo_crear_tabla_cuando_se_muestre_la_primera_vez(struct pntabla_t *pntabla)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_crear_tabla_cuando_se_muestre_la_primera_vez = CIERTO;
}

void pntabla_set_atributo_edicion_en_dcapa(struct pntabla_t *pntabla, VOBOOL en_dcapa)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_edicion_en_dcapa = en_dcapa;
}

void pntabla_set_atributo_editar_al_pulsar_sobre_un_campo_etiqueta(struct pntabla_t *pntabla)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_editar_al_pulsar_sobre_un_campo_etiqueta = CIERTO;
}

// Paging lives in the separate paginado object, so that object must exist as well as the table.
// One call both switches paging on and sets its size; num_lineas_por_pagina is stored as given,
// zero included.
void pntabla_set_atributo_mostrar_por_paginas(struct pntabla_t *pntabla, ULONG num_lineas_por_pagina)
{
    if (!i_hay_tabla(pntabla))
        return;
    // The plain test after the assertion keeps a null paginado from being dereferenced wherever
    // execution goes on past the assertion.
    VO_ASSERT_NO_NULL(pntabla->paginado);
    if (pntabla->paginado == nullptr)
        return;
    pntabla->paginado->con_paginado = CIERTO;
    pntabla->paginado->atributo_num_lineas_por_pagina = num_lineas_por_pagina;
}

// Call order matters together with pntabla_set_atributo_seleccion_multiple: a nonzero tipo set
// before that call survives it, while a tipo set afterwards replaces whatever it chose, even with
// 0.
void pntabla_set_atributo_muestra_seleccion(struct pntabla_t *pntabla, ULONG tipo)
{
    if (!i_hay_tabla(pntabla))
        return;
    VO_ASSERT_NO_NULL(pntabla->seleccion);
    if (pntabla->seleccion != nullptr)
        pntabla->seleccion->tipo_muestra_seleccion = tipo;
}

// Works in the negative: the call stores FALSO, and there is no parameter through which it could
// restore CIERTO.
void pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios(struct pntabla_t *pntabla)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_aceptar_datos_al_producirse_cambios = FALSO;
}

// The minimum and the alternation flag are stored as a pair, so a caller that changes one has to
// pass the other again.
void pntabla_set_atributo_num_minimo_filas_tabla(struct pntabla_t *pntabla, ULONG num_minimo_filas,
                                                  VOBOOL filas_vacias_alternas)
{
    if (!i_hay_tabla(pntabla))
        return;
    pntabla->atributo_num_minimo_filas_tabla = num_minimo_filas;
    pntabla->atributo_filas_vacias_alternas = filas_vacias_alternas;
}

void pntabla_set_atributo_pegado(struct pntabla_t *pntabla, ULONG pegado)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_pegado = pegado;
}

void pntabla_set_atributo_permitir_usar_teclas_izquierda_derecha(struct pntabla_t *pntabla)
{
    if (!i_hay_tabla(pntabla))
        return;
    VO_ASSERT_NO_NULL(pntabla->seleccion);
    if (pntabla->seleccion != nullptr)
        pntabla->seleccion->atributo_teclas_izquierda_derecha = CIERTO;
}

void pntabla_set_atributo_redimensionable(struct pntabla_t *pntabla, VOBOOL redimensionable)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_redimensionable = redimensionable;
}

// Besides the flag, this guarantees a nonzero mark type. If tipo_muestra_seleccion is 0 it becomes
// 2; if it is already 1 or 3 it stays that way.
void pntabla_set_atributo_seleccion_multiple(struct pntabla_t *pntabla)
{
    if (!i_hay_tabla(pntabla))
        return;
    VO_ASSERT_NO_NULL(pntabla->seleccion);
    if (pntabla->seleccion == nullptr)
        return;
    pntabla->seleccion->atributo_seleccion_multiple = CIERTO;
    // Marks must show: rows unless the host chose how already.
    if (pntabla->seleccion->tipo_muestra_seleccion == 0)
        pntabla->seleccion->tipo_muestra_seleccion = 2;
}

void pntabla_set_atributo_tipo_borde_tabla(struct pntabla_t *pntabla, ULONG tipo_borde)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_tipo_borde_tabla = tipo_borde;
}

void pntabla_set_atributo_tipo_expansion(struct pntabla_t *pntabla, ULONG tipo_expansion)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_tipo_expansion = tipo_expansion;
}

// Line type and thickness are overwritten together; passing only a new type is not possible.
void pntabla_set_atributo_tipo_lineas_tabla(struct pntabla_t *pntabla, ULONG tipo_lineas, VOBOOL linea_gruesa)
{
    if (!i_hay_tabla(pntabla))
        return;
    pntabla->atributo_tipo_lineas_tabla = tipo_lineas;
    pntabla->atributo_linea_gruesa = linea_gruesa;
}

void pntabla_set_atributo_tipo_scroll(struct pntabla_t *pntabla, ULONG tipo_scroll)
{
    if (i_hay_tabla(pntabla))
        pntabla->atributo_tipo_scroll = tipo_scroll;
}

// The table owns titulo_tabla, which is why the old string is destroyed here and the caller's
// pointer is not stored directly. The alignment is replaced along with the text.
void pntabla_set_atributo_titulo_tabla_u(struct pntabla_t *pntabla, const WCHAR *titulo, ULONG alineacion)
{
    if (!i_hay_tabla(pntabla))
        return;
    // The title is set once; a second one replaces the first rather than leaking it.
    VO_ASSERT(pntabla->titulo_tabla == NULL);
    // This runs before titulo is read, so titulo must not point into the table's current title.
    widestr_destruye(&pntabla->titulo_tabla);
    pntabla->titulo_tabla = widestr_copia_opcional(titulo);
    pntabla->alineacion_titulo_tabla = alineacion;
}

void pntabla_set_atributo_titulo_tabla(struct pntabla_t *pntabla, const char *titulo, ULONG alineacion)
{
    // A temporary made by i_Ancho lives until the end of this full expression, so the wide text
    // stays valid for the whole inner call.
    pntabla_set_atributo_titulo_tabla_u(pntabla, i_Ancho(titulo), alineacion);
}

}  // extern "C"
