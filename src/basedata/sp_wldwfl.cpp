#include "basedata/sp_wldwfl.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_wldwfl_frm* sp_wldwfl_frm = nullptr;

Tsp_wldwfl_frm::Tsp_wldwfl_frm(QWidget* parent)
    : CodeTreeFrame(basedata::partnerCategoryTreeSpec(), nullptr, parent) {
    setObjectName(QStringLiteral("sp_wldwfl_frm"));
}

Tsp_wldwfl_frm::~Tsp_wldwfl_frm() {
    if (sp_wldwfl_frm == this) sp_wldwfl_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_wldwfl_frm, sp_wldwfl_frm)
