/*
 * Drives the data-clearing window and the admin functions behind it against a test database, and
 * checks which rows go and which stay. The fixture answers message boxes through a recorder and
 * plays the progress dialog by hand, so one call of SpeedButton5Click covers the question, the
 * statements and the closing message before it returns. Tests take row counts before and after a
 * run, and make a run fail through the clearing hook or an SQLite trigger to see that it is undone
 * as a whole. Others check the tree built from the sp_sjqkb catalogue, the window's look and the
 * statements generated for one item. The window must be opened before a helper that reads the tree
 * is called, and an answer must be given before the click that asks for it.
 */
#include "admin/data_clearing.h"
#include "admin/sp_scjd.h"
#include "admin/sp_sjqk.h"

#include "shell/rights_tree.h"
#include "shell/serial_number.h"
#include "shell/sp_main.h"

#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/ui/apppaths.h"
#include "support/logintest.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

namespace {

// Rows per table, keyed by std::string so that a failure prints the names.
using Counts = std::map<std::string, int>;

// A run that gets past the question ends with one of these two texts, so lastText() is enough to
// tell success from failure.
const QString kDone = QStringLiteral("数据清空完毕!");
const QString kFailed = QStringLiteral("数据清空时出现错误!");
const QString kQuestion = QStringLiteral("清空后数据将不能恢复,真的要清空选择的项目吗?");

// Keeps the window under test and what the progress dialog showed during the latest run. The
// progress fields are written inside the modal callback, so they hold their initial empty text or
// -1 until a run gets as far as that dialog.
class ClearingTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // The progress window as the clock runs it: the clearing on activation, then the bar.
        rec->onModal([this](QDialog* d) {
            // A dialog of another class is turned down at once, so an unexpected one counts as
            // cancelled instead of waiting for a user.
            auto* p = qobject_cast<Tsp_scjd_frm*>(d);
            if (!p) return int(QDialog::Rejected);
            progressTitle = p->windowTitle();
            progressLabel = p->Label1->text();
            // The call does the clearing itself. The bar is read straight after it and before the
            // first timer tick, so progressAfterRun is what the clearing left there and not what
            // the timer added.
            p->FormActivate();
            progressMaximum = p->ProgressBar1->maximum();
            progressAfterRun = p->ProgressBar1->value();
            // Stands in for the timer, which has no event loop to fire in here. The limit of 1000
            // ticks ends the test with a result other than Accepted if the dialog never closes
            // itself.
            for (int i = 0; i < 1000 && p->result() != QDialog::Accepted; ++i)
                p->Timer1Timer();
            return p->result();
        });
    }
    void TearDown() override {
        // The hook is set through a free function and outlives a test, while the lambdas given to
        // it capture locals by reference. Resetting it keeps the next test from calling into
        // variables that are gone.
        admin::setClearingHook({});
        // Deleting a null pointer does nothing, which covers tests that open no window and the one
        // that sets w to null after the window has freed itself.
        delete w;
        w = nullptr;
        LoggedInTest::TearDown();
    }

    // Replaces an earlier window, so a test can change the catalogue and call this again to get a
    // tree built from the new rows. The returned pointer is w itself and stays owned by the
    // fixture.
    Tsp_sjqk_frm* open() {
        delete w;
        w = new Tsp_sjqk_frm;
        w->show();
        return w;
    }

    // Returns the first node with exactly this caption, or null if there is none. It reads the
    // tree through w, so open() has to come first.
    QTreeWidgetItem* node(const QString& caption) const {
        for (QTreeWidgetItem* n : w->TreeView1->nodes())
            if (n->text(0) == caption) return n;
        return nullptr;
    }

    // Ticks exactly the items of these captions.
    void tickOnly(std::initializer_list<const char*> captions) {
        // Unticks the whole tree first. TreeView1StateClick toggles, so a click ticks an item only
        // if it starts out unticked; on a freshly opened window, where the items are ticked, the
        // same click would untick it.
        w->SpeedButton2Click();
        for (const char* c : captions) {
            QTreeWidgetItem* n = node(QString::fromUtf8(c));
            // A fatal assertion leaves just this helper, and the calling test goes on. It also
            // requires the helper to return void.
            ASSERT_NE(n, nullptr) << c;
            w->TreeView1StateClick(n);
        }
    }

    void clearWithYes() {
        // The answer has to be in place before the click, because the question is asked inside the
        // handler.
        rec->answerYes();
        w->SpeedButton5Click();
    }

    // Every table of the database holds a row of its own (operators and roles have theirs
    // where a test needs them: an empty number is no operator).
    void fillEveryTable() {
        // A default row in sp_sjqkb would join the very catalogue the window is built from, so the
        // catalogue tables are left as they were filled.
        const QStringList own{QStringLiteral("sp_sjqkb"), QStringLiteral("sp_xtqxb"), QStringLiteral("sp_czyb"),
                              QStringLiteral("sp_jsqxb")};
        // The row gets the columns' default values, so a key column reads as empty text. That is
        // why the expected lists for sp_lsh and sp_kdszb begin with an empty string. Calling the
        // helper again adds one more row to each table.
        for (const QString& t : admin::clearableTables(*conn))
            if (!own.contains(t)) conn->exec(QStringLiteral("insert into %1 default values").arg(t));
    }

    // The second argument, when given, is a whole clause including its keyword, because it is put
    // behind the table name as it stands.
    int count(const QString& table, const QString& where = QString()) {
        db::Query q(nullptr, conn.get());
        q.sql().add(QStringLiteral("select count(*) as n from %1 %2").arg(table, where));
        q.open();
        return int(q.fieldByName("n").asInteger());
    }

    Counts counts() {
        Counts out;
        // The clearable tables leave out sp_xtbb, so it is added by hand; otherwise a clearing
        // that touched it would go unnoticed in the comparison.
        const QStringList tables = admin::clearableTables(*conn) << QStringLiteral("sp_xtbb");
        for (const QString& t : tables)
            out[t.toStdString()] = count(t);
        return out;
    }

    // Sorted by the column itself, so the result can be compared with a literal list. The table
    // text goes into the statement unquoted, which lets a caller pass a condition along with the
    // name, such as "sp_sjqkb where ...".
    QStringList keys(const QString& table, const QString& column) {
        db::Query q(nullptr, conn.get());
        q.sql().add(QStringLiteral("select %1 from %2 order by %1").arg(column, table));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName(column).asString();
        return out;
    }

    // The outline gives the place in the tree by pairs of characters: "0101" belongs under "01".
    // The tables are one text separated by slashes, and px sets the order in which rows are read.
    void catalogueRow(const QString& outline, const QString& caption, const QString& tables, int px) {
        run(QStringLiteral("insert into sp_sjqkb (pxbh,qkmc,bm,px) values (:a,:b,:c,:d)"),
            {outline, caption, tables, px});
    }

    Tsp_sjqk_frm* w = nullptr;
    QString progressTitle, progressLabel;
    int progressMaximum = -1, progressAfterRun = -1;
};

