/*
 * Checks the picker that lists products whose stock, summed over the warehouses, is below their
 * lower limit, and that appends the chosen one to a purchase order. product() and stock() write
 * the rows, picker() creates the form, and listed() turns its ADOQuery1 into short texts such as
 * "A=3". Choosing needs a hand-over first: it names the order editor, the mode code and the price
 * column, and without a usable one no line is added. The form and its ini file would both carry
 * state from test to test, so TearDown removes them.
 */
#include "frames/picker.h"
#include "pickers/sp_kcbjselect.h"
#include "pickers/sp_kcbjselect_find.h"
#include "platform/db/query.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"
#include "shell/sp_public_unit.h"
#include "support/dbfixture.h"
#include "support/line_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString kPicker = QStringLiteral("Tsp_kcbjselect_frm");

// Each price column gets its own number, from spcbj 1 and spjj 2 up to spsj 6, so the price in an
// order line tells which column it came from. The unit is the same for all products, and so is the
// category name, even when another category code is given.
void product(const QString& spbh, double lower, double upper = 100, const QString& stopped = QStringLiteral("N"),
             const QString& category = QStringLiteral("00000001")) {
    execSql(QStringLiteral(
                "insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spkcxx, spkcsx, spcbj, "
                "spjj, spbj, spzdbj, sppfj, spsj, spbz, spty) values (:p0, :p1, '', 'G', '个', :p2, '五金', "
                ":p3, :p4, 1, 2, 3, 4, 5, 6, '', :p5)"),
            {spbh, QStringLiteral("名") + spbh, category, lower, upper, stopped});
}

// One row per product and warehouse; several calls for one product give the sum the picker
// compares.
void stock(const QString& spbh, const QString& ckbh, double kcsl) {
    execSql(QStringLiteral("insert into sp_spkcb (spbh, ckbh, kcsl) values (:p0, :p1, :p2)"), {spbh, ckbh, kcsl});
}

// The listed products with their summed stock, "spbh=sum".
QStringList listed(db::DataSet& ds) {
    QStringList out;
    // Columns are found by name, so the helper does not depend on their order in the query.
    const int b = ds.fieldIndex("spbh"), s = ds.fieldIndex("sumkcsl");
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.value(r, b).toString() + "=" + ds.value(r, s).toString();
    return out;
}

class AlarmPicker : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        resetSharedRecords();
        // Fixed masks for quantities (sn) and prices (dj), so that displayed numbers do not depend
        // on other settings.
        sp_sz.sn = QStringLiteral("0.00");
        sp_sz.dj = QStringLiteral("0.000");
        execSql(
            QStringLiteral("insert into sp_flb (flbh, flmc) values ('00000001', '五金'), ('00000002', '电器')"));
        execSql(QStringLiteral("insert into sp_dwb (dwmc) values ('个'), ('箱')"));
    }
    void TearDown() override {
        frames::freePickers({kPicker});
        // Closing the picker writes its check box state to this file. Left there, it would change
        // how the box starts in the next test.
        QFile::remove(ui::AppPaths::iniFile());
        DbTest::TearDown();
    }
    Tsp_kcbjselect_frm* picker() { return qobject_cast<Tsp_kcbjselect_frm*>(shell::findForm(kPicker)->create()); }
    // What a purchase order editor hands the alarm picker under its code (3 new, 4 modify).
    static frames::HandOver orderHandOver(TestLineEditor& editor, int code) {
        // The route asks for the purchase price spjj, but the editor's own price kind can override
        // it, as the case with "6" below shows.
        frames::LineRoute r;
        r.channel = frames::PickerChannel::Stock;
        r.code = code;
        r.documentName = QStringLiteral("采购订单");
        r.priceColumn = QStringLiteral("spjj");
        return editor.handOver(r);
    }
};

