/*
 * Checks the purchase order editor as its user meets it: the tests fill boxes, add lines and press
 * buttons, then look at the recorded messages, the editor's own state and the rows in the
 * database. The recorder answers questions and stands in for modal dialogs, so an answer has to be
 * set before the action that asks. Many tests enter a valid order, change one thing, save, and
 * check both what was written and what was left alone. Orders to be modified are first saved
 * through the new order editor, and the modify editor is then opened on their number.
 */
#include "editorfixture.h"

#include "documents/purchase/purchase_editors.h"
#include "documents/purchase/sp_cgddgladd.h"
#include "platform/report/report.h"
#include "pickers/link_pickers.h"
#include "pickers/sp_kcbjselect.h"
#include "support/editor_hand_over.h"
#include "support/hand_over.h"
#include <QAction>

#include <QCheckBox>
#include <QDateEdit>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using frames::DocumentEditorFrame;

// A new order has no number until it is saved, and no line worth saving, so the number box is
// empty and the buttons are off. The product number box is open, since a first line is what turns
// saving on.
TEST_F(OrderEditorTest, NewOrderStartsEmptyWithTodayAndTheEntryState) {
    DocumentEditorFrame* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("添加采购订单"));
    EXPECT_EQ(e->DateTimePicker1->date(), QDate::currentDate());
    EXPECT_FALSE(e->DateTimePicker3Check->isChecked());
    EXPECT_TRUE(e->Edit6->text().isEmpty());
    EXPECT_FALSE(e->SpeedButton1->isEnabled());
    EXPECT_FALSE(e->SpeedButton2->isEnabled()); // no lines yet
    EXPECT_FALSE(e->SpeedButton3->isEnabled());
    EXPECT_FALSE(e->SpeedButton10->isEnabled());
    EXPECT_TRUE(e->Edit5->isEnabled());
    EXPECT_EQ(e->ComboBox92->count(), 2);
}

// Reads the tables back through fresh queries instead of asking the editor, then carries on with a
// second order in the same window. enterOrder() enters 3 of P1 at 2.5 and 2 of P2 at 4, which
// gives the total of 15.5 and the first line's 7.5.
TEST_F(OrderEditorTest, SaveWritesHeaderAndLinesUnderANewNumberAndTheListShowsIt) {
    Tsp_cgddgl_frm* list = openList();
    ASSERT_NE(list, nullptr);
    DocumentEditorFrame* e = editor();
    e->Edit3->setText(QStringLiteral("G1"));
    e->Edit3Exit();
    // Setting the contact's text is enough: the editor takes the contact's name, department and
    // number from it, and the checks below find them in the saved header.
    e->ComboBox51->setEditText(e->ComboBox51->itemText(0));
    e->Edit10->setText(QStringLiteral("急"));
    e->DateTimePicker3Check->setChecked(true);
    e->DateTimePicker3->setDate(QDate(2026, 1, 31));
    const QString djbh = enterOrder(*e);
    // The number is made of the prefix CD, the editor's number date in six digits and a counter of
    // four digits. The next order saved ends in 0002.
    EXPECT_EQ(djbh, QStringLiteral("CD2512250001"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));

    db::Query h;
    h.sql().add(QStringLiteral("select * from sp_cgddb"));
    h.open();
    ASSERT_EQ(h.recordCount(), 1);
    EXPECT_EQ(h.fieldByName("djbh").asString(), djbh);
    EXPECT_EQ(h.fieldByName("jbrxm").asString(), QStringLiteral("张三"));
    EXPECT_EQ(h.fieldByName("wldwmc").asString(), QStringLiteral("甲供应商"));
    EXPECT_EQ(h.fieldByName("dz").asString(), QStringLiteral("北京路1号"));
    EXPECT_EQ(h.fieldByName("lxr_xm").asString(), QStringLiteral("王五"));
    EXPECT_EQ(h.fieldByName("lxr_bm").asString(), QStringLiteral("采购部"));
    EXPECT_FALSE(h.fieldByName("lxr_bh").asString().isEmpty());
    EXPECT_DOUBLE_EQ(h.fieldByName("hsl").asFloat(), 17); // the supplier's tax rate
    EXPECT_EQ(h.fieldByName("jzfs").asString(), QStringLiteral("月结"));
    EXPECT_EQ(h.fieldByName("fkqx").asDateTime().date(), QDate(2026, 1, 31));
    EXPECT_EQ(h.fieldByName("czyxm").asString(), QStringLiteral("管理员"));
    EXPECT_EQ(h.fieldByName("sfsh").asString(), QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(h.fieldByName("ze").asFloat(), 3 * 2.5 + 2 * 4);
    EXPECT_EQ(h.fieldByName("bz").asString(), QStringLiteral("急"));

    db::Query l;
    l.sql().add(QStringLiteral("select djbh,spbh,spmc,sl,dj,je from sp_cgddjlb order by id"));
    l.open();
    ASSERT_EQ(l.recordCount(), 2);
    EXPECT_EQ(l.fieldByName("djbh").asString(), djbh);
    EXPECT_EQ(l.fieldByName("spmc").asString(), QStringLiteral("螺丝"));
    EXPECT_DOUBLE_EQ(l.fieldByName("je").asFloat(), 7.5);
    l.next();
    EXPECT_EQ(l.fieldByName("spbh").asString(), QStringLiteral("P2"));

    // Saved: the list holds the new order as its current row; the editor only prints or starts anew.
    EXPECT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), djbh);
    EXPECT_EQ(list->ClientDataSet1->recordCount(), 2);
    EXPECT_TRUE(e->SpeedButton1->isEnabled());
    EXPECT_TRUE(e->SpeedButton3->isEnabled());
    EXPECT_FALSE(e->SpeedButton2->isEnabled());
    EXPECT_FALSE(e->Edit3->isEnabled());
    EXPECT_TRUE(e->DBGridEh1->isReadOnly());

    // Saving locked the editor; this starts it anew, with the lines gone and entry open again.
    e->SpeedButton1Click();
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 0);
    EXPECT_EQ(enterOrder(*e), QStringLiteral("CD2512250002"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddb")), 2);
}

// G2 has no tax rate of its own and no settings row supplies one, and the due date is left
// unticked, so both columns are stored as null rather than as zero or today's date.
TEST_F(OrderEditorTest, NoContactAndNoDueDateSaveAsEmptyAndNull) {
    DocumentEditorFrame* e = editor();
    e->Edit3->setText(QStringLiteral("G2"));
    e->Edit3Exit();
    e->ComboBox51->setEditText(QString());
    addLine(*e, QStringLiteral("P1"));
    type(*e, 0, "sl", 1);
    ASSERT_TRUE(e->SpeedButton2Click());
    EXPECT_TRUE(scalar(QStringLiteral("select fkqx from sp_cgddb")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select hsl from sp_cgddb")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select lxr_xm from sp_cgddb")).toString(), QString());
}

