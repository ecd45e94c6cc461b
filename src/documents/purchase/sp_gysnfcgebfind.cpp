/*
 * Asks for receipt filters and a year, then fills the yearly supplier report. The base frame calls
 * the run function with the finished filter.
 */
#include "documents/purchase/sp_gysnfcgebfind.h"

#include "documents/purchase/purchase_report_parts.h"
#include "documents/purchase/purchase_yearly_sql.h"
#include "frames/report_window.h"
#include "shell/form_registry.h"

Tsp_gysnfcgebfind_frm* sp_gysnfcgebfind_frm = nullptr;

namespace {

frames::ReportQuerySpec dialogSpec() {
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_gysnfcgebfind_frm");
    // The dialog is tied to its window by this string, so it has to change together with the
    // report's class name.
    s.reportClass = QStringLiteral("Tsp_gysnfcgeb_frm");
    // The supplier's name is the partner's current one.
    s.inputs = purchase::receiptFilterInputs({QStringLiteral("e.spmc"), QStringLiteral("e.sptxm"),
                                              QStringLiteral("e.spgg"), QStringLiteral("e.spflbh"),
                                              QStringLiteral("c.wldwmc")});
    s.inputs << frames::yearInput();
    s.warehouseMessage = purchase::kWarehouseMessage;
    // The year goes to the statement as an argument of its own beside the filter, and the result
    // is loaded into the report window's ADOQuery1.
    s.run = [](frames::ReportQueryFrame& dialog, const db::Condition& filter) {
        purchase::yearlySupplierStatement(dialog.chosenYear(), filter).load(*dialog.report()->ADOQuery1);
    };
    return s;
}

} // namespace

Tsp_gysnfcgebfind_frm::Tsp_gysnfcgebfind_frm(QWidget* parent) : ReportQueryFrame(dialogSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_gysnfcgebfind_frm, sp_gysnfcgebfind_frm)
