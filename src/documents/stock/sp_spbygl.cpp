/*
 * Shows the list of Spby documents by handing the transfers spec for that type to
 * DocumentListFrame.
 */
#include "documents/stock/sp_spbygl.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spbygl_frm* sp_spbygl_frm = nullptr;

Tsp_spbygl_frm::Tsp_spbygl_frm(QWidget* parent)
    : DocumentListFrame(transfers::documentListSpec(frames::DocumentType::Spby), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbygl_frm, sp_spbygl_frm)
