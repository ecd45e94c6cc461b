/*
 * Seeds a small stock database, opens the report windows through the form registry and compares
 * what their pages list with rows worked out by hand. A test opens a window, picks a page, starts
 * a listing by button, category tree, quantity filter or query dialog, and then reads that page's
 * query as short strings. A dialog is created apart from the window and is handed no page, so the
 * window must be open and its page chosen before the dialog runs. Windows are shared through the
 * registry's current form, so they are deleted after each test, before the base fixture is torn
 * down.
 */
#include "documents/inventory/sp_kcbj.h"
#include "documents/inventory/sp_kcjcd.h"
#include "documents/inventory/sp_spkc.h"
#include "frames/codetree.h"
#include "frames/report_query.h"
#include "frames/report_window.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "shell/menu_table.h"
#include "support/click.h"
#include "support/logintest.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTabWidget>
#include <QTabBar>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Inputs = std::initializer_list<std::pair<const char*, QString>>;

// Products P (A 3, B −1, limits 5 and 1), Q (no rows, lower limit 5), R (upper limit 0, 100 in
// stock) and S (stopped, no rows, lower limit 1); P and Q in category 00000001, R and S in
// 00000002.
class StockViewTest : public LoggedInTest {
protected:
    // Warehouse codes and names differ on purpose: A01 is named A, so a test that filters by "A"
    // proves that the name is matched and not the code.
    void SetUp() override {
        LoggedInTest::SetUp();
        for (const char* w : {"A", "B", "C"})
            run("insert into sp_ckb (ckbh,ckmc) values (:a,:b)", {QString::fromLatin1(w) + "01", w});
        run("insert into sp_flb (flbh,flmc) values ('00000001','甲类'),('00000002','乙类')", {});
        // The lower limit 5 lies above the upper limit 1. P's total of 3 - 1 = 2 is then both
        // below 5 and above 1, which puts it in both alarms and lets the colour test see which
        // rule wins.
        product("P", "00000001", 5, 1, "N");
        product("Q", "00000001", 5, 0, "N");
        product("R", "00000002", 0, 0, "N");
        // S has a limit but no stock row, so it reaches the lower alarm only if a missing row
        // counts as 0: 0 < 1.
        product("S", "00000002", 1, 0, "Y");
        stock("P", "A01", 3);
        stock("P", "B01", -1);
        stock("R", "C01", 100);
    }
    void TearDown() override {
        // A window that was not opened has no current form, and one that closed itself may have
        // none left, so both the lookup and current() are tested before the delete.
        for (const char* c : {"Tsp_spkc_frm", "Tsp_kcbj_frm", "Tsp_kcjcd_frm"})
            if (auto* f = shell::findForm(QString::fromLatin1(c)); f && f->current()) delete f->current();
        LoggedInTest::TearDown();
    }

    // The limits are passed lower first, in the order of the columns spkcxx and spkcsx. An empty
    // name becomes the number plus 名, such as R名, which the wildcard case relies on.
    void product(const QString& spbh, const QString& flbh, double lower, double upper, const QString& spty,
                 double cost = 0, const QString& name = {}) {
        run("insert into sp_spb (spbh,spmc,spflbh,spflmc,spkcxx,spkcsx,spty,spcbj) values "
            "(:a,:b,:c,'',:d,:e,:f,:g)",
            {spbh, name.isEmpty() ? spbh + "名" : name, flbh, lower, upper, spty, cost});
    }
    // Nothing ties kcsl to the other quantities. A caller that checks balances must pass figures
    // that agree, such as 10 + 3 - 2 = 11.
    void stock(const QString& spbh, const QString& ckbh, double kcsl, double qcsl = 0, double rksl = 0,
               double cksl = 0) {
        run("insert into sp_spkcb (spbh,ckbh,kcsl,qcsl,rksl,cksl) values (:a,:b,:c,:d,:e,:f)",
            {spbh, ckbh, kcsl, qcsl, rksl, cksl});
    }

