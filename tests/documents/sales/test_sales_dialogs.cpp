#include "documents/sales/sales_find.h"
#include "frames/document_list.h"
#include "frames/entry_settings.h"
#include "support/document_checks.h"
#include "frames/list_query.h"
#include "frames/picker.h"
#include "platform/db/query.h"
#include "shell/form_registry.h"
#include "support/logintest.h"
#include "support/members.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QCompleter>
#include <QAbstractItemView>

#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using frames::DocumentListFrame;
using frames::EntrySettingsFrame;
using frames::ListQueryFrame;

// The return and exchange lists are not windows of this library: a stand-in that runs the
// statements the dialogs hand it as its header query.
class StandInList : public QWidget, public frames::StatementTaker {
public:
    StandInList() {
        // A direct child with this object name, because `openList` looks the query up by both.
        ADOQuery1 = new db::Query(this);
        ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    }
    // Replaces the whole statement: `add` appends, so the old text is cleared first, and the
    // values are bound once the new text is in place and before the query opens.
    void takeStatement(const frames::ListStatement& s) override {
        ADOQuery1->close();
        ADOQuery1->sql().clear();
        ADOQuery1->sql().add(s.sql);
        s.condition.bind(*ADOQuery1);
        ADOQuery1->open();
    }
    db::Query* ADOQuery1;
};
// Separate classes, so that each form name is registered with its own type and its own pointer.
class ReturnList : public StandInList {};
class ExchangeList : public StandInList {};
ReturnList* returnList = nullptr;
ExchangeList* exchangeList = nullptr;

// One type of document, described by what its query dialog offers. The flags decide which boxes a
// test expects.
struct Member {
    const char* word; // "xsch"
    // The refusal shown for a malformed warehouse list. An empty text marks a type whose dialog
    // has no warehouse box at all.
    const char* warehouseMessage;
    // In turn the presence of `ComboBox92`, of `Edit77` and of the payment date pickers.
    bool settlement, partnerNumber, dueDates;
};

// Some tests pick entries by index, 0 to 2 for the types with real lists here and 3 and 1 for the
// pictures, so a new type belongs at the end.
const Member kMembers[] = {
    {"xsch", "出库仓库不规范!", false, false, false},
    {"xsdd", "", true, true, true},
    {"xsbj", "", true, false, false},
    {"xsth", "入库仓库不规范!", true, true, false},
    {"xshh", "出库仓库不规范!", true, true, false},
};
// GoogleTest finds this overload by the argument's type and shows the word in its output instead
// of the bytes of the struct.
void PrintTo(const Member& m, std::ostream* os) { *os << m.word; }

// Builds a form name: "xsth" with "find" gives Tsp_xsthglfind_frm, and with an empty suffix the
// list itself, Tsp_xsthgl_frm.
QString cls(const Member& m, const char* suffix) {
    return QStringLiteral("Tsp_%1gl%2_frm").arg(QString::fromLatin1(m.word), QString::fromLatin1(suffix));
}

class SalesDialogsTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        // The real lists come back afterwards for the tests that open them.
        for (const QString& name : {QStringLiteral("Tsp_xsthgl_frm"), QStringLiteral("Tsp_xshhgl_frm")})
            if (const shell::FormFactory* f = shell::findForm(name)) m_real.insert(name, *f);
        // Only after the real factories have been copied, since registering under the same name
        // replaces them.
        shell::registerFormClass<ReturnList>(QStringLiteral("Tsp_xsthgl_frm"), returnList);
        shell::registerFormClass<ExchangeList>(QStringLiteral("Tsp_xshhgl_frm"), exchangeList);
    }
    void TearDown() override {
        for (const QPointer<QWidget>& w : m_windows)
            delete w;
        m_windows.clear();
        for (const QString& name : {QStringLiteral("Tsp_xsthgl_frm"), QStringLiteral("Tsp_xshhgl_frm")}) {
            if (m_real.contains(name))
                shell::registerForm(name, m_real.value(name));
            else
                shell::unregisterForm(name);
        }
        m_real.clear();
        LoggedInTest::TearDown();
    }

    // The list window of a type, opened as the menu opens it; its header query.
    db::Query* openList(const Member& m) {
        const shell::FormFactory* f = shell::findForm(cls(m, ""));
        EXPECT_NE(f, nullptr) << m.word;
        if (!f) return nullptr;
        QWidget* w = f->create();
        m_windows << w;
        w->show();
        // Only direct children count, so a query of the same name deeper in the window is not
        // taken by mistake. The window belongs to `m_windows`; callers get just a pointer into it.
        return w->findChild<db::Query*>(QStringLiteral("ADOQuery1"), Qt::FindDirectChildrenOnly);
    }

    // Creates a registered dialog as type `T`, shows it and gives it to the caller, who thereby
    // decides when it is destroyed. An unknown name or another class is reported and yields null.
    template <class T>
    std::unique_ptr<T> make(const QString& className) {
        const shell::FormFactory* f = shell::findForm(className);
        EXPECT_NE(f, nullptr) << className.toStdString();
        if (!f) return nullptr;
        std::unique_ptr<T> d(qobject_cast<T*>(f->create()));
        EXPECT_NE(d, nullptr) << className.toStdString();
        if (d) d->show();
        return d;
    }

    // Guarded pointers: a window destroyed during the test reads as null here and is not deleted
    // twice.
    QList<QPointer<QWidget>> m_windows;
    QMap<QString, shell::FormFactory> m_real;
};

