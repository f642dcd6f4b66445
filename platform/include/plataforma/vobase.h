/* Base types shared by every service of the application family's platform. */
#ifndef PLATAFORMA_VOBASE_H
#define PLATAFORMA_VOBASE_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

/* The platform library is built with hidden visibility (VO_CONSTRUYENDO_PLATAFORMA): what its
   headers declare between these two is exactly what it exports. */
#if defined(__cplusplus) && defined(VO_CONSTRUYENDO_PLATAFORMA)
#define VO_EXTERN_C_BEGIN extern "C" { _Pragma("GCC visibility push(default)")
#define VO_EXTERN_C_END _Pragma("GCC visibility pop") }
#elif defined(__cplusplus)
#define VO_EXTERN_C_BEGIN extern "C" {
#define VO_EXTERN_C_END }
#else
#define VO_EXTERN_C_BEGIN
#define VO_EXTERN_C_END
#endif

/* Boolean of the family: a signed 16-bit integer. */
typedef int16_t VOBOOL;
#define CIERTO ((VOBOOL)1)
#define FALSO ((VOBOOL)0)

/* Wide characters are UTF-16 code units, as on the family's native platform. */
typedef char16_t WCHAR;

/* Indices and counts are 32 bits; the "none" index is the all-ones value. */
typedef uint32_t ULONG;
#define VO_ULONG_NINGUNO ((ULONG)0xFFFFFFFFu)

/* An unset 16-bit limit. */
#define VO_USHORT_SIN_LIMITE ((uint16_t)65535u)

#endif
