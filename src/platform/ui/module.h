#pragma once

#include <QString>

namespace ui {

// The entry named entry of a module of the program's own beside the executable (file is its
// file name), opened the first time it is asked for: what the module links is then loaded only
// by what uses it, not at every start. Null when it cannot be opened, with why.
void* moduleEntry(const char* file, const char* entry, QString* why = nullptr);

} // namespace ui
