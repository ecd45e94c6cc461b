/*
 * Drives the entry editors, list frames and settings dialogs of the two stock document types 其它入库
 * and 其它出库 through their own buttons and fields, then checks both the widgets and the database
 * rows. Nearly every test loops over both types, whose differences lie in codes, captions, tables
 * and default prices. The fixture seeds products, a handler, a partner and two warehouses, and
 * owns one editor at a time, so opening another ends the life of the previous one. Messages,
 * questions and modal dialogs go through rec: answers and dialog handlers must be set up before
 * the click that needs them, and texts are cleared before an exact comparison.
 */
#include "other_fixture.h"

#include "documents/stock/other_editors.h"
#include "frames/document_editor.h"
#include "frames/document_list.h"
#include "frames/entry_settings.h"
#include "frames/line_target.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "platform/report/report.h"
#include "shell/sp_public_unit.h"
#include "support/editor_hand_over.h"
#include "support/document_checks.h"
#include "support/hand_over.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using frames::DocumentEditorFrame;
using stock::OtherType;

constexpr OtherType R = OtherType::Receipt;
constexpr OtherType I = OtherType::Issue;
const OtherType kBoth[] = {R, I};

// Used just to label failures in the traces; the names that are shown and stored come from
// typeName.
const char* name(OtherType t) { return t == R ? "receipt" : "issue"; }

// What each type shows and stores, written out: its name, its warehouse's caption and its code.
QString typeName(OtherType t) { return t == R ? QStringLiteral("其它入库") : QStringLiteral("其它出库"); }
// Also the start of the save refusals and the name stored in the warehouse's settings row, so a
// changed caption shows up in several tests.
QString warehouseCaption(OtherType t) { return t == R ? QStringLiteral("入库仓库") : QStringLiteral("出库仓库"); }
// Builds settings keys such as qtrkgl_dj and class names such as Tsp_qtrkgladd_frm.
QString code(OtherType t) { return t == R ? QStringLiteral("qtrk") : QStringLiteral("qtck"); }

