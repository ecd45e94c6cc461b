/*
 * Builds the category tree as an editor, passing nullptr where the picker passes &fl_select.
 */
#include "basedata/sp_fl.h"

#include "basedata/codetrees.h"
#include "shell/form_registry.h"

Tsp_fl_frm* sp_fl_frm = nullptr;

Tsp_fl_frm::Tsp_fl_frm(QWidget* parent) : CodeTreeFrame(basedata::categoryTreeSpec(), nullptr, parent) {
    setObjectName(QStringLiteral("sp_fl_frm"));
}

Tsp_fl_frm::~Tsp_fl_frm() {
    if (sp_fl_frm == this) sp_fl_frm = nullptr;
}

INVFREE_REGISTER_FORM(Tsp_fl_frm, sp_fl_frm)
