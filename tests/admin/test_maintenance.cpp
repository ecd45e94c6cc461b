/*
 * Runs the backup, restore and compaction commands of the main window on a real database file in a
 * test home folder, and checks messages, rows, file bytes, access rights and files left behind.
 * The fixture sets answers and file names in the recorder beforehand and drives the progress
 * window by hand, so a menu handler has finished its work when it returns. Faults come from the
 * maintenance hook, which is called with the name of each step reached, or from prepared files:
 * damaged, foreign, cut short, with a leftover journal, or no regular file. A refused or failed
 * restore must leave the former database connected and its rows as they were. Row counts differ
 * between backup and current file in many tests, so the count tells which of the two is in place.
 */
#include "admin/maintenance.h"
#include "admin/sp_jd.h"

#include "shell/schema/program_schema.h"
#include "shell/serial_number.h"
#include "shell/sp_main.h"
#include "shell/sp_userenter.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"
#include "platform/ui/apppaths.h"

#include "support/shellfixture.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty array, so a missing file and an empty one compare as
// equal.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every name in the folder, hidden ones too.
QStringList entriesOf(const QString& folder) {
    // The System flag brings in pipes, sockets and broken links, which the restore tests put here,
    // and Hidden the names beginning with a dot that compaction uses. Sorting by name makes two
    // listings comparable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Owns the main window, and tests reach the current database through its ADOConnection1. That
// connection is closed and opened again by the commands, so tests check that it is connected
// before they query it.
class MaintenanceTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The commands are the administrator's unless a test logs in someone else.
        sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        main = std::make_unique<Tsp_main_frm>();
        // The progress window as the clock would run it: the work on activation, then the bar.
        rec->onModal([this](QDialog* d) {
            auto* f = qobject_cast<frames::ProgressFrame*>(d);
            // Dialogs that are not progress windows are cancelled, so no test waits for input.
            if (!f) return int(QDialog::Rejected);
            shownLabel = f->Label1->text();
            // The backup, restore or compaction itself happens inside this call; the timer ticks
            // after it only move the bar until the window accepts. After 200 ticks the loop gives
            // up, and the command sees a result other than Accepted.
            f->FormActivate();
            for (int i = 0; i < 200 && f->result() != QDialog::Accepted; ++i)
                f->Timer1Timer();
            // Holds the final value of the bar, not the number of timer calls.
            ticks = f->ProgressBar1->value();
            return f->result();
        });
    }
    void TearDown() override {
        // Hooks outlive the test that set them, and some capture the fixture or its locals.
        admin::setMaintenanceHook({});
        main.reset();
        ShellTest::TearDown();
    }
    void addRows(int n, int textBytes = 10) {
        // One transaction for the whole batch; without it each insert would be committed to disk
        // separately, which is slow for 3000 rows. The text consists of the letter x, and tests
        // later use the first letter to tell which version of a row they see.
        main->ADOConnection1->beginTrans();
        for (int i = 0; i < n; ++i)
            main->ADOConnection1->exec(QStringLiteral("insert into sp_czrzb (czybh, nrms) values ('%1', '%2')")
                                           .arg(i)
                                           .arg(QString(textBytes, QLatin1Char('x'))));
        main->ADOConnection1->commitTrans();
    }
    // Rows of the log as the database file holds them, read through a connection of its own.
    static int rowsInFile(const QString& path) {
        db::Connection c;
        c.setSchema(db::SchemaSource{QStringLiteral(":/schema"), QStringLiteral("sp_xtbb")});
        c.open(path);
        db::Query q(nullptr, &c);
        q.sql().add(QStringLiteral("select count(*) as n from sp_czrzb"));
        q.open();
        return q.fieldByName(QStringLiteral("n")).asInteger();
    }
    int rowsNow() {
        db::Query q(nullptr, main->ADOConnection1);
        q.sql().add(QStringLiteral("select count(*) as n from sp_czrzb"));
        q.open();
        return q.fieldByName(QStringLiteral("n")).asInteger();
    }
    // Puts at target the database and its hot journal as a power cut in the middle of a
    // write to a copy of source would leave them.
    static bool crashWhileWriting(const QString& source, const QString& target) {
        // Works by changing every row in an open transaction and copying the file and its journal
        // before the end. The copy of the file then has some pages already overwritten with y, and
        // the copied journal has their former contents.
        const QString journal = QStringLiteral("-journal");
        db::Connection c;
        c.open(source);
        // With room for just two pages, SQLite must write changed pages to the file before the
        // commit, and it writes the journal first. With a large cache the file could still be
        // untouched at the time of the copy.
        c.exec(QStringLiteral("pragma cache_size=2"));
        c.beginTrans();
        c.exec(QStringLiteral("update sp_czrzb set nrms = 'y'"));
        // QFile::copy does not overwrite, so leftovers of an earlier pass have to go first.
        QFile::remove(target);
        QFile::remove(target + journal);
        // An empty or missing journal would mean that nothing was simulated; the caller then gets
        // false and its assertion stops the test.
        const bool ok = QFileInfo(source + journal).size() > 0 && QFile::copy(source, target) &&
                        QFile::copy(source + journal, target + journal);
        // Brings the source back to its former rows, so that it can serve for another crash.
        c.rollbackTrans();
        return ok;
    }
    // Returns the name under which the program stores the backup, so "b" gives "b.BAK". The name
    // comes back even if the user's answer stopped the backup. If the file exists already, the
    // caller must set the answer to the overwrite question beforehand.
    QString backupTo(const QString& name) {
        rec->chooseFile(homeFile(name));
        main->N805Click();
        return admin::withBackupExtension(homeFile(name));
    }
    // A new start on the folder as it is, and the administrator's login through the window.
    void startAndLogIn() {
        // The old window goes first, and its connection with it, before a new one opens the same
        // file.
        main.reset();
        rec->clear();
        main = std::make_unique<Tsp_main_frm>();
        ASSERT_TRUE(main->ADOConnection1->connected()) << rec->texts().join('|').toStdString();
        auto* login = new Tsp_userenter_frm(*main);
        login->show();
        login->username_CB->setEditText(Tsp_userenter_frm::administratorText());
        login->password_EDT->setText(QString());
        login->SpeedButton1Click();
        EXPECT_TRUE(login->loggedIn());
        EXPECT_TRUE(rec->messages().isEmpty()) << rec->texts().join('|').toStdString();
        EXPECT_TRUE(main->isVisible());
    }

    // Made anew for each test after the administrator has been set as the user.
    std::unique_ptr<Tsp_main_frm> main;
    QString shownLabel;
    int ticks = 0;
};

