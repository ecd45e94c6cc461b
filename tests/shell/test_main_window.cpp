#include "shell/form_registry.h"
#include "shell/menu_table.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "shell/sp_userenter.h"
#include "shell/startup.h"

#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"

#include "support/fake_opener.h"
#include "support/shellfixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <stdexcept>

namespace {

// Stand-ins registered under class names that the menu opens.
class FakeList : public QWidget {
public:
    // WindowListShowsTheOpenChildren expects this title after the entry number, as "&1 商品信息", so
    // the two texts must change together.
    FakeList() { setWindowTitle(QStringLiteral("商品信息")); }
};
// Passed to registerFormClass in SetUp. It must point at the open instance and be null again once
// that instance has been deleted.
FakeList* sp_fakelist_frm = nullptr;

// A second MDI child class, so that activation and stacking can be tested with two different
// windows open.
class FakeStaff : public QWidget {
public:
    FakeStaff() { setWindowTitle(QStringLiteral("人员信息")); }
};
FakeStaff* sp_fakestaff_frm = nullptr;

// A QDialog, not a plain QWidget: the form table opens its class name modally, and the recorder's
// modal callback receives a QDialog pointer.
class FakeDialog : public QDialog {
public:
    FakeDialog() { setWindowTitle(QStringLiteral("商品分类信息")); }
};
FakeDialog* sp_fakedialog_frm = nullptr;

// Its constructor never finishes, so no object comes into being and its instance variable must
// still be null after the failed open.
class Broken : public QWidget {
public:
    // This text is expected again behind the prefix of the message box and in the log.
    Broken() { throw std::runtime_error("cannot open"); }
};
Broken* sp_broken_frm = nullptr;

// Deletions run from the event loop; a frame's deletion may follow its child's.
void flushDeletes() {
    // processEvents may leave deferred deletions waiting, so they are sent by type; the null
    // receiver means every object. If deleting a child posts the deletion of its frame, a later
    // pass picks that one up.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class MainWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The names must match the form table: N314Click opens Tsp_sp_frm, N301Click Tsp_ry_frm,
        // N312Click Tsp_fl_frm and N302Click Tsp_ck_frm.
        shell::registerFormClass<FakeList>(QStringLiteral("Tsp_sp_frm"), sp_fakelist_frm);
        shell::registerFormClass<FakeStaff>(QStringLiteral("Tsp_ry_frm"), sp_fakestaff_frm);
        shell::registerFormClass<FakeDialog>(QStringLiteral("Tsp_fl_frm"), sp_fakedialog_frm);
        shell::registerFormClass<Broken>(QStringLiteral("Tsp_ck_frm"), sp_broken_frm);
        main = std::make_unique<Tsp_main_frm>();
        // Tests check isVisible and the active subwindow, so the window has to be on screen.
        main->show();
    }
    void TearDown() override {
        main.reset();
        flushDeletes();
        for (const char* c : {"Tsp_sp_frm", "Tsp_ry_frm", "Tsp_fl_frm", "Tsp_ck_frm"})
            shell::unregisterForm(QString::fromLatin1(c));
        ShellTest::TearDown();
    }
    // Held by pointer so that a test can destroy the window early, as
    // TheMenuAnswersTheKeyboardRightAfterTheLogin does before making its own.
    std::unique_ptr<Tsp_main_frm> main;
};

