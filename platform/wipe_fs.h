// File-system primitives of the shredder, one implementation per platform.
//
// Every step on a listed entry goes through an `EntryRef`: the folder that
// holds the entry is opened once, component by component, without following a
// link in any component, and every later step (inspect, attributes, each
// open, the cut and the removal) works relative to that one folder handle. A
// folder of the path that is swapped for a link after the entry was listed
// therefore makes the entry fail instead of redirecting the wipe.
//
// Every function reports its outcome as a std::error_code (empty on success)
// carrying the operating system's reason, or one of the `WipeErrc` refusals
// below. None of them throws. Path text is used exactly as given.
#ifndef KORVANDEL_PLATFORM_WIPE_FS_H_
#define KORVANDEL_PLATFORM_WIPE_FS_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "extent_map.h"

namespace kv::platform {

// Why the platform layer refused an entry although the system call itself
// would have gone through. Each has its own message for diagnostics.
enum class WipeErrc {
  kLinkInPath = 1,     // a folder of the path is a symbolic link or reparse point
  kHardLinked,         // the file has other names, which would keep its content
  kMountPoint,         // the name is the root of another mount (or a bind mount)
  kPseudoFile,         // a kernel pseudo file (proc, sysfs, ...): not data on a disk
  kInUseByProgram,     // the running program has the file mapped (its own code)
  kKeptGrowing,        // the file kept growing while its new tail was overwritten
  kNotAFile,           // the name is a folder
  kChanged,            // the name now names another file than the one inspected
  kStopped,            // the user stopped the run during the overwrite
  kInternal,           // an unexpected failure inside the program
  kReplaced,           // the name leads to another file than the one listed
  kDevice,             // a block or character device: only files are wiped
  kMountUnknown,       // whether the name is a mount point cannot be told
  kFileSystemUnknown,  // whether it lies on a pseudo file system cannot be told
  kBadName,            // the name cannot stand alone in a path (a separator, "." or "..")
  kSharedBlocks,       // another file or a snapshot shares its blocks
  kMoved,              // the zeros went to new blocks; the old ones were not overwritten
  kNotOnStorage,       // it did not read back as zeros: the storage dropped the writes
  kWrittenMeanwhile,   // another program changed the file after its last pass was written
  kInUseByOther,       // another program holds the file open for writing
  kAlreadyWiped,       // the same file came earlier in the run: not wiped twice
  kFillUnproven,       // the folder's size never showed that its free entries were all taken
};

const std::error_category& WipeCategory();
std::error_code make_error_code(WipeErrc e);

// What a name is, seen without following links.
enum class NodeKind {
  kMissing,  // nothing of that name, or its folder is missing
  kUnknown,  // the name could not be inspected (for example, no access)
  kRegular,  // a regular file
  kFolder,   // a folder
  kLink,     // a symbolic link or another reparse point
  kDevice,   // a block or character device
  kOther,    // a FIFO or socket
};

struct NodeInfo {
  NodeKind kind = NodeKind::kUnknown;
  uint64_t links = 0;  // hard links of a regular file
  uint64_t device = 0;
  uint64_t inode = 0;
  uint32_t mode = 0;        // permission or attribute bits as the platform keeps them
  int64_t size = 0;         // length in bytes of a regular file
  int64_t blocks = 0;       // 512-byte blocks allocated to it, where the platform tells
  uint64_t mount_id = 0;    // the unique id of its mount, where the platform tells; 0 otherwise
  bool mount_root = false;  // the name is where another mount (or a bind mount) sits
  bool pseudo_fs = false;   // it lies on a kernel pseudo file system
  // Where the system could not answer, the name is treated as what it might
  // be: whether it is a mount point, or whether its file system is a kernel
  // pseudo file system, could not be told.
  bool mount_unknown = false;
  bool fs_unknown = false;
};

// What identifies a file for as long as it exists: the device and inode
// number on POSIX, the volume serial number and file ID on Windows. A list
// entry records it when the file is listed, and the wipe goes ahead only
// when the name still leads to that file (a link, device or FIFO included:
// its name is removed only while it is the one listed). `known` is false
// when the name named nothing, or could not be inspected, at listing time.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool known = false;

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of whatever an inspection found; unknown when it found
// nothing or could not look.
inline FileIdentity IdentityOf(const NodeInfo& node) {
  if (node.kind == NodeKind::kMissing || node.kind == NodeKind::kUnknown)
    return {};
  return {node.device, node.inode, true};
}

// True when `node` is what `identity` identifies.
inline bool IsIdentified(const NodeInfo& node, const FileIdentity& identity) {
  return identity.known && node.kind != NodeKind::kMissing && node.kind != NodeKind::kUnknown &&
         node.device == identity.device && node.inode == identity.inode;
}

// What tells that a file changed: its length, its modification and change
// times and its link count. WipeHandle::Seal takes it right after the
// program's own last write, having set the modification time to a mark that
// no write can leave (kSealTime); WipeHandle::Stamp reads it again right
// before the cut. Any difference means that another program wrote to the
// file, cut it or gave it another name meanwhile: a write sets the
// modification time to the present, whatever the system's timestamp
// granularity.
struct ChangeStamp {
  int64_t size = 0;
  int64_t modified_ns = 0;  // since 1970, UTC
  int64_t changed_ns = 0;   // the inode's change time (Windows: ChangeTime)
  uint64_t links = 0;

