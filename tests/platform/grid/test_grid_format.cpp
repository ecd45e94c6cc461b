/*
 * Checks the text a grid shows for one value under a display mask, set on the column or on the
 * field behind it. The parameterized tests run the same cases through both routes, and the last
 * test changes masks on a live grid.
 */
#include "support/fixture.h"
#include "support/format_cases.h"

#include "platform/grid/dbgrid.h"

namespace {

class GridFormat : public ::testing::TestWithParam<FormatCase> {};

QString shown(const grid::DBGrid& g) {
    // Reads the top-left cell through the model, so nothing has to be painted.
    return g.model()->data(g.model()->index(0, 0), Qt::DisplayRole).toString();
}

grid::DBGrid::Column column(const QString& mask) {
    grid::DBGrid::Column c;
    c.fieldName = QStringLiteral("v");
    c.title = QStringLiteral("值");
    c.displayFormat = mask;
    return c;
}

TEST_P(GridFormat, ColumnMask) {
    const FormatCase& c = GetParam();
    auto t = formatCaseTable(c);
    // Declared after the table, so the grid is destroyed first, while its raw data set pointer is
    // still valid.
    grid::DBGrid g;
    g.setColumns({column(c.mask)});
    g.setDataSet(t.get());
    EXPECT_EQ(shown(g), c.text);
}

// A column without a mask of its own shows the field's.
TEST_P(GridFormat, FieldMask) {
    const FormatCase& c = GetParam();
    auto t = formatCaseTable(c, c.mask);
    grid::DBGrid g;
    g.setColumns({column({})});
    g.setDataSet(t.get());
    EXPECT_EQ(shown(g), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridFormat, ::testing::ValuesIn(formatCases()));

// A column's mask is read once and read again when it changes, its own or its field's.
TEST(GridFormatChange, ChangedMaskShowsAtTheNextRead) {
    auto t = formatCaseTable({db::FieldType::Float, 1234.5, {}, {}}, QStringLiteral("0.00"));
    grid::DBGrid g;
    g.setColumns({column({})});
    g.setDataSet(t.get());
    EXPECT_EQ(shown(g), QStringLiteral("1234.50"));
    t->fieldByName(QStringLiteral("v")).setDisplayFormat(QStringLiteral("#,##0.0"));
    EXPECT_EQ(shown(g), QStringLiteral("1,234.5"));
    g.setColumns({column(QStringLiteral("0"))});
    // 1234.5 is a tie: half-to-even rounding would give 1234.
    EXPECT_EQ(shown(g), QStringLiteral("1235"));
    // Clearing the column's mask brings back the field's changed mask, not its initial 0.00.
    g.setColumns({column({})});
    EXPECT_EQ(shown(g), QStringLiteral("1,234.5"));
}

} // namespace
