// The filter list's records, shared by the module's files.
#pragma once

#include <orvanes2/filtrolis.h>

#include <plataforma/arrays.h>

namespace filtrolis {

enum i_tipo_filtro_t : ULONG {
    i_FILTRO_VOBOOL = 0,
    i_FILTRO_TEXTO = 1,
    i_FILTRO_RANGO = 2,
    i_FILTRO_ENUM = 3,
};

// One entry of a list, owned by it.
struct i_datos_filtro_t {
    WCHAR *nombre = nullptr;  // owned copy: the parameter's name
    ULONG tipo_filtro = i_FILTRO_VOBOOL;
    // Borrowed: the host's filter; only the one of `tipo_filtro` is set.
    filtro_vobool_t *filtro_vobool = nullptr;
    filtro_texto_t *filtro_texto = nullptr;
    filtro_rango_t *filtro_rango = nullptr;
    filtro_enum_t *filtro_enum = nullptr;
    // How a range is edited.
    const struct voudcuso_t *udc = nullptr;  // borrowed; null: by the conversion below
    double minimo_edicion = 0.0;
    double maximo_edicion = 0.0;
    ULONG conversion = ORV2_SIN_CONVERSION_UNIDADES;
    double precision_edicion = 0.0;
    WCHAR *texto = nullptr;  // owned copy, optional: shown after an edit without conversion
};

void i_destruye_datos_filtro(i_datos_filtro_t **datos);

// The panel of the filter table over the entries (borrowed).
struct Panel_t *i_panel_tabla_filtros(const ArrPuntero *datos_filtro);

}  // namespace filtrolis

struct filtrolis_t {
    VOBOOL *con_filtrado = nullptr;        // borrowed, may be null: the host's switch
    ArrPuntero *datos_filtro = nullptr;    // owned: the entries (filtrolis::i_datos_filtro_t) in order
};
