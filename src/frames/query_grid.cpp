#include "frames/query_grid.h"

#include "frames/query_dialog.h"

#include "platform/ui/toolbar.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace frames {

QueryGrid::QueryGrid(QWidget* dialog, QGridLayout* grid, bool labelsAbove, QStringList aloneOnRow)
    : m_dialog(dialog), m_grid(grid), m_labelsAbove(labelsAbove), m_aloneOnRow(std::move(aloneOnRow)) {
    m_grid->setHorizontalSpacing(6);
    // Labels above their boxes stand close to them.
    m_grid->setVerticalSpacing(m_labelsAbove ? 1 : 6);
}

QLabel* QueryGrid::add(Shape shape, const QString& caption, const QString& widget, QWidget* box, QWidget* dateTo) {
    Cell c{shape, caption, widget, box, dateTo, nullptr, nullptr};
    if (shape != Shape::Group) {
        const Qt::Alignment align = m_labelsAbove ? Qt::AlignLeft | Qt::AlignBottom
                                                  : Qt::AlignRight | Qt::AlignVCenter;
        c.label = new QLabel(caption, m_dialog);
        c.label->setAlignment(align);
        ui::paintBlue(c.label);
        if (shape == Shape::Range) {
            c.toLabel = new QLabel(QStringLiteral("到"), m_dialog);
            c.toLabel->setAlignment(align);
            ui::paintBlue(c.toLabel);
        }
    }
    m_cells << c;
    return c.label;
}

// A number and its name ("供应商编号" / "供应商名称%", "经办人编号" / "经办人姓名") share one row.
bool QueryGrid::startsPair(int at) const {
    if (at + 1 >= m_cells.size()) return false;
    const QString& number = m_cells[at].caption;
    const QString& name = m_cells[at + 1].caption;
    if (!number.endsWith(QStringLiteral("编号"))) return false;
    const QString what = number.chopped(2);
    return !what.isEmpty() && name.startsWith(what) &&
           (name.contains(QStringLiteral("名称")) || name.contains(QStringLiteral("姓名")));
}

void QueryGrid::finish() {
    int cell = 0; // two boxes per row
    for (int at = 0; at < m_cells.size(); ++at) {
        const Cell& c = m_cells[at];
        if (cell % 2 && startsPair(at)) ++cell;
        if (c.shape == Shape::Group) {
            if (cell % 2) ++cell;
            if (m_labelsAbove)
                m_grid->addWidget(c.box, cell / 2 * 2, 0, 2, 2);
            else
                m_grid->addWidget(c.box, cell / 2, 0, 1, 4);
            cell += 2;
        } else if (m_labelsAbove) {
            placeAbove(c, cell);
        } else {
            placeBeside(c, cell);
        }
    }
    setColumnWidths();
}

// A label row above each row of boxes; a date range's two dates side by side.
void QueryGrid::placeAbove(const Cell& c, int& cell) {
    if (c.shape == Shape::Range && cell % 2) ++cell;
    const int row = cell / 2 * 2;
    m_grid->addWidget(c.label, row, cell % 2);
    m_grid->addWidget(c.box, row + 1, cell % 2);
    ++cell;
    if (c.shape == Shape::Range) {
        m_grid->addWidget(c.toLabel, row, 1);
        m_grid->addWidget(c.dateTo, row + 1, 1);
        ++cell;
    } else if (cell % 2 && m_aloneOnRow.contains(c.widget)) {
        ++cell;
    }
}

void QueryGrid::placeBeside(const Cell& c, int& cell) {
    if (c.shape == Shape::Range) {
        // Both dates keep to the columns of the boxes above, so the right edges stay one.
        if (cell % 2) ++cell;
        m_grid->addWidget(c.label, cell / 2, 0);
        m_grid->addWidget(c.box, cell / 2, 1);
        m_grid->addWidget(c.toLabel, cell / 2, 2);
        m_grid->addWidget(c.dateTo, cell / 2, 3);
        cell += 2;
        return;
    }
    m_grid->addWidget(c.label, cell / 2, (cell % 2) * 2);
    m_grid->addWidget(c.box, cell / 2, (cell % 2) * 2 + 1);
    ++cell;
    if (cell % 2 && m_aloneOnRow.contains(c.widget)) ++cell;
}

void QueryGrid::setColumnWidths() {
    if (m_labelsAbove) {
        m_grid->setColumnStretch(0, 1);
        m_grid->setColumnStretch(1, 1);
        return;
    }
    // One width for the whole family: labels of up to eight characters, the longest any dialog
    // has; boxes as wide as the widest box, a box with the warehouse button or a long date.
    const QFontMetrics fm(m_dialog->font());
    const QPushButton warehouses(QStringLiteral("多仓库"));
    DateTimePicker longDate;
    longDate.edit->setDisplayFormat(QStringLiteral("yyyy年MM月dd日"));
    const int boxes = std::max(150 + 2 + warehouses.sizeHint().width(), longDate.sizeHint().width());
    for (int col : {0, 2})
        m_grid->setColumnMinimumWidth(col, fm.horizontalAdvance(QString(8, QChar(0x5355))));
    for (int col : {1, 3})
        m_grid->setColumnMinimumWidth(col, boxes);
    // A dialog with boxes in the left column only keeps the family's width: the layout
    // leaves out the spacing of columns that hold nothing.
    for (int col : {2, 3}) {
        bool used = false;
        for (int i = 0; i < m_grid->count() && !used; ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            m_grid->getItemPosition(i, &row, &column, &rows, &columns);
            used = column == col;
        }
        if (!used) m_grid->addWidget(new QWidget(m_dialog), 0, col);
    }
}

} // namespace frames