// Runs a single item on a full database and accounts for each table: four are expected to change
// and are checked by content, the others must keep their row count.
TEST_F(ClearingTest, ClearingOneItemEmptiesItsTablesSeriesAndSettingsAndNothingElse) {
    fillEveryTable();
    // With the row from fillEveryTable, sp_lsh now has four rows. The item's own series is CJ, so
    // the empty key, CD and SPBH must be left.
    for (const char* key : {"CJ", "CD", "SPBH"})
        run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values (:a,'7','','')"),
            {QString::fromLatin1(key)});
    // The keys are chosen around a pattern of the form cgzhgl_%. cgzhgl_dj and cgzhgl_jbr match
    // plainly, and cgzhglx matches too because the underscore takes the x and the percent sign
    // takes nothing.
    for (const char* key : {"cgzhgl_dj", "cgzhgl_jbr", "cgzhglx", "cgzhgl", "cgddgl_dj", "xcgzhgl_dj"})
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'','N','1')"),
            {QString::fromLatin1(key)});
    // Taken after the last insert, so later differences come from the clearing alone.
    const Counts before = counts();

    open();
    tickOnly({"采购进货"});
    clearWithYes();

    EXPECT_EQ(rec->texts(), (QStringList{kQuestion, kDone}));
    EXPECT_EQ(progressTitle, QStringLiteral("进度"));
    EXPECT_EQ(progressLabel, QStringLiteral("正在清空数据"));
    // The bar counts items and not tables or statements: this one item empties two tables and
    // still makes a maximum of 1.
    EXPECT_EQ(progressMaximum, 1);
    EXPECT_EQ(count(QStringLiteral("sp_cgzhb")), 0);
    EXPECT_EQ(count(QStringLiteral("sp_cgzhjlb")), 0);
    EXPECT_EQ(keys(QStringLiteral("sp_lsh"), QStringLiteral("dh")),
              (QStringList{QString(), QStringLiteral("CD"), QStringLiteral("SPBH")}));
    // "_" stands for one character and "%" for any run: "cgzhgl" alone and a longer
    // key that merely contains the prefix stay.
    EXPECT_EQ(keys(QStringLiteral("sp_kdszb"), QStringLiteral("gjz")),
              (QStringList{QString(), QStringLiteral("cgddgl_dj"), QStringLiteral("cgzhgl"),
                           QStringLiteral("xcgzhgl_dj")}));
    const Counts after = counts();
    for (const auto& [table, n] : before) {
        // These four are checked above with their exact contents.
        if (table == "sp_cgzhb" || table == "sp_cgzhjlb" || table == "sp_lsh" || table == "sp_kdszb") continue;
        EXPECT_EQ(after.at(table), n) << table;
    }
}

