// The main window itself: its design, start-up, caption bar, pages, keys,
// pop-up menu and closing.
#include "Form1.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "Accessibility.h"
#include "Colours.h"
#include "Dialogs.h"
#include "EventHook.h"
#include "FileListModel.h"
#include "Icons.h"
#include "XPMenuStyle.h"
#include "translation.h"

TForm1* Form1 = nullptr;

namespace {

QColor ToQColor(kv::colours::Rgb colour) {
  return QColor(colour.r, colour.g, colour.b);
}

kv::colours::Rgb ToRgb(const QColor& colour) {
  return {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
          static_cast<uint8_t>(colour.blue())};
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

// A fixed background with its text fixed too: the widgets on it inherit the
// text colour, so no desktop theme puts its own text colour on it.
void SetFixedColours(QWidget* widget, const kv::colours::Pair& pair) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(pair.background));
  palette.setColor(QPalette::WindowText, ToQColor(pair.text));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// `label` in the shade of `tone` that stays readable on the background of the
// page it stands on, which follows the desktop's palette.
void SetTone(QLabel* label, kv::colours::Tone tone) {
  const QColor page = label->parentWidget()->palette().color(QPalette::Window);
  SetTextColor(label, ToQColor(kv::colours::ToneOn(tone, ToRgb(page))));
}

void SetPixelFont(QWidget* widget, int pixels, bool bold, const QString& family = QString()) {
  QFont font = widget->font();
  if (!family.isEmpty())
    font.setFamily(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  widget->setFont(font);
}

// A gap of `blanks` blanks in `base`, right after the text `before`, in which
// `overlay` stands.
struct Gap {
  QString before;
  int blanks;
  QLabel* overlay;
};

// The gaps of `text` for `overlays`, in order: each gap is the next run of
// three blanks or more, so that a translation may move a gap or change its
// length. An overlay without a run keeps no gap.
std::vector<Gap> GapsOf(const QString& text, std::initializer_list<QLabel*> overlays) {
  std::vector<Gap> gaps;
  qsizetype from = 0;
  for (QLabel* overlay : overlays) {
    const qsizetype start = text.indexOf(QStringLiteral("   "), from);
    if (start < 0)
      break;
    qsizetype end = start;
    while (end < text.size() && text[end] == ' ')
      ++end;
    gaps.push_back({text.left(start), static_cast<int>(end - start), overlay});
    from = end;
  }
  return gaps;
}

// The width of the start of a line, `html`, as a label in `font` lays it out.
qreal LaidOutWidth(const QFont& font, const QString& html) {
  QTextDocument document;
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setHtml("<span style=\"white-space:pre\">" + html + "</span>");
  return document.idealWidth();
}

// Places each overlay in the middle of its gap. When an overlay is wider
// than its gap in the desktop's font, the blanks of that gap alone are drawn
// wider, so that the labels still read as one line. The widths are those of
// the laid-out line, so that a narrowed font places them as it draws them.
void PlaceInGaps(QLabel* base, std::initializer_list<QLabel*> overlays) {
  const std::vector<Gap> gaps = GapsOf(base->text(), overlays);
  const QFont font = base->font();
  QString rich;
  QString plain;
  for (const Gap& gap : gaps) {
    gap.overlay->adjustSize();
    const QString lead = gap.before.mid(plain.size());
    const QString blanks(gap.blanks, ' ');
    const int need = gap.overlay->width() + 8;
    rich += lead.toHtmlEscaped();
    const qreal start = LaidOutWidth(font, rich);
    QString spaced;
    qreal end = start;
    for (int extra = 0; extra <= 64; ++extra) {
      spaced = QString("<span style=\"word-spacing:%1px\">%2</span>").arg(extra).arg(blanks);
      end = LaidOutWidth(font, rich + spaced);
      if (end - start >= need)
        break;
    }
    const int left = base->x() + qRound(start);
    const int width = qRound(end - start);
    gap.overlay->move(left + (width - gap.overlay->width()) / 2, gap.overlay->y());
    gap.overlay->raise();
    rich += spaced;
    plain = gap.before + blanks;
  }
  const QString rest = base->text().mid(plain.size());
  base->setTextFormat(Qt::RichText);
  base->setText("<span style=\"white-space:pre\">" + rich + rest.toHtmlEscaped() + "</span>");
  base->adjustSize();
}

// Lays out the sentence of `base` with the `overlays` in its gaps, the
// sentence and its overlays narrowed together until the whole line fits
// `width` pixels from the sentence's left edge: a translation may be longer
// than the English line, and no word of it is cut.
void FitSentence(QLabel* base, std::initializer_list<QLabel*> overlays, int width) {
  const QString sentence = base->text();
  std::vector<QLabel*> labels{base};
  labels.insert(labels.end(), overlays.begin(), overlays.end());
  for (int stretch = 100; stretch >= 55; stretch -= 5) {
    for (QLabel* label : labels) {
      QFont font = label->font();
      font.setStretch(stretch);
      label->setFont(font);
    }
    base->setTextFormat(Qt::PlainText);
    base->setText(sentence);
    base->adjustSize();
    PlaceInGaps(base, overlays);
    int right = base->x() + base->width();
    for (const QLabel* overlay : overlays)
      right = std::max(right, overlay->x() + overlay->width());
    if (right - base->x() <= width)
      return;
  }
}

// The platform's virtual key code of a Qt key, for the keys that have one in
// the key map (the function keys, Insert and Delete); 0 for any other.
int VirtualKey(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return kv::vk::kF1 + (key - Qt::Key_F1);
  if (key == Qt::Key_Insert)
    return kv::vk::kInsert;
  if (key == Qt::Key_Delete)
    return kv::vk::kDelete;
  return 0;
}

// True for the keys that open a pop-up menu from the keyboard: the Menu key
// and Shift+F10.
bool IsMenuKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// Sends each key press meant for the main window to its key handler first, as
// a window with key preview does, and lets it go on to the focused control.
// The keys that open a pop-up menu open the program picture's menu instead,
// which is otherwise reached by the mouse alone; Shift+F10 is not F10.
// It watches the window's platform window, which receives every press once,
// before the press is handed to a control: a press that a control passes on
// to its parents, or that arrives while no control has the focus (after a
// modal window has closed), still reaches the key handler only once.
class KeyPreview : public QObject {
 public:
  explicit KeyPreview(TForm1* form) : QObject(form), form_(form) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsMenuKey(*key)) {
      form_->OpenPopupMenu1();
      return true;
    }
    form_->Logic.FormKeyDown(VirtualKey(key->key()));
    return false;
  }

