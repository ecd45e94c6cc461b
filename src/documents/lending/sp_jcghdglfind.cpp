/*
 * Defines the query dialog for returns of lent goods from the shared partner query, filled with
 * the ReturnLent row, and registers it.
 */
#include "documents/lending/sp_jcghdglfind.h"

#include "documents/lending/lending_documents.h"
#include "shell/form_registry.h"

Tsp_jcghdglfind_frm* sp_jcghdglfind_frm = nullptr;

Tsp_jcghdglfind_frm::Tsp_jcghdglfind_frm(QWidget* parent)
    : ListQueryFrame(lending::partnerListQuery(lending::lendingRow(lending::LendingType::ReturnLent)), parent) {}

INVFREE_REGISTER_FORM(Tsp_jcghdglfind_frm, sp_jcghdglfind_frm)
