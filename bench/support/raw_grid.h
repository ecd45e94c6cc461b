// Rows shown by Qt alone, the least a program's grid could do with a statement's rows: a
// table model holding each cell as SQLite stores it over a shown view. The raw sides of the
// window benchmarks build their windows from it.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QString>
#include <QTabBar>
#include <QTableView>

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace benchsupport {

// Rows as a view's model holds them at the least: each cell as SQLite stores it (a number as a
// number, a text's bytes end to end with the others), its shown text made when the view asks.
class RawModel : public QAbstractTableModel {
public:
    struct Cell {
        sqlite3_int64 slot = 0; // the integer, the double's bits, or the text's place and length
        int type = SQLITE_NULL;
    };
    int columns = 0;
    std::vector<Cell> cells;
    std::string chars;
    int rowCount(const QModelIndex& = {}) const override { return columns ? int(cells.size()) / columns : 0; }
    int columnCount(const QModelIndex& = {}) const override { return columns; }
    QString text(size_t cell) const {
        const Cell& c = cells[cell];
        switch (c.type) {
        case SQLITE_TEXT: {
            const auto s = std::uint64_t(c.slot);
            return QString::fromUtf8(chars.data() + (s >> 24), qsizetype(s & 0xFFFFFF));
        }
        case SQLITE_INTEGER:
            return QString::number(c.slot);
        case SQLITE_FLOAT: {
            double x;
            std::memcpy(&x, &c.slot, sizeof x);
            return QString::number(x);
        }
        default:
            return QString();
        }
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return text(size_t(i.row() * columns + i.column()));
    }
    // The statement's rows in place of the ones shown.
    void read(sqlite3* h, const char* sql, const QString& bind = {}) {
        beginResetModel();
        cells.clear();
        chars.clear();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
        if (!bind.isEmpty()) {
            const QByteArray b = bind.toUtf8();
            sqlite3_bind_text(st, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c) {
                sqlite3_value* v = sqlite3_column_value(st, c);
                Cell& cell = cells.emplace_back();
                cell.type = sqlite3_value_type(v);
                if (cell.type == SQLITE_INTEGER) {
                    cell.slot = sqlite3_value_int64(v);
                } else if (cell.type == SQLITE_FLOAT) {
                    const double x = sqlite3_value_double(v);
                    std::memcpy(&cell.slot, &x, sizeof x);
                } else if (cell.type == SQLITE_TEXT) {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
                    const int bytes = sqlite3_value_bytes(v);
                    cell.slot = sqlite3_int64((std::uint64_t(chars.size()) << 24) | std::uint64_t(bytes));
                    chars.append(t, size_t(bytes));
                }
            }
        sqlite3_finalize(st);
        endResetModel();
    }
};

// A shown view over a model, as the list's grid is.
struct RawGrid {
    RawModel model;
    QTableView view;
    RawGrid() {
        // Rows of one height and no row numbers, as the list's grid has them.
        view.verticalHeader()->hide();
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.setModel(&model);
        view.resize(900, 400);
        view.show();
    }
};

// The buttons a program window holds of its own, the ones its raw window makes as many push
// buttons for: tool, push, radio and check buttons; not a grid's corner button or a tab bar's
// scroll buttons, which the raw window's own views and tabs bring with them.
inline int ownButtons(const QWidget& window) {
    int n = 0;
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        const QObject* p = b->parent();
        if (!qobject_cast<const QAbstractItemView*>(p) && !qobject_cast<const QTabBar*>(p)) ++n;
    }
    return n;
}

} // namespace benchsupport
