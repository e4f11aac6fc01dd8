/*
 * Shows the engine's file list in a Qt view: the model hands out each row's data by role, and the
 * delegate paints it. The model refers to the list without copying it and keeps its own count,
 * `rows_`, which after construction changes only between Qt's begin and end calls. Code that
 * changes the list must therefore call RowsAppended or Reset afterwards.
 */
#include "FileListModel.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <climits>

#include "PathText.h"
#include "Unit1.h"
#include "translation.h"

namespace {

// Qt counts rows in int, so a longer list is cut at INT_MAX instead of turning negative.
int RowCount(size_t count) {
  return static_cast<int>(std::min<size_t>(count, INT_MAX));
}

}  // namespace

FileListModel::FileListModel(const kv::FileList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list), rows_(RowCount(kv::EntryCount(list))) {}

int FileListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid())
    return 0;
  return rows_;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  // Both bounds are needed: the list may already be shorter than `rows_` before Reset is called.
  if (!index.isValid() || index.row() >= rows_ ||
      static_cast<size_t>(index.row()) >= kv::EntryCount(list_))
    return {};
  const kv::FileEntry& entry = list_.entries[static_cast<size_t>(index.row())];
  if (role == Qt::DisplayRole)
    return DisplayText(entry.path);
  if (role == kMarkRole)
    return static_cast<int>(entry.mark);
  if (role == Qt::AccessibleTextRole)
    return QString::fromStdString(
        kv::Unit1::RowSpeech(DisplayText(entry.path).toStdString(), entry));
  if (role == Qt::AccessibleDescriptionRole)
    return QString::fromStdString(kv::Unit1::MarkSpeech(entry));
  // Why the entry carries its mark, when there is something to say.
  if (role == Qt::ToolTipRole && !entry.reason.empty())
    return QString::fromStdString(kv::TrReasons(entry.reason));
  return {};
}

void FileListModel::RowsAppended(size_t first, size_t count) {
  const int end = RowCount(first + count);
  // With 5 rows shown, first = 5 and count = 3 give end = 8, and rows 5 to 7 are inserted. A call
  // that adds nothing or does not start at `rows_` resets the model instead, which drops the
  // selection.
  if (count == 0 || RowCount(first) != rows_ || end <= rows_) {
    Reset();
    return;
  }
  beginInsertRows(QModelIndex(), rows_, end - 1);
  rows_ = end;
  endInsertRows();
}

void FileListModel::Reset() {
  beginResetModel();
  rows_ = RowCount(kv::EntryCount(list_));
  endResetModel();
}

FileListDelegate::FileListDelegate(const std::array<QPixmap*, 3>& icons, QObject* parent)
    : QStyledItemDelegate(parent), icons_(icons) {}

void FileListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group =
      option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
  const QColor brush = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
  const QColor pen =
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
  const QRect row = option.rect;

  painter->save();
  painter->fillRect(row, brush);
  int text_offset = 0;
  const int mark = index.data(FileListModel::kMarkRole).toInt();
  if (mark >= 0 && mark < 3 && icons_[static_cast<size_t>(mark)] != nullptr) {
    // The picture's mask leaves its pure white pixels out, so the fill shows
    // through them.
    const QPixmap& icon = *icons_[static_cast<size_t>(mark)];
    painter->drawPixmap(row.left() + 2, row.top() + 2, icon);
    // A picture 8 pixels wide puts the text at 16; without a picture it starts at the row's left
    // edge.
    text_offset = icon.width() + 8;
  }
  painter->setPen(pen);
  painter->setFont(option.font);
  const QRect text(row.left() + text_offset, row.top(), row.width() - text_offset, row.height());
  painter->setClipRect(text);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  // This also ends the clip to the text, so the focus frame can surround the whole row, picture
  // included.
  painter->restore();

  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    // Copies just the part that both option types share.
    focus.QStyleOption::operator=(option);
    focus.rect = row;
    focus.backgroundColor = brush;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
}

QSize FileListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return QSize(option.rect.width(), kRowHeight);
}
