#include "shell/form_registry.h"
#include "shell/login.h"
#include "shell/sp_main.h"
#include "shell/sp_startup.h"
#include "shell/sp_userenter.h"
#include "shell/startup.h"

#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/office/excel.h"
#include "platform/office/password.h"
#include "shell/schema/program_schema.h"

#include "support/dbfixture.h"
#include "support/fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QLabel>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <linux/capability.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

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

// The settings a first start writes, by section and key.
const std::pair<const char*, const char*> kDefaultKeys[] = {
    {"数据库", "密码"}, {"系统", "网站"}, {"系统", "管理员初始密码"}, {"程序", "计算器"}, {"程序", "记事本"}};

TEST_F(ProgramFolder, FirstStartWritesTheDefaultSettingsAndKeepsTheUsersValues) {
    shell::writeDefaultSettings();
    const ui::IniFile ini(ui::AppPaths::iniFile());
    for (const auto& [section, key] : kDefaultKeys)
        EXPECT_TRUE(ini.valueExists(QString::fromUtf8(section), QString::fromUtf8(key))) << key;
    EXPECT_EQ(ini.readString(QStringLiteral("数据库"), QStringLiteral("密码")), QStringLiteral("qormafelt"));
    EXPECT_EQ(Tsp_main_frm::databasePassword(), QStringLiteral("qormafelt"));

    ui::IniFile user(ui::AppPaths::iniFile());
    EXPECT_TRUE(user.writeString(QStringLiteral("系统"), QStringLiteral("网站"),
                                 QStringLiteral("https://example.org/shop")));
    EXPECT_TRUE(user.writeString(QStringLiteral("数据库"), QStringLiteral("密码"), QStringLiteral("mine")));
    EXPECT_TRUE(user.writeString(QStringLiteral("其它"), QStringLiteral("键"), QStringLiteral("值")));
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

// Whoever holds the folder's lock, Qt's lock file or a bare locked descriptor as another copy
// of this program holds it, the start is refused until he lets go.
TEST_F(ProgramFolder, AHeldLockRefusesTheStartWhoeverHoldsIt) {
    const QString path = ui::AppPaths::lockFile();
    const QByteArray native = QFile::encodeName(path);
    struct Holder {
        const char* name;
        std::function<std::function<void()>()> hold; // returns the letting go
    };
    const Holder holders[] = {
        {"Qt's lock file",
         [&] {
             auto lock = std::make_shared<QLockFile>(path);
             EXPECT_TRUE(lock->tryLock(0));
             return std::function<void()>([lock] { lock->unlock(); });
         }},
        {"a locked descriptor",
         [&] {
             const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
             EXPECT_GE(fd, 0);
             EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
             return std::function<void()>([fd, native] {
                 ::unlink(native.constData());
                 ::close(fd);
             });
         }},
    };
    for (const Holder& h : holders) {
        const std::function<void()> letGo = h.hold();
        QString why;
        EXPECT_FALSE(shell::ProgramLock::acquire(&why)) << h.name;
        EXPECT_FALSE(shell::ProgramLock::held()) << h.name;
        EXPECT_TRUE(why.startsWith(QStringLiteral("本系统已经在运行"))) << h.name;
        EXPECT_TRUE(QFileInfo::exists(path)) << h.name;
        letGo();
        ASSERT_TRUE(shell::ProgramLock::acquire()) << h.name;
        EXPECT_TRUE(shell::ProgramLock::previousRunEndedCleanly()) << h.name;
        shell::ProgramLock::release();
        EXPECT_FALSE(QFileInfo::exists(path)) << h.name;
    }
}

// The lock file names its owner in Qt's form, so that Qt's lock and a reader of the file see
// who holds the folder.
TEST_F(ProgramFolder, TheLockNamesThisProcess) {
    ASSERT_TRUE(shell::ProgramLock::acquire());
    qint64 pid = 0;
    QString host, program;
    QLockFile reader(ui::AppPaths::lockFile());
    EXPECT_TRUE(reader.getLockInfo(&pid, &host, &program));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
    EXPECT_EQ(host, QSysInfo::machineHostName());
    EXPECT_EQ(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_FALSE(reader.tryLock(0));
    shell::ProgramLock::release();
    EXPECT_FALSE(shell::ProgramLock::held());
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
    ASSERT_NO_FATAL_FAILURE(makeDamagedDatabase(path));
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

// The whole run as the program makes it, on a damaged file that opens unless it is checked: a
// run that ends leaves no mark, so the next start does not check the file; the mark of a run
// that did not end makes the next start check it (and refuse the file).
TEST_F(ProgramFolder, EachStartChecksTheFileOnlyAfterARunThatDidNotEnd) {
    ASSERT_NO_FATAL_FAILURE(makeDamagedDatabase(ui::AppPaths::database()));
    qputenv("INVFREE_SPLASH_MS", "0");
    auto start = [] {
        // As soon as the main window is made: whether its file opened; then the run ends.
        int opened = -1;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!sp_main_frm || opened >= 0) return;
            opened = sp_main_frm->ADOConnection1->connected();
            QCoreApplication::exit(0);
        });
        poll.start(5);
        EXPECT_EQ(shell::runProgram(*qobject_cast<QApplication*>(QCoreApplication::instance())), 0);
        EXPECT_FALSE(QFileInfo::exists(ui::AppPaths::lockFile()));
        return opened;
    };
    EXPECT_EQ(start(), 1) << "a first start";
    EXPECT_EQ(start(), 1) << "after a run that ended";
    leaveLockOfADeadCopy();
    EXPECT_EQ(start(), 0) << "after a run that did not end";
    EXPECT_TRUE(rec->texts().join(QString()).contains(QStringLiteral("已损坏")));
    EXPECT_EQ(start(), 1) << "after that run ended";
    qunsetenv("INVFREE_SPLASH_MS");
}

