// A purchase receipt entered as a clerk enters it, through the main window, the mouse and the
// keys: the list opens the new receipt, two products go in by number, a quantity typed as
// letters is refused with the cell still open for the next figure, the receipt is saved and its
// print preview stays on the screen.
#include "frames/document_editor.h"
#include "platform/db/memtable.h"
#include "platform/grid/dbgrid.h"
#include "shell/sp_main.h"
#include "support/main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Seeds one clerk's small world and drives a purchase receipt through it, from the menu handler to
// the rows in the database. The test queues its work in a modal callback before clicking the
// list's add button, because the click does not return until the editor is closed; the figures
// seeded in SetUp are the ones the final queries expect.
class ClerkReceipt : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The first product's name is 100 characters long so that the saved line can be checked
        // for a cut name. The prices 2.5 and 4 give the line amounts checked at the end.
        run(QStringLiteral("insert into sp_spb (spbh,spmc,spgg,spdwmc,spflbh,spflmc,spjj,spty) values "
                           "('SP000001',:a,'M6','个','0001','五金',2.5,'N'),"
                           "('SP000002','螺母','M8','个','0001','五金',4,'N')"),
            {QString(100, QChar(u'长'))});
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('RY000001','张三','N')"), {});
        run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dh,ty) values "
                           "('WL000001','甲单位','021-12345678','N')"),
            {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK000001','总仓')"), {});
    }
    // Clicks a line cell, types the text and ends with the key; the widget the focus is in after.
    static QWidget* typeInCell(grid::DBGrid* g, int row, const char* field, const QString& text, Qt::Key end) {
        // The column is found by field name, so the helper does not depend on the order of the
        // grid's columns.
        const QModelIndex cell = g->model()->index(row, g->columnIndex(QString::fromLatin1(field)));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), text);
        // The focus widget is asked for again, since typing can open a cell editor and move the
        // focus away from the widget that got the text.
        QTest::keyClick(QApplication::focusWidget(), end);
        QApplication::processEvents();
        QApplication::processEvents();
        return QApplication::focusWidget();
    }
};

TEST_F(ClerkReceipt, TwoLinesARefusedQuantityASaveAndAPreview) {
    ASSERT_TRUE(main->invokeHandler(QStringLiteral("N406Click")));
    QApplication::processEvents();
    QMdiSubWindow* list = main->MDIClient->activeSubWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isMaximized());
    QAbstractButton* add = nullptr;
    for (QAbstractButton* b : list->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("添加&N")) add = b;
    ASSERT_NE(add, nullptr);

    // Set only on the last step of the editor branch, so an early return from the callback cannot
    // pass for a finished entry.
    bool edited = false;
    QRect preview, screen;
    // Runs for each modal dialog, the editor and the preview alike, and tells them apart by the
    // cast. It writes to locals of the test by reference, so those must outlive the click that
    // triggers it.
    rec->onModal([&](QDialog* d) -> int {
        d->show();
        QApplication::processEvents();
        auto* e = qobject_cast<frames::DocumentEditorFrame*>(d);
        if (!e) { // the print preview
            // The frame geometry counts the title bar and borders, so the later check covers the
            // whole window and not just its contents.
            preview = d->frameGeometry();
            screen = d->screen()->availableGeometry();
            return int(QDialog::Accepted);
        }
        QApplication::setActiveWindow(e);
        for (auto [box, text] : {std::pair{e->Edit1, "RY000001"}, std::pair{e->Edit3, "WL000001"}}) {
            box->setFocus();
            QTest::keyClicks(box, QString::fromLatin1(text));
            QTest::keyClick(box, Qt::Key_Return);
        }
        e->ComboBox120->setCurrentText(QStringLiteral("总仓"));
        // The order matters: SP000001 becomes row 0 and SP000002 row 1, and the quantities below
        // are typed by row.
        for (const char* p : {"SP000001", "SP000002"}) {
            e->Edit5->setText(QString::fromLatin1(p));
            e->SpeedButton7Click();
        }
        grid::DBGrid* g = e->DBGridEh1;
        EXPECT_EQ(e->ClientDataSet1->recordCount(), 2);
        // The second pass types over the 3 that the first one left, so Tab is tried on a cell that
        // already holds an accepted figure.
        for (const Qt::Key end : {Qt::Key_Return, Qt::Key_Tab}) {
            // Clearing first makes the exact comparison below mean one refusal in this pass, with
            // nothing carried over.
            rec->clear();
            QWidget* box = typeInCell(g, 0, "sl", QStringLiteral("abc"), end);
            EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("必须为不能小于零的小数类型的数量!")});
            // An ASSERT macro returns void and will not compile in a callback that returns int, so
            // the failure is added by hand and the dialog is rejected.
            if (!qobject_cast<QLineEdit*>(box)) {
                ADD_FAILURE() << "no cell editor after the refusal";
                return int(QDialog::Rejected);
            }
            EXPECT_EQ(box->parentWidget(), g->viewport()); // the cell's editor, not the date box
            EXPECT_EQ(g->currentIndex(), g->model()->index(0, g->columnIndex(QStringLiteral("sl"))));
            // Selecting everything makes the 3 replace whatever text the editor holds instead of
            // being added to it.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QStringLiteral("3"));
            QTest::keyClick(box, Qt::Key_Return);
            QApplication::processEvents();
        }
        typeInCell(g, 1, "sl", QStringLiteral("2"), Qt::Key_Return);
        rec->clear();
        EXPECT_TRUE(e->SpeedButton2Click());
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
        e->SpeedButton3Click();
        edited = true;
        return int(QDialog::Accepted);
    });
    add->click();
    QApplication::processEvents();
    ASSERT_TRUE(edited);

    // 3 × 2.5 = 7.5 and 2 × 4 = 8.0. The last number is the name's length: 100 shows the long name
    // was stored whole, and 2 is the length of 螺母.
    EXPECT_EQ(
        column(QStringLiteral("select spbh||' '||sl||' '||je||' '||length(spmc) from sp_cgzhjlb order by spbh")),
        (QStringList{QStringLiteral("SP000001 3.0 7.5 100"), QStringLiteral("SP000002 2.0 8.0 2")}));
    // The codes typed in the editor come back as names, and the total is 7.5 + 8.0 = 15.5.
    EXPECT_EQ(column(QStringLiteral("select jbrxm||' '||wldwmc||' '||ckmc||' '||ze from sp_cgzhb")),
              QStringList{QStringLiteral("张三 甲单位 总仓 15.5")});
    // A default QRect is invalid, so this fails if no preview was ever shown, before its position
    // is judged.
    ASSERT_TRUE(preview.isValid());
    EXPECT_TRUE(screen.contains(preview)) << preview.width() << 'x' << preview.height();
}

} // namespace
