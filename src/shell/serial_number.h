#pragma once

#include <QString>

#include <memory>
#include <stdexcept>

namespace db {
class Query;
}

// Taking a number of the row `key` of sp_lsh failed (its counter is unreadable or the row
// could not be written); the caller shows its generation message.
class SerialNumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The next number of a sequence that `ownerTable`.`ownerColumn` does not use yet: prefix and
// the counter with at least six digits ("SP000001"). Runs inside the caller's transaction on
// the main connection, so a rolled-back save also gives the counter step back.
// Throws SerialNumberError while taking a number, db::Error while testing it.
QString TakeSerialNumber(const QString& key, const QString& prefix, const QString& displayName,
                         const QString& ownerTable, const QString& ownerColumn);

// Takes numbers of one sequence as TakeSerialNumber does, one after another on the same
// statements: an import takes one for each of thousands of rows.
class SerialNumberTaker {
public:
    SerialNumberTaker(const QString& key, const QString& prefix, const QString& displayName,
                      const QString& ownerTable, const QString& ownerColumn);
    ~SerialNumberTaker();
    QString take();

private:
    QString m_key, m_prefix, m_displayName;
    std::unique_ptr<db::Query> m_counter, m_owner;
};
