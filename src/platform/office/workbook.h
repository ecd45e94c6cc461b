#pragma once

#include "platform/office/sheet.h"

#include <QString>

namespace office {

using SheetRows = Sheet;

// The cells of the first worksheet, row by row: numbers as double, cells under a date or
// time format as QDate, QTime or QDateTime, texts and error values ("#DIV/0!") as QString,
// booleans as bool, formulas as their saved result, empty cells as a null QVariant. cellText() (cellformat.h)
// gives the text a user sees. ok (when given) tells a readable workbook from a missing or broken file; error (when
// given) then says in Chinese why it was refused. Sheets far larger than any list the
// program imports (see the limits in the reader) are refused rather than read.
Sheet readXlsx(const QString& path, bool* ok = nullptr, QString* error = nullptr);
// Old binary workbooks (.xls), same shape.
Sheet readXls(const QString& path, bool* ok = nullptr, QString* error = nullptr);
// Picks the reader by the file's contents (a zip is .xlsx, anything else is tried as .xls).
Sheet readWorkbook(const QString& path, bool* ok = nullptr, QString* error = nullptr);

} // namespace office
