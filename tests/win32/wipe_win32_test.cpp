// The shredder against real Win32 semantics: files held open by another
// program, attributes, and paths that only the wide "\\?\" API reaches.
#include <windows.h>

#include <optional>
#include <string>

#include "shredder.h"
#include "test_util.h"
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
  // Opens a file that must already exist, asking for read and write access. `share` says what
  // other opens are allowed while this handle lives. A failed open doesn't throw: it leaves
  // INVALID_HANDLE_VALUE, so a test has to check valid() before it relies on the hold.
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

// Zero can't mean "no holder", because a share mode of 0 is a real case here: a file held with no
// sharing. All bits set is not among the share modes the table uses.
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
  // The first two rows expect the same result, and only `remains` tells them apart. With read and
  // write shared, the data can be overwritten and cut to length 0, but the missing
  // FILE_SHARE_DELETE blocks the deletion. With nothing shared, the content stays as it was.
  const Case cases[] = {
      {"held, sharing read and write", FILE_ATTRIBUTE_NORMAL, FILE_SHARE_READ | FILE_SHARE_WRITE, 2,
       kDeleteFailed, ""},
      {"held without sharing", FILE_ATTRIBUTE_NORMAL, 0, 2, kDeleteFailed, "content"},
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
      // Set after the content is written, since a read-only file would refuse that write.
      ASSERT_TRUE(SetFileAttributesW(path.c_str(), c.attributes));
    }
    {
      // Held can't be copied or assigned, so the optional builds it in place, and only for rows
      // that want one. The block closes the handle before the checks below: an unshared handle
      // still open would make ReadBytes fail.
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

TEST(WipeWin32, MissingFolderFailsAtTheDeletion) {
  TempDir dir;
  // A missing folder is reported differently from a missing file in an existing folder, which the
  // table above expects as kPassFailed when there are passes to make.
  EXPECT_EQ(WipeFile(dir / "no-folder" / "file.dat", 1), kDeleteFailed);
  EXPECT_FALSE(fs::exists(dir / "no-folder"));
}

TEST(WipeWin32, MakeWritableLeavesTheArchiveAttributeAlone) {
  TempDir dir;
  const fs::path path = dir / "file.dat";
  WriteBytes(path, "x");
  // One file serves all three rounds, so each sets its attributes afresh before InspectNode reads
  // them. None of the starting values has the archive bit, and each round must end with exactly
  // that bit.
  for (DWORD before : {DWORD{FILE_ATTRIBUTE_NORMAL}, DWORD{FILE_ATTRIBUTE_READONLY},
                       DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}}) {
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), before));
    EXPECT_TRUE(platform::MakeWritable(path, platform::InspectNode(path)));
    EXPECT_EQ(GetFileAttributesW(path.c_str()), DWORD{FILE_ATTRIBUTE_ARCHIVE}) << before;
  }
}

// Writes `content` through the "\\?\" form, which plain library calls lack.
void WriteLong(const std::wstring& path, const std::string& content) {
  // CREATE_NEW fails if the file is already there, so a leftover can't pass for a fresh one. The
  // ASSERT below leaves only this helper, not the calling test.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  EXPECT_TRUE(
      WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr));
  CloseHandle(file);
}

// Any failure to read the attributes counts as absent, not just a missing file.
bool ExistsLong(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(WipeWin32, LongPathsAndNamesOutsideTheAnsiCodePageAreWiped) {
  TempDir dir;
  // Over 260 characters in all, each folder name within the 255 of a name.
  std::wstring folder = L"\\\\?\\" + dir.path().native();
  // CreateDirectoryW makes one level at a time, so the folders are built from the outside in.
  // Three levels add 3 * 101 = 303 characters, and "\long.dat" adds 9, which passes the limit
  // however short the test folder's own path is.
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
    // RemoveDirectoryW takes only an empty folder, so this goes from the innermost outwards.
    // Cutting at the last backslash turns "...\a\b\c" into "...\a\b" for the next round.
    EXPECT_TRUE(RemoveDirectoryW(folder.c_str()));
    folder.resize(folder.rfind(L'\\'));
  }
}

}  // namespace
}  // namespace kv
