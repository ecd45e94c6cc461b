/*
 * Checks how a picked product row becomes a line in a document editor. A channel and a caller code
 * give a route, and the editor hands itself out together with that route as a HandOver.
 * addProductLine then looks for the same product, fills the fields and chooses the price, while
 * handOverRow adds the error reporting and tells whether the picker closes. Messages and answers
 * go through the fixture's rec, so an answer has to be queued before the call that asks for it.
 */
#include "frames/line_target.h"
#include "platform/db/error.h"
#include "shell/sp_public_unit.h"
#include "support/fixture.h"
#include "support/line_editor.h"
#include "support/line_routes.h"

#include <gtest/gtest.h>

#include <memory>

using frames::LineKind;
using frames::LineRoute;
using frames::PickerChannel;

namespace {

using namespace expected;
using Expected = ExpectedRoute;
const auto& kRoutes = kExpectedRoutes;

// Each price column holds a different figure, from 1.5 to 6.5, so the price found in a line tells
// which column it was read from.
QVariantMap productRow() {
    return {{"spbh", "P-1"},        {"spmc", "扳手"},   {"sptxm", "6901"}, {"spgg", "大号"}, {"spdwmc", "把"},
            {"spflbh", "00010001"}, {"spflmc", "工具"}, {"spcbj", 1.5},    {"spjj", 2.5},    {"spbj", 3.5},
            {"spzdbj", 4.5},        {"sppfj", 5.5},     {"spsj", 6.5},     {"spty", "N"}};
}

// QString compares a null string equal to an empty one, so where the difference matters the tests
// ask isNull as well.
QString text(db::MemTable& t, const char* field) { return t.fieldByName(QString::fromLatin1(field)).asString(); }

} // namespace

class LineTargetTest : public HomeTest {};

TEST_F(LineTargetTest, EveryCallerCodePutsItsFieldsAndPrice) {
    for (const Expected& e : kRoutes) {
        SCOPED_TRACE(std::string(e.editor) + " " + std::to_string(e.code));
        auto editor = std::make_unique<TestLineEditor>(e.kind);
        const frames::HandOver handOver = editor->handOver(e.channel, e.code);
        frames::LineTarget* target = handOver.lines();
        // The hand-over has to lead back to this very editor, because the checks below read
        // editor->lines.
        ASSERT_EQ(target, editor.get());
        const LineRoute* r = &handOver.route();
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
        // Req lines have no dj and je fields at all, so their absence is checked instead of a
        // value.
        if (e.kind == Req) {
            EXPECT_FALSE(lines.findField("dj").isValid());
            EXPECT_FALSE(lines.findField("je").isValid());
        } else {
            // The fallback names a column of the product row: with spjj the line would have to
            // show 2.5.
            EXPECT_EQ(text(lines, "dj"), productRow().value(QString::fromLatin1(e.fallback)).toString());
        }
        // A stock count starts with eight figures at a stored 0, the other kinds with a single sl;
        // null is checked apart from the text.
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
            EXPECT_EQ(rec->lastText(),
                      QString::fromUtf8(e.document) + QStringLiteral("中已经添加了这个商品编号,是否还要添加?"));
            EXPECT_EQ(rec->messages().last().icon, QMessageBox::Information);
            ASSERT_EQ(lines.recordCount(), 2);
            // Fields are read from the current record, so the cursor has to stand on the added
            // line first.
            lines.last();
            if (e.kind != Req) {
                // Price kind 1 reads spcbj, so 1.5 is expected whichever fallback the route has.
                EXPECT_EQ(text(lines, "dj"), QStringLiteral("1.5"));
            }
        }
        // The next pass expects an empty message list after its first line, so this pass's message
        // must go.
        rec->clear();
    }
}

// The whole text has to match one digit: "12" and " 1" take the fallback FB, not the column of
// kind 1. Kind 7 is known but has no column, which gives an empty name.
TEST_F(LineTargetTest, PriceKindsAndTheirFallback) {
    const struct {
        const char* kind;
        const char* column;
    } cases[] = {{"1", "spcbj"}, {"2", "spjj"}, {"3", "spbj"}, {"4", "spzdbj"}, {"5", "sppfj"}, {"6", "spsj"},
                 {"7", ""},      {"", "FB"},    {"9", "FB"},   {"0", "FB"},     {"12", "FB"},   {" 1", "FB"}};
    for (const auto& c : cases)
        EXPECT_EQ(frames::priceColumnOf(frames::priceKindOf(QString::fromLatin1(c.kind)), QStringLiteral("FB")),
                  QString::fromLatin1(c.column))
            << c.kind;
}

