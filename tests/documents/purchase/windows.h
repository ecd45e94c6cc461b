/*
 * Base fixture for report window tests: it creates windows through the form registry, drives their
 * modal query dialogs and deletes the windows at the end. A test takes a window from open(), hands
 * it to query(), and sets the dialog's boxes inside the callback with setText() and setYear().
 */
#pragma once

#include "receipts.h"

#include "frames/report_query.h"
#include "frames/report_window.h"
#include "shell/form_registry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include <functional>

// Opens report windows as the main menu does and drives their query dialogs.
class ReportWindowsTest : public ReceiptsTest {
protected:
    void TearDown() override {
        // A window the test has deleted itself is null in its QPointer, and deleting null does
        // nothing. The windows go before the base fixture is taken down.
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        ReceiptsTest::TearDown();
    }

    template <class T>
    T* open(const char* className) {
        // An unknown name or a window of another class is recorded as a failure and gives null, so
        // callers assert on the result before using it.
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(className));
        EXPECT_NE(f, nullptr) << className;
        if (!f) return nullptr;
        auto* w = qobject_cast<T*>(f->create());
        EXPECT_NE(w, nullptr) << className;
        if (!w) return nullptr;
        m_windows << w;
        w->show();
        return w;
    }

    // Presses "查询&F", lets fill set the dialog's boxes once it is shown, and presses "确定&Y".
    void query(frames::ReportWindowFrame& w, const std::function<void(frames::ReportQueryFrame&)>& fill = {}) {
        bool ran = false;
        rec->onModal([&](QDialog* d) {
            d->show();
            if (auto* q = qobject_cast<frames::ReportQueryFrame*>(d)) {
                if (fill) fill(*q);
                q->SpeedButton1Click();
                ran = true;
            }
            d->hide();
            return int(QDialog::Rejected);
        });
        w.SpeedButton1Click();
        // The handler refers to the local ran and to fill, so it is removed before they go out of
        // scope.
        rec->onModal({});
        EXPECT_TRUE(ran) << "no query dialog";
    }

    static void setText(QWidget& parent, const char* name, const QString& text) {
        if (auto* e = parent.findChild<QLineEdit*>(QString::fromLatin1(name)))
            e->setText(text);
        else if (auto* c = parent.findChild<QComboBox*>(QString::fromLatin1(name)))
            c->setEditText(text);
        else
            ADD_FAILURE() << "no box " << name;
    }
    static void setYear(QWidget& parent, int year) {
        auto* y = parent.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
        // A failed ASSERT_NE leaves this helper alone; the calling test carries on with the year
        // unchanged.
        ASSERT_NE(y, nullptr);
        y->setDate(QDate(year, 1, 1));
    }

private:
    QList<QPointer<QWidget>> m_windows;
};