// ---------------------------------------------------------------------------------------------
// Query dialogs

class SalesQuery : public SalesDialogsTest, public ::testing::WithParamInterface<Member> {
protected:
    // Fills the document table of the current type, for instance sp_xsthb, with the same four
    // documents. The tables differ in their columns, so the three flags choose which optional ones
    // are written. The texts hold quotes, a percent sign and an underscore on purpose, to show how
    // the search treats them.
    void SetUp() override {
        SalesDialogsTest::SetUp();
        const QString w = QString::fromLatin1(GetParam().word);
        const QString t = QStringLiteral("sp_%1b").arg(w);
        const bool stocked = w != QLatin1String("xsdd") && w != QLatin1String("xsbj");
        const bool numbered = w != QLatin1String("xsbj") && w != QLatin1String("xsch");
        // Deliveries store a payment date although their query dialog has no boxes for it, so this
        // is not the same as `dueDates`.
        const bool due = w == QLatin1String("xsdd") || w == QLatin1String("xsch");
        // D2 is entered at the end of 31 March, D3 at the first moment of 1 April.
        const char* rows[][13] = {
            {"D1", "2026-03-01 10:30:00", "C001", "甲公司ABC", "R1", "张三", "包装axb", "Y", "N", "甲库", "现金",
             "W-1", "2026-04-10 00:00:00"},
            {"D2", "2026-03-31 23:59:00", "C002", "乙O'Neil公司", "R2", "张三丰", "含100%纯棉", "N", "N", "乙库",
             "月结", "W_2", "2026-04-30 00:00:00"},
            {"D3", "2026-04-01 00:00:00", "C001", "丙商行", "R1", "李四", "a_b", "N", "Y", "", "现金", "X3",
             "2026-05-01 00:00:00"},
            {"X'4", "2025-12-31 08:00:00", "C'3", "丁公司", "R3", "王五", "", "N", "N", "丙'库", "支票", "Q'1",
             "2026-06-01 00:00:00"},
        };
        // The first nine values of a row are common to all types; 9 to 12 are the warehouse, the
        // settlement, the customer's number and the payment date, used only where the column
        // exists.
        for (const auto& r : rows) {
            QString cols = QStringLiteral("djbh,kdrq,wldwbh,wldwmc,jbrbh,jbrxm,bz,sfsh,sfzf");
            QVariantList v;
            for (int k = 0; k < 9; ++k)
                v << QString::fromUtf8(r[k]);
            // Adds a column and its value together, which keeps names, marks and values in step.
            auto more = [&](const char* col, const char* value) {
                cols += QLatin1Char(',') + QLatin1String(col);
                v << QString::fromUtf8(value);
            };
            if (stocked) more("ckmc", r[9]);
            more("jzfs", r[10]);
            if (numbered) more("wldwdh", r[11]);
            if (due) more("fkqx", r[12]);
            // One single-letter parameter for each value, ":a,:b,:c" and so on. At most 12 columns
            // are written, so the letters end at l.
            QString marks;
            for (int i = 0; i < v.size(); ++i)
                marks += (i ? QStringLiteral(",:") : QStringLiteral(":")) + QChar(char('a' + i));
            run(QStringLiteral("insert into %1 (%2) values (%3)").arg(t, cols, marks), v);
        }
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK2','乙库'),('CK1','甲库')"), {});
        run(QStringLiteral("insert into sp_jzfsb (jzfs) values ('现金'),('月结')"), {});
    }

    std::unique_ptr<ListQueryFrame> dialog() { return make<ListQueryFrame>(cls(GetParam(), "find")); }

    // True when the dialog has a widget of this name at any depth; the pointer found is turned
    // into a bool.
    static bool has(QWidget& d, const char* name) { return d.findChild<QWidget*>(QString::fromLatin1(name)); }

    // Puts a text into a box whatever its kind. Dates are given as ISO text and the picker is
    // ticked as well, since an unticked one holds a date but does not filter. A missing box fails
    // the test, so callers ask `has` first where a type may lack it.
    static void fill(QWidget& d, const char* name, const char* text) {
        const QString n = QString::fromLatin1(name);
        if (auto* p = d.findChild<frames::DateTimePicker*>(n)) {
            p->setDate(QDate::fromString(QString::fromLatin1(text), Qt::ISODate));
            p->setChecked(true);
        } else if (auto* e = d.findChild<QLineEdit*>(n)) {
            e->setText(QString::fromUtf8(text));
        } else if (auto* c = d.findChild<QComboBox*>(n)) {
            c->setEditText(QString::fromUtf8(text));
        } else {
            ADD_FAILURE() << "no box " << name;
        }
    }

    // The document numbers in the order of the rows. A null or closed query gives an empty list,
    // just like a search that found nothing.
    static QStringList numbers(const db::Query* q) {
        QStringList out;
        if (!q || !q->active()) return out;
        const int c = q->fieldIndex("djbh");
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }
};

