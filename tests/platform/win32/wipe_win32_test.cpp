// The shredder against real Win32 semantics: files held open by another
// program, attributes, and paths that only the wide "\\?\" API reaches.
#include <windows.h>
// After windows.h, which it needs.
#include <winioctl.h>
// After windows.h, which it needs.
#include <restartmanager.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "folder_handle.h"
#include "kvsys.h"
#include "shredder.h"
#include "system_info.h"
#include "test_util.h"
#include "tree_walk.h"
#include "win32/helper_process.h"
#include "wipe_fs.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A handle that another program would hold, closed at the end of the scope.
class Held {
 public:
  Held(const fs::path& path, DWORD share)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~Held() {
    if (handle_ != INVALID_HANDLE_VALUE)
      CloseHandle(handle_);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

constexpr DWORD kNoHolder = ~DWORD{0};

TEST(WipeWin32, FailureTableWithFilesHeldOpen) {
  const std::string content = test::Pattern(4000);
  struct Case {
    const char* what;
    DWORD attributes;  // set before the wipe; 0 for a missing file
    DWORD holder_share;
    int16_t passes;
    WipeResult expected;
    const char* remains;  // nullptr: gone; "" : kept empty; "content": kept intact
  };
  const Case cases[] = {
      {"held, sharing read and write", FILE_ATTRIBUTE_NORMAL, FILE_SHARE_READ | FILE_SHARE_WRITE, 2,
       kDeleteFailed, ""},
      {"held without sharing", FILE_ATTRIBUTE_NORMAL, 0, 2, kPassFailed, "content"},
      {"held without sharing, no pass", FILE_ATTRIBUTE_NORMAL, 0, 0, kDeleteFailed, "content"},
      {"read-only", FILE_ATTRIBUTE_READONLY, kNoHolder, 1, kWipeOk, nullptr},
      {"hidden", FILE_ATTRIBUTE_HIDDEN, kNoHolder, 1, kWipeOk, nullptr},
      {"system", FILE_ATTRIBUTE_SYSTEM, kNoHolder, 1, kWipeOk, nullptr},
      {"read-only, hidden and system",
       FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, kNoHolder, 3,
       kWipeOk, nullptr},
      {"missing file", 0, kNoHolder, 2, kPassFailed, nullptr},
      {"missing file, no pass", 0, kNoHolder, 0, kLengthFailed, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path path = dir / "file.dat";
    if (c.attributes != 0) {
      WriteBytes(path, content);
      ASSERT_TRUE(SetFileAttributesW(path.c_str(), c.attributes));
    }
    {
      std::optional<Held> holder;
      if (c.holder_share != kNoHolder) {
        holder.emplace(path, c.holder_share);
        ASSERT_TRUE(holder->valid());
      }
      EXPECT_EQ(WipeFile(path, c.passes), c.expected);
    }
    if (c.remains == nullptr) {
      EXPECT_FALSE(fs::exists(path));
    } else {
      EXPECT_EQ(ReadBytes(path), std::string(c.remains) == "content" ? content : "");
    }
  }
}

// Whether the Restart Manager itself lists the process `pid` among those
// that hold `path` open. Wine's RmGetList is a stub that lists none.
bool RestartManagerLists(const fs::path& path, DWORD pid) {
  DWORD session = 0;
  WCHAR key[CCH_RM_SESSION_KEY + 1] = {};
  if (RmStartSession(&session, 0, key) != ERROR_SUCCESS)
    return false;
  LPCWSTR files[] = {path.c_str()};
  RM_PROCESS_INFO found[16];
  UINT needed = 0, count = 16;
  DWORD reasons = 0;
  const bool listed =
      RmRegisterResources(session, 1, files, 0, nullptr, 0, nullptr) == ERROR_SUCCESS &&
      RmGetList(session, &needed, &count, found, &reasons) == ERROR_SUCCESS &&
      std::any_of(found, found + std::min<UINT>(count, 16),
                  [pid](const RM_PROCESS_INFO& info) { return info.Process.dwProcessId == pid; });
  RmEndSession(session);
  return listed;
}

TEST(WipeWin32, AFileHeldWithoutSharingByAnotherProgramNamesIt) {
  struct Case {
    const char* what;
    int16_t passes;
    WipeStep step;
  };
  const Case cases[] = {
      {"at the overwrite", 2, WipeStep::kOverwrite},
      {"at the deletion", 0, WipeStep::kDelete},
  };
  bool named = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path path = dir / "held.dat";
    WriteBytes(path, "content");
    test::HelperProcess holder(L"hold", path.native());
    ASSERT_TRUE(holder.ready()) << holder.first_line();
    const WipeOutcome out = WipeFileOutcome(path, c.passes);
    EXPECT_EQ(out.step, c.step);
    // Named or not, the reason stays a sharing violation.
    EXPECT_EQ(
        out.reason.default_error_condition(),
        std::error_code(ERROR_SHARING_VIOLATION, std::system_category()).default_error_condition());
    named = RestartManagerLists(path, holder.pid());
    if (named) {
      EXPECT_EQ(out.reason.message(),
                "in use by kv_win32_test_helper.exe (PID " + std::to_string(holder.pid()) + ")");
    } else {
      EXPECT_EQ(out.reason, std::error_code(ERROR_SHARING_VIOLATION, std::system_category()))
          << out.reason.message();
    }
    holder.Release();
  }
  if (!named)
    GTEST_SKIP() << "the Restart Manager names no holder here (Wine's RmGetList is a stub): "
                    "only the plain reason was checked";
}

TEST(WipeWin32, MissingFolderFailsAtTheDeletion) {
  TempDir dir;
  EXPECT_EQ(WipeFile(dir / "no-folder" / "file.dat", 1), kDeleteFailed);
  EXPECT_FALSE(fs::exists(dir / "no-folder"));
}

TEST(WipeWin32, MakeWritableLeavesTheArchiveAttributeAlone) {
  TempDir dir;
  const fs::path path = dir / "file.dat";
  WriteBytes(path, "x");
  for (DWORD before : {DWORD{FILE_ATTRIBUTE_NORMAL}, DWORD{FILE_ATTRIBUTE_READONLY},
                       DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}}) {
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), before));
    std::unique_ptr<platform::EntryRef> entry;
    ASSERT_FALSE(platform::EntryRef::Open(path, entry));
    platform::NodeInfo node;
    ASSERT_FALSE(entry->Inspect(node));
    EXPECT_FALSE(entry->MakeWritable(node));
    EXPECT_EQ(GetFileAttributesW(path.c_str()), DWORD{FILE_ATTRIBUTE_ARCHIVE}) << before;
  }
}

