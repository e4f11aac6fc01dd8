// The folder walk over descriptors: every folder is opened relative to its
// parent with O_NOFOLLOW, so a folder swapped for a link during the walk is
// never followed, and only the folder being read is held open.
//
// Every name is looked at once with statx relative to its folder (no path
// lookup), and that look goes out with the entry: the caller's marks need
// each file's link count and size, so this is the one call per file that a
// walk and mark cannot do without. The enumeration's d_ino is never trusted
// for an identity: FUSE file systems without inode numbers of their own and
// overlays enumerate other numbers than the files report.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "linux_support.h"
#include "posix_support.h"
#include "tree_walk.h"
#include "wipe_fs.h"

namespace kv::platform {

using posix::LastError;
using posix::RetryAfterSignal;
using posix::UniqueFd;

namespace {

struct Name {
  std::string text;
};

// One folder on the way down: its path text (with a trailing separator), its
// identity, and the names not yet taken.
struct Level {
  std::string path;
  std::string real;  // the same folder as an absolute path, when mounts lie below
  dev_t device = 0;
  ino_t inode = 0;
  std::vector<Name> names;
  size_t next = 0;
};

NodeKind KindOfMode(uint32_t mode) {
  if (S_ISREG(mode))
    return NodeKind::kRegular;
  if (S_ISLNK(mode))
    return NodeKind::kLink;
  if (S_ISBLK(mode) || S_ISCHR(mode))
    return NodeKind::kDevice;
  return NodeKind::kOther;
}

// Reads every name of the folder `fd` (which stays open and positioned at
// the start). Returns the reason when the folder could not be read to its
// end; the names read before stay.
std::error_code ReadNames(int fd, std::vector<Name>& names) {
  const int copy = RetryAfterSignal(-1, fcntl, fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0)
    return LastError();
  DIR* dir = fdopendir(copy);
  if (dir == nullptr) {
    const std::error_code ec = LastError();
    close(copy);
    return ec;
  }
  std::error_code error;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(dir);
    if (entry == nullptr) {
      if (errno != 0)
        error = LastError();
      break;
    }
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
      continue;
    names.push_back(Name{name});
  }
  closedir(dir);
  return error;
}

std::string FolderText(const std::filesystem::path& root) {
  std::string text = root.native();
  if (text.empty() || text.back() != '/')
    text.push_back('/');
  return text;
}

// One walk: the folder being read, held open, and the folders on the way
// down to it.
class Walk {
 public:
  Walk(const std::filesystem::path& root, const std::function<void(WalkedEntry&&)>& deliver,
       const std::function<void(const std::filesystem::path&, std::error_code)>& problem,
       const std::function<void(const std::filesystem::path&, const FileIdentity&)>& folder)
      : root_(root), deliver_(deliver), problem_(problem), folder_(folder) {}

  // Walks the whole tree below the root (see WalkFolder).
  void Go();

 private:
  void Report(const std::string& path, std::error_code ec) const {
    if (problem_)
      problem_(std::filesystem::path(path), ec);
  }
  bool OpenRoot();
  void Enter(std::string path, std::string real, std::error_code& ec);
  bool Up();
  void Take(const Level& level, const Name& name);
  void Deliver(std::string path, const std::string& name, const linux_support::StatResult& st);
  void Descend(const std::string& name, std::string path, std::string real,
               const linux_support::StatResult& st);

  const std::filesystem::path& root_;
  const std::function<void(WalkedEntry&&)>& deliver_;
  const std::function<void(const std::filesystem::path&, std::error_code)>& problem_;
  const std::function<void(const std::filesystem::path&, const FileIdentity&)>& folder_;
  UniqueFd current_;  // the folder being read
  // The walk never leaves the root's file system (other mounts are neither
  // entered nor delivered), so one answer serves every entry. It only
  // chooses a mark: the shredder asks again, and refuses, for itself.
  bool pseudo_ = false;
  // Mount points below the root, read once: a bind mount of a file or a
  // folder of the same file system shows no other device number. When there
  // is none, which is the common case, no entry costs a call of its own.
  std::string real_root_;
  std::unordered_set<std::string> mounts_;
  std::vector<Level> stack_;
};

void Walk::Go() {
  if (!OpenRoot())
    return;
  std::error_code ec;
  Enter(FolderText(root_), mounts_.empty() ? std::string() : FolderText(real_root_), ec);
  if (ec)
    Report(root_.native(), ec);
  while (!stack_.empty()) {
    Level& level = stack_.back();
    if (level.next == level.names.size()) {
      if (!Up())
        return;
      continue;
    }
    Take(level, level.names[level.next++]);
  }
}

// Opens the root without following a link, readable for listing, and reads
// what holds for the whole walk. False, with the reason reported, when the
// root cannot be opened.
bool Walk::OpenRoot() {
  int raw = -1;
  if (std::error_code ec = linux_support::OpenFolderNoFollow(root_.native(), raw)) {
    Report(root_.native(), ec);
    return false;
  }
  UniqueFd probe(raw);
  // The root was reached without links; reopen it readable for listing.
  int readable = -1;
  if (std::error_code ec = linux_support::OpenSubfolder(probe.get(), ".", O_RDONLY, readable)) {
    Report(root_.native(), ec);
    return false;
  }
  probe.reset();
  current_.reset(readable);
  (void)linux_support::OnPseudoFileSystem(current_.get(), pseudo_);
  std::vector<std::string> mount_list;
  linux_support::MountPointsBelow(current_.get(), real_root_, mount_list);
  mounts_.insert(mount_list.begin(), mount_list.end());
  return true;
}

// Takes the folder open in `current_` as the next level down, at `path`
// (and `real`), tells `folder_` of it and reads its names. `ec` is the
// reason when it could not be looked at or read to its end.
void Walk::Enter(std::string path, std::string real, std::error_code& ec) {
  Level level;
  level.path = std::move(path);
  level.real = std::move(real);
  struct stat st;
  if (fstat(current_.get(), &st) != 0) {
    ec = LastError();
    return;
  }
  level.device = st.st_dev;
  level.inode = st.st_ino;
  if (folder_) {
    // The folder's own name: the root as given, a sub-folder without the
    // separator that the walk adds.
    folder_(
        stack_.empty() ? root_ : std::filesystem::path(level.path.substr(0, level.path.size() - 1)),
        FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), true});
  }
  ec = ReadNames(current_.get(), level.names);
  stack_.push_back(std::move(level));
}

