// Another program, for tests that need one in a process and image of its own:
//
//   kv_win32_test_helper hold PATH   holds PATH open without sharing
//   kv_win32_test_helper serve PIPE  owns the pipe name PIPE and answers
//                                    "taken" to the first program that
//                                    connects, as a hand-over listener
//                                    would; then writes how many bytes that
//                                    program sent ("received N")
//
// Each writes "ready" on its standard output once it holds what it was
// asked to, and ends when its standard input closes (hold) or its one
// client is done (serve).
#include <windows.h>

#include <cstring>
#include <string>

namespace {

void Say(const std::string& line) {
  DWORD written = 0;
  const std::string text = line + "\n";
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
}

int Hold(const wchar_t* path) {
  const HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Say("error " + std::to_string(GetLastError()));
    return 1;
  }
  Say("ready");
  char byte = 0;
  DWORD got = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr) && got > 0) {
  }
  CloseHandle(file);
  return 0;
}

int Serve(const wchar_t* name) {
  const HANDLE pipe =
      CreateNamedPipeW(name, PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                       PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                       1, 4096, 65536, 0, nullptr);
  if (pipe == INVALID_HANDLE_VALUE) {
    Say("error " + std::to_string(GetLastError()));
    return 1;
  }
  Say("ready");
  if (!ConnectNamedPipe(pipe, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) {
    Say("error " + std::to_string(GetLastError()));
    return 1;
  }
  // "Taken", before anything was read: whatever comes is kept.
  const char taken = 1;
  DWORD written = 0;
  WriteFile(pipe, &taken, 1, &written, nullptr);
  unsigned long long received = 0;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
    received += got;
  Say("received " + std::to_string(received));
  CloseHandle(pipe);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"hold") == 0)
    return Hold(argv[2]);
  if (argc == 3 && std::wcscmp(argv[1], L"serve") == 0)
    return Serve(argv[2]);
  Say("usage: kv_win32_test_helper hold PATH | serve PIPE");
  return 2;
}
