// Helpers shared by the core tests: temporary folders, file contents and an
// observer that records what a run tells.
#ifndef KORVANDEL_TESTS_TEST_UTIL_H_
#define KORVANDEL_TESTS_TEST_UTIL_H_

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "run_state.h"
#include "wipe_run.h"

namespace kv::test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
      path_ = base / ("kvtest-" + std::to_string(random()));
      if (std::filesystem::create_directory(path_))
        break;
    }
  }
  ~TempDir() {
    std::error_code ec;
    // Restore access so that the cleanup can reach everything a test locked.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec) && !it->is_symlink(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
      }
    }
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates a symbolic link to `target` (a folder link when `target` is a
// folder). False where the platform does not let this process create one, as
// Windows without the privilege and Wine do not; the test then skips the case.
inline bool TryCreateSymlink(const std::filesystem::path& target,
                             const std::filesystem::path& link) {
  std::error_code ec;
  if (std::filesystem::is_directory(target, ec)) {
    std::filesystem::create_directory_symlink(target, link, ec);
  } else {
    std::filesystem::create_symlink(target, link, ec);
  }
  return !ec;
}

#ifndef _WIN32
// A file "bottom" in folders nested below the new folder `top` so deep that
// its path is longer than PATH_MAX, made with *at() calls, as the kernel
// refuses a whole path of that length; the file's path. The tree goes with
// this object: std::filesystem cannot remove it.
class DeepFile {
 public:
  explicit DeepFile(const std::filesystem::path& top) : top_(top), path_(top) {
    std::filesystem::create_directory(top);
    const std::string name(200, 'd');
    folder_ = open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (folder_ >= 0 && path_.native().size() <= PATH_MAX) {
      const int next = mkdirat(folder_, name.c_str(), 0700) == 0
                           ? openat(folder_, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                           : -1;
      close(folder_);
      folder_ = next;
      path_ /= name;
    }
    const int file =
        folder_ < 0 ? -1 : openat(folder_, "bottom", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_TRUE(file >= 0 && write(file, "b", 1) == 1) << "cannot make the deep file";
    if (file >= 0)
      close(file);
    path_ /= "bottom";
  }
  ~DeepFile() {
    if (folder_ >= 0)
      close(folder_);
    std::system(("rm -rf '" + top_.native() + "'").c_str());
  }
  DeepFile(const DeepFile&) = delete;
  DeepFile& operator=(const DeepFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Makes a symbolic link `name` to `target` beside the file; its path, or
  // an empty one when it cannot be made.
  std::filesystem::path Link(const char* target, const char* name) const {
    if (folder_ < 0 || symlinkat(target, folder_, name) != 0)
      return {};
    return path_.parent_path() / name;
  }

 private:
  std::filesystem::path top_, path_;
  int folder_ = -1;  // the file's folder
};
#endif

// The entry that the list takes for `path` from the open dialog
// (EntryForPath: the identity of what the path names now), drawn with
// `mark`.
inline FileEntry Listed(const std::filesystem::path& path, EntryMark mark = EntryMark::kNormal) {
  FileEntry entry = EntryForPath(path);
  entry.mark = mark;
  entry.reason.clear();
  return entry;
}

inline std::string Pattern(size_t size, char seed = 'a') {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>(seed + i % 23);
  return bytes;
}

// Records what a run tells, and lets a test act where a window front turns
// its message loop: around every file, after every write request (pass 1 and
// on) and while a flush or a cut waits.
class RecordingHost : public RunObserver {
 public:
  // "run started N", "file started NAME I", "file done NAME I CODE" and
  // "run ended ...", in order.
  std::vector<std::string> events;
  // Every per-file progress, in per cent.
  std::vector<int> file_bar;
  // What became of every entry handed to the shredder.
  std::vector<std::pair<std::filesystem::path, WipeOutcome>> outcomes;
  // Called at every turn with the number of turns so far.
  std::function<void(int)> on_messages;
  int messages = 0;

  void RunStarted(size_t count) override {
    events.push_back("run started " + std::to_string(count));
  }
  void FileStarted(const std::filesystem::path& path, size_t index) override {
    events.push_back("file started " + path.filename().string() + " " + std::to_string(index));
    Turn();
  }
  void FileProgress(int percent, int pass) override {
    file_bar.push_back(percent);
    if (pass > 0)
      Turn();
  }
  void FileWaiting() override { Turn(); }
  void FileDone(const std::filesystem::path& path, size_t index,
                const WipeOutcome& outcome) override {
    events.push_back("file done " + path.filename().string() + " " + std::to_string(index) + " " +
                     std::to_string(outcome.code));
    outcomes.emplace_back(path, outcome);
    Turn();
  }
  void RunEnded(const RunSummary& summary) override {
    events.push_back("run ended: " + std::to_string(summary.total) + " total, " +
                     std::to_string(summary.failed) + " failed, " +
                     std::to_string(summary.not_deleted) + " not deleted, stop index " +
                     std::to_string(summary.stop_index) + (summary.stopped ? ", stopped" : ""));
  }

 private:
  void Turn() {
    ++messages;
    if (on_messages)
      on_messages(messages);
  }
};

}  // namespace kv::test

#endif  // KORVANDEL_TESTS_TEST_UTIL_H_
