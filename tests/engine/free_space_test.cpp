// Free-space cleaning: the fill and the discard against a scripted file
// system, the choice of method, the log, and a bounded fill through the
// platform's own backend in a temporary folder.
#include <algorithm>
#include <cerrno>
#include <functional>
#include <new>
#include <set>
#include <thread>

#include "free_space.h"
#include "free_space_text.h"
#include "last_action_log.h"
#include "program_version.h"
#include "system_info.h"
#include "test_util.h"

#ifdef _WIN32
#include <windows.h>
// Not in every SDK's headers.
#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif
#endif

namespace kv {
namespace {

namespace fs = std::filesystem;
using platform::FileSystemClass;
using platform::MediaKind;
using test::TempDir;

// Sizes in these tests are exact byte counts built from this unit and kBlock, and the expectations
// compare them with ==. The stop test below shows the size of a write request: four requests make
// exactly 4 MiB.
constexpr uint64_t kMiB = uint64_t{1} << 20;
// The allocation unit of the fake file system. FakeVolume::Space reports it and FakeFile::Append
// rounds the room it offers down to it, so capacities that should be filled to the last byte have
// to be multiples of it.
constexpr uint64_t kBlock = 4096;

// The errors the platform reports for a full disk, a used-up quota, a file at
// its largest and a device failure.
std::error_code PlatformError(platform::FillLimit limit) {
#ifdef _WIN32
  switch (limit) {
    case platform::FillLimit::kNoSpace:
      return std::error_code(ERROR_DISK_FULL, std::system_category());
    case platform::FillLimit::kQuota:
      return std::error_code(ERROR_DISK_QUOTA_EXCEEDED, std::system_category());
    case platform::FillLimit::kFileTooLarge:
      return std::error_code(ERROR_FILE_TOO_LARGE, std::system_category());
    // kNone names no limit, so it leaves the switch and ends in the device error after it. The
    // tests use this on purpose: PlatformError(kNone) is how they ask for a plain I/O failure
    // rather than for an end of the space.
    case platform::FillLimit::kNone:
      break;
  }
  return std::error_code(ERROR_CRC, std::system_category());
#else
  switch (limit) {
    case platform::FillLimit::kNoSpace:
      return std::error_code(ENOSPC, std::system_category());
    case platform::FillLimit::kQuota:
      return std::error_code(EDQUOT, std::system_category());
    case platform::FillLimit::kFileTooLarge:
      return std::error_code(EFBIG, std::system_category());
    case platform::FillLimit::kNone:
      break;
  }
  return std::error_code(EIO, std::system_category());
#endif
}

// A file system in memory whose fill behaves as scripted. It counts what it
// holds, so that a test sees what a run leaves allocated.
struct FakeDisk {
  // Not a whole number of MiB, so that a fill must also take a partial last piece. It is
  // 10,498,048 bytes: ten requests of 1 MiB fit, and an eleventh finds only 3 blocks, 12,288
  // bytes. FreeSpaceFill's kCapacity repeats this value and must change together with it.
  uint64_t capacity = 10 * kMiB + 3 * kBlock;  // what an ordinary user may fill
  // Limit() adds this only for a privileged run, while FakeVolume::Space counts it as free for
  // everybody but never as available. That difference is what an ordinary user's run has to report
  // as kReservedForRoot.
  uint64_t reserved = 0;                       // more free space only root may take
  // Part of the free space that Space reports, yet no write can reach it until a FakeReserve moves
  // it into the capacity.
  uint64_t kept_in_free = 0;                   // free, but kept by the file system for itself
  // Told only in its own field of VolumeSpace and never part of free. A sum of reached and
  // unreached bytes therefore exceeds the free space at the start by exactly this much.
  uint64_t kept_hidden = 0;                    // kept by the file system, not even shown as free
  bool privileged = false;
  // Unflushed data of 256 KiB or more holds up to 1 MiB more than its size
  // until flushed, as file systems with delayed allocation reserve more than
  // they finally use.
  bool over_reserve = false;
  // Writes go through beyond the capacity; the write-back of what does not
  // fit fails, and that data is lost, as delayed allocation finds out late.
  bool late_full = false;
  // Checked against the size of the single file, and a request that would pass it is refused
  // whole. With 3 MiB, the default capacity takes four files: three full ones and one with the
  // remaining 1 MiB and 3 blocks.
  uint64_t file_limit = 0;     // a file grows no further than this (0: no limit)
  // Taken when a file is created and given back when it is destroyed, so every further file makes
  // the room for data smaller. Four files of 2 blocks each cost 8 blocks, 32,768 bytes.
  uint64_t file_meta = 0;      // each fill file's own block list takes this much
  // Compared with everything written by all files together, so starting a new file does not get
  // round it.
  uint64_t quota = 0;          // the user's quota (0: none)
  // Compared before a request writes anything. At 3 MiB, three requests of 1 MiB succeed and the
  // fourth fails with no byte written.
  uint64_t fail_at = 0;        // a device error once this much is written (0: never)
  bool flush_fails = false;    // every flush fails with a device error
  // Append then reports full success but changes no counter, so the free space stands still
  // however much is written. A fill can only notice this by comparing what it wrote with what the
  // file system lost.
  bool compresses = false;     // zeros take no space: every write goes through
  std::error_code trim_error;  // what a discard request answers
  bool can_trim = true;
  std::error_code sync_error;  // what the sync before the run answers
  // What lowering the file system's own reserve answers; on success,
  // kept_in_free becomes free for everybody until it is put back.
  std::error_code lower_error = std::make_error_code(std::errc::operation_not_supported);
  std::error_code restore_error;  // what putting the reserve back answers
  platform::MediaInfo media;

  // What the run did.
  uint64_t placed = 0;     // bytes written and flushed (or confirmed)
  uint64_t unflushed = 0;  // bytes written, not yet flushed
  // Kept in the running total that the quota and fail_at are compared with, but not in Used(),
  // because lost data holds no block. It is not lowered when a file goes.
  uint64_t lost = 0;       // bytes written that never found a block
  uint64_t meta = 0;       // bytes the fill files' block lists hold
  int live_files = 0;
  // The high-water mark of live_files. Comparing it with the number of files created shows whether
  // a run let one go before the end, which would free blocks already covered.
  int most_live_files = 0;
  int files_created = 0;
  int appends = 0;
  // Start and length of each discard that was accepted. A refused one leaves only its event.
  std::vector<std::pair<uint64_t, uint64_t>> trims;
  // The run's steps in order: "sync", "lower", "write" (for a series of
  // writes), "trim" (for a series of discards) and "restore".
  std::vector<std::string> events;
  uint64_t lowered = 0;  // of kept_in_free, given to the fill until put back
  std::function<void()> on_append;
  std::function<void()> on_trim;
  // Reported by Space and not derived from the capacity. The trim test changes it alone to see how
  // the run cuts the file system into pieces.
  uint64_t total = 64 * kMiB;  // the file system's size

  // The journal: none unless set. Each file made or removed in the scratch
  // folder adds `journal_per_file` bytes to it at the next sync; the count
  // the file system tells may lie up to `journal_slack` above the truth.
  platform::JournalState journal;
  // Charged once for making a file and once for removing it. A group of 1,000 files thus logs
  // 2,000 times 300, or 600,000 bytes, and going round a 4 MiB journal with its eighth on top,
  // 4,718,592 bytes, takes at least eight groups. At 0 the count stands still.
  uint64_t journal_per_file = 300;
  // The width of the range between written_min and written_max after a sync. A run that wants
  // proof has to subtract the highest count at the start from the lowest count now, so this much
  // is written in addition.
  uint64_t journal_slack = 0;
  std::error_code journal_error;          // what reading the journal answers
  std::error_code checkpoint_error;       // what root's zero-out checkpoint answers
  std::error_code discard_error;          // what root's discarding checkpoint answers
  std::error_code scratch_error;          // what making the scratch folder answers
  std::error_code create_error;           // what a scratch file's creation answers ...
  // Compared with the number of the file about to be made, counted over the whole run. At 1,500,
  // 1,499 files are made and the next one fails, in the middle of the second group of 1,000. At 0
  // the first file already fails if create_error is set.
  int create_error_at = 0;                // ... from this file on (1 for the first)
  std::error_code close_error;            // what closing the scratch folder answers
  std::function<void()> on_scratch_file;  // after every scratch file made or removed
  uint64_t journal_pending = 0;           // logged at the next sync
  int scratch_live = 0;                   // scratch files that exist now
  int scratch_made = 0;
  int scratch_folders = 0;  // scratch folders that exist now

