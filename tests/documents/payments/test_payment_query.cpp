/*
 * These tests check the query dialog that filters the payment list. The fixture stores three
 * payments whose names, remarks, dates and flags are chosen so that each criterion separates them.
 * A test fills boxes by object name, clicks the search button, and reads the numbers from the
 * query of the open list window, because the dialog shows its result there and not in itself. The
 * list therefore has to be open before a search, and the last test covers the case where it is
 * not.
 */
#include "payments.h"

#include "frames/document_list.h"
#include "frames/list_query.h"
#include "frames/picker.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using frames::DocumentListFrame;
using frames::ListQueryFrame;

struct Box {
    const char* name;
    const char* text; // a date is "yyyy-MM-dd" and ticks its picker
};

// One search: the boxes to fill and the payments it must find. The text in what only labels a
// failure.
struct FilterCase {
    const char* what;
    std::vector<Box> boxes;
    QStringList expected; // djbh in list order
};

class PaymentQueryTest : public PaymentTest {
protected:
    void SetUp() override {
        PaymentTest::SetUp();
        run(QStringLiteral("insert into sp_zffsb (zffs) values ('现金'),('支票')"), {});
        run(QStringLiteral("insert into sp_zhxxb (zhmc) values ('基本户'),('一般户')"), {});
        // P2 is entered in the last minute of its day.
        const char* rows[][10] = {
            {"P1", "2026-03-01 10:30:00", "W001", "甲单位ABC", "R1", "张三", "现金", "基本户", "Y-1", "货款a_b"},
            {"P2", "2026-03-15 23:59:00", "W002", "乙O'Neil", "R2", "张三丰", "支票", "一般户", "Y_2",
             "含100%预付"},
            {"P'3", "2026-04-01 00:00:00", "W001", "丙abc", "R1", "李四", "现金", "一般户", "X3", "axb"},
        };
        // The flags per payment, approved then voided: P1 is approved, P2 is neither, P'3 is both.
        const char* state[][2] = {{"Y", "N"}, {"N", "N"}, {"Y", "Y"}};
        for (int i = 0; i < 3; ++i) {
            // Values are bound by position: ten texts and then the two flags, in the order of the
            // twelve columns named in the insert.
            QVariantList v;
            for (const char* t : rows[i])
                v << QString::fromUtf8(t);
            v << QString::fromLatin1(state[i][0]) << QString::fromLatin1(state[i][1]);
            run(QStringLiteral("insert into %1 (djbh,kdrq,wldwbh,wldwmc,jbrbh,jbrxm,zffs,zhmc,ysdh,bz,sfsh,sfzf) "
                               "values (:a,:b,:c,:d,:e,:f,:g,:h,:i,:j,:k,:l)")
                    .arg(side().header()),
                v);
        }
    }

    std::unique_ptr<ListQueryFrame> dialog() {
        const shell::FormFactory* f = shell::findForm(side().cls("glfind"));
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        std::unique_ptr<ListQueryFrame> d(qobject_cast<ListQueryFrame*>(f->create()));
        d->show();
        return d;
    }

    // Fills whichever kind of box has the given name. An unknown name fails the test, since a
    // filter that was silently not set could still return the expected rows.
    static void fill(QWidget& d, const Box& b) {
        const QString name = QString::fromLatin1(b.name);
        if (auto* p = d.findChild<frames::DateTimePicker*>(name)) {
            p->setDate(QDate::fromString(QString::fromLatin1(b.text), Qt::ISODate));
            // A date box starts unticked; the tick is what makes its date count as a criterion.
            p->setChecked(true);
        } else if (auto* c = d.findChild<QComboBox*>(name)) {
            c->setEditText(QString::fromUtf8(b.text));
        } else if (auto* e = d.findChild<QLineEdit*>(name)) {
            e->setText(QString::fromUtf8(b.text));
        } else {
            ADD_FAILURE() << "no box " << b.name;
        }
    }

    static QStringList numbers(const db::Query* q) {
        QStringList out;
        // A query that is not open gives an empty list instead of being read.
        if (!q->active()) return out;
        const int c = q->fieldIndex("djbh");
        for (int r = 0; r < q->recordCount(); ++r)
            out << q->value(r, c).toString();
        return out;
    }
};

