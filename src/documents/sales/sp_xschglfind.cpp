/*
 * Builds the delivery list's query dialog by handing the shared list query frame the spec for
 * deliveries, then registers it.
 */
#include "documents/sales/sp_xschglfind.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xschglfind_frm* sp_xschglfind_frm = nullptr;

Tsp_xschglfind_frm::Tsp_xschglfind_frm(QWidget* parent)
    : ListQueryFrame(sales::listQuerySpec(sales::DialogType::Delivery), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschglfind_frm, sp_xschglfind_frm)