    // Returns the window that is already open if there is one, so a second call within a test sees
    // the pages as the first left them, filter and chosen tab included.
    frames::ReportWindowFrame* open(const char* cls) {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(cls));
        EXPECT_NE(f, nullptr);
        auto* w = qobject_cast<frames::ReportWindowFrame*>(f->current() ? f->current() : f->create());
        w->show();
        return w;
    }
    // Returns void because ASSERT_NE leaves the function with a plain return. The dialog is shown
    // but not executed, so no modal loop starts, and it is freed once its button handler has run.
    static void runDialog(const char* cls, Inputs inputs) {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(cls));
        ASSERT_NE(f, nullptr);
        std::unique_ptr<frames::ReportQueryFrame> d(qobject_cast<frames::ReportQueryFrame*>(f->create()));
        d->show();
        for (const auto& [name, text] : inputs) {
            const QString n = QString::fromLatin1(name);
            // Edit text need not be in the drop-down list, which is how texts such as "/A/" or the
            // malformed ones get in. A name that fits neither kind of box fails the test instead
            // of being skipped.
            if (auto* c = d->findChild<QComboBox*>(n))
                c->setEditText(text);
            else if (auto* e = d->findChild<QLineEdit*>(n))
                e->setText(text);
            else
                ADD_FAILURE() << "no box " << name;
        }
        d->SpeedButton1Click();
    }
    // "spbh quantity" of each row the page shows, with the warehouse on the second on-hand page.
    static QStringList rows(db::Query* q) {
        QStringList out;
        // A query that was not run gives "closed", so it can't pass for a listing that ran and
        // found nothing, which gives an empty list.
        if (!q->active()) return {"closed"};
        // The index is negative when the listing has no ckmc column. This lets one helper read
        // both layouts: "P 2" for a sum per product, "P 3 A" for a row per warehouse.
        const int wh = q->fieldIndex("ckmc");
        for (q->first(); !q->eof(); q->next()) {
            QString r = q->fieldByName("spbh").asString() + " " +
                        QString::number(q->fieldByName("sumkcsl").asFloat());
            if (wh >= 0) r += " " + q->fieldByName("ckmc").asString();
            out << r;
        }
        return out;
    }
    // Finds the node by its code, nested nodes included. treeDoubleClick takes no node, so the
    // wanted one has to be made current first.
    static void doubleClickCode(frames::StockViewPage* p, const QString& code) {
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItemIterator it(p->tree); *it; ++it)
            if (frames::nodeCode(*it) == code) node = *it;
        ASSERT_NE(node, nullptr);
        p->tree->setCurrentItem(node);
        p->treeDoubleClick();
    }
};

// One listing to check: where to look, how to start it and which rows to expect, in order.
struct ViewCase {
    const char* name;
    const char* window;
    int page;
    const char* dialog; // null: "全部&A"; "": the first listing
    // An initializer_list only points to its elements. The copies that gtest makes still refer to
    // the arrays behind kViewCases, which live as long as the program, so a case must stay in a
    // static table.
    Inputs inputs;
    QStringList expected;
};

class StockViewCases : public StockViewTest, public ::testing::WithParamInterface<ViewCase> {};

// The null test has to come before *c.dialog reads the first character. With "" neither branch
// runs, and the rows checked are those the window loaded by itself.
TEST_P(StockViewCases, ListRows) {
    const ViewCase& c = GetParam();
    frames::ReportWindowFrame* w = open(c.window);
    w->PageControl1->setCurrentIndex(c.page);
    frames::StockViewPage* p = w->page(c.page);
    if (!c.dialog)
        p->allClick();
    else if (*c.dialog)
        runDialog(c.dialog, c.inputs);
    // The recorded messages are printed on failure, since a refused dialog leaves the old rows and
    // shows its reason only there.
    EXPECT_EQ(rows(p->query), c.expected) << rec->texts().join('|').toStdString();
}

