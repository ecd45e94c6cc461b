/*
 * Drives the staff and partner lists, their record dialogs and their pickers through their own
 * buttons and keys, then checks stored rows, listed rows and messages. A Member value carries the
 * table, column and box names that differ, so one case body runs for both lists. Cases seed rows,
 * open a list and hand a handler to the recorder before clicking, because the dialog runs inside
 * the click and its answer must be waiting by then. After the click returns, the database and the
 * list's query are read. sp_sz, ry_select and wldw_select are globals shared with the windows, so
 * their values have to be set or read at the right moment.
 */
#include "basedata/sp_ry.h"
#include "basedata/sp_ryselect.h"
#include "basedata/sp_wldw.h"
#include "basedata/sp_wldwselect.h"

#include "frames/picker.h"
#include "frames/basedatadialog.h"
#include "platform/db/query.h"
#include "platform/grid/dbgrid.h"
#include "platform/report/engine.h"
#include "platform/report/report.h"
#include "shell/sp_main.h"
#include "shell/sp_public_unit.h"
#include "platform/ui/apppaths.h"

#include "support/click.h"
#include "support/picker_answers.h"
#include "support/logintest.h"
#include "support/tabround.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// What the shared cases need to know of staff and partners.
struct Member {
    // Names the test instance and is also what the cases compare to pick between the two lists.
    // The comparison is with a QLatin1String, so it looks at the characters and not at the
    // pointer.
    const char* id;
    // A factory and not a window: a case first sets its globals, seeds its rows or changes the
    // login, and the window built afterwards starts from that state.
    std::function<frames::BaseDataListFrame*()> make;
    // The box names are object names looked up with findChild and hold for the add, modify and
    // query dialogs of a list alike. stop is the column with the Y/N flag, prefix starts an
    // automatic number, and serialKey is the dh value of the list's counter row in sp_lsh.
    QString table, number, name, stop, numberBox, nameBox, prefix, serialKey;
};

// GoogleTest prints a parameter through this operator; without it a failing case would show the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Member& m) { return os << m.id; }

const Member kStaff{
    "ry", [] { return new Tsp_ry_frm; }, "sp_ryb", "rybh", "ryxm", "ryty", "Edit20", "Edit21", "RY", "RYBH"};
const Member kPartner{
    "wldw",  [] { return new Tsp_wldw_frm; }, "sp_wldwb", "wldwbh", "wldwmc", "ty", "Edit50", "Edit51", "DW",
    "WLDWBH"};

// Owns the list window under test and provides the steps for opening it and for working in the
// dialogs it raises. Login, database helpers and the recorder rec come from the base fixture.
class PartnersTest : public LoggedInTest {
protected:
    // The order matters: the list and the pickers go first, and the base teardown runs last.
    // Objects given to deleteLater wait for an event loop, which a test does not run, so their
    // DeferredDelete events are sent by hand in between.
    void TearDown() override {
        list.reset();
        frames::freePickers({QStringLiteral("Tsp_ryselect_frm"), QStringLiteral("Tsp_wldwselect_frm")});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LoggedInTest::TearDown();
    }
    // Can be called again within a case. The new window is built before reset destroys the
    // previous one, so both exist for a moment.
    void open(const Member& m) {
        list.reset(m.make());
        list->show();
    }
    // Runs the next modal dialog through `work` on the typed record dialog.
    void onDialog(std::function<void(frames::BaseDataDialog*)> work) {
        // work is copied into the handler because the handler runs after onDialog has returned.
        // The lambdas passed in mostly capture the case's locals by reference, which holds as long
        // as the button is clicked while those locals are alive.
        rec->onModal([work](QDialog* d) {
            auto* dialog = qobject_cast<frames::BaseDataDialog*>(d);
            // A dialog of another class is turned away and work does not run, so a case notices it
            // by the missing effect.
            if (!dialog) return int(QDialog::Rejected);
            // The dialog must be shown before work runs, since the cases filter on isVisible and
            // send focus and keys to its boxes.
            dialog->show();
            work(dialog);
            // Passes on what accept, reject or done left in the dialog, so work decides the
            // outcome by the buttons it presses.
            return dialog->result();
        });
    }
    // Sets the text by object name, trying a single-line box first and a memo second. setText also
    // works on a read-only or disabled box, so a call here does not show that a user could type
    // there. An unknown name is recorded as a failure and the case goes on.
    static void type(QDialog* d, const QString& box, const QString& text) {
        if (auto* e = d->findChild<QLineEdit*>(box))
            e->setText(text);
        else if (auto* m = d->findChild<QPlainTextEdit*>(box))
            m->setPlainText(text);
        else
            ADD_FAILURE() << "no box " << box.toStdString();
    }
    // The fixture destroys this window in TearDown; a case that needs it gone earlier resets it
    // itself.
    std::unique_ptr<frames::BaseDataListFrame> list;
};

// Joins the fixture with a Member parameter, so each TEST_P below runs once for staff and once for
// partners.
class SharedCases : public PartnersTest, public ::testing::WithParamInterface<Member> {};

// Only the name is typed; number, flag and counter must be filled in by the save. An empty counter
// table leads to number 000001 behind the prefix, flag N and a counter of 1.
TEST_P(SharedCases, AddWithAutomaticNumbersStartsTheCounter) {
    const Member& m = GetParam();
    open(m);
    onDialog([&](frames::BaseDataDialog* d) {
        type(d, m.nameBox, QStringLiteral("甲"));
        // The save ends by asking whether to add a further row. The answer has to be queued before
        // the click, because the question comes up inside it.
        rec->answerNo();
        d->SpeedButton1->click();
    });
    list->SpeedButton2->click();
    EXPECT_EQ(column(QStringLiteral("select %1 from %2").arg(m.number, m.table)),
              QStringList{m.prefix + QStringLiteral("000001")});
    EXPECT_EQ(column(QStringLiteral("select %1 from %2").arg(m.stop, m.table)), QStringList{QStringLiteral("N")});
    // The counter holds the last number given out, not the next one: it reads 1 once 000001 is
    // stored.
    EXPECT_EQ(column(QStringLiteral("select lsh from sp_lsh where dh='%1'").arg(m.serialKey)), QStringList{"1"});
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
}

