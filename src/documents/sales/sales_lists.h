#pragma once

#include "frames/document_list.h"

namespace sales {

enum class ListType { Delivery, Order, Quotation, Exchange };

// The list window of a sales document type.
frames::DocumentListSpec documentListSpec(ListType type);

} // namespace sales
