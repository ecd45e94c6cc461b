/*
 * Runs one set of tests over five code hierarchies that share a tree window, then checks the
 * registered form names and the main window's menu handlers. A row's place in a tree follows from
 * its code: "0000" is the root and a level below adds four digits. kMembers holds what differs
 * between the hierarchies, and the parameterised tests build their SQL and expected messages from
 * it. A typical test writes rows by SQL, shows an editor or picker so that it reads them, calls
 * its handlers, then compares table, tree and recorded messages. Answers and modal callbacks must
 * be set on rec before the handler that needs them runs.
 */
#include "basedata/codetrees.h"
#include "basedata/sp_bm.h"
#include "basedata/sp_bmselect.h"
#include "basedata/sp_dq.h"
#include "basedata/sp_dqselect.h"
#include "basedata/sp_fl.h"
#include "basedata/sp_flselect.h"
#include "basedata/sp_hy.h"
#include "basedata/sp_hyselect.h"
#include "basedata/sp_wldwfl.h"
#include "basedata/sp_wldwflselect.h"
#include "frames/codetree.h"
#include "frames/picker.h"
#include "platform/ui/dialogs.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "shell/form_registry.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "support/click.h"
#include "support/logintest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// One hierarchy as the tests drive it.
struct Member {
    // Becomes the last part of the test's name, so it must be unique and hold letters, digits and
    // underscores alone, as GoogleTest requires.
    const char* label;
    // A function instead of a value: the spec is fetched in SetUp, when a test runs, and not while
    // the static table is being initialised.
    frames::CodeTreeSpec (*descriptor)();
    // A call makes a new window that belongs to the caller; openEditor puts it in a unique_ptr at
    // once.
    std::function<frames::CodeTreeFrame*()> editor;
    std::function<frames::CodeTreeFrame*()> picker;
    // Points at the global record into which the picker writes its choice, so a test reads the
    // live values. The five hierarchies share one record type.
    Tsp_fl* record;
    // The name under which the picker is registered; runPicker and findForm take it as their key.
    const char* pickerClass;
    // What the user reads: the root's caption and the member's messages.
    const char* root;
    // The message texts are compared whole with what was shown, so a change of wording or
    // punctuation in the program needs the same change in the table below.
    const char* emptyName;
    const char* tooDeep;
    const char* tooMany;
    const char* gone;
    const char* inUse;
    // Whether a node collapsed by hand is open again after the picker has been closed and shown
    // once more.
    bool expandsOnEveryShow;
    // Right keys without their ending. RightsEnableTheButtons appends "_0" for a right that is
    // granted and "_1" for one that is withheld.
    const char* addRight;
    const char* renameRight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Member's namespace. A
// failure then prints "regions" and not the bytes of the struct.
void PrintTo(const Member& m, std::ostream* os) { *os << m.label; }

// The initialisers follow the order of Member's fields. Many neighbours are plain strings, so two
// swapped entries still compile and show up just as failing tests.
const Member kMembers[] = {
    {"categories", basedata::categoryTreeSpec, [] { return new Tsp_fl_frm; }, [] { return new Tsp_flselect_frm; },
     &fl_select, "Tsp_flselect_frm", "商品分类信息", "分类名称不能为空!",
     "商品分类的级别太多,不符合实际,本次操作失败!", "商品分类数太多,不符合实际,本次操作失败!",
     "您选中的商品分类信息可能被删除掉了,请重新打开此界面!", "商品表中已经存在这类商品了,不能删除!", false,
     "03b4f1z", "03b4f2z"},
    {"departments", basedata::departmentTreeSpec, [] { return new Tsp_bm_frm; },
     [] { return new Tsp_bmselect_frm; }, &bm_select, "Tsp_bmselect_frm", "部门信息", "部门名称不能为空!",
     "部门的级别太多,不符合实际,本次操作失败!", "部门数太多,不符合实际,本次操作失败!",
     "您选中的部门信息可能被删除掉了,请重新打开此界面!", "这个部门已经有人员信息了,不能删除!", false, "03a1f1z",
     "03a1f2z"},
    {"regions", basedata::regionTreeSpec, [] { return new Tsp_dq_frm; }, [] { return new Tsp_dqselect_frm; },
     &dq_select, "Tsp_dqselect_frm", "地区信息", "地区名称不能为空!", "地区的级别太多,不符合实际,本次操作失败!",
     "地区数太多,不符合实际,本次操作失败!", "您选中的地区信息可能被删除掉了,请重新打开此界面!",
     "这个地区已经有往来单位信息了,不能删除!", true, "03a9f1z", "03a9f2z"},
    {"industries", basedata::industryTreeSpec, [] { return new Tsp_hy_frm; }, [] { return new Tsp_hyselect_frm; },
     &hy_select, "Tsp_hyselect_frm", "行业信息", "行业名称不能为空!", "行业的级别太多,不符合实际,本次操作失败!",
     "行业数太多,不符合实际,本次操作失败!", "您选中的行业信息可能被删除掉了,请重新打开此界面!",
     "这个行业已经有往来单位信息了,不能删除!", false, "03b1f1z", "03b1f2z"},
    {"partner_categories", basedata::partnerCategoryTreeSpec, [] { return new Tsp_wldwfl_frm; },
     [] { return new Tsp_wldwflselect_frm; }, &wldwfl_select, "Tsp_wldwflselect_frm", "往来单位分类",
     "分类名称不能为空!", "分类的级别太多,不符合实际,本次操作失败!", "分类数太多,不符合实际,本次操作失败!",
     "您选中的往来单位分类可能被删除掉了,请重新打开此界面!", "这个分类已经在往来单位信息中使用了,不能删除!", false,
     "03b2f1z", "03b2f2z"},
};

// Builds a code from the numbers on the path below the root: code({}) is "0000" and code({1, 2})
// is "000000010002". The numbers must lie in 1 to 9999, because the padding does not shorten a
// longer one and the four-digit steps would shift.
QString code(std::initializer_list<int> numbers) {
    QString c = QStringLiteral("0000");
    for (int n : numbers)
        c += QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
    return c;
}

class CodeTreeTest : public LoggedInTest, public ::testing::WithParamInterface<Member> {
protected:
    // The base class sets up first; the descriptor is then stored so that the helpers below can
    // name the tables and fields of the current hierarchy.
    void SetUp() override {
        LoggedInTest::SetUp();
        descriptor = GetParam().descriptor();
    }