TEST_P(SalesQuery, EachFilterFindsExactlyItsDocuments) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> boxes;
        QStringList expected;
    };
    // Longest number first, then descending: X'4 has three characters and so comes before D3, D2
    // and D1.
    const QStringList all{"X'4", "D3", "D2", "D1"};
    const std::vector<Case> cases = {
        {"nothing: all, newest number first", {}, all},
        {"customer name contains 公司", {{"Edit4", "公司"}}, {"X'4", "D2", "D1"}},
        {"March: its last evening in, 1 April out",
         {{"DateTimePicker1", "2026-03-01"}, {"DateTimePicker2", "2026-03-31"}},
         {"D2", "D1"}},
        {"either warehouse", {{"ComboBox120", "/甲库/乙库/"}}, {"D2", "D1"}},
        {"all but one warehouse", {{"ComboBox120", "\\甲库\\"}}, {"X'4", "D3", "D2"}},
        {"a lone separator: the empty name", {{"ComboBox120", "/"}}, {"D3"}},
        {"a warehouse name with a quote", {{"ComboBox120", "丙'库"}}, {"X'4"}},
        {"a number with a quote, typed in lower case", {{"Edit1", "x'4"}}, {"X'4"}},
        {"a customer number with a quote", {{"Edit3", "C'3"}}, {"X'4"}},
        {"remarks take a typed % as a wildcard", {{"Edit2", "100%棉"}}, {"D2"}},
        {"remarks take a typed _ as a wildcard", {{"Edit2", "a_b"}}, {"D3", "D1"}},
        {"clerk number", {{"Edit5", "R1"}}, {"D3", "D1"}},
        {"clerk name matches whole", {{"Edit6", "张三"}}, {"D1"}},
        {"unaudited, typed in lower case", {{"ComboBox1", "n"}}, {"X'4", "D3", "D2"}},
        {"voided", {{"ComboBox2", "Y"}}, {"D3"}},
        {"settlement", {{"ComboBox92", "现金"}}, {"D3", "D1"}},
        {"customer's number contains, a quote literal", {{"Edit77", "Q'"}}, {"X'4"}},
        {"payment due, end day included",
         {{"DateTimePicker5", "2026-04-10"}, {"DateTimePicker6", "2026-04-30"}},
         {"D2", "D1"}},
        {"boxes together", {{"Edit3", "C001"}, {"ComboBox2", "n"}}, {"D1"}},
    };
    db::Query* list = openList(GetParam());
    ASSERT_NE(list, nullptr);
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        // A case is skipped when the dialog lacks one of its boxes, so a single table serves all
        // types: the payment dates, for instance, are only tried on orders.
        bool offered = true;
        for (const auto& b : c.boxes)
            offered = offered && has(*d, b.first);
        if (!offered) continue;
        // The same dialog serves every case and stays open, so its boxes are reset here; otherwise
        // the filters of earlier cases would add up.
        d->FormShow();
        for (const auto& b : c.boxes)
            fill(*d, b.first, b.second);
        d->SpeedButton1Click();
        EXPECT_EQ(numbers(list), c.expected) << c.what;
        // A successful search is silent. A message here would mean that the input was refused and
        // the numbers above come from the previous case.
        EXPECT_TRUE(rec->messages().isEmpty()) << c.what;
        EXPECT_TRUE(d->isVisible()) << "stays open after " << c.what;
    }
}

TEST_P(SalesQuery, OffersTheBoxesOfItsType) {
    openList(GetParam());
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("查询"));
    // The expected presence follows from the message: a type with a text for bad warehouses has
    // both the box and its button.
    EXPECT_EQ(has(*d, "ComboBox120"), *GetParam().warehouseMessage != 0);
    EXPECT_EQ(has(*d, "SpeedButton81"), *GetParam().warehouseMessage != 0);
    EXPECT_EQ(has(*d, "ComboBox92"), GetParam().settlement);
    EXPECT_EQ(has(*d, "Edit77"), GetParam().partnerNumber);
    EXPECT_EQ(has(*d, "DateTimePicker5"), GetParam().dueDates);
    for (const char* b : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "ComboBox1", "ComboBox2",
                          "DateTimePicker1", "DateTimePicker2", "SpeedButton3", "SpeedButton4"})
        EXPECT_TRUE(has(*d, b)) << b;
    // The two settlements stored in sp_jzfsb. 支票 occurs in a document but not in that table, so it
    // must not be offered.
    if (auto* pay = d->findChild<QComboBox*>(QStringLiteral("ComboBox92"))) {
        EXPECT_EQ(pay->count(), 2);
    }
    // Tab order: returns and exchanges take the warehouse straight after the clerk's name, and
    // the customer's number comes after the settlement.
    const std::map<std::string, QStringList> tabs = {
        {"xsch", {"Edit6", "ComboBox1", "ComboBox2", "ComboBox120", "DateTimePicker1"}},
        {"xsdd",
         {"Edit6", "ComboBox92", "Edit77", "ComboBox1", "ComboBox2", "DateTimePicker1", "DateTimePicker5"}},
        {"xsbj", {"Edit6", "ComboBox92", "ComboBox1", "ComboBox2", "DateTimePicker1"}},
        {"xsth", {"Edit6", "ComboBox120", "ComboBox92", "Edit77", "ComboBox1", "ComboBox2", "DateTimePicker1"}},
        {"xshh", {"Edit6", "ComboBox120", "ComboBox92", "Edit77", "ComboBox1", "ComboBox2", "DateTimePicker1"}},
    };
    const QStringList& expected = tabs.at(GetParam().word);
    QStringList chain;
    QWidget* w = d->findChild<QWidget*>(QStringLiteral("Edit6"));
    // Follows the tab order from `Edit6` and notes only the boxes of interest, each at its first
    // visit. The focus chain is a ring without an end, so the number of steps is bounded.
    for (int i = 0; i < 120 && w; ++i, w = w->nextInFocusChain())
        if (expected.contains(w->objectName()) && !chain.contains(w->objectName())) chain << w->objectName();
    EXPECT_EQ(chain, expected);
    if (auto* wh = d->findChild<QComboBox*>(QStringLiteral("ComboBox120"))) {
        ASSERT_EQ(wh->count(), 2);
        // 乙库 has the number CK2, so the box is not in ascending order of warehouse numbers.
        EXPECT_EQ(wh->itemText(0), QStringLiteral("乙库"));
    }
}

