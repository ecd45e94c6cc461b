#pragma once

#include "platform/office/sheet.h"

#include <QIODevice>
#include <QString>

namespace office {

// Reads the first worksheet of an old binary workbook from the open file, a window of it at a
// time, with reads that never leave the file: texts (shared, inline, in the code page of older
// files), numbers, booleans and errors, and formulas as their result last saved by the office
// program. False (with a Chinese reason, and an empty sheet) when the structure cannot be
// followed, when a formula's result cannot be read, or when the sheet would grow past the
// sheet's limits (found before its cells are built).
[[nodiscard]] bool readXlsSheet(QIODevice& file, Sheet& sheet, QString& reason);

// "C12" for row 11, column 2 (both 0-based).
QString cellName(int row, int col);

} // namespace office