TEST_F(OrderEditorTest, RequiredFieldsFromTheSettingsRefuseTheSave) {
    struct Case {
        const char* key;
        const char* label;
        const char* message;
    } cases[] = {
        {"cgddgl_jbr", "Label6", "经办人编号不能为空!"}, {"cgddgl_wldw", "Label2", "供应商编号不能为空!"},
        {"cgddgl_lxr", "Label16", "联系人不能为空!"},    {"cgddgl_hsl", "Label92", "税率(%)不能为空!"},
        {"cgddgl_jzfs", "Label93", "结帐方式不能为空!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case leaves a single settings row: Y in bt makes the field required, and the empty
        // sz gives no default that could fill it. The row is written before the editor opens,
        // because the label has to be red from the start.
        run(QStringLiteral("delete from sp_kdszb"), {});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'',:b,'')"),
            {QString::fromLatin1(c.key), QStringLiteral("Y")});
        DocumentEditorFrame* e = editor();
        auto* label = e->findChild<QLabel*>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(e->isRequired(label));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        // The order is otherwise ready to save, with one line of quantity 1, so the refusal comes
        // from the empty required field.
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", 1);
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.message));
        // No header, no number counter in sp_lsh, and the typed line still there: the refusal
        // comes before a number is taken and costs the user nothing.
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddb")), 0);
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh")), 0);
        EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
    }
}

// sz holds a field's default. Staff and supplier numbers bring their names along, and the row
// cgddgl_dj picks which of the product's prices a new line starts with: code 6 gives 8 for P2.
TEST_F(OrderEditorTest, SettingsGiveDefaultsAndThePriceSource) {
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgddgl_jbr','','N','R1'),"
                       "('cgddgl_wldw','','N','G2'),('cgddgl_hsl','','N','13'),('cgddgl_jzfs','','N','现金'),"
                       "('cgddgl_dj','','N','6')"),
        {});
    DocumentEditorFrame* e = editor();
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
    EXPECT_EQ(e->Edit4->text(), QStringLiteral("乙供应商"));
    // The supplier has no tax rate or settlement of its own: the defaults stay.
    EXPECT_EQ(e->Edit91->text(), QStringLiteral("13"));
    EXPECT_EQ(e->ComboBox92->currentText(), QStringLiteral("现金"));
    EXPECT_FALSE(e->isRequired(e->Label6));
    addLine(*e, QStringLiteral("P2"));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), 8); // retail price

    // P1 has a different price under each code from 1 to 6. Code 7 gives 0, and an unknown code
    // such as x gives the same 2.5 as code 2. The row is changed while the editor is open, and the
    // next order started in it uses the new code.
    struct Price {
        const char* code;
        double dj;
    } prices[] = {{"1", 1}, {"2", 2.5}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 0}, {"x", 2.5}};
    for (const Price& p : prices) {
        SCOPED_TRACE(p.code);
        run(QStringLiteral("update sp_kdszb set sz=:a where gjz='cgddgl_dj'"), {QString::fromLatin1(p.code)});
        e->SpeedButton1Click();
        addLine(*e, QStringLiteral("P1"));
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), p.dj);
        // A new line begins with quantity 0, so its amount is 0 whatever the price.
        EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 0);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 0);
    }
}

// Without its settings row the price source is the type's own default; a row, even an empty one, decides.
TEST_F(OrderEditorTest, APriceSourceWithoutItsRowIsTheTypesDefault) {
    // Three cases have no row and follow the type's default: 2, 6 and 3. With a row the default is
    // ignored: code 1 wins over 6, and the empty code wins over 6 as well, giving 2.5 and not 6.
    struct Case {
        const char* typeDefault;
        const char* row; // nullptr: no row
        double dj;
    } cases[] = {{"2", nullptr, 2.5}, {"6", nullptr, 6}, {"3", nullptr, 3}, {"6", "1", 1}, {"6", "", 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typeDefault) + "/" + (c.row ? c.row : "none"));
        run(QStringLiteral("delete from sp_kdszb"), {});
        if (c.row)
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgddgl_dj','单价','N',:a)"),
                {QString::fromLatin1(c.row)});
        // The editor is built here from a descriptor whose default is set by hand, not through
        // editor(), so that the type's default can vary from case to case.
        frames::DocumentEditorDescriptor d = purchase::documentEditorDescriptor(purchase::DocType::Order,
                                                                                frames::EditorMode::New);
        d.defaultPriceKind = frames::priceKindOf(QString::fromLatin1(c.typeDefault));
        DocumentEditorFrame e(d);
        e.show();
        EXPECT_EQ(e.priceKind(), frames::priceKindOf(QString::fromLatin1(c.row ? c.row : c.typeDefault)));
        addLine(e, QStringLiteral("P1"));
        ASSERT_EQ(e.ClientDataSet1->recordCount(), 1);
        EXPECT_DOUBLE_EQ(cell(e, 0, "dj"), c.dj); // an empty code falls back to the route's purchase price
    }
}

// The words of the header that differ between purchasing and sales come from the descriptor.
TEST_F(OrderEditorTest, HeaderWordsComeFromTheDescriptor) {
    // Collects the texts of all labels in a window, so the checks do not depend on which label
    // carries a word.
    auto labels = [](const QWidget& w) {
        QStringList t;
        for (const QLabel* l : w.findChildren<QLabel*>())
            t << l->text();
        return t;
    };
    frames::DocumentEditorDescriptor d = purchase::documentEditorDescriptor(purchase::DocType::Order,
                                                                            frames::EditorMode::New);
    {
        DocumentEditorFrame order(d);
        EXPECT_TRUE(labels(order).contains(QStringLiteral("付款期限")));
        EXPECT_TRUE(labels(order).contains(QStringLiteral("订单日期")));
    }
    // Type and mode stay those of a new purchase order and just the words change, so a difference
    // in the labels can come from the descriptor alone.
    d.dueLabel = QStringLiteral("收款期限");
    d.partner.number = QStringLiteral("客户编号");
    d.partner.name = QStringLiteral("客户名称");
    DocumentEditorFrame sales(d);
    const QStringList shown = labels(sales);
    EXPECT_TRUE(shown.contains(QStringLiteral("收款期限")));
    EXPECT_FALSE(shown.contains(QStringLiteral("付款期限")));
    EXPECT_EQ(sales.Label2->text(), QStringLiteral("客户编号"));
    EXPECT_EQ(sales.Label3->text(), QStringLiteral("客户名称"));
}

