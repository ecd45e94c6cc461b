/*
 * Sets up the shared entry settings window for purchase exchanges and registers it with its global
 * pointer.
 */
#include "documents/purchase/sp_cghhglsz.h"

#include "documents/purchase/purchase_editors.h"
#include "shell/form_registry.h"

Tsp_cghhglsz_frm* sp_cghhglsz_frm = nullptr;

Tsp_cghhglsz_frm::Tsp_cghhglsz_frm(QWidget* parent)
    : EntrySettingsFrame(purchase::entrySettingsDescriptor(purchase::DocType::Exchange), parent) {}

INVFREE_REGISTER_FORM(Tsp_cghhglsz_frm, sp_cghhglsz_frm)
