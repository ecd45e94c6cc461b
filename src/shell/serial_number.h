#pragma once

#include <QDate>
#include <QString>

#include <stdexcept>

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

// The next document number of type `code`: code, the day as "yymmdd" and a counter of at least
// four digits that restarts with the first number of each month ("CD2512250003"). Numbers that
// `headerTable`.djbh already holds are skipped. The row of sp_lsh is made on first use with
// `typeName`. Same transaction and failures as TakeSerialNumber.
QString NextDocumentNumber(const QString& code, const QString& typeName, const QString& headerTable,
                           const QDate& today);
