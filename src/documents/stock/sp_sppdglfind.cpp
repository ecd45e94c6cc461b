/*
 * Builds the Sppd list query dialog from stock::stockListQuery and registers the class with its
 * global pointer, null at start.
 */
#include "documents/stock/sp_sppdglfind.h"

#include "documents/stock/stock_reports.h"
#include "shell/form_registry.h"

Tsp_sppdglfind_frm* sp_sppdglfind_frm = nullptr;

Tsp_sppdglfind_frm::Tsp_sppdglfind_frm(QWidget* parent)
    : ListQueryFrame(stock::stockListQuery(frames::DocumentType::Sppd), parent) {}

INVFREE_REGISTER_FORM(Tsp_sppdglfind_frm, sp_sppdglfind_frm)
