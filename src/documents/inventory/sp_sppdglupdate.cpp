/*
 * Opens the shared count editor in Modify mode and registers it as a form.
 */
#include "documents/inventory/sp_sppdglupdate.h"

#include "shell/form_registry.h"

Tsp_sppdglupdate_frm* sp_sppdglupdate_frm = nullptr;

Tsp_sppdglupdate_frm::Tsp_sppdglupdate_frm(QWidget* parent) : CountEditor(frames::EditorMode::Modify, parent) {}

INVFREE_REGISTER_FORM(Tsp_sppdglupdate_frm, sp_sppdglupdate_frm)
