/*
 * Creates registered windows through their factories and tracks them by QPointer, so a window
 * destroyed during the test reads as null and is not deleted twice.
 */
#pragma once

#include "shell/form_registry.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// The windows a test opened by their class names; closeAll (or the end) deletes those left.
class OpenedWindows {
public:
    ~OpenedWindows() { closeAll(); }

    // Null, with a test failure recorded, when className is unregistered or its window is not a W;
    // the caller keeps running, so it must check. The returned window stays owned here.
    template <class W>
    W* open(const QString& className) {
        const shell::FormFactory* f = shell::findForm(className);
        EXPECT_NE(f, nullptr) << className.toStdString();
        if (!f) return nullptr;
        auto* w = qobject_cast<W*>(f->create());
        EXPECT_NE(w, nullptr) << className.toStdString();
        if (!w) return nullptr;
        m_windows << w;
        w->show();
        return w;
    }

    void closeAll() {
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
    }

private:
    QList<QPointer<QWidget>> m_windows;
};
