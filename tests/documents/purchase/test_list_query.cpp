/*
 * Checks the query dialogs of three purchase document lists with one set of tests, run once for
 * each entry of kMembers. A test opens the list, creates its dialog, fills boxes and clicks
 * SpeedButton1; the dialog builds a statement and hands it to the open list, whose ADOQuery1 is
 * then read for the document numbers found. The list must be open before the query runs, or the
 * dialog reports an error. Boxes that a dialog lacks are looked up by name and skipped. The
 * selection dialogs are replaced by empty fakes, and their results travel through global records
 * such as wldw_select.
 */
#include "windows.h"

#include "frames/document_list.h"
#include "frames/list_query.h"
#include "frames/picker.h"
#include "shell/sp_public_unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using frames::DocumentListFrame;
using frames::ListQueryFrame;

// Three separate types, because each is registered under its own form name with its own pointer.
// The modal hook compares those pointers to tell which picker was opened.
class FakePartners : public QDialog {};
class FakeStaff : public QDialog {};
class FakeWarehouses : public QDialog {};
FakePartners* fakePartners = nullptr;
FakeStaff* fakeStaff = nullptr;
FakeWarehouses* fakeWarehouses = nullptr;

// Describes one list and what its dialog offers; the flags say which optional boxes must be
// present and which must not.
struct ListMember {
    const char* list;
    const char* dialog;
    const char* table;
    const char* warehouseMessage; // empty: no warehouse box
    bool settlement, dueDates, supplierNumber;
};

