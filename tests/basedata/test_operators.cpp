/*
 * Drives the permission window and the operation log window through their own button handlers and
 * checks the results in the widgets, the recorded messages and the database. Modal dialogs are
 * answered by a callback given to rec->onModal, which runs inside the click that opens the dialog,
 * so it has to be installed before that click. Windows are built through the form registry in most
 * tests and then reached through global pointers such as sp_qxsz_frm and sp_czrz_frm. One fixture
 * turns staff rows into operators, the other fills the log table and reads back what its window
 * lists. Both free their windows before the base fixture is torn down.
 */
#include "basedata/sp_czrz.h"
#include "basedata/sp_czrzfind.h"
#include "basedata/sp_ryselect02.h"

#include "frames/picker.h"
#include "frames/report_query.h"
#include "frames/basedatadialog.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/office/password.h"
#include "shell/form_registry.h"
#include "shell/sp_main.h"
#include "shell/sp_mmsrjm.h"
#include "shell/sp_qxsz.h"
#include "shell/sp_userenter.h"
#include "support/click.h"
#include "support/logintest.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The permission window open as the menu opens it, with its staff window on "添加&N".
class OperatorsTest : public LoggedInTest {
protected:
    // The base fixture goes first because staff() writes to the database it prepares. The last
    // argument is the stopped flag: RY000001 can be chosen, RY000002 is there to be refused.
    void SetUp() override {
        LoggedInTest::SetUp();
        staff(QStringLiteral("RY000001"), QStringLiteral("张三"), QStringLiteral("N"));
        staff(QStringLiteral("RY000002"), QStringLiteral("李四"), QStringLiteral("Y"));
    }
    // The order matters: the permission window goes first and takes its staff window with it, and
    // pending deletions are flushed before the global pointers are used again. A pointer that is
    // null by then is harmless to delete. The main window outlives the windows opened during the
    // test, and the base fixture comes down last.
    void TearDown() override {
        if (sp_qxsz_frm) sp_qxsz_frm->close();
        delete sp_qxsz_frm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete sp_ryselect02_frm;
        main.reset();
        LoggedInTest::TearDown();
    }

    void staff(const QString& number, const QString& name, const QString& stopped) {
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values (:a,:b,:c)"), {number, name, stopped});
    }
    QString scalar(const QString& sql, const QString& value = {}) {
        db::Query q(nullptr, conn.get());
        q.sql().add(sql);
        if (!value.isNull()) q.paramByName(QStringLiteral("a")).setAsString(value);
        q.open();
        return q.isEmpty() ? QStringLiteral("<none>") : q.field(0).asString();
    }
    // Creates the window through the registered factory, so the registration is tested too. Tests
    // may use the returned pointer or sp_qxsz_frm for the same window.
    Tsp_qxsz_frm* permissionWindow() {
        const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_qxsz_frm"));
        auto* w = qobject_cast<Tsp_qxsz_frm*>(f->create());
        w->show();
        return w;
    }
    // Drives the staff window and the password dialog it opens: pick selects a row and
    // chooses, password answers the password dialog (null: it is closed untouched).
    void onDialogs(std::function<void(Tsp_ryselect02_frm*)> pick, std::function<void(Tsp_mmsrjm_frm*)> password) {
        // The callbacks are captured by value because the handler runs after this function has
        // returned. One handler serves both dialogs, since the password dialog opens while the
        // staff window's callback is still running. A dialog of another class is rejected.
        rec->onModal([this, pick, password](QDialog* d) {
            if (auto* s = qobject_cast<Tsp_ryselect02_frm*>(d)) {
                ++staffShown;
                // Shown explicitly so that the isVisible checks made by the callbacks tell an open
                // window from one that choosing has closed.
                s->show();
                pick(s);
                return s->result();
            }
            if (auto* p = qobject_cast<Tsp_mmsrjm_frm*>(d)) {
                ++passwordShown;
                if (password) password(p);
                // A password dialog that did not accept its input, or was given none, is closed
                // here as a cancel. Without this the mismatch case would leave it open.
                if (p->result() != QDialog::Accepted) p->reject();
                return p->result();
            }
            return int(QDialog::Rejected);
        });
    }
    // The choose button works on the query's current row, so the cursor is moved first.
    // ASSERT_TRUE leaves just this function, and it needs a void return type; the calling callback
    // carries on after a failure.
    static void choose(Tsp_ryselect02_frm* s, const QString& number) {
        db::Query* q = s->list()->ADOQuery1;
        ASSERT_TRUE(q->locate(QStringLiteral("rybh"), number)) << number.toStdString();
        s->list()->SpeedButton10Click();
    }
    // Builds a password callback that fills both boxes and confirms. The dialog decides whether to
    // accept: equal texts let it finish, while "a" and "b" leave it open for onDialogs to reject.
    static std::function<void(Tsp_mmsrjm_frm*)> typed(const QString& a, const QString& b) {
        return [a, b](Tsp_mmsrjm_frm* p) {
            p->Edit1->setText(a);
            p->Edit2->setText(b);
            p->SpeedButton1Click();
        };
    }

