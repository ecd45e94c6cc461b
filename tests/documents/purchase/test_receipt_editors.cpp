/*
 * Drives the purchase receipt and purchase exchange editors through their widgets and then checks
 * what reached the database, the lists, the printed report and the recorded messages. A typical
 * test opens an editor by class name, fills header and lines, saves, and compares table rows with
 * the figures typed in. Messages and modal windows go through the recorder rec, so an answer or
 * modal handler has to be in place before the action that needs it. The exchange tests depend on
 * receipts entered first, because an exchange line carries the number of the receipt it came from
 * and saving it marks that receipt. Stock is expected to move on audit from the list, not on save.
 */
#include "editorfixture.h"

#include "documents/purchase/sp_cghhgl.h"
#include "documents/purchase/sp_cgzhgl.h"
#include "documents/purchase/sp_cgzhglselect.h"
#include "frames/source_picker.h"
#include "pickers/sp_spkcselect.h"
#include "platform/report/report.h"
#include "shell/sp_public_unit.h"
#include "support/editor_hand_over.h"
#include "support/hand_over.h"
#include "support/click.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using frames::DocumentEditorFrame;

// Receipts and exchanges entered through their editors, over two warehouses.
class StockEditorTest : public OrderEditorTest {
protected:
    // The base set-up goes first because the insert needs its database. 主仓 is CK1 and 二仓 is CK2;
    // names such as 三仓 or 旧仓 in the tests below are deliberately absent from this table.
    void SetUp() override {
        OrderEditorTest::SetUp();
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK1','主仓'),('CK2','二仓')"), {});
    }

    Tsp_cgzhgl_frm* receiptList() { return open<Tsp_cgzhgl_frm>("Tsp_cgzhgl_frm"); }
    Tsp_cghhgl_frm* exchangeList() { return open<Tsp_cghhgl_frm>("Tsp_cghhgl_frm"); }

    // Header G1 in the given warehouse, lines P1 × 3 and P2 × 2.
    static void fill(DocumentEditorFrame& e, const QString& ckmc = QStringLiteral("主仓")) {
        // setText does not move the focus, so the exit handlers are called by hand to make the
        // editor react to the codes as it would when the user leaves the field.
        e.Edit1->setText(QStringLiteral("R1"));
        e.Edit1Exit();
        // The warehouse goes in as free text, not by index, so a test can also pass an empty or
        // unknown name.
        e.ComboBox120->setEditText(ckmc);
        e.Edit3->setText(QStringLiteral("G1"));
        e.Edit3Exit();
        addLine(e, QStringLiteral("P1"));
        addLine(e, QStringLiteral("P2"));
        // Rows 0 and 1 are the two lines just added, so fill expects an editor without lines. At
        // the prices 2.5 and 4 the document total is 3 × 2.5 + 2 × 4 = 15.5.
        type(e, 0, "sl", QStringLiteral("3"));
        type(e, 1, "sl", QStringLiteral("2"));
    }
    QString save(DocumentEditorFrame& e) {
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. On a
        // refused save the recorded messages are printed, which gives the reason for the refusal.
        EXPECT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
        return e.Edit6->text();
    }
    // Leaves a saved but unaudited receipt, so sfsh and sftwo are both N and no stock has moved. A
    // test that needs it audited clicks the list's audit button or updates sfsh directly.
    QString enterReceipt(const QString& ckmc = QStringLiteral("主仓")) {
        DocumentEditorFrame* e = editor("Tsp_cgzhgladd_frm");
        fill(*e, ckmc);
        return save(*e);
    }
    // A null or invalid QVariant converts to 0, so a result of 0 does not tell a missing row from
    // an empty stock. Tests that must show nothing was written count the rows of sp_spkcb instead.
    double stock(const char* spbh, const char* ckbh) {
        return scalar(QStringLiteral("select kcsl from sp_spkcb where spbh='%1' and ckbh='%2'")
                          .arg(QLatin1String(spbh), QLatin1String(ckbh)))
            .toDouble();
    }
    // sftwo is N on a fresh receipt and becomes Y when an exchange whose lines name the receipt in
    // zhdh is saved.
    QString flag(const QString& djbh) {
        return scalar(QStringLiteral("select sftwo from sp_cgzhb where djbh='%1'").arg(djbh)).toString();
    }
    // Looks the action up by object name, not by its caption; the result is nullptr when the menu
    // has no such child.
    static QAction* menuItem(DocumentEditorFrame& e, const char* name) {
        return e.PopupMenu4->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Runs body on each modal window shown while action runs, then closes it.
    void whileModal(const std::function<void()>& action, const std::function<void(QDialog&)>& body) {
        // The handler holds body by reference, so it must not outlive this call.
        rec->onModal([&](QDialog* d) {
            d->show();
            body(*d);
            d->hide();
            // The window ends as rejected even when body has chosen something. Whatever reaches
            // the editor therefore came through the picker's own button and not through the dialog
            // result.
            return int(QDialog::Rejected);
        });
        action();
        // An empty handler replaces the one above, so that later modal windows do not call a body
        // that no longer exists.
        rec->onModal({});
    }
    // Takes the receipt djbh into the exchange editor through its receipt picker.
    void takeReceipt(DocumentEditorFrame& e, const QString& djbh) {
        QAction* item = menuItem(e, "MenuItem3");
        ASSERT_NE(item, nullptr);
        // A failed ASSERT inside the lambda leaves just the lambda, and the lambda does not run at
        // all if no window opens. The flag makes both cases fail here instead of passing silently.
        bool chosen = false;
        whileModal([item] { item->trigger(); },
                   [&](QDialog& d) {
                       auto* p = qobject_cast<frames::SourcePickerFrame*>(&d);
                       ASSERT_NE(p, nullptr);
                       // The picker must stand on the wanted receipt before its button is pressed,
                       // since the button gets no number of its own.
                       ASSERT_TRUE(p->ADOQuery1->locate(QStringLiteral("djbh"), djbh));
                       p->SpeedButton55Click();
                       chosen = true;
                   });
        EXPECT_TRUE(chosen);
    }
};

// ---- the receipt -----------------------------------------------------------------

TEST_F(StockEditorTest, NewReceiptHasItsWarehouseAndNoBarcodeOrImport) {
    DocumentEditorFrame* e = editor("Tsp_cgzhgladd_frm");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("添加采购进货"));
    ASSERT_NE(e->ComboBox120, nullptr);
    // The two entries are the warehouses from SetUp, and the box still starts without a choice, so
    // the user has to pick one.
    EXPECT_EQ(e->ComboBox120->count(), 2);
    EXPECT_EQ(e->ComboBox120->itemText(0), QStringLiteral("主仓"));
    EXPECT_TRUE(e->ComboBox120->currentText().isEmpty());
    EXPECT_EQ(e->Label120->text(), QStringLiteral("入库仓库"));
    for (QLabel* l : {e->Label120, e->Label6, e->Label2})
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::blue)) << l->objectName().toStdString();
    // These members are null pointers in a receipt, not hidden widgets. Code shared with the
    // exchange, which does have Edit77, Edit7, SpeedButton34 and ComboBox51, has to test them
    // before use.
    EXPECT_EQ(e->Edit7, nullptr);
    EXPECT_EQ(e->SpeedButton34, nullptr);
    EXPECT_EQ(e->Edit77, nullptr);
    EXPECT_EQ(e->ComboBox51, nullptr);
    EXPECT_EQ(e->Edit91, nullptr);
    EXPECT_EQ(e->ComboBox92, nullptr);
    EXPECT_EQ(e->DateTimePicker3, nullptr);
    EXPECT_EQ(e->SpeedButton111->text(), QStringLiteral("商品库存信息&B"));
    EXPECT_TRUE(e->ComboBox120->isEnabled());
    // No request number and no bar code on screen.
    EXPECT_LT(e->DBGridEh1->columnIndex(QStringLiteral("sptxm")), 0);
    EXPECT_LT(e->DBGridEh1->columnIndex(QStringLiteral("sqdh")), 0);
    EXPECT_GE(e->DBGridEh1->columnIndex(QStringLiteral("je")), 0);
}