const ListMember kMembers[] = {
    {"Tsp_cgddgl_frm", "Tsp_cgddglfind_frm", "sp_cgddb", "", true, true, false},
    {"Tsp_cgzhgl_frm", "Tsp_cgzhglfind_frm", "sp_cgzhb", "入库仓库不规范!", false, false, false},
    {"Tsp_cghhgl_frm", "Tsp_cghhglfind_frm", "sp_cghhb", "出库仓库不规范!", true, false, true},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ListMember.
// Without it a failing test would show the parameter as raw bytes.
void PrintTo(const ListMember& m, std::ostream* os) { *os << m.dialog; }

// A box and what goes into it; a date is "yyyy-MM-dd" and ticks its picker.
struct Box {
    const char* name;
    const char* text;
};

// One set of filled boxes and the documents it must find. Where a dialog lacks one of the boxes,
// the whole case is skipped, not run with the rest.
struct FilterCase {
    const char* what;
    std::vector<Box> boxes;
    QStringList expected; // djbh in list order
};

class ListQuery : public ReportWindowsTest, public ::testing::WithParamInterface<ListMember> {
protected:
    void SetUp() override {
        ReportWindowsTest::SetUp();
        // Puts the fakes under the names the dialogs use for their pickers; TearDown has to take
        // them out again.
        shell::registerFormClass<FakePartners>(QStringLiteral("Tsp_wldwselect_frm"), fakePartners);
        shell::registerFormClass<FakeStaff>(QStringLiteral("Tsp_ryselect_frm"), fakeStaff);
        shell::registerFormClass<FakeWarehouses>(QStringLiteral("Tsp_find_ck_select_frm"), fakeWarehouses);
        const QString t = QString::fromLatin1(GetParam().table);
        // Orders have no warehouse column, so the insert below must leave out ckmc and wldwdh for
        // them.
        const bool stocked = t != QLatin1String("sp_cgddb");
        // D2 is entered in the last second of its day, so a to-date of that day must include it.
        const char* rows[][12] = {
            {"D1", "2026-03-01 10:30:00", "G001", "甲供应商ABC", "R1", "张三", "包装axb", "Y", "N", "主仓", "现金",
             "W-1"},
            {"D2", "2026-03-15 23:59:59", "G002", "乙O'Neil公司", "R2", "张三丰", "含100%纯棉", "N", "N", "分仓",
             "月结", "W_2"},
            {"D3", "2026-04-01 00:00:00", "G001", "丙abc", "R1", "李四", "a_b", "N", "Y", "O'仓", "现金", "X3"},
        };
        const char* due[] = {"2026-04-10 00:00:00", "2026-04-30 00:00:00", "2026-05-01 00:00:00"};
        for (int i = 0; i < 3; ++i) {
            QVariantList v;
            // The first nine texts go into columns that all three tables share; the remaining
            // three depend on the table.
            for (int k = 0; k < 9; ++k)
                v << QString::fromUtf8(rows[i][k]);
            QString cols = QStringLiteral("djbh,kdrq,wldwbh,wldwmc,jbrbh,jbrxm,bz,sfsh,sfzf");
            QString marks = QStringLiteral(":a,:b,:c,:d,:e,:f,:g,:h,:i");
            // Nine placeholders, :a to :i, are taken, so the next letter is 'a' + 9, which is :j.
            int next = 9;
            // Adds column, placeholder and value together, so the three lists keep the same length
            // and order. For sp_cgddb this gives jzfs as :j and fkqx as :k, eleven values;
            // sp_cghhb ends at :l with twelve and sp_cgzhb at :m with thirteen.
            auto more = [&](const char* col, const QString& value) {
                cols += QLatin1Char(',') + QLatin1String(col);
                marks += QStringLiteral(",:") + QChar(char('a' + next++));
                v << value;
            };
            if (stocked) more("ckmc", QString::fromUtf8(rows[i][9]));
            more("jzfs", QString::fromUtf8(rows[i][10]));
            if (stocked) more("wldwdh", QString::fromUtf8(rows[i][11]));
            if (t != QLatin1String("sp_cghhb")) more("fkqx", QString::fromLatin1(due[i]));
            run(QStringLiteral("insert into %1 (%2) values (%3)").arg(t, cols, marks), v);
        }
    }
    void TearDown() override {
        for (const char* c : {"Tsp_wldwselect_frm", "Tsp_ryselect_frm", "Tsp_find_ck_select_frm"}) {
            // The picker is freed while its form is still registered, and the registration is
            // removed after that.
            frames::freePickers({QString::fromLatin1(c)});
            shell::unregisterForm(QString::fromLatin1(c));
        }
        // These records are global and outlive the test, so a choice left in them could reach the
        // next one.
        wldw_select = {};
        ry_select = {};
        ck_select = {};
        ReportWindowsTest::TearDown();
    }

    DocumentListFrame* list() { return open<DocumentListFrame>(GetParam().list); }

    // Returns the dialog without showing it; the query can be run all the same. The caller owns
    // it, and null means that the class is not registered or has another type.
    std::unique_ptr<ListQueryFrame> dialog() {
        const shell::FormFactory* f = shell::findForm(QString::fromLatin1(GetParam().dialog));
        EXPECT_NE(f, nullptr) << GetParam().dialog;
        if (!f) return nullptr;
        auto* d = qobject_cast<ListQueryFrame*>(f->create());
        EXPECT_NE(d, nullptr);
        return std::unique_ptr<ListQueryFrame>(d);
    }

    static bool has(QWidget& d, const char* name) { return d.findChild<QWidget*>(QString::fromLatin1(name)); }

    // A picker's date counts as a filter once it is ticked, so setting the date alone would change
    // nothing. Any other box gets its text through the fixture's setText.
    static void fill(QWidget& d, const Box& b) {
        const QString name = QString::fromLatin1(b.name);
        if (auto* p = d.findChild<frames::DateTimePicker*>(name)) {
            p->setDate(QDate::fromString(QString::fromLatin1(b.text), Qt::ISODate));
            p->setChecked(true);
            return;
        }
        setText(d, b.name, QString::fromUtf8(b.text));
    }

    // Reads the numbers in row order. A query that is not open gives an empty list, the same as
    // one that found nothing.
    static QStringList numbers(const db::Query* q) {
        QStringList out;
        if (!q->active()) return out;
        const int c = q->fieldIndex("djbh");
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }
};

TEST_P(ListQuery, FilterCombinationsFindExactlyTheExpectedDocuments) {
    // All three numbers have the same length, so the order is plain descending by number.
    const QStringList all{"D3", "D2", "D1"};
    const std::vector<FilterCase> cases = {
        {"nothing filled", {}, all},
        {"number typed in lower case", {{"Edit1", "d2"}}, {"D2"}},
        {"remarks contain a typed _ as a wildcard", {{"Edit2", "a_b"}}, {"D3", "D1"}},
        {"remarks contain a typed % as a wildcard", {{"Edit2", "100%棉"}}, {"D2"}},
        {"supplier number", {{"Edit3", "G001"}}, {"D3", "D1"}},
        {"supplier name contains, any letter case", {{"Edit4", "abc"}}, {"D3", "D1"}},
        {"a quote typed literally", {{"Edit4", "O'Neil"}}, {"D2"}},
        {"handler number", {{"Edit5", "R1"}}, {"D3", "D1"}},
        {"handler name matches whole", {{"Edit6", "张三"}}, {"D1"}},
        {"settlement", {{"ComboBox92", "现金"}}, {"D3", "D1"}},
        {"audited, typed in lower case", {{"ComboBox1", "y"}}, {"D1"}},
        {"voided", {{"ComboBox2", "Y"}}, {"D3"}},
        {"supplier's number contains a wildcard", {{"Edit77", "W_"}}, {"D2", "D1"}},
        {"one warehouse", {{"ComboBox120", "主仓"}}, {"D1"}},
        {"any of the warehouses", {{"ComboBox120", "/主仓/分仓/"}}, {"D2", "D1"}},
        {"none of the warehouses", {{"ComboBox120", "\\主仓\\"}}, {"D3", "D2"}},
        {"a warehouse with a quote", {{"ComboBox120", "O'仓"}}, {"D3"}},
        {"separators only", {{"ComboBox120", "//"}}, {}},
        {"from a day on", {{"DateTimePicker1", "2026-03-15"}}, {"D3", "D2"}},
        {"up to a day, that day whole", {{"DateTimePicker2", "2026-03-15"}}, {"D2", "D1"}},
        {"a month", {{"DateTimePicker1", "2026-03-01"}, {"DateTimePicker2", "2026-03-31"}}, {"D2", "D1"}},
        {"due from", {{"DateTimePicker5", "2026-04-30"}}, {"D3", "D2"}},
        {"due up to", {{"DateTimePicker6", "2026-04-10"}}, {"D1"}},
        {"boxes together", {{"Edit3", "G001"}, {"ComboBox2", "n"}, {"Edit6", "张三"}}, {"D1"}},
        {"nothing matches", {{"Edit1", "D1"}, {"Edit6", "李四"}}, {}},
    };
    DocumentListFrame* w = list();
    ASSERT_NE(w, nullptr);
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    d->show();
    for (const FilterCase& c : cases) {
        // Stays true when the dialog has every box the case needs. The due date cases, for
        // example, run for orders alone, and the one with Edit77 for returns alone.
        bool offered = true;
        for (const Box& b : c.boxes)
            offered = offered && has(*d, b.name);
        if (!offered) continue;
        // Puts the boxes back to their starting state. The dialog is reused, so without this the
        // filters of earlier cases would add up; it has to come before the filling.
        d->FormShow();
        for (const Box& b : c.boxes)
            fill(*d, b);
        d->SpeedButton1Click();
        EXPECT_EQ(numbers(w->ADOQuery1), c.expected) << c.what;
        // Finding nothing is a valid result and must not bring up a message.
        EXPECT_TRUE(rec->messages().isEmpty()) << c.what;
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open after " << c.what;
    }
    // Dates the user did not tick leave their range open, whatever they show.
    d->FormShow();
    // Moves the dates without ticking them. If they were used, an upper limit in the year 2000
    // would hide all three documents.
    for (const char* p : {"DateTimePicker1", "DateTimePicker2", "DateTimePicker5", "DateTimePicker6"})
        if (auto* dp = d->findChild<frames::DateTimePicker*>(QString::fromLatin1(p)))
            dp->setDate(QDate(2000, 1, 1));
    d->SpeedButton1Click();
    EXPECT_EQ(numbers(w->ADOQuery1), all);
}

TEST_P(ListQuery, EmptyBoxesGiveThePlainStatement) {
    DocumentListFrame* w = list();
    auto d = dialog();
    d->SpeedButton1Click();
    // The two spaces mark where a filter would stand. Sorting by length first puts D10 before D9,
    // which sorting by text alone would not.
    EXPECT_EQ(w->ADOQuery1->sql().text().trimmed(),
              QStringLiteral("select * from %1  order by len(djbh) desc,djbh desc")
                  .arg(QString::fromLatin1(GetParam().table)));
}

TEST_P(ListQuery, TheDialogHandsItsStatementToTheListOnce) {
    DocumentListFrame* w = list();
    auto d = dialog();
    QStringList handed;
    // Listens beside the list itself, so the test can compare what was handed over with what the
    // list runs.
    QObject::connect(d.get(), &ListQueryFrame::statementChosen,
                     [&handed](const frames::ListStatement& s) { handed << s.sql; });
    d->SpeedButton1Click();
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().trimmed(), w->ADOQuery1->sql().text().trimmed());
    // With its list closed there is no one to hand it to, and the dialog says so.
    delete w;
    // Earlier messages are dropped, so the single text expected below belongs to the query without
    // a list. The count of handed statements must stay at one.
    rec->clear();
    d->SpeedButton1Click();
    EXPECT_EQ(handed.size(), 1);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("查询过程中出现错误!")});
}