    // Filled just by the test that needs a login window; elsewhere it stays null and the reset in
    // TearDown does nothing.
    std::unique_ptr<Tsp_main_frm> main;
    int staffShown = 0;
    int passwordShown = 0;
};

TEST_F(OperatorsTest, AStaffMemberMadeAnOperatorLogsInWithHisNewPassword) {
    main = std::make_unique<Tsp_main_frm>();
    Tsp_qxsz_frm* rights = permissionWindow();
    // Started before the operator is made, so warnings written during the whole test are there for
    // the search at the end.
    LogCapture log;
    onDialogs([](Tsp_ryselect02_frm* s) { choose(s, QStringLiteral("RY000001")); },
              typed(QStringLiteral("秘密pw1"), QStringLiteral("秘密pw1")));
    rights->SpeedButton1Click();
    EXPECT_EQ(staffShown, 1);
    EXPECT_EQ(passwordShown, 1);
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();

    // The permission window shows the new operator selected, in edit mode, nothing granted.
    EXPECT_EQ(rights->GroupBox1->title(), QStringLiteral("操作员:[RY000001]张三"));
    EXPECT_TRUE(rights->operatorEditing());
    ASSERT_NE(sp_ryselect02_frm, nullptr);
    EXPECT_FALSE(sp_ryselect02_frm->isVisible()) << "choosing closes (hides) the staff window";

    // Kept for two purposes: to check that the stored value differs from the password yet verifies
    // against it, and to search for it later in messages and log rows.
    const QString hash = scalar(QStringLiteral("select czymm from sp_czyb where czybh=:a"),
                                QStringLiteral("RY000001"));
    EXPECT_EQ(scalar(QStringLiteral("select czyxm from sp_czyb where czybh=:a"), QStringLiteral("RY000001")),
              QStringLiteral("张三"));
    EXPECT_NE(hash, QStringLiteral("秘密pw1"));
    EXPECT_TRUE(office::verifyPassword(QStringLiteral("秘密pw1"), hash));

    // The staff grid shows none of the operator's columns.
    for (const grid::DBGrid::Column& c : sp_ryselect02_frm->list()->DBGridEh1->columns())
        EXPECT_NE(c.fieldName, QStringLiteral("czymm"));

    // Closing merely schedules the deletion. No event loop runs here, so the deferred deletes are
    // delivered by hand before the pointer is checked.
    rights->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sp_ryselect02_frm, nullptr) << "the permission window frees its staff window";

    // Clears the user set by the fixture's login, so the number and name checked below can come
    // from the new login alone.
    sp_user = {};
    auto* login = new Tsp_userenter_frm(*main);
    login->show();
    // The operator is entered as name[number], the same pairing of 张三 and RY000001 that the
    // permission window shows in reverse order in its title.
    login->username_CB->setEditText(QStringLiteral("张三[RY000001]"));
    // A wrong password is tried first to show that the account is not open to just any text.
    // Clearing the recorder afterwards keeps that refusal out of the failure text of the second
    // attempt.
    login->password_EDT->setText(QStringLiteral("wrong"));
    login->SpeedButton1Click();
    EXPECT_FALSE(login->loggedIn());
    rec->clear();
    login->password_EDT->setText(QStringLiteral("秘密pw1"));
    login->SpeedButton1Click();
    ASSERT_TRUE(login->loggedIn()) << rec->lastText().toStdString();
    EXPECT_EQ(sp_user.czybh, QStringLiteral("RY000001"));
    EXPECT_EQ(sp_user.czyxm, QStringLiteral("张三"));

    // Nothing shown, logged or recorded carries the password or its hash.
    QStringList seen = rec->texts() + log.warnings();
    db::Query rows(nullptr, conn.get());
    rows.sql().add(QStringLiteral("select * from sp_czrzb"));
    rows.open();
    // An empty log table would let the search below pass without looking at anything, so at least
    // one row is required.
    ASSERT_GT(rows.recordCount(), 0);
    for (rows.first(); !rows.eof(); rows.next())
        for (int i = 0; i < rows.fieldCount(); ++i)
            seen << rows.field(i).asString();
    // Both the plain password and its hash are searched as substrings, so a leak inside a longer
    // message or any column of a log row fails the test.
    for (const QString& t : seen) {
        EXPECT_FALSE(t.contains(QStringLiteral("秘密pw1"))) << t.toStdString();
        EXPECT_FALSE(t.contains(hash)) << t.toStdString();
    }
}

