/*
 * Exercises the product list window, its add, modify, query and picker dialogs, and the serial
 * number generator against a test database. A test usually seeds tables with direct SQL, opens the
 * list, clicks a tool button and drives the modal dialog from a callback, then compares the stored
 * rows and the recorded messages. The callback runs while the click is still being handled, so
 * checks inside it see the dialog open and checks after it see the outcome. Answers to questions
 * have to be set on the recorder before the click that raises them. Tests also set shared globals
 * such as sp_sz and fl_select before the window or dialog that reads them.
 */
#include "basedata/sp_sp.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/report/report.h"
#include "shell/serial_number.h"
#include "shell/sp_public_unit.h"

#include "support/modal_dialog.h"
#include "support/column_fit.h"
#include "support/logintest.h"
#include "support/tabround.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Holds at most one list window per test. Seeding goes straight to the tables, so rows wanted in
// the first listing have to be inserted before openList().
class ProductsTest : public LoggedInTest {
protected:
    // The window goes before the base teardown. Left to the member's own destructor it would
    // outlive TearDown, and its datasets would still be around when the base fixture takes down
    // what it set up.
    void TearDown() override {
        list.reset();
        LoggedInTest::TearDown();
    }
    void exec(const QString& sql, const QVariantList& values = {}) { run(sql, values); }
    // Reads the window's dataset and not the painted grid, and sorts the numbers, so expectations
    // hold whatever order the query returns.
    QStringList listed() { return sortedValues(*list->ADOQuery1, "spbh"); }
    // The unit is fixed to the first one that SetUp stores. Prices are not part of the insert,
    // which the tests on empty prices rely on, and the flag N means in use while Y marks a stopped
    // product.
    void product(const QString& bh, const QString& mc, const QString& fl = {},
                 const QString& ty = QStringLiteral("N")) {
        exec(QStringLiteral("insert into sp_spb (spbh,spmc,spflbh,spty,spdwmc) values (:a,:b,:c,:d,'个')"),
             {bh, mc, fl, ty});
    }
    void openList() {
        list = std::make_unique<Tsp_sp_frm>();
        list->show();
    }
    // The dialog class must be named at each call, because it cannot be deduced from a lambda
    // passed as a std::function.
    template <class D>
    void withDialog(QToolButton* button, const std::function<void(D&)>& drive) {
        withModalDialog(*rec, button, drive);
    }
    // Saving a product needs a known unit, so two exist from the start. The Latin one lets a test
    // type it in another letter case.
    void SetUp() override {
        LoggedInTest::SetUp();
        exec(QStringLiteral("insert into sp_dwb (dwmc) values ('个')"));
        exec(QStringLiteral("insert into sp_dwb (dwmc) values ('Box')"));
    }

    // Null until openList() runs, so listed() must not be called earlier.
    std::unique_ptr<Tsp_sp_frm> list;
};

// Passes the counter key, the prefix, the counter's display name, and the table and column
// searched for numbers already in use. The tests call it inside an open transaction, so that the
// counter moves or falls back together with the rows.
QString take() {
    return TakeSerialNumber(QStringLiteral("SPBH"), QStringLiteral("SP"), QStringLiteral("商品编号"),
                            QStringLiteral("sp_spb"), QStringLiteral("spbh"));
}

TEST_F(ProductsTest, SerialNumbersCountUpAndSkipTakenOnes) {
    conn->beginTrans();
    EXPECT_EQ(take(), QStringLiteral("SP000001"));
    EXPECT_EQ(take(), QStringLiteral("SP000002"));
    // Two neighbouring numbers are occupied by hand, so one step forward is not enough: the
    // counter stands at 2, finds 3 and 4 in sp_spb and hands out 5.
    product(QStringLiteral("SP000003"), QStringLiteral("手工"));
    product(QStringLiteral("SP000004"), QStringLiteral("手工"));
    EXPECT_EQ(take(), QStringLiteral("SP000005"));
    conn->commitTrans();
    // The counter row keeps the last number handed out, unpadded in lsh and as the full text in
    // zhdh. The skipped 3 and 4 leave no trace of their own.
    EXPECT_EQ(column(QStringLiteral("select lsh||'/'||mc||'/'||zhdh from sp_lsh where dh='SPBH'")),
              QStringList{QStringLiteral("5/商品编号/SP000005")});
}

TEST_F(ProductsTest, SerialNumbersTakenInARowMatchSingleTakes) {
    conn->beginTrans();
    // The taker object and the free function are mixed on purpose. The taker gives 1, skips the
    // typed 2 and gives 3, the free function gives 4, and the taker must then give 5, so it may
    // not go on from a count of its own that is out of date.
    SerialNumberTaker taker(QStringLiteral("SPBH"), QStringLiteral("SP"), QStringLiteral("商品编号"),
                            QStringLiteral("sp_spb"), QStringLiteral("spbh"));
    EXPECT_EQ(taker.take(), QStringLiteral("SP000001"));
    product(QStringLiteral("SP000002"), QStringLiteral("手工"));
    EXPECT_EQ(taker.take(), QStringLiteral("SP000003"));
    EXPECT_EQ(take(), QStringLiteral("SP000004"));
    EXPECT_EQ(taker.take(), QStringLiteral("SP000005"));
    // The counter row was first created inside this transaction, so the rollback removes it
    // altogether instead of setting it to some earlier value.
    conn->rollbackTrans();
    EXPECT_TRUE(column(QStringLiteral("select lsh from sp_lsh where dh='SPBH'")).isEmpty());
    // The refusal has to come from the constructor, before any number is asked for. The table name
    // ends up as part of an SQL statement and cannot be bound like a value.
    EXPECT_THROW(SerialNumberTaker(QStringLiteral("SPBH"), QStringLiteral("SP"), QStringLiteral("商品编号"),
                                   QStringLiteral("sp_spb;drop"), QStringLiteral("spbh")),
                 SerialNumberError);
}