// The extension is recognised in any mix of case and then kept as typed. The dot is part of it:
// "xbak" is a plain name and becomes "xbak.BAK".
TEST(MaintenanceNames, BackupExtension) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"/d/x", "/d/x.BAK"},
                 {"/d/x.bak", "/d/x.bak"},
                 {"/d/x.Bak", "/d/x.Bak"},
                 {"/d/x.BAK", "/d/x.BAK"},
                 {"/d/xbak", "/d/xbak.BAK"}};
    for (const auto& c : cases)
        EXPECT_EQ(admin::withBackupExtension(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(admin::defaultBackupName(QDate(2026, 12, 25)), QStringLiteral("invfree20261225"));
}

TEST_F(MaintenanceTest, SafetyCopyTakesTheNextFreeCounter) {
    const QDate day(2026, 12, 25);
    EXPECT_EQ(admin::safetyCopyName(home(), day), homeFile(QStringLiteral("sp_data_20261225_0001.pdb")));
    // Creates an empty file, which is closed at the end of the statement. Its existence is enough
    // to make the counter move on from 0001 to 0002.
    QFile(homeFile(QStringLiteral("sp_data_20261225_0001.pdb"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(admin::safetyCopyName(home(), day), homeFile(QStringLiteral("sp_data_20261225_0002.pdb")));
}

TEST_F(MaintenanceTest, BackupRestoresToTheSameRows) {
    addRows(50);
    // The row count is measured and not assumed, so the comparison after the restore holds
    // whatever else is in the log.
    const int before = rowsNow();
    const QString file = backupTo(QStringLiteral("b"));
    EXPECT_EQ(shownLabel, QStringLiteral("正在备份数据库"));
    EXPECT_EQ(ticks, 100);
    EXPECT_TRUE(rec->saw(QStringLiteral("备份数据库成功!")));
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(rec->fileRequests().last().filter.contains(QStringLiteral("*.BAK")), true);
    EXPECT_TRUE(rec->fileRequests().last().start.endsWith(admin::defaultBackupName(QDate::currentDate())));

    // Empties the log after the backup, so rows found later can only come from the restored file.
    main->ADOConnection1->exec(QStringLiteral("delete from sp_czrzb"));
    ASSERT_EQ(rowsNow(), 0);
    rec->answerYes();
    rec->chooseFile(homeFile(QStringLiteral("b"))); // without the extension: b.BAK is taken
    main->N806Click();
    EXPECT_EQ(rec->fileRequests().last().kind, ui::Recorder::FileRequest::OpenAny);
    EXPECT_EQ(shownLabel, QStringLiteral("正在恢复数据库"));
    EXPECT_TRUE(rec->saw(QStringLiteral("恢复数据库成功!"))) << rec->texts().join('|').toStdString();
    ASSERT_TRUE(main->ADOConnection1->connected());
    EXPECT_EQ(rowsNow(), before);
    // The safety copy made during a restore must be gone once it has succeeded.
    EXPECT_TRUE(QDir(home()).entryList({QStringLiteral("sp_data_*.pdb")}).isEmpty());
}

TEST_F(MaintenanceTest, ExistingBackupIsKeptOnNo) {
    QFile f(homeFile(QStringLiteral("old.BAK")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content is no database at all, so any write by the backup would show in the final
    // comparison.
    f.write("keep");
    f.close();
    rec->answerNo();
    backupTo(QStringLiteral("old.BAK"));
    // The program's question is the only one: the dialog is told not to ask its own.
    EXPECT_TRUE(rec->fileRequests().last().callerAsksOverwrite);
    EXPECT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages().last().title, QStringLiteral("确认框"));
    EXPECT_EQ(rec->lastText(), QStringLiteral("这个文件名已经存在,要覆盖吗?"));
    EXPECT_EQ(bytesOf(homeFile(QStringLiteral("old.BAK"))), QByteArray("keep"));
}

// Offers four sources that are no usable backup: plain text, a sound SQLite file without the
// program's tables, the first half of a good backup, and a name with no file. Each must be refused
// with the same message, with the current file unchanged to the byte.
TEST_F(MaintenanceTest, RestoreRefusesWhatIsNotABackupOfThisProgram) {
    addRows(20);
    const QString good = backupTo(QStringLiteral("good"));
    const QString text = homeFile(QStringLiteral("text.BAK"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("这不是数据库\n");
    }
    const QString foreign = homeFile(QStringLiteral("foreign.BAK"));
    {
        // The inner block closes this connection, so the file is complete on disk before it is
        // offered for the restore.
        db::Connection c;
        c.open(foreign);
        c.exec(QStringLiteral("create table t (a)"));
        c.exec(QStringLiteral("insert into t values (1)"));
    }
    const QString cut = homeFile(QStringLiteral("cut.BAK"));
    {
        const QByteArray all = bytesOf(good);
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Half of the bytes keep the SQLite header, so the file looks right at its start while
        // pages it refers to are missing.
        f.write(all.left(all.size() / 2));
    }
    const QString database = ui::AppPaths::database();
    for (const QString& bad : {text, foreign, cut, homeFile(QStringLiteral("missing"))}) {
        const QByteArray before = bytesOf(database);
        rec->clear();
        rec->answerYes();
        rec->chooseFile(bad);
        main->N806Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("不是有效的数据库文件!")) << bad.toStdString();
        EXPECT_EQ(bytesOf(database), before) << bad.toStdString();
        EXPECT_TRUE(main->ADOConnection1->connected());
        EXPECT_EQ(rowsNow(), 20);
    }
    EXPECT_TRUE(QDir(home()).entryList({QStringLiteral("sp_data_*.pdb")}).isEmpty());
}

// Answers no to the compaction question and then to the restore question. Neither may open a file
// dialog or a progress window, and the database file must not change by a byte.
TEST_F(MaintenanceTest, NoToTheQuestionChangesNothing) {
    const QByteArray before = bytesOf(ui::AppPaths::database());
    rec->answerNo();
    main->N804Click();
    rec->answerNo();
    main->N806Click();
    EXPECT_EQ(rec->modalCount(), 0);
    EXPECT_TRUE(rec->fileRequests().isEmpty());
    EXPECT_TRUE(main->ADOConnection1->connected());
    EXPECT_EQ(bytesOf(ui::AppPaths::database()), before);
}

TEST_F(MaintenanceTest, CompactionShrinksTheFileAndKeepsEveryRow) {
    addRows(3000, 1000);
    // Deleting rows leaves their pages in the file as free space, so the file is still large when
    // its size is measured below. About 3 MB of text shrinks to ten rows, which makes the demand
    // for less than half an easy one.
    main->ADOConnection1->exec(QStringLiteral("delete from sp_czrzb where id > 10"));
    const int kept = rowsNow();
    auto* child = new QWidget;
    // An open child window must be closed by the compaction, since it could hold on to the
    // database that is about to be replaced.
    main->showMdiChild(child);
    const qint64 before = QFileInfo(ui::AppPaths::database()).size();
    rec->answerYes();
    main->N804Click();
    EXPECT_EQ(shownLabel, QStringLiteral("正在压缩数据库"));
    EXPECT_TRUE(rec->saw(QStringLiteral("压缩数据库成功!")));
    EXPECT_LT(QFileInfo(ui::AppPaths::database()).size(), before / 2);
    EXPECT_TRUE(main->mdiChildren().isEmpty());
    ASSERT_TRUE(main->ADOConnection1->connected());
    EXPECT_EQ(rowsNow(), kept);
    // Working files of the compaction have names beginning with .sp_data, so the listing has to
    // include hidden ones.
    EXPECT_EQ(QDir(home()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".sp_data")).size(), 0);
}

// Both commands put another file in the place of the database, and a new file would get default
// rights. The mode is set to a particular one first, with write access for the group and read
// access for others, and must be found again after each command.
TEST_F(MaintenanceTest, CompactionAndRestoreKeepTheFilesAccessRights) {
    addRows(10);
    const QString file = backupTo(QStringLiteral("ten"));
    const QString database = ui::AppPaths::database();
    // Qt reports the current user's rights beside the owner's, so both sets are named; otherwise
    // the comparison with permissions() would fail.
    const auto rights = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(database, rights));
    rec->answerYes();
    main->N804Click();
    ASSERT_TRUE(rec->saw(QStringLiteral("压缩数据库成功!")));
    EXPECT_EQ(QFileInfo(database).permissions(), rights);
    rec->answerYes();
    rec->chooseFile(file);
    main->N806Click();
    ASSERT_EQ(rec->lastText(), QStringLiteral("恢复数据库成功!"));
    EXPECT_EQ(QFileInfo(database).permissions(), rights);
}

// Throws at each named step of a compaction in turn. Whether the fault comes before or after the
// new file is in place, the command must report failure, reconnect, keep all 30 rows and remove
// its working files.
TEST_F(MaintenanceTest, FailureAfterAnyCompactionStepLeavesAWorkingDatabase) {
    addRows(30);
    for (const char* failing : {"vacuumed", "checked", "replaced"}) {
        rec->clear();
        admin::setMaintenanceHook([failing](const QString& s) {
            if (s == QLatin1String(failing)) throw std::runtime_error("injected");
        });
        rec->answerYes();
        main->N804Click();
        EXPECT_TRUE(rec->saw(QStringLiteral("压缩数据库失败!"))) << failing;
        ASSERT_TRUE(main->ADOConnection1->connected()) << failing;
        EXPECT_EQ(rowsNow(), 30) << failing;
        EXPECT_EQ(QDir(home()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".sp_data")).size(), 0)
            << failing;
    }
}

TEST_F(MaintenanceTest, ADatabaseThatDoesNotOpenAgainAfterACompactionIsTold) {
    addRows(3);
    // The compacted file is spoilt once it is in place, so the reopening fails.
    admin::setMaintenanceHook([](const QString& s) {
        if (s != QLatin1String("replaced")) return;
        QFile f(ui::AppPaths::database());
        // ReadWrite does not cut the file, so just the first 4096 bytes are overwritten. These
        // include the SQLite header, without which the file cannot be opened as a database.
        if (f.open(QIODevice::ReadWrite)) f.write(QByteArray(4096, 'x'));
    });
    rec->answerYes();
    main->N804Click();
    // The compaction itself had finished, so its success is reported first and the failed
    // reopening is told in a second message.
    EXPECT_TRUE(rec->saw(QStringLiteral("压缩数据库成功!")));
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据库不能重新打开,请退出后重新启动程序!"));
    EXPECT_FALSE(main->ADOConnection1->connected());
}

// The backup has 5 rows and the current database 5 + 7 = 12, so a count of 12 after the failure
// shows that the old file is back and not the backup.
TEST_F(MaintenanceTest, FailureAfterAnyRestoreStepLeavesTheOldDatabase) {
    addRows(5);
    const QString file = backupTo(QStringLiteral("five"));
    addRows(7);
    for (const char* failing : {"safety", "copied", "opened"}) {
        rec->clear();
        admin::setMaintenanceHook([failing](const QString& s) {
            if (s == QLatin1String(failing)) throw std::runtime_error("injected");
        });
        // Taken for each pass, so a file left by one step is charged to that step.
        const QStringList before = entriesOf(home());
        rec->answerYes();
        rec->chooseFile(file);
        main->N806Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("恢复数据库失败!")) << failing;
        ASSERT_TRUE(main->ADOConnection1->connected()) << failing;
        EXPECT_EQ(rowsNow(), 12) << failing;
        // No copy of the old file (every password hash in it) stays behind.
        EXPECT_EQ(entriesOf(home()), before) << failing;
    }
    // Closes the program's connection before the file is counted through another one, so the 12
    // rows are those on disk.
    main->ADOConnection1->close();
    EXPECT_EQ(rowsInFile(ui::AppPaths::database()), 12);
}

// The current file is replaced by text that is no database while the connection is closed. The
// restore must neither need a connected database nor give up because the old file cannot be read.
TEST_F(MaintenanceTest, RestoreOfADamagedCurrentDatabaseStillWorks) {
    addRows(4);
    const QString file = backupTo(QStringLiteral("four"));
    main->ADOConnection1->close();
    {
        QFile f(ui::AppPaths::database());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("garbage");
    }
    rec->answerYes();
    rec->chooseFile(file);
    main->N806Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("恢复数据库成功!"));
    ASSERT_TRUE(main->ADOConnection1->connected());
    EXPECT_EQ(rowsNow(), 4);
}

