/*
 * Asks for receipt filters and a year, then fills the yearly product report. The base frame calls
 * the run function with the finished filter.
 */
#include "documents/purchase/sp_spnfcgebfind.h"

#include "documents/purchase/purchase_report_parts.h"
#include "documents/purchase/purchase_yearly_sql.h"
#include "frames/report_window.h"
#include "shell/form_registry.h"

Tsp_spnfcgebfind_frm* sp_spnfcgebfind_frm = nullptr;

namespace {

frames::ReportQuerySpec dialogSpec() {
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_spnfcgebfind_frm");
    // Has to match the report window's class name, which ties the two together by string.
    s.reportClass = QStringLiteral("Tsp_spnfcgeb_frm");
    // The supplier's name is the one the receipt keeps.
    s.inputs = purchase::receiptFilterInputs({QStringLiteral("e.spmc"), QStringLiteral("e.sptxm"),
                                              QStringLiteral("e.spgg"), QStringLiteral("e.spflbh"),
                                              QStringLiteral("a.wldwmc")});
    s.inputs << frames::yearInput();
    s.warehouseMessage = purchase::kWarehouseMessage;
    // The chosen year is passed beside the filter, and the statement's rows are loaded into the
    // report window's ADOQuery1.
    s.run = [](frames::ReportQueryFrame& dialog, const db::Condition& filter) {
        purchase::yearlyProductStatement(dialog.chosenYear(), filter).load(*dialog.report()->ADOQuery1);
    };
    return s;
}

} // namespace

Tsp_spnfcgebfind_frm::Tsp_spnfcgebfind_frm(QWidget* parent) : ReportQueryFrame(dialogSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_spnfcgebfind_frm, sp_spnfcgebfind_frm)
