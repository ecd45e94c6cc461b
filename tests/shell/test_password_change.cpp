/*
 * Drives three password dialogs against the test database and checks what each tells the user,
 * what it writes and how it closes. Each test sets the edits, then calls the click handler or
 * sends a key, and reads the outcome from the message recorder `rec`, from the dialog's result and
 * from the hash in sp_czyb. SetUp logs operator 00007 in with the password "old1", which is the
 * state the tests start from. The recorder keeps adding messages, so a test that compares the
 * whole list after a second action clears it first.
 */
#include "shell/sp_mmsrjm.h"
#include "shell/sp_mmxg.h"
#include "shell/sp_mmxg03.h"

#include "platform/office/password.h"
#include "shell/form_registry.h"
#include "support/logintest.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class PasswordChangeTest : public LoggedInTest {
protected:
    // The base SetUp and login come first: setPassword is an update and changes nothing unless
    // 00007 already has a row.
    void SetUp() override {
        LoggedInTest::SetUp();
        login(QStringLiteral("00007"), QStringLiteral("王五"), QString());
        setPassword(QStringLiteral("00007"), QStringLiteral("old1"));
    }

    void addOperator(const QString& code, const QString& name, const QString& password) {
        run(QStringLiteral("insert into sp_czyb (czybh,czyxm,czymm) values (:a,:b,:c)"),
            {code, name, office::hashPassword(password)});
    }
    void setPassword(const QString& code, const QString& password) {
        run(QStringLiteral("update sp_czyb set czymm=:a where czybh=:b"), {office::hashPassword(password), code});
    }
    // Returns the hash text as stored, for comparing before and after. A missing row and an empty
    // column both come back as an empty string.
    QString storedHash(const QString& code) {
        db::Query q(nullptr, conn.get());
        q.sql().add(QStringLiteral("select czymm from sp_czyb where czybh=:a"));
        q.paramByName(QStringLiteral("a")).setAsString(code);
        q.open();
        return q.isEmpty() ? QString() : q.field(0).asString();
    }
    // Sends only the press, with no release. sendEvent returns after the event has been handled
    // and does not take ownership, so the event can live on the stack and callers can check the
    // effect on the next line.
    static void key(QWidget* w, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }
};

TEST_F(PasswordChangeTest, ShowsTheOperatorAndEchoesStars) {
    Tsp_mmxg_frm d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("修改密码"));
    EXPECT_EQ(d.Edit4->text(), QStringLiteral("00007"));
    EXPECT_EQ(d.Edit5->text(), QStringLiteral("王五"));
    EXPECT_TRUE(d.Edit4->isReadOnly());
    EXPECT_TRUE(d.Edit5->isReadOnly());
    // One Chinese character and one letter must show exactly two stars, so the echo counts
    // characters and not encoded bytes.
    for (QLineEdit* e : {d.Edit1, d.Edit3, d.Edit2}) {
        e->setText(QStringLiteral("密a"));
        EXPECT_EQ(e->displayText(), QStringLiteral("**"));
    }
    EXPECT_EQ(d.size(), QSize(251, 264));
}

