/*
 * Reads the counter stored under a key in sp_lsh, counts up until the given column holds no such
 * number, and writes the counter back. Whether the first read found a row decides between update
 * and insert at the end. Numbers skipped on the way are covered by the written value.
 */
#include "frames/serialnumber.h"

#include "platform/db/query.h"

namespace frames {

namespace {

bool numberTaken(const QString& table, const QString& column, const QString& number) {
    db::Query q;
    q.sql().add(QStringLiteral("select top 1 %1 from %2 where %1=:n").arg(column, table));
    q.paramByName(QStringLiteral("n")).setAsString(number);
    q.open();
    return !q.isEmpty();
}

} // namespace

QString TakeSerialNumber(const QString& key, const QString& prefix, const QString& displayName,
                         const QString& table, const QString& column) {
    db::Query q;
    q.sql().add(QStringLiteral("select lsh from sp_lsh where dh=:k"));
    q.paramByName(QStringLiteral("k")).setAsString(key);
    q.open();
    const bool exists = !q.isEmpty();
    // A missing row, or text that is no number, counts as 0, so the first number tried is 1.
    qlonglong counter = exists ? q.fieldByName("lsh").asString().toLongLong() : 0;
    q.close();
    QString number;
    do {
        ++counter;
        // Counter 42 with prefix "RY" gives "RY000042"; 1000000 is written in full with seven
        // digits.
        number = prefix + QStringLiteral("%1").arg(counter, 6, 10, QLatin1Char('0'));
    } while (numberTaken(table, column, number));

    db::Query w;
    if (exists)
        w.sql().add(QStringLiteral("update sp_lsh set lsh=:v where dh=:k"));
    else
        w.sql().add(QStringLiteral("insert into sp_lsh (dh, lsh, mc) values (:k, :v, :m)"));
    w.paramByName(QStringLiteral("k")).setAsString(key);
    w.paramByName(QStringLiteral("v")).setAsString(QString::number(counter));
    if (!exists) w.paramByName(QStringLiteral("m")).setAsString(displayName);
    w.execSql();
    return number;
}

} // namespace frames
