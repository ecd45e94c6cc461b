/*
 * Defines the entry-settings dialog for returns of lent goods; its whole content comes from
 * lendingEntrySettings for ReturnLent.
 */
#include "documents/lending/sp_jcghdglsz.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcghdglsz_frm* sp_jcghdglsz_frm = nullptr;

Tsp_jcghdglsz_frm::Tsp_jcghdglsz_frm(QWidget* parent)
    : EntrySettingsFrame(lending::lendingEntrySettings(lending::LendingType::ReturnLent), parent) {}

INVFREE_REGISTER_FORM(Tsp_jcghdglsz_frm, sp_jcghdglsz_frm)
