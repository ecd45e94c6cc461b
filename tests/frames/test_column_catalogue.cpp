// A window's column of a field: its family's own look first, else the catalogue's, else an
// unseen column; the modifiers change only what they name.
#include "frames/column_catalogue.h"

#include <gtest/gtest.h>

namespace {

using frames::Column;
using frames::Footer;
using frames::Mask;

// One column as it should come out. Tests fill it by position, so the order of the fields matters.
struct Expected {
    const char* field;
    const char* title;
    int width;
    Mask mask;
    Footer footer;
    const char* footerLabel;
};

// The field name goes into the failure text, which tells the cases of a loop apart.
void expectColumn(const Column& c, const Expected& e) {
    EXPECT_EQ(c.field, QString::fromLatin1(e.field));
    EXPECT_EQ(c.title, QString::fromUtf8(e.title)) << e.field;
    EXPECT_EQ(c.width, e.width) << e.field;
    EXPECT_EQ(c.mask, e.mask) << e.field;
    EXPECT_EQ(c.footer, e.footer) << e.field;
    EXPECT_EQ(c.footerLabel, QString::fromUtf8(e.footerLabel)) << e.field;
}

TEST(ColumnCatalogue, AFamilysOwnLookComesBeforeTheCataloguesAndAnUnknownFieldIsUnseen) {
    // The family's own dz carries another title and width than the catalogue's (住址 140 against 地址
    // 120), so the result shows which source was used.
    const QHash<QString, frames::ReportColumnDef> own = {{"dz", {"住址", 140}}};
    const Expected cases[] = {
        {"dz", "住址", 140, Mask::Plain, Footer::None, ""},
        {"dh", "电话", 100, Mask::Plain, Footer::None, ""},
        {"sl", "数量", 60, Mask::Quantity, Footer::Sum, "总计"},
        {"ze", "总额", 70, Mask::Amount, Footer::Sum, ""},
        {"kdrq", "", 70, Mask::Date, Footer::None, ""},
        {"nosuch", "", 0, Mask::Plain, Footer::None, ""},
    };
    for (const Expected& e : cases)
        expectColumn(frames::catalogued(own, QString::fromLatin1(e.field)), e);
    // Without a family the catalogue's own dz comes back.
    expectColumn(frames::catalogued(QStringLiteral("dz")), {"dz", "地址", 120, Mask::Plain, Footer::None, ""});
}

TEST(ColumnCatalogue, TheModifiersChangeOnlyWhatTheyName) {
    // One column serves the next three checks; each expects the other values as catalogued, so a
    // modifier must return a changed copy and leave sl as it was.
    const Column sl = frames::catalogued(QStringLiteral("sl"));
    expectColumn(sl.sized(80), {"sl", "数量", 80, Mask::Quantity, Footer::Sum, "总计"});
    expectColumn(sl.titled(QStringLiteral("盘点数量")),
                 {"sl", "盘点数量", 60, Mask::Quantity, Footer::Sum, "总计"});
    // Taking the footer away takes its label 总计 with it, as a label without a figure would mean
    // nothing.
    expectColumn(sl.footed(Footer::None), {"sl", "数量", 60, Mask::Quantity, Footer::None, ""});
    expectColumn(frames::catalogued(QStringLiteral("spbh")).counting(),
                 {"spbh", "商品编号", 60, Mask::Plain, Footer::Count, "记录数"});
    // A list of names gives its columns in the order asked for.
    const QList<Column> list = frames::catalogued({"sfsh", "bz"});
    ASSERT_EQ(list.size(), 2);
    expectColumn(list[0], {"sfsh", "审核", 40, Mask::Plain, Footer::None, ""});
    expectColumn(list[1], {"bz", "备注", 150, Mask::Plain, Footer::None, ""});
}

} // namespace