// "abc" in 数量 then Enter or Tab: the message, and the user is back in that cell, editing.
TEST_F(StockEditorTest, ARefusedQuantityKeepsTheFocusInItsCell) {
    // Three editors with two keys give six runs. Return and Tab are tried separately because both
    // end the cell's editing and move on by different routes.
    for (const char* className : {"Tsp_cgddgladd_frm", "Tsp_cgzhgladd_frm", "Tsp_cghhgladd_frm"}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(std::string(className) + (key == Qt::Key_Tab ? " Tab" : " Enter"));
            DocumentEditorFrame* e = editor(className);
            ASSERT_NE(e, nullptr);
            // QApplication::focusWidget reports the focus of the active window, so the editor must
            // be active for the lookups below to find its cell box.
            QApplication::setActiveWindow(e);
            addLine(*e, QStringLiteral("P1"));
            // Cleared after the line was added, so that the texts compared below come from the
            // refused quantity alone.
            rec->clear();
            grid::DBGrid* g = e->DBGridEh1;
            const QModelIndex cell = g->model()->index(0, g->columnIndex(QStringLiteral("sl")));
            g->setFocus();
            g->setCurrentIndex(cell);
            g->edit(cell);
            // Starting the edit puts the focus in the line edit the grid creates for the cell,
            // which is the simplest way to get hold of it.
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(box, nullptr);
            box->setText(QStringLiteral("abc"));
            QTest::keyClick(box, key);
            // Two passes, because handlers run by the first may queue further events, such as a
            // delayed return to the cell.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            // Comparing with a list of one also proves the message came once; a second one raised
            // by the loss of focus would fail here.
            EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("必须为不能小于零的小数类型的数量!")});
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            // Cell editors are children of the grid's viewport. Focus on such a child means the
            // cell is being edited again, whereas focus on the grid itself would mean it is merely
            // selected.
            EXPECT_EQ(focus->parentWidget(), g->viewport());
            EXPECT_EQ(g->currentIndex(), cell);
        }
    }
}

TEST_F(StockEditorTest, ReceiptSavedAndAuditedRaisesStockInItsWarehouse) {
    // The list is opened before the receipt exists, so the check further down also shows that it
    // picks up the new document by itself.
    Tsp_cgzhgl_frm* list = receiptList();
    ASSERT_NE(list, nullptr);
    DocumentEditorFrame* e = editor("Tsp_cgzhgladd_frm");
    fill(*e, QStringLiteral("二仓"));
    e->Edit10->setText(QStringLiteral("到货"));
    const QString djbh = save(*e);
    // The number is made of the prefix CJ, the date as two digits each for year, month and day,
    // and a four-digit serial. The first receipt on 25 December 2025 gives CJ2512250001.
    EXPECT_EQ(djbh, QStringLiteral("CJ2512250001"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    // After a save the header is locked, while SpeedButton1 is ready to start the next document.
    EXPECT_FALSE(e->ComboBox120->isEnabled());
    EXPECT_TRUE(e->SpeedButton1->isEnabled());

    db::Query h;
    h.sql().add(QStringLiteral("select * from sp_cgzhb"));
    h.open();
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.fieldByName("ckbh").asString(), QStringLiteral("CK2"));
    EXPECT_EQ(h.fieldByName("ckmc").asString(), QStringLiteral("二仓"));
    EXPECT_EQ(h.fieldByName("wldwmc").asString(), QStringLiteral("甲供应商"));
    EXPECT_EQ(h.fieldByName("jbrxm").asString(), QStringLiteral("张三"));
    EXPECT_EQ(h.fieldByName("sfsh").asString(), QStringLiteral("N"));
    EXPECT_EQ(h.fieldByName("sftwo").asString(), QStringLiteral("N"));
    // 3 × 2.5 + 2 × 4 = 15.5, the sum of both lines.
    EXPECT_DOUBLE_EQ(h.fieldByName("ze").asFloat(), 3 * 2.5 + 2 * 4);
    EXPECT_EQ(h.fieldByName("bz").asString(), QStringLiteral("到货"));
    // P1 does have a bar code, as the exchange test shows, so a null here means the receipt
    // dropped it and not that the product lacks one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgzhjlb where sptxm is not null")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh where dh='CJ' and mc='采购进货'")), 1);
    // Saving moved no stock.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_spkcb")), 0);

    // The audit button works on the list's current row, so the new receipt has to be current
    // before the click.
    ASSERT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), djbh);
    // Set before the click because the audit asks for confirmation while the click is still
    // running.
    rec->answerYes();
    list->SpeedButton6Click();
    EXPECT_EQ(scalar(QStringLiteral("select sfsh from sp_cgzhb")).toString(), QStringLiteral("Y"));
    EXPECT_DOUBLE_EQ(stock("P1", "CK2"), 3);
    EXPECT_DOUBLE_EQ(stock("P2", "CK2"), 2);
    // The stock went to CK2 alone; a row for CK1, even with quantity 0, would fail.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_spkcb where ckbh='CK1'")), 0);
}