TEST_P(SalesQuery, EveryOpeningStartsFromTheYearUnticked) {
    openList(GetParam());
    const int year = QDate::currentDate().year();
    {
        // The inner block destroys this dialog, with its typed name and ticked date, before the
        // next one is made; nothing of either may carry over.
        auto d = dialog();
        fill(*d, "Edit4", "公司");
        fill(*d, "DateTimePicker1", "2020-05-05");
    }
    auto d = dialog();
    EXPECT_TRUE(d->findChild<QLineEdit*>(QStringLiteral("Edit4"))->text().isEmpty());
    // The first and last day of the current year, set but not ticked. Pickers 5 and 6 are missing
    // for most types, and the null check passes over them.
    for (const auto& [name, day] :
         {std::pair{"DateTimePicker1", QDate(year, 1, 1)}, std::pair{"DateTimePicker2", QDate(year, 12, 31)},
          std::pair{"DateTimePicker5", QDate(year, 1, 1)}, std::pair{"DateTimePicker6", QDate(year, 12, 31)}})
        if (auto* p = d->findChild<frames::DateTimePicker*>(QString::fromLatin1(name))) {
            EXPECT_EQ(p->date(), day) << name;
            EXPECT_FALSE(p->checked()) << name;
        }
}

TEST_P(SalesQuery, TheFirstHundredLimitGoesAndAMalformedListChangesNothing) {
    db::Query* list = openList(GetParam());
    auto d = dialog();
    // Run with no box filled: the statement has no row limit and no condition. The two spaces
    // before "order by" are the place where a condition would stand.
    d->SpeedButton1Click();
    EXPECT_EQ(list->sql().text().trimmed(),
              QStringLiteral("select * from sp_%1b  order by len(djbh) desc,djbh desc")
                  .arg(QString::fromLatin1(GetParam().word)));
    if (!*GetParam().warehouseMessage) return;
    // Narrows the list to one document first, so that a refused search which still touched the
    // list would show as a different result.
    fill(*d, "Edit1", "D2");
    d->SpeedButton1Click();
    ASSERT_EQ(numbers(list), QStringList{"D2"});
    // A warehouse list needs its separator at both ends, as in "/甲库/乙库/". Here the first lacks the
    // opening one, the next two the closing one, and the last does not begin with one.
    for (const char* text : {"甲库/", "/甲库", "\\甲库", "甲库\\乙库\\"}) {
        rec->clear();
        // Clears the D2 typed above, so the list can stay at D2 only because the search was not
        // run.
        d->FormShow();
        fill(*d, "ComboBox120", text);
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(GetParam().warehouseMessage)}) << text;
        EXPECT_EQ(numbers(list), QStringList{"D2"}) << text;
    }
}

TEST_P(SalesQuery, EnterRunsEscCloses) {
    db::Query* list = openList(GetParam());
    auto d = dialog();
    auto* e = d->findChild<QLineEdit*>(QStringLiteral("Edit6"));
    e->setFocus();
    e->setText(QStringLiteral("李四"));
    // `sendEvent` delivers the key before it returns, so the result can be checked at once without
    // an event loop.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(e, &enter);
    EXPECT_EQ(numbers(list), QStringList{"D3"});
    EXPECT_TRUE(d->isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(e, &esc);
    EXPECT_FALSE(d->isVisible());
}

TEST_P(SalesQuery, ConditionsKeepTheStatementsOrderWhateverTheTabOrder) {
    db::Query* list = openList(GetParam());
    auto d = dialog();
    // Every box offered, each matching D1.
    const std::vector<std::pair<const char*, const char*>> boxes = {
        {"Edit1", "D1"},
        {"Edit2", "axb"},
        {"Edit3", "C001"},
        {"Edit4", "甲"},
        {"Edit5", "R1"},
        {"Edit6", "张三"},
        {"ComboBox92", "现金"},
        {"ComboBox1", "Y"},
        {"ComboBox2", "N"},
        {"Edit77", "W"},
        {"ComboBox120", "/甲库/"},
        {"DateTimePicker1", "2026-03-01"},
        {"DateTimePicker2", "2026-03-31"},
        {"DateTimePicker5", "2026-04-01"},
        {"DateTimePicker6", "2026-04-30"},
    };
    // Each value on its own would find D1, so together they must still find exactly that document,
    // and every offered box contributes a condition.
    for (const auto& b : boxes)
        if (has(*d, b.first)) fill(*d, b.first, b.second);
    d->SpeedButton1Click();
    EXPECT_EQ(numbers(list), QStringList{"D1"});
    // Cut before the sort clause, which names djbh again.
    const QString sql = list->sql().text().section(QStringLiteral(" order by "), 0, 0);
    QStringList seen;
    // The columns in the order in which their conditions must appear, which differs from the tab
    // order for some types.
    for (const char* col : {"djbh", "bz", "wldwbh", "wldwmc", "jbrbh", "jbrxm", "jzfs", "sfsh", "sfzf", "wldwdh",
                            "ckmc", "kdrq", "fkqx"}) {
        // Whole words only, so that a short name such as bz is not found inside a longer one.
        const int at = sql.indexOf(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(col))));
        // The position is padded to five digits so that sorting as text equals sorting by number;
        // unpadded, "12" would come before "7".
        if (at >= 0) seen << QStringLiteral("%1@%2").arg(at, 5, 10, QLatin1Char('0')).arg(QLatin1String(col));
    }
    QStringList sorted = seen;
    sorted.sort();
    EXPECT_EQ(seen, sorted) << sql.toStdString();
    // Guards against a statement with few or no conditions, which would pass as sorted. Quotations
    // and deliveries have the fewest, exactly ten.
    EXPECT_GE(seen.size(), 10) << sql.toStdString();
}

