// The main window in Qt: the Options page's controls as the settings code
// sees them, and its handlers.
#include <QKeyEvent>

#include "Accessibility.h"
#include "EventHook.h"
#include "Form1.h"

namespace {

QCheckBox* Box(const TForm1& form, kv::OptionBox box) {
  switch (box) {
    case kv::OptionBox::kCheckBox1:
      return form.CheckBox1;
    case kv::OptionBox::kCheckBox2:
      return form.CheckBox2;
    case kv::OptionBox::kCheckBox3:
      return form.CheckBox3;
    case kv::OptionBox::kCheckBox4:
      return form.CheckBox4;
    case kv::OptionBox::kCheckBox5:
      return form.CheckBox5;
    case kv::OptionBox::kCheckBox6:
      return form.CheckBox6;
    case kv::OptionBox::kCheckBox7:
      return form.CheckBox7;
    case kv::OptionBox::kCheckBox8:
      return form.CheckBox8;
  }
  return form.CheckBox1;
}

}  // namespace

void TForm1::BindOptionsPage() {
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { Logic.CheckBox1Click(); });
  connect(UpDown1, &UpDown::positionChanged, this,
          [this](int position) { Edit1->setText(QString::number(position)); });
  // The Up and Down keys in the pass count step it as the arrows do.
  EventHook::On(Edit1, QEvent::KeyPress, [this](QEvent* event) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      UpDown1->stepBy(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
    return false;
  });
  Accessibility::MakeLink(Label21, [this] { Logic.Label21Click(); });
  Accessibility::MakeLink(Label22, [this] { Logic.Label22Click(); });
}

bool TForm1::Checked(kv::OptionBox box) const {
  return Box(*this, box)->isChecked();
}

void TForm1::SetChecked(kv::OptionBox box, bool checked) {
  Box(*this, box)->setChecked(checked);
}

int16_t TForm1::UpDown1Position() const {
  return static_cast<int16_t>(UpDown1->position());
}

void TForm1::SetUpDown1Position(int16_t position) {
  UpDown1->setPosition(position);
  Edit1->setText(QString::number(UpDown1->position()));
}

std::string TForm1::Edit1Text() const {
  return Edit1->text().toStdString();
}

void TForm1::SetPassControlsEnabled(bool enabled) {
  Label20->setEnabled(enabled);
  Edit1->setEnabled(enabled);
  UpDown1->setEnabled(enabled);
  CheckBox2->setEnabled(enabled);
}