// The editor's buttons by the mouse: each is shown, enabled and does its own command.
TEST_F(StockEditorTest, EveryButtonDoesItsCommandWhenClicked) {
    using support::click;
    DocumentEditorFrame* e = editor("Tsp_cgzhgladd_frm");
    fill(*e);
    rec->answerYes();
    // fill left two lines, and the confirmed deletion takes away one of them.
    ASSERT_TRUE(click(e, "SpeedButton10"));
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
    e->Edit5->setText(QStringLiteral("P2"));
    // Adds the product whose code is in Edit5. The new line arrives as row 1 and gets its quantity
    // next.
    ASSERT_TRUE(click(e, "SpeedButton7"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    type(*e, 1, "sl", QStringLiteral("2"));
    ASSERT_TRUE(click(e, "SpeedButton2"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgzhjlb")), 2);
    const QString saved = e->Edit6->text();
    EXPECT_FALSE(saved.isEmpty());
    // The print button must open exactly one window, so the count is taken just before the click.
    const int modals = rec->modalCount();
    ASSERT_TRUE(click(e, "SpeedButton3"));
    EXPECT_EQ(rec->modalCount(), modals + 1);
    ASSERT_TRUE(click(e, "SpeedButton1"));
    // Starting a new document clears both the saved number and the lines.
    EXPECT_NE(e->Edit6->text(), saved);
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 0);
    rec->answerYes();
    ASSERT_TRUE(click(e, "SpeedButton4"));
    EXPECT_FALSE(e->isVisible());
}

TEST_F(StockEditorTest, WarehouseIsRequiredAndCheckedBetweenHandlerAndSupplier) {
    // The rows fix the order of the checks: handler, then warehouse, then supplier. With an empty
    // warehouse, R7 is reported before it, but G7 is not; G7 is reported once the warehouse is 主仓.
    // The exchange follows the same order with its own wording.
    struct Case {
        const char* editor;
        const char* ckmc;
        const char* jbr;
        const char* wldw;
        const char* message;
    } cases[] = {
        {"Tsp_cgzhgladd_frm", "", "R1", "G1", "入库仓库不能为空!"},
        {"Tsp_cgzhgladd_frm", "三仓", "R1", "G1", "入库仓库不存在!"},
        {"Tsp_cgzhgladd_frm", "", "R7", "G1", "人员信息中没有这个人员编号!"},
        {"Tsp_cgzhgladd_frm", "", "R1", "G7", "入库仓库不能为空!"},
        {"Tsp_cgzhgladd_frm", "主仓", "R1", "G7", "供应商信息中没有这个供应商编号!"},
        {"Tsp_cghhgladd_frm", "", "R1", "G1", "出库仓库不能为空!"},
        {"Tsp_cghhgladd_frm", "三仓", "R1", "G1", "出库仓库不存在!"},
        {"Tsp_cghhgladd_frm", "三仓", "R9", "G1", "这个人员信息已经被停用,不能再用!"},
        {"Tsp_cghhgladd_frm", "三仓", "R1", "G9", "出库仓库不存在!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + " " + c.message);
        DocumentEditorFrame* e = editor(c.editor);
        fill(*e, QString::fromUtf8(c.ckmc));
        // Set after fill and without calling the exit handlers, so it is the save that has to find
        // the wrong codes.
        e->Edit1->setText(QString::fromLatin1(c.jbr));
        e->Edit3->setText(QString::fromLatin1(c.wldw));
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        // A single message is expected even where two fields are wrong: checking stops at the
        // first failure.
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)});
        // A typed warehouse stays as typed, and nothing is written.
        EXPECT_EQ(e->ComboBox120->currentText(), QString::fromUtf8(c.ckmc));
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
        // A refused save must not use up a serial either, so the number table stays empty along
        // with both header tables.
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh")), 0);
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgzhb")), 0);
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cghhb")), 0);
    }
}

TEST_F(StockEditorTest, ReceiptSettingsGiveDefaultsButNeverMakeTheWarehouseOptional) {
    // Each settings row has a key made of document and field, a Y or N in bt for whether the field
    // is required, and the default in sz. The warehouse row says N, yet the save below still
    // refuses a warehouse that does not exist.
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgzhgl_jbr','','Y','R1'),"
                       "('cgzhgl_ckmc','','N','旧仓'),('cgzhgl_wldw','','Y','G2')"),
        {});
    DocumentEditorFrame* e = editor("Tsp_cgzhgladd_frm");
    // The setting holds just the code R1; the name shown comes from looking that code up, and
    // likewise for G2 and the supplier.
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
    EXPECT_EQ(e->Edit4->text(), QStringLiteral("乙供应商"));
    EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("旧仓")); // shown, though gone
    EXPECT_TRUE(e->isRequired(e->Label6));
    EXPECT_TRUE(e->isRequired(e->Label3));
    addLine(*e, QStringLiteral("P2"));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), 4); // no price setting: the purchase price
    type(*e, 0, "sl", 1);
    // 旧仓 came from the settings but is not in sp_ckb, so a default gets the same check as a typed
    // name.
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("入库仓库不存在!"));
    e->ComboBox120->setEditText(QStringLiteral("主仓"));
    save(*e);
    // The box holds a name, and the save turns it into the code: 主仓 is stored as CK1.
    EXPECT_EQ(scalar(QStringLiteral("select ckbh from sp_cgzhb")).toString(), QStringLiteral("CK1"));

    // A new receipt starts from the defaults again.
    e->SpeedButton1Click();
    EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("旧仓"));
    EXPECT_TRUE(e->Edit6->text().isEmpty());
    EXPECT_TRUE(e->ComboBox120->isEnabled());
}

