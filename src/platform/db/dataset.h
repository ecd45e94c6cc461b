#pragma once

#include "platform/db/error.h"
#include "platform/db/field.h"
#include "platform/db/format.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

#include <memory>

namespace db {

class ColumnStore;
class Statement;

enum class LocateOption { None = 0, CaseInsensitive = 1, PartialKey = 2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

// Opaque, stable position of a row (survives sorting and filtering).
using Bookmark = quint64;

// The rows of a query or an in-memory table, with a current row, an edit buffer,
// an in-memory sort and filter. Row numbers below are positions in the current
// (sorted, filtered) view, 0-based, unless named recNo (1-based, as the windows use it).
class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;

    // Lifecycle
    virtual void open();
    virtual void close();
    bool active() const;
    State state() const;

    // Structure
    int fieldCount() const;
    const FieldDef& fieldDef(int index) const;
    // A field's caption and mask, as windows give them (Field::setDisplayLabel/Format).
    void setFieldLabel(int index, const QString& label);
    void setFieldFormat(int index, const QString& mask);
    int fieldIndex(const QString& name) const; // -1 when missing; names ignore case
    int fieldIndex(const char* name) const;    // a literal name, without making a QString
    QStringList fieldNames() const;
    // The field list as held. A copy shares it: while the copy is kept, the list still held
    // shares the copy's data exactly when no field has changed since (a change is made on a copy).
    const QVector<FieldDef>& fieldDefs() const;
    Field field(int index);
    Field fieldByName(const QString& name); // throws Error when missing
    Field fieldByName(const char* name);
    Field findField(const QString& name); // invalid Field when missing
    Field findField(const char* name);

    // Navigation over the view
    int recordCount() const;
    bool isEmpty() const;
    bool eof() const;
    bool bof() const;
    void first();
    void next();
    void prior();
    void last();
    int recNo() const; // 1-based; 0 when empty
    void setRecNo(int recNo);
    int currentRow() const; // 0-based; -1 when empty
    void moveTo(int row);
    bool locate(const QStringList& fields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& field, const QVariant& value, LocateOptions options = {});
    Bookmark bookmark() const;
    bool gotoBookmark(Bookmark b); // false when the row is gone or filtered out

    // Direct cell access for grids and reports (no copies, no navigation).
    QVariant value(int row, int column) const;
    // As st.bind(index, value(row, column)), the cell bound in place without the QVariant.
    void bindValue(Statement& st, int index, int row, int column) const;
    // value(row, column).toString(), a text cell read in place without the QVariant.
    QString text(int row, int column) const;
    // What db::displayText gives for the cell under the mask, read in place: numbers and
    // texts make no QVariant on the way.
    QString displayText(int row, int column, const DisplayMask& mask) const;
    // Whether the cell holds a date (with or without a time), whatever its field's type.
    bool holdsDate(int row, int column) const;
    // Rows of the view in order, for sums and reports.
    double sum(const QString& field) const;

    // Editing. post() writes through (Query: the table; MemTable: the change log).
    void append();
    void insert();
    void edit();
    void post();
    void cancel();
    void remove();
    // Value of the current row (edit buffer while editing).
    QVariant currentValue(int column) const;
    void setCurrentValue(int column, const QVariant& v);
    // As setCurrentValue(column, QVariant(v)), without making the QVariant where the field
    // already has the value's type.
    void setCurrentText(int column, const QString& v);
    void setCurrentReal(int column, double v);
    void setCurrentInteger(int column, qint64 v);
    void setCurrentDateTime(int column, const QDateTime& v);

    // In-memory sort: "djbh DESC, spbh"; empty restores the loaded order.
    QString sort() const;
    void setSort(const QString& sortText);
    // Filter: a predicate over a row (access with value-of-row), or none.
    using RowFilter = std::function<bool(const DataSet& ds, int storageRow)>;
    void setFilter(RowFilter filter);
    void clearFilter();
    QVariant storageValue(int storageRow, int column) const;

