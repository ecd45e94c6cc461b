/*
 * Puts seven name-list windows through one shared set of expectations, then checks the points
 * where single lists go their own way. A table of members gives each window's factory, table, name
 * column, rights prefix and messages. A typical test inserts rows by SQL, opens the window, works
 * its tool buttons and modal dialogs, and compares the table and the recorded messages afterwards.
 * The answer to a question is set before the click that raises it. Rows inserted after opening
 * show up once the list reads its table again, and rights are set by a login before the window is
 * made. The last tests open the lists through the main window and check their lifetime and
 * activation there.
 */
#include "basedata/sp_ck.h"
#include "basedata/sp_dw.h"
#include "basedata/sp_gsxxsz.h"
#include "basedata/sp_jzfs.h"
#include "basedata/sp_wldwly.h"
#include "basedata/sp_zffs.h"
#include "basedata/sp_zhxx.h"

#include "frames/basedatadialog.h"
#include "frames/basedatalist.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"

#include "support/logintest.h"
#include "support/modal_dialog.h"
#include "support/tabround.h"
#include "support/click.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace {

struct Member {
    const char* id;
    // A factory and not a finished window, because each test needs a window of its own, made after
    // its rows and rights are in place.
    std::function<frames::BaseDataListFrame*()> make;
    // The prefix starts the window's right codes: "03b5" and "f2z_0" give "03b5f2z_0". In the
    // rights tests a final 0 grants and a final 1 refuses.
    QString table, field, rightPrefix;
    // What the user reads when the name is empty or taken, and the statement of the list.
    QString emptyMessage, duplicateMessage, listSql;
};

// gtest prints a test parameter through this operator; without it a failure would show the struct
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const Member& m) { return os << m.id; }

const QList<Member>& members() {
    // Tests further down pick entries by position, for example members()[1] for sp_ckb and
    // members()[5] for sp_zhxxb, so the order matters. The statements are compared character by
    // character, including the two spaces after "top 100" in two of them. Being static, the list
    // outlives the references that tests keep to its entries.
    static const QList<Member> list = {
        {"dw", [] { return new Tsp_dw_frm; }, "sp_dwb", "dwmc", "03b5", "单位名称不能为空!",
         "已经存在这个单位名称,请输入另外一个!", "select top 100 * from sp_dwb order by dwmc"},
        {"ck", [] { return new Tsp_ck_frm; }, "sp_ckb", "ckmc", "03a3", "仓库名称不能为空!",
         "已经存在这个仓库名称,请输入另外一个!", "select top 100  * from sp_ckb order by ckmc"},
        {"jzfs", [] { return new Tsp_jzfs_frm; }, "sp_jzfsb", "jzfs", "03a8", "结帐方式不能为空!",
         "已经存在这个结帐方式,请输入另外一个!", "select top 100 * from sp_jzfsb order by jzfs"},
        {"wldwly", [] { return new Tsp_wldwly_frm; }, "sp_wldwlyb", "wldwly", "03b8", "往来单位来源不能为空!",
         "已经存在这个往来单位来源,请输入另外一个!", "select top 100 * from sp_wldwlyb order by wldwly"},
        {"zffs", [] { return new Tsp_zffs_frm; }, "sp_zffsb", "zffs", "03a6", "支付方式不能为空!",
         "已经存在这个支付方式,请输入另外一个!", "select top 100 * from sp_zffsb order by zffs"},
        {"zhxx", [] { return new Tsp_zhxx_frm; }, "sp_zhxxb", "zhmc", "03a7", "账户名称不能为空!",
         "已经存在这个账户名称,请输入另外一个!", "select top 100  * from sp_zhxxb order by zhmc"},
        {"gsxx", [] { return new Tsp_gsxxsz_frm; }, "sp_gsxxb", "gsmc", "09a2", "公司名称不能为空!",
         "已经存在这个公司名称,请输入另外一个!", "select top 100 * from sp_gsxxb order by gsmc"},
    };
    return list;
}

class ListTest : public LoggedInTest {
protected:
    void SetUp() override { LoggedInTest::SetUp(); }
    void TearDown() override {
        // The window is destroyed before the base fixture is taken down, while what it was opened
        // on still exists.
        list.reset();
        LoggedInTest::TearDown();
    }

    // Binds values by position: values[0] goes to :p1, values[1] to :p2. A name such as it's can
    // be passed this way without escaping.
    void exec(const QString& sql, const QVariantList& values = {}) {
        db::Query q;
        q.sql().add(sql);
        for (int i = 0; i < values.size(); ++i)
            q.paramByName(QStringLiteral("p%1").arg(i + 1)).setValue(values[i]);
        q.execSql();
    }
    void open(const Member& m) {
        // The new window is made first and the former one deleted after that, so a test can call
        // this repeatedly and both exist for a moment.
        list.reset(m.make());
        list->show();
    }
    // Runs the dialog a button opens; `drive` works it as a user would.
    void withDialog(QToolButton* button, const std::function<void(frames::BaseDataDialog&)>& drive) {
        withModalDialog(*rec, button, drive);
    }
    void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        // setText replaces the whole content, so an empty text clears the box. It emits
        // textChanged but not textEdited, unlike real typing.
        edit->setText(text);
    }

    std::unique_ptr<frames::BaseDataListFrame> list;
};

class MemberTest : public ListTest, public ::testing::WithParamInterface<Member> {};

// The transactions and savepoints the connection opens while `work` runs.
int transactionsDuring(const std::function<void()>& work) {
    int opened = 0;
    sqlite3* handle = db::Connection::defaultConnection()->handle();
    // SQLite calls the lambda as each statement starts. The lambda has to stay without captures to
    // convert to a C function pointer, so the counter travels through the context argument.
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void* count, void* statement, void*) {
            // Trimming and lowering make "BEGIN IMMEDIATE" and "savepoint a" both count, while
            // commits, releases and ordinary statements do not.
            const QByteArray sql =
                QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))).trimmed().toLower();
            if (sql.startsWith("begin") || sql.startsWith("savepoint")) ++*static_cast<int*>(count);
            return 0;
        },
        &opened);
    work();
    // Tracing has to end here, because the callback holds the address of `opened`, which is gone
    // once the function returns.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return opened;
}

