// The file list model.
#include <memory>
#include <vector>

#include "file_list.h"
#include "folder_walk.h"
#include "risk_reasons.h"
#include "system_info.h"
#include "test_util.h"
#include "wipe_fs.h"
#ifndef _WIN32
#include "mounted_image.h"
#endif

namespace kv {
namespace {

std::vector<std::string> Paths(const FileList& list) {
  std::vector<std::string> out;
  for (size_t i = 0; i < EntryCount(list); ++i)
    out.push_back(EntryPath(list, i).string());
  return out;
}

TEST(FileList, KeepsOrderAndDuplicates) {
  FileList list;
  AddEntry(list, "/a", EntryMark::kNormal);
  AddEntry(list, "/b", EntryMark::kRisky);
  AddEntry(list, "/a", EntryMark::kFailed);
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a", "/b", "/a"}));
  EXPECT_EQ(list.entries[2].mark, EntryMark::kFailed);
  ClearEntries(list);
  EXPECT_EQ(EntryCount(list), 0u);
}

TEST(FileList, ReplaceCopiesEntriesWithTheirMarks) {
  FileList list, source;
  AddEntry(list, "/old", EntryMark::kNormal);
  AddEntry(source, "/gone/failed", EntryMark::kFailed);  // names nothing: still kFailed
  AddEntry(source, "/b", EntryMark::kRisky);
  ReplaceEntries(list, source);
  ClearEntries(source);
  ASSERT_EQ(Paths(list), (std::vector<std::string>{"/gone/failed", "/b"}));
  EXPECT_EQ(list.entries[0].mark, EntryMark::kFailed);
  EXPECT_EQ(list.entries[1].mark, EntryMark::kRisky);
  ReplaceEntries(list, source);
  EXPECT_EQ(EntryCount(list), 0u);
}

TEST(FileList, RemoveEntriesKeepsTheOthersInOrder) {
  struct Case {
    std::vector<size_t> remove;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {{}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {{0, 4, 9}, {"1", "2", "3", "5", "6", "7", "8"}},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
      {{5}, {"0", "1", "2", "3", "4", "6", "7", "8", "9"}},
  };
  for (const Case& c : cases) {
    FileList list;
    for (int i = 0; i < 10; ++i)
      AddEntry(list, std::to_string(i), EntryMark::kNormal);
    RemoveEntries(list, c.remove);
    EXPECT_EQ(Paths(list), c.left);
  }
}

TEST(FileList, MarkForPathAsksTheCompanionLibrary) {
  test::TempDir dir;
  const auto file = dir / "file";
  test::WriteBytes(file, "x");
  EXPECT_EQ(MarkForPath(file), EntryMark::kNormal);
  std::filesystem::create_hard_link(file, dir / "link");
  EXPECT_EQ(MarkForPath(dir / "link"), EntryMark::kRisky);
  EXPECT_EQ(MarkForPath(dir / "nothing"), EntryMark::kNormal);
}

// The entry that a walk of `folder` delivers for `path`; one with an empty
// path when the walk delivers none.
FileEntry Walked(const std::filesystem::path& folder, const std::filesystem::path& path) {
  FileEntry found;
  WalkItems(std::span(&folder, 1), [&](FileEntry&& entry) {
    if (entry.path == path)
      found = std::move(entry);
  });
  return found;
}

// Every risky mark says why, in words true of the file, whether the path is
// listed by itself or met by a walk of its folder (which hands the companion
// library the facts it read).
TEST(FileList, EveryRiskyMarkCarriesItsReason) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const fs::path files = dir / "files";
  fs::create_directory(files);
  test::WriteBytes(files / "plain", "p");
  test::WriteBytes(files / "linked", "l");
  fs::create_hard_link(files / "linked", files / "linked2");
  struct Case {
    fs::path path;
    std::string reason;  // the first reason given; empty: no mark
    fs::path walk;       // a folder whose walk meets the path; empty: none
  };
  std::vector<Case> cases = {
      {files / "plain", "", files},
      {files / "linked", platform::make_error_code(platform::WipeErrc::kHardLinked).message(),
       files},
  };
  if (test::TryCreateSymlink(files / "plain", files / "symlink"))
    cases.push_back({files / "symlink", kReasonSymlink, files});
#ifdef _WIN32
  cases.push_back(
      {platform::ProgramFolder() / "Kvsys.dll", kReasonProgramFolder, platform::ProgramFolder()});
#else
  cases.push_back({"/etc/passwd", kReasonSystemFolder, "/etc"});
  cases.push_back(
      {platform::ProgramFolder() / "libkvsys.so", kReasonProgramFile, platform::ProgramFolder()});
  const test::DeepFile deep(files / "deep");
  cases.push_back({deep.path(), "", files});
  test::TempDir fuse_dir, network_dir;
  test::FuseMount fuse(fuse_dir.path()), network(network_dir.path());
  if (fuse.Make("").empty()) {
    test::WriteBytes(fuse.source() / "file", "f");
    cases.push_back({fuse.mount() / "file", kReasonFuse, fuse.mount()});
  }
  if (network.Make("sshfs").empty()) {
    test::WriteBytes(network.source() / "file", "n");
    cases.push_back({network.mount() / "file", kReasonNetwork, network.mount()});
  }
#endif
  // The same paths as one batch, sharing the folders they lie in.
  platform::FolderCache folders(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string().substr(0, 300));
    const FileEntry alone = EntryForPath(c.path);
    EXPECT_EQ(alone.mark, c.reason.empty() ? EntryMark::kNormal : EntryMark::kRisky);
    if (!c.reason.empty()) {
      EXPECT_EQ(alone.reason.substr(0, alone.reason.find("; ")), c.reason);
    }
    const FileEntry batched = EntryForPath(c.path, &folders);
    EXPECT_EQ(batched.mark, alone.mark);
    EXPECT_EQ(batched.reason, alone.reason);
    EXPECT_EQ(batched.identity, alone.identity);
    EXPECT_TRUE(batched.identity.known);
    if (!c.walk.empty()) {
      const FileEntry walked = Walked(c.walk, c.path);
      EXPECT_EQ(walked.path, c.path);
      EXPECT_EQ(walked.mark, alone.mark);
      EXPECT_EQ(walked.reason, alone.reason);
    }
  }
}

// A batch of paths of which some name nothing: a missing name, a folder
// that is not there, a file taken for a folder. Each gets what it gets
// alone: no identity and no mark; a folder that is not there is tried once
// per batch, and only a batch keeps that answer.
TEST(FileList, ABatchTakesPathsThatNameNothingAsEachAloneDoes) {
  namespace fs = std::filesystem;
  const test::TempDir dir;
  const fs::path here = dir.path() / "here", gone = dir.path() / "gone";
  fs::create_directories(here);
  test::WriteBytes(here / "file", "data");
  const std::vector<fs::path> paths = {here / "file", here / "none", here / "file" / "c",
                                       gone / "a", gone / "b"};
  platform::FolderCache folders(true);
  for (const fs::path& path : paths) {
    SCOPED_TRACE(path.string());
    const FileEntry alone = EntryForPath(path);
    const FileEntry batched = EntryForPath(path, &folders);
    EXPECT_EQ(batched.identity, alone.identity);
    EXPECT_EQ(batched.identity.known, path == here / "file");
    EXPECT_EQ(batched.mark, EntryMark::kNormal);
    EXPECT_EQ(batched.mark, alone.mark);
    EXPECT_EQ(batched.reason, alone.reason);
    EXPECT_EQ(batched.reason, "");
  }

  // Made after the batch found it missing: the batch still takes it as
  // missing, a fresh look and a cache that keeps no failures find it.
  fs::create_directories(gone);
  test::WriteBytes(gone / "b", "data");
  std::unique_ptr<platform::EntryRef> ref;
  EXPECT_TRUE(platform::IsMissingError(platform::EntryRef::Open(gone / "b", ref, &folders)));
  EXPECT_TRUE(EntryForPath(gone / "b").identity.known);
  platform::FolderCache plain;
  EXPECT_TRUE(
      platform::IsMissingError(platform::EntryRef::Open(dir.path() / "gone2" / "b", ref, &plain)));
  fs::create_directories(dir.path() / "gone2");
  EXPECT_FALSE(platform::EntryRef::Open(dir.path() / "gone2" / "b", ref, &plain));
  // Another folder in between: the missing one is tried again.
  EXPECT_FALSE(platform::EntryRef::Open(here / "file", ref, &folders));
  EXPECT_FALSE(platform::EntryRef::Open(gone / "b", ref, &folders));
}

}  // namespace
}  // namespace kv
