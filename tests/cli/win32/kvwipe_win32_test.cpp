// kvwipe.exe as Windows starts it: a UTF-16 command line, handed over by
// CreateProcessW without passing through any code page.
#include <windows.h>

#include <cwctype>
#include <string>
#include <vector>

#include "system_info.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using kv::test::ReadBytes;
using kv::test::TempDir;
using kv::test::WriteBytes;

struct Outcome {
  DWORD status = ~DWORD{0};
  std::string out;  // UTF-8, as kvwipe writes it
  std::string err;
};

// `text` as one argument that CommandLineToArgvW and the C runtime split back
// unchanged: in quotes, with the backslashes before a quote doubled.
std::wstring Arg(const std::wstring& text) {
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : text) {
    if (c == L'\\') {
      ++backslashes;
    } else {
      if (c == L'"')
        quoted.append(backslashes + 1, L'\\');
      backslashes = 0;
    }
    quoted += c;
  }
  quoted.append(backslashes, L'\\');
  return quoted + L"\"";
}

// Runs the built kvwipe.exe with `args` (each quoted by Arg) and collects its
// exit status and both streams.
Outcome RunKvwipe(const std::vector<std::wstring>& args) {
  TempDir scratch;
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const auto open = [&inherit](const fs::path& path) {
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  const HANDLE out = open(scratch / "out");
  const HANDLE err = open(scratch / "err");
  std::wstring command = Arg((kv::platform::ProgramFolder() / "kvwipe.exe").native());
  for (const std::wstring& arg : args)
    command += L" " + Arg(arg);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  Outcome outcome;
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                     &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &outcome.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  } else {
    ADD_FAILURE() << "CreateProcessW failed: " << GetLastError();
  }
  CloseHandle(out);
  CloseHandle(err);
  outcome.out = ReadBytes(scratch / "out");
  outcome.err = ReadBytes(scratch / "err");
  std::erase(outcome.out, '\r');
  std::erase(outcome.err, '\r');
  return outcome;
}

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The ANSI code page's best fit turns each listed name into the decoy
// ("\uFF46" into "f", "\u2215" into "\" on Windows and "/" under Wine, the
// same path), and letters it lacks into "?". Taken in UTF-16, each name
// reaches the listed file alone.
TEST(KvwipeWin32, NamesOutsideTheAnsiCodePageReachTheListedFileAlone) {
  const struct {
    const wchar_t* listed;
    const wchar_t* decoy;  // what best fit would make of it; nullptr: none
  } cases[] = {
      {L"\uFF46oo.txt", L"foo.txt"},
      {L"a\u2215b.txt", L"a\\b.txt"},
      {L"\u043F\u0440\u0438\u0432\u0435\u0442.txt", nullptr},
      {L"\u4E2D\u6587.txt", nullptr},
  };
  for (const auto& c : cases) {
    TempDir dir;
    SCOPED_TRACE(Utf8(fs::path(c.listed)));
    const fs::path listed = dir / c.listed;
    WriteBytes(listed, "listed");
    if (c.decoy != nullptr) {
      fs::create_directories((dir / c.decoy).parent_path());
      WriteBytes(dir / c.decoy, "decoy");
    }
    const Outcome run = RunKvwipe({L"--verbose", listed.native()});
    EXPECT_EQ(run.status, 0u) << run.err;
    EXPECT_EQ(run.out, Utf8(listed) + "\n");
    EXPECT_FALSE(fs::exists(listed));
    if (c.decoy != nullptr) {
      EXPECT_EQ(ReadBytes(dir / c.decoy), "decoy");
    }
  }
}

// The root guard's question, answered by opening each spelling: only a
// drive's root is one, however it is written.
TEST(KvwipeWin32, ADrivesRootIsRecognisedHoweverItIsSpelt) {
  TempDir dir;
  wchar_t windows[MAX_PATH];
  const UINT size = GetWindowsDirectoryW(windows, MAX_PATH);
  ASSERT_TRUE(size > 2 && size < MAX_PATH);
  const std::wstring drive(windows, 2);  // "C:"
  const std::wstring lower = {static_cast<wchar_t>(std::towlower(drive[0])), L':'};
  const struct {
    std::wstring path;
    bool root;
  } cases[] = {
      {drive + L"\\", true},
      {drive + L"\\.\\", true},
      {lower + L"/./", true},
      {std::wstring(windows, size) + L"\\..", true},
      {L"\\\\?\\" + drive + L"\\", true},
      {std::wstring(windows, size), false},
      {dir.path().native(), false},
      {dir.path().native() + L"\\missing", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kv::platform::IsRootFolder(c.path), c.root) << Utf8(fs::path(c.path));
}

// Sets an environment variable for the scope, for this process and the
// programs it starts.
class ScopedVariable {
 public:
  ScopedVariable(const wchar_t* name, const std::wstring& value) : name_(name) {
    wchar_t old[32768];
    const DWORD size = GetEnvironmentVariableW(name, old, 32768);
    had_ = size > 0 && size < 32768;
    if (had_)
      old_.assign(old, size);
    SetEnvironmentVariableW(name, value.c_str());
  }
  ~ScopedVariable() { SetEnvironmentVariableW(name_, had_ ? old_.c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const wchar_t* name_;
  bool had_ = false;
  std::wstring old_;
};

// The profile folder, here a temporary one named by USERPROFILE, is refused
// however it is spelt: each spelling is opened and compared by identity.
TEST(KvwipeWin32, TheProfileFolderIsRefusedHoweverItIsSpelt) {
  TempDir dir;
  const fs::path home = dir / "Profile";
  fs::create_directories(home / "sub");
  WriteBytes(home / "keep", "keep");
  const ScopedVariable profile(L"USERPROFILE", home.native());

  std::wstring shouting = home.native();
  for (wchar_t& c : shouting)
    c = c == L'\\' ? L'/' : static_cast<wchar_t>(std::towupper(c));
  std::vector<std::wstring> spellings = {
      home.native() + L"\\",        shouting + L"/",          L"\\\\?\\" + home.native(),
      home.native() + L"\\sub\\..", home.native() + L"\\.\\",
  };
  wchar_t short_name[32768];
  const DWORD size = GetShortPathNameW(home.c_str(), short_name, 32768);
  if (size > 0 && size < 32768 && std::wstring(short_name, size) != home.native())
    spellings.emplace_back(short_name, size);
  for (const std::wstring& spelling : spellings) {
    SCOPED_TRACE(Utf8(fs::path(spelling)));
    const Outcome run = RunKvwipe({spelling});
    EXPECT_EQ(run.status, 1u);
    EXPECT_NE(run.err.find(": refused: it is the home folder"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(home / "keep"), "keep");
  }
}

}  // namespace
