/*
 * Drives the login window over a real database file and checks the messages it shows, the rows and
 * user file it leaves, and whether the main window appears. The fixture builds a main window and a
 * login on it; enter() fills the boxes and runs the OK handler, rec collects the message boxes and
 * ends counts the programEnds signals. Showing the login is what checks the database version,
 * fills the lists and creates default rows, so data a test needs goes in before show(). Tests that
 * rewrite the database file destroy main first, then build main and login anew in that order.
 */
#include "shell/login.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "shell/sp_userenter.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/office/password.h"
#include "platform/ui/apppaths.h"
#include "platform/ui/inifile.h"

#include "shell/schema/program_schema.h"
#include "support/shellfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <sqlite3.h>

#include <functional>

namespace {

// Also the expected text when no database could be opened at all: the login does not tell the two
// cases apart.
const QString kVersionMessage = QStringLiteral("数据库与此系统版本不符合,请与供应商联系!");
// Shown for the first and second failed password; the third failure shows kThird in its place, not
// after it.
const QString kWrong = QStringLiteral("操作员姓名或密码有误!");
const QString kThird = QStringLiteral("登录错误超过三次,本系统将关闭!");

// The login is built on *main, so whoever replaces main must build a new login too and drop the
// old pointer.
class LoginTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startAgain();
    }
    // A new main window and login, as at a new start, their ends counted afresh.
    void startAgain() {
        // Assigning a new window without this would construct it while the old one still lived,
        // with two connections open on the same file.
        main.reset();
        // Cleared after the old windows are gone, so that a signal sent during their destruction
        // is not counted for the new ones.
        ends = 0;
        main = std::make_unique<Tsp_main_frm>();
        login = new Tsp_userenter_frm(*main);
        // A login that a test builds itself is not connected here, so ends says nothing about it.
        QObject::connect(login, &Tsp_userenter_frm::programEnds, [this]() { ++ends; });
    }
    void TearDown() override {
        // The environment belongs to the whole process. Clearing it here rather than in the test
        // also covers a test that an ASSERT ends early.
        qunsetenv("INVFREE_AUTOLOGIN");
        main.reset();
        ShellTest::TearDown();
    }

    // Looked up at each call, so it follows startAgain(); it must not be called between
    // main.reset() and the next main.
    db::Connection* db() const { return main->ADOConnection1; }

    // Returns the first field of the first row as a number, so it serves for min(id) or a single
    // setting as well as for count(*).
    qint64 count(const QString& sql) const {
        db::Query q(nullptr, db());
        q.sql().add(sql);
        q.open();
        return q.field(0).asInteger();
    }

    // Stores the password as the hash that the login verifies. Call it before show(), which reads
    // the operators into the list; with a row present the default administrator is not created.
    void addOperator(const QString& code, const QString& name, const QString& password,
                     const QString& rights = QString()) {
        db::Query q(nullptr, db());
        q.sql().add(QStringLiteral("insert into sp_czyb (czybh,czyxm,czymm,czyqx) values (:b,:x,:m,:q)"));
        q.paramByName(QStringLiteral("b")).setAsString(code);
        q.paramByName(QStringLiteral("x")).setAsString(name);
        q.paramByName(QStringLiteral("m")).setAsString(office::hashPassword(password));
        q.paramByName(QStringLiteral("q")).setAsString(rights);
        q.execSql();
    }

    // Keeps the order of the list, so comparing the result checks the order as well as the texts.
    static QStringList items(const QComboBox* box) {
        QStringList l;
        for (int i = 0; i < box->count(); ++i)
            l << box->itemText(i);
        return l;
    }

    // Sets the edit text instead of choosing an index, so texts missing from the list can be tried
    // too. The company box is left as it stands, and the handler runs directly, without mouse or
    // focus.
    void enter(const QString& op, const QString& password) {
        login->username_CB->setEditText(op);
        login->password_EDT->setText(password);
        login->SpeedButton1Click();
    }

    // Delivers a press straight to w and returns when it has been handled. It needs neither an
    // active window nor the focus, and no release follows.
    void key(QWidget* w, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }

    std::unique_ptr<Tsp_main_frm> main;
    // Not deleted by the fixture itself; set again wherever main is replaced.
    Tsp_userenter_frm* login = nullptr;
    // Number of programEnds signals since the last startAgain(): 0 after a successful login, 1
    // after an exit or a third wrong password.
    int ends = 0;
};