// A figure still in its cell editor counts when the user presses 保存 straight away.
TEST_F(OrderEditorTest, AFigureStillBeingTypedIsSaved) {
    DocumentEditorFrame* e = editor();
    e->showNormal();
    e->resize(1000, 560);
    addLine(*e, QStringLiteral("P1"));
    QApplication::processEvents();
    grid::DBGrid* g = e->DBGridEh1;
    const QModelIndex at = g->model()->index(0, g->columnIndex(QStringLiteral("sl")));
    g->setFocus();
    g->setCurrentIndex(at);
    // F2 opens the cell editor, which takes the focus; that is how the test finds it. If the focus
    // were still on the grid, the keys would go to the wrong widget, so the assertion stops the
    // test first.
    QTest::keyClick(g, Qt::Key_F2);
    QWidget* box = QApplication::focusWidget();
    ASSERT_NE(box, g);
    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keyClicks(box, QStringLiteral("-6"));
    // A refused figure ends the save with its message, before the header checks.
    e->Edit1->setText(QStringLiteral("R7"));
    QTest::mouseClick(e->SpeedButton2, Qt::LeftButton);
    // The whole list is compared, not just the last message. A single entry proves that the save
    // stopped at the figure and did not go on to the unknown staff number R7, which would have
    // brought a message of its own.
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("必须为不能小于零的小数类型的数量!")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddb")), 0);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
    e->Edit1->clear();

    // The current cell has not moved, so F2 opens the same cell again. This time 6 at P1's price
    // of 2.5 is stored with the amount 15.
    QTest::keyClick(g, Qt::Key_F2);
    box = QApplication::focusWidget();
    ASSERT_NE(box, g);
    QTest::keySequence(box, QKeySequence::SelectAll);
    QTest::keyClicks(box, QStringLiteral("6"));
    rec->clear();
    QTest::mouseClick(e->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"))
        << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sl from sp_cgddjlb")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select je from sp_cgddjlb")).toDouble(), 15);
}

TEST_F(OrderEditorTest, AddingLinesByNumberAndBarcode) {
    DocumentEditorFrame* e = editor();
    e->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("请输入商品编号!"));
    addLine(*e, QStringLiteral("nope"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有这个商品编号!"));
    addLine(*e, QStringLiteral("P9"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("此商品信息已停用!"));
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 0);

    addLine(*e, QStringLiteral("p1")); // numbers ignore case
    ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
    // The answer is set first because the question comes up inside addLine(). No leaves one line;
    // Yes adds the same product a second time.
    rec->answerNo();
    addLine(*e, QStringLiteral("P1"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("采购订单中已经添加了这个商品编号,是否还要添加?"));
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
    rec->answerYes();
    addLine(*e, QStringLiteral("P1"));
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);

    // The number wins over a bar code; one bar code match adds directly.
    e->Edit5->setText(QStringLiteral("P2"));
    // Both boxes are filled now. Rows count from 0 and two lines of P1 stand at 0 and 1, so P2
    // arrives at 2. With the number box cleared, the bar code brings P3 to row 3.
    e->Edit7->setText(QStringLiteral("7703"));
    e->SpeedButton7Click();
    EXPECT_EQ(e->ClientDataSet1->value(2, e->ClientDataSet1->fieldIndex("spbh")).toString(), QStringLiteral("P2"));
    e->Edit5->clear();
    e->SpeedButton7Click();
    EXPECT_EQ(e->ClientDataSet1->value(3, e->ClientDataSet1->fieldIndex("spbh")).toString(), QStringLiteral("P3"));
    e->Edit7->setText(QStringLiteral("000"));
    e->SpeedButton7Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有这个条形码的商品信息!"));
    // Several matches go to the product picker with its list narrowed to them.
    int shown = 0;
    int code = 0;
    // The handler runs in place of the modal dialog. It notes how many products the picker lists
    // and which caller's code it was given, then ends it as cancelled.
    rec->onModal([&](QDialog* d) {
        if (auto* q = d->findChild<db::Query*>(QStringLiteral("ADOQuery1"))) shown = q->recordCount();
        code = handedCode(d);
        return int(QDialog::Rejected);
    });
    e->Edit7->setText(QStringLiteral("690"));
    e->SpeedButton7Click();
    // The handler refers to local variables of this test, so it is removed once the dialog has
    // been seen.
    rec->onModal({});
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(code, 12);
}

TEST_F(OrderEditorTest, LineFiguresRoundAndAmountFollowsQuantityAndPrice) {
    DocumentEditorFrame* e = editor();
    addLine(*e, QStringLiteral("P1"));
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("3")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 7.5);
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("4")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 10);
    // The amount alone keeps what was typed, rounded.
    ASSERT_TRUE(type(*e, 0, "je", QStringLiteral("9.999")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 10);
    ASSERT_TRUE(type(*e, 0, "je", QStringLiteral("9.5")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 9.5);
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("2.125")));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 2.13);
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 5.33); // 2.13 × 2.5 = 5.325
    // An emptied quantity counts as 0 and is accepted, unlike a text that is no number.
    ASSERT_TRUE(type(*e, 0, "sl", QString()));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 0);
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("2.125")));
    ASSERT_TRUE(e->SpeedButton2Click());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select sl from sp_cgddjlb")).toDouble(), 2.13);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select ze from sp_cgddb")).toDouble(), 5.33);
}

TEST_F(OrderEditorTest, BadFiguresAreRefusedAndNothingTypedIsLost) {
    // Besides negative numbers and words, these include texts that a number parser may accept: inf
    // and nan are no usable figures, and 1e400 is beyond what a double can hold. The comma in 1,5
    // is not taken as a decimal point.
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"sl", "-1", "必须为不能小于零的小数类型的数量!"},    {"sl", "abc", "必须为不能小于零的小数类型的数量!"},
        {"dj", "-0.5", "必须为不能小于零的小数类型的单价!"},  {"dj", "1,5", "必须为不能小于零的小数类型的单价!"},
        {"je", "-3", "必须为不能小于零的小数类型的金额!"},    {"je", "x", "必须为不能小于零的小数类型的金额!"},
        {"sl", "inf", "必须为不能小于零的小数类型的数量!"},   {"dj", "nan", "必须为不能小于零的小数类型的单价!"},
        {"sl", "1e400", "必须为不能小于零的小数类型的数量!"}, {"je", "-inf", "必须为不能小于零的小数类型的金额!"},
    };
    DocumentEditorFrame* e = editor();
    addLine(*e, QStringLiteral("P1"));
    addLine(*e, QStringLiteral("P2"));
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("3")));
    ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("2")));
    e->Edit10->setText(QStringLiteral("备注"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        rec->clear();
        EXPECT_FALSE(type(*e, 1, c.field, QString::fromLatin1(c.text)));
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.message));
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 2);
        // A refusal changes nothing in the lines: row 1 keeps 2, 4 and 8, row 0 keeps its 3, and
        // the dataset is back in the Browse state rather than left in the middle of an edit.
        EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 3);
        EXPECT_DOUBLE_EQ(cell(*e, 1, "sl"), 2);
        EXPECT_DOUBLE_EQ(cell(*e, 1, "dj"), 4);
        EXPECT_DOUBLE_EQ(cell(*e, 1, "je"), 8);
        EXPECT_EQ(e->ClientDataSet1->state(), db::DataSet::State::Browse);
    }
    EXPECT_EQ(e->Edit10->text(), QStringLiteral("备注"));
    ASSERT_TRUE(e->SpeedButton2Click());
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddjlb")), 2);
}