TEST_F(PasswordChangeTest, ChecksRunInOrderAndOnlySuccessWrites) {
    struct Case {
        const char* old;
        const char* fresh;
        const char* confirm;
        const char* message;
        bool written;
    };
    // Twenty digits pass and twenty-one are refused. The limit does not count plain characters:
    // ten Chinese characters and a digit are only eleven, yet they are too long. At two units for
    // each Chinese character they come to 21.
    const Case cases[] = {
        // A wrong old password is told first, even when the new ones differ.
        {"wrong", "new1", "new2", "输入的旧密码不正确!", false},
        {"", "new1", "new1", "输入的旧密码不正确!", false},
        {"old1", "new1", "new2", "新密码与确认新密码不相同!", false},
        {"old1", "123456789012345678901", "123456789012345678901", "新密码太长!", false},
        {"old1", "一二三四五六七八九十1", "一二三四五六七八九十1", "新密码太长!", false},
        {"old1", "old1", "old1", "新密码与旧密码不能相同!", false},
        {"old1", "12345678901234567890", "12345678901234567890", "修改密码成功!", true},
    };
    // The password is put back on each pass because a successful case replaces it, and the
    // recorder is emptied so that the list holds this case's message alone.
    for (const Case& c : cases) {
        setPassword(QStringLiteral("00007"), QStringLiteral("old1"));
        const QString before = storedHash(QStringLiteral("00007"));
        rec->clear();
        Tsp_mmxg_frm d;
        d.Edit1->setText(QString::fromUtf8(c.old));
        d.Edit3->setText(QString::fromUtf8(c.fresh));
        d.Edit2->setText(QString::fromUtf8(c.confirm));
        d.SpeedButton1Click();
        // Comparing the whole list also proves that one click gives exactly one message, so a
        // failed check ends the run of checks.
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)}) << c.fresh;
        EXPECT_EQ(rec->messages().value(0).title, QStringLiteral("信息框"));
        const QString after = storedHash(QStringLiteral("00007"));
        if (c.written) {
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_TRUE(office::verifyPassword(QString::fromUtf8(c.fresh), after));
            EXPECT_FALSE(office::verifyPassword(QStringLiteral("old1"), after));
        } else {
            // The stored text itself must be unchanged; verifying "old1" again would not notice a
            // hash that had been rewritten for the same password.
            EXPECT_EQ(after, before) << c.fresh;
        }
        // No message may reveal the new password or the stored hash. A new case needs a non-empty
        // new password, since QString::contains finds an empty string in any text.
        for (const QString& t : rec->texts()) {
            EXPECT_FALSE(t.contains(QString::fromUtf8(c.fresh))) << t.toStdString();
            EXPECT_FALSE(t.contains(after));
        }
    }
}

TEST_F(PasswordChangeTest, AnEmptyNewPasswordIsTakenUnlessTheOldWasEmptyToo) {
    Tsp_mmxg_frm d;
    d.Edit1->setText(QStringLiteral("old1"));
    d.SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("修改密码成功!")});
    EXPECT_TRUE(office::verifyPassword(QString(), storedHash(QStringLiteral("00007"))));

    // The stored password is now empty, so the untouched old field of a new dialog passes the
    // first check and the click gets as far as comparing new with old.
    rec->clear();
    Tsp_mmxg_frm again;
    again.SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("新密码与旧密码不能相同!")});
}

TEST_F(PasswordChangeTest, AWrongOldPasswordPutsTheFocusBackOnIt) {
    Tsp_mmxg_frm d;
    d.show();
    // The focus is moved off Edit1 first; otherwise finding it there at the end would prove
    // nothing.
    d.Edit3->setFocus();
    d.Edit1->setText(QStringLiteral("nope"));
    d.SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("输入的旧密码不正确!"));
    // QWidget::focusWidget gives the focus child within this dialog, so the check does not depend
    // on the window being active on the desktop.
    EXPECT_EQ(d.focusWidget(), d.Edit1);
}