TEST_F(ProductsTest, SerialNumberKeepsGrowingPastSixDigits) {
    // Six digits are a minimum width, not a limit: 999999 plus 1 must come out as SP1000000,
    // neither cut nor wrapped round to zeros.
    exec(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values ('SPBH','999999','商品编号','SP999999')"));
    conn->beginTrans();
    EXPECT_EQ(take(), QStringLiteral("SP1000000"));
    conn->rollbackTrans();
    EXPECT_EQ(column(QStringLiteral("select lsh from sp_lsh where dh='SPBH'")),
              QStringList{QStringLiteral("999999")});
}

TEST_F(ProductsTest, UnreadableCounterIsAGenerationError) {
    // x1 is no number, so there is nothing to count on from. The generator must throw its own
    // error type instead of quietly starting again at 1.
    exec(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values ('SPBH','x1','商品编号','')"));
    conn->beginTrans();
    EXPECT_THROW(take(), SerialNumberError);
    conn->rollbackTrans();
}

TEST_F(ProductsTest, AutomaticNumberShownAndAFailedSaveUsesNone) {
    // With this setting the add dialog numbers the product itself and the number box is read-only;
    // with 0 the user types the number.
    sp_sz.bh = 1;
    openList();
    withDialog<basedata::ProductDialog>(list->SpeedButton2, [&](basedata::ProductDialog& d) {
        EXPECT_TRUE(d.Edit1->isReadOnly());
        d.Edit2->setText(QStringLiteral("螺丝"));
        d.ComboBox1->setEditText(QStringLiteral("box")); // another letter case is accepted as typed
        // Prices are rounded to two decimals on saving, so 1.236 is expected as 1.24 in the final
        // comparison.
        d.Edit8->setText(QStringLiteral("1.236"));
        // Yes to the question about adding more keeps the dialog open and empties the boxes for
        // the next product; No ends it.
        rec->answerYes();
        d.SpeedButton1->click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("还要添加数据吗?")});
        EXPECT_TRUE(d.Edit2->text().isEmpty());
        // A save that fails after the number was taken gives the number back.
        exec(QStringLiteral(
            "create trigger no_insert before insert on sp_spb begin select raise(abort,'no'); end"));
        // The recorder collects texts until cleared. Without this the comparison below would also
        // contain the question from the first save.
        rec->clear();
        d.Edit2->setText(QStringLiteral("螺母"));
        d.ComboBox1->setEditText(QStringLiteral("个"));
        d.SpeedButton1->click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Edit2->text(), QStringLiteral("螺母"));
        exec(QStringLiteral("drop trigger no_insert"));
        // The boxes still hold the rejected product, so the same click can be repeated as soon as
        // the trigger is gone.
        rec->answerNo();
        d.SpeedButton1->click();
    });
    // The second product gets SP000002 although its first save failed, which shows that the number
    // went back with the transaction. The unit is stored as typed, box and not Box, and the price
    // boxes left empty become 0.0.
    EXPECT_EQ(
        column(QStringLiteral("select spbh||'/'||spmc||'/'||spdwmc||'/'||spjj||'/'||spsj||'/'||spty from sp_spb "
                              "order by spbh")),
        (QStringList{QStringLiteral("SP000001/螺丝/box/1.24/0.0/N"),
                     QStringLiteral("SP000002/螺母/个/0.0/0.0/N")}));
    EXPECT_EQ(list->ADOQuery1->recordCount(), 2);
}

// One faulty form and the message it must produce. The id becomes part of the test name, so it has
// to be unique and made of letters, digits or underscores; jj goes into the purchase price box and
// sj into the retail price box.
struct Refusal {
    const char* id;
    QString number, name, unit, jj, sj, message;
};
// GoogleTest finds this through the argument's namespace and prints the id in a failure, where it
// would otherwise dump the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Refusal& r) { return os << r.id; }

// Uses WithParamInterface and not TestWithParam, because ProductsTest already derives from
// testing::Test and a second copy of that base would not work.
class RefusalTest : public ProductsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, AddRefusesWithTheMessageAndWritesNothing) {
    const Refusal& r = GetParam();
    sp_sz.bh = 0; // numbers typed by hand
    // Gives the TakenNumber case something to collide with, and is the single row that must remain
    // in each case.
    product(QStringLiteral("P1"), QStringLiteral("已有"));
    openList();
    withDialog<basedata::ProductDialog>(list->SpeedButton2, [&](basedata::ProductDialog& d) {
        d.Edit1->setText(r.number);
        d.Edit2->setText(r.name);
        d.ComboBox1->setEditText(r.unit);
        d.Edit8->setText(r.jj);
        d.Edit9->setText(r.sj);
        d.SpeedButton1->click();
        EXPECT_TRUE(d.isVisible());
    });
    // Exactly one message is expected, so checking must stop at the first fault even when a form
    // has several.
    EXPECT_EQ(rec->texts(), QStringList{r.message});
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_spb")), QStringList{QStringLiteral("1")});
}

