#include "fichero_avisos.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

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

// The lines of a file: its answers, and the lines that are not one, kept as they are. Empty
// lines are nothing.
void analiza(const std::string &texto, Contenido &contenido)
{
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        std::string linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && !lee_linea(linea, contenido.respuestas))
            contenido.lineas_ilegibles.push_back(linea);
        inicio = fin + 1;
    }
}

std::string texto_de(const Contenido &contenido)
{
    std::string texto;
    for (const auto &[id, valor] : contenido.respuestas)
        texto += std::to_string(valor) + ' ' + escapa(id) + '\n';
    for (const std::string &linea : contenido.lineas_ilegibles)
        texto += linea + '\n';
    return texto;
}

// Closes the descriptor when it goes.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

bool es_fichero_normal(int fd)
{
    struct stat estado;
    return fstat(fd, &estado) == 0 && S_ISREG(estado.st_mode);
}

// Reads what the open file holds; false on a read error.
bool lee_de(int fd, Contenido &contenido)
{
    std::string texto;
    char bloque[4096];
    for (;;) {
        ssize_t leidos = read(fd, bloque, sizeof bloque);
        if (leidos < 0 && errno == EINTR)
            continue;
        if (leidos < 0)
            return false;
        if (leidos == 0)
            break;
        texto.append(bloque, static_cast<size_t>(leidos));
    }
    analiza(texto, contenido);
    return true;
}

bool escribe_todo(int fd, const std::string &texto)
{
    size_t escritos = 0;
    while (escritos < texto.size()) {
        ssize_t n = write(fd, texto.data() + escritos, texto.size() - escritos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        escritos += static_cast<size_t>(n);
    }
    return true;
}

// Locks the open file, waiting a few seconds at most for another process's rewrite.
bool bloquea(int fd)
{
    const timespec espera{0, 1000000};
    for (int intento = 0; intento < 5000; ++intento) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        nanosleep(&espera, nullptr);
    }
    return false;
}

enum class Apertura { Bloqueado, Ilegible, Fallido };

// Opens the file at `ruta` (made, empty, when it is not there yet) and locks it. A writer may
// rename a new file over it meanwhile: the lock holds only once the file locked is still the
// one at `ruta`.
Apertura abre_bloqueado(const std::string &ruta, Descriptor &descriptor)
{
    for (int intento = 0; intento < 100; ++intento) {
        int fd = open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = open(ruta.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0)
                return Apertura::Fallido;
        } else if (fd < 0) {
            return Apertura::Ilegible;
        }
        Descriptor abierto(fd);
        if (!es_fichero_normal(fd))
            return Apertura::Ilegible;
        if (!bloquea(fd))
            return Apertura::Fallido;
        struct stat en_ruta, bloqueado;
        if (stat(ruta.c_str(), &en_ruta) == 0 && fstat(fd, &bloqueado) == 0 && en_ruta.st_dev == bloqueado.st_dev &&
            en_ruta.st_ino == bloqueado.st_ino) {
            descriptor.fd = fd;
            abierto.fd = -1;
            return Apertura::Bloqueado;
        }
    }
    return Apertura::Fallido;
}

// A new file beside `ruta` that no other process or store uses: named after this process,
// with a count for the stale ones a process of the same number may have left.
int crea_temporal(const std::string &ruta, std::string &temporal)
{
    for (int n = 0; n < 100; ++n) {
        temporal = ruta + "." + std::to_string(getpid()) + "." + std::to_string(n) + ".tmp";
        int fd = open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes `contenido` to a temporary file with the mode of the file at `fd`, then renames it
// over `ruta`: a reader sees the old file or the new one, never a cut one.
bool reemplaza(const std::string &ruta, int fd, const Contenido &contenido)
{
    std::string temporal;
    Descriptor nuevo(crea_temporal(ruta, temporal));
    if (nuevo.fd < 0)
        return false;
    struct stat estado;
    bool escrito = escribe_todo(nuevo.fd, texto_de(contenido)) && fstat(fd, &estado) == 0 &&
                   fchmod(nuevo.fd, estado.st_mode & 07777) == 0 && fsync(nuevo.fd) == 0;
    if (!escrito || std::rename(temporal.c_str(), ruta.c_str()) != 0) {
        unlink(temporal.c_str());
        return false;
    }
    return true;
}

}  // namespace

Lectura lee_fichero(const std::string &ruta, Contenido &contenido)
{
    contenido = Contenido{};
    int fd = open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Lectura::NoExiste : Lectura::Ilegible;
    Descriptor abierto(fd);
    return es_fichero_normal(fd) && lee_de(fd, contenido) ? Lectura::Leido : Lectura::Ilegible;
}

Escritura actualiza_fichero(const std::string &ruta, const Respuestas &cambios, Contenido &contenido)
{
    contenido = Contenido{};
    Descriptor bloqueado;
    switch (abre_bloqueado(ruta, bloqueado)) {
    case Apertura::Bloqueado: break;
    case Apertura::Ilegible: return Escritura::Ilegible;
    case Apertura::Fallido: return Escritura::Fallido;
    }
    if (!lee_de(bloqueado.fd, contenido)) {
        contenido = Contenido{};
        return Escritura::Ilegible;
    }
    for (const auto &[id, valor] : cambios)
        contenido.respuestas[id] = valor;
    // The lock goes with the descriptor, after the rename.
    return reemplaza(ruta, bloqueado.fd, contenido) ? Escritura::Escrito : Escritura::Fallido;
}

}  // namespace gesaviso_detalle
