// The file list: the ordered entries a wipe run takes, each a path and the
// mark it is drawn with.
#ifndef KORVANDEL_ENGINE_FILE_LIST_H_
#define KORVANDEL_ENGINE_FILE_LIST_H_

#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "media_info.h"
#include "translation.h"
#include "tree_walk.h"
#include "wipe_fs.h"

namespace kv {

enum class EntryMark {
  kFailed,  // the last run could not delete the file
  kRisky,   // the companion library calls the path risky
  kNormal,  // everything else
};

// A listed file's path, kept as its exact characters alone. A
// std::filesystem::path also keeps a list of its components, several
// hundred bytes per path: for a list of a hundred thousand files that costs
// more than the walk that found them. The whole path is made when it is
// used, which for a listed file is a few times per run.
class ListedPath {
 public:
  using string_type = std::filesystem::path::string_type;
  using value_type = std::filesystem::path::value_type;

  ListedPath() = default;
  ListedPath(const std::filesystem::path& path) : text_(path.native()) {}
  ListedPath(const value_type* text) : text_(text) {}
  explicit ListedPath(string_type&& text) : text_(std::move(text)) {}

  operator std::filesystem::path() const { return std::filesystem::path(text_); }
  std::filesystem::path Path() const { return std::filesystem::path(text_); }
  const string_type& native() const { return text_; }
  const value_type* c_str() const { return text_.c_str(); }
  bool empty() const { return text_.empty(); }
  std::string string() const { return Path().string(); }
  std::filesystem::path filename() const { return Path().filename(); }
  std::filesystem::path parent_path() const { return Path().parent_path(); }

  // Equal as std::filesystem::path compares: component by component.
  friend bool operator==(const ListedPath& a, const ListedPath& b) {
    return a.text_ == b.text_ || a.Path() == b.Path();
  }
  friend bool operator==(const ListedPath& a, const std::filesystem::path& b) {
    return a.text_ == b.native() || a.Path() == b;
  }
  friend std::ostream& operator<<(std::ostream& out, const ListedPath& path) {
    return out << path.Path();
  }

 private:
  string_type text_;
};

struct FileEntry {
  ListedPath path;  // exactly as delivered: never normalised or checked
  EntryMark mark = EntryMark::kNormal;
  // The file the path named when it was listed; the run wipes the entry only
  // while the path still leads to it.
  platform::FileIdentity identity;
  // Why the entry carries its mark, in words for the user (UTF-8); empty
  // when there is nothing to say.
  std::string reason;
};

// Entries in insertion order; duplicates allowed; no size limit of its own.
struct FileList {
  std::vector<FileEntry> entries;
};

// One call of the companion library's FileIsRisky (FileIsRiskyW on Windows,
// with the path's UTF-16 characters): nonzero gives kRisky.
EntryMark MarkForPath(const std::filesystem::path& path);

// The reasons that the list gives risky entries itself. Such an entry is
// listed as given, and the run then refuses it with its reason.
inline constexpr const char* kReasonThroughLink = KV_TR_NOOP("reached through a symbolic link");
inline constexpr const char* kReasonDevice = KV_TR_NOOP("it is a device; this program wipes files");
inline constexpr const char* kReasonPseudoFile =
    KV_TR_NOOP("it is a kernel pseudo file, not data on a disk");
// A stop came while the file was being overwritten: it was left in place,
// neither cut nor deleted, with part of its content gone.
inline constexpr const char* kReasonPartlyOverwritten =
    KV_TR_NOOP("partly overwritten by a stopped run");

// Appends one entry at the end, in amortised constant time. An entry added
// by path and mark alone has no identity: the run refuses it whenever its
// path names anything (see EntryForPath).
void AddEntry(FileList& list, std::filesystem::path path, EntryMark mark);
void AddEntry(FileList& list, FileEntry entry);

// The entry for `path` as the list takes it from the open dialog or the
// command line: the identity of what the path names now, and its mark and
// reason (see RefreshMark). A path that names nothing (a name typed into the
// open dialog) gets no identity: should a file appear under it before the
// run, the run refuses that file as one that was never listed.
// With `folders`, paths of one folder given one after another share one open
// handle of it (see platform::FolderCache): for a batch of paths taken at
// one moment.
FileEntry EntryForPath(std::filesystem::path path, platform::FolderCache* folders = nullptr);

// Takes the entry's mark and reason afresh from what its path names now,
// keeping its identity: a path whose folders hold a symbolic link is risky
// ("reached through a symbolic link"), so is a device and a kernel pseudo
// file, each with its reason; anything else is marked risky when the
// companion library calls it so (FileIsRisky, as MarkForPath asks it, or
// FileIsRiskyKnown with the facts the look read), with
// the reason its answer gives (CompanionReason), and a regular file also
// gets the reasons of RiskReasonsFor and is marked risky by any of them but
// flash storage: every reason joined by "; " (CombinedReasons). A risky mark
// always carries a reason.
void RefreshMark(FileEntry& entry);

// The entry for a walked file, from what a look at it found (`node`: its
// kind, file system and length, a length below zero where it was not read),
// without another look at the file itself.
FileEntry EntryForWalked(std::filesystem::path path, const platform::FileIdentity& identity,
                         const platform::NodeInfo& node);

// What the marks of one folder walk share. The walk holds a folder of the
// walked file system open from its first entry to its last, so that file
// system stays mounted and its device number cannot pass to another one
// meanwhile: the storage under it is asked once per walk, not per file.
class WalkMarks {
 public:
  WalkMarks();
  ~WalkMarks();
  WalkMarks(const WalkMarks&) = delete;
  WalkMarks& operator=(const WalkMarks&) = delete;

  // The storage under the file system with device number `device`, which
  // holds `path`; null when it cannot be found out.
  const platform::MediaInfo* Storage(const std::filesystem::path::string_type& path,
                                     uint64_t device);

 private:
  bool asked_ = false;
  uint64_t device_ = 0;
  std::unique_ptr<platform::MediaInfo> media_;
};

// The entry for a file as the walk delivers it, while it is delivered. Where
// the walk handed over its look at the file (`found.looked`), the mark and
// reasons are RefreshMark's, taken from that look: the companion library
// gets the facts the walk read (FileIsRiskyKnown), and the file itself is
// opened, relative to its folder, only where its file system keeps facts a
// look cannot give (inode flags, shared blocks) and the file holds data.
// Otherwise as the overload above.
FileEntry EntryForWalked(platform::WalkedEntry&& found, WalkMarks& marks);

size_t EntryCount(const FileList& list);

// The path of the entry at `index`, which must be below EntryCount.
const ListedPath& EntryPath(const FileList& list, size_t index);

void ClearEntries(FileList& list);

// Makes `list` an entry-by-entry copy of `source` (same paths, marks,
// identities, reasons and order); `source` is left as it was.
void ReplaceEntries(FileList& list, const FileList& source);

// Removes the entries at `indexes`, which must be ascending and below the
// count, in one linear pass; the others keep their order.
void RemoveEntries(FileList& list, std::span<const size_t> indexes);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_FILE_LIST_H_
