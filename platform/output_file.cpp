// What an OutputFile does alike on every platform: the buffer, and the order
// of the steps that put a new version in place.
#include "output_file.h"

namespace kv::platform {
namespace {

constexpr size_t kBufferSize = 4096;

}  // namespace

OutputFile::~OutputFile() {
  if (!committed_)
    Discard();
}

void OutputFile::Drain() {
  if (!failure_ && !buffer_.empty())
    failure_ = WriteOut(buffer_);
  buffer_.clear();
}

void OutputFile::Write(std::string_view text) {
  if (committed_)
    return;
  if (buffer_.capacity() < kBufferSize)
    buffer_.reserve(kBufferSize);
  buffer_.append(text);
  if (buffer_.size() >= kBufferSize)
    Drain();
}

std::error_code OutputFile::Commit() {
  if (committed_)
    return result_;
  committed_ = true;
  Drain();
  std::error_code ec = failure_;
  if (!ec)
    ec = CheckTarget();
  if (ec)
    Discard();
  else
    ec = Replace();
  result_ = ec;
  return ec;
}

}  // namespace kv::platform