// No item is ticked by hand: a new window starts with the whole tree ticked, so answering yes runs
// the complete catalogue.
TEST_F(ClearingTest, AFreshWindowWithYesClearsEveryItemOfTheCatalogue) {
    fillEveryTable();
    // Gives the clearing an operator to delete. The later check expects 00000 alone, so it shows
    // both that this one went and that the administrator stayed.
    run(QStringLiteral("insert into sp_czyb (czybh) values ('00001')"), {});
    open();
    clearWithYes();
    EXPECT_EQ(rec->lastText(), kDone);
    // Groups count as items too, so the maximum is the number of nodes and not the number of
    // leaves.
    EXPECT_EQ(progressMaximum, int(w->TreeView1->nodes().size()));
    EXPECT_EQ(progressAfterRun, progressMaximum);
    db::Query q(nullptr, conn.get());
    q.sql().add(QStringLiteral("select bm from sp_sjqkb"));
    q.open();
    // Walks the catalogue itself instead of a fixed list, so new entries are covered without a
    // change here. A row with an empty table list yields no parts and is passed over.
    for (q.first(); !q.eof(); q.next())
        for (const QString& t : q.fieldByName("bm").asString().split(QLatin1Char('/'), Qt::SkipEmptyParts))
            EXPECT_EQ(count(t), 0) << t.toStdString();
    EXPECT_EQ(keys(QStringLiteral("sp_czyb"), QStringLiteral("czybh")), QStringList{QStringLiteral("00000")});
    EXPECT_EQ(count(QStringLiteral("sp_lsh")), 1) << "only the row no series names";
    // What the catalogue does not list stays: settings, identity, the catalogues themselves.
    for (const char* t : {"sp_szb", "sp_xtbb", "sp_gsxxb", "sp_xtqxb", "sp_sjqkb"})
        EXPECT_GT(count(QString::fromLatin1(t)), 0) << t;
}

// Breaks a full run at its 25th statement and expects the earlier ones to be undone, the
// transaction to be closed and the window to be usable again.
TEST_F(ClearingTest, AFailureInTheMiddleLeavesEveryTableAsItWas) {
    fillEveryTable();
    run(QStringLiteral("insert into sp_lsh (dh,lsh) values ('CJ','3')"), {});
    run(QStringLiteral("insert into sp_kdszb (gjz,sz) values ('cgzhgl_dj','1')"), {});
    run(QStringLiteral("insert into sp_czyb (czybh) values ('00001')"), {});
    const Counts before = counts();
    int seen = 0;
    QStringList ran;
    admin::setClearingHook([&](const QString& sql) {
        // The counter rises before the comparison and the text is stored after it, so the throwing
        // call is not recorded: 25 calls leave 24 entries in ran.
        if (++seen == 25) throw db::Error(QStringLiteral("磁盘已满"));
        ran << sql;
    });
    open();
    clearWithYes();
    ASSERT_EQ(ran.size(), 24) << "the failure came after some statements had run";
    EXPECT_EQ(rec->lastText(), kFailed);
    // The counts cover the clearable tables and sp_xtbb, so one table left short by the statements
    // that had already run would show here.
    EXPECT_EQ(counts(), before);
    EXPECT_FALSE(conn->inTransaction());

    // The same window clears once the fault has gone.
    admin::setClearingHook({});
    // Empties the recorder, so that lastText() below can come only from the second run.
    rec->clear();
    clearWithYes();
    EXPECT_EQ(rec->lastText(), kDone);
    EXPECT_EQ(count(QStringLiteral("sp_cgzhb")), 0);
}

// Here the error comes from SQLite and not from the hook. raise(abort) undoes the failing
// statement but leaves the transaction open, so the earlier deletes come back only if the program
// rolls back itself. The trigger fires per deleted row, so sp_xschb must hold one, which
// fillEveryTable sees to.
TEST_F(ClearingTest, ADatabaseErrorInTheMiddleRollsBackToo) {
    fillEveryTable();
    const Counts before = counts();
    // A trigger refuses the delete of one table well after the first items ran.
    conn->exec(QStringLiteral("create trigger keep_sales before delete on sp_xschb "
                              "begin select raise(abort, 'kept'); end"));
    open();
    clearWithYes();
    EXPECT_EQ(rec->lastText(), kFailed);
    EXPECT_EQ(counts(), before);
}