TEST_F(OperatorsTest, RefusedChoicesWriteNothing) {
    // Makes RY000001 an operator beforehand, so choosing him is a duplicate. RY000003 is neither
    // stopped nor an operator and therefore gets as far as the password dialog.
    run(QStringLiteral("insert into sp_czyb (czybh,czyxm) values ('RY000001','张三')"), {});
    staff(QStringLiteral("RY000003"), QStringLiteral("王五"), QStringLiteral("N"));
    Tsp_qxsz_frm* rights = permissionWindow();
    // One refused choice: the staff number, how the password dialog is answered, the complete list
    // of expected messages and how often that dialog opens.
    struct Case {
        const char* number;
        std::function<void(Tsp_mmsrjm_frm*)> password;
        QStringList messages;
        int passwordShown;
    };
    // The first two cases expect no password dialog, so the refusal has to come before it. The
    // last two both use RY000003, which also shows that an abandoned attempt does not turn into a
    // duplicate on the next one.
    const Case cases[] = {
        {"RY000002", {}, {QStringLiteral("这个人员信息已经被停用,不能再用!")}, 0},
        {"RY000001", {}, {QStringLiteral("已经有这个操作员了!")}, 0},
        // Cancelled: no operator.
        {"RY000003", {}, {}, 1},
        // Two different passwords keep the dialog open; then it is left.
        {"RY000003",
         typed(QStringLiteral("a"), QStringLiteral("b")),
         {QStringLiteral("两次输入的密码不符合!")},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        rec->clear();
        // The counter belongs to the fixture and would add up over the cases. With it reset, each
        // case compares with its own 0 or 1.
        passwordShown = 0;
        const QString number = QString::fromLatin1(c.number);
        // The stopped staff member is only in the list of stopped and all staff.
        onDialogs(
            [number](Tsp_ryselect02_frm* s) {
                // The same button serves both the active and the stopped numbers of the cases, so
                // its list must hold both kinds for choose() to find them.
                s->list()->statusButtons->button(2)->click();
                choose(s, number);
                EXPECT_TRUE(s->isVisible()) << "a refused choice keeps the staff window open";
                // A refused choice leaves the window open, so the callback ends it itself and the
                // click on the permission window can return.
                s->reject();
            },
            c.password);
        rights->SpeedButton1Click();
        // The whole list is compared, so an extra message fails as well, and the cancelled case
        // must be silent.
        EXPECT_EQ(rec->texts(), c.messages);
        EXPECT_EQ(passwordShown, c.passwordShown);
    }
    // The one row left besides 00000 is the RY000001 inserted at the start; a row written by any
    // of the four cases would raise the count.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_czyb where czybh<>'00000'")), QStringLiteral("1"));
    EXPECT_FALSE(rights->operatorEditing());
}

// A refused insert is told, leaves no node and no half-added row, and the next choice works.
TEST_F(OperatorsTest, ARefusedInsertLeavesTheOperatorListAsItWas) {
    // The trigger makes the database itself refuse the row. The choice and the password are both
    // valid, so the failure comes at the insert, the last point where something could be left half
    // done.
    run(QStringLiteral("create trigger refuse_operator before insert on sp_czyb "
                       "begin select raise(abort, 'operator refused'); end"),
        {});
    Tsp_qxsz_frm* rights = permissionWindow();
    // Counted before the attempt, so the checks do not depend on how many operators the fixture
    // already has.
    const int nodes = rights->TreeView1->topLevelItemCount();
    bool stillOpen = false;
    onDialogs(
        [&stillOpen](Tsp_ryselect02_frm* s) {
            choose(s, QStringLiteral("RY000001"));
            // Read inside the callback, because the reject on the next line hides the window and
            // the answer would be lost.
            stillOpen = s->isVisible();
            s->reject();
        },
        typed(QStringLiteral("pw"), QStringLiteral("pw")));
    LogCapture log;
    rights->SpeedButton1Click();
    EXPECT_EQ(passwordShown, 1);
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_TRUE(rec->lastText().contains(QStringLiteral("operator refused"))) << rec->lastText().toStdString();
    EXPECT_TRUE(stillOpen) << "the staff window stays open for another choice";
    EXPECT_EQ(rights->TreeView1->topLevelItemCount(), nodes);
    EXPECT_FALSE(rights->operatorEditing());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_czyb where czybh=:a"), QStringLiteral("RY000001")),
              QStringLiteral("0"));
    // The failure must be written to the log as well as shown to the user.
    EXPECT_FALSE(log.warnings().isEmpty());

    // The same permission window is used again with the cause removed. A node or pending row left
    // by the failed attempt would upset this second insert or the count of nodes + 1.
    run(QStringLiteral("drop trigger refuse_operator"), {});
    rec->clear();
    onDialogs([](Tsp_ryselect02_frm* s) { choose(s, QStringLiteral("RY000001")); },
              typed(QStringLiteral("pw"), QStringLiteral("pw")));
    rights->SpeedButton1Click();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(rights->TreeView1->topLevelItemCount(), nodes + 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from sp_czyb where czybh=:a"), QStringLiteral("RY000001")),
              QStringLiteral("1"));
    EXPECT_TRUE(rights->operatorEditing());
}

