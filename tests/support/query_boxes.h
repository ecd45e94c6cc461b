#pragma once

#include "frames/query_dialog.h"
#include "platform/db/query.h"

#include <QComboBox>
#include <QDate>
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

} // namespace support