// The first on-hand page sums per product, P being 3 - 1 = 2, and leaves out Q and S, which have
// no stock rows; the second lists each warehouse row. "p" finds P, so case is ignored. "/A/" means
// just these warehouses, "\A\B\" all but these, and slashes with no name between them match
// nothing. Below the lower limit are 2 < 5, 0 < 5 and 0 < 1. R holds 100 with an upper limit of 0
// and is still not above it, because 0 stands for no limit.
const ViewCase kViewCases[] = {
    {"OnHandFirst", "Tsp_spkc_frm", 0, "", {}, {"P 2", "R 100"}},
    {"OnHandAll", "Tsp_spkc_frm", 0, nullptr, {}, {"P 2", "R 100"}},
    {"OnHandRowsFirst", "Tsp_spkc_frm", 1, "", {}, {"P 3 A", "P -1 B", "R 100 C"}},
    {"OnHandRowsAll", "Tsp_spkc_frm", 1, nullptr, {}, {"P 3 A", "P -1 B", "R 100 C"}},
    {"OnHandByNumber", "Tsp_spkc_frm", 0, "Tsp_spkc1_find_frm", {{"Edit21", "p"}}, {"P 2"}},
    {"OnHandOneWarehouse", "Tsp_spkc_frm", 1, "Tsp_spkc2_find_frm", {{"ComboBox3", "/A/"}}, {"P 3 A"}},
    {"OnHandOnlySlash", "Tsp_spkc_frm", 1, "Tsp_spkc2_find_frm", {{"ComboBox3", "/"}}, {}},
    {"OnHandOnlySlashes", "Tsp_spkc_frm", 1, "Tsp_spkc2_find_frm", {{"ComboBox3", "//"}}, {}},
    {"OnHandAllBut", "Tsp_spkc_frm", 1, "Tsp_spkc2_find_frm", {{"ComboBox3", "\\A\\B\\"}}, {"R 100 C"}},
    {"OnHandNameWildcard", "Tsp_spkc_frm", 1, "Tsp_spkc2_find_frm", {{"Edit22", "R%名"}}, {"R 100 C"}},
    {"AlarmBelowFirst", "Tsp_kcbj_frm", 0, "", {}, {"P 2", "Q 0", "S 0"}},
    {"AlarmBelowAll", "Tsp_kcbj_frm", 0, nullptr, {}, {"P 2", "Q 0", "S 0"}},
    {"AlarmAboveFirst", "Tsp_kcbj_frm", 1, "", {}, {"P 2"}},
    {"AlarmAboveAll", "Tsp_kcbj_frm", 1, nullptr, {}, {"P 2"}},
    {"AlarmStopped", "Tsp_kcbj_frm", 0, "Tsp_kcbj1_find_frm", {{"ComboBox2", "Y"}}, {"S 0"}},
    {"AlarmByNumberStocked", "Tsp_kcbj_frm", 0, "Tsp_kcbj1_find_frm", {{"Edit21", "P"}}, {"P 2"}},
    {"AlarmByNumberUnstocked", "Tsp_kcbj_frm", 0, "Tsp_kcbj1_find_frm", {{"Edit21", "Q"}}, {"Q 0"}},
    {"AlarmAboveStopped", "Tsp_kcbj_frm", 1, "Tsp_kcbj2_find_frm", {{"ComboBox2", "Y"}}, {}},
};

