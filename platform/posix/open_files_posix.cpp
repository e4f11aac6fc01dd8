// Other processes' open descriptors, as Linux shows them under /proc.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "open_files.h"
#include "posix_support.h"

namespace kv::platform {
namespace {

using posix::UniqueFd;

bool Before(const FileIdentity& a, const FileIdentity& b) {
  return std::tie(a.device, a.inode) < std::tie(b.device, b.inode);
}

// The whole of a small /proc file, or empty.
std::string ReadSmall(int folder, const char* name) {
  UniqueFd fd(openat(folder, name, O_RDONLY | O_CLOEXEC));
  if (!fd.valid())
    return {};
  char buffer[512];
  const ssize_t n = read(fd.get(), buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

// Whether the descriptor whose /proc/PID/fdinfo text is `info` was opened
// for writing ("flags:" holds the open flags in octal).
bool OpenForWriting(const std::string& info) {
  const size_t at = info.find("flags:");
  if (at == std::string::npos)
    return false;
  const unsigned long flags = std::strtoul(info.c_str() + at + 6, nullptr, 8);
  return (flags & O_ACCMODE) != O_RDONLY;
}

// The wanted files that the process whose /proc folder is open as `proc`
// holds open for writing, added to `found` with `holder` once its name is
// known.
void FindIn(int proc, uint64_t pid, const std::vector<FileIdentity>& wanted,
            std::vector<std::pair<FileIdentity, FileHolder>>& found) {
  UniqueFd fds(openat(proc, "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fds.valid())
    return;  // another user's process, or gone
  UniqueFd infos(openat(proc, "fdinfo", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  DIR* listing = fdopendir(dup(fds.get()));
  if (listing == nullptr)
    return;
  std::string name;
  while (const dirent* entry = readdir(listing)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
      continue;
    struct stat st;
    // The descriptor's own file, through its magic link.
    if (fstatat(fds.get(), entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
      continue;
    const FileIdentity id{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), true};
    if (!std::binary_search(wanted.begin(), wanted.end(), id, Before))
      continue;
    if (!infos.valid() || !OpenForWriting(ReadSmall(infos.get(), entry->d_name)))
      continue;
    if (std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.first == id; }))
      continue;
    if (name.empty()) {
      name = ReadSmall(proc, "comm");
      while (!name.empty() && (name.back() == '\n' || name.back() == '\0'))
        name.pop_back();
    }
    found.emplace_back(id, FileHolder{pid, name});
  }
  closedir(listing);
}

}  // namespace

void OpenWriters::Find(std::span<const FileIdentity> files) {
  found_.clear();
  std::vector<FileIdentity> wanted;
  for (const FileIdentity& id : files) {
    if (id.known)
      wanted.push_back(id);
  }
  if (wanted.empty())
    return;
  std::sort(wanted.begin(), wanted.end(), Before);
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  UniqueFd proc_fd(open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!proc_fd.valid())
    return;
  DIR* proc = fdopendir(dup(proc_fd.get()));
  if (proc == nullptr)
    return;
  const uint64_t self = static_cast<uint64_t>(getpid());
  while (const dirent* entry = readdir(proc)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
      continue;
    const uint64_t pid = std::strtoull(entry->d_name, nullptr, 10);
    if (pid == self)
      continue;
    UniqueFd one(openat(proc_fd.get(), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (one.valid())
      FindIn(one.get(), pid, wanted, found_);
  }
  closedir(proc);
}

}  // namespace kv::platform
