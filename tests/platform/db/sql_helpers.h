#pragma once

#include "platform/db/dataset.h"
#include "platform/db/query.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <cstring>
#include <ctime>

#include <ostream>

// Sets the zone variable for a test and puts back what the process had (or its absence) when
// it goes out of scope.
class KeptZoneVariable {
public:
    KeptZoneVariable() : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {}
    ~KeptZoneVariable() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    KeptZoneVariable(const KeptZoneVariable&) = delete;
    KeptZoneVariable& operator=(const KeptZoneVariable&) = delete;
    void set(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Rows of a dataset as "a|b;c|d" over the named columns (all when none), for comparing
// results in one line. Numbers print shortest, dates in their stored form, nulls as "~".
inline QString rowsText(db::DataSet& ds, const QStringList& columns = {}) {
    QVector<int> cols;
    if (columns.isEmpty())
        for (int c = 0; c < ds.fieldCount(); ++c)
            cols << c;
    else
        for (const QString& n : columns)
            cols << ds.fieldIndex(n);
    QStringList rows;
    for (int r = 0; r < ds.recordCount(); ++r) {
        QStringList cells;
        for (int c : cols) {
            const QVariant v = ds.value(r, c);
            if (!v.isValid() || v.isNull())
                cells << QStringLiteral("~");
            else if (v.typeId() == QMetaType::Double)
                cells << QString::number(v.toDouble(), 'g', 12);
            else if (v.typeId() == QMetaType::QDateTime)
                cells << v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            else
                cells << v.toString();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(';'));
}

// Closes the query and opens it again on this statement alone.
inline void openSql(db::Query& q, const QString& sql) {
    q.close();
    q.sql().clear();
    q.sql().add(sql);
    q.open();
}

// Runs a statement and returns the first column of the first row (for checks).
inline QVariant scalar(const QString& sql) {
    db::Query q;
    q.sql().add(sql);
    q.open();
    return q.isEmpty() ? QVariant() : q.value(0, 0);
}

// The same value, bit for bit: type, text and its null-ness, double bits, a date's zone and moment.
inline bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.typeId() != b.typeId()) return false;
    switch (a.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::QString:
        return a.toString() == b.toString() && a.toString().isNull() == b.toString().isNull();
    case QMetaType::Double: {
        const double x = a.toDouble(), y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case QMetaType::QDateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        if (x.isValid() != y.isValid()) return false;
        if (!x.isValid()) return true;
        return x.timeSpec() == y.timeSpec() && x.toMSecsSinceEpoch() == y.toMSecsSinceEpoch() &&
               x.offsetFromUtc() == y.offsetFromUtc() && x.timeZone() == y.timeZone() &&
               db::dateTimeText(x) == db::dateTimeText(y);
    }
    default:
        return a == b;
    }
}
