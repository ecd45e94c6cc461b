/*
 * Describes the editors and entry settings of the other stock receipts and issues as plain data
 * for the shared frames. Captions and names come from the document type row, the list class,
 * report file and memos from the list spec, and the rest is set here. Receipts and issues share
 * one layout and differ in default price, picker caller codes and the stock picker's fallback
 * price.
 */
#include "documents/stock/other_editors.h"

#include "documents/stock/other_lists.h"

namespace stock {
namespace {

using frames::LineField;

const QString kPartner = QStringLiteral("往来单位");

// A new document's save leaves the bar code out.
QList<LineField> otherLines() {
    QList<LineField> lines = frames::pricedLineFields();
    // The loop takes references, so the flag changes in the list that is returned.
    for (LineField& f : lines)
        if (f.field == QLatin1String("sptxm")) f.newSave = false;
    return lines;
}

// Caller codes of the product picker and the stock picker: receipts 87/89 and 9/10, issues 91/93
// and 11/12, new before modify.
int productCaller(OtherType type, bool isNew) {
    return type == OtherType::Receipt ? (isNew ? 87 : 89) : (isNew ? 91 : 93);
}
int stockCaller(OtherType type, bool isNew) {
    return type == OtherType::Receipt ? (isNew ? 9 : 10) : (isNew ? 11 : 12);
}


} // namespace

frames::DocumentEditorDescriptor otherEditorDescriptor(OtherType type, frames::EditorMode mode) {
    const frames::DocumentTypeRow& row = otherRow(type);
    const frames::DocumentListSpec list = otherListSpec(type);
    const bool isNew = mode == frames::EditorMode::New;
    const bool receipt = type == OtherType::Receipt;
    // The shared defaults come first, because the assignments below override parts of them.
    frames::DocumentEditorDescriptor d = frames::documentEditorDescriptor(row, mode);
    d.listClass = list.className;
    // Keep this in step with defaultPrice in otherEntrySettings, which makes the same choice by
    // type.
    d.defaultPriceKind = receipt ? frames::PriceKind::Purchase : frames::PriceKind::Retail;
    d.dateLabel = row.dateCaption;
    d.header = {frames::HeaderPart::Staff, frames::HeaderPart::Warehouse, frames::HeaderPart::Partner,
                frames::HeaderPart::Remarks};
    d.partner.number = kPartner + QStringLiteral("编号");
    d.partner.name = kPartner + QStringLiteral("名称");
    d.partner.empty = QStringLiteral("往来单位编号不能为空!");
    d.partner.notFound = QStringLiteral("往来单位信息中没有这个往来单位编号!");
    d.partner.disabled = QStringLiteral("这个往来单位编号已经被停用,不能再用!");
    const QString warehouse = row.warehouseCaption();
    d.warehouse = {warehouse, warehouse + QStringLiteral("不能为空!"), warehouse + QStringLiteral("不存在!"),
                   true};
    d.barcode = false;
    d.importButton = false;
    d.lines = otherLines();
    d.pickerCaller = productCaller(type, isNew);
    d.productLines = frames::LineKind::Standard;
    d.stockLines = frames::LineKind::Standard;
    // A typed code brings no bar code; the pickers' lines bring theirs.
    d.numberBarcode = false;
    d.priceFallback = QStringLiteral("spjj");
    d.numberPriceColumn = QStringLiteral("spjj");
    d.applyLinesError = QStringLiteral("保存") + row.name + QStringLiteral("记录时出现错误!");
    d.otherCaption = QStringLiteral("商品库存信息&B");
    d.otherDirect = true;
    frames::OtherSource stock;
    // Reuses the caption set just above, so otherCaption has to be assigned first.
    stock.caption = d.otherCaption;
    stock.objectName = QStringLiteral("N1");
    stock.dialogClass = QStringLiteral("Tsp_spkcselect_frm");
    stock.stockCaller = stockCaller(type, isNew);
    // Issues go out at the retail price.
    if (!receipt) stock.priceFallback = QStringLiteral("spsj");
    d.otherSources = {stock};
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    return d;
}

frames::EntrySettingsDescriptor otherEntrySettings(OtherType type) {
    const frames::DocumentTypeRow& row = otherRow(type);
    frames::EntrySettingsDescriptor d;
    d.className = row.className(u"glsz");
    d.prefix = row.settingsPrefix();
    d.warehouseLabel = row.warehouseCaption();
    // Needs warehouseLabel set already, since its text replaces %1 in the message.
    d.warehouseError = QStringLiteral("没有这个%1,请从下拉框中选择!").arg(d.warehouseLabel);
    d.partnerLabel = kPartner;
    // This message and the next repeat the editor's partner messages word for word, so change both
    // places together.
    d.partnerNotFound = QStringLiteral("往来单位信息中没有这个往来单位编号!");
    d.partnerDisabled = QStringLiteral("这个往来单位编号已经被停用,不能再用!");
    d.taxRate = d.settlement = false;
    d.priceSources = {frames::PriceKind::Purchase, frames::PriceKind::Retail, frames::PriceKind::Zero};
    d.defaultPrice = type == OtherType::Receipt ? frames::PriceKind::Purchase : frames::PriceKind::Retail;
    return d;
}

} // namespace stock
