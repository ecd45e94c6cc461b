#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace office {

// What a cell's number format makes of its number.
enum class NumberKind { Number, Date, Time, DateTime };

// The kind of a number format by its id (the built-in ones) and code (the workbook's own).
NumberKind numberKind(int formatId, const QString& formatCode);

// A serial day number of the 1900 (or 1904) date system as the value of that kind:
// QDate, QTime or QDateTime; the number itself for Number or a serial outside the calendar.
QVariant serialToValue(double serial, NumberKind kind, bool date1904 = false);

// The text a spreadsheet user sees in a cell: numbers to 15 significant digits through the
// one number formatter (a 13-digit bar code stays whole, 0.1*3 reads 0.3), dates as
// "yyyy-MM-dd", times as "HH:mm:ss", booleans as "TRUE"/"FALSE", texts as they are.
QString cellText(const QVariant& value);

// The number cellText's text of a number cell reads as, without making the text; nothing for
// a cell that holds no number or one whose text reads as no finite number.
std::optional<double> cellNumber(const QVariant& value);

} // namespace office
