#include "documents/purchase/purchase_report_sql.h"

#include "platform/db/query.h"

namespace purchase {

void Statement::load(db::Query& q) const {
    q.close();
    q.sql().clear();
    q.sql().add(sql);
    for (const auto& p : params)
        q.paramByName(p.first).setValue(p.second);
    q.open();
}

bool addWarehouseCondition(db::Condition& c, const QString& column, const QString& text) {
    auto names = [&](QChar sep, const QString& cmp, const QString& join) {
        if (!text.startsWith(sep) || !text.endsWith(sep))
            return false;
        QStringList pieces;
        QVariantList values;
        for (const QString& name : text.split(sep, Qt::SkipEmptyParts)) {
            pieces << QStringLiteral("(") + column + cmp + QStringLiteral("?)");
            values << name;
        }
        if (pieces.isEmpty())
            c.add(column + QStringLiteral("=?"), {QString()});
        else
            c.add(QStringLiteral("(") + pieces.join(join) + QStringLiteral(")"), values);
        return true;
    };
    if (text.contains(QLatin1Char('/')))
        return names(QLatin1Char('/'), QStringLiteral("="), QStringLiteral("or"));
    if (text.contains(QLatin1Char('\\')))
        return names(QLatin1Char('\\'), QStringLiteral("<>"), QStringLiteral("and"));
    c.equals(column, text);
    return true;
}

bool addReceiptFilter(db::Condition& c, const ReceiptFilter& f, const FilterColumns& cols) {
    c.equals(QStringLiteral("b.spbh"), f.productNo);
    c.like(cols.productName, f.productName);
    c.like(cols.barcode, f.barcode);
    c.like(cols.spec, f.spec);
    c.like(cols.category, f.categoryCode, db::Condition::Like::Prefix);
    c.equals(QStringLiteral("a.wldwbh"), f.supplierNo);
    c.like(cols.supplierName, f.supplierName);
    return addWarehouseCondition(c, QStringLiteral("a.ckmc"), f.warehouse);
}

} // namespace purchase
