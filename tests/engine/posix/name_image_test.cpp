// The names of deleted files and folders on FAT, exFAT and NTFS images
// served through FUSE, searched for in the raw images afterwards: what
// kvwipe cannot clear, its warning and its report must say. And no rename
// where a file system keeps no names (ext4).
//
// What these drivers show is their own: exfat-fuse writes a renamed entry
// into the first free places of its folder and leaves the old ones free
// with the name in them; fusefat renames in place; ntfs-3g rewrites the
// file's record in place and moves the folder's index entries, leaving old
// ones in the slack of its records. The kernel's vfat and exfat, Windows'
// drivers, NTFS's journal ($LogFile) and its change journal (USN) are not
// here.
//
// Needs root, losetup and each FUSE program with its mkfs; each case skips
// itself, saying why, where one is missing.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "file_list.h"
#include "folder_removal.h"
#include "folder_walk.h"
#include "mounted_image.h"
#include "name_hiding.h"
#include "shredder.h"
#include "test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::FuseImage;
using test::QuietShell;
using test::TempDir;

// Names are built from these marks repeated, so that every piece of a name
// (FAT splits a long name into pieces of 5, 6 and 2 characters; NTFS's
// fix-ups cut a record every 512 bytes) holds five marked characters in a
// row.
constexpr char kFileMark[] = "NAMEMARK";
constexpr char kFolderMark[] = "FOLDMARK";
constexpr char kFolderName[] = "FOLDMARKFOLDMA";