// gtest accepts letters, digits and underscores in these names and needs them to be unique, so a
// new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Views, StockViewCases, ::testing::ValuesIn(kViewCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one filter text through a category change and back, to show that each new listing
// applies the filter and the category together.
TEST_F(StockViewTest, OnHandColoursAndTheQuantityFilterSurvivingRequeries) {
    frames::ReportWindowFrame* w = open("Tsp_spkc_frm");
    frames::StockViewPage* first = w->page(0);
    const auto& hook = first->grid->rowColorHook();
    // The hook is called directly below, so the test has to stop here if the grid has none.
    ASSERT_TRUE(hook);
    EXPECT_EQ(hook(*first->query, 0), QColor(Qt::blue)); // P: below 5 and above 1, blue wins
    EXPECT_FALSE(hook(*first->query, 1).isValid());      // R: no upper limit set

    w->PageControl1->setCurrentIndex(1);
    frames::StockViewPage* p = w->page(1);
    // Setting the text is enough to list again; no button is pressed. ">0" drops P's row of -1 in
    // B.
    p->filter->setCurrentText(">0");
    EXPECT_EQ(rows(p->query), (QStringList{"P 3 A", "R 100 C"}));
    // The category holds P and Q. Q has no stock row and P's -1 still fails the filter, which
    // leaves one row.
    doubleClickCode(p, "00000001");
    EXPECT_EQ(p->filter->currentText(), ">0");
    EXPECT_EQ(rows(p->query), (QStringList{"P 3 A"}));
    // The root code lifts the category but keeps the filter, so R returns and the -1 does not.
    doubleClickCode(p, frames::kRootCode);
    EXPECT_EQ(rows(p->query), (QStringList{"P 3 A", "R 100 C"}));
    // A filter of blanks counts as none, which brings the -1 back.
    p->filter->setCurrentText("  ");
    EXPECT_EQ(rows(p->query), (QStringList{"P 3 A", "P -1 B", "R 100 C"}));
}

TEST_F(StockViewTest, AlarmShowsStoppedProductsRedAndExportsEachPage) {
    frames::ReportWindowFrame* w = open("Tsp_kcbj_frm");
    frames::StockViewPage* p = w->page(0);
    const auto& hook = p->grid->rowColorHook();
    // The hook takes a row index, and the first listing is P, Q, S, so row 2 is the stopped
    // product. Row 0, P, is in the alarm too but stays uncoloured.
    EXPECT_EQ(hook(*p->query, 2), QColor(Qt::red)); // S
    EXPECT_FALSE(hook(*p->query, 0).isValid());
    ASSERT_NE(p->exportButton, nullptr);
    EXPECT_EQ(p->exportButton->objectName(), "SpeedButton4");
    // Buttons of the second page carry the first page's number plus 10: 4 becomes 14.
    EXPECT_EQ(w->page(1)->exportButton->objectName(), "SpeedButton14");
    EXPECT_EQ(w->page(1)->descriptor().exportTitle, "库存数量大于库存上限");
    // The stock on hand has no export.
    EXPECT_EQ(open("Tsp_spkc_frm")->page(0)->exportButton, nullptr);
}

TEST_F(StockViewTest, TheAlarmsFirstListingCountsAlarmsNotStockedProducts) {
    // The fixture's P, Q and S are alarms themselves and would mix with the one expected row.
    run("delete from sp_spkcb", {});
    run("delete from sp_spb", {});
    // One transaction spares the database a commit for each of the 300 inserts.
    conn->beginTrans();
    for (int i = 0; i < 150; ++i) {
        // The number is padded to three digits, from X000 to X149, so X149 also sorts last.
        const QString n = QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0'));
        // Each product has 1 in stock, but only the last has a lower limit, and 1 < 10. A first
        // listing that counted off stocked products before comparing their limits could miss it.
        product(n, "00000001", i == 149 ? 10 : 0, 0, "N");
        stock(n, "A01", 1);
    }
    conn->commitTrans();
    frames::ReportWindowFrame* w = open("Tsp_kcbj_frm");
    EXPECT_EQ(rows(w->page(0)->query), (QStringList{"X149 1"}));
}

TEST_F(StockViewTest, WarehouseTextsThatAreNoListAreRefusedAndRunNothing) {
    frames::ReportWindowFrame* w = open("Tsp_spkc_frm");
    w->PageControl1->setCurrentIndex(1);
    // "A/B" has a slash inside but none around it, and "/A" is not closed. "/A/" and a plain name
    // are accepted elsewhere in these tests.
    for (const char* bad : {"A/B", "/A"}) {
        rec->clear();
        runDialog("Tsp_spkc2_find_frm", {{"ComboBox3", QString::fromLatin1(bad)}});
        EXPECT_EQ(rec->texts(), (QStringList{"仓库名称不规范!"})) << bad;
        // Three rows are the first listing of this page, so the refused text neither emptied it
        // nor ran a new query.
        EXPECT_EQ(rows(w->page(1)->query).size(), 3) << bad;
    }
}

