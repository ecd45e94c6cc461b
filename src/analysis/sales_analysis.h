#pragma once

#include "frames/report_query.h"
#include "frames/report_window.h"

#include <QString>
#include <QStringList>

#include <span>

// The sales analysis reports: one family of report windows over the stored deliveries
// (header a, lines b, products c, partners e), each with its query dialog.
namespace analysis {

// A member as the rule names it: short name "spxslphb" gives the window "Tsp_spxslphb_frm",
// its dialog "Tsp_spxslphbfind_frm", the layout "table/spxslphb" and the print layout
// "report/sp_spxslphb.frf"; its rights keys are 05a, the group digit, f and the report digit
// (g1 for the tenth of a group), then k1z to k4z; the family's test finds each in the catalogue.
struct Member {
    const char* name;
    const char* caption; // the window's caption and its export title
    const char* handler; // the main window's handler that opens it
    int group, report;
};

// Every member built so far, in menu order.
std::span<const Member> members();
const Member* findMember(const QString& name);

// The four rights keys of a member: query, print, design, export.
QStringList rightsKeys(const Member& member);

// A column the family shows, by field, at the member's width; sums show the mask's zero for
// nothing. A list "field:width,..." makes the columns in order, the first counting the rows.
frames::ReportColumn familyColumn(const QString& field, int width);
QList<frames::ReportColumn> familyColumns(const QString& list, bool countFirst = true);

// The report window and the query dialog of a member, by its short name.
frames::ReportSpec reportSpec(const QString& name);
frames::ReportQuerySpec querySpec(const QString& name);

} // namespace analysis
