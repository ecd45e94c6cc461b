// Tab passes read-only boxes and ▼ buttons by in every window, in the dialogs a window opens
// while it starts and in the add and query dialogs its tool bar opens: a button is reached with
// its shortcut or the mouse, and typing after a Tab never lands on a box that takes nothing.
#include "platform/ui/toolbar.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The read-only boxes and ▼ buttons of a window Tab would stop at, as "window/object".
QStringList readOnlyTabStops(QWidget* window) {
    QStringList out;
    const QString owner = QString::fromLatin1(window->metaObject()->className()) + QLatin1Char('/');
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        // A spin or date box's own edit and a combo's follow their owners.
        if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        if (e->isReadOnly() && e->isVisibleTo(window) && (e->focusPolicy() & Qt::TabFocus))
            out << owner + e->objectName();
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (ui::isPickerButton(b) && b->isVisibleTo(window) && (b->focusPolicy() & Qt::TabFocus))
            out << owner + b->objectName();
    return out;
}

bool opensADialog(const QAbstractButton* b) {
    const QString t = b->text();
    return b->isEnabled() && b->isVisible() && (t.startsWith(u"添加") || t.startsWith(u"查询"));
}

using TabStops = LoggedInTest;

TEST_F(TabStops, ReadOnlyBoxesAndPickButtonsAreNoTabStopsInAnyWindow) {
    QStringList found, dialogs;
    rec->onModal([&](QDialog* d) {
        d->show();
        QApplication::processEvents();
        found << readOnlyTabStops(d);
        dialogs << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    });
    for (const QString& c : shell::registeredForms()) {
        const shell::FormFactory* f = shell::findForm(c);
        ASSERT_NE(f, nullptr) << c.toStdString();
        QPointer<QWidget> w = f->create();
        if (!w) continue;
        w->show();
        QApplication::processEvents();
        if (!w) continue;
        found << readOnlyTabStops(w);
        // The add and query dialogs of its tool bar; a window these open beside it is looked at too.
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (opensADialog(b)) buttons << b;
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!b || !opensADialog(b)) continue;
            const QList<QWidget*> before = QApplication::topLevelWidgets();
            b->click();
            QApplication::processEvents();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!before.contains(top) && top->isVisible()) {
                    found << readOnlyTabStops(top);
                    dialogs << QString::fromLatin1(top->metaObject()->className());
                    delete top;
                }
            QApplication::processEvents();
        }
        delete w.data();
        QApplication::processEvents();
    }
    rec->onModal({});
    found.removeDuplicates();
    EXPECT_TRUE(found.isEmpty()) << found.join(u' ').toStdString();
    // The sweep reached the record, query and editor dialogs.
    dialogs.removeDuplicates();
    EXPECT_GT(dialogs.size(), 40) << dialogs.join(u' ').toStdString();
}

} // namespace
