// The walk that turns dropped items into listed entries.
#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <string>
#include <thread>

#include "folder_walk.h"
#include "test_util.h"
#include "wipe_fs.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

// The names of `folder` in the order the file system enumerates them.
std::vector<fs::path::string_type> Enumerated(const fs::path& folder) {
  std::vector<fs::path::string_type> names;
#ifdef _WIN32
  WIN32_FIND_DATAW found;
  const HANDLE find = FindFirstFileW((folder / "*").c_str(), &found);
  for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = FindNextFileW(find, &found)) {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..")
      names.push_back(name);
  }
  FindClose(find);
#else
  DIR* dir = opendir(folder.c_str());
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..")
      names.push_back(name);
  }
  closedir(dir);
#endif
  return names;
}

std::vector<fs::path> Paths(const std::vector<FileEntry>& entries) {
  std::vector<fs::path> paths;
  for (const FileEntry& entry : entries)
    paths.push_back(entry.path);
  return paths;
}

// The expected delivery of `folder`, built by a plain recursive walk.
void Expected(const fs::path& folder, std::vector<fs::path>& out) {
  for (const fs::path::string_type& name : Enumerated(folder)) {
    const fs::path path = folder / name;
    if (fs::is_directory(fs::symlink_status(path))) {
      Expected(path, out);
    } else {
      out.push_back(path);
    }
  }
}

TEST(FolderWalk, DeliversFilesDepthFirstInEnumerationOrder) {
  TempDir dir;
  const fs::path root = dir / "drop";
  fs::create_directories(root / "sub" / "deeper");
  fs::create_directory(root / "empty");
  WriteBytes(root / "a.txt", "a");
  WriteBytes(root / ".hidden", "h");
  WriteBytes(root / "sub" / "b.txt", "b");
  WriteBytes(root / "sub" / "deeper" / "c.txt", "c");
  WriteBytes(root / "z.txt", "z");
  // A link back into the walk, where the platform lets the test make one.
  const bool with_link = test::TryCreateSymlink(root / "sub", root / "loop");
  const fs::path alone = dir / "alone.txt";
  WriteBytes(alone, "x");

  const std::vector<fs::path> items = {alone, root, dir / "vanished", alone};
  std::vector<fs::path> expected = {alone};
  Expected(root, expected);
  expected.push_back(alone);

  const std::vector<FileEntry> entries = ExpandItems(items);
  const std::vector<fs::path> got = Paths(entries);
  EXPECT_EQ(got, expected);
  // Each entry carries the identity of the file that was met, however the
  // walk learnt it (the enumeration, or a look at the name).
  for (const FileEntry& entry : entries) {
    EXPECT_EQ(entry.identity, platform::IdentityOf(platform::InspectNode(entry.path)))
        << entry.path;
    EXPECT_TRUE(entry.identity.known) << entry.path;
  }
  EXPECT_NE(std::find(got.begin(), got.end(), root / ".hidden"), got.end());
  if (with_link) {
    EXPECT_NE(std::find(got.begin(), got.end(), root / "loop"), got.end())
        << "a link to a folder is delivered as an entry of its own";
    EXPECT_EQ(std::find(got.begin(), got.end(), root / "loop" / "b.txt"), got.end());
  }
  EXPECT_EQ(got.size(), with_link ? 8u : 7u);
}

TEST(FolderWalk, TrailingSeparatorAndExactBytes) {
  TempDir dir;
#ifdef _WIN32
  // Outside the ANSI code page, and beyond the 16-bit plane: the UTF-16 code
  // units are kept as they are.
  const fs::path::string_type folder_name = L"caf\u00e9\u4e2d", file_name = L"n\U0001F600me";
#else
  // Not UTF-8: the bytes are kept as they are.
  const fs::path::string_type folder_name = "caf\xe9\xff", file_name = "n\xe4me";
#endif
  const fs::path odd = dir / folder_name;
  const auto separator = fs::path::preferred_separator;
  fs::create_directory(odd);
  WriteBytes(odd / file_name, "x");
  const std::vector<fs::path> items = {fs::path(odd.native() + separator)};
  const auto got = Paths(ExpandItems(items));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].native(), odd.native() + separator + file_name);
  EXPECT_EQ(got[0].native().find(fs::path::string_type(2, separator)), fs::path::string_type::npos);
}

