#pragma once

#include "frames/document_list.h"
#include "frames/document_types.h"

// The stock count: its list, editors and settings.
namespace inventory {

const frames::DocumentTypeRow& countType();
frames::DocumentListSpec countListSpec();

} // namespace inventory
