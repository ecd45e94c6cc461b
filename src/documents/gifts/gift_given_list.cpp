/*
 * Builds the list of gifts given from the stock list spec shared with lending, for document type
 * Zsd.
 */
#include "documents/gifts/gift_given_list.h"

#include "documents/lending/borrow_in_list.h"
#include "shell/form_registry.h"

Tsp_zsdgl_frm* sp_zsdgl_frm = nullptr;

Tsp_zsdgl_frm::Tsp_zsdgl_frm(QWidget* parent)
    : DocumentListFrame(lending::partnerStockListSpec(frames::documentType(frames::DocumentType::Zsd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_zsdgl_frm, sp_zsdgl_frm)
