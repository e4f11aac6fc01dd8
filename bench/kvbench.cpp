// Engine measurements that a command line cannot take from outside:
//
//   kvbench tree FOLDER   walk FOLDER, mark every file and add it to a list,
//                         as a drop does; prints entries and milliseconds
//   kvbench gaps FILE     wipe FILE with one pass and print the longest time
//                         between two turns of the message loop
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>

#include "file_list.h"
#include "folder_walk.h"
#include "shredder.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

int Tree(const std::filesystem::path& folder) {
  const auto start = Clock::now();
  kv::FileList list;
  kv::WalkItems(std::span(&folder, 1),
                [&list](kv::FileEntry&& entry) { kv::AddEntry(list, std::move(entry)); });
  const auto elapsed = Clock::now() - start;
  std::printf("tree: %zu entries in %.1f ms\n", kv::EntryCount(list), Millis(elapsed));
  return 0;
}

// Measures the gaps between the shredder's calls, in which a window front
// turns its message loop.
class GapHost : public kv::FileObserver {
 public:
  void FileProgress(int, int) override { Turn(); }
  void FileWaiting() override { Turn(); }
  void Turn() {
    const auto now = Clock::now();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
    ++turns_;
  }
  Clock::time_point last_ = Clock::now();
  Clock::duration longest_{};
  long turns_ = 0;
};

int Gaps(const std::filesystem::path& file) {
  GapHost host;
  const auto start = Clock::now();
  host.last_ = start;
  const kv::WipeResult result = kv::WipeFile(file, 1, &host);
  const auto end = Clock::now();
  // The passes, their flushes and the truncation turn the loop; after the
  // last turn comes only the final cut and the deletion, reported apart.
  std::printf(
      "gaps: result %d, %ld turns in %.1f ms, longest gap between turns %.1f ms, "
      "after the last turn %.1f ms\n",
      result, host.turns_, Millis(end - start), Millis(host.longest_), Millis(end - host.last_));
  return result == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "tree") == 0)
    return Tree(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "gaps") == 0)
    return Gaps(argv[2]);
  std::fprintf(stderr, "usage: kvbench tree FOLDER | kvbench gaps FILE\n");
  return 2;
}