// Tab goes through the boxes of the add, modify and query dialogs in the order of their form.
TEST_P(MemberTest, TabFollowsTheBoxesInTheirOrder) {
    const Member& m = GetParam();
    // Modify needs a current row; on an empty list it shows a message in place of the dialog.
    exec("insert into " + m.table + "(" + m.field + ") values ('甲')");
    open(m);
    const QString id = QString::fromLatin1(m.id);
    // Accounts have four one-line boxes and the remarks, companies seven and the remarks, the
    // other lists a single box.
    const QStringList form = id == QLatin1String("zhxx") ? QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Memo1"}
                             : id == QLatin1String("gsxx") ? QStringList{"Edit1", "Edit2", "Edit3", "Edit4",
                                                                         "Edit5", "Edit6", "Edit7", "Memo1"}
                                                           : QStringList{"Edit1"};
    // The accounts' query asks the remarks in a fifth one-line box.
    const QStringList query = id == QLatin1String("zhxx")
                                  ? QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}
                                  : form;
    for (QToolButton* button : {list->SpeedButton2, list->SpeedButton3, list->SpeedButton5}) {
        QStringList stops;
        withDialog(button, [&](frames::BaseDataDialog& d) {
            // The dialog's own buttons are also stops on the way round; they are left out so that
            // the boxes alone are compared.
            for (QWidget* w : tabRound(&d))
                if (!w->objectName().startsWith(QLatin1String("SpeedButton"))) stops << w->objectName();
            d.reject();
        });
        EXPECT_EQ(stops, button == list->SpeedButton5 ? query : form) << button->objectName().toStdString();
    }
}

// The add dialog appends its row as it stands; the modify dialogs write in a transaction but
// for the accounts and the companies.
TEST_P(MemberTest, OnlyTheModifyDialogsOfTheShortListsWriteInATransaction) {
    const Member& m = GetParam();
    open(m);
    // The count runs from the click that opens the dialog until it has closed, so it covers the
    // duplicate check and the reading of the list as well as the insert.
    const int onAdd = transactionsDuring([&] {
        withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
            type(d.Edit1, QStringLiteral("甲"));
            rec->answerNo();
            d.SpeedButton1->click();
        });
    });
    EXPECT_EQ(onAdd, 0);
    ASSERT_EQ(column("select " + m.field + " from " + m.table), QStringList{QStringLiteral("甲")});
    // The row just added is the only one, so it is the current row that modify takes up.
    const int onModify = transactionsDuring([&] {
        withDialog(list->SpeedButton3, [&](frames::BaseDataDialog& d) {
            type(d.Edit1, QStringLiteral("乙"));
            d.SpeedButton1->click();
        });
    });
    const bool plain = m.table == QLatin1String("sp_zhxxb") || m.table == QLatin1String("sp_gsxxb");
    EXPECT_EQ(onModify, plain ? 0 : 1);
    EXPECT_EQ(column("select " + m.field + " from " + m.table), QStringList{QStringLiteral("乙")});
    // The question comes from the add dialog; a successful modify shows no message.
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("还要添加数据吗?")});
}

TEST_P(MemberTest, AddsThenRefusesTheSameName) {
    const Member& m = GetParam();
    open(m);
    // The apostrophe and double quotes would break a statement pasted together from text. Both the
    // insert and the duplicate check that must find the name again have to treat it as plain data.
    const QString name = QStringLiteral("O'Brien \"甲\"");
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        type(d.Edit1, name);
        rec->answerNo();
        d.SpeedButton1->click();
        // Answering No to adding more closes the dialog after the row is saved.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(column("select " + m.field + " from " + m.table), QStringList{name});
    EXPECT_TRUE(rec->saw(QStringLiteral("还要添加数据吗?")));
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);

    // Without this the comparison below would also see the question from the first add.
    rec->clear();
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        type(d.Edit1, name);
        d.SpeedButton1->click();
        EXPECT_TRUE(d.isVisible());
        // A refused name stays in the box, so the user can correct it.
        EXPECT_EQ(d.Edit1->text(), name);
    });
    EXPECT_EQ(rec->texts(), QStringList{m.duplicateMessage});
    EXPECT_EQ(column("select " + m.field + " from " + m.table).size(), 1);
}

TEST_P(MemberTest, TextsAreCutToTheirColumnSizes) {
    const Member& m = GetParam();
    open(m);
    // 300 characters exceed both limits, the 100 of the ordinary columns and the 250 of the
    // remarks.
    const QString tooLong(300, QChar(u'长'));
    int boxes = 0;
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        // Counted inside the callback, while the dialog exists. Memo1 is null in dialogs without
        // remarks.
        boxes = int(d.edits.size()) + (d.Memo1 ? 1 : 0);
        for (QLineEdit* e : d.edits)
            type(e, tooLong);
        if (d.Memo1) d.Memo1->setPlainText(tooLong);
        rec->answerNo();
        d.SpeedButton1->click();
    });
    // Every text column of these tables holds 100 characters but the remarks (250).
    int filled = 0;
    // A fatal failure inside a helper returns from the helper alone; this macro makes the test
    // stop too, so `filled` is not compared half counted.
    ASSERT_NO_FATAL_FAILURE(countFilledToLimit(m.table, {QStringLiteral("bz")}, filled));
    // Each box must have filled its column exactly to the limit: with four edits and a memo, the
    // accounts need 5.
    EXPECT_EQ(filled, boxes);
}

