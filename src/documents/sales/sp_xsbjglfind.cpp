/*
 * Builds the quotation list's query dialog by handing the shared list query frame the spec for
 * quotations, then registers it.
 */
#include "documents/sales/sp_xsbjglfind.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xsbjglfind_frm* sp_xsbjglfind_frm = nullptr;

Tsp_xsbjglfind_frm::Tsp_xsbjglfind_frm(QWidget* parent)
    : ListQueryFrame(sales::listQuerySpec(sales::DialogType::Quotation), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsbjglfind_frm, sp_xsbjglfind_frm)