TEST_P(SharedCases, TextsAreCutToTheirColumnSizes) {
    const Member& m = GetParam();
    // With 0 the number is typed by hand, which makes the number box editable and so one of the
    // boxes filled below.
    sp_sz.bh = 0;
    open(m);
    // 300 characters exceed both column limits, 100 and 250, so each box has something to cut.
    const QString tooLong(300, QChar(u'长'));
    int boxes = 0;
    onDialog([&](frames::BaseDataDialog* d) {
        // Read-only, disabled and hidden boxes are passed over: a user cannot type there, and
        // counting them would break the comparison of boxes with filled columns.
        for (auto* e : d->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->isEnabled() && e->isVisible()) {
                e->setText(tooLong);
                ++boxes;
            }
        for (auto* memo : d->findChildren<QPlainTextEdit*>()) {
            memo->setPlainText(tooLong);
            ++boxes;
        }
        rec->answerNo();
        d->SpeedButton1->click();
    });
    list->SpeedButton2->click();
    // Every text column of these tables holds 100 characters but the remarks (250).
    int filled = 0;
    // The helper reports its count through the last argument and may fail fatally inside; the
    // macro stops the case then, so that a half-made count is not compared. The listed columns are
    // the remarks with the larger limit.
    ASSERT_NO_FATAL_FAILURE(countFilledToLimit(m.table, {QStringLiteral("bz"), QStringLiteral("rybz")}, filled));
    // Guards the next check: if no box were found, 0 filled columns would equal 0 boxes and the
    // case would pass without testing anything.
    EXPECT_GT(boxes, 2);
    EXPECT_EQ(filled, boxes);
}

// A NUL pasted into a box or memo is dropped and the rest of the text kept.
TEST_P(SharedCases, PastedNulsAreDroppedAndTheRestKept) {
    const Member& m = GetParam();
    sp_sz.bh = 0;
    open(m);
    // Three characters go to the clipboard with the NUL in the middle. Text cut off at the NUL
    // would leave only the first character, so the stored value tells dropping from cutting.
    QGuiApplication::clipboard()->setText(QStringLiteral("长") + QChar(0) + QStringLiteral("文"));
    int boxes = 0;
    onDialog([&](frames::BaseDataDialog* d) {
        QList<QWidget*> targets;
        for (auto* e : d->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->isEnabled() && e->isVisible()) targets << e;
        for (auto* memo : d->findChildren<QPlainTextEdit*>())
            targets << memo;
        for (QWidget* w : targets) {
            // Select-all followed by paste replaces whatever the box held. Real key events are
            // used because setText would not go through the paste handling under test.
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            ++boxes;
        }
        rec->answerNo();
        d->SpeedButton1->click();
    });
    list->SpeedButton2->click();
    db::Query q;
    q.sql().add("select * from " + m.table);
    q.open();
    // One row must exist before fields are read, as the loop looks at the current row only.
    ASSERT_EQ(q.recordCount(), 1);
    int pasted = 0;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString v = q.field(i).asString();
        EXPECT_FALSE(v.contains(QChar(0))) << q.fieldDef(i).name.toStdString();
        // The comparison adds 1 or 0, so pasted ends as the number of columns holding exactly the
        // two kept characters, one for each box that was pasted into.
        pasted += v == QStringLiteral("长文");
    }
    EXPECT_GT(boxes, 2);
    EXPECT_EQ(pasted, boxes);
}

// Walks the Tab round of the add dialog and of the query dialog. The round is only recorded inside
// the dialog, which is then rejected so that nothing is saved, and judged after the click.
TEST_P(SharedCases, TabSkipsReadOnlyBoxesAndPickerButtons) {
    const Member& m = GetParam();
    sp_sz.bh = 1; // the number box turns read-only
    open(m);
    for (QToolButton* button : {list->SpeedButton2, list->SpeedButton5}) {
        QStringList stops, skipped;
        onDialog([&](frames::BaseDataDialog* d) {
            const QList<QWidget*> round = tabRound(d);
            for (QWidget* w : round)
                stops << w->objectName();
            skipped = readOnlyStops(round);
            d->reject();
        });
        button->click();
        // Drops the handler before the loop goes round: it refers to stops and skipped, which end
        // with this iteration.
        rec->onModal({});
        EXPECT_TRUE(skipped.isEmpty()) << skipped.join(',').toStdString();
        // An empty round would also have no read-only stops, so a minimum length is asked for to
        // give the check above its meaning.
        EXPECT_GT(stops.size(), 4) << stops.join(',').toStdString();
        if (m.id == QLatin1String("wldw") && button == list->SpeedButton2) {
            // From the name the next stop is the address, past the category and its button.
            const qsizetype name = stops.indexOf(QStringLiteral("Edit51"));
            ASSERT_GE(name, 0);
            // value returns an empty string past the end of the list, so a name that is the last
            // stop gives a failed comparison and not an index out of range.
            EXPECT_EQ(stops.value(name + 1), QStringLiteral("Edit52"));
        }
    }
}

// The counter stands at 6, so the next number would be 000007. That one is already in the table,
// typed by hand, and the save has to move on to 000008.
TEST_P(SharedCases, AutomaticNumbersSkipOnesTypedByHand) {
    const Member& m = GetParam();
    run(QStringLiteral("insert into sp_lsh (dh,lsh) values (:a,'6')"), {m.serialKey});
    run(QStringLiteral("insert into %1 (%2,%3,%4) values (:a,'手工','N')").arg(m.table, m.number, m.name, m.stop),
        {m.prefix + QStringLiteral("000007")});
    open(m);
    onDialog([&](frames::BaseDataDialog* d) {
        type(d, m.nameBox, QStringLiteral("乙"));
        rec->answerNo();
        d->SpeedButton1->click();
    });
    list->SpeedButton2->click();
    EXPECT_EQ(column(QStringLiteral("select %1 from %2 where %3='乙'").arg(m.number, m.table, m.name)),
              QStringList{m.prefix + QStringLiteral("000008")});
}

