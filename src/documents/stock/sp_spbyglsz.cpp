/*
 * Runs the settings dialog for Spby document entry from the descriptor that
 * transfers::entrySettingsDescriptor returns for the type.
 */
#include "documents/stock/sp_spbyglsz.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spbyglsz_frm* sp_spbyglsz_frm = nullptr;

Tsp_spbyglsz_frm::Tsp_spbyglsz_frm(QWidget* parent)
    : EntrySettingsFrame(transfers::entrySettingsDescriptor(frames::DocumentType::Spby), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbyglsz_frm, sp_spbyglsz_frm)
