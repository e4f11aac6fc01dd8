#include "free_space.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <utility>

namespace kv {

namespace {

using Clock = std::chrono::steady_clock;
using platform::FillLimit;
using platform::FillLimitOf;
using platform::VolumeSpace;

// How often the fill asks the file system how much is still free, in bytes
// written: the expected total and the full-disk hint follow from it.
constexpr uint64_t kSpaceCheckBytes = uint64_t{32} << 20;

// Below this many bytes free for ordinary users, other programs are told
// they may meet a full disk.
constexpr uint64_t kNearlyFull = uint64_t{16} << 20;

// A discard request covers at most this share of the file system, so a stop
// is answered and the bar moves while a large disk is trimmed.
constexpr uint64_t kTrimPieces = 64;
constexpr uint64_t kMinTrimPiece = uint64_t{1} << 30;

// FAT keeps file sizes in 32 bits: a fill file there is closed before 4 GiB.
constexpr uint64_t kFatFileLimit = (uint64_t{4} << 30) - platform::kMaxFillRequest;

// How far the bytes written may run past the file system's size before the
// fill gives up on it: room for reservations that a flush gives back.
constexpr uint64_t kOverrunSlack = uint64_t{256} << 20;

// The journal's overwrite makes this many files with names of this length,
// syncs, removes them and syncs again, until the file system has written
// this share of the journal's size more than the whole of it: on ext4 and
// XFS images, names of deleted files were gone once the count reached the
// journal's size, and still there at 98% of it.
constexpr size_t kScratchGroup = 1000;
constexpr size_t kScratchNameLength = 200;
constexpr uint64_t kJournalMarginShare = 8;  // an eighth more
// The stop flag is read after every file, progress told after every few;
// groups in a row that the journal's count does not grow by make the
// overwrite give up.
constexpr unsigned kScratchReportEvery = 16;
constexpr int kIdleGroups = 8;

class FreeSpaceErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "free space"; }
  std::string message(int value) const override {
    switch (static_cast<FreeSpaceErrc>(value)) {
      case FreeSpaceErrc::kNotStored:
        return "the file system takes no space for the zeros (compression or deduplication), so "
               "filling cannot reach its free blocks";
      case FreeSpaceErrc::kJournalNotCounted:
        return "the file system's count of what it wrote to its journal stood still, so going "
               "round the journal cannot be shown";
    }
    return "unknown error";
  }
};

bool StopRaised(const FreeSpaceOptions& options) {
  return options.StopRequested != nullptr && options.StopRequested->Requested();
}

bool IsFat(const std::string& filesystem) {
  return filesystem == "vfat" || filesystem == "msdos" || filesystem == "FAT" ||
         filesystem == "FAT32" || filesystem == "FAT16" || filesystem == "FAT12";
}

// The time left, from the rate over the last ten seconds or so.
class Estimator {
 public:
  void Add(Clock::time_point now, uint64_t done) {
    if (!samples_.empty() && now - samples_.back().first < std::chrono::milliseconds(100))
      return;
    samples_.emplace_back(now, done);
    while (samples_.size() > 2 && now - samples_.front().first > std::chrono::seconds(10))
      samples_.pop_front();
  }

  double SecondsLeft(uint64_t remaining) const {
    if (samples_.size() < 2)
      return -1.0;
    const double seconds =
        std::chrono::duration<double>(samples_.back().first - samples_.front().first).count();
    const uint64_t bytes = samples_.back().second - samples_.front().second;
    if (seconds < 0.5 || bytes == 0)
      return -1.0;
    return static_cast<double>(remaining) / (static_cast<double>(bytes) / seconds);
  }

 private:
  std::deque<std::pair<Clock::time_point, uint64_t>> samples_;
};

// What a run of either method shares: the volume, the options, the
// observer, and the result it fills in.
class Run {
 public:
  Run(platform::FreeSpaceVolume& volume, const FreeSpaceOptions& options,
      FreeSpaceObserver* observer, FreeSpaceResult& result)
      : volume_(volume), options_(options), observer_(observer), result_(result) {}

  // Has the file system discard its free blocks, a piece of it at a time
  // from its start to its end (`start` gives its size), until a stop or a
  // failure ends it.
  void Trim(const VolumeSpace& start);

