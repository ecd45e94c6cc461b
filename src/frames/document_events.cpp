/*
 * Provides the shared save notifier and strips a header table's name down to its type code,
 * returning non-matching names unchanged.
 */
#include "frames/document_events.h"

namespace frames {

DocumentEvents& DocumentEvents::instance() {
    static DocumentEvents events;
    return events;
}

QString DocumentEvents::typeOfTable(const QString& headerTable) {
    if (!headerTable.startsWith(QLatin1String("sp_")) || !headerTable.endsWith(QLatin1Char('b')))
        return headerTable;
    return headerTable.mid(3, headerTable.size() - 4);
}

} // namespace frames