// Presses the choose button directly, since choose() would already fail on looking up a number in
// an empty list. The message must appear and the password dialog must not.
TEST_F(OperatorsTest, AnEmptyListChoosesNothing) {
    run(QStringLiteral("delete from sp_ryb"), {});
    permissionWindow();
    onDialogs(
        [](Tsp_ryselect02_frm* s) {
            s->list()->SpeedButton10Click();
            s->reject();
        },
        {});
    sp_qxsz_frm->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有选中数据!")});
    EXPECT_EQ(passwordShown, 0);
}

TEST_F(OperatorsTest, TheStaffWindowMaintainsStaffAndARenameFollowsTheOperator) {
    // The operator row has the same number as the staff member. That shared number is what lets
    // the rename reach both tables.
    run(QStringLiteral("insert into sp_czyb (czybh,czyxm) values ('RY000001','张三')"), {});
    permissionWindow();
    onDialogs(
        [this](Tsp_ryselect02_frm* s) {
            EXPECT_EQ(s->windowTitle(), QStringLiteral("人员信息"));
            frames::BaseDataListFrame* l = s->list();
            // The fixture has two staff rows, of which RY000002 is stopped, so one remains; it is
            // also the current row that the modify button acts on.
            EXPECT_EQ(l->ADOQuery1->recordCount(), 1) << "stopped staff are not listed at first";
            // Modify through this window's own dialog class.
            rec->onModal([](QDialog* d) {
                auto* u = qobject_cast<Tsp_ryselect02update_frm*>(d);
                EXPECT_NE(u, nullptr);
                // EXPECT_NE does not stop the callback, and ASSERT cannot be used in a lambda that
                // returns int, so the null pointer needs its own exit.
                if (!u) return int(QDialog::Rejected);
                u->show();
                u->setText(QStringLiteral("ryxm"), QStringLiteral("张三丰"));
                u->SpeedButton1Click();
                return u->result();
            });
            // Opens a further modal dialog from within the staff window's callback. The handler
            // had to be replaced first, because the one from onDialogs rejects classes it does not
            // know.
            l->SpeedButton3Click();
            s->reject();
        },
        {});
    sp_qxsz_frm->SpeedButton1Click();
    // The name is read back from both tables: the operator's copy must follow the change made to
    // the staff row.
    EXPECT_EQ(scalar(QStringLiteral("select czyxm from sp_czyb where czybh=:a"), QStringLiteral("RY000001")),
              QStringLiteral("张三丰"));
    EXPECT_EQ(scalar(QStringLiteral("select ryxm from sp_ryb where rybh=:a"), QStringLiteral("RY000001")),
              QStringLiteral("张三丰"));
}

TEST_F(OperatorsTest, TheStaffWindowIsMadeOnceAndKeptWhileThePermissionWindowLives) {
    permissionWindow();
    QWidget* first = nullptr;
    // Remembers the first dialog and compares the second with it. The count of two below makes
    // sure the comparison really took place, and the global pointer must name the same object.
    rec->onModal([&](QDialog* d) {
        if (!first) first = d;
        EXPECT_EQ(d, first);
        return int(QDialog::Rejected);
    });
    sp_qxsz_frm->SpeedButton1Click();
    sp_qxsz_frm->SpeedButton1Click();
    EXPECT_EQ(rec->modalCount(), 2);
    EXPECT_EQ(sp_ryselect02_frm, first);
}

TEST_F(OperatorsTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Skipped unless the environment variable names a folder for the pictures, so an ordinary run
    // writes none.
    if (dir.isEmpty()) GTEST_SKIP();
    Tsp_qxsz_frm* rights = permissionWindow();
    onDialogs([](Tsp_ryselect02_frm* s) { choose(s, QStringLiteral("RY000001")); },
              typed(QStringLiteral("pw"), QStringLiteral("pw")));
    rights->SpeedButton1Click();
    rights->resize(1100, 560);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rights->grab().save(dir + QStringLiteral("/qxsz_new_operator.png")));
}