// Leaves a folder whose names are all taken for its parent. Back up through
// "..", and make sure it is the folder we came from: a folder moved
// meanwhile ends the walk of its parent. False when the walk is over.
bool Walk::Up() {
  stack_.pop_back();
  if (stack_.empty())
    return false;
  int parent = -1;
  std::error_code up = linux_support::OpenSubfolder(current_.get(), "..", O_RDONLY, parent);
  current_.reset(parent);
  struct stat st;
  if (!up && fstat(current_.get(), &st) != 0)
    up = LastError();
  if (!up && (st.st_dev != stack_.back().device || st.st_ino != stack_.back().inode))
    up = std::make_error_code(std::errc::no_such_file_or_directory);
  if (!up)
    return true;
  // The rest of every folder still on the way cannot be reached safely.
  for (const Level& open : stack_)
    Report(open.path, up);
  return false;
}

// Looks at one name of the folder being read: a file is delivered, a folder
// entered, and a mount point or a name that cannot be looked at reported.
void Walk::Take(const Level& level, const Name& name) {
  std::string path = level.path + name.text;
  std::string real;
  if (!mounts_.empty()) {
    real = level.real + name.text;
    if (mounts_.count(real) != 0) {
      Report(path, WipeErrc::kMountPoint);
      return;
    }
  }
  const uint64_t folder_device = static_cast<uint64_t>(level.device);
  linux_support::StatResult st;
  if (std::error_code stat_error =
          linux_support::StatNoFollow(current_.get(), name.text.c_str(), st, &folder_device)) {
    // Gone since it was listed: nothing to deliver.
    if (stat_error != std::errc::no_such_file_or_directory)
      Report(path, stat_error);
    return;
  }
  if (st.mount_root) {
    Report(path, WipeErrc::kMountPoint);
    return;
  }
  if (!S_ISDIR(st.mode)) {
    Deliver(std::move(path), name.text, st);
    return;
  }
  if (st.mount_unknown) {
    Report(path, WipeErrc::kMountUnknown);
    return;
  }
  Descend(name.text, std::move(path), std::move(real), st);
}

// Delivers a file with the look the walk took at it. A file whose mount
// cannot be told is delivered all the same: the run refuses it with that
// reason, where the user sees it.
void Walk::Deliver(std::string path, const std::string& name, const linux_support::StatResult& st) {
  WalkedEntry found;
  found.path = std::move(path);
  found.identity = FileIdentity{st.device, st.inode, true};
  found.kind = KindOfMode(st.mode);
  found.pseudo_fs = pseudo_;
  found.looked = true;
  found.node.kind = found.kind;
  found.node.links = st.links;
  found.node.device = st.device;
  found.node.inode = st.inode;
  found.node.mode = st.mode;
  found.node.size = st.size;
  found.node.blocks = st.blocks;
  found.node.mount_id = st.mount_id;
  found.node.mount_unknown = st.mount_unknown;
  found.node.pseudo_fs = pseudo_;
  const WalkedPlace place{current_.get(), name.c_str()};
  found.place = &place;
  deliver_(std::move(found));
}

// Opens the folder `name` of the folder being read, makes sure it is the
// folder that was looked at (`st`), and enters it.
void Walk::Descend(const std::string& name, std::string path, std::string real,
                   const linux_support::StatResult& st) {
  int sub = -1;
  if (std::error_code open_error =
          linux_support::OpenSubfolder(current_.get(), name.c_str(), O_RDONLY, sub)) {
    Report(path, open_error);
    return;
  }
  struct stat sub_st;
  if (fstat(sub, &sub_st) != 0 || static_cast<uint64_t>(sub_st.st_dev) != st.device ||
      static_cast<uint64_t>(sub_st.st_ino) != st.inode) {
    // Swapped between the look and the open.
    close(sub);
    Report(path, std::make_error_code(std::errc::no_such_file_or_directory));
    return;
  }
  current_.reset(sub);
  path.push_back('/');
  if (!real.empty())
    real.push_back('/');
  std::error_code read_error;
  Enter(std::move(path), std::move(real), read_error);
  if (read_error)
    Report(stack_.back().path, read_error);
}

}  // namespace

void WalkFolder(
    const std::filesystem::path& root, const std::function<void(WalkedEntry&&)>& deliver,
    const std::function<void(const std::filesystem::path&, std::error_code)>& problem,
    const std::function<void(const std::filesystem::path&, const FileIdentity&)>& folder) {
  Walk(root, deliver, problem, folder).Go();
}

}  // namespace kv::platform
