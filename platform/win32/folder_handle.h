// Opening names relative to a folder handle, without following a reparse
// point: the base of every step the shredder and the folder walk take.
#ifndef KORVANDEL_PLATFORM_WIN32_FOLDER_HANDLE_H_
#define KORVANDEL_PLATFORM_WIN32_FOLDER_HANDLE_H_

#include <string>
#include <string_view>
#include <system_error>

#include "win32_support.h"

namespace kv::platform::win32 {

// Access a held folder needs: its attributes (to see that it is no reparse
// point) and its identity. Opens relative to it need nothing more.
inline constexpr ACCESS_MASK kFolderAccess = FILE_READ_ATTRIBUTES | SYNCHRONIZE;

// Opens the single name `name` inside the folder `folder` (NtCreateFile with
// the folder as root), always with FILE_OPEN_REPARSE_POINT so that a link or
// junction is opened itself, never its target, and synchronously. `options`
// adds create options (FILE_DIRECTORY_FILE, FILE_NON_DIRECTORY_FILE). The
// match is case-insensitive, as CreateFileW's. On failure `status`, when
// given, receives the NTSTATUS, and the error code carries the Windows error
// it maps to.
std::error_code OpenRelative(HANDLE folder, std::wstring_view name, ACCESS_MASK access, ULONG share,
                             ULONG options, Handle& out, LONG* status = nullptr);

// Creates the file `name` inside the folder `folder` as OpenRelative opens
// one, failing (STATUS_OBJECT_NAME_COLLISION, ERROR_FILE_EXISTS) where the
// name exists already, whatever it names: nothing is ever opened or
// replaced instead.
std::error_code CreateRelative(HANDLE folder, std::wstring_view name, ACCESS_MASK access,
                               ULONG share, ULONG options, Handle& out, LONG* status = nullptr);

// Renames the file, link or folder open as `handle` (opened with DELETE) to
// the single name `name` inside the folder `folder`, through that handle
// (NtSetInformationFile, the name relative to the folder), never replacing
// an entry (ERROR_ALREADY_EXISTS where `name` is taken).
std::error_code RenameRelative(HANDLE handle, HANDLE folder, std::wstring_view name);

// Opens the folder `long_path` (in "\\?\" form) component by component: the
// volume root by name, then each folder relative to the one before, refusing
// a component that is a reparse point (WipeErrc::kLinkInPath) or not a
// folder. The folder is opened with `access` and may be renamed or deleted
// by others meanwhile; the handle keeps naming the same folder.
std::error_code OpenFolderNoFollow(const std::wstring& long_path, ACCESS_MASK access, Handle& out);

// Marks the file, link or empty folder open as `handle` (opened with DELETE
// and FILE_OPEN_REPARSE_POINT, its identity already checked by the caller)
// for deletion through that very handle, so nothing that took the name
// after the check can be removed instead. POSIX semantics are asked first:
// the name goes at once, even while another program holds the file open
// sharing deletion. Where the file system or the system lacks them, the
// plain disposition is set: the name goes when the last handle closes.
std::error_code MarkForDeletion(HANDLE handle);

// Called by MarkForDeletion with its handle before anything is marked, when
// set: lets a test act between a caller's identity check and the deletion.
// Never set by the program.
extern void (*g_before_deletion)(HANDLE handle);

// True when the open reparse point `handle` is a mounted volume (a folder
// where another volume is mounted), not a junction to a folder: both carry
// IO_REPARSE_TAG_MOUNT_POINT, and only the target tells them apart.
bool IsVolumeMountPoint(HANDLE handle);

// True when `name` can stand as one component of a path and reach only the
// entry it names: not empty, not "." or "..", and without "\" or "/" (which
// Wine passes through from the host's names) or ":" (which names a stream
// of another file on NTFS).
bool IsSingleName(std::wstring_view name);

// The "\\?\" path split into its volume root (ending in "\") and the rest.
// The root is "\\?\C:\", "\\?\UNC\server\share\" or "\\?\Volume{...}\".
void SplitRoot(const std::wstring& long_path, std::wstring& root, std::wstring& rest);

}  // namespace kv::platform::win32

#endif  // KORVANDEL_PLATFORM_WIN32_FOLDER_HANDLE_H_