TEST_F(MainWindowTest, StatusPanelsKeepTheirPlaceAndTheClockTicks) {
    EXPECT_EQ(sp_main_frm, main.get());
    // A long company name does not push the other panels about.
    QList<int> widths;
    // Takes the widths of panels 0 to 2 before the text changes; panel 3 is the clock.
    for (int i = 0; i < 3; ++i)
        widths << main->StatusBar1->findChild<QLabel*>(QStringLiteral("StatusBar1Panel%1").arg(i))->width();
    // The prefix has 5 characters, so the panel gets 65 in all and must return them uncut,
    // whatever part of them fits on screen.
    main->setStatusPanel(0, QStringLiteral("公司名称:") + QString(60, QChar(u'长')));
    // Layout changes run from the event loop. Without this the old widths would be read again and
    // the comparison would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(main->statusPanel(0), QStringLiteral("公司名称:") + QString(60, QChar(u'长')));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(main->StatusBar1->findChild<QLabel*>(QStringLiteral("StatusBar1Panel%1").arg(i))->width(),
                  widths[i]);
    // An index that no panel has must read as an empty string.
    EXPECT_EQ(main->statusPanel(7), QString());

    // Single digits are padded and the hour counts to 24: 5 minutes and 9 seconds past two in the
    // afternoon read 14:05:09.
    EXPECT_EQ(Tsp_main_frm::clockText(QDateTime(QDate(2026, 12, 25), QTime(14, 5, 9))),
              QStringLiteral("当前日期:2026-12-25 14:05:09"));
    EXPECT_EQ(main->Timer1->interval(), 1000);
    EXPECT_TRUE(main->Timer1->isActive());
    const QDateTime before = QDateTime::currentDateTime();
    // The slot is called directly, so the test need not wait a second for the timer.
    main->Timer1Timer();
    const QString text = main->statusPanel(3);
    ASSERT_TRUE(text.startsWith(QStringLiteral("当前日期:")));
    // The prefix 当前日期: is five characters long, so mid(5) leaves just the date and time to parse.
    const QDateTime shown = QDateTime::fromString(text.mid(5), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    ASSERT_TRUE(shown.isValid()) << text.toStdString();
    // The label drops milliseconds and a second may turn between the two readings, so a small gap
    // in either direction is accepted.
    EXPECT_LE(qAbs(shown.secsTo(before)), 2);
}

// Opens one child through its menu action and the other through its slot, then repeats the first
// click and expects the same object on top.
TEST_F(MainWindowTest, SecondClickOnAnMdiItemBringsTheOneInstanceToTheFront) {
    main->menuItem(QStringLiteral("N314"))->trigger();
    ASSERT_NE(sp_fakelist_frm, nullptr);
    // Kept to show by address that the second click reuses the window instead of replacing it with
    // a like one.
    QWidget* first = sp_fakelist_frm;
    main->N301Click();
    ASSERT_NE(sp_fakestaff_frm, nullptr);
    EXPECT_EQ(main->MDIClient->activeSubWindow()->widget(), sp_fakestaff_frm);

    main->menuItem(QStringLiteral("N314"))->trigger();
    EXPECT_EQ(sp_fakelist_frm, first);
    EXPECT_EQ(main->mdiChildren().size(), 2);
    EXPECT_EQ(main->MDIClient->activeSubWindow()->widget(), first);
    // StackingOrder lists the subwindows from bottom to top, so the last one is in front.
    EXPECT_EQ(main->MDIClient->subWindowList(QMdiArea::StackingOrder).last()->widget(), first);
}

TEST_F(MainWindowTest, AClosedChildClearsItsVariableAndTheNextClickMakesANewOne) {
    main->N314Click();
    // A QPointer turns null when its widget is destroyed, so the old child can be checked
    // afterwards without touching freed memory.
    QPointer<QWidget> first = sp_fakelist_frm;
    ASSERT_TRUE(first);
    // No flushDeletes follows this close, so the old child still awaits deletion when the next
    // click asks for a window.
    main->MDIClient->activeSubWindow()->close();
    // Until the deletion runs, a click still makes a fresh window, never revives the closed one.
    main->N314Click();
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    // The late deletion of the first child must not clear the variable, which by then belongs to
    // the second.
    ASSERT_NE(sp_fakelist_frm, nullptr);
    EXPECT_EQ(main->mdiChildren().size(), 1);

    main->MDIClient->activeSubWindow()->close();
    flushDeletes();
    EXPECT_EQ(sp_fakelist_frm, nullptr);
    EXPECT_TRUE(main->MDIClient->subWindowList().isEmpty());
}

// Closes the inner widget instead of its QMdiSubWindow. The frame must go as well, or an empty one
// would stay in the client area.
TEST_F(MainWindowTest, AChildThatClosesItselfTakesItsFrameWithIt) {
    main->N314Click();
    ASSERT_NE(sp_fakelist_frm, nullptr);
    sp_fakelist_frm->close();
    flushDeletes();
    EXPECT_EQ(sp_fakelist_frm, nullptr);
    EXPECT_TRUE(main->MDIClient->subWindowList().isEmpty());
}