TEST_F(OrderEditorTest, HeaderChecksRefuseBeforeAnyNumberIsTaken) {
    // Each case pairs a function that spoils the header of an otherwise valid order with the
    // message that must result. Staff and suppliers are tried both unknown, R7 and G7, and
    // disabled, R9 and G9.
    struct Case {
        std::function<void(DocumentEditorFrame&)> set;
        const char* message;
    } cases[] = {
        {[](DocumentEditorFrame& e) { e.Edit1->setText(QStringLiteral("R7")); }, "人员信息中没有这个人员编号!"},
        {[](DocumentEditorFrame& e) { e.Edit1->setText(QStringLiteral("R9")); },
         "这个人员信息已经被停用,不能再用!"},
        {[](DocumentEditorFrame& e) { e.Edit3->setText(QStringLiteral("G7")); },
         "供应商信息中没有这个供应商编号!"},
        {[](DocumentEditorFrame& e) { e.Edit3->setText(QStringLiteral("G9")); },
         "这个供应商编号已经被停用,不能再用!"},
        {[](DocumentEditorFrame& e) { e.ComboBox51->setEditText(QStringLiteral("某人")); },
         "没有这个联系人,请从下拉框中选择!"},
        // A contact of G1 after typing another supplier.
        {[](DocumentEditorFrame& e) {
             // Edit3Exit() is not called after the new number, so the box still holds a contact of
             // G1. The save checks that contact against the supplier now typed, G2, and refuses
             // it.
             e.ComboBox51->setEditText(e.ComboBox51->itemText(0));
             e.Edit3->setText(QStringLiteral("G2"));
         },
         "没有这个联系人,请从下拉框中选择!"},
        {[](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("abc")); },
         "您输入的不是小数类型的税率(%)!"},
        {[](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("nan")); },
         "您输入的不是小数类型的税率(%)!"},
        {[](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("-1")); }, "税率(%)不能小于零!"},
        {[](DocumentEditorFrame& e) { e.Edit91->setText(QStringLiteral("1000.01")); }, "税率(%)不能大于1000!"},
        {[](DocumentEditorFrame& e) { e.ComboBox92->setEditText(QStringLiteral("赊账")); },
         "没有这个结帐方式,请从下拉框中选择!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        DocumentEditorFrame* e = editor();
        e->Edit3->setText(QStringLiteral("G1"));
        e->Edit3Exit();
        addLine(*e, QStringLiteral("P1"));
        type(*e, 0, "sl", 1);
        c.set(*e);
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh")), 0);
        EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddb")), 0);
    }
    DocumentEditorFrame* e = editor();
    addLine(*e, QStringLiteral("P1"));
    // 1000 is the upper end and is allowed, while 1000.01 was refused above. The message is now
    // about P1's quantity of 0, which shows that the header has passed. With quantity 1 the order
    // is saved, even without a supplier, as no setting asks for one.
    e->Edit91->setText(QStringLiteral("1000"));
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("商品编号P1的数量要大于0!"));
    type(*e, 0, "sl", 1);
    EXPECT_TRUE(e->SpeedButton2Click());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select hsl from sp_cgddb")).toDouble(), 1000);
}

// One editor checks its staff and supplier again and again: each check sees the rows as they
// are then, renamed, disabled or added meanwhile in another window.
TEST_F(OrderEditorTest, HeaderChecksSeeStaffAndSuppliersChangedMeanwhile) {
    DocumentEditorFrame* e = editor();
    e->Edit3->setText(QStringLiteral("G1"));
    e->Edit3Exit();
    e->Edit1->setText(QStringLiteral("R1"));
    e->Edit1Exit();
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
    addLine(*e, QStringLiteral("P1"));
    type(*e, 0, "sl", 1);

    run(QStringLiteral("update sp_ryb set ryxm='张三丰' where rybh='R1'"), {});
    // Leaving the box again reads the staff row again, so the new name appears although the number
    // in the box did not change.
    e->Edit1Exit();
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三丰"));

    run(QStringLiteral("update sp_ryb set ryty='Y' where rybh='R1'"), {});
    rec->clear();
    // The save looks the staff member up by itself: Edit1Exit() is not called after the change,
    // yet the disabled R1 is refused.
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("这个人员信息已经被停用,不能再用!"));

    e->Edit1->setText(QStringLiteral("R5"));
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("人员信息中没有这个人员编号!"));
    // R5 was looked up a moment ago and not found. The insert makes it valid, so a miss must not
    // be remembered for the next check.
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R5','王五','N')"), {});
    e->Edit1Exit();
    EXPECT_EQ(e->Edit2->text(), QStringLiteral("王五"));

    run(QStringLiteral("update sp_wldwb set ty='Y' where wldwbh='G1'"), {});
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("这个供应商编号已经被停用,不能再用!"));
    run(QStringLiteral("update sp_wldwb set ty='N' where wldwbh='G1'"), {});
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddb")), 0);

    EXPECT_TRUE(e->SpeedButton2Click());
    EXPECT_EQ(scalar(QStringLiteral("select jbrxm from sp_cgddb")).toString(), QStringLiteral("王五"));
}

TEST_F(OrderEditorTest, SaveFailingHalfwayLeavesNothing) {
    Tsp_cgddgl_frm* list = openList();
    // The trigger lets P1 through and stops P2, so the save fails part of the way through its
    // lines. The header, P1's line and the number counter must all be undone together.
    run(QStringLiteral("create trigger refuse_p2 before insert on sp_cgddjlb when new.spbh='P2' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    const int shownBefore = list->ADOQuery1->recordCount();
    DocumentEditorFrame* e = editor();
    e->Edit3->setText(QStringLiteral("G1"));
    e->Edit3Exit();
    addLine(*e, QStringLiteral("P1"));
    addLine(*e, QStringLiteral("P2"));
    type(*e, 0, "sl", 1);
    type(*e, 1, "sl", 1);
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存商品编号P2时出现错误!"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddb")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddjlb")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh")), 0);
    EXPECT_EQ(list->ADOQuery1->recordCount(), shownBefore);
    // Still entering, with everything typed and no number shown.
    EXPECT_TRUE(e->Edit6->text().isEmpty());
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);

    run(QStringLiteral("drop trigger refuse_p2"), {});
    // With the trigger gone, the same editor saves as it stands. It gets 0001, so the failed
    // attempt used up no number.
    ASSERT_TRUE(e->SpeedButton2Click());
    EXPECT_EQ(e->Edit6->text(), QStringLiteral("CD2512250001"));
    EXPECT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), QStringLiteral("CD2512250001"));
}

