// A real file system in an image file, mounted on a loop device, for the
// tests that need one (XFS, btrfs, ext4 with its options). Needs root and the
// file system's mkfs; Make says why when the machine lacks either. Without
// gtest, so that the window tests can use it too.
#ifndef KORVANDEL_TESTS_MOUNTED_IMAGE_H_
#define KORVANDEL_TESTS_MOUNTED_IMAGE_H_

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace kv::test {

// Runs `command` in the shell with the system's own folders on its path and
// its output dropped; its exit status.
inline int QuietShell(const std::string& command) {
  return std::system(("PATH=$PATH:/sbin:/usr/sbin " + command + " >/dev/null 2>&1").c_str());
}

class MountedImage {
 public:
  // The image and its mount point are made in `folder`, which must outlive
  // this object.
  explicit MountedImage(std::filesystem::path folder) : folder_(std::move(folder)) {}
  MountedImage(const MountedImage&) = delete;
  MountedImage& operator=(const MountedImage&) = delete;
  ~MountedImage() { Release(); }

  // Makes an image of `size` bytes with `mkfs` (a command and its options,
  // given the image's path last) and mounts it with the mount `options`
  // (may be empty). Empty on success, otherwise why the image could not be
  // had.
  std::string Make(const std::string& mkfs, uint64_t size, const std::string& options) {
    if (geteuid() != 0)
      return "needs root to mount a loop device";
    const std::string tool = mkfs.substr(0, mkfs.find(' '));
    if (QuietShell("command -v " + tool) != 0)
      return "needs " + tool;
    image_ = folder_ / "disk.img";
    mount_ = folder_ / "mnt";
    std::filesystem::create_directory(mount_);
    std::ofstream(image_).close();
    std::filesystem::resize_file(image_, size);
    if (QuietShell(mkfs + " '" + image_.string() + "'") != 0)
      return tool + " failed on the image";
    if (QuietShell("mount -o loop" + (options.empty() ? "" : "," + options) + " '" +
                   image_.string() + "' '" + mount_.string() + "'") != 0) {
      return "cannot mount the image";
    }
    mounted_ = true;
    return {};
  }

  // Unmounts, so that the image holds everything written. True once it is
  // not mounted.
  bool Release() {
    if (mounted_ && QuietShell("umount '" + mount_.string() + "'") == 0)
      mounted_ = false;
    return !mounted_;
  }

  const std::filesystem::path& image() const { return image_; }
  const std::filesystem::path& mount() const { return mount_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path image_, mount_;
  bool mounted_ = false;
};

// A folder of the test's own served again through FUSE by bindfs, as any
// program behind a FUSE mount serves its files. Needs root and bindfs.
class FuseMount {
 public:
  // The served folder and the mount point are made in `folder`, which must
  // outlive this object.
  explicit FuseMount(std::filesystem::path folder) : folder_(std::move(folder)) {}
  FuseMount(const FuseMount&) = delete;
  FuseMount& operator=(const FuseMount&) = delete;
  ~FuseMount() {
    if (mounted_)
      QuietShell("fusermount -u '" + mount_.string() + "' || umount '" + mount_.string() + "'");
  }

  // Mounts; `subtype` names the program in the mount table ("fuse.SUBTYPE"),
  // empty for plain "fuse". Empty on success, otherwise why the mount could
  // not be had.
  std::string Make(const std::string& subtype) {
    if (geteuid() != 0)
      return "needs root to mount";
    if (QuietShell("command -v bindfs") != 0)
      return "needs bindfs";
    source_ = folder_ / "served";
    mount_ = folder_ / "fuse";
    std::filesystem::create_directory(source_);
    std::filesystem::create_directory(mount_);
    if (QuietShell("bindfs " + (subtype.empty() ? "" : "-o subtype=" + subtype + " ") + "'" +
                   source_.string() + "' '" + mount_.string() + "'") != 0) {
      return "cannot mount through FUSE";
    }
    mounted_ = true;
    return {};
  }

  // The folder served, and the same folder as the mount shows it.
  const std::filesystem::path& source() const { return source_; }
  const std::filesystem::path& mount() const { return mount_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path source_, mount_;
  bool mounted_ = false;
};

}  // namespace kv::test

#endif  // KORVANDEL_TESTS_MOUNTED_IMAGE_H_
