#include "basedata/sp_wldwflselect.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_wldwflselect_frm* sp_wldwflselect_frm = nullptr;

Tsp_wldwflselect_frm::Tsp_wldwflselect_frm(QWidget* parent)
    : CodeTreeFrame(basedata::partnerCategoryTreeSpec(), &wldwfl_select, parent) {
    setObjectName(QStringLiteral("sp_wldwflselect_frm"));
}

Tsp_wldwflselect_frm::~Tsp_wldwflselect_frm() {
    if (sp_wldwflselect_frm == this) sp_wldwflselect_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_wldwflselect_frm, sp_wldwflselect_frm)
