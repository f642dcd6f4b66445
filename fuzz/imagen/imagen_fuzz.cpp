// Fuzz entry point of the image loader: the first byte picks the declared kind (its value mod 4:
// icon, BMP, an unknown kind, JPEG), the rest is the file.
#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

datos_recurso_imagen_t g_datos;
uint32_t g_tipo;

datos_recurso_imagen_t *datos()
{
    return &g_datos;
}

void tipo(recurso_imagen_t *recurso)
{
    recurso->tipo_imagen = g_tipo;
    datos_recurso_imagen_t *d = datos();
    std::memcpy(reinterpret_cast<unsigned char *>(recurso) + offsetof(recurso_imagen_t, datos_recurso), &d, sizeof d);
}

void falla(const char *por_que)
{
    std::fprintf(stderr, "image loader: %s\n", por_que);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *entrada, size_t num_bytes)
{
    static const bool callado = (error_interno_set_imprime(FALSO), true);
    (void)callado;
    if (num_bytes == 0)
        return 0;
    g_tipo = entrada[0] % 4u;
    // The file alone in a block of its size, so a read on either side of it is seen.
    std::unique_ptr<uint8_t[]> fichero(new uint8_t[num_bytes - 1]);
    std::memcpy(fichero.get(), entrada + 1, num_bytes - 1);
    g_datos.bytes_fichero = fichero.get();
    g_datos.num_bytes_fichero = num_bytes - 1;
    g_datos.reservado = 0;

    error_interno_limpia_registro();
    struct Imagen_t *imagen = imagen_nousar_carga_recurso(tipo, 0, "fuzz", "entrada");
    ULONG informes = error_interno_num_informes();
    error_interno_limpia_registro();
    if (imagen == nullptr) {
        if (informes != 1)
            falla("a refused file must be reported exactly once");
        return 0;
    }
    if (informes != 0)
        falla("a loaded file was also reported");
    if (imagen_getAncho(imagen) == 0 || imagen_getAlto(imagen) == 0)
        falla("a loaded image has no size");
    struct Imagen_t *copia = imagen_copia(imagen);
    if (imagen_sonIguales(imagen, copia) == FALSO)
        falla("a copy differs from its image");
    imagen_destruye(&copia);
    imagen_destruye(&imagen);
    return 0;
}