// With no operators and no company in the file, showing the login writes one of each and selects
// them, without a message.
TEST_F(LoginTest, EmptyTablesGetTheDefaultCompanyAndAdministrator) {
    ASSERT_EQ(count(QStringLiteral("select count(*) from sp_czyb")), 0);
    login->show();
    EXPECT_TRUE(rec->messages().isEmpty()) << rec->lastText().toStdString();
    EXPECT_EQ(items(login->ComboBox1), QStringList{QStringLiteral("Norvale软件工作室")});
    EXPECT_EQ(login->ComboBox1->currentText(), QStringLiteral("Norvale软件工作室"));
    EXPECT_EQ(items(login->username_CB), QStringList{QStringLiteral("管理员[00000]")});
    EXPECT_EQ(login->username_CB->currentText(), QStringLiteral("管理员[00000]"));
    // attempts() is the number of the try now due, not of the failures so far: it is 1 before
    // anything was entered.
    EXPECT_EQ(login->attempts(), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_gsxxb where gsmc='Norvale软件工作室'")), 1);

    db::Query q(nullptr, db());
    q.sql().add(QStringLiteral("select czyxm,czymm from sp_czyb where czybh='00000'"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("czyxm").asString(), QStringLiteral("管理员"));
    // Stored as a hash of the empty default, never as text.
    EXPECT_TRUE(office::verifyPassword(QString(), q.fieldByName("czymm").asString()));
    EXPECT_FALSE(q.fieldByName("czymm").asString().isEmpty());
}

// Two Chinese and two Latin characters make four stars, so the count goes by characters and not by
// bytes; text() still gives what was typed.
TEST_F(LoginTest, ThePasswordShowsEachCharacterAsAStar) {
    login->show();
    login->password_EDT->setText(QStringLiteral("密码ab"));
    EXPECT_EQ(login->password_EDT->displayText(), QStringLiteral("****"));
    EXPECT_EQ(login->password_EDT->text(), QStringLiteral("密码ab"));
}

// The buttons are drawn by the window's own style; they look exactly as the style sheet they
// had drew them, in every state a user can bring them to (neither takes the focus), over the
// application's style and over another one.
TEST_F(LoginTest, TheButtonsLookAsTheirStyleSheetDrewThem) {
    // The style belongs to the whole application, so its name is kept here and set again at the
    // end for the tests that follow.
    const QString original = QApplication::style()->name();
    for (const QString& styleName : {original, QStringLiteral("windows")}) {
        SCOPED_TRACE(styleName.toStdString());
        // The first pass keeps the style object already in use; a new one is made just when the
        // name differs.
        if (styleName != QApplication::style()->name()) QApplication::setStyle(QStyleFactory::create(styleName));
        ASSERT_EQ(QApplication::style()->name(), styleName);
        // Both windows are built after the style is set and deleted before the next pass, so
        // neither carries anything over from another style.
        auto* own = new Tsp_userenter_frm(*main);
        auto* sheet = new Tsp_userenter_frm(*main);
        for (QPushButton* b : {sheet->SpeedButton1, sheet->SpeedButton3}) {
            // Takes the button's own style away, so that the sheet draws over the application's
            // style. Left in place, it would be the base of the sheet and the comparison would
            // lose its reference.
            b->setStyle(nullptr);
            b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #8fa9c6; border-radius: 3px; "
                                            "background: rgba(255,255,255,150); }"
                                            "QPushButton:hover { background: #ffffff; }"));
        }
        // Side by side, each pictured as the active window with the password typed and focused.
        for (Tsp_userenter_frm* w : {own, sheet}) {
            w->show();
            w->password_EDT->setText(QStringLiteral("ab"));
        }
        // Puts the second window 20 pixels to the right of the first: with own at x 100 and 400
        // wide, sheet goes to x 520. Otherwise one could cover the other and take the pointer
        // meant for it.
        sheet->move(own->pos() + QPoint(own->width() + 20, 0));
        QApplication::processEvents();
        const auto picture = [](Tsp_userenter_frm* w, QPushButton* b, bool hovered, bool down) {
            QApplication::setActiveWindow(w);
            w->password_EDT->setFocus();
            // Each picture starts with the pointer on the password box. This takes it off a button
            // hovered for the picture before and is also where it stays when hovered is false.
            QTest::mouseMove(w->password_EDT);
            QApplication::processEvents();
            if (hovered) QTest::mouseMove(b);
            // On a display the pointer's coming and going arrive as events of their own.
            for (int i = 0; i < 100 && b->underMouse() != hovered; ++i)
                QTest::qWait(10);
            // setDown() draws the button as pressed without sending pressed or clicked, so no
            // login or exit is started by the picture.
            b->setDown(down);
            QApplication::processEvents();
            EXPECT_EQ(b->underMouse(), hovered);
            // The mouse coming and going repaints the button.
            EXPECT_TRUE(b->testAttribute(Qt::WA_Hover));
            // Grabs the whole window and not just the button, so a difference painted beside the
            // button is found too.
            QImage image = w->grab().toImage();
            b->setDown(false);
            return image;
        };
        // Hovered and down vary separately: a shortcut presses a button while the pointer is
        // elsewhere, which looks different from a press with the mouse.
        struct Case {
            const char* what;
            bool hovered, down;
        } cases[] = {{"as shown", false, false},
                     {"under the mouse", true, false},
                     {"pressed", true, true},
                     {"pressed by its shortcut", false, true}};
        // 0 takes the OK button and 1 the exit button; with four cases each that makes eight
        // comparisons for a style.
        for (int which = 0; which < 2; ++which) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(which ? "exit button, " : "OK button, ") + c.what);
                // The list is evaluated from left to right: own is activated and pictured, then
                // sheet. They cannot be prepared together, as there is one pointer and one active
                // window.
                const QImage pictures[2] = {
                    picture(own, which ? own->SpeedButton3 : own->SpeedButton1, c.hovered, c.down),
                    picture(sheet, which ? sheet->SpeedButton3 : sheet->SpeedButton1, c.hovered, c.down)};
                ASSERT_FALSE(pictures[0].isNull());
                // The loops below read both pictures at the same coordinates, so unequal sizes
                // must stop the test here.
                ASSERT_EQ(pictures[0].size(), pictures[1].size());
                int differing = 0;
                QPoint first(-1, -1);
                // differing++ runs just for unequal pixels and equals 0 at the first of them, so
                // first keeps the topmost, leftmost one in that row. With differences at (5,2) and
                // (3,4) it ends as (5,2) and differing as 2.
                for (int y = 0; y < pictures[0].height(); ++y)
                    for (int x = 0; x < pictures[0].width(); ++x)
                        if (pictures[0].pixel(x, y) != pictures[1].pixel(x, y) && differing++ == 0)
                            first = QPoint(x, y);
                EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
            }
        }
        delete own;
        delete sheet;
    }
    QApplication::setStyle(QStyleFactory::create(original));
    EXPECT_EQ(QApplication::style()->name(), original);
}