TEST_F(StockViewTest, NamesWithQuotesAndPercentSignsAreFoundLiterally) {
    // The doubled quote is SQL for a single one; the stored name is O'K 5%.
    run("insert into sp_ckb (ckbh,ckmc) values ('D01','O''K 5%')", {});
    stock("P", "D01", 7);
    frames::ReportWindowFrame* w = open("Tsp_spkc_frm");
    w->PageControl1->setCurrentIndex(1);
    runDialog("Tsp_spkc2_find_frm", {{"ComboBox3", "O'K 5%"}});
    EXPECT_EQ(rows(w->page(1)->query), (QStringList{"P 7 O'K 5%"}));
    // As a pattern this would match O'K 5%. The empty result shows that a percent sign in a
    // warehouse name is plain text, unlike in the product name box, where "R%名" is a wildcard.
    runDialog("Tsp_spkc2_find_frm", {{"ComboBox3", "O'K %"}});
    EXPECT_EQ(rows(w->page(1)->query), QStringList{});
}

TEST_F(StockViewTest, TheBalanceSheetSumsAndValuesTheRunningQuantities) {
    product("X", "00000001", 0, 0, "N", 2);
    stock("X", "A01", 11, 10, 3, 2);
    stock("X", "B01", 4, 5, 0, 1);
    // A stock row whose product number has no product, to see how the sheet values it without a
    // cost.
    stock("GONE", "A01", 1, 1, 0, 0);
    frames::ReportWindowFrame* w = open("Tsp_kcjcd_frm");
    // Unlike the two other windows, this one starts empty and is filled by its query dialog.
    EXPECT_EQ(w->ADOQuery1->recordCount(), 0);
    const auto figures = [&](const QString& spbh) {
        QStringList out;
        db::Query* q = w->ADOQuery1;
        // An unknown product gives an empty list, so the comparison fails instead of reading the
        // row the cursor happened to be on. A hit moves the query's cursor.
        if (!q->locate("spbh", spbh)) return out;
        for (const char* f :
             {"sumqcsl", "sumrksl", "sumcksl", "sumkcsl", "sumqcje", "sumrkje", "sumckje", "sumkcje"})
            out << QString::number(q->fieldByName(f).asFloat());
        return out;
    };
    runDialog("Tsp_kcjcdfind_frm", {});
    // X over both warehouses: 10 + 5 = 15, 3 + 0 = 3, 2 + 1 = 3 and 11 + 4 = 15, then the same
    // four times the cost of 2.
    EXPECT_EQ(figures("X"), (QStringList{"15", "3", "3", "15", "30", "6", "6", "30"}));
    // The product gone from the products shows amounts of 0.
    ASSERT_TRUE(w->ADOQuery1->locate("spbh", "GONE"));
    // Taken right after locate, while the cursor is still on the row of GONE.
    const int row = w->ADOQuery1->currentRow();
    int amountColumn = -1;
    const auto& cols = w->DBGridEh1->columns();
    for (int c = 0; c < cols.size(); ++c)
        if (cols[c].fieldName == "sumkcje") amountColumn = c;
    ASSERT_GE(amountColumn, 0);
    // Reads the text the grid shows, because a blank cell would be wrong here even if its field
    // read as 0.
    EXPECT_EQ(w->DBGridEh1->displayText(row, amountColumn), "0");

    runDialog("Tsp_kcjcdfind_frm", {{"ComboBox3", "A"}});
    // Just the row of A01: 10, 3, 2 and 11, then doubled.
    EXPECT_EQ(figures("X"), (QStringList{"10", "3", "2", "11", "20", "6", "4", "22"}));
}

