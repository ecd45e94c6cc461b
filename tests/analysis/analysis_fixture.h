/*
 * Lets a test drive a report as a user would and read back what it lists. Forms are looked up in
 * the registry by a name built around a short one, so "spxsmx" gives "Tsp_spxsmx_frm" and
 * "Tsp_spxsmxfind_frm". A test stores headers and lines, calls query to open the window and run
 * its dialog, then reads the window's own query through values. Windows stay with the registry
 * until TearDown, while a dialog belongs to its caller.
 */
#pragma once

#include "analysis/sales_analysis.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// Windows of the sales analysis family opened by short name, their dialogs, and deliveries.
class AnalysisTest : public LoggedInTest {
protected:
    void TearDown() override {
        // Windows outlive the test body, so they go here, followed by objects waiting in
        // deleteLater, before the base class is torn down.
        for (const analysis::Member& m : analysis::members())
            if (auto* f = shell::findForm(QStringLiteral("Tsp_%1_frm").arg(QLatin1String(m.name))))
                delete f->current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LoggedInTest::TearDown();
    }

    static frames::ReportWindowFrame* open(const char* name) {
        const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_%1_frm").arg(QLatin1String(name)));
        EXPECT_NE(f, nullptr) << name;
        if (!f) return nullptr;
        // A live window is reused, so a second open or query of one name returns the same frame
        // with its newer rows.
        auto* w = qobject_cast<frames::ReportWindowFrame*>(f->current() ? f->current() : f->create());
        w->show();
        return w;
    }

    static std::unique_ptr<frames::ReportQueryFrame> dialog(const char* name) {
        const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_%1find_frm").arg(QLatin1String(name)));
        EXPECT_NE(f, nullptr) << name;
        if (!f) return {};
        // Unlike the window, a dialog is created anew on each call and dies with the returned
        // pointer.
        std::unique_ptr<frames::ReportQueryFrame> d(qobject_cast<frames::ReportQueryFrame*>(f->create()));
        d->show();
        return d;
    }

    static void setText(QWidget* dialog, const QString& name, const QString& text) {
        if (auto* c = dialog->findChild<QComboBox*>(name))
            c->setEditText(text);
        else if (auto* e = dialog->findChild<QLineEdit*>(name))
            e->setText(text);
        else
            ADD_FAILURE() << "no input " << name.toStdString();
    }

    // Opens the window, runs its dialog once with the inputs set after the defaults (a tree
    // box "Edit60=0001" takes the code as if picked), and returns the window.
    frames::ReportWindowFrame* query(const char* name,
                                     std::initializer_list<std::pair<const char*, QString>> in = {}) {
        // The window comes first: the dialog is not handed one, yet its run fills this window's
        // query.
        frames::ReportWindowFrame* w = open(name);
        auto d = dialog(name);
        for (const auto& [box, text] : in) {
            const QString n = QString::fromLatin1(box);
            // A tree box is read-only and keeps a code apart from its text, so the code has to be
            // set as well.
            if (d->findChild<QLineEdit*>(n) && d->findChild<QLineEdit*>(n)->isReadOnly()) d->setCode(n, text);
            setText(d.get(), n, text);
        }
        d->SpeedButton1Click();
        return w;
    }

    // The values of a field over the report's rows, as text.
    static QStringList values(frames::ReportWindowFrame* w, const char* field) {
        QStringList out;
        db::Query* q = w->ADOQuery1;
        if (!q->active()) return out;
        const int c = q->fieldIndex(QString::fromLatin1(field));
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }

    // The day has to exist in the current month, so 1 to 28 work all year.
    static QDate monthDay(int day) {
        const QDate t = QDate::currentDate();
        return QDate(t.year(), t.month(), day);
    }

    // One delivery header.
    void delivery(const char* djbh, const QDateTime& when, const char* ckmc, const char* customer,
                  const char* sfsh = "N", const char* sfzf = "N", const QVariant& due = QVariant()) {
        // The stored customer name is the code plus 名, so "W1" gives "W1名", which differs from the
        // partner record's name.
        run(QStringLiteral("insert into sp_xschb (djbh,kdrq,ckmc,wldwbh,wldwmc,sfsh,sfzf,fkqx) "
                           "values (:a,:b,:c,:d,:e,:f,:g,:h)"),
            {QString::fromLatin1(djbh), when, QString::fromUtf8(ckmc), QString::fromLatin1(customer),
             QString::fromUtf8(customer) + QStringLiteral("名"), QString::fromLatin1(sfsh),
             QString::fromLatin1(sfzf), due});
    }
    // One line, with the product's name as the line writes it.
    void line(const char* djbh, const char* spbh, double sl, double dj, const char* spmc = "", double je = -1) {
        // A negative je means quantity times price: 2 x 10 stores 20, while an explicit 7 for 0 x
        // 0 stays 7. The class code is 0001 on each line, whatever the product record says.
        run(QStringLiteral(
                "insert into sp_xschjlb (djbh,spbh,spmc,spflbh,sl,dj,je) values (:a,:b,:c,:d,:e,:f,:g)"),
            {QString::fromLatin1(djbh), QString::fromLatin1(spbh), QString::fromUtf8(spmc), QStringLiteral("0001"),
             sl, dj, je < 0 ? sl * dj : je});
    }
};
