#pragma once

#include "platform/db/dataset.h"
#include "platform/db/query.h"

#include <QStringList>

#include <ostream>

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
