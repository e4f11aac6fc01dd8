// The pop-up menu on the program picture (PopupMenu1): its rows, in order,
// each with its designer's name, caption, picture and the logic's handler.
// Every front end builds its menu from this table alone, so the menus of all
// front ends hold the same items, in the same order, doing the same thing.
#ifndef KORVANDEL_UI_POPUPMENU_H_
#define KORVANDEL_UI_POPUPMENU_H_

#include <span>

#include "Unit1.h"

namespace kv {

// One row of a menu: an item, a separator or a submenu.
struct MenuRow {
  const char* name;        // the designer's name: "Close1", "N3" for a separator
  const char* text;        // the caption, "&" before its shortcut letter, marked for the
                           // catalog and translated where shown; null for a separator
  const char* picture;     // the picture's artwork name; null for a separator
  void (Unit1::*click)();  // the logic's handler; null for a separator and a submenu
  std::span<const MenuRow> submenu = {};  // a submenu's rows; empty for any other row
};

// The "Go Online" submenu (online1).
inline constexpr MenuRow kOnline1Rows[] = {
    {"Website1", KV_TR_NOOP("Varnholt &Web site"), "menu_online", &Unit1::Website1Click},
    {"UpdatePage1", KV_TR_NOOP("Korvandel &Update Page"), "menu_update", &Unit1::UpdatePage1Click},
    {"N4", nullptr, nullptr, nullptr},
    {"cont1", KV_TR_NOOP("Con&tact With Varnholt"), "menu_contact", &Unit1::cont1Click},
};

// PopupMenu1, top to bottom.
inline constexpr MenuRow kPopupMenu1Rows[] = {
    {"Close1", KV_TR_NOOP("E&xit From Korvandel"), "menu_exit", &Unit1::Close1Click},
    {"N3", nullptr, nullptr, nullptr},
    {"Help1", KV_TR_NOOP("Korvandel &Help"), "menu_help", &Unit1::Help1Click},
    {"About1", KV_TR_NOOP("&About Korvandel"), "menu_about", &Unit1::About1Click},
    {"N2", nullptr, nullptr, nullptr},
    {"online1", KV_TR_NOOP("&Go Online"), "menu_online", nullptr, kOnline1Rows},
    {"N1", nullptr, nullptr, nullptr},
    {"Configurations1", KV_TR_NOOP("&Configurations"), "menu_options",
     &Unit1::Configurations1Click},
    {"CleanFreeSpace1", KV_TR_NOOP("Clean &Free Space..."), "menu_free_space",
     &Unit1::CleanFreeSpace1Click},
    {"WipeTrash1", KV_TR_NOOP("Wipe &Trash..."), "menu_trash", &Unit1::WipeTrash1Click},
};

}  // namespace kv

#endif  // KORVANDEL_UI_POPUPMENU_H_
