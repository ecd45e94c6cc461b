/*
 * Builds the industry tree as an editor, with no variable for a choice, and resets its own global
 * on destruction.
 */
#include "basedata/sp_hy.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_hy_frm* sp_hy_frm = nullptr;

Tsp_hy_frm::Tsp_hy_frm(QWidget* parent) : CodeTreeFrame(basedata::industryTreeSpec(), nullptr, parent) {
    setObjectName(QStringLiteral("sp_hy_frm"));
}

Tsp_hy_frm::~Tsp_hy_frm() {
    if (sp_hy_frm == this) sp_hy_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_hy_frm, sp_hy_frm)