// Writes `content` through the "\\?\" form, which plain library calls lack.
void WriteLong(const std::wstring& path, const std::string& content) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  EXPECT_TRUE(
      WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
  CloseHandle(file);
}

bool ExistsLong(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Removes everything inside the folder `path` ("\\?\" form), which may hold
// names that plain paths cannot reach and that TempDir's cleanup would stall
// on. Runs when the scope ends, whatever the test's outcome.
class LongCleanup {
 public:
  explicit LongCleanup(std::wstring path) : path_(std::move(path)) {
    while (path_.ends_with(L'\\'))
      path_.pop_back();
  }
  ~LongCleanup() { Empty(path_); }
  LongCleanup(const LongCleanup&) = delete;
  LongCleanup& operator=(const LongCleanup&) = delete;

 private:
  static void Empty(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
      return;
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..")
        continue;
      const std::wstring path = folder + L"\\" + name;
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        Empty(path);
        RemoveDirectoryW(path.c_str());
      } else {
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(find, &found));
    FindClose(find);
  }
  std::wstring path_;
};

TEST(WipeWin32, LongPathsAndNamesOutsideTheAnsiCodePageAreWiped) {
  TempDir dir;
  // Over 260 characters in all, each folder name within the 255 of a name.
  std::wstring folder = L"\\\\?\\" + dir.path().native();
  for (int i = 0; i < 3; ++i) {
    folder += L"\\" + std::wstring(100, static_cast<wchar_t>(L'a' + i));
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  }
  const std::wstring names[] = {
      folder + L"\\long.dat",
      dir.path().native() + L"\\\u4e2d\u6587 \u0394\u03b5\u03bb\u03c4\u03b1.dat",
  };
  for (const std::wstring& name : names) {
    SCOPED_TRACE(fs::path(name).string());
    WriteLong(name, test::Pattern(3000));
    test::RecordingHost host;
    EXPECT_EQ(WipeFile(fs::path(name), 2, &host), kWipeOk);
    EXPECT_EQ(host.file_bar.back(), 100) << "the pass did not reach the end of the file";
    EXPECT_FALSE(ExistsLong(name));
  }
  EXPECT_GT(names[0].size(), 4u + 260u);
  // The long folders stay; the test folder's cleanup cannot reach them.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(RemoveDirectoryW(folder.c_str()));
    folder.resize(folder.rfind(L'\\'));
  }
}

