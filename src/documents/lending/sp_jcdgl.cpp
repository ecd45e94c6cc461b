/*
 * Defines the list window for lent-out goods by passing the LendOut row through
 * partnerStockListSpec, and registers it with its global pointer.
 */
#include "documents/lending/sp_jcdgl.h"

#include "documents/lending/borrow_in_list.h"
#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcdgl_frm* sp_jcdgl_frm = nullptr;

Tsp_jcdgl_frm::Tsp_jcdgl_frm(QWidget* parent)
    : DocumentListFrame(lending::partnerStockListSpec(lending::lendingRow(lending::LendingType::LendOut)),
                        parent) {}

INVFREE_REGISTER_FORM(Tsp_jcdgl_frm, sp_jcdgl_frm)
