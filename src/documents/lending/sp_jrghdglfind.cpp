/*
 * Defines the query dialog for returns of borrowed goods from the shared partner query, filled
 * with the ReturnBorrowed row, and registers it.
 */
#include "documents/lending/sp_jrghdglfind.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jrghdglfind_frm* sp_jrghdglfind_frm = nullptr;

Tsp_jrghdglfind_frm::Tsp_jrghdglfind_frm(QWidget* parent)
    : ListQueryFrame(lending::partnerListQuery(lending::lendingRow(lending::LendingType::ReturnBorrowed)),
                     parent) {}

INVFREE_REGISTER_FORM(Tsp_jrghdglfind_frm, sp_jrghdglfind_frm)