TEST_F(StockEditorTest, StockPickerOpensWithTheWarehouseAndTheEditorsCode) {
    // The two modify editors need saved documents to open, so one receipt and one exchange are
    // made first.
    const QString receipt = enterReceipt();
    DocumentEditorFrame* ex = editor("Tsp_cghhgladd_frm");
    fill(*ex);
    const QString exchange = save(*ex);
    struct Case {
        const char* editor;
        QString document;
        const char* item; // nullptr: the button itself
        // The code the picker is handed tells which editor opened it, so add and modify must not
        // share one: 13 and 14 for the receipt, 21 and 22 for the exchange.
        int code;
    } cases[] = {
        {"Tsp_cgzhgladd_frm", {}, nullptr, 13},
        {"Tsp_cgzhglupdate_frm", receipt, nullptr, 14},
        {"Tsp_cghhgladd_frm", {}, "N1", 21},
        {"Tsp_cghhglupdate_frm", exchange, "N1", 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        DocumentEditorFrame* e = editor(c.editor, c.document);
        // Changed just before opening. The picker must take the warehouse now in the box, not the
        // one saved with the document.
        e->ComboBox120->setEditText(QStringLiteral("二仓"));
        bool shown = false;
        auto action = [&] {
            if (c.item)
                menuItem(*e, c.item)->trigger();
            else
                e->SpeedButton111Click();
        };
        whileModal(action, [&](QDialog& d) { shown = qobject_cast<Tsp_spkcselect_frm*>(&d) != nullptr; });
        EXPECT_TRUE(shown);
        // The picker outlives its modal run and stays reachable through the global pointer, which
        // is why its code and warehouse can still be read here.
        ASSERT_NE(sp_spkcselect_frm, nullptr);
        EXPECT_EQ(handedCode(sp_spkcselect_frm), c.code);
        EXPECT_EQ(sp_spkcselect_frm->warehouse(), QStringLiteral("二仓"));
        // Closing the editor frees the picker.
        rec->answerYes();
        e->SpeedButton4Click();
        EXPECT_EQ(sp_spkcselect_frm, nullptr);
    }
}

TEST_F(StockEditorTest, PickersFindTheOpenEditorsByTheirCallerCodes) {
    using frames::PickerChannel;
    const QString receipt = enterReceipt();
    DocumentEditorFrame* ex = editor("Tsp_cghhgladd_frm");
    fill(*ex);
    const QString exchange = save(*ex);
    // One row per combination of editor, channel and code. The bar code 6901 survives just on the
    // exchange's product channel; the receipt drops it on both channels, and the exchange drops it
    // on the stock channel.
    struct Case {
        const char* editor;
        QString document;
        PickerChannel channel;
        int code;
        const char* sptxm; // what the line keeps of the bar code
    } cases[] = {
        {"Tsp_cgzhgladd_frm", {}, PickerChannel::Product, 15, ""},
        {"Tsp_cgzhgladd_frm", {}, PickerChannel::Stock, 13, ""},
        {"Tsp_cgzhglupdate_frm", receipt, PickerChannel::Product, 17, ""},
        {"Tsp_cgzhglupdate_frm", receipt, PickerChannel::Stock, 14, ""},
        {"Tsp_cghhgladd_frm", {}, PickerChannel::Product, 23, "6901"},
        {"Tsp_cghhgladd_frm", {}, PickerChannel::Product, 24, "6901"},
        {"Tsp_cghhgladd_frm", {}, PickerChannel::Stock, 21, ""},
        {"Tsp_cghhglupdate_frm", exchange, PickerChannel::Product, 25, "6901"},
        {"Tsp_cghhglupdate_frm", exchange, PickerChannel::Product, 26, "6901"},
        {"Tsp_cghhglupdate_frm", exchange, PickerChannel::Stock, 22, ""},
    };
    // Imitates a row chosen in a picker. Its spjj of 1.2 is expected to become the line's price
    // dj.
    const QVariantMap row{{"spbh", "P3"}, {"spmc", "垫片"}, {"sptxm", "6901"}, {"spdwmc", "个"}, {"spjj", 1.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + " " + std::to_string(c.code));
        DocumentEditorFrame* e = editor(c.editor, c.document);
        const frames::HandOver handOver = statedHandOver(e, c.channel, c.code);
        ASSERT_TRUE(handOver.isSet());
        const frames::LineRoute* route = &handOver.route();
        // The cast gives the editor's LineTarget part, so the comparison asks whether the lines
        // would go to this very editor.
        ASSERT_EQ(handOver.lines(), static_cast<frames::LineTarget*>(e));
        // A modify editor already has the lines of its document, so the check is for one line more
        // and not for a fixed count.
        const int before = e->ClientDataSet1->recordCount();
        EXPECT_EQ(frames::addProductLine(*route, *e, row, e), frames::LineOutcome::Added);
        ASSERT_EQ(e->ClientDataSet1->recordCount(), before + 1);
        e->ClientDataSet1->last();
        EXPECT_EQ(e->ClientDataSet1->fieldByName(QStringLiteral("sptxm")).asString(),
                  QString::fromLatin1(c.sptxm));
        EXPECT_DOUBLE_EQ(e->ClientDataSet1->fieldByName(QStringLiteral("dj")).asFloat(), 1.2);
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
    }
}

TEST_F(StockEditorTest, StockPickerLinesGoIntoTheReceiptWithoutBarcode) {
    // One product in each warehouse. With 二仓 chosen the picker must list P1 alone; if it ignored
    // the warehouse, it would show two rows.
    run(QStringLiteral("insert into sp_spkcb (spbh,ckbh,kcsl) values ('P2','CK1',5),('P1','CK2',7)"), {});
    DocumentEditorFrame* e = editor("Tsp_cgzhgladd_frm");
    e->ComboBox120->setEditText(QStringLiteral("二仓"));
    whileModal([e] { e->SpeedButton111Click(); },
               [&](QDialog& d) {
                   auto* p = qobject_cast<Tsp_spkcselect_frm*>(&d);
                   ASSERT_NE(p, nullptr);
                   ASSERT_EQ(p->ADOQuery2->recordCount(), 1); // that warehouse's stock alone
                   p->SpeedButton6->click();
               });
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
    EXPECT_EQ(e->ClientDataSet1->value(0, e->ClientDataSet1->fieldIndex("spbh")).toString(), QStringLiteral("P1"));
    EXPECT_TRUE(e->ClientDataSet1->value(0, e->ClientDataSet1->fieldIndex("sptxm")).toString().isEmpty());
    EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), 2.5);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
}

