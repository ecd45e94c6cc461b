#include "shell/form_registry.h"
#include "shell/sp_main.h"
#include "shell/sp_startup.h"
#include "shell/startup.h"

#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"

#include "support/dbfixture.h"
#include "support/fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QLabel>
#include <QTimer>

#include <limits>

namespace {

class RegisteredByMacro : public QWidget {};
RegisteredByMacro* sp_registeredbymacro_frm = nullptr;

} // namespace

INVFREE_REGISTER_FORM(RegisteredByMacro, sp_registeredbymacro_frm)

namespace {

class StartupTest : public HomeTest {
protected:
    void TearDown() override {
        qunsetenv("INVFREE_SPLASH_MS");
        HomeTest::TearDown();
    }
};

TEST_F(StartupTest, SplashPictureFillsTheWindowAndItsVariableFollowsIt) {
    {
        Tsp_startup_frm splash;
        EXPECT_EQ(sp_startup_frm, &splash);
        ASSERT_NE(splash.Image1, nullptr);
        EXPECT_FALSE(splash.Image1->pixmap().isNull());
        EXPECT_EQ(splash.Image1->pixmap().size(), splash.size());
    }
    EXPECT_EQ(sp_startup_frm, nullptr);
}

TEST_F(StartupTest, SplashStaysItsTimeWhileEventsKeepRunning) {
    EXPECT_EQ(Tsp_startup_frm::durationMs(), 3000);
    qputenv("INVFREE_SPLASH_MS", "80");
    ASSERT_EQ(Tsp_startup_frm::durationMs(), 80);

    bool eventsRan = false;
    QTimer::singleShot(0, [&eventsRan]() { eventsRan = true; });
    QElapsedTimer clock;
    clock.start();
    Tsp_startup_frm::showFor(Tsp_startup_frm::durationMs());
    EXPECT_GE(clock.elapsed(), 80);
    EXPECT_TRUE(eventsRan);
    EXPECT_EQ(sp_startup_frm, nullptr); // closed and freed
}

TEST_F(StartupTest, WindowsRegisterThemselvesByClassName) {
    const shell::FormFactory* f = shell::findForm(QStringLiteral("RegisteredByMacro"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->current(), nullptr);
    QWidget* w = f->create();
    EXPECT_EQ(f->current(), w);
    EXPECT_EQ(sp_registeredbymacro_frm, w);
    delete w;
    EXPECT_EQ(sp_registeredbymacro_frm, nullptr);
    EXPECT_EQ(shell::findForm(QStringLiteral("Tsp_nothing_frm")), nullptr);
}

} // namespace

namespace {

using ProgramFolder = HomeTest;

TEST_F(ProgramFolder, FirstStartWritesTheDefaultSettingsAndKeepsTheUsersValues) {
    shell::writeDefaultSettings();
    const ui::IniFile ini(ui::AppPaths::iniFile());
    for (const shell::SettingDefault& s : shell::settingDefaults())
        EXPECT_TRUE(ini.valueExists(s.section, s.key)) << s.key.toStdString();
    EXPECT_EQ(ini.readString(QStringLiteral("数据库"), QStringLiteral("密码")), QStringLiteral("qormafelt"));
    EXPECT_EQ(Tsp_main_frm::databasePassword(), QStringLiteral("qormafelt"));

    ui::IniFile user(ui::AppPaths::iniFile());
    user.writeString(QStringLiteral("系统"), QStringLiteral("网站"), QStringLiteral("https://example.org/shop"));
    user.writeString(QStringLiteral("数据库"), QStringLiteral("密码"), QStringLiteral("mine"));
    user.writeString(QStringLiteral("其它"), QStringLiteral("键"), QStringLiteral("值"));
    shell::writeDefaultSettings();
    const ui::IniFile again(ui::AppPaths::iniFile());
    EXPECT_EQ(again.readString(QStringLiteral("系统"), QStringLiteral("网站")),
              QStringLiteral("https://example.org/shop"));
    EXPECT_EQ(again.readString(QStringLiteral("数据库"), QStringLiteral("密码")), QStringLiteral("mine"));
    EXPECT_EQ(again.readString(QStringLiteral("其它"), QStringLiteral("键")), QStringLiteral("值"));
}

TEST_F(ProgramFolder, ASecondCopyOnTheSameFolderIsRefused) {
    // Another process holds the folder: a lock file with a live process id that is not ours.
    QLockFile other(ui::AppPaths::lockFile());
    ASSERT_TRUE(other.tryLock(0));
    QString why;
    EXPECT_FALSE(shell::ProgramLock::acquire(&why));
    EXPECT_FALSE(shell::ProgramLock::held());
    EXPECT_TRUE(why.startsWith(QStringLiteral("本系统已经在运行"))) << why.toStdString();

    EXPECT_EQ(shell::runProgram(*qobject_cast<QApplication*>(QCoreApplication::instance())), 1);
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_TRUE(rec->lastText().startsWith(QStringLiteral("本系统已经在运行"))) << rec->lastText().toStdString();
    EXPECT_EQ(sp_main_frm, nullptr) << "no window was made";

    other.unlock();
    EXPECT_TRUE(shell::ProgramLock::acquire());
    EXPECT_TRUE(shell::ProgramLock::held());
    shell::ProgramLock::release();
    EXPECT_FALSE(QFileInfo::exists(ui::AppPaths::lockFile()));
}

TEST_F(ProgramFolder, AFolderWhereNoLockCanBeMadeIsNotTakenForARunningCopy) {
    // The program folder lies below a plain file: nothing can be written there.
    QFile blocker(homeFile(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("INVFREE_HOME", homeFile(QStringLiteral("file/home")).toUtf8());
    QString why;
    EXPECT_FALSE(shell::ProgramLock::acquire(&why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("无法在程序文件夹"))) << why.toStdString();

    EXPECT_EQ(shell::runProgram(*qobject_cast<QApplication*>(QCoreApplication::instance())), 1);
    EXPECT_EQ(rec->texts(), QStringList{why});
    EXPECT_EQ(sp_main_frm, nullptr);
}

TEST_F(ProgramFolder, ALockLeftByACopyThatDiedIsTakenOver) {
    {
        QFile f(ui::AppPaths::lockFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The lock file's own format: process id, program name, host name.
        f.write(QByteArray::number(std::numeric_limits<int>::max() - 7) + "\ninvfree\n" +
                QSysInfo::machineHostName().toUtf8() + "\n");
    }
    EXPECT_TRUE(shell::ProgramLock::acquire());
    shell::ProgramLock::release();
}

void leaveLockOfADeadCopy() {
    QFile f(ui::AppPaths::lockFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(std::numeric_limits<int>::max() - 7) + "\ninvfree\n" +
            QSysInfo::machineHostName().toUtf8() + "\n");
}

// Reading every page of a large file takes seconds: the start checks the file only when the
// last run did not end (its lock is still there). The maintenance reopenings check it again.
TEST_F(ProgramFolder, TheFileIsCheckedAtStartOnlyAfterARunThatDidNotEnd) {
    const QString path = ui::AppPaths::database();
    {
        auto c = programConnection();
        c->open(path);
        c->exec("create table filler (x BLOB)");
        c->exec("with recursive n(i) as (select 1 union all select i+1 from n where i<400) "
                "insert into filler select randomblob(500) from n");
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2 / 4096 * 4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    struct Case {
        const char* what;
        bool lockLeft;
    };
    for (const Case& c : {Case{"clean end", false}, Case{"no end", true}, Case{"clean end again", false}}) {
        rec->clear();
        if (c.lockLeft) leaveLockOfADeadCopy();
        ASSERT_TRUE(shell::ProgramLock::acquire()) << c.what;
        EXPECT_EQ(shell::ProgramLock::previousRunEndedCleanly(), !c.lockLeft) << c.what;
        {
            Tsp_main_frm main;
            EXPECT_EQ(main.ADOConnection1->connected(), !c.lockLeft) << c.what;
            EXPECT_EQ(rec->texts().join(QString()).contains(QStringLiteral("已损坏")), c.lockLeft) << c.what;
            EXPECT_TRUE(main.ADOConnection1->checkOnOpen()) << c.what;
            if (!c.lockLeft) {
                ASSERT_TRUE(main.closeDatabase());
                EXPECT_FALSE(main.reopenDatabase()) << c.what;
            }
        }
        shell::ProgramLock::release();
        EXPECT_FALSE(QFileInfo::exists(ui::AppPaths::lockFile())) << c.what;
        EXPECT_FALSE(shell::ProgramLock::previousRunEndedCleanly()) << c.what;
    }
}

} // namespace
