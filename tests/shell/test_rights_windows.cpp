/*
 * Exercises the rights window against a small catalogue: what its trees show, how ticks spread
 * between parents and children, and how rights are saved, cancelled and copied from a role to an
 * operator. Tests insert rows first and then call open(), because the window's lists are checked
 * as they stand after it is built. Edits need a selected entry and edit mode. Questions and
 * dialogs are answered through rec, which has to be told its answer before the click that raises
 * them. Tree contents are compared as a string of state digits, stored contents by reading the
 * database back.
 */
#include "shell/form_registry.h"
#include "shell/rights_tree.h"
#include "shell/sp_jsadd.h"
#include "shell/sp_mmxg03.h"
#include "shell/sp_qxsz.h"

#include "platform/grid/dbgrid.h"
#include "platform/office/password.h"
#include "support/logintest.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A small catalogue: two windows of three and one commands under one group, a second
// group sorted after it by px, and a row whose outline adds no node.
//   系统 { 窗口A { 添加 修改 删除 } 窗口B { 查询 } }  基础
class RightsWindowTest : public LoggedInTest {
protected:
    // The login fixture runs first because run() needs its database. The catalogue rows already
    // there are deleted, since the tests compare exact digit strings with one digit for each node.
    void SetUp() override {
        LoggedInTest::SetUp();
        run(QStringLiteral("delete from sp_xtqxb"), {});
        // The columns are qxbh, pxbh, qxmc and px. The outline in the second one sets the level:
        // 09 is a group, 09a1 a window in it, 09a1f1 a command of that window. An outline that
        // stops halfway, such as 09a, fits none of these.
        const char* rows[][4] = {{"03z", "03", "基础", "900"},         {"09z", "09", "系统", "100"},
                                 {"09a1z", "09a1", "窗口A", "110"},    {"09a1f1z", "09a1f1", "添加", "111"},
                                 {"09a1f2z", "09a1f2", "修改", "112"}, {"09a1f3z", "09a1f3", "删除", "113"},
                                 {"09a2z", "09a2", "窗口B", "120"},    {"09a2f1z", "09a2f1", "查询", "121"},
                                 {"09a9z", "09a", "不成节点", "130"}};
        for (const auto& r : rows)
            run(QStringLiteral("insert into sp_xtqxb (qxbh,pxbh,qxmc,px) values (:a,:b,:c,:d)"),
                {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]),
                 QString::fromUtf8(r[3]).toInt()});
    }
    // The window is deleted while the login fixture is still up, and the pointer is cleared so
    // that nothing can delete it twice.
    void TearDown() override {
        delete w;
        w = nullptr;
        LoggedInTest::TearDown();
    }

    // Replaces the current window with a new one, which has to get its contents from the database
    // again. Tests use this to prove that a saved text loads back. Pointers into the previous
    // window, its trees or its items are dead after the call.
    Tsp_qxsz_frm* open() {
        delete w;
        w = new Tsp_qxsz_frm;
        w->show();
        return w;
    }

    // Searches all levels of the tree and returns the first node with the caption, or null if
    // there is none. The captions of the small catalogue are unique, so the first match is the
    // right one.
    static QTreeWidgetItem* node(RightsTree* t, const QString& caption) {
        for (QTreeWidgetItem* n : t->nodes())
            if (n->text(0) == caption) return n;
        return nullptr;
    }
    // Looks at top-level entries only, which is enough for the flat operator and role lists.
    // Operator captions include the code, as in [00001]甲.
    static QTreeWidgetItem* item(QTreeWidget* t, const QString& caption) {
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->text(0) == caption) return t->topLevelItem(i);
        return nullptr;
    }
    // States of every node in tree order, as digits.
    static QString states(RightsTree* t) {
        // In the small catalogue the digits stand for 系统, 窗口A, 添加, 修改, 删除, 窗口B, 查询, 基础. 1 is not
        // granted, 2 is granted and 3 is partly granted. "33211221" therefore reads: 添加 and all of
        // 窗口B granted, 窗口A and 系统 partly, the rest not.
        QString s;
        for (QTreeWidgetItem* n : t->nodes())
            s += QString::number(RightsTree::stateOf(n));
        return s;
    }
    QString column(const QString& sql, const QString& value) {
        db::Query q(nullptr, conn.get());
        q.sql().add(sql);
        q.paramByName(QStringLiteral("a")).setAsString(value);
        q.open();
        return q.isEmpty() ? QStringLiteral("<none>") : q.field(0).asString();
    }
    // Without a third argument an invalid QVariant is bound to czyqx, giving an operator who has
    // no rights text yet. Call it before open() when the operator has to appear in the list.
    void addOperator(const QString& code, const QString& name, const QVariant& rights = {}) {
        run(QStringLiteral("insert into sp_czyb (czybh,czyxm,czymm,czyqx) values (:a,:b,'x',:c)"),
            {code, name, rights});
    }
    // A role added through the role dialog, as a user types it.
    void addRole(const QString& name) {
        // The handler must be in place before SpeedButton12Click, which runs the dialog before it
        // returns. It captures name by reference, so it is removed again before this function
        // ends; a later dialog would otherwise run it with a dead reference.
        rec->onModal([&](QDialog* d) {
            auto* dlg = qobject_cast<Tsp_jsadd_frm*>(d);
            dlg->Edit1->setText(name);
            dlg->SpeedButton1Click();
            return dlg->result();
        });
        w->SpeedButton12Click();
        rec->onModal({});
    }

    // Owned by the fixture: open() replaces it and TearDown() deletes it. Tests must not delete it
    // themselves.
    Tsp_qxsz_frm* w = nullptr;
};