    // Table and field names cannot be bound in SQL, so they are put into the text, while the
    // values are bound. The row goes past any open window: a test that adds one while an editor is
    // open calls FillTree before it selects the node.
    void addRow(const QString& c, const QString& name) {
        run(QStringLiteral("insert into %1 (%2,%3) values (:a,:b)")
                .arg(descriptor.table, descriptor.codeField, descriptor.nameField),
            {c, name});
    }
    // A row elsewhere that refers to the node, as a product, staff member or partner does.
    void addUser(const QString& c, const QString& name) {
        // Code and name are both stored in the referring row. The name is therefore a copy that a
        // rename has to rewrite, and the code is what blocks a delete.
        run(QStringLiteral("insert into %1 (%2,%3) values (:a,:b)")
                .arg(descriptor.usedTable, descriptor.usedCodeField, descriptor.usedNameField),
            {c, name});
    }
    // The order is explicit so that results can be compared position by position with a literal
    // list.
    QStringList column(const QString& table, const QString& field, const QString& order) {
        db::Query q(nullptr, conn.get());
        q.sql().add(QStringLiteral("select %1 from %2 order by %3").arg(field, table, order));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName(field).asString();
        return out;
    }
    QStringList codes() { return column(descriptor.table, descriptor.codeField, descriptor.codeField); }
    // Sorted by code, not by name: names().first() is the name of the lowest code, which lets a
    // test tell which node was renamed.
    QStringList names() { return column(descriptor.table, descriptor.nameField, descriptor.codeField); }
    QStringList usedNames() {
        return column(descriptor.usedTable, descriptor.usedNameField, descriptor.usedCodeField);
    }

    // The window is shown before it is returned, because the tests use its tree straight away and
    // check its visibility. Rows added before this call are in the tree.
    std::unique_ptr<frames::CodeTreeFrame> openEditor() {
        std::unique_ptr<frames::CodeTreeFrame> w(GetParam().editor());
        w->show();
        return w;
    }
    // ASSERT_NE returns from this helper alone. If the node is missing the failure is recorded,
    // but the calling test goes on with the earlier selection.
    void select(frames::CodeTreeFrame& w, const QString& c) {
        QTreeWidgetItem* node = frames::findCodeNode(w.TreeView1, c);
        ASSERT_NE(node, nullptr) << c.toStdString();
        w.TreeView1->setCurrentItem(node);
    }
    // The tree as "depth code name" lines in display order.
    static QStringList shape(QTreeWidget* tree) {
        QStringList out;
        // A std::function because the walk calls itself by name. A node is written before its
        // children, so the line order is what the user sees with everything expanded.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* n, int depth) {
            // Gives for example "2 000000010001 甲一". Code and name are filled in by one call, so a
            // percent sign in a name is not taken for a place marker.
            out << QStringLiteral("%1 %2 %3").arg(depth).arg(frames::nodeCode(n), n->text(0));
            for (int i = 0; i < n->childCount(); ++i)
                walk(n->child(i), depth + 1);
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            walk(tree->topLevelItem(i), 0);
        return out;
    }