// Each row is correct up to the field under test, so the expected message also fixes the order of
// the checks. NegativePrice passes the decimal check, since -1 is a number, and fails on the range
// check after it. InfiniteRetail carries a good purchase price of 1.5 to show that the retail box
// is checked on its own.
INSTANTIATE_TEST_SUITE_P(
    Products, RefusalTest,
    ::testing::Values(
        Refusal{"EmptyNumber", "", "甲", "个", "", "", QStringLiteral("商品编号不能为空!")},
        // The number test comes before the name test.
        Refusal{"TakenNumber", "P1", "", "个", "", "", QStringLiteral("已经存在这个商品编号,请输入另外一个!")},
        Refusal{"EmptyName", "P2", "", "个", "", "", QStringLiteral("商品名称不能为空!")},
        Refusal{"EmptyUnit", "P2", "甲", "", "", "", QStringLiteral("单位不能为空!")},
        Refusal{"UnknownUnit", "P2", "甲", "吨", "", "", QStringLiteral("没有这个单位,请从下拉框中选择!")},
        Refusal{"LettersInPrice", "P2", "甲", "个", "1a", "", QStringLiteral("您输入的不是小数类型的进价!")},
        Refusal{"NegativePrice", "P2", "甲", "个", "", "-1", QStringLiteral("零售价不能小于零!")},
        // Texts the number reader would take but that are no plain decimal.
        Refusal{"InfinitePrice", "P2", "甲", "个", "inf", "", QStringLiteral("您输入的不是小数类型的进价!")},
        Refusal{"NanPrice", "P2", "甲", "个", "nan", "", QStringLiteral("您输入的不是小数类型的进价!")},
        Refusal{"ExponentPrice", "P2", "甲", "个", "1e3", "", QStringLiteral("您输入的不是小数类型的进价!")},
        Refusal{"InfiniteRetail", "P2", "甲", "个", "1.5", "-inf",
                QStringLiteral("您输入的不是小数类型的零售价!")},
        Refusal{"NanRetail", "P2", "甲", "个", "", "NaN", QStringLiteral("您输入的不是小数类型的零售价!")},
        Refusal{"TwoPointsRetail", "P2", "甲", "个", "", "1.2.3",
                QStringLiteral("您输入的不是小数类型的零售价!")}),
    [](const auto& info) { return std::string(info.param.id); });

