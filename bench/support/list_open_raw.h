// The raw side of a document list's "全部&A": the statements the list runs (every header, the
// newest number first, then the lines of the first header), stepped on raw SQLite with each
// cell held as raw_grid.h's model holds it. A test traces both sides and compares them.
#pragma once

#include "raw_grid.h"

#include <sqlite3.h>

#include <string>

namespace benchsupport {

inline std::string allHeadersSql(const std::string& headerTable) {
    return "select * from " + headerTable + " order by length(djbh) desc,djbh desc";
}

inline std::string documentLinesSql(const std::string& lineTable) {
    return "select * from " + lineTable + " where djbh=:djbh order by id";
}

// The position of a column in the table's rows; -1 when it has none.
inline int columnOf(sqlite3* h, const std::string& table, const char* column) {
    sqlite3_stmt* st = nullptr;
    int found = -1;
    if (sqlite3_prepare_v2(h, ("select * from " + table + " limit 0").c_str(), -1, &st, nullptr) == SQLITE_OK)
        for (int c = 0; c < sqlite3_column_count(st) && found < 0; ++c)
            if (sqlite3_stricmp(sqlite3_column_name(st, c), column) == 0) found = c;
    sqlite3_finalize(st);
    return found;
}

struct RawListOpen {
    RawModel headers, lines;
    void run(sqlite3* h, const std::string& headerTable, const std::string& lineTable, int numberColumn) {
        headers.read(h, allHeadersSql(headerTable).c_str());
        const QString first = headers.rowCount() ? headers.text(size_t(numberColumn)) : QString();
        lines.read(h, documentLinesSql(lineTable).c_str(), first);
    }
};

} // namespace benchsupport
