/*
 * Shows the list of Spbs documents; the spec comes from the transfers namespace, not from
 * otherListSpec.
 */
#include "documents/stock/sp_spbsgl.h"

#include "documents/stock/transfer_documents.h"
#include "shell/form_registry.h"

Tsp_spbsgl_frm* sp_spbsgl_frm = nullptr;

Tsp_spbsgl_frm::Tsp_spbsgl_frm(QWidget* parent)
    : DocumentListFrame(transfers::documentListSpec(frames::DocumentType::Spbs), parent) {}

INVFREE_REGISTER_FORM(Tsp_spbsgl_frm, sp_spbsgl_frm)
