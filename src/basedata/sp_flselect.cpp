/*
 * Builds the category tree as a picker whose choice goes to fl_select.
 */
#include "basedata/sp_flselect.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_flselect_frm* sp_flselect_frm = nullptr;

Tsp_flselect_frm::Tsp_flselect_frm(QWidget* parent)
    : CodeTreeFrame(basedata::categoryTreeSpec(), &fl_select, parent) {
    setObjectName(QStringLiteral("sp_flselect_frm"));
}

Tsp_flselect_frm::~Tsp_flselect_frm() {
    // Another instance may have taken over the global; its pointer must stay.
    if (sp_flselect_frm == this) sp_flselect_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_flselect_frm, sp_flselect_frm)
