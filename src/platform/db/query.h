#pragma once

#include "platform/db/connection.h"
#include "platform/db/dataset.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace db {

// The lines of a statement, as windows fill them (clear/add/text).
class SqlText {
public:
    void clear() { m_lines.clear(); }
    void add(const QString& line) { m_lines << line; }
    QString text() const { return m_lines.size() == 1 ? m_lines.front() : m_lines.join(QLatin1Char('\n')); }
    void setText(const QString& t) { m_lines = QStringList{t}; }
    const QStringList& lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }

private:
    QStringList m_lines;
};

class Param {
public:
    const QString& name() const { return m_name; }
    const QVariant& value() const { return m_value; }
    void setValue(const QVariant& v) { m_value = v; }
    void setAsString(const QString& v) { m_value = v; }
    void setAsFloat(double v) { m_value = v; }
    void setAsInteger(qint64 v) { m_value = v; }
    // Dates and date-times are bound as "yyyy-MM-dd HH:mm:ss".
    void setAsDateTime(const QDateTime& v) { m_value = v; }
    void setAsDate(const QDate& v) { m_value = QDateTime(v, QTime(0, 0)); }
    void clear() { m_value = QVariant(); }

private:
    friend class Query;
    QString m_name;
    QVariant m_value;
};

// A dataset over a SQL text in the Jet dialect. A result of one table is updatable:
// append/edit + post and remove write that table at once.
class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr, Connection* connection = nullptr);
    ~Query() override;

    Connection* connection() const;
    void setConnection(Connection* c);

    SqlText& sql();
    Param& paramByName(const QString& name);

    void open() override;
    void close() override;
    int execSql();  // rows affected
    void requery(); // re-reads, keeping the current row where it can
    // Re-reads only the row whose field holds key, as the statement gives it now: a shown row
    // takes its new values, or goes when the statement no longer gives it; a row not shown
    // yet is placed before the first stored row comesBefore names (the statement's order) and,
    // when the statement gives at most limit rows, the last one goes. The current row stays on
    // its row. Returns the row's place in the view, -1 when the statement does not give it.
    using RowPlace = std::function<bool(const DataSet& ds, int storageRow)>;
    int refreshRow(const QString& field, const QString& key, const RowPlace& comesBefore, int limit = 0);

    // For results that are not recognised as updatable, the table and key can be named.
    void setUpdateTable(const QString& table, const QString& keyField = QStringLiteral("id"));
    bool updatable() const;

protected:
    void writeInsert(QVector<QVariant>& values) override;
    bool writeInsertCells(int storageRow) override;
    void writeUpdate(const QVector<QVariant>& before, QVector<QVariant>& after) override;
    void writeDelete(const QVector<QVariant>& values) override;

private:
    void load();
    struct Private;
    std::unique_ptr<Private> q;
};

} // namespace db
