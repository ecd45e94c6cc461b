#pragma once

#include "frames/column.h"
#include "frames/document_types.h"
#include "frames/report_query.h"
#include "frames/report_window.h"

#include <initializer_list>

// What the purchase reports share: the three document types, their columns, rights and
// the inputs of their query dialogs.
namespace purchase {

// The purchase rows of the type table, under the names the purchase windows use.
enum class DocType {
    Order = int(frames::DocumentType::Cgdd),
    Receipt = int(frames::DocumentType::Cgzh),
    Exchange = int(frames::DocumentType::Cghh),
};
inline const frames::DocumentTypeRow& typeRow(DocType t) {
    return frames::documentType(frames::DocumentType(int(t)));
}

// The column of field as the purchase windows show it: in the supplier's words and wider than
// the catalogue's. The lists and pickers show these, the reports some narrower.
frames::Column listColumn(const char* field);
QList<frames::Column> listColumns(std::initializer_list<const char*> fields);

// The report window of a type, detail or summary; the member gives its class and dialog.
frames::ReportSpec reportSpec(DocType type, bool summary);

// The query dialog's inputs of a type; summary dialogs match product attributes in sp_spb.
frames::ReportQuerySpec querySpec(DocType type, bool summary);

} // namespace purchase