 private:
  TForm1* form_;
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  Form1 = this;
  setupUi(this);
  Accessibility::ApplyRoles(this);
  ApplyDesign();
  BindControls();
  Logic.FormCreate();
}

TForm1::~TForm1() {
  ReleaseMarkIcons();
  if (Form1 == this)
    Form1 = nullptr;
}

void TForm1::ApplyDesign() {
  ApplyWindowDesign();
  ApplyColoursAndFonts();
  ApplyPictures();
  FitTexts();

  // The page control shows no tabs: pages change through the buttons, the
  // menu and the keys only.
  PageControl1->setCurrentWidget(TabSheet1);

  // The file list.
  ListBox1Model = new FileListModel(Logic.ListBox1, this);
  ListBox1->setModel(ListBox1Model);
  ListBox1->setItemDelegate(new FileListDelegate(MarkIcons, ListBox1));
  ListBox1->setUniformItemSizes(true);
  ListBox1->setFocus();

  // Options page pass count: 1 to 3, wrapping.
  UpDown1->setRange(1, 3);
  UpDown1->setWrap(true);
  UpDown1->setPosition(1);

  // The pop-up menu on the program picture.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  AddMenuRows(PopupMenu1, kv::kPopupMenu1Rows);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(10);
}

void TForm1::ApplyWindowDesign() {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowIcon(Icons::Icon("program_32"));
  setFixedSize(378, 321);
  // Centred on the desktop when first shown. A position set by the program
  // is one that a window manager keeps.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // The window's font: 11 pixels high, in the narrow sans serif faces the
  // layout was made for, or the desktop's own when it has none of them.
  QFont font = this->font();
  font.setFamilies({"MS Sans Serif", "Tahoma", "Liberation Sans", "Arial", "Helvetica"});
  font.setPixelSize(11);
  setFont(font);
  setAcceptDrops(true);
}