  // The bound for writes. The capacity itself grows while a FakeReserve exists, so this must be
  // computed anew at every use rather than kept.
  uint64_t Limit() const { return capacity + (privileged ? reserved : 0); }
  // Repeats in a row are kept as one entry, so a fill of eleven requests is a single "write" and
  // the expected lists do not depend on the number of requests, discards or scratch syncs. The
  // same event is entered again once another has come between, as with the second "sync" before a
  // journal is cleared.
  void Event(const char* event) {
    if (events.empty() || events.back() != event)
      events.push_back(event);
  }
  // What the file system regards as taken if `more` bytes were added. With over_reserve, 1 MiB
  // waiting to be flushed counts as 2 MiB, while 128 KiB counts as just itself, being below the
  // 256 KiB threshold. A flush moves the data to `placed` and so drops the extra, which is the
  // only way to get at the last blocks.
  uint64_t Used(uint64_t more = 0) const {
    const uint64_t waiting = unflushed + more;
    const uint64_t extra = over_reserve && waiting >= kMiB / 4 ? std::min(waiting, kMiB) : 0;
    return placed + meta + waiting + extra;
  }
};

// One fill file. It keeps its own placed_ and unflushed_ beside the totals of the disk, so that
// its end can return exactly its share while other files still hold theirs. The disk is borrowed
// and must outlive the file.
class FakeFile : public platform::FillFile {
 public:
  explicit FakeFile(FakeDisk& disk) : disk_(disk) {
    ++disk_.live_files;
    ++disk_.files_created;
    disk_.meta += disk_.file_meta;
    disk_.most_live_files = std::max(disk_.most_live_files, disk_.live_files);
  }
  // Destruction stands for the release of the file's blocks, flushed or not. The tests read the
  // disk's totals after the run and expect zero, so a file that outlives the run shows up both in
  // live_files and in the bytes still held.
  ~FakeFile() override {
    --disk_.live_files;
    disk_.meta -= disk_.file_meta;
    disk_.placed -= placed_;
    disk_.unflushed -= unflushed_;
  }

  // The checks run in a fixed order: device error, file size, quota, then room. The first three
  // refuse the request whole. Lack of room may grant a part of it and report the error along with
  // the count, so a caller has to add `written` even when an error comes back.
  std::error_code Append(size_t count, size_t& written) override {
    ++disk_.appends;
    disk_.Event("write");
    // Called before anything is written. A hook that requests a stop therefore still sees its own
    // request go through, and one that throws leaves no byte of this request in the counters.
    if (disk_.on_append)
      disk_.on_append();
    written = 0;
    // Across all files of the disk, and including lost bytes, since a device error or a quota does
    // not start anew with the next file.
    const uint64_t total = disk_.placed + disk_.unflushed + disk_.lost;
    if (disk_.fail_at != 0 && total >= disk_.fail_at)
      return PlatformError(platform::FillLimit::kNone);
    if (disk_.file_limit != 0 && size_ + count > disk_.file_limit) {
      return PlatformError(platform::FillLimit::kFileTooLarge);
    }
    if (disk_.quota != 0 && total + count > disk_.quota)
      return PlatformError(platform::FillLimit::kQuota);
    // A file system gives whole blocks.
    uint64_t room =
        disk_.Limit() > disk_.Used() ? (disk_.Limit() - disk_.Used()) / kBlock * kBlock : 0;
    // Here the request is refused whole instead of being cut to fit. Nine unflushed requests of 1
    // MiB count as 10 MiB with their extra, so a tenth would need 11 MiB and gets nothing. Even
    // after a flush 1 MiB would still count as 2 MiB, while 512 KiB counts as 1 MiB and fits: the
    // fill has to flush and then ask for less.
    if (disk_.over_reserve && disk_.Used(count) > disk_.Limit())
      room = 0;
    // Overrides the computed room, so the write itself does not find the disk full. The end of the
    // space then appears only in Place, through Settle or Flush.
    if (disk_.late_full)
      room = 64 * kMiB;
    // Returns before size_ and the unflushed counts are touched. This leaves the disk looking
    // empty after any amount of writing.
    if (disk_.compresses) {
      written = count;
      return {};
    }
    // When the room is smaller than the request, both results are given: a request of 1 MiB with
    // 12,288 bytes left writes those bytes and returns the no-space error. The counters take n and
    // not count, so nothing is held that was not granted.
    const uint64_t n = std::min<uint64_t>(count, room);
    written = static_cast<size_t>(n);
    size_ += n;
    unflushed_ += n;
    disk_.unflushed += n;
    return n < count ? PlatformError(platform::FillLimit::kNoSpace) : std::error_code();
  }

  // Tells how much of this file is known to be on the device without forcing a flush: ordinarily
  // that is only what earlier flushes placed. Under late_full it does the write-back, and its
  // error is where a fill learns that earlier successful writes found no block.
  std::error_code Settle(uint64_t& on_device) override {
    on_device = placed_;
    if (disk_.late_full)
      return Place(on_device);
    return {};
  }

  // A failing flush returns before Place, so the data stays unflushed and no byte becomes reached.
  // The destructor still gives it back.
  std::error_code Flush() override {
    if (disk_.flush_fails)
      return PlatformError(platform::FillLimit::kNone);
    uint64_t ignored = 0;
    return Place(ignored);
  }

 private:
  // Gives the unflushed data its blocks, as far as there are any.
  std::error_code Place(uint64_t& on_device) {
    // Measured against placed data only, because the unflushed data is what is being given its
    // blocks here.
    const uint64_t free_blocks = disk_.Limit() > disk_.placed ? disk_.Limit() - disk_.placed : 0;
    const uint64_t fits = std::min(unflushed_, free_blocks);
    const uint64_t lost = unflushed_ - fits;
    placed_ += fits;
    disk_.placed += fits;
    // All of this file's waiting data leaves the unflushed total, whether or not it found a block.
    // With 11 MiB waiting and the default capacity empty, 10,498,048 bytes are placed and
    // 1,036,288 are lost. Placed plus lost is always what was waiting, so the total that fail_at
    // and the quota use does not change.
    disk_.unflushed -= unflushed_;
    disk_.lost += lost;
    unflushed_ = 0;
    on_device = placed_;
    return lost > 0 ? PlatformError(platform::FillLimit::kNoSpace) : std::error_code();
  }

  FakeDisk& disk_;
  uint64_t size_ = 0;
  uint64_t placed_ = 0;
  uint64_t unflushed_ = 0;
};

// The scratch folder for the journal: its files are counted, and logged at
// the next sync.
class FakeScratch : public platform::ScratchFolder {
 public:
  // Making the folder adds nothing to the journal's count; only its files do. This keeps the byte
  // count a plain multiple of journal_per_file.
  explicit FakeScratch(FakeDisk& disk) : disk_(disk) { ++disk_.scratch_folders; }
  // Goes through Close, so the folder and its files are gone even if the run ends by a stop or an
  // exception. The error of Close is dropped here; a run that wants to report it has to call Close
  // itself.
  ~FakeScratch() override { Close(); }
  std::error_code Create(const std::string& name) override {
    if (disk_.create_error && disk_.scratch_made + 1 >= disk_.create_error_at)
      return disk_.create_error;
    // Names must be 200 characters long and not in use in the folder. Either violation gives the
    // same error. A name may be used again once its file is removed, since the set holds only
    // files that exist now.
    if (name.size() != 200 || !names_.insert(name).second)
      return std::make_error_code(std::errc::file_exists);
    ++disk_.scratch_made;
    ++disk_.scratch_live;
    Logged();
    return {};
  }
  // Removal is logged like creation, so both halves of a group move the journal on. Removing a
  // name that does not exist is an error and leaves the counters as they were.
  std::error_code Remove(const std::string& name) override {
    if (names_.erase(name) != 1)
      return std::make_error_code(std::errc::no_such_file_or_directory);
    --disk_.scratch_live;
    Logged();
    return {};
  }
  // Only here does the journal's count rise: what files added stays pending until a sync, so a run
  // that reads the count without syncing sees no progress. Both ends of the range move together
  // and stay journal_slack apart.
  std::error_code Sync() override {
    disk_.Event("scratch sync");
    disk_.journal.written_min += disk_.journal_pending;
    disk_.journal.written_max = disk_.journal.written_min + disk_.journal_slack;
    disk_.journal_pending = 0;
    return {};
  }
  // Takes effect once; later calls, among them the destructor's, return success and change
  // nothing. Files still present go with the folder but are not logged. The folder is counted as
  // gone before close_error is returned, so the failure case tests how the error is reported and
  // not a folder left behind.
  std::error_code Close() override {
    if (closed_)
      return {};
    closed_ = true;
    disk_.scratch_live -= static_cast<int>(names_.size());
    names_.clear();
    --disk_.scratch_folders;
    return disk_.close_error;
  }

 private:
  // Runs after the live and made counts are updated, so a hook sees the state that includes the
  // file just handled. The stop test depends on this when it waits for 1,000 made and 500 still
  // there.
  void Logged() {
    disk_.journal_pending += disk_.journal_per_file;
    if (disk_.on_scratch_file)
      disk_.on_scratch_file();
  }

  FakeDisk& disk_;
  std::set<std::string> names_;
  bool closed_ = false;
};

// The file system's own reserve, lowered: the fill may take it until it is
// put back.
class FakeReserve : public platform::LoweredReserve {
 public:
  // Moves the reserve into the capacity, so the sum that Space reports as free stays the same;
  // only who may write to it changes. The amount is remembered in `lowered`, because the reserve
  // itself reads 0 meanwhile.
  explicit FakeReserve(FakeDisk& disk) : disk_(disk) {
    disk_.lowered = disk_.kept_in_free;
    disk_.capacity += disk_.lowered;
    disk_.kept_in_free = 0;
  }
  // Puts the reserve back when the run is left by an early return or an exception without an
  // explicit call.
  ~FakeReserve() override { Restore(); }
  // The first call decides the result, and later calls repeat it without a second event or a
  // second transfer. Without that guard the explicit call and the destructor would subtract twice.
  // On an error the reserve stays lowered, so `lowered` and the raised capacity remain as evidence
  // for a test.
  std::error_code Restore() override {
    if (done_)
      return result_;
    done_ = true;
    disk_.Event("restore");
    result_ = disk_.restore_error;
    if (!result_) {
      disk_.capacity -= disk_.lowered;
      disk_.kept_in_free += disk_.lowered;
      disk_.lowered = 0;
    }
    return result_;
  }