// The login's boxes are placed before they are made editable; each stands, fits its text field
// and looks as a box made editable first and placed afterwards.
TEST_F(LoginTest, TheBoxesStandAndLookAsBoxesPlacedAfterTheyWereMadeEditable) {
    login->show();
    QApplication::processEvents();
    for (QComboBox* box : {login->ComboBox1, login->username_CB}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The reference box: a child of the same window, so that it has the same coordinates and
        // inherits the same look as the box it is compared with.
        auto* before = new QComboBox(login);
        // Must come before setGeometry(), as this order is what the test compares against, and
        // before completer(), which has an object to return once the box is editable.
        before->setEditable(true);
        before->setInsertPolicy(QComboBox::NoInsert);
        before->completer()->setCompletionMode(QCompleter::PopupCompletion);
        before->completer()->setFilterMode(Qt::MatchContains);
        before->setGeometry(box->geometry());
        before->addItems(items(box));
        // Set after the items, because adding items to an empty box selects the first one and
        // replaces the text.
        before->setEditText(box->currentText());
        before->show();
        // The pointer away from both, so that neither is drawn under the mouse.
        QTest::mouseMove(login->Label1);
        // Waits up to a second (100 times 10 ms) for the pointer to be gone; both boxes lie on the
        // same spot, so both are asked.
        for (int i = 0; i < 100 && (box->underMouse() || before->underMouse()); ++i)
            QTest::qWait(10);
        QApplication::processEvents();
        EXPECT_EQ(box->geometry(), before->geometry());
        EXPECT_EQ(box->lineEdit()->geometry(), before->lineEdit()->geometry());
        EXPECT_EQ(box->sizeHint(), before->sizeHint());
        EXPECT_EQ(box->minimumSizeHint(), before->minimumSizeHint());
        // grab() renders the widget itself and not the screen, so it does not matter that one box
        // covers the other.
        const QImage pictures[2] = {box->grab().toImage(), before->grab().toImage()};
        ASSERT_FALSE(pictures[0].isNull());
        EXPECT_EQ(pictures[0], pictures[1]);
        delete before;
    }
}

// Pictures of the login for a person to look at, saved where INVFREE_SHOTS points (skipped
// unless it is set): as it opens, with a typed password, each button under the mouse and pressed.
TEST_F(LoginTest, Pictures) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // An ordinary run ends here, before any directory is made or file written.
    if (dir.isEmpty()) GTEST_SKIP() << "INVFREE_SHOTS not set";
    QDir().mkpath(dir);
    login->show();
    QApplication::processEvents();
    // Handles waiting events first so that the picture shows the latest state; the name "shown"
    // gives login-shown.png in the directory.
    const auto save = [&](const QString& name) {
        QApplication::processEvents();
        EXPECT_TRUE(login->grab().save(dir + QStringLiteral("/login-") + name + QStringLiteral(".png")));
    };
    save(QStringLiteral("shown"));
    login->password_EDT->setText(QStringLiteral("密码ab"));
    save(QStringLiteral("password"));
    for (QPushButton* b : {login->SpeedButton1, login->SpeedButton3}) {
        // Leaves the previous button first, so that moving onto this one counts as entering it.
        QTest::mouseMove(login->password_EDT);
        QApplication::processEvents();
        QTest::mouseMove(b);
        // On a display the pointer's arrival comes back as an event of its own.
        for (int i = 0; i < 100 && !b->underMouse(); ++i)
            QTest::qWait(10);
        EXPECT_TRUE(b->underMouse()) << b->objectName().toStdString();
        save(b->objectName() + QStringLiteral("-hovered"));
        b->setDown(true);
        save(b->objectName() + QStringLiteral("-pressed"));
        b->setDown(false);
    }
}

// The setting must be written before show(), because that is when the administrator's row and its
// hash are created.
TEST_F(LoginTest, TheInitialAdministratorPasswordIsAnInstallationSetting) {
    EXPECT_TRUE(
        ui::IniFile(ui::AppPaths::iniFile())
            .writeString(QStringLiteral("系统"), QStringLiteral("管理员初始密码"), QStringLiteral("k3y-of-site")));
    login->show();
    db::Query q(nullptr, db());
    q.sql().add(QStringLiteral("select czymm from sp_czyb where czybh='00000'"));
    q.open();
    const QString stored = q.fieldByName("czymm").asString();
    // The file must not contain the password as readable text, not even as part of a longer value.
    EXPECT_FALSE(stored.contains(QStringLiteral("k3y-of-site")));
    EXPECT_TRUE(office::verifyPassword(QStringLiteral("k3y-of-site"), stored));

    // With the setting in force the empty default no longer works. This uses up one of the three
    // tries, and the next line still gets in with the second.
    enter(Tsp_userenter_frm::administratorText(), QString());
    EXPECT_EQ(rec->lastText(), kWrong);
    enter(Tsp_userenter_frm::administratorText(), QStringLiteral("k3y-of-site"));
    EXPECT_TRUE(login->loggedIn());
}