TEST_P(ListQuery, MalformedWarehouseListIsRefusedAndTheListKeepsItsQuery) {
    DocumentListFrame* w = list();
    auto d = dialog();
    // An empty message marks the dialog without a warehouse box; its absence is checked and the
    // rest does not apply.
    if (!*GetParam().warehouseMessage) {
        EXPECT_FALSE(has(*d, "ComboBox120")) << "orders have no warehouse";
        return;
    }
    // Narrows the list to D2 first. FormShow empties Edit1 again before each bad text, so a query
    // run in spite of the refusal would show up as a different result.
    setText(*d, "Edit1", QStringLiteral("D2"));
    d->SpeedButton1Click();
    ASSERT_EQ(numbers(w->ADOQuery1), QStringList{"D2"});
    // A warehouse list has to begin and end with the same separator. These texts miss both ends,
    // the last one, the first one, or mix the two kinds.
    for (const char* text : {"主仓/分仓", "/主仓", "主仓\\", "\\主仓/分仓"}) {
        rec->clear();
        d->FormShow();
        setText(*d, "ComboBox120", QString::fromUtf8(text));
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(GetParam().warehouseMessage)}) << text;
        EXPECT_EQ(numbers(w->ADOQuery1), QStringList{"D2"}) << text;
    }
}