TEST_P(SalesQuery, EnterInADroppedDownBoxOnlyChooses) {
    db::Query* list = openList(GetParam());
    auto d = dialog();
    // The list's statement is the witness: as long as its text is unchanged, no search has been
    // run.
    const QString before = list->sql().text();
    auto* audit = d->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_NE(audit, nullptr);
    audit->setFocus();
    audit->showPopup();
    ASSERT_TRUE(audit->view()->isVisible());
    QKeyEvent atBox(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent to the box itself while its list is open; this must not start a search.
    QApplication::sendEvent(audit, &atBox);
    EXPECT_EQ(list->sql().text(), before);
    // The key goes to the open list, which takes its current item and closes.
    audit->view()->setCurrentIndex(audit->model()->index(1, 0));
    QKeyEvent atList(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(audit->view(), &atList);
    EXPECT_FALSE(audit->view()->isVisible());
    EXPECT_EQ(audit->currentText(), QStringLiteral("N"));
    EXPECT_EQ(list->sql().text(), before);
    EXPECT_TRUE(d->isVisible());
    // With the list closed the same key runs the query.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(audit, &again);
    // N was chosen from the list, so the three unapproved documents remain and D1 drops out.
    EXPECT_EQ(numbers(list), (QStringList{"X'4", "D3", "D2"}));
}

using ReturnQuery = SalesQuery;

// The alias names the same class, but GoogleTest goes by the name written here, so this forms a
// suite of its own that can run for fewer types than `SalesQuery`.
TEST_P(ReturnQuery, ReturnAndExchangeBoxesOfferTheirItemsOnTyping) {
    db::Query* list = openList(GetParam());
    auto d = dialog();
    const QString before = list->sql().text();
    auto* pay = d->findChild<QComboBox*>(QStringLiteral("ComboBox92"));
    ASSERT_NE(pay, nullptr);
    ASSERT_NE(pay->completer(), nullptr);
    ASSERT_EQ(pay->completer()->completionMode(), QCompleter::PopupCompletion);
    pay->setFocus();
    // A key event with no key code but with text, the way a composed character arrives. It goes to
    // the inner line edit, which does the editing and brings up the completer.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("现"));
    QApplication::sendEvent(pay->lineEdit(), &typed);
    QAbstractItemView* offered = pay->completer()->popup();
    ASSERT_TRUE(offered->isVisible());
    // Down marks the first suggestion and Return takes it. Both go to the popup, because it
    // receives the keys while it is open.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(offered, &down);
    QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(offered, &choose);
    EXPECT_EQ(pay->currentText(), QStringLiteral("现金"));
    // Return was used up by the choice; only the next one, sent to the closed box, runs the
    // search.
    EXPECT_EQ(list->sql().text(), before);
    QKeyEvent run(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(pay, &run);
    EXPECT_EQ(numbers(list), (QStringList{"D3", "D1"}));
}

// All five types run the general tests.
INSTANTIATE_TEST_SUITE_P(Sales, SalesQuery, ::testing::ValuesIn(kMembers));
// Only returns and exchanges run the completion test; the filter selects them by word, so it does
// not depend on their place in the table.
INSTANTIATE_TEST_SUITE_P(Returns, ReturnQuery, ::testing::ValuesIn(membersWhere(kMembers, [](const Member& m) {
                             const QLatin1String w(m.word);
                             return w == QLatin1String("xsth") || w == QLatin1String("xshh");
                         })));

TEST_F(SalesDialogsTest, TheListsOpenTheirQueryAndSettingsDialogs) {
    for (const Member& m : {kMembers[0], kMembers[1], kMembers[2]}) {
        const shell::FormFactory* f = shell::findForm(cls(m, ""));
        ASSERT_NE(f, nullptr);
        auto* list = qobject_cast<DocumentListFrame*>(f->create());
        ASSERT_NE(list, nullptr);
        m_windows << list;
        QStringList shown;
        // Holds a reference to `shown`, which ends with this round of the loop, so the handler is
        // removed again below before that.
        rec->onModal([&](QDialog* d) {
            shown << QString::fromLatin1(d->metaObject()->className());
            return int(QDialog::Rejected);
        });
        list->SpeedButton5Click();
        list->SpeedButton12Click();
        rec->onModal({});
        EXPECT_EQ(shown, (QStringList{cls(m, "find"), cls(m, "sz")}));
    }
}

// ---------------------------------------------------------------------------------------------
// Settings dialogs

class SalesSettings : public SalesDialogsTest {
protected:
    // One person and one customer in use, and one of each marked as stopped. R9 and C9 exist so
    // that the dialogs must tell a stopped number from an unknown one.
    void SetUp() override {
        SalesDialogsTest::SetUp();
        run(QStringLiteral("insert into sp_ryb (rybh,ryxm,ryty) values ('R1','张三','N'),('R9','李四','Y')"), {});
        run(QStringLiteral(
                "insert into sp_wldwb (wldwbh,wldwmc,ty) values ('C1','甲公司','N'),('C9','停用户','Y')"),
            {});
        run(QStringLiteral("insert into sp_jzfsb (jzfs) values ('月结'),('现金')"), {});
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('CK1','甲库'),('CK2','乙库')"), {});
    }

    std::unique_ptr<EntrySettingsFrame> dialog(const char* word) {
        return make<EntrySettingsFrame>(QStringLiteral("Tsp_%1glsz_frm").arg(QString::fromLatin1(word)));
    }

    // The stored settings by key, each joined as name, required flag and value, for example
    // "单价|N|5".
    static QMap<QString, QString> rows() { return support::entrySettingRows(); }

    // The caption of the chosen price, or an empty string when no button is checked.
    static QString checkedCaption(const EntrySettingsFrame& d) {
        for (QRadioButton* r : d.priceButtons)
            if (r->isChecked()) return r->text();
        return {};
    }
    // Qt ignores unchecking the checked button of an exclusive group. Exclusiveness is therefore
    // lifted for the moment of the change and then restored.
    static void uncheckAll(EntrySettingsFrame& d) {
        for (QRadioButton* r : d.priceButtons) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
};

TEST_F(SalesSettings, AnEmptyTableGetsTheRowsOfItsTypeAndNoCheckedPriceItsDefault) {
    struct Case {
        const char* word;
        QStringList keys; // in the order of the dialog
        const char* warehouse;
        // How many price buttons the type has: deliveries offer three, the others seven.
        int prices;
        const char* shown; // the price shown on an empty table
        const char* stored;
    } cases[] = {
        {"xsch", {"jbr", "ckmc", "wldw", "lxr", "dj"}, "出库仓库", 3, "零售价", "6"},
        {"xsdd", {"jbr", "wldw", "lxr", "hsl", "jzfs", "dj"}, "", 7, "零售价", "6"},
        {"xsbj", {"jbr", "wldw", "lxr", "hsl", "jzfs", "dj"}, "", 7, "报价", "3"},
        {"xsth", {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"}, "入库仓库", 7, "零售价", "6"},
        {"xshh", {"jbr", "ckmc", "wldw", "lxr", "hsl", "jzfs", "dj"}, "出库仓库", 7, "零售价", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The save of the previous round leaves rows behind, and each type must start from an
        // empty table.
        run(QStringLiteral("delete from sp_kdszb"), {});
        rec->clear();
        auto d = dialog(c.word);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("设置"));
        EXPECT_EQ(d->CheckBox3->text(), QStringLiteral("客户"));
        EXPECT_EQ(d->priceButtons.size(), c.prices);
        EXPECT_EQ(d->ComboBox120 != nullptr, *c.warehouse != 0);
        EXPECT_EQ(checkedCaption(*d), QString::fromUtf8(c.shown));
        // With no price chosen the save has to fall back on the type's default, the same price
        // that was shown on opening: 6 for 零售价, 3 for 报价.
        uncheckAll(*d);
        d->SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
        EXPECT_FALSE(d->isVisible());
        // Keys carry the type in front, so xsth with dj becomes xsthgl_dj.
        const QString p = QString::fromLatin1(c.word) + QStringLiteral("gl_");
        QMap<QString, QString> expected;
        for (const QString& k : c.keys) {
            const QString name = k == "jbr"    ? QStringLiteral("经办人")
                                 : k == "ckmc" ? QString::fromUtf8(c.warehouse)
                                 : k == "wldw" ? QStringLiteral("客户")
                                 : k == "lxr"  ? QStringLiteral("联系人")
                                 : k == "hsl"  ? QStringLiteral("税率(%)")
                                 : k == "jzfs" ? QStringLiteral("结帐方式")
                                               : QStringLiteral("单价");
            // The contact has no value box in this table of expectations: its row is made with a
            // null, whereas the other untouched settings are stored as empty text.
            const QString sz = k == "lxr"  ? QStringLiteral("<null>")
                               : k == "dj" ? QString::fromLatin1(c.stored)
                                           : QString();
            expected[p + k] = name + QStringLiteral("|N|") + sz;
        }
        // Compares the whole table, so a surplus row fails as well as a missing or wrong one.
        EXPECT_EQ(rows(), expected);
    }
}

TEST_F(SalesSettings, DeliveryPurchasePriceIsStoredForTheEditors) {
    auto d = dialog("xsch");
    d->CheckBox1->setChecked(true);
    d->Edit1->setText(QStringLiteral("R1"));
    d->ComboBox120->setEditText(QStringLiteral("乙库"));
    d->Edit3->setText(QStringLiteral("C1"));
    // The number in the button's name is the kind that gets stored, here 2.
    d->findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->setChecked(true);
    d->SpeedButton1Click();
    EXPECT_EQ(rec->lastText(), QStringLiteral("数据保存成功!"));
    // What the delivery editors read, by the same look-up.
    EXPECT_EQ(frames::readEntrySetting(QStringLiteral("xschgl_dj")).value, QStringLiteral("2"));
    EXPECT_TRUE(frames::readEntrySetting(QStringLiteral("xschgl_jbr")).required);
    EXPECT_EQ(frames::readEntrySetting(QStringLiteral("xschgl_jbr")).value, QStringLiteral("R1"));
    EXPECT_EQ(frames::readEntrySetting(QStringLiteral("xschgl_ckmc")).value, QStringLiteral("乙库"));
    EXPECT_EQ(frames::readEntrySetting(QStringLiteral("xschgl_wldw")).value, QStringLiteral("C1"));
    // A new dialog shows what was stored, not what the first one still holds. Only R1 and C1 were
    // saved; the names beside them are looked up again from the number.
    auto again = dialog("xsch");
    EXPECT_EQ(checkedCaption(*again), QStringLiteral("进价"));
    EXPECT_EQ(again->Edit2->text(), QStringLiteral("张三"));
    EXPECT_EQ(again->Edit4->text(), QStringLiteral("甲公司"));
    EXPECT_EQ(again->ComboBox120->currentText(), QStringLiteral("乙库"));
}

TEST_F(SalesSettings, AStoredKindShowsItsButtonOrTheTypesDefault) {
    struct Case {
        const char* word;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"xsth", "4", "最低报价"}, {"xshh", "1", "成本价"}, {"xsdd", "7", "0"},      {"xsbj", "4", "最低报价"},
        {"xsbj", "9", "报价"},     {"xsth", "", "零售价"},  {"xsch", "4", "零售价"}, {"xsch", "7", "0"},
    };
    // Covers three situations: a kind the type has, an unknown or empty one, and one it lacks.
    // Kind 4 shows 最低报价 for a return, but a delivery has no such button and shows 零售价. An unknown
    // 9 shows 报价 for a quotation, its own default.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.stored);
        // Leaves the inserted price as the only row, so nothing from the round before decides what
        // is shown.
        run(QStringLiteral("delete from sp_kdszb"), {});
        run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values (:a,'单价','N',:b)"),
            {QString::fromLatin1(c.word) + QStringLiteral("gl_dj"), QString::fromLatin1(c.stored)});
        auto d = dialog(c.word);
        EXPECT_EQ(checkedCaption(*d), QString::fromUtf8(c.shown));
    }
}

TEST_F(SalesSettings, UntickingTheContactKeepsItsValueAndOnlyTheFirstRowChanges) {
    // Four of the seven rows of a return exist beforehand, three of them marked as required.
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('xsthgl_lxr','联系人','Y','王经理'),"
                       "('xsthgl_hsl','税率(%)','Y','17'),('xsthgl_jzfs','结帐方式','N','现金'),"
                       "('xsthgl_ckmc','入库仓库','Y','甲库')"),
        {});
    auto d = dialog("xsth");
    EXPECT_TRUE(d->CheckBox4->isChecked());
    EXPECT_TRUE(d->CheckBox5->isChecked());
    EXPECT_FALSE(d->CheckBox6->isChecked());
    EXPECT_EQ(d->Edit91->text(), QStringLiteral("17"));
    EXPECT_EQ(d->ComboBox2->currentText(), QStringLiteral("现金"));
    EXPECT_EQ(d->ComboBox120->currentText(), QStringLiteral("甲库"));
    // Unticking must change the flag alone; the contact's value 王经理 has to survive.
    d->CheckBox4->setChecked(false);
    d->CheckBox6->setChecked(true);
    // The highest rate accepted; 1000.5 is refused in the test of bad values.
    d->Edit91->setText(QStringLiteral("1000"));
    d->SpeedButton1Click();
    const QMap<QString, QString> r = rows();
    EXPECT_EQ(r.value("xsthgl_lxr"), QStringLiteral("联系人|N|王经理"));
    EXPECT_EQ(r.value("xsthgl_hsl"), QStringLiteral("税率(%)|Y|1000"));
    EXPECT_EQ(r.value("xsthgl_jzfs"), QStringLiteral("结帐方式|Y|现金"));
    EXPECT_EQ(r.value("xsthgl_ckmc"), QStringLiteral("入库仓库|N|甲库")); // the warehouse is never required here
    // The four rows from the start plus the three the save adds, for jbr, wldw and dj.
    EXPECT_EQ(r.size(), 7);
}

TEST_F(SalesSettings, BadValuesAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* word;
        // Puts one bad value into an otherwise untouched dialog, so the message can come from that
        // value only.
        std::function<void(EntrySettingsFrame&)> set;
        const char* message;
    } cases[] = {
        {"xsch", [](EntrySettingsFrame& d) { d.Edit1->setText(QStringLiteral("R'7")); },
         "人员信息中没有这个人员编号!"},
        {"xsdd", [](EntrySettingsFrame& d) { d.Edit1->setText(QStringLiteral("R9")); },
         "这个人员信息已经被停用,不能再用!"},
        {"xsch", [](EntrySettingsFrame& d) { d.ComboBox120->setEditText(QStringLiteral("丙库")); },
         "没有这个出库仓库,请从下拉框中选择!"},
        {"xsth", [](EntrySettingsFrame& d) { d.ComboBox120->setEditText(QStringLiteral("丙库")); },
         "没有这个入库仓库,请从下拉框中选择!"},
        {"xshh", [](EntrySettingsFrame& d) { d.ComboBox120->setEditText(QStringLiteral("丙库")); },
         "没有这个出库仓库,请从下拉框中选择!"},
        {"xsbj", [](EntrySettingsFrame& d) { d.Edit3->setText(QStringLiteral("C7")); },
         "客户信息中没有这个客户编号!"},
        {"xsth", [](EntrySettingsFrame& d) { d.Edit3->setText(QStringLiteral("C9")); },
         "这个客户编号已经被停用,不能再用!"},
        {"xshh", [](EntrySettingsFrame& d) { d.Edit91->setText(QStringLiteral("1000.5")); },
         "税率(%)不能大于1000!"},
        {"xsdd", [](EntrySettingsFrame& d) { d.Edit91->setText(QStringLiteral("-0.5")); }, "税率(%)不能小于零!"},
        {"xsbj", [](EntrySettingsFrame& d) { d.Edit91->setText(QStringLiteral("五")); },
         "您输入的不是小数类型的税率(%)!"},
        {"xsth", [](EntrySettingsFrame& d) { d.ComboBox2->setEditText(QStringLiteral("赊账")); },
         "没有这个结帐方式,请从下拉框中选择!"},
    };
    // A new dialog for each case, since a refused one stays open with its bad value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto d = dialog(c.word);
        c.set(*d);
        rec->clear();
        d->SpeedButton1Click();
        // Exactly one message: the check stops at the first fault and no success is reported after
        // it.
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(d->isVisible());
        // The table is never filled in this test, so even a single row written before the refusal
        // would show.
        EXPECT_TRUE(rows().isEmpty());
    }
}