TEST_P(SharedCases, AddByHandRefusesEmptyAndExistingNumbersAndEmptyNames) {
    const Member& m = GetParam();
    sp_sz.bh = 0;
    run(QStringLiteral("insert into %1 (%2,%3,%4) values ('A1','甲','N')").arg(m.table, m.number, m.name, m.stop),
        {});
    open(m);
    // The messages of both lists differ only in this word, which is why the expected texts are put
    // together from it.
    const QString label = m.id == QLatin1String("ry") ? QStringLiteral("人员") : QStringLiteral("往来单位");
    struct Case {
        QString number, name, message;
    };
    // Each entry breaks one rule and keeps the other box valid: no number, the number A1 that is
    // already seeded, and a fresh number A2 without a name. This way exactly one message can be
    // expected for each.
    const QList<Case> cases = {
        {"", "乙", label + QStringLiteral("编号不能为空!")},
        {"A1", "乙", QStringLiteral("已经存在这个%1编号,请输入另外一个!").arg(label)},
        {"A2", "", label + QStringLiteral("名称不能为空!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Messages pile up in the recorder, and the check below compares the whole list, so the
        // previous entry's message has to go first.
        rec->clear();
        onDialog([&](frames::BaseDataDialog* d) {
            type(d, m.numberBox, c.number);
            type(d, m.nameBox, c.name);
            d->SpeedButton1->click();
            // A refusal leaves the dialog open, so the user can correct the entry.
            EXPECT_TRUE(d->isVisible());
        });
        list->SpeedButton2->click();
        EXPECT_EQ(rec->texts(), QStringList{c.message});
        // The one row is the seeded A1; a second would mean that a refused entry was stored.
        EXPECT_EQ(column(QStringLiteral("select count(*) from %1").arg(m.table)), QStringList{"1"});
    }
}

TEST_P(SharedCases, ModifyWritesTheBoxesAndTheStopFlag) {
    const Member& m = GetParam();
    run(QStringLiteral("insert into %1 (%2,%3,%4) values ('A1','甲','N')").arg(m.table, m.number, m.name, m.stop),
        {});
    open(m);
    onDialog([&](frames::BaseDataDialog* d) {
        // The number identifies the row being changed, so modify shows it in a disabled box.
        EXPECT_FALSE(d->findChild<QLineEdit*>(m.numberBox)->isEnabled());
        EXPECT_EQ(d->findChild<QLineEdit*>(m.nameBox)->text(), QStringLiteral("甲"));
        type(d, m.nameBox, QStringLiteral("甲改"));
        d->CheckBox1->setChecked(true);
        QTest::keyClick(d->CheckBox1, Qt::Key_Return); // Enter on the flag saves too
    });
    list->SpeedButton3->click();
    // Name and flag are joined in SQL so that one value checks both. Had either been stored as
    // null, the joined value would be null too and the check would fail.
    EXPECT_EQ(column(QStringLiteral("select %1||'/'||%2 from %3").arg(m.name, m.stop, m.table)),
              QStringList{QStringLiteral("甲改/Y")});
}

// Three clicks in a row: answered No the row stays, answered Yes it goes, and the third finds the
// list empty and must tell the user so without asking anything.
TEST_P(SharedCases, DeleteAsksAndRemovesTheRow) {
    const Member& m = GetParam();
    run(QStringLiteral("insert into %1 (%2,%3,%4) values ('A1','甲','N')").arg(m.table, m.number, m.name, m.stop),
        {});
    open(m);
    rec->answerNo();
    list->SpeedButton4->click();
    EXPECT_EQ(column(QStringLiteral("select count(*) from %1").arg(m.table)), QStringList{"1"});
    rec->answerYes();
    list->SpeedButton4->click();
    EXPECT_EQ(column(QStringLiteral("select count(*) from %1").arg(m.table)), QStringList{"0"});
    EXPECT_TRUE(rec->saw(QStringLiteral("真的要删除这条数据吗?")));
    // The question from the earlier clicks is cleared, so that the list of texts can be required
    // to hold the last message alone.
    rec->clear();
    list->SpeedButton4->click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有要删除的数据!")});
}

TEST_P(SharedCases, QueryMatchesPartsAndBindsTheText) {
    const Member& m = GetParam();
    // The values are placed in the statement as literals because the third row needs a real null
    // flag, which quoting would turn into text.
    for (const char* row : {"'A1','张三','N'", "'A2','李四','Y'", "'A3','张五',null"})
        run(QStringLiteral("insert into %1 (%2,%3,%4) values (%5)")
                .arg(m.table, m.number, m.name, m.stop, QString::fromUtf8(row)),
            {});
    open(m);
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1); // the stopped and the unflagged are not listed
    struct Case {
        QString name, number;
        int rows;
    };
    // 张 finds 张三 and 张五, so 2 rows. A2 finds the stopped row and empty boxes find all 3, so the
    // query is not held to the unstopped rows shown at opening. The quote text is looked for as
    // plain text and finds 0. % and _ work as wildcards: _四 matches 李四 only, and 张_ matches the
    // two names with 张.
    const QList<Case> cases = {{"张", "", 2}, {"", "A2", 1},  {"", "", 3},   {"' or 1=1 --", "", 0},
                               {"%", "", 3},  {"_四", "", 1}, {"张_", "", 2}};
    for (const Case& c : cases) {
        onDialog([&](frames::BaseDataDialog* d) {
            type(d, m.nameBox, c.name);
            type(d, m.numberBox, c.number);
            d->SpeedButton1->click();
            EXPECT_TRUE(d->isVisible()); // stays open for the next query
        });
        list->SpeedButton5->click();
        EXPECT_EQ(list->ADOQuery1->recordCount(), c.rows)
            << c.name.toStdString() << c.number.toStdString() << list->ADOQuery1->sql().text().toStdString();
    }
}

// Enter in the closed 停用 list runs the query on the flag as typed, as Enter in a box does.
TEST_P(SharedCases, EnterInTheStopListRunsTheQueryOnTheFlag) {
    const Member& m = GetParam();
    for (const char* row : {"'A1','张三','N'", "'A2','李四','Y'", "'A3','王五','Y'"})
        run(QStringLiteral("insert into %1 (%2,%3,%4) values (%5)")
                .arg(m.table, m.number, m.name, m.stop, QString::fromUtf8(row)),
            {});
    open(m);
    const QString combo = m.id == QLatin1String("ry") ? QStringLiteral("ComboBox3") : QStringLiteral("ComboBox56");
    // Two of the seeded rows carry Y and one carries N, so the two flags give different counts and
    // a query that ignored the flag would fail at least one of them.
    for (const auto& [flag, rows] : {std::pair{"Y", 2}, std::pair{"N", 1}}) {
        onDialog([&](frames::BaseDataDialog* d) {
            auto* stop = d->findChild<QComboBox*>(combo);
            // Inside the lambda this assertion leaves the lambda only; the case itself continues
            // after the click.
            ASSERT_NE(stop, nullptr);
            stop->setFocus();
            // Keys go to the line edit inside the editable combo box, which is where a user's
            // typing lands.
            QTest::keyClicks(stop->lineEdit(), QLatin1String(flag));
            // Typing can open the completer's popup. It is hidden so that Return is tried with the
            // list closed.
            if (QWidget* popup = stop->completer()->popup(); popup->isVisible()) popup->hide();
            QTest::keyClick(stop->lineEdit(), Qt::Key_Return);
            EXPECT_TRUE(d->isVisible());
        });
        list->SpeedButton5->click();
        EXPECT_EQ(list->ADOQuery1->recordCount(), rows) << flag << list->ADOQuery1->sql().text().toStdString();
    }
}

// 20,000 Chinese characters take 3 bytes each in UTF-8, 60,000 bytes in all, which is over the
// pattern limit of 50,000 although the box accepts them. The user gets one information message,
// the dialog stays open and the list still shows its row.
TEST_P(SharedCases, QueryTextTooLongForAPatternIsToldAndKeepsTheRows) {
    const Member& m = GetParam();
    run(QStringLiteral("insert into %1 (%2,%3,%4) values ('A1','张三','N')")
            .arg(m.table, m.number, m.name, m.stop),
        {});
    open(m);
    ASSERT_EQ(list->ADOQuery1->recordCount(), 1);
    onDialog([&](frames::BaseDataDialog* d) {
        // At most 32,767 characters fit a box: in Chinese that is past the 50,000 bytes of a pattern.
        type(d, m.nameBox, QString(20000, QChar(0x4E2D)));
        d->SpeedButton1->click();
        EXPECT_TRUE(d->isVisible());
    });
    list->SpeedButton5->click();
    const QStringList told = rec->texts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("查询文字太长"))) << told.first().toStdString();
    EXPECT_EQ(rec->messages().first().icon, QMessageBox::Information);
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
}