// Two ways of having no price are kept apart: kind 7 stores a 0, while a product whose own price
// column is empty leaves dj null.
TEST_F(LineTargetTest, KindSevenIsZeroAndAnEmptyPriceStaysEmpty) {
    const LineRoute route = lineRoute(*expectedRoute(P, 11));
    const LineRoute* r = &route;
    auto editor = std::make_unique<TestLineEditor>(Std);
    editor->price = QStringLiteral("7");
    frames::addProductLine(*r, *editor, productRow());
    EXPECT_EQ(text(editor->lines, "dj"), QStringLiteral("0"));
    EXPECT_FALSE(editor->lines.fieldByName(QStringLiteral("dj")).isNull());
    editor->price = QStringLiteral("4");
    QVariantMap row = productRow();
    // Another product code keeps the duplicate question out of this second line.
    row["spbh"] = QStringLiteral("P-2");
    row["spzdbj"] = QVariant();
    frames::addProductLine(*r, *editor, row);
    EXPECT_TRUE(editor->lines.fieldByName(QStringLiteral("dj")).isNull());
}

// After the two first lines the cursor has to go from Q-9 back to P-1, so the user sees the line
// that caused the question.
TEST_F(LineTargetTest, NoOnTheQuestionAddsNothingAndLeavesTheCursorOnTheMatch) {
    const LineRoute route = lineRoute(*expectedRoute(S, 13));
    const LineRoute* r = &route;
    auto editor = std::make_unique<TestLineEditor>(NoBar);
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

// An exception from beforePost passes through addProductLine, but the started insert must be
// cancelled on the way: no record remains and the table is back in Browse.
TEST_F(LineTargetTest, ALineTheEditorRejectsIsNotLeftBehind) {
    const LineRoute route = lineRoute(*expectedRoute(P, 11));
    const LineRoute* r = &route;
    auto editor = std::make_unique<TestLineEditor>(Std);
    editor->lines.beforePost = [](db::DataSet&) { throw std::runtime_error("单价不能为负数!"); };
    EXPECT_THROW(frames::addProductLine(*r, *editor, productRow()), std::runtime_error);
    EXPECT_EQ(editor->lines.recordCount(), 0);
    EXPECT_EQ(editor->lines.state(), db::DataSet::State::Browse);
}

// The result of handOverRow says whether the picker may close, not whether a line was added. An
// ordinary exception shows its text and db::Abort shows nothing; both return false.
TEST_F(LineTargetTest, HandOverTellsTheEditorsRefusalButNotASilentCancel) {
    const LineRoute route = lineRoute(*expectedRoute(P, 11));
    const LineRoute* r = &route;
    auto editor = std::make_unique<TestLineEditor>(Std);
    editor->lines.beforePost = [](db::DataSet&) { throw std::runtime_error("单价不能为负数!"); };
    EXPECT_FALSE(frames::handOverRow(editor->handOver(*r), productRow(), false, nullptr));
    EXPECT_EQ(rec->lastText(), QStringLiteral("单价不能为负数!"));
    rec->clear();
    editor->lines.beforePost = [](db::DataSet&) { throw db::Abort(); };
    EXPECT_FALSE(frames::handOverRow(editor->handOver(*r), productRow(), false, nullptr));
    EXPECT_TRUE(rec->messages().isEmpty());
    EXPECT_EQ(editor->lines.recordCount(), 0);
    // With the hook gone the same row posts, which shows that the two failed attempts left nothing
    // that blocks it.
    editor->lines.beforePost = nullptr;
    EXPECT_TRUE(frames::handOverRow(editor->handOver(*r), productRow(), false, nullptr)); // 连续选择 off: closes
    // P-1 is already in the table, so a new code is needed to avoid the duplicate question.
    QVariantMap other = productRow();
    other.insert(QStringLiteral("spbh"), QStringLiteral("P-2"));
    EXPECT_FALSE(frames::handOverRow(editor->handOver(*r), other, true, nullptr)); // 连续选择 on: stays
    EXPECT_EQ(editor->lines.recordCount(), 2);
}

// A HandOver may outlive its editor. Its lines() turns null once the editor is destroyed, and
// handOverRow then returns false and logs the editor's name instead of touching freed memory.
TEST_F(LineTargetTest, AGoneEditorTakesNothing) {
    auto editor = std::make_unique<TestLineEditor>();
    const frames::HandOver handOver = editor->handOver(P, 51);
    EXPECT_NE(handOver.lines(), nullptr);
    editor.reset();
    LogCapture log;
    EXPECT_EQ(handOver.lines(), nullptr);
    EXPECT_FALSE(frames::handOverRow(handOver, productRow(), false, nullptr));
    EXPECT_TRUE(log.logged(QStringLiteral("Tsp_jrdgladd_frm")));
}

// Code 12 closes even with the continuous flag on, whereas code 11 follows the flag: on stays, off
// closes.
TEST_F(LineTargetTest, BarcodeCodesCloseWhateverContinuousSays) {
    EXPECT_TRUE(frames::closesAfterAdding(lineRoute(*expectedRoute(P, 12)), true));
    EXPECT_FALSE(frames::closesAfterAdding(lineRoute(*expectedRoute(P, 11)), true));
    EXPECT_TRUE(frames::closesAfterAdding(lineRoute(*expectedRoute(P, 11)), false));
    EXPECT_FALSE(frames::closesAfterAdding(lineRoute(*expectedRoute(S, 13)), true));
}
