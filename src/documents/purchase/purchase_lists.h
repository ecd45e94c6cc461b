#pragma once

#include "documents/purchase/purchase_reports.h"
#include "frames/document_list.h"

namespace purchase {

// The list window of a purchase document type.
frames::DocumentListSpec documentListSpec(DocType type);

} // namespace purchase