// A code extends its parent's code: 000000010001 lies below 00000001. A1 sits in the lower group,
// A2 in the upper one and is stopped, and A3 has no group, so each combination of tree node and
// status button gives its own count.
TEST_P(SharedCases, StatusChoiceAndTreeFilter) {
    const Member& m = GetParam();
    const bool staff = m.id == QLatin1String("ry");
    const QString treeTable = staff ? QStringLiteral("sp_bmb") : QStringLiteral("sp_wldwflb");
    const QString codeCol = staff ? QStringLiteral("bmbh") : QStringLiteral("flbh");
    const QString nameCol = staff ? QStringLiteral("bmmc") : QStringLiteral("flmc");
    run(QStringLiteral("insert into %1 (%2,%3) values ('00000001','一部')").arg(treeTable, codeCol, nameCol), {});
    run(QStringLiteral("insert into %1 (%2,%3) values ('000000010001','一组')").arg(treeTable, codeCol, nameCol),
        {});
    run(QStringLiteral("insert into %1 (%2,%3,%4,%5) values ('A1','甲','N','000000010001')")
            .arg(m.table, m.number, m.name, m.stop, codeCol),
        {});
    run(QStringLiteral("insert into %1 (%2,%3,%4,%5) values ('A2','乙','Y','00000001')")
            .arg(m.table, m.number, m.name, m.stop, codeCol),
        {});
    run(QStringLiteral("insert into %1 (%2,%3,%4) values ('A3','丙','N')").arg(m.table, m.number, m.name, m.stop),
        {});
    open(m);
    ASSERT_TRUE(list->TreeView1 && list->statusButtons);
    QTreeWidgetItem* root = list->TreeView1->topLevelItem(0);
    // Only 一部 hangs directly under the root; 一组 has to be nested below it and must not appear as a
    // second child.
    ASSERT_EQ(root->childCount(), 1);
    list->TreeView1->setCurrentItem(root->child(0));
    list->TreeView1DblClick();
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1); // 正常 in the department and below
    // Button 2 brings in the stopped row as well: A1 and A2 both lie in 一部 or below it. A3 stays
    // out because it has no group.
    list->statusButtons->button(2)->click();
    EXPECT_EQ(list->ADOQuery1->recordCount(), 2);
    list->statusButtons->button(1)->click();
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
    // Lists all 3 rows, including the one without a group, and moves the tree back to its root,
    // while the checked status button stays at 1.
    list->SpeedButton1->click();
    EXPECT_EQ(list->ADOQuery1->recordCount(), 3);
    EXPECT_EQ(list->TreeView1->currentItem(), root);
    EXPECT_EQ(list->statusButtons->checkedId(), 1);
    // Stopped rows are drawn red.
    const auto& hook = list->DBGridEh1->rowColorHook();
    ASSERT_TRUE(hook);
    int red = 0;
    for (int r = 0; r < list->ADOQuery1->recordCount(); ++r)
        if (hook(*list->ADOQuery1, r) == QColor(Qt::red)) ++red;
    EXPECT_EQ(red, 1);
}

TEST_P(SharedCases, RightsDisableTheCommandsAndPrinting) {
    const Member& m = GetParam();
    const QString add = m.id == QLatin1String("ry") ? QStringLiteral("03a2f1z") : QStringLiteral("03b3f1z");
    // The operator gets the add right alone. Logging in comes before open, so that the window is
    // built under these rights.
    login(QStringLiteral("RY000009"), QStringLiteral("员工"), add + QStringLiteral("_0"));
    open(m);
    EXPECT_TRUE(list->SpeedButton2->isEnabled());
    // None of these commands comes with the add right, so each button must be off, and so must the
    // two actions N1 and N3 checked below. SpeedButton6 stays on without a right of its own.
    for (QToolButton* b : {list->SpeedButton1, list->SpeedButton3, list->SpeedButton4, list->SpeedButton5})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(list->N1->isEnabled());
    EXPECT_FALSE(list->N3->isEnabled());
    EXPECT_TRUE(list->SpeedButton6->isEnabled());
}

TEST_P(SharedCases, PrintingFillsCompanyAndOperatorMemos) {
    const Member& m = GetParam();
    run(QStringLiteral("insert into %1 (%2,%3,%4) values ('A1','甲','N')").arg(m.table, m.number, m.name, m.stop),
        {});
    auto main = std::make_unique<Tsp_main_frm>();
    sp_gsxx.gsmc = QStringLiteral("北方商行");
    open(m);
    // Whatever modal dialog the printing raises is accepted without looking at it; the case reads
    // the finished pages from the report.
    rec->onModal([](QDialog*) { return int(QDialog::Accepted); });
    list->N1->trigger();
    // A fatal check, because the first page is indexed right after it.
    ASSERT_GE(list->frReport1->pageCount(), 1);
    QStringList texts;
    for (const auto& o : list->frReport1->pages()[0].items)
        texts << o.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("北方商行"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("管理员"))) << texts.join('|').toStdString();
    // The list is destroyed before the main window by hand. Left alone, main would end with this
    // function and the list only later, in TearDown.
    list.reset();
    main.reset();
}

TEST_P(SharedCases, PrintingWithABrokenLayoutSaysSoAndShowsNoPreview) {
    const Member& m = GetParam();
    run(QStringLiteral("insert into %1 (%2,%3,%4) values ('A1','甲','N')").arg(m.table, m.number, m.name, m.stop),
        {});
    open(m);
    const QString file = ui::AppPaths::file(list->descriptor().print.layout);
    // Opening a file for writing does not create its directories, so they are made first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An XML tag that is never closed, so the layout cannot be parsed. The file is closed before
    // printing, so that the text is on disk when the report reads it.
    f.write("<report");
    f.close();
    rec->onModal([](QDialog*) { return int(QDialog::Accepted); });
    // Taken just before the print action; an equal count afterwards shows that no preview came up.
    const int modals = rec->modalCount();
    list->N1->trigger();
    EXPECT_EQ(rec->modalCount(), modals);
    EXPECT_EQ(list->frReport1->pageCount(), 0);
    ASSERT_EQ(rec->messages().size(), 1);
    EXPECT_TRUE(rec->lastText().contains(QStringLiteral("无法读取"))) << rec->lastText().toStdString();
}