TEST_F(ProductsTest, ModifyWritesTheRowAndTheStopFlag) {
    product(QStringLiteral("P1"), QStringLiteral("旧名"));
    openList();
    // The dialog opens on the list's current row, here the single product. Its number is the key
    // the row is found by, so that box is disabled.
    withDialog<basedata::ProductDialog>(list->SpeedButton3, [&](basedata::ProductDialog& d) {
        EXPECT_FALSE(d.Edit1->isEnabled());
        EXPECT_EQ(d.Edit2->text(), QStringLiteral("旧名"));
        d.Edit2->setText(QStringLiteral("新名"));
        // The check box is stored in spty as Y, which is the last letter of the expected text.
        d.CheckBox1->setChecked(true);
        d.SpeedButton1->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(column(QStringLiteral("select spmc||spty from sp_spb")), QStringList{QStringLiteral("新名Y")});
}

TEST_F(ProductsTest, ModifyRefusesAnInfinitePriceAndKeepsTheStoredOne) {
    product(QStringLiteral("P1"), QStringLiteral("旧名"));
    // A price other than zero is stored first, so that a refused save which still wrote something
    // would be noticed.
    exec(QStringLiteral("update sp_spb set spjj=2.5"));
    openList();
    withDialog<basedata::ProductDialog>(list->SpeedButton3, [&](basedata::ProductDialog& d) {
        d.Edit8->setText(QStringLiteral("inf"));
        d.SpeedButton1->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("您输入的不是小数类型的进价!")});
    EXPECT_EQ(column(QStringLiteral("select spjj from sp_spb")), QStringList{QStringLiteral("2.5")});
}

TEST_F(ProductsTest, PlainDecimalsAreStored) {
    sp_sz.bh = 0;
    openList();
    withDialog<basedata::ProductDialog>(list->SpeedButton2, [&](basedata::ProductDialog& d) {
        d.Edit1->setText(QStringLiteral("P9"));
        d.Edit2->setText(QStringLiteral("甲"));
        d.ComboBox1->setEditText(QStringLiteral("个"));
        // Surrounding blanks, a missing digit on either side of the point and a leading plus are
        // all accepted: the two texts are stored as 0.5 and 3.0.
        d.Edit8->setText(QStringLiteral(" .5 "));
        d.Edit9->setText(QStringLiteral("+3."));
        rec->answerNo();
        d.SpeedButton1->click();
    });
    EXPECT_EQ(column(QStringLiteral("select spjj||'/'||spsj from sp_spb")),
              QStringList{QStringLiteral("0.5/3.0")});
}

TEST_F(ProductsTest, ListFiltersByStatusAndCategoryPrefix) {
    // A subcategory's code starts with its parent's code. The prefix 00000001 therefore covers
    // products A, B and D, but not C under 00000002.
    exec(QStringLiteral("insert into sp_flb (flbh,flmc) values ('00000001','五金')"));
    exec(QStringLiteral("insert into sp_flb (flbh,flmc) values ('000000010001','螺丝')"));
    exec(QStringLiteral("insert into sp_flb (flbh,flmc) values ('00000002','电器')"));
    product(QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("00000001"));
    product(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("000000010001"));
    product(QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("00000002"));
    product(QStringLiteral("D"), QStringLiteral("d"), QStringLiteral("000000010001"), QStringLiteral("Y"));
    openList();
    // The window starts with products in use from all categories, so the stopped D is absent.
    EXPECT_EQ(listed(), (QStringList{"A", "B", "C"}));
    list->selectCategory(QStringLiteral("00000001"));
    // The radio choice is unchanged here, so the handler is called directly to list the products
    // again for the new category.
    list->RadioGroup1Click();
    EXPECT_EQ(listed(), (QStringList{"A", "B"}));
    list->radioButtons->button(1)->click();
    EXPECT_EQ(listed(), (QStringList{"D"}));
    // After button 1 the single row is the stopped D, and the grid's colour hook marks a stopped
    // product red.
    EXPECT_EQ(list->DBGridEh1->rowColorHook()(*list->ADOQuery1, 0), QColor(Qt::red));
    // Button 2 drops the status condition but keeps the category, so C stays out.
    list->radioButtons->button(2)->click();
    EXPECT_EQ(listed(), (QStringList{"A", "B", "D"}));
    list->selectCategory(QStringLiteral("0000"));
    list->radioButtons->button(1)->click();
    EXPECT_EQ(listed(), (QStringList{"D"}));
    // Show all resets both conditions at once: before the click the list was limited to stopped
    // products, afterwards all four appear.
    list->SpeedButton1->click();
    EXPECT_EQ(listed(), (QStringList{"A", "B", "C", "D"}));
}

TEST_F(ProductsTest, StockPaneListsEveryWarehouse) {
    exec(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK0001','一号库')"));
    exec(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK0002','二号库')"));
    product(QStringLiteral("A"), QStringLiteral("a"));
    product(QStringLiteral("B"), QStringLiteral("b"));
    // Product A has a stock row for one warehouse and B has none. Both must still show two
    // warehouses, so the pane has to start from the warehouses and not from the stock rows.
    exec(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl) values ('A','CK0002',7)"));
    openList();
    // Moving the list's current row is what refills the stock pane; no other call is needed in
    // between.
    list->ADOQuery1->locate(QStringLiteral("spbh"), QStringLiteral("A"));
    EXPECT_EQ(list->ADOQuery4->recordCount(), 2);
    list->ADOQuery4->first();
    // The warehouse holding the stock comes first although it was inserted second.
    EXPECT_EQ(list->ADOQuery4->fieldByName("ckmc").asString(), QStringLiteral("二号库"));
    EXPECT_EQ(list->ADOQuery4->fieldByName("kcsl").asFloat(), 7.0);
    list->ADOQuery1->locate(QStringLiteral("spbh"), QStringLiteral("B"));
    EXPECT_EQ(list->ADOQuery4->recordCount(), 2);
}

TEST_F(ProductsTest, DeleteRemovesTheLinksTogetherOrNothing) {
    product(QStringLiteral("A"), QStringLiteral("a"));
    exec(QStringLiteral("insert into sp_sp_gysb (spbh,gysbh) values ('A','G1')"));
    exec(QStringLiteral("insert into sp_sp_khb (spbh,khbh) values ('A','K1')"));
    openList();
    // A failure at the last step leaves all three tables as they were.
    exec(QStringLiteral("create trigger no_delete before delete on sp_spb begin select raise(abort,'no'); end"));
    // Deleting asks for confirmation first, and the answer must be in place before the click.
    rec->answerYes();
    list->SpeedButton4->click();
    // The confirmation question is recorded too, so this looks for the error among the texts
    // instead of comparing the whole list.
    EXPECT_TRUE(rec->saw(QStringLiteral("删除数据时出现错误!")));
    // Three counts joined as text: 111 means one row left in each of the product, supplier link
    // and customer link tables.
    EXPECT_EQ(column(QStringLiteral("select (select count(*) from sp_spb)||(select count(*) from sp_sp_gysb)||"
                                    "(select count(*) from sp_sp_khb)")),
              QStringList{QStringLiteral("111")});
    // The failed delete must not drop the row from the open list either.
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
    exec(QStringLiteral("drop trigger no_delete"));
    rec->answerYes();
    list->SpeedButton4->click();
    EXPECT_EQ(column(QStringLiteral("select (select count(*) from sp_spb)||(select count(*) from sp_sp_gysb)||"
                                    "(select count(*) from sp_sp_khb)")),
              QStringList{QStringLiteral("000")});
}

TEST_F(ProductsTest, QuickQueryAndQueryDialogTakeQuotesLiterallyAndWildcardsAsTyped) {
    product(QStringLiteral("A1"), QStringLiteral("O'Brien 扳手"));
    product(QStringLiteral("A2"), QStringLiteral("100% 棉"));
    product(QStringLiteral("B3"), QStringLiteral("x_y"), {}, QStringLiteral("Y"));
    openList();
    // The apostrophe would end an SQL literal if the text were pasted into the statement.
    list->Edit2->setText(QStringLiteral("O'Brien"));
    list->SpeedButton20->click();
    EXPECT_EQ(listed(), QStringList{"A1"});
    // The percent sign acts as a wildcard, so all three names match and not just the one
    // containing it. B3 is stopped and still appears, so the quick query ignores the status
    // choice.
    list->Edit2->setText(QStringLiteral("%"));
    list->SpeedButton20->click();
    EXPECT_EQ(listed(), (QStringList{"A1", "A2", "B3"}));
    list->Edit2->clear();
    list->Edit1->setText(QStringLiteral("A_"));
    list->SpeedButton20->click();
    EXPECT_EQ(listed(), (QStringList{"A1", "A2"}));
    EXPECT_TRUE(rec->texts().isEmpty());

    withDialog<basedata::ProductQueryDialog>(list->SpeedButton5, [&](basedata::ProductQueryDialog& d) {
        // The name is searched anywhere in the text, so a piece from the middle that starts with a
        // quote finds A1.
        d.Edit2->setText(QStringLiteral("'Bri"));
        d.SpeedButton1->click();
        EXPECT_EQ(listed(), QStringList{"A1"});
        d.Edit2->clear();
        d.Edit1->setText(QStringLiteral("A")); // the number is an exact match
        d.SpeedButton1->click();
        EXPECT_TRUE(listed().isEmpty());
        d.Edit1->clear();
        // This box holds the stop flag, and B3 is the one product stored with Y.
        d.ComboBox2->setEditText(QStringLiteral("Y"));
        d.SpeedButton1->click();
        EXPECT_EQ(listed(), QStringList{"B3"});
        d.ComboBox2->setEditText(QString());
        // The underscore stands for any one character, so it matches each of the names and not x_y
        // alone.
        d.Edit2->setText(QStringLiteral("_"));
        d.SpeedButton1->click();
        EXPECT_EQ(listed(), (QStringList{"A1", "A2", "B3"}));
        EXPECT_TRUE(d.isVisible());
    });
}

// The query dialog's unit box lists the units; its category box takes a picked node's code as a
// prefix, and the tree's root empties it.
TEST_F(ProductsTest, QueryDialogListsTheUnitsAndTakesTheCategoryPicked) {
    exec(QStringLiteral("insert into sp_flb (flbh,flmc) values ('00000001','五金')"));
    product(QStringLiteral("A1"), QStringLiteral("螺丝"), QStringLiteral("000000010001"));
    product(QStringLiteral("A2"), QStringLiteral("毛巾"), QStringLiteral("00000002"));
    openList();
    // Created directly and shown without a modal loop, so the test can work with it in plain
    // sequence. Its results still appear in the dataset of the list it was given.
    Tsp_spfind_frm d(list.get());
    d.show();
    QStringList units;
    for (int i = 0; i < d.ComboBox1->count(); ++i)
        units << d.ComboBox1->itemText(i);
    EXPECT_EQ(units, (QStringList{"Box", "个"}));
    EXPECT_TRUE(d.ComboBox1->currentText().isEmpty());
    EXPECT_EQ(d.ComboBox2->count(), 2);

    // The code and name the category tree hands back, then the box text and the products expected
    // from them.
    struct Pick {
        const char *code, *name;
        QString box;
        QStringList rows;
    };
    // The root comes second on purpose: it has to clear the box and the condition that the first
    // pick left behind.
    const QList<Pick> picks = {{"00000001", "五金", QStringLiteral("五金"), {"A1"}},
                               {"0000", "商品分类信息", QString(), {"A1", "A2"}}};
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.code);
        // Takes the place of the category tree. The choice travels through the shared fl_select,
        // which must be filled before the handler returns, because the query dialog reads it after
        // that.
        rec->onModal([&p](QDialog*) {
            fl_select.code = QLatin1String(p.code);
            fl_select.name = QString::fromUtf8(p.name);
            fl_select.close_count = 2;
            return int(QDialog::Accepted);
        });
        d.SpeedButton4->click();
        // Removes the handler, so that a later modal dialog is not answered as a category pick.
        rec->onModal({});
        EXPECT_EQ(d.Edit12->text(), p.box);
        d.SpeedButton1->click();
        EXPECT_EQ(listed(), p.rows);
    }
    // Both products carry the other unit, so an empty result shows that the unit takes part in the
    // query.
    d.ComboBox1->setEditText(QStringLiteral("Box"));
    d.SpeedButton1->click();
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(ProductsTest, RightsGuardTheCommands) {
    // This operator may add but neither modify nor delete. The login has to come before the window
    // opens, where the rights are turned into enabled buttons.
    login(QStringLiteral("00001"), QStringLiteral("张三"), QStringLiteral("03b6f1z_0/03b6f2z_1/"));
    product(QStringLiteral("A"), QStringLiteral("a"));
    openList();
    EXPECT_TRUE(list->SpeedButton2->isEnabled());
    EXPECT_FALSE(list->SpeedButton3->isEnabled());
    EXPECT_FALSE(list->SpeedButton4->isEnabled());
    EXPECT_FALSE(list->N1->isEnabled());
    // A double click leads to modifying without going through the disabled button, so the handler
    // must check the right itself and open no dialog.
    list->DBGridEh1DblClick();
    EXPECT_EQ(rec->modalCount(), 0);
}

TEST_F(ProductsTest, PrintingFillsCompanyAndOperator) {
    sp_gsxx.gsmc = QStringLiteral("测试商贸公司");
    product(QStringLiteral("A"), QStringLiteral("扳手"));
    openList();
    // The report is filled first and laid out second, and the pages read below exist only after
    // prepare(). Hence the assertions, which end the test if either step fails.
    ASSERT_TRUE(list->prepareReport());
    ASSERT_TRUE(list->frReport1->prepare());
    QStringList texts;
    // Gathers the text of all pages, so the check does not depend on where the layout places an
    // item.
    for (const auto& page : list->frReport1->pages())
        for (const auto& item : page.items)
            texts << item.text;
    const QString all = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("测试商贸公司"))) << all.toStdString();
    // No login happens in this test, so the name must be that of the operator the base fixture
    // signed in.
    EXPECT_TRUE(all.contains(QStringLiteral("管理员"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("扳手"))) << all.toStdString();
}

TEST_F(ProductsTest, ListAndPickerShowWholeProductNumbers) {
    product(QStringLiteral("SP000001"), QStringLiteral("a"));
    openList();
    // The column must be present in the grid; otherwise an empty list of cut columns would prove
    // nothing about it.
    ASSERT_GE(list->DBGridEh1->columnIndex(QStringLiteral("spbh")), 0);
    EXPECT_EQ(testsupport::columnsCuttingGeneratedValues(*list->DBGridEh1), QStringList{});
    auto dialog = std::make_unique<Tsp_spselect_frm>();
    dialog->show();
    EXPECT_EQ(testsupport::columnsCuttingGeneratedValues(*dialog->browser->DBGridEh1), QStringList{});
    ASSERT_GE(dialog->browser->DBGridEh1->columnIndex(QStringLiteral("spbh")), 0);
}

TEST_F(ProductsTest, PickerOffersMaintenanceOnItsOwnDataset) {
    product(QStringLiteral("A"), QStringLiteral("a"));
    auto dialog = std::make_unique<Tsp_spselect_frm>();
    // The hand-over must precede show(). It makes the choose button appear, which the window
    // opened further down without a hand-over does not have.
    dialog->takeHandOver(frames::HandOver::mode(frames::PickerChannel::Product, 5));
    dialog->show();
    EXPECT_TRUE(dialog->browser->SpeedButton10->isVisible());
    ProductPickerList* picker = dialog->browser;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("商品信息"));
    ASSERT_NE(picker->SpeedButton10, nullptr);
    // The purchase price is hidden in the picker's grid.
    EXPECT_FALSE(picker->DBGridEh1->columnByField(QStringLiteral("spjj"))->visible);
    rec->onModal([&](QDialog* d) {
        // The picker must open its own add dialog class. The cast to the common base afterwards
        // gives access to the shared boxes.
        EXPECT_NE(qobject_cast<Tsp_spselectadd_frm*>(d), nullptr);
        auto* dialog = static_cast<basedata::ProductDialog*>(d);
        // The handler runs in place of the modal loop, so it has to show the dialog itself and
        // return the result that the loop would have given.
        dialog->show();
        dialog->Edit1->setText(QStringLiteral("B"));
        dialog->Edit2->setText(QStringLiteral("b"));
        dialog->ComboBox1->setEditText(QStringLiteral("个"));
        rec->answerNo();
        dialog->SpeedButton1->click();
        return dialog->result();
    });
    picker->SpeedButton2->click();
    rec->onModal({});
    // The new product must be in the picker's own dataset as well as in the table, without
    // reopening the window.
    EXPECT_EQ(picker->ADOQuery1->recordCount(), 2);
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_spb")), QStringList{QStringLiteral("2")});
    // Choosing accepts the dialog and leaves the current row in choice(), where the caller reads
    // the number.
    picker->SpeedButton10->click();
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
    EXPECT_FALSE(dialog->choice().value(QStringLiteral("spbh")).toString().isEmpty());
    Tsp_spselect_frm browsing; // no hand-over: code 0
    browsing.show();
    EXPECT_FALSE(browsing.browser->SpeedButton10->isVisible());
    // Browsing only: a double click modifies instead of choosing.
    bool modifyOpened = false;
    // Records which dialog was opened and rejects it at once, so nothing is modified.
    rec->onModal([&](QDialog* d) {
        modifyOpened = qobject_cast<Tsp_spselectupdate_frm*>(d) != nullptr;
        return int(QDialog::Rejected);
    });
    browsing.browser->DBGridEh1DblClick();
    rec->onModal({});
    EXPECT_TRUE(modifyOpened);
    // Still visible means the double click did not count as a choice, which would have closed the
    // window.
    EXPECT_TRUE(browsing.isVisible());
}

TEST_F(ProductsTest, KeysOfTheQuickQuery) {
    product(QStringLiteral("A1"), QStringLiteral("扳手"));
    product(QStringLiteral("A2"), QStringLiteral("螺丝"));
    openList();
    list->Edit2->setText(QStringLiteral("螺"));
    // Return in the name box runs the quick query without a click on its button.
    QTest::keyClick(list->Edit2, Qt::Key_Return);
    EXPECT_EQ(listed(), QStringList{"A2"});
    QTest::keyClick(list->TreeView1, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
}

} // namespace

namespace {

TEST_F(ProductsTest, TextsAreCutToTheirColumnSizes) {
    sp_sz.bh = 0;
    openList();
    // Longer than any of the columns. The character takes one UTF-16 unit, so size() here and
    // length() in SQL count alike.
    const QString tooLong(300, QChar(u'长'));
    withDialog<basedata::ProductDialog>(list->SpeedButton2, [&](basedata::ProductDialog& d) {
        d.Edit1->setText(tooLong);
        d.Edit2->setText(tooLong);
        d.Edit4->setText(tooLong);
        d.ComboBox1->setEditText(QStringLiteral("个"));
        d.Memo1->setPlainText(tooLong);
        // The text is cut in the box as soon as it is set, to 100 characters for the name and 250
        // for the remark, so the user sees what will be stored.
        EXPECT_EQ(d.Edit2->text().size(), 100);
        EXPECT_EQ(d.Memo1->toPlainText().size(), 250);
        rec->answerNo();
        d.SpeedButton1->click();
    });
    EXPECT_EQ(column(QStringLiteral("select length(spbh)||'/'||length(spmc)||'/'||length(spgg)||'/'||"
                                    "length(spbz) from sp_spb")),
              QStringList{QStringLiteral("100/100/100/250")});
}

TEST_F(ProductsTest, TabSkipsReadOnlyBoxesAndPickerButtons) {
    sp_sz.bh = 1; // the number box turns read-only
    openList();
    QStringList stops, skipped;
    withDialog<basedata::ProductDialog>(list->SpeedButton2, [&](basedata::ProductDialog& d) {
        const QList<QWidget*> round = tabRound(&d);
        for (QWidget* w : round)
            stops << w->objectName();
        skipped = readOnlyStops(round);
        d.reject();
    });
    // On failure the message names the read-only boxes that Tab still reaches.
    EXPECT_TRUE(skipped.isEmpty()) << skipped.join(',').toStdString();
    // Guards the check above, which would also pass if the round were empty.
    EXPECT_TRUE(stops.contains(QStringLiteral("Edit2")) && stops.contains(QStringLiteral("Edit8")))
        << stops.join(',').toStdString();
}

TEST_F(ProductsTest, CategoryMustStillExistAndEmptyPricesAreZero) {
    sp_sz.bh = 0;
    exec(QStringLiteral("insert into sp_flb (flbh,flmc) values ('00000001','五金')"));
    openList();
    withDialog<basedata::ProductDialog>(list->SpeedButton2, [&](basedata::ProductDialog& d) {
        d.Edit1->setText(QStringLiteral("P9"));
        d.Edit2->setText(QStringLiteral("锤子"));
        d.ComboBox1->setEditText(QStringLiteral("个"));
        // The code and the box text are set together, as a pick would do. Neither 00000009 nor its
        // name has a row in sp_flb, so the save must be refused even though the box is filled.
        d.categoryCode = QStringLiteral("00000009"); // chosen, then deleted through the picker
        d.Edit12->setText(QStringLiteral("已删分类"));
        d.SpeedButton1->click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有这个分类名称!")});
        d.categoryCode = QStringLiteral("00000001");
        d.Edit12->setText(QStringLiteral("五金"));
        rec->answerNo();
        d.SpeedButton1->click();
        // Saving writes 0 into an empty price box, and the boxes can still be read after the
        // dialog has ended.
        EXPECT_EQ(d.Edit8->text(), QStringLiteral("0"));
    });
    // The product row keeps the category's name next to its code.
    EXPECT_EQ(column(QStringLiteral("select spflbh||'/'||spflmc||'/'||spjj||'/'||spsj from sp_spb")),
              QStringList{QStringLiteral("00000001/五金/0.0/0.0")});
}

} // namespace

namespace {

TEST_F(ProductsTest, NameSuggestionsFollowTheKeysAndHideOnAClick) {
    sp_sz.bh = 1;
    product(QStringLiteral("A1"), QStringLiteral("十字螺丝"));
    product(QStringLiteral("A2"), QStringLiteral("扳手"));
    openList();
    withDialog<basedata::ProductDialog>(list->SpeedButton2, [&](basedata::ProductDialog& d) {
        d.Edit2->setFocus();
        d.Edit2->setText(QStringLiteral("螺"));
        // F1 lists the stored names containing the typed text: one character finds the longer name
        // that has it in the middle. F2 hides the list again.
        QTest::keyClick(d.Edit2, Qt::Key_F1);
        EXPECT_TRUE(d.DBGridEh1->isVisible());
        EXPECT_TRUE(d.rect().contains(d.DBGridEh1->geometry())); // both columns readable
        QTest::keyClick(d.Edit2, Qt::Key_F2);
        EXPECT_FALSE(d.DBGridEh1->isVisible());
        QTest::keyClick(d.Edit2, Qt::Key_F1);
        QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(2, 2)); // on the form, off every box
        EXPECT_FALSE(d.DBGridEh1->isVisible());
        // Enter with the list shown takes the name instead of saving.
        QTest::keyClick(d.Edit2, Qt::Key_F1);
        QTest::keyClick(d.Edit2, Qt::Key_Return);
        EXPECT_EQ(d.Edit2->text(), QStringLiteral("十字螺丝"));
        EXPECT_FALSE(d.DBGridEh1->isVisible());
        // A save attempt would have left a message, either a refusal or the question about adding
        // more, so silence shows that Enter was used up by the list.
        EXPECT_TRUE(rec->texts().isEmpty());
        d.Edit2->setText(QStringLiteral("无此名"));
        QTest::keyClick(d.Edit2, Qt::Key_F1);
        // Nothing matches this name, and an empty list is not shown at all.
        EXPECT_FALSE(d.DBGridEh1->isVisible());
        d.reject();
    });
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_spb")), QStringList{QStringLiteral("2")});
}

TEST_F(ProductsTest, EmptyPricesAndLimitsShowAsZero) {
    product(QStringLiteral("A1"), QStringLiteral("扳手")); // no price, as the import may leave it
    openList();
    const auto& columns = list->DBGridEh1->columns();
    for (const char* field : {"spjj", "spsj"}) {
        // displayText() takes a position, so the column is looked up by field name first; -1
        // remains when the grid lacks it, and the assertion then stops the test.
        int at = -1;
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].fieldName == QLatin1String(field)) at = i;
        ASSERT_GE(at, 0) << field;
        EXPECT_EQ(list->DBGridEh1->displayText(0, at), QStringLiteral("0")) << field;
    }
}

