/*
 * Builds the SQL of yearly reports in two shapes, a union of twelve month rows and a matrix of one
 * year table joined to twelve month tables. Both builders take a function that supplies the where
 * clause of each window, so the filled and the empty variant share one text and cannot drift apart
 * in their columns. The window parameters are named by paramName in the clauses and in monthParams
 * alike; BoundStatement::load then binds them by name.
 */
#include "frames/yearly_sql.h"

#include "platform/db/query.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace frames {

namespace {

QString paramName(int n) { return QStringLiteral("A%1").arg(n, 2, 10, QLatin1Char('0')); }

// The upper bound is exclusive, so a document at any time on a month's last day still counts.
// Month 3 reads from :A05 up to but excluding :A06.
QString monthWhere(int month, const QString& filter) {
    return QStringLiteral(" where a.sfzf<>'Y' and a.kdrq >=:") + paramName(2 * month - 1) +
           QStringLiteral(" and a.kdrq <:") + paramName(2 * month) + filter + QLatin1Char(' ');
}

QString yearWhere(const QString& filter) {
    return QStringLiteral(" where a.sfzf<>'Y' and a.kdrq >=:AALL01 and a.kdrq <:AALL02") + filter +
           QLatin1Char(' ');
}

const QString nothing = QStringLiteral(" where 1=2 ");

// where(m) gives the condition of month m (1..12).
template <class Where>
QString monthRowsSql(const YearlySource& source, Where where) {
    // The zero in the label matters to the sort: as text, "10月" would come before "2月".
    QStringList selects;
    for (int m = 1; m <= 12; ++m)
        selects << QStringLiteral("select '%1月' as yearmonth,%2 as %3 from")
                           .arg(m, 2, 10, QLatin1Char('0'))
                           .arg(source.measure, source.column) +
                       source.joins + where(m);
    // A union has no order of its own: the labels sort in calendar order.
    return selects.join(QStringLiteral(" union all ")) + QStringLiteral(" order by yearmonth ");
}

// The table aliases of the month columns, January to December.
QChar monthAlias(int m) { return QChar(QLatin1Char('a').unicode() + m); }

// One row per key with its year and month sums; where(m) gives the condition of month m, or
// of the whole year for 0. The year table is the left side of every join, so a month never
// adds or removes rows.
template <class Where>
QString matrixSql(const YearlySource& source, const MatrixRows& s, Where where) {
    QString sql = QStringLiteral("select ") + s.head + QStringLiteral(", a.sumwqsje as allyear");
    // Alias a is the year table, so the months take b (January) to m (December).
    for (int m = 1; m <= 12; ++m)
        sql += QStringLiteral(",%1.sumwqsje as month%2").arg(monthAlias(m)).arg(m, 2, 10, QLatin1Char('0'));
    // Inside each subquery a is the document header again; only outside the parentheses does it
    // mean the year table.
    sql += QStringLiteral(" from (select ") + s.yearColumns + QStringLiteral(", ") + source.measure +
           QStringLiteral(" as sumwqsje from") + source.joins + where(0) + QStringLiteral(" group by ") +
           s.yearColumns + QStringLiteral(") as a");
    // Drops exactly two characters, "b.spbh" to "spbh", so the alias must be a single letter.
    const QString key = s.key.mid(2); // the key's column without its alias
    for (int m = 1; m <= 12; ++m) {
        const QChar x = monthAlias(m);
        // The arg calls bind to the last literal alone, so a percent sign in the joins or the
        // filter is not taken for a place marker.
        sql += QStringLiteral(" left join (select ") + s.key + QLatin1Char(',') + source.measure +
               QStringLiteral(" as sumwqsje from") + source.joins + where(m) + QStringLiteral(" group by ") +
               s.key + QStringLiteral(") as %1 on a.%2=%1.%2").arg(x).arg(key);
    }
    return sql + QStringLiteral(" order by a.") + key + QLatin1Char(' ');
}

} // namespace

void BoundStatement::load(db::Query& q) const {
    q.close();
    q.sql().clear();
    q.sql().add(sql);
    // The names must be in the statement's text, which is why the text is replaced first.
    for (const auto& p : params)
        q.paramByName(p.first).setValue(p.second);
    q.open();
}

QVector<QPair<QString, QVariant>> monthParams(int year) {
    QVector<QPair<QString, QVariant>> out;
    for (int m = 1; m <= 12; ++m) {
        const QDate first(year, m, 1);
        out.push_back({paramName(2 * m - 1), QDateTime(first, QTime(0, 0))});
        // addMonths carries December over the year's end: for 2023, A23 is 1 December 2023 and A24
        // is 1 January 2024.
        out.push_back({paramName(2 * m), QDateTime(first.addMonths(1), QTime(0, 0))});
    }
    return out;
}

QVector<QPair<QString, QVariant>> yearParams(int year) {
    return {{QStringLiteral("AALL01"), QDateTime(QDate(year, 1, 1), QTime(0, 0))},
            {QStringLiteral("AALL02"), QDateTime(QDate(year + 1, 1, 1), QTime(0, 0))}};
}

BoundStatement monthRowsStatement(const YearlySource& source, int year, const db::Condition& filter) {
    const QString text = filter.andText();
    BoundStatement s;
    s.sql = monthRowsSql(source, [&](int m) { return monthWhere(m, text); });
    // The filter's text stands in each of the twelve selects, but its parameters are listed once.
    s.params = filter.params() + monthParams(year);
    return s;
}

// An aggregate without group by returns a row even when nothing matches, so the twelve labels
// remain.
QString monthRowsEmpty(const YearlySource& source) {
    return monthRowsSql(source, [](int) { return nothing; });
}

BoundStatement yearMonthMatrixStatement(const YearlySource& source, const MatrixRows& rows, int year,
                                        const db::Condition& filter) {
    const QString text = filter.andText();
    BoundStatement s;
    s.sql = matrixSql(source, rows, [&](int m) { return m == 0 ? yearWhere(text) : monthWhere(m, text); });
    s.params = filter.params() + yearParams(year) + monthParams(year);
    return s;
}

// Here the year part is grouped, so a false condition leaves no groups and therefore no rows.
QString yearMonthMatrixEmpty(const YearlySource& source, const MatrixRows& rows) {
    return matrixSql(source, rows, [](int) { return nothing; });
}

} // namespace frames
