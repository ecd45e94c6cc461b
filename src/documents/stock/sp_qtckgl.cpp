/*
 * Shows the list of other issues by handing the Issue spec from otherListSpec to
 * DocumentListFrame.
 */
#include "documents/stock/sp_qtckgl.h"

#include "documents/stock/other_lists.h"
#include "shell/form_registry.h"

Tsp_qtckgl_frm* sp_qtckgl_frm = nullptr;

Tsp_qtckgl_frm::Tsp_qtckgl_frm(QWidget* parent)
    : DocumentListFrame(stock::otherListSpec(stock::OtherType::Issue), parent) {}

INVFREE_REGISTER_FORM(Tsp_qtckgl_frm, sp_qtckgl_frm)
