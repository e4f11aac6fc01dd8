// The file list model.
#include <vector>

#include "file_list.h"
#include "test_util.h"

namespace kv {
namespace {

// Turns the entries into plain strings in list order, so that one comparison checks order,
// duplicates and length together.
std::vector<std::string> Paths(const FileList& list) {
  std::vector<std::string> out;
  for (size_t i = 0; i < EntryCount(list); ++i)
    out.push_back(EntryPath(list, i).string());
  return out;
}

TEST(FileList, KeepsOrderAndDuplicates) {
  FileList list;
  AddEntry(list, "/a", EntryMark::emNormal);
  AddEntry(list, "/b", EntryMark::emRisky);
  // The second "/a" carries another mark than the first, so entries[2] shows that a repeated path
  // gets its own entry.
  AddEntry(list, "/a", EntryMark::emFailed);
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a", "/b", "/a"}));
  EXPECT_EQ(list.entries[2].mark, EntryMark::emFailed);
  ClearEntries(list);
  EXPECT_EQ(EntryCount(list), 0u);
}

TEST(FileList, ReplaceCopiesEntriesWithTheirMarks) {
  FileList list, source;
  AddEntry(list, "/old", EntryMark::emNormal);
  AddEntry(source, "/gone/failed", EntryMark::emFailed);  // names nothing: still emFailed
  AddEntry(source, "/b", EntryMark::emRisky);
  ReplaceEntries(list, source);
  // Emptying the source before the checks proves that the list holds copies of its own.
  ClearEntries(source);
  ASSERT_EQ(Paths(list), (std::vector<std::string>{"/gone/failed", "/b"}));
  EXPECT_EQ(list.entries[0].mark, EntryMark::emFailed);
  EXPECT_EQ(list.entries[1].mark, EntryMark::emRisky);
  // The source is empty by now, so replacing must leave nothing of the two former entries.
  ReplaceEntries(list, source);
  EXPECT_EQ(EntryCount(list), 0u);
}

TEST(FileList, RemoveEntriesKeepsTheOthersInOrder) {
  struct Case {
    // Indexes into the list as it stood before the call. If they shifted after each removal, {0,
    // 4, 9} would take out "0" and "5" and then reach past the end, instead of "0", "4" and "9".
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
      AddEntry(list, std::to_string(i), EntryMark::emNormal);
    RemoveEntries(list, c.remove);
    EXPECT_EQ(Paths(list), c.left);
  }
}

TEST(FileList, MarkForPathAsksTheCompanionLibrary) {
  test::TempDir dir;
  const auto file = dir / "file";
  test::WriteBytes(file, "x");
  EXPECT_EQ(MarkForPath(file), EntryMark::emNormal);
  // The second name alone turns the mark from emNormal to emRisky; the content is unchanged.
  std::filesystem::create_hard_link(file, dir / "link");
  EXPECT_EQ(MarkForPath(dir / "link"), EntryMark::emRisky);
  EXPECT_EQ(MarkForPath(dir / "nothing"), EntryMark::emNormal);
}

}  // namespace
}  // namespace kv
