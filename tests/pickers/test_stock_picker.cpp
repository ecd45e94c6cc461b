/*
 * Tests the stock picker with its query dialog, and the product picker, by clicking their buttons
 * against a database and reading the lines of a test editor. Control runs from an editor through a
 * hand-over, which carries caller code, lines and header, to the picker, and back when the picker
 * appends the chosen row. callerHandOver builds that hand-over for a code, and openPicker,
 * handStock and handProducts pass it on. State shared across the tests is the registry's open
 * forms, the global form variables, PickedProduct and the settings file. StockQueryTest adds the
 * query dialog on top of an open stock picker.
 */
#include "basedata/sp_sp.h"
#include "frames/codetree.h"
#include "frames/line_target.h"
#include "pickers/sp_spkcselect.h"
#include "pickers/sp_spkcselect_find.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"

#include "support/line_editor.h"
#include "support/logintest.h"
#include "support/hand_over.h"

#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

using frames::LineKind;
using frames::PickerChannel;

namespace {

QDialog* fakeCategoryPicker = nullptr;

class PickerTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        category(QStringLiteral("00000001"), QStringLiteral("工具"));
        // A sub-category's code starts with its parent's code: 000000010001 lies under 00000001.
        // The tree and query tests rely on this.
        category(QStringLiteral("000000010001"), QStringLiteral("扳手类"));
        category(QStringLiteral("00000002"), QStringLiteral("五金"));
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('01','一号库'),('02','二号库')"), {});
        run(QStringLiteral("insert into sp_dwb (dwmc) values ('把'),('个')"), {});
    }
    void TearDown() override {
        picker.reset();
        products.reset();
        standIn.reset();
        PickedProduct = {};
        LoggedInTest::TearDown();
    }

    void category(const QString& bh, const QString& mc) {
        run(QStringLiteral("insert into sp_flb (flbh,flmc) values (:a,:b)"), {bh, mc});
    }
    // A product with every price: cost 1.5, purchase 2.5 … retail 6.5.
    void product(const QString& bh, const QString& mc, const QString& fl = QStringLiteral("00000001"),
                 const QString& ty = QStringLiteral("N"), const QString& gg = QStringLiteral("大号")) {
        // Each price differs from the others, so the value on a line tells which column it came
        // from. Bar code 6901, unit 把 and category name 工具 are the same for each product, whatever
        // category code is passed.
        run(QStringLiteral("insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,"
                           "sppfj,spsj,spty,spbz) values (:a,:b,'6901',:c,'把',:d,'工具',1.5,2.5,3.5,4.5,5.5,6.5,"
                           ":e,'')"),
            {bh, mc, gg, fl, ty});
    }
    void stock(const QString& spbh, const QString& ckbh, double kcsl = 5) {
        // Nothing here checks that the product or the warehouse exists; some tests use that to
        // make stock rows that point at neither.
        run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl) values (:a,:b,:c)"), {spbh, ckbh, kcsl});
    }

    // What the editor of a caller code hands a picker it opens: the test editor open under the
    // code's class, else a stand-in editor; a code that fills nothing comes from no editor.
    frames::HandOver callerHandOver(PickerChannel channel, int code, const QString& warehouse) {
        const expected::ExpectedRoute* e = expected::expectedRoute(channel, code);
        // A code without an entry in the table of expected routes has no editor to fill, so the
        // hand-over carries just the channel and the code.
        if (!e) return frames::HandOver::mode(channel, code);
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(e->editor));
        auto* editor = f && f->current ? dynamic_cast<TestLineEditor*>(f->current()) : nullptr;
        if (!editor) {
            standIn = std::make_unique<TestLineEditor>(e->kind);
            editor = standIn.get();
        }
        // Set before the hand-over is made, since the picker takes its warehouse from it.
        editor->warehouse = warehouse;
        return editor->handOver(channel, code);
    }
    // The picker as an editor opens it: through its form variable, with the editor's hand-over.
    Tsp_spkcselect_frm* openPicker(int callerCode, const QString& warehouse = {}) {
        picker.reset(
            static_cast<Tsp_spkcselect_frm*>(shell::findForm(QStringLiteral("Tsp_spkcselect_frm"))->create()));
        // The hand-over comes before show(), so the dialog appears with the caller's code and
        // warehouse already in place.
        picker->takeHandOver(callerHandOver(PickerChannel::Stock, callerCode, warehouse));
        picker->show();
        return picker.get();
    }
    // The open stock picker taken over by the editor of another code, same warehouse.
    void handStock(int code) {
        // Passing the picker's own warehouse back matters: a different one would reload the list
        // and lose the row under the cursor.
        picker->takeHandOver(callerHandOver(PickerChannel::Stock, code, picker->warehouse()));
    }
    // The product picker (made when the test makes it) handed over under a code.
    void handProducts(int code) {
        // The code is remembered even when no picker exists yet. Tests therefore call this before
        // making the picker, and again with productCode afterwards to deliver the hand-over.
        productCode = code;
        if (products) products->takeHandOver(callerHandOver(PickerChannel::Product, code, {}));
    }
    QStringList listed(const QString& field = QStringLiteral("spbh")) {
        QStringList out;
        db::Query* q = picker->ADOQuery2;
        // Walks the picker's own query and leaves its cursor at the end, so a test that cares
        // which row is picked must place the cursor after this call.
        for (q->first(); !q->eof(); q->next())
            out << q->fieldByName(field).asString();
        return out;
    }
    void moveTo(const QString& spbh) { ASSERT_TRUE(picker->ADOQuery2->locate(QStringLiteral("spbh"), spbh)); }
    // Reads the line the editor's cursor stands on, which after a pick is the line just added.
    static QString text(TestLineEditor& e, const char* field) { return e.lines.fieldByName(field).asString(); }

    // Owns the stock picker. Tests that open it through frames::openStockPicker put the global
    // form's pointer in here so that TearDown frees it too.
    std::unique_ptr<Tsp_spkcselect_frm> picker;
    std::unique_ptr<Tsp_spselect_frm> products;
    std::unique_ptr<TestLineEditor> standIn;
    int productCode = 0;
};

