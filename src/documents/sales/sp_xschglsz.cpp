/*
 * Builds the delivery entry settings dialog from the descriptor for that dialog type and registers
 * it with its global pointer.
 */
#include "documents/sales/sp_xschglsz.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xschglsz_frm* sp_xschglsz_frm = nullptr;

Tsp_xschglsz_frm::Tsp_xschglsz_frm(QWidget* parent)
    : EntrySettingsFrame(sales::entrySettingsDescriptor(sales::DialogType::Delivery), parent) {}

INVFREE_REGISTER_FORM(Tsp_xschglsz_frm, sp_xschglsz_frm)
