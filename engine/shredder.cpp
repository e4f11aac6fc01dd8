#include "shredder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "run_state.h"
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

void SetBar(ShredHost* host, int position) {
  if (host)
    host->SetFileBarPosition(position);
}

void Pump(ShredHost* host) {
  if (host)
    host->ProcessMessages();
}

// One overwrite pass. Returns false when the file could not be opened, or a
// write inside the file's length or the flush failed.
bool OverwritePass(const std::filesystem::path& path, const platform::NodeInfo& node,
                   int64_t length, ShredHost* host) {
  auto file = platform::WipeHandle::OpenExisting(path, node);
  if (!file)
    return false;

  const uint64_t covered = static_cast<uint64_t>(std::max<int64_t>(length, 0));
  // Whole chunks up to the first multiple of 20 at or past the length, and
  // always at least one.
  const uint64_t end = std::max<uint64_t>(kChunk, (covered + kChunk - 1) / kChunk * kChunk);
  bool ok = true;
  uint64_t offset = 0;
  RequestSizes sizes;
  for (;;) {
    const uint64_t count = std::min(sizes.Next(), end - offset);
    const size_t written = file->WriteZerosAt(offset, static_cast<size_t>(count));
    // Bytes past the old length are only the last chunk's padding: failing to
    // write them (a full disk) leaves no old data behind.
    if (written < count && offset + written < covered)
      ok = false;
    offset += count;
    SetBar(host, FileBarPosition(offset, length));
    Pump(host);
    if (StopRequested.load() || offset >= covered)
      break;
  }
  if (!file->Flush([host] { Pump(host); }))
    ok = false;
  return ok;
}

}  // namespace

int FileBarPosition(uint64_t offset, int64_t length) {
  if (length <= 0)
    return 100;
  // Default rounding of nearbyint is to nearest with halves to even.
  const double percent =
      std::nearbyint(static_cast<double>(offset) / static_cast<double>(length) * 100.0);
  return static_cast<int>(std::min(percent, static_cast<double>(std::numeric_limits<int>::max())));
}

WipeResult WipeFile(const std::filesystem::path& path, int16_t passes, ShredHost* host) {
  WipeResult result = kWipeOk;
  const platform::NodeInfo node = platform::InspectNode(path);

  // A link, a second name of shared content, a device, FIFO or socket: its
  // content is not the listed file's alone, or not a file at all. Only the
  // name goes.
  const bool name_only = node.kind == platform::NodeKind::kLink ||
                         node.kind == platform::NodeKind::kOther ||
                         (node.kind == platform::NodeKind::kRegular && node.links > 1);
  if (name_only) {
    SetBar(host, 100);
    return platform::DeleteName(path) ? kWipeOk : kDeleteFailed;
  }

  if (!platform::MakeWritable(path, node))
    result = kAttributesFailed;

  int64_t length = 0;
  if (auto file = platform::WipeHandle::OpenExisting(path, node)) {
    length = std::max<int64_t>(file->Length(), 0);
  } else {
    result = kLengthFailed;
  }

  SetBar(host, 100);

  for (int pass = 0; pass < passes; ++pass) {
    if (!OverwritePass(path, node, length, host))
      result = kPassFailed;
  }

  // A large file is cut back in steps, with the windows kept alive between.
  if (!platform::RecreateEmpty(path, node, [host] { Pump(host); }))
    result = kTruncateFailed;
  if (!platform::DeleteName(path))
    result = kDeleteFailed;
  return result;
}

}  // namespace kv