// Fixture with one editor and known master data: whatever is not seeded here, such as warehouse 后仓
// or partner W7, serves the tests as an unknown entry.
class OtherEditorTest : public OtherDocumentsTest {
protected:
    // The six prices of P1 all differ (1, 2.5, 3, 4, 5, 6), so a line's price tells which column
    // it came from. Keep them distinct when changing the data, and note that expected totals
    // elsewhere are worked out from 2.5, 4, 6 and 8.
    void SetUp() override {
        OtherDocumentsTest::SetUp();
        run(QStringLiteral(
                "insert into sp_spb (spbh,spmc,sptxm,spgg,spdwmc,spflbh,spflmc,spcbj,spjj,spbj,spzdbj,"
                "sppfj,spsj,spty) values ('P1','螺丝','6901','M6','个','0001','五金',1,2.5,3,4,5,6,'N'),"
                "('P2','螺母','6902','M8','个','0001','五金',1,4,5,6,7,8,'N')"),
            {});
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,dh,cz,ty) values "
                           "('W1','甲单位','北京路1号','010-1','010-2','N')"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('C1','总仓'),('C2','分仓')"), {});
    }
    // The editor is deleted before the base class tears down, so it does not outlive what that
    // class set up. The pointer may stay stale, because each test gets a fresh fixture object.
    void TearDown() override {
        delete m_editor;
        OtherDocumentsTest::TearDown();
    }

    // Opens the add editor when djbh is empty and the modify editor otherwise, looked up by class
    // name as the program's forms are. Any pointer from an earlier call is dangling afterwards,
    // including the editor that enter left open.
    DocumentEditorFrame* editor(OtherType t, const QString& djbh = {}) {
        delete m_editor;
        const QString cls = stock::otherRow(t).className(djbh.isEmpty() ? u"gladd" : u"glupdate");
        const shell::FormFactory* f = shell::findForm(cls);
        EXPECT_NE(f, nullptr) << cls.toStdString();
        if (!f) return nullptr;
        m_editor = qobject_cast<DocumentEditorFrame*>(f->create());
        EXPECT_NE(m_editor, nullptr);
        // A fixed date makes document numbers predictable: 2026-03-01 gives 260301, so the first
        // receipt is KR2603010001.
        m_editor->setNumberDate(QDate(2026, 3, 1));
        if (!djbh.isEmpty()) m_editor->setDocument(djbh);
        m_editor->show();
        return m_editor;
    }

    // The way of adding by typed number. It reports nothing, so callers look at the lines
    // afterwards; whether the line went in depends on the editor's state and on the answer to a
    // duplicate question.
    static void addLine(DocumentEditorFrame& e, const QString& spbh) {
        e.Edit5->setText(spbh);
        e.SpeedButton7Click();
    }
    // A product as a picker hands it over, under the caller code of the editor's kind.
    static void pick(DocumentEditorFrame& e, frames::PickerChannel channel, int code, const QString& spbh) {
        // The code has to fit both the type and the mode of the editor: a new receipt has 87 for
        // products and 9 for stock, a modified one 89 and 10. A failed ASSERT here leaves only
        // this helper; the test itself runs on.
        const frames::HandOver handOver = statedHandOver(&e, channel, code);
        ASSERT_TRUE(handOver.isSet()) << code;
        const frames::LineRoute* route = &handOver.route();
        // The lines must go to this very editor, compared as its LineTarget base.
        ASSERT_EQ(handOver.lines(), static_cast<frames::LineTarget*>(&e)) << code;
        db::Query q;
        q.sql().add(QStringLiteral("select * from sp_spb where spbh=:a"));
        q.paramByName("a").setValue(spbh);
        q.open();
        // The whole product row is handed over, keyed by column name, so prices and bar code
        // travel with it.
        QVariantMap row;
        for (const QString& f : q.fieldNames())
            row.insert(f, q.fieldByName(f).value());
        // A product that is already in the document raises a question first, so the caller queues
        // a yes before picking it again.
        EXPECT_EQ(frames::addProductLine(*route, e, row, &e), frames::LineOutcome::Added);
    }
    // Writes through the grid's model in the edit role, so rounding, checks and the recalculated
    // amount apply as they do for input in the grid. Returns false when the value is refused, as
    // for a quantity of -1. The column is found by field name, independent of the grid's order.
    static bool type(DocumentEditorFrame& e, int row, const char* field, const QVariant& text) {
        const int col = e.DBGridEh1->columnIndex(QString::fromLatin1(field));
        EXPECT_GE(col, 0) << field;
        QAbstractItemModel* m = e.DBGridEh1->model();
        return m->setData(m->index(row, col), text, Qt::EditRole);
    }
    // Reads the data set behind the grid, so comparisons see the held value and not its display
    // format.
    static QVariant cell(DocumentEditorFrame& e, int row, const char* field) {
        return e.ClientDataSet1->value(row, e.ClientDataSet1->fieldIndex(field));
    }
    // Setting text does not move the focus, so the exit handlers are called by hand after the
    // numbers R1 and W1. The warehouse is plain text here and may be one that does not exist; the
    // save is what refuses it.
    static void fillHeader(DocumentEditorFrame& e, const QString& warehouse = QStringLiteral("总仓")) {
        e.Edit1->setText(QStringLiteral("R1"));
        e.Edit1Exit();
        e.ComboBox120->setEditText(warehouse);
        e.Edit3->setText(QStringLiteral("W1"));
        e.Edit3Exit();
    }
    QString messages() const { return rec->texts().join(QLatin1Char('|')); }
    // First column of the first row. With no row it gives an invalid QVariant, which converts to 0
    // or an empty string, so a check against 0 cannot tell a missing row from a stored zero.
    static QVariant value(const QString& sql) {
        db::Query q;
        q.sql().add(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0, 0);
    }

    // A saved document: P1 × 3 typed, P2 × 2 from the product picker.
    QString enter(OtherType t) {
        // Leaves the saved add editor open in m_editor. With default prices the total is 3 x 2.5 +
        // 2 x 4 = 15.5 for a receipt and 3 x 6 + 2 x 8 = 34 for an issue. Two different products
        // are used, so no duplicate question comes up.
        DocumentEditorFrame* e = editor(t);
        fillHeader(*e);
        addLine(*e, QStringLiteral("P1"));
        pick(*e, frames::PickerChannel::Product, t == R ? 87 : 91, QStringLiteral("P2"));
        type(*e, 0, "sl", QStringLiteral("3"));
        type(*e, 1, "sl", QStringLiteral("2"));
        EXPECT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        return e->Edit6->text();
    }

    DocumentEditorFrame* m_editor = nullptr;
};