TEST_F(SalesSettings, AFailureAtTheThirdRowLeavesEveryRowAsItWas) {
    // Existing rows for the first key and the last, so the save has both updates and inserts to
    // do.
    run(QStringLiteral("insert into sp_kdszb (gjz,mc,bt,sz) values ('xsthgl_jbr','经办人','N','R0'),"
                       "('xsthgl_dj','单价','N','4')"),
        {});
    // Taken after the rows are in, as the state the failed save must leave behind.
    const QMap<QString, QString> before = rows();
    // The third key of a return is the customer's.
    run(QStringLiteral("create trigger refuse_third before insert on sp_kdszb when new.gjz='xsthgl_wldw' "
                       "begin select raise(abort, 'refused'); end"),
        {});
    // By the time the trigger refuses the third key, the save has already dealt with jbr and ckmc.
    // Both must be undone: jbr back to R0 and not required, and no row for the warehouse.
    auto d = dialog("xsth");
    d->CheckBox1->setChecked(true);
    d->Edit1->setText(QStringLiteral("R1"));
    d->ComboBox120->setEditText(QStringLiteral("甲库"));
    d->findChild<QRadioButton*>(QStringLiteral("RadioButton5"))->setChecked(true);
    rec->clear();
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("保存数据时出现错误!")});
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(rows(), before);
    // Once the cause is gone the same dialog stores them all.
    run(QStringLiteral("drop trigger refuse_third"), {});
    rec->clear();
    // The dialog kept its input through the failure, so nothing is typed again. The price becomes
    // 5 from `RadioButton5` and the clerk R1, now required.
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
    EXPECT_EQ(rows().value("xsthgl_dj"), QStringLiteral("单价|N|5"));
    EXPECT_EQ(rows().value("xsthgl_jbr"), QStringLiteral("经办人|Y|R1"));
}

