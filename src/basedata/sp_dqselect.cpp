/*
 * Runs the region tree as a picker, on the editor's spec but with &dq_select for the choice.
 */
#include "basedata/sp_dqselect.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_dqselect_frm* sp_dqselect_frm = nullptr;

Tsp_dqselect_frm::Tsp_dqselect_frm(QWidget* parent)
    : CodeTreeFrame(basedata::regionTreeSpec(), &dq_select, parent) {
    setObjectName(QStringLiteral("sp_dqselect_frm"));
}

Tsp_dqselect_frm::~Tsp_dqselect_frm() {
    // Leaves the global alone when it points to another instance.
    if (sp_dqselect_frm == this) sp_dqselect_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_dqselect_frm, sp_dqselect_frm)
