/*
 * Checks where frames::QueryGrid puts labels and boxes in a QGridLayout, and the spacing and
 * widths it gives the columns. Each case lists boxes in the order they are added, with the
 * placement expected of them. The first test feeds them through add(), calls finish(), and
 * compares the layout, flattened to sorted strings, with the case's list. The second takes only
 * the label style and the alone list from a case and reads spacing, stretch and minimum widths.
 */
#include "frames/query_grid.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Shape = frames::QueryGrid::Shape;

// A group's caption is passed to add() too, although a group gets no label. A null dateTo means
// the box has a single widget.
struct Box {
    Shape shape;
    const char* caption;
    const char* widget;
    const char* dateTo = nullptr; // a range's second box
};

struct GridCase {
    const char* name;
    bool labelsAbove;
    // Object names of widgets, not captions; the QueryGrid constructor takes them before a box is
    // added.
    QStringList aloneOnRow;
    QList<Box> boxes;
    // "what row,column rows×columns", sorted; a label is "label:caption", an empty filler "filler".
    QStringList placed;
};

QString keyOf(QWidget* w) {
    // Labels are caught before the object name is looked at, so a label without a name does not
    // read as a filler.
    if (auto* l = qobject_cast<QLabel*>(w)) return QStringLiteral("label:") + l->text();
    return w->objectName().isEmpty() ? QStringLiteral("filler") : w->objectName();
}

