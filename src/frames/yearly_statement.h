#pragma once

#include "platform/db/condition.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace db {
class Query;
}

// The statements of the yearly report variants: the twelve months of a year as a list, and a
// row per item with its year and month totals. Every month (and the year) has its own date
// window, and voided documents never count.
namespace frames {

// A statement with its bound parameters, ready to load into a report's query.
struct ReportStatement {
    QString sql;
    QVector<QPair<QString, QVariant>> params;

    // Closes the query, replaces its text and parameters, and opens it.
    void load(db::Query& q) const;
};

// The twelve month windows of year: "A01" (1 January) to "A24" (1 January of the next
// year), each a date at midnight; month m is [A(2m-1), A(2m)).
QVector<QPair<QString, QVariant>> monthParams(int year);
// "AALL01" and "AALL02": the whole year.
QVector<QPair<QString, QVariant>> yearParams(int year);

// What a yearly report sums, over which tables (header a, lines b and what they join).
struct YearlyMeasure {
    QString from;                                // " sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
    QString sum = QStringLiteral("sum(b.je)");   // the measure
    QString column = QStringLiteral("sumwqsje"); // its column in the list of months
};

// Twelve rows "01月" to "12月" in calendar order (yearmonth and the measure's column, null for a
// month without lines).
ReportStatement yearlyMonthsStatement(const YearlyMeasure& measure, int year, const db::Condition& filter);
// The same opened with no figures.
QString yearlyMonthsEmpty(const YearlyMeasure& measure);

// A row per key: head columns over the year table a, allyear and month01..month12.
struct YearlyMatrix {
    QString head;        // outer columns: "a.spbh,a.spmc,..."
    QString yearColumns; // the year table's own columns, also its grouping: "b.spbh,c.spmc,..."
    QString key;         // the row's code: "b.spbh"
    YearlyMeasure measure;
};
ReportStatement yearlyMatrixStatement(const YearlyMatrix& matrix, int year, const db::Condition& filter);
QString yearlyMatrixEmpty(const YearlyMatrix& matrix);

} // namespace frames
