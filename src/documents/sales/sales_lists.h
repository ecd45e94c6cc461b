#pragma once

#include "documents/sales/sales_type.h"
#include "frames/column_catalogue.h"
#include "frames/document_list.h"

namespace sales {

// The column of field as the sales lists and pickers show it: in the customer's words, the
// times of entry wider than the catalogue's.
frames::Column listColumn(const char* field);
QList<frames::Column> listColumns(std::initializer_list<const char*> fields);

// The list window of a sales document type.
frames::DocumentListSpec documentListSpec(ListType type);

} // namespace sales