// A crash in the middle of a write leaves a hot journal beside the database; it belongs to
// the old file and must never be played back onto the restored one.
TEST_F(MaintenanceTest, RestoreIsNotSpoiledByAJournalLeftFromACrash) {
    addRows(3000, 200);
    const QString file = backupTo(QStringLiteral("full"));
    // The same pages with other text, so a journal played back onto the backup would show.
    main->ADOConnection1->exec(QStringLiteral("update sp_czrzb set nrms = replace(nrms, 'x', 'z')"));
    const QString database = ui::AppPaths::database();
    const QString journal = database + QStringLiteral("-journal");
    // A copy with z in its rows serves as the source for the crashes, since the database itself is
    // replaced in each pass.
    const QString big = homeFile(QStringLiteral("big.pdb"));
    main->ADOConnection1->close();
    ASSERT_TRUE(QFile::copy(database, big));
    // In the first pass the database is half written and its journal fits it. In the second the
    // database is garbage and the journal still lies beside it, so there is nothing left that it
    // could repair.
    for (const bool damaged : {false, true}) {
        main->ADOConnection1->close();
        // Rows of the backup begin with x, those in the journal with z and those of the broken
        // write with y. A row not beginning with x after the restore would therefore have come
        // from the old file or its journal.
        ASSERT_TRUE(crashWhileWriting(big, database));
        if (damaged) {
            QFile f(database);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("garbage");
        }
        rec->clear();
        rec->answerYes();
        rec->chooseFile(file);
        main->N806Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("恢复数据库成功!")) << damaged;
        ASSERT_TRUE(main->ADOConnection1->connected()) << damaged;
        EXPECT_EQ(rowsNow(), 3000) << damaged;
        db::Query q(nullptr, main->ADOConnection1);
        q.sql().add(QStringLiteral("select count(*) as n from sp_czrzb where nrms not like 'x%'"));
        q.open();
        EXPECT_EQ(q.fieldByName("n").asInteger(), 0) << damaged;
        // Closed before the next checks, so a journal found there would be a leftover and not one
        // in use, and the file is verified at rest.
        main->ADOConnection1->close();
        EXPECT_FALSE(QFileInfo::exists(journal)) << damaged;
        EXPECT_NO_THROW(db::verifyDatabaseFile(database, QStringLiteral("sp_xtbb"))) << damaged;
        EXPECT_TRUE(QDir(home()).entryList({QStringLiteral("sp_data_*")}).isEmpty()) << damaged;
    }
}

