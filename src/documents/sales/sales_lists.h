#pragma once

#include "frames/document_list.h"
#include "documents/sales/sales_type.h"

namespace sales {

// The list window of a sales document type.
frames::DocumentListSpec documentListSpec(ListType type);

} // namespace sales