// Every caller code of both pickers: the real picker puts the row under its cursor into the
// lines of the test editor registered under the code's editor class.
TEST_F(PickerTest, EveryCallerCodeOfBothPickersFillsItsLine) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"));
    for (const expected::ExpectedRoute& e : expected::kExpectedRoutes) {
        SCOPED_TRACE(std::string(e.editor) + " " + std::to_string(e.code));
        std::unique_ptr<TestLineEditor> editor(openTestEditor(QString::fromLatin1(e.editor), e.kind));
        editor->price = QStringLiteral("x"); // no price kind: the caller's fallback column
        if (e.channel == PickerChannel::Stock) {
            openPicker(e.code);
            picker->SpeedButton6->click();
        } else {
            handProducts(e.code);
            products = std::make_unique<Tsp_spselect_frm>();
            handProducts(productCode);
            products->show();
            products->browser->SpeedButton10->click();
            // Bar-code codes close after one product; the others stay while 连续选择 is on.
            EXPECT_EQ(products->isVisible(), !e.closeAfterOne);
            EXPECT_EQ(products->browser->CheckBox1->isVisible(), !e.closeAfterOne);
        }
        ASSERT_EQ(editor->lines.recordCount(), 1);
        EXPECT_EQ(text(*editor, "spbh"), QStringLiteral("P-1"));
        EXPECT_EQ(text(*editor, "spmc"), QStringLiteral("扳手"));
        // Routes of the NoBarcode kind leave the bar code empty although the product has one.
        EXPECT_EQ(text(*editor, "sptxm"), e.kind == LineKind::NoBarcode ? QString() : QStringLiteral("6901"));
        EXPECT_EQ(text(*editor, "spgg"), QStringLiteral("大号"));
        EXPECT_EQ(text(*editor, "spdwmc"), QStringLiteral("把"));
        EXPECT_EQ(text(*editor, "spflbh"), QStringLiteral("00000001"));
        EXPECT_EQ(text(*editor, "spflmc"), QStringLiteral("工具"));
        // The price columns a route may fall back to, with the values product() wrote. A fallback
        // of spjj, for example, must put 2.5 on the line.
        const QMap<QString, QString> prices{{"spcbj", "1.5"}, {"spjj", "2.5"}, {"spbj", "3.5"}, {"spsj", "6.5"}};
        // Requisition lines have no price column at all, so the field itself must be absent, not
        // just empty.
        if (e.kind == LineKind::Requisition)
            EXPECT_FALSE(editor->lines.findField("dj").isValid());
        else
            EXPECT_EQ(text(*editor, "dj"), prices.value(QString::fromLatin1(e.fallback)));
        EXPECT_TRUE(rec->messages().isEmpty());
        // Both pickers are released while the editor still exists; it is destroyed at the end of
        // this round, and the next route opens its own.
        picker.reset();
        products.reset();
    }
}

TEST_F(PickerTest, PriceKindChoosesTheColumnOfTheStockRow) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"));
    const struct {
        const char* kind;
        const char* dj;
    } cases[] = {{"1", "1.5"}, {"2", "2.5"}, {"3", "3.5"}, {"4", "4.5"}, {"5", "5.5"},
                 {"6", "6.5"}, {"7", "0"},   {"", "6.5"},  {"8", "6.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<TestLineEditor> editor(openTestEditor(QStringLiteral("Tsp_xschgladd_frm")));
        editor->price = QString::fromLatin1(c.kind);
        openPicker(17);
        picker->SpeedButton6->click();
        ASSERT_EQ(editor->lines.recordCount(), 1);
        EXPECT_EQ(text(*editor, "dj"), QString::fromLatin1(c.dj));
        // The product has bar code 6901, but a line added under code 17 does not carry it.
        EXPECT_EQ(text(*editor, "sptxm"), QString());
    }
}

