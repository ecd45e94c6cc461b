/*
 * Builds the second receipt picker from receiptPickerSpec(true); its query window has to use the
 * same flag value, true.
 */
#include "documents/purchase/sp_cgzhglselect02.h"

#include "documents/purchase/purchase_pickers.h"
#include "shell/form_registry.h"

Tsp_cgzhglselect02_frm* sp_cgzhglselect02_frm = nullptr;

Tsp_cgzhglselect02_frm::Tsp_cgzhglselect02_frm(QWidget* parent)
    : SourcePickerFrame(purchase::receiptPickerSpec(true), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhglselect02_frm, sp_cgzhglselect02_frm)
