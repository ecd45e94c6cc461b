/*
 * Drives the warehouse picker the way a query dialog would and checks the text it leaves in the
 * global ck_select. pick() hooks the modal call, lets a callback press the buttons, and returns
 * what runPicker makes of ck_select.close_count: 2 after a confirmed choice, 1 after any other way
 * of closing tried here. ADOQuery1 lists the warehouses on offer and ClientDataSet1 the chosen
 * ones. The form outlives a closing and keeps its chosen list, so tests that need a fresh one free
 * it first.
 */
#include "frames/picker.h"
#include "pickers/sp_find_ck_select.h"
#include "platform/db/memtable.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "shell/sp_public_unit.h"
#include "support/dbfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The name under which runPicker and freePickers know the form.
const QString kPicker = QStringLiteral("Tsp_find_ck_select_frm");

class WarehousePickerTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        resetSharedRecords();
        int n = 0;
        // The codes become 0001 for B库, 0002 for A库 and 0003 for C库. Code order and name order
        // thus differ, and a test can tell which one a list follows.
        for (const char* name : {"B库", "A库", "C库"}) {
            db::Query q;
            q.sql().add(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values (:b, :m)"));
            q.paramByName(QStringLiteral("b")).setValue(QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0')));
            q.paramByName(QStringLiteral("m")).setValue(QString::fromUtf8(name));
            q.execSql();
        }
    }
    void TearDown() override {
        // Freed while the database fixture still stands. A form left over would also carry its
        // chosen warehouses into the next test.
        frames::freePickers({kPicker});
        DbTest::TearDown();
    }
    // Opens the picker as a query dialog does and lets the user act in it.
    bool pick(const std::function<void(Tsp_find_ck_select_frm&)>& user) {
        // The handler takes the place of the modal loop: it shows the dialog itself, and its
        // return value is the dialog's result.
        rec->onModal([&user](QDialog* d) {
            auto* p = qobject_cast<Tsp_find_ck_select_frm*>(d);
            EXPECT_NE(p, nullptr);
            p->show();
            user(*p);
            // For callbacks that only look at the form and press no closing button.
            if (p->isVisible()) p->close();
            return p->result();
        });
        return frames::runPicker(kPicker, ck_select.close_count);
    }
    // Puts the list's cursor on the named warehouse and presses the button that adds the current
    // row. A failed ASSERT leaves this helper only, so the calling callback goes on.
    static void choose(Tsp_find_ck_select_frm& p, const char* name) {
        ASSERT_TRUE(p.ADOQuery1->locate(QStringLiteral("ckmc"), QString::fromUtf8(name)));
        p.SpeedButton6->click();
    }
    static QStringList chosen(Tsp_find_ck_select_frm& p) {
        QStringList out;
        for (int r = 0; r < p.ClientDataSet1->recordCount(); ++r)
            out << p.ClientDataSet1->value(r, 0).toString();
        return out;
    }
};

