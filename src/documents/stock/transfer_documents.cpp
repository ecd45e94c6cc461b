/*
 * Fills the descriptors from which the list window, the new and modify editors and the entry
 * settings dialog of three document types are built. Names, tables, captions and number codes come
 * from the type's row, and the rest is set here. The one real split is isTransfer: a transfer has
 * an out- and an in-warehouse, the other types have one, and this shows alike in columns, print
 * memos, header parts and settings labels. A change to the warehouses must therefore be made in
 * all of these places.
 */
#include "documents/stock/transfer_documents.h"

#include "frames/column_catalogue.h"

namespace transfers {
namespace {

using frames::catalogued;
using frames::DocumentType;
using frames::Footer;
using frames::LineField;
using frames::Mask;

bool isTransfer(DocumentType t) { return t == DocumentType::Spdb; }

// The caller codes of the pickers: product button, several bar-code matches, stock picker.
struct Callers {
    int product, barcode, stock;
};
// Each type and mode has codes of its own: modifying an Spbs document gives 81, 82 and 6. The
// default branch serves Spby, so a further type needs its own case, or it would share Spby's
// codes.
Callers callers(DocumentType t, frames::EditorMode mode) {
    const bool isNew = mode == frames::EditorMode::New;
    switch (t) {
    case DocumentType::Spdb:
        return isNew ? Callers{75, 76, 3} : Callers{77, 78, 4};
    case DocumentType::Spbs:
        return isNew ? Callers{79, 80, 5} : Callers{81, 82, 6};
    default:
        return isNew ? Callers{83, 84, 7} : Callers{85, 86, 8};
    }
}

// The grid shows the columns in the order they are added here.
QList<frames::ReportColumn> headerColumns(const frames::DocumentTypeRow& row) {
    QList<frames::ReportColumn> c;
    // The footer's caption 记录数 stands under the number and the count itself under the date, so
    // these two columns belong side by side in this order.
    c << catalogued("djbh").footed(Footer::None, QStringLiteral("记录数"))
      << catalogued("kdrq").titled(row.dateCaption).footed(Footer::Count);
    if (isTransfer(row.type))
        c << catalogued({"ckckmc", "rkckmc"});
    else
        c << catalogued("ckmc").titled(row.warehouseCaption());
    c << catalogued("ze")
      << catalogued({"sfsh", "shrxm", "sfzf", "zfrxm", "jbrxm", "czyxm", "czrq", "shrq", "zfrq", "bz"});
    return c;
}

QList<frames::ReportColumn> lineColumns() {
    QList<frames::ReportColumn> c;
    c << catalogued("spbh").counting() << catalogued({"spmc", "spgg", "spflmc", "spdwmc", "sl", "dj", "je"})
      << catalogued("sptxm").sized(90) << catalogued("bz");
    return c;
}

// What the list and the editors print: the transfer names both warehouses, the others one.
QList<QPair<QString, QString>> memos(DocumentType t) {
    QList<QPair<QString, QString>> m;
    // Pairs the name of a print memo with the field that fills it.
    auto add = [&m](const char* memo, const char* field) {
        m << qMakePair(QString::fromLatin1(memo), QString::fromLatin1(field));
    };
    add("Memo18", "czyxm");
    add("Memo22", "djbh");
    add("Memo15", "kdrq");
    add("Memo23", "jbrxm");
    add("Memo26", "bz");
    if (isTransfer(t)) {
        add("Memo14", "ckckmc");
        add("Memo24", "rkckmc");
    } else {
        add("Memo450", "ckmc");
    }
    return m;
}

// The priced lines in their field order, the bar code shown.
QList<LineField> editorLines() {
    // A local copy, so the wider bar code stays with these editors and the shared line fields keep
    // their width.
    QList<LineField> lines = frames::pricedLineFields();
    for (LineField& f : lines)
        if (f.field == QLatin1String("sptxm")) f.width = 100;
    return lines;
}

// Makes the box's texts from its label: 出库仓库 gives 出库仓库不能为空! when empty and 出库仓库不存在! when unknown.
frames::WarehouseTexts warehouseTexts(const QString& label) {
    return {label, label + QStringLiteral("不能为空!"), label + QStringLiteral("不存在!"), true};
}


} // namespace

// Starts from the general list spec of the row and replaces its columns, memos and audit caption.
frames::DocumentListSpec documentListSpec(DocumentType type) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    frames::DocumentListSpec s = frames::documentListSpec(row);
    s.headerColumns = headerColumns(row);
    s.lineColumns = lineColumns();
    s.memos = memos(type);
    s.auditCaption = QStringLiteral("审核&S");
    return s;
}

