/*
 * Builds the return list's query dialog by handing the shared list query frame the spec for
 * returns, then registers it.
 */
#include "documents/sales/sp_xsthglfind.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xsthglfind_frm* sp_xsthglfind_frm = nullptr;

Tsp_xsthglfind_frm::Tsp_xsthglfind_frm(QWidget* parent)
    : ListQueryFrame(sales::listQuerySpec(sales::DialogType::Return), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsthglfind_frm, sp_xsthglfind_frm)
