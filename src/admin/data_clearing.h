#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Connection;
}

namespace admin {

// One ticked item of the clearing catalogue sp_sjqkb.
struct ClearingItem {
    QString caption; // qkmc: some captions bring statements of their own
    QString tables;  // bm: table names separated by "/", may be empty
};

// The statements of one item in the order they run: for "权限设置" the operators and roles
// except the built-in ones, then per listed table its delete and, after it, the reset of the
// caption's number series and the delete of its document list's settings.
// Table names are taken from allowedTables in their spelling there; a name that is not among
// them throws db::Error, so nothing outside the schema can be named.
QStringList clearingStatements(const ClearingItem& item, const QStringList& allowedTables);

// The tables a catalogue row may name: those the connection's schema creates and the
// database holds, without the table that marks the database as the program's own.
QStringList clearableTables(db::Connection& connection);

// Hears every statement of a run just before it runs; what it throws fails the run there.
using ClearingHook = std::function<void(const QString& statement)>;
void setClearingHook(ClearingHook hook);

// Clears the items in their order in one transaction: every item is checked before the first
// statement runs, and a failure anywhere leaves every table as it was. itemDone hears the
// end of each item. Throws db::Error (nothing kept) on failure.
void clearData(db::Connection& connection, const QList<ClearingItem>& items,
               const std::function<void()>& itemDone = {});

} // namespace admin