// The counterpart for a restore that fails. The crashed file has some rows already changed to y,
// and only its own journal can turn them back to x. If the restore dropped the journal or parted
// it from its file, the old database would come back damaged.
TEST_F(MaintenanceTest, FailedRestoreAfterACrashLeavesTheOldDatabaseWhole) {
    addRows(3000, 200);
    const QString file = backupTo(QStringLiteral("full"));
    const QString database = ui::AppPaths::database();
    const QString journal = database + QStringLiteral("-journal");
    const QString big = homeFile(QStringLiteral("big.pdb"));
    main->ADOConnection1->close();
    ASSERT_TRUE(QFile::copy(database, big));
    for (const char* failing : {"safety", "copied", "opened"}) {
        main->ADOConnection1->close();
        ASSERT_TRUE(crashWhileWriting(big, database));
        rec->clear();
        admin::setMaintenanceHook([failing](const QString& s) {
            if (s == QLatin1String(failing)) throw std::runtime_error("injected");
        });
        rec->answerYes();
        rec->chooseFile(file);
        main->N806Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("恢复数据库失败!")) << failing;
        ASSERT_TRUE(main->ADOConnection1->connected()) << failing;
        db::Query q(nullptr, main->ADOConnection1);
        // All 3000 rows must begin with x, which means that the interrupted write was rolled back
        // in full.
        q.sql().add(QStringLiteral("select count(*) as n from sp_czrzb where nrms like 'x%'"));
        q.open();
        EXPECT_EQ(q.fieldByName("n").asInteger(), 3000) << failing;
        // Once the old database has been recovered, its journal is used up and must be gone.
        EXPECT_FALSE(QFileInfo::exists(journal)) << failing;
    }
}

// Places a journal from a different file under the name that the safety copy's journal would have.
// SQLite matches a journal to a database by name alone, so it could be played into the safety copy
// and come back with it. The foreign journal holds x rows and the old database z rows, which makes
// such a mix visible.
TEST_F(MaintenanceTest, AStaleJournalUnderTheSafetyNameIsNotPlayedIntoTheOldDatabase) {
    addRows(3000, 200);
    const QString file = backupTo(QStringLiteral("full"));
    const QString other = homeFile(QStringLiteral("other.pdb"));
    main->ADOConnection1->close();
    ASSERT_TRUE(QFile::copy(ui::AppPaths::database(), other));
    // The connection was closed to copy the file at rest and is needed again for the update.
    ASSERT_TRUE(main->reopenDatabase());
    main->ADOConnection1->exec(QStringLiteral("update sp_czrzb set nrms = replace(nrms, 'x', 'z')"));
    // A journal of some other file lies where the safety copy is about to be made.
    const QString crashed = homeFile(QStringLiteral("crashed.pdb"));
    ASSERT_TRUE(crashWhileWriting(other, crashed));
    const QString safety = admin::safetyCopyName(home(), QDate::currentDate());
    ASSERT_TRUE(QFile::rename(crashed + QStringLiteral("-journal"), safety + QStringLiteral("-journal")));
    admin::setMaintenanceHook([](const QString& s) {
        // Failing as late as this makes the program go back to the old database after the backup
        // had already taken its place.
        if (s == QLatin1String("opened")) throw std::runtime_error("injected");
    });
    rec->answerYes();
    rec->chooseFile(file);
    main->N806Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("恢复数据库失败!"));
    ASSERT_TRUE(main->ADOConnection1->connected());
    db::Query q(nullptr, main->ADOConnection1);
    q.sql().add(QStringLiteral("select count(*) as n from sp_czrzb where nrms like 'z%'"));
    q.open();
    // A smaller number would mean that pages of the other file had got into the old one.
    EXPECT_EQ(q.fieldByName("n").asInteger(), 3000);
}

