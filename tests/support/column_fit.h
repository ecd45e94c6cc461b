#pragma once

#include "platform/grid/dbgrid.h"

#include <QFontMetrics>
#include <QStringList>


namespace testsupport {

// A value of the kind the program generates for a field, or nothing: numbers of documents (and
// the source numbers of lines), products, partners, staff and warehouses; dates and times.
inline QStringList generatedValues(const QString& fieldName) {
    const QString f = fieldName.toLower();
    if (f.endsWith(QLatin1String("djbh")) || (f.endsWith(QLatin1String("dh")) && f != QLatin1String("dh") &&
                                              f != QLatin1String("lxdh") && f != QLatin1String("wldwdh")))
        return {QStringLiteral("XC2612310001"), QStringLiteral("CD2612310001")};
    if (f == QLatin1String("czrq") || f == QLatin1String("shrq") || f == QLatin1String("zfrq"))
        return {QStringLiteral("2026-12-31 23:59:59")};
    if (f.endsWith(QLatin1String("rq"))) return {QStringLiteral("2026-12-31")};
    if (f == QLatin1String("spbh")) return {QStringLiteral("SP000001")};
    if (f == QLatin1String("wldwbh")) return {QStringLiteral("WL000001"), QStringLiteral("DW000001")};
    if (f == QLatin1String("rybh") || f == QLatin1String("czybh")) return {QStringLiteral("RY000001")};
    if (f == QLatin1String("ckbh")) return {QStringLiteral("CK000001")};
    return {};
}

// The visible columns of `g` that cut a value of the kind the program generates for their field,
// measured in the grid's font with the cell's text margins.
inline QStringList columnsCuttingGeneratedValues(const grid::DBGrid& g) {
    const QFontMetrics fm(g.font());
    QStringList cut;
    for (const grid::DBGrid::Column& c : g.columns()) {
        if (!c.visible || c.width <= 0) continue;
        const int i = g.columnIndex(c.fieldName);
        for (const QString& value : generatedValues(c.fieldName))
            if (g.columnWidth(i) < fm.horizontalAdvance(value) + 7)
                cut << QStringLiteral("%1 %2 < %3").arg(c.fieldName).arg(g.columnWidth(i)).arg(value);
    }
    return cut;
}

} // namespace testsupport