// Puts one bad table name at a time into the middle of the catalogue and runs everything. The hook
// must count no statement at all, which shows that names are checked for the whole run before the
// first delete.
TEST_F(ClearingTest, ACatalogueRowNamingAForeignTableIsRefusedBeforeAnythingIsDeleted) {
    conn->exec(QStringLiteral("create table sp_own_notes (a TEXT)"));
    conn->exec(QStringLiteral("insert into sp_own_notes (a) values ('x')"));
    const char* damaged[] = {
        "sp_nosuch",                 // no such table
        "sp_own_notes",              // in the database, not in the schema
        "sp_xtbb",                   // the mark of the program's own database
        "sqlite_master",             // the database's own
        "sp_ryb where 1=0",          // more than a name
        "sp_ryb;delete from sp_spb", // a statement smuggled in
        "sp_dwb/sp_nosuch",          // a good name before a bad one
    };
    for (const char* bm : damaged) {
        SCOPED_TRACE(bm);
        // Removes the bad row of the previous pass, so that each pass judges one name alone.
        run(QStringLiteral("delete from sp_sjqkb where pxbh='0150'"), {});
        fillEveryTable();
        // Between the first items and the rest, so a run without the check would have
        // deleted what came before.
        catalogueRow(QStringLiteral("0150"), QStringLiteral("坏项目"), QString::fromUtf8(bm), 155);
        // The tables gain a row in each pass, so the reference has to be taken anew inside the
        // loop.
        const Counts before = counts();
        int statements = 0;
        admin::setClearingHook([&](const QString&) { ++statements; });
        rec->clear();
        open();
        // Makes sure the bad row became an item of the tree, and that the refusal therefore comes
        // from running it.
        ASSERT_NE(node(QStringLiteral("坏项目")), nullptr);
        clearWithYes();
        EXPECT_EQ(rec->lastText(), kFailed);
        EXPECT_EQ(statements, 0);
        EXPECT_EQ(counts(), before);
        // This table is outside the schema and so missing from counts(); it needs a check of its
        // own.
        EXPECT_EQ(count(QStringLiteral("sp_own_notes")), 1);
    }
}

// Covers the two ways out before any work. With nothing ticked there is one message and no
// question; with everything ticked and the answer no, there is the question and no progress
// dialog.
TEST_F(ClearingTest, NothingTickedOrNoAnswerClearsNothing) {
    fillEveryTable();
    const Counts before = counts();
    open();
    w->SpeedButton2Click();
    w->SpeedButton5Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("至少要选择一项要清空的项目!")});

    rec->clear();
    w->SpeedButton1Click();
    rec->answerNo();
    w->SpeedButton5Click();
    EXPECT_EQ(rec->texts(), QStringList{kQuestion});
    EXPECT_EQ(rec->modalCount(), 0);
    EXPECT_EQ(counts(), before);
}

TEST_F(ClearingTest, APartlyTickedGroupRunsOnlyItsTickedChildren) {
    // Empties the catalogue, so the tree consists of the three rows below and the states can be
    // told exactly.
    run(QStringLiteral("delete from sp_sjqkb"), {});
    catalogueRow(QStringLiteral("01"), QStringLiteral("组"), QStringLiteral("sp_dwb"), 10);
    catalogueRow(QStringLiteral("0101"), QStringLiteral("甲"), QStringLiteral("sp_ckb"), 20);
    catalogueRow(QStringLiteral("0102"), QStringLiteral("乙"), QStringLiteral("sp_bmb"), 30);
    fillEveryTable();
    open();
    tickOnly({"组"});
    // Ticking the group has ticked both children. This click takes the second one off again and
    // leaves the group partly ticked.
    w->TreeView1StateClick(node(QStringLiteral("乙")));
    ASSERT_EQ(RightsTree::stateOf(node(QStringLiteral("组"))), RightsTree::Partly);
    clearWithYes();
    EXPECT_EQ(rec->lastText(), kDone);
    // Only the first child counts as an item to run. The group has a table list of its own,
    // sp_dwb, but it is skipped while the group is partly ticked.
    EXPECT_EQ(progressMaximum, 1);
    EXPECT_EQ(count(QStringLiteral("sp_ckb")), 0);
    EXPECT_EQ(count(QStringLiteral("sp_bmb")), 1);
    EXPECT_EQ(count(QStringLiteral("sp_dwb")), 1);

    // Ticked whole, the group runs its own list like any item.
    w->SpeedButton1Click();
    rec->clear();
    clearWithYes();
    EXPECT_EQ(rec->lastText(), kDone);
    EXPECT_EQ(count(QStringLiteral("sp_dwb")), 0);
    EXPECT_EQ(count(QStringLiteral("sp_bmb")), 0);
}

