/*
 * Builds a delivery picker from the spec requested with true; sp_xschglselect02find requests its
 * query spec with the same value.
 */
#include "documents/sales/sp_xschglselect02.h"

#include "documents/sales/sales_pickers.h"
#include "shell/form_registry.h"

Tsp_xschglselect02_frm* sp_xschglselect02_frm = nullptr;

Tsp_xschglselect02_frm::Tsp_xschglselect02_frm(QWidget* parent)
    : SourcePickerFrame(sales::deliveryPickerSpec(true), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschglselect02_frm, sp_xschglselect02_frm)
