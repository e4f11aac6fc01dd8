// The main window's logic: the About page with its release date and memory
// figures, the maker's links, and the requests for help.
#include "Unit1.h"
#include "kvsys.h"

namespace kv {

std::array<std::string, 4> Unit1::MemoryLines(int64_t total, int64_t used, int64_t available,
                                              int64_t load) {
  // Integer division truncates toward zero, negative figures included.
  const auto kb = [](int64_t bytes) { return std::to_string(bytes / 1024) + " KB"; };
  return {
      Tr("Physical Memory:") + std::string(36, ' ') + kb(total),
      Tr("Momory Available To Windows:") + std::string(14, ' ') + kb(available),
      Tr("Used Memory:") + std::string(41, ' ') + kb(used),
      Tr("Memory Usage:") + std::string(40, ' ') + "%" + std::to_string(load),
  };
}

std::string Unit1::VersionLine(const char* released) {
  return std::string(Tr("Version: 2003 Released ")) + (released != nullptr ? released : "");
}

std::string Unit1::WebSiteAddress() {
  return KV_WEBSITE_ADDRESS;
}
std::string Unit1::UpdatePageAddress() {
  return KV_UPDATE_PAGE_ADDRESS;
}
std::string Unit1::ContactAddress() {
  return KV_CONTACT_ADDRESS;
}

std::string Unit1::MailLink(const std::string& address) {
  // The blank of the subject goes as it is; the shell encodes what it must.
  return "mailto:" + address + "?subject=Korvandel 2003";
}

void Unit1::TabSheet4Show() {
  View.ShowVersionLine(VersionLine(Released()));
  View.SetTimer1Enabled(true);
}

void Unit1::TabSheet4Enter() {
  View.ProcessMessages();
}

void Unit1::Timer1Timer() {
  int64_t total = 0, used = 0, available = 0, load = 0;
  GetMemStatsEx(&total, &used, &available, &load);
  View.ShowMemoryLines(MemoryLines(total, used, available, load));
}

// A link that the desktop cannot open is told, rather than passed over in
// silence.
void Unit1::OpenWebSite() {
  if (!View.OpenAddress(WebSiteAddress(), OpenAs::kMaximised))
    View.ShowErrorBox(NoBrowserText(WebSiteAddress()));
}
void Unit1::OpenUpdatePage() {
  if (!View.OpenAddress(UpdatePageAddress(), OpenAs::kMaximised))
    View.ShowErrorBox(NoBrowserText(UpdatePageAddress()));
}
void Unit1::MailContact() {
  if (!View.OpenAddress(MailLink(ContactAddress()), OpenAs::kNormal))
    View.ShowErrorBox(NoMailProgramText(ContactAddress()));
}

std::string Unit1::NoBrowserText(const std::string& address) {
  return TrArgs(Tr("No Web Browser Could Be Started To Open %1."), {address});
}
std::string Unit1::NoMailProgramText(const std::string& address) {
  return TrArgs(Tr("No Mail Program Could Be Started To Write To %1."), {address});
}

void Unit1::Label10Click() {
  OpenWebSite();
}
void Unit1::Image1DblClick() {
  OpenWebSite();
}
void Unit1::Image3DblClick() {
  OpenWebSite();
}
void Unit1::Label14Click() {
  OpenUpdatePage();
}
void Unit1::Label7DblClick() {
  OpenUpdatePage();
}
void Unit1::Label12Click() {
  MailContact();
}

// Help: the Help Topics window, and the pages of the Wipe page ("2") and the
// Options page ("3") by their topic identifiers.
void Unit1::SpeedButton9Click() {
  View.ShowHelpFinder();
}
void Unit1::SpeedButton4Click() {
  View.ShowHelpTopic("2");
}
void Unit1::Label2Click() {
  View.ShowHelpTopic("2");
}
void Unit1::SpeedButton5Click() {
  View.ShowHelpTopic("3");
}
void Unit1::Label27Click() {
  View.ShowHelpTopic("3");
}

}  // namespace kv
