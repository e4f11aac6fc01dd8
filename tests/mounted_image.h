// A real file system in an image file, mounted on a loop device, for the
// tests that need one (XFS, btrfs, ext4 with its options). Needs root and the
// file system's mkfs; Make says why when the machine lacks either. Without
// gtest, so that the window tests can use it too.
#ifndef KORVANDEL_TESTS_MOUNTED_IMAGE_H_
#define KORVANDEL_TESTS_MOUNTED_IMAGE_H_

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

// What `command` prints on standard output, run in the shell with the
// system's own folders on its path, without its last line end; empty when
// it fails.
inline std::string ShellOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(("PATH=$PATH:/sbin:/usr/sbin " + command + " 2>/dev/null").c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
      out += buffer;
    if (pclose(pipe) != 0)
      out.clear();
  }
  while (!out.empty() && out.back() == '\n')
    out.pop_back();
  return out;
}

// A FAT, exFAT or NTFS file system in an image file, served through FUSE by
// the program a Linux machine without the kernel's drivers uses for it:
// exfat-fuse and ntfs-3g on a loop device of the image's own (as on a
// disk, so that the mount table says "fuseblk"), fusefat on the image file
// in its read-write mode. The program runs in the foreground as a child of
// the test, so that Release can wait for it to end: only then does the
// image hold everything it wrote. Needs root and the program.
class FuseImage {
 public:
  enum class Kind { kExfat, kFat, kNtfs };

  // The image and its mount point are made in `folder`, which must outlive
  // this object.
  explicit FuseImage(std::filesystem::path folder) : folder_(std::move(folder)) {}
  FuseImage(const FuseImage&) = delete;
  FuseImage& operator=(const FuseImage&) = delete;
  ~FuseImage() {
    Release();
    if (!loop_.empty())
      QuietShell("losetup -d " + loop_);
  }

  // Makes an image of `size` bytes with a fresh file system of `kind` and
  // mounts it. Empty on success, otherwise why it could not be had. FAT
  // gets clusters of 8 KiB: fusefat keeps a folder's entries right only
  // within its first cluster.
  std::string Make(Kind kind, uint64_t size) {
    if (geteuid() != 0)
      return "needs root to mount through FUSE";
    kind_ = kind;
    const char* tools[] = {"mkfs.exfat", "mount.exfat-fuse", "mkfs.vfat",
                           "fusefat",    "mkntfs",           "ntfs-3g"};
    const int first = kind == Kind::kExfat ? 0 : kind == Kind::kFat ? 2 : 4;
    for (int i = first; i < first + 2; ++i) {
      if (QuietShell(std::string("command -v ") + tools[i]) != 0)
        return std::string("needs ") + tools[i];
    }
    image_ = folder_ / "disk.img";
    mount_ = folder_ / "mnt";
    std::filesystem::create_directory(mount_);
    std::ofstream(image_).close();
    std::filesystem::resize_file(image_, size);
    const std::string mkfs = kind == Kind::kExfat ? "mkfs.exfat"
                             : kind == Kind::kFat ? "mkfs.vfat -s 16"
                                                  : "mkntfs -F -Q";
    if (QuietShell(mkfs + " '" + image_.string() + "'") != 0)
      return mkfs + " failed on the image";
    if (kind != Kind::kFat) {
      loop_ = ShellOutput("losetup -f --show '" + image_.string() + "'");
      if (loop_.empty())
        return "cannot attach a loop device";
    }
    return Mount();
  }

  // Mounts the image again after Release. Empty on success.
  std::string Mount() {
    const std::string source = loop_.empty() ? image_.string() : loop_;
    std::vector<std::string> args;
    switch (kind_) {
      case Kind::kExfat:
        args = {"mount.exfat-fuse", "-d", source, mount_.string()};  // -d: in the foreground
        break;
      case Kind::kFat:
        args = {"fusefat", "-f", "-o", "rw+", source, mount_.string()};
        break;
      case Kind::kNtfs:
        args = {"ntfs-3g", "-o", "no_detach", source, mount_.string()};
        break;
    }
    const std::string program = ShellOutput("command -v " + args[0]);
    if (program.empty())
      return "needs " + args[0];
    std::vector<char*> argv;
    for (std::string& arg : args)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Only calls that are safe between fork and exec in a process that may
    // run threads.
    child_ = fork();
    if (child_ < 0)
      return "cannot start the FUSE program";
    if (child_ == 0) {
      const int null = open("/dev/null", O_RDWR);
      dup2(null, 1);
      dup2(null, 2);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    for (int wait = 0; wait < 500; ++wait) {
      if (QuietShell("mountpoint -q '" + mount_.string() + "'") == 0) {
        mounted_ = true;
        return {};
      }
      int status = 0;
      if (waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        return args[0] + " could not mount the image";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Release();
    return args[0] + " did not mount the image in time";
  }

  // Unmounts and waits for the FUSE program to end. True once the image
  // holds everything written.
  bool Release() {
    if (mounted_ && QuietShell("fusermount -u '" + mount_.string() + "'") == 0)
      mounted_ = false;
    if (child_ > 0) {
      if (mounted_)
        kill(child_, SIGTERM);
      int status = 0;
      waitpid(child_, &status, 0);
      child_ = -1;
    }
    return !mounted_;
  }

  const std::filesystem::path& image() const { return image_; }
  const std::filesystem::path& mount() const { return mount_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path image_, mount_;
  Kind kind_ = Kind::kExfat;
  std::string loop_;
  pid_t child_ = -1;
  bool mounted_ = false;
};

}  // namespace kv::test

#endif  // KORVANDEL_TESTS_MOUNTED_IMAGE_H_