 private:
  FakeDisk& disk_;
  bool done_ = false;
  std::error_code result_;
};

// Hands the script of FakeDisk to CleanFreeSpace through the platform's interface. It holds no
// state of its own, so a test reads everything from the disk after the run; the disk must outlive
// both this object and the files it creates.
class FakeVolume : public platform::FreeSpaceVolume {
 public:
  explicit FakeVolume(FakeDisk& disk) : disk_(disk) {}

  std::error_code Space(platform::VolumeSpace& out) override {
    // Capped, because under late_full the unflushed data may exceed all the space there is and the
    // unsigned subtraction for `free` would wrap. With 2 MiB reserved and an ordinary user's fill
    // at its end, free is still 2 MiB while available is 0.
    const uint64_t used = std::min(disk_.Used(), disk_.capacity + disk_.reserved);
    out.block_size = kBlock;
    out.total = disk_.total;
    out.free = disk_.capacity + disk_.reserved + disk_.kept_in_free - used;
    out.available = disk_.capacity > used ? disk_.capacity - used : 0;
    out.kept_in_free = disk_.kept_in_free;
    out.kept_hidden = disk_.kept_hidden;
    return {};
  }
  std::error_code Media(platform::MediaInfo& out) override {
    out = disk_.media;
    return {};
  }
  bool MayUseReserved() const override { return disk_.privileged; }
  std::error_code CreateFillFile(std::unique_ptr<platform::FillFile>& out) override {
    out = std::make_unique<FakeFile>(disk_);
    return {};
  }
  std::error_code Sync() override {
    disk_.Event("sync");
    return disk_.sync_error;
  }
  std::error_code LowerReserve(std::unique_ptr<platform::LoweredReserve>& out) override {
    // Entered before the answer, so a refused attempt also appears in the events. The default
    // answer, operation_not_supported, lets the run go on without lowering anything, whereas
    // permission_denied ends it, as the tests below show.
    disk_.Event("lower");
    if (disk_.lower_error)
      return disk_.lower_error;
    out = std::make_unique<FakeReserve>(disk_);
    return {};
  }
  // The state is filled in even when an error is returned, so the caller has to go by the error
  // and not by the contents.
  std::error_code Journal(platform::JournalState& out) override {
    out = disk_.journal;
    return disk_.journal_error;
  }
  // The two kinds of checkpoint have their own events and their own errors. That lets a case
  // refuse the discard and accept the zero-out, and shows in which order they were tried.
  std::error_code ClearJournal(bool discard) override {
    disk_.Event(discard ? "checkpoint discard" : "checkpoint zero-out");
    return discard ? disk_.discard_error : disk_.checkpoint_error;
  }
  std::error_code MakeScratchFolder(std::unique_ptr<platform::ScratchFolder>& out) override {
    disk_.Event("scratch");
    if (disk_.scratch_error)
      return disk_.scratch_error;
    out = std::make_unique<FakeScratch>(disk_);
    return {};
  }
  bool CanTrim() const override { return disk_.can_trim; }
  std::error_code Trim(uint64_t start, uint64_t length, uint64_t& trimmed) override {
    trimmed = 0;
    disk_.Event("trim");
    if (disk_.trim_error)
      return disk_.trim_error;
    disk_.trims.emplace_back(start, length);
    // Always 1 MiB, whatever the length asked for. The reached bytes of a trim thus count the
    // accepted requests, and a run that reported the requested length instead would be noticed at
    // once.
    trimmed = kMiB;
    if (disk_.on_trim)
      disk_.on_trim();
    return {};
  }

