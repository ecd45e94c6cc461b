/*
 * Checks the settings dialog from its fields through the table sp_szb to the global sp_sz. Showing
 * the dialog fills an empty table with defaults; saving checks the fields in order, writes four
 * rows and turns the digit counts into display masks. A refused or failed save must leave the rows
 * and the masks as they were. The dialog works over the main window's connection, so the main
 * window has to exist first. The last tests open the forms through the main window itself.
 */
#include "shell/login.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "shell/sp_qxsz.h"
#include "shell/sp_xtcssz.h"

#include "platform/db/query.h"
#include "support/fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The settings dialog over the main window's connection, as the menu opens it.
class SettingsTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Saving the settings is the administrator's unless a test logs in someone else.
        sp_user = {QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        main = std::make_unique<Tsp_main_frm>();
        // Cleared once the main window exists, so masks seen later come from the test's own steps.
        sp_sz = {};
    }
    // The dialog goes before the main window whose connection it uses. The globals outlive the
    // fixture, so they are reset here to keep one test's user and settings out of the next.
    void TearDown() override {
        dialog.reset();
        main.reset();
        sp_user = {};
        sp_sz = {};
        sp_gsxx = {};
        HomeTest::TearDown();
    }

    // Runs FormShow directly, which loads the fields without putting a window on the screen. The
    // fixture owns the dialog; a second call builds the new one and then deletes the old, so an
    // earlier returned pointer must not be used again.
    Tsp_xtcssz_frm* open() {
        dialog = std::make_unique<Tsp_xtcssz_frm>();
        dialog->FormShow();
        return dialog.get();
    }

    // gjz -> "mc:sz" of every row of sp_szb.
    std::map<QString, QString> rows() {
        // Keyed by gjz, so comparisons do not depend on the order in which the rows are read.
        std::map<QString, QString> out;
        db::Query q(nullptr, main->ADOConnection1);
        q.sql().add(QStringLiteral("select gjz,mc,sz from sp_szb"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            out[q.fieldByName("gjz").asString()] = q.fieldByName("mc").asString() + QLatin1Char(':') +
                                                   q.fieldByName("sz").asString();
        return out;
    }

    std::unique_ptr<Tsp_main_frm> main;
    std::unique_ptr<Tsp_xtcssz_frm> dialog;
};

TEST_F(SettingsTest, AnEmptyTableGetsTheFourDefaultRows) {
    auto* d = open();
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("2"));
    EXPECT_EQ(d->Edit2->text(), QStringLiteral("2"));
    EXPECT_EQ(d->Edit3->text(), QStringLiteral("2"));
    EXPECT_TRUE(d->CheckBox1->isChecked());
    const std::map<QString, QString> want{{QStringLiteral("sn"), QStringLiteral("数量:2")},
                                          {QStringLiteral("dj"), QStringLiteral("单价:2")},
                                          {QStringLiteral("ze"), QStringLiteral("金额:2")},
                                          {QStringLiteral("bh"), QStringLiteral("自动生成编号:1")}};
    EXPECT_EQ(rows(), want);
    // Leaving without saving keeps the rows written on showing.
    d->SpeedButton2Click();
    EXPECT_EQ(rows(), want);
    EXPECT_TRUE(rec->messages().isEmpty());
}

// Uses values that differ from the defaults of 2 and checked, so a dialog that ignored the table
// would fail.
TEST_F(SettingsTest, ShowsTheStoredValues) {
    open()->Edit1->setText(QStringLiteral("5"));
    dialog->CheckBox1->setChecked(false);
    dialog->SpeedButton1Click();
    auto* d = open();
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("5"));
    EXPECT_FALSE(d->CheckBox1->isChecked());
}

TEST_F(SettingsTest, SavedValuesGiveTheirMasksNowAndAfterTheNextLogin) {
    // Each field is a number of decimals: 0 gives the mask "0" without a point, 9 gives nine
    // places, and " 3 " is trimmed before it is stored, giving "0.###".
    auto* d = open();
    d->Edit1->setText(QStringLiteral("0"));
    d->Edit2->setText(QStringLiteral("9"));
    d->Edit3->setText(QStringLiteral(" 3 "));
    d->CheckBox1->setChecked(false);
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(rows()[QStringLiteral("sn")], QStringLiteral("数量:0"));
    EXPECT_EQ(rows()[QStringLiteral("dj")], QStringLiteral("单价:9"));
    EXPECT_EQ(rows()[QStringLiteral("ze")], QStringLiteral("金额:3"));
    EXPECT_EQ(rows()[QStringLiteral("bh")], QStringLiteral("自动生成编号:0"));
    EXPECT_EQ(sp_sz.sn, QStringLiteral("0"));
    EXPECT_EQ(sp_sz.dj, QStringLiteral("0.#########"));
    EXPECT_EQ(sp_sz.ze, QStringLiteral("0.###"));
    EXPECT_EQ(sp_sz.bh, 0);

    // The masks are wiped and the login is run again, which must rebuild the same values from the
    // stored rows.
    sp_sz = {};
    shell::standInLogin(*main);
    EXPECT_EQ(sp_sz.sn, QStringLiteral("0"));
    EXPECT_EQ(sp_sz.dj, QStringLiteral("0.#########"));
    EXPECT_EQ(sp_sz.ze, QStringLiteral("0.###"));
    EXPECT_EQ(sp_sz.bh, 0);
}

// One input the dialog must turn down. edit counts from 1, so the test subtracts 1 to index its
// array of fields.
struct Refused {
    int edit; // 1 数量, 2 单价, 3 金额
    const char* text;
    const char* message;
};