std::string ReadImage(const fs::path& image) {
  std::ifstream in(image, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where the image holds any five characters in a row of `mark` repeated,
// as UTF-16LE (long names of FAT and exFAT, every name of NTFS) or as
// 8-bit text (FAT's short names).
std::vector<size_t> FindMark(const std::string& image, const std::string& mark) {
  const std::string repeated = mark + mark;
  std::set<size_t> found;
  for (size_t i = 0; i < mark.size(); ++i) {
    const std::string piece = repeated.substr(i, 5);
    std::string wide;
    for (char c : piece)
      wide += std::string{c, '\0'};
    for (const std::string& form : {piece, wide}) {
      for (size_t at = image.find(form); at != std::string::npos; at = image.find(form, at + 1))
        found.insert(at);
    }
  }
  return {found.begin(), found.end()};
}

uint32_t Word(const std::string& image, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, image.data() + at, sizeof value);
  return value;
}

// Whether `at` lies in the used part of an NTFS file record (1 KiB, "FILE")
// or index record (4 KiB, "INDX"): what the file system reads as a name,
// not the slack after it.
bool InUsedRecord(const std::string& image, size_t at) {
  const size_t file = at / 1024 * 1024;
  if (image.compare(file, 4, "FILE") == 0)
    return at - file < Word(image, file + 24);  // bytes in use
  const size_t index = at / 4096 * 4096;
  if (image.compare(index, 4, "INDX") == 0)
    return at < index + 24 + Word(image, index + 28);  // the index header's length in use
  return false;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

// The test folder's files: long names, and short ones of a different
// number of entries, so that a filler of one size lands in the place of a
// name of another.
std::vector<std::string> FileNames() {
  std::vector<std::string> names;
  for (int i = 0; i < 20; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%02d-%s%s%s", i, kFileMark, kFileMark, kFileMark);
    names.push_back(name);
  }
  for (int i = 0; i < 4; ++i)
    names.push_back("NAMEMK0" + std::to_string(i) + ".TXT");
  return names;
}

// Makes the folder of marked names on `image`, and brings it to the raw
// image.
void MakeFolder(FuseImage& image) {
  const fs::path folder = image.mount() / kFolderName;
  fs::create_directory(folder);
  for (const std::string& name : FileNames())
    test::WriteBytes(folder / name, std::string(4096, 'x'));
  ASSERT_TRUE(image.Release());
  const std::string raw = ReadImage(image.image());
  ASSERT_GE(FindMark(raw, kFileMark).size(), FileNames().size()) << "the names never reached it";
  ASSERT_FALSE(FindMark(raw, kFolderMark).empty());
  ASSERT_EQ(image.Mount(), "");
}

struct Row {
  const char* name;
  FuseImage::Kind kind;
  bool remove_folder;  // the folder is listed, and goes; otherwise its files are
  // What the run can tell from what the mount table names: that the file
  // system keeps names in its records (one note for the run), or why each
  // name may remain (a warning for every file, and for the folder).
  bool records;
  const char* warning;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

class NameImageTest : public ::testing::TestWithParam<Row> {};

// kvwipe, as a user runs it: every name gone from the raw image where the
// driver shows it can be, and where the run cannot tell, or knows it is
// not, the report says so for every file, and the console once for the
// file system or for every name.
TEST_P(NameImageTest, NoOldNameIsLeftOrTheRunSaysSo) {
  const Row& row = GetParam();
  TempDir dir;
  FuseImage image(dir.path());
  if (const std::string why = image.Make(row.kind, uint64_t{64} << 20); !why.empty())
    GTEST_SKIP() << why;
  ASSERT_NO_FATAL_FAILURE(MakeFolder(image));
  const fs::path folder = image.mount() / kFolderName;
  std::string items = Quoted(folder);
  if (!row.remove_folder) {
    items.clear();
    for (const std::string& name : FileNames())
      items += " " + Quoted(folder / name);
  }
  const fs::path report = dir / "report.json";
  const fs::path errors = dir / "errors.txt";
  const int status = std::system((std::string(KVWIPE_PATH) + " --report " + Quoted(report) + " " +
                                  items + " 2>" + Quoted(errors))
                                     .c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadText(errors);
  EXPECT_EQ(fs::exists(folder), !row.remove_folder);
  if (!row.remove_folder) {
    EXPECT_TRUE(fs::is_empty(folder)) << "a filler or a quarantine was left";
  }
  ASSERT_TRUE(image.Release());

  const std::string raw = ReadImage(image.image());
  std::vector<size_t> files = FindMark(raw, kFileMark);
  std::vector<size_t> folders = FindMark(raw, kFolderMark);
  if (row.kind == FuseImage::Kind::kNtfs) {
    // The slack after the records keeps older copies of the folder's index:
    // only the names the file system reads must be gone.
    std::erase_if(files, [&](size_t at) { return !InUsedRecord(raw, at); });
    std::erase_if(folders, [&](size_t at) { return !InUsedRecord(raw, at); });
  }
  EXPECT_TRUE(files.empty()) << files.size() << " pieces of old names, the first at "
                             << (files.empty() ? 0 : files.front());
  if (row.remove_folder) {
    EXPECT_TRUE(folders.empty()) << folders.size() << " pieces of the folder's old name";
  }

  const std::string said = ReadText(errors);
  const std::string warning = std::string("warning: ") + kReasonNameKept + ": ";
  if (row.records) {
    EXPECT_EQ(Count(said, std::string("note: ") + NameRecordsNote() + "\n"), 1u) << said;
    EXPECT_EQ(Count(said, warning), 0u) << said;
  } else {
    // Every file, and the folder where it went too.
    EXPECT_EQ(Count(said, warning + row.warning + "\n"),
              FileNames().size() + (row.remove_folder ? 1 : 0))
        << said;
  }
  const std::string written = ReadText(report);
  EXPECT_EQ(Count(written, "\"deleted\":true}"), FileNames().size());
  EXPECT_EQ(Count(written, std::string("\"") + kReasonNameKept + "\""), FileNames().size());
  // The summary's traces name the folder's free entries wherever a file's
  // name may remain in them.
  EXPECT_EQ(Count(written, "\"old names of deleted files in their folders' free entries\""),
            row.records ? 0u : 1u)
      << written;
}

const char kUnproven[] =
    "the free entries of its folder could not all be overwritten (the file system does not show "
    "when every free entry of the folder is taken)";

// exfat-fuse and ntfs-3g are "fuseblk" in the mount table, which any FUSE
// program on a block device is: the run cannot tell exFAT from NTFS there.
// fusefat tells no folder's size, so its fill cannot be shown complete.
INSTANTIATE_TEST_SUITE_P(
    Drivers, NameImageTest,
    ::testing::Values(Row{"exfat_files", FuseImage::Kind::kExfat, false, true, ""},
                      Row{"exfat_folder", FuseImage::Kind::kExfat, true, true, ""},
                      Row{"fat_files", FuseImage::Kind::kFat, false, false, kUnproven},
                      Row{"fat_folder", FuseImage::Kind::kFat, true, false, kUnproven},
                      Row{"ntfs_files", FuseImage::Kind::kNtfs, false, true, ""},
                      Row{"ntfs_folder", FuseImage::Kind::kNtfs, true, true, ""}),
    [](const ::testing::TestParamInfo<Row>& drivers) { return std::string(drivers.param.name); });

// exfat-fuse taken for what it is, exFAT: the fill runs until the folder
// grows, and the run then claims the names gone. Here they must be, even
// where other deleted entries left gaps before the listed files, which take
// fillers meant for the renamed names' places.
TEST(NameImage, ExfatFilledUntilItGrowsLeavesNoName) {
  TempDir dir;
  FuseImage image(dir.path());
  if (const std::string why = image.Make(FuseImage::Kind::kExfat, uint64_t{64} << 20); !why.empty())
    GTEST_SKIP() << why;
  const fs::path folder = image.mount() / kFolderName;
  fs::create_directory(folder);
  // Gaps: files of other names made first and deleted, by another program.
  for (int i = 0; i < 30; ++i)
    test::WriteBytes(folder / ("gap-" + std::to_string(i)), "x");
  for (const std::string& name : FileNames())
    test::WriteBytes(folder / name, std::string(4096, 'x'));
  for (int i = 0; i < 30; i += 2)
    fs::remove(folder / ("gap-" + std::to_string(i)));
  ASSERT_TRUE(image.Release());
  ASSERT_GE(FindMark(ReadImage(image.image()), kFileMark).size(), FileNames().size());
  ASSERT_EQ(image.Mount(), "");

  platform::g_deleted_names_found = [](platform::NameTrace found) {
    return found == platform::NameTrace::kRecords ? platform::NameTrace::kFolderEntries : found;
  };
  std::vector<WipeOutcome> outcomes;
  {
    const StopFlag never;
    Shredder shredder(1, never, nullptr, {},
                      [&](size_t, const WipeOutcome& outcome) { outcomes.push_back(outcome); });
    size_t index = 0;
    for (const std::string& name : FileNames()) {
      const platform::FileIdentity listed =
          platform::IdentityOf(platform::InspectNode(folder / name));
      ASSERT_TRUE(shredder.Wipe(index++, folder / name, &listed));
    }
    ASSERT_TRUE(shredder.Finish());
  }
  WalkedFolders walked;
  walked.Add(folder, platform::IdentityOf(platform::InspectNode(folder)));
  for (int i = 1; i < 30; i += 2)
    fs::remove(folder / ("gap-" + std::to_string(i)));
  std::vector<std::string> told;
  walked.RemoveEmptied(
      [&](const fs::path& path, std::error_code ec) {
        told.push_back(path.string() + ": kept: " + ec.message());
      },
      [&](const fs::path& path, NameLeft, const std::error_code&) {
        told.push_back(path.string() + ": its name may remain");
      });
  platform::g_deleted_names_found = nullptr;
  EXPECT_TRUE(told.empty()) << told.front();
  ASSERT_EQ(outcomes.size(), FileNames().size());
  for (const WipeOutcome& outcome : outcomes) {
    EXPECT_TRUE(outcome.deleted) << ReasonText(outcome);
    EXPECT_EQ(outcome.name_left, NameLeft::kGone) << outcome.name_reason.message();
  }
  EXPECT_FALSE(fs::exists(folder));
  ASSERT_TRUE(image.Release());
  const std::string raw = ReadImage(image.image());
  EXPECT_EQ(FindMark(raw, kFileMark).size(), 0u);
  EXPECT_EQ(FindMark(raw, kFolderMark).size(), 0u);
}

// ext4 keeps no names in its folders: a rename there would only add the
// name to the journal. The only renames are the moves into the program's
// own quarantine folder, under the same name.
TEST(NameImage, Ext4GetsNoRename) {
  TempDir dir;
  test::MountedImage image(dir.path());
  if (const std::string why = image.Make("mkfs.ext4 -q -F", uint64_t{32} << 20, ""); !why.empty())
    GTEST_SKIP() << why;
  if (QuietShell("command -v strace") != 0)
    GTEST_SKIP() << "needs strace";
  const fs::path folder = image.mount() / kFolderName;
  fs::create_directory(folder);
  for (const std::string& name : FileNames())
    test::WriteBytes(folder / name, std::string(4096, 'x'));
  const fs::path trace = dir / "trace.txt";
  // LeakSanitizer cannot work under ptrace: a sanitizer build runs without it.
  ASSERT_EQ(QuietShell("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f "
                       "-qq -e trace=rename,renameat,renameat2 -o " +
                       Quoted(trace) + " " + KVWIPE_PATH + " " + Quoted(folder)),
            0);
  EXPECT_FALSE(fs::exists(folder));
  const std::string calls = ReadText(trace);
  size_t renames = 0;
  for (size_t at = calls.find("rename"); at != std::string::npos;
       at = calls.find("rename", at + 1)) {
    const size_t end = calls.find('\n', at);
    const std::string line = calls.substr(at, end - at);
    // renameat2(FD, "NAME", FD, "NAME", RENAME_NOREPLACE) = 0
    std::vector<std::string> quoted;
    for (size_t open = line.find('"'); open != std::string::npos;) {
      const size_t close = line.find('"', open + 1);
      quoted.push_back(line.substr(open + 1, close - open - 1));
      open = line.find('"', close + 1);
    }
    ASSERT_EQ(quoted.size(), 2u) << line;
    EXPECT_EQ(quoted[0], quoted[1]) << "a rename on ext4: " << line;
    ++renames;
    at = end == std::string::npos ? calls.size() : end;
  }
  // One move into the quarantine for each file and for the folder.
  EXPECT_EQ(renames, FileNames().size() + 1) << calls;
}

}  // namespace
}  // namespace kv
