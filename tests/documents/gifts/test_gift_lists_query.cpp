/*
 * Runs the query dialog of each gift document type against its list and checks which documents
 * come back. SetUp enters five documents whose dates, warehouses, partners or departments and
 * remarks lie on the edges of the filters. A test then fills the boxes by name, presses the query
 * button and reads the document numbers from the list's ADOQuery1, so the list window must be open
 * before the dialog runs. A second test checks the dialog's own description: labels, tab order,
 * target list and dates.
 */
#include "test_gift_lists_fixture.h"

#include "frames/document_list.h"
#include "frames/list_query.h"
#include "frames/query_dialog.h"
#include "support/query_boxes.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using frames::DocumentListFrame;
using frames::DocumentType;

// One run of the dialog: the boxes to fill, by object name, and the documents the list must show
// afterwards. With refused set, expected is not looked at.
struct QueryCase {
    const char* what;
    support::QueryBoxes boxes;
    QStringList expected; // numbers in list order
    bool refused = false; // the warehouse message, nothing runs
};

class GiftQueryTest : public GiftDocumentsTest, public ::testing::WithParamInterface<DocumentType> {
protected:
    void SetUp() override {
        GiftDocumentsTest::SetUp();
        const T t = GetParam();
        // The skip leaves SetUp at once, so no rows are entered and gtest does not run the test
        // body.
        if (!shell::findForm(row(t).className(u"glfind"))) GTEST_SKIP() << "no query dialog yet";
        // djbh, kdrq, ckmc, partner name or department number, bz
        const char* rows[][5] = {
            {"D1", "2026-03-31 23:59:00", "A", "甲单位", "含100%棉"},
            {"D2", "2026-04-01 00:00:00", "B", "0001", "100克棉"},
            {"D3", "2026-03-01 00:00:00", "", "O'K公司", "备用"},
            {"D4", "2026-02-01 00:00:00", "A\\B", "00010001", "备用"},
            {"D5", "2026-02-02 00:00:00", "A", "0002", "备用"},
        };
        // The fourth value of each row is a partner name for priced types and a department number
        // for the others; rows meant for the other shape just serve as odd values.
        const QString column = priced(t) ? QStringLiteral("wldwmc") : QStringLiteral("bmbh");
        for (const auto& r : rows)
            run(QStringLiteral("insert into %1 (djbh,kdrq,ckmc,%2,bz,sfsh,sfzf) values (:a,:b,:c,:d,:e,'N','N')")
                    .arg(row(t).headerTable, column),
                {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2]),
                 QString::fromUtf8(r[3]), QString::fromUtf8(r[4])});
    }

    // The caller owns the dialog. Null comes back if no form is registered or if it is not a
    // ListQueryFrame, so tests check the result first.
    std::unique_ptr<frames::ListQueryFrame> dialog() {
        const shell::FormFactory* f = shell::findForm(row(GetParam()).className(u"glfind"));
        if (!f) return nullptr;
        return std::unique_ptr<frames::ListQueryFrame>(qobject_cast<frames::ListQueryFrame*>(f->create()));
    }

    static QStringList numbers(const db::Query* q) { return support::documentNumbers(q); }
};

