#pragma once

#include "platform/db/condition.h"

#include <QDate>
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

// What the query dialogs of the price and yearly reports filter receipts by.
struct ReceiptFilter {
    QString productNo;
    QString productName;  // contains
    QString barcode;      // contains
    QString spec;         // contains
    QString categoryCode; // the category and its subcategories
    QString supplierNo;
    QString supplierName; // contains
    QString warehouse;    // warehouse filter text: "A", "/A/B/" (any of), "\A\B\" (none of)
};

// The columns a report compares the product and supplier inputs with: the product's current
// data or what the lines keep, the partner's current name or the one the receipt keeps.
struct FilterColumns {
    QString productName, barcode, spec, category, supplierName;
};

// The warehouse filter text as a condition on column; false when the text is malformed
// (a "/" or "\" text that does not begin and end with its separator).
bool addWarehouseCondition(db::Condition& c, const QString& column, const QString& text);

// The filter's conditions in their order; false when the warehouse text is malformed.
bool addReceiptFilter(db::Condition& c, const ReceiptFilter& f, const FilterColumns& cols);

} // namespace purchase