    // Grids stop following while controls are disabled; enabling resets them once.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    // Before-hooks may throw Abort to cancel; they run inside the operation and the
    // Abort reaches the caller of post/remove/append (the dataset is left as it was).
    std::function<void(DataSet&)> beforePost;
    std::function<void(DataSet&)> beforeDelete;
    std::function<void(DataSet&)> beforeInsert;
    std::function<void(DataSet&)> onNewRecord;

signals:
    void reset();             // everything may have changed (open, close, sort, filter)
    void rowChanged(int row); // values of one row changed
    void rowInserted(int row);
    void rowRemoved(int row);
    void currentChanged(int row); // the current row moved
    void stateChanged();
    void afterOpen();
    void afterClose();
    void afterPost();
    void afterDelete();
    void afterScroll();

private:
    void addRow(bool atEnd);
    void dropCurrentRow();
    // Where a typed setter writes the current row's cell, when its field's type is one `allows`
    // takes; null otherwise.
    ColumnStore* typedTarget(int column, bool (*allows)(FieldType), size_t* row);
    void valueSet();
    // Signals of every row that nobody has listened to are not built (see connectNotify).
    enum Heard : unsigned {
        HeardRowChanged = 1,
        HeardRowInserted = 2,
        HeardCurrentChanged = 4,
        HeardStateChanged = 8,
        HeardAfterPost = 16
    };
    bool heard(Heard h) const;
    int knownName(const char* name) const;

protected:
    struct Private;
    std::unique_ptr<Private> d;
    void connectNotify(const QMetaMethod& signal) override;
    // Writes the current row's cells straight from storage when the writer can; false: the
    // row goes through writeInsert as values.
    virtual bool writeInsertCells(int storageRow);
    // Implemented by Query and MemTable.
    virtual void writeInsert(QVector<QVariant>& values); // may fill the autonumber
    virtual void writeUpdate(const QVector<QVariant>& before, QVector<QVariant>& after);
    virtual void writeDelete(const QVector<QVariant>& values);
    // Loaded data for subclasses.
    void setFields(QVector<FieldDef> fields);
    // Whether the field list is the very one given (shared, not a copy of equal fields).
    bool holdsFields(const QVector<FieldDef>& fields) const;
    void setRows(QVector<QVector<QVariant>> rows);
    // Storage access for subclasses (change logs, re-reads).
    int storageCount() const;
    int storageRowOf(Bookmark b) const; // -1 when gone
    QVector<QVariant> storageRow(int storageRow) const;
    void setStorageRow(int storageRow, const QVector<QVariant>& values);
    // The cells themselves, for writers that bind them without making values.
    const ColumnStore& storage() const;
    void setActive(bool active);
    // A loader fills the emptied storage column by column, then numbers the rows.
    ColumnStore& beginLoad(int columns);
    void endLoad();
    // Loads the rows of source in its view's order, column c from source's column from[c]
    // (nulls where it is -1): each cell as stored, no value made on the way.
    void loadRowsOf(const DataSet& source, const QVector<int>& from);
    // While set, close() keeps the storage's buffers for the next load.
    void keepBuffersOnClose(bool keep);
    // A close that an open follows at once: the controls are told once, by the open (the
    // loader tells them itself if it fails).
    void closeForReopen();
    // A re-read of one row: the loader pushes it onto the end of cells(), then it takes a
    // place. placeLastRow puts it before stored row `at`, shown where the view puts it;
    // replaceByLastRow puts it in the place of a stored row. The current row stays on its row.
    ColumnStore& cells();
    void placeLastRow(int at);
    void replaceByLastRow(int storageRow);
    // Takes a stored row out; when it was the current one, the next row becomes current.
    void dropStorageRow(int storageRow);
    // The first stored row whose column holds text; -1 when none.
    int findStorageRow(int column, const QString& text) const;
    int viewRowOf(int storageRow) const; // -1 when filtered out
};

} // namespace db

Q_DECLARE_OPERATORS_FOR_FLAGS(db::LocateOptions)