// The operation log.
class OperationLogTest : public LoggedInTest {
protected:
    // The window is freed while the base fixture is still up. Tests that have closed the log
    // already leave the pointer null, and deleting null does nothing.
    void TearDown() override {
        delete sp_czrz_frm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LoggedInTest::TearDown();
    }
    // Writes one log row straight into the table, without a login. The operator name is derived
    // from the code, so 00001 becomes 某人00001; the host falls back to pc1 and the address is the
    // same for all rows.
    void logRow(const QString& when, const QString& code, const QString& what, const QString& host = {}) {
        run(QStringLiteral("insert into sp_czrzb (czrq,czybh,czyxm,nrms,jsjmc,ipdz) values (:a,:b,:c,:d,:e,:f)"),
            {when, code, QStringLiteral("某人") + code, what, host.isEmpty() ? QStringLiteral("pc1") : host,
             QStringLiteral("10.0.0.1")});
    }
    Tsp_czrz_frm* openLog() {
        const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_czrz_frm"));
        auto* w = qobject_cast<Tsp_czrz_frm*>(f->create());
        w->show();
        return w;
    }
    // Reads one column from top to bottom in the order the window's query gives. A closed query
    // yields "<closed>", so it cannot pass for an empty result. The query's cursor is left at the
    // end.
    QStringList listed(const QString& field = QStringLiteral("czrq")) {
        QStringList out;
        db::Query* q = sp_czrz_frm->ADOQuery1;
        if (!q->active()) return {QStringLiteral("<closed>")};
        for (q->first(); !q->eof(); q->next())
            out << q->fieldByName(field).asString();
        return out;
    }
    // Runs the query dialog once, set up by fill.
    void query(std::function<void(Tsp_czrzfind_frm*)> fill) {
        rec->onModal([fill](QDialog* d) {
            auto* f = qobject_cast<Tsp_czrzfind_frm*>(d);
            EXPECT_NE(f, nullptr);
            if (!f) return int(QDialog::Rejected);
            fill(f);
            f->SpeedButton1Click();
            return int(QDialog::Rejected);
        });
        sp_czrz_frm->SpeedButton1Click();
    }
    // An invalid date leaves its picker unticked, which means no limit on that side. For example,
    // QDate() with 2026-04-30 lists everything up to the end of that day.
    static void period(Tsp_czrzfind_frm* f, const QDate& from, const QDate& to) {
        auto* a = f->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
        auto* b = f->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
        if (from.isValid()) {
            a->setDate(from);
            a->setChecked(true);
        }
        if (to.isValid()) {
            b->setDate(to);
            b->setChecked(true);
        }
    }
};

TEST_F(OperationLogTest, ShowsTheNewestHundredRowsWithItsColumns) {
    // The minutes repeat after 60 rows, so rows 60 and 120 share 08:59. Only ordering by id gives
    // 120 down to 21; by time, row 60 would come right behind row 120.
    for (int i = 0; i < 120; ++i)
        logRow(QStringLiteral("2026-03-01 08:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')), QStringLiteral("00000"),
               QStringLiteral("登录系统"));
    openLog();
    EXPECT_EQ(sp_czrz_frm->windowTitle(), QStringLiteral("操作日志"));
    const QStringList ids = listed(QStringLiteral("id"));
    ASSERT_EQ(ids.size(), 100);
    EXPECT_EQ(ids.first(), QStringLiteral("120"));
    EXPECT_EQ(ids.last(), QStringLiteral("21"));
    QStringList titles, fields;
    for (const grid::DBGrid::Column& c : sp_czrz_frm->DBGridEh1->columns()) {
        titles << c.title;
        fields << c.fieldName;
    }
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("自动编号"), QStringLiteral("操作日期"), QStringLiteral("操作员编号"),
                           QStringLiteral("操作员姓名"), QStringLiteral("内容描述"), QStringLiteral("计算机名称"),
                           QStringLiteral("IP地址")}));
    EXPECT_EQ(sp_czrz_frm->DBGridEh1->frozenCols(), 2);
    EXPECT_TRUE(sp_czrz_frm->SpeedButton2->isHidden()) << "the log has no printing";
    EXPECT_TRUE(sp_czrz_frm->SpeedButton3->isHidden());

    // The same window now lists all 120 rows, so the limit of a hundred applied to the first
    // listing only.
    sp_czrz_frm->SpeedButton6Click();
    EXPECT_EQ(listed().size(), 120);
}

