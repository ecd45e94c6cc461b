/*
 * Runs the query dialogs of the four lending document lists against 150 numbered documents, once
 * for each row of kMembers. A test opens the list window, sets boxes in the dialog and presses
 * SpeedButton1; the dialog then refills the list's own ADOQuery1, whose rows the test reads back
 * by number. So the list has to be open before the dialog runs a query. Messages and modal dialogs
 * go through the recorder rec, which tests clear before the step they check.
 */
#include "lending_fixture.h"

#include "frames/document_list.h"
#include "frames/list_query.h"
#include "frames/query_dialog.h"
#include "platform/db/query.h"
#include "shell/sp_public_unit.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <vector>

namespace {

using frames::ListQueryFrame;

// What differs between the types: date and warehouse are label texts looked for in the dialog,
// message is the whole text expected for a malformed warehouse list, and dialog is the class name
// that the list's query button must bring up.
struct Member {
    frames::DocumentType type;
    const char *date, *warehouse, *message, *dialog;
};
const Member kMembers[] = {
    {frames::DocumentType::Jrd, "借入日期", "入库仓库", "入库仓库不规范!", "Tsp_jrdglfind_frm"},
    {frames::DocumentType::Jrghd, "归还日期", "出库仓库", "出库仓库不规范!", "Tsp_jrghdglfind_frm"},
    {frames::DocumentType::Jcd, "借出日期", "出库仓库", "出库仓库不规范!", "Tsp_jcdglfind_frm"},
    {frames::DocumentType::Jcghd, "归还日期", "入库仓库", "入库仓库不规范!", "Tsp_jcghdglfind_frm"},
};
// Google Test picks this overload up and prints the type's code in place of the struct's raw
// bytes.
void PrintTo(const Member& m, std::ostream* os) { *os << frames::documentType(m.type).code.toStdString(); }

// 150 documents D001 … D150 of one a day from 1 January 2026; D090 late on 31 March, D091 at the
// first moment of 1 April. Warehouses run A, B, C, none; D007's partner has a quote in its name.
class LendingQuery : public LendingTest, public ::testing::WithParamInterface<Member> {
protected:
    const frames::DocumentTypeRow& type() const { return frames::documentType(GetParam().type); }

    // The values repeat on different cycles so that filters cut different sets: partner every 2
    // documents, audit flag every 3, warehouse every 4. D006, for example, is of partner W2,
    // audited and in warehouse C.
    void SetUp() override {
        LendingTest::SetUp();
        // Indexed by i % 4, so the run starts at B: D001 is B, D002 C, D003 has an empty name and
        // D004 is A.
        const char* warehouses[] = {"A", "B", "C", ""};
        for (int i = 1; i <= 150; ++i) {
            QDateTime at(QDate(2026, 1, 1).addDays(i - 1), QTime(10, 0));
            // The two moments lie one minute apart across midnight. An end date that stopped at
            // 00:00 of its own day would lose D090, and one that included the next midnight would
            // take in D091.
            if (i == 90) at.setTime(QTime(23, 59));
            if (i == 91) at.setTime(QTime(0, 0));
            run(QStringLiteral("insert into %1 (djbh,kdrq,wldwbh,wldwmc,jbrbh,jbrxm,bz,sfsh,sfzf,ckmc) "
                               "values (:a,:b,:c,:d,:e,:f,:g,:h,:i,:j)")
                    .arg(type().headerTable),
                {QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0')),
                 at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                 i % 2 ? QStringLiteral("W1") : QStringLiteral("W2"),
                 i == 7 ? QStringLiteral("O'Neil公司") : QStringLiteral("单位%1").arg(i), QStringLiteral("R1"),
                 QStringLiteral("张三"), QStringLiteral("备注%1").arg(i),
                 i % 3 ? QStringLiteral("N") : QStringLiteral("Y"), QStringLiteral("N"),
                 QString::fromLatin1(warehouses[i % 4])});
        }
        run(QStringLiteral("insert into sp_ckb (ckbh,ckmc) values ('K1','A'),('K2','B'),('K3','C')"), {});
    }
    // Left to the destructor, the dialog would outlive the base teardown, since members are
    // destroyed only after TearDown returns.
    void TearDown() override {
        m_dialog.reset();
        LendingTest::TearDown();
    }