TEST_P(MemberTest, YesAddsAnotherAndEnterSaves) {
    const Member& m = GetParam();
    open(m);
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        type(d.Edit1, QStringLiteral("甲"));
        rec->answerYes();
        // Return in the box works like the save button: it saves, asks, and after Yes leaves an
        // empty dialog.
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.Edit1->text().isEmpty());
        // The spaces around the name are stored as typed. They also put this row first below,
        // since a space sorts before any Chinese character.
        type(d.Edit1, QStringLiteral("  乙 "));
        rec->answerNo();
        QTest::keyClick(d.Edit1, Qt::Key_Return);
    });
    EXPECT_EQ(column("select " + m.field + " from " + m.table + " order by " + m.field),
              (QStringList{QStringLiteral("  乙 "), QStringLiteral("甲")}));
}

TEST_P(MemberTest, EmptyNameIsRefused) {
    const Member& m = GetParam();
    open(m);
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        d.SpeedButton1->click();
        EXPECT_TRUE(d.isVisible());
    });
    // A single message and an empty table show that the save ended at the name check.
    EXPECT_EQ(rec->texts(), QStringList{m.emptyMessage});
    EXPECT_TRUE(column("select * from " + m.table).isEmpty());
}

TEST_P(MemberTest, ModifiesTheCurrentRow) {
    const Member& m = GetParam();
    exec("insert into " + m.table + "(" + m.field + ") values ('甲')");
    exec("insert into " + m.table + "(" + m.field + ") values ('乙')");
    open(m);
    ASSERT_EQ(list->ADOQuery1->recordCount(), 2);
    list->ADOQuery1->first(); // 乙 sorts before 甲 by character code
    withDialog(list->SpeedButton3, [&](frames::BaseDataDialog& d) {
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("乙"));
        // The other row already has this name. The refusal must leave the dialog open, so that the
        // next name can be tried in it.
        type(d.Edit1, QStringLiteral("甲"));
        d.SpeedButton1->click();
        EXPECT_TRUE(d.isVisible());
        type(d.Edit1, QStringLiteral("丙"));
        d.SpeedButton1->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(rec->texts(), QStringList{m.duplicateMessage});
    EXPECT_EQ(column("select " + m.field + " from " + m.table + " order by " + m.field),
              (QStringList{QStringLiteral("丙"), QStringLiteral("甲")}));
    // After saving, the list has to stand on the changed row and show its new name.
    EXPECT_EQ(list->ADOQuery1->fieldByName(m.field).asString(), QStringLiteral("丙"));
}

TEST_P(MemberTest, DeletesOnlyOnYes) {
    const Member& m = GetParam();
    exec("insert into " + m.table + "(" + m.field + ") values ('甲')");
    open(m);
    rec->answerNo();
    list->SpeedButton4->click();
    EXPECT_EQ(column("select * from " + m.table).size(), 1);
    rec->answerYes();
    list->SpeedButton4->click();
    EXPECT_TRUE(column("select * from " + m.table).isEmpty());
    // The question appears twice, once for each press, so the refused deletion was asked about
    // too.
    EXPECT_EQ(rec->texts(),
              (QStringList{QStringLiteral("真的要删除这条数据吗?"), QStringLiteral("真的要删除这条数据吗?")}));
    // Footer cell 1 holds the row count as text, next to its label in cell 0; it has to follow the
    // deletion.
    EXPECT_EQ(list->DBGridEh1->footerValue(0, 1), QStringLiteral("0"));
}

TEST_P(MemberTest, EmptyListSaysSoForModifyAndDelete) {
    const Member& m = GetParam();
    open(m);
    EXPECT_EQ(list->DBGridEh1->footerValue(0, 0), QStringLiteral("记录数"));
    EXPECT_EQ(list->DBGridEh1->footerValue(0, 1), QStringLiteral("0"));
    list->SpeedButton3->click();
    list->SpeedButton4->click();
    EXPECT_EQ(rec->texts(),
              (QStringList{QStringLiteral("没有要修改的数据!"), QStringLiteral("没有要删除的数据!")}));
    // Neither button opened a dialog: with no row to work on, the message is all that happens.
    EXPECT_EQ(rec->modalCount(), 0);
}

// Every tool button by the mouse: each is shown, enabled and does its own command.
TEST_P(MemberTest, EveryToolButtonDoesItsCommandWhenClicked) {
    const Member& m = GetParam();
    open(m);
    using support::click;
    // The list is still empty, so modify and delete answer with a message and no dialog has to be
    // handled yet.
    ASSERT_TRUE(click(list.get(), "SpeedButton3"));
    ASSERT_TRUE(click(list.get(), "SpeedButton4"));
    EXPECT_EQ(rec->texts(),
              (QStringList{QStringLiteral("没有要修改的数据!"), QStringLiteral("没有要删除的数据!")}));
    // From here a dialog is rejected as soon as it opens, so the click returns at once and the
    // rise in the count is the proof that it opened.
    rec->onModal([](QDialog*) { return int(QDialog::Rejected); });
    for (const char* opens : {"SpeedButton2", "SpeedButton5"}) {
        const int before = rec->modalCount();
        ASSERT_TRUE(click(list.get(), opens));
        EXPECT_EQ(rec->modalCount(), before + 1) << opens;
    }
    rec->onModal({});
    // Inserted without the window's knowledge; the row can appear only when SpeedButton1 reads the
    // table again.
    exec("insert into " + m.table + "(" + m.field + ") values ('甲')");
    ASSERT_TRUE(click(list.get(), "SpeedButton1"));
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
    // The guarded pointer turns null if closing deletes the window. The unique_ptr must then give
    // up its address, or it would delete the same object again at tear-down.
    const QPointer<frames::BaseDataListFrame> alive(list.get());
    ASSERT_TRUE(click(list.get(), "SpeedButton7"));
    if (!alive) (void)list.release(); // closing freed it
    EXPECT_TRUE(!alive || !alive->isVisible());
}

TEST_P(MemberTest, FirstHundredThenAllAndQuery) {
    const Member& m = GetParam();
    // Makes N000 to N119, padded to three digits; with the name below the table holds 121 rows,
    // more than the first hundred that the list loads.
    for (int i = 0; i < 120; ++i)
        exec("insert into " + m.table + "(" + m.field + ") values (:p1)",
             {QStringLiteral("N%1").arg(i, 3, 10, QChar('0'))});
    exec("insert into " + m.table + "(" + m.field + ") values (:p1)", {QStringLiteral("it's")});
    open(m);
    EXPECT_EQ(list->ADOQuery1->recordCount(), 100);
    EXPECT_EQ(list->DBGridEh1->footerValue(0, 1), QStringLiteral("100"));
    list->SpeedButton1->click();
    EXPECT_EQ(list->ADOQuery1->recordCount(), 121);

    withDialog(list->SpeedButton5, [&](frames::BaseDataDialog& d) {
        type(d.Edit1, QStringLiteral("it's"));
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        // A query leaves its dialog open, so further queries can be run from it while the list
        // behind changes.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
        EXPECT_EQ(list->ADOQuery1->fieldByName(m.field).asString(), QStringLiteral("it's"));
        // An empty box sets no condition. The result is all 121 rows, not the first hundred of the
        // opening statement.
        type(d.Edit1, QString());
        d.SpeedButton1->click();
        EXPECT_EQ(list->ADOQuery1->recordCount(), 121);
        QTest::keyClick(d.Edit1, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(rec->texts().isEmpty());
}

TEST_P(MemberTest, RightsDisableButtonsAndGuardTheCommands) {
    const Member& m = GetParam();
    exec("insert into " + m.table + "(" + m.field + ") values ('甲')");
    // Modify granted, add stored as refused ("1"), delete and the f4z code missing.
    login(QStringLiteral("00001"), QStringLiteral("张三"), m.rightPrefix + "f2z_0," + m.rightPrefix + "f1z_1");
    open(m);
    EXPECT_TRUE(list->SpeedButton3->isEnabled());
    // SpeedButton7 is enabled although no right was given for it.
    EXPECT_TRUE(list->SpeedButton7->isEnabled());
    for (QToolButton* b : {list->SpeedButton1, list->SpeedButton2, list->SpeedButton4, list->SpeedButton5})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The handlers are called directly, past the disabled buttons, to show that each one checks
    // the right itself.
    list->SpeedButton1Click();
    list->SpeedButton2Click();
    list->SpeedButton4Click();
    list->SpeedButton5Click();
    EXPECT_EQ(rec->modalCount(), 0);
    EXPECT_TRUE(rec->texts().isEmpty());
    // The statement is still the one the window opened with, so neither the full list nor a query
    // has replaced it.
    EXPECT_EQ(list->ADOQuery1->sql().text(), GetParam().listSql);
    // Modify was granted, so the double click opens exactly one dialog.
    list->DBGridEh1DblClick();
    EXPECT_EQ(rec->modalCount(), 1);
}

TEST_P(MemberTest, DoubleClickModifiesUnlessModifyIsRefused) {
    const Member& m = GetParam();
    exec("insert into " + m.table + "(" + m.field + ") values ('甲')");
    // Only the add right is given. The modify right is simply missing, and that counts as refused.
    login(QStringLiteral("00001"), QStringLiteral("张三"), m.rightPrefix + "f1z_0");
    open(m);
    EXPECT_FALSE(list->SpeedButton3->isEnabled());
    list->DBGridEh1DblClick();
    EXPECT_EQ(rec->modalCount(), 0);
}

TEST_P(MemberTest, SuggestionsListNamesContainingTheText) {
    const Member& m = GetParam();
    // Six of the seven names contain 红, one more than the lookup shows.
    for (const char* n : {"红木", "红色一", "红色二", "红色三", "红色四", "红色五", "蓝"})
        exec("insert into " + m.table + "(" + m.field + ") values (:p1)", {QString::fromUtf8(n)});
    open(m);
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        type(d.Edit1, QStringLiteral("红"));
        QTest::keyClick(d.Edit1, Qt::Key_F1);
        EXPECT_TRUE(d.DBGridEh1->isVisible());
        EXPECT_EQ(d.ADOQuery2->recordCount(), 5);
        // The key goes to the box, yet it moves the lookup from its first row to its second.
        QTest::keyClick(d.Edit1, Qt::Key_Down);
        // value() counts rows from 0 and recNo() from 1, so row 1 here and record 2 below are the
        // same. The name is read now because Return closes the lookup.
        const QString second = d.ADOQuery2->value(1, 0).toString();
        EXPECT_EQ(d.ADOQuery2->recNo(), 2);
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        EXPECT_EQ(d.Edit1->text(), second);
        EXPECT_FALSE(d.DBGridEh1->isVisible());
        // The picked name contains itself, so the lookup finds at least that row and opens again
        // for F2 to close.
        QTest::keyClick(d.Edit1, Qt::Key_F1);
        EXPECT_TRUE(d.DBGridEh1->isVisible());
        QTest::keyClick(d.Edit1, Qt::Key_F2);
        EXPECT_FALSE(d.DBGridEh1->isVisible());

        // The character stands at the end of 红木, so the lookup has to match anywhere in a name,
        // not just at its start.
        type(d.Edit1, QStringLiteral("木"));
        QTest::keyClick(d.Edit1, Qt::Key_F1);
        ASSERT_TRUE(d.DBGridEh1->isVisible());
        QTest::keyClick(d.Edit1, Qt::Key_Return); // picks, does not save
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("红木"));
        EXPECT_FALSE(d.DBGridEh1->isVisible());
        EXPECT_TRUE(rec->texts().isEmpty());

        // No name contains this character, so the grid stays hidden; with no lookup open, Escape
        // closes the dialog itself.
        type(d.Edit1, QStringLiteral("绿"));
        QTest::keyClick(d.Edit1, Qt::Key_F1);
        EXPECT_FALSE(d.DBGridEh1->isVisible());
        QTest::keyClick(d.Edit1, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    // Still the seven inserted rows: picking from the lookup saved nothing.
    EXPECT_EQ(column("select * from " + m.table).size(), 7);
}

TEST_P(MemberTest, TitleClicksSortTheList) {
    const Member& m = GetParam();
    for (const char* n : {"b", "c", "a"})
        exec("insert into " + m.table + "(" + m.field + ") values (:p1)", {QString::fromLatin1(n)});
    open(m);
    const int name = list->DBGridEh1->columnIndex(m.field);
    // The first click on a title sorts upwards and the second turns the order round, which brings
    // c to row 0.
    list->DBGridEh1->clickTitle(name);
    list->DBGridEh1->clickTitle(name);
    EXPECT_EQ(list->ADOQuery1->sort(), m.field + " DESC");
    EXPECT_EQ(list->DBGridEh1->displayText(0, name), "c");
}

TEST_P(MemberTest, EscOnTheGridClosesTheList) {
    open(GetParam());
    QPointer<frames::BaseDataListFrame> alive(list.get());
    QTest::keyClick(list->DBGridEh1, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
}

INSTANTIATE_TEST_SUITE_P(All, MemberTest, ::testing::ValuesIn(members()),
                         [](const auto& info) { return std::string(info.param.id); });

// Members whose lists differ from the shared behaviour.

class WarehouseTest : public ListTest {
protected:
    void addWarehouse(const QString& name) {
        withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
            type(d.Edit1, name);
            rec->answerNo();
            d.SpeedButton1->click();
        });
    }
    QString codeOf(const QString& name) {
        // value(0) gives an empty string when there is no such row, so a warehouse that was not
        // saved fails the comparison without an index error.
        return column("select ckbh from sp_ckb where ckmc='" + name + "'").value(0);
    }
};

TEST_F(WarehouseTest, CodesFollowTheGreatest) {
    struct Case {
        QStringList existing;
        QString next;
    };
    // The next code is the greatest plus one and does not fill gaps: 1, 7 and 3 give CK0008. Past
    // CK9999 the number grows a digit. As text "CK9999" sorts above "CK10000", so the last case
    // passes only if the greatest is found by number.
    const QList<Case> cases = {
        {{}, "CK0001"},         {{"CK0009"}, "CK0010"},  {{"CK0001", "CK0007", "CK0003"}, "CK0008"},
        {{"CK0123"}, "CK0124"}, {{"CK9999"}, "CK10000"}, {{"CK9999", "CK10000"}, "CK10001"},
    };
    for (const Case& c : cases) {
        exec("delete from sp_ckb");
        for (int i = 0; i < c.existing.size(); ++i)
            exec("insert into sp_ckb(ckbh, ckmc) values (:p1, :p2)",
                 {c.existing[i], QStringLiteral("旧%1").arg(i)});
        // The window is made anew for each case, because the rows were put into the table
        // directly.
        open(Member{members()[1]});
        addWarehouse(QStringLiteral("新仓"));
        EXPECT_EQ(codeOf(QStringLiteral("新仓")), c.next) << c.existing.join(',').toStdString();
    }
}

TEST_F(WarehouseTest, UnreadableGreatestCodeSavesNothing) {
    // ABCD cannot be read as a number, so there is no next code. The save has to stop with a
    // message and leave the table and the dialog as they were.
    exec("insert into sp_ckb(ckbh, ckmc) values ('CKABCD', '旧')");
    open(members()[1]);
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        type(d.Edit1, QStringLiteral("新仓"));
        d.SpeedButton1->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("自动生成仓库编号时出现错误!")});
    EXPECT_EQ(column("select ckmc from sp_ckb"), QStringList{QStringLiteral("旧")});
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
}

TEST_F(WarehouseTest, SlashesAreRefusedBeforeTheDuplicateTest) {
    // A/B breaks both rules, containing a slash and being taken already. Seeing the slash message
    // alone proves which test comes first.
    exec("insert into sp_ckb(ckbh, ckmc) values ('CK0001', 'A/B')");
    open(members()[1]);
    for (const QString& name : {QStringLiteral("A/B"), QStringLiteral("C\\D")}) {
        rec->clear();
        withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
            type(d.Edit1, name);
            d.SpeedButton1->click();
        });
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("仓库名称中不能存在特殊符号/与\\!")});
        rec->clear();
        withDialog(list->SpeedButton3, [&](frames::BaseDataDialog& d) {
            // With the x added the name is not taken by any row, so the refusal comes from the
            // character; the modify dialog applies the rule as well.
            type(d.Edit1, name + "x");
            d.SpeedButton1->click();
            EXPECT_TRUE(d.isVisible());
        });
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("仓库名称中不能存在特殊符号/与\\!")});
    }
    EXPECT_EQ(column("select ckmc from sp_ckb"), QStringList{QStringLiteral("A/B")});
}