 protected:
  void Report(uint64_t done, uint64_t expected, bool nearly_full, bool journal = false) {
    const Clock::time_point now = Clock::now();
    estimator_.Add(now, done);
    if (observer_ == nullptr)
      return;
    FreeSpaceProgress progress;
    progress.method = result_.method;
    progress.done = done;
    progress.expected = std::max(expected, done);
    progress.seconds_left = estimator_.SecondsLeft(progress.expected - done);
    progress.others_may_find_disk_full = nearly_full;
    progress.journal = journal;
    observer_->Progress(progress);
  }

  void Fail(FreeSpaceStep step, std::error_code ec) {
    result_.status = FreeSpaceStatus::kFailed;
    result_.step = step;
    result_.error = ec;
  }

  // What the fill may take: everything free for root but what the file
  // system keeps for itself, the ordinary share for anybody else.
  uint64_t Reachable(const VolumeSpace& space) const {
    return result_.privileged ? space.free - std::min(space.free, space.kept_in_free)
                              : space.available;
  }

  platform::FreeSpaceVolume& volume_;
  const FreeSpaceOptions& options_;
  FreeSpaceObserver* observer_;
  FreeSpaceResult& result_;
  Estimator estimator_;
};

// A fill: files of zeros, each brought to the device as it grows, until
// the file system reports itself full; then what was reached and what was
// not is counted while the files still hold their blocks, and every block
// is given back at once.
class FillRun : public Run {
 public:
  FillRun(platform::FreeSpaceVolume& volume, const FreeSpaceOptions& options,
          FreeSpaceObserver* observer, FreeSpaceResult& result, const VolumeSpace& start)
      : Run(volume, options, observer, result),
        start_(start),
        file_limit_(IsFat(result.media.filesystem) ? kFatFileLimit
                                                   : std::numeric_limits<uint64_t>::max()),
        min_request_(static_cast<size_t>(
            std::clamp<uint64_t>(start.block_size, 512, platform::kMaxFillRequest))),
        space_(start),
        expected_(Reachable(start)) {}

  // Runs the fill to its end, fills in the result and releases every block.
  void Fill();

 private:
  enum class End { kFull, kStopped, kFailed, kBound };

  std::error_code Retire();
  std::error_code OpenFile();
  void CheckSpace();
  void ReportFill() { Report(written_, expected_, space_.available <= kNearlyFull); }
  size_t RequestSize() const;
  End Loop();
  std::optional<End> RollIfDue();
  std::optional<End> Written();
  std::optional<End> Refused(std::error_code ec, size_t n);
  std::optional<End> FlushWhenFull();
  End FlushLast(End end);
  void CountUnreached(End end);
  Unreached StillFreeReason(End end) const;

  const VolumeSpace start_;
  const uint64_t file_limit_;
  const size_t min_request_;
  std::vector<std::unique_ptr<platform::FillFile>> done_files_;
  std::unique_ptr<platform::FillFile> file_;
  uint64_t done_on_device_ = 0;  // of the files already full
  uint64_t file_size_ = 0;       // of the current file
  uint64_t file_on_device_ = 0;  // of the current file
  uint64_t written_ = 0;
  size_t request_ = platform::kMaxFillRequest;
  size_t successes_ = 0;  // requests that went in whole since the size last changed
  bool quota_ = false;    // a refusal named the user's quota
  VolumeSpace space_;     // as the file system last said
  uint64_t expected_;
  uint64_t next_check_ = kSpaceCheckBytes;
  uint64_t written_at_flush_ = std::numeric_limits<uint64_t>::max();
  bool roll_ = false;  // the current file can grow no further
  // A write-back or flush found no block for data already written: that
  // data never reached the device, so later flushes do not count it.
  bool lost_ = false;
  Clock::time_point last_write_ = Clock::now();
};

void FillRun::Fill() {
  End end = End::kFull;
  if (std::error_code ec = OpenFile()) {
    if (FillLimitOf(ec) == FillLimit::kNone) {
      Fail(FreeSpaceStep::kCreate, ec);
      return;  // nothing was written, so nothing is counted
    }
    quota_ = FillLimitOf(ec) == FillLimit::kQuota;
  } else {
    end = Loop();
  }
  end = FlushLast(end);
  result_.written = written_;
  result_.reached = done_on_device_ + file_on_device_;
  // The fill files' own block lists went to the journal; written to their
  // places now, they cover what they took before the release frees them.
  if (file_ && end != End::kStopped)
    volume_.Checkpoint();
  CountUnreached(end);
  if (end == End::kStopped)
    result_.status = FreeSpaceStatus::kStopped;
  else if (end != End::kFailed)
    result_.status = FreeSpaceStatus::kComplete;

  // Every block back at once.
  file_.reset();
  done_files_.clear();
  result_.end_time = Clock::now() - last_write_;
}