TEST(FolderWalk, DepthIsUnlimitedAndMissingItemsDeliverNothing) {
  TempDir dir;
  fs::path deep = dir / "d";
  // A deep tree, within the longest path the platform's folder listing takes
  // (PATH_MAX; on Windows the C runtime's MAX_PATH of 260 characters).
#ifdef _WIN32
  constexpr size_t kLongest = 260;
#else
  constexpr size_t kLongest = 4096;
#endif
  for (int i = 0; i < 300 && deep.native().size() + 2 + 8 < kLongest; ++i)
    deep /= "d";
  fs::create_directories(deep);
  WriteBytes(deep / "bottom", "b");
  const std::vector<fs::path> items = {dir / "d"};
  const auto got = Paths(ExpandItems(items));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], deep / "bottom");

  const std::vector<fs::path> missing = {dir / "no-such-folder" / "x"};
  EXPECT_TRUE(ExpandItems(missing).empty());
}

// Items that the run will refuse are listed all the same, marked risky with
// the reason, so that the list shows them rather than dropping them.
TEST(FolderWalk, ItemsTheRunRefusesAreListedRiskyWithTheirReason) {
  TempDir dir;
  fs::create_directories(dir / "real" / "sub");
  WriteBytes(dir / "real" / "file", "f");
  WriteBytes(dir / "real" / "sub" / "inner", "i");
  WriteBytes(dir / "plain", "p");
  struct Case {
    fs::path item;
    std::string reason;  // expected; empty: an ordinary entry
  };
  std::vector<Case> cases = {{dir / "plain", ""}};
  if (test::TryCreateSymlink(dir / "real", dir / "link")) {
    // A file and a folder reached through a link: listed as given, not walked.
    cases.push_back({dir / "link" / "file", kReasonThroughLink});
    cases.push_back({dir / "link" / "sub", kReasonThroughLink});
  }
#ifndef _WIN32
  cases.push_back({"/proc/version", kReasonPseudoFile});
  cases.push_back({"/dev/null", kReasonDevice});
  if (geteuid() == 0 && mknod((dir / "block").c_str(), S_IFBLK | 0600, makedev(7, 200)) == 0)
    cases.push_back({dir / "block", kReasonDevice});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.string());
    if (!fs::exists(fs::symlink_status(c.item)))
      continue;
    const std::vector<FileEntry> got = ExpandItems(std::span(&c.item, 1));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, c.item);
    EXPECT_EQ(got[0].reason, c.reason);
    if (!c.reason.empty()) {
      EXPECT_EQ(got[0].mark, EntryMark::kRisky);
    }
    // A path through a link is listed without an identity: nothing behind
    // the link was looked at.
    EXPECT_EQ(got[0].identity.known, c.reason != kReasonThroughLink);
  }
#ifndef _WIN32
  // Devices met inside a walked folder carry the mark and reason too.
  if (geteuid() == 0 && fs::exists(dir / "block")) {
    const fs::path folder = dir.path();
    bool found = false;
    WalkItems(std::span(&folder, 1), [&](FileEntry&& entry) {
      if (entry.path == dir / "block") {
        found = true;
        EXPECT_EQ(entry.mark, EntryMark::kRisky);
        EXPECT_EQ(entry.reason, kReasonDevice);
      }
    });
    EXPECT_TRUE(found);
  }
#endif
}

// The walk hands its own look at each file to the marks; a walked entry
// must carry exactly what the same path gets when it is listed by itself.
TEST(FolderWalk, WalkedEntriesAreMarkedAsTheirPathsAre) {
  TempDir dir;
  WriteBytes(dir / "plain", "p");
  WriteBytes(dir / "empty", "");
  WriteBytes(dir / "linked", "l");
  fs::create_hard_link(dir / "linked", dir / "linked2");
  test::TryCreateSymlink(dir / "plain", dir / "link");
#ifndef _WIN32
  mkfifo((dir / "fifo").c_str(), 0600);
  if (geteuid() == 0)
    mknod((dir / "char").c_str(), S_IFCHR | 0600, makedev(1, 3));
#endif
  const fs::path folder = dir.path();
  std::vector<fs::path> delivered;
  WalkItems(std::span(&folder, 1), [&](FileEntry&& walked) {
    SCOPED_TRACE(walked.path.string());
    const FileEntry alone = EntryForPath(walked.path);
    EXPECT_EQ(walked.mark, alone.mark);
    EXPECT_EQ(walked.reason, alone.reason);
    EXPECT_EQ(walked.identity, alone.identity);
    if (walked.path.filename() == "linked" || walked.path.filename() == "plain") {
      EXPECT_EQ(walked.mark,
                walked.path.filename() == "linked" ? EntryMark::kRisky : EntryMark::kNormal);
    }
    delivered.push_back(walked.path);
  });
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path());
  std::sort(delivered.begin(), delivered.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(delivered, names);
}

