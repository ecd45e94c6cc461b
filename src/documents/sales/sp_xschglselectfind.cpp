/*
 * Builds the query dialog for the delivery picker with the flag false, which has to match the
 * value in sp_xschglselect.
 */
#include "documents/sales/sp_xschglselectfind.h"

#include "documents/sales/sales_pickers.h"
#include "shell/form_registry.h"

Tsp_xschglselectfind_frm* sp_xschglselectfind_frm = nullptr;

Tsp_xschglselectfind_frm::Tsp_xschglselectfind_frm(QWidget* parent)
    : ListQueryFrame(sales::deliveryPickerQuerySpec(false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschglselectfind_frm, sp_xschglselectfind_frm)