// The operators are inserted in the reverse of their code order, so the expected order can come
// neither from the codes nor, by luck, from sorting on them.
TEST_F(RightsWindowTest, FillsTheTreesAndShowsTheAdministrator) {
    addOperator(QStringLiteral("00002"), QStringLiteral("乙"));
    addOperator(QStringLiteral("00001"), QStringLiteral("甲"));
    run(QStringLiteral("insert into sp_jsqxb (jsmc) values ('仓管')"), {});
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("权限设置"));
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    ASSERT_EQ(w->TreeView1->topLevelItemCount(), 3);
    // Names in order of name then code: 乙 (U+4E59) sorts before 甲 (U+7532).
    EXPECT_EQ(w->TreeView1->topLevelItem(0)->text(0), QStringLiteral("[00000]管理员"));
    EXPECT_EQ(w->TreeView1->topLevelItem(1)->text(0), QStringLiteral("[00002]乙"));
    EXPECT_EQ(w->TreeView1->topLevelItem(2)->text(0), QStringLiteral("[00001]甲"));
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("操作员:[00000]管理员"));
    EXPECT_EQ(w->GroupBox4->title(), QStringLiteral("角色:管理员"));
    // Both role lists hold two entries although one role was inserted, because the built-in 管理员 is
    // listed as well.
    EXPECT_EQ(w->TreeView3->topLevelItemCount(), 2);
    EXPECT_EQ(w->TreeView5->topLevelItemCount(), 2);

    // The outline gives the levels; px gives the order; a bad outline adds no node.
    ASSERT_EQ(w->TreeView2->topLevelItemCount(), 2);
    EXPECT_EQ(w->TreeView2->topLevelItem(0)->text(0), QStringLiteral("系统"));
    EXPECT_EQ(w->TreeView2->topLevelItem(1)->text(0), QStringLiteral("基础"));
    EXPECT_EQ(w->TreeView2->topLevelItem(0)->child(0)->childCount(), 3);
    // Nine rows give eight nodes; the row with outline 09a is the one left out.
    EXPECT_EQ(w->TreeView2->nodes().size(), 8);
    // The administrator and the built-in role are selected at the start, and both show everything
    // as granted.
    EXPECT_EQ(states(w->TreeView2), QStringLiteral("22222222"));
    EXPECT_EQ(states(w->TreeView6), QStringLiteral("22222222"));
    // View mode.
    EXPECT_TRUE(w->SpeedButton2->isEnabled());
    EXPECT_FALSE(w->SpeedButton4->isEnabled());
    EXPECT_FALSE(w->SpeedButton22->isEnabled());
}

