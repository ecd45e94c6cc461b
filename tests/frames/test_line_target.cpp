#include "frames/line_target.h"
#include "shell/sp_public_unit.h"
#include "support/fixture.h"
#include "support/line_editor.h"

#include <gtest/gtest.h>

#include <memory>

using frames::LineKind;
using frames::LineRoute;
using frames::PickerChannel;

namespace {

// Every caller code of the product and stock pickers as the document types define them.
struct Expected {
    PickerChannel channel;
    int code;
    const char* editor;
    const char* document;
    LineKind kind;
    const char* fallback;
    bool closeAfterOne;
};

constexpr PickerChannel P = PickerChannel::Product;
constexpr PickerChannel S = PickerChannel::Stock;
constexpr LineKind Std = LineKind::Standard;
constexpr LineKind NoBar = LineKind::NoBarcode;
constexpr LineKind Req = LineKind::Requisition;
constexpr LineKind Cnt = LineKind::StockCount;

const Expected kRoutes[] = {
    {P, 11, "Tsp_cgddgladd_frm", "采购订单", Std, "spjj", false},
    {P, 12, "Tsp_cgddgladd_frm", "采购订单", Std, "spjj", true},
    {P, 13, "Tsp_cgddglupdate_frm", "采购订单", Std, "spjj", false},
    {P, 14, "Tsp_cgddglupdate_frm", "采购订单", Std, "spjj", true},
    {P, 15, "Tsp_cgzhgladd_frm", "采购进货", NoBar, "spjj", false},
    {P, 17, "Tsp_cgzhglupdate_frm", "采购进货", NoBar, "spjj", false},
    {P, 23, "Tsp_cghhgladd_frm", "采购换货", Std, "spjj", false},
    {P, 24, "Tsp_cghhgladd_frm", "采购换货", Std, "spjj", true},
    {P, 25, "Tsp_cghhglupdate_frm", "采购换货", Std, "spjj", false},
    {P, 26, "Tsp_cghhglupdate_frm", "采购换货", Std, "spjj", true},
    {P, 151, "Tsp_xsbjgladd_frm", "销售报价", Std, "spbj", false},
    {P, 152, "Tsp_xsbjgladd_frm", "销售报价", Std, "spbj", true},
    {P, 153, "Tsp_xsbjglupdate_frm", "销售报价", Std, "spbj", false},
    {P, 154, "Tsp_xsbjglupdate_frm", "销售报价", Std, "spbj", true},
    {P, 27, "Tsp_xsddgladd_frm", "销售订单", Std, "spsj", false},
    {P, 28, "Tsp_xsddgladd_frm", "销售订单", Std, "spsj", true},
    {P, 29, "Tsp_xsddglupdate_frm", "销售订单", Std, "spsj", false},
    {P, 30, "Tsp_xsddglupdate_frm", "销售订单", Std, "spsj", true},
    {P, 31, "Tsp_xschgladd_frm", "销售出货", Std, "spsj", false},
    {P, 33, "Tsp_xschglupdate_frm", "销售出货", Std, "spsj", false},
    {P, 35, "Tsp_xsthgladd_frm", "销售退货", Std, "spsj", false},
    {P, 36, "Tsp_xsthgladd_frm", "销售退货", Std, "spsj", true},
    {P, 37, "Tsp_xsthglupdate_frm", "销售退货", Std, "spsj", false},
    {P, 38, "Tsp_xsthglupdate_frm", "销售退货", Std, "spsj", true},
    {P, 39, "Tsp_xshhgladd_frm", "销售换货", Std, "spsj", false},
    {P, 40, "Tsp_xshhgladd_frm", "销售换货", Std, "spsj", true},
    {P, 41, "Tsp_xshhglupdate_frm", "销售换货", Std, "spsj", false},
    {P, 42, "Tsp_xshhglupdate_frm", "销售换货", Std, "spsj", true},
    {P, 43, "Tsp_lydgladd_frm", "领用单", Req, "", false},
    {P, 44, "Tsp_lydgladd_frm", "领用单", Req, "", true},
    {P, 45, "Tsp_lydglupdate_frm", "领用单", Req, "", false},
    {P, 46, "Tsp_lydglupdate_frm", "领用单", Req, "", true},
    {P, 47, "Tsp_lyghdgladd_frm", "领用归还单", Req, "", false},
    {P, 48, "Tsp_lyghdgladd_frm", "领用归还单", Req, "", true},
    {P, 49, "Tsp_lyghdglupdate_frm", "领用归还单", Req, "", false},
    {P, 50, "Tsp_lyghdglupdate_frm", "领用归还单", Req, "", true},
    {P, 51, "Tsp_jrdgladd_frm", "借入单", Std, "spjj", false},
    {P, 52, "Tsp_jrdgladd_frm", "借入单", Std, "spjj", true},
    {P, 53, "Tsp_jrdglupdate_frm", "借入单", Std, "spjj", false},
    {P, 54, "Tsp_jrdglupdate_frm", "借入单", Std, "spjj", true},
    {P, 55, "Tsp_jrghdgladd_frm", "借入归还单", Std, "spjj", false},
    {P, 56, "Tsp_jrghdgladd_frm", "借入归还单", Std, "spjj", true},
    {P, 57, "Tsp_jrghdglupdate_frm", "借入归还单", Std, "spjj", false},
    {P, 58, "Tsp_jrghdglupdate_frm", "借入归还单", Std, "spjj", true},
    {P, 59, "Tsp_jcdgladd_frm", "借出单", Std, "spsj", false},
    {P, 60, "Tsp_jcdgladd_frm", "借出单", Std, "spsj", true},
    {P, 61, "Tsp_jcdglupdate_frm", "借出单", Std, "spsj", false},
    {P, 62, "Tsp_jcdglupdate_frm", "借出单", Std, "spsj", true},
    {P, 63, "Tsp_jcghdgladd_frm", "借出归还单", Std, "spsj", false},
    {P, 64, "Tsp_jcghdgladd_frm", "借出归还单", Std, "spsj", true},
    {P, 65, "Tsp_jcghdglupdate_frm", "借出归还单", Std, "spsj", false},
    {P, 66, "Tsp_jcghdglupdate_frm", "借出归还单", Std, "spsj", true},
    {P, 67, "Tsp_hzdgladd_frm", "获赠单", Std, "spjj", false},
    {P, 68, "Tsp_hzdgladd_frm", "获赠单", Std, "spjj", true},
    {P, 69, "Tsp_hzdglupdate_frm", "获赠单", Std, "spjj", false},
    {P, 70, "Tsp_hzdglupdate_frm", "获赠单", Std, "spjj", true},
    {P, 71, "Tsp_zsdgladd_frm", "赠送单", Std, "spsj", false},
    {P, 72, "Tsp_zsdgladd_frm", "赠送单", Std, "spsj", true},
    {P, 73, "Tsp_zsdglupdate_frm", "赠送单", Std, "spsj", false},
    {P, 74, "Tsp_zsdglupdate_frm", "赠送单", Std, "spsj", true},
    {P, 75, "Tsp_spdbgladd_frm", "商品调拨", Std, "spjj", false},
    {P, 76, "Tsp_spdbgladd_frm", "商品调拨", Std, "spjj", true},
    {P, 77, "Tsp_spdbglupdate_frm", "商品调拨", Std, "spjj", false},
    {P, 78, "Tsp_spdbglupdate_frm", "商品调拨", Std, "spjj", true},
    {P, 79, "Tsp_spbsgladd_frm", "商品报损", Std, "spjj", false},
    {P, 80, "Tsp_spbsgladd_frm", "商品报损", Std, "spjj", true},
    {P, 81, "Tsp_spbsglupdate_frm", "商品报损", Std, "spjj", false},
    {P, 82, "Tsp_spbsglupdate_frm", "商品报损", Std, "spjj", true},
    {P, 83, "Tsp_spbygladd_frm", "商品报溢", Std, "spjj", false},
    {P, 84, "Tsp_spbygladd_frm", "商品报溢", Std, "spjj", true},
    {P, 85, "Tsp_spbyglupdate_frm", "商品报溢", Std, "spjj", false},
    {P, 86, "Tsp_spbyglupdate_frm", "商品报溢", Std, "spjj", true},
    {P, 87, "Tsp_qtrkgladd_frm", "其它入库", Std, "spjj", false},
    {P, 89, "Tsp_qtrkglupdate_frm", "其它入库", Std, "spjj", false},
    {P, 91, "Tsp_qtckgladd_frm", "其它出库", Std, "spsj", false},
    {P, 93, "Tsp_qtckglupdate_frm", "其它出库", Std, "spsj", false},
    {P, 95, "Tsp_sppdgladd_frm", "商品盘点", Cnt, "spcbj", false},
    {P, 97, "Tsp_sppdglupdate_frm", "商品盘点", Cnt, "spcbj", false},

    {S, 3, "Tsp_spdbgladd_frm", "商品调拨", Std, "spjj", false},
    {S, 4, "Tsp_spdbglupdate_frm", "商品调拨", Std, "spjj", false},
    {S, 5, "Tsp_spbsgladd_frm", "商品报损", Std, "spjj", false},
    {S, 6, "Tsp_spbsglupdate_frm", "商品报损", Std, "spjj", false},
    {S, 7, "Tsp_spbygladd_frm", "商品报溢", Std, "spjj", false},
    {S, 8, "Tsp_spbyglupdate_frm", "商品报溢", Std, "spjj", false},
    {S, 9, "Tsp_qtrkgladd_frm", "其它入库", Std, "spjj", false},
    {S, 10, "Tsp_qtrkglupdate_frm", "其它入库", Std, "spjj", false},
    {S, 11, "Tsp_qtckgladd_frm", "其它出库", Std, "spsj", false},
    {S, 12, "Tsp_qtckglupdate_frm", "其它出库", Std, "spsj", false},
    {S, 13, "Tsp_cgzhgladd_frm", "采购进货", NoBar, "spjj", false},
    {S, 14, "Tsp_cgzhglupdate_frm", "采购进货", NoBar, "spjj", false},
    {S, 15, "Tsp_xsthgladd_frm", "销售退货", NoBar, "spsj", false},
    {S, 16, "Tsp_xsthglupdate_frm", "销售退货", NoBar, "spsj", false},
    {S, 17, "Tsp_xschgladd_frm", "销售出货", NoBar, "spsj", false},
    {S, 18, "Tsp_xschglupdate_frm", "销售出货", NoBar, "spsj", false},
    {S, 21, "Tsp_cghhgladd_frm", "采购换货", NoBar, "spjj", false},
    {S, 22, "Tsp_cghhglupdate_frm", "采购换货", NoBar, "spjj", false},
    {S, 23, "Tsp_xshhgladd_frm", "销售换货", NoBar, "spsj", false},
    {S, 24, "Tsp_xshhglupdate_frm", "销售换货", NoBar, "spsj", false},
    {S, 25, "Tsp_jrdgladd_frm", "借入单", NoBar, "spjj", false},
    {S, 26, "Tsp_jrdglupdate_frm", "借入单", NoBar, "spjj", false},
    {S, 27, "Tsp_jcghdgladd_frm", "借出归还单", Std, "spsj", false},
    {S, 28, "Tsp_jcghdglupdate_frm", "借出归还单", Std, "spsj", false},
    {S, 29, "Tsp_hzdgladd_frm", "获赠单", Std, "spjj", false},
    {S, 30, "Tsp_hzdglupdate_frm", "获赠单", Std, "spjj", false},
    {S, 31, "Tsp_jrghdgladd_frm", "借入归还单", Std, "spjj", false},
    {S, 32, "Tsp_jrghdglupdate_frm", "借入归还单", Std, "spjj", false},
    {S, 33, "Tsp_jcdgladd_frm", "借出单", Std, "spsj", false},
    {S, 34, "Tsp_jcdglupdate_frm", "借出单", Std, "spsj", false},
    {S, 35, "Tsp_zsdgladd_frm", "赠送单", Std, "spsj", false},
    {S, 36, "Tsp_zsdglupdate_frm", "赠送单", Std, "spsj", false},
    {S, 37, "Tsp_lydgladd_frm", "领用单", Req, "", false},
    {S, 38, "Tsp_lydglupdate_frm", "领用单", Req, "", false},
    {S, 39, "Tsp_lyghdgladd_frm", "领用归还单", Req, "", false},
    {S, 40, "Tsp_lyghdglupdate_frm", "领用归还单", Req, "", false},
};

QVariantMap productRow() {
    return {{"spbh", "P-1"},   {"spmc", "扳手"},    {"sptxm", "6901"},  {"spgg", "大号"},
            {"spdwmc", "把"},  {"spflbh", "00010001"}, {"spflmc", "工具"}, {"spcbj", 1.5},
            {"spjj", 2.5},     {"spbj", 3.5},       {"spzdbj", 4.5},    {"sppfj", 5.5},
            {"spsj", 6.5},     {"spty", "N"}};
}

QString text(db::MemTable& t, const char* field) {
    return t.fieldByName(QString::fromLatin1(field)).asString();
}

} // namespace

