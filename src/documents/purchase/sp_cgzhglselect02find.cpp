/*
 * Builds the query window that goes with Tsp_cgzhglselect02_frm, so both pass true to their
 * receipt picker spec functions.
 */
#include "documents/purchase/sp_cgzhglselect02find.h"

#include "documents/purchase/purchase_find.h"
#include "shell/form_registry.h"

Tsp_cgzhglselect02find_frm* sp_cgzhglselect02find_frm = nullptr;

Tsp_cgzhglselect02find_frm::Tsp_cgzhglselect02find_frm(QWidget* parent)
    : ListQueryFrame(purchase::receiptPickerQuerySpec(true), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhglselect02find_frm, sp_cgzhglselect02find_frm)