TEST_P(ListQuery, ShowsTheYearUntickedAndFillsItsDropDowns) {
    // The entry expected first is inserted last, here and for the warehouses, so a box filled in
    // insertion order would fail.
    run(QStringLiteral("insert into sp_jzfsb (jzfs) values ('现金'),('支票')"), {});
    run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK2','分仓'),('CK1','主仓')"), {});
    list();
    auto d = dialog();
    const int year = QDate::currentDate().year();
    for (const char* p : {"DateTimePicker1", "DateTimePicker5"})
        if (auto* dp = d->findChild<frames::DateTimePicker*>(QString::fromLatin1(p))) {
            EXPECT_EQ(dp->date(), QDate(year, 1, 1));
            EXPECT_FALSE(dp->checked());
        }
    for (const char* p : {"DateTimePicker2", "DateTimePicker6"})
        if (auto* dp = d->findChild<frames::DateTimePicker*>(QString::fromLatin1(p))) {
            EXPECT_EQ(dp->date(), QDate(year, 12, 31));
            EXPECT_FALSE(dp->checked());
        }
    // Checked both ways: a box that should be missing fails the test just as one that should be
    // there.
    EXPECT_EQ(has(*d, "DateTimePicker5"), GetParam().dueDates);
    EXPECT_EQ(has(*d, "Edit77"), GetParam().supplierNumber);
    auto* pay = d->findChild<QComboBox*>(QStringLiteral("ComboBox92"));
    ASSERT_EQ(pay != nullptr, GetParam().settlement);
    if (pay) {
        ASSERT_EQ(pay->count(), 2);
        EXPECT_EQ(pay->itemText(0), QStringLiteral("支票"));
        // A combo box normally selects its first item when filled. Left like that, every query
        // would be filtered by 支票 before the user chose anything.
        EXPECT_TRUE(pay->currentText().isEmpty());
    }
    if (auto* wh = d->findChild<QComboBox*>(QStringLiteral("ComboBox120"))) {
        ASSERT_EQ(wh->count(), 2);
        EXPECT_EQ(wh->itemText(0), QStringLiteral("主仓"));
        EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("SpeedButton81"))->text(), QStringLiteral("多仓库"));
    }
    EXPECT_EQ(d->windowTitle(), QStringLiteral("查询"));
}