// This item deletes by condition instead of emptying its tables: operator 00000 and the role 管理员
// must remain. The sp_ryb row serves as a control, since staff belong to another item.
TEST_F(ClearingTest, RightsLeaveOnlyTheAdministratorAndTheBuiltInRole) {
    run(QStringLiteral("insert into sp_czyb (czybh,czyxm) values ('00001','甲'),('00002','乙')"), {});
    run(QStringLiteral("insert into sp_jsqxb (jsmc) values ('管理员'),('会计'),('仓管')"), {});
    run(QStringLiteral("insert into sp_ryb (rybh) values ('RY000001')"), {});
    open();
    tickOnly({"权限设置"});
    clearWithYes();
    EXPECT_EQ(rec->lastText(), kDone);
    EXPECT_EQ(keys(QStringLiteral("sp_czyb"), QStringLiteral("czybh")), QStringList{QStringLiteral("00000")});
    EXPECT_EQ(keys(QStringLiteral("sp_jsqxb"), QStringLiteral("jsmc")), QStringList{QStringLiteral("管理员")});
    EXPECT_EQ(count(QStringLiteral("sp_ryb")), 1);
}

// Ticks two items and checks the side effects of each: the staff series RYBH and the order series
// XD disappear, and so do the settings beginning with xsddgl_, while xschgl_dj belongs to another
// document and stays.
TEST_F(ClearingTest, ClearingStaffRestartsTheirNumbersAndClearingOrdersTheirSettings) {
    run(QStringLiteral("insert into sp_ryb (rybh) values ('RY000041')"), {});
    run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values ('RYBH','41','人员编号','RY000041')"), {});
    run(QStringLiteral("insert into sp_lsh (dh,lsh) values ('XD','12')"), {});
    for (const char* key : {"xsddgl_dj", "xsddgl_jbr", "xschgl_dj"})
        run(QStringLiteral("insert into sp_kdszb (gjz,sz) values (:a,'1')"), {QString::fromLatin1(key)});
    open();
    tickOnly({"人员信息", "销售订单"});
    clearWithYes();
    ASSERT_EQ(rec->lastText(), kDone);
    EXPECT_EQ(progressMaximum, 2);
    EXPECT_EQ(count(QStringLiteral("sp_lsh")), 0);
    EXPECT_EQ(keys(QStringLiteral("sp_kdszb"), QStringLiteral("gjz")), QStringList{QStringLiteral("xschgl_dj")});
    // The number is taken in a transaction that is rolled back, so the check leaves no new series
    // behind. With RYBH gone, counting starts at RY000001 again although 41 had been used before.
    conn->beginTrans();
    EXPECT_EQ(TakeSerialNumber(QStringLiteral("RYBH"), QStringLiteral("RY"), QStringLiteral("人员编号"),
                               QStringLiteral("sp_ryb"), QStringLiteral("rybh")),
              QStringLiteral("RY000001"));
    conn->rollbackTrans();
}

TEST_F(ClearingTest, TheCommandChecksItsRightWhenItRuns) {
    fillEveryTable();
    // The rights text is a list of entries, each a code, an underscore and a state, closed by a
    // slash. The code 09a1f1z has state 1 here, which is refused, and state 2 in the second login,
    // which is accepted.
    login(QStringLiteral("00001"), QStringLiteral("甲"), QStringLiteral("09a1z_3/09a1f1z_1/"));
    const Counts before = counts();
    open();
    EXPECT_TRUE(w->SpeedButton5->isEnabled()) << "the window itself is open to everyone";
    // A yes is ready, but the refusal comes before the question: the recorder must hold the one
    // message about the missing right.
    rec->answerYes();
    w->SpeedButton5Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("您没有此项操作的权限!")});
    EXPECT_EQ(rec->modalCount(), 0);
    EXPECT_EQ(counts(), before);

    // The window stays open across the change of login, so success here shows that the right is
    // read at the click and not when the window was made.
    login(QStringLiteral("00001"), QStringLiteral("甲"), QStringLiteral("09a1z_2/09a1f1z_2/"));
    rec->clear();
    tickOnly({"仓库信息"});
    clearWithYes();
    EXPECT_EQ(rec->lastText(), kDone);
    EXPECT_EQ(count(QStringLiteral("sp_ckb")), 0);
}

