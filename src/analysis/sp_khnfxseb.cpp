/*
 * Builds the khnfxseb report window from the spec looked up by that name and registers it.
 */
#include "analysis/sp_khnfxseb.h"

#include "analysis/sales_analysis.h"
#include "shell/form_registry.h"

Tsp_khnfxseb_frm* sp_khnfxseb_frm = nullptr;

Tsp_khnfxseb_frm::Tsp_khnfxseb_frm(QWidget* parent)
    : ReportWindowFrame(analysis::reportSpec(QStringLiteral("khnfxseb")), parent) {}

INVFREE_REGISTER_FORM(Tsp_khnfxseb_frm, sp_khnfxseb_frm)
