/*
 * Counts live items and data words, and lets the host's functions and callbacks write what they
 * did into one shared diary that tests read back in order. A callback's parameter block points to
 * a heap note kept in a static list, so the note outlives the function that made it. SetUp takes
 * baselines from the platform's live counters and zeroes the two counters kept here; the checks at
 * the end of a test compare against those. TearDown frees the notes, so no callback made here may
 * be launched after it.
 */
#include "pnsecpan_prueba.h"

#include <orv2_imagenes/comp.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>

#include <gtest/gtest.h>

#include <memory>

namespace orv2_pruebas {

namespace {

// Raised on creation and lowered on destruction; signed, so one destruction too many shows as -1
// instead of wrapping.
long g_obras = 0;
long g_datos = 0;

// Shared by the three kinds of callback: lanza_panel alone reads sin_panel and lanza_vobool alone
// reads respuesta.
struct Anotacion {
    std::string nombre;
    bool sin_panel = false;
    VOBOOL respuesta = CIERTO;
};

// The note lives in the diary's keeping until the test ends.
std::vector<std::unique_ptr<Anotacion>> &anotaciones()
{
    static std::vector<std::unique_ptr<Anotacion>> todas;
    return todas;
}

const Anotacion *anotacion(const vemospy_bloque_t *bloque)
{
    return static_cast<const Anotacion *>(vemospy_lee_puntero(bloque, 0));
}

vemospy_bloque_t *bloque_de(const std::string &nombre, bool sin_panel, VOBOOL respuesta)
{
    // The block keeps a raw address; the unique_ptr lets the vector grow without moving the note
    // itself.
    anotaciones().push_back(std::make_unique<Anotacion>(Anotacion{nombre, sin_panel, respuesta}));
    return vemospy_parametro(1, 8, anotaciones().back().get());
}

void *lanza_panel(const vemospy_bloque_t *bloque)
{
    const Anotacion *a = anotacion(bloque);
    // Noted before the answer is chosen, so a maker that gives null still leaves its trace.
    diario().push_back(a->nombre);
    aspectos_vistos().push_back(pnpaleta_tipo_panel_actual());
    return a->sin_panel ? nullptr : panel_crea(a->nombre.c_str());
}

VOBOOL lanza_vobool(const vemospy_bloque_t *bloque)
{
    diario().push_back(anotacion(bloque)->nombre);
    return anotacion(bloque)->respuesta;
}

void lanza_void(const vemospy_bloque_t *bloque)
{
    diario().push_back(anotacion(bloque)->nombre);
}

}  // namespace

obra_t *crea_obra(const std::string &nombre)
{
    ++g_obras;
    return new obra_t{nombre};
}

obra_t *copia_obra(const obra_t *obra)
{
    diario().push_back("copia " + obra->nombre);
    obra_t *copia = crea_obra(obra->nombre + "'");
    copia->plantas = obra->plantas;
    return copia;
}

// A null item is passed over with no note and no count. Otherwise the name is noted before the
// delete that ends it.
void destruye_obra(obra_t **obra)
{
    if (*obra == nullptr)
        return;
    diario().push_back("destruye " + (*obra)->nombre);
    --g_obras;
    delete *obra;
    *obra = nullptr;
}

dato_t *crea_dato(const std::string &nombre)
{
    ++g_datos;
    return new dato_t{nombre};
}

void destruye_dato(dato_t **dato)
{
    diario().push_back("destruye " + (*dato)->nombre);
    --g_datos;
    delete *dato;
    *dato = nullptr;
}

struct Panel_t *panel_1dato(dato_t *dato)
{
    diario().push_back("panel " + dato->nombre);
    aspectos_vistos().push_back(pnpaleta_tipo_panel_actual());
    return dato->sin_panel ? nullptr : panel_crea(dato->nombre.c_str());
}

VOBOOL visible_1dato(dato_t *dato)
{
    diario().push_back("visible " + dato->nombre);
    return CIERTO;
}

std::vector<std::string> &diario()
{
    static std::vector<std::string> notas;
    return notas;
}

std::vector<ULONG> &aspectos_vistos()
{
    static std::vector<ULONG> aspectos;
    return aspectos;
}

Callback *callback_panel(const std::string &nombre, bool sin_panel)
{
    return callback_nousar_crea(lanza_panel, bloque_de(nombre, sin_panel, CIERTO));
}

Callback *callback_vobool(const std::string &nombre, VOBOOL respuesta)
{
    return callback_nousar_crea(lanza_vobool, bloque_de(nombre, false, respuesta));
}

Callback *callback_void(const std::string &nombre)
{
    return callback_nousar_crea(lanza_void, bloque_de(nombre, false, CIERTO));
}

struct Imagen_t *icono()
{
    return imagen_nousar_carga_recurso(imgcomp_ok, 0, "pruebas", "ok");
}

void PnsecpanPrueba::SetUp()
{
    EntornoLimpio::SetUp();
    diario().clear();
    aspectos_vistos().clear();
    // Baselines are taken after the base SetUp, so whatever that leaves alive does not count
    // against the test.
    callbacks_ = callback_num_vivos();
    imagenes_ = imagen_num_vivas();
    componentes_ = toolkit_num_componentes_vivos();
    g_obras = 0;
    g_datos = 0;
}

void PnsecpanPrueba::TearDown()
{
    anotaciones().clear();
    EntornoLimpio::TearDown();
}

long PnsecpanPrueba::callbacks_nuevos() const
{
    // Both counts are converted before subtracting: 3 alive against a start of 5 gives -2, where
    // unsigned arithmetic could wrap.
    return static_cast<long>(callback_num_vivos()) - static_cast<long>(callbacks_);
}

long PnsecpanPrueba::imagenes_nuevas() const
{
    return static_cast<long>(imagen_num_vivas()) - static_cast<long>(imagenes_);
}

long PnsecpanPrueba::componentes_nuevos() const
{
    return static_cast<long>(toolkit_num_componentes_vivos()) - static_cast<long>(componentes_);
}

long PnsecpanPrueba::obras_nuevas() const
{
    return g_obras;
}

long PnsecpanPrueba::datos_nuevos() const
{
    return g_datos;
}

// Items are outside this check; a test that creates them compares obras_nuevas with 0 itself.
void PnsecpanPrueba::espera_nada_vivo() const
{
    EXPECT_EQ(callbacks_nuevos(), 0);
    EXPECT_EQ(imagenes_nuevas(), 0);
    EXPECT_EQ(componentes_nuevos(), 0);
    EXPECT_EQ(datos_nuevos(), 0);
}

}  // namespace orv2_pruebas
