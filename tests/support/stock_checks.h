#pragma once

#include "platform/db/query.h"

#include <QString>
#include <QStringList>

namespace support {

// The stock row of spbh in ckbh as its columns' values joined by ",", "null" for an empty one,
// or "none" when there is no row. columns: "kcsl,rksl,cksl,qcsl".
inline QString stockRow(const QString& spbh, const QString& ckbh, const QString& columns) {
    db::Query q;
    q.sql().add(QStringLiteral("select %1 from sp_spkcb where spbh=:a and ckbh=:b").arg(columns));
    q.paramByName("a").setValue(spbh);
    q.paramByName("b").setValue(ckbh);
    q.open();
    if (q.isEmpty()) return QStringLiteral("none");
    QStringList out;
    for (int i = 0; i < q.fieldCount(); ++i)
        out << (q.value(0, i).isNull() ? QStringLiteral("null") : QString::number(q.value(0, i).toDouble()));
    return out.join(QLatin1Char(','));
}

// A document's flags and auditor as "sfsh sfzf/shrxm" ("NN/", "YN/管理员"), or "gone".
inline QString documentFlags(const QString& headerTable, const QString& djbh) {
    db::Query q;
    q.sql().add(QStringLiteral("select sfsh,sfzf,shrxm from %1 where djbh=:a").arg(headerTable));
    q.paramByName("a").setValue(djbh);
    q.open();
    if (q.isEmpty()) return QStringLiteral("gone");
    return q.value(0, 0).toString() + q.value(0, 1).toString() + QLatin1Char('/') + q.value(0, 2).toString();
}

// The first value of a statement's first row, or "" when it has none.
inline QString scalar(const QString& sql) {
    db::Query q;
    q.sql().add(sql);
    q.open();
    return q.isEmpty() ? QString() : q.value(0, 0).toString();
}

} // namespace support