// A copy of this process made by fork shares the display's connection with it, and its windows'
// requests garble what this process (the clipboard's owner, for one) hears on it afterwards.
constexpr const char* kForkOffscreenOnly = "a copy of the process runs only offscreen";

// The process as main() ends it, in a copy of its own: with the run's code, once the lock is
// gone and the file closed, with what it had written but not flushed in its output; the next
// start finds a clean end and a file that opens.
TEST_F(ProgramFolder, TheProcessEndsWithTheRunsCodeAfterItsLockAndFile) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << kForkOffscreenOnly;
    ASSERT_FALSE(shell::toolkitEndNeeded()) << "nothing here owns the clipboard";
    qputenv("INVFREE_SPLASH_MS", "0");
    const QByteArray out = QFile::encodeName(homeFile(QStringLiteral("out.txt")));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FILE* f = std::fopen(out.constData(), "w");
        if (!f) ::_exit(90);
        std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
        std::fputs("written before the end\n", f);
        shell::setLoginStarter([](Tsp_main_frm&) { QTimer::singleShot(0, [] { QCoreApplication::exit(3); }); });
        const int rc = shell::endProcess(
            shell::runProgram(*qobject_cast<QApplication*>(QCoreApplication::instance())));
        ::_exit(100 + rc); // endProcess came back
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 3);
    qunsetenv("INVFREE_SPLASH_MS");

    QFile written(QFile::decodeName(out));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("written before the end\n"));
    EXPECT_FALSE(QFileInfo::exists(ui::AppPaths::lockFile()));
    EXPECT_FALSE(QFileInfo::exists(ui::AppPaths::database() + QStringLiteral("-journal")));
    ASSERT_TRUE(shell::ProgramLock::acquire());
    EXPECT_TRUE(shell::ProgramLock::previousRunEndedCleanly());
    shell::ProgramLock::release();
    db::Connection c;
    c.setSchema(shell::programSchema());
    ASSERT_NO_THROW(c.open(ui::AppPaths::database()));
    db::Query q(nullptr, &c);
    q.sql().add(QStringLiteral("select xtmc from sp_xtbb"));
    q.open();
    EXPECT_FALSE(q.isEmpty());
}