// The command runs once with no child open and once with two; neither run may ask the user
// anything.
TEST_F(MainWindowTest, CloseAllChildren) {
    main->menuItem(QStringLiteral("N4"))->trigger(); // none open: nothing happens
    EXPECT_TRUE(main->MDIClient->subWindowList().isEmpty());
    EXPECT_TRUE(rec->messages().isEmpty());

    main->N314Click();
    main->N301Click();
    ASSERT_EQ(main->MDIClient->subWindowList().size(), 2);
    main->menuItem(QStringLiteral("N4"))->trigger();
    flushDeletes();
    EXPECT_TRUE(main->MDIClient->subWindowList().isEmpty());
    EXPECT_EQ(sp_fakelist_frm, nullptr);
    EXPECT_EQ(sp_fakestaff_frm, nullptr);
    EXPECT_TRUE(rec->messages().isEmpty());
}

TEST_F(MainWindowTest, AModalItemIsShownModallyAndGoneAfterItCloses) {
    QPointer<QDialog> shown;
    bool variableSetWhileShown = false;
    // The recorder calls this in place of a dialog loop that would wait for the user; the returned
    // value is the dialog's result.
    rec->onModal([&](QDialog* d) {
        shown = d;
        // Has to be noted inside the callback, because the variable is null again by the time the
        // command returns.
        variableSetWhileShown = sp_fakedialog_frm == d;
        return int(QDialog::Accepted);
    });
    main->menuItem(QStringLiteral("N312"))->trigger();
    EXPECT_EQ(rec->modalCount(), 1);
    EXPECT_TRUE(variableSetWhileShown);
    flushDeletes();
    // The flush has freed the dialog itself; clearing the variable alone would leave shown
    // non-null.
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(sp_fakedialog_frm, nullptr);
    EXPECT_TRUE(main->MDIClient->subWindowList().isEmpty());

    main->N312Click(); // a fresh one each time
    EXPECT_EQ(rec->modalCount(), 2);
    EXPECT_EQ(sp_fakedialog_frm, nullptr);
}

TEST_F(MainWindowTest, AModalThatFailsWhileShownIsDroppedAndFreed) {
    QPointer<QDialog> shown;
    // The return type is written out because a lambda that does nothing but throw after the
    // assignment would be deduced as void.
    rec->onModal([&](QDialog* d) -> int {
        shown = d;
        throw std::runtime_error("failed while shown");
    });
    main->N312Click();
    EXPECT_EQ(rec->modalCount(), 1);
    // No flushDeletes comes before this check: when showing fails, the dialog must already be
    // freed on return from the command.
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(sp_fakedialog_frm, nullptr);
    // The exception's text is appended to the fixed prefix, so the user sees the reason.
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("无法打开窗口: failed while shown")});
}

TEST_F(MainWindowTest, AMaximisedChildStaysMaximisedOnTheNextClick) {
    main->N314Click();
    main->N301Click();
    QMdiSubWindow* list = nullptr;
    // The list's frame is no longer the active one after the second click, so it is found through
    // the widget it holds.
    for (QMdiSubWindow* s : main->MDIClient->subWindowList())
        if (s->widget() == sp_fakelist_frm) list = s;
    ASSERT_NE(list, nullptr);
    list->showMaximized();
    // Switches to the other child and back; being activated again must not bring the frame back to
    // its normal size.
    main->N301Click();
    main->N314Click();
    EXPECT_TRUE(list->isMaximized());
    EXPECT_EQ(main->MDIClient->activeSubWindow(), list);

    // The opposite case: a minimised child shows the user nothing, so a click on its item has to
    // restore it.
    list->showMinimized();
    main->N314Click();
    EXPECT_FALSE(list->isMinimized());
}

// Two kinds of failure: a class nobody registered goes to the log without a box, while a window
// that throws is both logged and reported to the user.
TEST_F(MainWindowTest, AWindowNotBuiltInIsLoggedAndOneThatFailsSaysWhy) {
    LogCapture log;
    main->N646Click(); // not registered
    main->N300Click(); // modal, not registered
    EXPECT_TRUE(rec->messages().isEmpty());
    for (const char* h : {"N646Click", "N300Click"}) {
        // The class name is read from the form table, so both handlers need an entry there and the
        // test follows a renamed class.
        const QString cls = QString::fromUtf16(shell::findFormCommand(QString::fromLatin1(h))->formClass);
        EXPECT_TRUE(log.logged(cls)) << cls.toStdString();
    }

    main->N302Click(); // its window throws while being made
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("无法打开窗口: cannot open")});
    EXPECT_TRUE(log.logged(QStringLiteral("cannot open")));
    EXPECT_TRUE(main->MDIClient->subWindowList().isEmpty());
    EXPECT_EQ(rec->modalCount(), 0);
    EXPECT_EQ(sp_broken_frm, nullptr);
}