// Feeds rows in px order and checks where they land. A row whose parent has not come yet, as
// "0101" before "01", becomes a top-level node. The outline "010" is not a whole number of pairs
// and makes no node. Of two rows with outline "0101", the later one receives the child "010101".
TEST_F(ClearingTest, TheTreeFollowsTheOutlinesOfTheCatalogue) {
    run(QStringLiteral("delete from sp_sjqkb"), {});
    catalogueRow(QStringLiteral("0101"), QStringLiteral("无父"), QString(), 5);
    catalogueRow(QStringLiteral("01"), QStringLiteral("一"), QString(), 10);
    catalogueRow(QStringLiteral("0101"), QStringLiteral("一甲"), QStringLiteral("sp_dwb"), 20);
    catalogueRow(QStringLiteral("010101"), QStringLiteral("一甲子"), QStringLiteral("sp_ckb"), 30);
    catalogueRow(QStringLiteral("010"), QStringLiteral("不成节点"), QStringLiteral("sp_bmb"), 40);
    catalogueRow(QStringLiteral("02"), QStringLiteral("二"), QString(), 50);
    open();
    QTreeWidget* t = w->TreeView1;
    ASSERT_EQ(t->topLevelItemCount(), 3);
    EXPECT_EQ(t->topLevelItem(0)->text(0), QStringLiteral("无父"));
    EXPECT_EQ(t->topLevelItem(1)->text(0), QStringLiteral("一"));
    EXPECT_EQ(t->topLevelItem(2)->text(0), QStringLiteral("二"));
    QTreeWidgetItem* child = t->topLevelItem(1)->child(0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->text(0), QStringLiteral("一甲"));
    EXPECT_EQ(RightsTree::codeOf(child), QStringLiteral("sp_dwb"));
    EXPECT_EQ(child->child(0)->text(0), QStringLiteral("一甲子"));
    EXPECT_EQ(node(QStringLiteral("不成节点")), nullptr);
    for (QTreeWidgetItem* n : w->TreeView1->nodes())
        EXPECT_EQ(RightsTree::stateOf(n), RightsTree::Granted) << n->text(0).toStdString();
}

TEST_F(ClearingTest, TheWindowAsItShows) {
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("数据清空设置"));
    QStringList captions;
    for (QToolButton* b :
         {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3, w->SpeedButton4, w->SpeedButton5, w->SpeedButton6})
        captions << b->text();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("全选&T"), QStringLiteral("全空&W"), QStringLiteral("展开&R"),
                           QStringLiteral("收缩&M"), QStringLiteral("清空&A"), QStringLiteral("退出&Q")}));
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("注意事项:"));
    EXPECT_EQ(w->GroupBox2->title(), QStringLiteral("清空列表:"));
    EXPECT_TRUE(w->Memo1->isReadOnly());
    EXPECT_EQ(w->Memo1->toPlainText().split(QLatin1Char('\n')).size(), 5);
    EXPECT_TRUE(w->Memo1->toPlainText().startsWith(QStringLiteral("注意:请在右边的清空列表中打勾选择对应要")));
    EXPECT_TRUE(w->Memo1->toPlainText().endsWith(QStringLiteral("数据时可以恢复!")));

    w->SpeedButton3Click();
    EXPECT_TRUE(node(QStringLiteral("基础信息"))->isExpanded());
    w->SpeedButton4Click();
    EXPECT_FALSE(node(QStringLiteral("基础信息"))->isExpanded());
    // A real click instead of a call of the handler, so the connection between button and handler
    // is tested as well.
    QTest::mouseClick(w->SpeedButton2, Qt::LeftButton);
    for (QTreeWidgetItem* n : w->TreeView1->nodes())
        EXPECT_EQ(RightsTree::stateOf(n), RightsTree::NotGranted);
    QTest::mouseClick(w->SpeedButton1, Qt::LeftButton);
    for (QTreeWidgetItem* n : w->TreeView1->nodes())
        EXPECT_EQ(RightsTree::stateOf(n), RightsTree::Granted);

    // Pictures are saved only when the variable names a folder; nothing is asserted in this part.
    if (const QByteArray dir = qgetenv("INVFREE_SHOTS"); !dir.isEmpty()) {
        w->resize(900, 560);
        w->SpeedButton3Click();
        w->TreeView1StateClick(node(QStringLiteral("采购进货")));
        w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/sp_sjqk.png"));
        Tsp_scjd_frm p({});
        p.setLabel(QStringLiteral("正在清空数据"));
        p.ProgressBar1->setRange(0, 4);
        p.ProgressBar1->setValue(1);
        p.show();
        p.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/sp_scjd.png"));
    }
}

