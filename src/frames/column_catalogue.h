#pragma once

#include "frames/column.h"

#include <QHash>
#include <QList>
#include <QString>

#include <initializer_list>

namespace frames {

// A column's look as a field table writes it, in UTF-8 literals.
struct ReportColumnDef {
    const char* title;
    int width;
    Mask mask = Mask::Plain;
    Footer footer = Footer::None;
    const char* footerLabel = "";
};

// The look the windows agree on for each field they show alike: its title, width, mask and the
// footer of its sum. A window gives what it shows otherwise (a title, a width, its first
// column's count) on the catalogue's column.
const QHash<QString, ReportColumnDef>& columnCatalogue();

// The column of a field table's look.
Column reportColumn(const QString& field, const ReportColumnDef& def);
// The catalogue's column of field; a field it does not hold shows untitled and unseen (width 0).
Column catalogued(const QString& field);
// The columns of fields, in order.
QList<Column> catalogued(std::initializer_list<const char*> fields);
// The column of field in a family's own table, else the catalogue's.
Column catalogued(const QHash<QString, ReportColumnDef>& own, const QString& field);
// The same for fields, in order.
QList<Column> catalogued(const QHash<QString, ReportColumnDef>& own, std::initializer_list<const char*> fields);

} // namespace frames
