/*
 * Builds a receipt picker from receiptPickerSpec(false); Tsp_cgzhglselect02_frm is the same frame
 * with the flag set to true.
 */
#include "documents/purchase/sp_cgzhglselect.h"

#include "documents/purchase/purchase_pickers.h"
#include "shell/form_registry.h"

Tsp_cgzhglselect_frm* sp_cgzhglselect_frm = nullptr;

Tsp_cgzhglselect_frm::Tsp_cgzhglselect_frm(QWidget* parent)
    : SourcePickerFrame(purchase::receiptPickerSpec(false), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhglselect_frm, sp_cgzhglselect_frm)
