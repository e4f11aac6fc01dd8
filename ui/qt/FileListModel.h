// ListBox1's model and row painter over the engine's FileList.
#ifndef KORVANDEL_UI_QT_FILELISTMODEL_H_
#define KORVANDEL_UI_QT_FILELISTMODEL_H_

#include <QAbstractListModel>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <array>

#include "file_list.h"

// Each row shows an entry's path (DisplayRole) and mark (kMarkRole); its
// tooltip (ToolTipRole) is the entry's reason for the mark, none when empty.
// What a screen reader says of a row (AccessibleTextRole) is the path, the
// mark's word and its reason, so that a row that cannot be seen still tells
// everything its picture and tooltip do; AccessibleDescriptionRole is the
// mark and reason alone.
class FileListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kMarkRole = Qt::UserRole + 1;

  // The model is told of every change of `list` after it has been made, and
  // shows the rows it was last told of.
  FileListModel(const kv::FileList& list, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Rows [first, first + count) were appended to the list: the others keep
  // their selection.
  void RowsAppended(size_t first, size_t count);
  // The list changed as a whole: every row is read again, none selected.
  void Reset();

 private:
  const kv::FileList& list_;
  int rows_ = 0;
};

// Draws a row: the fill, the 8x8 mark at +2,+2 with its pure white in the
// row's colour, and the path at +16, cut at the right border.
class FileListDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 13;

  // `icons` are the window's three mark pictures; a null entry is not drawn.
  FileListDelegate(const std::array<QPixmap*, 3>& icons, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const std::array<QPixmap*, 3>& icons_;
};

#endif  // KORVANDEL_UI_QT_FILELISTMODEL_H_