// Checks both modes, since the add and modify editors are separate classes with different titles
// and buttons.
TEST_F(OtherEditorTest, EditorsShowTheirCaptionsAndHeaderParts) {
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        DocumentEditorFrame* e = editor(t);
        const QString w = warehouseCaption(t);
        EXPECT_EQ(e->windowTitle(), t == R ? QStringLiteral("添加其它入库") : QStringLiteral("添加其它出库"));
        EXPECT_EQ(e->Label120->text(), w);
        EXPECT_TRUE(e->isRequired(e->Label120));
        EXPECT_EQ(e->Label2->text(), QStringLiteral("往来单位编号"));
        EXPECT_EQ(e->Label3->text(), QStringLiteral("往来单位名称"));
        EXPECT_EQ(e->SpeedButton111->text(), QStringLiteral("商品库存信息&B"));
        // Parts that these types do not have are null pointers, not hidden widgets, so shared code
        // has to test them before use.
        EXPECT_EQ(e->Edit7, nullptr);
        EXPECT_EQ(e->SpeedButton34, nullptr);
        EXPECT_EQ(e->ComboBox92, nullptr);
        EXPECT_EQ(e->Edit91, nullptr);
        QStringList titles;
        for (const grid::DBGrid::Column& c : e->DBGridEh1->columns())
            titles << c.title;
        EXPECT_EQ(titles, (QStringList{"商品编号", "商品名称", "商品规格", "分类名称", "单位", "数量", "单价",
                                       "备注", "金额"}));
        enter(t);
        // The number is copied out of the old editor before editor() deletes it. From enter on, e
        // is stale until this assignment.
        e = editor(t, m_editor->Edit6->text());
        EXPECT_EQ(e->windowTitle(), t == R ? QStringLiteral("修改其它入库") : QStringLiteral("修改其它出库"));
        EXPECT_EQ(e->SpeedButton1, nullptr);
    }
}

// Figures are rounded to two decimals as they are entered, and the amount is worked out from the
// rounded figures. The save then has to store those same values.
TEST_F(OtherEditorTest, LineFiguresFollowTheMasks) {
    struct Step {
        const char* field;
        const char* text;
        double sl, dj, je; // the line after the step
    };
    // The steps build on each other on one line. 0.333 becomes 0.33, and 3 x 0.33 gives 0.99. The
    // typed 12 survives a change of the remark but gives way to 5 x 0.33 = 1.65 once the quantity
    // changes. 0.001 rounds to 0, which takes the amount to 0 as well.
    const Step steps[] = {
        {"dj", "0.333", 0, 0.33, 0}, // a new line keeps its amount until its figures change
        {"sl", "3", 3, 0.33, 0.99},  {"je", "12", 3, 0.33, 12}, // a typed amount stays
        {"bz", "样品", 3, 0.33, 12}, {"sl", "5", 5, 0.33, 1.65}, {"sl", "0.001", 0, 0.33, 0},
    };
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        DocumentEditorFrame* e = editor(t);
        fillHeader(*e);
        addLine(*e, QStringLiteral("P1"));
        for (const Step& s : steps) {
            SCOPED_TRACE(s.text);
            ASSERT_TRUE(type(*e, 0, s.field, QString::fromUtf8(s.text)));
            EXPECT_DOUBLE_EQ(cell(*e, 0, "sl").toDouble(), s.sl);
            EXPECT_DOUBLE_EQ(cell(*e, 0, "dj").toDouble(), s.dj);
            EXPECT_DOUBLE_EQ(cell(*e, 0, "je").toDouble(), s.je);
        }
        // The last step left the quantity at 0, which the grid accepts but the save refuses.
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("商品编号P1的数量要大于0!")});
        rec->clear();
        // A negative quantity is refused already on entry, unlike zero.
        EXPECT_FALSE(type(*e, 0, "sl", QStringLiteral("-1")));
        EXPECT_EQ(rec->lastText(), QStringLiteral("必须为不能小于零的小数类型的数量!"));
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("3")));
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        db::Query q;
        q.sql().add(QStringLiteral("select sl,dj,je from %1").arg(lineTable(t)));
        q.open();
        EXPECT_DOUBLE_EQ(q.value(0, 1).toDouble(), 0.33);
        EXPECT_DOUBLE_EQ(q.value(0, 2).toDouble(), 0.99);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("select ze from %1").arg(headerTable(t))).toDouble(), 0.99);
    }
}