void TForm1::ApplyColoursAndFonts() {
  // Caption bar and information panels: fixed colours, their text with them.
  SetFixedColours(Panel4, kv::colours::kCaptionBar);
  SetFixedColours(Panel1, kv::colours::kInformationPanel);
  SetFixedColours(Panel2, kv::colours::kInformationPanel);
  Panel4->raise();
  for (QLabel* label : {Label2, Label27})
    SetTextColor(label, ToQColor(kv::colours::kPanelLink));
  SetPixelFont(Label5, 24, true);
  SetPixelFont(Label6, 13, true);
  SetPixelFont(Label7, 35, true, "Times New Roman");
  Label5->setAttribute(Qt::WA_TranslucentBackground);
  ApplyTones();
  // The pages follow the desktop's palette; their coloured texts follow it.
  for (QWidget* page : {TabSheet2, TabSheet4}) {
    EventHook::On(page, QEvent::PaletteChange, [this](QEvent*) {
      ApplyTones();
      return false;
    });
  }
}

void TForm1::ApplyTones() {
  using kv::colours::Tone;
  for (QLabel* label : {Label10, Label12, Label14})
    SetTone(label, Tone::kLink);
  SetTone(Label22, Tone::kDanger);
  SetTone(Label21, Tone::kSave);
  SetTone(Label7, Tone::kDanger);
  // The logo's dark wordmark on a plate of its own where the page is dark.
  const bool plate = kv::colours::NeedsPlate(kv::colours::kLogoInk,
                                             ToRgb(TabSheet4->palette().color(QPalette::Window)));
  QPalette palette = Image1->palette();
  palette.setColor(QPalette::Window, ToQColor(kv::colours::kPicturePlate));
  Image1->setPalette(palette);
  Image1->setAutoFillBackground(plate);
}

void TForm1::ApplyPictures() {
  Image2->setPixmap(Icons::Picture("program", QSize(16, 16)));
  const struct {
    QToolButton* button;
    const char* picture;
    QSize size;
  } glyphs[] = {
      {SpeedButton7, "about", {15, 15}},     {SpeedButton12, "options", {11, 11}},
      {SpeedButton8, "wipe_page", {16, 16}}, {SpeedButton10, "minimize", {13, 11}},
      {SpeedButton9, "help", {13, 11}},      {SpeedButton11, "close", {13, 11}},
      {SpeedButton1, "add", {16, 16}},       {SpeedButton2, "remove", {16, 16}},
      {SpeedButton3, "clear", {16, 16}},     {SpeedButton4, "page_help", {16, 15}},
      {SpeedButton5, "page_help", {16, 15}},
  };
  for (const auto& glyph : glyphs) {
    glyph.button->setIcon(QIcon(Icons::Picture(glyph.picture, glyph.size)));
    glyph.button->setIconSize(glyph.size);
  }
  BitBtn1->setIcon(Icons::Icon("start_wipe"));
  BitBtn1->setIconSize(QSize(16, 16));
  BitBtn1->setStyleSheet("QPushButton { padding-left: 4px; padding-right: 4px; }");
  Image1->setPixmap(Icons::Picture("logo", QSize(135, 70)));
  Image3->setPixmap(Icons::Picture("about_icon", QSize(32, 32)));
}

void TForm1::FitWidth(QWidget* widget, int width) {
  for (int stretch = 100; stretch >= 70; stretch -= 5) {
    QFont font = widget->font();
    font.setStretch(stretch);
    widget->setFont(font);
    if (widget->sizeHint().width() <= width)
      return;
  }
}

void TForm1::FitTexts() {
  // Texts that must fit the room the design gives them.
  // The second lines of the panels end before the link beside them.
  FitWidth(Label24, Label27->x() - Label24->x() - 4);
  // The links end at their panel's right edge.
  for (QLabel* link : {Label2, Label27})
    FitWidth(link, Panel1->width() - link->x() - 2);
  FitWidth(Label37, Label37->width());
  FitWidth(Label20, Edit1->x() - Label20->x() - 2);
  for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox7})
    FitWidth(box, box->width());
  // The page is as wide as the window, whose size is fixed.
  FitWidth(Label9, width() - Label9->x() - 4);
  // Labels that end where the next one on their line starts.
  for (QLabel* label : {Label15, Label13, Label11})
    FitWidth(label, Label10->x() - label->x() - 2);
  FitWidth(Label22, Label21->x() - Label22->x() - 4);
  FitWidth(Label21, SpeedButton5->x() - Label21->x() - 4);
  for (QCheckBox* box : {CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox8}) {
    FitWidth(box, 165);
    box->adjustSize();
  }
  // Labels that size themselves to their text, in their fitted fonts.
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->property("autoSize").toBool())
      label->adjustSize();
  }
  FitSentence(Label3, {Label5}, Panel1->width() - Label3->x() - 4);
  FitSentence(Label4, {Label6}, Label2->x() - Label4->x() - 4);
  FitSentence(Label23, {Label25, Label26}, Panel2->width() - Label23->x() - 4);
}

