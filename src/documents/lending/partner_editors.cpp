#include "documents/lending/partner_editors.h"

#include "pickers/link_pickers.h"

namespace lending {
namespace {

frames::OtherSource linkSource(const pickers::LinkPickerSpec& picker, const char* objectName, int code) {
    frames::OtherSource s;
    s.caption = picker.caption;
    s.objectName = QString::fromLatin1(objectName);
    // Named so that the editor frees the picker when it closes.
    s.dialogClass = picker.className;
    s.needsPartner = true;
    s.open = [&picker](const frames::HandOver& h) { pickers::openLinkPicker(picker, h); };
    s.channel = picker.channel;
    s.code = code;
    return s;
}

} // namespace

frames::DocumentEditorDescriptor partnerEditorDescriptor(frames::DocumentType type, frames::EditorMode mode,
                                                         const PartnerEditorCodes& codes) {
    frames::DocumentEditorDescriptor d = frames::documentEditorDescriptor(frames::documentType(type), mode);
    d.header = {frames::HeaderPart::Staff,   frames::HeaderPart::Warehouse, frames::HeaderPart::Partner,
                frames::HeaderPart::Contact, frames::HeaderPart::TaxRate,   frames::HeaderPart::Remarks};
    for (frames::LineField& f : d.lines)
        if (f.name == QLatin1String("sptxm")) f.width = 100;
    d.defaultPriceKind = codes.retail ? QStringLiteral("6") : QStringLiteral("2");
    d.priceFallback = codes.retail ? QStringLiteral("spsj") : QStringLiteral("spjj");
    d.pickerCaller = codes.product;
    d.barcodeCaller = codes.barcode;
    d.productLines = frames::LineKind::Standard;
    d.stockLines = codes.stockBarcode ? frames::LineKind::Standard : frames::LineKind::NoBarcode;
    frames::OtherSource stock;
    stock.caption = QStringLiteral("商品库存信息");
    stock.objectName = QStringLiteral("N1");
    stock.dialogClass = QStringLiteral("Tsp_spkcselect_frm");
    stock.stockCaller = codes.stock;
    d.otherSources = {linkSource(Tsp_kh_spglselect_frm::linkDescriptor(), "MenuItem3", codes.link),
                      linkSource(Tsp_gys_spglselect_frm::linkDescriptor(), "MenuItem2", codes.link), stock};
    d.memos = partnerDocumentMemos();
    return d;
}

QList<QPair<QString, QString>> partnerDocumentMemos() {
    QList<QPair<QString, QString>> m;
    for (const auto& [memo, field] :
         {std::pair{"Memo18", "czyxm"}, std::pair{"Memo22", "djbh"}, std::pair{"Memo15", "kdrq"},
          std::pair{"Memo23", "jbrxm"}, std::pair{"Memo24", "wldwbh"}, std::pair{"Memo25", "wldwmc"},
          std::pair{"Memo14", "dh"}, std::pair{"Memo17", "cz"}, std::pair{"Memo43", "dz"},
          std::pair{"Memo33", "lxr_xm"}, std::pair{"Memo36", "lxr_bm"}, std::pair{"Memo42", "lxr_lxdh"},
          std::pair{"Memo92", "hsl"}, std::pair{"Memo26", "bz"}, std::pair{"Memo450", "ckmc"}})
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    return m;
}

} // namespace lending
