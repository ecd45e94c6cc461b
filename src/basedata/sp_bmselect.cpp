/*
 * Opens the same department tree as the editor, but passes &bm_select to take the choice.
 */
#include "basedata/sp_bmselect.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_bmselect_frm* sp_bmselect_frm = nullptr;

Tsp_bmselect_frm::Tsp_bmselect_frm(QWidget* parent)
    : CodeTreeFrame(basedata::departmentTreeSpec(), &bm_select, parent) {
    setObjectName(QStringLiteral("sp_bmselect_frm"));
}

Tsp_bmselect_frm::~Tsp_bmselect_frm() {
    // A newer instance may hold the global by now, and that pointer must survive.
    if (sp_bmselect_frm == this) sp_bmselect_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_bmselect_frm, sp_bmselect_frm)