TEST_F(MainWindowTest, RegisteredCommandsRunInsteadOfTheTable) {
    int runs = 0;
    LogCapture log;
    // The lambda holds references to locals of this test, so the command must be unregistered
    // before the test ends.
    shell::registerCommand(QStringLiteral("N805Click"), [&](Tsp_main_frm& m) {
        EXPECT_EQ(&m, main.get());
        ++runs;
        // The exception must stop inside the window's dispatch and reach the log; unlike a window
        // that fails to open, it brings up no box.
        throw std::runtime_error("dropped");
    });
    main->menuItem(QStringLiteral("N805"))->trigger();
    shell::unregisterCommand(QStringLiteral("N805Click"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_TRUE(log.logged(QStringLiteral("dropped"))) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowTest, WindowListShowsTheOpenChildren) {
    main->N314Click();
    main->N301Click();
    QMenu* menu = main->menuItem(QStringLiteral("N3"))->menu();
    ASSERT_NE(menu, nullptr);
    // A menu sends this signal just before it opens. The test never pops the menu up, so it sends
    // the signal by hand and reads the entries afterwards.
    emit menu->aboutToShow();
    QStringList titles;
    // The window entries are the checkable ones, which leaves out fixed items such as N4.
    for (QAction* a : menu->actions())
        if (a->isCheckable()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&1 商品信息"), QStringLiteral("&2 人员信息")}));
    // The last action is the entry of the second child, so triggering it must leave that child
    // active.
    menu->actions().constLast()->trigger();
    EXPECT_EQ(main->MDIClient->activeSubWindow()->widget(), sp_fakestaff_frm);
}

TEST_F(MainWindowTest, DesktopCommands) {
    // The calculator named in the settings; no text editor on this PATH.
    const QString calc = homeFile(QStringLiteral("mycalc"));
    QFile script(calc);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    // The owner's execute bit turns the plain file into a program that can be started.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The window was made in SetUp, before this value existed, so the command has to read the
    // setting when it runs.
    EXPECT_TRUE(
        ui::IniFile(ui::AppPaths::iniFile()).writeString(QStringLiteral("程序"), QStringLiteral("计算器"), calc));
    {
        // The narrowed PATH lasts for this block and ends before the later commands run.
        const testsupport::PathGuard path(home());
        main->N903Click();
        main->N904Click();
    }
    // Two commands ran but one launch is noted: without an editor on the PATH, the notepad command
    // ends in its message.
    ASSERT_EQ(rec->launches().size(), 1);
    EXPECT_EQ(rec->launches().first().first, calc);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("无法打开记事本!")});
    // The launchers speak in the program's own box, not as errors.
    const auto ownStyle = [this] {
        // Looks at whatever the recorder holds at the moment of the call, so it has to run before
        // rec->clear().
        for (const ui::Recorder::Message& m : rec->messages()) {
            EXPECT_EQ(m.icon, QMessageBox::Information) << m.text.toStdString();
            EXPECT_EQ(m.title, QStringLiteral("信息框")) << m.text.toStdString();
        }
    };
    ownStyle();
    rec->clear();

    main->menuItem(QStringLiteral("N905"))->trigger();
    ASSERT_EQ(rec->openedUrls().size(), 1);
    const QString help = ui::AppPaths::file(QStringLiteral("help/index.html"));
    EXPECT_TRUE(rec->openedUrls().first().endsWith(QStringLiteral("help/index.html")));
    // The command must have written the page to disk before handing over its address, so the file
    // can be read here.
    QFile f(help);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Norvale免费进销存 使用帮助")));

    main->N907Click(); // no address set: nothing
    EXPECT_EQ(rec->openedUrls().size(), 1);
    EXPECT_TRUE(ui::IniFile(ui::AppPaths::iniFile())
                    .writeString(QStringLiteral("系统"), QStringLiteral("网站"),
                                 QStringLiteral("https://example.org/invfree")));
    main->N907Click();
    // The recorder keeps adding: the help page is the first address and the web site the second.
    ASSERT_EQ(rec->openedUrls().size(), 2);
    EXPECT_EQ(rec->openedUrls().last(), QStringLiteral("https://example.org/invfree"));
    EXPECT_TRUE(rec->messages().isEmpty());

    // A desktop that opens nothing: the user is told instead of left waiting.
    rec->failLaunches();
    main->N905Click();
    main->N907Click();
    EXPECT_EQ(rec->texts(),
              (QStringList{QStringLiteral("无法打开帮助文件!"), QStringLiteral("无法打开系统网站!")}));
    ownStyle();
    // This drops the noted messages but not the failing mode, so the calculator below still cannot
    // start.
    rec->clear();
    main->N903Click(); // the configured calculator does not start
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("无法打开计算器!")});
    ownStyle();
}

