/*
 * Runs the settings dialog for Spbs document entry from the descriptor that
 * transfers::entrySettingsDescriptor returns for the type.
 */
#include "documents/stock/sp_spbsglsz.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spbsglsz_frm* sp_spbsglsz_frm = nullptr;

Tsp_spbsglsz_frm::Tsp_spbsglsz_frm(QWidget* parent)
    : EntrySettingsFrame(transfers::entrySettingsDescriptor(frames::DocumentType::Spbs), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbsglsz_frm, sp_spbsglsz_frm)
