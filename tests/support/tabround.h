#pragma once

#include "platform/ui/toolbar.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <QWidget>

// The widgets Tab reaches in a window, once round from its focus.
inline QList<QWidget*> tabRound(QWidget* window) {
    QList<QWidget*> seen;
    for (int i = 0; i < 60; ++i) {
        QWidget* f = window->focusWidget();
        if (!f || seen.contains(f)) break;
        seen << f;
        QTest::keyClick(f, Qt::Key_Tab);
    }
    return seen;
}

// Read-only boxes and "▼" buttons among them, by object name.
inline QStringList readOnlyStops(const QList<QWidget*>& stops) {
    QStringList names;
    for (QWidget* w : stops) {
        auto* e = qobject_cast<QLineEdit*>(w);
        const bool arrow = ui::isPickerButton(qobject_cast<QAbstractButton*>(w));
        if ((e && e->isReadOnly()) || arrow) names << w->objectName();
    }
    return names;
}
