/*
 * Builds the exchange entry settings dialog from the descriptor for that dialog type and registers
 * it with its global pointer.
 */
#include "documents/sales/sp_xshhglsz.h"

#include "documents/sales/sales_find.h"
#include "shell/form_registry.h"

Tsp_xshhglsz_frm* sp_xshhglsz_frm = nullptr;

Tsp_xshhglsz_frm::Tsp_xshhglsz_frm(QWidget* parent)
    : EntrySettingsFrame(sales::entrySettingsDescriptor(sales::DialogType::Exchange), parent) {}

INVFREE_REGISTER_FORM(Tsp_xshhglsz_frm, sp_xshhglsz_frm)
