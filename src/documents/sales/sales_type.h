#pragma once

#include "frames/document_types.h"

namespace sales {

// The five sales rows of the type table. Lists, reports, dialogs and editors each serve some of them.
enum class SalesType {
    Delivery = int(frames::DocumentType::Xsch),
    Order = int(frames::DocumentType::Xsdd),
    Quotation = int(frames::DocumentType::Xsbj),
    Return = int(frames::DocumentType::Xsth),
    Exchange = int(frames::DocumentType::Xshh),
};
inline const frames::DocumentTypeRow& typeRow(SalesType t) {
    return frames::documentType(frames::DocumentType(int(t)));
}

// The names the lists, dialogs and reports use for it.
using ListType = SalesType;
using DialogType = SalesType;
using ReportType = SalesType;

} // namespace sales
