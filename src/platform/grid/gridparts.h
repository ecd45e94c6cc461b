#pragma once

// Inner pieces of DBGrid; not for use outside the grid.

#include "platform/db/field.h"
#include "platform/db/format.h"
#include "platform/grid/dbgrid.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QWidget>

namespace grid {

// Reads the dataset's view directly: no copy of the rows is kept.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(DBGrid* grid);

    void setDataSet(db::DataSet* ds);
    db::DataSet* dataSet() const { return m_ds; }
    // Re-reads the column list (field positions) and the row count.
    void resetAll();
    // The dataset was opened again: with the same fields the rows are refilled and the
    // columns' sections stay as they are; otherwise as resetAll.
    void refill();
    int fieldOf(int column) const { return column >= 0 && column < m_fields.size() ? m_fields[column] : -1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString displayText(int row, int column) const;
    QVariant rawValue(int row, int column) const;
    // Repaints the rows that gain and lose the current colours; in the frozen part alone when
    // the grid's own cells were all just repainted.
    void currentMoved(int to, bool cellsToo = true);
    int currentRow() const { return m_current; }

private:
    void refreshFields();
    // The dataset's fields have the names of those at the last reset; a list of the same names
    // is kept in place of the one held.
    bool sameFields();
    void onRowChanged(int row);
    void onRowInserted(int row);
    void onRowRemoved(int row);
    // The column's mask as parsed, parsed again only when its text changes.
    const db::DisplayMask& maskOf(int column, const QString& format) const;

    DBGrid* m_grid;
    db::DataSet* m_ds = nullptr;
    QVector<int> m_fields;
    // The dataset's field list at the last reset, shared: the dataset still holding this very
    // list has these fields.
    QVector<db::FieldDef> m_defs;
    mutable QVector<db::DisplayMask> m_masks;
    int m_rows = 0;
    int m_current = -1;
    QList<QMetaObject::Connection> m_conns;
};

// Titles with sort markers and two-level captions; reports the modifiers of a click.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(DBGrid* grid, QWidget* parent = nullptr);
    Qt::KeyboardModifiers lastModifiers() const { return m_modifiers; }
    QSize sizeHint() const override;
    // Where the visible columns end in the viewport (the band's painted width).
    int columnsEnd() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // A title's size, measured once for its text, font and style (see gridheader.cpp).
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* e) override;

private:
    DBGrid* m_grid;
    Qt::KeyboardModifiers m_modifiers;
    // The size measured for these titles in this font: a reset of the rows keeps the titles,
    // so it is not measured again.
    mutable QSize m_hint;
    mutable QStringList m_hintTitles;
    mutable QFont m_hintFont;
};

// The footer rows under the cells, following the columns' positions.
class FooterBar : public QWidget {
public:
    explicit FooterBar(DBGrid* grid);
    int rowHeight() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void paintColumn(QPainter& p, int column, int x, int width);
    DBGrid* m_grid;
    // The row height worked out for this font: the grid asks for it at every move and scroll.
    mutable QFont m_heightFont;
    mutable int m_rowHeight = -1;
};

} // namespace grid
