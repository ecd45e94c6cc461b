/*
 * Opens the editor for a new other issue: otherEditorDescriptor gets Issue and mode New, and
 * DocumentEditorFrame does the rest.
 */
#include "documents/stock/sp_qtckgladd.h"

#include "documents/stock/other_editors.h"
#include "shell/form_registry.h"

Tsp_qtckgladd_frm* sp_qtckgladd_frm = nullptr;

Tsp_qtckgladd_frm::Tsp_qtckgladd_frm(QWidget* parent)
    : DocumentEditorFrame(stock::otherEditorDescriptor(stock::OtherType::Issue, frames::EditorMode::New), parent) {
}

INVFREE_REGISTER_FORM(Tsp_qtckgladd_frm, sp_qtckgladd_frm)
