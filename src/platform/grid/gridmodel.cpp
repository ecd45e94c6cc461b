#include "platform/grid/gridparts.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"

#include <QAccessible>
#include <QFont>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace grid {

GridModel::GridModel(DBGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

void GridModel::setDataSet(db::DataSet* ds) {
    for (const auto& c : m_conns)
        disconnect(c);
    m_conns.clear();
    beginResetModel();
    m_ds = ds;
    if (ds) {
        m_conns << connect(ds, &db::DataSet::reset, this, [this] { refill(); });
        m_conns << connect(ds, &db::DataSet::rowChanged, this, [this](int r) { onRowChanged(r); });
        m_conns << connect(ds, &db::DataSet::rowInserted, this, [this](int r) { onRowInserted(r); });
        m_conns << connect(ds, &db::DataSet::rowRemoved, this, [this](int r) { onRowRemoved(r); });
        m_conns << connect(ds, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_ds = nullptr;
            m_rows = 0;
            m_current = -1;
            endResetModel();
        });
    }
    refreshFields();
    m_rows = ds && ds->active() ? ds->recordCount() : 0;
    m_current = ds ? ds->currentRow() : -1;
    endResetModel();
}

void GridModel::refreshFields() {
    m_defs = m_ds ? m_ds->fieldDefs() : QVector<db::FieldDef>();
    m_fields.clear();
    for (const auto& c : m_grid->columns())
        m_fields << (m_ds ? m_ds->fieldIndex(c.fieldName) : -1);
}

void GridModel::resetAll() {
    beginResetModel();
    refreshFields();
    m_rows = m_ds && m_ds->active() ? m_ds->recordCount() : 0;
    m_current = m_ds ? m_ds->currentRow() : -1;
    endResetModel();
    m_grid->footerDirty();
}

void GridModel::refill() {
    if (!m_ds || m_fields.size() != m_grid->columns().size() || !m_grid->refillsInPlace() || !sameFields()) {
        resetAll();
        return;
    }
    const int rows = m_ds->active() ? m_ds->recordCount() : 0;
    // The current cell goes where a reset would take it: the dataset's row, the first shown
    // column. Already there, it only scrolls into view as a new current cell would.
    const QModelIndex was = m_grid->currentIndex();
    const int row = m_ds->currentRow();
    const bool stays = was.isValid() && was.row() == row && row < rows &&
                       was.column() == m_grid->firstShownColumn();
    if (!stays) m_grid->selectionModel()->clearCurrentIndex();
    m_grid->selectionModel()->clearSelection();
    if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    } else if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    }
    m_current = m_ds->currentRow();
    // No cell editor is open, so the views have nothing of the rows but their pixels: they
    // repaint, as they do on this signal.
    if (rows > 0 && !m_fields.isEmpty()) {
        if (QAccessible::isActive())
            emit dataChanged(index(0, 0), index(rows - 1, int(m_fields.size()) - 1));
        else
            m_grid->repaintCells();
    }
    m_grid->footerDirty();
    m_grid->refilled(stays);
}

bool GridModel::sameFields() {
    const QVector<db::FieldDef>& now = m_ds->fieldDefs();
    // Kept here, the list cannot have changed in place: a change gives the dataset a copy.
    if (now.isSharedWith(m_defs)) return true;
    if (now.size() != m_defs.size()) return false;
    for (int i = 0; i < m_defs.size(); ++i)
        if (now.at(i).name != m_defs.at(i).name) return false;
    m_defs = now;
    return true;
}

void GridModel::onRowChanged(int row) {
    if (row >= 0 && row < m_rows && !m_fields.isEmpty())
        emit dataChanged(index(row, 0), index(row, int(m_fields.size()) - 1));
    m_grid->footerDirty();
}

void GridModel::onRowInserted(int row) {
    if (!m_ds || m_ds->recordCount() != m_rows + 1 || row < 0 || row > m_rows) {
        resetAll();
        return;
    }
    beginInsertRows({}, row, row);
    ++m_rows;
    if (m_current >= row) ++m_current;
    endInsertRows();
    m_grid->footerDirty();
}

