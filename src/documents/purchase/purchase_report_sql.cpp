/*
 * Runs a statement on a query: the old text goes, the new text and its parameter values follow,
 * and only then is it opened.
 */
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

} // namespace purchase