    // Set anew for each test by SetUp and empty before that.
    frames::CodeTreeSpec descriptor;
};

// Codes handed out: first child, next sibling, after a gap, once 9999 is used, deepest level.
struct AddCase {
    const char* what;
    // Codes written to the emptied table before the window opens.
    QStringList existing;
    QString selected;
    // True adds a child of the selected node with SpeedButton2, false adds a sibling with
    // SpeedButton1.
    bool below;
    QString expected; // empty: nothing written, expectedMessage shown
    // Read just when expected is empty. The word "tooDeep" is a marker that the loop replaces with
    // the hierarchy's own text; anything else is the message itself.
    const char* message = nullptr;
};

TEST_P(CodeTreeTest, AddHandsOutTheNextCode) {
    // The root's four digits and 19 levels of "1111", which is the longest code the tree accepts.
    const QString deep19 = QStringLiteral("0000") + QString(76, QLatin1Char('1')); // 80 characters
    // Holds the node and its ancestors, at lengths 8, 12 and so on up to 80. A node appears in the
    // tree only if its whole chain of parents has rows, so a single deep row could not be
    // selected.
    QStringList chain;
    for (int len = 8; len <= 80; len += 4)
        chain << deep19.left(len);
    // Normally the highest sibling number plus one is handed out: with 1 and 5 taken the next is
    // 6, not 2. Gaps are filled once 9999 is taken: 1, 2 and 9999 give 3. Just the direct children
    // of the parent count, so 0001 with the child 0001 gets 0002 below it, whatever its siblings
    // are.
    const AddCase cases[] = {
        {"first child of the root", {}, code({}), true, code({1})},
        {"sibling of the first", {code({1})}, code({1}), false, code({2})},
        {"after a gap", {code({1}), code({5})}, code({1}), false, code({6})},
        {"child of a child", {code({1}), code({1, 1}), code({2})}, code({1}), true, code({1, 2})},
        {"9999 in use: first free from 0001", {code({1}), code({2}), code({9999})}, code({2}), false, code({3})},
        {"9999 in use below a node", {code({4}), code({4, 1}), code({4, 9999})}, code({4}), true, code({4, 2})},
        {"deepest level takes a sibling", chain, deep19, false, deep19.left(76) + QStringLiteral("1112")},
        {"deepest level takes no child", chain, deep19, true, {}, "tooDeep"},
        {"the root takes no sibling", {code({1})}, code({}), false, {}, "第一项只能添加子极!"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp does not run between the cases, so the table is emptied and a new window opened
        // for each one.
        run(QStringLiteral("delete from %1").arg(descriptor.table), {});
        for (const QString& e : c.existing)
            addRow(e, QStringLiteral("已有"));
        auto w = openEditor();
        select(*w, c.selected);
        // Counts the root as well; it is compared with a second count from the same tree, so that
        // makes no difference.
        const int nodesBefore = int(shape(w->TreeView1).size());
        w->Edit1->setText(QStringLiteral("新项"));
        // Drops whatever was recorded so far, so the texts checked below come from this add alone.
        rec->clear();
        c.below ? w->SpeedButton2Click() : w->SpeedButton1Click();
        if (c.expected.isEmpty()) {
            const QString msg = QLatin1String(c.message) == QLatin1String("tooDeep")
                                    ? QString::fromUtf8(GetParam().tooDeep)
                                    : QString::fromUtf8(c.message);
            EXPECT_EQ(rec->texts(), QStringList{msg});
            EXPECT_EQ(codes().size(), c.existing.size());
            EXPECT_EQ(int(shape(w->TreeView1).size()), nodesBefore);
            continue;
        }
        EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
        EXPECT_TRUE(codes().contains(c.expected)) << codes().join(' ').toStdString();
        EXPECT_EQ(codes().size(), c.existing.size() + 1);
        QTreeWidgetItem* added = frames::findCodeNode(w->TreeView1, c.expected);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->text(0), QStringLiteral("新项"));
        // Cutting the last four digits gives the parent's code: "000000010002" leads to
        // "00000001". For a first-level node that is "0000", which finds the root.
        EXPECT_EQ(added->parent(), frames::findCodeNode(w->TreeView1, c.expected.left(c.expected.size() - 4)));
        EXPECT_TRUE(w->Edit1->text().isEmpty());
    }
}

// Every button by the mouse: each is shown, enabled and does its own command.
TEST_P(CodeTreeTest, EveryButtonDoesItsCommandWhenClicked) {
    auto w = openEditor();
    using support::click;
    // Nothing is selected first: a newly opened tree has the root as its current item, so the
    // child goes to the first level.
    w->Edit1->setText(QStringLiteral("甲"));
    ASSERT_TRUE(click(w.get(), "SpeedButton2"));
    EXPECT_EQ(codes(), QStringList{code({1})});
    select(*w, code({1}));
    w->Edit1->setText(QStringLiteral("乙"));
    ASSERT_TRUE(click(w.get(), "SpeedButton1"));
    EXPECT_EQ(codes(), (QStringList{code({1}), code({2})}));
    select(*w, code({1}));
    w->Edit1->setText(QStringLiteral("丙"));
    ASSERT_TRUE(click(w.get(), "SpeedButton3"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("丙"), QStringLiteral("乙")}));
    select(*w, code({2}));
    // The question is asked inside the click, so the answer has to be ready before it.
    rec->answerYes();
    ASSERT_TRUE(click(w.get(), "SpeedButton4"));
    EXPECT_EQ(codes(), QStringList{code({1})});
    EXPECT_TRUE(rec->lastText().contains(QStringLiteral("真的要删除吗"))) << rec->lastText().toStdString();
    ASSERT_TRUE(click(w.get(), "SpeedButton5"));
    EXPECT_FALSE(w->isVisible());
}

TEST_P(CodeTreeTest, AddGuards) {
    auto w = openEditor();
    w->Edit1->clear();
    w->SpeedButton2Click();
    EXPECT_EQ(rec->lastText(), QString::fromUtf8(GetParam().emptyName));

    // A row that another window deleted since the tree was read.
    addRow(code({1}), QStringLiteral("甲"));
    // The tree must read the row before the delete below, or select would find no node to work on.
    w->FillTree();
    run(QStringLiteral("delete from %1").arg(descriptor.table), {});
    select(*w, code({1}));
    w->Edit1->setText(QStringLiteral("乙"));
    w->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QString::fromUtf8(GetParam().gone));
    EXPECT_TRUE(codes().isEmpty());
}

