// The freedesktop.org trash, read through descriptors: every trash folder
// is opened relative to its parent with O_NOFOLLOW and judged by what the
// open descriptor shows (owner, sticky bit, identity), so a name swapped for
// a link after a look is never followed.
#include "trash_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#include "linux_block_devices.h"
#include "linux_support.h"
#include "posix_support.h"
#include "system_info.h"

namespace kv::platform {

using posix::LastError;
using posix::RetryAfterSignal;
using posix::UniqueFd;

namespace posix {

namespace {

// File system types that never hold a user's files: the kernel's own, and
// automount points, which a look would mount.
bool HoldsNoTrash(std::string_view type) {
  static constexpr std::string_view kTypes[] = {
      "proc",     "sysfs",   "devtmpfs",   "devpts",      "cgroup", "cgroup2",   "debugfs",
      "tracefs",  "pstore",  "securityfs", "bpf",         "mqueue", "autofs",    "hugetlbfs",
      "configfs", "fusectl", "efivarfs",   "binfmt_misc", "nsfs",   "selinuxfs", "rpc_pipefs"};
  return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

}  // namespace

std::vector<std::filesystem::path> MountedVolumes(const std::filesystem::path& mount_table) {
  std::ifstream in(mount_table, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::filesystem::path> volumes;
  std::set<std::string> seen;
  for (const linux_block::MountEntry& mount : linux_block::ParseMountInfo(text)) {
    if (HoldsNoTrash(mount.type) || mount.mount_point.empty() ||
        !seen.insert(mount.mount_point).second)
      continue;
    volumes.emplace_back(mount.mount_point);
  }
  return volumes;
}

TrashPlaces TrashPlacesFrom(const char* xdg_data_home, const std::filesystem::path& home, uid_t uid,
                            const std::filesystem::path& mount_table) {
  TrashPlaces places;
  if (xdg_data_home != nullptr && xdg_data_home[0] == '/')
    places.home_trash = std::filesystem::path(xdg_data_home) / "Trash";
  else if (!home.empty())
    places.home_trash = home / ".local/share/Trash";
  places.volumes = MountedVolumes(mount_table);
  places.user = std::to_string(uid);
  return places;
}

}  // namespace posix

namespace {

// How a trash folder was met.
enum class Met { kMissing, kOpen, kProblem };

#ifdef O_PATH
// A folder only passed through (to open or look at names inside it): search
// permission suffices.
constexpr int kPassThrough = O_PATH;
#else
constexpr int kPassThrough = O_RDONLY;
#endif

// The folders whose every name is an item, in the order they are listed;
// only files/ holds what the user sees.
constexpr struct {
  const char* name;
  bool shown;
} kItemFolders[] = {{"files", true}, {"info", false}, {"expunged", false}};

class TrashReader {
 public:
  TrashReader(const TrashPlaces& places, TrashContents& out) : places_(places), out_(out) {
    const char* digits = places.user.c_str();
    char* end = nullptr;
    uid_ = static_cast<uid_t>(std::strtoul(digits, &end, 10));
    user_known_ = !places.user.empty() && end != nullptr && *end == '\0';
  }

  void Read() {
    if (!user_known_)
      return;
    if (!places_.home_trash.empty())
      HomeTrash(places_.home_trash);
    for (const std::filesystem::path& volume : places_.volumes)
      VolumeTrashes(volume);
  }

 private:
  void Problem(const std::filesystem::path& path, std::error_code reason) {
    out_.problems.push_back({path, reason});
  }

  // Opens `name` in the folder `parent` as a folder, with `flags` (O_RDONLY
  // to read it, kPassThrough to pass through it), never through a link.
  // kMissing when there is no such name; otherwise a problem is kept.
  Met OpenFolder(int parent, const std::filesystem::path& path, const char* name, int flags,
                 UniqueFd& fd) {
    int opened = -1;
    const std::error_code ec = linux_support::OpenSubfolder(parent, name, flags, opened);
    if (!ec) {
      fd.reset(opened);
      return Met::kOpen;
    }
    if (ec == std::errc::no_such_file_or_directory)
      return Met::kMissing;
    if (ec == WipeErrc::kLinkInPath)
      Problem(path, TrashErrc::kLink);
    else if (ec == std::errc::not_a_directory)
      Problem(path, TrashErrc::kNotAFolder);
    else
      Problem(path, ec);
    return Met::kProblem;
  }

  // Opens the trash folder `name` in `parent` and takes it when it is the
  // user's own.
  void OwnTrash(int parent, const std::filesystem::path& path, const char* name) {
    UniqueFd trash;
    if (OpenFolder(parent, path, name, kPassThrough, trash) != Met::kOpen)
      return;
    struct stat st;
    if (fstat(trash.get(), &st) != 0)
      return Problem(path, LastError());
    if (st.st_uid != uid_)
      return Problem(path, TrashErrc::kOtherOwner);
    Take(trash.get(), st, path);
  }