// With price setting 7 a line starts at price 0 although P1 has prices, and the figures typed
// later count as usual.
TEST_F(OtherEditorTest, PriceSevenThenFiguresAndATypedAmountMakeTheTotal) {
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        // Settings are cleared first, so the row inserted next is the only one in the table when
        // the editor opens.
        run(QStringLiteral("delete from sp_kdszb"), {});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'单价','N','7')"),
            {code(t) + QStringLiteral("gl_dj")});
        DocumentEditorFrame* e = editor(t);
        fillHeader(*e);
        addLine(*e, QStringLiteral("P1"));
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj").toDouble(), 0);
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("5")));
        ASSERT_TRUE(type(*e, 0, "dj", QStringLiteral("2")));
        EXPECT_DOUBLE_EQ(cell(*e, 0, "je").toDouble(), 10);
        // The typed 12 replaces 5 x 2 = 10, and the total adds up the amounts as they stand
        // instead of multiplying again. Line and header must both store 12.
        ASSERT_TRUE(type(*e, 0, "je", QStringLiteral("12")));
        EXPECT_DOUBLE_EQ(e->total(), 12);
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_DOUBLE_EQ(value(QStringLiteral("select je from %1").arg(lineTable(t))).toDouble(), 12);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("select ze from %1").arg(headerTable(t))).toDouble(), 12);
    }
}

// The price of a new line depends on the type, on the stored setting and on whether the line comes
// by number, from the product picker or from the stock picker.
TEST_F(OtherEditorTest, PriceKindsByWayOfAdding) {
    // P1: spjj 2.5, spsj 6.
    struct Case {
        OtherType type;
        const char* kind; // null: no settings row
        double byNumber, byProductPicker, byStockPicker;
    };
    // With no row a receipt takes 2.5 and an issue 6. Settings 1, 2 and 6 give 1, 2.5 and 6
    // however the line is added. An unknown 9 differs by type: a receipt stays at 2.5, while an
    // issue takes 2.5 by number or product picker but 6 from the stock picker. For an issue an
    // empty setting acts like 9, not like a missing row.
    const Case cases[] = {
        {I, nullptr, 6, 6, 6}, {R, nullptr, 2.5, 2.5, 2.5}, {R, "9", 2.5, 2.5, 2.5}, {I, "9", 2.5, 2.5, 6},
        {I, "", 2.5, 2.5, 6},  {R, "6", 6, 6, 6},           {I, "2", 2.5, 2.5, 2.5}, {I, "1", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.type)) + " " + (c.kind ? c.kind : "none"));
        run(QStringLiteral("delete from sp_kdszb"), {});
        if (c.kind)
            run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'单价','N',:b)"),
                {code(c.type) + QStringLiteral("gl_dj"), QString::fromLatin1(c.kind)});
        DocumentEditorFrame* e = editor(c.type);
        addLine(*e, QStringLiteral("P1"));
        // P1 is added three times, so the second and third additions each ask whether to add it
        // again.
        rec->answerYes(2);
        pick(*e, frames::PickerChannel::Product, c.type == R ? 87 : 91, QStringLiteral("P1"));
        pick(*e, frames::PickerChannel::Stock, c.type == R ? 9 : 11, QStringLiteral("P1"));
        // The cells of rows 0 to 2 are read next, so a refused line has to stop the test here.
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 3);
        EXPECT_DOUBLE_EQ(cell(*e, 0, "dj").toDouble(), c.byNumber);
        EXPECT_DOUBLE_EQ(cell(*e, 1, "dj").toDouble(), c.byProductPicker);
        EXPECT_DOUBLE_EQ(cell(*e, 2, "dj").toDouble(), c.byStockPicker);
    }
}

