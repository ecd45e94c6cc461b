#pragma once

#include <QWidget>

namespace ui {

// A window marks itself as one the main window keeps maximised (on its first show and each
// activation, without caption buttons); the mark is a property so a window needs no main-window
// header to set it.
inline constexpr const char* kKeepMaximised = "invfreeKeepMaximised";

inline void keepMaximised(QWidget* child) { child->setProperty(kKeepMaximised, true); }
inline bool keepsMaximised(const QWidget* child) { return child->property(kKeepMaximised).toBool(); }

} // namespace ui