// A refused change must also leave edit mode off, which is why both editing flags are checked
// after the messages. The operator and the role buttons give the same texts, so the list is
// compared in click order.
TEST_F(RightsWindowTest, TheAdministratorAndTheBuiltInRoleAreRefused) {
    open();
    w->SpeedButton2Click();
    w->SpeedButton3Click();
    w->SpeedButton13Click();
    w->SpeedButton14Click();
    EXPECT_EQ(rec->texts(),
              (QStringList{QStringLiteral("管理员不能被修改!"), QStringLiteral("管理员不能被删除!"),
                           QStringLiteral("管理员不能被修改!"), QStringLiteral("管理员不能被删除!")}));
    EXPECT_FALSE(w->operatorEditing());
    EXPECT_FALSE(w->roleEditing());
    // With no current entry the same four buttons must report the empty selection and not reach
    // for an item. The recorder is cleared first so that the four earlier messages do not count.
    w->TreeView1->setCurrentItem(nullptr);
    w->TreeView5->setCurrentItem(nullptr);
    rec->clear();
    w->SpeedButton2Click();
    w->SpeedButton3Click();
    w->SpeedButton13Click();
    w->SpeedButton14Click();
    EXPECT_EQ(rec->texts(),
              (QStringList{QStringLiteral("没有选中要修改的操作员!"), QStringLiteral("没有选中要删除的操作员!"),
                           QStringLiteral("没有选中要修改的角色!"), QStringLiteral("没有选中要删除的角色!")}));
}

// Follows one operator through display, edit, save and reload. The digits before saving and after
// reloading must agree, which checks the writer and the reader of the text against each other.
TEST_F(RightsWindowTest, ANewOperatorShowsNothingGrantedAndASavedTextLoadsBack) {
    addOperator(QStringLiteral("00001"), QStringLiteral("甲"));
    open();
    w->TreeView1->setCurrentItem(item(w->TreeView1, QStringLiteral("[00001]甲")));
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("操作员:[00001]甲"));
    EXPECT_EQ(states(w->TreeView2), QStringLiteral("11111111"));

    // Outside edit mode a click changes nothing.
    w->TreeView2StateClick(node(w->TreeView2, QStringLiteral("添加")));
    EXPECT_EQ(states(w->TreeView2), QStringLiteral("11111111"));

    w->SpeedButton2Click();
    ASSERT_TRUE(w->operatorEditing());
    EXPECT_FALSE(w->TreeView1->isEnabled());
    // The first click grants one of the three commands of 窗口A, so that window and 系统 become 3. The
    // second grants 窗口B together with its command 查询. Nothing touches 基础, which stays 1.
    w->TreeView2StateClick(node(w->TreeView2, QStringLiteral("添加")));
    w->TreeView2StateClick(node(w->TreeView2, QStringLiteral("窗口B")));
    EXPECT_EQ(states(w->TreeView2), QStringLiteral("33211221"));
    // The answer is queued before the click because the question is asked inside it.
    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("是否真的要保存?")});
    EXPECT_FALSE(w->operatorEditing());
    const QString saved = column(QStringLiteral("select czyqx from sp_czyb where czybh=:a"),
                                 QStringLiteral("00001"));
    // Each node is written as its code, an underscore, its state digit and a slash, in tree order.
    // 基础 comes last although 03z is the lowest code, since its px of 900 puts it after 系统 with
    // 100. Partly granted parents are stored as 3 too.
    EXPECT_EQ(saved, QStringLiteral("09z_3/09a1z_3/09a1f1z_2/09a1f2z_1/09a1f3z_1/09a2z_2/09a2f1z_2/03z_1/"));

    // A new window reads it back into the same states.
    open();
    // Selecting the operator is what loads the stored rights into TreeView2.
    w->TreeView1->setCurrentItem(item(w->TreeView1, QStringLiteral("[00001]甲")));
    EXPECT_EQ(states(w->TreeView2), QStringLiteral("33211221"));

    // After 全空 only "_1/" entries are written.
    w->SpeedButton2Click();
    w->SpeedButton7Click();
    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_EQ(column(QStringLiteral("select czyqx from sp_czyb where czybh=:a"), QStringLiteral("00001")),
              QStringLiteral("09z_1/09a1z_1/09a1f1z_1/09a1f2z_1/09a1f3z_1/09a2z_1/09a2f1z_1/03z_1/"));
}