// Every way the program ends, each in a copy of the process as main() runs it (the run, then
// endProcess), its action taken once the login is up: the code the run returns, the messages it
// showed, what the user did written in the file and the settings, the lock gone (or, for a copy
// refused, the running copy's lock kept), no journal left, and a next start that finds a clean end.
TEST_F(ProgramFolder, EachWayOfEndingKeepsWhatTheUserDidAndLeavesACleanEnd) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << kForkOffscreenOnly;
    ASSERT_FALSE(shell::toolkitEndNeeded()) << "nothing here owns the clipboard";
    const QString wrong = QStringLiteral("操作员姓名或密码有误!");
    const auto logIn = [] {
        if (!sp_userenter_frm || !sp_userenter_frm->autoLogin(QStringLiteral("00000"))) ::_exit(91);
    };
    const auto menu = [](Tsp_main_frm& main, const char* name) {
        QAction* a = main.findChild<QAction*>(QLatin1String(name));
        if (!a) ::_exit(92);
        a->trigger();
    };
    const auto enterWrong = [] {
        sp_userenter_frm->username_CB->setEditText(Tsp_userenter_frm::administratorText());
        sp_userenter_frm->password_EDT->setText(QStringLiteral("wrong"));
        sp_userenter_frm->SpeedButton1Click();
    };
    enum Before { Nothing, APassword, NoDatabase, AnotherCopy };
    struct Case {
        const char* what;
        Before before;
        QList<QMessageBox::StandardButton> answers; // to the questions, in order
        std::function<void(Tsp_main_frm&)> act;
        int rc;
        QStringList texts; // the messages shown
        QStringList log;   // the operation log's texts, oldest first
        bool lastOperator; // the user file names the operator who logged in
    };
    const QStringList inAndOut{QStringLiteral("登录系统"), QStringLiteral("退出系统")};
    const QString ask = QStringLiteral("真的要退出本系统吗?");
    const Case cases[] = {
        {"the main window closed",
         Nothing,
         {QMessageBox::Yes},
         [&](Tsp_main_frm& m) {
             logIn();
             m.close();
         },
         0,
         {ask},
         inAndOut,
         true},
        {"the main window kept once, then closed",
         Nothing,
         {QMessageBox::No, QMessageBox::Yes},
         [&](Tsp_main_frm& m) {
             logIn();
             m.close();
             if (!m.isVisible()) ::_exit(93);
             m.close();
         },
         0,
         {ask, ask},
         inAndOut,
         true},
        {"退出 from the menu",
         Nothing,
         {QMessageBox::Yes},
         [&](Tsp_main_frm& m) {
             logIn();
             menu(m, "N43");
         },
         0,
         {ask},
         inAndOut,
         true},
        {"started again from the menu",
         Nothing,
         {},
         [&](Tsp_main_frm& m) {
             logIn();
             menu(m, "N900");
         },
         0,
         {QStringLiteral("started: ") + QCoreApplication::applicationFilePath()},
         inAndOut,
         true},
        {"the login's 退出",
         Nothing,
         {},
         [](Tsp_main_frm&) { sp_userenter_frm->SpeedButton3->click(); },
         0,
         {},
         {},
         false},
        {"three wrong passwords",
         APassword,
         {},
         [&](Tsp_main_frm&) {
             for (int i = 0; i < 3; ++i)
                 enterWrong();
         },
         0,
         {wrong, wrong, QStringLiteral("登录错误超过三次,本系统将关闭!")},
         {},
         false},
        {"a file that is no database",
         NoDatabase,
         {},
         [](Tsp_main_frm&) { sp_userenter_frm->SpeedButton3->click(); },
         0,
         {},
         {},
         false},
        {"a second copy refused", AnotherCopy, {}, [](Tsp_main_frm&) { ::_exit(94); }, 1, {}, {}, false},
    };
    qputenv("INVFREE_SPLASH_MS", "0");
    const QString db = ui::AppPaths::database();
    const QByteArray notADatabase("these are notes, not a database\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& f :
             {db, ui::AppPaths::iniFile(), ui::AppPaths::userFile(), homeFile(QStringLiteral("texts.txt"))})
            QFile::remove(f);
        rec->clear();
        if (c.before == APassword) {
            db::Connection conn;
            conn.setSchema(shell::programSchema());
            conn.open(db);
            db::Query q(nullptr, &conn);
            q.sql().add(QStringLiteral("insert into sp_czyb (czybh,czyxm,czymm) values ('00000','管理员',:m)"));
            q.paramByName(QStringLiteral("m")).setAsString(office::hashPassword(QStringLiteral("right")));
            q.execSql();
        }
        if (c.before == NoDatabase) {
            QFile f(db);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(notADatabase);
        }
        QLockFile other(ui::AppPaths::lockFile());
        if (c.before == AnotherCopy) {
            ASSERT_TRUE(other.tryLock(0));
        }
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (QMessageBox::StandardButton b : c.answers)
                rec->answer(b);
            // Something that does not end the program ends the copy with a code of its own.
            QTimer::singleShot(20000, [] { ::_exit(95); });
            const auto act = c.act;
            shell::setLoginStarter([act](Tsp_main_frm& main) {
                shell::windowLogin(main);
                QTimer::singleShot(0, &main, [act, &main] { act(main); });
            });
            const int rc = shell::runProgram(*qobject_cast<QApplication*>(QCoreApplication::instance()));
            QFile texts(homeFile(QStringLiteral("texts.txt")));
            if (!texts.open(QIODevice::WriteOnly)) ::_exit(96);
            QStringList shown = rec->texts();
            for (const auto& [program, args] : rec->launches())
                shown << QStringLiteral("started: ") + program;
            texts.write(shown.join(QLatin1Char('\n')).toUtf8());
            texts.close();
            shell::endProcess(rc);
            ::_exit(97); // endProcess came back
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), c.rc);

        QFile texts(homeFile(QStringLiteral("texts.txt")));
        ASSERT_TRUE(texts.open(QIODevice::ReadOnly));
        const QString shown = QString::fromUtf8(texts.readAll());
        if (c.before == NoDatabase) {
            EXPECT_TRUE(shown.contains(QStringLiteral("不是有效的数据库文件"))) << shown.toStdString();
        } else if (c.before == AnotherCopy) {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("本系统已经在运行"))) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, c.texts.join(QLatin1Char('\n')));
        }

        EXPECT_FALSE(QFileInfo::exists(db + QStringLiteral("-journal")));
        if (c.before == AnotherCopy) {
            EXPECT_TRUE(other.isLocked());
            EXPECT_TRUE(QFileInfo::exists(ui::AppPaths::lockFile())) << "the running copy's lock stays";
            EXPECT_FALSE(QFileInfo::exists(db));
            EXPECT_FALSE(QFileInfo::exists(ui::AppPaths::iniFile()));
            other.unlock();
            continue;
        }
        EXPECT_FALSE(QFileInfo::exists(ui::AppPaths::lockFile()));
        ASSERT_TRUE(shell::ProgramLock::acquire());
        EXPECT_TRUE(shell::ProgramLock::previousRunEndedCleanly());
        shell::ProgramLock::release();
        const ui::IniFile ini(ui::AppPaths::iniFile());
        for (const auto& [section, key] : kDefaultKeys)
            EXPECT_TRUE(ini.valueExists(QString::fromUtf8(section), QString::fromUtf8(key))) << key;
        QFile user(ui::AppPaths::userFile());
        EXPECT_EQ(user.open(QIODevice::ReadOnly) &&
                      QString::fromUtf8(user.readLine()).trimmed() == Tsp_userenter_frm::administratorText(),
                  c.lastOperator);
        if (c.before == NoDatabase) {
            QFile f(db);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), notADatabase) << "the file stays as it was";
            continue;
        }
        db::Connection conn;
        conn.setSchema(shell::programSchema());
        ASSERT_NO_THROW(conn.open(db));
        db::Query q(nullptr, &conn);
        q.sql().add(QStringLiteral("select czybh,nrms from sp_czrzb order by id"));
        q.open();
        QStringList log;
        for (q.first(); !q.eof(); q.next()) {
            EXPECT_EQ(q.fieldByName("czybh").asString(), QStringLiteral("00000"));
            log << q.fieldByName("nrms").asString();
        }
        EXPECT_EQ(log, c.log);
    }
    qunsetenv("INVFREE_SPLASH_MS");
}

