#pragma once

#include "shell/picker_windows.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace frames {

using shell::Picker;

// Shows a picker window by class name, modally, the way the dialogs use the pickers: the
// instance of its global variable is reused, or created when there is none. True when the
// pick counter reads 2 afterwards (a row was chosen). A class that is not registered, or
// that is not a dialog, does nothing (logged).
bool runPicker(const QString& className, int& pickCounter);

// The same for the window that picks kind.
bool runPicker(Picker kind, int& pickCounter);

// Frees the pickers of these classes that exist (their variables clear themselves).
void freePickers(const QStringList& classNames);
void freePickers(const QList<Picker>& kinds);

} // namespace frames
