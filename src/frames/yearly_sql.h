#pragma once

#include "platform/db/condition.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace db {
class Query;
}

namespace frames {

// A statement with its bound parameters, ready to load into a report's query.
struct BoundStatement {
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

// What a yearly report sums: the from clause with the document header as a, and the measure.
// Voided documents never count; every month (and the year) adds its own window of a.kdrq.
struct YearlySource {
    QString joins;                               // the header table as a, with whatever it is joined to
    QString measure;                             // the aggregate each window computes
    QString column = QStringLiteral("sumwqsje"); // the figure's name in the month rows
};

// The rows of a year × month matrix: the outer columns, the year part's own columns (also its
// grouping) and the row's key.
struct MatrixRows {
    QString head;        // the outer row's columns, each read from the year part a
    QString yearColumns; // the year part's columns and grouping, the key first
    QString key;         // the row's key with its one-letter alias; every month part groups by it
};

// The month-chart variant's statement: twelve rows yearmonth "01月" to "12月" in calendar order
// and the source's column, null for a month without documents. The filter's text follows every window.
BoundStatement monthRowsStatement(const YearlySource& source, int year, const db::Condition& filter);
// The same twelve months without amounts, as the report opens.
QString monthRowsEmpty(const YearlySource& source);

// The year-month-matrix variant's statement, one statement: a row per key with documents in the
// year (allyear) and month01 to month12, ordered by the key.
BoundStatement yearMonthMatrixStatement(const YearlySource& source, const MatrixRows& rows, int year,
                                        const db::Condition& filter);
// No rows, with every column.
QString yearMonthMatrixEmpty(const YearlySource& source, const MatrixRows& rows);

} // namespace frames