// An editor without lines closes at once, while a single line is enough to bring up the question.
// No keeps the window, Yes closes it.
TEST_F(OrderEditorTest, ClosingWithUnsavedLinesAsks) {
    DocumentEditorFrame* e = editor();
    e->SpeedButton4Click();
    EXPECT_TRUE(rec->messages().isEmpty()); // nothing typed, nothing asked
    e = editor();
    addLine(*e, QStringLiteral("P1"));
    rec->answerNo();
    e->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据没有保存,真的要退出吗?"));
    EXPECT_TRUE(e->isVisible());
    rec->answerYes();
    e->SpeedButton4Click();
    EXPECT_FALSE(e->isVisible());
}

TEST_F(OrderEditorTest, TheListOpensTheNewEditorAndTheSettings) {
    Tsp_cgddgl_frm* list = openList();
    QStringList opened;
    // One handler serves both dialogs in turn. The editor here is made by the list and not by the
    // fixture, so its number date is set by hand to make the number predictable. The settings
    // dialog is just shown and hidden.
    rec->onModal([&](QDialog* d) {
        d->show();
        opened << d->windowTitle();
        if (auto* e = qobject_cast<DocumentEditorFrame*>(d)) {
            e->setNumberDate(QDate(2025, 12, 25));
            enterOrder(*e);
        }
        d->hide();
        return int(QDialog::Rejected);
    });
    list->SpeedButton2Click();
    list->SpeedButton12Click();
    rec->onModal({});
    EXPECT_EQ(opened, (QStringList{QStringLiteral("添加采购订单"), QStringLiteral("设置")}));
    // The handler returned Rejected, and still the list stands on the new order: it learns of the
    // order from the save and not from the dialog's result.
    EXPECT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), QStringLiteral("CD2512250001"));
    EXPECT_EQ(sp_cgddgladd_frm, nullptr); // freed after use
}

TEST_F(OrderEditorTest, EscapeInAnyBoxClosesWithTheQuestion) {
    DocumentEditorFrame* e = editor();
    addLine(*e, QStringLiteral("P1"));
    // The key is sent straight to each widget, whether or not it has the focus: two line boxes, a
    // combo box and the grid. Answering No keeps the editor open for the next one.
    for (QWidget* w : std::initializer_list<QWidget*>{e->Edit10, e->Edit5, e->ComboBox92, e->DBGridEh1}) {
        rec->clear();
        rec->answerNo();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &esc);
        EXPECT_EQ(rec->lastText(), QStringLiteral("数据没有保存,真的要退出吗?"));
        EXPECT_TRUE(e->isVisible());
    }
    // Enter in the product number box adds the line.
    e->Edit5->setText(QStringLiteral("P2"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(e->Edit5, &enter);
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);
}

TEST_F(OrderEditorTest, AContactWithoutItsNumberIsTold) {
    DocumentEditorFrame* e = editor();
    e->Edit3->setText(QStringLiteral("G1"));
    e->Edit3Exit();
    // The item is added first, so the text is one of the choices in the list. The contact's number
    // belongs between the brackets, and x cannot be read as one, which is reported as soon as the
    // text is set.
    e->ComboBox51->addItem(QStringLiteral("某人【x】"));
    e->ComboBox51->setEditText(QStringLiteral("某人【x】"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("分解联系人编号时出现错误!"));
    EXPECT_TRUE(e->Edit56->text().isEmpty());
}

// With no line there is a message and no question. Once the last line has gone there is nothing to
// save, so saving is off again.
TEST_F(OrderEditorTest, DeletingALineAsksFirst) {
    DocumentEditorFrame* e = editor();
    e->SpeedButton10Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有要删除的数据!"));
    addLine(*e, QStringLiteral("P1"));
    rec->answerNo();
    e->SpeedButton10Click();
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 1);
    rec->answerYes();
    e->SpeedButton10Click();
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 0);
    EXPECT_FALSE(e->SpeedButton2->isEnabled());
}

// The supplier's own rate of 17 goes before the default of 9, and the default comes back once the
// number is unknown. G1's name, contacts and contact details are cleared, while the typed G7 stays
// in the box.
TEST_F(OrderEditorTest, UnknownSupplierClearsItsDetailsAndTakesTheDefaults) {
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgddgl_hsl','','N','9')"), {});
    DocumentEditorFrame* e = editor();
    e->Edit3->setText(QStringLiteral("G1"));
    e->Edit3Exit();
    EXPECT_EQ(e->Edit91->text(), QStringLiteral("17"));
    EXPECT_EQ(e->ComboBox51->count(), 1);
    e->ComboBox51->setEditText(e->ComboBox51->itemText(0));
    EXPECT_EQ(e->Edit58->text(), QStringLiteral("139"));
    e->Edit3->setText(QStringLiteral("G7"));
    e->Edit3Exit();
    EXPECT_TRUE(e->Edit4->text().isEmpty());
    EXPECT_EQ(e->ComboBox51->count(), 0);
    EXPECT_TRUE(e->Edit58->text().isEmpty());
    EXPECT_EQ(e->Edit91->text(), QStringLiteral("9"));
    EXPECT_EQ(e->Edit3->text(), QStringLiteral("G7"));
}

