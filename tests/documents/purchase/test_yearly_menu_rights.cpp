/*
 * Checks five purchase reports from the outside: that a main menu item opens its window once, and
 * that a single right switches on the matching control. Both tests walk one table tying a menu
 * item to a form class, a title and a rights prefix. The first goes through a real main window,
 * while the second logs in with one right at a time and opens the windows directly.
 */
#include "windows.h"

#include "documents/purchase/sp_cgjgfxb.h"
#include "documents/purchase/sp_gysnfcgeb.h"
#include "documents/purchase/sp_nfcgeb.h"
#include "documents/purchase/sp_spnfcgeb.h"
#include "documents/purchase/sp_splsjgb.h"
#include "shell/sp_main.h"

#include <QCoreApplication>
#include <QEvent>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

struct Member {
    const char* menu;
    const char* report;
    const char* caption;
    const char* rightsKey; // query/print/design/export are this + f1z..f4z
};

const Member members[] = {
    {"N415", "Tsp_cgjgfxb_frm", "采购价格分析表", "04a6"},
    {"N416", "Tsp_splsjgb_frm", "商品历史价格表", "04a7"},
    {"N417", "Tsp_nfcgeb_frm", "年份采购额表", "04a8"},
    {"N418", "Tsp_spnfcgeb_frm", "商品年份采购额表", "04a9"},
    {"N419", "Tsp_gysnfcgeb_frm", "供应商年份采购额表", "04b1"},
};

} // namespace

class PriceYearlyMenuTest : public ReportWindowsTest {};

TEST_F(PriceYearlyMenuTest, TheMainMenuOpensEachReportOnce) {
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    for (const Member& m : members) {
        main->menuItem(QString::fromLatin1(m.menu))->trigger();
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(m.report));
        ASSERT_NE(f, nullptr) << m.report;
        QWidget* w = f->current();
        ASSERT_NE(w, nullptr) << m.report;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(m.caption));
        // A second trigger has to find the open window again: current() must still return the same
        // pointer.
        main->menuItem(QString::fromLatin1(m.menu))->trigger();
        EXPECT_EQ(f->current(), w) << m.report;
    }
    // Ten triggers, two per report, leave five subwindows.
    EXPECT_EQ(main->MDIClient->subWindowList().size(), 5);
    main.reset();
    // No event loop runs here, so objects given to deleteLater() go only when their DeferredDelete
    // events are sent by hand. Several passes are made because deleting one object can post the
    // same event for another.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PriceYearlyMenuTest, EachRightEnablesItsControl) {
    for (const Member& m : members) {
        for (int granted = 1; granted <= 4; ++granted) {
            // For the first row and granted 3 this gives 04a6f3z, and the login string becomes
            // 04a6f3z_2/.
            const QString code = QString::fromLatin1(m.rightsKey) + QStringLiteral("f%1z").arg(granted);
            login("00009", "王五", code + "_2/");
            auto* w = open<frames::ReportWindowFrame>(m.report);
            ASSERT_NE(w, nullptr);
            // In the overall report SpeedButton3 stays enabled whatever the right, as it opens a
            // menu, so its export right is read from a menu item instead.
            const bool overall = QLatin1String(m.report) == QLatin1String("Tsp_nfcgeb_frm");
            QAction* exportItem = overall ? w->findChild<QAction*>("MenuItem1") : nullptr;
            const bool exportOn = overall ? exportItem->isEnabled() : w->SpeedButton3->isEnabled();
            EXPECT_EQ(w->SpeedButton1->isEnabled(), granted == 1) << m.report << granted;
            EXPECT_EQ(w->N1->isEnabled(), granted == 2) << m.report << granted;
            EXPECT_EQ(w->N3->isEnabled(), granted == 3) << m.report << granted;
            EXPECT_EQ(exportOn, granted == 4) << m.report << granted;
            EXPECT_TRUE(w->SpeedButton2->isEnabled());
            EXPECT_TRUE(w->SpeedButton3->isEnabled() || !overall);
            // The fixture keeps a QPointer to the window, which turns null here, so its TearDown
            // does not delete it again.
            delete w;
        }
    }
}
