/*
 * Builds the quotation entry settings dialog from the descriptor for that dialog type and
 * registers it with its global pointer.
 */
#include "documents/sales/sp_xsbjglsz.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xsbjglsz_frm* sp_xsbjglsz_frm = nullptr;

Tsp_xsbjglsz_frm::Tsp_xsbjglsz_frm(QWidget* parent)
    : EntrySettingsFrame(sales::entrySettingsDescriptor(sales::DialogType::Quotation), parent) {}

INVFREE_REGISTER_FORM(Tsp_xsbjglsz_frm, sp_xsbjglsz_frm)
