// Button groups: buttons of which one at a time is pressed; the pressed one's value goes into
// the host's variable when the dialog accepts.
#define VO_ORIGEN "toolkit"

#include "acciones.h"
#include "modelo.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tk {
struct BotonGrupo;
}

struct BotonGrp_t {
    std::string nombre;
    ULONG *valor = nullptr;                 // borrowed: the host's; null writes nothing
    std::vector<tk::BotonGrupo *> botones;  // borrowed, in the order added
    bool con_duenyo = false;                // attached to the panel of its first button
};

namespace tk {

struct BotonGrupo : Boton {
    BotonGrupo(const char *n, BotonGrp_t *g, ULONG v) : Boton(n, u"", Rol::Ninguno), grupo(g), valor(v) {}
    ~BotonGrupo() override
    {
        if (grupo != nullptr)
            std::erase(grupo->botones, this);
    }
    BotonGrp_t *grupo;  // borrowed; cleared when the group dies first
    ULONG valor;        // its order of adding in the group

    void escribe_vinculo() override
    {
        if (grupo != nullptr && grupo->valor != nullptr && marcado)
            *grupo->valor = valor;
    }
    std::string atributos_descritos() const override
    {
        std::string r;
        if (grupo != nullptr)
            r += " grupo=" + entre_comillas(de_8bit(grupo->nombre.c_str()));
        if (imagen != nullptr)
            r += " icono=" + entre_comillas(de_8bit(imagen_nombre(imagen)));
        return r + (marcado ? " pulsado" : " sin_pulsar");
    }
};

bool pulsa_en_grupo(Boton *b)
{
    auto *bg = dynamic_cast<BotonGrupo *>(b);
    if (bg == nullptr)
        return false;
    if (bg->grupo != nullptr)
        for (BotonGrupo *otro : bg->grupo->botones)
            otro->marcado = otro == bg;
    else
        bg->marcado = true;
    return true;
}

}  // namespace tk

namespace {

void destruye_grupo(void **dato)
{
    auto *grupo = static_cast<BotonGrp_t *>(*dato);
    for (tk::BotonGrupo *b : grupo->botones)
        b->grupo = nullptr;
    delete grupo;
    *dato = nullptr;
}

}  // namespace

extern "C" {

struct BotonGrp_t *nousar_botongrp_crea(const char *nombre, ULONG *valor)
{
    auto *grupo = new BotonGrp_t;
    grupo->nombre = nombre != nullptr ? nombre : "";
    grupo->valor = valor;
    return grupo;
}

struct Componente_t *botongrp_anadeBotonEnGrid(struct Panel_t *panel, struct BotonGrp_t *grupo, ULONG fila,
                                               ULONG columna, const char *nombre, struct Imagen_t *imagen,
                                               ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(panel);
    VO_ASSERT_NO_NULL(grupo);
    if (panel == nullptr || grupo == nullptr) {
        imagen_destruye(&imagen);
        return nullptr;
    }
    auto valor = static_cast<ULONG>(grupo->botones.size());
    auto *b = new tk::BotonGrupo(nombre, grupo, valor);
    b->imagen = imagen;
    b->marcado = grupo->valor != nullptr && *grupo->valor == valor;
    grupo->botones.push_back(b);
    panel_anadeEnGrid(panel, fila, columna, b);
    if (!grupo->con_duenyo) {
        grupo->con_duenyo = true;
        comp_destruyeDato(panel_getComp(panel), "struct BotonGrp_t *", grupo, destruye_grupo);
    }
    return b;
}

}  // extern "C"