// The editor that opens a picker hands it its lines and header: no class name, no shared
// record; a closed editor takes nothing more.
TEST_F(PickerTest, TheOpeningEditorsHandOverTakesThePick) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    product(QStringLiteral("P-2"), QStringLiteral("钳子"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"));
    stock(QStringLiteral("P-2"), QStringLiteral("02"));
    auto editor = std::make_unique<TestLineEditor>();
    editor->warehouse = QStringLiteral("二号库");
    editor->price = QStringLiteral("x");
    frames::LineRoute route;
    route.channel = PickerChannel::Stock;
    route.code = 901; // no route of the pickers' table
    route.documentName = QStringLiteral("测试单");
    // The price kind x names no price, so the line takes this column: the purchase price 2.5.
    route.priceColumn = QStringLiteral("spjj");
    // Stands in for the modal run and returns at once. The picker outlives the call and is then
    // driven directly.
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
    frames::openStockPicker(editor->handOver(route));
    ASSERT_NE(sp_spkcselect_frm, nullptr);
    picker.reset(sp_spkcselect_frm);
    EXPECT_EQ(picker->handOver().code(), 901);
    // The editor's warehouse 二号库 is number 02, which holds just P-2.
    EXPECT_EQ(listed(), QStringList{"P-2"});
    picker->show();
    picker->SpeedButton6->click();
    ASSERT_EQ(editor->lines.recordCount(), 1);
    EXPECT_EQ(text(*editor, "spbh"), QStringLiteral("P-2"));
    EXPECT_EQ(text(*editor, "dj"), QStringLiteral("2.5"));
    rec->answerNo();
    picker->SpeedButton6->click();
    // The question starts with the document name from the hand-written route, not with one looked
    // up by code.
    EXPECT_EQ(rec->lastText(), QStringLiteral("测试单中已经添加了这个商品编号,是否还要添加?"));
    // Another editor's warehouse reloads the list; a gone editor takes nothing.
    auto other = std::make_unique<TestLineEditor>();
    // This editor names no warehouse, so the list now covers both.
    frames::openStockPicker(other->handOver(route));
    EXPECT_EQ(listed(), (QStringList{"P-1", "P-2"}));
    other.reset();
    // The picker still holds the hand-over of an editor that is gone. The click must neither reach
    // it nor fall back to the first editor, whose count stays at 1.
    picker->SpeedButton6->click();
    EXPECT_EQ(editor->lines.recordCount(), 1);
}

TEST_F(PickerTest, ARepeatedProductAsksAndNoAddsNothing) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"));
    // One product in two warehouses gives two stock rows, so the list offers the same number
    // twice.
    stock(QStringLiteral("P-1"), QStringLiteral("02"));
    std::unique_ptr<TestLineEditor> editor(openTestEditor(QStringLiteral("Tsp_spdbgladd_frm")));
    openPicker(3);
    picker->SpeedButton6->click();
    ASSERT_EQ(editor->lines.recordCount(), 1);
    // The same product from the other warehouse is a repeat: lines know no warehouse.
    picker->ADOQuery2->last();
    rec->answerNo();
    picker->SpeedButton6->click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("商品调拨中已经添加了这个商品编号,是否还要添加?"));
    EXPECT_EQ(rec->messages().last().buttons, QMessageBox::Yes | QMessageBox::No);
    // No leaves the lines as they were and keeps the picker open; Yes below adds the second line
    // with the same number.
    EXPECT_EQ(editor->lines.recordCount(), 1);
    EXPECT_TRUE(picker->isVisible());
    rec->answerYes();
    picker->SpeedButton6->click();
    EXPECT_EQ(editor->lines.recordCount(), 2);
}