TEST_F(StockViewTest, OnlyTheStockOnHandIsInTheMenuAndTheHandlersOpenAllThree) {
    for (const auto& [handler, cls] :
         {std::pair{"N646Click", "Tsp_spkc_frm"}, std::pair{"N647Click", "Tsp_kcbj_frm"},
          std::pair{"N648Click", "Tsp_kcjcd_frm"}}) {
        // A handler opens a window by class name, so both links are checked: the command names the
        // expected class, and that class is registered.
        const shell::FormCommandDef* c = shell::findFormCommand(QString::fromLatin1(handler));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(QString::fromUtf16(c->formClass), QString::fromLatin1(cls));
        EXPECT_NE(shell::findForm(QString::fromLatin1(cls)), nullptr);
    }
}

// Every tool button of both pages by the mouse: each is shown, enabled and does its own command.
TEST_F(StockViewTest, EveryToolButtonOfEachPageDoesItsCommandWhenClicked) {
    frames::ReportWindowFrame* w = open("Tsp_kcbj_frm");
    QStringList dialogs;
    // Records which dialog came up and rejects it, so the click goes no further. The lambda writes
    // to the local list, so it must be removed before this function ends.
    rec->onModal([&dialogs](QDialog* d) {
        dialogs << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    });
    using support::click;
    const QStringList all[] = {{"P 2", "Q 0", "S 0"}, {"P 2"}};
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        w->PageControl1->setCurrentIndex(i);
        frames::StockViewPage* p = w->page(i);
        // Gives SpeedButton3 on the first page and SpeedButton13 on the second.
        const auto name = [i](int n) { return QStringLiteral("SpeedButton%1").arg(i ? n + 10 : n).toLatin1(); };
        // Empties the page with a query that has the two columns rows() reads. Without it the
        // listing from opening would look the same as one made by the click.
        p->run(QStringLiteral("select spbh,0 as sumkcsl from sp_spb where 1=0"));
        ASSERT_TRUE(click(w, name(1).constData()));
        EXPECT_EQ(rows(p->query), all[i]);
        dialogs.clear();
        ASSERT_TRUE(click(w, name(2).constData()));
        EXPECT_EQ(dialogs, QStringList{p->descriptor().queryDialog});
        ASSERT_TRUE(click(w, name(3).constData()));
        EXPECT_TRUE(p->menu->isVisible());
        // An open popup menu takes the next mouse press for itself, so it must go before button 4
        // is clicked.
        p->menu->hide();
        // The recorder keeps counting across both pages, so the increase is compared and not the
        // total.
        const auto files = rec->fileRequests().size();
        ASSERT_TRUE(click(w, name(4).constData()));
        EXPECT_EQ(rec->fileRequests().size(), files + 1);
        const int modals = rec->modalCount();
        ASSERT_TRUE(click(w, name(5).constData()));
        EXPECT_EQ(rec->modalCount(), modals + 1);
    }
    rec->onModal({});
    for (int i : {0, 1}) {
        w = open("Tsp_kcbj_frm"); // the same window, or a new one once 退出 freed it
        // The pointer turns null when the window is deleted, so the check below accepts both a
        // freed and a merely hidden window without touching freed memory.
        const QPointer<frames::ReportWindowFrame> alive(w);
        w->PageControl1->setCurrentIndex(i);
        ASSERT_TRUE(click(w, i ? "SpeedButton16" : "SpeedButton6"));
        EXPECT_TRUE(!alive || !alive->isVisible()) << i;
    }
}

TEST_F(StockViewTest, RightsGuardEachPagesCommands) {
    // The login comes before the window is opened, so that its buttons are set under these rights:
    // listing, finding and exporting allowed, printing and designing not.
    login("00001", "王", "06b7f1z_0/06b7f2z_1/06b7f4z_0/");
    frames::ReportWindowFrame* w = open("Tsp_kcbj_frm");
    for (int i = 0; i < 2; ++i) {
        frames::StockViewPage* p = w->page(i);
        EXPECT_TRUE(p->allButton->isEnabled());
        EXPECT_TRUE(p->findButton->isEnabled());
        EXPECT_TRUE(p->exportButton->isEnabled());
        EXPECT_FALSE(p->printItem->isEnabled());
        EXPECT_FALSE(p->designItem->isEnabled());
    }
}

