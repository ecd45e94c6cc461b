#pragma once

#include "frames/query_dialog.h"
#include "platform/db/query.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace support {

// Boxes of a query dialog by widget name with the text typed there; a date "yyyy-MM-dd" ticks
// its date box.
using QueryBoxes = std::vector<std::pair<const char*, const char*>>;

inline void fillQueryBoxes(QWidget* dialog, const QueryBoxes& boxes) {
    for (const auto& [box, text] : boxes) {
        const QString name = QString::fromLatin1(box);
        if (auto* p = dialog->findChild<frames::DateTimePicker*>(name)) {
            p->setDate(QDate::fromString(QString::fromLatin1(text), Qt::ISODate));
            p->setChecked(true);
        } else if (auto* e = dialog->findChild<QLineEdit*>(name)) {
            e->setText(QString::fromUtf8(text));
        } else if (auto* b = dialog->findChild<QComboBox*>(name)) {
            b->setEditText(QString::fromUtf8(text));
        } else {
            ADD_FAILURE() << "no box " << box;
        }
    }
}

// Empties the text boxes again (showing the dialog unticks its dates).
inline void clearQueryBoxes(QWidget* dialog, const QueryBoxes& boxes) {
    for (const auto& [box, text] : boxes) {
        const QString name = QString::fromLatin1(box);
        if (auto* e = dialog->findChild<QLineEdit*>(name))
            e->clear();
        else if (auto* b = dialog->findChild<QComboBox*>(name))
            b->setEditText(QString());
    }
}

// The document numbers of q's rows in their order; none while it is closed.
inline QStringList documentNumbers(const db::Query* q) {
    QStringList out;
    if (!q->active()) return out;
    const int c = q->fieldIndex("djbh");
    for (int r = 0; r < q->recordCount(); ++r)
        out << q->value(r, c).toString();
    return out;
}

// The labels of a query dialog as its user reads them, row by row, each with the box it names
// (the box beside it, or below it in a dialog of labels above): "单据编号 Edit1".
inline QStringList labelledBoxes(QWidget* dialog) {
    QGridLayout* grid = nullptr;
    for (QGridLayout* g : dialog->findChildren<QGridLayout*>())
        if (g->parentWidget() == dialog) grid = g;
    if (!grid) return {QStringLiteral("no grid")};
    const auto boxAt = [grid](int row, int column) -> QString {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        QWidget* w = item ? item->widget() : nullptr;
        if (!w || qobject_cast<QLabel*>(w)) return {};
        if (!w->objectName().isEmpty()) return w->objectName();
        for (QWidget* part : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!part->objectName().isEmpty()) return part->objectName();
        return {};
    };
    QStringList out;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem* item = grid->itemAtPosition(row, column);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            if (!label || !label->isVisible()) continue;
            QString box = boxAt(row, column + 1);
            if (box.isEmpty()) box = boxAt(row + 1, column);
            out << label->text() + QLatin1Char(' ') + box;
        }
    return out;
}

} // namespace support
