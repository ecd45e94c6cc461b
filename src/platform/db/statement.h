#pragma once

#include "platform/db/error.h"

#include <QString>
#include <QStringEncoder>
#include <QByteArray>
#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// A prepared statement that finalizes itself; failures throw Error with SQLite's text.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* handle, const QString& sql, bool persistent = false);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& o) noexcept;
    Statement& operator=(Statement&& o) noexcept;

    bool valid() const { return m_stmt != nullptr; }
    sqlite3_stmt* get() const { return m_stmt; }
    // Binds one value (1-based); dates as "yyyy-MM-dd HH:mm:ss".
    void bind(int index, const QVariant& value);
    // A text as the QString case above binds it, without making the QString.
    void bindText(int index, QStringView text);
    // As bind with an invalid QVariant, a qint64 and a double.
    void bindNull(int index);
    void bindInteger(int index, qint64 value);
    void bindReal(int index, double value);
    // true while rows come; false when done.
    bool step();
    void reset();
    // As reset, for a caller that binds every parameter again: the bindings are not cleared.
    void restart();
    // Runs to the end and returns the rows changed.
    int run();
    QVariant column(int index) const;

private:
    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    QByteArray& buffer(qsizetype size);

    std::vector<QByteArray> m_keep; // texts bound since the last reset
    size_t m_used = 0;
    // Stateless: half a surrogate pair at the end of one text must not carry into the next.
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

// SQLite's text of the last failure on a handle, with the statement it concerns.
QString sqliteError(sqlite3* handle, const QString& sql = {});

} // namespace db