  friend bool operator==(const ChangeStamp&, const ChangeStamp&) = default;
};

// The modification time that Seal gives a file: 2000-01-01 00:00:00 UTC, in
// nanoseconds since 1970; every file system the program meets can hold it.
inline constexpr int64_t kSealTime = int64_t{946684800} * 1000000000;

// Called again and again while the program waits for the device (a
// write-back, a flush, a cut, a read-back), about every 10 ms: a window
// front turns its message loop inside it, so that its windows stay alive
// and its Stop button can be pressed. Empty: nothing to call.
using KeepAlive = std::function<void()>;

// The largest single write request: whole pages, so that no page is split
// between two requests. A file no longer than this is written in one.
inline constexpr size_t kMaxWriteRequest = size_t{1} << 20;

// How much of a file one step of a cut frees.
inline constexpr uint64_t kTruncateStep = uint64_t{64} << 20;

// An open regular file, for overwriting. Closed by its destructor. On
// Windows it covers the file's named data streams as well, laid out one
// after another before the file's own data: the length, the data ranges, the
// writes, the flush and the cut take them all in, so that no stream's
// content outlives the wipe.
class WipeHandle {
 public:
  ~WipeHandle();
  WipeHandle(const WipeHandle&) = delete;
  WipeHandle& operator=(const WipeHandle&) = delete;

  // The length in bytes when the file was opened.
  int64_t Length() const;

  // The length now, read again (it may have grown since the open).
  std::error_code CurrentLength(int64_t& length) const;

  // The first range of allocated data at or after `from`, as [start, end).
  // Holes of a sparse file are never reported, so they are never filled. On
  // a file system that cannot tell, the rest of the file is one range. Sets
  // start == end == `limit` when no data lies in [from, limit).
  std::error_code NextDataRange(uint64_t from, uint64_t limit, uint64_t& start,
                                uint64_t& end) const;

  // Writes `count` zero bytes at `offset` (count <= kMaxWriteRequest).
  // `written` is less than `count` only when a write failed, and the error
  // says why. For a file longer than one request, the write-back of what was
  // written is started at once, waiting for older ranges so that the data
  // not yet on the device stays bounded, and ranges that have reached the
  // device are dropped from the page cache, so wiping a large file does not
  // push the user's cached files out of memory. A file that fits in one
  // request is only written: its flush follows at once anyway.
  std::error_code WriteZerosAt(uint64_t offset, size_t count, size_t& written);