// What this program copied stays for pasting after it ends: while it owns the clipboard or the
// selection, the toolkit's own end hands them over, so the process is left to end through it.
// A copy the platform does not keep (offscreen owns nothing) asks no such end.
TEST_F(ProgramFolder, WhatWasCopiedKeepsTheToolkitsEnd) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection, QClipboard::FindBuffer}) {
        if ((mode == QClipboard::Selection && !clipboard->supportsSelection()) ||
            (mode == QClipboard::FindBuffer && !clipboard->supportsFindBuffer()))
            continue;
        clipboard->setText(QStringLiteral("复制的文字"), mode);
        if (!clipboard->ownsClipboard() && !clipboard->ownsSelection() && !clipboard->ownsFindBuffer()) {
            EXPECT_FALSE(shell::toolkitEndNeeded()) << mode;
            continue;
        }
        EXPECT_TRUE(shell::toolkitEndNeeded()) << mode;
        // The process is not ended here: main() returns and the toolkit's end runs.
        if (shell::toolkitEndNeeded()) {
            EXPECT_EQ(shell::endProcess(7), 7) << mode;
        }
        clipboard->clear(mode);
        EXPECT_FALSE(shell::toolkitEndNeeded()) << mode;
    }
}

} // namespace

namespace {

using LockLeftBehind = HomeTest;

// Whatever stands under the lock's name without naming a live owner is a dead owner's lock.
TEST_F(LockLeftBehind, ThatNamesNoOwnerIsTakenOver) {
    QByteArray random(50, '\0');
    for (char& c : random)
        c = char(QRandomGenerator::global()->bounded(256));
    const struct {
        const char* name;
        QByteArray content;
        bool folder;
        bool folderHoldsAFile;
    } cases[] = {{"empty", {}, false, false},
                 {"random bytes", random, false, false},
                 {"not a process id", "abc\ninvfree\nhost\n", false, false},
                 {"folder", {}, true, false},
                 {"folder with a file", {}, true, true}};
    const QString path = ui::AppPaths::lockFile();
    for (const auto& c : cases) {
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(path)) << c.name;
            if (c.folderHoldsAFile) QFile(path + QStringLiteral("/kept")).open(QIODevice::WriteOnly);
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
            f.write(c.content);
        }
        QString why;
        EXPECT_TRUE(shell::ProgramLock::acquire(&why)) << c.name << " " << why.toStdString();
        EXPECT_TRUE(shell::ProgramLock::held()) << c.name;
        // The lock now names this process: a second copy is refused.
        QLockFile second(path);
        EXPECT_FALSE(second.tryLock(0)) << c.name;
        shell::ProgramLock::release();
        EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
    }
    // What the folder held is kept beside it.
    const QStringList aside = QDir(home()).entryList({QStringLiteral("invfree.lock.*")}, QDir::Dirs);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(homeFile(aside.first() + QStringLiteral("/kept"))));
}

