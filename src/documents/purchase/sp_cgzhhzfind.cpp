/*
 * Builds the query dialog for Tsp_cgzhhz_frm; querySpec() here and reportSpec() there must get the
 * same flag, true.
 */
#include "documents/purchase/sp_cgzhhzfind.h"

#include "documents/purchase/purchase_reports.h"
#include "shell/form_registry.h"

Tsp_cgzhhzfind_frm* sp_cgzhhzfind_frm = nullptr;

Tsp_cgzhhzfind_frm::Tsp_cgzhhzfind_frm(QWidget* parent)
    : ReportQueryFrame(purchase::querySpec(purchase::DocType::Receipt, true), parent) {}

INVFREE_REGISTER_FORM(Tsp_cgzhhzfind_frm, sp_cgzhhzfind_frm)