class LineTargetTest : public HomeTest {};

TEST_F(LineTargetTest, EveryCallerCodeHasItsRoute) {
    for (const Expected& e : kRoutes) {
        SCOPED_TRACE(e.code);
        const LineRoute* r = frames::findLineRoute(e.channel, e.code);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->editorClass, QString::fromLatin1(e.editor));
        EXPECT_EQ(r->documentName, QString::fromUtf8(e.document));
        EXPECT_EQ(r->kind, e.kind);
        EXPECT_EQ(r->priceColumn, QString::fromLatin1(e.fallback));
        EXPECT_EQ(r->closeAfterOne, e.closeAfterOne);
    }
    // Nothing beyond the tables: codes 0, 5 of the product picker and 1, 2, 19, 20 of the
    // stock picker have no target.
    const auto count = [](PickerChannel c) {
        int n = 0;
        for (const Expected& e : kRoutes) n += e.channel == c;
        return n;
    };
    EXPECT_EQ(frames::lineRoutes(P).size(), count(P));
    EXPECT_EQ(frames::lineRoutes(S).size(), count(S));
    for (int code : {0, 5, 16, 19, 96})
        EXPECT_EQ(frames::findLineRoute(P, code), nullptr) << code;
    for (int code : {1, 2, 19, 20, 41})
        EXPECT_EQ(frames::findLineRoute(S, code), nullptr) << code;
}

