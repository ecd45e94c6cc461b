/*
 * Checks the shared helpers of the shell: amounts in Chinese capitals, the reset of the global
 * records, decimal masks, sort texts, row trimming and sorting by grid title. Most tests walk a
 * table of inputs and expected results. The data set tests build small in-memory tables whose
 * lifetime hangs on a local QObject, so nothing needs a database.
 */
#include "shell/sp_public_unit.h"

#include "platform/db/memtable.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/grid/dbgrid.h"

namespace {

struct AmountCase {
    double amount;
    const char* text;
};

TEST(AmountToCapitals, TableOfAmounts) {
    // The sign is judged before rounding: -0.001 is refused although it would round to zero. The
    // upper bound is exclusive, so 999999999999.99 is spelled out and 1e12 is not. NaN fails every
    // ordinary comparison, so a plain range test with < or >= would let it through. Skipped digits
    // add no 零: 105000 reads 壹拾万伍仟元.
    const AmountCase cases[] = {
        {0, "零元"},
        {0.004, "零元"},
        {0.005, "零元"}, // shows as 0.01 but rounds to no fen: never an empty text
        {-1, "输入参数不应小于零。"},
        {-0.001, "输入参数不应小于零。"},
        {1234.5, "壹仟贰佰叁拾肆元伍角"},
        {100, "壹佰元"},
        {0.05, "伍分"},
        {10.01, "壹拾元壹分"},
        {100000000, "壹亿元"},
        {0.125, "壹角贰分"}, // tie to even: 12 fen
        {0.135, "壹角肆分"},
        {1, "壹元"},
        {105000, "壹拾万伍仟元"},
        {999999999999.99, "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {1e12, "输入参数超出范围。"},
        {std::numeric_limits<double>::infinity(), "输入参数超出范围。"},
        {std::numeric_limits<double>::quiet_NaN(), "输入参数超出范围。"},
    };
    for (const AmountCase& c : cases)
        EXPECT_EQ(AmountToCapitals(c.amount), QString::fromUtf8(c.text)) << "amount " << c.amount;
}

TEST(SharedRecords, ResetEmptiesWhatTheLastOperatorLeft) {
    // Fills the records with values that differ from their defaults, so the reset has something to
    // undo.
    sp_user = {QStringLiteral("00001"), QStringLiteral("张三"), QStringLiteral("01_0")};
    sp_gsxx.gsmc = QStringLiteral("北方商行");
    sp_sz = {DecimalMask(2), DecimalMask(2), DecimalMask(2), 3};
    wldw_select.wldwbh = QStringLiteral("GYS0001");
    wldw_select.close_count = 2;
    PickedProduct.counter = 4;
    sp_cklb = {QStringLiteral("出库"), 2};

    resetSharedRecords();
    EXPECT_TRUE(sp_user.czybh.isEmpty());
    EXPECT_TRUE(sp_user.czyqx.isEmpty());
    EXPECT_TRUE(sp_gsxx.gsmc.isEmpty());
    EXPECT_TRUE(sp_sz.sn.isEmpty());
    EXPECT_TRUE(wldw_select.wldwbh.isEmpty());
    // The counters are compared with a freshly built record, so the test still holds if their
    // defaults change.
    EXPECT_EQ(wldw_select.close_count, Twldw{}.close_count);
    EXPECT_EQ(PickedProduct.counter, Tsp{}.counter);
    EXPECT_EQ(sp_cklb.count, 0);
}

TEST(DecimalMask, ZeroToTenAndBeyond) {
    // The index is the number of places, so 3 gives "0.###". Nine is the most that gets a
    // fraction; ten falls back to "0", as do values out of range.
    const char* expected[] = {"0",        "0.#",       "0.##",       "0.###",       "0.####", "0.#####",
                              "0.######", "0.#######", "0.########", "0.#########", "0"};
    for (int places = 0; places <= 10; ++places)
        EXPECT_EQ(DecimalMask(places), QString::fromLatin1(expected[places])) << places;
    EXPECT_EQ(DecimalMask(-1), QStringLiteral("0"));
    EXPECT_EQ(DecimalMask(11), QStringLiteral("0"));
}

TEST(SortText, TwoColumnsUpThenDown) {
    // The flag true means descending; ascending columns carry no keyword.
    EXPECT_EQ(SortTextOf({{QStringLiteral("djbh"), true}, {QStringLiteral("spbh"), false}}),
              QStringLiteral("djbh DESC, spbh"));
    EXPECT_EQ(SortTextOf({{QStringLiteral("djbh"), false}}), QStringLiteral("djbh"));
    EXPECT_EQ(SortTextOf({}), QString());
}

// The table belongs to parent, which must outlive its use; callers do not delete it. Its rows hold
// 1 to 5 in order.
db::MemTable* fiveRows(QObject* parent) {
    auto* t = new db::MemTable(parent);
    t->addField(QStringLiteral("n"), db::FieldType::Integer);
    t->createDataSet();
    for (int i = 1; i <= 5; ++i) {
        t->append();
        t->fieldByName(QStringLiteral("n")).setValue(i);
        t->post();
    }
    return t;
}

// Reads in the data set's current order and leaves the cursor at the end.
QList<int> valuesOf(db::DataSet& ds) {
    QList<int> out;
    for (ds.first(); !ds.eof(); ds.next())
        out << int(ds.fieldByName(QStringLiteral("n")).asInteger());
    return out;
}

TEST(TrimDataSetRows, KeepsTheFirstRows) {
    struct Case {
        int keep;
        QList<int> left;
    };
    // A count above the five rows keeps them all, and a negative one acts like zero.
    const Case cases[] = {
        {3, {1, 2, 3}}, {0, {}}, {5, {1, 2, 3, 4, 5}}, {7, {1, 2, 3, 4, 5}}, {-2, {}},
    };
    for (const Case& c : cases) {
        // Trimming changes the table, so each case gets its own, freed with owner at the end of
        // the pass.
        QObject owner;
        db::MemTable* t = fiveRows(&owner);
        TrimDataSetRows(c.keep, *t);
        EXPECT_EQ(valuesOf(*t), c.left) << "keep " << c.keep;
    }
}

TEST(SortGridByTitle, SetsTheSortOfTheGridsDataSet) {
    QObject owner;
    auto* t = new db::MemTable(&owner);
    t->addField(QStringLiteral("a"), db::FieldType::Integer);
    t->addField(QStringLiteral("b"), db::FieldType::Integer);
    t->createDataSet();
    const int rows[][2] = {{1, 1}, {2, 2}, {1, 3}, {2, 1}};
    for (const auto& r : rows) {
        t->append();
        t->fieldByName(QStringLiteral("a")).setValue(r[0]);
        t->fieldByName(QStringLiteral("b")).setValue(r[1]);
        t->post();
    }
    // Declared after owner, so the grid is destroyed before the table it shows.
    grid::DBGrid g;
    g.setDataSet(t);
    g.setColumns({});
    g.addColumn(QStringLiteral("a"));
    g.addColumn(QStringLiteral("b"));
    g.updateColumns();
    // a first, then b with Ctrl; a second click on a turns it to Up (descending).
    g.clickTitle(0);
    g.clickTitle(1, Qt::ControlModifier);
    g.clickTitle(0, Qt::ControlModifier);
    // These assert the starting point: if the clicks set other markers, the sort text below would
    // say nothing about SortGridByTitle.
    ASSERT_EQ(g.sortMarkedColumns(), (QList<int>{0, 1}));
    ASSERT_EQ(g.columns().at(0).sortMarker, grid::DBGrid::Column::Up);
    ASSERT_EQ(g.columns().at(1).sortMarker, grid::DBGrid::Column::Down);
    SortGridByTitle(g);
    EXPECT_EQ(t->sort(), QStringLiteral("a DESC, b"));

    g.clearSortMarkers();
    // With no marked title the call writes an empty sort, which replaces "a DESC, b".
    SortGridByTitle(g);
    EXPECT_EQ(t->sort(), QString());
}

} // namespace