    // The list as the menu opens it, with its header query.
    db::Query* list() {
        QWidget* w = open<QWidget>(type().className(u"gl"));
        return w ? w->findChild<db::Query*>(QStringLiteral("ADOQuery1"), Qt::FindDirectChildrenOnly) : nullptr;
    }
    // Created on first use and kept for the rest of the test, so boxes set by one fill() still
    // hold at the next SpeedButton1Click() unless FormShow() runs in between.
    ListQueryFrame& dialog() {
        if (!m_dialog) {
            const shell::FormFactory* f = shell::findForm(type().className(u"glfind"));
            EXPECT_NE(f, nullptr);
            m_dialog.reset(qobject_cast<ListQueryFrame*>(f->create()));
            m_dialog->show();
        }
        return *m_dialog;
    }
    // Tries the three kinds of box in turn. A date is given as yyyy-MM-dd and is ticked as well,
    // since an unticked date sets no condition. An unknown name fails the test without stopping
    // it.
    void fill(const char* name, const QString& text) {
        const QString n = QString::fromLatin1(name);
        if (auto* p = dialog().findChild<frames::DateTimePicker*>(n)) {
            p->setDate(QDate::fromString(text, Qt::ISODate));
            p->setChecked(true);
        } else if (auto* e = dialog().findChild<QLineEdit*>(n)) {
            e->setText(text);
        } else if (auto* c = dialog().findChild<QComboBox*>(n)) {
            c->setEditText(text);
        } else {
            ADD_FAILURE() << "no box " << name;
        }
    }
    // Keeps the order of the rows, so comparisons check the sorting too. A null or inactive query
    // gives an empty list, the same as a result without rows.
    static QStringList numbers(const db::Query* q) {
        QStringList out;
        if (!q || !q->active()) return out;
        const int c = q->fieldIndex("djbh");
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }
    // Counts down because the list shows the highest number first: range(1, 3) gives D003, D002,
    // D001. The step is taken from the upper end, so range(1, 4, 2) gives D004, D002.
    static QStringList range(int from, int to, int step = 1) {
        QStringList out;
        for (int i = to; i >= from; i -= step)
            out << QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
        return out;
    }
    static QStringList where(const std::function<bool(int)>& keep) {
        QStringList out;
        for (int i = 150; i >= 1; --i)
            if (keep(i)) out << QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'));
        return out;
    }