// Walks one tree through a chain of clicks, each starting from the state the last one left.
// Inserting or removing a click changes the expected digits of those after it.
TEST_F(RightsWindowTest, ParentsAndChildrenFollowEachOther) {
    addOperator(QStringLiteral("00001"), QStringLiteral("甲"));
    open();
    w->TreeView1->setCurrentItem(item(w->TreeView1, QStringLiteral("[00001]甲")));
    w->SpeedButton2Click();
    RightsTree* t = w->TreeView2;
    // Calls the click handler directly, so no picture has to be hit with the mouse. It has an
    // effect only because edit mode was entered above.
    auto click = [&](const char* caption) { w->TreeView2StateClick(node(t, QString::fromUtf8(caption))); };

    click("窗口A"); // a parent grants its children, and its own parent is partly granted
    EXPECT_EQ(states(t), QStringLiteral("32222111"));
    click("窗口A"); // and takes them back; nothing below is left, so the group is not granted
    EXPECT_EQ(states(t), QStringLiteral("11111111"));
    // One of three commands granted makes the window 3, and the 3 carries on up to the group.
    click("添加");
    EXPECT_EQ(states(t), QStringLiteral("33211111"));
    click("修改");
    click("删除"); // all three children: the window is granted, the group still partly
    EXPECT_EQ(states(t), QStringLiteral("32222111"));
    // With 窗口B granted as well, nothing under 系统 is left out, so the group turns from 3 to 2. The
    // last digit belongs to 基础, a separate top-level node that these clicks do not reach.
    click("窗口B");
    EXPECT_EQ(states(t), QStringLiteral("22222221"));
    click("删除"); // unticking one child reaches the top level
    EXPECT_EQ(states(t), QStringLiteral("33221221"));
    click("添加");
    click("修改"); // the last granted child gone: not granted, the group still has 窗口B
    EXPECT_EQ(states(t), QStringLiteral("31111221"));
    click("系统"); // a partly granted node grants its whole subtree
    EXPECT_EQ(states(t), QStringLiteral("22222221"));
    // 窗口B has 查询 as its only child, so removing it takes the window straight to 1 without passing
    // through 3. 系统 drops to 3 because 窗口A is still granted.
    click("查询");
    EXPECT_EQ(states(t), QStringLiteral("32222111"));
    // The first click takes the group from 3 to 2 with everything below it, the second from 2 to
    // 1. A partly granted node is therefore filled first and only cleared by another click.
    click("系统");
    click("系统");
    EXPECT_EQ(states(t), QStringLiteral("11111111"));

    // Grants all top-level nodes, so 基础 changes here as well.
    w->SpeedButton6Click();
    EXPECT_EQ(states(t), QStringLiteral("22222222"));
    // Cancel drops the clicks.
    w->SpeedButton5Click();
    EXPECT_EQ(states(t), QStringLiteral("11111111"));
    EXPECT_FALSE(w->operatorEditing());
    EXPECT_TRUE(w->TreeView1->isEnabled());
}

// Sends real mouse events, which checks the hit test that the direct handler calls elsewhere pass
// by.
TEST_F(RightsWindowTest, AMouseClickOnTheStatePictureTogglesButOnTheCaptionDoesNot) {
    addOperator(QStringLiteral("00001"), QStringLiteral("甲"));
    open();
    w->resize(1000, 600);
    w->TreeView1->setCurrentItem(item(w->TreeView1, QStringLiteral("[00001]甲")));
    w->SpeedButton2Click();
    RightsTree* t = w->TreeView2;
    // 基础 has no children, so a click on it can only switch between granted and not granted.
    QTreeWidgetItem* group = node(t, QStringLiteral("基础"));
    const QRect row = t->visualItemRect(group);
    QPoint box;
    // Scans the middle of the row from the left until statePictureAt reports the picture, then
    // steps three pixels further in. No coordinate is fixed, so indentation and style may differ.
    // The loop also ends on the first hit because box is then no longer null; if no picture is
    // found, the assertion stops the test before a click at (0,0).
    for (int x = row.left(); x < row.right() && box.isNull(); ++x)
        if (t->statePictureAt(QPoint(x, row.center().y()))) box = QPoint(x + 3, row.center().y());
    ASSERT_FALSE(box.isNull());
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(RightsTree::stateOf(group), RightsTree::Granted);
    // Near the right end of the row the click lies outside the picture, and the right button does
    // nothing even on it. The last click shows that the same spot still toggles with the left
    // button.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 5, row.center().y()));
    EXPECT_EQ(RightsTree::stateOf(group), RightsTree::Granted);
    QTest::mouseClick(t->viewport(), Qt::RightButton, {}, box);
    EXPECT_EQ(RightsTree::stateOf(group), RightsTree::Granted);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(RightsTree::stateOf(group), RightsTree::NotGranted);
}