// Seven names contain 方, and the lookup shows five of them. It opens on the first row, so one Down
// and Return take 北方2号. 南 matches nothing, and the grid then stays hidden.
TEST_P(SharedCases, NameLookupListsUpToFiveAndTakesTheChosenName) {
    const Member& m = GetParam();
    for (int i = 1; i <= 7; ++i)
        run(QStringLiteral("insert into %1 (%2,%3,%4) values (:a,:b,'N')").arg(m.table, m.number, m.name, m.stop),
            {QStringLiteral("A%1").arg(i), QStringLiteral("北方%1号").arg(i)});
    open(m);
    onDialog([&](frames::BaseDataDialog* d) {
        auto* name = d->findChild<QLineEdit*>(m.nameBox);
        name->setFocus();
        name->setText(QStringLiteral("南"));
        QTest::keyClick(name, Qt::Key_F1);
        EXPECT_FALSE(d->DBGridEh1->isVisible());
        name->setText(QStringLiteral("方"));
        QTest::keyClick(name, Qt::Key_F1);
        ASSERT_TRUE(d->DBGridEh1->isVisible());
        EXPECT_EQ(d->ADOQuery2->recordCount(), 5);
        QTest::keyClick(name, Qt::Key_Down);
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_FALSE(d->DBGridEh1->isVisible());
        EXPECT_EQ(name->text(), QStringLiteral("北方2号"));
        // Opens the lookup again, now on the chosen name, to show that F2 closes it without a
        // choice.
        QTest::keyClick(name, Qt::Key_F1);
        QTest::keyClick(name, Qt::Key_F2);
        EXPECT_FALSE(d->DBGridEh1->isVisible());
    });
    list->SpeedButton2->click();
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join('|').toStdString();
    // Return with the lookup open takes the name and does not save the dialog: the seven seeded
    // rows are still the only ones.
    EXPECT_EQ(column(QStringLiteral("select count(*) from %1").arg(m.table)), QStringList{"7"});
}

// The id becomes the end of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(StaffAndPartners, SharedCases, ::testing::Values(kStaff, kPartner),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(PartnersTest, MenuOpensOneListOfEachAndClosingFreesIt) {
    auto main = std::make_unique<Tsp_main_frm>();
    main->show();
    struct Case {
        const char* handler;
        // A function and not a copied pointer, because the global changes during the case: set by
        // the menu, unchanged by a second call, and null after closing.
        std::function<QWidget*()> variable;
        QString caption, layout;
    };
    const QList<Case> cases = {
        {"N301Click", [] { return sp_ry_frm; }, QStringLiteral("人员信息"), QStringLiteral("table/ryxx")},
        {"N311Click", [] { return sp_wldw_frm; }, QStringLiteral("往来单位信息"), QStringLiteral("table/wldwxx")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        ASSERT_TRUE(main->invokeHandler(QString::fromLatin1(c.handler)));
        QWidget* w = c.variable();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.caption);
        // The second call must bring back the window that is already open, so the pointer is
        // compared with the first one.
        main->invokeHandler(QString::fromLatin1(c.handler));
        EXPECT_EQ(c.variable(), w);
        qobject_cast<frames::BaseDataListFrame*>(w)->SpeedButton7->click();
        // The closed window is deleted through a deferred event. It has to be delivered here
        // before the global can be expected to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(c.variable(), nullptr);
        EXPECT_TRUE(QFile::exists(homeFile(c.layout))) << c.layout.toStdString();
    }
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Tab goes through each dialog's boxes in the order of its form, past the read-only picker box
// (and, in modify, the disabled number).
TEST_F(PartnersTest, TabFollowsTheBoxesOfEachDialogInTheirOrder) {
    sp_sz.bh = 0;
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('RY000001','张三','N')"), {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DW000001','北方商行','N')"), {});
    struct Case {
        // A reference is enough, as kStaff and kPartner live for the whole run.
        const Member& member;
        const char* dialog;
        QStringList stops;
    };
    const auto names = [](const char* list) { return QString::fromLatin1(list).split(u','); };
    // Add and query include the number box while modify starts at the name. The partner query
    // follows its own order, with Edit55 straight after the name, so these lists cannot be derived
    // from the box numbers.
    const QList<Case> cases = {
        {kStaff, "add", names("Edit20,Edit21,Edit26,Memo1")},
        {kStaff, "modify", names("Edit21,Edit26,CheckBox1,Memo1")},
        {kStaff, "query", names("Edit20,Edit21,Edit26,ComboBox3,Edit1")},
        {kPartner, "add", names("Edit50,Edit51,Edit52,Edit53,Edit54,Edit55,Memo1,Memo2")},
        {kPartner, "modify", names("Edit51,Edit52,Edit53,Edit54,Edit55,CheckBox1,Memo1,Memo2")},
        {kPartner, "query", names("Edit50,Edit51,Edit55,Edit53,Edit54,Edit52,ComboBox56,Edit80,Edit81")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member.id) + " " + c.dialog);
        open(c.member);
        QToolButton* button = QLatin1String(c.dialog) == QLatin1String("add")      ? list->SpeedButton2
                              : QLatin1String(c.dialog) == QLatin1String("modify") ? list->SpeedButton3
                                                                                   : list->SpeedButton5;
        QStringList stops;
        onDialog([&](frames::BaseDataDialog* d) {
            for (QWidget* w : tabRound(d))
                if (!w->objectName().startsWith(QLatin1String("SpeedButton"))) stops << w->objectName();
            d->reject();
        });
        button->click();
        rec->onModal({});
        EXPECT_EQ(stops, c.stops) << stops.join(u',').toStdString();
    }
}

// The operator row is tied to the staff row by the same number, RY000001. Changing the name in the
// staff dialog must carry over to czyxm as well.
TEST_F(PartnersTest, StaffRenameRenamesItsOperatorInTheSameSave) {
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('RY000001','张三','N')"), {});
    run(QStringLiteral("insert into sp_czyb (czybh,czyxm) values ('RY000001','张三')"), {});
    open(kStaff);
    onDialog([&](frames::BaseDataDialog* d) {
        type(d, QStringLiteral("Edit21"), QStringLiteral("张三丰"));
        d->SpeedButton1->click();
    });
    list->SpeedButton3->click();
    EXPECT_EQ(column(QStringLiteral("select czyxm from sp_czyb where czybh='RY000001'")), QStringList{"张三丰"});
}