// The user file holds one line of the form name[code]. A line that matches no operator, or an
// empty file, selects the administrator without a message.
TEST_F(LoginTest, UserFileChoosesTheLastOperatorAndAStaleOneFallsBack) {
    addOperator(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
    addOperator(QStringLiteral("00007"), QStringLiteral("李四"), QStringLiteral("x"));
    struct Case {
        QByteArray file;
        QString selected;
    };
    const Case cases[] = {
        {"李四[00007]\n", QStringLiteral("李四[00007]")},
        {"王五[00009]\n", QStringLiteral("管理员[00000]")},
        {"", QStringLiteral("管理员[00000]")},
    };
    for (const Case& c : cases) {
        // Opening for writing also empties the file, so nothing of the previous case remains; it
        // is closed before the login reads it.
        QFile f(ui::AppPaths::userFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.file);
        f.close();
        // The file is read when the window is shown, so one window can serve all the cases if it
        // is hidden in between.
        login->hide();
        login->show();
        EXPECT_EQ(login->username_CB->currentText(), c.selected) << c.file.toStdString();
    }
    EXPECT_TRUE(rec->messages().isEmpty());
}

// Follows one successful login through all it leaves behind: the global records, the settings
// rows, the user file, the log, the status bar and the two windows.
TEST_F(LoginTest, AdministratorLoginFillsRecordsSettingsLogAndStatusBar) {
    db()->exec(
        QStringLiteral("insert into sp_gsxxb (gsmc,gsdz,lxdh,gscz) values ('北方商行','长街1号','123','456')"));
    // Leaves just the dj row, with 4 instead of a default, so that filling in missing settings can
    // be told from overwriting present ones.
    db()->exec(QStringLiteral("delete from sp_szb"));
    db()->exec(QStringLiteral("insert into sp_szb (gjz,mc,sz) values ('dj','单价',4)"));
    addOperator(QStringLiteral("00000"), QStringLiteral("管理员"), QString(), QStringLiteral("0101"));
    login->show();
    EXPECT_EQ(login->ComboBox1->currentText(), QStringLiteral("北方商行"));
    enter(Tsp_userenter_frm::administratorText(), QString());
    ASSERT_TRUE(login->loggedIn()) << rec->lastText().toStdString();
    EXPECT_TRUE(rec->messages().isEmpty());

    EXPECT_EQ(sp_user.czybh, QStringLiteral("00000"));
    EXPECT_EQ(sp_user.czyxm, QStringLiteral("管理员"));
    EXPECT_EQ(sp_user.czyqx, QStringLiteral("0101"));
    EXPECT_EQ(sp_gsxx.gsmc, QStringLiteral("北方商行"));
    EXPECT_EQ(sp_gsxx.gsdz, QStringLiteral("长街1号"));
    EXPECT_EQ(sp_gsxx.lxdh, QStringLiteral("123"));
    EXPECT_EQ(sp_gsxx.gscz, QStringLiteral("456"));
    // The number stored becomes the count of optional decimals: the default 2 gives 0.## and the 4
    // stored for dj gives 0.####.
    EXPECT_EQ(sp_sz.sn, QStringLiteral("0.##"));
    EXPECT_EQ(sp_sz.dj, QStringLiteral("0.####"));
    EXPECT_EQ(sp_sz.ze, QStringLiteral("0.##"));
    EXPECT_EQ(sp_sz.bh, 1);
    // Missing keys got their rows; the present one was left alone.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_szb")), 4);
    // This reads the value of sz, not a number of rows: the 4 put in above is still there.
    EXPECT_EQ(count(QStringLiteral("select sz from sp_szb where gjz='dj'")), 4);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_szb where gjz='bh' and mc='自动生成编号' and sz=1")),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_szb where gjz='sn' and mc='数量' and sz=2")), 1);

    // Written in the name[code] form that the next start looks up in the operator list; trimmed()
    // drops the line end.
    QFile f(ui::AppPaths::userFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readLine()).trimmed(), QStringLiteral("管理员[00000]"));

    db::Query q(nullptr, db());
    q.sql().add(QStringLiteral("select czybh,czyxm,nrms,jsjmc,ipdz from sp_czrzb"));
    q.open();
    // Exactly one row: a login is logged once, with the computer's name and address beside the
    // operator.
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("czybh").asString(), QStringLiteral("00000"));
    EXPECT_EQ(q.fieldByName("nrms").asString(), QStringLiteral("登录系统"));
    EXPECT_EQ(q.fieldByName("jsjmc").asString(), LocalComputerName());
    EXPECT_EQ(q.fieldByName("ipdz").asString(), LocalIpAddress());

    EXPECT_EQ(main->statusPanel(0), QStringLiteral("公司名称:北方商行"));
    EXPECT_EQ(main->statusPanel(1),
              QStringLiteral("服务器:") + LocalComputerName() + QStringLiteral("  账套名称:sp_data"));
    EXPECT_EQ(main->statusPanel(2), QStringLiteral("操作员:管理员"));
    EXPECT_TRUE(main->statusPanel(3).startsWith(QStringLiteral("当前日期:")));
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(main->isVisible());
    // After the login the global pointer leads to this window, which is hidden but still exists.
    EXPECT_EQ(sp_userenter_frm, login);
    EXPECT_EQ(ends, 0);
}

// The code in brackets decides whose row is checked, so two operators of one name keep separate
// passwords and rights.
TEST_F(LoginTest, OperatorsOfOneNameAreToldApartByCode) {
    addOperator(QStringLiteral("00001"), QStringLiteral("张三"), QStringLiteral("aa"), QStringLiteral("r1"));
    addOperator(QStringLiteral("00002"), QStringLiteral("张三"), QStringLiteral("bb"), QStringLiteral("r2"));
    login->show();
    // Just these two: the default administrator is not added to a table that already has
    // operators.
    EXPECT_EQ(items(login->username_CB),
              (QStringList{QStringLiteral("张三[00001]"), QStringLiteral("张三[00002]")}));
    // The first one's password does not open the second one.
    enter(QStringLiteral("张三[00002]"), QStringLiteral("aa"));
    EXPECT_EQ(rec->lastText(), kWrong);
    EXPECT_FALSE(login->loggedIn());
    enter(QStringLiteral("张三[00002]"), QStringLiteral("bb"));
    ASSERT_TRUE(login->loggedIn());
    EXPECT_EQ(sp_user.czybh, QStringLiteral("00002"));
    EXPECT_EQ(sp_user.czyqx, QStringLiteral("r2"));
}