TEST_F(StockEditorTest, ModifyReceiptKeepsItsNumberAndRewritesWarehouseAndLines) {
    const QString djbh = enterReceipt();
    // A default that differs from the receipt's warehouse, so the check on the box can tell which
    // of the two the modify editor shows.
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgzhgl_ckmc','','N','二仓')"), {});
    // Changes the current user between the two saves, to show that a modification stores the name
    // of whoever made it.
    sp_user.czyxm = QStringLiteral("改单员");
    DocumentEditorFrame* e = editor("Tsp_cgzhglupdate_frm", djbh);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("修改采购进货"));
    EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("主仓")); // the receipt's own, not the default
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
    // Button 3 stays disabled until the changes are saved, and is enabled again at the end of the
    // test.
    EXPECT_FALSE(e->SpeedButton3->isEnabled());
    e->ComboBox120->setEditText(QStringLiteral("二仓"));
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("4")));
    addLine(*e, QStringLiteral("P3"));
    ASSERT_TRUE(type(*e, 2, "sl", QStringLiteral("10")));
    EXPECT_EQ(save(*e), djbh);
    EXPECT_EQ(scalar(QStringLiteral("select ckbh from sp_cgzhb")).toString(), QStringLiteral("CK2"));
    EXPECT_EQ(scalar(QStringLiteral("select ckmc from sp_cgzhb")).toString(), QStringLiteral("二仓"));
    EXPECT_EQ(scalar(QStringLiteral("select czyxm from sp_cgzhb")).toString(), QStringLiteral("改单员"));
    // 4 × 2.5 + 2 × 4 + 10 × 1.2 = 30.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select ze from sp_cgzhb")).toDouble(), 4 * 2.5 + 2 * 4 + 10 * 1.2);
    // Three lines, not five: the save replaces the two old lines instead of adding to them.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgzhjlb where djbh='%1'").arg(djbh)), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgzhb")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh where lsh='1'")), 1); // no number taken
    EXPECT_FALSE(e->ComboBox120->isEnabled());
    EXPECT_TRUE(e->SpeedButton3->isEnabled());
}

TEST_F(StockEditorTest, ModifyRefusesAnAuditedReceiptOrExchange) {
    Tsp_cgzhgl_frm* list = receiptList();
    const QString djbh = enterReceipt();
    // The pointer is cleared together with the object, so that nothing later uses or deletes the
    // editor through it.
    delete m_editor;
    m_editor = nullptr;
    ASSERT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), djbh);
    rec->answerYes();
    list->SpeedButton6Click();
    ASSERT_EQ(scalar(QStringLiteral("select sfsh from sp_cgzhb")).toString(), QStringLiteral("Y"));
    bool opened = false;
    // Records whether a window opens at all. The list must refuse with a message before it gets as
    // far as an editor.
    rec->onModal([&](QDialog*) {
        opened = true;
        return int(QDialog::Rejected);
    });
    rec->clear();
    list->SpeedButton3Click();
    rec->onModal({});
    EXPECT_FALSE(opened);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("审核过的单据不能修改!")});

    // An exchange audited while its modify editor is open is not changed by it.
    DocumentEditorFrame* e = editor("Tsp_cghhgladd_frm");
    fill(*e);
    const QString exchange = save(*e);
    e = editor("Tsp_cghhglupdate_frm", exchange);
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("9")));
    // Updated behind the open editor, which loaded the document while sfsh was still N. The save
    // has to look at the stored state again rather than trust what it loaded.
    run(QStringLiteral("update sp_cghhb set sfsh='Y'"), {});
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
    // The first line still has 3 from fill and not the 9 typed above, so the refusal came before
    // any line was rewritten.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sl from sp_cghhjlb order by id")).toDouble(), 3);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
}

