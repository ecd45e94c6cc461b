#include "frames/picker.h"
#include "frames/query_dialog.h"
#include "platform/db/condition.h"
#include "shell/form_registry.h"
#include "shell/sp_public_unit.h"
#include "support/fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class TreePicker : public QDialog {};
// All five form classes are registered with this one pointer.
TreePicker* treePicker = nullptr;

class TreeDialog : public frames::QueryDialogFrame {
public:
    using QueryDialogFrame::QueryDialogFrame;

protected:
    // Does nothing, so the tests look at the inputs and the condition without running a query.
    void runQuery() override {}
};

struct Tree {
    frames::Picker picker;
    const char* pickerClass;
    // Points to the global the picker's result is read from. The table is const but the target is
    // not, so tests can write through it.
    Tsp_fl* choice;
    const char* widget;
    const char* column;
};

const Tree kTrees[] = {
    {frames::Picker::Category, "Tsp_flselect_frm", &fl_select, "Edit54", "e.spflbh"},
    {frames::Picker::Region, "Tsp_dqselect_frm", &dq_select, "Edit60", "c.dqbh"},
    {frames::Picker::Industry, "Tsp_hyselect_frm", &hy_select, "Edit61", "c.hybh"},
    {frames::Picker::Department, "Tsp_bmselect_frm", &bm_select, "Edit62", "a.bmbh"},
    {frames::Picker::PartnerCategory, "Tsp_wldwflselect_frm", &wldwfl_select, "Edit63", "c.wldwflbh"},
};

class QueryTreesTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        for (const Tree& t : kTrees)
            shell::registerFormClass<TreePicker>(QString::fromLatin1(t.pickerClass), treePicker);
    }
    // The choices are globals and outlive a test; without the reset a code picked in one test
    // would still be there in the next.
    void TearDown() override {
        for (const Tree& t : kTrees) {
            frames::freePickers({QString::fromLatin1(t.pickerClass)});
            shell::unregisterForm(QString::fromLatin1(t.pickerClass));
            *t.choice = {};
        }
        HomeTest::TearDown();
    }
    static frames::QueryDialogSpec spec() {
        frames::QueryDialogSpec s;
        s.className = QStringLiteral("Tsp_treetestfind_frm");
        int n = 0;
        for (const Tree& t : kTrees) {
            // Inputs follow the table's order, with buttons SpeedButton20 to SpeedButton24.
            s.inputs << frames::treeInput(t.picker, QStringLiteral("树%1").arg(n), QString::fromLatin1(t.widget),
                                          QString::fromLatin1(t.column),
                                          QStringLiteral("SpeedButton%1").arg(20 + n));
            ++n;
        }
        return s;
    }
};

// Each tree box has its own picker and keeps its own code: choosing one leaves the others.
TEST_F(QueryTreesTest, EachTreeBoxKeepsTheCodeOfItsOwnPicker) {
    TreeDialog d(spec());
    d.FormShow();
    for (int i = 0; i < int(std::size(kTrees)); ++i) {
        const Tree& t = kTrees[i];
        const QString code = QStringLiteral("000%1").arg(i + 1);
        // The handler runs inside pickerClick() below, while t, code and i are still alive, so
        // capturing by reference holds. For i = 0 it picks code 0001 with name 名称0.
        rec->onModal([&](QDialog*) {
            *t.choice = {code, QStringLiteral("名称%1").arg(i), 2}; // 2: a row was chosen
            return int(QDialog::Accepted);
        });
        d.pickerClick(i);
        EXPECT_EQ(d.findChild<QLineEdit*>(QString::fromLatin1(t.widget))->text(), QStringLiteral("名称%1").arg(i));
    }
    // A second loop, run after all five picks, so a code overwritten by a later pick would show.
    for (int i = 0; i < int(std::size(kTrees)); ++i)
        EXPECT_EQ(d.code(QString::fromLatin1(kTrees[i].widget)), QStringLiteral("000%1").arg(i + 1)) << i;

    db::Condition c;
    ASSERT_TRUE(d.buildCondition(c));
    // Stops the test on a wrong count, because the loop below indexes the parameters in table
    // order.
    ASSERT_EQ(c.params().size(), int(std::size(kTrees)));
    for (int i = 0; i < int(std::size(kTrees)); ++i) {
        EXPECT_TRUE(c.where().contains(QString::fromLatin1(kTrees[i].column))) << c.where().toStdString();
        EXPECT_TRUE(c.params()[i].second.toString().startsWith(QStringLiteral("000%1").arg(i + 1)));
    }

    // Showing again starts with nothing chosen.
    d.FormShow();
    db::Condition none;
    ASSERT_TRUE(d.buildCondition(none));
    EXPECT_TRUE(none.where().isEmpty());
}

TEST_F(QueryTreesTest, ACancelledPickerLeavesTheBoxAsItWas) {
    TreeDialog d(spec());
    d.FormShow();
    // Rejects without touching the global choice; index 1 is the region box, Edit60.
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
    d.pickerClick(1);
    EXPECT_TRUE(d.code(QStringLiteral("Edit60")).isEmpty());
    EXPECT_TRUE(d.findChild<QLineEdit*>(QStringLiteral("Edit60"))->text().isEmpty());
}

} // namespace