// A full file goes to the device before the next one starts.
std::error_code FillRun::Retire() {
  if (!file_)
    return {};
  if (std::error_code ec = file_->Flush())
    return ec;
  done_on_device_ += lost_ ? file_on_device_ : file_size_;
  done_files_.push_back(std::move(file_));
  file_size_ = file_on_device_ = 0;
  return {};
}

std::error_code FillRun::OpenFile() {
  if (std::error_code ec = Retire())
    return ec;
  std::error_code ec = volume_.CreateFillFile(file_);
  if (!ec)
    ++result_.files;
  return ec;
}

// Asks the file system how much is still free, for the expected total and
// the full-disk hint.
void FillRun::CheckSpace() {
  VolumeSpace now;
  if (!volume_.Space(now)) {
    space_ = now;
    expected_ = written_ + Reachable(space_);
  }
  next_check_ = written_ + kSpaceCheckBytes;
}

// The next request: the current size, within the bound and the file's limit.
size_t FillRun::RequestSize() const {
  size_t count = request_;
  if (options_.fill_bound != 0)
    count = static_cast<size_t>(std::min<uint64_t>(count, options_.fill_bound - written_));
  return static_cast<size_t>(std::min<uint64_t>(count, file_limit_ - file_size_));
}

// Writes until the file system is full, the bound is met, the stop flag is
// raised or a step fails.
FillRun::End FillRun::Loop() {
  for (;;) {
    if (StopRaised(options_))
      return End::kStopped;
    if (options_.fill_bound != 0 && written_ >= options_.fill_bound)
      return End::kBound;
    if (std::optional<End> end = RollIfDue())
      return *end;
    size_t n = 0;
    const std::error_code ec = file_->Append(RequestSize(), n);
    last_write_ = Clock::now();
    written_ += n;
    file_size_ += n;
    if (std::optional<End> end = ec ? Refused(ec, n) : Written())
      return *end;
  }
}

// A file that can grow no further gives way to a new one; the fill ends
// when none can be had.
std::optional<FillRun::End> FillRun::RollIfDue() {
  if (!roll_ && file_size_ < file_limit_)
    return std::nullopt;
  roll_ = false;
  const std::error_code ec = OpenFile();
  if (!ec)
    return std::nullopt;
  if (FillLimitOf(ec) != FillLimit::kNone)
    return End::kFull;
  Fail(file_ ? FreeSpaceStep::kFlush : FreeSpaceStep::kCreate, ec);
  return End::kFailed;
}

// After a request that went in: the written data is started on its way to
// the device, and requests grow back after a few that went in whole.
std::optional<FillRun::End> FillRun::Written() {
  if (written_ > start_.total + kOverrunSlack) {
    Fail(FreeSpaceStep::kWrite, FreeSpaceErrc::kNotStored);
    return End::kFailed;
  }
  if (std::error_code settle = file_->Settle(file_on_device_)) {
    // A write-back that finds no block: delayed allocation met the full
    // disk. The file system is full.
    lost_ = true;
    quota_ = quota_ || FillLimitOf(settle) == FillLimit::kQuota;
    if (FillLimitOf(settle) != FillLimit::kNone)
      return End::kFull;
    Fail(FreeSpaceStep::kFlush, settle);
    return End::kFailed;
  }
  if (request_ < platform::kMaxFillRequest && ++successes_ >= 4) {
    request_ = std::min(request_ * 2, platform::kMaxFillRequest);
    successes_ = 0;
  }
  if (written_ >= next_check_)
    CheckSpace();
  ReportFill();
  return std::nullopt;
}

// After a refused request (`n` bytes of it went in): a full file rolls
// over, a full file system gets ever smaller requests, and then a flush.
std::optional<FillRun::End> FillRun::Refused(std::error_code ec, size_t n) {
  successes_ = 0;
  const FillLimit limit = FillLimitOf(ec);
  if (limit == FillLimit::kNone) {
    Fail(FreeSpaceStep::kWrite, ec);
    return End::kFailed;
  }
  if (limit == FillLimit::kFileTooLarge) {
    if (n == 0 && file_size_ == 0) {
      Fail(FreeSpaceStep::kWrite, ec);  // not even one request fits a file
      return End::kFailed;
    }
    roll_ = true;
    return std::nullopt;
  }
  quota_ = quota_ || limit == FillLimit::kQuota;
  CheckSpace();
  ReportFill();
  if (request_ > min_request_) {
    request_ = std::max(min_request_, request_ / 2);
    return std::nullopt;
  }
  return FlushWhenFull();
}

