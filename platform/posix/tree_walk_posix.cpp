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

#include <atomic>
#include <exception>
#include <span>
#include <string>
#include <thread>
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
  unsigned char type = DT_UNKNOWN;  // the enumeration's word on its kind
};

// One folder on the way down: its path text (with a trailing separator), its
// identity, and the names not yet taken.
struct Level {
  std::string path;
  std::string real;  // the same folder as an absolute path, when mounts lie below
  dev_t device = 0;
  ino_t inode = 0;
  std::vector<Name> own;        // the names read of this folder
  std::span<const Name> names;  // the names this walk takes: `own`, or a slice of the root's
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
    names.push_back(Name{name, entry->d_type});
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

// What holds for a whole walk, read by every thread that walks a part.
struct Shared {
  Shared(const std::filesystem::path& root_folder, const WalkPartsSink& walk_sink)
      : root(root_folder), sink(walk_sink) {}

  const std::filesystem::path& root;
  const WalkPartsSink& sink;
  // The walk never leaves the root's file system (other mounts are neither
  // entered nor delivered), so one answer serves every entry. It only
  // chooses a mark: the shredder asks again, and refuses, for itself.
  bool pseudo = false;
  // Mount points below the root, read once: a bind mount of a file or a
  // folder of the same file system shows no other device number. When there
  // is none, which is the common case, no entry costs a call of its own.
  std::string real_root;
  std::unordered_set<std::string> mounts;
};

// One part of a walk, on one thread: the folder being read, held open, and
// the folders on the way down to it, the root's level at the bottom.
class Walk {
 public:
  Walk(const Shared& shared, size_t part) : shared_(shared), part_(part) {}

  // Walks `names` of the root, open as `root` (a copy of the root's handle
  // that the walk takes), with everything below them.
  void Go(Level root_level, UniqueFd root);

 private:
  void Report(const std::string& path, std::error_code ec) const {
    if (shared_.sink.problem)
      shared_.sink.problem(part_, std::filesystem::path(path), ec);
  }
  void Enter(std::string path, std::string real, std::error_code& ec);
  bool Up();
  void Take(const Level& level, const Name& name);
  void Deliver(std::string path, const std::string& name, const linux_support::StatResult& st);
  void Descend(const std::string& name, std::string path, std::string real,
               const linux_support::StatResult& st);

  const Shared& shared_;
  const size_t part_;
  UniqueFd current_;  // the folder being read
  std::vector<Level> stack_;
};

void Walk::Go(Level root_level, UniqueFd root) {
  current_ = std::move(root);
  stack_.push_back(std::move(root_level));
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
bool OpenRoot(Shared& shared, UniqueFd& fd) {
  const std::string& root = shared.root.native();
  const auto report = [&shared, &root](std::error_code ec) {
    if (shared.sink.problem)
      shared.sink.problem(0, std::filesystem::path(root), ec);
  };
  int raw = -1;
  if (std::error_code ec = linux_support::OpenFolderNoFollow(root, raw)) {
    report(ec);
    return false;
  }
  UniqueFd probe(raw);
  // The root was reached without links; reopen it readable for listing.
  int readable = -1;
  if (std::error_code ec = linux_support::OpenSubfolder(probe.get(), ".", O_RDONLY, readable)) {
    report(ec);
    return false;
  }
  probe.reset();
  fd.reset(readable);
  (void)linux_support::OnPseudoFileSystem(fd.get(), shared.pseudo);
  std::vector<std::string> mount_list;
  linux_support::MountPointsBelow(fd.get(), shared.real_root, mount_list);
  shared.mounts.insert(mount_list.begin(), mount_list.end());
  return true;
}

// Looks at the root open as `fd`, tells `folder` of it and reads its names
// into `level`. False, with the reason reported, when it cannot be looked
// at; a folder not read to its end is reported and what was read stands.
bool ReadRoot(const Shared& shared, int fd, Level& level) {
  const auto report = [&shared](std::error_code ec) {
    if (shared.sink.problem)
      shared.sink.problem(0, shared.root, ec);
  };
  level.path = FolderText(shared.root);
  level.real = shared.mounts.empty() ? std::string() : FolderText(shared.real_root);
  struct stat st;
  if (fstat(fd, &st) != 0) {
    report(LastError());
    return false;
  }
  level.device = st.st_dev;
  level.inode = st.st_ino;
  if (shared.sink.folder)
    shared.sink.folder(
        0, shared.root,
        FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), true});
  if (std::error_code ec = ReadNames(fd, level.own))
    report(ec);
  return true;
}