// A copy that has made its lock file but not yet written its name there is alive.
TEST_F(LockLeftBehind, OneStillBeingWrittenByItsOwnerRefusesTheStart) {
    const QString path = ui::AppPaths::lockFile();
    QLockFile other(path);
    ASSERT_TRUE(other.tryLock(0));
    ASSERT_TRUE(QFile::resize(path, 0));
    QString why;
    EXPECT_FALSE(shell::ProgramLock::acquire(&why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("本系统已经在运行"))) << why.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    other.unlock();
    EXPECT_TRUE(shell::ProgramLock::acquire());
    shell::ProgramLock::release();
}

// A link standing in the lock's place is removed and the lock made anew; what it leads to is
// left as it was.
TEST_F(LockLeftBehind, ALinkInItsPlaceGoesAndWhatItLeadsToStays) {
    const QString path = ui::AppPaths::lockFile();
    const QString file = homeFile(QStringLiteral("precious.txt")), folder = homeFile(QStringLiteral("folder"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me\n");
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* name;
        QString target;
    } cases[] = {
        {"a link to a file", file}, {"a link to a folder", folder}, {"a link to nothing", homeFile("none")}};
    for (const auto& c : cases) {
        ASSERT_TRUE(QFile::link(c.target, path)) << c.name;
        QString why;
        ASSERT_TRUE(shell::ProgramLock::acquire(&why)) << c.name << " " << why.toStdString();
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << c.name;
        EXPECT_FALSE(QLockFile(path).tryLock(0)) << c.name;
        shell::ProgramLock::release();
        EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << c.name;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(f.readAll(), QByteArray("keep me\n")) << c.name;
        EXPECT_TRUE(QFileInfo(folder).isDir()) << c.name;
    }
}

// While it lives, the file mode bits bind this thread also when it runs as root, as they bind
// a user.
class ModeBitsBind {
public:
    ModeBitsBind() {
        if (::syscall(SYS_capget, &m_head, m_caps) != 0) return;
        m_saved = m_caps[0].effective;
        m_caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_head, m_caps) == 0;
    }
    ~ModeBitsBind() {
        if (!m_dropped) return;
        m_caps[0].effective = m_saved;
        ::syscall(SYS_capset, &m_head, m_caps);
    }
    ModeBitsBind(const ModeBitsBind&) = delete;
    ModeBitsBind& operator=(const ModeBitsBind&) = delete;

private:
    __user_cap_header_struct m_head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_caps[2]{};
    quint32 m_saved = 0;
    bool m_dropped = false;
};

