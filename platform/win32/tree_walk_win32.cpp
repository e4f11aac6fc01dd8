// The folder walk on Windows over folder handles: the root is reached
// without a reparse point in any component, every sub-folder is opened
// relative to its parent's handle with FILE_OPEN_REPARSE_POINT, and a
// reparse point (symbolic link, junction, mounted folder) is never entered.
// Names come from the handle's own enumeration, and no length limit applies.
//
// Each delivered path must lead back to the entry the enumeration saw when
// it is opened again. Plain Win32 resolution drops a name's trailing dots
// and blanks and turns CON, NUL, AUX and their kin into devices, so a path
// is delivered as the caller spelt the root only when it resolves to exactly
// the entry's "\\?\" path; otherwise it is delivered in that "\\?\" form,
// which Win32 leaves alone. A name that cannot stand as one component (one
// holding "\", which Wine passes through from the host) is never delivered.
//
// Each entry's identity is the file ID that the enumeration reports, on the
// folder's volume, where it agrees with the file's own (checked once per
// folder by opening one of its names); otherwise every name is opened for
// its identity.
//
// NT has no relative open of "..", so the walk keeps one handle per folder
// on the way down from the root to the folder being read. Windows has no
// small per-process handle limit that a deep tree could exhaust (it allows
// millions), and a path of at most 32,767 characters has at most 16,383
// folders.
#include <string>
#include <vector>

#include "folder_handle.h"
#include "tree_walk.h"
#include "win32_support.h"
#include "wipe_fs.h"