// The stock list's own look: codes to the left, the stock figure alone in bold, its mask the
// quantity mask, the row count under the codes.
TEST_F(PickerTest, TheStockListShowsCodesLeftAndTheStockInBold) {
    // A number made of digits could be taken for a numeric column and aligned right, which is what
    // the checks on the left alignment guard against.
    product(QStringLiteral("10086"), QStringLiteral("扳手"));
    stock(QStringLiteral("10086"), QStringLiteral("01"), 7.5);
    openPicker(17);
    grid::DBGrid* g = picker->DBGridEh2;
    const int code = g->columnIndex(QStringLiteral("spbh")), kc = g->columnIndex(QStringLiteral("sumkcsl"));
    ASSERT_EQ(code, 0);
    ASSERT_EQ(kc, 5);
    // Left by its own setting, whatever type the statement gives the codes.
    EXPECT_EQ(g->columns()[code].alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QAbstractItemModel* m = g->model();
    ASSERT_GE(m->rowCount(), 1);
    EXPECT_EQ(Qt::Alignment(m->data(m->index(0, code), Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    EXPECT_EQ(Qt::Alignment(m->data(m->index(0, kc), Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    // Goes through the whole row, so a second bold column would fail as well as a stock column
    // that is not bold.
    for (int c = 0; c < g->columns().size(); ++c)
        EXPECT_EQ(m->data(m->index(0, c), Qt::FontRole).value<QFont>().bold(), c == kc) << c;
    EXPECT_EQ(g->columns()[kc].displayFormat, QuantityMask());
    // The footer has two rows: the label in row 0 and the count in row 1.
    EXPECT_EQ(g->footerValue(code, 0), QStringLiteral("记录数"));
    EXPECT_EQ(g->footerValue(code, 1), QStringLiteral("1"));
}

TEST_F(PickerTest, ContinuousOffClosesAfterOneAndIsRemembered) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"));
    std::unique_ptr<TestLineEditor> editor(openTestEditor(QStringLiteral("Tsp_qtrkgladd_frm")));
    // The checked box below is the default just as long as nothing has been stored yet.
    ASSERT_FALSE(QFile::exists(ui::AppPaths::iniFile()));
    openPicker(9);
    EXPECT_TRUE(picker->CheckBox1->isChecked()); // no settings file yet
    picker->CheckBox1->setChecked(false);
    // A refused question does not close it.
    editor->lines.append();
    // A line entered directly makes the very first pick a repeat, so the question comes up while
    // the box is already unchecked.
    editor->lines.fieldByName("spbh").setAsString(QStringLiteral("P-1"));
    editor->lines.post();
    rec->answerNo();
    picker->SpeedButton6->click();
    // With the box off the picker closes after an added line, not after a click: No adds nothing,
    // so it stays; Yes adds the line and closes it.
    EXPECT_TRUE(picker->isVisible());
    rec->answerYes();
    picker->SpeedButton6->click();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(editor->lines.recordCount(), 2);
    EXPECT_EQ(ui::IniFile(ui::AppPaths::iniFile()).readString("SPKC", "BS"), QStringLiteral("0"));
    // Shown again (hidden, not freed) and as a new instance: unchecked.
    picker->show();
    EXPECT_FALSE(picker->CheckBox1->isChecked());
    picker->CheckBox1->setChecked(true);
    picker->close();
    EXPECT_EQ(ui::IniFile(ui::AppPaths::iniFile()).readString("SPKC", "BS"), QStringLiteral("1"));
    // A stored value that is neither 0 nor 1. The new instance shows the box unchecked for 2, so
    // this value does not count as on.
    EXPECT_TRUE(ui::IniFile(ui::AppPaths::iniFile()).writeString("SPKC", "BS", "2"));
    openPicker(9);
    EXPECT_FALSE(picker->CheckBox1->isChecked());
}

TEST_F(PickerTest, ProductPickerRemembersContinuousForTheEditorsOnly) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    product(QStringLiteral("P-2"), QStringLiteral("钳子"));
    std::unique_ptr<TestLineEditor> editor(openTestEditor(QStringLiteral("Tsp_cgddgladd_frm")));
    // No picker exists yet, so this just records code 11; the second call hands it over.
    handProducts(11);
    products = std::make_unique<Tsp_spselect_frm>();
    handProducts(productCode);
    products->show();
    QCheckBox* box = products->browser->CheckBox1;
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isChecked());
    products->browser->SpeedButton10->click();
    // Moves from P-1 to P-2, so the second pick is a new product and raises no question.
    products->browser->ADOQuery1->last();
    products->browser->SpeedButton10->click();
    EXPECT_EQ(editor->lines.recordCount(), 2);
    EXPECT_TRUE(products->isVisible());
    box->setChecked(false);
    // Back on P-1, which is already in the lines. With the box off, the confirmed repeat becomes
    // the third line and closes the picker.
    products->browser->ADOQuery1->first();
    rec->answerYes();
    products->browser->SpeedButton10->click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("采购订单中已经添加了这个商品编号,是否还要添加?"));
    EXPECT_FALSE(products->isVisible());
    EXPECT_EQ(editor->lines.recordCount(), 3);
    EXPECT_EQ(ui::IniFile(ui::AppPaths::iniFile()).readString("SP", "BS"), QStringLiteral("0"));
    products->show();
    EXPECT_FALSE(box->isChecked());
    // A query dialog's code 5 hides the box and leaves the setting alone.
    products->close();
    // Written after close(), because closing under an editor's code stores the box and would
    // overwrite the 1 with 0.
    EXPECT_TRUE(ui::IniFile(ui::AppPaths::iniFile()).writeString("SP", "BS", "1"));
    handProducts(5);
    products->show();
    EXPECT_FALSE(box->isVisible());
    // The hidden box is changed on purpose: were it saved on close, the setting would turn from 1
    // to 0.
    box->setChecked(false);
    products->close();
    EXPECT_EQ(ui::IniFile(ui::AppPaths::iniFile()).readString("SP", "BS"), QStringLiteral("1"));
}

TEST_F(PickerTest, AContinuousBoxThatCannotBeSavedCostsOnlyTheBox) {
    std::unique_ptr<TestLineEditor> editor(openTestEditor(QStringLiteral("Tsp_cgddgladd_frm")));
    // The settings file's place taken by a folder: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(ui::AppPaths::iniFile()));
    handProducts(11);
    products = std::make_unique<Tsp_spselect_frm>();
    // The editor's code has to be in force, since under it the box is shown and saved on close;
    // otherwise the failing write would never be tried.
    handProducts(productCode);
    products->show();
    ASSERT_TRUE(products->browser->CheckBox1->isVisible());
    // Drops earlier messages, so the check below sees just what closing the picker reports.
    rec->clear();
    products->close();
    // As the form does, the failure is logged, not told; the picker still closes.
    EXPECT_TRUE(rec->texts().isEmpty());
    ASSERT_TRUE(QDir(ui::AppPaths::iniFile()).removeRecursively());
}

// The same stopped product is refused under code 27, where it would become a line, and accepted
// under code 5, where just its number is wanted.
TEST_F(PickerTest, ProductPickerRefusesADisabledProductForLinesOnly) {
    product(QStringLiteral("P-9"), QStringLiteral("停产品"), QStringLiteral("00000001"), QStringLiteral("Y"));
    std::unique_ptr<TestLineEditor> editor(openTestEditor(QStringLiteral("Tsp_xsddgladd_frm")));
    handProducts(27);
    products = std::make_unique<Tsp_spselect_frm>();
    handProducts(productCode);
    products->show();
    products->browser->radioButtons->button(2)->click(); // 全部: the list starts with 正常 only
    ASSERT_FALSE(products->browser->ADOQuery1->isEmpty());
    products->browser->SpeedButton10->click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此商品信息已停用!"));
    EXPECT_EQ(editor->lines.recordCount(), 0);
    EXPECT_TRUE(products->isVisible());
    // Code 5 takes it: the query dialogs find 2 in the counter and the product's number.
    handProducts(5);
    products->close();
    // Showing the picker again sets the counter to 0. A choice then makes it 2, and closing
    // without a choice makes it 1, so the caller can tell the two apart.
    products->show();
    EXPECT_EQ(PickedProduct.counter, 0);
    products->browser->SpeedButton10->click();
    EXPECT_FALSE(products->isVisible());
    EXPECT_EQ(PickedProduct.counter, 2);
    EXPECT_EQ(PickedProduct.code, QStringLiteral("P-9"));
    EXPECT_EQ(PickedProduct.name, QStringLiteral("停产品"));
    products->show();
    products->close();
    EXPECT_EQ(PickedProduct.counter, 1);
}

TEST_F(PickerTest, RefusalsBeforeAnyLine) {
    std::unique_ptr<TestLineEditor> editor(openTestEditor(QStringLiteral("Tsp_spbsgladd_frm")));
    // Nothing is in stock yet, so the list is empty and the first refusal is about the missing
    // row.
    openPicker(5);
    picker->SpeedButton6->click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有选中数据!"));
    // A stock row whose product was deleted has no unit.
    stock(QStringLiteral("GONE"), QStringLiteral("01"));
    // Reloads the list to bring in the new row. The stock row appears although no product matches
    // it, with its product fields empty.
    picker->SpeedButton1->click();
    ASSERT_EQ(listed(), QStringList{"GONE"});
    picker->SpeedButton6->click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("此商品的单位不能为空,可能此商品信息已经删除!"));
    EXPECT_EQ(editor->lines.recordCount(), 0);
    // The unit is checked before the caller's target is looked up.
    for (int code : {19, 20}) {
        rec->clear();
        handStock(code);
        picker->SpeedButton6->click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("此商品的单位不能为空,可能此商品信息已经删除!")})
            << code;
    }
    handStock(5);
    // Codes without a target add nothing and say nothing, and do not close.
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"));
    picker->SpeedButton1->click();
    // The GONE row is still in the list, so the cursor must be put on P-1; otherwise the missing
    // unit would stop the pick first.
    moveTo(QStringLiteral("P-1"));
    rec->clear();
    for (int code : {1, 2, 19, 20}) {
        handStock(code);
        picker->SpeedButton6->click();
    }
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(editor->lines.recordCount(), 0);
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(PickerTest, ALineTheEditorRejectsShowsItsErrorAndKeepsThePickerOpen) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"));
    std::unique_ptr<TestLineEditor> editor(openTestEditor(QStringLiteral("Tsp_spbygladd_frm")));
    // The hook throws as the line is posted, after the picker has begun to add it. The half-made
    // line must not stay behind.
    editor->lines.beforePost = [](db::DataSet&) { throw std::runtime_error("数量不能为负数!"); };
    openPicker(7);
    // With the box off a successful pick would close the picker, so its staying open shows that
    // the failed line did not count.
    picker->CheckBox1->setChecked(false);
    // Must exist before the click, because it catches what is logged during its lifetime.
    LogCapture log;
    picker->SpeedButton6->click();
    EXPECT_TRUE(log.logged(QStringLiteral("数量不能为负数!")));
    EXPECT_EQ(rec->lastText(), QStringLiteral("数量不能为负数!"));
    EXPECT_EQ(editor->lines.recordCount(), 0);
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(PickerTest, TheListFollowsTheWarehouseAndTheFirstHundred) {
    for (int i = 0; i < 150; ++i) {
        const QString bh = QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0'));
        product(bh, bh);
        stock(bh, QStringLiteral("01"));
    }
    product(QStringLiteral("B1"), QStringLiteral("b"));
    stock(QStringLiteral("B1"), QStringLiteral("02"));
    stock(QStringLiteral("B1"), QStringLiteral("99")); // a warehouse that no longer exists
    openPicker(13, QStringLiteral("一号库"));
    // The first load stops at 100 of the 150 rows in this warehouse. SpeedButton1 drops the limit
    // but keeps the warehouse.
    EXPECT_EQ(picker->ADOQuery2->recordCount(), 100);
    EXPECT_EQ(picker->DBGridEh2->footerValue(0, 1), QStringLiteral("100"));
    EXPECT_EQ(picker->DBGridEh2->footerValue(0, 0), QStringLiteral("记录数"));
    picker->SpeedButton1->click();
    EXPECT_EQ(picker->ADOQuery2->recordCount(), 150);
    // All warehouses: ordered by warehouse name then product; the lost warehouse first (empty).
    picker->takeHandOver(callerHandOver(PickerChannel::Stock, 13, {}));
    picker->SpeedButton1->click();
    // The 150 rows of 01 and the two of B1, in 02 and in the warehouse 99 that has no name.
    EXPECT_EQ(picker->ADOQuery2->recordCount(), 152);
    const QStringList names = listed(QStringLiteral("ckmc"));
    EXPECT_EQ(names.first(), QString());
    EXPECT_EQ(names.mid(1, 1), QStringList{"一号库"});
    EXPECT_EQ(names.last(), QStringLiteral("二号库"));
}

TEST_F(PickerTest, AnEditorWithAnotherWarehouseReloadsTheFirstHundred) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    product(QStringLiteral("P-2"), QStringLiteral("钳子"), QStringLiteral("00000002"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"));
    stock(QStringLiteral("P-2"), QStringLiteral("01"));
    stock(QStringLiteral("P-2"), QStringLiteral("02"));
    int shown = 0;
    QStringList seen;
    rec->onModal([&](QDialog* d) {
        ++shown;
        // The handler reads the list at the moment the picker would appear, before the test
        // changes it again.
        auto* p = qobject_cast<Tsp_spkcselect_frm*>(d);
        if (p) seen << QString::number(p->ADOQuery2->recordCount());
        return int(QDialog::Rejected);
    });
    frames::openStockPicker(callerHandOver(PickerChannel::Stock, 13, QStringLiteral("一号库")));
    ASSERT_NE(sp_spkcselect_frm, nullptr);
    picker.reset(sp_spkcselect_frm);
    EXPECT_EQ(picker->handOver().code(), 13);
    // The user narrows to a category; the same warehouse again keeps that list.
    picker->TreeView2->setCurrentItem(frames::findCodeNode(picker->TreeView2, QStringLiteral("00000002")));
    // Called directly in place of a real double click; it filters by the node selected just above
    // and leaves P-2 alone in the list.
    picker->TreeView2DblClick();
    frames::openStockPicker(callerHandOver(PickerChannel::Stock, 14, QStringLiteral("一号库")));
    EXPECT_EQ(picker->handOver().code(), 14);
    frames::openStockPicker(callerHandOver(PickerChannel::Stock, 13, QStringLiteral("二号库")));
    // Warehouse 01 has two rows at first. The second opening keeps the narrowed list of one, and
    // the third reloads for warehouse 02, which holds one row.
    EXPECT_EQ(seen, (QStringList{"2", "1", "1"}));
    EXPECT_EQ(listed(QStringLiteral("ckmc")), QStringList{"二号库"});
    // The reload for another warehouse leaves the tree's selected node where the user put it.
    EXPECT_EQ(frames::nodeCode(picker->TreeView2->currentItem()), QStringLiteral("00000002"));
    // The handler refers to locals of this test, so it is removed before they go out of scope.
    rec->onModal({});
}

TEST_F(PickerTest, TheTreeListsACategoryWithItsSubcategories) {
    product(QStringLiteral("T1"), QStringLiteral("a"), QStringLiteral("00000001"));
    product(QStringLiteral("T2"), QStringLiteral("b"), QStringLiteral("000000010001"));
    product(QStringLiteral("T3"), QStringLiteral("c"), QStringLiteral("00000002"));
    for (const char* bh : {"T1", "T2", "T3"})
        stock(QString::fromLatin1(bh), QStringLiteral("01"));
    // Must not show up below: the lists keep to 一号库, and a second T1 would mean that choosing a
    // category had dropped the warehouse.
    stock(QStringLiteral("T1"), QStringLiteral("02"));
    openPicker(13, QStringLiteral("一号库"));
    QTreeWidget* tree = picker->TreeView2;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("商品分类信息"));
    tree->setCurrentItem(frames::findCodeNode(tree, QStringLiteral("00000001")));
    picker->TreeView2DblClick();
    // T2 belongs to 000000010001, which starts with 00000001, so the parent category lists it too.
    // The sub-category alone lists T2, and the root lists all three.
    EXPECT_EQ(listed(), (QStringList{"T1", "T2"}));
    tree->setCurrentItem(frames::findCodeNode(tree, QStringLiteral("000000010001")));
    picker->TreeView2DblClick();
    EXPECT_EQ(listed(), QStringList{"T2"});
    tree->setCurrentItem(tree->topLevelItem(0));
    picker->TreeView2DblClick();
    EXPECT_EQ(listed(), (QStringList{"T1", "T2", "T3"}));
}

TEST_F(PickerTest, StoppedRowsAreRedAndTakenAndEscInTheGridCloses) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"), QStringLiteral("00000001"), QStringLiteral("Y"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"), -2);
    std::unique_ptr<TestLineEditor> editor(
        openTestEditor(QStringLiteral("Tsp_cgzhgladd_frm"), LineKind::NoBarcode));
    openPicker(13);
    // The colour hook is called directly for row 0, so the colour is checked without painting the
    // grid.
    EXPECT_EQ(picker->DBGridEh2->rowColorHook()(*picker->ADOQuery2, 0), QColor(Qt::red));
    // A stopped product below zero is taken like any other.
    picker->SpeedButton6->click();
    EXPECT_EQ(editor->lines.recordCount(), 1);
    EXPECT_TRUE(rec->messages().isEmpty());
    // The key goes to the grid, which has the focus in normal use, and must still close the dialog
    // around it.
    QTest::keyClick(picker->DBGridEh2, Qt::Key_Escape);
    EXPECT_FALSE(picker->isVisible());
}

