// The folder walk over descriptors: every folder is opened relative to its
// parent with O_NOFOLLOW, so a folder swapped for a link during the walk is
// never followed, and only the folder being read is held open.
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
  unsigned char type;  // d_type; DT_UNKNOWN when the file system does not say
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

}  // namespace

void WalkFolder(const std::filesystem::path& root,
                const std::function<void(std::filesystem::path&&)>& deliver,
                const std::function<void(const std::filesystem::path&, std::error_code)>& problem) {
  const auto report = [&problem](const std::string& path, std::error_code ec) {
    if (problem)
      problem(std::filesystem::path(path), ec);
  };

  int raw = -1;
  if (std::error_code ec = linux_support::OpenFolderNoFollow(root.native(), raw)) {
    report(root.native(), ec);
    return;
  }
  UniqueFd probe(raw);
  // The root was reached without links; reopen it readable for listing.
  int readable = -1;
  if (std::error_code ec = linux_support::OpenSubfolder(probe.get(), ".", O_RDONLY, readable)) {
    report(root.native(), ec);
    return;
  }
  probe.reset();
  UniqueFd current(readable);

  // Mount points below the root, read once: a bind mount of a file or a
  // folder of the same file system shows no other device number. When there
  // is none, which is the common case, no entry costs a call of its own.
  std::string real_root;
  std::vector<std::string> mount_list;
  linux_support::MountPointsBelow(current.get(), real_root, mount_list);
  const std::unordered_set<std::string> mounts(mount_list.begin(), mount_list.end());

  std::vector<Level> stack;
  const auto enter = [&](std::string path, std::string real, std::error_code& ec) {
    Level level;
    level.path = std::move(path);
    level.real = std::move(real);
    struct stat st;
    if (fstat(current.get(), &st) != 0) {
      ec = LastError();
      return;
    }
    level.device = st.st_dev;
    level.inode = st.st_ino;
    ec = ReadNames(current.get(), level.names);
    stack.push_back(std::move(level));
  };

  std::error_code ec;
  enter(FolderText(root), mounts.empty() ? std::string() : FolderText(real_root), ec);
  if (ec)
    report(root.native(), ec);

  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.names.size()) {
      stack.pop_back();
      if (stack.empty())
        break;
      // Back up to the parent through "..", and make sure it is the folder
      // we came from: a folder moved meanwhile ends the walk of its parent.
      int parent = -1;
      std::error_code up = linux_support::OpenSubfolder(current.get(), "..", O_RDONLY, parent);
      current.reset(parent);
      struct stat st;
      if (!up && fstat(current.get(), &st) != 0)
        up = LastError();
      if (!up && (st.st_dev != stack.back().device || st.st_ino != stack.back().inode))
        up = std::make_error_code(std::errc::no_such_file_or_directory);
      if (up) {
        // The rest of every folder still on the way cannot be reached safely.
        for (const Level& open : stack)
          report(open.path, up);
        return;
      }
      continue;
    }
    const Name& name = level.names[level.next++];
    std::string path = level.path + name.text;
    std::string real;
    if (!mounts.empty()) {
      real = level.real + name.text;
      if (mounts.count(real) != 0) {
        report(path, WipeErrc::kMountPoint);
        continue;
      }
    }
    if (name.type != DT_DIR && name.type != DT_UNKNOWN) {
      deliver(std::filesystem::path(std::move(path)));
      continue;
    }
    linux_support::StatResult st;
    const uint64_t folder_device = static_cast<uint64_t>(level.device);
    if (std::error_code stat_error =
            linux_support::StatNoFollow(current.get(), name.text.c_str(), st, &folder_device)) {
      // Gone since it was listed: nothing to deliver.
      if (stat_error != std::errc::no_such_file_or_directory)
        report(path, stat_error);
      continue;
    }
    if (st.mount_root) {
      report(path, WipeErrc::kMountPoint);
      continue;
    }
    if (!S_ISDIR(st.mode)) {
      deliver(std::filesystem::path(std::move(path)));
      continue;
    }
    int sub = -1;
    if (std::error_code open_error =
            linux_support::OpenSubfolder(current.get(), name.text.c_str(), O_RDONLY, sub)) {
      report(path, open_error);
      continue;
    }
    struct stat sub_st;
    if (fstat(sub, &sub_st) != 0 || static_cast<uint64_t>(sub_st.st_dev) != st.device ||
        static_cast<uint64_t>(sub_st.st_ino) != st.inode) {
      // Swapped between the look and the open.
      close(sub);
      report(path, std::make_error_code(std::errc::no_such_file_or_directory));
      continue;
    }
    current.reset(sub);
    path.push_back('/');
    if (!real.empty())
      real.push_back('/');
    std::error_code read_error;
    enter(std::move(path), std::move(real), read_error);
    if (read_error)
      report(stack.back().path, read_error);
  }
}

}  // namespace kv::platform
