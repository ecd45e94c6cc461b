#pragma once

#include <QIcon>
#include <QStyle>

namespace ui {

// The style's standard icon, made once per style: every window's tool buttons share it, so
// its pictures are decoded once instead of for each window.
QIcon standardIcon(QStyle::StandardPixmap which);

} // namespace ui