class StockQueryTest : public PickerTest {
protected:
    std::unique_ptr<Tsp_spkcselect_find_frm> query;
    void openQuery() {
        // The query dialog is built on the open stock picker and filters that picker's list, so
        // openPicker must have run before.
        query = std::make_unique<Tsp_spkcselect_find_frm>(picker.get());
        query->show();
    }
    void TearDown() override {
        // The dialog works on the picker, so it goes before the base class frees the picker.
        query.reset();
        PickerTest::TearDown();
    }
};

TEST_F(StockQueryTest, TypedValuesAreBoundAndPercentAndUnderscoreMatchAnything) {
    product(QStringLiteral("Q1"), QStringLiteral("5'寸扳手"));
    product(QStringLiteral("Q2"), QStringLiteral("扳大手"), QStringLiteral("00000002"), QStringLiteral("N"),
            QStringLiteral("100%纯"));
    product(QStringLiteral("Q3"), QStringLiteral("钳子"), QStringLiteral("00000002"), QStringLiteral("Y"));
    for (const char* bh : {"Q1", "Q2", "Q3"})
        stock(QString::fromLatin1(bh), QStringLiteral("01"));
    stock(QStringLiteral("Q3"), QStringLiteral("02"));
    openPicker(13, QStringLiteral("一号库"));
    openQuery();
    EXPECT_EQ(query->ComboBox2->currentText(), QStringLiteral("一号库"));
    // The dialog starts with the picker's warehouse filled in. Emptying the box searches both
    // warehouses, which is why Q3 can appear twice.
    query->ComboBox2->setEditText(QString());
    const struct {
        QLineEdit* edit;
        const char* typed;
        QStringList rows;
    } cases[] = {
        {query->Edit22, "5'寸", {"Q1"}},        {query->Edit22, "'", {"Q1"}},
        {query->Edit22, "扳%手", {"Q1", "Q2"}}, {query->Edit22, "扳_手", {"Q2"}},
        {query->Edit22, "' or '1'='1", {}},     {query->Edit24, "大%", {"Q1", "Q3", "Q3"}},
        {query->Edit24, "%纯", {"Q2"}},         {query->Edit21, "Q", {}},
        {query->Edit21, "q3", {"Q3", "Q3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Filled boxes add up, so the rest are emptied to let each case test one box alone.
        for (QLineEdit* e : {query->Edit21, query->Edit22, query->Edit24, query->Edit1})
            e->clear();
        c.edit->setText(QString::fromUtf8(c.typed));
        query->SpeedButton1->click();
        EXPECT_EQ(listed(), c.rows);
    }
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_TRUE(query->isVisible());
}

TEST_F(StockQueryTest, BoxesNarrowTheWholeListAndEnterRunsTheQuery) {
    for (int i = 0; i < 120; ++i) {
        const QString bh = QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
        // Odd numbers go to the sub-category and even ones to 00000002, 60 each. R000 to R109 lie
        // in warehouse 01, the last ten in 02.
        product(bh, bh, i % 2 ? QStringLiteral("000000010001") : QStringLiteral("00000002"));
        stock(bh, i < 110 ? QStringLiteral("01") : QStringLiteral("02"));
    }
    // R000 becomes the one stopped product, so a search for Y finds it alone and N leaves 119.
    run(QStringLiteral("update sp_spb set spty='Y' where spbh='R000'"), {});
    openPicker(13, QStringLiteral("一号库"));
    ASSERT_EQ(picker->ADOQuery2->recordCount(), 100);
    openQuery();
    query->SpeedButton1->click();
    EXPECT_EQ(picker->ADOQuery2->recordCount(), 110); // no row limit
    query->ComboBox2->setEditText(QString());
    QTest::keyClick(query->Edit22, Qt::Key_Return);
    EXPECT_EQ(picker->ADOQuery2->recordCount(), 120);
    query->ComboBox3->setEditText(QStringLiteral("Y"));
    query->SpeedButton1->click();
    EXPECT_EQ(listed(), QStringList{"R000"});
    query->ComboBox3->setEditText(QStringLiteral("N"));
    query->ComboBox1->setEditText(QStringLiteral("个"));
    query->SpeedButton1->click();
    EXPECT_TRUE(picker->ADOQuery2->isEmpty());
    // All products here have the unit 把, so this condition stays on but removes nothing from the
    // later counts.
    query->ComboBox1->setEditText(QStringLiteral("把"));
    // The category through its picker: a stand-in that chooses 工具 (with its sub-category).
    shell::registerFormClass<QDialog>(QStringLiteral("Tsp_flselect_frm"), fakeCategoryPicker, [] {
        auto* d = new QDialog;
        return d;
    });
    rec->onModal([](QDialog*) {
        // The dialog reads the choice from the shared fl_select once the modal call returns, so
        // the handler fills it in place of a user.
        fl_select = {QStringLiteral("00000001"), QStringLiteral("工具"), 2};
        return int(QDialog::Accepted);
    });
    query->SpeedButton8->click();
    EXPECT_EQ(query->Edit25->text(), QStringLiteral("工具"));
    // The box shows the name, while the query uses the code kept beside it.
    EXPECT_EQ(query->code(QStringLiteral("Edit25")), QStringLiteral("00000001"));
    query->SpeedButton1->click();
    // The 60 odd products sit in 000000010001, under the chosen 00000001. R000 is even, so the
    // condition N takes none of them away.
    EXPECT_EQ(picker->ADOQuery2->recordCount(), 60);
    // The root clears the category condition: the category picker answers it with an empty
    // code and name.
    rec->onModal([](QDialog*) {
        fl_select = {QString(), QString(), 2};
        return int(QDialog::Accepted);
    });
    query->SpeedButton8->click();
    EXPECT_TRUE(query->Edit25->text().isEmpty());
    query->SpeedButton1->click();
    // Without the category the condition N still holds: 120 products less the stopped R000.
    EXPECT_EQ(picker->ADOQuery2->recordCount(), 119);
    rec->onModal({});
    QTest::keyClick(query->Edit21, Qt::Key_Escape);
    EXPECT_FALSE(query->isVisible());
    EXPECT_EQ(fakeCategoryPicker, nullptr); // freed when the dialog closed
    shell::unregisterForm(QStringLiteral("Tsp_flselect_frm"));
}

TEST_F(StockQueryTest, TheProductButtonTakesTheChosenNumber) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    stock(QStringLiteral("P-1"), QStringLiteral("01"));
    openPicker(13);
    openQuery();
    rec->onModal([](QDialog* d) {
        // The query dialog opens the product picker under code 5, the mode that returns a number
        // and fills no line.
        EXPECT_EQ(handedCode(d), 5);
        auto* p = qobject_cast<Tsp_spselect_frm*>(d);
        EXPECT_NE(p, nullptr);
        if (!p) return int(QDialog::Rejected);
        // Must be shown before the click, because showing it resets the counter that the pick then
        // sets to 2.
        p->show();
        p->browser->SpeedButton10->click();
        return p->result();
    });
    query->SpeedButton6->click();
    rec->onModal({});
    EXPECT_EQ(query->Edit21->text(), QStringLiteral("P-1"));
    query->close();
    // The product picker stays alive after the choice and is freed when the query dialog closes.
    EXPECT_EQ(sp_spselect_frm, nullptr);
}

} // namespace

