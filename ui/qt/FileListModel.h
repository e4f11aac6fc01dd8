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
class FileListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kMarkRole = Qt::UserRole + 1;

  FileListModel(kv::FileList& list, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Callers change the list between these calls; views re-read it at the end.
  void beginChange() { beginResetModel(); }
  void endChange() { endResetModel(); }
  // `count` entries are appended to the list between these calls.
  void beginAppend(int count);
  void endAppend();

 private:
  kv::FileList& list_;
  bool appending_ = false;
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