// A NUL pasted into the name is dropped and the rest kept: stored, it would cut the name short.
TEST_P(CodeTreeTest, PastedNameLosesItsNul) {
    auto w = openEditor();
    w->Edit1->clear();
    // insert() puts the text in the way a paste does. The box is checked before the save and the
    // table after it, so the test shows that the NUL is gone already in the box.
    w->Edit1->insert(QStringLiteral("甲") + QChar(0) + QStringLiteral("乙"));
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("甲乙"));
    w->SpeedButton2Click();
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(names(), QStringList{QStringLiteral("甲乙")});
}

// The rows of the tree are not open (their read failed when the window was shown): the add
// reads them again and keeps the tree and the selection it was made on.
TEST_P(CodeTreeTest, AddWhileTheRowsAreClosed) {
    addRow(code({1}), QStringLiteral("甲"));
    addRow(code({1, 1}), QStringLiteral("甲一"));
    auto w = openEditor();
    // Closing the query after the tree was built leaves nodes on the screen with no open rows
    // behind them.
    w->ADOQuery1->close();
    select(*w, code({1, 1}));
    QTreeWidgetItem* selected = w->TreeView1->currentItem();
    w->Edit1->setText(QStringLiteral("甲二"));
    w->SpeedButton1Click();
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(codes(), (QStringList{code({1}), code({1, 1}), code({1, 2})}));
    // Compares the item itself and not its code: reading the rows again must not replace the
    // selected node.
    EXPECT_EQ(w->TreeView1->currentItem(), selected);
    const QStringList expected = {
        QStringLiteral("0 0000 ") + QString::fromUtf8(GetParam().root),
        QStringLiteral("1 %1 甲").arg(code({1})),
        QStringLiteral("2 %1 甲一").arg(code({1, 1})),
        QStringLiteral("2 %1 甲二").arg(code({1, 2})),
    };
    EXPECT_EQ(shape(w->TreeView1), expected);
}

TEST_P(CodeTreeTest, AddRefusedAtTenThousandRows) {
    // One transaction around the inserts avoids a commit for each of the 9,999 rows.
    conn->beginTrans();
    // The codes are distinct and all on the second level: i = 1 gives 0002/0001, i = 9998 gives
    // 9999/0001 and i = 9999 wraps to 0001/0002. Their first-level parents have no rows, so the
    // tree shows the root alone, the add finds the first level free, and the limit proves to count
    // rows in the table, not nodes on the screen.
    for (int i = 1; i <= 9999; ++i)
        addRow(code({i % 9999 + 1, i / 9999 + 1}), QStringLiteral("x"));
    conn->commitTrans();
    auto w = openEditor();
    // Beside 9,999 rows the 10,000th is still added; the one after it is refused.
    w->Edit1->setText(QStringLiteral("第一万"));
    w->SpeedButton2Click();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(codes().size(), 10000);
    w->Edit1->setText(QStringLiteral("多一个"));
    w->SpeedButton2Click();
    EXPECT_EQ(rec->lastText(), QString::fromUtf8(GetParam().tooMany));
    EXPECT_EQ(codes().size(), 10000);
}

TEST_P(CodeTreeTest, AllNumbersOfALevelTaken) {
    conn->beginTrans();
    // Fills the numbers 0001 to 9999 below 0001. The parent itself gets no row, as NextChildCode
    // is called directly and needs just its code.
    for (int i = 1; i <= 9999; ++i)
        addRow(code({1, i}), QStringLiteral("x"));
    conn->commitTrans();
    // An empty result means that no number is free, so a caller must test for it before it writes
    // a row.
    EXPECT_EQ(frames::NextChildCode(conn.get(), descriptor, code({1})), QString());
    run(QStringLiteral("delete from %1 where %2=:a").arg(descriptor.table, descriptor.codeField),
        {code({1, 4321})});
    // With 9999 still taken the search goes for the first free number, which is the one just
    // deleted.
    EXPECT_EQ(frames::NextChildCode(conn.get(), descriptor, code({1})), code({1, 4321}));
}

