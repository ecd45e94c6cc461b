#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

enum class FieldType;

// A display mask as read once. Numbers use the first section of a "pos;neg;zero" mask:
// "0" digits are always shown, "#" digits only when not zero, a "," before the point groups
// thousands, and whatever stands before the first or after the last digit is kept as it is
// ("￥0.00元"). Dates and times take the mask as a date format ("yyyy年MM月").
struct DisplayMask {
    QString text;
    int required = 0; // decimals always shown
    int optional = 0; // decimals shown when not zero, after the required ones
    bool thousands = false;
    QString prefix, suffix;

    bool isEmpty() const { return text.isEmpty(); }
    // Decimals shown at most; -1 for an empty mask (no rounding).
    int decimals() const { return text.isEmpty() ? -1 : required + optional; }
    bool optionalOnly() const { return required == 0 && optional > 0; }
};

DisplayMask parseMask(const QString& mask);

// The largest magnitude of a figure the program stores (a quantity, price, amount, total, rate
// or stock figure). A double holds 15 significant digits: a figure of 11 keeps its units and
// cents, and a sum of 10,000 of them (a long document, a year of postings, a report footer)
// still holds them at 15.
inline constexpr double kFigureLimit = 999999999.99;
// v is finite and its magnitude within kFigureLimit.
bool withinFigureLimit(double v);

// A number through a display mask: "0.00", "#,##0.00", "0.##", "0"; an empty mask gives the
// shortest exact text. Halves round away from zero on the value's decimal digits.
QString formatNumber(double v, const DisplayMask& mask);
QString formatNumber(double v, const QString& mask);
// The number a mask shows, as a number (v itself under an empty mask).
double roundToMask(double v, const DisplayMask& mask);

// A date under a date format; an empty one gives "yyyy-MM-dd", with " HH:mm:ss" unless midnight.
QString formatDateTime(const QDateTime& dt, const QString& mask);

// The text a grid, a report or a field shows for a value of a column of that type under the
// mask; a null gives "". Values that do not read as their type show their own text.
QString displayText(const QVariant& v, FieldType type, const DisplayMask& mask);
QString displayText(const QVariant& v, FieldType type, const QString& mask);

// What an empty value shows: nothing, or, for a figure that reads as zero when empty, the zero
// of its number mask (nothing still under an empty mask).
enum class NullShows { Nothing, Zero };
QString displayText(const QVariant& v, FieldType type, const DisplayMask& mask, NullShows null);

} // namespace db