// The log's shown buttons by the mouse: 全部 lists past the newest hundred, 查询 opens its
// dialog, 网格列 the column chooser, 退出 closes the log.
TEST_F(OperationLogTest, EveryShownButtonDoesItsCommandWhenClicked) {
    // 101 rows are the fewest that tell the limited list from the full one.
    for (int i = 0; i < 101; ++i)
        logRow(QStringLiteral("2026-01-02 10:00:00"), QStringLiteral("00000"), QStringLiteral("登录系统"));
    Tsp_czrz_frm* w = openLog();
    using support::click;
    EXPECT_EQ(listed().size(), 100);
    ASSERT_TRUE(click(w, "SpeedButton6"));
    EXPECT_EQ(listed().size(), 101);
    QStringList dialogs;
    rec->onModal([&dialogs](QDialog* d) {
        dialogs << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(click(w, "SpeedButton1"));
    EXPECT_EQ(dialogs, QStringList{"Tsp_czrzfind_frm"});
    // The count is taken relative to the dialogs already opened, so one more means that this click
    // opened the column chooser.
    const int modals = rec->modalCount();
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(rec->modalCount(), modals + 1);
    rec->onModal({});
    // The click may delete the window or just hide it. QPointer turns null on deletion, so the
    // check holds in both cases without touching a freed object.
    const QPointer<Tsp_czrz_frm> alive(w);
    ASSERT_TRUE(click(w, "SpeedButton5"));
    EXPECT_TRUE(!alive || !alive->isVisible());
}

TEST_F(OperationLogTest, APeriodListsItsDaysWithTheLastDayWhole) {
    // The rows sit on the edges of the days: one second before May 1, its first second, its
    // middle, the last second of May 2 and the first second of May 3.
    logRow(QStringLiteral("2026-04-30 23:59:59"), QStringLiteral("1"), QStringLiteral("退出系统"));
    logRow(QStringLiteral("2026-05-01 00:00:00"), QStringLiteral("2"), QStringLiteral("登录系统"));
    logRow(QStringLiteral("2026-05-01 12:30:00"), QStringLiteral("3"), QStringLiteral("退出系统"));
    logRow(QStringLiteral("2026-05-02 23:59:59"), QStringLiteral("4"), QStringLiteral("登录系统"));
    logRow(QStringLiteral("2026-05-03 00:00:00"), QStringLiteral("5"), QStringLiteral("登录系统"),
           QStringLiteral("pc2"));
    openLog();
    struct Case {
        QDate from, to;
        QStringList codes; // newest first
    };
    // With May 2 as the last day, row 4 at 23:59:59 is listed and row 5 at 00:00:00 on May 3 is
    // not. The last case has no limits and must bring back all five, so a period does not linger
    // from the case before.
    const Case cases[] = {
        {QDate(2026, 5, 1), QDate(2026, 5, 1), {QStringLiteral("3"), QStringLiteral("2")}},
        {QDate(2026, 5, 1), QDate(2026, 5, 2), {QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2")}},
        {QDate(), QDate(2026, 4, 30), {QStringLiteral("1")}},
        {QDate(2026, 5, 3), QDate(), {QStringLiteral("5")}},
        {QDate(), QDate(), {"5", "4", "3", "2", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from.toString(Qt::ISODate) + " " + c.to.toString(Qt::ISODate)).toStdString());
        query([&](Tsp_czrzfind_frm* f) { period(f, c.from, c.to); });
        EXPECT_EQ(listed(QStringLiteral("czybh")), c.codes);
    }
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(OperationLogTest, BoxesNarrowTheWholeLogWithTheirValuesBound) {
    // 150 rows exceed the normal limit of a hundred, so the expected 150 and 152 show that a query
    // searches the whole table.
    for (int i = 0; i < 150; ++i)
        logRow(QStringLiteral("2026-01-02 10:00:00"), QStringLiteral("00000"), QStringLiteral("退出系统"));
    logRow(QStringLiteral("2026-01-03 10:00:00"), QStringLiteral("00001"), QStringLiteral("登录系统"));
    logRow(QStringLiteral("2026-01-03 11:00:00"), QStringLiteral("o'1"), QStringLiteral("登录系统"),
           QStringLiteral("库房PC"));
    openLog();
    struct Case {
        const char* box;
        const char* text;
        int rows;
    };
    // The name box matches whole values: 某人 finds nothing although each name begins with it.
    // Content, host and address match parts, so 10.0.0 finds all 152 rows. An empty box does not
    // filter, and the quote in o'1 has to reach the database as plain data.
    const Case cases[] = {{"Edit1", "00001", 1}, {"Edit1", "o'1", 1},      {"Edit2", "某人00001", 1},
                          {"Edit2", "某人", 0},  {"Edit3", "登录", 2},     {"Edit3", "退出", 150},
                          {"Edit4", "库房", 1},  {"Edit5", "10.0.0", 152}, {"Edit1", "", 152}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        query([&](Tsp_czrzfind_frm* f) {
            f->findChild<QLineEdit*>(QString::fromLatin1(c.box))->setText(QString::fromUtf8(c.text));
        });
        EXPECT_EQ(listed().size(), c.rows);
    }
    EXPECT_TRUE(rec->messages().isEmpty());
}

// The row the login itself writes, with its own clock and date text, is found by its day.
TEST_F(OperationLogTest, TheLoginsOwnRowIsFoundByItsDay) {
    // The password is stored hashed, as the login expects. The rights text is the same one that
    // the test of the query right further down expects to be allowed.
    run(QStringLiteral("insert into sp_czyb (czybh,czyxm,czymm,czyqx) values (:a,:b,:c,:d)"),
        {QStringLiteral("RY000009"), QStringLiteral("钱七"), office::hashPassword(QStringLiteral("q7")),
         QStringLiteral("09a8f1z_2/")});
    auto main = std::make_unique<Tsp_main_frm>();
    // Taken before the login and compared again after it. If midnight passes in between, the day
    // of the row is uncertain and the test is skipped.
    const QDate today = QDate::currentDate();
    sp_user = {};
    auto* login = new Tsp_userenter_frm(*main);
    login->show();
    login->username_CB->setEditText(QStringLiteral("钱七[RY000009]"));
    login->password_EDT->setText(QStringLiteral("q7"));
    login->SpeedButton1Click();
    ASSERT_TRUE(login->loggedIn()) << rec->lastText().toStdString();
    if (QDate::currentDate() != today) GTEST_SKIP() << "the day changed during the login";
    rec->clear();
    openLog();
    struct Case {
        QDate from, to;
        QStringList codes;
    };
    // Yesterday alone and everything from tomorrow on must miss the row, while today and an open
    // start up to today must find it.
    const Case cases[] = {
        {today, today, {QStringLiteral("RY000009")}},
        {today.addDays(-1), today.addDays(-1), {}},
        {today.addDays(1), QDate(), {}},
        {QDate(), today, {QStringLiteral("RY000009")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from.toString(Qt::ISODate) + " " + c.to.toString(Qt::ISODate)).toStdString());
        query([&](Tsp_czrzfind_frm* f) {
            // The content box is set along with the period, so both conditions have to hold
            // together and other kinds of rows stay out.
            f->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("登录"));
            period(f, c.from, c.to);
        });
        EXPECT_EQ(listed(QStringLiteral("czybh")), c.codes);
    }
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    delete sp_czrz_frm;
    main.reset();
}

TEST_F(OperationLogTest, TheStaffButtonPutsTheChosenNumberIntoTheOperatorBox) {
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('RY000005','孙五','N')"), {});
    logRow(QStringLiteral("2026-02-01 09:00:00"), QStringLiteral("RY000005"), QStringLiteral("登录系统"));
    logRow(QStringLiteral("2026-02-01 10:00:00"), QStringLiteral("00000"), QStringLiteral("登录系统"));
    openLog();
    QString boxText;
    bool pickerGone = false;
    // One handler answers two nested dialogs: the click on the staff button inside the first
    // branch opens the picker, which enters this handler again and takes the lower path.
    rec->onModal([&](QDialog* d) {
        if (auto* f = qobject_cast<Tsp_czrzfind_frm*>(d)) {
            f->show();
            f->findChild<QPushButton*>(QStringLiteral("SpeedButton3"))->click();
            // The click returns after the picker has closed, so the box already holds the chosen
            // number.
            boxText = f->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
            f->SpeedButton1Click();
            f->reject();
            // Checked right after the reject and while the query dialog still exists, so the
            // picker must be freed by the closing and not by the dialog's destruction.
            pickerGone = shell::findForm(QStringLiteral("Tsp_ryselect_frm"))->current() == nullptr;
            return int(QDialog::Rejected);
        }
        // The staff picker: the first (only) staff member is chosen.
        d->show();
        if (auto* list = d->findChild<frames::BaseDataListFrame*>()) list->SpeedButton10->click();
        return d->result();
    });
    sp_czrz_frm->SpeedButton1Click();
    EXPECT_EQ(rec->modalCount(), 2);
    EXPECT_EQ(boxText, QStringLiteral("RY000005"));
    // The log holds one row for RY000005 and one for 00000; the number taken from the picker must
    // leave just the first.
    EXPECT_EQ(listed(QStringLiteral("czybh")), QStringList{QStringLiteral("RY000005")});
    EXPECT_TRUE(pickerGone) << "the query dialog frees the picker when it closes";
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
}

TEST_F(OperationLogTest, TheQueryDialogStartsOnTheYearUntickedAndTurnsTheContentToCapitals) {
    openLog();
    Tsp_czrzfind_frm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("查询"));
    auto* a = f.findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* b = f.findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    const int year = QDate::currentDate().year();
    EXPECT_EQ(a->date(), QDate(year, 1, 1));
    EXPECT_EQ(b->date(), QDate(year, 12, 31));
    EXPECT_FALSE(a->checked());
    EXPECT_FALSE(b->checked());
    auto* content = f.findChild<QLineEdit*>(QStringLiteral("Edit3"));
    // Typed key by key, as a user would, so that a conversion made during input takes effect.
    QTest::keyClicks(content, QStringLiteral("dl"));
    EXPECT_EQ(content->text(), QStringLiteral("DL"));
    EXPECT_NE(f.findChild<QPushButton*>(QStringLiteral("SpeedButton3")), nullptr) << "the staff picker button";
}

TEST_F(OperationLogTest, WithoutTheQueryRightOnlyTheNewestHundredCanBeSeen) {
    for (int i = 0; i < 101; ++i)
        logRow(QStringLiteral("2026-01-02 10:00:00"), QStringLiteral("00000"), QStringLiteral("登录系统"));
    struct Case {
        const char* rights;
        bool allowed;
    };
    // Three rights texts: none, one that does not allow the query and one that does. The user logs
    // in anew for each, and the log window is built after that.
    for (const Case& c : {Case{"", false}, Case{"09a8f1z_1/", false}, Case{"09a8f1z_2/", true}}) {
        SCOPED_TRACE(c.rights);
        login(QStringLiteral("00003"), QStringLiteral("丁"), QString::fromLatin1(c.rights));
        rec->clear();
        openLog();
        EXPECT_EQ(sp_czrz_frm->SpeedButton6->isEnabled(), c.allowed);
        EXPECT_EQ(sp_czrz_frm->SpeedButton1->isEnabled(), c.allowed);
        // Called directly, which works even when the button is disabled, so the handler's own
        // check of the right is tested. A refused user keeps 100 rows, an allowed one gets 101.
        sp_czrz_frm->SpeedButton6Click();
        EXPECT_EQ(listed().size(), c.allowed ? 101 : 100);
        rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
        sp_czrz_frm->SpeedButton1Click();
        EXPECT_EQ(rec->modalCount(), c.allowed ? 1 : 0);
        if (!c.allowed) {
            EXPECT_EQ(rec->lastText(), QStringLiteral("您没有此项操作的权限!"));
        }
        // Freed in each pass so that the next openLog() builds its window under the new rights.
        delete sp_czrz_frm;
    }
}

TEST_F(OperationLogTest, ClosingSavesTheLayoutIntoANewTableFolder) {
    // The folder must be missing at first; otherwise the file found at the end would not prove
    // that closing creates the folder.
    ASSERT_FALSE(QFile::exists(homeFile(QStringLiteral("table"))));
    openLog()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sp_czrz_frm, nullptr);
    EXPECT_TRUE(QFile::exists(homeFile(QStringLiteral("table/czrz"))));
}

TEST_F(OperationLogTest, TheMenuOpensTheLogAsOneChildAndThePasswordChangeModally) {
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    ASSERT_TRUE(main->invokeHandler(QStringLiteral("N807Click")));
    QWidget* log = sp_czrz_frm;
    ASSERT_NE(log, nullptr);
    // The second call of the menu handler must keep the window that is already open, so the
    // pointer stays the same.
    main->invokeHandler(QStringLiteral("N807Click"));
    EXPECT_EQ(sp_czrz_frm, log);
    QString shown;
    rec->onModal([&](QDialog* d) {
        shown = d->metaObject()->className();
        return int(QDialog::Rejected);
    });
    main->invokeHandler(QStringLiteral("N901Click"));
    EXPECT_EQ(shown, QStringLiteral("Tsp_mmxg_frm"));
    // The log window is still open here and must go down with the main window; the flush covers a
    // deletion that was merely scheduled.
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sp_czrz_frm, nullptr);
}

TEST_F(OperationLogTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    logRow(QStringLiteral("2026-05-01 08:00:00"), QStringLiteral("00000"), QStringLiteral("登录系统"));
    logRow(QStringLiteral("2026-05-01 17:30:12"), QStringLiteral("00000"), QStringLiteral("退出系统"));
    Tsp_czrz_frm* w = openLog();
    w->resize(1000, 500);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(dir + QStringLiteral("/czrz.png")));
    Tsp_czrzfind_frm f;
    f.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(dir + QStringLiteral("/czrzfind.png")));
    run(QStringLiteral(
            "insert into sp_ryb (rybh,ryxm,rybm,ryzw,ryty) values ('RY000001','张三','销售部','经理','N')"),
        {});
    // Built on the stack without the permission window, after the staff row is inserted, so the
    // picture shows a filled list.
    Tsp_ryselect02_frm s;
    s.resize(900, 500);
    s.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(s.grab().save(dir + QStringLiteral("/ryselect02.png")));
}

} // namespace