class RefusedSettings : public SettingsTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedSettings, ShowTheMessageAndChangeNothing) {
    const Refused& c = GetParam();
    auto* d = open();
    // All three fields get a valid 4 before one is overwritten, so the message can only come from
    // the field under test.
    d->Edit1->setText(QStringLiteral("4"));
    d->Edit2->setText(QStringLiteral("4"));
    d->Edit3->setText(QStringLiteral("4"));
    QLineEdit* edits[] = {d->Edit1, d->Edit2, d->Edit3};
    edits[c.edit - 1]->setText(QString::fromUtf8(c.text));
    const auto before = rows();
    // These masks differ from the "0.####" that a saved 4 would give, so a save that went through
    // by mistake would be noticed.
    const Tsp_sz masks{QStringLiteral("0.#"), QStringLiteral("0.#"), QStringLiteral("0.#"), 1};
    sp_sz = masks;
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(sp_sz.sn, masks.sn);
    EXPECT_EQ(sp_sz.ze, masks.ze);
    EXPECT_NE(d->result(), QDialog::Accepted);
}

// Covers blank, not an integer, below zero and above 9. The values -1 and 10 lie just outside the
// range; 0 and 9 are accepted in the test of saved values. "0.0" is refused as text although its
// value would be zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSettings,
    ::testing::Values(Refused{1, "", "数量不能为空!"}, Refused{1, "1.5", "您输入的不是整数类型的数量!"},
                      Refused{1, "abc", "您输入的不是整数类型的数量!"}, Refused{1, "-1", "数量不能小于零!"},
                      Refused{1, "10", "数量不能大于9!"}, Refused{2, " ", "单价不能为空!"},
                      Refused{2, "2a", "您输入的不是整数类型的单价!"}, Refused{2, "-3", "单价不能小于零!"},
                      Refused{2, "99", "单价不能大于9!"}, Refused{3, "", "金额不能为空!"},
                      Refused{3, "0.0", "您输入的不是整数类型的金额!"}, Refused{3, "-1", "金额不能小于零!"},
                      Refused{3, "10", "金额不能大于9!"}));

// Two fields are wrong here, 10 and an empty one, and only the message for the first may appear.
TEST_F(SettingsTest, TheFirstRefusedFieldStopsTheOthers) {
    auto* d = open();
    d->Edit1->setText(QStringLiteral("10"));
    d->Edit2->setText(QString());
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数量不能大于9!")});
}

TEST_F(SettingsTest, EnterSavesAndEscapeLeaves) {
    auto* d = open();
    d->Edit2->setText(QStringLiteral("4"));
    // Return in a field saves just as the button does.
    QTest::keyClick(d->Edit2, Qt::Key_Return);
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    EXPECT_EQ(sp_sz.dj, QStringLiteral("0.####"));

    auto* again = open();
    again->Edit2->setText(QStringLiteral("7"));
    rec->clear();
    // Escape is sent to the check box, so leaving does not depend on the focus being in a text
    // field. The 7 is dropped and the stored 4 remains.
    QTest::keyClick(again->CheckBox1, Qt::Key_Escape);
    EXPECT_EQ(again->result(), QDialog::Rejected);
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(rows()[QStringLiteral("dj")], QStringLiteral("单价:4"));
}

TEST_F(SettingsTest, AFailedSaveRollsBackAndKeepsTheMasks) {
    auto* d = open();
    d->Edit1->setText(QStringLiteral("6"));
    d->CheckBox1->setChecked(false);
    // Taken after open() has written the default rows and before the save, so it is the state a
    // rollback must restore.
    const auto before = rows();
    // A trigger makes the last of the four writes fail.
    main->ADOConnection1->exec(QStringLiteral("create trigger refuse_bh before update on sp_szb when new.gjz='bh' "
                                              "begin select raise(abort, 'no'); end"));
    const Tsp_sz masks{QStringLiteral("0.##"), QStringLiteral("0.##"), QStringLiteral("0.##"), 1};
    sp_sz = masks;
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(sp_sz.sn, masks.sn);
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_FALSE(main->ADOConnection1->inTransaction());
}

// The handler counts only dialogs of the expected type and closes them as rejected. The null
// pointer afterwards shows that the modal dialog is not kept.
TEST_F(SettingsTest, TheMenuItemOpensItModally) {
    int seen = 0;
    rec->onModal([&](QDialog* dlg) {
        seen += qobject_cast<Tsp_xtcssz_frm*>(dlg) != nullptr;
        return int(QDialog::Rejected);
    });
    main->openForm(QStringLiteral("Tsp_xtcssz_frm"), shell::OpenMode::Modal);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(sp_xtcssz_frm, nullptr);
}

TEST_F(SettingsTest, ThePermissionItemOpensOneMaximisedChildThatIsFreedWhenClosed) {
    main->show();
    main->openForm(QStringLiteral("Tsp_qxsz_frm"), shell::OpenMode::MdiChild);
    ASSERT_NE(sp_qxsz_frm, nullptr);
    Tsp_qxsz_frm* first = sp_qxsz_frm;
    // The second request must return to the existing window and not create another.
    main->openForm(QStringLiteral("Tsp_qxsz_frm"), shell::OpenMode::MdiChild);
    EXPECT_EQ(sp_qxsz_frm, first);
    // The parent is the frame around the child inside the main window, and that frame is what gets
    // maximised.
    ASSERT_NE(first->parentWidget(), nullptr);
    EXPECT_TRUE(first->parentWidget()->isMaximized());
    first->SpeedButton11Click();
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete is
    // delivered by hand before the pointer is checked; first must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sp_qxsz_frm, nullptr);
}

} // namespace

namespace {

// Writes a picture only when the folder is named in the environment; the fixture's main window
// supplies the connection for the dialog.
TEST_F(SettingsTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    Tsp_xtcssz_frm d;
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(dir + QStringLiteral("/xtcssz.png")));
}

} // namespace