TEST_F(WarehouseTest, StockRowsKeepTheWarehouse) {
    exec("insert into sp_ckb(ckbh, ckmc) values ('CK0001', '一号')");
    exec("insert into sp_ckb(ckbh, ckmc) values ('CK0002', '二号')");
    // The stock quantity is 0 and the warehouse is still kept: what counts is that a stock row
    // exists.
    exec("insert into sp_spkcb(spbh, ckbh, kcsl) values ('SP1', 'CK0001', 0)");
    open(members()[1]);
    ASSERT_TRUE(list->ADOQuery1->locate("ckmc", QStringLiteral("一号")));
    // Yes is ready, but the refusal comes in place of the question, so the answer must not lead to
    // a deletion.
    rec->answerYes();
    list->SpeedButton4->click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("这个仓库已经有商品库存信息了,不能删除!")});
    EXPECT_EQ(column("select ckbh from sp_ckb order by ckbh"), (QStringList{"CK0001", "CK0002"}));

    rec->clear();
    // This warehouse has no stock row and goes through the ordinary question.
    ASSERT_TRUE(list->ADOQuery1->locate("ckmc", QStringLiteral("二号")));
    rec->answerYes();
    list->SpeedButton4->click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("真的要删除这条数据吗?")});
    EXPECT_EQ(column("select ckbh from sp_ckb"), QStringList{"CK0001"});
}

