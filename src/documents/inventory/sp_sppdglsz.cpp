/*
 * Builds the settings dialog for stock count entry by passing countSettingsDescriptor() to the
 * generic settings frame, and registers it.
 */
#include "documents/inventory/sp_sppdglsz.h"

#include "documents/inventory/count_documents.h"
#include "shell/form_registry.h"

Tsp_sppdglsz_frm* sp_sppdglsz_frm = nullptr;

Tsp_sppdglsz_frm::Tsp_sppdglsz_frm(QWidget* parent)
    : EntrySettingsFrame(inventory::countSettingsDescriptor(), parent) {}

INVFREE_REGISTER_FORM(Tsp_sppdglsz_frm, sp_sppdglsz_frm)
