// The companion library kvsys: the few operating-system facts the program
// needs, behind a stable C interface that binds at load time.
#ifndef KORVANDEL_COMPANION_KVSYS_H_
#define KORVANDEL_COMPANION_KVSYS_H_

#include <stdint.h>

#include "kvsys_export.h"

#ifdef __cplusplus
extern "C" {
#endif

// Answers nonzero when wiping `path` in place cannot be trusted to destroy its
// data, or when removing it can harm other data or the system:
//   - it lies on a copy-on-write, log-structured or network file system;
//   - it is a symbolic link (reparse point), or a regular file with more than
//     one hard link;
//   - it is a block or character device (POSIX): the shredder wipes files;
//   - it lies on a kernel pseudo file system, or its file system cannot be
//     asked (POSIX);
//   - it lies under the operating system's own folders, or is one of this
//     program's own files.
// `path` is a full path as zero-terminated characters of the platform's narrow
// encoding. A path that names nothing is not risky. Costs a few system calls.
KVSYS_EXPORT unsigned char KVSYS_CALL FileIsRisky(const char* path);

#if defined(_WIN32)
// FileIsRisky for a full path in UTF-16, the characters Windows names files
// in: every name reaches the test as it is, where the ANSI code page turns
// the characters it lacks into others or into "?". A path in "\\?\" form is
// taken exactly as it stands.
KVSYS_EXPORT unsigned char KVSYS_CALL FileIsRiskyW(const wchar_t* path);
#endif

// The release date as "DD.MM.YYYY". The text is static: it stays valid for the
// life of the process and must not be freed.
KVSYS_EXPORT const char* KVSYS_CALL Released(void);

// Physical memory: total, used and available bytes, and the load in percent.
// Byte counts above 2^31 - 1 wrap to negative values, as 32-bit figures must;
// use GetMemStatsEx for the true figures. Leaves all four at 0 when the
// figures cannot be read.
KVSYS_EXPORT void KVSYS_CALL GetMemStats(int32_t* total, int32_t* used, int32_t* available,
                                         int32_t* load);

// The same four figures as 64-bit integers.
KVSYS_EXPORT void KVSYS_CALL GetMemStatsEx(int64_t* total, int64_t* used, int64_t* available,
                                           int64_t* load);

#ifdef __cplusplus
}  // extern "C"

// The risk test for a path in the platform's own characters, as
// std::filesystem::path::c_str() gives them: its bytes on POSIX, UTF-16
// (FileIsRiskyW) on Windows.
inline unsigned char FileIsRiskyNative(const char* path) {
  return FileIsRisky(path);
}
#if defined(_WIN32)
inline unsigned char FileIsRiskyNative(const wchar_t* path) {
  return FileIsRiskyW(path);
}
#endif
#endif

#endif  // KORVANDEL_COMPANION_KVSYS_H_
