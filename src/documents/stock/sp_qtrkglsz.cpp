/*
 * Runs the settings dialog of the other receipt editors from the descriptor that
 * otherEntrySettings returns for Receipt.
 */
#include "documents/stock/sp_qtrkglsz.h"

#include "documents/stock/other_editors.h"
#include "shell/form_registry.h"

Tsp_qtrkglsz_frm* sp_qtrkglsz_frm = nullptr;

Tsp_qtrkglsz_frm::Tsp_qtrkglsz_frm(QWidget* parent)
    : EntrySettingsFrame(stock::otherEntrySettings(stock::OtherType::Receipt), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtrkglsz_frm, sp_qtrkglsz_frm)