TEST_F(WarehouseTest, ModifyKeepsTheCode) {
    exec("insert into sp_ckb(ckbh, ckmc) values ('CK0004', '一号')");
    open(members()[1]);
    withDialog(list->SpeedButton3, [&](frames::BaseDataDialog& d) {
        type(d.Edit1, QStringLiteral("总仓"));
        d.SpeedButton1->click();
    });
    // Code and name are joined into one value: the name is new and CK0004 has stayed.
    EXPECT_EQ(column("select ckbh || ckmc from sp_ckb"), QStringList{QStringLiteral("CK0004总仓")});
}

// Accounts and companies: more boxes, every box a part of its column.
struct Wide {
    const char* id;
    // Position in members(): 5 for the accounts, 6 for the companies.
    int member;
    // The name column comes first, and the tests below count on that and on the positions of the
    // others.
    QStringList fields;
};

std::ostream& operator<<(std::ostream& os, const Wide& w) { return os << w.id; }

class WideTest : public ListTest, public ::testing::WithParamInterface<Wide> {};

TEST_P(WideTest, EveryFieldIsWrittenAndModifiedAlsoUnderTheSameName) {
    const Wide& w = GetParam();
    const Member& m = members()[w.member];
    open(m);
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        // Each box gets its own column's name plus 1, so a value written to the wrong column shows
        // up, such as zh1 in khr.
        for (const QString& f : w.fields)
            d.setText(f, f + "1");
        d.Memo1->setFocus();
        // The cursor is moved to the end so that the new line lands after the text and the stored
        // remarks become "bz1\n".
        d.Memo1->moveCursor(QTextCursor::End);
        QTest::keyClick(d.Memo1, Qt::Key_Return); // a new line, no save
        EXPECT_TRUE(rec->texts().isEmpty());
        QTest::keyClick(d.Memo1, Qt::Key_Tab); // moves on, adds no tab to the remarks
        EXPECT_FALSE(d.Memo1->hasFocus());
        rec->answerNo();
        // Return saves from a one-line box, unlike in the remarks above.
        QTest::keyClick(d.edits.last(), Qt::Key_Return);
    });
    // In SQL, joining with a null gives null, so a single column left null would spoil the whole
    // row and fail the comparison.
    const QString all = "select " + w.fields.join(" || '|' || ") + " from " + m.table;
    QStringList expected;
    for (const QString& f : w.fields)
        expected << (f == "bz" ? "bz1\n" : f + "1");
    EXPECT_EQ(column(all), QStringList{expected.join('|')});

    withDialog(list->SpeedButton3, [&](frames::BaseDataDialog& d) {
        EXPECT_EQ(d.text("bz"), "bz1\n");
        // The name box is skipped. Saving under the unchanged name must not be refused as a
        // duplicate of the row itself.
        for (const QString& f : w.fields.mid(1))
            d.setText(f, f + "2");
        d.SpeedButton1->click();
        EXPECT_FALSE(d.isVisible());
    });
    expected.clear();
    // The name keeps its 1 and the others now end in 2, for example zhmc1, zh2, khr2.
    for (const QString& f : w.fields)
        expected << (f == w.fields[0] ? f + "1" : f + "2");
    EXPECT_EQ(column(all), QStringList{expected.join('|')});
}

