/*
 * Builds the list of requisition returns from the same spec as the requisition list, for document
 * type Lyghd.
 */
#include "documents/gifts/requisition_return_list.h"

#include "documents/gifts/requisition_list.h"
#include "shell/form_registry.h"

Tsp_lyghdgl_frm* sp_lyghdgl_frm = nullptr;

Tsp_lyghdgl_frm::Tsp_lyghdgl_frm(QWidget* parent)
    : DocumentListFrame(gifts::requisitionListSpec(frames::documentType(frames::DocumentType::Lyghd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_lyghdgl_frm, sp_lyghdgl_frm)
