// Documents: the object, its lifetime, its texts and line breaks, and its text form.
#define VO_ORIGEN "docuobj"

#include "documento.h"

#include <plataforma/asercion.h>

#include "../cadenas/textos.h"
#include "../unicode/cp1252.h"

#include <string>

namespace {

ULONG g_vivos = 0;

// UTF-8 of a UTF-16 text, between quotes, with \n, \t, " and \ escaped so a node stays one line.
std::string entre_comillas(const std::u16string &texto)
{
    std::string salida = "\"";
    for (size_t i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < texto.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (texto[++i] - 0xDC00);
        switch (c) {
        case '\n': salida += "\\n"; continue;
        case '\t': salida += "\\t"; continue;
        case '"': salida += "\\\""; continue;
        case '\\': salida += "\\\\"; continue;
        default: break;
        }
        if (c < 0x80) {
            salida += static_cast<char>(c);
        } else if (c < 0x800) {
            salida += static_cast<char>(0xC0 | (c >> 6));
            salida += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            salida += static_cast<char>(0xE0 | (c >> 12));
            salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            salida += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            salida += static_cast<char>(0xF0 | (c >> 18));
            salida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            salida += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return salida + "\"";
}

void describe(const Documento_t &nodo, int nivel, std::string &salida)
{
    std::string sangria(static_cast<size_t>(nivel) * 2, ' ');
    switch (nodo.tipo) {
    case Documento_t::Tipo::documento:
        salida += sangria + "documento " + entre_comillas(cp1252::a_utf16(nodo.nombre)) + "\n";
        break;
    case Documento_t::Tipo::texto:
        salida += sangria + "texto " + entre_comillas(nodo.texto) + "\n";
        break;
    case Documento_t::Tipo::salto_de_linea:
        salida += sangria + "salto_de_linea\n";
        break;
    case Documento_t::Tipo::celda:
        salida += sangria + "celda\n";
        break;
    case Documento_t::Tipo::tabla: {
        const TablaDocumento_t &tabla = *nodo.tabla;
        salida += sangria + "tabla" + (tabla.todas_las_lineas ? " todas_las_lineas" : "") +
                  (tabla.cerrada ? " cerrada" : "") + "\n";
        for (const TablaDocumento_t::Celda &celda : tabla.celdas) {
            salida += sangria + "  celda " + std::to_string(celda.fila) + "," + std::to_string(celda.columna) +
                      " estilo " + std::to_string(celda.estilo) + "\n";
            for (const auto &objeto : celda.contenido->objetos)
                describe(*objeto, nivel + 2, salida);
        }
        return;
    }
    }
    for (const auto &objeto : nodo.objetos)
        describe(*objeto, nivel + 1, salida);
}

}  // namespace

namespace docuobj_detalle {

Documento_t *anade(Documento_t *documento, Documento_t::Tipo tipo)
{
    auto nodo = std::make_unique<Documento_t>();
    nodo->tipo = tipo;
    documento->objetos.push_back(std::move(nodo));
    return documento->objetos.back().get();
}

Documento_t *nuevo_vivo(Documento_t::Tipo tipo)
{
    ++g_vivos;
    auto *documento = new Documento_t;
    documento->tipo = tipo;
    return documento;
}

}  // namespace docuobj_detalle

extern "C" {

struct Documento_t *docuobj_creaDocumento(const char *nombre)
{
    Documento_t *documento = docuobj_detalle::nuevo_vivo(Documento_t::Tipo::documento);
    documento->nombre = nombre != nullptr ? nombre : "";
    return documento;
}

void docuobj_destruye(struct Documento_t **documento)
{
    if (documento == nullptr || *documento == nullptr)
        return;
    delete *documento;
    *documento = nullptr;
    --g_vivos;
}

ULONG docuobj_num_vivos(void)
{
    return g_vivos;
}

void docuobj_anadeObjetoTexto(struct Documento_t *documento, const char *texto, struct Documento_t **objeto)
{
    VO_ASSERT_NO_NULL(documento);
    VO_ASSERT_NO_NULL(texto);
    if (documento == nullptr || texto == nullptr)
        return;
    Documento_t *nodo = docuobj_detalle::anade(documento, Documento_t::Tipo::texto);
    nodo->texto = cp1252::a_utf16(texto);
    if (objeto != nullptr)
        *objeto = nodo;
}

void docuobj_saltoDeLinea(struct Documento_t *documento)
{
    VO_ASSERT_NO_NULL(documento);
    if (documento != nullptr)
        docuobj_detalle::anade(documento, Documento_t::Tipo::salto_de_linea);
}

struct Documento_t *docuobj_creaCelda(const char *texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return nullptr;
    Documento_t *celda = docuobj_detalle::nuevo_vivo(Documento_t::Tipo::celda);
    docuobj_anadeObjetoTexto(celda, texto, nullptr);
    return celda;
}

char *docuobj_describe(const struct Documento_t *documento)
{
    VO_ASSERT_NO_NULL(documento);
    if (documento == nullptr)
        return nullptr;
    std::string salida;
    describe(*documento, 0, salida);
    return textos::nuevo(salida);
}

}  // extern "C"
