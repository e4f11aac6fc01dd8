// kv_win32_test_helper.exe (test_helper.cpp), started beside the test
// program: another process, of another image, that holds a file or a pipe
// name while a test runs.
#ifndef KORVANDEL_TESTS_WIN32_HELPER_PROCESS_H_
#define KORVANDEL_TESTS_WIN32_HELPER_PROCESS_H_

#include <windows.h>

#include <string>

namespace kv::test {

class HelperProcess {
 public:
  // Starts the helper with `mode` and `argument` and waits for its first
  // line: "ready" once it holds what it was asked to.
  HelperProcess(const std::wstring& mode, const std::wstring& argument) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE child_out = nullptr, child_in = nullptr;
    if (!CreatePipe(&out_, &child_out, &inherit, 0) || !CreatePipe(&child_in, &in_, &inherit, 0))
      return;
    SetHandleInformation(out_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(in_, HANDLE_FLAG_INHERIT, 0);
    std::wstring program(32768, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
    program = program.substr(0, program.find_last_of(L'\\') + 1) + L"kv_win32_test_helper.exe";
    std::wstring command = L"\"" + program + L"\" " + mode + L" \"" + argument + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = child_in;
    startup.hStdOutput = child_out;
    startup.hStdError = child_out;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
      process_ = process.hProcess;
      pid_ = process.dwProcessId;
      CloseHandle(process.hThread);
    }
    CloseHandle(child_out);
    CloseHandle(child_in);
    if (process_ != nullptr)
      first_line_ = ReadLine();
  }
  ~HelperProcess() {
    Release();
    if (process_ != nullptr) {
      WaitForSingleObject(process_, INFINITE);
      CloseHandle(process_);
    }
    if (out_ != nullptr)
      CloseHandle(out_);
  }
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  bool ready() const { return first_line_ == "ready"; }
  const std::string& first_line() const { return first_line_; }
  DWORD pid() const { return pid_; }

  // Closes the helper's standard input: a holder lets go and ends.
  void Release() {
    if (in_ != nullptr) {
      CloseHandle(in_);
      in_ = nullptr;
    }
  }

  // The helper's next line of output, without its end; empty at its end.
  std::string ReadLine() {
    std::string line;
    char c = 0;
    DWORD got = 0;
    while (ReadFile(out_, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
      if (c != '\r')
        line += c;
    }
    return line;
  }

 private:
  HANDLE process_ = nullptr;
  HANDLE out_ = nullptr;
  HANDLE in_ = nullptr;
  DWORD pid_ = 0;
  std::string first_line_;
};

}  // namespace kv::test

#endif  // KORVANDEL_TESTS_WIN32_HELPER_PROCESS_H_