// Even the smallest request was refused. File systems that allocate at
// write-back (XFS, ext4) reserve more than they finally use, and show the
// last free blocks only after a flush; a flush is also where such a file
// system finds it cannot place what was written. Flush, and go on while
// flushing keeps giving room.
std::optional<FillRun::End> FillRun::FlushWhenFull() {
  if (written_ == written_at_flush_)
    return End::kFull;
  written_at_flush_ = written_;
  if (std::error_code flush = file_->Flush()) {
    lost_ = true;
    if (FillLimitOf(flush) != FillLimit::kNone)
      return End::kFull;
    Fail(FreeSpaceStep::kFlush, flush);
    return End::kFailed;
  }
  if (!lost_)
    file_on_device_ = file_size_;
  return std::nullopt;
}

// Everything written goes to the device before the result counts it; a
// stopped run gives its blocks back without waiting for that. A flush that
// fails for another reason than a full disk fails the run, unless it had
// failed already.
FillRun::End FillRun::FlushLast(End end) {
  if (!file_ || end == End::kStopped)
    return end;
  if (std::error_code flush = file_->Flush()) {
    if (FillLimitOf(flush) == FillLimit::kNone && end != End::kFailed) {
      Fail(FreeSpaceStep::kFlush, flush);
      return End::kFailed;
    }
  } else if (!lost_) {
    file_on_device_ = file_size_;
  }
  return end;
}

// What stayed free, seen while every fill file still holds its blocks.
void FillRun::CountUnreached(End end) {
  VolumeSpace left;
  if (volume_.Space(left))
    return;
  const uint64_t kept = std::min(left.free, left.kept_in_free);
  const uint64_t still = Reachable(left);
  if (!result_.privileged && left.free - kept > left.available)
    result_.unreached.push_back({Unreached::kReservedForRoot, left.free - kept - left.available});
  // Root's fill ran with the reserve lowered where the file system has one
  // to lower: what is still kept, no run can reach.
  if (kept + left.kept_hidden > 0) {
    result_.unreached.push_back(
        {result_.privileged ? Unreached::kKeptByFileSystem : Unreached::kReserveNeedsRoot,
         kept + left.kept_hidden});
  }
  // Free at the start, neither free at the end nor holding zeros known to
  // be on the device.
  const uint64_t taken = start_.free - std::min(start_.free, left.free);
  if (taken > result_.reached)
    result_.unreached.push_back({Unreached::kUnconfirmed, taken - result_.reached});
  if (still > 0)
    result_.unreached.push_back({StillFreeReason(end), still});
}

// Why space the fill could have taken is still free at its end.
Unreached FillRun::StillFreeReason(End end) const {
  if (end == End::kStopped)
    return Unreached::kStopped;
  if (end == End::kFailed || end == End::kBound)
    return Unreached::kNotCovered;
  return quota_ ? Unreached::kQuota : Unreached::kLeftFree;
}

void Run::Trim(const VolumeSpace& start) {
  const uint64_t total = start.total;
  const uint64_t piece = std::max(kMinTrimPiece, total / kTrimPieces);
  Clock::time_point last_request = Clock::now();
  uint64_t at = 0;
  Report(0, total, false);
  for (;;) {
    if (StopRaised(options_)) {
      // How much of the rest is free space the file system does not say
      // by range, so no amount is claimed for it.
      result_.status = FreeSpaceStatus::kStopped;
      break;
    }
    // The last request runs to the end of the file system, whose size can be
    // larger than the space the system reports.
    const bool last = total - at <= piece;
    const uint64_t length = last ? std::numeric_limits<uint64_t>::max() - at : piece;
    uint64_t trimmed = 0;
    const std::error_code ec = volume_.Trim(at, length, trimmed);
    last_request = Clock::now();
    if (ec) {
      if (at > 0 && ec == std::errc::invalid_argument) {
        result_.status = FreeSpaceStatus::kComplete;  // past the end
        break;
      }
      Fail(FreeSpaceStep::kTrim, ec);
      break;
    }
    result_.reached += trimmed;
    at = last ? total : at + piece;
    Report(at, total, false);
    if (last) {
      result_.status = FreeSpaceStatus::kComplete;
      break;
    }
  }
  result_.end_time = Clock::now() - last_request;
}

