/*
 * Opens the editor for an existing other receipt; it differs from sp_qtrkgladd in passing mode
 * Modify, which keeps the lines' bar codes.
 */
#include "documents/stock/sp_qtrkglupdate.h"

#include "documents/stock/other_editors.h"
#include "shell/form_registry.h"

Tsp_qtrkglupdate_frm* sp_qtrkglupdate_frm = nullptr;

Tsp_qtrkglupdate_frm::Tsp_qtrkglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(stock::otherEditorDescriptor(stock::OtherType::Receipt, frames::EditorMode::Modify),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_qtrkglupdate_frm, sp_qtrkglupdate_frm)
