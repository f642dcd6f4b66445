/* Undo/redo library: typed copies of edited values, their comparison and assignment. A host
   describes where its values live in a descriptor of typed places; the library wraps the
   places themselves (without copy) or copies of their values (with copy). */
#ifndef PLATAFORMA_EBAUNDO_H
#define PLATAFORMA_EBAUNDO_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

struct ebaundo_descriptor_t;
struct ebaundo_datos_t;

/* A new empty descriptor, destroyed with ebaundo_descriptor_destruye (which clears the
   pointer). Each place is borrowed: the host's variable, which must outlive the descriptor and
   the data made without copy from it. */
struct ebaundo_descriptor_t *ebaundo_descriptor_crea(void);
void ebaundo_descriptor_anade_double(struct ebaundo_descriptor_t *descriptor, double *lugar);
void ebaundo_descriptor_anade_ulong(struct ebaundo_descriptor_t *descriptor, ULONG *lugar);
/* `tamanyo` bytes at `lugar` that are copied and assigned but never compared. */
void ebaundo_descriptor_anade_no_comparable(struct ebaundo_descriptor_t *descriptor, void *lugar, ULONG tamanyo);
void ebaundo_descriptor_destruye(struct ebaundo_descriptor_t **descriptor);

/* New data over the descriptor's places (the descriptor may be destroyed afterwards), destroyed
   with ebaundo_destruye_datos: without copy they read and write the places themselves, with
   copy they hold the values the places held then. Null for a null descriptor (reported). */
struct ebaundo_datos_t *ebaundo_crea_datos_sin_copia(const struct ebaundo_descriptor_t *descriptor);
struct ebaundo_datos_t *ebaundo_crea_datos_con_copia(const struct ebaundo_descriptor_t *descriptor);
/* The same number of places, of the same types in the same order. */
VOBOOL ebaundo_son_tipos_datos_compatibles(const struct ebaundo_datos_t *datos1, const struct ebaundo_datos_t *datos2);
/* Every place can be compared. */
VOBOOL ebaundo_son_datos_comparables(const struct ebaundo_datos_t *datos);
/* Compatible, comparable and equal place by place. */
VOBOOL ebaundo_son_datos_comparables_iguales(const struct ebaundo_datos_t *datos1, const struct ebaundo_datos_t *datos2);
/* Writes the values of `datos2` into the places of `datos1` (the host's, for data made without
   copy); incompatible data are reported and nothing is written. */
void ebaundo_asigna_datos_en_2_a_punteros_en_1(struct ebaundo_datos_t *datos1, const struct ebaundo_datos_t *datos2);
void ebaundo_destruye_datos(struct ebaundo_datos_t **datos);
/* Data alive now, for tests. */
ULONG ebaundo_num_datos_vivos(void);

VO_EXTERN_C_END

#endif