// On the real desktop the help page and the web address open only when the opener says so;
// otherwise the user is told.
TEST_F(MainWindowTest, HelpAndWebsiteFollowWhatTheOpenerSays) {
    EXPECT_TRUE(ui::IniFile(ui::AppPaths::iniFile())
                    .writeString(QStringLiteral("系统"), QStringLiteral("网站"),
                                 QStringLiteral("https://example.org/invfree")));
    // From here on launches are no longer just noted but take the real route, which finds the fake
    // opener through the PATH.
    rec->passLaunchesToDesktop();
    const QString help = ui::AppPaths::file(QStringLiteral("help/index.html"));
    // Pairs a menu item with the message for a failed opening and the address the opener has to
    // receive.
    struct Command {
        const char* item;
        QString message;
        QString address; // as the opener gets it
    };
    // The help page is passed as a file URL in encoded form, where a space in the folder name
    // would read %20.
    const Command commands[] = {
        {"N905", QStringLiteral("无法打开帮助文件!"), QUrl::fromLocalFile(help).toString(QUrl::FullyEncoded)},
        {"N907", QStringLiteral("无法打开系统网站!"), QStringLiteral("https://example.org/invfree")},
    };
    // Runs both commands against each opener case. Each pair has its own folder, named after the
    // case and the item, so a record left by one opener cannot pass for that of another.
    for (const testsupport::OpenerCase& c : testsupport::kOpenerCases)
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(c.name) + ' ' + command.item);
            const QString bin = testsupport::fakeOpenerFolder(
                homeFile(QString::fromLatin1(c.name) + QLatin1Char('-') + QLatin1String(command.item)), c.opener);
            const testsupport::PathGuard path(bin);
            rec->clear();
            main->menuItem(QString::fromLatin1(command.item))->trigger();
            // A successful opening stays silent; a failed one gives exactly one message, the one
            // that belongs to the command.
            EXPECT_EQ(rec->texts(), c.opens ? QStringList{} : QStringList{command.message});
            // The address is compared just for openers that succeed; for the others the message is
            // the whole result.
            if (c.opens) {
                EXPECT_EQ(testsupport::openedBy(bin), command.address);
            }
        }
}

TEST_F(MainWindowTest, AHelpPageThatCannotBeWrittenIsNotOpened) {
    // A file where the help folder belongs: the page cannot be copied out.
    QFile blocker(homeFile(QStringLiteral("help")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LogCapture log;
    main->menuItem(QStringLiteral("N905"))->trigger();
    EXPECT_TRUE(rec->openedUrls().isEmpty());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("无法打开帮助文件!")});
    // The user gets the same message as for a failed opening, so the log is what tells the two
    // causes apart.
    EXPECT_TRUE(log.logged(QStringLiteral("help page not written")))
        << log.warnings().join(QLatin1Char('\n')).toStdString();
}

// The function is called before and after the setting is written, with no new window in between,
// so it must read the file at each call.
TEST_F(MainWindowTest, DatabasePasswordIsASettingWithItsDefault) {
    EXPECT_EQ(Tsp_main_frm::databasePassword(), QStringLiteral("qormafelt"));
    EXPECT_TRUE(ui::IniFile(ui::AppPaths::iniFile())
                    .writeString(QStringLiteral("数据库"), QStringLiteral("密码"), QStringLiteral("x1")));
    EXPECT_EQ(Tsp_main_frm::databasePassword(), QStringLiteral("x1"));
}

