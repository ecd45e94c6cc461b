/*
 * Checks how sales numbers are drawn and how the five sales types map to their series and editor
 * settings. A number is the series code, the date as yyMMdd and a serial of at least four digits;
 * sp_lsh keeps one counter row per code with the last serial and number. The fixture's helpers
 * draw a number, read the counter row back or plant one, so a test can compare the returned number
 * with the stored state. The last test runs without the login fixture and compares each type's
 * editor descriptor with a table of expected values.
 */
#include "documents/sales/sales_editors.h"
#include "admin/data_clearing.h"
#include "platform/db/query.h"
#include "shell/serial_number.h"
#include "support/logintest.h"

#include <gtest/gtest.h>

namespace {

using sales::SalesType;

class SalesNumberingTest : public LoggedInTest {
protected:
    // Drawing also moves the counter row on, so two calls with the same day give two different
    // numbers.
    QString next(const QDate& day, SalesType type = SalesType::Delivery) {
        return sales::nextSalesNumber(type, day);
    }
    // Returns serial, name and last number in that order, or an empty list if the code has no row;
    // callers that index [0] rely on the row being there.
    QStringList counter(const QString& dh) {
        db::Query q;
        q.sql().add(QStringLiteral("select lsh,mc,zhdh from sp_lsh where dh=:d"));
        q.paramByName(QStringLiteral("d")).setValue(dh);
        q.open();
        if (q.isEmpty()) return {};
        return {q.fieldByName("lsh").asString(), q.fieldByName("mc").asString(), q.fieldByName("zhdh").asString()};
    }
    // The old row goes first, so that one XC row remains. The serial is passed as text, which lets
    // a test plant one that is no number.
    void setCounter(const QString& lsh, const QString& zhdh) {
        run(QStringLiteral("delete from sp_lsh where dh='XC'"), {});
        run(QStringLiteral("insert into sp_lsh (dh,lsh,mc,zhdh) values ('XC',:a,'销售出货',:b)"), {lsh, zhdh});
    }
};

TEST_F(SalesNumberingTest, EachSalesTypeHasItsSeriesAndItsOwnCounterRow) {
    struct Case {
        SalesType type;
        const char *code, *name, *table;
    } cases[] = {{SalesType::Quotation, "XB", "销售报价", "sp_xsbjb"},
                 {SalesType::Order, "XD", "销售订单", "sp_xsddb"},
                 {SalesType::Delivery, "XC", "销售出货", "sp_xschb"},
                 {SalesType::Return, "XT", "销售退货", "sp_xsthb"},
                 {SalesType::Exchange, "XH", "销售换货", "sp_xshhb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const sales::SalesSeries& s = sales::salesSeries(c.type);
        EXPECT_EQ(s.code, QString::fromLatin1(c.code));
        EXPECT_EQ(s.name, QString::fromUtf8(c.name));
        EXPECT_EQ(s.headerTable, QString::fromLatin1(c.table));
        // A number the type's own header table holds is skipped; another type's is not.
        run(QStringLiteral("insert into %1 (djbh) values (:a)").arg(s.headerTable),
            {s.code + QStringLiteral("2403150001")});
        // No counter row exists for the code yet, so the serial would be 1; the header row just
        // inserted holds it, and 2 is drawn.
        EXPECT_EQ(next(QDate(2024, 3, 15), c.type), s.code + QStringLiteral("2403150002"));
        EXPECT_EQ(counter(s.code), (QStringList{"2", s.name, s.code + QStringLiteral("2403150002")}));
    }
    // The loop left the order counter at 2, and the types drawn after it have not moved it.
    EXPECT_EQ(next(QDate(2024, 3, 15), SalesType::Order), QStringLiteral("XD2403150003"));
}

TEST_F(SalesNumberingTest, SerialsRunThroughAMonthAndRestartWithTheNext) {
    EXPECT_TRUE(counter("XC").isEmpty());
    EXPECT_EQ(next(QDate(2024, 3, 3)), QStringLiteral("XC2403030001"));
    EXPECT_EQ(counter("XC"), (QStringList{"1", "销售出货", "XC2403030001"}));
    EXPECT_EQ(next(QDate(2024, 3, 4)), QStringLiteral("XC2403040002"));
    EXPECT_EQ(next(QDate(2024, 3, 31)), QStringLiteral("XC2403310003"));
    // The row holds a number of 2403, so 2404 starts at 1 instead of going on to 4.
    EXPECT_EQ(next(QDate(2024, 4, 1)), QStringLiteral("XC2404010001"));
    // The same month of another year is another month.
    EXPECT_EQ(next(QDate(2025, 4, 2)), QStringLiteral("XC2504020001"));
    EXPECT_EQ(counter("XC")[0], QStringLiteral("1"));
}

TEST_F(SalesNumberingTest, AfterSerial9999ComesAFiveDigitSerial) {
    setCounter(QStringLiteral("9999"), QStringLiteral("XC2403109999"));
    const QString n = next(QDate(2024, 3, 15));
    EXPECT_EQ(n, QStringLiteral("XC24031510000"));
    // Two letters, six date digits and five serial digits: the serial grows in width and is
    // neither cut nor wrapped.
    EXPECT_EQ(n.size(), 13);
    EXPECT_EQ(counter("XC")[0], QStringLiteral("10000"));
    EXPECT_EQ(next(QDate(2024, 3, 15)), QStringLiteral("XC24031510001"));
}

TEST_F(SalesNumberingTest, TakenNumbersAreSkippedAndTheCounterEndsAtTheSerialUsed) {
    setCounter(QStringLiteral("4"), QStringLiteral("XC2403020004"));
    for (const char* taken : {"XC2403150005", "XC2403150006"})
        run(QStringLiteral("insert into sp_xschb (djbh) values (:a)"), {QString::fromLatin1(taken)});
    // The counter's 4 leads to 5, but 5 and 6 are in sp_xschb, so 7 is the first free serial.
    EXPECT_EQ(next(QDate(2024, 3, 15)), QStringLiteral("XC2403150007"));
    EXPECT_EQ(counter("XC"), (QStringList{"7", "销售出货", "XC2403150007"}));
}

TEST_F(SalesNumberingTest, AnUnreadableCounterOfTheMonthFailsAndANewMonthDoesNotReadIt) {
    setCounter(QStringLiteral("abc"), QStringLiteral("XC2403010001"));
    EXPECT_THROW(next(QDate(2024, 3, 15)), SerialNumberError);
    // A failed draw leaves the row as it was.
    EXPECT_EQ(counter("XC")[0], QStringLiteral("abc"));
    // The planted number belongs to 2403, so April starts at 1 without parsing "abc".
    EXPECT_EQ(next(QDate(2024, 4, 1)), QStringLiteral("XC2404010001"));
}

TEST_F(SalesNumberingTest, ClearingTheDeliveriesRestartsTheirSeries) {
    EXPECT_EQ(next(QDate(2024, 3, 3)), QStringLiteral("XC2403030001"));
    run(QStringLiteral("insert into sp_xschb (djbh) values ('XC2403030001')"), {});
    EXPECT_EQ(next(QDate(2024, 3, 3)), QStringLiteral("XC2403030002"));
    EXPECT_EQ(next(QDate(2024, 3, 3), SalesType::Order), QStringLiteral("XD2403030001"));
    admin::clearData(*conn, {{QStringLiteral("销售出货"), QStringLiteral("sp_xschb/sp_xschjlb")}});
    EXPECT_TRUE(counter("XC").isEmpty());
    EXPECT_FALSE(counter("XD").isEmpty()); // other series keep their counters
    // Serial 1 is free again because the counter row and the header rows are both gone; a header
    // row left behind would be skipped and give 0002.
    EXPECT_EQ(next(QDate(2024, 3, 3)), QStringLiteral("XC2403030001"));
}

TEST(SalesEditorBase, EveryTypeTakesItsSeriesTablesSettingsAndPriceKind) {
    struct Case {
        SalesType type;
        const char *code, *prefix, *list, *lines, *priceKind, *linesError;
    } cases[] = {
        {SalesType::Quotation, "XB", "xsbjgl_", "Tsp_xsbjgl_frm", "sp_xsbjjlb", "3",
         "保存销售报价记录时出现错误!"},
        {SalesType::Order, "XD", "xsddgl_", "Tsp_xsddgl_frm", "sp_xsddjlb", "6", "保存销售订单记录时出现错误!"},
        {SalesType::Delivery, "XC", "xschgl_", "Tsp_xschgl_frm", "sp_xschjlb", "6", "保存销售出货记录时出现错误!"},
        {SalesType::Return, "XT", "xsthgl_", "Tsp_xsthgl_frm", "sp_xsthjlb", "6", "保存销售退货记录时出现错误!"},
        {SalesType::Exchange, "XH", "xshhgl_", "Tsp_xshhgl_frm", "sp_xshhjlb", "6", "保存销售换货记录时出现错误!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const frames::DocumentEditorDescriptor d = sales::salesEditorBase(c.type, frames::EditorMode::New);
        EXPECT_EQ(d.numberCode, QString::fromLatin1(c.code));
        // Name and header table are compared with the series itself, so that editor and numbering
        // agree on where a type's numbers live.
        EXPECT_EQ(d.numberName, sales::salesSeries(c.type).name);
        EXPECT_EQ(d.headerTable, sales::salesSeries(c.type).headerTable);
        EXPECT_EQ(d.lineTable, QString::fromLatin1(c.lines));
        EXPECT_EQ(d.settingsPrefix, QString::fromLatin1(c.prefix));
        EXPECT_EQ(d.listClass, QString::fromLatin1(c.list));
        // The expected digit goes through priceKindOf: "3" for quotations, "6" for the other four
        // types.
        EXPECT_EQ(d.defaultPriceKind, frames::priceKindOf(QString::fromLatin1(c.priceKind)));
        EXPECT_EQ(d.applyLinesError, QString::fromUtf8(c.linesError));
        EXPECT_EQ(d.partner.number, QStringLiteral("客户编号"));
        EXPECT_EQ(d.partner.empty, QStringLiteral("客户编号不能为空!"));
        EXPECT_EQ(d.partner.notFound, QStringLiteral("客户信息中没有这个客户编号!"));
        EXPECT_EQ(d.partner.disabled, QStringLiteral("这个客户编号已经被停用,不能再用!"));
        EXPECT_EQ(d.dueLabel, QStringLiteral("收款期限"));
        // Of the five types, only the delivery starts a new header with a yje value.
        EXPECT_EQ(d.newHeaderValues.contains(QStringLiteral("yje")), c.type == SalesType::Delivery);
    }
}

} // namespace