// Each page of the three windows with the fixture's rows, for a look at them.
// Whether the tab's edges (four pixels deep) show anything but the page control's background.
bool tabDrawn(frames::ReportWindowFrame* w, int tab) {
    QTabWidget* pages = w->PageControl1;
    QTabBar* bar = pages->tabBar();
    const QImage img = pages->grab().toImage();
    // tabRect is relative to the tab bar, while the image covers the whole tab widget, so the
    // bar's position is added.
    const QRect r = bar->tabRect(tab).translated(bar->pos());
    const QRect last = bar->tabRect(bar->count() - 1).translated(bar->pos());
    // The background is sampled 6 pixels to the right of the last tab, at half its height. The
    // widget must reach beyond that point, which the caller asserts.
    const QRgb background = img.pixel(last.right() + 6, last.center().y());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // The inside of the tab is skipped because the caption is drawn there and would make a
            // flat tab count as drawn.
            const bool edge = y < r.top() + 4 || y > r.bottom() - 4 || x < r.left() + 4 || x > r.right() - 4;
            if (edge && img.pixel(x, y) != background) return true;
        }
    return false;
}

// The stock view's page tabs are flat buttons: the other page's tab is drawn as nothing but its
// caption, the chosen one stands out; the alarm keeps ordinary tabs.
TEST_F(StockViewTest, TheStockViewsTabsAreFlatButtons) {
    for (const char* cls : {"Tsp_spkc_frm", "Tsp_kcbj_frm"}) {
        SCOPED_TRACE(cls);
        const bool flat = QLatin1String(cls) == QLatin1String("Tsp_spkc_frm");
        frames::ReportWindowFrame* w = open(cls);
        w->resize(1000, 420);
        // Clicks and grabs need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QTabBar* bar = w->PageControl1->tabBar();
        // Leaves 12 pixels free beside the last tab, enough for tabDrawn's sample at 6.
        ASSERT_LE(bar->tabRect(1).right() + 12, w->PageControl1->width());
        for (int current = 0; current < 2; ++current) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(current).center());
            QCoreApplication::processEvents();
            ASSERT_EQ(w->PageControl1->currentIndex(), current);
            // Two bools that must differ: with flat tabs the other tab must not be drawn, with
            // ordinary tabs it must be.
            EXPECT_NE(tabDrawn(w, 1 - current), flat) << "the other page's tab";
            EXPECT_TRUE(tabDrawn(w, current)) << "the chosen page's tab";
        }
    }
}

TEST_F(StockViewTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Runs only when the variable names a folder, so a normal test run writes no pictures.
    if (dir.isEmpty()) GTEST_SKIP();
    product("X", "00000001", 0, 0, "N", 2);
    stock("X", "A01", 11, 10, 3, 2);
    stock("X", "B01", 4, 5, 0, 1);
    for (const char* cls : {"Tsp_spkc_frm", "Tsp_kcbj_frm"}) {
        frames::ReportWindowFrame* w = open(cls);
        w->resize(1000, 420);
        for (int i = 0; i < 2; ++i) {
            w->PageControl1->setCurrentIndex(i);
            w->page(i)->allButton->click();
            w->grab().save(QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(cls)).arg(i + 1)));
        }
    }
    frames::ReportWindowFrame* w = open("Tsp_kcjcd_frm");
    w->resize(1000, 420);
    // Without the dialog the picture would show an empty sheet.
    runDialog("Tsp_kcjcdfind_frm", {});
    w->grab().save(QDir(dir).filePath(QStringLiteral("Tsp_kcjcd_frm.png")));
}

} // namespace
