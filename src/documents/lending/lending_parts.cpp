/*
 * Builds the query, editor and settings descriptors that partner documents with one warehouse have
 * in common. Captions that differ by type come from the type row, so the same code serves
 * borrowing, lending and gifts. The editor builder joins the pieces: the frame's defaults, the
 * partner header, the priced lines, the link and stock pickers, and the report file and memos of
 * the matching list.
 */
#include "documents/lending/lending_parts.h"

#include "documents/lending/borrow_in_list.h"
#include "pickers/link_pickers.h"

namespace lending {
namespace {

const QString kPartner = QStringLiteral("往来单位");

// The priced lines with the bar code shown last.
QList<frames::LineField> lines() {
    // Works on a copy, so the width given to sptxm here does not reach other users of the priced
    // fields.
    QList<frames::LineField> l = frames::pricedLineFields();
    for (frames::LineField& f : l)
        if (f.name == QLatin1String("sptxm")) f.width = 100;
    return l;
}

// Describes one menu entry that opens a link picker. Caption, object name, class, opener and
// channel all follow from customer and must change together, since the channel has to match the
// picker that was opened.
frames::OtherSource linkSource(bool customer, int code) {
    frames::OtherSource s;
    s.caption = customer ? QStringLiteral("客户--商品关联") : QStringLiteral("供应商--商品关联");
    s.objectName = customer ? QStringLiteral("MenuItem3") : QStringLiteral("MenuItem2");
    // Named so that the editor frees the picker when it closes.
    s.dialogClass = customer ? QStringLiteral("Tsp_kh_spglselect_frm") : QStringLiteral("Tsp_gys_spglselect_frm");
    s.needsPartner = true;
    if (customer)
        s.open = [](const frames::HandOver& h) {
            pickers::openLinkPicker(Tsp_kh_spglselect_frm::linkDescriptor(), h);
        };
    else
        s.open = [](const frames::HandOver& h) {
            pickers::openLinkPicker(Tsp_gys_spglselect_frm::linkDescriptor(), h);
        };
    s.channel = customer ? frames::PickerChannel::CustomerLink : frames::PickerChannel::SupplierLink;
    s.code = code;
    return s;
}

} // namespace

frames::ListQuerySpec partnerListQuery(const frames::DocumentTypeRow& row) {
    frames::DocumentBoxes b;
    b.partner = kPartner;
    b.settlement = false;
    return frames::documentListQuery(row, b);
}

// Overwrites the header parts and the partner and warehouse texts in d, so it has to run after the
// frame's defaults are in place.
void setPartnerHeader(frames::DocumentEditorDescriptor& d, const frames::DocumentTypeRow& row) {
    d.header = {frames::HeaderPart::Staff,   frames::HeaderPart::Warehouse, frames::HeaderPart::Partner,
                frames::HeaderPart::Contact, frames::HeaderPart::TaxRate,   frames::HeaderPart::Remarks};
    d.partner.number = kPartner + QStringLiteral("编号");
    d.partner.name = kPartner + QStringLiteral("名称");
    d.partner.empty = kPartner + QStringLiteral("编号不能为空!");
    d.partner.notFound = QStringLiteral("往来单位信息中没有这个往来单位编号!");
    d.partner.disabled = QStringLiteral("这个往来单位编号已经被停用,不能再用!");
    // The caption and both messages grow from one string, so a type that names its warehouse
    // differently gets matching errors.
    const QString warehouse = row.warehouseCaption();
    d.warehouse = {warehouse, warehouse + QStringLiteral("不能为空!"), warehouse + QStringLiteral("不存在!"),
                   true};
}

frames::DocumentEditorDescriptor partnerEditorDescriptor(const frames::DocumentTypeRow& row,
                                                         frames::EditorMode mode, const PartnerCallers& callers,
                                                         const QString& defaultPriceKind) {
    // Built here just for its report file and memos, so that the editor and the list use the same
    // ones.
    const frames::DocumentListSpec list = partnerStockListSpec(row);
    frames::DocumentEditorDescriptor d = frames::documentEditorDescriptor(row, mode);
    setPartnerHeader(d, row);
    d.defaultPriceKind = defaultPriceKind;
    // The price kind is turned into a column once, and the two settings below share it, so they
    // cannot drift apart.
    const QString column = frames::priceColumnOf(defaultPriceKind, QString());
    d.priceFallback = column;
    d.numberPriceColumn = column;
    d.lines = lines();
    d.pickerCaller = callers.product;
    d.barcodeCaller = callers.barcode;
    d.productLines = frames::LineKind::Standard;
    d.stockLines = frames::LineKind::Standard;
    d.applyLinesError = QStringLiteral("保存") + row.name + QStringLiteral("记录时出现错误!");
    // Unlike the link entries, the stock entry sets no opener, channel or partner requirement,
    // just its caller code.
    frames::OtherSource stock;
    stock.caption = QStringLiteral("商品库存信息");
    stock.objectName = QStringLiteral("N1");
    stock.dialogClass = QStringLiteral("Tsp_spkcselect_frm");
    stock.stockCaller = callers.stock;
    d.otherSources = {linkSource(true, callers.link), linkSource(false, callers.link), stock};
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    return d;
}

frames::EntrySettingsDescriptor partnerEntrySettings(const frames::DocumentTypeRow& row,
                                                     const QString& defaultPriceKind) {
    frames::EntrySettingsDescriptor d;
    d.className = row.className(u"glsz");
    d.prefix = row.settingsPrefix();
    d.warehouseLabel = row.warehouseCaption();
    d.warehouseError = QStringLiteral("没有这个%1,请从下拉框中选择!").arg(d.warehouseLabel);
    d.partnerLabel = kPartner;
    d.partnerNotFound = QStringLiteral("往来单位信息中没有这个往来单位编号!");
    d.partnerDisabled = QStringLiteral("这个往来单位编号已经被停用,不能再用!");
    d.settlement = false;
    d.defaultPrice = defaultPriceKind;
    return d;
}

} // namespace lending
