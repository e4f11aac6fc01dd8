// Windows output file for the last-action log: a temporary beside the log,
// moved over it when complete.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <random>
#include <string>

#include "output_file.h"
#include "win32_support.h"

namespace kv::platform {

using win32::Handle;
using win32::LastError;

namespace {

constexpr size_t kBufferSize = 4096;
constexpr size_t kRandomLength = 6;
constexpr wchar_t kRandomLetters[] =
    L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const wchar_t* kSuffix = L".tmp";

std::error_code SystemError(DWORD error) {
  return std::error_code(static_cast<int>(error), std::system_category());
}

// True when `entry` is a temporary of the file whose temporaries start
// with `prefix`: the prefix, exactly six letters or digits, the suffix.
bool IsTemporaryName(const std::wstring& entry, const std::wstring& prefix) {
  const std::wstring suffix = kSuffix;
  if (entry.size() != prefix.size() + kRandomLength + suffix.size() ||
      _wcsnicmp(entry.c_str(), prefix.c_str(), prefix.size()) != 0 ||
      _wcsicmp(entry.c_str() + entry.size() - suffix.size(), suffix.c_str()) != 0) {
    return false;
  }
  for (size_t i = prefix.size(); i < prefix.size() + kRandomLength; ++i) {
    const wchar_t c = entry[i];
    if (!((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9')))
      return false;
  }
  return true;
}

// Removes the temporaries that a killed program left in `folder` (ending
// in "\"). A live writer holds its temporary open without sharing deletion,
// so its removal fails; links and folders are never touched.
void RemoveStaleTemporaries(const std::wstring& folder, const std::wstring& prefix) {
  WIN32_FIND_DATAW found;
  const HANDLE find = FindFirstFileW((folder + prefix + L"*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE)
    return;
  do {
    // The pattern may match a short name: the long name must fit exactly.
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        IsTemporaryName(found.cFileName, prefix)) {
      DeleteFileW((folder + found.cFileName).c_str());
    }
  } while (FindNextFileW(find, &found));
  FindClose(find);
}

}  // namespace

struct OutputFile::State {
  Handle file;
  std::wstring target;     // the file's "\\?\" path
  std::wstring temporary;  // the temporary's "\\?\" path
  std::string buffer;
  std::error_code failure;  // the first write that failed
  bool committed = false;
  std::error_code result;  // what Commit returned

  void Drain() {
    size_t done = 0;
    while (done < buffer.size() && !failure) {
      DWORD written = 0;
      if (!WriteFile(file.get(), buffer.data() + done, static_cast<DWORD>(buffer.size() - done),
                     &written, nullptr)) {
        failure = LastError();
      } else if (written == 0) {
        failure = SystemError(ERROR_DISK_FULL);
      } else {
        done += written;
      }
    }
    buffer.clear();
  }

  void Discard() {
    if (!file.valid())
      return;
    file.reset();
    DeleteFileW(temporary.c_str());
  }
};

OutputFile::OutputFile(std::unique_ptr<State> state) : state_(std::move(state)) {}

OutputFile::~OutputFile() {
  if (!state_->committed)
    state_->Discard();
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::filesystem::path& path,
                                               std::error_code& ec) {
  ec.clear();
  const std::wstring target = win32::LongPath(path);
  const size_t slash = target.rfind(L'\\');
  if (target.empty() || slash == std::wstring::npos || slash + 1 == target.size()) {
    ec = SystemError(ERROR_INVALID_NAME);
    return nullptr;
  }
  const std::wstring folder = target.substr(0, slash + 1);
  const std::wstring prefix = L"." + target.substr(slash + 1) + L".";
  RemoveStaleTemporaries(folder, prefix);

  auto state = std::make_unique<State>();
  state->target = target;
  std::random_device random;
  std::uniform_int_distribution<size_t> letter(0, sizeof kRandomLetters / sizeof(wchar_t) - 2);
  for (int attempt = 0;; ++attempt) {
    std::wstring temporary = folder + prefix;
    for (size_t i = 0; i < kRandomLength; ++i)
      temporary.push_back(kRandomLetters[letter(random)]);
    temporary += kSuffix;
    // Created anew, never through a reparse point; readers may look at it
    // while it is written, no one may write or remove it.
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if ((error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) && attempt < 100)
        continue;
      ec = SystemError(error);
      return nullptr;
    }
    state->file.reset(file);
    state->temporary = std::move(temporary);
    break;
  }
  state->buffer.reserve(kBufferSize);
  return std::unique_ptr<OutputFile>(new OutputFile(std::move(state)));
}

void OutputFile::Write(std::string_view text) {
  if (state_->committed)
    return;
  state_->buffer.append(text);
  if (state_->buffer.size() >= kBufferSize)
    state_->Drain();
}

std::error_code OutputFile::Commit() {
  State& s = *state_;
  if (s.committed)
    return s.result;
  s.committed = true;
  s.Drain();
  std::error_code ec = s.failure;
  if (!ec && !FlushFileBuffers(s.file.get()))
    ec = LastError();
  if (!ec) {
    // Only a regular file, or nothing, is replaced.
    const DWORD attributes = GetFileAttributesW(s.target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        ec = SystemError(ERROR_CANT_ACCESS_FILE);
      else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        ec = SystemError(ERROR_DIRECTORY);
      else if (attributes & FILE_ATTRIBUTE_DEVICE)
        ec = SystemError(ERROR_FILE_EXISTS);
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
      ec = LastError();
    }
  }
  if (ec) {
    s.Discard();
    s.result = ec;
    return ec;
  }
  s.file.reset();
  if (!MoveFileExW(s.temporary.c_str(), s.target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ec = LastError();
    DeleteFileW(s.temporary.c_str());
  }
  s.result = ec;
  return ec;
}

FileIdentity OutputFile::identity() const {
  if (!state_->file.valid())
    return {};
  const win32::FileIdentity id = win32::IdentityOf(state_->file.get());
  if (!id.valid)
    return {};
  return {id.volume, id.index, true};
}

}  // namespace kv::platform