TEST_P(WideTest, QueryMatchesEveryFilledBoxAnywhere) {
    const Wide& w = GetParam();
    const Member& m = members()[w.member];
    const QString second = w.fields[w.member == 5 ? 1 : 5]; // account number, postcode
    exec("insert into " + m.table + "(" + w.fields[0] + "," + second + ") values ('北京一', '100010')");
    exec("insert into " + m.table + "(" + w.fields[0] + "," + second + ") values ('北京二', '200020')");
    exec("insert into " + m.table + "(" + w.fields[0] + "," + second + ") values ('上海', '310010')");
    exec("insert into " + m.table + "(" + w.fields[0] + "," + second + ") values ('50%折扣', '1')");
    open(m);
    auto names = [&] {
        QStringList out;
        for (int r = 0; r < list->ADOQuery1->recordCount(); ++r)
            out << list->ADOQuery1->value(r, list->ADOQuery1->fieldIndex(w.fields[0])).toString();
        return out;
    };
    withDialog(list->SpeedButton5, [&](frames::BaseDataDialog& d) {
        EXPECT_EQ(d.edits.size() + (d.Memo1 ? 1 : 0), w.fields.size());
        // "10" occurs in 100010 and 310010 but not in 200020 or 1, so two rows remain.
        d.setText(second, "10");
        d.SpeedButton1->click();
        EXPECT_EQ(names(), (QStringList{QStringLiteral("上海"), QStringLiteral("北京一")}));
        // Both boxes are filled now and both conditions must hold: of the two rows left before,
        // one has 北京 in its name.
        d.setText(w.fields[0], QStringLiteral("北京"));
        d.SpeedButton1->click();
        EXPECT_EQ(names(), QStringList{QStringLiteral("北京一")});
        // Typed patterns keep their meaning in these boxes.
        d.setText(second, QString());
        // The underscore stands for any one character, so both 北京 rows match.
        d.setText(w.fields[0], QStringLiteral("北京_"));
        d.SpeedButton1->click();
        EXPECT_EQ(names(), (QStringList{QStringLiteral("北京一"), QStringLiteral("北京二")}));
        // As a wildcard the sign matches all four rows; taken literally it would find just 50%折扣.
        d.setText(w.fields[0], QStringLiteral("%"));
        d.SpeedButton1->click();
        EXPECT_EQ(names().size(), 4);
    });
}

