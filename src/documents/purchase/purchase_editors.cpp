/*
 * Fills the descriptors from which the shared frames build the editors and entry settings dialogs
 * of purchase orders, receipts and exchanges. An editor takes its tables, report file and memos
 * from the type's list spec, so it works on the same tables as the list, and then gets its own
 * captions, header parts, line fields and line sources. The line fields build on one another:
 * receipts and exchanges rework what orderLines returns, so a change there reaches all three
 * types. Both descriptor functions give a type the same settings prefix, so change it in both
 * together.
 */
#include "documents/purchase/purchase_editors.h"

#include "documents/purchase/purchase_lists.h"
#include "documents/purchase/purchase_pickers.h"
#include "pickers/link_pickers.h"
#include "pickers/sp_kcbjselect.h"

namespace purchase {
namespace {

using frames::LineField;
using frames::lineField;

// Captions hold Chinese text and are read as UTF-8, while object and class names are plain ASCII.
// The open handler and the code are not set here, so a source that needs them gets them from its
// caller afterwards.
frames::OtherSource source(const char* caption, const char* objectName, const char* dialogClass,
                           bool needsPartner = false, int stockCaller = 0) {
    frames::OtherSource s;
    s.caption = QString::fromUtf8(caption);
    s.objectName = QString::fromLatin1(objectName);
    s.dialogClass = QString::fromLatin1(dialogClass);
    s.needsPartner = needsPartner;
    s.stockCaller = stockCaller;
    return s;
}

// The supplier's linked products at the agreed price, under the editor's caller code.
frames::OtherSource supplierLinks(int callerCode) {
    return pickers::linkPickerSource(Tsp_gys_spglselect_frm::linkDescriptor(), "MenuItem2", callerCode);
}

// The products below their stock limit, which a choice puts into the order.
frames::OtherSource stockAlarms(int callerCode) {
    frames::OtherSource s = source("库存报警信息", "N1", "Tsp_kcbjselect_frm");
    // The handler captures nothing and works only on the hand-over it is called with, so copies of
    // this source can outlive the descriptor function.
    s.open = [](const frames::HandOver& h) { pickers::openAlarmPicker(h); };
    s.code = callerCode;
    return s;
}

// Wide enough for a whole document number such as CJ2512250001.
LineField sourceNumber(const char* name, const char* label) { return lineField(name, label, 96); }

// The priced lines with the bar code shown and the request number after it.
QList<LineField> orderLines() {
    // The loop variable is a copy, so widening the bar code leaves the shared priced fields as
    // they were. The request number is tied to the bar code: if sptxm were missing from the priced
    // fields, sqdh would not be added either.
    QList<LineField> lines;
    for (LineField f : frames::pricedLineFields()) {
        if (f.field == QLatin1String("sptxm")) f.width = 100;
        lines << f;
        if (f.field == QLatin1String("sptxm")) lines << sourceNumber("sqdh", "申请单号");
    }
    return lines;
}

// A receipt's lines have no request number, and no bar code on screen or in the table.
QList<LineField> receiptLines() {
    // Here the bar code stays in the list with width 0 and is not dropped like sqdh, so code that
    // goes through the fields still meets it.
    QList<LineField> lines;
    for (LineField f : orderLines()) {
        if (f.field == QLatin1String("sqdh")) continue;
        if (f.field == QLatin1String("sptxm")) f.width = 0;
        lines << f;
    }
    return lines;
}

// An exchange's lines name the order and the receipt they came from. Its remarks, unit, size
// and category columns give up width so that the three whole numbers, past a day's 9,999th too,
// still show in a window 1000 pixels wide.
QList<LineField> exchangeLines() {
    // The two source numbers hang on sqdh, giving the order sptxm, sqdh, dddh, zhdh. At 96 each,
    // the three document numbers take 288 pixels, which the narrowed columns make room for.
    QList<LineField> lines;
    for (LineField f : orderLines()) {
        if (f.field == QLatin1String("bz")) f.width = 50;
        if (f.field == QLatin1String("spdwmc")) f.width = 40;
        if (f.field == QLatin1String("spgg") || f.field == QLatin1String("spflmc")) f.width = 55;
        lines << f;
        if (f.field == QLatin1String("sqdh"))
            lines << sourceNumber("dddh", "订单单号") << sourceNumber("zhdh", "进货单号");
    }
    return lines;
}


} // namespace

// The mode selects the class name, the caption and the caller codes; tables, line fields and
// header parts depend on the type alone.
frames::DocumentEditorDescriptor documentEditorDescriptor(DocType type, frames::EditorMode mode) {
    frames::DocumentEditorDescriptor d;
    const frames::DocumentListSpec list = documentListSpec(type);
    d.mode = mode;
    d.listClass = list.className;
    d.headerTable = list.headerTable;
    d.lineTable = list.lineTable;
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    d.priceFallback = QStringLiteral("spjj");
    // Any mode other than New gets the names and codes of the modify editor.
    const bool isNew = mode == frames::EditorMode::New;
    switch (type) {
    case DocType::Order:
        d.className = isNew ? QStringLiteral("Tsp_cgddgladd_frm") : QStringLiteral("Tsp_cgddglupdate_frm");
        d.caption = isNew ? QStringLiteral("添加采购订单") : QStringLiteral("修改采购订单");
        d.numberCode = QStringLiteral("CD");
        d.numberName = QStringLiteral("采购订单");
        d.settingsPrefix = QStringLiteral("cgddgl_");
        d.dateLabel = QStringLiteral("订单日期");
        d.header << frames::HeaderPart::DueDate << frames::HeaderPart::Contact << frames::HeaderPart::TaxRate
                 << frames::HeaderPart::Settlement;
        d.lines = orderLines();
        // Caller codes differ by type and mode, so whatever receives one can tell which editor
        // asked. The bar code's is the picker's plus one: a new order has 11 and 12, a modified
        // one 13 and 14. Keep them in step with the code that reads them.
        d.pickerCaller = isNew ? 11 : 13;
        d.barcodeCaller = isNew ? 12 : 14;
        d.applyLinesError = QStringLiteral("保存采购订单记录时出现错误!");
        d.otherSources = {source("采购申请", "MenuItem1", ""), supplierLinks(isNew ? 12 : 13),
                          stockAlarms(isNew ? 3 : 4)};
        break;
    case DocType::Receipt:
        d.className = isNew ? QStringLiteral("Tsp_cgzhgladd_frm") : QStringLiteral("Tsp_cgzhglupdate_frm");
        d.caption = isNew ? QStringLiteral("添加采购进货") : QStringLiteral("修改采购进货");
        d.numberCode = QStringLiteral("CJ");
        d.numberName = QStringLiteral("采购进货");
        d.settingsPrefix = QStringLiteral("cgzhgl_");
        d.dateLabel = QStringLiteral("进货日期");
        // A receipt shows only the warehouse here; its settings dialog likewise switches off tax
        // rate and settlement.
        d.header << frames::HeaderPart::Warehouse;
        d.warehouse = {QStringLiteral("入库仓库"), QStringLiteral("入库仓库不能为空!"),
                       QStringLiteral("入库仓库不存在!"), false};
        // With the bar code entry off, no barcodeCaller is set for receipts.
        d.barcode = d.importButton = false;
        d.lines = receiptLines();
        d.productLines = frames::LineKind::NoBarcode;
        d.pickerCaller = isNew ? 15 : 17;
        d.applyLinesError = QStringLiteral("保存采购进货记录时出现错误!");
        d.otherCaption = QStringLiteral("商品库存信息&B");
        d.otherDirect = true;
        // The only source of a receipt, with the same caption as otherCaption above. The stock
        // caller is 13 when new and 14 when modifying.
        d.otherSources = {source("商品库存信息&B", "N1", "Tsp_spkcselect_frm", false, isNew ? 13 : 14)};
        break;
    // This case needs its own braces because it declares initialised locals, which a jump to a
    // later label may not skip.
    case DocType::Exchange: {
        d.className = isNew ? QStringLiteral("Tsp_cghhgladd_frm") : QStringLiteral("Tsp_cghhglupdate_frm");
        d.caption = isNew ? QStringLiteral("添加采购换货") : QStringLiteral("修改采购换货");
        d.numberCode = QStringLiteral("CH");
        d.numberName = QStringLiteral("采购换货");
        d.settingsPrefix = QStringLiteral("cghhgl_");
        d.dateLabel = QStringLiteral("换货日期");
        d.header << frames::HeaderPart::Warehouse << frames::HeaderPart::PartnerDocument
                 << frames::HeaderPart::Contact << frames::HeaderPart::TaxRate << frames::HeaderPart::Settlement;
        d.warehouse = {QStringLiteral("出库仓库"), QStringLiteral("出库仓库不能为空!"),
                       QStringLiteral("出库仓库不存在!"), true};
        d.lines = exchangeLines();
        d.pickerCaller = isNew ? 23 : 25;
        d.barcodeCaller = isNew ? 24 : 26;
        d.applyLinesError = QStringLiteral("保存采购换货记录时出现错误!");
        const int receiptCaller = isNew ? 7 : 8;
        // Kept in a local because its handler and code must be filled in before it is copied into
        // otherSources.
        frames::OtherSource receipts = source("采购进货", "MenuItem3", "Tsp_cgzhglselect_frm");
        // The chosen receipt's lines come into this editor, each naming the receipt in zhdh.
        receipts.open = [](const frames::HandOver& h) { showExchangeReceiptPicker(h); };
        receipts.code = receiptCaller;
        d.otherSources = {receipts, supplierLinks(isNew ? 18 : 19),
                          source("商品库存信息", "N1", "Tsp_spkcselect_frm", false, isNew ? 21 : 22)};
        // Names the line field zhdh, the receipt prefix CJ, the receipt table and its flag sftwo.
        // That flag is the one showExchangeReceiptPicker filters on with sftwo='N', so a receipt
        // marked through it is no longer offered there.
        d.mark = {QStringLiteral("zhdh"), QStringLiteral("CJ"), QStringLiteral("sp_cgzhb"),
                  QStringLiteral("sftwo")};
        break;
    }
    }
    return d;
}

// An order leaves the warehouse texts unset, as its editor has no warehouse in the header.
frames::EntrySettingsDescriptor entrySettingsDescriptor(DocType type) {
    frames::EntrySettingsDescriptor d;
    switch (type) {
    case DocType::Order:
        d.className = QStringLiteral("Tsp_cgddglsz_frm");
        d.prefix = QStringLiteral("cgddgl_");
        break;
    case DocType::Receipt:
        d.className = QStringLiteral("Tsp_cgzhglsz_frm");
        d.prefix = QStringLiteral("cgzhgl_");
        d.warehouseLabel = QStringLiteral("入库仓库");
        d.warehouseError = QStringLiteral("没有这个入库仓库,请从下拉框中选择!");
        d.taxRate = d.settlement = false;
        // Receipts name their own choice of price sources; the other two types keep the
        // descriptor's default.
        d.priceSources = {frames::PriceKind::Purchase, frames::PriceKind::Retail, frames::PriceKind::Zero};
        break;
    case DocType::Exchange:
        d.className = QStringLiteral("Tsp_cghhglsz_frm");
        d.prefix = QStringLiteral("cghhgl_");
        d.warehouseLabel = QStringLiteral("出库仓库");
        d.warehouseError = QStringLiteral("没有这个出库仓库,请从下拉框中选择!");
        break;
    }
    return d;
}

} // namespace purchase
