/*
 * Builds the return entry settings dialog from the descriptor for that dialog type and registers
 * it with its global pointer.
 */
#include "documents/sales/sp_xsthglsz.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xsthglsz_frm* sp_xsthglsz_frm = nullptr;

Tsp_xsthglsz_frm::Tsp_xsthglsz_frm(QWidget* parent)
    : EntrySettingsFrame(sales::entrySettingsDescriptor(sales::DialogType::Return), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsthglsz_frm, sp_xsthglsz_frm)