TEST_F(SalesSettings, EnterInADroppedDownBoxOnlyChooses) {
    auto d = dialog("xsth");
    // In a settings dialog a Return that gets through would store and close, so both boxes are
    // tried with their lists open.
    for (QComboBox* box : {d->ComboBox2, d->ComboBox120}) {
        SCOPED_TRACE(box->objectName().toStdString());
        rec->clear();
        box->setFocus();
        box->showPopup();
        ASSERT_TRUE(box->view()->isVisible());
        QKeyEvent atBox(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &atBox);
        // The second item is picked, so that a box which merely kept its first item would be
        // noticed.
        box->view()->setCurrentIndex(box->model()->index(1, 0));
        QKeyEvent atList(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box->view(), &atList);
        EXPECT_EQ(box->currentText(), box->itemText(1));
        EXPECT_TRUE(rec->messages().isEmpty());
        // Choosing must not write anything; the first rows appear with the last Return below.
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_TRUE(d->isVisible());
    }
    // Closed, Enter stores what was chosen.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d->ComboBox2, &enter);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("数据保存成功!")});
    EXPECT_EQ(rows().value("xsthgl_jzfs"), QStringLiteral("结帐方式|N|现金"));
    // 甲库 stands second in the box although it was inserted first and has the lower number.
    EXPECT_EQ(rows().value("xsthgl_ckmc"), QStringLiteral("入库仓库|N|甲库"));
}

// Pictures for a person to look at (INVFREE_SHOTS=<folder>).
TEST_F(SalesSettings, Screenshots) {
    const QString dir = qEnvironmentVariable("INVFREE_SHOTS");
    // Reported as skipped rather than passed, and it leaves the test here.
    if (dir.isEmpty()) GTEST_SKIP();
    for (const char* w : {"xsth", "xsch"}) {
        auto d = dialog(w);
        // Lets pending layout and paint events run before the window is captured.
        QApplication::processEvents();
        d->grab().save(dir + QStringLiteral("/Tsp_%1glsz_frm.png").arg(QString::fromLatin1(w)));
    }
    for (const Member& m : {kMembers[3], kMembers[1]}) {
        // The list is opened before its query dialog, as in the tests above.
        openList(m);
        auto d = make<ListQueryFrame>(cls(m, "find"));
        QApplication::processEvents();
        d->grab().save(dir + QLatin1Char('/') + cls(m, "find") + QStringLiteral(".png"));
    }
}

} // namespace
