/*
 * Runs the settings dialog of the other issue editors from the descriptor that otherEntrySettings
 * returns for Issue.
 */
#include "documents/stock/sp_qtckglsz.h"

#include "documents/stock/other_editors.h"
#include "shell/form_registry.h"

Tsp_qtckglsz_frm* sp_qtckglsz_frm = nullptr;

Tsp_qtckglsz_frm::Tsp_qtckglsz_frm(QWidget* parent)
    : EntrySettingsFrame(stock::otherEntrySettings(stock::OtherType::Issue), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtckglsz_frm, sp_qtckglsz_frm)
