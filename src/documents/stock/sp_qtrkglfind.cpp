/*
 * Asks for the conditions of the other receipts list, with otherListQuery describing the dialog
 * that ListQueryFrame runs.
 */
#include "documents/stock/sp_qtrkglfind.h"

#include "documents/stock/other_lists.h"
#include "shell/form_registry.h"

Tsp_qtrkglfind_frm* sp_qtrkglfind_frm = nullptr;

Tsp_qtrkglfind_frm::Tsp_qtrkglfind_frm(QWidget* parent)
    : ListQueryFrame(stock::otherListQuery(stock::OtherType::Receipt), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtrkglfind_frm, sp_qtrkglfind_frm)
