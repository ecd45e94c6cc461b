#pragma once

#include <QString>

namespace frames {

// Where a new line's unit price comes from, as an entry settings' price row stores it: "1" the
// cost price … "6" the retail price, "7" a price of 0. Any other text, an empty one too, is Other:
// each way of adding a line then takes its own fallback column.
enum class PriceKind { Cost, Purchase, Quote, LowestQuote, Wholesale, Retail, Zero, Other };

PriceKind priceKindOf(const QString& code);
// The stored code of a kind; "" for Other.
QString priceKindCode(PriceKind kind);
// The product column of a kind ("spcbj" … "spsj"); "" for Zero and Other.
QString priceKindColumn(PriceKind kind);

} // namespace frames
