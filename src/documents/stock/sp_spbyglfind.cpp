/*
 * Asks for the conditions of the Spby list; stockListQuery describes the dialog, while the list's
 * own spec comes from transfers.
 */
#include "documents/stock/sp_spbyglfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spbyglfind_frm* sp_spbyglfind_frm = nullptr;

Tsp_spbyglfind_frm::Tsp_spbyglfind_frm(QWidget* parent)
    : ListQueryFrame(stock::stockListQuery(frames::DocumentType::Spby), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbyglfind_frm, sp_spbyglfind_frm)