TEST_F(MainWindowTest, ExitQuestionNoKeepsTheWindow) {
    // No answer has been set on the recorder, and its reply then counts as a No.
    main->menuItem(QStringLiteral("N43"))->trigger();
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_EQ(rec->messages().first().text, QStringLiteral("真的要退出本系统吗?"));
    EXPECT_EQ(rec->messages().first().title, QStringLiteral("信息框"));
    EXPECT_EQ(rec->messages().first().icon, QMessageBox::Information);
    EXPECT_EQ(rec->messages().first().buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(main->isVisible());

    rec->answerYes();
    main->close();
    EXPECT_FALSE(main->isVisible());
    // Closing the window directly asks as well: one question from the menu item and one from
    // close().
    EXPECT_EQ(rec->messages().size(), 2);
}

TEST_F(MainWindowTest, ARestartThatCannotStartKeepsTheProgramAndSaysSo) {
    // Takes the lock that a running program holds, so the test can see whether a failed restart
    // gives it away.
    ASSERT_TRUE(shell::ProgramLock::acquire());
    rec->failLaunches();
    main->menuItem(QStringLiteral("N900"))->trigger();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("无法重新启动本系统!")});
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(shell::ProgramLock::held()) << "the folder stays guarded by the copy that goes on";
    // A second lock object on the same file acts as another copy of the program; a timeout of 0
    // makes tryLock answer at once.
    QLockFile second(ui::AppPaths::lockFile());
    EXPECT_FALSE(second.tryLock(0));
    // The lock does not belong to the fixture. Left held, it would get in the way of the next test
    // that acquires it.
    shell::ProgramLock::release();
}

TEST_F(MainWindowTest, ReloginStartsTheProgramAgainWithoutAsking) {
    ASSERT_TRUE(shell::ProgramLock::acquire());
    main->menuItem(QStringLiteral("N900"))->trigger();
    ASSERT_EQ(rec->launches().size(), 1);
    EXPECT_EQ(rec->launches().first().first, QCoreApplication::applicationFilePath());
    // The window closes without the exit question, since the user has already chosen to log in
    // again.
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_FALSE(main->isVisible());
    // The new copy finds the folder free.
    EXPECT_FALSE(shell::ProgramLock::held());
    QLockFile next(ui::AppPaths::lockFile());
    EXPECT_TRUE(next.tryLock(0));
}

// Right after the login the menu answers the keyboard, whether the bars came with the window
// or on their first use as at the start: Alt, then down the first menu to 人员信息 opens it.
TEST_F(MainWindowTest, TheMenuAnswersTheKeyboardRightAfterTheLogin) {
    // The fixture's window must be gone before another is made, because sp_main_frm and the
    // instance variables serve one main window at a time.
    main.reset();
    flushDeletes();
    for (const auto bars : {Tsp_main_frm::Bars::WithTheWindow, Tsp_main_frm::Bars::OnFirstUse}) {
        const char* what = bars == Tsp_main_frm::Bars::OnFirstUse ? "bars on first use" : "bars with the window";
        {
            // Lives in its own block so that it is destroyed before the flush and the check that
            // the instance variable is null.
            Tsp_main_frm w(nullptr, bars);
            w.loginSucceeded();
            QTest::keyClick(&w, Qt::Key_Alt);
            ASSERT_NE(w.MainMenu1->activeAction(), nullptr) << what;
            EXPECT_EQ(w.MainMenu1->activeAction()->text(), QStringLiteral("基础信息")) << what;
            // Opens the first menu with its first item, 部门信息, selected; the next Down therefore
            // lands on 人员信息, the second.
            QTest::keyClick(w.MainMenu1, Qt::Key_Down);
            // An open menu is a window of its own, so it is fetched from the application instead
            // of from the main window.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << what;
            QTest::keyClick(menu, Qt::Key_Down);
            ASSERT_NE(menu->activeAction(), nullptr) << what;
            EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("人员信息")) << what;
            QTest::keyClick(menu, Qt::Key_Return);
            ASSERT_NE(sp_fakestaff_frm, nullptr) << what;
            EXPECT_EQ(w.mdiChildren(), QList<QWidget*>{sp_fakestaff_frm}) << what;
        }
        flushDeletes();
        EXPECT_EQ(sp_fakestaff_frm, nullptr) << what;
    }
}

// What the bars look like and where the window stands: a window whose bars are built on first
// use shows the very same as one built with them.
struct BarsPicture {
    // One line of text per action and per panel, so a failed comparison shows which entry differs.
    QStringList menu, panels;
    // The normal geometry is kept apart because a maximised window hides a wrong restored size.
    QRect geometry, normal;
    Qt::WindowStates state;
    bool operator==(const BarsPicture&) const = default;
};

