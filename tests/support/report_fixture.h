#pragma once

#include "frames/report_query.h"
#include "frames/report_window.h"
#include "frames/rights.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "shell/form_registry.h"
#include "shell/sp_main.h"
#include "support/logintest.h"
#include "support/told.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QDate>
#include <QSize>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// A report window and its query dialog, named by the parameter's `report` and `dialog`; the
// window a test opened is closed after it.
template <class Member>
class ReportWindowTest : public LoggedInTest, public ::testing::WithParamInterface<Member> {
protected:
    // The dialogs' default range: the current month.
    static QDate firstOfMonth() { return {QDate::currentDate().year(), QDate::currentDate().month(), 1}; }
    static QDate lastOfMonth() { return firstOfMonth().addMonths(1).addDays(-1); }

    void TearDown() override {
        if (auto* f = shell::findForm(QString::fromLatin1(this->GetParam().report))) delete f->current();
        LoggedInTest::TearDown();
    }

    // Opens the window through the main window's menu handler, as an MDI child; the handler run
    // again brings the same window back. Null (with a failure) when it does not open.
    frames::ReportWindowFrame* openFromMenu(Tsp_main_frm& main) {
        EXPECT_TRUE(main.invokeHandler(QString::fromLatin1(this->GetParam().menu)));
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(this->GetParam().report));
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        auto* w = qobject_cast<frames::ReportWindowFrame*>(f->current());
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        EXPECT_NE(qobject_cast<QMdiSubWindow*>(w->parentWidget()), nullptr);
        main.invokeHandler(QString::fromLatin1(this->GetParam().menu));
        EXPECT_EQ(f->current(), w);
        return w;
    }

    // Closing the main window frees the report window with it.
    void closeMainAndExpectFreed(std::unique_ptr<Tsp_main_frm>& main) {
        main.reset();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shell::findForm(QString::fromLatin1(this->GetParam().report))->current(), nullptr);
    }

    frames::ReportWindowFrame* open() {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(this->GetParam().report));
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        auto* w = qobject_cast<frames::ReportWindowFrame*>(f->current() ? f->current() : f->create());
        w->show();
        return w;
    }

    // A dialog as the report's query button shows it; the caller drives it, then deletes it.
    std::unique_ptr<frames::ReportQueryFrame> dialog() {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(this->GetParam().dialog));
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        std::unique_ptr<frames::ReportQueryFrame> d(qobject_cast<frames::ReportQueryFrame*>(f->create()));
        d->show();
        return d;
    }

    static void setText(QWidget* dialog, const char* name, const QString& text) {
        const QString n = QString::fromLatin1(name);
        if (auto* c = dialog->findChild<QComboBox*>(n))
            c->setEditText(text);
        else if (auto* e = dialog->findChild<QLineEdit*>(n))
            e->setText(text);
        else
            ADD_FAILURE() << "no input " << name;
    }

    // Runs the dialog once with the given inputs set after its defaults.
    static void runQuery(frames::ReportQueryFrame* d,
                         std::initializer_list<std::pair<const char*, QString>> inputs = {}) {
        for (const auto& [name, text] : inputs)
            setText(d, name, text);
        d->SpeedButton1Click();
    }

    // The values of a column of the report's rows, as text.
    static QStringList column(frames::ReportWindowFrame* w, const char* field) {
        QStringList out;
        db::Query* q = w->ADOQuery1;
        if (!q->active()) return out;
        const int c = q->fieldIndex(field);
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }

    // With INVFREE_SHOTS set: the window at size, its dialog and the first printed page as
    // "<report>.png", "<dialog>.png" and "<report>_page.png"; without it nothing.
    static void saveShots(frames::ReportWindowFrame* w, QWidget* dialog, const QSize& size) {
        const QString shots = qEnvironmentVariable("INVFREE_SHOTS");
        if (shots.isEmpty()) return;
        const Member& m = ::testing::WithParamInterface<Member>::GetParam();
        const QString report = shots + QLatin1Char('/') + QString::fromLatin1(m.report);
        w->resize(size);
        w->grab().save(report + QStringLiteral(".png"));
        dialog->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(m.dialog) + QStringLiteral(".png"));
        w->frReport1->renderPage(0, 60).save(report + QStringLiteral("_page.png"));
    }

    static QPushButton* button(QWidget* d, const char* name) {
        return d->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // The report's four guarded commands (query k1, print k2, design k3, export k4 of the codes
    // under `base`): export refused beside the other three, none under an unrelated code, all for
    // the administrator; a refused command says so and opens nothing.
    void expectTheRightsOfItsFourCommands(const QString& base, const QString& unrelated) {
        this->login(QStringLiteral("00001"), QStringLiteral("王五"),
                    base + QStringLiteral("k1z_2/") + base + QStringLiteral("k2z_3/") + base +
                        QStringLiteral("k3z_2/") + base + QStringLiteral("k4z_1/"));
        frames::ReportWindowFrame* w = this->open();
        EXPECT_TRUE(w->SpeedButton1->isEnabled());
        EXPECT_TRUE(w->N1->isEnabled());
        EXPECT_TRUE(w->N3->isEnabled());
        EXPECT_FALSE(w->SpeedButton3->isEnabled());
        EXPECT_TRUE(w->SpeedButton2->isEnabled() && (!w->SpeedButton4 || w->SpeedButton4->isEnabled()) &&
                    (!w->SpeedButton5 || w->SpeedButton5->isEnabled()));
        this->rec->clear();
        const auto files = this->rec->fileRequests().size();
        w->SpeedButton3Click();
        EXPECT_EQ(this->rec->texts(), QStringList{told::kNoRight});
        EXPECT_EQ(this->rec->fileRequests().size(), files);
        delete w;
        this->login(QStringLiteral("00001"), QStringLiteral("王五"), unrelated);
        w = this->open();
        EXPECT_FALSE(w->SpeedButton1->isEnabled() || w->N1->isEnabled() || w->N3->isEnabled() ||
                     w->SpeedButton3->isEnabled());
        this->rec->clear();
        w->SpeedButton1Click();
        EXPECT_EQ(this->rec->texts(), QStringList{told::kNoRight});
        EXPECT_EQ(this->rec->modalCount(), 0);
        delete w;
        this->login(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
        w = this->open();
        EXPECT_TRUE(w->SpeedButton1->isEnabled() && w->N1->isEnabled() && w->N3->isEnabled() &&
                    w->SpeedButton3->isEnabled());
    }
};
