/*
 * Defines the query dialog for lend-out documents from the shared partner query, filled with the
 * LendOut row, and registers it.
 */
#include "documents/lending/sp_jcdglfind.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcdglfind_frm* sp_jcdglfind_frm = nullptr;

Tsp_jcdglfind_frm::Tsp_jcdglfind_frm(QWidget* parent)
    : ListQueryFrame(lending::partnerListQuery(lending::lendingRow(lending::LendingType::LendOut)), parent) {}

INVFREE_REGISTER_FORM(Tsp_jcdglfind_frm, sp_jcdglfind_frm)