namespace kv::platform {

using win32::Handle;
using win32::LastError;

namespace {

constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr ACCESS_MASK kListAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;

struct Name {
  std::wstring text;
  DWORD attributes = 0;
  DWORD reparse_tag = 0;  // for a reparse point, its kind
  uint64_t file_id = 0;   // as the enumeration reports it; 0 where it has none
};

// One folder on the way down: its handle, its path text as delivered and in
// "\\?\" form (each with a trailing separator), its volume and its names not
// yet taken.
struct Level {
  Handle folder;
  std::wstring path;
  std::wstring exact;
  uint64_t volume = 0;
  std::vector<Name> names;
  size_t next = 0;
  bool probed = false;     // a name's enumerated file ID was compared with its own
  bool look_each = false;  // they differed: every name is opened
};

NodeKind KindOfAttributes(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
    return NodeKind::kLink;
  if (attributes & FILE_ATTRIBUTE_DEVICE)
    return NodeKind::kDevice;
  return NodeKind::kRegular;
}

// Reads every name of the open folder. Returns the reason when the folder
// could not be read to its end; the names read before stay.
std::error_code ReadNames(HANDLE folder, std::vector<Name>& names) {
  // Large enough for many names per call; each entry's name fits, as a name
  // is at most 255 characters.
  std::vector<unsigned char> buffer(64 * 1024);
  FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
  for (;;) {
    if (!GetFileInformationByHandleEx(folder, kind, buffer.data(),
                                      static_cast<DWORD>(buffer.size()))) {
      const DWORD error = GetLastError();
      if (error == ERROR_NO_MORE_FILES)
        return {};
      return std::error_code(static_cast<int>(error), std::system_category());
    }
    kind = FileIdBothDirectoryInfo;
    size_t at = 0;
    for (;;) {
      const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer.data() + at);
      const std::wstring_view name(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
      if (name != L"." && name != L"..")
        // For a reparse point, the enumeration reports its tag in place of
        // the extended attributes' size.
        names.push_back(Name{std::wstring(name), entry->FileAttributes,
                             (entry->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                                 ? static_cast<DWORD>(entry->EaSize)
                                 : DWORD{0},
                             static_cast<uint64_t>(entry->FileId.QuadPart)});
      if (entry->NextEntryOffset == 0)
        break;
      at += entry->NextEntryOffset;
    }
  }
}

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

// The path to deliver for `name` in `level`, and in `exact` its "\\?\" form:
// the level's spelling when it resolves to that very entry, else the
// "\\?\" form itself.
std::wstring ChildPath(const Level& level, const std::wstring& name, std::wstring& exact) {
  exact = level.exact + name;
  if (level.path == level.exact)
    return exact;
  std::wstring plain = level.path + name;
  if (win32::LongPath(plain) == exact)
    return plain;
  return exact;
}

// An entry as the enumeration saw it: the walk reads nothing more of it
// here, so whoever marks it looks at it by its path.
WalkedEntry Walked(std::wstring path, const FileIdentity& identity, NodeKind kind) {
  WalkedEntry entry;
  entry.path = std::move(path);
  entry.identity = identity;
  entry.kind = kind;
  return entry;
}

// Whether `name` in `folder` is a mounted volume. A mounted volume is
// neither entered nor delivered: removing its name would unmount it.
bool IsMountedVolume(HANDLE folder, const Name& name) {
  if (!(name.attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      name.reparse_tag != IO_REPARSE_TAG_MOUNT_POINT) {
    return false;
  }
  Handle link;
  return !win32::OpenRelative(folder, name.text, FILE_READ_ATTRIBUTES, kShareAll, 0, link) &&
         win32::IsVolumeMountPoint(link.get());
}

// The identity to deliver `name` of `level` with: the enumerated file ID
// where the folder's enumeration was found to agree with the files' own,
// else the file's own, opened for it. The first name opened settles which
// holds for the folder.
FileIdentity EntryIdentity(Level& level, const Name& name) {
  const FileIdentity enumerated{level.volume, name.file_id, true};
  if (level.probed && !level.look_each && name.file_id != 0)
    return enumerated;
  Handle file;
  if (win32::OpenRelative(level.folder.get(), name.text, FILE_READ_ATTRIBUTES, kShareAll, 0,
                          file)) {
    return enumerated;
  }
  const win32::FileIdentity id = win32::IdentityOf(file.get());
  if (!id.valid)
    return enumerated;
  if (!level.probed) {
    level.probed = true;
    level.look_each = id.volume != level.volume || id.index != name.file_id;
  }
  return FileIdentity{id.volume, id.index, true};
}

// One walk: a handle for every folder on the way down from the root to the
// folder being read.
class Walk {
 public:
  Walk(const std::filesystem::path& root, const std::function<void(WalkedEntry&&)>& deliver,
       const std::function<void(const std::filesystem::path&, std::error_code)>& problem,
       const std::function<void(const std::filesystem::path&, const FileIdentity&)>& folder)
      : root_(root), deliver_(deliver), problem_(problem), folder_(folder) {}

  // Walks the whole tree below the root (see WalkFolder).
  void Go();

 private:
  void Report(const std::wstring& path, std::error_code ec) const {
    if (problem_)
      problem_(std::filesystem::path(path), ec);
  }
  void Entered(Level& level, const std::filesystem::path& shown) const;
  bool OpenRoot();
  void Take(Level& level, const Name& name);
  void Descend(HANDLE parent, const std::wstring& name, std::wstring path, std::wstring exact);

  const std::filesystem::path& root_;
  const std::function<void(WalkedEntry&&)>& deliver_;
  const std::function<void(const std::filesystem::path&, std::error_code)>& problem_;
  const std::function<void(const std::filesystem::path&, const FileIdentity&)>& folder_;
  std::vector<Level> stack_;
};

void Walk::Go() {
  if (!OpenRoot())
    return;
  while (!stack_.empty()) {
    Level& level = stack_.back();
    if (level.next == level.names.size()) {
      stack_.pop_back();
      continue;
    }
    Take(level, level.names[level.next++]);
  }
}

// Tells `folder_` of the folder open in `level`, and learns its volume.
void Walk::Entered(Level& level, const std::filesystem::path& shown) const {
  const win32::FileIdentity id = win32::IdentityOf(level.folder.get());
  level.volume = id.volume;
  if (folder_ && id.valid)
    folder_(shown, FileIdentity{id.volume, id.index, true});
}

// Opens the root without a reparse point on the way and reads its names,
// as the first level. False, with the reason reported, when it cannot be
// opened.
bool Walk::OpenRoot() {
  Level level;
  const std::wstring full = win32::LongPath(root_);
  std::error_code ec = full.empty() ? std::error_code(ERROR_INVALID_NAME, std::system_category())
                                    : win32::OpenFolderNoFollow(full, kListAccess, level.folder);
  if (ec) {
    Report(root_.native(), ec);
    return false;
  }
  level.path = root_.native();
  if (level.path.empty() || !IsSeparator(level.path.back()))
    level.path.push_back(L'\\');
  level.exact = full;
  if (level.exact.back() != L'\\')
    level.exact.push_back(L'\\');
  Entered(level, root_);
  if (std::error_code read_error = ReadNames(level.folder.get(), level.names))
    Report(root_.native(), read_error);
  stack_.push_back(std::move(level));
  return true;
}

// Takes one name of the folder being read: delivers it, enters it or
// reports why it is neither.
void Walk::Take(Level& level, const Name& name) {
  if (!win32::IsSingleName(name.text)) {
    Report(level.path + name.text, WipeErrc::kBadName);
    return;
  }
  std::wstring exact;
  std::wstring path = ChildPath(level, name.text, exact);
  if (IsMountedVolume(level.folder.get(), name)) {
    Report(path, WipeErrc::kMountPoint);
    return;
  }
  // Any other reparse point is delivered as itself, as the enumeration saw
  // it.
  if (!(name.attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (name.attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    const FileIdentity identity = EntryIdentity(level, name);
    deliver_(Walked(std::move(path), identity, KindOfAttributes(name.attributes)));
    return;
  }
  Descend(level.folder.get(), name.text, std::move(path), std::move(exact));
}

// Opens the folder `name` relative to `parent` and enters it as the next
// level; delivers it as a link where it became a reparse point since the
// enumeration.
void Walk::Descend(HANDLE parent, const std::wstring& name, std::wstring path, std::wstring exact) {
  Level sub;
  if (std::error_code ec = win32::OpenRelative(parent, name, kListAccess, kShareAll,
                                               FILE_DIRECTORY_FILE, sub.folder)) {
    Report(path, ec);
    return;
  }
  // Swapped for a reparse point between the enumeration and the open.
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(sub.folder.get(), &info)) {
    Report(path, LastError());
    return;
  }
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    const win32::FileIdentity id = win32::IdentityOf(info);
    deliver_(Walked(std::move(path), FileIdentity{id.volume, id.index, true}, NodeKind::kLink));
    return;
  }
  Entered(sub, std::filesystem::path(path));
  std::error_code read_error = ReadNames(sub.folder.get(), sub.names);
  path.push_back(L'\\');
  exact.push_back(L'\\');
  sub.path = std::move(path);
  sub.exact = std::move(exact);
  if (read_error)
    Report(sub.path, read_error);
  stack_.push_back(std::move(sub));
}

}  // namespace

void WalkFolder(
    const std::filesystem::path& root, const std::function<void(WalkedEntry&&)>& deliver,
    const std::function<void(const std::filesystem::path&, std::error_code)>& problem,
    const std::function<void(const std::filesystem::path&, const FileIdentity&)>& folder) {
  Walk(root, deliver, problem, folder).Go();
}

void WalkFolderInParts(const std::filesystem::path& root, unsigned /*threads*/,
                       const WalkPartsSink& sink) {
  // One part: the enumeration's identities are checked once per folder on
  // one thread (see WalkFolder).
  if (sink.parts)
    sink.parts(1);
  std::function<void(const std::filesystem::path&, std::error_code)> problem;
  if (sink.problem)
    problem = [&sink](const std::filesystem::path& path, std::error_code ec) {
      sink.problem(0, path, ec);
    };
  std::function<void(const std::filesystem::path&, const FileIdentity&)> folder;
  if (sink.folder)
    folder = [&sink](const std::filesystem::path& path, const FileIdentity& identity) {
      sink.folder(0, path, identity);
    };
  WalkFolder(
      root, [&sink](WalkedEntry&& found) { sink.deliver(0, std::move(found)); }, problem, folder);
  if (sink.done)
    sink.done(0);
}

}  // namespace kv::platform
