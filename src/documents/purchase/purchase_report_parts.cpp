/*
 * Builds the pieces that purchase report windows and their query dialogs have in common: filter
 * inputs, a date range, window settings and the leading product columns. Each function returns a
 * fresh value, so a caller may append to it or change it without touching another report. The
 * aliases a and b are fixed in the inputs here, so a statement filtered by them must offer both;
 * columns that differ between reports come in through FilterColumns.
 */
#include "documents/purchase/purchase_report_parts.h"

#include "frames/document_report.h"

namespace purchase {

using frames::InputKind;
using frames::Match;
using frames::Picker;
using frames::QueryInput;

// The two codes are compared with the fixed b.spbh and a.wldwbh; names, barcode, size and category
// take their column from c.
QList<QueryInput> receiptFilterInputs(const FilterColumns& c) {
    return {
        frames::withPicker(
            frames::queryText(QStringLiteral("商品编号"), QStringLiteral("Edit50"), QStringLiteral("b.spbh")),
            Picker::Product, QStringLiteral("SpeedButton6")),
        frames::queryText(QStringLiteral("商品名称%"), QStringLiteral("Edit51"), c.productName, Match::Contains),
        frames::queryText(QStringLiteral("条形码%"), QStringLiteral("Edit52"), c.barcode, Match::Contains),
        frames::queryText(QStringLiteral("商品规格%"), QStringLiteral("Edit53"), c.size, Match::Contains),
        frames::treeInput(Picker::Category, QStringLiteral("分类名称"), QStringLiteral("Edit54"), c.category,
                          QStringLiteral("SpeedButton8")),
        frames::withPicker(
            frames::queryText(QStringLiteral("供应商编号"), QStringLiteral("Edit55"), QStringLiteral("a.wldwbh")),
            Picker::Partner, QStringLiteral("SpeedButton3")),
        frames::queryText(QStringLiteral("供应商名称%"), QStringLiteral("Edit56"), c.supplierName,
                          Match::Contains),
        warehouseInput(),
    };
}

QueryInput warehouseInput() {
    QueryInput in = frames::withPicker(
        frames::queryText(QStringLiteral("入库仓库"), QStringLiteral("ComboBox120"), QStringLiteral("a.ckmc")),
        Picker::Warehouses, QStringLiteral("SpeedButton81"));
    // Set after queryText and withPicker, so Warehouse is the kind that stands.
    in.kind = InputKind::Warehouse;
    // The items are ckmc values, the same field the condition compares on the receipt.
    in.itemsSql = QStringLiteral("select ckmc from sp_ckb order by ckmc");
    in.fill = frames::Fill::OnShow;
    return in;
}

QueryInput receiptDateRange() {
    QueryInput in = frames::queryText(QStringLiteral("进货日期"), QStringLiteral("DateTimePicker1"),
                                      QStringLiteral("a.kdrq"));
    // One input covers both pickers, and both ends of the range test a.kdrq.
    in.kind = InputKind::DateRange;
    in.widget2 = QStringLiteral("DateTimePicker2");
    in.dateFormat = QStringLiteral("yyyy年M月d日");
    return in;
}

frames::ReportSpec queriedReportSpec(const QString& className, const QString& caption, const QString& fileKey,
                                     const QString& emptyCondition) {
    frames::ReportSpec s;
    s.className = className;
    s.caption = caption;
    s.exportTitle = caption;
    s.initialCondition = emptyCondition;
    // The key cgjgfxb gives table/cgjgfxb here and report/sp_cgjgfxb.frf below.
    s.layoutFile = QStringLiteral("table/") + fileKey;
    s.printLayout = QStringLiteral("report/sp_") + fileKey + QStringLiteral(".frf");
    s.printCaption = caption + QStringLiteral("打印");
    s.designCaption = caption + QStringLiteral("设计");
    // chopped drops the last four characters, "_frm": Tsp_cgjgfxb_frm becomes Tsp_cgjgfxb and then
    // Tsp_cgjgfxbfind_frm. A className must end that way, and its dialog class must be named to
    // match.
    s.queryDialog = className.chopped(4) + QStringLiteral("find_frm");
    s.chooserWidth = 180;
    return s;
}

QList<frames::ReportColumn> productColumns() {
    return QList<frames::ReportColumn>{frames::catalogued(QStringLiteral("spbh")).counting()} +
           frames::catalogued({"spmc", "spgg", "spflmc", "spdwmc"});
}

} // namespace purchase
