// What screen readers read of the controls that the platform does not know:
// the flat speed buttons and the owner-drawn file list. Each answers
// WM_GETOBJECT for its client area with an object of its own (Active
// Accessibility's IAccessible); what that object does not say itself, the
// platform's standard object for the window says.
#ifndef KORVANDEL_UI_WIN32_ACCESSIBLE_H_
#define KORVANDEL_UI_WIN32_ACCESSIBLE_H_

#include <windows.h>

#include <functional>
#include <string>

namespace accessible {

// The answer to WM_GETOBJECT (`wparam`, `lparam`) for a push button, or a
// link when `link`, named by its window text, whose default action posts
// BM_CLICK to it: the control answers that as it answers a mouse click. 0
// for any other object than the client area's, which the platform answers.
LRESULT AnswerButton(HWND button, WPARAM wparam, LPARAM lparam, bool link = false);

// The answer to WM_GETOBJECT (`wparam`, `lparam`) for a list box whose rows
// have no text of their own: a list named by `name`, whose child i (from 1)
// is a list item named `row_text(i - 1)`, selected and focused as the list
// box says. 0 for any other object than the client area's.
LRESULT AnswerList(HWND list, WPARAM wparam, LPARAM lparam, const std::wstring& name,
                   std::function<std::wstring(size_t row)> row_text);

// Gives the platform's control `control` the accessible name `name`, where
// it has no label window before it to take its name from, and the role
// `role` (an Active Accessibility ROLE_SYSTEM_ value) where the platform's
// proxy may not know its class; 0 keeps the platform's role. The rest stays
// the platform's. The name lives as long as the control.
void NameControl(HWND control, std::wstring name, LONG role = 0);

}  // namespace accessible

#endif  // KORVANDEL_UI_WIN32_ACCESSIBLE_H_
