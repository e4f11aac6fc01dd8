// Windows buffered output file for the last-action log.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

#include "long_path.h"
#include "output_file.h"

namespace kv::platform {

struct OutputFile::State {
  HANDLE file = INVALID_HANDLE_VALUE;
  std::string buffer;
  bool failed = false;

  void Drain() {
    size_t done = 0;
    while (done < buffer.size()) {
      DWORD written = 0;
      if (!WriteFile(file, buffer.data() + done, static_cast<DWORD>(buffer.size() - done), &written,
                     nullptr) ||
          written == 0) {
        failed = true;
        break;
      }
      done += written;
    }
    buffer.clear();
  }
};

namespace {
constexpr size_t kBufferSize = 4096;
}

OutputFile::OutputFile(std::unique_ptr<State> state) : state_(std::move(state)) {}

OutputFile::~OutputFile() {
  Close();
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::filesystem::path& path) {
  const std::wstring name = win32::LongPath(path);
  if (name.empty())
    return nullptr;
  // Readers may look at the log while it is written; no one else may write.
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return nullptr;
  auto state = std::make_unique<State>();
  state->file = file;
  state->buffer.reserve(kBufferSize);
  return std::unique_ptr<OutputFile>(new OutputFile(std::move(state)));
}

void OutputFile::Write(std::string_view text) {
  if (state_->file == INVALID_HANDLE_VALUE)
    return;
  state_->buffer.append(text);
  if (state_->buffer.size() >= kBufferSize)
    state_->Drain();
}

bool OutputFile::Close() {
  if (state_->file == INVALID_HANDLE_VALUE)
    return !state_->failed;
  state_->Drain();
  if (!CloseHandle(state_->file))
    state_->failed = true;
  state_->file = INVALID_HANDLE_VALUE;
  return !state_->failed;
}

}  // namespace kv::platform
