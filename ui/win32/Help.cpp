#include "Help.h"

#include <htmlhelp.h>

#include "system_info.h"

namespace Help {
namespace {

using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);

// The viewer's entry point, loaded on first use: a machine without it
// (hhctrl.ocx) opens no help rather than not starting.
HtmlHelpFn Viewer() {
  static const HtmlHelpFn viewer = [] {
    HMODULE module = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    auto function = module == nullptr ? nullptr
                                      : reinterpret_cast<HtmlHelpFn>(reinterpret_cast<void*>(
                                            GetProcAddress(module, "HtmlHelpW")));
    if (function != nullptr) {
      // The viewer runs in this program's thread: its keys come through
      // PreTranslate.
      DWORD_PTR cookie = 0;
      function(nullptr, nullptr, HH_INITIALIZE, reinterpret_cast<DWORD_PTR>(&cookie));
    }
    return function;
  }();
  return viewer;
}

bool initialised = false;

}  // namespace

std::filesystem::path HelpFile() {
  return kv::platform::ProgramFolder() / "kvhelp.chm";
}

void ShowTopic(HWND owner, int id) {
  if (HtmlHelpFn viewer = Viewer()) {
    initialised = true;
    // The topic identifiers are the file's map: 2 and 3.
    viewer(owner, HelpFile().c_str(), HH_HELP_CONTEXT, static_cast<DWORD_PTR>(id));
  }
}

void ShowFinder(HWND owner) {
  if (HtmlHelpFn viewer = Viewer()) {
    initialised = true;
    viewer(owner, HelpFile().c_str(), HH_DISPLAY_TOC, 0);
  }
}

bool PreTranslate(MSG& msg) {
  if (!initialised)
    return false;
  return Viewer()(nullptr, nullptr, HH_PRETRANSLATEMESSAGE, reinterpret_cast<DWORD_PTR>(&msg)) !=
         nullptr;
}

void Shutdown() {
  if (!initialised)
    return;
  Viewer()(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

}  // namespace Help