void GridModel::onRowRemoved(int row) {
    if (!m_ds || m_ds->recordCount() != m_rows - 1 || row < 0 || row >= m_rows) {
        resetAll();
        return;
    }
    // The view puts its current cell on a neighbour of a removed current row; the dataset has
    // chosen the row that follows and says so next, so the view's choice is not passed on.
    const bool syncing = std::exchange(m_grid->m_syncing, true);
    beginRemoveRows({}, row, row);
    --m_rows;
    if (m_current == row)
        m_current = -1;
    else if (m_current > row)
        --m_current;
    endRemoveRows();
    m_grid->m_syncing = syncing;
    m_grid->footerDirty();
}

void GridModel::currentMoved(int to, bool cellsToo) {
    const int from = m_current;
    m_current = to;
    if (m_fields.isEmpty()) return;
    // Only the two rows' colours change, which no text, size or editor depends on: they are
    // repainted, as the views would on a change of those roles, without telling every view
    // and header of the model.
    // The same row again has the colours it was painted with.
    if (from == to) return;
    const bool fromShown = from >= 0 && from < m_rows, toShown = to >= 0 && to < m_rows;
    // Neighbours, as a move to the next or the previous row makes them, are one strip.
    if (fromShown && toShown && std::abs(from - to) == 1) {
        m_grid->repaintRows(std::min(from, to), std::max(from, to), cellsToo);
        return;
    }
    if (fromShown) m_grid->repaintRows(from, from, cellsToo);
    if (toShown) m_grid->repaintRows(to, to, cellsToo);
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_fields.size()); }

QVariant GridModel::rawValue(int row, int column) const {
    const int f = fieldOf(column);
    if (!m_ds || f < 0) return {};
    return m_ds->value(row, f);
}

QString GridModel::displayText(int row, int column) const {
    const int f = fieldOf(column);
    if (!m_ds || f < 0) return {};
    if (column >= m_grid->columns().size()) return {};
    const auto& def = m_ds->fieldDef(f);
    const auto& col = m_grid->columns()[column];
    const QString& format = col.displayFormat.isEmpty() ? def.displayFormat : col.displayFormat;
    const db::DisplayMask& mask = maskOf(column, format);
    if (col.zeroNull || col.blankNull)
        return db::displayText(m_ds->value(row, f), def.type, mask,
                               col.zeroNull ? db::NullShows::Zero : db::NullShows::Nothing);
    return m_ds->displayText(row, f, mask);
}

const db::DisplayMask& GridModel::maskOf(int column, const QString& format) const {
    if (m_masks.size() <= column) m_masks.resize(column + 1);
    db::DisplayMask& m = m_masks[column];
    if (m.text != format) m = db::parseMask(format);
    return m;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_ds || index.row() >= m_rows || index.column() >= m_grid->columns().size())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, index.column());
    case Qt::EditRole: {
        // Text for a line editor: a number spin box would cap the value and its decimals.
        const QVariant v = rawValue(row, index.column());
        const int f = fieldOf(index.column());
        if (f < 0 || v.isNull() || !v.isValid()) return QString();
        if (db::isNumberType(m_ds->fieldDef(f).type)) return db::formatNumber(v.toDouble(), QString());
        if (m_ds->fieldDef(f).type == db::FieldType::DateTime) return displayText(row, index.column());
        return v.toString();
    }
    case Qt::TextAlignmentRole: {
        const auto& col = m_grid->columns()[index.column()];
        if (col.alignment) return int(col.alignment | Qt::AlignVCenter);
        const int f = fieldOf(index.column());
        const bool num = col.zeroNull || (f >= 0 && db::isNumberType(m_ds->fieldDef(f).type));
        return int((num ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::ForegroundRole:
        if (row == m_current) return DBGrid::currentRowText();
        if (const auto& hook = m_grid->rowColorHook()) {
            const QColor c = hook(*m_ds, row);
            if (c.isValid()) return c;
        }
        return {};
    case Qt::BackgroundRole:
        if (row == m_current) return DBGrid::currentRowBackground();
        if (const QColor& c = m_grid->columns()[index.column()].background; c.isValid()) return c;
        return {};
    case Qt::FontRole: {
        if (!m_grid->columns()[index.column()].bold) return {};
        QFont font = m_grid->font();
        font.setBold(true);
        return font;
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    return m_grid->editCell(index.row(), index.column(), value);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.column() >= m_grid->columns().size()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!m_grid->isReadOnly() && !m_grid->columns()[index.column()].readOnly && fieldOf(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_grid->columns().size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return m_grid->columns()[section].title;
    return {};
}

} // namespace grid