void TForm1::AddMenuRows(QMenu* menu, std::span<const kv::MenuRow> rows) {
  for (const kv::MenuRow& row : rows) {
    QAction* action = nullptr;
    if (row.text == nullptr) {
      action = menu->addSeparator();
    } else if (!row.submenu.empty()) {
      QMenu* submenu = menu->addMenu(QString::fromUtf8(kv::Tr(row.text)));
      submenu->setObjectName(QString(row.name) + "Menu");
      action = submenu->menuAction();
      AddMenuRows(submenu, row.submenu);
    } else {
      action = menu->addAction(QString::fromUtf8(kv::Tr(row.text)));
      connect(action, &QAction::triggered, this, [this, click = row.click] { (Logic.*click)(); });
    }
    action->setObjectName(row.name);
    if (row.picture != nullptr)
      menu_pictures_.emplace_back(action, row.picture);
  }
}

void TForm1::BindControls() {
  EventHook::On(this, QEvent::Show, [this](QEvent* event) {
    if (!event->spontaneous()) {
      // The platform window exists from the first show on.
      if (key_preview_ == nullptr && windowHandle() != nullptr) {
        key_preview_ = new KeyPreview(this);
        windowHandle()->installEventFilter(key_preview_);
      }
      Logic.FormShow();
    }
    return false;
  });
  EventHook::On(this, QEvent::Close, [this](QEvent* event) {
    if (Logic.WindowClosing())
      return false;
    event->ignore();
    return true;
  });

  // A left press on the bare background of the caption bar, its title or the
  // Wipe and Options pages moves the window. A press that a control on them
  // passed on (a label, a panel, a group box) is not on the bare background;
  // other buttons would leave the window stuck to the pointer, since only a
  // left release ends a move.
  for (QWidget* mover : {static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Label37),
                         static_cast<QWidget*>(TabSheet1), static_cast<QWidget*>(TabSheet2)}) {
    EventHook::On(mover, QEvent::MouseButtonPress, [this, mover](QEvent* event) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton ||
          mover->childAt(mouse->position().toPoint()) != nullptr) {
        return false;
      }
      MoveWindow();
      return true;
    });
  }
  // The program picture has handlers of its own: its presses stay with it
  // and never reach the caption bar's move.
  EventHook::On(Image2, QEvent::MouseButtonPress, [](QEvent*) { return true; });
  EventHook::On(Image2, QEvent::MouseButtonDblClick, [this](QEvent*) {
    Logic.Image2DblClick();
    return true;
  });
  EventHook::On(Image2, QEvent::MouseButtonRelease, [this](QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton)
      PopupMenu1->popup(mouse->globalPosition().toPoint());
    return false;
  });
  Accessibility::GivePressAction(Image2, [this] { OpenPopupMenu1(); });

  const std::pair<QToolButton*, void (kv::Unit1::*)()> buttons[] = {
      {SpeedButton7, &kv::Unit1::SpeedButton7Click},
      {SpeedButton8, &kv::Unit1::SpeedButton8Click},
      {SpeedButton9, &kv::Unit1::SpeedButton9Click},
      {SpeedButton10, &kv::Unit1::SpeedButton10Click},
      {SpeedButton11, &kv::Unit1::SpeedButton11Click},
      {SpeedButton12, &kv::Unit1::SpeedButton12Click},
  };
  for (const auto& [button, handler] : buttons)
    connect(button, &QToolButton::clicked, this, [this, handler = handler] { (Logic.*handler)(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Logic.Timer1Timer(); });

  BindWipePage();
  BindOptionsPage();
  BindAboutPage();
}

