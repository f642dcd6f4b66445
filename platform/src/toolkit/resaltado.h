// The syntax editor's highlighting: a text's keywords, user types and comments under the rules
// of its three pairs. A pure function of the text and the rules, kept apart from the component.
#pragma once

#include <plataforma/ordenados.h>

#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct ReglasResaltado {
    std::u16string marcador;                 // the comment marker; empty: none
    const acadorde_t *palabras = nullptr;    // borrowed; null: empty
    const acadorde_t *tipos = nullptr;       // borrowed; null: empty
};

enum class ClaseResaltado { Palabra, Tipo, Comentario };

// A stretch of the text: [inicio, inicio + longitud).
struct TramoResaltado {
    ClaseResaltado clase;
    size_t inicio;
    size_t longitud;
    bool operator==(const TramoResaltado &) const = default;
};

// The classified stretches in text order. A comment runs from its marker up to the line break
// (not included) or the end.
std::vector<TramoResaltado> resalta(std::u16string_view texto, const ReglasResaltado &reglas);

// "palabra:int tipo:MiTipo comentario:\"// c\"": each stretch of `resalta`, the comment quoted
// as describe quotes texts.
std::string describe_resaltado(std::u16string_view texto, const ReglasResaltado &reglas);

}  // namespace tk
