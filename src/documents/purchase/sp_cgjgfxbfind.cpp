/*
 * Asks for the filter of the price analysis report and, when run, fills that report's query with
 * the resulting statement.
 */
#include "documents/purchase/sp_cgjgfxbfind.h"

#include "documents/purchase/purchase_price_sql.h"
#include "documents/purchase/purchase_report_parts.h"
#include "frames/report_window.h"
#include "shell/form_registry.h"

Tsp_cgjgfxbfind_frm* sp_cgjgfxbfind_frm = nullptr;

namespace {

// The filter columns follow the member order of FilterColumns. Their aliases c and d belong to the
// price statement, so both must change together; the category is compared by spflbh.
frames::ReportQuerySpec dialogSpec() {
    frames::ReportQuerySpec s;
    s.className = QStringLiteral("Tsp_cgjgfxbfind_frm");
    // Has to equal the className that the report window sets for itself.
    s.reportClass = QStringLiteral("Tsp_cgjgfxb_frm");
    // Names are compared with the current ones of the product and the partner.
    s.inputs = purchase::receiptFilterInputs({QStringLiteral("c.spmc"), QStringLiteral("c.sptxm"),
                                              QStringLiteral("c.spgg"), QStringLiteral("c.spflbh"),
                                              QStringLiteral("d.wldwmc")});
    s.inputs << purchase::receiptDateRange();
    s.warehouseMessage = purchase::kWarehouseMessage;
    // load closes and reopens the report's query, so the new rows replace those shown before.
    s.run = [](frames::ReportQueryFrame& dialog, const db::Condition& filter) {
        purchase::priceAnalysisStatement(filter).load(*dialog.report()->ADOQuery1);
    };
    return s;
}

} // namespace

Tsp_cgjgfxbfind_frm::Tsp_cgjgfxbfind_frm(QWidget* parent) : ReportQueryFrame(dialogSpec(), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgjgfxbfind_frm, sp_cgjgfxbfind_frm)
