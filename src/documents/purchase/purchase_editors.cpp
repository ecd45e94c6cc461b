#include "documents/purchase/purchase_editors.h"

#include "documents/purchase/purchase_lists.h"

namespace purchase {
namespace {

using frames::LineField;

LineField field(const char* name, const char* label, int width = 0, int size = 100) {
    LineField f;
    f.name = QString::fromLatin1(name);
    f.label = QString::fromUtf8(label);
    f.width = width;
    f.size = size;
    return f;
}

LineField figure(const char* name, const char* label, const char* footer = "",
                 LineField::Figure sum = LineField::None) {
    LineField f = field(name, label, 60);
    f.type = db::FieldType::Float;
    f.editable = true;
    f.footerLabel = QString::fromUtf8(footer);
    f.figure = sum;
    return f;
}

// The line buffer in its field order; the grid shows the columns in the order of `shown`.
QList<LineField> orderLines() {
    LineField spbh = field("spbh", "商品编号", 60);
    spbh.footerLabel = QStringLiteral("记录数");
    spbh.figure = LineField::Count;
    LineField bz = field("bz", "备注", 150, 250);
    bz.editable = true;
    // Grid order: spbh spmc spgg spflmc spdwmc sl dj bz je sptxm sqdh; the rest is hidden.
    return {spbh,
            field("spmc", "商品名称", 100),
            field("spgg", "商品规格", 60),
            field("spflmc", "分类名称", 60),
            field("spdwmc", "单位", 60),
            figure("sl", "数量", "总计", LineField::Sum),
            figure("dj", "单价"),
            bz,
            figure("je", "金额", "总额", LineField::Sum),
            field("sptxm", "条形码", 100),
            field("sqdh", "申请单号", 88),
            field("djbh", "单据编号"),
            field("spflbh", "分类编号", 0, 250)};
}

} // namespace

frames::DocumentEditorDescriptor documentEditorDescriptor(DocType type, frames::EditorMode mode) {
    frames::DocumentEditorDescriptor d;
    const frames::DocumentListSpec list = documentListSpec(type);
    d.mode = mode;
    d.listClass = list.className;
    d.headerTable = list.headerTable;
    d.lineTable = list.lineTable;
    d.reportFile = list.reportFile;
    d.memos = list.memos;
    const bool isNew = mode == frames::EditorMode::New;
    switch (type) {
    case DocType::Order:
        d.className = isNew ? QStringLiteral("Tsp_cgddgladd_frm") : QStringLiteral("Tsp_cgddglupdate_frm");
        d.caption = isNew ? QStringLiteral("添加采购订单") : QStringLiteral("修改采购订单");
        d.numberCode = QStringLiteral("CD");
        d.numberName = QStringLiteral("采购订单");
        d.settingsPrefix = QStringLiteral("cgddgl_");
        d.dateLabel = QStringLiteral("订单日期");
        d.paymentDue = d.contact = d.taxRate = d.settlement = true;
        d.lines = orderLines();
        d.pickerCaller = isNew ? 11 : 13;
        d.barcodeCaller = isNew ? 12 : 14;
        d.applyLinesError = QStringLiteral("保存采购订单记录时出现错误!");
        d.otherSources = {
            {QStringLiteral("采购申请"), QStringLiteral("MenuItem1"), QString()},
            {QStringLiteral("供应商--商品关联"), QStringLiteral("MenuItem2"),
             QStringLiteral("Tsp_gys_spglselect_frm"), true},
            {QStringLiteral("库存报警信息"), QStringLiteral("N1"), QStringLiteral("Tsp_kcbjselect_frm")}};
        break;
    case DocType::Receipt:
    case DocType::Exchange:
        // Their editors are members of their own; only the settings dialogs exist so far.
        break;
    }
    return d;
}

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
        d.priceSources = {QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("7")};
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