TEST_F(StockEditorTest, FailedReceiptSaveLeavesNothing) {
    // The trigger lets P1 through and aborts on P2, so the save fails halfway. The empty tables
    // below then prove a rollback and not just an early stop.
    run(QStringLiteral("create trigger refuse_p2 before insert on sp_cgzhjlb when new.spbh='P2' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    DocumentEditorFrame* e = editor("Tsp_cgzhgladd_frm");
    fill(*e);
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号P2时出现错误!"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgzhb")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgzhjlb")), 0);
    // The serial is taken in the same transaction, so a failed save leaves no gap in the numbers.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh")), 0);
    EXPECT_TRUE(e->ComboBox120->isEnabled());
}

TEST_F(StockEditorTest, ReceiptPrintFillsItsWarehouseMemo) {
    DocumentEditorFrame* e = editor("Tsp_cgzhgladd_frm");
    fill(*e, QStringLiteral("二仓"));
    save(*e);
    // Fills the report; its objects are read after this has succeeded.
    ASSERT_TRUE(e->preparePrint());
    report::ReportObject* o = e->frReport1->findObject(QStringLiteral("Memo450"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->text, QStringLiteral("二仓"));
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo22"))->text, QStringLiteral("CJ2512250001"));
}

// ---- the exchange ----------------------------------------------------------------

TEST_F(StockEditorTest, NewExchangeHasItsWarehouseSupplierNumberAndSources) {
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cghhgl_ckmc','','N','')"), {});
    DocumentEditorFrame* e = editor("Tsp_cghhgladd_frm");
    EXPECT_EQ(e->windowTitle(), QStringLiteral("添加采购换货"));
    EXPECT_EQ(e->Label120->text(), QStringLiteral("出库仓库"));
    EXPECT_EQ(e->Label120->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(e->ComboBox120->currentText().isEmpty());
    ASSERT_NE(e->Edit77, nullptr);
    ASSERT_NE(e->Edit7, nullptr);
    ASSERT_NE(e->SpeedButton34, nullptr);
    ASSERT_NE(e->ComboBox51, nullptr);
    EXPECT_EQ(e->DateTimePicker3, nullptr);
    EXPECT_EQ(e->SpeedButton111->text(), QStringLiteral("其它信息&B"));
    // Comparing the whole list fixes the order of the menu entries as well as their presence.
    QStringList items;
    for (QAction* a : e->PopupMenu4->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("采购进货"), QStringLiteral("供应商--商品关联"),
                                  QStringLiteral("商品库存信息")}));
    // In contrast to the receipt, the exchange shows where a line came from and its bar code.
    for (const char* c : {"sqdh", "dddh", "zhdh", "sptxm"})
        EXPECT_GE(e->DBGridEh1->columnIndex(QString::fromLatin1(c)), 0) << c;
    // The product picker's line has its bar code here.
    addLine(*e, QStringLiteral("P1"));
    EXPECT_EQ(e->ClientDataSet1->value(0, e->ClientDataSet1->fieldIndex("sptxm")).toString(),
              QStringLiteral("6901"));
    // The same product a second time raises a question, so an answer has to be ready before the
    // line is added.
    rec->answerNo();
    addLine(*e, QStringLiteral("P1"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("采购换货中已经添加了这个商品编号,是否还要添加?"));
}

TEST_F(StockEditorTest, ExchangeSavedAndAuditedLowersStockAndMarksItsReceipts) {
    Tsp_cgzhgl_frm* receipts = receiptList();
    const QString first = enterReceipt();
    rec->answerYes();
    receipts->SpeedButton6Click(); // 3 × P1, 2 × P2 into 主仓
    const QString second = enterReceipt();
    rec->answerYes();
    receipts->SpeedButton6Click();
    // This third receipt is neither audited nor taken. It shows that the marking is limited to the
    // chosen receipts and that the picker still offers the others.
    const QString untouched = enterReceipt();
    // Two audited receipts with 3 of P1 each give 6; the third adds nothing because it is not
    // audited.
    ASSERT_DOUBLE_EQ(stock("P1", "CK1"), 6);

    Tsp_cghhgl_frm* list = exchangeList();
    DocumentEditorFrame* e = editor("Tsp_cghhgladd_frm");
    e->Edit1->setText(QStringLiteral("R1"));
    e->Edit3->setText(QStringLiteral("G1"));
    e->Edit3Exit();
    e->ComboBox120->setEditText(QStringLiteral("主仓"));
    e->Edit77->setText(QStringLiteral("GY-778"));
    takeReceipt(*e, first);
    takeReceipt(*e, second);
    // Each receipt brings its two lines in the order they were taken: rows 0 and 1 belong to the
    // first, rows 2 and 3 to the second.
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 4);
    EXPECT_EQ(e->ClientDataSet1->value(0, e->ClientDataSet1->fieldIndex("zhdh")).toString(), first);
    EXPECT_EQ(e->ClientDataSet1->value(3, e->ClientDataSet1->fieldIndex("zhdh")).toString(), second);
    type(*e, 0, "sl", QStringLiteral("1"));      // only part goes back
    EXPECT_EQ(flag(first), QStringLiteral("N")); // choosing marks nothing yet
    const QString djbh = save(*e);
    EXPECT_EQ(djbh, QStringLiteral("CH2512250001"));

    // The first receipt is marked although just 1 of its 3 P1 went back. The mark says that an
    // exchange used the receipt, not that it was returned in full.
    EXPECT_EQ(flag(first), QStringLiteral("Y"));
    EXPECT_EQ(flag(second), QStringLiteral("Y"));
    EXPECT_EQ(flag(untouched), QStringLiteral("N"));
    db::Query h;
    h.sql().add(QStringLiteral("select * from sp_cghhb"));
    h.open();
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.fieldByName("ckbh").asString(), QStringLiteral("CK1"));
    EXPECT_EQ(h.fieldByName("ckmc").asString(), QStringLiteral("主仓"));
    EXPECT_EQ(h.fieldByName("wldwdh").asString(), QStringLiteral("GY-778"));
    EXPECT_EQ(h.fieldByName("jbrxm").asString(), QStringLiteral("张三"));
    // 1 × 2.5 + 2 × 4 + 3 × 2.5 + 2 × 4 = 26, with the reduced quantity in the first line.
    EXPECT_DOUBLE_EQ(h.fieldByName("ze").asFloat(), 1 * 2.5 + 2 * 4 + 3 * 2.5 + 2 * 4);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cghhjlb where zhdh='%1'").arg(first)), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh where dh='CH' and mc='采购换货'")), 1);
    EXPECT_DOUBLE_EQ(stock("P1", "CK1"), 6); // saving moved no stock

    // The picker no longer lists the taken receipts.
    whileModal([e] { menuItem(*e, "MenuItem3")->trigger(); },
               [&](QDialog& d) {
                   auto* p = qobject_cast<frames::SourcePickerFrame*>(&d);
                   ASSERT_NE(p, nullptr);
                   EXPECT_EQ(p->ADOQuery1->recordCount(), 1);
                   EXPECT_EQ(p->ADOQuery1->fieldByName("djbh").asString(), untouched);
               });

    ASSERT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), djbh);
    rec->answerYes();
    list->SpeedButton6Click();
    EXPECT_EQ(scalar(QStringLiteral("select sfsh from sp_cghhb")).toString(), QStringLiteral("Y"));
    // 6 in stock, less 1 from the first receipt and 3 from the second, leaves 2. P2 goes from 4 to
    // 0.
    EXPECT_DOUBLE_EQ(stock("P1", "CK1"), 6 - 1 - 3);
    EXPECT_DOUBLE_EQ(stock("P2", "CK1"), 4 - 2 - 2);
}

