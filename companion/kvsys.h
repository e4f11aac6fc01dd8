// The companion library kvsys: the few operating-system facts the program
// needs, behind a stable C interface that binds at load time.
#ifndef KORVANDEL_COMPANION_KVSYS_H_
#define KORVANDEL_COMPANION_KVSYS_H_

#include <stdint.h>

#include "kvsys_export.h"

#ifdef __cplusplus
extern "C" {
#endif

// Why the risk test calls a file risky: the nonzero answers of FileIsRisky,
// FileIsRiskyKnown and FileIsRiskyW. The answer names the first rule the
// test found the file to meet, so that a caller can tell the user why.
enum KvsysRisk {
  KVSYS_RISK_NONE = 0,
  KVSYS_RISK_LINK = 1,             // a symbolic link (on Windows a symbolic link or junction)
  KVSYS_RISK_REPARSE_POINT = 2,    // Windows: a reparse point of another kind
  KVSYS_RISK_DEVICE = 3,           // a block or character device (POSIX)
  KVSYS_RISK_HARD_LINKS = 4,       // a regular file with more than one hard link
  KVSYS_RISK_PROGRAM_FILE = 5,     // one of this program's own files
  KVSYS_RISK_PSEUDO_FS = 6,        // on a kernel pseudo file system (POSIX)
  KVSYS_RISK_FS_UNKNOWN = 7,       // its file system cannot be asked (POSIX)
  KVSYS_RISK_COPY_ON_WRITE = 8,    // on a copy-on-write, log-structured or overlay file system
  KVSYS_RISK_NETWORK = 9,          // on a network file system
  KVSYS_RISK_INLINE_DATA = 10,     // ext4 keeps its data inline in the inode (Linux)
  KVSYS_RISK_SYSTEM_FOLDER = 11,   // under the operating system's own folders
  KVSYS_RISK_PROGRAM_FOLDER = 12,  // Windows: in this program's own folder
  KVSYS_RISK_FUSE = 13             // on a FUSE file system not known as a network one (Linux)
};

// Answers nonzero when wiping `path` in place cannot be trusted to destroy its
// data, or when removing it can harm other data or the system; the answer is
// the KvsysRisk that says why:
//   - it lies on a copy-on-write, log-structured, FUSE or network file system;
//   - it is a symbolic link (reparse point), or a regular file with more than
//     one hard link;
//   - it is a block or character device (POSIX): the shredder wipes files;
//   - it lies on a kernel pseudo file system, or its file system cannot be
//     asked (POSIX);
//   - it lies under the operating system's own folders, or is one of this
//     program's own files (on Windows: lies in the program's folder).
// `path` is a full path as zero-terminated characters of the platform's narrow
// encoding, of any length. A path that names nothing is not risky. Costs a few
// system calls.
KVSYS_EXPORT unsigned char KVSYS_CALL FileIsRisky(const char* path);

// What a caller has already read of a file, without following a link (one
// lstat or statx), so that the risk test need not look at it again.
struct KvsysFileFacts {
  uint32_t mode;        // st_mode
  int32_t inline_data;  // its inode flags say inline data: 1 yes, 0 no, -1 not read
  uint64_t links;       // st_nlink
  uint64_t device;      // st_dev
  uint64_t inode;       // st_ino
  uint64_t mount;       // the mount's unique id (statx STATX_MNT_ID_UNIQUE); 0 when unknown
  int64_t size;         // st_size
};

#if !defined(_WIN32)
// FileIsRisky for the file at `path` of which `facts` were just read: the
// same answer, without a look at the file of its own. Meant for a folder
// walk, which reads every entry anyway; only the answers about a file
// system and a folder, kept from one call to the next, cost calls. A caller
// that passes facts of another file than `path` names gets the answer for
// those facts.
KVSYS_EXPORT unsigned char KVSYS_CALL FileIsRiskyKnown(const char* path,
                                                       const struct KvsysFileFacts* facts);
#endif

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

// The risk test for a file whose `facts` the caller has just read: on POSIX
// FileIsRiskyKnown; Windows judges the file by its path (FileIsRiskyW),
// since nothing there reads such facts.
#if defined(_WIN32)
inline unsigned char FileIsRiskyKnownNative(const wchar_t* path, const KvsysFileFacts*) {
  return FileIsRiskyW(path);
}
#else
inline unsigned char FileIsRiskyKnownNative(const char* path, const KvsysFileFacts* facts) {
  return FileIsRiskyKnown(path, facts);
}
#endif
#endif

#endif  // KORVANDEL_COMPANION_KVSYS_H_
