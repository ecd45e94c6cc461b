#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// Where a window whose frame has this size opens: centred on `over` (the frame of the window it
// belongs to; the screen when `over` is empty), shrunk to `available` when larger, and moved
// inside it.
QRect placeInside(QSize frame, const QRect& over, const QRect& available);

// Each time the window opens, its frame lies inside the free area of its screen: centred on
// the window it belongs to (on the screen without one), or where the program put it, shrunk
// to fit when larger. What the window's own show handlers size and move is taken into account.
void keepOnScreen(QWidget* window);

} // namespace ui