TEST(WipeWin32, EveryStepWorksInTheFolderFirstReachedAndOnTheFileFirstSeen) {
  TempDir dir;
  fs::create_directories(dir / "sub");
  WriteBytes(dir / "sub" / "file.dat", test::Pattern(3000));
  std::unique_ptr<platform::EntryRef> entry;
  ASSERT_FALSE(platform::EntryRef::Open(dir / "sub" / "file.dat", entry));
  platform::NodeInfo node;
  ASSERT_FALSE(entry->Inspect(node));
  ASSERT_EQ(node.kind, platform::NodeKind::kRegular);
  EXPECT_EQ(node.size, 3000);

  // The folder is renamed and another takes its name: the entry keeps
  // working on the folder it reached.
  ASSERT_TRUE(MoveFileExW((dir / "sub").c_str(), (dir / "moved").c_str(), 0)) << GetLastError();
  fs::create_directories(dir / "sub");
  WriteBytes(dir / "sub" / "file.dat", "keep");
  {
    std::unique_ptr<platform::WipeHandle> file;
    ASSERT_FALSE(entry->OpenFile(node, file));
    EXPECT_EQ(file->Length(), 3000);
    size_t written = 0;
    EXPECT_FALSE(file->WriteZerosAt(0, 3000, written));
    EXPECT_EQ(written, 3000u);
    EXPECT_FALSE(file->Flush(nullptr));
  }
  EXPECT_EQ(ReadBytes(dir / "moved" / "file.dat"), std::string(3000, '\0'));

  // The name now holds another file: no step touches it.
  WriteBytes(dir / "moved" / "other.dat", "other");
  ASSERT_TRUE(MoveFileExW((dir / "moved" / "other.dat").c_str(),
                          (dir / "moved" / "file.dat").c_str(), MOVEFILE_REPLACE_EXISTING));
  std::unique_ptr<platform::WipeHandle> file;
  EXPECT_EQ(entry->MakeWritable(node), platform::WipeErrc::kChanged);
  EXPECT_EQ(entry->OpenFile(node, file), platform::WipeErrc::kChanged);
  EXPECT_EQ(entry->Remove(node), platform::WipeErrc::kChanged);
  EXPECT_EQ(ReadBytes(dir / "moved" / "file.dat"), "other");
  EXPECT_EQ(ReadBytes(dir / "sub" / "file.dat"), "keep");

  // Seen again, it is removed in the folder the entry holds, and the result
  // says what happened there. (Wine drops the removal of a file whose folder
  // was renamed after it was opened; Windows removes it.)
  ASSERT_FALSE(entry->Inspect(node));
  const std::error_code removed = entry->Remove(node);
  EXPECT_EQ(!removed, !fs::exists(dir / "moved" / "file.dat")) << removed.message();
  EXPECT_EQ(ReadBytes(dir / "sub" / "file.dat"), "keep");
  ASSERT_FALSE(entry->Inspect(node));
  EXPECT_EQ(node.kind == platform::NodeKind::kMissing, !removed);
}

// True under Wine, whose ntdll has an export of its own.
bool RunsUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// What the deletion seam does: the checked entry moves away and another
// takes its name, after the check and before the deletion.
struct SwapAtDeletion {
  static inline fs::path name, moved, intruder;
  static inline bool swapped = false;
  static void Swap(HANDLE) {
    swapped = MoveFileExW(name.c_str(), moved.c_str(), 0) &&
              MoveFileExW(intruder.c_str(), name.c_str(), 0);
  }
  SwapAtDeletion() {
    swapped = false;
    platform::win32::g_before_deletion = &Swap;
  }
  ~SwapAtDeletion() { platform::win32::g_before_deletion = nullptr; }
};

