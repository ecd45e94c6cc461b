/*
 * Opens the editor for a new other receipt: otherEditorDescriptor gets Receipt and mode New, and
 * DocumentEditorFrame does the rest.
 */
#include "documents/stock/sp_qtrkgladd.h"

#include "documents/stock/other_editors.h"
#include "shell/form_registry.h"

Tsp_qtrkgladd_frm* sp_qtrkgladd_frm = nullptr;

Tsp_qtrkgladd_frm::Tsp_qtrkgladd_frm(QWidget* parent)
    : DocumentEditorFrame(stock::otherEditorDescriptor(stock::OtherType::Receipt, frames::EditorMode::New),
                          parent) {}

INVFREE_REGISTER_FORM(Tsp_qtrkgladd_frm, sp_qtrkgladd_frm)
