/*
 * Opens the shared code tree on the departments as an editor: the null second argument gives it no
 * variable for a choice.
 */
#include "basedata/sp_bm.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_bm_frm* sp_bm_frm = nullptr;

Tsp_bm_frm::Tsp_bm_frm(QWidget* parent) : CodeTreeFrame(basedata::departmentTreeSpec(), nullptr, parent) {
    setObjectName(QStringLiteral("sp_bm_frm"));
}

Tsp_bm_frm::~Tsp_bm_frm() {
    if (sp_bm_frm == this) sp_bm_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_bm_frm, sp_bm_frm)