TEST(WipeWin32, TheDeletionRemovesTheCheckedEntryNotOneRenamedIntoItsName) {
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "empty folder" : "file");
    TempDir dir;
    SwapAtDeletion::name = dir / "entry";
    SwapAtDeletion::moved = dir / "moved";
    SwapAtDeletion::intruder = dir / "intruder";
    if (folder) {
      fs::create_directory(dir / "entry");
      fs::create_directory(dir / "intruder");
      WriteBytes(dir / "intruder" / "inside", "keep");
    } else {
      WriteBytes(dir / "entry", "checked");
      WriteBytes(dir / "intruder", "keep");
    }
    std::unique_ptr<platform::EntryRef> entry;
    ASSERT_FALSE(platform::EntryRef::Open(dir / "entry", entry));
    platform::NodeInfo node;
    ASSERT_FALSE(entry->Inspect(node));
    std::error_code removed;
    {
      const SwapAtDeletion swap;
      removed = folder ? entry->RemoveFolder(platform::IdentityOf(node)) : entry->Remove(node);
      ASSERT_TRUE(SwapAtDeletion::swapped) << GetLastError();
    }
    EXPECT_FALSE(removed) << removed.message();
    if (folder) {
      EXPECT_EQ(ReadBytes(dir / "entry" / "inside"), "keep");
    } else {
      EXPECT_EQ(ReadBytes(dir / "entry"), "keep");
    }
    // Wine drops the deletion of an entry renamed after its handle was
    // opened: there the checked entry stays under its new name.
    if (!RunsUnderWine()) {
      EXPECT_FALSE(fs::exists(dir / "moved")) << "the checked entry was left";
    }
  }
  if (RunsUnderWine())
    GTEST_SKIP() << "Wine drops the deletion of an entry renamed after it was opened: only that "
                    "the entry that took its name is kept was checked";
}

TEST(WipeWin32, FoldersAreNeverOpenedForWritingOrRemoved) {
  TempDir dir;
  fs::create_directories(dir / "folder" / "inner");
  std::unique_ptr<platform::EntryRef> entry;
  ASSERT_FALSE(platform::EntryRef::Open(dir / "folder", entry));
  platform::NodeInfo node;
  ASSERT_FALSE(entry->Inspect(node));
  EXPECT_EQ(node.kind, platform::NodeKind::kFolder);
  std::unique_ptr<platform::WipeHandle> file;
  EXPECT_EQ(entry->OpenFile(node, file), platform::WipeErrc::kNotAFile);
  EXPECT_EQ(entry->Remove(node), platform::WipeErrc::kNotAFile);
  // A folder where a file was listed is not removed either.
  fs::remove(dir / "folder" / "inner");
  platform::NodeInfo as_file = node;
  as_file.kind = platform::NodeKind::kLink;
  EXPECT_EQ(entry->Remove(as_file), platform::WipeErrc::kNotAFile);
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  // A file in place of a folder of the path: the entry cannot be reached.
  WriteBytes(dir / "plain", "x");
  EXPECT_TRUE(platform::EntryRef::Open(dir / "plain" / "file.dat", entry));
  EXPECT_EQ(platform::InspectNode(dir / "plain" / "file.dat").kind, platform::NodeKind::kMissing);
}

// Makes `link` (a new, empty folder) a junction to the folder `target`, as
// mklink /J does. False where the file system or Wine cannot store one.
bool TryCreateJunction(const fs::path& target, const fs::path& link) {
  if (!CreateDirectoryW(link.c_str(), nullptr))
    return false;
  const HANDLE handle =
      CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    RemoveDirectoryW(link.c_str());
    return false;
  }
  // The mount-point layout of a reparse buffer: the NT name the junction
  // leads to, then the name shown for it, both null-terminated.
  const std::wstring substitute = L"\\??\\" + fs::absolute(target).native();
  const std::wstring print = fs::absolute(target).native();
  const size_t names = (substitute.size() + 1 + print.size() + 1) * sizeof(wchar_t);
  std::vector<unsigned char> buffer(16 + names);
  auto put16 = [&buffer](size_t at, size_t value) {
    const auto v = static_cast<uint16_t>(value);
    std::memcpy(buffer.data() + at, &v, sizeof v);
  };
  const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
  std::memcpy(buffer.data(), &tag, sizeof tag);
  put16(4, 8 + names);                                   // ReparseDataLength
  put16(8, 0);                                           // SubstituteNameOffset
  put16(10, substitute.size() * sizeof(wchar_t));        // SubstituteNameLength
  put16(12, (substitute.size() + 1) * sizeof(wchar_t));  // PrintNameOffset
  put16(14, print.size() * sizeof(wchar_t));             // PrintNameLength
  std::memcpy(buffer.data() + 16, substitute.c_str(), (substitute.size() + 1) * sizeof(wchar_t));
  std::memcpy(buffer.data() + 16 + (substitute.size() + 1) * sizeof(wchar_t), print.c_str(),
              (print.size() + 1) * sizeof(wchar_t));
  DWORD returned = 0;
  const bool made =
      DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, buffer.data(),
                      static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr) != 0;
  CloseHandle(handle);
  // Only a real reparse point counts: a stub that claims success is no use.
  const DWORD attributes = GetFileAttributesW(link.c_str());
  if (made && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return true;
  }
  RemoveDirectoryW(link.c_str());
  return false;
}

