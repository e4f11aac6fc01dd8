// Free-space primitives on Windows.
//
// The folder is opened component by component without following a reparse
// point and held; every fill file is created relative to that handle
// (NtCreateFile with the folder as root), under a fresh hidden name
// ".kvfree-" followed by 16 hexadecimal digits, with FILE_CREATE (never an
// existing file), no sharing, and FILE_DELETE_ON_CLOSE: when its handle
// closes, whether the program ends, crashes or is killed, Windows deletes
// the file and its clusters are free again. Windows trims freed clusters of
// flash drives by itself; this layer offers no discard.
#include "win32_support.h"
// After windows.h, which they need.
#include <winioctl.h>
#include <winternl.h>

#include <cstdio>
#include <random>
#include <string>

#include "folder_handle.h"
#include "free_space_fs.h"

// Not in every SDK's headers.
#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif

namespace kv::platform {

using win32::Handle;

namespace {

// Zeros for every fill request; static storage costs no memory until read.
char zeros[kMaxFillRequest];

// How much may be appended between two flushes: enough for the cache to
// stream to the device, little enough that the final flush is short.
constexpr uint64_t kFlushWindow = 32u << 20;

constexpr LONG kStatusObjectNameCollision = static_cast<LONG>(0xC0000035L);

std::error_code SystemError(DWORD error) {
  return std::error_code(static_cast<int>(error), std::system_category());
}

class Win32FillFile : public FillFile {
 public:
  explicit Win32FillFile(Handle handle) : handle_(std::move(handle)) {}

  std::error_code Append(size_t count, size_t& written) override {
    written = 0;
    if (count > kMaxFillRequest)
      count = kMaxFillRequest;
    while (written < count) {
      DWORD n = 0;
      if (!WriteFile(handle_.get(), zeros + written, static_cast<DWORD>(count - written), &n,
                     nullptr)) {
        return win32::LastError();
      }
      if (n == 0)
        return SystemError(ERROR_DISK_FULL);
      written += n;
      appended_ += n;
    }
    return {};
  }

  std::error_code Settle(uint64_t& on_device) override {
    if (appended_ - on_device_ >= kFlushWindow) {
      if (std::error_code ec = Flush()) {
        on_device = on_device_;
        return ec;
      }
    }
    on_device = on_device_;
    return {};
  }

  std::error_code Flush() override {
    if (!FlushFileBuffers(handle_.get()))
      return win32::LastError();
    on_device_ = appended_;
    return {};
  }

 private:
  Handle handle_;
  uint64_t appended_ = 0;
  uint64_t on_device_ = 0;
};

class Win32Volume : public FreeSpaceVolume {
 public:
  Win32Volume(Handle folder, std::wstring long_path, std::filesystem::path path)
      : folder_(std::move(folder)), long_path_(std::move(long_path)), path_(std::move(path)) {}

  std::error_code Space(VolumeSpace& out) override {
    out = VolumeSpace{};
    ULARGE_INTEGER caller{}, total{}, free{};
    if (!GetDiskFreeSpaceExW(long_path_.c_str(), &caller, &total, &free))
      return win32::LastError();
    out.total = total.QuadPart;
    out.free = free.QuadPart;
    out.available = caller.QuadPart;  // the caller's share: quotas included
    std::wstring root(long_path_.size() + 2, L'\0');
    DWORD sectors = 0, bytes = 0, free_clusters = 0, clusters = 0;
    if (GetVolumePathNameW(long_path_.c_str(), root.data(), static_cast<DWORD>(root.size())) &&
        GetDiskFreeSpaceW(root.c_str(), &sectors, &bytes, &free_clusters, &clusters)) {
      out.block_size = static_cast<uint64_t>(sectors) * bytes;
    }
    if (out.block_size == 0)
      out.block_size = 4096;
    return {};
  }

  std::error_code Media(MediaInfo& out) override { return InspectMedia(path_, out); }

  bool MayUseReserved() const override { return false; }

  std::error_code CreateFillFile(std::unique_ptr<FillFile>& out) override {
    out.reset();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      wchar_t name[32];
      std::swprintf(name, 32, L".kvfree-%08x%08x", static_cast<unsigned>(random()),
                    static_cast<unsigned>(random()));
      const std::wstring text = name;
      UNICODE_STRING object_name;
      object_name.Buffer = const_cast<wchar_t*>(text.c_str());
      object_name.Length = static_cast<USHORT>(text.size() * sizeof(wchar_t));
      object_name.MaximumLength = object_name.Length;
      OBJECT_ATTRIBUTES attributes;
      InitializeObjectAttributes(&attributes, &object_name, OBJ_CASE_INSENSITIVE, folder_.get(),
                                 nullptr);
      IO_STATUS_BLOCK io{};
      HANDLE handle = nullptr;
      const NTSTATUS status = NtCreateFile(
          &handle, GENERIC_READ | GENERIC_WRITE | DELETE | SYNCHRONIZE, &attributes, &io, nullptr,
          FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, 0, FILE_CREATE,
          FILE_NON_DIRECTORY_FILE | FILE_DELETE_ON_CLOSE | FILE_SYNCHRONOUS_IO_NONALERT |
              FILE_SEQUENTIAL_ONLY,
          nullptr, 0);
      if (status == kStatusObjectNameCollision)
        continue;
      if (!NT_SUCCESS(status))
        return SystemError(RtlNtStatusToDosError(status));
      Handle file(handle);
      // A file made in a compressed folder is compressed, and zeros would
      // take no clusters. Where this fails the engine still notices a fill
      // that never fills.
      USHORT format = COMPRESSION_FORMAT_NONE;
      DWORD returned = 0;
      DeviceIoControl(file.get(), FSCTL_SET_COMPRESSION, &format, sizeof format, nullptr, 0,
                      &returned, nullptr);
      out = std::make_unique<Win32FillFile>(std::move(file));
      return {};
    }
    return SystemError(ERROR_FILE_EXISTS);
  }

  bool CanTrim() const override { return false; }

  std::error_code Trim(uint64_t, uint64_t, uint64_t& trimmed) override {
    trimmed = 0;
    return SystemError(ERROR_NOT_SUPPORTED);
  }

 private:
  Handle folder_;
  std::wstring long_path_;
  std::filesystem::path path_;
};

}  // namespace

FillLimit FillLimitOf(const std::error_code& ec) {
  if (ec.category() != std::system_category())
    return FillLimit::kNone;
  switch (static_cast<DWORD>(ec.value())) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FillLimit::kNoSpace;
    case ERROR_DISK_QUOTA_EXCEEDED:
      return FillLimit::kQuota;
    case ERROR_FILE_TOO_LARGE:
      return FillLimit::kFileTooLarge;
    default:
      return FillLimit::kNone;
  }
}

std::error_code OpenFreeSpaceVolume(const std::filesystem::path& folder,
                                    std::unique_ptr<FreeSpaceVolume>& out) {
  out.reset();
  std::wstring full = win32::LongPath(folder);
  if (full.empty())
    return SystemError(folder.empty() ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_NAME);
  Handle held;
  if (std::error_code ec = win32::OpenFolderNoFollow(full, win32::kFolderAccess, held))
    return ec;
  out = std::make_unique<Win32Volume>(std::move(held), std::move(full), folder);
  return {};
}

}  // namespace kv::platform