TEST_F(StockEditorTest, OnlyReceiptNumbersAreMarked) {
    const QString receipt = enterReceipt();
    DocumentEditorFrame* e = editor("Tsp_cghhgladd_frm");
    fill(*e);
    // Nothing in the editor writes zhdh: lines get it from the receipt picker alone.
    const char* numbers[] = {"CD2512250001", "CJ9999999999"};
    for (int r = 0; r < 2; ++r) {
        e->ClientDataSet1->moveTo(r);
        // The dataset has to be in edit state before a field is set, and post makes the change
        // part of the row that will be saved.
        e->ClientDataSet1->edit();
        e->ClientDataSet1->fieldByName(QStringLiteral("zhdh")).setAsString(QString::fromLatin1(numbers[r]));
        e->ClientDataSet1->post();
    }
    save(*e);
    EXPECT_EQ(flag(receipt), QStringLiteral("N"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgzhb where sftwo<>'N'")), 0);
    // The line keeps the number as given, even though no such receipt exists.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cghhjlb where zhdh='CJ9999999999'")), 1);
}

TEST_F(StockEditorTest, AFailedExchangeSaveMarksNoReceipt) {
    const QString first = enterReceipt();
    const QString second = enterReceipt();
    // Sets the audit flag directly, without the list, so these receipts count as audited but put
    // nothing in stock.
    run(QStringLiteral("update sp_cgzhb set sfsh='Y'"), {});
    DocumentEditorFrame* e = editor("Tsp_cghhgladd_frm");
    e->ComboBox120->setEditText(QStringLiteral("主仓"));
    takeReceipt(*e, first);
    takeReceipt(*e, second);
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 4);
    for (int r = 0; r < 4; ++r)
        type(*e, r, "sl", 1);
    // The last line fails after the first receipt was marked in the same transaction.
    run(QStringLiteral(
            "create trigger refuse_last before insert on sp_cghhjlb when new.zhdh='%1' and new.spbh='P2' "
            "begin select raise(abort, 'refused'); end")
            .arg(second),
        {});
    // The trigger above matches the second receipt's P2, the last of four lines, so three lines
    // have been written by the time the save fails.
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号P2时出现错误!"));
    // The first receipt's lines had gone through, so an N here shows that its mark was rolled back
    // with them.
    EXPECT_EQ(flag(first), QStringLiteral("N"));
    EXPECT_EQ(flag(second), QStringLiteral("N"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cghhb")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cghhjlb")), 0);
    // Limited to CH because the two receipts entered above have rightly left their own CJ row in
    // this table.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh where dh='CH'")), 0);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());

    // A refused check marks nothing either.
    run(QStringLiteral("drop trigger refuse_last"), {});
    // The trigger is gone by now, so the empty warehouse is the one reason left for a refusal.
    e->ComboBox120->setEditText(QString());
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("出库仓库不能为空!"));
    EXPECT_EQ(flag(first), QStringLiteral("N"));

    e->ComboBox120->setEditText(QStringLiteral("主仓"));
    // The same editor saves after two failures, with its four lines intact and nothing entered
    // again.
    save(*e);
    EXPECT_EQ(flag(first), QStringLiteral("Y"));
    EXPECT_EQ(flag(second), QStringLiteral("Y"));
}

TEST_F(StockEditorTest, ModifiedExchangeMarksItsReceiptsAgainWithinItsTransaction) {
    const QString first = enterReceipt();
    const QString second = enterReceipt();
    run(QStringLiteral("update sp_cgzhb set sfsh='Y'"), {});
    DocumentEditorFrame* e = editor("Tsp_cghhgladd_frm");
    e->ComboBox120->setEditText(QStringLiteral("主仓"));
    takeReceipt(*e, first);
    const QString djbh = save(*e);
    ASSERT_EQ(flag(first), QStringLiteral("Y"));

    // A mark cleared by hand comes back with the next save; a receipt taken in the modify
    // editor is marked with it.
    run(QStringLiteral("update sp_cgzhb set sftwo='N'"), {});
    e = editor("Tsp_cghhglupdate_frm", djbh);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("修改采购换货"));
    EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("主仓"));
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    takeReceipt(*e, second);
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 4);
    // The modify editor hands the receipt picker 8, while the add editor hands it 7, so the picker
    // can tell the two apart.
    EXPECT_EQ(handedCode(sp_cgzhglselect_frm), 8);

    // A header that cannot be written rolls the marks back.
    run(QStringLiteral("create trigger refuse_header before update on sp_cghhb "
                       "begin select raise(abort, 'refused'); end"),
        {});
    rec->clear();
    // The trigger hits the update of the header, so the lines and marks are at stake here, unlike
    // the line failure in the previous test.
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存数据时出现错误!"));
    EXPECT_EQ(flag(first), QStringLiteral("N"));
    EXPECT_EQ(flag(second), QStringLiteral("N"));
    // The database still has the two old lines although the editor holds four.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cghhjlb")), 2);

    run(QStringLiteral("drop trigger refuse_header"), {});
    // Deleting every line of a receipt does not clear its mark.
    run(QStringLiteral("update sp_cgzhb set sftwo='Y' where djbh='%1'").arg(first), {});
    for (int i = 0; i < 2; ++i) {
        // After a deletion the next line moves up to row 0, so deleting row 0 twice removes both
        // lines of the first receipt.
        e->ClientDataSet1->moveTo(0);
        rec->answerYes();
        e->SpeedButton10Click();
    }
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
    EXPECT_EQ(save(*e), djbh);
    // None of the exchange's lines names the first receipt any more. Saving adds marks for the
    // lines present and takes none away.
    EXPECT_EQ(flag(first), QStringLiteral("Y"));
    EXPECT_EQ(flag(second), QStringLiteral("Y"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cghhjlb where zhdh='%1'").arg(first)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cghhjlb where zhdh='%1'").arg(second)), 2);
}

TEST_F(StockEditorTest, ExchangeSettingsAndTheSupplierNumberLoadAndPrint) {
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cghhgl_ckmc','','Y','二仓'),"
                       "('cghhgl_hsl','','N','13'),('cghhgl_dj','','N','6')"),
        {});
    DocumentEditorFrame* e = editor("Tsp_cghhgladd_frm");
    EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("二仓"));
    EXPECT_EQ(e->Edit91->text(), QStringLiteral("13"));
    addLine(*e, QStringLiteral("P2"));
    // P2 comes in at 8 under this dj setting, against the 4 it gets in the receipt when no price
    // setting exists.
    EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), 8);
    type(*e, 0, "sl", 1);
    e->Edit77->setText(QStringLiteral("对方单号"));
    const QString djbh = save(*e);
    // The supplier's number is locked after the save like the rest of the header.
    EXPECT_FALSE(e->Edit77->isEnabled());
    ASSERT_TRUE(e->preparePrint());
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo29"))->text, QStringLiteral("对方单号"));
    EXPECT_EQ(e->frReport1->findObject(QStringLiteral("Memo450"))->text, QStringLiteral("二仓"));

    e = editor("Tsp_cghhglupdate_frm", djbh);
    EXPECT_EQ(e->Edit77->text(), QStringLiteral("对方单号"));
    EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("二仓"));
    EXPECT_EQ(e->Edit91->text(), QStringLiteral("13"));
    // Modified through the widget alone, to check that the second save writes this header field
    // too.
    e->Edit77->setText(QStringLiteral("改过的单号"));
    save(*e);
    EXPECT_EQ(scalar(QStringLiteral("select wldwdh from sp_cghhb")).toString(), QStringLiteral("改过的单号"));
}

