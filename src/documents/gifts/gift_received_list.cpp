/*
 * Builds the list of gifts received from the stock list spec shared with lending, for document
 * type Hzd.
 */
#include "documents/gifts/gift_received_list.h"

#include "documents/lending/borrow_in_list.h"
#include "shell/form_registry.h"

Tsp_hzdgl_frm* sp_hzdgl_frm = nullptr;

Tsp_hzdgl_frm::Tsp_hzdgl_frm(QWidget* parent)
    : DocumentListFrame(lending::partnerStockListSpec(frames::documentType(frames::DocumentType::Hzd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_hzdgl_frm, sp_hzdgl_frm)
