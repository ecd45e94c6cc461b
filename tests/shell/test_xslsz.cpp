/*
 * Drives the column chooser dialog over a sample grid and checks what its boxes show, where they
 * stand and what its buttons do to the grid. Test and dialog share three globals:
 * ColumnChooserGrid names the grid to work on, sp_xslsz_frm holds the dialog, and
 * ColumnChooserBoxes holds one tick box per column. The grid must be set up and ColumnChooserGrid
 * assigned before the dialog is shown, because the boxes are made from its columns. Results are
 * read back from the grid's columns and its frozen count.
 */
#include "support/fixture.h"

#include "platform/grid/gridsample.h"

#include "shell/sp_xslsz.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace {

// The sample grid starts with five visible columns and none frozen; the expected lists below count
// on that. The globals hold one dialog at a time.
class ChooserTest : public SampleGridTest {
protected:
    // The dialog goes before the base class's own teardown, while the grid it points to is still
    // there. Deleting a null pointer does nothing, which covers the test where showColumnChooser
    // has already freed it.
    void TearDown() override {
        delete sp_xslsz_frm;
        ColumnChooserGrid = nullptr;
        SampleGridTest::TearDown();
    }
    // The callers' sequence, with the dialog shown so its boxes exist.
    Tsp_xslsz_frm* open() {
        ColumnChooserGrid = grid.get();
        sp_xslsz_frm = new Tsp_xslsz_frm();
        sp_xslsz_frm->show();
        return sp_xslsz_frm;
    }
    // Empty slots are left out, so a position in the result equals the column's index only while
    // no gap comes before it.
    QList<QCheckBox*> boxes() const {
        QList<QCheckBox*> out;
        for (auto* b : ColumnChooserBoxes)
            if (b) out << b;
        return out;
    }
    QList<bool> ticks() const {
        QList<bool> out;
        for (auto* b : boxes())
            out << b->isChecked();
        return out;
    }
    // n columns f0, f1, … titled 列0, 列1, …
    static QVector<grid::DBGrid::Column> plainColumns(int n) {
        QVector<grid::DBGrid::Column> cols(n);
        for (int i = 0; i < n; ++i) {
            cols[i].fieldName = QStringLiteral("f%1").arg(i);
            cols[i].title = QStringLiteral("列%1").arg(i);
        }
        return cols;
    }
    // Reads the columns' own flags; whether the view really hides a column is a separate check,
    // isColumnHidden.
    QList<bool> visibility() const {
        QList<bool> out;
        for (const auto& c : grid->columns())
            out << c.visible;
        return out;
    }
};

TEST_F(ChooserTest, DialogHasItsCaptionsAndSize) {
    auto* dlg = open();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("网格列"));
    EXPECT_EQ(dlg->size(), QSize(597, 374));
    EXPECT_EQ(dlg->GroupBox1->title(), QStringLiteral("列"));
    EXPECT_EQ(dlg->findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->text(), QStringLiteral("全选&B"));
    EXPECT_EQ(dlg->findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->text(), QStringLiteral("反选&F"));
    EXPECT_EQ(dlg->SpeedButton_ok->text(), QStringLiteral("確定&Y"));
    EXPECT_EQ(dlg->SpeedButton_cancel->text(), QStringLiteral("退出Q"));
    // The second column's x of 133 and the box width of 150 in the layout test rest on this
    // default.
    EXPECT_EQ(dlg->ColumnChooserColumnWidth, 125);
}

// A hidden column still gets a box, unticked: hence five boxes with one column off.
TEST_F(ChooserTest, BoxesShowTitlesAndVisibility) {
    grid->columns()[4].visible = false;
    grid->updateColumns();
    open();
    const auto b = boxes();
    ASSERT_EQ(b.size(), 5);
    EXPECT_EQ(b[1]->text(), QStringLiteral("商品名称"));
    EXPECT_EQ(ticks(), (QList<bool>{true, true, true, true, false}));
}

// Thirteen boxes go in a column, 22 pixels apart from y 20, so box 12 is at 284 and box 13 starts
// again at 20, one spacing to the right: 8 + 125 = 133. Each box is 25 wider than the spacing.
TEST_F(ChooserTest, FourteenColumnsMakeTwoColumnsOfBoxes) {
    grid->setColumns(plainColumns(14));
    open();
    const auto b = boxes();
    ASSERT_EQ(b.size(), 14);
    int firstColumn = 0, secondColumn = 0;
    for (auto* box : b) {
        if (box->x() == 8)
            ++firstColumn;
        else if (box->x() == 133)
            ++secondColumn;
        EXPECT_EQ(box->width(), 150);
    }
    EXPECT_EQ(firstColumn, 13);
    EXPECT_EQ(secondColumn, 1);
    EXPECT_EQ(b[12]->y(), 12 * 22 + 20);
    EXPECT_EQ(b[13]->y(), 20);
}

// The spacing is set between construction and show, since showing lays out the boxes: 8 + 180 =
// 188, and 180 + 25 = 205 wide.
TEST_F(ChooserTest, WiderSpacingMovesTheSecondColumn) {
    grid->setColumns(plainColumns(14));
    ColumnChooserGrid = grid.get();
    sp_xslsz_frm = new Tsp_xslsz_frm();
    sp_xslsz_frm->ColumnChooserColumnWidth = 180;
    sp_xslsz_frm->show();
    EXPECT_EQ(ColumnChooserBoxes[13]->x(), 188);
    EXPECT_EQ(ColumnChooserBoxes[13]->width(), 205);
}

