// Korvandel on Windows: the program entry.
//
//   korvandel.exe [--] [FILE|FOLDER]...
//   korvandel.exe --wipe-trash
//
// The items go into the list exactly as a drop would put them there. When
// Korvandel already runs for this user, they go to the running window's list
// instead, and this program ends; where the program that answers there is
// not Korvandel as this user runs it, nothing is handed over and this
// program opens its own window and says why. Nothing is wiped until the
// user presses Start Wiping, or answers Yes to the question that
// --wipe-trash asks (the pop-up menu's "Wipe Trash...", in the running
// window when there is one). The command line is taken in UTF-16, so every
// name reaches the file it names.
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <objbase.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "Form1.h"
#include "Form2.h"
#include "SingleInstance.h"
#include "Text.h"
#include "system_info.h"

namespace {

// The text of --help, in the chosen language.
std::wstring Usage() {
  return Wide(
      kv::Tr("Usage: korvandel [--] [FILE|FOLDER]...\n"
             "       korvandel --wipe-trash\n\n"
             "Opens the Korvandel window with the files and folders in its list, as if they had "
             "been dropped on it: a folder adds every file below it. When Korvandel already "
             "runs, they are added to its list instead. Nothing is wiped until Start Wiping is "
             "pressed.\n\n"
             "--wipe-trash asks in the window whether to wipe everything in the Recycle Bin, as "
             "\"Wipe Trash...\" in the menu of the program picture does."));
}

// A message where a console would have had one: on standard error when the
// program was given one, otherwise in a box.
void Report(const std::wstring& text, UINT icon) {
  HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error != nullptr && error != INVALID_HANDLE_VALUE &&
      GetFileType(error) != FILE_TYPE_UNKNOWN) {
    const std::wstring line = L"korvandel: " + text + L"\n";
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(error, bytes.data(), static_cast<DWORD>(bytes.size() - 1), &written, nullptr);
    return;
  }
  MessageBoxW(nullptr, text.c_str(), Wide(kv::Tr("Varnholt Korvandel 2003")).c_str(), MB_OK | icon);
}

// Why this program keeps its items in a window of its own although a
// program listens where Korvandel hands items over.
std::wstring RefusalText(const SingleInstance::Refusal& refusal) {
  using Why = SingleInstance::Refusal::Why;
  std::wstring holder = refusal.image.empty() ? Wide(kv::Tr("a program")) : refusal.image;
  if (refusal.pid != 0)
    holder += Wide(kv::TrArgs(kv::Tr(" (process %1)"), {std::to_string(refusal.pid)}));
  std::wstring why;
  switch (refusal.why) {
    case Why::kOtherUser:
      why = Wide(kv::Tr("it runs as another user."));
      break;
    case Why::kOtherProgram:
      why = Wide(kv::Tr("it is not Korvandel."));
      break;
    case Why::kLowerIntegrity:
      why = Wide(
          kv::Tr("it runs at a lower integrity level than this Korvandel, as a sandboxed program "
                 "does."));
      break;
    case Why::kUnchecked:
    case Why::kNone:
      why = Wide(kv::Tr("it could not be checked to be Korvandel."));
      break;
  }
  return Wide(kv::Tr("Korvandel seems to run already, but the files and folders were not handed "
                     "to it: the program that answered, ")) +
         holder + Wide(kv::Tr(", was refused because ")) + why +
         Wide(kv::Tr("\n\nThey are in this window instead. This window does not take files from "
                     "other Korvandel windows."));
}

// Reads the command line, as UTF-16 and split as the shell splits it, into
// `items`. Gives the exit status when the program ends here (--help,
// --version, an unknown option). `missing` is set when a name that is not
// there was reported and left out.
std::optional<int> ReadCommandLine(std::vector<std::filesystem::path>& items, bool& missing) {
  const std::vector<std::filesystem::path> arguments = kv::platform::ProgramArguments(0, nullptr);
  bool options_done = false;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::wstring& arg = arguments[i].native();
    if (!options_done && arg.size() > 1 && arg[0] == L'-') {
      if (arg == L"--") {
        options_done = true;
      } else if (arg == L"--wipe-trash") {
        items.push_back(std::filesystem::path());  // the request (HandOver.h)
      } else if (arg == L"--help") {
        Report(Usage(), MB_ICONINFORMATION);
        return 0;
      } else if (arg == L"--version") {
        Report(L"korvandel " + Wide(KV_VERSION), MB_ICONINFORMATION);
        return 0;
      } else {
        Report(Wide(kv::TrArgs(kv::Tr("unknown option '%1'"), {Utf8(arg)})) + L"\n\n" + Usage(),
               MB_ICONERROR);
        return 2;
      }
      continue;
    }
    // Every item goes absolute before it is handed over: the running window
    // takes no relative item. Only a name that is certainly not there is
    // left out; anything else goes to the list, which marks it.
    std::error_code ec;
    const std::filesystem::path item = std::filesystem::absolute(arguments[i], ec);
    const DWORD attributes = ec ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(item.c_str());
    const DWORD why = attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : 0;
    if (ec || item.empty() || why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND) {
      Report(arg + Wide(kv::Tr(": no such file or folder")), MB_ICONWARNING);
      missing = true;
      continue;
    }
    items.push_back(item);
  }
  return std::nullopt;
}

}  // namespace

// The program's exit status is 1 whenever a named item was not there, as
// for any command that could not take all it was given.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  kv::UseLanguage(kv::ProgramLanguage());
  std::vector<std::filesystem::path> items;
  bool missing = false;
  if (const std::optional<int> status = ReadCommandLine(items, missing))
    return *status;

  SingleInstance instance(SingleInstance::DefaultPipeName());
  switch (instance.Start(items)) {
    case SingleInstance::Role::kHandedOver:
      return missing ? 1 : 0;
    case SingleInstance::Role::kUnreachable:
      Report(Wide(kv::Tr("The running Korvandel did not answer; try again when it is free.")),
             MB_ICONERROR);
      return 1;
    case SingleInstance::Role::kStandalone:
    case SingleInstance::Role::kRefused:
    case SingleInstance::Role::kPrimary:
      break;
  }

  // The shell's dialogs and folder windows want a single-threaded apartment.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES |
                                                 ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&common);

  int status = 1;
  {
    Form1 main;
    if (!main.Create())
      return 1;
    Form2 progress(main);
    if (!progress.Create())
      return 1;
    main.OnItemsHandedOver = [&instance] { return instance.TakeHandedOver(); };
    instance.NotifyWindow(main.hwnd(), Form1::kItemsHandedOver);
    main.ShowFirst();
    main.DeliverItems(std::move(items));
    if (instance.refusal().why != SingleInstance::Refusal::Why::kNone)
      Dialogs::Error(main.hwnd(), RefusalText(instance.refusal()));
    status = Application::Run();
    instance.NotifyWindow(nullptr, 0);
  }
  CoUninitialize();
  return missing && status == 0 ? 1 : status;
}
