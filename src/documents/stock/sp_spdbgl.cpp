/*
 * Shows the list of Spdb documents by handing the transfers spec for that type to
 * DocumentListFrame.
 */
#include "documents/stock/sp_spdbgl.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spdbgl_frm* sp_spdbgl_frm = nullptr;

Tsp_spdbgl_frm::Tsp_spdbgl_frm(QWidget* parent)
    : DocumentListFrame(transfers::documentListSpec(frames::DocumentType::Spdb), parent) {}

INVFREE_REGISTER_FORM(Tsp_spdbgl_frm, sp_spdbgl_frm)