// Shows that assigning a role copies its rights to the operator at that moment. The role is
// created, saved, assigned, changed and deleted in that order, and roleText keeps its first saved
// text for the later comparisons.
TEST_F(RightsWindowTest, ARoleSavedAndAssignedToAnOperator) {
    addOperator(QStringLiteral("00001"), QStringLiteral("甲"));
    open();
    w->PageControl1->setCurrentIndex(1);
    addRole(QStringLiteral("仓管"));
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(column(QStringLiteral("select jsmc from sp_jsqxb where jsmc=:a"), QStringLiteral("仓管")),
              QStringLiteral("仓管"));
    // Adding a role selects it and starts editing it at once, so rights can be clicked without
    // pressing SpeedButton13 first.
    EXPECT_EQ(w->GroupBox6->title(), QStringLiteral("角色:仓管"));
    ASSERT_TRUE(w->roleEditing());
    EXPECT_EQ(states(w->TreeView6), QStringLiteral("11111111"));
    w->TreeView6StateClick(node(w->TreeView6, QStringLiteral("窗口A")));
    rec->answerYes();
    w->SpeedButton15Click();
    const QString roleText = column(QStringLiteral("select jsqx from sp_jsqxb where jsmc=:a"),
                                    QStringLiteral("仓管"));
    // Roles use the same text format as operators, so the two columns can be compared directly.
    EXPECT_EQ(roleText, QStringLiteral("09z_3/09a1z_2/09a1f1z_2/09a1f2z_2/09a1f3z_2/09a2z_1/09a2f1z_1/03z_1/"));
    // The operator tab shows this role, so its display follows.
    EXPECT_EQ(w->GroupBox4->title(), QStringLiteral("角色:仓管"));
    EXPECT_EQ(states(w->TreeView4), QStringLiteral("32222111"));

    w->PageControl1->setCurrentIndex(0);
    w->TreeView1->setCurrentItem(item(w->TreeView1, QStringLiteral("[00001]甲")));
    w->SpeedButton2Click();
    // Copies the states of the role shown in TreeView4 into the operator's tree. Edit mode has to
    // be on first, as the button is disabled in view mode.
    w->SpeedButton22Click();
    EXPECT_EQ(states(w->TreeView2), QStringLiteral("32222111"));
    // 分配 then 取消 keeps what was saved.
    w->SpeedButton5Click();
    EXPECT_EQ(states(w->TreeView2), QStringLiteral("11111111"));
    // Cancelling left edit mode, so the operator has to be opened for editing again before the
    // second assignment.
    w->SpeedButton2Click();
    w->SpeedButton22Click();
    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_EQ(column(QStringLiteral("select czyqx from sp_czyb where czybh=:a"), QStringLiteral("00001")),
              roleText);

    // Later changes of the role do not reach the operator.
    w->PageControl1->setCurrentIndex(1);
    w->SpeedButton13Click();
    w->SpeedButton17Click();
    rec->answerYes();
    w->SpeedButton15Click();
    EXPECT_EQ(column(QStringLiteral("select czyqx from sp_czyb where czybh=:a"), QStringLiteral("00001")),
              roleText);

    // Deleting the role leaves the operator's rights and removes it from both lists.
    rec->answerYes();
    w->SpeedButton14Click();
    EXPECT_EQ(column(QStringLiteral("select jsmc from sp_jsqxb where jsmc=:a"), QStringLiteral("仓管")),
              QStringLiteral("<none>"));
    // Both lists are searched because the role appears on the operator tab as well as on the role
    // tab.
    EXPECT_EQ(item(w->TreeView3, QStringLiteral("仓管")), nullptr);
    EXPECT_EQ(item(w->TreeView5, QStringLiteral("仓管")), nullptr);
    EXPECT_EQ(column(QStringLiteral("select czyqx from sp_czyb where czybh=:a"), QStringLiteral("00001")),
              roleText);
}