// A lock left behind that may not be written is a dead owner's unless a live one holds it; one
// that may not even be read cannot be tested and refuses the start; in a folder that cannot be
// written the start is refused for the folder, also when a lock was left there (it could never
// be removed again).
TEST_F(LockLeftBehind, ThatMayNotBeWrittenOrInAFolderThatMayNotBe) {
    const QString path = ui::AppPaths::lockFile();
    const QByteArray native = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(home());
    const struct {
        const char* name;
        int fileMode; // -1: no file left
        bool heldByAnother;
        int folderMode;
        const char* refusal; // nullptr: taken
    } cases[] = {
        {"a file that may not be written", 0400, false, 0700, nullptr},
        {"a file that may not be read", 0000, false, 0700, "本系统已经在运行"},
        {"a file that may not be written, held", 0400, true, 0700, "本系统已经在运行"},
        {"a folder that may not be written", -1, false, 0500, "无法在程序文件夹"},
        {"a lock left in a folder that may not be written", 0600, false, 0500, "无法在程序文件夹"},
        {"a file and a folder that may not be written", 0400, false, 0500, "无法在程序文件夹"},
    };
    for (const auto& c : cases) {
        if (c.fileMode >= 0) {
            leaveLockOfADeadCopy();
            ASSERT_EQ(::chmod(native.constData(), mode_t(c.fileMode)), 0) << c.name;
        }
        int holder = -1;
        if (c.heldByAnother) {
            holder = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(holder, 0) << c.name;
            ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0) << c.name;
        }
        ASSERT_EQ(::chmod(folder.constData(), mode_t(c.folderMode)), 0) << c.name;
        QString why;
        bool taken = false, clean = true;
        {
            const ModeBitsBind asAUser;
            taken = shell::ProgramLock::acquire(&why);
            clean = shell::ProgramLock::previousRunEndedCleanly();
            if (taken) {
                // The lock now names this process: a second copy is refused.
                EXPECT_FALSE(QLockFile(path).tryLock(0)) << c.name;
                shell::ProgramLock::release();
            }
        }
        ASSERT_EQ(::chmod(folder.constData(), 0700), 0) << c.name;
        if (holder >= 0) ::close(holder);
        if (c.refusal) {
            EXPECT_FALSE(taken) << c.name;
            EXPECT_TRUE(why.startsWith(QString::fromUtf8(c.refusal))) << c.name << " " << why.toStdString();
            EXPECT_FALSE(shell::ProgramLock::held()) << c.name;
            EXPECT_EQ(QFileInfo::exists(path), c.fileMode >= 0) << c.name;
        } else {
            EXPECT_TRUE(taken) << c.name << " " << why.toStdString();
            EXPECT_FALSE(clean) << c.name << ": the run before did not end";
            EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
        }
        QFile::remove(path);
    }
}


