/*
 * Defines the query dialog for document type Jrd, taking its row straight from
 * frames::documentType rather than through lendingRow.
 */
#include "documents/lending/sp_jrdglfind.h"

#include "documents/lending/partner_dialogs.h"
#include "shell/form_registry.h"

Tsp_jrdglfind_frm* sp_jrdglfind_frm = nullptr;

Tsp_jrdglfind_frm::Tsp_jrdglfind_frm(QWidget* parent)
    : ListQueryFrame(lending::partnerListQuery(frames::documentType(frames::DocumentType::Jrd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_jrdglfind_frm, sp_jrdglfind_frm)