TEST_P(CodeTreeTest, TreeBuiltFromRowsInAnyOrder) {
    // The last five rows must not appear: two have no unbroken chain of parents up to the root,
    // one carries the root's own code, one has a length that is no multiple of four, and one is
    // longer than 80 characters.
    QList<QPair<QString, QString>> rows = {
        {code({1}), QStringLiteral("甲")},
        {code({1, 1}), QStringLiteral("甲一")},
        {code({1, 1, 1}), QStringLiteral("甲一一")},
        {code({1, 2}), QStringLiteral("甲二")},
        {code({2}), QStringLiteral("乙")},
        {code({2, 1}), QStringLiteral("乙一")},
        {code({3, 1}), QStringLiteral("孤儿")},        // its parent row is missing
        {code({3, 1, 1}), QStringLiteral("孤儿之子")}, // and so is its grandparent
        {QStringLiteral("0000"), QStringLiteral("根本身")},
        {QStringLiteral("000001"), QStringLiteral("六位")},
        {QStringLiteral("0000") + QString(80, QLatin1Char('1')), QStringLiteral("84位")},
    };
    // A fixed seed gives the same order on every run of the same build, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::shuffle(rows.begin(), rows.end(), random);
    for (const auto& [c, n] : rows)
        addRow(c, n);

    auto w = openEditor();
    const QString root = QString::fromUtf8(GetParam().root);
    const QStringList expected = {
        QStringLiteral("0 0000 ") + root,
        QStringLiteral("1 %1 甲").arg(code({1})),
        QStringLiteral("2 %1 甲一").arg(code({1, 1})),
        QStringLiteral("3 %1 甲一一").arg(code({1, 1, 1})),
        QStringLiteral("2 %1 甲二").arg(code({1, 2})),
        QStringLiteral("1 %1 乙").arg(code({2})),
        QStringLiteral("2 %1 乙一").arg(code({2, 1})),
    };
    EXPECT_EQ(shape(w->TreeView1), expected);
    EXPECT_EQ(w->TreeView1->currentItem(), w->TreeView1->topLevelItem(0));
    // This node has a child of its own, so the check shows that opening the window expands deeper
    // levels too and not just the first.
    EXPECT_TRUE(w->TreeView1->topLevelItem(0)->child(0)->child(0)->isExpanded());

    // Filling again, or filling a second tree from the same rows, gives the same tree.
    w->FillTree();
    // Nodes left over from the first filling would show up here as doubles.
    EXPECT_EQ(shape(w->TreeView1), expected);
    QTreeWidget second;
    // The query has already been read through for the window's tree, so the build may not rely on
    // where its cursor stands.
    frames::BuildCategoryTree(&second, *w->ADOQuery1, descriptor.caption, descriptor.codeField,
                              descriptor.nameField);
    EXPECT_EQ(shape(&second), expected);

    // No rows: the root alone.
    run(QStringLiteral("delete from %1").arg(descriptor.table), {});
    w->FillTree();
    EXPECT_EQ(shape(w->TreeView1), QStringList{expected.first()});
}

// Only the region picker expands its whole tree again each time it is shown.
TEST_P(CodeTreeTest, PickerExpandsOnShowOnlyWhereConfigured) {
    addRow(code({1}), QStringLiteral("甲"));
    addRow(code({1, 1}), QStringLiteral("甲一"));
    std::unique_ptr<frames::CodeTreeFrame> w(GetParam().picker());
    w->show();
    QTreeWidgetItem* node = frames::findCodeNode(w->TreeView1, code({1}));
    EXPECT_TRUE(node->isExpanded());
    node->setExpanded(false);
    // Rejecting hides the window and keeps it alive. The node pointer is used again after the
    // second show, so showing must not rebuild the tree.
    w->reject();
    w->show();
    EXPECT_EQ(node->isExpanded(), GetParam().expandsOnEveryShow);
}

TEST_P(CodeTreeTest, DeleteOfANodeWithChildren) {
    addRow(code({1}), QStringLiteral("甲"));
    addRow(code({1, 1}), QStringLiteral("甲一"));
    addRow(code({1, 1, 1}), QStringLiteral("甲一一"));
    addRow(code({2}), QStringLiteral("乙"));
    // The reference sits two levels below the node that is deleted, so a check of the selected
    // code alone would miss it.
    addUser(code({1, 1, 1}), QStringLiteral("甲一一"));
    auto w = openEditor();

    // Used below: refused, nothing asked, nothing deleted.
    select(*w, code({1}));
    w->SpeedButton4Click();
    // The refusal is the one text recorded, which shows that the user is not asked first.
    EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(GetParam().inUse)});
    EXPECT_EQ(codes().size(), 4);

    // Unused: asked; No keeps everything, Yes removes the subtree.
    run(QStringLiteral("delete from %1").arg(descriptor.usedTable), {});
    rec->clear();
    rec->answerNo();
    // The node is still selected after the refusal, and again after the No, so the button is
    // pressed without another select.
    w->SpeedButton4Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("指定的数据与它的子极都将被删除,真的要删除吗?")});
    EXPECT_EQ(codes().size(), 4);

    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_EQ(codes(), QStringList{code({2})});
    EXPECT_EQ(frames::findCodeNode(w->TreeView1, code({1})), nullptr);
    EXPECT_EQ(w->TreeView1->topLevelItem(0)->childCount(), 1);

    // The root: every row goes, the root stays alone.
    select(*w, QStringLiteral("0000"));
    // The root has no row of its own and stands for the whole table, so this delete empties it.
    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_TRUE(codes().isEmpty());
    EXPECT_EQ(w->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(w->TreeView1->topLevelItem(0)->childCount(), 0);
}

TEST_P(CodeTreeTest, RenameRewritesTheCopiesOfTheName) {
    addRow(code({1}), QStringLiteral("甲"));
    addRow(code({1, 1}), QStringLiteral("甲一"));
    addUser(code({1}), QStringLiteral("甲"));
    addUser(code({1, 1}), QStringLiteral("甲一"));
    auto w = openEditor();

    // The root's text is the fixed caption and not a name from the table, hence the refusal.
    select(*w, QStringLiteral("0000"));
    w->Edit1->setText(QStringLiteral("丙"));
    w->SpeedButton3Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("第一项不能修改!"));

    select(*w, code({1}));
    w->Edit1->clear();
    w->SpeedButton3Click();
    EXPECT_EQ(rec->lastText(), QString::fromUtf8(GetParam().emptyName));

    rec->clear();
    w->Edit1->setText(QStringLiteral("丙"));
    w->SpeedButton3Click();
    EXPECT_TRUE(rec->texts().isEmpty());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("丙"), QStringLiteral("甲一")}));
    // The child's code begins with the renamed code, yet its name and the copy of it stay: a
    // rename matches the whole code, while a delete takes the subtree.
    EXPECT_EQ(usedNames(), (QStringList{QStringLiteral("丙"), QStringLiteral("甲一")}));
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), QStringLiteral("丙"));
    EXPECT_TRUE(w->Edit1->text().isEmpty());
}

