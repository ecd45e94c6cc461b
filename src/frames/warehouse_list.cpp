/*
 * Turns the text of a warehouse box into one piece of a query condition. The longer overload wraps
 * the shorter and adds only the message.
 */
#include "frames/warehouse_list.h"

#include "platform/db/condition.h"
#include "platform/ui/messages.h"

#include <QStringList>
#include <QVariantList>

namespace frames {

bool warehouseListCondition(const QString& text, const QString& column, db::Condition& condition) {
    for (const QChar sep : {QLatin1Char('/'), QLatin1Char('\\')}) {
        if (!text.contains(sep)) continue;
        // Checked before anything is added, so a refused text leaves the condition as it was:
        // "/A/B" fails for want of its last separator.
        if (!text.startsWith(sep) || !text.endsWith(sep)) return false;
        const QStringList names = text.split(sep, Qt::SkipEmptyParts);
        if (names.isEmpty()) {
            condition.add(column + QStringLiteral("=?"), {QString()});
            return true;
        }
        const bool any = sep == QLatin1Char('/');
        QStringList pieces;
        QVariantList values;
        // Names and values grow in step, one placeholder per value: "/A/B/" on column ck gives
        // "(ck=?) or (ck=?)" with A and B, while "\A\B\" gives "(ck<>?) and (ck<>?)".
        for (const QString& n : names) {
            pieces << QStringLiteral("(") + column + (any ? QStringLiteral("=?)") : QStringLiteral("<>?)"));
            values << n;
        }
        condition.add(pieces.join(any ? QStringLiteral(" or ") : QStringLiteral(" and ")), values);
        return true;
    }
    if (!text.isEmpty()) condition.add(column + QStringLiteral("=?"), {text});
    return true;
}

bool warehouseListCondition(const QString& text, const QString& column, db::Condition& condition,
                            const QString& refusal, QWidget* parent) {
    if (warehouseListCondition(text, column, condition)) return true;
    ui::info(refusal, parent);
    return false;
}

} // namespace frames
