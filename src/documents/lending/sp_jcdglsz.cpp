/*
 * Defines the entry-settings dialog for lend-out documents; its whole content comes from
 * lendingEntrySettings for LendOut.
 */
#include "documents/lending/sp_jcdglsz.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcdglsz_frm* sp_jcdglsz_frm = nullptr;

Tsp_jcdglsz_frm::Tsp_jcdglsz_frm(QWidget* parent)
    : EntrySettingsFrame(lending::lendingEntrySettings(lending::LendingType::LendOut), parent) {}

INVFREE_REGISTER_FORM(Tsp_jcdglsz_frm, sp_jcdglsz_frm)
