/*
 * Sets up the shared document list window for purchase receipts and registers it together with its
 * global pointer.
 */
#include "documents/purchase/sp_cgzhgl.h"

#include "documents/purchase/purchase_lists.h"
#include "shell/form_registry.h"

Tsp_cgzhgl_frm* sp_cgzhgl_frm = nullptr;

Tsp_cgzhgl_frm::Tsp_cgzhgl_frm(QWidget* parent)
    : DocumentListFrame(purchase::documentListSpec(purchase::DocType::Receipt), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhgl_frm, sp_cgzhgl_frm)