// Pictures of the products window and its dialogs for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(ProductsTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without the variable the test is skipped, so an ordinary run writes no pictures.
    if (dir.isEmpty()) GTEST_SKIP();
    exec(QStringLiteral("insert into sp_flb (flbh,flmc) values ('00000001','五金')"));
    product(QStringLiteral("A1"), QStringLiteral("十字螺丝"), QStringLiteral("00000001"));
    product(QStringLiteral("A2"), QStringLiteral("扳手"), QStringLiteral("00000001"), QStringLiteral("Y"));
    auto grab = [&dir](QWidget* w, const char* name) {
        w->show();
        // Lets pending layout and paint events finish; a picture taken straight after show() could
        // catch a half-built window.
        QApplication::processEvents();
        // The folder has to exist already, since saving does not create it.
        w->grab().save(QStringLiteral("%1/%2.png").arg(dir, QLatin1String(name)));
    };
    openList();
    // A maximised window would not keep the size set next, and the pictures would then depend on
    // the screen.
    list->setWindowState(Qt::WindowNoState);
    list->resize(1000, 420);
    // Shows both statuses, so the stopped product and its row colour are in the picture.
    list->radioButtons->button(2)->click();
    grab(list.get(), "sp");
    {
        // Each dialog lives in a block of its own and is gone before the next one is shown.
        Tsp_spadd_frm d(list.get());
        grab(&d, "spadd");
        d.Edit2->setText(QStringLiteral("螺"));
        QTest::keyClick(d.Edit2, Qt::Key_F1);
        grab(&d, "spadd_lookup");
    }
    {
        Tsp_spupdate_frm d(list.get());
        grab(&d, "spupdate");
    }
    {
        Tsp_spfind_frm d(list.get());
        grab(&d, "spfind");
    }
    {
        Tsp_spselectfind_frm d(list.get());
        grab(&d, "spselectfind");
    }
    {
        Tsp_spselectadd_frm d(list.get());
        grab(&d, "spselectadd");
    }
    {
        Tsp_spselectupdate_frm d(list.get());
        grab(&d, "spselectupdate");
    }
    Tsp_spselect_frm picker;
    grab(&picker, "spselect");
}

} // namespace