// Covers the names the dialog must turn down: nothing, blanks only, a role in the table, and the
// built-in 管理员, which counts as taken although only 仓管 is inserted here.
TEST_F(RightsWindowTest, TheRoleDialogRefusesEmptyAndExistingNames) {
    run(QStringLiteral("insert into sp_jsqxb (jsmc) values ('仓管')"), {});
    open();
    for (const char* name : {"", "  ", "仓管", "管理员"}) {
        rec->clear();
        addRole(QString::fromUtf8(name));
        ASSERT_EQ(rec->messages().size(), 1) << name;
        // The expected message is chosen by the first byte of the trimmed name. For two blanks
        // trimming leaves nothing, that byte is the terminating zero, and the message about an
        // empty name is expected; 仓管 gives a nonzero byte and the message about an existing role.
        EXPECT_EQ(rec->lastText(),
                  QString::fromUtf8(*QByteArray(name).trimmed() ? "已经存在这个角色了,请输入另外一个!"
                                                                : "角色名称不能为空!"));
    }
    // The count is still the one row inserted at the start, so none of the four attempts wrote a
    // role.
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_jsqxb where jsmc<>:a"), QStringLiteral("")),
              QStringLiteral("1"));
    EXPECT_EQ(w->TreeView5->topLevelItemCount(), 2);
    EXPECT_FALSE(w->roleEditing());
}

TEST_F(RightsWindowTest, TheRoleDialogListsNamesThatContainTheText) {
    for (const char* n : {"仓管一", "仓管二", "销售"})
        run(QStringLiteral("insert into sp_jsqxb (jsmc) values (:a)"), {QString::fromUtf8(n)});
    open();
    // The dialog is a child of w but lives on the stack. It is destroyed at the end of the test,
    // before TearDown() deletes w, so w never tries to delete it.
    Tsp_jsadd_frm dlg(w);
    dlg.show();
    dlg.Edit1->setText(QStringLiteral("仓管"));
    QTest::keyClick(dlg.Edit1, Qt::Key_F1);
    EXPECT_TRUE(dlg.DBGridEh1->isVisible());
    // 仓管一 and 仓管二 contain the text, 销售 does not.
    EXPECT_EQ(dlg.ADOQuery1->recordCount(), 2);
    // The keys go to the edit box, not to the grid: it passes on the choice, and Return takes the
    // chosen name and closes the list.
    QTest::keyClick(dlg.Edit1, Qt::Key_Down);
    QTest::keyClick(dlg.Edit1, Qt::Key_Return);
    EXPECT_FALSE(dlg.DBGridEh1->isVisible());
    // Either name is accepted, so the test does not depend on the order in which the query returns
    // them.
    EXPECT_TRUE(dlg.Edit1->text() == QStringLiteral("仓管一") || dlg.Edit1->text() == QStringLiteral("仓管二"));
    QTest::keyClick(dlg.Edit1, Qt::Key_F2);
    EXPECT_FALSE(dlg.DBGridEh1->isVisible());
    // A search without matches must not open an empty list.
    dlg.Edit1->setText(QStringLiteral("没有"));
    QTest::keyClick(dlg.Edit1, Qt::Key_F1);
    EXPECT_FALSE(dlg.DBGridEh1->isVisible());
}

// The role's name box holds what sp_jsqxb.jsmc holds and drops a pasted NUL.
TEST_F(RightsWindowTest, RoleNameBoxKeepsWithinItsColumn) {
    open();
    Tsp_jsadd_frm dlg(w);
    dlg.Edit1->insert(QStringLiteral("仓") + QChar(0) + QStringLiteral("管"));
    EXPECT_EQ(dlg.Edit1->text(), QStringLiteral("仓管"));
    dlg.Edit1->clear();
    // Of 150 characters the box keeps 100. The earlier text is cleared first so that it does not
    // use up part of that limit.
    dlg.Edit1->insert(QString(150, QLatin1Char('x')));
    EXPECT_EQ(dlg.Edit1->text().size(), 100);
}

// Answering no must leave the row in place, and the operator stays selected, so the second click
// needs no new selection.
TEST_F(RightsWindowTest, DeletingAnOperatorAsksFirst) {
    addOperator(QStringLiteral("00001"), QStringLiteral("甲"));
    open();
    w->TreeView1->setCurrentItem(item(w->TreeView1, QStringLiteral("[00001]甲")));
    rec->answerNo();
    w->SpeedButton3Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("是否真的要删除这个操作员?")});
    EXPECT_EQ(column(QStringLiteral("select czyxm from sp_czyb where czybh=:a"), QStringLiteral("00001")),
              QStringLiteral("甲"));
    rec->answerYes();
    w->SpeedButton3Click();
    EXPECT_EQ(column(QStringLiteral("select czyxm from sp_czyb where czybh=:a"), QStringLiteral("00001")),
              QStringLiteral("<none>"));
    // Only the administrator is left, in the list as well as in the table, so the deletion hit the
    // selected code alone.
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(column(QStringLiteral("select czyxm from sp_czyb where czybh=:a"), QStringLiteral("00000")),
              QStringLiteral("管理员"));
}