// Each layout item must hold a widget, since keyOf() reads through the pointer. A one-cell box in
// row 1, column 3 comes out as "Edit3 1,3 1×1".
QStringList placementOf(const QGridLayout& grid) {
    QStringList out;
    for (int i = 0; i < grid.count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid.getItemPosition(i, &row, &column, &rows, &columns);
        out << QStringLiteral("%1 %2,%3 %4×%5")
                   .arg(keyOf(grid.itemAt(i)->widget()))
                   .arg(row)
                   .arg(column)
                   .arg(rows)
                   .arg(columns);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A QLineEdit stands for every kind of box, even ComboBox1 and GroupBox1, because only the object
// name and the place are compared. The parent owns it.
QWidget* named(QWidget* parent, const char* name) {
    auto* w = new QLineEdit(parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// With labels beside the boxes a row has four columns: label, box, label, box. In the first case
// 供应商编号 opens row 1 although row 0 has its right half free, so 供应商名称 can follow it in columns 2
// and 3. A range fills the same four columns, with 到 in column 2.
const QList<GridCase>& gridCases() {
    // With labels above there are two columns, and a line of boxes takes two grid rows: the labels
    // of Edit2 and Edit3 are in row 4, the boxes in row 5. The group spans 2×2 from row 6, so the
    // next label falls in row 8.
    static const QList<GridCase> cases = {
        {"a number and its name share a row",
         false,
         {},
         {{Shape::Box, "单据编号", "Edit1"},
          {Shape::Box, "供应商编号", "Edit2"},
          {Shape::Box, "供应商名称", "Edit3"},
          {Shape::Box, "仓库", "ComboBox1"}},
         {"ComboBox1 2,1 1×1", "Edit1 0,1 1×1", "Edit2 1,1 1×1", "Edit3 1,3 1×1", "label:仓库 2,0 1×1",
          "label:供应商名称 1,2 1×1", "label:供应商编号 1,0 1×1", "label:单据编号 0,0 1×1"}},
        {"alone on a row, a range and a group take whole rows",
         false,
         {"Edit1"},
         {{Shape::Box, "单据编号", "Edit1"},
          {Shape::Range, "日期", "DateTimePicker1", "DateTimePicker2"},
          {Shape::Box, "备注", "Edit2"},
          {Shape::Group, "状态", "GroupBox1"}},
         {"DateTimePicker1 1,1 1×1", "DateTimePicker2 1,3 1×1", "Edit1 0,1 1×1", "Edit2 2,1 1×1",
          "GroupBox1 3,0 1×4", "label:备注 2,0 1×1", "label:到 1,2 1×1", "label:单据编号 0,0 1×1",
          "label:日期 1,0 1×1"}},
        {"boxes in the left column only keep the right columns",
         false,
         {"Edit1", "Edit2"},
         {{Shape::Box, "单据编号", "Edit1"}, {Shape::Box, "备注", "Edit2"}},
         {"Edit1 0,1 1×1", "Edit2 1,1 1×1", "filler 0,2 1×1", "filler 0,3 1×1", "label:备注 1,0 1×1",
          "label:单据编号 0,0 1×1"}},
        {"labels above their boxes",
         true,
         {"Edit4"},
         {{Shape::Box, "单据编号", "Edit1"},
          {Shape::Range, "日期", "DateTimePicker1", "DateTimePicker2"},
          {Shape::Box, "供应商编号", "Edit2"},
          {Shape::Box, "供应商名称", "Edit3"},
          {Shape::Group, "状态", "GroupBox1"},
          {Shape::Box, "备注", "Edit4"},
          {Shape::Box, "经办人", "Edit5"}},
         {"DateTimePicker1 3,0 1×1", "DateTimePicker2 3,1 1×1", "Edit1 1,0 1×1", "Edit2 5,0 1×1", "Edit3 5,1 1×1",
          "Edit4 9,0 1×1", "Edit5 11,0 1×1", "GroupBox1 6,0 2×2", "label:到 2,1 1×1", "label:供应商名称 4,1 1×1",
          "label:供应商编号 4,0 1×1", "label:备注 8,0 1×1", "label:单据编号 0,0 1×1", "label:日期 2,0 1×1",
          "label:经办人 10,0 1×1"}},
    };
    return cases;
}

class QueryGridPlacement : public ::testing::TestWithParam<GridCase> {};

TEST_P(QueryGridPlacement, PlacesEveryBoxWhereItsRuleSays) {
    const GridCase& c = GetParam();
    QWidget dialog;
    auto* layout = new QGridLayout(&dialog);
    frames::QueryGrid grid(&dialog, layout, c.labelsAbove, c.aloneOnRow);
    QList<QLabel*> labels;
    for (const Box& b : c.boxes) {
        QWidget* box = named(&dialog, b.widget);
        QWidget* to = b.dateTo ? named(&dialog, b.dateTo) : nullptr;
        // One label comes back per call, so of a range's two labels only one has its alignment
        // checked below.
        QLabel* label = grid.add(b.shape, QString::fromUtf8(b.caption), QString::fromUtf8(b.widget), box, to);
        EXPECT_EQ(label == nullptr, b.shape == Shape::Group) << b.widget;
        if (label) labels << label;
    }
    // Called after the last add(), as only then is it settled whether the right columns stayed
    // empty. The third case expects fillers there, at 0,2 and 0,3.
    grid.finish();
    QStringList expected = c.placed;
    // Sorted as placementOf() sorts, so a case may list its placements in any order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(placementOf(*layout), expected);

    const Qt::Alignment align = c.labelsAbove ? Qt::AlignLeft | Qt::AlignBottom
                                              : Qt::AlignRight | Qt::AlignVCenter;
    for (QLabel* l : labels)
        EXPECT_EQ(l->alignment(), align) << l->text().toStdString();
}

TEST_P(QueryGridPlacement, GivesTheColumnsTheFamilyWidths) {
    const GridCase& c = GetParam();
    QWidget dialog;
    auto* layout = new QGridLayout(&dialog);
    frames::QueryGrid grid(&dialog, layout, c.labelsAbove, c.aloneOnRow);
    grid.add(Shape::Box, QStringLiteral("单据编号"), QStringLiteral("Edit1"), named(&dialog, "Edit1"));
    grid.finish();
    if (c.labelsAbove) {
        EXPECT_EQ(layout->verticalSpacing(), 1);
        EXPECT_EQ(layout->columnStretch(0), 1);
        EXPECT_EQ(layout->columnStretch(1), 1);
        EXPECT_EQ(layout->columnMinimumWidth(1), 0);
        // The checks below are about the four-column form, which this style does not have.
        return;
    }
    EXPECT_EQ(layout->verticalSpacing(), 6);
    EXPECT_EQ(layout->columnStretch(0), 0);
    // Eight characters of label, a box of 150 with the warehouse button beside it at least.
    EXPECT_EQ(layout->columnMinimumWidth(0), layout->columnMinimumWidth(2));
    // Measured in the dialog's own font, so the expected width follows the fonts of the machine.
    // Column 2 must match it although only one box was added.
    EXPECT_EQ(layout->columnMinimumWidth(0),
              QFontMetrics(dialog.font()).horizontalAdvance(QStringLiteral("单单单单单单单单")));
    EXPECT_EQ(layout->columnMinimumWidth(1), layout->columnMinimumWidth(3));
    EXPECT_GT(layout->columnMinimumWidth(1), 152);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueryGridPlacement, ::testing::ValuesIn(gridCases()),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores:
                             // "labels above their boxes" becomes "labels_above_their_boxes". Two
                             // names that differ only in punctuation would clash.
                             QString n = QString::fromUtf8(info.param.name);
                             for (QChar& ch : n)
                                 if (!ch.isLetterOrNumber()) ch = QLatin1Char('_');
                             return n.toStdString();
                         });

} // namespace
