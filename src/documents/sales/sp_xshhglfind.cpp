/*
 * Builds the exchange list's query dialog by handing the shared list query frame the spec for
 * exchanges, then registers it.
 */
#include "documents/sales/sp_xshhglfind.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xshhglfind_frm* sp_xshhglfind_frm = nullptr;

Tsp_xshhglfind_frm::Tsp_xshhglfind_frm(QWidget* parent)
    : ListQueryFrame(sales::listQuerySpec(sales::DialogType::Exchange), parent) {}

INVFREE_REGISTER_FORM(Tsp_xshhglfind_frm, sp_xshhglfind_frm)
