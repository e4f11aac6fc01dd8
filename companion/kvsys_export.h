// Export and calling-convention macros of the companion library kvsys.
//
// Everything in the library is hidden unless it is marked KVSYS_EXPORT, so the
// only symbols a program can bind are the C functions of kvsys.h.
#ifndef KORVANDEL_COMPANION_KVSYS_EXPORT_H_
#define KORVANDEL_COMPANION_KVSYS_EXPORT_H_

#if defined(_WIN32)
#if defined(KVSYS_BUILDING)
#define KVSYS_EXPORT __declspec(dllexport)
#else
#define KVSYS_EXPORT __declspec(dllimport)
#endif
#else
#if defined(KVSYS_BUILDING)
#define KVSYS_EXPORT __attribute__((visibility("default")))
#else
#define KVSYS_EXPORT
#endif
#endif

// The library's functions use the platform's standard calling convention:
// callee-cleans (stdcall) on 32-bit Windows, the only calling convention
// elsewhere.
#if defined(_WIN32) && !defined(_WIN64)
#define KVSYS_CALL __stdcall
#else
#define KVSYS_CALL
#endif

#endif  // KORVANDEL_COMPANION_KVSYS_EXPORT_H_
