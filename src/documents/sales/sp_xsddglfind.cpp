/*
 * Builds the order list's query dialog by handing the shared list query frame the spec for orders,
 * then registers it.
 */
#include "documents/sales/sp_xsddglfind.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xsddglfind_frm* sp_xsddglfind_frm = nullptr;

Tsp_xsddglfind_frm::Tsp_xsddglfind_frm(QWidget* parent)
    : ListQueryFrame(sales::listQuerySpec(sales::DialogType::Order), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsddglfind_frm, sp_xsddglfind_frm)