TEST_F(MaintenanceTest, ProgressWindowLooksRight) {
    main->MaintenanceFile = homeFile(QStringLiteral("missing.BAK"));
    // Neither the backup nor the safety file named here exists, so the window is judged by its
    // title, size and bar and not by a restore.
    Tsp_hfsjk_frm w(*main, homeFile(QStringLiteral("safety.pdb")));
    w.setLabel(QStringLiteral("正在恢复数据库"));
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("进度"));
    EXPECT_EQ(w.size(), QSize(342, 130));
    EXPECT_EQ(w.ProgressBar1->maximum(), 100);
    const QString shots = qEnvironmentVariable("INVFREE_SCREENSHOTS");
    // The picture is made only when the variable names a folder; the ticks move the bar so that it
    // is shown under way.
    if (!shots.isEmpty()) {
        w.FormActivate();
        for (int i = 0; i < 40; ++i)
            w.Timer1Timer();
        w.grab().save(QDir(shots).filePath(QStringLiteral("progress.png")));
    }
    Tsp_jd_frm plain;
    plain.ProgressBar1->setMaximum(3);
    plain.show();
    // In the plain window the animation follows the bar: one new value shows frame 1, although
    // Timer1 is not running.
    plain.ProgressBar1->setValue(plain.ProgressBar1->value() + 1);
    EXPECT_EQ(plain.Animate1->frame(), 1);
    EXPECT_FALSE(plain.Timer1->isActive());
}

} // namespace

namespace {

// Each maintenance command of the menu and the right that lets it run.
struct Guarded {
    const char* handler;
    const char* right;
};
// The handlers are given by name and called through invokeHandler, so a renamed handler fails the
// assertion on its result instead of being passed over.
const Guarded kGuarded[] = {{"N805Click", "09a4f1z"},  // 备份数据库
                            {"N806Click", "09a4f2z"},  // 恢复数据库
                            {"N804Click", "09a4f3z"},  // 压缩数据库
                            {"N802Click", "09a3f1z"}}; // 系统初始设置

// Tries each command as four operators: one with an unrelated right, one whose entry for the right
// has state 1, one with state 2, and the administrator, who passes with an empty rights text. That
// makes 16 calls, and the last check expects the database file to be unchanged after them.
TEST_F(MaintenanceTest, EachCommandRunsOnlyWithItsRight) {
    const QString noRight = QStringLiteral("您没有此项操作的权限!");
    const QByteArray before = bytesOf(ui::AppPaths::database());
    for (const Guarded& g : kGuarded) {
        const QString right = QString::fromLatin1(g.right);
        const struct {
            const char* who;
            Tsp_user user;
            bool runs;
        } operators[] = {
            {"clerk", {QStringLiteral("00001"), QStringLiteral("甲"), QStringLiteral("04a3f1z_2/")}, false},
            {"denied", {QStringLiteral("00001"), QStringLiteral("甲"), right + QStringLiteral("_1/")}, false},
            {"granted", {QStringLiteral("00001"), QStringLiteral("甲"), right + QStringLiteral("_2/")}, true},
            {"administrator", {QStringLiteral("00000"), QStringLiteral("管理员"), QString()}, true},
        };
        for (const auto& o : operators) {
            const std::string where = std::string(g.handler) + " " + o.who;
            sp_user = o.user;
            rec->clear();
            // Remembers how many file dialogs there were before the call, so that just those
            // opened by this call are counted.
            const qsizetype files = rec->fileRequests().size();
            int dialogs = 0;
            // Replaces the fixture's callback: a dialog is counted and cancelled, so a command
            // that is let through stops at its first window and does no work.
            rec->onModal([&dialogs](QDialog*) {
                ++dialogs;
                return int(QDialog::Rejected);
            });
            ASSERT_TRUE(main->invokeHandler(QString::fromLatin1(g.handler))) << where;
            if (o.runs) {
                // It went on to its own first step: a question, the file dialog or its window.
                EXPECT_FALSE(rec->saw(noRight)) << where;
                // The commands begin differently, so the sum of messages, new file dialogs and
                // windows is taken; one of them is enough to show that the command went on.
                EXPECT_GT(rec->messages().size() + rec->fileRequests().size() - files + dialogs, 0) << where;
            } else {
                EXPECT_EQ(rec->texts(), QStringList{noRight}) << where;
                EXPECT_EQ(rec->messages().last().title, QStringLiteral("信息框")) << where;
                EXPECT_EQ(rec->fileRequests().size(), files) << where;
                EXPECT_EQ(dialogs, 0) << where;
            }
            EXPECT_TRUE(main->ADOConnection1->connected()) << where;
        }
    }
    EXPECT_EQ(bytesOf(ui::AppPaths::database()), before);
}

// A clerk who holds the right restores for real, and one who does not cannot reach the
// restore by calling it directly either.
TEST_F(MaintenanceTest, ARestoreCalledDirectlyChecksTheRight) {
    // The backup has 3 rows and the database 5 by the time of the restore. The count must stay at
    // 5 after the refused call and fall to 3 after the permitted one.
    addRows(3);
    const QString file = backupTo(QStringLiteral("three"));
    addRows(2);
    sp_user = {QStringLiteral("00001"), QStringLiteral("甲"), QString()};
    rec->clear();
    rec->answerYes();
    rec->chooseFile(file);
    // Called without the menu handler, so the refusal must come from the function itself.
    admin::restoreDatabase(*main);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("您没有此项操作的权限!")});
    EXPECT_EQ(rowsNow(), 5);
    // The entry that decides is 09a4f2z with state 2. The backup right 09a4f1z has state 1 beside
    // it, which must not affect a restore.
    sp_user.czyqx = QStringLiteral("09z_3/09a4z_3/09a4f1z_1/09a4f2z_2/");
    rec->clear();
    rec->answerYes();
    rec->chooseFile(file);
    admin::restoreDatabase(*main);
    EXPECT_EQ(rec->lastText(), QStringLiteral("恢复数据库成功!"));
    EXPECT_EQ(rowsNow(), 3);
}

