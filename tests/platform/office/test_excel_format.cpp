#include "support/fixture.h"
#include "support/format_cases.h"

#include "platform/grid/dbgrid.h"
#include "platform/office/excel.h"
#include "platform/office/workbook.h"

namespace {

class ExcelFormat : public HomeTest, public ::testing::WithParamInterface<FormatCase> {};

// The number a text shows, words and grouping left out ("￥1,234.50元" is 1234.5).
double shownNumber(const QString& text) {
    QString digits;
    for (const QChar ch : text)
        if (ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('-')) digits += ch;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// Numbers go out as numbers rounded to their mask, dates as date cells, everything else as
// the text the grid shows.
TEST_P(ExcelFormat, WrittenCell) {
    const FormatCase& c = GetParam();
    auto t = formatCaseTable(c);
    grid::DBGrid g;
    grid::DBGrid::Column col;
    col.fieldName = QStringLiteral("v");
    col.title = QStringLiteral("值");
    col.displayFormat = c.mask;
    g.setColumns({col});
    g.setDataSet(t.get());
    const QString path = homeFile(QStringLiteral("cases.xlsx"));
    ASSERT_TRUE(office::writeGridXlsx(path, QStringLiteral("值"), g));
    bool ok = false;
    const office::SheetRows rows = office::readXlsx(path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_GE(rows.size(), 2);
    const QVariant cell = rows.size() > 2 && !rows[2].isEmpty() ? rows[2][0] : QVariant();
    if (c.text.isEmpty()) {
        EXPECT_TRUE(cell.isNull() || cell.toString().isEmpty()) << cell.toString().toStdString();
    } else if (c.type == db::FieldType::DateTime) {
        // A date cell reads back as the moment written, whatever part of it its format shows.
        ASSERT_TRUE(cell.typeId() == QMetaType::QDate || cell.typeId() == QMetaType::QDateTime)
            << cell.toString().toStdString();
        EXPECT_EQ(cell.toDateTime(), c.value.toDateTime());
    } else if (c.type == db::FieldType::Float || c.type == db::FieldType::Integer) {
        ASSERT_EQ(cell.typeId(), QMetaType::Double) << cell.toString().toStdString();
        EXPECT_DOUBLE_EQ(cell.toDouble(), shownNumber(c.text));
    } else {
        EXPECT_EQ(cell.toString(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExcelFormat, ::testing::ValuesIn(formatCases()));

} // namespace
