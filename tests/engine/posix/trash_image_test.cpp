// Wipes a real trash on an ext4 image with kvwipe --trash and searches the
// raw image afterwards: files put in the trash by gio (GLib's own trash, as
// the desktop's file managers do) into the home trash and into the volume's
// .Trash-$uid, a folder among them, their .trashinfo records and a
// directorysizes cache. Neither their content nor their original paths may
// be left anywhere on the image; what a link in the trash leads to stays.
//
// Needs root (a loop mount), mkfs.ext4 and gio; skips itself, saying why,
// where the machine lacks one. It also skips where this user has a trash on
// another volume of the machine, which kvwipe --trash would wipe as well.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "mounted_image.h"
#include "test_util.h"
#include "trash.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::MountedImage;
using test::QuietShell;
using test::TempDir;
using test::WriteBytes;

// Occurrences of `text` in the file `image`, read in overlapping blocks.
size_t Count(const fs::path& image, const std::string& text) {
  std::ifstream in(image, std::ios::binary);
  std::string carry;
  std::vector<char> block(1 << 20);
  size_t count = 0;
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const std::string bytes = carry + std::string(block.data(), static_cast<size_t>(in.gcount()));
    for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) {
      if (at + text.size() > carry.size())
        ++count;  // not counted with the last block
    }
    carry = bytes.size() >= text.size() ? bytes.substr(bytes.size() - text.size() + 1) : bytes;
  }
  return count;
}

std::string Marked(const std::string& marker, size_t size) {
  std::string bytes;
  while (bytes.size() < size)
    bytes += marker + "-";
  bytes.resize(size);
  return bytes;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// A trash of this user's outside `mount` (the image), which kvwipe --trash
// would wipe beside the test's own; empty when there is none.
std::string TrashElsewhere(const fs::path& mount) {
  platform::TrashPlaces places = platform::SystemTrashPlaces();
  places.home_trash.clear();
  std::erase(places.volumes, mount);
  const platform::TrashContents contents = platform::ListTrash(places);
  return contents.folders.empty() ? std::string() : contents.folders.front().string();
}

struct Outcome {
  int status;
  std::string err;
};

Outcome Kvwipe(const std::string& env, const fs::path& err_file) {
  const int raw = std::system((env + " '" KVWIPE_PATH "' --trash 2>" + Quoted(err_file)).c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::ReadBytes(err_file)};
}

TEST(TrashImage, NothingOfTheTrashedFilesOrTheirPathsRemains) {
  if (QuietShell("command -v gio") != 0)
    GTEST_SKIP() << "needs gio (libglib2.0-bin) to put files in the trash";
  TempDir dir;
  MountedImage image(dir.path());
  if (const std::string why = image.Make("mkfs.ext4 -q -F", 64 << 20, ""); !why.empty())
    GTEST_SKIP() << why;
  const fs::path mnt = image.mount();
  if (const std::string other = TrashElsewhere(mnt); !other.empty())
    GTEST_SKIP() << "this user has a trash at " << other << ", which kvwipe --trash would wipe";

  // The home trash on the image, and a host folder as the data folder for
  // the file trashed from another place of the image, which gio then puts
  // into the image's own .Trash-$uid.
  const fs::path data = mnt / "home" / ".local" / "share";
  const fs::path docs = mnt / "home" / "Documents-KVPATHDIR7c1";
  const fs::path media = mnt / "media-KVPATHDIR9e4";
  fs::create_directories(data);
  fs::create_directories(docs / "plans-KVPATHDIR2b8");
  fs::create_directories(media);
  fs::create_directories(dir / "host-data");
  WriteBytes(docs / "report-KVNAME31.txt", Marked("KVCONTENT-a71f", 9000));
  WriteBytes(docs / "plans-KVPATHDIR2b8" / "plan-KVNAME52.txt", Marked("KVCONTENT-b82e", 5000));
  WriteBytes(media / "photo-KVNAME64.txt", Marked("KVCONTENT-c93d", 70000));
  fs::create_directories(mnt / "outside");
  WriteBytes(mnt / "outside" / "kept.txt", Marked("KVKEPT-d04c", 5000));

  // gio takes the home trash for a file on the file system of $HOME.
  const std::string home_env = "HOME=" + Quoted(mnt / "home") + " XDG_DATA_HOME=" + Quoted(data);
  ASSERT_EQ(QuietShell(home_env + " gio trash " + Quoted(docs / "report-KVNAME31.txt") + " " +
                       Quoted(docs / "plans-KVPATHDIR2b8")),
            0);
  ASSERT_EQ(
      QuietShell("HOME=" + Quoted(dir.path()) + " XDG_DATA_HOME=" + Quoted(dir / "host-data") +
                 " gio trash " + Quoted(media / "photo-KVNAME64.txt")),
      0);
  const fs::path home_trash = data / "Trash";
  const fs::path volume_trash = mnt / (".Trash-" + std::to_string(getuid()));
  ASSERT_TRUE(fs::exists(home_trash / "info" / "report-KVNAME31.txt.trashinfo"));
  ASSERT_TRUE(fs::exists(volume_trash / "info" / "photo-KVNAME64.txt.trashinfo"))
      << "gio put the file elsewhere";
  WriteBytes(home_trash / "directorysizes", "5000 1700000000 plans-KVSIZES41\n");
  fs::create_symlink(mnt / "outside" / "kept.txt", home_trash / "files" / "link-KVNAME75");
  sync();

  // What must go, and what must stay: the content, and the original paths
  // as the .trashinfo records hold them (a path with its folder is found in
  // no directory block, only in a record).
  const std::vector<std::string> gone = {"KVCONTENT-a71f",
                                         "KVCONTENT-b82e",
                                         "KVCONTENT-c93d",
                                         "KVPATHDIR7c1/report-KVNAME31.txt",
                                         "KVPATHDIR7c1/plans-KVPATHDIR2b8",
                                         "KVPATHDIR9e4/photo-KVNAME64.txt",
                                         "KVSIZES41"};
  for (const std::string& text : gone)
    ASSERT_GT(Count(image.image(), text), 0u) << text << " never reached the image";

  const Outcome run = Kvwipe(home_env, dir / "stderr");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const fs::path& trash : {home_trash, volume_trash}) {
    for (const char* folder : {"files", "info"}) {
      ASSERT_TRUE(fs::is_directory(trash / folder)) << trash << " lost " << folder;
      EXPECT_TRUE(fs::is_empty(trash / folder)) << trash / folder;
    }
  }
  EXPECT_FALSE(fs::exists(home_trash / "directorysizes"));
  ASSERT_TRUE(image.Release());

  for (const std::string& text : gone)
    EXPECT_EQ(Count(image.image(), text), 0u) << text;
  EXPECT_GT(Count(image.image(), "KVKEPT-d04c"), 0u) << "what the link led to was touched";
  // Names are not overwritten: say where they stay.
  for (const std::string name : {"report-KVNAME31.txt", "report-KVNAME31.txt.trashinfo",
                                 "plan-KVNAME52.txt", "photo-KVNAME64.txt", "link-KVNAME75"}) {
    const size_t left = Count(image.image(), name);
    RecordProperty(name, static_cast<int>(left));
    std::printf("name %s: %zu left in the image\n", name.c_str(), left);
  }
}

}  // namespace
}  // namespace kv