TEST_F(OrderEditorTest, PrintFillsTheMemosOfTheOpenDocument) {
    DocumentEditorFrame* e = editor();
    e->Edit3->setText(QStringLiteral("G1"));
    e->Edit3Exit();
    e->ComboBox51->setEditText(e->ComboBox51->itemText(0));
    enterOrder(*e);
    ASSERT_TRUE(e->preparePrint());
    auto memo = [e](const char* name) {
        report::ReportObject* o = e->frReport1->findObject(QString::fromLatin1(name));
        return o ? o->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(memo("Memo22"), QStringLiteral("CD2512250001"));
    EXPECT_EQ(memo("Memo25"), QStringLiteral("甲供应商"));
    EXPECT_EQ(memo("Memo18"), QStringLiteral("管理员"));
    EXPECT_EQ(memo("Memo33"), QStringLiteral("王五"));
    EXPECT_EQ(memo("Memo88"), AmountToCapitals(15.5));
    EXPECT_TRUE(e->frReport1->prepare());
    if (const QString dir = qEnvironmentVariable("INVFREE_SHOTS"); !dir.isEmpty()) {
        EXPECT_TRUE(e->frReport1->exportPdf(dir + QStringLiteral("/cgddgladd_print.pdf")));
    }
}

TEST_F(OrderEditorTest, PickersFindTheOpenEditorsByTheirCallerCodes) {
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgddgl_dj','','N','3')"), {});
    // Codes 11 and 12 both lead to the open editor of a new order, and 13 further down to the one
    // that modifies. The lines a picker hands over must arrive in that editor.
    for (int code : {11, 12}) {
        SCOPED_TRACE(code);
        DocumentEditorFrame* e = editor();
        const frames::HandOver handOver = statedHandOver(e, frames::PickerChannel::Product, code);
        ASSERT_TRUE(handOver.isSet());
        const frames::LineRoute* route = &handOver.route();
        ASSERT_EQ(handOver.lines(), static_cast<frames::LineTarget*>(e));
        // The row carries 2.5 as spjj and 3.0 as spbj. Setting 3 chooses the second, so the line
        // starts at 3.
        const QVariantMap row{{"spbh", "P1"}, {"spmc", "螺丝"}, {"sptxm", "6901"}, {"spjj", 2.5}, {"spbj", 3.0}};
        EXPECT_EQ(frames::addProductLine(*route, *e, row, e), frames::LineOutcome::Added);
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 1);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj"), 3); // the quoted price of the settings
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
    }
    {
        const QString djbh = enterOrder(*editor());
        DocumentEditorFrame* e = editor("Tsp_cgddglupdate_frm", djbh);
        const frames::HandOver handOver = statedHandOver(e, frames::PickerChannel::Product, 13);
        ASSERT_TRUE(handOver.isSet());
        EXPECT_EQ(handOver.lines(), static_cast<frames::LineTarget*>(e));
        EXPECT_EQ(e->headerText(frames::HeaderTarget::Field::Partner), QStringLiteral("G1"));
    }
}

// ---- modify -------------------------------------------------------------------

class OrderModifyTest : public OrderEditorTest {
protected:
    struct Row {
        qint64 id;
        QString spbh;
        double sl, je;
    };
    // Reads an order's lines back from the database in the order of their ids, so entries taken
    // before and after a save can be matched by position and id. A number without lines gives an
    // empty list.
    QList<Row> lines(const QString& djbh) {
        db::Query q;
        q.sql().add(QStringLiteral("select id,spbh,sl,je from sp_cgddjlb where djbh=:d order by id"));
        q.paramByName(QStringLiteral("d")).setValue(djbh);
        q.open();
        QList<Row> out;
        for (q.first(); !q.eof(); q.next())
            out << Row{q.fieldByName("id").asInteger(), q.fieldByName("spbh").asString(),
                       q.fieldByName("sl").asFloat(), q.fieldByName("je").asFloat()};
        return out;
    }
};

TEST_F(OrderModifyTest, LoadsTheOrderAndAppliesInsertChangeAndDeleteExactly) {
    QString djbh = enterOrder(*editor());
    // An untouched order of its own stays as it is.
    QString other;
    {
        DocumentEditorFrame* e = editor();
        other = enterOrder(*e);
    }
    const QList<Row> before = lines(djbh);
    ASSERT_EQ(before.size(), 2);
    // Another name is put into the header first, so the later check for 改单员 shows that saving
    // writes the current user's name over it.
    run(QStringLiteral("update sp_cgddb set czyxm='别人' where djbh=:a"), {djbh});

    sp_user.czyxm = QStringLiteral("改单员");
    DocumentEditorFrame* e = editor("Tsp_cgddglupdate_frm", djbh);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("修改采购订单"));
    EXPECT_EQ(e->SpeedButton1, nullptr);
    EXPECT_EQ(e->Edit6->text(), djbh);
    EXPECT_EQ(e->Edit4->text(), QStringLiteral("甲供应商"));
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);
    EXPECT_TRUE(e->SpeedButton2->isEnabled());
    EXPECT_FALSE(e->DateTimePicker3Check->isChecked());

    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("5"))); // change
    // SpeedButton10Click() deletes the current line, so the dataset is first moved to P2. That
    // leaves P1 at row 0, and P3 then comes in at row 1.
    e->ClientDataSet1->moveTo(1);
    rec->answerYes();
    e->SpeedButton10Click(); // delete
    addLine(*e, QStringLiteral("P3"));
    ASSERT_TRUE(type(*e, 1, "sl", QStringLiteral("10"))); // insert
    e->Edit10->setText(QStringLiteral("改过"));
    ASSERT_TRUE(e->SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));

    const QList<Row> after = lines(djbh);
    ASSERT_EQ(after.size(), 2);
    // The same id means that the line was changed in place, not deleted and written anew; the
    // higher id means that P3 was inserted. The amounts, 5 * 2.5 = 12.5 and 12, add up to the 24.5
    // found in the header.
    EXPECT_EQ(after[0].id, before[0].id);
    EXPECT_DOUBLE_EQ(after[0].sl, 5);
    EXPECT_DOUBLE_EQ(after[0].je, 12.5);
    EXPECT_EQ(after[1].spbh, QStringLiteral("P3"));
    EXPECT_GT(after[1].id, before[1].id);
    EXPECT_DOUBLE_EQ(after[1].je, 12);
    EXPECT_EQ(lines(other).size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select czyxm from sp_cgddb where djbh='%1'").arg(djbh)).toString(),
              QStringLiteral("改单员"));
    EXPECT_EQ(scalar(QStringLiteral("select bz from sp_cgddb where djbh='%1'").arg(djbh)).toString(),
              QStringLiteral("改过"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select ze from sp_cgddb where djbh='%1'").arg(djbh)).toDouble(), 24.5);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_lsh where lsh='2'")), 1); // no number taken
    EXPECT_TRUE(e->SpeedButton3->isEnabled());
    EXPECT_FALSE(e->SpeedButton2->isEnabled());
    EXPECT_TRUE(scalar(QStringLiteral("select fkqx from sp_cgddb where djbh='%1'").arg(djbh)).isNull());
    // Saved: leaving the supplier box changes nothing.
    e->Edit3->setText(QStringLiteral("G2"));
    e->Edit3Exit();
    EXPECT_EQ(e->Edit4->text(), QStringLiteral("甲供应商"));
}

