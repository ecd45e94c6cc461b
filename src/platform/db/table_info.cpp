#include "platform/db/table_info.h"

#include "platform/db/statement.h"

#include <algorithm>

namespace db {

bool constantDefault(const QString& expr) {
    const QString t = expr.trimmed();
    // Any quote inside refuses the text, which keeps out 'a' || 'b' but also the single literal
    // 'it''s'.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')) &&
        !t.mid(1, t.size() - 2).contains(QLatin1Char('\'')))
        return true;
    if (t.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) return true;
    bool number = false;
    t.toDouble(&number);
    return number;
}

TableInfo readTableInfo(sqlite3* h, const QString& table) {
    TableInfo info;
    Statement st(h, QStringLiteral("select name, type, dflt_value, pk from pragma_table_info(?)"));
    st.bind(1, table);
    QVector<QPair<int, int>> pk;
    while (st.step()) {
        info.names << st.column(0).toString();
        info.types << st.column(1).toString();
        info.defaults << st.column(2).toString();
        int k = int(st.column(3).toLongLong());
        if (k > 0) pk.push_back({k, int(info.names.size()) - 1});
    }
    // For columns a, b with the key (b, a) the pairs are (2,0), (1,1); sorted, they give positions
    // 1, 0.
    std::sort(pk.begin(), pk.end());
    for (const auto& p : pk)
        info.pk << p.second;
    info.constant.resize(info.names.size());
    info.value.resize(info.names.size());
    for (int c = 0; c < info.names.size(); ++c) {
        if (info.defaults[c].isEmpty() || !constantDefault(info.defaults[c])) continue;
        info.constant[c] = true;
        // SQLite decides the value's type: 5 comes back as an integer, '5' as text.
        Statement ds(h, QStringLiteral("select ") + info.defaults[c]);
        if (ds.step()) info.value[c] = ds.column(0);
    }
    return info;
}

} // namespace db
