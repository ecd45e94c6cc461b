#include "frames/price_kind.h"

namespace frames {

namespace {

const char* const kColumns[] = {"spcbj", "spjj", "spbj", "spzdbj", "sppfj", "spsj"};

} // namespace

PriceKind priceKindOf(const QString& code) {
    if (code.size() != 1) return PriceKind::Other;
    const char16_t c = code.at(0).unicode();
    if (c < u'1' || c > u'7') return PriceKind::Other;
    return static_cast<PriceKind>(c - u'1');
}

QString priceKindCode(PriceKind kind) {
    if (kind == PriceKind::Other) return {};
    return QString::number(static_cast<int>(kind) + 1);
}

QString priceKindColumn(PriceKind kind) {
    const int i = static_cast<int>(kind);
    return i < 6 ? QString::fromLatin1(kColumns[i]) : QString();
}

} // namespace frames