TEST_F(RightsWindowTest, AnOperatorAddedFromStaffIsReadyForItsRights) {
    open();
    // The third argument is already a hash; appendOperator is not given the plain password. The
    // new operator is written, selected and opened for editing in this one call.
    w->appendOperator(QStringLiteral("00009"), QStringLiteral("丙"), office::hashPassword(QStringLiteral("pw")));
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("操作员:[00009]丙"));
    EXPECT_TRUE(w->operatorEditing());
    EXPECT_EQ(states(w->TreeView2), QStringLiteral("11111111"));
    // The stored value is checked with verifyPassword, which shows that the hash reached the table
    // in a usable form.
    EXPECT_TRUE(office::verifyPassword(
        QStringLiteral("pw"),
        column(QStringLiteral("select czymm from sp_czyb where czybh=:a"), QStringLiteral("00009"))));
}

TEST_F(RightsWindowTest, PasswordChangeStoresAHash) {
    addOperator(QStringLiteral("00001"), QStringLiteral("甲"));
    open();
    w->TreeView1->setCurrentItem(item(w->TreeView1, QStringLiteral("[00001]甲")));
    struct Case {
        const char* password;
        const char* confirm;
        const char* message;
    };
    // The length limit is not a plain character count: 21 digits are refused, but so are ten
    // Chinese characters with one digit, which are only 11 characters. Counting a Chinese
    // character as two gives 21, 21 and 20 for the last three cases, so a limit of 20 fits them.
    // The accepted password comes last because the stored value is checked after the loop.
    const Case cases[] = {{"abc", "abd", "新密码与确认新密码不相同!"},
                          {"123456789012345678901", "123456789012345678901", "新密码太长!"},
                          {"一二三四五六七八九十1", "一二三四五六七八九十1", "新密码太长!"},
                          {"一二三四五六七八九十", "一二三四五六七八九十", "修改密码成功!"}};
    for (const Case& c : cases) {
        rec->clear();
        QString seenCode, seenName;
        // Installed anew on each pass because it captures the case and the two strings of that
        // pass by reference. The code and name are copied out while the dialog exists and compared
        // once the click has returned.
        rec->onModal([&](QDialog* d) {
            auto* dlg = qobject_cast<Tsp_mmxg03_frm*>(d);
            seenCode = dlg->Edit1->text();
            seenName = dlg->Edit2->text();
            dlg->Edit3->setText(QString::fromUtf8(c.password));
            dlg->Edit4->setText(QString::fromUtf8(c.confirm));
            dlg->SpeedButton1Click();
            return dlg->result();
        });
        w->SpeedButton8Click();
        EXPECT_EQ(seenCode, QStringLiteral("00001"));
        EXPECT_EQ(seenName, QStringLiteral("甲"));
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)}) << c.password;
        // No message may repeat the password that was typed.
        for (const QString& t : rec->texts())
            EXPECT_FALSE(t.contains(QString::fromUtf8(c.password)));
    }
    const QString stored = column(QStringLiteral("select czymm from sp_czyb where czybh=:a"),
                                  QStringLiteral("00001"));
    EXPECT_NE(stored, QStringLiteral("一二三四五六七八九十"));
    EXPECT_TRUE(office::verifyPassword(QStringLiteral("一二三四五六七八九十"), stored));
}

// The global sp_qxsz_frm follows the life of the window: creating it through the registry sets the
// pointer, and deleting it must reset it to null, or later code would use a dead window.
TEST_F(RightsWindowTest, TheMenuItemOpensOneInstance) {
    EXPECT_EQ(sp_qxsz_frm, nullptr);
    const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_qxsz_frm"));
    ASSERT_NE(f, nullptr);
    QWidget* made = f->create();
    EXPECT_EQ(sp_qxsz_frm, made);
    delete made;
    EXPECT_EQ(sp_qxsz_frm, nullptr);
    EXPECT_NE(shell::findForm(QStringLiteral("Tsp_xtcssz_frm")), nullptr);
}

} // namespace