// 00000 belongs to the administrator. The number is refused even though no staff row uses it, and
// the table stays empty.
TEST_F(PartnersTest, StaffNumberOfTheAdministratorIsRefusedAndNothingWritten) {
    sp_sz.bh = 0;
    open(kStaff);
    onDialog([&](frames::BaseDataDialog* d) {
        type(d, QStringLiteral("Edit20"), QStringLiteral("00000"));
        type(d, QStringLiteral("Edit21"), QStringLiteral("某"));
        d->SpeedButton1->click();
    });
    list->SpeedButton2->click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("管理员的编号为00000,为了不重复,人员编号不能为00000!")});
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_ryb")), QStringList{"0"});
}

TEST_F(PartnersTest, PartnerAddStoresProductsAndRemarksAsTyped) {
    open(kPartner);
    onDialog([&](frames::BaseDataDialog* d) {
        type(d, QStringLiteral("Edit51"), QStringLiteral("北方商行"));
        // The line break inside the memo must reach the column unchanged; the joined select below
        // compares it together with the remarks and the phone number.
        type(d, QStringLiteral("Memo1"), QStringLiteral("文具\n纸张"));
        type(d, QStringLiteral("Memo2"), QStringLiteral("老客户"));
        type(d, QStringLiteral("Edit53"), QStringLiteral("010-1"));
        rec->answerNo();
        d->SpeedButton1->click();
    });
    list->SpeedButton2->click();
    EXPECT_EQ(column(QStringLiteral("select jycp||'|'||bz||'|'||dh from sp_wldwb")),
              QStringList{QStringLiteral("文具\n纸张|老客户|010-1")});
}

// No category is seeded, so any category name is unknown. The save has to look the name up and
// stop before it writes the partner.
TEST_F(PartnersTest, PartnerCategoryMustExist) {
    open(kPartner);
    onDialog([&](frames::BaseDataDialog* d) {
        type(d, QStringLiteral("Edit51"), QStringLiteral("甲"));
        d->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("消失的分类"));
        d->SpeedButton1->click();
    });
    list->SpeedButton2->click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("没有这个分类名称!")});
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_wldwb")), QStringList{"0"});
}

// First the link in sp_sp_khb blocks the deletion and the only text is the refusal, with no
// question asked. Once the link is gone the same click removes DW1 and both of its contacts, while
// DW2 keeps its own.
TEST_F(PartnersTest, PartnerWithProductLinkStaysThenGoesWithItsContacts) {
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DW1','甲','N')"), {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DW2','乙','N')"), {});
    for (const char* owner : {"DW1", "DW1", "DW2"})
        run(QStringLiteral("insert into sp_wldw_lxrb (wldwbh,xm) values (:a,'联系人')"),
            {QString::fromLatin1(owner)});
    run(QStringLiteral("insert into sp_sp_khb (khbh,spbh) values ('DW1','SP1')"), {});
    open(kPartner);
    // The delete button works on the current row, so the query is moved to DW1 first. It is moved
    // again before the second attempt.
    list->ADOQuery1->locate(QStringLiteral("wldwbh"), QStringLiteral("DW1"));
    list->SpeedButton4->click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("此往来单位信息已经在商品信息中使用了,不能删除!")});
    run(QStringLiteral("delete from sp_sp_khb"), {});
    rec->clear();
    rec->answerYes();
    list->ADOQuery1->locate(QStringLiteral("wldwbh"), QStringLiteral("DW1"));
    list->SpeedButton4->click();
    EXPECT_EQ(column(QStringLiteral("select wldwbh from sp_wldwb")), QStringList{"DW2"});
    EXPECT_EQ(column(QStringLiteral("select wldwbh from sp_wldw_lxrb")), QStringList{"DW2"});
}

TEST_F(PartnersTest, PartnerDeleteThatFailsKeepsItsContacts) {
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DW1','甲','N')"), {});
    run(QStringLiteral("insert into sp_wldw_lxrb (wldwbh,xm) values ('DW1','联系人')"), {});
    // The trigger makes SQLite refuse to delete the partner. abort undoes only the statement that
    // failed, not earlier ones in the same transaction, so the contact row is still there only if
    // its own deletion was rolled back or never made.
    run(QStringLiteral(
            "create trigger keep_partner before delete on sp_wldwb begin select raise(abort,'locked'); end"),
        {});
    open(kPartner);
    rec->answerYes();
    list->SpeedButton4->click();
    EXPECT_TRUE(rec->saw(QStringLiteral("删除数据时出现错误!")));
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_wldw_lxrb")), QStringList{"1"});
    EXPECT_EQ(column(QStringLiteral("select count(*) from sp_wldwb")), QStringList{"1"});
}

// At opening the stopped DW2 is hidden and one row is listed. The quick query with both boxes
// empty lists it too, giving 2, and 南 in the name box leaves just DW2.
TEST_F(PartnersTest, PartnerQuickQueryWithEmptyBoxesListsEveryPartner) {
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DW1','北方','N')"), {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DW2','南方','Y')"), {});
    open(kPartner);
    ASSERT_EQ(list->quickEdits.size(), 2);
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
    list->SpeedButton20->click();
    EXPECT_EQ(list->ADOQuery1->recordCount(), 2);
    list->quickEdits[1]->setText(QStringLiteral("南"));
    list->SpeedButton20->click();
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1);
}

TEST_F(PartnersTest, PartnerQuickQueryTakesPatternsAndRefusesATextTooLongForOne) {
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DW1','北方','N')"), {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DW2','南方','Y')"), {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DX3','100%棉','N')"), {});
    open(kPartner);
    struct Case {
        QString number, name;
        int rows;
    };
    // The first box searches the number and the second the name. DW_ matches DW1 and DW2, D%3
    // matches only DX3, and 0%棉 matches 100%棉 because % also stands for the percent sign stored
    // there. The last entry gives 1 row, which the check at the end of the case relies on.
    const QList<Case> cases = {{"DW_", "", 2}, {"", "%", 3}, {"D%3", "", 1}, {"", "_方", 2}, {"", "0%棉", 1}};
    for (const Case& c : cases) {
        list->quickEdits[0]->setText(c.number);
        list->quickEdits[1]->setText(c.name);
        list->SpeedButton20->click();
        EXPECT_EQ(list->ADOQuery1->recordCount(), c.rows) << c.number.toStdString() << c.name.toStdString();
    }
    EXPECT_TRUE(rec->texts().isEmpty());

    // The number box is emptied so that the long name is the only text in the query.
    list->quickEdits[0]->clear();
    // A box holds at most 32,767 characters: in Chinese that is past the 50,000 bytes of a pattern.
    list->quickEdits[1]->setText(QString(20000, QChar(0x4E2D)));
    list->SpeedButton20->click();
    const QStringList told = rec->texts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("查询文字太长"))) << told.first().toStdString();
    EXPECT_EQ(list->ADOQuery1->recordCount(), 1); // the last query's rows stay
}