namespace {

// Tab goes through the boxes of the add and modify dialogs as their form lists them: the prices
// before the stop flag.
TEST_F(ProductsTest, TabFollowsTheFormOrderInAddAndModify) {
    sp_sz.bh = 0;
    product(QStringLiteral("P1"), QStringLiteral("甲"));
    openList();
    // The two rounds differ at both ends of the form: modify leaves out Edit1, which is disabled
    // there, and has the stop flag between the prices and the remark.
    const QList<std::pair<QToolButton*, QStringList>> cases = {
        {list->SpeedButton2, {"Edit1", "Edit2", "Edit4", "ComboBox1", "Edit8", "Edit9", "Memo1"}},
        {list->SpeedButton3, {"Edit2", "Edit4", "ComboBox1", "Edit8", "Edit9", "CheckBox1", "Memo1"}}};
    for (const auto& [button, expected] : cases) {
        QStringList stops;
        withDialog<basedata::ProductDialog>(button, [&](basedata::ProductDialog& d) {
            // Tool buttons are left out of the comparison, so this fixes the order of the boxes
            // alone.
            for (QWidget* w : tabRound(&d))
                if (!w->objectName().startsWith(QLatin1String("SpeedButton"))) stops << w->objectName();
            d.reject();
        });
        EXPECT_EQ(stops, expected) << button->objectName().toStdString();
    }
}

// The columns the dialogs do not write stay empty on insert and as they were on modify.
TEST_F(ProductsTest, ColumnsTheDialogsDoNotWriteAreLeftAlone) {
    sp_sz.bh = 0;
    openList();
    withDialog<basedata::ProductDialog>(list->SpeedButton2, [&](basedata::ProductDialog& d) {
        d.Edit1->setText(QStringLiteral("P9"));
        d.Edit2->setText(QStringLiteral("甲"));
        d.ComboBox1->setEditText(QStringLiteral("个"));
        rec->answerNo();
        d.SpeedButton1->click();
    });
    // NULL joined to text gives NULL in SQL, so one empty column would blank the whole line. Each
    // is replaced by a dash, and seven dashes mean that nothing was written.
    const QString untouched = QStringLiteral(
        "select coalesce(sptxm,'-')||'/'||coalesce(spkcxx,'-')||'/'||coalesce(spkcsx,'-')||'/'||"
        "coalesce(spcbj,'-')||'/'||coalesce(spbj,'-')||'/'||coalesce(spzdbj,'-')||'/'||coalesce(sppfj,'-') "
        "from sp_spb");
    EXPECT_EQ(column(untouched), QStringList{QStringLiteral("-/-/-/-/-/-/-")});
    // Each column gets a different value, so that swapped columns would show as well as lost ones.
    exec(QStringLiteral("update sp_spb set sptxm='690',spkcxx=1,spkcsx=9,spcbj=2,spbj=3,spzdbj=4,sppfj=5"));
    // The update went past the window, so its dataset is reopened to bring the new values into the
    // row the modify dialog starts from.
    list->ADOQuery1->close();
    list->ADOQuery1->open();
    withDialog<basedata::ProductDialog>(list->SpeedButton3, [&](basedata::ProductDialog& d) {
        d.Edit2->setText(QStringLiteral("乙"));
        d.SpeedButton1->click();
    });
    EXPECT_EQ(column(untouched), QStringList{QStringLiteral("690/1.0/9.0/2.0/3.0/4.0/5.0")});
    // The changed name proves that the save took place; otherwise the unchanged columns above
    // would mean nothing.
    EXPECT_EQ(column(QStringLiteral("select spmc from sp_spb")), QStringList{QStringLiteral("乙")});
}

} // namespace
