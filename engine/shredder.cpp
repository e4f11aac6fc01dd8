#include "shredder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "wipe_fs.h"

namespace kv {
namespace {

constexpr uint64_t kChunk = 20;

// The write requests of a pass: the first is one chunk, each later one twice
// the one before, up to the platform's largest request. Small files therefore
// see the bar move chunk by chunk, large ones are written at device speed.
class RequestSizes {
 public:
  uint64_t Next() {
    const uint64_t size = next_;
    next_ = std::min<uint64_t>(next_ * 2, platform::kMaxWriteRequest);
    return size;
  }

 private:
  uint64_t next_ = kChunk;
};

// Where a wipe reports its progress, and the flag it tests for a stop.
class Reporter {
 public:
  Reporter(FileObserver* observer, const StopFlag& stop) : observer_(observer), stop_(stop) {}

  // The pass being written, from 1; 0 outside the passes.
  void SetPass(int pass) { pass_ = pass; }
  void Progress(int percent) const {
    if (observer_)
      observer_->FileProgress(percent, pass_);
  }
  void Waiting() const {
    if (observer_)
      observer_->FileWaiting();
  }
  bool StopRequested() const { return stop_.Requested(); }
  // What a flush or a cut calls while the device catches up.
  std::function<void()> Between() const {
    return [this] { Waiting(); };
  }