TEST_F(StockEditorTest, ClosingTheExchangeFreesItsReceiptPicker) {
    DocumentEditorFrame* e = editor("Tsp_cghhgladd_frm");
    // The body does nothing; opening the window is enough to create the picker.
    whileModal([e] { menuItem(*e, "MenuItem3")->trigger(); }, [](QDialog&) {});
    ASSERT_NE(sp_cgzhglselect_frm, nullptr);
    EXPECT_EQ(handedCode(sp_cgzhglselect_frm), 7);
    e->SpeedButton4Click();
    // The global pointer must be null after the close, or a later use would reach a freed object.
    EXPECT_EQ(sp_cgzhglselect_frm, nullptr);
}

TEST_F(StockEditorTest, TheListsOpenTheirEditors) {
    Tsp_cgzhgl_frm* receipts = receiptList();
    Tsp_cghhgl_frm* exchanges = exchangeList();
    QStringList opened;
    // One handler serves the four clicks below. New editors are filled and saved, while modify
    // editors are opened and closed again unchanged.
    rec->onModal([&](QDialog* d) {
        d->show();
        opened << d->windowTitle();
        if (auto* e = qobject_cast<DocumentEditorFrame*>(d)) {
            if (e->isNew()) {
                // Here the list creates the editor, so the date is fixed by hand before the save;
                // the number would otherwise depend on the day the test runs.
                e->setNumberDate(QDate(2025, 12, 25));
                fill(*e);
                save(*e);
            }
        }
        d->hide();
        return int(QDialog::Rejected);
    });
    // Both documents are added first, because the modify buttons need a row to work on.
    receipts->SpeedButton2Click();
    exchanges->SpeedButton2Click();
    receipts->SpeedButton3Click();
    exchanges->SpeedButton3Click();
    // The handler refers to local variables, so it is removed before the test returns.
    rec->onModal({});
    EXPECT_EQ(opened, (QStringList{QStringLiteral("添加采购进货"), QStringLiteral("添加采购换货"),
                                   QStringLiteral("修改采购进货"), QStringLiteral("修改采购换货")}));
    // Each list ends on the document just entered, although its editor was closed as rejected.
    EXPECT_EQ(receipts->ADOQuery1->fieldByName("djbh").asString(), QStringLiteral("CJ2512250001"));
    EXPECT_EQ(exchanges->ADOQuery1->fieldByName("djbh").asString(), QStringLiteral("CH2512250001"));
}

// A window 1000 pixels wide shows every column of an exchange, and whole document numbers in
// the columns that name where a line came from.
TEST_F(StockEditorTest, ExchangeColumnsAllShowInAWindowAThousandPixelsWide) {
    for (const char* name : {"Tsp_cghhgladd_frm", "Tsp_cgzhgladd_frm"}) {
        SCOPED_TRACE(name);
        DocumentEditorFrame* e = editor(name);
        e->showNormal();
        e->resize(1000, 560);
        // Lets the resize and the layout take effect; the column widths are measured after that.
        QApplication::processEvents();
        grid::DBGrid* g = e->DBGridEh1;
        const QFontMetrics fm(g->font());
        // A real document number serves as the measure, in the grid's own font, so the check
        // follows whatever font the machine has.
        const int number = fm.horizontalAdvance(QStringLiteral("CJ2512250001"));
        int last = 0;
        for (const grid::DBGrid::Column& c : g->columns()) {
            if (!c.visible) continue;
            const int i = g->columnIndex(c.fieldName);
            ASSERT_GE(i, 0) << c.fieldName.toStdString();
            // Keeps the right edge of the furthest visible column, whatever order the columns are
            // visited in.
            last = std::max(last, g->columnViewportPosition(i) + g->columnWidth(i));
            EXPECT_GT(g->columnWidth(i), fm.horizontalAdvance(c.title)) << c.fieldName.toStdString();
            if (c.fieldName == QLatin1String("sqdh") || c.fieldName == QLatin1String("dddh") ||
                c.fieldName == QLatin1String("zhdh")) {
                // The 6 extra pixels leave room for the cell's margins, so that the number is not
                // cut short.
                EXPECT_GT(g->columnWidth(i), number + 6) << c.fieldName.toStdString();
            }
        }
        // If the last edge lay beyond the viewport, the user would have to scroll sideways to see
        // a column.
        EXPECT_LE(last, g->viewport()->width());
        e->hide();
    }
}

// Pictures of the editors for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(StockEditorTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without the variable the test counts as skipped, so ordinary runs write no files.
    if (dir.isEmpty()) GTEST_SKIP();
    const QString receipt = enterReceipt();
    run(QStringLiteral("update sp_cgzhb set sfsh='Y'"), {});
    for (const char* name : {"Tsp_cgzhgladd_frm", "Tsp_cghhgladd_frm"}) {
        DocumentEditorFrame* e = editor(name);
        e->showNormal();
        e->resize(1000, 560);
        fill(*e);
        e->Edit10->setText(QStringLiteral("月底前对账"));
        type(*e, 1, "bz", QStringLiteral("破损"));
        // Edit77 exists in the exchange alone, so it serves here as the test for which of the two
        // editors is open.
        if (e->Edit77) {
            e->Edit77->setText(QStringLiteral("GY-778"));
            e->ComboBox51->setEditText(e->ComboBox51->itemText(0));
            takeReceipt(*e, receipt);
        }
        QApplication::processEvents();
        // The picture is taken before the save, while the fields are still enabled.
        e->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
        const QString saved = save(*e);
        if (e->preparePrint()) {
            EXPECT_TRUE(e->frReport1->exportPdf(dir + QLatin1Char('/') + QString::fromLatin1(name) +
                                                QStringLiteral(".pdf")));
        }
        // The document just saved is opened again in the matching modify editor, so each kind
        // gives two pictures.
        const char* modify = e->Edit77 ? "Tsp_cghhglupdate_frm" : "Tsp_cgzhglupdate_frm";
        DocumentEditorFrame* m = editor(modify, saved);
        m->showNormal();
        m->resize(1000, 560);
        QApplication::processEvents();
        m->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(modify) + QStringLiteral(".png"));
    }
}

} // namespace