// Follows a new document from the editor into its tables: number, header fields copied from master
// data, lines and the counter row.
TEST_F(OtherEditorTest, ANewSaveIsNumberedAndStoresNoBarCode) {
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        DocumentEditorFrame* e = editor(t);
        fillHeader(*e);
        addLine(*e, QStringLiteral("P1"));
        EXPECT_TRUE(cell(*e, 0, "sptxm").toString().isEmpty()) << "增行 brings no bar code";
        pick(*e, frames::PickerChannel::Product, t == R ? 87 : 91, QStringLiteral("P2"));
        rec->answerYes(); // P2 again
        pick(*e, frames::PickerChannel::Stock, t == R ? 9 : 11, QStringLiteral("P2"));
        // The picked line carries its bar code in the editor, which makes the empty column in the
        // saved rows a result of the save and not of the picker.
        EXPECT_EQ(cell(*e, 1, "sptxm").toString(), QStringLiteral("6902"));
        for (int r = 0; r < 3; ++r)
            ASSERT_TRUE(type(*e, r, "sl", QStringLiteral("1")));
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        const QString prefix = t == R ? QStringLiteral("KR") : QStringLiteral("KC");
        // Prefix, two-digit year, month and day, then a four-digit serial. Each prefix counts for
        // itself, so both types start at 0001.
        EXPECT_EQ(e->Edit6->text(), prefix + QStringLiteral("2603010001"));
        db::Query h;
        h.sql().add(QStringLiteral("select * from %1").arg(headerTable(t)));
        h.open();
        ASSERT_EQ(h.recordCount(), 1);
        EXPECT_EQ(h.fieldByName("ckbh").asString(), QStringLiteral("C1"));
        EXPECT_EQ(h.fieldByName("ckmc").asString(), QStringLiteral("总仓"));
        EXPECT_EQ(h.fieldByName("wldwmc").asString(), QStringLiteral("甲单位"));
        EXPECT_EQ(h.fieldByName("dz").asString(), QStringLiteral("北京路1号"));
        EXPECT_EQ(h.fieldByName("jbrxm").asString(), QStringLiteral("张三"));
        EXPECT_EQ(h.fieldByName("sfsh").asString(), QStringLiteral("N"));
        // value() binds no parameters, so the number replaces :x as a quoted literal.
        EXPECT_EQ(
            value(QStringLiteral("select count(*) from %1 where djbh=:x")
                      .arg(lineTable(t))
                      .replace(QStringLiteral(":x"), QLatin1Char('\'') + e->Edit6->text() + QLatin1Char('\'')))
                .toInt(),
            3);
        EXPECT_EQ(value(QStringLiteral("select count(*) from %1 where coalesce(sptxm,'')<>''").arg(lineTable(t)))
                      .toInt(),
                  0);
        // The first save also creates the counter row for the prefix, named after the document
        // type.
        EXPECT_EQ(value(QStringLiteral("select mc from sp_lsh where dh='%1'").arg(prefix)).toString(),
                  typeName(t));
    }
}

// One editor goes through each refusal in turn and is then saved, so a refusal must leave the
// entered document usable.
TEST_F(OtherEditorTest, SaveRefusalsAndAFailedLineLeaveNothing) {
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        const QString w = warehouseCaption(t);
        DocumentEditorFrame* e = editor(t);
        fillHeader(*e, QStringLiteral("后仓"));
        addLine(*e, QStringLiteral("P1"));
        addLine(*e, QStringLiteral("P2"));
        type(*e, 0, "sl", 1);
        type(*e, 1, "sl", 1);
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{w + QStringLiteral("不存在!")});
        e->ComboBox120->setEditText(QString());
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{w + QStringLiteral("不能为空!")});
        e->ComboBox120->setEditText(QStringLiteral("分仓"));
        // Edit3Exit is left out on purpose of the check: the unknown number reaches the save
        // unresolved, and the save has to look it up itself.
        e->Edit3->setText(QStringLiteral("W7"));
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("往来单位信息中没有这个往来单位编号!")});
        e->Edit3->setText(QStringLiteral("W1"));

        const QString prefix = t == R ? QStringLiteral("KR") : QStringLiteral("KC");
        // The counter stands at 4, so the next document must become 0005.
        run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values (:a,'4',:b,:c)"),
            {prefix, typeName(t), prefix + QStringLiteral("2603010004")});
        // P1 goes in before P2 fails, so the database already holds part of the document when the
        // error comes. The save has to roll back the header, the first line and the counter
        // together.
        run(QStringLiteral("create trigger refuse_p2 before insert on %1 when new.spbh='P2' "
                           "begin select raise(abort, 'refused'); end")
                .arg(lineTable(t)),
            {});
        rec->clear();
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("保存商品编号P2时出现错误!")});
        EXPECT_EQ(value(QStringLiteral("select count(*) from %1").arg(headerTable(t))).toInt(), 0);
        EXPECT_EQ(value(QStringLiteral("select count(*) from %1").arg(lineTable(t))).toInt(), 0);
        // The counter is back at 4 and the editor shows no number, so the failed attempt uses up
        // no serial.
        EXPECT_EQ(value(QStringLiteral("select lsh||' '||zhdh from sp_lsh where dh='%1'").arg(prefix)).toString(),
                  QStringLiteral("4 ") + prefix + QStringLiteral("2603010004"));
        EXPECT_TRUE(e->Edit6->text().isEmpty());
        // Dropped both to let the retry through and because the second type creates a trigger of
        // the same name.
        run(QStringLiteral("drop trigger refuse_p2"), {});
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        EXPECT_EQ(e->Edit6->text(), prefix + QStringLiteral("2603010005"));
        EXPECT_EQ(value(QStringLiteral("select ckbh from %1").arg(headerTable(t))).toString(),
                  QStringLiteral("C2"));
    }
}