TEST_F(AlarmPicker, ListsWhatIsBelowItsLowerLimit) {
    product("A", 5); // 1 + 2 = 3 < 5
    stock("A", "01", 1);
    stock("A", "02", 2);
    product("B", 5); // 5 is not below 5
    stock("B", "01", 5);
    product("C", 2); // never stocked, limit 2
    product("D", 0); // never stocked, no limit
    product("E", 0); // negative stock is below 0
    stock("E", "01", -1);
    product("F", 1, 3); // above its upper limit only
    stock("F", "01", 8);
    product("G", 4, 100, "Y"); // stopped products are listed too
    stock("G", "01", 1);
    auto* p = picker();
    // D is missing because 0 is not below 0, and F because its 8 exceeds only the upper limit.
    const QStringList expected{"A=3", "C=0", "E=-1", "G=1"};
    EXPECT_EQ(listed(*p->ADOQuery1), expected);
    // The button that lists everything must agree with the list shown on opening.
    p->SpeedButton1->click();
    EXPECT_EQ(listed(*p->ADOQuery1), expected);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(AlarmPicker, OpeningFindsEveryAlarmWhenMoreThanAHundredProductsHaveStock) {
    // One transaction around the inserts, since SQLite would otherwise commit every statement on
    // its own, which is slow.
    conn->beginTrans();
    // S000 to S149 hold 10 against a limit of 1 and raise no alarm. They sort before Z1 to Z3, so
    // a limit of a hundred rows applied before the comparison would lose all three alarms.
    for (int i = 0; i < 150; ++i) {
        const QString code = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        product(code, 1);
        stock(code, "01", 10);
    }
    for (const char* code : {"Z1", "Z2", "Z3"}) {
        product(code, 5);
        stock(code, "01", 1);
    }
    conn->commitTrans();
    auto* p = picker();
    EXPECT_EQ(listed(*p->ADOQuery1), (QStringList{"Z1=1", "Z2=1", "Z3=1"}));
}

TEST_F(AlarmPicker, OpeningShowsTheFirstHundredAlarmsAndAllShowsThemAll) {
    conn->beginTrans();
    // Never stocked with a limit of 1, so all 130 products count as 0 and raise an alarm.
    for (int i = 0; i < 130; ++i)
        product(QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')), 1);
    conn->commitTrans();
    auto* p = picker();
    EXPECT_EQ(p->ADOQuery1->recordCount(), 100);
    EXPECT_EQ(listed(*p->ADOQuery1).first(), QStringLiteral("N000=0"));
    p->SpeedButton1->click();
    EXPECT_EQ(p->ADOQuery1->recordCount(), 130);
}

// "Both cases" are products with stock rows and products without any; each filter is tried on a
// mix of them.
TEST_F(AlarmPicker, TreeAndQueryDialogNarrowBothCases) {
    product("A", 5, 100, "N", "00000001");
    stock("A", "01", 1);
    product("B", 5, 100, "Y", "00000002");
    stock("B", "01", 1);
    product("C", 5, 100, "N", "00000002"); // never stocked
    product("D", 5, 100, "Y", "00000001"); // never stocked
    auto* p = picker();
    ASSERT_EQ(p->TreeView1->topLevelItem(0)->childCount(), 2);
    // The second child is category 00000002, which holds B (stocked) and C (never stocked).
    p->TreeView1->setCurrentItem(p->TreeView1->topLevelItem(0)->child(1));
    p->TreeView1DblClick();
    EXPECT_EQ(listed(*p->ADOQuery1), (QStringList{"B=1", "C=0"}));
    // The root item stands for all categories and lifts the narrowing again.
    p->TreeView1->setCurrentItem(p->TreeView1->topLevelItem(0));
    p->TreeView1DblClick();
    EXPECT_EQ(p->ADOQuery1->recordCount(), 4);

    struct Case {
        const char *spbh, *spmc, *unit, *stopped;
        QStringList found;
    };
    // The unit 箱 exists but no product uses it. The lone quote must be searched for as a
    // character: it finds nothing and causes no error message.
    const Case cases[] = {
        {"", "", "", "", {"A=1", "B=1", "C=0", "D=0"}},
        {"", "", "", "N", {"A=1", "C=0"}},
        {"", "", "", "Y", {"B=1", "D=0"}},
        {"C", "", "", "", {"C=0"}},
        {"", "名B", "", "", {"B=1"}},
        {"", "", "箱", "", {}},
        {"", "'", "", "", {}},
    };
    // The search dialog filters the picker's list each time its button is pressed and stays open,
    // so all cases run within one modal call.
    rec->onModal([&](QDialog* d) {
        auto* f = qobject_cast<Tsp_kcbjselect_find_frm*>(d);
        EXPECT_NE(f, nullptr);
        if (!f) return int(QDialog::Rejected);
        f->show();
        EXPECT_EQ(f->ComboBox1->count(), 2);
        for (const Case& c : cases) {
            // All four fields are set in every round, so no filter of the round before remains.
            f->Edit21->setText(QString::fromUtf8(c.spbh));
            f->Edit22->setText(QString::fromUtf8(c.spmc));
            f->ComboBox1->setEditText(QString::fromUtf8(c.unit));
            f->ComboBox2->setEditText(QString::fromUtf8(c.stopped));
            f->SpeedButton1->click();
            EXPECT_EQ(listed(*p->ADOQuery1), c.found) << c.spbh << c.spmc << c.unit << c.stopped;
        }
        f->reject();
        return int(QDialog::Rejected);
    });
    p->SpeedButton2->click();
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(AlarmPicker, ChoosingAppendsToThePurchaseOrder) {
    product("A", 5);
    stock("A", "01", 1);
    product("B", 5, 100, "Y");
    struct Case {
        int code;
        const char* editor;
        const char* priceKind;
        const char* dj;
    };
    // Code 3 with no price kind takes spjj, which is 2; code 4 with kind "6" gets 6, the number
    // product() puts into spsj.
    for (const Case& c : {Case{3, "Tsp_cgddgladd_frm", "", "2"}, Case{4, "Tsp_cgddglupdate_frm", "6", "6"}}) {
        // A new form for each editor, so no hand-over of the round before is left in it.
        frames::freePickers({kPicker});
        rec->clear();
        TestLineEditor* editor = openTestEditor(QString::fromLatin1(c.editor));
        editor->price = QString::fromLatin1(c.priceKind);
        auto* p = picker();
        p->takeHandOver(orderHandOver(*editor, c.code));
        p->show();
        p->CheckBox1->setChecked(true); // the last round left it unchecked in VezAR.ini
        // The button takes the row under the list's cursor, so the cursor is placed first.
        ASSERT_TRUE(p->ADOQuery1->locate(QStringLiteral("spbh"), QStringLiteral("A")));
        p->SpeedButton3->click();
        ASSERT_EQ(editor->lines.recordCount(), 1) << c.editor;
        editor->lines.first();
        EXPECT_EQ(editor->lines.fieldByName("spbh").asString(), QStringLiteral("A"));
        EXPECT_EQ(editor->lines.fieldByName("spmc").asString(), QStringLiteral("名A"));
        // The quantity starts at 0 for the user to fill in, and the amount is therefore 0 whatever
        // the price.
        EXPECT_EQ(editor->lines.fieldByName("sl").asString(), QStringLiteral("0"));
        EXPECT_EQ(editor->lines.fieldByName("dj").asString(), QString::fromLatin1(c.dj));
        EXPECT_EQ(editor->lines.fieldByName("je").asString(), QStringLiteral("0"));
        // Again: the order is asked first; a stopped product is refused.
        rec->answerNo();
        p->SpeedButton3->click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("采购订单中已经添加了这个商品编号,是否还要添加?"));
        // B has no stock and a limit of 5, so it is listed although it is stopped; the refusal
        // comes on choosing.
        ASSERT_TRUE(p->ADOQuery1->locate(QStringLiteral("spbh"), QStringLiteral("B")));
        p->SpeedButton3->click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("此商品信息已停用!"));
        // Neither the question answered No nor the stopped product has added a line.
        EXPECT_EQ(editor->lines.recordCount(), 1);
        EXPECT_TRUE(p->isVisible());
        // Without 连续选择 it closes after a line.
        p->CheckBox1->setChecked(false);
        ASSERT_TRUE(p->ADOQuery1->locate(QStringLiteral("spbh"), QStringLiteral("A")));
        rec->answerYes();
        p->SpeedButton3->click();
        EXPECT_EQ(editor->lines.recordCount(), 2);
        EXPECT_FALSE(p->isVisible());
        delete editor;
    }
}

TEST_F(AlarmPicker, OpeningFromTheOrderEditorKeepsOneInstance) {
    product("A", 5);
    TestLineEditor* editor = openTestEditor(QStringLiteral("Tsp_cgddglupdate_frm"));
    QList<QDialog*> shown;
    // The handler presses the choose button without moving the cursor; A is the only row listed.
    rec->onModal([&shown](QDialog* d) {
        shown << d;
        auto* p = qobject_cast<Tsp_kcbjselect_frm*>(d);
        p->show();
        p->SpeedButton3->click();
        p->close();
        return int(QDialog::Rejected);
    });
    pickers::openAlarmPicker(orderHandOver(*editor, 4));
    pickers::openAlarmPicker(orderHandOver(*editor, 4));
    // ASSERT, because the lines below index both entries.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(qobject_cast<Tsp_kcbjselect_frm*>(shown[1])->handOver().code(), 4);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(editor->lines.recordCount(), 1); // the second time the question was answered No
    delete editor;
}

TEST_F(AlarmPicker, OtherCallersAndAnEmptyListAddNothing) {
    product("A", 5);
    // A line editor of another kind is open, to show that the picker does not simply write into
    // whatever editor it finds.
    TestLineEditor* editor = openTestEditor(QStringLiteral("Tsp_spdbgladd_frm"));
    auto* p = picker();
    // 103 is neither 3 nor 4, the two codes of the purchase order editors.
    p->takeHandOver(frames::HandOver::mode(frames::PickerChannel::Stock, 3 + 100)); // no purchase order
    p->show();
    p->SpeedButton3->click();
    EXPECT_EQ(editor->lines.recordCount(), 0);
    {
        // The editor is destroyed at the end of this block while the picker keeps its hand-over.
        // Pressing the button afterwards must notice that and add nothing.
        TestLineEditor gone; // the order editor is closed again
        p->takeHandOver(orderHandOver(gone, 3));
    }
    p->SpeedButton3->click();
    EXPECT_EQ(editor->lines.recordCount(), 0);
    // The products are deleted and the list queried again, so that no row is left to choose.
    execSql(QStringLiteral("delete from sp_spb"));
    p->SpeedButton1->click();
    p->SpeedButton3->click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有选中数据!"));
    delete editor;
}

TEST_F(AlarmPicker, ContinuousChoiceIsKept) {
    auto* p = picker();
    p->show();
    // Without an ini file the box starts checked.
    EXPECT_TRUE(p->CheckBox1->isChecked());
    p->CheckBox1->setChecked(false);
    p->close();
    EXPECT_EQ(ui::IniFile(ui::AppPaths::iniFile()).readString(QStringLiteral("KCBJ"), QStringLiteral("BS")),
              QStringLiteral("0"));
    // Only a new form shows that the state is read back from the file and not just kept in the old
    // one.
    frames::freePickers({kPicker});
    p = picker();
    p->show();
    EXPECT_FALSE(p->CheckBox1->isChecked());
}

TEST_F(AlarmPicker, QuantitiesShowWithTheQuantityMask) {
    product("A", 5);
    stock("A", "01", 1.5);
    auto* p = picker();
    // 1.5 under the mask "0.00" reads "1.50", in the cell as in the footer total.
    EXPECT_EQ(p->DBGridEh1->displayText(0, p->DBGridEh1->columnIndex(QStringLiteral("sumkcsl"))),
              QStringLiteral("1.50"));
    EXPECT_EQ(p->DBGridEh1->footerValue(p->DBGridEh1->columnIndex(QStringLiteral("sumkcsl")), 1),
              QStringLiteral("1.50"));
    EXPECT_EQ(p->PageControl1->tabText(0), QStringLiteral("     库存数量小于库存下限     "));
}

TEST_F(AlarmPicker, FailedQueryIsToldAndLeavesTheListClosed) {
    product("A", 5);
    auto* p = picker();
    // The first query works, so the failure below is due to the dropped table alone.
    ASSERT_EQ(p->ADOQuery1->recordCount(), 1);
    execSql(QStringLiteral("drop table sp_spkcb"));
    // Takes in the warnings logged from here on, so the test can check that the failure was logged
    // as well as told.
    LogCapture log;
    p->SpeedButton1->click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("查询过程中出现错误!"));
    // The rows of the earlier query must not stay on show as if they were the answer.
    EXPECT_FALSE(p->ADOQuery1->active());
    EXPECT_FALSE(log.warnings().isEmpty());
}

// A picture of the picker, written where INVFREE_SHOTS points.
TEST_F(AlarmPicker, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "INVFREE_SHOTS not set";
    product("A", 5);
    stock("A", "01", 1);
    product("B", 5, 100, "Y");
    // Never stocked, so the picture has a product counted as 0 beside the stocked A and the
    // stopped B.
    product("C", 2);
    auto* p = picker();
    p->show();
    p->resize(1000, 500);
    p->grab().save(dir + QStringLiteral("/kcbjselect.png"));
    // Built directly and not through the picker's button, since a picture needs no modal call.
    Tsp_kcbjselect_find_frm f(p, p);
    f.show();
    f.grab().save(dir + QStringLiteral("/kcbjselect_find.png"));
}

} // namespace
