/* The Windows shell's two operations the library uses: opening a file with the program
   associated with it, or starting a program. Nothing goes through a shell: an executable file
   is started with the parameters split into its argument vector by the Windows rules; any other
   existing file is opened with the vector ["xdg-open", file]; both through the process-launch
   library's launcher (plataforma/sincro.h), so no text of the host ever becomes a command line
   that a shell reads. Paths reach the file system as the directory library's do. */
#ifndef PLATAFORMA_SHELL_H
#define PLATAFORMA_SHELL_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

typedef struct HWND__ *HWND;
typedef struct HINSTANCE__ *HINSTANCE;

/* Answers as Windows does: a value above 32 when it started; 2 when `fichero` (required) names
   no file, 3 when `directorio` (may be null) names no folder, 31 when no program could open
   the file, 5 when the program could not be started. The window, the verb (null: open) and the
   show command are accepted and not used. */
HINSTANCE ShellExecuteW(HWND ventana, const WCHAR *verbo, const WCHAR *fichero, const WCHAR *parametros,
                        const WCHAR *directorio, int mostrar);
/* The same with Windows-1252 texts. */
HINSTANCE ShellExecuteA(HWND ventana, const char *verbo, const char *fichero, const char *parametros,
                        const char *directorio, int mostrar);

VO_EXTERN_C_END

#endif