// The window stays open for two failures and closes on the third with its own message and one
// programEnds.
TEST_F(LoginTest, TwoWrongPasswordsAreToldAndTheThirdEndsTheProgram) {
    addOperator(QStringLiteral("00000"), QStringLiteral("管理员"), QStringLiteral("right"));
    login->show();
    enter(Tsp_userenter_frm::administratorText(), QStringLiteral("wrong1"));
    enter(Tsp_userenter_frm::administratorText(), QStringLiteral("wrong2"));
    EXPECT_EQ(rec->texts(), (QStringList{kWrong, kWrong}));
    EXPECT_TRUE(login->isVisible());
    // The wrong password stays in the box, selected, so typing again replaces it.
    EXPECT_EQ(login->password_EDT->selectedText(), QStringLiteral("wrong2"));
    EXPECT_EQ(ends, 0);
    enter(Tsp_userenter_frm::administratorText(), QStringLiteral("wrong3"));
    EXPECT_EQ(rec->texts(), (QStringList{kWrong, kWrong, kThird}));
    EXPECT_EQ(rec->messages().last().title, QStringLiteral("信息框"));
    EXPECT_EQ(rec->messages().last().icon, QMessageBox::Information);
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(ends, 1);
    // A failed login leaves no trace: no operator set, no row in the log and no user file.
    EXPECT_TRUE(sp_user.czybh.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_czrzb")), 0);
    EXPECT_FALSE(QFile::exists(ui::AppPaths::userFile()));
}

// The login makes room before it writes its own row: 2001 rows less the 500 oldest plus the new
// one make 1502.
TEST_F(LoginTest, AFullLogDropsItsOldestFiveHundredRows) {
    // One transaction for all the rows; otherwise SQLite would commit each of the 2001 inserts on
    // its own, which is slow.
    db()->beginTrans();
    db::Query ins(nullptr, db());
    ins.sql().add(QStringLiteral(
        "insert into sp_czrzb (czrq,czybh,czyxm,nrms) values ('2026-01-01 08:00:00','1','甲','登录系统')"));
    for (int i = 0; i < 2001; ++i)
        ins.execSql();
    db()->commitTrans();
    // Read from the table instead of assumed, so the check below holds wherever the ids start:
    // from 1 the lowest becomes 501.
    const qint64 firstId = count(QStringLiteral("select min(id) from sp_czrzb"));
    login->show();
    enter(Tsp_userenter_frm::administratorText(), QString());
    ASSERT_TRUE(login->loggedIn());
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_czrzb")), 1502);
    EXPECT_EQ(count(QStringLiteral("select min(id) from sp_czrzb")), firstId + 500);
    // The filler rows carry the same text in nrms, so the operator's code is what picks out the
    // new row.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_czrzb where nrms='登录系统' and czybh='00000'")), 1);
}

// The version is changed on the open connection before show(), which makes the check, tells of the
// mismatch and fills neither list.
TEST_F(LoginTest, AnotherDatabaseVersionLeavesEmptyListsAndNobodyGetsIn) {
    db()->exec(QStringLiteral("update sp_xtbb set xtbb='V1.00.00'"));
    login->show();
    EXPECT_EQ(rec->texts(), QStringList{kVersionMessage});
    EXPECT_EQ(rec->messages().first().title, QStringLiteral("信息框"));
    EXPECT_EQ(login->ComboBox1->count(), 0);
    EXPECT_EQ(login->username_CB->count(), 0);
    rec->clear();
    login->SpeedButton1Click();
    // The company is checked first, and with no list filled its box is empty.
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("公司名称不能为空!")});
    // Typing does not help either.
    rec->clear();
    login->ComboBox1->setEditText(QStringLiteral("Norvale软件工作室"));
    enter(Tsp_userenter_frm::administratorText(), QString());
    // A typed company must be one of the list's entries, and the list is empty, so even the right
    // name is refused.
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有这个公司名称,请从下拉框中选择!")});
    EXPECT_FALSE(login->loggedIn());
    // The refusal comes before the default rows are written: a file of another version gets no
    // administrator.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_czyb")), 0);
}

