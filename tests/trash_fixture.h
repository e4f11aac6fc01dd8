// A made-up trash in the running system's own layout, for the tests that
// wipe one: the freedesktop.org trash on POSIX, a "$Recycle.Bin\<SID>"
// under a folder passed as a drive's root on Windows.
#ifndef KORVANDEL_TESTS_TRASH_FIXTURE_H_
#define KORVANDEL_TESTS_TRASH_FIXTURE_H_

#include <filesystem>
#include <string>
#include <vector>

#include "test_util.h"
#include "trash.h"

namespace kv::test {

struct MadeTrash {
  // The places that lead to it, and to nothing else.
  platform::TrashPlaces places;
  std::filesystem::path items;    // the folder that holds the items
  std::filesystem::path records;  // the folder that holds their records
  size_t shown = 2;               // items the trash shows
  size_t files = 0;               // files in it, records included
  std::string link_name;          // a name for an item the trash shows
  std::filesystem::path report;   // the trashed file
  // Everything that stays once it is wiped, relative to its `top`, sorted.
  std::vector<std::string> stays;
};

// Makes under `top` a trash with two items, a file and a folder holding a
// folder and a file, and their records.
inline MadeTrash MakeTrash(const std::filesystem::path& top) {
  namespace fs = std::filesystem;
  MadeTrash made;
#ifdef _WIN32
  const std::string sid = "S-1-5-21-1004336348-1177238915-682003330-1001";
  made.items = made.records = top / "$Recycle.Bin" / sid;
  made.places.volumes = {top};
  made.places.user = fs::path(sid).native();
  fs::create_directories(made.items / "$RX7Q2ZA" / "deeper");
  made.report = made.items / "$RK31LMN.txt";
  WriteBytes(made.report, "the secret report");
  WriteBytes(made.items / "$RX7Q2ZA" / "deeper" / "plan.txt", "the secret plan");
  WriteBytes(made.records / "$IK31LMN.txt", "C:\\Users\\u\\report.txt");
  WriteBytes(made.records / "$IX7Q2ZA", "C:\\Users\\u\\plans");
  // Stays with the folder, as Explorer keeps it.
  WriteBytes(made.items / "desktop.ini", "[.ShellClassInfo]\r\n");
  made.files = 4;
  made.link_name = "$RLINK01";
  made.stays = {"$Recycle.Bin", "$Recycle.Bin/" + sid, "$Recycle.Bin/" + sid + "/desktop.ini"};
#else
  made.places.home_trash = top / "Trash";
  made.places.user = std::to_string(getuid());
  made.items = top / "Trash" / "files";
  made.records = top / "Trash" / "info";
  fs::create_directories(made.items / "plans" / "deeper");
  fs::create_directories(made.records);
  made.report = made.items / "report.txt";
  WriteBytes(made.report, "the secret report");
  WriteBytes(made.items / "plans" / "deeper" / "plan.txt", "the secret plan");
  WriteBytes(made.records / "report.txt.trashinfo", "[Trash Info]\nPath=/home/u/report.txt\n");
  WriteBytes(made.records / "plans.trashinfo", "[Trash Info]\nPath=/home/u/plans\n");
  WriteBytes(top / "Trash" / "directorysizes", "15 1700000000 plans\n");
  made.files = 5;
  made.link_name = "link";
  made.stays = {"Trash", "Trash/files", "Trash/info"};
#endif
  return made;
}

}  // namespace kv::test

#endif  // KORVANDEL_TESTS_TRASH_FIXTURE_H_
