/*
 * Defines the list window for lent goods that come back, built by partnerStockListSpec from the
 * ReturnLent row, and registers it.
 */
#include "documents/lending/sp_jcghdgl.h"

#include "documents/lending/borrow_in_list.h"
#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcghdgl_frm* sp_jcghdgl_frm = nullptr;

Tsp_jcghdgl_frm::Tsp_jcghdgl_frm(QWidget* parent)
    : DocumentListFrame(lending::partnerStockListSpec(lending::lendingRow(lending::LendingType::ReturnLent)),
                        parent) {}

INVFREE_REGISTER_FORM(Tsp_jcghdgl_frm, sp_jcghdgl_frm)