// A name typed without its extension restores the backup of that name; with no such backup
// it is refused.
TEST_F(MaintenanceTest, ARestoreByANameWithoutItsExtensionTakesTheBackup) {
    // The order of the cases matters: the refused name b2 comes first, while the database still
    // has 3 + 2 = 5 rows, and b1 then brings back the 3 rows of b1.BAK.
    addRows(3);
    ASSERT_EQ(backupTo(QStringLiteral("b1")), homeFile(QStringLiteral("b1.BAK")));
    addRows(2);
    const struct {
        const char* typed;
        const char* shown;
        int rows;
    } cases[] = {{"b2", "不是有效的数据库文件!", 5}, {"b1", "恢复数据库成功!", 3}};
    for (const auto& c : cases) {
        rec->clear();
        rec->answerYes();
        rec->chooseFile(homeFile(QString::fromLatin1(c.typed)));
        main->N806Click();
        EXPECT_EQ(rec->lastText(), QString::fromUtf8(c.shown)) << c.typed;
        ASSERT_TRUE(main->ADOConnection1->connected()) << c.typed;
        EXPECT_EQ(rowsNow(), c.rows) << c.typed;
    }
}

} // namespace

namespace {

// Runs statements on a file as some other tool would, without the program's schema.
void alter(const QString& path, const QStringList& statements) {
    // The connection lives as long as the call, so the changes are on disk when the file is
    // offered for a restore.
    db::Connection c;
    c.open(path);
    for (const QString& s : statements)
        c.exec(s);
}

TEST_F(MaintenanceTest, RestoreRefusesAFileTheLoginWouldNotAcceptOrThatCarriesItsOwnCode) {
    // Each case changes one thing in a copy of a good backup, so a refusal can be put down to that
    // change. A file can be a sound database and still be refused for its identity, a missing
    // table, or a trigger or view. A trigger brought in this way would run inside the program's
    // own statements: the one named wipe would empty sp_spb with the next row written to the log.
    addRows(6);
    const QString good = backupTo(QStringLiteral("good"));
    const struct {
        const char* name;
        QStringList statements; // run on a copy of the good backup; none: a new file
    } cases[] = {
        {"version", {QStringLiteral("update sp_xtbb set xtbb='V2.06.08'")}},
        {"system", {QStringLiteral("update sp_xtbb set xtmc='othersystem'")}},
        {"no identity row", {QStringLiteral("delete from sp_xtbb")}},
        {"identity only", {}},
        {"trigger",
         {QStringLiteral("create trigger wipe after insert on sp_czrzb begin delete from sp_spb; end")}},
        {"view", {QStringLiteral("create view sp_czybv as select * from sp_czyb")}},
        // SQLite refuses the prefix to new objects but loads such a row from a file.
        {"trigger under SQLite's prefix",
         {QStringLiteral("pragma writable_schema=on"),
          QStringLiteral("insert into sqlite_master (type, name, tbl_name, rootpage, sql) values ('trigger', "
                         "'sqlite_wipe', 'sp_czrzb', 0, 'create trigger sqlite_wipe after insert on sp_czrzb "
                         "begin delete from sp_spb; end')")}},
        {"table missing", {QStringLiteral("drop table sp_spb")}},
    };
    const QString database = ui::AppPaths::database();
    for (const auto& c : cases) {
        const QString file = homeFile(QString::fromUtf8(c.name).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                      QStringLiteral(".BAK"));
        if (c.statements.isEmpty()) {
            // The identity row alone must not be enough: this file has nothing but the table that
            // carries it.
            alter(file, {QStringLiteral("create table sp_xtbb (xtmc TEXT, xtbb TEXT)"),
                         QStringLiteral("insert into sp_xtbb values ('norvaleinvfree', 'V2.06.07')")});
        } else {
            ASSERT_TRUE(QFile::copy(good, file)) << c.name;
            alter(file, c.statements);
        }
        const QByteArray before = bytesOf(database);
        const int windows = rec->modalCount();
        rec->clear();
        rec->answerYes();
        rec->chooseFile(file);
        main->N806Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("不是有效的数据库文件!")) << c.name;
        // The number of modal windows has not grown, so the file was refused before the progress
        // window opened.
        EXPECT_EQ(rec->modalCount(), windows) << c.name;
        EXPECT_EQ(bytesOf(database), before) << c.name;
        EXPECT_TRUE(QDir(home()).entryList({QStringLiteral("sp_data_*")}).isEmpty()) << c.name;
        ASSERT_TRUE(main->ADOConnection1->connected()) << c.name;
        EXPECT_EQ(rowsNow(), 6) << c.name;
    }
}

// The safety copy is there while the restored file opens and is checked, and goes only
// after it has passed; a restored file that fails the check after opening brings the old one back.
TEST_F(MaintenanceTest, TheSafetyCopyStaysUntilTheRestoredFileHasPassed) {
    // The backup has 2 rows. The first part watches a successful restore, and the second lets the
    // file go wrong after it has been opened, when the old database has already been replaced.
    addRows(2);
    const QString file = backupTo(QStringLiteral("two"));
    addRows(3);
    QStringList seen;
    admin::setMaintenanceHook([&](const QString& s) {
        if (s == QLatin1String("opened") || s == QLatin1String("checked"))
            seen << s + QLatin1Char(':') +
                        QString::number(QDir(home()).entryList({QStringLiteral("sp_data_*.pdb")}).size());
    });
    rec->answerYes();
    rec->chooseFile(file);
    main->N806Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("恢复数据库成功!"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("opened:1"), QStringLiteral("checked:1")}));
    EXPECT_TRUE(QDir(home()).entryList({QStringLiteral("sp_data_*.pdb")}).isEmpty());
    EXPECT_EQ(rowsNow(), 2);

    // After the restore there are 2 rows, so the database now has 6 against 2 in the backup, and a
    // count of 6 below means that the old one has returned.
    addRows(4);
    // The file turns foreign, or loses a column, between its check and its opening.
    for (const QString& change : {QStringLiteral("update sp_xtbb set xtbb='V0'"),
                                  QStringLiteral("alter table sp_czyb drop column czyqx")}) {
        admin::setMaintenanceHook([this, change](const QString& s) {
            // The change is made through the program's own connection, which at this step is open
            // on the restored file. The check that follows must see it and fail. In the first pass
            // the identity differs, in the second a column is gone.
            if (s == QLatin1String("opened")) main->ADOConnection1->exec(change);
        });
        const QStringList before = entriesOf(home());
        rec->clear();
        rec->answerYes();
        rec->chooseFile(file);
        main->N806Click();
        EXPECT_EQ(rec->lastText(), QStringLiteral("恢复数据库失败!")) << change.toStdString();
        ASSERT_TRUE(main->ADOConnection1->connected()) << change.toStdString();
        EXPECT_EQ(rowsNow(), 6) << change.toStdString();
        // Both kinds of damage must be absent from the database that came back, whichever of the
        // two was made.
        EXPECT_TRUE(shell::hasProgramIdentity(*main->ADOConnection1)) << change.toStdString();
        EXPECT_TRUE(shell::columnFault(*main->ADOConnection1).isEmpty()) << change.toStdString();
        EXPECT_EQ(entriesOf(home()), before) << change.toStdString();
    }
}