// A modification touches only the lines that changed: kept rows retain their ids, the deleted one
// goes and added ones get new rows at the end.
TEST_F(OtherEditorTest, ModifyAppliesLineChangesByIdAndKeepsBarCodes) {
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        const QString djbh = enter(t);
        addLine(*m_editor, QStringLiteral("P1")); // saved: nothing more goes in
        const QString lines = lineTable(t);
        // A third line written straight to the table, so that a kept line follows the deleted one
        // and a shift between rows would be noticed.
        run(QStringLiteral("insert into %1 (djbh,spbh,spmc,sl,dj,je) values (:a,'P2','螺母',4,1,4)").arg(lines),
            {djbh});
        // Each line as id, product and bar code in one string, ordered by id, so equal strings
        // mean the same stored row. recNo counts from 1 and value from 0, hence the minus one.
        auto ids = [&] {
            QStringList out;
            db::Query q;
            q.sql().add(
                QStringLiteral("select id,spbh,coalesce(sptxm,'') from %1 where djbh=:a order by id").arg(lines));
            q.paramByName("a").setValue(djbh);
            q.open();
            for (q.first(); !q.eof(); q.next())
                out << q.value(q.recNo() - 1, 0).toString() + QLatin1Char(' ') +
                           q.value(q.recNo() - 1, 1).toString() + QLatin1Char(' ') +
                           q.value(q.recNo() - 1, 2).toString();
            return out;
        };
        const QStringList before = ids();
        ASSERT_EQ(before.size(), 3);

        DocumentEditorFrame* e = editor(t, djbh);
        ASSERT_EQ(e->ClientDataSet1->recordCount(), 3);
        // Rows count from 0, so this selects the P2 line that enter saved; the yes answers the
        // question before the deletion.
        e->ClientDataSet1->moveTo(1);
        rec->answerYes();
        e->SpeedButton10Click();
        // P1 and the directly inserted P2 are still in the document, so both additions ask.
        rec->answerYes(2);
        pick(*e, frames::PickerChannel::Product, t == R ? 89 : 93, QStringLiteral("P1"));
        addLine(*e, QStringLiteral("P2"));
        ASSERT_TRUE(type(*e, 2, "sl", QStringLiteral("1")));
        ASSERT_TRUE(type(*e, 3, "sl", QStringLiteral("1")));
        e->ComboBox120->setEditText(QStringLiteral("分仓"));
        ASSERT_TRUE(e->SpeedButton2Click()) << messages().toStdString();
        const QStringList after = ids();
        ASSERT_EQ(after.size(), 4);
        // before[1] is gone, so before[2] moves up to second place with its id unchanged.
        EXPECT_EQ(after[0], before[0]);
        EXPECT_EQ(after[1], before[2]);
        // Unlike a new save, a modification stores the bar code of a picked line. The P2 added by
        // number has none, which leaves the trailing space in the next check.
        EXPECT_TRUE(after[2].endsWith(QStringLiteral(" P1 6901"))) << after[2].toStdString();
        EXPECT_TRUE(after[3].endsWith(QStringLiteral(" P2 "))) << after[3].toStdString();
        EXPECT_EQ(value(QStringLiteral("select ckbh||ckmc from %1").arg(headerTable(t))).toString(),
                  QStringLiteral("C2分仓"));
        EXPECT_EQ(e->Edit6->text(), djbh);
        run(QStringLiteral("delete from %1").arg(headerTable(t)), {});
    }
}

// Two ways for a modification to fail after the editor was opened: the database rejects a line, or
// someone else approves the document.
TEST_F(OtherEditorTest, ModifyRefusesAFailedLineChangeAndADocumentApprovedMeanwhile) {
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        const QString djbh = enter(t);
        DocumentEditorFrame* e = editor(t, djbh);
        ASSERT_TRUE(type(*e, 0, "sl", QStringLiteral("9")));
        run(QStringLiteral(
                "create trigger refuse_up before update on %1 begin select raise(abort, 'refused'); end")
                .arg(lineTable(t)),
            {});
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), t == R ? QStringLiteral("保存其它入库记录时出现错误!")
                                          : QStringLiteral("保存其它出库记录时出现错误!"));
        run(QStringLiteral("drop trigger refuse_up"), {});
        // The editor still holds the unapproved state it loaded, so the save has to check the
        // stored flag again.
        run(QStringLiteral("update %1 set sfsh='Y'").arg(headerTable(t)), {});
        EXPECT_FALSE(e->SpeedButton2Click());
        EXPECT_EQ(rec->lastText(), QStringLiteral("审核过的单据不能修改!"));
        // The first line still has the saved 3 and not the typed 9, so neither attempt left a
        // change behind.
        EXPECT_DOUBLE_EQ(value(QStringLiteral("select sl from %1 order by id").arg(lineTable(t))).toDouble(), 3);
        run(QStringLiteral("delete from %1").arg(headerTable(t)), {});
    }
}

