
/*
 * Checks the main window against a real database file: what its construction opens, what leaving
 * the program writes to the log table sp_czrzb, and how a login fills the global records and the
 * status bar. Each test builds its own Tsp_main_frm, which connects while it is constructed, so
 * the file must be prepared before that and table rows after it. Questions are answered through
 * rec, whose answer has to be set before the action that asks.
 */
#include "shell/login.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/apppaths.h"

#include "support/shellfixture.h"

#include <QAction>
#include <QFile>

namespace {

class ExitLogTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The exit row takes its operator number and name from this global, so it is set before a
        // test builds a window.
        sp_user = {QStringLiteral("00012"), QStringLiteral("张三"), QString()};
    }
    void TearDown() override { ShellTest::TearDown(); }

    // Gives the log rows oldest first, each as six strings in the order of the select: index 2 is
    // nrms and index 5 the time. The tests rely on these positions, and the loop bound must match
    // the column list.
    static QList<QStringList> logRows(db::Connection* c) {
        db::Query q(nullptr, c);
        q.sql().add(QStringLiteral("select czybh,czyxm,nrms,jsjmc,ipdz,czrq from sp_czrzb order by id"));
        q.open();
        QList<QStringList> rows;
        for (q.first(); !q.eof(); q.next()) {
            QStringList r;
            for (int i = 0; i < 6; ++i)
                r << q.field(i).asString();
            rows << r;
        }
        return rows;
    }
};

TEST_F(ExitLogTest, TheMainWindowOpensTheProgramFoldersDatabase) {
    Tsp_main_frm main;
    ASSERT_NE(main.ADOConnection1, nullptr);
    EXPECT_TRUE(main.ADOConnection1->connected());
    EXPECT_EQ(db::Connection::defaultConnection(), main.ADOConnection1);
    EXPECT_TRUE(QFile::exists(ui::AppPaths::database()));
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(ExitLogTest, NoKeepsTheProgramAndWritesNothingYesWritesOneRow) {
    Tsp_main_frm main;
    main.show();
    rec->answerNo();
    main.menuItem(QStringLiteral("N43"))->trigger();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(logRows(main.ADOConnection1).isEmpty());

    rec->answerYes();
    // The row holds whole seconds while the clock has milliseconds: an exit at 10:00:05.900 reads
    // back as 10:00:05.000, before the moment it was taken. The allowance keeps the comparison
    // below from failing on that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    main.close();
    EXPECT_FALSE(main.isVisible());
    const QList<QStringList> rows = logRows(main.ADOConnection1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], QStringLiteral("00012"));
    EXPECT_EQ(rows[0][1], QStringLiteral("张三"));
    EXPECT_EQ(rows[0][2], QStringLiteral("退出系统"));
    EXPECT_EQ(rows[0][3], LocalComputerName());
    EXPECT_EQ(rows[0][4], LocalIpAddress());
    EXPECT_FALSE(rows[0][4].isEmpty());
    const QDateTime at = QDateTime::fromString(rows[0][5], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(at.isValid()) << rows[0][5].toStdString();
    EXPECT_GE(at, before.addSecs(-1));
    // The recorder was not cleared in between, so this counts one question for the No and one for
    // the Yes.
    EXPECT_EQ(rec->messages().size(), 2);
}

TEST_F(ExitLogTest, ReloginWritesTheExitRowAndAsksNothing) {
    Tsp_main_frm main;
    main.show();
    main.N900Click();
    EXPECT_TRUE(rec->messages().isEmpty());
    ASSERT_EQ(rec->launches().size(), 1);
    const QList<QStringList> rows = logRows(main.ADOConnection1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][2], QStringLiteral("退出系统"));
    EXPECT_FALSE(main.isVisible());
}

TEST_F(ExitLogTest, AFailingLogIsLoggedWithoutAMessage) {
    Tsp_main_frm main;
    // Only the table goes; the connection stays open, so the failure comes from writing the row.
    main.ADOConnection1->exec(QStringLiteral("drop table sp_czrzb"));
    LogCapture log;
    main.LogSystemExit();
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_TRUE(log.logged(QStringLiteral("sp_czrzb"))) << log.warnings().join(QLatin1Char('\n')).toStdString();
    rec->answerYes();
    main.show();
    main.close();
    EXPECT_FALSE(main.isVisible()); // the program still ends
}

TEST_F(ExitLogTest, ADamagedDatabaseIsReportedAndStartUpGoesOn) {
    {
        // The inner block closes the file, and so flushes it, before the window opens it.
        // WriteOnly truncates, which leaves exactly these 4096 bytes to compare at the end.
        QFile f(ui::AppPaths::database());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    Tsp_main_frm main;
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages().first().icon, QMessageBox::Critical);
    EXPECT_FALSE(main.ADOConnection1->connected());
    EXPECT_FALSE(main.windowState() & Qt::WindowMaximized);
    // The damaged file is left as it was.
    QFile f(ui::AppPaths::database());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
}

TEST_F(ExitLogTest, StandInLoginFillsTheRecordsAndTheStatusBar) {
    Tsp_main_frm main;
    main.ADOConnection1->exec(QStringLiteral("delete from sp_gsxxb"));
    main.ADOConnection1->exec(
        QStringLiteral("insert into sp_gsxxb (gsmc,gsdz,lxdh,gscz) values ('北方商行','长街1号','123','456')"));
    main.ADOConnection1->exec(QStringLiteral("delete from sp_szb where gjz='dj'"));
    main.ADOConnection1->exec(QStringLiteral("insert into sp_szb (gjz,mc,sz) values ('dj','单价',4)"));
    // Runs after the inserts because it reads those rows: sz 4 for dj becomes the format 0.####,
    // up to four decimals.
    shell::standInLogin(main);
    EXPECT_EQ(sp_user.czybh, QStringLiteral("00000"));
    EXPECT_EQ(sp_gsxx.gsmc, QStringLiteral("北方商行"));
    EXPECT_EQ(sp_gsxx.gscz, QStringLiteral("456"));
    EXPECT_EQ(sp_sz.dj, QStringLiteral("0.####"));
    EXPECT_EQ(main.statusPanel(0), QStringLiteral("公司名称:北方商行"));
    EXPECT_EQ(main.statusPanel(1),
              QStringLiteral("服务器:") + LocalComputerName() + QStringLiteral("  账套名称:sp_data"));
    EXPECT_EQ(main.statusPanel(2), QStringLiteral("操作员:管理员"));
    EXPECT_TRUE(main.statusPanel(3).startsWith(QStringLiteral("当前日期:")));
    EXPECT_TRUE(main.isVisible());
}

} // namespace
