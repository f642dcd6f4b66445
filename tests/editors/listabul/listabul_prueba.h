// What the tabulated line-list panels' tests share: a list over lines the test describes, shown
// in a dialog the script acts on, and what the toolkit records of a component.
#pragma once

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista_tabulada.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>

#include <orvanes2/listabul.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>
#include <plataforma/toolkit/usuario_listab.h>

#include <string>
#include <vector>

namespace orv2_pruebas {

class Listabul : public orv2_testing::EntornoLimpio {
protected:
    // A line of level `nivel`, searched by its own text.
    static orv2_testing::LineaPrueba linea(const std::string &texto, ULONG nivel = 0)
    {
        orv2_testing::LineaPrueba l;
        l.texto = texto;
        l.nivel = nivel;
        l.buscar = {texto};
        return l;
    }
    // The list over `datos.lineas`, made now.
    ListaTabulada_t *lista(orv2_testing::OpcionesListaPrueba opciones = {})
    {
        listab = datos.crea("lista", opciones);
        return listab;
    }
    // Shows `panel` in the dialog "dlg" with `guion`; answers whether it was accepted.
    bool muestra(Panel_t *panel, orv2_testing::UsuarioGuion::Guion guion)
    {
        usuario.espera("dlg", std::move(guion));
        const VOBOOL aceptado = dlgokcan_lanzaDialogoAceptado_u("dlg", nullptr, u"Lista", panel, FALSO);
        usuario.comprueba_fin();
        return aceptado == CIERTO;
    }

    orv2_testing::ListaTabuladaPrueba datos;
    ListaTabulada_t *listab = nullptr;  // the panel's once placed
};

inline tkusuario_detalle_t detalle(const Componente_t *comp)
{
    tkusuario_detalle_t d;
    tkusuario_detalle(comp, &d);
    return d;
}

inline tkusuario_listab_t detalle_lista(const ListaTabulada_t *lista)
{
    tkusuario_listab_t d;
    tkusuario_listab(lista, &d);
    return d;
}

inline std::string describe(const Componente_t *comp)
{
    return orv2_testing::toma(tkusuario_describe_componente(comp));
}

// The names of a component's children, in order.
inline std::vector<std::string> hijos(const Componente_t *comp)
{
    std::vector<std::string> nombres;
    for (ULONG i = 0; comp != nullptr && i < tkusuario_num_hijos(comp); ++i)
        nombres.push_back(detalle(tkusuario_hijo(comp, i)).nombre);
    return nombres;
}

}  // namespace orv2_pruebas