// The same name again: nothing is written (a write would fail here), the box is cleared.
TEST_P(CodeTreeTest, RenameToTheSameNameWritesNothing) {
    addRow(code({1}), QStringLiteral("甲"));
    auto w = openEditor();
    // The trigger turns an update of this table into an error message. No message therefore means
    // that no update was tried.
    conn->exec(QStringLiteral("create trigger no_update before update on %1 begin "
                              "select raise(abort, 'written'); end")
                   .arg(descriptor.table));
    select(*w, code({1}));
    w->Edit1->setText(QStringLiteral("甲"));
    w->SpeedButton3Click();
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), QStringLiteral("甲"));
    EXPECT_TRUE(w->Edit1->text().isEmpty());
}

// The root stands for every node: one row in use anywhere refuses its delete.
TEST_P(CodeTreeTest, RootDeleteRefusedWhileAnyNodeIsUsed) {
    addRow(code({1}), QStringLiteral("甲"));
    addRow(code({2}), QStringLiteral("乙"));
    addRow(code({2, 1}), QStringLiteral("乙一"));
    addUser(code({2, 1}), QStringLiteral("乙一"));
    auto w = openEditor();
    select(*w, QStringLiteral("0000"));
    // Yes is prepared on purpose: if the question were asked, the delete would go ahead and the
    // row count below would change.
    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(GetParam().inUse)});
    EXPECT_EQ(codes().size(), 3);
    EXPECT_EQ(w->TreeView1->topLevelItem(0)->childCount(), 2);
}

// A failure between the two statements of a rename, or inside the delete of a subtree,
// leaves every table as it was.
TEST_P(CodeTreeTest, FailureInTheMiddleOfACascadeChangesNothing) {
    addRow(code({1}), QStringLiteral("甲"));
    addRow(code({1, 1}), QStringLiteral("甲一"));
    addRow(code({1, 2}), QStringLiteral("甲二"));
    addUser(code({1}), QStringLiteral("甲"));
    auto w = openEditor();

    // Makes the rename fail on the hierarchy's own table. The copy in the referring table must
    // then still hold the old name, even if it had been rewritten by that point.
    conn->exec(QStringLiteral("create trigger fail_update before update on %1 begin "
                              "select raise(abort, 'injected'); end")
                   .arg(descriptor.table));
    select(*w, code({1}));
    w->Edit1->setText(QStringLiteral("丙"));
    w->SpeedButton3Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("保存数据时出现错误!"));
    EXPECT_EQ(usedNames(), QStringList{QStringLiteral("甲")});
    EXPECT_EQ(names().first(), QStringLiteral("甲"));
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), QStringLiteral("甲"));
    // A transaction left open by the failure would take in whatever the connection runs next.
    EXPECT_FALSE(conn->inTransaction());

    // The reference has to go first, or the delete would be refused as in use before it reached
    // the trigger below.
    run(QStringLiteral("delete from %1").arg(descriptor.usedTable), {});
    // Fails for one row of the three, so the other two must survive with it. The code is written
    // into the text because a trigger cannot hold bound values.
    conn->exec(QStringLiteral("create trigger fail_delete before delete on %1 when old.%2='%3' begin "
                              "select raise(abort, 'injected'); end")
                   .arg(descriptor.table, descriptor.codeField, code({1, 2})));
    rec->clear();
    rec->answerYes();
    w->SpeedButton4Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("删除数据时出现错误!"));
    EXPECT_EQ(codes(), (QStringList{code({1}), code({1, 1}), code({1, 2})}));
    // The nodes stay on the screen too, so tree and table still agree after the failure.
    EXPECT_NE(frames::findCodeNode(w->TreeView1, code({1, 1})), nullptr);
    EXPECT_FALSE(conn->inTransaction());
}

