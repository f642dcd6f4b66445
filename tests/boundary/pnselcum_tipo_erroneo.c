/* Each CASO from 1 gives the compliance selection's typed macros a check function or check data
   of another type than the one named: none may build. CASO 0 holds none and builds. */
#include <orvanes2/pnselcum.h>
#include <orvanes2/tbdatenu.h>

struct muro_t {
    int n;
};
/* Has the same member as muro_t, yet C treats structs with different tags as different types, so
   the mismatches below rest on the type alone and not on size or layout. */
struct otro_t {
    int n;
};

VOBOOL muro_cumple(const struct muro_t *muro);
VOBOOL otro_cumple(const struct otro_t *otro);
WCHAR *muro_texto(const struct muro_t *muro);
void muro_listado(const struct muro_t *muro, struct Documento_t *documento);
void muro_destruye(struct muro_t **muro);
void otro_destruye(struct otro_t **otro);

enum tipo_t { TIPO_A = 1, TIPO_B = 2 };

#if CASO == 0
/* The first argument names the set of functions, and the panel calls below pass that name. The
   second set puts 0 where the listing function goes, which has to build as well. */
pnselcum_funciones_comprobacion(muro, struct muro_t, muro_cumple, muro_texto, muro_listado, muro_destruye)
pnselcum_funciones_comprobacion(muro_sin_listado, struct muro_t, muro_cumple, muro_texto, 0, muro_destruye)

struct Panel_t *usa(ArrPuntero *elementos, struct muro_t *m, ULONG *id, struct tbdatenu_t *t);
struct Panel_t *usa(ArrPuntero *elementos, struct muro_t *m, ULONG *id, struct tbdatenu_t *t)
{
    /* Takes the address of the pointer, so &m is a struct muro_t **, matching the type named just
       before it. */
    pnselcum_append_elemento_compatible(elementos, 1, u"A", 2.0, struct muro_t, &m, "muro");
    tbdatenu_set_valor(t, TIPO_B);
    /* The test only makes both panel calls compile in one function: one with the set that has no
       listing, the other with the full set. Nothing here needs to run. */
    if (tbdatenu_get_valor(t, enum tipo_t) == TIPO_A)
        return pnselcum_panel_seleccion_elemento_sin_columna_valor(&elementos, muro_sin_listado, "muro", id);
    return pnselcum_panel_seleccion_elemento(&elementos, u"L", 0.01, 145, muro, "muro", id);
}
#elif CASO == 1
/* Differs from the first set of CASO 0 only in otro_cumple, so a failed build can be put down to
   that argument. */
pnselcum_funciones_comprobacion(muro, struct muro_t, otro_cumple, muro_texto, muro_listado, muro_destruye)
#elif CASO == 2
pnselcum_funciones_comprobacion(muro, struct muro_t, muro_cumple, muro_texto, muro_listado, otro_destruye)
#elif CASO == 3
void usa(ArrPuntero *elementos, struct otro_t *o);
void usa(ArrPuntero *elementos, struct otro_t *o)
{
    /* &o is a struct otro_t ** where muro_t is named; the rest of the call is the same as in CASO
       0. */
    pnselcum_append_elemento_compatible(elementos, 1, u"A", 2.0, struct muro_t, &o, "muro");
}
#endif