// The journal of a run that completed, cleared once every block is back:
// by root's checkpoint where the file system has one, otherwise by files of
// the program's own, made and removed in a private folder until the file
// system has written more than its whole journal with them.
class JournalRun : public Run {
 public:
  using Run::Run;

  // Fills in `result.journal`; a stop makes the run's status kStopped, a
  // private folder that cannot be removed makes it kFailed.
  void Clear();

 private:
  bool Checkpointed();
  void Overwrite();
  std::error_code GoRound(platform::ScratchFolder& folder, bool& stopped);
  std::error_code Group(platform::ScratchFolder& folder, bool& stopped);
  bool Stop();
  void ReportOverwrite() { Report(written_, target_, false, true); }

  JournalResult& journal_ = result_.journal;
  platform::JournalState start_;
  uint64_t target_ = 0;
  uint64_t written_ = 0;
  std::mt19937_64 random_{std::random_device{}()};
  std::vector<std::string> names_;
  unsigned files_ = 0;  // made or removed
};

void JournalRun::Clear() {
  const Clock::time_point began = Clock::now();
  platform::JournalState state;
  std::error_code ec = volume_.Journal(state);
  if (!ec && !state.present)
    return;  // none to clear
  journal_.size = state.size;
  // Everything the run released goes to the journal now: what comes after
  // holds none of the names.
  if (!ec)
    ec = volume_.Sync();
  if (ec) {
    journal_.action = JournalAction::kNotCleared;
    journal_.error = ec;
  } else if (!result_.privileged || !Checkpointed()) {
    Overwrite();
  }
  journal_.elapsed = Clock::now() - began;
}

// Root's request that writes the journal home and erases it: a discard
// where the run discarded, and where the device takes none, zeros.
bool JournalRun::Checkpointed() {
  const bool discard = result_.method == FreeSpaceMethod::kTrim;
  std::error_code ec = volume_.ClearJournal(discard);
  if (ec && discard && ec == std::errc::operation_not_supported) {
    if (!volume_.ClearJournal(false)) {
      journal_.action = JournalAction::kCheckpointZeroOut;
      return true;
    }
  }
  if (ec)
    return false;
  journal_.action = discard ? JournalAction::kCheckpointDiscard : JournalAction::kCheckpointZeroOut;
  return true;
}

void JournalRun::Overwrite() {
  const auto not_cleared = [&](std::error_code ec) {
    journal_.action = JournalAction::kNotCleared;
    journal_.error = ec;
  };
  std::error_code ec = volume_.Journal(start_);
  if (!ec && (!start_.counted || start_.size == 0))
    ec = std::make_error_code(std::errc::operation_not_supported);
  std::unique_ptr<platform::ScratchFolder> folder;
  if (!ec)
    ec = volume_.MakeScratchFolder(folder);
  if (ec)
    return not_cleared(ec);
  journal_.size = start_.size;
  target_ = start_.size + start_.size / kJournalMarginShare;
  bool stopped = false;
  ec = GoRound(*folder, stopped);
  journal_.written = written_;
  const std::error_code closed = folder->Close();
  if (stopped) {
    result_.status = FreeSpaceStatus::kStopped;
    not_cleared(std::make_error_code(std::errc::operation_canceled));
  } else if (ec) {
    not_cleared(ec);
  } else {
    journal_.action = JournalAction::kOverwritten;
  }
  if (closed) {
    // The folder made for the journal outlives the run.
    Fail(FreeSpaceStep::kJournal, closed);
  }
}

// Groups of files until the file system has counted the target written
// since the start; on a stop, `stopped` and no error.
std::error_code JournalRun::GoRound(platform::ScratchFolder& folder, bool& stopped) {
  ReportOverwrite();
  int idle = 0;
  while (written_ < target_) {
    if (std::error_code ec = Group(folder, stopped); ec || stopped)
      return ec;
    platform::JournalState now;
    if (std::error_code ec = volume_.Journal(now))
      return ec;
    // The least the file system can have written since the start.
    const uint64_t counted =
        now.written_min > start_.written_max ? now.written_min - start_.written_max : 0;
    idle = counted > written_ ? 0 : idle + 1;
    written_ = std::max(written_, counted);
    if (idle >= kIdleGroups)
      return FreeSpaceErrc::kJournalNotCounted;
    ReportOverwrite();
  }
  return {};
}

