#include "documents/stock/transfer_documents.h"

namespace transfers {
namespace {

using frames::DocumentType;
using frames::Footer;
using frames::LineField;
using frames::Mask;
using frames::reportColumn;

bool isTransfer(DocumentType t) { return t == DocumentType::Spdb; }

// The caller codes of the pickers: product button, several bar-code matches, stock picker.
struct Callers {
    int product, barcode, stock;
};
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

QList<frames::ReportColumn> headerColumns(const frames::DocumentTypeRow& row) {
    QList<frames::ReportColumn> c;
    c << reportColumn("djbh", "单据编号", 88, Mask::Plain, Footer::None, "记录数")
      << reportColumn("kdrq", row.dateCaption.toUtf8().constData(), 70, Mask::Date, Footer::Count, "");
    if (isTransfer(row.type))
        c << reportColumn("ckckmc", "出库仓库", 80) << reportColumn("rkckmc", "入库仓库", 80);
    else
        c << reportColumn("ckmc", row.warehouseCaption().toUtf8().constData(), 80);
    c << reportColumn("ze", "总额", 70, Mask::Amount, Footer::Sum, "") << reportColumn("sfsh", "审核", 40)
      << reportColumn("shrxm", "审核人", 50) << reportColumn("sfzf", "作废", 40)
      << reportColumn("zfrxm", "作废人", 50) << reportColumn("jbrxm", "经办人", 50)
      << reportColumn("czyxm", "操作员", 50) << reportColumn("czrq", "操作日期", 110)
      << reportColumn("shrq", "审核日期", 110) << reportColumn("zfrq", "作废日期", 110)
      << reportColumn("bz", "备注", 150);
    return c;
}

QList<frames::ReportColumn> lineColumns() {
    return {reportColumn("spbh", "商品编号", 60, Mask::Plain, Footer::Count, "记录数"),
            reportColumn("spmc", "商品名称", 100),
            reportColumn("spgg", "商品规格", 60),
            reportColumn("spflmc", "分类名称", 60),
            reportColumn("spdwmc", "单位", 60),
            reportColumn("sl", "数量", 60, Mask::Quantity, Footer::Sum, "总计"),
            reportColumn("dj", "单价", 60, Mask::Price),
            reportColumn("je", "金额", 60, Mask::Amount, Footer::Sum, "总额"),
            reportColumn("sptxm", "条形码", 90),
            reportColumn("bz", "备注", 150)};
}

// What the list and the editors print: the transfer names both warehouses, the others one.
QList<QPair<QString, QString>> memos(DocumentType t) {
    QList<QPair<QString, QString>> m;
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
    QList<LineField> lines = frames::pricedLineFields();
    for (LineField& f : lines)
        if (f.field == QLatin1String("sptxm")) f.width = 100;
    return lines;
}

frames::WarehouseTexts warehouseTexts(const QString& label) {
    return {label, label + QStringLiteral("不能为空!"), label + QStringLiteral("不存在!"), true};
}


} // namespace

frames::DocumentListSpec documentListSpec(DocumentType type) {
    const frames::DocumentTypeRow& row = frames::documentType(type);
    frames::DocumentListSpec s = frames::documentListSpec(row);
    s.headerColumns = headerColumns(row);
    s.lineColumns = lineColumns();
    s.memos = memos(type);
    s.auditCaption = QStringLiteral("审核&S");
    return s;
}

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
    d.warehouseError = QStringLiteral("没有这个") + d.warehouseLabel + QStringLiteral(",请从下拉框中选择!");
    return d;
}

} // namespace transfers
