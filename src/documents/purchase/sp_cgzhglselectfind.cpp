/*
 * Builds the query window that goes with Tsp_cgzhglselect_frm, so both pass false to their spec
 * functions.
 */
#include "documents/purchase/sp_cgzhglselectfind.h"

#include "documents/purchase/purchase_find.h"
#include "shell/form_registry.h"

Tsp_cgzhglselectfind_frm* sp_cgzhglselectfind_frm = nullptr;

Tsp_cgzhglselectfind_frm::Tsp_cgzhglselectfind_frm(QWidget* parent)
    : ListQueryFrame(purchase::receiptPickerQuerySpec(false), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhglselectfind_frm, sp_cgzhglselectfind_frm)
