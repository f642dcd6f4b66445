/* Message log of the basic services library: the warnings written while dialogs are
   suppressed. Recorded in memory, in order; tests read and clear the record. */
#ifndef PLATAFORMA_MSGLOG_H
#define PLATAFORMA_MSGLOG_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Appends a copy of the wide warning `texto` (borrowed) to the log. */
void msg_guarda_aviso_u(const WCHAR *texto);

/* The record, for tests and hosts. A text is borrowed until the log is cleared; an index out
   of range is reported and gives null. */
ULONG msg_num_avisos(void);
const WCHAR *msg_aviso_u(ULONG indice);
void msg_limpia_avisos(void);

VO_EXTERN_C_END

#endif