// Descriptors this process still holds on a file that stood at path and was replaced since.
int descriptorsOnAReplacedFile(const QString& path) {
    // Linux shows an open file whose name has been removed as its former path followed by "
    // (deleted)". The path is made canonical because the links in /proc hold the resolved one, and
    // for that a file has to stand at the path now.
    const QString gone = QFileInfo(path).canonicalFilePath() + QStringLiteral(" (deleted)");
    int n = 0;
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec))
        n += QString::fromStdString(std::filesystem::read_symlink(fd.path(), ec).string()) == gone;
    return n;
}

// What saves keep for the next one (the document number's statements, a save's insert, a
// list's row read again) lets the file go when compaction or a restore replaces it, and works
// on the new file afterwards.
TEST_F(MaintenanceTest, WhatSavesKeepLetsAReplacedFileGo) {
    // The day is fixed, so the document numbers can be written out: CD, then 251225 for the date,
    // then a counter of four digits.
    const QDate day(2025, 12, 25);
    auto number = [&] {
        return NextDocumentNumber(QStringLiteral("CD"), QStringLiteral("采购订单"), QStringLiteral("sp_cgddb"),
                                  day);
    };
    auto insert = [&](const QString& text) {
        // Asks the connection for a statement that it keeps between calls. Such a statement
        // belongs to the open database file, and one that was still alive after a replacement
        // would hold on to the old file.
        db::Statement& st = main->ADOConnection1->kept(
            QStringLiteral("insert into sp_czrzb (czybh, nrms) values ('k', ?1)"));
        st.bind(1, text);
        st.run();
    };
    db::Query list(nullptr, main->ADOConnection1);
    list.sql().add(QStringLiteral("select * from sp_czrzb where czybh='k' order by nrms"));
    auto readAgain = [&](const QString& text) {
        // Tells for a row of the list whether it sorts behind the new text, which is how the place
        // for the new row is found. The result is its position: with a and b in the list, c gives
        // 2.
        return list.refreshRow(QStringLiteral("nrms"), text, [&](const db::DataSet& ds, int r) {
            return ds.value(r, ds.fieldIndex(QStringLiteral("nrms"))).toString() > text;
        });
    };
    auto use = [&](const QString& text) {
        insert(text);
        // Opened at the first use and left open, so that the list is in use when the file is
        // replaced.
        if (!list.active()) list.open();
        return readAgain(text);
    };
    const QString path = ui::AppPaths::database();
    EXPECT_EQ(number(), QStringLiteral("CD2512250001"));
    EXPECT_EQ(use(QStringLiteral("a")), 0);
    // The backup is made after number 0001 and row a, which is the state that must be found again
    // at the end.
    const QString file = backupTo(QStringLiteral("b"));
    EXPECT_EQ(number(), QStringLiteral("CD2512250002"));
    EXPECT_EQ(use(QStringLiteral("b")), 1);

    rec->answerYes();
    main->N804Click();
    ASSERT_TRUE(rec->saw(QStringLiteral("压缩数据库成功!"))) << rec->texts().join('|').toStdString();
    EXPECT_EQ(descriptorsOnAReplacedFile(path), 0) << "after the compaction";
    // Compaction keeps the counter, so the third number follows although the file is a new one.
    EXPECT_EQ(number(), QStringLiteral("CD2512250003"));
    list.open();
    EXPECT_EQ(use(QStringLiteral("c")), 2);

    rec->clear();
    rec->answerYes();
    rec->chooseFile(file);
    main->N806Click();
    ASSERT_TRUE(rec->saw(QStringLiteral("恢复数据库成功!"))) << rec->texts().join('|').toStdString();
    EXPECT_EQ(descriptorsOnAReplacedFile(path), 0) << "after the restore";
    // The restored file's counter and rows: as they were at the backup.
    EXPECT_EQ(number(), QStringLiteral("CD2512250002"));
    list.open();
    EXPECT_EQ(use(QStringLiteral("b")), 1);
    // Row a from the backup and the b just inserted. The b and c written after the backup went
    // with the replaced file.
    EXPECT_EQ(list.recordCount(), 2);
}

