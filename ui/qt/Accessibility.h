// What the windows tell screen readers and keyboard users beyond what Qt's
// own controls do: a role for a widget that Qt would not give one (a label
// that acts as a link, a page of the page control, the caption bar, which
// reads as a tool bar), and labels that work as links from the keyboard as
// well as the mouse.
//
// The names themselves are the forms' accessibleName properties; a widget
// declares its role in its form with the dynamic property "accessibleRole"
// (one of the words of ApplyRoles below).
#ifndef KORVANDEL_UI_QT_ACCESSIBILITY_H_
#define KORVANDEL_UI_QT_ACCESSIBILITY_H_

#include <QLabel>
#include <functional>

namespace Accessibility {

// Gives every widget of `form` (itself included) that has the property
// "accessibleRole" that role: "window", "link" (with the press action of
// MakeLink), "button" (with the press action of MakeLink or
// GivePressAction), "toolbar", "pagetab" or "graphic". Widgets without the
// property keep Qt's own. Call it once, right after the form's setupUi and
// before the form is shown: the accessibility layer keeps the first
// interface it gives out for a widget.
void ApplyRoles(QWidget* form);

// Makes `label` a link for the keyboard and screen readers too: it takes the
// focus with Tab, shows it with a dotted frame, and Enter or Space on it, a
// screen reader's press action and a left click all run `activate`, once.
// Its form gives it the role "link", or "button" for a link that acts.
void MakeLink(QLabel* label, std::function<void()> activate);

// Gives `widget` (one with the role "button") the screen reader's press
// action, which runs `press`; its mouse and keys stay as they are.
void GivePressAction(QWidget* widget, std::function<void()> press);

}  // namespace Accessibility

#endif  // KORVANDEL_UI_QT_ACCESSIBILITY_H_