// A copy of the program that holds the folder's lock as another user (a shared folder): a
// first copy in a process of its own takes the lock and leaves its file such that this one
// cannot open it (another user's file of mode 0600; a mode of 0000 where the test cannot
// become another user). The second start cannot tell a dead owner from a live one, so it is
// refused and the file stays: exactly one copy runs.
TEST_F(LockLeftBehind, OneThatCannotBeOpenedMayBeHeldByAnotherUser) {
    const QString path = ui::AppPaths::lockFile();
    const QByteArray native = QFile::encodeName(path);
    const passwd* other = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    std::fflush(nullptr);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::close(ready[0]);
        ::close(done[1]);
        if (!shell::ProgramLock::acquire()) ::_exit(90);
        if (other) {
            if (::chown(native.constData(), other->pw_uid, other->pw_gid) != 0 ||
                ::chmod(native.constData(), 0600) != 0 || ::setgid(other->pw_gid) != 0 ||
                ::setuid(other->pw_uid) != 0)
                ::_exit(91);
        } else if (::chmod(native.constData(), 0) != 0) {
            ::_exit(92);
        }
        char c = 'r';
        if (::write(ready[1], &c, 1) != 1) ::_exit(93);
        while (::read(done[0], &c, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(done[0]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the first copy did not take the lock";
    struct stat held {};
    ASSERT_EQ(::stat(native.constData(), &held), 0);
    if (other) {
        EXPECT_EQ(held.st_uid, other->pw_uid);
    }

    QString why;
    bool taken = true;
    int rc = 0;
    {
        const ModeBitsBind asAUser;
        EXPECT_LT(::open(native.constData(), O_RDONLY | O_CLOEXEC), 0) << "the test needs a file it cannot open";
        taken = shell::ProgramLock::acquire(&why);
        if (taken) shell::ProgramLock::release();
        rec->clear();
        // A start that gets past the lock ends as soon as its login would show.
        qputenv("INVFREE_SPLASH_MS", "0");
        shell::setLoginStarter([](Tsp_main_frm&) { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); });
        rc = shell::runProgram(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        shell::setLoginStarter({});
        qunsetenv("INVFREE_SPLASH_MS");
    }
    EXPECT_FALSE(taken);
    EXPECT_TRUE(why.startsWith(QStringLiteral("本系统已经在运行"))) << why.toStdString();
    EXPECT_EQ(rc, 1) << "the second start runs";
    EXPECT_EQ(rec->texts(), QStringList{why});
    EXPECT_EQ(sp_main_frm, nullptr);
    struct stat after {};
    ASSERT_EQ(::stat(native.constData(), &after), 0) << "the running copy's lock was removed";
    EXPECT_EQ(after.st_ino, held.st_ino);

    ASSERT_EQ(::write(done[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ::close(ready[0]);
    ::close(done[1]);
    ::unlink(native.constData());
}

} // namespace

namespace {

constexpr QFile::Permissions kOwnerOnlyDir = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
constexpr QFile::Permissions kOwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                              QFile::WriteUser;

// The file's mode bits; the "User" flags tell what this process may do, which differs under root.
QFile::Permissions modeOf(const QString& path) {
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}
QFile::Permissions modeOnly(QFile::Permissions p) {
    return p & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// Under the usual mask 022 the folder and what the program writes there are the user's alone.
TEST_F(ProgramFolder, AFreshFolderAndTheFilesInItAreTheUsersAlone) {
    ::umask(022);
    qputenv("INVFREE_HOME", homeFile(QStringLiteral("fresh")).toUtf8());
    ui::AppPaths::makePrivate();
    EXPECT_EQ(modeOf(ui::AppPaths::home()), modeOnly(kOwnerOnlyDir));

    shell::writeDefaultSettings();
    {
        db::Connection c;
        c.setSchema(shell::programSchema());
        c.open(ui::AppPaths::database());
        db::Query q(nullptr, &c);
        q.sql().add(QStringLiteral("select * from sp_czrzb"));
        q.open();
        grid::DBGrid g;
        g.setDataSet(&q);
        ASSERT_TRUE(g.saveLayout(ui::AppPaths::file(QStringLiteral("table\\czrz"))));
        rec->chooseFile(ui::AppPaths::file(QStringLiteral("export.xlsx")));
        ASSERT_TRUE(office::exportGridToExcel(QStringLiteral("操作日志"), &g));
    }
    for (const QString& file :
         {ui::AppPaths::iniFile(), ui::AppPaths::database(), ui::AppPaths::file(QStringLiteral("table/czrz")),
          ui::AppPaths::file(QStringLiteral("export.xlsx"))}) {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_EQ(modeOf(file), modeOnly(kOwnerOnlyFile)) << file.toStdString();
    }
    EXPECT_EQ(modeOf(ui::AppPaths::tableDir()), modeOnly(kOwnerOnlyDir));
}

TEST_F(ProgramFolder, AnOpenFolderIsNarrowedAndANarrowOneNeverWidened) {
    LogCapture log;
    const QString folder = ui::AppPaths::home();
    const QFile::Permissions open = kOwnerOnlyDir | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder, open));
    ui::AppPaths::makePrivate();
    EXPECT_EQ(modeOf(folder), modeOnly(kOwnerOnlyDir));
    EXPECT_TRUE(log.logged(QStringLiteral("now the user's alone")));

    const QFile::Permissions narrow = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser;
    ASSERT_TRUE(QFile::setPermissions(folder, narrow));
    ui::AppPaths::makePrivate();
    EXPECT_EQ(modeOf(folder), modeOnly(narrow));
    ASSERT_TRUE(QFile::setPermissions(folder, kOwnerOnlyDir));
}

} // namespace
