// Fuzz entry point of the command-line reading of the process-launch library: any text read as
// a program's arguments gives a vector that, quoted back by the Windows rules, reads the same;
// a text read as a whole command line starts its first argument, or nothing.
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/sincro.h>
#include <plataforma/unicode.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_vector;

VOBOOL graba(const sincro_lanzamiento_t *l, void *)
{
    g_vector.assign(l->argumentos, l->argumentos + l->num_argumentos);
    return CIERTO;
}

void falla(const char *por_que)
{
    std::fprintf(stderr, "command line: %s\n", por_que);
    std::abort();
}

// The UTF-16 of the launcher's UTF-8, which came from Windows-1252: one to three bytes a
// character.
std::u16string utf16(const std::string &utf8)
{
    std::u16string r;
    for (size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : 2;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        r.push_back(static_cast<char16_t>(c));
        i += static_cast<size_t>(extra) + 1;
    }
    return r;
}

// An argument as a command line must hold it for it to read back the same.
std::u16string entre_comillas(const std::u16string &a)
{
    if (!a.empty() && a.find_first_of(u" \t\"") == std::u16string::npos)
        return a;
    std::u16string r = u"\"";
    size_t barras = 0;
    for (char16_t c : a) {
        if (c == u'\\') {
            ++barras;
            continue;
        }
        r.append(c == u'"' ? 2 * barras + 1 : barras, u'\\');
        barras = 0;
        r += c;
    }
    r.append(2 * barras, u'\\');
    return r + u"\"";
}

// The vector the launcher is handed for a program of this system and `argumentos`.
std::vector<std::string> lee(const std::u16string &argumentos)
{
    g_vector.clear();
    if (sincro_ejecuta_programa_sin_esperar_finalizacion_u(nullptr, u"/p", argumentos.c_str(), 0) != CIERTO)
        falla("a program of this system starts");
    if (g_vector.empty() || g_vector[0] != "/p")
        falla("the program comes first");
    return g_vector;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *entrada, size_t num_bytes)
{
    static const bool preparado = (error_interno_set_imprime(FALSO), sincro_set_lanzador(graba, nullptr), true);
    (void)preparado;
    error_interno_limpia_registro();
    // The text ends at a NUL, as the host's would.
    std::string bytes(reinterpret_cast<const char *>(entrada), num_bytes);
    WCHAR *texto = unicode_convierte_ANSI_a_UNICODE(bytes.c_str());
    std::u16string argumentos(texto);
    widestr_nousar_destruye(&texto, "fuzz", __LINE__);

    std::vector<std::string> vector = lee(argumentos);
    std::u16string citados;
    for (size_t i = 1; i < vector.size(); ++i)
        citados += (i > 1 ? u" " : u"") + entre_comillas(utf16(vector[i]));
    if (lee(citados) != vector)
        falla("the arguments quoted back read the same");
    if (error_interno_num_informes() != 0)
        falla("arguments are read without reports");

    g_vector.clear();
    VOBOOL inicio = sincro_ejecuta_aplicacion_ex(nullptr, argumentos.c_str(), 0, 0, 0, 0, 0);
    if (inicio == CIERTO && (g_vector.empty() || g_vector[0].empty()))
        falla("a start without a program");
    // A line without a program is reported; one on a drive that is not mapped names nothing.
    if (inicio != CIERTO && (error_interno_num_informes() > 1 || !g_vector.empty()))
        falla("a refused line is reported once at most and starts nothing");
    return 0;
}
