/*
 * Builds one editor description for the partner stock documents. The general description for the
 * type and mode comes first; header parts, prices, pickers and print settings then replace its
 * values, taken from the caller's codes and from the list specification of the same type.
 */
#include "documents/lending/partner_editors.h"

#include "documents/lending/borrow_in_list.h"

#include "pickers/link_pickers.h"

namespace lending {
frames::DocumentEditorDescriptor partnerEditorDescriptor(frames::DocumentType type, frames::EditorMode mode,
                                                         const PartnerEditorCodes& codes) {
    frames::DocumentEditorDescriptor d = frames::documentEditorDescriptor(frames::documentType(type), mode);
    d.header = {frames::HeaderPart::Staff,   frames::HeaderPart::Warehouse, frames::HeaderPart::Partner,
                frames::HeaderPart::Contact, frames::HeaderPart::TaxRate,   frames::HeaderPart::Remarks};
    // The loop variable has to be a reference, or the new width would land in a copy and d.lines
    // would keep the old one.
    for (frames::LineField& f : d.lines)
        if (f.field == QLatin1String("sptxm")) f.width = 100;
    // Price kind and fallback field hang on the same flag and must stay paired: retail gives
    // Retail with spsj, otherwise Purchase with spjj.
    d.defaultPriceKind = codes.retail ? frames::PriceKind::Retail : frames::PriceKind::Purchase;
    d.priceFallback = codes.retail ? QStringLiteral("spsj") : QStringLiteral("spjj");
    d.pickerCaller = codes.product;
    d.barcodeCaller = codes.barcode;
    d.productLines = frames::LineKind::Standard;
    d.stockLines = codes.stockBarcode ? frames::LineKind::Standard : frames::LineKind::NoBarcode;
    d.otherSources = {pickers::linkPickerSource(Tsp_kh_spglselect_frm::linkDescriptor(), "MenuItem3", codes.link),
                      pickers::linkPickerSource(Tsp_gys_spglselect_frm::linkDescriptor(), "MenuItem2", codes.link),
                      frames::stockPickerSource(codes.stock)};
    // Printed as the list prints it.
    const frames::DocumentListSpec list = partnerStockListSpec(frames::documentType(type));
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    return d;
}

} // namespace lending
