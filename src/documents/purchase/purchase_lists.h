#pragma once

#include "documents/purchase/purchase_reports.h"
#include "frames/column_catalogue.h"
#include "frames/document_list.h"

namespace purchase {

// The column of field as the purchase lists and pickers show it: in the supplier's words and
// wider than the catalogue's.
frames::Column listColumn(const char* field);
QList<frames::Column> listColumns(std::initializer_list<const char*> fields);

// The list window of a purchase document type.
frames::DocumentListSpec documentListSpec(DocType type);

} // namespace purchase
