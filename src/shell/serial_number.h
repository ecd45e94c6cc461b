#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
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

// Takes numbers of one sequence as TakeSerialNumber does, one after another on the same
// statements: an import takes one for each of thousands of rows. The statements are kept
// for the program's connection until it closes, so a taker costs little to make.
class SerialNumberTaker {
public:
    // The counter and number that follow the row's last counter and last number.
    using NextStep = std::function<std::pair<qlonglong, QString>(const QString& lsh, const QString& zhdh)>;

    // The plain series: prefix and a six-digit counter.
    SerialNumberTaker(const QString& key, const QString& prefix, const QString& displayName,
                      const QString& ownerTable, const QString& ownerColumn);
    SerialNumberTaker(const QString& key, const QString& displayName, const QString& ownerTable,
                      const QString& ownerColumn, NextStep step);
    ~SerialNumberTaker();
    QString take();

private:
    struct Statements;
    static Statements& prepared();
    QString nextCandidate();

    QString m_key, m_displayName, m_ownerSql;
    NextStep m_step;
};
