// Windows buffered output file for the last-action log.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

#include "output_file.h"
#include "win32_support.h"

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

namespace {

// Opens the log for writing from the start, or returns INVALID_HANDLE_VALUE.
// Only a regular disk file (or no file) of that name is ever written, and a
// reparse point is opened as itself, never followed. When the file has other
// hard links, this name is removed and a new file made under it, so the
// other names keep their content.
HANDLE OpenLog(const std::wstring& name) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Readers may look at the log while it is written; no one else may write.
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
      return INVALID_HANDLE_VALUE;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
      CloseHandle(file);
      return INVALID_HANDLE_VALUE;
    }
    if (info.nNumberOfLinks <= 1) {
      LARGE_INTEGER zero{};
      if (SetFilePointerEx(file, zero, nullptr, FILE_BEGIN) && SetEndOfFile(file))
        return file;
      CloseHandle(file);
      return INVALID_HANDLE_VALUE;
    }
    CloseHandle(file);
    if (!DeleteFileW(name.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
      return INVALID_HANDLE_VALUE;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

std::unique_ptr<OutputFile> OutputFile::Create(const std::filesystem::path& path) {
  const std::wstring name = win32::LongPath(path);
  if (name.empty())
    return nullptr;
  const HANDLE file = OpenLog(name);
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
