/*
 * Builds the spxshz report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_spxshz.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_spxshz_frm* sp_spxshz_frm = nullptr;

Tsp_spxshz_frm::Tsp_spxshz_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("spxshz")), parent) {}

INVFREE_REGISTER_FORM(Tsp_spxshz_frm, sp_spxshz_frm)