namespace {

// Pictures of the pickers for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(StockQueryTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    product(QStringLiteral("SP0001"), QStringLiteral("活动扳手"));
    product(QStringLiteral("SP0002"), QStringLiteral("尖嘴钳"), QStringLiteral("00000002"), QStringLiteral("Y"));
    product(QStringLiteral("SP0003"), QStringLiteral("螺丝刀套装"), QStringLiteral("000000010001"));
    stock(QStringLiteral("SP0001"), QStringLiteral("01"), 12);
    // A stopped product with negative stock, so that the picture also shows a red row.
    stock(QStringLiteral("SP0002"), QStringLiteral("01"), -3);
    stock(QStringLiteral("SP0003"), QStringLiteral("02"), 40);
    stock(QStringLiteral("SP0001"), QStringLiteral("02"), 7.5);
    openPicker(13);
    picker->resize(1000, 420);
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    picker->grab().save(dir + QStringLiteral("/spkcselect.png"));
    openQuery();
    QApplication::processEvents();
    query->grab().save(dir + QStringLiteral("/spkcselect_find.png"));
    handProducts(11);
    products = std::make_unique<Tsp_spselect_frm>();
    handProducts(productCode);
    products->show();
    products->resize(1100, 420);
    QApplication::processEvents();
    products->grab().save(dir + QStringLiteral("/spselect_lines.png"));
}

} // namespace

