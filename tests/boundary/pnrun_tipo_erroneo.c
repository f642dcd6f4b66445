/* Each CASO from 1 is a typed program macro given a function that disagrees with the program
   type or the ownership of its result: none may build. CASO 0 holds none and builds. */
#include <orvanes2/pnrun.h>

struct calc_t {
    int n;
};
struct otro_t {
    int n;
};

struct calc_t *calc_crea(void);
struct otro_t *otro_crea(void);
void calc_destruye(struct calc_t **calc);
void otro_destruye(struct otro_t **otro);
WCHAR *calc_nombre_base(struct calc_t *calc);
const WCHAR *calc_nombre(struct calc_t *calc);
WCHAR *calc_nombre_completo(struct calc_t *calc);
ULONG calc_tipo_cliente(struct calc_t *calc, char **numero);
const WCHAR *calc_descripcion(struct calc_t *calc);
const struct Imagen_t *calc_icono(struct calc_t *calc);
struct Imagen_t *calc_icono_nuevo(struct calc_t *calc);
ULONG otro_tipo_cliente(struct otro_t *otro, char **numero);

#if CASO == 0
pnrun_path_ejecutable_programa(path_calc, struct calc_t, calc_crea, calc_nombre_base, calc_nombre, calc_nombre_completo,
                               calc_tipo_cliente, calc_destruye)
pnrun_datos_basicos_programa_u(datos_calc, struct calc_t, calc_crea, calc_nombre_completo, calc_descripcion, calc_icono,
                               calc_icono, calc_destruye)
#elif CASO == 1
pnrun_path_ejecutable_programa(path_calc, struct calc_t, otro_crea, calc_nombre_base, calc_nombre, calc_nombre_completo,
                               calc_tipo_cliente, calc_destruye)
#elif CASO == 2
pnrun_existe_ejecutable_programa(existe_calc, struct calc_t, calc_crea, calc_nombre_base, calc_nombre,
                                 calc_nombre_completo, calc_tipo_cliente, otro_destruye)
#elif CASO == 3
/* A borrowed name where a new one is due. */
pnrun_lanza_programa_u(lanza_calc, struct calc_t, calc_crea, calc_nombre, calc_nombre, calc_nombre_completo,
                       calc_tipo_cliente, calc_destruye)
#elif CASO == 4
pnrun_nombre_fichero_ultimas_obras_programa_u(ultimas_calc, struct calc_t, calc_crea, calc_nombre_base, calc_nombre,
                                              calc_nombre_completo, otro_tipo_cliente, calc_destruye)
#elif CASO == 5
/* A new image where a borrowed one is due. */
pnrun_datos_basicos_programa(datos_calc, struct calc_t, calc_crea, calc_nombre_completo, calc_descripcion,
                             calc_icono_nuevo, calc_icono, calc_destruye)
#endif
