#pragma once

#include "platform/db/condition.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace db {
class Query;
}

namespace purchase {

// A statement with its bound parameters, ready to load into a report's query.
struct Statement {
    QString sql;
    QVector<QPair<QString, QVariant>> params;

    // Closes the query, replaces its text and parameters, and opens it.
    void load(db::Query& q) const;
};

} // namespace purchase
