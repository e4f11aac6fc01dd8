// The current user's registry, as far as the settings need it.
//
// On Windows this is the real registry below HKEY_CURRENT_USER. On POSIX it is
// one per-user file, ${XDG_CONFIG_HOME:-$HOME/.config}/Varnholt/settings.reg,
// in the text format of a Windows registry export (registry_format.h), so
// that every value keeps its kind:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Varnholt]
//   "Overwrite"=dword:00000001
//   "OVTimes"="1"
//
// Value names are matched without regard to ASCII case, and writing an
// existing value keeps the spelling already stored. The size of text data is
// counted as the registry stores it: UTF-16 code units with the terminating
// zero. The file is read as UTF-8, or as UTF-16LE when it starts with that
// byte-order mark (the registry editor's own export); it is always written as
// UTF-8. A file larger than 1 MiB counts as not in the export format. A file
// that holds anything but the export format is never replaced: it may be
// another program's, and what did not parse would be lost, so every write
// fails and the file stays byte for byte; only a missing or empty file is
// created afresh.
//
// On POSIX, opening a key reads and parses the file once; reads answer from
// that. Writes hold an exclusive lock on "settings.reg.lock" beside the file
// from the first write (or from opening with creation) until the key is
// closed, and read the file afresh when they take it, so processes saving at
// the same time never lose each other's values. Every write replaces the file
// atomically and durably (a new version in the same folder, nameless while
// it is written, flushed, renamed over the old one, and the folder flushed),
// so a crash leaves either the old file or the new one; the first write
// under the lock removes the temporaries ".<name>.XXXXXXXXXXXX.tmp" that
// killed saves left, only those that carry the marker this program wrote on
// them (a user's own file of such a name, or a link, stays).
// When settings.reg is a symbolic link, the file it names is replaced, in
// that file's folder, and the link stays. The lock file is never opened
// through a link: a link or anything but a regular file in its place fails
// every write. The folder is created 0700, the file and the lock file 0600.
#ifndef KORVANDEL_PLATFORM_REGISTRY_H_
#define KORVANDEL_PLATFORM_REGISTRY_H_

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kv::platform {

// A registry read or write that failed. what() is the text the user sees:
// "Invalid data type for '%s'", "Failed to get data for '%s'" or
// "Failed to set data for '%s'", with the value name in place of %s.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The root HKEY_CURRENT_USER with at most one open key. Every key is opened
// for full access. Not shared between threads. On POSIX a write waits (up to
// ten seconds, then fails) while another object holds the lock, so one
// thread never writes through two objects at once.
class Registry {
 public:
  Registry();
  ~Registry();  // closes the open key
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // True when the key at `path` (below HKEY_CURRENT_USER; a leading backslash
  // is allowed) can be opened for reading. Opens nothing and changes nothing.
  // On POSIX a settings file that is not in the export format counts as an
  // existing key that cannot be opened.
  bool KeyExists(std::string_view path) const;

  // Closes the open key, then opens the key at `path`; with `can_create` a
  // missing key is created first. Returns false when the key could not be
  // opened or created; no key is open then, so every read and write fails.
  // On POSIX, creating over a file that is not in the export format fails
  // and leaves that file as it is, unless it is empty.
  bool OpenKey(std::string_view path, bool can_create);

  // True when a value of that name, of any kind, can be queried in the open
  // key. False when no key is open.
  bool ValueExists(std::string_view name) const;

  // Reads the value into a four-byte buffer. Raises "Failed to get data" when
  // it cannot be queried (missing, no open key) or its data is longer than
  // four bytes, then "Invalid data type" unless it is REG_DWORD. Any nonzero
  // number is true.
  bool ReadBool(std::string_view name) const;

  // Reads a REG_SZ or REG_EXPAND_SZ value (not expanded) up to its first zero
  // character. A value with no data, or one that cannot be queried (missing,
  // no open key), reads as "" whatever its kind. Raises "Invalid data type"
  // for data of another kind.
  std::string ReadString(std::string_view name) const;

  // Stores REG_DWORD 1 for true, 0 for false. Raises "Failed to set data"
  // when no key is open or the store cannot be written.
  void WriteBool(std::string_view name, bool value);

  // Stores REG_SZ with its terminating zero. Raises "Failed to set data" when
  // no key is open or the store cannot be written.
  void WriteString(std::string_view name, std::string_view value);

  // Closes the open key, if any.
  void CloseKey();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_REGISTRY_H_
