// The syntax editor's component: a rich text (texto_rico.h) of kind "editor_sintaxis" over a
// plain 8-bit text, with its highlighting rules, its binding to the host's text variable and
// whether the user may edit it.
#pragma once

#include "resaltado.h"
#include "texto_rico.h"

#include <plataforma/toolkit/editsint.h>

struct EditSint_t : RTFText_t {
    EditSint_t(const char *nombre, bool solo_lectura, ULONG filas, ULONG columnas);

    bool solo_lectura;
    char **vinculo8 = nullptr;  // the host's variable (borrowed), or null
    tk::ReglasResaltado reglas;
    // Kept as given and never read: pair 1's second pointer and pair 2.
    const void *comentario_2 = nullptr;
    const void *personal[2] = {nullptr, nullptr};

    // The text as shown, one paragraph per line.
    void pon_texto(const char *texto8);
    void escribe_vinculo() override;
    std::string atributos_descritos() const override;
    std::string describe_contenido(int nivel) const override;
};

namespace tk {

// The editor of a component, or null (without a report) for any other kind.
inline EditSint_t *editor_sintaxis(Componente_t *comp)
{
    return comp != nullptr && comp->tipo == Tipo::EditorSintaxis ? static_cast<EditSint_t *>(comp) : nullptr;
}

}  // namespace tk