TEST_F(LoginTest, AnotherDatabaseVersionRefusesEvenTheAutomaticLogin) {
    // An empty password is what the automatic login accepts, so the version is the one reason left
    // for refusing here.
    addOperator(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
    db()->exec(QStringLiteral("update sp_xtbb set xtbb='V1.00.00'"));
    login->show();
    EXPECT_FALSE(login->autoLogin(QStringLiteral("00000")));
    EXPECT_FALSE(login->loggedIn());
    EXPECT_TRUE(sp_user.czybh.isEmpty());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_czrzb")), 0);
}

// The checks run in a fixed order and stop at the first that fails: company empty, company
// unknown, operator empty, operator unknown. The second case leaves the operator empty as well and
// still gets the company's message.
TEST_F(LoginTest, TextsNotInTheListsAreRefusedInOrder) {
    addOperator(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
    login->show();
    struct Case {
        QString company, op, message;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("管理员[00000]"), QStringLiteral("公司名称不能为空!")},
        {QStringLiteral("南方商行"), QString(), QStringLiteral("没有这个公司名称,请从下拉框中选择!")},
        {QStringLiteral("Norvale软件工作室"), QString(), QStringLiteral("操作员不能为空!")},
        {QStringLiteral("Norvale软件工作室"), QStringLiteral("管理员"),
         QStringLiteral("没有这个操作员,请从下拉框中选择!")},
        {QStringLiteral("Norvale软件工作室"), QStringLiteral("管理员[00001]"),
         QStringLiteral("没有这个操作员,请从下拉框中选择!")},
    };
    for (const Case& c : cases) {
        rec->clear();
        login->ComboBox1->setEditText(c.company);
        enter(c.op, QString());
        EXPECT_EQ(rec->texts(), QStringList{c.message}) << c.message.toStdString();
    }
    // Refusals of the texts do not count as failed passwords.
    EXPECT_EQ(login->attempts(), 1);
    EXPECT_FALSE(login->loggedIn());
    // The company typed in the second case was not added to the list by being entered.
    EXPECT_EQ(login->ComboBox1->count(), 1);
}

TEST_F(LoginTest, WithoutADatabaseTheListsStayEmpty) {
    // Closes the connection, so that the file can be overwritten without the old window still
    // using it.
    main.reset();
    {
        QFile f(ui::AppPaths::database());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 letters x lack the header of an SQLite file, so the opening fails. The block closes
        // the file, and so writes it out, before the next window opens it.
        f.write(QByteArray(4096, 'x'));
    }
    main = std::make_unique<Tsp_main_frm>();
    ASSERT_FALSE(main->ADOConnection1->connected());
    login = new Tsp_userenter_frm(*main);
    // Drops whatever the main window said while opening, so that the next check sees the login's
    // message alone.
    rec->clear();
    login->show();
    EXPECT_EQ(rec->texts(), QStringList{kVersionMessage});
    EXPECT_EQ(login->ComboBox1->count(), 0);
    EXPECT_EQ(login->username_CB->count(), 0);
    rec->clear();
    login->ComboBox1->setEditText(QStringLiteral("Norvale软件工作室"));
    enter(Tsp_userenter_frm::administratorText(), QString());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有这个公司名称,请从下拉框中选择!")});
    EXPECT_FALSE(login->loggedIn());
    // Nor does the automatic login of the empty-password administrator.
    EXPECT_FALSE(login->autoLogin(QStringLiteral("00000")));
    EXPECT_FALSE(login->loggedIn());
    EXPECT_TRUE(sp_user.czybh.isEmpty());
    EXPECT_FALSE(main->isVisible());
}

TEST_F(LoginTest, EnterLogsInAndEscapeEndsTheProgram) {
    login->show();
    // Nothing needs to be typed: the tables were empty, so the default administrator is selected
    // and has the empty password.
    key(login->password_EDT, Qt::Key_Return);
    EXPECT_TRUE(login->loggedIn());
    EXPECT_EQ(ends, 0);

    // A second window, as at a new start.
    startAgain();
    login->show();
    // Sent to the edit inside the combo box, so the key must end the program from there too and
    // not just close a list.
    key(login->ComboBox1->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(login->isVisible());
    EXPECT_FALSE(login->loggedIn());
    EXPECT_EQ(ends, 1);
}

// The keyboard and the mouse reach the buttons as a user would: each caption's Alt shortcut
// and a click press its button; Tab goes round the three boxes and never onto a button.
TEST_F(LoginTest, ShortcutsClicksAndTabReachTheButtonsAsBefore) {
    // act does what the user does; loggedIn and ends are what must follow. Each case changes
    // exactly one of them, and the wait below ends as soon as either has changed.
    struct Case {
        const char* what;
        std::function<void(Tsp_userenter_frm*)> act;
        bool loggedIn;
        int ends;
    } cases[] = {
        {"Alt+Y", [](Tsp_userenter_frm* w) { QTest::keyClick(w->windowHandle(), Qt::Key_Y, Qt::AltModifier); },
         true, 0},
        {"Alt+Q", [](Tsp_userenter_frm* w) { QTest::keyClick(w->windowHandle(), Qt::Key_Q, Qt::AltModifier); },
         false, 1},
        {"a click on 确定", [](Tsp_userenter_frm* w) { QTest::mouseClick(w->SpeedButton1, Qt::LeftButton); }, true,
         0},
        {"a click on 退出", [](Tsp_userenter_frm* w) { QTest::mouseClick(w->SpeedButton3, Qt::LeftButton); },
         false, 1},
        {"退出 pressed", [](Tsp_userenter_frm* w) { w->SpeedButton3->click(); }, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New windows for each case, since a login or an exit hides the one used.
        startAgain();
        login->show();
        // A shortcut reaches a window's buttons while that window is active.
        QApplication::setActiveWindow(login);
        login->password_EDT->setFocus();
        QApplication::processEvents();
        c.act(login);
        // A shortcut presses its button for a moment before it clicks.
        for (int i = 0; i < 100 && !login->loggedIn() && ends == 0; ++i)
            QTest::qWait(10);
        // The wait gives up after about a second, so an action that did nothing is reported here
        // instead of hanging the test.
        EXPECT_EQ(login->loggedIn(), c.loggedIn);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(main->isVisible(), c.loggedIn);
    }

    main.reset();
    main = std::make_unique<Tsp_main_frm>();
    login = new Tsp_userenter_frm(*main);
    login->show();
    QApplication::setActiveWindow(login);
    login->ComboBox1->setFocus();
    QApplication::processEvents();
    QList<QWidget*> seen;
    // Six Tabs are two full rounds of the three boxes; a stop on a button would shift all that
    // follows it.
    for (int i = 0; i < 6; ++i) {
        // Each Tab goes to the widget that has the focus at that moment, as it would from the
        // keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget();
    }
    const QList<QWidget*> round = {login->username_CB, login->password_EDT, login->ComboBox1};
    EXPECT_EQ(seen, round + round);
    EXPECT_FALSE(login->loggedIn());
}

TEST_F(LoginTest, AFailingSettingStopsTheLoginWithItsMessage) {
    login->show();
    // Dropped after show(), so the lists are filled and the password is accepted; the login then
    // fails on reading its settings.
    db()->exec(QStringLiteral("drop table sp_szb"));
    enter(Tsp_userenter_frm::administratorText(), QString());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("处理数量位数时出现错误!")});
    EXPECT_FALSE(login->loggedIn());
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(main->isVisible());
    // The operator is already set, as the user may simply try again.
    EXPECT_EQ(sp_user.czybh, QStringLiteral("00000"));
    // The log is written after the settings, so a login that stops at them is not recorded.
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_czrzb")), 0);
    EXPECT_EQ(ends, 0);
}

TEST_F(LoginTest, AnUnwritableUserFileStopsTheLoginBeforeTheLog) {
    login->show();
    // Makes a directory where the user file should be, so that opening it for writing fails.
    ASSERT_TRUE(QDir().mkpath(ui::AppPaths::userFile()));
    enter(Tsp_userenter_frm::administratorText(), QString());
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_TRUE(rec->lastText().contains(QStringLiteral("user.txt"))) << rec->lastText().toStdString();
    EXPECT_FALSE(login->loggedIn());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(count(QStringLiteral("select count(*) from sp_czrzb")), 0);
}

// An operator with a password and an unknown code are both refused without a message, and neither
// uses up one of the three tries.
TEST_F(LoginTest, AutomaticLoginOnlyForAnEmptyPassword) {
    addOperator(QStringLiteral("00000"), QStringLiteral("管理员"), QString());
    addOperator(QStringLiteral("00003"), QStringLiteral("赵六"), QStringLiteral("pw"));
    login->show();
    EXPECT_FALSE(login->autoLogin(QStringLiteral("00003")));
    EXPECT_FALSE(login->autoLogin(QStringLiteral("00099")));
    EXPECT_EQ(login->attempts(), 1);
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_TRUE(login->autoLogin(QStringLiteral("00000")));
    EXPECT_EQ(sp_user.czybh, QStringLiteral("00000"));
    EXPECT_TRUE(main->isVisible());
}

TEST_F(LoginTest, StartUpSignsInFromTheEnvironmentOnlyWithoutAPassword) {
    // This test starts the program through startLogin() with windows of its own, so the fixture's
    // window and its connection go first.
    main.reset();
    qputenv("INVFREE_AUTOLOGIN", "00000");
    {
        // The block ends the first start completely, with its connection closed, before the second
        // opens the same file.
        Tsp_main_frm first;
        shell::startLogin(first);
        ASSERT_NE(sp_userenter_frm, nullptr);
        EXPECT_TRUE(sp_userenter_frm->loggedIn());
        EXPECT_TRUE(first.isVisible());
        EXPECT_EQ(first.statusPanel(2), QStringLiteral("操作员:管理员"));
        // With the operators gone, the second start creates the administrator again, this time
        // with the password from the settings file.
        first.ADOConnection1->exec(QStringLiteral("delete from sp_czyb"));
    }
    EXPECT_TRUE(
        ui::IniFile(ui::AppPaths::iniFile())
            .writeString(QStringLiteral("系统"), QStringLiteral("管理员初始密码"), QStringLiteral("guarded")));
    // Captured from here on, so the first, successful start is not part of what is searched.
    LogCapture log;
    {
        Tsp_main_frm second;
        shell::startLogin(second);
        ASSERT_NE(sp_userenter_frm, nullptr);
        // The variable still names 00000, but that operator now has a password, so the login
        // window stays up for a person to use.
        EXPECT_FALSE(sp_userenter_frm->loggedIn());
        EXPECT_TRUE(sp_userenter_frm->isVisible());
        EXPECT_FALSE(second.isVisible());
        EXPECT_EQ(sp_userenter_frm->attempts(), 1);
    }
    EXPECT_TRUE(log.logged(QStringLiteral("automatic login refused")));
    // The log tells of the refusal without giving away the password.
    EXPECT_FALSE(log.logged(QStringLiteral("guarded")));
    EXPECT_TRUE(rec->messages().isEmpty());
}

} // namespace