// A link to the folder `target`: a junction, or else a folder symbolic link.
bool TryCreateFolderLink(const fs::path& target, const fs::path& link) {
  if (TryCreateJunction(target, link))
    return true;
  if (!test::TryCreateSymlink(target, link))
    return false;
  const DWORD attributes = GetFileAttributesW(link.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

constexpr const char* kNoLinks =
    "this file system cannot store junctions or folder symbolic links (Wine cannot)";

TEST(WipeWin32, ALinkInAFolderOfThePathFailsTheEntryAndWritesNothing) {
  TempDir dir;
  fs::create_directories(dir / "real");
  fs::create_directories(dir / "parent");
  WriteBytes(dir / "real" / "file.dat", "keep");
  if (!TryCreateFolderLink(dir / "real", dir / "parent" / "link"))
    GTEST_SKIP() << kNoLinks;
  for (int16_t passes : {int16_t{0}, int16_t{2}}) {
    const WipeOutcome out = WipeFileOutcome(dir / "parent" / "link" / "file.dat", passes);
    EXPECT_EQ(out.code, kDeleteFailed);
    EXPECT_EQ(out.step, WipeStep::kFolder);
    EXPECT_EQ(out.reason, platform::WipeErrc::kLinkInPath);
  }
  EXPECT_EQ(ReadBytes(dir / "real" / "file.dat"), "keep");
  // The walk delivers the link as itself and never lists what lies behind it.
  std::vector<fs::path> found;
  platform::WalkFolder(
      dir / "parent", [&found](platform::WalkedEntry&& e) { found.push_back(e.path); }, nullptr);
  EXPECT_EQ(found, std::vector<fs::path>{dir / "parent" / "link"});
}

TEST(WipeWin32, AFolderSwappedForALinkDuringTheWipeIsNotFollowed) {
  TempDir dir;
  fs::create_directories(dir / "sub");
  fs::create_directories(dir / "victim");
  WriteBytes(dir / "sub" / "file.dat", test::Pattern(5000));
  WriteBytes(dir / "victim" / "file.dat", "keep");
  if (!TryCreateFolderLink(dir / "victim", dir / "probe"))
    GTEST_SKIP() << kNoLinks;
  RemoveDirectoryW((dir / "probe").c_str());
  test::RecordingHost host;
  bool swapped = false;
  bool rename_refused = false;
  host.on_messages = [&](int) {
    if (swapped || rename_refused)
      return;
    // The first pass is running: the listed folder moves away and a link to
    // another folder takes its name.
    if (!MoveFileExW((dir / "sub").c_str(), (dir / "moved").c_str(), 0)) {
      rename_refused = true;
      return;
    }
    swapped = true;
    ASSERT_TRUE(TryCreateFolderLink(dir / "victim", dir / "sub"));
  };
  const WipeOutcome out = WipeFileOutcome(dir / "sub" / "file.dat", 2, &host);
  if (rename_refused) {
    EXPECT_EQ(out.code, kWipeOk);
    GTEST_SKIP() << "the system keeps a folder whose file is open from being renamed";
  }
  ASSERT_TRUE(swapped);
  // Every step kept working on the folder it reached first.
  EXPECT_EQ(out.code, kWipeOk);
  EXPECT_EQ(ReadBytes(dir / "victim" / "file.dat"), "keep");
  EXPECT_FALSE(fs::exists(dir / "moved" / "file.dat"));
}

// Allocated bytes of the file on the disk, which holes do not count in.
uint64_t AllocatedSize(const fs::path& path) {
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return 0;
  FILE_STANDARD_INFO info{};
  const bool known = GetFileInformationByHandleEx(file, FileStandardInfo, &info, sizeof info);
  CloseHandle(file);
  return known ? static_cast<uint64_t>(info.AllocationSize.QuadPart) : 0;
}

TEST(WipeWin32, HolesOfASparseFileAreNeverFilled) {
  TempDir dir;
  const fs::path path = dir / "sparse.dat";
  constexpr int64_t kSize = 64 << 20;
  constexpr int64_t kDataAt = 40 << 20;
  {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD returned = 0;
    const bool sparse =
        DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr) != 0;
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = kSize;
    EXPECT_TRUE(SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end));
    const std::string data = test::Pattern(4096);
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(kDataAt);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, &at));
    CloseHandle(file);
    if (!sparse)
      GTEST_SKIP() << "FSCTL_SET_SPARSE is not supported here";
  }
  const uint64_t allocated = AllocatedSize(path);
  if (allocated >= static_cast<uint64_t>(kSize) / 2)
    GTEST_SKIP() << "the file system stores no holes";

  std::unique_ptr<platform::EntryRef> entry;
  ASSERT_FALSE(platform::EntryRef::Open(path, entry));
  platform::NodeInfo node;
  ASSERT_FALSE(entry->Inspect(node));
  {
    std::unique_ptr<platform::WipeHandle> file;
    ASSERT_FALSE(entry->OpenFile(node, file));
    uint64_t start = 0, end = 0;
    ASSERT_FALSE(file->NextDataRange(0, kSize, start, end));
    if (start == 0 && end == static_cast<uint64_t>(kSize))
      GTEST_SKIP() << "FSCTL_QUERY_ALLOCATED_RANGES does not report holes here";
    EXPECT_LE(start, static_cast<uint64_t>(kDataAt));
    EXPECT_GT(end, static_cast<uint64_t>(kDataAt));
    EXPECT_GT(start, 0u) << "the leading hole was reported as data";
    // Past the data, only the trailing hole is left.
    ASSERT_FALSE(file->NextDataRange(end, kSize, start, end));
    EXPECT_EQ(start, static_cast<uint64_t>(kSize));
    EXPECT_EQ(end, static_cast<uint64_t>(kSize));
  }
  test::RecordingHost host;
  uint64_t most = 0;
  host.on_messages = [&](int) { most = std::max(most, AllocatedSize(path)); };
  EXPECT_EQ(WipeFile(path, 2, &host), kWipeOk);
  EXPECT_GT(most, 0u);
  EXPECT_LE(most, allocated) << "a hole was written";
  EXPECT_FALSE(fs::exists(path));
}