    std::unique_ptr<ListQueryFrame> m_dialog;
};

TEST_P(LendingQuery, EachFilterFindsExactlyItsDocuments) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, QString>> boxes;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"nothing, dates unticked: all 150, highest number first", {}, range(1, 150)},
        {"only up to 31 March, its last evening in",
         {{"DateTimePicker2", QStringLiteral("2026-03-31")}},
         range(1, 90)},
        {"from and to one day",
         {{"DateTimePicker1", QStringLiteral("2026-04-01")}, {"DateTimePicker2", QStringLiteral("2026-04-01")}},
         {QStringLiteral("D091")}},
        {"a number typed in lower case", {{"Edit1", QStringLiteral("d042")}}, {QStringLiteral("D042")}},
        {"a partner name with a quote", {{"Edit4", QStringLiteral("O'Neil")}}, {QStringLiteral("D007")}},
        {"either of two warehouses", {{"ComboBox120", QStringLiteral("/A/B/")}}, where([](int i) {
             return i % 4 == 0 || i % 4 == 1;
         })},
        {"neither of two", {{"ComboBox120", QStringLiteral("\\A\\B\\")}}, where([](int i) {
             return i % 4 == 2 || i % 4 == 3;
         })},
        {"an empty name between", {{"ComboBox120", QStringLiteral("/A//B/")}}, where([](int i) {
             return i % 4 == 0 || i % 4 == 1;
         })},
        {"a lone separator: the empty warehouse name", {{"ComboBox120", QStringLiteral("/")}}, where([](int i) {
             return i % 4 == 3;
         })},
        {"partner code and a name typed: both apply",
         {{"Edit3", QStringLiteral("W1")}, {"Edit4", QStringLiteral("单位1")}},
         where([](int i) { return i % 2 == 1 && QString::number(i).startsWith(QLatin1Char('1')); })},
        {"audited, typed in lower case", {{"ComboBox1", QStringLiteral("y")}}, where([](int i) {
             return i % 3 == 0;
         })},
        {"handler name matches whole", {{"Edit6", QStringLiteral("张")}}, {}},
        {"remarks contain", {{"Edit2", QStringLiteral("注14")}}, where([](int i) {
             return QString::number(i).startsWith(QStringLiteral("14"));
         })},
    };
    db::Query* q = list();
    ASSERT_NE(q, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the boxes back to their start. Otherwise the d042 of one case would still be set
        // when the next looks for O'Neil, and the two together match nothing.
        dialog().FormShow();
        for (const auto& [box, text] : c.boxes)
            fill(box, text);
        rec->clear();
        dialog().SpeedButton1Click();
        EXPECT_EQ(numbers(q).join(QLatin1Char(' ')).toStdString(),
                  c.expected.join(QLatin1Char(' ')).toStdString());
        EXPECT_TRUE(rec->messages().isEmpty());
        EXPECT_TRUE(dialog().isVisible());
    }
}

TEST_P(LendingQuery, AMalformedWarehouseListSaysSoAndLeavesTheList) {
    db::Query* q = list();
    // Narrows the list to one row first. FormShow() below empties Edit1 again, so a malformed list
    // that still ran would change the rows.
    fill("Edit1", QStringLiteral("D002"));
    dialog().SpeedButton1Click();
    ASSERT_EQ(numbers(q), QStringList{QStringLiteral("D002")});
    for (const char* text : {"A/B/", "/A/B", "\\A"}) {
        SCOPED_TRACE(text);
        rec->clear();
        dialog().FormShow();
        fill("ComboBox120", QString::fromLatin1(text));
        dialog().SpeedButton1Click();
        EXPECT_EQ(rec->texts(), QStringList{QString::fromUtf8(GetParam().message)});
        EXPECT_EQ(numbers(q), QStringList{QStringLiteral("D002")});
    }
}

TEST_P(LendingQuery, TheDialogShowsItsTypesWordsAndStartsFromTheYearUnticked) {
    list();
    ListQueryFrame& d = dialog();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("查询"));
    for (const char* b : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "ComboBox1", "ComboBox2",
                          "ComboBox120", "SpeedButton3", "SpeedButton4", "SpeedButton81"})
        EXPECT_NE(d.findChild<QWidget*>(QString::fromLatin1(b)), nullptr) << b;
    EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("ComboBox92")), nullptr);
    QStringList labels;
    for (QWidget* w : d.findChildren<QWidget*>())
        if (w->property("text").isValid()) labels << w->property("text").toString();
    for (const char* text : {"往来单位编号", "往来单位名称%", GetParam().date, GetParam().warehouse})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    // The dates follow the current year while the documents are of 2026. Unticked they set no
    // condition, so the other tests find their documents in whatever year they run.
    const int year = QDate::currentDate().year();
    for (const auto& [name, day] :
         {std::pair{"DateTimePicker1", QDate(year, 1, 1)}, std::pair{"DateTimePicker2", QDate(year, 12, 31)}}) {
        auto* p = d.findChild<frames::DateTimePicker*>(QString::fromLatin1(name));
        ASSERT_NE(p, nullptr) << name;
        EXPECT_EQ(p->date(), day) << name;
        EXPECT_FALSE(p->checked()) << name;
    }
}

