/*
 * Asks for a warehouse and a year, then loads the overall yearly report.
 */
#include "documents/purchase/sp_nfcgebfind.h"

#include "documents/purchase/purchase_report_parts.h"
#include "documents/purchase/purchase_yearly_sql.h"
#include "frames/report_window.h"
#include "shell/form_registry.h"

Tsp_nfcgebfind_frm* sp_nfcgebfind_frm = nullptr;

namespace {

frames::ReportQuerySpec dialogSpec() {
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_nfcgebfind_frm");
    s.reportClass = QStringLiteral("Tsp_nfcgeb_frm");
    s.inputs = {purchase::warehouseInput(), frames::yearInput()};
    s.warehouseMessage = purchase::kWarehouseMessage;
    s.run = [](frames::ReportQueryFrame& dialog, const db::Condition& filter) {
        frames::ReportWindowFrame* report = dialog.report();
        // Without an open report there is nothing to fill, so the run stops with an exception
        // before a statement is built.
        if (!report) throw std::runtime_error("the yearly report is not open");
        // Read once, so that the statement and the window are given the same year.
        const int year = dialog.chosenYear();
        report->loadYear(purchase::yearlyOverallStatement(year, filter), year);
    };
    return s;
}

} // namespace

Tsp_nfcgebfind_frm::Tsp_nfcgebfind_frm(QWidget* parent) : ReportQueryFrame(dialogSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_nfcgebfind_frm, sp_nfcgebfind_frm)
