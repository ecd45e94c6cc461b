/*
 * Opens the editor for an existing other issue; it differs from sp_qtckgladd in passing mode
 * Modify, which keeps the lines' bar codes.
 */
#include "documents/stock/sp_qtckglupdate.h"

#include "documents/stock/other_editors.h"
#include "shell/form_registry.h"

Tsp_qtckglupdate_frm* sp_qtckglupdate_frm = nullptr;

Tsp_qtckglupdate_frm::Tsp_qtckglupdate_frm(QWidget* parent)
    : DocumentEditorFrame(stock::otherEditorDescriptor(stock::OtherType::Issue, frames::EditorMode::Modify),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_qtckglupdate_frm, sp_qtckglupdate_frm)