TEST_P(CodeTreeTest, PickerHandsBackItsChoice) {
    addRow(code({1}), QStringLiteral("甲"));
    addRow(code({1, 1}), QStringLiteral("甲一"));
    Tsp_fl& record = *GetParam().record;
    // Old values and a count of 0 go in first, so what is checked later must have come from the
    // picker.
    record = {QStringLiteral("旧码"), QStringLiteral("旧名"), 0};

    // Made by the first pick() and used again by the later ones, as a caller does that keeps its
    // picker. It is deleted at the end of the test.
    frames::CodeTreeFrame* picker = nullptr;
    const Member& m = GetParam();
    // The callback holds this by reference, so setting it before a pick() steers the same callback
    // to another node or to a plain close.
    QString choose; // code of the node to choose; empty: close without a choice
    // Takes the place of the user while the dialog is modal: it shows the window, presses a button
    // and returns the dialog's result.
    rec->onModal([&](QDialog* d) {
        d->show();
        auto* w = static_cast<frames::CodeTreeFrame*>(d);
        if (choose.isEmpty()) {
            w->SpeedButton5Click();
        } else {
            w->TreeView1->setCurrentItem(frames::findCodeNode(w->TreeView1, choose));
            w->SpeedButton6Click();
        }
        EXPECT_FALSE(w->isVisible());
        return w->result();
    });
    auto pick = [&] {
        if (!picker) picker = m.picker();
        ui::execModal(picker);
        // The picker reports through close_count: 2 after a choice, 1 after a close without one.
        return record.close_count == 2;
    };

    choose = code({1, 1});
    EXPECT_TRUE(pick());
    EXPECT_EQ(record.code, code({1, 1}));
    EXPECT_EQ(record.name, QStringLiteral("甲一"));

    choose.clear();
    EXPECT_FALSE(pick());
    EXPECT_EQ(record.close_count, 1);
    // A close without a choice leaves the previous code in the record, so a caller must look at
    // close_count before it uses the code.
    EXPECT_EQ(record.code, code({1, 1}));

    // Esc in the tree is a close without a choice too.
    rec->onModal([&](QDialog* d) {
        d->show();
        auto* w = static_cast<frames::CodeTreeFrame*>(d);
        // The key is sent to the tree and not to the dialog, so it also has to get past the tree.
        QTest::keyClick(w->TreeView1, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        return w->result();
    });
    EXPECT_FALSE(pick());
    EXPECT_EQ(record.close_count, 1);
    rec->onModal([&](QDialog* d) {
        d->show();
        auto* w = static_cast<frames::CodeTreeFrame*>(d);
        // Taking the root counts as a choice but hands back an empty code and name, not "0000" and
        // the caption.
        w->TreeView1->setCurrentItem(frames::findCodeNode(w->TreeView1, QStringLiteral("0000")));
        w->SpeedButton6Click();
        return w->result();
    });
    EXPECT_TRUE(pick());
    EXPECT_TRUE(record.code.isEmpty());
    EXPECT_TRUE(record.name.isEmpty());
    delete picker;
}

TEST_P(CodeTreeTest, PickerServesItsCallerThroughTheFormVariable) {
    addRow(code({7}), QStringLiteral("柒"));
    rec->onModal([&](QDialog* d) {
        d->show();
        auto* w = static_cast<frames::CodeTreeFrame*>(d);
        w->TreeView1->setCurrentItem(frames::findCodeNode(w->TreeView1, code({7})));
        w->SpeedButton6Click();
        return w->result();
    });
    Tsp_fl& record = *GetParam().record;
    const QString pickerClass = QString::fromLatin1(GetParam().pickerClass);
    // Kept in a variable and checked at the end, after the picker has been freed.
    const bool chosen = frames::runPicker(pickerClass, record.close_count);
    const shell::FormFactory* factory = shell::findForm(pickerClass);
    // The pointer is used right below, so the test must stop here if the form is not registered.
    ASSERT_NE(factory, nullptr);
    EXPECT_NE(factory->current(), nullptr); // kept for the caller's next use
    frames::freePickers({pickerClass});
    EXPECT_EQ(factory->current(), nullptr);
    EXPECT_TRUE(chosen);
    // The choice lives in the global record and not in the window, so it can still be read once
    // the picker is gone.
    EXPECT_EQ(record.code, code({7}));
    EXPECT_EQ(record.name, QStringLiteral("柒"));
}

TEST_P(CodeTreeTest, RightsEnableTheButtons) {
    // For the categories this gives "03b4f1z_0,03b4f2z_1,": adding is granted, renaming is not.
    // The delete right is not mentioned, and the delete button is expected to be disabled as well.
    const QString keys = QString::fromLatin1(GetParam().addRight) + QStringLiteral("_0,") +
                         QString::fromLatin1(GetParam().renameRight) + QStringLiteral("_1,");
    login(QStringLiteral("00007"), QStringLiteral("张三"), keys);
    // The same checks run for the editor and the picker; each window is made after the login,
    // whose rights it has to show.
    for (auto make : {GetParam().editor, GetParam().picker}) {
        std::unique_ptr<frames::CodeTreeFrame> w(make());
        w->show();
        EXPECT_TRUE(w->SpeedButton1->isEnabled());
        EXPECT_TRUE(w->SpeedButton2->isEnabled());
        EXPECT_FALSE(w->SpeedButton3->isEnabled());
        EXPECT_FALSE(w->SpeedButton4->isEnabled());
        EXPECT_TRUE(w->SpeedButton5->isEnabled());
        // The choose button may be null, so it is tested before use and one loop serves both kinds
        // of window.
        if (w->SpeedButton6) {
            EXPECT_TRUE(w->SpeedButton6->isEnabled());
        }
        // The handler checks the right too.
        addRow(code({1}), QStringLiteral("甲"));
        w->FillTree();
        select(*w, code({1}));
        rec->answerYes();
        // Calling the handler directly goes past the disabled button. Yes is already prepared, so
        // the row can survive only if the handler itself refuses.
        w->SpeedButton4Click();
        EXPECT_EQ(codes().size(), 1);
        // The second round adds the same code again, so the table has to be empty by then.
        run(QStringLiteral("delete from %1").arg(descriptor.table), {});
    }
}

TEST_P(CodeTreeTest, LookUpListShowsMatchingNames) {
    // Seven names match "东" but the list below holds five, which shows that its length is capped.
    for (int i = 1; i <= 7; ++i)
        addRow(code({i}), QStringLiteral("华东%1").arg(i));
    addRow(code({8}), QStringLiteral("西北"));
    auto w = openEditor();
    auto* grid = w->DBGridEh1;

    w->Edit1->clear();
    w->Edit1KeyDown(Qt::Key_F1);
    EXPECT_FALSE(grid->isVisible());

    w->Edit1->setText(QStringLiteral("东"));
    w->Edit1KeyDown(Qt::Key_F1);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(w->ADOQuery2->recordCount(), 5);
    w->ADOQuery2->moveTo(2);
    // Read from the current row before the double click, so the test does not depend on the order
    // in which the list sorts the names.
    const QString third = w->ADOQuery2->fieldByName(descriptor.nameField).asString();
    w->DBGridEh1DblClick();
    EXPECT_EQ(w->Edit1->text(), third);
    EXPECT_FALSE(grid->isVisible());

    w->Edit1->setText(QStringLiteral("南"));
    w->Edit1KeyDown(Qt::Key_F1);
    EXPECT_FALSE(grid->isVisible());

    w->Edit1->setText(QStringLiteral("西"));
    w->Edit1KeyDown(Qt::Key_F1);
    EXPECT_TRUE(grid->isVisible());
    w->Edit1KeyDown(Qt::Key_F2);
    EXPECT_FALSE(grid->isVisible());

    // Keys typed in the name box: F1 opens the list, Down and Enter pick from it.
    w->Edit1->setText(QStringLiteral("华东"));
    // From here real key events go to the name box, where the calls above went straight to the
    // handler. This covers the way from the key to the list as well.
    QTest::keyClick(w->Edit1, Qt::Key_F1);
    ASSERT_TRUE(grid->isVisible());
    const int before = w->ADOQuery2->currentRow();
    QTest::keyClick(w->Edit1, Qt::Key_Down);
    // The key is pressed in the name box, yet it moves the row of the list.
    EXPECT_EQ(w->ADOQuery2->currentRow(), before + 1);
    const QString picked = w->ADOQuery2->fieldByName(descriptor.nameField).asString();
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(w->Edit1->text(), picked);
    EXPECT_FALSE(grid->isVisible());
    // Enter is used up by the list here; it must not also reach the dialog and close it.
    EXPECT_TRUE(w->isVisible());

    // The typed text is a pattern: % matches every name, a wildcard-free miss shows nothing.
    w->Edit1->setText(QStringLiteral("%"));
    w->Edit1KeyDown(Qt::Key_F1);
    EXPECT_TRUE(grid->isVisible());
    // The list is still open from the search before, so this also checks that a miss closes it.
    w->Edit1->setText(QStringLiteral("无此名称"));
    w->Edit1KeyDown(Qt::Key_F1);
    EXPECT_FALSE(grid->isVisible());
}

// The label ends the full test name, for example Members/CodeTreeTest.AddGuards/regions, which
// helps when filtering for one hierarchy.
INSTANTIATE_TEST_SUITE_P(Members, CodeTreeTest, ::testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.label); });

