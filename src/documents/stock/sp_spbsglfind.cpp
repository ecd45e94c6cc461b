/*
 * Asks for the conditions of the Spbs list; stockListQuery describes the dialog, while the list's
 * own spec comes from transfers.
 */
#include "documents/stock/sp_spbsglfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbsglfind_frm* sp_spbsglfind_frm = nullptr;

Tsp_spbsglfind_frm::Tsp_spbsglfind_frm(QWidget* parent)
    : ListQueryFrame(stock::stockListQuery(frames::DocumentType::Spbs), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbsglfind_frm, sp_spbsglfind_frm)
