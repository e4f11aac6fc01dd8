// kvwipe: the wipe engine from the command line, for scripts and benchmarks.
//
//   kvwipe [--passes N | --no-overwrite] [--log] [--] PATH...
//
// Folders are expanded as a drop expands them; every path is marked and run
// through the same RunWipe as the windows use. Paths that were not deleted are
// printed on stdout, one per line. Exit status: 0 when everything was
// deleted, 1 when anything was not, 2 for a usage error.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "file_list.h"
#include "folder_walk.h"
#include "last_action_log.h"
#include "run_state.h"
#include "system_info.h"
#include "wipe_run.h"

namespace {

constexpr const char* kUsage =
    "Usage: kvwipe [--passes N | --no-overwrite] [--log] [--] PATH...\n"
    "Overwrites each file with zeros N times (1 to 3, default 1), cuts it to zero\n"
    "length and deletes it. Folders are walked and every file below them is wiped.\n"
    "\n"
    "  --passes N      overwrite passes, 1 to 3 (default 1)\n"
    "  --no-overwrite  only cut the files to zero length and delete them\n"
    "  --log           write the last-action log KV_LastLog.Txt beside the program\n"
    "  --help          show this text\n"
    "\n"
    "Paths that were not deleted are printed on standard output. Exit status:\n"
    "0 when everything was deleted, 1 when anything was not, 2 for a usage error.\n"
    "Ctrl+C stops after the file in progress, which is still cut and deleted.\n";

int UsageError(const std::string& message) {
  std::cerr << "kvwipe: " << message << "\n" << kUsage;
  return 2;
}

// Progress on a terminal: one line, redrawn at most ten times a second.
class ConsoleHost : public kv::RunHost {
 public:
  explicit ConsoleHost(bool show) : show_(show) {}

  void HideMainWindow() override {}
  void ShowMainWindow() override { kv::StopRequested = false; }
  void ShowProgressWindow() override {}
  void CloseProgressWindow() override {
    if (show_ && drawn_)
      std::fputs("\r\033[K", stderr);
  }
  void StartAnimation() override {}
  void SetFileBarRange(int, int) override {}
  void SetOverallBarRange(int, int maximum) override { total_ = maximum; }
  void SetOverallBarPosition(int position) override { index_ = position; }
  void SetLabelText(const std::filesystem::path::string_type& text) override {
    label_ = kv::platform::NarrowText(std::filesystem::path(text));
    Draw(true);
  }
  void SetFileBarPosition(int position) override { file_bar_ = position > 100 ? 100 : position; }
  void ProcessMessages() override { Draw(false); }
  void UpdateSelectionLabel() override {}

 private:
  void Draw(bool force) {
    if (!show_)
      return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - last_ < std::chrono::milliseconds(100))
      return;
    last_ = now;
    std::string line = label_.substr(0, 50);
    std::fprintf(stderr, "\r\033[K[%d/%d] %3d%% %s", index_ + 1, total_, file_bar_, line.c_str());
    std::fflush(stderr);
    drawn_ = true;
  }

  bool show_;
  bool drawn_ = false;
  int total_ = 0;
  int index_ = 0;
  int file_bar_ = 0;
  std::string label_;
  std::chrono::steady_clock::time_point last_{};
};

class NoLog : public kv::RunLog {
 public:
  void OpenLastLog() override {}
  void WriteLogPath(const std::filesystem::path&) override {}
  void WriteUserCancelHeading() override {}
  void CloseLastLog(size_t, size_t, bool, int32_t) override {}
};

}  // namespace

int main(int argc, char** argv) {
  int passes = 1;
  bool passes_given = false;
  bool overwrite = true;
  bool save_log = false;
  std::vector<std::filesystem::path> items;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (!options_done && (arg == "--help" || arg == "-h")) {
      std::cout << kUsage;
      return 0;
    } else if (!options_done && arg == "--passes") {
      if (i + 1 >= argc)
        return UsageError("--passes needs a number from 1 to 3");
      const std::string_view value = argv[++i];
      if (value.size() != 1 || value[0] < '1' || value[0] > '3') {
        return UsageError("--passes needs a number from 1 to 3, not '" + std::string(value) + "'");
      }
      passes = value[0] - '0';
      passes_given = true;
    } else if (!options_done && arg == "--no-overwrite") {
      overwrite = false;
    } else if (!options_done && arg == "--log") {
      save_log = true;
    } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option '" + std::string(arg) + "'");
    } else {
      items.emplace_back(std::string(arg));
    }
  }
  if (passes_given && !overwrite)
    return UsageError("--passes and --no-overwrite exclude each other");
  if (items.empty())
    return UsageError("no path given");

  kv::FileList files;
  kv::FileList results;
  // Folders are expanded as a drop expands them. Any other path is listed as
  // given, as the open dialog lists a typed name: one that names nothing is
  // reported as not deleted instead of being passed over in silence.
  const auto add = [&files](const std::filesystem::path& path) {
    kv::AddEntry(files, path, kv::MarkForPath(path));
  };
  for (const std::filesystem::path& item : items) {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(item, ec))) {
      kv::WalkItems(std::span(&item, 1), add);
    } else {
      add(item);
    }
  }

  int status = 0;
  if (kv::EntryCount(files) > 0) {
    kv::RunOptions.Overwrite = overwrite;
    kv::RunOptions.Passes = overwrite ? passes : 0;
    kv::RunOptions.SaveLog = save_log;
    kv::platform::OnInterrupt([] { kv::StopRequested = true; });

    ConsoleHost host(kv::platform::StderrIsTerminal());
    kv::LastActionLog log;
    NoLog no_log;
    kv::RunWipe(files, results, host, save_log ? static_cast<kv::RunLog&>(log) : no_log);
  }
  for (const kv::FileEntry& entry : files.entries) {
    const std::string text = kv::platform::NarrowText(entry.path);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    status = 1;
  }
  return status;
}