// Looks up the names without creating a form, so it needs no login or database fixture.
TEST(CodeTreeRegistration, EditorsAndPickersAreRegistered) {
    for (const char* name :
         {"Tsp_fl_frm", "Tsp_flselect_frm", "Tsp_bm_frm", "Tsp_bmselect_frm", "Tsp_dq_frm", "Tsp_dqselect_frm",
          "Tsp_hy_frm", "Tsp_hyselect_frm", "Tsp_wldwfl_frm", "Tsp_wldwflselect_frm"})
        EXPECT_NE(shell::findForm(QString::fromLatin1(name)), nullptr) << name;
}

} // namespace

namespace {

class CodeTreeMenuTest : public HomeTest {};

// The main window's handlers open the editors modally and free them afterwards.
TEST_F(CodeTreeMenuTest, MenuHandlersOpenTheEditors) {
    // A global that outlives the test: it is set before the main window is built and emptied again
    // at the end.
    sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
    Tsp_main_frm main;
    const struct {
        const char* handler;
        const char* caption;
        // A function, because the form variable has to be read at the moment of the check: it is
        // set while the handler runs and null afterwards. Returning QWidget* lets five form
        // classes share one column.
        QWidget* (*variable)();
    } cases[] = {
        {"N312Click", "商品分类信息", []() -> QWidget* { return sp_fl_frm; }},
        {"N300Click", "部门信息", []() -> QWidget* { return sp_bm_frm; }},
        {"N308Click", "地区信息", []() -> QWidget* { return sp_dq_frm; }},
        {"N309Click", "行业信息", []() -> QWidget* { return sp_hy_frm; }},
        {"N310Click", "往来单位分类", []() -> QWidget* { return sp_wldwfl_frm; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        QString seen;
        bool wasVariable = false;
        // The form exists only while the handler runs, so title, root text and form variable are
        // captured here and compared after it has returned.
        rec->onModal([&](QDialog* d) {
            d->show();
            seen = d->windowTitle() + QLatin1Char('|') +
                   static_cast<frames::CodeTreeFrame*>(d)->TreeView1->topLevelItem(0)->text(0);
            wasVariable = c.variable() == d;
            return int(QDialog::Rejected);
        });
        main.invokeHandler(QString::fromLatin1(c.handler));
        const QString caption = QString::fromUtf8(c.caption);
        // Window title and root text are joined by a bar, so one comparison covers both; the two
        // are expected to be the same caption.
        EXPECT_EQ(seen, caption + QLatin1Char('|') + caption);
        EXPECT_TRUE(wasVariable);
        // The handler must clear the variable along with the window, or a later use would reach a
        // deleted form.
        EXPECT_EQ(c.variable(), nullptr);
    }
    sp_user = {};
}

} // namespace
