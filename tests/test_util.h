// Helpers shared by the core tests: temporary folders, file contents and a
// host that records what a run shows.
#ifndef KORVANDEL_TESTS_TEST_UTIL_H_
#define KORVANDEL_TESTS_TEST_UTIL_H_

#include <gtest/gtest.h>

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

// The entry that the list takes for `path` from the open dialog
// (EntryForPath: the identity of what the path names now), drawn with
// `mark`.
inline FileEntry Listed(const std::filesystem::path& path, EntryMark mark = EntryMark::emNormal) {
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

// Records every window operation of a run as one line of text, and lets a
// test act from inside the message processing.
class RecordingHost : public RunHost {
 public:
  std::vector<std::string> events;
  std::vector<int> file_bar;
  // Called on every ProcessMessages with the number of calls so far.
  std::function<void(int)> on_messages;
  int messages = 0;

  void HideMainWindow() override { events.push_back("hide main"); }
  void ShowMainWindow() override {
    events.push_back("show main");
    StopRequested = false;  // the main window's show behaviour
  }
  void ShowProgressWindow() override { events.push_back("show progress"); }
  void CloseProgressWindow() override { events.push_back("close progress"); }
  void StartAnimation() override { events.push_back("animate"); }
  void SetFileBarRange(int lo, int hi) override {
    events.push_back("file range " + std::to_string(lo) + ".." + std::to_string(hi));
  }
  void SetOverallBarRange(int lo, int hi) override {
    events.push_back("overall range " + std::to_string(lo) + ".." + std::to_string(hi));
  }
  void SetOverallBarPosition(int position) override {
    events.push_back("overall " + std::to_string(position));
  }
  void SetLabelText(const std::filesystem::path::string_type& text) override {
    events.push_back("label '" + std::filesystem::path(text).string() + "'");
  }
  void UpdateSelectionLabel() override { events.push_back("update label"); }
  void SetFileBarPosition(int position) override { file_bar.push_back(position); }
  void ProcessMessages() override {
    ++messages;
    if (on_messages)
      on_messages(messages);
  }
};

}  // namespace kv::test

#endif  // KORVANDEL_TESTS_TEST_UTIL_H_