TEST_F(OrderModifyTest, AnOrderAuditedMeanwhileIsNotChanged) {
    const QString djbh = enterOrder(*editor());
    for (const char* flags : {"sfsh='Y'", "sfsh='Y',sfzf='Y'"}) {
        SCOPED_TRACE(flags);
        // Each pass starts from an unaudited order, so the editor opens and takes the change; the
        // marks are set in the table afterwards. The save must therefore go by the row as it is
        // now, not as it was loaded.
        run(QStringLiteral("update sp_cgddb set sfsh='N',sfzf='N'"), {});
        DocumentEditorFrame* e = editor("Tsp_cgddglupdate_frm", djbh);
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("9")));
        run(QStringLiteral("update sp_cgddb set %1").arg(QString::fromLatin1(flags)), {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
        EXPECT_DOUBLE_EQ(lines(djbh)[0].sl, 3);
        // Still editing, the change still recorded.
        EXPECT_TRUE(e->SpeedButton2->isEnabled());
        EXPECT_FALSE(e->ClientDataSet1->changes().isEmpty());
    }
}

// Deleted from the list meanwhile: the save writes none of its new lines as orphans.
TEST_F(OrderModifyTest, AnOrderDeletedMeanwhileGetsNoOrphanLines) {
    const QString djbh = enterOrder(*editor());
    DocumentEditorFrame* e = editor("Tsp_cgddglupdate_frm", djbh);
    addLine(*e, QStringLiteral("P3"));
    ASSERT_TRUE(type(*e, 2, "sl", 1));
    // The editor holds a pending insert, P3 at row 2, when the order's lines and header vanish
    // from the tables. The save reports that there is nothing to modify, and both tables must stay
    // empty.
    run(QStringLiteral("delete from sp_cgddjlb"), {});
    run(QStringLiteral("delete from sp_cgddb"), {});
    rec->clear();
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("没有要修改的数据!"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddjlb")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_cgddb")), 0);
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 3); // still on screen
}

TEST_F(OrderModifyTest, FailedLineChangesRollBackTheHeaderToo) {
    const QString djbh = enterOrder(*editor());
    DocumentEditorFrame* e = editor("Tsp_cgddglupdate_frm", djbh);
    addLine(*e, QStringLiteral("P3"));
    ASSERT_TRUE(type(*e, 2, "sl", 1));
    e->Edit10->setText(QStringLiteral("不该保存"));
    run(QStringLiteral("create trigger refuse_p3 before insert on sp_cgddjlb when new.spbh='P3' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    // The pending work now holds a header note, a changed line and an insert that the trigger
    // refuses. All of it must be undone: the quantity stays 3, two lines remain and the note is
    // empty. The second save writes everything, so the failure did not lose the recorded changes.
    ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("7")));
    EXPECT_FALSE(e->SpeedButton2Click());
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存采购订单记录时出现错误!"));
    EXPECT_DOUBLE_EQ(lines(djbh)[0].sl, 3);
    EXPECT_EQ(lines(djbh).size(), 2);
    EXPECT_TRUE(scalar(QStringLiteral("select bz from sp_cgddb")).toString().isEmpty());
    run(QStringLiteral("drop trigger refuse_p3"), {});
    ASSERT_TRUE(e->SpeedButton2Click());
    EXPECT_EQ(lines(djbh).size(), 3);
    EXPECT_DOUBLE_EQ(lines(djbh)[0].sl, 7);
}

TEST_F(OrderModifyTest, TheListOpensTheModifyEditorOnItsCurrentOrder) {
    Tsp_cgddgl_frm* list = openList();
    const QString djbh = enterOrder(*editor());
    // The editor that entered the order is removed before the list opens another, and the pointer
    // is cleared so that the fixture keeps no dangling one.
    delete m_editor;
    m_editor = nullptr;
    ASSERT_EQ(list->ADOQuery1->fieldByName("djbh").asString(), djbh);
    QString shown;
    rec->onModal([&](QDialog* d) {
        d->show();
        if (auto* e = qobject_cast<DocumentEditorFrame*>(d)) shown = e->Edit6->text();
        d->hide();
        return int(QDialog::Rejected);
    });
    rec->answerYes(); // leave without saving
    list->SpeedButton3Click();
    rec->onModal({});
    EXPECT_EQ(shown, djbh);
}

} // namespace

namespace {

// Pictures of the editors for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(OrderEditorTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without the folder the test is skipped, so an ordinary run writes no pictures.
    if (dir.isEmpty()) GTEST_SKIP();
    // Y makes the supplier a required field, so the picture shows a label marked in red.
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('cgddgl_wldw','供应商','Y','')"), {});
    DocumentEditorFrame* e = editor();
    e->showNormal();
    e->resize(1000, 560);
    e->Edit1->setText(QStringLiteral("R1"));
    e->Edit1Exit();
    e->Edit3->setText(QStringLiteral("G1"));
    e->Edit3Exit();
    e->ComboBox51->setEditText(e->ComboBox51->itemText(0));
    e->Edit10->setText(QStringLiteral("月底前到货"));
    addLine(*e, QStringLiteral("P1"));
    addLine(*e, QStringLiteral("P2"));
    addLine(*e, QStringLiteral("P3"));
    type(*e, 0, "sl", QStringLiteral("3"));
    type(*e, 1, "sl", QStringLiteral("12"));
    type(*e, 2, "sl", QStringLiteral("100"));
    type(*e, 1, "bz", QStringLiteral("加急"));
    QApplication::processEvents();
    e->grab().save(dir + QStringLiteral("/cgddgladd.png"));
    ASSERT_TRUE(e->SpeedButton2Click());
    QApplication::processEvents();
    e->grab().save(dir + QStringLiteral("/cgddgladd_saved.png"));
    const QString saved = e->Edit6->text();
    e = editor("Tsp_cgddglupdate_frm", saved);
    e->showNormal();
    e->resize(1000, 560);
    QApplication::processEvents();
    e->grab().save(dir + QStringLiteral("/cgddglupdate.png"));
    for (const char* name : {"Tsp_cgddglsz_frm", "Tsp_cgzhglsz_frm"}) {
        std::unique_ptr<QWidget> d(shell::findForm(QString::fromLatin1(name))->create());
        d->show();
        QApplication::processEvents();
        d->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
}

} // namespace

