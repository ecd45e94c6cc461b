/*
 * Asks for the conditions of the other issues list, with otherListQuery describing the dialog that
 * ListQueryFrame runs.
 */
#include "documents/stock/sp_qtckglfind.h"

#include "documents/stock/other_lists.h"
#include "shell/form_registry.h"

Tsp_qtckglfind_frm* sp_qtckglfind_frm = nullptr;

Tsp_qtckglfind_frm::Tsp_qtckglfind_frm(QWidget* parent)
    : ListQueryFrame(stock::otherListQuery(stock::OtherType::Issue), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtckglfind_frm, sp_qtckglfind_frm)
