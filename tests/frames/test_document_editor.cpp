#include "frames/document_editor.h"
#include "frames/document_events.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "support/logintest.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using frames::DocumentEditorDescriptor;
using frames::DocumentEditorFrame;
using frames::LineField;

// A document type of the tests' own over the receipt tables: priced lines, one warehouse.
DocumentEditorDescriptor fixtureType() {
    DocumentEditorDescriptor d;
    d.className = QStringLiteral("Tsp_fixturegladd_frm");
    d.caption = QStringLiteral("添加测试单");
    d.headerTable = QStringLiteral("sp_cgzhb");
    d.lineTable = QStringLiteral("sp_cgzhjlb");
    d.numberCode = QStringLiteral("TT");
    d.numberName = QStringLiteral("测试单");
    d.settingsPrefix = QStringLiteral("fixture_");
    d.dateLabel = QStringLiteral("日期");
    d.warehouse = {QStringLiteral("入库仓库"), QStringLiteral("入库仓库不能为空!"),
                   QStringLiteral("入库仓库不存在!"), true};
    d.header << frames::HeaderPart::Warehouse << frames::HeaderPart::PartnerDocument << frames::HeaderPart::Contact
             << frames::HeaderPart::TaxRate << frames::HeaderPart::Settlement;
    d.pickerCaller = 15;
    LineField bz = frames::lineField("bz", "备注", 100, 250);
    bz.editable = true;
    d.lines = {frames::lineField("spbh", "商品编号", 60),
               frames::lineField("spmc", "商品名称", 100),
               frames::lineField("spgg", "商品规格", 60),
               frames::lineField("spflmc", "分类名称", 60),
               frames::lineField("spdwmc", "单位", 60),
               frames::lineFigure("sl", frames::Mask::Quantity, "数量", "总计", LineField::Sum),
               frames::lineFigure("dj", frames::Mask::Price, "单价"),
               bz,
               frames::lineFigure("je", frames::Mask::Amount, "金额", "总额", LineField::Sum),
               frames::lineField("djbh", "单据编号"),
               frames::lineField("spflbh", "分类编号", 0, 250)};
    return d;
}

class EditorFrameTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        run(QStringLiteral(
                "insert into sp_spb (spbh,spmc,spjj,spty) values ('P1','螺丝',2.5,'N'),('P2','螺母',4,'N')"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK1','主仓'),('CK2','二仓')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('G1','甲供应商','N')"), {});
    }
    void TearDown() override {
        editor.reset();
        LoggedInTest::TearDown();
    }

    DocumentEditorFrame& open(DocumentEditorDescriptor d = fixtureType()) {
        editor = std::make_unique<DocumentEditorFrame>(std::move(d));
        editor->setNumberDate(QDate(2025, 12, 25));
        editor->show();
        editor->activateWindow();
        QApplication::setActiveWindow(editor.get());
        QCoreApplication::processEvents();
        return *editor;
    }
    void addLine(const char* spbh) {
        editor->Edit5->setText(QString::fromLatin1(spbh));
        editor->SpeedButton7Click();
    }

    std::unique_ptr<DocumentEditorFrame> editor;
};

// A refused figure keeps the user in its cell, editing, whichever key left it.
TEST_F(EditorFrameTest, ARefusedCellValueKeepsTheFocusInThatCell) {
    const struct {
        Qt::Key key;
        const char* field;
        const char* text;
    } cases[] = {{Qt::Key_Return, "sl", "abc"},
                 {Qt::Key_Enter, "sl", "-1"},
                 {Qt::Key_Tab, "sl", "abc"},
                 {Qt::Key_Return, "dj", "x"},
                 {Qt::Key_Tab, "dj", "inf"}};
    DocumentEditorFrame& e = open();
    addLine("P1");
    addLine("P2");
    grid::DBGrid* g = e.DBGridEh1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        rec->clear();
        const int col = g->columnIndex(QString::fromLatin1(c.field));
        ASSERT_GE(col, 0);
        const QModelIndex cell = g->model()->index(0, col);
        g->setFocus();
        g->setCurrentIndex(cell);
        g->edit(cell);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(c.text));
        QTest::keyClick(box, c.key);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(rec->messages().size(), 1);
        EXPECT_EQ(g->currentIndex().row(), 0);
        EXPECT_EQ(g->currentIndex().column(), col);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->parentWidget(), g->viewport()) << focus->metaObject()->className(); // a cell editor
        EXPECT_NE(focus, e.DateTimePicker1);
        // A good value then leaves the cell as usual.
        auto* again = qobject_cast<QLineEdit*>(focus);
        ASSERT_NE(again, nullptr);
        again->setText(QStringLiteral("2"));
        QTest::keyClick(again, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(rec->messages().size() == 1);
        EXPECT_FALSE(QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() == g->viewport() &&
                     QApplication::focusWidget()->isVisible());
        EXPECT_DOUBLE_EQ(e.ClientDataSet1->value(0, e.ClientDataSet1->fieldIndex(c.field)).toDouble(), 2.0);
    }
}

// Header boxes take no more text than their column holds.
TEST_F(EditorFrameTest, HeaderBoxesTakeNoMoreThanTheirColumnsHold) {
    DocumentEditorFrame& e = open();
    const struct {
        QLineEdit* box;
        int size;
    } cases[] = {{e.Edit1, 100},
                 {e.Edit3, 100},
                 {e.Edit77, 100},
                 {e.Edit10, 250},
                 {e.ComboBox120->lineEdit(), 100},
                 {e.ComboBox92->lineEdit(), 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        EXPECT_EQ(c.box->maxLength(), c.size);
        c.box->clear();
        QTest::keyClicks(c.box, QString(c.size + 20, QLatin1Char('x')));
        EXPECT_EQ(c.box->text().size(), c.size);
    }
}

// The saved document goes out by its number and type; the editor writes into no list.
TEST_F(EditorFrameTest, ASavedDocumentIsAnnouncedWithItsNumberAndType) {
    DocumentEditorFrame& e = open();
    QSignalSpy spy(&frames::DocumentEvents::instance(), &frames::DocumentEvents::documentSaved);
    e.ComboBox120->setEditText(QStringLiteral("主仓"));
    addLine("P1");
    e.DBGridEh1->model()->setData(e.DBGridEh1->model()->index(0, e.DBGridEh1->columnIndex(QStringLiteral("sl"))),
                                  QStringLiteral("3"), Qt::EditRole);
    ASSERT_TRUE(e.SpeedButton2Click()) << rec->texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("TT2512250001"));
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("cgzh"));
}

} // namespace