TEST(WipeWin32, TheWalkReachesFoldersBeyondTheLengthLimit) {
  TempDir dir;
  std::wstring folder = L"\\\\?\\" + dir.path().native();
  for (int i = 0; i < 4; ++i) {
    folder += L"\\" + std::wstring(100, static_cast<wchar_t>(L'a' + i));
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  }
  WriteLong(folder + L"\\deep.dat", "x");
  std::vector<fs::path> found;
  std::vector<fs::path> problems;
  platform::WalkFolder(
      dir.path(), [&found](platform::WalkedEntry&& e) { found.push_back(e.path); },
      [&problems](const fs::path& p, std::error_code) { problems.push_back(p); });
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].native(), folder.substr(4) + L"\\deep.dat");
  EXPECT_EQ(WipeFile(found[0], 1), kWipeOk);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(RemoveDirectoryW(folder.c_str()));
    folder.resize(folder.rfind(L'\\'));
  }
}

// Names that a plain Win32 path changes on the way (trailing dots and blanks
// dropped) or turns into a device, in folders of such names too. The walk
// delivers paths that lead back to each entry, so every one is wiped.
TEST(WipeWin32, TheWalkDeliversPathsThatLeadBackToEachEntry) {
  TempDir dir;
  const std::wstring root = L"\\\\?\\" + dir.path().native() + L"\\";
  const LongCleanup cleanup(root);
  for (const wchar_t* folder : {L"dir.", L"com1", L"sub "})
    ASSERT_TRUE(CreateDirectoryW((root + folder).c_str(), nullptr)) << GetLastError();
  const std::vector<std::wstring> names = {
      L"a.txt.",   L"b.txt ",         L"CON",           L"con.txt",       L"NUL", L"aux", L"plain",
      L"dir.\\in", L"com1\\lpt1.txt", L"sub \\nul.txt", L"dir.\\trail..",
  };
  for (const std::wstring& name : names)
    WriteLong(root + name, "data of " + fs::path(name).string());

  std::vector<fs::path> found;
  std::vector<std::string> problems;
  platform::WalkFolder(
      dir.path(), [&found](platform::WalkedEntry&& e) { found.push_back(e.path); },
      [&problems](const fs::path& p, std::error_code ec) {
        problems.push_back(p.string() + ": " + ec.message());
      });
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(found.size(), names.size());
  // A name that needs no other form keeps the spelling of the walked folder.
  EXPECT_NE(std::find(found.begin(), found.end(), dir / "plain"), found.end());
  for (const fs::path& path : found) {
    SCOPED_TRACE(path.string());
    const WipeOutcome out = WipeFileOutcome(path, 1);
    EXPECT_EQ(out.code, kWipeOk) << out.reason.message();
  }
  for (const std::wstring& name : names)
    EXPECT_FALSE(ExistsLong(root + name)) << fs::path(name).string();
}