namespace {

// Pictures of the windows for a person to look at: INVFREE_SHOTS names the folder.
class RightsShots : public LoggedInTest {};

// Skipped unless the variable is set, so an ordinary run writes no pictures. Unlike the tests
// above it keeps the catalogue the login fixture provides.
TEST_F(RightsShots, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    run(QStringLiteral(
            "insert into sp_czyb (czybh,czyxm,czyqx) values ('00001','张三','03z_3/03a1z_2/03a1f1z_2/')"),
        {});
    run(QStringLiteral("insert into sp_jsqxb (jsmc) values ('仓库管理员')"), {});
    Tsp_qxsz_frm w;
    w.resize(1280, 720);
    w.show();
    // The operator is found by name because its place in the list depends on the sorting.
    for (int i = 0; i < w.TreeView1->topLevelItemCount(); ++i)
        if (w.TreeView1->topLevelItem(i)->text(0).contains(QStringLiteral("张三")))
            w.TreeView1->setCurrentItem(w.TreeView1->topLevelItem(i));
    w.SpeedButton2Click();
    w.TreeView2->topLevelItem(0)->setExpanded(true);
    w.TreeView2->topLevelItem(0)->child(0)->setExpanded(true);
    // Pending layout and paint events are handled before the window is grabbed, so the picture
    // shows the final state.
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(dir + QStringLiteral("/qxsz_operators.png")));
    w.PageControl1->setCurrentIndex(1);
    // Entry 0 is the built-in role, which cannot be edited; entry 1 is the role inserted above.
    w.TreeView5->setCurrentItem(w.TreeView5->topLevelItem(1));
    w.SpeedButton13Click();
    w.SpeedButton19Click();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(dir + QStringLiteral("/qxsz_roles.png")));

    Tsp_jsadd_frm add(&w);
    add.show();
    add.Edit1->setText(QStringLiteral("仓"));
    // Opens the list of matching names directly, without a key press.
    add.ShowNameList();
    QApplication::processEvents();
    EXPECT_TRUE(add.grab().save(dir + QStringLiteral("/jsadd.png")));

    Tsp_mmxg03_frm pw;
    pw.setOperator(QStringLiteral("00001"), QStringLiteral("张三"));
    pw.Edit3->setText(QStringLiteral("abc"));
    pw.show();
    QApplication::processEvents();
    EXPECT_TRUE(pw.grab().save(dir + QStringLiteral("/mmxg03.png")));
}

} // namespace

namespace {

// The maintenance commands of "系统设置" are rights like any other: both rights trees of
// the window show them under their group, on the catalogue a new database gets.
class RightsWindowCatalogue : public LoggedInTest {};

// Looks each right up by code and then compares caption and parent, so a wrong caption shows up as
// a failed comparison and not as a node that was not found.
TEST_F(RightsWindowCatalogue, ShowsTheMaintenanceRights) {
    {
        Tsp_qxsz_frm w;
        w.show();
        const struct {
            const char* code;
            const char* caption;
            const char* parent;
        } rights[] = {{"09a3z", "系统初始设置", "系统设置"},   {"09a3f1z", "设置", "系统初始设置"},
                      {"09a4z", "数据库维护", "系统设置"},     {"09a4f1z", "备份数据库", "数据库维护"},
                      {"09a4f2z", "恢复数据库", "数据库维护"}, {"09a4f3z", "压缩数据库", "数据库维护"}};
        // TreeView2 holds the operator's rights and TreeView6 the role's; both must offer the same
        // entries.
        for (RightsTree* tree : {w.TreeView2, w.TreeView6}) {
            for (const auto& r : rights) {
                QTreeWidgetItem* found = nullptr;
                for (QTreeWidgetItem* n : tree->nodes())
                    if (RightsTree::codeOf(n) == QLatin1String(r.code)) found = n;
                ASSERT_NE(found, nullptr) << r.code;
                EXPECT_EQ(found->text(0), QString::fromUtf8(r.caption)) << r.code;
                // A node at the top level has a null parent, so this has to be asserted before the
                // parent's caption is read.
                ASSERT_NE(found->parent(), nullptr) << r.code;
                EXPECT_EQ(found->parent()->text(0), QString::fromUtf8(r.parent)) << r.code;
            }
        }
    }
}

} // namespace
