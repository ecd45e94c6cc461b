/*
 * Builds Column values and turns them into what the grid and the report need. A caller starts from
 * column() or reportColumn(), varies the result with sized, titled and footed, and passes the list
 * to gridColumns for the screen and to printFiguresAsShown for paper. Both take the number format
 * from maskText, so screen and print agree on the decimals.
 */
#include "frames/column.h"

#include "platform/report/report.h"
#include "shell/sp_public_unit.h"

namespace frames {

// Works on a copy and returns it, so a shared column stays as it was and calls can be chained:
// c.sized(60).titled(t) leaves c alone and keeps its footer.
Column Column::sized(int w) const {
    Column c = *this;
    c.width = w;
    return c;
}

Column Column::titled(const QString& t) const {
    Column c = *this;
    c.title = t;
    return c;
}

Column Column::footed(Footer f, const QString& label) const {
    Column c = *this;
    c.footer = f;
    c.footerLabel = label;
    return c;
}

Column reportColumn(const char* field, const char* title, int width, Mask mask, Footer footer,
                    const char* footerLabel) {
    return column(QString::fromLatin1(field), QString::fromUtf8(title), width, mask, footer,
                  QString::fromUtf8(footerLabel));
}

Column column(const QString& field, const QString& title, int width, Mask mask, Footer footer,
              const QString& footerLabel) {
    Column c;
    c.field = field;
    c.title = title;
    c.width = width;
    c.mask = mask;
    c.footer = footer;
    c.footerLabel = footerLabel;
    return c;
}

QString maskText(Mask m) {
    switch (m) {
    case Mask::Quantity:
        return QuantityMask();
    case Mask::Price:
        return PriceMask();
    case Mask::Amount:
        return AmountMask();
    case Mask::Date:
        return QStringLiteral("yyyy-MM-dd");
    case Mask::Plain:
        break;
    }
    return {};
}

grid::DBGrid::Column gridColumn(const Column& c, bool upper) {
    grid::DBGrid::Column g;
    g.fieldName = c.field;
    g.title = c.title;
    g.width = c.width;
    g.displayFormat = maskText(c.mask);
    g.readOnly = !c.editable;
    g.alignment = c.alignment;
    g.bold = c.bold;
    g.generatedAs = c.generatedAs;
    // A document without lines, or an average over no quantity, has no number to show.
    g.blankNull = true;
    g.zeroNull = c.zeroWhenNull;
    if (upper) {
        // The label is tested first because this grid has one footer row: a sum column labelled 总计
        // shows just that text here, while a sum column without a label shows its total.
        if (!c.footerLabel.isEmpty()) {
            g.footerKind = grid::DBGrid::Column::Text;
            g.footerText = c.footerLabel;
        } else if (c.footer == Footer::Count) {
            g.footerKind = grid::DBGrid::Column::Count;
        } else if (c.footer == Footer::Sum) {
            g.footerKind = grid::DBGrid::Column::Sum;
            g.footerFormat = g.displayFormat;
        }
        return g;
    }
    // A figure without a label still gets an empty text in the first row, because its figure goes
    // into the second.
    if (!c.footerLabel.isEmpty() || c.footer != Footer::None) {
        g.footerKind = grid::DBGrid::Column::Text;
        g.footerText = c.footerLabel;
    }
    if (c.footer == Footer::Count) g.footerKind2 = grid::DBGrid::Column::Count;
    if (c.footer == Footer::Sum) {
        g.footerKind2 = grid::DBGrid::Column::Sum;
        g.footerFormat2 = g.displayFormat;
    }
    return g;
}

QVector<grid::DBGrid::Column> gridColumns(const QList<Column>& list, bool upper) {
    QVector<grid::DBGrid::Column> cols;
    for (const Column& c : list)
        cols << gridColumn(c, upper);
    return cols;
}

void printFiguresAsShown(report::Report& report, const QList<Column>& columns) {
    // Keyed by field, so of two columns with the same field the later one counts. Plain and date
    // columns get no look.
    QHash<QString, report::FieldLook> looks;
    for (const Column& c : columns)
        if (c.mask == Mask::Quantity || c.mask == Mask::Price || c.mask == Mask::Amount)
            looks.insert(c.field, {maskText(c.mask), c.zeroWhenNull});
    report.setFieldLooks(looks);
}

} // namespace frames
