/*
 * Builds the Spdb list query dialog from stock::stockListQuery and registers the class with its
 * global pointer, null at start.
 */
#include "documents/stock/sp_spdbglfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_spdbglfind_frm* sp_spdbglfind_frm = nullptr;

Tsp_spdbglfind_frm::Tsp_spdbglfind_frm(QWidget* parent)
    : ListQueryFrame(stock::stockListQuery(frames::DocumentType::Spdb), parent) {}

INVFREE_REGISTER_FORM(Tsp_spdbglfind_frm, sp_spdbglfind_frm)