// Only boxes 0 and 1 stay ticked, one short of the minimum of three. The refusal must come before
// any column or the frozen count is touched, and leave the dialog open.
TEST_F(ChooserTest, TwoColumnsAreRefusedAndTheGridStaysAsItWas) {
    auto* dlg = open();
    const auto b = boxes();
    for (int i = 2; i < b.size(); ++i)
        b[i]->setChecked(false);
    dlg->SpeedButton_ok->click();
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages()[0].text, QStringLiteral("显示的列至少要3项!"));
    EXPECT_EQ(rec->messages()[0].title, QStringLiteral("信息框"));
    EXPECT_EQ(rec->messages()[0].icon, QMessageBox::Information);
    EXPECT_EQ(visibility(), (QList<bool>{true, true, true, true, true}));
    EXPECT_EQ(grid->frozenCols(), 0);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_NE(dlg->result(), QDialog::Accepted);
}

// Four ticks remain, enough to be accepted. With column 1 hidden the frozen two are columns 0 and
// 2, so column 3 must not show in the frozen view.
TEST_F(ChooserTest, OkAppliesTicksAndFreezesTwoColumns) {
    ASSERT_EQ(grid->frozenCols(), 0);
    auto* dlg = open();
    boxes()[1]->setChecked(false);
    dlg->SpeedButton_ok->click();
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(visibility(), (QList<bool>{true, false, true, true, true}));
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_EQ(grid->frozenCols(), 2);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The frozen pair skips the hidden column.
    EXPECT_FALSE(grid->frozenView()->isColumnHidden(0));
    EXPECT_FALSE(grid->frozenView()->isColumnHidden(2));
    EXPECT_TRUE(grid->frozenView()->isColumnHidden(3));
}

TEST_F(ChooserTest, OkSetsTwoFrozenWhateverItWas) {
    grid->setFrozenCols(4);
    open()->SpeedButton_ok->click();
    EXPECT_EQ(grid->frozenCols(), 2);
}

// The first inversion leaves only two ticks, which is allowed here: the minimum is checked on OK,
// not while ticking.
TEST_F(ChooserTest, InvertTwiceRestoresAndSelectAllTicksAll) {
    grid->columns()[0].visible = false;
    grid->columns()[3].visible = false;
    grid->updateColumns();
    auto* dlg = open();
    const QList<bool> before = ticks();
    dlg->SpeedButton2->click();
    EXPECT_EQ(ticks(), (QList<bool>{true, false, false, true, false}));
    dlg->SpeedButton2->click();
    EXPECT_EQ(ticks(), before);
    dlg->SpeedButton1->click();
    EXPECT_EQ(ticks(), (QList<bool>{true, true, true, true, true}));
}

TEST_F(ChooserTest, CancelAndEscapeChangeNothing) {
    auto* dlg = open();
    boxes()[0]->setChecked(false);
    dlg->SpeedButton_cancel->click();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_TRUE(grid->columns()[0].visible);

    // Cancel closes the dialog but does not free it, so it is deleted before open() overwrites the
    // pointer.
    delete sp_xslsz_frm;
    dlg = open();
    boxes()[0]->setChecked(false);
    // The key is sent to a box, so it must travel up from the focused child to close the dialog.
    QTest::keyClick(boxes()[2], Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(grid->columns()[0].visible);
    EXPECT_EQ(grid->frozenCols(), 0);
}

TEST_F(ChooserTest, CallersRoutineShowsModallyAndFreesTheDialog) {
    int shown = 0;
    // The handler plays the user while showColumnChooser waits: it shows the dialog so that the
    // boxes exist, acts, and hands back the dialog's result.
    rec->onModal([&](QDialog* d) {
        ++shown;
        auto* dlg = qobject_cast<Tsp_xslsz_frm*>(d);
        EXPECT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->ColumnChooserColumnWidth, 180);
        dlg->show();
        ColumnChooserBoxes[4]->setChecked(false);
        dlg->SpeedButton_ok->click();
        return dlg->result();
    });
    showColumnChooser(grid.get(), 180);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sp_xslsz_frm, nullptr);
    EXPECT_FALSE(grid->columns()[4].visible);
    EXPECT_EQ(grid->frozenCols(), 2);
}

// A picture of the dialog for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(ChooserTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    QVector<grid::DBGrid::Column> cols;
    for (int i = 0; i < 20; ++i) {
        grid::DBGrid::Column c;
        c.fieldName = QStringLiteral("f%1").arg(i);
        c.title = QStringLiteral("第%1列").arg(i + 1);
        // Every third column from the first is hidden, so the picture has both ticked and unticked
        // boxes, in columns of 13 and 7.
        c.visible = i % 3 != 0;
        cols << c;
    }
    grid->setColumns(cols);
    // The folder must already exist, as saving does not create it and a failed save fails the
    // test.
    ASSERT_TRUE(open()->grab().save(dir + QStringLiteral("/chooser.png")));
}

} // namespace
