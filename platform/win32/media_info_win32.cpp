// What a file is stored on, on Windows: the volume's file system from
// GetVolumeInformationByHandleW, the drive type, and the disk's seek penalty
// and TRIM support from IOCTL_STORAGE_QUERY_PROPERTY on the volume. Volumes
// that span disks, drivers that do not answer (Wine's among them) and
// network drives give an unknown medium.
#include "win32_support.h"
// After windows.h, which they need.
#include <winioctl.h>

#include <string>
#include <vector>

#include "folder_handle.h"
#include "media_info.h"
#include "tree_walk.h"

namespace kv::platform {

using win32::Handle;

namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

FileSystemClass ClassOf(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "ntfs" || lower == "fat" || lower == "fat12" || lower == "fat16" ||
      lower == "fat32" || lower == "exfat") {
    return FileSystemClass::kInPlace;
  }
  if (lower == "refs")
    return FileSystemClass::kCopyOnWrite;
  return FileSystemClass::kUnknown;
}

// Asks the storage stack under the open volume one standard property.
template <typename Descriptor>
bool QueryProperty(HANDLE volume, STORAGE_PROPERTY_ID id, Descriptor& out) {
  STORAGE_PROPERTY_QUERY query{};
  query.PropertyId = id;
  query.QueryType = PropertyStandardQuery;
  DWORD returned = 0;
  out = Descriptor{};
  return DeviceIoControl(volume, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, &out,
                         sizeof out, &returned, nullptr) &&
         returned >= sizeof out;
}

// The disks the volume lies on, as "PhysicalDriveN".
std::vector<std::string> DisksOf(HANDLE volume) {
  std::vector<std::string> disks;
  std::vector<unsigned char> buffer(sizeof(VOLUME_DISK_EXTENTS) + 31 * sizeof(DISK_EXTENT));
  DWORD returned = 0;
  if (!DeviceIoControl(volume, IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0, buffer.data(),
                       static_cast<DWORD>(buffer.size()), &returned, nullptr)) {
    return disks;
  }
  const auto* extents = reinterpret_cast<const VOLUME_DISK_EXTENTS*>(buffer.data());
  for (DWORD i = 0; i < extents->NumberOfDiskExtents && i < 32; ++i) {
    const std::string name = "PhysicalDrive" + std::to_string(extents->Extents[i].DiskNumber);
    bool known = false;
    for (const std::string& disk : disks)
      known = known || disk == name;
    if (!known)
      disks.push_back(name);
  }
  return disks;
}

// Fills the medium from the volume whose root is `root` ("\\?\C:\").
void InspectVolume(const std::wstring& root, MediaInfo& out) {
  const UINT type = GetDriveTypeW(root.c_str());
  if (type == DRIVE_REMOTE || root.starts_with(L"\\\\?\\UNC\\")) {
    out.fs_class = FileSystemClass::kNetwork;
    return;
  }
  if (type == DRIVE_RAMDISK) {
    out.fs_class = FileSystemClass::kMemory;
    return;
  }
  wchar_t name[64] = {};
  if (!GetVolumeNameForVolumeMountPointW(root.c_str(), name, 64))
    return;
  // "\\?\Volume{...}\" names the root folder; without the last separator it
  // names the volume itself, which takes storage requests with no access
  // rights at all.
  std::wstring device = name;
  if (!device.empty() && device.back() == L'\\')
    device.pop_back();
  out.device = win32::Utf8FromWide(device);
  out.stack.push_back(out.device);
  Handle volume(CreateFileW(device.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr));
  if (!volume.valid())
    return;
  DEVICE_SEEK_PENALTY_DESCRIPTOR seek;
  if (QueryProperty(volume.get(), StorageDeviceSeekPenaltyProperty, seek))
    out.media = seek.IncursSeekPenalty ? MediaKind::kRotational : MediaKind::kFlash;
  DEVICE_TRIM_DESCRIPTOR trim;
  if (QueryProperty(volume.get(), StorageDeviceTrimProperty, trim))
    out.discard = trim.TrimEnabled != FALSE;
  out.disks = DisksOf(volume.get());
  for (const std::string& disk : out.disks)
    out.stack.push_back(disk);
  if (out.disks.size() > 1)
    out.media = MediaKind::kUnknown;  // the answer above is for one disk only
}

}  // namespace

std::error_code InspectMedia(const std::filesystem::path& path, MediaInfo& out) {
  out = MediaInfo{};
  const std::wstring full = win32::LongPath(path);
  if (full.empty())
    return std::error_code(ERROR_INVALID_NAME, std::system_category());
  // The folder is reached without following a reparse point; the last name
  // is opened as itself.
  std::wstring root, rest;
  win32::SplitRoot(full, root, rest);
  while (!rest.empty() && rest.back() == L'\\')
    rest.pop_back();
  const size_t slash = rest.rfind(L'\\');
  const std::wstring folder = slash == std::wstring::npos ? root : root + rest.substr(0, slash + 1);
  const std::wstring name = slash == std::wstring::npos ? rest : rest.substr(slash + 1);
  Handle held;
  if (std::error_code ec = win32::OpenFolderNoFollow(folder, win32::kFolderAccess, held))
    return ec;
  Handle item;
  if (name.empty()) {
    item = std::move(held);
  } else if (std::error_code ec = win32::OpenRelative(
                 held.get(), name, FILE_READ_ATTRIBUTES,
                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0, item)) {
    return ec;
  }
  wchar_t fs_name[MAX_PATH + 1] = {};
  DWORD serial = 0;
  if (GetVolumeInformationByHandleW(item.get(), nullptr, 0, &serial, nullptr, nullptr, fs_name,
                                    MAX_PATH + 1)) {
    out.filesystem = win32::Utf8FromWide(fs_name);
    out.fs_class = ClassOf(out.filesystem);
    out.device_id = serial;
  }
  // The volume that holds the item: its mount point, from the path that
  // reached it (a folder where another volume is mounted was refused above).
  std::vector<wchar_t> mount(full.size() + 2);
  if (GetVolumePathNameW(full.c_str(), mount.data(), static_cast<DWORD>(mount.size())))
    InspectVolume(mount.data(), out);
  else
    InspectVolume(root, out);
  return {};
}

std::error_code InspectFileStorage(const std::filesystem::path& path, bool check_shared,
                                   FileStorage& out) {
  (void)path;
  (void)check_shared;
  // Windows keeps no inline data or data journal of this kind, and neither
  // NTFS nor ReFS tells cheaply whether a cluster is shared with a block
  // clone: nothing is claimed.
  out = FileStorage{};
  return {};
}

std::error_code InspectWalkedStorage(const WalkedEntry& entry, bool check_shared,
                                     FileStorage& out) {
  return InspectFileStorage(entry.path, check_shared, out);
}

struct MountWatch::State {};

MountWatch::MountWatch() : state_(std::make_unique<State>()) {}

MountWatch::~MountWatch() = default;

bool MountWatch::Changed() {
  return false;
}

}  // namespace kv::platform