namespace {

// Keys typed into the grid's cells reach the lines as a user would type them.
TEST_F(OrderEditorTest, TypingIntoTheGridCellsByKeyboard) {
    DocumentEditorFrame* e = editor();
    e->showNormal();
    e->resize(1000, 560);
    addLine(*e, QStringLiteral("P1"));
    addLine(*e, QStringLiteral("P2"));
    QApplication::processEvents();
    grid::DBGrid* g = e->DBGridEh1;
    // Types into one cell: click it, open its editor with F2, select the old text, send the new
    // one and press Enter. The cell editor is found as the widget that has the focus. An ASSERT
    // here leaves the lambda alone, and the test goes on.
    auto typeInto = [&](int row, const char* field, const QString& keys) {
        const QModelIndex at = g->model()->index(row, g->columnIndex(QString::fromLatin1(field)));
        g->setFocus();
        g->setCurrentIndex(at);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(at).center());
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* editorBox = QApplication::focusWidget();
        ASSERT_NE(editorBox, nullptr);
        ASSERT_NE(editorBox, g) << "no cell editor opened for " << field;
        QTest::keySequence(editorBox, QKeySequence::SelectAll);
        for (const QChar ch : keys) { // as an input method delivers them, Chinese included
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editorBox, &press);
        }
        QTest::keyClick(editorBox, Qt::Key_Return);
        QApplication::processEvents();
    };
    typeInto(0, "sl", QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 4);
    EXPECT_DOUBLE_EQ(cell(*e, 0, "je"), 10); // 4 × 2.5
    // The price is typed while the quantity is still 0, then the quantity. 3.333 is rounded to
    // 3.33 first, so the amount is 9.99; from 3.333 itself, 9.999 would have become 10.
    typeInto(1, "dj", QStringLiteral("3.333"));
    typeInto(1, "sl", QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(cell(*e, 1, "dj"), 3.33);
    EXPECT_DOUBLE_EQ(cell(*e, 1, "je"), 9.99);
    typeInto(1, "bz", QStringLiteral("加急"));
    EXPECT_EQ(e->ClientDataSet1->value(1, e->ClientDataSet1->fieldIndex("bz")).toString(), QStringLiteral("加急"));

    rec->clear();
    typeInto(0, "sl", QStringLiteral("-2"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("必须为不能小于零的小数类型的数量!"));
    EXPECT_DOUBLE_EQ(cell(*e, 0, "sl"), 4);
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);
    // The refused figure must be gone from the grid's display as well as from the dataset, so both
    // are asked.
    EXPECT_EQ(g->model()->index(0, g->columnIndex(QStringLiteral("sl"))).data().toString(), QStringLiteral("4"));
    if (const QString dir = qEnvironmentVariable("INVFREE_SHOTS"); !dir.isEmpty())
        e->grab().save(dir + QStringLiteral("/cgddgladd_typed.png"));

    // Esc in the grid asks about the unsaved lines; No keeps everything.
    rec->clear();
    rec->answerNo();
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据没有保存,真的要退出吗?"));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);
    // The window's own close box asks the same; Yes closes.
    rec->clear();
    rec->answerYes();
    e->close();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据没有保存,真的要退出吗?"));
    EXPECT_FALSE(e->isVisible());
}

TEST_F(OrderEditorTest, SupplierLinksComeIntoTheEditorThatOpenedThem) {
    run(QStringLiteral("insert into sp_sp_gysb (gysbh,spbh,spdj,gyslh,bz) values ('G1','P2',9.75,'GL-2','')"), {});
    // The code tells the picker which editor called it: 12 for a new order, 13 for modifying one
    // and 18 for a third editor that has the same menu item.
    const struct {
        const char* cls;
        int code;
    } editors[] = {{"Tsp_cgddgladd_frm", 12}, {"Tsp_cgddglupdate_frm", 13}, {"Tsp_cghhgladd_frm", 18}};
    for (const auto& [cls, expected] : editors) {
        SCOPED_TRACE(cls);
        const bool modify = QLatin1String(cls) == QLatin1String("Tsp_cgddglupdate_frm");
        const QString djbh = modify ? enterOrder(*editor()) : QString();
        frames::DocumentEditorFrame* e = editor(cls, djbh);
        QAction* item = e->findChild<QAction*>(QStringLiteral("MenuItem2"));
        ASSERT_NE(item, nullptr);
        e->Edit3->clear();
        item->trigger();
        EXPECT_EQ(rec->lastText(), QStringLiteral("供应商编号不能为空!"));
        e->Edit3->setText(QStringLiteral("G1"));
        const int lines = e->ClientDataSet1->recordCount();
        int code = 0;
        QString partner;
        rec->onModal([&](QDialog* d) {
            if (auto* picker = qobject_cast<Tsp_gys_spglselect_frm*>(d)) {
                code = handedCode(d);
                partner = picker->partner();
                picker->SpeedButton55Click();
            }
            return int(QDialog::Rejected);
        });
        if (modify) rec->answerYes(); // P2 is in the order already
        item->trigger();
        rec->onModal({});
        EXPECT_EQ(code, expected);
        EXPECT_EQ(partner, QStringLiteral("G1"));
        ASSERT_EQ(e->ClientDataSet1->recordCount(), lines + 1);
        // 9.75 is the price in the supplier's link, not the 4 that P2 costs when it is added by
        // number.
        EXPECT_DOUBLE_EQ(cell(*e, lines, "dj"), 9.75);
        rec->answerYes();
        e->SpeedButton4Click();
    }
}

TEST_F(OrderEditorTest, AChoiceInTheStockAlarmsComesIntoTheOrder) {
    run(QStringLiteral(
            "insert into sp_spb (spbh,spmc,spdwmc,spkcxx,spjj,spty) values ('LOW','缺货品','个',5,3.5,'N')"),
        {});
    // The stock alarms use codes of their own, 3 for a new order and 4 for modifying one, where
    // the supplier links use 12 and 13.
    for (const auto& [cls, expected] : {std::pair{"Tsp_cgddgladd_frm", 3}, std::pair{"Tsp_cgddglupdate_frm", 4}}) {
        SCOPED_TRACE(cls);
        const bool modify = QLatin1String(cls) == QLatin1String("Tsp_cgddglupdate_frm");
        const QString djbh = modify ? enterOrder(*editor()) : QString();
        frames::DocumentEditorFrame* e = editor(cls, djbh);
        QAction* item = e->findChild<QAction*>(QStringLiteral("N1"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QStringLiteral("库存报警信息"));
        const int lines = e->ClientDataSet1->recordCount();
        int code = 0;
        rec->onModal([&](QDialog* d) {
            if (auto* alarms = qobject_cast<Tsp_kcbjselect_frm*>(d)) {
                code = handedCode(d);
                alarms->CheckBox1->setChecked(false);
                // The button takes the picker's current row, so LOW is located first. Its spjj of
                // 3.5 becomes the price of the new line.
                EXPECT_TRUE(alarms->ADOQuery1->locate(QStringLiteral("spbh"), QStringLiteral("LOW")));
                alarms->SpeedButton3->click();
            }
            return int(QDialog::Rejected);
        });
        item->trigger();
        rec->onModal({});
        EXPECT_EQ(code, expected);
        ASSERT_EQ(e->ClientDataSet1->recordCount(), lines + 1);
        EXPECT_EQ(e->ClientDataSet1->fieldByName(QStringLiteral("spbh")).asString(), QStringLiteral("LOW"));
        EXPECT_DOUBLE_EQ(cell(*e, lines, "dj"), 3.5);
        rec->answerYes();
        e->SpeedButton4Click();
    }
}

} // namespace
