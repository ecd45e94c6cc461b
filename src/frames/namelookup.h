#pragma once

#include "platform/grid/dbgrid.h"

#include <QList>
#include <QObject>
#include <QString>

class QDialog;
class QEvent;
class QKeyEvent;
class QLineEdit;

namespace db {
class Query;
}

namespace frames {

// The hidden list under a dialog's name box: F1 lists up to five rows whose name holds the
// typed text, F2 hides it; while it shows, Enter, Up and Down in the name box go to it, and
// Enter or a double click copies the chosen name into the box. It only shows names that
// exist; it forbids none.
class NameLookup : public QObject {
    Q_OBJECT
public:
    // `columns` are the grid's columns; the first is the name, and all of them are selected.
    // With `patterns` a typed % or _ keeps its like meaning; otherwise it is literal.
    NameLookup(QDialog* dialog, QLineEdit* name, QString table, QList<grid::DBGrid::Column> columns,
               const QString& queryName, bool patterns = false);

    static constexpr int kRows = 5;

    grid::DBGrid* grid() const { return m_grid; }
    db::Query* query() const { return m_query; }
    // The grid's height for the title and all five rows.
    int gridHeight() const;

    void show();
    void hide();
    void take();

    // The name box's keys: true when the lookup used the key.
    bool nameKey(QKeyEvent* e);
    // Leaving the name box hides the list unless the list took the focus.
    void nameLeft(QEvent* e);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* m_dialog;
    QLineEdit* m_name;
    QString m_table;
    QList<grid::DBGrid::Column> m_columns;
    bool m_patterns;
    grid::DBGrid* m_grid;
    db::Query* m_query;
};

} // namespace frames
