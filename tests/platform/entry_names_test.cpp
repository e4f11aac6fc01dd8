// The primitives that hide a deleted entry's name where the file system
// keeps it: the shape of a name, the rename to a random one and back, and
// the fillers. They work on any file system; the images that show what they
// do on FAT, exFAT and NTFS are in tests/engine/posix/name_image_test.cpp.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "test_util.h"
#include "wipe_fs.h"

namespace kv::platform {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::set<fs::path> Names(const fs::path& folder) {
  std::set<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename());
  return names;
}

std::unique_ptr<EntryRef> Open(const fs::path& path) {
  std::unique_ptr<EntryRef> entry;
  EXPECT_FALSE(EntryRef::Open(path, entry)) << path;
  return entry;
}

bool HasShape(const std::string& name, const NameShape& shape) {
  if (name.size() != shape.units)
    return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool symbol = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (i == shape.dot ? c != '.' : !symbol)
      return false;
  }
  return true;
}

// FAT, exFAT and NTFS store names in UTF-16: a name takes as many entries as
// it has UTF-16 units. The last dot keeps its place (a short 8.3 name stays
// one); a leading dot is no extension.
TEST(EntryNames, AShapeCountsUtf16UnitsAndTheLastDot) {
  TempDir dir;
  struct Row {
    const char8_t* name;
    size_t units;
    size_t dot;
  } rows[] = {
      {u8"a.txt", 5, 1},       {u8"archive.tar.gz", 14, 11},
      {u8".profile", 8, 8},    {u8"\u00e9t\u00e9.doc", 7, 3},  // two bytes in UTF-8, one unit
      {u8"\U0001D11Ex", 3, 3},  // a character past U+FFFF takes two units
  };
  for (const Row& row : rows) {
    const auto entry = Open(dir / fs::path(row.name));
    ASSERT_TRUE(entry);
    const NameShape shape = entry->Shape();
    EXPECT_EQ(shape.units, row.units) << reinterpret_cast<const char*>(row.name);
    EXPECT_EQ(shape.dot, row.dot) << reinterpret_cast<const char*>(row.name);
    EXPECT_TRUE(HasShape(RandomEntryName(shape), shape));
  }
}

TEST(EntryNames, ARenameKeepsTheFileItsShapeAndItsFolderAndGoesBack) {
  TempDir dir;
  const fs::path path = dir / "secret-plan.txt";
  test::WriteBytes(path, "content");
  const auto entry = Open(path);
  ASSERT_TRUE(entry);
  NodeInfo node;
  ASSERT_FALSE(entry->Inspect(node));
  const FileIdentity before = IdentityOf(node);

  const std::error_code renamed_ec = entry->RenameToRandom(node);
  ASSERT_FALSE(renamed_ec) << renamed_ec.message();
  const std::set<fs::path> names = Names(dir.path());
  ASSERT_EQ(names.size(), 1u);
  const fs::path renamed = *names.begin();
  EXPECT_EQ(renamed, entry->Name());
  EXPECT_TRUE(HasShape(renamed.string(), NameShape{15, 11})) << renamed;
  EXPECT_EQ(test::ReadBytes(dir / renamed), "content");
  // Every later step finds the file under its new name.
  NodeInfo now;
  ASSERT_FALSE(entry->Inspect(now));
  EXPECT_TRUE(IsIdentified(now, IdentityOf(node)));
  EXPECT_EQ(IdentityOf(node), before);  // the place of a name decides it only on FAT

  EXPECT_FALSE(entry->SyncFolder());
  ASSERT_FALSE(entry->RestoreName(node));
  EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"secret-plan.txt"});
  EXPECT_EQ(test::ReadBytes(path), "content");
}

// Another file put under the name after it was inspected is neither
// renamed nor anything else.
TEST(EntryNames, ANameSwappedSinceItWasInspectedIsNotRenamed) {
  TempDir dir;
  const fs::path path = dir / "listed";
  test::WriteBytes(path, "listed");
  const auto entry = Open(path);
  ASSERT_TRUE(entry);
  NodeInfo node;
  ASSERT_FALSE(entry->Inspect(node));
  test::WriteBytes(dir / "other", "another file");
  fs::remove(path);
  fs::rename(dir / "other", path);

  EXPECT_EQ(entry->RenameToRandom(node), make_error_code(WipeErrc::kChanged));
  EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"listed"});
  EXPECT_EQ(test::ReadBytes(path), "another file");
  EXPECT_FALSE(entry->RestoreName(node));  // nothing was renamed
}

// Fillers are new, empty files of random names of the shape asked for, and
// go again without touching anything else in the folder.
TEST(EntryNames, FillersComeAndGoAndLeaveTheFolderAsItWas) {
  TempDir dir;
  test::WriteBytes(dir / "kept.txt", "kept");
  const auto entry = Open(dir / "kept.txt");
  ASSERT_TRUE(entry);
  {
    NameFillers fillers(*entry);
    bool full = true;
    for (const NameShape& shape : {NameShape{12, 8}, NameShape{3, 3}, NameShape{40, 36}}) {
      ASSERT_FALSE(fillers.Add(shape, full));
      EXPECT_FALSE(full);
    }
    EXPECT_EQ(fillers.size(), 3u);
    std::vector<std::string> made;
    for (const fs::path& name : Names(dir.path())) {
      if (name != "kept.txt") {
        made.push_back(name.string());
        EXPECT_EQ(fs::file_size(dir / name), 0u);
      }
    }
    std::sort(made.begin(), made.end(),
              [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(HasShape(made[0], NameShape{3, 3})) << made[0];
    EXPECT_TRUE(HasShape(made[1], NameShape{12, 8})) << made[1];
    EXPECT_TRUE(HasShape(made[2], NameShape{40, 36})) << made[2];
    uint64_t size = 0;
    EXPECT_FALSE(fillers.FolderSize(size));
    EXPECT_FALSE(fillers.Clear());
    EXPECT_EQ(fillers.size(), 0u);
  }
  EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"kept.txt"});
  EXPECT_EQ(test::ReadBytes(dir / "kept.txt"), "kept");
}

#ifndef _WIN32
// POSIX removes a filler by name: a file that took a filler's name meanwhile
// is another program's, and stays. (Windows removes each filler through its
// own handle.)
TEST(EntryNames, AFileThatTookAFillersNameStays) {
  TempDir dir;
  test::WriteBytes(dir / "kept.txt", "kept");
  const auto entry = Open(dir / "kept.txt");
  ASSERT_TRUE(entry);
  NameFillers fillers(*entry);
  bool full = false;
  ASSERT_FALSE(fillers.Add(NameShape{12, 8}, full));
  ASSERT_FALSE(fillers.Add(NameShape{12, 8}, full));
  fs::path taken;
  for (const fs::path& name : Names(dir.path())) {
    if (name != "kept.txt")
      taken = name;
  }
  fs::remove(dir / taken);
  test::WriteBytes(dir / taken, "someone else's");
  EXPECT_FALSE(fillers.Clear());
  EXPECT_EQ(Names(dir.path()), (std::set<fs::path>{"kept.txt", taken}));
  EXPECT_EQ(test::ReadBytes(dir / taken), "someone else's");
}
#endif

}  // namespace
}  // namespace kv::platform
