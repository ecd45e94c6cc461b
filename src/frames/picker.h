#pragma once

#include "shell/picker_windows.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace frames {

using shell::Picker;
class HandOver;

// Shows a picker window by class name, modally, the way the dialogs use the pickers: the
// instance of its global variable is reused, or created when there is none. True when the
// pick counter reads 2 afterwards (a row was chosen). A class that is not registered, or
// that is not a dialog, does nothing (logged). A picker that takes a hand-over gets handOver
// before it shows.
bool runPicker(const QString& className, int& pickCounter, const HandOver* handOver = nullptr);

// The same for the window that picks kind.
bool runPicker(Picker kind, int& pickCounter, const HandOver* handOver = nullptr);

// Frees the pickers of these classes that exist (their variables clear themselves).
void freePickers(const QStringList& classNames);
void freePickers(const QList<Picker>& kinds);

} // namespace frames
