/*
 * Builds the region tree without a variable for a choice, and clears the global only if it still
 * points to this instance.
 */
#include "basedata/sp_dq.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_dq_frm* sp_dq_frm = nullptr;

Tsp_dq_frm::Tsp_dq_frm(QWidget* parent) : CodeTreeFrame(basedata::regionTreeSpec(), nullptr, parent) {
    setObjectName(QStringLiteral("sp_dq_frm"));
}

Tsp_dq_frm::~Tsp_dq_frm() {
    if (sp_dq_frm == this) sp_dq_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_dq_frm, sp_dq_frm)
