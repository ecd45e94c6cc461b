/*
 * Shows the list of other receipts by handing the Receipt spec from otherListSpec to
 * DocumentListFrame.
 */
#include "documents/stock/sp_qtrkgl.h"

#include "documents/stock/other_lists.h"
#include "shell/form_registry.h"

Tsp_qtrkgl_frm* sp_qtrkgl_frm = nullptr;

Tsp_qtrkgl_frm::Tsp_qtrkgl_frm(QWidget* parent)
    : DocumentListFrame(stock::otherListSpec(stock::OtherType::Receipt), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtrkgl_frm, sp_qtrkgl_frm)
