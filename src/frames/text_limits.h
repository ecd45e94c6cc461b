#pragma once

#include <QMap>
#include <QString>

class QWidget;

namespace frames {

// The declared sizes of a table's text columns, by lower-case column name.
QMap<QString, int> textSizes(const QString& table);

// Limits a line, combo or memo box to size characters and keeps NULs out; 0 leaves it open.
void limitText(QWidget* box, int size);

// Limits each box to the declared size of its column: boxes maps column to box.
void limitToColumns(const QString& table, const QMap<QString, QWidget*>& boxes);

} // namespace frames