  void HomeTrash(const std::filesystem::path& path) {
    int parent = -1;
    const std::error_code ec =
        linux_support::OpenFolderNoFollow(path.parent_path().native(), parent);
    if (ec) {
      // A trash that is there only through a link on its way is refused;
      // one that is not there at all is nothing to say.
      std::error_code look;
      if (std::filesystem::exists(path, look))
        Problem(path, ec);
      return;
    }
    UniqueFd held(parent);
    OwnTrash(held.get(), path, path.filename().c_str());
  }

  void VolumeTrashes(const std::filesystem::path& top) {
    int opened = -1;
    // A volume this user cannot enter holds no trash of the user's.
    if (linux_support::OpenFolderNoFollow(top.native(), opened))
      return;
    UniqueFd volume(opened);
    const std::string own = ".Trash-" + places_.user;
    SharedTrash(volume.get(), top / ".Trash");
    OwnTrash(volume.get(), top / own, own.c_str());
  }

  // "$topdir/.Trash/$uid": taken only inside a real folder with the sticky
  // bit, where no other user can swap the user's folder.
  void SharedTrash(int volume, const std::filesystem::path& shared_path) {
    UniqueFd shared;
    if (OpenFolder(volume, shared_path, ".Trash", kPassThrough, shared) != Met::kOpen)
      return;
    struct stat st;
    if (fstat(shared.get(), &st) != 0)
      return Problem(shared_path, LastError());
    const std::filesystem::path path = shared_path / places_.user;
    if ((st.st_mode & S_ISVTX) == 0) {
      // Said only where the user's folder is there to be missed.
      struct stat inside;
      if (fstatat(shared.get(), places_.user.c_str(), &inside, AT_SYMLINK_NOFOLLOW) == 0)
        Problem(path, TrashErrc::kNoStickyBit);
      return;
    }
    OwnTrash(shared.get(), path, places_.user.c_str());
  }

  // Lists the items of the trash folder open as `trash`, when no folder of
  // its items is refused.
  void Take(int trash, const struct stat& st, const std::filesystem::path& path) {
    if (!taken_.insert({st.st_dev, st.st_ino}).second)
      return;  // the same trash, reached through another mount
    std::vector<TrashItem> items;
    for (const auto& folder : kItemFolders) {
      const std::filesystem::path folder_path = path / folder.name;
      UniqueFd fd;
      switch (OpenFolder(trash, folder_path, folder.name, O_RDONLY, fd)) {
        case Met::kMissing:
          continue;
        case Met::kProblem:
          if (out_.problems.back().reason.category() == TrashCategory())
            return;  // a link or no folder in the trash's own place: none of it is taken
          continue;
        case Met::kOpen:
          break;
      }
      ListNames(fd.get(), folder_path, folder.shown, items);
    }
    struct stat sizes;
    if (fstatat(trash, "directorysizes", &sizes, AT_SYMLINK_NOFOLLOW) == 0)
      items.push_back({path / "directorysizes", false});
    out_.folders.push_back(path);
    for (TrashItem& item : items)
      out_.items.push_back(std::move(item));
  }

  void ListNames(int folder, const std::filesystem::path& path, bool shown,
                 std::vector<TrashItem>& items) {
    const int copy = RetryAfterSignal(-1, fcntl, folder, F_DUPFD_CLOEXEC, 0);
    DIR* dir = copy < 0 ? nullptr : fdopendir(copy);
    if (dir == nullptr) {
      Problem(path, LastError());
      if (copy >= 0)
        close(copy);
      return;
    }
    for (;;) {
      errno = 0;
      const dirent* entry = readdir(dir);
      if (entry == nullptr) {
        if (errno != 0)
          Problem(path, LastError());
        break;
      }
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..")
        continue;
      items.push_back({path / name, shown});
    }
    closedir(dir);
  }

  const TrashPlaces& places_;
  TrashContents& out_;
  uid_t uid_ = 0;
  bool user_known_ = false;
  std::set<std::pair<dev_t, ino_t>> taken_;
};

}  // namespace

TrashPlaces SystemTrashPlaces() {
  return posix::TrashPlacesFrom(std::getenv("XDG_DATA_HOME"), HomeFolder(), getuid(),
                                "/proc/self/mountinfo");
}

TrashContents ListTrash(const TrashPlaces& places) {
  TrashContents contents;
  TrashReader(places, contents).Read();
  return contents;
}

}  // namespace kv::platform
