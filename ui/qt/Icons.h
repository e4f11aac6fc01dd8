// The program's pictures, loaded from its resources. One place names them,
// so a picture is changed in one file.
#ifndef KORVANDEL_UI_QT_ICONS_H_
#define KORVANDEL_UI_QT_ICONS_H_

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace Icons {

// A picture by its resource name (for example "about"), `size` in
// device-independent pixels, drawn at the screens' device pixel ratio.
QPixmap Picture(const QString& name, QSize size);
QIcon Icon(const QString& name);

// The 8x8 list marks, in the order of EntryMark: failed, risky, normal.
// Pure white marks the pixels that take the row's colour.
QImage Mark(int index);

// Frame `index` (0 to 23) of the delete animation, at `size`.
QPixmap AnimationFrame(int index, QSize size);

}  // namespace Icons

#endif  // KORVANDEL_UI_QT_ICONS_H_