TEST_F(ClearingTest, AMouseClickOnAStatePictureTicksAndEscapeCloses) {
    open();
    w->resize(900, 560);
    w->SpeedButton2Click();
    QTreeWidgetItem* group = node(QStringLiteral("基础信息"));
    RightsTree* t = w->TreeView1;
    const QRect row = t->visualItemRect(group);
    QPoint box;
    // Searches the middle line of the row from the left for the first point on the state picture
    // and aims three pixels further in. A found point has x of at least 3 and so is not null,
    // which is what ends the loop.
    for (int x = row.left(); x < row.right() && box.isNull(); ++x)
        if (t->statePictureAt(QPoint(x, row.center().y()))) box = QPoint(x + 3, row.center().y());
    ASSERT_FALSE(box.isNull());
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(RightsTree::stateOf(group), RightsTree::Granted);
    // The click on the group has carried over to its child, while an item of another group stays
    // unticked.
    EXPECT_EQ(RightsTree::stateOf(node(QStringLiteral("商品信息"))), RightsTree::Granted);
    EXPECT_EQ(RightsTree::stateOf(node(QStringLiteral("采购进货"))), RightsTree::NotGranted);

    QPointer<Tsp_sjqk_frm> alive(w);
    QTest::keyClick(w->TreeView1, Qt::Key_Escape);
    // The window is freed by a deferred deletion, and without a running event loop that event has
    // to be delivered by hand before the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "closed and freed";
    // The window no longer exists; leaving the pointer set would make TearDown delete it a second
    // time.
    w = nullptr;
}

TEST_F(ClearingTest, TheMenuOpensOneWindowAndItsVariableFollowsIt) {
    // Puts the fixture's connection back as the default one. It is declared before the main window
    // and locals are destroyed in reverse order, so this happens after the main window has gone.
    struct Restore {
        db::Connection* c;
        ~Restore() { db::Connection::setDefaultConnection(c); }
    } restore{conn.get()};
    Tsp_main_frm main;
    main.show();
    QAction* item = main.menuItem(QStringLiteral("N800"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("数据清空设置"));
    item->trigger();
    ASSERT_NE(sp_sjqk_frm, nullptr);
    Tsp_sjqk_frm* first = sp_sjqk_frm;
    item->trigger();
    EXPECT_EQ(sp_sjqk_frm, first);
    ASSERT_EQ(main.MDIClient->subWindowList().size(), 1);
    QMdiSubWindow* sub = main.MDIClient->subWindowList().first();
    EXPECT_TRUE(sub->isMaximized());
    // Maximised again whenever it is activated.
    sub->showNormal();
    // First no window is active, so that the next line is a real change of activation for the
    // window shown in normal size.
    main.MDIClient->setActiveSubWindow(nullptr);
    main.MDIClient->setActiveSubWindow(sub);
    EXPECT_TRUE(sub->isMaximized());
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sp_sjqk_frm, nullptr);
}

// The shipped catalogue.

TEST_F(ClearingTest, EveryTableTheCatalogueNamesIsOneTheSchemaClears) {
    const QStringList allowed = admin::clearableTables(*conn);
    db::Query q(nullptr, conn.get());
    q.sql().add(QStringLiteral("select * from sp_sjqkb order by px"));
    q.open();
    ASSERT_FALSE(q.isEmpty());
    QStringList outlines;
    int lastPx = -1;
    for (q.first(); !q.eof(); q.next()) {
        const QString caption = q.fieldByName("qkmc").asString();
        const QString outline = q.fieldByName("pxbh").asString();
        const int px = int(q.fieldByName("px").asInteger());
        // The rows arrive sorted by px, so what this catches is two rows with the same value,
        // whose order would be open.
        EXPECT_GT(px, lastPx) << caption.toStdString();
        lastPx = px;
        if (outline.size() > 2) {
            // A parent must come earlier in the order: "0102" needs "01" among the outlines
            // already seen, or the tree would place it at the top level.
            EXPECT_TRUE(outlines.contains(outline.left(outline.size() - 2))) << caption.toStdString();
        }
        outlines << outline;
        const admin::ClearingItem item{caption, q.fieldByName("bm").asString()};
        QStringList statements;
        // A table name outside the allowed list makes this call throw, so each entry is tested
        // without deleting anything.
        EXPECT_NO_THROW(statements = admin::clearingStatements(item, allowed)) << caption.toStdString();
        // A document type's tables reset its series: the caption is one the clearing knows.
        if (item.tables.contains(QStringLiteral("jlb"))) {
            EXPECT_FALSE(statements.filter(QStringLiteral("sp_lsh")).isEmpty()) << caption.toStdString();
        }
    }
    // Every document table of the schema is in some item.
    QStringList listed;
    for (q.first(); !q.eof(); q.next())
        listed << q.fieldByName("bm").asString().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The opposite direction: a document table of the schema that no item lists would keep its
    // rows even when everything is cleared.
    for (const QString& t : allowed)
        if (t.endsWith(QLatin1String("jlb"))) {
            EXPECT_TRUE(listed.contains(t)) << t.toStdString();
        }
}

