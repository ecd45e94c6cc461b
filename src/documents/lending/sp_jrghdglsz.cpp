/*
 * Defines the entry-settings dialog for returns of borrowed goods; its whole content comes from
 * lendingEntrySettings for ReturnBorrowed.
 */
#include "documents/lending/sp_jrghdglsz.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jrghdglsz_frm* sp_jrghdglsz_frm = nullptr;

Tsp_jrghdglsz_frm::Tsp_jrghdglsz_frm(QWidget* parent)
    : EntrySettingsFrame(lending::lendingEntrySettings(lending::LendingType::ReturnBorrowed), parent) {}

INVFREE_REGISTER_FORM(Tsp_jrghdglsz_frm, sp_jrghdglsz_frm)