  // Waits until every range whose write-back WriteZerosAt started has
  // reached the device, calling `between` after each wait. Reports a
  // write-back that failed.
  std::error_code FinishWriteBack(const KeepAlive& between);

  // Brings everything written through this handle to the storage device and
  // waits for it: the blocking part of a flush. It touches nothing but this
  // handle, so it may run on another thread than the writes (while the
  // caller's windows keep turning). Reports any failure to write back what
  // was written through this handle.
  std::error_code Sync();

  // True when SyncFileSystem is a flush that covers this handle's writes
  // and reports their failures; `key` then tells its file system apart from
  // others. False where only Sync can be trusted.
  bool SyncsWithFileSystem(uint64_t& key) const;

  // Brings everything written on this handle's file system to the device
  // (one flush for many files), and fails when any write-back on that file
  // system failed since this handle was opened. Only where
  // SyncsWithFileSystem is true.
  std::error_code SyncFileSystem();

  // The file's ChangeStamp as it is now, read from the open handle.
  std::error_code Stamp(ChangeStamp& out) const;

  // Sets the file's modification time to kSealTime through the handle, then
  // reads its ChangeStamp. Where the system refuses to set the time (a file
  // owned by another user), the stamp is read all the same and only the
  // times' own granularity tells writes apart.
  std::error_code Seal(ChangeStamp& out);

  // FinishWriteBack, then Sync, on the calling thread.
  std::error_code Flush(const KeepAlive& between);

  // Cuts the file to zero length, back from its end in steps of
  // kTruncateStep with `between` called after each: freeing a large file's
  // blocks can take the file system a long while and the caller's windows
  // must stay alive meanwhile.
  std::error_code CutToZero(const KeepAlive& between);

  // The file's extent map (extent_map.h). With `sync` the file's data is
  // written to the device first, so that every byte has its place. Fails
  // where the file system keeps no map; Windows answers not_supported.
  std::error_code ReadExtentMap(ExtentMap& out, bool sync) const;

  // Reads [offset, offset + count) back from the storage device and sets
  // `zeros` to whether every byte of it is zero. The read bypasses the
  // system's cache (O_DIRECT; FILE_FLAG_NO_BUFFERING) where the file system
  // allows it; where it refuses, `direct` is false and the range is flushed
  // and dropped from the cache before it is read through it.
  std::error_code ReadBackZeros(uint64_t offset, uint64_t count, bool& zeros, bool& direct);

