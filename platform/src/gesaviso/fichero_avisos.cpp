#include "fichero_avisos.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>

namespace gesaviso_detalle {

namespace {

bool se_escapa(unsigned char c)
{
    return c < 0x21 || c > 0x7E || c == '%';
}

std::string escapa(const std::string &id)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string salida;
    for (unsigned char c : id) {
        if (se_escapa(c)) {
            salida += '%';
            salida += hex[c >> 4];
            salida += hex[c & 0x0F];
        } else {
            salida += static_cast<char>(c);
        }
    }
    return salida;
}

int valor_hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> desescapa(const std::string &texto)
{
    std::string id;
    for (size_t i = 0; i < texto.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(texto[i]);
        if (c != '%') {
            if (se_escapa(c))
                return std::nullopt;
            id += static_cast<char>(c);
            continue;
        }
        if (i + 2 >= texto.size())
            return std::nullopt;
        int alto = valor_hex(texto[i + 1]);
        int bajo = valor_hex(texto[i + 2]);
        if (alto < 0 || bajo < 0)
            return std::nullopt;
        id += static_cast<char>(alto * 16 + bajo);
        i += 2;
    }
    return id;
}

// "<value> <identifier>", the value a decimal VOBOOL.
bool lee_linea(const std::string &linea, Respuestas &respuestas)
{
    size_t blanco = linea.find(' ');
    if (blanco == std::string::npos || blanco == 0 || blanco > 6)
        return false;
    std::string numero = linea.substr(0, blanco);
    size_t inicio = numero[0] == '-' ? 1 : 0;
    if (inicio == numero.size() || numero.find_first_not_of("0123456789", inicio) != std::string::npos)
        return false;
    long valor = std::stol(numero);
    if (valor < INT16_MIN || valor > INT16_MAX)
        return false;
    std::optional<std::string> id = desescapa(linea.substr(blanco + 1));
    if (!id)
        return false;
    respuestas[*id] = static_cast<VOBOOL>(valor);
    return true;
}

}  // namespace

Respuestas lee_fichero(const std::string &ruta)
{
    Respuestas respuestas;
    std::ifstream fichero(ruta, std::ios::binary);
    std::string linea;
    while (std::getline(fichero, linea))
        lee_linea(linea, respuestas);
    return respuestas;
}

bool escribe_fichero(const std::string &ruta, const Respuestas &respuestas)
{
    std::string temporal = ruta + ".tmp";
    {
        std::ofstream fichero(temporal, std::ios::binary | std::ios::trunc);
        for (const auto &[id, valor] : respuestas)
            fichero << valor << ' ' << escapa(id) << '\n';
        fichero.flush();
        if (!fichero) {
            fichero.close();
            std::remove(temporal.c_str());
            return false;
        }
    }
    return std::rename(temporal.c_str(), ruta.c_str()) == 0;
}

}  // namespace gesaviso_detalle
