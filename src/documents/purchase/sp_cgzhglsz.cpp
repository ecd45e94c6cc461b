/*
 * Builds the entry settings window for purchase receipts from the settings descriptor that
 * purchase_editors supplies for DocType::Receipt.
 */
#include "documents/purchase/sp_cgzhglsz.h"

#include "documents/purchase/purchase_editors.h"
#include "shell/form_registry.h"

Tsp_cgzhglsz_frm* sp_cgzhglsz_frm = nullptr;

Tsp_cgzhglsz_frm::Tsp_cgzhglsz_frm(QWidget* parent)
    : EntrySettingsFrame(purchase::entrySettingsDescriptor(purchase::DocType::Receipt), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhglsz_frm, sp_cgzhglsz_frm)