TEST_F(PasswordChangeTest, WithoutItsRowTheDialogClosesSilently) {
    // The row goes after the login, so the dialog opens for an operator the table no longer knows.
    run(QStringLiteral("delete from sp_czyb where czybh='00007'"), {});
    Tsp_mmxg_frm d;
    d.Edit1->setText(QStringLiteral("old1"));
    d.SpeedButton1Click();
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(PasswordChangeTest, EnterConfirmsAndEscapeCloses) {
    Tsp_mmxg_frm d;
    d.show();
    d.Edit1->setText(QStringLiteral("old1"));
    d.Edit3->setText(QStringLiteral("n"));
    d.Edit2->setText(QStringLiteral("n"));
    key(d.Edit2, Qt::Key_Return);
    EXPECT_EQ(rec->lastText(), QStringLiteral("修改密码成功!"));
    Tsp_mmxg_frm other;
    other.show();
    key(other.Edit3, Qt::Key_Escape);
    // Rejected is also the result a QDialog starts with, so it is the visibility that shows Escape
    // closed the window.
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(other.result(), QDialog::Rejected);
}

TEST_F(PasswordChangeTest, TheMenuItemOpensItModally) {
    const shell::FormFactory* f = shell::findForm(QStringLiteral("Tsp_mmxg_frm"));
    ASSERT_NE(f, nullptr);
    // The factory's create also sets the global sp_mmxg_frm, and the caller owns the widget.
    // Deleting it must set the global back to null, or later code would see a dangling pointer.
    QWidget* w = f->create();
    EXPECT_EQ(sp_mmxg_frm, w);
    EXPECT_NE(qobject_cast<QDialog*>(w), nullptr);
    delete w;
    EXPECT_EQ(sp_mmxg_frm, nullptr);
}

// The first password of a new operator: typed twice, no length limit, handed back hashed.
TEST_F(PasswordChangeTest, NewOperatorPasswordCountsTwoOnlyWhenAccepted) {
    QString hash;
    // The dialog reports through references to hash and counter. Starting at -1 shows that the 0
    // seen after the mismatch was written by the dialog. The counter ends at 2 when accepted and
    // at 1 when closed without confirming, and the hash is filled only on acceptance.
    int counter = -1;
    {
        Tsp_mmsrjm_frm d(hash, counter);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("输入选中的操作员密码"));
        d.Edit1->setText(QStringLiteral("ab"));
        d.Edit2->setText(QStringLiteral("ac"));
        d.SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("两次输入的密码不符合!")});
        EXPECT_EQ(counter, 0);
        EXPECT_TRUE(hash.isEmpty());
        d.Edit2->setText(QStringLiteral("ab"));
        d.SpeedButton1Click();
        EXPECT_EQ(counter, 2);
        EXPECT_TRUE(office::verifyPassword(QStringLiteral("ab"), hash));
    }
    // Both passes type matching passwords, so only the way of closing, by button and then by
    // Escape, can account for the empty hash. It is cleared first because the accepted dialog
    // above filled it.
    for (int closeBy = 0; closeBy < 2; ++closeBy) {
        hash.clear();
        Tsp_mmsrjm_frm d(hash, counter);
        d.show();
        d.Edit1->setText(QStringLiteral("x"));
        d.Edit2->setText(QStringLiteral("x"));
        if (closeBy == 0)
            d.SpeedButton2Click();
        else
            key(d.Edit1, Qt::Key_Escape);
        EXPECT_EQ(counter, 1);
        EXPECT_TRUE(hash.isEmpty());
    }
    // Forty characters is twice what the dialog for one's own password takes.
    const QString longPassword(40, QLatin1Char('k'));
    Tsp_mmsrjm_frm d(hash, counter);
    d.Edit1->setText(longPassword);
    d.Edit2->setText(longPassword);
    key(d.Edit2, Qt::Key_Return);
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(office::verifyPassword(longPassword, hash));
}

// Setting someone else's password is the administrator's; the check runs with the command.
TEST_F(PasswordChangeTest, AnotherOperatorsPasswordNeedsTheAdministrator) {
    addOperator(QStringLiteral("00008"), QStringLiteral("赵六"), QStringLiteral("zz"));
    const QString before = storedHash(QStringLiteral("00008"));
    Tsp_mmxg03_frm d;
    d.setOperator(QStringLiteral("00008"), QStringLiteral("赵六"));
    d.Edit3->setText(QStringLiteral("p"));
    d.Edit4->setText(QStringLiteral("p"));
    d.SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("您没有此项操作的权限!")});
    EXPECT_EQ(storedHash(QStringLiteral("00008")), before);

    rec->clear();
    // The same dialog is clicked again with its fields untouched; only the logged-in code changes,
    // so the right must be read at the click and not when the dialog is built.
    sp_user.czybh = QStringLiteral("00000");
    d.SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("修改密码成功!")});
    EXPECT_TRUE(office::verifyPassword(QStringLiteral("p"), storedHash(QStringLiteral("00008"))));
}

TEST_F(PasswordChangeTest, Screenshot) {
    // Runs only when the variable names a folder, which must already exist because saving an image
    // does not create it. Events are processed before each grab so that the shown window is laid
    // out and painted.
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    Tsp_mmxg_frm d;
    d.Edit1->setText(QStringLiteral("old1"));
    d.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.grab().save(dir + QStringLiteral("/mmxg.png")));
    QString hash;
    int counter = 0;
    Tsp_mmsrjm_frm p(hash, counter);
    p.Edit1->setText(QStringLiteral("abc"));
    p.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.grab().save(dir + QStringLiteral("/mmsrjm.png")));
}

} // namespace
