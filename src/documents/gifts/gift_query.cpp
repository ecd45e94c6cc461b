/*
 * Builds the query dialogs of gifts received (Hzd) and gifts given (Zsd) from the one partner
 * query in lending, so that the row of the document type alone tells them apart.
 */
#include "documents/gifts/gift_query.h"

#include "documents/lending/partner_dialogs.h"
#include "shell/form_registry.h"

Tsp_hzdglfind_frm* sp_hzdglfind_frm = nullptr;
Tsp_zsdglfind_frm* sp_zsdglfind_frm = nullptr;

Tsp_hzdglfind_frm::Tsp_hzdglfind_frm(QWidget* parent)
    : ListQueryFrame(lending::partnerListQuery(frames::documentType(frames::DocumentType::Hzd)), parent) {}

Tsp_zsdglfind_frm::Tsp_zsdglfind_frm(QWidget* parent)
    : ListQueryFrame(lending::partnerListQuery(frames::documentType(frames::DocumentType::Zsd)), parent) {}

INVFREE_REGISTER_FORM(Tsp_hzdglfind_frm, sp_hzdglfind_frm)
INVFREE_REGISTER_FORM(Tsp_zsdglfind_frm, sp_zsdglfind_frm)
