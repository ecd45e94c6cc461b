#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QGridLayout;
class QLabel;
class QWidget;

namespace frames {

// Places a query dialog's boxes: blue labels beside their boxes, two pairs to a row (or each
// label above its box); a number and its name share a row; a date range takes a row of its own,
// its second date under "到"; a group carries its own title and takes a whole row.
class QueryGrid {
public:
    enum class Shape { Box, Range, Group };

    QueryGrid(QWidget* dialog, QGridLayout* grid, bool labelsAbove, QStringList aloneOnRow);

    // Queues a box with its label (made here, so the focus follows the boxes); a range gives
    // its to-date box as well. Returns the label, none for a group.
    QLabel* add(Shape shape, const QString& caption, const QString& widget, QWidget* box,
                QWidget* dateTo = nullptr);
    // Lays the queued boxes out and sets the column widths.
    void finish();

private:
    struct Cell {
        Shape shape;
        QString caption, widget;
        QWidget *box, *dateTo;
        QLabel *label, *toLabel;
    };
    bool startsPair(int at) const;
    void placeAbove(const Cell& c, int& cell);
    void placeBeside(const Cell& c, int& cell);
    void setColumnWidths();

    QWidget* m_dialog;
    QGridLayout* m_grid;
    bool m_labelsAbove;
    QStringList m_aloneOnRow;
    QList<Cell> m_cells;
};

} // namespace frames
