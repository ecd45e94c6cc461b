/*
 * Fills a combo box from a query's first column; rows added before a failure stay in the box, and
 * the exception ends here.
 */
#include "frames/combo_items.h"

#include "platform/db/query.h"
#include "platform/log.h"

#include <QComboBox>

namespace frames {

void addItemsOf(QComboBox* box, const QString& sql, const char* what) {
    try {
        db::Query q;
        q.sql().add(sql);
        q.open();
        for (q.first(); !q.eof(); q.next())
            box->addItem(q.field(0).asString());
    } catch (const std::exception& e) {
        qCWarning(lcApp) << what << "not listed:" << e.what();
    }
}

} // namespace frames