TEST_P(LendingQuery, TheStatementHasNoHundredLimitAndASecondRunTakesTheChangedFilters) {
    db::Query* q = list();
    dialog().SpeedButton1Click();
    // A row limit before the star would break this start; one at the end would show in the count
    // of 150.
    EXPECT_TRUE(q->sql().text().startsWith(QStringLiteral("select * from %1 ").arg(type().headerTable)))
        << q->sql().text().toStdString();
    EXPECT_EQ(q->recordCount(), 150);
    fill("Edit1", QStringLiteral("D150"));
    dialog().SpeedButton1Click();
    EXPECT_EQ(numbers(q), QStringList{QStringLiteral("D150")});
    // Had the second run added its condition to the first, D150 and D149 together would match no
    // row.
    fill("Edit1", QStringLiteral("D149"));
    dialog().SpeedButton1Click();
    EXPECT_EQ(numbers(q), QStringList{QStringLiteral("D149")});
    EXPECT_TRUE(dialog().isVisible());
}

TEST_P(LendingQuery, APickedPartnerFillsTheCodeOnly) {
    db::Query* q = list();
    // Answers the partner picker's modal call: it leaves the choice in the shared wldw_select and
    // returns Accepted. The handler stays set until onModal({}) takes it away after the click.
    rec->onModal([](QDialog*) {
        wldw_select = {};
        wldw_select.wldwbh = QStringLiteral("W2");
        wldw_select.wldwmc = QStringLiteral("乙单位");
        wldw_select.close_count = 2;
        return int(QDialog::Accepted);
    });
    dialog().findChild<QPushButton*>(QStringLiteral("SpeedButton3"))->click();
    rec->onModal({});
    EXPECT_EQ(dialog().findChild<QLineEdit*>(QStringLiteral("Edit3"))->text(), QStringLiteral("W2"));
    EXPECT_TRUE(dialog().findChild<QLineEdit*>(QStringLiteral("Edit4"))->text().isEmpty());
    // The picked code still applies. 单位14 occurs in the names of D014 and of D140 to D149, and W2
    // keeps the even ones, six in all.
    fill("Edit4", QStringLiteral("单位14"));
    dialog().SpeedButton1Click();
    EXPECT_EQ(numbers(q), (QStringList{QStringLiteral("D148"), QStringLiteral("D146"), QStringLiteral("D144"),
                                       QStringLiteral("D142"), QStringLiteral("D140"), QStringLiteral("D014")}));
}

TEST_P(LendingQuery, ADatabaseErrorSaysSo) {
    list();
    // The table goes only after list() has opened the window, so the failure arises in the
    // dialog's own statement.
    run(QStringLiteral("drop table %1").arg(type().headerTable), {});
    rec->clear();
    dialog().SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("查询过程中出现错误!")});
    EXPECT_TRUE(dialog().isVisible());
}

TEST_P(LendingQuery, TheListsQueryButtonOpensThisDialogWhichFillsTheList) {
    auto* w = open<frames::DocumentListFrame>(type().className(u"gl"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ADOQuery1->recordCount(), 100);
    QString opened;
    // Runs in place of the modal loop and presses the query button while the dialog is up.
    // Returning Rejected shows that the rows come from the button, not from the result the dialog
    // closes with.
    rec->onModal([&opened](QDialog* d) {
        opened = QString::fromLatin1(d->metaObject()->className());
        auto* q = qobject_cast<ListQueryFrame*>(d);
        if (q) q->SpeedButton1Click();
        return int(QDialog::Rejected);
    });
    w->SpeedButton5Click();
    rec->onModal({});
    EXPECT_EQ(opened, QString::fromLatin1(GetParam().dialog));
    EXPECT_EQ(w->ADOQuery1->recordCount(), 150);
}

INSTANTIATE_TEST_SUITE_P(Lending, LendingQuery, ::testing::ValuesIn(kMembers));

} // namespace