// Each type and mode has its own pair of caller codes, and the code decides which editor receives
// the picked product and what the duplicate question says.
TEST_F(OtherEditorTest, EachCallerCodeFillsItsOwnEditor) {
    struct Case {
        OtherType type;
        bool modify;
        int product, stock;
    };
    const Case cases[] = {{R, false, 87, 9}, {R, true, 89, 10}, {I, false, 91, 11}, {I, true, 93, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const QString djbh = c.modify ? enter(c.type) : QString();
        DocumentEditorFrame* e = editor(c.type, djbh);
        const int lines = e->ClientDataSet1->recordCount();
        // Changed after opening, so the stock picker must get the editor's present text and not
        // the warehouse of the saved document.
        e->ComboBox120->setEditText(QStringLiteral("分仓"));
        QStringList shown;
        int code = 0;
        QString warehouse;
        // The handler stands in for the user: it notes what the dialog was handed and rejects it,
        // so no line is added. The code is overwritten by each dialog and therefore checked after
        // each click.
        rec->onModal([&](QDialog* d) {
            shown << d->metaObject()->className();
            code = handedCode(d);
            warehouse = handOverOf(d)->headerText(frames::HeaderTarget::Field::Warehouse);
            return int(QDialog::Rejected);
        });
        e->SpeedButton8Click();
        EXPECT_EQ(code, c.product);
        e->SpeedButton111Click();
        EXPECT_EQ(code, c.stock);
        EXPECT_EQ(warehouse, QStringLiteral("分仓"));
        // The handler captures locals of this pass by reference, so it is removed before they go
        // out of scope.
        rec->onModal({});
        EXPECT_EQ(shown, (QStringList{QStringLiteral("Tsp_spselect_frm"), QStringLiteral("Tsp_spkcselect_frm")}));
        // A modified document already holds P1, so both picks ask; in a new one only the second
        // does.
        rec->answerYes(2);
        pick(*e, frames::PickerChannel::Product, c.product, QStringLiteral("P1"));
        pick(*e, frames::PickerChannel::Stock, c.stock, QStringLiteral("P1"));
        EXPECT_EQ(e->ClientDataSet1->recordCount(), lines + 2);
        const QString question = QStringLiteral("%1中已经添加了这个商品编号,是否还要添加?").arg(typeName(c.type));
        EXPECT_EQ(statedHandOver(e, frames::PickerChannel::Product, c.product).route().duplicateMessage(),
                  question);
        run(QStringLiteral("delete from %1").arg(headerTable(c.type)), {});
        run(QStringLiteral("delete from %1").arg(lineTable(c.type)), {});
    }
}

TEST_F(OtherEditorTest, TheListsOpenTheirEditorsAndDialogsByClass) {
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        header(t, QStringLiteral("D1"));
        auto* list = open<frames::DocumentListFrame>(listClass(t));
        QStringList shown;
        // Each dialog is rejected at once, as only its class matters. The buttons open, in click
        // order, the add editor, the modify editor, the search and the settings.
        rec->onModal([&shown](QDialog* d) {
            shown << d->metaObject()->className();
            return int(QDialog::Rejected);
        });
        list->SpeedButton2Click();
        list->SpeedButton3Click();
        list->SpeedButton5Click();
        list->SpeedButton12Click();
        rec->onModal({});
        const QString c = code(t);
        EXPECT_EQ(shown, (QStringList{"Tsp_" + c + "gladd_frm", "Tsp_" + c + "glupdate_frm",
                                      "Tsp_" + c + "glfind_frm", "Tsp_" + c + "glsz_frm"}));
    }
}

TEST_F(OtherEditorTest, PrintFillsTheEditorsMemos) {
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        enter(t);
        DocumentEditorFrame* e = m_editor;
        ASSERT_TRUE(e->preparePrint());
        // A missing memo gives a readable mismatch instead of a null access.
        auto memo = [e](const char* name) {
            const report::ReportObject* o = e->frReport1->findObject(QString::fromLatin1(name));
            return o ? o->text : QStringLiteral("<none>");
        };
        EXPECT_EQ(memo("Memo22"), e->Edit6->text());
        EXPECT_EQ(memo("Memo18"), QStringLiteral("管理员"));
        EXPECT_EQ(memo("Memo24"), QStringLiteral("W1"));
        EXPECT_EQ(memo("Memo43"), QStringLiteral("北京路1号"));
        EXPECT_EQ(memo("Memo450"), QStringLiteral("总仓"));
        // The total in capitals, from the default prices: 15.5 for a receipt and 34 for an issue.
        EXPECT_EQ(memo("Memo88"), AmountToCapitals(t == R ? 3 * 2.5 + 2 * 4 : 3 * 6 + 2 * 8));
    }
}