// A box text too long for a pattern is told in Chinese; the list keeps its rows.
TEST_P(WideTest, QueryTextTooLongForAPatternIsTold) {
    const Wide& w = GetParam();
    const Member& m = members()[w.member];
    exec("insert into " + m.table + "(" + w.fields[0] + ") values ('北京一')");
    open(m);
    withDialog(list->SpeedButton5, [&](frames::BaseDataDialog& d) {
        rec->clear();
        // Each of these characters takes three bytes in UTF-8, 60000 in all, which is over
        // SQLite's default limit of 50000 bytes for a LIKE pattern.
        d.setText(w.fields[0], QString(20000, QChar(0x4e00)));
        d.SpeedButton1->click();
        // Stops the callback here if there is no message, since the lines below index the first
        // one.
        ASSERT_EQ(rec->texts().size(), 1);
        EXPECT_TRUE(rec->texts()[0].contains(QStringLiteral("太长"))) << rec->texts()[0].toStdString();
        // As a query the database refuses: in an error box.
        EXPECT_EQ(rec->messages()[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(d.isVisible());
    });
}

INSTANTIATE_TEST_SUITE_P(
    All, WideTest,
    ::testing::Values(Wide{"zhxx", 5, {"zhmc", "zh", "khr", "khh", "bz"}},
                      Wide{"gsxx", 6, {"gsmc", "frdb", "lxdh", "gscz", "gsdz", "yzbm", "gswz", "bz"}}),
    [](const auto& info) { return std::string(info.param.id); });

TEST_F(ListTest, DatabaseFailuresEndInMessages) {
    // With the table gone before the window opens, the very first read fails; that has to give one
    // error box and still leave a usable window.
    exec(QStringLiteral("drop table sp_jzfsb"));
    open(members()[2]);
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages()[0].icon, QMessageBox::Critical);
    list->SpeedButton1->click();
    EXPECT_EQ(rec->messages().size(), 2);
    rec->clear();
    // The add dialog opens even now. The failed save gives its own message, and the dialog stays
    // open with what was typed.
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        type(d.Edit1, QStringLiteral("月结"));
        d.SpeedButton1->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
}

TEST_F(ListTest, FailedSuggestionsAreReportedNotTakenForNone) {
    exec("insert into sp_zffsb(zffs) values ('现金')");
    open(members()[4]);
    withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
        // The table is dropped once the list and the dialog are open, so the lookup is the first
        // read to fail and the one message comes from it.
        exec(QStringLiteral("drop table sp_zffsb"));
        type(d.Edit1, QStringLiteral("现"));
        QTest::keyClick(d.Edit1, Qt::Key_F1);
        // A hidden grid is also what a lookup without matches gives; the error box checked below
        // tells the two apart.
        EXPECT_FALSE(d.DBGridEh1->isVisible());
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages()[0].icon, QMessageBox::Critical);
}

TEST_F(ListTest, AccountLayoutIsSavedAtClosingAndLoadedAtOpening) {
    const Member& m = members()[5];
    // Nothing has been saved yet, so the file found after closing must have been written by this
    // window.
    ASSERT_FALSE(QDir(homeFile("table")).exists());
    open(m);
    list->DBGridEh1->columnByField("zh")->width = 77;
    list->DBGridEh1->updateColumns();
    list->close();
    EXPECT_TRUE(QFile::exists(homeFile("table/zhxx")));
    // This is a new window, so the width of 77 can come only from the saved file.
    open(m);
    EXPECT_EQ(list->DBGridEh1->columnByField("zh")->width, 77);
    list->close();

    QFile damaged(homeFile("table/zhxx"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("\x01\x02 not a layout");
    damaged.close();
    // A layout file that cannot be read must not hinder opening; the column falls back to its
    // default width.
    open(m);
    // The expected width is worked out from the grid's own font, so it holds whatever font the
    // machine provides.
    EXPECT_EQ(list->DBGridEh1->columnByField("zh")->width,
              grid::defaultColumnWidth(QStringLiteral("zh"), 180, QFontMetrics(list->DBGridEh1->font())));
}

TEST_F(ListTest, PickerModeHandsBackTheChosenRow) {
    class UnitPicker : public frames::BaseDataListFrame {
    public:
        UnitPicker() : BaseDataListFrame(Tsp_dw_frm::descriptor(), Mode::Picker) {}

    protected:
        // No add, modify or query button is pressed in this test, so no dialog has to be supplied.
        frames::BaseDataDialog* createDialog(DialogKind) override { return nullptr; }
    };
    exec("insert into sp_dwb(dwmc) values ('箱')");
    exec("insert into sp_dwb(dwmc) values ('个')");
    auto* picker = new UnitPicker;
    frames::BaseDataPicker dialog(picker);
    dialog.show();
    // The button is used on the next line, so the test has to stop here if picker mode did not
    // create it.
    ASSERT_NE(picker->SpeedButton10, nullptr);
    EXPECT_EQ(picker->SpeedButton10->text(), QStringLiteral("选中&S"));
    ASSERT_TRUE(picker->ADOQuery1->locate("dwmc", QStringLiteral("箱")));
    // In picker mode a double click chooses the row and accepts the dialog; in the plain list it
    // opens the modify dialog.
    picker->DBGridEh1DblClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.choice().value("dwmc").toString(), QStringLiteral("箱"));
}

TEST_F(ListTest, PickerOnAnEmptyListSaysSoAndStaysOpen) {
    class UnitPicker : public frames::BaseDataListFrame {
    public:
        UnitPicker() : BaseDataListFrame(Tsp_dw_frm::descriptor(), Mode::Picker) {}

    protected:
        frames::BaseDataDialog* createDialog(DialogKind) override { return nullptr; }
    };
    auto* picker = new UnitPicker;
    frames::BaseDataPicker dialog(picker);
    dialog.show();
    // With no row to hand back, choosing shows a message and the picker neither closes nor fills
    // its choice.
    picker->SpeedButton10->click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有选中数据!")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.choice().isEmpty());
}

} // namespace

