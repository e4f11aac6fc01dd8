// The help file on Windows: kvhelp.chm beside the program, opened in the
// platform's HTML Help viewer, by topic or at its contents, index and search.
#ifndef KORVANDEL_UI_WIN32_HELP_H_
#define KORVANDEL_UI_WIN32_HELP_H_

#include <windows.h>

#include <filesystem>

namespace Help {

// kvhelp.chm in the program's folder.
std::filesystem::path HelpFile();
// The page of the topic `id` (2 the Wipe page, 3 the Options page).
void ShowTopic(HWND owner, int id);
// The viewer at its contents, with its index and search.
void ShowFinder(HWND owner);
// The viewer's own keys, while it is open in this program. True when it
// took the message.
bool PreTranslate(MSG& msg);
// Closes the viewer, at the program's end.
void Shutdown();

}  // namespace Help

#endif  // KORVANDEL_UI_WIN32_HELP_H_