 private:
  FakeDisk& disk_;
};

// The file system's name is "ext4" for the in-place class and "btrfs" for all others, network and
// memory included. A test that depends on another name has to set it afterwards, as the one on
// uncleared traces does.
platform::MediaInfo Media(FileSystemClass fs_class, MediaKind kind, bool discard = false,
                          bool loop = false, std::string device = "sda1") {
  platform::MediaInfo media;
  media.filesystem = fs_class == FileSystemClass::kInPlace ? "ext4" : "btrfs";
  media.fs_class = fs_class;
  media.media = kind;
  media.discard = discard;
  media.loop = loop;
  media.device = std::move(device);
  return media;
}

// Keeps a copy of every report and only then calls the hook, so a hook finds the current report
// already at the end of the list.
class Recorder : public FreeSpaceObserver {
 public:
  std::vector<FreeSpaceProgress> calls;
  std::function<void(const FreeSpaceProgress&)> on_progress;
  void Progress(const FreeSpaceProgress& progress) override {
    calls.push_back(progress);
    if (on_progress)
      on_progress(progress);
  }
};

// Adds up all entries with this reason and gives 0 when there is none, so a case that expects 0
// passes whether the reason is missing or listed with no bytes.
uint64_t UnreachedOf(const FreeSpaceResult& result, Unreached why) {
  uint64_t bytes = 0;
  for (const UnreachedSpace& space : result.unreached) {
    if (space.why == why)
      bytes += space.bytes;
  }
  return bytes;
}

// Rotational and in place without discards, which makes the run choose the fill without any option
// being set.
FakeDisk RotationalDisk() {
  FakeDisk disk;
  disk.media = Media(FileSystemClass::kInPlace, MediaKind::kRotational);
  return disk;
}

// Each way a fill meets the end of the space: every block the file system
// can give is reached, nothing stays allocated, and what was not reached is
// named with its reason.
TEST(FreeSpaceFill, ReachesEveryBlockTheFileSystemGivesAndReleasesThemAll) {
  // `why` and `unreached` check one reason in each case, while the sum check below covers the
  // others. A `written` of 0 is no expected count: it means that more must have been written than
  // reached, as when writes succeed whose data later finds no block.
  struct Case {
    const char* name;
    std::function<void(FakeDisk&)> setup;
    uint64_t reached;
    uint64_t written;
    Unreached why;
    uint64_t unreached;
    int files;
  };
  constexpr uint64_t kCapacity = 10 * kMiB + 3 * kBlock;
  const Case cases[] = {
      {"plain", [](FakeDisk&) {}, kCapacity, kCapacity, Unreached::kLeftFree, 0, 1},
      {"reservations given back only by a flush", [](FakeDisk& d) { d.over_reserve = true; },
       kCapacity, kCapacity, Unreached::kLeftFree, 0, 1},
      {"full only at write-back", [](FakeDisk& d) { d.late_full = true; }, kCapacity, 0,
       Unreached::kLeftFree, 0, 1},
      {"ordinary user: reserved blocks left", [](FakeDisk& d) { d.reserved = 2 * kMiB; }, kCapacity,
       kCapacity, Unreached::kReservedForRoot, 2 * kMiB, 1},
      {"root takes the reserved blocks",
       [](FakeDisk& d) {
         d.reserved = 2 * kMiB;
         d.privileged = true;
       },
       kCapacity + 2 * kMiB, kCapacity + 2 * kMiB, Unreached::kReservedForRoot, 0, 1},
      {"root; the file system keeps some for itself",
       [](FakeDisk& d) {
         // The default lower_error refuses to lower the reserve, so even root leaves it. What is
         // kept in free and what is hidden come out under one reason: 1 MiB and 3 blocks,
         // 1,060,864 bytes.
         d.reserved = 2 * kMiB;
         d.privileged = true;
         d.kept_in_free = kMiB;
         d.kept_hidden = 3 * kBlock;
       },
       kCapacity + 2 * kMiB, kCapacity + 2 * kMiB, Unreached::kKeptByFileSystem, kMiB + 3 * kBlock,
       1},
      {"ordinary user; the file system keeps some for itself",
       [](FakeDisk& d) {
         d.reserved = 2 * kMiB;
         d.kept_in_free = kMiB;
       },
       kCapacity, kCapacity, Unreached::kReservedForRoot, 2 * kMiB, 1},
      {"root lowers the file system's own reserve; what is hidden stays",
       [](FakeDisk& d) {
         // Here the reserve can be lowered, so 2 MiB reserved for root and 1 MiB kept by the file
         // system are both filled: 3 MiB above the capacity. Only the 3 hidden blocks, 12,288
         // bytes, stay out of reach.
         d.reserved = 2 * kMiB;
         d.privileged = true;
         d.kept_in_free = kMiB;
         d.kept_hidden = 3 * kBlock;
         d.lower_error = {};
       },
       kCapacity + 3 * kMiB, kCapacity + 3 * kMiB, Unreached::kKeptByFileSystem, 3 * kBlock, 1},
      {"ordinary user: told how much the file system keeps back",
       [](FakeDisk& d) {
         d.kept_in_free = kMiB;
         d.kept_hidden = 3 * kBlock;
         d.lower_error = {};
       },
       kCapacity, kCapacity, Unreached::kReserveNeedsRoot, kMiB + 3 * kBlock, 1},
      {"files of at most 3 MiB", [](FakeDisk& d) { d.file_limit = 3 * kMiB; }, kCapacity, kCapacity,
       Unreached::kLeftFree, 0, 4},
      {"the fill files' block lists take room",
       [](FakeDisk& d) {
         // Four files with 2 blocks of list each take 32,768 bytes of the capacity, leaving
         // 10,465,280 for data. The difference has left the free space without having been written
         // by the run, hence the reason kUnconfirmed.
         d.file_limit = 3 * kMiB;
         d.file_meta = 2 * kBlock;
       },
       kCapacity - 8 * kBlock, kCapacity - 8 * kBlock, Unreached::kUnconfirmed, 8 * kBlock, 4},
      {"quota", [](FakeDisk& d) { d.quota = 6 * kMiB; }, 6 * kMiB, 6 * kMiB, Unreached::kQuota,
       kCapacity - 6 * kMiB, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDisk disk = RotationalDisk();
    // Runs after the default disk is built and before the volume sees it, so a case states only
    // what differs from a plain rotational disk.
    c.setup(disk);
    FakeVolume volume(disk);
    Recorder recorder;
    const FreeSpaceResult result = CleanFreeSpace(volume, {}, &recorder);
    EXPECT_EQ(result.status, FreeSpaceStatus::kComplete) << result.error.message();
    EXPECT_EQ(result.method, FreeSpaceMethod::kFill);
    EXPECT_EQ(result.reached, c.reached);
    // In the late_full case the writes overshoot the space, and by how much depends on when the
    // fill settles, so only the direction is checked.
    if (c.written != 0) {
      EXPECT_EQ(result.written, c.written);
    } else {
      EXPECT_GT(result.written, result.reached) << "writes beyond the space must not count";
    }
    EXPECT_EQ(UnreachedOf(result, c.why), c.unreached);
    // Every byte free at the start is reached or named with its reason.
    uint64_t named = 0;
    for (const UnreachedSpace& space : result.unreached)
      named += space.bytes;
    // The hidden reserve is added because Space leaves it out of free while the run names it as
    // unreached. For the root case that keeps some: capacity plus 2 MiB reached, and 1 MiB plus 3
    // blocks named, equal the free space plus those 3 blocks.
    EXPECT_EQ(result.reached + named, result.free_at_start + disk.kept_hidden);
    EXPECT_EQ(result.files, static_cast<size_t>(c.files));
    // As many files alive at once as were made means that none was released early. A file released
    // in the middle would hand its blocks back, and the next file could fill the same ones again.
    EXPECT_EQ(disk.most_live_files, c.files) << "all files are held until the end";
    EXPECT_EQ(disk.live_files, 0) << "a file outlived the run";
    EXPECT_EQ(disk.placed + disk.unflushed, 0u) << "blocks still held after the run";
    ASSERT_FALSE(disk.events.empty());
    EXPECT_EQ(disk.events.front(), "sync") << "the file system was not synced first";
    // Compares two truth values, so it fails both when root's fill skips the step and when an
    // ordinary user's run attempts it.
    EXPECT_EQ(std::find(disk.events.begin(), disk.events.end(), "lower") != disk.events.end(),
              disk.privileged)
        << "only root's fill lowers the reserve";
    EXPECT_EQ(disk.lowered, 0u) << "the reserve was not put back";
    ASSERT_FALSE(recorder.calls.empty());
    // Starts at 1 because each report is compared with the one before it. Progress may stand
    // still, but it must not fall, even when a write-back loses data that was counted as written.
    for (size_t i = 1; i < recorder.calls.size(); ++i)
      EXPECT_GE(recorder.calls[i].done, recorder.calls[i - 1].done);
    EXPECT_LE(result.end_time, result.elapsed);
  }
}

// Failures stop the fill, keep their step and reason, release everything,
// and never count what did not reach the device.
TEST(FreeSpaceFill, AFailureNamesItsStepAndReleasesEverything) {
  // `step` tells in which phase the run failed. It is checked together with the error because the
  // write and the flush case fail with the same device error.
  struct Case {
    const char* name;
    std::function<void(FakeDisk&)> setup;
    FreeSpaceStep step;
    std::error_code error;
  };
  const Case cases[] = {
      {"device error while filling", [](FakeDisk& d) { d.fail_at = 3 * kMiB; },
       FreeSpaceStep::kWrite, PlatformError(platform::FillLimit::kNone)},
      {"device error on flushing", [](FakeDisk& d) { d.flush_fails = true; }, FreeSpaceStep::kFlush,
       PlatformError(platform::FillLimit::kNone)},
      {"zeros that take no space", [](FakeDisk& d) { d.compresses = true; }, FreeSpaceStep::kWrite,
       FreeSpaceErrc::kNotStored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDisk disk = RotationalDisk();
    c.setup(disk);
    FakeVolume volume(disk);
    const FreeSpaceResult result = CleanFreeSpace(volume, {}, nullptr);
    EXPECT_EQ(result.status, FreeSpaceStatus::kFailed);
    EXPECT_EQ(result.step, c.step);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(disk.live_files, 0);
    EXPECT_EQ(disk.placed + disk.unflushed, 0u);
    if (c.step == FreeSpaceStep::kFlush) {
      EXPECT_EQ(result.reached, 0u) << "nothing was ever flushed";
    } else if (c.error == FreeSpaceErrc::kNotStored) {
      // The disk accepts every write in this case and never becomes full, so a fill that does not
      // compare its writes with the free space would not end. The bound is 321 MiB.
      EXPECT_LE(result.written, (64 + 256 + 1) * kMiB) << "the fill ran on";
    } else {
      // The three requests before the error are still flushed and then count as reached. The rest
      // of the default capacity, 7,352,320 bytes, has to be named as not covered.
      EXPECT_EQ(result.reached, 3 * kMiB) << "what was written before the error, flushed";
      EXPECT_EQ(UnreachedOf(result, Unreached::kNotCovered), disk.capacity - 3 * kMiB);
    }
  }
}

// The file system is synced before anything else, root's fill lowers its
// reserve only for its own length, and every way the run ends puts it back;
// a failure of any of these steps is the run's failure, with its reason.
TEST(FreeSpaceFill, SyncsFirstAndPutsTheReserveBackHoweverTheRunEnds) {
  const auto eio = PlatformError(platform::FillLimit::kNone);
  const auto denied = std::make_error_code(std::errc::permission_denied);
  struct Case {
    const char* name;
    // The setup also gets the stop flag, so that a hook can raise it from inside a request. Such
    // hooks capture the disk and the flag by reference; both live in the loop body until the run
    // is over.
    std::function<void(FakeDisk&, StopFlag&)> setup;
    FreeSpaceStatus status;
    FreeSpaceStep step;
    std::error_code error;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"complete",
       [](FakeDisk&, StopFlag&) {},
       FreeSpaceStatus::kComplete,
       FreeSpaceStep::kNone,
       {},
       {"sync", "lower", "write", "restore"}},
      {"the sync fails",
       [&](FakeDisk& d, StopFlag&) { d.sync_error = eio; },
       FreeSpaceStatus::kFailed,
       FreeSpaceStep::kSync,
       eio,
       {"sync"}},
      {"the reserve cannot be lowered",
       [&](FakeDisk& d, StopFlag&) { d.lower_error = denied; },
       FreeSpaceStatus::kFailed,
       FreeSpaceStep::kLowerReserve,
       denied,
       {"sync", "lower"}},
      {"the reserve cannot be put back",
       [&](FakeDisk& d, StopFlag&) { d.restore_error = eio; },
       FreeSpaceStatus::kFailed,
       FreeSpaceStep::kRestoreReserve,
       eio,
       {"sync", "lower", "write", "restore"}},
      {"a write fails, and the reserve cannot be put back",
       [&](FakeDisk& d, StopFlag&) {
         // Two failures in one run. The one on putting the reserve back is reported, because it
         // leaves the file system changed after the run, while the write error only leaves space
         // uncovered.
         d.fail_at = 3 * kMiB;
         d.restore_error = eio;
       },
       FreeSpaceStatus::kFailed,
       FreeSpaceStep::kRestoreReserve,
       eio,
       {"sync", "lower", "write", "restore"}},
      {"a write fails",
       [](FakeDisk& d, StopFlag&) { d.fail_at = 3 * kMiB; },
       FreeSpaceStatus::kFailed,
       FreeSpaceStep::kWrite,
       PlatformError(platform::FillLimit::kNone),
       {"sync", "lower", "write", "restore"}},
      {"stopped",
       [](FakeDisk& d, StopFlag& stop) {
         // Raised inside the second request, which still completes. No third one follows, and
         // "restore" must appear as it does after a complete fill.
         d.on_append = [&d, &stop] {
           if (d.appends == 2)
             stop.Request();
         };
       },
       FreeSpaceStatus::kStopped,
       FreeSpaceStep::kNone,
       {},
       {"sync", "lower", "write", "restore"}},
      {"a step throws",
       [](FakeDisk& d, StopFlag&) {
         // The exception leaves Append in the middle of the fill. It must come back as a failed
         // result with not_enough_memory and no step, not pass through CleanFreeSpace, and the
         // files and the reserve must be released on the way out.
         d.on_append = [&d] {
           if (d.appends == 2)
             throw std::bad_alloc();
         };
       },
       FreeSpaceStatus::kFailed,
       FreeSpaceStep::kNone,
       std::make_error_code(std::errc::not_enough_memory),
       {"sync", "lower", "write", "restore"}},
      {"a discard",
       [](FakeDisk& d, StopFlag&) {
         // A discard never writes into the reserve, so even for root there is no "lower" in the
         // expected events.
         d.media = Media(FileSystemClass::kInPlace, MediaKind::kFlash, true);
       },
       FreeSpaceStatus::kComplete,
       FreeSpaceStep::kNone,
       {},
       {"sync", "trim"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDisk disk = RotationalDisk();
    // These defaults come before the case's setup, so that a case can replace them, as the one
    // with a denied lowering does. In the others root finds a reserve of 2 MiB that can be
    // lowered.
    disk.privileged = true;
    disk.kept_in_free = 2 * kMiB;
    disk.lower_error = {};
    StopFlag stop;
    c.setup(disk, stop);
    FakeVolume volume(disk);
    FreeSpaceOptions options;
    options.StopRequested = &stop;
    const FreeSpaceResult result = CleanFreeSpace(volume, options, nullptr);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.step, c.step);
    EXPECT_EQ(result.error, c.error);
    // The exact list also proves absences. After a refused lowering there is neither "write" nor
    // "restore", since nothing was changed that would have to be undone.
    EXPECT_EQ(disk.events, c.events);
    EXPECT_EQ(disk.live_files, 0);
    if (c.step == FreeSpaceStep::kSync || c.step == FreeSpaceStep::kLowerReserve) {
      EXPECT_EQ(result.method, FreeSpaceMethod::kNone) << "no method ran";
      EXPECT_EQ(result.written, 0u);
    }
    // In the cases that end before the reserve is lowered this holds because it was never touched,
    // and in the others because it was put back. Only where the restore itself is scripted to fail
    // can it not hold.
    if (c.step != FreeSpaceStep::kRestoreReserve) {
      EXPECT_EQ(disk.kept_in_free, 2 * kMiB) << "the reserve is not as it was";
    }
  }
}

// A stop raised during a write request is answered before the next one, the
// last file is not flushed, and every block is given back.
TEST(FreeSpaceFill, AStopIsAnsweredWithinOneWriteRequest) {
  FakeDisk disk = RotationalDisk();
  StopFlag stop;
  int appends_at_stop = 0;
  disk.on_append = [&] {
    // The hook runs at the start of the fourth request, which still writes its 1 MiB. That is why
    // 4 MiB are written, and any fifth request would raise the count above the one noted here.
    if (disk.appends == 4) {
      stop.Request();
      appends_at_stop = disk.appends;
    }
  };
  FakeVolume volume(disk);
  FreeSpaceOptions options;
  options.StopRequested = &stop;
  const FreeSpaceResult result = CleanFreeSpace(volume, options, nullptr);
  EXPECT_EQ(result.status, FreeSpaceStatus::kStopped);
  EXPECT_EQ(disk.appends, appends_at_stop) << "a write request after the stop";
  EXPECT_EQ(result.written, 4 * kMiB);
  EXPECT_EQ(result.reached, 0u) << "nothing was flushed, nothing may be claimed";
  // Only the space never written to is charged to the stop: 10,498,048 less 4,194,304, or
  // 6,303,744 bytes. The 4 MiB that were written but not flushed may not appear as reached either.
  EXPECT_EQ(UnreachedOf(result, Unreached::kStopped), disk.capacity - 4 * kMiB);
  EXPECT_EQ(disk.live_files, 0);
  EXPECT_EQ(disk.placed + disk.unflushed, 0u);
}

// The time left appears once the rate is known, and the hint that other
// programs may find the disk full comes only near the end.
TEST(FreeSpaceFill, ProgressCarriesAnEstimateAndTheFullDiskHint) {
  FakeDisk disk = RotationalDisk();
  // Large enough that the start lies far from the end, so the hint can be absent in the first
  // report and present in the last.
  disk.capacity = 120 * kMiB;
  // Slows every request, which makes a fill of 120 MiB last more than a second. Without measurable
  // time no rate and so no estimate could be expected.
  disk.on_append = [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); };
  FakeVolume volume(disk);
  Recorder recorder;
  const FreeSpaceResult result = CleanFreeSpace(volume, {}, &recorder);
  ASSERT_EQ(result.status, FreeSpaceStatus::kComplete);
  bool estimated = false;
  for (const FreeSpaceProgress& p : recorder.calls) {
    EXPECT_EQ(p.method, FreeSpaceMethod::kFill);
    EXPECT_EQ(p.expected, 120 * kMiB);
    if (p.seconds_left >= 0)
      estimated = true;
    if (p.others_may_find_disk_full) {
      // The two terms allow 48 MiB before the end: of 120 MiB, at least 72 must be done before the
      // hint may appear.
      EXPECT_GE(p.done + 16 * kMiB + 32 * kMiB, p.expected) << "hint far from the end";
    }
  }
  EXPECT_TRUE(estimated);
  EXPECT_TRUE(recorder.calls.back().others_may_find_disk_full);
  EXPECT_FALSE(recorder.calls.front().others_may_find_disk_full);
}

// A disk whose file system keeps a journal of `size` bytes, and counts
// what is written to it.
FakeDisk JournalDisk(uint64_t size = 4 * kMiB) {
  FakeDisk disk = RotationalDisk();
  disk.journal.present = true;
  disk.journal.size = size;
  disk.journal.counted = true;
  return disk;
}

// After a complete run the journal is cleared: by root's checkpoint where
// the file system has one (a discard after a discarding run, zeros where
// the device takes no discard), otherwise by files of the program's own,
// made and removed until the file system has counted more than the whole
// journal. The result says which, and nothing made for it stays.
TEST(FreeSpaceJournal, IsClearedByRootsCheckpointOrGoneRoundByOwnFiles) {
  const auto unsupported = std::make_error_code(std::errc::operation_not_supported);
  const auto flash = [](FakeDisk& d) {
    d.media = Media(FileSystemClass::kInPlace, MediaKind::kFlash, true);
  };
  struct Case {
    const char* name;
    std::function<void(FakeDisk&)> setup;
    JournalAction action;
    std::vector<std::string> events;
  };
  // The root cases with a fill show "lower" but no "restore", because this disk keeps its default
  // of not supporting a lowered reserve. The second "sync" comes after the fill or the discard and
  // before the journal is touched.
  const Case cases[] = {
      {"root: a checkpoint with zero-out",
       [](FakeDisk& d) { d.privileged = true; },
       JournalAction::kCheckpointZeroOut,
       {"sync", "lower", "write", "sync", "checkpoint zero-out"}},
      {"root, after a discard: a checkpoint with discard",
       [&](FakeDisk& d) {
         d.privileged = true;
         flash(d);
       },
       JournalAction::kCheckpointDiscard,
       {"sync", "trim", "sync", "checkpoint discard"}},
      {"root, after a discard, where the journal's device takes none",
       [&](FakeDisk& d) {
         d.privileged = true;
         flash(d);
         // Refuses only the checkpoint with discard. The run must then try zeros instead of going
         // on to files of its own, and both attempts appear in the events.
         d.discard_error = unsupported;
       },
       JournalAction::kCheckpointZeroOut,
       {"sync", "trim", "sync", "checkpoint discard", "checkpoint zero-out"}},
      {"root, without a checkpoint (XFS, kernels before 5.13)",
       [&](FakeDisk& d) {
         d.privileged = true;
         d.checkpoint_error = unsupported;
       },
       JournalAction::kOverwritten,
       {"sync", "lower", "write", "sync", "checkpoint zero-out", "scratch", "scratch sync"}},
      {"an ordinary user",
       [](FakeDisk&) {},
       JournalAction::kOverwritten,
       {"sync", "write", "sync", "scratch", "scratch sync"}},
      {"an ordinary user; the count told as a range",
       [](FakeDisk& d) {
         // A range of 700,000 bytes makes the proof dearer. Nine groups log 5,400,000 bytes, of
         // which 4,700,000 are certain, just short of the 4,718,592 needed, so at least a tenth
         // group is required.
         d.journal_slack = 700 * 1000;
         d.journal.written_min = 5000;
         d.journal.written_max = 5000 + d.journal_slack;
       },
       JournalAction::kOverwritten,
       {"sync", "write", "sync", "scratch", "scratch sync"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDisk disk = JournalDisk();
    c.setup(disk);
    FakeVolume volume(disk);
    Recorder recorder;
    // Read before the run, because each scratch sync moves the range. The highest count is the
    // right start: the true count may already have been that high.
    const uint64_t most_at_start = disk.journal.written_max;
    const FreeSpaceResult result = CleanFreeSpace(volume, {}, &recorder);
    EXPECT_EQ(result.status, FreeSpaceStatus::kComplete) << result.error.message();
    EXPECT_EQ(result.journal.action, c.action);
    EXPECT_FALSE(result.journal.error) << result.journal.error.message();
    EXPECT_EQ(result.journal.size, 4 * kMiB);
    EXPECT_EQ(disk.events, c.events);
    EXPECT_EQ(disk.scratch_live, 0) << "a file made for the journal outlived the run";
    EXPECT_EQ(disk.scratch_folders, 0) << "the folder made for the journal outlived the run";
    if (c.action != JournalAction::kOverwritten) {
      EXPECT_EQ(disk.scratch_made, 0);
      continue;
    }
    // The least the file system can have written since the start: the
    // lowest count now, less the highest count at the start.
    const uint64_t target = 4 * kMiB + 4 * kMiB / 8;
    EXPECT_GE(result.journal.written, target);
    EXPECT_EQ(result.journal.written, disk.journal.written_min - most_at_start);
    // A group is finished even when the target is passed within it, so the number of files made is
    // a multiple of 1,000.
    EXPECT_EQ(disk.scratch_made % 1000, 0) << "groups of 1,000 files";
    bool told = false;
    uint64_t last = 0;
    for (const FreeSpaceProgress& p : recorder.calls) {
      if (!p.journal)
        continue;
      told = true;
      // The last group usually runs past the target, and expected then follows done, so that a
      // display never shows more than the whole.
      EXPECT_EQ(p.expected, std::max(target, p.done));
      EXPECT_GE(p.done, last);
      last = p.done;
    }
    EXPECT_TRUE(told) << "no progress while the journal was gone round";
  }
}

// What keeps the journal from being gone round is told with its reason; a
// stop is answered within one file; whatever happens, the files and the
// folder made for the journal go.
TEST(FreeSpaceJournal, WhatStopsTheOverwriteIsToldAndNothingMadeForItStays) {
  const auto eio = PlatformError(platform::FillLimit::kNone);
  const auto full = PlatformError(platform::FillLimit::kNoSpace);
  const auto denied = std::make_error_code(std::errc::permission_denied);
  struct Case {
    const char* name;
    std::function<void(FakeDisk&, StopFlag&)> setup;
    FreeSpaceStatus status;
    JournalAction action;
    std::error_code error;
  };
  // A journal that could not be cleared does not spoil the run: the free space was cleaned, so the
  // status stays complete and the reason is kept in the journal's own error. A folder that cannot
  // be removed does fail the run, since something of the program's would remain.
  const Case cases[] = {
      {"the journal's count is not told", [](FakeDisk& d, StopFlag&) { d.journal.counted = false; },
       FreeSpaceStatus::kComplete, JournalAction::kNotCleared,
       std::make_error_code(std::errc::operation_not_supported)},
      {"the journal cannot be read", [&](FakeDisk& d, StopFlag&) { d.journal_error = eio; },
       FreeSpaceStatus::kComplete, JournalAction::kNotCleared, eio},
      {"the count stands still", [](FakeDisk& d, StopFlag&) { d.journal_per_file = 0; },
       FreeSpaceStatus::kComplete, JournalAction::kNotCleared, FreeSpaceErrc::kJournalNotCounted},
      {"no folder can be made", [&](FakeDisk& d, StopFlag&) { d.scratch_error = denied; },
       FreeSpaceStatus::kComplete, JournalAction::kNotCleared, denied},
      {"a file cannot be made",
       [&](FakeDisk& d, StopFlag&) {
         d.create_error = full;
         // The failure falls in the second group, when 499 of its files exist. They have to go
         // although the group never reached its removal phase.
         d.create_error_at = 1500;
       },
       FreeSpaceStatus::kComplete, JournalAction::kNotCleared, full},
      {"the folder cannot be removed",
       [&](FakeDisk& d, StopFlag&) { d.close_error = eio; },
       FreeSpaceStatus::kFailed,
       JournalAction::kOverwritten,
       {}},
      {"stopped",
       [](FakeDisk& d, StopFlag& stop) {
         // True only while the first group is being removed: on the way up, made and live counts
         // are equal. The remaining 500 files must still go after the stop, and no new ones may be
         // made.
         d.on_scratch_file = [&d, &stop] {
           if (d.scratch_made == 1000 && d.scratch_live == 500)
             stop.Request();
         };
       },
       FreeSpaceStatus::kStopped, JournalAction::kNotCleared,
       std::make_error_code(std::errc::operation_canceled)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDisk disk = JournalDisk();
    StopFlag stop;
    c.setup(disk, stop);
    FakeVolume volume(disk);
    FreeSpaceOptions options;
    options.StopRequested = &stop;
    const FreeSpaceResult result = CleanFreeSpace(volume, options, nullptr);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.journal.action, c.action);
    EXPECT_EQ(result.journal.error, c.error) << result.journal.error.message();
    EXPECT_EQ(disk.scratch_live, 0) << "a file made for the journal outlived the run";
    EXPECT_EQ(disk.scratch_folders, 0) << "the folder made for the journal outlived the run";
    // Only the case with the folder that cannot be removed gets here. Its error belongs to the
    // run, while the journal's own error stays empty because the journal was overwritten before
    // that.
    if (c.status == FreeSpaceStatus::kFailed) {
      EXPECT_EQ(result.step, FreeSpaceStep::kJournal);
      EXPECT_EQ(result.error, eio);
    }
    if (c.error == FreeSpaceErrc::kJournalNotCounted) {
      // A count that does not move gives no sign of ever reaching the target, so the run has to
      // give up by itself: after 8,000 files.
      EXPECT_EQ(disk.scratch_made, 8 * 1000) << "eight groups that added nothing";
    }
    if (c.status == FreeSpaceStatus::kStopped) {
      EXPECT_EQ(disk.scratch_made, 1000) << "a file made after the stop";
    }
  }
}

// A run that did not complete, or a file system without a journal, leaves
// the journal alone.
TEST(FreeSpaceJournal, OnlyACompleteRunOnAFileSystemWithOneTouchesIt) {
  struct Case {
    const char* name;
    std::function<void(FakeDisk&, StopFlag&)> setup;
    FreeSpaceStatus status;
  };
  const Case cases[] = {
      {"a write fails", [](FakeDisk& d, StopFlag&) { d.fail_at = 3 * kMiB; },
       FreeSpaceStatus::kFailed},
      {"stopped during the fill",
       [](FakeDisk& d, StopFlag& stop) {
         d.on_append = [&d, &stop] {
           if (d.appends == 2)
             stop.Request();
         };
       },
       FreeSpaceStatus::kStopped},
      {"no journal", [](FakeDisk& d, StopFlag&) { d.journal.present = false; },
       FreeSpaceStatus::kComplete},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDisk disk = JournalDisk();
    StopFlag stop;
    c.setup(disk, stop);
    FakeVolume volume(disk);
    FreeSpaceOptions options;
    options.StopRequested = &stop;
    const FreeSpaceResult result = CleanFreeSpace(volume, options, nullptr);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.journal.action, JournalAction::kNone);
    // The list holds no second "sync", no checkpoint and no "scratch", so none of the steps for
    // clearing a journal was even begun. "lower" is missing because the user is an ordinary one.
    EXPECT_EQ(disk.events, (std::vector<std::string>{"sync", "write"}));
    EXPECT_EQ(JournalText(result), "");
  }
}

TEST(FreeSpaceTrim, DiscardsTheWholeFileSystemInPiecesAndNamesARefusal) {
  {
    FakeDisk disk;
    disk.media = Media(FileSystemClass::kInPlace, MediaKind::kFlash, true);
    FakeVolume volume(disk);
    const FreeSpaceResult result = CleanFreeSpace(volume, {}, nullptr);
    EXPECT_EQ(result.status, FreeSpaceStatus::kComplete);
    EXPECT_EQ(result.method, FreeSpaceMethod::kTrim);
    ASSERT_EQ(disk.trims.size(), 1u) << "64 MiB is one piece";
    EXPECT_EQ(disk.trims[0].first, 0u);
    // At least the size and not exactly it: the last piece may be asked for beyond the end. One
    // piece here also means that pieces have a least size, as 1/64 of 64 MiB would be just 1 MiB.
    EXPECT_GE(disk.trims[0].second, 64 * kMiB) << "the last piece runs to the end";
    EXPECT_EQ(result.reached, kMiB) << "what the file system says it discarded";
    EXPECT_EQ(disk.appends, 0) << "flash is not filled unless asked";
  }
  {
    // A large file system goes in pieces of 1/64, and a stop is answered
    // between two of them.
    FakeDisk disk;
    disk.media = Media(FileSystemClass::kInPlace, MediaKind::kFlash, true);
    // 256 GiB make pieces of 4 GiB, so the second one starts at 4 GiB and is 4 GiB long.
    disk.total = uint64_t{256} << 30;
    StopFlag stop;
    // The hook runs after the piece is entered in the list, so the stop is raised within the third
    // discard and no fourth may follow.
    disk.on_trim = [&] {
      if (disk.trims.size() == 3)
        stop.Request();
    };
    FakeVolume volume(disk);
    FreeSpaceOptions options;
    options.StopRequested = &stop;
    Recorder recorder;
    const FreeSpaceResult result = CleanFreeSpace(volume, options, &recorder);
    EXPECT_EQ(result.status, FreeSpaceStatus::kStopped);
    ASSERT_EQ(disk.trims.size(), 3u);
    EXPECT_EQ(disk.trims[1], std::make_pair(disk.total / 64, disk.total / 64));
    EXPECT_EQ(result.reached, 3 * kMiB);
    // Progress measures how far the run has come through the file system, here 12 GiB, while
    // `reached` adds up what each discard reported, here 3 times 1 MiB. The two must not be mixed
    // up.
    EXPECT_EQ(recorder.calls.back().done, 3 * disk.total / 64);
    EXPECT_EQ(recorder.calls.back().method, FreeSpaceMethod::kTrim);
  }
  {
    FakeDisk disk;
    disk.media = Media(FileSystemClass::kInPlace, MediaKind::kFlash, true);
    // Refused on the first piece: the run has to end with the system's own error and must not fall
    // back to filling flash.
    disk.trim_error = std::make_error_code(std::errc::operation_not_permitted);
    FakeVolume volume(disk);
    const FreeSpaceResult result = CleanFreeSpace(volume, {}, nullptr);
    EXPECT_EQ(result.status, FreeSpaceStatus::kFailed);
    EXPECT_EQ(result.step, FreeSpaceStep::kTrim);
    EXPECT_EQ(result.error, std::errc::operation_not_permitted);
  }
}

TEST(FreeSpaceMethod, FollowsTheFileSystemAndTheMedium) {
  struct Case {
    platform::MediaInfo media;
    bool fill_flash;
    bool can_trim;
    FreeSpaceMethod method;
    const char* refusal;  // a part of the reason, for a refusal
  };
  using M = MediaKind;
  using C = FileSystemClass;
  // A loop or dm device that takes discards is trimmed even where its medium reads as rotational
  // or unknown, while a plain rotational disk is filled despite its discards. If the platform
  // cannot trim, the loop device is filled after all. Asking to fill flash overrides the trim, but
  // not the refusal for copy-on-write.
  const Case cases[] = {
      {Media(C::kInPlace, M::kRotational), false, true, FreeSpaceMethod::kFill, ""},
      {Media(C::kInPlace, M::kUnknown), false, true, FreeSpaceMethod::kFill, ""},
      {Media(C::kInPlace, M::kRotational, true), false, true, FreeSpaceMethod::kFill, ""},
      {Media(C::kInPlace, M::kFlash, true), false, true, FreeSpaceMethod::kTrim, ""},
      {Media(C::kInPlace, M::kFlash, true), true, true, FreeSpaceMethod::kFill, ""},
      {Media(C::kInPlace, M::kFlash, false), false, true, FreeSpaceMethod::kNone,
       "takes no discards"},
      {Media(C::kInPlace, M::kFlash, true), false, false, FreeSpaceMethod::kNone, "Windows"},
      {Media(C::kInPlace, M::kRotational, true, true, "loop0"), false, true, FreeSpaceMethod::kTrim,
       ""},
      {Media(C::kInPlace, M::kUnknown, true, false, "dm-3"), false, true, FreeSpaceMethod::kTrim,
       ""},
      {Media(C::kInPlace, M::kRotational, true, true, "loop0"), false, false,
       FreeSpaceMethod::kFill, ""},
      {Media(C::kCopyOnWrite, M::kFlash, true), true, true, FreeSpaceMethod::kNone,
       "btrfs writes new data to new blocks"},
      {Media(C::kNetwork, M::kUnknown), false, true, FreeSpaceMethod::kNone, "network file system"},
      {Media(C::kMemory, M::kUnknown), false, true, FreeSpaceMethod::kNone, "in memory"},
      {Media(C::kUnknown, M::kRotational), false, true, FreeSpaceMethod::kNone,
       "not a file system known to write in place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::FileSystemClassText(c.media.fs_class)) + " on " +
                 platform::MediaKindText(c.media.media) + " " + c.media.device +
                 (c.media.discard ? " with discards" : "") + (c.fill_flash ? ", fill asked" : ""));
    std::string refusal;
    EXPECT_EQ(ChooseFreeSpaceMethod(c.media, c.fill_flash, c.can_trim, refusal), c.method);
    // An empty expected part is found in any text, so for the accepted cases this proves nothing.
    // The next check is the one that demands an empty reason there, and a reason for each refusal.
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    EXPECT_EQ(refusal.empty(), c.method != FreeSpaceMethod::kNone) << refusal;
  }
}

TEST(FreeSpaceLog, RecordsTheRunInTheWipeLogsManner) {
  const fs::path folder = fs::path("data") / "cleaned";
  FreeSpaceResult complete;
  complete.status = FreeSpaceStatus::kComplete;
  complete.method = FreeSpaceMethod::kFill;
  complete.media = Media(FileSystemClass::kInPlace, MediaKind::kRotational);
  complete.media.stack = {"sda1", "sda"};
  // The numbers add up as in a real run: 4096 reached and 904 not reached make 5000.
  complete.free_at_start = 5000;
  complete.written = 4096;
  complete.reached = 4096;
  complete.unreached = {{Unreached::kReservedForRoot, 904}};
  complete.end_time = std::chrono::milliseconds(12);
  FreeSpaceResult refused;
  refused.status = FreeSpaceStatus::kRefused;
  refused.media = Media(FileSystemClass::kCopyOnWrite, MediaKind::kFlash, true);
  refused.refusal = "btrfs writes new data to new blocks";
  refused.free_at_start = 7;
  // A copy of the complete result, so the log entries of the two differ just by the status, the
  // reason for the unreached bytes and the place where the folder is listed.
  FreeSpaceResult stopped = complete;
  stopped.status = FreeSpaceStatus::kStopped;
  stopped.unreached = {{Unreached::kStopped, 904}};

  const std::string header =
      "***************************************************************\r\n"
      "******************* Varnholt Korvandel 2003 *******************\r\n"
      "***************************************************************\r\n"
      "\r\n"
      "[Canceled By Error]\r\n";
  const std::string path = platform::NarrowText(folder);
  const std::string fill_section =
      "\r\n"
      "[Free Space]\r\n"
      "Folder               = " +
      path +
      "\r\n"
      "File System          = ext4 (in place)\r\n"
      "Medium               = rotational, no discards, through sda1 sda\r\n"
      "Method               = fill with zeros\r\n";
  const std::string fill_tail =
      "Free At Start        = 5000 bytes\r\n"
      "Written              = 4096 bytes\r\n";
  const std::string summary =
      "\r\n"
      "14:05:09\r\n"
      "--------------------------------\r\n";
  struct Case {
    const FreeSpaceResult* result;
    std::string expected;
  };
  // The folder's place tells the outcome: a refused run lists it under the heading for errors, a
  // stopped one under the heading for the user, and a complete one under neither. Texts are
  // compared byte for byte, line ends included, so a new field in the log has to be added here
  // too.
  const Case cases[] = {
      {&complete,
       header + "\r\n[Canceled By User]\r\n" + fill_section +
           "Result               = complete\r\n" + fill_tail +
           "Not Reached          = 904 bytes: " + UnreachedText(Unreached::kReservedForRoot) +
           "\r\n"
           "End                  = 12 ms from the last request to the result\r\n" +
           summary +
           "Free Space Reached   = 4096 bytes\r\n"
           "Not Reached          = 904 bytes\r\n"},
      {&refused, header + path + "\r\n\r\n[Canceled By User]\r\n" +
                     "\r\n"
                     "[Free Space]\r\n"
                     "Folder               = " +
                     path +
                     "\r\n"
                     "File System          = btrfs (copy-on-write)\r\n"
                     "Medium               = flash, takes discards\r\n"
                     "Method               = none\r\n"
                     "Result               = refused: btrfs writes new data to new blocks\r\n"
                     "Free At Start        = 7 bytes\r\n" +
                     summary +
                     "Free Space Reached   = 0 bytes\r\n"
                     "Not Reached          = 0 bytes\r\n"},
      {&stopped, header + "\r\n[Canceled By User]\r\n" + path + "\r\n" + fill_section +
                     "Result               = stopped\r\n" + fill_tail +
                     "Not Reached          = 904 bytes: " + UnreachedText(Unreached::kStopped) +
                     "\r\n"
                     "End                  = 12 ms from the last request to the result\r\n" +
                     summary +
                     "Free Space Reached   = 4096 bytes\r\n"
                     "Not Reached          = 904 bytes\r\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // Both clocks are fixed, the time of day for the summary and the full date for the start of
    // the run; otherwise the file could not be compared as a whole.
    LastActionLog log(
        dir / LastActionLog::kFileName, [] { return "14:05:09"; }, LastActionLog::Folder::kExisting,
        [] { return "2026-12-18 14:05:00"; });
    WriteFreeSpaceLog(log, folder, *c.result);
    EXPECT_EQ(test::ReadBytes(log.file()), c.expected +
                                               "Run Started          = 2026-12-18 14:05:00\r\n"
                                               "Program Version      = " +
                                               ProgramVersion() + "\r\n");
  }
}

// The journal's line says what was done, or what may remain and why; the
// note on what cleaning never reaches names the journal only where it was
// not cleared; the log carries the line.
TEST(FreeSpaceJournal, TheResultSaysWhatWasDoneAndWhatMayRemain) {
  const auto result = [](const char* filesystem, bool privileged, JournalAction action,
                         std::error_code error = {}) {
    FreeSpaceResult r;
    r.status = FreeSpaceStatus::kComplete;
    r.method = FreeSpaceMethod::kFill;
    r.media = Media(FileSystemClass::kInPlace, MediaKind::kRotational);
    r.media.filesystem = filesystem;
    r.privileged = privileged;
    r.journal.action = action;
    // 10,171,187 bytes, a trace less than 9.7 MiB because the division drops a fraction. The
    // expected "9.7 MiB" therefore also shows that the text rounds and does not cut off.
    r.journal.written = 9 * kMiB + 7 * kMiB / 10;
    r.journal.error = error;
    return r;
  };
  const auto eio = std::make_error_code(std::errc::io_error);
  struct Case {
    FreeSpaceResult result;
    std::string text;
  };
  // The hint about root appears in the ext4 row of an ordinary user, where root's checkpoint could
  // help, and not in the XFS rows. With no action taken the text depends on the file system alone:
  // NTFS still gets a warning, vfat gets none.
  const Case cases[] = {
      {result("ext4", true, JournalAction::kCheckpointZeroOut),
       "cleared (checkpoint with zero-out)"},
      {result("ext4", true, JournalAction::kCheckpointDiscard),
       "cleared (checkpoint with discard)"},
      {result("xfs", false, JournalAction::kOverwritten),
       "overwritten by the program's own metadata (9.7 MiB)"},
      {result("ext4", false, JournalAction::kNotCleared,
              std::make_error_code(std::errc::operation_canceled)),
       "names of deleted files may remain in the ext4 journal: the run was stopped before it had "
       "gone round (root can clear them with Clean Free Space)"},
      {result("ext4", true, JournalAction::kNotCleared,
              std::make_error_code(std::errc::operation_not_supported)),
       "names of deleted files may remain in the ext4 journal: the system does not tell enough of "
       "it to go round it"},
      {result("xfs", true, JournalAction::kNotCleared, eio),
       "names of deleted files may remain in the XFS log: going round it failed: " + eio.message()},
      {result("xfs", false, JournalAction::kNotCleared, FreeSpaceErrc::kJournalNotCounted),
       "names of deleted files may remain in the XFS log: the file system's count of what it "
       "wrote to its journal stood still, so going round the journal cannot be shown"},
      {result("NTFS", false, JournalAction::kNone),
       "names in NTFS's $LogFile and USN journal may remain"},
      {result("vfat", false, JournalAction::kNone), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JournalText(c.result), c.text);
    const JournalAction action = c.result.journal.action;
    const bool cleared = action == JournalAction::kCheckpointZeroOut ||
                         action == JournalAction::kCheckpointDiscard ||
                         action == JournalAction::kOverwritten;
    const std::string note = FreeSpaceNotes(c.result).back();
    EXPECT_NE(note.find("folders that still exist"), std::string::npos) << note;
    // Both sides are truth values: the word must be missing exactly when the journal was cleared.
    // Rows without any action count as not cleared, so there the note has to name it.
    EXPECT_EQ(note.find("journal") == std::string::npos, cleared) << note;

    TempDir dir;
    LastActionLog log(dir / LastActionLog::kFileName, [] { return "14:05:09"; });
    WriteFreeSpaceLog(log, "data", c.result);
    const std::string written = test::ReadBytes(log.file());
    if (c.text.empty())
      EXPECT_EQ(written.find("Journal "), std::string::npos) << written;
    else
      EXPECT_NE(written.find("Journal              = " + c.text + "\r\nEnd "), std::string::npos)
          << written;
  }
}

// What a complete cleaning leaves, by file system and user, as the raw
// images showed it.
TEST(FreeSpaceJournal, UnclearedTracesFollowTheFileSystemAndTheUser) {
  using C = FileSystemClass;
  // Sets the name after calling Media, which knows only two names. The traces depend on it, since
  // xfs, vfat and NTFS share one class here.
  const auto media = [](const char* filesystem, C fs_class, MediaKind kind) {
    platform::MediaInfo m = Media(fs_class, kind);
    m.filesystem = filesystem;
    return m;
  };
  const std::string root_only = "deleted data and names in blocks only root's cleaning reaches";
  const std::string kept_by_xfs = "deleted data and names in blocks XFS keeps for itself";
  const std::string ntfs_journals = "names in NTFS's $LogFile and USN journal";
  const std::string ntfs_records = "names in the MFT records of deleted files";
  const std::string flash = "old copies in cells the flash drive hides";
  struct Case {
    platform::MediaInfo media;
    bool privileged;
    std::vector<std::string> traces;
  };
  // The order within a list counts, as whole vectors are compared. Flash adds its own trace to
  // ext4, but btrfs on flash is told only about copy-on-write. For ntfs3, whose class is unknown,
  // the free space itself comes first because it is not cleaned.
  const Case cases[] = {
      {media("ext4", C::kInPlace, MediaKind::kRotational), true, {}},
      {media("ext4", C::kInPlace, MediaKind::kRotational), false, {root_only}},
      {media("ext4", C::kInPlace, MediaKind::kFlash), true, {flash}},
      {media("xfs", C::kInPlace, MediaKind::kRotational), true, {kept_by_xfs}},
      {media("xfs", C::kInPlace, MediaKind::kRotational), false, {kept_by_xfs, root_only}},
      {media("vfat", C::kInPlace, MediaKind::kRotational), false, {}},
      {media("exfat", C::kInPlace, MediaKind::kUnknown), true, {}},
      {media("NTFS", C::kInPlace, MediaKind::kRotational), false, {ntfs_journals, ntfs_records}},
      {media("ntfs3", C::kUnknown, MediaKind::kRotational),
       true,
       {"deleted data and names in free space, which is not cleaned here", ntfs_journals,
        ntfs_records}},
      {media("btrfs", C::kCopyOnWrite, MediaKind::kFlash),
       false,
       {"old copies that copy-on-write and snapshots keep"}},
      {media("nfs4", C::kNetwork, MediaKind::kUnknown),
       true,
       {"copies on the server, which only it can clean"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.media.filesystem + (c.privileged ? " as root" : " as a user"));
    EXPECT_EQ(UnclearedTraces(c.media, c.privileged), c.traces);
  }
}

// The platform's own backend, bounded: the fill files live in the folder
// only as long as the run (on Windows as hidden files that delete
// themselves on close, on Linux without any name), and nothing is left.
class RealVolumeAsRotational : public platform::FreeSpaceVolume {
 public:
  // Takes over the real volume and passes most calls on. Sync, the lowering of the reserve and the
  // journal calls are not overridden, so they get the base class's answers and the real file
  // system's reserve and journal are left alone, even when the test runs as root.
  explicit RealVolumeAsRotational(std::unique_ptr<platform::FreeSpaceVolume> real)
      : real_(std::move(real)) {}
  std::error_code Space(platform::VolumeSpace& out) override { return real_->Space(out); }
  std::error_code Media(platform::MediaInfo& out) override {
    // The real answer is kept, except that the temporary folder's file system
    // (tmpfs, overlay, Wine's mapped drive) is taken as one that writes in
    // place: the test is about the fill files, not the choice of method.
    std::error_code ec = real_->Media(out);
    out.fs_class = FileSystemClass::kInPlace;
    out.media = MediaKind::kRotational;
    return ec;
  }
  bool MayUseReserved() const override { return real_->MayUseReserved(); }
  std::error_code CreateFillFile(std::unique_ptr<platform::FillFile>& out) override {
    return real_->CreateFillFile(out);
  }
  bool CanTrim() const override { return real_->CanTrim(); }
  std::error_code Trim(uint64_t start, uint64_t length, uint64_t& trimmed) override {
    return real_->Trim(start, length, trimmed);
  }

 private:
  std::unique_ptr<platform::FreeSpaceVolume> real_;
};

// The iterator gives names in no particular order, so a caller that expects more than one has to
// sort them.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

TEST(FreeSpaceBackend, ABoundedFillLeavesNothingInTheFolder) {
  TempDir dir;
  test::WriteBytes(dir / "kept.txt", "not touched");
  std::unique_ptr<platform::FreeSpaceVolume> real;
  ASSERT_FALSE(platform::OpenFreeSpaceVolume(dir.path(), real));
  platform::MediaInfo media;
  ASSERT_FALSE(real->Media(media));
  platform::VolumeSpace space;
  ASSERT_FALSE(real->Space(space));
  ASSERT_GT(space.total, 0u);
  // The fill needs only about 12 MiB; the margin keeps the test from crowding a nearly full disk.
  if (space.available < 64 * kMiB)
    GTEST_SKIP() << "the temporary folder's file system has less than 64 MiB free";
  RealVolumeAsRotational volume(std::move(real));
  FreeSpaceOptions options;
  // 12,603,392 bytes: the 5 blocks beyond the last whole MiB make the final request a short one,
  // so a fill that rounded to its request size would miss the exact count checked below.
  options.fill_bound = 12 * kMiB + 5 * kBlock;
  Recorder recorder;
  std::vector<std::string> seen;
  recorder.on_progress = [&](const FreeSpaceProgress& p) {
    // Looks into the folder while the fill file is open. This relies on a report at exactly 6 MiB;
    // if the reports came at other counts, the list would stay empty and the assertion after the
    // run would say so.
    if (p.done == 6 * kMiB)
      seen = Names(dir.path());
  };
  const FreeSpaceResult result = CleanFreeSpace(volume, options, &recorder);
  EXPECT_EQ(result.status, FreeSpaceStatus::kComplete) << result.error.message();
  EXPECT_EQ(result.method, FreeSpaceMethod::kFill);
  EXPECT_EQ(result.written, options.fill_bound);
  EXPECT_EQ(result.reached, options.fill_bound) << "every byte flushed";
  EXPECT_EQ(result.files, 1u);
  EXPECT_GT(UnreachedOf(result, Unreached::kNotCovered), 0u) << "a bounded fill is no full one";
  // While the fill ran, the folder showed besides its own file one hidden
  // fill file that deletes itself on close (Windows), or nothing (Linux).
  ASSERT_FALSE(seen.empty()) << "no progress at 6 MiB";
  // Puts the name with the leading dot before "kept.txt", as the Windows check by position needs.
  std::sort(seen.begin(), seen.end());
#ifdef _WIN32
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].rfind(".kvfree-", 0), 0u) << seen[0];
  EXPECT_EQ(seen[1], "kept.txt");
#else
  EXPECT_EQ(seen, std::vector<std::string>{"kept.txt"});
#endif
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"kept.txt"});
  EXPECT_EQ(test::ReadBytes(dir / "kept.txt"), "not touched");
}

TEST(FreeSpaceBackend, AFolderReachedThroughALinkIsRefused) {
  TempDir dir;
  fs::create_directory(dir / "real");
  if (!test::TryCreateSymlink(dir / "real", dir / "link"))
    GTEST_SKIP() << "this platform lets this process create no symbolic link";
  std::unique_ptr<platform::FreeSpaceVolume> volume;
  EXPECT_EQ(platform::OpenFreeSpaceVolume(dir / "link", volume), platform::WipeErrc::kLinkInPath);
  // With "." at the end the last component is no longer the link itself, so looking only at the
  // last one would miss it. The whole path has to be examined.
  EXPECT_EQ(platform::OpenFreeSpaceVolume(dir / "link" / ".", volume),
            platform::WipeErrc::kLinkInPath);
  // The overload that takes a folder opens the volume itself, so the refusal arrives as a failed
  // result with the folder as its step, before any method is chosen.
  const FreeSpaceResult result = CleanFreeSpace(dir / "link", {}, nullptr);
  EXPECT_EQ(result.status, FreeSpaceStatus::kFailed);
  EXPECT_EQ(result.step, FreeSpaceStep::kFolder);
}

}  // namespace
}  // namespace kv
