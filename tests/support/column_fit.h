#pragma once

#include "platform/grid/dbgrid.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStringList>
#include <QStyle>

#include <cmath>

namespace testsupport {

// A value of the kind the program generates for a column, or nothing: numbers of documents (and
// the source numbers of lines, a settlement's "dh" among them, which elsewhere is a telephone),
// past a day's 9,999th too; products, partners, staff and warehouses; dates and times.
inline QStringList generatedValues(const QString& fieldName, const QString& title = QString()) {
    const QString f = fieldName.toLower();
    if (f.endsWith(QLatin1String("djbh")) ||
        (f.endsWith(QLatin1String("dh")) && f != QLatin1String("dh") && f != QLatin1String("lxdh") &&
         f != QLatin1String("wldwdh")) ||
        (f == QLatin1String("dh") && title.endsWith(QStringLiteral("单号"))))
        return {QStringLiteral("XC2612310001"), QStringLiteral("CD2612310001"), QStringLiteral("KD27010110000"),
                QStringLiteral("XC26123110000")};
    if (f == QLatin1String("czrq") || f == QLatin1String("shrq") || f == QLatin1String("zfrq"))
        return {QStringLiteral("2026-12-31 23:59:59"), QStringLiteral("2027-01-01 16:41:07")};
    if (f.endsWith(QLatin1String("rq"))) return {QStringLiteral("2026-12-31")};
    if (f == QLatin1String("spbh")) return {QStringLiteral("SP000001")};
    if (f == QLatin1String("wldwbh")) return {QStringLiteral("WL000001"), QStringLiteral("DW000001")};
    if (f == QLatin1String("rybh") || f == QLatin1String("czybh")) return {QStringLiteral("RY000001")};
    if (f == QLatin1String("ckbh")) return {QStringLiteral("CK000001")};
    return {};
}

// The visible columns of `g` that cut a value of the kind the program generates for them: the
// text, laid out in the cell's font at its fractional width, must fit inside the cell's text
// margins and grid line, or the cell shows "…".
inline QStringList columnsCuttingGeneratedValues(const grid::DBGrid& g) {
    const int margin = 2 * (QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 1;
    QStringList cut;
    for (const grid::DBGrid::Column& c : g.columns()) {
        if (!c.visible || c.width <= 0) continue;
        QFont font = g.font();
        font.setBold(c.bold);
        const QFontMetricsF fm(font);
        const int i = g.columnIndex(c.fieldName);
        for (const QString& value : generatedValues(c.fieldName, c.title))
            if (g.columnWidth(i) < std::ceil(fm.horizontalAdvance(value)) + margin)
                cut << QStringLiteral("%1 %2 < %3").arg(c.fieldName).arg(g.columnWidth(i)).arg(value);
    }
    return cut;
}

} // namespace testsupport