// What a walk tells its caller, in order: "F path" for a folder, "E path"
// for an entry.
using Events = std::vector<std::string>;

void ExpectedEvents(const fs::path& folder, Events& out) {
  out.push_back("F " + folder.string());
  for (const fs::path::string_type& name : Enumerated(folder)) {
    const fs::path path = folder / name;
    if (fs::is_directory(fs::symlink_status(path)))
      ExpectedEvents(path, out);
    else
      out.push_back("E " + path.string());
  }
}

// A folder with many sub-folders and files is walked by more than one
// thread; the caller still gets every entry and folder in the walk's own
// order, each on its own thread.
TEST(FolderWalk, WideTreeKeepsTheWalksOrderOnTheCallersThread) {
  TempDir dir;
  const fs::path root = dir / "wide";
  fs::create_directory(root);
  for (int i = 0; i < 1500; ++i)
    WriteBytes(root / ("f" + std::to_string(i)), i % 3 == 0 ? "" : "data");
  for (int i = 0; i < 12; ++i) {
    const fs::path sub = root / ("d" + std::to_string(i));
    fs::create_directories(sub / "inner");
    for (int j = 0; j < 40; ++j)
      WriteBytes(sub / ("g" + std::to_string(j)), "x");
    WriteBytes(sub / "inner" / "h", "y");
  }
  Events expected;
  ExpectedEvents(root, expected);

  Events got;
  const std::thread::id caller = std::this_thread::get_id();
  bool elsewhere = false;
  std::vector<FileEntry> entries;
  WalkItems(
      std::span(&root, 1),
      [&](FileEntry&& entry) {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        got.push_back("E " + entry.path.string());
        entries.push_back(std::move(entry));
      },
      [&](const fs::path& path, std::error_code ec) {
        ADD_FAILURE() << path << ": " << ec.message();
      },
      [&](const fs::path& path, const platform::FileIdentity& identity) {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        EXPECT_EQ(identity, platform::IdentityOf(platform::InspectNode(path))) << path;
        got.push_back("F " + path.string());
      });
  EXPECT_EQ(got, expected);
  EXPECT_FALSE(elsewhere) << "every call comes on the caller's thread";
  // Marked as each path is listed alone, whichever thread looked at it.
  for (size_t i = 0; i < entries.size(); i += 97) {
    const FileEntry alone = EntryForPath(entries[i].path);
    EXPECT_EQ(entries[i].identity, alone.identity) << entries[i].path;
    EXPECT_EQ(entries[i].mark, alone.mark) << entries[i].path;
    EXPECT_EQ(entries[i].reason, alone.reason) << entries[i].path;
  }
}

// Folders replaced by a link while the walk runs: whatever the walk had
// reached stays, but nothing behind a link is ever listed.
TEST(FolderWalk, FolderSwappedForALinkDuringTheWalkIsNotFollowed) {
  TempDir dir;
  const fs::path outside = dir / "outside";
  fs::create_directory(outside);
  WriteBytes(outside / "secret", "s");
  const fs::path root = dir / "walked";
  constexpr int kFolders = 40;
  for (int i = 0; i < kFolders; ++i) {
    fs::create_directories(root / ("d" + std::to_string(i)));
    for (int j = 0; j < 30; ++j)
      WriteBytes(root / ("d" + std::to_string(i)) / ("f" + std::to_string(j)), "x");
  }
  if (!test::TryCreateSymlink(outside, dir / "probe"))
    GTEST_SKIP() << "no symbolic links here";
  int swapped = -1;
  std::vector<fs::path> got;
  WalkItems(std::span(&root, 1), [&](FileEntry&& entry) {
    // With the first entry, swap every folder for a link to `outside`
    // (where the system lets a folder in use be renamed).
    if (swapped < 0) {
      swapped = 0;
      for (int i = 0; i < kFolders; ++i) {
        const fs::path folder = root / ("d" + std::to_string(i));
        std::error_code ec;
        fs::rename(folder, dir / ("moved" + std::to_string(i)), ec);
        if (!ec) {
          fs::create_directory_symlink(outside, folder, ec);
          swapped += ec ? 0 : 1;
        }
      }
    }
    got.push_back(entry.path);
  });
  ASSERT_GT(swapped, 0);
  for (const fs::path& path : got) {
    EXPECT_NE(path.filename(), "secret") << path << " was reached through a link";
  }
}

}  // namespace
}  // namespace kv
