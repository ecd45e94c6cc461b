/*
 * Sets up the shared document list window for purchase exchanges and registers it together with
 * its global pointer.
 */
#include "documents/purchase/sp_cghhgl.h"

#include "documents/purchase/purchase_lists.h"
#include "shell/form_registry.h"

Tsp_cghhgl_frm* sp_cghhgl_frm = nullptr;

Tsp_cghhgl_frm::Tsp_cghhgl_frm(QWidget* parent)
    : DocumentListFrame(purchase::documentListSpec(purchase::DocType::Exchange), parent) {}

INVFREE_REGISTER_FORM(Tsp_cghhgl_frm, sp_cghhgl_frm)
