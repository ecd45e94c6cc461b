/*
 * Builds a delivery picker from the spec requested with false; sp_xschglselectfind requests its
 * query spec with the same value.
 */
#include "documents/sales/sp_xschglselect.h"

#include "documents/sales/sales_pickers.h"
#include "shell/form_registry.h"

Tsp_xschglselect_frm* sp_xschglselect_frm = nullptr;

Tsp_xschglselect_frm::Tsp_xschglselect_frm(QWidget* parent)
    : SourcePickerFrame(sales::deliveryPickerSpec(false), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschglselect_frm, sp_xschglselect_frm)