TEST_P(PaymentQueryTest, ThirteenCriteriaInOrder) {
    auto d = dialog();
    ASSERT_TRUE(d);
    QStringList labels;
    for (const frames::QueryInput& in : d->descriptor().inputs)
        labels << in.label;
    const QString date = QStringLiteral("%1款日期").arg(QString::fromUtf8(side().money));
    EXPECT_EQ(labels, (QStringList{"单据编号", "备注%", "往来单位编号", "往来单位名称%", "经办人编号",
                                   "经办人姓名", "支付方式", "账户名称", "原始单号%", "审核", "作废", date}));
    // The date range is one input of two boxes: 13 criteria.
    auto* from = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker1"));
    auto* to = d->findChild<frames::DateTimePicker*>(QStringLiteral("DateTimePicker2"));
    ASSERT_TRUE(from && to);
    // The preset range is the current calendar year, so the expectation is worked out at run time.
    const int year = QDate::currentDate().year();
    EXPECT_EQ(from->date(), QDate(year, 1, 1));
    EXPECT_EQ(to->date(), QDate(year, 12, 31));
    EXPECT_FALSE(from->checked());
    EXPECT_FALSE(to->checked());
    auto* methods = d->findChild<QComboBox*>(QStringLiteral("ComboBox67"));
    ASSERT_TRUE(methods);
    EXPECT_EQ(methods->count(), 2);
    // 一般户 was inserted second but is offered first, so the accounts are not listed in the order
    // they were entered.
    EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ComboBox68"))->itemText(0), QStringLiteral("一般户"));
}

TEST_P(PaymentQueryTest, FilterCombinationsFindExactlyTheExpectedPayments) {
    // P'3 has three characters and comes first; P2 and P1 have the same length and follow in
    // descending order.
    const QStringList all{"P'3", "P2", "P1"}; // longer numbers first
    // Some cases rest on small differences in the rows. "a_b" also finds "axb", and "Y_" finds
    // both Y-1 and Y_2, because a typed _ matches any one character. 张三 must not find 张三丰, since
    // that name is compared whole. The end date 2026-03-15 must still include P2, entered at 23:59
    // that day.
    const std::vector<FilterCase> cases = {
        {"nothing filled", {}, all},
        {"a quote in the number", {{"Edit1", "p'3"}}, {"P'3"}},
        {"remarks with a typed % as a wildcard", {{"Edit2", "100%付"}}, {"P2"}},
        {"remarks with a typed _ as a wildcard", {{"Edit2", "a_b"}}, {"P'3", "P1"}},
        {"partner number", {{"Edit3", "W001"}}, {"P'3", "P1"}},
        {"partner name contains, with a quote", {{"Edit4", "O'Neil"}}, {"P2"}},
        {"handler number", {{"Edit5", "R1"}}, {"P'3", "P1"}},
        {"handler name whole", {{"Edit6", "张三"}}, {"P1"}},
        {"payment method", {{"ComboBox67", "现金"}}, {"P'3", "P1"}},
        {"account", {{"ComboBox68", "一般户"}}, {"P'3", "P2"}},
        {"source number contains", {{"Edit69", "Y_"}}, {"P2", "P1"}},
        {"approved", {{"ComboBox1", "y"}}, {"P'3", "P1"}},
        {"voided", {{"ComboBox2", "Y"}}, {"P'3"}},
        {"end date only, its day whole", {{"DateTimePicker2", "2026-03-15"}}, {"P2", "P1"}},
        {"start date only", {{"DateTimePicker1", "2026-03-16"}}, {"P'3"}},
        {"start after end", {{"DateTimePicker1", "2026-04-01"}, {"DateTimePicker2", "2026-03-01"}}, {}},
    };
    auto* w = openList<DocumentListFrame>();
    ASSERT_TRUE(w);
    auto d = dialog();
    for (const FilterCase& c : cases) {
        // The same dialog serves all cases, so FormShow() is called to clear what the previous
        // case filled in.
        d->FormShow();
        for (const Box& b : c.boxes)
            fill(*d, b);
        d->SpeedButton1Click();
        // The result is read from the list window, which the dialog finds without being handed it.
        EXPECT_EQ(numbers(w->ADOQuery1), c.expected) << c.what;
        EXPECT_TRUE(rec->messages().isEmpty()) << c.what;
        EXPECT_TRUE(d->isVisible()) << c.what;
    }
}

TEST_P(PaymentQueryTest, WithTheListClosedTheQueryFails) {
    // No list window is opened here, so the search has nowhere to put its result and must report
    // that in a single message.
    auto d = dialog();
    d->SpeedButton1Click();
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("查询过程中出现错误!")});
}

INSTANTIATE_TEST_SUITE_P(Payments, PaymentQueryTest, ::testing::Values(kReceived, kPaid), sideName);

} // namespace