bool TForm1::Ask(kv::QuestionKind kind, const std::string& text) {
  const QString question = QString::fromStdString(text);
  switch (kind) {
    case kv::QuestionKind::kWarning:
      return Dialogs::AskYesCancel(this, Dialogs::Kind::Warning, question);
    case kv::QuestionKind::kConfirmation:
      return Dialogs::AskYesCancel(this, Dialogs::Kind::Confirmation, question);
    case kv::QuestionKind::kExit:
      return Dialogs::AskExit(this, question);
  }
  return false;
}

void TForm1::ShowErrorBox(const std::string& text) {
  Dialogs::ShowErrorBox(nullptr, QString::fromStdString(text));
}

void TForm1::ShowNotice(const std::string& text) {
  Dialogs::Inform(this, QString::fromStdString(text));
}

void TForm1::ShowNoticeWithDetails(const std::string& text, const std::string& details) {
  Dialogs::InformWithDetails(this, QString::fromStdString(text), QString::fromStdString(details));
}

void TForm1::CancelQuestions() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog != nullptr && dialog->isVisible())
      dialog->reject();
  }
}

void TForm1::ShowPage(kv::Page page) {
  switch (page) {
    case kv::Page::kWipe:
      PageControl1->setCurrentWidget(TabSheet1);
      break;
    case kv::Page::kOptions:
      PageControl1->setCurrentWidget(TabSheet2);
      break;
    case kv::Page::kAbout:
      PageControl1->setCurrentWidget(TabSheet4);
      break;
  }
}

void TForm1::HideWindow() {
  place_ = pos();
  hide();
}

// The window comes back where the user left it, neither minimised nor behind
// other windows, whatever state it had before. A window that was minimised
// and then restored by the window manager can still carry "start minimised"
// for its next showing, which the window manager honours: the state is set
// afresh, through minimised, so that the platform states it again. Setting
// the position again is what makes a window manager keep it when the window
// is mapped anew.
void TForm1::ShowWindow() {
  setWindowState(Qt::WindowMinimized);
  setWindowState(Qt::WindowNoState);
  move(place_);
  show();
  raise();
  activateWindow();
}

void TForm1::MinimiseWindow() {
  showMinimized();
}

void TForm1::CloseWindow() {
  close();
}

void TForm1::CloseWindowLater() {
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TForm1::EndProgram() {
  emit SessionEnded();
}

void TForm1::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TForm1::RepaintWindow() {
  for (QWidget* widget : {static_cast<QWidget*>(PageControl1), TabSheet1, TabSheet2, TabSheet4,
                          static_cast<QWidget*>(PageControl1), static_cast<QWidget*>(Panel4)}) {
    widget->repaint();
  }
}

void TForm1::CreateMarkIcons() {
  // Pure white stays out when they are drawn.
  for (int i = 0; i < 3; ++i) {
    const QImage image = Icons::Mark(i);
    auto* pixmap = new QPixmap(QPixmap::fromImage(image));
    pixmap->setMask(QBitmap::fromImage(image.createMaskFromColor(qRgb(255, 255, 255))));
    MarkIcons[static_cast<size_t>(i)] = pixmap;
  }
}

void TForm1::ReleaseMarkIcons() {
  for (QPixmap*& icon : MarkIcons) {
    delete icon;
    icon = nullptr;
  }
}

void TForm1::SwitchMenuPainterOn() {
  XPMenu1 = std::make_unique<XPMenuStyle>();
  PopupMenu1->setStyle(XPMenu1.get());
  for (QMenu* submenu : PopupMenu1->findChildren<QMenu*>())
    submenu->setStyle(XPMenu1.get());
}

void TForm1::GiveMenuPictures() {
  for (const auto& [action, picture] : menu_pictures_)
    action->setIcon(Icons::Icon(picture));
}

void TForm1::OpenPopupMenu1() {
  PopupMenu1->popup(Image2->mapToGlobal(QPoint(0, Image2->height())));
  const QList<QAction*> rows = PopupMenu1->actions();
  if (!rows.isEmpty())
    PopupMenu1->setActiveAction(rows.first());
}

void TForm1::MoveWindow() {
  if (QWindow* window = windowHandle())
    window->startSystemMove();
  emit MoveStarted();
}