TEST_P(GiftQueryTest, BoxesFindExactlyTheirDocuments) {
    const T t = GetParam();
    // Zsd and Lyd take goods out, so their message names the outgoing warehouse; the other three
    // name the incoming one.
    const QString refusal = t == T::Zsd || t == T::Lyd ? QStringLiteral("出库仓库不规范!")
                                                       : QStringLiteral("入库仓库不规范!");
    std::vector<QueryCase> cases = {
        {"nothing filled: every header", {}, {"D5", "D4", "D3", "D2", "D1"}},
        {"the end day counts whole", {{"DateTimePicker2", "2026-03-31"}}, {"D5", "D4", "D3", "D1"}},
        {"a month", {{"DateTimePicker1", "2026-03-01"}, {"DateTimePicker2", "2026-03-31"}}, {"D3", "D1"}},
        {"any of a slash list", {{"ComboBox120", "/A/B/"}}, {"D5", "D2", "D1"}},
        {"none of a backslash list", {{"ComboBox120", "\\A\\"}}, {"D4", "D3", "D2"}},
        {"a name and a slash", {{"ComboBox120", "A/B"}}, {}, true},
        {"slashes only: the header without a warehouse", {{"ComboBox120", "//"}}, {"D3"}},
        {"a typed % is a wildcard", {{"Edit2", "100%棉"}}, {"D2", "D1"}},
        {"a quote in the remark is literal", {{"Edit2", "'"}}, {}},
    };
    // Here the quote has a match, D3 with O'K公司, so it must reach the database as an ordinary
    // character.
    if (priced(t)) cases.push_back({"a partner name with a quote", {{"Edit4", "O'K"}}, {"D3"}});
    DocumentListFrame* w = open<DocumentListFrame>(row(t).className(u"gl"));
    ASSERT_NE(w, nullptr);
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    d->show();
    for (const QueryCase& c : cases) {
        // The list shows D1 alone before each run, so a refused run is seen to change nothing.
        w->takeStatement({QStringLiteral("select * from %1 where djbh='D1'").arg(row(t).headerTable),
                          db::Condition(QStringLiteral("f"))});
        // Called by hand for each case because the dialog stays visible throughout and is shown
        // just once.
        d->FormShow();
        support::fillQueryBoxes(d.get(), c.boxes);
        rec->clear();
        d->SpeedButton1Click();
        if (c.refused) {
            EXPECT_EQ(rec->texts(), QStringList{refusal}) << c.what;
            // Still the D1 that was set before the run: a refusal must not replace the list's
            // statement.
            EXPECT_EQ(numbers(w->ADOQuery1), QStringList{"D1"}) << c.what;
        } else {
            EXPECT_TRUE(rec->messages().isEmpty()) << c.what;
            EXPECT_EQ(numbers(w->ADOQuery1), c.expected) << c.what;
        }
        EXPECT_TRUE(d->isVisible()) << c.what;
        // Empties the boxes of this case so that they do not narrow the next one.
        support::clearQueryBoxes(d.get(), c.boxes);
    }
    // Empty boxes take every header, not the first hundred the list opens with.
    for (int i = 0; i < 100; ++i)
        run(QStringLiteral("insert into %1 (djbh,sfsh,sfzf) values (:a,'N','N')").arg(row(t).headerTable),
            {QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'))});
    d->FormShow();
    d->SpeedButton1Click();
    // The five documents from SetUp plus the hundred entered above.
    EXPECT_EQ(w->ADOQuery1->recordCount(), 105);
    // Priced types have no department box, so the rest does not apply to them.
    if (priced(t)) return;
    // The department matches itself and the departments under it.
    rec->onModal([](QDialog*) {
        // Plays the department picker: it leaves its choice in the global bm_select and closes as
        // accepted.
        bm_select.code = QStringLiteral("0001");
        bm_select.name = QStringLiteral("行政部");
        bm_select.close_count = 2;
        return int(QDialog::Accepted);
    });
    d->findChild<QPushButton*>(QStringLiteral("SpeedButton7"))->click();
    rec->onModal({});
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit25"))->text(), QStringLiteral("行政部"));
    d->SpeedButton1Click();
    // 0001 matches D2 itself and D4, whose number 00010001 begins with it. D5 with 0002 stays out,
    // as do the hundred documents without a department.
    EXPECT_EQ(numbers(w->ADOQuery1), (QStringList{"D4", "D2"}));
}

// Compares the order of the inputs with a list built per type: ten labels for priced types, nine
// for the others, where one department replaces the two partner boxes.
TEST_P(GiftQueryTest, BoxesInTheirOrderWithTheYearUnticked) {
    const T t = GetParam();
    auto d = dialog();
    ASSERT_NE(d, nullptr);
    d->show();
    const frames::ListQuerySpec& s = d->descriptor();
    QStringList labels;
    for (const frames::QueryInput& in : s.inputs)
        labels << in.label;
    QStringList expected{QStringLiteral("单据编号"), QStringLiteral("备注%")};
    if (priced(t)) expected << QStringLiteral("往来单位编号") << QStringLiteral("往来单位名称%");
    expected << QStringLiteral("经办人编号") << QStringLiteral("经办人姓名") << QStringLiteral("审核")
             << QStringLiteral("作废");
    if (!priced(t)) expected << (t == T::Lyd ? QStringLiteral("领用部门") : QStringLiteral("归还部门"));
    struct Own {
        T type;
        const char *warehouse, *date, *select, *target;
    };
    const Own own[] = {
        {T::Jrd, "入库仓库", "借入日期", "select * from sp_jrdb ", "Tsp_jrdgl_frm"},
        {T::Hzd, "入库仓库", "获赠日期", "select * from sp_hzdb ", "Tsp_hzdgl_frm"},
        {T::Zsd, "出库仓库", "赠送日期", "select * from sp_zsdb ", "Tsp_zsdgl_frm"},
        {T::Lyd, "出库仓库", "领用日期", "select * from sp_lydb ", "Tsp_lydgl_frm"},
        {T::Lyghd, "入库仓库", "归还日期", "select * from sp_lyghdb ", "Tsp_lyghdgl_frm"},
    };
    // The assertion below comes before the first use of mine, since a type without a row would
    // leave it at the end of the array.
    const Own* mine = std::find_if(std::begin(own), std::end(own), [t](const Own& o) { return o.type == t; });
    ASSERT_NE(mine, std::end(own));
    expected << QString::fromUtf8(mine->warehouse) << QString::fromUtf8(mine->date);
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(s.select, QString::fromUtf8(mine->select));
    EXPECT_EQ(s.targetClass, QString::fromUtf8(mine->target));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("查询"));
    if (t == T::Lyghd) {
        EXPECT_EQ(s.tabOrder, (QStringList{"Edit1", "Edit2", "Edit5", "Edit6", "Edit25", "ComboBox120",
                                           "ComboBox1", "ComboBox2", "DateTimePicker1", "DateTimePicker2"}));
    }
    // Taken from the clock, so the expected range follows the current year.
    const int year = QDate::currentDate().year();
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(from && to);
    EXPECT_EQ(from->date(), QDate(year, 1, 1));
    EXPECT_EQ(to->date(), QDate(year, 12, 31));
    // The dates are filled in but unticked, so they do not filter until the user ticks them; that
    // is why a query with nothing filled returns documents of any date.
    EXPECT_FALSE(from->checked() || to->checked());
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox92")), nullptr);
    // Edit3 must exist for priced types and be absent for the others.
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit3")) != nullptr, priced(t));
}

INSTANTIATE_TEST_SUITE_P(Five, GiftQueryTest,
                         ::testing::Values(DocumentType::Jrd, DocumentType::Hzd, DocumentType::Zsd,
                                           DocumentType::Lyd, DocumentType::Lyghd),
                         [](const ::testing::TestParamInfo<DocumentType>& i) {
                             // The type's code becomes the test name suffix; gtest wants these to
                             // be unique and made of letters, digits or underscores.
                             return frames::documentType(i.param).code.toStdString();
                         });

} // namespace