// ---- entry settings -------------------------------------------------------------------

TEST_F(OtherEditorTest, SettingsDialogsOfferTheirPricesAndStoreFiveRows) {
    for (OtherType t : kBoth) {
        SCOPED_TRACE(name(t));
        const frames::DocumentTypeRow& row = stock::otherRow(t);
        const shell::FormFactory* f = shell::findForm(row.className(u"glsz"));
        ASSERT_NE(f, nullptr);
        std::unique_ptr<frames::EntrySettingsFrame> d(qobject_cast<frames::EntrySettingsFrame*>(f->create()));
        ASSERT_NE(d, nullptr);
        d->show();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("设置"));
        QStringList prices, checked;
        for (QRadioButton* b : d->priceButtons) {
            prices << b->text();
            if (b->isChecked()) checked << b->text();
        }
        EXPECT_EQ(prices, (QStringList{QStringLiteral("进价"), QStringLiteral("零售价"), QStringLiteral("0")}));
        // With nothing stored the checked button agrees with the price an editor uses without a
        // settings row: 2.5 for a receipt, 6 for an issue.
        EXPECT_EQ(checked, QStringList{t == R ? QStringLiteral("进价") : QStringLiteral("零售价")});
        EXPECT_EQ(d->CheckBox3->text(), QStringLiteral("往来单位"));
        EXPECT_EQ(d->CheckBox5, nullptr);
        EXPECT_EQ(d->CheckBox6, nullptr);

        d->ComboBox120->setEditText(QStringLiteral("后仓"));
        rec->clear();
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(),
                  QStringList{QStringLiteral("没有这个%1,请从下拉框中选择!").arg(warehouseCaption(t))});
        d->ComboBox120->setEditText(QStringLiteral("分仓"));
        d->Edit1->setText(QStringLiteral("R1"));
        d->CheckBox1->setChecked(true);
        d->CheckBox4->setChecked(true);
        d->SpeedButton1Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
        const QString p = code(t) + QStringLiteral("gl_");
        // Only keys of this type are kept, since the second pass also finds the rows stored for
        // the first.
        QMap<QString, QString> rows;
        for (auto [k, v] : support::entrySettingRows().asKeyValueRange())
            if (k.startsWith(p)) rows.insert(k, v);
        const QString price = t == R ? QStringLiteral("2") : QStringLiteral("6");
        // Each value reads as name, required flag and default. The contact row has no default at
        // all and holds null, while the partner row holds an empty string.
        EXPECT_EQ(rows, (QMap<QString, QString>{{p + "jbr", QStringLiteral("经办人|Y|R1")},
                                                {p + "ckmc", warehouseCaption(t) + QStringLiteral("|N|分仓")},
                                                {p + "wldw", QStringLiteral("往来单位|N|")},
                                                {p + "lxr", QStringLiteral("联系人|Y|<null>")},
                                                {p + "dj", QStringLiteral("单价|N|") + price}}));

        // A second save edits the five rows in place; the editor then takes the defaults.
        std::unique_ptr<frames::EntrySettingsFrame> again(qobject_cast<frames::EntrySettingsFrame*>(f->create()));
        again->show();
        EXPECT_EQ(again->Edit1->text(), QStringLiteral("R1"));
        // The last button is the one labelled 0, which is stored as 7 and read back by the editor
        // as PriceKind::Zero.
        again->priceButtons.last()->setChecked(true);
        again->SpeedButton1Click();
        // Still five rows after two saves; inserting again would give ten.
        EXPECT_EQ(value(QStringLiteral("select count(*) from sp_kdszb where gjz like '%1%'").arg(p)).toInt(), 5);
        EXPECT_EQ(value(QStringLiteral("select sz from sp_kdszb where gjz='%1dj'").arg(p)).toString(),
                  QStringLiteral("7"));
        DocumentEditorFrame* e = editor(t);
        // The setting stores only the number R1, and the editor looks up the name for it.
        EXPECT_EQ(e->Edit2->text(), QStringLiteral("张三"));
        EXPECT_EQ(e->ComboBox120->currentText(), QStringLiteral("分仓"));
        EXPECT_TRUE(e->isRequired(e->Label6));
        EXPECT_EQ(e->priceKind(), frames::PriceKind::Zero);
    }
}

} // namespace
