/*
 * Asks for receipt filters and a date range, then fills the price history report.
 */
#include "documents/purchase/sp_splsjgbfind.h"

#include "documents/purchase/purchase_price_sql.h"
#include "documents/purchase/purchase_report_parts.h"
#include "frames/report_window.h"
#include "shell/form_registry.h"

Tsp_splsjgbfind_frm* sp_splsjgbfind_frm = nullptr;

namespace {

frames::ReportQuerySpec dialogSpec() {
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_splsjgbfind_frm");
    // Has to match the class name of the report window, which is named here by string and not by
    // type.
    s.reportClass = QStringLiteral("Tsp_splsjgb_frm");
    // Names are compared with those the lines and the receipt keep.
    s.inputs = purchase::receiptFilterInputs({QStringLiteral("b.spmc"), QStringLiteral("b.sptxm"),
                                              QStringLiteral("b.spgg"), QStringLiteral("b.spflbh"),
                                              QStringLiteral("a.wldwmc")});
    s.inputs << purchase::receiptDateRange();
    s.warehouseMessage = purchase::kWarehouseMessage;
    // The date range is one of the inputs, so the filter is the statement's single argument, where
    // the yearly dialogs also pass a year. The result goes into the report window's ADOQuery1.
    s.run = [](frames::ReportQueryFrame& dialog, const db::Condition& filter) {
        purchase::priceHistoryStatement(filter).load(*dialog.report()->ADOQuery1);
    };
    return s;
}

} // namespace

Tsp_splsjgbfind_frm::Tsp_splsjgbfind_frm(QWidget* parent) : ReportQueryFrame(dialogSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_splsjgbfind_frm, sp_splsjgbfind_frm)