namespace {

TEST_F(PickerTest, EditorsOpenTheProductPickerByTheirCodes) {
    product(QStringLiteral("P-1"), QStringLiteral("扳手"));
    product(QStringLiteral("P-2"), QStringLiteral("钳子"));
    product(QStringLiteral("P-3"), QStringLiteral("锤子"));
    run(QStringLiteral("update sp_spb set sptxm='69-1' where spbh='P-1'"), {});
    // The doubled quote is SQL for a single one, so P-2 gets the bar code 69'1. P-3 keeps 6901.
    run(QStringLiteral("update sp_spb set sptxm='69''1' where spbh='P-2'"), {});
    std::unique_ptr<TestLineEditor> editor(openTestEditor(QStringLiteral("Tsp_xsthgladd_frm")));
    editor->price = QStringLiteral("6");
    // 增行 with a fragment: the matching products only, and the picker closes after one and
    // is freed.
    QStringList listed;
    rec->onModal([&](QDialog* d) {
        auto* p = qobject_cast<Tsp_spselect_frm*>(d);
        if (!p) return int(QDialog::Rejected);
        p->show();
        // Collects what the picker lists as it opens; the walk ends behind the last row, so the
        // cursor is set back before the pick.
        for (db::Query* q = p->browser->ADOQuery1; !q->eof(); q->next())
            listed << q->fieldByName("spbh").asString();
        p->browser->ADOQuery1->first();
        p->browser->SpeedButton10->click();
        EXPECT_FALSE(p->isVisible());
        return p->result();
    });
    frames::openProductPickerForBarcode(editor->handOver(PickerChannel::Product, 36), QStringLiteral("69'"));
    EXPECT_EQ(listed, QStringList{"P-2"});
    // The bar-code opening frees the picker when it returns, and the form variable is null again.
    EXPECT_EQ(sp_spselect_frm, nullptr);
    listed.clear();
    frames::openProductPickerForBarcode(editor->handOver(PickerChannel::Product, 36), QStringLiteral("69_1"));
    // The underscore stands for any one character, so 69-1, 69'1 and 6901 all match. The pick
    // takes P-1; P-2 was the first line, so no question about a repeat comes up.
    EXPECT_EQ(listed, (QStringList{"P-1", "P-2", "P-3"})); // "6901" too
    ASSERT_EQ(editor->lines.recordCount(), 2);
    EXPECT_EQ(editor->lines.fieldByName("dj").asString(), QStringLiteral("6.5"));
    // 商品信息: the picker lives on after the modal call, for the next product.
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
    frames::openProductPicker(editor->handOver(PickerChannel::Product, 35));
    ASSERT_NE(sp_spselect_frm, nullptr);
    EXPECT_EQ(sp_spselect_frm->handOver().code(), 35);
    // Takes over the picker that this opening leaves alive, so that TearDown frees it.
    products.reset(sp_spselect_frm);
    rec->onModal({});
}

} // namespace
