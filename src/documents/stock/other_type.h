#pragma once

#include "frames/document_types.h"

namespace stock {

// The other receipts and issues: goods taken in or given out outside purchasing and sales.
enum class OtherType {
    Receipt = int(frames::DocumentType::Qtrk),
    Issue = int(frames::DocumentType::Qtck),
};

inline const frames::DocumentTypeRow& otherRow(OtherType t) {
    return frames::documentType(frames::DocumentType(int(t)));
}

} // namespace stock
