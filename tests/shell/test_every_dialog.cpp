// Rules every window and dialog keeps, looked at over all registered windows, the dialogs a
// window opens while it starts, and the add and query dialogs its tool bar opens:
// - Tab passes read-only boxes and ▼ buttons by (a button is reached with its shortcut or the
//   mouse, and typing after a Tab never lands on a box that takes nothing);
// - a date box shows the long date, a year box the year alone.
#include "platform/ui/toolbar.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString nameOf(QWidget* window, QWidget* w) {
    return QString::fromLatin1(window->metaObject()->className()) + QLatin1Char('/') + w->objectName();
}

bool opensADialog(const QAbstractButton* b) {
    const QString t = b->text();
    return b->isEnabled() && b->isVisible() && (t.startsWith(u"添加") || t.startsWith(u"查询"));
}

class EveryDialog : public LoggedInTest {
protected:
    // Calls look on each window and dialog of the sweep, shown; returns the classes it saw.
    QStringList sweep(const std::function<void(QWidget*)>& look) {
        QStringList seen;
        auto visit = [&](QWidget* w) {
            look(w);
            seen << QString::fromLatin1(w->metaObject()->className());
        };
        rec->onModal([&](QDialog* d) {
            d->show();
            QApplication::processEvents();
            visit(d);
            return int(QDialog::Rejected);
        });
        for (const QString& c : shell::registeredForms()) {
            const shell::FormFactory* f = shell::findForm(c);
            EXPECT_NE(f, nullptr) << c.toStdString();
            if (!f) continue;
            QPointer<QWidget> w = f->create();
            if (!w) continue;
            w->show();
            QApplication::processEvents();
            if (!w) continue;
            visit(w);
            // A window a button opens beside this one is looked at and closed too.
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
                        visit(top);
                        delete top;
                    }
                QApplication::processEvents();
            }
            delete w.data();
            QApplication::processEvents();
        }
        rec->onModal({});
        seen.removeDuplicates();
        return seen;
    }
};

TEST_F(EveryDialog, ReadOnlyBoxesAndPickButtonsAreNoTabStops) {
    QStringList found;
    const QStringList seen = sweep([&](QWidget* window) {
        for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
            // A spin or date box's own edit and a combo's follow their owners.
            if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()))
                continue;
            if (e->isReadOnly() && e->isVisibleTo(window) && (e->focusPolicy() & Qt::TabFocus))
                found << nameOf(window, e);
        }
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (ui::isPickerButton(b) && b->isVisibleTo(window) && (b->focusPolicy() & Qt::TabFocus))
                found << nameOf(window, b);
    });
    found.removeDuplicates();
    EXPECT_TRUE(found.isEmpty()) << found.join(u' ').toStdString();
    // The sweep reached the record, query and editor dialogs.
    EXPECT_GT(seen.size(), 150) << seen.size();
    for (const char* dialog : {"Tsp_wldwadd_frm", "Tsp_ryadd_frm", "Tsp_cgzhglfind_frm", "Tsp_cgzhgladd_frm"})
        EXPECT_TRUE(seen.contains(QLatin1String(dialog))) << dialog;
}

TEST_F(EveryDialog, DateBoxesShowTheLongDateAndYearBoxesTheYear) {
    QStringList found;
    int boxes = 0;
    QHash<QString, int> boxesOf;
    const QStringList seen = sweep([&](QWidget* window) {
        for (QDateTimeEdit* d : window->findChildren<QDateTimeEdit*>()) {
            if (!d->isVisibleTo(window)) continue;
            ++boxes;
            ++boxesOf[QString::fromLatin1(window->metaObject()->className())];
            const QDate before = d->date();
            d->setDate(QDate(2026, 12, 1));
            const QString text = d->text();
            d->setDate(before);
            const bool year = d->displayFormat().count(u'y') == 4 && !d->displayFormat().contains(u'M');
            if (text != (year ? QStringLiteral("2026年") : QStringLiteral("2026年12月1日")))
                found << nameOf(window, d) + QLatin1Char('=') + text;
        }
    });
    found.removeDuplicates();
    EXPECT_TRUE(found.isEmpty()) << found.join(u' ').toStdString();
    EXPECT_GT(boxes, 100);
    EXPECT_FALSE(seen.isEmpty());
    // The report dialogs of every family were among them, each with its range of two or more.
    for (const char* family : {"cgdd", "cgzh", "cghh", "xsch", "xsdd", "xsbj", "xsth", "xshh"})
        for (const char* kind : {"mx", "hz"}) {
            const QString dialog =
                QStringLiteral("Tsp_%1%2find_frm").arg(QLatin1String(family), QLatin1String(kind));
            EXPECT_GE(boxesOf.value(dialog), 2) << dialog.toStdString();
        }
}

} // namespace