TEST_P(ListQuery, PickersFillTheirBoxesOnlyWhenSomethingWasChosen) {
    list();
    auto d = dialog();
    // Plays the user: it runs in place of the modal picker, writes the global record and returns.
    // In these records close_count 2 goes with a choice and 1 with closing without one.
    rec->onModal([](QDialog* dlg) {
        if (dlg == fakePartners) wldw_select.wldwbh = QStringLiteral("G002"), wldw_select.close_count = 2;
        if (dlg == fakeStaff) ry_select.rybh = QStringLiteral("R2"), ry_select.close_count = 2;
        if (dlg == fakeWarehouses) ck_select = {QStringLiteral("/主仓/"), 2};
        return int(QDialog::Accepted);
    });
    // SpeedButton81 exists just where there is a warehouse box, so a missing button is passed
    // over.
    for (const char* b : {"SpeedButton3", "SpeedButton4", "SpeedButton81"})
        if (auto* button = d->findChild<QPushButton*>(QString::fromLatin1(b))) button->click();
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit3"))->text(), QStringLiteral("G002"));
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit5"))->text(), QStringLiteral("R2"));
    if (auto* wh = d->findChild<QComboBox*>(QStringLiteral("ComboBox120"))) {
        EXPECT_EQ(wh->currentText(), QStringLiteral("/主仓/"));
    }
    // Now the picker closes without a choice and leaves an empty record. Copying it blindly would
    // wipe G002 from the box.
    rec->onModal([](QDialog*) {
        wldw_select = {};
        wldw_select.close_count = 1;
        return int(QDialog::Rejected);
    });
    d->findChild<QPushButton*>(QStringLiteral("SpeedButton3"))->click();
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit3"))->text(), QStringLiteral("G002"));
    // Closing frees the pickers, so the next use starts fresh.
    d->SpeedButton2Click();
    // The pointers given at registration are null again once their pickers are freed. For orders
    // the warehouse picker was never opened, so its pointer was null all along.
    EXPECT_EQ(fakePartners, nullptr);
    EXPECT_EQ(fakeStaff, nullptr);
    EXPECT_EQ(fakeWarehouses, nullptr);
}

TEST_P(ListQuery, EnterRunsTheQueryAndTheListButtonOpensTheDialog) {
    DocumentListFrame* w = list();
    bool shown = false;
    // This runs inside SpeedButton5Click, while the list waits for the dialog, so the query result
    // is checked before the dialog returns.
    rec->onModal([&](QDialog* dlg) {
        auto* d = qobject_cast<ListQueryFrame*>(dlg);
        EXPECT_NE(d, nullptr);
        if (!d) return int(QDialog::Rejected);
        shown = true;
        d->show();
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("Edit6"));
        e->setFocus();
        e->setText(QStringLiteral("李四"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        EXPECT_EQ(numbers(w->ADOQuery1), QStringList{"D3"});
        return int(QDialog::Rejected);
    });
    w->SpeedButton5Click();
    // Without this flag the test would pass even if the button opened nothing, because the checks
    // inside the hook would not run.
    EXPECT_TRUE(shown);
}

TEST_P(ListQuery, AFailingStatementSaysSo) {
    DocumentListFrame* w = list();
    auto d = dialog();
    // With its table gone the statement itself fails, which must give one message and no more. The
    // second half reaches the same message by closing the list.
    run(QStringLiteral("drop table %1").arg(QString::fromLatin1(GetParam().table)), {});
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("查询过程中出现错误!")});
    delete w;
    rec->clear();
    d->SpeedButton1Click(); // the list closed meanwhile
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("查询过程中出现错误!")});
}

// Pictures of the dialogs for a person to look at (INVFREE_SHOTS=<folder>).
TEST_P(ListQuery, Screenshot) {
    // Without the variable the test is skipped, so normal runs write no pictures.
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    if (dir.isEmpty()) GTEST_SKIP();
    list();
    auto d = dialog();
    d->show();
    // Lets pending layout and paint events finish before the picture is taken.
    QApplication::processEvents();
    d->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(GetParam().dialog) + QStringLiteral(".png"));
}

// A further list joins all the tests above by getting an entry in kMembers, as long as SetUp knows
// the columns of its table.
INSTANTIATE_TEST_SUITE_P(Purchase, ListQuery, ::testing::ValuesIn(kMembers));

} // namespace
