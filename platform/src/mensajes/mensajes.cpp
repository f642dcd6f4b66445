#define VO_ORIGEN "mensajes"

#include <plataforma/mensajes.h>

#include <plataforma/asercion.h>

namespace {

ULONG g_idioma_actual = MENSAJES_IDIOMA_ESPANOL;

constexpr WCHAR k_texto_vacio[] = u"";

// The current slot's text after its prefix. A record that cannot give one (no function, a
// missing text, a text shorter than its prefix) is reported and answers the empty text.
const WCHAR *texto_de(mensajes_FPtr_original funcion_mensaje)
{
    VO_ASSERT_NO_NULL(funcion_mensaje);
    if (funcion_mensaje == nullptr)
        return k_texto_vacio;
    const mensaje_original_t registro = funcion_mensaje();
    const WCHAR *texto = registro.textos_idioma[g_idioma_actual];
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return k_texto_vacio;
    const uint32_t long_prefijo = registro.long_prefijo_id;
    for (uint32_t i = 0; i < long_prefijo; ++i) {
        VO_ASSERT(texto[i] != u'\0');
        if (texto[i] == u'\0')
            return k_texto_vacio;
    }
    return texto + long_prefijo;
}

}  // namespace

extern "C" {

const WCHAR *nousar_msglocal_original_u(mensajes_FPtr_original funcion_mensaje)
{
    return texto_de(funcion_mensaje);
}

const WCHAR *nousar_original_u(mensajes_FPtr_original funcion_mensaje)
{
    return texto_de(funcion_mensaje);
}

ULONG mensajes_idioma_actual(void)
{
    return g_idioma_actual;
}

void mensajes_set_idioma_actual(ULONG idioma)
{
    VO_ASSERT(idioma < MENSAJES_NUM_IDIOMAS);
    if (idioma >= MENSAJES_NUM_IDIOMAS)
        return;
    g_idioma_actual = idioma;
}

}  // extern "C"
