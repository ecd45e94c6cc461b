#pragma once

#include "frames/document_types.h"

namespace payments {

// Payments received from customers (skd, settling deliveries) and paid to suppliers (fkd,
// settling receipts).
enum class Side { Received, Paid };

inline const frames::DocumentTypeRow& typeRow(Side side) {
    return frames::documentType(side == Side::Received ? frames::DocumentType::Skd : frames::DocumentType::Fkd);
}

// The words that differ between the two sides.
struct SideWords {
    QString settled; // "出货" / "进货": the documents the lines name
    QString money;   // "收" / "付"
};

inline SideWords words(Side side) {
    if (side == Side::Received) return {QStringLiteral("出货"), QStringLiteral("收")};
    return {QStringLiteral("进货"), QStringLiteral("付")};
}

} // namespace payments