namespace {

// Returns an empty array if the file cannot be opened.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A damaged or locked database: the main window says why in Chinese when it starts, the login
// then finds no database and lets nobody in, and the file stays as it was.
TEST_F(LoginTest, AnUnusableDatabaseIsToldInChineseAndNobodyLogsIn) {
    const QString path = ui::AppPaths::database();
    main.reset();
    {
        db::Connection c;
        // Set before opening, so that the file gets the program's own tables and passes as one of
        // its databases.
        c.setSchema(shell::programSchema());
        c.open(path);
        c.exec("create table filler (x BLOB)");
        // 400 rows of 500 random bytes, about 200,000 bytes, so that the middle of the file lies
        // well inside data and away from its header.
        c.exec("with recursive n(i) as (select 1 union all select i+1 from n where i<400) "
               "insert into filler select randomblob(500) from n");
    }
    // Read after the block above has closed its connection; each case starts from these bytes.
    const QByteArray good = fileBytes(path);
    struct Case {
        const char* what;
        const char* said;
    } cases[] = {{"damaged", "已损坏"}, {"locked", "正被其他程序使用"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(good);
            if (QByteArray(k.what) == "damaged") {
                // The whole-number division rounds the middle down to a multiple of 4096: for
                // 250,000 bytes, 125,000 becomes 30 times 4096, which is 122,880. One block is
                // overwritten there, and the header stays intact, so the file still looks like a
                // database.
                f.seek(good.size() / 2 / 4096 * 4096);
                f.write(QByteArray(4096, '\x5a'));
            }
        }
        // Taken after the damage was done, so the check at the end compares with the file as the
        // program found it.
        const QByteArray before = fileBytes(path);
        sqlite3* other = nullptr;
        if (QByteArray(k.what) == "locked") {
            ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
            // A second connection, made directly through SQLite, holds the exclusive lock while
            // both windows are opened and used.
            ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        rec->clear();
        main = std::make_unique<Tsp_main_frm>();
        ASSERT_FALSE(main->ADOConnection1->connected());
        ASSERT_EQ(rec->texts().size(), 1);
        EXPECT_TRUE(rec->texts().first().contains(QString::fromUtf8(k.said)))
            << rec->texts().first().toStdString();
        // SQLite's own English texts for both states contain the word database, so finding it
        // would mean that such a text was passed on.
        EXPECT_FALSE(rec->texts().first().contains(QLatin1String("database")))
            << rec->texts().first().toStdString();
        login = new Tsp_userenter_frm(*main);
        rec->clear();
        login->show();
        EXPECT_EQ(rec->texts(), QStringList{kVersionMessage});
        enter(Tsp_userenter_frm::administratorText(), QString());
        EXPECT_FALSE(login->loggedIn());
        EXPECT_FALSE(main->isVisible());
        // The window closes while the lock is still held, and the lock is released afterwards.
        main.reset();
        if (other) {
            sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        EXPECT_EQ(fileBytes(path), before);
    }
}

// A database that lacks a table or column the program reads, or declares one as another kind, is
// refused as the main window opens it, naming what it lacks, instead of failing at the first
// statement that reads it; the login then lets nobody in and the file stays as it was. An older
// file (another schema mark) is brought up by the opening: a column it can add is added, a key
// it cannot add refuses the file.
TEST_F(LoginTest, ADatabaseShortOfAColumnIsRefusedAsItOpensUnlessOpeningAddsIt) {
    const QString path = ui::AppPaths::database();
    main.reset();
    const QByteArray good = fileBytes(path);
    // Marks the file as one with another schema version. Opening then tries to bring it up,
    // whereas a file with the current mark is checked and refused: the missing czyqx appears below
    // once in each way.
    const QString older = QStringLiteral("pragma user_version = 1");
    // The statements run in order on a fresh copy of the good file. said is part of the message
    // expected, or nullptr where the opening repairs the file and the login must work.
    const struct {
        const char* what;
        QStringList statements;
        const char* said; // nullptr: the file opens
    } cases[] = {
        {"no czyqx",
         {QStringLiteral("alter table sp_czyb drop column czyqx")},
         "sp_czyb 缺少本系统需要的列 czyqx"},
        {"kcsl as text",
         {QStringLiteral("alter table sp_spkcb drop column kcsl"),
          QStringLiteral("alter table sp_spkcb add column kcsl TEXT(20)")},
         "sp_spkcb 中列 kcsl 的类型“TEXT(20)”与本系统不符"},
        {"no stock table", {QStringLiteral("drop table sp_spkcb")}, "缺少本系统需要的表 sp_spkcb"},
        {"older, the log without its key",
         {QStringLiteral("drop table sp_czrzb"),
          QStringLiteral("create table sp_czrzb (czrq DATETEXT, czybh TEXT(100), czyxm TEXT(100), "
                         "nrms TEXT(100), jsjmc TEXT(100), ipdz TEXT(100))"),
          older},
         "sp_czrzb 缺少本系统需要的列 id"},
        {"older, no czyqx", {QStringLiteral("alter table sp_czyb drop column czyqx"), older}, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(good);
        }
        {
            // Opened without a schema, so that this connection neither checks the file nor adds
            // back what the statements remove.
            db::Connection raw;
            raw.open(path);
            for (const QString& s : k.statements)
                raw.exec(s);
        }
        const QByteArray before = fileBytes(path);
        rec->clear();
        main = std::make_unique<Tsp_main_frm>();
        login = new Tsp_userenter_frm(*main);
        if (k.said) {
            ASSERT_FALSE(main->ADOConnection1->connected());
            ASSERT_EQ(rec->texts().size(), 1);
            EXPECT_TRUE(rec->texts().first().contains(QString::fromUtf8(k.said)))
                << rec->texts().first().toStdString();
            // The word column would point to an English SQL error shown in place of the program's
            // own message.
            EXPECT_FALSE(rec->texts().first().contains(QLatin1String("column"), Qt::CaseInsensitive))
                << rec->texts().first().toStdString();
            rec->clear();
            login->show();
            EXPECT_EQ(rec->texts(), QStringList{kVersionMessage});
            enter(Tsp_userenter_frm::administratorText(), QString());
            EXPECT_FALSE(login->loggedIn());
            main.reset();
            // Compared after the window is gone, so a change made on closing would be found too.
            // The other branch has no such check, as there the opening is meant to change the
            // file.
            EXPECT_EQ(fileBytes(path), before);
        } else {
            ASSERT_TRUE(main->ADOConnection1->connected()) << rec->texts().join('|').toStdString();
            EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join('|').toStdString();
            login->show();
            enter(Tsp_userenter_frm::administratorText(), QString());
            // The login reads czyqx into the operator's record, so getting in shows that the
            // opening added the column.
            EXPECT_TRUE(login->loggedIn()) << rec->texts().join('|').toStdString();
            EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join('|').toStdString();
            // Closes the file before the next case writes the good bytes over it.
            main.reset();
        }
    }
}