// A backup short of a column the program reads, or declaring one as another kind, is refused
// before anything is replaced; what opening would add to an older file (its schema mark is
// another) does not count as lacking, a key it cannot add does.
TEST_F(MaintenanceTest, RestoreRefusesABackupShortOfAColumnTheProgramReads) {
    // The first case and the last make the same change, the loss of czyqx, and differ in the
    // schema mark alone. With the current mark the file is refused; with an older one the program
    // adds the column on opening, so the file is accepted. The log without its key is refused even
    // with the older mark.
    addRows(6);
    const QString good = backupTo(QStringLiteral("good"));
    const QString older = QStringLiteral("pragma user_version = 1");
    const struct {
        const char* name;
        QStringList statements; // run on a copy of the good backup
        bool taken;
    } cases[] = {
        {"sp_czyb without czyqx", {QStringLiteral("alter table sp_czyb drop column czyqx")}, false},
        {"sp_spkcb without kcsl", {QStringLiteral("alter table sp_spkcb drop column kcsl")}, false},
        {"kcsl as text",
         {QStringLiteral("alter table sp_spkcb drop column kcsl"),
          QStringLiteral("alter table sp_spkcb add column kcsl TEXT(20)")},
         false},
        {"a date as a number",
         {QStringLiteral("alter table sp_czrzb drop column czrq"),
          QStringLiteral("alter table sp_czrzb add column czrq REAL")},
         false},
        {"an older file whose log lacks its key",
         {QStringLiteral("drop table sp_czrzb"),
          QStringLiteral("create table sp_czrzb (czrq DATETEXT, czybh TEXT(100), czyxm TEXT(100), "
                         "nrms TEXT(100), jsjmc TEXT(100), ipdz TEXT(100))"),
          older},
         false},
        {"an older file without czyqx", {QStringLiteral("alter table sp_czyb drop column czyqx"), older}, true},
    };
    const QString database = ui::AppPaths::database();
    for (const auto& c : cases) {
        const QString file = homeFile(QString::fromUtf8(c.name).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                      QStringLiteral(".BAK"));
        ASSERT_TRUE(QFile::copy(good, file)) << c.name;
        // The mark is the last statement of its list, so it is set after the tables have been
        // changed.
        alter(file, c.statements);
        const QByteArray before = bytesOf(database);
        const QStringList entries = entriesOf(home());
        const int windows = rec->modalCount();
        rec->clear();
        rec->answerYes();
        rec->chooseFile(file);
        main->N806Click();
        ASSERT_TRUE(main->ADOConnection1->connected()) << c.name;
        EXPECT_EQ(rowsNow(), 6) << c.name;
        EXPECT_EQ(entriesOf(home()), entries) << c.name;
        if (c.taken) {
            // The accepted file must have received the missing column, not just have opened.
            EXPECT_EQ(rec->lastText(), QStringLiteral("恢复数据库成功!")) << c.name;
            EXPECT_TRUE(db::schema::columns(main->ADOConnection1->handle(), QStringLiteral("sp_czyb"))
                            .contains(QStringLiteral("czyqx")))
                << c.name;
        } else {
            EXPECT_EQ(rec->lastText(), QStringLiteral("不是有效的数据库文件!")) << c.name;
            EXPECT_EQ(rec->modalCount(), windows) << c.name;
            EXPECT_EQ(bytesOf(database), before) << c.name;
        }
    }
    // The accepted case is the last one, so this start and login run on a restored file whose
    // czyqx column was added on opening.
    startAndLogIn();
}

// Any reader that opens the pipe at path while this lives: each is let go at once (it reads the
// end of the data), so that a program that opens it does not wait for good.
class PipeReaders {
public:
    // Starts a thread that tries every five milliseconds to open the pipe for writing. In this
    // mode the attempt fails while nobody has the pipe open for reading, so a success proves that
    // a reader is there.
    explicit PipeReaders(const QByteArray& path)
        : m_thread([this, path] {
              while (!m_stop) {
                  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      // Recorded before the close lets the reader go on, so a program that has got
                      // past the pipe finds seen() already true.
                      m_seen = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    ~PipeReaders() {
        // The thread uses the members of this object, so it has to be stopped and waited for
        // before they are destroyed.
        m_stop = true;
        m_thread.join();
    }
    // The thread holds a pointer to this object, so a copy would not have a thread of its own.
    PipeReaders(const PipeReaders&) = delete;
    PipeReaders& operator=(const PipeReaders&) = delete;
    bool seen() const { return m_seen; }

private:
    // Declared before the thread, because members are initialised in this order and the thread
    // reads them as soon as it starts.
    std::atomic<bool> m_stop{false}, m_seen{false};
    std::thread m_thread;
};

// A restore source that is no regular file is refused before anything reads it.
TEST_F(MaintenanceTest, RestoreRefusesASourceThatIsNotARegularFile) {
    // Offers a pipe, a device and a socket as the backup. Opening a pipe with no writer blocks,
    // and reading /dev/zero has no end, so a program that tried to read before checking the kind
    // of file could hang here.
    addRows(3);
    const QByteArray pipe = QFile::encodeName(homeFile(QStringLiteral("pipe.BAK")));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const QByteArray device = QFile::encodeName(homeFile(QStringLiteral("device.BAK")));
    // A device of its own where the test may make one, else a link to one.
    if (::mknod(device.constData(), S_IFCHR | 0600, ::makedev(1, 5)) != 0) {
        // Creating a device needs special privileges, so an ordinary user gets the link; the
        // program must then judge what the link leads to.
        ASSERT_EQ(::symlink("/dev/zero", device.constData()), 0);
    }
    const QByteArray socketPath = QFile::encodeName(homeFile(QStringLiteral("socket.BAK")));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A socket path has a short fixed limit. The comparison is strict so that a closing zero byte
    // still fits, and the structure was zeroed beforehand.
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listening, 1), 0);

    const QString database = ui::AppPaths::database();
    for (const QByteArray& source : {pipe, device, socketPath}) {
        const QByteArray before = bytesOf(database);
        const QStringList entries = entriesOf(home());
        const int windows = rec->modalCount();
        bool read = false;
        {
            // Lives just as long as the restore call. If the program did open the pipe, this would
            // release it and the test would fail with a message instead of hanging.
            const PipeReaders readers(pipe);
            rec->clear();
            rec->answerYes();
            rec->chooseFile(QFile::decodeName(source));
            main->N806Click();
            // Read inside the block, while the watcher still exists.
            read = readers.seen();
        }
        EXPECT_FALSE(read) << source.constData() << ": the pipe was opened";
        EXPECT_EQ(rec->lastText(), QStringLiteral("不是有效的数据库文件!")) << source.constData();
        // No progress window was opened, so the refusal came before the restore work began.
        EXPECT_EQ(rec->modalCount(), windows) << source.constData();
        EXPECT_EQ(bytesOf(database), before) << source.constData();
        EXPECT_EQ(entriesOf(home()), entries) << source.constData();
        ASSERT_TRUE(main->ADOConnection1->connected()) << source.constData();
        EXPECT_EQ(rowsNow(), 3) << source.constData();
    }
    ::close(listening);
    // After three refusals the untouched database must still carry a new start and a login.
    startAndLogIn();
}

} // namespace