// The log's ANSI text marks what the code page lacks; a best fit would name
// another file ("foo.txt" for "\uFF46oo.txt").
TEST(WipeWin32, NarrowTextNeverMakesALookAlike) {
  for (const wchar_t* name : {L"\uFF46oo.txt", L"a\u2215b.txt"}) {
    const std::string text = platform::NarrowText(fs::path(name));
    EXPECT_EQ(text.size(), 7u) << text;
    EXPECT_EQ(text.find_first_of("f/\\"), std::string::npos) << text;
  }
}

// A file with a second name is risky, and so is anything below the Program
// Files folder, whatever the path's characters or its spelling.
TEST(WipeWin32, FileIsRiskyJudgesTheFileThatThePathNames) {
  TempDir dir;
  const std::wstring root = L"\\\\?\\" + dir.path().native() + L"\\";
  const LongCleanup cleanup(root);
  struct Case {
    std::wstring path;
    bool risky;
  };
  std::vector<Case> cases;
  // Outside the ANSI code page, and a name that only the "\\?\" form keeps:
  // each has a second name.
  for (const wchar_t* name : {L"\u4E2D\u6587.txt", L"a.txt."}) {
    WriteLong(root + name, "x");
    ASSERT_TRUE(CreateHardLinkW((root + name + L"2").c_str(), (root + name).c_str(), nullptr));
    cases.push_back({root + name, true});
  }
  WriteLong(root + L"single.txt.", "x");
  cases.push_back({root + L"single.txt.", false});
  // The same Program Files folder by its 8.3 short name.
  wchar_t program_files[MAX_PATH];
  DWORD size = GetEnvironmentVariableW(L"ProgramFiles", program_files, MAX_PATH);
  ASSERT_TRUE(size > 0 && size < MAX_PATH);
  const std::wstring common = std::wstring(program_files, size) + L"\\Common Files";
  wchar_t short_name[MAX_PATH];
  size = GetShortPathNameW(common.c_str(), short_name, MAX_PATH);
  const bool has_short_name = size > 0 && size < MAX_PATH && common != short_name;
  if (has_short_name) {
    cases.push_back({common, true});
    cases.push_back({std::wstring(short_name, size), true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(fs::path(c.path).string());
    EXPECT_EQ(FileIsRiskyW(c.path.c_str()) != 0, c.risky);
  }
  if (has_short_name) {
    // The narrow export takes the short name in the ANSI code page.
    const std::string narrow = fs::path(short_name).string();
    EXPECT_NE(FileIsRisky(narrow.c_str()), 0) << narrow;
  } else {
    GTEST_SKIP() << "this volume gives no 8.3 short names";
  }
}

// Named data streams ("file.txt:secret") keep their own clusters: the wipe
// overwrites them with the file, and a name that is itself a stream's is
// refused rather than mistaken for a file.
TEST(WipeWin32, NamedStreamsAreOverwrittenWithTheirFile) {
  TempDir dir;
  const fs::path file = dir / "file.txt";
  const std::string data = test::Pattern(3000);
  const std::string secret = test::Pattern(5000, 'A');
  WriteBytes(file, data);
  const fs::path stream = dir / "file.txt:secret";
  WriteLong(stream.native(), secret);

  // Under Wine "file.txt:secret" is a file of its own: a name with a stream
  // separator is left alone all the same.
  const WipeOutcome named = WipeFileOutcome(stream, 1);
  EXPECT_EQ(named.code, kPassFailed);
  EXPECT_EQ(named.step, WipeStep::kInspect);
  EXPECT_EQ(named.reason, platform::WipeErrc::kBadName);
  EXPECT_TRUE(ReadBytes(stream) == secret);

  DWORD flags = 0;
  {
    const HANDLE handle = CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(
        GetVolumeInformationByHandleW(handle, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0));
    CloseHandle(handle);
  }
  if (!(flags & FILE_NAMED_STREAMS))
    GTEST_SKIP() << "this volume has no named streams (Wine keeps \"name:stream\" as a file "
                    "of its own)";
  std::unique_ptr<platform::EntryRef> entry;
  ASSERT_FALSE(platform::EntryRef::Open(file, entry));
  platform::NodeInfo node;
  ASSERT_FALSE(entry->Inspect(node));
  {
    std::unique_ptr<platform::WipeHandle> handle;
    ASSERT_FALSE(entry->OpenFile(node, handle));
    ASSERT_EQ(handle->Length(), static_cast<int64_t>(data.size() + secret.size()));
    uint64_t start = 0, end = 0;
    ASSERT_FALSE(handle->NextDataRange(0, handle->Length(), start, end));
    EXPECT_EQ(start, 0u);
    for (uint64_t at = 0; at < static_cast<uint64_t>(handle->Length());) {
      size_t written = 0;
      ASSERT_FALSE(handle->WriteZerosAt(at, 1000, written));
      at += written;
    }
    EXPECT_FALSE(handle->Flush(nullptr));
  }
  EXPECT_TRUE(ReadBytes(stream) == std::string(secret.size(), '\0'));
  EXPECT_TRUE(ReadBytes(file) == std::string(data.size(), '\0'));
  EXPECT_EQ(WipeFile(file, 2), kWipeOk);
  EXPECT_FALSE(fs::exists(file));
}

// Where the volume keeps the names of deleted files (NTFS, which Wine
// reports for every drive; FAT and exFAT), a file is deleted under a random
// name of its own length, through its checked handle, and the fillers made
// for its folder go again.
std::vector<std::wstring> g_deleted_names;
void RecordName(HANDLE handle) {
  wchar_t name[MAX_PATH * 4] = {};
  const DWORD length = GetFinalPathNameByHandleW(handle, name, MAX_PATH * 4, 0);
  const std::wstring path(name, length < MAX_PATH * 4 ? length : 0);
  g_deleted_names.push_back(path.substr(path.find_last_of(L'\\') + 1));
}

TEST(WipeWin32, AFileGoesUnderARandomNameWhereTheVolumeKeepsNames) {
  TempDir dir;
  const fs::path file = dir / L"secret-plan.txt";
  WriteBytes(file, "secret");
  WriteBytes(dir / "other.txt", "other");
  std::unique_ptr<platform::EntryRef> entry;
  ASSERT_FALSE(platform::EntryRef::Open(file, entry));
  const platform::NameTrace trace = entry->DeletedNames();
  entry.reset();
  if (trace == platform::NameTrace::kNone)
    GTEST_SKIP() << "this volume keeps no names of deleted files";
  g_deleted_names.clear();
  platform::win32::g_before_deletion = &RecordName;
  const WipeOutcome outcome = WipeFileOutcome(file, 1);
  platform::win32::g_before_deletion = nullptr;
  EXPECT_EQ(outcome.code, kWipeOk) << ReasonText(outcome);
  EXPECT_TRUE(outcome.deleted);
  if (trace == platform::NameTrace::kRecords) {
    EXPECT_EQ(outcome.name_left, NameLeft::kInRecords) << outcome.name_reason.message();
  }
  // The file first, then its fillers: on NTFS one, of the file's shape.
  ASSERT_GE(g_deleted_names.size(), 2u);
  if (trace == platform::NameTrace::kRecords) {
    EXPECT_EQ(g_deleted_names.size(), 2u);
  } else {
    g_deleted_names.resize(1);
  }
  for (const std::wstring& name : g_deleted_names) {
    EXPECT_EQ(name.size(), std::wstring(L"secret-plan.txt").size());
    EXPECT_NE(name, L"secret-plan.txt");
    EXPECT_EQ(name.find(L'.'), 11u);
  }
  std::vector<fs::path> left;
  for (const fs::directory_entry& found : fs::directory_iterator(dir.path()))
    left.push_back(found.path().filename());
  EXPECT_EQ(left, std::vector<fs::path>{"other.txt"});
  EXPECT_EQ(ReadBytes(dir / "other.txt"), "other");
}

}  // namespace
}  // namespace kv
