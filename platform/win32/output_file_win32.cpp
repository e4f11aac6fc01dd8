// Windows output file for the last-action log and kvwipe's report: a
// temporary beside the file that goes when its handle closes, renamed over
// the file by that handle when complete.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "output_file.h"
#include "win32_support.h"

namespace kv::platform {

using win32::Handle;
using win32::LastError;

namespace {

constexpr size_t kRandomLength = 12;
constexpr wchar_t kRandomLetters[] =
    L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const wchar_t* kSuffix = L".tmp";

std::error_code SystemError(DWORD error) {
  return std::error_code(static_cast<int>(error), std::system_category());
}

// Marks the file open at `file` to go when its last handle closes, or
// keeps it after all. Acts on that handle's file alone, never on a name.
bool SetDeleteOnClose(HANDLE file, bool remove) {
  FILE_DISPOSITION_INFO disposition = {};
  disposition.DeleteFile = remove ? TRUE : FALSE;
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) !=
         FALSE;
}

// Renames the file open at `file` over `target` (a "\\?\" path), replacing
// a file of that name.
std::error_code RenameByHandle(HANDLE file, const std::wstring& target) {
  // The rename takes the system's own form of the path: "\??\" for "\\?\".
  std::wstring name = target;
  name[1] = L'?';
  const size_t size = offsetof(FILE_RENAME_INFO, FileName) + (name.size() + 1) * sizeof(wchar_t);
  std::vector<unsigned char> buffer(size);
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  info->ReplaceIfExists = TRUE;
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
  std::copy(name.begin(), name.end(), info->FileName);
  if (!SetFileInformationByHandle(file, FileRenameInfo, info, static_cast<DWORD>(size)))
    return LastError();
  return {};
}

}  // namespace

struct OutputFile::State {
  Handle file;
  std::wstring target;     // the file's "\\?\" path
  std::wstring temporary;  // the temporary's "\\?\" path
  bool marked = false;     // it goes when its handle closes
};

OutputFile::OutputFile(std::unique_ptr<State> state) : state_(state.release()) {}

void OutputFile::StateDeleter::operator()(State* state) const {
  delete state;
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

  auto state = std::make_unique<State>();
  state->target = target;
  std::random_device random;
  std::uniform_int_distribution<size_t> letter(0, sizeof kRandomLetters / sizeof(wchar_t) - 2);
  for (int attempt = 0;; ++attempt) {
    std::wstring temporary = folder + prefix;
    for (size_t i = 0; i < kRandomLength; ++i)
      temporary.push_back(kRandomLetters[letter(random)]);
    temporary += kSuffix;
    // Created anew, never through a reparse point; readers may look at it,
    // no one may write or remove it. It is marked to go when its handle
    // closes, so a killed program leaves nothing behind: no temporary is
    // ever removed by its name.
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if ((error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) && attempt < 100)
        continue;
      ec = SystemError(error);
      return nullptr;
    }
    // Where the file system cannot mark it, it is removed by its name when
    // it is not used, as the one file of that name that this handle held.
    state->marked = SetDeleteOnClose(file, true);
    state->file.reset(file);
    state->temporary = std::move(temporary);
    break;
  }
  return std::unique_ptr<OutputFile>(new OutputFile(std::move(state)));
}

std::error_code OutputFile::WriteOut(std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    DWORD written = 0;
    if (!WriteFile(state_->file.get(), data.data() + done, static_cast<DWORD>(data.size() - done),
                   &written, nullptr)) {
      return LastError();
    }
    if (written == 0)
      return SystemError(ERROR_DISK_FULL);
    done += written;
  }
  return {};
}

std::error_code OutputFile::CheckTarget() const {
  const DWORD attributes = GetFileAttributesW(state_->target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return GetLastError() == ERROR_FILE_NOT_FOUND ? std::error_code() : LastError();
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
    return SystemError(ERROR_CANT_ACCESS_FILE);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY)
    return SystemError(ERROR_DIRECTORY);
  if (attributes & FILE_ATTRIBUTE_DEVICE)
    return SystemError(ERROR_FILE_EXISTS);
  return {};
}

std::error_code OutputFile::Replace() {
  State& s = *state_;
  std::error_code ec;
  if (!FlushFileBuffers(s.file.get()))
    ec = LastError();
  // The mark comes off just before the rename, on the same handle: only a
  // program killed between the two leaves the temporary.
  if (!ec && s.marked && !SetDeleteOnClose(s.file.get(), false))
    ec = LastError();
  if (!ec)
    ec = RenameByHandle(s.file.get(), s.target);
  if (!ec)
    FlushFileBuffers(s.file.get());
  if (ec)
    Discard();
  s.file.reset();
  return ec;
}

// The temporary goes with its handle: it is marked so from the start, and
// marked again in case Replace had taken the mark off.
void OutputFile::Discard() {
  State& s = *state_;
  if (!s.file.valid())
    return;
  const bool gone = s.marked && SetDeleteOnClose(s.file.get(), true);
  s.file.reset();
  if (!gone)
    DeleteFileW(s.temporary.c_str());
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
