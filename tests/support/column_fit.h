#pragma once

#include "platform/grid/dbgrid.h"

#include <QFontMetrics>
#include <QStringList>

#include <utility>

namespace testsupport {

// The visible columns of `g` that cut a value of the kind the program generates for their field,
// measured in the grid's font with the cell's text margins.
inline QStringList columnsCuttingGeneratedValues(const grid::DBGrid& g) {
    static const std::pair<const char*, const char*> kValues[] = {{"djbh", "XC2612310001"}, {"spbh", "SP000001"},
                                                                  {"wldwbh", "WL000001"},   {"rybh", "RY000001"},
                                                                  {"ckbh", "CK000001"},     {"rq", "2026-12-31"}};
    const QFontMetrics fm(g.font());
    QStringList cut;
    for (const grid::DBGrid::Column& c : g.columns()) {
        if (!c.visible) continue;
        for (const auto& [field, value] : kValues) {
            if (c.fieldName.compare(QLatin1String(field), Qt::CaseInsensitive) != 0) continue;
            const int i = g.columnIndex(c.fieldName);
            if (g.columnWidth(i) < fm.horizontalAdvance(QLatin1String(value)) + 7)
                cut << QStringLiteral("%1 %2 < %3")
                           .arg(c.fieldName)
                           .arg(g.columnWidth(i))
                           .arg(QLatin1String(value));
        }
    }
    return cut;
}

} // namespace testsupport