// One group: files made with fresh names, synced, removed, synced. On a
// stop, `stopped` and no error; what was made, the folder removes.
std::error_code JournalRun::Group(platform::ScratchFolder& folder, bool& stopped) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
  names_.resize(kScratchGroup);
  for (std::string& name : names_) {
    if ((stopped = Stop()))
      return {};
    name.resize(kScratchNameLength);
    for (char& c : name)
      c = kLetters[letter(random_)];
    if (std::error_code ec = folder.Create(name))
      return ec;
  }
  if (std::error_code ec = folder.Sync())
    return ec;
  for (const std::string& name : names_) {
    if ((stopped = Stop()))
      return {};
    if (std::error_code ec = folder.Remove(name))
      return ec;
  }
  return folder.Sync();
}

// Reads the stop flag after every file, and tells the progress after every
// few.
bool JournalRun::Stop() {
  if (++files_ % kScratchReportEvery == 0)
    ReportOverwrite();
  return StopRaised(options_);
}

// Readies the file system for `method`: makes it durable, so that blocks
// of files deleted just before are free to take or discard, and for root's
// fill lowers its own reserve into `reserve`; then reads `space` again. On
// a failure, false with `result` failed and nothing lowered.
bool Prepare(platform::FreeSpaceVolume& volume, FreeSpaceMethod method, FreeSpaceResult& result,
             std::unique_ptr<platform::LoweredReserve>& reserve, VolumeSpace& space) {
  const auto fail = [&](FreeSpaceStep step, std::error_code ec) {
    result.status = FreeSpaceStatus::kFailed;
    result.step = step;
    result.error = ec;
    return false;
  };
  if (std::error_code ec = volume.Sync())
    return fail(FreeSpaceStep::kSync, ec);
  if (method == FreeSpaceMethod::kFill && result.privileged) {
    // A file system without such a reserve is filled as it is; its kept
    // blocks are named in the result.
    if (std::error_code ec = volume.LowerReserve(reserve);
        ec && ec != std::errc::operation_not_supported) {
      return fail(FreeSpaceStep::kLowerReserve, ec);
    }
  }
  if (std::error_code ec = volume.Space(space)) {
    if (reserve)
      reserve->Restore();
    reserve.reset();
    return fail(FreeSpaceStep::kInspect, ec);
  }
  result.free_at_start = space.free;
  return true;
}

// Runs `result.method` on the prepared volume, from `start`; whatever is
// thrown fails the run.
void RunMethod(platform::FreeSpaceVolume& volume, const FreeSpaceOptions& options,
               FreeSpaceObserver* observer, FreeSpaceResult& result, const VolumeSpace& start) {
  try {
    if (result.method == FreeSpaceMethod::kFill)
      FillRun(volume, options, observer, result, start).Fill();
    else
      Run(volume, options, observer, result).Trim(start);
  } catch (...) {
    // Out of memory, or an observer that threw: every fill file is closed
    // on the way out all the same.
    result.status = FreeSpaceStatus::kFailed;
    result.error = std::make_error_code(std::errc::not_enough_memory);
  }
}

// Clears the journal of a run that completed (see JournalRun); whatever is
// thrown fails the run, and the folder made for the journal goes all the
// same.
void ClearJournal(platform::FreeSpaceVolume& volume, const FreeSpaceOptions& options,
                  FreeSpaceObserver* observer, FreeSpaceResult& result) {
  try {
    JournalRun(volume, options, observer, result).Clear();
  } catch (...) {
    result.status = FreeSpaceStatus::kFailed;
    result.step = FreeSpaceStep::kJournal;
    result.error = std::make_error_code(std::errc::not_enough_memory);
  }
}

std::string Named(const std::string& filesystem, const char* otherwise) {
  return filesystem.empty() ? std::string(otherwise) : filesystem;
}

}  // namespace

const std::error_category& FreeSpaceCategory() {
  static const FreeSpaceErrorCategory category;
  return category;
}

std::error_code make_error_code(FreeSpaceErrc e) {
  return {static_cast<int>(e), FreeSpaceCategory()};
}