// Takes the folder open in `current_` as the next level down, at `path`
// (and `real`), tells `folder` of it and reads its names. `ec` is the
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
  if (shared_.sink.folder) {
    // The folder's own name, without the separator that the walk adds.
    shared_.sink.folder(
        part_, std::filesystem::path(level.path.substr(0, level.path.size() - 1)),
        FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), true});
  }
  ec = ReadNames(current_.get(), level.own);
  level.names = level.own;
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
  std::string path;
  path.reserve(level.path.size() + name.text.size() + 1);
  path.append(level.path).append(name.text);
  std::string real;
  if (!shared_.mounts.empty()) {
    real = level.real + name.text;
    if (shared_.mounts.count(real) != 0) {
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
  found.pseudo_fs = shared_.pseudo;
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
  found.node.pseudo_fs = shared_.pseudo;
  const WalkedPlace place{current_.get(), name.c_str()};
  found.place = &place;
  shared_.sink.deliver(part_, std::move(found));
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

// Names of the root in one part at most, so that a wide folder of files is
// shared between threads as well.
constexpr size_t kNamesPerPart = 1024;

// Cuts the root's names into parts: every name that may be a folder alone
// (its tree is a part's worth of work), the others in runs. Returns where
// each part begins in `names`, with `names.size()` at the end.
std::vector<size_t> CutParts(const std::vector<Name>& names, unsigned threads) {
  std::vector<size_t> starts;
  if (threads < 2 || names.empty()) {
    starts.push_back(0);
  } else {
    size_t run = 0;  // names in the part being gathered
    for (size_t i = 0; i < names.size(); ++i) {
      const bool folder = names[i].type == DT_DIR || names[i].type == DT_UNKNOWN;
      if (run == 0 || folder || run == kNamesPerPart) {
        starts.push_back(i);
        run = 0;
      }
      ++run;
      if (folder)
        run = kNamesPerPart;  // the next name starts a part of its own
    }
  }
  starts.push_back(names.size());
  return starts;
}

// Walks the parts of the root one after another, from a queue shared with
// the other threads; stops at the next part once `stop` is set.
void WalkParts(const Shared& shared, int root, const Level& root_level,
               const std::vector<size_t>& starts, std::atomic<size_t>& next,
               const std::atomic<bool>& stop) {
  for (;;) {
    if (stop.load(std::memory_order_relaxed))
      return;
    const size_t index = next.fetch_add(1, std::memory_order_relaxed);
    if (index + 1 >= starts.size())
      return;
    const int copy = RetryAfterSignal(-1, fcntl, root, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
      if (shared.sink.problem)
        shared.sink.problem(index + 1, shared.root, LastError());
      if (shared.sink.done)
        shared.sink.done(index + 1);
      continue;
    }
    Level level;
    level.path = root_level.path;
    level.real = root_level.real;
    level.device = root_level.device;
    level.inode = root_level.inode;
    level.names = std::span<const Name>(root_level.own)
                      .subspan(starts[index], starts[index + 1] - starts[index]);
    Walk(shared, index + 1).Go(std::move(level), UniqueFd(copy));
    if (shared.sink.done)
      shared.sink.done(index + 1);
  }
}

}  // namespace

void WalkFolderInParts(const std::filesystem::path& root, unsigned threads,
                       const WalkPartsSink& sink) {
  Shared shared(root, sink);
  UniqueFd fd;
  if (!OpenRoot(shared, fd))
    return;
  Level level;
  if (!ReadRoot(shared, fd.get(), level))
    return;
  const std::vector<size_t> starts = CutParts(level.own, threads);
  if (sink.parts)
    sink.parts(starts.size());
  if (sink.done)
    sink.done(0);
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  if (threads < 2 || starts.size() < 3) {
    WalkParts(shared, fd.get(), level, starts, next, stop);
    return;
  }
  // A helper thread takes parts from the same queue. Whatever either thread
  // throws ends both, and comes out here once the helper is done.
  std::exception_ptr helper_failure;
  std::thread helper([&] {
    try {
      WalkParts(shared, fd.get(), level, starts, next, stop);
    } catch (...) {
      helper_failure = std::current_exception();
      stop = true;
    }
  });
  try {
    WalkParts(shared, fd.get(), level, starts, next, stop);
  } catch (...) {
    stop = true;
    helper.join();
    throw;
  }
  helper.join();
  if (helper_failure)
    std::rethrow_exception(helper_failure);
}

void WalkFolder(
    const std::filesystem::path& root, const std::function<void(WalkedEntry&&)>& deliver,
    const std::function<void(const std::filesystem::path&, std::error_code)>& problem,
    const std::function<void(const std::filesystem::path&, const FileIdentity&)>& folder) {
  WalkPartsSink sink;
  sink.deliver = [&deliver](size_t, WalkedEntry&& found) { deliver(std::move(found)); };
  if (problem)
    sink.problem = [&problem](size_t, const std::filesystem::path& path, std::error_code ec) {
      problem(path, ec);
    };
  if (folder)
    sink.folder = [&folder](size_t, const std::filesystem::path& path,
                            const FileIdentity& identity) { folder(path, identity); };
  WalkFolderInParts(root, 1, sink);
}

}  // namespace kv::platform
