// Runs a fuzz entry point without libFuzzer: every file of the corpora given, then a batch of
// mutations of them from a fixed seed, so the suite replays the same inputs on every compiler.
//
//     <harness>_repite [--prefijos] [--mutaciones N] [--semilla S] CORPUS_DIR_OR_FILE...
//
// With --prefijos, every proper prefix of each corpus file runs too (a reader that must refuse
// a text cut short anywhere).
//
// An input that kills the run is written to <harness>-fallo.bin in the working folder first.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ORV2_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV2_CON_ASAN 1
#endif
#endif
#ifdef ORV2_CON_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t num_datos);

namespace {

using Bytes = std::vector<uint8_t>;

// The input being run and where it goes if the run dies, kept where a signal handler reaches them.
const Bytes *g_actual = nullptr;
char g_fichero_fallo[4096];

void guarda_actual()
{
    if (g_actual == nullptr)
        return;
    int fd = ::open(g_fichero_fallo, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    size_t hecho = 0;
    while (hecho < g_actual->size()) {
        ssize_t n = ::write(fd, g_actual->data() + hecho, g_actual->size() - hecho);
        if (n <= 0)
            break;
        hecho += static_cast<size_t>(n);
    }
    ::close(fd);
    static const char aviso[] = "\nfuzz: the failing input was written to ";
    (void)!::write(2, aviso, sizeof aviso - 1);
    (void)!::write(2, g_fichero_fallo, std::strlen(g_fichero_fallo));
    (void)!::write(2, "\n", 1);
}

void al_morir(int senal)
{
    guarda_actual();
    std::signal(senal, SIG_DFL);
    std::raise(senal);
}

// splitmix64: a fixed sequence on every platform and standard library.
struct Azar {
    uint64_t estado;
    uint64_t siguiente()
    {
        uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t hasta(size_t n) { return n == 0 ? 0 : static_cast<size_t>(siguiente() % n); }
};

// Values that headers' lengths, offsets and counts break on.
constexpr uint32_t EXTREMOS[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF,
                                 0x10000, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};

void muta(Bytes &b, const std::vector<Bytes> &corpus, Azar &azar)
{
    for (size_t cambios = 1 + azar.hasta(4); cambios > 0; --cambios) {
        size_t pos = azar.hasta(b.size() + 1);
        switch (azar.hasta(8)) {
        case 0:  // one bit
            if (pos < b.size())
                b[pos] ^= static_cast<uint8_t>(1u << azar.hasta(8));
            break;
        case 1:  // one byte
            if (pos < b.size())
                b[pos] = static_cast<uint8_t>(azar.siguiente());
            break;
        case 2: {  // a value that breaks lengths, little- or big-endian, 1 to 4 bytes wide
            uint32_t v = EXTREMOS[azar.hasta(std::size(EXTREMOS))];
            size_t ancho = 1 + azar.hasta(4);
            bool grande = azar.hasta(2) == 1;
            for (size_t k = 0; k < ancho && pos + k < b.size(); ++k)
                b[pos + k] = static_cast<uint8_t>(v >> (8 * (grande ? ancho - 1 - k : k)));
            break;
        }
        case 3:  // cut short
            b.resize(pos);
            break;
        case 4:  // drop a run
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(pos),
                    b.begin() + static_cast<std::ptrdiff_t>(pos + azar.hasta(b.size() - pos + 1)));
            break;
        case 5: {  // insert random bytes
            Bytes nuevos(1 + azar.hasta(16));
            for (uint8_t &c : nuevos)
                c = static_cast<uint8_t>(azar.siguiente());
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(pos), nuevos.begin(), nuevos.end());
            break;
        }
        case 6: {  // repeat a run
            size_t largo = azar.hasta(std::min<size_t>(b.size() - std::min(pos, b.size()), 64) + 1);
            Bytes copia(b.begin() + static_cast<std::ptrdiff_t>(std::min(pos, b.size())),
                        b.begin() + static_cast<std::ptrdiff_t>(std::min(pos, b.size()) + largo));
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(std::min(pos, b.size())), copia.begin(), copia.end());
            break;
        }
        default: {  // this input's head on another's tail
            const Bytes &otro = corpus[azar.hasta(corpus.size())];
            size_t desde = azar.hasta(otro.size() + 1);
            b.resize(std::min(pos, b.size()));
            b.insert(b.end(), otro.begin() + static_cast<std::ptrdiff_t>(desde), otro.end());
            break;
        }
        }
    }
}

void ejecuta(const Bytes &entrada)
{
    // Exactly the input's size on the heap, so a read past its end is seen by the sanitizer.
    Bytes copia(entrada);
    copia.shrink_to_fit();
    g_actual = &copia;
    LLVMFuzzerTestOneInput(copia.empty() ? nullptr : copia.data(), copia.size());
    g_actual = nullptr;
}

bool lee(const std::filesystem::path &ruta, std::vector<Bytes> &corpus)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        return false;
    corpus.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    unsigned long mutaciones = 0;
    uint64_t semilla = 1;
    bool prefijos = false;
    std::vector<std::filesystem::path> rutas;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--prefijos")
            prefijos = true;
        else if ((arg == "--mutaciones" || arg == "--semilla") && i + 1 < argc)
            (arg == "--mutaciones" ? mutaciones : semilla) = std::strtoull(argv[++i], nullptr, 10);
        else
            rutas.emplace_back(arg);
    }
    std::vector<Bytes> corpus;
    for (const auto &ruta : rutas) {
        std::vector<std::filesystem::path> ficheros;
        if (std::filesystem::is_directory(ruta)) {
            for (const auto &e : std::filesystem::directory_iterator(ruta))
                if (e.is_regular_file())
                    ficheros.push_back(e.path());
            std::sort(ficheros.begin(), ficheros.end());  // the same order everywhere
        } else {
            ficheros.push_back(ruta);
        }
        for (const auto &f : ficheros)
            if (!lee(f, corpus)) {
                std::fprintf(stderr, "fuzz: cannot read %s\n", f.c_str());
                return 2;
            }
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "usage: %s [--prefijos] [--mutaciones N] [--semilla S] CORPUS_DIR_OR_FILE...\n",
                     argv[0]);
        return 2;
    }

    std::snprintf(g_fichero_fallo, sizeof g_fichero_fallo, "%s-fallo.bin",
                  std::filesystem::path(argv[0]).filename().c_str());
    std::signal(SIGABRT, al_morir);
#ifdef ORV2_CON_ASAN
    // The sanitizer reports a bad access itself and then calls this.
    __sanitizer_set_death_callback(guarda_actual);
#else
    std::signal(SIGSEGV, al_morir);
#endif

    size_t num_prefijos = 0;
    for (const Bytes &entrada : corpus) {
        ejecuta(entrada);
        for (size_t n = 0; prefijos && n < entrada.size(); ++n, ++num_prefijos)
            ejecuta(Bytes(entrada.begin(), entrada.begin() + static_cast<std::ptrdiff_t>(n)));
    }
    Azar azar{semilla};
    for (unsigned long k = 0; k < mutaciones; ++k) {
        Bytes entrada = corpus[azar.hasta(corpus.size())];
        muta(entrada, corpus, azar);
        ejecuta(entrada);
    }
    std::printf("fuzz: %zu corpus inputs, %zu prefixes and %lu mutations (seed %llu) ran cleanly\n", corpus.size(),
                num_prefijos, mutaciones, static_cast<unsigned long long>(semilla));
    return 0;
}
