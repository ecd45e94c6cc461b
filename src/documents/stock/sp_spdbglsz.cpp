/*
 * Builds the Spdb entry settings dialog from transfers::entrySettingsDescriptor and registers the
 * class with its global pointer, null at start.
 */
#include "documents/stock/sp_spdbglsz.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spdbglsz_frm* sp_spdbglsz_frm = nullptr;

Tsp_spdbglsz_frm::Tsp_spdbglsz_frm(QWidget* parent)
    : EntrySettingsFrame(transfers::entrySettingsDescriptor(frames::DocumentType::Spdb), parent) {}

INVFREE_REGISTER_FORM(Tsp_spdbglsz_frm, sp_spdbglsz_frm)
