/*
 * Builds the query dialog for the delivery picker with the flag true, which has to match the value
 * passed in sp_xschglselect02.
 */
#include "documents/sales/sp_xschglselect02find.h"

#include "documents/sales/sales_pickers.h"
#include "shell/form_registry.h"

Tsp_xschglselect02find_frm* sp_xschglselect02find_frm = nullptr;

Tsp_xschglselect02find_frm::Tsp_xschglselect02find_frm(QWidget* parent)
    : ListQueryFrame(sales::deliveryPickerQuerySpec(true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschglselect02find_frm, sp_xschglselect02find_frm)
