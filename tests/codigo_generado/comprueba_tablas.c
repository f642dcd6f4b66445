/* Compiles the generated C source of the test tables with the generated-code headers, runs
   each table's constructor and compares the rebuilt table with the one that was generated:
   equal, and written to a stream byte for byte the same. */
#include "tablas_generadas.c"

#include "tablas.h"

#include <plataforma/vemosave.h>

#include <stdio.h>
#include <string.h>

typedef struct fnc2pars_t *(*constructor_t)(void);

/* Writes both tables to memory streams and compares the results. The lengths are checked first, so
   memcmp runs only on equal sizes. This catches what a comparison within a tolerance lets through,
   such as -0.0 against 0.0. */
static int mismos_bytes(const struct fnc2pars_t *a, const struct fnc2pars_t *b)
{
    struct vemosave_t *fa = vemosave_crea_memoria();
    struct vemosave_t *fb = vemosave_crea_memoria();
    size_t na = 0, nb = 0;
    fnc2pars_graba(a, fa);
    fnc2pars_graba(b, fb);
    /* The byte pointers are used before the streams are closed and are not freed here. */
    const unsigned char *ba = vemosave_bytes(fa, &na);
    const unsigned char *bb = vemosave_bytes(fb, &nb);
    int iguales = na == nb && memcmp(ba, bb, na) == 0;
    vemosave_cierra(&fa);
    vemosave_cierra(&fb);
    return iguales;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "use: comprueba_tablas <stream>\n");
        return 2;
    }
    /* Position i ties together three things: the constructor, its NaN flag and the i-th table of
       the stream. A table added in one place has to be added in all, in the same order. */
    const constructor_t constructores[] = TABLAS_GENERADAS;
    const int con_nan[] = TABLAS_CON_NAN;
    struct vemosave_t *esperadas = vemosave_abre_fichero_lectura(argv[1]);
    int fallos = 0;
    for (size_t i = 0; i < sizeof constructores / sizeof constructores[0]; ++i) {
        /* The stream is read in sequence, so a table is taken from it on every turn, even when the
           constructor fails; otherwise the later pairs would be shifted. */
        struct fnc2pars_t *esperada = fnc2pars_lee(esperadas);
        struct fnc2pars_t *rehecha = constructores[i]();
        if (esperada == NULL || rehecha == NULL) {
            fprintf(stderr, "table %zu: not made\n", i);
            ++fallos;
        } else {
            /* For the table with a NaN, index 2, only the byte comparison below decides. */
            if (!con_nan[i] && fnc2pars_iguales(esperada, rehecha) != CIERTO) {
                fprintf(stderr, "table %zu: not equal\n", i);
                ++fallos;
            }
            if (!mismos_bytes(esperada, rehecha)) {
                fprintf(stderr, "table %zu: other bytes\n", i);
                ++fallos;
            }
        }
        if (esperada != NULL)
            fnc2pars_destruye(&esperada);
        if (rehecha != NULL)
            fnc2pars_destruye(&rehecha);
    }
    /* A failed read shows in the result of closing, so it counts as a failure of its own. */
    if (vemosave_cierra(&esperadas) != CIERTO) {
        fprintf(stderr, "the stream of the tables could not be read\n");
        ++fallos;
    }
    return fallos == 0 ? 0 : 1;
}