 private:
  FileObserver* observer_;
  const StopFlag& stop_;
  int pass_ = 0;
};

// What one pass ended with.
struct PassResult {
  std::error_code error;  // why the pass failed; empty when it succeeded
  bool stopped = false;   // a stop ended it
};

// How often the new tail of a file that grows during its last pass is
// overwritten before the entry fails.
constexpr int kGrowthRounds = 4;

// Writes zeros over [from, to) of `file`, skipping holes, and, when `pad_to`
// lies past `to`, on up to `pad_to` after the last data that reaches `to`.
// `sizes` carries the growing request size from call to call. Returns the
// end of what was written (at least `to`) in `reached`.
PassResult WriteRange(platform::WipeHandle& file, uint64_t from, uint64_t to, uint64_t pad_to,
                      int64_t length, RequestSizes& sizes, const Reporter& report,
                      uint64_t& reached) {
  reached = to;
  uint64_t offset = from;
  while (offset < to) {
    uint64_t start = 0, end = 0;
    if (std::error_code ec = file.NextDataRange(offset, to, start, end))
      return {ec};
    if (start >= to) {
      // Only holes remain: they hold nothing to destroy, and count as done.
      report.Progress(FileBarPosition(to, length));
      break;
    }
    if (end >= to && pad_to > to)
      end = pad_to;  // the last chunk's padding past the old end
    for (offset = start; offset < end;) {
      const uint64_t count = std::min(sizes.Next(), end - offset);
      size_t written = 0;
      std::error_code ec = file.WriteZerosAt(offset, static_cast<size_t>(count), written);
      // Bytes past the old end are only padding: failing to write them (a
      // full disk) leaves no old data behind.
      if (written < count && offset + written < to)
        return {ec ? ec : std::make_error_code(std::errc::io_error)};
      offset += count;
      reached = std::max(reached, offset);
      report.Progress(FileBarPosition(offset, length));
      if (report.StopRequested())
        return {{}, true};
    }
  }
  return {};
}

// One overwrite pass: opens the file, writes zeros over its allocated data
// and flushes them to the device. The last pass then checks whether the file
// grew meanwhile and overwrites the new tail as well.
PassResult OverwritePass(const platform::EntryRef& entry, const platform::NodeInfo& node,
                         int64_t length, bool last, const Reporter& report) {
  std::unique_ptr<platform::WipeHandle> file;
  if (std::error_code ec = entry.OpenFile(node, file))
    return {ec};

  const uint64_t covered = static_cast<uint64_t>(std::max<int64_t>(length, 0));
  // Whole chunks up to the first multiple of 20 at or past the length, and
  // always at least one for an empty file.
  const uint64_t padded = std::max<uint64_t>(kChunk, (covered + kChunk - 1) / kChunk * kChunk);
  RequestSizes sizes;
  uint64_t known = covered;
  PassResult result;
  if (covered == 0) {
    size_t written = 0;
    (void)file->WriteZerosAt(0, static_cast<size_t>(kChunk), written);
    known = written;
    report.Progress(100);
    if (report.StopRequested())
      return {{}, true};
  } else {
    result = WriteRange(*file, 0, covered, padded, length, sizes, report, known);
    if (result.error || result.stopped)
      return result;
  }

  for (int round = 0;; ++round) {
    if (std::error_code ec = file->Flush(report.Between()))
      return {ec};
    if (report.StopRequested())
      return {{}, true};
    if (!last)
      return {};
    int64_t now = 0;
    if (std::error_code ec = file->CurrentLength(now))
      return {ec};
    if (static_cast<uint64_t>(now) <= known)
      return {};
    if (round + 1 >= kGrowthRounds)
      return {platform::WipeErrc::kKeptGrowing};
    // Data appended by another process while the pass ran.
    uint64_t reached = 0;
    result =
        WriteRange(*file, known, static_cast<uint64_t>(now), 0, length, sizes, report, reached);
    if (result.error || result.stopped)
      return result;
    known = static_cast<uint64_t>(now);
  }
}

}  // namespace

const char* WipeStepText(WipeStep step) {
  switch (step) {
    case WipeStep::kNone:
      return "done";
    case WipeStep::kFolder:
      return "cannot reach its folder";
    case WipeStep::kInspect:
      return "left alone";
    case WipeStep::kAttributes:
      return "cannot make it writable";
    case WipeStep::kLength:
      return "cannot open it";
    case WipeStep::kOverwrite:
      return "overwrite failed";
    case WipeStep::kTruncate:
      return "cannot cut it to zero length";
    case WipeStep::kDelete:
      return "cannot delete it";
  }
  return "failed";
}

int FileBarPosition(uint64_t offset, int64_t length) {
  if (length <= 0)
    return 100;
  // Default rounding of nearbyint is to nearest with halves to even.
  const double percent =
      std::nearbyint(static_cast<double>(offset) / static_cast<double>(length) * 100.0);
  return static_cast<int>(std::min(percent, static_cast<double>(std::numeric_limits<int>::max())));
}

namespace {

WipeOutcome Wipe(const std::filesystem::path& path, const platform::FileIdentity* listed,
                 int16_t passes, const StopFlag& stop, FileObserver* observer,
                 std::span<const platform::FileIdentity> in_use) {
  Reporter report(observer, stop);
  WipeOutcome out;
  const auto fail = [&out](WipeResult code, WipeStep step, std::error_code reason) {
    out.code = code;
    out.step = step;
    out.reason = reason;
  };
  const bool overwrite = passes > 0;
  // An entry refused before anything was written fails at the step that
  // would have destroyed it: the overwrite, or the deletion without one.
  const WipeResult refused = overwrite ? kPassFailed : kDeleteFailed;

  std::unique_ptr<platform::EntryRef> entry;
  if (std::error_code ec = platform::EntryRef::Open(path, entry)) {
    report.Progress(100);
    fail(kDeleteFailed, WipeStep::kFolder, ec);
    return out;
  }
  platform::NodeInfo node;
  if (std::error_code ec = entry->Inspect(node)) {
    report.Progress(100);
    fail(refused, WipeStep::kInspect, ec);
    return out;
  }

  if (node.kind == platform::NodeKind::kMissing) {
    // Nothing to destroy, and nothing is created.
    report.Progress(100);
    fail(overwrite ? kPassFailed : kLengthFailed,
         overwrite ? WipeStep::kOverwrite : WipeStep::kLength,
         std::make_error_code(std::errc::no_such_file_or_directory));
    return out;
  }

  // Whatever the name leads to now must be what was listed. A mount point,
  // or a name that may be one, is named as such first: what sits there is
  // not the name's own file, and its identity is not the listed one.
  {
    std::error_code refusal;
    if (node.mount_root)
      refusal = platform::WipeErrc::kMountPoint;
    else if (node.mount_unknown)
      refusal = platform::WipeErrc::kMountUnknown;
    else if (listed != nullptr && !platform::IsIdentified(node, *listed))
      refusal = platform::WipeErrc::kReplaced;
    if (refusal) {
      report.Progress(100);
      fail(node.kind == platform::NodeKind::kRegular ? refused : kDeleteFailed, WipeStep::kInspect,
           refusal);
      return out;
    }
  }

  switch (node.kind) {
    case platform::NodeKind::kFolder:
      report.Progress(100);
      fail(kDeleteFailed, WipeStep::kInspect, platform::WipeErrc::kNotAFile);
      return out;
    case platform::NodeKind::kDevice:
      // Not a file: neither opened nor removed.
      report.Progress(100);
      fail(refused, WipeStep::kInspect, platform::WipeErrc::kDevice);
      return out;
    case platform::NodeKind::kLink:
    case platform::NodeKind::kOther:
      // A link, FIFO or socket: its content is not the listed file's, or not
      // a file at all. Only the name goes.
      report.Progress(100);
      if (std::error_code ec = entry->Remove(node)) {
        fail(kDeleteFailed, WipeStep::kDelete, ec);
      } else {
        out.deleted = true;
      }
      return out;
    case platform::NodeKind::kMissing:  // answered above
    case platform::NodeKind::kUnknown:
    case platform::NodeKind::kRegular:
      break;
  }

  // Content that is not the listed file's alone, or not data on a disk.
  std::error_code refusal;
  if (node.pseudo_fs)
    refusal = platform::WipeErrc::kPseudoFile;
  else if (node.fs_unknown)
    refusal = platform::WipeErrc::kFileSystemUnknown;
  else if (node.links > 1)
    refusal = platform::WipeErrc::kHardLinked;
  else if (std::find(in_use.begin(), in_use.end(), platform::IdentityOf(node)) != in_use.end() ||
           entry->MappedByThisProgram(node))
    refusal = platform::WipeErrc::kInUseByProgram;
  if (refusal) {
    report.Progress(100);
    fail(refused, WipeStep::kInspect, refusal);
    return out;
  }

  // A stop that is already set when an overwrite would begin: nothing is
  // changed, not even the file's mode.
  if (overwrite && report.StopRequested()) {
    out.stopped = true;
    fail(kPassFailed, WipeStep::kOverwrite, platform::WipeErrc::kStopped);
    return out;
  }

  if (std::error_code ec = entry->MakeWritable(node))
    fail(kAttributesFailed, WipeStep::kAttributes, ec);

  int64_t length = 0;
  {
    std::unique_ptr<platform::WipeHandle> file;
    if (std::error_code ec = entry->OpenFile(node, file)) {
      fail(kLengthFailed, WipeStep::kLength, ec);
    } else {
      length = std::max<int64_t>(file->Length(), 0);
    }
  }

  report.Progress(100);

  bool overwritten = true;
  for (int pass = 0; pass < passes; ++pass) {
    report.SetPass(pass + 1);
    const PassResult result = OverwritePass(*entry, node, length, pass + 1 == passes, report);
    if (result.stopped) {
      // Writing stops at once; the file stays for the user to wipe again.
      out.stopped = true;
      fail(kPassFailed, WipeStep::kOverwrite, platform::WipeErrc::kStopped);
      return out;
    }
    if (result.error) {
      overwritten = false;
      fail(kPassFailed, WipeStep::kOverwrite, result.error);
    }
  }
  // A file whose overwrite did not complete is never cut or deleted: its
  // data would stay on the disk while the user believed it destroyed.
  if (!overwritten)
    return out;

  {
    std::unique_ptr<platform::WipeHandle> file;
    std::error_code ec = entry->OpenFile(node, file);
    if (!ec)
      ec = file->CutToZero(report.Between());
    if (ec)
      fail(kTruncateFailed, WipeStep::kTruncate, ec);
  }
  if (std::error_code ec = entry->Remove(node)) {
    fail(kDeleteFailed, WipeStep::kDelete, ec);
  } else {
    out.deleted = true;
  }
  return out;
}

}  // namespace

WipeOutcome WipeFileEx(const std::filesystem::path& path, const platform::FileIdentity& listed,
                       int16_t passes, const StopFlag& StopRequested, FileObserver* observer,
                       std::span<const platform::FileIdentity> in_use) {
  return Wipe(path, &listed, passes, StopRequested, observer, in_use);
}

WipeOutcome WipeFileEx(const std::filesystem::path& path, int16_t passes,
                       const StopFlag& StopRequested, FileObserver* observer) {
  return Wipe(path, nullptr, passes, StopRequested, observer, {});
}

WipeOutcome WipeFileEx(const std::filesystem::path& path, int16_t passes, FileObserver* observer) {
  const StopFlag never;
  return Wipe(path, nullptr, passes, never, observer, {});
}

WipeResult WipeFile(const std::filesystem::path& path, int16_t passes, FileObserver* observer) {
  return WipeFileEx(path, passes, observer).code;
}

}  // namespace kv
