/* A ready-made help document on the use of the 3D view of the family's programs: its two
   projection modes and, for each, the scroll bars, the menu buttons, the keyboard and the mouse. */
#ifndef ORVANES2_AYUDA3D_H
#define ORVANES2_AYUDA3D_H

#include <orvanes2/orvanes2.h>
#include <plataforma/docuobj.h>

VO_EXTERN_C_BEGIN

/* Returns a new document, owned by the caller, in the language current at the call: destroyed
   with docuobj_destruye, or handed to an operation that takes a document over. Every call makes
   a new one. */
ORV2_EXPORT struct Documento_t *ayuda3d_documento_vista_3D(void);

VO_EXTERN_C_END

#endif