// The picker protocol over both pickers: 2 after a choice, 1 after a plain close.
struct PickerCase {
    const char* cls;
    // Points at the global counter, so the case sees the value the picker leaves there.
    // chosenNumber is a function for the same reason: it reads the record after the choice.
    int* counter;
    std::function<QString()> chosenNumber;
    QString insert;
};

TEST_F(PartnersTest, PickersReturnTheirRecordWithTheCounter) {
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,rybm,ryzw,ryty) values ('RY1','张三','销售部','经理','N')"),
        {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,hsl,jzfs,zrxm,bmmc,ty) "
                       "values ('DW1','北方','北京',17,'月结','王主任','一部','N')"),
        {});
    const QList<PickerCase> cases = {
        {"Tsp_ryselect_frm", &ry_select.close_count, [] { return ry_select.rybh; }},
        {"Tsp_wldwselect_frm", &wldw_select.close_count, [] { return wldw_select.wldwbh; }},
    };
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.cls);
        // A picker is not a BaseDataDialog but a dialog with a list frame inside, so the handler
        // is given to the recorder directly and finds the frame itself. SpeedButton7 closes
        // without a choice, SpeedButton10 takes the current row.
        rec->onModal([](QDialog* d) {
            d->show();
            auto* list = d->findChild<frames::BaseDataListFrame*>();
            if (list) list->SpeedButton7->click();
            return d->result();
        });
        EXPECT_FALSE(frames::runPicker(QString::fromLatin1(c.cls), *c.counter));
        EXPECT_EQ(*c.counter, 1);
        rec->onModal([](QDialog* d) {
            d->show();
            auto* list = d->findChild<frames::BaseDataListFrame*>();
            if (list) list->SpeedButton10->click();
            return d->result();
        });
        EXPECT_TRUE(frames::runPicker(QString::fromLatin1(c.cls), *c.counter));
        EXPECT_EQ(*c.counter, 2);
        EXPECT_FALSE(c.chosenNumber().isEmpty());
    }
    EXPECT_EQ(ry_select.ryxm, QStringLiteral("张三"));
    EXPECT_EQ(ry_select.rybm, QStringLiteral("销售部"));
    EXPECT_EQ(ry_select.ryzw, QStringLiteral("经理"));
    EXPECT_EQ(wldw_select.dz, QStringLiteral("北京"));
    // Seeded as the number 17 and handed over as text.
    EXPECT_EQ(wldw_select.hsl, QStringLiteral("17"));
    EXPECT_EQ(wldw_select.jzfs, QStringLiteral("月结"));
    EXPECT_EQ(wldw_select.zrxm, QStringLiteral("王主任"));
    EXPECT_EQ(wldw_select.bmmc, QStringLiteral("一部"));
    // The insert gives no value for this field, and it has to arrive empty.
    EXPECT_TRUE(wldw_select.kfybh.isEmpty());
}

// The staff record dialog's buttons by the mouse: the department picker fills its box, 确定
// stores the row and 退出 leaves it as it was.
TEST_F(PartnersTest, TheRecordDialogsButtonsDoTheirCommandsWhenClicked) {
    sp_sz.bh = 0; // numbers typed by hand
    run(QStringLiteral("insert into sp_bmb (bmbh,bmmc) values ('0001','销售部')"), {});
    open(kStaff);
    using support::click;
    QStringList shown;
    int dialogs = 0;
    // Filled anew before each click. The handler keeps a reference to it, so one handler serves
    // the add dialog first and the modify dialog later.
    std::function<void(frames::BaseDataDialog&)> drive;
    const support::PickerChoices choices{.bmbh = QStringLiteral("0001"), .bmmc = QStringLiteral("销售部")};
    // Pickers are answered from choices, and other dialogs go on to the lambda. The class name of
    // each dialog is noted in shown, in the order of opening.
    rec->onModal(support::answerPickers(shown, choices, [&](QDialog* d) {
        auto* dialog = qobject_cast<frames::BaseDataDialog*>(d);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return int(QDialog::Rejected);
        ++dialogs;
        dialog->show();
        drive(*dialog);
        return dialog->result();
    }));
    drive = [&](frames::BaseDataDialog& d) {
        type(&d, QStringLiteral("Edit20"), QStringLiteral("A1"));
        type(&d, QStringLiteral("Edit21"), QStringLiteral("甲"));
        EXPECT_TRUE(click(&d, "SpeedButton4"));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("Edit25"))->text(), QStringLiteral("销售部"));
        rec->answerNo(); // no further row
        EXPECT_TRUE(click(&d, "SpeedButton1"));
        EXPECT_FALSE(d.isVisible());
    };
    ASSERT_TRUE(click(list.get(), "SpeedButton2"));
    // The add dialog comes first and the department picker is opened from within it.
    EXPECT_EQ(shown, (QStringList{"Tsp_ryadd_frm", "Tsp_bmselect_frm"}));
    EXPECT_EQ(column(QStringLiteral("select rybh||'/'||ryxm||'/'||bmbh||'/'||rybm from sp_ryb")),
              QStringList{QStringLiteral("A1/甲/0001/销售部")});
    // The name is changed before leaving, so the check on the stored name at the end proves that
    // the typed text was dropped.
    drive = [&](frames::BaseDataDialog& d) {
        type(&d, QStringLiteral("Edit21"), QStringLiteral("乙"));
        EXPECT_TRUE(click(&d, "SpeedButton2"));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), int(QDialog::Rejected));
    };
    ASSERT_TRUE(click(list.get(), "SpeedButton3"));
    // The handler refers to drive, shown and dialogs, all locals of this case, so it is removed
    // before they end.
    rec->onModal({});
    // One for add and one for modify; without this count a second dialog that never opened would
    // pass the check on the unchanged row.
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(column(QStringLiteral("select ryxm from sp_ryb")), QStringList{QStringLiteral("甲")});
    support::clearPickerChoices();
}

// The partner picker's own buttons by the mouse: 查询 runs the quick query, 选中 hands back the
// current row and closes the picker.
TEST_F(PartnersTest, ThePickersQueryAndChoiceWorkWhenClicked) {
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,ty) values ('DW1','北方','N'),('DW2','南方','N')"),
        {});
    int listed = 0;
    rec->onModal([&listed](QDialog* d) {
        d->show();
        auto* l = d->findChild<frames::BaseDataListFrame*>();
        EXPECT_NE(l, nullptr);
        if (!l) return int(QDialog::Rejected);
        // Only DW2 has 南 in its name. The query leaves it as the single and so current row, which
        // is what the choice then returns.
        l->quickEdits[1]->setText(QStringLiteral("南"));
        EXPECT_TRUE(support::click(l, "SpeedButton20"));
        // Read before the choice, which closes the picker.
        listed = l->ADOQuery1->recordCount();
        EXPECT_TRUE(support::click(l, "SpeedButton10"));
        EXPECT_FALSE(d->isVisible());
        return d->result();
    });
    EXPECT_TRUE(frames::runPicker(QStringLiteral("Tsp_wldwselect_frm"), wldw_select.close_count));
    rec->onModal({});
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(wldw_select.wldwbh, QStringLiteral("DW2"));
}

