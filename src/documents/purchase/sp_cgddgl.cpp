/*
 * Sets up the shared document list window for purchase orders and registers it together with its
 * global pointer.
 */
#include "documents/purchase/sp_cgddgl.h"

#include "documents/purchase/purchase_lists.h"
#include "shell/form_registry.h"

Tsp_cgddgl_frm* sp_cgddgl_frm = nullptr;

Tsp_cgddgl_frm::Tsp_cgddgl_frm(QWidget* parent)
    : DocumentListFrame(purchase::documentListSpec(purchase::DocType::Order), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgddgl_frm, sp_cgddgl_frm)