// Damages the catalogue in three ways, by removing rows, changing one and adding a foreign one,
// and reopens the file. The count of full + 1 means the removed rows are back and the foreign one
// was kept; the changed row must have its table again.
TEST_F(ClearingTest, AnOlderFileGetsTheCatalogueAndOpeningTwiceAddsNothing) {
    const int full = count(QStringLiteral("sp_sjqkb"));
    run(QStringLiteral("delete from sp_sjqkb where pxbh like '02%'"), {});
    run(QStringLiteral("update sp_sjqkb set bm='sp_xtbb', px=1 where qkmc='仓库信息'"), {});
    catalogueRow(QStringLiteral("99"), QStringLiteral("外来"), QString(), 9999);
    // An older program's file also carries the mark of its own, older schema files.
    conn->exec(QStringLiteral("pragma user_version = 0"));
    conn->close();
    conn->open(ui::AppPaths::database());
    EXPECT_EQ(count(QStringLiteral("sp_sjqkb")), full + 1);
    EXPECT_EQ(keys(QStringLiteral("sp_sjqkb where qkmc='仓库信息'"), QStringLiteral("bm")),
              QStringList{QStringLiteral("sp_ckb")});
    conn->close();
    conn->open(ui::AppPaths::database());
    EXPECT_EQ(count(QStringLiteral("sp_sjqkb")), full + 1);
}

// The statements of one item.

TEST(ClearingStatements, OfOneItem) {
    // Limits the names taken from an item's table list. The deletes on sp_lsh, sp_kdszb, sp_czyb
    // and sp_jsqxb follow from the caption and are produced although these tables are not listed
    // here.
    const QStringList allowed{QStringLiteral("sp_xsddb"), QStringLiteral("sp_xsddjlb"), QStringLiteral("sp_ryb"),
                              QStringLiteral("sp_dwb")};
    struct Case {
        const char* caption;
        const char* tables;
        QStringList statements;
    };
    // The extra statements are added per table, so an order item with two tables gives two times
    // three, with the series and settings deletes repeated. Names are lowered and trimmed and
    // empty parts dropped: " sp_dwb //" gives one delete. 权限设置 works from its caption with an
    // empty list, while 销售订单 with an empty list gives nothing.
    const Case cases[] = {
        {"销售订单",
         "sp_xsddb/sp_xsddjlb",
         {"delete from sp_xsddb", "delete from sp_lsh where dh='XD'",
          "delete from sp_kdszb where gjz like 'xsddgl_%'", "delete from sp_xsddjlb",
          "delete from sp_lsh where dh='XD'", "delete from sp_kdszb where gjz like 'xsddgl_%'"}},
        {"人员信息", "SP_RYB", {"delete from sp_ryb", "delete from sp_lsh where dh='RYBH'"}},
        {"权限设置",
         "",
         {"delete from sp_czyb where czybh<>'00000'", "delete from sp_jsqxb where jsmc<>'管理员'"}},
        {"商品单位信息", " sp_dwb //", {"delete from sp_dwb"}},
        {"人员信息 ", "sp_ryb", {"delete from sp_ryb"}}, // captions are compared whole
        {"销售订单", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(admin::clearingStatements({QString::fromUtf8(c.caption), QString::fromUtf8(c.tables)}, allowed),
                  c.statements)
            << c.caption << " " << c.tables;
    // A name outside the list throws instead of being skipped.
    EXPECT_THROW(admin::clearingStatements({QStringLiteral("商品信息"), QStringLiteral("sp_spb")}, allowed),
                 db::Error);
}

TEST_F(ClearingTest, TheClearableTablesAreTheSchemasWithoutItsMark) {
    conn->exec(QStringLiteral("create table sp_own_notes (a TEXT)"));
    const QStringList allowed = admin::clearableTables(*conn);
    // Read from the schema's own folder and not from the open database, so the table created above
    // appears in neither list.
    const QStringList schema = db::schema::tables(conn->schema().directory);
    EXPECT_TRUE(allowed.contains(QStringLiteral("sp_cgzhjlb")));
    EXPECT_TRUE(allowed.contains(QStringLiteral("sp_czyb")));
    EXPECT_FALSE(allowed.contains(QStringLiteral("sp_xtbb")));
    EXPECT_TRUE(schema.contains(QStringLiteral("sp_xtbb")));
    EXPECT_FALSE(allowed.contains(QStringLiteral("sp_own_notes")));
    EXPECT_FALSE(schema.contains(QStringLiteral("rights_catalog"))) << "a seed's temporary table";
    // Together with the checks above, this makes sp_xtbb the one table in which the two lists
    // differ.
    EXPECT_EQ(allowed.size() + 1, schema.size());
}

} // namespace