// Walks the actions depth first and writes one line for each. The third field joins four flags: a
// visible, enabled item that is neither separator nor checkable gives 1100.
void listActions(const QList<QAction*>& actions, const QString& indent, QStringList& out) {
    for (const QAction* a : actions) {
        out << indent + QStringLiteral("%1|%2|%3%4%5%6|%7")
                            .arg(a->objectName(), a->text())
                            .arg(a->isVisible())
                            .arg(a->isEnabled())
                            .arg(a->isSeparator())
                            .arg(a->isCheckable())
                            .arg(a->shortcut().toString());
        // The submenu's object name is added to the prefix, so an action that moved to another
        // menu shows up as a difference.
        if (a->menu()) listActions(a->menu()->actions(), indent + a->menu()->objectName() + QLatin1Char('/'), out);
    }
}

// The bars must exist already, since both pointers are dereferenced here; the caller performs the
// use that builds them first.
BarsPicture pictureOf(Tsp_main_frm& w) {
    BarsPicture p;
    listActions(w.MainMenu1->actions(), QString(), p.menu);
    for (int i = 0; i < 4; ++i) {
        const QLabel* l = w.StatusBar1->findChild<QLabel*>(QStringLiteral("StatusBar1Panel%1").arg(i));
        // The clock's digits change between the two windows; its form must not.
        QString text = l->text();
        // Each digit becomes a 9, so 14:05:09 reads 99:99:99 whatever the time, while a missing
        // digit or separator still shows.
        if (i == 3) text.replace(QRegularExpression(QStringLiteral("\\d")), QStringLiteral("9"));
        p.panels << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(text)
                        .arg(l->minimumWidth())
                        .arg(l->maximumWidth())
                        .arg(int(l->alignment()))
                        .arg(l->frameStyle())
                        .arg(w.StatusBar1->isSizeGripEnabled());
    }
    p.geometry = w.geometry();
    p.normal = w.normalGeometry();
    p.state = w.windowState();
    return p;
}

TEST_F(ShellTest, BarsBuiltOnFirstUseAreTheBarsBuiltWithTheWindow) {
    // Each entry is a way to touch the bars for the first time. The same act runs on both kinds of
    // window, so any difference comes from when the bars were built.
    const struct {
        const char* use;
        std::function<void(Tsp_main_frm&)> act;
    } uses[] = {
        {"shown", [](Tsp_main_frm& w) { w.show(); }},
        {"the login's end", [](Tsp_main_frm& w) { w.loginSucceeded(); }},
        {"the end of a login shown first",
         [](Tsp_main_frm& w) {
             {
                 // The login form is destroyed at the end of this block, before the login is
                 // reported as done.
                 Tsp_userenter_frm login(w);
                 login.show();
                 QCoreApplication::processEvents();
             }
             w.loginSucceeded();
         }},
        {"a panel set", [](Tsp_main_frm& w) { w.setStatusPanel(2, QString()); }},
        {"a panel read", [](Tsp_main_frm& w) { (void)w.statusPanel(1); }},
        {"an item looked up", [](Tsp_main_frm& w) { EXPECT_NE(w.menuItem(QStringLiteral("N43")), nullptr); }},
    };
    for (const auto& u : uses) {
        // The two windows live in separate blocks, one after the other; what remains for the
        // comparison is their pictures.
        BarsPicture with, onUse;
        {
            Tsp_main_frm w;
            u.act(w);
            with = pictureOf(w);
        }
        {
            Tsp_main_frm w(nullptr, Tsp_main_frm::Bars::OnFirstUse);
            // Until the first use both pointers are null, so code that runs earlier has to go
            // through functions such as menuItem or statusPanel.
            EXPECT_EQ(w.MainMenu1, nullptr) << u.use;
            EXPECT_EQ(w.StatusBar1, nullptr) << u.use;
            // Putting off the bars must not put off the database connection, which is open as soon
            // as the window is made.
            EXPECT_TRUE(w.ADOConnection1->connected()) << u.use;
            u.act(w);
            ASSERT_NE(w.MainMenu1, nullptr) << u.use;
            onUse = pictureOf(w);
        }
        // Two empty lists would compare equal, so this makes sure that a real menu was listed.
        EXPECT_GT(with.menu.size(), 100) << u.use;
        EXPECT_EQ(onUse.menu, with.menu) << u.use;
        EXPECT_EQ(onUse.panels, with.panels) << u.use;
        EXPECT_EQ(onUse.geometry, with.geometry) << u.use;
        EXPECT_EQ(onUse.normal, with.normal) << u.use;
        EXPECT_EQ(onUse.state, with.state) << u.use;
    }
}

} // namespace
