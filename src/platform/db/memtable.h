#pragma once

#include "platform/db/dataset.h"

#include <memory>
#include <vector>

namespace db {

class Connection;

// An in-memory table (the editors' line buffers) with a change log since load.
class MemTable : public DataSet {
    Q_OBJECT
public:
    struct Change {
        enum Kind { Inserted, Modified, Deleted } kind;
        QVector<QVariant> values; // the row as it is now (as it was, for Deleted)
    };

    explicit MemTable(QObject* parent = nullptr);
    ~MemTable() override;

    void addField(const QString& name, FieldType type, int size = 0, const QString& label = {});
    void setFieldDefs(const QVector<FieldDef>& defs);
    // Opens empty with the defined fields (fields of an earlier open are kept).
    void createDataSet();
    // Removes all rows and the change log.
    void emptyDataSet();
    // Copies the fields (when none are defined) and rows of another dataset; the log starts empty.
    void loadFrom(const DataSet& source);

    QVector<Change> changes() const;
    void mergeChangeLog(); // forget the log: what is now counts as loaded
    // Writes the log into table (rows keyed by keyField) on the connection; the caller
    // owns the transaction. Fields that the table does not have are skipped.
    void applyChanges(Connection& c, const QString& table, const QString& keyField = QStringLiteral("id")) const;

protected:
    void writeInsert(QVector<QVariant>& values) override;
    void writeUpdate(const QVector<QVariant>& before, QVector<QVariant>& after) override;
    void writeDelete(const QVector<QVariant>& values) override;

private:
    // The log as storage rows; a deleted row (-1) has its values kept by the log.
    struct LoggedRow {
        Change::Kind kind;
        int storageRow;
        const QVector<QVariant>* deletedValues;
    };
    std::vector<LoggedRow> loggedRows() const;

    struct Private;
    std::unique_ptr<Private> m;
};

} // namespace db