// The mode decides the class name, the caption and the caller codes; everything else is the same
// in the new and the modify editor of a type.
frames::DocumentEditorDescriptor documentEditorDescriptor(DocumentType type, frames::EditorMode mode) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    const bool isNew = mode == frames::EditorMode::New;
    frames::DocumentEditorDescriptor d;
    d.className = row.className(isNew ? u"gladd" : u"glupdate");
    d.caption = (isNew ? QStringLiteral("添加") : QStringLiteral("修改")) + row.name;
    d.mode = mode;
    d.listClass = row.className(u"gl");
    d.headerTable = row.headerTable;
    d.lineTable = row.lineTable;
    d.numberCode = row.numberCode;
    d.numberName = row.name;
    d.settingsPrefix = row.settingsPrefix();
    d.dateLabel = row.dateCaption;
    // The header parts and the warehouse texts must agree: TwoWarehouses goes with both warehouse
    // and inWarehouse, and Warehouse with the first alone.
    if (isTransfer(type)) {
        d.header = {frames::HeaderPart::Staff, frames::HeaderPart::TwoWarehouses, frames::HeaderPart::Remarks};
        d.warehouse = warehouseTexts(QStringLiteral("出库仓库"));
        d.inWarehouse = warehouseTexts(QStringLiteral("入库仓库"));
    } else {
        d.header = {frames::HeaderPart::Staff, frames::HeaderPart::Warehouse, frames::HeaderPart::Remarks};
        d.warehouse = warehouseTexts(row.warehouseCaption());
    }
    d.lines = editorLines();
    const Callers c = callers(type, mode);
    d.pickerCaller = c.product;
    d.barcodeCaller = c.barcode;
    d.productLines = frames::LineKind::Standard;
    d.stockLines = frames::LineKind::Standard;
    d.priceFallback = QStringLiteral("spjj");
    d.applyLinesError = QStringLiteral("保存") + row.name + QStringLiteral("记录时出现错误!");
    // The one further source of lines is the stock picker, which gets the third caller code of the
    // type and mode.
    frames::OtherSource stock;
    stock.caption = QStringLiteral("商品库存信息");
    stock.objectName = QStringLiteral("N1");
    stock.dialogClass = QStringLiteral("Tsp_spkcselect_frm");
    stock.stockCaller = c.stock;
    d.otherSources = {stock};
    d.reportFile = row.printLayout();
    d.memos = memos(type);
    return d;
}

frames::EntrySettingsDescriptor entrySettingsDescriptor(DocumentType type) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    frames::EntrySettingsDescriptor d;
    d.className = row.className(u"glsz");
    d.prefix = row.settingsPrefix();
    // The settings dialog of these types has none of these four.
    d.partner = d.contact = d.taxRate = d.settlement = false;
    if (isTransfer(type)) {
        d.warehouseLabel = QStringLiteral("出库仓库");
        d.inWarehouseLabel = QStringLiteral("入库仓库");
        d.inWarehouseError = QStringLiteral("没有这个入库仓库,请从下拉框中选择!");
    } else {
        d.warehouseLabel = row.warehouseCaption();
    }
    d.warehouseIgnoresCase = true; // the typed text is stored as typed
    d.warehouseFlag = false;
    // Built from warehouseLabel, so it must come after the branch above that sets it. A transfer
    // gives 没有这个出库仓库,请从下拉框中选择!
    d.warehouseError = QStringLiteral("没有这个") + d.warehouseLabel + QStringLiteral(",请从下拉框中选择!");
    return d;
}

} // namespace transfers
