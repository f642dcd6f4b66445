/* A C host finds a sibling program, starts it and reads its basic data through the typed
   macros; a launcher of its own records the start instead of running anything. */
#include <orvanes2/pnrun.h>
#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>
#include <plataforma/sincro.h>
#include <plataforma/unicode.h>

#include <stdio.h>
#include <string.h>

struct calc_t {
    int vivo;
};

static int creados = 0;
static int destruidos = 0;
/* One static object serves every creation, so calc_destruye has nothing to free: it clears vivo
   and the caller's pointer. The two counters, not the address, tell one program from the next. */
static struct calc_t el_calc;

static struct calc_t *calc_crea(void)
{
    ++creados;
    el_calc.vivo = 1;
    return &el_calc;
}

static void calc_destruye(struct calc_t **calc)
{
    ++destruidos;
    (*calc)->vivo = 0;
    *calc = NULL;
}

/* Gives the caller a new string to destroy, while calc_nombre and calc_descripcion return literals
   that must not be freed. The vivo test makes a question asked after the destruction answer NULL
   instead of a plausible name. */
static WCHAR *calc_nombre_base(struct calc_t *calc)
{
    return calc->vivo ? widestr_nousar_copia(u"calc", "host", __LINE__) : NULL;
}

static const WCHAR *calc_nombre(struct calc_t *calc)
{
    return calc->vivo ? u"Calc" : NULL;
}

static WCHAR *calc_nombre_completo(struct calc_t *calc)
{
    return calc->vivo ? widestr_nousar_copia(u"Calculadora", "host", __LINE__) : NULL;
}

static ULONG calc_tipo_cliente(struct calc_t *calc, char **numero)
{
    (void)calc;
    *numero = NULL;
    return 0;
}

static const WCHAR *calc_descripcion(struct calc_t *calc)
{
    return calc->vivo ? u"Estructuras" : NULL;
}

static const struct Imagen_t *calc_sin_imagen(struct calc_t *calc)
{
    (void)calc;
    return NULL;
}

/* Each macro defines a function, named by its first argument, that main calls below. All three
   take the same creator and destroyer, which is what lets the counters at the end cover them
   together. */
pnrun_path_ejecutable_programa(path_calc, struct calc_t, calc_crea, calc_nombre_base, calc_nombre,
                               calc_nombre_completo, calc_tipo_cliente, calc_destruye)
pnrun_lanza_programa_u(lanza_calc, struct calc_t, calc_crea, calc_nombre_base, calc_nombre, calc_nombre_completo,
                       calc_tipo_cliente, calc_destruye)
pnrun_datos_basicos_programa(datos_calc, struct calc_t, calc_crea, calc_nombre_completo, calc_descripcion,
                             calc_sin_imagen, calc_sin_imagen, calc_destruye)

static char lanzado[512];

/* Copies the program's name because main looks at it after the launch is over; the text is cut at
   511 characters. Returning CIERTO reports a successful start although nothing ran. */
static VOBOOL graba(const sincro_lanzamiento_t *lanzamiento, void *dato)
{
    (void)dato;
    snprintf(lanzado, sizeof lanzado, "%s", lanzamiento->programa);
    return CIERTO;
}

static int falla(const char *que)
{
    fprintf(stderr, "pnrun_desde_c: %s\n", que);
    return 1;
}

int main(void)
{
    /* Has to come before lanza_calc, or a launch would go to the default launcher instead of being
       recorded. */
    sincro_set_lanzador(graba, NULL);
    /* The running program lies on a drive that is not mapped: nothing is found there. */
    vemodir_set_path_completo_del_programa_UNICODE(u"C:\\Familia\\Calc\\calc.exe");
    WCHAR *path = path_calc();
    char *path8 = unicode_UNICODE_a_ANSI(path);
    /* The comparison is case sensitive on purpose: the file is expected as Calc.exe, with the
       capital of calc_nombre, while calc_nombre_base and the running program are written calc. */
    if (strcmp(path8, "C:\\Familia\\Calc\\Calc.exe") != 0)
        return falla("the fallback path");
    vemostr_destruye(&path8);
    widestr_nousar_destruye(&path, "host", __LINE__);

    lanza_calc(NULL, CIERTO, 0);
    /* lanzado is static and so starts out empty; it stays empty only if graba was never called. */
    if (lanzado[0] != '\0')
        return falla("a program on an unmapped drive starts nothing");

    char *nombre = NULL;
    char *descripcion = NULL;
    datos_calc(&nombre, &descripcion, NULL, NULL);
    if (nombre == NULL || strcmp(nombre, "Calculadora") != 0 || strcmp(descripcion, "Estructuras") != 0)
        return falla("the basic data");
    vemostr_destruye(&nombre);
    vemostr_destruye(&descripcion);
    /* The three are path_calc, lanza_calc and datos_calc. The launch that started nothing still
       has to make its program and destroy it. */
    if (creados != 3 || destruidos != 3)
        return falla("a program made and destroyed by each call");
    sincro_set_lanzador(NULL, NULL);
    return 0;
}
