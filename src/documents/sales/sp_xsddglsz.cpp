/*
 * Builds the order entry settings dialog from the descriptor for that dialog type and registers it
 * with its global pointer.
 */
#include "documents/sales/sp_xsddglsz.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xsddglsz_frm* sp_xsddglsz_frm = nullptr;

Tsp_xsddglsz_frm::Tsp_xsddglsz_frm(QWidget* parent)
    : EntrySettingsFrame(sales::entrySettingsDescriptor(sales::DialogType::Order), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsddglsz_frm, sp_xsddglsz_frm)
