#pragma once

#include "platform/grid/dbgrid.h"

#include <QList>
#include <QString>
#include <QVector>

namespace report {
class Report;
}

namespace frames {

// How a column shows its numbers.
enum class Mask { Plain, Quantity, Price, Amount, Date };
// What a column's footer rows show: nothing, or a label over the row count or the sum.
enum class Footer { None, Count, Sum };

// One column of a grid window, as its grid, its printed list and its export see it.
struct Column {
    QString field, title; // a title "上|下" has two levels
    int width = 80;       // 0: in the data only, not shown
    Mask mask = Mask::Plain;
    Footer footer = Footer::None;
    QString footerLabel;       // "记录数", "总计", "总额"
    bool zeroWhenNull = false; // an amount with nothing to sum shows the mask's zero
    bool editable = false;
    Qt::Alignment alignment = {}; // none: numbers right, everything else left
    bool bold = false;            // the list's main figure
    QString generatedAs;          // the generated field its values are, when its name does not say so

    // The same column at another width, under another title, or with another footer.
    Column sized(int w) const;
    Column titled(const QString& t) const;
    Column footed(Footer f, const QString& label = QString()) const;
    // The same column counting the rows under "记录数".
    Column counting() const { return footed(Footer::Count, QStringLiteral("记录数")); }
};
using ReportColumn = Column;

// A column from literals: an ASCII field, UTF-8 title and footer label.
Column reportColumn(const char* field, const char* title, int width = 80, Mask mask = Mask::Plain,
                    Footer footer = Footer::None, const char* footerLabel = "");
// The same from strings.
Column column(const QString& field, const QString& title, int width, Mask mask = Mask::Plain,
              Footer footer = Footer::None, const QString& footerLabel = QString());

// The display mask of a kind under the current decimal settings ("" for plain).
QString maskText(Mask m);

// The grid's column. Upper (a document list's header grid): the label, or else the count or
// sum, in the one footer row. Otherwise the label in the first row and the figure in the second.
grid::DBGrid::Column gridColumn(const Column& c, bool upper = false);
QVector<grid::DBGrid::Column> gridColumns(const QList<Column>& list, bool upper = false);

// The report prints the columns' amounts, prices and quantities as their grid shows them: in the
// grid's decimals, an empty one as the grid's zero.
void printFiguresAsShown(report::Report& report, const QList<Column>& columns);

} // namespace frames