TEST_F(PartnersTest, EscInTheTreeOrTheQuickQueryClosesThePicker) {
    // Target 0 sends Esc to the tree, target 1 to the first quick query box. Both must count as a
    // plain close: no choice, and the counter at 1.
    for (int target = 0; target < 2; ++target) {
        rec->onModal([target](QDialog* d) {
            d->show();
            auto* list = d->findChild<frames::BaseDataListFrame*>();
            // The cast gives both arms of the conditional one type; a tree pointer and a line edit
            // pointer have no common type of their own.
            QWidget* w = target == 0 ? static_cast<QWidget*>(list->TreeView1) : list->quickEdits.first();
            QTest::keyClick(w, Qt::Key_Escape);
            return d->result();
        });
        EXPECT_FALSE(frames::runPicker(QStringLiteral("Tsp_wldwselect_frm"), wldw_select.close_count));
        EXPECT_EQ(wldw_select.close_count, 1) << target;
    }
}

TEST_F(PartnersTest, PickerOnAnEmptyListSaysSoAndKeepsTheCounter) {
    rec->onModal([&](QDialog* d) {
        d->show();
        auto* list = d->findChild<frames::BaseDataListFrame*>();
        list->SpeedButton10->click();
        // Checked while the picker is still open, since closing it afterwards sets the counter to
        // 1 and would hide a wrong step here.
        EXPECT_EQ(ry_select.close_count, 0);
        EXPECT_TRUE(d->isVisible());
        d->close();
        return d->result();
    });
    EXPECT_FALSE(frames::runPicker(QStringLiteral("Tsp_ryselect_frm"), ry_select.close_count));
    EXPECT_EQ(ry_select.close_count, 1);
    EXPECT_TRUE(rec->saw(QStringLiteral("没有选中数据!")));
}

// In the normal lists SpeedButton1 and SpeedButton5 need rights. In a picker they stay on, as does
// the choice button, so an operator without any right can still find and choose a partner, but not
// add or delete one.
TEST_F(PartnersTest, PickerKeepsBrowsingAndChoosingWithoutRights) {
    login(QStringLiteral("RY000009"), QStringLiteral("员工"), QString());
    auto* picker = new Tsp_wldwselect_frm;
    picker->show();
    frames::BaseDataListFrame* l = picker->list();
    EXPECT_TRUE(l->SpeedButton1->isEnabled());
    EXPECT_TRUE(l->SpeedButton5->isEnabled());
    EXPECT_TRUE(l->SpeedButton10->isEnabled());
    EXPECT_FALSE(l->SpeedButton2->isEnabled());
    EXPECT_FALSE(l->SpeedButton4->isEnabled());
    EXPECT_EQ(l->SpeedButton6, nullptr);
    // The picker was made with new and has no parent, so the case deletes it itself.
    delete picker;
}

// Writes images for a person to look at and checks nothing. It is skipped unless the environment
// variable names a directory.
TEST_F(PartnersTest, Screenshot) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    run(QStringLiteral("insert into sp_bmb (bmbh,bmmc) values ('00000001','销售部')"), {});
    run(QStringLiteral("insert into sp_bmb (bmbh,bmmc) values ('000000010001','华北组')"), {});
    run(QStringLiteral("insert into sp_wldwflb (flbh,flmc) values ('00000001','客户')"), {});
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,bmbh,rybm,ryzw,ryty,rybz) values "
                       "('RY000001','张三','00000001','销售部','经理','N','老员工')"),
        {});
    run(QStringLiteral("insert into sp_ryb (rybh,ryxm,bmbh,rybm,ryzw,ryty) values "
                       "('RY000002','李四','000000010001','华北组','业务员','Y')"),
        {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,flbh,flmc,dz,dh,jycp,ty,jyzt) values "
                       "('DW000001','北方商行','00000001','客户','北京市','010-1234','文具','N','成交')"),
        {});
    run(QStringLiteral("insert into sp_wldwb (wldwbh,wldwmc,dz,ty) values ('DW000002','南方贸易','广州','Y')"),
        {});
    auto grab = [&dir](QWidget* w, const char* name) {
        w->show();
        // Lets the pending layout and paint events run, so the image shows the finished window.
        QApplication::processEvents();
        w->grab().save(QStringLiteral("%1/%2.png").arg(dir, QLatin1String(name)));
    };
    Tsp_ry_frm ry;
    ry.resize(900, 420);
    // Clears a maximized state, under which the size set above would not hold.
    ry.setWindowState(Qt::WindowNoState);
    grab(&ry, "ry");
    // Shows the stopped rows too, so that RY000002 appears in the second picture.
    ry.statusButtons->button(2)->click();
    grab(&ry, "ry_all");
    Tsp_wldw_frm wl;
    wl.resize(1100, 420);
    wl.setWindowState(Qt::WindowNoState);
    wl.statusButtons->button(2)->click();
    grab(&wl, "wldw");
    {
        // Each dialog has a scope of its own, so it is destroyed before the next one is built and
        // before its parent list ends.
        Tsp_ryadd_frm d(&ry);
        grab(&d, "ryadd");
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("Edit21"));
        name->setText(QStringLiteral("张"));
        QTest::keyClick(name, Qt::Key_F1);
        grab(&d, "ryadd_lookup");
    }
    {
        Tsp_ryupdate_frm d(&ry);
        grab(&d, "ryupdate");
    }
    {
        Tsp_ryfind_frm d(&ry);
        grab(&d, "ryfind");
    }
    {
        Tsp_wldwadd_frm d(&wl);
        grab(&d, "wldwadd");
    }
    {
        Tsp_wldwupdate_frm d(&wl);
        grab(&d, "wldwupdate");
    }
    {
        Tsp_wldwfind_frm d(&wl);
        grab(&d, "wldwfind");
    }
    // The pickers' own dialogs, opened by their buttons as a user does.
    rec->onModal([&grab](QDialog* d) {
        grab(d, d->metaObject()->className());
        // Rejecting each dialog after its picture keeps the seeded rows unchanged for the pictures
        // that follow.
        return int(QDialog::Rejected);
    });
    auto pickerDialogs = [](frames::BaseDataListFrame* l) {
        l->SpeedButton2->click();
        l->SpeedButton3->click();
        l->SpeedButton5->click();
    };
    {
        Tsp_ryselect_frm p;
        p.resize(900, 400);
        grab(&p, "ryselect");
        pickerDialogs(p.list());
    }
    {
        Tsp_wldwselect_frm p;
        p.resize(1100, 400);
        grab(&p, "wldwselect");
        pickerDialogs(p.list());
    }
}

} // namespace