 private:
  friend class EntryRef;
  struct State;
  explicit WipeHandle(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// The folder of the entry last opened through it, kept for the next: the
// entries of one folder, which a walk lists together, then share one folder
// handle and one answer about its file system. Meant for one run. A folder
// renamed after it was kept is still reached through its handle, never
// through whatever took its name; every step on an entry checks the entry's
// own identity as before.
class FolderCache {
 public:
  FolderCache();
  // With `remember_missing`, a folder found not to be there (IsMissingError)
  // is kept too, until another folder is taken through the cache: the
  // entries of the same folder text that follow get the same answer without
  // another try. Meant for a batch of paths looked at in one go, where a
  // folder made meanwhile counts as made just after the batch.
  explicit FolderCache(bool remember_missing);
  ~FolderCache();
  FolderCache(const FolderCache&) = delete;
  FolderCache& operator=(const FolderCache&) = delete;

 private:
  friend class EntryRef;
  struct State;
  std::unique_ptr<State> state_;
};

// The files that the running program has mapped into its memory (its own
// executable, the companion library, plug-ins): overwriting one would crash
// the program. The mappings are read once; a file found among them is looked
// up again, since it may have been unmapped meanwhile. Windows refuses to
// open a mapped image for writing (a sharing violation) by itself, and reads
// nothing.
class MappedFiles {
 public:
  MappedFiles();
  bool Contains(const NodeInfo& node) const;

 private:
  std::vector<FileIdentity> files_;
};

// What a file system keeps of an entry's name once the entry is deleted.
enum class NameTrace {
  // Nothing a later look at the disk finds in the folder: ext4, XFS, btrfs
  // and the rest, where a rename would only add copies of the name to the
  // journal.
  kNone,
  // FAT and exFAT: the entry is marked free and keeps the name until another
  // entry is written in its place.
  kFolderEntries,
  // NTFS: the file's record, the folder's index and the journal keep it. A
  // FUSE file system on a block device whose program the mount table does
  // not name counts here too: it may be NTFS.
  kRecords,
};

// Called by EntryRef::DeletedNames, when set, with what it found, and
// answered in its place: lets a test take a FUSE program on a block device
// for the file system it is known to serve. Never set by the program.
extern NameTrace (*g_deleted_names_found)(NameTrace found);

// The length of a name in UTF-16 code units, which FAT, exFAT and NTFS
// store (a byte that is not part of a UTF-8 character counts as one), and
// the place of its last dot in the same units (`units` when it has none
// past its first character).
struct NameShape {
  size_t units = 0;
  size_t dot = 0;
};

// A random name of `shape.units` characters, each an upper-case letter or a
// digit, with a dot at `shape.dot` when that lies inside it: a name of the
// same shape takes as many directory entries as the one it replaces, on
// every file system that keeps names (a name that FAT keeps as a short 8.3
// name alone stays one).
std::string RandomEntryName(const NameShape& shape);

// One listed entry: its folder, held open, and its name inside that folder.
class EntryRef {
 public:
  // Opens the folder that holds the last component of `path`, reaching it
  // component by component and refusing a link in any component
  // (WipeErrc::kLinkInPath). Works for paths of any length. With `cache`,
  // a folder of the same path text as the last one opened through it is
  // taken from there instead.
  static std::error_code Open(const std::filesystem::path& path, std::unique_ptr<EntryRef>& out,
                              FolderCache* cache = nullptr);

  ~EntryRef();
  EntryRef(const EntryRef&) = delete;
  EntryRef& operator=(const EntryRef&) = delete;

  // Inspects the name without following it. A name that does not exist gives
  // kind kMissing and an empty error.
  std::error_code Inspect(NodeInfo& node) const;

  // Makes the file writable by its owner so that it can be overwritten and
  // removed: on Windows the attributes become FILE_ATTRIBUTE_ARCHIVE alone; on
  // POSIX the owner's read and write bits are added when missing, every other
  // bit is kept, no call is made when nothing is missing, and a link is never
  // followed.
  std::error_code MakeWritable(const NodeInfo& node) const;

  // Opens the existing regular file for reading and writing, never through a
  // link, and only when it is still the file that `expected` identifies and
  // has a single name. On Windows the open shares reading and writing but not
  // deletion; POSIX has no sharing modes and other openers are not excluded.
  std::error_code OpenFile(const NodeInfo& expected, std::unique_ptr<WipeHandle>& out) const;

  // Removes the name. It must still be the file, link, device or FIFO that
  // `expected` describes (WipeErrc::kChanged otherwise); a link is removed
  // itself, never its target. Never removes a folder. The check holds up to
  // the removal itself: on POSIX the name is first moved into a private
  // folder of the program's inside the entry's folder (only its owner can
  // enter it; it goes when the folder's handle is released), checked there,
  // removed, or moved back under its own name when it is not what was
  // inspected; where no such folder can be made the check comes right
  // before the removal. On Windows the name is removed through a handle
  // opened on it and checked, never through its path again.
  std::error_code Remove(const NodeInfo& expected) const;

  // Removes the name when it is still the folder `expected` identifies, is
  // empty and is no mount point: the folder is checked right before it goes,
  // as Remove checks a file, and a link is never followed. A folder that holds anything stays, with
  // the system's reason (a folder that is not empty); another file or folder
  // under the name gives WipeErrc::kReplaced.
  std::error_code RemoveFolder(const FileIdentity& expected) const;

  // What the entry's file system keeps of a deleted name, asked once per
  // folder.
  NameTrace DeletedNames() const;

  // The shape of the entry's name as it is now.
  NameShape Shape() const;

  // True when `other` works through the same held folder as this entry.
  bool SameFolder(const EntryRef& other) const;

  // Renames the entry, in its own folder, to a random name of the same shape
  // (RandomEntryName), so that the entries that held its old name hold the
  // random one once the file system writes the new name in their place.
  // Every later step works on the new name. The name must be, right before
  // the rename, the file, link or folder that `expected` describes
  // (WipeErrc::kChanged otherwise), and nothing is ever replaced: a random
  // name that exists already is drawn again. POSIX renames relative to the
  // folder descriptor with RENAME_NOREPLACE; where the file system refuses
  // the flag (FUSE programs without it answer EINVAL), the new name is
  // looked up right before a plain rename, so that only a file made under
  // that random name in between could be replaced. The renamed name is
  // checked again afterwards and moved back (never replacing) when it is
  // not `expected`. Windows renames through a handle opened on the name
  // and checked, and reads the file's identity again through it: FAT
  // derives a file's index from the place of its entry, so `expected`
  // takes the identity the file has now.
  std::error_code RenameToRandom(NodeInfo& expected);

  // Gives the entry back the name it had before RenameToRandom, never
  // replacing anything, while the name is still what `expected` describes.
  // Does nothing when it was not renamed.
  std::error_code RestoreName(const NodeInfo& expected);

  // Brings the entries of the entry's folder to the device (the renames made
  // in it), one flush for all of them.
  std::error_code SyncFolder() const;

  // The folder of the entry as the platform identifies it.
  const std::filesystem::path& path() const;

  // The entry's name in its folder as it is now (after RenameToRandom, the
  // random one).
  std::filesystem::path Name() const;

 private:
  friend class NameFillers;
  struct State;
  explicit EntryRef(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Empty files of the program's own in one folder, made to take the places
// that deleted or renamed names left free in the folder's entries: FAT and
// exFAT write a new entry into the first free places that hold it, over the
// old name. Each filler is created exclusively (never under an existing
// name) under a random name, and removed by Clear, or by the destructor:
// on POSIX only while its name still leads to the filler made, on Windows
// through the handle it was made with.
class NameFillers {
 public:
  // Fillers in the folder of `entry`, which they keep open for themselves.
  explicit NameFillers(const EntryRef& entry);
  ~NameFillers();
  NameFillers(const NameFillers&) = delete;
  NameFillers& operator=(const NameFillers&) = delete;

  // Makes one filler under a random name of `shape`. `full` tells that the
  // folder has room for no further entry (the system's "no space" answer),
  // which is no failure: every free place that could hold it is taken.
  std::error_code Add(const NameShape& shape, bool& full);

  // The space the folder's entries take, in bytes, as the system tells it
  // (FAT and exFAT: whole clusters); 0 where it tells none.
  std::error_code FolderSize(uint64_t& size) const;

  // Removes every filler made, as the class says. Returns the first
  // failure; the others are tried all the same.
  std::error_code Clear();

  // How many fillers were made since the last Clear.
  size_t size() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Inspects `path` without following a link in any component: a convenience
// over EntryRef for callers that only look.
NodeInfo InspectNode(const std::filesystem::path& path);

// True when `ec` says that a name, or a folder on its way, does not exist.
bool IsMissingError(const std::error_code& ec);

}  // namespace kv::platform

namespace std {
template <>
struct is_error_code_enum<kv::platform::WipeErrc> : true_type {};
}  // namespace std

#endif  // KORVANDEL_PLATFORM_WIPE_FS_H_