TEST_F(LineTargetTest, EveryCallerCodePutsItsFieldsAndPrice) {
    for (const Expected& e : kRoutes) {
        SCOPED_TRACE(std::string(e.editor) + " " + std::to_string(e.code));
        const LineRoute* r = frames::findLineRoute(e.channel, e.code);
        ASSERT_NE(r, nullptr);
        std::unique_ptr<TestLineEditor> editor(openTestEditor(r->editorClass, e.kind));
        frames::LineTarget* target = frames::openLineTarget(*r);
        ASSERT_EQ(target, editor.get());
        // An unknown kind takes the caller's fallback column.
        editor->price = QStringLiteral("9");
        ASSERT_EQ(frames::addProductLine(*r, *target, productRow()), frames::LineOutcome::Added);
        db::MemTable& lines = editor->lines;
        ASSERT_EQ(lines.recordCount(), 1);
        EXPECT_EQ(text(lines, "spbh"), QStringLiteral("P-1"));
        EXPECT_EQ(text(lines, "spmc"), QStringLiteral("扳手"));
        EXPECT_EQ(text(lines, "sptxm"), e.kind == NoBar ? QString() : QStringLiteral("6901"));
        EXPECT_EQ(text(lines, "spgg"), QStringLiteral("大号"));
        EXPECT_EQ(text(lines, "spdwmc"), QStringLiteral("把"));
        EXPECT_EQ(text(lines, "spflbh"), QStringLiteral("00010001"));
        EXPECT_EQ(text(lines, "spflmc"), QStringLiteral("工具"));
        if (e.kind == Req) {
            EXPECT_FALSE(lines.findField("dj").isValid());
            EXPECT_FALSE(lines.findField("je").isValid());
        } else {
            EXPECT_EQ(text(lines, "dj"), productRow().value(QString::fromLatin1(e.fallback)).toString());
        }
        if (e.kind == Cnt) {
            for (const char* f : {"qcsl", "kcsl", "pdsl", "sysl", "qcje", "kcje", "pdje", "syje"}) {
                EXPECT_FALSE(lines.fieldByName(QString::fromLatin1(f)).isNull()) << f;
                EXPECT_EQ(text(lines, f), QStringLiteral("0")) << f;
            }
        } else {
            EXPECT_FALSE(lines.fieldByName(QStringLiteral("sl")).isNull());
            EXPECT_EQ(text(lines, "sl"), QStringLiteral("0"));
            if (e.kind != Req) {
                EXPECT_EQ(text(lines, "je"), QStringLiteral("0"));
            }
        }
        EXPECT_TRUE(rec->messages().isEmpty());

        // The same product again, its code in other letter case: the stock count refuses it
        // with its notice, the others ask; Yes adds a second line with the kind's price.
        editor->price = QStringLiteral("1");
        QVariantMap again = productRow();
        again["spbh"] = QStringLiteral("p-1");
        rec->answerYes();
        const auto outcome = frames::addProductLine(*r, *target, again);
        ASSERT_EQ(rec->messages().size(), 1);
        if (e.kind == Cnt) {
            EXPECT_EQ(outcome, frames::LineOutcome::Refused);
            EXPECT_EQ(rec->lastText(), QStringLiteral("商品盘点中已经添加了这个商品编号!"));
            EXPECT_EQ(rec->messages().last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            EXPECT_EQ(lines.recordCount(), 1);
        } else {
            EXPECT_EQ(outcome, frames::LineOutcome::Added);
            EXPECT_EQ(rec->lastText(), QString::fromUtf8(e.document) + QStringLiteral("中已经添加了这个商品编号,是否还要添加?"));
            EXPECT_EQ(rec->messages().last().icon, QMessageBox::Information);
            ASSERT_EQ(lines.recordCount(), 2);
            lines.last();
            if (e.kind != Req) {
                EXPECT_EQ(text(lines, "dj"), QStringLiteral("1.5"));
            }
        }
        rec->clear();
    }
}

TEST_F(LineTargetTest, PriceKindsAndTheirFallback) {
    const struct {
        const char* kind;
        const char* column;
    } cases[] = {{"1", "spcbj"}, {"2", "spjj"}, {"3", "spbj"}, {"4", "spzdbj"}, {"5", "sppfj"}, {"6", "spsj"},
                 {"7", ""},      {"", "FB"},    {"9", "FB"},   {"0", "FB"},     {"12", "FB"},   {" 1", "FB"}};
    for (const auto& c : cases)
        EXPECT_EQ(frames::priceColumnOf(QString::fromLatin1(c.kind), QStringLiteral("FB")), QString::fromLatin1(c.column))
            << c.kind;
}

TEST_F(LineTargetTest, KindSevenIsZeroAndAnEmptyPriceStaysEmpty) {
    const LineRoute* r = frames::findLineRoute(P, 11);
    std::unique_ptr<TestLineEditor> editor(openTestEditor(r->editorClass));
    editor->price = QStringLiteral("7");
    frames::addProductLine(*r, *editor, productRow());
    EXPECT_EQ(text(editor->lines, "dj"), QStringLiteral("0"));
    EXPECT_FALSE(editor->lines.fieldByName(QStringLiteral("dj")).isNull());
    editor->price = QStringLiteral("4");
    QVariantMap row = productRow();
    row["spbh"] = QStringLiteral("P-2");
    row["spzdbj"] = QVariant();
    frames::addProductLine(*r, *editor, row);
    EXPECT_TRUE(editor->lines.fieldByName(QStringLiteral("dj")).isNull());
}

TEST_F(LineTargetTest, NoOnTheQuestionAddsNothingAndLeavesTheCursorOnTheMatch) {
    const LineRoute* r = frames::findLineRoute(S, 13);
    std::unique_ptr<TestLineEditor> editor(openTestEditor(r->editorClass, NoBar));
    QVariantMap other = productRow();
    other["spbh"] = QStringLiteral("Q-9");
    frames::addProductLine(*r, *editor, productRow());
    frames::addProductLine(*r, *editor, other);
    rec->answerNo();
    EXPECT_EQ(frames::addProductLine(*r, *editor, productRow()), frames::LineOutcome::Refused);
    EXPECT_EQ(rec->lastText(), QStringLiteral("采购进货中已经添加了这个商品编号,是否还要添加?"));
    EXPECT_EQ(editor->lines.recordCount(), 2);
    EXPECT_EQ(text(editor->lines, "spbh"), QStringLiteral("P-1"));
}

TEST_F(LineTargetTest, ALineTheEditorRejectsIsNotLeftBehind) {
    const LineRoute* r = frames::findLineRoute(P, 11);
    std::unique_ptr<TestLineEditor> editor(openTestEditor(r->editorClass));
    editor->lines.beforePost = [](db::DataSet&) { throw std::runtime_error("单价不能为负数!"); };
    EXPECT_THROW(frames::addProductLine(*r, *editor, productRow()), std::runtime_error);
    EXPECT_EQ(editor->lines.recordCount(), 0);
    EXPECT_EQ(editor->lines.state(), db::DataSet::State::Browse);
}

TEST_F(LineTargetTest, NoOpenEditorMeansNoTarget) {
    const LineRoute* r = frames::findLineRoute(P, 51);
    {
        std::unique_ptr<TestLineEditor> editor(openTestEditor(r->editorClass));
        EXPECT_NE(frames::openLineTarget(*r), nullptr);
    }
    LogCapture log;
    EXPECT_EQ(frames::openLineTarget(*r), nullptr);
    EXPECT_TRUE(log.logged(QStringLiteral("Tsp_jrdgladd_frm")));
}

TEST_F(LineTargetTest, BarcodeCodesCloseWhateverContinuousSays) {
    EXPECT_TRUE(frames::closesAfterAdding(*frames::findLineRoute(P, 12), true));
    EXPECT_FALSE(frames::closesAfterAdding(*frames::findLineRoute(P, 11), true));
    EXPECT_TRUE(frames::closesAfterAdding(*frames::findLineRoute(P, 11), false));
    EXPECT_FALSE(frames::closesAfterAdding(*frames::findLineRoute(S, 13), true));
}
