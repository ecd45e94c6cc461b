/*
 * Defines the list window for borrowed goods that are given back, built by partnerStockListSpec
 * from the ReturnBorrowed row, and registers it.
 */
#include "documents/lending/sp_jrghdgl.h"

#include "documents/lending/borrow_in_list.h"
#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jrghdgl_frm* sp_jrghdgl_frm = nullptr;

Tsp_jrghdgl_frm::Tsp_jrghdgl_frm(QWidget* parent)
    : DocumentListFrame(lending::partnerStockListSpec(lending::lendingRow(lending::LendingType::ReturnBorrowed)),
                        parent) {}

INVFREE_REGISTER_FORM(Tsp_jrghdgl_frm, sp_jrghdgl_frm)