// Both lists show their whole name column: no horizontal scroll bar, empty or beside a vertical one.
TEST_F(WarehousePickerTest, BothListsShowTheirWholeColumn) {
    // Starts at 4 because SetUp has used the codes 0001 to 0003. Forty rows overfill the left
    // list, and its vertical scroll bar then takes width from the column.
    for (int n = 4; n <= 40; ++n) {
        db::Query q;
        q.sql().add(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values (:b, :m)"));
        q.paramByName(QStringLiteral("b")).setValue(QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')));
        q.paramByName(QStringLiteral("m")).setValue(QStringLiteral("第%1号仓库").arg(n));
        q.execSql();
    }
    pick([](Tsp_find_ck_select_frm& p) {
        // Lets the pending layout and resize events run, as scroll bars and widths are not settled
        // right after show().
        QApplication::processEvents();
        EXPECT_TRUE(p.DBGridEh1->verticalScrollBar()->isVisible());
        for (grid::DBGrid* g : {p.DBGridEh1, p.DBGridEh2}) {
            SCOPED_TRACE(g->objectName().toStdString());
            EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
            EXPECT_LE(g->columnWidth(0), g->viewport()->width());
        }
    });
}

TEST_F(WarehousePickerTest, ListsComeInTheOrderOfChoosing) {
    struct Case {
        int radio;
        const char* text;
    };
    for (const Case& c : {Case{0, "/C库/A库/"}, Case{1, "\\C库\\A库\\"}}) {
        // The second round needs an empty chosen list, otherwise the warehouses of the first would
        // still be in it.
        frames::freePickers({kPicker});
        EXPECT_TRUE(pick([&c](Tsp_find_ck_select_frm& p) {
            choose(p, "C库");
            choose(p, "A库");
            choose(p, "C库"); // already chosen: nothing changes
            // Button 0 encloses the names in "/" (keep these), button 1 in "\" (keep the others).
            p.radioButtons->button(c.radio)->click();
            p.SpeedButton1->click();
        }));
        EXPECT_EQ(ck_select.name, QString::fromUtf8(c.text));
        EXPECT_EQ(ck_select.close_count, 2);
    }
}

TEST_F(WarehousePickerTest, EmptyChoiceReturnsTheEmptyText) {
    // An old text is put in first, so that an empty result proves it was overwritten.
    ck_select.name = QStringLiteral("/old/");
    EXPECT_TRUE(pick([](Tsp_find_ck_select_frm& p) { p.SpeedButton1->click(); }));
    EXPECT_EQ(ck_select.name, QString());
}

TEST_F(WarehousePickerTest, ClosingWithoutChoiceCountsOnce) {
    const std::function<void(Tsp_find_ck_select_frm&)> ways[] = {
        [](Tsp_find_ck_select_frm& p) { p.SpeedButton2->click(); }, [](Tsp_find_ck_select_frm& p) { p.close(); },
        [](Tsp_find_ck_select_frm& p) { p.reject(); }, // Esc
    };
    for (const auto& way : ways) {
        // Set anew for each way of closing; it must survive although B库 was chosen before the form
        // closed.
        ck_select.name = QStringLiteral("/A库/");
        EXPECT_FALSE(pick([&way](Tsp_find_ck_select_frm& p) {
            choose(p, "B库");
            way(p);
        }));
        EXPECT_EQ(ck_select.close_count, 1);
        EXPECT_EQ(ck_select.name, QStringLiteral("/A库/"));
    }
}

TEST_F(WarehousePickerTest, SelectAllReplacesTheChoiceAndRemoveTakesOne) {
    pick([](Tsp_find_ck_select_frm& p) {
        choose(p, "C库");
        // C库 was chosen already, yet it appears once and in name order, so the list is rebuilt and
        // not added to.
        p.SpeedButton3->click();
        EXPECT_EQ(chosen(p), (QStringList{QStringLiteral("A库"), QStringLiteral("B库"), QStringLiteral("C库")}));
        // Rows count from 0: row 1 of A库, B库, C库 is B库.
        p.ClientDataSet1->moveTo(1);
        p.SpeedButton4->click();
        EXPECT_EQ(chosen(p), (QStringList{QStringLiteral("A库"), QStringLiteral("C库")}));
        p.SpeedButton5->click();
        EXPECT_TRUE(chosen(p).isEmpty());
        p.SpeedButton4->click(); // nothing left to remove
        EXPECT_TRUE(chosen(p).isEmpty());
        p.SpeedButton1->click();
    });
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(ck_select.name, QString());
}

TEST_F(WarehousePickerTest, SelectAllFollowsTheListsOrderAndNamesOnce) {
    db::Query q;
    // A second warehouse named A库 under another code. The choice holds names, so it may appear
    // only once.
    q.sql().add(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values ('0009', 'A库')"));
    q.execSql();
    pick([](Tsp_find_ck_select_frm& p) {
        // Sorting the offered list is enough to turn the order in which all are taken.
        p.ADOQuery1->setSort(QStringLiteral("ckmc DESC"));
        p.SpeedButton3->click();
        EXPECT_EQ(chosen(p), (QStringList{QStringLiteral("C库"), QStringLiteral("B库"), QStringLiteral("A库")}));
        p.SpeedButton1->click();
    });
    EXPECT_EQ(ck_select.name, QStringLiteral("/C库/B库/A库/"));
}

TEST_F(WarehousePickerTest, ReopeningKeepsTheChoiceUntilFreed) {
    pick([](Tsp_find_ck_select_frm& p) {
        choose(p, "B库");
        // Closed without confirming, yet the form still holds B库 when it is shown again.
        p.SpeedButton2->click();
    });
    EXPECT_TRUE(pick([](Tsp_find_ck_select_frm& p) {
        EXPECT_EQ(ck_select.close_count, 0); // every showing starts the counter again
        EXPECT_EQ(chosen(p), QStringList{QStringLiteral("B库")});
        p.SpeedButton1->click();
    }));
    EXPECT_EQ(ck_select.name, QStringLiteral("/B库/"));
    frames::freePickers({kPicker});
    // Freeing also clears the global pointer, so nothing is left pointing at the deleted form.
    EXPECT_EQ(sp_find_ck_select_frm, nullptr);
    pick([](Tsp_find_ck_select_frm& p) {
        EXPECT_TRUE(chosen(p).isEmpty());
        p.SpeedButton2->click();
    });
}

TEST_F(WarehousePickerTest, NoWarehousesChoosesNothing) {
    db::Query q;
    q.sql().add(QStringLiteral("delete from sp_ckb"));
    q.execSql();
    EXPECT_TRUE(pick([](Tsp_find_ck_select_frm& p) {
        // With no current row, adding one and adding all must both do nothing and stay silent.
        p.SpeedButton6->click();
        p.SpeedButton3->click();
        EXPECT_TRUE(chosen(p).isEmpty());
        p.SpeedButton1->click();
    }));
    EXPECT_EQ(ck_select.name, QString());
    EXPECT_TRUE(rec->messages().isEmpty());
}

} // namespace

namespace {

// A picture of the picker with a choice, written where INVFREE_SHOTS points.
TEST_F(WarehousePickerTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "INVFREE_SHOTS not set";
    pick([&dir](Tsp_find_ck_select_frm& p) {
        choose(p, "B库");
        choose(p, "A库");
        p.grab().save(dir + QStringLiteral("/sp_find_ck_select.png"));
        p.SpeedButton2->click();
    });
}

} // namespace
