/*
 * Builds the industry tree as a picker that shares the editor's spec and uses hy_select for the
 * choice.
 */
#include "basedata/sp_hyselect.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_hyselect_frm* sp_hyselect_frm = nullptr;

Tsp_hyselect_frm::Tsp_hyselect_frm(QWidget* parent)
    : CodeTreeFrame(basedata::industryTreeSpec(), &hy_select, parent) {
    setObjectName(QStringLiteral("sp_hyselect_frm"));
}

Tsp_hyselect_frm::~Tsp_hyselect_frm() {
    if (sp_hyselect_frm == this) sp_hyselect_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_hyselect_frm, sp_hyselect_frm)
