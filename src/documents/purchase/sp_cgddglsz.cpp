/*
 * Sets up the shared entry settings window for purchase orders and registers it with its global
 * pointer.
 */
#include "documents/purchase/sp_cgddglsz.h"

#include "documents/purchase/purchase_editors.h"
#include "shell/form_registry.h"

Tsp_cgddglsz_frm* sp_cgddglsz_frm = nullptr;

Tsp_cgddglsz_frm::Tsp_cgddglsz_frm(QWidget* parent)
    : EntrySettingsFrame(purchase::entrySettingsDescriptor(purchase::DocType::Order), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgddglsz_frm, sp_cgddglsz_frm)