namespace {

void flushDeletes() {
    // Objects released with deleteLater() normally wait for the event loop. Sending those events
    // directly frees them now, and the repeated passes catch deletions that are posted while
    // others run.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ListTest, MainWindowOpensEachListOnceAndFreesItOnClosing) {
    struct Case {
        const char* handler;
        // A function and not a stored pointer, because the global variable is read again after the
        // window opens and after it closes.
        std::function<QWidget*()> variable;
        QString caption;
    };
    const QList<Case> cases = {
        {"N313Click", [] { return sp_dw_frm; }, QStringLiteral("商品单位信息")},
        {"N302Click", [] { return sp_ck_frm; }, QStringLiteral("仓库信息")},
        {"N307Click", [] { return sp_jzfs_frm; }, QStringLiteral("结帐方式")},
        {"N316Click", [] { return sp_wldwly_frm; }, QStringLiteral("往来单位来源")},
        {"N305Click", [] { return sp_zffs_frm; }, QStringLiteral("支付方式")},
        {"N306Click", [] { return sp_zhxx_frm; }, QStringLiteral("账户信息")},
        {"N801Click", [] { return sp_gsxxsz_frm; }, QStringLiteral("公司信息设置")},
    };
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        ASSERT_TRUE(main->invokeHandler(QString::fromLatin1(c.handler)));
        QWidget* w = c.variable();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_TRUE(main->mdiChildren().contains(w));
        // A second call must bring back the window that is already open, not make another.
        main->invokeHandler(QString::fromLatin1(c.handler));
        EXPECT_EQ(c.variable(), w);
        auto* list = qobject_cast<frames::BaseDataListFrame*>(w);
        ASSERT_NE(list, nullptr);
        list->SpeedButton7->click();
        flushDeletes();
        // The global has to be cleared with the window, or the next opening would work on a
        // deleted object.
        EXPECT_EQ(c.variable(), nullptr);
    }
    // The main window goes first, then whatever deletions it posted, so nothing is left over for
    // the next test.
    main.reset();
    flushDeletes();
}

TEST_F(ListTest, EveryActivationMaximisesTheList) {
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    ASSERT_TRUE(main->invokeHandler(QStringLiteral("N313Click")));
    ASSERT_TRUE(main->invokeHandler(QStringLiteral("N302Click")));
    auto subOf = [&](QWidget* w) {
        for (QMdiSubWindow* s : main->MDIClient->subWindowList())
            if (s->widget() == w) return s;
        // The cast gives both return statements the same type, which the lambda needs to deduce
        // its result.
        return static_cast<QMdiSubWindow*>(nullptr);
    };
    QMdiSubWindow* units = subOf(sp_dw_frm);
    QMdiSubWindow* stores = subOf(sp_ck_frm);
    ASSERT_TRUE(units && stores);
    // Both windows are brought to normal size first, so a maximised state seen later must come
    // from the activation.
    stores->showNormal();
    units->showNormal();
    EXPECT_FALSE(units->isMaximized());
    // The other window is activated in between, so that activating `units` is a real change;
    // choosing the window that is already active would change nothing.
    main->MDIClient->setActiveSubWindow(stores);
    main->MDIClient->setActiveSubWindow(units);
    EXPECT_TRUE(units->isMaximized());
    main.reset();
    flushDeletes();
}

// The add, modify and query dialogs of a unit, a warehouse and an account, with the name
// lookup open in the add dialog.
TEST_F(ListTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Without a target folder in the environment variable the test is skipped, so ordinary runs
    // write no pictures.
    if (dir.isEmpty()) GTEST_SKIP();
    exec("insert into sp_dwb(dwmc) values ('箱')");
    exec("insert into sp_dwb(dwmc) values ('箱子')");
    exec("insert into sp_ckb(ckbh,ckmc) values ('CK0001','总仓')");
    exec("insert into sp_zhxxb(zhmc,zh,khr,khh,bz) values ('基本户','6222','张三','工行','主账户')");
    const auto grab = [&dir](QWidget* w, const QString& name) {
        w->show();
        // Handles the pending show and layout events, so the picture has the final placement.
        QApplication::processEvents();
        w->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
    };
    // Units, warehouses and accounts by their position in members(). The files are named by id and
    // dialog, such as dwadd.png and dwadd_lookup.png.
    for (const int i : {0, 1, 5}) {
        const Member& m = members()[i];
        open(m);
        const QString id = QString::fromLatin1(m.id);
        withDialog(list->SpeedButton2, [&](frames::BaseDataDialog& d) {
            grab(&d, id + QStringLiteral("add"));
            type(d.Edit1, QStringLiteral("箱"));
            QTest::keyClick(d.Edit1, Qt::Key_F1);
            grab(&d, id + QStringLiteral("add_lookup"));
            d.reject();
        });
        withDialog(list->SpeedButton3, [&](frames::BaseDataDialog& d) {
            grab(&d, id + QStringLiteral("update"));
            d.reject();
        });
        withDialog(list->SpeedButton5, [&](frames::BaseDataDialog& d) {
            grab(&d, id + QStringLiteral("find"));
            d.reject();
        });
    }
}

} // namespace