FreeSpaceMethod ChooseFreeSpaceMethod(const platform::MediaInfo& media, bool fill_flash,
                                      bool can_trim, std::string& refusal) {
  using platform::FileSystemClass;
  using platform::MediaKind;
  refusal.clear();
  switch (media.fs_class) {
    case FileSystemClass::kCopyOnWrite:
      refusal = Named(media.filesystem, "this file system") +
                " writes new data to new blocks (copy-on-write or log-structured): filling its "
                "free space does not reach the blocks that old data keeps, and snapshots hold "
                "theirs";
      return FreeSpaceMethod::kNone;
    case FileSystemClass::kNetwork:
      refusal = Named(media.filesystem, "this file system") +
                " is a network file system: its blocks lie on another machine, whose free space "
                "only that machine can clean";
      return FreeSpaceMethod::kNone;
    case FileSystemClass::kMemory:
      refusal = Named(media.filesystem, "this file system") +
                " keeps its files in memory: it has no disk whose free space could hold them";
      return FreeSpaceMethod::kNone;
    case FileSystemClass::kUnknown:
      refusal = Named(media.filesystem, "this file system") +
                " is not a file system known to write in place (ext2, ext3, ext4, XFS, FAT, "
                "exFAT, NTFS), so filling its free space would prove nothing";
      return FreeSpaceMethod::kNone;
    case FileSystemClass::kInPlace:
      break;
  }
  if (fill_flash)
    return FreeSpaceMethod::kFill;
  const bool passes_discards = media.discard && (media.loop || media.device.starts_with("dm-"));
  if (media.media == MediaKind::kFlash) {
    if (media.discard && can_trim)
      return FreeSpaceMethod::kTrim;
    refusal = can_trim ? "it lies on flash that takes no discards"
                       : "it lies on flash, and Windows tells the drive itself which blocks are "
                         "free (TRIM)";
    refusal +=
        "; filling flash with zeros wears it and cannot reach the cells the drive hides, so it "
        "is done only on request";
    return FreeSpaceMethod::kNone;
  }
  if (passes_discards && can_trim)
    return FreeSpaceMethod::kTrim;
  return FreeSpaceMethod::kFill;
}

FreeSpaceResult CleanFreeSpace(platform::FreeSpaceVolume& volume, const FreeSpaceOptions& options,
                               FreeSpaceObserver* observer) {
  const Clock::time_point began = Clock::now();
  FreeSpaceResult result;
  if (std::error_code ec = volume.Media(result.media)) {
    result.step = FreeSpaceStep::kInspect;
    result.error = ec;
    return result;
  }
  VolumeSpace space;
  if (std::error_code ec = volume.Space(space)) {
    result.step = FreeSpaceStep::kInspect;
    result.error = ec;
    return result;
  }
  result.free_at_start = space.free;
  result.privileged = volume.MayUseReserved();
  const FreeSpaceMethod method =
      ChooseFreeSpaceMethod(result.media, options.fill_flash, volume.CanTrim(), result.refusal);
  if (method == FreeSpaceMethod::kNone) {
    result.status = FreeSpaceStatus::kRefused;
    result.elapsed = Clock::now() - began;
    return result;
  }
  std::unique_ptr<platform::LoweredReserve> reserve;
  if (!Prepare(volume, method, result, reserve, space)) {
    result.elapsed = Clock::now() - began;
    return result;
  }
  result.method = method;
  RunMethod(volume, options, observer, result, space);
  // A reserve left lowered outlasts the run: its failure is the one told,
  // before any failure of the fill.
  if (reserve) {
    if (std::error_code ec = reserve->Restore()) {
      result.status = FreeSpaceStatus::kFailed;
      result.step = FreeSpaceStep::kRestoreReserve;
      result.error = ec;
    }
  }
  if (result.status == FreeSpaceStatus::kComplete)
    ClearJournal(volume, options, observer, result);
  result.elapsed = Clock::now() - began;
  return result;
}

FreeSpaceResult CleanFreeSpace(const std::filesystem::path& folder, const FreeSpaceOptions& options,
                               FreeSpaceObserver* observer) {
  std::unique_ptr<platform::FreeSpaceVolume> volume;
  if (std::error_code ec = platform::OpenFreeSpaceVolume(folder, volume)) {
    FreeSpaceResult result;
    result.step = FreeSpaceStep::kFolder;
    result.error = ec;
    return result;
  }
  return CleanFreeSpace(*volume, options, observer);
}

}  // namespace kv
