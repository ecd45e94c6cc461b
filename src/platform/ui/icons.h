#pragma once

#include <QIcon>
#include <QString>
#include <QStyle>

namespace ui {

// The style's standard icon, made once per style: every window's tool buttons share it, so
// its pictures are decoded once instead of for each window.
QIcon standardIcon(QStyle::StandardPixmap which);

// A command's name as its buttons show it without the shortcut: "查询&F" and "查询&Y" are "查询".
QString commandName(const QString& caption);

// The one icon of a command, whatever window shows it: drawn, so it is sharp at every scale,
// and made once per command so every button of the command shares it (same cacheKey).
// A command without a picture of its own gets the plain page.
QIcon commandIcon(const QString& caption);

// Whether the command has a picture of its own (tests: no two commands share one).
bool hasOwnIcon(const QString& caption);

// The drawn "▼" of picker buttons, matching the thin arrows of the combo boxes.
QIcon pickerArrowIcon();

} // namespace ui
