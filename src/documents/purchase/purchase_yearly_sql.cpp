#include "documents/purchase/purchase_yearly_sql.h"

namespace purchase {

namespace {

QString paramName(int n) { return QStringLiteral("A%1").arg(n, 2, 10, QLatin1Char('0')); }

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
QString overallSql(Where where) {
    QStringList selects;
    for (int m = 1; m <= 12; ++m)
        selects << QStringLiteral("select '%1月' as yearmonth,sum(b.je) as sumwqsje"
                                  " from sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh")
                           .arg(m, 2, 10, QLatin1Char('0')) +
                       where(m);
    // A union has no order of its own: the labels sort in calendar order.
    return selects.join(QStringLiteral(" union all ")) + QStringLiteral(" order by yearmonth ");
}

// The table aliases of the month columns, January to December.
QChar monthAlias(int m) { return QChar(QLatin1Char('a').unicode() + m); }

struct Shape {
    QString head;        // outer columns
    QString yearColumns; // the year table's own columns, also its grouping
    QString key;         // the row's number
    QString joins;       // from clause of every part
};

// One row per key with its year and month sums; where(m) gives the condition of month m, or
// of the whole year for 0. The year table is the left side of every join, so a month never
// adds or removes rows.
template <class Where>
QString matrixSql(const Shape& s, Where where) {
    QString sql = QStringLiteral("select ") + s.head + QStringLiteral(", a.sumwqsje as allyear");
    for (int m = 1; m <= 12; ++m)
        sql += QStringLiteral(",%1.sumwqsje as month%2").arg(monthAlias(m)).arg(m, 2, 10, QLatin1Char('0'));
    sql += QStringLiteral(" from (select ") + s.yearColumns + QStringLiteral(", sum(b.je) as sumwqsje from") +
           s.joins + where(0) + QStringLiteral(" group by ") + s.yearColumns + QStringLiteral(") as a");
    const QString key = s.key.mid(2); // "spbh" of "b.spbh"
    for (int m = 1; m <= 12; ++m) {
        const QChar x = monthAlias(m);
        sql += QStringLiteral(" left join (select ") + s.key + QStringLiteral(",sum(b.je) as sumwqsje from") +
               s.joins + where(m) + QStringLiteral(" group by ") + s.key +
               QStringLiteral(") as %1 on a.%2=%1.%2").arg(x).arg(key);
    }
    return sql + QStringLiteral(" order by a.") + key + QLatin1Char(' ');
}

const Shape productShape{
    QStringLiteral("a.spbh,a.spmc,a.sptxm,a.spgg,a.spdwmc,a.spflmc,a.spbz"),
    QStringLiteral("b.spbh,e.spmc,e.sptxm,e.spgg,e.spdwmc,e.spflmc,e.spbz"),
    QStringLiteral("b.spbh"),
    QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
                   " left join sp_spb as e on e.spbh=b.spbh"
                   " left join sp_wldwb as g on g.wldwbh=a.wldwbh"),
};

const Shape supplierShape{
    QStringLiteral("a.wldwbh,a.wldwmc,a.dqmc,a.hymc"),
    QStringLiteral("a.wldwbh,c.wldwmc,c.dqmc,c.hymc"),
    QStringLiteral("a.wldwbh"),
    QStringLiteral(" sp_cgzhb as a inner join sp_cgzhjlb as b on a.djbh=b.djbh"
                   " left join sp_wldwb as c on c.wldwbh=a.wldwbh"
                   " left join sp_spb as e on e.spbh=b.spbh"),
};

Statement matrixStatement(const Shape& shape, int year, const db::Condition& filter) {
    const QString text = filter.andText();
    Statement s;
    s.sql = matrixSql(shape, [&](int m) { return m == 0 ? yearWhere(text) : monthWhere(m, text); });
    s.params = filter.params() + yearParams(year) + monthParams(year);
    return s;
}

} // namespace

QVector<QPair<QString, QVariant>> monthParams(int year) {
    QVector<QPair<QString, QVariant>> out;
    for (int m = 1; m <= 12; ++m) {
        const QDate first(year, m, 1);
        out.push_back({paramName(2 * m - 1), QDateTime(first, QTime(0, 0))});
        out.push_back({paramName(2 * m), QDateTime(first.addMonths(1), QTime(0, 0))});
    }
    return out;
}

QVector<QPair<QString, QVariant>> yearParams(int year) {
    return {{QStringLiteral("AALL01"), QDateTime(QDate(year, 1, 1), QTime(0, 0))},
            {QStringLiteral("AALL02"), QDateTime(QDate(year + 1, 1, 1), QTime(0, 0))}};
}

Statement yearlyOverallStatement(int year, const db::Condition& filter) {
    const QString text = filter.andText();
    Statement s;
    s.sql = overallSql([&](int m) { return monthWhere(m, text); });
    s.params = filter.params() + monthParams(year);
    return s;
}

Statement yearlyProductStatement(int year, const db::Condition& filter) {
    return matrixStatement(productShape, year, filter);
}

Statement yearlySupplierStatement(int year, const db::Condition& filter) {
    return matrixStatement(supplierShape, year, filter);
}

QString yearlyOverallEmpty() {
    return overallSql([](int) { return nothing; });
}

QString yearlyProductEmpty() {
    return matrixSql(productShape, [](int) { return nothing; });
}

QString yearlySupplierEmpty() {
    return matrixSql(supplierShape, [](int) { return nothing; });
}

} // namespace purchase
